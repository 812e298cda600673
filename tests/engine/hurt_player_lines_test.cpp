// A skater who leaves a game for good (hurt, or ejected) leaves his side's lines: lines that are the manager's keep
// every other choice he made, before the game and during it, and the changes fill his empty places as they fill
// any; a side whose lines the computer makes is lined up again.
#include "commands/line_slots.h"
#include "commands/lines_commands.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "sim/live_game_pacing.h"
#include "support/managed_game.h"
#include "world/injury_type.h"
#include "world/leagues/game.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Every choice of one side's game lines.
struct ManagerChoices
{
    std::vector<std::vector<CPlayer*>> players;
    std::vector<std::vector<PlayerRole*>> roles;
    std::vector<CPlayer*> attackers;
    std::vector<CPlayer*> shooters;
    CPlayer* goalie = nullptr;
    CPlayer* backup = nullptr;
    std::vector<uint16_t> targets;

    static ManagerChoices of(const CSim& sim, int side)
    {
        ManagerChoices lines;
        for (const QVector<CPlayer*>& list : sim.unitPlayers[side])
            lines.players.emplace_back(list.begin(), list.end());
        for (const QVector<PlayerRole*>& list : sim.unitRoles[side])
            lines.roles.emplace_back(list.begin(), list.end());
        lines.attackers.assign(std::begin(sim.extraAttackers[side]), std::end(sim.extraAttackers[side]));
        lines.shooters.assign(std::begin(sim.shootoutShooters[side]), std::end(sim.shootoutShooters[side]));
        lines.goalie = side == SIDE_HOME ? sim.homeGoalie : sim.awayGoalie;
        lines.backup = side == SIDE_HOME ? sim.homeBackupGoalie : sim.awayBackupGoalie;
        for (int position = 0; position < TARGET_COUNT; ++position)
            lines.targets.push_back(sim.gameIceTimeTargets[CSim::gameTargetIndex(side, position)]);
        return lines;
    }

    // The same choices with the player's places empty and the extra attacker behind him moved up into his.
    ManagerChoices without(const CPlayer* gone) const
    {
        ManagerChoices left = *this;
        const auto isGone = [gone](const CPlayer* player) { return player == gone; };
        for (std::vector<CPlayer*>& list : left.players)
            std::replace_if(list.begin(), list.end(), isGone, nullptr);
        std::replace_if(left.shooters.begin(), left.shooters.end(), isGone, nullptr);
        left.attackers.erase(std::remove(left.attackers.begin(), left.attackers.end(), gone), left.attackers.end());
        left.attackers.resize(2, nullptr);
        return left;
    }

    bool holds(const CPlayer* player) const
    {
        for (const std::vector<CPlayer*>& list : players)
            if (std::count(list.begin(), list.end(), player))
                return true;
        return std::count(attackers.begin(), attackers.end(), player) ||
               std::count(shooters.begin(), shooters.end(), player);
    }
};

void expectSameChoices(const ManagerChoices& after, const ManagerChoices& wanted)
{
    EXPECT_EQ(after.players, wanted.players);
    EXPECT_EQ(after.roles, wanted.roles);
    EXPECT_EQ(after.attackers, wanted.attackers);
    EXPECT_EQ(after.shooters, wanted.shooters);
    EXPECT_EQ(after.goalie, wanted.goalie);
    EXPECT_EQ(after.backup, wanted.backup);
    EXPECT_EQ(after.targets, wanted.targets);
}

// How the player leaves the game: hurt by the engine's injury roll after a fight he took part in, or thrown out
// with a game misconduct.
enum class Departure { Hurt, Ejected };
// Whose the manager's side lines are: set by him and kept in his hands, made by the computer for a game he watches
// (and changes) live, or made by the computer for a game played without him.
enum class Lines { His, ComputersWatched, ComputersUnwatched };

// The fixture league of two clubs, the manager's club at home in a game just begun with its lines as he wants
// them; the player who leaves is its first line's centre, on the ice.
class ManagersGame
{
public:
    explicit ManagersGame(Lines lines) : managed(0, false, 2), sim(managed.games.sim)
    {
        // One injury type, serious enough to take a player out of the game, for every kind of event.
        m_seriousInjury = new InjuryType;
        m_seriousInjury->id = g_InjuryTypeList.size();
        m_seriousInjury->injury_class = 5;
        m_seriousInjury->body_part = 2;
        m_seriousInjury->min_days = 10;
        m_seriousInjury->max_days = 20;
        for (uint16_t& weight : m_seriousInjury->occasion_weights)
            weight = 10;
        g_InjuryTypeList.append(m_seriousInjury);
        start(lines);
    }
    ~ManagersGame()
    {
        pacing.reset();
        g_InjuryTypeList.removeAll(m_seriousInjury);
        delete m_seriousInjury;
    }
    ManagersGame(const ManagersGame&) = delete;
    ManagersGame& operator=(const ManagersGame&) = delete;

    // The player who leaves gets the best shoot-out skills of his side: he would be the one picked if he were still
    // in the game.
    void makeLeaverTheBestShooter()
    {
        for (int value : {GAME_SHOOTING_ACCURACY, GAME_PUCKHANDLING, GAME_AGILITY})
            gone->GameAttributes[value] = 20;
        ASSERT_EQ(sim.pickShootoutShooter(SIDE_HOME), gone);
    }

    // The step after which the player leaves the game, through the engine's own after-step handling.
    void leave(Departure how)
    {
        if (how == Departure::Ejected) {
            sim.gameMisconductPlayers.append(gone);
            sim.stepSeconds = 0;
            sim.afterStep(true);
            return;
        }
        // A fight of his: he is the carrier before the step and the action player. The seed is the first whose
        // chance draw makes the injury serious and whose candidate draw picks him.
        gone->InjuryProneness = 20;
        sim.previousPuckCarrier = gone;
        sim.actionPlayer = gone;
        const int fight = 29;
        const InjuryEventEntry& entry = sim.injuryEventTable.at(fight);
        uint32_t seed = 1;
        for (; seed < 20000; ++seed) {
            reseedGenerator(seed);
            if ((g_Random.rand() * 1000000.0 + 1.0) * entry.chanceFactor <= 100.0 &&
                sim.chooseInjuredPlayer(entry) == gone)
                break;
        }
        ASSERT_LT(seed, 20000u);
        reseedGenerator(seed);
        sim.injuryEventKind = fight;
        sim.stepSeconds = 0;
        sim.afterStep(false);
        ASSERT_EQ(sim.lastInjuredPlayer, gone);
    }

    rkv_test::ManagedGame managed;
    CSim& sim;
    CPlayer* gone = nullptr;
    std::unique_ptr<LiveGamePacing> pacing;

private:
    static void reseedGenerator(uint32_t seed)
    {
        g_Random.seed(seed);
        g_Random.reload();
    }

    void start(Lines lines)
    {
        CTeam& club = *managed.team;
        managed.manager->aiLineups = lines != Lines::His;
        ASSERT_TRUE(commands::letOrganisationBuildLineup(club).ok);
        if (lines == Lines::His) {
            // On the lines screen: the fourth line's centre moves up to the second line, and the first line's
            // centre is the first extra attacker and the first shooter.
            const QVector<int32_t> forwards = club.lines.lists[TeamLineSet::Forwards];
            ASSERT_TRUE(commands::placeInLineSlot(club, FAMILY_OFFENSE_LINE, 4, forwards.at(10)).ok);
            ASSERT_TRUE(commands::placeInLineSlot(club, FAMILY_EXTRA_ATTACKER, 0, forwards.at(1)).ok);
            ASSERT_TRUE(commands::placeInLineSlot(club, FAMILY_SHOOTOUT, 0, forwards.at(1)).ok);
        }
        managed.games.start(0, 1, 2024);
        ASSERT_EQ(sim.homeTeam, &club);
        if (lines == Lines::His) {
            ASSERT_EQ(sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS][1]->id, club.lines.lists[TeamLineSet::Forwards][1]);
        }
        if (lines == Lines::ComputersWatched)
            pacing = std::make_unique<LiveGamePacing>(sim);
        gone = sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS][1];
        ASSERT_NE(gone, nullptr);
        // During the game, on the in-game lines screen: the first and fourth lines' left wings trade every place,
        // the first line's centre takes the first extra attacker's and the first shooter's places, and the first
        // line is sent on.
        CPlayer* firstWing = sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS][0];
        CPlayer* fourthWing = sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS][9];
        ASSERT_TRUE(firstWing && fourthWing);
        ASSERT_TRUE(commands::replaceInGameLines(sim, firstWing->id, fourthWing->id, false).ok);
        ASSERT_TRUE(commands::placeInGameSlot(sim, FAMILY_EXTRA_ATTACKER, true, 0, gone->id, false).ok);
        ASSERT_TRUE(commands::placeInGameSlot(sim, FAMILY_SHOOTOUT, true, 0, gone->id, false).ok);
        ASSERT_NE(sim.extraAttackers[SIDE_HOME][1], nullptr);
        sim.changeUnit(SIDE_HOME, true, false, 1, -1);
        ASSERT_EQ(sim.playersOnIce[SIDE_HOME][1], gone);
    }

    InjuryType* m_seriousInjury = nullptr;
};

TEST(ManagersLines, APlayerGoneForGoodLeavesTheLinesAndTheManagersOtherChoicesStay)
{
    struct Row {
        const char* what;
        Departure how;
        Lines lines;
        bool kept;
    };
    const Row rows[] = {
        {"hurt, his lines", Departure::Hurt, Lines::His, true},
        {"ejected, his lines", Departure::Ejected, Lines::His, true},
        {"hurt, the computer's lines of a game he watches", Departure::Hurt, Lines::ComputersWatched, true},
        {"hurt, the computer's lines of a game without him", Departure::Hurt, Lines::ComputersUnwatched, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ManagersGame game(row.lines);
        if (::testing::Test::HasFatalFailure())
            return;
        CSim& sim = game.sim;
        const ManagerChoices before = ManagerChoices::of(sim, SIDE_HOME);
        const ManagerChoices visitors = ManagerChoices::of(sim, SIDE_AWAY);
        game.leave(row.how);
        if (::testing::Test::HasFatalFailure())
            return;

        CPlayer* gone = game.gone;
        EXPECT_TRUE(gone->outOfGame);
        EXPECT_FALSE(sim.isOnIce(gone));
        EXPECT_TRUE(sim.fullChangeDue);
        const ManagerChoices after = ManagerChoices::of(sim, SIDE_HOME);
        EXPECT_FALSE(after.holds(gone));
        if (row.kept) {
            expectSameChoices(after, before.without(gone));
        } else {
            // Lined up again: the first line is whole once more.
            const std::vector<CPlayer*>& forwards = after.players[PLAYERS_FORWARDS];
            EXPECT_EQ(std::count(forwards.begin(), forwards.begin() + 3, nullptr), 0);
            EXPECT_NE(after.players, before.without(gone).players);
        }
        expectSameChoices(ManagerChoices::of(sim, SIDE_AWAY), visitors);
    }
}

// His places stay empty in the lines, and each change fills them as it fills any empty place: with the best free
// player for the place's position. His shoot-out turn goes to the best shooter of his side still in the game who has
// not shot, never to him.
TEST(ManagersLines, TheChangesFillThePlacesHeLeft)
{
    ManagersGame game(Lines::His);
    if (::testing::Test::HasFatalFailure())
        return;
    CSim& sim = game.sim;
    CPlayer* gone = game.gone;
    game.makeLeaverTheBestShooter();
    if (::testing::Test::HasFatalFailure())
        return;
    game.leave(Departure::Hurt);
    if (::testing::Test::HasFatalFailure())
        return;

    const QVector<CPlayer*>& forwards = sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS];
    CPlayer* wing = forwards[0];
    CPlayer* otherWing = forwards[2];
    ASSERT_EQ(forwards[1], nullptr);
    CPlayer* centre = sim.pickReplacement(SIDE_HOME, 4, wing, otherWing, nullptr, nullptr);
    ASSERT_NE(centre, nullptr);
    EXPECT_NE(centre, gone);
    // The manager sends his first line on again: its wings, and the best free centre in the place he left.
    sim.changeUnit(SIDE_HOME, true, false, 1, -1);
    EXPECT_EQ(sim.playersOnIce[SIDE_HOME][0], wing);
    EXPECT_EQ(sim.playersOnIce[SIDE_HOME][1], centre);
    EXPECT_EQ(sim.playersOnIce[SIDE_HOME][2], otherWing);
    EXPECT_EQ(forwards[1], nullptr) << "the replacement plays the shift; the place stays the manager's to fill";

    // The game goes to a shoot-out, the manager's side shooting first: his place, the first, is empty.
    EXPECT_EQ(sim.shootoutShooters[SIDE_HOME][0], nullptr);
    sim.homeShootsNext = true;
    sim.homeShootoutAttempts = 0;
    sim.shootoutAttempt();
    EXPECT_EQ(sim.homeShootoutAttempts, 1);
    EXPECT_FALSE(gone->tookShootoutAttempt);
    std::vector<const CPlayer*> shooters;
    for (const CPlayer* player : sim.game->m_lPlayers)
        if (player->GameIsHome && player->tookShootoutAttempt)
            shooters.push_back(player);
    ASSERT_EQ(shooters.size(), 1u);
    EXPECT_FALSE(shooters.front()->outOfGame);
}

// A side whose lines the computer makes picks its sixth shooter and the later ones from its players: one hurt out of
// the game, or ejected, is never among them, however good his shoot-out skills.
TEST(ManagersLines, NoSideGivesAShootOutAttemptToAPlayerGoneFromTheGame)
{
    for (const Departure departure : {Departure::Hurt, Departure::Ejected}) {
        SCOPED_TRACE(departure == Departure::Hurt ? "hurt" : "ejected");
        ManagersGame game(Lines::ComputersUnwatched);
        if (::testing::Test::HasFatalFailure())
            return;
        CSim& sim = game.sim;
        CPlayer* gone = game.gone;
        game.makeLeaverTheBestShooter();
        if (::testing::Test::HasFatalFailure())
            return;
        game.leave(departure);
        if (::testing::Test::HasFatalFailure())
            return;
        ASSERT_TRUE(gone->outOfGame);
        CPlayer* picked = sim.pickShootoutShooter(SIDE_HOME);
        ASSERT_NE(picked, nullptr);
        EXPECT_NE(picked, gone);
        EXPECT_FALSE(picked->outOfGame);
    }
}

}  // namespace
