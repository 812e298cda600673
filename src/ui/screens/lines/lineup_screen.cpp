// LineupScreen: construction fresh and from the history, the frame of boxes and pages, the left box's views.
#include "ui/screens/lines/lineup_screen.h"

#include "app/lines/team_lines_editing.h"
#include "app/tables/player_table_lineup_cells.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/chelper.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "ui/widgets/styled_labels.h"
#include "world/teams/team.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>

#include <algorithm>

namespace {

// The buttons take no focus, so a click on one leaves the keyboard focus where it was.
QPushButton* viewButton(QWidget* parent, const QString& text, const QRect& place)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QStringLiteral("filter_button"));
    b->setGeometry(place);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

// Team, table kind, sort order and page are all set before buildWidgets, because that call ends in
// a full refresh which already works with them.
LineupScreen::LineupScreen(QWidget* parent, USHORT page) : ScreenBase(parent, ScreenId::Lineup)
{
    m_team = subjectTeam();
    m_tableKind = 32;
    g_SortColumn = 2;
    g_SortAscending = 1;
    m_reserved = 0;
    m_tableSplit = 1;
    if (g_CHelper)
        g_CHelper->ResetFilter();
    setPage(page);
    buildWidgets();
}

// Restores the stored values first, builds the widgets from them, and then puts back what the
// build resets. Negative columns, rows and pages are raised to 0 before use.
LineupScreen::LineupScreen(const ScreenHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, ScreenId::Lineup)
{
    const LineupScreenState state = lineupHistoryState(entry.values);
    // A team index outside its list leaves no team here; the refresh takes the current team.
    m_team = lineupHistoryTeam(state.teamType, state.teamIndex);
    // The entry keeps the wide kinds; the narrow form is the table's choice by the window.
    m_tableKind = isLineupPoolKind(state.tableKind) && state.tableKind % 2 == 0 ? state.tableKind : 32;
    m_highlightedPlayer = state.highlightedPlayer;
    m_reserved = state.reserved;
    m_tableSplit = state.split;
    m_sortColumn = std::max(0, state.sortColumn);
    m_sortAscending = state.ascending;
    // The player tables share these two globals, so they must hold this entry's order before the
    // table is built and sorted.
    g_SortColumn = uint16_t(m_sortColumn);
    g_SortAscending = m_sortAscending ? 1 : 0;
    m_rememberedRow = std::max(0, state.rememberedRow);
    setPage(USHORT(std::max(0, state.page)));
    m_tacticsView = state.tacticsView;
    // buildWidgets sets the highlight to -2, so the restored one is kept aside and written back
    // afterwards. The closing ShowPlayer is needed because the build painted the slots without it.
    const int highlighted = m_highlightedPlayer;
    buildWidgets();
    m_highlightedPlayer = highlighted;
    // The box the screen closed with is the box it opens with.
    if (m_tacticsView)
        ShowTactics();
    ShowPlayer();
}

// The sort order comes from the members, not from the shared globals, which the next screen's
// table may have changed by now. Of the left box only the tactics view is recorded: a screen left
// on the global tactics returns with the dressed list.
void LineupScreen::saveHistoryState()
{
    LineupScreenState state;
    state.teamIndex = lineupHistoryTeamIndex(m_team);
    state.tableKind = m_tableKind;
    state.highlightedPlayer = m_highlightedPlayer;
    state.reserved = m_reserved;
    state.split = m_tableSplit;
    state.sortColumn = m_sortColumn;
    state.ascending = m_sortAscending;
    state.rememberedRow = m_rememberedRow;
    state.teamType = m_team ? int(m_team->teamType) : 0;
    state.page = int(m_page);
    state.tacticsView = m_tacticsView;
    pushScreenHistory(lineupHistoryValues(state), ScreenId::Lineup);
}

// Builds in order of dependence: the boxes and pages, then the widgets standing in them, then the
// slot board on the unit panels, and the refresh last. Without a parent the size falls back to
// 1280 by 768.
void LineupScreen::buildWidgets()
{
    setObjectName(QStringLiteral("HomeScreen"));
    QWidget* host = parentWidget();
    setGeometry(g_ContentX, g_ContentY, host ? host->width() : 1280,
                host ? host->height() - int(g_UpperAreaHeight) : 768);
    const int w = width();
    const int h = height();
    // buildPages repeats this division to place the pages, so both must change together. At a
    // width of 1280 the left box is 400 wide, and the pages start at 410 and are 870 wide.
    const int left = int(double(w) / 3.2);
    const int boxHeight = h - 10;

    const QRect leftPlace(5, 5, left, boxHeight);
    m_dressedBox = slotBoardPanel(this, QStringLiteral("DRESSED LIST"), leftPlace, "lines_pane");
    m_tacticsBox = slotBoardPanel(this, QStringLiteral("TACTICS"), leftPlace, "lines_pane");
    m_globalTacticsBox = slotBoardPanel(this, QStringLiteral("GLOBAL TACTICS"), leftPlace, "lines_pane");
    // The three boxes share one place; hiding two leaves the dressed list as the first view.
    m_tacticsBox->hide();
    m_globalTacticsBox->hide();
    const int t = m_tacticsBox->width();
    // The buttons belong to the screen and not to a box, so they stay when the boxes swap, and
    // being created after the boxes they lie above them. In a box 400 wide they start at 325, 210
    // and 135, with 5 pixels between them.
    QPushButton* tactics = viewButton(this, QStringLiteral("Tactics"), QRect(t - 75, 5, 70, 23));
    QPushButton* global = viewButton(this, QStringLiteral("Global Tactics"), QRect(t - 190, 5, 110, 23));
    QPushButton* dressed = viewButton(this, QStringLiteral("Dressed"), QRect(t - 265, 5, 70, 23));
    connect(tactics, &QPushButton::clicked, this, &LineupScreen::ShowTactics);
    connect(global, &QPushButton::clicked, this, &LineupScreen::ShowGlobalTactics);
    connect(dressed, &QPushButton::clicked, this, &LineupScreen::ShowDressedList);

    // The tactic panes take this place of the "TACTICS" box.
    m_tacticPanes = new QWidget(m_tacticsBox);
    m_tacticPanes->setObjectName(QStringLiteral("lineupTacticPanes"));
    m_tacticPanes->setGeometry(0, 35, t, m_tacticsBox->height() - 35);
    m_tacticInfo = buildTacticInfoPages(m_tacticPanes, QRect(0, 0, t, m_tacticPanes->height()), false, "LineupScreen");
    for (BasicButtonLabel* name : qAsConst(m_tacticInfo.names))
        connect(name, &BasicButtonLabel::labelClicked, this, &LineupScreen::OpenTacticDialog);

    buildPages(w - left - 10, boxHeight);
    buildGoalieStarts();
    buildRosterTable();
    buildGlobalTactics();

    // ShowPlayer marks only ids from 0 upwards, so -2 highlights nobody.
    m_highlightedPlayer = -2;
    SetLineupLabel();
    updateScreen();
}

// Creates the pages on top of each other at one place and puts the unit panels on them. For a
// width of 870, wd is 865 and third is 290: the three lower panels of the first page start at 0,
// 290 and 580, are 285 wide each, and end level with the wide panel at 865.
void LineupScreen::buildPages(int width, int height)
{
    const int left = int(double(this->width()) / 3.2);
    const int wd = width - 5;
    const int third = width / 3;
    // The loop variable is a reference to the pointer, so the new page is stored in m_pages
    // itself.
    for (QWidget*& page : m_pages) {
        page = new QLabel(this);
        page->setGeometry(left + 10, 5, width, height);
    }
    // Each panel is stored under its kind, which is how SetLineupLabel hands it to the slot board;
    // the page number only decides its parent.
    const auto unit = [this](int page, int kind, const QString& title, const QRect& place) {
        m_unitPanels[kind] = slotBoardPanel(m_pages[page], title, place, "lines_unit_panel");
    };
    // The even-strength title is the refresh's.
    unit(0, PANEL_EVEN_STRENGTH, QString(), QRect(0, 0, wd, 350));
    unit(0, PANEL_SHOOTOUT, QStringLiteral("SHOOTOUT SPOTS"), QRect(0, 355, third - 5, 160));
    unit(0, PANEL_GOALIES, QStringLiteral("GOALIES"), QRect(third, 355, third - 5, 160));
    unit(0, PANEL_EXTRA_ATTACKERS, QStringLiteral("EXTRA ATTACKERS"), QRect(2 * third, 355, third - 5, 160));
    unit(1, PANEL_POWER_PLAY_5_ON_4, QStringLiteral("POWER PLAY 5 ON 4"), QRect(0, 0, wd, 160));
    unit(1, PANEL_POWER_PLAY_5_ON_3, QStringLiteral("POWER PLAY 5 ON 3"), QRect(0, 165, wd, 160));
    unit(1, PANEL_POWER_PLAY_4_ON_3, QStringLiteral("POWER PLAY 4 ON 3"), QRect(0, 330, wd, 160));
    unit(2, PANEL_PENALTY_KILL_4_ON_5, QStringLiteral("PENALTY KILL 4 ON 5"), QRect(0, 0, wd, 200));
    unit(2, PANEL_PENALTY_KILL_3_ON_5, QStringLiteral("PENALTY KILL 3 ON 5"), QRect(0, 205, wd, 155));
    unit(2, PANEL_PENALTY_KILL_3_ON_4, QStringLiteral("PENALTY KILL 3 ON 4"), QRect(0, 365, wd, 155));
    unit(3, PANEL_4_ON_4, QStringLiteral("4 ON 4"), QRect(0, 0, wd, 120));
    unit(3, PANEL_3_ON_3, QStringLiteral("3 ON 3"), QRect(0, 125, wd, 120));
    m_goalieStartsBox =
        slotBoardPanel(m_pages[kGoalieStartsPage], QStringLiteral("GOALIE STARTS"), QRect(0, 0, wd, 375),
                       "lines_unit_panel");
    // Below every page's panels: what the lines still leave open for a game.
    m_faults = new QLabel(this);
    // The label is a child of the screen, so it stays when the page changes. The lowest panel ends
    // at 520 within its page, 525 on the screen, and this text starts at 535. It is never less
    // than 40 high, even in a low window.
    m_faults->setObjectName(QStringLiteral("_LineupFaults"));
    m_faults->setGeometry(left + 15, 5 + 530, wd - 10, std::max(40, height - 535));
    m_faults->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_faults->setWordWrap(true);
    m_faults->setStyleSheet(QStringLiteral("QLabel { color: #B00000; font-weight: bold; }"));
    m_faults->hide();
}

// Only stores the number, limited by lineupPage; nothing is redrawn here, so a caller with the
// screen on view has to refresh it afterwards.
void LineupScreen::setPage(USHORT page)
{
    m_page = USHORT(lineupPage(page));
}

void LineupScreen::ShowDressedList()
{
    m_tacticsBox->hide();
    m_dressedBox->show();
    m_globalTacticsBox->hide();
    m_tacticsView = false;
}

// The flag goes to false here too, since it stands for the tactics box alone and not for every
// view besides the dressed list.
void LineupScreen::ShowGlobalTactics()
{
    m_tacticsBox->hide();
    m_dressedBox->hide();
    m_globalTacticsBox->show();
    m_tacticsView = false;
}

// The tactic pages are filled before the box appears, so it does not open with the contents of an
// earlier page or team.
void LineupScreen::ShowTactics()
{
    ShowTacticInfo();
    m_tacticsBox->show();
    m_dressedBox->hide();
    m_globalTacticsBox->hide();
    m_tacticsView = true;
}

// The id is stored unchecked; a negative one or one that stands in no slot leaves every slot
// unmarked after the repaint.
void LineupScreen::HighlightPlayerSlot(int player)
{
    m_highlightedPlayer = player;
    ShowPlayer();
}
