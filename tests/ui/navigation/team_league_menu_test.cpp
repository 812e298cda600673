// The TEAM + LEAGUE CONTROLS panel on the top bar, offscreen: the selectors change the selection and refresh the
// bar, the arrows step, the entries ask the top bar for their screens, and the club colour sets the text colour.
#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/dialog_requests.h"
#include "support/screen_requests.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/widgets/connection_guard.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "ui/navigation/upper_area.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "foundation/settings.h"
#include "world/teams/team.h"

#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

class TeamLeagueMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_WindowWidth = 1024;
        g_CSettings->team_colors = false;
        // Names that sort differently from the list order: Bay, Cove, Dale, Anchor.
        const char* const names[] = {"Bay", "Cove", "Dale", "Anchor"};
        for (int i = 0; i < 4; ++i)
            world.teams[i]->name = QLatin1String(names[i]);
        manager = new CPersonal;
        manager->teamId = world.teams[0]->GetId();
        manager->nationalTeamId = -1;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        g_CurrentTeam = world.teams[0]->GetId();
        g_CurrentLeagueId = uint16_t(world.league->GetId());
        g_SelectedDraftId = -1;
        parent.resize(1024, 768);
        bar = new UpperArea(&parent);
    }
    void TearDown() override
    {
        delete bar;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (Draft* draft : drafts)
            g_DraftList.removeOne(draft);
        qDeleteAll(drafts);
        g_PersonalList.removeOne(manager);
        delete manager;
        g_CurrentManagerIndex = 0;
        g_CurrentTeam = -1;
        g_CurrentLeagueId = 0xFFFF;
        g_SelectedDraftId = -1;
    }

    TeamLeagueMenu* openPanel()
    {
        bar->OpenLeagueMenu();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return bar->findChild<TeamLeagueMenu*>(QStringLiteral("UpperAreaMenu"));
    }

    static QPushButton* entry(TeamLeagueMenu* menu, const QString& text)
    {
        for (QPushButton* button : menu->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (button->text() == text)
                return button;
        return nullptr;
    }

    // The two back or next arrows: the league's (upper) first, then the team's.
    static QList<QPushButton*> arrows(TeamLeagueMenu* menu, const char* name)
    {
        QList<QPushButton*> found = menu->findChildren<QPushButton*>(QLatin1String(name));
        std::sort(found.begin(), found.end(), [](QPushButton* a, QPushButton* b) { return a->y() < b->y(); });
        return found;
    }

    static QAction* actionFor(QMenu* menu, int id)
    {
        for (QAction* action : menu->actions())
            if (action->data().isValid() && action->data().toInt() == id)
                return action;
        return nullptr;
    }

    rkv_test::ConnectionGuard guard;
    rkv_test::ScopedSettings settings;
    rkv_test::FixtureWorld world{4};
    QWidget parent;
    UpperArea* bar = nullptr;
    CPersonal* manager = nullptr;
    QList<Draft*> drafts;
};

TEST_F(TeamLeagueMenuTest, ChoosingAClubOrALeagueChangesTheSelectionAndRefreshesTheBar)
{
    CLeague* second = world.addLeague(2);
    second->m_sName = QStringLiteral("Second Fixture League");
    // A standard game lists the leagues of the United States (no nation chosen).
    world.league->m_nNationIndex = uint16_t(rkv_test::FixtureWorld::nationIndex(world.usa));
    second->m_nNationIndex = world.league->m_nNationIndex;
    TeamLeagueMenu* menu = openPanel();
    ASSERT_NE(menu, nullptr);
    QSignalSpy mainScreen(bar, SIGNAL(updateMainScreen(bool, bool)));

    // The team menu: the manager's club, then the section of the league's clubs (a header without data) by name.
    const QList<QAction*> actions = menu->teamMenu()->actions();
    ASSERT_EQ(actions.size(), 6);
    EXPECT_EQ(actions[0]->data().toInt(), world.teams[0]->GetId());
    EXPECT_FALSE(actions[1]->data().isValid());
    EXPECT_EQ(actions[2]->text(), world.teams[3]->GetFullName(-1));  // Anchor first

    actions[1]->trigger();  // the header does nothing
    EXPECT_EQ(g_CurrentTeam, world.teams[0]->GetId());
    EXPECT_EQ(mainScreen.count(), 0);

    actionFor(menu->teamMenu(), world.teams[2]->GetId())->trigger();  // as the pop-up does
    EXPECT_EQ(g_CurrentTeam, world.teams[2]->GetId());
    ASSERT_EQ(mainScreen.count(), 1);
    EXPECT_EQ(mainScreen[0][0].toBool(), false);
    EXPECT_EQ(mainScreen[0][1].toBool(), true);
    EXPECT_EQ(menu->teamSelector()->text(), world.teams[2]->GetFullName(-1).toUpper());

    // A league from the league menu: its clubs fill the team menu; the club shown stays.
    QAction* league = actionFor(menu->leagueMenu(), second->GetId());
    ASSERT_NE(league, nullptr);
    league->trigger();
    EXPECT_EQ(g_CurrentLeagueId, second->GetId());
    EXPECT_EQ(g_CurrentTeam, world.teams[2]->GetId());
    EXPECT_EQ(mainScreen.count(), 2);
    EXPECT_EQ(menu->leagueSelector()->text(), QStringLiteral("SECOND FIXTURE LEAGUE"));
    ASSERT_EQ(menu->teamList().size(), 2);
    EXPECT_EQ(menu->teamList()[0]->GetLeagueId(), second->GetId());
}

TEST_F(TeamLeagueMenuTest, ArrowsStepThroughTheLeaguesClubsAndWrap)
{
    TeamLeagueMenu* menu = openPanel();
    ASSERT_NE(menu, nullptr);
    QPushButton* teamNext = arrows(menu, "upper_area_next_button_small").value(1);
    QPushButton* teamBack = arrows(menu, "upper_area_back_button_small").value(1);
    ASSERT_TRUE(teamNext && teamBack);
    QSignalSpy mainScreen(bar, SIGNAL(updateMainScreen(bool, bool)));

    // By name: Anchor (3), Bay (0), Cove (1), Dale (2). The manager's Bay is selected.
    const int expectedNext[] = {1, 2, 3, 0};
    for (int expected : expectedNext) {
        teamNext->click();
        EXPECT_EQ(g_CurrentTeam, world.teams[expected]->GetId());
    }
    teamBack->click();
    EXPECT_EQ(g_CurrentTeam, world.teams[3]->GetId());
    teamBack->click();  // back from the first (Anchor) wraps to the last (Dale)
    EXPECT_EQ(g_CurrentTeam, world.teams[2]->GetId());
    EXPECT_EQ(mainScreen.count(), 6);

    // The league arrows wrap over a single league and keep it.
    arrows(menu, "upper_area_next_button_small").value(0)->click();
    EXPECT_EQ(g_CurrentLeagueId, world.league->GetId());
}

TEST_F(TeamLeagueMenuTest, EntriesAskTheTopBarForTheirScreens)
{
    world.rules->Trading = true;
    world.rules->TradingDeadline = false;
    TeamLeagueMenu* menu = openPanel();
    ASSERT_NE(menu, nullptr);

    struct Case
    {
        const char* entry;
        ScreenRequest request;  // each with the strip of its family
    };
    const Case cases[] = {
        {"Unsigned Draftees", ScreenRequest::unsignedDraftees()},
        {"Trade Offer", ScreenRequest::tradeOffer(-1)},  // a new offer
        {"Finances", ScreenRequest::finance()},
        {"Front Office", ScreenRequest::leagueRoster(-5)},
        {"Events", ScreenRequest::leagueEvents()},
        {"TEAM (Info)", ScreenRequest::teamData()},
        {"Roster", ScreenRequest::roster(-1, -1)},
    };
    for (const Case& c : cases) {
        QPushButton* button = entry(menu, QLatin1String(c.entry));
        ASSERT_NE(button, nullptr) << c.entry;
        RecordingScreenNavigator navigator;
        button->click();
        ASSERT_EQ(navigator.requests.size(), 1) << c.entry;
        EXPECT_EQ(navigator.last(), ScreenRequest(c.request).withStrip()) << c.entry;
    }

    RecordingDialogHost host;
    menu->findChild<QPushButton*>(QStringLiteral("world_button"))->click();
    EXPECT_EQ(host.dialogs, (QList<DialogRequest>{DialogRequest::popupMenu(2)}));
}

TEST_F(TeamLeagueMenuTest, DraftEntriesOpenOnlyADraftThatExists)
{
    TeamLeagueMenu* menu = openPanel();
    ASSERT_NE(menu, nullptr);
    RecordingScreenNavigator navigator;

    // The league has no draft: no log entry shows and the day's draft entry opens nothing.
    g_SelectedDraftId = 3;
    ASSERT_TRUE(QMetaObject::invokeMethod(menu, "openDraftScreen"));
    ASSERT_TRUE(QMetaObject::invokeMethod(menu, "openDraftLogSlot"));
    EXPECT_EQ(navigator.count(ScreenRequest::draft().screen), 0);
    EXPECT_EQ(navigator.count(ScreenRequest::draftLog().screen), 0);
    EXPECT_EQ(g_SelectedDraftId, 3);
    for (QPushButton* button : menu->findChildren<QPushButton*>())
        if (button->toolTip() == QLatin1String("View the picks made in previous drafts.")) {
            EXPECT_TRUE(button->isHidden());
        }

    // With its entry draft the log entry reads and opens it.
    auto* draft = new Draft;
    draft->m_iId = g_DraftList.size();
    draft->m_sName = QStringLiteral("Fixture Entry Draft");
    g_DraftList.append(draft);
    drafts.append(draft);
    world.league->m_iDraftIndex = draft->m_iId;
    menu->updateDialog();
    QPushButton* log = entry(menu, QStringLiteral("Fixture Entry Draft Log"));
    ASSERT_NE(log, nullptr);
    EXPECT_FALSE(log->isHidden());
    log->click();
    EXPECT_EQ(navigator.count(ScreenRequest::draftLog().screen), 1);
    EXPECT_EQ(g_SelectedDraftId, draft->m_iId);
    ASSERT_TRUE(QMetaObject::invokeMethod(menu, "openDraftScreen"));
    EXPECT_EQ(navigator.count(ScreenRequest::draft().screen), 1);

    // A draft name too long for the entry with its "Log" drops the word first and is never drawn cut off: what
    // the entry shows fits it, and its tool tip names the whole log.
    draft->m_sName = QStringLiteral("Northern Crown Hockey League Entry Draft");
    menu->updateDialog();
    QPushButton* longLog = nullptr;
    for (QPushButton* button : menu->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (button->toolTip() == QLatin1String("Northern Crown Hockey League Entry Draft Log"))
            longLog = button;
    ASSERT_NE(longLog, nullptr);
    EXPECT_FALSE(longLog->text().endsWith(QStringLiteral(" Log")));
    longLog->ensurePolished();
    EXPECT_LE(longLog->fontMetrics().horizontalAdvance(longLog->text()), longLog->width());
}

TEST_F(TeamLeagueMenuTest, TheClubColourSetsLightOrDarkTextOnThePanel)
{
    g_CSettings->team_colors = true;
    g_CSettings->style_upper_area_menu = QStringLiteral("QWidget#UpperAreaMenu { background: [BGCOLOR]; }");
    struct Case
    {
        int grey;
        const char* entryColour;
        const char* selectorName;
        const char* rosterName;
    };
    const Case cases[] = {
        {128, "color: #FEFEF4", "upperAreaDropDownButton", "roster_button"},  // luminance 128: light
        {130, "color: black", "upperAreaDropDownButtonBlack", "roster_button_black"},
    };
    for (const Case& c : cases) {
        world.teams[0]->secondaryColour = QColor(c.grey, c.grey, c.grey);
        TeamLeagueMenu* menu = openPanel();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(entry(menu, QStringLiteral("Finances"))->styleSheet().contains(QLatin1String(c.entryColour)))
            << c.grey;
        EXPECT_EQ(menu->teamSelector()->objectName(), QLatin1String(c.selectorName)) << c.grey;
        EXPECT_EQ(menu->leagueSelector()->objectName(), QLatin1String(c.selectorName)) << c.grey;
        EXPECT_EQ(entry(menu, QStringLiteral("Roster"))->objectName(), QLatin1String(c.rosterName)) << c.grey;
        QLabel* drafts = menu->findChild<QLabel*>(QStringLiteral("upperAreaText5"));
        ASSERT_NE(drafts, nullptr);
        EXPECT_TRUE(drafts->styleSheet().contains(c.grey == 128 ? "#ffffff" : "#000000")) << c.grey;
    }

    // Without club colours the panel wears the tables' header style.
    g_CSettings->team_colors = false;
    g_CSettings->style_table_header_normal = QStringLiteral("QWidget { background: #202020; }");
    EXPECT_EQ(openPanel()->styleSheet(), g_CSettings->style_table_header_normal);
}

TEST_F(TeamLeagueMenuTest, NoClubNoLeagueAndAnEmptyLeagueFallBackQuietly)
{
    // A league without clubs and a manager without a club: the team menu is empty and the team arrows keep the
    // selection; every entry and arrow still answers without a fault.
    CLeague* empty = world.addLeague(0);
    g_CurrentLeagueId = uint16_t(empty->GetId());
    manager->teamId = -1;
    g_CurrentTeam = world.teams[1]->GetId();  // a club of another league
    TeamLeagueMenu* menu = openPanel();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->teamMenu()->actions().isEmpty());
    EXPECT_TRUE(menu->teamList().isEmpty());
    QSignalSpy mainScreen(bar, SIGNAL(updateMainScreen(bool, bool)));
    for (QPushButton* arrow : arrows(menu, "upper_area_next_button_small") + arrows(menu, "upper_area_back_button_small"))
        arrow->click();
    EXPECT_EQ(g_CurrentTeam, world.teams[1]->GetId());
    EXPECT_EQ(mainScreen.count(), 4);

    // No league selected at all.
    g_CurrentLeagueId = 0xFFFF;
    menu = openPanel();
    ASSERT_NE(menu, nullptr);
    RecordingScreenNavigator navigator;
    for (QPushButton* button : menu->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (button->isVisibleTo(menu) && !button->menu() &&  // a selector would open its pop-up and wait
            button->objectName() != QLatin1String("upper_area_next_button_small") &&
            button->objectName() != QLatin1String("upper_area_back_button_small"))
            button->click();
    EXPECT_EQ(navigator.count(ScreenRequest::standings().screen), 1);
    EXPECT_EQ(g_CurrentLeagueId, 0xFFFF);
}

}  // namespace
