// WorldScreen: the nations table from the core's counts, taken when the screen is built.
#include "ui/screens/world/world_screen.h"

#include "database/database.h"
#include "foundation/number_text.h"
#include "app/navigation/screen_history.h"
#include "world/nation.h"
#include "ui/tables/row_flag.h"
#include "ui/widgets/table.h"

// Lists the world's nations from rows counted once, in the constructor, and kept in m_rows. That
// count comes before updateScreen(), which only redraws the stored rows, so a refresh does not
// pick up later changes in the world. The columns are set once in buildWidgets(), which must also
// precede the first updateScreen().
WorldScreen::WorldScreen(QWidget* parent) : WorldTableScreen(parent, ScreenId::World)
{
    m_rows = worldNationRows();
    buildWidgets();
    updateScreen();
}

// The page keeps nothing: a return counts the world afresh.
WorldScreen::WorldScreen(const ScreenHistoryEntry&, QWidget* parent) : WorldScreen(parent) {}

WorldScreen::~WorldScreen() = default;

void WorldScreen::saveHistoryState()
{
    pushScreenHistory({}, ScreenId::World);
}

void WorldScreen::buildWidgets()
{
    buildTable(true, true);
    m_table->setColumns({0, 45, 35, 120, 120, 100, 100, 100, 100},
                        {tr("NATION"), tr("ABBR"), tr(" "), tr("CONTINENT"), tr("POPULATION"), tr("IIHF MEMBER"),
                         tr("LEAGUES"), tr("TEAMS"), tr("PLAYERS")});
    m_table->setHeaderStyle();
}

void WorldScreen::updateScreen()
{
    m_table->clear();
    // qAsConst keeps the range loop from detaching the shared QVector.
    for (const WorldNationRow& row : qAsConst(m_rows)) {
        auto* item = new TableItem(m_table);
        item->setText(0, row.name);
        item->setText(1, row.abbreviation);
        // A nation index that finds no nation leaves the flag cell empty; the rest of the row is
        // still filled.
        if (const Nation* nation = Nation::get(row.nationIndex))
            item->setIcon(2, QIcon(boxedFlag(nation, kWorldTableFlagBox)));
        item->setText(3, row.continent);
        // The population arrives as finished text, while the three counts below are formatted
        // here.
        item->setText(4, row.population);
        item->setText(5, row.iihfMember);
        item->setText(6, groupedNumberText(row.leagues));
        item->setText(7, groupedNumberText(row.teams));
        item->setText(8, groupedNumberText(row.players));
    }
}
