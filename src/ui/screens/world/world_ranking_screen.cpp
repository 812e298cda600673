// WorldRankingScreen: the table of the core's world ranking of the current year.
#include "ui/screens/world/world_ranking_screen.h"

#include "app/world/world_ranking.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "world/nation.h"
#include "world/world_state.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"

WorldRankingScreen::WorldRankingScreen(QWidget* parent) : ScreenBase(parent, kWorldRankingScreenId)
{
    buildWidgets();
    updateScreen();
}

WorldRankingScreen::WorldRankingScreen(const ScreenHistoryEntry&, QWidget* parent)
    : ScreenBase(parent, kWorldRankingScreenId)
{
    buildWidgets();
    updateScreen();
}

WorldRankingScreen::~WorldRankingScreen() = default;

void WorldRankingScreen::saveHistoryState()
{
    pushScreenHistory({}, kWorldRankingScreenId);
}

void WorldRankingScreen::buildWidgets()
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    m_box = new BackgroundLabel(this, QString());
    m_table = new Table(m_box);
    m_table->setObjectName(QStringLiteral("alternate_row_color"));
    auto* header = new Header(m_table);
    header->setObjectName(QStringLiteral("Header"));
    header->setSectionsClickable(false);
    m_table->setHeader(header);
    m_table->setUniformRowHeights(false);
    m_table->setIconSize(QSize(35, 23));
    m_table->setSortingEnabled(false);
    connect(header, &Header::changeEnter, m_table, &Table::prepareTooltip);
    connect(m_table, &Table::itemClicked, this, &WorldRankingScreen::OpenNationSlot);
    connect(m_table, &Table::BackSlotClicked, this, &WorldRankingScreen::BackSlotClicked);
    connect(m_table, &Table::NextSlotClicked, this, &WorldRankingScreen::NextSlotClicked);
    resizeEvent(nullptr);
}

void WorldRankingScreen::resizeEvent(QResizeEvent* event)
{
    if (event)
        ScreenBase::resizeEvent(event);
    if (!m_box)
        return;
    // The table follows the page, so that the columns past its edge scroll instead of being cut.
    m_box->setGeometry(5, 5, width() - 10, height() - 10);
    m_table->setGeometry(0, 5, m_box->width(), m_box->height() - 15);
}

void WorldRankingScreen::updateScreen()
{
    m_table->clear();
    const uint16_t year = uint16_t(g_WorldState ? g_WorldState->current_year : 0);
    const WorldRanking ranking = worldRanking(year);
    QStringList labels = {tr("RANK"), tr("NATION"), QStringLiteral(" "), QStringLiteral("IIHF")};
    labels += ranking.resultHeadings;
    labels << tr("TOTAL") << tr("CHANGE");
    m_table->setColumns({45, 0, 75, 75, 120, 120, 120, 120, 120, 120, 120}, labels);
    m_table->setHeaderStyle();
    for (const WorldRankingRow& row : ranking.rows) {
        auto* item = new TableItem(m_table);
        item->setText(0, QString::number(row.place));
        item->setText(1, row.name);
        if (const Nation* nation = Nation::get(row.nationIndex))
            item->setIcon(2, QIcon(nation->GetFlag()));
        item->setText(3, row.division);
        for (int k = 0; k < 5; ++k)
            item->setText(4 + k, QString::number(row.results[k]));
        item->setText(9, QString::number(row.total));
        item->setText(10, row.change);
    }
}

void WorldRankingScreen::OpenNationSlot(QTreeWidgetItem*, int) {}
