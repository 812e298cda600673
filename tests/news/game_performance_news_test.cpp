// Career milestones after a regular-season game: which totals give which news, each only in the game that
// reaches the figure, and the night's line the item carries.
#include "database/database.h"
#include "world/texts/text_engine.h"
#include "news/game_performance_news.h"
#include "news/message.h"
#include "news/text_category_news.h"
#include "support/news_texts.h"
#include "support/test_environment.h"
#include "world/leagues/game.h"
#include "world/leagues/league_test_helpers.h"
#include "world/name_table.h"
#include "world/personal.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <memory>
#include <vector>

namespace {

// A league with two clubs, an open game's message store and a text engine whose every news category answers
// "c<id>". The player plays for the home club of a regular-season game of that league.
struct MilestoneWorld
{
    // Swaps in a private database, builds the clubs, the player and the game, and starts the text
    // engine last. Both replaced globals are remembered for the destructor.
    MilestoneWorld() : db(QStringLiteral("News.lg"))
    {
        previousDatabase = g_DATABASE;
        g_DATABASE = &db;
        league = world.addLeague();
        otherLeague = world.addLeague();
        home = world.addTeam(league->m_iId);
        away = world.addTeam(league->m_iId);
        player = world.addPlayer(home->id);
        // The player's organisation is set to the home club as well as his team.
        player->FranchiseId = home->id;
        game.m_iLeagueId = league->m_iId;
        game.m_nType = GAME_REGULAR_SEASON;
        game.m_nHomeTeamId = uint16_t(home->id);
        game.m_nAwayTeamId = uint16_t(away->id);
        startTexts();
    }
    ~MilestoneWorld()
    {
        // The engine started by this fixture is deleted before the earlier one is put back. This
        // body runs before the members are destroyed, so the engine is gone while the folders it
        // was started from still exist.
        delete g_TextEngine;
        g_TextEngine = previousEngine;
        g_DATABASE = previousDatabase;
    }
    // A copy would delete the engine and restore the globals a second time, so copying is ruled
    // out.
    MilestoneWorld(const MilestoneWorld&) = delete;
    MilestoneWorld& operator=(const MilestoneWorld&) = delete;

    // This is a separate void function because a fatal gtest assertion returns from its function
    // and cannot be used in a constructor. A failure here is recorded, but the constructor still
    // runs to its end.
    void startTexts()
    {
        ASSERT_TRUE(rkv_test::startNewsTextEngine(folders.folder(DUDA_CUST_DATA), previousEngine));
    }

    // Earlier regular-season seasons of the player in a league, as one season line.
    void addSkaterSeasons(int32_t leagueId, int games, int goals, int assists)
    {
        auto* line = new SkaterSeasonLine;
        line->year = 2010;
        line->teamId = uint16_t(home->id);
        line->leagueId = uint16_t(leagueId);
        // Kind 1 is the regular season in these lines; the playoff line built in a later test uses
        // 5. The milestone totals depend on this value and on leagueId.
        line->gameKind = 1;
        line->gamesPlayed = uint16_t(games);
        line->goals = uint16_t(goals);
        line->assists = uint16_t(assists);
        player->SkaterSeasonLines.append(line);
    }
    // The goalie counterpart of addSkaterSeasons, always in the game's own league. The counts are
    // the totals before the game under test.
    void addGoalieSeasons(int games, int wins, int shutouts)
    {
        auto* line = new GoalieSeasonLine;
        line->year = 2010;
        line->teamId = uint16_t(home->id);
        line->leagueId = uint16_t(league->m_iId);
        line->gameKind = 1;
        line->gamesPlayed = uint16_t(games);
        line->wins = uint16_t(wins);
        line->shutouts = uint16_t(shutouts);
        player->GoalieSeasonLines.append(line);
    }

    // Plays one game for the player with the statistics given, as the game and its post-game pass record
    // them, then checks his milestones. Returns the titles of the news written by this game.
    std::vector<QString> playSkaterGame(int goals, int assists)
    {
        player->GameIsHome = 1;
        // The line of the game has to be opened before statistics and seconds are added to it. The
        // milestone check comes last, when the totals already include this game.
        player->StartSkaterGameLines(&game);
        SkaterGameLine delta;
        delta.goals = uint16_t(goals);
        delta.assists = uint16_t(assists);
        player->AddSkaterGameStats(delta, &game);
        // 1095 seconds is 18 minutes and 15 seconds, the 18:15 expected in the item's text.
        player->AddSkaterGameSeconds(CPlayer::SkaterSeconds::EvenStrength, 1095, &game);
        return check();
    }
    std::vector<QString> playGoalieGame(bool win, bool shutout, int shots = 30)
    {
        player->GameIsHome = 1;
        player->StartGoalieGameLines(&game, true);
        GoalieGameLine delta;
        delta.wins = win ? 1 : 0;
        delta.shutouts = shutout ? 1 : 0;
        delta.shotsAgainst = uint16_t(shots);
        // A shutout has no goal against; other games get three. With the default 30 shots a
        // shutout therefore gives a save percentage of 1.000.
        delta.goalsAgainst = shutout ? 0 : 3;
        player->AddGoalieGameStats(delta, &game, true);
        // 3600 seconds appear in the text as 60:00.
        player->AddGoalieGameSeconds(3600, &game);
        return check();
    }
    std::vector<QString> check()
    {
        // Remembering the count first separates this game's news from earlier news, so one fixture
        // can play several games in a row.
        const int before = db.m_lMessages.size();
        player->CheckCareerMilestones(league->m_iId, &game);
        std::vector<QString> titles;
        for (int i = before; i < db.m_lMessages.size(); ++i)
            titles.push_back(db.m_lMessages.at(i)->GetTitle());
        return titles;
    }

    // Members are destroyed in reverse order, so the folders, declared first, outlive the database
    // and the world.
    rkv_test::ScopedProgramFolders folders;
    rkv_test::LeagueWorld world;
    DATABASE db;
    DATABASE* previousDatabase = nullptr;
    TextEngine* previousEngine = nullptr;
    CLeague* league;
    CLeague* otherLeague;
    CTeam* home;
    CTeam* away;
    CPlayer* player;
    Game game;
};

using Titles = std::vector<QString>;

// One game on top of a given career: the totals compared with the figures are the earlier counts
// plus this game's. An empty news list means the game must stay silent.
struct SkaterCase
{
    const char* name;
    int games, goals, assists;  // before the game
    int gameGoals, gameAssists;
    Titles news;
};

TEST(CareerMilestones, ASkaterHearsOfEachFigureHisTotalsReachInTheGame)
{
    // A figure has to be hit exactly: 299 goals plus 2 is 301 and tells nothing. Points are goals
    // plus assists, so 101 + 498 + 1 gives 600. In the combined case 999 + 1 games, 299 + 1 goals
    // and 598 + 2 points give three items in that order, while the 300 assists give none. The last
    // two cases start on a figure and show that a total is considered only if the game added to
    // it.
    const std::vector<SkaterCase> cases = {
        {"1000th game", 999, 10, 10, 0, 0, {"c532"}},
        {"750th game is not above the base", 749, 10, 10, 0, 0, {}},
        {"1250th game", 1249, 10, 10, 0, 0, {"c532"}},
        {"300th goal", 500, 299, 10, 1, 0, {"c534"}},
        {"200th goal is not above the base", 500, 199, 10, 1, 0, {}},
        {"two goals jump over 300", 500, 299, 10, 2, 0, {}},
        {"500th assist", 500, 10, 499, 0, 1, {"c536"}},
        {"250th assist is not above the base", 500, 10, 249, 0, 1, {}},
        {"600th point with a single assist", 500, 101, 498, 0, 1, {"c538"}},
        {"400th point is not above the base", 500, 100, 299, 1, 0, {}},
        {"games, goal and point together, in order", 999, 299, 299, 1, 1, {"c532", "c534", "c538"}},
        {"no goal, no assist: totals on a figure stay silent", 500, 300, 600, 0, 0, {}},
        {"a goalless night leaves the goal total alone", 500, 300, 10, 0, 1, {}},
    };
    for (const SkaterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case keeps totals and messages from leaking into the next one.
        MilestoneWorld w;
        // Position 4 makes him a skater; the goalie tests use 0.
        w.player->Position = 4;
        w.addSkaterSeasons(w.league->m_iId, c.games, c.goals, c.assists);
        EXPECT_EQ(w.playSkaterGame(c.gameGoals, c.gameAssists), c.news);
    }
}

// Works like the skater table, but win and shutout are flags, so a game adds at most one to either
// total.
struct GoalieCase
{
    const char* name;
    int games, wins, shutouts;  // before the game
    bool win, shutout;
    Titles news;
};

TEST(CareerMilestones, AGoalieHearsOfGamesWinsAndShutoutsReachedInTheGame)
{
    // Each total has its own lowest figure: 800 games, 300 wins and 50 shutouts are told, but 600,
    // 200 and 25 are not. The goalie who loses with 300 wins behind him stays silent because the
    // win total did not change in this game. The last case reaches 1000, 400 and 75 at once and
    // fixes the order games, wins, shutouts.
    const std::vector<GoalieCase> cases = {
        {"800th game", 799, 10, 1, false, false, {"c540"}},
        {"600th game is not above the base", 599, 10, 1, false, false, {}},
        {"300th win", 500, 299, 1, true, false, {"c542"}},
        {"200th win is not above the base", 500, 199, 1, true, false, {}},
        {"a loss on 300 wins", 500, 300, 1, false, false, {}},
        {"50th shutout, also a win", 500, 100, 49, true, true, {"c544"}},
        {"25th shutout is not above the base", 500, 100, 24, true, true, {}},
        {"1000th game, 400th win and 75th shutout together", 999, 399, 74, true, true, {"c540", "c542", "c544"}},
    };
    for (const GoalieCase& c : cases) {
        SCOPED_TRACE(c.name);
        MilestoneWorld w;
        w.player->Position = 0;
        w.addGoalieSeasons(c.games, c.wins, c.shutouts);
        // The shot count is left at its default, as it plays no part in which figure is reached.
        EXPECT_EQ(w.playGoalieGame(c.win, c.shutout), c.news);
    }
}

TEST(CareerMilestones, AFigureIsToldOnlyInTheGameThatReachesIt)
{
    MilestoneWorld w;
    w.player->Position = 3;
    // The starting totals are two short of both figures, so the first game must be silent and the
    // second must tell both. All four games run in one world, so each builds on the totals of the
    // one before.
    w.addSkaterSeasons(w.league->m_iId, 998, 298, 10);
    EXPECT_EQ(w.playSkaterGame(1, 0), Titles{});             // 999 games, 299 goals
    EXPECT_EQ(w.playSkaterGame(1, 0), (Titles{"c532", "c534"}));  // 1000 games, 300 goals
    EXPECT_EQ(w.playSkaterGame(1, 0), Titles{});             // 1001 games, 301 goals
    EXPECT_EQ(w.playSkaterGame(0, 0), Titles{});
    // Counts over the whole career, which confirms that the games before and after the figure
    // added nothing.
    EXPECT_EQ(w.db.m_lMessages.size(), 2);
}

TEST(CareerMilestones, OnlyTheRegularSeasonTotalsOfTheGamesLeagueCount)
{
    MilestoneWorld w;
    w.player->Position = 5;
    // 599 points, but 300 of them in another league: the assist brings the league's total to 300 only.
    w.addSkaterSeasons(w.league->m_iId, 400, 150, 149);
    // Without the league filter the total would be 599 + 1 = 600 points, a figure that is told.
    w.addSkaterSeasons(w.otherLeague->m_iId, 400, 150, 150);
    EXPECT_EQ(w.playSkaterGame(0, 1), Titles{});
    // Playoff lines of the league do not count either.
    auto* playoffs = new SkaterSeasonLine;
    playoffs->year = 2011;
    playoffs->leagueId = uint16_t(w.league->m_iId);
    // Kind 5 sets this line apart from the regular-season kind 1. The league's 150 goals and the
    // one scored next make 151, and the 149 here would lift that to 300.
    playoffs->gameKind = 5;
    playoffs->goals = 149;  // with them the goal would be the 300th
    w.player->SkaterSeasonLines.append(playoffs);
    EXPECT_EQ(w.playSkaterGame(1, 0), Titles{});
}

TEST(CareerMilestones, TheItemCarriesTheNightsLineAndTheHeaderOfAnAccomplishment)
{
    MilestoneWorld w;
    w.player->Position = 4;
    w.addSkaterSeasons(w.league->m_iId, 500, 10, 499);
    // 499 assists plus 1 reach 500. The news uses a pair of texts, c536 for the title and c537 for
    // the body.
    ASSERT_EQ(w.playSkaterGame(2, 1), Titles{"c536"});
    const Message* m = w.db.m_lMessages.last();
    // In an assist milestone the assists come before the goals, and the single assist takes the
    // singular form.
    EXPECT_TRUE(m->GetBody().startsWith(QStringLiteral(
        "c537<br><br>His stats line for the night was 1 assist and 2 goals for 3 points in 18:15 minutes of ice "
        "time.<br><br>")))
        << m->GetBody().toStdString();
    EXPECT_EQ(m->category, CategoryAccomplishment);
    EXPECT_EQ(m->senderKind, SenderLeague);
    EXPECT_EQ(m->senderId, w.league->m_iId);
    EXPECT_EQ(m->playerIds[0], w.player->id);
    EXPECT_EQ(m->teamIds[0], w.home->id);
    EXPECT_EQ(m->leagueIds[0], w.league->m_iId);

    // A goalie's line: a goalie who faced no shot has no save percentage and shows a dash.
    const struct
    {
        // The shots against are the one input that varies: 30 shots without a goal give 1.000, and
        // 0 shots would mean dividing by zero, hence the dash.
        int shots;
        const char* line;
    } goalieCases[] = {
        {30, "30 shots against and a save percentage of 1.000"},
        {0, "0 shots against and a save percentage of -"},
    };
    for (const auto& c : goalieCases) {
        SCOPED_TRACE(c.shots);
        // This world is nested inside w. It remembers the database and engine of w as the previous
        // ones and puts them back when the pass ends.
        MilestoneWorld g;
        g.player->Position = 0;
        // 49 earlier shutouts plus this one make 50. The 501 games and 10 wins are no figures, so
        // c544 stands alone.
        g.addGoalieSeasons(500, 10, 49);
        ASSERT_EQ(g.playGoalieGame(false, true, c.shots), Titles{"c544"});
        EXPECT_TRUE(g.db.m_lMessages.last()->GetBody().startsWith(
            QStringLiteral("c545<br><br>His stats line for the night was %1 in 60:00 minutes of ice time.<br><br>")
                .arg(QLatin1String(c.line))))
            << g.db.m_lMessages.last()->GetBody().toStdString();
    }
}

TEST(CareerMilestones, AGeneratorWithoutGameOrLineSendsNothing)
{
    MilestoneWorld w;
    w.player->Position = 4;
    // The three goal calls fail for different reasons: no game, no player, and a player who has
    // not opened a line for this game. The figure 300 itself is a valid one, so the silence comes
    // from the missing input.
    PostGoalMilestoneNews(nullptr, w.player, 300);
    PostGoalMilestoneNews(&w.game, nullptr, 300);
    PostGoalMilestoneNews(&w.game, w.player, 300);  // no line of the game
    PostShutoutMilestoneNews(&w.game, w.player, 50);
    EXPECT_TRUE(w.db.m_lMessages.isEmpty());
}


// One game of the player with the line given, then the night's news as the post-game routine posts them.
// Returns the titles written by this game.
Titles night(MilestoneWorld& w, int goals, int assists, int homeGoals = 4, int awayGoals = 2)
{
    // The player is on the home side, so the default score of 4 to 2 is a win for him, and 2 to 4
    // is a loss.
    w.game.m_nHomeGoals = uint16_t(homeGoals);
    w.game.m_nAwayGoals = uint16_t(awayGoals);
    w.player->GameIsHome = 1;
    w.player->StartSkaterGameLines(&w.game);
    SkaterGameLine delta;
    delta.goals = uint16_t(goals);
    delta.assists = uint16_t(assists);
    w.player->AddSkaterGameStats(delta, &w.game);
    // The three situations add up to 900 + 120 + 60 = 1080 seconds, or 18:00. Keeping them apart
    // matters, because the big-night text quotes the full 18:00 and the streak text only the 15:00
    // at even strength.
    w.player->AddSkaterGameSeconds(CPlayer::SkaterSeconds::EvenStrength, 900, &w.game);
    w.player->AddSkaterGameSeconds(CPlayer::SkaterSeconds::PowerPlay, 120, &w.game);
    w.player->AddSkaterGameSeconds(CPlayer::SkaterSeconds::ShortHanded, 60, &w.game);
    // Taken just before posting, so the titles returned belong to this night alone.
    const int before = w.db.m_lMessages.size();
    PostPlayerNightNews(w.player, &w.game);
    Titles titles;
    for (int i = before; i < w.db.m_lMessages.size(); ++i)
        titles.push_back(w.db.m_lMessages.at(i)->GetTitle());
    return titles;
}

// A night's goals and assists with the kind of game and the titles expected from it.
struct NightCase
{
    const char* name;
    int goals, assists;
    int32_t gameType;
    Titles news;
};

TEST(GameNights, ThreeGoalsOrFourAssistsMakeTheNightsNews)
{
    // Three goals are checked ahead of four assists: 3 and 4 together give the hat trick item
    // only. 2 goals and 3 assists stay silent despite 5 points, so points do not count here. More
    // than three goals still give the same item, and a playoff game is treated like a regular one.
    const std::vector<NightCase> cases = {
        {"hat trick", 3, 0, GAME_REGULAR_SEASON, {"c528"}},
        {"hat trick and four assists: only the hat trick", 3, 4, GAME_REGULAR_SEASON, {"c528"}},
        {"four assists", 2, 4, GAME_REGULAR_SEASON, {"c530"}},
        {"two goals and three assists", 2, 3, GAME_REGULAR_SEASON, {}},
        {"a hat trick and one assist", 3, 1, GAME_REGULAR_SEASON, {"c528"}},
        {"a playoff hat trick", 4, 0, GAME_PLAYOFFS, {"c528"}},
    };
    for (const NightCase& c : cases) {
        SCOPED_TRACE(c.name);
        MilestoneWorld w;
        w.player->Position = 3;
        w.game.m_nType = uint16_t(c.gameType);
        // A playoff game belongs to a tournament, here id 3, and the item must carry that id;
        // otherwise the field stays -1.
        w.game.m_iTournamentId = c.gameType == GAME_PLAYOFFS ? 3 : -1;
        EXPECT_EQ(night(w, c.goals, c.assists), c.news);
        if (c.news.empty())
            continue;
        const Message* m = w.db.m_lMessages.first();
        EXPECT_EQ(m->category, CategoryGamePerformance);
        EXPECT_EQ(m->newsLevel, 1);
        EXPECT_EQ(m->senderKind, SenderLeague);
        // The big nights give the ice time of every situation: 15:00 + 2:00 + 1:00.
        EXPECT_TRUE(m->GetBody().contains(
            QStringLiteral("<br><br>His stats line for the night included %1 goals and %2 %3 for %4 points in "
                           "18:00 minutes of ice time.<br><br>")
                .arg(c.goals)
                .arg(c.assists)
                .arg(c.assists == 1 ? "assist" : "assists")
                .arg(c.goals + c.assists)))
            << m->GetBody().toStdString();
        // The game's scoring summary follows; a period without a goal says so under its heading.
        EXPECT_TRUE(m->GetBody().contains(QStringLiteral("<b>1st Period</b><br>No scoring<br>")))
            << m->GetBody().toStdString();
        // The item refers to the player, his club and the league by id, apart from the names in
        // the text.
        EXPECT_EQ(m->playerIds[0], w.player->id);
        EXPECT_EQ(m->tournamentIds[0], c.gameType == GAME_PLAYOFFS ? 3 : -1);
        EXPECT_EQ(m->leagueIds[0], w.league->m_iId);
        EXPECT_EQ(m->teamIds[0], w.home->id);
    }
}

TEST(GameNights, StreaksAreToldAsTheyGrowAndWhenALongOneEnds)
{
    // The name entries are declared before the world, so they are destroyed after it and the
    // player's pointers to them stay valid for as long as he exists.
    NameEntry first;
    first.name = QStringLiteral("Ada");
    NameEntry last;
    last.name = QStringLiteral("Berg");
    MilestoneWorld w;
    w.player->Position = 4;
    w.player->SetFirstName(&first);
    w.player->SetLastName(&last);
    // Both clubs get names because the streak sentence prints the player's club and the opponent.
    w.home->name = QStringLiteral("Home");
    w.away->name = QStringLiteral("Away");
    // A goal in each of five games: the fifth extends the goal streak to 5.
    for (int game = 1; game <= 4; ++game)
        EXPECT_EQ(night(w, 1, 0), Titles{}) << game;
    // The goal streak is first told at 5. The same five goals also make a point streak of 5, which
    // is still too short to be told, so just one title appears.
    EXPECT_EQ(night(w, 1, 0), Titles{"Ada Berg Extends His Goal Streak To 5"});
    const Message* m = w.db.m_lMessages.last();
    EXPECT_EQ(m->category, CategoryGamePerformance);
    // Streak items carry level 2, while the hat trick and four-assist items carry level 1.
    EXPECT_EQ(m->newsLevel, 2);
    EXPECT_EQ(m->senderId, w.league->m_iId);
    EXPECT_EQ(m->playerIds[0], w.player->id);
    EXPECT_EQ(m->teamIds[0], w.away->id);  // the opponent
    EXPECT_EQ(m->leagueIds[0], w.league->m_iId);
    EXPECT_TRUE(m->GetBody().contains(QStringLiteral(
        " of the Home continued his hot run, extending his Goal streak to 5 games in the team's 4 - 2 win against Away. "
        "His stats line for the night was 1 goal and 0 assists for 1 point in 15:00 minutes of ice time.")))
        << m->GetBody().toStdString();

    // The goal streak's end is never told; the point streak goes on through assists, to 12 games.
    for (int game = 6; game <= 11; ++game)
        night(w, 0, 1, 2, 4);
    // Five nights with a goal and seven with an assist make 12 games with a point. The assist
    // streak stands at 7 and is not told. The score is passed as 2 to 4, yet the text reads 4 - 2,
    // with the larger number first and the word loss giving the result.
    EXPECT_EQ(night(w, 0, 1, 2, 4), Titles{"Ada Berg Extends His Point Streak To 12"});
    EXPECT_TRUE(w.db.m_lMessages.last()->GetBody().contains(QStringLiteral("in the team's 4 - 2 loss against Away")));
    // A night without a point ends it at 12 and ends the assist streak at 7, which is not told.
    EXPECT_EQ(night(w, 0, 0, 3, 3), Titles{"Ada Berg's Point Streak Ended At 12 Games"});
    EXPECT_TRUE(w.db.m_lMessages.last()->GetBody().startsWith(QStringLiteral("The 12-game Point streak of ")));
    EXPECT_TRUE(w.db.m_lMessages.last()->GetBody().contains(
        QStringLiteral(", after Berg was unable to extend it in the 3 - 3 tie against Away.")));

    // Playoff nights neither extend nor end a streak.
    for (int game = 0; game < 11; ++game)
        night(w, 1, 0);
    // The shared game is switched to the playoffs for a single night without a point, then
    // switched back. The eleven scoring nights before it must still stand as a streak of 11
    // afterwards.
    w.game.m_nType = GAME_PLAYOFFS;
    EXPECT_EQ(night(w, 0, 0), Titles{});
    w.game.m_nType = GAME_REGULAR_SEASON;
    EXPECT_EQ(night(w, 0, 0), Titles{});  // a point streak of 11 ends untold
}

TEST(GameNights, AnAssistStreakIsToldFromItsEighthGame)
{
    MilestoneWorld w;
    w.player->Position = 2;
    Titles last;
    // Each pass overwrites last, so only the eighth night's titles are checked. The point streak
    // is also 8 long by then, and a single title shows that it is not told at that length.
    for (int game = 1; game <= 8; ++game)
        last = night(w, 0, 1);
    EXPECT_EQ(last.size(), 1u);
    EXPECT_TRUE(last.front().endsWith(QStringLiteral("Extends His Assist Streak To 8"))) << last.front().toStdString();
}

// The manager's club, an All-Star game between two All-Star teams and the players of the game.
struct AllStarNight : MilestoneWorld
{
    // The base constructor has already run, so the clubs and the league exist when the manager and
    // the game are tied to them.
    AllStarNight()
    {
        manager = new CPersonal;
        // Id 0 is the value the letter's recipientId is compared with later.
        manager->id = 0;
        manager->teamId = home->id;
        manager->humanManager = true;
        g_PersonalList.append(manager);
        for (const char* name : {"East", "West"}) {
            auto* team = new CTeam;
            // The id is the list's size before the append, so with an empty list East becomes 0
            // and West 1. The game below refers to the teams by these ids, with East at home.
            team->id = g_AllStarTeamList.size();
            team->teamType = TEAM_TYPE_ALL_STAR;
            team->name = QString::fromLatin1(name);
            team->nickname = QStringLiteral("Stars");
            g_AllStarTeamList.append(team);
        }
        allStar.m_nType = GAME_ALL_STAR;
        allStar.m_iLeagueId = league->m_iId;
        allStar.m_iTournamentId = -1;
        allStar.m_nHomeTeamId = 0;
        allStar.m_nAwayTeamId = 1;
        allStar.m_nHomeGoals = 5;
        allStar.m_nAwayGoals = 6;
    }
    // Runs before the base destructor, so the manager and the All-Star teams are released while
    // the world and its clubs still exist.
    ~AllStarNight()
    {
        qDeleteAll(g_AllStarTeamList);
        g_AllStarTeamList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }
    // Adds a player of the given organisation to the game's player list. His organisation, not the
    // All-Star team he plays for, decides whether the manager's letter mentions him.
    CPlayer* addStar(const char* last, int32_t organisation)
    {
        CPlayer* p = world.addPlayer(organisation);
        p->FranchiseId = organisation;
        auto* entry = new NameEntry;
        entry->name = QString::fromLatin1(last);
        // The vector owns the entry through a unique_ptr, so its address stays the same when the
        // vector grows and the pointer given to the player remains good.
        names.emplace_back(entry);
        p->SetLastName(entry);
        allStar.m_lPlayers.append(p);
        return p;
    }
    std::vector<std::unique_ptr<NameEntry>> names;
    CPersonal* manager = nullptr;
    Game allStar;
};

TEST(GameNights, TheParticipationLetterNamesTheOrganisationsPlayers)
{
    struct Case {
        const char* name;
        int own;  // players of the manager's organisation in the game
        const char* opening;
    };
    // Two players give a general sentence, one is named, and none means no letter at all. The
    // opening quotes the score with the home side first, 5-6, although West won.
    for (const Case& c : {Case{"two", 2, "Some of your players participated in the 5-6 West win over East on "},
                          Case{"one", 1, " Alpha participated in the 5-6 West win over East on "},
                          Case{"none", 0, nullptr}}) {
        SCOPED_TRACE(c.name);
        AllStarNight w;
        // A player of the away club is in the game in every case, so the letter has to pick out
        // the manager's own players and not merely find the list filled.
        w.addStar("Other", w.away->id);
        const char* names[] = {"Alpha", "Beta"};
        for (int i = 0; i < c.own; ++i)
            w.addStar(names[i], w.home->id);
        PostParticipationNews(w.manager, w.home, &w.allStar);
        if (!c.opening) {
            // Nobody of his organisation played: no letter with a title and no text.
            EXPECT_TRUE(w.db.m_lMessages.isEmpty());
            continue;
        }
        ASSERT_EQ(w.db.m_lMessages.size(), 1);
        const Message* m = w.db.m_lMessages.first();
        // The away side won 6-5 in regulation: the defeat form names it first.
        EXPECT_EQ(m->GetTitle(), QStringLiteral("West Stars defeat East Stars"));
        EXPECT_TRUE(m->GetBody().contains(QLatin1String(c.opening))) << m->GetBody().toStdString();
        EXPECT_EQ(m->delivery, DeliverToRecipient);
        EXPECT_EQ(m->recipientId, 0);
        EXPECT_EQ(m->senderKind, SenderWorld);
        EXPECT_EQ(m->teamListKind, 1);
        // The teams are stored home first, East as 0 and West as 1, even though the title puts the
        // winner first. These are the ids given in the All-Star list.
        EXPECT_EQ(m->teamIds[0], 0);
        EXPECT_EQ(m->teamIds[1], 1);
        EXPECT_EQ(m->category, CategoryGamePerformance);
    }
}

}  // namespace
