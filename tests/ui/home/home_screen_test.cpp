// The home page offscreen: box contents from the settings with their defaults, a content choice that lasts, and
// the tasks box's links relayed to the framework.
#include "app/app_globals.h"
#include "app/home_boxes.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/shell_fixture.h"
#include "ui/screens/home/home_screen.h"
#include "ui/widgets/home_box.h"
#include "world/personal.h"
#include "world/settings.h"
#include "world/teams/team.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

class HomePage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rkv_test::resetShellState();
        ASSERT_TRUE(m_prefs.isValid());
        g_FolderList = QStringList{m_prefs.path(), m_prefs.path(), m_prefs.path(),
                                   m_prefs.path(), m_prefs.path(), m_prefs.path()};
        m_previousSettings = g_CSettings;
        g_CSettings = &m_settings;
        std::fill(std::begin(m_settings.home_content), std::end(m_settings.home_content), uint16_t(0));
        host = std::make_unique<QWidget>();
        host->setGeometry(0, 0, 1280, 720);
        g_ContentX = 0;
        g_ContentY = 0;
        g_UpperAreaHeight = 0;
    }
    void TearDown() override
    {
        host.reset();
        g_CSettings = m_previousSettings;
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        qDeleteAll(g_TeamList);
        g_TeamList.clear();
        g_CurrentManagerIndex = -1;
        rkv_test::resetShellState();
    }
    void addManagerWithTeam()
    {
        auto* team = new CTeam;
        team->id = 0;
        g_TeamList.append(team);
        auto* manager = new CPersonal;
        manager->teamId = 0;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = 0;
    }

    rkv_test::ConnectionGuard guard;
    QTemporaryDir m_prefs;
    CSettings m_settings;
    CSettings* m_previousSettings = nullptr;
    std::unique_ptr<QWidget> host;
};

}  // namespace

TEST_F(HomePage, DefaultsGoIntoTheSettingsAndBoxOneKeepsTheNextGame)
{
    m_settings.home_content[0] = 9;
    m_settings.home_content[2] = 18;
    addManagerWithTeam();
    HomeScreen screen(host.get());
    const uint16_t expected[kHomeBoxCount] = {1, 3, 18, 6, 4, 2, 7};
    const QVector<QRect> places = homeBoxGeometry(screen.width(), screen.height());
    for (int box = 1; box <= kHomeBoxCount; ++box) {
        EXPECT_EQ(m_settings.home_content[box - 1], expected[box - 1]) << box;
        ASSERT_NE(screen.box(box), nullptr);
        EXPECT_EQ(screen.box(box)->content(), expected[box - 1]) << box;
        EXPECT_EQ(screen.box(box)->geometry(), places.at(box - 1)) << box;
        EXPECT_FALSE(screen.box(box)->isHidden()) << box;
        auto* dropDown = screen.box(box)->findChild<QPushButton*>(QStringLiteral("drop_down_home"));
        ASSERT_NE(dropDown, nullptr);
        EXPECT_EQ(dropDown->isHidden(), box == 1) << box;
    }
    EXPECT_EQ(screen.objectName(), QStringLiteral("HomeScreen"));
    EXPECT_EQ(g_CurrentTeam, 0);
}

TEST_F(HomePage, WithoutAManagerTheBoxesWaitHidden)
{
    HomeScreen screen(host.get());
    for (int box = 1; box <= kHomeBoxCount; ++box)
        EXPECT_TRUE(screen.box(box)->isHidden()) << box;
}

TEST_F(HomePage, AContentChoiceIsStoredAndSurvivesARebuild)
{
    addManagerWithTeam();
    {
        HomeScreen screen(host.get());
        HomescreenLabel* box = screen.box(5);
        QMenu* menu = box->findChild<QPushButton*>(QStringLiteral("drop_down_home"))->menu();
        ASSERT_NE(menu, nullptr);
        QAction* finances = nullptr;
        for (QAction* action : menu->actions())
            if (action->data().toInt() == HOME_FINANCES)
                finances = action;
        ASSERT_NE(finances, nullptr);
        finances->trigger();
        EXPECT_EQ(box->content(), HOME_FINANCES);
        EXPECT_EQ(m_settings.home_content[4], HOME_FINANCES);
        EXPECT_NE(box->findChild<QLabel*>(QStringLiteral("SalaryCapSpare")), nullptr);
    }
    EXPECT_TRUE(QFile::exists(m_prefs.filePath(QStringLiteral("settings.dat"))));
    HomeScreen again(host.get());
    EXPECT_EQ(again.box(5)->content(), HOME_FINANCES);
    // Without a cap the cap rows read "-".
    EXPECT_EQ(again.box(5)->findChild<QLabel*>(QStringLiteral("SalaryCapSpare"))->text(), QStringLiteral("-"));
}

TEST_F(HomePage, TaskLinksReachTheFramework)
{
    addManagerWithTeam();
    HomeScreen screen(host.get());
    HomescreenLabel* tasks = screen.box(7);
    ASSERT_EQ(tasks->content(), HOME_TASKS);
    auto* text = tasks->findChild<QLabel*>(QStringLiteral("transparent"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text().contains(QStringLiteral("href=page#0;-1 ")));
    QSignalSpy links(&screen, SIGNAL(openLabelLink(QString)));
    emit text->linkActivated(QStringLiteral("page#0;-1"));
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links.at(0).at(0).toString(), QStringLiteral("page#0;-1"));
}
