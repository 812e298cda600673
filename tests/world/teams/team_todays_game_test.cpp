// A club's or national team's unplayed game of the world's day: where it is looked for and what does not count.
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/teams/team_coming_games.h"
#include "world/teams/team_recent_games.h"
#include "world/tournaments/tournament.h"
#include "world/tournaments/tournaments_by_league.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// Places games in a league's schedule and in tournaments, then checks which of them a team's game
// queries find. A tournament is searched for a club when it belongs to the club's league or names
// that league as its second one, while a national team looks in national tournaments. Games are
// built with plain team ids, so the same number can mean a club in one competition and another
// team elsewhere, and several tests depend on that. Games and tournaments are owned by the lists
// they are appended to, and the destructor empties those lists.
class TodaysGame : public ::testing::Test
{
protected:
    // Runs before the world member is destroyed, so world.league is still valid. Games are deleted
    // before their tournaments because the lists that hold them live inside the tournaments, and
    // the lists are cleared so that no later teardown meets freed pointers.
    ~TodaysGame() override
    {
        qDeleteAll(world.league->m_lGames);
        world.league->m_lGames.clear();
        for (CTournament* tournament : g_TournamentList)
            qDeleteAll(tournament->m_lGames);
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
    }
    // The list becomes the game's owner, so pass just a league's or a listed tournament's games;
    // another list would leak them.
    static Game* addGame(QList<Game*>& list, const QDate& date, int home, int away, bool played = false)
    {
        auto* game = new Game;
        game->m_Date = date;
        game->m_nHomeTeamId = uint16_t(home);
        game->m_nAwayTeamId = uint16_t(away);
        game->m_bPlayed = played;
        list.append(game);
        // As CTournament::AddGame does, the walks of the editions' games hear that a game list grew (the league's
        // schedule needs no word, but telling changes nothing there).
        tournaments_by_league::noteGamesChanged();
        return game;
    }
    CTournament* addTournament(int32_t type, int32_t leagueId, int32_t secondLeagueId = -1)
    {
        auto* tournament = new CTournament;
        // The id is taken before the append, so it equals the tournament's index in the global
        // list.
        tournament->m_iId = g_TournamentList.size();
        tournament->m_iType = type;
        tournament->m_iLeagueId = leagueId;
        tournament->m_iSecondLeagueId = secondLeagueId;
        g_TournamentList.append(tournament);
        return tournament;
    }

    FixtureWorld world;
    const QDate today = FixtureWorld::kToday;
};

}  // namespace

TEST_F(TodaysGame, AClubsGameIsTodaysUnplayedGameOfItsLeagueOrItsTournaments)
{
    // Clubs are named in the games by their ids, and this one has id 0. Each of the three games
    // fails on one point alone: the date, the pair or the played flag.
    CTeam* club = world.teams.at(0);
    addGame(world.league->m_lGames, today.addDays(1), 0, 1);
    addGame(world.league->m_lGames, today, 2, 3);
    addGame(world.league->m_lGames, today, 0, 2, true);
    EXPECT_FALSE(club->HasGameToday()) << "tomorrow, another pair, a game already played";

    CTournament* otherLeagues = addTournament(17, world.league->m_iId + 7);
    addGame(otherLeagues->m_lGames, today, 0, 1);
    EXPECT_FALSE(club->HasGameToday()) << "the ids of another league's tournament name other clubs";

    CTournament* playoffs = addTournament(17, world.league->m_iId);
    Game* playoff = addGame(playoffs->m_lGames, today, 1, 0);
    EXPECT_EQ(club->GetTodaysGame(), playoff);

    Game* league = addGame(world.league->m_lGames, today, 3, 0);
    EXPECT_EQ(club->GetTodaysGame(), league) << "the league's schedule is asked first";

    // A day later none of today's games match any more, but the unplayed one entered first for
    // tomorrow does. The date is put back afterwards.
    g_WorldState->current_date = today.addDays(1);
    EXPECT_NE(club->GetTodaysGame(), nullptr) << "the world's date is the day";
    g_WorldState->current_date = today;
}

TEST_F(TodaysGame, APromotionRoundOfTheLeagueAboveCountsWhileItRuns)
{
    // The tournament belongs to another league and reaches this club through its second league id
    // alone. Archiving it is enough to hide the game, although the game itself is still unplayed.
    CTeam* club = world.teams.at(1);
    CTournament* promotion = addTournament(25, world.league->m_iId + 7, world.league->m_iId);
    Game* round = addGame(promotion->m_lGames, today, 1, 5);
    EXPECT_EQ(club->GetTodaysGame(), round);
    promotion->m_bArchived = true;
    EXPECT_FALSE(club->HasGameToday());
}

TEST_F(TodaysGame, ANationalTeamPlaysOnlyInARunningNationalTournament)
{
    CTeam national;
    // The national team deliberately shares id 0 with a club, so today's cup game would match by
    // number if club tournaments were searched. Marking the championship as not held hides its
    // game in the same way.
    national.id = 0;
    national.teamType = TEAM_TYPE_NATIONAL;
    CTournament* clubCup = addTournament(17, world.league->m_iId);
    addGame(clubCup->m_lGames, today, 0, 1);
    EXPECT_FALSE(national.HasGameToday()) << "club ids are not national-team ids";

    CTournament* championship = addTournament(40, -1);
    Game* game = addGame(championship->m_lGames, today, 2, 0);
    EXPECT_EQ(national.GetTodaysGame(), game);
    championship->m_bNotHeld = true;
    EXPECT_FALSE(national.HasGameToday());
}

TEST_F(TodaysGame, OneWalkGivesTheGamesSinceADateAndTheLastGameAsTheTwoQuestionsDo)
{
    CTeam* club = world.teams.at(0);
    const QDate weekAgo = today.addDays(-7);
    const auto bothAgree = [&](const char* what, int count, const Game* last) {
        SCOPED_TRACE(what);
        uint16_t walkedCount = 99;
        // Both outputs start with wrong values, 99 and a non-null address that is compared but
        // never dereferenced. An output left unwritten would fail even where the right answer is 0
        // and null.
        Game* walkedLast = reinterpret_cast<Game*>(&walkedCount);  // overwritten either way
        teamGamesSinceAndLastGame(*club, weekAgo, walkedCount, walkedLast);
        EXPECT_EQ(walkedCount, club->CountGamesSince(weekAgo));
        EXPECT_EQ(walkedLast, club->GetLastGame());
        EXPECT_EQ(walkedCount, count);
        EXPECT_EQ(walkedLast, last);
    };
    bothAgree("no games", 0, nullptr);

    addGame(world.league->m_lGames, weekAgo, 0, 1, true);           // on the date itself: not since
    Game* early = addGame(world.league->m_lGames, today.addDays(-5), 1, 0, true);
    addGame(world.league->m_lGames, today.addDays(-2), 2, 3, true);  // another pair
    addGame(world.league->m_lGames, today, 0, 2);                    // today: not before today
    addGame(world.league->m_lGames, today.addDays(-3), 0, 3);        // since, but not played
    // The two questions count differently. Games after the start date and before today count
    // whether played or not, so day -5 and day -3 make 2; the last game must have been played,
    // which leaves the one on day -5.
    bothAgree("the league's schedule", 2, early);

    CTournament* playoffs = addTournament(17, world.league->m_iId);
    Game* later = addGame(playoffs->m_lGames, today.addDays(-1), 0, 1, true);
    addGame(playoffs->m_lGames, today.addDays(-1), 1, 0, true);  // the same date: the first found stays
    CTournament* otherLeagues = addTournament(17, world.league->m_iId + 7);
    addGame(otherLeagues->m_lGames, today.addDays(-1), 0, 1, true);
    // Both play-off games of yesterday are added to the 2 from the schedule, and the other
    // league's game is not.
    bothAgree("with the league's tournaments", 4, later);
}

// The separate queries and the combined walk are asked after every change, so an edition once
// treated as finished must not hide a game that matters later.
TEST_F(TodaysGame, AFinishedEditionIsPassedOverOnlyWhereNoneOfItsGamesCouldBeTheAnswer)
{
    CTeam* club = world.teams.at(0);
    const QDate weekAgo = today.addDays(-7);
    const auto expect = [&](const char* what, int count, const Game* last, const Game* next) {
        SCOPED_TRACE(what);
        uint16_t walkedCount = 99;
        Game* walkedLast = nullptr;
        teamGamesSinceAndLastGame(*club, weekAgo, walkedCount, walkedLast);
        EXPECT_EQ(walkedCount, count);
        EXPECT_EQ(walkedLast, last);
        EXPECT_EQ(club->CountGamesSince(weekAgo), count);
        EXPECT_EQ(club->GetLastGame(), last);
        EXPECT_EQ(club->GetNextGame(), next);
        const QList<Game*> coming = teamComingGames(club, -1);
        EXPECT_EQ(coming.isEmpty() ? nullptr : coming.first(), next);
    };
    // Last season's play-offs, every game played: the club's last game while it has played none since.
    CTournament* lastSeason = addTournament(17, world.league->m_iId);
    // Both games lie far outside the week, so the count is 0, yet the one on day -390 is still the
    // latest played and has to be found.
    addGame(lastSeason->m_lGames, today.addDays(-400), 0, 1, true);
    Game* lastSeasonsLast = addGame(lastSeason->m_lGames, today.addDays(-390), 2, 0, true);
    expect("a finished edition alone", 0, lastSeasonsLast, nullptr);
    // Nothing has changed since the last question, so whatever was remembered from the first walk
    // must give the same answers.
    expect("the same asked again", 0, lastSeasonsLast, nullptr);

    Game* league = addGame(world.league->m_lGames, today.addDays(-10), 0, 3, true);
    expect("a newer league game", 0, league, nullptr);

    // A finished edition newer than the league's game, with a game inside the week.
    CTournament* cup = addTournament(17, world.league->m_iId);
    // Two days ago is both inside the week and later than the league game of day -10, so this one
    // raises the count to 1 and becomes the last game.
    Game* cupGame = addGame(cup->m_lGames, today.addDays(-2), 1, 0, true);
    expect("a newer finished edition", 1, cupGame, nullptr);

    // The cup goes on: an edition with a game to come is no longer finished.
    Game* cupNext = addGame(cup->m_lGames, today.addDays(3), 0, 2);
    expect("a game to come", 1, cupGame, cupNext);
    // Setting the flag directly sends no notice; the addGame on the next line does. The game of
    // day +3 now becomes the last one, because that answer goes by the played flag and the latest
    // date, while the count still stops before today and stays at 1.
    cupNext->m_bPlayed = true;
    Game* cupLast = addGame(cup->m_lGames, today.addDays(5), 0, 2);
    expect("that game played, another to come", 1, cupNext, cupLast);
}
