// The trade offer, search and salary obligations screens in the running program: TEAM > Trade Offer builds an
// offer that the top bar's "Offer Trade" sends (the home screen opens), the screen's finalize carries out an
// accepted offer once and refuses one that no longer holds or would take the club over the cap; the content index
// comes back from the history with its sign; Back and Next reopen the offer each trade page was left on, and a
// carried-out offer is not reopened; F11 and the strip's Player / Staff tabs search with accents ignored for
// players; TEAM > Salary Obligations and its Salary / Cap Hit tabs switch the mode.
#include "ai/trade_history.h"
#include "ai/trade_offer.h"
#include "app/shell/base_screen.h"
#include "app/trades/trade_browse_list.h"
#include "commands/trade_offer_rules.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "support/dialog_requests.h"
#include "support/fixture_world.h"
#include "support/screen_requests.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/player/player_info_screen.h"
#include "foundation/settings.h"
#include "ui/screens/roster/salary_obligations_screen.h"
#include <QtGui/QFontInfo>
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/screens/roster/search_screen.h"
#include "ui/screens/trades/trade_offer_screen.h"
#include "ui/tables/personnel_table.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/table.h"
#include "ui/widgets/text_inputs.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

class TradeScreens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        ASSERT_NE(base, nullptr);
        base->closeDialog();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        game->world->generateRosters();
        signContracts();
        club(0)->humanTeam = true;  // the manager's club
        game->manager->job = JOB_GM_HEAD_COACH;  // whose deals the player menus offer
        rules = game->world->rules;
        rules->Trading = true;
        rules->TradingDeadline = false;
        g_CurrentTeam = club(0)->id;
        g_CurrentLeagueId = uint16_t(game->world->league->m_iId);
        g_CurrentTradeOfferId = -1;
        resetScreenHistory();
        base->upperArea()->SetUpperArea();
        base->upperArea()->UpdateUpperArea();
    }
    void TearDown() override
    {
        base->closeCurrentScreen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_PlayerSearchList.clear();
        g_StaffSearchList.clear();
        qDeleteAll(g_TradeOfferList);
        g_TradeOfferList.clear();
        qDeleteAll(g_TradeHistoryList);
        g_TradeHistoryList.clear();
        g_CurrentTradeOfferId = -1;
        game.reset();
        fx.stop();
        qDeleteAll(names);
    }
    CTeam* club(int i) const { return game->world->teams.at(i); }
    // Every player of the fixture on a contract of three seasons with his organisation.
    static void signContracts()
    {
        for (CPlayer* player : qAsConst(g_PlayerList)) {
            player->AddContract();
            Contract& contract = player->Contracts.last();
            contract.TeamId = player->FranchiseId;
            contract.Status = CONTRACT_STATUS_CURRENT;
            contract.Type = CONTRACT_TYPE_STANDARD;
            for (int season = 0; season < 3; ++season)
                contract.SetSalary(contract.CurrentSeason + season, 0, 500000 + 10000 * (player->id % 50));
        }
    }
    template <class Screen>
    Screen* current() const
    {
        return qobject_cast<Screen*>(base->currentScreen());
    }
    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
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
    QList<CPlayer*> players(CTeam* team) const { return game->world->rosterOf(team); }
    // The top bar's action menu entry of that text, once the menu has been rebuilt for the screen on view (the
    // rebuild waits for the posted refreshes).
    QAction* actionEntry(const QString& text)
    {
        for (int i = 0; i < 5; ++i) {
            settle();
            QTest::qWait(10);
        }
        for (QAction* action : base->upperArea()->actionMenu()->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }
    // "Make Trade Offer" on the player's profile: the trade page opens on his offer.
    TradeOfferScreen* tradeFor(CPlayer* player)
    {
        openScreen(ScreenRequest::playerInfo(player->id, false, 0).withStrip());
        QAction* make = actionEntry(QStringLiteral("Make Trade Offer"));
        if (!make || !make->isEnabled())
            return nullptr;
        make->trigger();
        settle();
        return current<TradeOfferScreen>();
    }
    // The team menu's "Trade Offer" with `partner` the club on view: the trade page of the new offer, or null.
    TradeOfferScreen* tradeFromTheTeamMenu(const CTeam* partner)
    {
        g_CurrentTeam = partner->id;
        QPushButton* entry = menuButton(QStringLiteral("Trade Offer"));
        if (!entry)
            return nullptr;
        entry->click();
        settle();
        return current<TradeOfferScreen>();
    }
    // A real click on the top bar's Back or Next.
    // The history's error for a trade page that cannot be reopened is on view; it is closed.
    void expectTradeHistoryError()
    {
        auto* message = qobject_cast<MessageDialog*>(base->currentDialog());
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->findChild<QLabel*>(QStringLiteral("dialog_text"))->text(),
                  historyErrorText(ScreenId::TradeOffer));
        base->closeDialog();
    }
    // The partner says yes to the screen's offer of `given` for what it asks.
    static void agree(TradeOfferScreen* screen, const CPlayer* given)
    {
        TradeOffer* offer = screen->offer();
        offer->proposerPlayers = {given->id};
        offer->status = TRADE_STATUS_AGREED;
        screen->updateScreen();
    }
    void step(QPushButton* button)
    {
        base->upperArea()->UpdateUpperArea();
        ASSERT_TRUE(button->isEnabled());
        button->click();
        settle();
    }
    // A left click on a table row, as the mouse makes it.
    static void clickRow(Table* table, QTreeWidgetItem* item)
    {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(item).center());
    }
    NameEntry* name(const QString& text)
    {
        names.append(new NameEntry);
        names.last()->name = text;
        return names.last();
    }

    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    BaseScreen* base = nullptr;
    LeagueRules* rules = nullptr;
    QList<NameEntry*> names;
};

TEST_F(TradeScreens, TheTeamMenuBuildsAnOfferThatTheTopBarSends)
{
    rkv_test::ConnectionGuard guard;
    TradeOfferScreen* screen = tradeFromTheTeamMenu(club(1));  // the club on view is the partner chosen
    ASSERT_NE(screen, nullptr);
    TradeOffer* offer = screen->offer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->proposerTeamId, club(0)->id);
    EXPECT_EQ(offer->partnerTeamId, club(1)->id);
    // The partner's players are listed first.
    EXPECT_EQ(screen->browseTeamId(), club(1)->id);
    EXPECT_EQ(screen->browseKind(), int(TRADE_BROWSE_PLAYERS));
    EXPECT_EQ(screen->browseList()->players.size(), players(club(1)).size());
    EXPECT_TRUE(screen->summaryText().startsWith(QStringLiteral("Please make your trade offer!")));

    // The partner's first player, then the own club's first player, through the Add slots.
    CPlayer* theirs = players(club(1)).first();
    screen->storeBrowseRow(theirs->id, -1, -1);
    screen->AddPlayerSlot();
    screen->TableContentSlot(tradeContentIndexOf(tradeContentEntries(club(0), club(1)), club(0)->id,
                                                 TRADE_BROWSE_PLAYERS));
    EXPECT_EQ(screen->browseTeamId(), club(0)->id);
    CPlayer* mine = players(club(0)).first();
    screen->storeBrowseRow(mine->id, -1, -1);
    screen->AddPlayerSlot();
    EXPECT_EQ(screen->sideTable(0)->topLevelItemCount(), 1);
    EXPECT_EQ(screen->sideTable(1)->topLevelItemCount(), 1);
    EXPECT_EQ(screen->sideTable(1)->topLevelItem(0)->text(1), QString::number(theirs->id));
    EXPECT_FALSE(screen->browseList()->players.contains(mine));  // what the offer holds is not listed again

    // "Offer Trade" from the top bar: sent, answered after some days; the home screen opens.
    emit base->upperArea()->offerTrade();
    settle();
    EXPECT_EQ(offer->status, TRADE_STATUS_BY_HUMAN);
    EXPECT_GE(offer->answerDelay, 1);
    EXPECT_EQ(current<TradeOfferScreen>(), nullptr);
    ASSERT_NE(base->currentScreen(), nullptr);
}

TEST_F(TradeScreens, FinalizeCarriesOutAnAcceptedOfferOnceAndRefusesOneThatNoLongerHolds)
{
    rkv_test::ConnectionGuard guard;
    CPlayer* mine = players(club(0)).first();
    CPlayer* theirs = players(club(1)).first();
    TradeOffer* offer = startTradeOffer(club(0)->id, club(1)->id);
    offer->proposerPlayers = {mine->id};
    offer->partnerPlayers = {theirs->id};
    offer->status = TRADE_STATUS_AGREED;
    openScreen(ScreenRequest::tradeOffer(offer->id).withStrip());
    settle();
    TradeOfferScreen* screen = current<TradeOfferScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->offer(), offer);
    EXPECT_EQ(screen->summaryText(), QStringLiteral("This offer is accepted!"));
    {
        QAction* finalize = actionEntry(QStringLiteral("Finalize Trade"));
        ASSERT_NE(finalize, nullptr);
        ASSERT_TRUE(finalize->isEnabled());
        PassingScreenNavigator home;
        finalize->trigger();
        EXPECT_EQ(mine->FranchiseId, club(1)->id);
        EXPECT_EQ(theirs->FranchiseId, club(0)->id);
        EXPECT_EQ(g_TradeHistoryList.size(), 1);
        EXPECT_EQ(home.requests, (QList<ScreenRequest>{ScreenRequest::home()}));
    }
    settle();

    // An offer whose player has gone elsewhere meanwhile: refused, closed, nothing moves.
    CPlayer* second = players(club(1)).at(1);
    CPlayer* mineToo = players(club(0)).at(1);
    TradeOffer* stale = startTradeOffer(club(0)->id, club(1)->id);
    stale->proposerPlayers = {mineToo->id};
    stale->partnerPlayers = {second->id};
    stale->status = TRADE_STATUS_AGREED;
    openScreen(ScreenRequest::tradeOffer(stale->id).withStrip());
    settle();
    screen = current<TradeOfferScreen>();
    ASSERT_NE(screen, nullptr);
    second->FranchiseId = club(2)->id;
    QAction* finalize = actionEntry(QStringLiteral("Finalize Trade"));
    ASSERT_NE(finalize, nullptr);
    RecordingDialogHost host;
    const QList<MessageRequest>& message = host.messages;
    finalize->trigger();
    ASSERT_EQ(message.count(), 1);
    EXPECT_TRUE(message.first().text.contains(QStringLiteral("no longer under contract")));
    EXPECT_EQ(stale->status, TRADE_STATUS_CLOSED);
    EXPECT_EQ(mineToo->FranchiseId, club(0)->id);
    EXPECT_EQ(g_TradeHistoryList.size(), 1);
    base->closeDialog();
}

// An agreed offer opened again, its club chosen in the team box once more: side two and side one's players are
// gone, so the partner's yes is gone too; "Finalize Trade" waits for a new answer and nothing moves.
TEST_F(TradeScreens, ChoosingTheClubAgainTakesBackTheAgreementOfTheOfferOnView)
{
    rkv_test::ConnectionGuard guard;
    CPlayer* mine = players(club(0)).first();
    CPlayer* theirs = players(club(1)).first();
    TradeOffer* offer = startTradeOffer(club(0)->id, club(1)->id);
    offer->proposerPlayers = {mine->id};
    offer->moneyFromProposer = 100000;
    offer->partnerPlayers = {theirs->id};
    offer->status = TRADE_STATUS_AGREED;
    g_CurrentTradeOfferId = offer->id;
    openScreen(ScreenRequest::tradeOffer(offer->id).withStrip());
    settle();
    TradeOfferScreen* screen = current<TradeOfferScreen>();
    ASSERT_NE(screen, nullptr);
    QAction* finalize = actionEntry(QStringLiteral("Finalize Trade"));
    ASSERT_NE(finalize, nullptr);
    ASSERT_TRUE(finalize->isEnabled());
    const int index = screen->teamCombo()->findData(club(1)->id);
    ASSERT_GE(index, 0);
    emit screen->teamCombo()->activated(index);
    settle();
    EXPECT_TRUE(offer->partnerPlayers.isEmpty());
    EXPECT_EQ(offer->moneyFromProposer, 100000);  // what side one still gives
    EXPECT_EQ(offer->status, TRADE_STATUS_NEW);
    finalize = actionEntry(QStringLiteral("Finalize Trade"));
    ASSERT_NE(finalize, nullptr);
    EXPECT_FALSE(finalize->isEnabled());
    EXPECT_NE(screen->summaryText(), QStringLiteral("This offer is accepted!"));
    EXPECT_EQ(mine->FranchiseId, club(0)->id);
    EXPECT_EQ(theirs->FranchiseId, club(1)->id);
    EXPECT_TRUE(g_TradeHistoryList.isEmpty());
}

TEST_F(TradeScreens, TheContentIndexComesBackFromTheHistoryWithItsSign)
{
    openScreen(ScreenRequest::tradeOffer().withStrip());
    settle();
    TradeOfferScreen* screen = current<TradeOfferScreen>();
    ASSERT_NE(screen, nullptr);
    const QVector<TradeContentEntry> entries = tradeContentEntries(club(0), CTeam::get(screen->partnerTeamId()));
    const int rights = tradeContentIndexOf(entries, screen->partnerTeamId(), TRADE_BROWSE_RIGHTS);
    ASSERT_GE(rights, 0);
    screen->TableContentSlot(rights);
    ScreenHistoryEntry entry;
    entry.screenId = ScreenId::TradeOffer;
    entry.request = ScreenRequest::tradeOffer(screen->offerId());
    entry.values = {club(0)->id, 0, int(TRADE_BROWSE_RIGHTS), 0, 1, 0, 1, 1, rights, 0, 0};
    TradeOfferScreen restored(entry, base);
    EXPECT_EQ(restored.contentIndex(), rights);
    EXPECT_EQ(restored.browseKind(), int(TRADE_BROWSE_RIGHTS));
    // -1 means nothing was chosen yet: the partner's players, not a 16-bit 65535 that becomes entry 0.
    entry.values[8] = -1;
    g_CurrentTeam = club(2)->id;
    TradeOfferScreen fresh(entry, base);
    EXPECT_EQ(fresh.contentIndex(),
              tradeContentIndexOf(tradeContentEntries(club(0), CTeam::get(fresh.partnerTeamId())),
                                  fresh.partnerTeamId(), TRADE_BROWSE_PLAYERS));
    EXPECT_NE(fresh.contentIndex(), 0);
}

// A trade page left for a player's profile, and another trade started from there: Back on each trade page shows
// the offer it was left on, for the user's own club, and Next the later one again.
TEST_F(TradeScreens, BackAndNextReopenTheOfferEachTradePageWasLeftOn)
{
    rkv_test::ConnectionGuard guard;
    TradeOfferScreen* screen = tradeFromTheTeamMenu(club(1));  // the partner of the new offer
    ASSERT_NE(screen, nullptr);
    TradeOffer* first = screen->offer();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(screen->browseTeamId(), club(1)->id);  // the page is left browsing the partner
    CPlayer* wanted = players(club(1)).first();
    screen->storeBrowseRow(wanted->id, -1, -1);
    screen->AddPlayerSlot();
    ASSERT_EQ(first->partnerPlayers, QVector<int32_t>{wanted->id});

    // His name in the offer opens his profile; from another player's profile a second trade starts.
    ASSERT_EQ(screen->sideTable(1)->topLevelItemCount(), 1);
    clickRow(screen->sideTable(1), screen->sideTable(1)->topLevelItem(0));
    settle();
    ASSERT_NE(current<PlayerInfoScreen>(), nullptr);
    ASSERT_EQ(current<PlayerInfoScreen>()->playerId(), wanted->id);
    CPlayer* other = players(club(2)).first();
    screen = tradeFor(other);
    ASSERT_NE(screen, nullptr);
    TradeOffer* second = screen->offer();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(second->mainPlayerId, other->id);

    // Back twice: the first offer, between the user's club and its partner, nothing new made.
    step(base->upperArea()->backButton());
    ASSERT_NE(current<PlayerInfoScreen>(), nullptr);
    step(base->upperArea()->backButton());
    screen = current<TradeOfferScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->offer(), first);
    EXPECT_EQ(g_CurrentTradeOfferId, first->id);  // the top bar's trade commands act on the offer on view
    EXPECT_EQ(first->proposerTeamId, club(0)->id);
    EXPECT_EQ(first->partnerTeamId, club(1)->id);
    EXPECT_EQ(first->partnerPlayers, QVector<int32_t>{wanted->id});
    ASSERT_EQ(screen->sideTable(1)->topLevelItemCount(), 1);
    EXPECT_EQ(screen->sideTable(1)->topLevelItem(0)->text(1), QString::number(wanted->id));
    EXPECT_EQ(screen->teamCombo()->currentData().toInt(), club(1)->id);
    EXPECT_EQ(screen->browseTeamId(), club(1)->id);
    EXPECT_EQ(g_TradeOfferList.size(), 2);

    // Next twice: the second offer again.
    step(base->upperArea()->nextButton());
    step(base->upperArea()->nextButton());
    screen = current<TradeOfferScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->offer(), second);
    EXPECT_EQ(g_CurrentTradeOfferId, second->id);
    EXPECT_EQ(g_TradeOfferList.size(), 2);
}

// Back after an offer has been carried out finds it closed: the history's error, the page on view stays, and no
// offer is written into the world for the former partner.
TEST_F(TradeScreens, BackToACarriedOutOfferShowsTheHistoryErrorAndStartsNoOffer)
{
    rkv_test::ConnectionGuard guard;
    CPlayer* wanted = players(club(1)).first();
    CPlayer* given = players(club(0)).first();
    TradeOfferScreen* screen = tradeFor(wanted);
    ASSERT_NE(screen, nullptr);
    TradeOffer* offer = screen->offer();
    ASSERT_NE(offer, nullptr);
    ASSERT_EQ(screen->browseTeamId(), club(1)->id);
    agree(screen, given);
    QAction* finalize = actionEntry(QStringLiteral("Finalize Trade"));
    ASSERT_NE(finalize, nullptr);
    finalize->trigger();
    settle();
    ASSERT_EQ(wanted->FranchiseId, club(0)->id);
    ASSERT_EQ(current<TradeOfferScreen>(), nullptr);
    ScreenBase* home = base->currentScreen();
    ASSERT_NE(home, nullptr);
    const int offers = g_TradeOfferList.size();

    step(base->upperArea()->backButton());
    EXPECT_EQ(base->currentScreen(), home);
    EXPECT_EQ(g_TradeOfferList.size(), offers);
    for (const TradeOffer* each : qAsConst(g_TradeOfferList))
        EXPECT_NE(each->proposerTeamId, club(1)->id) << "offer " << each->id;
    expectTradeHistoryError();
}

// The top bar's "Finalize Trade" carries the offer out, and its id goes to the next offer made, the user's club's
// with another partner: Back does not show that offer in place of the one carried out.
TEST_F(TradeScreens, BackToAnOfferCarriedOutFromTheTopBarDoesNotShowTheOfferGivenItsIdSince)
{
    rkv_test::ConnectionGuard guard;
    CPlayer* wanted = players(club(1)).first();
    TradeOfferScreen* screen = tradeFor(wanted);
    ASSERT_NE(screen, nullptr);
    TradeOffer* offer = screen->offer();
    ASSERT_NE(offer, nullptr);
    const int32_t id = offer->id;
    agree(screen, players(club(0)).first());
    QAction* finalize = actionEntry(QStringLiteral("Finalize Trade"));
    ASSERT_NE(finalize, nullptr);
    ASSERT_TRUE(finalize->isEnabled());
    finalize->trigger();
    settle();
    ASSERT_EQ(wanted->FranchiseId, club(0)->id);
    ASSERT_EQ(current<TradeOfferScreen>(), nullptr);
    ScreenBase* home = base->currentScreen();
    ASSERT_NE(home, nullptr);
    TradeOffer* next = startTradeOffer(club(0)->id, club(2)->id);
    ASSERT_NE(next, nullptr);
    ASSERT_EQ(next->id, id);  // the closed offer's slot

    step(base->upperArea()->backButton());
    EXPECT_EQ(base->currentScreen(), home);
    EXPECT_EQ(current<TradeOfferScreen>(), nullptr);
    EXPECT_EQ(next->proposerTeamId, club(0)->id);
    EXPECT_EQ(next->partnerTeamId, club(2)->id);
    expectTradeHistoryError();
}

// In a capped league's season the top bar's "Finalize Trade" of an agreed offer that would take the user's payroll
// over the cap is refused with the reason in the message dialog: nothing moves and the offer stays agreed, to be
// finalized once there is room.
TEST_F(TradeScreens, FinalizeRefusesATradeThatTakesTheClubOverTheCapAndKeepsTheOffer)
{
    rkv_test::ConnectionGuard guard;
    CPlayer* wanted = players(club(1)).first();
    Contract* contract = wanted->GetContract(false, false);
    ASSERT_NE(contract, nullptr);
    for (int season = 0; season < 3; ++season)
        contract->SetSalary(contract->CurrentSeason + season, 0, 3000000);
    CPlayer* given = players(club(0)).first();
    game->world->league->m_nSeasonPhase = SEASON_REGULAR;
    rules->SalaryCap = club(0)->GetPayroll(true, true, false) + 100000;
    club(0)->regularSeasonSalaryCap = rules->SalaryCap;
    TradeOfferScreen* screen = tradeFor(wanted);
    ASSERT_NE(screen, nullptr);
    TradeOffer* offer = screen->offer();
    ASSERT_NE(offer, nullptr);
    agree(screen, given);
    QAction* finalize = actionEntry(QStringLiteral("Finalize Trade"));
    ASSERT_NE(finalize, nullptr);
    ASSERT_TRUE(finalize->isEnabled());
    finalize->trigger();
    settle();
    auto* message = qobject_cast<MessageDialog*>(base->currentDialog());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->findChild<QLabel*>(QStringLiteral("dialog_text"))->text(),
              QStringLiteral("This trade would take the payroll of the %1 over the salary cap.")
                  .arg(club(0)->GetFullName()));
    base->closeDialog();
    EXPECT_EQ(offer->status, TRADE_STATUS_AGREED);
    EXPECT_EQ(wanted->FranchiseId, club(1)->id);
    EXPECT_EQ(given->FranchiseId, club(0)->id);
    EXPECT_TRUE(g_TradeHistoryList.isEmpty());
}

TEST_F(TradeScreens, SearchFindsAccentedNamesForPlayersAndSwitchesToStaff)
{
    rkv_test::ConnectionGuard guard;
    CPlayer* ake = players(club(2)).first();
    ake->SetFirstName(name(QStringLiteral("Åke")));
    ake->SetLastName(name(QStringLiteral("Sjöström")));
    CPersonal* staff = game->manager;
    staff->SetFirstName(name(QStringLiteral("Åke")));
    staff->SetLastName(name(QStringLiteral("Sjöholm")));
    openScreen(ScreenRequest::search(0).withStrip());
    settle();
    SearchScreen* screen = current<SearchScreen>();
    ASSERT_NE(screen, nullptr);
    // The first view lists everybody.
    EXPECT_EQ(screen->playerTable()->players.size(), g_PlayerList.size() + g_RetiredPlayerList.size());
    auto* edit = screen->findChild<LineEdit*>(QStringLiteral("SearchPlayer"));
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("ake SJOSTROM"));
    QTest::keyClick(edit, Qt::Key_Return);
    settle();
    EXPECT_EQ(screen->playerTable()->players, QList<CPlayer*>{ake});
    EXPECT_TRUE(screen->playerTable()->isVisibleTo(screen));
    auto* number = screen->findChild<QLabel*>(QStringLiteral("NumberLabel"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text(), QStringLiteral("Number of players: 1"));

    // The strip's Staff tab: the same text, accents kept, finds nobody; with the accents the manager.
    ASSERT_NE(base->upperArea()->subMenuStrip, nullptr);
    QPushButton* staffTab = base->upperArea()->subMenuStrip->findChild<QPushButton*>(QStringLiteral("_searchStaff"));
    ASSERT_NE(staffTab, nullptr);
    staffTab->click();
    settle();
    ASSERT_EQ(current<SearchScreen>(), screen);
    EXPECT_EQ(screen->tab(), 1);
    EXPECT_TRUE(screen->staffTable()->isVisibleTo(screen));
    EXPECT_FALSE(screen->playerTable()->isVisibleTo(screen));
    EXPECT_TRUE(g_StaffSearchList.isEmpty());
    edit->setText(QStringLiteral("åke sjö"));
    QTest::keyClick(edit, Qt::Key_Return);
    settle();
    EXPECT_EQ(g_StaffSearchList, QList<CPersonal*>{staff});
    QPushButton* playerTab = base->upperArea()->subMenuStrip->findChild<QPushButton*>(QStringLiteral("_searchPlayer"));
    ASSERT_NE(playerTab, nullptr);
    playerTab->click();
    settle();
    EXPECT_EQ(screen->tab(), 0);
    EXPECT_TRUE(screen->playerTable()->isVisibleTo(screen));
}

TEST_F(TradeScreens, SalaryObligationsOpenFromTheTeamMenuAndTheTabsSwitchTheMode)
{
    rkv_test::ConnectionGuard guard;
    rules->SalaryCap = 70000000;
    // The team colours on, with a box header's large type in the header template.
    ASSERT_NE(g_CSettings, nullptr);
    const bool teamColours = g_CSettings->team_colors;
    const QString headerStyle = g_CSettings->style_header_team_color;
    g_CSettings->team_colors = true;
    g_CSettings->style_header_team_color =
        QStringLiteral("QLabel { background-color: [BACKGROUND]; color: [TEXT]; font-size: 18px; padding-left: 10px; }");
    QPushButton* entry = menuButton(QStringLiteral("Salary Obligations"));
    ASSERT_NE(entry, nullptr);
    entry->click();
    settle();
    SalaryObligationsScreen* screen = current<SalaryObligationsScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->mode(), 1);  // a league with a cap opens in cap hits
    const int rows = screen->table()->topLevelItemCount();
    EXPECT_GT(rows, 8);
    // The totals rows keep the table's type: a figure such as "885.000" fits its 85-pixel cell whole.
    int totals = 0;
    for (HeaderLabel* cell : screen->table()->findChildren<HeaderLabel*>()) {
        cell->ensurePolished();
        ++totals;
        EXPECT_LE(QFontInfo(cell->font()).pixelSize(), 12) << cell->text().toStdString();
        if (cell->alignment() & Qt::AlignRight) {  // an amount, in its season's column
            EXPECT_LE(cell->fontMetrics().horizontalAdvance(cell->text()), 85 - 8) << cell->text().toStdString();
        }
    }
    EXPECT_GT(totals, 0);
    g_CSettings->team_colors = teamColours;
    g_CSettings->style_header_team_color = headerStyle;
    ASSERT_NE(base->upperArea()->subMenuStrip, nullptr);
    QPushButton* salaryTab =
        base->upperArea()->subMenuStrip->findChild<QPushButton*>(QStringLiteral("_salaryObligations"));
    ASSERT_NE(salaryTab, nullptr);
    salaryTab->click();
    settle();
    ASSERT_EQ(current<SalaryObligationsScreen>(), screen);
    EXPECT_EQ(screen->mode(), 0);
    EXPECT_EQ(screen->table()->topLevelItemCount(), rows - 2);  // no cap-space rows
    QPushButton* capTab =
        base->upperArea()->subMenuStrip->findChild<QPushButton*>(QStringLiteral("_salaryObligationsCapHit"));
    ASSERT_NE(capTab, nullptr);
    capTab->click();
    settle();
    EXPECT_EQ(screen->mode(), 1);
    EXPECT_EQ(screen->table()->topLevelItemCount(), rows);
    // A player row opens his profile.
    QTreeWidgetItem* first = screen->table()->topLevelItem(0);
    ASSERT_NE(first, nullptr);
    const int clicked = first->text(14).toInt();
    PassingScreenNavigator profile;
    screen->OpenPlayerSlot(first, 0);
    EXPECT_EQ(profile.requests, (QList<ScreenRequest>{ScreenRequest::playerInfo(clicked, false, 0).withStrip()}));
    EXPECT_EQ(g_SelectedPlayerId, clicked);
}

}  // namespace
