// The lines commands' changes to a running game's side on a prepared fixture game: a slot placed or emptied, the
// engine's lines built, the lines cleared and rated again, a player replaced or removed by the in-game player menu.
#include "commands/line_slots.h"
#include "commands/lines_commands.h"

#include "app/lines/game_lineup_rules.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "engine/sim.h"
#include "support/managed_game.h"
#include "support/sim_game_world.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

using rkv_test::ManagedGame;

TEST(GameLineupRules, AiLinesNeedEnoughPlayers)
{
    ManagedGame managed(0);
    CSim& sim = managed.games.sim;
    managed.games.prepare(0, 1, 51);
    EXPECT_EQ(buildGameLines(sim, nullptr), GameLinesBuild::NoTeam);
    EXPECT_EQ(buildGameLines(sim, managed.games.world.teams.at(2)), GameLinesBuild::NoTeam);
    ASSERT_EQ(buildGameLines(sim, managed.team), GameLinesBuild::Built);
    EXPECT_TRUE(gameLineupFaults(sim, managed.team).isEmpty()) << gameLineupFaults(sim, managed.team).toStdString();

    // One goalie left available: the lines stay as they are.
    int goalies = 0;
    for (CPlayer* player : managed.games.world.rosterOf(managed.team))
        if (player->Position == POSITION_GOALIE && goalies++ > 0)
            player->RosterStatus = 1;
    const QVector<CPlayer*> before = sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS];
    EXPECT_EQ(buildGameLines(sim, managed.team), GameLinesBuild::NotEnoughPlayers);
    EXPECT_EQ(sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS], before);
}

TEST(GameLineupRules, ClearingTheGameLinesKeepsTheGoaliesAndTheShooters)
{
    ManagedGame managed(1);
    CSim& sim = managed.games.sim;
    managed.games.start(0, 1, 61);
    ASSERT_EQ(userGameTeam(sim, managed.manager), sim.awayTeam);
    ASSERT_EQ(buildGameLines(sim, sim.awayTeam), GameLinesBuild::Built);
    CPlayer* const goalie = sim.awayGoalie;
    CPlayer* const backup = sim.awayBackupGoalie;
    ASSERT_NE(goalie, nullptr);
    ASSERT_NE(backup, nullptr);
    CPlayer* shooters[5];
    std::copy(std::begin(sim.shootoutShooters[SIDE_AWAY]), std::end(sim.shootoutShooters[SIDE_AWAY]), shooters);
    const QVector<CPlayer*> homeForwards = sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS];
    const QVector<int32_t> storedForwards = managed.team->lines.lists[TeamLineSet::Forwards];

    EXPECT_FALSE(clearGameLines(sim, nullptr));
    ASSERT_TRUE(clearGameLines(sim, sim.awayTeam));
    for (const QVector<CPlayer*>& list : sim.unitPlayers[SIDE_AWAY]) {
        EXPECT_FALSE(list.isEmpty());
        EXPECT_EQ(list.count(nullptr), list.size());
    }
    for (const QVector<PlayerRole*>& roles : sim.unitRoles[SIDE_AWAY])
        EXPECT_EQ(roles.count(nullptr), roles.size());
    EXPECT_EQ(sim.extraAttackers[SIDE_AWAY][0], nullptr);
    EXPECT_EQ(sim.extraAttackers[SIDE_AWAY][1], nullptr);
    EXPECT_EQ(sim.awayGoalie, goalie);
    EXPECT_EQ(sim.awayBackupGoalie, backup);
    EXPECT_TRUE(std::equal(std::begin(shooters), std::end(shooters), std::begin(sim.shootoutShooters[SIDE_AWAY])));
    // The other side and the team's stored lines are not touched.
    EXPECT_EQ(sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS], homeForwards);
    EXPECT_EQ(managed.team->lines.lists[TeamLineSet::Forwards], storedForwards);
    // What is left cannot be played.
    const QString faults = gameLineupFaults(sim, sim.awayTeam);
    EXPECT_TRUE(faults.startsWith(QStringLiteral("Please check your Lines!<br><br>")));
    EXPECT_TRUE(faults.contains(QStringLiteral("- Not enough player in offense lines<br>")));
    EXPECT_FALSE(faults.contains(QStringLiteral("- Goalie is not set")));
}

TEST(GameLineupRules, ReturningToTheGameRatesTheChangedLines)
{
    ManagedGame managed(0);
    CSim& sim = managed.games.sim;
    managed.games.start(0, 1, 71);
    EXPECT_FALSE(rateGameLines(sim, managed.games.world.teams.at(3)));
    ASSERT_TRUE(clearGameLines(sim, sim.homeTeam));
    ASSERT_TRUE(rateGameLines(sim, sim.homeTeam));
    // Without skaters the home side has no offence left to rate.
    EXPECT_EQ(sim.evOffensiveOffence[SIDE_HOME], 0);
    EXPECT_EQ(sim.powerPlayOffence[SIDE_HOME], 0);
}

TEST(InGamePlacement, BadSlotsAndPlayersChangeNothing)
{
    rkv_test::SimGameWorld games;
    games.prepare(0, 1, 77);
    CSim& sim = games.sim;
    const QVector<CPlayer*> forwards = sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS];
    CPlayer* starter = sim.homeGoalie;
    EXPECT_EQ(placeInGameSlot(sim, FAMILY_OFFENSE_LINE, true, 12, 0, true), SlotPlacement::NoSlot);
    EXPECT_EQ(placeInGameSlot(sim, LINE_UNIT_FAMILY_COUNT, true, 0, 0, true), SlotPlacement::NoSlot);
    EXPECT_EQ(placeInGameSlot(sim, -1, true, 0, 0, true), SlotPlacement::NoSlot);
    EXPECT_FALSE(clearGameSlot(sim, FAMILY_SHOOTOUT, true, 5));
    EXPECT_FALSE(clearGameSlot(sim, -1, true, 0));
    EXPECT_EQ(sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS], forwards);
    // A skater never goes in goal; an id that names nobody puts nobody there.
    CPlayer* skater = nullptr;
    for (CPlayer* player : forwards)
        if (player)
            skater = player;
    ASSERT_NE(skater, nullptr);
    EXPECT_EQ(placeInGameSlot(sim, FAMILY_GOALIE, true, 0, skater->id, true), SlotPlacement::SkaterInGoal);
    EXPECT_EQ(placeInGameSlot(sim, FAMILY_GOALIE, true, 0, -1, true), SlotPlacement::Placed);
    EXPECT_EQ(sim.homeGoalie, starter);
    // Clearing a goalie slot empties that net only.
    ASSERT_TRUE(clearGameSlot(sim, FAMILY_GOALIE, true, 1));
    EXPECT_EQ(sim.homeBackupGoalie, nullptr);
    EXPECT_EQ(sim.homeGoalie, starter);
}

// "Replace With..." and "Remove From Lines" of the in-game player menu: what each refuses, with nothing changed, and
// what each changes when done.
TEST(InGameReplacement, OutOfTheGameRecordedAndUnknownPlayersAreRefused)
{
    ManagedGame managed(0);
    CSim& sim = managed.games.sim;
    Game* game = managed.games.start(0, 1, 81);
    ASSERT_EQ(buildGameLines(sim, sim.homeTeam), GameLinesBuild::Built);
    QVector<CPlayer*>& forwards = sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS];
    ASSERT_GE(forwards.size(), 6);
    CPlayer* first = forwards.at(0);
    CPlayer* second = forwards.at(3);
    ASSERT_TRUE(first && second);
    const QVector<CPlayer*> before = forwards;

    struct Case {
        const char* name;
        bool secondOut;
        bool pregame;
        bool recorded;
        int32_t replacement;  // -2: the second forward
        int code;             // 0: done
    };
    const Case cases[] = {
        {"a replacement who left the game", true, false, false, -2, commands::kOutOfGame},
        {"an id that names nobody", false, false, false, 1 << 30, commands::kNoPlayer},
        {"a recorded game", false, false, true, -2, commands::kGameOver},
        {"before the game, the flag of his last game", true, true, false, -2, 0},
        {"a replacement in the game", false, false, false, -2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forwards = before;
        second->outOfGame = c.secondOut;
        game->m_bPlayed = c.recorded;
        const CommandResult replaced = commands::replaceInGameLines(
            sim, first->id, c.replacement == -2 ? second->id : c.replacement, c.pregame);
        EXPECT_EQ(replaced.code, c.code);
        EXPECT_EQ(bool(replaced), c.code == 0);
        if (c.code == 0) {
            EXPECT_EQ(forwards.at(0), second);
            EXPECT_EQ(forwards.at(3), first);
        } else {
            EXPECT_FALSE(replaced.reason.isEmpty());
            EXPECT_EQ(forwards, before);
        }
    }
    second->outOfGame = true;
    game->m_bPlayed = false;
    forwards = before;
    EXPECT_EQ(commands::replaceInGameLines(sim, first->id, second->id, false).reason,
              QStringLiteral("%1 is out of the game, injured or ejected: he cannot take a place in the lines.")
                  .arg(second->GetShortName()));
    // The one who left may still be replaced: a player in the game takes his places.
    ASSERT_TRUE(commands::replaceInGameLines(sim, second->id, first->id, false));
    EXPECT_EQ(forwards.at(0), second);
    EXPECT_EQ(forwards.at(3), first);
    second->outOfGame = false;

    // Remove From Lines: refused once the game is recorded, else the player leaves every unit of his side.
    forwards = before;
    game->m_bPlayed = true;
    EXPECT_EQ(commands::removeFromGameLines(sim, first->id).code, commands::kGameOver);
    EXPECT_EQ(forwards, before);
    game->m_bPlayed = false;
    EXPECT_EQ(commands::removeFromGameLines(sim, -1).code, commands::kNoPlayer);
    ASSERT_TRUE(commands::removeFromGameLines(sim, first->id));
    EXPECT_FALSE(forwards.contains(first));
}
