// The roster check before the human manager's game: which broken league rule stops the game with which
// message, and which games are prepared at once.
#include "database/database.h"
#include "foundation/globals.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "world/players/contract.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Dialog
{
    QString title, text, button;
};

// Two dressed clubs of the fixture league; the human manager runs club 0 and sets his own line-ups.
class RosterCheck : public ::testing::Test
{
protected:
    RosterCheck() : previousSim(g_CSim), previousManager(g_CurrentManagerIndex) {}
    void SetUp() override
    {
        world.generateRosters();
        world.readyForGames();
        world.league->m_nSeasonPhase = SEASON_REGULAR;
        club = world.teams[0];
        rival = world.teams[1];
        for (CPlayer* player : g_PlayerList)
            player->birthDate = QDate(1992, 5, 5);  // nobody is a prospect until a test says so
        for (CTeam* team : {club, rival}) {
            team->KiDressPlayers(nullptr);
            team->aiBuildLineup();
        }
        manager->humanManager = true;
        manager->job = JOB_GM_HEAD_COACH;
        manager->aiLineups = false;
        manager->teamId = club->id;
        g_PersonalList.append(manager.get());
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        club->generalManagerId = g_CurrentManagerIndex;
        club->humanTeam = true;

        game.m_nType = GAME_REGULAR_SEASON;
        game.m_nHomeTeamId = uint16_t(rival->id);
        game.m_nAwayTeamId = uint16_t(club->id);
        game.m_iLeagueId = 0;
        game.m_iTournamentId = -1;
        game.m_iArenaId = -1;
        game.m_Date = rkv_test::FixtureWorld::kToday;

        g_CSim = &sim;
        QObject::connect(&sim, &CSim::messageForUser,
                         [this](const QString& title, const QString& text, const QString& button, const QString& second,
                                const QString& third) {
                             EXPECT_TRUE(second.isEmpty());
                             EXPECT_TRUE(third.isEmpty());
                             dialogs.append({title, text, button});
                         });
    }
    void TearDown() override
    {
        g_PersonalList.removeAll(manager.get());
        g_CurrentManagerIndex = previousManager;
        g_CSim = previousSim;
    }

    // Runs the check on a fresh game context; true when the game was prepared.
    bool check(Game* checked)
    {
        sim.homeTeam = sim.awayTeam = nullptr;
        dialogs.clear();
        const bool passed = sim.validateActiveRoster(world.league, checked, nullptr);
        EXPECT_EQ(passed, sim.homeTeam != nullptr) << "a passed check prepares the game, a refused one does not";
        EXPECT_EQ(dialogs.size(), passed ? 0 : 1);
        return passed;
    }
    bool check() { return check(&game); }
    void addPlayers(CTeam* team, int count)
    {
        for (int i = 0; i < count; ++i)
            world.addFictionalPlayer(team, 0, POSITION_LEFT_WING, 5, 28);
    }

    rkv_test::FixtureWorld world{2};
    CSim sim;
    CSim* previousSim;
    int32_t previousManager;
    std::unique_ptr<CPersonal> manager = std::make_unique<CPersonal>();
    CTeam* club = nullptr;
    CTeam* rival = nullptr;
    Game game;
    QList<Dialog> dialogs;
};

TEST_F(RosterCheck, ARosterWithinTheRulesIsPrepared)
{
    EXPECT_TRUE(check());
    EXPECT_EQ(sim.game, &game);
    EXPECT_EQ(sim.league, world.league);
    EXPECT_EQ(sim.leagueRules, world.rules);
    EXPECT_EQ(sim.tournament, nullptr);
}

struct ActiveRosterCase
{
    const char* name;
    uint16_t maximum;
    uint16_t phase;
    bool passes;
};

TEST_F(RosterCheck, TooManyActivePlayersStopTheGameOutsideThePreseason)
{
    manager->aiRosterMoves = false;  // he runs his own roster
    addPlayers(club, 25 - club->GetActiveRosterCount());
    ASSERT_EQ(club->GetActiveRosterCount(), 25);
    const ActiveRosterCase cases[] = {
        {"25 players, maximum 23, regular season", 23, SEASON_REGULAR, false},
        {"25 players, maximum 23, playoffs", 23, SEASON_PLAYOFFS, false},
        {"25 players, maximum 23, preseason", 23, SEASON_PRESEASON, true},
        {"25 players, maximum 25", 25, SEASON_REGULAR, true},
        {"no maximum", 0, SEASON_REGULAR, true},
    };
    for (const ActiveRosterCase& c : cases) {
        SCOPED_TRACE(c.name);
        world.rules->ActiveRoster = c.maximum;
        world.league->m_nSeasonPhase = c.phase;
        EXPECT_EQ(check(), c.passes);
        if (!c.passes) {
            ASSERT_EQ(dialogs.size(), 1);
            EXPECT_EQ(dialogs[0].title, QStringLiteral("Attention!"));
            EXPECT_EQ(dialogs[0].text, QStringLiteral("Too many players on the Active Roster"));
            EXPECT_EQ(dialogs[0].button, QStringLiteral("Ok"));
        }
    }
}

TEST_F(RosterCheck, PlayersExemptedByTheRecallRuleDoNotFillTheRoster)
{
    addPlayers(club, 25 - club->GetActiveRosterCount());
    world.rules->ActiveRoster = 23;
    // Two players on two-way contracts under the two-way recall rule.
    world.rules->OptionFlag1 = true;
    int exempted = 0;
    for (CPlayer* player : world.rosterOf(club)) {
        if (exempted == 2)
            break;
        if (!player->GetContract(false, false)) {
            player->AddContract();
            player->Contracts.last().TeamId = club->id;
            player->Contracts.last().Status = CONTRACT_STATUS_CURRENT;
        }
        player->GetContract(false, false)->TwoWay = true;
        ++exempted;
    }
    EXPECT_EQ(club->GetActiveRosterCount(), 23);
    EXPECT_TRUE(check());
}

TEST_F(RosterCheck, TooManyForeignersStopTheGame)
{
    manager->aiRosterMoves = false;  // he runs his own roster
    world.rules->MaxForeignPlayers = 0;  // every player from abroad is now a foreigner over the limit
    int foreigners = 0;
    for (CPlayer* player : world.rosterOf(club))
        foreigners += world.league->IsPlayerForeigner(player, club) ? 1 : 0;
    ASSERT_GT(foreigners, 0);
    EXPECT_FALSE(check());
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].title, QStringLiteral("Attention!"));
    EXPECT_EQ(dialogs[0].text, QStringLiteral("Too many foreigners on the Active Roster"));
    EXPECT_EQ(dialogs[0].button, QStringLiteral("Ok"));

    world.rules->MaxForeignPlayers = 99;
    EXPECT_TRUE(check());
}

TEST_F(RosterCheck, TooFewProspectsStopTheGameWithTheRulesNumbers)
{
    manager->aiRosterMoves = false;  // he runs his own roster
    world.rules->MinProspects = 2;
    world.rules->ProspectsAge = 20;
    QList<CPlayer*> roster = world.rosterOf(club);
    roster[0]->birthDate = QDate(2001, 1, 1);
    EXPECT_FALSE(check());
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].title, QStringLiteral("Insufficient number of prospects!"));
    EXPECT_EQ(dialogs[0].text, QStringLiteral("You need at least 2 player(s) under the age of 20"));
    EXPECT_EQ(dialogs[0].button, QStringLiteral("Ok"));

    // A prospect of the rival does not help; a second one of his own does.
    world.rosterOf(rival)[0]->birthDate = QDate(2001, 1, 1);
    EXPECT_FALSE(check());
    roster[1]->birthDate = QDate(2002, 1, 1);
    EXPECT_TRUE(check());
}

TEST_F(RosterCheck, TheRulesAreCheckedInOrder)
{
    manager->aiRosterMoves = false;  // he runs his own roster
    addPlayers(club, 25 - club->GetActiveRosterCount());
    world.rules->ActiveRoster = 23;
    world.rules->MaxForeignPlayers = 0;
    world.rules->MinProspects = 3;
    world.rules->ProspectsAge = 20;
    EXPECT_FALSE(check());
    EXPECT_EQ(dialogs.value(0).text, QStringLiteral("Too many players on the Active Roster"));
    world.rules->ActiveRoster = 0;
    EXPECT_FALSE(check());
    EXPECT_EQ(dialogs.value(0).text, QStringLiteral("Too many foreigners on the Active Roster"));
    world.rules->MaxForeignPlayers = 99;
    EXPECT_FALSE(check());
    EXPECT_EQ(dialogs.value(0).title, QStringLiteral("Insufficient number of prospects!"));
    EXPECT_EQ(dialogs.value(0).text, QStringLiteral("You need at least 3 player(s) under the age of 20"));
}

TEST_F(RosterCheck, TheAssistantWhoRunsTheRosterTrimsAThirdGoalieBeforeTheGame)
{
    // His roster moves and lines are the assistant's; a third goalie joins a full active roster.
    manager->aiRosterMoves = true;
    manager->aiLineups = true;
    world.rules->ActiveRoster = 23;
    addPlayers(club, 23 - club->GetActiveRosterCount());
    world.addFictionalPlayer(club, 0, POSITION_GOALIE, 4, 28);
    ASSERT_EQ(club->GetActiveRosterCount(), 24);
    ASSERT_EQ(club->rosterGoalies.size(), 3);
    EXPECT_TRUE(check()) << qPrintable(dialogs.value(0).text);
    EXPECT_LE(club->GetActiveRosterCount(), 23);
    int dressedGoalies = 0;
    for (const CPlayer* player : world.rosterOf(club))
        dressedGoalies += player->Dressed && player->Position == POSITION_GOALIE && player->RosterStatus == 0 ? 1 : 0;
    EXPECT_EQ(dressedGoalies, 2);
}

CPlayer* firstDressedSkater(const QList<CPlayer*>& roster)
{
    for (CPlayer* player : roster)
        if (player->Dressed && player->IsSkater())
            return player;
    return nullptr;
}

TEST_F(RosterCheck, AnInjuredPlayerDressedStopsAManagerWhoSetsHisOwnLineups)
{
    CPlayer* hurt = firstDressedSkater(world.rosterOf(club));
    ASSERT_NE(hurt, nullptr);
    hurt->InjuryId = 0;
    hurt->InjuryDaysLeft = 30;
    hurt->InjuryRecovering = false;
    ASSERT_FALSE(hurt->IsGameAvailable());
    EXPECT_FALSE(check());
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].title, QStringLiteral("Attention!"));
    EXPECT_EQ(dialogs[0].text, QStringLiteral("An injured player is dressed!"));
    EXPECT_TRUE(hurt->Dressed);  // nothing was changed for him

    // When the computer handles his line-ups the team is redressed without a message.
    manager->aiLineups = true;
    EXPECT_TRUE(check());
    EXPECT_FALSE(hurt->Dressed);
}

TEST_F(RosterCheck, TooFewDressedPlayersStopTheGame)
{
    for (CPlayer* player : world.rosterOf(club))
        player->Dressed = false;
    EXPECT_FALSE(check());
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].title, QStringLiteral("Attention!"));
    EXPECT_EQ(dialogs[0].text, QStringLiteral("Not enough players to create lineup!"));
    EXPECT_EQ(dialogs[0].button, QStringLiteral("OK"));

    manager->aiLineups = true;
    EXPECT_TRUE(check());
}

TEST_F(RosterCheck, GamesWithoutTheHumansTeamArePreparedWhateverTheRosters)
{
    addPlayers(club, 25 - club->GetActiveRosterCount());
    addPlayers(rival, 25 - rival->GetActiveRosterCount());
    world.rules->ActiveRoster = 23;
    manager->teamId = -1;
    EXPECT_TRUE(check());

    manager->teamId = club->id;
    g_CurrentManagerIndex = -1;  // no manager at all
    EXPECT_TRUE(check());
}

TEST_F(RosterCheck, AnAllStarGameIsPreparedAtOnce)
{
    auto* east = new CTeam;
    east->id = 0;
    east->teamType = TEAM_TYPE_ALL_STAR;
    auto* west = new CTeam;
    west->id = 1;
    west->teamType = TEAM_TYPE_ALL_STAR;
    g_AllStarTeamList << east << west;
    world.rules->ActiveRoster = 1;
    Game allStars;
    allStars.m_nType = GAME_ALL_STAR;
    allStars.m_nHomeTeamId = 0;
    allStars.m_nAwayTeamId = 1;
    allStars.m_iTournamentId = -1;
    allStars.m_iArenaId = -1;
    EXPECT_TRUE(check(&allStars));
    g_AllStarTeamList.clear();
    delete east;
    delete west;
}

TEST_F(RosterCheck, ANationalTeamNeedsTwentyThreePlayers)
{
    auto* home = new CTeam;
    home->id = 0;
    home->teamType = TEAM_TYPE_NATIONAL;
    auto* away = new CTeam;
    away->id = 1;
    away->teamType = TEAM_TYPE_NATIONAL;
    g_NationalTeamList << home << away;
    manager->nationalTeamId = 0;
    Game international;
    international.m_nType = GAME_NATIONAL_TOURNAMENT;
    international.m_nHomeTeamId = 0;
    international.m_nAwayTeamId = 1;
    international.m_iTournamentId = -1;
    international.m_iArenaId = -1;
    const QList<CPlayer*> pool = world.rosterOf(club) + world.rosterOf(rival);
    ASSERT_GE(pool.size(), 23);
    home->nationalRoster = pool.mid(0, 22);
    sim.homeTeam = sim.awayTeam = nullptr;
    dialogs.clear();
    EXPECT_FALSE(sim.validateActiveRoster(nullptr, &international, nullptr));
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].text, QStringLiteral("Not enough players to create lineup!"));
    EXPECT_EQ(dialogs[0].button, QStringLiteral("OK"));

    // With 23 it passes without any other rule: the active-roster maximum is not looked at.
    world.rules->ActiveRoster = 1;
    home->nationalRoster = pool.mid(0, 23);
    dialogs.clear();
    EXPECT_TRUE(sim.validateActiveRoster(nullptr, &international, nullptr));
    EXPECT_TRUE(dialogs.isEmpty());
    g_NationalTeamList.clear();
    delete home;
    delete away;
}

TEST_F(RosterCheck, WithoutAGameNothingIsPreparedOrShown)
{
    sim.homeTeam = nullptr;
    dialogs.clear();
    EXPECT_FALSE(sim.validateActiveRoster(world.league, nullptr, nullptr));
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_EQ(sim.homeTeam, nullptr);
    EXPECT_EQ(sim.game, nullptr);
    EXPECT_EQ(sim.leagueRules, world.rules);  // the context is stored all the same
}

}  // namespace

namespace {

// A club whose line-ups are the computer's and whose roster moves are its manager's: short of fit players, the
// game's preparation still dresses it again, and nobody hurt since its last game stays dressed.
TEST_F(RosterCheck, TheComputersLineupDressesNoInjuredPlayerEvenWhenTheClubIsShort)
{
    manager->aiLineups = true;
    manager->aiRosterMoves = false;
    ASSERT_TRUE(club->IsAiControlled(TASK_LINEUPS));
    ASSERT_FALSE(club->IsAiControlled(TASK_ROSTER_MOVES));
    QList<CPlayer*> forwards;
    for (CPlayer* player : g_PlayerList)
        if (player && player->GetTeamId() == club->id && player->IsForward())
            forwards.append(player);
    CPlayer* hurt = nullptr;
    for (CPlayer* player : forwards)
        if (player->Dressed) {
            hurt = player;
            break;
        }
    ASSERT_NE(hurt, nullptr);
    const auto injure = [](CPlayer* player) {
        player->InjuryId = 0;
        player->InjuryStage = 5;
        player->InjuryDaysLeft = 20;
        player->InjuryRecovering = false;
    };
    injure(hurt);
    for (CPlayer* player : forwards)
        if (club->HasEnoughPlayers(false))
            injure(player);
    ASSERT_FALSE(club->HasEnoughPlayers(false)) << "the club is short of fit forwards";
    ASSERT_TRUE(hurt->Dressed);

    sim.game = &game;
    sim.league = world.league;
    sim.tournament = nullptr;
    sim.leagueRules = world.rules;
    sim.prepareGame();
    EXPECT_FALSE(hurt->Dressed) << "the injured forward is scratched";
    for (const CPlayer* player : g_PlayerList)
        if (player && player->GetTeamId() == club->id && player->Dressed) {
            EXPECT_TRUE(player->IsGameAvailable()) << "player " << player->GetId() << " is dressed hurt";
        }
    // The places the injured left are filled in an emergency: the club has its fit players again and dresses them.
    EXPECT_TRUE(club->HasEnoughPlayers(false)) << "the injured forward's place is filled";
    EXPECT_TRUE(club->HasEnoughPlayers(true)) << "the club dresses a full lineup of fit players";
}

// The manager hands his lines to the assistant and keeps the roster moves: both his goalies hurt, the assistant
// calls up the organisation's goalie from the reserve list, and a tryout where the organisation has nobody, so
// that the game's check passes with two fit goalies dressed instead of refusing for want of players.
TEST_F(RosterCheck, TheAssistantCallsUpGoaliesForBothInjuredOnes)
{
    manager->aiLineups = true;
    manager->aiRosterMoves = false;
    ASSERT_TRUE(club->IsAiControlled(TASK_LINEUPS));
    ASSERT_FALSE(club->IsAiControlled(TASK_ROSTER_MOVES));
    const struct
    {
        const char* name;
        bool reserveGoalie;
    } cases[] = {{"a goalie of the organisation on the reserve list", true}, {"nobody of the organisation", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer* reserve = nullptr;
        if (c.reserveGoalie) {
            reserve = world.addFictionalPlayer(club, 0, POSITION_GOALIE, 5, 28);
            reserve->RosterStatus = 3;
            club->RemoveFromRosterLists(reserve);
        }
        QList<CPlayer*> hurt;
        for (CPlayer* player : g_PlayerList)
            if (player && player->GetTeamId() == club->id && player->Position == POSITION_GOALIE &&
                player->RosterStatus == 0 && player->IsGameAvailable()) {
                player->InjuryId = 0;
                player->InjuryStage = 5;
                player->InjuryDaysLeft = 20;
                player->InjuryRecovering = false;
                hurt.append(player);
            }
        ASSERT_GE(hurt.size(), 2);
        ASSERT_FALSE(club->HasEnoughPlayers(false));

        EXPECT_TRUE(check()) << (dialogs.isEmpty() ? std::string() : dialogs.first().text.toStdString());
        int dressedGoalies = 0;
        int tryouts = 0;
        for (const CPlayer* player : g_PlayerList) {
            if (!player || player->GetTeamId() != club->id || !player->Dressed)
                continue;
            EXPECT_TRUE(player->IsGameAvailable()) << "player " << player->GetId() << " is dressed hurt";
            if (player->Position == POSITION_GOALIE) {
                ++dressedGoalies;
                tryouts += player->HasTryoutContract();
            }
        }
        EXPECT_EQ(dressedGoalies, 2);
        if (reserve) {
            EXPECT_EQ(reserve->RosterStatus, 0) << "the reserve goalie is called up";
            EXPECT_TRUE(reserve->Dressed);
            EXPECT_EQ(tryouts, 1);
        } else {
            EXPECT_EQ(tryouts, 2);
        }
        EXPECT_TRUE(sim.homeGoalie && sim.homeGoalie->IsGameAvailable());
        EXPECT_TRUE(sim.awayGoalie && sim.awayGoalie->IsGameAvailable());
    }
}

}  // namespace

namespace {

// The manager sets his own lines. A game the day plays keeps them as he set them while nobody in them is hurt;
// with a player hurt since, the game takes nobody hurt onto the ice: the fit players are dressed instead.
TEST_F(RosterCheck, TheManagersOwnLineupGoesOnTheIceWithoutThePlayerHurtSince)
{
    ASSERT_FALSE(club->IsAiControlled(TASK_LINEUPS));
    sim.game = &game;
    sim.league = world.league;
    sim.tournament = nullptr;
    sim.leagueRules = world.rules;
    const TeamLineSet set = club->lines;
    sim.prepareGame();
    for (int list = 0; list < TeamLineSet::ListCount; ++list)
        EXPECT_EQ(club->lines.lists[list], set.lists[list]) << "his lines are as he set them, list " << list;

    CPlayer* hurt = nullptr;
    for (CPlayer* player : g_PlayerList)
        if (player && player->GetTeamId() == club->id && player->IsForward() && player->Dressed) {
            hurt = player;
            break;
        }
    ASSERT_NE(hurt, nullptr);
    hurt->InjuryId = 0;
    hurt->InjuryStage = 5;
    hurt->InjuryDaysLeft = 20;
    hurt->InjuryRecovering = false;
    sim.prepareGame();
    EXPECT_FALSE(hurt->Dressed) << "the injured forward is scratched";
    EXPECT_TRUE(club->HasNoInjuredPlayerDressed());
    EXPECT_TRUE(club->HasEnoughPlayers(true)) << "a full lineup of fit players is dressed";
    for (int side = 0; side < 2; ++side)
        for (const auto& list : sim.unitPlayers[side])
            for (const CPlayer* player : list)
                EXPECT_NE(player, hurt) << "the injured forward is in no unit of the game";
}

}  // namespace

namespace {

// The day plays the game of a club whose lines are the assistant's and whose roster moves the manager's, both its
// goalies hurt since its last game: the assistant's call-ups put a fit goalie in its net for the whole game, and
// no hurt goalie plays a minute of it.
TEST_F(RosterCheck, TheDayPlaysTheShortClubsGameWithAFitGoalieInNet)
{
    manager->aiLineups = true;
    manager->aiRosterMoves = false;
    QList<CPlayer*> hurt;
    for (CPlayer* player : g_PlayerList)
        if (player && player->GetTeamId() == club->id && player->Position == POSITION_GOALIE) {
            player->InjuryId = 0;
            player->InjuryStage = 5;
            player->InjuryDaysLeft = 20;
            player->InjuryRecovering = false;
            hurt.append(player);
        }
    ASSERT_GE(hurt.size(), 2);
    auto owned = std::make_unique<Game>();
    Game* played = owned.get();
    played->m_nType = GAME_REGULAR_SEASON;
    played->m_nHomeTeamId = uint16_t(rival->id);
    played->m_nAwayTeamId = uint16_t(club->id);
    played->m_iLeagueId = world.league->m_iId;
    played->m_iTournamentId = -1;
    played->m_iArenaId = -1;
    played->m_Date = rkv_test::FixtureWorld::kToday;
    played->m_iId = world.league->m_lGames.size();
    world.league->m_lGames.append(played);
    sim.simulateDay(true);
    world.league->m_lGames.removeOne(played);  // the test owns it
    ASSERT_TRUE(played->m_bPlayed);

    int seconds = 0;
    for (CPlayer* player : g_PlayerList) {
        if (!player || player->GetTeamId() != club->id || player->Position != POSITION_GOALIE)
            continue;
        const GoalieGameLine* line = player->FindGoalieStatLine(world.league->m_iId, -1, played->GetId(), -1);
        const int time = line ? int(line->timePlayed) : 0;
        if (hurt.contains(player))
            EXPECT_EQ(time, 0) << "hurt goalie " << player->GetId() << " played";
        else
            seconds += time;
    }
    EXPECT_GE(seconds, 60 * 60) << "a fit goalie stood in the club's net the whole game";
}

// A computer-run club that can play but has fewer fit players than a full lineup (two forwards let go, one more
// hurt) fills its active roster before the game from the free agents, instead of dressing short.
TEST_F(RosterCheck, AComputerClubShortOfAFullLineupFillsItsRosterBeforeTheGame)
{
    ASSERT_TRUE(rival->IsAiControlled(TASK_ROSTER_MOVES));
    world.rules->SalaryCap = 0;
    world.rules->DressedList = 20;
    QList<CPlayer*> forwards;
    for (CPlayer* player : g_PlayerList)
        if (player && player->GetTeamId() == rival->id && player->IsForward() && player->RosterStatus == 0)
            forwards.append(player);
    ASSERT_GE(forwards.size(), 10);
    for (int i = 0; i < 2; ++i)
        rival->ReleasePlayer(forwards.at(i), true);
    for (int i = 2; i < 3; ++i) {
        forwards.at(i)->InjuryId = 0;
        forwards.at(i)->InjuryStage = 5;
        forwards.at(i)->InjuryDaysLeft = 20;
        forwards.at(i)->InjuryRecovering = false;
    }
    const auto fitPlayers = [&] {
        int fit = 0;
        for (const CPlayer* player : g_PlayerList)
            fit += player && !player->retired && player->GetTeamId() == rival->id && player->RosterStatus == 0 &&
                   player->IsGameAvailable();
        return fit;
    };
    ASSERT_TRUE(rival->HasEnoughPlayers(false)) << "the club can still play";
    ASSERT_LT(fitPlayers(), int(world.rules->DressedList)) << "but not dress a full lineup";
    for (int i = 0; i < 6; ++i)
        world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 5, 27);  // the market's free agents

    sim.game = &game;
    sim.prepareRosters();
    EXPECT_GE(fitPlayers(), int(world.rules->DressedList)) << "the roster check filled the active roster";
}

}  // namespace
