// A club's and its league's history through the day advance: league games played by AdvanceWorldDate, then the
// change of season, after which the finished season's rows, tables and leaders show the figures the games produced;
// and the careers the boards find by league and club, with or without a hold, are those a walk over every line
// finds, on every road that changes the lines.
#include "app/history/league_history.h"
#include "app/history/team_history.h"
#include "app/history/league_history_records.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "newgame/playable_leagues.h"
#include "sim/day_advance.h"
#include "support/fixture_world.h"
#include "support/season_lines.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_leaders.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/record_book.h"
#include "world/players/career_lines_index.h"
#include "world/players/career_walk.h"
#include "world/players/player.h"
#include "world/players/player_totals.h"
#include "world/players/preferred_number.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <tuple>

namespace {

using rkv_test::FixtureWorld;

class TeamHistoryRoad : public ::testing::Test
{
protected:
    TeamHistoryRoad()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousCalendar(leagueEventCalendar()),
          m_previousDatabase(g_DATABASE), m_previousManager(g_CurrentManagerIndex)
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_DATABASE = &db;
        settings.autosave_frequency = 4;
        setLeagueEventCalendar(&db.m_lLeagueEvents);
        world.league->m_bPlayable = true;
        world.generateRosters();
        world.readyForGames();
    }
    ~TeamHistoryRoad() override
    {
        for (CLeague* league : g_LeagueList) {
            qDeleteAll(league->m_lGames);
            league->m_lGames.clear();
            qDeleteAll(league->m_lAllStarGames);
            league->m_lAllStarGames.clear();
        }
        for (CTournament* tournament : g_TournamentList)
            qDeleteAll(tournament->m_lGames);
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        db.ClearMessages();
        qDeleteAll(db.m_lLeagueEvents);
        db.m_lLeagueEvents.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_RecordLists.clear();
        g_CurrentManagerIndex = m_previousManager;
        setLeagueEventCalendar(m_previousCalendar);
        g_DATABASE = m_previousDatabase;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    // A regular-season game of the fixture league on the date.
    Game* schedule(const QDate& date, int home, int away)
    {
        auto* game = new Game;
        game->m_iId = world.league->m_lGames.size();
        game->m_iLeagueId = world.league->m_iId;
        game->m_Date = date;
        game->m_nHomeTeamId = uint16_t(world.teams.at(home)->id);
        game->m_nAwayTeamId = uint16_t(world.teams.at(away)->id);
        game->m_nType = GAME_REGULAR_SEASON;
        world.league->m_lGames.append(game);
        return game;
    }

    // Four games over the next two days, each club in two of them, played day by day as the continue driver runs
    // them: the day's games, then the day advance.
    void playTwoGameDays()
    {
        const QDate first = g_WorldState->current_date.addDays(1);
        schedule(first, 0, 1);
        schedule(first, 2, 3);
        schedule(first.addDays(1), 2, 0);
        schedule(first.addDays(1), 1, 3);
        for (int day = 0; day < 3; ++day) {
            sim.simulateDay(false);
            AdvanceWorldDate();
        }
    }
    // The league's change of season on its free-agency date, played as the driver plays the day.
    void changeOfSeason()
    {
        world.league->m_FreeAgencyDate = QDate(2021, 7, 1);
        g_WorldState->current_date = world.league->m_FreeAgencyDate;
        sim.simulateDay(false);
        AdvanceWorldDate();
    }

    FixtureWorld world;
    CSim sim;
    GameSettings settings;
    DATABASE db{QString()};

private:
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    QList<LeagueEvent*>* m_previousCalendar;
    DATABASE* m_previousDatabase;
    int m_previousManager;
};

TEST_F(TeamHistoryRoad, AfterTheChangeOfSeasonTheFinishedSeasonShowsWhatItsGamesProduced)
{
    CTeam* club = world.teams.at(0);
    DATABASE::CreateRecordBooks(true);
    playTwoGameDays();
    ASSERT_EQ(club->currentStatLine.GetGamesPlayed(), 2);
    const TeamStatLine played = club->currentStatLine;
    int goalsFor = 0;
    for (const Game* game : world.league->m_lGames) {
        ASSERT_TRUE(game->m_bPlayed);
        if (game->m_nHomeTeamId == club->id)
            goalsFor += game->m_nHomeGoals;
        else if (game->m_nAwayTeamId == club->id)
            goalsFor += game->m_nAwayGoals;
    }
    // The club's book holds its best single games: every dressed skater takes shifts, so that record has a holder of
    // this club with a figure and a date; a kind nobody reached stays "-".
    const QVector<TeamHistoryGameRecordRow> records = teamHistoryGameRecords(club, false, false, false);
    ASSERT_EQ(records.size(), kTeamHistoryGameRecordKinds);
    const TeamHistoryGameRecordRow& shifts = records.at(16);
    ASSERT_NE(shifts.player, nullptr);
    EXPECT_GT(shifts.value.toInt(), 0);
    EXPECT_EQ(shifts.club, club->GetFullName(-1));
    EXPECT_FALSE(shifts.date.isEmpty());

    // While the season runs its row comes from the live counters.
    TeamHistorySeasons seasons = teamHistorySeasons(club, false);
    ASSERT_EQ(seasons.rows.size(), 1);
    EXPECT_TRUE(seasons.rows.at(0).running);
    EXPECT_EQ(seasons.rows.at(0).gamesPlayed, 2);

    // The change of season on the league's free-agency date.
    changeOfSeason();
    ASSERT_EQ(g_WorldState->current_year, 2021);
    ASSERT_NE(club->GetSeasonRecord(2020), nullptr);

    seasons = teamHistorySeasons(club, false);
    ASSERT_EQ(seasons.rows.size(), 2);
    EXPECT_TRUE(seasons.rows.at(0).running);
    EXPECT_EQ(seasons.rows.at(0).year, 2021);
    const TeamHistorySeasonRow& finished = seasons.rows.at(1);
    EXPECT_EQ(finished.year, 2020);
    EXPECT_FALSE(finished.running);
    EXPECT_EQ(finished.gamesPlayed, 2);
    EXPECT_EQ(finished.wins, played.regulationWins + played.overtimeWins + played.shootoutWins);
    EXPECT_EQ(finished.points, played.points);
    EXPECT_EQ(finished.competitionText, world.league->GetName());

    // The season's table: every dressed skater of the club with his games, their goals the club's goals.
    const TeamHistoryStatTable table = teamHistorySeasonStats(club, 2020, false, 1, false, nullptr);
    ASSERT_FALSE(table.rows.isEmpty());
    for (const TeamHistoryStatRow& row : table.rows)
        EXPECT_LE(row.cells.at(0).toInt(), 2) << row.name.toStdString();
    EXPECT_EQ(table.totals.at(1).toInt(), goalsFor);
    EXPECT_EQ(teamHistorySeasonChoices(club), (QVector<int>{2020, 2021}));
    const QVector<TeamHistoryLeaderBox> leaders = teamHistorySeasonLeaderBoxes(club, 2020, false, nullptr);
    ASSERT_EQ(leaders.size(), 7);
    EXPECT_NE(leaders.at(0).leader, nullptr);  // the points leader of the two games
    EXPECT_EQ(teamHistoryPlayerIndex(club, false, 1, false, QChar()).rows.size(), table.rows.size());
}

TEST_F(TeamHistoryRoad, TheLeaguesHistoryShowsTheFinishedSeasonAsTheWorldHoldsIt)
{
    DATABASE::CreateRecordBooks(true);
    playTwoGameDays();
    int goals = 0;
    for (const Game* game : world.league->m_lGames) {
        ASSERT_TRUE(game->m_bPlayed);
        goals += game->m_nHomeGoals + game->m_nAwayGoals;
    }
    LeagueHistorySubject subject;
    subject.league = world.league;
    LeagueHistoryCareer career = leagueHistoryCareer(subject);
    ASSERT_EQ(career.rows.size(), 1);
    EXPECT_TRUE(career.rows.at(0).running);
    EXPECT_DOUBLE_EQ(career.rows.at(0).goalsPerGame, goals / 4.0);

    changeOfSeason();
    ASSERT_EQ(g_WorldState->current_year, 2021);

    career = leagueHistoryCareer(subject);
    ASSERT_EQ(career.rows.size(), 2);
    EXPECT_EQ(career.rows.at(0).year, 2021);
    const LeagueHistoryCareerRow& finished = career.rows.at(1);
    EXPECT_EQ(finished.year, 2020);
    EXPECT_FALSE(finished.running);
    EXPECT_DOUBLE_EQ(finished.goalsPerGame, goals / 4.0);
    // The champion is the club whose archived record of 2020 carries the title, or none.
    CTeam* champion = nullptr;
    for (CTeam* team : world.teams)
        if (const TeamSeasonRecord* r = team->GetSeasonRecord(2020))
            if (r->champion)
                champion = team;
    EXPECT_EQ(finished.teams[0], champion);

    const LeagueHistorySeason season = leagueHistorySeason(subject, 2020, nullptr);
    ASSERT_TRUE(season.shown);
    ASSERT_EQ(season.rows.size(), world.teams.size());
    EXPECT_EQ(season.totals.counters[0], goals);
    EXPECT_EQ(season.champion, champion);
    const LeagueHistoryStandings standings = leagueHistoryStandings(world.league, 2020, 2);
    ASSERT_EQ(standings.groups.size(), 1);
    int games = 0;
    for (const LeagueHistoryStandingsRow& row : standings.groups.at(0).rows)
        games += row.games;
    EXPECT_EQ(games, 8);

    // The season page's leader boxes: the finished season's skaters and goalies of the league.
    QList<CPlayer*> skaters;
    world.league->GetSeasonLeaders(skaters, 520, 2020, false);
    EXPECT_FALSE(skaters.isEmpty());
    QList<CPlayer*> goalies;
    world.league->GetSeasonLeaders(goalies, 611, 2020, false);
    EXPECT_FALSE(goalies.isEmpty());
    // The record boards: the finished season's best hold their season records.
    const QVector<LeagueHistoryBoardRow> boards = leagueHistoryBoards(world.league, nullptr, 0, nullptr);
    ASSERT_FALSE(boards.isEmpty());
    int held = 0;
    for (const LeagueHistoryBoardRow& row : boards)
        held += row.seasonHolder ? 1 : 0;
    EXPECT_GT(held, 0);
}

// A new game from a quick start, which carries no record books: the new-game road's preparation of the playable
// leagues gives the league and its clubs blank books, the season's games fill them and after the change of season
// the league's and the club's record boards name the finished season's best (they once stayed empty for good).
TEST_F(TeamHistoryRoad, ANewGamesRecordBoardsHoldTheFinishedSeasonsBestAfterTheChangeOfSeason)
{
    ASSERT_TRUE(g_RecordLists.isEmpty()) << "a quick start carries no books";
    RecordingProgressSink progress;
    PlayableLeagues::prepare(PlayableLeagues::shownLeagues(), &db, progress);
    ASSERT_FALSE(g_RecordLists.isEmpty());
    playTwoGameDays();
    changeOfSeason();
    ASSERT_EQ(g_WorldState->current_year, 2021);

    // Each board's season holder is a player of the finished season with the board's figure of that season.
    const QVector<LeagueHistoryBoardRow> boards = leagueHistoryBoards(world.league, nullptr, 0, nullptr);
    ASSERT_FALSE(boards.isEmpty());
    int held = 0;
    for (const LeagueHistoryBoardRow& row : boards) {
        if (!row.seasonHolder)
            continue;
        ++held;
        EXPECT_TRUE(row.seasonHolder->PlayedInLeagueSeason(world.league->m_iId, 2020)) << qPrintable(row.caption);
        EXPECT_FALSE(row.seasonValue.isEmpty()) << qPrintable(row.caption);
        EXPECT_EQ(row.seasonText, QStringLiteral("2020/2021")) << qPrintable(row.caption);
    }
    EXPECT_GT(held, 0) << "the league's boards stayed empty";
    int clubEntries = 0;
    for (const RecordBoardEntry2* entry : g_RecordLists.boards2[2])
        if (entry && entry->team == world.teams.at(0))
            for (const RecordHolder2& holder : entry->holders)
                clubEntries += holder.player && holder.value_a == 2020;
    EXPECT_GT(clubEntries, 0) << "the club's season boards stayed empty";
}

// What a walk over every line of every career finds: the players (in the walk's order) with a season line that
// `holds` accepts, and whether each is in the retired list.
template <class Holds>
QList<CPlayer*> walkedCareers(Holds holds, QList<bool>* archived = nullptr)
{
    QList<CPlayer*> out;
    forEachCareer([&](CPlayer* player, bool inRetiredList) {
        bool found = false;
        for (const SkaterSeasonLine* line : player->SkaterSeasonLines)
            found = found || (line && holds(line->leagueId, line->teamId, line->year));
        for (const GoalieSeasonLine* line : player->GoalieSeasonLines)
            found = found || (line && holds(line->leagueId, line->teamId, line->year));
        if (found) {
            out.append(player);
            if (archived)
                archived->append(inRetiredList);
        }
    });
    return out;
}

// The lines of a single-season board as a walk over every career gives them, as (player, year, value) in any order:
// every season the board asks of, every player of that season's list above the board's minimum.
using BoardLine = std::tuple<const CPlayer*, int, int>;
template <class PlayedIn, class GamesIn>
std::set<BoardLine> walkedSeasonLines(const QVector<int>& years, int minimum, PlayedIn playedIn, GamesIn gamesIn)
{
    std::set<BoardLine> lines;
    for (int year : years)
        forEachCareer([&](CPlayer* player, bool) {
            if (!playedIn(*player, year))
                return;
            const int games = gamesIn(*player, year);
            if (games > minimum)
                lines.insert(BoardLine(player, year, games));
        });
    return lines;
}

TEST_F(TeamHistoryRoad, TheBoardsCareersByLeagueAndClubAreWhatAWalkOverEveryLineFindsOnEveryRoadThatChangesThem)
{
    CTeam* club = world.teams.at(0);
    const int league = world.league->m_iId;
    DATABASE::CreateRecordBooks(true);
    // A veteran's seasons with the club before the running one, and a goalie's season with another club.
    CPlayer* veteran = world.addFictionalPlayer(club, 0, 3, 7, 36, world.league);
    for (int year = 2016; year < 2020; ++year)
        rkv_test::addSkaterSeasonLine(*veteran, year, club->id, league, 70 + year - 2016, 20, 30);
    CPlayer* goalie = world.addFictionalPlayer(world.teams.at(1), 0, 0, 6, 30, world.league);
    rkv_test::addGoalieSeasonLine(*goalie, 2019, world.teams.at(1)->id, league, 40, 1000, 90);

    QVector<int> clubs;
    for (const CTeam* team : world.teams)
        clubs.append(team->id);
    clubs.append(9999);  // no club's
    const auto expectAsWalked = [&]() {
        for (int id : {league, 9999}) {
            EXPECT_EQ(careerLines::ofLeague(id),
                      walkedCareers([id](int l, int, int) { return l == id; }));
            for (int year = 2015; year <= 2022; ++year)
                EXPECT_EQ(careerLines::ofLeagueSeason(id, year),
                          walkedCareers([id, year](int l, int, int y) { return l == id && y == year; }))
                    << year;
        }
        for (int id : qAsConst(clubs)) {
            QList<bool> archived, walkedArchived;
            EXPECT_EQ(careerLines::ofClub(id, archived),
                      walkedCareers([id](int, int t, int) { return t == id; }, &walkedArchived));
            EXPECT_EQ(archived, walkedArchived);
            for (int year = 2015; year <= 2022; ++year)
                EXPECT_EQ(careerLines::ofClubSeason(id, year),
                          walkedCareers([id, year](int, int t, int y) { return t == id && y == year; }))
                    << year;
        }
        EXPECT_TRUE(careerLines::ofLeagueSeason(league, -1).isEmpty());
        EXPECT_TRUE(careerLines::ofClubSeason(club->id, 70000).isEmpty());
    };
    // Each question asked with no hold (one walk for it), and again under a hold (the index built at its first
    // question), which leaves nothing built once it ends.
    const auto expectKeptAsWalked = [&](const char* road) {
        SCOPED_TRACE(road);
        expectAsWalked();
        {
            const careerLines::HeldLines held;
            EXPECT_FALSE(careerLines::heldIndexBuilt()) << "built before any question";
            SCOPED_TRACE("under a hold");
            {
                const careerLines::HeldLines inner;  // a hold within a hold shares the outer one's index
                expectAsWalked();
                EXPECT_TRUE(careerLines::heldIndexBuilt());
            }
            EXPECT_TRUE(careerLines::heldIndexBuilt()) << "an inner hold's end let go of the outer one's index";
            expectAsWalked();
        }
        EXPECT_FALSE(careerLines::heldIndexBuilt()) << "the index outlived its hold";
    };
    // The club's games-played board of single seasons, and the league's, as a walk over every career gives them.
    const auto expectSeasonBoardsAsWalked = [&](const char* road) {
        SCOPED_TRACE(road);
        QVector<int> clubYears;
        for (const TeamSeasonRecord* record : club->seasonRecords)
            if (record && record->seasonYear != 9999 && !clubYears.contains(record->seasonYear))
                clubYears.append(record->seasonYear);
        const std::set<BoardLine> clubWalked = walkedSeasonLines(
            clubYears, 0,
            [club](const CPlayer& p, int year) {
                for (const SkaterSeasonLine* line : p.SkaterSeasonLines)
                    if (line && line->teamId == club->id && line->year == year)
                        return true;
                return false;
            },
            [club](CPlayer& p, int year) {
                p.SumSkaterSeasonStats(year, -1, club->id, 1, -1);
                return int(p.SkaterTotals().GamesPlayed);
            });
        std::set<BoardLine> clubShown;
        for (const TeamHistoryTopRow& row : teamHistorySeasonTop(club, 520, false))
            clubShown.insert(BoardLine(row.player, row.year, int(row.value)));
        EXPECT_EQ(clubShown, clubWalked);

        QVector<int> leagueYears;
        for (int i = 0; i < world.league->m_nSeasonTableRows; ++i)
            leagueYears.append(world.league->GetSeasonTableValue(i, 0));
        leagueYears.append(g_WorldState->current_year);
        const std::set<BoardLine> leagueWalked = walkedSeasonLines(
            leagueYears, leaders::MinimumGamesOfLeague(*world.league),
            [league](const CPlayer& p, int year) { return p.PlayedInLeagueSeason(league, year); },
            [league](CPlayer& p, int year) {
                p.SumSkaterSeasonStats(year, league, -1, 1, -1);
                return int(p.SkaterTotals().GamesPlayed);
            });
        std::set<BoardLine> leagueShown;
        int lowest = 1 << 30;
        for (const LeagueHistoryTopRow& row : leagueHistorySeasonTop(world.league, nullptr, 520)) {
            leagueShown.insert(BoardLine(row.player, row.year, int(row.value)));
            lowest = std::min(lowest, int(row.value));
        }
        // A full board shows the hundred best of them; one with room, all.
        EXPECT_EQ(leagueShown.size(), std::min<size_t>(leagueWalked.size(), 100));
        for (const BoardLine& line : leagueShown)
            EXPECT_EQ(leagueWalked.count(line), size_t(1)) << std::get<1>(line);
        for (const BoardLine& line : leagueWalked)
            if (!leagueShown.count(line)) {
                EXPECT_LE(std::get<2>(line), lowest) << std::get<1>(line);
            }
        EXPECT_FALSE(careerLines::heldIndexBuilt()) << "a board left its index behind";
    };

    // Asked once, then the days' games make the running season's lines.
    expectKeptAsWalked("before the games");
    expectSeasonBoardsAsWalked("before the games");
    EXPECT_TRUE(careerLines::ofLeagueSeason(league, 2020).isEmpty());
    playTwoGameDays();
    expectKeptAsWalked("after the days' games");
    expectSeasonBoardsAsWalked("after the days' games");
    EXPECT_FALSE(careerLines::ofClubSeason(club->id, 2020).isEmpty()) << "the games made the season's lines";
    // A line appended to a career asked of before: his new club shows him.
    rkv_test::addSkaterSeasonLine(*veteran, 2020, world.teams.at(2)->id, league, 3, 1, 1);
    expectKeptAsWalked("after a new line");
    EXPECT_TRUE(careerLines::ofClub(world.teams.at(2)->id).contains(veteran));

    // The change of season closes 2020, and the new season's games make 2021's lines.
    changeOfSeason();
    ASSERT_EQ(g_WorldState->current_year, 2021);
    expectKeptAsWalked("after the change of season");
    expectSeasonBoardsAsWalked("after the change of season");
    playTwoGameDays();
    expectKeptAsWalked("after the new season's games");
    expectSeasonBoardsAsWalked("after the new season's games");
    EXPECT_FALSE(careerLines::ofLeagueSeason(league, 2021).isEmpty());

    // He retires, and the rollover's archive moves him to the retired list: his seasons stay, marked retired.
    veteran->Retire();
    expectKeptAsWalked("after he retired");
    veteran->ArchiveRetiredPlayer(club, false);
    ASSERT_TRUE(veteran->InRetiredList);
    expectKeptAsWalked("after he was archived");
    expectSeasonBoardsAsWalked("after he was archived");
    bool shownRetired = false;
    for (const TeamHistoryTopRow& row : teamHistoryCareerTop(club, 520, false))
        if (row.player == veteran)
            shownRetired = row.retired;
    EXPECT_TRUE(shownRetired);

    // A load puts other records in the lists: the goalie's place gets a new player with a career of his own (the
    // goalie's record is put back at the end, for the fixture to let go).
    const int place = g_PlayerList.indexOf(goalie);
    ASSERT_GE(place, 0);
    auto* loaded = new CPlayer;
    loaded->id = place;
    loaded->SetSlotFree(false);
    rkv_test::addSkaterSeasonLine(*loaded, 2018, world.teams.at(3)->id, league, 60, 10, 10);
    g_PlayerList[place] = loaded;
    expectKeptAsWalked("after a load");
    EXPECT_FALSE(careerLines::ofLeagueSeason(league, 2019).contains(loaded));
    EXPECT_TRUE(careerLines::ofClubSeason(world.teams.at(3)->id, 2018).contains(loaded));

    // Held over a board's questions, the index is built from the lists at the first question; a line added after
    // the hold ended is found by the next question and the next hold.
    {
        const careerLines::HeldLines held;
        const QList<CPlayer*> before = careerLines::ofClub(world.teams.at(3)->id);
        EXPECT_EQ(before, walkedCareers([&](int, int t, int) { return t == world.teams.at(3)->id; }));
    }
    rkv_test::addSkaterSeasonLine(*loaded, 2019, world.teams.at(1)->id, league, 5, 0, 0);
    expectKeptAsWalked("after a line added once the hold was let go");
    g_PlayerList[place] = goalie;
    delete loaded;
    expectKeptAsWalked("after the goalie was put back");
    qDeleteAll(g_RetiredPlayerList);  // the fixture lets go of its own lists only
    g_RetiredPlayerList.clear();
}

}  // namespace
