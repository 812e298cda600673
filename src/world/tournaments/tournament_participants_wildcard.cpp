// CTournament: the sixteen-team conference playoff with division qualifiers and two wild cards per conference.
#include "world/tournaments/tournament.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/standings_order.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament_brackets.h"

#include <algorithm>

namespace {

constexpr int kConferences = 2;
constexpr int kDivisionSlotsPerConference = 4;
constexpr int kQualifiersPerDivision = 3;
constexpr int kWildCardsPerConference = 2;

bool before(const CTeam* a, const CTeam* b)
{
    if (!a || !b)
        return a && !b;
    return LessByStandingsPosition(a, b);
}

// The division qualifiers in fixed places: conference c's first division (the first of its slots 4c to 4c+3
// that holds teams of the league) gives places 6c to 6c+2, its second division places 6c+3 to 6c+5, each
// ranked in the conference table (seeding mode 0). They are appended to the participants in that order. A
// division short of three teams leaves its last places open; further divisions of a conference send nobody,
// as the bracket has no place for them.
QList<CTeam*> takeDivisionQualifiers(CTournament& tournament, CLeague& league, const QList<CTeam*>& leagueTeams)
{
    QList<CTeam*> places;
    for (int32_t conference = 0; conference < kConferences; ++conference) {
        int divisionsUsed = 0;
        for (int32_t slot = conference * kDivisionSlotsPerConference;
             slot < (conference + 1) * kDivisionSlotsPerConference && divisionsUsed < 2; ++slot) {
            QList<CTeam*> division;
            for (CTeam* team : leagueTeams)
                if (team->divisionIndex == slot)
                    division.append(team);
            if (division.isEmpty())
                continue;
            ++divisionsUsed;
            league.CalculateStandings(conference, slot, 0, false);
            std::stable_sort(division.begin(), division.end(), before);
            TakeTop(tournament, division, kQualifiersPerDivision);
            for (int place = 0; place < kQualifiersPerDivision; ++place)
                places.append(BracketTeam(division, place));
        }
        while (places.size() < (conference + 1) * 2 * kQualifiersPerDivision)
            places.append(nullptr);
    }
    return places;
}

// One conference's winners: the better-placed of the two division winners and the other one.
struct ConferenceWinners
{
    CTeam* better = nullptr;
    CTeam* other = nullptr;
};

// The 2-v-3 series of the conference's divisions: the better winner's division in S(s+1), the other's in
// S(s+3), so each winner stays in the half of its own division's series.
ConferenceWinners pairDivisionSeries(QList<TournamentSeries>* series, int conference, const QList<CTeam*>& places)
{
    const int b = 2 * kQualifiersPerDivision * conference;
    const int s = 4 * conference;
    CTeam* firstWinner = BracketTeam(places, b);
    CTeam* secondWinner = BracketTeam(places, b + 3);
    const bool firstIsBetter =
        firstWinner && (!secondWinner || firstWinner->GetStandingsPosition() < secondWinner->GetStandingsPosition());
    const int betterBase = firstIsBetter ? b : b + 3;
    const int otherBase = firstIsBetter ? b + 3 : b;
    SetSeries(series, s + 1, BracketTeam(places, betterBase + 1), BracketTeam(places, betterBase + 2));
    SetSeries(series, s + 3, BracketTeam(places, otherBase + 1), BracketTeam(places, otherBase + 2));
    return {BracketTeam(places, betterBase), BracketTeam(places, otherBase)};
}

// The conference's best two teams not yet taken, from the conference-ordered league list: the first meets
// the other winner, the second the better winner. Missing wild cards leave the winners' opponents open.
void pairWildCards(CTournament& tournament, QList<TournamentSeries>* series, int conference,
                   const ConferenceWinners& winners, const QList<CTeam*>& byConferenceTable)
{
    const int s = 4 * conference;
    CTeam* wildCards[kWildCardsPerConference] = {nullptr, nullptr};
    int found = 0;
    for (CTeam* team : byConferenceTable) {
        if (found == kWildCardsPerConference)
            break;
        if (!team || team->conferenceIndex != conference || tournament.m_lParticipants.contains(team))
            continue;
        tournament.m_lParticipants.append(team);
        wildCards[found++] = team;
    }
    SetSeries(series, s + 2, winners.other, wildCards[0]);
    SetSeries(series, s, winners.better, wildCards[1]);
}

// Team 1 of a quarter-final: the smaller seed number, X(2k) on equal seeds.
void pairBySeed(const CTournament& tournament, QList<TournamentSeries>* series, int index, CTeam* x, CTeam* y)
{
    const int32_t seedX = x ? tournament.GetSeed(x->id) : 99;
    const int32_t seedY = y ? tournament.GetSeed(y->id) : 99;
    if (seedY < seedX)
        SetSeries(series, index, y, x);
    else
        SetSeries(series, index, x, y);
}

}  // namespace

void CTournament::CalculateParticipants_WildCardSixteen()
{
    CLeague* league = BracketLeague(m_iLeagueId);
    if (!league) {
        if (g_trace_mode && m_iCurrentRound == ROUND_EIGHTH_FINALS)
            writeTraceLine(QStringLiteral("CalculateParticipants_WildCardSixteen -> LEAGUE MISSING"));
        return;
    }
    switch (m_iCurrentRound) {
    case ROUND_EIGHTH_FINALS: {
        QList<CTeam*> teams = CollectLeagueTeams(m_iLeagueId);
        const QList<CTeam*> places = takeDivisionQualifiers(*this, *league, teams);
        if (m_lParticipants.isEmpty()) {
            // No division of either conference holds a team: there is no bracket to fill.
            if (g_trace_mode)
                writeTraceLine(QStringLiteral("CalculateParticipants_WildCardSixteen -> GROUPS MISSING"));
            return;
        }
        if (places.contains(nullptr) && g_trace_mode)
            writeTraceLine(QStringLiteral("CalculateParticipants_WildCardSixteen -> TEAMS MISSING"));
        QList<TournamentSeries>* series = NewRound(*this, ROUND_EIGHTH_FINALS);
        ConferenceWinners winners[kConferences];
        for (int conference = 0; conference < kConferences; ++conference)
            winners[conference] = pairDivisionSeries(series, conference, places);
        SeedByStandings(league, teams, StandingsScope::PerConference, 0);
        for (int conference = 0; conference < kConferences; ++conference)
            pairWildCards(*this, series, conference, winners[conference], teams);
        break;
    }
    case ROUND_QUARTER_FINALS: {
        const QList<CTeam*> x = AdvanceSeriesWinners(m_lRound3);
        QList<TournamentSeries>* series = NewRound(*this, ROUND_QUARTER_FINALS);
        for (int k = 0; k < 4; ++k)
            pairBySeed(*this, series, k, BracketTeam(x, 2 * k), BracketTeam(x, 2 * k + 1));
        break;
    }
    case ROUND_SEMI_FINALS: {
        const QList<CTeam*> x = AdvanceSeriesWinners(m_lRound2);
        CalculateScopeStandings(league, StandingsScope::WholeLeague, 0);
        QList<TournamentSeries>* series = NewRound(*this, ROUND_SEMI_FINALS);
        SetSeriesBetterPlacedFirst(series, 0, BracketTeam(x, 0), BracketTeam(x, 1));
        SetSeriesBetterPlacedFirst(series, 1, BracketTeam(x, 2), BracketTeam(x, 3));
        break;
    }
    case ROUND_FINAL:
        BuildFinal(*this);
        FinalistsBetterPlacedFirst(*this, 0);
        break;
    default:
        break;
    }
}
