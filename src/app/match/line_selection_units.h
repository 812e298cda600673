// The line selection panel's units: which check box sends which forward line or defence pair, which side it shows,
// and what it tells the coach of a choice made while the sides are not at five on five.
#pragma once

#include <QString>

class CPersonal;
class CTeam;

// One check box of the panel: its object name and the unit number it sends to the line change (1-4).
struct LineSelectionBox {
    QString objectName;  // "off_line_1" ... "def_line_4"
    int unitId = -1;
};

constexpr int kLineSelectionUnits = 4;

// The forward line box of row 1-4 and the defence pair box of row 1-4; every box sends its own row, the fourth
// pair included. A row outside 1-4 gives an empty name and -1.
LineSelectionBox forwardLineBox(int row);
LineSelectionBox defencePairBox(int row);

// The stored choice after the boxes are enabled or disabled: the checked box's unit, -1 when none is checked or the
// row names no box.
int lineSelectionChoice(int checkedRow);

// Whether the panel shows the home side (engine side 1): the human manager's own units when he runs the away team,
// else the home team's (also without a manager or without teams).
bool lineSelectionShowsHomeSide(int managerTeamId, const CTeam* awayTeam);
// The same for the game between `home` and `away`: in a national teams' game the side the manager coaches by his
// national team (as the game applies his choice), in a club game his club's.
bool lineSelectionShowsHomeSide(const CPersonal* manager, const CTeam* home, const CTeam* away);

// What the panel tells the coach in a strength situation (StrengthSituation 0-8, from the home team's view) for the
// side it shows: a ticked line and pair go on only at five on five (the special units and the short-handed
// lines play until then), and the choice is kept for it; empty at five on five and for a situation outside 0-8.
QString lineSelectionNotice(int situation, bool showsHomeSide);
