// The top bar's calendar panel: the day buttons browse the club's games of later days and the refresh brings the
// row back to tomorrow.
#include "app/app_globals.h"
#include "app/shell/base_screen.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/upper_area.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

TEST(CalendarPanel, TheDayButtonsBrowseLaterGamesAndTheRefreshReturnsToTomorrow)
{
    rkv_test::ShellFixture fx;
    ASSERT_TRUE(fx.start());
    UpperArea* bar = fx.baseScreen()->upperArea();
    ASSERT_TRUE(bar);
    auto world = std::make_unique<rkv_test::FixtureWorld>();
    g_DATABASE = new DATABASE(QStringLiteral("Calendar Panel.lg"));
    g_DATABASE->m_bGameLoaded = true;
    auto* manager = new CPersonal;
    manager->teamId = world->teams.at(0)->GetId();
    manager->nationalTeamId = -1;
    g_PersonalList.append(manager);
    g_CurrentManagerIndex = g_PersonalList.size() - 1;
    const QDate today = g_WorldState->current_date;
    auto* game = new Game;
    game->m_iId = 0;
    game->m_iTournamentId = -1;
    game->m_Date = today.addDays(2);
    game->m_nHomeTeamId = uint16_t(world->teams.at(0)->GetId());
    game->m_nAwayTeamId = uint16_t(world->teams.at(1)->GetId());
    world->league->m_lGames.append(game);

    QLabel* caption = bar->browsedDayCaptionLabel();
    QLabel* browsedGame = bar->calendarGameLabel(2);
    QPushButton* back = bar->calendarBackButton();
    ASSERT_TRUE(caption && browsedGame && back && bar->calendarNextButton());
    bar->UpdateUpperArea();
    EXPECT_EQ(caption->text(), QStringLiteral("Tomorrow"));
    EXPECT_FALSE(back->isEnabled());
    EXPECT_EQ(browsedGame->text(), QStringLiteral("No Game"));

    bar->calendarNextButton()->click();  // the day after tomorrow: the club's home game
    EXPECT_EQ(caption->text(), numericDateText(today.addDays(2)));
    EXPECT_TRUE(back->isEnabled());
    EXPECT_NE(browsedGame->text(), QStringLiteral("No Game"));
    bar->calendarNextSlot();
    EXPECT_EQ(caption->text(), numericDateText(today.addDays(3)));
    EXPECT_EQ(browsedGame->text(), QStringLiteral("No Game"));

    bar->calendarBackSlot();
    bar->calendarBackSlot();
    bar->calendarBackSlot();  // never before tomorrow
    EXPECT_EQ(caption->text(), QStringLiteral("Tomorrow"));
    EXPECT_FALSE(back->isEnabled());

    bar->calendarNextSlot();
    bar->UpdateUpperArea();
    EXPECT_EQ(caption->text(), QStringLiteral("Tomorrow"));
    EXPECT_FALSE(back->isEnabled());
    bar->calendarNextSlot();  // the browse starts again from tomorrow
    EXPECT_EQ(caption->text(), numericDateText(today.addDays(2)));

    world->league->m_lGames.clear();
    delete game;
    g_PersonalList.removeAll(manager);
    delete manager;
    delete g_DATABASE;
    g_DATABASE = nullptr;
    g_CurrentManagerIndex = 0;
    world.reset();
}
