// The world popup's league pages: which leagues each page lists, nation by nation, and the columns they fill.
#include "app/navigation/world_menu_layout.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/nation.h"

#include <gtest/gtest.h>

namespace {

class WorldMenuLayout : public ::testing::Test
{
protected:
    CLeague* league(int nation, int type, bool playable, double level, const char* name, bool generic = false)
    {
        CLeague* l = world.addLeague(0);
        l->m_nNationIndex = uint16_t(nation);
        l->m_iLeagueType = type;
        l->m_bPlayable = playable;
        l->m_dLevel = level;
        l->m_sName = QLatin1String(name);
        l->m_bGeneric = generic;
        l->m_bActive = true;
        return l;
    }
    // The fixture's own league out of the way: the tests place their own.
    void SetUp() override { world.league->m_bActive = false; }

    rkv_test::FixtureWorld world{2};
};

TEST_F(WorldMenuLayout, NationsComeByNameWithoutTheirTheAndTheirLeaguesByLevel)
{
    CLeague* usMinor = league(1, LEAGUE_SENIOR, false, 0.6, "US Minor League");
    CLeague* usTop = league(1, LEAGUE_SENIOR, true, 1.0, "US Top League");
    CLeague* swedish = league(2, LEAGUE_SENIOR, true, 0.9, "Swedish League");
    league(4, LEAGUE_MAJOR_JUNIOR, false, 0.3, "Japan Juniors");  // Japan's only league: no block
    CLeague* college = league(0, LEAGUE_COLLEGE, false, 0.4, "Canadian College");
    league(3, LEAGUE_SENIOR, true, 0.8, "Finnish League")->m_bActive = false;  // inactive: Finland has none
    const QVector<WorldMenuButton> page = worldMenuFirstPage();
    QStringList texts;
    for (const WorldMenuButton& b : page)
        texts << b.text;
    EXPECT_EQ(texts, (QStringList{"CANADA", "Canadian College", "SWEDEN", "Swedish League", "THE UNITED STATES",
                                  "US Top League", "US Minor League"}));
    ASSERT_EQ(page.size(), 7);
    EXPECT_EQ(page.at(0).nation, world.nations.at(0));
    EXPECT_EQ(page.at(1).leagueId, college->GetId());
    EXPECT_FALSE(page.at(1).playable);
    EXPECT_EQ(page.at(3).leagueId, swedish->GetId());
    EXPECT_TRUE(page.at(3).playable);
    EXPECT_EQ(page.at(5).leagueId, usTop->GetId());
    EXPECT_EQ(page.at(6).leagueId, usMinor->GetId());
    // Heading at 45, league at 62, then 2 + 17 before the next nation.
    EXPECT_EQ(page.at(0).y, 45);
    EXPECT_EQ(page.at(1).y, 62);
    EXPECT_EQ(page.at(2).y, 98);
    EXPECT_EQ(page.at(0).x, 20);
    EXPECT_EQ(page.at(0).width, 255);
}

TEST_F(WorldMenuLayout, ALongNationRunsOnInTheNextColumnWithoutItsHeadingAgain)
{
    // 37 leagues of one nation: the heading at 45, leagues from 62 on; the league at y 640 is the last of the
    // column, the next starts at the top of the second column.
    for (int i = 0; i < 37; ++i)
        league(2, LEAGUE_SENIOR, true, 1.0 - 0.01 * i, "League");
    const QVector<WorldMenuButton> page = worldMenuFirstPage();
    ASSERT_EQ(page.size(), 38);
    EXPECT_EQ(page.at(35).y, 640);
    EXPECT_EQ(page.at(35).x, 20);
    EXPECT_EQ(page.at(36).x, 275);
    EXPECT_EQ(page.at(36).y, 45);
    EXPECT_EQ(page.at(36).nation, nullptr);
    EXPECT_EQ(worldMenuPageWidth(page, 1270), 1270);
}

TEST_F(WorldMenuLayout, ColumnsPastTheFourthAreNarrowerAndThePageGrowsToHoldThem)
{
    // 200 second-page leagues: columns of 36 rows; the fourth column on is 235 wide.
    for (int i = 0; i < 200; ++i)
        league(2, LEAGUE_MAJOR_JUNIOR, false, 0.3, "Junior");
    const QVector<WorldMenuButton> page = worldMenuSecondPage();
    ASSERT_EQ(page.size(), 200);
    EXPECT_EQ(page.at(36).x, 275);
    EXPECT_EQ(page.at(108).x, 785);
    EXPECT_EQ(page.at(108).width, 235);
    EXPECT_EQ(page.at(144).x, 1020);
    EXPECT_EQ(page.at(180).x, 1255);
    EXPECT_GT(worldMenuPageWidth(page, 1270), 1270);  // past the panel's edge: the page scrolls
}

TEST_F(WorldMenuLayout, TheSecondPageHoldsGenericAndUnplayedNonSeniorLeaguesByName)
{
    CLeague* generic = league(1, LEAGUE_SENIOR, true, 0.7, "Generic Senior", true);
    CLeague* juniors = league(4, LEAGUE_MAJOR_JUNIOR, false, 0.3, "Japan Juniors");
    league(1, LEAGUE_SENIOR, false, 0.5, "Unplayed Senior");
    league(1, LEAGUE_MAJOR_JUNIOR, true, 0.5, "Played Juniors");
    league(9999, LEAGUE_COLLEGE, false, 0.4, "Campus League");  // no nation: only here
    const QVector<WorldMenuButton> page = worldMenuSecondPage();
    QStringList texts;
    for (const WorldMenuButton& b : page)
        texts << b.text;
    EXPECT_EQ(texts, (QStringList{"Campus League", "Generic Senior", "Japan Juniors"}));
    EXPECT_EQ(page.at(1).leagueId, generic->GetId());
    EXPECT_EQ(page.at(2).leagueId, juniors->GetId());
    // The generic senior league stands under its nation on the first page too.
    bool onFirst = false;
    for (const WorldMenuButton& b : worldMenuFirstPage())
        onFirst = onFirst || b.leagueId == generic->GetId();
    EXPECT_TRUE(onFirst);
}

}  // namespace
