// The scouting screens in the running program: central scouting from the news links and its region box, active
// scouting from the scouting strip with the scout's players through the filter and their count, and the player
// quick actions (the offer entry that applies, the shortlist added to and taken from).
#include "app/scouting/active_scouting.h"
#include "app/scouting/central_scouting.h"
#include "app/shell/base_screen.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/chelper.h"
#include "foundation/globals.h"
#include "support/dialog_requests.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/scouting/active_scouting_screen.h"
#include "ui/screens/scouting/central_scouting_screen.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/star_labels.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/table.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/person.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ScoutingScreens : public ::testing::Test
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
        game->manager->job = 1;
        game->manager->aiTransactions = false;
        g_CurrentTeam = club->id;
        g_CurrentLeagueId = uint16_t(game->world->league->m_iId);
        base->upperArea()->SetUpperArea();
        base->upperArea()->UpdateUpperArea();
    }
    void TearDown() override
    {
        base->closeCurrentScreen();
        settle();
        for (CPersonal* scout : scouts) {
            g_PersonalList.removeAll(scout);
            delete scout;
        }
        game.reset();
        fx.stop();
    }
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    CPersonal* addScout(CTeam* team)
    {
        auto* scout = new CPersonal;
        scout->id = g_PersonalList.size();
        scout->job = JOB_SCOUT;
        scout->teamId = team->id;
        g_PersonalList.append(scout);
        scouts << scout;
        return scout;
    }

    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    BaseScreen* base = nullptr;
    CTeam* club = nullptr;
    QList<CPersonal*> scouts;
};

TEST_F(ScoutingScreens, CentralScoutingFromItsNewsLinksAndRegions)
{
    rkv_test::ConnectionGuard guard;
    CLeague* league = game->world->league;
    QList<CPlayer*> prospects;
    for (int i = 0; i < 200; ++i)
        prospects << game->world->addFictionalPlayer(nullptr, i % 5, i % 6, 5, 18);
    for (int i = 0; i < 200; ++i) {
        league->m_lScoutingLists[CLeague::kFuturesList].append({prospects.at(i)->id, 5.0, 7.5});
        league->m_lScoutingLists[CLeague::kWatchList].append({prospects.at(i)->id, 5.5, 7.0});
    }
    league->m_lScoutingLists[CLeague::kWatchList].append({99999, 1.0, 1.0});  // a player who is gone
    league->m_lScoutingLists[2].append({prospects.at(3)->id, 6.0, 8.0});    // European skaters, final
    base->links()->open(QStringLiteral("central_scouting_1"));
    settle();
    auto* screen = qobject_cast<CentralScoutingScreen*>(base->currentScreen());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->table()->topLevelItemCount(), 70);
    EXPECT_FALSE(screen->regionBox()->isVisible());
    base->links()->open(QStringLiteral("central_scouting_2"));
    settle();
    EXPECT_EQ(screen->list(), 1);
    EXPECT_EQ(screen->table()->topLevelItemCount(), 180);
    base->links()->open(QStringLiteral("central_scouting_4"));
    settle();
    EXPECT_TRUE(screen->regionBox()->isVisible());
    EXPECT_EQ(screen->table()->topLevelItemCount(), 0);
    screen->TableContentSlot(2);
    ASSERT_EQ(screen->table()->topLevelItemCount(), 1);
    EXPECT_EQ(screen->table()->tableKind, 47);
    QTreeWidgetItem* ranked = screen->table()->topLevelItem(0);
    EXPECT_EQ(ranked->text(2), prospects.at(3)->GetFullName());
    EXPECT_EQ(ranked->text(6), QStringLiteral("1"));
    EXPECT_EQ(ranked->text(4), QStringLiteral("Free Agent"));
    for (int column = 8; column <= 13; ++column)
        EXPECT_EQ(ranked->text(column), QStringLiteral("-")) << "no team: nothing summed, column " << column;
    // The stars are the list's own estimates.
    EXPECT_DOUBLE_EQ(prospects.at(3)->listValue, 8.0);
    EXPECT_DOUBLE_EQ(prospects.at(3)->listValue2, 6.0);
    auto* future = qobject_cast<StarLabel*>(screen->table()->itemWidget(ranked, 15));
    ASSERT_NE(future, nullptr);
    EXPECT_EQ(future->objectName(), QStringLiteral("_Potential"));
    EXPECT_FALSE(future->findChildren<QLabel*>(QStringLiteral("star_gold")).isEmpty());
    // The watch list grades its places; a header click sorts and a later refresh keeps the user's sort.
    base->links()->open(QStringLiteral("central_scouting_2"));
    settle();
    EXPECT_EQ(screen->table()->topLevelItem(29)->text(6), QStringLiteral("A"));
    EXPECT_EQ(screen->table()->topLevelItem(30)->text(6), QStringLiteral("B"));
    EXPECT_EQ(screen->table()->topLevelItem(90)->text(6), QStringLiteral("C"));
    screen->table()->header()->setSortIndicator(2, Qt::DescendingOrder);
    screen->table()->customSortByColumn(2);
    const QString first = screen->table()->topLevelItem(0)->text(2);
    screen->updateScreen();
    EXPECT_EQ(screen->table()->topLevelItem(0)->text(2), first);
    EXPECT_EQ(g_SortColumn, 2);
    // A list number outside the four leaves the rows; a league without lists shows an empty list.
    EXPECT_TRUE(centralScoutingRows(league, 7, 0).isEmpty());
    EXPECT_TRUE(centralScoutingRows(nullptr, 0, 0).isEmpty());
}

TEST_F(ScoutingScreens, ActiveScoutingListsTheScoutsPlayersThroughTheFilterWithQuickActions)
{
    rkv_test::ConnectionGuard guard;
    // Scouts of equal names come in the order of their staff ids.
    CPersonal* first = addScout(club);
    CPersonal* later = addScout(club);
    CTeam* other = game->world->teams.at(1);
    addScout(other);
    const QList<CPlayer*> seen = game->world->rosterOf(other);
    ASSERT_GE(seen.size(), 4);
    for (int i = 0; i < 4; ++i)
        first->scoutedPlayers << seen.at(i)->id;
    first->scoutedPlayers << 99999;  // a player who is gone
    later->scoutedPlayers << seen.at(0)->id;
    openScreen(ScreenRequest::activeScouting().withStrip());
    settle();
    auto* screen = qobject_cast<ActiveScoutingScreen*>(base->currentScreen());
    ASSERT_NE(screen, nullptr);
    // The first scout, his players, their count.
    EXPECT_EQ(screen->scoutId(), first->id);
    ASSERT_EQ(screen->scoutBox()->count(), 2);
    EXPECT_EQ(screen->table()->players.size(), 4);
    auto* count = screen->findChild<QLabel*>(QStringLiteral("NumberLabel"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), QStringLiteral("Number of players: 4"));
    // The filter counts: a player filter that keeps only goalies keeps those of his list.
    const QList<CPlayer*> filtered =
        activeScoutingPlayers(club, club, first->id, [](const CPlayer& p) { return p.Position == POSITION_GOALIE; });
    for (CPlayer* player : filtered)
        EXPECT_EQ(player->Position, POSITION_GOALIE);
    EXPECT_LT(filtered.size(), 4);
    // Another club's scouts are listed, their players not; a scout id naming nobody lists nobody.
    EXPECT_TRUE(activeScoutingPlayers(other, club, first->id, {}).isEmpty());
    EXPECT_TRUE(activeScoutingPlayers(club, club, 99999, {}).isEmpty());
    screen->changeScoutSlot(1);
    EXPECT_EQ(screen->table()->players.size(), 1);

    // The quick actions: another club's player gets one offer entry and the shortlist entry.
    screen->selectPlayer(seen.at(0)->id);  // his row chosen
    screen->openContextMenu();
    QStringList texts;
    for (QAction* action : screen->quickMenu()->actions())
        texts << action->text();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts.at(0) == QLatin1String("Offer Contract") || texts.at(0) == QLatin1String("Trade Offer") ||
                texts.at(0) == QLatin1String("Transfer Offer"));
    EXPECT_EQ(texts.at(1), QStringLiteral("Add To Shortlist"));
    screen->quickMenu()->actions().at(1)->trigger();
    EXPECT_TRUE(game->manager->IsOnShortlist(seen.at(0), -1));
    screen->openContextMenu();
    EXPECT_EQ(screen->quickMenu()->actions().last()->text(), QStringLiteral("Remove From Shortlist"));
    screen->quickMenu()->actions().last()->trigger();
    EXPECT_FALSE(game->manager->IsOnShortlist(seen.at(0), -1));
    // A head coach who is not the general manager gets no offer entry.
    game->manager->job = 2;
    EXPECT_EQ(quickActionPlan(seen.at(0)).offer, QuickOffer::None);
    game->manager->job = 1;
    // The trade offer twice opens the same offer.
    const int offer = quickTradeOffer(seen.at(0)).offerId;
    ASSERT_GE(offer, 0);
    EXPECT_EQ(quickTradeOffer(seen.at(0)).offerId, offer);
    // The trades closed since the menu opened: the trade offer is refused and told, and no trade page opens.
    game->world->rules->Trading = false;
    {
        RecordingDialogHost host;
        screen->selectPlayer(seen.at(0)->id);
        screen->openTradeOfferSlot();
        settle();
        ASSERT_EQ(host.messages.size(), 1);
        EXPECT_EQ(host.messages.at(0).title, QStringLiteral("Attention!"));
        EXPECT_EQ(host.messages.at(0).text,
                  QStringLiteral("The rules allow no trade for %1 today.").arg(seen.at(0)->GetFullName()));
        EXPECT_EQ(base->currentScreen(), screen);
    }
    game->world->rules->Trading = true;
    // Transactions left to the computer: the contract action says so.
    game->manager->aiTransactions = true;
    EXPECT_EQ(quickOfferContract(seen.at(0)).message, QStringLiteral("Manage Transactions is set to AI!"));
    game->manager->aiTransactions = false;
}

}  // namespace
