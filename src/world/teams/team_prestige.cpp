// A club's prestige and the clean-ups a new game runs on its clubs: trading block, over-age players, player scores.
#include "world/teams/team.h"

#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/orders/player_ranking_orders.h"
#include "world/players/player.h"
#include "world/world_state.h"

#include <algorithm>
#include <cmath>

// Rates a club from its league level, recent seasons, two best players and budget, and prepares
// its players and its league's trading block. The methods do not call one another; they meet in
// shared state: the league found through leagueId, the program-wide player list and each player's
// sortValue. Prestige counts the players whose teamId is the club, while the other three go by
// FranchiseId. A club without a league gets prestige 0, and its trading block and over-age steps
// do nothing.
void CTeam::CalculatePrestige()
{
    prestige = 0;
    const CLeague* league = CLeague::get(leagueId);
    if (!league)
        return;
    const int32_t historicalBudget = league->m_iFinancialValueB;
    // Both budgets are whole numbers, so the ratio drops its fraction before the cap of 2: 250
    // against 100 gives 10.0, 150 gives 5.0 and 90 gives 0.
    const double budgetTerm = historicalBudget >= 1 ? 5.0 * std::min(playerBudget / historicalBudget, 2) : 0.0;

    double best = 0.0;
    double second = 0.0;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || !player->InUse || player->teamId != id)
            continue;
        const double ability = player->GetPerceivedAbility(nullptr, nullptr);
        // The old best moves down before it is replaced. A player who ties the best lands in
        // second, so two at 80 average 80, while a lone player at 80 yields 40.
        if (ability > best) {
            second = best;
            best = ability;
        } else if (ability > second) {
            second = ability;
        }
    }
    const double starTerm = (best + second) / 2.0;

    const int32_t year = g_WorldState ? g_WorldState->current_year : 0;
    double history = 0.0;
    int seasons = 0;
    int titles = 0;
    for (const TeamSeasonRecord* record : seasonRecords) {
        if (!record || record->seasonYear < year - 4)
            continue;
        const CLeague* then = CLeague::get(record->leagueId);
        if (!then)
            continue;
        ++seasons;
        history += 10.0 * then->m_dLevel;
        if (record->champion && record->leagueId == leagueId && then->m_bActive)
            ++titles;
    }
    // Seasons short of four are filled in at the current league's level: two counted seasons and a
    // level of 1.0 add 20.
    if (seasons < 4)
        history += (4 - seasons) * 10.0 * league->m_dLevel;
    const double leagueTerm = history + 2.0 * titles + 15.0 * league->m_dLevel;

    int32_t highest = 0;
    for (const CLeague* other : qAsConst(g_LeagueList))
        if (other && other->m_bActive)
            highest = std::max(highest, other->m_iFinancialValueB);
    const double standingTerm = highest >= 1 ? 20.0 * (historicalBudget / highest) : 0.0;

    const int value = int(std::trunc(leagueTerm + starTerm + standingTerm + budgetTerm));
    // The floor of 1 keeps a rated club apart from the 0 of one without a league.
    prestige = uint16_t(std::clamp(value, 1, 100));
}

void CTeam::ClearTradingBlock()
{
    CLeague* league = CLeague::get(leagueId);
    if (!league)
        return;
    // Walks backwards because removeAt shifts the later entries down; going forwards would skip
    // the one after each removal.
    for (int i = league->m_lTradingBlock.size() - 1; i >= 0; --i) {
        const CPlayer* player = league->m_lTradingBlock.at(i);
        if (player && player->FranchiseId == id)
            league->m_lTradingBlock.removeAt(i);
    }
}

void CTeam::TrimOveragePlayers()
{
    const CLeague* league = CLeague::get(leagueId);
    const LeagueRules* rules = league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
    if (!rules)
        return;
    // A rule of 0 means no limit, not that nobody may stay.
    const int limit = rules->OveragePlayers == 0 ? 99 : rules->OveragePlayers;
    if (limit >= 99)
        return;
    QList<CPlayer*> overage;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->IsSlotFree() && player->FranchiseId == id &&
            int(player->GetAgeByCurrentYear()) >= rules->MaximumAge)
            overage.append(player);
    // With five over-age players and a limit of 3, indexes 0 and 1 are released.
    std::stable_sort(overage.begin(), overage.end(), LessByPerceivedAbilityAsc);
    // The weakest go, the `limit` strongest stay.
    for (int i = 0; i + limit < overage.size(); ++i)
        ReleasePlayer(overage.at(i), false);
}

void CTeam::ScorePlayers()
{
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->FranchiseId != id)
            continue;
        const int rights = player->GetLeagueRightsTeam(leagueId) == id ? 100 : 0;
        const int seasons = player->SkaterSeasonLines.size() + player->GoalieSeasonLines.size();
        // League rights weigh as much as ten season lines: rights and three lines score 130. The
        // score lasts only until another ranking overwrites sortValue.
        player->sortValue = double(std::min(rights + 10 * seasons, 65535));
    }
}
