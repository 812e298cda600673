// The lines' settings the lines and tactics commands store: the ice-time targets and their groups, the global
// tactics' values and the goalie starts.
#include "commands/line_settings.h"

#include "engine/ice_time_targets.h"
#include "engine/sim.h"
#include "engine/tactic_template.h"
#include "foundation/globals.h"
#include "world/teams/team.h"

#include <algorithm>

namespace {

constexpr int kBoxes = 42;
static_assert(kBoxes == TARGET_COUNT, "one box per stored target");

// Stored position -> box number. The lines and pairs keep their numbers; each special kind stores its forwards'
// and defence shares either group by group (power plays 5 on 4 and 5 on 3, penalty kills 4 on 5 and 3 on 5) or
// unit by unit (4 on 4, 3 on 3, power play 4 on 3, penalty kill 3 on 4).
constexpr int kBoxOfPosition[kBoxes] = {
    0,  1,  2,  3,  4,  5,  6,  7,       // forward lines, defence pairs
    34, 36, 35, 37,                      // power play 5 on 4
    38, 40, 39, 41,                      // power play 5 on 3
    16, 18, 20, 17, 19, 21,              // penalty kill 4 on 5
    22, 24, 23, 25,                      // penalty kill 3 on 5
    8,  10, 9,  11,                      // 4 on 4
    12, 14, 13, 15,                      // 3 on 3
    26, 27, 28, 29,                      // power play 4 on 3
    30, 31, 32, 33};                     // penalty kill 3 on 4

// The groups by box number, each in cycle order.
const QVector<QVector<int>>& groups()
{
    static const QVector<QVector<int>> kGroups = {
        {0, 1, 2, 3},  {4, 5, 6, 7},  {8, 9},   {10, 11}, {12, 13}, {14, 15}, {16, 18, 20}, {17, 19, 21},
        {22, 24},      {23, 25},      {26, 28}, {27, 29}, {30, 32}, {31, 33}, {34, 36},     {35, 37},
        {38, 40},      {39, 41}};
    return kGroups;
}

bool validBox(int box)
{
    return box >= 0 && box < kBoxes;
}

// The team's setting behind each combo of the global tactics box is the one of the same name.
int settingIndexOf(const QString& combo)
{
    if (combo.isEmpty())
        return -1;
    for (int i = 0; i < CTeam::kTacticSettingCount; ++i)
        if (combo == QLatin1String(CTeam::kTacticSettingNames[i]))
            return i;
    return -1;
}

bool isPullTime(const QString& combo, bool& twoGoals)
{
    twoGoals = combo == QLatin1String("PullGoalie2");
    return twoGoals || combo == QLatin1String("PullGoalie");
}

// The first setting of the permutation group a combo belongs to (the four face-off priorities of one zone or the
// line matching), -1 for the other combos.
int permutationGroupStart(const QString& combo)
{
    for (const char* first : {"off_zone_fo_1", "def_zone_fo_1", "line_matching_1"}) {
        const QString name = QLatin1String(first);
        if (combo.size() == name.size() && combo.startsWith(name.left(name.size() - 1)))
            return settingIndexOf(name);
    }
    return -1;
}

}  // namespace

int iceTimeStoredPosition(int box)
{
    if (!validBox(box))
        return -1;
    for (int position = 0; position < kBoxes; ++position)
        if (kBoxOfPosition[position] == box)
            return position;
    return -1;
}

int iceTimeBoxOfStoredPosition(int position)
{
    return position >= 0 && position < kBoxes ? kBoxOfPosition[position] : -1;
}

QVector<int> iceTimeGroupOf(int box)
{
    for (const QVector<int>& group : groups())
        if (group.contains(box))
            return group;
    return {};
}

int iceTimeGroupSum(int box, int gameLength)
{
    if (!validBox(box))
        return 0;
    return box < 8 ? std::max(0, gameLength) : 100;
}

void rebalanceIceTimeBlock(QVector<int>& members, int changed, int value, int sum)
{
    const int n = members.size();
    if (changed < 0 || changed >= n)
        return;
    sum = std::max(0, sum);
    value = std::clamp(value, 0, sum);
    members[changed] = value;
    if (n == 1)
        return;
    int total = 0;
    for (int m : members)
        total += m;
    int difference = total - sum;
    // The members after the changed one give (or take) the difference in turn; a member that would fall below 0
    // stays at 0 and passes the rest on. The last one left takes what the others leave of the sum.
    for (int step = 1; step < n && difference != 0; ++step) {
        const int at = (changed + step) % n;
        if (step == n - 1) {
            int others = 0;
            for (int i = 0; i < n; ++i)
                if (i != at)
                    others += members.at(i);
            members[at] = sum - others;
            break;
        }
        const int next = members.at(at) - difference;
        if (next >= 0) {
            members[at] = next;
            difference = 0;
        } else {
            difference -= members.at(at);
            members[at] = 0;
        }
    }
}

bool setIceTimeTargetByBox(uint16_t targets[42], int box, int value, int gameLength)
{
    const QVector<int> group = iceTimeGroupOf(box);
    if (group.isEmpty())
        return false;
    QVector<int> members;
    for (int member : group)
        members.append(targets[member]);
    rebalanceIceTimeBlock(members, group.indexOf(box), value, iceTimeGroupSum(box, gameLength));
    for (int i = 0; i < group.size(); ++i)
        targets[group.at(i)] = uint16_t(std::max(0, members.at(i)));
    return true;
}

void teamIceTimeByBox(const CTeam& team, uint16_t targets[42])
{
    for (int position = 0; position < kBoxes; ++position)
        targets[kBoxOfPosition[position]] = team.GetIceTimeTarget(position);
}

void storeTeamIceTimeByBox(CTeam& team, const uint16_t targets[42])
{
    for (int position = 0; position < kBoxes; ++position)
        team.tacticSettings[CTeam::kFirstIceTimeTarget + position] = targets[kBoxOfPosition[position]];
}

void gameIceTimeByBox(const CSim& sim, bool home, uint16_t targets[42])
{
    const int side = home ? SIDE_HOME : SIDE_AWAY;
    for (int position = 0; position < kBoxes; ++position)
        targets[kBoxOfPosition[position]] = sim.gameIceTimeTargets[CSim::gameTargetIndex(side, position)];
}

void storeGameIceTimeByBox(CSim& sim, bool home, const uint16_t targets[42])
{
    const int side = home ? SIDE_HOME : SIDE_AWAY;
    for (int position = 0; position < kBoxes; ++position)
        sim.gameIceTimeTargets[CSim::gameTargetIndex(side, position)] = targets[kBoxOfPosition[position]];
}

bool choosePriority(uint16_t group[4], int line, int position)
{
    if (line < 0 || line > 3 || position < 0 || position > 3)
        return false;
    const uint16_t old = group[line];
    const uint16_t chosen = uint16_t(position + 1);
    group[line] = chosen;
    for (int other = 0; other < 4; ++other)
        if (other != line && group[other] == chosen)
            group[other] = old;
    return true;
}

GlobalTacticSetting globalTacticSetting(const QString& combo)
{
    // The box's combos: shot targeting's four aims, the five steps of the risk, tempo, pull and switch settings,
    // the four places of each face-off priority and of the line matching.
    static const struct {
        const char* name;
        int positions;
    } kCombos[] = {{"ShotTargeting", 4}, {"OffRisk", 5},         {"Tempo", 5},           {"PullGoalie", 5},
                   {"PullGoalie2", 5},   {"GoalieSwitch", 5},    {"off_zone_fo_1", 4},   {"off_zone_fo_2", 4},
                   {"off_zone_fo_3", 4}, {"off_zone_fo_4", 4},   {"def_zone_fo_1", 4},   {"def_zone_fo_2", 4},
                   {"def_zone_fo_3", 4}, {"def_zone_fo_4", 4},   {"line_matching_1", 4}, {"line_matching_2", 4},
                   {"line_matching_3", 4}, {"line_matching_4", 4}};
    GlobalTacticSetting setting;
    setting.setting = settingIndexOf(combo);
    for (const auto& entry : kCombos)
        if (combo == QLatin1String(entry.name))
            setting.positions = entry.positions;
    setting.pullTime = isPullTime(combo, setting.twoGoalsDown);
    setting.groupStart = permutationGroupStart(combo);
    return setting;
}

bool storeGlobalTactic(CTeam& team, const QString& combo, int position)
{
    const GlobalTacticSetting s = globalTacticSetting(combo);
    if (s.setting < 0 || s.positions == 0 || position < 0 || position >= s.positions)
        return false;
    if (s.pullTime) {
        team.tacticSettings[s.setting] = pullGoalieSeconds(position, s.twoGoalsDown);
        return true;
    }
    if (s.groupStart < 0) {
        team.tacticSettings[s.setting] = uint16_t(position);
        return true;
    }
    return choosePriority(team.tacticSettings + s.groupStart, s.setting - s.groupStart, position);
}

bool storeGoalieStart(CTeam& team, int weight, int value)
{
    if (weight < 0 || weight >= 7 || value < 0)
        return false;
    team.goalieRotationSettings[weight] = uint16_t(value);
    return true;
}
