// The simulation screen's day without widgets: which games of the day its cells show, in which order, and how many
// cells a league gets.
#include "app/sim/sim_screen_games.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/tournaments/tournament.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using rkv_test::FixtureWorld;

// Gives each test a league of twelve clubs and helpers that fill its lists with games and
// tournaments. A test then compares the keys returned for one day.
class SimScreenGames : public ::testing::Test
{
protected:
    // The body runs before the members are destroyed, so the world and its league are still there
    // to be emptied.
    ~SimScreenGames() override
    {
        qDeleteAll(world.league->m_lGames);
        world.league->m_lGames.clear();
        qDeleteAll(world.league->m_lAllStarGames);
        world.league->m_lAllStarGames.clear();
        for (CTournament* tournament : g_TournamentList)
            qDeleteAll(tournament->m_lGames);
        // Deletes everything in the global list, so a test may only put tournaments there that
        // were created with new.
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
    }
    static void addGame(QList<Game*>& list, const QDate& date)
    {
        auto* game = new Game;
        game->m_Date = date;
        list.append(game);
    }
    CTournament* addTournament(int32_t type, int32_t leagueId, int32_t secondLeagueId = -1)
    {
        auto* tournament = new CTournament;
        // The id is the list size before appending, so it equals the tournament's place in the
        // list: 0 for the first, 1 for the second.
        tournament->m_iId = g_TournamentList.size();
        tournament->m_iType = type;
        tournament->m_iLeagueId = leagueId;
        tournament->m_iSecondLeagueId = secondLeagueId;
        g_TournamentList.append(tournament);
        return tournament;
    }
    // Reduces each key to type, tournament and game index, so whole lists can be compared in
    // order.
    static QList<QList<int>> keysOf(const QList<ScheduleGameKey>& keys)
    {
        QList<QList<int>> out;
        for (const ScheduleGameKey& key : keys)
            out.append({key.gameType, key.tournament, key.gameIndex});
        return out;
    }

    FixtureWorld world{12};
    const QDate day = FixtureWorld::kToday;
};

}  // namespace

TEST_F(SimScreenGames, LeagueGamesThenItsTournamentsThenItsAllStarGame)
{
    const int32_t own = world.league->m_iId;
    // Yesterday's game takes index 0. Today's two must therefore come back as 1 and 2, since a key
    // holds the position in the full list and not among the day's games.
    addGame(world.league->m_lGames, day.addDays(-1));
    addGame(world.league->m_lGames, day);
    addGame(world.league->m_lGames, day);
    CTournament* playoffs = addTournament(17, own);
    addGame(playoffs->m_lGames, day.addDays(1));
    addGame(playoffs->m_lGames, day);
    CTournament* promotion = addTournament(25, own + 7, own);  // the league as the lower league of a round
    addGame(promotion->m_lGames, day);
    // Tournament 2 has a game today but no tie to this league, so it must be missing from the
    // result.
    CTournament* foreign = addTournament(17, own + 7);
    addGame(foreign->m_lGames, day);
    addGame(world.league->m_lAllStarGames, day);

    EXPECT_EQ(keysOf(simScreenGames(world.league, own, day)),
              (QList<QList<int>>{{-1, -1, 1}, {-1, -1, 2}, {-1, 0, 1}, {-1, 1, 0}, {GAME_ALL_STAR, -1, 0}}));
    EXPECT_TRUE(simScreenGames(world.league, own, day.addDays(5)).isEmpty()) << "a day without games";
    EXPECT_TRUE(simScreenGames(nullptr, -1, day).isEmpty()) << "no league";
}

TEST_F(SimScreenGames, ClubTournamentsOfOtherLeaguesCountExceptTheContinentalOne)
{
    const int32_t own = world.league->m_iId;
    // Club tournaments run by another league whose sub-tournament is this league's own round.
    CTournament* round = addTournament(17, own);
    // The type 38 cup becomes tournament 1 and the type 81 one tournament 2. Both are linked to
    // the league in the same way, so only the type can explain why the result holds just {-1, 1,
    // 0}.
    for (int32_t type : {38, 81}) {
        CTournament* cup = addTournament(type, own + 7);
        cup->m_lSubTournaments.append(round->m_iId);
        addGame(cup->m_lGames, day);
    }
    EXPECT_EQ(keysOf(simScreenGames(world.league, own, day)), (QList<QList<int>>{{-1, 1, 0}}));
}

TEST_F(SimScreenGames, ALeagueGetsACellPerPairOfClubsAndTheCountersStopAtTheTop)
{
    // Twelve clubs can play at most six games at once if each plays one.
    EXPECT_EQ(simScreenCellCount(world.league), 6);
    EXPECT_EQ(simScreenCellCount(nullptr), 0);
    // One below the top: the first call reaches the maximum and the second must leave it there, as
    // a further increment would overflow the int.
    int counter = std::numeric_limits<int>::max() - 1;
    countSimScreenCall(counter);
    countSimScreenCall(counter);
    EXPECT_EQ(counter, std::numeric_limits<int>::max());
}
