// TradeOfferScreen's refresh: the modes, the side tables, the summary, the content box and the browse list.
#include "ui/screens/trades/trade_offer_screen.h"

#include "ai/trade_offer.h"
#include "app/roster/player_search.h"
#include "app/roster/roster_column_sets.h"
#include "app/tables/player_table_cells.h"
#include "app/trades/trade_browse_list.h"
#include "app/trades/trade_offer_view.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "ui/widgets/text_inputs.h"
#include "world/game_settings.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

// Without loaded game settings the mode counts as off.
bool blindMode()
{
    return g_GameSettings && g_GameSettings->blind_mode;
}

// The manager is looked up anew on each call, so a change of current manager takes effect at the
// next refresh. No manager means no commissioner rights.
bool commissioner()
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    return manager && manager->commissionerMode;
}

}  // namespace

// Rebuilt from the offer's two clubs on each call. A position in this list is what m_contentIndex
// and the content box's index mean, so the box must be filled in the same order.
QVector<TradeContentEntry> TradeOfferScreen::contentEntries() const
{
    const TradeOffer* current = offer();
    if (!current)
        return {};
    return tradeContentEntries(CTeam::get(current->proposerTeamId), CTeam::get(current->partnerTeamId));
}

// Turns a content index into the club and kind to browse. It does not redraw the list; callers
// follow it with ShowTable or updateScreen.
void TradeOfferScreen::selectContent(int index)
{
    const QVector<TradeContentEntry> entries = contentEntries();
    // An index out of range falls back to the first entry: with four entries, both -1 and 4 become
    // 0.
    if (index < 0 || index >= entries.size())
        index = 0;
    m_contentIndex = index;
    // With no entries at all even index 0 fails this test, and the previous club and kind stay as
    // they were.
    if (index < entries.size()) {
        m_browseTeamId = entries.at(index).teamId;
        m_browseKind = uint16_t(entries.at(index).kind);
    }
    m_contentCombo->setCurrentIndex(index);
}

// Refills the content box after the offer or its partner has changed, chooses which entry to
// browse, and ends with a full refresh.
void TradeOfferScreen::UpdateCombos()
{
    const QVector<TradeContentEntry> entries = contentEntries();
    m_contentCombo->clear();
    for (const TradeContentEntry& entry : entries)
        m_contentCombo->addItem(entry.label);
    const TradeOffer* current = offer();
    // This flag works once: it is cleared here, so later calls keep the user's own choice of list.
    if (m_browsePartnerFirst && current) {
        m_browsePartnerFirst = false;
        m_contentIndex = tradeContentIndexOf(entries, current->partnerTeamId, TRADE_BROWSE_PLAYERS);
    } else if (current && tradeSideOf(*current, m_browseTeamId) < 0) {
        // The browse club is no longer a side of the offer (a new partner): the partner's players.
        m_contentIndex = tradeContentIndexOf(entries, current->partnerTeamId, TRADE_BROWSE_PLAYERS);
    } else if (m_contentIndex < 0 || m_contentIndex >= entries.size()) {
        m_contentIndex = 0;
    }
    // Should the lookup above have found no entry, the negative index becomes 0 in here.
    selectContent(m_contentIndex);
    const int right = m_bottomPanel->width() - 5;
    const int contentWidth = m_contentCombo->widthForEntries(150);
    m_contentCombo->setGeometry(right - contentWidth, 3, contentWidth, qMax(25, m_contentCombo->sizeHint().height()));
    updateScreen();
}

// Choosing another list leaves the offer unchanged, so only the browse table is rebuilt, not the
// sides or the summary.
void TradeOfferScreen::TableContentSlot(int index)
{
    selectContent(index);
    ShowTable();
}

void TradeOfferScreen::TableSetSlot(int index)
{
    // The same column number can mean something else in another set, so sorting goes back to
    // column 1.
    g_SortColumn = 1;
    const int set = searchColumnSetAt(index, blindMode());
    // A negative result means the entry stands for no column set, and the current one stays.
    if (set >= 0)
        m_columnSet = uint16_t(set);
    ShowTable();
}

// Rebuilds one side of the offer, side 0 being the proposer and side 1 the partner. The table is
// hidden while it is cleared and filled.
void TradeOfferScreen::fillSideTable(int side, TradeOffer& current)
{
    Table* table = sideTable(side);
    CTeam* club = CTeam::get(side == 0 ? current.proposerTeamId : current.partnerTeamId);
    table->hide();
    table->clear();
    table->setColumns({table->width() - 2, -1}, {tradeSideTitle(club), tr("ID")});
    table->headerItem()->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    // setColumns describes only two columns. The count is raised to five before hiding, so that
    // columns 1 to 4 exist to carry the ids openSideRow reads back.
    table->setColumnCount(5);
    for (int c = 1; c < 5; ++c)
        table->setColumnHidden(c, true);
    for (const TradeSideRow& row : tradeSideRows(current, side)) {
        auto* item = new TableItem(table);
        item->setText(0, row.text);
        item->setToolTip(0, row.text);
        item->setText(1, QString::number(row.personId));
        item->setText(2, QString::number(row.pickIndex));
        item->setText(3, QString::number(row.draftNumber));
        item->setText(4, QString::number(row.issuerId));
    }
    table->show();
}

// Redraws the page from the offer in hand and tells the top bar which trade commands are
// available. The modes are settled before ShowTable because they can change what is browsed.
void TradeOfferScreen::updateScreen()
{
    // Every change of the offer (an entry added, an answer asked for) shows its text: no hover card over it.
    emit ClosePlayerPopup();
    TradeOffer* current = offer();
    if (!current)
        return;
    CTeam* one = CTeam::get(current->proposerTeamId);
    m_partnerClub = CTeam::get(current->partnerTeamId);
    // All three tables take the proposer's style, the partner's side included.
    m_pickList->setHeaderStyle(one);
    m_sideOne->setHeaderStyle(one);
    m_sideTwo->setHeaderStyle(one);
    emit updateActionMenu(ScreenId::TradeOffer, -1);
    const TradeOfferEntryStates entries = tradeOfferEntryStates(current, commissioner());
    emit enableForceTrade(entries.force);
    const TradeOfferModes modes = tradeOfferModes(*current, m_managersClub);
    m_immediateMode = modes.immediate;
    m_transferMode = modes.transfer;
    emit enableFinalizeTrade(entries.finalize);
    emit enableOfferTrade(entries.offer);
    // Transfer mode pins the browse list to the partner's players and locks the content box, so an
    // earlier choice such as picks is replaced here.
    if (m_transferMode) {
        m_contentCombo->setEnabled(false);
        const int players = tradeContentIndexOf(contentEntries(), current->partnerTeamId, TRADE_BROWSE_PLAYERS);
        selectContent(players >= 0 ? players : 0);
    } else {
        m_contentCombo->setEnabled(true);
    }
    fillSideTable(0, *current);
    fillSideTable(1, *current);
    m_summary->setHtml(tradeSummaryText(*current));
    ShowTable();
    // Done after ShowTable because that call recreates the rows. The position is a row number, not
    // a player; if the list has shrunk to 25 rows and the stored row is 30, the item is null and
    // nothing scrolls.
    if (QTreeWidgetItem* item = m_playerList->topLevelItem(m_browseRow))
        m_playerList->scrollToItem(item);
}

// Rebuilds the browse area as either the player table or the pick table, depending on
// m_browseKind, then lays out the boxes above it.
void TradeOfferScreen::ShowTable()
{
    TradeOffer* current = offer();
    if (!current)
        return;
    m_playerList->hide();
    m_playerList->clear();
    // The sort roles are global, so those left by another table are cleared before this one names
    // its own columns.
    clearTableSortRoles();
    g_SortRolePositionName = 1;
    g_SortRoleLastName = 2;
    const bool players = m_browseKind == TRADE_BROWSE_PLAYERS || m_browseKind == TRADE_BROWSE_RIGHTS;
    g_BrowseList = tradeBrowsePlayers(*current, m_browseTeamId, m_browseKind);
    m_playerList->teamId = m_browseTeamId;
    const bool blind = blindMode();
    if (players) {
        m_pickList->hide();
        m_playerList->players = g_BrowseList;
        const RosterTableSettings settings = rosterTableSettings(m_columnSet);
        // An unknown column set leaves the table kind, the id column and the statistics league
        // from the last known set in place.
        if (settings.known) {
            m_playerList->tableKind = m_columnSet;
            m_idColumn = uint16_t(playerTableIdColumn(m_columnSet));
            const CTeam* browse = CTeam::get(m_browseTeamId);
            m_playerList->statsLeagueId = rosterIsStatisticsSet(m_columnSet) && browse ? browse->GetLeagueId() : -1;
        }
        m_playerList->firstColumnMode = 0;
        m_playerList->page = -1;
        // A refresh after an edit to the offer sets m_keepSort, so a descending sort the user
        // chose survives; otherwise sets 0 and 11 start ascending.
        if (!m_keepSort && (m_columnSet == 0 || m_columnSet == 11))
            g_SortAscending = 1;
        QHeaderView* header = m_playerList->header();
        // The indicator is set first because the sort below reads its column back from the header.
        header->setSortIndicator(g_SortColumn, g_SortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
        m_playerList->customSortByColumn(header->sortIndicatorSection());
        header->setSortIndicator(g_SortColumn, g_SortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
        header->setSortIndicatorShown(true);
        g_IdColumn = m_idColumn;
        g_DragIdColumn = m_idColumn;
        m_playerList->show();
        // The box is refilled each time because its entries depend on blind mode.
        m_columnCombo->clear();
        for (const RosterComboEntry& entry : searchComboEntries(blind)) {
            if (entry.separator())
                m_columnCombo->insertSeparator(m_columnCombo->count());
            else
                m_columnCombo->addItem(tr(entry.label));
        }
        const int index = searchComboIndexOf(m_columnSet, blind);
        m_columnCombo->setCurrentIndex(index);
        // The first index that shows the split box is 7 in blind mode and 13 otherwise, so index 9
        // shows it in the former and hides it in the latter.
        m_splitCombo->setVisible(index >= (blind ? 7 : 13));
        m_columnCombo->setEnabled(true);
    } else {
        m_pickList->hide();
        m_pickList->clear();
        m_pickList->setColumns({75, 95, -1}, {tr("Year"), tr("Round"), tr("Team")});
        // Columns 3 and 4 hold the pick index and the issuer. They stay hidden, but OpenPlayerSlot
        // reads both.
        m_pickList->setColumnCount(5);
        m_pickList->setColumnHidden(3, true);
        m_pickList->setColumnHidden(4, true);
        g_IdColumn = 3;
        g_DragIdColumn = 3;
        for (const TradePickRow& row : tradeBrowsePicks(*current, m_browseTeamId,
                                                       m_browseKind == TRADE_BROWSE_SECOND_PICKS)) {
            auto* item = new TableItem(m_pickList);
            // Stored as a number rather than text, as is the pick index, so that 9 sorts before
            // 10.
            item->setData(0, Qt::DisplayRole, row.year);
            item->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
            item->setText(1, tr("Round %1").arg(row.round));
            item->setTextAlignment(1, Qt::AlignCenter);
            item->setText(2, row.issuerName);
            item->setTextAlignment(2, Qt::AlignCenter);
            item->setData(3, Qt::DisplayRole, row.pickIndex);
            item->setText(4, QString::number(row.issuerId));
        }
        m_pickList->sortByColumn(3, Qt::AscendingOrder);
        m_pickList->show();
        m_columnCombo->setEnabled(false);
        m_splitCombo->hide();
    }
    // The boxes stand at the panel's right edge, each as wide as its entries need.
    const int right = m_bottomPanel->width() - 5;
    // Placed from right to left with gaps of 5: for a panel 800 wide, a content box of 200 and a
    // column box of 180, the left edges are 595, 410 and 255.
    const int contentWidth = m_contentCombo->widthForEntries(150);
    m_contentCombo->setGeometry(right - contentWidth, 3, contentWidth, qMax(25, m_contentCombo->sizeHint().height()));
    const int columns = m_columnCombo->widthForEntries(150);
    m_columnCombo->setGeometry(m_contentCombo->x() - 5 - columns, 3, columns,
                               qMax(25, m_columnCombo->sizeHint().height()));
    m_splitCombo->setGeometry(m_columnCombo->x() - 155, 3, 150, qMax(25, m_splitCombo->sizeHint().height()));
    m_contentCombo->setCurrentIndex(m_contentIndex);
    // The flag covers one rebuild only, so the next change of list or column set follows the
    // default order again.
    m_keepSort = false;
}
