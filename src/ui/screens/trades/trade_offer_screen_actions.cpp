// TradeOfferScreen's actions: a new offer and the partner, the browse list's clicks and Add menu, the side tables'
// Remove menus, money, and the commands that propose and carry out the offer.
#include "ui/screens/trades/trade_offer_screen.h"

#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "ai/trade_offer.h"
#include "app/trades/trade_offer_view.h"
#include "commands/trade_commands.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/table.h"
#include "ui/widgets/text_inputs.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "ui/widgets/menu_placement.h"

#include <QtGui/QCursor>
#include <QtWidgets/QMenu>

// Starts a fresh offer between the user's club, passed as -1 when there is none, and the current
// partner. The new id is held before UpdateCombos runs, because the content entries and the
// refresh that follow are both built from offer().
void TradeOfferScreen::IniNewTrade()
{
    int32_t made = -1;
    (void)commands::startTrade(m_ownClub ? m_ownClub->id : -1, m_partnerTeamId, &made);  // never refused
    holdOffer(made);
    UpdateCombos();
}

// Asks the command to change the partner and records the new club only once it agrees.
// UpdateCombos then notices when the browsed club has dropped out of the offer and moves the
// browse list to the new partner's players.
void TradeOfferScreen::SelectTeamSlot(int index)
{
    TradeOffer* current = offer();
    // A combo box reports index -1 when it has no current entry, which names no club.
    if (!current || index < 0)
        return;
    const int id = m_teamCombo->itemData(index).toInt();
    if (!commands::chooseTradePartner(*current, id))
        return;
    m_partnerTeamId = id;
    UpdateCombos();
}

// Keeps the clicked row's ids until a menu action runs: addItem passes the selected person, the
// pick index and the issuer on to the command. A value that does not apply to the row is stored as
// -1.
void TradeOfferScreen::storeBrowseRow(int personId, int pickIndex, int issuerId)
{
    selectPlayer(personId);
    m_storedPickIndex = pickIndex;
    m_storedIssuerId = issuerId;
}

void TradeOfferScreen::OpenPlayerSlot(QTreeWidgetItem* item, int button)
{
    const bool picks = m_browseKind == TRADE_BROWSE_PICKS || m_browseKind == TRADE_BROWSE_SECOND_PICKS;
    // The row number is kept so that updateScreen can scroll back to it after the list has been
    // rebuilt. Pick rows are left out because the number refers to the player list.
    if (!picks && item)
        m_browseRow = m_playerList->indexOfTopLevelItem(item);
    if (!item)
        return;
    // Pick rows carry their index in hidden column 3. In the player list the id column moves with
    // the column set, so ShowTable keeps m_idColumn up to date.
    const int column = picks ? 3 : m_idColumn;
    bool ok = false;
    const int id = item->text(column).toInt(&ok);
    if (!ok)
        return;
    if (button != 0) {
        // A pick row with 7 in column 3 and 12 in column 4 is stored as person -1, pick 7, issuer
        // 12; a player row with id 340 is stored as 340, -1, -1.
        storeBrowseRow(picks ? -1 : id, picks ? id : -1, picks ? item->text(4).toInt() : -1);
        if (picks)
            selectPlayer(-1);
        OpenContextMenu();
        return;
    }
    if (picks || !CPlayer::get(id))
        return;  // a pick row has no profile
    g_BrowseList = m_playerList->players;
    emit ClosePlayerPopup();
    openScreen(ScreenRequest::playerInfo(id, false, 0).withStrip());
}

// Shows the hover card only over column 2, the one ShowTable registers as the last name; moving to
// another column closes it.
void TradeOfferScreen::OpenPlayerPopup(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    if (column != 2) {
        emit ClosePlayerPopup();
        return;
    }
    bool ok = false;
    const int id = item->text(m_idColumn).toInt(&ok);
    // The signal shares its name with this slot; the (int, bool) arguments select the signal, so
    // this does not recurse.
    if (ok && id >= 0)
        emit OpenPlayerPopup(id, false);
}

// Builds the Add menu for the kind being browsed. It tests the selected player, so storeBrowseRow
// has to run first, as it does in OpenPlayerSlot.
void TradeOfferScreen::OpenContextMenu()
{
    const bool person = m_browseKind == TRADE_BROWSE_PLAYERS || m_browseKind == TRADE_BROWSE_RIGHTS;
    if (person && !tradeRowOpensMenu(m_browseKind, subjectPlayer()))
        return;  // a tryout player cannot be offered
    // The menu object is reused, so the entry from the previous click must go first or the actions
    // would pile up.
    m_addMenu->clear();
    // In transfer mode nothing is added, the menu stays empty and the check below keeps it from
    // opening.
    if (!m_transferMode) {
        // Labels and targets are both indexed by the browse kind, so the two arrays must keep the
        // same order as each other and as the TRADE_BROWSE_ values.
        static const char* const labels[] = {QT_TR_NOOP("Add Player"), QT_TR_NOOP("Add Rights"),
                                             QT_TR_NOOP("Add Pick"), QT_TR_NOOP("Add Pick")};
        static void (TradeOfferScreen::*const targets[])() = {
            &TradeOfferScreen::AddPlayerSlot, &TradeOfferScreen::AddRightsSlot, &TradeOfferScreen::AddPickSlot,
            &TradeOfferScreen::AddPickTwoSlot};
        const int kind = qBound(0, int(m_browseKind), 3);
        QAction* action = m_addMenu->addAction(tr(labels[kind]));
        connect(action, &QAction::triggered, this, targets[kind]);
    }
    if (isVisible() && !m_addMenu->isEmpty())
        popupMenuInWindow(m_addMenu, QCursor::pos());
}

// Shared by the four Add slots. The kind comes from the slot, while the club and the ids come from
// the browse state and the stored row.
void TradeOfferScreen::addItem(int kind)
{
    TradeOffer* current = offer();
    if (!current)
        return;
    const CommandResult added =
        commands::addToTrade(*current, m_browseTeamId, kind, subjectPlayer(), m_storedPickIndex, m_storedIssuerId,
                             m_managersClub);
    // The message is tested apart from success, so an addition that went through can still have
    // something to tell.
    if (added.code != commands::kNothingToTell)
        showMessage(added.reason);
    if (!added)
        return;
    // Must be set before updateScreen, since ShowTable reads the flag and then clears it.
    m_keepSort = true;
    updateScreen();
}

void TradeOfferScreen::AddPlayerSlot()
{
    addItem(TRADE_BROWSE_PLAYERS);
}

void TradeOfferScreen::AddRightsSlot()
{
    addItem(TRADE_BROWSE_RIGHTS);
}

void TradeOfferScreen::AddPickSlot()
{
    addItem(TRADE_BROWSE_PICKS);
}

void TradeOfferScreen::AddPickTwoSlot()
{
    addItem(TRADE_BROWSE_SECOND_PICKS);
}

// Handles a click in either side table, reading the hidden columns fillSideTable wrote: 1 person,
// 2 pick index, 3 draft number, 4 issuer. Button 0 opens the person's profile; other buttons offer
// Remove.
void TradeOfferScreen::openSideRow(int side, QTreeWidgetItem* item, int button)
{
    if (!item)
        return;
    selectPlayer(item->text(1).toInt());
    m_storedPickIndex = item->text(2).toInt();
    if (button == 0) {
        if (subjectPlayer() >= 0 && CPlayer::get(subjectPlayer())) {
            emit ClosePlayerPopup();
            openScreen(ScreenRequest::playerInfo(subjectPlayer(), false, 0).withStrip());
        }
        return;
    }
    // Only a removal needs the draft number and the issuer, so they are read after the profile
    // click has returned.
    m_storedDraftNumber = item->text(3).toInt();
    m_storedIssuerId = item->text(4).toInt();
    const TradeOffer* current = offer();
    // The player the offer was opened for stays in it.
    if (!current || (subjectPlayer() >= 0 && subjectPlayer() == current->mainPlayerId))
        return;
    QMenu* menu = m_removeMenus[side];
    menu->clear();
    QAction* remove = menu->addAction(tr("Remove"));
    connect(remove, &QAction::triggered, this,
            side == 0 ? &TradeOfferScreen::RemoveOneSlot : &TradeOfferScreen::RemoveTwoSlot);
    if (isVisible())
        popupMenuInWindow(menu, QCursor::pos());
}

void TradeOfferScreen::OpenPlayerOneSlot(QTreeWidgetItem* item, int button)
{
    openSideRow(0, item, button);
}

void TradeOfferScreen::OpenPlayerTwoSlot(QTreeWidgetItem* item, int button)
{
    openSideRow(1, item, button);
}

// Identifies the entry by the ids openSideRow stored rather than by its table item, because the
// refresh below clears both side tables.
void TradeOfferScreen::removeFrom(int side)
{
    TradeOffer* current = offer();
    if (!current)
        return;
    // The side is one of the offer's two (the screen's own buttons): it cannot be refused.
    (void)commands::removeFromTrade(*current, side, subjectPlayer(), m_storedDraftNumber, m_storedPickIndex,
                                    m_storedIssuerId);
    m_keepSort = true;
    updateScreen();
}

void TradeOfferScreen::RemoveOneSlot()
{
    removeFrom(0);
}

void TradeOfferScreen::RemoveTwoSlot()
{
    removeFrom(1);
}

void TradeOfferScreen::AddMoneyOneToTrade()
{
    if (TradeOffer* current = offer()) {
        (void)commands::setTradeMoney(*current, 0, m_moneyBoxes[0]->value());  // side 0 exists: never refused
        m_keepSort = true;
        updateScreen();
    }
}

void TradeOfferScreen::AddMoneyTwoToTrade()
{
    if (TradeOffer* current = offer()) {
        (void)commands::setTradeMoney(*current, 1, m_moneyBoxes[1]->value());  // side 1 exists: never refused
        m_keepSort = true;
        updateScreen();
    }
}

// Rounds both money boxes on every call, whichever one changed; the offer itself is not touched
// until the amount is added.
void TradeOfferScreen::GenerateEvenNumber()
{
    for (int side = 0; side < 2; ++side) {
        MoneySpinBox* box = m_moneyBoxes[side];
        const int rounded = roundTradeMoney(box->value(), m_previousMoney[side]);
        // Stored before setValue, because the nested call must already find the rounded amount as
        // the previous one.
        m_previousMoney[side] = rounded;
        if (rounded != box->value())
            box->setValue(rounded);  // calls this slot again, which then leaves the value as it is
    }
}

// Proposes the offer and follows one of the outcomes: refused with a reason, answered at once, or
// sent to be answered later.
void TradeOfferScreen::OfferTradeSlot()
{
    TradeProposal proposal;
    const CommandResult offered = commands::offerTrade(m_offerId, g_CurrentManagerIndex, &proposal);
    if (!offered) {
        showMessage(offered.reason);
        return;
    }
    // A mirrored proposal carries another offer id, which has to be held before the combos and
    // tables are refreshed from offer().
    if (proposal.mirrored)
        holdOffer(proposal.offerId);
    if (proposal.selectsMainPlayer)
        selectPlayer(proposal.mainPlayerId);
    if (proposal.immediate) {
        if (proposal.mirrored) {
            // The counter-offer is the offer in hand now; its summary replaces the sentence.
            UpdateCombos();
            updateScreen();
            return;
        }
        // Written straight into the summary without updateScreen, which would overwrite the
        // sentence with the offer's regular summary text.
        m_summary->setHtml(proposal.sentence);
        emit enableFinalizeTrade(proposal.finalizeEnabled);
        return;
    }
    if (proposal.sent) {
        // The answer comes days later, in the inbox: he is told so, on the home screen the sending opens.
        const TradeOffer* sent = TradeOffer::get(proposal.offerId);
        // Offer and club are looked up before the home screen opens. If either is missing, the
        // home screen still opens, but without the dialog.
        const CTeam* answering = sent ? CTeam::get(sent->partnerTeamId) : nullptr;
        openScreen(ScreenRequest::home());
        if (answering)
            showMessageDialog(tr("Trade Offer"), tradeOfferSentText(*sent, *answering), tr("Ok"));
    }
}
