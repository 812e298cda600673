// The club's in-season cap and signing windows, day by day, and the release of pictures that are not loaded.
#include "world/leagues/league_test_helpers.h"

#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/teams/in_season_cap.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

using namespace rkv_test;

namespace {

// A league whose regular season runs from its first to its last game, `days` apart.
struct TeamInSeasonCapWorld : LeagueWorld {
    explicit TeamInSeasonCapWorld(int days)
    {
        league = addLeague(82);
        league->m_nSeasonPhase = SEASON_REGULAR;
        club = addTeam(league->m_iId);
        for (int d : {0, days}) {
            auto* game = new Game;
            game->m_nType = GAME_REGULAR_SEASON;
            game->m_Date = state.current_date.addDays(d);
            league->m_lGames.append(game);
        }
    }
    ~TeamInSeasonCapWorld()
    {
        qDeleteAll(league->m_lGames);
        league->m_lGames.clear();
    }
    CLeague* league;
    CTeam* club;
};

TEST(InSeasonCap, MovesByTheDaysShareOfTheGapToTheCharges)
{
    const struct { int32_t charges; int32_t firstDay; } cases[] = {
        {60000000, 60000000}, {59000000, 60005556}, {61000000, 59994445}};
    for (const auto& c : cases) {
        TeamInSeasonCapWorld world(180);
        world.club->regularSeasonSalaryCap = 60000000;
        world.club->capPenalties = {c.charges};  // no players: the penalty is the whole charge
        world.club->UpdateInSeasonCap();
        EXPECT_EQ(world.club->regularSeasonSalaryCap, c.firstDay) << c.charges;
        if (c.charges == 59000000) {
            const int32_t before = world.club->regularSeasonSalaryCap;
            world.club->UpdateInSeasonCap();
            EXPECT_GT(world.club->regularSeasonSalaryCap - before, 5556) << "a little more every following day";
        }
    }
}

TEST(InSeasonCap, TheSeasonsLastTwoDaysAddNothing)
{
    for (int daysBeforeEnd : {1, 0, -3}) {
        TeamInSeasonCapWorld world(180);
        world.state.current_date = world.league->GetRegularSeasonEnd().addDays(-daysBeforeEnd);
        world.club->regularSeasonSalaryCap = 60000000;
        world.club->capPenalties = {59000000};
        world.club->UpdateInSeasonCap();
        EXPECT_EQ(world.club->regularSeasonSalaryCap, 60000000) << daysBeforeEnd << " days before the end";
    }
    TeamInSeasonCapWorld world(2);
    world.club->regularSeasonSalaryCap = 60000000;
    world.club->capPenalties = {59000000};
    world.club->UpdateInSeasonCap();
    EXPECT_NE(world.club->regularSeasonSalaryCap, 60000000) << "two days before the end still counts";
}

// The day's pass hands the step its league's season dates, read once for every club: the step with them must
// move the cap exactly as the step that reads them from the league, on every day of the season and around it.
TEST(InSeasonCap, TheStepWithTheLeaguesDatesGivenMovesTheCapAsTheStepThatReadsThem)
{
    for (int day : {-2, 0, 1, 90, 177, 178, 179, 180, 183}) {
        for (int32_t charges : {0, 59000000, 61000000, 123456789}) {
            TeamInSeasonCapWorld world(180);
            world.state.current_date = world.league->GetRegularSeasonStart().addDays(day);
            world.club->capPenalties = {charges};
            world.club->regularSeasonSalaryCap = 60000000;
            world.club->UpdateInSeasonCap();
            const int32_t read = world.club->regularSeasonSalaryCap;
            world.club->regularSeasonSalaryCap = 60000000;
            updateInSeasonCap(*world.club, world.league->GetRegularSeasonStart(), world.league->GetRegularSeasonEnd());
            EXPECT_EQ(world.club->regularSeasonSalaryCap, read) << "day " << day << ", charges " << charges;
        }
    }
}

TEST(SigningWindows, OpenForThirteenAdvancesAndClosedOnTheFourteenth)
{
    CTeam club;
    club.AddTransferAgreement(7, 250000);
    for (int day = 1; day <= 13; ++day) {
        club.CountDownSigningWindows();
        EXPECT_TRUE(club.HasTransferAgreement(7)) << "after advance " << day;
    }
    club.CountDownSigningWindows();
    EXPECT_FALSE(club.HasTransferAgreement(7)) << "closed on the 14th advance";
    club.CountDownSigningWindows();
    EXPECT_EQ(club.transferAgreements.value(2), 0) << "a closed window stays at 0";
    EXPECT_EQ(club.transferAgreementCount, 1) << "entries are never removed";
}

TEST(PictureRelease, NothingLoadedReleasesNothing)
{
    static int released = 0;
    released = 0;
    const CTeam::TextureRelease previous = CTeam::s_textureRelease;
    CTeam::s_textureRelease = [](uint32_t) { ++released; };
    {
        CTeam club;
        club.ReleaseLogoImage();
        club.ReleaseUniformImage1();
        club.ReleaseUniformImage2();
        club.ReleaseUniformImage3();
        EXPECT_EQ(released, 0);
        club.uniformTextures[0] = 11;
        club.uniformTextures[1] = 12;
        club.uniformTextures[3] = 14;
        club.ReleaseUniformImage1();
        EXPECT_EQ(released, 2) << "the jersey's two textures";
        club.ReleaseUniformImage3();
        EXPECT_EQ(released, 3);
        EXPECT_EQ(club.uniformTextures[0], 0u);
        EXPECT_EQ(club.uniformTextures[3], 0u);
    }
    CTeam::s_textureRelease = previous;
}

}  // namespace
