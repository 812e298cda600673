// TeamScheduleScreen: the panel and table, the rows from the core's schedule, the links and the history entry.
#include "ui/screens/schedule/team_schedule_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "app/schedule/team_schedule_rows.h"
#include "database/database.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/teams/team.h"

#include <QtCore/QMetaObject>
#include <QtCore/QVariant>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>

namespace {

// The order is shared by hand with kWidths and with the header list in updateScreen: position 3 is
// kAway, the first -200 width and "AWAY TEAM". A column added or moved here has to be added or
// moved in both of them.
enum Column
{
    kDate,
    kType,
    kAwayLogo,
    kAway,
    kHomeLogo,
    kHome,
    kResult,
    kScore,
    kColumnCount
};

// The screen's own look: a dark panel like the home page's, light rows and the header of the home boxes.
const char* const kScheduleStyle = R"(
BackgroundLabel#team_schedule_box {
    background-color: rgba(22, 27, 34, 88%);
    border: 1px solid #2a333e;
    border-radius: 3px;
}
QTreeWidget#NoHover {
    background: transparent;
    alternate-background-color: rgba(255, 255, 255, 5%);
    color: #e6edf3;
    border: none;
    font-size: 13px;
}
QTreeWidget#NoHover QHeaderView::section {
    background-color: #222a34;
    color: #c9d4de;
    border: none;
    font-size: 11px;
    font-weight: bold;
    padding: 2px 4px;
}
QLabel#table_click { background: transparent; font-size: 13px; }
)";

// The two team columns share what the fixed columns leave.
const QList<int> kWidths = {150, 125, 50, -200, 50, -200, 75, 75};

// A row without a known team gets an empty icon, so its logo cell stays blank and nothing is read
// through the null pointer.
QIcon logoIcon(CTeam* team)
{
    return team ? QIcon(QPixmap::fromImage(team->GetLogo())) : QIcon();
}

}  // namespace

// The widgets come first because updateScreen fills m_table straight away.
TeamScheduleScreen::TeamScheduleScreen(QWidget* parent) : ScreenBase(parent, ScreenId::TeamSchedule)
{
    buildWidgets();
    updateScreen();
}

// The entry holds the team id, the remembered row and the team type at positions 0, 1 and 2, the
// order in which saveHistoryState writes them; a change to one side needs the same change on the
// other.
TeamScheduleScreen::TeamScheduleScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::TeamSchedule)
{
    // A negative stored row becomes 0, the first game.
    m_rememberedRow = qMax(0, historyInt(entry, 1, 0));
    const int id = historyInt(entry, 0, -1);
    // The type picks which of the three lookups the id is passed to, so an id is only meaningful
    // together with its type. An entry without a type is read as a club.
    switch (historyInt(entry, 2, TEAM_TYPE_CLUB)) {
    case TEAM_TYPE_CLUB: m_team = CTeam::get(id); break;
    case TEAM_TYPE_ALL_STAR: m_team = CTeam::getAllStar(id); break;
    case TEAM_TYPE_NATIONAL: m_team = CTeam::getNational(id); break;
    default: break;
    }
    // Back to the schedule that was on view: the remembered row belongs to that team's list. Only a club can be
    // put on view again; otherwise the team on view stays.
    if (m_team && m_team->teamType == TEAM_TYPE_CLUB)
        selectClub(m_team->id);
    // The club has to be selected before this point: updateScreen takes m_team from subjectTeam()
    // again, so the team looked up above reaches the table only through that selection.
    buildWidgets();
    updateScreen();
}

TeamScheduleScreen::~TeamScheduleScreen() = default;

void TeamScheduleScreen::saveHistoryState()
{
    pushScreenHistory({m_team ? m_team->id : -1, m_rememberedRow, m_team ? int(m_team->teamType) : 0},
                      ScreenId::TeamSchedule);
}

void TeamScheduleScreen::buildWidgets()
{
    setObjectName(QStringLiteral("HomeScreen"));
    setStyleSheet(QLatin1String(kScheduleStyle));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    // Read after setGeometry, since the panel and the table are sized from these numbers.
    const int w = width();
    const int h = height();

    m_background = new BackgroundLabel(this, QString());
    m_background->setObjectName(QStringLiteral("team_schedule_box"));
    m_background->setGeometry(5, 5, w - 10, h - 10);
    // The panel has no title: its title line stays out of the way.
    if (auto* title = m_background->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel")))
        title->hide();

    m_table = new Table(m_background);
    auto* header = new Header(m_table);
    header->setObjectName(QStringLiteral("Header"));
    m_table->setHeader(header);
    m_table->setObjectName(QStringLiteral("NoHover"));
    m_table->setUniformRowHeights(true);
    // Relative to the panel, which is w - 10 by h - 10: the table ends at the panel's right edge
    // (5 + w - 15) and 14 pixels above its bottom (5 + h - 29 = h - 24).
    m_table->setGeometry(5, 5, w - 15, h - 29);
    m_table->setIconSize(QSize(50, 25));
    // Rows must stay in the order of the schedule, because the remembered row and the scroll row
    // are plain positions in it.
    m_table->setSortingEnabled(false);
    m_table->setAlternatingRowColors(true);
    // The header's tool tips and the mouse's back and forward buttons, where the table offers them.
    connect(header, &Header::changeEnter, m_table, &Table::prepareTooltip);
    connect(m_table, &Table::BackSlotClicked, this, &TeamScheduleScreen::BackSlotClicked);
    connect(m_table, &Table::NextSlotClicked, this, &TeamScheduleScreen::NextSlotClicked);
}

void TeamScheduleScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    if (parentWidget()) {
        const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
        // Setting the geometry can cause another resize event; the comparison ends that chain once
        // the screen has the wanted rectangle.
        if (geometry() != wanted)
            setGeometry(wanted);
    }
    if (m_background)
        m_background->setGeometry(5, 5, width() - 10, height() - 10);
}

// The label is made without a parent; the table takes ownership when setItemWidget places it. All
// links lead to one slot, which works out the row from the sending label.
QLabel* TeamScheduleScreen::linkLabel(const QString& text, Qt::Alignment alignment)
{
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("table_click"));
    label->setAlignment(alignment);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(label, &QLabel::linkActivated, this, &TeamScheduleScreen::openLabelLinkSlot);
    return label;
}

// Rebuilds the table from nothing for the team now on view. The table is hidden while it is
// filled, and it stays hidden when the schedule is not to be shown.
void TeamScheduleScreen::updateScreen()
{
    m_team = subjectTeam();
    emit UpdateUpperAreaInfo(-1, -1, m_team, -1, -1);

    m_table->hide();
    m_table->clear();
    const QStringList headers = {tr("DATE"), tr("TYPE"), QStringLiteral(" "), tr("AWAY TEAM"), QStringLiteral(" "),
                                 tr("HOME TEAM"), QString(), tr("SCORE")};
    m_table->setColumns(kWidths, headers);
    QTreeWidgetItem* headerItem = m_table->headerItem();
    // Only the last two columns, kResult and kScore (6 and 7), are centred; 0 to 5 are
    // left-aligned.
    for (int c = 0; c < kColumnCount; ++c)
        headerItem->setTextAlignment(c, c >= kResult ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);

    const TeamSchedule schedule = teamScheduleRows(m_team);
    if (!schedule.shown)
        return;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    for (const TeamScheduleRow& row : schedule.rows) {
        // Constructed with the table as parent, the item is already in the tree when setItemWidget
        // needs it below.
        auto* item = new TableItem(m_table);
        item->setText(kDate, row.date);
        item->setTextAlignment(kDate, left);
        item->setText(kType, row.type);
        item->setTextAlignment(kType, left);
        item->setIcon(kAwayLogo, logoIcon(row.away));
        item->setTextAlignment(kAwayLogo, Qt::AlignCenter);
        item->setIcon(kHomeLogo, logoIcon(row.home));
        item->setTextAlignment(kHomeLogo, Qt::AlignCenter);
        item->setText(kResult, row.result);
        item->setTextAlignment(kResult, Qt::AlignCenter);
        // These three cells carry no item text; their content is the label, and rowOfCellWidget
        // searches exactly these columns.
        m_table->setItemWidget(item, kAway, linkLabel(row.awayLink, left));
        m_table->setItemWidget(item, kHome, linkLabel(row.homeLink, left));
        m_table->setItemWidget(item, kScore, linkLabel(row.scoreLink, Qt::AlignCenter));
    }
    m_table->show();
    // A negative result means no row to scroll to.
    const int scrollRow = teamScheduleScrollRow(schedule, m_rememberedRow);
    if (scrollRow >= 0)
        m_table->scrollToItem(m_table->topLevelItem(scrollRow));
}

// Compares widget pointers row by row, so the home label of the fifth game gives 4. Null, or a
// widget outside the link columns, gives -1.
int TeamScheduleScreen::rowOfCellWidget(const QWidget* widget) const
{
    if (!widget)
        return -1;
    for (int r = 0; r < m_table->topLevelItemCount(); ++r) {
        QTreeWidgetItem* item = m_table->topLevelItem(r);
        for (int c : {kAway, kHome, kScore})
            if (m_table->itemWidget(item, c) == widget)
                return r;
    }
    return -1;
}

void TeamScheduleScreen::openLabelLinkSlot(QString text)
{
    // A click on a link label leaves the table's current row where it was: the row is the one holding the label.
    const int row = rowOfCellWidget(qobject_cast<QWidget*>(sender()));
    // Without a sending label the current row is used, and row 0 when there is no current item
    // either. This is stored before any screen is opened, because saveHistoryState writes it into
    // the entry to come back to.
    m_rememberedRow = row >= 0 ? row : qMax(0, m_table->indexOfTopLevelItem(m_table->currentItem()));

    const int league = m_team ? m_team->leagueId : -1;
    const TeamScheduleLinkAction action = teamScheduleLinkAction(text, league);
    switch (action.kind) {
    case TeamScheduleLinkAction::OpenRoster:
        openScreen(ScreenRequest::roster(-1, -1).ofClub(action.number).inNationalView(action.national));
        break;
    case TeamScheduleLinkAction::OpenBoxScore:
        // The game and tournament go through these globals, as the request itself is given only
        // the all-star flag and the league; they are therefore set before openScreen.
        g_CurrentGameIndex = action.number;
        g_CurrentTournamentIndex = action.tournament;
        // A team outside every league leaves no league selected for the box score.
        if (league < 0)
            selectLeague(uint16_t(0xFFFF));
        openScreen(ScreenRequest::boxscore(action.allStar).ofLeague(league));
        break;
    case TeamScheduleLinkAction::Nothing:
        break;
    }
}
