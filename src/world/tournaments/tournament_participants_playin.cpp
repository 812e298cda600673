// CTournament: the playoffs whose top teams wait while lower-placed teams play a first round for the places left.
#include "world/tournaments/tournament.h"

#include "world/leagues/standings_order.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament_brackets.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Round codes of the two-series and the four-series play-in round.
constexpr uint16_t kTwoSeriesPlayIn = 5;
constexpr uint16_t kFourSeriesPlayIn = 6;
constexpr int kDivisionSlots = 32;

QList<CTeam*> wholeLeagueTable(const CTournament& tournament)
{
    return SeededLeagueTeams(BracketLeague(tournament.m_iLeagueId), StandingsScope::WholeLeague, 1);
}

// The first round's winners, best-placed first by the table computed anew. The first round never earns the
// upset achievement.
QList<CTeam*> playInWinners(const CTournament& tournament, const QList<TournamentSeries>& firstRound)
{
    QList<CTeam*> winners = AdvanceSeriesWinners(firstRound, false);
    Reseed(BracketLeague(tournament.m_iLeagueId), winners, StandingsScope::WholeLeague, 1);
    return winners;
}

// The teams of the round's series join the participants in series order (open places are left out).
void appendSeriesTeams(CTournament& tournament, const QList<TournamentSeries>& round)
{
    for (const TournamentSeries& series : round)
        for (CTeam* team : {series.m_pTeam1, series.m_pTeam2})
            if (team)
                tournament.m_lParticipants.append(team);
}

// Quarter-finals of the four waiting teams (best first) against the four first-round winners (best first):
// 1 v lowest winner, 3 v second winner, 4 v best winner, 2 v third winner.
void waitingAgainstWinners(QList<TournamentSeries>* quarters, const QList<CTeam*>& waiting, const QList<CTeam*>& w)
{
    SetSeries(quarters, 0, BracketTeam(waiting, 0), BracketTeam(w, 3));
    SetSeries(quarters, 1, BracketTeam(waiting, 2), BracketTeam(w, 1));
    SetSeries(quarters, 2, BracketTeam(waiting, 3), BracketTeam(w, 0));
    SetSeries(quarters, 3, BracketTeam(waiting, 1), BracketTeam(w, 2));
}

// Semi-finals of the quarter-final winners in bracket order.
void bracketSemiFinals(CTournament& tournament)
{
    QList<TournamentSeries>* semis = NewRound(tournament, ROUND_SEMI_FINALS);
    const QList<CTeam*> x = AdvanceSeriesWinners(tournament.m_lRound2);
    SetSeries(semis, 0, BracketTeam(x, 0), BracketTeam(x, 1));
    SetSeries(semis, 1, BracketTeam(x, 2), BracketTeam(x, 3));
}

}  // namespace

void CTournament::CalculateParticipants_PlayInSix()
{
    if (m_iCurrentRound == kTwoSeriesPlayIn) {
        if (!BracketLeague(m_iLeagueId))
            return;
        const QList<CTeam*> l = wholeLeagueTable(*this);
        QList<TournamentSeries>* playIn = NewRound(*this, kTwoSeriesPlayIn);
        SetSeries(playIn, 0, BracketTeam(l, 2), BracketTeam(l, 5));
        SetSeries(playIn, 1, BracketTeam(l, 3), BracketTeam(l, 4));
    } else if (m_iCurrentRound == ROUND_SEMI_FINALS) {
        QList<TournamentSeries>* semis = NewRound(*this, ROUND_SEMI_FINALS);
        const QList<CTeam*> w = playInWinners(*this, m_lRound5);
        const QList<CTeam*> l = wholeLeagueTable(*this);
        SetSeries(semis, 0, BracketTeam(l, 0), BracketTeam(w, 1));
        SetSeries(semis, 1, BracketTeam(l, 1), BracketTeam(w, 0));
        appendSeriesTeams(*this, *semis);
    } else if (m_iCurrentRound == ROUND_FINAL) {
        BuildFinal(*this);
        FinalistsBetterPlacedFirst(*this, 0);
    }
}

void CTournament::CalculatePlayInTen(bool seeded)
{
    if (m_iCurrentRound == kTwoSeriesPlayIn) {
        if (!BracketLeague(m_iLeagueId))
            return;
        const QList<CTeam*> l = wholeLeagueTable(*this);
        QList<TournamentSeries>* playIn = NewRound(*this, kTwoSeriesPlayIn);
        SetSeries(playIn, 0, BracketTeam(l, 6), BracketTeam(l, 9));
        SetSeries(playIn, 1, BracketTeam(l, 7), BracketTeam(l, 8));
    } else if (m_iCurrentRound == ROUND_QUARTER_FINALS) {
        QList<TournamentSeries>* quarters = NewRound(*this, ROUND_QUARTER_FINALS);
        const QList<CTeam*> w = playInWinners(*this, m_lRound5);
        const QList<CTeam*> l = wholeLeagueTable(*this);
        SetSeries(quarters, 0, BracketTeam(l, 0), BracketTeam(w, 1));
        SetSeries(quarters, 1, BracketTeam(l, 2), BracketTeam(l, 5));
        SetSeries(quarters, 2, BracketTeam(l, 3), BracketTeam(l, 4));
        SetSeries(quarters, 3, BracketTeam(l, 1), BracketTeam(w, 0));
        appendSeriesTeams(*this, *quarters);
    } else if (m_iCurrentRound == ROUND_SEMI_FINALS) {
        if (!seeded) {
            bracketSemiFinals(*this);
            return;
        }
        QList<TournamentSeries>* semis = NewRound(*this, ROUND_SEMI_FINALS);
        const QList<CTeam*> x = AdvanceSeriesWinners(m_lRound2);
        CalculateScopeStandings(BracketLeague(m_iLeagueId), StandingsScope::WholeLeague, 1);
        SetSeriesBetterPlacedFirst(semis, 0, BracketTeam(x, 0), BracketTeam(x, 1));
        SetSeriesBetterPlacedFirst(semis, 1, BracketTeam(x, 2), BracketTeam(x, 3));
    } else if (m_iCurrentRound == ROUND_FINAL) {
        BuildFinal(*this);
        if (seeded)
            FinalistsBetterPlacedFirst(*this, 0);
    }
}

void CTournament::CalculateParticipants_PlayInTen()
{
    CalculatePlayInTen(false);
}

void CTournament::CalculateParticipants_PlayInTenSeeded()
{
    CalculatePlayInTen(true);
}

void CTournament::CalculateParticipants_PlayInTwelve()
{
    if (m_iCurrentRound == kFourSeriesPlayIn) {
        if (!BracketLeague(m_iLeagueId))
            return;
        const QList<CTeam*> l = wholeLeagueTable(*this);
        QList<TournamentSeries>* playIn = NewRound(*this, kFourSeriesPlayIn);
        for (int k = 0; k < 4; ++k)
            SetSeries(playIn, k, BracketTeam(l, 4 + k), BracketTeam(l, 11 - k));
        // Every active team of the league takes part, also those placed below the play-in.
        m_lParticipants = l;
    } else if (m_iCurrentRound == ROUND_QUARTER_FINALS) {
        QList<TournamentSeries>* quarters = NewRound(*this, ROUND_QUARTER_FINALS);
        const QList<CTeam*> w = playInWinners(*this, m_lRound6);
        waitingAgainstWinners(quarters, wholeLeagueTable(*this), w);
    } else if (m_iCurrentRound == ROUND_SEMI_FINALS) {
        bracketSemiFinals(*this);
    } else if (m_iCurrentRound == ROUND_FINAL) {
        BuildFinal(*this);
    }
}

void CTournament::CalculateParticipants_DivisionTwelveByes()
{
    CLeague* league = BracketLeague(m_iLeagueId);
    if (m_iCurrentRound == ROUND_EIGHTH_FINALS) {
        if (!league)
            return;
        const QList<CTeam*> sorted = SeededLeagueTeams(league, StandingsScope::PerDivision, 1);
        // The best of each division waits; its second and third play the eighth-finals.
        QList<CTeam*> divisionWinners;
        QList<CTeam*> others;
        for (int division = 0; division < kDivisionSlots; ++division) {
            int taken = 0;
            for (CTeam* team : sorted) {
                if (taken == 3)
                    break;
                if (!team || team->divisionIndex != division)
                    continue;
                (taken == 0 ? divisionWinners : others).append(team);
                ++taken;
            }
        }
        // By the positions of the per-division tables: seconds before thirds.
        std::stable_sort(others.begin(), others.end(), LessByStandingsPosition);
        m_lParticipants += divisionWinners.mid(0, 4);
        m_lParticipants += others;
        // The eighth-finals are played as four series: 5 v 12, 6 v 11, 7 v 10, 8 v 9; series 4 to 7 stay empty.
        QList<TournamentSeries>* eighths = NewRound(*this, ROUND_EIGHTH_FINALS);
        for (int k = 0; k < 4; ++k)
            SetSeries(eighths, k, BracketTeam(m_lParticipants, 4 + k), BracketTeam(m_lParticipants, 11 - k));
    } else if (m_iCurrentRound == ROUND_QUARTER_FINALS) {
        QList<TournamentSeries>* quarters = NewRound(*this, ROUND_QUARTER_FINALS);
        const QList<CTeam*> w = playInWinners(*this, m_lRound3.mid(0, 4));
        // The waiting division winners, best first by the whole table computed anew (the top four of that
        // table in a league of four divisions).
        QList<CTeam*> waiting = m_lParticipants.mid(0, 4);
        SeedByStandings(league, waiting, StandingsScope::WholeLeague, 1);
        waitingAgainstWinners(quarters, waiting, w);
    } else if (m_iCurrentRound == ROUND_SEMI_FINALS) {
        bracketSemiFinals(*this);
    } else if (m_iCurrentRound == ROUND_FINAL) {
        BuildFinal(*this);
    }
}
