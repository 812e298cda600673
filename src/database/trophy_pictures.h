// Trophy pictures of the open game: the playoff trophy a bracket shows over its final.
#pragma once

#include <QtCore/QString>

class CLeague;

// The path of the playoff trophy picture in the "trophy_pics" folder under "graphics" of the open game's folder:
// "%1_po_trophy.png" (%1 the league's logo file name) when a league is given and that file exists, else
// "po_trophy.png" when that exists, else an empty text (also without an open game).
QString playoffTrophyPicturePath(const CLeague* league);
