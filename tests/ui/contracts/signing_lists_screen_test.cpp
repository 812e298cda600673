// The club's signing lists in the running program: TEAM > Upcoming FAs and TEAM > Unsigned Draftees open their
// screens with the club's players, and a row's player menu offers the contract talks.
#include "app/shell/base_screen.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/contracts/signing_list_screens.h"
#include "ui/tables/player_table.h"
#include "world/leagues/league.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Opens the two signing lists from the TEAM menu of a running game, after arranging contracts or
// rights so that the expected rows are known. SetUp opens the game, fills the rosters and makes
// the first club the current one. A test then changes its players, finds the entry with
// menuButton(), clicks it and reads the screen that has become current. The player data has to be
// in place before the click.
class SigningListScreens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        ASSERT_NE(base, nullptr);
        base->closeDialog();
        settle();
        game->world->generateRosters();
        club = game->world->teams.at(0);
        g_CurrentTeam = club->id;
        g_CurrentLeagueId = uint16_t(game->world->league->m_iId);
        resetScreenHistory();
        base->upperArea()->SetUpperArea();
        base->upperArea()->UpdateUpperArea();
    }
    void TearDown() override
    {
        base->closeCurrentScreen();
        // Lets the closed screen be deleted while the game it shows still exists.
        settle();
        game.reset();
        fx.stop();
    }
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Opens the menu and lets its events run before searching it. Null means that the menu or an
    // entry with exactly this text was not found, so callers check the result before clicking.
    QPushButton* menuButton(const QString& text)
    {
        base->upperArea()->OpenLeagueMenu();
        settle();
        auto* menu = base->upperArea()->findChild<TeamLeagueMenu*>(QStringLiteral("UpperAreaMenu"));
        if (!menu)
            return nullptr;
        for (QPushButton* button : menu->findChildren<QPushButton*>())
            if (button->text() == text)
                return button;
        return nullptr;
    }
    // Replaces the player's contracts with a single current one that has a salary in slot 0 and -1
    // in the later slots, which leaves him one season.
    static void oneYearLeft(CPlayer* player, const CTeam* club)
    {
        player->Contracts.clear();
        player->AddContract();
        // The reference points into the Contracts list, so no further contract may be added while
        // it is in use.
        Contract& c = player->Contracts.last();
        c.TeamId = club->id;
        c.Status = CONTRACT_STATUS_CURRENT;
        c.CurrentSeason = 0;
        for (int slot = 0; slot < Contract::kSlotCount; ++slot)
            c.SetSalary(slot, 0, slot == 0 ? 800000 : -1);
    }

    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    BaseScreen* base = nullptr;
    CTeam* club = nullptr;
};

TEST_F(SigningListScreens, UpcomingFreeAgentsFromTheTeamMenu)
{
    rkv_test::ConnectionGuard guard;
    const QList<CPlayer*> roster = game->world->rosterOf(club);
    ASSERT_GE(roster.size(), 2);
    for (CPlayer* player : roster) {
        player->Contracts.clear();
        player->AddContract();
        Contract& c = player->Contracts.last();
        c.TeamId = club->id;
        c.Status = CONTRACT_STATUS_CURRENT;
        // Slots 0, 1 and 2 get 800000 and the rest -1, so these contracts run for three seasons
        // and must not appear in the list.
        for (int slot = 0; slot < Contract::kSlotCount; ++slot)
            c.SetSalary(slot, 0, slot < 3 ? 800000 : -1);
    }
    // Has to follow the loop, which would otherwise overwrite the short contracts with long ones.
    oneYearLeft(roster.at(0), club);
    oneYearLeft(roster.at(1), club);
    QPushButton* entry = menuButton(QStringLiteral("Upcoming FAs"));
    ASSERT_NE(entry, nullptr);
    // A click on a disabled button does nothing, so this is checked first to make a failure clear.
    ASSERT_TRUE(entry->isEnabled());
    entry->click();
    settle();
    auto* screen = qobject_cast<PossibleFreeAgentsScreen*>(base->currentScreen());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->screenId(), ScreenId::PossibleFreeAgents);
    // Just the two shortened contracts count as upcoming, however large the roster is.
    EXPECT_EQ(screen->table()->players.size(), 2);
    EXPECT_TRUE(screen->table()->players.contains(roster.at(0)));
    auto* count = screen->findChild<QLabel*>(QStringLiteral("NumberLabel"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), QStringLiteral("Number of players: 2 / -"));
}

TEST_F(SigningListScreens, UnsignedDrafteesFromTheTeamMenu)
{
    rkv_test::ConnectionGuard guard;
    CPlayer* draftee = game->world->addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 3, 18, game->world->league);
    // He belongs to no club; what ties him to this one is the league right set on the next line.
    draftee->FranchiseId = -1;
    draftee->SetLeagueRightsTeam(game->world->league->GetId(), club->id);
    QPushButton* entry = menuButton(QStringLiteral("Unsigned Draftees"));
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    entry->click();
    settle();
    auto* screen = qobject_cast<UnsignedDrafteesScreen*>(base->currentScreen());
    ASSERT_NE(screen, nullptr);
    // Comparing the whole list also proves that no player from the generated rosters slips in.
    EXPECT_EQ(screen->table()->players, QList<CPlayer*>{draftee});
}

}  // namespace
