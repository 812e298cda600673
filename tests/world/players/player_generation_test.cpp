// Generated players: positions, sides, ages, attribute ranges and levels, repeatability, nation lookups.
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/players/player_template.h"
#include "world/state.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>

namespace {

using rkv_test::FixtureWorld;

// Exercises player generation through a small fixture world, which each test builds for itself and
// which fills the global lists of players, templates, nations, cities and states. Some tests
// generate whole rosters and then check what landed in the global player list; others call a
// single step, such as the archetype draw, junior status, birthplace or attribute fitting, on a
// bare player with only the few fields set that the test varies. Steps that draw at random are
// either repeated many times and judged by counts or checked against ranges, while the fitting
// step is compared with exact numbers.
constexpr uint16_t CPlayer::*kVisibleAttributes[] = {
    &CPlayer::Screening, &CPlayer::GettingOpen, &CPlayer::Passing, &CPlayer::Puckhandling,
    &CPlayer::ShootingAccuracy, &CPlayer::ShootingRange, &CPlayer::OffensiveRead, &CPlayer::Checking,
    &CPlayer::Faceoffs, &CPlayer::Hitting, &CPlayer::Positioning, &CPlayer::ShotBlocking, &CPlayer::Stickchecking,
    &CPlayer::DefensiveRead, &CPlayer::GPositioning, &CPlayer::GPassing, &CPlayer::GPokecheck, &CPlayer::Blocker,
    &CPlayer::Glove, &CPlayer::Rebound, &CPlayer::Recovery, &CPlayer::GPuckhandling, &CPlayer::LowShots,
    &CPlayer::GSkating, &CPlayer::Reflexes, &CPlayer::Acceleration, &CPlayer::Agility, &CPlayer::Balance,
    &CPlayer::Speed, &CPlayer::Stamina, &CPlayer::Strength, &CPlayer::Fighting, &CPlayer::Aggression,
    &CPlayer::Determination, &CPlayer::Teamplayer, &CPlayer::Leadership, &CPlayer::Professionalism,
    &CPlayer::Bravery, &CPlayer::Temperament, &CPlayer::GoalieStamina, &CPlayer::MentalToughness,
    &CPlayer::BigGames, &CPlayer::Consistency, &CPlayer::Greed, &CPlayer::Adaptability, &CPlayer::Loyalty,
    &CPlayer::Ambition, &CPlayer::Aging, &CPlayer::Sportmanship, &CPlayer::PassShootTendency,
    &CPlayer::Coachability};

TEST(PlayerGeneration, RosterHasTheLeaguePositionsSidesAndAges)
{
    FixtureWorld world(4);
    world.generateRosters();
    ASSERT_EQ(g_PlayerList.size(), 4 * 22);
    for (const CTeam* team : world.teams) {
        std::array<int, POSITION_COUNT> counts{};
        for (const CPlayer* p : world.rosterOf(team)) {
            ++counts[p->Position];
            // The player's own position has the full rating of 20, and GetBestPosition must lead
            // back to that same row, so the two checks together tie the rating table to the stored
            // position.
            EXPECT_EQ(p->GetPositionRating(uint16_t(p->Position), 0), 20);
            EXPECT_EQ(p->GetBestPosition(), p->Position);
            EXPECT_TRUE(p->Shoots == SHOOTS_LEFT || p->Shoots == SHOOTS_RIGHT);
            // Drawn 18-40 in a senior league, then made up to a year older on the calendar.
            EXPECT_GE(p->GetAge(), 17);
            EXPECT_LE(p->GetAge(), 41);
            EXPECT_TRUE(p->InUse);
            EXPECT_FALSE(p->IsSlotFree());
            EXPECT_GE(p->height, 66);  // adult table 65-78, plus the top league's inch
            EXPECT_LE(p->height, 79);
            EXPECT_GT(p->firstNameId, 0);
            EXPECT_GT(p->lastNameId, 0);
            EXPECT_EQ(p->CreatedYear, FixtureWorld::kToday.year());
            if (p->Position == POSITION_GOALIE) {
                // Row 0 is the goalie's, so starting at 1 visits exactly the skater rows. The two
                // branches mirror each other: a goalie has zero in all of them, a skater has
                // something in each but zero in the goalie row.
                for (uint16_t row = 1; row < POSITION_COUNT; ++row)
                    EXPECT_EQ(p->GetPositionRating(row, 0), 0) << "a goalie gets no skater rows";
                EXPECT_TRUE(g_PlayerTemplateList.at(p->TemplateIndex)->IsGoalie());
            } else {
                EXPECT_EQ(p->GetPositionRating(POSITION_GOALIE, 0), 0);
                for (uint16_t row = 1; row < POSITION_COUNT; ++row)
                    EXPECT_GT(p->GetPositionRating(row, 0), 0) << "every skater row gets a rating";
                // Compared as two booleans, so it fails both for a defenceman built from a forward
                // template and for a forward built from a defence template.
                EXPECT_EQ(g_PlayerTemplateList.at(p->TemplateIndex)->IsDefence(), p->IsDefenceman());
            }
        }
        // The parts add up to the roster of 22: 2 goalies, 4 + 3 defenders and 13 forwards. Only
        // the sum of the three forward positions is fixed here, so how the 13 divide among centre
        // and wings may vary from team to team.
        EXPECT_EQ(counts[POSITION_GOALIE], 2);
        EXPECT_EQ(counts[POSITION_LEFT_DEFENCE], 4);
        EXPECT_EQ(counts[POSITION_RIGHT_DEFENCE], 3);
        EXPECT_EQ(counts[POSITION_CENTRE] + counts[POSITION_LEFT_WING] + counts[POSITION_RIGHT_WING], 13);
    }
}

TEST(PlayerGeneration, AttributesStayInRangeAndFitTheirLevels)
{
    FixtureWorld world(3);
    world.generateRosters(4);
    int fittedGoalies = 0, fittedSkaters = 0;
    for (const CPlayer* p : g_PlayerList) {
        for (uint16_t CPlayer::*field : kVisibleAttributes) {
            EXPECT_GE(p->*field, 1);
            EXPECT_LE(p->*field, 20);
        }
        EXPECT_GE(p->InjuryProneness, 2);
        EXPECT_LE(p->InjuryProneness, 18);
        // A region may be zero, so only the upper bound is checked. The values are unsigned, so
        // one that slipped below zero would wrap to a number near 65535 and fail here too.
        for (uint16_t region : {p->ProneLeg, p->ProneTorso, p->ProneArm, p->ProneHead})
            EXPECT_LE(region, 20);
        EXPECT_GE(p->Overall, 1);
        EXPECT_LE(p->Ability, 10.0);
        // The shuffle moves single points between groups, at most four of them, so each fitted group sum ends
        // within four points of its target unless the target lay beyond 7..140.
        const auto sum = [p](std::initializer_list<uint16_t CPlayer::*> fields) {
            int s = 0;
            for (auto f : fields)
                s += p->*f;
            return s;
        };
        if (p->Position == POSITION_GOALIE) {
            // The level is fifty times the average wanted per attribute, and eleven attributes
            // share it: level 500 asks for 10 each, a sum of 110. The cast drops the fraction, so
            // level 505 gives 111.1 and a target of 111.
            const int target = int(p->GoalieLevel / 50.0 * 11);
            const int s = sum({&CPlayer::Blocker, &CPlayer::Glove, &CPlayer::LowShots, &CPlayer::GPassing,
                               &CPlayer::GPokecheck, &CPlayer::GPositioning, &CPlayer::GPuckhandling,
                               &CPlayer::Rebound, &CPlayer::Recovery, &CPlayer::Reflexes, &CPlayer::GSkating});
            // Eleven attributes of 1 to 20 can only sum to 11 through 220. A level of 1050 would
            // ask for 231, which no fitting can reach, so such players are left out rather than
            // counted as failures.
            if (target >= 11 && target <= 220) {
                ++fittedGoalies;
                EXPECT_NEAR(s, target, 4) << "goalie level " << p->GoalieLevel;
            }
        } else {
            // Same rule as for goalies with seven attributes: level 540 gives 75.6, cut to 75.
            const int target = int(p->OffenceLevel / 50.0 * 7);
            const int s = sum({&CPlayer::GettingOpen, &CPlayer::OffensiveRead, &CPlayer::Passing,
                               &CPlayer::Puckhandling, &CPlayer::Screening, &CPlayer::ShootingAccuracy,
                               &CPlayer::ShootingRange});
            if (target >= 7 && target <= 140) {
                ++fittedSkaters;
                EXPECT_NEAR(s, target, 4) << "offence level " << p->OffenceLevel;
            }
        }
    }
    // Most targets lie inside the range, so most players had their sums checked.
    EXPECT_GT(fittedGoalies, 0);
    // Guards against a test that passes because the range conditions above skipped nearly
    // everyone. The list size includes goalies, so skaters alone must make up more than half of
    // all players.
    EXPECT_GT(fittedSkaters, int(g_PlayerList.size()) / 2);
}

TEST(PlayerGeneration, SameSeedGivesTheSamePlayers)
{
    // Holds plain copies, not player pointers, because the world that made the players is local to
    // the generating lambda and is gone by the time two runs are compared.
    struct Snapshot {
        int position, shoots, nation, height, weight, template_, offence, defence, goalie, overall;
        QDate born;
        QString name;
        bool operator==(const Snapshot& o) const
        {
            return position == o.position && shoots == o.shoots && nation == o.nation && height == o.height &&
                   weight == o.weight && template_ == o.template_ && offence == o.offence && defence == o.defence &&
                   goalie == o.goalie && overall == o.overall && born == o.born && name == o.name;
        }
    };
    const auto generate = [](uint32_t seed) {
        FixtureWorld world(2, seed);
        world.generateRosters();
        QList<Snapshot> out;
        // The braces fill Snapshot by position, so this order must follow the member order; two
        // swapped integers would still compile. The offence, defence and goalie members take the
        // potentials, not the levels.
        for (const CPlayer* p : g_PlayerList)
            out.append({p->Position, p->Shoots, p->nation, p->height, p->weight, p->TemplateIndex,
                        p->OffensivePotential, p->DefensivePotential, p->GoaliePotential, p->Overall, p->birthDate,
                        p->GetFullName()});
        return out;
    };
    const QList<Snapshot> first = generate(77);
    EXPECT_TRUE(first == generate(77));
    // Without this check a generator that ignored its seed would pass the test.
    EXPECT_FALSE(first == generate(78));
}

TEST(PlayerGeneration, SwedishEnforcerDrawsUsuallyBecomeTechnicalPlayers)
{
    FixtureWorld world(1);
    int enforcers[2] = {};  // Canada, Sweden
    for (int n = 0; n < 2; ++n) {
        CPlayer player;
        player.nation = uint16_t(n == 0 ? world.canada->index : world.sweden->index);
        player.SetPrimaryPosition(POSITION_CENTRE);
        for (int i = 0; i < 20000; ++i) {
            const int index = player.PickArchetype(-1);
            enforcers[n] += g_PlayerTemplateList.at(index)->name.startsWith(QLatin1String("Enf")) ? 1 : 0;
        }
    }
    // Band width 0.001: about 20 Canadians; a Swede only one time in five.
    EXPECT_GT(enforcers[0], 5);
    // With expected counts near 20 and 4, comparing the two with each other leaves room for chance
    // where an exact ratio would not.
    EXPECT_LT(enforcers[1], enforcers[0]);
}

TEST(PlayerGeneration, JuniorStatusByHardCodedNationNames)
{
    FixtureWorld world(1);
    struct Case {
        Nation* nation;
        int college, major, european;
    };
    // The flags say which statuses may turn up at all: a Swede can get any of the three, a
    // Canadian or American never the European one.
    const Case cases[] = {{world.canada, 1, 1, 0}, {world.usa, 1, 1, 0}, {world.sweden, 1, 1, 1}};
    for (const Case& c : cases) {
        int seen[4] = {};
        // The status is drawn at random, so one player proves nothing. Over 400 draws a permitted
        // status should appear at least once, and a forbidden one must not appear even once.
        for (int i = 0; i < 400; ++i) {
            CPlayer player;
            player.nation = uint16_t(c.nation->index);
            player.PotentialRating = 6.0;
            player.AssignJuniorStatus();
            ++seen[player.JuniorStatus];
        }
        // Each player must be given some status; the draw may not leave one at none.
        EXPECT_EQ(seen[JUNIOR_STATUS_NONE], 0);
        EXPECT_EQ(seen[JUNIOR_STATUS_COLLEGE] > 0, c.college == 1) << c.nation->name.toStdString();
        EXPECT_EQ(seen[JUNIOR_STATUS_MAJOR_JUNIOR] > 0, c.major == 1) << c.nation->name.toStdString();
        EXPECT_EQ(seen[JUNIOR_STATUS_EUROPEAN_JUNIOR] > 0, c.european == 1) << c.nation->name.toStdString();
    }
}

TEST(PlayerGeneration, BirthplaceFallsBackToTheIihfMembersRegion)
{
    FixtureWorld world(1);
    // A club without a city in a league without a nation: the nation comes from "IIHF Members".
    CTeam* team = world.teams.first();
    team->cityId = -1;
    // An index far past the end of the nation list, so the league cannot supply a nation either.
    world.league->m_nNationIndex = 9999;
    for (int i = 0; i < 50; ++i) {
        CPlayer player;
        player.FranchiseId = team->id;
        player.AssignBirthplace();
        // These two are assertions, not expectations, because the next line uses the city as a
        // list index and must not run with a bad one.
        ASSERT_LT(player.nation, g_NationList.size());
        ASSERT_GE(player.birthCity, 0);
        // Walks from city to state to nation, so the birthplace and the nationality cannot
        // disagree.
        EXPECT_EQ(g_StateList.at(g_CityList.at(player.birthCity)->stateIndex)->nationIndex, player.nation);
    }
    // A club in a Finnish city: born somewhere in Finland.
    team->cityId = world.cities.at(2 * world.finland->index + 1)->index;
    CPlayer finn;
    finn.FranchiseId = team->id;
    finn.AssignBirthplace();
    EXPECT_EQ(finn.nation, world.finland->index);
}

TEST(PlayerGeneration, FittingMovesOnlyFreeMembersFrontFirst)
{
    FixtureWorld world(1);
    // Taken before the append, so it is the index the new template will have.
    const int index = g_PlayerTemplateList.size();
    auto* tmpl = new PlayerTemplate;
    tmpl->name = QStringLiteral("Fitting Centre");
    const uint16_t values[7] = {12, 10, 10, 9, 8, 11, 10};  // GettingOpen, OffensiveRead, Passing, ...
    // Runs parallel to the values above: GettingOpen is number 36, OffensiveRead 41, Passing 37
    // and so on. The expected arrays and the array read back below keep this order as well.
    const int numbers[7] = {36, 41, 37, 38, 35, 39, 40};
    for (int i = 0; i < 7; ++i)
        tmpl->SetValue(numbers[i], values[i]);
    g_PlayerTemplateList.append(tmpl);
    struct Case {
        uint16_t level;
        uint16_t presetPassing;
        std::array<uint16_t, 7> expected;
    };
    // The last row traced: Passing is preset to 15 instead of the template's 10, so the sum starts
    // at 75 against a target of 70. One point comes off each free member from the front, passing
    // over Passing, and the five are used up at ShootingAccuracy, so ShootingRange keeps its 10.
    const Case cases[] = {
        {500, 0, {12, 10, 10, 9, 8, 11, 10}},   // sum 70 = target
        {550, 0, {13, 11, 11, 10, 9, 12, 11}},  // seven points, one each
        {540, 0, {13, 11, 11, 10, 9, 11, 10}},  // 75: the first five gain
        {500, 15, {11, 9, 15, 8, 7, 10, 10}},   // a preset member stays; 5 points come off the others
    };
    for (const Case& c : cases) {
        // A fresh player for each row, since fitting treats a nonzero attribute as preset and
        // results left from the row before would no longer move.
        CPlayer p;
        p.Position = POSITION_CENTRE;
        p.TemplateIndex = index;
        p.OffenceLevel = c.level;
        p.Passing = c.presetPassing;
        p.FitAttributesToLevels();
        const std::array<uint16_t, 7> got = {p.GettingOpen, p.OffensiveRead, p.Passing, p.Puckhandling,
                                             p.Screening, p.ShootingAccuracy, p.ShootingRange};
        EXPECT_EQ(got, c.expected) << "level " << c.level;
    }
}

}  // namespace
