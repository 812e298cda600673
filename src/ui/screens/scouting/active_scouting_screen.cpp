// ActiveScoutingScreen: the scout, content and split boxes, the scouted players through the filter with their count,
// the clicks and the player quick-action menu handed to the core's quick actions.
#include "ui/screens/scouting/active_scouting_screen.h"

#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "app/scouting/active_scouting.h"
#include "app/tables/player_table_cells.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/chelper.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "ui/screens/scouting/pool_table.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/player_list_tool_bar.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/game_settings.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "ui/widgets/menu_placement.h"

#include <QtGui/QCursor>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

namespace {

// True only when the game settings exist and blind_mode is set. With no settings loaded it answers
// false instead of reading through a null pointer.
bool fogOfWar()
{
    return g_GameSettings && g_GameSettings->blind_mode;
}

}  // namespace

// Sort column 1, ascending, and a reset filter are set before buildUi, because buildUi ends in
// updateScreen, which filters, fills and sorts the table at once. The sort values are globals that
// other tables write too, so without this the screen would start with whatever they last left.
ActiveScoutingScreen::ActiveScoutingScreen(QWidget* parent) : ScreenBase(parent, ScreenId::ActiveScouting)
{
    m_teamId = subjectClub();
    g_SortAscending = 1;
    g_SortColumn = 1;
    if (g_CHelper)
        g_CHelper->ResetFilter();
    buildUi();
}

// Reads the values by the positions saveHistoryState gives them. The filter is not reset here,
// unlike in the other constructor, so coming back to the screen keeps the filter that is set.
ActiveScoutingScreen::ActiveScoutingScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::ActiveScouting)
{
    m_teamId = historyInt(entry, 0, subjectClub());
    m_content = std::max(0, historyInt(entry, 1, 0));
    // Split is held to two values: a remembered 5 stays 5 and anything else, such as 3, becomes 1.
    m_split = historyInt(entry, 2, 1) == 5 ? 5 : 1;
    g_SortColumn = std::max(0, historyInt(entry, 3, 1));
    g_SortAscending = historyInt(entry, 4, 1) != 0 ? 1 : 0;
    m_currentRow = std::max(0, historyInt(entry, 5, 0));
    // -1 means no scout chosen yet; updateScreen then takes the first scout of the club.
    m_scoutId = historyInt(entry, 6, -1);
    buildUi();
}

ActiveScoutingScreen::~ActiveScoutingScreen() = default;

void ActiveScoutingScreen::saveHistoryState()
{
    // The history constructor reads these by index, 0 for the club up to 6 for the scout, so a
    // value put in the middle shifts every one behind it.
    pushScreenHistory({m_teamId, m_content, m_split, int(g_SortColumn), int(g_SortAscending), m_currentRow, m_scoutId},
                      screenId());
}

void ActiveScoutingScreen::buildUi()
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    m_box = new BackgroundLabel(this, QString());
    // The tool bar takes the top edge of the box, where it is placed at 0, 0, so the box's own
    // title must give way.
    if (auto* title = m_box->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly))
        title->hide();
    m_toolBar = new PlayerListToolBar(m_box, {});
    m_filterButton = m_toolBar->filterButton();
    m_scoutBox = m_toolBar->addChoice(190, 270);
    m_contentBox = m_toolBar->addContentChoice(150, 270);
    m_splitBox = m_toolBar->addSplitChoice(160, 34);
    m_table = makePlayerList(m_box, 16);
    m_countLabel = new QLabel(m_box);
    m_countLabel->setObjectName(QStringLiteral("NumberLabel"));
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("QuickActionMenu"));
    // Lays the children out before the first fill. The null event tells resizeEvent that there is
    // nothing to pass on to the base class.
    resizeEvent(nullptr);
    connect(m_table, &PlayerTable::itemClicked, this, &ActiveScoutingScreen::OpenPlayerSlot);
    connect(m_table, &PlayerTable::BackSlotClicked, this, &ActiveScoutingScreen::BackSlotClicked);
    connect(m_table, &PlayerTable::NextSlotClicked, this, &ActiveScoutingScreen::NextSlotClicked);
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so
    // updateScreen can refill and preselect these boxes without calling their slots again.
    connect(m_scoutBox, qOverload<int>(&ComboBox::activated), this, &ActiveScoutingScreen::changeScoutSlot);
    connect(m_contentBox, qOverload<int>(&ComboBox::activated), this, &ActiveScoutingScreen::TableContentSlot);
    connect(m_splitBox, qOverload<int>(&ComboBox::activated), this, &ActiveScoutingScreen::TableSplitSlot);
    connect(m_filterButton, &QPushButton::clicked, this, [] { showFilterDialog(); });
    // Has to stay last: it uses the table, the boxes and the count label created above.
    updateScreen();
}

void ActiveScoutingScreen::resizeEvent(QResizeEvent* event)
{
    if (event)
        ScreenBase::resizeEvent(event);
    // The box is null until buildUi creates it, so an earlier resize has nothing to lay out.
    if (!m_box)
        return;
    m_box->setGeometry(5, 5, width() - 10, height() - 10);
    const int TW = m_box->width();
    m_toolBar->place(0, 0, TW);
    // The table ends 25 above the bottom of the box and the count label starts 23 above it. In a
    // box 600 high the table runs from 35 to 575 and the label begins at 577.
    m_table->setGeometry(0, 35, TW, m_box->height() - 60);
    m_countLabel->setGeometry(0, m_box->height() - 23, TW, 23);
}

void ActiveScoutingScreen::attention(const QString& text)
{
    showMessageDialog(tr("Attention!"), text, QString(), tr("CANCEL"));
}

// Rebuilds the page from the club on view: scouts, filtered players, content settings, sorted
// table, then the boxes. Players and table kind must be set before showPoolTable, which picks the
// id column from the kind and sorts what it finds.
void ActiveScoutingScreen::updateScreen()
{
    m_teamId = subjectClub();
    const CTeam* shown = CTeam::get(m_teamId);
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    // The manager's own club, which can differ from the club shown; null when there is no current
    // manager.
    const CTeam* own = manager ? CTeam::get(manager->GetTeamId()) : nullptr;
    m_scoutBox->clear();
    const QList<CPersonal*> scouts = shown ? clubScouts(*shown) : QList<CPersonal*>();
    // Only a negative id is replaced, so a scout the user chose stays selected through later
    // refreshes.
    if (m_scoutId < 0 && !scouts.isEmpty())
        m_scoutId = scouts.first()->id;
    int selected = 0;
    for (const CPersonal* scout : scouts) {
        // The count is read before addItem, so it is the index this scout is about to get: 2 for
        // the third one.
        if (scout->id == m_scoutId)
            selected = m_scoutBox->count();
        m_scoutBox->addItem(scout->GetFullName(), scout->id);
    }
    m_scoutBox->setCurrentIndex(selected);
    // Without a g_CHelper there is no filter to ask and the lambda lets each player through.
    g_BrowseList = activeScoutingPlayers(shown, own, m_scoutId, [](const CPlayer& p) {
        return !g_CHelper || g_CHelper->PlayerPassesFilter(&p);
    });
    clearPoolTable(*m_table);
    m_table->players = g_BrowseList;
    const QList<ScoutingContentEntry> entries = activeScoutingContents(fogOfWar());
    bool split = false;
    // The first entry of the current content's kind decides the table's settings. If none matches,
    // tableKind keeps its earlier value and split stays false, which hides the split box.
    for (const ScoutingContentEntry& entry : entries)
        if (entry.kind == m_content) {
            m_table->tableKind = entry.kind;
            if (entry.league && shown)
                m_table->statsLeagueId = shown->GetLeagueId();
            if (entry.ascending)
                g_SortAscending = 1;
            split = entry.split;
            break;
        }
    m_table->statsScope = m_split;
    // Kept for OpenPlayerSlot, which reads the player's id from this column. It is -1 for a kind
    // without an id column, and clicks then open nothing.
    m_idColumn = showPoolTable(*m_table);
    m_countLabel->setText(scoutedCountText(g_BrowseList.size()));
    fillPoolChoiceBox(*m_contentBox, entries, m_content, staticMetaObject,
                      [](const ScoutingContentEntry& entry) { return entry.kind; });
    m_splitBox->setVisible(split);
    m_splitBox->setCurrentIndex(m_split == 5 ? 1 : 0);
    scrollPoolTableToRow(*m_table, m_currentRow);
}

void ActiveScoutingScreen::changeScoutSlot(int number)
{
    m_scoutId = m_scoutBox->itemData(number).toInt();
    updateScreen();
}

void ActiveScoutingScreen::TableContentSlot(int number)
{
    // An index without stored data leaves the content and the sort as they are.
    const QVariant data = m_contentBox->itemData(number);
    if (!data.isValid())
        return;
    m_content = data.toInt();
    // Another content can bring other columns, so the old sort column is dropped for column 1.
    g_SortColumn = 1;
    updateScreen();
}

void ActiveScoutingScreen::TableSplitSlot(int number)
{
    m_split = m_splitBox->itemData(number).toInt() == 5 ? 5 : 1;
    m_table->statsScope = m_split;
    updateScreen();
}

// Column 0 opens the player's profile; any other column selects him and opens the quick-action
// menu.
void ActiveScoutingScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    // Stored before the early return, for the scroll after a refresh and for the history. With no
    // current item the index is -1, which becomes 0.
    m_currentRow = std::max(0, m_table->indexOfTopLevelItem(m_table->currentItem()));
    if (!item || m_idColumn < 0)
        return;
    const int id = item->text(m_idColumn).toInt();
    if (column == 0) {
        // updateScreen filled g_BrowseList before the table was sorted, so the list is taken again
        // from the table.
        g_BrowseList = m_table->players;
        openScreen(ScreenRequest::playerInfo(id, false, 0).withStrip());
    } else {
        // Must come before the menu opens: openContextMenu and the slots behind its entries find
        // their player through subjectPlayer().
        selectPlayer(id);  // the menu's player
        openContextMenu();
    }
}

// The plan gives at most one offer entry and one shortlist entry. The menu is cleared first, as
// the same object is used for each player, and with no entries it is not opened.
void ActiveScoutingScreen::openContextMenu()
{
    m_menu->clear();
    const QuickActionPlan plan = quickActionPlan(CPlayer::get(subjectPlayer()));
    switch (plan.offer) {
    case QuickOffer::OfferContract:
        m_menu->addAction(plan.offerText, this, &ActiveScoutingScreen::openOfferContractSlot);
        break;
    case QuickOffer::TradeOffer: m_menu->addAction(plan.offerText, this, &ActiveScoutingScreen::openTradeOfferSlot); break;
    case QuickOffer::TransferOffer: m_menu->addAction(plan.offerText, this, &ActiveScoutingScreen::openTransferSlot); break;
    case QuickOffer::None: break;
    }
    if (!plan.shortlistText.isEmpty())
        m_menu->addAction(plan.shortlistText, this,
                          plan.onShortlist ? &ActiveScoutingScreen::removeFromShortListSlot
                                           : &ActiveScoutingScreen::addToShortListSlot);
    if (!m_menu->isEmpty())
        popupMenuInWindow(m_menu, QCursor::pos());
}

// The message and the opening are checked separately, so a result may lead to both; the message
// then comes first.
void ActiveScoutingScreen::openOfferContractSlot()
{
    const QuickActionResult result = quickOfferContract(CPlayer::get(subjectPlayer()));
    if (!result.message.isEmpty())
        attention(result.message);
    if (result.openContract)
        openScreen(ScreenRequest::contractOffer(subjectPlayer()));
}

void ActiveScoutingScreen::openTradeOfferSlot()
{
    const QuickActionResult result = quickTradeOffer(CPlayer::get(subjectPlayer()));
    if (!result.message.isEmpty())
        attention(result.message);
    // The screen is opened by the offer's id from the result, not by the player as for a contract.
    if (result.openTrade)
        openScreen(ScreenRequest::tradeOffer(result.offerId));
}

// Takes the same path as a trade offer: a result that opens ends in the trade offer screen.
void ActiveScoutingScreen::openTransferSlot()
{
    const QuickActionResult result = quickTransferOffer(CPlayer::get(subjectPlayer()));
    if (!result.message.isEmpty())
        attention(result.message);
    if (result.openTrade)
        openScreen(ScreenRequest::tradeOffer(result.offerId));
}

// Both shortlist slots end here, and the direction is left to quickToggleShortlist. A refusal
// shows its reason and skips the refresh.
void ActiveScoutingScreen::toggleShortlist()
{
    const CommandResult toggled = quickToggleShortlist(CPlayer::get(subjectPlayer()));
    if (!toggled) {
        attention(toggled.reason);
        return;
    }
    updateScreen();
}

void ActiveScoutingScreen::addToShortListSlot()
{
    toggleShortlist();
}

void ActiveScoutingScreen::removeFromShortListSlot()
{
    toggleShortlist();
}
