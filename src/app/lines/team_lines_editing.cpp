// The pre-game lines editor's rules: the stored slots and roles shown, the global tactics box, the goalie starts
// shown and the back/next entry.
#include "app/lines/team_lines_editing.h"

#include "foundation/globals.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/teams/team.h"

#include <algorithm>

namespace {

// Turns a team's stored lines, roles and tactic settings into what the pre-game editor shows, and
// the screen's state into a back/next entry and back again. Stored player and role numbers are
// positions in the global lists; one out of range gives null. lineupHistoryValues and
// lineupHistoryState depend on the same order of values. A team in an entry is given by its type
// and its position in that type's list, which lineupHistoryTeamIndex finds and lineupHistoryTeam
// resolves.
QList<CTeam*>* teamListOfType(int teamType)
{
    switch (teamType) {
    case 0: return &g_TeamList;
    case 1: return &g_AllStarTeamList;
    case 2: return &g_NationalTeamList;
    default: return nullptr;
    }
}

}  // namespace

int32_t teamSlotEntry(const CTeam& team, int family, int slot)
{
    const int list = teamLineListOf(family);
    // The stored list can be shorter than the family's slot count, so a slot past its end reads as
    // -1, the same as an unknown family.
    if (list < 0 || slot < 0 || slot >= team.lines.lists[list].size())
        return -1;
    return team.lines.lists[list].at(slot);
}

CPlayer* teamSlotPlayer(const CTeam& team, int family, int slot)
{
    const int32_t id = teamSlotEntry(team, family, slot);
    // The entry is used directly as an index into g_PlayerList; a negative one marks an empty
    // slot.
    return id >= 0 && id < g_PlayerList.size() ? g_PlayerList.at(id) : nullptr;
}

const PlayerRole* teamSlotRole(const CTeam& team, int line, int spot, bool offensive)
{
    // Role lists lie in the same team.lines.lists array as the player lists, so only the list
    // number from teamRoleListOf tells roles from players.
    const int list = teamRoleListOf(line, offensive);
    if (list < 0 || spot < 0 || spot >= team.lines.lists[list].size())
        return nullptr;
    const int32_t role = team.lines.lists[list].at(spot);
    return role >= 0 && role < g_PlayerRoleList.size() ? g_PlayerRoleList.at(role) : nullptr;
}

QList<GlobalTacticRow> globalTacticRows()
{
    // The order counts, because a choice is known by its position. The five speeds stand for
    // positions 0 to 4, the range pullGoaliePosition returns for the pull times.
    const QStringList speeds = {QStringLiteral("Very Fast"), QStringLiteral("Fast"), QStringLiteral("Normal"),
                                QStringLiteral("Slow"), QStringLiteral("Very Slow")};
    const QStringList places = {QStringLiteral("1st"), QStringLiteral("2nd"), QStringLiteral("3rd"),
                                QStringLiteral("4th")};
    const QStringList lines = {QStringLiteral("1st Line"), QStringLiteral("2nd Line"), QStringLiteral("3rd Line"),
                               QStringLiteral("4th Line")};
    QList<GlobalTacticRow> rows;
    rows.append({QStringLiteral("ShotTargeting"), QStringLiteral("Shot Targeting"), QString(),
                 {QStringLiteral("Variable"), QStringLiteral("High-Glove"), QStringLiteral("High-Stick"),
                  QStringLiteral("Low Shots")},
                 QString()});
    rows.append({QStringLiteral("OffRisk"), QStringLiteral("Offensive Risk-Taking"),
                 QStringLiteral("The number of offensive risks you take; more risks lead to more scoring, but also "
                                "to more turnovers by your team."),
                 {QStringLiteral("Very Low-Risk"), QStringLiteral("Low-Risk"), QStringLiteral("Normal"),
                  QStringLiteral("High-Risk"), QStringLiteral("Very High-Risk")},
                 QString()});
    rows.append({QStringLiteral("Tempo"), QStringLiteral("Tempo"),
                 QStringLiteral("The pace of the game you attempt to enforce while controlling the puck; slower "
                                "tempos will make your team's actions take slightly longer."),
                 {QStringLiteral("Very Low"), QStringLiteral("Low"), QStringLiteral("Normal"), QStringLiteral("High"),
                  QStringLiteral("Very High")},
                 QString()});
    rows.append({QStringLiteral("PullGoalie"), QStringLiteral("Pull Goalie (Down by 1 Goal)"), QString(), speeds,
                 QString()});
    rows.append({QStringLiteral("PullGoalie2"), QStringLiteral("Pull Goalie (Down by 2 Goals)"), QString(), speeds,
                 QString()});
    rows.append({QStringLiteral("GoalieSwitch"), QStringLiteral("Goalie Switch"), QString(), speeds, QString()});
    // The entries are pointers to the local lists above, so this table must not outlive the
    // function; each row gets its own copy.
    const struct {
        const char* prefix;
        const char* heading;
        const QStringList* entries;
    } groups[] = {{"off_zone_fo_", "Off Zone FO Priority", &places},
                  {"def_zone_fo_", "Def Zone FO Priority", &places},
                  {"line_matching_", "Line Matching", &lines}};
    // Adds twelve rows to the six above. Names count from 1, as in "off_zone_fo_1", while the loop
    // counts from 0, and only the first row of a group carries the heading.
    for (const auto& group : groups)
        for (int line = 0; line < 4; ++line)
            rows.append({QLatin1String(group.prefix) + QString::number(line + 1), lines.at(line), QString(),
                         *group.entries, line == 0 ? QLatin1String(group.heading) : QString()});
    return rows;
}

int globalTacticPosition(const CTeam& team, const QString& combo)
{
    const GlobalTacticSetting s = globalTacticSetting(combo);
    if (s.setting < 0 || s.positions == 0)
        return -1;
    const int value = team.tacticSettings[s.setting];
    // Pull times are stored in seconds, not as a position, so they have to be looked up among the
    // steps.
    if (s.pullTime)
        return pullGoaliePosition(value, s.twoGoalsDown);
    // Settings that belong to a group are stored from 1: a value of 1 shows position 0, and a
    // value of 0 becomes -1, no selection. The others are stored as the position itself.
    const int position = s.groupStart >= 0 ? value - 1 : value;
    return position >= 0 && position < s.positions ? position : -1;
}

int goalieStartShown(const CTeam& team, int weight, const GoalieStartRanges& ranges)
{
    if (weight < 0 || weight >= 7)
        return 0;
    int low = 0;
    int high = 4;
    goalieStartRange(ranges, weight, low, high);
    // Only the value shown is limited; the team keeps what it has stored. With the default
    // frequency range of 1 to 4, a stored 0 appears as 1.
    return std::clamp(int(team.goalieRotationSettings[weight]), low, high);
}

int lineupPage(int requested)
{
    // Pages 0 to 3 are taken as they are; any other number, negative ones included, leads to the
    // goalie starts page.
    return requested >= 0 && requested <= 3 ? requested : kGoalieStartsPage;
}

QList<QVariant> lineupHistoryValues(const LineupScreenState& state)
{
    // The position of each value is its only label. Inserting or moving one means changing the
    // numbers in lineupHistoryState to match; a value added at the end leaves the earlier
    // positions intact.
    return {state.teamIndex,    state.tableKind, state.highlightedPlayer, state.reserved,
            state.split,        state.sortColumn, state.ascending,        state.rememberedRow,
            state.teamType,     state.page,      state.tacticsView};
}

LineupScreenState lineupHistoryState(const QList<QVariant>& values)
{
    LineupScreenState state;
    // An entry with fewer values is accepted: a missing position takes its fallback, which for
    // most fields is the default of a fresh state.
    const auto number = [&values](int at, int fallback) { return at < values.size() ? values.at(at).toInt() : fallback; };
    state.teamIndex = number(0, state.teamIndex);
    state.tableKind = number(1, state.tableKind);
    state.highlightedPlayer = number(2, state.highlightedPlayer);
    state.reserved = number(3, state.reserved);
    state.split = number(4, state.split);
    state.sortColumn = number(5, state.sortColumn);
    // The flag is written as a bool and read as a number, so anything other than 0 counts as true.
    state.ascending = number(6, state.ascending ? 1 : 0) != 0;
    state.rememberedRow = number(7, state.rememberedRow);
    state.teamType = number(8, state.teamType);
    state.page = number(9, state.page);
    state.tacticsView = number(10, 0) != 0;
    return state;
}

CTeam* lineupHistoryTeam(int teamType, int teamIndex)
{
    const QList<CTeam*>* list = teamListOfType(teamType);
    // An unknown team type or an index outside the list, such as the -1 from
    // lineupHistoryTeamIndex, gives null, so callers must be ready for no team.
    return list && teamIndex >= 0 && teamIndex < list->size() ? list->at(teamIndex) : nullptr;
}

int lineupHistoryTeamIndex(const CTeam* team)
{
    if (!team)
        return -1;
    const QList<CTeam*>* list = teamListOfType(int(team->teamType));
    // The result is the place in the list, not the team's id, and -1 when the team is not in it.
    // The const_cast only matches the list's element type for the pointer comparison; the team is
    // not changed.
    return list ? int(list->indexOf(const_cast<CTeam*>(team))) : -1;
}
