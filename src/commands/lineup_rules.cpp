// The lines editors' shared rules: ice-time groups and their rebalancing, editability, the global tactics' steps,
// the goalie-start ranges, the unit titles and the "Replace With..." list.
#include "commands/lineup_rules.h"

#include "commands/game_lineup_rules.h"

#include "database/player_lists.h"
#include "engine/ice_time_targets.h"
#include "engine/sim.h"
#include "engine/tactic_template.h"
#include "engine/tactic.h"
#include "foundation/globals.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QStringList>

#include <algorithm>

namespace {

// The functions that take a targets[42] array rely on this size: the parameter is only a pointer,
// so the compiler does not check the length the caller passes.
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

}  // namespace

// Searches the table backwards: box 36 is found at position 9, because the table stores 34, 36,
// 35, 37 from position 8 on. The table holds each box from 0 to 41 once, so a valid box is always
// found.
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

// Three periods of the league's length, so 20 gives 60. Missing rules or a length of 0 also give
// 60, which keeps the sum of the lines and pairs from falling to 0.
int lineupGameLength(const LeagueRules* rules)
{
    if (!rules || rules->PeriodLength == 0)
        return 60;
    return 3 * int(rules->PeriodLength);
}

// An empty list marks a box outside 0-41; setIceTimeTargetByBox relies on that as its only range
// check. Box 18, for example, gives {16, 18, 20}.
QVector<int> iceTimeGroupOf(int box)
{
    for (const QVector<int>& group : groups())
        if (group.contains(box))
            return group;
    return {};
}

// Boxes 0-7 hold minutes, which the four forward lines, and likewise the four defence pairs, share
// out over the game. The other boxes hold percentages, which add up to 100 in each group whatever
// the game length.
int iceTimeGroupSum(int box, int gameLength)
{
    if (!validBox(box))
        return 0;
    return box < 8 ? std::max(0, gameLength) : 100;
}

// One member may take the whole sum of its group, which leaves 0 for the others.
int iceTimeBoxMaximum(int box, int gameLength)
{
    return iceTimeGroupSum(box, gameLength);
}

// Sets one member and moves the difference onto the others until the block adds up to `sum` again.
// With {20, 15, 15, 10} and a sum of 60, setting the first to 50 makes the total 90: the second
// gives 15 and falls to 0, the third gives the other 15, and the result is {50, 0, 0, 10}. Members
// must not be negative on entry.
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
    // Positive when the block holds too much, negative when it holds too little. It also includes
    // an error the block had before the change, for example targets stored for another game
    // length, so one change brings the group back to its sum.
    int difference = total - sum;
    // The members after the changed one give (or take) the difference in turn; a member that would fall below 0
    // stays at 0 and passes the rest on. The last one left takes what the others leave of the sum.
    for (int step = 1; step < n && difference != 0; ++step) {
        // Counting wraps around the end: after a change to the last of four members, the first one
        // is the next to give.
        const int at = (changed + step) % n;
        if (step == n - 1) {
            int others = 0;
            for (int i = 0; i < n; ++i)
                if (i != at)
                    others += members.at(i);
            members[at] = sum - others;
            break;
        }
        // A negative difference raises the member, so a lowered target hands all it frees to the
        // next member alone: {20, 15, 15, 10} with the first set to 10 becomes {10, 25, 15, 10}.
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

// Gathers the group's targets in cycle order, rebalances them and writes them back to the same
// boxes. Boxes of other groups are not touched, and a box without a group returns before anything
// is written.
bool setIceTimeTargetByBox(uint16_t targets[42], int box, int value, int gameLength)
{
    const QVector<int> group = iceTimeGroupOf(box);
    if (group.isEmpty())
        return false;
    QVector<int> members;
    for (int member : group)
        members.append(targets[member]);
    // indexOf() cannot fail here, since the group was chosen because it contains the box.
    rebalanceIceTimeBlock(members, group.indexOf(box), value, iceTimeGroupSum(box, gameLength));
    for (int i = 0; i < group.size(); ++i)
        targets[group.at(i)] = uint16_t(std::max(0, members.at(i)));
    return true;
}

// Changes from the stored order to box order; storeTeamIceTimeByBox goes back through the same
// table, so reading and storing without a change leaves each target in its place.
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

// The sim keeps both sides' targets in one array, and gameTargetIndex() finds the place of a
// side's position in it. The box order is the same as for the club, so setIceTimeTargetByBox
// serves both.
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

// A club's lines need the manager to hold the combined job as well as the team, while a national
// team asks only for the matching id. The tests for 0 or more keep a manager without a team from
// matching by a negative id. Other team types are never editable.
bool lineupEditable(const CTeam* team, const CPersonal* manager)
{
    if (!team || !manager)
        return false;
    if (team->teamType == TEAM_TYPE_CLUB)
        return manager->job == JOB_GM_HEAD_COACH && manager->teamId >= 0 && team->id == manager->teamId;
    if (team->teamType == TEAM_TYPE_NATIONAL)
        return manager->nationalTeamId >= 0 && team->id == manager->nationalTeamId;
    return false;
}

// Looks for the choice whose seconds equal the stored value in the table of the given score
// situation. The first match wins, and a value that is none of the five choices gives -1.
int pullGoaliePosition(int seconds, bool twoGoalsDown)
{
    for (int position = 0; position < 5; ++position)
        if (int(pullGoalieSeconds(position, twoGoalsDown)) == seconds)
            return position;
    return -1;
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

// Only a historical game before 1965 narrows the ranges; otherwise the defaults of the struct are
// returned. The bounds are exclusive and tested in rising order, so 1938 falls in the first band,
// and 1939 already in the second.
GoalieStartRanges goalieStartRanges(bool historicalGame, int year)
{
    GoalieStartRanges ranges;
    if (!historicalGame)
        return ranges;
    if (year < 1939) {
        ranges = {0, 0, 3, 4};
    } else if (year < 1957) {
        ranges = {0, 1, 2, 4};
    } else if (year < 1965) {
        ranges = {0, 2, 1, 4};
    }
    return ranges;
}

// Both outputs are set to the full 0-4 first, so a weight other than 5 and 6 leaves with a usable
// range.
void goalieStartRange(const GoalieStartRanges& ranges, int weight, int& minimum, int& maximum)
{
    minimum = 0;
    maximum = 4;
    if (weight == 5) {
        minimum = ranges.frequencyMin;
        maximum = ranges.frequencyMax;
    } else if (weight == 6) {
        minimum = ranges.playoffsMin;
        maximum = ranges.playoffsMax;
    }
}

// The order matters: entries 5 and 6, counted from 0, are the two settings whose ranges
// goalieStartRange treats apart.
QStringList goalieStartBoxNames()
{
    return {QStringLiteral("StartHottest"), QStringLiteral("StartBestRested"), QStringLiteral("StartAlternate"),
            QStringLiteral("StartShutout"), QStringLiteral("StartBest"),       QStringLiteral("StartFrequncy"),
            QStringLiteral("StartPlayoffs")};
}

QString lineupUnitTitle(int box, const UnitTitleTactics& t)
{
    // Indexed by box number, so the order has to follow the UNIT_BOX_ values used in the switch
    // below.
    static const char* const kCaptions[LINEUP_UNIT_BOX_COUNT] = {
        "EVEN STRENGTH",       "POWER PLAY 5 ON 4",   "POWER PLAY 5 ON 3", "POWER PLAY 4 ON 3", "PENALTY KILL 4 ON 5",
        "PENALTY KILL 3 ON 5", "PENALTY KILL 3 ON 4", "4 ON 4",            "3 ON 3"};
    if (box < 0 || box >= LINEUP_UNIT_BOX_COUNT)
        return QString();
    const QString caption = QLatin1String(kCaptions[box]);
    // A tactic without a name has nothing to show in the brackets: it counts as none.
    const auto shown = [](const CTactic* tactic) { return tactic && !tactic->name.isEmpty(); };
    // Reads the tactic without a null check, so it may be called only after shown() has accepted
    // the same tactic. With figures, a tactic named "Trap" and a figure of 7 read "Trap [7]".
    const auto named = [&](const CTactic* tactic, int figure) {
        return t.withFigures ? QStringLiteral("%1 [%2]").arg(tactic->name).arg(figure) : tactic->name;
    };
    switch (box) {
    case UNIT_BOX_EVEN_STRENGTH:
        // Both tactics are needed: with one of them missing the title is the plain caption, not a
        // half-filled bracket.
        if (!shown(t.offence) || !shown(t.defence))
            return caption;
        return QStringLiteral("%1 (%2 / %3)").arg(caption, named(t.offence, t.offenceFigure),
                                                   named(t.defence, t.defenceFigure));
    case UNIT_BOX_4_ON_4:
    case UNIT_BOX_3_ON_3:
        if (!shown(t.offence) || !shown(t.defence))
            return caption;
        // These two units show the names without figures, even when withFigures is set.
        return QStringLiteral("%1 (%2 / %3)").arg(caption, t.offence->name, t.defence->name);
    case UNIT_BOX_PP_5_ON_4:
    case UNIT_BOX_PP_5_ON_3:
    case UNIT_BOX_PP_4_ON_3:
        return shown(t.powerPlay) ? QStringLiteral("%1 (%2)").arg(caption, named(t.powerPlay, t.powerPlayFigure)) : caption;
    // The range check above leaves only the three penalty kill boxes for this branch.
    default:
        return shown(t.penaltyKill) ? QStringLiteral("%1 (%2)").arg(caption, named(t.penaltyKill, t.penaltyKillFigure))
                             : caption;
    }
}

// Fills in the tactics only; the figures keep their defaults. Without a team the tactics are left
// at their defaults too.
UnitTitleTactics teamTitleTactics(const CTeam* team)
{
    UnitTitleTactics tactics;
    if (!team)
        return tactics;
    tactics.offence = team->offenceTactic;
    tactics.defence = team->defenceTactic;
    tactics.powerPlay = team->powerPlayTactic;
    tactics.penaltyKill = team->penaltyKillTactic;
    return tactics;
}

// Scans the whole player list for dressed players of the team with roster status 0 who are not
// retired. The selected player must himself be dressed and belong to this team, or the list stays
// empty.
QList<CPlayer*> replaceWithCandidates(const CPlayer* selected, const CTeam* team)
{
    QList<CPlayer*> candidates;
    if (!selected || !team || !selected->Dressed || selected->teamId != team->id)
        return candidates;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && player->InRetiredList == 0 && player->teamId == team->id && player->RosterStatus == 0 &&
            player->Dressed)
            candidates.append(player);
    // Goalies first, then defence and forwards by position code; equal positions by last name, then by id so the
    // order is the same on every call.
    std::sort(candidates.begin(), candidates.end(), [](const CPlayer* a, const CPlayer* b) {
        if (a->Position != b->Position)
            return a->Position < b->Position;
        // The comparison is case-sensitive and goes by character code, not by the rules of a
        // language.
        const int names = QString::compare(a->GetLastName(), b->GetLastName());
        if (names != 0)
            return names < 0;
        return a->GetId() < b->GetId();
    });
    return candidates;
}

QString replaceWithEntryText(const CPlayer& player)
{
    return QStringLiteral("%1 %2 %3").arg(player.GetJerseyNumberText(), player.GetPositionShort(false),
                                          player.GetLastName());
}

// A team that is not a club returns its national roster as it stands, whatever `inGame` says. For
// a club the dressed list or the whole roster is collected, and during a game those who have left
// it are dropped.
QList<CPlayer*> lineupTablePlayers(const CTeam* team, bool inGame)
{
    QList<CPlayer*> players;
    if (!team)
        return players;
    if (team->teamType != TEAM_TYPE_CLUB)
        return team->nationalRoster;
    collectPlayerList(inGame ? PLAYER_LIST_DRESSED : PLAYER_LIST_ROSTER, team, true);
    // The players are copied out of the shared global list, so a later collection does not change
    // the table's list.
    for (CPlayer* player : qAsConst(g_PlayerResultList))
        if (player && !(inGame && player->outOfGame))
            players.append(player);
    return players;
}

SlotPlacement placeInGameSlot(CSim& sim, int family, bool home, int slot, int32_t playerId, bool pregame)
{
    const LineUnitShape shape = lineUnitShape(family);
    // An unknown family has a shape of 0 slots, so this one test refuses bad families as well as
    // bad slots.
    if (slot < 0 || slot >= shape.slotCount())
        return SlotPlacement::NoSlot;
    // Looked up only for the skater test of the goalie family; the placement operations receive
    // the id itself. An id outside the list gives null, which does not count as a skater.
    const CPlayer* player = playerId >= 0 && playerId < g_PlayerList.size() ? g_PlayerList.at(playerId) : nullptr;
    const uint16_t at = uint16_t(slot);
    switch (family) {
    case FAMILY_OFFENSE_LINE: sim.SetGameForwardSlot(playerId, at, home); break;
    case FAMILY_DEFENSE_LINE: sim.SetGameDefenceSlot(playerId, at, home); break;
    case FAMILY_POWERPLAY_ONE: sim.SetGamePowerPlay5on4Slot(playerId, at, home); break;
    case FAMILY_POWERPLAY_TWO: sim.SetGamePowerPlay5on3Slot(playerId, at, home); break;
    case FAMILY_FOUR_ON_THREE: sim.SetGamePowerPlay4on3Slot(playerId, at, home); break;
    case FAMILY_PENALTY_KILLING_ONE: sim.SetGamePenaltyKill4on5Slot(playerId, at, home); break;
    case FAMILY_PENALTY_KILLING_TWO: sim.SetGamePenaltyKill3on5Slot(playerId, at, home); break;
    case FAMILY_THREE_ON_FOUR: sim.SetGamePenaltyKill3on4Slot(playerId, at, home); break;
    case FAMILY_EVEN_STRENGTH: sim.SetGame4on4Slot(playerId, at, home); break;
    case FAMILY_THREE_ON_THREE: sim.SetGame3on3Slot(playerId, at, home); break;
    case FAMILY_EXTRA_ATTACKER: sim.SetGameExtraAttackerSlot(playerId, at, home); break;
    case FAMILY_SHOOTOUT: sim.SetGameShootoutSlot(playerId, at, home); break;
    case FAMILY_GOALIE:
        if (player && player->IsSkater())
            return SlotPlacement::SkaterInGoal;
        // Any slot but 0 means the backup.
        sim.SetGameGoalie(playerId, slot != 0, home, pregame);
        break;
    default: return SlotPlacement::NoSlot;
    }
    return SlotPlacement::Placed;
}

// Starter, backup, extra attackers and shoot-out shooters have their own storage in the sim and
// are handled first; the remaining ten families share the unit lists.
bool clearGameSlot(CSim& sim, int family, bool home, int slot)
{
    const LineUnitShape shape = lineUnitShape(family);
    if (slot < 0 || slot >= shape.slotCount())
        return false;
    const int side = home ? SIDE_HOME : SIDE_AWAY;
    switch (family) {
    case FAMILY_GOALIE:
        if (slot == 0)
            (home ? sim.homeGoalie : sim.awayGoalie) = nullptr;
        else
            (home ? sim.homeBackupGoalie : sim.awayBackupGoalie) = nullptr;
        return true;
    case FAMILY_EXTRA_ATTACKER: sim.extraAttackers[side][slot] = nullptr; return true;
    case FAMILY_SHOOTOUT: sim.shootoutShooters[side][slot] = nullptr; return true;
    default: break;
    }
    // Indexed by LineUnitFamily, so the order must follow the enum: family 4,
    // FAMILY_FOUR_ON_THREE, finds the power play 4 on 3. A family added before FAMILY_GOALIE needs
    // an entry at its own place.
    static constexpr int kUnitLists[] = {
        PLAYERS_FORWARDS,            PLAYERS_DEFENCE,             PLAYERS_POWER_PLAY_5_ON_4, PLAYERS_POWER_PLAY_5_ON_3,
        PLAYERS_POWER_PLAY_4_ON_3,   PLAYERS_PENALTY_KILL_4_ON_5, PLAYERS_PENALTY_KILL_3_ON_5,
        PLAYERS_PENALTY_KILL_3_ON_4, PLAYERS_4_ON_4,              PLAYERS_3_ON_3};
    if (family < 0 || family >= int(sizeof(kUnitLists) / sizeof(kUnitLists[0])))
        return false;
    QVector<CPlayer*>& list = sim.unitPlayers[side][kUnitLists[family]];
    // The list may be shorter than the family's shape, so its own size is tested as well.
    if (slot >= list.size())
        return false;
    // The entry is set to null and not removed, because removing it would move the players behind
    // it into other slots.
    list[slot] = nullptr;
    return true;
}
