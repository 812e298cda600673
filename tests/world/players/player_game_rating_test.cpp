// Tests of the in-game performance ratings: goalie events, skater events by tactical role and situation, bounds.
#include "support/allocation_counter.h"
#include "engine/sim.h"
#include "world/players/game_rating_event.h"
#include "world/players/player.h"
#include "world/players/player_role.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

namespace {

constexpr int kNoRole = -1;

// A game in which one home skater stands in an on-ice slot whose roles the test chooses.
class GameRatingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousSim = g_CSim;
        g_CSim = &sim;
        for (int i = 0; i < int(roles.size()); ++i)
            roles[i].id = i;
        unknownRole.id = 40;
        player.id = 17;
        player.Position = POSITION_CENTRE;
        player.GameIsHome = 1;
    }
    void TearDown() override { g_CSim = m_previousSim; }

    const PlayerRole* role(int id) { return id == kNoRole ? nullptr : &roles[id]; }

    // Even strength (five, four or three a side) with the first line or pair on the ice.
    void placeEven(int situation, int slot, int offensiveRole, int defensiveRole)
    {
        sim.strengthSituation = situation;
        sim.playersOnIce[SIDE_HOME][slot] = &player;
        const bool forward = slot < 3;
        UnitRoleList offensive, defensive;
        int index;
        if (situation == STRENGTH_5_ON_5) {
            sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 0;
            sim.homeUnitCodes[UNIT_CODE_EVEN_DEFENCE] = 21;
            offensive = forward ? ROLES_FORWARDS_OFFENSIVE : ROLES_DEFENCE_OFFENSIVE;
            defensive = forward ? ROLES_FORWARDS_DEFENSIVE : ROLES_DEFENCE_DEFENSIVE;
            index = forward ? slot : slot - 3;
        } else {
            ASSERT_EQ(situation, STRENGTH_4_ON_4);
            sim.homeUnitCodes[UNIT_CODE_SPECIAL_FORWARDS] = 13;
            sim.homeUnitCodes[UNIT_CODE_SPECIAL_DEFENCE] = 25;
            offensive = ROLES_4_ON_4_OFFENSIVE;
            defensive = ROLES_4_ON_4_DEFENSIVE;
            index = forward ? slot : 2 + (slot - 3);
        }
        setRole(offensive, index, offensiveRole);
        setRole(defensive, index, defensiveRole);
    }

    // Home power play five on four with the first unit; special teams have one role per slot.
    void placePowerPlay(int slot, int unitRole)
    {
        sim.strengthSituation = STRENGTH_5_ON_4;
        sim.playersOnIce[SIDE_HOME][slot] = &player;
        sim.homeUnitCodes[UNIT_CODE_SPECIAL_FORWARDS] = 4;
        sim.homeUnitCodes[UNIT_CODE_SPECIAL_DEFENCE] = 29;
        setRole(ROLES_POWER_PLAY_5_ON_4, slot, unitRole);
    }

    void setRole(UnitRoleList list, int index, int id)
    {
        QVector<PlayerRole*>& entries = sim.unitRoles[SIDE_HOME][list];
        entries.resize(12);
        entries[index] = id == kNoRole ? nullptr : &roles[id];
    }

    void setRatings(double rating, double offensive, double defensive)
    {
        player.GameRating = rating;
        player.GameOffensiveRating = offensive;
        player.GameDefensiveRating = defensive;
    }

    CSim sim;
    std::array<PlayerRole, 32> roles;
    PlayerRole unknownRole;
    CPlayer player;

private:
    CSim* m_previousSim = nullptr;
};

struct GoalieCase {
    double start;
    uint16_t kind;
    double expected;
};

class GoalieRatingTest : public ::testing::TestWithParam<GoalieCase>
{
};

TEST_P(GoalieRatingTest, AddsTheConstantOfTheKindWithinOneToHundred)
{
    const GoalieCase c = GetParam();
    CPlayer goalie;
    goalie.Position = POSITION_GOALIE;
    goalie.GameRating = c.start;
    goalie.UpdateGameRating(c.kind);
    EXPECT_DOUBLE_EQ(goalie.GameRating, c.expected) << "kind " << c.kind;
    EXPECT_EQ(goalie.GameOffensiveRating, 50.0);
    EXPECT_EQ(goalie.GameDefensiveRating, 50.0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GoalieRatingTest,
    ::testing::Values(GoalieCase{50, GAME_EVENT_SAVE, 51.8}, GoalieCase{50, GAME_EVENT_SAVE_OVERTIME, 50.9},
                      GoalieCase{50, GAME_EVENT_SHOOTOUT_STOP, 51.8}, GoalieCase{50, GAME_EVENT_SAVE_CONTROLLED, 50.5},
                      GoalieCase{50, GAME_EVENT_SAVE_PLAY_ON, 50.3}, GoalieCase{50, GAME_EVENT_BREAKAWAY_STOP, 55},
                      GoalieCase{50, GAME_EVENT_GOAL_AGAINST, 41}, GoalieCase{50, GAME_EVENT_GOAL_AGAINST_OVERTIME, 45.5},
                      GoalieCase{50, GAME_EVENT_SHOOTOUT_GOAL_AGAINST, 49}, GoalieCase{50, GAME_EVENT_SAVE_REBOUND, 48.9},
                      GoalieCase{50, GAME_EVENT_SAVE_STOPPAGE, 49.9}, GoalieCase{50, GAME_EVENT_SHUTOUT, 60},
                      GoalieCase{50, GAME_EVENT_GOALIE_LOSS, 48},
                      // Clamped, not wrapped or negative.
                      GoalieCase{5, GAME_EVENT_GOAL_AGAINST, 1}, GoalieCase{95, GAME_EVENT_SHUTOUT, 100},
                      // Skater kinds and unknown kinds leave a goalie alone.
                      GoalieCase{50, GAME_EVENT_GOAL, 50}, GoalieCase{50, GAME_EVENT_ON_ICE_GOAL_AGAINST, 50},
                      GoalieCase{50, GAME_EVENT_PENALISED_FIRST, 50}, GoalieCase{50, 86, 50},
                      GoalieCase{50, 65535, 50}));

struct SkaterCase {
    const char* name;
    int situation;
    int offensiveRole;
    int defensiveRole;  // ignored on the power play
    uint16_t kind;
    double rating;  // expected changes from 50
    double offensive;
    double defensive;
};

class SkaterRatingTest : public GameRatingTest, public ::testing::WithParamInterface<SkaterCase>
{
};

TEST_P(SkaterRatingTest, MovesTheRatingsByTheRoleTablesAndShares)
{
    const SkaterCase c = GetParam();
    if (c.situation == STRENGTH_5_ON_4)
        placePowerPlay(1, c.offensiveRole);
    else
        placeEven(c.situation, 1, c.offensiveRole, c.defensiveRole);
    player.UpdateGameRating(c.kind);
    EXPECT_NEAR(player.GameRating, 50 + c.rating, 1e-9) << c.name;
    EXPECT_NEAR(player.GameOffensiveRating, 50 + c.offensive, 1e-9) << c.name;
    EXPECT_NEAR(player.GameDefensiveRating, 50 + c.defensive, 1e-9) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Events, SkaterRatingTest,
    ::testing::Values(
        // Share (4 + 5) / (4 + 5 + 1 + 1) = 0.818 is cut to 0.8.
        SkaterCase{"even goal, roles 0 and 5", 0, 0, 5, GAME_EVENT_GOAL, 5.5 * 0.8, 5.5, 0},
        // Share 1 / 6 is raised to 0.2.
        SkaterCase{"power-play goal, role 8", 3, 8, kNoRole, GAME_EVENT_GOAL, 4.5 * 0.2, 4.5, 0},
        // Defensive-tactic role 31 stands for the whole slot with weights 4 and 3.
        SkaterCase{"even goal, defensive role 31", 0, 0, 31, GAME_EVENT_GOAL, 5.5 * 4 / 7, 5.5, 0},
        SkaterCase{"four on four goal, roles 5 and 5", 1, 5, 5, GAME_EVENT_GOAL, 6.0 * 0.8, 6.0, 0},
        SkaterCase{"even first assist, roles 9 and 9", 0, 9, 9, GAME_EVENT_FIRST_ASSIST, 3.2 * 3 / 7, 3.2, 0},
        // Power play share Os / (Os + Ds) = 4 / 7.
        SkaterCase{"power-play giveaway, role 1", 3, 1, kNoRole, GAME_EVENT_GIVEAWAY, -6.0 * 4 / 7, -6.0, 0},
        // The offensive table has nothing for a takeaway, so the defensive one speaks: share (1 + 3) / 11.
        SkaterCase{"even takeaway, roles 0 and 7", 0, 0, 7, GAME_EVENT_TAKEAWAY, 6.2 * 4 / 11, 0, 6.2},
        SkaterCase{"even goal against, roles 2 and 8", 0, 2, 8, GAME_EVENT_ON_ICE_GOAL_AGAINST, -5.0 * 9 / 13, 0,
                   -5.0},
        // No defensive-tactic role is looked up on the power play.
        SkaterCase{"power-play takeaway", 3, 8, kNoRole, GAME_EVENT_TAKEAWAY, 0, 0, 0},
        // Two-way kinds: the smaller of the two roles' values at even strength.
        SkaterCase{"even penalty, roles 0 and 15", 0, 0, 15, GAME_EVENT_PENALISED_FIRST, -2.5, 0, 0},
        SkaterCase{"even penalty, roles 31 and 15 use the fallback", 0, 31, 15, GAME_EVENT_PENALISED_FIRST, -3.7, 0,
                   0},
        SkaterCase{"even penalty, roles 31 and 31 use the fallback", 0, 31, 31, GAME_EVENT_PENALISED_FIRST, -3.7, 0,
                   0},
        SkaterCase{"even fight won, role 31 and a rewarded role", 0, 31, 0, GAME_EVENT_FIGHT_WON, 0, 0, 0},
        SkaterCase{"even fight won, roles 9 and 1", 0, 9, 1, GAME_EVENT_FIGHT_WON, 4.0, 0, 0},
        SkaterCase{"power-play fight won, role 9", 3, 9, kNoRole, GAME_EVENT_FIGHT_WON, 6.0, 0, 0},
        SkaterCase{"even opponent penalised, roles 3 and 3", 0, 3, 3, GAME_EVENT_OPPONENT_PENALISED_FIRST, 5.0, 0, 0},
        SkaterCase{"even opponent penalised, roles 3 and 0", 0, 3, 0, GAME_EVENT_OPPONENT_PENALISED_FIRST, 0, 0, 0},
        SkaterCase{"even opponent penalised second, roles 3 and 3", 0, 3, 3, GAME_EVENT_OPPONENT_PENALISED_SECOND,
                   2.0, 0, 0},
        // Kinds that move nothing for a skater.
        SkaterCase{"overtime goal", 0, 0, 5, GAME_EVENT_OVERTIME_GOAL, 0, 0, 0},
        SkaterCase{"empty-net goal", 0, 0, 5, GAME_EVENT_EMPTY_NET_GOAL, 0, 0, 0},
        SkaterCase{"empty-net assist", 0, 0, 5, GAME_EVENT_EMPTY_NET_ASSIST, 0, 0, 0},
        SkaterCase{"goalie save kind", 0, 0, 5, GAME_EVENT_SAVE, 0, 0, 0},
        SkaterCase{"post-game role check", 0, 0, 5, 70, 0, 0, 0},
        SkaterCase{"kind past the vocabulary", 0, 0, 5, 86, 0, 0, 0},
        // No roles at all: nothing happens.
        SkaterCase{"no roles", 0, kNoRole, kNoRole, GAME_EVENT_GOAL, 0, 0, 0}),
    [](const ::testing::TestParamInfo<SkaterCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(GameRatingTest, RatingsStayBetweenOneAndHundred)
{
    placeEven(STRENGTH_5_ON_5, 1, 5, 5);
    setRatings(99, 98, 50);
    player.UpdateGameRating(GAME_EVENT_GOAL);
    EXPECT_EQ(player.GameOffensiveRating, 100.0);
    EXPECT_EQ(player.GameRating, 100.0);

    setRatings(2, 3, 2);
    player.UpdateGameRating(GAME_EVENT_GIVEAWAY);
    EXPECT_EQ(player.GameOffensiveRating, 1.0);
    EXPECT_EQ(player.GameRating, 1.0);
    player.UpdateGameRating(GAME_EVENT_ON_ICE_GOAL_AGAINST);
    EXPECT_EQ(player.GameDefensiveRating, 1.0);
    EXPECT_EQ(player.GameRating, 1.0);
}

TEST_F(GameRatingTest, RatingsOverAGameAddUp)
{
    placeEven(STRENGTH_5_ON_5, 1, 0, 7);
    // Weights 4/1 and 3/3: offensive share 7 / 11, defensive share 4 / 11.
    player.UpdateGameRating(GAME_EVENT_GOAL);             // offensive +5.5
    player.UpdateGameRating(GAME_EVENT_TAKEAWAY);         // defensive +6.2
    player.UpdateGameRating(GAME_EVENT_PENALISED_FIRST);  // min(-1.5, -2.2)
    EXPECT_NEAR(player.GameRating, 50 + 5.5 * 7 / 11 + 6.2 * 4 / 11 - 2.2, 1e-9);
    EXPECT_NEAR(player.GameOffensiveRating, 55.5, 1e-9);
    EXPECT_NEAR(player.GameDefensiveRating, 56.2, 1e-9);
}

TEST_F(GameRatingTest, SkaterOutsideTheRatedSlotsOrWithoutAGameIsLeftAlone)
{
    // The extra attacker's slot holds no tactical roles.
    sim.strengthSituation = STRENGTH_5_ON_5;
    sim.playersOnIce[SIDE_HOME][5] = &player;
    player.UpdateGameRating(GAME_EVENT_GOAL);
    EXPECT_EQ(player.GameRating, 50.0);
    EXPECT_EQ(player.GameOffensiveRating, 50.0);

    placeEven(STRENGTH_5_ON_5, 1, 0, 5);
    sim.playersOnIce[SIDE_HOME][5] = nullptr;
    g_CSim = nullptr;
    player.UpdateGameRating(GAME_EVENT_GOAL);
    EXPECT_EQ(player.GameRating, 50.0);
    EXPECT_EQ(player.GameOffensiveRating, 50.0);
}

TEST_F(GameRatingTest, RolesAreFoundAsTheyStandAfterAStepKeptTheirPlaces)
{
    // A play step keeps where each slot's roles stand in the unit lists; a rating after it must still find the
    // roles as the lists, the unit codes and the situation now have them. Each row moves one of those so that the
    // skater's offensive role becomes role 8 (a goal is worth 4.5 to it, 5.5 to role 0).
    struct Row {
        const char* what;
        std::function<void()> change;
    };
    const Row rows[] = {
        {"nothing but the role in the list", [this] { setRole(ROLES_FORWARDS_OFFENSIVE, 1, 8); }},
        {"another line's code",
         [this] {
             setRole(ROLES_FORWARDS_OFFENSIVE, 4, 8);
             sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 1;
         }},
        {"four on four", [this] { placeEven(STRENGTH_4_ON_4, 1, 8, 5); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        sim.unitRoles[SIDE_HOME][ROLES_FORWARDS_OFFENSIVE].clear();
        placeEven(STRENGTH_5_ON_5, 1, 0, 5);
        sim.applyRoleEffects();  // the step's read of the roles, which keeps their places
        setRatings(50, 50, 50);
        player.UpdateGameRating(GAME_EVENT_GOAL);
        EXPECT_NEAR(player.GameOffensiveRating, 55.5, 1e-9);
        row.change();
        setRatings(50, 50, 50);
        player.UpdateGameRating(GAME_EVENT_GOAL);
        EXPECT_NEAR(player.GameOffensiveRating, 54.5, 1e-9);
    }
}

TEST_F(GameRatingTest, EveryUnitCodeOfEitherSideIsComparedWithTheStepsRead)
{
    // After a step's read of the roles, one unit code moves to the side's other unit, whose entry holds role 8 (a
    // goal is worth 4.5 to it, 5.5 to role 0): the rating must find the new unit's role, for each of the four codes
    // of each side, in a situation that reads that code.
    struct Row {
        int side;
        int situation;
        int slot;
        int code;         // UnitCodeIndex
        int32_t first;    // the unit on the ice at the step's read ...
        int32_t second;   // ... and the one after
        UnitRoleList list;
        int firstIndex;
        int secondIndex;
    };
    const Row rows[] = {
        {SIDE_HOME, STRENGTH_5_ON_5, 1, UNIT_CODE_EVEN_FORWARDS, 0, 1, ROLES_FORWARDS_OFFENSIVE, 1, 4},
        {SIDE_HOME, STRENGTH_5_ON_5, 3, UNIT_CODE_EVEN_DEFENCE, 21, 22, ROLES_DEFENCE_OFFENSIVE, 0, 2},
        {SIDE_HOME, STRENGTH_4_ON_4, 1, UNIT_CODE_SPECIAL_FORWARDS, 13, 14, ROLES_4_ON_4_OFFENSIVE, 1, 5},
        {SIDE_HOME, STRENGTH_4_ON_4, 3, UNIT_CODE_SPECIAL_DEFENCE, 25, 26, ROLES_4_ON_4_OFFENSIVE, 2, 6},
        {SIDE_AWAY, STRENGTH_5_ON_5, 1, UNIT_CODE_EVEN_FORWARDS, 0, 1, ROLES_FORWARDS_OFFENSIVE, 1, 4},
        {SIDE_AWAY, STRENGTH_5_ON_5, 3, UNIT_CODE_EVEN_DEFENCE, 21, 22, ROLES_DEFENCE_OFFENSIVE, 0, 2},
        {SIDE_AWAY, STRENGTH_4_ON_4, 1, UNIT_CODE_SPECIAL_FORWARDS, 13, 14, ROLES_4_ON_4_OFFENSIVE, 1, 5},
        {SIDE_AWAY, STRENGTH_4_ON_4, 3, UNIT_CODE_SPECIAL_DEFENCE, 25, 26, ROLES_4_ON_4_OFFENSIVE, 2, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "side " << row.side << ", code " << row.code);
        auto fresh = std::make_unique<CSim>();
        CSim& game = *fresh;
        g_CSim = &game;
        player.GameIsHome = row.side == SIDE_HOME ? 1 : 0;
        game.strengthSituation = row.situation;
        game.playersOnIce[row.side][row.slot] = &player;
        int32_t* codes = row.side == SIDE_HOME ? game.homeUnitCodes : game.awayUnitCodes;
        codes[row.code] = row.first;
        QVector<PlayerRole*>& entries = game.unitRoles[row.side][row.list];
        entries.resize(12);
        entries[row.firstIndex] = &roles[0];
        entries[row.secondIndex] = &roles[8];
        game.applyRoleEffects();  // the step's read of the roles, which keeps their places
        setRatings(50, 50, 50);
        player.UpdateGameRating(GAME_EVENT_GOAL);
        EXPECT_NEAR(player.GameOffensiveRating, 55.5, 1e-9);
        codes[row.code] = row.second;
        setRatings(50, 50, 50);
        player.UpdateGameRating(GAME_EVENT_GOAL);
        EXPECT_NEAR(player.GameOffensiveRating, 54.5, 1e-9);
        g_CSim = &sim;
    }
}

TEST_F(GameRatingTest, AwaySkaterIsFoundOnTheAwaySide)
{
    player.GameIsHome = 0;
    sim.strengthSituation = STRENGTH_5_ON_5;
    sim.playersOnIce[SIDE_AWAY][4] = &player;
    sim.awayUnitCodes[UNIT_CODE_EVEN_DEFENCE] = 22;  // second pair: right defender at index 3
    sim.unitRoles[SIDE_AWAY][ROLES_DEFENCE_OFFENSIVE].resize(8);
    sim.unitRoles[SIDE_AWAY][ROLES_DEFENCE_DEFENSIVE].resize(8);
    sim.unitRoles[SIDE_AWAY][ROLES_DEFENCE_OFFENSIVE][3] = &roles[0];
    sim.unitRoles[SIDE_AWAY][ROLES_DEFENCE_DEFENSIVE][3] = &roles[5];
    player.UpdateGameRating(GAME_EVENT_GOAL);
    EXPECT_NEAR(player.GameRating, 54.4, 1e-9);
}

TEST_F(GameRatingTest, RoleOutsideTheTablesChangesNothing)
{
    // A role id past 31 has no weights, so its share has no denominator; the rating must stay a number.
    placePowerPlay(1, kNoRole);
    sim.unitRoles[SIDE_HOME][ROLES_POWER_PLAY_5_ON_4][1] = &unknownRole;
    for (uint16_t kind = 0; kind < GAME_EVENT_KIND_COUNT; ++kind)
        player.UpdateGameRating(kind);
    EXPECT_EQ(player.GameRating, 50.0);
    EXPECT_EQ(player.GameOffensiveRating, 50.0);
    EXPECT_EQ(player.GameDefensiveRating, 50.0);
}

// Every table entry lies within the range the game design gives its kind, and role 31 has no two-way value.
struct KindRange {
    uint16_t kind;
    double low;
    double high;
};

TEST_F(GameRatingTest, EveryRoleValueLiesWithinItsKindsRange)
{
    const KindRange offensive[] = {
        {0, 4.0, 6.0},   {1, 3.2, 5.2},   {77, 2.8, 5.0},   {2, 0.1, 1.0},   {3, 0.1, 0.6},   {4, 0.1, 0.6},
        {5, 0.1, 0.3},   {6, 1.0, 4.0},   {7, 0.1, 0.4},    {8, 0.2, 0.7},   {9, 0.1, 0.2},   {10, 0.1, 0.3},
        {12, 0.1, 0.4},  {23, -0.6, -0.2}, {24, -1.0, 0.3}, {25, -3.0, -1.0}, {26, -0.4, -0.1}, {27, -6.0, -4.0},
        {28, -0.4, -0.2}, {29, -0.5, -0.1}, {30, -0.8, -0.2}, {37, 1.0, 3.0}, {43, -0.4, -0.1}, {50, 0.0, 0.3},
        {78, 0.0, 0.6}};
    const KindRange defensive[] = {
        {13, 0.3, 2.3},   {16, 0.3, 1.7},   {17, 1.0, 2.5},   {18, 1.9, 3.9},   {20, 1.4, 2.4},  {21, 3.2, 6.2},
        {22, 0.2, 1.2},   {31, -5.2, -3.1}, {33, -0.3, -0.1}, {35, -0.5, -0.2}, {36, -0.5, -0.2}, {54, -1.1, -0.2},
        {55, -0.4, -0.2}, {60, -3.2, -1.1}, {64, -3.7, -1.6}, {66, -2.1, 0.6},  {67, -0.9, -0.4}, {79, 1.2, 3.2}};
    const KindRange twoWay[] = {{14, 0, 0.3},   {19, 0, 0.3}, {34, -0.3, 0.2}, {38, 0, 6},    {40, -5, 0},
                                {80, 0, 3.0},   {81, -1.5, 0}, {82, -3.7, 0},  {84, 0, 2},    {85, 0, 5}};

    for (int r = 0; r < 32; ++r) {
        // Offensive values show in the offensive component on the power play, alone.
        for (const KindRange& k : offensive) {
            placePowerPlay(1, r);
            setRatings(50, 50, 50);
            player.UpdateGameRating(k.kind);
            EXPECT_GE(player.GameOffensiveRating - 50, k.low - 1e-9) << "kind " << k.kind << " role " << r;
            EXPECT_LE(player.GameOffensiveRating - 50, k.high + 1e-9) << "kind " << k.kind << " role " << r;
        }
        // Defensive values show in the defensive component at even strength.
        for (const KindRange& k : defensive) {
            placeEven(STRENGTH_5_ON_5, 1, 0, r);
            setRatings(50, 50, 50);
            player.UpdateGameRating(k.kind);
            const double v = player.GameDefensiveRating - 50;
            EXPECT_GE(v, k.low - 1e-9) << "kind " << k.kind << " role " << r;
            EXPECT_LE(v, k.high + 1e-9) << "kind " << k.kind << " role " << r;
            if (k.kind == 66 && (r <= 16 || r == 26 || r == 27 || r == 29 || r == 31)) {
                EXPECT_EQ(v, 0.0) << "role " << r;
            }
        }
        // Two-way values of table A show in full on the power play.
        for (const KindRange& k : twoWay) {
            placePowerPlay(1, r);
            setRatings(50, 50, 50);
            player.UpdateGameRating(k.kind);
            const double v = player.GameRating - 50;
            EXPECT_GE(v, k.low - 1e-9) << "kind " << k.kind << " role " << r;
            EXPECT_LE(v, k.high + 1e-9) << "kind " << k.kind << " role " << r;
            if (r == 31) {
                EXPECT_EQ(v, 0.0) << "kind " << k.kind;
            }
        }
    }
}

TEST_F(GameRatingTest, UpdatesDoNotAllocate)
{
    if (!rkv_test::AllocationCounter::available())
        GTEST_SKIP() << "allocations cannot be counted in this build";
    CPlayer goalie;
    goalie.Position = POSITION_GOALIE;
    placeEven(STRENGTH_5_ON_5, 1, 3, 31);
    placePowerPlay(1, 9);  // leaves the even-strength lists in place for the switch below

    rkv_test::AllocationCounter counter;
    for (int situation : {STRENGTH_5_ON_5, STRENGTH_5_ON_4}) {
        sim.strengthSituation = situation;
        for (uint16_t kind = 0; kind <= GAME_EVENT_KIND_COUNT; ++kind) {
            player.UpdateGameRating(kind);
            goalie.UpdateGameRating(kind);
        }
    }
    EXPECT_EQ(counter.count(), 0);
}

}  // namespace
