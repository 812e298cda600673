// PlayerInfoScreen: the season page, its boxes and its refresh.
#include "ui/screens/player/player_info_screen.h"

#include "app/player/player_profile_season_stats.h"
#include "database/database.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtWidgets/QLabel>

namespace {

// Builds four stacked boxes with a table in each, and fills the tables from the statistics of
// m_player. The tables are kept in m_seasonTables by index, so buildSeasonPage must run before
// fillSeasonPage, which matches them in order with the tables it gets.
constexpr int kSeasonTableCount = 4;

}  // namespace

void PlayerInfoScreen::buildSeasonPage()
{
    const int cw = m_width / 4;
    const int x = cw + 10;
    const int w = m_width - cw - 15;
    const int h = m_height / 4 - 10;
    int above = 0;  // the heights of the boxes above
    for (int i = 0; i < kSeasonTableCount; ++i) {
        // The fourth box takes what the other three leave.
        const int height = i < kSeasonTableCount - 1 ? h : m_height - above - 25;
        // Each box adds one more gap of 5. At a height of 800 the first three are 190 high at 5,
        // 200 and 395; the fourth starts at 590 and is 800 - 570 - 25 = 205 high, ending 5 above
        // the foot.
        BackgroundLabel* box = makePageBox(SeasonPage, QString(), x, above + 5 * (i + 1), w, height);
        box->setObjectName(QStringLiteral("season_stats_box"));
        m_seasonBoxes[i] = box;
        Table* table = makePageTable(box, QStringLiteral("alternate_row_color"), false);
        table->setGeometry(0, 5, box->width() - (i < kSeasonTableCount - 1 ? 5 : 6), box->height() - 10);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setAlternatingRowColors(true);
        m_seasonTables[i] = table;
        above += box->height();
    }
}

void PlayerInfoScreen::fillSeasonPage()
{
    // All tables are emptied and hidden first, so one that gets no statistics below stays out of
    // sight.
    for (Table* table : m_seasonTables) {
        table->hide();
        table->clear();
    }
    const SeasonStatsPage page = seasonStatsPage(m_player);
    CTeam* club = m_player ? CTeam::get(m_player->GetTeamId()) : nullptr;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    for (int i = 0; i < page.tables.size() && i < kSeasonTableCount; ++i) {
        const SeasonStatsTable& stats = page.tables.at(i);
        Table* table = m_seasonTables[i];
        table->setColumnCount(stats.widths.size());
        table->setColumns(stats.widths, stats.captions);
        QTreeWidgetItem* header = table->headerItem();
        for (int c = 0; c < stats.widths.size(); ++c)
            header->setTextAlignment(c, c == 0 ? left : right);
        for (const SeasonStatsRow& row : stats.rows) {
            auto* item = new TableItem(table);
            item->setText(0, row.label);
            item->setTextAlignment(0, left);
            for (int c = 0; c < row.values.size(); ++c) {
                // Column 0 holds the row's label, so value c goes to column c + 1, and a row of n
                // values needs n + 1 widths.
                item->setData(c + 1, Qt::DisplayRole, row.values.at(c));
                item->setTextAlignment(c + 1, right);
            }
        }
        table->show();
        table->setHeaderStyle(club);
    }
    if (page.goalie)
        for (int i = 2; i < kSeasonTableCount; ++i)
            m_seasonBoxes[i]->hide();
}
