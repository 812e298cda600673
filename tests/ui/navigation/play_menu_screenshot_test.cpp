// The PLAY panel open over the real window on the X server, at the two window sizes: a club's colours, the
// targets, a full calendar of events and today's game; the window is checked for widgets outside their parents,
// overlapping boxes and empty labels, and the picture kept for people to look at.
#include "app/navigation/app_globals.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "support/managed_calendar_world.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/menus/sim_menu.h"
#include "ui/navigation/upper_area.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "foundation/settings.h"
#include "world/teams/team.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Eight clubs in their colours, the manager's first club at home today, and a season's calendar of events.
class PlayMenuGame : public rkv_test::ManagedCalendarWorld
{
public:
    PlayMenuGame() : ManagedCalendarWorld(8)
    {
        const QColor colours[] = {QColor(0, 45, 98),   QColor(0, 104, 71), QColor(120, 0, 30),  QColor(20, 20, 20),
                                  QColor(0, 83, 155),  QColor(111, 38, 61), QColor(4, 30, 66), QColor(206, 17, 38)};
        for (int i = 0; i < world.teams.size(); ++i) {
            world.teams.at(i)->primaryColour = colours[i];
            world.teams.at(i)->secondaryColour = QColor(200, 16, 46);
            world.teams.at(i)->textColour = QColor(Qt::white);
            auto logo = std::make_unique<QImage>(90, 90, QImage::Format_ARGB32);
            logo->fill(colours[i]);
            world.teams.at(i)->logo = std::move(logo);
        }
        world.teams.at(3)->nickname = QStringLiteral("Harbour Herons");
        world.rules->Trading = true;
        g_DATABASE = &database;
        const struct
        {
            int days;
            int type;
            const char* text;
        } calendar[] = {{5, 12, "Pre-Season"},         {19, 14, "Opening Day"},       {90, 16, "All-Star Announcement"},
                        {110, 28, "All-Star Game"},    {160, 5, "Trading Deadline"},  {200, 17, "Playoffs"},
                        {250, 2, "Crown League Entry Draft"},       {260, 25, "Free Agent Filing"}, {300, 14, "Next Opening Day"}};
        for (const auto& entry : calendar)
            addEvent(entry.days, entry.type, QLatin1String(entry.text));
        addGame(0, world.teams.at(0)->GetId(), world.teams.at(3)->GetId());
    }
    ~PlayMenuGame() { g_DATABASE = nullptr; }

    DATABASE database{QStringLiteral("Play Menu.lg")};
};

}  // namespace

TEST(PlayMenuOnX, TheOpenPanelFitsTheWindowAtBothSizes)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X server of the test command";
    for (const QSize& size : {QSize(1440, 900), QSize(1280, 768)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture fx;
        Main* window = fx.startForWindow(size);
        ASSERT_EQ(window->size(), size);
        BaseScreen* screen = fx.baseScreen();
        {
            PlayMenuGame game;
            g_CSettings->team_colors = true;
            // In a game the start screen is gone: the panel opens over the background under the top bar.
            screen->closeCurrentScreen();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            screen->showUpperArea(true);
            UpperArea* bar = screen->upperArea();
            bar->SetUpperArea();
            bar->UpdateUpperArea();
            bar->UpdateUpperAreaInfo(-1, -1, game.world.teams.at(0), -1, -1);
            g_CurrentTeam = game.world.teams.at(0)->GetId();
            bar->OpenSimMenu();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            auto* menu = bar->findChild<SimMenu*>(QStringLiteral("UpperAreaMenu"));
            ASSERT_NE(menu, nullptr);
            ASSERT_TRUE(menu->isVisible());
            int events = 0;
            for (QPushButton* button : menu->findChildren<QPushButton*>())
                if (button->isVisible() && button->objectName().startsWith(QStringLiteral("upperAreaButton_")))
                    ++events;
            EXPECT_EQ(events, 8);  // the ninth lies after the free-agent filing
            for (int i = 0; i < 5; ++i) {
                QCoreApplication::processEvents();
                QTest::qWait(20);
            }
            const QPixmap picture = window->grab();
            ASSERT_FALSE(picture.isNull());
            const QString name = QStringLiteral("play_menu_%1x%2.png").arg(size.width()).arg(size.height());
            const QString path = rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/') + name;
            EXPECT_TRUE(picture.save(path)) << path.toStdString();
            const QStringList problems = rkv_test::layoutProblems(window);
            EXPECT_TRUE(problems.isEmpty()) << name.toStdString() << ":\n" << problems.join('\n').toStdString();
            // Every entry reads whole at 1440 pixels: a draft's full name and a long date fit their entry (a
            // narrower window elides them, whole in the tool tip).
            for (QPushButton* button : menu->findChildren<QPushButton*>())
                if (size.width() >= 1440 && button->isVisible() &&
                    button->objectName().startsWith(QStringLiteral("upperAreaButton_"))) {
                    EXPECT_FALSE(button->text().contains(QChar(0x2026))) << qPrintable(button->text());
                    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width())
                        << qPrintable(button->text());
                }
            const QStringList cut = rkv_test::cutTexts(menu);
            EXPECT_TRUE(cut.isEmpty()) << name.toStdString() << ":\n" << cut.join('\n').toStdString();
            menu->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        fx.stop();
    }
}
