// GameLineupScreen: the roster table of the "DRESSED LIST" pane and the line menu of its rows.
#include "ui/screens/lines/game_lineup_screen.h"

#include "app/lines/game_lineup_rules.h"
#include "app/lines/lineup_rules.h"
#include "app/tables/player_table_lineup_cells.h"
#include "commands/lines_commands.h"
#include "engine/sim.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "ui/skin_images.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "ui/widgets/menu_placement.h"

#include <QtGui/QCursor>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>

namespace {

// Takes a position in g_PlayerList and gives null for anything outside it. A subject of -1, when
// nobody is picked, therefore ends in the null test of openContextMenu instead of an index out of
// range.
CPlayer* activePlayer(int id)
{
    return id >= 0 && id < g_PlayerList.size() ? g_PlayerList.at(id) : nullptr;
}

}  // namespace

// Lays everything out from the size m_rosterPane has at this moment, so the pane must already have
// its final size. The table starts at 60 and is h - 65 high, which ends it 5 pixels above the
// pane's lower edge; its width of w - 10 leaves 5 pixels on either side. The rows come later, from
// ShowLineupTable.
void GameLineupScreen::buildRosterTable()
{
    const int w = m_rosterPane->width();
    const int h = m_rosterPane->height();
    auto* content = new ComboBox(m_rosterPane);
    content->setObjectName(QStringLiteral("lineupContent"));
    content->addItems(lineupPoolEntryTexts());
    content->setGeometry(10, 30, 160, 23);
    // QComboBox sends activated only for a choice made by the user, also when the same entry is
    // picked again. Setting the index from code does not rebuild the table.
    connect(content, QOverload<int>::of(&QComboBox::activated), this, &GameLineupScreen::TableContentSlot);

    m_rosterTable = new PlayerTable(m_rosterPane);
    m_rosterTable->setObjectName(QStringLiteral("small"));
    auto* header = new HeaderPlayerTable(m_rosterTable);
    header->setObjectName(QStringLiteral("small"));
    m_rosterTable->setHeader(header);
    m_rosterTable->setIconSize(QSize(70, 16));
    m_rosterTable->setGeometry(5, 60, w - 10, h - 65);
    m_rosterTable->initSorting();
    connect(m_rosterTable, &QTreeWidget::itemClicked, this, &GameLineupScreen::OpenPlayerSlot);
    // OpenPlayerPopup names both this slot and the signal that takes a player id, so the overload
    // has to be spelled out.
    connect(m_rosterTable, &QTreeWidget::itemEntered, this,
            QOverload<QTreeWidgetItem*, int>::of(&GameLineupScreen::OpenPlayerPopup));
    connect(m_rosterTable, &PlayerTable::ClosePlayerPopup, this, &GameLineupScreen::ClosePlayerPopup);
    connect(m_rosterTable, &PlayerTable::SelectPlayer, this, &GameLineupScreen::SelectPlayer);
    connect(m_rosterTable, &PlayerTable::BackSlotClicked, this, &ScreenBase::BackSlotClicked);
    connect(m_rosterTable, &PlayerTable::NextSlotClicked, this, &ScreenBase::NextSlotClicked);

    // One menu serves the screen for its whole life; openContextMenu empties and refills it at
    // each opening.
    m_contextMenu = new QMenu(this);
    m_contextMenu->setObjectName(QStringLiteral("lineupPlayerMenu"));
}

// Refills the table from the shown team while it is hidden. The player list, kind and shared sort
// and id columns are set before the sort, and the scroll to the remembered row comes last, when
// the rows stand in their final order.
void GameLineupScreen::ShowLineupTable()
{
    if (!m_rosterTable)
        return;
    m_rosterTable->hide();
    m_rosterTable->clear();
    const bool club = m_shownTeam && m_shownTeam->teamType == TEAM_TYPE_CLUB;
    // A club goes to the table by its id and any other team by its pointer, never both. With no
    // team shown the pointer is null and the id is -1.
    m_rosterTable->shownTeam = m_shownTeam && !club ? m_shownTeam : nullptr;
    // The header and the names follow the team shown, whichever side of the game it is.
    m_rosterTable->teamId = club ? m_shownTeam->id : -1;
    m_rosterTable->players = lineupTablePlayers(m_shownTeam, true, m_pregame);
    // Only an even pool kind is handed to the table, and the order then starts again at column 2,
    // ascending. With any other kind the table keeps the kind it had and the shared sort order
    // stays.
    if (isLineupPoolKind(m_rosterColumnSet) && m_rosterColumnSet % 2 == 0) {
        m_rosterTable->tableKind = m_rosterColumnSet;
        if (lineupPoolUsesLeagueStatistics(m_rosterColumnSet) && m_shownTeam && m_shownTeam->leagueId >= 0)
            m_rosterTable->statsLeagueId = m_shownTeam->leagueId;
        m_rosterTable->firstColumnMode = 0;
        g_SortColumn = 2;
        g_SortAscending = 1;
    }
    // OpenPlayerSlot and OpenPlayerPopup read the player's id from this same column, so the three
    // places have to change together.
    g_IdColumn = uint16_t(kLineupPoolIdColumn);
    g_DragIdColumn = uint16_t(kLineupPoolIdColumn);
    m_rosterTable->page = -1;
    // The indicator must be set first, because the sort below takes its column back from the
    // header.
    m_rosterTable->header()->setSortIndicator(g_SortColumn, g_SortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_rosterTable->customSortByColumn(m_rosterTable->header()->sortIndicatorSection());
    m_rosterTable->header()->setSortIndicatorShown(true);
    m_rosterTable->show();
    // topLevelItem gives null for a row past the end, so a position remembered from a longer list
    // simply leaves the table unscrolled.
    if (QTreeWidgetItem* row = m_rosterTable->topLevelItem(m_rememberedRow))
        m_rosterTable->scrollToItem(row);
}

// The list's entries 0 to 3 choose the column set; any other number keeps the present one. The
// table is rebuilt in both cases, sorted from column 2.
void GameLineupScreen::TableContentSlot(int number)
{
    if (number >= 0 && number <= 3)
        m_rosterColumnSet = USHORT(lineupPoolKind(number, false));
    g_SortColumn = 2;
    ShowLineupTable();
}

// A click in column 0 only selects the player. Column 1 selects him and also opens the line menu
// if the shown team is the one the manager runs; the remaining columns do nothing.
void GameLineupScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    const int id = item->data(kLineupPoolIdColumn, Qt::DisplayRole).toInt();
    if (column == 0) {
        selectPlayer(id);
        return;
    }
    if (column != 1)
        return;
    selectPlayer(id);
    const CPersonal* manager = gameLineupManager();
    const CTeam* managed = manager && manager->teamId >= 0 && manager->teamId < g_TeamList.size()
                               ? g_TeamList.at(manager->teamId)
                               : nullptr;
    // The test for null comes first because two missing teams would otherwise compare equal and
    // open the menu.
    if (managed && managed == m_shownTeam)
        openContextMenu();
}

void GameLineupScreen::OpenPlayerPopup(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    // Only column 0 shows the popup; moving on to another cell closes it.
    if (column != 0) {
        emit ClosePlayerPopup();
        return;
    }
    const int id = item->data(kLineupPoolIdColumn, Qt::DisplayRole).toInt();
    if (id >= 0)
        emit OpenPlayerPopup(id, false);
}

// The argument is ignored and the ticks are read afresh from the boxes in column 0, whose object
// name holds the player's id. With ids 12 and 40 ticked in that row order, 12 is marked.
void GameLineupScreen::SelectPlayer(int)
{
    // The first ticked row names the player the board marks; none ticked marks nobody.
    m_highlightedPlayer = -1;
    for (int i = 0; i < m_rosterTable->topLevelItemCount(); ++i) {
        auto* box = qobject_cast<QCheckBox*>(m_rosterTable->itemWidget(m_rosterTable->topLevelItem(i), 0));
        if (box && box->isChecked()) {
            m_highlightedPlayer = box->objectName().toInt();
            break;
        }
    }
    ShowPlayer();
}

// Builds the menu for subjectPlayer(); with show false it is filled but not opened. Without a
// valid subject it stays empty and is not shown.
void GameLineupScreen::openContextMenu(bool show)
{
    m_contextMenu->clear();
    // The last opening's submenu goes with its entries: a right click on every row would otherwise leave one more
    // behind each time, for as long as the screen lives.
    qDeleteAll(findChildren<QMenu*>(QStringLiteral("replaceWith"), Qt::FindDirectChildrenOnly));
    const CPlayer* selected = activePlayer(subjectPlayer());
    if (!selected)
        return;
    auto* replace = new QMenu(tr("Replace With..."), this);
    replace->setObjectName(QStringLiteral("replaceWith"));
    connect(replace, &QMenu::triggered, this, &GameLineupScreen::ReplaceWithSlot);
    const CPersonal* manager = gameLineupManager();
    const CTeam* team = selected->teamId >= 0 && selected->teamId < g_TeamList.size() ? g_TeamList.at(selected->teamId)
                                                                                    : nullptr;
    // Another side's player gets no candidates, so the replace entry still appears but is
    // disabled.
    const QList<CPlayer*> candidates = isOwnTeam(team, manager) ? replaceWithCandidates(selected, team, m_pregame)
                                                                : QList<CPlayer*>();
    if (!candidates.isEmpty()) {
        // The candidate's id travels in the action's data, where ReplaceWithSlot picks it up.
        for (const CPlayer* player : candidates)
            replace->addAction(replaceWithEntryText(*player))->setData(int(player->id));
        replace->setIcon(QIcon(dressedIcon()));
    } else {
        replace->setEnabled(false);
    }
    m_contextMenu->addMenu(replace);
    if (selected->Dressed) {
        QAction* remove = m_contextMenu->addAction(QIcon(scratchPlayerIcon()), tr("Remove From Lines"));
        connect(remove, &QAction::triggered, this, &GameLineupScreen::RemoveFromLinesSlot);
    }
    if (show)
        execMenuInWindow(m_contextMenu, QCursor::pos());
}

// The player to be replaced is asked for again here, not carried over from the menu, so the
// subject must not change between opening and choosing. A refusal shows the command's reason and
// skips the refresh.
void GameLineupScreen::ReplaceWithSlot(QAction* action)
{
    CSim* sim = g_CSim;
    if (!sim || !action || !m_ownTeam)
        return;
    const CommandResult replaced =
        commands::replaceInGameLines(*sim, subjectPlayer(), action->data().toInt(), m_pregame);
    if (!replaced) {
        sendAttention(replaced.reason);
        return;
    }
    updateScreen();
}

// Works like ReplaceWithSlot without a second player: it needs a running game and the user's own
// side, and the board is redrawn only after the command succeeded.
void GameLineupScreen::RemoveFromLinesSlot()
{
    CSim* sim = g_CSim;
    if (!sim || !m_ownTeam)
        return;
    const CommandResult removed = commands::removeFromGameLines(*sim, subjectPlayer());
    if (!removed) {
        sendAttention(removed.reason);
        return;
    }
    updateScreen();
}
