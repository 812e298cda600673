// LineupScreen: the "DRESSED LIST" table, its player menu and the top bar's lineup commands.
#include "ui/screens/lines/lineup_screen.h"


#include "app/navigation/screen_request.h"
#include "app/lines/lineup_rules.h"
#include "app/lines/team_lines_editing.h"
#include "app/tables/player_table_lineup_cells.h"
#include "commands/lines_commands.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/player_context_menu.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtGui/QCursor>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QToolTip>

// Builds the table of the team's players with its menu and content combo, refills it, and answers
// clicks, hovers and the lineup commands. The sort order lives in the globals g_SortColumn and
// g_SortAscending, which ShowLineupTable reads and then copies into the screen's members. Clicks
// and hovers take the player's id from the row's id column. The command slots act only with a team
// that may be edited, then redraw what the command can have changed.
void LineupScreen::buildRosterTable()
{
    const int w = m_dressedBox->width();
    const int h = m_dressedBox->height();
    m_contextMenu = PlayerContextMenu::forScreen(this);
    m_contextMenu->setContractOfferWithStrip(true);  // the top bar's road, as the squad's screens take

    m_table = new PlayerTable(m_dressedBox);
    m_table->setObjectName(QStringLiteral("small"));
    auto* header = new HeaderPlayerTable(m_table);
    header->setObjectName(QStringLiteral("small"));
    m_table->setHeader(header);
    m_table->initSorting();
    // The table starts at 75, below the combo that ends at 70, and leaves 5 pixels at the bottom:
    // a box 500 high gives a table of 420 that ends at 495.
    m_table->setGeometry(5, 75, w - 10, h - 80);
    m_table->setIconSize(QSize(70, 16));
    m_table->viewport()->setCursor(Qt::DragMoveCursor);
    connect(header, &HeaderPlayerTable::changeEnter, m_table, &PlayerTable::prepareTooltip);
    // After the table's own sort on a header click: the order the entry keeps.
    connect(header, &QHeaderView::sectionClicked, this, [this]() {
        m_sortColumn = int(g_SortColumn);
        m_sortAscending = g_SortAscending != 0;
    });
    connect(m_table, &QTreeWidget::itemClicked, this, &LineupScreen::OpenPlayerSlot);
    connect(m_table, &QTreeWidget::itemEntered, this,
            QOverload<QTreeWidgetItem*, int>::of(&LineupScreen::OpenPlayerPopup));
    connect(m_table, &PlayerTable::ClosePlayerPopup, this, &LineupScreen::ClosePlayerPopup);
    connect(m_table, &PlayerTable::SelectPlayer, this, &LineupScreen::SelectPlayer);
    // Only dressed players go into the lines: a drag of another is answered with the way to dress him.
    connect(m_table, &PlayerTable::dragRefused, this, [this](int id) {
        // An id that no longer leads to a player gives no hint.
        const CPlayer* player = CPlayer::get(id);
        if (!player)
            return;
        m_dragHint = tr("%1 is not dressed. Dress him first (right-click his name, Dress Player), then drag him "
                        "into the lines.")
                         .arg(player->GetFullName());
        QToolTip::showText(QCursor::pos(), m_dragHint, m_table);
    });
    connect(m_table, &PlayerTable::BackSlotClicked, this, &ScreenBase::BackSlotClicked);
    connect(m_table, &PlayerTable::NextSlotClicked, this, &ScreenBase::NextSlotClicked);

    const int t = m_table->width();
    m_contentCombo = new ComboBox(m_dressedBox);
    m_contentCombo->setObjectName(QStringLiteral("lineupContent"));
    m_contentCombo->addItems(lineupPoolEntryTexts());
    m_contentCombo->setGeometry(t - 150, 45, 150, 25);
    // activated fires only for a choice by the user, so setting the index here does not run
    // TableContentSlot.
    m_contentCombo->setCurrentIndex(lineupPoolEntry(m_tableKind));
    connect(m_contentCombo, QOverload<int>::of(&QComboBox::activated), this, &LineupScreen::TableContentSlot);
}

void LineupScreen::ShowLineupTable()
{
    if (!m_table)
        return;
    // Hidden until the refill and the sort are done, so that the steps in between are not drawn.
    m_table->hide();
    m_table->clear();
    const bool club = m_team && m_team->teamType == TEAM_TYPE_CLUB;
    // A club is passed by its id, another kind of team by pointer. Without a team both stay empty:
    // null and -1.
    m_table->shownTeam = m_team && !club ? m_team : nullptr;
    m_table->teamId = club ? m_team->id : -1;
    m_table->players = lineupTablePlayers(m_team, false, true);
    // The window width affects only this local kind. m_tableKind keeps the user's choice, so a
    // later refill in a wider window can use it in full.
    const int kind = lineupPoolKind(lineupPoolEntry(m_tableKind), lineupPoolNarrow(g_WindowWidth, true));
    m_table->tableKind = kind;
    m_table->statsLeagueId =
        lineupPoolUsesLeagueStatistics(kind) && m_team && m_team->leagueId >= 0 ? m_team->leagueId : -1;
    m_table->firstColumnMode = 0;
    // The same column from which OpenPlayerSlot and OpenPlayerPopup read the player's id.
    g_IdColumn = uint16_t(kLineupPoolIdColumn);
    g_DragIdColumn = uint16_t(kLineupPoolIdColumn);
    m_table->page = -1;
    m_table->header()->setSortIndicator(g_SortColumn, g_SortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_table->customSortByColumn(m_table->header()->sortIndicatorSection());
    m_table->header()->setSortIndicatorShown(true);
    // The header click handler stores the same pair, so the members match the table after a refill
    // as well as after a click.
    m_sortColumn = int(g_SortColumn);
    m_sortAscending = g_SortAscending != 0;
    m_table->show();
    // The row number is remembered, not the player. topLevelItem returns null for a number outside
    // the table, and then nothing scrolls.
    if (QTreeWidgetItem* row = m_table->topLevelItem(m_rememberedRow))
        m_table->scrollToItem(row);
}

void LineupScreen::TableContentSlot(int number)
{
    // The kind is stored as for a wide window; ShowLineupTable narrows it when needed. A number
    // outside 0 to 3 keeps the old kind but still resets the sort.
    if (number >= 0 && number <= 3)
        m_tableKind = lineupPoolKind(number, false);
    // Set before the refill, because ShowLineupTable sorts by these globals.
    g_SortColumn = 2;
    g_SortAscending = 1;
    ShowLineupTable();
}

void LineupScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    m_rememberedRow = m_table->indexOfTopLevelItem(item);
    bool known = false;
    // The flag tells a real id 0 from a cell that holds no number, for which toInt also returns 0.
    const int id = item->data(kLineupPoolIdColumn, Qt::DisplayRole).toInt(&known);
    if (!known || !CPlayer::get(id))
        return;
    selectPlayer(id);
    // Two columns are in play: `column` from the signal tells the buttons apart, while
    // clickedColumn tells where in the row the click fell.
    if (column != 0) {
        // The right button: the player menu.
        emit ClosePlayerPopup();
        m_contextMenu->openContextMenu();
        return;
    }
    // A click on the check box ticks the player for the board; elsewhere in the row it opens his profile.
    if (m_table->clickedColumn == 0)
        return;
    // Stored before the request goes out, so that the list is in place when the profile opens.
    g_BrowseList = m_table->players;
    openScreen(ScreenRequest::playerInfo(id, false, 0).withStrip());
}

// The name is both a slot and a signal: this overload takes the hovered row, and the one it emits
// takes a player id. Only column 0 with a valid id opens the popup; any other cell closes it.
void LineupScreen::OpenPlayerPopup(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    bool known = false;
    const int id = item->data(kLineupPoolIdColumn, Qt::DisplayRole).toInt(&known);
    if (column == 0 && known && id >= 0)
        emit OpenPlayerPopup(id, false);
    else
        emit ClosePlayerPopup();
}

// The id that comes with the signal is ignored; tickedPlayer() is asked for the player to
// highlight.
void LineupScreen::SelectPlayer(int)
{
    m_highlightedPlayer = tickedPlayer();
    ShowPlayer();
}

void LineupScreen::ClearLinesSlot()
{
    if (!m_editable || !m_team)
        return;
    (void)commands::clearLineup(*m_team);  // clearing the lines is never refused
    ShowPlayer();
    ShowRoles();
}

void LineupScreen::AskAssistantSlot()
{
    if (!m_editable || !m_team)
        return;
    const CommandResult built = commands::letAssistantBuildLineup(*m_team);
    if (built) {
        updateScreen();
        return;
    }
    // NotAsked ends quietly; every other failure shows its reason to the user.
    if (built.code != int(AssistantLineup::NotAsked))
        sendAttention(built.reason);
    // The assistant may have taken injured players off the lines before he gave up.
    ShowPlayer();
    ShowRoles();
}

void LineupScreen::SetupOrgSlot()
{
    if (!m_editable || !m_team)
        return;
    (void)commands::letOrganisationBuildLineup(*m_team);  // never refused
    updateScreen();
}
