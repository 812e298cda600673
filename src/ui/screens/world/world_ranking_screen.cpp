// WorldRankingScreen: the table of the core's world ranking of the current year.
#include "ui/screens/world/world_ranking_screen.h"

#include "app/world/world_ranking.h"
#include "database/database.h"
#include "app/navigation/screen_history.h"
#include "world/nation.h"
#include "world/world_state.h"
#include "ui/tables/row_flag.h"
#include "ui/widgets/table.h"

// Shows the current year's world ranking, asked for afresh each time updateScreen() runs. The
// constructor calls the inherited buildTable() first because updateScreen() works on the m_table
// it creates. The history constructor delegates to the same path, so a restored page is filled
// exactly like a new one.
WorldRankingScreen::WorldRankingScreen(QWidget* parent) : WorldTableScreen(parent, ScreenId::WorldRanking)
{
    buildTable(false, false);
    updateScreen();
}

// The page keeps nothing: a return shows the ranking of the current year.
WorldRankingScreen::WorldRankingScreen(const ScreenHistoryEntry&, QWidget* parent) : WorldRankingScreen(parent) {}

WorldRankingScreen::~WorldRankingScreen() = default;

void WorldRankingScreen::saveHistoryState()
{
    pushScreenHistory({}, ScreenId::WorldRanking);
}

void WorldRankingScreen::updateScreen()
{
    m_table->clear();
    // Without a world state the ranking is requested for year 0.
    const uint16_t year = uint16_t(g_WorldState ? g_WorldState->current_year : 0);
    const WorldRanking ranking = worldRanking(year);
    QStringList labels = {tr("RANK"), tr("NATION"), QStringLiteral(" "), QStringLiteral("IIHF")};
    // Four fixed labels precede the result headings and two follow, so the eleven widths below fit
    // exactly five headings.
    labels += ranking.resultHeadings;
    labels << tr("TOTAL") << tr("CHANGE");
    m_table->setColumns({45, 0, 75, 75, 120, 120, 120, 120, 120, 120, 120}, labels);
    m_table->setHeaderStyle();
    for (const WorldRankingRow& row : ranking.rows) {
        auto* item = new TableItem(m_table);
        item->setText(0, QString::number(row.place));
        item->setText(1, row.name);
        if (const Nation* nation = Nation::get(row.nationIndex))
            item->setIcon(2, QIcon(boxedFlag(nation, kWorldTableFlagBox)));
        item->setText(3, row.division);
        // The five results fill columns 4 (k = 0) to 8 (k = 4), which is why the total starts at
        // 9.
        for (int k = 0; k < 5; ++k)
            item->setText(4 + k, QString::number(row.results[k]));
        item->setText(9, QString::number(row.total));
        item->setText(10, row.change);
    }
}
