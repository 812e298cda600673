// WorldTableScreen: the box and table of the world's pages and their layout.
#include "ui/screens/world/world_table_screen.h"

#include "app/navigation/app_globals.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"

// Lays out one table inside a box and keeps both fitted to the page. The constructor creates no
// widgets: a derived page calls buildTable() in its own constructor before it touches m_table.
// From then on resizeEvent() does the layout.
WorldTableScreen::WorldTableScreen(QWidget* parent, ScreenId screenId) : ScreenBase(parent, screenId) {}

WorldTableScreen::~WorldTableScreen() = default;

void WorldTableScreen::buildTable(bool clickableHeader, bool followContent)
{
    // Stored first because the resizeEvent() call at the end reads it.
    m_followContent = followContent;
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    m_box = new BackgroundLabel(this, QString());
    m_table = new Table(m_box);
    m_table->setObjectName(QStringLiteral("alternate_row_color"));
    auto* header = new Header(m_table);
    header->setObjectName(QStringLiteral("Header"));
    if (!clickableHeader)
        header->setSectionsClickable(false);
    m_table->setHeader(header);
    m_table->setUniformRowHeights(false);
    m_table->setIconSize(QSize(35, 23));
    m_table->setSortingEnabled(false);
    connect(header, &Header::changeEnter, m_table, &Table::prepareTooltip);
    connect(m_table, &Table::itemClicked, this, &WorldTableScreen::OpenNationSlot);
    connect(m_table, &Table::BackSlotClicked, this, &WorldTableScreen::BackSlotClicked);
    connect(m_table, &Table::NextSlotClicked, this, &WorldTableScreen::NextSlotClicked);
    // Lays out the new widgets at once; the null event marks a call that did not come from Qt.
    resizeEvent(nullptr);
}

void WorldTableScreen::resizeEvent(QResizeEvent* event)
{
    if (event)
        ScreenBase::resizeEvent(event);
    if (m_followContent && parentWidget()) {
        const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
        // setGeometry() can cause another resize event; the comparison ends that recursion once
        // the page is in place.
        if (geometry() != wanted)
            setGeometry(wanted);
    }
    // A resize can arrive before buildTable() has made the box.
    if (!m_box)
        return;
    // The table follows the page, so that the columns past its edge scroll instead of being cut.
    m_box->setGeometry(5, 5, width() - 10, height() - 10);
    // A page of 1000 x 700 gives a box of 990 x 690 and a table of 990 x 675, with 5 pixels free
    // above it and 10 below.
    m_table->setGeometry(0, 5, m_box->width(), m_box->height() - 15);
}

void WorldTableScreen::OpenNationSlot(QTreeWidgetItem*, int) {}
