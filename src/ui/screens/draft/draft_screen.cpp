// DraftScreen: building the boxes and tables, the refresh from the core's draft board, paging, column sets, the
// clicks and the context menu with the draft list and shortlists.
#include "ui/screens/draft/draft_screen.h"

#include "app/draft/draft_board.h"
#include "app/tables/player_table_cells.h"
#include "commands/draft_commands.h"
#include "commands/staff_commands.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "app/navigation/team_league_menu_entries.h"
#include "foundation/chelper.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "ui/screens/scouting/pool_table.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/player_list_tool_bar.h"
#include "ui/widgets/pager_label.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/shortlist.h"
#include "world/teams/team.h"
#include "ui/widgets/menu_placement.h"

#include <QtCore/QDir>
#include <QtGui/QCursor>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

namespace {

// Path shared by all draft screens; while it is empty, draftCsvPath falls back to the custom data
// folder.
QString s_csvPath;

// An empty result means there is nowhere to write, and updateScreen then skips the file.
QString draftCsvPath()
{
    if (!s_csvPath.isEmpty())
        return s_csvPath;
    const QString folder = baseFolder(DUDA_CUST_DATA);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("draft.csv"));
}

// Counts as off while no game settings are loaded.
bool blindMode()
{
    return g_GameSettings && g_GameSettings->blind_mode;
}

}  // namespace

// Takes effect at the next refresh of any draft screen; an empty path brings back the default
// folder.
void DraftScreen::setDraftCsvPath(const QString& path)
{
    s_csvPath = path;
}

// Settles the league and draft, then the sort, then builds the widgets. The order matters because
// buildUi ends in updateScreen, which reads all of these to fill the player list, the order table
// and the picks table.
DraftScreen::DraftScreen(QWidget* parent, int32_t draft) : ScreenBase(parent, ScreenId::Draft)
{
    takeDraft(draft);
    g_SortColumn = 3;
    g_SortAscending = 1;
    // A page opened anew starts unfiltered. The constructor that restores from the history leaves
    // the filter as it is.
    if (g_CHelper)
        g_CHelper->ResetFilter();
    buildUi();
}

DraftScreen::DraftScreen(const ScreenHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, ScreenId::Draft)
{
    // The indexes follow the order in saveHistoryState, and each value has a default for a shorter
    // entry.
    m_leagueId = historyInt(entry, 0, subjectLeague());
    m_columnSet = historyInt(entry, 1, 27);
    m_draftId = historyInt(entry, 2, g_SelectedDraftId);
    // Needs both the league and the draft id read above, and may replace the draft by the league's
    // next one.
    followComingDraft();
    // Only 1 and 5 are accepted as season parts; anything else turns into 1, as in TableSplitSlot.
    m_seasonPart = historyInt(entry, 3, 1) == 5 ? 5 : 1;
    g_SortColumn = std::max(0, historyInt(entry, 4, 3));
    g_SortAscending = historyInt(entry, 5, 1) != 0 ? 1 : 0;
    // Only the lower bound is checked here, since the number of pages is not known until
    // updateScreen clamps it against the list.
    m_page = std::max(0, historyInt(entry, 6, 0));
    // A screen restored from the history keeps the sort it was left with.
    m_keepSort = true;
    // Index 7 belongs to the saved sort flag, so the protection flag is read from 8.
    m_protectionDone = historyInt(entry, 8, 0) != 0;
    m_content = historyInt(entry, 9, 0) == 1 ? 1 : 0;
    buildUi();
}

DraftScreen::~DraftScreen() = default;

void DraftScreen::saveHistoryState()
{
    // The values are found again by position alone, so inserting one in the middle would shift the
    // meaning of those after it.
    pushScreenHistory({int(m_leagueId), m_columnSet, int(m_draftId), m_seasonPart, int(g_SortColumn),
                       int(g_SortAscending), m_page, m_keepSort ? 1 : 0, m_protectionDone ? 1 : 0, m_content},
                      screenId());
}

void DraftScreen::followComingDraft()
{
    // A historical game's draft of the season, once held, gives the page to the league's next one (the selection
    // and the history still name the one held).
    const CLeague* own = CLeague::get(m_leagueId);
    // Applies only while the page shows the league's own draft; a second, initial or expansion
    // draft is left alone.
    if (!own || own->m_iDraftIndex != m_draftId || m_draftId < 0)
        return;
    const int32_t coming = leagueDraftToShow(*own);
    // With own draft 12 and second draft 13, a coming draft 15 replaces 12, while a coming 13 or
    // -1 leaves the page on 12.
    if (coming >= 0 && coming != own->m_iDraftIndex && coming != own->m_iSecondDraftIndex)
        m_draftId = coming;
}

// Settles m_leagueId and m_draftId together: a named draft may move the page to its own league,
// and a missing one is looked up from the league on view. It does not refresh the page; the
// callers do that.
void DraftScreen::takeDraft(int32_t draft)
{
    m_leagueId = subjectLeague();
    const CLeague* shown = CLeague::get(m_leagueId);
    const Draft* asked = Draft::get(draft);
    // A draft of past seasons (a stale selection in a historical world) is not the one the page shows.
    if (asked && !draftHeldNow(*asked))
        asked = nullptr;
    // From here a valid asked means the named draft is used, and -1 means one still has to be
    // found.
    m_draftId = asked ? draft : -1;
    // The draft's own league when the league on view holds another draft (a stop of the continue driver).
    if (asked && (!shown || (shown->m_iDraftIndex != m_draftId && shown->m_iSecondDraftIndex != m_draftId &&
                             shown->m_iInitialDraftIndex != m_draftId && !asked->m_bExpansionDraft)))
        m_leagueId = asked->GetLeagueIndex();
    // Opened with no draft named (a page link): the draft the league holds today (an initial or expansion draft
    // too), else its own draft, rather than whichever draft was selected last or a page that says it has none.
    if (!asked && shown) {
        // Today's draft is tried first; only a negative answer falls back to the league's regular
        // choice.
        m_draftId = todaysDraftEntryDraft(m_leagueId);
        if (m_draftId < 0)
            m_draftId = leagueDraftToShow(*shown);
    }
    // Runs before the selection is stored, so the selection names the draft the page really shows.
    followComingDraft();
    // The window's selected draft follows the page: the pick question and the table's sort read it.
    g_SelectedDraftId = m_draftId;
}

void DraftScreen::showDraft(int32_t draft)
{
    // Asking for the draft already on view keeps the page, row and sort untouched.
    if (draft == m_draftId)
        return;
    takeDraft(draft);
    // Page and row belong to the old draft's list and would point to unrelated players in the new
    // one.
    m_page = 0;
    m_currentRow = 0;
    updateScreen();
}

// Creates each widget once, lays them out, connects them and then runs the first refresh. The
// refresh comes last because it writes to nearly all of the widgets made here.
void DraftScreen::buildUi()
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    m_topBox = new BackgroundLabel(this, QString());
    if (auto* title = m_topBox->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly))
        title->hide();
    m_leftBox = new BackgroundLabel(this, tr("PICKS"));
    m_rightBox = new BackgroundLabel(this, tr("DRAFT ORDER"));
    PlayerListToolBar::Shape shape;
    shape.pager = true;
    shape.gap = 3;
    m_toolBar = new PlayerListToolBar(m_topBox, shape);
    m_filterButton = m_toolBar->filterButton();
    m_pager = m_toolBar->pager();
    m_roundLabel = new QLabel(m_toolBar);
    m_roundLabel->setObjectName(QStringLiteral("_RoundLabel"));
    m_payrollLabel = new QLabel(m_toolBar);
    m_payrollLabel->setObjectName(QStringLiteral("_PayrollLabel"));
    m_payrollLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_contentBox = m_toolBar->addChoice(150, 36);
    // The index of these two items is the value of m_content: 0 for the class, 1 for the manager's
    // list.
    m_contentBox->addItem(tr("Draft Class"));
    m_contentBox->addItem(tr("Draft List"));
    m_setBox = m_toolBar->addContentChoice(150, 270);
    m_seasonBox = m_toolBar->addSplitChoice(160, 34);
    m_table = makePlayerList(m_topBox, 16);
    m_orderTable = new Table(m_rightBox);
    m_orderTable->setObjectName(QStringLiteral("alternate_row_color"));
    m_orderTable->setAlternatingRowColors(true);
    auto* orderHeader = new Header(m_orderTable);
    orderHeader->setObjectName(QStringLiteral("Header"));
    m_orderTable->setHeader(orderHeader);
    m_picksTable = new Table(m_leftBox);
    m_picksTable->setObjectName(QStringLiteral("alternate_row_color"));
    m_picksTable->setAlternatingRowColors(true);
    auto* picksHeader = new Header(m_picksTable);
    picksHeader->setObjectName(QStringLiteral("Header"));
    m_picksTable->setHeader(picksHeader);
    m_infoLabel = new QLabel(m_leftBox);
    m_infoLabel->setObjectName(QStringLiteral("_DraftInfoText"));
    m_infoLabel->setAlignment(Qt::AlignCenter);
    m_infoLabel->setWordWrap(true);
    // One menu serves the whole life of the screen; openContextMenu empties and refills it for
    // each click.
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("DraftContextMenu"));
    // All widgets must exist by now, since placeWidgets uses them without checking for null.
    placeWidgets();

    connect(m_filterButton, &QPushButton::clicked, this, [] { showFilterDialog(); });
    connect(m_pager, &PagerLabel::prevButtonClicked, this, &DraftScreen::prevTab);
    connect(m_pager, &PagerLabel::nextButtonClicked, this, &DraftScreen::nextTab);
    connect(m_seasonBox, qOverload<int>(&ComboBox::activated), this, &DraftScreen::TableSplitSlot);
    connect(m_setBox, qOverload<int>(&ComboBox::activated), this, &DraftScreen::TableSetSlot);
    connect(m_contentBox, qOverload<int>(&ComboBox::activated), this, &DraftScreen::TableContentSlot);
    connect(m_table, &PlayerTable::itemClicked, this, &DraftScreen::OpenPlayerSlot);
    connect(m_table, &PlayerTable::itemEntered, this, qOverload<QTreeWidgetItem*, int>(&DraftScreen::OpenPlayerPopup));
    connect(m_table, &PlayerTable::ClosePlayerPopup, this, &DraftScreen::ClosePlayerPopup);
    connect(m_table, &PlayerTable::BackSlotClicked, this, &DraftScreen::BackSlotClicked);
    connect(m_table, &PlayerTable::NextSlotClicked, this, &DraftScreen::NextSlotClicked);
    connect(m_picksTable, &Table::itemClicked, this, &DraftScreen::OpenPlayerSlotTwo);
    updateScreen();
}

namespace {

// The round's and the payroll's labels in the tool bar's free stretch: the payroll's (which names the club on the
// clock) as wide as its text needs, at least 420 pixels, ending where the tool bar's choices begin.
void placeHeaderLabels(QLabel& payroll, QLabel& round, int width)
{
    // The width depends on the text, so updateScreen calls this again after setting a new one. A
    // text of 300 pixels gives 312, which is raised to 420.
    const int payrollWidth = std::max(420, payroll.fontMetrics().horizontalAdvance(payroll.text()) + 12);
    // At width 1400 and payroll width 420 the label starts at 500. At width 1000 the sum gives
    // 100, so the minimum of 310 applies.
    payroll.setGeometry(std::max(310, width - 480 - payrollWidth), 5, payrollWidth, 23);
    // Leaves a gap of 10 pixels before the payroll label: starting at 500 it allows a width of
    // 180, from 310 to 490. With the payroll label at 310 the width would be -10 and becomes 0.
    round.setGeometry(310, 5, std::max(0, payroll.x() - 320), 23);
}

}  // namespace

// Splits the page into the player list above and the picks and order boxes below. At 1200 by 800,
// T is 421 and L is 800: the lower boxes start at 431 and are 364 high, and the right one starts
// at 810 and is 385 wide, which leaves 5 pixels at the edges.
void DraftScreen::placeWidgets()
{
    const int W = width();
    const int H = height();
    const int T = int(H / 1.9);
    m_topBox->setGeometry(5, 5, W - 10, T);
    const int L = int(W / 1.5);
    m_leftBox->setGeometry(5, T + 10, L, H - T - 15);
    m_rightBox->setGeometry(L + 10, T + 10, W - L - 15, H - T - 15);
    // The boxes' titles span their own box.
    for (BackgroundLabel* box : {m_leftBox, m_rightBox})
        if (auto* title = box->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly))
            title->setGeometry(0, 5, box->width(), 20);
    // Read after the box has its new size, because the tool bar and the table span its full width.
    const int PW = m_topBox->width();
    m_toolBar->place(0, 0, PW);
    placeHeaderLabels(*m_payrollLabel, *m_roundLabel, PW);
    m_table->setGeometry(0, 35, PW, T - 38);
    m_orderTable->setGeometry(0, 32, m_rightBox->width(), m_rightBox->height() - 35);
    m_picksTable->setGeometry(0, 32, m_leftBox->width(), m_leftBox->height() - 35);
    // Covers the same area as the picks table; fillPicksTable shows one and hides the other.
    m_infoLabel->setGeometry(10, 40, m_leftBox->width() - 20, m_leftBox->height() - 50);
}

void DraftScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    // Before buildUi has run there are no widgets to place.
    if (m_topBox)
        placeWidgets();
}

void DraftScreen::attention(const QString& text)
{
    showMessageDialog(tr("Attention!"), text, QString(), tr("CANCEL"));
}

// Reads the board's state anew and refills the whole page from it: the player list, the column
// sets, the two lower tables, the action states and the header labels. Handlers change a member or
// run a command and then call this, setting m_keepSort first where the user's sort must survive.
void DraftScreen::updateScreen()
{
    // Set on each refresh because another screen may have selected a different draft in the
    // meantime.
    g_SelectedDraftId = m_draftId;
    const DraftBoardContext context = draftBoardContext(m_leagueId, m_draftId);
    emit updateActionMenu(ScreenId::Draft, -1);
    m_table->draftContext = context.draft;
    clearPoolTable(*m_table);
    if (context.draft) {
        const QString path = draftCsvPath();
        if (!path.isEmpty())
            writeDraftCsv(*context.draft, context.league, path);
    }
    // The list holds the players of all pages, with the filter applied; the table gets the page
    // number separately. Without a filter helper every player passes.
    g_BrowseList = draftShownPlayers(context, m_content, [](const CPlayer& p) {
        return !g_CHelper || g_CHelper->PlayerPassesFilter(&p);
    });
    // A filter or a pick can shorten the list, so the page is brought back into range before the
    // pager and the table use it.
    m_page = draftClampedPage(m_page, g_BrowseList.size());
    m_pager->SetPageOfRows(m_page, g_BrowseList.size());
    m_table->players = g_BrowseList;
    m_table->page = m_page;
    m_table->tableKind = m_columnSet;
    m_table->statsScope = m_seasonPart;
    if (context.league && m_columnSet >= 11)
        m_table->statsLeagueId = context.league->GetId();
    // The defaults of a fresh screen only: a refresh after the user's own sort keeps his column.
    if (!m_keepSort && (m_columnSet == 0 || m_columnSet == 11)) {
        // Column set 0 starts on column 1 and set 11 on column 6; the other sets keep the present
        // sort column.
        g_SortColumn = m_columnSet == 0 ? 1 : 6;
        g_SortAscending = 1;
    }
    // The click handlers read the player's id from the column returned here, so it must be renewed
    // whenever the column set can have changed. A negative value makes them do nothing.
    m_idColumn = showPoolTable(*m_table);

    // Each choice carries its column set as item data, so its position in the box may differ with
    // blind mode.
    fillPoolChoiceBox(*m_setBox, draftColumnSetEntries(blindMode()), m_columnSet, staticMetaObject,
                      [](const DraftColumnSetEntry& entry) { return entry.columnSet; });
    const int set = m_columnSet;
    // The season choice is offered only for column sets 11 to 15, 18 and 27.
    m_seasonBox->setVisible((set >= 11 && set <= 15) || set == 18 || set == 27);
    m_contentBox->setCurrentIndex(m_content);
    scrollPoolTableToRow(*m_table, m_currentRow);

    fillOrderTable(context);
    fillPicksTable(context);
    applyActionStates(context);
    if (context.runsToday) {
        m_payrollLabel->setText(draftPayrollText(context.onTheClock));
        m_roundLabel->setText(context.onTheClock && context.draft ? draftRoundLabel(*context.draft) : QString());
        // Placed again because the payroll label's width follows the text just set.
        placeHeaderLabels(*m_payrollLabel, *m_roundLabel, m_topBox->width());
    }
    // A label without text is hidden.
    m_payrollLabel->setVisible(!m_payrollLabel->text().isEmpty());
    m_roundLabel->setVisible(!m_roundLabel->text().isEmpty());
    // The flag lasts for one refresh only, so each handler that wants to keep the sort has to set
    // it again.
    m_keepSort = false;
}

void DraftScreen::fillOrderTable(const DraftBoardContext& context)
{
    m_orderTable->hide();
    m_orderTable->clear();
    m_orderTable->setColumns({45, 0}, {tr("PICK"), tr("TEAM")});
    m_orderTable->setHeaderStyle();
    // Without a draft the table shows its headings and no rows.
    if (context.draft)
        for (const DraftOrderRow& row : draftOrderRows(*context.draft, context.league)) {
            auto* item = new TableItem(m_orderTable);
            // Stored as a number, not as text, so that 10 does not rank before 2 if the values are
            // compared.
            item->setData(0, Qt::DisplayRole, row.pick);
            item->setText(1, row.team);
            item->setTextAlignment(0, Qt::AlignCenter);
            item->setTextAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
            // The row marked as current has its team name in green.
            if (row.current)
                item->setForeground(1, QColor(0, 150, 0));
        }
    m_orderTable->show();
}

void DraftScreen::fillPicksTable(const DraftBoardContext& context)
{
    // False without a draft as well, which is what allows the draft to be dereferenced further
    // down.
    const bool today = context.draft && context.draft->GetDate() == draftBoardToday();
    m_picksTable->clear();
    // On any other day the box shows an explaining text in place of the picks.
    if (!today) {
        m_picksTable->hide();
        m_infoLabel->setText(draftInfoText(context));
        m_infoLabel->show();
        return;
    }
    m_infoLabel->hide();
    QList<int> widths{45, 45, 50, 155, 50, 175, 0};
    m_picksTable->setColumns(widths, {tr("PICK"), tr("RND"), tr("POS"), tr("PLAYER"), tr("AGE"), tr("OLD TEAM"),
                                      tr("NEW TEAM")});
    // Seven columns are visible; 7 to 14 are hidden, and the last of them carries the player id.
    m_picksTable->setColumnCount(15);
    for (int hidden = 7; hidden < 15; ++hidden)
        m_picksTable->setColumnHidden(hidden, true);
    m_picksTable->setHeaderStyle();
    for (const DraftPickRow& row : draftPickRows(*context.draft, draftBoardToday().year())) {
        auto* item = new TableItem(m_picksTable);
        item->setData(0, Qt::DisplayRole, row.pick);
        item->setData(1, Qt::DisplayRole, row.round);
        item->setText(2, row.position);
        item->setText(3, row.player);
        item->setData(4, Qt::DisplayRole, row.age);
        item->setText(5, row.oldTeam);
        item->setText(6, row.newTeam);
        // OpenPlayerSlotTwo reads the id back from this same column, so the two numbers must
        // change together.
        item->setText(14, QString::number(row.playerId));
        for (int column : {0, 1, 2, 4})
            item->setTextAlignment(column, Qt::AlignCenter);
        for (int column : {3, 5, 6})
            item->setTextAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_picksTable->show();
}

// Passes the board's answers on as signals that enable or disable the draft commands, and keeps
// the protection state from one refresh to the next.
void DraftScreen::applyActionStates(const DraftBoardContext& context)
{
    const DraftActionStates states = draftActionStates(context, m_protectionDone);
    // Compares with the flag from earlier refreshes, so the message appears only when the need for
    // protection is new.
    const bool askNow = states.askForProtection && !m_askedForProtection;
    m_protectionDone = states.protectionDone;
    emit enableFinishDraft(states.finishDraft);
    emit enableCpuFinishDraft(states.cpuFinishDraft);
    emit enableFinishRoundWithDraftList(states.finishRoundWithDraftList);
    emit enableForfeitPick(states.forfeitPick);
    emit enableNextPick(states.nextPick);
    emit enablePickUntilHuman(states.pickUntilHuman);
    emit enableUseDraftList(states.useDraftList);
    emit enableClearDraftList(states.clearDraftList);
    // Once protection is done on a day the draft runs, no further signal is sent for this command.
    if (!m_protectionDone || !context.runsToday)
        emit enableProtectPlayer(states.protectPlayer);
    if (askNow) {
        // Asked once per pause: the refreshes of the pause do not stack messages.
        m_askedForProtection = true;
        // The flag is set before the message opens, so a refresh that runs while it is open does
        // not ask a second time.
        attention(tr("Please protect one additional player!"));
    } else if (!states.askForProtection) {
        // Arms the question again for the next pause, once the present one no longer needs
        // protection.
        m_askedForProtection = false;
    }
}

void DraftScreen::prevTab()
{
    if (m_page == 0)
        return;
    --m_page;
    // Without this, column sets 0 and 11 would fall back to their default sort on each page turn.
    m_keepSort = true;
    updateScreen();
}

void DraftScreen::nextTab()
{
    // Pages count from 0: of 3 pages, page 2 is the last, as 2 + 1 reaches 3. An empty list stops
    // here too.
    if (m_page + 1 >= draftPageCount(g_BrowseList.size()))
        return;
    ++m_page;
    m_keepSort = true;
    updateScreen();
}

void DraftScreen::TableContentSlot(int number)
{
    m_content = number == 1 ? 1 : 0;
    // The two lists differ in length, so the page starts over. The sort flag is not set, so column
    // sets 0 and 11 return to their default order.
    m_page = 0;
    updateScreen();
}

void DraftScreen::TableSetSlot(int number)
{
    const QVariant data = m_setBox->itemData(number);
    // An entry without data stands for no column set and is ignored.
    if (!data.isValid())
        return;
    m_columnSet = data.toInt();
    // The old column number may mean something else in the new set. With the flag below, set 11 is
    // sorted on column 1 here and not on its default 6.
    g_SortColumn = 1;
    m_keepSort = true;
    updateScreen();
}

void DraftScreen::TableSplitSlot(int number)
{
    m_seasonPart = m_seasonBox->itemData(number).toInt() == 5 ? 5 : 1;
    m_table->statsScope = m_seasonPart;
    m_keepSort = true;
    updateScreen();
}

void DraftScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    // Remembered so that the next refresh scrolls back to this row.
    m_currentRow = std::max(0, m_table->indexOfTopLevelItem(m_table->currentItem()));
    if (!item || m_idColumn < 0)
        return;
    const int player = item->text(m_idColumn).toInt();
    if (column == 0) {
        // The global may have been replaced since the last refresh, so the table's own players are
        // put back for browsing from the player page.
        g_BrowseList = m_table->players;
        openScreen(ScreenRequest::playerInfo(player, false, 0).withStrip());
    } else {
        // The context menu acts on the selected player.
        selectPlayer(player);
        // The menu finds its player through subjectPlayer, so the selection has to be made first.
        openContextMenu();
    }
}

void DraftScreen::OpenPlayerSlotTwo(QTreeWidgetItem* item, int column)
{
    // Only a click on the pick number in column 0 opens the player.
    if (!item || column != 0)
        return;
    openScreen(ScreenRequest::playerInfo(item->text(14).toInt(), false, 0).withStrip());
}

void DraftScreen::OpenPlayerPopup(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    // Only column 4 shows the popup; entering any other cell closes it.
    if (column != 4) {
        emit ClosePlayerPopup();
        return;
    }
    // An unknown id column gives -1, which opens nothing.
    const int id = m_idColumn >= 0 ? item->text(m_idColumn).toInt() : -1;
    if (id >= 0)
        emit OpenPlayerPopup(id, false);
}

// Rebuilt for each click, because the draft list, the shortlists and the right to pick can change
// between two clicks.
void DraftScreen::openContextMenu()
{
    m_menu->clear();
    const DraftBoardContext context = draftBoardContext(m_leagueId, m_draftId);
    CPlayer* player = CPlayer::get(subjectPlayer());
    if (!player)
        return;
    // Picking is offered from the draft class only, not from the draft list view. SLOT names the
    // handler as text that is looked up at run time, so renaming the handler without this line is
    // not caught by the compiler.
    if (m_content == 0 && canOfferPick(context, player))
        m_menu->addAction(tr("Pick %1").arg(player->GetShortName()), this, SLOT(DraftPlayerSlot()));
    if (CTeam* team = context.managerTeam) {
        if (team->IsInDraftList(player)) {
            m_menu->addAction(tr("Remove %1 from Draft List").arg(player->GetShortName()), this,
                              SLOT(RemoveFromDraftListSlot()));
            QMenu* positions = m_menu->addMenu(tr("Change Draft List Position"));
            // Turns the list's index into a rank from 1: the first player has index 0 and rank 1.
            const int own = team->draftList.indexOf(player) + 1;
            // The data of each entry is the rank that ChangeDraftListPositionSlot hands to the
            // command.
            for (const auto& entry : draftListPositionEntries(team->draftList.size(), own))
                positions->addAction(entry.second)->setData(entry.first);
            connect(positions, &QMenu::triggered, this, &DraftScreen::ChangeDraftListPositionSlot);
        } else {
            m_menu->addAction(tr("Add %1 to Draft List").arg(player->GetShortName()), this, SLOT(AddToDraftListSlot()));
        }
    }
    QMenu* add = m_menu->addMenu(tr("Add To Shortlist"));
    QMenu* remove = m_menu->addMenu(tr("Remove From Shortlist"));
    if (context.manager)
        for (int i = 0; i < context.manager->shortlists.size(); ++i) {
            const Shortlist* list = context.manager->shortlists.at(i);
            if (!list)
                continue;
            // Each list appears in just one of the two submenus, depending on whether the player
            // is on it.
            QMenu* target = context.manager->IsOnShortlist(player, i) ? remove : add;
            // The data is the list's real index, even after skipped entries: with a null at 1, the
            // lists at 0 and 2 still carry 0 and 2.
            target->addAction(list->name)->setData(i);
        }
    connect(add, &QMenu::triggered, this, &DraftScreen::AddToShortlist);
    connect(remove, &QMenu::triggered, this, &DraftScreen::RemoveFromShortlist);
    popupMenuInWindow(m_menu, QCursor::pos());
}

void DraftScreen::AddToDraftListSlot()
{
    // The context is fetched anew when the action runs, not carried over from the opening of the
    // menu.
    const DraftBoardContext context = draftBoardContext(m_leagueId, m_draftId);
    CPlayer* player = CPlayer::get(subjectPlayer());
    if (!context.managerTeam || !player)
        return;
    (void)commands::addToDraftList(*context.managerTeam, *player);  // adding is never refused
    m_keepSort = true;
    updateScreen();
}

void DraftScreen::RemoveFromDraftListSlot()
{
    const DraftBoardContext context = draftBoardContext(m_leagueId, m_draftId);
    CPlayer* player = CPlayer::get(subjectPlayer());
    if (!context.managerTeam || !player)
        return;
    const CommandResult removed = commands::removeFromDraftList(*context.managerTeam, *player);
    if (!removed)
        showMessageDialog(tr("Attention!"), removed.reason, QString(), tr("CANCEL"));
    // The page is refreshed after a refusal too, once the reason has been shown.
    m_keepSort = true;
    updateScreen();
}

void DraftScreen::ChangeDraftListPositionSlot(QAction* action)
{
    const DraftBoardContext context = draftBoardContext(m_leagueId, m_draftId);
    CPlayer* player = CPlayer::get(subjectPlayer());
    if (!context.managerTeam || !player || !action)
        return;
    (void)commands::setDraftListRank(*context.managerTeam, *player, action->data().toInt());  // never refused
    // Keeps the column the user sorted by while the new rank is shown.
    m_keepSort = true;
    updateScreen();
}

void DraftScreen::AddToShortlist(QAction* action)
{
    CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    CPlayer* player = CPlayer::get(subjectPlayer());
    if (!manager || !player || !action)
        return;
    // The action's data is the index into the manager's shortlists, as stored by openContextMenu.
    const CommandResult added = commands::addToShortlist(*manager, action->data().toInt(), *player);
    if (!added)
        showMessageDialog(tr("Attention!"), added.reason, QString(), tr("CANCEL"));
    m_keepSort = true;
    updateScreen();
}

void DraftScreen::RemoveFromShortlist(QAction* action)
{
    CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    CPlayer* player = CPlayer::get(subjectPlayer());
    if (!manager || !player || !action)
        return;
    // A refused removal is reported with the command's own reason, and the refresh below follows
    // in either case.
    const CommandResult removed = commands::removeFromShortlist(*manager, action->data().toInt(), *player);
    if (!removed)
        showMessageDialog(tr("Attention!"), removed.reason, QString(), tr("CANCEL"));
    m_keepSort = true;
    updateScreen();
}
