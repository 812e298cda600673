// The league pages in the running program, on a fixture league of eight clubs in two conferences and four
// divisions with an affiliated farm league and a tournament: every menu entry, key and link opens its page, the
// home page's mode buttons and standings rows, the statistics tabs with the team table and its totals row, the
// league-wide lists in pages of 100 rows, the rules sheet; on the X server, each page at 1920 x 1080 and 1440 x 900.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/history/league_history_awards_screen.h"
#include "ui/screens/history/league_history_screens.h"
#include "ui/screens/league/league_events_screen.h"
#include "ui/screens/league/league_home_screen.h"
#include "ui/screens/league/league_info_screen.h"
#include "ui/screens/league/league_roster_screen.h"
#include "ui/screens/league/league_stats_screen.h"
#include "ui/screens/roster/roster_screen.h"
#include "ui/tables/player_table.h"
#include "ui/tables/team_table.h"
#include "ui/widgets/league_leaders_label.h"
#include "ui/widgets/pager_label.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Deferred deletions go first because processEvents() does not deliver the deletes posted by
// deleteLater() at this loop level. Without them, a page closed a step earlier could still be
// alive when the next check looks for widgets. Queued events then run once, so the new page can
// finish its pending work.
void settleLeaguePagesScreen()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The open game's league with conferences, divisions, a farm league, a tournament and season lines for every
// fixture player (club i's players with 10 + i games and i goals each).
struct LeagueGame
{
    // The order matters: the clubs get their divisions and team lines, the rosters are generated,
    // and only then can the season lines be attached to players. The current club and league are
    // set last, just before the top bar is set up.
    explicit LeagueGame(rkv_test::ShellFixture& fx, int freeAgents = 0) : game(fx, 8)
    {
        base = game.base;
        world = game.world.get();
        CLeague* league = world->league;
        league->m_sName = QStringLiteral("Northern Crown Hockey League");
        league->SetConferenceName(0, QStringLiteral("East"));
        league->SetConferenceName(1, QStringLiteral("West"));
        league->SetDivisionName(0, QStringLiteral("Atlantic"));
        league->SetDivisionName(1, QStringLiteral("Metro"));
        league->SetDivisionName(20, QStringLiteral("Central"));
        league->SetDivisionName(21, QStringLiteral("Pacific"));
        // Division numbers, not positions: the second conference uses 20 and 21, the same indices
        // the names were set under above. Club 5, for example, gets conference 5 / 4 = 1 and
        // division 20, "Central".
        const int divisions[] = {0, 0, 1, 1, 20, 20, 21, 21};
        for (int i = 0; i < 8; ++i) {
            CTeam* team = world->teams.at(i);
            team->conferenceIndex = i / 4;
            team->divisionIndex = divisions[i];
            team->logo = std::make_unique<QImage>(30, 30, QImage::Format_ARGB32);
            team->logo->fill(QColor(40 + 20 * i, 90, 160));
            TeamStatLine& s = team->currentStatLine;
            // Strength falls with the club index while each club keeps 13 games. Club 0 has 10
            // wins, 2 losses and 1 overtime loss for 21 points; club 7 has 3, 9 and 1 for 7
            // points. The home page test expects the 13.
            s.regulationWins = uint16_t(10 - i);
            s.regulationLosses = uint16_t(2 + i);
            s.overtimeLosses = 1;
            s.points = uint16_t(2 * (10 - i) + 1);
            // Slot 0 falls from 40 to 33 and slot 1 rises from 30 to 37 over the eight clubs, with
            // no ties. Each sort in the team table test therefore has exactly one right first row.
            s.statCounters[0] = uint16_t(40 - i);
            s.statCounters[1] = uint16_t(30 + i);
            s.statCounters[3] = uint16_t(5 + i);
            s.statCounters[7] = uint16_t(30);
            s.statCounters[5] = uint16_t(i % 3);
            s.statCounters[8] = uint16_t(28 + i);
        }
        // The parent id set on the next line makes this league the affiliate whose abbreviation
        // the rules page must show. The league link test also opens it as a second league.
        farm = world->addLeague(2);
        farm->m_iParentLeagueId = league->GetId();
        world->generateRosters();
        const int year = g_WorldState->current_year;
        for (CPlayer* player : qAsConst(g_PlayerList)) {
            const CTeam* team = CTeam::get(player->GetTeamId());
            if (!team || team->GetLeagueId() != league->GetId())
                continue;
            // The club index drives the figures below, so players without a club or with a club in
            // another league have been skipped before this point.
            const int i = world->teams.indexOf(const_cast<CTeam*>(team));
            auto* line = new SkaterSeasonLine;
            line->year = uint16_t(year);
            line->leagueId = uint16_t(league->GetId());
            line->teamId = uint16_t(team->id);
            line->gameKind = 1;
            line->competitionId = -1;
            line->gamesPlayed = uint16_t(10 + i);
            // The id remainder spreads the goals within a club: 0 to 3 for club 0 and 7 to 10 for
            // club 7. No other club can reach 10, as club 6 stops at 9.
            line->goals = uint16_t(i + player->id % 4);
            line->assists = uint16_t(player->id % 5);
            line->shotsOnGoal = uint16_t(20 + player->id % 7);
            player->SkaterSeasonLines.append(line);
        }
        for (int i = 0; i < freeAgents; ++i)
            world->addFictionalPlayer(nullptr, i % 5, 4, 4, 24);
        // The season's coming dates in the calendar (the fixture's game has none of its own).
        if (!leagueEventCalendar())
            setLeagueEventCalendar(&events);
        // The dates go into whichever calendar is current now, which is this object's own list
        // only if none was installed before.
        QList<LeagueEvent*>& calendar = *leagueEventCalendar();
        const QDate today = g_WorldState->current_date;
        // The Events page test expects three rows, one for each of these dates, so an event added
        // here changes that count.
        addLeagueEvent(calendar, today.addDays(3), 5, league->GetId(), QStringLiteral("Trading Deadline"), -1);
        addLeagueEvent(calendar, today.addDays(40), 10, league->GetId(), QStringLiteral("Offer Sheets Open"), -1);
        addLeagueEvent(calendar, today.addDays(60), 2, league->GetId(), QStringLiteral("Entry Draft"), -1);
        tournament = new CTournament;
        // The id is the list's size before the append, so it equals the tournament's own position
        // in the list. Reading it after the append would give one too many.
        tournament->m_iId = g_TournamentList.size();
        tournament->m_iKey = 950;
        tournament->m_iType = 38;
        tournament->m_iLeagueId = league->GetId();
        g_TournamentList.append(tournament);
        g_CurrentTeam = world->teams.at(0)->id;
        g_CurrentLeagueId = uint16_t(league->GetId());
        resetScreenHistory();
        game.bar->SetUpperArea();
        game.bar->UpdateUpperArea();
    }
    ~LeagueGame()
    {
        // The page is closed and its deferred deletion delivered while the tournament and events
        // still exist, so no live page is left pointing at freed objects.
        base->closeCurrentScreen();
        settleLeaguePagesScreen();
        // The tournament leaves the global list before it is deleted, so the list never holds a
        // dangling pointer.
        g_TournamentList.removeAll(tournament);
        delete tournament;
        if (leagueEventCalendar() == &events)
            setLeagueEventCalendar(nullptr);
        // The global calendar pointer has been cleared by now if it pointed here. If another
        // calendar was in use, this list stayed empty and the call does nothing.
        qDeleteAll(events);
        g_CurrentLeagueId = 0xFFFF;
    }

    // Declared first and so destroyed last, after the destructor's body and the other members. The
    // base and world pointers below are borrowed from it and must not be deleted here.
    rkv_test::OpenGame game;
    BaseScreen* base = nullptr;
    rkv_test::FixtureWorld* world = nullptr;
    CLeague* farm = nullptr;
    // Owned by this object although the global tournament list also points to it; the destructor
    // removes it there and frees it.
    CTournament* tournament = nullptr;
    // The global calendar may point at this very member, so a LeagueGame has to stay at one
    // address for its whole life. The tests hold it in a unique_ptr or as a local.
    QList<LeagueEvent*> events;
};

// Gives each test a fresh shell and a fresh fixture league with no added free agents, and closes
// the dialog before the first step.
class LeaguePagesScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g = std::make_unique<LeagueGame>(fx);
        base = g->base;
        base->closeDialog();
        settleLeaguePagesScreen();
    }
    void TearDown() override
    {
        // The game goes first, because its destructor closes the current page and needs the
        // running shell for that; only then is the shell stopped.
        g.reset();
        fx.stop();
    }

    // Gives null when the page on view is of another class, so a non-null result is itself the
    // check that the right page opened. Call it again after moving to another page, since the old
    // pointer may then be stale.
    template <class Screen>
    Screen* current() const
    {
        return qobject_cast<Screen*>(base->currentScreen());
    }

    // The entry of the top bar's team and league menu with that caption (the league home icon by its tool tip).
    void clickMenuEntry(const QString& caption)
    {
        // The menu is opened anew for each click and looked up only after events have run.
        base->upperArea()->OpenLeagueMenu();
        settleLeaguePagesScreen();
        auto* menu = base->upperArea()->findChild<TeamLeagueMenu*>(QStringLiteral("UpperAreaMenu"));
        // A failed ASSERT here leaves only this helper, not the calling test. That is one reason
        // the tests check the current page after each click.
        ASSERT_NE(menu, nullptr);
        QPushButton* entry = nullptr;
        // Captions are compared exactly. The tool tip counts only for a button without text, so a
        // captioned button whose tip happens to match is not taken by mistake.
        for (QPushButton* button : menu->findChildren<QPushButton*>())
            if (button->text() == caption || (button->text().isEmpty() && button->toolTip() == caption))
                entry = button;
        ASSERT_NE(entry, nullptr) << qPrintable(caption);
        entry->click();
        settleLeaguePagesScreen();
    }

    // The shell is declared before the game, so even without TearDown the game would be destroyed
    // first.
    rkv_test::ShellFixture fx;
    std::unique_ptr<LeagueGame> g;
    BaseScreen* base = nullptr;
};

TEST_F(LeaguePagesScreen, EveryMenuEntryKeyAndLinkOpensItsPage)
{
    clickMenuEntry(QStringLiteral("Stats"));
    ASSERT_NE(current<LeagueStatsScreen>(), nullptr);
    EXPECT_EQ(current<LeagueStatsScreen>()->view(), 0);
    clickMenuEntry(QStringLiteral("Front Office"));
    ASSERT_NE(current<LeagueRosterScreen>(), nullptr);
    // The kind -5 is the free agent list, the same one the paging test fills with 250 players.
    EXPECT_EQ(current<LeagueRosterScreen>()->listKind(), -5);
    clickMenuEntry(QStringLiteral("Events"));
    ASSERT_NE(current<LeagueEventsScreen>(), nullptr);
    // One row for each of the three dates LeagueGame puts in the calendar.
    EXPECT_EQ(current<LeagueEventsScreen>()->table()->topLevelItemCount(), 3);
    clickMenuEntry(QStringLiteral("Rules"));
    ASSERT_NE(current<LeagueInfoScreen>(), nullptr);
    auto* teams = current<LeagueInfoScreen>()->findChild<QLabel*>(QStringLiteral("_Teams"));
    ASSERT_NE(teams, nullptr);
    EXPECT_EQ(teams->text(), QStringLiteral("8"));
    auto* affiliate = current<LeagueInfoScreen>()->findChild<QLabel*>(QStringLiteral("_CoopLeagueOne"));
    ASSERT_NE(affiliate, nullptr);
    EXPECT_EQ(affiliate->text(), g->farm->GetAbbreviation());
    // History shows the league history strip on its first page, the league's seasons.
    clickMenuEntry(QStringLiteral("History"));
    ASSERT_NE(current<LeagueHistoryCareerScreen>(), nullptr);
    ASSERT_NE(base->upperArea()->subMenuStrip, nullptr);
    auto* awardsTab = base->upperArea()->subMenuStrip->findChild<QPushButton*>(QStringLiteral("_leagueCareerAwards"));
    ASSERT_NE(awardsTab, nullptr);
    EXPECT_TRUE(awardsTab->isVisible() && awardsTab->isEnabled());
    clickMenuEntry(QStringLiteral("League Home"));
    EXPECT_NE(current<LeagueHomeScreen>(), nullptr);

    // F7 and F8 from another page; the key's list kind 0 is the free agents.
    clickMenuEntry(QStringLiteral("Rules"));
    // Only the release is sent, so the shortcut has to act on key release. The rules page was
    // opened just before so that neither key starts on its own target page.
    QTest::keyRelease(base, Qt::Key_F8);
    settleLeaguePagesScreen();
    ASSERT_NE(current<LeagueStatsScreen>(), nullptr);
    QTest::keyRelease(base, Qt::Key_F7);
    settleLeaguePagesScreen();
    ASSERT_NE(current<LeagueRosterScreen>(), nullptr);
    EXPECT_EQ(current<LeagueRosterScreen>()->listKind(), -5);

    // A league link, the league home strip's tab, and a link naming no league (the page stays empty).
    base->links()->open(QStringLiteral("league#%1").arg(g->farm->GetId()));
    settleLeaguePagesScreen();
    ASSERT_NE(current<LeagueHomeScreen>(), nullptr);
    EXPECT_EQ(current<LeagueHomeScreen>()->league(), g->farm);
    // Goes to the trading block first, so that the home request below really changes the page and
    // is not answered by the home page already on view.
    openScreen(ScreenRequest::leagueRoster(-8).withStrip());
    settleLeaguePagesScreen();
    openScreen(ScreenRequest::leagueHome().withStrip());
    settleLeaguePagesScreen();
    ASSERT_NE(current<LeagueHomeScreen>(), nullptr);
    base->links()->open(QStringLiteral("league#4000"));
    settleLeaguePagesScreen();
    ASSERT_NE(current<LeagueHomeScreen>(), nullptr);
    // An unknown id still opens the home page, but with a null league. The farm league was shown
    // there earlier, so leftover figures would show up in the label check that follows.
    EXPECT_EQ(current<LeagueHomeScreen>()->league(), nullptr);
    auto* goals = current<LeagueHomeScreen>()->findChild<QLabel*>(QStringLiteral("_GoalsOne"));
    ASSERT_NE(goals, nullptr);
    EXPECT_EQ(goals->text(), QStringLiteral("-")) << "no other league's leader stays on view";
}

// The rules page of a league whose rules keep no roster, contract or protected-list maximum (a historical league's
// keep 0 for each) says there is none rather than a limit of 0 players, and its playoff box gives the period length
// the playoff games are played with, whatever the playoff value the rules carry.
TEST_F(LeaguePagesScreen, TheRulesPageTellsLimitsOfNoneAndThePlayoffPeriodsPlayed)
{
    // A reference to the world's live rules, so the changes below reach the next rules page that
    // is opened.
    LeagueRules& rules = *g->world->rules;
    rules.ActiveRoster = 0;
    rules.ContractMaximum = 0;
    rules.PlayerProtectedList = 0;
    rules.DressedList = 20;
    rules.PeriodLength = 20;
    // Deliberately different from the regular 20, so the last check can tell which of the two
    // values the page shows: it expects 20 minutes, not 5.
    rules.PeriodLengthPO = 5;
    clickMenuEntry(QStringLiteral("Rules"));
    ASSERT_NE(current<LeagueInfoScreen>(), nullptr);
    // Looks up the current page on each call, so it also works after the page is opened again
    // below. A missing label comes back as readable text, which makes the comparison fail with the
    // label's name instead of crashing.
    const auto shown = [&](const char* name) {
        auto* label = current<LeagueInfoScreen>()->findChild<QLabel*>(QLatin1String(name));
        return label ? label->text() : QStringLiteral("no label %1").arg(QLatin1String(name));
    };
    EXPECT_EQ(shown("_ActiveRoster"), QStringLiteral("No Limit"));
    EXPECT_EQ(shown("_ContractMaximum"), QStringLiteral("No Limit"));
    EXPECT_EQ(shown("_PlayerProtectedList"), QStringLiteral("No Limit"));
    EXPECT_EQ(shown("_DressedList"), QStringLiteral("20 Players"));
    EXPECT_EQ(shown("_PeriodLength"), QStringLiteral("20 Minute(s)"));
    EXPECT_EQ(shown("_PeriodLengthPO"), QStringLiteral("20 Minute(s)"));

    // Limits the rules keep are shown as the number of players.
    rules.ActiveRoster = 23;
    rules.ContractMaximum = 50;
    rules.PlayerProtectedList = 90;
    // The detour through another page makes the Rules entry open the page anew with the changed
    // limits.
    clickMenuEntry(QStringLiteral("Standings"));
    clickMenuEntry(QStringLiteral("Rules"));
    ASSERT_NE(current<LeagueInfoScreen>(), nullptr);
    EXPECT_EQ(shown("_ActiveRoster"), QStringLiteral("23 Players"));
    EXPECT_EQ(shown("_ContractMaximum"), QStringLiteral("50 Players"));
    EXPECT_EQ(shown("_PlayerProtectedList"), QStringLiteral("90 Players"));
}

TEST_F(LeaguePagesScreen, HomeModesStandingsRowsAndTheModeAfterBack)
{
    openScreen(ScreenRequest::leagueHome().withStrip());
    settleLeaguePagesScreen();
    LeagueHomeScreen* home = current<LeagueHomeScreen>();
    ASSERT_NE(home, nullptr);
    // Captures the variable by reference, not the page it points to: once home is assigned again
    // after Back, the same lambda searches the new page.
    auto button = [&home](const char* caption) {
        for (QPushButton* b : home->findChildren<QPushButton*>())
            if (b->text() == QLatin1String(caption))
                return b;
        // The cast gives both return statements the same type, which the deduced return type of
        // the lambda requires.
        return static_cast<QPushButton*>(nullptr);
    };
    ASSERT_NE(button("STANDINGS"), nullptr);
    // The button of the mode on view is the disabled one; the checks below use this to read the
    // selected mode.
    EXPECT_FALSE(button("STANDINGS")->isEnabled());
    auto* table = home->findChild<Table*>(QStringLiteral("alternate_row_color"));
    ASSERT_NE(table, nullptr);
    // Clubs 0 and 1 are the ones placed in division 0, "Atlantic", whose name the header shows in
    // capitals.
    ASSERT_EQ(table->topLevelItemCount(), 2) << "the first division's two clubs";
    EXPECT_EQ(table->headerItem()->text(1), QStringLiteral("ATLANTIC"));
    EXPECT_EQ(table->topLevelItem(0)->text(2), QStringLiteral("13"));  // GP of club 0: 10 + 2 + 1
    // The leader boards: club 7's players have the most goals.
    auto* leader = home->findChild<QLabel*>(QStringLiteral("_GoalsOne"));
    ASSERT_NE(leader, nullptr);
    EXPECT_TRUE(leader->text().contains(QLatin1String("<a href=player#")));

    button("TRANSACTIONS")->click();
    settleLeaguePagesScreen();
    EXPECT_EQ(home->infoMode(), 2);
    EXPECT_FALSE(button("TRANSACTIONS")->isEnabled());
    EXPECT_TRUE(button("STANDINGS")->isEnabled());

    // Back: the page comes back with the transactions and their button selected.
    openScreen(ScreenRequest::leagueInfo().withStrip());
    settleLeaguePagesScreen();
    ASSERT_NE(current<LeagueInfoScreen>(), nullptr);
    emit base->topBarRequests()->BackSlotClicked();
    settleLeaguePagesScreen();
    // The page may have been rebuilt on the way back, so the pointer is fetched again before it is
    // used.
    home = current<LeagueHomeScreen>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->infoMode(), 2);
    EXPECT_FALSE(button("TRANSACTIONS")->isEnabled()) << "the selected button is the mode shown";
    EXPECT_TRUE(button("STANDINGS")->isEnabled());

    // A standings row opens that club's roster.
    button("STANDINGS")->click();
    settleLeaguePagesScreen();
    table = home->findChild<Table*>(QStringLiteral("alternate_row_color"));
    ASSERT_GT(table->topLevelItemCount(), 1);
    // Column 9 carries the club's id as text. The second row is used because the current club
    // starts as club 0, whose 21 points beat club 1's 19, so the final check sees a real change.
    const int club = table->topLevelItem(1)->text(9).toInt();
    emit table->itemClicked(table->topLevelItem(1), 1);  // another button: nothing
    settleLeaguePagesScreen();
    EXPECT_NE(current<LeagueHomeScreen>(), nullptr);
    emit table->itemClicked(table->topLevelItem(1), 0);
    settleLeaguePagesScreen();
    EXPECT_NE(current<RosterScreen>(), nullptr);
    EXPECT_EQ(g_CurrentTeam, club);
}

TEST_F(LeaguePagesScreen, StatisticsTabsAndTheTeamTable)
{
    openScreen(ScreenRequest::leagueStats(0).withStrip());
    settleLeaguePagesScreen();
    // This pointer is kept through the tab changes below: the requests switch the view inside the
    // same page object, which a later check confirms.
    LeagueStatsScreen* stats = current<LeagueStatsScreen>();
    ASSERT_NE(stats, nullptr);
    int shown = 0;
    for (LeagueLeadersLabel* box : stats->skaterBoxes())
        shown += box->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 10);
    openScreen(ScreenRequest::leagueStats(3).withStrip());
    settleLeaguePagesScreen();
    EXPECT_EQ(stats->view(), 3);
    EXPECT_FALSE(stats->skaterBoxes().first()->isVisible());
    openScreen(ScreenRequest::leagueStats(2).withStrip());
    settleLeaguePagesScreen();
    ASSERT_TRUE(stats->playerTable()->isVisible());
    // The table holds all its players at once, with no cut at 100 rows as on the free agent lists.
    EXPECT_EQ(stats->playerTable()->topLevelItemCount(), stats->playerTable()->players.size());
    EXPECT_GT(stats->playerTable()->topLevelItemCount(), 100);

    openScreen(ScreenRequest::leagueStats(1).withStrip());
    settleLeaguePagesScreen();
    // The players' view has to be opened before this one, because it leaves behind the sort column
    // that the team table takes over.
    TeamTable* teams = stats->teamTable();
    ASSERT_TRUE(teams->isVisible());
    ASSERT_EQ(teams->topLevelItemCount(), 9) << "eight clubs and the totals row";
    EXPECT_EQ(teams->topLevelItem(8)->text(1), QStringLiteral("Total"));
    // The column the player statistics sorted by (6) carries over: "GA/G", highest first, club 7 conceded most.
    EXPECT_EQ(g_SortColumn, 6);
    // Column 24 carries the club's id as text. Club 7 conceded 37 in 13 games, about 2.85 a game,
    // against 30 and about 2.31 for club 0.
    EXPECT_EQ(teams->topLevelItem(0)->text(24).toInt(), g->world->teams.at(7)->id);
    emit teams->itemClicked(teams->topLevelItem(8), 0);  // the totals row opens nothing
    settleLeaguePagesScreen();
    EXPECT_EQ(current<LeagueStatsScreen>(), stats);
    // Goals (column 3), highest first: club 0 scored most; then lowest first. The order survives the next refill
    // and the switch of set.
    teams->header()->setSortIndicator(3, Qt::AscendingOrder);
    // The direction is read from the header's indicator, so that is set first. Ascending puts the
    // highest value on top here: club 0 with 40 goals.
    teams->customSortByColumn(3);
    EXPECT_EQ(teams->topLevelItem(0)->text(24).toInt(), g->world->teams.at(0)->id);
    // The opposite indicator puts the lowest on top: club 7 with 33 goals.
    teams->header()->setSortIndicator(3, Qt::DescendingOrder);
    teams->customSortByColumn(3);
    EXPECT_EQ(teams->topLevelItem(0)->text(24).toInt(), g->world->teams.at(7)->id);
    // Switching the column set refills the table. Column 3 and the direction chosen last must
    // survive, while the changed heading proves that the new set is on view.
    stats->TeamTableContentSlot(1);
    EXPECT_EQ(g_SortColumn, 3);
    EXPECT_EQ(g_SortAscending, 0) << "the order is kept";
    EXPECT_EQ(teams->headerItem()->text(10), QStringLiteral("SHG"));

    openScreen(ScreenRequest::leagueStats(4).withStrip());
    settleLeaguePagesScreen();
    ASSERT_TRUE(stats->attendanceTable()->isVisible());
    // Eight rows for eight clubs: unlike the team table, this one has no totals row.
    EXPECT_EQ(stats->attendanceTable()->topLevelItemCount(), 8);
    emit stats->attendanceTable()->itemClicked(stats->attendanceTable()->topLevelItem(0), 0);
    settleLeaguePagesScreen();
    EXPECT_NE(current<RosterScreen>(), nullptr);
}

// Has no SetUp, because the test itself builds the game with the number of free agents it needs.
class LeagueListsScreen : public ::testing::Test
{
protected:
    void TearDown() override
    {
        g.reset();
        fx.stop();
    }
    rkv_test::ShellFixture fx;
    std::unique_ptr<LeagueGame> g;
};

TEST_F(LeagueListsScreen, TwoHundredFiftyFreeAgentsMakeThreePages)
{
    g = std::make_unique<LeagueGame>(fx, 250);
    BaseScreen* base = g->base;
    base->closeDialog();
    settleLeaguePagesScreen();
    openScreen(ScreenRequest::leagueRoster(-5).withStrip());
    settleLeaguePagesScreen();
    auto* lists = qobject_cast<LeagueRosterScreen*>(base->currentScreen());
    ASSERT_NE(lists, nullptr);
    // Exactly the added players: the generated rosters contribute no free agents of their own,
    // which the page sums below rely on.
    ASSERT_EQ(lists->table()->players.size(), 250);
    const struct
    {
        int page;
        int rows;
        const char* label;
    } pages[] = {{0, 100, "1 / 3"}, {1, 100, "2 / 3"}, {2, 50, "3 / 3"}};
    // Each pass checks a page and then steps forward, so the third pass steps once beyond the last
    // page. The check after the loop proves that this step is ignored. The rows add up as 100 +
    // 100 + 50 = 250.
    for (const auto& p : pages) {
        EXPECT_EQ(lists->state().page, p.page);
        EXPECT_EQ(lists->table()->topLevelItemCount(), p.rows) << p.page;
        EXPECT_EQ(lists->pager()->pageText(), QLatin1String(p.label));
        lists->nextTab();
    }
    EXPECT_EQ(lists->state().page, 2) << "no empty fourth page";
    auto* count = lists->findChild<QLabel*>(QStringLiteral("NumberLabel"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), QStringLiteral("Number of players: 250 / -"));
    // The trading block tab of the same page; the list is empty, one page.
    openScreen(ScreenRequest::leagueRoster(-8).withStrip());
    settleLeaguePagesScreen();
    ASSERT_EQ(qobject_cast<LeagueRosterScreen*>(base->currentScreen()), lists);
    EXPECT_EQ(lists->listKind(), -8);
    // An empty list still counts as one page, not as "1 / 0".
    EXPECT_EQ(lists->pager()->pageText(), QStringLiteral("1 / 1"));
}

// --- Pictures on the X server

class LeaguePagesOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test's body from running, so on other platforms no window
        // is built and no picture is written.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
};

TEST_F(LeaguePagesOnX, EveryPageAtTwoWindowSizes)
{
    const QSize sizes[] = {QSize(1920, 1080), QSize(1440, 900)};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture fx;
        fx.chooseWindow(size);
        {
            // The inner block ends the game's life before the shell is stopped, the same order the
            // other fixtures keep in TearDown.
            LeagueGame game(fx, 30);
            Main* window = fx.window();
            // Stops at once if the window did not get the requested size, since the pictures would
            // otherwise carry a wrong size in their names.
            ASSERT_EQ(window->size(), size);
            BaseScreen* base = game.base;
            base->closeDialog();
            const struct
            {
                std::function<void()> open;
                const char* name;
            } pages[] = {
                {[] { openScreen(ScreenRequest::leagueHome().withStrip()); }, "home"},
                {[] { openScreen(ScreenRequest::leagueStats(0).withStrip()); }, "stats_leaders"},
                {[] { openScreen(ScreenRequest::leagueStats(3).withStrip()); }, "stats_goalies"},
                {[] { openScreen(ScreenRequest::leagueStats(2).withStrip()); }, "stats_players"},
                {[] { openScreen(ScreenRequest::leagueStats(1).withStrip()); }, "stats_teams"},
                {[] { openScreen(ScreenRequest::leagueStats(4).withStrip()); }, "stats_attendance"},
                {[] { openScreen(ScreenRequest::leagueRoster(-5).withStrip()); }, "free_agents"},
                {[] { openScreen(ScreenRequest::leagueEvents().withStrip()); }, "events"},
                {[] { openScreen(ScreenRequest::leagueInfo().withStrip()); }, "rules"},
            };
            for (const auto& page : pages) {
                page.open();
                // Five rounds of events with 20 ms each give layout and painting at least 100 ms
                // before the picture is taken.
                for (int i = 0; i < 5; ++i) {
                    QCoreApplication::processEvents();
                    QTest::qWait(20);
                }
                ASSERT_NE(base->currentScreen(), nullptr) << page.name;
                const QPixmap picture = window->grab();
                ASSERT_FALSE(picture.isNull());
                // Page name and size make each file name unique, as in league_home_1920x1080.png.
                // The test only checks that the picture could be taken and saved; it does not
                // compare its content.
                const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                                     QStringLiteral("/league_%1_%2x%3.png")
                                         .arg(QLatin1String(page.name))
                                         .arg(size.width())
                                         .arg(size.height());
                EXPECT_TRUE(picture.save(path)) << path.toStdString();
            }
        }
        fx.stop();
    }
}

}  // namespace

namespace {

class LeagueHomeHeights : public ::testing::Test
{
protected:
    void TearDown() override
    {
        g.reset();
        fx.stop();
    }
    rkv_test::ShellFixture fx;
    std::unique_ptr<LeagueGame> g;
};

// The window's height at build hides the third and fourth team boards (768 and less), or only the fourth (1050
// and less); the rows of the fourth boards also hide while the content area is 768 high or less.
TEST_F(LeagueHomeHeights, BoardsHideAt768And1050)
{
    g = std::make_unique<LeagueGame>(fx);
    BaseScreen* base = g->base;
    base->closeDialog();
    settleLeaguePagesScreen();
    // Both heights are program-wide variables, so their values are kept here and put back after
    // the last case for whatever runs later.
    const uint16_t window = g_WindowHeight;
    const int32_t content = g_ContentHeight;
    const struct
    {
        uint16_t height;
        bool third, fourth;
    } cases[] = {{768, false, false}, {769, true, false}, {1050, true, false}, {1051, true, true}};
    // The cases sit on both sides of each limit: 768 hides both boards, 769 brings back the third,
    // 1050 still hides the fourth and 1051 shows it.
    for (const auto& c : cases) {
        g_WindowHeight = c.height;
        // Held above 768 so that the content area hides nothing itself and the window's height
        // alone decides.
        g_ContentHeight = 900;
        // Leaving for the rules page first makes the home page get built again under the new
        // height, which is when the boards are chosen.
        openScreen(ScreenRequest::leagueInfo().withStrip());
        settleLeaguePagesScreen();
        openScreen(ScreenRequest::leagueHome().withStrip());
        settleLeaguePagesScreen();
        auto* home = qobject_cast<LeagueHomeScreen*>(base->currentScreen());
        ASSERT_NE(home, nullptr);
        // Asks whether the label would show if the home page itself were shown, so a hidden parent
        // in between counts as hidden but the window's own state does not matter.
        auto shown = [home](const char* name) {
            auto* label = home->findChild<QLabel*>(QLatin1String(name));
            return label && label->isVisibleTo(home);
        };
        // Expected in each case: the power play goals board does not depend on these heights.
        EXPECT_TRUE(shown("_TeamGoalsPPOne")) << c.height;
        EXPECT_EQ(shown("_TeamGoalsSHOne"), c.third) << c.height;
        EXPECT_EQ(shown("_TeamGoalsAgainstSHOneNumber"), c.third) << c.height;
        EXPECT_EQ(shown("_TeamPowerplayChOne"), c.fourth) << c.height;
        EXPECT_EQ(shown("_TeamShorthandedChThreeNumber"), c.fourth) << c.height;
        EXPECT_EQ(shown("_TeamDefPicThree"), c.third) << c.height;
    }
    g_WindowHeight = window;
    g_ContentHeight = content;
}

}  // namespace
