// The league's All-Star rosters under the three formats: conference, region or nation, captains' draft.
#include "world/leagues/schedule_test_helpers.h"
#include "world/leagues/game.h"
#include "world/leagues/league_calendar_support.h"
#include "world/leagues/league_rules.h"

#include <gtest/gtest.h>

using namespace rkv_test;

namespace {

// A league of `clubs` clubs over `conferences` conferences whose All-Star teams take one goalie, one defenceman
// and two forwards each.
class AllStarWorld : public ScheduleWorld
{
public:
    // The format is the one thing besides the shape that tests choose: 0 splits by region or
    // nation, 1 by conference, 2 is the captains' draft.
    AllStarWorld(uint16_t format, int clubs, int conferences)
    {
        league = addShapedLeague(clubs, 82, conferences, 0);
        league_calendar::rulesOf(*league)->AllStarTeamFormat = format;
        league->m_nRosterGoalies = 1;
        league->m_nRosterDefencemen = 1;
        league->m_nRosterForwards = 2;
        // An All-Star team's id is its position in the global list. first() and second() read
        // positions 0 and 1, so they rely on that list being empty when the world is built.
        for (int i = 0; i < 2; ++i) {
            auto* team = new CTeam;
            team->id = g_AllStarTeamList.size();
            team->teamType = TEAM_TYPE_ALL_STAR;
            team->leagueId = league->m_iId;
            g_AllStarTeamList.append(team);
        }
    }

    // The overall value serves as the player's score: the tests expect rosters in falling order of
    // it. Distinct values keep that order clear.
    CPlayer* add(int32_t club, int32_t position, uint16_t overall)
    {
        CPlayer* player = addPlayer(club, overall);
        player->Position = position;
        return player;
    }
    CTeam* first() const { return g_AllStarTeamList.at(0); }
    CTeam* second() const { return g_AllStarTeamList.at(1); }

    CLeague* league;
};

TEST(AllStarRosters, ConferencesFillTheirOwnTeamByScoreWithinPositionLimits)
{
    AllStarWorld world(1, 3, 3);  // club i plays in conference i
    CPlayer* bestGoalie = world.add(0, POSITION_GOALIE, 90);
    world.add(0, POSITION_GOALIE, 80);                             // no room left for a second goalie
    CPlayer* injured = world.add(0, POSITION_CENTRE, 99);
    // He has the highest score of all, so his absence from the roster can come only from the
    // injury.
    injured->InjuryId = 3;
    CPlayer* centre = world.add(0, POSITION_CENTRE, 70);
    CPlayer* wing = world.add(0, POSITION_LEFT_WING, 60);
    world.add(0, POSITION_RIGHT_WING, 50);                         // third forward: skipped
    CPlayer* defence = world.add(0, POSITION_LEFT_DEFENCE, 40);
    CPlayer* otherGoalie = world.add(1, POSITION_GOALIE, 85);
    world.add(2, POSITION_GOALIE, 95);                             // third conference: never chosen

    world.league->SelectAllStarRosters();

    // The roster follows the scores 90, 70, 60, 40. The third forward with 50 is passed over, but
    // the search goes on and still finds the defenceman with 40: a full position does not end it.
    EXPECT_EQ(world.first()->nationalRoster, (QList<CPlayer*>{bestGoalie, centre, wing, defence}));
    EXPECT_EQ(world.second()->nationalRoster, (QList<CPlayer*>{otherGoalie}));
    // The captain and his two alternates are the first three of the roster. The second team has
    // one player, so its alternate stays at -1.
    EXPECT_EQ(world.first()->captain, bestGoalie->id);
    EXPECT_EQ(world.first()->firstAlternateCaptain, centre->id);
    EXPECT_EQ(world.first()->secondAlternateCaptain, wing->id);
    EXPECT_EQ(world.second()->captain, otherGoalie->id);
    EXPECT_EQ(world.second()->firstAlternateCaptain, -1);
}

TEST(AllStarRosters, WithoutRegionOrNationEveryoneBelongsToTheSecondTeam)
{
    AllStarWorld world(0, 2, 0);
    // Takes away both ways of splitting: no region, and 9999 as the value for no nation.
    world.league->m_iRegionId = -1;
    world.league->m_nNationIndex = 9999;
    // One goalie with 50 and five centres with 51 to 55, spread over both clubs. The limits let in
    // the goalie and two of the centres.
    for (int i = 0; i < 6; ++i)
        world.add(i % 2, i == 0 ? POSITION_GOALIE : POSITION_CENTRE, uint16_t(50 + i));
    world.first()->nationalRoster = {g_PlayerList.first()};  // last year's roster goes

    world.league->SelectAllStarRosters();

    // The old entry must vanish although nobody new is chosen for this team, and the captain must
    // end at -1.
    EXPECT_TRUE(world.first()->nationalRoster.isEmpty());
    EXPECT_EQ(world.first()->captain, -1);
    EXPECT_EQ(world.second()->nationalRoster.size(), 3);  // one goalie and two forwards
}

TEST(AllStarRosters, NationSplitsThePlayersByAnyOfTheirNationalities)
{
    AllStarWorld world(0, 2, 0);
    world.league->m_nNationIndex = 7;
    CPlayer* home = world.add(0, POSITION_CENTRE, 90);
    home->nation = 3;
    home->secondNation = 9999;
    // Only his third nationality matches the league's nation 7. The other player shares his first
    // nation, 3, so a test of that one alone could not separate them.
    home->thirdNation = 7;
    CPlayer* away = world.add(1, POSITION_CENTRE, 80);
    away->nation = 3;
    away->secondNation = 9999;
    away->thirdNation = 9999;
    world.league->SelectAllStarRosters();
    EXPECT_EQ(world.first()->nationalRoster, (QList<CPlayer*>{home}));
    EXPECT_EQ(world.second()->nationalRoster, (QList<CPlayer*>{away}));
}

TEST(AllStarRosters, CaptainsDraftGivesTheHostsBestPlayerToTheSecondTeam)
{
    AllStarWorld world(2, 2, 0);
    auto* game = new Game;
    game->m_nType = GAME_ALL_STAR;
    // The host is found through the arena of the All-Star game, which makes club 1 the host here.
    game->m_iArenaId = g_TeamList.at(1)->arenaId;  // club 1 hosts
    world.league->m_lAllStarGames.append(game);
    CPlayer* best = world.add(0, POSITION_CENTRE, 95);
    CPlayer* hostStar = world.add(1, POSITION_CENTRE, 80);
    CPlayer* third = world.add(0, POSITION_LEFT_WING, 70);
    CPlayer* fourth = world.add(1, POSITION_RIGHT_WING, 60);
    CPlayer* fifth = world.add(0, POSITION_LEFT_WING, 50);

    world.league->SelectAllStarRosters();

    // The hosts' best player, 80, leads the second team although the 95 of club 0 is better; that
    // one leads the first team.
    EXPECT_EQ(world.second()->captain, hostStar->id);
    EXPECT_EQ(world.first()->captain, best->id);
    // After the captains the second team picks first: 70 goes to it, then 60 to the first team.
    // Both now have their two forwards.
    EXPECT_EQ(world.first()->nationalRoster, (QList<CPlayer*>{best, fourth}));
    // Two forwards fill the second team: the fifth-best player finds no room.
    EXPECT_EQ(world.second()->nationalRoster, (QList<CPlayer*>{hostStar, third}));
    EXPECT_FALSE(world.second()->nationalRoster.contains(fifth));
}

TEST(AllStarRosters, ALeagueWithoutTwoAllStarTeamsOnlyEmptiesItsRoster)
{
    AllStarWorld world(1, 2, 2);
    // Leaves a single All-Star team, so the league cannot form a pair. A healthy centre is still
    // available, which shows that the roster stays empty by rule and not for lack of players.
    delete g_AllStarTeamList.takeLast();
    world.add(0, POSITION_CENTRE, 90);
    world.first()->nationalRoster = {g_PlayerList.first()};
    world.league->SelectAllStarRosters();
    EXPECT_TRUE(world.first()->nationalRoster.isEmpty());
}

}  // namespace
