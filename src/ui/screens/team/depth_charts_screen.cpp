// DepthChartsScreen: the three panels and tables, filled from the core's depth chart, prospects and picks.
#include "ui/screens/team/depth_charts_screen.h"
#include "ui/tables/row_flag.h"

#include "app/team/depth_chart.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "ui/screens/team/team_panels.h"
#include "ui/widgets/star_labels.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"

#include <QtWidgets/QLabel>

namespace {

// Reads the number between '#' and the next space: "Player#57 x" gives 57. Text without '#' gives
// -1, which both link slots reject; a part that is not a number gives 0, as toInt does on failure.
int linkId(const QString& text)
{
    const int hash = text.indexOf(QLatin1Char('#'));
    return hash < 0 ? -1 : text.mid(hash + 1).section(QLatin1Char(' '), 0, 0).toInt();
}

// The table takes its size from the box at this moment, so the box must be laid out first: one of
// 700 by 395 gives a table of 690 by 365 that starts 30 pixels down.
Table* makeTable(BackgroundLabel* box)
{
    auto* table = new Table(box);
    auto* header = new Header(table);
    header->setObjectName(QStringLiteral("Header"));
    table->setHeader(header);
    table->setObjectName(QStringLiteral("alternate_row_color"));
    table->setUniformRowHeights(false);
    table->setIconSize(QSize(70, 45));
    table->setGeometry(5, 30, box->width() - 10, box->height() - 30);
    table->setSortingEnabled(false);
    QObject::connect(header, &Header::changeEnter, table, &Table::prepareTooltip);
    return table;
}

void leftHeaders(Table* table, std::initializer_list<int> columns)
{
    for (int c : columns)
        table->headerItem()->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

// A fresh visit resets the shared sort globals, while a restored one reads them from its entry.
// The widgets must exist before updateScreen, which uses the tables without null checks.
DepthChartsScreen::DepthChartsScreen(QWidget* parent) : ScreenBase(parent, ScreenId::DepthCharts)
{
    m_teamId = subjectClub();
    g_SortAscending = 1;
    g_SortColumn = 1;
    buildWidgets();
    updateScreen();
}

DepthChartsScreen::DepthChartsScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::DepthCharts)
{
    // Slots 0 to 5 follow the order in which saveHistoryState pushes them; a change to one list
    // needs the same change in the other. updateScreen then replaces m_teamId with the id of the
    // team on view.
    m_teamId = historyInt(entry, 0, -1);
    m_placeholders[0] = historyInt(entry, 1, -1);
    m_placeholders[1] = historyInt(entry, 2, 21);
    g_SortColumn = historyInt(entry, 3, g_SortColumn);
    g_SortAscending = historyInt(entry, 4, 1) != 0 ? 1 : 0;
    m_placeholders[2] = historyInt(entry, 5, 0);
    buildWidgets();
    updateScreen();
}

DepthChartsScreen::~DepthChartsScreen() = default;

void DepthChartsScreen::saveHistoryState()
{
    pushScreenHistory({m_teamId, m_placeholders[0], m_placeholders[1], g_SortColumn, int(g_SortAscending),
                       m_placeholders[2]},
                      ScreenId::DepthCharts);
}

void DepthChartsScreen::buildWidgets()
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    m_depthBox = new BackgroundLabel(this, QStringLiteral("DEPTH CHARTS"));
    m_prospectsBox = new BackgroundLabel(this, QStringLiteral("PROSPECTS"));
    m_picksBox = new BackgroundLabel(this, QStringLiteral("DRAFT PICKS"));
    layoutBoxes();
    m_depth = makeTable(m_depthBox);
    m_depth->setObjectName(QStringLiteral("NoHover"));
    m_depth->setFocusPolicy(Qt::NoFocus);
    m_depth->setSelectionMode(QAbstractItemView::NoSelection);
    m_prospects = makeTable(m_prospectsBox);
    connect(m_prospects, &Table::itemClicked, this, &DepthChartsScreen::OpenPlayerSlot);
    m_picks = makeTable(m_picksBox);
}

// The upper half goes to the depth chart; the lower half is split 70 to 30. A screen of 1010 by
// 810 gives W = 1000 and H = 400: prospects start at y 410 with width 700 and height 395, picks at
// x 710 with width 295, so the boxes end 5 pixels short of the right and bottom edges.
void DepthChartsScreen::layoutBoxes()
{
    const int W = width() - 10;
    const int H = (height() - 10) / 2;
    m_depthBox->setGeometry(5, 5, W, H);
    m_prospectsBox->setGeometry(5, H + 10, int(W * 0.7), H - 5);
    m_picksBox->setGeometry(m_prospectsBox->width() + 10, H + 10, int(W * 0.3 - 5), H - 5);
    for (BackgroundLabel* box : {m_depthBox, m_prospectsBox, m_picksBox})
        fitPanelTitle(box);
}

void DepthChartsScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    if (parentWidget()) {
        const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
        // A new size set here triggers another resizeEvent, so setGeometry is called only when the
        // geometry differs; the nested call then finds it as wanted and stops.
        if (geometry() != wanted)
            setGeometry(wanted);
    }
    // A resize may arrive before buildWidgets has made the boxes; the first of the three is tested
    // for all of them.
    if (m_depthBox)
        layoutBoxes();
}

// The label starts as a child of the screen and passes to a table when updateScreen gives it to
// setItemWidget. qOverload picks the QString slot, because a signal taking an int has the same
// name.
QLabel* DepthChartsScreen::linkLabel(const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("table_click"));
    label->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(label, &QLabel::linkActivated, this, &DepthChartsScreen::openLabelLinkSlot);
    connect(label, &QLabel::linkHovered, this, qOverload<QString>(&DepthChartsScreen::OpenPlayerPopup));
    return label;
}

void DepthChartsScreen::updateScreen()
{
    // Of the list the subject names: the national panel turns the page on view to a national team.
    m_team = subjectTeam();
    m_teamId = m_team ? m_team->id : subjectClub();
    // Null both without a team and without a league, so the one test below covers both cases.
    const CLeague* league = m_team ? CLeague::get(m_team->GetLeagueId()) : nullptr;
    if (!league) {
        // No depth chart without a league (a national team has none): not the last club's tables either.
        for (Table* table : {m_depth, m_prospects, m_picks})
            table->clear();
        return;
    }

    for (Table* table : {m_depth, m_prospects, m_picks})
        table->setHeaderStyle(m_team);
    // Each table is hidden while it is emptied and refilled, so that it is not redrawn for every
    // new row and cell widget.
    m_depth->hide();
    m_depth->clear();
    m_depth->setColumns({-1, 245, 245, 245, 245, 245},
                        {tr("#"), tr("Goalies"), tr("Defencemen"), tr("Left Wings"), tr("Centers"), tr("Right Wings")});
    leftHeaders(m_depth, {0, 1, 2, 3, 4, 5});
    const auto columns = depthChartColumns(*m_team);
    // The longest of the five lists sets the row count, capped by kDepthChartRows. Lists of 3, 8,
    // 4, 5 and 4 players ask for 8 rows; in the fourth (r = 3) just the goalie cell stays empty.
    int rows = 0;
    for (const auto& list : columns)
        rows = qMax(rows, list.size());
    for (int r = 0; r < rows && r < kDepthChartRows; ++r) {
        auto* item = new TableItem(m_depth);
        item->setData(0, Qt::DisplayRole, r + 1);
        for (int c = 0; c < 5; ++c)
            if (r < columns[size_t(c)].size())
                m_depth->setItemWidget(item, c + 1, linkLabel(depthChartPlayerLink(*columns[size_t(c)].at(r), *m_team)));
    }
    m_depth->show();
    // Where the prospects' player ids are kept: one past the eight captioned columns, 0 to 7. The
    // fill below writes to column 8 and OpenPlayerSlot reads it back, so the two numbers must
    // agree.
    m_idColumn = 8;

    m_prospects->hide();
    m_prospects->clear();
    m_prospects->setColumns({45, -1, 50, 50, 85, 85, 210, 65},
                            {tr("#"), tr("Name"), tr("Nat"), tr("Age"), tr("Pos"), tr("Potential"), tr("Team"),
                             tr("League")});
    leftHeaders(m_prospects, {0, 1, 4, 5, 6});
    int n = 0;
    for (CPlayer* player : depthChartProspects(*m_team)) {
        auto* item = new TableItem(m_prospects);
        item->setData(0, Qt::DisplayRole, ++n);
        item->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
        m_prospects->setItemWidget(item, 1, linkLabel(depthChartPlayerLink(*player, *m_team)));
        auto* flag = new QLabel(this);
        flag->setAlignment(Qt::AlignCenter);
        // The index is checked against the nation list before the lookup; a player whose nation is
        // not found keeps an empty label in this cell.
        if (const Nation* nation = player->nation < g_NationList.size() ? Nation::get(player->nation) : nullptr) {
            flag->setPixmap(rowFlag(nation));
            flag->setToolTip(nation->GetName());
        }
        m_prospects->setItemWidget(item, 2, flag);
        item->setData(3, Qt::DisplayRole, int(player->GetAge()));
        item->setTextAlignment(3, Qt::AlignCenter);
        item->setText(4, player->GetPlayablePositionsText());
        item->setTextAlignment(4, Qt::AlignCenter);
        m_prospects->setItemWidget(item, 5, new StarLabel(this, player, true, true));
        // A player without a club gets "Free Agent" and, since the league is reached through the
        // club, "-" for it; a club without a league also shows "-".
        const CTeam* club = CTeam::get(player->GetTeamId());
        item->setText(6, club ? club->GetFullName(-1) : tr("Free Agent"));
        const CLeague* clubLeague = club ? CLeague::get(club->GetLeagueId()) : nullptr;
        item->setText(7, clubLeague ? clubLeague->GetAbbreviation() : QStringLiteral("-"));
        item->setTextAlignment(7, Qt::AlignCenter);
        item->setText(8, QString::number(player->id));
    }
    m_prospects->show();

    m_picks->hide();
    m_picks->clear();
    m_picks->setColumns({-1, 85, 225}, {tr("Pick"), tr("Round"), tr("Team")});
    leftHeaders(m_picks, {0, 1, 2});
    for (const DepthChartPick& pick : depthChartPicks(*m_team)) {
        auto* item = new TableItem(m_picks);
        item->setData(0, Qt::DisplayRole, pick.year);
        item->setText(1, tr("Round %1").arg(pick.round));
        item->setTextAlignment(1, Qt::AlignCenter);
        item->setText(2, pick.firstOwner);
        item->setTextAlignment(2, Qt::AlignCenter);
        item->setData(3, Qt::DisplayRole, pick.slot);
        item->setData(4, Qt::DisplayRole, pick.firstOwnerId);
    }
    m_picks->show();
}

// Answers clicks in the number column only; the name cell holds a link label, whose clicks go to
// openLabelLinkSlot.
void DepthChartsScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    if (!item || column != 0)
        return;
    openScreen(ScreenRequest::playerInfo(item->text(m_idColumn).toInt(), false, 0).withStrip());
}

void DepthChartsScreen::openLabelLinkSlot(QString text)
{
    if (!text.contains(QLatin1String("Player")))
        return;
    const int id = linkId(text);
    if (id < 0)
        return;
    openScreen(ScreenRequest::playerInfo(id, false, 0).withStrip());
}

// Driven by QLabel's linkHovered, which also fires with an empty text when the pointer leaves the
// link; that text lacks "Player", so it closes the popup. The last emit picks the signal with an
// int and a bool by its arguments and does not call this slot again.
void DepthChartsScreen::OpenPlayerPopup(QString text)
{
    if (!text.contains(QLatin1String("Player"))) {
        emit ClosePlayerPopup();
        return;
    }
    const int id = linkId(text);
    if (id >= 0)
        emit OpenPlayerPopup(id, false);
}
