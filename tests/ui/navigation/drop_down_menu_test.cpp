// The top bar's drop-down panels: one open at a time, rebuilt when opened again, club-coloured only with team
// colours on, and every connection of every panel made.
#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "support/fixture_world.h"
#include "support/widgets/connection_guard.h"
#include "ui/navigation/menus/drop_down_menu.h"
#include "ui/navigation/upper_area.h"
#include "foundation/settings.h"
#include "world/teams/team.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

// The panels are opened on a top bar whose parent is never shown, and the tests then look at the
// bar's children. Opening a panel retires the one before it through a deferred deletion, so the
// tests deliver those events before they count panels or expect the old pointer to be null. The
// colour settings and the current club are globals that the fixture sets before the bar is built
// and resets after it is deleted.
class DropDownMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_WindowWidth = 1024;
        // Settings that already exist are used and left in place. Only an object created here is
        // deleted in TearDown().
        ownSettings = !g_CSettings;
        if (ownSettings)
            g_CSettings = new CSettings;
        oldTeamColours = g_CSettings->team_colors;
        g_CurrentTeam = world.teams.first()->GetId();
        parent.resize(1024, 768);
        bar = new UpperArea(&parent);
    }
    void TearDown() override
    {
        delete bar;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_CSettings->team_colors = oldTeamColours;
        if (ownSettings) {
            delete g_CSettings;
            g_CSettings = nullptr;
        }
        g_CurrentTeam = -1;
    }

    // The parent is never shown, so isVisible() would be false for all panels. isVisibleTo(bar)
    // leaves out only those hidden below the bar.
    QList<DropDownMenu*> livePanels() const
    {
        QList<DropDownMenu*> live;
        for (DropDownMenu* menu : bar->findChildren<DropDownMenu*>())
            if (menu->isVisibleTo(bar))
                live.append(menu);
        return live;
    }

    // Members are destroyed in reverse order, so the guard, declared first, outlives the world and
    // the widgets.
    rkv_test::ConnectionGuard guard;
    rkv_test::FixtureWorld world{2};
    QWidget parent;
    UpperArea* bar = nullptr;
    bool ownSettings = false;
    bool oldTeamColours = false;
};

TEST_F(DropDownMenuTest, EachTabOpensItsPanelAndClosesThePreviousOne)
{
    // The three arrays run in parallel. The openers are called by name, and invokeMethod returns
    // false when the bar has no invokable method of that name.
    const char* const openers[] = {"OpenGameMenu", "OpenLeagueMenu", "OpenManagerMenu", "OpenSimMenu"};
    const char* const classes[] = {"GameMenu", "TeamLeagueMenu", "ManagerMenu", "SimMenu"};
    const int tabs[] = {0, 1, 2, 3};
    // A QPointer turns null when its object is destroyed, so it can be asked about a panel that is
    // already gone.
    QPointer<DropDownMenu> previous;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(QMetaObject::invokeMethod(bar, openers[i]));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(previous.isNull()) << openers[i];
        const QList<DropDownMenu*> live = livePanels();
        ASSERT_EQ(live.size(), 1) << openers[i];
        EXPECT_TRUE(live.first()->inherits(classes[i]));
        EXPECT_EQ(live.first()->objectName(), QStringLiteral("UpperAreaMenu"));
        // At this window width the panel is 1024 - 510 = 514 wide and ends at 340 + 514 = 854,
        // which leaves 170 to its right.
        EXPECT_EQ(live.first()->geometry(), QRect(340, 35, 1024 - 510, 110));
        // The open tab wears the selected style, the others the plain one.
        EXPECT_NE(bar->menuButton(tabs[i])->styleSheet(), bar->menuButton(tabs[(i + 1) % 4])->styleSheet());
        previous = live.first();
    }
    // The same tab again: a fresh panel replaces the open one.
    bar->OpenSimMenu();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(previous.isNull());
    EXPECT_EQ(livePanels().size(), 1);
}

TEST_F(DropDownMenuTest, ClubColoursStyleThePanelOnlyWithTeamColoursOn)
{
    // The template holds both placeholders, so a filled sheet can be told from an untouched one.
    g_CSettings->style_upper_area_menu = QStringLiteral("QWidget#UpperAreaMenu { background: [BGCOLOR]; color: [TEXTCOLOR]; }");
    g_CSettings->team_colors = false;
    bar->OpenManagerMenu();
    ASSERT_EQ(livePanels().size(), 1);
    EXPECT_TRUE(livePanels().first()->styleSheet().isEmpty());

    g_CSettings->team_colors = true;
    bar->OpenManagerMenu();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(livePanels().size(), 1);
    const QString sheet = livePanels().first()->styleSheet();
    EXPECT_TRUE(sheet.contains(QStringLiteral("rgba("))) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains(QStringLiteral("[BGCOLOR]")));
}

}  // namespace
