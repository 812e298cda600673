// The free-agent centre and its summary in the running program: TEAM > Free Agent Centre opens the centre, its
// strip the summary; the centre stays on view through simulated off-season days in its simulation look and gives
// way to the simulation screen once the season starts; a centre rebuilt from the history is outside the
// simulation; the player menu's roster and trade requests reach the window; the pager stops at the last page.
#include "app/shell/base_screen.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "sim/day_advance.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/contracts/transfer_center_screen.h"
#include "ui/widgets/player_context_menu.h"
#include "ui/screens/sim/sim_screen.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/home_box.h"
#include "ui/widgets/table.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives the free-agent centre and the club summary inside a started program, through the menu,
// the strip and screen requests. openGame builds a small league, sets the phase, rules and global
// club and league, and then refreshes the upper area that the tests click through. Free agents are
// added before the centre opens, or updateScreen follows, so that the list holds them. Changing
// screens can leave widgets waiting for deletion, so settle runs after a change, and pointers to a
// replaced screen are fetched again. TearDown takes everything apart in the reverse order of
// building.
class TransferCenterScreens : public ::testing::Test
{
protected:
    void SetUp() override { openGame(4); }
    // A game of one league of `clubs` clubs in the off-season, the first club the user's.
    void openGame(int clubs)
    {
        game = std::make_unique<rkv_test::OpenGame>(fx, clubs);
        base = game->base;
        ASSERT_NE(base, nullptr);
        // A dialog left open from the start would let a later check that currentDialog is not null
        // pass by itself.
        base->closeDialog();
        settle();
        // Tests take the first player of a club's roster with value(0) and read its id at once,
        // which needs rosters that are not empty.
        game->world->generateRosters();
        game->world->league->m_nSeasonPhase = SEASON_OFFSEASON;
        game->world->rules->FreeAgents = true;
        club = game->world->teams.at(0);
        // The club and league are picked through globals, so they must be set before the upper
        // area is refreshed below.
        g_CurrentTeam = club->id;
        g_CurrentLeagueId = uint16_t(game->world->league->m_iId);
        // The history outlives a single screen; emptied here, a later step back can lead only to
        // screens opened after this point.
        resetScreenHistory();
        base->upperArea()->SetUpperArea();
        base->upperArea()->UpdateUpperArea();
    }
    void TearDown() override
    {
        // The screen goes first and settle carries out its pending deletion while the world it
        // shows still exists. The game, built on fx, goes next, and fx stops last.
        base->closeCurrentScreen();
        settle();
        game.reset();
        fx.stop();
    }
    static void settle()
    {
        // processEvents does not handle DeferredDelete events, so widgets given to deleteLater are
        // removed here by name of the event. Without this, findChild could still return a widget
        // of a screen already replaced.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Opens the league menu afresh and gives its first button with exactly this text, or null when
    // the menu or the button is absent.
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
    // Opens the centre by its menu entry. The result is null when the entry is missing or disabled
    // or another screen came up, so callers assert on it before use.
    TransferCenterScreen* openCentre()
    {
        QPushButton* entry = menuButton(QStringLiteral("Free Agent Centre"));
        // A click on a disabled button does nothing. Without this check, a centre already open
        // from before would be returned as if the click had opened it.
        if (!entry || !entry->isEnabled())
            return nullptr;
        entry->click();
        settle();
        return qobject_cast<TransferCenterScreen*>(base->currentScreen());
    }
    // Free agents of the league who may sign with anyone.
    QList<CPlayer*> freeAgents(int count)
    {
        QList<CPlayer*> out;
        for (int i = 0; i < count; ++i) {
            CPlayer* p = game->world->addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 4, 27, game->world->league);
            // Belonging to no club, holding no contract and having released rights together make
            // the player free to sign with anyone.
            p->FranchiseId = -1;
            p->Contracts.clear();
            p->SetLeagueRightsTeam(game->world->league->GetId(), RIGHTS_RELEASED);
            out << p;
        }
        return out;
    }
    // A free agent who signed with the club today.
    void signToday(CPlayer* p)
    {
        // Turns a free agent into a player of the user's club: club id, a current contract and a
        // transaction must agree with one another.
        p->FranchiseId = club->id;
        p->AddContract();
        // AddContract appends, so last() is the new contract. The reference holds only while the
        // list is left unchanged.
        Contract& c = p->Contracts.last();
        c.TeamId = club->id;
        c.Status = CONTRACT_STATUS_CURRENT;
        // Slots 0 and 1 get a salary of 750000 and the remaining slots get -1.
        for (int slot = 0; slot < Contract::kSlotCount; ++slot)
            c.SetSalary(slot, 0, slot < 2 ? 750000 : -1);
        PlayerTransaction t;
        // The date is the world's at the time of the call. Called after one AdvanceWorldDate from
        // 1 July 2020, the signing is dated 2 July.
        t.Date = g_WorldState->current_date;
        t.Kind = TRANSACTION_SIGNING;
        t.PersonId = p->id;
        t.ToTeamId = club->id;
        p->Transactions << t;
    }
    // Reads the name in column 2 of a signings row; a row past the end gives an empty string.
    QString signingName(TransferCenterScreen* centre, int row)
    {
        QTreeWidgetItem* item = centre->signingsTable()->topLevelItem(row);
        if (!item)
            return QString();
        // The name may sit in a label placed over the cell or in the item's own text, so the label
        // is tried first and the text is the fallback.
        if (auto* label = qobject_cast<QLabel*>(centre->signingsTable()->itemWidget(item, 2)))
            return label->text();
        return item->text(2);
    }

    // Members are destroyed in reverse order, so game goes before the fx it was built on, even
    // without TearDown.
    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    // base and club are borrowed from the game. After game.reset() they must not be used until
    // openGame has set them again.
    BaseScreen* base = nullptr;
    CTeam* club = nullptr;
};

TEST_F(TransferCenterScreens, TheTeamMenuOpensTheCentreAndItsStripTheSummary)
{
    rkv_test::ConnectionGuard guard;
    const QList<CPlayer*> agents = freeAgents(3);
    TransferCenterScreen* centre = openCentre();
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->screenId(), ScreenId::TransferCenter);
    for (CPlayer* p : agents)
        EXPECT_TRUE(centre->list()->players.contains(p));
    auto* finances = centre->findChild<QLabel*>(QStringLiteral("PayrollBudget"));
    ASSERT_NE(finances, nullptr);
    // The English locale groups thousands with commas, so a budget of 81500000 would read
    // $81,500,000 whatever the machine's own locale.
    EXPECT_EQ(finances->text(), QStringLiteral("$%1").arg(QLocale(QLocale::English).toString(club->playerBudget)));
    ASSERT_NE(centre->findChild<QLabel*>(QStringLiteral("contracts_signed")), nullptr);
    EXPECT_TRUE(centre->findChild<QLabel*>(QStringLiteral("contracts_signed"))->text().contains(QLatin1String(" / ")));

    // The player menu's roster-limit question reaches the window.
    PlayerContextMenu* menu = centre->findChild<PlayerContextMenu*>();
    ASSERT_NE(menu, nullptr);
    // The menu works on the globally selected player, so the id is set before rebuild.
    g_SelectedPlayerId = game->world->rosterOf(club).value(0)->id;
    ASSERT_TRUE(menu->rebuild());
    menu->PlaceOnTradeList();
    settle();
    EXPECT_NE(base->currentDialog(), nullptr) << "the roster-limit dialog opened";
    base->closeDialog();
    settle();

    ButtonLabel* strip = base->upperArea()->subMenuStrip;
    ASSERT_NE(strip, nullptr);
    auto* centreTab = strip->findChild<QPushButton*>(QStringLiteral("_transferCenter"));
    EXPECT_NE(centreTab, nullptr);
    ASSERT_NE(strip, nullptr);
    auto* summaryTab = strip->findChild<QPushButton*>(QStringLiteral("_transferSummary"));
    ASSERT_NE(summaryTab, nullptr);
    // The click replaces the centre, so the centre and menu pointers from above are not used again
    // until they are looked up anew.
    summaryTab->click();
    settle();
    auto* summary = qobject_cast<TransferSummaryScreen*>(base->currentScreen());
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->rankingTable()->topLevelItemCount(), game->world->teams.size()) << "every club ranked";
    // Each club takes a block 180 pixels high, so the four clubs give 720, whether or not their
    // blocks are built yet.
    EXPECT_EQ(summary->blockContent()->height(), 180 * game->world->teams.size());

    // Back on the centre, the player menu's trade request opens the trade offer screen.
    strip = base->upperArea()->subMenuStrip;
    ASSERT_NE(strip, nullptr);
    strip->findChild<QPushButton*>(QStringLiteral("_transferCenter"))->click();
    settle();
    centre = qobject_cast<TransferCenterScreen*>(base->currentScreen());
    ASSERT_NE(centre, nullptr);
    // This time the player comes from the second club, since the first is the user's own.
    g_SelectedPlayerId = game->world->rosterOf(game->world->teams.at(1)).value(0)->id;
    menu = centre->findChild<PlayerContextMenu*>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->rebuild());
    menu->openTradeOfferSlot();
    settle();
    ASSERT_NE(base->currentScreen(), nullptr);
    EXPECT_EQ(base->currentScreen()->screenId(), ScreenId::TradeOffer);
}

// The summary of a league of more clubs than its column shows builds the blocks in view (and the next) when it
// opens, and each further block as the column is scrolled to it; every block then names its club.
// The contracts the club holds with its open offers, counted against the league's contract maximum; rules that keep
// none (a historical league's 0) count them against no limit rather than against 0.
TEST_F(TransferCenterScreens, TheContractsSignedStandAgainstTheLeaguesMaximumOrNone)
{
    // The expected count comes from the club itself, so the test does not depend on how many
    // contracts the generated rosters hold.
    const int held = int(club->CountContracts(false)) + int(club->CountOpenContractOffers());
    const struct
    {
        uint16_t maximum;
        QString shown;
    } cases[] = {{50, QStringLiteral("%1 / 50").arg(held)}, {0, QStringLiteral("%1 / -").arg(held)}};
    for (const auto& c : cases) {
        // The rule is changed before the centre is opened again, so each case reads a label filled
        // under its own maximum.
        game->world->rules->ContractMaximum = c.maximum;
        TransferCenterScreen* centre = openCentre();
        ASSERT_NE(centre, nullptr);
        auto* contracts = centre->findChild<QLabel*>(QStringLiteral("contracts_signed"));
        ASSERT_NE(contracts, nullptr);
        EXPECT_EQ(contracts->text(), c.shown) << c.maximum;
    }
}

TEST_F(TransferCenterScreens, TheSummaryBuildsItsClubBlocksAsTheyComeIntoView)
{
    // The four-club game is taken down in TearDown's order, but fx keeps running because the
    // larger game is built on it.
    base->closeCurrentScreen();
    settle();
    game.reset();
    openGame(14);
    openScreen(ScreenRequest::transferSummary().withStrip());
    settle();
    auto* summary = qobject_cast<TransferSummaryScreen*>(base->currentScreen());
    ASSERT_NE(summary, nullptr);
    const QList<CTeam*>& clubs = game->world->teams;
    ASSERT_EQ(summary->blockContent()->height(), 180 * clubs.size());
    // Looks the blocks up anew on every call, since scrolling adds more. Direct children only, so
    // that a label of the same name deeper inside a block is not counted.
    const auto blocks = [summary] {
        return summary->blockContent()->findChildren<QLabel*>(QStringLiteral("BackgroundLabel"),
                                                               Qt::FindDirectChildrenOnly);
    };
    auto* scroll = summary->findChild<QScrollArea*>(QStringLiteral("scheduleArea"));
    ASSERT_NE(scroll, nullptr);
    // With a column 600 pixels high, 600 / 180 gives 3 and the sum is 5, well under the 14 clubs.
    const int inView = scroll->height() / 180 + 2;  // the blocks the column shows, and the next
    ASSERT_LT(inView, clubs.size()) << "the column shows fewer blocks than the league has clubs";
    EXPECT_EQ(blocks().size(), inView);
    for (QLabel* block : blocks())
        EXPECT_TRUE(block->isVisible());

    // A jump straight to the end passes over the middle blocks without showing them, which is why
    // some must still be missing afterwards.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    settle();
    EXPECT_LT(blocks().size(), clubs.size()) << "the blocks scrolled past are not built";
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum() / 2);
    settle();
    scroll->verticalScrollBar()->setValue(0);
    // Steps of 90 are half a block, so no block can be skipped on the way down.
    for (int value = 0; value <= scroll->verticalScrollBar()->maximum(); value += 90)
        scroll->verticalScrollBar()->setValue(value);
    settle();
    const QList<QLabel*> built = blocks();
    ASSERT_EQ(built.size(), clubs.size());
    for (QLabel* block : built) {
        // Blocks were built in the order they came into view, the bottom ones before the middle,
        // so a block's club is told by its position: y = 360 gives index 2.
        const int index = block->y() / 180;
        ASSERT_GE(index, 0);
        ASSERT_LT(index, clubs.size());
        auto* title = block->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), clubs.at(index)->GetFullName(-1).toUpper()) << index;
        EXPECT_TRUE(block->isVisibleTo(summary->blockContent()));
    }
}

TEST_F(TransferCenterScreens, TheHomePanelsOpenOffersBoxOpensTheCentre)
{
    rkv_test::ConnectionGuard guard;
    openScreen(ScreenRequest::home().withStrip());
    settle();
    ASSERT_NE(base->currentScreen(), nullptr);
    // The second box: the first always shows the next game.
    const QList<HomescreenLabel*> boxes = base->currentScreen()->findChildren<HomescreenLabel*>();
    ASSERT_GE(boxes.size(), 2);
    HomescreenLabel* box = boxes.at(1);
    // selectContent takes its choice from an action's data, so a bare action on the stack stands
    // for the entry a user would pick.
    QAction openOffers(nullptr);
    openOffers.setData(8);  // the open offers
    box->selectContent(&openOffers);
    settle();
    QPushButton* centreButton = nullptr;
    for (QPushButton* button : box->findChildren<QPushButton*>(QStringLiteral("action_button")))
        if (button->text() == QStringLiteral("FA Center"))
            centreButton = button;
    ASSERT_NE(centreButton, nullptr);
    centreButton->click();
    settle();
    EXPECT_NE(qobject_cast<TransferCenterScreen*>(base->currentScreen()), nullptr);
}

TEST_F(TransferCenterScreens, TheCentreFollowsSimulatedOffSeasonDays)
{
    rkv_test::ConnectionGuard guard;
    const QList<CPlayer*> agents = freeAgents(3);
    g_WorldState->current_date = QDate(2020, 7, 1);
    TransferCenterScreen* centre = openCentre();
    ASSERT_NE(centre, nullptr);
    // The continue driver's start: the off-season market stays on view.
    base->openSimScreen();
    // The pointers are compared, so a new centre put in place of the old one would fail as well.
    EXPECT_EQ(base->currentScreen(), centre);
    // Counted before the signing on the second day; the same count at the end shows that the
    // signed player's row was not taken out while days ran.
    const int rows = centre->list()->topLevelItemCount();
    for (int day = 0; day < 3; ++day) {
        if (day == 1)
            signToday(agents.at(0));
        base->updateSimScreen(-1, false, day == 0, true);
        base->updateSimScreen(-1, false, false, false);
        ASSERT_EQ(base->currentScreen(), centre) << "day " << day;
        // The date moves after the day's updates: the rounds run on 1, 2 and 3 July, and the
        // signing falls on the 2nd.
        AdvanceWorldDate();
    }
    EXPECT_EQ(g_WorldState->current_date, QDate(2020, 7, 4));
    EXPECT_TRUE(centre->simulationLook());
    EXPECT_FALSE(centre->list()->isEnabled()) << "the list rests while days run";
    EXPECT_EQ(centre->list()->topLevelItemCount(), rows) << "and keeps its rows";
    bool stopShown = false;
    // isVisibleTo asks whether the button would show if the centre did, so the answer does not
    // hang on the window being on view.
    for (QPushButton* b : centre->findChildren<QPushButton*>())
        stopShown = stopShown || (b->text().contains(QLatin1String("stop sim")) && b->isVisibleTo(centre));
    EXPECT_TRUE(stopShown);
    bool listed = false;
    // All rows are searched, as the test makes no claim about where in the table the signing
    // stands.
    for (int row = 0; row < centre->signingsTable()->topLevelItemCount(); ++row)
        listed = listed || signingName(centre, row) == agents.at(0)->GetFullName();
    EXPECT_TRUE(listed) << "the day's signing is listed, in plain rows while days run";

    // The season starts: the simulation screen takes over.
    game->world->league->m_nSeasonPhase = SEASON_PRESEASON;
    base->updateSimScreen(-1, false, false, false);
    settle();
    EXPECT_NE(qobject_cast<SimScreen*>(base->currentScreen()), nullptr);
}

TEST_F(TransferCenterScreens, ARebuiltCentreStartsOutsideTheSimulation)
{
    rkv_test::ConnectionGuard guard;
    freeAgents(2);
    TransferCenterScreen* centre = openCentre();
    ASSERT_NE(centre, nullptr);
    // Puts the centre fully into its simulation look before leaving it, so that a look carried
    // over into the rebuilt screen would be noticed.
    centre->startSimulationLook();
    centre->UpdateTransferCenter();
    centre->UpdateTransferCenterTables();
    centre->UpdateTransferCenter();  // the flag set as the next step's refresh would find it
    ASSERT_TRUE(centre->simulationLook());
    openScreen(ScreenRequest::teamHome().withStrip());
    settle();
    ASSERT_TRUE(canGoBackInHistory());
    // Going back builds a new centre from the history entry; the old pointer is finished with once
    // the team home has opened.
    base->upperArea()->BackSlot();
    settle();
    auto* rebuilt = qobject_cast<TransferCenterScreen*>(base->currentScreen());
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_FALSE(rebuilt->simulationLook());
    EXPECT_TRUE(rebuilt->list()->isEnabled());
    // The two agents added at the start set the lower bound, as the world may hold other free
    // agents too.
    EXPECT_GE(rebuilt->list()->topLevelItemCount(), 2) << "the full list, not an empty disabled one";
}

TEST_F(TransferCenterScreens, NextStopsAtTheLastPageThatHoldsRows)
{
    rkv_test::ConnectionGuard guard;
    TransferCenterScreen* centre = openCentre();
    ASSERT_NE(centre, nullptr);
    // The league may already have free agents, so only the difference is added: with 12 present,
    // 188 more. If there were over 200, none would be added and the size check below would stop
    // the test.
    const int existing = centre->list()->players.size();
    freeAgents(200 - existing);
    // The centre was filled when it opened, so it must be refreshed before it counts the new
    // players.
    centre->updateScreen();
    ASSERT_EQ(centre->list()->players.size(), 200);
    // Pages count from 0, so the first step reaches page 1, the last of two, and the second step
    // must stay there.
    centre->nextTab();
    EXPECT_EQ(centre->page(), 1);
    centre->nextTab();
    EXPECT_EQ(centre->page(), 1) << "200 free agents make two pages";
    EXPECT_GT(centre->list()->topLevelItemCount(), 0);
    // The first step back reaches page 0 and the second must not go below it.
    centre->prevTab();
    centre->prevTab();
    EXPECT_EQ(centre->page(), 0);
}

}  // namespace
