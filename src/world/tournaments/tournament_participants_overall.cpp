// CTournament: the playoffs that take the best teams of the whole league table, from a lone final to sixteen teams.
#include "world/tournaments/tournament.h"

#include "world/teams/team.h"
#include "world/tournaments/tournament_brackets.h"

namespace {

// The league's active teams, best first by the whole table (division leaders first where there are divisions).
QList<CTeam*> wholeLeagueTable(const CTournament& tournament)
{
    return SeededLeagueTeams(BracketLeague(tournament.m_iLeagueId), StandingsScope::WholeLeague, 1);
}

// The first round of a bracket seeded by the table: the top `count` teams become the participants.
bool takeTopOfTable(CTournament& tournament, int count)
{
    CLeague* league = BracketLeague(tournament.m_iLeagueId);
    if (!league)
        return false;
    TakeTop(tournament, wholeLeagueTable(tournament), count);
    return true;
}

CTeam* participant(const CTournament& tournament, int index)
{
    return BracketTeam(tournament.m_lParticipants, index);
}

// Series k of the round: winners[k] against winners[last - k] (1 v 8, 2 v 7, ... as far as the round goes).
void pairOutsideIn(QList<TournamentSeries>* round, const QList<CTeam*>& seeds, int bracketSize)
{
    for (int k = 0; k < bracketSize / 2; ++k)
        SetSeries(round, k, BracketTeam(seeds, k), BracketTeam(seeds, bracketSize - 1 - k));
}

}  // namespace

void CTournament::CalculateParticipants_TopTwoFinal()
{
    if (m_iCurrentRound != ROUND_FINAL || !takeTopOfTable(*this, 2))
        return;
    SetSeries(NewRound(*this, ROUND_FINAL), 0, participant(*this, 0), participant(*this, 1));
}

void CTournament::CalculateParticipants_TopThreeBye()
{
    if (m_iCurrentRound == ROUND_SEMI_FINALS) {
        if (!takeTopOfTable(*this, 3))
            return;
        QList<TournamentSeries>* semis = NewRound(*this, ROUND_SEMI_FINALS);
        SetSeries(semis, 0, participant(*this, 0), nullptr);
        SetSeries(semis, 1, participant(*this, 1), participant(*this, 2));
    } else if (m_iCurrentRound == ROUND_FINAL) {
        // The leader waits in semi-final 0 and reaches the final whatever that series' counts say.
        CTeam* leader = m_lRound1.isEmpty() ? nullptr : m_lRound1.at(0).m_pTeam1;
        CTeam* challenger = m_lRound1.size() > 1 ? AdvanceSeriesWinner(m_lRound1.at(1), false) : nullptr;
        SetSeries(NewRound(*this, ROUND_FINAL), 0, leader, challenger);
    }
}

void CTournament::CalculateTopFour(int s0a, int s0b, int s1a, int s1b)
{
    if (m_iCurrentRound == ROUND_SEMI_FINALS) {
        if (!takeTopOfTable(*this, 4))
            return;
        QList<TournamentSeries>* semis = NewRound(*this, ROUND_SEMI_FINALS);
        SetSeries(semis, 0, participant(*this, s0a), participant(*this, s0b));
        SetSeries(semis, 1, participant(*this, s1a), participant(*this, s1b));
    } else if (m_iCurrentRound == ROUND_FINAL) {
        BuildFinal(*this);
    }
}

void CTournament::CalculateParticipants_TopFourCross()
{
    CalculateTopFour(0, 3, 1, 2);
}

void CTournament::CalculateParticipants_TopFourAlternate()
{
    CalculateTopFour(0, 2, 1, 3);
}

void CTournament::CalculateParticipants_TopFourAdjacent()
{
    CalculateTopFour(0, 1, 2, 3);
}

void CTournament::CalculateParticipants_TopSixByes()
{
    if (m_iCurrentRound == ROUND_QUARTER_FINALS) {
        if (!takeTopOfTable(*this, 6))
            return;
        // Quarter-finals 0 and 2 stay empty: the two best teams wait for the semi-finals.
        QList<TournamentSeries>* quarters = NewRound(*this, ROUND_QUARTER_FINALS);
        SetSeries(quarters, 1, participant(*this, 2), participant(*this, 3));
        SetSeries(quarters, 3, participant(*this, 4), participant(*this, 5));
    } else if (m_iCurrentRound == ROUND_SEMI_FINALS) {
        QList<TournamentSeries>* semis = NewRound(*this, ROUND_SEMI_FINALS);
        QList<CTeam*> x = {participant(*this, 0), participant(*this, 1)};
        for (const TournamentSeries& quarter : qAsConst(m_lRound2))
            if (quarter.m_pTeam1)
                x.append(AdvanceSeriesWinner(quarter, true));
        // The two teams that waited meet each other; the quarter-final winners play the other semi-final.
        SetSeries(semis, 0, BracketTeam(x, 0), BracketTeam(x, 1));
        SetSeries(semis, 1, BracketTeam(x, 2), BracketTeam(x, 3));
    } else if (m_iCurrentRound == ROUND_FINAL) {
        BuildFinal(*this);
    }
}

void CTournament::CalculateParticipants_TopEight()
{
    if (m_iCurrentRound == ROUND_QUARTER_FINALS) {
        if (!takeTopOfTable(*this, 8))
            return;
        pairOutsideIn(NewRound(*this, ROUND_QUARTER_FINALS), m_lParticipants, 8);
    } else if (m_iCurrentRound == ROUND_SEMI_FINALS) {
        QList<TournamentSeries>* semis = NewRound(*this, ROUND_SEMI_FINALS);
        QList<CTeam*> x = AdvanceSeriesWinners(m_lRound2);
        Reseed(BracketLeague(m_iLeagueId), x, StandingsScope::WholeLeague, 1);
        pairOutsideIn(semis, x, 4);
    } else if (m_iCurrentRound == ROUND_FINAL) {
        BuildFinal(*this);
    }
}

void CTournament::CalculateParticipants_TopSixteenReseeded()
{
    CLeague* league = BracketLeague(m_iLeagueId);
    if (m_iCurrentRound == ROUND_EIGHTH_FINALS) {
        if (!takeTopOfTable(*this, 16))
            return;
        pairOutsideIn(NewRound(*this, ROUND_EIGHTH_FINALS), m_lParticipants, 16);
    } else if (m_iCurrentRound == ROUND_QUARTER_FINALS) {
        QList<TournamentSeries>* quarters = NewRound(*this, ROUND_QUARTER_FINALS);
        QList<CTeam*> x = AdvanceSeriesWinners(m_lRound3);
        Reseed(league, x, StandingsScope::WholeLeague, 1);
        pairOutsideIn(quarters, x, 8);
    } else if (m_iCurrentRound == ROUND_SEMI_FINALS) {
        QList<TournamentSeries>* semis = NewRound(*this, ROUND_SEMI_FINALS);
        QList<CTeam*> x = AdvanceSeriesWinners(m_lRound2);
        Reseed(league, x, StandingsScope::WholeLeague, 1);
        pairOutsideIn(semis, x, 4);
    } else if (m_iCurrentRound == ROUND_FINAL) {
        BuildFinal(*this);
    }
}
