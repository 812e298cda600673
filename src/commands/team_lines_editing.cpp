// The pre-game lines editor's rules: the club's stored lines, global tactics, goalie starts and back/next entry.
#include "commands/team_lines_editing.h"

#include "commands/game_lineup_rules.h"
#include "engine/tactic_template.h"
#include "foundation/globals.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace {

// The team's setting behind each combo of the global tactics box is the one of the same name.
int settingIndexOf(const QString& combo)
{
    // The result subscripts both kTacticSettingNames and a team's tacticSettings, so callers must
    // rule out -1 before they use it.
    if (combo.isEmpty())
        return -1;
    for (int i = 0; i < CTeam::kTacticSettingCount; ++i)
        if (combo == QLatin1String(CTeam::kTacticSettingNames[i]))
            return i;
    return -1;
}

// Tells whether the combo is one of the two pull times and, through twoGoals, which one. twoGoals
// is written on each call and is false for an unrelated combo too, so it means something only when
// the result is true.
bool isPullTime(const QString& combo, bool& twoGoals)
{
    twoGoals = combo == QLatin1String("PullGoalie2");
    return twoGoals || combo == QLatin1String("PullGoalie");
}

// The first setting of the permutation group a combo belongs to (the four face-off priorities of one zone or the
// line matching), -1 for the other combos.
int permutationGroupStart(const QString& combo)
{
    // Names are compared without their last character: off_zone_fo_3 has the 13 characters of
    // off_zone_fo_1 and shares off_zone_fo_, so the index of off_zone_fo_1 comes back. The equal
    // length keeps a name with a longer number out.
    for (const char* first : {"off_zone_fo_1", "def_zone_fo_1", "line_matching_1"}) {
        const QString name = QLatin1String(first);
        if (combo.size() == name.size() && combo.startsWith(name.left(name.size() - 1)))
            return settingIndexOf(name);
    }
    return -1;
}

// Builds the whole row table to count one combo's entries, so the limits used for reading and
// storing follow globalTacticRows() by themselves. 0 stands for a combo the box does not have.
int entryCountOf(const QString& combo)
{
    for (const GlobalTacticRow& row : globalTacticRows())
        if (row.combo == combo)
            return row.entries.size();
    return 0;
}

// Hands out the live global list, not a copy. The two history functions depend on null for an
// unknown kind.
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

// The slot functions subscript team.lines.lists with this result, so each of them must turn -1
// away first. placeInTeamSlot switches over the same families again: a family added here needs a
// case there too, or placing into it answers NoSlot.
int teamLineListOf(int family)
{
    switch (family) {
    case FAMILY_OFFENSE_LINE: return TeamLineSet::Forwards;
    case FAMILY_DEFENSE_LINE: return TeamLineSet::Defence;
    case FAMILY_POWERPLAY_ONE: return TeamLineSet::PowerPlay5on4;
    case FAMILY_POWERPLAY_TWO: return TeamLineSet::PowerPlay5on3;
    case FAMILY_FOUR_ON_THREE: return TeamLineSet::PowerPlay4on3;
    case FAMILY_PENALTY_KILLING_ONE: return TeamLineSet::PenaltyKill4on5;
    case FAMILY_PENALTY_KILLING_TWO: return TeamLineSet::PenaltyKill3on5;
    case FAMILY_THREE_ON_FOUR: return TeamLineSet::PenaltyKill3on4;
    case FAMILY_EVEN_STRENGTH: return TeamLineSet::FourOnFour;
    case FAMILY_THREE_ON_THREE: return TeamLineSet::ThreeOnThree;
    case FAMILY_GOALIE: return TeamLineSet::Goalies;
    case FAMILY_EXTRA_ATTACKER: return TeamLineSet::ExtraAttackers;
    case FAMILY_SHOOTOUT: return TeamLineSet::Shootout;
    default: return -1;
    }
}

int32_t teamSlotEntry(const CTeam& team, int family, int slot)
{
    const int list = teamLineListOf(family);
    // The order of the tests matters: the list's size may be read only once -1 is ruled out as a
    // subscript.
    if (list < 0 || slot < 0 || slot >= team.lines.lists[list].size())
        return -1;
    return team.lines.lists[list].at(slot);
}

CPlayer* teamSlotPlayer(const CTeam& team, int family, int slot)
{
    const int32_t id = teamSlotEntry(team, family, slot);
    // Player ids are positions in g_PlayerList, so the bounds test keeps an id past its end from
    // reaching at().
    return id >= 0 && id < g_PlayerList.size() ? g_PlayerList.at(id) : nullptr;
}

SlotPlacement placeInTeamSlot(CTeam& team, int family, int slot, int32_t playerId)
{
    const int list = teamLineListOf(family);
    if (list < 0 || slot < 0 || slot >= team.lines.lists[list].size() || playerId < 0)
        return SlotPlacement::NoSlot;
    const CPlayer* player = playerId < g_PlayerList.size() ? g_PlayerList.at(playerId) : nullptr;
    // Negative slots have been turned away above, so the cast cannot make 65535 out of -1.
    const uint16_t at = uint16_t(slot);
    switch (family) {
    case FAMILY_OFFENSE_LINE: team.SetForwardSlot(playerId, at); break;
    case FAMILY_DEFENSE_LINE: team.SetDefenceSlot(playerId, at); break;
    case FAMILY_POWERPLAY_ONE: team.SetPowerPlay5on4Slot(playerId, at); break;
    case FAMILY_POWERPLAY_TWO: team.SetPowerPlay5on3Slot(playerId, at); break;
    case FAMILY_FOUR_ON_THREE: team.SetPowerPlay4on3Slot(playerId, at); break;
    case FAMILY_PENALTY_KILLING_ONE: team.SetPenaltyKill4on5Slot(playerId, at); break;
    case FAMILY_PENALTY_KILLING_TWO: team.SetPenaltyKill3on5Slot(playerId, at); break;
    case FAMILY_THREE_ON_FOUR: team.SetPenaltyKill3on4Slot(playerId, at); break;
    case FAMILY_EVEN_STRENGTH: team.Set4on4Slot(playerId, at); break;
    case FAMILY_THREE_ON_THREE: team.Set3on3Slot(playerId, at); break;
    case FAMILY_EXTRA_ATTACKER: team.SetExtraAttackerSlot(playerId, at); break;
    case FAMILY_SHOOTOUT: team.SetShootoutSlot(playerId, at); break;
    case FAMILY_GOALIE:
        // Tested before SetGoalieSlot, so that a refused skater leaves the goalie list untouched.
        if (player && player->IsSkater())
            return SlotPlacement::SkaterInGoal;
        team.SetGoalieSlot(playerId, at);
        break;
    default: return SlotPlacement::NoSlot;
    }
    return SlotPlacement::Placed;
}

// Writes the list directly instead of going through a CTeam operation, so no other entry moves.
// Clearing a slot that is already empty also answers true.
bool clearTeamSlot(CTeam& team, int family, int slot)
{
    const int list = teamLineListOf(family);
    if (list < 0 || slot < 0 || slot >= team.lines.lists[list].size())
        return false;
    team.lines.lists[list][slot] = -1;
    return true;
}

int teamRoleListOf(int line, bool offensive)
{
    switch (line) {
    case 0: return offensive ? TeamLineSet::ForwardOffensiveRoles : TeamLineSet::ForwardDefensiveRoles;
    case 1: return offensive ? TeamLineSet::DefenceOffensiveRoles : TeamLineSet::DefenceDefensiveRoles;
    case 2: return TeamLineSet::PowerPlay5on4Roles;
    case 3: return TeamLineSet::PowerPlay5on3Roles;
    case 4: return TeamLineSet::PowerPlay4on3Roles;
    case 5: return TeamLineSet::PenaltyKill4on5Roles;
    case 6: return TeamLineSet::PenaltyKill3on5Roles;
    case 7: return TeamLineSet::PenaltyKill3on4Roles;
    default: return -1;
    }
}

// Two indexes are checked in turn: the spot against the role list, then the stored role against
// g_PlayerRoleList. A stored -1 and an id past the end of the roles both come out as null.
const PlayerRole* teamSlotRole(const CTeam& team, int line, int spot, bool offensive)
{
    const int list = teamRoleListOf(line, offensive);
    if (list < 0 || spot < 0 || spot >= team.lines.lists[list].size())
        return nullptr;
    const int32_t role = team.lines.lists[list].at(spot);
    return role >= 0 && role < g_PlayerRoleList.size() ? g_PlayerRoleList.at(role) : nullptr;
}

// For forward lines and defence pairs only the list of the given tactic changes: clearing spot 2
// with offensive true leaves the defensive role of spot 2 in place.
bool clearTeamRole(CTeam& team, int line, int spot, bool offensive)
{
    const int list = teamRoleListOf(line, offensive);
    if (list < 0 || spot < 0 || spot >= team.lines.lists[list].size())
        return false;
    team.lines.lists[list][spot] = -1;
    return true;
}

// Combo names must match kTacticSettingNames exactly, or settingIndexOf will not find the setting.
// The order of the entries matters as much as their number, because a plain setting stores the
// position itself: a stored Tempo of 2 shows "Normal" only while that entry stays third.
QList<GlobalTacticRow> globalTacticRows()
{
    // Shared by three combos that store differently: the two pull times are converted to seconds,
    // while GoalieSwitch keeps the bare position.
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
    // The entries pointers refer to the local lists above; the rows copy what they point to, so
    // nothing returned depends on these locals.
    const struct {
        const char* prefix;
        const char* heading;
        const QStringList* entries;
    } groups[] = {{"off_zone_fo_", "Off Zone FO Priority", &places},
                  {"def_zone_fo_", "Def Zone FO Priority", &places},
                  {"line_matching_", "Line Matching", &lines}};
    for (const auto& group : groups)
        for (int line = 0; line < 4; ++line)
            rows.append({QLatin1String(group.prefix) + QString::number(line + 1), lines.at(line), QString(),
                         *group.entries, line == 0 ? QLatin1String(group.heading) : QString()});
    return rows;
}

int globalTacticPosition(const CTeam& team, const QString& combo)
{
    const int setting = settingIndexOf(combo);
    const int entries = entryCountOf(combo);
    if (setting < 0 || entries == 0)
        return -1;
    const int value = team.tacticSettings[setting];
    bool twoGoals = false;
    // Pull times are stored as seconds, so they must leave here before the stored value is
    // compared with the number of entries.
    if (isPullTime(combo, twoGoals))
        return pullGoaliePosition(value, twoGoals);
    // Grouped settings are stored from 1, the combo counts from 0: a stored 3 shows at position 2.
    // A stored 0 becomes -1 and a stored 5 becomes 4, past the four entries, so both answer -1.
    const int position = permutationGroupStart(combo) >= 0 ? value - 1 : value;
    return position >= 0 && position < entries ? position : -1;
}

bool storeGlobalTactic(CTeam& team, const QString& combo, int position)
{
    const int setting = settingIndexOf(combo);
    const int entries = entryCountOf(combo);
    // These refusals come before the first write, so a bad combo or position leaves the team's
    // settings as they were.
    if (setting < 0 || entries == 0 || position < 0 || position >= entries)
        return false;
    bool twoGoals = false;
    if (isPullTime(combo, twoGoals)) {
        team.tacticSettings[setting] = pullGoalieSeconds(position, twoGoals);
        return true;
    }
    const int first = permutationGroupStart(combo);
    if (first < 0) {
        team.tacticSettings[setting] = uint16_t(position);
        return true;
    }
    // Passes the group's first setting and the combo's offset in it, 2 for def_zone_fo_3. This
    // needs the four settings of a group to stand side by side in kTacticSettingNames, in the
    // order 1 to 4; otherwise neighbouring settings would be treated as part of the group.
    return choosePriority(team.tacticSettings + first, setting - first, position);
}

int goalieStartShown(const CTeam& team, int weight, const GoalieStartRanges& ranges)
{
    if (weight < 0 || weight >= 7)
        return 0;
    // Starting bounds handed to goalieStartRange before the value is clamped.
    int low = 0;
    int high = 4;
    goalieStartRange(ranges, weight, low, high);
    // Only the returned number is clamped: with bounds 0 and 4 a stored 6 shows as 4 and stays 6
    // in the team. std::clamp requires that low is not above high.
    return std::clamp(int(team.goalieRotationSettings[weight]), low, high);
}

// Checks the weight and the sign, not the range of the box; goalieStartShown applies that range
// when the value is shown.
bool storeGoalieStart(CTeam& team, int weight, int value)
{
    if (weight < 0 || weight >= 7 || value < 0)
        return false;
    team.goalieRotationSettings[weight] = uint16_t(value);
    return true;
}

int lineupPage(int requested)
{
    // Requests of 4, 9 and -1 all end on the goalie starts.
    return requested >= 0 && requested <= 3 ? requested : kGoalieStartsPage;
}

// The positions in this list are the format: lineupHistoryState reads them back by number. A new
// value belongs at the end of both functions, since inserting one would shift the meaning of those
// after it. The reserved value has to stay for the same reason.
QList<QVariant> lineupHistoryValues(const LineupScreenState& state)
{
    return {state.teamIndex,    state.tableKind, state.highlightedPlayer, state.reserved,
            state.split,        state.sortColumn, state.ascending,        state.rememberedRow,
            state.teamType,     state.page,      state.tacticsView};
}

LineupScreenState lineupHistoryState(const QList<QVariant>& values)
{
    LineupScreenState state;
    // The fallback covers only a position past the end of the list. A value that is present but
    // cannot be converted gives 0, as QVariant::toInt does.
    const auto number = [&values](int at, int fallback) { return at < values.size() ? values.at(at).toInt() : fallback; };
    state.teamIndex = number(0, state.teamIndex);
    state.tableKind = number(1, state.tableKind);
    state.highlightedPlayer = number(2, state.highlightedPlayer);
    state.reserved = number(3, state.reserved);
    state.split = number(4, state.split);
    state.sortColumn = number(5, state.sortColumn);
    // Flags travel through the same integer reader, so the default goes in as 1 or 0 and any
    // non-zero number reads as true.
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
    // Both the kind and the index come from a stored entry, so they are checked against the list
    // as it is now.
    return list && teamIndex >= 0 && teamIndex < list->size() ? list->at(teamIndex) : nullptr;
}

int lineupHistoryTeamIndex(const CTeam* team)
{
    if (!team)
        return -1;
    const QList<CTeam*>* list = teamListOfType(int(team->teamType));
    // The cast only lets the pointer be compared with the list's non-const elements; the team is
    // not changed. indexOf itself gives -1 for a team that is not in the list.
    return list ? int(list->indexOf(const_cast<CTeam*>(team))) : -1;
}

AssistantLineup assistantBuildLineup(CTeam& team)
{
    // The assistant is looked up before the team type, so an All-Star team without one answers
    // NoAssistant rather than NotAsked.
    const int32_t assistant = team.GetAssistantCoach();
    if (assistant < 0 || assistant >= g_PersonalList.size() || !g_PersonalList.at(assistant))
        return AssistantLineup::NoAssistant;
    switch (team.teamType) {
    case TEAM_TYPE_CLUB:
        // This refusal comes before ScratchInjuredPlayers, so the club's dressed list and lines
        // are still untouched.
        if (!team.HasEnoughHealthyPlayers())
            return AssistantLineup::NotEnoughPlayers;
        // The injured who may not play leave the dressed list and the lines first, whatever comes of the rest.
        team.ScratchInjuredPlayers();
        // Has to follow the scratching, which can lower the number of dressed players. A refusal
        // at this point does not bring the scratched players back.
        if (!team.HasEnoughDressedPlayers())
            return AssistantLineup::NotEnoughDressed;
        team.aiBuildLineup();
        return AssistantLineup::Built;
    case TEAM_TYPE_NATIONAL:
        // 22 players are refused, 23 are enough. Unlike a club, a national team goes to the build
        // without any scratching step.
        if (team.nationalRoster.size() < kAssistantNationalRoster)
            return AssistantLineup::RosterUnfinished;
        team.aiBuildLineup();
        return AssistantLineup::Built;
    default:
        return AssistantLineup::NotAsked;
    }
}

QString assistantLineupMessage(AssistantLineup result)
{
    // Qt looks a text up by context and English source together, so changing either one loses its
    // translation and the English text is shown.
    const auto text = [](const char* source) { return QCoreApplication::translate("LineupScreen", source); };
    switch (result) {
    case AssistantLineup::NoAssistant: return text("No Assistant Coach available!");
    case AssistantLineup::NotEnoughPlayers: return text("Not enough players to create lineup!");
    case AssistantLineup::NotEnoughDressed: return text("Not enough players dressed!");
    case AssistantLineup::RosterUnfinished: return text("Please finish the tournament roster!");
    default: return QString();
    }
}

void clearTeamLineup(CTeam& team)
{
    // Goes over the whole list range, so a list added to TeamLineSet is emptied too unless it is
    // named as kept. fill(-1) keeps each list's length, which the slot and role functions check
    // against.
    for (int list = 0; list < TeamLineSet::ListCount; ++list) {
        const bool keep = list == TeamLineSet::FourOnFourOffensiveRoles || list == TeamLineSet::FourOnFourDefensiveRoles ||
                          list == TeamLineSet::ThreeOnThreeOffensiveRoles ||
                          list == TeamLineSet::ThreeOnThreeDefensiveRoles;
        if (!keep)
            team.lines.lists[list].fill(-1);
    }
}
