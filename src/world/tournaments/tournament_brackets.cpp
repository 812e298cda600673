// The shared bracket steps of the league playoff and relegation formats.
#include "world/tournaments/tournament_brackets.h"

#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/standings_order.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <algorithm>

namespace {

// Turns a league's standings into a knockout bracket. Active teams are collected, standings are
// computed and the teams sorted by position, then top places or group quotas go into the
// tournament's participants. Rounds are created as open series, filled by index, and played out
// into winner lists that can be reseeded, until the final is appended to m_lRound0. The shared
// state is the standings position held by each team: a sort or comparison sees whatever the last
// calculation left there, so the calculation has to come first.
constexpr int kDivisionSlots = 32;
constexpr int kConferenceSlots = 8;

// Standings position order that tolerates the open places of a short bracket.
bool lessByPositionNullsLast(const CTeam* a, const CTeam* b)
{
    // Two nulls compare false both ways and a null never goes before a team, which gives the
    // strict weak ordering std::stable_sort requires.
    if (!a || !b)
        return a && !b;
    return LessByStandingsPosition(a, b);
}

int groupOf(const CTeam& team, BracketGroup group)
{
    return group == BracketGroup::Division ? team.divisionIndex : team.conferenceIndex;
}

}  // namespace

CLeague* BracketLeague(int32_t leagueId)
{
    return leagueId >= 0 && leagueId < g_LeagueList.size() ? g_LeagueList.at(leagueId) : nullptr;
}

CTeam* BracketTeam(const QList<CTeam*>& list, int index)
{
    return index >= 0 && index < list.size() ? list.at(index) : nullptr;
}

QList<CTeam*> CollectLeagueTeams(int32_t leagueId)
{
    QList<CTeam*> teams;
    // qAsConst keeps the loop from detaching the global list, which could copy it.
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->leagueId == leagueId)
            teams.append(team);
    return teams;
}

void CalculateScopeStandings(CLeague* league, StandingsScope scope, uint16_t mode)
{
    if (!league)
        return;
    switch (scope) {
    case StandingsScope::WholeLeague:
        // In these calls -1 means no restriction, with the conference as first argument and the
        // division as second.
        league->CalculateStandings(-1, -1, mode, false);
        break;
    case StandingsScope::PerDivision:
        for (int32_t division = 0, n = league->GetNumberOfDivisions(); division < n; ++division)
            league->CalculateStandings(-1, division, mode, false);
        break;
    case StandingsScope::PerConference:
        for (int32_t conference = 0, n = league->GetNumberOfConferences(); conference < n; ++conference)
            league->CalculateStandings(conference, -1, mode, false);
        break;
    }
}

void SeedByStandings(CLeague* league, QList<CTeam*>& teams, StandingsScope scope, uint16_t mode)
{
    // The comparator reads positions, so they must be computed before the sort. With a null league
    // nothing is computed and the teams are sorted by the positions they already have.
    CalculateScopeStandings(league, scope, mode);
    // Equal positions (leaders of separately ranked divisions) have no defined order; a stable sort at least
    // keeps the same order from one run to the next.
    std::stable_sort(teams.begin(), teams.end(), lessByPositionNullsLast);
}

QList<CTeam*> SeededLeagueTeams(CLeague* league, StandingsScope scope, uint16_t mode)
{
    if (!league)
        return {};
    QList<CTeam*> teams = CollectLeagueTeams(league->m_iId);
    SeedByStandings(league, teams, scope, mode);
    return teams;
}

void TakeTop(CTournament& tournament, const QList<CTeam*>& sorted, int count)
{
    // Null entries are appended like teams, so open places use up part of the count.
    for (int i = 0; i < count && i < sorted.size(); ++i)
        tournament.m_lParticipants.append(sorted.at(i));
}

void TakeGroupQuota(CTournament& tournament, const QList<CTeam*>& sorted, int bracketSize, BracketGroup group,
                    const CLeague& league)
{
    const int groups = group == BracketGroup::Division ? league.GetNumberOfDivisions() : league.GetNumberOfConferences();
    // Prevents a division by zero, and a negative size that the cast to uint16_t would turn into a
    // large number.
    if (groups <= 0 || bracketSize <= 0)
        return;
    // The remainder is dropped: 16 places over 3 divisions give 5 each, so at most 15
    // participants. With more groups than places the quota is 0 and nobody is taken.
    TakeFixedGroupQuota(tournament, sorted, uint16_t(bracketSize) / uint16_t(groups), group);
}

void TakeFixedGroupQuota(CTournament& tournament, const QList<CTeam*>& sorted, int quota, BracketGroup group)
{
    const int slotCount = group == BracketGroup::Division ? kDivisionSlots : kConferenceSlots;
    // Walks all slots instead of the groups in use, so a group is found whatever its index; an
    // unused slot matches no team.
    for (int slot = 0; slot < slotCount; ++slot) {
        int taken = 0;
        // Rescanned for each slot, so the result is ordered by slot first and by rank inside it.
        // With quota 2, the order A (slot 1), B (slot 0), C (slot 1), D (slot 1) gives B, A, C.
        for (CTeam* team : sorted) {
            if (taken >= quota)
                break;
            if (team && groupOf(*team, group) == slot) {
                tournament.m_lParticipants.append(team);
                ++taken;
            }
        }
    }
}

int SeriesInRound(uint16_t round)
{
    // Codes 0 to 3 follow 2^round, but 5 and 6 do not, and 4 falls to the default.
    switch (round) {
    case 0:
        return 1;
    case 1:
        return 2;
    case 2:
        return 4;
    case 3:
        return 8;
    case 5:
        return 2;
    case 6:
        return 4;
    default:
        return 0;
    }
}

QList<TournamentSeries>* NewRound(CTournament& tournament, uint16_t round)
{
    QList<TournamentSeries>* list = tournament.GetRoundSeries(round);
    if (!list)
        return nullptr;
    // Appends to what the list already holds, so the new series start at index 0 only if the round
    // was empty.
    for (int i = 0, n = SeriesInRound(round); i < n; ++i)
        list->append(TournamentSeries());
    return list;
}

void SetSeries(QList<TournamentSeries>* list, int index, CTeam* team1, CTeam* team2)
{
    if (!list || index < 0 || index >= list->size())
        return;
    // Only the teams are replaced; wins already in the series stay.
    TournamentSeries& series = (*list)[index];
    series.m_pTeam1 = team1;
    series.m_pTeam2 = team2;
}

void SetSeriesBetterPlacedFirst(QList<TournamentSeries>* list, int index, CTeam* x, CTeam* y)
{
    // Equal positions keep x first, so the argument order breaks ties.
    const bool yFirst = y && (!x || y->GetStandingsPosition() < x->GetStandingsPosition());
    if (yFirst)
        SetSeries(list, index, y, x);
    else
        SetSeries(list, index, x, y);
}

CTeam* AdvanceSeriesWinner(const TournamentSeries& series, bool upsetCheck)
{
    // A bye, or the open side of a short bracket, sends the only team on without a contest.
    if (!series.m_pTeam1 || !series.m_pTeam2)
        return series.m_pTeam1 ? series.m_pTeam1 : series.m_pTeam2;
    CTeam* winner = series.Winner();
    CTeam* loser = series.Loser();
    // Call this only for a decided series: at 0-0 team 2 counts as the winner and team 1 would be
    // released.
    loser->ResetTournamentStatus(true, false);
    if (upsetCheck && winner->IsHumanControlled())
        winner->CheckUpsetAchievement(loser);
    return winner;
}

QList<CTeam*> AdvanceSeriesWinners(const QList<TournamentSeries>& round, bool upsetCheck)
{
    QList<CTeam*> winners;
    winners.reserve(round.size());
    for (const TournamentSeries& series : round)
        winners.append(AdvanceSeriesWinner(series, upsetCheck));
    return winners;
}

void Reseed(CLeague* league, QList<CTeam*>& winners, StandingsScope scope, uint16_t mode)
{
    SeedByStandings(league, winners, scope, mode);
}

void BuildFinal(CTournament& tournament, bool upsetCheck)
{
    // Copies: releasing a loser may look at the tournament lists.
    const TournamentSeries semi0 = tournament.m_lRound1.value(0);
    // QList::value gives a default-constructed series past the end, so a missing semi-final needs
    // no separate check.
    const TournamentSeries semi1 = tournament.m_lRound1.value(1);
    TournamentSeries finalSeries;
    finalSeries.m_pTeam1 = AdvanceSeriesWinner(semi0, upsetCheck);
    finalSeries.m_pTeam2 = AdvanceSeriesWinner(semi1, upsetCheck);
    tournament.m_lRound0.append(finalSeries);
}

void FinalistsBetterPlacedFirst(CTournament& tournament, uint16_t mode)
{
    if (tournament.m_lRound0.isEmpty())
        return;
    TournamentSeries& finalSeries = tournament.m_lRound0.last();
    if (!finalSeries.m_pTeam1 || !finalSeries.m_pTeam2)
        return;
    // Seeding may have left per-division or per-conference positions, where leaders of different
    // groups tie; one table makes the finalists comparable.
    CalculateScopeStandings(BracketLeague(tournament.m_iLeagueId), StandingsScope::WholeLeague, mode);
    CTeam* x = finalSeries.m_pTeam1;
    CTeam* y = finalSeries.m_pTeam2;
    // A scratch list of one series lets the shared ordering rule be reused. Only the team pointers
    // are copied back, so wins would not move with them.
    QList<TournamentSeries> pair = {TournamentSeries()};
    SetSeriesBetterPlacedFirst(&pair, 0, x, y);
    finalSeries.m_pTeam1 = pair.at(0).m_pTeam1;
    finalSeries.m_pTeam2 = pair.at(0).m_pTeam2;
}
