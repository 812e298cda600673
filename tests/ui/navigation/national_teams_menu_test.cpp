// The INTERNATIONAL panel in the running program: it opens on a national team of the selected nation and on a
// national-team tournament, its selectors change the nation, the team and the tournament, and its team icons open
// the national team's roster, lines, schedule and history, not the club of its index; the TEAM panel then gives
// the club back. The WORLD entries keep the national team on view in the top bar, the roster key leaves the
// national view for the manager's club, and a team link, like a row of the tournament's team statistics, opens the
// team of the list it names whichever view is on. The tactics pages and the club pages the panel's choice refreshes
// show the national team, not the club of its index.
#include "app/shell/base_screen.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/menus/national_teams_menu.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/league/league_stats_screen.h"
#include "ui/screens/lines/lineup_screen.h"
#include "ui/screens/schedule/schedule_screen.h"
#include "ui/screens/schedule/team_schedule_screen.h"
#include "ui/screens/team/team_home_screen.h"
#include "ui/screens/history/hof_screen.h"
#include "ui/screens/history/team_history_screens.h"
#include "ui/screens/player/player_info_screen.h"
#include "ui/screens/roster/roster_screen.h"
#include "ui/screens/tactics/tactic_depth_charts_screen.h"
#include "ui/screens/tactics/tactics_screen.h"
#include "ui/screens/team/depth_charts_screen.h"
#include "ui/screens/team/team_data_screen.h"
#include "ui/screens/team/team_transactions_screen.h"
#include "ui/screens/world/world_ranking_screen.h"
#include "ui/screens/world/world_screen.h"
#include "ui/tables/player_table.h"
#include "ui/tables/team_table.h"
#include "app/roster/roster_view.h"
#include "ui/widgets/table.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

class NationalTeamsPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        ASSERT_NE(base, nullptr);
        base->closeDialog();
        g_CurrentTeam = game->world->teams.at(0)->id;
        g_CurrentLeagueId = uint16_t(game->world->league->m_iId);
        g_SelectedNationIndex = 1;  // the United States
        const struct
        {
            int nation;
            const char* name;
        } rows[] = {{1, "USA"}, {1, "USA U20"}, {2, "Sweden"}, {0, "Canada"}};
        for (const auto& row : rows) {
            auto* team = new CTeam;
            team->teamType = TEAM_TYPE_NATIONAL;
            team->nationId = uint16_t(row.nation);
            team->name = QLatin1String(row.name);
            team->id = g_NationalTeamList.size();
            g_NationalTeamList.append(team);
        }
        const int year = g_WorldState->current_year;
        auto* cup = new CTournament;
        cup->m_iId = g_TournamentList.size();
        cup->m_iType = 55;
        cup->m_iKey = 77;
        cup->m_sName = QStringLiteral("Nations Cup");
        cup->m_dateStart = QDate(year + 1, 4, 20);
        g_TournamentList.append(cup);
        auto* clubCup = new CTournament;
        clubCup->m_iId = g_TournamentList.size();
        clubCup->m_iType = 20;
        clubCup->m_iKey = 78;
        clubCup->m_sName = QStringLiteral("Club Cup");
        clubCup->m_dateStart = QDate(year, 12, 1);
        g_TournamentList.append(clubCup);
        tournaments << cup << clubCup;
        g_CurrentTournamentIndex = clubCup->m_iId;
        // The senior team played the cup last season.
        auto* record = new TeamStatLine;
        record->season = uint16_t(year - 1);
        record->tournamentId = 77;
        record->regulationWins = 3;
        record->regulationLosses = 2;
        g_NationalTeamList.at(0)->competitionRecords.append(record);
    }
    void TearDown() override
    {
        base->closeCurrentScreen();
        settle();
        g_NationalTeamsView = false;
        g_CurrentTournamentIndex = -1;
        g_SelectedNationIndex = 0xFFFF;
        qDeleteAll(g_NationalTeamList);
        g_NationalTeamList.clear();
        for (CTournament* t : tournaments) {
            g_TournamentList.removeAll(t);
            qDeleteAll(t->m_lGames);
        }
        qDeleteAll(tournaments);
        game.reset();
        fx.stop();
    }
    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    NationalTeamsMenu* openPanel()
    {
        base->upperArea()->OpenNatTeamsMenu();
        settle();
        return base->upperArea()->findChild<NationalTeamsMenu*>(QStringLiteral("UpperAreaMenu"));
    }
    QPushButton* button(QWidget* menu, const QString& text)
    {
        for (QPushButton* b : menu->findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    QAction* action(QMenu* menu, const QString& text)
    {
        for (QAction* a : menu->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }

    // The panel on Sweden, whose index in the national-team list is also the id of a club of the world.
    NationalTeamsMenu* panelOnSweden()
    {
        NationalTeamsMenu* menu = openPanel();
        if (!menu)
            return nullptr;
        menu->nationMenu()->actions().at(1)->trigger();
        settle();
        if (QAction* sweden = action(menu->teamMenu(), QStringLiteral("Sweden")))
            sweden->trigger();
        settle();
        return menu;
    }
    QString headline() const { return base->upperArea()->headlineLabel()->text(); }
    // The team the screen on view shows, for the team screens the panel and the team links open.
    CTeam* shownTeam() const
    {
        ScreenBase* screen = base->currentScreen();
        if (auto* roster = qobject_cast<RosterScreen*>(screen))
            return roster->team();
        if (auto* lines = qobject_cast<LineupScreen*>(screen))
            return lines->shownTeam();
        if (auto* schedule = qobject_cast<TeamScheduleScreen*>(screen))
            return schedule->team();
        if (auto* home = qobject_cast<TeamHomeScreen*>(screen))
            return home->team();
        if (auto* history = qobject_cast<TeamHistoryCareerScreen*>(screen))
            return teamHistorySelectedTeam(history->subjectClub());
        if (auto* tactics = qobject_cast<TacticsScreen*>(screen))
            return tactics->team();
        if (auto* plan = qobject_cast<TacticDepthChartsScreen*>(screen))
            return plan->team();
        if (auto* data = qobject_cast<TeamDataScreen*>(screen))
            return data->team();
        if (auto* moves = qobject_cast<TeamTransactionsScreen*>(screen))
            return moves->team();
        if (auto* depth = qobject_cast<DepthChartsScreen*>(screen))
            return depth->team();
        return nullptr;
    }
    // The tab of that object name on the top bar's sub-menu strip, clicked.
    void clickStripTab(const char* name)
    {
        ButtonLabel* strip = base->upperArea()->subMenuStrip;
        ASSERT_NE(strip, nullptr) << name;
        QPushButton* tab = strip->findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(tab, nullptr) << name;
        tab->click();
        settle();
    }
    // The panel's team icon of that caption: the leftmost, as the tournament column repeats "Schedule".
    QPushButton* teamIcon(QWidget* menu, const QString& text)
    {
        QPushButton* icon = nullptr;
        for (QPushButton* b : menu->findChildren<QPushButton*>())
            if (b->text() == text && (!icon || b->x() < icon->x()))
                icon = b;
        return icon;
    }

    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    BaseScreen* base = nullptr;
    QList<CTournament*> tournaments;
};

TEST_F(NationalTeamsPanel, ItOpensOnTheNationsTeamAndItsSelectorsChangeNationTeamAndTournament)
{
    rkv_test::ConnectionGuard guard;
    NationalTeamsMenu* menu = openPanel();
    ASSERT_NE(menu, nullptr);
    // A club gave way to the nation's first national team, the club tournament to the national-team one.
    EXPECT_TRUE(g_NationalTeamsView);
    EXPECT_EQ(CTeam::getNational(g_CurrentTeam), g_NationalTeamList.at(0));
    EXPECT_EQ(g_CurrentTournamentIndex, tournaments.at(0)->m_iId);
    EXPECT_EQ(menu->nationSelector()->text(), QStringLiteral("THE UNITED STATES"));
    EXPECT_EQ(menu->teamSelector()->text(), QStringLiteral("USA"));
    EXPECT_EQ(menu->tournamentSelector()->text(), QStringLiteral("NATIONS CUP"));
    // Nations with a national team only, "The " left out of the order; no " (inactive)" anywhere.
    QStringList nations;
    for (QAction* a : menu->nationMenu()->actions())
        nations << a->text();
    EXPECT_EQ(nations, (QStringList{"Canada", "Sweden", "The United States"}));
    ASSERT_EQ(menu->teamList().size(), 2);
    ASSERT_EQ(menu->tournamentList().size(), 1);  // the club cup is no national-team tournament

    // Another nation: the team menu lists its teams, the team stays.
    menu->nationMenu()->actions().at(1)->trigger();
    settle();
    EXPECT_EQ(g_SelectedNationIndex, 2);
    EXPECT_EQ(menu->teamList(), QList<CTeam*>{g_NationalTeamList.at(2)});
    EXPECT_EQ(menu->teamSelector()->text(), QStringLiteral("USA"));
    QAction* sweden = action(menu->teamMenu(), QStringLiteral("Sweden"));
    ASSERT_NE(sweden, nullptr);
    sweden->trigger();
    settle();
    EXPECT_EQ(CTeam::getNational(g_CurrentTeam), g_NationalTeamList.at(2));
    EXPECT_EQ(menu->teamSelector()->text(), QStringLiteral("SWEDEN"));
    // The nation arrows step through the nation list and wrap.
    const QList<QPushButton*> nexts = menu->findChildren<QPushButton*>(QStringLiteral("upper_area_next_button_small"));
    ASSERT_FALSE(nexts.isEmpty());
    nexts.first()->click();  // from Sweden to the United States
    settle();
    EXPECT_EQ(g_SelectedNationIndex, 1);
    nexts.first()->click();  // past the last: Canada
    settle();
    EXPECT_EQ(g_SelectedNationIndex, 0);
    EXPECT_EQ(menu->nationSelector()->text(), QStringLiteral("CANADA"));
}

TEST_F(NationalTeamsPanel, TheHistoryIconOpensTheNationalTeamsHistoryAndTheTeamPanelGivesTheClubBack)
{
    rkv_test::ConnectionGuard guard;
    NationalTeamsMenu* menu = openPanel();
    ASSERT_NE(menu, nullptr);
    QPushButton* history = button(menu, QStringLiteral("History"));
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(history->isEnabled());
    history->click();
    settle();
    auto* seasons = qobject_cast<TeamHistoryCareerScreen*>(base->currentScreen());
    ASSERT_NE(seasons, nullptr);
    EXPECT_TRUE(teamHistoryNationalMode());
    EXPECT_EQ(teamHistorySelectedTeam(seasons->subjectClub()), g_NationalTeamList.at(0));
    ASSERT_EQ(seasons->table()->topLevelItemCount(), 1);  // the senior team's one cup
    EXPECT_EQ(seasons->table()->topLevelItem(0)->data(4, Qt::DisplayRole).toInt(), 3);

    // The TEAM panel gives way to the manager's club and leaves the national view.
    base->upperArea()->OpenLeagueMenu();
    settle();
    EXPECT_FALSE(g_NationalTeamsView);
    EXPECT_EQ(g_CurrentTeam, game->world->teams.at(0)->id);
}


TEST_F(NationalTeamsPanel, TheTournamentsScheduleOpensTheScheduleOfTheNationalTeamTournaments)
{
    rkv_test::ConnectionGuard guard;
    NationalTeamsMenu* menu = openPanel();
    ASSERT_NE(menu, nullptr);
    // The second "Schedule" icon is the tournament's (the first is the national team's).
    QPushButton* schedule = nullptr;
    // The icon's name takes "_black" on a light club colour.
    for (QPushButton* b : menu->findChildren<QPushButton*>())
        if (b->objectName().startsWith(QLatin1String("schedule_button")) && b->text() == QStringLiteral("Schedule") &&
            (!schedule || b->x() > schedule->x()))
            schedule = b;
    ASSERT_NE(schedule, nullptr);
    ASSERT_TRUE(schedule->isEnabled());
    schedule->click();
    settle();
    auto* screen = qobject_cast<ScheduleScreen*>(base->currentScreen());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->tournamentMode());
}

TEST_F(NationalTeamsPanel, TheWorldEntriesKeepTheNationalTeamOnViewInTheTopBar)
{
    rkv_test::ConnectionGuard guard;
    const CTeam* club = CTeam::get(2);
    ASSERT_NE(club, nullptr);
    ASSERT_NE(panelOnSweden(), nullptr);
    ASSERT_EQ(g_CurrentTeam, 2);
    ASSERT_TRUE(g_NationalTeamsView);
    const struct
    {
        const char* entry;
        ScreenId screenId;
    } rows[] = {{"Hall of Fame", ScreenId::Hof}, {"Explore Game World", ScreenId::World},
                {"World Ranking", ScreenId::WorldRanking}};
    for (const auto& row : rows) {
        NationalTeamsMenu* menu = openPanel();
        ASSERT_NE(menu, nullptr);
        QPushButton* entry = button(menu, QLatin1String(row.entry));
        ASSERT_NE(entry, nullptr) << row.entry;
        entry->click();
        settle();
        ASSERT_NE(base->currentScreen(), nullptr) << row.entry;
        EXPECT_EQ(base->currentScreen()->screenId(), row.screenId) << row.entry;
        // The club whose id is Sweden's index is not the team on view; the Hall of Fame, the whole world's, names
        // itself rather than a nation and a season.
        const QString expected = row.screenId == ScreenId::Hof ? QStringLiteral("HALL OF FAME") : QStringLiteral("SWEDEN");
        EXPECT_TRUE(headline().contains(expected)) << row.entry << ": " << qPrintable(headline());
        EXPECT_FALSE(headline().contains(club->GetFullName(-1).toUpper())) << row.entry;
    }
}

TEST_F(NationalTeamsPanel, TheRosterKeyLeavesTheNationalViewForTheManagersClub)
{
    rkv_test::ConnectionGuard guard;
    game->world->generateRosters();
    CTeam* club = game->world->teams.at(0);
    ASSERT_NE(panelOnSweden(), nullptr);
    ASSERT_TRUE(g_NationalTeamsView);
    QTest::keyRelease(base, Qt::Key_F1);
    settle();
    auto* roster = qobject_cast<RosterScreen*>(base->currentScreen());
    ASSERT_NE(roster, nullptr);
    EXPECT_FALSE(g_NationalTeamsView);
    EXPECT_EQ(g_CurrentTeam, club->id);
    EXPECT_EQ(rosterCurrentTeam(), club);
    EXPECT_GT(roster->table()->topLevelItemCount(), 0);
    EXPECT_TRUE(headline().contains(club->GetFullName(-1).toUpper())) << qPrintable(headline());
}

TEST_F(NationalTeamsPanel, TheTeamIconsShowTheNationalTeamNotTheClubOfItsIndex)
{
    rkv_test::ConnectionGuard guard;
    game->world->generateRosters();
    CTeam* sweden = g_NationalTeamList.at(2);
    CTeam* club = game->world->teams.at(2);  // the club whose id is Sweden's index
    // Sweden's one cup game, at home to the United States; the club's warning of an injured player is its own.
    auto* cupGame = new Game;
    cupGame->m_Date = g_WorldState->current_date.addDays(3);
    cupGame->m_nAwayTeamId = 0;
    cupGame->m_nHomeTeamId = uint16_t(sweden->id);
    cupGame->m_nType = GAME_NATIONAL_TOURNAMENT;
    tournaments.at(0)->m_lGames.append(cupGame);
    const CPlayer* injured = game->world->rosterOf(club).first();
    club->injuredPlayerToReport = injured->id;
    game->manager->nationalTeamId = sweden->id;

    const struct
    {
        const char* icon;
        ScreenId screen;
    } rows[] = {{"Roster", ScreenId::Roster},
                {"Strategy", ScreenId::Lineup},
                {"Schedule", ScreenId::TeamSchedule},
                {"History", ScreenId::TeamHistoryCareer}};
    for (const auto& row : rows) {
        NationalTeamsMenu* menu = panelOnSweden();
        ASSERT_NE(menu, nullptr);
        QPushButton* icon = teamIcon(menu, QLatin1String(row.icon));
        ASSERT_NE(icon, nullptr) << row.icon;
        icon->click();
        settle();
        ASSERT_NE(base->currentScreen(), nullptr) << row.icon;
        EXPECT_EQ(base->currentScreen()->screenId(), row.screen) << row.icon;
        EXPECT_EQ(shownTeam(), sweden) << row.icon;
        EXPECT_TRUE(headline().contains(QLatin1String("SWEDEN"))) << row.icon << ": " << qPrintable(headline());
        EXPECT_FALSE(headline().contains(club->GetFullName(-1).toUpper())) << row.icon;
    }
    // Sweden's lines were opened, not the club's: the club's warning is still to be answered, and the manager of
    // Sweden edits its lines.
    EXPECT_EQ(club->injuredPlayerToReport, injured->id);
    NationalTeamsMenu* menu = panelOnSweden();
    ASSERT_NE(menu, nullptr);
    teamIcon(menu, QStringLiteral("Strategy"))->click();
    settle();
    auto* lines = qobject_cast<LineupScreen*>(base->currentScreen());
    ASSERT_NE(lines, nullptr);
    EXPECT_TRUE(lines->editable());

    // The schedule lists the cup game alone, and its visitor's link opens the United States' roster.
    menu = panelOnSweden();
    ASSERT_NE(menu, nullptr);
    teamIcon(menu, QStringLiteral("Schedule"))->click();
    settle();
    auto* schedule = qobject_cast<TeamScheduleScreen*>(base->currentScreen());
    ASSERT_NE(schedule, nullptr);
    ASSERT_EQ(schedule->table()->topLevelItemCount(), 1);
    auto* visitor = qobject_cast<QLabel*>(schedule->table()->itemWidget(schedule->table()->topLevelItem(0), 3));
    ASSERT_NE(visitor, nullptr);
    ASSERT_TRUE(visitor->text().contains(QLatin1String("nationalteam#0"))) << qPrintable(visitor->text());
    g_NationalTeamsView = false;  // the link names its list whatever the view
    emit visitor->linkActivated(QStringLiteral("nationalteam#0"));
    settle();
    ASSERT_NE(qobject_cast<RosterScreen*>(base->currentScreen()), nullptr);
    EXPECT_EQ(shownTeam(), g_NationalTeamList.at(0));
    EXPECT_TRUE(g_NationalTeamsView);
}

TEST_F(NationalTeamsPanel, TheTournamentsTeamStatsOpenTheRosterOfTheNationalTeamClicked)
{
    rkv_test::ConnectionGuard guard;
    // Finland's index names no club of the four.
    auto* finland = new CTeam;
    finland->teamType = TEAM_TYPE_NATIONAL;
    finland->nationId = 3;
    finland->name = QStringLiteral("Finland");
    finland->id = g_NationalTeamList.size();
    g_NationalTeamList.append(finland);
    ASSERT_EQ(CTeam::get(finland->id), nullptr);
    auto* record = new TeamStatLine;  // its line of this season's cup
    record->season = uint16_t(g_WorldState->current_year);
    record->tournamentId = 77;
    record->regulationWins = 1;
    finland->competitionRecords.append(record);
    tournaments.at(0)->m_lParticipants << g_NationalTeamList.at(2) << finland;
    NationalTeamsMenu* menu = openPanel();
    ASSERT_NE(menu, nullptr);
    button(menu, QStringLiteral("Stats"))->click();
    settle();
    openScreen(ScreenRequest::leagueStats(1).withStrip());  // the team statistics
    settle();
    auto* stats = qobject_cast<LeagueStatsScreen*>(base->currentScreen());
    ASSERT_NE(stats, nullptr);
    TeamTable* teams = stats->teamTable();
    QTreeWidgetItem* row = nullptr;
    for (int i = 0; i < teams->topLevelItemCount(); ++i)
        if (teams->topLevelItem(i)->text(1) == QLatin1String("Finland"))
            row = teams->topLevelItem(i);
    ASSERT_NE(row, nullptr);
    emit teams->itemClicked(row, 0);
    settle();
    ASSERT_NE(qobject_cast<RosterScreen*>(base->currentScreen()), nullptr);
    EXPECT_EQ(shownTeam(), finland);
    EXPECT_TRUE(g_NationalTeamsView);
}

// The national team's strategy leads on to its tactics and game plan: the pages show the national team, and the
// manager of the club whose id is its index edits none of them; its own manager sets its game plan.
TEST_F(NationalTeamsPanel, TheStrategysTacticsTabsShowTheNationalTeamNotTheClubOfItsIndex)
{
    rkv_test::ConnectionGuard guard;
    game->world->generateRosters();
    CTeam* usa = g_NationalTeamList.at(0);  // index 0: the id of the manager's own club
    ASSERT_EQ(game->manager->GetTeamId(), game->world->teams.at(0)->id);
    NationalTeamsMenu* menu = openPanel();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(CTeam::getNational(g_CurrentTeam), usa);
    teamIcon(menu, QStringLiteral("Strategy"))->click();
    settle();
    ASSERT_EQ(shownTeam(), usa);

    clickStripTab("_lines_tactics");
    auto* tactics = qobject_cast<TacticsScreen*>(base->currentScreen());
    ASSERT_NE(tactics, nullptr);
    EXPECT_EQ(tactics->team(), usa);
    EXPECT_FALSE(tactics->editable());
    EXPECT_FALSE(base->upperArea()->tacticTemplateMenu()->isEnabled());
    EXPECT_TRUE(headline().contains(QLatin1String("USA"))) << qPrintable(headline());

    clickStripTab("_tacticDepthCharts");
    auto* plan = qobject_cast<TacticDepthChartsScreen*>(base->currentScreen());
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->team(), usa);
    auto* choice = plan->findChild<QWidget*>(QStringLiteral("game_plan_0"));
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->isHidden()) << "the club's manager";
    game->manager->nationalTeamId = usa->id;
    plan->updateScreen();
    EXPECT_FALSE(choice->isHidden()) << "the national team's manager";
}

// A club's page on view when the panel chooses a national team is refreshed for that team: Sweden, not the club
// whose id is Sweden's index, and not that club's transactions or depth chart.
TEST_F(NationalTeamsPanel, AClubsPageOnViewFollowsTheNationalTeamThePanelChooses)
{
    rkv_test::ConnectionGuard guard;
    game->world->generateRosters();
    CTeam* sweden = g_NationalTeamList.at(2);
    CTeam* club = game->world->teams.at(2);  // the club whose id is Sweden's index
    // A signing of the club this season.
    CPlayer* signed_ = game->world->rosterOf(club).first();
    PlayerTransaction signing;
    signing.Date = g_WorldState->current_date;
    signing.PersonId = signed_->id;
    signing.ToTeamId = club->id;
    signing.Text = QStringLiteral("Signed");
    signed_->Transactions.append(signing);
    const struct
    {
        const char* page;
        ScreenRequest request;
    } rows[] = {{"team data", ScreenRequest::teamData()},
                {"transactions", ScreenRequest::teamTransactions()},
                {"depth charts", ScreenRequest::depthCharts()},
                {"tactics", ScreenRequest::tactics()},
                {"game plan", ScreenRequest::tacticDepthCharts()}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.page);
        // The TEAM panel gives the club view back.
        base->upperArea()->OpenLeagueMenu();
        settle();
        openScreen(ScreenRequest(row.request).withStrip().ofClub(club->id).inNationalView(false));
        settle();
        ASSERT_NE(base->currentScreen(), nullptr);
        ASSERT_EQ(base->currentScreen()->screenId(), row.request.screen);
        ASSERT_EQ(shownTeam(), club);
        const ScreenBase* page = base->currentScreen();
        ASSERT_NE(panelOnSweden(), nullptr);
        ASSERT_EQ(base->currentScreen(), page) << "refreshed on view";
        EXPECT_EQ(shownTeam(), sweden);
        if (auto* moves = qobject_cast<TeamTransactionsScreen*>(base->currentScreen()))
            EXPECT_EQ(moves->table()->topLevelItemCount(), 0);
        if (auto* depth = qobject_cast<DepthChartsScreen*>(base->currentScreen()))
            EXPECT_EQ(depth->depthTable()->topLevelItemCount(), 0);
    }
}

// The inbox letter that asks the national manager for his roster links "nationalteam#<index>"; the national roster
// links each player's club as "team#<id>".
TEST_F(NationalTeamsPanel, ATeamLinkOpensTheTeamOfTheListItNamesWhicheverViewIsOn)
{
    rkv_test::ConnectionGuard guard;
    game->world->generateRosters();
    const QList<CTeam*>& clubs = game->world->teams;
    const struct
    {
        const char* name;
        bool fromNationalRoster;  // else from the first club's roster, the clubs on view
        const char* link;
        ScreenId screen;
        CTeam* team;
        bool nationalView;
    } rows[] = {
        {"the roster letter's link", false, "nationalteam#2", ScreenId::Roster, g_NationalTeamList.at(2), true},
        {"another national team", true, "nationalteam#3", ScreenId::Roster, g_NationalTeamList.at(3), true},
        {"a player's club", true, "team#1", ScreenId::Roster, clubs.at(1), false},
        {"a club's card", true, "TEAMINFO#1", ScreenId::TeamHome, clubs.at(1), false},
        {"a club from a club", false, "team#3", ScreenId::Roster, clubs.at(3), false},
    };
    for (const auto& row : rows) {
        if (row.fromNationalRoster) {
            NationalTeamsMenu* menu = panelOnSweden();
            ASSERT_NE(menu, nullptr);
            teamIcon(menu, QStringLiteral("Roster"))->click();
        } else {
            g_NationalTeamsView = false;
            openScreen(ScreenRequest::roster().withStrip().ofClub(clubs.at(0)->id));
        }
        settle();
        ASSERT_NE(qobject_cast<RosterScreen*>(base->currentScreen()), nullptr) << row.name;
        base->links()->open(QLatin1String(row.link));
        settle();
        ASSERT_NE(base->currentScreen(), nullptr) << row.name;
        EXPECT_EQ(base->currentScreen()->screenId(), row.screen) << row.name;
        EXPECT_EQ(shownTeam(), row.team) << row.name;
        EXPECT_EQ(g_NationalTeamsView, row.nationalView) << row.name;
        EXPECT_TRUE(headline().contains(row.team->GetFullName(-1).toUpper()))
            << row.name << ": " << qPrintable(headline());
    }
}

}  // namespace

namespace {

// A player's page opened from a national team's roster: his club's link on it opens his club, in the clubs' view.
TEST_F(NationalTeamsPanel, APlayersClubLinkOnHisPageOpensTheClubFromANationalRoster)
{
    rkv_test::ConnectionGuard guard;
    game->world->generateRosters();
    const CTeam* club = game->world->teams.at(1);
    NationalTeamsMenu* menu = panelOnSweden();
    ASSERT_NE(menu, nullptr);
    teamIcon(menu, QStringLiteral("Roster"))->click();
    settle();
    ASSERT_TRUE(g_NationalTeamsView);
    const CPlayer* player = club->franchiseRoster.isEmpty() ? nullptr : club->franchiseRoster.first();
    ASSERT_NE(player, nullptr);
    openScreen(ScreenRequest::playerInfo(player->id, false, 0));
    settle();
    auto* page = qobject_cast<PlayerInfoScreen*>(base->currentScreen());
    ASSERT_NE(page, nullptr);
    page->openLabelLinkSlot(QStringLiteral("Team#%1").arg(club->id));
    settle();
    ASSERT_NE(qobject_cast<RosterScreen*>(base->currentScreen()), nullptr);
    EXPECT_FALSE(g_NationalTeamsView);
    EXPECT_EQ(shownTeam(), club);
}

}  // namespace
