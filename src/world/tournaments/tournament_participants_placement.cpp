// CTournament: the clubs of the relegation, promotion and placement rounds between two leagues or within one.
#include "world/tournaments/tournament.h"

#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/standings_order.h"
#include "world/orders/tournament_orders.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament_brackets.h"
#include "world/tournaments/tournament_participants_support.h"
#include "world/world_state.h"

#include <algorithm>

namespace {

using tournament_participants::advancingTeam;
using tournament_participants::beatenTeam;
using tournament_participants::clubById;
using tournament_participants::pairing;

int32_t seasonYear()
{
    return g_WorldState ? g_WorldState->current_year : 0;
}

// The league's active teams by the running season's table, best first; no places are computed.
QList<CTeam*> standingsOrder(const CLeague& league)
{
    QList<CTeam*> teams = CollectLeagueTeams(league.m_iId);
    std::stable_sort(teams.begin(), teams.end(), GetStandingsOrder(league, false));
    return teams;
}

// A lower league that is not simulated game by game is ranked by the strength of its clubs' best players.
QList<CTeam*> lowerLeagueOrder(const CLeague& league)
{
    if (league.m_bPlayable)
        return standingsOrder(league);
    QList<CTeam*> teams = CollectLeagueTeams(league.m_iId);
    for (CTeam* team : qAsConst(teams))
        team->topPlayersRating = team->GetTopPlayersRating();
    std::stable_sort(teams.begin(), teams.end(), LessByTopPlayersRating);
    return teams;
}

// The n-th team from the end (1 the last); null when the order is shorter.
CTeam* fromEnd(const QList<CTeam*>& order, int n)
{
    return n >= 1 && n <= order.size() ? order.at(order.size() - n) : nullptr;
}

void appendTeam(QList<CTeam*>& list, CTeam* team)
{
    if (team)
        list.append(team);
}

}  // namespace

// The upper league's two last clubs against the lower league's playoff semi-final winners, or its top two.
void CTournament::CalculateParticipants_Type37()
{
    m_lParticipants.clear();
    CLeague* upper = BracketLeague(m_iLeagueId);
    CLeague* lower = BracketLeague(m_iSecondLeagueId);
    if (!upper || !lower)
        return;
    const QList<CTeam*> upperOrder = standingsOrder(*upper);
    appendTeam(m_lParticipants, fromEnd(upperOrder, 1));
    appendTeam(m_lParticipants, fromEnd(upperOrder, 2));
    const CTournament* playoffs = lower->GetPlayoffTournament();
    if (playoffs && lower->m_bPlayable)
        for (int i = 0; i < qMin(2, playoffs->m_lRound1.size()); ++i)
            appendTeam(m_lParticipants, advancingTeam(playoffs->m_lRound1.at(i)));
    if (m_lParticipants.size() < 4) {
        const QList<CTeam*> lowerOrder = standingsOrder(*lower);
        for (int place : {1, 0})
            if (CTeam* team = lowerOrder.value(place, nullptr)) {
                m_lParticipants.append(team);
                team->KiCheckRoster(true);
            }
    }
    m_lRound1.append(pairing(m_lParticipants.value(0, nullptr), m_lParticipants.value(2, nullptr)));
    m_lRound1.append(pairing(m_lParticipants.value(1, nullptr), m_lParticipants.value(3, nullptr)));
}

// The upper league's last club against the lower league's playoff champion, or its first.
void CTournament::CalculateParticipants_Type34()
{
    m_lParticipants.clear();
    CLeague* upper = BracketLeague(m_iLeagueId);
    CLeague* lower = BracketLeague(m_iSecondLeagueId);
    if (!upper || !lower)
        return;
    appendTeam(m_lParticipants, fromEnd(standingsOrder(*upper), 1));
    if (const CTournament* playoffs = lower->GetPlayoffTournament())
        appendTeam(m_lParticipants, clubById(playoffs->GetChampion(false, -1)));
    if (m_lParticipants.size() < 2)
        if (CTeam* first = standingsOrder(*lower).value(0, nullptr)) {
            m_lParticipants.append(first);
            first->KiCheckRoster(true);
        }
    m_lRound0.append(pairing(m_lParticipants.value(0, nullptr), m_lParticipants.value(1, nullptr)));
}

// Round robin of the upper league's two last clubs and the lower league's best four.
void CTournament::CalculateParticipants_Type32()
{
    m_lParticipants.clear();
    CLeague* upper = BracketLeague(m_iLeagueId);
    CLeague* lower = BracketLeague(m_iSecondLeagueId);
    if (!upper || !lower)
        return;
    const QList<CTeam*> upperOrder = standingsOrder(*upper);
    appendTeam(m_lParticipants, fromEnd(upperOrder, 1));
    appendTeam(m_lParticipants, fromEnd(upperOrder, 2));
    for (CTeam* team : lowerLeagueOrder(*lower)) {
        if (m_lParticipants.size() >= 6)
            break;
        if (m_lParticipants.contains(team))
            continue;
        m_lParticipants.append(team);
        team->KiCheckRoster(true);
    }
}

// A final of the league's first two, then a round robin of places 3 to 8 and the final's loser.
void CTournament::CalculateParticipants_Type31()
{
    CLeague* league = BracketLeague(m_iLeagueId);
    if (m_iCurrentRound == ROUND_FINAL) {
        if (!league)
            return;
        const QList<CTeam*> order = standingsOrder(*league);
        m_lRound0.append(pairing(order.value(0, nullptr), order.value(1, nullptr)));
        return;
    }
    if (m_iCurrentRound != ROUND_GROUP_STAGE)
        return;
    if (league) {
        const QList<CTeam*> order = standingsOrder(*league);
        for (int place = 2; place < order.size() && m_lParticipants.size() < 6; ++place) {
            CTeam* team = order.at(place);
            m_lParticipants.append(team);
            if (!league->m_bPlayable)
                team->KiCheckRoster(true);
        }
    }
    if (!m_lRound0.isEmpty())
        appendTeam(m_lParticipants, beatenTeam(m_lRound0.first()));
}

// The upper league's two last clubs against the champion and the table leader of the linked tournament.
void CTournament::CalculateParticipants_Type30()
{
    m_lParticipants.clear();
    CLeague* upper = BracketLeague(m_iLeagueId);
    CLeague* lower = BracketLeague(m_iSecondLeagueId);
    if (!upper || !lower)
        return;
    const QList<CTeam*> upperOrder = standingsOrder(*upper);
    appendTeam(m_lParticipants, fromEnd(upperOrder, 1));
    appendTeam(m_lParticipants, fromEnd(upperOrder, 2));
    CTournament* linked = m_iLinkedTournamentId >= 0 && m_iLinkedTournamentId < g_TournamentList.size()
                              ? g_TournamentList.at(m_iLinkedTournamentId)
                              : nullptr;
    if (linked) {
        CTeam* champion = clubById(linked->GetChampion(false, -1));
        appendTeam(m_lParticipants, champion);
        QList<CTeam*> table;
        linked->GetGroupTable(table, 0, 0);
        // When the champion also leads the table, the next club of the table takes the place.
        for (CTeam* team : qAsConst(table))
            if (team && team != champion) {
                m_lParticipants.append(team);
                break;
            }
    }
    m_lRound1.append(pairing(m_lParticipants.value(0, nullptr), m_lParticipants.value(2, nullptr)));
    m_lRound1.append(pairing(m_lParticipants.value(1, nullptr), m_lParticipants.value(3, nullptr)));
}

// A round robin of the league's last four, then a final of the round robin's last against the lower
// league's best.
void CTournament::CalculateParticipants_Type27()
{
    if (m_iCurrentRound == ROUND_NO_KNOCKOUT_START) {
        CLeague* league = BracketLeague(m_iLeagueId);
        if (!league)
            return;
        const QList<CTeam*> order = SeededLeagueTeams(league, StandingsScope::WholeLeague);
        for (int n = 1; n <= 4; ++n)
            appendTeam(m_lParticipants, fromEnd(order, n));
        return;
    }
    if (m_iCurrentRound != ROUND_FINAL)
        return;
    QList<CTeam*> table;
    for (CTeam* team : qAsConst(m_lParticipants))
        if (team) {
            team->SumCompetitionRecords(m_iKey, 0, seasonYear());
            table.append(team);
        }
    std::stable_sort(table.begin(), table.end(), LessByGroupTable);
    CTeam* challenger = nullptr;
    if (CLeague* lower = BracketLeague(m_iSecondLeagueId)) {
        challenger = lowerLeagueOrder(*lower).value(0, nullptr);
        if (challenger)
            challenger->KiCheckRoster(true);
    }
    m_lRound0.append(pairing(table.isEmpty() ? nullptr : table.last(), challenger));
}

// Two series of conference 1's places 7 to 10; their losers and the lower league's four last clubs then
// play a round robin.
void CTournament::CalculateParticipants_Type96()
{
    if (m_iCurrentRound == ROUND_SEMI_FINALS) {
        QList<CTeam*> conference;
        if (CLeague* upper = BracketLeague(m_iLeagueId)) {
            upper->CalculateStandings(1, -1, 1, false);
            for (CTeam* team : CollectLeagueTeams(upper->m_iId))
                if (team->conferenceIndex == 1)
                    conference.append(team);
            SeedByStandings(nullptr, conference, StandingsScope::PerConference);  // by the places just computed
        }
        m_lRound1.append(pairing(conference.value(6, nullptr), conference.value(9, nullptr)));
        m_lRound1.append(pairing(conference.value(7, nullptr), conference.value(8, nullptr)));
        return;
    }
    if (m_iCurrentRound != ROUND_GROUP_STAGE)
        return;
    m_lParticipants.clear();
    CLeague* upper = BracketLeague(m_iLeagueId);
    CLeague* lower = BracketLeague(m_iSecondLeagueId);
    if (!upper || !lower)
        return;
    QList<CTeam*> losers;
    for (int i = 0; i < qMin(2, m_lRound1.size()); ++i) {
        const TournamentSeries& series = m_lRound1.at(i);
        const bool secondWon = series.m_iWins2 > series.m_iWins1;
        CTeam* winner = secondWon ? series.m_pTeam2 : series.m_pTeam1;
        appendTeam(losers, secondWon ? series.m_pTeam1 : series.m_pTeam2);
        if (winner)
            winner->ResetTournamentStatus(true, false);
    }
    const QList<CTeam*> upperOrder = standingsOrder(*upper);
    std::stable_sort(losers.begin(), losers.end(), [&upperOrder](CTeam* a, CTeam* b) {
        return upperOrder.indexOf(a) > upperOrder.indexOf(b);  // the worse first
    });
    m_lParticipants.append(losers);
    const QList<CTeam*> lowerOrder = lowerLeagueOrder(*lower);
    for (int n = 1; n <= lowerOrder.size() && m_lParticipants.size() < 6; ++n) {
        CTeam* team = fromEnd(lowerOrder, n);
        m_lParticipants.append(team);
        if (!lower->m_bPlayable)
            team->KiCheckRoster(true);
    }
}
