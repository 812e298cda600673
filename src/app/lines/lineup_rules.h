// The lines editors' shared rules without widgets: the ice-time boxes' bounds, who may edit a team's lines, the
// goalie-pull steps shown, the goalie-start ranges, the unit titles, the replace list and the roster table's
// players; the ice-time targets, the global tactics' values and the slots the editors change are the lines
// commands' (commands/line_settings.h, commands/line_slots.h).
#pragma once

#include "commands/line_settings.h"
#include "commands/line_slots.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class CPersonal;
class CPlayer;
class CTactic;
class CTeam;
class LeagueRules;

// ---- Ice-time boxes ----
// The game length in minutes the forward lines and defence pairs share: three periods of the rules' length, 60
// without rules or with a period length of 0.
int lineupGameLength(const LeagueRules* rules);
// The highest value a box takes: the game length for the lines and pairs, 100 for the shares (iceTimeGroupSum).
int iceTimeBoxMaximum(int box, int gameLength);

// ---- Who may edit ----
// The pre-game editor: the manager's club while he is both general manager and head coach, or his national team
// whatever his job. A general manager who is not the head coach sees his club's lines read-only; without a
// manager nothing is editable.
bool lineupEditable(const CTeam* team, const CPersonal* manager);

// ---- The global tactics ----
// The position (0-4) of a goalie-pull time among the five steps of pullGoalieSeconds (engine/tactic_template.h);
// -1 for a time that is none of the steps (the box then stays where it was).
int pullGoaliePosition(int seconds, bool twoGoalsDown);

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
// "Replace With...": the dressed players of the team with the normal roster status who take part in lines and,
// once the game has begun (not `pregame`), are still in it (an injured or ejected player would never be put on),
// goalies first, then by position and last name. Empty when the player is not dressed or not on the team.
QList<CPlayer*> replaceWithCandidates(const CPlayer* selected, const CTeam* team, bool pregame);
// The entry text "#N POS Name".
QString replaceWithEntryText(const CPlayer& player);

// ---- The roster table beside the board ----
// The players the table lists: for a club those of the normal roster status who pass the player-list filter (the
// in-game editor only the dressed ones, once the game has begun only those still in it; the pre-game editor dressed
// or not); for an All-Star or national team its whole national roster, unfiltered. Before the game (`pregame`) a
// player ejected or hurt in his last game is listed: that game's flag is not this one's.
QList<CPlayer*> lineupTablePlayers(const CTeam* team, bool inGame, bool pregame);
