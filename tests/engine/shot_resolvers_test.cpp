// Tests of the shot resolvers on a hand-set game: the point on the rink diagram, the save with its freeze and
// rebounds, the goal, the missed and the blocked shot, and the shot driver with its pickers.
#include "shot_test_fixture.h"

#include "world/leagues/league_rules.h"
#include "world/orders/person_orders.h"

#include <algorithm>
#include <random>

#include <optional>
#include <set>

using namespace shots;

namespace {

// How many generator outputs the call used: the next output after it is found again after that many draws.
int drawsUsed(uint32_t seed, const std::function<void()>& call)
{
    // The call runs once from the seed, and the output that follows it serves as a mark. Each
    // trial replays the seed, discards n outputs and compares the next one, so a call that draws
    // twice matches at n = 2. The call must take its randomness from g_Random and not reseed it.
    reseed(seed);
    call();
    const uint32_t next = g_Random.randInt();
    // Trials cover 0 to 11 draws and the smallest match wins, so an equal output earlier in the
    // sequence would be reported as the lower count.
    for (int n = 0; n < 12; ++n) {
        reseed(seed);
        for (int i = 0; i < n; ++i)
            g_Random.randInt();
        if (g_Random.randInt() == next)
            return n;
    }
    // Twelve or more draws end here; -1 can't equal an expected count, so such a case fails its
    // comparison.
    return -1;
}

}  // namespace

// ---- Shot location

TEST_F(ShotTest, BreakawayPointsLieInTheSlotStripOfEitherEnd)
{
    reseed(7);
    for (int possession : {0, 1}) {
        sim.possessionSide = uint8_t(possession);
        for (int i = 0; i < 300; ++i) {
            const CSim::ShotPoint p = sim.pickShotLocation(2, true);
            // The strip is six units deep at either end: x runs from 540 to 545 for possession 0
            // and from 60 to 65 for possession 1. The y range is the same for both.
            const int x0 = possession == 0 ? 540 : 60;
            EXPECT_GE(p.x, x0);
            EXPECT_LE(p.x, x0 + 5);
            EXPECT_GE(p.y, 102);
            EXPECT_LE(p.y, 193);
        }
    }
}

TEST_F(ShotTest, ShotPointsFollowTheZoneAndAreClampedAcross)
{
    // Zones count from 1 to 24 as the side with the puck sees them, so the same spot is 25 - zone
    // for the other side: zone 24 with possession 1 is zone 1 with possession 0 and shares its
    // box.
    struct Case {
        int zone;
        int possession;
        int xLow, xHigh, yLow, yHigh;
    } cases[] = {
        {1, 0, 31, 59, 34, 99},    // near end, left lane
        {24, 1, 31, 59, 34, 99},   // the same zone seen by the home side
        {3, 0, 31, 59, 193, 263},  // right lane
        {10, 0, 237, 320, 8, 99},  // would go above the diagram: clamped to 8
        {22, 0, 584, 611, 31, 100},
    };
    reseed(11);
    for (const Case& c : cases) {
        sim.previousZone = c.zone;
        sim.possessionSide = uint8_t(c.possession);
        // The y values are kept, because the range check alone would also pass if the lower limit
        // were never hit.
        std::set<int> ys;
        for (int i = 0; i < 400; ++i) {
            const CSim::ShotPoint p = sim.pickShotLocation(1, false);
            EXPECT_GE(p.x, c.xLow) << c.zone;
            EXPECT_LE(p.x, c.xHigh) << c.zone;
            EXPECT_GE(p.y, c.yLow) << c.zone;
            EXPECT_LE(p.y, c.yHigh) << c.zone;
            ys.insert(p.y);
        }
        if (c.zone == 10) {
            EXPECT_TRUE(ys.count(8)) << "the clamp is reached";
        }
    }
    // Zones outside 1 to 24 have no box to draw from. The point then comes out with x 0, and with
    // y raised to the clamp's lower limit of 8.
    for (int outside : {0, 25, -3}) {
        sim.previousZone = outside;
        sim.possessionSide = 0;
        const CSim::ShotPoint p = sim.pickShotLocation(0, false);
        EXPECT_EQ(p.x, 0);
        EXPECT_EQ(p.y, 8);
    }
}

// The count of draws is part of the behaviour: tests that pick a seed by its rolls, such as the
// frozen puck one, index those rolls after the draws for the point. Their zone 14 is 25 - 14 = 11
// for the home side, the two-draw case here.
TEST_F(ShotTest, ShotPointDrawsOneValuePerAlternativeOfTheZone)
{
    sim.possessionSide = 0;
    const struct {
        int zone;
        // The count depends on the zone, but zone 30, off the grid, still takes two draws, and so
        // does a breakaway from zone 20.
        bool breakaway;
        int draws;
    } cases[] = {{11, false, 2}, {4, false, 4}, {23, false, 3}, {5, false, 3}, {20, true, 2}, {30, false, 2}};
    for (const auto& c : cases) {
        sim.previousZone = c.zone;
        EXPECT_EQ(drawsUsed(99, [&] { sim.pickShotLocation(1, c.breakaway); }), c.draws) << c.zone;
    }
}

// ---- Save

TEST_F(ShotTest, SaveRecordsTheShotForShooterGoalieAndSkatersAtEvenStrength)
{
    sim.previousZone = 14;
    reseed(3);
    sim.shotOutcome = SHOT_SAVE;
    sim.resolveSave(SIDE_HOME, 0, false, false);

    // The fixture sets up a home attack: skaters[1][1] carries the puck, skaters[1][0] passed to
    // him, and goalies[0] is the away goalie who faces the shot.
    EXPECT_EQ(line(skaters[1][1])->shotsOnGoal, 1);
    ASSERT_TRUE(goalies[0].GameGoalieLine);
    EXPECT_EQ(goalies[0].GameGoalieLine->shotsAgainst, 1);
    EXPECT_FALSE(goalies[0].GameSkaterLine) << "goalies get no skater counters";
    for (int slot = 0; slot < kSkaters; ++slot) {
        EXPECT_EQ(skaterCount(skaters[1][slot], SHOTS_FOR), 1);
        EXPECT_EQ(skaterCount(skaters[0][slot], SHOTS_AGAINST), 1);
    }
    // The off-ice counter of an event lies kOffIce places after its on-ice counter. A bench
    // skater's count must land there and leave the on-ice one at 0.
    EXPECT_EQ(skaterCount(bench[1], SHOTS_FOR + kOffIce), 1);
    EXPECT_EQ(skaterCount(bench[0], SHOTS_AGAINST + kOffIce), 1);
    EXPECT_EQ(skaterCount(bench[1], SHOTS_FOR), 0);

    const GameEvent* event = lastEvent();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->m_nKind, 1);
    // The sub-kind tells the strength from the shooter's side: 1 at even strength, 2 on the power
    // play, 3 short-handed. An empty net adds 4.
    EXPECT_EQ(event->m_nSubKind, 1);
    EXPECT_EQ(event->m_nTeamId, 1);
    EXPECT_EQ(event->m_nPeriod, 1);
    EXPECT_EQ(event->m_iPlayer1, skaters[1][1].GetId());
    EXPECT_EQ(event->m_iPlayer2, -1);
    EXPECT_EQ(event->m_iGoalieId, goalies[0].GetId());
    EXPECT_EQ(event->m_nDetail3, 20);
}

// Inside the step loop a shot's off-ice counters walk the side's skaters kept from the dressed list, with the lines
// of their last count: a skater dressed since is walked as the list now stands, a replaced line is followed, and the
// next loop takes the list anew, positions and all.
TEST_F(ShotTest, OffIceCountersInsideTheStepLoopFollowTheDressedList)
{
    // The carrier, zone and outcome may change in a save, so the zone, seed and outcome are set
    // again before each one. The counters checked below depend on the side and on who is on the
    // ice.
    const auto save = [this] {
        sim.previousZone = 14;
        reseed(3);
        sim.shotOutcome = SHOT_SAVE;
        sim.resolveSave(SIDE_HOME, 0, false, false);
    };
    // Setting holdIceSeconds opens the step loop and releaseIceSeconds closes it; the kept list of
    // skaters lives between the two.
    sim.holdIceSeconds = true;
    save();
    EXPECT_EQ(skaterCount(bench[1], SHOTS_FOR + kOffIce), 1);
    // He joins after the first save, so he stays one count behind the bench skater: 1 against 2
    // after the second save.
    CPlayer late;
    dress(late, 1, 3, 300);
    save();
    EXPECT_EQ(skaterCount(bench[1], SHOTS_FOR + kOffIce), 2);
    EXPECT_EQ(skaterCount(late, SHOTS_FOR + kOffIce), 1) << "dressed inside the loop";
    EXPECT_EQ(skaterCount(bench[0], SHOTS_AGAINST + kOffIce), 2);
    // His game line replaced between two shots: the next count goes to the line he has then.
    const SkaterGameLine* before = bench[1].GameSkaterLine;
    ASSERT_NE(before, nullptr);
    // With no line in place the next count has to start a new one. The old line keeps its 2 and
    // the new one begins at 1, which shows that the count did not go through a remembered pointer.
    bench[1].GameSkaterLine = nullptr;
    save();
    ASSERT_NE(bench[1].GameSkaterLine, before);
    EXPECT_EQ(skaterCount(bench[1], SHOTS_FOR + kOffIce), 1);
    EXPECT_EQ(before->extraCountersC[SHOTS_FOR + kOffIce], 2);
    EXPECT_EQ(skaterCount(late, SHOTS_FOR + kOffIce), 2);
    sim.releaseIceSeconds();

    // The change falls after the release, so the next loop has to notice it when it takes the list
    // again. His count stays at 2 while the bench skater's new line goes from 1 to 2.
    late.Position = 0;  // between loops: no skater now
    sim.holdIceSeconds = true;
    save();
    sim.releaseIceSeconds();
    EXPECT_EQ(skaterCount(bench[1], SHOTS_FOR + kOffIce), 2);
    EXPECT_EQ(skaterCount(late, SHOTS_FOR + kOffIce), 2);
    EXPECT_EQ(skaterCount(goalies[1], SHOTS_FOR + kOffIce), 0);
    for (int slot = 0; slot < kSkaters; ++slot)
        EXPECT_EQ(skaterCount(skaters[1][slot], SHOTS_FOR + kOffIce), 0);
    // The player is a local of this test and is destroyed at its end, so the game's list must drop
    // its pointer to him before the fixture is torn down.
    game.m_lPlayers.removeAll(&late);
}

// In the whole game's loop a skater's off-ice counts are held while he stays off the ice: he has them when he is
// next on the ice, and every count is given when the loop ends, as crediting shot by shot gives them.
TEST_F(ShotTest, OffIceCountsHeldInTheGamesLoopReachTheLinesAsShotByShot)
{
    const auto save = [this] {
        sim.previousZone = 14;
        reseed(3);
        sim.shotOutcome = SHOT_SAVE;
        sim.resolveSave(SIDE_HOME, 0, false, false);
    };
    // The optional lets the frame end by reset() before the final checks, since held counts are
    // only sure to be on the lines once the loop is over.
    std::optional<CSim::BenchRestFrame> frame;
    frame.emplace(sim);
    sim.holdIceSeconds = true;
    save();
    save();
    // Only stepOnIce changes here, and playersOnIce keeps its line-up: the counters take who is on
    // the ice from stepOnIce.
    sim.stepOnIce[1][0] = &bench[1];  // the bench skater comes on for the first skater
    save();
    // This is checked while the loop still runs: coming onto the ice must hand over the two held
    // counts, without waiting for the release.
    EXPECT_EQ(skaterCount(bench[1], SHOTS_FOR + kOffIce), 2) << "his two shots off the ice";
    save();
    sim.stepOnIce[1][0] = &skaters[1][0];  // and goes off again
    save();
    EXPECT_EQ(skaterCount(skaters[1][0], SHOTS_FOR + kOffIce), 2) << "his two shots off the ice";
    save();
    sim.releaseIceSeconds();
    frame.reset();
    // Six saves were played. The bench skater was off for the first two and the last two, which
    // makes 4, and on for the middle two. The first skater was off for just those middle two, and
    // bench[0] for all six.
    EXPECT_EQ(skaterCount(bench[1], SHOTS_FOR + kOffIce), 4);
    EXPECT_EQ(skaterCount(skaters[1][0], SHOTS_FOR + kOffIce), 2);
    EXPECT_EQ(skaterCount(bench[1], SHOTS_FOR), 2) << "his shots on the ice";
    EXPECT_EQ(skaterCount(bench[0], SHOTS_AGAINST + kOffIce), 6);
    // Slot 0 is left out because that skater spent two saves off the ice.
    for (int slot = 1; slot < kSkaters; ++slot)
        EXPECT_EQ(skaterCount(skaters[1][slot], SHOTS_FOR + kOffIce), 0);
}

TEST_F(ShotTest, SaveStrengthCodeAndCountersOnThePowerPlayAndIntoAnEmptyNet)
{
    sim.previousZone = 14;
    reseed(5);
    sim.strengthSituation = STRENGTH_5_ON_4;
    sim.resolveSave(SIDE_HOME, 1, false, false);
    EXPECT_EQ(lastEvent()->m_nSubKind, 2);
    EXPECT_EQ(skaterCount(skaters[1][0], SHOTS_FOR), 0) << "only even strength counts on-ice shots";

    // The situation is stored from the home side's view, so the same 5 on 4 makes the away shooter
    // short-handed: code 3, plus 4 for the empty net, gives 7.
    sim.puckCarrier = &skaters[0][1];
    sim.awayGoalie = nullptr;
    sim.homeGoalie = nullptr;
    sim.resolveSave(SIDE_AWAY, 1, false, false);
    EXPECT_EQ(lastEvent()->m_nSubKind, 7) << "the away side shoots short-handed into an empty net";
    EXPECT_EQ(lastEvent()->m_iGoalieId, -1);
}

TEST_F(ShotTest, FrozenPuckStopsPlayForAFaceoffBesideTheNet)
{
    sim.previousZone = 14;  // two draws for the point, then the save's rolls
    for (bool held : {true, false}) {
        SCOPED_TRACE(held);
        // After the two draws for the point, r[2] decides the freeze (20 or less) and r[3] how it
        // came about (50 or less is held). Rolls of 15 and 40 give detail 17 and no time; 15 and
        // 70 give detail 20 and two seconds. A further draw before these rolls would shift the
        // indices.
        seedWhere(4, [held](const int* r) { return r[2] <= 20 && (r[3] <= 50) == held; });
        // The first pass leaves the game at a faceoff with carrier and passer cleared, so the
        // whole attack is set up again for the second.
        sim.gameState = GAME_STATE_PLAY;
        sim.playDetail = 0;
        sim.stepSeconds = 0;
        sim.currentZone = 20;
        sim.puckCarrier = &skaters[1][1];
        sim.lastPasser = &skaters[1][0];
        sim.resolveSave(SIDE_HOME, 0, false, false);
        EXPECT_EQ(sim.gameState, GAME_STATE_FACEOFF);
        // Zones 19 and 21 lie on either side of zone 20 in front of the net. Possession stays with
        // the home side, so the zone is not mirrored.
        EXPECT_TRUE(sim.currentZone == 19 || sim.currentZone == 21);
        EXPECT_EQ(sim.puckCarrier, nullptr);
        EXPECT_EQ(sim.lastPasser, nullptr);
        EXPECT_EQ(sim.playDetail, held ? 17 : 20);
        EXPECT_EQ(sim.stepSeconds, held ? 0 : 2);
        EXPECT_EQ(sim.possessionSide, SIDE_HOME);
    }
}

TEST_F(ShotTest, ReboundGoesToEitherSideOrStaysLoose)
{
    sim.previousZone = 14;
    int defence = 0, attack = 0, loose = 0, toTeamMate = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        // Each seed starts from a fresh fixture. The framework also calls SetUp before the body
        // and TearDown after it, and a freeze skips the TearDown below, so both have to bear calls
        // that don't come in pairs.
        SetUp();
        sim.previousZone = 14;
        reseed(seed);
        // The shooter is remembered now because resolveSave may give the puck to another player or
        // to nobody.
        CPlayer* const shooter = sim.puckCarrier;
        sim.resolveSave(SIDE_HOME, 0, false, false);
        if (sim.gameState == GAME_STATE_FACEOFF)
            continue;
        // A save takes one second, and two when it leads to a second shot.
        EXPECT_EQ(sim.shotPhase == SHOT_PHASE_REBOUND ? 2 : 1, sim.stepSeconds);
        if (sim.loosePuck) {
            ++loose;
            EXPECT_EQ(sim.puckCarrier, nullptr);
            EXPECT_EQ(sim.lastPasser, nullptr);
            EXPECT_EQ(sim.shotType, -1);
            // A loose puck keeps the attackers' view of the zones, 19 to 24. When the defence wins
            // it the zone is turned round to 25 - zone, so 20 becomes 5 and the range 1 to 6.
            EXPECT_TRUE(sim.currentZone >= 19 && sim.currentZone <= 24);
        } else if (sim.possessionSide == SIDE_AWAY) {
            ++defence;
            EXPECT_EQ(side(sim.puckCarrier), SIDE_AWAY);
            EXPECT_EQ(sim.lastPasser, nullptr);
            EXPECT_EQ(sim.shotOutcome, SHOT_REBOUND_WON);
            EXPECT_TRUE(sim.currentZone >= 1 && sim.currentZone <= 6) << "seen from the defence";
        } else {
            ++attack;
            EXPECT_EQ(side(sim.puckCarrier), SIDE_HOME);
            EXPECT_EQ(sim.shotOutcome, SHOT_REBOUND_WON);
            // The shooter may pick up his own rebound. Only when a team mate gets it does the
            // shooter become the last passer, which opens the way to an assist.
            if (sim.puckCarrier != shooter) {
                ++toTeamMate;
                EXPECT_EQ(sim.lastPasser, shooter);
            }
        }
        TearDown();
    }
    // The branches above check nothing when they aren't reached, so each outcome must occur at
    // least once in the 400 seeds.
    EXPECT_GT(defence, 0);
    EXPECT_GT(attack, 0);
    EXPECT_GT(loose, 0);
    EXPECT_GT(toTeamMate, 0) << "no rebound reached a team mate, so the passer was never checked";
}

TEST_F(ShotTest, ReboundShotIsOfferedOnceAndNeverAfterARebound)
{
    sim.leagueGoalieLevel = 100;  // a generous chance of a second shot
    int offered = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        // Both phases play the same seeds. From SHOT_PHASE_FIRST a save may move on to
        // SHOT_PHASE_REBOUND with detail 23; from SHOT_PHASE_DONE it must not, which keeps one
        // attack from chaining second shots.
        for (uint16_t phase : {uint16_t(SHOT_PHASE_FIRST), uint16_t(SHOT_PHASE_DONE)}) {
            SetUp();
            // This is set after SetUp so that the fresh fixture can't undo it.
            sim.leagueGoalieLevel = 100;
            sim.previousZone = 14;
            sim.shotPhase = phase;
            reseed(seed);
            sim.resolveSave(SIDE_HOME, 0, false, false);
            if (phase == SHOT_PHASE_DONE) {
                EXPECT_NE(sim.shotPhase, SHOT_PHASE_REBOUND);
                EXPECT_NE(sim.playDetail, 23);
            } else if (sim.shotPhase == SHOT_PHASE_REBOUND) {
                ++offered;
                EXPECT_EQ(sim.playDetail, 23);
                EXPECT_EQ(side(sim.puckCarrier), SIDE_HOME);
            }
            TearDown();
        }
    }
    EXPECT_GT(offered, 0);
}

// ---- Goal

TEST_F(ShotTest, EvenStrengthGoalCreditsScorerAssistsPlusMinusAndGoalie)
{
    sim.previousZone = 14;
    // Naming the second passer fixes who gets the second assist. Left null, a home goal may choose
    // one from the players on the ice.
    sim.secondLastPasser = &skaters[1][3];
    reseed(21);
    sim.resolveGoal(SIDE_HOME, 0, false, false);

    EXPECT_EQ(line(skaters[1][1])->goals, 1);
    EXPECT_EQ(line(skaters[1][1])->shotsOnGoal, 1);
    EXPECT_EQ(line(skaters[1][0])->assists, 1);
    EXPECT_EQ(line(skaters[1][3])->assists, 1);
    for (int slot = 0; slot < kSkaters; ++slot) {
        EXPECT_EQ(line(skaters[1][slot])->plusMinus, 1);
        EXPECT_EQ(line(skaters[0][slot])->plusMinus, -1);
        EXPECT_EQ(skaterCount(skaters[1][slot], GOALS_FOR), 1);
        EXPECT_EQ(skaterCount(skaters[0][slot], GOALS_AGAINST), 1);
    }
    // Plus/minus belongs to the skaters on the ice, so the bench skater keeps 0 although the goal
    // enters his off-ice counter.
    EXPECT_EQ(line(bench[1])->plusMinus, 0);
    EXPECT_EQ(skaterCount(bench[1], GOALS_FOR + kOffIce), 1);
    EXPECT_EQ(goalies[0].GameGoalieLine->goalsAgainst, 1);
    EXPECT_EQ(goalies[0].GameGoalieLine->shotsAgainst, 1);

    EXPECT_EQ(game.m_nHomeGoals, 1);
    EXPECT_EQ(game.m_nAwayGoals, 0);
    // This goal gives the lead, so its scorer and both goalies become the ones of record for now.
    // A later equaliser clears the winning goalie again.
    EXPECT_EQ(sim.winningGoalScorer, &skaters[1][1]);
    EXPECT_EQ(sim.winningGoalie, &goalies[1]);
    EXPECT_EQ(sim.losingGoalie, &goalies[0]);
    EXPECT_EQ(sim.awayPeriodGoalsAgainst, 1);
    EXPECT_EQ(sim.awayEarlyGoalsAgainst, 1);
    EXPECT_EQ(sim.gameState, GAME_STATE_FACEOFF);
    EXPECT_EQ(sim.currentZone, 11);
    EXPECT_EQ(sim.playDetail, 5);

    const GameEvent* event = lastEvent();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->m_nKind, 2);
    EXPECT_EQ(event->m_nSubKind, 1);
    EXPECT_EQ(event->m_iPlayer1, skaters[1][1].GetId());
    EXPECT_EQ(event->m_iPlayer2, skaters[1][0].GetId());
    EXPECT_EQ(event->m_iPlayer3, skaters[1][3].GetId());
    EXPECT_EQ(event->m_iGoalieId, goalies[0].GetId());
}

TEST_F(ShotTest, OnlyTheGoalThatOpensTheScoringIsAFirstGoal)
{
    sim.previousZone = 14;
    reseed(4);
    sim.resolveGoal(SIDE_HOME, 0, false, false);  // 1-0
    EXPECT_EQ(line(skaters[1][1])->firstGoals, 1);
    EXPECT_EQ(line(skaters[1][0])->firstGoals, 0) << "the assistant";

    // The away goal is its side's first and the next home goal regains the lead, yet neither
    // counts: firstGoals asks for a score of 0-0 before the goal.
    for (int goal = 0; goal < 2; ++goal) {  // 1-1, then 2-1
        // A goal leaves the game waiting for a faceoff, so play is resumed by hand before the next
        // one.
        sim.gameState = GAME_STATE_PLAY;
        // Inside this loop the local name hides the fixture's side() helper.
        const int side = goal == 0 ? SIDE_AWAY : SIDE_HOME;
        sim.puckCarrier = &skaters[side][2];
        // Both passers are cleared so that the players of the previous goal can't be credited with
        // this one.
        sim.lastPasser = nullptr;
        sim.secondLastPasser = nullptr;
        sim.resolveGoal(side, 0, false, false);
        EXPECT_EQ(line(skaters[side][2])->goals, 1) << goal;
        EXPECT_EQ(line(skaters[side][2])->firstGoals, 0) << goal;
    }
    EXPECT_EQ(line(skaters[1][1])->firstGoals, 1);
}

TEST_F(ShotTest, PowerPlayGoalChangesNoPlusMinusAndReleasesAMinor)
{
    sim.previousZone = 14;
    sim.strengthSituation = STRENGTH_5_ON_4;
    // The goal can only end a penalty that is being served, so the side scored against needs a
    // minor in the box. The release is flagged for that side alone.
    sim.awayMinorsInBox = 1;
    reseed(8);
    sim.resolveGoal(SIDE_HOME, 1, false, false);
    EXPECT_EQ(line(skaters[1][1])->powerPlayGoals, 1);
    EXPECT_EQ(line(skaters[1][0])->powerPlayAssists, 1);
    EXPECT_EQ(line(skaters[1][2])->plusMinus, 0);
    EXPECT_EQ(line(skaters[0][2])->plusMinus, 0);
    EXPECT_EQ(powerPlayGoalsAgainst(*goalies[0].GameGoalieLine), 1);
    EXPECT_TRUE(sim.awayPenaltyRelease);
    EXPECT_FALSE(sim.homePenaltyRelease);
    EXPECT_EQ(lastEvent()->m_nSubKind, 2);

    // A short-handed goal does move plus/minus.
    SetUp();
    sim.previousZone = 14;
    sim.strengthSituation = STRENGTH_4_ON_5;
    sim.resolveGoal(SIDE_HOME, 1, false, false);
    EXPECT_EQ(line(skaters[1][1])->shorthandedGoals, 1);
    EXPECT_EQ(line(skaters[1][2])->plusMinus, 1);
    EXPECT_EQ(lastEvent()->m_nSubKind, 3);
}

TEST_F(ShotTest, HomeGoalsFillTheSecondAssistFromTheIceButAwayGoalsDoNot)
{
    sim.previousZone = 14;
    // The fifth skater of each side gets the same passing value, so the different assists below
    // come from which side scores and not from the line-ups.
    skaters[1][4].GameAttributes[GAME_PASSING] = 25;
    skaters[0][4].GameAttributes[GAME_PASSING] = 25;
    reseed(4);
    sim.resolveGoal(SIDE_HOME, 0, false, false);
    EXPECT_EQ(line(skaters[1][4])->assists, 1);

    sim.gameState = GAME_STATE_PLAY;
    sim.puckCarrier = &skaters[0][1];
    sim.lastPasser = &skaters[0][0];
    sim.secondLastPasser = nullptr;
    sim.resolveGoal(SIDE_AWAY, 0, false, false);
    EXPECT_EQ(line(skaters[0][4])->assists, 0);
    // The equaliser takes the win away from the home goalie who held it at 1-0.
    EXPECT_EQ(sim.tieGoalieHome, &goalies[1]) << "1-1: both goalies of record for a tie";
    EXPECT_EQ(sim.winningGoalie, nullptr);
}

TEST_F(ShotTest, OvertimeGoalEndsTheGameOnlyUnderSuddenDeath)
{
    // The simulation keeps a pointer to these rules. They are declared outside the loop so that it
    // stays valid through both passes, and the pointer is set again after each SetUp.
    LeagueRules rules;
    sim.leagueRules = &rules;
    for (bool suddenDeath : {true, false}) {
        SCOPED_TRACE(suddenDeath);
        SetUp();
        sim.leagueRules = &rules;
        rules.SuddenDeath = suddenDeath;
        // Periods are counted from 0 here, so 3 is the first one after regulation.
        sim.periodIndex = 3;
        sim.previousZone = 14;
        sim.clockSeconds = 130;
        reseed(2);
        sim.resolveGoal(SIDE_HOME, 0, false, false);
        if (suddenDeath) {
            EXPECT_EQ(sim.gameState, GAME_STATE_SUDDEN_DEATH);
            // The deciding goal stops the game by setting the clock to 0, so its value at that
            // moment, 130, is kept in decidedClock. Without sudden death the clock is untouched
            // and play goes on with a faceoff.
            EXPECT_EQ(sim.clockSeconds, 0);
            EXPECT_EQ(sim.decidedClock, 130);
            EXPECT_EQ(sim.winningGoalie, &goalies[1]);
            // The goalie beaten in overtime is recorded here, where a goalie beaten in regulation
            // goes to losingGoalie.
            EXPECT_EQ(sim.shootoutLossGoalie, &goalies[0]);
        } else {
            EXPECT_EQ(sim.gameState, GAME_STATE_FACEOFF);
            EXPECT_EQ(sim.clockSeconds, 130);
        }
        EXPECT_EQ(sim.awayPeriodGoalsAgainst, 0) << "overtime goals stay out of the period counters";
        TearDown();
    }
}

// The benched goalie's line books the empty-net goal apart from the goals he allowed, and, scored on a power
// play or short-handed, among his side's power-play or short-handed goals against, which his side's totals sum.
TEST_F(ShotTest, EmptyNetGoalGoesToTheBenchedGoalie)
{
    struct Case {
        int32_t situation;  // the home side scores
        uint16_t subKind;
        int powerPlayAgainst;
        int shortHandedAgainst;
    };
    // The situation is the home side's view and the sub-kind is the strength code plus 4: 4 on 5
    // is short-handed, 3 + 4 = 7, and the benched goalie's short-handed goals against go up by 1.
    for (const Case& c : {Case{STRENGTH_5_ON_5, 5, 0, 0}, Case{STRENGTH_5_ON_4, 6, 1, 0}, Case{STRENGTH_4_ON_5, 7, 0, 1}}) {
        SCOPED_TRACE(c.situation);
        SetUp();
        sim.previousZone = 14;
        sim.strengthSituation = c.situation;
        // A null goalie makes the net empty, while pulledGoalie still tells whose line has to book
        // the goal.
        sim.awayGoalie = nullptr;
        sim.pulledGoalie = &goalies[0];
        reseed(6);
        sim.resolveGoal(SIDE_HOME, 0, false, false);
        ASSERT_TRUE(goalies[0].GameGoalieLine);
        EXPECT_EQ(goalies[0].GameGoalieLine->emptyNetGoals, 1);
        EXPECT_EQ(goalies[0].GameGoalieLine->goalsAgainst, 0);
        EXPECT_EQ(goalies[0].GameGoalieLine->shotsAgainst, 0);
        EXPECT_EQ(powerPlayGoalsAgainst(*goalies[0].GameGoalieLine), c.powerPlayAgainst);
        EXPECT_EQ(shortHandedGoalsAgainst(*goalies[0].GameGoalieLine), c.shortHandedAgainst);
        EXPECT_EQ(lastEvent()->m_nSubKind, c.subKind);
        EXPECT_EQ(lastEvent()->m_iGoalieId, -1);
        TearDown();
    }
}

TEST_F(ShotTest, GoalWithoutScorerStillCountsOnTheScoreboard)
{
    // With no carrier there is nobody to credit and no event is written, but the score must still
    // rise.
    sim.puckCarrier = nullptr;
    sim.resolveGoal(SIDE_AWAY, 0, false, false);
    EXPECT_EQ(game.m_nAwayGoals, 1);
    EXPECT_TRUE(game.m_lEvents.isEmpty());
}

TEST_F(ShotTest, GoalLinesNameTheHatTrickAndTheNewScore)
{
    home.name = QStringLiteral("Boston");
    sim.textOn = true;
    sim.previousZone = 14;
    // His game line has to exist before its goals can be preset. Two goals on it and two on the
    // scoreboard make this one his third and the score 3 - 0.
    skaters[1][1].StartSkaterGameLines(&game);
    skaters[1][1].GameSkaterLine->goals = 2;
    game.m_nHomeGoals = 2;
    reseed(9);
    const QString text = sim.resolveGoal(SIDE_HOME, 0, false, false);
    EXPECT_TRUE(text.startsWith(QStringLiteral("#&&")));
    EXPECT_TRUE(text.contains(QStringLiteral("#That was his third goal of the night. It is the hattrick!")));
    EXPECT_TRUE(text.contains(QStringLiteral("#Boston with a comfortable lead now. The new score is 3 - 0.")));
    // The two preset goals stand only on the game line and not in his season count, so the hat
    // trick and the first goal of the season can appear in one text.
    EXPECT_TRUE(text.contains(QStringLiteral("#It's his first goal this season...")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("#\u00a7\u00a7And we'll have a faceoff.")));
}

// ---- Missed shot

TEST_F(ShotTest, MissedShotIsRecordedAndThePuckEndsWithOneSideOrLoose)
{
    std::set<int> seconds;
    int kept = 0, lost = 0, loose = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        SetUp();
        reseed(seed);
        sim.resolveMissedShot(SIDE_HOME);
        EXPECT_EQ(line(skaters[1][1])->extraCountersD[0], 1);
        EXPECT_EQ(skaterCount(skaters[0][2], MISSED_AGAINST), 1);
        EXPECT_EQ(skaterCount(bench[1], MISSED_FOR + kOffIce), 1);
        EXPECT_EQ(lastEvent()->m_nKind, 4);
        // The goalie is named in the event although the shot never reached him.
        EXPECT_EQ(lastEvent()->m_iGoalieId, goalies[0].GetId());
        EXPECT_EQ(sim.playDetail, 1);
        seconds.insert(sim.stepSeconds);
        if (sim.loosePuck) {
            ++loose;
            EXPECT_EQ(sim.puckCarrier, nullptr);
        } else if (sim.possessionSide == SIDE_AWAY) {
            ++lost;
            EXPECT_EQ(side(sim.puckCarrier), SIDE_AWAY);
            // The passer is replaced by one of the new side. This differs from a rebound won by
            // the defence, which leaves no passer.
            EXPECT_EQ(side(sim.lastPasser), SIDE_AWAY);
        } else {
            ++kept;
            EXPECT_EQ(side(sim.puckCarrier), SIDE_HOME);
        }
        TearDown();
    }
    EXPECT_GT(kept, 0);
    EXPECT_GT(lost, 0);
    EXPECT_GT(loose, 0);
    // A miss takes as long as the fight for the puck, from 2 to 6 seconds. Both 2 and 3 must turn
    // up.
    for (int s : seconds)
        EXPECT_TRUE(s >= 2 && s <= 6) << s;
    EXPECT_TRUE(seconds.count(2) && seconds.count(3)) << "board and slot battles";
}

TEST_F(ShotTest, MissedShotFromTheCentreLaneLandsBehindTheNetWithoutACoinFlip)
{
    sim.currentZone = 17;
    sim.previousZone = 17;
    seedWhere(2, [](const int* r) { return r[0] <= 50 && r[1] >= 61; });
    sim.resolveMissedShot(SIDE_HOME);
    // Zone 23 is behind the net as the attackers see it, and 25 - 23 = 2 is the same place once
    // the defence has the puck. Either side may win it, so both are allowed.
    EXPECT_TRUE(sim.currentZone == 23 || sim.currentZone == 2) << sim.currentZone;
    EXPECT_EQ(sim.stepSeconds, 2);
}

TEST_F(ShotTest, MissedShotsCountAtEveryEvenStrengthForBothSides)
{
    // Four a side is enough for a missed shot to enter the on-ice counters, while a blocked shot
    // counts there only at five on five.
    sim.strengthSituation = STRENGTH_4_ON_4;
    sim.puckCarrier = &skaters[0][1];
    // The fixture's acting player is an away defender. With the attack turned round, the carrier,
    // the acting player and the possession all have to change sides together.
    sim.actionPlayer = &skaters[1][3];
    sim.possessionSide = SIDE_AWAY;
    reseed(12);
    sim.resolveMissedShot(SIDE_AWAY);
    EXPECT_EQ(skaterCount(skaters[0][0], MISSED_FOR), 1);
    EXPECT_EQ(skaterCount(skaters[1][0], MISSED_AGAINST), 1);
}

// ---- Blocked shot

TEST_F(ShotTest, BlockCreditsTheBlockerAndBothTeamsAtFiveOnFiveOnly)
{
    reseed(13);
    sim.resolveBlockedShot(SIDE_HOME);
    EXPECT_EQ(line(skaters[0][3])->shotsBlocked, 1);
    // These counters are named from the shooting side: its skaters get BLOCKED_FOR and the
    // blocking side's get BLOCKED_AGAINST. The event goes the other way and belongs to the
    // blocking team, with the blocker first and the shooter second.
    EXPECT_EQ(skaterCount(skaters[1][0], BLOCKED_FOR), 1);
    EXPECT_EQ(skaterCount(bench[1], BLOCKED_FOR + kOffIce), 1);
    EXPECT_EQ(skaterCount(skaters[0][0], BLOCKED_AGAINST), 1);
    EXPECT_EQ(skaterCount(bench[0], BLOCKED_AGAINST + kOffIce), 1);
    const GameEvent* event = lastEvent();
    EXPECT_EQ(event->m_nKind, 5);
    EXPECT_EQ(event->m_nTeamId, 2) << "the blocking team";
    EXPECT_EQ(event->m_iPlayer1, skaters[0][3].GetId());
    EXPECT_EQ(event->m_iPlayer2, skaters[1][1].GetId());

    // New lines start the counts again. The blocker's own credit doesn't depend on the strength,
    // so it is 1 here as well, while the on-ice counter stays at 0.
    SetUp();
    sim.strengthSituation = STRENGTH_4_ON_4;
    sim.resolveBlockedShot(SIDE_HOME);
    EXPECT_EQ(line(skaters[0][3])->shotsBlocked, 1);
    EXPECT_EQ(skaterCount(skaters[1][0], BLOCKED_FOR), 0);
}

TEST_F(ShotTest, BlockDeflectedOutOfPlayStopsTheGame)
{
    // The first roll decides the fate of a blocked puck, and 20 or less sends it out of play.
    seedWhere(1, [](const int* r) { return r[0] <= 20; });
    sim.resolveBlockedShot(SIDE_HOME);
    EXPECT_EQ(sim.gameState, GAME_STATE_FACEOFF);
    EXPECT_TRUE(sim.currentZone == 19 || sim.currentZone == 21);
    EXPECT_EQ(sim.playDetail, 3);
    EXPECT_EQ(sim.stepSeconds, 0);
    EXPECT_EQ(sim.puckCarrier, nullptr);
}

TEST_F(ShotTest, BlockedPuckRaceInTheFourthRowTakesLongerWhenLost)
{
    // Each attempt asks for another remainder of the fourth roll, so the race is played over its
    // spread of results and not just at one value.
    for (uint32_t attempt = 0; attempt < 40; ++attempt) {
        SetUp();
        // Fate above 80, centre lane (no coin flip), row 4; the fourth draw decides the race.
        const uint32_t start = seedWhere(4, [attempt](const int* r) {
            return r[0] > 80 && r[1] > 30 && r[1] <= 60 && r[2] > 20 && r[2] <= 40 && r[3] % 40 == int(attempt);
        });
        // A result of 0 means that no seed gave the wanted rolls, which ends the attempts.
        if (!start)
            break;
        sim.resolveBlockedShot(SIDE_HOME);
        EXPECT_EQ(sim.stepSeconds, sim.possessionSide == SIDE_HOME ? 2 : 3);
        // The centre zone of row 4 is 3 * 3 + 2 = 11. If the defence wins the race it is seen as
        // 25 - 11 = 14 and takes a second longer.
        EXPECT_EQ(sim.currentZone, sim.possessionSide == SIDE_HOME ? 11 : 14);
        TearDown();
    }
}

// ---- Shot driver

TEST_F(ShotTest, ShotIntoAnEmptyNetIsAGoalOrAMiss)
{
    std::set<int> outcomes;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SetUp();
        sim.awayGoalie = nullptr;
        sim.goaliePulled[SIDE_AWAY] = true;
        reseed(seed);
        sim.resolveShot(SIDE_HOME, false);
        outcomes.insert(sim.shotOutcome);
        EXPECT_EQ(sim.shotType, -1);
        if (sim.shotOutcome == SHOT_GOAL) {
            EXPECT_EQ(sim.stepSeconds, 1) << "a goal takes only the shot's second";
        }
        TearDown();
    }
    // The comparison is exact: it asks for both outcomes and rules out a save or a block with no
    // goalie in the net.
    EXPECT_EQ(outcomes, (std::set<int>{SHOT_GOAL, SHOT_MISSED}));
}

TEST_F(ShotTest, ShotFromFarOutTakesTwoSecondsAndResetsTheType)
{
    int goals = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SetUp();
        sim.awayGoalie = nullptr;
        sim.goaliePulled[SIDE_AWAY] = true;
        sim.currentZone = 10;
        // Both zones move out together, because the shot's point is taken from previousZone.
        sim.previousZone = 10;
        reseed(seed);
        sim.resolveShot(SIDE_HOME, false);
        // Only a goal shows the bare time of the shot; a miss goes on to a fight for the puck with
        // its own seconds.
        if (sim.shotOutcome == SHOT_GOAL) {
            ++goals;
            EXPECT_EQ(sim.stepSeconds, 2);
        }
        EXPECT_EQ(sim.shotType, -1);
        TearDown();
    }
    EXPECT_GT(goals, 0) << "no goal from far out, so the two seconds were never checked";
}

TEST_F(ShotTest, ReboundShotIsNeverBlockedAndEveryShotHasAnOutcome)
{
    std::set<int> outcomes;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        SetUp();
        sim.shotPhase = SHOT_PHASE_REBOUND;
        reseed(seed);
        sim.resolveShot(SIDE_HOME, true);
        EXPECT_NE(sim.shotOutcome, SHOT_BLOCKED);
        EXPECT_NE(sim.shotOutcome, SHOT_NONE);
        EXPECT_NE(sim.shotPhase, SHOT_PHASE_REBOUND) << "no third shot from one step";
        // A rebound won by a player overwrites the outcome of the save, so it is counted as a save
        // again.
        outcomes.insert(sim.shotOutcome == SHOT_REBOUND_WON ? SHOT_SAVE : sim.shotOutcome);
        TearDown();
    }
    EXPECT_TRUE(outcomes.count(SHOT_SAVE));
    EXPECT_TRUE(outcomes.count(SHOT_MISSED));
}

TEST_F(ShotTest, ShotsReachEveryOutcome)
{
    std::set<int> outcomes;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        SetUp();
        reseed(seed);
        sim.resolveShot(SIDE_HOME, false);
        outcomes.insert(sim.shotOutcome == SHOT_REBOUND_WON ? SHOT_SAVE : sim.shotOutcome);
        EXPECT_GE(sim.stepSeconds, 1);
        if (sim.shotOutcome == SHOT_BLOCKED) {
            EXPECT_EQ(side(sim.actionPlayer), SIDE_AWAY) << "the blocker";
        }
        TearDown();
    }
    // Equality also proves that no shot ends without an outcome, since SHOT_NONE would be an extra
    // member of the set.
    EXPECT_EQ(outcomes, (std::set<int>{SHOT_GOAL, SHOT_SAVE, SHOT_MISSED, SHOT_BLOCKED}));
}

// With four or three skaters a side the ice is open: fewer shots are blocked and those that reach the net score more
// often, by the room the missing defenders leave (5/4, 5/3). A man advantage keeps its own factors. The same seeds
// are played in each situation.
TEST_F(ShotTest, OpenIceAtFourAndThreeASideBlocksFewerShotsAndScoresMore)
{
    const struct {
        int32_t situation;
        double room;
    } rooms[] = {{STRENGTH_5_ON_5, 1.0},       {STRENGTH_4_ON_4, 1.25}, {STRENGTH_3_ON_3, 5.0 / 3.0},
                 {STRENGTH_5_ON_4, 1.0},       {STRENGTH_4_ON_3, 1.0},  {STRENGTH_3_ON_4, 1.0},
                 {STRENGTH_3_ON_5, 1.0}};
    // Room is 5 divided by the skaters a side, and only when both sides have equally many: 5 / 4 =
    // 1.25. At 4 on 3 it stays 1.0 although players are missing.
    for (const auto& r : rooms)
        EXPECT_DOUBLE_EQ(CSim::openIceRoom(r.situation), r.room) << r.situation;

    const int32_t even[] = {STRENGTH_5_ON_5, STRENGTH_4_ON_4, STRENGTH_3_ON_3};
    int goals[3] = {};
    int blocks[3] = {};
    for (int k = 0; k < 3; ++k) {
        for (uint32_t seed = 1; seed <= 1500; ++seed) {
            SetUp();
            sim.strengthSituation = even[k];
            reseed(seed);
            sim.resolveShot(SIDE_HOME, false);
            goals[k] += sim.shotOutcome == SHOT_GOAL ? 1 : 0;
            blocks[k] += sim.shotOutcome == SHOT_BLOCKED ? 1 : 0;
            TearDown();
        }
    }
    SCOPED_TRACE(testing::Message() << "goals " << goals[0] << " " << goals[1] << " " << goals[2] << ", blocks "
                                    << blocks[0] << " " << blocks[1] << " " << blocks[2]);
    // The comparisons below need enough goals at five a side to mean anything.
    ASSERT_GT(goals[0], 30);
    EXPECT_LT(goals[0], goals[1]);
    EXPECT_LT(goals[1], goals[2]);
    // The limit lies below 5/3 to leave room for chance: with 60 goals at five a side, three a
    // side must reach 84.
    EXPECT_GE(goals[2], 1.4 * goals[0]) << "three a side shoot at nearly 5/3 times the five-a-side rate";
    EXPECT_GT(blocks[0], blocks[1]);
    EXPECT_GT(blocks[1], blocks[2]);
}

TEST_F(ShotTest, DriverPickersKeepThePassChainOut)
{
    EXPECT_TRUE(sim.isForwardSlot(&skaters[1][0]));
    EXPECT_FALSE(sim.isForwardSlot(&skaters[0][4]));
    EXPECT_TRUE(sim.isForwardSlot(&bench[0])) << "off the ice counts as a forward";

    reseed(17);
    for (int i = 0; i < 50; ++i) {
        CPlayer* deflector = sim.chooseDeflector(SIDE_HOME);
        EXPECT_NE(deflector, sim.puckCarrier);
        EXPECT_EQ(side(deflector), SIDE_HOME);
        // The assist candidate must be neither the carrier nor the last passer, who already has
        // his assist. A deflector only has to differ from the carrier.
        CPlayer* candidate = sim.chooseAssistCandidate(SIDE_HOME);
        EXPECT_NE(candidate, sim.puckCarrier);
        EXPECT_NE(candidate, sim.lastPasser);
        EXPECT_EQ(side(sim.chooseShotBlocker(SIDE_AWAY, &skaters[0][3])), SIDE_AWAY);
    }

    // Only the chain on the ice: no candidate.
    for (int slot = 2; slot < kSkaters; ++slot)
        sim.playersOnIce[SIDE_HOME][slot] = nullptr;
    // playersOnIce has a place for each slot, with null for an empty one, while stepOnIce lists
    // the players without gaps. Both describe the same line-up and have to be changed together.
    sim.stepOnIce[SIDE_HOME].resize(2);
    sim.stepOnIce[SIDE_HOME][0] = &skaters[1][0];
    sim.stepOnIce[SIDE_HOME][1] = &skaters[1][1];
    EXPECT_EQ(sim.chooseAssistCandidate(SIDE_HOME), nullptr);
    // The carrier alone is his own deflector.
    sim.playersOnIce[SIDE_HOME][0] = nullptr;
    sim.stepOnIce[SIDE_HOME].resize(1);
    sim.stepOnIce[SIDE_HOME][0] = &skaters[1][1];
    EXPECT_EQ(sim.chooseDeflector(SIDE_HOME), &skaters[1][1]);
}

// The screen in front of the net: the screener and the defender he stands against are the first of each side's
// players in zone 20 once sorted (stably) by screening and by strength, passing over the shooter and the acting
// defender; checked against that list-and-sort over scattered line-ups with many equal values and empty slots.
TEST_F(ShotTest, ScreenInFrontOfTheNetIsTheFirstOfTheSortedPlayersThere)
{
    // The line-ups come from a generator of their own, so they don't depend on how many draws the
    // simulation makes. The fixed seed and the plain remainder give the same scatter on every
    // platform.
    std::mt19937 scatter(4711);
    const auto pick = [&](int n) { return int(scatter() % uint32_t(n)); };
    // This is the plain reference: list the players in zone 20, then sort them. The stable sort
    // keeps equal players in list order, and the faster search has to settle ties the same way.
    const auto sortedInFront = [&](int side, bool (*before)(const CPlayer*, const CPlayer*)) {
        OnIceList inZone, around;
        sim.playersInAndAround(side, 20, inZone, around);
        std::stable_sort(inZone.begin(), inZone.end(), before);
        return inZone;
    };
    const auto passOver = [](const OnIceList& list, const CPlayer* skipped) -> CPlayer* {
        if (list.isEmpty())
            return nullptr;
        // Only the first entry is compared with the skipped player. {A, B} without A gives B and
        // {A} without A gives nobody, so the best two are all the search needs. A player standing
        // in two slots can therefore still come back as the second entry.
        return list.first() != skipped ? list.first() : list.size() > 1 ? list[1] : nullptr;
    };
    int withScreen = 0;
    int pairsChecked = 0;
    for (int round = 0; round < 3000; ++round) {
        for (int side : {0, 1}) {
            // stepOnIce is rebuilt from nothing each round so that it names the players put into
            // the slots below.
            sim.stepOnIce[side].clear();
            for (int slot = 0; slot < CSim::kOnIceSlots; ++slot) {
                CPlayer* const player = slot < kSkaters ? &skaters[side][slot] : &bench[side];
                const bool there = pick(6) != 0;
                sim.playersOnIce[side][slot] = there ? player : nullptr;
                // Mostly zone 20 and its neighbours, now and then off the grid.
                const int zones[] = {20, 20, 20, 19, 21, 17, 23, 0, 25};
                sim.playerZones[side][slot] = uint16_t(zones[pick(9)]);
                // With just four possible values, ties are frequent, and they are what tests the
                // stable order.
                player->GameAttributes[GAME_SCREENING] = uint16_t(pick(4) * 5);
                // One value in three is the largest a uint16_t can hold; a comparison through a
                // signed 16-bit number would read it as -1 and reverse the order.
                player->GameAttributes[GAME_STRENGTH] = uint16_t(pick(3) == 0 ? 65535 : pick(4));
                if (there)
                    sim.stepOnIce[side].append(player);
            }
        }
        // Now and then one player stands in two slots.
        if (pick(10) == 0)
            sim.playersOnIce[0][pick(6)] = sim.playersOnIce[0][pick(6)];
        const int s = pick(2);
        // The shooter is null in one round out of four, and also when the chosen slot is empty, so
        // the search has to work with nobody to pass over.
        CPlayer* const shooter = pick(4) == 0 ? nullptr : sim.playersOnIce[s][pick(6)];
        CPlayer* const defender = pick(4) == 0 ? nullptr : sim.playersOnIce[1 - s][pick(6)];

        for (int side : {0, 1}) {
            for (int attribute : {int(GAME_SCREENING), int(GAME_STRENGTH)}) {
                const OnIceList sorted =
                    sortedInFront(side, attribute == GAME_SCREENING ? LessByShotValue1 : LessByShotValue2);
                // Both entries start out non-null, so a search that finds fewer than two players
                // must write the nulls itself.
                CPlayer* best[2] = {&bench[0], &bench[1]};
                sim.bestTwoInFrontOfNet(side, attribute, best);
                EXPECT_EQ(best[0], sorted.size() > 0 ? sorted[0] : nullptr) << round;
                EXPECT_EQ(best[1], sorted.size() > 1 ? sorted[1] : nullptr) << round;
                ++pairsChecked;
            }
        }

        CPlayer* const screener = passOver(sortedInFront(s, LessByShotValue1), shooter);
        CPlayer* const against = passOver(sortedInFront(1 - s, LessByShotValue2), defender);
        // This starts non-null as well: without a screener, findScreen has to clear it.
        CPlayer* screened = &bench[0];
        CPlayer* const found = sim.findScreen(s, shooter, defender, screened);
        if (!screener) {
            EXPECT_EQ(found, nullptr) << round;
            EXPECT_EQ(screened, nullptr) << round;
        } else if (against) {
            EXPECT_EQ(found, screener) << round;
            EXPECT_EQ(screened, against) << round;
            ++withScreen;
        } else {
            // Nobody to screen in front of the net: a defenceman (not the acting defender) stands in.
            EXPECT_EQ(found, screened ? screener : nullptr) << round;
            if (screened) {
                EXPECT_NE(screened, defender) << round;
            }
        }
    }
    // At least a tenth of the rounds must give a full pair of screener and defender, or the main
    // branch would hardly be tested.
    EXPECT_GT(withScreen, 300);
    // Two sides times two attributes make four comparisons a round.
    EXPECT_EQ(pairsChecked, 3000 * 4);
}
