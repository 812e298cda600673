// The lines editors' shared rules without widgets: ice-time targets and their groups, who may edit a team's
// lines, the global tactics' steps and orders, the goalie-start ranges, the unit titles and the replace list.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <cstdint>

class CPersonal;
class CPlayer;
class CSim;
class CTactic;
class CTeam;
class LeagueRules;

// ---- Ice-time targets ----
// Each of the 42 ice-time boxes shows one target, known by the box's number (forward lines 0-3, defence pairs
// 4-7, then the forwards' and defence shares of every special unit). The team and the running game store the
// targets in another order (IceTimeTargetPosition); these two maps turn one into the other.
int iceTimeStoredPosition(int box);
int iceTimeBoxOfStoredPosition(int position);

// The game length in minutes the forward lines and defence pairs share: three periods of the rules' length, 60
// without rules or with a period length of 0.
int lineupGameLength(const LeagueRules* rules);

// The boxes of the group a box belongs to, in the order the rebalancing follows (the member after the last is
// the first); empty outside 0-41. The forward lines and the defence pairs add up to the game length, every
// special group to 100.
QVector<int> iceTimeGroupOf(int box);
int iceTimeGroupSum(int box, int gameLength);
// The highest value a box takes: the game length for the lines and pairs, 100 for the shares.
int iceTimeBoxMaximum(int box, int gameLength);

// One block of targets that share a sum, in cycle order: member `changed` takes `value` (held to 0..sum) and the
// members after it give or take the difference, the next one first, so the block adds up to `sum` again and no
// member falls below 0. Any block size works; the editors use blocks of two, three and four.
void rebalanceIceTimeBlock(QVector<int>& members, int changed, int value, int sum);

// Stores `value` as the target of `box` in 42 targets kept in box order and rebalances its group. False, and
// nothing changes, for a box outside 0-41.
bool setIceTimeTargetByBox(uint16_t targets[42], int box, int value, int gameLength);

// The 42 targets in box order, read from and written back to their stores: the team's own targets, or the
// running game's copy of one side.
void teamIceTimeByBox(const CTeam& team, uint16_t targets[42]);
void storeTeamIceTimeByBox(CTeam& team, const uint16_t targets[42]);
void gameIceTimeByBox(const CSim& sim, bool home, uint16_t targets[42]);
void storeGameIceTimeByBox(CSim& sim, bool home, const uint16_t targets[42]);

// ---- Who may edit ----
// The pre-game editor: the manager's club while he is both general manager and head coach, or his national team
// whatever his job. A general manager who is not the head coach sees his club's lines read-only; without a
// manager nothing is editable.
bool lineupEditable(const CTeam* team, const CPersonal* manager);

// ---- The global tactics ----
// The position (0-4) of a goalie-pull time among the five steps of pullGoalieSeconds (engine/tactic_template.h);
// -1 for a time that is none of the steps (the box then stays where it was).
int pullGoaliePosition(int seconds, bool twoGoalsDown);

// The face-off priorities and the line matching keep each group of four a permutation of 1-4: line `line` (0-3)
// takes `position` + 1 and the line that held that value takes the line's old one. False for a line or position
// outside 0-3 (nothing changes).
bool choosePriority(uint16_t group[4], int line, int position);

// ---- Goalie starts ----
// The ranges of the backup start frequency and of the playoff weight by era: a historical game narrows them by
// the season year; the other five weights range 0-4.
struct GoalieStartRanges {
    int frequencyMin = 1;
    int frequencyMax = 4;
    int playoffsMin = 0;
    int playoffsMax = 4;
};
GoalieStartRanges goalieStartRanges(bool historicalGame, int year);
// The range of weight n (0-6, the order the team stores them) in these ranges.
void goalieStartRange(const GoalieStartRanges& ranges, int weight, int& minimum, int& maximum);
// The object names of the seven weight boxes, in the team's order.
QStringList goalieStartBoxNames();

// ---- Unit titles ----
// The unit boxes of the lines pages: 0 even strength, 1-3 power play 5 on 4, 5 on 3, 4 on 3, 4-6 penalty kill
// 4 on 5, 3 on 5, 3 on 4, 7 4 on 4, 8 3 on 3.
enum LineupUnitBox : int {
    UNIT_BOX_EVEN_STRENGTH = 0,
    UNIT_BOX_PP_5_ON_4,
    UNIT_BOX_PP_5_ON_3,
    UNIT_BOX_PP_4_ON_3,
    UNIT_BOX_PK_4_ON_5,
    UNIT_BOX_PK_3_ON_5,
    UNIT_BOX_PK_3_ON_4,
    UNIT_BOX_4_ON_4,
    UNIT_BOX_3_ON_3,
    LINEUP_UNIT_BOX_COUNT
};
// The tactics a title names (null: none) and, in a game, the engine's advantage figures for them.
struct UnitTitleTactics {
    const CTactic* offence = nullptr;
    const CTactic* defence = nullptr;
    const CTactic* powerPlay = nullptr;
    const CTactic* penaltyKill = nullptr;
    bool withFigures = false;  // the in-game titles carry the figures in brackets
    int offenceFigure = 0;
    int defenceFigure = 0;
    int powerPlayFigure = 0;
    int penaltyKillFigure = 0;
};
// A box's title: the plain caption, with the tactics in brackets when those it needs exist and have names (both
// even-strength tactics for the even-strength, 4 on 4 and 3 on 3 boxes; the 4 on 4 and 3 on 3 titles never carry
// figures).
QString lineupUnitTitle(int box, const UnitTitleTactics& tactics);
// The tactics of a team, without figures.
UnitTitleTactics teamTitleTactics(const CTeam* team);

// ---- The in-game player menu ----
// "Replace With...": the dressed players of the team with the normal roster status who take part in lines,
// goalies first, then by position and last name. Empty when the player is not dressed or not on the team.
QList<CPlayer*> replaceWithCandidates(const CPlayer* selected, const CTeam* team);
// The entry text "#N POS Name".
QString replaceWithEntryText(const CPlayer& player);

// ---- The roster table beside the board ----
// The players the table lists: for a club those of the normal roster status who pass the player-list filter (the
// in-game editor only the dressed ones still in the game, the pre-game editor dressed or not); for an All-Star or
// national team its whole national roster, unfiltered.
QList<CPlayer*> lineupTablePlayers(const CTeam* team, bool inGame);

// ---- Placing players on the in-game board ----
// The outcome of a drop or of a click with a ticked player.
enum class SlotPlacement {
    Placed,        // the placement operation of the family ran
    SkaterInGoal,  // a skater on a goalie slot: nothing changes, the editor says "Not possible to assign a skater."
    NoSlot         // a family or slot outside the board, or no running game: nothing changes
};
// Places the player (an id of g_PlayerList; an id that names nobody places none) in slot `slot` of `family`
// (LineUnitFamily) on one side of the running game through the family's placement operation; goalie slot 0 is the
// starter, 1 the backup, and `pregame` tells the goalie placement whether the game has begun.
SlotPlacement placeInGameSlot(CSim& sim, int family, bool home, int slot, int32_t playerId, bool pregame);
// Empties one slot of the running game; the player keeps every other place. False for a slot outside the board.
bool clearGameSlot(CSim& sim, int family, bool home, int slot);
