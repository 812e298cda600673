// Rosters for the trade planner's thirty-club worlds (tests and benchmark): whole organisations with abilities
// that do not follow the position or the club.
#pragma once

#include "ai/trade_history.h"
#include "ai/trade_offer.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <algorithm>
#include <cstdint>

namespace rkv_test {

// Organisations of 28 (3 goalies, 9 defencemen, 16 forwards), as a club carries with its farm players, at the
// four strengths 3, 6, 8 and 9. The trade needs ask for a third goalie, seven capable defencemen or a roster
// player better than the one received from outside the payer's best: a 22-man roster with two goalies can
// meet almost none of them.
inline void generateTradingRosters(FixtureWorld& world)
{
    world.league->m_nRosterGoalies = 3;
    world.league->m_nRosterDefencemen = 9;
    world.league->m_nRosterForwards = 16;
    world.generateRosters(QList<int>{3, 6, 8, 9});
}

// A player's ability, 4.0 to 9.5 in steps of 0.1, scattered by his id. Consecutive ids (a club's roster is made
// position by position) land far apart, so every club is strong at some positions and weak at others and the
// clubs differ from one another; an ability rising with the id would give every club the same shape and
// leave nobody anything to trade.
inline double tradingAbility(int32_t playerId)
{
    return 4.0 + double((uint32_t(playerId + 1) * 2654435761u >> 13) % 56) / 10.0;
}

// A thirty-club trading league of the fixture for the day advance: the trading rosters on contracts at
// trading abilities, league rights, three rounds of picks, a regular season running to `seasonEnd` (its last
// game), a draft after it, trades allowed up to `deadline` and no transfers. The caller frees it with
// releaseTradingLeague.
inline void readyTradingLeague(FixtureWorld& world, const QDate& deadline, const QDate& seasonEnd)
{
    generateTradingRosters(world);
    CLeague* league = world.league;
    league->m_nTradeFrequency = 50;
    const int32_t levels[8] = {39000, 85000, 127500, 200000, 39000, 85000, 127500, 200000};
    std::copy(std::begin(levels), std::end(levels), league->m_iSalaryAnchors);
    LeagueRules* rules = world.rules;
    rules->Trading = true;
    rules->TradingDeadline = true;
    rules->TradingDeadlineDate = deadline;
    rules->TransfersInLeague = false;
    rules->TransfersOtherLeagues = false;
    rules->LeagueRights = true;
    rules->SalaryCap = 0;
    rules->SalaryFloor = 0;
    auto* lastGame = new Game;
    lastGame->m_nType = GAME_REGULAR_SEASON;
    lastGame->m_Date = seasonEnd;
    lastGame->m_nHomeTeamId = 0;
    lastGame->m_nAwayTeamId = 1;
    lastGame->m_iTournamentId = -1;
    league->m_lGames.append(lastGame);
    auto* draft = new Draft;
    draft->m_Date = seasonEnd.addDays(60);
    g_DraftList.append(draft);
    league->m_iDraftIndex = g_DraftList.size() - 1;
    for (CTeam* team : world.teams) {
        team->playerBudget = 60000000;
        team->waiverClaims = QVector<int32_t>(CTeam::kWaiverClaimSlots, -1);
        for (int round = 1; round <= 3; ++round)
            team->draftPicks << int16_t(seasonEnd.year()) << int16_t(round) << int16_t(team->id);
        team->pickCount = 3;
    }
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        player->Ability = tradingAbility(player->id);
        player->PotentialRating = std::max(player->PotentialRating, player->Ability);
        player->RoleDate = deadline.addDays(-500);
        player->SetLeagueRightsTeam(league->m_iId, player->FranchiseId);
        player->AddContract();
        Contract& contract = player->Contracts.last();
        contract.TeamId = player->FranchiseId;
        contract.Status = CONTRACT_STATUS_CURRENT;
        contract.Type = CONTRACT_TYPE_STANDARD;
        for (int season = 0; season < 1 + player->id % 3; ++season)
            contract.SetSalary(contract.CurrentSeason + season, 0, 40000 + 20000 * int(player->Ability));
    }
}

inline void releaseTradingLeague(FixtureWorld& world)
{
    if (world.league) {
        qDeleteAll(world.league->m_lGames);
        world.league->m_lGames.clear();
    }
    qDeleteAll(g_TradeOfferList);
    g_TradeOfferList.clear();
    qDeleteAll(g_TradeHistoryList);
    g_TradeHistoryList.clear();
    qDeleteAll(g_DraftList);
    g_DraftList.clear();
}

}  // namespace rkv_test
