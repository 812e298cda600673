// Star values: whole and half stars on the star scale, the rating circle's text and key, and the sources a circle
// reads.
#include "app/player/star_values.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>
#include <limits>

// Traces a rating to what the screen shows: starCount gives the stars, ratingCircleText a text,
// ratingCircleKey turns that text into two digits, and ratingCircleImageName puts the digits into
// a file name. The first three tests feed these functions plain values and need no world. The
// StarSources tests build a small world, plant a different number in each place a rating can come
// from, and check which one sourceRating, storedRating and userPerceivedRating return. The user's
// view depends on the global personnel list and manager index, so the fixture resets both after
// each test.
TEST(StarValues, RatingsGiveWholeAndHalfStarsCountingUpwardBetweenSteps)
{
    struct Case
    {
        double rating;
        int full;
        bool half;
        const char* circle;
        // The two digits of the circle text without the point; "00" belongs to the empty circle.
        const char* key;
    };
    // The rows fit rating minus 4.5, held between 0.5 and 5 and cut down to the half star below:
    // 8.2 gives 3.7 and shows 3.5, 7.9 gives 3.4 and shows 3.0.
    const Case cases[] = {
        {8.2, 3, true, "3.5", "35"},   // 3.7
        {8.0, 3, true, "3.5", "35"},   // exactly 3.5 counts upward
        {7.9, 3, false, "3.0", "30"},  // 3.4
        {3.0, 0, true, "0.5", "05"},   // below the scale: half a star
        {5.0, 0, true, "0.5", "05"},
        {9.5, 5, false, "5.0", "50"},
        {10.0, 5, false, "5.0", "50"},
        {12.0, 5, false, "5.0", "50"},  // above the scale
        {5.5, 1, false, "1.0", "10"},
        {std::numeric_limits<double>::quiet_NaN(), 0, true, "N/A", "00"},  // a damaged value: least stars, no circle
    };
    for (const Case& c : cases) {
        // NaN fails every ordered comparison, so a plain clamp can let it through, and converting
        // it to int is undefined in C++. The last row therefore pins a defined result for it.
        const StarCount stars = starCount(c.rating);
        EXPECT_EQ(stars.full, c.full) << c.rating;
        EXPECT_EQ(stars.half, c.half) << c.rating;
        const QString text = ratingCircleText(c.rating);
        EXPECT_EQ(text, QString::fromLatin1(c.circle)) << c.rating;
        EXPECT_EQ(ratingCircleKey(text), QString::fromLatin1(c.key)) << c.rating;
    }
}

TEST(StarValues, NoValueIsNotApplicableOverTheEmptyCircle)
{
    // An absent value and the stored mark -999.0 must end alike. Held to the scale like other low
    // numbers, the mark would wrongly show as 0.5.
    for (std::optional<double> none : {std::optional<double>(), std::optional<double>(-999.0)}) {
        EXPECT_EQ(ratingCircleText(none), QStringLiteral("N/A"));
        EXPECT_EQ(ratingCircleKey(ratingCircleText(none)), QStringLiteral("00"));
    }
    // Just above the mark for "none" a value is the least on the scale.
    EXPECT_EQ(ratingCircleText(-5.0), QStringLiteral("0.5"));
    EXPECT_EQ(ratingCircleImageName(QStringLiteral("35")), QStringLiteral("ap_circle_35.png"));
    // "5.5" looks like a circle text but lies above the top of 5.0. Dropping the point blindly
    // would give "55"; a text off the scale must fall back to "00".
    EXPECT_EQ(ratingCircleKey(QStringLiteral("5.5")), QStringLiteral("00"));
}

TEST(StarValues, GoldForPotentialSilverForAbilityHalvesWithoutExtension)
{
    // The first argument chooses gold or silver, the second the half star.
    EXPECT_EQ(starImageName(true, false), QStringLiteral("star_gold.png"));
    EXPECT_EQ(starImageName(false, false), QStringLiteral("star_silver.png"));
    EXPECT_EQ(starImageName(true, true), QStringLiteral("star_half_gold"));
    EXPECT_EQ(starImageName(false, true), QStringLiteral("star_half_silver"));
}

namespace {

class StarSources : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.generateRosters();
        // The player belongs to the second team while the tests hire the manager for the first, so
        // the user looks at another club's player.
        player = world.rosterOf(world.teams.at(1)).first();
        // Two different values, so that a mix-up shows: storedRating reads sortValue for potential
        // and secondSortValue for ability.
        player->sortValue = 7.25;
        player->secondSortValue = 6.0;
    }
    void TearDown() override
    {
        // The list holds plain pointers made by hireManager. They are deleted and then cleared at
        // once, so that no dangling manager is left for the next test, and the index goes back to
        // -1, which selects nobody.
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_CurrentManagerIndex = -1;
    }
    // Each call appends a manager and makes him the current one; earlier ones stay in the list
    // until TearDown. A team id of -1 gives a manager without a club.
    void hireManager(int teamId)
    {
        auto* manager = new CPersonal;
        manager->teamId = teamId;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
    }
    ScoutReport* addReport(int teamId, double ability, double potential)
    {
        auto* report = new ScoutReport;
        report->teamId = teamId;
        report->playerId = player->id;
        report->perceivedAbility = ability;
        report->perceivedPotential = potential;
        player->ScoutReports.append(report);
        return report;
    }

    rkv_test::FixtureWorld world{2};
    CPlayer* player = nullptr;
};

}  // namespace

TEST_F(StarSources, EachSourceGivesItsValueOrNone)
{
    const int ownClub = world.teams.at(0)->id;
    hireManager(ownClub);
    addReport(ownClub, 7.0, 8.5);
    // These numbers differ from the report's 7.0 and 8.5, so each expected value can come from one
    // source only.
    world.league->m_lScoutingLists[CLeague::kFuturesList].append({player->id, 6.5, 9.0});
    CPlayer* other = world.rosterOf(world.teams.at(1)).last();

    struct Case
    {
        CPlayer* player;
        int source;
        bool potential;
        std::optional<double> expected;
    };
    // Source 0 expects the view with no club passed in, although a manager with a club has been
    // hired: it must not turn into the user's own view.
    const Case cases[] = {
        {player, 2, false, 7.0},  // the own club's report
        {player, 2, true, 8.5},
        {other, 2, false, std::nullopt},  // no report
        {player, 1, false, 6.5},  // the futures list's entry, no central report
        {player, 1, true, 9.0},
        {other, 1, true, std::nullopt},  // not on the list
        {player, 0, false, player->GetPerceivedAbility(nullptr, nullptr)},
        {player, 0, true, player->GetPerceivedPotential(nullptr, nullptr)},
        {player, 7, true, std::nullopt},  // no such source
    };
    for (const Case& c : cases) {
        const std::optional<double> value = sourceRating(*c.player, c.potential, c.source);
        // The assertion ends the test when just one side has a value, so the dereference of both
        // below cannot meet an empty optional.
        ASSERT_EQ(value.has_value(), c.expected.has_value()) << c.source << c.potential;
        if (value) {
            EXPECT_DOUBLE_EQ(*value, *c.expected) << c.source << c.potential;
        }
    }
    EXPECT_EQ(ratingCircleText(sourceRating(*other, false, 2)), QStringLiteral("N/A"));
    EXPECT_DOUBLE_EQ(storedRating(*player, true), player->sortValue);
    EXPECT_DOUBLE_EQ(storedRating(*player, false), player->secondSortValue);
}

TEST_F(StarSources, TheUsersViewIsHisClubsAndAnyonesWithoutAClub)
{
    // Without a manager, and for a manager without a club, the user sees what anyone sees.
    EXPECT_DOUBLE_EQ(userPerceivedRating(*player, false), player->GetPerceivedAbility(nullptr, nullptr));
    hireManager(-1);
    EXPECT_DOUBLE_EQ(userPerceivedRating(*player, true), player->GetPerceivedPotential(nullptr, nullptr));
    // The current manager has no club here, so there is no own club whose report could be read.
    EXPECT_EQ(sourceRating(*player, false, 2), std::nullopt);
    hireManager(world.teams.at(0)->id);
    EXPECT_DOUBLE_EQ(userPerceivedRating(*player, false), player->GetPerceivedAbility(world.teams.at(0), nullptr));
}
