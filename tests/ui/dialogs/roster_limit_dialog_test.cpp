// The roster-move dialog on BaseScreen's road: its message and buttons by code, OK carries the move out, CANCEL
// and bad input change nothing, and the offer to the waiver teams ends in the shell's message.
#include "app/navigation/app_globals.h"
#include "app/shell/base_screen.h"
#include "ai/trade_offer.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/dialogs/roster_limit_dialog.h"
#include "ui/widgets/player_context_menu.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "sim/season_awards.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Queued events run first, so a dialog that closes through a posted event is closed by then. The
// deferred deletes are sent by hand after that, because processEvents() may leave them pending
// when no event loop is running.
void settleRosterLimitDialog()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each test gets a world of two clubs, a manager of the first club and a selected player of that
// club, shown to a BaseScreen that no main window holds. The dialog finds its player through
// g_SelectedPlayerId, so a test changes the subject by changing that global before open().
class RosterLimitDialogHost : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes before anything is built, so that globals left by an earlier test do not reach the
        // new world.
        rkv_test::resetShellState();
        g_WindowWidth = 1280;
        g_WindowHeight = 720;
        world = std::make_unique<rkv_test::FixtureWorld>(2);
        club = world->teams.at(0);
        other = world->teams.at(1);
        world->rules->DressedList = 20;
        world->rules->Trading = true;
        manager = new CPersonal;
        manager->teamId = club->id;
        manager->job = 0;
        g_PersonalList.append(manager);
        // The current manager is known by his place in g_PersonalList, which is the last one right
        // after the append.
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        player = world->addFictionalPlayer(club, 0, POSITION_CENTRE, 5, 25);
        player->InjuryId = -1;
        g_SelectedPlayerId = player->id;
        screen = std::make_unique<BaseScreen>(nullptr);
        screen->setGeometry(0, 0, 1280, 720);
    }
    // The order matters: the screen and its dialogs go while the manager and the world they refer
    // to still exist. The manager leaves g_PersonalList before he is deleted, so the list never
    // holds a dead pointer.
    void TearDown() override
    {
        screen.reset();
        g_PersonalList.removeAll(manager);
        delete manager;
        world.reset();
        rkv_test::resetShellState();
        g_CurrentManagerIndex = -1;
        g_SelectedPlayerId = -1;
    }
    // Gives null when another kind of dialog, or none, is current, so callers check the result
    // before they use it.
    RosterLimitDialog* open(int code, int team)
    {
        screen->openDialog(DialogRequest::rosterLimit(code, team, DialogSubject::selection()));
        return qobject_cast<RosterLimitDialog*>(screen->currentDialog());
    }
    // A missing label and an empty text both come back as an empty string.
    static QString message(const BaseDialog* dialog)
    {
        auto* label = dialog->findChild<QLabel*>(QStringLiteral("roster_limit_text"));
        return label ? label->text() : QString();
    }
    // "dialog_button_ok" is OK and "dialog_button" is CANCEL. The result is null when the dialog
    // has no child of that name.
    static QPushButton* button(const BaseDialog* dialog, const char* name)
    {
        return dialog->findChild<QPushButton*>(QLatin1String(name));
    }

    // Declared first, so it is built before the other members and destroyed after them.
    rkv_test::ConnectionGuard guard;
    std::unique_ptr<rkv_test::FixtureWorld> world;
    CTeam* club = nullptr;
    CTeam* other = nullptr;
    CPersonal* manager = nullptr;
    CPlayer* player = nullptr;
    std::unique_ptr<BaseScreen> screen;
};

TEST_F(RosterLimitDialogHost, EachCodeShowsItsMessageAndButtons)
{
    struct Case
    {
        int code;
        int team;
        QString text;
        bool cancel;
    };
    const QString name = player->GetFullName();
    // Codes 8 and 13 ask something and need CANCEL; 10, 23 and 28 state why nothing happens and
    // leave just OK. The 20 in the second text is the DressedList set in SetUp. The text follows
    // the code, not the player's state: 28 says he is injured although his InjuryId is -1.
    const Case cases[] = {
        {8, club->id, QStringLiteral("Place %1 on Trade List?").arg(name), true},
        {10, club->id, QStringLiteral("20 players are already dressed!"), false},
        {13, -1, QStringLiteral("Move %1 to the Reserve List?").arg(name), true},
        {23, other->id, QStringLiteral("Move not possible. %1 has a No Movement Clause.").arg(name), false},
        {28, -1, QStringLiteral("%1 is injured!").arg(name), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        RosterLimitDialog* dialog = open(c.code, c.team);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->answer(), c.code);
        EXPECT_EQ(message(dialog), c.text);
        auto* header = dialog->findChild<QLabel*>(QStringLiteral("dialog_header"));
        ASSERT_NE(header, nullptr);
        ASSERT_NE(button(dialog, "dialog_button_ok"), nullptr);
        // isVisibleTo() asks whether the button would show if the dialog did. The fixture never
        // shows the screen, so isVisible() would not tell a hidden button from a shown one.
        EXPECT_TRUE(button(dialog, "dialog_button_ok")->isVisibleTo(dialog));
        ASSERT_NE(button(dialog, "dialog_button"), nullptr);
        EXPECT_EQ(button(dialog, "dialog_button")->isVisibleTo(dialog), c.cancel);
        // The old dialog is closed and deleted before the next round, so open() cannot hand back
        // the previous one.
        screen->closeDialog();
        settleRosterLimitDialog();
    }
}

// One player goes through all three steps, so the first two differ just in the button: CANCEL
// leaves his status at 0, and OK on the same question makes it 3.
TEST_F(RosterLimitDialogHost, OkCarriesOutAndCancelChangesNothing)
{
    RosterLimitDialog* dialog = open(13, -1);
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(button(dialog, "dialog_button"), Qt::LeftButton);
    settleRosterLimitDialog();
    EXPECT_EQ(screen->currentDialog(), nullptr);
    EXPECT_EQ(player->RosterStatus, 0);

    dialog = open(13, -1);
    ASSERT_NE(dialog, nullptr);
    // Attached before the click, or the signal would be missed. The spy keeps its own list, so its
    // size can still be read after the dialog is deleted.
    QSignalSpy refresh(dialog, SIGNAL(UpdateMainScreen()));
    QTest::mouseClick(button(dialog, "dialog_button_ok"), Qt::LeftButton);
    settleRosterLimitDialog();
    EXPECT_EQ(refresh.size(), 1);
    EXPECT_EQ(screen->currentDialog(), nullptr);
    EXPECT_EQ(player->RosterStatus, 3);

    dialog = open(8, club->id);
    QTest::mouseClick(button(dialog, "dialog_button_ok"), Qt::LeftButton);
    settleRosterLimitDialog();
    EXPECT_TRUE(world->league->m_lTradingBlock.contains(player));
}

TEST_F(RosterLimitDialogHost, BadInputChangesNothing)
{
    // A move to team -1, and a player id that names nothing.
    const int32_t team = player->GetTeamId();
    // The dialog opens even for team -1, and its OK can be clicked; what must hold is that the
    // player stays with his team.
    RosterLimitDialog* dialog = open(4, -1);
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(button(dialog, "dialog_button_ok"), Qt::LeftButton);
    settleRosterLimitDialog();
    EXPECT_EQ(player->GetTeamId(), team);

    // With no player to name, the dialog still opens, but without text or CANCEL. Its OK then just
    // closes it, and the fixture's player, no longer selected, keeps status 0.
    g_SelectedPlayerId = 99999;
    dialog = open(13, -1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(message(dialog).isEmpty());
    EXPECT_FALSE(button(dialog, "dialog_button")->isVisibleTo(dialog));
    QTest::mouseClick(button(dialog, "dialog_button_ok"), Qt::LeftButton);
    settleRosterLimitDialog();
    EXPECT_EQ(player->RosterStatus, 0);
    EXPECT_EQ(screen->currentDialog(), nullptr);
}

TEST_F(RosterLimitDialogHost, OfferToTheWaiverTeamsEndsInTheShellsMessage)
{
    RosterLimitDialog* dialog = open(22, club->id);
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(button(dialog, "dialog_button_ok"), Qt::LeftButton);
    settleRosterLimitDialog();
    // The cast fails if the roster dialog is still the current one, so it also proves that the
    // message took its place.
    auto* answer = qobject_cast<MessageDialog*>(screen->currentDialog());
    ASSERT_NE(answer, nullptr);
    // The short name stands here, while the roster dialog's own questions use the full name.
    const QString expected = QStringLiteral("No other team is interested in %1").arg(player->GetShortName());
    bool found = false;
    // Every label is compared, so the test does not depend on the name of the one that holds the
    // message.
    for (const QLabel* label : answer->findChildren<QLabel*>())
        found = found || label->text() == expected;
    EXPECT_TRUE(found);
    // The roster-move dialog itself is gone.
    EXPECT_TRUE(screen->findChildren<RosterLimitDialog*>().isEmpty());
}


// The compliance buyout and the shop, confirmed in the dialog: the buyout releases him and moves the league's day
// back, so that the day's run still gives the computer clubs theirs and sets the next day ten years on; the shop
// posts the offers the clubs make and counts one use.
TEST_F(RosterLimitDialogHost, TheComplianceBuyoutAndTheShopCarryOutTheirSteps)
{
    CLeague* league = world->league;
    const QDate today = g_WorldState->current_date;
    league->m_dLevel = 1.0;
    league->m_bPlayable = true;
    world->rules->SalaryCap = 80000000;
    // The day starts at today, the buyout puts it at yesterday, and the upkeep run for today then
    // moves it on: a today in 2030 gives 1 July 2040.
    league->m_Date2 = today;
    player->AddContract();

    RosterLimitDialog* dialog = open(27, -1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(message(dialog),
              QStringLiteral("Are you sure you wish to use your compliance buyout on %1?").arg(player->GetFullName()));
    QTest::mouseClick(button(dialog, "dialog_button_ok"), Qt::LeftButton);
    settleRosterLimitDialog();
    EXPECT_EQ(player->GetFranchiseId(), -1);
    EXPECT_EQ(league->m_Date2, today.addDays(-1));
    runLeagueUpkeepSteps(today);
    EXPECT_EQ(league->m_Date2, QDate(today.year() + 10, 7, 1));

    // The first player has left the club through the buyout, so the shop needs another one,
    // selected before the dialog opens.
    CPlayer* shopped = world->addFictionalPlayer(club, 0, POSITION_LEFT_WING, 5, 25);
    shopped->InjuryId = -1;
    g_SelectedPlayerId = shopped->id;
    // Marks where the new offers start; the loop below looks at nothing older.
    const int offersBefore = g_TradeOfferList.size();
    dialog = open(29, -1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(message(dialog), QStringLiteral("Are you sure you wish to shop %1?").arg(shopped->GetFullName()));
    QTest::mouseClick(button(dialog, "dialog_button_ok"), Qt::LeftButton);
    settleRosterLimitDialog();
    EXPECT_EQ(manager->shopUses, 1);
    // The number of bids is not fixed. Each agreed one must name this club and this player, and
    // the use is counted even if no club bids.
    for (int i = offersBefore; i < g_TradeOfferList.size(); ++i) {
        const TradeOffer* offer = g_TradeOfferList.at(i);
        if (offer && offer->status == TRADE_STATUS_AGREED) {
            EXPECT_EQ(offer->partnerTeamId, club->id);
            EXPECT_EQ(offer->mainPlayerId, shopped->id);
        }
    }
    // Cancelled, nothing is used.
    dialog = open(29, -1);
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(button(dialog, "dialog_button"), Qt::LeftButton);
    settleRosterLimitDialog();
    // The 1 is the use from the confirmed shop above; a cancelled one must not make it 2.
    EXPECT_EQ(manager->shopUses, 1);
    // The offers are heap objects held by pointer, and clear() alone would drop the pointers
    // without freeing them.
    qDeleteAll(g_TradeOfferList);
    g_TradeOfferList.clear();
}

}  // namespace

// The player menu's roster moves act on the player the menu was opened for: another player selected while the menu
// or its question is up (a row of another page, a link) is left as he was, and the question names the first.
TEST_F(RosterLimitDialogHost, APlayerMenusRosterMoveActsOnThePlayerItWasOpenedFor)
{
    // Same club, position and numbers as the first player, so the two differ in identity and not
    // in what they are allowed to do.
    CPlayer* second = world->addFictionalPlayer(club, 0, POSITION_CENTRE, 5, 25);
    second->InjuryId = -1;
    player->AddContract();
    second->AddContract();
    struct Case
    {
        const char* item;
        // Run on both players after the click: true is expected for the one the menu was built
        // for, false for the other.
        std::function<bool(CPlayer*)> moved;
    };
    const Case cases[] = {
        {"Place On Trade Block", [this](CPlayer* p) { return world->league->m_lTradingBlock.contains(p); }},
        // Off the active roster: to the reserve list, or on waivers first when he would have to clear them.
        {"To Reserve List", [](CPlayer* p) { return p->RosterStatus != 0; }},
    };
    QWidget page;  // the page the menu is opened on
    PlayerContextMenu* menu = PlayerContextMenu::forScreen(&page);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // rebuild() takes the player from the selection, so he has to be selected first. This also
        // undoes the switch made in the previous round.
        g_SelectedPlayerId = player->id;
        ASSERT_TRUE(menu->rebuild());
        QAction* item = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == QLatin1String(c.item))
                item = a;
        ASSERT_NE(item, nullptr);

        // The selection changes between building the menu and triggering its item, which is the
        // moment an item that reads the global late would take the wrong player.
        g_SelectedPlayerId = second->id;
        item->trigger();
        auto* dialog = qobject_cast<RosterLimitDialog*>(screen->currentDialog());
        ASSERT_NE(dialog, nullptr);
        // Looks for the name and not a whole sentence, since the reserve item may lead to the
        // reserve question or to the waiver one.
        EXPECT_TRUE(message(dialog).contains(player->GetFullName())) << message(dialog).toStdString();
        // Set once more, so that the second player is selected at the click whatever the opening
        // of the dialog did to the selection.
        g_SelectedPlayerId = second->id;
        QTest::mouseClick(button(dialog, "dialog_button_ok"), Qt::LeftButton);
        settleRosterLimitDialog();
        EXPECT_TRUE(c.moved(player));
        EXPECT_FALSE(c.moved(second)) << "the player selected meanwhile is not moved";
    }
}
