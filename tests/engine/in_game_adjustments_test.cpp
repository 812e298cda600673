// Tests of the in-game adjustments (which side's emphasised attributes move, how many and by how much) and of the
// role effects on the game values of the players on the ice.
#include "engine/sim.h"
#include "engine/tactic.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"
#include "world/players/player_role.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

namespace {

// Seeds a generator and starts it at the first output of the new seed.
void reseedInGameAdjustments(RandomGenerator& generator, uint32_t seed)
{
    generator.seed(seed);
    generator.reload();
}

// The skater attributes in the order the adjustments walk them.
const int kWalkOrder[14] = {GAME_GETTING_OPEN, GAME_OFFENSIVE_READ, GAME_PASSING,       GAME_PUCKHANDLING,
                            GAME_SCREENING,    GAME_SHOOTING_ACCURACY, GAME_SHOOTING_RANGE, GAME_CHECKING,
                            GAME_DEFENSIVE_READ, GAME_FACEOFFS,     GAME_HITTING,       GAME_STICKCHECKING,
                            GAME_POSITIONING,  GAME_SHOT_BLOCKING};

class InGameAdjustmentsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int side = 0; side < 2; ++side) {
            for (int kind = 0; kind < 4; ++kind)
                sim.gameTactics[side][kind] = &tactics[side][kind];
        }
        sim.homeTeam = &teams[SIDE_HOME];
        sim.awayTeam = &teams[SIDE_AWAY];
        std::fill(std::begin(skater.GameAttributes), std::end(skater.GameAttributes), uint16_t(10));
        sim.playersOnIce[SIDE_HOME][2] = &skater;
        sim.strengthSituation = STRENGTH_5_ON_5;
    }

    void TearDown() override
    {
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }

    // The forwards of both sides, in every slot, get the one role, and both sides play their first even unit.
    void giveEveryForwardTheRole(PlayerRole& role)
    {
        for (int side = 0; side < 2; ++side) {
            sim.unitRoles[side][ROLES_FORWARDS_OFFENSIVE].fill(&role, 12);
            sim.unitRoles[side][ROLES_FORWARDS_DEFENSIVE].fill(&role, 12);
        }
        sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 0;
        sim.awayUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 0;
    }

    void coachAway(uint16_t inGame)
    {
        auto* coach = new CPersonal;
        coach->ingameTactics = inGame;
        g_PersonalList.append(coach);
        teams[SIDE_AWAY].headCoachId = g_PersonalList.size() - 1;
    }

    // How many of the skater's walked attributes moved, and the largest move.
    std::pair<int, int> moves() const
    {
        int count = 0, largest = 0;
        for (int index : kWalkOrder) {
            const int change = std::abs(int(skater.GameAttributes[index]) - 10);
            count += change != 0;
            largest = std::max(largest, change);
        }
        return {count, largest};
    }

    CSim sim;
    CTeam teams[2];
    CTactic tactics[2][4];
    CPlayer skater;
};

TEST_F(InGameAdjustmentsTest, TheMatchupAndTheDefendingCoachSetLevelAndAmount)
{
    // The home offensive tactic wants more of every skater attribute; home has the puck at even strength.
    std::fill(std::begin(tactics[SIDE_HOME][0].skaterAdjustments), std::end(tactics[SIDE_HOME][0].skaterAdjustments), 1);
    coachAway(10);
    sim.possessionSide = SIDE_HOME;

    // A seed whose first draw picks 3 and whose second is below one half: level 1 skips the first two attributes,
    // level 2 lets the coin take the first of them, level 3 raises all fourteen.
    uint32_t seed = 1;
    for (RandomGenerator probe;; ++seed) {
        reseedInGameAdjustments(probe, seed);
        const double first = probe.rand();
        if (first >= 2.0 / 3.0 && first < 1.0 && probe.rand() < 0.5)
            break;
    }
    struct Row {
        int difference;
        int moved, amount;
    };
    const Row rows[] = {{5, 12, 1}, {6, 13, 1}, {7, 14, 1}, {10, 14, 1}, {11, 14, 2}, {40, 14, 2}};
    for (const Row& row : rows) {
        std::fill(std::begin(skater.GameAttributes), std::end(skater.GameAttributes), uint16_t(10));
        sim.homeAttackDiff = row.difference;
        sim.awayDefendDiff = 0;
        reseedInGameAdjustments(g_Random, seed);
        sim.applyInGameAdjustments(SIDE_HOME);
        EXPECT_EQ(moves(), std::make_pair(row.moved, row.amount)) << "difference " << row.difference;
        EXPECT_GE(skater.GameAttributes[kWalkOrder[2]], 10) << "only raises on the favoured side";
    }
    // At level 2 the coin took the first skipped attribute; the second stays.
    std::fill(std::begin(skater.GameAttributes), std::end(skater.GameAttributes), uint16_t(10));
    sim.homeAttackDiff = 6;
    reseedInGameAdjustments(g_Random, seed);
    sim.applyInGameAdjustments(SIDE_HOME);
    EXPECT_EQ(skater.GameAttributes[GAME_GETTING_OPEN], 11);
    EXPECT_EQ(skater.GameAttributes[GAME_OFFENSIVE_READ], 10);
}

TEST_F(InGameAdjustmentsTest, WithoutACoachEveryMatchupIsLevelOne)
{
    std::fill(std::begin(tactics[SIDE_HOME][0].skaterAdjustments), std::end(tactics[SIDE_HOME][0].skaterAdjustments), 1);
    sim.possessionSide = SIDE_HOME;
    sim.homeAttackDiff = 40;
    reseedInGameAdjustments(g_Random, 5);
    RandomGenerator reference;
    reseedInGameAdjustments(reference, 5);
    const int pick = int(reference.rand() * 3 + 1);
    sim.applyInGameAdjustments(SIDE_HOME);
    EXPECT_EQ(moves(), std::make_pair(14 - (pick - 1), 1));
}

TEST_F(InGameAdjustmentsTest, ASideWithoutAnEmphasisKeepsItsValuesAndTheStepStillDrawsBothPicks)
{
    // Home has the puck at even strength with the better unit; without a coach the walks draw nothing of their
    // own. Each row gives the home offence and the away defence an emphasis, none, or no tactic at all: a side
    // with one moves its skater from its pick on, the other keeps its values, and the step draws both picks.
    CPlayer awaySkater;
    sim.playersOnIce[SIDE_AWAY][0] = &awaySkater;
    sim.homeAttackDiff = 40;
    enum Kind { NO_TACTIC, NO_EMPHASIS, EMPHASIS };
    struct Row {
        const char* what;
        Kind home, away;
    };
    const Row rows[] = {{"neither", NO_EMPHASIS, NO_EMPHASIS},   {"home only", EMPHASIS, NO_EMPHASIS},
                        {"away only", NO_EMPHASIS, EMPHASIS},    {"both", EMPHASIS, EMPHASIS},
                        {"no home tactic", NO_TACTIC, EMPHASIS}, {"no tactics", NO_TACTIC, NO_TACTIC},
                        {"no away tactic", EMPHASIS, NO_TACTIC}};
    const auto moved = [](const CPlayer& player, int by) {
        int count = 0;
        for (int index : kWalkOrder)
            count += int(player.GameAttributes[index]) - 10 == by;
        return count;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::fill(std::begin(skater.GameAttributes), std::end(skater.GameAttributes), uint16_t(10));
        std::fill(std::begin(awaySkater.GameAttributes), std::end(awaySkater.GameAttributes), uint16_t(10));
        CTactic& home = tactics[SIDE_HOME][0];
        CTactic& away = tactics[SIDE_AWAY][1];
        std::fill(std::begin(home.skaterAdjustments), std::end(home.skaterAdjustments), row.home == EMPHASIS ? 1 : 0);
        std::fill(std::begin(away.skaterAdjustments), std::end(away.skaterAdjustments), row.away == EMPHASIS ? -1 : 0);
        sim.gameTactics[SIDE_HOME][0] = row.home == NO_TACTIC ? nullptr : &home;
        sim.gameTactics[SIDE_AWAY][1] = row.away == NO_TACTIC ? nullptr : &away;
        reseedInGameAdjustments(g_Random, 11);
        RandomGenerator reference;
        reseedInGameAdjustments(reference, 11);
        const int homePick = int(reference.rand() * 3 + 1);
        const int awayPick = int(reference.rand() * 3 + 1);
        sim.applyInGameAdjustments(SIDE_HOME);
        EXPECT_EQ(moved(skater, 1), row.home == EMPHASIS ? 14 - (homePick - 1) : 0);
        EXPECT_EQ(moved(awaySkater, -1), row.away == EMPHASIS ? 14 - (awayPick - 1) : 0);
        EXPECT_EQ(moved(skater, 0) + moved(skater, 1), 14);
        EXPECT_EQ(moved(awaySkater, 0) + moved(awaySkater, -1), 14);
        EXPECT_EQ(g_Random.randInt(), reference.randInt());
    }
}

TEST_F(InGameAdjustmentsTest, AnEvenMatchupSpendsOneDrawAndChangesNothing)
{
    std::fill(std::begin(tactics[SIDE_HOME][0].skaterAdjustments), std::end(tactics[SIDE_HOME][0].skaterAdjustments), 1);
    sim.possessionSide = SIDE_HOME;
    sim.homeAttackDiff = 3;
    sim.awayDefendDiff = 3;
    reseedInGameAdjustments(g_Random, 9);
    sim.applyInGameAdjustments(SIDE_HOME);
    EXPECT_EQ(moves(), std::make_pair(0, 0));
    RandomGenerator reference;
    reseedInGameAdjustments(reference, 9);
    reference.randInt();
    EXPECT_EQ(g_Random.randInt(), reference.randInt());
}

TEST_F(InGameAdjustmentsTest, TheWeakerSideLosesWhatItsTacticPlaysDownButNotBelowOne)
{
    // The away team has the puck on a power play (home 4-on-5) and its unit is outplayed: the home side is
    // favoured, so the away skaters lose what the away power-play tactic plays down.
    tactics[SIDE_AWAY][2].skaterAdjustments[1] = -1;  // getting open
    tactics[SIDE_AWAY][2].mentalAdjustments[0] = -1;  // aggression
    tactics[SIDE_HOME][3].skaterAdjustments[1] = -1;  // the favoured side never lowers
    coachAway(0);
    auto* homeCoach = new CPersonal;
    homeCoach->ingameTactics = 2;  // the defending coach when the away team has the puck
    g_PersonalList.append(homeCoach);
    teams[SIDE_HOME].headCoachId = 1;

    CPlayer awaySkater;
    std::fill(std::begin(awaySkater.GameAttributes), std::end(awaySkater.GameAttributes), uint16_t(10));
    awaySkater.GameAttributes[GAME_AGGRESSION] = 2;
    sim.playersOnIce[SIDE_AWAY][0] = &awaySkater;
    sim.strengthSituation = STRENGTH_4_ON_5;
    sim.possessionSide = SIDE_AWAY;
    sim.awayPowerPlayDiff = 0;
    sim.homePenaltyKillDiff = 5;  // d = -5 against a coach of 2: level 3, amount 2
    reseedInGameAdjustments(g_Random, 4);
    sim.applyInGameAdjustments(SIDE_AWAY);
    EXPECT_EQ(awaySkater.GameAttributes[GAME_GETTING_OPEN], 8);
    EXPECT_EQ(awaySkater.GameAttributes[GAME_AGGRESSION], 2);  // 2 - 2 would fall below 1: unchanged
    EXPECT_EQ(skater.GameAttributes[GAME_GETTING_OPEN], 10);
}

TEST_F(InGameAdjustmentsTest, MatchupDifferenceByPossessionAndUnitKind)
{
    sim.homeAttackDiff = 9;
    sim.homeDefendDiff = 7;
    sim.homePowerPlayDiff = 5;
    sim.homePenaltyKillDiff = 3;
    sim.awayAttackDiff = 8;
    sim.awayDefendDiff = 6;
    sim.awayPowerPlayDiff = 4;
    sim.awayPenaltyKillDiff = 2;
    EXPECT_EQ(sim.matchupDifference(SIDE_HOME, 0), 9 - 6);
    EXPECT_EQ(sim.matchupDifference(SIDE_HOME, 1), 5 - 2);
    EXPECT_EQ(sim.matchupDifference(SIDE_HOME, 2), 3 - 4);
    EXPECT_EQ(sim.matchupDifference(SIDE_AWAY, 0), 8 - 7);
    EXPECT_EQ(sim.matchupDifference(SIDE_AWAY, 1), 4 - 3);
    EXPECT_EQ(sim.matchupDifference(SIDE_AWAY, 2), 2 - 5);
}

TEST_F(InGameAdjustmentsTest, RoleEffectsAddBothRolesOnceEach)
{
    PlayerRole offensive, defensive;
    offensive.setEffect(0, 3);    // screening
    offensive.setEffect(20, -30); // fighting: floors at 1
    offensive.setEffect(38, 2);   // pass/shoot tendency
    offensive.setEffect(39, 50);  // coachability has no game value
    defensive.setEffect(13, -4);  // defensive read
    defensive.setEffect(0, 1);
    for (int side = 0; side < 2; ++side) {
        sim.unitRoles[side][ROLES_FORWARDS_OFFENSIVE].fill(&offensive, 12);
        sim.unitRoles[side][ROLES_FORWARDS_DEFENSIVE].fill(&defensive, 12);
    }
    sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 0;
    sim.awayUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 0;
    sim.applyRoleEffects();
    EXPECT_EQ(skater.GameAttributes[GAME_SCREENING], 14);
    EXPECT_EQ(skater.GameAttributes[GAME_FIGHTING], 1);
    EXPECT_EQ(skater.GameAttributes[GAME_PASS_SHOOT_TENDENCY], 12);
    EXPECT_EQ(skater.GameAttributes[GAME_DEFENSIVE_READ], 6);
    EXPECT_EQ(skater.GameAttributes[GAME_BIG_GAMES], 10);

    // The same role for both tactics applies once; the extra attacker's slot takes no roles.
    CPlayer same, extra;
    std::fill(std::begin(same.GameAttributes), std::end(same.GameAttributes), uint16_t(10));
    std::fill(std::begin(extra.GameAttributes), std::end(extra.GameAttributes), uint16_t(10));
    sim.unitRoles[SIDE_AWAY][ROLES_FORWARDS_DEFENSIVE].fill(&offensive, 12);
    sim.playersOnIce[SIDE_HOME][2] = nullptr;
    sim.playersOnIce[SIDE_AWAY][1] = &same;
    sim.playersOnIce[SIDE_AWAY][5] = &extra;
    sim.applyRoleEffects();
    EXPECT_EQ(same.GameAttributes[GAME_SCREENING], 13);
    EXPECT_EQ(extra.GameAttributes[GAME_SCREENING], 10);
}

TEST_F(InGameAdjustmentsTest, ReplayedRoleEffectsClampAsTheFirstPassDoes)
{
    // The second pass makes the kept changes again: every amount, however far beyond the values' range, ends where
    // the first pass's clamp put it.
    struct Case {
        uint16_t start;
        int32_t amount;
    };
    const Case cases[] = {{10, INT32_MAX},     {10, INT32_MIN},      {0, INT32_MIN + 1},  {65535, 1},
                          {65535, 0x10000},    {65535, -0x10000},    {1, -0x10000},       {0, 0x10000},
                          {65000, -0x10001},   {20, 0x10001},        {65535, -65534},     {65535, -65535},
                          {3, -2},             {3, -3},              {0, 1},              {40000, 30000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.amount);
        PlayerRole role;
        role.setEffect(0, c.amount);  // screening
        giveEveryForwardTheRole(role);
        const int64_t sum = int64_t(c.start) + c.amount;
        const uint16_t expected = uint16_t(sum <= 0 ? 1 : std::min<int64_t>(sum, 0xFFFF));
        for (int pass = 0; pass < 3; ++pass) {
            skater.GameAttributes[GAME_SCREENING] = c.start;
            sim.applyRoleEffects();
            EXPECT_EQ(skater.GameAttributes[GAME_SCREENING], expected) << "pass " << pass;
        }
    }
}

TEST_F(InGameAdjustmentsTest, ReplayedRoleEffectsFourAtATimeClampAsOneByOne)
{
    // Four changes to four values of one player are made again together: each value, whatever its start and
    // however far its amount lies beyond the range, ends where the first pass's one-by-one clamp put it. Each row
    // is one step's four starts and amounts.
    struct Change {
        uint16_t start;
        int32_t amount;
    };
    const Change rows[][4] = {
        {{10, INT32_MAX}, {10, INT32_MIN}, {0, INT32_MIN + 1}, {65535, 1}},
        {{65535, 0x10000}, {65535, -0x10000}, {1, -0x10000}, {0, 0x10000}},
        {{65000, -0x10001}, {20, 0x10001}, {65535, -65534}, {65535, -65535}},
        {{3, -2}, {3, -3}, {0, 1}, {40000, 30000}},
        {{0, -1}, {1, -1}, {0, 65535}, {65534, 1}},
        {{32768, 32767}, {32767, 32768}, {32768, -32768}, {2, -65535}},
    };
    for (const auto& row : rows) {
        PlayerRole role;
        for (int effect = 0; effect < 4; ++effect)
            role.setEffect(effect, row[effect].amount);  // screening, getting open, passing, puckhandling
        giveEveryForwardTheRole(role);
        for (int pass = 0; pass < 3; ++pass) {
            for (int effect = 0; effect < 4; ++effect)
                skater.GameAttributes[GAME_SCREENING + effect] = row[effect].start;
            sim.applyRoleEffects();
            for (int effect = 0; effect < 4; ++effect) {
                const int64_t sum = int64_t(row[effect].start) + row[effect].amount;
                const uint16_t expected = uint16_t(sum <= 0 ? 1 : std::min<int64_t>(sum, 0xFFFF));
                EXPECT_EQ(skater.GameAttributes[GAME_SCREENING + effect], expected)
                    << row[effect].start << " + " << row[effect].amount << ", pass " << pass;
            }
        }
    }
}

TEST_F(InGameAdjustmentsTest, ReplayedRoleEffectsOnOneValueTwiceKeepTheirOrder)
{
    // Both roles change the screening: the floor after the first change counts before the second, at every pass.
    PlayerRole offensive, defensive;
    offensive.setEffect(0, -20);  // screening: 10 -> 1
    offensive.setEffect(1, 2);    // getting open
    defensive.setEffect(0, 3);    // screening: 1 -> 4
    defensive.setEffect(2, 1);    // passing
    for (int side = 0; side < 2; ++side) {
        sim.unitRoles[side][ROLES_FORWARDS_OFFENSIVE].fill(&offensive, 12);
        sim.unitRoles[side][ROLES_FORWARDS_DEFENSIVE].fill(&defensive, 12);
    }
    sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 0;
    sim.awayUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 0;
    // A mate with four changes to four values in front of the skater's, and alone on the other side.
    PlayerRole mateRole;
    for (int effect : {3, 4, 5, 6})
        mateRole.setEffect(effect, 1);
    sim.unitRoles[SIDE_AWAY][ROLES_FORWARDS_OFFENSIVE].fill(&mateRole, 12);
    sim.unitRoles[SIDE_AWAY][ROLES_FORWARDS_DEFENSIVE].fill(&mateRole, 12);
    CPlayer mate;
    sim.playersOnIce[SIDE_AWAY][0] = &mate;
    for (int pass = 0; pass < 3; ++pass) {
        std::fill(std::begin(skater.GameAttributes), std::end(skater.GameAttributes), uint16_t(10));
        std::fill(std::begin(mate.GameAttributes), std::end(mate.GameAttributes), uint16_t(10));
        sim.applyRoleEffects();
        EXPECT_EQ(skater.GameAttributes[GAME_SCREENING], 4) << "pass " << pass;
        EXPECT_EQ(skater.GameAttributes[GAME_GETTING_OPEN], 12) << "pass " << pass;
        EXPECT_EQ(skater.GameAttributes[GAME_PASSING], 11) << "pass " << pass;
        for (int index : {GAME_PUCKHANDLING, GAME_SHOOTING_ACCURACY, GAME_SHOOTING_RANGE, GAME_OFFENSIVE_READ})
            EXPECT_EQ(mate.GameAttributes[index], 11) << "pass " << pass;
    }
}

TEST_F(InGameAdjustmentsTest, RoleEffectsFollowATableEditedBetweenSteps)
{
    // One role for the forwards of both sides: each skater with it gets its effects once a pass, and an edit of its
    // table between two passes counts from the next pass on, for every skater with the role.
    PlayerRole shared;
    shared.setEffect(1, 2);  // getting open
    giveEveryForwardTheRole(shared);
    CPlayer mate;
    std::fill(std::begin(mate.GameAttributes), std::end(mate.GameAttributes), uint16_t(10));
    sim.playersOnIce[SIDE_AWAY][0] = &mate;
    sim.applyRoleEffects();
    for (const CPlayer* player : {&skater, &mate}) {
        EXPECT_EQ(player->GameAttributes[GAME_GETTING_OPEN], 12);
        EXPECT_EQ(player->GameAttributes[GAME_PASSING], 10);
    }

    shared.setEffect(1, 0);
    shared.setEffect(2, -3);  // passing
    sim.applyRoleEffects();
    for (const CPlayer* player : {&skater, &mate}) {
        EXPECT_EQ(player->GameAttributes[GAME_GETTING_OPEN], 12);
        EXPECT_EQ(player->GameAttributes[GAME_PASSING], 7);
    }
}

TEST_F(InGameAdjustmentsTest, KeptRoleEffectsFollowEveryChangeBetweenSteps)
{
    // The effects of a step are kept for the next while nothing they were worked out from has changed: each row
    // changes one of those things between two steps, and the second step must add the effects as they now stand.
    struct Row {
        const char* what;
        void (*change)(CSim& sim, PlayerRole& shared, const PlayerRole& other, CPlayer& mate);
        uint16_t skaterOpen, skaterPassing, mateOpen;
    } rows[] = {
        {"nothing", [](CSim&, PlayerRole&, const PlayerRole&, CPlayer&) {}, 12, 10, 10},
        {"another role copied over the role",
         [](CSim&, PlayerRole& shared, const PlayerRole& other, CPlayer&) { shared = other; }, 10, 7, 10},
        {"a new role made where the role was",
         [](CSim&, PlayerRole& shared, const PlayerRole&, CPlayer&) {
             shared.~PlayerRole();
             new (&shared) PlayerRole;
         },
         10, 10, 10},
        {"another role in the slot's lists",
         [](CSim& sim, PlayerRole&, const PlayerRole& other, CPlayer&) {
             sim.unitRoles[SIDE_HOME][ROLES_FORWARDS_OFFENSIVE][2] = const_cast<PlayerRole*>(&other);
             sim.unitRoles[SIDE_HOME][ROLES_FORWARDS_DEFENSIVE][2] = const_cast<PlayerRole*>(&other);
         },
         10, 7, 10},
        {"another player in the slot",
         [](CSim& sim, PlayerRole&, const PlayerRole&, CPlayer& mate) { sim.playersOnIce[SIDE_HOME][2] = &mate; },
         10, 10, 12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        PlayerRole shared, other;
        shared.setEffect(1, 2);   // getting open
        other.setEffect(2, -3);   // passing
        giveEveryForwardTheRole(shared);
        CPlayer mate;
        std::fill(std::begin(mate.GameAttributes), std::end(mate.GameAttributes), uint16_t(10));
        sim.applyRoleEffects();
        ASSERT_EQ(skater.GameAttributes[GAME_GETTING_OPEN], 12);

        std::fill(std::begin(skater.GameAttributes), std::end(skater.GameAttributes), uint16_t(10));
        row.change(sim, shared, other, mate);
        sim.applyRoleEffects();
        EXPECT_EQ(skater.GameAttributes[GAME_GETTING_OPEN], row.skaterOpen);
        EXPECT_EQ(skater.GameAttributes[GAME_PASSING], row.skaterPassing);
        EXPECT_EQ(mate.GameAttributes[GAME_GETTING_OPEN], row.mateOpen);
        sim.playersOnIce[SIDE_HOME][2] = &skater;
    }
}

TEST_F(InGameAdjustmentsTest, StepRolesFollowEveryWriteOfTheirListsBetweenSteps)
{
    // The roles of a step are read again only when one of the lists they come from may have been written: each row
    // writes another role into the list of one slot in its own way, and the second step must add its effects.
    using Roles = QVector<PlayerRole*>;
    struct Row {
        const char* what;
        int side;
        int list;
        void (*write)(Roles& list, PlayerRole* other);
        uint16_t homeOpen, homePassing, awayOpen, awayPassing;
    } rows[] = {
        {"nothing", SIDE_HOME, ROLES_FORWARDS_OFFENSIVE, [](Roles&, PlayerRole*) {}, 12, 10, 12, 10},
        {"an entry set", SIDE_HOME, ROLES_FORWARDS_OFFENSIVE, [](Roles& l, PlayerRole* o) { l[2] = o; }, 12, 7, 12, 10},
        {"an entry replaced", SIDE_HOME, ROLES_FORWARDS_OFFENSIVE, [](Roles& l, PlayerRole* o) { l.replace(2, o); },
         12, 7, 12, 10},
        {"written through its data", SIDE_HOME, ROLES_FORWARDS_OFFENSIVE,
         [](Roles& l, PlayerRole* o) { l.data()[2] = o; }, 12, 7, 12, 10},
        {"written through an iterator", SIDE_HOME, ROLES_FORWARDS_OFFENSIVE,
         [](Roles& l, PlayerRole* o) { l.begin()[2] = o; }, 12, 7, 12, 10},
        {"filled", SIDE_HOME, ROLES_FORWARDS_OFFENSIVE, [](Roles& l, PlayerRole* o) { l.fill(o); }, 12, 7, 12, 10},
        {"emptied and filled again", SIDE_HOME, ROLES_FORWARDS_OFFENSIVE,
         [](Roles& l, PlayerRole* o) {
             l.clear();
             l.fill(o, 12);
         },
         12, 7, 12, 10},
        {"another list assigned", SIDE_HOME, ROLES_FORWARDS_OFFENSIVE,
         [](Roles& l, PlayerRole* o) { l = Roles(12, o); }, 12, 7, 12, 10},
        {"another list moved in", SIDE_HOME, ROLES_FORWARDS_OFFENSIVE,
         [](Roles& l, PlayerRole* o) {
             Roles other(12, o);
             l = std::move(other);
         },
         12, 7, 12, 10},
        {"swapped with another list", SIDE_HOME, ROLES_FORWARDS_OFFENSIVE,
         [](Roles& l, PlayerRole* o) {
             Roles other(12, o);
             l.swap(other);
         },
         12, 7, 12, 10},
        {"the defensive list written", SIDE_HOME, ROLES_FORWARDS_DEFENSIVE, [](Roles& l, PlayerRole* o) { l[2] = o; },
         12, 7, 12, 10},
        {"the other side's list written", SIDE_AWAY, ROLES_FORWARDS_OFFENSIVE,
         [](Roles& l, PlayerRole* o) { l[2] = o; }, 12, 10, 12, 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        PlayerRole shared, other;
        shared.setEffect(1, 2);  // getting open
        other.setEffect(2, -3);  // passing
        giveEveryForwardTheRole(shared);
        CPlayer awaySkater;
        sim.playersOnIce[SIDE_AWAY][2] = &awaySkater;
        // Two steps as they stand first, so that the second finds its lists unwritten since the first.
        for (int step = 0; step < 2; ++step) {
            std::fill(std::begin(skater.GameAttributes), std::end(skater.GameAttributes), uint16_t(10));
            std::fill(std::begin(awaySkater.GameAttributes), std::end(awaySkater.GameAttributes), uint16_t(10));
            sim.applyRoleEffects();
            ASSERT_EQ(skater.GameAttributes[GAME_GETTING_OPEN], 12);
            ASSERT_EQ(awaySkater.GameAttributes[GAME_GETTING_OPEN], 12);
        }

        std::fill(std::begin(skater.GameAttributes), std::end(skater.GameAttributes), uint16_t(10));
        std::fill(std::begin(awaySkater.GameAttributes), std::end(awaySkater.GameAttributes), uint16_t(10));
        row.write(sim.unitRoles[row.side][row.list], &other);
        sim.applyRoleEffects();
        EXPECT_EQ(skater.GameAttributes[GAME_GETTING_OPEN], row.homeOpen);
        EXPECT_EQ(skater.GameAttributes[GAME_PASSING], row.homePassing);
        EXPECT_EQ(awaySkater.GameAttributes[GAME_GETTING_OPEN], row.awayOpen);
        EXPECT_EQ(awaySkater.GameAttributes[GAME_PASSING], row.awayPassing);
        sim.playersOnIce[SIDE_AWAY][2] = nullptr;
    }
}

TEST_F(InGameAdjustmentsTest, KeptRoleEffectsOfOneSideFollowAChangeOfTheOther)
{
    // A change of one side's unit keeps the other side's effects: each row changes something between two steps,
    // and every player on the ice must then have the effects of his roles as the lists now give them.
    PlayerRole roles[3];
    roles[0].setEffect(1, 2);   // getting open
    roles[1].setEffect(2, -3);  // passing
    roles[2].setEffect(1, -1);
    roles[2].setEffect(2, 4);
    struct Row {
        const char* what;
        void (*change)(CSim& sim, PlayerRole* roles, CPlayer* spare);
    } rows[] = {
        {"nothing", [](CSim&, PlayerRole*, CPlayer*) {}},
        {"another away player", [](CSim& sim, PlayerRole*, CPlayer* spare) { sim.playersOnIce[SIDE_AWAY][1] = spare; }},
        {"another home player", [](CSim& sim, PlayerRole*, CPlayer* spare) { sim.playersOnIce[SIDE_HOME][0] = spare; }},
        {"an away slot left empty", [](CSim& sim, PlayerRole*, CPlayer*) { sim.playersOnIce[SIDE_AWAY][0] = nullptr; }},
        {"another away role",
         [](CSim& sim, PlayerRole* roles, CPlayer*) { sim.unitRoles[SIDE_AWAY][ROLES_FORWARDS_OFFENSIVE][2] = &roles[0]; }},
        {"another home role",
         [](CSim& sim, PlayerRole* roles, CPlayer*) { sim.unitRoles[SIDE_HOME][ROLES_FORWARDS_DEFENSIVE][1] = &roles[2]; }},
        {"both sides change",
         [](CSim& sim, PlayerRole* roles, CPlayer* spare) {
             sim.playersOnIce[SIDE_HOME][2] = spare;
             sim.unitRoles[SIDE_AWAY][ROLES_FORWARDS_DEFENSIVE][0] = &roles[1];
         }},
        {"an extra attacker only", [](CSim& sim, PlayerRole*, CPlayer* spare) { sim.playersOnIce[SIDE_HOME][5] = spare; }},
        {"a role's table written", [](CSim&, PlayerRole* roles, CPlayer*) { roles[1].setEffect(1, 3); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        roles[1].setEffect(1, 0);
        CPlayer players[2][3];
        CPlayer spare;
        for (int side = 0; side < 2; ++side) {
            sim.unitRoles[side][ROLES_FORWARDS_OFFENSIVE] = {&roles[0], &roles[1], &roles[2]};
            sim.unitRoles[side][ROLES_FORWARDS_DEFENSIVE] = {&roles[1], &roles[1], &roles[2]};
            for (int slot = 0; slot < 3; ++slot)
                sim.playersOnIce[side][slot] = &players[side][slot];
        }
        sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 0;
        sim.awayUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 0;
        const auto fresh = [&] {
            for (CPlayer* player : {&players[0][0], &players[0][1], &players[0][2], &players[1][0], &players[1][1],
                                    &players[1][2], &spare})
                std::fill(std::begin(player->GameAttributes), std::end(player->GameAttributes), uint16_t(10));
        };
        fresh();
        sim.applyRoleEffects();
        fresh();
        row.change(sim, roles, &spare);
        sim.applyRoleEffects();
        for (int side = 0; side < 2; ++side) {
            for (int slot = 0; slot < 6; ++slot) {
                const CPlayer* player = sim.playersOnIce[side][slot];
                if (!player || player == &skater)
                    continue;
                const PlayerRole* defensive = nullptr;
                const PlayerRole* offensive = slot < 5 ? sim.rolesOfSlot(side, slot, &defensive) : nullptr;
                int open = 10;
                int passing = 10;
                for (const PlayerRole* role : {offensive, defensive == offensive ? nullptr : defensive}) {
                    if (!role)
                        continue;
                    open += role->effectTable()[1];
                    passing += role->effectTable()[2];
                }
                SCOPED_TRACE(side * 10 + slot);
                EXPECT_EQ(player->GameAttributes[GAME_GETTING_OPEN], open);
                EXPECT_EQ(player->GameAttributes[GAME_PASSING], passing);
            }
        }
        for (auto& side : sim.playersOnIce)
            std::fill(std::begin(side), std::end(side), nullptr);
        sim.playersOnIce[SIDE_HOME][2] = &skater;
    }
}

}  // namespace
