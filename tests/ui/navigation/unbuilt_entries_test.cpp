// The entries of the top bar's menus, the sub-menu strips and the live game's buttons on the real start-up: each is
// live only while its request reaches a receiver the shell wired, else disabled with "Not available yet"; the GAME
// panel keeps every entry in its place in every world; a league tab without its screen leaves the screen on view.
#include "app/navigation/app_globals.h"
#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "foundation/request_receivers.h"
#include "app/shell/base_screen.h"
#include "app/shell/screen_base.h"
#include "database/database.h"
#include "support/managed_calendar_world.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/menus/game_menu.h"
#include "ui/navigation/menus/manager_menu.h"
#include "ui/navigation/menus/national_teams_menu.h"
#include "ui/navigation/menus/sim_menu.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/matchday/game_screen.h"
#include "ui/widgets/request_entries.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMap>
#include <QtCore/QMetaMethod>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <set>

namespace {

// QObject::isSignalConnected is protected; its member pointer taken through a subclass may be called on any object.
struct SignalPeek : QObject
{
    using QObject::isSignalConnected;
};

bool signalConnected(const QObject* sender, const QByteArray& signature)
{
    const int index = sender->metaObject()->indexOfSignal(signature.constData());
    if (index < 0)
        return false;
    return (sender->*(&SignalPeek::isSignalConnected))(sender->metaObject()->method(index));
}

// The panel's own controls (arrows, selectors) by object name; the dark-text rule may add "_black" or "Black".
bool isOwnControl(const QString& name, const std::set<QString>& ownControls)
{
    for (const QString& own : ownControls)
        if (name == own || name == own + QStringLiteral("_black") || name == own + QStringLiteral("Black"))
            return true;
    return false;
}

QString entryName(const QAbstractButton* button)
{
    const QString text = button->text().simplified();
    return text.isEmpty() ? button->objectName() : text;
}

void settleUnbuiltEntries()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A game of four clubs with a human manager, open under the real shell.
class ShellGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fx.start());
        base = fx.baseScreen();
        game = std::make_unique<rkv_test::ManagedCalendarWorld>(4);
        g_DATABASE = &database;
        g_CurrentTeam = game->world.teams.first()->GetId();
        g_CurrentLeagueId = uint16_t(game->world.league->GetId());
        base->closeCurrentScreen();
        settleUnbuiltEntries();
        base->showUpperArea(true);
        bar = base->upperArea();
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override
    {
        if (bar)
            bar->closeDropDown();
        settleUnbuiltEntries();
        g_DATABASE = nullptr;
        game.reset();
        g_CurrentTeam = -1;
        if (g_WorldState)
            g_WorldState->new_game = false;
        fx.stop();
    }

    // Every visible button of the panel except the panel's own controls: an entry bound to a request that the
    // sender has wired to nobody is disabled and says "Not available yet"; one whose request is wired is not held
    // back. Returns the names of the entries that wait for their screens.
    QStringList checkEntries(QWidget* panel, const QObject* sender, const std::set<QString>& ownControls)
    {
        QStringList waiting;
        for (QAbstractButton* button : panel->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(panel) || isOwnControl(button->objectName(), ownControls))
                continue;
            const QString name = entryName(button);
            const QByteArray request = entryRequest(button);
            EXPECT_FALSE(request.isEmpty()) << "an entry that names no request: " << name.toStdString();
            if (request.isEmpty())
                continue;
            // A dialog or a question goes to the dialog host, which has every dialog the entries name but the
            // online league's team file; a screen request goes to the navigator, not out as a signal: it is live
            // while the shell opens it.
            const bool toHost = request.startsWith("dialog ") || request.startsWith("question ");
            const bool toNavigator = request.startsWith("screen ");
            if (!toHost && !toNavigator) {
                EXPECT_GE(sender->metaObject()->indexOfSignal(request.constData()), 0) << request.constData();
            }
            const bool answered =
                toHost ? request != "dialog " + QByteArray::number(int(DialogRequest::CreateTeamFile))
                       : toNavigator ? screenCanOpen(screenIdOfNumber(request.mid(7).toInt()))
                                     : signalConnected(sender, request);
            if (answered) {
                EXPECT_FALSE(entryAwaitsReceiver(button)) << name.toStdString();
                EXPECT_NE(button->toolTip(), requestNotAvailableText()) << name.toStdString();
            } else {
                EXPECT_FALSE(button->isEnabled()) << name.toStdString() << " looks live but " << request.constData()
                                                  << " reaches nobody";
                EXPECT_EQ(button->toolTip(), QStringLiteral("Not available yet")) << name.toStdString();
                waiting.append(name);
            }
        }
        return waiting;
    }

    template <class Menu>
    Menu* openPanel(void (UpperArea::*opener)())
    {
        (bar->*opener)();
        settleUnbuiltEntries();
        return bar->findChild<Menu*>(QStringLiteral("UpperAreaMenu"));
    }

    rkv_test::ShellFixture fx;
    BaseScreen* base = nullptr;
    UpperArea* bar = nullptr;
    std::unique_ptr<rkv_test::ManagedCalendarWorld> game;
    DATABASE database{QStringLiteral("Entries.lg")};
};

}  // namespace

TEST_F(ShellGame, EveryMenuEntryIsLiveOnlyWhileItsRequestHasAReceiver)
{
    QStringList waiting;
    g_WorldState->new_game = true;
    if (auto* menu = openPanel<GameMenu>(&UpperArea::OpenGameMenu))
        waiting += checkEntries(menu, bar, {QStringLiteral("save_game")});
    else
        ADD_FAILURE() << "no GAME panel";
    if (auto* menu = openPanel<TeamLeagueMenu>(&UpperArea::OpenLeagueMenu))
        waiting += checkEntries(menu, bar,
                                {QStringLiteral("upper_area_back_button_small"),
                                 QStringLiteral("upper_area_next_button_small"),
                                 QStringLiteral("upperAreaDropDownButton")});
    else
        ADD_FAILURE() << "no TEAM + LEAGUE panel";
    if (auto* menu = openPanel<ManagerMenu>(&UpperArea::OpenManagerMenu))
        waiting += checkEntries(menu, bar, {});
    else
        ADD_FAILURE() << "no MANAGER panel";
    if (auto* menu = openPanel<SimMenu>(&UpperArea::OpenSimMenu))
        waiting += checkEntries(menu, bar, {});
    else
        ADD_FAILURE() << "no PLAY panel";
    if (auto* menu = openPanel<NationalTeamsMenu>(&UpperArea::OpenNatTeamsMenu)) {
        waiting += checkEntries(menu, bar,
                                {QStringLiteral("upper_area_back_button_small"),
                                 QStringLiteral("upper_area_next_button_small"),
                                 QStringLiteral("upperAreaDropDownButton")});
        // The tournament's "Schedule" opens the schedule of the national-team tournaments.
        QPushButton* schedule = nullptr;
        for (QPushButton* button : menu->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Schedule") && entryRequest(button) == screenEntryRequest(ScreenId::Schedule))
                schedule = button;
        ASSERT_NE(schedule, nullptr);
        EXPECT_TRUE(schedule->isEnabled());
    } else {
        ADD_FAILURE() << "no INTERNATIONAL panel";
    }
    // Every entry of the five panels reaches its screen or dialog.
    EXPECT_TRUE(waiting.isEmpty()) << waiting.join(QStringLiteral(", ")).toStdString();
    // Setup / Options leads to the game settings screen: held back exactly while BaseScreen has no such screen.
    EXPECT_EQ(waiting.contains(QStringLiteral("Setup / Options")),
              !screenCanOpen(ScreenId::Settings));
    std::cout << "Held back until their screens exist: " << waiting.join(QStringLiteral(", ")).toStdString() << "\n";
}

TEST_F(ShellGame, EveryStripTabIsLiveOnlyWhileItsRequestHasAReceiver)
{
    QStringList waiting;
    for (int type = 0; type < 49; ++type) {
        SCOPED_TRACE(type);
        auto* strip = new ButtonLabel(bar, type, false);
        strip->updateDialog(-1);
        for (const QString& name : checkEntries(strip, bar, {}))
            waiting.append(QStringLiteral("%1:%2").arg(type).arg(name));
        delete strip;
    }
    // The league statistics and the league history strips lead to screens the program does not have yet.
    EXPECT_TRUE(waiting.contains(QStringLiteral("3:Leaders")) ||
                screenCanOpen(ScreenId::LeagueStats));
    std::cout << "Tabs held back: " << waiting.join(QStringLiteral(", ")).toStdString() << "\n";
}

TEST_F(ShellGame, TheLiveGamesButtonsAreLiveOnlyWhileTheirPagesExist)
{
    base->openScreen(ScreenRequest::game());
    settleUnbuiltEntries();
    auto* screen = base->findChild<GameScreen*>();
    ASSERT_NE(screen, nullptr);
    QStringList waiting;
    int checked = 0;
    for (QPushButton* button :
         screen->findChildren<QPushButton*>(QStringLiteral("GameControlButton"), Qt::FindDirectChildrenOnly)) {
        if (button->text() == QStringLiteral("GAME"))
            continue;  // the tab of the page on view
        ++checked;
        const QByteArray request = entryRequest(button);
        ASSERT_FALSE(request.isEmpty()) << button->text().toStdString();
        // A page goes to the navigator, which must be able to open it; the options go by the screen's signal,
        // which must reach the shell.
        const QMap<QString, ScreenId> pages = {{QStringLiteral("STRATEGY"), ScreenRequest::gameLineup(false).screen},
                                          {QStringLiteral("STATS"), ScreenRequest::gameStats().screen},
                                          {QStringLiteral("BOX SCORE"), ScreenRequest::gameReport().screen}};
        const bool answered = pages.contains(button->text()) ? screenCanOpen(pages.value(button->text()))
                                                             : signalConnected(screen, request);
        if (answered) {
            EXPECT_FALSE(entryAwaitsReceiver(button)) << button->text().toStdString();
        } else {
            EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
            EXPECT_EQ(button->toolTip(), QStringLiteral("Not available yet")) << button->text().toStdString();
            waiting.append(button->text());
        }
    }
    EXPECT_EQ(checked, 4);
    std::cout << "Live game buttons held back: " << waiting.join(QStringLiteral(", ")).toStdString() << "\n";
    base->ReturnFromGameSlot();
    settleUnbuiltEntries();
}

TEST_F(ShellGame, TheGamePanelKeepsEveryEntryInItsPlaceInEveryWorld)
{
    struct Place
    {
        QRect geometry;
        bool visible;
        QString text;
    };
    QList<QList<Place>> states;
    struct State
    {
        bool fresh;
        bool gameOpen;
    };
    for (const State state : {State{true, true}, State{false, true}, State{true, false}, State{false, false}}) {
        g_WorldState->new_game = state.fresh;
        g_DATABASE = state.gameOpen ? &database : nullptr;
        auto* menu = openPanel<GameMenu>(&UpperArea::OpenGameMenu);
        ASSERT_NE(menu, nullptr);
        QList<Place> places;
        for (QToolButton* entry : menu->findChildren<QToolButton*>())
            places.append({entry->geometry(), entry->isVisibleTo(menu), entry->text()});
        EXPECT_EQ(places.size(), 7);
        int shown = 0;
        for (const Place& place : places)
            shown += place.visible ? 1 : 0;
        EXPECT_EQ(shown, 6) << "fresh " << state.fresh;
        for (QToolButton* entry : menu->findChildren<QToolButton*>())
            if (entry->text() == QStringLiteral("Save As \n Quickstart")) {
                // Not removed after the first day: disabled, and the tool tip says why.
                EXPECT_EQ(entry->isEnabled(), state.fresh && !entryAwaitsReceiver(entry));
                if (!state.fresh) {
                    EXPECT_FALSE(entry->toolTip().isEmpty());
                }
            }
        states.append(places);
    }
    g_DATABASE = &database;
    for (int s = 1; s < states.size(); ++s)
        for (int i = 0; i < states[0].size() && i < states[s].size(); ++i) {
            EXPECT_EQ(states[s][i].text, states[0][i].text);
            EXPECT_EQ(states[s][i].geometry, states[0][i].geometry) << states[0][i].text.toStdString();
            EXPECT_EQ(states[s][i].visible, states[0][i].visible) << states[0][i].text.toStdString();
        }
    // The shown entries never overlap.
    for (int i = 0; i < states[0].size(); ++i)
        for (int j = i + 1; j < states[0].size(); ++j)
            if (states[0][i].visible && states[0][j].visible) {
                EXPECT_FALSE(states[0][i].geometry.intersects(states[0][j].geometry))
                    << states[0][i].text.toStdString() << " / " << states[0][j].text.toStdString();
            }
}

TEST_F(ShellGame, LeagueStatsWithoutItsScreenLeavesTheScreenOnViewAsItWas)
{
    openScreen(ScreenRequest::standings(-1).withStrip());
    settleUnbuiltEntries();
    auto* menu = openPanel<TeamLeagueMenu>(&UpperArea::OpenLeagueMenu);
    ASSERT_NE(menu, nullptr);
    ButtonLabel* strip = bar->subMenuStrip;
    ASSERT_NE(strip, nullptr);
    const int stripType = strip->type;
    const ScreenBase* screen = base->currentScreen();
    const QString headline = bar->headlineLabel()->text();
    const QString subLine = bar->subLineLabel()->text();

    QPushButton* stats = nullptr;
    for (QPushButton* button : menu->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Stats") && button->x() == 532)
            stats = button;
    ASSERT_NE(stats, nullptr);
    stats->click();
    settleUnbuiltEntries();
    if (screenCanOpen(ScreenId::LeagueStats)) {
        ASSERT_NE(bar->subMenuStrip, nullptr);
        EXPECT_EQ(int(bar->subMenuStrip->type), 3);  // the statistics screen exists now: its strip shows
        return;
    }
    // The entry is held back: its click reaches neither the top bar's relay nor the screen host.
    EXPECT_FALSE(stats->isEnabled());
    ASSERT_NE(bar->subMenuStrip, nullptr);
    EXPECT_EQ(bar->subMenuStrip, strip);
    EXPECT_EQ(int(bar->subMenuStrip->type), stripType);
    EXPECT_EQ(base->currentScreen(), screen);
    EXPECT_EQ(bar->headlineLabel()->text(), headline);
    EXPECT_EQ(bar->subLineLabel()->text(), subLine);
}
