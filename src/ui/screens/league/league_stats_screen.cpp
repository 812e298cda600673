// LeagueStatsScreen: the pages, boxes and tables, and each view's fill from the core's lists and rankings.
#include "ui/screens/league/league_stats_screen.h"

#include "app/league/league_team_views.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "app/tables/team_table_columns.h"
#include "database/database.h"
#include "foundation/chelper.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "ui/tables/player_table.h"
#include "ui/tables/team_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/player_list_tool_bar.h"
#include "ui/widgets/league_leaders_label.h"
#include "ui/widgets/player_context_menu.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QVariant>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QPushButton>

namespace {

// Game type used for a tournament's lines. updateScreen writes it into the state while a
// tournament is on view and replaces it with 1 when a league is shown again.
constexpr int kTournamentLines = 10;

// The flag is read at each call and not kept, so the mode can differ between the building of the
// screen and a later refresh. updateScreen therefore checks the view again.
bool tournamentMode()
{
    return g_NationalTeamsView;
}

}  // namespace

LeagueStatsScreen::LeagueStatsScreen(QWidget* parent, int view) : ScreenBase(parent, ScreenId::LeagueStats)
{
    // The second argument is the view to fall back on. A new screen falls back on the skater
    // leaders, while setView falls back on the view already shown.
    m_state.view = leagueStatsViewFor(view, LEAGUE_STATS_SKATER_LEADERS, tournamentMode());
    // A value of -1 means that no column has been chosen; fillPlayerStats and fillTeamStats then
    // put in their own default. The filter is reset for a new screen as well, but not for one
    // restored from the history.
    g_SortColumn = -1;
    if (g_CHelper)
        g_CHelper->ResetFilter();
    buildUi();
}

LeagueStatsScreen::LeagueStatsScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::LeagueStats)
{
    m_state = leagueStatsStateFrom(entry.values);
    // The sort order lives in globals while a screen is open, so the order kept in the history is
    // put back there before anything is filled. saveHistoryState does the reverse.
    g_SortColumn = m_state.sortColumn;
    g_SortAscending = m_state.ascending ? 1 : 0;
    buildUi();
}

LeagueStatsScreen::~LeagueStatsScreen()
{
    // fillAttendance stores column numbers in global sort roles. Clearing them here keeps them
    // from reaching the tables of the next screen.
    clearTableSortRoles();
}

void LeagueStatsScreen::saveHistoryState()
{
    // The sort order is written into a copy, because m_state is not updated when the user sorts a
    // table; the globals hold the current order. Pushing m_state itself would bring back an old
    // one.
    LeagueStatsState state = m_state;
    state.sortColumn = g_SortColumn;
    state.ascending = g_SortAscending != 0;
    pushScreenHistory(leagueStatsStateValues(state), ScreenId::LeagueStats);
}

// Stores the view and leaves the drawing to the next updateScreen. A value that gives no view,
// such as -1, keeps the present one.
void LeagueStatsScreen::setView(int view)
{
    m_state.view = leagueStatsViewFor(view, m_state.view, tournamentMode());
}

// Makes the pages, boxes and tables of all five views once and connects them. No figures are
// filled here: the pages and leader boxes start hidden, and updateScreen shows and fills what the
// view needs.
void LeagueStatsScreen::buildUi()
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    const int W = width();
    const int H = height();
    const int T = W - 10;

    m_playerPage = new BackgroundLabel(this, QString());
    m_playerPage->setGeometry(5, 5, W - 10, H - 10);
    m_playerPage->hide();
    m_teamPage = new BackgroundLabel(this, QString());
    m_teamPage->setGeometry(5, 5, W - 10, H - 10);
    m_teamPage->hide();
    for (int i = 0; i < 10; ++i) {
        // Each pass adds one box to both lists, so both end with ten and index i is the same place
        // in the grid for skaters and goalies.
        for (QList<LeagueLeadersLabel*>* boxes : {&m_skaterBoxes, &m_goalieBoxes}) {
            // The boxes are children of the screen, not of a page. Hiding the two pages doesn't
            // hide them, which is why updateScreen handles them separately.
            auto* box = new LeagueLeadersLabel(this);
            box->hide();
            connect(box, &LeagueLeadersLabel::openLabelLink, this, &LeagueStatsScreen::openLabelLink);
            connect(box, &LeagueLeadersLabel::openPlayerContextMenu, this, &LeagueStatsScreen::openPlayerContextMenu);
            // OpenPlayerPopup exists with two signatures, one with a tree item and one with a
            // player id. qOverload picks the one to connect, and each has its own slot.
            connect(box, qOverload<QTreeWidgetItem*, int>(&LeagueLeadersLabel::OpenPlayerPopup), this,
                    qOverload<QTreeWidgetItem*, int>(&LeagueStatsScreen::OpenPlayerPopupTwo));
            connect(box, qOverload<int, bool>(&LeagueLeadersLabel::OpenPlayerPopup), this,
                    qOverload<int, bool>(&LeagueStatsScreen::OpenPlayerPopupTwo));
            connect(box, &LeagueLeadersLabel::ClosePlayerPopup, this, &LeagueStatsScreen::ClosePlayerPopup);
            boxes->append(box);
        }
    }
    // Has to come after the loop, since placeBoxes reads ten entries from each list.
    placeBoxes();

    m_teamTable = new TeamTable(m_teamPage);
    m_teamTable->setObjectName(QStringLiteral("alternate_row_color"));
    auto* teamHeader = new Header(m_teamTable);
    teamHeader->setObjectName(QStringLiteral("Header"));
    m_teamTable->setHeader(teamHeader);
    m_teamTable->initSorting();
    {
        auto* style = new QCommonStyle;  // owned by the widget it styles
        // QWidget::setStyle does not take ownership, so without a parent the style would outlive
        // the table.
        style->setParent(m_teamTable);
        m_teamTable->setStyle(style);
    }
    m_teamTable->setIconSize(QSize(26, 26));
    // The top 40 pixels of the page are left for the choice boxes. The page is H - 10 high and the
    // table ends at H - 15, which leaves 5 pixels below it.
    m_teamTable->setGeometry(0, 40, W - 10, H - 55);
    connect(teamHeader, &Header::changeEnter, m_teamTable, &TeamTable::prepareTooltip);

    m_attendanceTable = new Table(m_teamPage);
    m_attendanceTable->setObjectName(QStringLiteral("alternate_row_color"));
    auto* attendanceHeader = new Header(m_attendanceTable);
    attendanceHeader->setObjectName(QStringLiteral("Header"));
    m_attendanceTable->setHeader(attendanceHeader);
    {
        auto* style = new QCommonStyle;  // owned by the widget it styles
        style->setParent(m_attendanceTable);
        m_attendanceTable->setStyle(style);
    }
    m_attendanceTable->setIconSize(QSize(26, 26));
    m_attendanceTable->setSortingEnabled(true);
    m_attendanceTable->setGeometry(0, 40, W - 10, H - 55);
    connect(attendanceHeader, &Header::changeEnter, m_attendanceTable, &Table::prepareTooltip);

    m_playerMenu = PlayerContextMenu::forScreen(this);

    m_playerTable = makePlayerList(m_playerPage, 15);
    m_playerTable->statsScope = m_state.gameType;
    m_playerTable->setGeometry(0, 40, W - 10, H - 55);

    PlayerListToolBar::Shape shape;
    shape.choiceY = 5;
    shape.choiceHeight = 25;
    m_toolBar = new PlayerListToolBar(m_playerPage, shape);
    m_toolBar->place(0, 0, T);
    m_contentBox = m_toolBar->addContentChoice(150, 70);
    m_gameTypeBox = m_toolBar->addChoice(150, 45);
    m_teamContentBox = new ComboBox(m_teamPage);
    m_teamContentBox->setGeometry(T - 155, 5, 150, 25);
    m_teamContentBox->view()->setMinimumHeight(40);
    m_teamFilterBox = new ComboBox(m_teamPage);
    // Ends at T - 160, 5 pixels before the content box that starts at T - 155.
    m_teamFilterBox->setGeometry(T - 525, 5, 365, 25);  // a league's whole name, as "Northern Crown Hockey League"
    m_teamFilterBox->view()->setMinimumHeight(70);
    // Each entry carries its game type as item data. TableSplitSlot and fillPlayerStats go by that
    // value, so the entries' order can change freely.
    for (const auto& type : leagueStatsGameTypes())
        m_gameTypeBox->addItem(tr(type.first), type.second);
    m_minGamesLabel = new QLabel(tr("Minimum GP"), m_toolBar);
    m_minGamesLabel->setGeometry(T - 440, 5, 80, 25);
    m_minGamesBox = new SpinBox(m_toolBar);
    m_minGamesBox->setGeometry(T - 360, 7, 45, 21);
    m_minGamesBox->setRange(0, 99);
    // The stored minimum is set before valueChanged is connected further down; otherwise building
    // the screen would already start a refill.
    m_minGamesBox->setValue(m_state.minGames);
    m_filterButton = m_toolBar->filterButton();

    // The casts give the braced list one element type. All three tables share one click slot,
    // which tells teams from players by the view.
    for (QTreeWidget* table : {static_cast<QTreeWidget*>(m_playerTable), static_cast<QTreeWidget*>(m_teamTable),
                               static_cast<QTreeWidget*>(m_attendanceTable)})
        connect(table, &QTreeWidget::itemClicked, this, &LeagueStatsScreen::OpenPlayerTableSlot);
    connect(m_playerTable, &PlayerTable::BackSlotClicked, this, &LeagueStatsScreen::BackSlotClicked);
    connect(m_playerTable, &PlayerTable::NextSlotClicked, this, &LeagueStatsScreen::NextSlotClicked);
    connect(m_teamTable, &TeamTable::BackSlotClicked, this, &LeagueStatsScreen::BackSlotClicked);
    connect(m_teamTable, &TeamTable::NextSlotClicked, this, &LeagueStatsScreen::NextSlotClicked);
    connect(m_attendanceTable, &Table::BackSlotClicked, this, &LeagueStatsScreen::BackSlotClicked);
    connect(m_attendanceTable, &Table::NextSlotClicked, this, &LeagueStatsScreen::NextSlotClicked);
    connect(m_playerTable, &PlayerTable::itemEntered, this,
            qOverload<QTreeWidgetItem*, int>(&LeagueStatsScreen::OpenPlayerPopup));
    connect(m_playerTable, &PlayerTable::ClosePlayerPopup, this, &LeagueStatsScreen::ClosePlayerPopup);
    // Qt sends activated for a choice made by the user, not for setCurrentIndex. The fill methods
    // set the index on each refresh, so a signal that also reports changes made by code could
    // start the refresh again from within itself.
    connect(m_contentBox, qOverload<int>(&ComboBox::activated), this, &LeagueStatsScreen::TableContentSlot);
    connect(m_teamFilterBox, qOverload<int>(&ComboBox::activated), this, &LeagueStatsScreen::TableContentSlot);
    connect(m_teamContentBox, qOverload<int>(&ComboBox::activated), this, &LeagueStatsScreen::TeamTableContentSlot);
    connect(m_gameTypeBox, qOverload<int>(&ComboBox::activated), this, &LeagueStatsScreen::TableSplitSlot);
    connect(m_minGamesBox, qOverload<int>(&SpinBox::valueChanged), this, &LeagueStatsScreen::ChangeMinGpSlot);
    connect(m_filterButton, &QPushButton::clicked, this, [] { showFilterDialog(); });
}

// Lays out both sets of boxes over each other in a grid of five columns and two rows. At 1000 by
// 600, b is 193, the columns start at 5, 203, 401, 599 and 797, and the rows at 5 and 305.
void LeagueStatsScreen::placeBoxes()
{
    const int W = width();
    const int H = height();
    const int b = W / 5 - 7;
    const int h = H / 2 - 5;
    for (int i = 0; i < 10; ++i) {
        const int column = i % 5;
        const int x = 5 + column * (b + 5);
        // The last column takes what the integer division left over: at a width of 1000 it is 198
        // wide and ends at 995.
        const int w = column == 4 ? W - (4 * b + 25) - 5 : b;
        const int y = i < 5 ? 5 : H / 2 + 5;
        m_skaterBoxes.at(i)->setGeometry(x, y, w, h);
        m_goalieBoxes.at(i)->setGeometry(x, y, w, h);
    }
}

void LeagueStatsScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    if (parentWidget()) {
        const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
        // setGeometry can bring on another resize event. The comparison ends that chain as soon as
        // the screen has the wanted place.
        if (geometry() != wanted)
            setGeometry(wanted);
    }
    // A resize can arrive before buildUi has made the pages, and there is nothing to lay out yet.
    if (!m_playerPage)
        return;
    m_playerPage->setGeometry(5, 5, width() - 11, height() - 10);
    m_teamPage->setGeometry(5, 5, width() - 11, height() - 10);
    placeBoxes();
}

// Refills the view from the current league or tournament, and the slots below that change the
// state end by calling it. The order matters: game type and view are settled first, then what
// doesn't belong to the view is hidden, and one fill method does the rest.
void LeagueStatsScreen::updateScreen()
{
    const LeagueStatsScope scope = leagueStatsScope(subjectLeague(), tournamentMode(), g_CurrentTournamentIndex);
    if (scope.tournament) {
        m_state.gameType = kTournamentLines;
        emit updateUpperAreaInfo(-1, -1, nullptr, -1, -1, -1, false, false, -1, scope.tournament->m_iId);
    } else {
        // Coming from a tournament, the state still holds 10, which is replaced by 1. A game type
        // that the user chose for a league is kept.
        if (m_state.gameType == kTournamentLines)
            m_state.gameType = 1;
        emit updateUpperAreaInfo(-1, subjectLeague(), nullptr, -1, -1, -1, false, false, -1, -1);
    }
    // The roles set for the attendance columns must not apply to another view's table.
    // fillAttendance sets them again when it is its turn.
    clearTableSortRoles();
    // The present view is both the wish and the fallback here; the call matters when the screen
    // has changed between league and tournament.
    m_state.view = leagueStatsViewFor(m_state.view, m_state.view, scope.tournament != nullptr);
    const bool leaders = m_state.view == LEAGUE_STATS_SKATER_LEADERS || m_state.view == LEAGUE_STATS_GOALIE_LEADERS;
    if (leaders) {
        m_playerPage->hide();
        m_teamPage->hide();
    } else {
        for (LeagueLeadersLabel* box : m_skaterBoxes + m_goalieBoxes)
            box->hide();
    }
    if (!scope.valid()) {
        // Nothing to show: no page keeps the figures of another league.
        m_playerPage->hide();
        m_teamPage->hide();
        for (LeagueLeadersLabel* box : m_skaterBoxes + m_goalieBoxes)
            box->hide();
        return;
    }
    switch (m_state.view) {
    case LEAGUE_STATS_SKATER_LEADERS: fillLeaders(false, scope); break;
    case LEAGUE_STATS_GOALIE_LEADERS: fillLeaders(true, scope); break;
    case LEAGUE_STATS_PLAYER_STATS: fillPlayerStats(scope); break;
    case LEAGUE_STATS_TEAM_STATS: fillTeamStats(scope); break;
    default: fillAttendance(scope); break;
    }
}

// Fills one set of ten boxes, one ranking code for each, and hides the other set. The codes are
// matched to boxes by index, so leagueLeaderBoxCodes must not return more than ten.
void LeagueStatsScreen::fillLeaders(bool goalies, const LeagueStatsScope& scope)
{
    const QList<int> codes = leagueLeaderBoxCodes(goalies);
    const QList<CPlayer*> all = leagueStatsLeaders(scope, goalies ? 611 : 520, false);
    QList<CPlayer*> qualified;
    if (goalies)
        qualified = leagueStatsLeaders(scope, 611, true);
    QList<LeagueLeadersLabel*>& shown = goalies ? m_goalieBoxes : m_skaterBoxes;
    QList<LeagueLeadersLabel*>& hidden = goalies ? m_skaterBoxes : m_goalieBoxes;
    for (int i = 0; i < codes.size(); ++i) {
        const int code = codes.at(i);
        // The two averages rank only the goalies past the league's minimum; the qualified list re-summed their
        // lines, so the other boxes are filled from the full list first.
        if (goalies && (code == 613 || code == 614))
            continue;
        shown.at(i)->SetLeaders(scope, code, all);
        shown.at(i)->show();
    }
    if (goalies) {
        // The second pass fills just the two boxes left out above. It uses the same index i, so
        // each still gets its own place in the grid.
        for (int i = 0; i < codes.size(); ++i)
            if (codes.at(i) == 613 || codes.at(i) == 614) {
                shown.at(i)->SetLeaders(scope, codes.at(i), qualified);
                shown.at(i)->show();
            }
    }
    for (LeagueLeadersLabel* box : hidden)
        box->hide();
}

void LeagueStatsScreen::fillPlayerStats(const LeagueStatsScope& scope)
{
    m_playerPage->show();
    m_teamPage->hide();
    m_contentBox->show();
    m_filterButton->show();
    m_teamFilterBox->hide();
    m_gameTypeBox->setEnabled(!scope.tournament);
    // The entries are made anew on each refresh, which loses the selection; it is put back from
    // the state afterwards.
    m_contentBox->clear();
    for (const LeagueStatsContent& content : leagueStatsContents())
        m_contentBox->addItem(tr(content.label));
    m_contentBox->setCurrentIndex(m_state.playerContent);

    // The list, already narrowed by content, game type and minimum games, goes into the global
    // browse list and from there into the table, so both start from the same players.
    g_BrowseList = leagueStatsPlayers(scope, m_state.playerContent, m_state.gameType, m_state.minGames);
    m_playerTable->players = g_BrowseList;
    const LeagueStatsContent& content = leagueStatsContent(m_state.playerContent);
    m_playerTable->tableKind = content.columnSet;
    m_idColumn = content.idColumn;
    // Applies after the screen is built anew or the content is changed. Content 0 also sets the
    // order to ascending, while other contents keep the direction last used.
    if (g_SortColumn == -1) {
        g_SortColumn = content.defaultSortColumn;
        if (m_state.playerContent == 0)
            g_SortAscending = 1;
    }
    if (scope.league) {
        m_playerTable->showTeamInName = 1;
        m_playerTable->statsLeagueId = scope.league->GetId();
        // The table is reused from refresh to refresh, so a tournament set earlier has to be taken
        // out before the league's lines are shown.
        m_playerTable->scopeObject = nullptr;
        m_playerTable->statsScope = m_state.gameType;
    } else {
        m_playerTable->scopeObject = scope.tournament;
        m_playerTable->statsScope = kTournamentLines;
    }
    m_playerTable->firstColumnMode = 1;
    m_playerTable->page = -1;
    // The table's columns, players and scope have to be set before the sort below. The id column
    // differs between contents, and OpenPlayerTableSlot reads the clicked player's id from
    // m_idColumn.
    g_IdColumn = uint16_t(m_idColumn);
    sortPlayerTableAsStored(*m_playerTable);
    m_playerTable->show();
    // findData returns -1 for a game type without an entry, and the box then keeps its selection.
    const int typeEntry = m_gameTypeBox->findData(m_state.gameType);
    if (typeEntry >= 0)
        m_gameTypeBox->setCurrentIndex(typeEntry);
    m_gameTypeBox->show();
    m_minGamesBox->show();
    m_minGamesLabel->show();
    m_filterButton->show();
}

void LeagueStatsScreen::fillTeamFilter(const LeagueStatsScope& scope)
{
    m_teamFilterBox->clear();
    if (scope.league) {
        m_teamFilterBox->addItems(leagueTeamFilterEntries(*scope.league));
        // The filter is an index into this league's entries and may come from a league with more
        // of them. A stored 5 in a list of 4 falls back to entry 0.
        if (m_state.teamFilter >= m_teamFilterBox->count())
            m_state.teamFilter = 0;
        m_teamFilterBox->setCurrentIndex(m_state.teamFilter);
        m_teamFilterBox->show();
    } else {
        m_teamFilterBox->hide();
    }
}

void LeagueStatsScreen::fillTeamStats(const LeagueStatsScope& scope)
{
    // Only the column gets a default here; the direction stays as the globals have it.
    if (g_SortColumn == -1)
        g_SortColumn = 3;
    m_teamPage->show();
    m_playerPage->hide();
    m_contentBox->hide();
    m_attendanceTable->hide();
    m_teamContentBox->show();
    m_teamContentBox->clear();
    m_teamContentBox->addItems({tr("Team Stats 1"), tr("Team Stats 2")});
    m_teamContentBox->setCurrentIndex(m_state.teamContent);
    // Has to run before the clubs are fetched, because it may set an outdated filter back to 0 and
    // the fetch uses that filter.
    fillTeamFilter(scope);
    m_teamTable->hide();
    m_teamTable->clear();
    m_playerTable->hide();
    m_teamTable->teams = scope.league ? leagueTeamViewClubs(*scope.league, m_state.teamFilter)
                                      : tournamentTeamViewTeams(*scope.tournament);
    m_teamTable->tableKind = m_state.teamContent;
    m_teamTable->tournament = scope.tournament;
    m_idColumn = kTeamTableIdColumn;
    g_IdColumn = kTeamTableIdColumn;
    // The order the user chose is kept from refill to refill.
    m_teamTable->header()->setSortIndicator(g_SortColumn, g_SortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_teamTable->customSortByColumn(m_teamTable->header()->sortIndicatorSection());
    m_teamTable->show();
    m_gameTypeBox->hide();
    m_filterButton->hide();
    m_minGamesBox->hide();
    m_minGamesLabel->hide();
}

void LeagueStatsScreen::fillAttendance(const LeagueStatsScope& scope)
{
    m_playerPage->hide();
    m_teamPage->show();
    m_contentBox->hide();
    m_teamContentBox->hide();
    fillTeamFilter(scope);
    m_teamTable->hide();
    m_attendanceTable->hide();
    // With sorting on, a QTreeWidget can move rows while their texts are being set. It is switched
    // on again once the rows are complete.
    m_attendanceTable->setSortingEnabled(false);
    m_attendanceTable->clear();
    m_playerTable->hide();
    // These seven values are the numbers of the columns filled below, from 4 for Home Total to 10
    // for Capacity Use %. If the columns are moved, the roles have to move with them.
    g_SortRoleHomeAttendanceTotal = 4;
    g_SortRoleAwayAttendanceTotal = 5;
    g_SortRoleHomeAttendanceAverage = 6;
    g_SortRoleAwayAttendanceAverage = 7;
    g_SortRoleNumber1 = 8;
    g_SortRoleNumber2 = 9;
    g_SortRoleNumber3 = 10;
    QList<int> widths = {1, 1, -1, 100, 100, 100, 100, 100, 100, 100, 100};
    QStringList labels = {QString(), QString(), tr("TEAM"), tr("Games Played"), tr("Home Total"), tr("Away Total"),
                          tr("Home Avg"), tr("Away Avg"), tr("Sellouts Home"), tr("Sellouts Away"),
                          tr("Capacity Use %")};
    // The visible columns are 0 to 10. Empty ones of width 0 are added up to kTeamTableIdColumn so
    // that the team id sits in the same column as in the team table, and they are hidden after
    // setColumns has made them.
    for (int c = 11; c <= kTeamTableIdColumn; ++c) {
        widths.append(0);
        labels.append(QString());
    }
    // The two leading columns are one pixel wide: they hold nothing of their own.
    m_attendanceTable->header()->setMinimumSectionSize(1);
    m_attendanceTable->setColumns(widths, labels);
    for (int c = 11; c <= kTeamTableIdColumn; ++c)
        m_attendanceTable->setColumnHidden(c, true);
    m_idColumn = kTeamTableIdColumn;
    g_IdColumn = kTeamTableIdColumn;
    // Rows are made for a league only; with a tournament the table stays empty.
    if (scope.league) {
        for (const LeagueAttendanceRow& row : leagueAttendanceRows(*scope.league, m_state.teamFilter)) {
            auto* item = new TableItem(m_attendanceTable);
            item->setText(2, row.name);
            // Stored as a number and not as text, which would put 10 before 9 in a plain text
            // comparison.
            item->setData(3, Qt::DisplayRole, row.gamesPlayed);
            item->setTextAlignment(3, Qt::AlignCenter);
            const int figures[] = {row.homeTotal, row.awayTotal, row.homeAverage, row.awayAverage};
            for (int i = 0; i < 4; ++i) {
                // The array follows the column order: i = 2 is the home average and goes into
                // column 6. The next loop does the same from column 8.
                item->setText(4 + i, groupedNumberText(figures[i]));
                item->setTextAlignment(4 + i, Qt::AlignRight | Qt::AlignVCenter);
            }
            const int counts[] = {row.selloutsHome, row.selloutsAway, row.capacityUse};
            for (int i = 0; i < 3; ++i) {
                item->setText(8 + i, groupedNumberText(counts[i]));
                item->setTextAlignment(8 + i, Qt::AlignCenter);
            }
            // The hidden id is what OpenPlayerTableSlot reads when the row is clicked.
            item->setText(kTeamTableIdColumn, QString::number(row.team->id));
        }
    }
    m_attendanceTable->setSortingEnabled(true);
    // Each refill goes back to the Home Avg column. Unlike the other tables, this one doesn't take
    // its order from g_SortColumn.
    m_attendanceTable->sortByColumn(6, Qt::AscendingOrder);
    m_attendanceTable->show();
    m_gameTypeBox->hide();
    m_minGamesBox->hide();
    m_minGamesLabel->hide();
    m_filterButton->hide();
}

// Two boxes end here, the player content and the team filter, and the view tells which one was
// used. An index of -1 becomes 0 in either case.
void LeagueStatsScreen::TableContentSlot(int iNumber)
{
    if (m_state.view == LEAGUE_STATS_TEAM_STATS || m_state.view == LEAGUE_STATS_ATTENDANCE) {
        m_state.teamFilter = std::max(0, iNumber);
    } else if (m_state.view == LEAGUE_STATS_PLAYER_STATS) {
        m_state.playerContent = iNumber >= 0 && iNumber < leagueStatsContents().size() ? iNumber : 0;
        // Another content has other columns, so the old sort column would point at something else.
        // With -1, fillPlayerStats takes the new content's default.
        g_SortColumn = -1;
    }
    updateScreen();
}

void LeagueStatsScreen::TeamTableContentSlot(int iNumber)
{
    // Only two contents exist, so any index other than 1 counts as the first.
    m_state.teamContent = iNumber == 1 ? 1 : 0;
    updateScreen();
}

void LeagueStatsScreen::OpenPlayerTableSlot(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    bool ok = false;
    // m_idColumn was set by the fill method of the view on show, so this one line reads a player
    // id or a team id, depending on the view.
    const int id = item->text(m_idColumn).toInt(&ok);
    if (m_state.view == LEAGUE_STATS_TEAM_STATS || m_state.view == LEAGUE_STATS_ATTENDANCE) {
        // The totals row carries -1 and opens nothing; neither does a team that is gone. A tournament's rows are
        // national teams, whose indexes are no club ids.
        const bool national = tournamentMode();
        if (!ok || id < 0 || !clubOrNationalTeam(id, national))
            return;
        openScreen(ScreenRequest::roster(-1, -1).ofClub(id).inNationalView(national));
        return;
    }
    // The player is selected first because neither the information page nor the menu is handed the
    // id below. Column 0 opens the page, and any other column the menu.
    selectPlayer(id);
    emit ClosePlayerPopup();
    if (column == 0)
        openScreen(ScreenRequest::playerInfo(-1, false, 0).withStrip());
    else if (m_playerMenu)
        m_playerMenu->openContextMenu(nullptr);
}

void LeagueStatsScreen::TableSplitSlot(int number)
{
    // The box gives an index, and the game type is the data stored with that entry. The state has
    // to change before the refresh, which fetches the players by it.
    m_state.gameType = m_gameTypeBox->itemData(number).toInt();
    m_playerTable->statsScope = m_state.gameType;
    updateScreen();
}

void LeagueStatsScreen::ChangeMinGpSlot(int val)
{
    // The clamp repeats the range of the spin box, so the state stays within 0 to 99 if the slot
    // is called from elsewhere.
    m_state.minGames = std::clamp(val, 0, 99);
    updateScreen();
}

// Answers the leader boxes, whose signal carries no player. The menu is opened without an item,
// just as after a click in the player table.
void LeagueStatsScreen::openPlayerContextMenu()
{
    if (m_playerMenu)
        m_playerMenu->openContextMenu(nullptr);
}

void LeagueStatsScreen::OpenPlayerPopup(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    // The popup belongs to column 2; moving over another column of a row closes it. In column 2, a
    // row with a negative id opens nothing.
    if (column != 2) {
        emit ClosePlayerPopup();
        return;
    }
    const int id = item->text(m_idColumn).toInt();
    if (id >= 0)
        emit OpenPlayerPopup(id, false);
}

void LeagueStatsScreen::OpenPlayerPopupTwo(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    if (column != 2) {
        emit ClosePlayerPopup();
        return;
    }
    // The same rule for the leader boxes, whose rows keep the id in column 4. m_idColumn can't be
    // used here, since it follows the tables on the two pages.
    const int id = item->text(4).toInt();
    if (id >= 0)
        emit OpenPlayerPopup(id, false);
}

void LeagueStatsScreen::OpenPlayerPopupTwo(int player, bool)
{
    // The box's second argument is dropped and the popup is asked for with retired set to false.
    // The int and bool arguments select the signal, not the slot of the same name that takes a
    // tree item.
    emit OpenPlayerPopup(player, false);
}
