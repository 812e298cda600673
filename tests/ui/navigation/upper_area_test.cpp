// The top bar: its widgets under BaseScreen, its wiring, the relays with their strips, the refresh and the
// history buttons, offscreen, failing on any connection Qt cannot make.
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/shell/base_screen.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/dialog_requests.h"
#include "support/fixture_world.h"
#include "support/screen_requests.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/menus/game_menu.h"
#include "ui/navigation/menus/manager_menu.h"
#include "ui/navigation/upper_area.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QMetaObject>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The navigator as far as the top bar goes: requests with their strip go to the bar, which builds the strip and
// hands them back without it; every request is kept, and no screen opens.
class StripNavigator : public RecordingScreenNavigator
{
public:
    explicit StripNavigator(UpperArea* bar) : m_bar(bar) {}
    void navigate(const ScreenRequest& request) override
    {
        RecordingScreenNavigator::navigate(request);
        if (request.strip)
            m_bar->openWithStrip(request);
        else
            passed.append(request);
    }
    QList<ScreenRequest> passed;  // what reaches the screen host

private:
    UpperArea* m_bar;
};

}  // namespace

namespace {

void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int stripCount(const UpperArea& bar)
{
    int shown = 0;
    for (const ButtonLabel* strip : bar.findChildren<ButtonLabel*>())
        shown += strip->isHidden() ? 0 : 1;
    return shown;
}

// The bar under BaseScreen, from the real start-up.
UpperArea* startedBar(rkv_test::ShellFixture& fx)
{
    fx.start();
    return fx.baseScreen() ? fx.baseScreen()->findChild<UpperArea*>(QStringLiteral("UpperAreaBackground")) : nullptr;
}

// A fixture world with an open game and a human manager who coaches the first club.
class ManagedWorld
{
public:
    ManagedWorld()
    {
        g_DATABASE = new DATABASE(QStringLiteral("Top Bar Evenings In The North.lg"));
        g_DATABASE->m_bGameLoaded = true;
        manager = new CPersonal;
        manager->teamId = world.teams.first()->GetId();
        manager->nationalTeamId = -1;
        manager->coachGames = true;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        g_CurrentLeagueId = 0;
        g_CurrentTeam = -1;
    }
    ~ManagedWorld()
    {
        for (Game* game : addedGames) {
            world.league->m_lGames.removeAll(game);
            delete game;
        }
        g_PersonalList.removeAll(manager);
        delete manager;
        delete g_DATABASE;
        g_DATABASE = nullptr;
        g_CurrentManagerIndex = 0;
        g_CurrentTeam = -1;
        g_CurrentLeagueId = 0xFFFF;
        g_BackgroundTeamId = g_BackgroundLeagueId = -1;
        g_TopBarInfoKind = -1;
        g_BackDisabledOnce = true;
        g_SimulationRunning = false;
    }

    Game* addGame(const QDate& date, int home, int away)
    {
        auto* game = new Game;
        game->m_Date = date;
        game->m_nHomeTeamId = uint16_t(home);
        game->m_nAwayTeamId = uint16_t(away);
        game->m_bPlayed = false;
        game->m_iId = world.league->m_lGames.size();
        world.league->m_lGames.append(game);
        addedGames.append(game);
        return game;
    }

    rkv_test::FixtureWorld world{4};
    CPersonal* manager = nullptr;
    QList<Game*> addedGames;
};

// A bar on a plain parent, for the refresh, with Qt's connection warnings failing the test.
class RefreshTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_WindowWidth = 1280;
        parent.resize(1280, 800);
        bar = new UpperArea(&parent);
    }
    void TearDown() override
    {
        delete bar;
        processDeferredDeletes();
        g_WindowWidth = 1024;
    }

    rkv_test::ConnectionGuard guard;
    QWidget parent;
    UpperArea* bar = nullptr;
};

// Collects the style sheet parser's complaints while it lives.
class StyleSheetComplaints
{
public:
    StyleSheetComplaints() { m_previous = qInstallMessageHandler(&StyleSheetComplaints::handle); }
    ~StyleSheetComplaints() { qInstallMessageHandler(m_previous); }
    static QStringList& messages()
    {
        static QStringList list;
        return list;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (message.contains(QLatin1String("Could not parse")))
            messages().append(message);
    }
    QtMessageHandler m_previous;
};

}  // namespace

TEST(TopBarShell, StandsUnderBaseScreenWithItsWidgetsInPlace)
{
    rkv_test::ShellFixture fx;
    UpperArea* bar = startedBar(fx);
    ASSERT_TRUE(bar);
    EXPECT_EQ(fx.baseScreen()->upperArea(), bar);
    const int W = g_WindowWidth;
    const int H = g_UpperAreaHeight;
    EXPECT_EQ(bar->geometry(), QRect(0, 0, W, H));
    EXPECT_TRUE(bar->testAttribute(Qt::WA_DeleteOnClose));

    // Object name, class, geometry and parent: the bar's own panels and the navigation panel's buttons.
    const struct
    {
        const char* name;
        QRect geometry;
        bool onBar;  // else in the navigation or calendar panel
    } widgets[] = {
        {"dark_overlay_60", QRect(0, 0, W, H), true},
        {"upper_area_logo_background", QRect(5, 5, 170, 170), true},
        {"upper_area_background_quick", QRect(180, 5, W - 185, 170), true},
        {"finishToday", QRect(W - 170, 5, 165, 30), true},
        {"upper_area_home_button", QRect(70, 14, 20, 20), false},
        {"upper_area_news_button", QRect(100, 14, 20, 20), false},
        {"num_news_label", QRect(115, 30, 13, 13), false},
        {"upper_area_search_button", QRect(130, 14, 20, 20), false},
        {"upper_area_bookmarks_button", QRect(160, 14, 20, 20), false},
        {"cal_back_button", QRect(10, 15, 20, 20), false},
        {"cal_next_button", QRect(35, 15, 20, 20), false},
    };
    for (const auto& w : widgets) {
        auto* widget = bar->findChild<QWidget*>(QLatin1String(w.name));
        ASSERT_TRUE(widget) << w.name;
        EXPECT_EQ(widget->geometry(), w.geometry) << w.name;
        EXPECT_EQ(widget->parentWidget() == bar, w.onBar) << w.name;
    }
    const QList<QLabel*> panels = bar->findChildren<QLabel*>(QStringLiteral("upper_area_panel"), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(panels.size(), 2);
    EXPECT_EQ(panels[0]->geometry(), QRect(180, 35, 160, 145));
    EXPECT_EQ(panels[1]->geometry(), QRect(W - 170, 30, 165, 117));

    // Starting states: Back and Next disabled, bookmarks never shown, the bottom row and player buttons hidden.
    EXPECT_FALSE(bar->backButton()->isEnabled());
    EXPECT_FALSE(bar->nextButton()->isEnabled());
    EXPECT_EQ(bar->backButton()->toolTip(), QStringLiteral("Previous Screen"));
    auto* bookmarks = bar->findChild<QPushButton*>(QStringLiteral("upper_area_bookmarks_button"));
    EXPECT_TRUE(bookmarks->isHidden());
    EXPECT_FALSE(bookmarks->isEnabled());
    const QList<QPushButton*> actionRow = bar->findChildren<QPushButton*>(QStringLiteral("action_menu_button"));
    EXPECT_EQ(actionRow.size(), 7);
    for (const QPushButton* button : actionRow)
        EXPECT_TRUE(button->isHidden()) << button->text().toStdString();
    EXPECT_EQ(bar->loadedGameLabel()->text(), QStringLiteral("Loaded Game: None."));
    const char* const menus[] = {"GAME", "TEAM + LEAGUE CONTROLS", "MANAGER", "PLAY", "INTERNATIONAL"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(bar->menuButton(i)->text(), QLatin1String(menus[i]));
    EXPECT_EQ(bar->menuButton(0)->geometry(), QRect(340, 5, 95, 30));
    EXPECT_EQ(bar->subMenuStrip, nullptr);
}

TEST(TopBarShell, WiringConnectsEveryRequestWhoseReceiverExists)
{
    rkv_test::ShellFixture fx;
    UpperArea* bar = startedBar(fx);
    ASSERT_TRUE(bar);
    BaseScreen* screen = fx.baseScreen();

    // The bar's requests re-emitted for the screen on view reach it through the shell's top-bar requests' signal of
    // the same name.
    struct Relay
    {
        const char* name;
        void (UpperArea::*sent)();
        void (TopBarRequests::*relayed)();
    };
    const Relay relays[] = {
        {"updateOfficeScreen", &UpperArea::updateOfficeScreen, &TopBarRequests::updateOfficeScreen},
        {"updateSimMenu", &UpperArea::updateSimMenu, &TopBarRequests::updateSimMenu},
        {"saveTacticsChosen", &UpperArea::saveTacticsChosen, &TopBarRequests::saveTacticsChosen},
        {"removeTacticsChosen", &UpperArea::removeTacticsChosen, &TopBarRequests::removeTacticsChosen},
        {"exportTacticsChosen", &UpperArea::exportTacticsChosen, &TopBarRequests::exportTacticsChosen},
        {"clearLines", &UpperArea::clearLines, &TopBarRequests::clearLines},
        {"askAssistant", &UpperArea::askAssistant, &TopBarRequests::askAssistant},
        {"setupOrg", &UpperArea::setupOrg, &TopBarRequests::setupOrg},
        {"deleteNews", &UpperArea::deleteNews, &TopBarRequests::deleteNews},
        {"nextNews", &UpperArea::nextNews, &TopBarRequests::nextNews},
        {"prevNews", &UpperArea::prevNews, &TopBarRequests::prevNews},
    };
    for (const Relay& r : relays) {
        QSignalSpy spy(screen->topBarRequests(), r.relayed);
        emit(bar->*r.sent)();
        EXPECT_EQ(spy.count(), 1) << r.name;
    }
    QSignalSpy human(screen->topBarRequests(), &TopBarRequests::setTeamControlToHuman);
    emit bar->setTeamControlToHuman(true);
    ASSERT_EQ(human.count(), 1);
    EXPECT_TRUE(human.first().first().toBool());

    // A message the bar asks for opens BaseScreen's message dialog: the picture menu's information.
    showMessageDialog(QStringLiteral("Attention!"), QStringLiteral("From the top bar"), QStringLiteral("OK"));
    ASSERT_TRUE(screen->currentDialog());
    EXPECT_EQ(screen->currentDialog()->findChild<QLabel*>(QStringLiteral("dialog_text"))->text(),
              QStringLiteral("From the top bar"));

    // BaseScreen asks the bar for a refresh; a re-emitted request reaches the screens through the shell's top-bar
    // requests.
    emit screen->ReloadUpperArea();
    EXPECT_EQ(bar->loadedGameLabel()->text(), QStringLiteral("Loaded Game: NONE."));
    QSignalSpy relayed(screen->topBarRequests(), &TopBarRequests::SelectTacticTemplate);
    emit bar->SelectTacticTemplate(3);
    ASSERT_EQ(relayed.count(), 1);
    EXPECT_EQ(relayed.first().first().toInt(), 3);
}

TEST(TopBarShell, EveryRelayBuildsItsStripAndPassesTheRequestOn)
{
    rkv_test::ShellFixture fx;
    UpperArea* bar = startedBar(fx);
    ASSERT_TRUE(bar);
    qRegisterMetaType<USHORT>("USHORT");

    struct Relay
    {
        const char* name;
        ScreenRequest request;  // as the menus ask, with the strip of its family
        int strip;   // -1: no strip
        int screen;  // the screen of the request that reaches the screen host
    };
    const Relay relays[] = {
        {"roster", ScreenRequest::roster(-1, -1).fromHistory().withStrip(), 0, 0},
        {"lines", ScreenRequest::lineup(0).fromHistory().withStrip(), 1, 7},
        {"tactics", ScreenRequest::tactics().withStrip(), 35, 2},
        {"templates", ScreenRequest::tacticTemplates().withStrip(), 35, 4},
        {"depth", ScreenRequest::tacticDepthCharts().withStrip(), 35, 3},
        {"standings", ScreenRequest::standings(-1).withStrip(), 2, 9},
        {"stats", ScreenRequest::leagueStats(0).withStrip(), 3, 45},
        {"league roster", ScreenRequest::leagueRoster(-5).withStrip(), 8, 36},
        {"milestones", ScreenRequest::milestoneWatch(0).withStrip(), 9, 61},
        {"league edit", ScreenRequest::leagueEdit(0).withStrip(), 10, 17},
        {"hof", ScreenRequest::hallOfFame(0).withStrip(), 11, 62},
        {"central", ScreenRequest::centralScouting(0).withStrip(), 37, 93},
        {"league home", ScreenRequest::leagueHome().withStrip(), 44, 39},
        {"league data", ScreenRequest::leagueData().withStrip(), 47, 97},
        {"schedule", ScreenRequest::schedule(true).withStrip(), -1, 10},
        {"events", ScreenRequest::leagueEvents().withStrip(), -1, 44},
        {"boxscore", ScreenRequest::boxscore(false).withStrip(), -1, 49},
        {"lh career", ScreenRequest::leagueHistoryCareer().withStrip(), 15, 73},
        {"lh players", ScreenRequest::leagueHistoryPlayerIndex().withStrip(), 16, 80},
        {"lh leaders", ScreenRequest::leagueHistoryLeaderboardsSeason(-1).withStrip(), 18, 79},
        {"lh awards", ScreenRequest::leagueHistoryAwards(0).withStrip(), 19, 82},
        {"lh allstar", ScreenRequest::leagueHistoryAllstar().withStrip(), 36, 74},
        {"lh records", ScreenRequest::leagueHistoryGameRecordsRookie().withStrip(), 41, 77},
        {"lh season", ScreenRequest::leagueHistorySeason(2015).fromHistory().withStrip(), 20, 83},
        {"lh draft", ScreenRequest::leagueHistorySeasonDraft(-1, -1).withStrip(), 21, 84},
        {"lh standings", ScreenRequest::leagueHistorySeasonStandings(-1).withStrip(), 22, 85},
        {"lh playoffs", ScreenRequest::leagueHistorySeasonPlayoffs(-1, 0).withStrip(), 23, 86},
        {"th career", ScreenRequest::teamHistoryCareer().withStrip(), 26, 66},
        {"th leaders", ScreenRequest::teamHistoryLeaderboardsCareer(-1).withStrip(), 27, 69},
        {"th players", ScreenRequest::teamHistoryPlayerIndex().withStrip(), 28, 71},
        {"th staff", ScreenRequest::teamHistoryStaffIndex().withStrip(), 29, 72},
        {"th alumni", ScreenRequest::teamHistoryAlumni().withStrip(), 38, 95},
        {"th numbers", ScreenRequest::teamHistoryJerseyNumbers().withStrip(), 39, 98},
        {"th records", ScreenRequest::teamHistoryGameRecords(false, false).withStrip(), 42, 88},
        {"th season", ScreenRequest::teamHistorySeason(-1).withStrip(), 24, 67},
        {"th draft", ScreenRequest::teamHistorySeasonDraft(-1).withStrip(), 25, 87},
        {"team home", ScreenRequest::teamHome().withStrip(), 43, 40},
        {"team data", ScreenRequest::teamData().withStrip(), 48, 96},
        {"team news", ScreenRequest::news(-1, 5, 2).withStrip(), 45, 12},
        {"league news", ScreenRequest::news(-1, -1, 2).withStrip(), 46, 12},
        {"news", ScreenRequest::news(-1, -1, -1).withStrip(), -1, 12},
        {"salary", ScreenRequest::salaryObligations(false).withStrip(), 6, 41},
        {"transfers", ScreenRequest::transferCenter(false).withStrip(), 4, 54},
        {"summary", ScreenRequest::transferSummary().withStrip(), 5, 55},
        {"staff", ScreenRequest::teamStaff().withStrip(), 30, 23},
        {"free staff", ScreenRequest::staffFreeAgents().withStrip(), 31, 24},
        {"scouting", ScreenRequest::scouting().withStrip(), 33, 26},
        {"active scouting", ScreenRequest::activeScouting().withStrip(), 34, 47},
        {"staff info", ScreenRequest::staffInfo().withStrip(), 14, 29},
        {"player", ScreenRequest::playerInfo(-1, true, -1).withStrip(), 12, 13},
        {"settings", ScreenRequest::gameSettings(1).withStrip(), 32, 59},
        {"search", ScreenRequest::search(0).withStrip(), 7, 20},
        {"home", ScreenRequest::home().withStrip(), -1, 1},
        {"finance", ScreenRequest::finance().withStrip(), -1, 6},
        {"options", ScreenRequest::managerOptions().withStrip(), -1, 31},
        {"depth charts", ScreenRequest::depthCharts().withStrip(), -1, 94},
    };
    StripNavigator navigator(bar);
    for (const Relay& relay : relays) {
        navigator.passed.clear();
        ButtonLabel* before = bar->subMenuStrip;
        openScreen(relay.request);
        ASSERT_EQ(navigator.passed.size(), 1) << relay.name;
        EXPECT_EQ(screenNumber(navigator.passed.at(0).screen), relay.screen) << relay.name;
        EXPECT_FALSE(navigator.passed.at(0).strip) << relay.name;
        if (relay.strip >= 0) {
            ASSERT_TRUE(bar->subMenuStrip) << relay.name;
            EXPECT_NE(bar->subMenuStrip, before) << relay.name;
            EXPECT_EQ(bar->subMenuStrip->type, relay.strip) << relay.name;
            EXPECT_EQ(bar->subMenuStrip->parentWidget(), bar);
        } else {
            EXPECT_EQ(bar->subMenuStrip, nullptr) << relay.name;
        }
        // At most one strip stays once the closed ones are gone.
        processDeferredDeletes();
        EXPECT_EQ(bar->findChildren<ButtonLabel*>().size(), relay.strip >= 0 ? 1 : 0) << relay.name;
        EXPECT_EQ(stripCount(*bar), relay.strip >= 0 ? 1 : 0) << relay.name;
    }
    // The dialogs of the game and manager menus close the strip and go to the dialog host.
    const struct
    {
        const char* name;
        std::function<void(UpperArea&)> click;
        DialogRequest request;
    } dialogs[] = {
        {"save as",
         [](UpperArea& b) {
             b.OpenGameMenu();
             for (QToolButton* entry : b.findChild<GameMenu*>(QStringLiteral("UpperAreaMenu"))->findChildren<QToolButton*>())
                 if (entry->text() == QStringLiteral("Save Game \n As..."))
                     entry->click();
         },
         DialogRequest::saveAs()},
        {"select gm",
         [](UpperArea& b) {
             b.OpenManagerMenu();
             emit b.findChild<ManagerMenu*>(QStringLiteral("UpperAreaMenu"))->selectGmEntry()->clicked();
         },
         DialogRequest::selectGm(false)},
        {"managers",
         [](UpperArea& b) {
             b.OpenManagerMenu();
             emit b.findChild<ManagerMenu*>(QStringLiteral("UpperAreaMenu"))->humanGmsEntry()->clicked();
         },
         DialogRequest::addRemoveGms()},
    };
    for (const auto& dialog : dialogs) {
        openScreen(ScreenRequest::roster(-1, -1).withStrip());
        ASSERT_NE(bar->subMenuStrip, nullptr) << dialog.name;
        RecordingDialogHost host;
        dialog.click(*bar);
        EXPECT_EQ(host.dialogs, (QList<DialogRequest>{dialog.request})) << dialog.name;
        EXPECT_EQ(bar->subMenuStrip, nullptr) << dialog.name;
        bar->closeDropDown();
        processDeferredDeletes();
    }
    processDeferredDeletes();
}
// The club-coloured band under the menu row lies under the strip of a page with one; a page without a strip (league
// settings, next season, the league information sheet) shows no empty bar there, also after a page with a strip.
TEST(TopBarShell, TheSubMenuBandShowsOnlyUnderAStrip)
{
    rkv_test::ShellFixture fx;
    UpperArea* bar = startedBar(fx);
    ASSERT_TRUE(bar);
    auto* band = bar->findChild<QLabel*>(QStringLiteral("sub_menu_band"));
    ASSERT_NE(band, nullptr);
    EXPECT_FALSE(band->isVisibleTo(bar)) << "no page is open yet";

    const struct
    {
        const char* name;
        ScreenRequest request;
        bool strip;
    } pages[] = {
        {"roster", ScreenRequest::roster(-1, -1).withStrip(), true},
        {"league settings", ScreenRequest::leagueSettings().withStrip(), false},
        {"scouting", ScreenRequest::scouting().withStrip(), true},
        {"next season", ScreenRequest::nextSeason().withStrip(), false},
        {"lh career", ScreenRequest::leagueHistoryCareer().withStrip(), true},
        {"league info", ScreenRequest::leagueInfo().withStrip(), false},
    };
    for (const auto& page : pages) {
        openScreen(page.request);
        processDeferredDeletes();
        EXPECT_EQ(band->isVisibleTo(bar), page.strip) << page.name;
        if (!page.strip) {
            EXPECT_EQ(bar->subMenuStrip, nullptr) << page.name;
            continue;
        }
        // The strip covers the band and lies above it, so its own look is what the player sees.
        ASSERT_NE(bar->subMenuStrip, nullptr) << page.name;
        EXPECT_TRUE(bar->subMenuStrip->geometry().contains(band->geometry())) << page.name;
        const QObjectList& children = bar->children();
        EXPECT_GT(children.indexOf(bar->subMenuStrip), children.indexOf(band)) << page.name;
    }
}

TEST(TopBarShell, StripTabsReachTheBarByRelayReEntryAndYearFeed)
{
    rkv_test::ShellFixture fx;
    UpperArea* bar = startedBar(fx);
    ASSERT_TRUE(bar);

    StripNavigator navigator(bar);
    // Kept: the roster strip's request goes on to the screen host, and the strip stays.
    openScreen(ScreenRequest::roster(-1, -1).withStrip());
    ButtonLabel* roster = bar->subMenuStrip;
    navigator.passed.clear();
    roster->request(ScreenRequest::roster(-3, -1));
    ASSERT_EQ(navigator.passed.size(), 1);
    EXPECT_EQ(navigator.passed.at(0), ScreenRequest::roster(-3, -1));
    EXPECT_EQ(bar->subMenuStrip, roster);

    // The league-history awards tab carries its page to the screen host.
    openScreen(ScreenRequest::leagueHistoryCareer().withStrip());
    navigator.passed.clear();
    bar->subMenuStrip->request(ScreenRequest::leagueHistoryAwards(2));
    ASSERT_EQ(navigator.passed.size(), 1);
    EXPECT_EQ(navigator.passed.at(0), ScreenRequest::leagueHistoryAwards(2));

    // Rebuilt: a season strip's tab has the bar build a new strip with the year.
    openScreen(ScreenRequest::teamHistorySeason(2014).withStrip());
    ButtonLabel* season = bar->subMenuStrip;
    EXPECT_EQ(season->year, 2014);
    emit bar->updateYear(2016);
    EXPECT_EQ(season->year, 2016);
    navigator.passed.clear();
    season->request(ScreenRequest::teamHistorySeasonDraft(2016));
    ASSERT_EQ(navigator.passed.size(), 1);
    EXPECT_EQ(navigator.passed.at(0), ScreenRequest::teamHistorySeasonDraft(2016));
    ASSERT_TRUE(bar->subMenuStrip);
    EXPECT_NE(bar->subMenuStrip, season);
    EXPECT_EQ(bar->subMenuStrip->type, 25);
    EXPECT_EQ(bar->subMenuStrip->year, 2016);

    // The player strip keeps the retired flag it was built with.
    openScreen(ScreenRequest::playerInfo(-1, true, 0).withStrip());
    EXPECT_TRUE(bar->subMenuStrip->retiredPlayer);
    processDeferredDeletes();
}

// The lines strip's "Tactics" tab is the way from the lines to the tactics screens: clicked under the top bar it
// opens the tactics screen under the tactics strip, though the lines strip keeps only the lines under it.
TEST(TopBarShell, TheLinesStripsTacticsTabOpensTheTacticsUnderTheirStrip)
{
    rkv_test::ShellFixture fx;
    UpperArea* bar = startedBar(fx);
    ASSERT_TRUE(bar);
    StripNavigator navigator(bar);
    openScreen(ScreenRequest::lineup(0).withStrip());
    ButtonLabel* lines = bar->subMenuStrip;
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->type, 1);
    auto* tactics = lines->findChild<QPushButton*>(QStringLiteral("_lines_tactics"));
    ASSERT_TRUE(tactics);
    ASSERT_TRUE(tactics->isEnabled());
    navigator.passed.clear();
    tactics->click();
    ASSERT_EQ(navigator.passed.size(), 1);
    EXPECT_EQ(navigator.passed.at(0), ScreenRequest::tactics());
    ASSERT_TRUE(bar->subMenuStrip);
    EXPECT_EQ(bar->subMenuStrip->type, 35);
    // The lines' own tabs stay under the lines strip.
    openScreen(ScreenRequest::lineup(0).withStrip());
    lines = bar->subMenuStrip;
    navigator.passed.clear();
    lines->findChild<QPushButton*>(QStringLiteral("_pk_lines"))->click();
    EXPECT_EQ(navigator.passed, (QList<ScreenRequest>{ScreenRequest::lineup(2)}));
    EXPECT_EQ(bar->subMenuStrip, lines);
    processDeferredDeletes();
}

TEST(TopBarShell, StandingsAndSalaryRelaysFollowTheCurrentLeague)
{
    rkv_test::ShellFixture fx;
    UpperArea* bar = startedBar(fx);
    ASSERT_TRUE(bar);
    rkv_test::FixtureWorld world(4);
    g_CurrentLeagueId = 0;
    // The strip alone: the standings screen, once opened, restyles the strip's tabs by the page it shows.
    StripNavigator navigator(bar);

    const struct
    {
        int divisions, conferences, asked, shown;
    } cases[] = {{1, 1, 0, 2}, {1, 2, 0, 1}, {4, 2, 0, 0}, {4, 1, 1, 2}, {1, 1, 3, 3}};
    for (const auto& c : cases) {
        world.league->m_vDivisionNames = QVector<QString>(6);
        world.league->m_vConferenceNames = QVector<QString>(4);
        for (int i = 0; i < c.divisions; ++i)
            world.league->m_vDivisionNames[i] = QStringLiteral("Division %1").arg(i);
        for (int i = 0; i < c.conferences; ++i)
            world.league->m_vConferenceNames[i] = QStringLiteral("Conference %1").arg(i);
        navigator.passed.clear();
        openScreen(ScreenRequest::standings(c.asked).withStrip());
        ASSERT_EQ(navigator.passed.size(), 1);
        EXPECT_EQ(navigator.passed.at(0), ScreenRequest::standings(c.shown))
            << c.divisions << " " << c.conferences << " " << c.asked;
        if (c.shown == 2 && c.asked != 2) {
            EXPECT_TRUE(bar->subMenuStrip->findChild<QPushButton*>(QStringLiteral("_league"))->styleSheet().contains(
                QStringLiteral("#fab400")));
        }
    }

    world.rules->SalaryCap = 0;
    navigator.passed.clear();
    openScreen(ScreenRequest::salaryObligations(false).withStrip());
    world.rules->SalaryCap = 80000000;
    openScreen(ScreenRequest::salaryObligations(false).withStrip());
    g_CurrentLeagueId = 77;  // names no league: counts as a league without a cap
    openScreen(ScreenRequest::salaryObligations(false).withStrip());
    openScreen(ScreenRequest::standings(0).withStrip());
    ASSERT_EQ(navigator.passed.size(), 4);
    EXPECT_EQ(navigator.passed.at(0), ScreenRequest::salaryObligations(true));
    EXPECT_EQ(navigator.passed.at(1), ScreenRequest::salaryObligations(false));
    EXPECT_EQ(navigator.passed.at(2), ScreenRequest::salaryObligations(true));
    EXPECT_EQ(navigator.passed.at(3), ScreenRequest::standings(0));
    g_CurrentLeagueId = 0xFFFF;
    processDeferredDeletes();
}

TEST(TopBarShell, BackToAScreenThatCannotBeOpenedShowsTheHistoryError)
{
    rkv_test::ShellFixture fx;
    UpperArea* bar = startedBar(fx);
    ASSERT_TRUE(bar);
    resetScreenHistory();
    // A league events page and a page id the program has no screen for.
    g_ScreenHistory[0].screenId = ScreenId::LeagueEvents;
    g_ScreenHistory[1].screenId = ScreenId::Game;
    g_HistoryCount = 2;
    g_HistoryCursor = 2;

    bar->BackSlot();
    ASSERT_TRUE(fx.baseScreen()->currentDialog());
    EXPECT_EQ(fx.baseScreen()->currentDialog()->findChild<QLabel*>(QStringLiteral("dialog_text"))->text(),
              QStringLiteral("Page History Error: page_id 60 not found"));
    EXPECT_EQ(g_HistoryCursor, 1);
    EXPECT_TRUE(g_bHistoryBack);
    EXPECT_EQ(bar->subMenuStrip, nullptr);
    fx.baseScreen()->closeDialog();
    processDeferredDeletes();
    clearScreenHistory();
    g_bHistoryBack = false;
}

TEST_F(RefreshTest, ClubLeagueAndSetupHeadlinesWithTheirPicturesAndBackground)
{
    ManagedWorld w;
    CTeam* club = w.world.teams[1];
    QList<CTeam*> backgrounds;
    QObject::connect(bar, &UpperArea::updateBackground, [&](CTeam* t, CLeague*) { backgrounds.append(t); });

    bar->UpdateUpperAreaInfo(-1, -1, club, -1, -1);
    EXPECT_TRUE(bar->headlineLabel()->text().contains(club->GetFullName().toUpper()));
    // Upper case is for the reader: the link still names its page.
    EXPECT_TRUE(bar->headlineLabel()->text().contains(QStringLiteral("href=team_info#%1").arg(club->GetId())));
    EXPECT_TRUE(bar->subLineLabel()->text().contains(QStringLiteral("POINTS")));
    EXPECT_FALSE(bar->bigLogoLabel()->isHidden());
    EXPECT_TRUE(bar->smallLogoLabel()->isHidden());
    ASSERT_EQ(backgrounds.count(), 1);
    EXPECT_EQ(backgrounds.first(), club);
    EXPECT_EQ(g_TopBarInfoKind, 2);
    // The panels wear the club's colours.
    EXPECT_TRUE(bar->findChild<QLabel*>(QStringLiteral("upper_area_background_quick"))
                    ->styleSheet()
                    .contains(club->GetPrimaryColor().name()));

    bar->UpdateUpperAreaInfo(-1, 0, nullptr, -1, -1);
    EXPECT_TRUE(bar->headlineLabel()->text().contains(w.world.league->GetName().toUpper()));
    EXPECT_EQ(g_TopBarInfoKind, 1);

    bar->UpdateUpperAreaInfo(-1, -1, nullptr, -1, -1, 0);
    EXPECT_EQ(bar->headlineLabel()->text(), QStringLiteral("GAME SETUP"));
    // With a club selected, its badge stands in the logo box beside the title rather than an empty box.
    QImage badge(90, 90, QImage::Format_ARGB32);
    badge.fill(QColor(20, 120, 200));
    club->logo = std::make_unique<QImage>(badge);
    g_CurrentTeam = club->GetId();
    bar->UpdateUpperAreaInfo(-1, -1, nullptr, -1, -1, 0);
    EXPECT_EQ(bar->headlineLabel()->text(), QStringLiteral("GAME SETUP"));
    EXPECT_FALSE(bar->bigLogoLabel()->isHidden());
    EXPECT_EQ(bar->bigLogoLabel()->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32), badge);
    g_CurrentTeam = -1;
    EXPECT_EQ(bar->loadedGameLabel()->text(), QStringLiteral("Top Bar Evenings I..."));
}

TEST_F(RefreshTest, IdsThatNameNothingChangeNeitherTextNorPicture)
{
    ManagedWorld w;
    bar->UpdateUpperAreaInfo(-1, -1, w.world.teams[0], -1, -1);
    const QString teamHeadline = bar->headlineLabel()->text();
    ASSERT_FALSE(bar->bigLogoLabel()->isHidden());
    int backgrounds = 0;
    QObject::connect(bar, &UpperArea::updateBackground, [&](CTeam*, CLeague*) { ++backgrounds; });

    // A league that does not exist: the bar stays as it was.
    bar->UpdateUpperAreaInfo(-1, 77, nullptr, -1, -1);
    EXPECT_EQ(bar->headlineLabel()->text(), teamHeadline);
    EXPECT_FALSE(bar->bigLogoLabel()->isHidden());

    // A player who does not exist, active or retired: no text, the pictures untouched, no background request.
    for (bool retired : {false, true}) {
        bar->UpdateUpperAreaInfo(-1, -1, nullptr, 99999, -1, -1, retired);
        EXPECT_TRUE(bar->headlineLabel()->text().isEmpty());
        EXPECT_TRUE(bar->subLineLabel()->text().isEmpty());
        EXPECT_FALSE(bar->bigLogoLabel()->isHidden());
    }
    EXPECT_EQ(backgrounds, 0);
    // A staff member who does not exist: empty texts.
    bar->UpdateUpperAreaInfo(-1, -1, nullptr, -1, 4242);
    EXPECT_TRUE(bar->headlineLabel()->text().isEmpty());

    // The manager's club id names nothing: SetUpperArea falls back to the first club and league 0, and the
    // calendar rows show no game.
    w.manager->teamId = 4711;
    bar->SetUpperArea();
    EXPECT_EQ(g_CurrentTeam, w.world.teams.first()->GetId());
    EXPECT_EQ(g_CurrentLeagueId, 0);
    bar->UpdateUpperArea();
    EXPECT_EQ(bar->calendarGameLabel(0)->text(), QStringLiteral("No Game"));
    EXPECT_EQ(bar->leagueLineLabel()->text(), QStringLiteral("Unemployed"));
    EXPECT_EQ(bar->clubLineLabel()->text(), QStringLiteral("Unemployed"));
    EXPECT_EQ(bar->finishTodayButton()->text(), QStringLiteral("   CONTINUE"));

    // A current team that names nothing is replaced by the first club, as a missing one is.
    g_CurrentTeam = 999;
    bar->UpdateUpperArea();
    EXPECT_EQ(g_CurrentTeam, w.world.teams.first()->GetId());
}

TEST_F(RefreshTest, GameStateLinesFollowTheManagersClubAndToday)
{
    ManagedWorld w;
    const QDate today = rkv_test::FixtureWorld::kToday;
    CTeam* club = w.world.teams[0];
    CTeam* rival = w.world.teams[2];
    w.addGame(today, rival->GetId(), club->GetId());
    Game* played = w.addGame(today.addDays(-1), club->GetId(), rival->GetId());
    played->m_bPlayed = true;
    played->m_nHomeGoals = 5;
    played->m_nAwayGoals = 1;

    bar->UpdateUpperArea();
    EXPECT_EQ(bar->finishTodayButton()->text(), QStringLiteral("   PLAY GAME"));
    // A coming game names the opponent and opens the schedule; a played one its result, the winner's goals first.
    EXPECT_TRUE(bar->calendarGameLabel(0)->text().contains(QStringLiteral(">At %1<").arg(rival->GetAbbreviation())))
        << "the 85-pixel row names the opponent short, so it is not cut";
    EXPECT_TRUE(bar->calendarGameLabel(0)->text().startsWith(QStringLiteral("<a href=page#7 ")));
    EXPECT_TRUE(bar->calendarGameLabel(1)->text().contains(QStringLiteral("W vs %1, 5-1").arg(rival->GetAbbreviation())));
    EXPECT_EQ(bar->calendarGameLabel(2)->text(), QStringLiteral("No Game"));
    EXPECT_TRUE(bar->leagueLineLabel()->text().contains(
        QStringLiteral("%1 %2").arg(w.world.league->GetAbbreviation(), w.world.league->GetSeasonPhaseText())));
    EXPECT_FALSE(bar->dateLineLabel()->text().isEmpty());
    EXPECT_EQ(bar->dateLineLabel()->text(), bar->dateLineLabel()->text().toUpper());

    // A manager who leaves the coaching to his head coach continues past the game.
    w.manager->coachGames = false;
    bar->UpdateUpperArea();
    EXPECT_EQ(bar->finishTodayButton()->text(), QStringLiteral("   CONTINUE"));

    // Outside the standard game mode the INTERNATIONAL menu goes and MANAGER and PLAY close the gap.
    g_WorldState->game_mode = 1;
    bar->UpdateUpperArea();
    EXPECT_TRUE(bar->menuButton(4)->isHidden());
    EXPECT_EQ(bar->menuButton(2)->geometry(), QRect(630, 5, 130, 30));
    EXPECT_EQ(bar->menuButton(3)->geometry(), QRect(760, 5, 100, 30));
    g_WorldState->game_mode = 0;
    bar->UpdateUpperArea();
    EXPECT_FALSE(bar->menuButton(4)->isHidden());
    EXPECT_EQ(bar->menuButton(3)->geometry(), QRect(955, 5, 100, 30));

    // No unread mail: the counter is hidden.
    bar->updateUpperAreaNewsIcon();
    EXPECT_TRUE(bar->newsCounterLabel()->isHidden());
}

// The club's record under the bar counts as the standings do under the league's rules: with ties and no point for
// an overtime loss those losses stand among the losses; where an overtime loss earns a point and there are no ties,
// beside them; where both earn a point, with the ties.
TEST_F(RefreshTest, TheClubsRecordCountsOvertimeLossesAsTheLeaguesRulesDo)
{
    ManagedWorld w;
    CTeam* club = w.world.teams[0];
    TeamStatLine& line = club->currentStatLine;
    line.regulationWins = 20;
    line.overtimeWins = 3;
    line.regulationLosses = 48;
    line.overtimeLosses = 4;
    line.ties = 5;
    line.points = 51;
    LeagueRules& rules = *w.world.rules;
    const struct
    {
        int overtimeLoss;
        int tie;
        const char* record;
    } cases[] = {{0, 1, "23-52-5, 51 Points"}, {1, 0, "23-53-4, 51 Points"}, {1, 1, "23-48-9, 51 Points"}};
    for (const auto& c : cases) {
        rules.PointsLossOvertime = c.overtimeLoss;
        rules.PointsDraw = c.tie;
        bar->UpdateUpperArea();
        EXPECT_TRUE(bar->clubRecordLabel()->text().contains(QLatin1String(c.record)))
            << c.record << " in " << bar->clubRecordLabel()->text().toStdString();
    }
}

TEST_F(RefreshTest, BackIsDisabledByTheFirstRefreshAndKeptWhileASimulationRuns)
{
    ManagedWorld w;
    bar->UpdateUpperAreaInfo(-1, 0, nullptr, -1, -1);
    EXPECT_FALSE(bar->backButton()->isEnabled());
    EXPECT_FALSE(bar->nextButton()->isEnabled());
    bar->UpdateUpperAreaInfo(-1, 0, nullptr, -1, -1);
    EXPECT_TRUE(bar->backButton()->isEnabled());

    bar->backButton()->setEnabled(false);
    g_SimulationRunning = true;
    bar->UpdateUpperAreaInfo(-1, 0, nullptr, -1, -1);
    EXPECT_FALSE(bar->backButton()->isEnabled());
    g_SimulationRunning = false;

    // Browsing back: Next on, Back on unless at the first slot; browsing forward: Next off at the newest slot.
    g_bHistoryBack = true;
    g_HistoryCursor = 0;
    bar->UpdateUpperAreaInfo(-1, 0, nullptr, -1, -1);
    EXPECT_TRUE(bar->nextButton()->isEnabled());
    EXPECT_FALSE(bar->backButton()->isEnabled());
    g_bHistoryBack = false;
    g_bHistorySkipPush = true;
    g_HistoryCount = 3;
    g_HistoryCursor = 2;
    bar->UpdateUpperAreaInfo(-1, 0, nullptr, -1, -1);
    EXPECT_TRUE(bar->backButton()->isEnabled());
    EXPECT_FALSE(bar->nextButton()->isEnabled());
    g_bHistorySkipPush = false;
    g_HistoryCount = g_HistoryCursor = 0;

    // The small player buttons and the moved sub line.
    bar->updateSubBackAndForthSlot(true);
    EXPECT_EQ(bar->subLineLabel()->geometry(), QRect(50, 210, 1000, 20));
    bar->updateSubBackAndForthSlot(false);
    EXPECT_EQ(bar->subLineLabel()->geometry(), QRect(5, 210, 1000, 20));
}

TEST(TopBarShell, MissingPicturesLeaveTheButtonsBare)
{
    {
        // A program folder without its data folder: the bar stands all the same, its icons empty.
        rkv_test::ShellFixture fx(false, true);
        UpperArea* bar = startedBar(fx);
        ASSERT_TRUE(bar);
        EXPECT_TRUE(bar->finishTodayButton()->icon().isNull());
        EXPECT_EQ(bar->finishTodayButton()->text(), QString());
    }
    {
        rkv_test::ShellFixture fx;
        UpperArea* bar = startedBar(fx);
        ASSERT_TRUE(bar);
        EXPECT_FALSE(bar->finishTodayButton()->icon().isNull());
    }
}

TEST(TopBarShell, TheSkinStylesTheBarWithoutComplaint)
{
    rkv_test::ShellFixture fx;
    StyleSheetComplaints complaints;
    StyleSheetComplaints::messages().clear();
    UpperArea* bar = startedBar(fx);
    ASSERT_TRUE(bar);
    bar->show();
    bar->grab();
    EXPECT_TRUE(StyleSheetComplaints::messages().isEmpty()) << StyleSheetComplaints::messages().join('\n').toStdString();
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("QPushButton#finishToday")));
}

TEST(TopBarShell, TheSimulationsRefreshByIdsReachesTheBar)
{
    rkv_test::ShellFixture fx;
    UpperArea* bar = startedBar(fx);
    ASSERT_TRUE(bar);
    rkv_test::FixtureWorld world(4);
    CTeam* club = world.teams[2];
    fx.baseScreen()->UpdateUpperAreaInfo(-1, -1, club->GetId(), -1, -1);
    EXPECT_TRUE(bar->headlineLabel()->text().contains(club->GetFullName().toUpper()));
    // A team id that names nothing is no team: with nothing else named, the headline stays.
    fx.baseScreen()->UpdateUpperAreaInfo(-1, -1, 4711, -1, -1);
    EXPECT_TRUE(bar->headlineLabel()->text().contains(club->GetFullName().toUpper()));
    g_CurrentTeam = -1;
    g_BackgroundTeamId = g_BackgroundLeagueId = -1;
}
