// The pre-game lines editor's rules: the club's stored lines, global tactics, goalie starts and back/next entry.
#pragma once

#include "commands/lineup_rules.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <cstdint>

class CPlayer;
class CTeam;
class PlayerRole;

// ---- The stored lines by slot family (LineUnitFamily) ----
// The team's line list of a family (TeamLineSet::List); -1 outside the families.
int teamLineListOf(int family);
// The stored entry of slot n (a player id, -1 empty); -1 also for a family or slot outside the team's list.
int32_t teamSlotEntry(const CTeam& team, int family, int slot);
// The active player the entry names, null for an empty slot or an id that names nobody.
CPlayer* teamSlotPlayer(const CTeam& team, int family, int slot);
// Places the player in slot n through the family's CTeam operation (a swap inside the list; he leaves the lists
// the family's rule names). A skater on a goalie slot changes nothing; an id below 0 (a drop without a player)
// and a slot outside the team's list place none.
SlotPlacement placeInTeamSlot(CTeam& team, int family, int slot, int32_t playerId);
// Empties slot n and nothing else. False for a slot outside the team's list.
bool clearTeamSlot(CTeam& team, int family, int slot);

// ---- Tactical roles under the slots ----
// The role list of a role box: `line` 0 forward lines, 1 defence pairs (under the offensive or the defensive
// tactic), 2-4 the power plays 5 on 4, 5 on 3 and 4 on 3, 5-7 the penalty kills 4 on 5, 3 on 5 and 3 on 4; -1
// for any other line.
int teamRoleListOf(int line, bool offensive);
// The role of one spot, null for none or a spot outside the list (a role list shorter than its family).
const PlayerRole* teamSlotRole(const CTeam& team, int line, int spot, bool offensive);
// Takes the role of one spot away (-1). False for a spot outside the list.
bool clearTeamRole(CTeam& team, int line, int spot, bool offensive);

// ---- The global tactics box ----
// One combo of the box: its object name (also the name of the team's setting), caption, tooltip and entries.
struct GlobalTacticRow {
    QString combo;
    QString caption;
    QString tooltip;
    QStringList entries;
    QString heading;  // a section heading above the row; empty none
};
QList<GlobalTacticRow> globalTacticRows();
// The position the combo shows for the team's stored value; -1 when the value is none of the combo's (the combo
// then stays where it was) or the combo is none of the box.
int globalTacticPosition(const CTeam& team, const QString& combo);
// Stores the combo's position: the four plain settings the position itself, the pull times their seconds, the
// priorities and the line matching position + 1 keeping their group a permutation. False, nothing changed, for a
// position outside the combo or a combo that is none of the box.
bool storeGlobalTactic(CTeam& team, const QString& combo, int position);

// ---- Goalie starts ----
// The seven weights in the team's order; a value outside the box's range shows at its nearest bound and the team
// keeps its value until the user changes the box.
int goalieStartShown(const CTeam& team, int weight, const GoalieStartRanges& ranges);
bool storeGoalieStart(CTeam& team, int weight, int value);

// ---- Pages and the back/next entry ----
// The page the screen shows: 0 even strength, 1 power play, 2 penalty kill, 3 4 on 4 and 3 on 3, and the goalie
// starts for every other value.
int lineupPage(int requested);
constexpr int kGoalieStartsPage = 4;

// The eleven values of the entry, in their order.
struct LineupScreenState {
    int teamIndex = -1;
    int tableKind = 32;
    int highlightedPlayer = -2;
    int reserved = 0;
    int split = 1;
    int sortColumn = 2;
    bool ascending = true;
    int rememberedRow = 0;
    int teamType = 0;  // 0 club, 1 All-Star team, 2 national team
    int page = 0;
    bool tacticsView = false;
};
QList<QVariant> lineupHistoryValues(const LineupScreenState& state);
// Reads an entry; missing values keep their defaults.
LineupScreenState lineupHistoryState(const QList<QVariant>& values);
// The team of an entry: the index in the list of its kind (clubs, All-Star teams, national teams); null outside it.
CTeam* lineupHistoryTeam(int teamType, int teamIndex);
// The team's index in the list of its kind, -1 when it stands in none.
int lineupHistoryTeamIndex(const CTeam* team);

// ---- The top bar's lineup commands ----
// Empties every slot of the board, goalies and shoot-out included, and the roles under the forward lines, defence
// pairs and special units; the 4-on-4 and 3-on-3 roles stay.
void clearTeamLineup(CTeam& team);
// The assistant coach builds the team's lines: a club after taking the injured players who may not play off its
// dressed list and lines, a national team once its national roster holds 23 players; an All-Star team is left
// alone. What came of it:
enum class AssistantLineup {
    Built,
    NoAssistant,       // "No Assistant Coach available!"
    NotEnoughPlayers,  // "Not enough players to create lineup!"
    NotEnoughDressed,  // "Not enough players dressed!" (the injured are off the lines already)
    RosterUnfinished,  // "Please finish the tournament roster!"
    NotAsked,          // an All-Star team: nothing changes, no message
};
AssistantLineup assistantBuildLineup(CTeam& team);
// The message of a refusal; empty for Built and NotAsked.
QString assistantLineupMessage(AssistantLineup result);
// The national roster the assistant needs before he builds a national team's lines.
inline constexpr int kAssistantNationalRoster = 23;
