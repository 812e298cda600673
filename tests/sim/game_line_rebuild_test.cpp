// Rebuilding one side's lines in a running game: after a player is gone for good his side is lined up again
// from the players it has left, and the other side is left exactly as it was.
#include "engine/ice_time_targets.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "world/leagues/game.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace {

// Everything of one side's game lines that a rebuild may change.
struct SideLines
{
    std::vector<std::vector<CPlayer*>> players;
    std::vector<std::vector<PlayerRole*>> roles;
    std::array<CPlayer*, 2> attackers{};
    std::array<CPlayer*, 5> shooters{};
    CPlayer* goalie = nullptr;
    CPlayer* backup = nullptr;
    std::vector<uint16_t> targets;

    static SideLines of(const CSim& sim, int side)
    {
        SideLines lines;
        for (const QVector<CPlayer*>& list : sim.unitPlayers[side])
            lines.players.emplace_back(list.begin(), list.end());
        for (const QVector<PlayerRole*>& list : sim.unitRoles[side])
            lines.roles.emplace_back(list.begin(), list.end());
        std::copy(std::begin(sim.extraAttackers[side]), std::end(sim.extraAttackers[side]), lines.attackers.begin());
        std::copy(std::begin(sim.shootoutShooters[side]), std::end(sim.shootoutShooters[side]), lines.shooters.begin());
        lines.goalie = side == SIDE_HOME ? sim.homeGoalie : sim.awayGoalie;
        lines.backup = side == SIDE_HOME ? sim.homeBackupGoalie : sim.awayBackupGoalie;
        for (int position = 0; position < TARGET_COUNT; ++position)
            lines.targets.push_back(sim.gameIceTimeTargets[CSim::gameTargetIndex(side, position)]);
        return lines;
    }
    bool holds(const CPlayer* player) const
    {
        for (const auto& list : players)
            if (std::find(list.begin(), list.end(), player) != list.end())
                return true;
        return std::find(attackers.begin(), attackers.end(), player) != attackers.end() ||
               std::find(shooters.begin(), shooters.end(), player) != shooters.end();
    }
    bool operator==(const SideLines& other) const
    {
        return players == other.players && roles == other.roles && attackers == other.attackers &&
               shooters == other.shooters && goalie == other.goalie && backup == other.backup &&
               targets == other.targets;
    }
};

class GameLineRebuildTest : public ::testing::Test
{
protected:
    GameLineRebuildTest() : m_previousSim(g_CSim), m_previousSettings(g_GameSettings)
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        world.generateRosters();
        world.readyForGames();
        game.m_iId = 0;
        game.m_nType = GAME_REGULAR_SEASON;
        game.m_nHomeTeamId = 0;
        game.m_nAwayTeamId = 1;
        game.m_iLeagueId = world.league->m_iId;
        game.m_iTournamentId = -1;
        game.m_iArenaId = -1;
        game.m_Date = rkv_test::FixtureWorld::kToday;
        g_Random.seed(4242);
        sim.game = &game;
        sim.league = world.league;
        sim.leagueRules = world.rules;
        sim.tournament = nullptr;
        sim.prepareGame();
        sim.initGame();
    }
    ~GameLineRebuildTest() override
    {
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    // The dressed skaters of a side that may still play, in dressing order.
    std::vector<CPlayer*> availableSkaters(int side) const
    {
        std::vector<CPlayer*> skaters;
        for (CPlayer* player : game.m_lPlayers)
            if (player->IsSkater() && (player->GameIsHome != 0) == (side == SIDE_HOME) && !player->outOfGame &&
                player->GameStateValueB == -1 && player->IsGameAvailable())
                skaters.push_back(player);
        return skaters;
    }

    // The side's lines hold only the given players; every even-strength skater stands in one slot at most, and
    // the first three lines, the first two pairs and the first units of the special teams are complete.
    void expectCompleteLinesOf(int side, const std::vector<CPlayer*>& allowed) const
    {
        const std::set<CPlayer*> pool(allowed.begin(), allowed.end());
        for (const QVector<CPlayer*>& list : sim.unitPlayers[side])
            for (CPlayer* player : list)
                EXPECT_TRUE(!player || pool.count(player)) << player->GetId();
        for (CPlayer* player : sim.extraAttackers[side])
            EXPECT_TRUE(player && pool.count(player));
        for (CPlayer* player : sim.shootoutShooters[side])
            EXPECT_TRUE(player && pool.count(player));

        std::multiset<CPlayer*> evenStrength;
        const QVector<CPlayer*>& forwards = sim.unitPlayers[side][PLAYERS_FORWARDS];
        const QVector<CPlayer*>& defence = sim.unitPlayers[side][PLAYERS_DEFENCE];
        for (int slot = 0; slot < 9; ++slot) {
            EXPECT_NE(forwards[slot], nullptr) << "forward slot " << slot;
            EXPECT_NE(sim.unitRoles[side][ROLES_FORWARDS_OFFENSIVE][slot], nullptr) << slot;
        }
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_NE(defence[slot], nullptr) << "defence slot " << slot;
        for (CPlayer* player : forwards)
            if (player)
                evenStrength.insert(player);
        for (CPlayer* player : defence)
            if (player)
                evenStrength.insert(player);
        for (CPlayer* player : evenStrength)
            EXPECT_EQ(evenStrength.count(player), 1u) << player->GetId();
        for (int slot = 0; slot < 5; ++slot)
            EXPECT_NE(sim.unitPlayers[side][PLAYERS_POWER_PLAY_5_ON_4][slot], nullptr) << "power play " << slot;
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_NE(sim.unitPlayers[side][PLAYERS_PENALTY_KILL_4_ON_5][slot], nullptr) << "penalty kill " << slot;
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_NE(sim.unitPlayers[side][PLAYERS_4_ON_4][slot], nullptr) << "4 on 4 " << slot;
    }

    rkv_test::FixtureWorld world{2};
    CSim sim;
    GameSettings settings;
    Game game;

private:
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
};

TEST_F(GameLineRebuildTest, TheSideIsLinedUpAgainWithoutThePlayersWhoCannotPlay)
{
    for (int side : {int(SIDE_HOME), int(SIDE_AWAY)}) {
        SCOPED_TRACE(side == SIDE_HOME ? "home" : "away");
        const SideLines other = SideLines::of(sim, 1 - side);
        const SideLines before = SideLines::of(sim, side);
        CPlayer* injured = sim.unitPlayers[side][PLAYERS_FORWARDS][1];     // first-line centre
        CPlayer* ejected = sim.unitPlayers[side][PLAYERS_DEFENCE][0];      // first-pair defender
        CPlayer* misconduct = sim.unitPlayers[side][PLAYERS_FORWARDS][3];  // second-line wing
        ASSERT_TRUE(injured && ejected && misconduct);
        injured->InjuryId = 0;
        injured->InjuryRecovering = false;
        ASSERT_FALSE(injured->IsGameAvailable());
        ejected->outOfGame = true;
        misconduct->GameStateValueB = 600;
        // Stale targets must be replaced by the rebuild.
        for (int position = 0; position < TARGET_COUNT; ++position)
            sim.gameIceTimeTargets[CSim::gameTargetIndex(side, position)] = 999;

        sim.createLines(side == SIDE_HOME, true);

        const SideLines after = SideLines::of(sim, side);
        for (const CPlayer* gone : {injured, ejected, misconduct})
            EXPECT_FALSE(after.holds(gone)) << gone->GetId();
        const std::vector<CPlayer*> left = availableSkaters(side);
        EXPECT_EQ(left.size(), 15u);
        expectCompleteLinesOf(side, left);
        // Fifteen skaters make three lines and three pairs. A forward the balance sends back to defence may
        // find no free side of a pair that his ratings name, so one of them can be left over.
        int placed = 0;
        for (CPlayer* player : left)
            placed += sim.unitPlayers[side][PLAYERS_FORWARDS].contains(player) ||
                              sim.unitPlayers[side][PLAYERS_DEFENCE].contains(player)
                          ? 1
                          : 0;
        EXPECT_GE(placed, 14);
        // The goalies stay, the other side is untouched, and the side's targets come from its new lines.
        EXPECT_EQ(after.goalie, before.goalie);
        EXPECT_EQ(after.backup, before.backup);
        EXPECT_TRUE(SideLines::of(sim, 1 - side) == other);
        EXPECT_EQ(std::count(after.targets.begin(), after.targets.end(), 999), 0);
        sim.iceTimeTargets(side == SIDE_HOME);
        EXPECT_EQ(SideLines::of(sim, side).targets, after.targets);
        EXPECT_NE(after.targets, before.targets) << "three players fewer change the shares";
    }
}

TEST_F(GameLineRebuildTest, OutsideTheGameRosterTheClubsDressedPlayersAndBestGoaliesAreUsed)
{
    sim.homeGoalie = nullptr;
    sim.homeBackupGoalie = nullptr;
    const SideLines away = SideLines::of(sim, SIDE_AWAY);
    sim.createLines(true, false);

    std::vector<CPlayer*> goalies;
    std::vector<CPlayer*> skaters;
    for (CPlayer* player : world.rosterOf(world.teams[0]))
        if (player->Dressed && player->RosterStatus == 0)
            (player->IsSkater() ? skaters : goalies).push_back(player);
    ASSERT_EQ(goalies.size(), 2u);
    std::sort(goalies.begin(), goalies.end(), [](const CPlayer* a, const CPlayer* b) {
        return a->GetLineupValue(false, GAME_REGULAR_SEASON) > b->GetLineupValue(false, GAME_REGULAR_SEASON);
    });
    EXPECT_EQ(sim.homeGoalie, goalies[0]);
    EXPECT_EQ(sim.homeBackupGoalie, goalies[1]);
    expectCompleteLinesOf(SIDE_HOME, skaters);
    EXPECT_TRUE(SideLines::of(sim, SIDE_AWAY) == away);
}

// The engine's own callers: a game misconduct and a serious injury take the player out, rebuild his side and
// rate both teams again.
TEST_F(GameLineRebuildTest, AnEjectionDuringTheGameRebuildsHisSideAndRatesTheTeamsAgain)
{
    CPlayer* ejected = sim.unitPlayers[SIDE_AWAY][PLAYERS_FORWARDS][0];
    ASSERT_NE(ejected, nullptr);
    ASSERT_TRUE(sim.isOnIce(ejected));
    const SideLines home = SideLines::of(sim, SIDE_HOME);
    sim.gameMisconductPlayers.append(ejected);
    for (int side : {0, 1})
        sim.evOffensiveOffence[side] = sim.powerPlayOffence[side] = -12345;
    sim.stepSeconds = 0;

    sim.afterStep(true);

    EXPECT_TRUE(ejected->outOfGame);
    EXPECT_FALSE(sim.isOnIce(ejected));
    EXPECT_TRUE(sim.fullChangeDue);
    EXPECT_FALSE(SideLines::of(sim, SIDE_AWAY).holds(ejected));
    expectCompleteLinesOf(SIDE_AWAY, availableSkaters(SIDE_AWAY));
    EXPECT_TRUE(SideLines::of(sim, SIDE_HOME) == home);
    for (int side : {0, 1}) {
        EXPECT_NE(sim.evOffensiveOffence[side], -12345) << side;
        EXPECT_NE(sim.powerPlayOffence[side], -12345) << side;
    }
    EXPECT_TRUE(sim.gameMisconductPlayers.isEmpty());
}

// The game's own rebuild writes the role lists in place, after the step let go of the copies it kept of them; the
// next step reads the roles the rebuild wrote, as one that finds every entry again does.
TEST_F(GameLineRebuildTest, TheStepAfterARebuildReadsTheRolesItWroteInPlace)
{
    std::vector<CPlayer*> onIce;
    for (const auto& side : sim.playersOnIce)
        for (CPlayer* player : side)
            if (player)
                onIce.push_back(player);
    ASSERT_FALSE(onIce.empty());
    std::vector<std::vector<uint16_t>> start;
    for (const CPlayer* player : onIce)
        start.emplace_back(std::begin(player->GameAttributes), std::end(player->GameAttributes));
    const auto restart = [&] {
        for (size_t i = 0; i < onIce.size(); ++i)
            std::copy(start[i].begin(), start[i].end(), std::begin(onIce[i]->GameAttributes));
    };
    const auto values = [&] {
        std::vector<std::vector<uint16_t>> now;
        for (const CPlayer* player : onIce)
            now.emplace_back(std::begin(player->GameAttributes), std::end(player->GameAttributes));
        return now;
    };
    const auto rolesOnIce = [&] {
        std::vector<const PlayerRole*> roles;
        for (int slot = 0; slot < 5; ++slot) {
            const PlayerRole* defensive = nullptr;
            roles.push_back(sim.rolesOfSlot(SIDE_HOME, slot, &defensive));
            roles.push_back(defensive);
        }
        return roles;
    };

    // Every role adds two to getting open; the home side's even-strength roles cleared, as the user may: the
    // rebuild gives them back.
    std::vector<int32_t> effects;
    for (PlayerRole* role : g_PlayerRoleList) {
        effects.push_back(role->effectTable()[1]);
        role->setEffect(1, 2);
    }
    for (int list : {ROLES_FORWARDS_OFFENSIVE, ROLES_FORWARDS_DEFENSIVE, ROLES_DEFENCE_OFFENSIVE, ROLES_DEFENCE_DEFENSIVE})
        sim.unitRoles[SIDE_HOME][list].fill(nullptr);
    sim.applyRoleEffects();  // keeps copies of the lists it read
    const std::vector<std::vector<uint16_t>> cleared = values();
    restart();
    const std::vector<const PlayerRole*> before = rolesOnIce();
    const QVector<PlayerRole*>& forwards = sim.unitRoles[SIDE_HOME][ROLES_FORWARDS_OFFENSIVE];
    const PlayerRole* const* block = forwards.constData();
    sim.createLines(true, true);
    EXPECT_EQ(forwards.constData(), block) << "the rebuild writes the list in its own block";
    ASSERT_NE(rolesOnIce(), before) << "the rebuild gives the slots on the ice other roles";

    sim.applyRoleEffects();
    const std::vector<std::vector<uint16_t>> afterRebuild = values();
    ASSERT_NE(afterRebuild, cleared) << "the roles given back change the values";
    // Another situation and back: the step finds every entry and reads every role again.
    restart();
    sim.strengthSituation = STRENGTH_4_ON_4;
    sim.applyRoleEffects();
    sim.strengthSituation = STRENGTH_5_ON_5;
    restart();
    sim.applyRoleEffects();
    EXPECT_EQ(afterRebuild, values());
    for (int i = 0; i < g_PlayerRoleList.size(); ++i)
        g_PlayerRoleList[i]->setEffect(1, effects[size_t(i)]);
}

}  // namespace
