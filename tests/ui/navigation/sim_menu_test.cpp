// The PLAY panel offscreen: every entry passes its mode through the top bar, the events of the league's calendar
// are listed, today's game shows, and a run disables the entries; failing on any connection Qt cannot make.
#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "support/dialog_requests.h"
#include "support/managed_calendar_world.h"
#include "support/widgets/connection_guard.h"
#include "app/navigation/sim_menu_entries.h"
#include "ui/navigation/menus/sim_menu.h"
#include "ui/navigation/upper_area.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "foundation/settings.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

class SimMenuTest : public ::testing::Test, protected rkv_test::ManagedCalendarWorld
{
protected:
    void SetUp() override
    {
        world.rules->Trading = true;
        g_WindowWidth = 1440;
        parent.resize(1440, 900);
        bar = new UpperArea(&parent);
    }
    void TearDown() override
    {
        delete bar;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_WindowWidth = 1024;
    }

    void addEvent(int days, int type, const QString& text) { ManagedCalendarWorld::addEvent(days, type, text); }
    Game* addTodaysGame(int home, int away) { return addGame(0, home, away); }
    SimMenu* openMenu()
    {
        bar->OpenSimMenu();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return bar->findChild<SimMenu*>(QStringLiteral("UpperAreaMenu"));
    }
    // An entry's whole name: one the panel's column cuts short is elided on the button and whole in its tool tip.
    static QString fullText(const QPushButton* button)
    {
        return button->toolTip().isEmpty() ? button->text() : button->toolTip();
    }
    static QPushButton* entry(SimMenu* menu, const QString& text)
    {
        for (QPushButton* button : menu->findChildren<QPushButton*>())
            if (button->text() == text)
                return button;
        return nullptr;
    }
    static QStringList shownEventTexts(SimMenu* menu)
    {
        QStringList texts;
        for (int number = 1; number <= SimMenu::kEventEntries; ++number) {
            auto* button = menu->findChild<QPushButton*>(QStringLiteral("upperAreaButton_%1").arg(number));
            if (button && !button->isHidden())
                texts.append(fullText(button).section(QStringLiteral(": "), 1));
        }
        return texts;
    }

    rkv_test::ConnectionGuard guard;
    QWidget parent;
    UpperArea* bar = nullptr;
};

}  // namespace

TEST_F(SimMenuTest, EachEntryPassesItsModeToTheTopBar)
{
    addEvent(2, 12, QStringLiteral("Pre-Season"));
    addEvent(4, 5, QStringLiteral("Trade Deadline"));
    addEvent(6, 17, QStringLiteral("Playoffs"));
    addEvent(8, 2, QStringLiteral("Draft"));
    addEvent(9, 3, QStringLiteral("Awards"));  // a type without a target of its own
    SimMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(shownEventTexts(menu),
              (QStringList{"Pre-Season", "Trade Deadline", "Playoffs", "Draft", "Awards"}));
    // An entry that cannot run the calendar anywhere is listed disabled, before a run and after one.
    for (const bool running : {false, true, false}) {
        if (running)
            emit bar->disableSimMenu();
        else
            emit bar->enableSimMenu();
        for (QPushButton* candidate : menu->findChildren<QPushButton*>())
            if (fullText(candidate).endsWith(QStringLiteral(": Awards"))) {
                EXPECT_FALSE(candidate->isEnabled());
            } else if (fullText(candidate).endsWith(QStringLiteral(": Draft"))) {
                EXPECT_EQ(candidate->isEnabled(), !running);
            }
    }

    struct Case
    {
        const char* text;
        int mode;
    };
    const Case cases[] = {{"Next Game", -6},          {"Next Week", -2},  {"Next Month", -3},
                          {"Next Year", -4},          {"Pre-Season", 12}, {"Trade Deadline", 5},
                          {"Playoffs", 17},           {"Draft", 2}};
    for (const Case& c : cases) {
        QPushButton* button = nullptr;
        for (QPushButton* candidate : menu->findChildren<QPushButton*>())
            if (fullText(candidate) == QLatin1String(c.text) ||
                fullText(candidate).endsWith(QStringLiteral(": ") + c.text))
                button = candidate;
        ASSERT_NE(button, nullptr) << c.text;
        ASSERT_TRUE(button->isVisibleTo(menu)) << c.text;
        QSignalSpy run(bar, SIGNAL(progressWorld(int)));
        button->click();
        ASSERT_EQ(run.size(), 1) << c.text;
        EXPECT_EQ(run.first().first().toInt(), c.mode) << c.text;
    }
    // The date entry asks for the sim-to-date dialog, which runs with its own mode.
    QSignalSpy run(bar, SIGNAL(progressWorld(int)));
    RecordingDialogHost host;
    entry(menu, QStringLiteral("Specific Date"))->click();
    EXPECT_EQ(host.dialogs, (QList<DialogRequest>{DialogRequest::simToDate()}));
    EXPECT_TRUE(run.isEmpty());
}

TEST_F(SimMenuTest, TodaysGameDisablesNextGameInItsRowAndARunDisablesEveryEntry)
{
    for (int i = 1; i <= 7; ++i)
        addEvent(i, 16, QStringLiteral("Event %1").arg(i));
    CTeam* other = world.teams.at(2);
    other->nickname = QStringLiteral("Herons");
    addTodaysGame(world.teams.first()->GetId(), other->GetId());
    SimMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    QPushButton* play = entry(menu, QStringLiteral("Play Game vs Herons"));
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->isVisibleTo(menu));
    // Beside the second event column, in the place it has on every day.
    EXPECT_EQ(play->x(), simMenuPlaceX(simMenuTodayColumn(0), simMenuColumnStep(menu->width())));
    EXPECT_GE(play->x(), 640);
    // The targets keep the rows of a day without a game: "Next Game" stays, disabled, until today's game is played.
    QPushButton* nextGame = entry(menu, QStringLiteral("Next Game"));
    EXPECT_TRUE(nextGame->isVisibleTo(menu));
    EXPECT_FALSE(nextGame->isEnabled());
    EXPECT_EQ(nextGame->y(), 30);
    EXPECT_EQ(entry(menu, QStringLiteral("Specific Date"))->y(), 45);
    EXPECT_EQ(entry(menu, QStringLiteral("Next Month"))->y(), 75);
    EXPECT_EQ(shownEventTexts(menu).size(), 7);

    // A run disables every entry on view, and its end enables them again.
    for (const bool running : {true, false}) {
        if (running)
            emit bar->disableSimMenu();
        else
            emit bar->enableSimMenu();
        int onView = 0;
        for (QPushButton* button : menu->findChildren<QPushButton*>()) {
            if (!button->isVisibleTo(menu))
                continue;
            ++onView;
            EXPECT_EQ(button->isEnabled(), !running && button != nextGame) << button->text().toStdString();
        }
        EXPECT_EQ(onView, 5 + 7 + 1);  // five targets, seven events, the play button
    }

    // The game played and the first events passed: the refresh follows the world.
    games.first()->m_bPlayed = true;
    g_WorldState->current_date = rkv_test::FixtureWorld::kToday.addDays(3);
    emit bar->ReloadSimMenu();
    EXPECT_FALSE(play->isVisibleTo(menu));
    EXPECT_TRUE(nextGame->isVisibleTo(menu));
    EXPECT_TRUE(nextGame->isEnabled());
    EXPECT_EQ(shownEventTexts(menu), (QStringList{"Event 4", "Event 5", "Event 6", "Event 7"}));
    g_WorldState->current_date = rkv_test::FixtureWorld::kToday;
}

TEST_F(SimMenuTest, ALeagueWithoutGamesOrEventsShowsTheTargetsAndEmptyColumns)
{
    SimMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(shownEventTexts(menu).isEmpty());
    for (const char* text : {"Next Game", "Specific Date", "Next Week", "Next Month", "Next Year"})
        EXPECT_TRUE(entry(menu, QLatin1String(text))->isVisibleTo(menu)) << text;
    auto* today = menu->findChild<QLabel*>(QStringLiteral("upperAreaText3"));
    ASSERT_NE(today, nullptr);
    EXPECT_EQ(today->text(), QStringLiteral("TODAY'S GAME"));
    // No events today: the column keeps its place beyond the room of both event columns.
    EXPECT_EQ(today->x(), simMenuPlaceX(simMenuTodayColumn(0), simMenuColumnStep(menu->width())));
    EXPECT_GE(today->x(), 640);
    for (QPushButton* button : menu->findChildren<QPushButton*>()) {
        if (button->text().startsWith(QStringLiteral("Play Game"))) {
            EXPECT_FALSE(button->isVisibleTo(menu));
        }
    }

    // Challenge mode hides the far targets.
    settings.challenge_mode = true;
    menu = openMenu();
    for (const char* text : {"Specific Date", "Next Month", "Next Year"})
        EXPECT_FALSE(entry(menu, QLatin1String(text))->isVisibleTo(menu)) << text;
    EXPECT_EQ(entry(menu, QStringLiteral("Next Week"))->y(), 45);
}
