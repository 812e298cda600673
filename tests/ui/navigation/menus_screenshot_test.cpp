// The GAME panel, the league statistics and history strips and the quick start's description on the X server at
// both window sizes, plain and in a club's light colours: pictures kept for people to look at, and the entries'
// text checked to stand out from what lies behind it.
#include "app/navigation/app_globals.h"
#include "foundation/settings_file.h"
#include "foundation/globals.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "database/database.h"
#include "support/managed_calendar_world.h"
#include "support/saved_world.h"
#include "support/test_environment.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/load_quickstart_dialog.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/menus/game_menu.h"
#include "ui/navigation/upper_area.h"
#include "foundation/settings.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <algorithm>
#include <cmath>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <gtest/gtest.h>

namespace {

void settleMenusScreenshot()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(20);
    }
}

void keepMenusScreenshot(QWidget* widget, const QString& name)
{
    const QPixmap picture = widget->grab();
    ASSERT_FALSE(picture.isNull());
    const QString path = rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/') + name;
    EXPECT_TRUE(picture.save(path)) << path.toStdString();
}

double luminance(const QColor& c)
{
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The contrast between the lightest and the darkest colour drawn inside the widget: text that cannot be told from
// its ground gives a ratio near 1.
double drawnContrast(const QImage& image)
{
    double lightest = 0, darkest = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double l = luminance(image.pixelColor(x, y));
            lightest = std::max(lightest, l);
            darkest = std::min(darkest, l);
        }
    return (lightest + 0.05) / (darkest + 0.05);
}

double drawnContrast(QWidget* widget)
{
    return drawnContrast(widget->grab().toImage());
}

// The window at the size: 1440 by 900 is the preferred size on the 1920 by 1080 screen; the full screen comes from
// the preference "Maximized", written by a first start and read by the second.
Main* startAt(rkv_test::ShellFixture& fx, const QSize& size)
{
    if (size == QSize(1440, 900))
        return fx.startForWindow(size);
    fx.screen = size;
    fx.available = size;
    fx.start();
    g_CSettings->window_size = QStringLiteral("Maximized");
    EXPECT_TRUE(writeSettingsFile());
    fx.stop();
    return fx.start();
}

class MenusOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
};

}  // namespace

TEST_F(MenusOnX, TheGamePanelAndTheLeagueStripsReadAtBothSizes)
{
    for (const QSize& size : {QSize(1920, 1080), QSize(1440, 900)}) {
        const QString suffix = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        SCOPED_TRACE(suffix.toStdString());
        rkv_test::ShellFixture fx;
        Main* window = startAt(fx, size);
        ASSERT_EQ(window->size(), size);
        BaseScreen* base = fx.baseScreen();
        {
            rkv_test::ManagedCalendarWorld game(4);
            DATABASE database(QStringLiteral("Menus.lg"));
            g_DATABASE = &database;
            CTeam* club = game.world.teams.first();
            club->primaryColour = QColor(250, 250, 250);
            club->secondaryColour = QColor(225, 225, 225);  // the light grey panel of the report
            club->textColour = QColor(Qt::black);
            g_CurrentTeam = club->GetId();
            g_CurrentLeagueId = uint16_t(game.world.league->GetId());
            base->closeCurrentScreen();
            settleMenusScreenshot();
            base->showUpperArea(true);
            UpperArea* bar = base->upperArea();
            bar->SetUpperArea();
            bar->UpdateUpperArea();
            bar->UpdateUpperAreaInfo(-1, -1, club, -1, -1);
            struct Look
            {
                bool teamColours;
                bool fresh;
                const char* name;
            };
            for (const Look look : {Look{false, true, "plain_fresh"}, Look{false, false, "plain_advanced"},
                                    Look{true, false, "club_advanced"}}) {
                g_CSettings->team_colors = look.teamColours;
                g_WorldState->new_game = look.fresh;
                bar->OpenGameMenu();
                settleMenusScreenshot();
                auto* menu = bar->findChild<GameMenu*>(QStringLiteral("UpperAreaMenu"));
                ASSERT_NE(menu, nullptr);
                for (QToolButton* entry : menu->findChildren<QToolButton*>()) {
                    if (!entry->isVisible())
                        continue;
                    EXPECT_GT(drawnContrast(entry), entry->isEnabled() ? 3.0 : 1.5)
                        << look.name << " " << entry->text().toStdString();
                    // The text fits its button: no line is cut.
                    const QFontMetrics metrics(entry->font());
                    for (const QString& line : entry->text().split(QLatin1Char('\n')))
                        EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), entry->width() - 4)
                            << entry->text().toStdString();
                    EXPECT_LE(metrics.height() * entry->text().count(QLatin1Char('\n')) + metrics.height(),
                              entry->height() - 4);
                }
                keepMenusScreenshot(window, QStringLiteral("game_menu_%1_%2.png").arg(QLatin1String(look.name), suffix));
            }
            // The bar's own lines read on the light club colour: the game's name on the colour itself, the date
            // and the calendar over their panels (grabbed from the window, with what lies under them).
            for (QLabel* line : {bar->loadedGameLabel(), bar->dateLineLabel()}) {
                const QRect area(line->mapTo(window, QPoint()), line->size());
                EXPECT_GT(drawnContrast(window->grab(area).toImage()), 4.5) << line->text().toStdString();
            }
            // The TEAM + LEAGUE panel with its entries held back until their screens exist, greyed.
            bar->OpenLeagueMenu();
            settleMenusScreenshot();
            keepMenusScreenshot(window, QStringLiteral("team_league_menu_club_%1.png").arg(suffix));
            bar->closeDropDown();
            g_CSettings->team_colors = false;
            bar->OpenLeagueMenu();
            settleMenusScreenshot();
            keepMenusScreenshot(window, QStringLiteral("team_league_menu_plain_%1.png").arg(suffix));
            bar->closeDropDown();
            settleMenusScreenshot();
            // The strips as their screens will show them: the league statistics and the league history.
            for (const int type : {3, 15}) {
                auto* strip = new ButtonLabel(bar, type, false);
                strip->show();
                strip->raise();
                settleMenusScreenshot();
                for (QPushButton* tab : strip->findChildren<QPushButton*>())
                    if (tab->isVisible()) {
                        EXPECT_GT(drawnContrast(tab), tab->isEnabled() ? 3.0 : 1.5)
                            << type << " " << tab->text().toStdString();
                    }
                keepMenusScreenshot(window, QStringLiteral("league_strip_%1_%2.png").arg(type).arg(suffix));
                delete strip;
            }
            g_DATABASE = nullptr;
        }
        fx.stop();
    }
}

TEST_F(MenusOnX, TheQuickStartsDescriptionReadsOnItsBox)
{
    for (const QSize& size : {QSize(1920, 1080), QSize(1440, 900)}) {
        const QString suffix = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        SCOPED_TRACE(suffix.toStdString());
        rkv_test::ShellFixture fx;
        Main* window = startAt(fx, size);
        ASSERT_EQ(window->size(), size);
        BaseScreen* base = fx.baseScreen();
        {
            auto* db = new DATABASE(QStringLiteral("QuickSource.lg"));
            g_DATABASE = db;
            db->CreateGameFolders();
            rkv_test::buildSavedWorld(*db);
            // A name of its own: the shipped world's quick start sits beside it.
            ASSERT_TRUE(db->SaveQuickStart(QStringLiteral("SmallWorld"),
                                           QStringLiteral("The opening day of a small world: four clubs, one "
                                                          "league and a full season ahead.")))
                << qPrintable(db->LastError());
            db->CloseGame(false);
            delete db;
            g_DATABASE = nullptr;
        }
        base->openDialog(DialogRequest::loadQuickstart());
        settleMenusScreenshot();
        auto* dialog = qobject_cast<LoadQuickstartDialog*>(base->currentDialog());
        ASSERT_NE(dialog, nullptr);
        auto* list = dialog->findChild<QTreeWidget*>();
        ASSERT_NE(list, nullptr);
        QTreeWidgetItem* small = nullptr;
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            // Each row shows its quick start's name in a label of its own.
            auto* name = qobject_cast<QLabel*>(list->itemWidget(list->topLevelItem(row), 0));
            if (name && name->text() == QLatin1String("SmallWorld"))
                small = list->topLevelItem(row);
        }
        ASSERT_NE(small, nullptr);
        list->setCurrentItem(small);
        dialog->OpenGameSlot(small, 0);  // the player's click on the quick start
        settleMenusScreenshot();
        auto* description = dialog->findChild<QTextEdit*>();
        ASSERT_NE(description, nullptr);
        ASSERT_FALSE(description->toPlainText().isEmpty());
        // The description's text stands out from its box.
        EXPECT_GT(drawnContrast(description->viewport()), 4.5);
        keepMenusScreenshot(window, QStringLiteral("quick_start_description_%1.png").arg(suffix));
        base->closeDialog();
        settleMenusScreenshot();
        QDir(QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("quickstart_games/SmallWorld.quick")))
            .removeRecursively();
        fx.stop();
    }
}
