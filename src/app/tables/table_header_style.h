// The style sheets of table headers: the skin's templates, in a club's colours when the settings allow it.
#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>

class CTeam;

// The plain tables' header template (playerTable false) or the player tables' (true): with a club and the team
// colours setting on, the team-colour template with "[BACKGROUND]", "[BORDER]" and "[TEXT]" replaced by the
// club's primary, secondary and text colours ("#rrggbb", every occurrence); otherwise the normal template as it
// stands. Empty without settings.
QString tableHeaderStyleSheet(const CTeam* team, bool playerTable);

// A team-colour template with its club markers filled: "[BACKGROUND]" the primary colour, "[BORDER]" the secondary,
// "[TEXT]" and "[TEXTCOLOR]" the text colour ("#rrggbb", every occurrence, case-sensitive), made readable on the
// primary colour (readableTextColour).
QString fillTeamColourStyle(QString style, const CTeam& team);

// The club's text colour where it stands out from the background by enough brightness; otherwise white on a dark
// background and black on a light one, so a header never reads blank.
QColor readableTextColour(const QColor& background, const QColor& text);
