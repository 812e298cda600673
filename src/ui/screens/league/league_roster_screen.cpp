// LeagueRosterScreen: the list's widgets, its fill from the core's league lists, the pages and the clicks on rows.
#include "ui/screens/league/league_roster_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "database/database.h"
#include "foundation/chelper.h"
#include "ui/screens/player_list_screen_parts.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/pager_label.h"
#include "ui/widgets/player_context_menu.h"
#include "ui/widgets/player_list_tool_bar.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"

#include <QtCore/QVariant>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QPushButton>

// Lists the players of a league in pages, with a choice of column set and game type. m_state holds
// what the view needs to be rebuilt, while sort column, direction, id column and the browsed list
// live in globals shared with the table code. Both constructors fill these before buildUi, whose
// last step is updateScreen, and the slots change m_state and call updateScreen again. m_keepState
// is set for one such refresh when the current sort has to survive it. A new list also resets the
// filter, which the history constructor leaves alone.
LeagueRosterScreen::LeagueRosterScreen(QWidget* parent, int kind) : ScreenBase(parent, ScreenId::LeagueRoster)
{
    m_state.league = subjectLeague();
    m_state.kind = leagueRosterKindFor(kind, -5);
    g_IdColumn = 1;
    g_SortColumn = 16;
    g_SortAscending = 1;
    if (g_CHelper)
        g_CHelper->ResetFilter();
    buildUi();
}

// m_keepState has to be set before buildUi, because the updateScreen inside it would otherwise
// replace the restored sort when column set 11 is shown.
LeagueRosterScreen::LeagueRosterScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::LeagueRoster)
{
    m_state = leagueRosterStateFrom(entry.values);
    g_SortColumn = m_state.sortColumn;
    g_SortAscending = m_state.ascending ? 1 : 0;
    m_keepState = true;
    buildUi();
}

LeagueRosterScreen::~LeagueRosterScreen() = default;

// The live sort is in the globals, and m_state knows only the one it was loaded with. A copy is
// therefore brought up to date before it is stored.
void LeagueRosterScreen::saveHistoryState()
{
    LeagueRosterState state = m_state;
    state.sortColumn = g_SortColumn;
    state.ascending = g_SortAscending != 0;
    pushScreenHistory(leagueRosterStateValues(state), ScreenId::LeagueRoster);
}

// The current kind is passed along as the second argument. The list itself changes only with the
// next updateScreen.
void LeagueRosterScreen::setListKind(int kind)
{
    m_state.kind = leagueRosterKindFor(kind, m_state.kind);
}

void LeagueRosterScreen::buildUi()
{
    setObjectName(QStringLiteral("HomeScreen"));
    placeInContentArea(this);
    const int W = width();
    const int H = height();
    m_box = new BackgroundLabel(this, QString());
    m_box->setGeometry(5, 5, W - 10, H - 10);
    const int BW = m_box->width();
    const int BH = m_box->height();
    m_contextMenu = PlayerContextMenu::forScreen(this);
    m_table = makePlayerList(m_box, 15);
    m_table->statsScope = m_state.gameType;
    m_table->setGeometry(0, 35, BW, BH - 68);
    m_countLabel = new QLabel(m_box);
    m_countLabel->setObjectName(QStringLiteral("NumberLabel"));
    m_countLabel->setGeometry(0, BH - 23, BW, 23);
    PlayerListToolBar::Shape shape;
    shape.pager = true;
    shape.choiceY = 5;
    shape.choiceHeight = 25;
    m_toolBar = new PlayerListToolBar(m_box, shape);
    m_toolBar->place(0, 0, m_table->width());
    m_contentBox = m_toolBar->addContentChoice(150, 285);
    m_gameTypeBox = m_toolBar->addSplitChoice(150, 34);
    m_filterButton = m_toolBar->filterButton();
    m_pager = m_toolBar->pager();

    connectPlayerListToScreen(m_table, this);
    connect(m_contentBox, qOverload<int>(&ComboBox::activated), this, &LeagueRosterScreen::TableContentSlot);
    connect(m_gameTypeBox, qOverload<int>(&ComboBox::activated), this, &LeagueRosterScreen::TableSplitSlot);
    connect(m_filterButton, &QPushButton::clicked, this, [] { showFilterDialog(); });
    connect(m_pager, &PagerLabel::nextButtonClicked, this, &LeagueRosterScreen::nextTab);
    connect(m_pager, &PagerLabel::prevButtonClicked, this, &LeagueRosterScreen::prevTab);
    updateScreen();
}

void LeagueRosterScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    if (parentWidget()) {
        const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
        // The comparison keeps setGeometry from raising resize events without end.
        if (geometry() != wanted)
            setGeometry(wanted);
    }
    if (m_box)
        m_box->setGeometry(5, 5, width() - 10, height() - 10);
}

// The steps build on each other: the list gives the row count, the count gives the page, and the
// table gets page, column set and scope before it is sorted.
void LeagueRosterScreen::updateScreen()
{
    m_state.league = subjectLeague();
    m_league = CLeague::get(m_state.league);
    m_table->hide();
    m_table->clear();
    clearTableSortRoles();
    g_SortRolePositionName = 1;
    g_SortRoleLastName = 2;

    g_BrowseList = leagueRosterPlayers(m_state.kind, m_league);
    const int rows = g_BrowseList.size();
    // The stored page is checked against the new row count before pager and table use it, as the
    // list may have become shorter.
    m_state.page = leagueRosterPage(m_state.page, rows);
    m_pager->SetPageOfRows(m_state.page, rows);
    m_table->players = g_BrowseList;

    // Under Fog of War a detailed rating set (from the history, say) gives way to "Info": hidden ratings never show.
    const bool fog = listsUnderFogOfWar();
    m_state.columnSet = leagueRosterEffectiveSet(m_state.columnSet, fog);
    m_table->showTeamInName = 1;
    m_table->page = m_state.page;
    m_table->tableKind = m_state.columnSet;
    m_table->statsScope = m_state.gameType;
    // Only sets from 11 upwards are given a league, with -1 if there is none.
    if (m_state.columnSet >= 11)
        m_table->statsLeagueId = m_league ? m_league->GetId() : -1;
    m_idColumn = leagueRosterIdColumn(m_state.columnSet);
    m_table->firstColumnMode = 0;
    // Set 11 starts out sorted by column 6. Page turns and restored views skip this, so the sort
    // in use stays.
    if (m_state.columnSet == 11 && !m_keepState) {
        g_SortColumn = 6;
        g_SortAscending = 1;
    }
    // The sort below gets nothing but the table, so the global columns and direction have to be
    // settled first.
    g_IdColumn = uint16_t(m_idColumn);
    sortPlayerTableAsStored(*m_table);
    m_countLabel->setText(tr("Number of players: %1 / -").arg(rows));
    m_table->show();

    m_toolBar->showLeagueRosterSets(m_state.columnSet, fog);
    m_toolBar->showSplit(m_state.gameType);
    // The flag is good for one refresh only; the next one applies the default sort of set 11
    // again.
    m_keepState = false;
    // The remembered row may lie past the end of the rows now shown, so it is checked before
    // scrolling.
    if (m_state.currentRow >= 0 && m_state.currentRow < m_table->topLevelItemCount())
        m_table->scrollToItem(m_table->topLevelItem(m_state.currentRow));
}

void LeagueRosterScreen::TableContentSlot(int number)
{
    // The entries offered depend on Fog of War, so the same position can mean another column set
    // and the fog state is passed along.
    const int set = leagueRosterColumnSetAt(number, listsUnderFogOfWar());
    takeColumnSetChoice(m_state.columnSet, set);
    updateScreen();
}

void LeagueRosterScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    // Remembered for saveHistoryState, so that Back can scroll to it. Without a current item the
    // index is -1, which becomes 0.
    m_state.currentRow = std::max(0, m_table->indexOfTopLevelItem(m_table->currentItem()));
    if (!item)
        return;
    selectPlayer(item->text(m_idColumn).toInt());
    if (column == 0) {
        // The browsed list is shared by the screens, so this table's own players are put back
        // before the player screen opens.
        g_BrowseList = m_table->players;
        openScreen(ScreenRequest::playerInfo(-1, false, 0).withStrip());
    } else if (m_contextMenu) {
        m_contextMenu->openContextMenu(nullptr);
    }
}

void LeagueRosterScreen::TableSplitSlot(int number)
{
    m_state.gameType = gameTypeOfEntry(m_gameTypeBox, number);
    m_table->statsScope = m_state.gameType;
    updateScreen();
}

void LeagueRosterScreen::OpenPlayerPopup(QTreeWidgetItem* item, int column)
{
    relayRowPopup(this, item, column, m_idColumn);
}

void LeagueRosterScreen::nextTab()
{
    // A page holds 100 players and the division rounds up: 250 players give 349 / 100 = 3 pages,
    // so page 2 is the last. An empty list counts as one page and cannot be turned.
    if (m_state.page + 1 < std::max(1, (g_BrowseList.size() + 99) / 100)) {
        ++m_state.page;
        m_keepState = true;
        updateScreen();
    }
}

void LeagueRosterScreen::prevTab()
{
    if (m_state.page > 0) {
        --m_state.page;
        // As in nextTab, turning the page must not bring back the default sort.
        m_keepState = true;
        updateScreen();
    }
}
