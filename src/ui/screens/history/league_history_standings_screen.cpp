// LeagueHistorySeasonStandingsScreen: a season's final standings by division, conference or league.
#include "ui/screens/history/league_history_screens.h"

#include "app/history/league_history.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "foundation/column_tooltips.h"
#include "foundation/globals.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>

namespace {

// Lists a season's final standings in one table, split into groups that each begin with a header
// row made of labels. build settles the year and the groupings that year offers, then calls
// updateScreen, which asks leagueHistoryStandings for the groups and rebuilds the rows. Choosing
// another grouping changes m_grouping and rebuilds again, while the list of groupings stays as
// build made it. A hidden column holds a row's team id, or -1 in header rows, and the click
// handler uses it to open the club's page for m_year.
constexpr int kTeamIdColumn = 17;

}  // namespace

LeagueHistorySeasonStandingsScreen::LeagueHistorySeasonStandingsScreen(QWidget* parent, int year)
    : LeagueHistoryPage(parent, ScreenId::LeagueHistorySeasonStandings, year)
{
    build();
}

// The grouping is set before build runs, because build preselects it and fills the table; an entry
// without a fourth value falls back to 0, Division.
LeagueHistorySeasonStandingsScreen::LeagueHistorySeasonStandingsScreen(const ScreenHistoryEntry& entry,
                                                                       QWidget* parent)
    : LeagueHistoryPage(parent, ScreenId::LeagueHistorySeasonStandings, entry), m_grouping(historyInt(entry, 3, 0))
{
    build();
}

void LeagueHistorySeasonStandingsScreen::saveHistoryState()
{
    pushPageHistory({m_year, m_grouping});
}

void LeagueHistorySeasonStandingsScreen::build()
{
    buildFrame(5, false);
    m_header = new Header(this);
    m_header->setObjectName(QStringLiteral("Header"));
    m_header->hide();
    m_table = new Table(m_panel);
    m_table->setObjectName(QStringLiteral("alternate_row_color"));
    // Header rows hold label widgets and club rows icons up to 23 pixels high, so the rows need
    // not share one height.
    m_table->setUniformRowHeights(false);
    m_table->setIconSize(QSize(35, 23));
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setGeometry(0, 35, m_panel->width(), m_panel->height() - 60);
    // Header rows are ordinary items here, so any sorting would pull them away from their clubs.
    m_table->setSortingEnabled(false);
    connect(m_table, &Table::itemClicked, this, &LeagueHistorySeasonStandingsScreen::OpenTeamSlot);
    connect(m_table, &Table::BackSlotClicked, this, &LeagueHistorySeasonStandingsScreen::BackSlotClicked);
    connect(m_table, &Table::NextSlotClicked, this, &LeagueHistorySeasonStandingsScreen::NextSlotClicked);
    m_legend = new QLabel(tr("P = Made Playoffs,  C Won Playoffs"), m_panel);
    m_legend->setObjectName(QStringLiteral("standings_legend"));
    m_legend->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_legend->setGeometry(0, m_panel->height() - 22, m_table->width() - 5, 20);
    m_groupingBox = addSelector(0, {}, 120);
    m_groupingBox->setObjectName(QStringLiteral("grouping_box"));
    connect(m_groupingBox, qOverload<int>(&ComboBox::activated), this,
            &LeagueHistorySeasonStandingsScreen::TableContentSlot);
    // A season the league has no record of (one before the world began) opens on the running season.
    m_year = leagueHistoryRecordedSeason(leagueSubject().league, m_year);
    // The groupings the season offers are worked out once, for the year the page opens with.
    bool divisions = false, conferences = false;
    leagueHistoryStandingsGroupings(leagueSubject().league, m_year, m_grouping, divisions, conferences);
    // Each choice carries its grouping number as data, since its index shifts when one is absent:
    // with conferences but no divisions, index 0 stands for grouping 1.
    if (divisions)
        m_groupingBox->addItem(tr("Division"), 0);
    if (conferences)
        m_groupingBox->addItem(tr("Conference"), 1);
    m_groupingBox->addItem(tr("League"), 2);
    // findData gives -1 for a grouping the season does not offer; the first entry is then
    // selected. League is added unconditionally, so there is one.
    m_groupingBox->setCurrentIndex(std::max(0, m_groupingBox->findData(m_grouping)));
    updateScreen();
}

void LeagueHistorySeasonStandingsScreen::TableContentSlot(int index)
{
    const QVariant data = m_groupingBox->itemData(index);
    if (!data.isValid())
        return;
    m_grouping = data.toInt();
    updateScreen();
}

void LeagueHistorySeasonStandingsScreen::updateScreen()
{
    takeSubject(m_year);
    m_table->hide();
    m_table->clear();
    const LeagueHistoryStandings standings = leagueHistoryStandings(m_league, m_year, m_grouping);
    m_table->setColumns({50, 50, 185, -50, -50, -50, -50, -50, -50, -50, -50}, {});
    // Eleven widths cover the visible columns; the count is then raised to 18 so that column 17
    // can hold the id, and 11 to 17 are hidden.
    m_table->setColumnCount(18);
    for (int c = 11; c < 18; ++c)
        m_table->setColumnHidden(c, true);
    m_table->header()->hide();
    const QString sixth = standings.tiesLayout ? tr("T") : tr("OT/L");
    for (const LeagueHistoryStandingsGroup& group : standings.groups) {
        auto* head = new TableItem(m_table);
        // The -1 makes OpenTeamSlot ignore clicks on a header row.
        head->setText(kTeamIdColumn, QStringLiteral("-1"));
        const QString titles[] = {QString(), QString(), group.title, tr("GP"), tr("W"), tr("L"),
                                  sixth,     tr("P"),   tr("GF"),    tr("GA"), tr("DIFF")};
        for (int c = 0; c < 11; ++c) {
            auto* label = new HeaderLabel;
            label->setObjectName(QStringLiteral("standings_table_header"));
            label->setText(titles[c]);
            label->setToolTip(columnHeaderToolTip(titles[c]));
            if (c >= 3)
                label->setAlignment(Qt::AlignCenter);
            // The tree takes ownership of the label, which is why it is created without a parent.
            m_table->setItemWidget(head, c, label);
        }
        for (const LeagueHistoryStandingsRow& row : group.rows) {
            auto* item = new TableItem(m_table);
            item->setData(0, Qt::DisplayRole, row.position);
            if (row.team && !row.team->GetLogo().isNull())
                item->setIcon(1, QIcon(QPixmap::fromImage(row.team->GetLogo())));
            item->setText(2, row.name);
            // In the order of columns 3 to 10; the last is the goal difference, so 250 for and 210
            // against gives 40. Points land in column 7, which is set bold below with position and
            // name.
            const int values[] = {row.games,  row.wins,     row.losses,       row.sixth,
                                  row.points, row.goalsFor, row.goalsAgainst, row.goalsFor - row.goalsAgainst};
            for (int i = 0; i < 8; ++i) {
                item->setData(3 + i, Qt::DisplayRole, values[i]);
                item->setTextAlignment(3 + i, Qt::AlignCenter);
            }
            for (int c : {0, 2, 7}) {
                QFont font = item->font(c);
                font.setBold(true);
                item->setFont(c, font);
            }
            item->setText(kTeamIdColumn, QString::number(row.teamId));
        }
    }
    m_table->setVisible(!standings.groups.isEmpty());
}

void LeagueHistorySeasonStandingsScreen::OpenTeamSlot(QTreeWidgetItem* item, int column)
{
    if (!item || column != 0)
        return;
    bool ok = false;
    // An empty cell would convert to 0, a usable id, so ok is tested besides the sign.
    const int id = item->text(kTeamIdColumn).toInt(&ok);
    if (!ok || id < 0)
        return;
    g_NationalTeamsView = false;
    // An id past the end of the list selects -1, and the page still opens.
    selectClub(id < g_TeamList.size() ? id : -1);
    openScreen(ScreenRequest::teamHistorySeason(m_year).withStrip());
}

void LeagueHistorySeasonStandingsScreen::openTeam(CTeam*)
{
    openScreen(ScreenRequest::teamHistorySeason(m_year).withStrip());
}
