// CentralScoutingScreen: the region box, the list's players from the core's central scouting lists in the player
// table, the clicks and the shared player menu.
#include "ui/screens/scouting/central_scouting_screen.h"

#include "app/navigation/screen_request.h"
#include "app/scouting/central_scouting.h"
#include "app/tables/player_table_cells.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/player_context_menu.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/league.h"
#include "world/players/player.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>

// Shows one of a league's scouting lists, numbered 0 to 3, in a player table, with a region box
// for the lists that are split by region. The constructors only set the state and build the
// widgets; updateScreen fills the table and has to run after the list is set. A new region leads
// back to updateScreen, while a click on a row opens the player's profile or the shared menu. Sort
// order, id column and browse order are globals, so this screen writes them for its own table.
CentralScoutingScreen::CentralScoutingScreen(QWidget* parent) : ScreenBase(parent, ScreenId::CentralScouting)
{
    m_leagueId = subjectLeague();
    // A fresh screen shows the bureau's own order until the user sorts.
    g_SortColumn = -1;
    g_SortAscending = 1;
    buildUi();
}

// Index 0 is the league and index 1 the region, as saveHistoryState pushes them. The region is
// clamped, so a stored 7 becomes 3. The sort globals are left as they stand.
CentralScoutingScreen::CentralScoutingScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::CentralScouting)
{
    m_leagueId = historyInt(entry, 0, subjectLeague());
    m_region = std::clamp(historyInt(entry, 1, 0), 0, 3);
    buildUi();
}

CentralScoutingScreen::~CentralScoutingScreen() = default;

void CentralScoutingScreen::saveHistoryState()
{
    pushScreenHistory({m_leagueId, m_region}, screenId());
}

void CentralScoutingScreen::buildUi()
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    m_box = new BackgroundLabel(this, QString());
    if (auto* title = m_box->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly))
        title->hide();
    m_table = new PlayerTable(m_box);
    m_table->setObjectName(QStringLiteral("alternate_row_color"));
    auto* header = new HeaderPlayerTable(m_table);
    header->setObjectName(QStringLiteral("Header"));
    m_table->setHeader(header);
    m_table->initSorting();
    m_table->setIconSize(QSize(70, 15));
    m_table->useTeamColors = 0;
    connect(header, &HeaderPlayerTable::changeEnter, m_table, &PlayerTable::prepareTooltip);
    m_regionBox = new ComboBox(m_box);
    m_regionBox->view()->setMinimumHeight(70);
    for (const QString& region : centralScoutingRegions())
        m_regionBox->addItem(region);
    // Stays hidden until updateScreen finds that the list is one split by region.
    m_regionBox->hide();
    m_menu = PlayerContextMenu::forScreen(this);
    resizeEvent(nullptr);
    connect(m_table, &PlayerTable::itemClicked, this, &CentralScoutingScreen::OpenPlayerTableSlot);
    connect(m_table, &PlayerTable::ClosePlayerPopup, this, &CentralScoutingScreen::ClosePlayerPopup);
    connect(m_table, &PlayerTable::BackSlotClicked, this, &CentralScoutingScreen::BackSlotClicked);
    connect(m_table, &PlayerTable::NextSlotClicked, this, &CentralScoutingScreen::NextSlotClicked);
    // Setting the index in updateScreen does not emit activated, so a refresh does not call this
    // slot again.
    connect(m_regionBox, qOverload<int>(&ComboBox::activated), this, &CentralScoutingScreen::TableContentSlot);
}

void CentralScoutingScreen::resizeEvent(QResizeEvent* event)
{
    if (event)
        ScreenBase::resizeEvent(event);
    if (!m_box)
        return;
    m_box->setGeometry(5, 5, width() - 11, height() - 10);
    m_table->setGeometry(5, 40, width() - 21, height() - 55);
    // The box ends at x equal to the table's width. On a screen 1000 wide the table is 979 wide
    // and the box runs from 794 to 979.
    m_regionBox->setGeometry(m_table->width() - 185, 4, 185, 27);
}

void CentralScoutingScreen::updateScreen()
{
    m_leagueId = subjectLeague();
    const CLeague* league = CLeague::get(m_leagueId);
    // Returns before anything is hidden or cleared, so a list number outside 0 to 3 leaves the
    // table as it was.
    if (m_list < 0 || m_list > 3)
        return;
    m_regionBox->setVisible(centralScoutingByRegion(m_list));
    m_regionBox->setCurrentIndex(m_region);
    // The table is out of sight while it is emptied, filled and sorted, and is shown again at the
    // end.
    m_table->hide();
    m_table->clear();
    clearTableSortRoles();
    m_players = centralScoutingTablePlayers(league, m_list, m_region);
    m_table->players = m_players;
    // The kind depends on both list and region and must be set before the id column is looked up
    // and the table sorted.
    m_table->tableKind = centralScoutingTableKind(m_list, m_region);
    // Without a league the statistics league is -1.
    m_table->statsLeagueId = league ? league->GetId() : -1;
    m_table->showTeamInName = 1;
    m_table->firstColumnMode = 1;
    // The id column moves with the table kind, so it is set again on each refresh; dragging uses
    // the same column.
    g_IdColumn = uint16_t(playerTableIdColumn(m_table->tableKind));
    g_DragIdColumn = g_IdColumn;
    sortPlayerTableAsStored(*m_table);
    // The order shown is the browse order of the profile's previous and next.
    g_BrowseList = m_table->players;
    m_table->show();
}

void CentralScoutingScreen::TableContentSlot(int iNumber)
{
    m_region = std::clamp(iNumber, 0, 3);
    updateScreen();
}

void CentralScoutingScreen::OpenPlayerTableSlot(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    // Uses the kind of the last fill, so the column fits the rows now in the table.
    const int id = item->text(playerTableIdColumn(m_table->tableKind)).toInt();
    // Closes the popup before a profile or menu opens. The table's own signal of this name is
    // wired to the same signal.
    emit ClosePlayerPopup();
    if (column == 0) {
        openScreen(ScreenRequest::playerInfo(id, false, 0).withStrip());
    } else if (m_menu) {
        // Has to precede openContextMenu, which is not given the player.
        selectPlayer(id);  // the menu's player
        m_menu->openContextMenu(nullptr);
    }
}
