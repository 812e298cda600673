// Tests of the unit offence and counter ratings, the rating differences with coach and momentum, and the coach
// edges, on hand-set lineups and game records.
#include "engine/sim.h"
#include "engine/tactic.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/game.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Seeds a generator and starts it at the first output of the new seed.
void reseedTeamRatings(RandomGenerator& generator, uint32_t seed)
{
    generator.seed(seed);
    generator.reload();
}

enum TestRole {
    ROLE_PASSER = 0,  // key attribute Passing: grade 5 for an all-20 player rated 20 at the slot's position, else 4
    ROLE_PLAIN,       // no key and no requirements: grade 4 for an all-20 player, 3 for an all-10 player
    ROLE_IDEAL,
    ROLE_SUITABLE,
    ROLE_COUNT
};

class TeamRatingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < ROLE_COUNT; ++i) {
            auto* role = new PlayerRole;
            role->id = i;
            role->key_attribute = i == ROLE_PASSER ? 11 : 99;  // 11: Passing
            role->key_threshold = 0;
            g_PlayerRoleList.append(role);
        }
        for (int side = 0; side < 2; ++side) {
            for (int kind = 0; kind < 4; ++kind) {
                tactics[side][kind].style1 = 2;
                sim.gameTactics[side][kind] = &tactics[side][kind];
            }
            teams[side].offenceTactic = &tactics[side][0];
            teams[side].defenceTactic = &tactics[side][1];
            teams[side].powerPlayTactic = &tactics[side][2];
            teams[side].penaltyKillTactic = &tactics[side][3];
            for (int list = 0; list < UNIT_PLAYER_LIST_COUNT; ++list)
                sim.unitPlayers[side][list].fill(nullptr, 12);
            for (int list = 0; list < UNIT_ROLE_LIST_COUNT; ++list)
                sim.unitRoles[side][list].fill(nullptr, 12);
        }
        sim.awayTeam = &teams[SIDE_AWAY];
        sim.homeTeam = &teams[SIDE_HOME];
    }

    void TearDown() override
    {
        qDeleteAll(g_PlayerRoleList);
        g_PlayerRoleList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }

    // A player with every attribute the role fit reads set to q and the given rating at each position 1..5.
    static void shape(CPlayer& p, int q, int positionRating)
    {
        for (uint16_t* a : {&p.Screening, &p.GettingOpen, &p.Passing, &p.Puckhandling, &p.ShootingAccuracy,
                            &p.ShootingRange, &p.OffensiveRead, &p.Checking, &p.Faceoffs, &p.Hitting, &p.Positioning,
                            &p.ShotBlocking, &p.Stickchecking, &p.DefensiveRead, &p.Acceleration, &p.Agility,
                            &p.Balance, &p.Speed, &p.Stamina, &p.Strength, &p.Bravery, &p.Determination,
                            &p.Teamplayer})
            *a = uint16_t(q);
        for (int pos = 1; pos <= 5; ++pos)
            p.SetPositionRating(uint16_t(pos), 0, uint16_t(positionRating));
    }

    void fill(int side, UnitPlayerList players, UnitRoleList roles, int count, CPlayer* player, TestRole role)
    {
        for (int i = 0; i < count; ++i) {
            sim.unitPlayers[side][players][i] = player;
            sim.unitRoles[side][roles][i] = g_PlayerRoleList[role];
        }
    }

    CSim sim;
    CTeam teams[2];
    CTactic tactics[2][4];
};

TEST_F(TeamRatingsTest, RoleFitGradesAreCappedByLineAndPair)
{
    CPlayer star;
    shape(star, 20, 20);
    fill(SIDE_HOME, PLAYERS_FORWARDS, ROLES_FORWARDS_OFFENSIVE, 12, &star, ROLE_PASSER);
    fill(SIDE_HOME, PLAYERS_DEFENCE, ROLES_DEFENCE_OFFENSIVE, 8, &star, ROLE_PASSER);
    // Grade 5 everywhere: lines 5, 4, 3, 2 per forward and pairs 5, 4, 3, 2 per defender.
    EXPECT_DOUBLE_EQ(sim.unitOffenceRating(SIDE_HOME, 0, true), 3 * (5 + 4 + 3 + 2) + 2 * (5 + 4 + 3 + 2));
    // The defensive variant reads the defensive role lists, which are empty here.
    EXPECT_DOUBLE_EQ(sim.unitOffenceRating(SIDE_HOME, 0, false), 0.0);

    // An empty fourth line and a third-pair slot without a role lose only their own capped share.
    for (int i = 9; i < 12; ++i)
        sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS][i] = nullptr;
    sim.unitRoles[SIDE_HOME][ROLES_DEFENCE_OFFENSIVE][5] = nullptr;
    EXPECT_DOUBLE_EQ(sim.unitOffenceRating(SIDE_HOME, 0, true), 42 - 6 + 28 - 3);

    // A player of grade 3 is below every cap but the fourth line's.
    CPlayer average;
    shape(average, 10, 20);
    fill(SIDE_AWAY, PLAYERS_FORWARDS, ROLES_FORWARDS_DEFENSIVE, 12, &average, ROLE_PLAIN);
    EXPECT_DOUBLE_EQ(sim.unitOffenceRating(SIDE_AWAY, 0, false), 3 * (3 + 3 + 3 + 2));
}

TEST_F(TeamRatingsTest, SpecialTeamsUseTheSlotPositionsAndTheirOwnSlotCounts)
{
    // Rated 20 only at centre: the passer's role fits him one grade better in a centre slot.
    CPlayer centre;
    shape(centre, 20, 0);
    centre.SetPositionRating(4, 0, 20);
    fill(SIDE_AWAY, PLAYERS_POWER_PLAY_5_ON_4, ROLES_POWER_PLAY_5_ON_4, 12, &centre, ROLE_PASSER);
    fill(SIDE_AWAY, PLAYERS_PENALTY_KILL_4_ON_5, ROLES_PENALTY_KILL_4_ON_5, 12, &centre, ROLE_PASSER);
    // Power play: 10 slots, centres at 1 and 6. Penalty kill: 8 slots, centres at 1 and 5.
    EXPECT_DOUBLE_EQ(sim.unitOffenceRating(SIDE_AWAY, 1, false), 2 * 5 + 8 * 4);
    EXPECT_DOUBLE_EQ(sim.unitOffenceRating(SIDE_AWAY, 2, false), 2 * 5 + 6 * 4);

    sim.computeTeamRatings();
    EXPECT_EQ(sim.powerPlayOffence[SIDE_AWAY], 42);
    EXPECT_EQ(sim.penaltyKillOffence[SIDE_AWAY], 34);
    EXPECT_EQ(sim.powerPlayOffence[SIDE_HOME], 0);
}

// The offence ratings read the tactics the side plays in this game, as the counters do: a tactic its coach picks
// during the game rates his lines from then on, whatever the team's own stored tactic.
TEST_F(TeamRatingsTest, OffenceRatingsFollowTheTacticTheSidePlaysInTheGame)
{
    const struct {
        const char* kind;
        int slot;
        int unitKind;
        bool offensiveVariant;
        UnitPlayerList players;
        UnitRoleList roles;
    } kinds[] = {{"offence", 0, 0, true, PLAYERS_FORWARDS, ROLES_FORWARDS_OFFENSIVE},
                 {"defence", 1, 0, false, PLAYERS_DEFENCE, ROLES_DEFENCE_DEFENSIVE},
                 {"power play", 2, 1, false, PLAYERS_POWER_PLAY_5_ON_4, ROLES_POWER_PLAY_5_ON_4},
                 {"penalty kill", 3, 2, false, PLAYERS_PENALTY_KILL_4_ON_5, ROLES_PENALTY_KILL_4_ON_5}};
    CTactic picked;  // all attack, where the team's own tactics are balanced
    picked.style1 = 10;
    // Snipers who cannot defend, of growing skill: an attacking tactic grades some of them a grade higher.
    CPlayer sniper;
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        CTactic*& own = k.slot == 0 ? teams[SIDE_HOME].offenceTactic
                        : k.slot == 1 ? teams[SIDE_HOME].defenceTactic
                        : k.slot == 2 ? teams[SIDE_HOME].powerPlayTactic
                                      : teams[SIDE_HOME].penaltyKillTactic;
        CTactic* const stored = own;
        const auto rating = [&] { return sim.unitOffenceRating(SIDE_HOME, k.unitKind, k.offensiveVariant); };
        double before = 0.0;
        double withPicked = 0.0;
        for (int q = 0; q <= 20 && withPicked == before; ++q) {
            shape(sniper, q, 20);
            for (uint16_t* a : {&sniper.Screening, &sniper.GettingOpen, &sniper.Passing, &sniper.Puckhandling,
                                &sniper.ShootingAccuracy, &sniper.ShootingRange, &sniper.OffensiveRead})
                *a = 20;
            for (uint16_t* a : {&sniper.Checking, &sniper.Hitting, &sniper.Positioning, &sniper.ShotBlocking,
                                &sniper.Stickchecking, &sniper.DefensiveRead})
                *a = 0;
            fill(SIDE_HOME, k.players, k.roles, 12, &sniper, ROLE_PLAIN);
            before = rating();
            // The same lines when the team itself plays the picked tactic.
            own = &picked;
            sim.gameTactics[SIDE_HOME][k.slot] = &picked;
            withPicked = rating();
            own = stored;
            sim.gameTactics[SIDE_HOME][k.slot] = stored;
        }
        ASSERT_NE(withPicked, before) << "some sniper is graded apart by the two tactics";
        // Picked in the game only: the team keeps its stored tactic, the lines are rated by the one played.
        sim.gameTactics[SIDE_HOME][k.slot] = &picked;
        EXPECT_DOUBLE_EQ(rating(), withPicked);
        sim.gameTactics[SIDE_HOME][k.slot] = stored;
        EXPECT_DOUBLE_EQ(rating(), before);
    }
}

TEST_F(TeamRatingsTest, CounterRatingsCountIdealAndSuitableRolesOfTheOpponentsTactic)
{
    tactics[SIDE_AWAY][0].idealRoles = {ROLE_IDEAL};
    tactics[SIDE_AWAY][0].suitableRoles = {ROLE_IDEAL, ROLE_SUITABLE};
    CPlayer skater;
    shape(skater, 10, 20);
    fill(SIDE_HOME, PLAYERS_FORWARDS, ROLES_FORWARDS_DEFENSIVE, 12, &skater, ROLE_IDEAL);
    auto& roles = sim.unitRoles[SIDE_HOME][ROLES_FORWARDS_DEFENSIVE];
    for (int i = 3; i < 6; ++i)
        roles[i] = g_PlayerRoleList[ROLE_PLAIN];  // line 2 counts nothing
    for (int i = 9; i < 12; ++i)
        roles[i] = g_PlayerRoleList[ROLE_SUITABLE];  // line 4: 2 each, the same as its ideal weight
    roles[2] = g_PlayerRoleList[ROLE_SUITABLE];
    sim.unitRoles[SIDE_HOME][ROLES_DEFENCE_DEFENSIVE][6] = g_PlayerRoleList[ROLE_IDEAL];  // a role with nobody

    // Line 1: 4 + 4 + 2 (ideal counts once, as ideal); line 3: 3 x 3; line 4: 3 x 2.
    EXPECT_EQ(sim.unitCounterRating(SIDE_HOME, 0, true), 10 + 9 + 6);
    // The offensive roles against the opponent's defensive tactic: none set.
    EXPECT_EQ(sim.unitCounterRating(SIDE_HOME, 0, false), 0);

    // The penalty-kill counter reads all 12 slots against the power-play tactic at weight 4.
    tactics[SIDE_AWAY][2].idealRoles = {ROLE_IDEAL};
    fill(SIDE_HOME, PLAYERS_PENALTY_KILL_4_ON_5, ROLES_PENALTY_KILL_4_ON_5, 12, &skater, ROLE_IDEAL);
    EXPECT_EQ(sim.unitCounterRating(SIDE_HOME, 2, false), 48);
    // The counters read the match state's tactic copy, not the team's current tactics.
    sim.gameTactics[SIDE_AWAY][2] = &tactics[SIDE_AWAY][1];
    EXPECT_EQ(sim.unitCounterRating(SIDE_HOME, 2, false), 0);

    sim.gameTactics[SIDE_AWAY][2] = &tactics[SIDE_AWAY][2];
    sim.computeTeamRatings();
    EXPECT_EQ(sim.evCounterOffensive[SIDE_HOME], 25);
    EXPECT_EQ(sim.penaltyKillCounter[SIDE_HOME], 48);
    EXPECT_EQ(sim.powerPlayCounter[SIDE_HOME], 0);
    EXPECT_EQ(sim.evCounterOffensive[SIDE_AWAY], 0);
}

// A game record whose events give the shot and goal counts of two periods, and a coach for each team.
class RatingDifferencesTest : public TeamRatingsTest
{
protected:
    void SetUp() override
    {
        TeamRatingsTest::SetUp();
        game.m_nHomeTeamId = 1;
        game.m_nAwayTeamId = 2;
        sim.game = &game;
    }

    void addEvents(int period, bool home, int shots, int goals)
    {
        for (int i = 0; i < shots; ++i) {
            GameEvent e;
            e.m_nKind = i < goals ? 2 : 1;  // a goal is a shot too
            e.m_nPeriod = uint16_t(period);
            e.m_nTeamId = home ? game.m_nHomeTeamId : game.m_nAwayTeamId;
            game.AppendEvent(e);
        }
    }

    int32_t hireCoach(CTeam& team, uint16_t style, uint16_t tacticsRating, uint16_t inGame)
    {
        auto* coach = new CPersonal;
        coach->offensivePreference = style;
        coach->tactics = tacticsRating;
        coach->ingameTactics = inGame;
        g_PersonalList.append(coach);
        team.headCoachId = g_PersonalList.size() - 1;
        return team.headCoachId;
    }

    Game game;
};

TEST_F(RatingDifferencesTest, DifferencesSubtractTheOpposingCountersAndAddTheCoach)
{
    sim.evOffensiveOffence[SIDE_HOME] = 30;
    sim.evDefensiveOffence[SIDE_HOME] = 25;
    sim.powerPlayOffence[SIDE_HOME] = 18;
    sim.penaltyKillOffence[SIDE_HOME] = 12;
    sim.evOffensiveOffence[SIDE_AWAY] = 20;
    sim.evDefensiveOffence[SIDE_AWAY] = 22;
    sim.powerPlayOffence[SIDE_AWAY] = 15;
    sim.penaltyKillOffence[SIDE_AWAY] = 14;
    sim.evCounterOffensive[SIDE_AWAY] = 8;
    sim.evCounterDefensive[SIDE_AWAY] = 6;
    sim.penaltyKillCounter[SIDE_AWAY] = 4;
    sim.powerPlayCounter[SIDE_AWAY] = 2;
    sim.evCounterOffensive[SIDE_HOME] = 10;
    sim.evCounterDefensive[SIDE_HOME] = 5;
    sim.penaltyKillCounter[SIDE_HOME] = 7;
    sim.powerPlayCounter[SIDE_HOME] = 3;
    hireCoach(teams[SIDE_HOME], 2, 10, 6);

    sim.computeRatingDifferences();
    EXPECT_EQ(sim.homeAttackDiff, 30 - 8 + 6);
    EXPECT_EQ(sim.homeDefendDiff, 25 - 6 + 6);
    EXPECT_EQ(sim.homePowerPlayDiff, 18 - 4 + 6);
    EXPECT_EQ(sim.homePenaltyKillDiff, 12 - 2 + 6);
    // The away team has no head coach: no bonus.
    EXPECT_EQ(sim.awayAttackDiff, 20 - 10);
    EXPECT_EQ(sim.awayDefendDiff, 22 - 5);
    EXPECT_EQ(sim.awayPowerPlayDiff, 15 - 7);
    EXPECT_EQ(sim.awayPenaltyKillDiff, 14 - 3);

    // A head-coach index beyond the staff list means no coach.
    teams[SIDE_HOME].headCoachId = 5;
    sim.computeRatingDifferences();
    EXPECT_EQ(sim.homeAttackDiff, 22);

    // The team ratings start every recomputation from zero, differences included.
    sim.computeTeamRatings();
    EXPECT_EQ(sim.evOffensiveOffence[SIDE_HOME], 0);
    EXPECT_EQ(sim.homeAttackDiff, 0);
    EXPECT_EQ(sim.awayPenaltyKillDiff, 0);
}

TEST_F(RatingDifferencesTest, MomentumOfShotsAndGoalsInTheCurrentAndPreviousPeriod)
{
    struct Row {
        int periodIndex;
        int homeShots, awayShots, homeGoals, awayGoals;              // current period
        int prevHomeShots, prevAwayShots, prevHomeGoals, prevAwayGoals;  // previous period
        int homeAdd, awayAdd;
    };
    const Row rows[] = {
        {0, 1, 1, 1, 0, 0, 0, 0, 0, 1, -1},     // a one-goal lead in the first period: +-0.75
        {0, 10, 0, 0, 0, 0, 0, 0, 0, 1, -1},    // ten shots more count as a goal
        {1, 0, 0, 0, 0, 2, 2, 2, 0, 1, 0},      // two goals last period: +0.5 rounds up, -0.5 to 0
        {1, 5, 0, 0, 0, 0, 1, 0, 1, 0, 0},      // (3 x 0.5 - 1.1) x 0.25 = 0.1
        {2, 2, 2, 2, 0, 0, 0, 0, 0, 2, -1},     // +1.5 gives 2, -1.5 gives -1
        {0, 12, 20, 0, 3, 0, 0, 0, 0, -3, 3},   // (3 x (-0.8 - 3)) x 0.25 = -2.85
        {3, 0, 0, 0, 0, 30, 0, 0, 0, 1, -1},    // overtime looks back at the third period: 3 x 0.25 = 0.75
    };
    for (const Row& row : rows) {
        qDeleteAll(game.m_lEvents);
        game.m_lEvents.clear();
        sim.periodIndex = row.periodIndex;
        const int current = row.periodIndex + 1;
        addEvents(current, true, row.homeShots, row.homeGoals);
        addEvents(current, false, row.awayShots, row.awayGoals);
        addEvents(row.periodIndex, true, row.prevHomeShots, row.prevHomeGoals);
        addEvents(row.periodIndex, false, row.prevAwayShots, row.prevAwayGoals);
        sim.computeRatingDifferences();
        EXPECT_EQ(sim.homeAttackDiff, row.homeAdd) << "period index " << row.periodIndex;
        EXPECT_EQ(sim.homePenaltyKillDiff, row.homeAdd) << "period index " << row.periodIndex;
        EXPECT_EQ(sim.awayDefendDiff, row.awayAdd) << "period index " << row.periodIndex;
        EXPECT_EQ(sim.awayPowerPlayDiff, row.awayAdd) << "period index " << row.periodIndex;
        EXPECT_EQ(sim.computePeriodShotDifference(), row.homeShots - row.awayShots);
    }
}

TEST_F(RatingDifferencesTest, MomentumFollowsEventsAppendedAndThePeriodBetweenSteps)
{
    // One game read step after step: each call sees the events appended since the last and the period it is in.
    struct Step {
        int periodIndex;
        int homeShots, homeGoals, awayShots, awayGoals;  // appended before the call, in period index + 1
        int homeAdd, awayAdd;
    };
    const Step steps[] = {
        {0, 0, 0, 0, 0, 0, 0},
        {0, 1, 1, 0, 0, 1, -1},   // a goal in the first period: +-0.75
        {0, 0, 0, 0, 0, 1, -1},   // nothing new
        {1, 0, 0, 0, 0, 0, 0},    // the second period looks back at it: +-0.25
        {1, 0, 0, 1, 1, -1, 1},   // an away goal now: (3 x -1.1 + 1.1) x 0.25 = -0.55
        {1, 0, 0, 1, 0, -1, 1},   // (3 x -1.2 + 1.1) x 0.25 = -0.625
        {2, 0, 0, 0, 0, 0, 0},    // the third period: (0 - 1.2) x 0.25 = -0.3
    };
    for (const Step& step : steps) {
        sim.periodIndex = step.periodIndex;
        addEvents(step.periodIndex + 1, true, step.homeShots, step.homeGoals);
        addEvents(step.periodIndex + 1, false, step.awayShots, step.awayGoals);
        sim.computeRatingDifferences();
        EXPECT_EQ(sim.homeAttackDiff, step.homeAdd) << "period index " << step.periodIndex;
        EXPECT_EQ(sim.awayAttackDiff, step.awayAdd) << "period index " << step.periodIndex;
    }
}

TEST_F(RatingDifferencesTest, MomentumKeepsThroughEventsThatMoveNoCountAndFollowsOneThatDoes)
{
    // Events appended between steps that are no shot, belong to neither team or lie beyond the counted periods
    // leave the momentum as it was; the next shot that counts moves it again.
    struct Step {
        uint16_t kind;
        int period;
        uint16_t team;  // 1 home, 2 away, anything else neither
        int homeAdd, awayAdd;
    };
    const Step steps[] = {
        {2, 1, 1, 1, -1},    // a home goal in the first period: +-0.825
        {3, 1, 1, 1, -1},    // an event of another kind
        {1, 1, 7, 1, -1},    // a shot of a third team
        {2, 40, 2, 1, -1},   // a goal beyond the counted periods
        {2, 1, 2, 0, 0},     // an away goal: level again
        {1, 1, 2, 0, 0},     // an away shot: -0.075 each way
        {1, 0, 2, 0, 0},     // a shot in the period before: 0.025 more
        {2, 1, 2, -1, 1},    // another away goal: -0.925
    };
    sim.periodIndex = 0;
    for (const Step& step : steps) {
        GameEvent e;
        e.m_nKind = step.kind;
        e.m_nPeriod = uint16_t(step.period);
        e.m_nTeamId = step.team;
        game.AppendEvent(e);
        sim.computeRatingDifferences();
        EXPECT_EQ(sim.homeAttackDiff, step.homeAdd) << "kind " << step.kind << " team " << step.team;
        EXPECT_EQ(sim.awayAttackDiff, step.awayAdd) << "kind " << step.kind << " team " << step.team;
    }
}

TEST_F(RatingDifferencesTest, CoachEdgesDrawHomeThenAway)
{
    // Without a second coach nothing changes and nothing is drawn.
    hireCoach(teams[SIDE_HOME], 0, 8, 0);
    sim.homeCoachEdge = 77;
    reseedTeamRatings(g_Random, 11);
    sim.computeCoachEdges(false);
    EXPECT_EQ(sim.homeCoachEdge, 77);
    RandomGenerator reference;
    reseedTeamRatings(reference, 11);
    EXPECT_EQ(g_Random.randInt(), reference.randInt());

    // Home 8 x (0.8 + 1.2) + 2 = 18; away 5 x 2 = 10. With shots the period just ended adds its shot edge / 10.
    hireCoach(teams[SIDE_AWAY], 4, 5, 0);
    sim.periodIndex = 2;
    addEvents(2, true, 14, 0);
    addEvents(2, false, 4, 0);
    for (bool withShots : {false, true}) {
        reseedTeamRatings(g_Random, 3);
        reseedTeamRatings(reference, 3);
        sim.computeCoachEdges(withShots);
        const int shotEdge = withShots ? 1 : 0;
        const int home = int(reference.rand() * 5 + 1 + 18 + shotEdge);
        const int away = int(reference.rand() * 5 + 1 + 10 - shotEdge);
        EXPECT_EQ(sim.homeCoachEdge, home);
        EXPECT_EQ(sim.awayCoachEdge, away);
        EXPECT_EQ(sim.coachEdgeSide, 1);
    }

    // A style outside 0..4 weighs nothing; equal values favour the home side.
    g_PersonalList[0]->offensivePreference = 7;  // home: 0 + 2
    g_PersonalList[1]->tactics = 0;              // away: 0
    for (uint32_t seed = 1; seed < 40; ++seed) {
        reseedTeamRatings(g_Random, seed);
        reseedTeamRatings(reference, seed);
        sim.computeCoachEdges(false);
        const int home = int(reference.rand() * 5 + 1 + 2);
        const int away = int(reference.rand() * 5 + 1);
        EXPECT_EQ(sim.homeCoachEdge, home);
        EXPECT_EQ(sim.awayCoachEdge, away);
        EXPECT_EQ(sim.coachEdgeSide, home < away ? -1 : 1);
    }
}

}  // namespace
