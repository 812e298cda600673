// SigningListScreen: the table, the column-set and split boxes and the clicks of the club's upcoming free agents
// and unsigned draftees, filled from the core's signing lists.
#include "ui/screens/contracts/signing_list_screens.h"

#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "app/contracts/signing_lists.h"
#include "app/league/league_roster_lists.h"
#include "app/tables/player_table_cells.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/chelper.h"
#include "app/navigation/screen_history.h"
#include "ui/screens/player_list_screen_parts.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/player_context_menu.h"
#include "ui/widgets/player_list_tool_bar.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

// Fills one player table with either a club's upcoming free agents or its unsigned draftees; the
// screen id passed by the two thin subclasses decides which. Both constructors set the club and
// the global sort first and then call buildUi, which creates the widgets and ends in updateScreen.
// That method reads the club anew and rebuilds the rows and the choice boxes, and the box slots
// return to it after changing the set or the split. Clicks and hover read the player id from
// column m_idColumn, so it must match the set on show. A fresh screen also resets the player
// filter.
SigningListScreen::SigningListScreen(QWidget* parent, ScreenId screenId) : ScreenBase(parent, screenId)
{
    m_teamId = subjectClub();
    g_IdColumn = 19;
    g_SortColumn = 1;
    g_SortAscending = 1;
    if (g_CHelper)
        g_CHelper->ResetFilter();
    buildUi();
}

// Stored values are brought into range before use: a split other than 5 becomes 1, so a stored 3
// gives 1, and the sort column is raised to at least 1. The row is kept for updateScreen to scroll
// to.
SigningListScreen::SigningListScreen(const ScreenHistoryEntry& entry, QWidget* parent, ScreenId screenId)
    : ScreenBase(parent, screenId)
{
    m_teamId = historyInt(entry, 0, subjectClub());
    // A detailed-ratings set kept in the history gives way to "Info" under Fog of War.
    m_columnSet = restoredColumnSet(historyInt(entry, 4, 0), listsUnderFogOfWar());
    m_split = historyInt(entry, 7, 1) == 5 ? 5 : 1;
    g_SortAscending = historyInt(entry, 8, 1) != 0 ? 1 : 0;
    g_SortColumn = uint16_t(std::max(1, restoredSortColumn(historyInt(entry, 10, g_SortColumn))));
    m_currentRow = std::max(0, historyInt(entry, 9, 0));
    buildUi();
}

SigningListScreen::~SigningListScreen() = default;

void SigningListScreen::saveHistoryState()
{
    // The restoring constructor fixes this order: club in slot 0, column set in 4, split in 7,
    // direction in 8, row in 9 and sort column in 10. A new value belongs at the end.
    pushScreenHistory({m_teamId, -1, 0, -1, m_columnSet, int(g_IdColumn), 0, m_split, g_SortAscending != 0,
                       m_currentRow, int(g_SortColumn)},
                      screenId());
}

// Without the global helper there is no filter and the lambda lets any player through. A screen id
// other than UnsignedDraftees gives the free agents.
QList<CPlayer*> SigningListScreen::players(const CTeam& club) const
{
    const PlayerListFilter filter = [](const CPlayer& p) { return !g_CHelper || g_CHelper->PlayerPassesFilter(&p); };
    return screenId() == ScreenId::UnsignedDraftees ? unsignedDraftees(club, filter) : upcomingFreeAgents(club, filter);
}

void SigningListScreen::buildUi()
{
    setObjectName(QStringLiteral("HomeScreen"));
    placeInContentArea(this);
    const int W = width();
    const int H = height();
    m_box = new BackgroundLabel(this, QString());
    m_box->setGeometry(5, 5, W - 10, H - 10);
    if (auto* title = m_box->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly))
        title->hide();  // the list's box has no title
    const int BW = m_box->width();
    const int BH = m_box->height();
    m_contextMenu = PlayerContextMenu::forScreen(this);
    m_table = makePlayerList(m_box, 16);
    m_table->statsScope = m_split;
    // Starts below the tool bar and ends at BH - 33, which leaves 10 pixels before the count line
    // at BH - 23.
    m_table->setGeometry(0, 35, BW, BH - 68);
    m_countLabel = new QLabel(m_box);
    m_countLabel->setObjectName(QStringLiteral("NumberLabel"));
    m_countLabel->setGeometry(0, BH - 23, BW, 23);
    m_toolBar = new PlayerListToolBar(m_box, {});
    m_toolBar->place(0, 0, m_table->width());
    m_contentBox = m_toolBar->addContentChoice(150, 288);
    m_splitBox = m_toolBar->addSplitChoice(150, 34);
    m_filterButton = m_toolBar->filterButton();
    connectPlayerListToScreen(m_table, this);
    connect(m_contentBox, qOverload<int>(&ComboBox::activated), this, &SigningListScreen::TableContentSlot);
    connect(m_splitBox, qOverload<int>(&ComboBox::activated), this, &SigningListScreen::TableSplitSlot);
    connect(m_filterButton, &QPushButton::clicked, this, [] { showFilterDialog(); });
    updateScreen();
}

void SigningListScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    // A resize can arrive while placeInContentArea runs, before the box exists.
    if (m_box)
        m_box->setGeometry(5, 5, width() - 10, height() - 10);
}

void SigningListScreen::updateScreen()
{
    m_teamId = subjectClub();
    CTeam* club = CTeam::get(m_teamId);
    CLeague* league = club ? CLeague::get(club->GetLeagueId()) : nullptr;
    emit UpdateUpperAreaInfo(-1, -1, club, -1, -1);
    m_table->hide();
    m_table->clear();
    clearTableSortRoles();
    g_SortRolePositionName = 1;
    g_SortRoleLastName = 2;
    g_BrowseList = club ? players(*club) : QList<CPlayer*>();
    m_table->players = g_BrowseList;
    const bool fog = listsUnderFogOfWar();
    // The draft rights view is kept away from leagueRosterEffectiveSet, which deals in the roster
    // sets, and it takes its id column from playerTableIdColumn instead.
    const bool draftInfo = hasDraftInfo() && m_columnSet == PLAYER_TABLE_DRAFT_RIGHTS;
    if (!draftInfo)
        m_columnSet = leagueRosterEffectiveSet(m_columnSet, fog);
    m_table->tableKind = m_columnSet;
    m_table->statsScope = m_split;
    if (m_columnSet >= 11 && league)
        m_table->statsLeagueId = league->GetId();
    m_idColumn = draftInfo ? playerTableIdColumn(m_columnSet) : leagueRosterIdColumn(m_columnSet);
    if (m_columnSet == 0)
        g_SortAscending = 1;
    // The sort below works on the global columns, so the id column of the new set has to be in
    // place before it runs.
    g_IdColumn = uint16_t(m_idColumn);
    sortPlayerTableAsStored(*m_table);
    m_countLabel->setText(tr("Number of players: %1 / -").arg(g_BrowseList.size()));
    m_table->show();
    m_toolBar->showLeagueRosterSets(m_columnSet, fog);
    // This has to follow showLeagueRosterSets, because TableContentSlot recognises the draft view
    // by its being the last entry.
    if (hasDraftInfo())
        m_contentBox->addItem(tr("Draft Info"));  // the draftees' own view, last
    if (draftInfo)
        m_contentBox->setCurrentIndex(m_contentBox->count() - 1);
    m_toolBar->showSplit(m_split);
    // The list may have become shorter since the row was noted: row 12 of a list that now has 10
    // rows is not scrolled to.
    if (m_currentRow >= 0 && m_currentRow < m_table->topLevelItemCount())
        m_table->scrollToItem(m_table->topLevelItem(m_currentRow));
}

bool SigningListScreen::hasDraftInfo() const
{
    return screenId() == ScreenId::UnsignedDraftees;
}

void SigningListScreen::TableContentSlot(int number)
{
    // On the draftees' screen with seven entries, number 6 is the draft view and 0 to 5 go through
    // leagueRosterColumnSetAt. What a position stands for there depends on fog of war, as it did
    // when the box was filled.
    const int set = hasDraftInfo() && number == m_contentBox->count() - 1 ? int(PLAYER_TABLE_DRAFT_RIGHTS)
                                                                          : leagueRosterColumnSetAt(number, listsUnderFogOfWar());
    takeColumnSetChoice(m_columnSet, set);
    updateScreen();
}

void SigningListScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    // Without a current item indexOfTopLevelItem gives -1, which is stored as row 0. The row goes
    // into the history, so coming back scrolls to it.
    m_currentRow = std::max(0, m_table->indexOfTopLevelItem(m_table->currentItem()));
    if (!item)
        return;
    const int id = item->text(m_idColumn).toInt();
    if (column == 0) {
        g_BrowseList = m_table->players;
        openScreen(ScreenRequest::playerInfo(id, false, 0).withStrip());
    } else if (m_contextMenu) {
        selectPlayer(id);  // the menu's player
        m_contextMenu->openContextMenu(nullptr);
    }
}

void SigningListScreen::TableSplitSlot(int number)
{
    m_split = gameTypeOfEntry(m_splitBox, number);
    m_table->statsScope = m_split;
    updateScreen();
}

void SigningListScreen::OpenPlayerPopup(QTreeWidgetItem* item, int column)
{
    relayRowPopup(this, item, column, m_idColumn);
}

PossibleFreeAgentsScreen::PossibleFreeAgentsScreen(QWidget* parent)
    : SigningListScreen(parent, ScreenId::PossibleFreeAgents)
{
}

PossibleFreeAgentsScreen::PossibleFreeAgentsScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : SigningListScreen(entry, parent, ScreenId::PossibleFreeAgents)
{
}

UnsignedDrafteesScreen::UnsignedDrafteesScreen(QWidget* parent) : SigningListScreen(parent, ScreenId::UnsignedDraftees)
{
}

UnsignedDrafteesScreen::UnsignedDrafteesScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : SigningListScreen(entry, parent, ScreenId::UnsignedDraftees)
{
}
