// The player menu built for a player of another club, for no player, and for a retired one.
#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/widgets/connection_guard.h"
#include "ui/widgets/player_context_menu.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

namespace {
QAction* findAction(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}
}  // namespace

TEST(PlayerContextMenuWidget, ItemsFollowThePlayersSituation)
{
    rkv_test::ConnectionGuard guard;
    rkv_test::FixtureWorld world(4);
    world.generateRosters();
    auto* manager = new CPersonal;
    manager->teamId = world.teams.at(0)->id;
    manager->job = 0;
    g_PersonalList.append(manager);
    g_CurrentManagerIndex = g_PersonalList.size() - 1;

    PlayerContextMenu menu(nullptr);
    g_SelectedPlayerId = world.rosterOf(world.teams.at(1)).first()->id;
    ASSERT_TRUE(menu.rebuild());
    ASSERT_NE(findAction(menu, QStringLiteral("Add To Shortlist")), nullptr);
    EXPECT_TRUE(findAction(menu, QStringLiteral("Add To Shortlist"))->isEnabled());
    ASSERT_NE(findAction(menu, QStringLiteral("Change Position")), nullptr);
    EXPECT_FALSE(findAction(menu, QStringLiteral("Change Position"))->isEnabled());
    EXPECT_NE(findAction(menu, QStringLiteral("Claim Player")), nullptr);

    // Every opening starts from scratch: an own player gets the roster items enabled.
    g_SelectedPlayerId = world.rosterOf(world.teams.at(0)).first()->id;
    ASSERT_TRUE(menu.rebuild());
    EXPECT_TRUE(findAction(menu, QStringLiteral("Change Position"))->isEnabled());
    EXPECT_EQ(findAction(menu, QStringLiteral("Offer Contract")), nullptr);
    // All six positions are listed, his own among them, in their order.
    QMenu* positions = findAction(menu, QStringLiteral("Change Position"))->menu();
    ASSERT_NE(positions, nullptr);
    ASSERT_EQ(positions->actions().size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(positions->actions().at(i)->data().toInt(), i);

    g_SelectedPlayerId = -1;
    EXPECT_FALSE(menu.rebuild());
    EXPECT_TRUE(menu.actions().isEmpty());

    g_PersonalList.removeAll(manager);
    delete manager;
    g_CurrentManagerIndex = -1;
    g_SelectedPlayerId = -1;
}
