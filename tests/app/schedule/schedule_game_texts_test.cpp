// The schedule's game box without widgets: the score columns, the button, the series line and the game a box
// finds, on the fixture league.
#include "app/navigation/app_globals.h"
#include "app/schedule/schedule_game_texts.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The two sides of every game these tests build. A case that needs an outsider uses another id,
// such as 9 for a goal or 7 for a coach's club.
constexpr int kScheduleGameTextsAway = 1;
constexpr int kScheduleGameTextsHome = 2;

// One goal to store in a game. Periods 1 to 3 are regulation, 4 is overtime and 5 the shoot-out,
// so {4, 1} is an overtime goal of the away team.
struct Goal
{
    int period;
    int teamId;
};

// A game of away team 1 at home team 2 on `date`; played when stored goals are given.
std::unique_ptr<Game> makeGameScheduleGameTexts(const QDate& date, QList<Goal> goals = {}, int homeGoals = -1, int awayGoals = -1)
{
    auto game = std::make_unique<Game>();
    game->m_Date = date;
    game->m_nAwayTeamId = kScheduleGameTextsAway;
    game->m_nHomeTeamId = kScheduleGameTextsHome;
    // The goals and the final result are stored independently, and neither is derived from the
    // other. That lets a case give a total that its goals do not add up to, which shows where each
    // column gets its number.
    for (const Goal& goal : goals) {
        GameEvent event;
        event.m_nKind = 2;
        event.m_nPeriod = uint16_t(goal.period);
        event.m_nTeamId = uint16_t(goal.teamId);
        game->AppendEvent(event);
    }
    // The home goals alone decide whether the game counts as played, so a played game must be
    // given both numbers. With the default of -1 the game stays unplayed and its totals are left
    // untouched.
    if (homeGoals >= 0) {
        game->m_bPlayed = true;
        game->m_nHomeGoals = uint16_t(homeGoals);
        game->m_nAwayGoals = uint16_t(awayGoals);
    }
    return game;
}

// Turns one side's columns into a list, so that a single comparison covers the whole row and a
// failure prints all of it. The order is three periods, overtime, shoot-out, total.
QStringList textsScheduleGameTexts(const ScheduleGameLine& line)
{
    return QStringList(std::begin(line.values), std::end(line.values));
}

}  // namespace

TEST(ScheduleGameScore, ColumnsShowPeriodsOvertimeShootoutAndTheStoredTotal)
{
    const QDate day(2020, 8, 15);
    struct Case
    {
        const char* name;
        std::unique_ptr<Game> game;
        QStringList away;
        QStringList home;
    };
    // Both sides get an overtime number as soon as one of them scored in period 4. Otherwise the
    // column stays empty, even if a shoot-out followed. An unplayed game has dashes in the periods
    // and the total, but an empty overtime and a single space for the shoot-out. The cases sit in
    // a plain array because each owns its game through a unique_ptr, which cannot be copied.
    Case cases[] = {
        {"unplayed", makeGameScheduleGameTexts(day), {" - ", " - ", " - ", "", " ", " - "}, {" - ", " - ", " - ", "", " ", " - "}},
        {"regulation", makeGameScheduleGameTexts(day, {{1, kScheduleGameTextsAway}, {3, kScheduleGameTextsHome}, {3, kScheduleGameTextsHome}}, 2, 1),
         {"1", "0", "0", "", "", "1"}, {"0", "0", "2", "", "", "2"}},
        {"overtime", makeGameScheduleGameTexts(day, {{2, kScheduleGameTextsHome}, {2, kScheduleGameTextsAway}, {4, kScheduleGameTextsAway}}, 1, 2),
         {"0", "1", "0", "1", "", "2"}, {"0", "1", "0", "0", "", "1"}},
        // Three shoot-out goals against two: the winner shows 1, the loser 0; the total is the stored result.
        {"shoot-out", makeGameScheduleGameTexts(day, {{5, kScheduleGameTextsAway}, {5, kScheduleGameTextsAway}, {5, kScheduleGameTextsAway}, {5, kScheduleGameTextsHome}, {5, kScheduleGameTextsHome}, {4, kScheduleGameTextsHome}}, 0, 1),
         {"0", "0", "0", "0", "1", "1"}, {"0", "0", "0", "1", "0", "0"}},
        {"even shoot-out counts", makeGameScheduleGameTexts(day, {{5, kScheduleGameTextsAway}, {5, kScheduleGameTextsHome}}, 3, 3),
         {"0", "0", "0", "", "1", "3"}, {"0", "0", "0", "", "1", "3"}},
        // A goal of neither team counts for the home side.
        {"stranger's goal", makeGameScheduleGameTexts(day, {{1, 9}}, 1, 0), {"0", "0", "0", "", "", "0"}, {"1", "0", "0", "", "", "1"}},
    };
    for (Case& c : cases) {
        const ScheduleGameScore score = scheduleGameScore(*c.game);
        EXPECT_EQ(textsScheduleGameTexts(score.away), c.away) << c.name;
        EXPECT_EQ(textsScheduleGameTexts(score.home), c.home) << c.name;
    }
}

TEST(ScheduleGameAction, PlayForTheOwnGameTodayViewForOthersReportWhenPlayed)
{
    // The day is passed to the function as an argument, so the expected actions do not depend on
    // the clock.
    const QDate today(2020, 8, 15);
    auto todays = makeGameScheduleGameTexts(today);
    auto tomorrows = makeGameScheduleGameTexts(today.addDays(1));
    auto played = makeGameScheduleGameTexts(today.addDays(-1), {}, 2, 1);
    CPersonal homeCoach;
    homeCoach.teamId = kScheduleGameTextsHome;
    homeCoach.nationalTeamId = -1;
    CPersonal otherCoach;
    // This coach's club is not in the game, but his national team has the away side's id. The same
    // game therefore gives View as a club game and Play as a national-team game; for the home
    // coach it is the other way round.
    otherCoach.teamId = 7;
    otherCoach.nationalTeamId = kScheduleGameTextsAway;
    CPersonal jobless;
    // An id of -1 means no team and must match neither side.
    jobless.teamId = -1;
    jobless.nationalTeamId = -1;

    struct Case
    {
        Game* game;
        bool allStar;
        bool national;
        bool summary;
        const CPersonal* manager;
        ScheduleGameAction expected;
    };
    // The simulation screen gets no button at all, not even a report for a played game. Elsewhere
    // a played game gives Report, including an All-Star game, while an unplayed one needs today's
    // date and must not be an All-Star game. Only then does the manager's team choose between Play
    // and View.
    const Case cases[] = {
        {todays.get(), false, false, false, &homeCoach, ScheduleGameAction::Play},
        {todays.get(), false, false, false, &otherCoach, ScheduleGameAction::View},
        {todays.get(), false, false, false, nullptr, ScheduleGameAction::View},
        {todays.get(), false, false, false, &jobless, ScheduleGameAction::View},
        {todays.get(), false, false, true, &homeCoach, ScheduleGameAction::None},  // the simulation screen
        {todays.get(), true, false, false, &homeCoach, ScheduleGameAction::None},  // All-Star game
        {tomorrows.get(), false, false, false, &homeCoach, ScheduleGameAction::None},
        {played.get(), false, false, false, &otherCoach, ScheduleGameAction::Report},
        {played.get(), true, false, false, &otherCoach, ScheduleGameAction::Report},
        {played.get(), false, false, true, &otherCoach, ScheduleGameAction::None},
        // A national-team game: the manager's national team decides, not his club.
        {todays.get(), false, true, false, &otherCoach, ScheduleGameAction::Play},
        {todays.get(), false, true, false, &homeCoach, ScheduleGameAction::View},
        {nullptr, false, false, false, &homeCoach, ScheduleGameAction::None},
    };
    int row = 0;
    for (const Case& c : cases) {
        // The source is filled by hand, so this test does not depend on how a box finds its game.
        ScheduleGameSource source;
        source.game = c.game;
        source.allStar = c.allStar;
        source.national = c.national;
        EXPECT_EQ(scheduleGameAction(source, c.summary, c.manager, today), c.expected) << "row " << row;
        ++row;
    }
}

TEST(ScheduleSeriesText, TheSeriesOfBothTeamsFromTheHomeSide)
{
    CTeam away;
    away.id = kScheduleGameTextsAway;
    away.abbreviation = QStringLiteral("MTL");
    CTeam home;
    home.id = kScheduleGameTextsHome;
    home.abbreviation = QStringLiteral("TOR");
    CTeam third;
    third.id = 3;
    // The same game serves every case, so the text must come from the series' win counts and not
    // from this game's 2-1 away win.
    auto game = makeGameScheduleGameTexts(QDate(2020, 5, 1), {}, 1, 2);

    struct Case
    {
        const char* name;
        QList<TournamentSeries> current;
        QList<TournamentSeries> before;
        uint16_t firstRound;
        QString expected;
    };
    // The two numbers of a series belong to its teams in the order listed: {&away, &home, 0, 2}
    // gives the home team two wins. The text puts the leader's wins first, so {&home, &away, 1, 3}
    // becomes "MTL leads 3 - 1".
    const Case cases[] = {
        {"tied", {{&home, &away, 2, 2}}, {}, 1, QStringLiteral("Series tied 2 - 2")},
        {"away leads", {{&home, &away, 1, 3}}, {}, 1, QStringLiteral("MTL leads 3 - 1")},
        {"home leads, listed second", {{&away, &home, 0, 2}}, {}, 1, QStringLiteral("TOR leads 2 - 0")},
        {"the last series counts", {{&home, &away, 0, 1}, {&away, &home, 3, 3}}, {}, 1,
         QStringLiteral("Series tied 3 - 3")},
        {"the round played before", {{&home, &third, 0, 0}}, {{&away, &home, 4, 2}}, 1,
         QStringLiteral("MTL leads 4 - 2")},
        {"no earlier round", {{&home, &third, 0, 0}}, {{&away, &home, 4, 2}}, 0, QString()},
        {"no series", {{&home, &third, 1, 0}}, {}, 1, QString()},
    };
    for (const Case& c : cases) {
        CTournament tournament;
        // Rounds count down, so round 1 is played before round 0. With a first round of 1 the
        // search may go back to m_lRound1. With a first round of 0 there is nothing earlier, and
        // the series stored there must be ignored.
        tournament.m_iCurrentRound = 0;
        tournament.m_iFirstRound = c.firstRound;
        tournament.m_lRound0 = c.current;
        tournament.m_lRound1 = c.before;
        EXPECT_EQ(scheduleSeriesText(tournament, *game, &home, &away), c.expected) << c.name;
    }
}

namespace {

// Sets up one game for each kind of box: league games today and tomorrow, an All-Star game in
// three days, and a played tournament game today. The lists hold raw pointers, so the fixture
// releases the games into them and deletes them itself.
class ScheduleGameFinding : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The current league is kept as its place in g_LeagueList, not as its id.
        g_CurrentLeagueId = uint16_t(g_LeagueList.indexOf(world.league));
        for (int i = 0; i < 2; ++i)
            world.league->m_lGames.append(makeGameScheduleGameTexts(FixtureWorld::kToday.addDays(i)).release());
        allStar = makeGameScheduleGameTexts(FixtureWorld::kToday.addDays(3)).release();
        world.league->m_lAllStarGames.append(allStar);
        tournament = new CTournament;
        tournament->m_lGames.append(makeGameScheduleGameTexts(FixtureWorld::kToday, {}, 4, 3).release());
        tournament->m_iType = 81;
        g_TournamentList.append(tournament);
    }
    void TearDown() override
    {
        // TearDown runs before the world member is destroyed. Clearing each list after deleting
        // its games leaves no dangling pointers for that destruction.
        qDeleteAll(world.league->m_lGames);
        world.league->m_lGames.clear();
        qDeleteAll(world.league->m_lAllStarGames);
        world.league->m_lAllStarGames.clear();
        // The tournament leaves the global list before it is deleted, so no later test can reach
        // it there.
        g_TournamentList.removeAll(tournament);
        qDeleteAll(tournament->m_lGames);
        delete tournament;
        // These values stand for no league, no tournament and no date, so the next test does not
        // inherit a selection.
        g_CurrentLeagueId = 0xFFFF;
        g_CurrentTournamentIndex = -1;
        g_ScheduleDate = QDate();
    }

    using FixtureWorld = rkv_test::FixtureWorld;
    FixtureWorld world{4};
    Game* allStar = nullptr;
    CTournament* tournament = nullptr;
};

}  // namespace

TEST_F(ScheduleGameFinding, EachKindOfBoxFindsItsGameOrNone)
{
    const int t = g_TournamentList.indexOf(tournament);
    // This is the All-Star game's day. League and tournament games are still found, because their
    // boxes go by position in the list and not by this date.
    g_ScheduleDate = FixtureWorld::kToday.addDays(3);
    g_CurrentTournamentIndex = t;
    struct Case
    {
        const char* name;
        ScheduleGameKey key;
        bool summary;
        Game* expected;
        ScheduleGameSource::TeamList teams;
    };
    // A key holds the game type, the national-team flag, the tournament's place in the list and
    // the game's index. Index 2 lies just past the two league games and finds nothing. In
    // national-team mode the key names no tournament, so the game comes from
    // g_CurrentTournamentIndex; the simulation screen ignores the flag and takes league game 0.
    const Case cases[] = {
        {"league game", {-1, false, -1, 1}, false, world.league->m_lGames.at(1), ScheduleGameSource::Clubs},
        {"beyond the schedule", {-1, false, -1, 2}, false, nullptr, ScheduleGameSource::Clubs},
        {"All-Star game of the day", {4, false, -1, 0}, false, allStar, ScheduleGameSource::AllStars},
        {"tournament game", {-1, false, t, 0}, true, tournament->m_lGames.at(0), ScheduleGameSource::Clubs},
        {"tournament beyond its games", {-1, false, t, 5}, true, nullptr, ScheduleGameSource::Clubs},
        {"national-team mode", {-1, true, -1, 0}, false, tournament->m_lGames.at(0),
         ScheduleGameSource::NationalTeams},
        {"national-team mode on the simulation screen", {-1, true, -1, 0}, true, world.league->m_lGames.at(0),
         ScheduleGameSource::Clubs},
        {"other game type without tournament", {4, false, -2, 0}, false, allStar, ScheduleGameSource::AllStars},
    };
    for (const Case& c : cases) {
        const ScheduleGameSource source = findScheduleGame(c.key, c.summary);
        EXPECT_EQ(source.game, c.expected) << c.name;
        // Rows that expect no game carry a team list only to fill the field, so it is not
        // compared.
        if (source.game) {
            EXPECT_EQ(source.teams, c.teams) << c.name;
        }
    }
    // On another day the All-Star box is empty.
    g_ScheduleDate = FixtureWorld::kToday;
    // The game is still at index 0 of its list; only the date keeps it out.
    EXPECT_EQ(findScheduleGame({4, false, -1, 0}, false).game, nullptr);
}

TEST_F(ScheduleGameFinding, WithoutALeagueOnlyTheScheduleLooksForANationalGame)
{
    // With no current league, the same key finds nothing on the simulation screen, while the
    // schedule falls back to the current tournament and marks the game as national, although the
    // key does not ask for that.
    g_CurrentLeagueId = 0xFFFF;
    g_CurrentTournamentIndex = g_TournamentList.indexOf(tournament);
    EXPECT_EQ(findScheduleGame({-1, false, -1, 0}, true).game, nullptr);
    const ScheduleGameSource schedule = findScheduleGame({-1, false, -1, 0}, false);
    EXPECT_EQ(schedule.game, tournament->m_lGames.at(0));
    EXPECT_TRUE(schedule.national);
    g_CurrentTournamentIndex = -1;
    EXPECT_EQ(findScheduleGame({-1, false, -1, 0}, false).game, nullptr);
}

TEST_F(ScheduleGameFinding, TheGameToOpenCarriesItsLeagueExceptForTheClubTournament)
{
    const int t = g_TournamentList.indexOf(tournament);
    const ScheduleGameToOpen leagueGame = scheduleGameToOpen({-1, false, -1, 1});
    EXPECT_EQ(leagueGame.game, world.league->m_lGames.at(1));
    EXPECT_EQ(leagueGame.league, world.league);
    EXPECT_EQ(leagueGame.tournament, nullptr);
    // Type 81 carries no league, even though one is current. Changing the same tournament to type
    // 3 below brings the league back.
    const ScheduleGameToOpen clubTournament = scheduleGameToOpen({-1, false, t, 0});
    EXPECT_EQ(clubTournament.game, tournament->m_lGames.at(0));
    EXPECT_EQ(clubTournament.league, nullptr);
    tournament->m_iType = 3;
    EXPECT_EQ(scheduleGameToOpen({-1, false, t, 0}).league, world.league);
    // Found by its index, although this test sets no schedule date. Index 1 is past the only
    // All-Star game.
    EXPECT_EQ(scheduleGameToOpen({4, false, -1, 0}).game, allStar);
    EXPECT_EQ(scheduleGameToOpen({4, false, -1, 1}).game, nullptr);
}
