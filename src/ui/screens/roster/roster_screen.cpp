// RosterScreen: its two constructors, the widgets and their geometry, the resize rule, the browse list kept for
// the screen's lifetime and the history entry.
#include "ui/screens/roster/roster_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/browse_list.h"
#include "app/navigation/dialog_request.h"
#include "app/roster/roster_view.h"
#include "app/navigation/screen_history.h"
#include "foundation/chelper.h"
#include "ui/drop_shadow.h"
#include "ui/screens/player_list_screen_parts.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/pager_label.h"
#include "ui/widgets/player_context_menu.h"
#include "ui/widgets/player_list_tool_bar.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/teams/team.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

// The screen's buttons and status line; set on those widgets alone, so that the table's rows are not matched
// against a screen-wide style sheet.
// The strip's buttons; the club's card button keeps its own object name (tests and the shortlist view look it up), so
// it is named beside the action buttons rather than falling back to the plain white push button.
const char* const kButtonStyle = R"(
QPushButton#action_button, QPushButton#teamInfoButton {
    background-color: #3ec6ef;
    border: none;
    border-radius: 3px;
    color: #0b1a2a;
    font-size: 11px;
    font-weight: bold;
}
QPushButton#action_button:hover, QPushButton#teamInfoButton:hover { background-color: #6fd6f5; }
QPushButton#action_button:disabled, QPushButton#teamInfoButton:disabled { background-color: #5a6673; color: #c0c8d0; }
QLabel { color: #e6edf3; font-size: 12px; font-weight: bold; background: transparent; }
)";
const char* const kStatusStyle = "QLabel#NumberLabel { color: #e6edf3; font-size: 12px; background: transparent; }";

}  // namespace

RosterScreen::RosterScreen(QWidget* parent, int view) : ScreenBase(parent, ScreenId::Roster), m_view(view)
{
    m_team = subjectTeam();
    m_columnSet = m_team && m_team->teamType == TEAM_TYPE_NATIONAL ? 49 : 0;
    g_IdColumn = 1;
    g_SortColumn = 1;
    g_SortAscending = 1;
    if (g_CHelper)
        g_CHelper->ResetFilter();
    buildScreen();
}

RosterScreen::RosterScreen(const ScreenHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, ScreenId::Roster)
{
    const RosterHistoryState state = rosterHistoryState(entry);
    m_team = rosterHistoryTeam(state);
    m_reserved1 = state.reserved1;
    m_reserved2 = uint16_t(state.reserved2);
    m_view = state.view;
    m_columnSet = uint16_t(state.columnSet);
    g_SortColumn = state.sortColumn;
    m_reserved3 = state.reserved3;
    m_gameType = uint16_t(state.gameType);
    g_SortAscending = state.sortAscending ? 1 : 0;
    m_row = state.row;
    // The eleven values are taken: the slot's request keeps the shortlist, in the place a roster request names it.
    m_shortlistIndex = entry.request.screen == ScreenId::Roster ? entry.request.item : -1;
    setAttribute(Qt::WA_AlwaysShowToolTips);
    buildScreen();
}

RosterScreen::~RosterScreen()
{
    // No profile was opened from here: the players the previous screen left for the profile come back, unless the
    // page built in its place (a profile Back returns to) has put back its own.
    if (m_listSaved && browseListRestores() == m_savedRestores) {
        g_BrowseList = m_savedList;
        g_BrowseIndex = m_savedPosition;
    }
}

void RosterScreen::saveHistoryState()
{
    RosterHistoryState state;
    state.teamId = m_team ? m_team->id : -1;
    state.reserved1 = m_reserved1;
    state.reserved2 = m_reserved2;
    state.view = m_view;
    state.columnSet = m_columnSet;
    state.sortColumn = g_SortColumn;
    state.reserved3 = 0;
    state.gameType = m_gameType;
    state.sortAscending = g_SortAscending != 0;
    state.row = m_row;
    state.teamType = m_team ? m_team->teamType : 0;
    // The slot stores the request the screen is on view for: with the shortlist on view now, perhaps chosen since.
    ScreenRequest request = openingRequest();
    request.item = m_shortlistIndex;
    setOpeningRequest(request);
    pushScreenHistory(rosterHistoryValues(state), ScreenId::Roster);
}

void RosterScreen::placeScreen()
{
    placeInContentArea(this);
}

void RosterScreen::buildScreen()
{
    setObjectName(QStringLiteral("HomeScreen"));
    placeScreen();
    const int w = width();
    const int h = height();

    m_background = new BackgroundLabel(this, QString());
    m_background->setGeometry(5, 5, w - 10, h - 10);

    m_contextMenu = PlayerContextMenu::forScreen(this);
    // The contract offer takes the top bar's road; the menu's messages are long texts here.
    m_contextMenu->setContractOfferWithStrip(true);
    m_contextMenu->setLongMessages(true);

    // The roster's header may take the club's colours.
    m_table = makePlayerList(m_background, 16, true);
    m_header = static_cast<HeaderPlayerTable*>(m_table->header());
    m_table->setGeometry(5, 35, w - 15 - 10, h - 73);
    m_table->statsScope = m_gameType;
    connectPlayerListToScreen(m_table, this);
    connect(m_table, &PlayerTable::changeMentalTraining, this, &RosterScreen::changeMentalTraining);
    connect(m_table, &PlayerTable::changePhysicalTraining, this, &RosterScreen::changePhysicalTraining);
    connect(m_table, &PlayerTable::changeOffensiveTraining, this, &RosterScreen::changeOffensiveTraining);
    connect(m_table, &PlayerTable::changeDefensiveTraining, this, &RosterScreen::changeDefensiveTraining);
    connect(m_table, &PlayerTable::changeGoalieTraining, this, &RosterScreen::changeGoalieTraining);

    m_numberLabel = makeStatusLine(m_background, kStatusStyle);

    const int tableWidth = m_table->width();
    m_columnCombo = new ComboBox(m_background);
    m_columnCombo->setObjectName(QStringLiteral("column_sets"));
    m_columnCombo->setGeometry(tableWidth - 151, 5, 150, 24);
    m_columnCombo->view()->setMinimumHeight(368);
    m_columnCombo->setGraphicsEffect(makeSmallDropShadow());
    connect(m_columnCombo, qOverload<int>(&ComboBox::activated), this, &RosterScreen::TableContentSlot);

    m_gameTypeCombo = new ComboBox(m_background);
    m_gameTypeCombo->setGeometry(tableWidth - 310, 5, 150, 25);
    m_gameTypeCombo->view()->setMinimumHeight(45);
    m_gameTypeCombo->addItem(tr("Regular Season"), 1);
    m_gameTypeCombo->addItem(tr("Playoffs"), 5);
    m_gameTypeCombo->addItem(tr("Pre-Season"), 4);
    m_gameTypeCombo->addItem(tr("All-Star Game"), 2);
    m_gameTypeCombo->setCurrentIndex(0);
    m_gameTypeCombo->hide();
    placeCombos();
    connect(m_gameTypeCombo, qOverload<int>(&ComboBox::activated), this, &RosterScreen::TableSplitSlot);

    m_filterButton = makeActionButton(tr("Filter"), m_background, QRect(5, 5, 70, 24), QLatin1String(kButtonStyle));
    connect(m_filterButton, &QPushButton::clicked, this, [] { showFilterDialog(); });

    m_pager = new PagerLabel(m_background);
    m_pager->setGeometry(80, 7, 225, 20);
    m_pager->setStyleSheet(QLatin1String(kButtonStyle));
    connect(m_pager, &PagerLabel::prevButtonClicked, this, &RosterScreen::prevTab);
    connect(m_pager, &PagerLabel::nextButtonClicked, this, &RosterScreen::nextTab);

    m_shortlistCombo = new ComboBox(m_background);
    m_shortlistCombo->setGeometry(315, 5, 175, 25);
    m_shortlistCombo->view()->setMinimumHeight(45);
    m_shortlistCombo->hide();
    connect(m_shortlistCombo, qOverload<int>(&ComboBox::activated), this, &RosterScreen::SelectShortlistSlot);

    const struct
    {
        QPushButton** button;
        const char* text;
        int x;
        void (RosterScreen::*target)();
    } buttons[] = {
        {&m_createButton, QT_TR_NOOP("Create Shortlist"), 500, &RosterScreen::createShortlistAsked},
        {&m_clearButton, QT_TR_NOOP("Clear Shortlist"), 630, &RosterScreen::openClearShorlistSlot},
        {&m_deleteButton, QT_TR_NOOP("Delete Shortlist"), 760, &RosterScreen::openDeleteShorlistSlot},
    };
    for (const auto& b : buttons) {
        auto* button = makeActionButton(tr(b.text), m_background, QRect(b.x, 5, 120, 24), QLatin1String(kButtonStyle));
        button->hide();
        connect(button, &QPushButton::clicked, this, b.target);
        *b.button = button;
    }

    // The club's card, where the shortlist box stands in the shortlist view.
    m_teamInfoButton = new QPushButton(tr("Team Info"), m_background);
    m_teamInfoButton->setObjectName(QStringLiteral("teamInfoButton"));
    m_teamInfoButton->setGeometry(315, 5, 100, 24);
    m_teamInfoButton->setGraphicsEffect(makeSmallDropShadow());
    m_teamInfoButton->setStyleSheet(QLatin1String(kButtonStyle));
    connect(m_teamInfoButton, &QPushButton::clicked, this, &RosterScreen::openTeamInfoSlot);

    m_savedList = g_BrowseList;
    m_savedPosition = g_BrowseIndex;
    m_savedRestores = browseListRestores();
    m_listSaved = true;
}

void RosterScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    placeScreen();
    if (m_background)
        m_background->setGeometry(5, 5, width() - 10, height() - 10);
}
