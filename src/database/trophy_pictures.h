// Pictures of the open game: the playoff trophy a bracket shows over its final, the home arena's background, the
// All-Star picture.
#pragma once

#include <QtCore/QString>
#include <QtGui/QPixmap>

class CLeague;
class CTeam;
class QDir;

// The path of the playoff trophy picture in the "trophy_pics" folder under "graphics" of the open game's folder:
// "%1_po_trophy.png" (%1 the league's logo file name) when a league is given and that file exists, else
// "po_trophy.png" when that exists, else an empty text (also without an open game).
QString playoffTrophyPicturePath(const CLeague* league);

// The home arena's background picture for a window of this width: in the open game's "graphics" folder,
// "arena_background" (or "arena_backgrounds" when the first is missing), the newest "<logo>_<width>_<year>.png"
// from next year back to 1901, else "<logo>_<width>.png", with width "1920" from 1920 pixels on, else "1280".
// Empty when there is none.
QString arenaBackgroundPath(const CTeam* team, int windowWidth);
QString arenaBackgroundPathIn(const QDir& graphics, const CTeam* team, int windowWidth, int currentYear);

// The open game's All-Star picture ("award_asg.png" in "graphics/award_pics"); empty when it is missing.
QPixmap allStarAwardPicture();
