// What a manager's own lines leave open, told place by place, and the assistant's mending of it that keeps
// every place and role the manager set.
#include "world/teams/team_lineup_mending.h"

#include "world/teams/team_roster_support.h"

#include "world/players/player_role.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <algorithm>
#include <array>

namespace {

using namespace roster;

QString tr(const char* text)
{
    return QCoreApplication::translate("CTeam", text);
}

bool validPlayerSlot(int32_t id)
{
    return id >= 0 && id < g_PlayerList.size() && g_PlayerList.at(id);
}

constexpr int kForwardLineTimes = 0;  // ice-time targets of the forward lines
constexpr int kDefencePairTimes = 4;  // and of the defence pairs
// The ice times a game cannot start without: the first two forward lines' and defence pairs'.
constexpr int kFirstTwoLinesTimes[4] = {kForwardLineTimes, kForwardLineTimes + 1, kDefencePairTimes,
                                        kDefencePairTimes + 1};

// A unit list of the lines: its player list, its unit size, how many of a unit's places are forwards' (the rest
// defencemen's) and the role lists of its places (-1 none).
struct UnitList
{
    int list;
    int unitSize;
    int forwards;
    int offensiveRoles;
    int defensiveRoles;
    const char* name;
};

const std::array<UnitList, 9> kUnitLists = {{
    {TeamLineSet::Forwards, 3, 3, TeamLineSet::ForwardOffensiveRoles, TeamLineSet::ForwardDefensiveRoles,
     QT_TRANSLATE_NOOP("CTeam", "Forward line %1")},
    {TeamLineSet::Defence, 2, 0, TeamLineSet::DefenceOffensiveRoles, TeamLineSet::DefenceDefensiveRoles,
     QT_TRANSLATE_NOOP("CTeam", "Defence pair %1")},
    {TeamLineSet::PowerPlay5on4, 5, 3, TeamLineSet::PowerPlay5on4Roles, -1,
     QT_TRANSLATE_NOOP("CTeam", "Power play 5 on 4, unit %1")},
    {TeamLineSet::PowerPlay5on3, 5, 3, TeamLineSet::PowerPlay5on3Roles, -1,
     QT_TRANSLATE_NOOP("CTeam", "Power play 5 on 3, unit %1")},
    {TeamLineSet::PowerPlay4on3, 4, 2, TeamLineSet::PowerPlay4on3Roles, -1,
     QT_TRANSLATE_NOOP("CTeam", "Power play 4 on 3, unit %1")},
    {TeamLineSet::PenaltyKill4on5, 4, 2, TeamLineSet::PenaltyKill4on5Roles, -1,
     QT_TRANSLATE_NOOP("CTeam", "Penalty kill 4 on 5, unit %1")},
    {TeamLineSet::PenaltyKill3on5, 3, 1, TeamLineSet::PenaltyKill3on5Roles, -1,
     QT_TRANSLATE_NOOP("CTeam", "Penalty kill 3 on 5, unit %1")},
    {TeamLineSet::PenaltyKill3on4, 3, 1, TeamLineSet::PenaltyKill3on4Roles, -1,
     QT_TRANSLATE_NOOP("CTeam", "Penalty kill 3 on 4, unit %1")},
    {TeamLineSet::FourOnFour, 4, 2, -1, -1, QT_TRANSLATE_NOOP("CTeam", "4 on 4, unit %1")},
}};

// How many of the list's places the match uses: the forward lines and defence pairs that have ice time (at least
// the first two, which must have it), every place of the special units.
int usedPlaces(const CTeam& team, const UnitList& unit)
{
    const int length = team.lines.lists[unit.list].size();
    if (unit.list != TeamLineSet::Forwards && unit.list != TeamLineSet::Defence)
        return length;
    const int first = unit.list == TeamLineSet::Forwards ? kForwardLineTimes : kDefencePairTimes;
    int used = 2;
    for (int i = 2; i < 4; ++i)
        if (team.GetIceTimeTarget(first + i) != 0)
            used = i + 1;
    return std::min(length, used * unit.unitSize);
}

// The forwards' positions on a line by place.
const char* const kForwardPlaces[3] = {QT_TRANSLATE_NOOP("CTeam", "LW"), QT_TRANSLATE_NOOP("CTeam", "C"),
                                       QT_TRANSLATE_NOOP("CTeam", "RW")};
const char* const kDefencePlaces[2] = {QT_TRANSLATE_NOOP("CTeam", "LD"), QT_TRANSLATE_NOOP("CTeam", "RD")};

QString placeName(const UnitList& unit, int slot)
{
    const QString where = tr(unit.name).arg(slot / unit.unitSize + 1);
    if (unit.list == TeamLineSet::Forwards)
        return where + QLatin1Char(' ') + tr(kForwardPlaces[slot % 3]);
    if (unit.list == TeamLineSet::Defence)
        return where + QLatin1Char(' ') + tr(kDefencePlaces[slot % 2]);
    return where;
}

bool isForwardPlace(const UnitList& unit, int slot)
{
    return slot % unit.unitSize < unit.forwards;
}

// Whether the player can take a place in the club's lines today: he plays for it on its active roster, dressed
// (a parent's player on its active roster counts as dressed) and fit.
bool playsToday(const CTeam& team, const CPlayer* player)
{
    if (!player || player->GetTeamId() != team.id || player->RosterStatus != 0 || !player->IsGameAvailable())
        return false;
    return player->Dressed || player->GetFranchiseId() != team.id;
}

// The first role of the list a player of his position may use; -1 when there is none.
int32_t firstUsableRole(const CPlayer& player)
{
    for (const PlayerRole* role : qAsConst(g_PlayerRoleList))
        if (role && role->IsUsableIn(player.Position))
            return int32_t(role->id);
    return -1;
}

}  // namespace

QStringList lineupFaults(const CTeam& team)
{
    QStringList faults;
    for (const UnitList& unit : kUnitLists) {
        const QVector<int32_t>& places = team.lines.lists[unit.list];
        const int used = usedPlaces(team, unit);
        QList<int> emptyUnits;
        for (int i = 0; i < used; ++i) {
            const int32_t id = places.at(i);
            if (!validPlayerSlot(id)) {
                if (!emptyUnits.contains(i / unit.unitSize))
                    emptyUnits.append(i / unit.unitSize);
                continue;
            }
            // Roles of the first two forward lines and defence pairs, which a game cannot start without.
            const bool evenStrength = unit.list == TeamLineSet::Forwards || unit.list == TeamLineSet::Defence;
            if (!evenStrength || i >= 2 * unit.unitSize)
                continue;
            const bool noOffence = team.lines.lists[unit.offensiveRoles].value(i, -1) < 0;
            const bool noDefence = team.lines.lists[unit.defensiveRoles].value(i, -1) < 0;
            if (!noOffence && !noDefence)
                continue;
            const QString who = g_PlayerList.at(id)->GetFullName();
            const QString text = noOffence && noDefence ? tr("%1 (%2) has no tactical roles")
                                 : noOffence            ? tr("%1 (%2) has no offensive role")
                                                        : tr("%1 (%2) has no defensive role");
            faults.append(QStringLiteral("- ") + text.arg(who, placeName(unit, i)));
        }
        for (const int u : qAsConst(emptyUnits))
            faults.append(QStringLiteral("- ") + tr("%1 has an empty place").arg(tr(unit.name).arg(u + 1)));
    }
    for (int target : kFirstTwoLinesTimes)
        if (team.GetIceTimeTarget(target) == 0) {
            faults.append(QStringLiteral("- ") + tr("The first two forward lines and defence pairs need ice time"));
            break;
        }
    const QVector<int32_t>& goalies = team.lines.lists[TeamLineSet::Goalies];
    if (!validPlayerSlot(goalies.value(0, -1)))
        faults.append(QStringLiteral("- ") + tr("No starting goalie"));
    if (!validPlayerSlot(goalies.value(1, -1)))
        faults.append(QStringLiteral("- ") + tr("No backup goalie"));
    return faults;
}

void completeLineup(CTeam& team)
{
    // The players who can fill a place: on the club's active roster and fit, dressed first.
    QList<CPlayer*> dressed;
    QList<CPlayer*> undressed;
    const auto sort = [&](CPlayer* player) {
        if (!player || player->GetTeamId() != team.id || player->RosterStatus != 0 || !player->IsGameAvailable())
            return;
        (playsToday(team, player) ? dressed : undressed).append(player);
    };
    for (CPlayer* player : team.franchiseRoster)
        sort(player);
    for (const CTeam* parent : team.GetParentTeams())
        for (CPlayer* player : parent->franchiseRoster)
            sort(player);
    const auto byOverall = [](const CPlayer* a, const CPlayer* b) { return a->Overall > b->Overall; };
    std::stable_sort(dressed.begin(), dressed.end(), byOverall);
    std::stable_sort(undressed.begin(), undressed.end(), byOverall);

    // A dressed list the roster moves thinned (players sent down or released) is filled up to the league's
    // dressed players: the goalies it dresses, and the skaters, a third of them defencemen.
    if (const LeagueRules* rules = rulesOf(leagueOf(&team))) {
        const auto count = [&](int group) {
            return int(std::count_if(dressed.begin(), dressed.end(),
                                     [group](const CPlayer* player) { return groupOf(player->Position) == group; }));
        };
        const auto dressBest = [&](int group) {
            for (CPlayer* player : qAsConst(undressed))
                if (groupOf(player->Position) == group) {
                    player->Dressed = true;
                    undressed.removeOne(player);
                    dressed.append(player);
                    return true;
                }
            return false;
        };
        while (count(0) < int(rules->EligibleGoalies) && dressBest(0)) {
        }
        const int skaters = int(rules->EligibleSkater);
        while (count(1) + count(2) < skaters) {
            const bool defenceShort = 3 * count(1) < skaters;
            if (!dressBest(defenceShort ? 1 : 2) && !dressBest(defenceShort ? 2 : 1))
                break;
        }
        std::stable_sort(dressed.begin(), dressed.end(), byOverall);
    }

    // The best player of the group for a place: dressed and not in the unit, else not yet in the list at all
    // (an undressed one is dressed for it).
    const auto pick = [&](const QVector<int32_t>& places, int unitStart, int unitSize, bool forward, bool goalie) {
        const auto fits = [&](const CPlayer* player) {
            if ((player->Position == POSITION_GOALIE) != goalie)
                return false;
            if (!goalie && player->IsForward() != forward)
                return false;
            for (int k = unitStart; k < unitStart + unitSize && k < places.size(); ++k)
                if (places.at(k) == player->id)
                    return false;
            return true;
        };
        const auto inList = [&](const CPlayer* player) { return places.contains(player->id); };
        for (bool avoidList : {true, false})
            for (CPlayer* player : qAsConst(dressed))
                if (fits(player) && !(avoidList && inList(player)))
                    return player;
        for (CPlayer* player : qAsConst(undressed))
            if (fits(player) && !inList(player)) {
                player->Dressed = true;
                undressed.removeOne(player);
                dressed.append(player);
                return player;
            }
        return static_cast<CPlayer*>(nullptr);
    };

    for (const UnitList& unit : kUnitLists) {
        QVector<int32_t>& places = team.lines.lists[unit.list];
        const int used = usedPlaces(team, unit);
        for (int i = 0; i < used; ++i) {
            if (playsToday(team, validPlayerSlot(places.at(i)) ? g_PlayerList.at(places.at(i)) : nullptr))
                continue;
            const int unitStart = i - i % unit.unitSize;
            if (CPlayer* standIn = pick(places, unitStart, unit.unitSize, isForwardPlace(unit, i), false))
                places[i] = standIn->id;
        }
    }
    QVector<int32_t>& goalies = team.lines.lists[TeamLineSet::Goalies];
    for (int i = 0; i < goalies.size(); ++i)
        if (!playsToday(team, validPlayerSlot(goalies.at(i)) ? g_PlayerList.at(goalies.at(i)) : nullptr))
            if (CPlayer* standIn = pick(goalies, 0, goalies.size(), false, true))
                goalies[i] = standIn->id;
    fillOpenRoles(team);
}

void fillOpenRoles(CTeam& team)
{
    // What the assistant would build: its roles and ice times fill what the manager's lines leave open.
    const TeamLineSet own = team.lines;
    uint16_t ownSettings[CTeam::kTacticSettingCount];
    std::copy(std::begin(team.tacticSettings), std::end(team.tacticSettings), std::begin(ownSettings));
    team.aiBuildLineup();
    const TeamLineSet built = team.lines;
    team.lines = own;
    for (int target : kFirstTwoLinesTimes)
        if (ownSettings[CTeam::kFirstIceTimeTarget + target] == 0)
            ownSettings[CTeam::kFirstIceTimeTarget + target] = team.tacticSettings[CTeam::kFirstIceTimeTarget + target];
    std::copy(std::begin(ownSettings), std::end(ownSettings), std::begin(team.tacticSettings));

    // Each open role of a place that holds a player: the role the assistant gave the same player in that list,
    // else the role of the place.
    for (const UnitList& unit : kUnitLists) {
        const QVector<int32_t>& places = team.lines.lists[unit.list];
        for (int roles : {unit.offensiveRoles, unit.defensiveRoles}) {
            if (roles < 0)
                continue;
            for (int i = 0; i < places.size() && i < team.lines.lists[roles].size(); ++i) {
                if (team.lines.lists[roles].at(i) >= 0 || !validPlayerSlot(places.at(i)))
                    continue;
                const int at = built.lists[unit.list].indexOf(places.at(i));
                int32_t role = at >= 0 && at < built.lists[roles].size() && built.lists[roles].at(at) >= 0
                                   ? built.lists[roles].at(at)
                                   : built.lists[roles].value(i, -1);
                // A tactic none of whose categories fits the place leaves the assistant without a role for it:
                // the first role the player's position may use, so that the lines are ready all the same.
                if (role < 0)
                    role = firstUsableRole(*g_PlayerList.at(places.at(i)));
                team.lines.lists[roles][i] = role;
            }
        }
    }
}
