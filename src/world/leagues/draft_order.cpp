// Draft::buildDraftOrder: the pick order of an initial, expansion or entry draft, with the entry draft's
// lottery among the clubs that missed the playoffs.
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/draft_news.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/standings_order.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <algorithm>

namespace {

// Fills m_vOrder with club ids, pick by pick and round after round. Initial and expansion drafts
// finish early, while an entry draft ranks the clubs best first and then reverses, shuffles or
// lottery-draws that ranking. In the lottery the helpers return positions within the block at the
// front of m_vOrder, so the block must be complete before the draws and the playoff clubs follow
// after them. A build also clears the new-club flags it acts on, resets m_iLotteryWinners and
// posts news, so a second run need not repeat the first.
constexpr int kHistoricalMode = 2;
constexpr int kLotteryMinimumTeams = 30;
constexpr int kBandCount = 14;
// Upper limits of the lottery bands; band k names the k-th best club of the lottery block.
constexpr int kBandUpper[kBandCount] = {10, 30, 55, 85, 120, 170, 230, 295, 370, 455, 550, 665, 800, 1000};
// A draw that keeps landing on a taken or empty band gives up after this many draws (b = 0 or 1 otherwise
// could redraw for long).
constexpr int kMaxRedraws = 1000;

bool historical()
{
    return g_WorldState && g_WorldState->game_mode == kHistoricalMode;
}

int currentYear()
{
    return g_WorldState ? g_WorldState->current_date.year() : 2000;
}

QList<CTeam*> activeTeams(const CLeague& league)
{
    QList<CTeam*> teams;
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->leagueId == league.m_iId)
            teams.append(team);
    return teams;
}

// The integer part of n x rand, limited to n - 1.
int uniformIndex(int n)
{
    // The limit matters when rand() returns exactly 1.0: for n = 30 the product is 30, one past
    // the end, and becomes 29. n must be at least 1, which the callers ensure by looping only
    // while clubs remain.
    return std::min(int(n * g_Random.rand()), n - 1);
}

void appendTeams(QVector<int32_t>& order, const QList<CTeam*>& teams, bool reversed)
{
    if (reversed)
        for (int i = teams.size() - 1; i >= 0; --i)
            order.append(teams.at(i)->id);
    else
        for (const CTeam* team : teams)
            order.append(team->id);
}

bool inAnySeries(const QList<TournamentSeries>& round, const CTeam* team)
{
    for (const TournamentSeries& series : round)
        if (series.HasTeam(team))
            return true;
    return false;
}

const TeamSeasonRecord* recordOfYear(const CTeam& team, int year)
{
    for (const TeamSeasonRecord* record : team.seasonRecords)
        if (record && record->seasonYear == year)
            return record;
    return nullptr;
}

// Takes the first match in g_TournamentList by the year of the start date; null means the lottery
// has no playoff to go by.
CTournament* playoffOfThisYear(const CLeague& league)
{
    for (CTournament* t : qAsConst(g_TournamentList))
        if (t && t->m_iLeagueId == league.m_iId && t->IsPlayoffType() && t->m_dateStart.year() == currentYear())
            return t;
    return nullptr;
}

// One lottery draw: the band of r (0..1000) whose position differs from every taken one; -1 to draw again,
// -2 or below for no winner.
int drawPosition(int b, const QList<int>& taken)
{
    // With b = 14, r = 40 passes bands 1 and 2 (10 and 30) and stops in band 3 (55), giving
    // position 11. An r above 800 gives position 0, the worst club, about one draw in five.
    const int r = int(1000.0 * g_Random.rand());
    for (int k = 1; k <= kBandCount; ++k) {
        // The last band takes whatever is left, so its upper limit is not tested.
        if (k < kBandCount && r > kBandUpper[k - 1])
            continue;
        const int position = b - k;
        // A taken position hands the draw on to the next band, a worse club: with 11 taken, r = 40
        // gives 10. If the last band is taken too, the loop ends and the caller draws again.
        if (taken.contains(position))
            continue;
        return position;
    }
    return -1;
}

// Turns the two negative results of drawPosition into one: -1 is drawn again, anything lower ends
// the search with no winner. In a block of 10 clubs, band 11 gives -1 and bands 12 to 14 give -2
// to -4.
int drawWinner(int b, const QList<int>& taken)
{
    for (int attempt = 0; attempt < kMaxRedraws; ++attempt) {
        const int position = drawPosition(b, taken);
        if (position == -1)
            continue;
        return position < -1 ? -1 : position;
    }
    return -1;
}

}  // namespace

// Only first is required; second and third add their clubs to a joint entry draft, but the initial
// and expansion drafts ignore them. Without first the order stays empty and the winners stay -1.
void Draft::buildDraftOrder(CLeague* first, CLeague* second, CLeague* third)
{
    m_vOrder.resize(0);
    for (int32_t& winner : m_iLotteryWinners)
        winner = -1;
    if (!first) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("buildDraftOrder - League -> NULL "));
        return;
    }

    if (m_bInitialDraft) {
        QList<CTeam*> pending = activeTeams(*first);
        QList<CTeam*> drawn;
        while (!pending.isEmpty())
            drawn.append(pending.takeAt(uniformIndex(pending.size())));
        // In a serpentine draft rounds with an odd index run backwards: clubs A, B, C pick A B C,
        // then C B A, then A B C again.
        for (int r = 0; r < m_nRounds; ++r)
            appendTeams(m_vOrder, drawn, m_bSerpentine && r % 2 == 1);
        return;
    }
    if (m_bExpansionDraft) {
        QList<CTeam*> expansion;
        for (CTeam* team : activeTeams(*first))
            if (team->IsExpansionTeam())
                expansion.append(team);
        for (int r = 0; r < m_nRounds; ++r)
            appendTeams(m_vOrder, expansion, m_bSerpentine && r % 2 == 1);
        // Only the expansion clubs pick here, so the round length is set to their number.
        m_nPicksPerRound = uint16_t(expansion.size());
        return;
    }

    // Entry draft: the standings, best club first.
    QList<CTeam*> standings;
    if (!second && !third) {
        const bool lastSeason = historical();
        // The same lastSeason flag goes to the calculation and to the sort, so both work on the
        // same season.
        first->CalculateStandings(-1, -1, 1, lastSeason);
        standings = activeTeams(*first);
        std::sort(standings.begin(), standings.end(), GetStandingsOrder(*first, lastSeason));
    } else {
        for (CTeam* team : qAsConst(g_TeamList))
            if (team && team->active &&
                (team->leagueId == first->m_iId || (second && team->leagueId == second->m_iId) ||
                 (third && team->leagueId == third->m_iId)))
                standings.append(team);
        // Clubs of several leagues are compared under the rule of the first league, by percentage
        // or by points.
        std::sort(standings.begin(), standings.end(),
                  StandingsByPercentage(*first) ? LessByStandingsPercentage : LessByStandingsPoints);
    }

    // Only the size of the first league counts, even in a joint draft; below 30 clubs a lottery
    // order falls back to reverse standings.
    const bool lottery = m_nOrderType == DRAFT_ORDER_LOTTERY && first->GetNumberOfTeams(-1, -1) >= kLotteryMinimumTeams;
    if (m_nOrderType == DRAFT_ORDER_REVERSE_STANDINGS || (m_nOrderType == DRAFT_ORDER_LOTTERY && !lottery)) {
        QList<CTeam*> newTeams;
        for (int i = 0; i < standings.size();) {
            if (standings.at(i)->IsNewTeam()) {
                // The flag is used up here, so a club gets this special place in one draft only.
                // The index stays put after takeAt because the next club has moved into the slot.
                standings.at(i)->SetNewTeam(false);
                newTeams.append(standings.takeAt(i));
            } else {
                ++i;
            }
        }
        // The list is read backwards below, so a club put at its front picks last and one put at
        // its end picks first. New clubs thus pick first, except in the historical 1979 draft.
        const bool newTeamsLast = historical() && currentYear() == 1979;
        for (CTeam* team : qAsConst(newTeams)) {
            if (newTeamsLast)
                standings.prepend(team);
            else
                standings.append(team);
        }
        for (int r = 0; r < m_nRounds; ++r)
            appendTeams(m_vOrder, standings, true);
    } else if (m_nOrderType == DRAFT_ORDER_RANDOM) {
        QList<CTeam*> drawn;
        while (!standings.isEmpty())
            drawn.append(standings.takeAt(uniformIndex(standings.size())));
        for (int r = 0; r < m_nRounds; ++r)
            appendTeams(m_vOrder, drawn, true);
    } else if (lottery) {
        const CTournament* playoffs = playoffOfThisYear(*first);
        const int lastYear = currentYear() - 1;
        const QList<TournamentSeries>* rounds[4] = {};
        if (playoffs)
            for (int round = 0; round < 4; ++round)
                rounds[round] = playoffs->GetRoundSeries(uint16_t(round));
        // Without a playoff the round pointers are null and the test is false for every club.
        const auto inRound = [&rounds](int round, const CTeam* team) {
            return rounds[round] && inAnySeries(*rounds[round], team);
        };
        // The lottery block, worst club first.
        for (int i = standings.size() - 1; i >= 0; --i) {
            CTeam* team = standings.at(i);
            bool inBlock = true;
            if (playoffs && historical()) {
                // Historical mode goes by last year's season record instead of the series; a club
                // without such a record counts as having missed the playoffs.
                const TeamSeasonRecord* record = recordOfYear(*team, lastYear);
                inBlock = !record || !record->playoffParticipant;
            } else if (playoffs) {
                inBlock = !inRound(0, team) && !inRound(1, team) && !inRound(2, team) && !inRound(3, team);
            }
            if (inBlock)
                m_vOrder.append(team->id);
        }
        // b must be taken before the playoff clubs are added, since the draws count back from the
        // end of the block: position b - 1 is its best club.
        const int b = m_vOrder.size();
        // The first draw is not repeated; a negative result simply means no first winner. The
        // later draws exclude the earlier positions, so no club wins twice.
        int w1 = drawPosition(b, {});
        if (w1 < 0)
            w1 = -1;
        const int w2 = drawWinner(b, {w1});
        const int w3 = drawWinner(b, {w1, w2});

        if (playoffs) {
            if (historical()) {
                // Two passes put the champion behind the other playoff clubs, each pass running
                // from worst to best.
                for (bool champions : {false, true})
                    for (int i = standings.size() - 1; i >= 0; --i) {
                        const TeamSeasonRecord* record = recordOfYear(*standings.at(i), lastYear);
                        if (record && record->playoffParticipant && record->champion == champions)
                            m_vOrder.append(standings.at(i)->id);
                    }
            } else {
                const int32_t champion = playoffs->GetChampion(false, -1);
                // Knocked out in the round of 16, the quarter-finals, the semi-finals, then the finalists.
                for (int round = 3; round >= 0; --round)
                    for (int i = standings.size() - 1; i >= 0; --i) {
                        const CTeam* team = standings.at(i);
                        const bool here = inRound(round, team);
                        // A club is placed in the last round it reached. One seen in rounds 3 and
                        // 2 but not in 1 is skipped at 3 and added at 2; in round 0 only the
                        // champion counts as having gone further.
                        const bool further = round > 0 ? inRound(round - 1, team) : team->id == champion;
                        if (here && !further)
                            m_vOrder.append(team->id);
                    }
                m_vOrder.append(champion);
            }
        }

        bool moved = false;
        for (int i = 0; i < m_vOrder.size(); ++i) {
            CTeam* team = CTeam::get(m_vOrder.at(i));
            if (team && team->IsNewTeam()) {
                team->SetNewTeam(false);
                const int32_t id = m_vOrder.takeAt(i);
                // Taking out entry i and putting it in front leaves the entries after i where they
                // were, so the loop neither skips nor repeats a club. Of several new clubs, the
                // one found last ends up first.
                m_vOrder.prepend(id);
                moved = true;
            }
        }
        // This copy, made before any winner moves up, serves all later rounds: the lottery changes
        // round one only.
        const QVector<int32_t> later = m_vOrder;
        // Once a new club has moved to the front, the drawn positions no longer point at the same
        // clubs, so the lottery result is dropped and no winner is recorded.
        if (!moved) {
            const int positions[3] = {w1, w2, w3};
            for (int draw = 0; draw < 3; ++draw)
                if (positions[draw] >= 0 && positions[draw] < later.size())
                    m_iLotteryWinners[draw] = later.at(positions[draw]);
            int front = 0;
            for (int32_t winner : m_iLotteryWinners)
                if (winner != -1) {
                    // Winners are removed by id because positions shift with each move. With A B C
                    // D E F and draws 3, 0, 5, round one becomes D A F B C E.
                    m_vOrder.removeOne(winner);
                    m_vOrder.insert(front++, winner);
                }
        }
        for (int r = 1; r < m_nRounds; ++r)
            m_vOrder += later;
    }

    // Each league taking part gets the news, whichever order type was used; a winner of -1 means
    // that none was drawn.
    for (CLeague* league : {first, second, third})
        if (league)
            PostDraftOrderNews(league, m_iId, m_iLotteryWinners[0], m_iLotteryWinners[1], m_iLotteryWinners[2]);
}
