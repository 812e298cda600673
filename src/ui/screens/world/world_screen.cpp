// WorldScreen: the nations table from the core's counts, taken when the screen is built.
#include "ui/screens/world/world_screen.h"

#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/number_text.h"
#include "app/navigation/screen_history.h"
#include "world/nation.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"

WorldScreen::WorldScreen(QWidget* parent) : ScreenBase(parent, kWorldScreenId)
{
    m_rows = worldNationRows();
    buildWidgets();
    updateScreen();
}

WorldScreen::WorldScreen(const ScreenHistoryEntry&, QWidget* parent) : ScreenBase(parent, kWorldScreenId)
{
    m_rows = worldNationRows();
    buildWidgets();
    updateScreen();
}

WorldScreen::~WorldScreen() = default;

void WorldScreen::saveHistoryState()
{
    pushScreenHistory({}, kWorldScreenId);
}

void WorldScreen::buildWidgets()
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    m_box = new BackgroundLabel(this, QString());
    m_table = new Table(m_box);
    m_table->setObjectName(QStringLiteral("alternate_row_color"));
    auto* header = new Header(m_table);
    header->setObjectName(QStringLiteral("Header"));
    m_table->setHeader(header);
    m_table->setUniformRowHeights(false);
    m_table->setIconSize(QSize(35, 23));
    m_table->setSortingEnabled(false);
    connect(header, &Header::changeEnter, m_table, &Table::prepareTooltip);
    connect(m_table, &Table::itemClicked, this, &WorldScreen::OpenNationSlot);
    connect(m_table, &Table::BackSlotClicked, this, &WorldScreen::BackSlotClicked);
    connect(m_table, &Table::NextSlotClicked, this, &WorldScreen::NextSlotClicked);
    m_table->setColumns({0, 45, 35, 120, 120, 100, 100, 100, 100},
                        {tr("NATION"), tr("ABBR"), tr(" "), tr("CONTINENT"), tr("POPULATION"), tr("IIHF MEMBER"),
                         tr("LEAGUES"), tr("TEAMS"), tr("PLAYERS")});
    m_table->setHeaderStyle();
    resizeEvent(nullptr);
}

void WorldScreen::resizeEvent(QResizeEvent* event)
{
    if (event)
        ScreenBase::resizeEvent(event);
    if (parentWidget()) {
        const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
        if (geometry() != wanted)
            setGeometry(wanted);
    }
    if (!m_box)
        return;
    m_box->setGeometry(5, 5, width() - 10, height() - 10);
    m_table->setGeometry(0, 5, m_box->width(), m_box->height() - 15);
}

void WorldScreen::updateScreen()
{
    m_table->clear();
    for (const WorldNationRow& row : qAsConst(m_rows)) {
        auto* item = new TableItem(m_table);
        item->setText(0, row.name);
        item->setText(1, row.abbreviation);
        if (const Nation* nation = Nation::get(row.nationIndex))
            item->setIcon(2, QIcon(nation->GetFlag()));
        item->setText(3, row.continent);
        item->setText(4, row.population);
        item->setText(5, row.iihfMember);
        item->setText(6, groupedNumberText(row.leagues));
        item->setText(7, groupedNumberText(row.teams));
        item->setText(8, groupedNumberText(row.players));
    }
}

void WorldScreen::OpenNationSlot(QTreeWidgetItem*, int) {}
