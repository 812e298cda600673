// The pre-game lines editor's rules: what the club's stored slots and roles show, the global tactics box, the
// goalie starts shown and the back/next entry; what the editor changes is the lines commands'
// (commands/line_slots.h, commands/line_settings.h).
#pragma once

#include "app/lines/lineup_rules.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <cstdint>

class CPlayer;
class CTeam;
class PlayerRole;

// ---- The stored lines by slot family (LineUnitFamily) ----
// The stored entry of slot n (a player id, -1 empty); -1 also for a family or slot outside the team's list.
int32_t teamSlotEntry(const CTeam& team, int family, int slot);
// The active player the entry names, null for an empty slot or an id that names nobody.
CPlayer* teamSlotPlayer(const CTeam& team, int family, int slot);

// ---- Tactical roles under the slots ----
// The role of one spot (teamRoleListOf), null for none or a spot outside the list (a role list shorter than its
// family).
const PlayerRole* teamSlotRole(const CTeam& team, int line, int spot, bool offensive);

// ---- The global tactics box ----
// One combo of the box: its object name (also the name of the team's setting), caption, tooltip and entries (as
// many as the setting's positions, globalTacticSetting).
struct GlobalTacticRow {
    QString combo;
    QString caption;
    QString tooltip;
    QStringList entries;
    QString heading;  // a section heading above the row; empty none
};
QList<GlobalTacticRow> globalTacticRows();
// The position the combo shows for the team's stored value (globalTacticSetting); -1 when the value is none of the
// combo's (the combo then stays where it was) or the combo is none of the box.
int globalTacticPosition(const CTeam& team, const QString& combo);

// ---- Goalie starts ----
// The seven weights in the team's order; a value outside the box's range shows at its nearest bound and the team
// keeps its value until the user changes the box.
int goalieStartShown(const CTeam& team, int weight, const GoalieStartRanges& ranges);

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
