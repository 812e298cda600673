// The schedule's game box offscreen on the fixture league: its layout, the button a game gets, the report and
// play requests, the roster check before a game opens, and the series line of the simulation screen.
#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "support/screen_requests.h"
#include "support/widgets/connection_guard.h"
#include "ui/widgets/schedule_game_box.h"
#include "ui/widgets/styled_labels.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

using rkv_test::FixtureWorld;

// Sets up a league whose current manager has team 0, and a host for the boxes. The widget under
// test is GameLabel; it finds its game through the global lists and indexes, so TearDown has to
// put all of them back for the next test.
class ScheduleGameBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The current league is an index into g_LeagueList, stored in 16 bits. A league that is
        // not in the list would give -1 and so 0xFFFF, the value TearDown writes.
        g_CurrentLeagueId = uint16_t(g_LeagueList.indexOf(world.league));
        auto* manager = new CPersonal;
        // Having team 0 is what makes a game the user's own: the tests expect PLAY for its games
        // and VIEW for those of others.
        manager->teamId = world.teams.at(0)->id;
        manager->nationalTeamId = -1;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        host = std::make_unique<QWidget>();
        host->setGeometry(0, 0, 500, 300);
        host->show();
    }
    void TearDown() override
    {
        // The boxes go before the games and tournaments that they refer to by index.
        host.reset();
        qDeleteAll(world.league->m_lGames);
        world.league->m_lGames.clear();
        // The games are deleted while the tournaments holding their lists still exist; the other
        // way round, the loop would read freed objects. qAsConst keeps the range loop from
        // detaching the shared list.
        for (CTournament* tournament : qAsConst(g_TournamentList))
            qDeleteAll(tournament->m_lGames);
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_CurrentManagerIndex = -1;
        g_CurrentLeagueId = 0xFFFF;
        g_CurrentGameIndex = -1;
        g_CurrentTournamentIndex = -1;
        // A test may have pointed this at a CSim on its own stack, which no longer exists by now.
        g_CSim = nullptr;
    }

    // A league game of `away` at `home`, index in the schedule returned.
    int addLeagueGame(const CTeam* away, const CTeam* home, const QDate& date, bool played = false)
    {
        // The league's list takes the raw pointer, and TearDown deletes it. The returned index
        // stays valid because games are only ever appended during a test.
        auto* game = new Game;
        game->m_Date = date;
        game->m_nAwayTeamId = uint16_t(away->id);
        game->m_nHomeTeamId = uint16_t(home->id);
        game->m_bPlayed = played;
        world.league->m_lGames.append(game);
        return world.league->m_lGames.size() - 1;
    }
    // Creates a box for a game of the league, or of the tournament at the given index when that is
    // not -1. Both indexes are set before CreateBox() is called. The box still has to be filled
    // with UpdateBox(), and the host deletes it.
    GameLabel* makeBox(int gameIndex, int tournament = -1)
    {
        auto* box = new GameLabel(host.get());
        box->setGeometry(0, 0, 400, 100);
        box->m_iGameIndex = gameIndex;
        box->m_iTournament = tournament;
        box->CreateBox();
        return box;
    }
    // Returns the one action button that is not hidden, or null if there is none, and records a
    // failure if there are several. isHidden() looks at the button itself, so the answer holds
    // even when the box is not on view.
    static QPushButton* shownButton(const GameLabel& box)
    {
        QPushButton* shown = nullptr;
        for (QPushButton* button : box.findChildren<QPushButton*>(QStringLiteral("action_button")))
            if (!button->isHidden()) {
                EXPECT_EQ(shown, nullptr) << "one button at most";
                shown = button;
            }
        return shown;
    }

    rkv_test::ConnectionGuard guard;
    FixtureWorld world{4};
    std::unique_ptr<QWidget> host;
};

}  // namespace

TEST_F(ScheduleGameBox, TheBoxHasItsRowsHeadersAndThreeHiddenButtons)
{
    // Names short enough for their rows in any font: they show whole.
    world.teams.at(1)->name = QStringLiteral("Oslo");
    world.teams.at(2)->name = QStringLiteral("Bern");
    const int index = addLeagueGame(world.teams.at(1), world.teams.at(2), FixtureWorld::kToday.addDays(2));
    GameLabel* box = makeBox(index);
    box->UpdateBox(false);
    ASSERT_NE(box->findChild<QLabel*>(QStringLiteral("boxScore")), nullptr);
    EXPECT_EQ(box->m_boxScore->geometry(), QRect(28, 0, 93, 77));
    QStringList headers;
    for (QLabel* label : box->findChildren<QLabel*>(QStringLiteral("scheduleHeader")))
        headers.append(label->text());
    // Title, the six column headers, the footer (empty before the game).
    EXPECT_EQ(headers, (QStringList{" Regular Season", "1", "2", "3", "OT", "SO", "T", ""}));
    // findChildren() returns direct children in the order they were added, so the index is a
    // position in the grid: 0 and 7 are the names, and the six cells after each belong to the
    // columns 1, 2, 3, OT, SO and T.
    const QList<BoxRowLabel*> rows = box->findChildren<BoxRowLabel*>();
    ASSERT_EQ(rows.size(), 14);
    EXPECT_EQ(rows.at(0)->text(), world.teams.at(1)->GetFullName());  // the away team first
    // The names end where the first score column begins.
    EXPECT_EQ(rows.at(0)->geometry(), QRect(38, 23, 146, 25));
    EXPECT_EQ(rows.at(7)->text(), world.teams.at(2)->GetFullName());
    EXPECT_EQ(rows.at(7)->geometry(), QRect(38, 48, 146, 25));
    EXPECT_EQ(rows.at(1)->text(), QStringLiteral(" - "));
    // Index 5 is the SO cell of the away team. It holds a blank and is hidden, while the first
    // period shows its dash.
    EXPECT_EQ(rows.at(5)->text(), QStringLiteral(" "));
    EXPECT_TRUE(rows.at(5)->isHidden()) << "a column without a value is not shown";
    EXPECT_FALSE(rows.at(1)->isHidden());
    EXPECT_EQ(box->findChildren<QPushButton*>(QStringLiteral("action_button")).size(), 3);
    EXPECT_EQ(shownButton(*box), nullptr) << "a game on another day shows no button until it is played";
}

TEST_F(ScheduleGameBox, TodaysGamesOfferPlayOrViewAndPlayedGamesTheReport)
{
    const QDate today = FixtureWorld::kToday;
    struct Case
    {
        int away;
        int home;
        QDate date;
        bool played;
        const char* button;
    };
    // The manager's team 0 appears once as the guest and once as the host, since both must offer
    // PLAY. The last game also has team 0, but once a game is played the report takes the place of
    // PLAY.
    const Case cases[] = {
        {0, 1, today, false, "PLAY"},
        {2, 0, today, false, "PLAY"},
        {2, 3, today, false, "VIEW"},
        {2, 0, today.addDays(-1), true, "REPORT"},
    };
    for (const Case& c : cases) {
        const int index = addLeagueGame(world.teams.at(c.away), world.teams.at(c.home), c.date, c.played);
        GameLabel* box = makeBox(index);
        box->UpdateBox(false);
        QPushButton* button = shownButton(*box);
        ASSERT_NE(button, nullptr) << c.button;
        EXPECT_EQ(button->text(), QString::fromLatin1(c.button));
        // The same box is filled again, so the button it has just shown must be taken away.
        box->UpdateBox(true);
        EXPECT_EQ(shownButton(*box), nullptr) << "the simulation screen shows no buttons";
    }
}

TEST_F(ScheduleGameBox, TheReportButtonSelectsTheGameAndAsksForItsReport)
{
    const int index = addLeagueGame(world.teams.at(2), world.teams.at(3), FixtureWorld::kToday, true);
    GameLabel* box = makeBox(index);
    box->UpdateBox(false);
    // The recorder has to exist before the click, as it collects the screen requests made from
    // then on.
    RecordingScreenNavigator report;
    QPushButton* button = shownButton(*box);
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(report.requests, (QList<ScreenRequest>{ScreenRequest::boxscore(false)}))
        << "only an All-Star game asks for the All-Star report";
    EXPECT_FALSE(report.last().history);
    // The report request itself carries no game. The click has to leave the choice in the globals,
    // with -1 for a game that belongs to no tournament.
    EXPECT_EQ(g_CurrentGameIndex, index);
    EXPECT_EQ(g_CurrentTournamentIndex, -1);
    // The type is changed without filling the box again, so the slot has to read it at the moment
    // it is called.
    box->m_iGameType = GAME_ALL_STAR;
    box->openReportScreenSlot();
    ASSERT_EQ(report.requests.size(), 2);
    EXPECT_EQ(report.last(), ScreenRequest::boxscore(true));
}

TEST_F(ScheduleGameBox, PlayOpensTheLineupOnlyWhenTheRosterCheckAgrees)
{
    world.readyForGames();
    const int index = addLeagueGame(world.teams.at(1), world.teams.at(0), FixtureWorld::kToday);
    GameLabel* box = makeBox(index);
    box->UpdateBox(false);
    RecordingScreenNavigator navigator;

    // No simulation to check with: nothing opens.
    box->playGameSlot();
    EXPECT_TRUE(navigator.requests.isEmpty());

    // Clubs without players: the check refuses.
    CSim sim;
    g_CSim = &sim;
    // The refusal must reach the user as exactly one message, besides opening nothing.
    QSignalSpy refusal(&sim, &CSim::messageForUser);
    shownButton(*box)->click();
    EXPECT_TRUE(navigator.requests.isEmpty());
    EXPECT_EQ(refusal.size(), 1);

    // Only the rosters change between the two clicks, so it is the check that decides whether the
    // lineup opens.
    world.generateRosters();
    shownButton(*box)->click();
    EXPECT_EQ(navigator.requests, (QList<ScreenRequest>{ScreenRequest::gameLineup(true)}))
        << "the lineup before the game";
    // The step after the lineup. It adds the preview to the recorded requests and must leave the
    // game selected.
    box->openGameSlot();
    EXPECT_EQ(navigator.requests, (QList<ScreenRequest>{ScreenRequest::gameLineup(true), ScreenRequest::gamePreview()}));
    EXPECT_EQ(g_CurrentGameIndex, index);
}

TEST_F(ScheduleGameBox, APlayedPlayoffGameShowsItsSeriesOnTheSimulationScreen)
{
    CTeam* away = world.teams.at(1);
    CTeam* home = world.teams.at(2);
    auto* tournament = new CTournament;
    tournament->m_iCurrentRound = 0;
    tournament->m_iFirstRound = 0;
    // The home team is first with one win, the away team second with three. The footer turns this
    // round and names the leader with his wins first, "leads 3 - 1".
    tournament->m_lRound0 = {{home, away, 1, 3}};
    auto* game = new Game;
    game->m_Date = FixtureWorld::kToday;
    game->m_nType = GAME_PLAYOFFS;
    game->m_nAwayTeamId = uint16_t(away->id);
    game->m_nHomeTeamId = uint16_t(home->id);
    game->m_bPlayed = true;
    tournament->m_lGames.append(game);
    g_TournamentList.append(tournament);

    // The game index now counts within the tournament's own list, where this is the only game.
    GameLabel* box = makeBox(0, g_TournamentList.size() - 1);
    box->UpdateBox(true);
    QList<QLabel*> headers = box->findChildren<QLabel*>(QStringLiteral("scheduleHeader"));
    // The footer is the last of the header labels, as the order checked in the first test shows.
    QLabel* footer = headers.last();
    EXPECT_EQ(headers.first()->text(), QStringLiteral(" Playoffs"));
    EXPECT_EQ(footer->text(), QStringLiteral("%1 leads 3 - 1").arg(away->GetAbbreviation()));
    EXPECT_FALSE(footer->isHidden());
    // The series line belongs to the simulation screen only. The ordinary schedule hides it again
    // and offers the report, as the game has been played.
    box->UpdateBox(false);
    EXPECT_TRUE(footer->isHidden());
    EXPECT_EQ(shownButton(*box)->text(), QStringLiteral("REPORT"));
}

// A club whose full name is wider than its row shows its nickname, then its abbreviation, never a name cut in the
// middle; the full name is the row's tool tip.
TEST_F(ScheduleGameBox, ANameTooLongForItsRowGivesWayToTheNickname)
{
    CTeam* away = world.teams.at(1);
    CTeam* home = world.teams.at(2);
    // The away team's nickname fits into the row, while the home team's is too long as well, so
    // the two rows cover both steps of the fallback.
    away->name = QStringLiteral("Chicago Metropolitan Area");
    away->nickname = QStringLiteral("Timberwolves");
    home->name = QStringLiteral("Memphis Greater Riverside");
    home->nickname = QStringLiteral("Blue Herons of the Great Delta");
    const int index = addLeagueGame(away, home, FixtureWorld::kToday.addDays(2));
    GameLabel* box = makeBox(index);
    box->UpdateBox(false);
    const QList<BoxRowLabel*> rows = box->findChildren<BoxRowLabel*>();
    ASSERT_EQ(rows.size(), 14);
    EXPECT_EQ(rows.at(0)->text(), QStringLiteral("Timberwolves"));
    EXPECT_EQ(rows.at(0)->toolTip(), away->GetFullName());
    EXPECT_EQ(rows.at(7)->text(), home->GetAbbreviation()) << "the nickname is too long as well";
    EXPECT_EQ(rows.at(7)->toolTip(), home->GetFullName());
    // Measured with each row's own font, so the check that nothing is cut off holds whatever font
    // the test machine uses.
    for (BoxRowLabel* row : {rows.at(0), rows.at(7)})
        EXPECT_LE(row->fontMetrics().horizontalAdvance(row->text()), row->width()) << qPrintable(row->text());
}
