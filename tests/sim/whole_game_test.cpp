// Whole games between generated clubs, played from the opening faceoff to the result: the final score and the
// game lines of the dressed players must tell the same story.
#include "support/allocation_counter.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "engine/sim.h"
#include "sim/day_advance.h"
#include "support/fixture_world.h"
#include "support/sim_game_world.h"
#include "world/penalty_type.h"
#include "world/injury_type.h"
#include "world/leagues/standings_order.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/game.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace {

using rkv_test::FixtureWorld;

struct SideTotals {
    int goals = 0;
    int assists = 0;
    int shotsOnGoal = 0;
    int penaltyMinutes = 0;
    int goalsAgainst = 0;  // by the side's goalies
    int shotsAgainst = 0;
    int goalieSeconds = 0;
    int skaterSeconds = 0;
    int emptyNetGoalsAgainst = 0;
};

// A player's game lines of this game (the game's id is their sequence); null when he has none.
const SkaterGameLine* skaterLineOf(const CPlayer& player, const Game& game)
{
    for (const SkaterGameLine* line : player.SkaterStatLines)
        if (line && line->sequence == uint16_t(game.m_iId))
            return line;
    return nullptr;
}

const GoalieGameLine* goalieLineOf(const CPlayer& player, const Game& game)
{
    for (const GoalieGameLine* line : player.GoalieStatLines)
        if (line && line->sequence == uint16_t(game.m_iId))
            return line;
    return nullptr;
}

class WholeGameTest : public ::testing::Test, protected rkv_test::SimGameWorld
{
protected:
    // What one step of the step protocol looked like from outside, seen just before its after-step work.
    struct StepView {
        int32_t seconds = 0;
        int32_t situation = STRENGTH_5_ON_5;
        bool goalieInNet[2] = {};
        int skatersOnIce[2] = {};
        bool afterStepRuns = false;  // false in the shoot-out, where the after-step work does nothing
        int32_t gameState = 0;
        int32_t period = 0;
        int32_t clock = 0;
    };

    // Plays the started game to its end with the step protocol of the whole-game driver, showing each step to
    // the observer before its after-step work, and records the result.
    template <typename Observer>
    void playObserved(Observer&& observer)
    {
        for (int steps = 0; steps < CSim::kMaxGameSteps; ++steps) {
            sim.penaltySituation();
            sim.manageBenchAway(false);
            sim.manageBenchHome(false);
            sim.putUnitsOnIce();
            const int boxBefore[2] = {sim.awayMinorsInBox + sim.awayMajorsInBox,
                                      sim.homeMinorsInBox + sim.homeMajorsInBox};
            const int eventsBefore = sim.game->m_lEvents.size();
            sim.gameStep();
            StepView view;
            view.seconds = sim.stepSeconds;
            view.situation = sim.strengthSituation;
            view.gameState = sim.gameState;
            view.period = sim.periodIndex;
            view.clock = sim.clockSeconds;
            view.afterStepRuns = sim.clockSeconds != -1 && sim.gameState != GAME_STATE_SHOOTOUT &&
                                 sim.gameState != GAME_STATE_SHOOTOUT_DECIDED;
            for (int side : {0, 1}) {
                view.goalieInNet[side] = sim.goalieOf(side) != nullptr;
                for (const CPlayer* player : sim.playersOnIce[side])
                    view.skatersOnIce[side] += player ? 1 : 0;
            }
            observer(view, boxBefore, eventsBefore);
            if (sim.clockSeconds == -1)
                break;
            sim.afterStep(false);
        }
        ASSERT_EQ(sim.clockSeconds, -1) << "the game ended";
        sim.textOn = true;
        sim.recordGameResult(false);
    }

    // Sums the game lines of the game's dressed players by side (index 1 home): each one's newest line is this game's.
    void totals(const Game& game, SideTotals (&sides)[2]) const
    {
        for (const CPlayer* player : game.m_lPlayers) {
            SideTotals& side = sides[player->GameIsHome ? 1 : 0];
            if (const SkaterGameLine* line = player->IsSkater() && !player->SkaterStatLines.isEmpty() ? player->SkaterStatLines.last() : nullptr) {
                side.goals += line->goals;
                side.assists += line->assists;
                side.shotsOnGoal += line->shotsOnGoal;
                side.penaltyMinutes += line->penaltyMinutes;
                side.skaterSeconds += line->timeOnIce;
            }
            if (const GoalieGameLine* line = player->IsSkater() || player->GoalieStatLines.isEmpty() ? nullptr : player->GoalieStatLines.last()) {
                side.goalsAgainst += line->goalsAgainst;
                side.shotsAgainst += line->shotsAgainst;
                side.goalieSeconds += line->timePlayed;
                side.emptyNetGoalsAgainst += line->emptyNetGoals;
            }
        }
    }

};

TEST_F(WholeGameTest, TheScoreAndThePlayersLinesAgree)
{
    int pastRegulation = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        const Game* game = play(int(seed % 4), int((seed + 1) % 4), seed);
        ASSERT_EQ(sim.clockSeconds, -1) << "the game is over";
        ASSERT_FALSE(game->m_lPlayers.isEmpty());
        SideTotals sides[2];
        totals(*game, sides);
        const int goals[2] = {game->m_nAwayGoals, game->m_nHomeGoals};
        for (int side : {0, 1}) {
            SCOPED_TRACE(side ? "home" : "away");
            // A shoot-out winner gets one goal on the board that no skater scored.
            const int shootoutGoal = sim.wentToShootout && goals[side] > goals[1 - side] ? 1 : 0;
            EXPECT_EQ(sides[side].goals, goals[side] - shootoutGoal);
            EXPECT_LE(sides[side].assists, 2 * sides[side].goals);
            EXPECT_GE(sides[side].shotsOnGoal, sides[side].goals);
            // Every shot on goal is a goal or a save of the other side's goalies, empty-net goals excepted.
            EXPECT_EQ(sides[1 - side].goalsAgainst + sides[1 - side].emptyNetGoalsAgainst, sides[side].goals);
            EXPECT_EQ(sides[1 - side].shotsAgainst + sides[1 - side].emptyNetGoalsAgainst, sides[side].shotsOnGoal);
            EXPECT_GT(sides[side].goalieSeconds, 0);
            EXPECT_GT(sides[side].skaterSeconds, 0);
        }
        // Overtime and, after it, the shoot-out decide every game the rules allow no tie in.
        EXPECT_NE(goals[0], goals[1]);
        if (sim.overtimeCount > 0 || sim.wentToShootout)
            ++pastRegulation;
    }
    EXPECT_GT(pastRegulation, 0) << "some of thirty even games are level after regulation";
}

// Skaters each side may have on the ice in a strength situation (home's view first), the extra attacker aside.
int skatersAllowed(int side, int32_t situation)
{
    static const int kHome[9] = {5, 4, 3, 5, 5, 4, 3, 4, 3};
    static const int kAway[9] = {5, 4, 3, 4, 3, 5, 5, 3, 4};
    return side == SIDE_HOME ? kHome[situation] : kAway[situation];
}

// The strength a goal event records: 1 even, 2 power play, 3 short-handed (an empty net adds 4).
int goalStrength(const GameEvent& event)
{
    return event.m_nSubKind > 4 ? event.m_nSubKind - 4 : event.m_nSubKind;
}

// A side's counter summed over its running season's totals and its competition records (the playoffs' and the
// other games' kinds), where the game's result books it.
int bookedCounter(const CTeam& team, int counter)
{
    int sum = team.currentStatLine.statCounters[counter];
    for (const TeamStatLine* record : team.competitionRecords)
        if (record)
            sum += record->statCounters[counter];
    return sum;
}

// What a game's result books for a side, as the other side's goals see it: goals against (every goal of the
// other side but a shoot-out's, empty-net goals too), and the goals the other side scored on its power play and
// short-handed, which are this side's power-play and short-handed goals against.
TEST_F(WholeGameTest, EachSideBooksTheOtherSidesGoalsAsItsGoalsAgainstInEveryKindOfGame)
{
    using namespace TeamCounter;
    constexpr int kCounters[][2] = {{GoalsAgainst, Goals},
                                    {PowerPlayGoalsAgainst, PowerPlayGoals},
                                    {ShorthandedGoalsAgainst, ShorthandedGoals}};
    for (const int type : {int(GAME_REGULAR_SEASON), int(GAME_PLAYOFFS)}) {
        SCOPED_TRACE(type);
        int emptyNetGoals = 0;  // the goals the goalies' lines book apart
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(seed);
            Game* game = schedule(int(seed % 4), int((seed + 1) % 4));
            game->m_nType = uint16_t(type);
            CTeam* sides[2] = {world.teams.at(int((seed + 1) % 4)), world.teams.at(int(seed % 4))};  // away, home
            int before[2][3][2] = {};
            for (int side : {0, 1})
                for (int k = 0; k < 3; ++k)
                    for (int c : {0, 1})
                        before[side][k][c] = bookedCounter(*sides[side], kCounters[k][c]);
            g_Random.seed(seed);
            g_Random.reload();
            sim.playGame(world.league, game, nullptr, false, true);
            ASSERT_TRUE(game->m_bPlayed);
            for (const GameEvent* event : game->m_lEvents)
                if (event && event->m_nKind == 2 && event->m_nSubKind > 4)
                    ++emptyNetGoals;
            for (int side : {0, 1})
                for (int k = 0; k < 3; ++k) {
                    SCOPED_TRACE(kCounters[k][0]);
                    const int against = bookedCounter(*sides[side], kCounters[k][0]) - before[side][k][0];
                    const int scored = bookedCounter(*sides[1 - side], kCounters[k][1]) - before[1 - side][k][1];
                    EXPECT_EQ(against, scored);
                }
        }
        EXPECT_GT(emptyNetGoals, 0) << "forty games of the kind bring empty-net goals";
    }
}

// Once a game is under way its steps allocate nothing: the lists the engine works with are kept, and the
// play-by-play texts are never built while they are off. Injuries are on, so a side may be lined up again.
TEST_F(WholeGameTest, TheStepsOfAGameWithoutTextsAllocateNothing)
{
    const char* stacks = std::getenv("RKV_ALLOCATION_STACKS");  // print where the first allocations come from
    for (uint32_t seed = 101; seed <= 112; ++seed) {
        SCOPED_TRACE(seed);
        start(int(seed % 4), int((seed + 2) % 4), seed);
        long allocations = 0;
        {
            rkv_test::AllocationCounter counter(stacks ? std::atoi(stacks) : 0);
            sim.playGameSteps(false);
            allocations = counter.count();
        }
        ASSERT_EQ(sim.clockSeconds, -1);
        EXPECT_EQ(allocations, 0);
        sim.textOn = true;
        sim.recordGameResult(false);
    }
}

// The counter the "allocates nothing" checks rely on must itself see allocations, or those checks pass blind.
TEST_F(WholeGameTest, TheAllocationCounterSeesContainersAndNew)
{
    ASSERT_TRUE(rkv_test::AllocationCounter::available());
    long allocations = 0;
    {
        rkv_test::AllocationCounter counter;
        QVector<int> values(100, 1);
        auto* value = new std::vector<int>(50, 2);
        allocations = counter.count();
        EXPECT_EQ(values.size() + int(value->size()), 150);
        delete value;
    }
    EXPECT_GE(allocations, 2);
    rkv_test::AllocationCounter idle;
    EXPECT_EQ(idle.count(), 0);
}

// A side's penalty minutes three ways: the penalties its players were called for (the game's events), its
// players' game lines, and the team's season totals the result adds them to.
TEST_F(WholeGameTest, ASidesPenaltyMinutesAreItsPlayersPenaltyMinutes)
{
    int penalised = 0;
    for (uint32_t seed = 201; seed <= 220; ++seed) {
        SCOPED_TRACE(seed);
        const CTeam* teams[2] = {world.teams.at(int((seed + 1) % 4)), world.teams.at(int(seed % 4))};
        const int totalsBefore[2] = {teams[0]->currentStatLine.statCounters[TeamCounter::PenaltyMinutes],
                                     teams[1]->currentStatLine.statCounters[TeamCounter::PenaltyMinutes]};
        const Game* game = play(int(seed % 4), int((seed + 1) % 4), seed);
        int called[2] = {};
        for (const GameEvent* event : game->m_lEvents) {
            if (event->m_nKind != 3)
                continue;
            ASSERT_LT(event->m_nSubKind, world.league->m_lPenaltyTypes.size());
            const int side = event->m_nTeamId == game->m_nHomeTeamId ? 1 : 0;
            called[side] += world.league->m_lPenaltyTypes.at(event->m_nSubKind)->pim;
        }
        int credited[2] = {};
        for (const CPlayer* player : game->m_lPlayers) {
            const int side = player->GameIsHome ? 1 : 0;
            if (const SkaterGameLine* line = player->IsSkater() ? skaterLineOf(*player, *game) : nullptr)
                credited[side] += line->penaltyMinutes;
        }
        for (int side : {0, 1}) {
            SCOPED_TRACE(side ? "home" : "away");
            EXPECT_EQ(credited[side], called[side]);
            EXPECT_EQ(teams[side]->currentStatLine.statCounters[TeamCounter::PenaltyMinutes] - totalsBefore[side],
                      credited[side]);
            penalised += called[side] > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(penalised, 20) << "most sides take penalties";
}

// A power-play goal needs more of the other side's players in the penalty box than of the scorer's, a
// short-handed goal the reverse, an even-strength goal equal numbers; the scorers' lines count the same goals.
TEST_F(WholeGameTest, PowerPlayGoalsComeOnlyWithAManAdvantage)
{
    int powerPlayGoals = 0;
    for (uint32_t seed = 301; seed <= 330; ++seed) {
        SCOPED_TRACE(seed);
        Game* game = start(int(seed % 4), int((seed + 3) % 4), seed);
        int eventGoals[2][4] = {};
        playObserved([&](const StepView&, const int (&box)[2], int eventsBefore) {
            for (int i = eventsBefore; i < game->m_lEvents.size(); ++i) {
                const GameEvent& event = *game->m_lEvents.at(i);
                if (event.m_nKind != 2 || sim.periodIndex == 4)
                    continue;
                const int side = event.m_nTeamId == game->m_nHomeTeamId ? 1 : 0;
                const int strength = goalStrength(event);
                ASSERT_GE(strength, 1);
                ASSERT_LE(strength, 3);
                ++eventGoals[side][strength];
                const int own = box[side];
                const int other = box[1 - side];
                if (strength == 2)
                    EXPECT_GT(other, own) << "power-play goal in period " << event.m_nPeriod;
                else if (strength == 3)
                    EXPECT_GT(own, other) << "short-handed goal in period " << event.m_nPeriod;
                else
                    EXPECT_EQ(own, other) << "even-strength goal in period " << event.m_nPeriod;
            }
        });
        int lines[2][4] = {};
        for (const CPlayer* player : game->m_lPlayers) {
            const SkaterGameLine* line = player->IsSkater() ? skaterLineOf(*player, *game) : nullptr;
            if (!line)
                continue;
            const int side = player->GameIsHome ? 1 : 0;
            lines[side][2] += line->powerPlayGoals;
            lines[side][3] += line->shorthandedGoals;
        }
        for (int side : {0, 1}) {
            EXPECT_EQ(lines[side][2], eventGoals[side][2]);
            EXPECT_EQ(lines[side][3], eventGoals[side][3]);
            powerPlayGoals += eventGoals[side][2];
        }
    }
    EXPECT_GT(powerPlayGoals, 0) << "thirty games bring power-play goals";
}

// Time adds up. The clock gives the game's length: three periods and the overtime played (all of it, or up to
// the deciding goal); the shoot-out takes no time. Every step's seconds go to each dressed skater once, on
// the ice (at even strength, on the power play or short-handed) or on the bench, so each skater's times add
// up to the length. A goalie is credited while he is in net, so a side's goalies add up to the length less
// the time its net stood empty. On the ice a side never has more skaters than its strength allows (one more
// with its goalie pulled), and the seconds its skaters are credited are exactly the seconds its slots were
// filled.
TEST_F(WholeGameTest, IceTimeAddsUpToTheLengthOfTheGame)
{
    int pulled = 0;
    for (uint32_t seed = 401; seed <= 424; ++seed) {
        SCOPED_TRACE(seed);
        Game* game = start(int(seed % 4), int((seed + 1) % 4), seed);
        int64_t stepTotal = 0;
        int64_t emptyNet[2] = {};
        int64_t slotSeconds[2] = {};
        int64_t missingSlotSeconds[2] = {};
        playObserved([&](const StepView& view, const int (&)[2], int) {
            if (!view.afterStepRuns)
                return;
            stepTotal += view.seconds;
            for (int side : {0, 1}) {
                const int allowed = skatersAllowed(side, view.situation) + (view.goalieInNet[side] ? 0 : 1);
                // A step of no seconds (a period start) may still show the skaters of the last period.
                if (view.seconds > 0) {
                    EXPECT_LE(view.skatersOnIce[side], allowed)
                        << "side " << side << " situation " << view.situation << " state " << view.gameState
                        << " period " << view.period << " clock " << view.clock << " seconds " << view.seconds;
                }
                emptyNet[side] += view.goalieInNet[side] ? 0 : view.seconds;
                slotSeconds[side] += int64_t(view.seconds) * view.skatersOnIce[side];
                missingSlotSeconds[side] += int64_t(view.seconds) * std::max(0, allowed - view.skatersOnIce[side]);
            }
        });
        const int regulation = 3 * world.rules->PeriodLength * 60;
        const int overtime = sim.overtimeCount * world.rules->LengthOvertime * 60 -
                             (sim.decidedClock != -1 ? sim.decidedClock : 0);
        const int length = regulation + overtime;
        EXPECT_EQ(stepTotal, length);

        int64_t goalieSeconds[2] = {};
        int64_t skaterSeconds[2] = {};
        for (const CPlayer* player : game->m_lPlayers) {
            const int side = player->GameIsHome ? 1 : 0;
            if (player->IsSkater()) {
                const SkaterGameLine* found = skaterLineOf(*player, *game);
                ASSERT_NE(found, nullptr);
                const SkaterGameLine& line = *found;
                const int onIce = line.timeOnIce + line.powerPlayTimeOnIce + line.shorthandedTimeOnIce;
                EXPECT_EQ(onIce + line.extraValue, length) << "skater " << player->GetId();
                skaterSeconds[side] += onIce;
            } else if (const GoalieGameLine* line = goalieLineOf(*player, *game)) {
                goalieSeconds[side] += line->timePlayed;
            }
        }
        for (int side : {0, 1}) {
            SCOPED_TRACE(side ? "home" : "away");
            EXPECT_EQ(goalieSeconds[side], length - emptyNet[side]);
            EXPECT_EQ(skaterSeconds[side], slotSeconds[side]);
            // Slots stand empty only for a moment: between a player leaving and the next change.
            EXPECT_LE(missingSlotSeconds[side], length / 50) << "of " << 5 * length << " slot seconds";
            pulled += emptyNet[side] > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(pulled, 0) << "some trailing side pulls its goalie";
}

// A double round-robin of the four clubs, two games a day for six days, played day by day as the continue driver
// does: simulate the day, then advance the date.
TEST_F(WholeGameTest, ADoubleRoundRobinDayByDayPlaysEveryGameOnceAndTheStandingsAddUp)
{
    world.rules->PointsWin = world.rules->PointsWinOvertime = world.rules->PointsWinPenaltys = 2;
    world.rules->PointsLossOvertime = world.rules->PointsLossPenaltys = 1;
    world.rules->PointsDraw = 1;
    settings.autosave_frequency = 4;  // never
    const QDate first = g_WorldState->current_date;
    static const int kPairs[6][2][2] = {{{0, 1}, {2, 3}}, {{0, 2}, {1, 3}}, {{0, 3}, {1, 2}},
                                        {{1, 0}, {3, 2}}, {{2, 0}, {3, 1}}, {{3, 0}, {2, 1}}};
    for (int day = 0; day < 6; ++day) {
        for (const auto& pair : kPairs[day]) {
            auto* game = new Game;
            game->m_iId = world.league->m_lGames.size();
            game->m_iLeagueId = world.league->m_iId;
            game->m_Date = first.addDays(day);
            game->m_nHomeTeamId = uint16_t(world.teams.at(pair[0])->id);
            game->m_nAwayTeamId = uint16_t(world.teams.at(pair[1])->id);
            game->m_nType = GAME_REGULAR_SEASON;
            world.league->m_lGames.append(game);
        }
    }
    g_Random.seed(77);
    g_Random.reload();
    for (int day = 0; day < 7; ++day) {
        sim.simulateDay(true);
        AdvanceWorldDate();
    }

    EXPECT_EQ(g_WorldState->current_date, first.addDays(7));
    int wins[4] = {};
    for (const Game* game : qAsConst(world.league->m_lGames)) {
        ASSERT_TRUE(game->m_bPlayed);
        ASSERT_NE(game->m_nHomeGoals, game->m_nAwayGoals);
        ++wins[game->m_nHomeGoals > game->m_nAwayGoals ? game->m_nHomeTeamId : game->m_nAwayTeamId];
    }
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TeamStatLine& line = world.teams.at(i)->currentStatLine;
        EXPECT_EQ(line.GetGamesPlayed(), 6) << "each game recorded once";
        EXPECT_EQ(line.regulationWins + line.overtimeWins + line.shootoutWins, wins[i]);
        EXPECT_EQ(line.points, 2 * wins[i] + line.overtimeLosses + line.shootoutLosses);
    }
}

}  // namespace

// A goalie's games played are the games he played in. The backup who sits on the bench the whole game is dressed
// but has not played: his season's games played stay as they were, while the goalie in net counts the game once.
TEST_F(WholeGameTest, AGoalieCountsTheGamesHePlayedNotTheGamesHeWasDressed)
{
    int benchSitters = 0;
    for (uint32_t seed = 601; seed <= 612; ++seed) {
        SCOPED_TRACE(seed);
        const Game* game = play(int(seed % 4), int((seed + 1) % 4), seed);
        for (const CPlayer* player : game->m_lPlayers) {
            if (!player || player->IsSkater())
                continue;
            const GoalieGameLine* line = goalieLineOf(*player, *game);
            ASSERT_NE(line, nullptr) << "every dressed goalie has a line of the game";
            int seasonGames = 0;
            for (const GoalieSeasonLine* season : player->GoalieSeasonLines)
                seasonGames += season ? season->gamesPlayed : 0;
            if (line->timePlayed > 0) {
                EXPECT_EQ(line->gamesPlayed, 1) << "goalie " << player->GetId();
                EXPECT_EQ(seasonGames, 1) << "goalie " << player->GetId();
            } else {
                ++benchSitters;
                EXPECT_EQ(line->gamesPlayed, 0) << "goalie " << player->GetId();
                EXPECT_EQ(seasonGames, 0) << "goalie " << player->GetId();
            }
        }
        // The next game starts from clean season lines.
        for (CPlayer* player : game->m_lPlayers)
            if (player && !player->IsSkater()) {
                qDeleteAll(player->GoalieSeasonLines);
                player->GoalieSeasonLines.clear();
            }
    }
    EXPECT_GT(benchSitters, 0) << "some backup sat out a game";
}

// A player hurt in a game so that he could not be dressed for one (a serious injury, or a light one of level 3
// or more) leaves it and takes no further part in it: from the step after he is hurt he stands on the ice in no
// step and no later event of the game (shot, goal, assist, penalty, faceoff, hit) names him. A slight injury he
// may be dressed with lets him play on. The injury chances are raised so that every game sees several players hurt.
TEST_F(WholeGameTest, APlayerWhoLeavesTheGameHurtTakesPartInNoLaterEvent)
{
    const int typesBefore = g_InjuryTypeList.size();
    for (const uint16_t level : {uint16_t(5), uint16_t(3), uint16_t(1)}) {  // serious; light and out; light
        auto* type = new InjuryType;
        type->id = g_InjuryTypeList.size();
        type->injury_class = level;
        type->body_part = 2;
        type->min_days = 10;
        type->max_days = 20;
        for (uint16_t& w : type->occasion_weights)
            w = 10;
        g_InjuryTypeList.append(type);
    }
    int hurt = 0;
    int playingOn = 0;
    for (uint32_t seed = 701; seed <= 712; ++seed) {
        SCOPED_TRACE(seed);
        for (CPlayer* player : g_PlayerList) {  // everybody fit again for the next game
            if (!player)
                continue;
            player->InjuryId = -1;
            player->InjuryDaysLeft = player->InjuryStage = 0;
            player->InjuryRecovering = false;
        }
        Game* game = start(int(seed % 4), int((seed + 1) % 4), seed);
        for (InjuryEventEntry& entry : sim.injuryEventTable)
            entry.chanceFactor = 0.01;
        for (CPlayer* player : game->m_lPlayers)
            player->InjuryProneness = 20;
        std::map<int32_t, int> outFromEvent;  // player id -> the first event he may no longer be named in
        playObserved([&](const StepView&, const int (&)[2], int eventsBefore) {
            for (const auto& out : outFromEvent) {
                for (int side : {0, 1}) {
                    for (const CPlayer* player : sim.playersOnIce[side])
                        EXPECT_FALSE(player && player->GetId() == out.first) << "player " << out.first << " on the ice";
                    const CPlayer* goalie = sim.goalieOf(side);
                    EXPECT_FALSE(goalie && goalie->GetId() == out.first) << "goalie " << out.first << " in net";
                }
            }
            for (const CPlayer* player : game->m_lPlayers)
                if (player && player->outOfGame && !outFromEvent.count(player->GetId()))
                    outFromEvent[player->GetId()] = eventsBefore;
        });
        hurt += int(outFromEvent.size());
        for (const CPlayer* player : game->m_lPlayers) {
            if (!player || player->InjuryId < 0)
                continue;
            if (player->IsGameAvailable())
                ++playingOn;
            else
                EXPECT_TRUE(player->outOfGame) << "player " << player->GetId() << " hurt at level "
                                               << player->InjuryStage << " left the game";
        }
        const QList<GameEvent*>& events = game->m_lEvents;
        for (const auto& out : outFromEvent) {
            for (int i = out.second; i < events.size(); ++i) {
                const GameEvent* event = events.at(i);
                EXPECT_TRUE(event->m_iPlayer1 != out.first && event->m_iPlayer2 != out.first &&
                            event->m_iPlayer3 != out.first && event->m_iGoalieId != out.first)
                    << "player " << out.first << " named in event " << i << " of kind " << event->m_nKind
                    << " in period " << event->m_nPeriod << " at " << event->m_nTime;
            }
        }
    }
    EXPECT_GT(hurt, 10) << "players left their games hurt";
    EXPECT_GT(playingOn, 0) << "a slightly hurt player played on";
    while (g_InjuryTypeList.size() > typesBefore)
        delete g_InjuryTypeList.takeLast();
}

// A game tires the players who played it: a skater who spent his endurance loses condition, the goalie who played
// it through loses freshness, and the goalie who sat on the bench keeps his. The roster's fitness column shows
// these.
TEST_F(WholeGameTest, AGameCostsItsSkatersConditionAndItsGoalieFreshness)
{
    for (CPlayer* player : g_PlayerList)
        if (player) {
            player->Condition = 100;
            player->Fitness = 100;
        }
    const Game* game = play(0, 1, 811);
    int tired = 0;
    int skaters = 0;
    for (const CPlayer* player : game->m_lPlayers) {
        if (!player)
            continue;
        if (player->IsSkater()) {
            ++skaters;
            tired += player->Condition < 100 ? 1 : 0;
            continue;
        }
        const GoalieGameLine* line = goalieLineOf(*player, *game);
        ASSERT_NE(line, nullptr);
        if (line->timePlayed >= 50 * 60) {
            EXPECT_LT(player->Fitness, 100) << "goalie " << player->GetId() << " played the game";
        } else if (line->timePlayed == 0) {
            EXPECT_EQ(player->Fitness, 100) << "goalie " << player->GetId() << " sat on the bench";
        }
    }
    EXPECT_GT(tired, skaters / 2) << "most skaters spent their endurance";
}
