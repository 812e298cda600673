// The computer's roster moves meeting a veteran: a forward over the roster limit or a surplus goalie who has
// played enough top-level games retires instead of going down to the farm club; a younger one goes down.
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// The fixture's first club with a full roster (2 goalies, 7 defencemen, 13 forwards) on contracts with it, and
// a farm club in a second league that names it as its parent.
class VeteranMovesWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.league->m_nNationIndex = 0;
        world.rules->MaxForeignPlayers = 99;
        club = world.teams.at(0);
        CLeague* farmLeague = world.addLeague(1);
        farmLeague->m_bPlayable = false;
        farmLeague->m_dLevel = 0.5;
        farm = world.teams.last();
        farm->parentTeams[0] = club->id;
        farm->active = true;
        for (int i = 0; i < 2; ++i)
            addPlayer(POSITION_GOALIE, 5.0);
        for (int i = 0; i < 7; ++i)
            addPlayer(i % 2 ? POSITION_RIGHT_DEFENCE : POSITION_LEFT_DEFENCE, 5.0);
        for (int i = 0; i < 13; ++i)
            addPlayer(POSITION_CENTRE, 5.0);
    }

    CPlayer* addPlayer(int position, double ability)
    {
        CPlayer* player = world.addFictionalPlayer(club, 0, position, 5, 27);
        player->Ability = ability;
        player->InjuryId = -1;
        player->WaiverSeason = 2099;  // exempt from waivers: moves go straight to the farm
        player->AddContract();
        Contract& contract = player->Contracts.last();
        contract.TeamId = club->id;
        contract.Status = CONTRACT_STATUS_CURRENT;
        return player;
    }
    // 36 years old with the ambition that always retires, and (veteran) the top-level games that allow it.
    void makeVeteran(CPlayer* player, bool enoughGames)
    {
        player->birthDate = QDate(1984, 1, 1);
        player->Ambition = 20;
        const bool goalie = player->Position == POSITION_GOALIE;
        const uint16_t games = enoughGames ? (goalie ? 250 : 450) : 100;
        for (uint16_t year = 2010; year < 2013; ++year) {
            if (goalie) {
                auto* line = new GoalieSeasonLine;
                line->year = year;
                line->teamId = uint16_t(club->id);
                line->leagueId = uint16_t(world.league->m_iId);
                line->competitionId = -1;
                line->gamesPlayed = games;
                player->GoalieSeasonLines.append(line);
            } else {
                auto* line = new SkaterSeasonLine;
                line->year = year;
                line->teamId = uint16_t(club->id);
                line->leagueId = uint16_t(world.league->m_iId);
                line->competitionId = -1;
                line->gamesPlayed = games;
                player->SkaterSeasonLines.append(line);
            }
        }
    }

    FixtureWorld world{1};
    CTeam* club = nullptr;
    CTeam* farm = nullptr;
};

TEST_F(VeteranMovesWorld, OverTheLimitAVeteranForwardRetiresInsteadOfGoingDown)
{
    // Two forwards over the limit: the two weakest are moved, one with and one without the games to retire.
    world.rules->ActiveRoster = 22;
    CPlayer* veteran = addPlayer(POSITION_CENTRE, 1.0);
    makeVeteran(veteran, true);
    CPlayer* journeyman = addPlayer(POSITION_CENTRE, 1.5);
    makeVeteran(journeyman, false);

    club->KiCheckRoster(true);

    EXPECT_TRUE(veteran->retired);
    EXPECT_EQ(veteran->teamId, -1);
    EXPECT_FALSE(club->rosterForwards.contains(veteran));
    ASSERT_FALSE(veteran->Transactions.isEmpty());
    EXPECT_EQ(veteran->Transactions.last().Kind, TRANSACTION_RETIREMENT);
    EXPECT_EQ(veteran->Transactions.last().ToTeamId, club->id);
    EXPECT_EQ(veteran->Contracts.last().Status, CONTRACT_STATUS_ENDED);

    EXPECT_FALSE(journeyman->retired);
    EXPECT_EQ(journeyman->teamId, farm->id);
    ASSERT_FALSE(journeyman->Transactions.isEmpty());
    EXPECT_EQ(journeyman->Transactions.last().Kind, TRANSACTION_SENT_DOWN);
    EXPECT_EQ(club->GetActiveRosterCount(), 22);
}

TEST_F(VeteranMovesWorld, ASurplusVeteranGoalieRetiresInsteadOfGoingDown)
{
    CPlayer* veteran = addPlayer(POSITION_GOALIE, 0.5);
    makeVeteran(veteran, true);
    ASSERT_EQ(club->rosterGoalies.size(), 3);

    club->KiCheckRoster(true);

    EXPECT_TRUE(veteran->retired);
    EXPECT_EQ(veteran->teamId, -1);
    EXPECT_FALSE(club->rosterGoalies.contains(veteran));
    EXPECT_EQ(club->rosterGoalies.size(), 2);
    ASSERT_FALSE(veteran->Transactions.isEmpty());
    EXPECT_EQ(veteran->Transactions.last().Kind, TRANSACTION_RETIREMENT);
}

}  // namespace
