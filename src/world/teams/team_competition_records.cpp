// CTeam: the summed competition records behind a tournament table and the national team's world ranking.
#include "world/teams/team.h"

#include "foundation/globals.h"
#include "world/nation.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"


namespace {

// A relegation round of type 92 counts the running season of the league beside its own games.
bool isRelegationRoundWithSeason(int32_t key)
{
    // The -1 that stands for all tournaments in SumCompetitionRecords ends here, so the running
    // season is not added to an overall sum.
    if (key < 0)
        return false;
    for (const CTournament* tournament : qAsConst(g_TournamentList))
        if (tournament && tournament->m_iKey == key && tournament->m_iType == 92)
            return true;
    return false;
}

}  // namespace

// Rebuilds summaryStatLine from the records that pass all three filters, where -1 means any
// tournament or season and 0 any kind. The result lives in that one member, so it has to be read
// before the next call replaces it.
void CTeam::SumCompetitionRecords(int32_t tournamentId, int kind, int season)
{
    TeamStatLine& sum = summaryStatLine;
    // Assigning a fresh line clears the identifying fields too, so they are set aside and put
    // back. They keep their former values and do not take on those of the filters.
    const uint16_t keptKind = sum.kind;
    const int32_t keptTournament = sum.tournamentId;
    const uint16_t keptSeason = sum.season;
    sum = TeamStatLine();
    sum.kind = keptKind;
    sum.tournamentId = keptTournament;
    sum.season = keptSeason;

    for (const TeamStatLine* record : qAsConst(competitionRecords)) {
        if (!record)
            continue;
        if (tournamentId != -1 && record->tournamentId != tournamentId)
            continue;
        if (kind != 0 && record->kind != kind)
            continue;
        if (season != -1 && record->season != season)
            continue;
        sum.Add(*record);
    }

    if (!isRelegationRoundWithSeason(tournamentId))
        return;
    // The running season is added whatever kind and season were asked for; the tournament alone
    // decides. The counters hold 16 bits, and the sums are cast back to that width.
    const TeamStatLine& now = currentStatLine;
    sum.statCounters[0] = uint16_t(sum.statCounters[0] + now.statCounters[0]);
    sum.statCounters[1] = uint16_t(sum.statCounters[1] + now.statCounters[1]);
    sum.regulationWins = uint16_t(sum.regulationWins + now.regulationWins);
    sum.regulationLosses = uint16_t(sum.regulationLosses + now.regulationLosses);
    sum.overtimeWins = uint16_t(sum.overtimeWins + now.overtimeWins);
    sum.overtimeLosses = uint16_t(sum.overtimeLosses + now.overtimeLosses);
    sum.shootoutWins = uint16_t(sum.shootoutWins + now.shootoutWins);
    sum.shootoutLosses = uint16_t(sum.shootoutLosses + now.shootoutLosses);
    sum.points = uint16_t(sum.points + now.points);
    sum.homeRegulationWins = uint16_t(sum.homeRegulationWins + now.homeRegulationWins);
    sum.homeRegulationLosses = uint16_t(sum.homeRegulationLosses + now.homeRegulationLosses);
    sum.homeOvertimeWins = uint16_t(sum.homeOvertimeWins + now.homeOvertimeWins);
    sum.homeOvertimeLosses = uint16_t(sum.homeOvertimeLosses + now.homeOvertimeLosses);
    sum.homeShootoutWins = uint16_t(sum.homeShootoutWins + now.homeShootoutWins);
    sum.homeShootoutLosses = uint16_t(sum.homeShootoutLosses + now.homeShootoutLosses);
}

// Returns the first record of that tournament and season, or null. The kind is not compared, so
// among records that differ in kind alone the order of the list decides.
TeamStatLine* CTeam::FindCompetitionRecord(int32_t tournamentKey, int season) const
{
    // A record names its competition by the tournament's key, which stays the same from season to season; a key
    // that no tournament of the list carries any more never matches.
    bool known = false;
    for (const CTournament* tournament : qAsConst(g_TournamentList))
        if (tournament && tournament->m_iKey == tournamentKey) {
            known = true;
            break;
        }
    if (!known)
        return nullptr;
    for (TeamStatLine* record : competitionRecords)
        if (record && record->season == season && record->tournamentId == tournamentKey)
            return record;
    return nullptr;
}

uint16_t CTeam::GetWorldRanking() const
{
    // A ranking of 0 stands for none: it is the answer for clubs and for a national team without a
    // nation.
    if (teamType != TEAM_TYPE_NATIONAL)
        return 0;
    const Nation* nation = GetNation();
    if (!nation)
        return 0;
    // Without a world state the ranking is asked for year 0.
    const uint16_t year = uint16_t(g_WorldState ? g_WorldState->current_year : 0);
    return nation->GetWorldRanking(year);
}
