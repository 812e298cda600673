// CTeam small queries: ticket price from the league, name with league, farm teams, the club's scouting reports,
// the lineup's completeness, the month's salary booking, the home state and staff and teammate counts.
#include "world/teams/team.h"
#include "foundation/routine_clock.h"

#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "engine/ice_time_targets.h"
#include "world/city.h"
#include "world/personal.h"
#include "world/teams/scout_report.h"

#include <algorithm>
#include <cstdint>

#include <QtCore/QCoreApplication>

void CTeam::CopyTicketPriceFromLeague()
{
    // An index outside the league list, a club without a league included, yields null, and the
    // price the club already has stays.
    if (const CLeague* league = g_LeagueList.value(leagueId, nullptr))
        ticketPrice = league->m_dTicketPrice;
}

QString CTeam::GetNameWithLeague() const
{
    const CLeague* league = leagueId >= 0 ? g_LeagueList.value(leagueId, nullptr) : nullptr;
    if (!league)
        return GetName();
    // Both values go in with one arg call, so a percent mark inside a club's name is not taken for
    // a placeholder.
    return QCoreApplication::translate("QObject", "%1 (%2)").arg(GetName(), league->GetAbbreviation());
}

QList<CTeam*> CTeam::GetFarmTeams(bool onlyPlayable) const
{
    QList<CTeam*> farms;
    // Farm teams are numbered from 1 and the first -1 ends the walk. A number whose club or league
    // can't be found is only skipped, so the farms after it are still returned.
    for (int n = 1;; ++n) {
        const int32_t farmId = GetFarmTeam(n);
        if (farmId == -1)
            break;
        CTeam* farm = teamAt(g_TeamList, farmId);
        const CLeague* league = farm ? g_LeagueList.value(farm->leagueId, nullptr) : nullptr;
        if (league && (!onlyPlayable || league->m_bPlayable))
            farms.append(farm);
    }
    return farms;
}

ScoutReport* CTeam::GetScoutReport(const CPlayer* player) const
{
    if (!player)
        return nullptr;
    // The reports hang on the player, one list for all clubs, so the club picks out its own by
    // team id; the first match wins.
    for (ScoutReport* report : player->ScoutReports)
        if (report && report->teamId == id)
            return report;
    return nullptr;
}

QString starRatingText(const CPlayer* player, const CTeam* team, double rating)
{
    // A missing club or player and a club without a report are told apart by two different codes;
    // otherwise the report's level is passed on.
    if (!team || !player)
        return starRatingText(rating, kStarRatingNoTeam);
    const ScoutReport* report = team->GetScoutReport(player);
    return starRatingText(rating, report ? int32_t(report->level) : kStarRatingNoReport);
}

bool CTeam::IsLineupComplete() const
{
    // The entries are indexes into g_PlayerList. The size is tested first so that at(i) stays in
    // range, then each index must lead to a player.
    const auto holdsPlayers = [this](int list, int count) {
        const QVector<int32_t>& ids = lines.lists[list];
        if (ids.size() < count)
            return false;
        for (int i = 0; i < count; ++i)
            if (ids.at(i) < 0 || ids.at(i) >= g_PlayerList.size() || !g_PlayerList.at(ids.at(i)))
                return false;
        return true;
    };
    // Role 0 counts as set; only a negative entry means that no role was given.
    const auto rolesSet = [this](int list, int count) {
        const QVector<int32_t>& roles = lines.lists[list];
        if (roles.size() < count)
            return false;
        for (int i = 0; i < count; ++i)
            if (roles.at(i) < 0)
                return false;
        return true;
    };
    // Only the first six forward and first four defence places are required; gaps further down
    // don't make the lineup incomplete.
    if (!holdsPlayers(TeamLineSet::Forwards, 6) || !holdsPlayers(TeamLineSet::Defence, 4))
        return false;
    for (int target : {int(TARGET_FORWARD_LINES), TARGET_FORWARD_LINES + 1, int(TARGET_DEFENCE_PAIRS),
                       TARGET_DEFENCE_PAIRS + 1})
        if (GetIceTimeTarget(target) == 0)
            return false;
    if (!rolesSet(TeamLineSet::ForwardOffensiveRoles, 6) || !rolesSet(TeamLineSet::ForwardDefensiveRoles, 6) ||
        !rolesSet(TeamLineSet::DefenceOffensiveRoles, 4) || !rolesSet(TeamLineSet::DefenceDefensiveRoles, 4))
        return false;
    // The goalies are measured against their own list's size, so no fixed number is asked for, but
    // each place listed must hold a player.
    return holdsPlayers(TeamLineSet::Goalies, lines.lists[TeamLineSet::Goalies].size());
}

namespace {

// A booked amount stays within the 32 bits the expenses are kept in.
int32_t bookedAmount(int32_t toDate, double accrued)
{
    // Adding in 64 bits lets the clamp see the true sum: 2147483000 plus 1000 is booked as
    // 2147483647 instead of wrapping. The cast drops fractions, so 1000 plus 250.9 gives 1250.
    const int64_t sum = int64_t(toDate) + int64_t(accrued);
    return int32_t(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

}  // namespace

void CTeam::BookMonthlySalaries()
{
    RKV_TIME_ROUTINE("CTeam::BookMonthlySalaries");
    // The players' salaries reach the expenses day by day (CPlayer::PayDailySalary); the month's figure only
    // starts afresh. The staff's salaries are booked here, once a month.
    playerSalariesThisMonth = 0.0;
    // The accrued sum must be booked before it is zeroed; the reset also keeps a second call from
    // booking the same salaries again.
    staffExpensesToDate = bookedAmount(staffExpensesToDate, staffSalariesThisMonth);
    staffSalariesThisMonth = 0.0;
}

int32_t CTeam::GetStateIndex() const
{
    const City* city = cityId >= 0 && cityId < g_CityList.size() ? g_CityList.at(cityId) : nullptr;
    // The state is checked as well as the city, so any result other than -1 can be used as an
    // index into g_StateList.
    if (!city || city->stateIndex < 0 || city->stateIndex >= g_StateList.size() || !g_StateList.at(city->stateIndex))
        return -1;
    return city->stateIndex;
}

namespace {

uint16_t countStaffWithJob(int32_t teamId, int32_t job)
{
    uint16_t count = 0;
    for (const CPersonal* staff : qAsConst(g_PersonalList))
        if (staff && staff->teamId == teamId && staff->job == job)
            ++count;
    return count;
}

}  // namespace

uint16_t CTeam::CountAssistantCoaches() const
{
    return countStaffWithJob(id, JOB_ASSISTANT_COACH);
}

uint16_t CTeam::CountScouts() const
{
    return countStaffWithJob(id, JOB_SCOUT);
}

uint16_t CTeam::CountTougherTeammates(const CPlayer* player) const
{
    if (!player)
        return 0;
    uint16_t count = 0;
    // Only a strictly higher Fighting counts: against a player with 12, mates with 12, 13 and 15
    // give 2.
    for (const CPlayer* mate : franchiseRoster)
        if (mate && mate != player && mate->Fighting > player->Fighting)
            ++count;
    return count;
}

uint16_t CTeam::GetTacticFamiliarity(int32_t tacticId) const
{
    for (const TacticFamiliarity& entry : tacticFamiliarity)
        if (entry.tacticId == tacticId)
            return entry.gap;
    // A tactic without an entry reads as a gap of 100.
    return 100;
}
