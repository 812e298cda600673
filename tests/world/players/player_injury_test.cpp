// Tests of a player's injuries: the daily course through recovery stages and setbacks, condition and goalie
// freshness after play and rest, and new injuries chosen by situation and proneness.
#include "foundation/trace_log.h"
#include "database/database.h"
#include "news/message.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/game.h"
#include "world/injury_type.h"
#include "world/leagues/league.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Kept as a variable so that a test can move the world date to another year. SetUp puts it back to
// 15 August 2017, so a changed date does not reach the next test of the fixture.
QDate s_todayPlayerInjury(2017, 8, 15);
// A plain function, because its address goes into g_PersonWorldServices.currentDate. It reads the
// variable at the time of the call, so a date changed in the middle of a test counts at once.
QDate todayPlayerInjury()
{
    return s_todayPlayerInjury;
}

// Takes the same two steps, seed and then reload, as referenceDraws. Both must stay alike, or the
// expected draws no longer match those the player's methods get.
void seedGame(uint32_t seed)
{
    g_Random.seed(seed);
    g_Random.reload();
}

// The draws the program-wide generator gives after seedGame(seed), taken from a second generator.
std::vector<double> referenceDraws(uint32_t seed, int count)
{
    // A generator of its own leaves g_Random where it stands, so the expected draws can be
    // computed before or after seedGame without shifting the draws under test.
    RandomGenerator reference;
    reference.seed(seed);
    reference.reload();
    std::vector<double> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(reference.rand());
    return draws;
}

// One club (id 0) in a league (id 0) with a trainer (staff id 0), the injury types the test adds and the
// world date s_todayPlayerInjury; everything is taken down again afterwards.
class InjuryWorld : public ::testing::Test
{
protected:
    // Some tests call TearDown and SetUp by hand for each row of a table, so this must build the
    // whole world from empty lists. The league, club and trainer each have id 0 and are the first
    // entry of their list.
    void SetUp() override
    {
        s_todayPlayerInjury = QDate(2017, 8, 15);
        g_PersonWorldServices.currentDate = &todayPlayerInjury;
        league = new CLeague;
        league->m_iId = 0;
        g_LeagueList.append(league);
        club = new CTeam;
        club->id = 0;
        club->leagueId = 0;
        g_TeamList.append(club);
        trainer = new CPersonal;
        trainer->id = 0;
        trainer->trainerSkill = 5;
        g_PersonalList.append(trainer);
        // The slot holds the trainer's staff id, not a pointer; a test sets it to -1 to have no
        // trainer.
        club->coachingStaffSlots[COACH_SLOT_TRAINER] = 0;
        joinClub(player);
    }

    // Each list is cleared right after its objects are deleted, since qDeleteAll leaves the dead
    // pointers in place. A second call then finds empty lists, which lets a test run this by hand
    // before the framework does.
    void TearDown() override
    {
        qDeleteAll(g_InjuryTypeList);
        g_InjuryTypeList.clear();
        qDeleteAll(g_TeamList);
        g_TeamList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        qDeleteAll(g_LeagueList);
        g_LeagueList.clear();
        g_PersonWorldServices.currentDate = nullptr;
    }

    // A type with the same weight for every situation unless weights are given.
    InjuryType* addType(uint16_t stage, uint16_t bodyArea, uint16_t minDays, uint16_t maxDays, uint16_t weight = 10,
                        const QString& name = QString())
    {
        auto* type = new InjuryType;
        // The id is the list size before the append, so it equals the type's index: the first type
        // added is 0, the second 1. The tests compare InjuryId with these numbers.
        type->id = g_InjuryTypeList.size();
        type->injury_class = stage;
        type->body_part = bodyArea;
        type->min_days = minDays;
        type->max_days = maxDays;
        type->name = name;
        // The entry for a situation is at its number less one: situation 2 reads
        // occasion_weights[1].
        for (uint16_t& w : type->occasion_weights)
            w = weight;
        g_InjuryTypeList.append(type);
        return type;
    }

    // Id 7 is the number the tests later expect in the club's injuredPlayerToReport. It is static
    // and takes the player as an argument so that players local to a test can join as well.
    static void joinClub(CPlayer& p)
    {
        p.id = 7;
        p.teamId = 0;
        p.Position = POSITION_CENTRE;
    }

    // Sets the four fields directly, so it takes no draw and adds nothing to the injury history or
    // the club's injury days. What a test later finds there comes from the call it checks.
    void injure(CPlayer& p, int32_t type, uint16_t days, bool recovering, uint16_t stage)
    {
        p.InjuryId = type;
        p.InjuryDaysLeft = days;
        p.InjuryRecovering = recovering;
        p.InjuryStage = stage;
    }

    // The global lists own these three objects and TearDown deletes them through the lists. After
    // a SetUp by hand the pointers lead to new objects, so club must be read afresh and not kept
    // from an earlier row.
    CLeague* league = nullptr;
    CTeam* club = nullptr;
    CPersonal* trainer = nullptr;
    // Lives for the whole test. A repeated SetUp resets only his id, club and position, so tests
    // that run through rows use a new local CPlayer for each one.
    CPlayer player;
};

// ---- Daily course of an injury

struct CourseDay {
    // The state expected after one call of UpdateInjury.
    uint16_t daysLeft;
    bool recovering;
    uint16_t stage;
    int32_t injuryId;
};

TEST_F(InjuryWorld, InjuryClimbsDownTheRecoveryStagesAndHeals)
{
    // Trainer 20 against a leg proneness of 1: every roll (1-40) is at most 20 - 1 + 21 and succeeds.
    trainer->trainerSkill = 20;
    player.ProneLeg = 1;
    // Below 70, so that the lift to 70 on healing can be seen.
    player.Fitness = 40;
    addType(5, 2, 10, 30);
    injure(player, 0, 16, false, 5);
    seedGame(11);

    std::vector<CourseDay> expected = {
        {15, false, 5, 0},
        {14, false, 5, 0},
        {13, true, 4, 0},  // the decision day at 14 starts the recovery
    };
    // Twelve days, from 12 down to 1, on which only the day count moves and the stage stays at 4.
    // With the 3 days before and the 4 after, the list covers 19 calls.
    for (uint16_t d = 12; d >= 1; --d)
        expected.push_back({d, true, 4, 0});
    expected.push_back({1, true, 3, 0});  // from here on every day at 1 is a decision day
    expected.push_back({1, true, 2, 0});
    expected.push_back({1, true, 1, 0});
    expected.push_back({0, false, 0, -1});

    for (size_t day = 0; day < expected.size(); ++day) {
        SCOPED_TRACE(day + 1);
        player.UpdateInjury();
        EXPECT_EQ(player.InjuryDaysLeft, expected[day].daysLeft);
        EXPECT_EQ(player.InjuryRecovering, expected[day].recovering);
        EXPECT_EQ(player.InjuryStage, expected[day].stage);
        EXPECT_EQ(player.InjuryId, expected[day].injuryId);
    }
    // Healing lifts the freshness of a skater too.
    EXPECT_EQ(player.Fitness, 70);
    // One more day for a healed player must leave him healed.
    player.UpdateInjury();
    EXPECT_EQ(player.InjuryId, -1);
}

TEST_F(InjuryWorld, FailedRollAtFourteenDaysBringsASetback)
{
    // Trainer 0 against leg proneness 60: every roll fails (limit -39) and every second draw (1-50) is below
    // 60 - 0, so the injury is set back by 10 / 2 + 7 days.
    trainer->trainerSkill = 0;
    player.ProneLeg = 60;
    addType(5, 2, 10, 30);
    injure(player, 0, 14, false, 5);
    seedGame(5);
    player.UpdateInjury();
    // 14 + 10 / 2 + 7 = 26. The seed has no part in it: the second draw is at most 50 and so is
    // always below 60.
    EXPECT_EQ(player.InjuryDaysLeft, 26);
    EXPECT_FALSE(player.InjuryRecovering);
    // Twelve quiet days bring him back to the decision day.
    for (int i = 0; i < 12; ++i)
        player.UpdateInjury();
    EXPECT_EQ(player.InjuryDaysLeft, 14);
    player.UpdateInjury();
    // A setback can come again at each decision day; the first one does not protect him from the
    // next.
    EXPECT_EQ(player.InjuryDaysLeft, 26);
}

TEST_F(InjuryWorld, FailedRollWithoutSetbackStaysAtFourteenDays)
{
    // No trainer (rating 5) and head proneness 20: the roll succeeds up to 6, a setback comes below 18.
    club->coachingStaffSlots[COACH_SLOT_TRAINER] = -1;
    player.ProneHead = 20;
    addType(5, 4, 10, 30);
    // 0 stands for "none found", which is why the search starts at seed 1.
    uint32_t seed = 0;
    for (uint32_t s = 1; s < 500 && seed == 0; ++s) {
        const std::vector<double> u = referenceDraws(s, 2);
        // The same conversions as in the code under test: the first draw becomes 1 to 40, the
        // second 1 to 50. The limit 6 is trainer 5 - proneness 20 + 21.
        const int r = 1 + int(std::floor(40 * u[0]));
        const int r2 = int(std::floor(1 + 50 * u[1]));
        if (r > 6 && r2 >= 18)
            seed = s;
    }
    // Stops here when no seed fits; otherwise the checks below would run on draws that do not show
    // the case.
    ASSERT_NE(seed, 0u);
    injure(player, 0, 14, false, 5);
    seedGame(seed);
    player.UpdateInjury();
    EXPECT_EQ(player.InjuryDaysLeft, 14);
    EXPECT_FALSE(player.InjuryRecovering);
    EXPECT_EQ(player.InjuryStage, 5);
    // Both draws were taken; the next day draws again.
    EXPECT_DOUBLE_EQ(g_Random.rand(), referenceDraws(seed, 3)[2]);
}

// At one day left and recovering, each call is a decision day. The limit is 0 - 60 + 21 = -39, so
// all five rolls fail, and the days, the stage and the recovery stay as they were.
TEST_F(InjuryWorld, FailedRollWhileRecoveringCostsNothing)
{
    trainer->trainerSkill = 0;
    player.ProneArm = 60;
    addType(2, 1, 10, 30);
    injure(player, 0, 1, true, 3);
    seedGame(3);
    for (int day = 0; day < 5; ++day)
        player.UpdateInjury();
    EXPECT_EQ(player.InjuryDaysLeft, 1);
    EXPECT_EQ(player.InjuryStage, 3);
    EXPECT_TRUE(player.InjuryRecovering);
    // One roll a day and no setback draw.
    EXPECT_DOUBLE_EQ(g_Random.rand(), referenceDraws(3, 6)[5]);
}

// Two days are fewer than the 14 of the decision day, so the injury never goes through the
// recovery stages: 2, then 1, then healed, with the stage going straight from 5 to 0.
TEST_F(InjuryWorld, ShortInjuryHealsWhenItsDaysRunOut)
{
    addType(5, 3, 2, 5);
    injure(player, 0, 2, false, 5);
    player.Fitness = 90;
    player.UpdateInjury();
    EXPECT_EQ(player.InjuryDaysLeft, 1);
    EXPECT_EQ(player.InjuryId, 0);
    player.UpdateInjury();
    EXPECT_EQ(player.InjuryId, -1);
    EXPECT_EQ(player.InjuryStage, 0);
    EXPECT_EQ(player.Fitness, 90);  // only lifted when below 70
}

// InjuryId 3 has no entry in the empty list. The day count must not run down either, so he keeps
// both the injury and its 20 days.
TEST_F(InjuryWorld, InjuryOfAnUnknownTypeIsLeftAlone)
{
    injure(player, 3, 20, false, 5);  // no injury types loaded
    player.UpdateInjury();
    EXPECT_EQ(player.InjuryDaysLeft, 20);
    EXPECT_EQ(player.InjuryId, 3);
}

TEST_F(InjuryWorld, InjuryImposedByNameUsesTheFirstMatchingType)
{
    // The wanted name stands at index 1 with class 3 and at index 2 with class 2, so id 1 and
    // stage 3 show that the first match was taken. The 12 days lie outside that type's range of 1
    // to 5 and are still used as given.
    addType(5, 2, 10, 20, 10, QStringLiteral("Broken Leg"));
    addType(3, 1, 1, 5, 10, QStringLiteral("Sprained Wrist"));
    addType(2, 1, 1, 5, 10, QStringLiteral("Sprained Wrist"));
    club->injuryDays = 4;
    player.InjureByTypeName(QStringLiteral("Sprained Wrist"), 12);
    EXPECT_EQ(player.InjuryId, 1);
    EXPECT_EQ(player.InjuryDaysLeft, 12);
    EXPECT_EQ(player.InjuryStage, 3);
    EXPECT_EQ(player.InjuryDate, QDate(2017, 8, 15));
    EXPECT_EQ(club->injuryDays, 16);
    EXPECT_TRUE(club->injuryFlag);
    EXPECT_EQ(club->injuredPlayerToReport, 7);

    // A name that matches no type leaves the player uninjured.
    CPlayer other;
    other.InjureByTypeName(QStringLiteral("Torn Ligament"), 30);
    EXPECT_EQ(other.InjuryId, -1);
    EXPECT_EQ(other.InjuryDaysLeft, 0);
}

// ---- Condition and goalie freshness

TEST_F(InjuryWorld, ConditionRecoversByRestUnlessInjured)
{
    // At stamina 15 a healthy player gains 15 up to 100, and a recovering one gains 7 up to 80: 79
    // + 7 = 86 is cut to 80. An injured player who is not yet recovering gains nothing.
    struct Row {
        int32_t injuryId;
        bool recovering;
        uint16_t stamina;
        uint16_t before;
        uint16_t after;
    };
    addType(2, 1, 1, 5);
    const Row rows[] = {
        {-1, false, 15, 50, 65},  // + 7 + 8
        {-1, false, 15, 95, 100},
        {-1, false, 15, 100, 100},
        {0, true, 15, 50, 57},
        {0, true, 15, 79, 80},
        {0, true, 10, 90, 80},  // a recovering player above 80 is brought down to 80
        {0, false, 15, 50, 50},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.injuryId << " " << row.recovering << " " << row.before);
        CPlayer p;
        p.InjuryId = row.injuryId;
        p.InjuryRecovering = row.recovering;
        p.Stamina = row.stamina;
        p.Condition = row.before;
        p.RecoverCondition();
        EXPECT_EQ(p.Condition, row.after);
    }
}

TEST_F(InjuryWorld, GoalieFreshnessRecoversByRest)
{
    // The gain is a multiple of GoalieStamina that depends on the year. The rows stand at the
    // edges: 5 x in 1963, 4 x in 1964 and 1970, 2.5 x from 1971. Proneness 15 takes off 15 / 10 =
    // 1 in whole numbers, so 50 + 37.5 - 1 = 86.5 gives 87, while proneness 8 takes off nothing.
    struct Row {
        int year;
        uint16_t goalieStamina;
        uint16_t bigGames;
        uint16_t seasonPhase;
        uint16_t proneness;
        uint16_t before;
        uint16_t after;
    };
    const Row rows[] = {
        {2017, 15, 10, SEASON_REGULAR, 8, 50, 88},   // 37.5 rounds to 38
        {2017, 15, 10, SEASON_REGULAR, 15, 50, 87},  // less proneness / 10
        {2017, 10, 12, SEASON_PLAYOFFS, 8, 50, 87},  // + BigGames in the playoffs
        {1963, 15, 10, SEASON_REGULAR, 8, 20, 95},   // 5 x
        {1964, 10, 10, SEASON_REGULAR, 8, 50, 90},   // 4 x
        {1970, 10, 10, SEASON_REGULAR, 8, 50, 90},
        {1971, 10, 10, SEASON_REGULAR, 8, 50, 75},
        {1960, 15, 10, SEASON_REGULAR, 8, 50, 100},  // kept at 100
        {2017, 0, 10, SEASON_REGULAR, 20, 1, 0},     // kept at 0
        {2017, 15, 10, SEASON_REGULAR, 8, 100, 100}, // fresh goalies are left alone
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.year << " " << row.goalieStamina << " " << row.before);
        // Must be set before RecoverGoalieFreshness, which gets the year through the date
        // function.
        s_todayPlayerInjury = QDate(row.year, 11, 1);
        // The phase belongs to the league, which the goalie reaches through his club; hence the
        // teamId 0 below.
        league->m_nSeasonPhase = row.seasonPhase;
        CPlayer goalie;
        goalie.teamId = 0;
        goalie.Position = POSITION_GOALIE;
        goalie.GoalieStamina = row.goalieStamina;
        goalie.BigGames = row.bigGames;
        goalie.InjuryProneness = row.proneness;
        goalie.Fitness = row.before;
        goalie.RecoverGoalieFreshness();
        EXPECT_EQ(goalie.Fitness, row.after);
    }
}

// Without a club there is no league to give a season phase, and the goalie is set to 100 whatever
// his stamina. A club id that leads to no club counts as no club.
TEST_F(InjuryWorld, GoalieWithoutClubIsFreshAndSkatersAreLeftAlone)
{
    CPlayer goalie;
    goalie.Position = POSITION_GOALIE;
    goalie.Fitness = 30;
    goalie.RecoverGoalieFreshness();
    EXPECT_EQ(goalie.Fitness, 100);
    goalie.teamId = 5;  // no such club
    goalie.Fitness = 30;
    goalie.RecoverGoalieFreshness();
    EXPECT_EQ(goalie.Fitness, 100);

    // He is a centre, so his GoalieStamina of 10 must have no effect.
    player.Fitness = 70;
    player.GoalieStamina = 10;
    player.RecoverGoalieFreshness();
    EXPECT_EQ(player.Fitness, 70);
}

TEST(PlayerGoalieFatigue, GoalieTiresWithTheMinutesHePlayed)
{
    // The loss is half the minutes, rounded with halves up, less 5. For 65 minutes that is 33 - 5
    // = 28, leaving 72; for 3 minutes 2 - 5 = -3, a gain of 3. The loss is at most 40, and the
    // result stays within 0 to 100.
    struct Row {
        uint16_t before;
        int minutes;
        uint16_t after;
    };
    const Row rows[] = {
        {100, 60, 75},   // 30 - 5
        {100, 100, 60},  // 50 - 5 capped at 40
        {100, 65, 72},   // 33 - 5
        {100, 0, 100},
        {100, 9, 100},   // 5 - 5
        {90, 3, 93},     // 2 - 5: a short appearance leaves him fresher
        {99, 1, 100},    // never above 100
        {10, 60, 0},     // never below 0
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.before << " " << row.minutes);
        CPlayer goalie;
        goalie.Position = POSITION_GOALIE;
        goalie.Fitness = row.before;
        // The return value is the new freshness, which is also stored in Fitness; both are
        // checked.
        EXPECT_EQ(goalie.TireGoalie(row.minutes), row.after);
        EXPECT_EQ(goalie.Fitness, row.after);
    }
}

TEST(PlayerCondition, GameCostsConditionByTheEnduranceLeft)
{
    // The bands are 60 wide, and the rows stand on both sides of each edge: 60 left costs at least
    // 16 points, 61 at least 11. Above 240 the game costs nothing.
    struct Row {
        uint16_t enduranceLeft;
        int base;  // loss = floor(base + 5u); -1 for no loss and no draw
    };
    const Row rows[] = {{0, 21},   {1, 16},   {60, 16},  {61, 11},  {120, 11},
                        {121, 6},  {180, 6},  {181, 1},  {240, 1},  {241, -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.enduranceLeft);
        const uint32_t seed = 100 + row.enduranceLeft;
        const std::vector<double> u = referenceDraws(seed, 1);
        seedGame(seed);
        CPlayer p;
        p.Condition = 100;
        p.GameEnduranceLeft = row.enduranceLeft;
        p.LoseConditionAfterGame();
        const int loss = row.base < 0 ? 0 : int(std::floor(row.base + 5 * u[0]));
        EXPECT_EQ(p.Condition, 100 - loss);
        if (row.base < 0) {
            // The next draw is still the first one of the seed, so the case without loss took
            // none.
            EXPECT_DOUBLE_EQ(g_Random.rand(), u[0]);
        }
    }
}

// The smallest loss is 21, so each starting value here would end at 0 or less. A player already at
// 0 is raised to 1 as well.
TEST(PlayerCondition, ConditionNeverDropsBelowOne)
{
    for (uint16_t before : {uint16_t(0), uint16_t(1), uint16_t(15), uint16_t(21)}) {
        seedGame(before);
        CPlayer p;
        p.Condition = before;
        p.GameEnduranceLeft = 0;  // loses 21 to 25
        p.LoseConditionAfterGame();
        EXPECT_EQ(p.Condition, 1);
    }
}

// ---- Inflicting injuries

TEST_F(InjuryWorld, ArmPronenessAndTheBodyAreaFactorsWeightTheCandidates)
{
    // Proneness above 13 adds the excess to the type's weight; then the area factor applies, 0.8
    // for the arm and 1.1 for the leg, and the result is rounded. Arm 18 with weight 10 gives 0.8
    // x 15 = 12.
    struct Row {
        uint16_t proneArm;
        uint16_t proneLeg;
        uint16_t armWeight;
        uint16_t legWeight;
        int expectedArm;  // weights after proneness and area factor
        int expectedLeg;
    };
    const Row rows[] = {
        {18, 8, 10, 10, 12, 11},  // arm: nearest(0.8 x (10 - 13 + 18)) = 12; leg: nearest(11.0)
        {8, 8, 10, 5, 8, 6},      // leg: nearest(5.5) = 6, halves go up
        {13, 14, 10, 10, 8, 12},  // 13 is not above 13; leg: nearest(1.1 x 11) = 12
    };
    for (const Row& row : rows) {
        // Clears the types of the row before, which would otherwise remain candidates and change
        // the total.
        TearDown();
        SetUp();
        addType(5, 1, 20, 20, row.armWeight);
        addType(5, 2, 20, 20, row.legWeight);
        addType(5, 3, 20, 20, 10);  // torso: no factor
        const int total = row.expectedArm + row.expectedLeg + 10;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << row.proneArm << " seed " << seed);
            CPlayer p;
            p.ProneArm = row.proneArm;
            p.ProneLeg = row.proneLeg;
            p.InjuryProneness = 1;
            seedGame(seed);
            ASSERT_TRUE(p.Injure(3, nullptr, false));
            // The first draw picks a point in the summed weights, taken in list order. In the
            // first row the total is 12 + 11 + 10 = 33: 0 to 11 is the arm, 12 to 22 the leg, 23
            // to 32 the torso. The minimum keeps a draw of 1.0 on the last point.
            const int pick = std::min(total - 1, int(total * referenceDraws(seed, 1)[0]));
            const int expectedType = pick < row.expectedArm ? 0 : pick < row.expectedArm + row.expectedLeg ? 1 : 2;
            EXPECT_EQ(p.InjuryId, expectedType);
        }
    }
}

TEST_F(InjuryWorld, SituationWeightAndRecoveryKindChooseTheCandidates)
{
    InjuryType* serious = addType(5, 3, 20, 20, 0);
    serious->occasion_weights[1] = 7;  // only situation 2
    addType(3, 3, 4, 4, 0)->occasion_weights[5] = 4;  // a light one, only situation 6

    // Situation 1 finds only weights of 0, and 0 and 7 are turned down too. In each case the call
    // returns false and the player stays fit.
    for (uint16_t situation : {uint16_t(0), uint16_t(1), uint16_t(7)}) {
        CPlayer p;
        EXPECT_FALSE(p.Injure(situation, nullptr, false)) << situation;
        EXPECT_EQ(p.InjuryId, -1);
    }
    // With the last argument true the class 5 type is passed over even though it alone has weight
    // for situation 2. An injury that starts this way is recovering from its first day, and its
    // stage is the type's class.
    CPlayer light;
    EXPECT_FALSE(light.Injure(2, nullptr, true));  // the only type for situation 2 is serious
    EXPECT_TRUE(light.Injure(6, nullptr, true));
    EXPECT_EQ(light.InjuryId, 1);
    EXPECT_TRUE(light.InjuryRecovering);
    EXPECT_EQ(light.InjuryStage, 3);
    CPlayer hurt;
    EXPECT_TRUE(hurt.Injure(2, nullptr, false));
    EXPECT_EQ(hurt.InjuryId, 0);
    EXPECT_FALSE(hurt.InjuryRecovering);
    EXPECT_EQ(hurt.InjuryStage, 5);
}

TEST_F(InjuryWorld, InjuryWithoutAnyTypeChangesNothingAndDrawsNothing)
{
    seedGame(9);
    EXPECT_FALSE(player.Injure(1, nullptr, false));
    EXPECT_EQ(player.InjuryId, -1);
    EXPECT_EQ(player.InjuryHistoryCount, 0);
    EXPECT_EQ(club->injuryDays, 0);
    // The generator still stands at the first draw, so the call gave up before choosing.
    EXPECT_DOUBLE_EQ(g_Random.rand(), referenceDraws(9, 1)[0]);
}

TEST_F(InjuryWorld, InjuryPronePlayerIsOutLonger)
{
    addType(5, 3, 5, 10);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        const std::vector<double> u = referenceDraws(seed, 3);
        // The order of draws is type, days, proneness check. The days are 5 to 10; a check from 1
        // to 20 that falls below the proneness of 15 adds half the distance to the maximum. A draw
        // of 0.4 gives 7 days, lengthened to 7 + 3 / 2 = 8, so the maximum is never passed.
        int days = int(5 + 6 * u[1]);
        const int c = int(20 * u[2] + 1);
        if (c < 15)
            days += (10 - days) / 2;
        CPlayer p;
        p.InjuryProneness = 15;
        seedGame(seed);
        ASSERT_TRUE(p.Injure(1, nullptr, false));
        EXPECT_EQ(p.InjuryDaysLeft, days);
    }
}

TEST_F(InjuryWorld, NewInjuryReplacesTheRunningOneOnlyWhenItMatters)
{
    // Between two injuries of the same kind only a longer one replaces the old. Between kinds the
    // length does not count: a serious one always displaces a light one, and a light one never
    // displaces a serious one.
    struct Row {
        uint16_t daysLeft;
        bool recovering;
        uint16_t newDays;
        bool startsRecovering;
        bool replaced;
    };
    const Row rows[] = {
        {35, false, 20, false, false},  // shorter: ignored
        {35, false, 35, false, false},  // as long: ignored
        {35, false, 50, false, true},   // longer: replaces
        {30, false, 10, true, false},   // a light one during a longer serious one
        {5, true, 3, false, true},      // a serious one while a light one recovers, even when shorter
        {5, true, 3, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.daysLeft << " " << row.recovering << " " << row.newDays);
        TearDown();
        SetUp();
        // With weight 0 it cannot be chosen, so a new injury has type 1 and InjuryId tells the two
        // apart.
        addType(5, 3, 40, 40, 0);  // the running injury's type, never drawn
        addType(row.startsRecovering ? 2 : 5, 3, row.newDays, row.newDays);
        CPlayer p;
        joinClub(p);
        injure(p, 0, row.daysLeft, row.recovering, row.recovering ? 2 : 5);
        seedGame(1);
        EXPECT_EQ(p.Injure(4, nullptr, row.startsRecovering), row.replaced);
        EXPECT_EQ(p.InjuryId, row.replaced ? 1 : 0);
        EXPECT_EQ(p.InjuryDaysLeft, row.replaced ? row.newDays : row.daysLeft);
        EXPECT_EQ(p.InjuryHistoryCount, row.replaced ? 1 : 0);
        // The club is charged the full days of the new injury, not the difference: 50 days over 35
        // remaining add 50. An ignored injury adds nothing.
        EXPECT_EQ(club->injuryDays, row.replaced ? row.newDays : 0);
    }
}

TEST_F(InjuryWorld, AppliedInjuryIsRecordedAndCountedAgainstTheClub)
{
    addType(5, 2, 12, 12);
    club->injuryDays = 3;
    player.InjuryProneness = 1;
    seedGame(4);
    ASSERT_TRUE(player.Injure(1, nullptr, false));
    EXPECT_EQ(player.InjuryId, 0);
    EXPECT_EQ(player.InjuryDaysLeft, 12);
    EXPECT_EQ(player.InjuryDate, QDate(2017, 8, 15));
    ASSERT_EQ(player.InjuryHistoryCount, 1);
    // The columns of a history row: type id, days, year, month and day.
    const int row[] = {0, 12, 2017, 8, 15};
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(player.GetInjuryHistoryValue(0, column), row[column]) << column;
    EXPECT_EQ(club->injuryDays, 15);
    EXPECT_TRUE(club->injuryFlag);
    EXPECT_EQ(club->injuredPlayerToReport, 7);
    // A player without a club is injured all the same.
    CPlayer free;
    EXPECT_TRUE(free.Injure(1, nullptr, false));
    EXPECT_EQ(club->injuryDays, 15);
}

TEST_F(InjuryWorld, LongInjuryMakesThePlayerMoreProne)
{
    struct Row {
        uint16_t days;
        uint16_t bodyArea;
        uint16_t proneness;
        uint16_t areaProneness;
        uint16_t pronenessAfter;
        uint16_t areaAfter;
    };
    // The 30-day row must stay last: the check after the loop reads the generator as the last row
    // left it.
    const Row rows[] = {
        {91, 2, 8, 8, 9, 9},      // n = 10: both rise on every draw but 1.0
        {91, 2, 20, 20, 20, 20},  // never past 20
        {91, 0, 8, 8, 9, 8},      // an undisclosed area has no proneness of its own
        {30, 2, 8, 8, 8, 8},      // 30 days are not long
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.days << " " << row.bodyArea << " " << row.proneness);
        TearDown();
        SetUp();
        addType(5, row.bodyArea, row.days, row.days);
        CPlayer p;
        joinClub(p);
        p.InjuryProneness = row.proneness;
        p.ProneLeg = row.areaProneness;
        seedGame(21);
        ASSERT_TRUE(p.Injure(1, nullptr, false));
        // Both values are compared for each row, since the general proneness and that of the body
        // area grow by separate draws.
        EXPECT_EQ(p.InjuryProneness, row.pronenessAfter);
        EXPECT_EQ(p.ProneLeg, row.areaAfter);
    }
    // 30 days take no growth draws: pick, days and the proneness check only.
    EXPECT_DOUBLE_EQ(g_Random.rand(), referenceDraws(21, 4)[3]);
}

TEST_F(InjuryWorld, ThirtyOneDaysGiveTheProneGrowthFortyChancesInAHundred)
{
    // Equal minimum and maximum fix the length at 31 days, the first that counts as long.
    addType(5, 3, 31, 31);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // The first three draws go to the type, the days and the proneness check. The fourth
        // decides the general proneness and the fifth that of the torso, which is drawn even when
        // the fourth brought no growth.
        const std::vector<double> u = referenceDraws(seed, 5);
        // A draw of 0.395 gives 40 and he becomes more prone; 0.40 gives 41 and he does not.
        const bool grows = int(100 * u[3] + 1) <= 40;  // n = 4
        const bool areaGrows = int(100 * u[4] + 1) <= 60;
        CPlayer p;
        p.InjuryProneness = 1;  // no lengthening
        p.ProneTorso = 8;
        seedGame(seed);
        ASSERT_TRUE(p.Injure(1, nullptr, false));
        EXPECT_EQ(p.InjuryProneness, grows ? 2 : 1);
        EXPECT_EQ(p.ProneTorso, areaGrows ? 9 : 8);
    }
}

TEST_F(InjuryWorld, InjuryNewsGoesOutForStarsLongInjuriesAndHumanClubs)
{
    // The rows stand on both sides of each limit: ability 8.0 needs 15 days, 7.0 needs 90 and 6.5
    // needs 120. At 9.6 two days are enough, and at 5.9 even 300 bring no news.
    struct Row {
        double ability;
        uint16_t days;
        bool news;
    };
    const Row rows[] = {
        {9.6, 2, true},   {9.4, 2, false},   {8.0, 15, true},  {8.0, 14, false}, {7.0, 90, true},
        {7.0, 89, false}, {6.5, 119, false}, {6.5, 120, true}, {5.9, 300, false},
    };
    // The open game's message store counts the news delivered.
    DATABASE db(QStringLiteral("Injuries.lg"));
    // db is local to this test, so the global pointer must be put back before it goes out of
    // scope.
    DATABASE* previous = g_DATABASE;
    g_DATABASE = &db;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.ability << " " << row.days);
        TearDown();
        SetUp();
        addType(5, 3, row.days, row.days);
        CPlayer p;  // no club: his perceived ability is his ability
        p.Ability = row.ability;
        p.InjuryProneness = 1;
        // The messages of earlier rows stay in the store, so only the increase is counted.
        const int before = db.m_lMessages.size();
        ASSERT_TRUE(p.Injure(1, nullptr, false));
        EXPECT_EQ(db.m_lMessages.size() - before, row.news ? 1 : 0);
    }
    // A human manager hears of every injury of his players, however short.
    club->generalManagerId = 0;
    // The fixture's single staff member, id 0, is both trainer and general manager here.
    trainer->humanManager = true;
    ASSERT_TRUE(club->IsHumanControlled());
    // The type left by the last row still gives 300 days, which brought no news at ability 5.9. At
    // ability 1.0 the message can therefore only come from the human manager.
    player.Ability = 1.0;
    player.InjuryProneness = 1;
    const int before = db.m_lMessages.size();
    ASSERT_TRUE(player.Injure(1, nullptr, false));
    EXPECT_EQ(db.m_lMessages.size() - before, 1);
    EXPECT_EQ(db.m_lMessages.last()->category, CategoryInjuryNews);
    EXPECT_EQ(db.m_lMessages.last()->playerIds[0], player.id);
    g_DATABASE = previous;
}

TEST(PlayerConditioning, CombinesPronenessAndStamina)
{
    struct Row {
        uint16_t proneness;
        uint16_t stamina;
        uint16_t conditioning;
    };
    // Even a proneness of 250, far beyond the 20 at which growth stops, gives a small positive
    // value.
    const Row rows[] = {{18, 15, 17}, {8, 10, 15}, {9, 1, 10}, {250, 5, 3}};
    for (const Row& row : rows) {
        CPlayer p;
        p.InjuryProneness = row.proneness;
        p.Stamina = row.stamina;
        EXPECT_EQ(p.GetConditioning(), row.conditioning) << row.proneness << " " << row.stamina;
    }
}

}  // namespace

namespace {

// ---- Game preparation

class GamePreparation : public ::testing::Test
{
protected:
    // The player's game methods read the engine settings through g_CSim, so it points to the
    // fixture's own sim during the test; TearDown puts the earlier pointer back.
    void SetUp() override
    {
        previous = g_CSim;
        g_CSim = &sim;
        // All set to 10, so that each expected copy shows its adjustment as the distance from 10.
        for (uint16_t* a : {&player.Screening, &player.ShootingRange, &player.Checking, &player.Faceoffs,
                            &player.Hitting, &player.Stamina, &player.Fighting, &player.Bravery, &player.Reflexes,
                            &player.PassShootTendency, &player.Coachability})
            *a = 10;
    }
    void TearDown() override { g_CSim = previous; }

    CSim sim;
    CSim* previous = nullptr;
    CPlayer player;
};

TEST_F(GamePreparation, CopiesTheAttributesWithTheEngineSettings)
{
    // A league level below 13 raises the copies tied to it by the difference: offence 11 gives
    // screening 10 + 2, defence 10 gives checking and hitting 10 + 3, physical 9 gives stamina 10
    // + 4. A level above 13 lowers nothing. Playing at home adds 1 to hitting and bravery.
    // Fighting loses 150 times the distance below 0.05: 0.03 x 150 = 4.5, rounded to 5.
    struct Row {
        const char* what;
        double fightTuning;
        uint16_t offence, defence, stamina;
        bool home;
        uint16_t screening, shootingRange, checking, faceoffs, hitting, staminaCopy, fighting, bravery;
    };
    const Row rows[] = {
        {"neutral", 0.05, 13, 13, 13, false, 10, 10, 10, 10, 10, 10, 10, 10},
        {"away", 0.02, 11, 10, 9, false, 12, 10, 13, 10, 13, 14, 5, 10},  // fighting - nearest(4.5)
        {"home", 0.04, 14, 13, 13, true, 10, 10, 10, 10, 11, 10, 8, 11},  // fighting - nearest(1.5)
        {"fighting not below 1", -0.1, 13, 13, 13, false, 10, 10, 10, 10, 10, 10, 1, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        sim.fightsPerGame = row.fightTuning;
        sim.leagueOffenceLevel = row.offence;
        sim.leagueDefenceLevel = row.defence;
        sim.leaguePhysicalLevel = row.stamina;
        CTeam team;
        // Leftovers of an earlier game, which PrepareForGame must overwrite with 100 and 50.
        player.GameEnergy = 3;
        player.GameRating = 80;
        player.PrepareForGame(&team, row.home);
        EXPECT_EQ(player.GameTeam, &team);
        EXPECT_EQ(player.GameIsHome, row.home ? 1 : 0);
        EXPECT_EQ(player.GameEnergy, 100);
        EXPECT_EQ(player.GameEnduranceLeft, 100);
        EXPECT_EQ(player.GameRating, 50.0);
        EXPECT_EQ(player.GameAttributes[GAME_SCREENING], row.screening);
        EXPECT_EQ(player.GameAttributes[GAME_SHOOTING_RANGE], row.shootingRange);
        EXPECT_EQ(player.GameAttributes[GAME_CHECKING], row.checking);
        EXPECT_EQ(player.GameAttributes[GAME_FACEOFFS], row.faceoffs);
        EXPECT_EQ(player.GameAttributes[GAME_HITTING], row.hitting);
        EXPECT_EQ(player.GameAttributes[GAME_STAMINA], row.staminaCopy);
        EXPECT_EQ(player.GameAttributes[GAME_FIGHTING], row.fighting);
        EXPECT_EQ(player.GameAttributes[GAME_BRAVERY], row.bravery);
        EXPECT_EQ(player.GameAttributes[GAME_REFLEXES], 10);
        EXPECT_EQ(player.GameAttributes[GAME_PASS_SHOOT_TENDENCY], 10);
    }
}

TEST_F(GamePreparation, EnergyAndEnduranceFollowStaminaConditionAndInjury)
{
    // Energy is a stamina part plus 53 for a defenceman or 48 for a forward, less 30 when injured.
    // The condition does not enter: the defenceman at 57 still gets 20 + 53.
    struct Row {
        int32_t position;
        uint16_t staminaCopy;
        uint16_t condition;
        bool injured;
        int32_t energy;
        uint16_t endurance;
    };
    // Endurance is 60 per point of stamina plus 480 for a defenceman or 240 for a forward, scaled
    // by the condition in percent, less 300 when injured. The last row gives 360 x 20 / 100 = 72,
    // and 72 - 300 is held at 0, as the field is unsigned.
    const Row rows[] = {
        {POSITION_LEFT_DEFENCE, 15, 100, false, 26 + 53, 1380},
        {POSITION_RIGHT_DEFENCE, 10, 57, false, 20 + 53, 1080 * 57 / 100},
        {POSITION_CENTRE, 15, 100, false, 26 + 48, 1140},
        {POSITION_LEFT_WING, 12, 90, false, 24 + 48, 960 * 90 / 100},  // not 0 for a forward short of 100
        {POSITION_RIGHT_WING, 15, 100, true, 26 - 30 + 48, 1140 - 300},
        {POSITION_CENTRE, 2, 20, true, 4 - 30 + 48, 0},  // endurance never below 0
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.position << " " << row.staminaCopy << " " << row.condition);
        CPlayer p;
        p.Position = row.position;
        // SetGameEnergy reads the game copy of stamina, not the player's own value. PrepareForGame
        // writes that copy and sets energy and endurance to 100, so in a game it has to run first.
        p.GameAttributes[GAME_STAMINA] = row.staminaCopy;
        p.Condition = row.condition;
        // No injury types are loaded here; an InjuryId of 0 is enough to count as injured.
        p.InjuryId = row.injured ? 0 : -1;
        p.SetGameEnergy();
        EXPECT_EQ(p.GameEnergy, row.energy);
        EXPECT_EQ(p.GameEnduranceLeft, row.endurance);
    }
}

TEST_F(GamePreparation, TiredGoalieLosesAPointOfHisGoalieAndMentalCopies)
{
    player.Position = POSITION_GOALIE;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        // Brings the copies back to 10 for each seed; without it the lost points would add up from
        // one seed to the next.
        player.PrepareForGame(nullptr, false);
        // Already at the lowest value, so it must stay at 1 even when the other copies lose a
        // point.
        player.GameAttributes[GAME_GLOVE] = 1;
        player.Fitness = 60;
        const int r = 1 + int(std::floor(100 * referenceDraws(seed, 1)[0]));
        seedGame(seed);
        player.ApplyGoalieFatigue();
        // One draw from 1 to 100 decides for all the copies together: at freshness 60 a draw of 61
        // or more costs each of them a point.
        const uint16_t expected = 60 < r ? 9 : 10;
        EXPECT_EQ(player.GameAttributes[GAME_REFLEXES], expected);
        EXPECT_EQ(player.GameAttributes[GAME_BRAVERY], expected);
        EXPECT_EQ(player.GameAttributes[GAME_GLOVE], 1);
        // Screening and stamina are neither goalie nor mental copies and keep their 10.
        EXPECT_EQ(player.GameAttributes[GAME_SCREENING], 10);
        EXPECT_EQ(player.GameAttributes[GAME_STAMINA], 10);
    }
    // A fully fresh goalie draws nothing.
    player.Fitness = 100;
    seedGame(3);
    player.ApplyGoalieFatigue();
    EXPECT_DOUBLE_EQ(g_Random.rand(), referenceDraws(3, 1)[0]);
}

}  // namespace
