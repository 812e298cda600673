// The team schedule without widgets: the result letters, which games a club and a national team list and in which
// order, the kind of game, the team and score links, the row to scroll to, and what the links ask for.
#include "app/navigation/app_globals.h"
#include "app/schedule/team_schedule_rows.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using rkv_test::FixtureWorld;

Game* makeGameTeamScheduleRows(const QDate& date, int home, int away, int homeGoals = -1, int awayGoals = -1, int lastPeriod = 3,
               uint16_t type = GAME_REGULAR_SEASON)
{
    auto* game = new Game;
    game->m_Date = date;
    game->m_nHomeTeamId = uint16_t(home);
    game->m_nAwayTeamId = uint16_t(away);
    game->m_nType = type;
    if (homeGoals >= 0) {
        game->m_bPlayed = true;
        game->m_nHomeGoals = uint16_t(homeGoals);
        game->m_nAwayGoals = uint16_t(awayGoals);
        // The deciding goal falls in the last period: 4 overtime, 5 the shoot-out.
        GameEvent goal;
        goal.m_nKind = 2;
        goal.m_nPeriod = uint16_t(lastPeriod);
        goal.m_nTeamId = uint16_t(homeGoals > awayGoals ? home : away);
        game->AppendEvent(goal);
    }
    return game;
}

QList<QString> column(const TeamSchedule& schedule, QString TeamScheduleRow::*field)
{
    QList<QString> out;
    for (const TeamScheduleRow& row : schedule.rows)
        out.append(row.*field);
    return out;
}

// Clubs 0 to 3 of the fixture league and club 4 of a second league. Club 0's games, in the order the lists hold
// them (days after today in brackets):
//   league         (+3) 0 at 1, unplayed      (-4) 0 at 2, won 3-2 in overtime   (-6) 0 at 3, 4-4
//   playoffs       (-1) 1 at 0, won 1-0             (league's own running playoffs)
//   relegation     (+1) 0 at 2, unplayed            (the league is the lower league)
//   club cup       (-4) 4 at 0, won 2-1 in a shoot-out (the league takes part)
//   other league's (-2) 0 at 4: not club 0's competition
class TeamScheduleWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        other = world.addLeague(1);
        g_DATABASE = &database;
        const QDate today = FixtureWorld::kToday;
        league().m_lGames = {makeGameTeamScheduleRows(today.addDays(3), 1, 0), makeGameTeamScheduleRows(today.addDays(-4), 2, 0, 2, 3, 4),
                             makeGameTeamScheduleRows(today.addDays(-6), 3, 0, 4, 4), makeGameTeamScheduleRows(today.addDays(-5), 2, 3, 1, 0)};
        playoffs = tournament(0, league().m_iId, {makeGameTeamScheduleRows(today.addDays(-1), 0, 1, 1, 0, 3, GAME_PLAYOFFS)});
        relegation = tournament(25, other->m_iId, {makeGameTeamScheduleRows(today.addDays(1), 2, 0, -1, -1, 3, GAME_RELEGATION)});
        relegation->m_iSecondLeagueId = league().m_iId;
        cup = tournament(38, -1, {makeGameTeamScheduleRows(today.addDays(-4), 0, 4, 2, 1, 5)});
        cup->m_lLeagues = {world.league, other};
        foreign = tournament(0, other->m_iId, {makeGameTeamScheduleRows(today.addDays(-2), 4, 0, 1, 1)});
    }
    void TearDown() override
    {
        qDeleteAll(league().m_lGames);
        league().m_lGames.clear();
        for (CTournament* t : tournaments) {
            qDeleteAll(t->m_lGames);
            g_TournamentList.removeAll(t);
            delete t;
        }
        for (CTeam* t : nationals)
            g_NationalTeamList.removeAll(t);
        qDeleteAll(nationals);
        g_DATABASE = nullptr;
        g_CurrentTeam = -1;
    }

    CTournament* tournament(int type, int leagueId, QList<Game*> games)
    {
        auto* t = new CTournament;
        t->m_iId = g_TournamentList.size();
        t->m_iKey = 70 + t->m_iId;
        t->m_iType = type;
        t->m_iLeagueId = leagueId;
        for (int i = 0; i < games.size(); ++i) {
            games[i]->m_iId = i;
            games[i]->m_iTournamentId = t->m_iKey;
        }
        t->m_lGames = games;
        g_TournamentList.append(t);
        tournaments.append(t);
        return t;
    }
    CTeam* national(const QString& name)
    {
        auto* team = new CTeam;
        team->id = g_NationalTeamList.size();
        team->teamType = TEAM_TYPE_NATIONAL;
        team->name = name;
        g_NationalTeamList.append(team);
        nationals.append(team);
        return team;
    }
    CLeague& league() const { return *world.league; }
    CTeam* club(int i) const { return world.teams.at(i); }

    FixtureWorld world{4};
    DATABASE database{QStringLiteral("Schedule Game.lg")};
    CLeague* other = nullptr;
    CTournament* playoffs = nullptr;
    CTournament* relegation = nullptr;
    CTournament* cup = nullptr;
    CTournament* foreign = nullptr;
    QList<CTournament*> tournaments;
    QList<CTeam*> nationals;
};

QString teamLink(const CTeam* team, const char* colour, bool national = false)
{
    return QStringLiteral("<a href=%1#%2 style=\"color: %3;text-decoration:none\">%4</a>")
        .arg(national ? QStringLiteral("nationalteam") : QStringLiteral("Team"))
        .arg(team->id)
        .arg(QLatin1String(colour), team->GetFullName());
}

}  // namespace

TEST(TeamScheduleResult, LettersFromTheTeamsSide)
{
    const QDate day(2020, 8, 15);
    struct Case
    {
        const char* name;
        std::unique_ptr<Game> game;
        int team;
        const char* expected;
    };
    // Home team 1 against away team 2.
    Case cases[] = {
        {"home win", std::unique_ptr<Game>(makeGameTeamScheduleRows(day, 1, 2, 4, 3)), 1, "W"},
        {"away loss", std::unique_ptr<Game>(makeGameTeamScheduleRows(day, 1, 2, 4, 3)), 2, "L"},
        {"overtime win", std::unique_ptr<Game>(makeGameTeamScheduleRows(day, 1, 2, 4, 3, 4)), 1, "OTW"},
        {"overtime loss", std::unique_ptr<Game>(makeGameTeamScheduleRows(day, 1, 2, 4, 3, 4)), 2, "OTL"},
        {"shoot-out win", std::unique_ptr<Game>(makeGameTeamScheduleRows(day, 1, 2, 2, 3, 5)), 2, "SOW"},
        {"shoot-out loss", std::unique_ptr<Game>(makeGameTeamScheduleRows(day, 1, 2, 2, 3, 5)), 1, "SOL"},
        {"tie", std::unique_ptr<Game>(makeGameTeamScheduleRows(day, 1, 2, 2, 2)), 1, "T"},
        {"unplayed", std::unique_ptr<Game>(makeGameTeamScheduleRows(day, 1, 2)), 2, "-"},
        {"neither side", std::unique_ptr<Game>(makeGameTeamScheduleRows(day, 1, 2, 4, 3)), 7, ""},
    };
    for (Case& c : cases) {
        CTeam team;
        team.id = c.team;
        EXPECT_EQ(teamScheduleResult(*c.game, &team), QLatin1String(c.expected)) << c.name;
    }
    EXPECT_TRUE(teamScheduleResult(*cases[0].game, nullptr).isEmpty());
}

TEST_F(TeamScheduleWorld, AClubListsItsLeaguesAndCompetitionsGamesByDate)
{
    const TeamSchedule schedule = teamScheduleRows(club(0));
    ASSERT_TRUE(schedule.shown);
    const QDate today = FixtureWorld::kToday;
    ASSERT_EQ(schedule.rows.size(), 6);
    QList<QDate> dates;
    for (const TeamScheduleRow& row : schedule.rows)
        dates.append(row.game->m_Date);
    // Two games four days ago keep the order found: the league's before the cup's.
    EXPECT_EQ(dates, (QList<QDate>{today.addDays(-6), today.addDays(-4), today.addDays(-4), today.addDays(-1),
                                   today.addDays(1), today.addDays(3)}));
    EXPECT_EQ(schedule.rows.at(1).tournament, -1);
    EXPECT_EQ(schedule.rows.at(2).tournament, g_TournamentList.indexOf(cup));
    EXPECT_EQ(column(schedule, &TeamScheduleRow::result),
              (QList<QString>{"T", "OTW", "SOW", "W", "-", "-"}));
    EXPECT_EQ(column(schedule, &TeamScheduleRow::type),
              (QList<QString>{"Regular Season", "Regular Season", "Tournament", "Playoffs", "Tournament",
                              "Regular Season"}));
    EXPECT_EQ(schedule.rows.at(0).date, shortDateText(today.addDays(-6)));
    EXPECT_EQ(teamScheduleScrollRow(schedule, 0), 3);  // the last played game
    EXPECT_EQ(teamScheduleScrollRow(schedule, 4), 4);
    EXPECT_EQ(teamScheduleScrollRow(schedule, 60), 3);  // a row past the end is not remembered
}

TEST_F(TeamScheduleWorld, TeamLinksMarkTheWinnerAndTheScoreLinkNamesTheGame)
{
    const TeamSchedule schedule = teamScheduleRows(club(0));
    ASSERT_EQ(schedule.rows.size(), 6);
    // Four days ago, club 0 won 3-2 in overtime at club 2: the away side is marked and its goals come first.
    const TeamScheduleRow& win = schedule.rows.at(1);
    EXPECT_EQ(win.away, club(0));
    EXPECT_EQ(win.home, club(2));
    EXPECT_EQ(win.awayLink, teamLink(club(0), "#4E6EFC"));
    EXPECT_EQ(win.homeLink, teamLink(club(2), "#3EC6EF"));
    EXPECT_EQ(win.scoreLink, QStringLiteral("<a href=Score#1_-1_0 style=\"color: #3EC6EF;text-decoration:none\">"
                                            "3 - 2</a>"));
    // The cup game names the cup by its place in the tournament list.
    EXPECT_TRUE(schedule.rows.at(2).scoreLink.startsWith(
        QStringLiteral("<a href=Score#0_%1_0 ").arg(g_TournamentList.indexOf(cup))));
    // The unplayed game: no team marked, a dash for the score.
    const TeamScheduleRow& coming = schedule.rows.at(5);
    EXPECT_EQ(coming.homeLink, teamLink(club(1), "#3EC6EF"));
    EXPECT_TRUE(coming.scoreLink.endsWith(QStringLiteral(">-</a>")));
}

TEST_F(TeamScheduleWorld, TheFormerPlayoffsOfTheLeagueAreStillPlayoffs)
{
    playoffs->m_bArchived = true;  // last season's edition
    const TeamSchedule schedule = teamScheduleRows(club(0));
    ASSERT_EQ(schedule.rows.size(), 6);
    EXPECT_EQ(schedule.rows.at(3).type, QStringLiteral("Playoffs"));
}

TEST_F(TeamScheduleWorld, TheArchivedEditionsOfPastSeasonsKeepTheirGamesOutOfThisSeasonsSchedule)
{
    // Two past seasons' playoffs, kept whole with their games as a long career keeps every edition, and a cup
    // edition archived on the season's first day.
    const QDate seasonStart(g_WorldState->current_year, 7, 1);
    const auto playoffGame = [](const QDate& day, int home, int away) {
        return makeGameTeamScheduleRows(day, home, away, 2, 1, 3, GAME_PLAYOFFS);
    };
    CTournament* older = tournament(0, league().m_iId, {playoffGame(seasonStart.addYears(-2).addDays(-70), 0, 1)});
    CTournament* last = tournament(0, league().m_iId,
                                   {playoffGame(seasonStart.addDays(-70), 1, 0), playoffGame(seasonStart.addDays(-1), 0, 1)});
    CTournament* opening = tournament(38, -1, {makeGameTeamScheduleRows(seasonStart, 0, 2, 2, 0, 3)});
    opening->m_lLeagues = {world.league};
    for (CTournament* t : {older, last, opening})
        t->m_bArchived = true;
    const TeamSchedule schedule = teamScheduleRows(club(0));
    ASSERT_EQ(schedule.rows.size(), 7);  // the six of the season and the game of its first day
    for (const TeamScheduleRow& row : schedule.rows)
        EXPECT_GE(row.game->m_Date, seasonStart);
    EXPECT_EQ(schedule.rows.at(0).tournament, g_TournamentList.indexOf(opening));
    // While an edition runs, every game of it is listed, however old.
    last->m_bArchived = false;
    EXPECT_EQ(teamScheduleRows(club(0)).rows.size(), 9);
}

TEST_F(TeamScheduleWorld, TeamsWithoutGamesOrWithoutALeague)
{
    // Club 1: its league games only (the playoff game and the unplayed one).
    EXPECT_EQ(teamScheduleRows(club(1)).rows.size(), 2);

    club(3)->leagueId = 7;  // a league that does not exist
    const TeamSchedule leagueless = teamScheduleRows(club(3));
    EXPECT_FALSE(leagueless.shown);
    EXPECT_TRUE(leagueless.rows.isEmpty());
    club(3)->leagueId = league().m_iId;

    EXPECT_FALSE(teamScheduleRows(nullptr).shown);

    CTeam allStars;
    allStars.id = 0;
    allStars.teamType = TEAM_TYPE_ALL_STAR;
    const TeamSchedule none = teamScheduleRows(&allStars);
    EXPECT_TRUE(none.shown);
    EXPECT_TRUE(none.rows.isEmpty());
    EXPECT_EQ(teamScheduleScrollRow(none, 0), -1);

    // A club of a league without games.
    league().m_lGames.swap(other->m_lGames);
    const TeamSchedule empty = teamScheduleRows(club(2));
    EXPECT_TRUE(empty.shown);
    EXPECT_EQ(empty.rows.size(), 1);  // the relegation game and nothing else
    const TeamSchedule gameless = teamScheduleRows(club(3));
    EXPECT_TRUE(gameless.shown);
    EXPECT_TRUE(gameless.rows.isEmpty());
    EXPECT_EQ(teamScheduleScrollRow(gameless, 2), -1);
    league().m_lGames.swap(other->m_lGames);
}

TEST_F(TeamScheduleWorld, ANationalTeamListsOnlyNationalTeamTournamentGames)
{
    CTeam* a = national(QStringLiteral("Northland"));
    CTeam* b = national(QStringLiteral("Southland"));
    CTournament* championship = tournament(45, -1, {makeGameTeamScheduleRows(FixtureWorld::kToday, b->id, a->id, 1, 2, 3,
                                                             GAME_NATIONAL_TOURNAMENT)});
    // Club 0 and club 1 share the national teams' ids 0 and 1: the club's games must not be listed.
    const TeamSchedule schedule = teamScheduleRows(a);
    ASSERT_TRUE(schedule.shown);
    ASSERT_EQ(schedule.rows.size(), 1);
    const TeamScheduleRow& row = schedule.rows.first();
    EXPECT_EQ(row.tournament, g_TournamentList.indexOf(championship));
    EXPECT_EQ(row.away, a);
    EXPECT_TRUE(row.type.isEmpty());
    EXPECT_EQ(row.result, QStringLiteral("W"));
    EXPECT_EQ(row.awayLink, teamLink(a, "#4E6EFC", true));
}

TEST_F(TeamScheduleWorld, LinksAskForTheRosterOrThePlayedGamesBoxScore)
{
    CTeam* a = national(QStringLiteral("Northland"));
    const int cupIndex = g_TournamentList.indexOf(cup);
    const int leagueId = league().m_iId;
    using K = TeamScheduleLinkAction;
    struct Case
    {
        QString link;
        K::Kind kind;
        int number;
        bool national;
        int tournament;
    };
    const Case cases[] = {
        {QStringLiteral("Team#2"), K::OpenRoster, 2, false, -1},
        {QStringLiteral("nationalteam#%1").arg(a->id), K::OpenRoster, a->id, true, -1},
        {QStringLiteral("Team#-1"), K::Nothing, -1, false, -1},
        {QStringLiteral("Team#99"), K::Nothing, -1, false, -1},         // names no club
        {QStringLiteral("nationalteam#5"), K::Nothing, -1, false, -1},  // names no national team
        {QStringLiteral("Team#"), K::Nothing, -1, false, -1},
        {QStringLiteral("Score#1_-1_0"), K::OpenBoxScore, 1, false, -1},
        {QStringLiteral("Score#0_%1_0").arg(cupIndex), K::OpenBoxScore, 0, false, cupIndex},
        {QStringLiteral("Score#0_-1_0"), K::Nothing, -1, false, -1},    // not played yet
        {QStringLiteral("Score#9_-1_0"), K::Nothing, -1, false, -1},    // no such game
        {QStringLiteral("Score#0_77_0"), K::Nothing, -1, false, -1},    // no such tournament
        {QStringLiteral("Score#-1_-1_0"), K::Nothing, -1, false, -1},
        {QStringLiteral("Score#1_-1"), K::Nothing, -1, false, -1},
        {QStringLiteral("Score#x_y_z"), K::Nothing, -1, false, -1},
        {QStringLiteral("player#3"), K::Nothing, -1, false, -1},
        {QString(), K::Nothing, -1, false, -1},
    };
    for (const Case& c : cases) {
        const TeamScheduleLinkAction action = teamScheduleLinkAction(c.link, leagueId);
        EXPECT_EQ(action.kind, c.kind) << c.link.toStdString();
        if (c.kind == K::Nothing)
            continue;
        EXPECT_EQ(action.number, c.number) << c.link.toStdString();
        EXPECT_EQ(action.national, c.national) << c.link.toStdString();
        EXPECT_EQ(action.tournament, c.tournament) << c.link.toStdString();
        EXPECT_FALSE(action.allStar);
    }
    // Every score link the schedule writes for a played game asks for that game.
    for (const TeamScheduleRow& row : teamScheduleRows(club(0)).rows) {
        const int start = row.scoreLink.indexOf(QLatin1String("Score#"));
        const QString href = row.scoreLink.mid(start, row.scoreLink.indexOf(QLatin1Char(' '), start) - start);
        const TeamScheduleLinkAction action = teamScheduleLinkAction(href, leagueId);
        EXPECT_EQ(action.kind == K::OpenBoxScore, row.game->m_bPlayed) << href.toStdString();
        if (action.kind == K::OpenBoxScore) {
            EXPECT_EQ(Game::get(leagueId, action.tournament, action.number, -1), row.game);
        }
    }
}

TEST_F(TeamScheduleWorld, AnOpponentIdThatNamesNoTeamShowsADashWithoutLinkOrLogo)
{
    league().m_lGames.append(makeGameTeamScheduleRows(FixtureWorld::kToday.addDays(9), 0, 99, 2, 1));
    const TeamSchedule schedule = teamScheduleRows(club(0));
    ASSERT_EQ(schedule.rows.size(), 7);
    const TeamScheduleRow& row = schedule.rows.last();
    EXPECT_EQ(row.away, nullptr);
    EXPECT_EQ(row.awayLink, QStringLiteral(" - "));
    EXPECT_EQ(row.home, club(0));
    EXPECT_EQ(row.result, QStringLiteral("W"));
    EXPECT_TRUE(row.scoreLink.contains(QStringLiteral(">1 - 2</a>")));
}
