// A club's prestige from budget, stars, recent seasons and its league, and the new game's club clean-ups: the
// trading block and the over-age trim.
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// The top league (level 1.0, historical budget 1,000,000, clubs 0-1) and a league of level 0.5 (budget 500,000,
// club 2); no players, no past seasons.
class TeamPrestige : public ::testing::Test
{
protected:
    TeamPrestige()
    {
        world.league->m_iFinancialValueB = 1000000;
        lower = world.addLeague(1);
        lower->m_dLevel = 0.5;
        lower->m_iFinancialValueB = 500000;
    }

    FixtureWorld world{2};
    CLeague* lower = nullptr;
};

struct TeamPrestigeBudgetCase {
    int32_t budget;
    uint16_t prestige;  // 40 (four seasons of level 1.0) + 15 (league) + 20 (the richest league) + budget term
};

TEST_F(TeamPrestige, BudgetTermStepsAtOneAndTwoTimesTheLeagueBudget)
{
    const TeamPrestigeBudgetCase cases[] = {{500000, 75}, {1900000, 80}, {2000000, 85}, {3000000, 85}};
    CTeam* club = world.teams.at(0);
    for (const TeamPrestigeBudgetCase& c : cases) {
        club->playerBudget = c.budget;
        club->CalculatePrestige();
        EXPECT_EQ(club->prestige, c.prestige) << c.budget;
    }
}

TEST_F(TeamPrestige, PoorerLeagueGetsNoBudgetStandingAndNoLeagueGivesZero)
{
    CTeam* club = world.teams.at(2);
    club->playerBudget = 0;
    club->CalculatePrestige();
    EXPECT_EQ(club->prestige, 27) << "20 (four seasons of level 0.5) + 7.5, cut to a whole number";
    club->leagueId = 99;
    club->CalculatePrestige();
    EXPECT_EQ(club->prestige, 0);
}

TEST_F(TeamPrestige, ClearTradingBlockTakesOffOnlyTheOrganisationsPlayers)
{
    CPlayer* own = world.addFictionalPlayer(world.teams.at(0), 0, -1, 5, 25);
    CPlayer* other = world.addFictionalPlayer(world.teams.at(1), 0, -1, 5, 25);
    world.league->m_lTradingBlock = {own, other, own};
    world.teams.at(0)->ClearTradingBlock();
    EXPECT_EQ(world.league->m_lTradingBlock, QList<CPlayer*>({other}));
}

TEST_F(TeamPrestige, OverageTrimKeepsTheStrongestWithinTheLimit)
{
    LeagueRules* rules = g_RulesList.at(world.league->m_nRulesIndex);
    rules->MaximumAge = 21;
    rules->OveragePlayers = 1;
    CTeam* club = world.teams.at(0);
    CPlayer* weak = world.addFictionalPlayer(club, 0, 4, 1, 23);
    CPlayer* strong = world.addFictionalPlayer(club, 0, 4, 9, 23);
    CPlayer* middle = world.addFictionalPlayer(club, 0, 4, 5, 23);
    CPlayer* young = world.addFictionalPlayer(club, 0, 4, 1, 19);
    ASSERT_LT(weak->GetPerceivedAbility(nullptr, nullptr), middle->GetPerceivedAbility(nullptr, nullptr));
    ASSERT_LT(middle->GetPerceivedAbility(nullptr, nullptr), strong->GetPerceivedAbility(nullptr, nullptr));

    club->TrimOveragePlayers();
    EXPECT_EQ(strong->FranchiseId, club->id);
    EXPECT_EQ(young->FranchiseId, club->id);
    EXPECT_NE(weak->FranchiseId, club->id);
    EXPECT_NE(middle->FranchiseId, club->id);

    // Without an over-age limit nobody goes.
    rules->OveragePlayers = 0;
    CPlayer* another = world.addFictionalPlayer(club, 0, 4, 1, 25);
    club->TrimOveragePlayers();
    EXPECT_EQ(another->FranchiseId, club->id);
}

}  // namespace
