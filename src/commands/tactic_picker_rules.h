// The tactic pickers' rules without widgets: the captions, the current tactic of a type for a team or a side of the
// running game, the role lists a change of tactic clears, the familiarity circles and the boxes' placement.
#pragma once

#include <QtCore/QPoint>
#include <QtCore/QString>

class CSim;
class CTactic;
class CTeam;

// The header of the picker of a tactic type: "AVAILABLE OFFENSIVE TACTICS" ... ; empty outside 0-3.
QString tacticPickerCaption(int type);
// The caption of a tactic box in the in-game picker, by type: "Offense Tactic", "Defense Tactic", "Power Play
// Tactic", "Penalty Kill Tactic"; empty outside 0-3.
QString tacticTypeCaption(int type);

// The current tactic of a type (0-3) of the team, or of a side of the running game; null outside 0-3.
CTactic* teamTacticOfType(const CTeam& team, int type);
const CTactic* gameTacticOfType(const CSim& sim, bool home, int type);
// Makes the tactic (null: none) current for the type; a type outside 0-3 changes nothing.
void setTeamTacticOfType(CTeam& team, int type, CTactic* tactic);
void setGameTacticOfType(CSim& sim, bool home, int type, const CTactic* tactic);

// Clears the role lists tied to the tactic type: offensive 0 the forwards' and defence's offensive roles,
// defensive 1 their defensive roles, power play 2 the 5-on-4, 5-on-3 and 4-on-3 roles, penalty killing 3 the
// 4-on-5, 3-on-5 and 3-on-4 roles. The team's slots become -1; the game's slots of that side only become none.
// A type outside 0-3 clears nothing.
void clearTeamRolesOfType(CTeam& team, int type);
void clearGameRolesOfType(CSim& sim, bool home, int type);

// The familiarity circles a box shows (red, orange, light orange, yellow, green in order): red always, orange
// below 50, light orange below 30, yellow below 20, green at 0. Returns how many of the five show (1-5).
int familiarityCircles(int familiarity);

// The place of the index-th box in the picker's content (three to a row), and the content's height for
// `count` boxes; `game` for the in-game picker's shorter boxes.
int tacticBoxHeight(bool game);
QPoint tacticBoxPosition(int index, bool game);
int tacticContentHeight(int count, bool game);

// The tactic type a click on a tactics pane's tactic name asks the picker for, by the lines editor's view (0 even
// strength, 1 power play, 2 penalty killing) and the name label's object name (containing "Def": the defensive
// tactic); -1, no picker, in every other view.
int tacticPickerTypeOf(int view, const QString& labelName);
