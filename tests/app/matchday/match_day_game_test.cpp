// The match day's game without widgets: the entry prepares the manager's game and a game he only watches in the
// competition the day simulation gives them, refuses played games and rosters the check refuses, the game just
// played is selected for its box score, and a watched game holds the window only until it is recorded.
#include "app/matchday/match_day_game.h"

#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "engine/sim.h"
#include "support/program_state.h"
#include "support/sim_game_world.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The fixture league's four clubs; the human manager runs club 0 and lets the computer dress it.
class MatchDayGameTest : public ::testing::Test, protected rkv_test::SimGameWorld
{
protected:
    void SetUp() override
    {
        g_Random.seed(41);
        g_Random.reload();
        world.league->m_nSeasonPhase = SEASON_REGULAR;
        manager->humanManager = true;
        manager->job = JOB_GM_HEAD_COACH;
        manager->aiLineups = true;
        manager->teamId = world.teams.at(0)->id;
        manager->nationalTeamId = -1;
        g_PersonalList.append(manager.get());
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        QObject::connect(&sim, &CSim::messageForUser, [this](const QString&, const QString& text, const QString&,
                                                                const QString&, const QString&) { messages << text; });
        g_CurrentGameIndex = -1;
        g_CurrentTournamentIndex = -1;
        g_CurrentLeagueId = 0xFFFF;
    }
    void TearDown() override
    {
        for (CTournament* tournament : tournaments) {
            qDeleteAll(tournament->m_lGames);
            g_TournamentList.removeAll(tournament);
            delete tournament;
        }
        g_PersonalList.removeAll(manager.get());
        rkv_test::resetProgramState();
        g_CurrentManagerIndex = previousManager;
    }

    // The international club tournament (its games are played under no league's rules by the roster check) and
    // the fixture league's own cup below it, whose league the day simulation plays the games in.
    CTournament* clubTournament()
    {
        auto* cup = new CTournament;
        cup->m_iType = 0;
        cup->m_iLeagueId = world.league->m_iId;
        cup->m_iRulesId = -1;
        g_TournamentList.append(cup);
        auto* international = new CTournament;
        international->m_iType = 81;
        international->m_iLeagueId = -1;
        international->m_iRulesId = -1;
        international->m_lSubTournaments = {g_TournamentList.size() - 1};
        g_TournamentList.append(international);
        tournaments << cup << international;
        return international;
    }
    Game* addTournamentGame(CTournament* tournament, int home, int away)
    {
        auto* game = new Game;
        game->m_iId = tournament->m_lGames.size();
        game->m_iLeagueId = -1;
        game->m_iTournamentId = tournament->m_iKey;
        game->m_Date = g_WorldState->current_date;
        game->m_nHomeTeamId = uint16_t(world.teams.at(home)->id);
        game->m_nAwayTeamId = uint16_t(world.teams.at(away)->id);
        game->m_nType = GAME_PLAYOFFS;
        tournament->m_lGames.append(game);
        return game;
    }

    std::unique_ptr<CPersonal> manager = std::make_unique<CPersonal>();
    int32_t previousManager = g_CurrentManagerIndex;
    QList<CTournament*> tournaments;
    QStringList messages;
};

TEST_F(MatchDayGameTest, TheManagersGameAndAWatchedGameArePreparedWithTheirTeams)
{
    schedule(2, 3);  // a game before them in the list, so that the index is not 0 by chance
    struct Case
    {
        const char* name;
        int home, away;
    } cases[] = {{"the manager's own game", 1, 0}, {"another game of today, only watched", 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game* game = schedule(c.home, c.away);
        sim.textOn = false;
        ASSERT_TRUE(prepareMatchDayGame(sim, {game, world.league, nullptr}));
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_EQ(sim.game, game);
        EXPECT_EQ(sim.league, world.league);
        EXPECT_EQ(sim.leagueRules, world.rules);
        EXPECT_EQ(sim.tournament, nullptr);
        EXPECT_EQ(sim.homeTeam, world.teams.at(c.home));
        EXPECT_EQ(sim.awayTeam, world.teams.at(c.away));
        EXPECT_NE(sim.homeGoalie, nullptr) << "the starting goalies are chosen";
        EXPECT_NE(sim.awayGoalie, nullptr);
        EXPECT_TRUE(sim.textOn) << "the live game writes its play-by-play";
        EXPECT_EQ(g_CurrentGameIndex, world.league->m_lGames.indexOf(game));
        EXPECT_EQ(g_CurrentTournamentIndex, -1);
        EXPECT_FALSE(game->m_bPlayed);
    }
}

TEST_F(MatchDayGameTest, ATournamentGameIsPlayedInTheLeagueTheDaySimulationGivesIt)
{
    CTournament* international = clubTournament();
    addTournamentGame(international, 0, 1);
    Game* game = addTournamentGame(international, 2, 3);

    // The roster check alone keeps no league for the international tournament.
    ASSERT_TRUE(sim.validateActiveRoster(nullptr, game, international));
    ASSERT_EQ(sim.league, nullptr);

    ASSERT_TRUE(prepareMatchDayGame(sim, {game, nullptr, international}));
    EXPECT_EQ(sim.game, game);
    EXPECT_EQ(sim.tournament, international);
    EXPECT_EQ(sim.league, world.league) << "the league of its first sub-tournament, as the day plays it";
    EXPECT_EQ(sim.leagueRules, world.rules);
    EXPECT_EQ(sim.homeTeam, world.teams.at(2));
    EXPECT_NE(sim.homeGoalie, nullptr);
    EXPECT_EQ(g_CurrentGameIndex, 1);
    EXPECT_EQ(g_CurrentTournamentIndex, g_TournamentList.indexOf(international));
}

TEST_F(MatchDayGameTest, NothingIsPreparedWithoutAGameForAPlayedGameOrARefusedRoster)
{
    Game* earlier = schedule(2, 3);
    ASSERT_TRUE(prepareMatchDayGame(sim, {earlier, world.league, nullptr}));
    CTeam* homeBefore = sim.homeTeam;

    EXPECT_FALSE(prepareMatchDayGame(sim, {nullptr, world.league, nullptr}));

    Game* played = schedule(0, 1);
    played->m_bPlayed = true;
    EXPECT_FALSE(prepareMatchDayGame(sim, {played, world.league, nullptr}));
    EXPECT_EQ(sim.game, earlier) << "a played game is never prepared again";
    EXPECT_EQ(g_CurrentGameIndex, world.league->m_lGames.indexOf(played)) << "but it is the game selected";

    // The league allows fewer players on the active roster than the club has.
    const uint16_t limit = world.rules->ActiveRoster;
    world.rules->ActiveRoster = 1;
    Game* refused = schedule(0, 2);
    EXPECT_FALSE(prepareMatchDayGame(sim, {refused, world.league, nullptr}));
    world.rules->ActiveRoster = limit;
    EXPECT_EQ(messages, QStringList{"Too many players on the Active Roster"});
    EXPECT_EQ(sim.homeTeam, homeBefore) << "the refused game is not prepared";
}

TEST_F(MatchDayGameTest, TheGameJustPlayedIsSelectedForItsBoxScore)
{
    CSim empty;
    g_CurrentGameIndex = 7;
    EXPECT_FALSE(selectSimGame(empty));
    EXPECT_EQ(g_CurrentGameIndex, 7) << "no game held: the selection stays";

    // A league game: the league is selected too, whatever league the top bar showed.
    schedule(2, 3);
    Game* game = play(0, 1, 11);
    g_CurrentLeagueId = 5;
    g_CurrentTournamentIndex = 2;
    ASSERT_TRUE(selectSimGame(sim));
    EXPECT_EQ(g_CurrentGameIndex, 1);
    EXPECT_EQ(g_CurrentGameIndex, world.league->m_lGames.indexOf(game));
    EXPECT_EQ(g_CurrentTournamentIndex, -1);
    EXPECT_EQ(g_CurrentLeagueId, world.league->m_iId);

    // A tournament game: its tournament and its place there.
    CTournament* international = clubTournament();
    addTournamentGame(international, 2, 3);
    Game* cupGame = addTournamentGame(international, 0, 1);
    sim.setGameContext(nullptr, cupGame, international);
    g_CurrentLeagueId = 5;
    ASSERT_TRUE(selectSimGame(sim));
    EXPECT_EQ(g_CurrentGameIndex, 1);
    EXPECT_EQ(g_CurrentTournamentIndex, g_TournamentList.indexOf(international));
    EXPECT_EQ(g_CurrentLeagueId, 5) << "a tournament game is found without the league";
}

TEST_F(MatchDayGameTest, AGameIsFoundInTheListThatHoldsIt)
{
    schedule(0, 1);
    Game* league = schedule(2, 3);
    auto allStar = std::make_unique<Game>();
    allStar->m_iId = 9;
    world.league->m_lAllStarGames.append(allStar.get());
    Game loose;
    loose.m_iId = 4;

    EXPECT_EQ(matchDayGameIndex(*league, world.league, nullptr), 1);
    EXPECT_EQ(matchDayGameIndex(*allStar, world.league, nullptr), 0);
    EXPECT_EQ(matchDayGameIndex(loose, world.league, nullptr), 4) << "held by no list: its own id";
    EXPECT_EQ(matchDayGameIndex(loose, nullptr, nullptr), 4);
    world.league->m_lAllStarGames.removeAll(allStar.get());
}

// A quit loses what is not recorded: a game still played, or over and not yet recorded, holds the window; a
// recorded one (the final score's) lets it close, and so does a simulation without a game.
TEST(LiveGameWindowHold, OnlyAGameNotYetRecordedHoldsTheWindow)
{
    CSim sim;
    Game game;
    EXPECT_FALSE(liveGameHoldsTheWindow(nullptr));
    EXPECT_FALSE(liveGameHoldsTheWindow(&sim)) << "no game";
    sim.game = &game;
    const struct {
        const char* what;
        int clock;
        bool recorded;
        bool holds;
    } rows[] = {
        {"being played", 600, false, true},
        {"over, its result not recorded yet", -1, false, true},
        {"over and recorded", -1, true, false},
    };
    for (const auto& row : rows) {
        sim.clockSeconds = row.clock;
        game.m_bPlayed = row.recorded;
        EXPECT_EQ(liveGameHoldsTheWindow(&sim), row.holds) << row.what;
    }
    sim.game = nullptr;
}

}  // namespace
