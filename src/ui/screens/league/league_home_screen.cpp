// LeagueHomeScreen: its widgets, the boards filled from the core's rankings and the four tables of the information box.
#include "ui/screens/league/league_home_screen.h"

#include "app/league/league_home.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "foundation/trace_log.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QVariant>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QPushButton>

namespace {

// Builds the league's front page and keeps it filled, with leader boards on the right and one
// information table on the left. The constructors set the view state and call buildUi, which makes
// the widgets once and ends in updateScreen. That looks the league up again and goes on to
// fillBoards and ShowInfoTable. The mode buttons change m_infoMode and the combo box changes
// m_infoContent, and both paths come back to ShowInfoTable, which picks the routine that fills a
// table. The fill routines dereference m_league, so they are reached only behind a null check.
const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// Both tables of the information box are made here, so at creation they differ only in object
// name.
Table* makeInfoTable(QWidget* parent, const char* name)
{
    auto* table = new Table(parent);
    table->setObjectName(QLatin1String(name));
    auto* header = new Header(table);
    header->setObjectName(QStringLiteral("Header"));
    table->setHeader(header);
    // Rows can hold label widgets as well as plain text, so the view must measure each row and not
    // assume one height for all.
    table->setUniformRowHeights(false);
    table->setIconSize(QSize(26, 14));
    // Rows stay in the order the show routines add them, which is the order the core delivers.
    table->setSortingEnabled(false);
    QObject::connect(header, &Header::changeEnter, table, &Table::prepareTooltip);
    return table;
}

}  // namespace

LeagueHomeScreen::LeagueHomeScreen(QWidget* parent) : ScreenBase(parent, ScreenId::LeagueHome)
{
    m_leagueId = subjectLeague();
    buildUi();
}

// The kept values must be in place before buildUi, since its last steps already style the buttons
// and fill the table from them.
LeagueHomeScreen::LeagueHomeScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::LeagueHome)
{
    m_leagueId = uint16_t(historyInt(entry, 0, subjectLeague()));
    // The stored number goes through leagueInfoModeOf first, because styleButtons compares it with
    // button positions and ShowInfoTable switches on it.
    m_infoMode = int16_t(leagueInfoModeOf(historyInt(entry, 1, 0)));
    m_infoContent = historyInt(entry, 2, 0);
    buildUi();
}

LeagueHomeScreen::~LeagueHomeScreen() = default;

void LeagueHomeScreen::saveHistoryState()
{
    // The order of these values is a contract with the history constructor, which reads the league
    // at 0, the mode at 1 and the division content at 2. Change both places together.
    pushScreenHistory({int(m_leagueId), int(m_infoMode), m_infoContent}, ScreenId::LeagueHome);
}

// The order of steps counts: boxes come first because the buttons lie over them and the tables and
// boards are their children, then come the boards, and the first fill comes last.
void LeagueHomeScreen::buildUi()
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    const int W = width();
    const int H = height();

    m_infoBox = new BackgroundLabel(this, QString());
    m_infoBox->setGeometry(5, 5, W / 2, H - 10);
    // Four buttons share the width of the information box. With W = 1000 the box spans 5 to 505
    // and b is 500 / 4 - 3 = 122, so the buttons start at 7, 132, 257 and 382 and the last ends at
    // 504.
    const int b = (W / 2) / 4 - 3;
    // The three arrays run in parallel by index. styleButtons lists the buttons in the same order
    // and compares the index with the mode, so a new order here has to be made there too.
    QPushButton** buttons[] = {&m_standingsButton, &m_eventsButton, &m_transactionsButton, &m_injuriesButton};
    const char* texts[] = {"STANDINGS", "EVENTS", "TRANSACTIONS", "INJURIES"};
    void (LeagueHomeScreen::*handlers[])() = {&LeagueHomeScreen::openStandingsSlot, &LeagueHomeScreen::openEventsSlot,
                                              &LeagueHomeScreen::openTransactionsSlot,
                                              &LeagueHomeScreen::openInjuriesSlot};
    int x = 7;
    for (int i = 0; i < 4; ++i) {
        // The button is a child of the screen and is created after the information box, so it is
        // stacked above the box and receives the clicks.
        auto* button = new QPushButton(tr(texts[i]), this);
        button->setObjectName(QStringLiteral("action_button"));
        button->setGeometry(x, 7, b, 21);
        connect(button, &QPushButton::clicked, this, handlers[i]);
        *buttons[i] = button;
        x += b + 3;
    }
    // G is the left edge of the last column, which takes whatever width is left. With W = 1000 the
    // middle column spans 510 to 760, G is 765 and the last column is 230 wide, ending 5 pixels
    // before the edge.
    const int G = W / 2 + 10 + W / 4 + 5;
    m_topSkatersBox = new BackgroundLabel(this, QStringLiteral("TOP SKATERS"));
    m_topSkatersBox->setGeometry(W / 2 + 10, 5, W / 4, H / 2);
    m_topGoaliesBox = new BackgroundLabel(this, QStringLiteral("TOP GOALIES"));
    m_topGoaliesBox->setGeometry(G, 5, W - G - 5, H / 2);
    m_teamScoringBox = new BackgroundLabel(this, QStringLiteral("TEAM SCORING LEADERS"));
    m_teamScoringBox->setGeometry(W / 2 + 10, H / 2 + 10, W / 4, H - H / 2 - 15);
    m_teamDefendingBox = new BackgroundLabel(this, QStringLiteral("TEAM DEFENDING LEADERS"));
    m_teamDefendingBox->setGeometry(G, H / 2 + 10, W - G - 5, H - H / 2 - 15);

    const int Bw = m_infoBox->width();
    const int Bh = m_infoBox->height();
    m_infoContentBox = new ComboBox(m_infoBox);
    // The combo box takes the strip from 25 to 43 inside the box, which showStandings frees by
    // moving the table's top down to 45.
    m_infoContentBox->setGeometry(Bw - 177, 25, 175, 18);
    m_infoContentBox->view()->setMinimumHeight(75);
    m_infoContentBox->hide();
    // Qt emits activated only for a choice made by the user. showStandings can therefore clear,
    // refill and select in this box without being called again through TableContentSlot.
    connect(m_infoContentBox, qOverload<int>(&ComboBox::activated), this, &LeagueHomeScreen::TableContentSlot);
    // The full table area, kept so that showStandings can shrink the table and the other modes can
    // restore it. It starts just under the buttons, which end at 28 on the screen and so at 23
    // inside the box.
    m_infoTableRect = QRect(0, 25, Bw, Bh - 30);
    m_infoTable = makeInfoTable(m_infoBox, "alternate_row_color");
    m_infoTable->setGeometry(m_infoTableRect);
    connect(m_infoTable, &Table::itemClicked, this, &LeagueHomeScreen::OpenTeamSlot);
    connect(m_infoTable, &Table::BackSlotClicked, this, &LeagueHomeScreen::BackSlotClicked);
    connect(m_infoTable, &Table::NextSlotClicked, this, &LeagueHomeScreen::NextSlotClicked);
    connect(m_infoTable, &Table::ClosePlayerPopup, this, &LeagueHomeScreen::ClosePlayerPopup);
    // The second table serves the transactions only. Its itemClicked is not connected, as the
    // links in its cells do the opening.
    m_noHoverTable = makeInfoTable(m_infoBox, "NoHover");
    m_noHoverTable->setGeometry(m_infoTableRect);
    m_noHoverTable->hide();
    connect(m_noHoverTable, &Table::BackSlotClicked, this, &LeagueHomeScreen::BackSlotClicked);
    connect(m_noHoverTable, &Table::NextSlotClicked, this, &LeagueHomeScreen::NextSlotClicked);

    // The boards, in the core's order; each box's boards stand 80 pixels apart.
    BackgroundLabel* boxes[] = {m_topSkatersBox, m_teamScoringBox, m_topGoaliesBox, m_teamDefendingBox};
    // The same visibility rules are asked for again in fillBoards, which applies the one about the
    // rows of the fourth board.
    const LeagueBoardVisibility shown = leagueHomeBoardVisibility(g_WindowHeight, g_ContentHeight);
    for (const LeagueHomeBoard& board : leagueHomeBoards()) {
        // board.box is used as an index into the array above, so the array has to follow the
        // numbering of the core's box constants.
        BackgroundLabel* box = boxes[board.box];
        const int B = box->width();
        // A board fills its 80 pixels exactly. Slot 2 has its title at 185 and rows at 205, 225
        // and 245, ending at 265, where the title of slot 3 begins.
        const int y = 80 * board.slot;
        BoardWidgets widgets;
        widgets.picture = new QLabel(box);
        widgets.picture->setObjectName(QLatin1String(board.picture));
        // Portraits and logos are stretched to the label's fixed size, whatever size the image
        // has.
        widgets.picture->setScaledContents(true);
        const int px = board.team ? 5 : 10;
        widgets.picture->setGeometry(px, 45 + y, 50, board.box == LEAGUE_BOX_TOP_GOALIES ? 55 : 50);
        widgets.title = new HeaderLabelDialogBlack(box);
        widgets.title->setText(tr(board.title));
        widgets.title->setGeometry(70, 25 + y, B - 70, 20);
        for (int r = 0; r < 3; ++r) {
            // The cast gives both branches of the conditional a common type, as pointers to the
            // two label classes do not convert to each other.
            QLabel* name = r == 1 ? static_cast<QLabel*>(new BoxAlternateRowLabel(box)) : new BoxRowLabel(box);
            QLabel* value = r == 1 ? static_cast<QLabel*>(new BoxAlternateRowLabel(box)) : new BoxRowLabel(box);
            name->setObjectName(leagueBoardRowName(board, r, false));
            value->setObjectName(leagueBoardRowName(board, r, true));
            // The figure keeps inside the box's frame, right-aligned: "100.0" is wider than the old 40 pixels.
            name->setGeometry(70, 45 + y + 20 * r, B - 135, 20);
            // With B = 250 the name spans 70 to 185 and the figure 190 to 242, so long names
            // cannot run under the figures.
            value->setGeometry(B - 60, 45 + y + 20 * r, 52, 20);
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            name->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
            // This joins a signal to a signal: the screen does not interpret the link but passes
            // it on to whoever listens to openLabelLink.
            connect(name, &QLabel::linkActivated, this, &LeagueHomeScreen::openLabelLink);
            widgets.names.append(name);
            widgets.values.append(value);
        }
        // Player boards always show, and so do team boards in slots 0 and 1. Team boards in slots
        // 2 and 3 depend on the visibility rules.
        const bool visible = !board.team || (board.slot == 2 && shown.thirdTeamBoards) ||
                             (board.slot == 3 && shown.fourthTeamBoards) || board.slot < 2;
        if (!visible) {
            widgets.picture->hide();
            widgets.title->hide();
            for (QLabel* label : widgets.names + widgets.values)
                label->hide();
        }
        // Hidden boards are appended too, so that index i in m_boards stays the same board as
        // index i in leagueHomeBoards(), which fillBoards relies on.
        m_boards.append(widgets);
    }
    // The selected button is the mode shown, also after Back restored another mode.
    styleButtons();
    updateScreen();
}

void LeagueHomeScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    if (parentWidget()) {
        const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
        // Setting the geometry can raise another resize event. The comparison ends that recursion
        // once the wanted size is reached.
        if (geometry() != wanted)
            setGeometry(wanted);
    }
    const int W = width();
    const int H = height();
    // A resize can arrive before buildUi has made the children. The information box is the first
    // of them, so it is tested on behalf of the rest.
    if (!m_infoBox)
        return;
    m_infoBox->setGeometry(5, 5, W / 2, H - 10);
    const int b = (W / 2) / 4 - 3;
    int x = 7;
    for (QPushButton* button : {m_standingsButton, m_eventsButton, m_transactionsButton, m_injuriesButton}) {
        button->setGeometry(x, 7, b, 21);
        x += b + 2;
    }
    const int G = W / 2 + 10 + W / 4 + 5;
    m_topSkatersBox->setGeometry(W / 2 + 10, 5, W / 4, H / 2);
    m_topGoaliesBox->setGeometry(G, 5, W - G - 5, H / 2);
    m_teamScoringBox->setGeometry(W / 2 + 10, H / 2 + 10, W / 4, H - H / 2 - 15);
    m_teamDefendingBox->setGeometry(G, H / 2 + 10, W - G - 5, H - H / 2 - 15);
}

// The league is looked up afresh on each call, so an id taken from a history entry gives way here
// to the league on view. Without a league the mode and division are left as they are, and a later
// update with a league shows the same view.
void LeagueHomeScreen::updateScreen()
{
    m_leagueId = subjectLeague();
    m_league = CLeague::get(m_leagueId);
    if (!m_league) {
        writeTraceLine(QString(), QStringLiteral("League Home Screen - League -> NULL "));
        // Nothing of another league stays on view.
        for (BoardWidgets& board : m_boards) {
            board.picture->clear();
            for (QLabel* label : board.names + board.values)
                label->setText(tr("-"));
        }
        // clearTables also hides both tables, so the early return leaves an empty information box.
        clearTables();
        m_infoContentBox->hide();
        return;
    }
    fillBoards();
    ShowInfoTable();
}

// Pairs the core's boards with the widgets by index. m_league must not be null.
void LeagueHomeScreen::fillBoards()
{
    const LeagueBoardVisibility shown = leagueHomeBoardVisibility(g_WindowHeight, g_ContentHeight);
    const QList<LeagueHomeBoard>& boards = leagueHomeBoards();
    // Both sizes bound the loop, so a difference between the two lists can never index past the
    // shorter one.
    for (int i = 0; i < boards.size() && i < m_boards.size(); ++i) {
        const LeagueHomeBoard& board = boards.at(i);
        BoardWidgets& widgets = m_boards[i];
        const LeagueBoardFill fill = leagueHomeBoardFill(*m_league, board);
        // An empty board shows no picture of the league shown before.
        if (fill.firstPlayer)
            widgets.picture->setPixmap(QPixmap::fromImage(fill.firstPlayer->GetPortrait()));
        else if (fill.firstTeam)
            widgets.picture->setPixmap(QPixmap::fromImage(fill.firstTeam->GetLogo()));
        else
            widgets.picture->clear();
        for (int r = 0; r < 3; ++r) {
            // value(r) gives an empty string past the end of the list. A ranking with one entry
            // therefore blanks rows 1 and 2, where at(r) would be out of range.
            widgets.names.at(r)->setText(fill.links.value(r));
            widgets.values.at(r)->setText(fill.values.value(r));
        }
        // Unlike the rule in buildUi, this does not ask whether the board is for teams. It hides
        // only the six row labels and leaves picture and title alone.
        if (board.slot == 3 && !shown.fourthBoardRows)
            for (QLabel* label : widgets.names + widgets.values)
                label->hide();
    }
}

// The button of the current mode is disabled, which marks it and keeps a second click from
// reloading the same table. The index is the mode, so m_infoMode 2 disables the third button.
void LeagueHomeScreen::styleButtons()
{
    QPushButton* const buttons[] = {m_standingsButton, m_eventsButton, m_transactionsButton, m_injuriesButton};
    for (int i = 0; i < 4; ++i)
        buttons[i]->setEnabled(i != m_infoMode);
}

// Mode, buttons and table change together here, so code that switches modes should not set
// m_infoMode alone. m_infoContent is not touched, so the chosen division is still there when the
// standings come back.
void LeagueHomeScreen::setMode(int mode)
{
    m_infoMode = int16_t(leagueInfoModeOf(mode));
    styleButtons();
    ShowInfoTable();
}

// These slots without arguments exist so that buildUi can connect each button through its array of
// member pointers.
void LeagueHomeScreen::openStandingsSlot() { setMode(LEAGUE_INFO_STANDINGS); }
void LeagueHomeScreen::openEventsSlot() { setMode(LEAGUE_INFO_EVENTS); }
void LeagueHomeScreen::openInjuriesSlot() { setMode(LEAGUE_INFO_INJURIES); }
void LeagueHomeScreen::openTransactionsSlot() { setMode(LEAGUE_INFO_TRANSACTIONS); }

// Every show routine calls this first and then shows only the table it filled, so the two tables,
// which share one area, are never visible together.
void LeagueHomeScreen::clearTables()
{
    m_infoTable->hide();
    m_infoTable->clear();
    m_noHoverTable->hide();
    m_noHoverTable->clear();
}

// Refills from the league found by the last updateScreen, without a new lookup.
void LeagueHomeScreen::ShowInfoTable()
{
    if (!m_league)
        return;
    switch (m_infoMode) {
    case LEAGUE_INFO_EVENTS: showEvents(); break;
    case LEAGUE_INFO_TRANSACTIONS: showTransactions(); break;
    case LEAGUE_INFO_INJURIES: showInjuries(); break;
    // Standings also catch any mode number without a case of its own.
    default: showStandings(); break;
    }
}

void LeagueHomeScreen::showStandings()
{
    m_infoContentBox->clear();
    // The core may answer with another content than the one asked for. Storing its answer keeps
    // the combo box, the rows and the history entry on the same division.
    const LeagueDivisionChoice choice = leagueDivisionChoice(*m_league, m_infoContent);
    m_infoContent = choice.content;
    if (choice.divisions) {
        m_infoContentBox->show();
        for (const auto& entry : choice.entries)
            m_infoContentBox->addItem(entry.first, entry.second);
        // Only the top edge moves: the table starts 20 pixels lower and is 20 pixels shorter, so
        // its bottom stays in place.
        m_infoTable->setGeometry(m_infoTableRect.adjusted(0, 20, 0, 0));
    } else {
        m_infoContentBox->hide();
        m_infoTable->setGeometry(m_infoTableRect);
    }
    // findData returns -1 if no entry carries the content, as with the empty box of a league
    // without divisions, and index -1 means no selection.
    m_infoContentBox->setCurrentIndex(m_infoContentBox->findData(m_infoContent));
    clearTables();
    m_infoTable->setColumns({35, -90, 35, 35, 35, 35, 35, 35, 35, 0},
                            {tr("POS"), choice.caption.toUpper(), tr("GP"), tr("W"), tr("L"), tr("OTL"), tr("P"),
                             tr("GF"), tr("GA"), QString()});
    // Column 9 carries the team id of the row for OpenTeamSlot and is not meant to be seen.
    m_infoTable->setColumnHidden(9, true);
    for (int c = 0; c < 9; ++c)
        m_infoTable->headerItem()->setTextAlignment(c, c < 2 ? kLeft : kRight);
    clearTableSortRoles();
    for (const LeagueStandingsRow& row : leagueStandingsRows(*m_league, choice.content)) {
        auto* item = new TableItem(m_infoTable);
        item->setData(0, Qt::DisplayRole, row.position);
        item->setText(1, row.name);
        const int numbers[] = {row.gamesPlayed, row.wins, row.losses, row.otherLosses, row.points, row.goalsFor,
                               row.goalsAgainst};
        // numbers[c] goes to column c + 2, so games played lands in column 2 and goals against in
        // column 8. The array must keep the order of the header captions.
        for (int c = 0; c < 7; ++c) {
            item->setData(c + 2, Qt::DisplayRole, numbers[c]);
            item->setTextAlignment(c + 2, kRight);
        }
        item->setText(9, QString::number(row.teamId));
    }
    m_infoTable->show();
}

void LeagueHomeScreen::showEvents()
{
    clearTables();
    m_infoContentBox->hide();
    m_infoTable->setGeometry(m_infoTableRect);
    m_infoTable->setColumns({100, -90}, {tr("Date"), tr("Event")});
    // Without a world state the core gets an invalid date as today.
    const QDate today = g_WorldState ? g_WorldState->current_date : QDate();
    // Stands in when there is no calendar. Being a const list that outlives the call, it lets the
    // conditional below bind either list by reference, without a copy.
    static const QList<LeagueEvent*> none;
    const QList<LeagueEvent*>* events = leagueEventCalendar();
    for (const LeagueEventRow& row : leagueHomeEventRows(*m_league, events ? *events : none, today)) {
        auto* item = new TableItem(m_infoTable);
        item->setText(0, row.dateText);
        item->setText(1, row.text);
    }
    m_infoTable->show();
}

// Team links are handled by this screen's own slot, while personLinkLabel passes its links on. The
// screen is only the first parent: setItemWidget gives the label to the table, which then owns it.
QLabel* LeagueHomeScreen::teamLinkLabel(const QString& link)
{
    auto* label = new QLabel(link, this);
    label->setObjectName(QStringLiteral("table_click"));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(label, &QLabel::linkActivated, this, &LeagueHomeScreen::openLabelLinkSlot);
    return label;
}

QLabel* LeagueHomeScreen::personLinkLabel(const QString& link)
{
    auto* label = new QLabel(link, this);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(label, &QLabel::linkActivated, this, &LeagueHomeScreen::openLabelLink);
    return label;
}

void LeagueHomeScreen::showTransactions()
{
    clearTables();
    m_infoContentBox->hide();
    m_noHoverTable->setGeometry(m_infoTableRect);
    m_noHoverTable->setColumns({50, 30, -90, 250}, {});
    // Any game mode other than 0 counts as historical, and a missing world state counts as not
    // historical.
    const bool historical = g_WorldState && g_WorldState->game_mode != 0;
    for (const LeagueTransactionRow& row : leagueTransactionRows(*m_league, historical)) {
        auto* item = new TableItem(m_noHoverTable);
        if (row.dateRow) {
            for (int c = 0; c < 4; ++c) {
                // All four cells get a header label so that the band runs across the whole row,
                // but only column 2 carries the date.
                auto* cell = new HeaderLabel(this);
                if (c == 2)
                    cell->setText(row.dateText);
                m_noHoverTable->setItemWidget(item, c, cell);
            }
            // A date row has no team, person or text, so the cells below do not apply to it.
            continue;
        }
        // A negative id means there is no club to open, so the abbreviation becomes a plain label.
        // Id 0 is a valid team and gets a link.
        if (row.teamId >= 0)
            m_noHoverTable->setItemWidget(item, 0, teamLinkLabel(leagueHomeTeamLink(row.teamId, row.teamAbbreviation)));
        else
            m_noHoverTable->setItemWidget(item, 0, new QLabel(row.teamAbbreviation, this));
        item->setText(1, row.position);
        m_noHoverTable->setItemWidget(item, 2, personLinkLabel(row.personLink));
        m_noHoverTable->setItemWidget(item, 3, new QLabel(row.text, this));
    }
    m_noHoverTable->show();
}

// Names and teams open through their link labels. A click on the row itself does nothing, because
// OpenTeamSlot returns outside the standings mode.
void LeagueHomeScreen::showInjuries()
{
    clearTables();
    m_infoContentBox->hide();
    m_infoTable->setGeometry(m_infoTableRect);
    m_infoTable->setColumns({135, -65, 175}, {tr("Player"), tr("Team"), tr("Status")});
    for (int c = 0; c < 3; ++c)
        m_infoTable->headerItem()->setTextAlignment(c, kLeft);
    for (const LeagueInjuryRow& row : leagueInjuryRows(*m_league)) {
        auto* item = new TableItem(m_infoTable);
        m_infoTable->setItemWidget(item, 0, personLinkLabel(row.personLink));
        m_infoTable->setItemWidget(item, 1, teamLinkLabel(leagueHomeTeamLink(row.teamId, row.teamName)));
        item->setText(2, row.status);
    }
    m_infoTable->show();
}

void LeagueHomeScreen::TableContentSlot(int number)
{
    // number is the position in the combo box, not the division. The content was stored as item
    // data by showStandings and has to be read before the refill clears the box.
    m_infoContent = m_infoContentBox->itemData(number).toInt();
    ShowInfoTable();
}

void LeagueHomeScreen::OpenTeamSlot(QTreeWidgetItem* item, int column)
{
    // The table reports the mouse button in place of the column: only a left click on a standings row opens.
    if (m_infoMode != LEAGUE_INFO_STANDINGS || column != 0 || !item)
        return;
    bool ok = false;
    // The id comes from the hidden column. Empty or non-numeric text leaves ok false, and an id
    // without a team is refused as well.
    const int id = item->text(9).toInt(&ok);
    if (!ok || id < 0 || !CTeam::get(id))
        return;
    openScreen(ScreenRequest::roster(-1, -1).ofClub(id));
}

void LeagueHomeScreen::openLabelLinkSlot(QString text)
{
    // Reads back the id that leagueHomeTeamLink put into the link, so the two functions have to
    // agree on its form.
    const int id = leagueHomeLinkTeam(text);
    // A link past the team list opens nothing: the roster never opens without a team.
    if (id < 0 || !CTeam::get(id))
        return;
    openScreen(ScreenRequest::roster(-1, -1).ofClub(id));
}
