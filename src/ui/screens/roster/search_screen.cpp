// SearchScreen: the widgets, the searches, the refresh of both tabs, the row actions, the pager and the history.
#include "ui/screens/roster/search_screen.h"

#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "app/roster/player_search.h"
#include "app/roster/roster_column_sets.h"
#include "app/roster/roster_pages.h"
#include "app/tables/player_table_cells.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/chelper.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "ui/drop_shadow.h"
#include "ui/screens/player_list_screen_parts.h"
#include "ui/tables/personnel_table.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/pager_label.h"
#include "ui/widgets/player_context_menu.h"
#include "ui/widgets/player_list_tool_bar.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "ui/widgets/text_inputs.h"
#include "world/game_settings.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

// The screen's buttons and the labels beside them.
const char* const kLabelStyle =
    "QLabel { color: #e6edf3; font-size: 12px; font-weight: bold; background: transparent; }\n";
const char* const kStatusStyle = "QLabel#NumberLabel { color: #e6edf3; font-size: 12px; background: transparent; }";

// Missing game settings count as blind mode off.
bool blindMode()
{
    return g_GameSettings && g_GameSettings->blind_mode;
}

// The league of the human manager's club; -1 when he has none.
int managersLeagueId()
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    const CTeam* team = manager ? CTeam::get(manager->teamId) : nullptr;
    return team ? team->GetLeagueId() : -1;
}

}  // namespace

// The sort order and the filter are shared globals that outlive a screen, so a fresh search resets
// them. This has to come before buildScreen(), which already runs the first search and sorts its
// hits.
SearchScreen::SearchScreen(QWidget* parent) : ScreenBase(parent, ScreenId::Search)
{
    g_SortAscending = 1;
    g_SortColumn = 1;
    if (g_CHelper)
        g_CHelper->ResetFilter();
    buildScreen();
}

// The indices 0 to 9 follow the order of the list in saveHistoryState(). Each number that selects
// something is forced into its valid range: a game type other than 5 becomes 1, and a staff column
// set of 7 becomes 2. Negative values are raised to 0 before the cast, as -1 would turn into 65535
// in a uint16_t.
SearchScreen::SearchScreen(const ScreenHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, ScreenId::Search)
{
    m_columnSet = uint16_t(qMax(0, historyInt(entry, 0, 0)));
    m_reserved = historyInt(entry, 1, 0);
    m_gameType = historyInt(entry, 2, 1) == 5 ? 5 : 1;
    g_SortColumn = historyInt(entry, 3, 1);
    g_SortAscending = historyInt(entry, 4, 1) ? 1 : 0;
    m_tab = historyInt(entry, 5, 0) == 1 ? 1 : 0;
    m_staffColumnSet = uint16_t(qBound(0, historyInt(entry, 6, 0), 2));
    m_page = uint16_t(qMax(0, historyInt(entry, 7, 0)));
    m_pageChanged = historyInt(entry, 8, 0) != 0;
    // Has to be set before buildScreen(), which puts it in the edit box and searches for it again;
    // the hits themselves are not kept in the history.
    m_searchText = GetHistoryValue(entry, 9).toString();
    buildScreen();
}

SearchScreen::~SearchScreen() = default;

// The sort is written from the globals, and the text is that of the last search run, not one typed
// since without pressing Enter.
void SearchScreen::saveHistoryState()
{
    pushScreenHistory({int(m_columnSet), m_reserved, int(m_gameType), g_SortColumn, int(g_SortAscending), int(m_tab),
                       int(m_staffColumnSet), int(m_page), m_pageChanged ? 1 : 0, m_searchText},
                      ScreenId::Search);
}

void SearchScreen::placeScreen()
{
    placeInContentArea(this);
}

// Creates each widget before the closing SearchPlayerSlot(), which reads the edit box and, through
// updateScreen(), touches both tables, the combos, the pager and the status line.
void SearchScreen::buildScreen()
{
    setObjectName(QStringLiteral("HomeScreen"));
    placeScreen();
    const int w = width();
    const int h = height();
    m_background = new BackgroundLabel(this, QString());
    m_background->setGeometry(5, 5, w - 10, h - 10);
    m_contextMenu = PlayerContextMenu::forScreen(this);
    m_contextMenu->setContractOfferWithStrip(true);  // the top bar's road, as the squad's screens take

    m_playerTable = makePlayerList(m_background, 16, true);
    m_playerHeader = static_cast<HeaderPlayerTable*>(m_playerTable->header());
    m_playerTable->setGeometry(5, 35, w - 25, h - 73);
    m_playerTable->statsScope = m_gameType;
    connectPlayerListToScreen(m_playerTable, this);

    m_staffTable = new PersonnelTable(m_background);
    m_staffTable->setObjectName(QStringLiteral("alternate_row_color"));
    auto* staffHeader = new Header(m_staffTable);
    staffHeader->setObjectName(QStringLiteral("Header"));
    m_staffTable->setHeader(staffHeader);
    // Both tables take the same rectangle; showPlayers() and showStaff() each hide the other one.
    m_staffTable->setGeometry(5, 35, w - 25, h - 73);
    m_staffTable->initSorting();
    connect(m_staffTable, &PersonnelTable::itemClicked, this, &SearchScreen::OpenStaffSlot);
    connect(m_staffTable, &PersonnelTable::BackSlotClicked, this, &SearchScreen::BackSlotClicked);
    connect(m_staffTable, &PersonnelTable::NextSlotClicked, this, &SearchScreen::NextSlotClicked);
    m_staffTable->hide();

    m_numberLabel = makeStatusLine(m_background, kStatusStyle);

    const int right = m_playerTable->x() + m_playerTable->width();
    m_columnCombo = new ComboBox(m_background);
    m_columnCombo->setObjectName(QStringLiteral("column_sets"));
    m_columnCombo->view()->setMinimumHeight(270);
    m_columnCombo->setGraphicsEffect(makeSmallDropShadow());
    // activated fires only when the user picks an entry. showPlayers() clears and refills this box
    // on each refresh, and a signal that also fired on changes from code would call back into
    // updateScreen().
    connect(m_columnCombo, qOverload<int>(&ComboBox::activated), this, &SearchScreen::TableContentSlot);
    m_staffCombo = new ComboBox(m_background);
    m_staffCombo->setObjectName(QStringLiteral("staff_column_sets"));
    // The order of these entries is the numbering of the staff column sets:
    // StaffTableContentSlot() stores the chosen index directly, so Info is 0, Scouting 1 and
    // Training 2.
    m_staffCombo->addItem(tr("Info"));
    m_staffCombo->addItem(tr("Scouting"));
    m_staffCombo->addItem(tr("Training"));
    m_staffCombo->view()->setMinimumHeight(45);
    m_staffCombo->setGeometry(right - 150, 5, 150, 25);
    m_staffCombo->setGraphicsEffect(makeSmallDropShadow());
    connect(m_staffCombo, qOverload<int>(&ComboBox::activated), this, &SearchScreen::StaffTableContentSlot);
    m_gameTypeCombo = new ComboBox(m_background);
    m_gameTypeCombo->setObjectName(QStringLiteral("game_types"));
    // The game type travels as the entry's data, 1 or 5, because it differs from the entry's
    // index, 0 or 1.
    m_gameTypeCombo->addItem(tr("Regular Season"), 1);
    m_gameTypeCombo->addItem(tr("Playoffs"), 5);
    m_gameTypeCombo->view()->setMinimumHeight(34);
    m_gameTypeCombo->setCurrentIndex(m_gameType == 5 ? 1 : 0);
    m_gameTypeCombo->hide();
    connect(m_gameTypeCombo, qOverload<int>(&ComboBox::activated), this, &SearchScreen::TableSplitSlot);

    const QString buttonStyle = actionButtonStyle(kLabelStyle);
    m_filterButton = makeActionButton(tr("FILTER"), m_background, QRect(5, 5, 70, 25), buttonStyle);
    connect(m_filterButton, &QPushButton::clicked, this, [] { showFilterDialog(); });
    m_nameLabel = new BoxAlternateRowLabel(m_background);
    m_nameLabel->setText(tr("Enter Name:"));
    m_nameLabel->setGeometry(m_filterButton->width() + 10, 5, 100, 25);
    m_searchEdit = new LineEdit(m_background);
    m_searchEdit->setObjectName(QStringLiteral("SearchPlayer"));
    m_searchEdit->setGeometry(185, 5, 145, 25);
    m_searchEdit->setText(m_searchText);
    connect(m_searchEdit, &LineEdit::returnPressed, this, &SearchScreen::SearchPlayerSlot);
    m_pager = new PagerLabel(m_background);
    m_pager->setGeometry(340, 7, 225, 20);
    m_pager->setStyleSheet(buttonStyle);
    connect(m_pager, &PagerLabel::prevButtonClicked, this, &SearchScreen::prevTab);
    connect(m_pager, &PagerLabel::nextButtonClicked, this, &SearchScreen::nextTab);
    // A new or restored screen searches at once, so it opens with rows in its table.
    SearchPlayerSlot();
}

void SearchScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    placeScreen();
    if (m_background)
        m_background->setGeometry(5, 5, width() - 10, height() - 10);
}

// Searches in the tab on view and then redraws. The text is stored first so that
// saveHistoryState() can bring the same search back.
void SearchScreen::SearchPlayerSlot()
{
    m_searchText = m_searchEdit->text();
    if (m_tab == 0)
        runPlayerSearch(m_searchText);
    else if (m_tab == 1)
        runStaffSearch(m_searchText);
    else
        return;
    updateScreen();
}

// The shared browse list is emptied first and only the player tab fills it again, so on the staff
// tab it holds no players.
void SearchScreen::updateScreen()
{
    g_BrowseList.clear();
    if (m_tab == 0)
        showPlayers();
    else if (m_tab == 1)
        showStaff();
    // The flag lasts for one refresh: prevTab() and nextTab() set it, showPlayers() reads it, and
    // any later refresh counts as a fresh choice again.
    m_pageChanged = false;
}

void SearchScreen::showPlayers()
{
    m_staffTable->hide();
    m_staffCombo->hide();
    m_filterButton->setEnabled(true);
    m_columnCombo->show();
    // The filter is applied on each refresh, not only when a search runs.
    g_BrowseList = filteredPlayerHits();
    // A narrower search or filter can leave fewer pages than before, so the page is brought back
    // into range before the pager and the table take it.
    m_page = uint16_t(clampListPage(m_page, g_BrowseList.size()));
    m_pager->SetPageOfRows(m_page, g_BrowseList.size());
    m_playerTable->players = g_BrowseList;
    const RosterTableSettings settings = rosterTableSettings(m_columnSet);
    // For an unknown column set the table keeps its former kind, page and id column, while the
    // players, the sort and the combos below are still refreshed.
    if (settings.known) {
        m_playerTable->tableKind = m_columnSet;
        m_playerTable->page = m_page;
        m_playerTable->firstColumnMode = 0;
        // The id column moves with the column set. rowId() and the retired flag beside it are read
        // through m_idColumn, so it and the two globals must change together with tableKind.
        m_idColumn = uint16_t(playerTableIdColumn(m_columnSet));
        g_IdColumn = m_idColumn;
        g_DragIdColumn = m_idColumn;
        // Only the statistics sets are tied to a league; the others are given -1.
        m_playerTable->statsLeagueId = rosterIsStatisticsSet(m_columnSet) ? managersLeagueId() : -1;
        m_playerTable->statsScope = m_gameType;
        // Turning a page keeps the sort of the Info and summary sets; a fresh choice starts them over.
        if (!m_pageChanged && m_columnSet == 0) {
            // Picking set 11 shows how the steps combine: TableContentSlot() puts the sort on
            // column 1, then this block moves it to column 6. If the user then sorts by column 4
            // and turns the page, m_pageChanged is true and column 4 stays. Sets other than 0 and
            // 11 keep whatever the globals hold.
            g_SortColumn = 1;
            g_SortAscending = 1;
        } else if (!m_pageChanged && m_columnSet == 11) {
            g_SortColumn = 6;
            g_SortAscending = 1;
        }
    }
    QHeaderView* header = m_playerTable->header();
    // The indicator is set before the sort, which takes its column from the header, and again
    // after it, so that the arrow matches the globals once the sort is done.
    header->setSortIndicator(g_SortColumn, g_SortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_playerTable->customSortByColumn(header->sortIndicatorSection());
    header->setSortIndicator(g_SortColumn, g_SortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    header->setSortIndicatorShown(true);
    m_playerTable->show();
    m_numberLabel->setText(searchStatusText(g_BrowseList.size()));
    const bool blind = blindMode();
    // The entries depend on blind mode, so the box is refilled on each refresh. A separator takes
    // an index of its own and moves the entries after it up by one.
    m_columnCombo->clear();
    for (const RosterComboEntry& entry : searchComboEntries(blind)) {
        if (entry.separator())
            m_columnCombo->insertSeparator(m_columnCombo->count());
        else
            m_columnCombo->addItem(tr(entry.label));
    }
    const int index = searchComboIndexOf(m_columnSet, blind);
    m_columnCombo->setCurrentIndex(index);
    const int right = m_playerTable->x() + m_playerTable->width();
    // The box is aligned to the table's right edge and grows to the left. On a screen 1000 wide
    // the table ends at 980, so a 150-pixel box starts at 830 and the game types run from 670 to
    // 820, leaving a gap of 10.
    const int columns = m_columnCombo->widthForEntries(150);
    m_columnCombo->setGeometry(right - columns, 5, columns, qMax(25, m_columnCombo->sizeHint().height()));
    m_gameTypeCombo->setGeometry(m_columnCombo->x() - 160, 5, 150, qMax(25, m_gameTypeCombo->sizeHint().height()));
    // The game types show only for entries past index 12, or past 6 in blind mode: 12 hides the
    // box and 13 shows it. These limits rest on the order of searchComboEntries(), so an entry
    // added near the top there shifts them.
    m_gameTypeCombo->setVisible(index > (blind ? 6 : 12));
}

// Swaps the player widgets for the staff ones. The filter works on player hits only, so its button
// is disabled here and enabled again by showPlayers().
void SearchScreen::showStaff()
{
    m_staffTable->show();
    m_staffCombo->show();
    m_filterButton->setEnabled(false);
    m_columnCombo->hide();
    m_gameTypeCombo->hide();
    m_playerTable->hide();
    const QList<CPersonal*> shown = g_StaffSearchList;
    m_page = uint16_t(clampListPage(m_page, shown.size()));
    m_pager->SetPageOfRows(m_page, shown.size());
    m_staffTable->title = tr("AVAILABLE STAFF");
    m_staffTable->staff = shown;
    m_staffTable->page = m_page;
    m_staffTable->tableKind = m_staffColumnSet;
    m_staffCombo->setCurrentIndex(m_staffColumnSet);
    QHeaderView* header = m_staffTable->header();
    // Both tabs share one pair of sort globals, so the column and direction last used for players
    // also apply here.
    header->setSortIndicator(g_SortColumn, g_SortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_staffTable->customSortByColumn(header->sortIndicatorSection());
    m_staffTable->show();
    m_numberLabel->setText(staffSearchStatusText(shown.size()));
}

// Returns -1 for a null item as well as for a cell whose text is not a number, so callers need
// just one test for "no player".
int SearchScreen::rowId(const QTreeWidgetItem* item) const
{
    bool ok = false;
    const int id = item ? item->text(m_idColumn).toInt(&ok) : -1;
    return ok ? id : -1;
}

// A null item is caught by the id test, since rowId() gives -1 for it, and item is not used before
// that.
void SearchScreen::OpenPlayerSlot(QTreeWidgetItem* item, int button)
{
    const int id = rowId(item);
    if (id < 0)
        return;
    // The column right after the id holds "1" for a retired player. The flag goes along with the
    // id to the profile and the card.
    const bool retired = item->text(m_idColumn + 1) == QLatin1String("1");
    if (button == 0) {
        // The profile pages through g_BrowseList, so it is given the table's own list.
        g_BrowseList = m_playerTable->players;
        emit ClosePlayerPopup();
        openScreen(ScreenRequest::playerInfo(id, retired, 0).withStrip());
        return;
    }
    if (retired || !CPlayer::get(id))
        return;  // a retired player has no roster moves
    // The menu is opened without a player argument, so the clicked player has to be selected
    // first.
    selectPlayer(id);
    emit ClosePlayerPopup();
    m_contextMenu->openContextMenu();
}

void SearchScreen::OpenStaffSlot(QTreeWidgetItem* item, int button)
{
    if (button != 0 || !item)
        return;
    bool ok = false;
    // Column 13 of the staff table holds the id. A cell without a number, or an id that no longer
    // resolves to a person, makes the click do nothing.
    const int id = item->text(13).toInt(&ok);
    if (!ok || !CPersonal::get(id))
        return;
    openScreen(ScreenRequest::staffInfo(id).withStrip());
}

// Only column 2 opens the card and the other columns close it. A row without a valid id leaves the
// card as it is.
void SearchScreen::OpenPlayerPopup(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    if (column != 2) {
        emit ClosePlayerPopup();
        return;
    }
    const int id = rowId(item);
    if (id >= 0)
        emit OpenPlayerPopup(id, item->text(m_idColumn + 1) == QLatin1String("1"));
}

// An index that stands for no column set gives a negative value and keeps the current set. The
// sort goes back to column 1 because the same column number can mean something else in another
// set.
void SearchScreen::TableContentSlot(int index)
{
    const int set = searchColumnSetAt(index, blindMode());
    if (set >= 0)
        m_columnSet = uint16_t(set);
    g_SortColumn = 1;
    updateScreen();
}

void SearchScreen::StaffTableContentSlot(int index)
{
    // Bounded before the cast, so an index of -1 becomes 0 and not 65535.
    m_staffColumnSet = uint16_t(qBound(0, index, 2));
    updateScreen();
}

void SearchScreen::TableSplitSlot(int index)
{
    // Entry data that is missing or not a number converts to 0 and so falls back to game type 1.
    m_gameType = m_gameTypeCombo->itemData(index).toInt() == 5 ? 5 : 1;
    m_playerTable->statsScope = m_gameType;
    updateScreen();
}

void SearchScreen::prevTab()
{
    // m_page is unsigned, so stepping back from 0 would wrap to the highest value instead of going
    // negative.
    if (m_page == 0)
        return;
    m_pageChanged = true;
    --m_page;
    updateScreen();
}

void SearchScreen::nextTab()
{
    // The rows counted are those of the tab on view; g_BrowseList still holds the filtered hits of
    // the last refresh. Pages count from 0, so with 250 rows at 100 to a page there are three, and
    // page 2 is the last.
    const int rows = m_tab == 0 ? g_BrowseList.size() : m_tab == 1 ? g_StaffSearchList.size() : -1;
    if (rows < 0)
        return;
    // Pages run to the last one with rows: 100 hits fill one page, not a second empty one.
    if (m_page + 1 >= listPageCount(rows))
        return;
    // Must be set before updateScreen(), which otherwise puts sets 0 and 11 back to their starting
    // sort on the new page.
    m_pageChanged = true;
    ++m_page;
    updateScreen();
}
