// A hand-set running game for the shot tests: two teams of five skaters on the ice, one dressed skater on each
// bench, both goalies in net, the puck with the home centre in the slot, and a seeded generator.
#pragma once

#include "engine/shot_support.h"
#include "engine/sim.h"
#include "foundation/random_generator.h"
#include "world/leagues/game.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <functional>

// Seeds the program-wide generator so that the next draws depend on the seed alone.
inline void reseed(uint32_t seed)
{
    g_Random.seed(seed);
    g_Random.reload();
}

class ShotTest : public ::testing::Test
{
protected:
    static constexpr int kSkaters = 5;
    // Slot -> position: LW, C, RW, LD, RD.
    static constexpr int kPositions[kSkaters] = {3, 4, 5, 1, 2};

    void SetUp() override
    {
        if (g_CSim != &sim)
            m_simWas = g_CSim;
        g_CSim = &sim;
        home.id = 1;
        away.id = 2;
        qDeleteAll(game.m_lEvents);
        game.m_lEvents.clear();
        game.m_lPlayers.clear();
        int id = 100;
        for (int side : {0, 1}) {
            for (int slot = 0; slot < kSkaters; ++slot)
                dress(skaters[side][slot], side, kPositions[slot], id++);
            dress(bench[side], side, 4, id++);
            dress(goalies[side], side, 0, id++);
        }
        game.m_nType = GAME_REGULAR_SEASON;
        game.m_iLeagueId = -1;
        game.m_iTournamentId = -1;
        game.m_nHomeGoals = 0;
        game.m_nAwayGoals = 0;
        sim.game = &game;
        sim.homeTeam = &home;
        sim.awayTeam = &away;
        sim.homeGoalie = &goalies[1];
        sim.awayGoalie = &goalies[0];
        // Both sides stand around the attacking slot of the home side (zones seen from the side with the puck).
        const int zones[kSkaters] = {19, 20, 21, 17, 17};
        for (int side : {0, 1}) {
            sim.stepOnIce[side].clear();
            for (int slot = 0; slot < kSkaters; ++slot) {
                sim.playersOnIce[side][slot] = &skaters[side][slot];
                sim.playerZones[side][slot] = uint16_t(zones[slot]);
                sim.stepOnIce[side].append(&skaters[side][slot]);
            }
            sim.playersOnIce[side][5] = nullptr;
            sim.playerZones[side][5] = 0;
        }
        sim.strengthSituation = STRENGTH_5_ON_5;
        sim.possessionSide = SIDE_HOME;
        sim.currentZone = 20;
        sim.previousZone = 20;
        sim.puckCarrier = &skaters[1][1];
        sim.lastPasser = &skaters[1][0];
        sim.secondLastPasser = nullptr;
        sim.actionPlayer = &skaters[0][3];
        sim.gameState = GAME_STATE_PLAY;
        sim.periodIndex = 0;
        sim.clockSeconds = 900;
        sim.periodSeconds = 1200;
        sim.stepSeconds = 0;
        sim.playDetail = 0;
        sim.playDetail2 = 0;
        sim.shotPhase = SHOT_PHASE_FIRST;
        sim.shotOutcome = SHOT_NONE;
        sim.shotType = -1;
        sim.loosePuck = false;
        sim.textOn = false;
        sim.leagueRules = nullptr;
        sim.leagueGoalieLevel = 13;
        sim.goaliePulled[0] = sim.goaliePulled[1] = false;
        sim.pulledGoalie = nullptr;
        sim.winningGoalie = sim.losingGoalie = sim.tieGoalieHome = sim.tieGoalieAway = nullptr;
        sim.winningGoalScorer = sim.shootoutLossGoalie = nullptr;
        sim.homePeriodGoalsAgainst = sim.awayPeriodGoalsAgainst = 0;
        sim.homeEarlyGoalsAgainst = sim.awayEarlyGoalsAgainst = 0;
        sim.homeLateGoalsAgainst = sim.awayLateGoalsAgainst = 0;
        sim.homeMinorsInBox = sim.awayMinorsInBox = sim.homeMajorsInBox = sim.awayMajorsInBox = 0;
        sim.homePenaltyRelease = sim.awayPenaltyRelease = false;
        sim.homeAggregateGoals = sim.awayAggregateGoals = -1;
        sim.decidedClock = -1;
    }

    void TearDown() override
    {
        g_CSim = m_simWas;
        qDeleteAll(game.m_lEvents);
        game.m_lEvents.clear();
    }

    // Also clears what an earlier run of the same test recorded, so a test may set the game up again.
    void dress(CPlayer& player, int side, int position, int id)
    {
        qDeleteAll(player.SkaterSeasonLines);
        qDeleteAll(player.GoalieSeasonLines);
        qDeleteAll(player.SkaterStatLines);
        qDeleteAll(player.GoalieStatLines);
        player.SkaterSeasonLines.clear();
        player.GoalieSeasonLines.clear();
        player.SkaterStatLines.clear();
        player.GoalieStatLines.clear();
        player.GameSkaterLine = nullptr;
        player.GameSkaterSeasonLine = nullptr;
        player.GameGoalieLine = nullptr;
        player.GameGoalieSeasonLine = nullptr;
        player.id = id;
        player.Position = position;
        player.GameIsHome = uint8_t(side);
        player.teamId = side == 1 ? 1 : 2;
        for (uint16_t& value : player.GameAttributes)
            value = 10;
        game.m_lPlayers.append(&player);
    }

    // A seed whose first draws (as rolls of 1 to 100) satisfy the test; the generator is left seeded with it.
    static uint32_t seedWhere(int draws, const std::function<bool(const int*)>& wanted)
    {
        for (uint32_t seed = 1; seed < 200000; ++seed) {
            reseed(seed);
            int rolls[16];
            for (int i = 0; i < draws; ++i)
                rolls[i] = shots::roll();
            if (wanted(rolls)) {
                reseed(seed);
                return seed;
            }
        }
        ADD_FAILURE() << "no seed gives the wanted rolls";
        return 0;
    }

    static int skaterCount(const CPlayer& p, int place)
    {
        return p.GameSkaterLine ? p.GameSkaterLine->extraCountersC[place] : 0;
    }
    // The player's line of the running game; an empty line when nothing was credited to him yet.
    static const SkaterGameLine* line(const CPlayer& p)
    {
        static const SkaterGameLine empty;
        return p.GameSkaterLine ? p.GameSkaterLine : &empty;
    }
    const GameEvent* lastEvent() const { return game.m_lEvents.isEmpty() ? nullptr : game.m_lEvents.last(); }
    int side(const CPlayer* p) const { return p ? (p->GameIsHome ? 1 : 0) : -1; }

    CSim sim;
    Game game;
    CTeam home;
    CTeam away;
    CPlayer skaters[2][kSkaters];
    CPlayer bench[2];
    CPlayer goalies[2];

private:
    CSim* m_simWas = nullptr;
};
