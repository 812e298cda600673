// Whole games played step by step: when a trailing side pulls its goalie and when he goes back, how an overtime
// is played under the league's format, and what share of games goes to overtime and to the shoot-out.
#include "engine/sim.h"
#include "support/sim_game_world.h"
#include "world/leagues/game.h"
#include "world/leagues/league_rules.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A side's skaters on the ice (the extra attacker's slot included).
int skatersOn(const CSim& sim, int side)
{
    int count = 0;
    for (const CPlayer* player : sim.playersOnIce[side])
        count += player ? 1 : 0;
    return count;
}

int goalsOf(const Game& game, int side)
{
    return side == SIDE_HOME ? game.m_nHomeGoals : game.m_nAwayGoals;
}

class LateGameFlowTest : public ::testing::Test, protected rkv_test::SimGameWorld
{
protected:
    // The clubs pull their goalie as the top league's do: two minutes left one goal down, three two goals down.
    void SetUp() override
    {
        for (CTeam* team : world.teams) {
            team->tacticSettings[3] = 120;
            team->tacticSettings[4] = 180;
        }
    }

    // Plays the started game to its end with the whole-game driver's step protocol. The observer sees each step
    // after the bench decisions and the units' placing, before the play (the goalies as the play will have them,
    // a stoppage's zone still standing), and is told the seconds the play then took.
    template <typename Observer>
    void playTo(Observer&& observer)
    {
        for (int steps = 0; steps < CSim::kMaxGameSteps; ++steps) {
            sim.penaltySituation();
            sim.manageBenchAway(false);
            sim.manageBenchHome(false);
            sim.putUnitsOnIce();
            const auto seen = observer();
            sim.gameStep();
            if (sim.clockSeconds == -1)
                return;
            seen(sim.stepSeconds);
            sim.afterStep(false);
        }
        FAIL() << "the game did not end";
    }
};

// The pull: in the third period, one or two goals down, with the puck in the attacking half, at or below the
// club's time for that deficit. The return without a goal in between: at a faceoff in front of the side's own net,
// never for one in its opponent's half (a faceoff's zone is seen from the side that had the puck: 1-12 its half).
TEST_F(LateGameFlowTest, ATrailingSidePullsItsGoalieLateAndBringsHimBackOnlyForAFaceoffInItsOwnHalf)
{
    int pulls = 0;
    int ownHalfReturns = 0;
    for (uint32_t seed = 7101; seed <= 7130; ++seed) {
        SCOPED_TRACE(seed);
        const Game* game = start(int(seed % 4), int((seed + 1) % 4), seed);
        bool out[2] = {};
        int scoreAtPull[2][2] = {};
        playTo([&] {
            for (int side : {0, 1}) {
                const bool nowOut = sim.goalieOf(side) == nullptr;
                const int own = goalsOf(*game, side);
                const int other = goalsOf(*game, 1 - side);
                if (nowOut && !out[side]) {
                    ++pulls;
                    const int behind = other - own;
                    EXPECT_EQ(sim.periodIndex, 2);
                    EXPECT_TRUE(behind == 1 || behind == 2) << "behind by " << behind;
                    if (behind == 1 || behind == 2) {
                        EXPECT_LE(sim.clockSeconds, sim.pullGoalieTime[(side == SIDE_HOME ? 0 : 2) + behind - 1]);
                    }
                    EXPECT_EQ(int(sim.possessionSide), side);
                    EXPECT_NE(sim.playersOnIce[side][5], nullptr) << "an extra attacker comes on";
                    scoreAtPull[side][0] = own;
                    scoreAtPull[side][1] = other;
                }
                const bool goalSincePull = own != scoreAtPull[side][0] || other != scoreAtPull[side][1];
                if (!nowOut && out[side] && !goalSincePull && sim.gameState == GAME_STATE_FACEOFF) {
                    const bool ownHalf = int(sim.possessionSide) == side ? sim.currentZone <= 12 : sim.currentZone >= 13;
                    EXPECT_TRUE(ownHalf) << "goalie back for a faceoff in zone " << sim.currentZone
                                         << " seen from side " << int(sim.possessionSide);
                    ownHalfReturns += ownHalf ? 1 : 0;
                }
                out[side] = nowOut;
            }
            return [](int) {};
        });
    }
    EXPECT_GT(pulls, 5);
    EXPECT_GT(ownHalfReturns, 0);
}

// Six skaters against five press like a power play: over the last minutes of games one club leads by a goal, the
// trailing club with its goalie out scores at about real hockey's rate of eight or nine goals in sixty minutes of
// six on five, well above a club's rate at five on five (three), and the leading club's shots into the empty net
// do not make that rate its opponents'.
TEST_F(LateGameFlowTest, ASideWithItsGoalieOutForAnExtraAttackerScoresAtAPowerPlaysRate)
{
    int pulledSeconds = 0;
    int goalsWithTheExtraAttacker = 0;
    int emptyNetGoals = 0;
    for (uint32_t seed = 7701; seed <= 8000; ++seed) {
        const int i = int(seed - 7701);
        Game* game = start(i % 4, (i + 1 + (i / 4) % 3) % 4, seed);
        // Two and a half minutes left of the third period, one side a goal up.
        sim.periodIndex = 2;
        sim.clockSeconds = 150;
        (i % 2 ? game->m_nHomeGoals : game->m_nAwayGoals) = 1;
        playTo([&] {
            int pulled = -1;
            for (int side : {0, 1})
                pulled = sim.hasExtraAttacker(side) ? side : pulled;
            const int before[2] = {goalsOf(*game, 0), goalsOf(*game, 1)};
            return [&, pulled, before](int seconds) {
                if (pulled < 0 || sim.periodIndex != 2)
                    return;
                pulledSeconds += seconds;
                goalsWithTheExtraAttacker += goalsOf(*game, pulled) - before[pulled];
                emptyNetGoals += goalsOf(*game, 1 - pulled) - before[1 - pulled];
            };
        });
    }
    ASSERT_GT(pulledSeconds, 3600);
    const double perSixty = goalsWithTheExtraAttacker * 3600.0 / pulledSeconds;
    RecordProperty("six_on_five_goals_per_60_minutes", QString::number(perSixty, 'f', 2).toStdString());
    RecordProperty("empty_net_goals_per_60_minutes",
                   QString::number(emptyNetGoals * 3600.0 / pulledSeconds, 'f', 2).toStdString());
    EXPECT_GE(perSixty, 6.5);
    EXPECT_LE(perSixty, 14.0);
}

// Regulation ends level, so the overtime starts at once. Every second of it is played by the rules' skaters a
// side (more only with a man advantage, one more for a pulled goalie, fewer in the box), it never runs past its
// length, and the game is decided by a goal within it or, when still level, in the shoot-out.
TEST_F(LateGameFlowTest, AnOvertimeIsPlayedByTheRulesSkatersForItsLengthAndThenGoesToTheShootout)
{
    struct Format {
        uint16_t skaters;
        uint16_t minutes;
        int32_t evenSituation;
    } formats[] = {{3, 5, STRENGTH_3_ON_3}, {4, 5, STRENGTH_4_ON_4}, {5, 10, STRENGTH_5_ON_5}};
    for (const Format& format : formats) {
        SCOPED_TRACE(format.skaters);
        world.rules->SkaterOvertime = format.skaters;
        world.rules->LengthOvertime = format.minutes;
        int decidedByGoal = 0;
        int shootouts = 0;
        for (uint32_t seed = 7201; seed <= 7212; ++seed) {
            SCOPED_TRACE(seed);
            const Game* game = start(int(seed % 4), int((seed + 1) % 4), seed);
            ASSERT_EQ(sim.overtimeSkaters, int(format.skaters));
            // The third period's clock has run out with no goal scored.
            sim.periodIndex = 2;
            sim.clockSeconds = 0;
            int overtimeSeconds = 0;
            int evenSeconds = 0;
            int evenSkaterSeconds = 0;
            playTo([&] {
                const bool overtime = sim.periodIndex == 3;
                const bool even = sim.strengthSituation == format.evenSituation;
                const int skaters = skatersOn(sim, 0) + skatersOn(sim, 1);
                if (overtime && even && sim.gameState == GAME_STATE_PLAY) {
                    for (int side : {0, 1})
                        EXPECT_LE(skatersOn(sim, side), int(format.skaters)) << "no goalie is pulled in overtime";
                }
                return [&, overtime, even, skaters](int seconds) {
                    if (!overtime)
                        return;
                    overtimeSeconds += seconds;
                    if (even) {
                        evenSeconds += seconds;
                        evenSkaterSeconds += skaters * seconds;
                    }
                };
            });
            EXPECT_EQ(sim.overtimeCount, 1);
            EXPECT_LE(overtimeSeconds, format.minutes * 60);
            // Its even-strength play is the format's: at most a moment with a slot empty between two shifts.
            ASSERT_GT(evenSeconds, 0);
            EXPECT_GE(evenSkaterSeconds, 2 * (format.skaters - 0.2) * evenSeconds);
            EXPECT_EQ(std::abs(int(game->m_nHomeGoals) - int(game->m_nAwayGoals)), 1);
            if (sim.wentToShootout) {
                ++shootouts;
                EXPECT_EQ(overtimeSeconds, format.minutes * 60) << "a shoot-out follows the whole overtime";
            } else {
                ++decidedByGoal;
                EXPECT_NE(sim.decidedClock, -1) << "a goal ended it before its time";
            }
        }
        EXPECT_GT(decidedByGoal, 0);
        EXPECT_GT(shootouts, 0);
    }
}

// The overtime's goal rate follows its strength: three skaters a side leave the ice open, and a five-minute
// three-on-three overtime scores about once in five minutes in real hockey, more than twice the rate at five on
// five. Level games are started at the end of regulation under either format, played to their end, and the
// seconds of overtime and its goals summed.
TEST_F(LateGameFlowTest, AThreeOnThreeOvertimeScoresFarMoreOftenThanOneAtFiveOnFive)
{
    double perFiveMinutes[2] = {};
    const uint16_t skaters[2] = {3, 5};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(skaters[k]);
        world.rules->SkaterOvertime = skaters[k];
        world.rules->LengthOvertime = 5;
        int goals = 0;
        int seconds = 0;
        for (uint32_t seed = 7401; seed <= 7600; ++seed) {
            const int i = int(seed - 7401);
            const Game* game = start(i % 4, (i + 1 + (i / 4) % 3) % 4, seed);
            sim.periodIndex = 2;
            sim.clockSeconds = 0;
            playTo([&] {
                const bool overtime = sim.periodIndex == 3;
                return [&seconds, overtime](int played) { seconds += overtime ? played : 0; };
            });
            for (const GameEvent* event : game->m_lEvents)
                goals += event && event->m_nKind == 2 && event->m_nPeriod == 4 ? 1 : 0;
        }
        ASSERT_GT(seconds, 0);
        perFiveMinutes[k] = goals * 300.0 / seconds;
    }
    RecordProperty("three_on_three_goals_per_5_minutes", QString::number(perFiveMinutes[0], 'f', 2).toStdString());
    RecordProperty("five_on_five_goals_per_5_minutes", QString::number(perFiveMinutes[1], 'f', 2).toStdString());
    EXPECT_GE(perFiveMinutes[0], 0.6);
    EXPECT_LE(perFiveMinutes[0], 1.4);
    EXPECT_GE(perFiveMinutes[0], 1.3 * perFiveMinutes[1]) << perFiveMinutes[0] << " against " << perFiveMinutes[1];
}

// Over a few hundred games of equal clubs, as many go to overtime and on to the shoot-out, and as many goals go
// into an empty net, as a statistician would accept of a league with a five-minute three-on-three overtime: about
// a fifth of the games tied after regulation, the overtime deciding a good part of them, and a few empty-net goals
// in ten games.
TEST_F(LateGameFlowTest, OverAFewHundredGamesOvertimesShootoutsAndEmptyNetGoalsComeAsInAHockeyLeague)
{
    const int games = 240;
    int overtimes = 0;
    int shootouts = 0;
    int emptyNetGoals = 0;
    for (int i = 0; i < games; ++i) {
        const uint32_t seed = 7301u + uint32_t(i);
        const Game* game = play(i % 4, (i + 1 + (i / 4) % 3) % 4, seed);
        overtimes += game->HasOvertime() ? 1 : 0;
        shootouts += game->HasShootout() ? 1 : 0;
        for (const GameEvent* event : game->m_lEvents)
            emptyNetGoals += event && event->m_nKind == 2 && event->m_nPeriod <= 3 && event->m_nSubKind >= 4 ? 1 : 0;
    }
    const double overtimeShare = double(overtimes) / games;
    const double shootoutShareOfOvertimes = overtimes ? double(shootouts) / overtimes : 0.0;
    const double emptyNetPerGame = double(emptyNetGoals) / games;
    EXPECT_GE(overtimeShare, 0.12);
    EXPECT_LE(overtimeShare, 0.30);
    EXPECT_GE(shootoutShareOfOvertimes, 0.25);
    EXPECT_LE(shootoutShareOfOvertimes, 0.75);
    EXPECT_GE(emptyNetPerGame, 0.10);
    EXPECT_LE(emptyNetPerGame, 0.80);
    RecordProperty("overtime_share", QString::number(overtimeShare, 'f', 3).toStdString());
    RecordProperty("shootout_share_of_overtimes", QString::number(shootoutShareOfOvertimes, 'f', 3).toStdString());
    RecordProperty("empty_net_goals_per_game", QString::number(emptyNetPerGame, 'f', 3).toStdString());
}

}  // namespace
