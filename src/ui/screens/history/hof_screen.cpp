// HofScreen: the box and table, the rows from the core's Hall of Fame rows, the click to a profile, the history.
#include "ui/screens/history/hof_screen.h"

#include "app/history/hof_rows.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "foundation/globals.h"
#include "ui/screens/history/history_style.h"
#include "ui/screens/player_list_screen_parts.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/nation.h"

#include <QtCore/QVariant>
#include <QtWidgets/QLabel>

// The mode and row keep their starting values here, and buildUi fills the table at once.
HofScreen::HofScreen(QWidget* parent) : ScreenBase(parent, ScreenId::Hof)
{
    buildUi();
}

// Slot 0 is the mode and slot 1 the row, the order in which saveHistoryState writes them. Both are
// set before buildUi, which already reads them while filling. A negative row becomes 0.
HofScreen::HofScreen(const ScreenHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, ScreenId::Hof)
{
    m_mode = uint16_t(historyInt(entry, 0, 0));
    m_currentRow = std::max(0, historyInt(entry, 1, 0));
    buildUi();
}

HofScreen::~HofScreen() = default;

void HofScreen::saveHistoryState()
{
    pushScreenHistory({int(m_mode), m_currentRow}, ScreenId::Hof);
}

void HofScreen::buildUi()
{
    setObjectName(QStringLiteral("HomeScreen"));
    setStyleSheet(QLatin1String(historyScreenStyle()));
    // The screen gets its place first, because the sizes of the box, the table and the note are
    // all worked out from its width and height.
    placeInContentArea(this);
    const int w = width();
    const int h = height();
    m_box = new BackgroundLabel(this, QString());
    m_box->setObjectName(QStringLiteral("history_box"));
    // The box has no title: its title line stays out of the way.
    if (auto* title = m_box->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel")))
        title->hide();
    m_box->setGeometry(5, 5, w - 10, h - 10);
    m_table = new Table(m_box);
    auto* header = new Header(m_table);
    header->setObjectName(QStringLiteral("Header"));
    m_table->setHeader(header);
    m_table->setObjectName(QStringLiteral("alternate_row_color"));
    m_table->setGeometry(0, 5, w - 10, h - 25);
    m_table->setIconSize(QSize(70, 15));
    m_table->setSortingEnabled(true);
    m_table->setAlternatingRowColors(true);
    connect(header, &Header::changeEnter, m_table, &Table::prepareTooltip);
    connect(m_table, &Table::BackSlotClicked, this, &HofScreen::BackSlotClicked);
    connect(m_table, &Table::NextSlotClicked, this, &HofScreen::NextSlotClicked);
    connect(m_table, &Table::itemClicked, this, &HofScreen::OpenPlayerSlot);
    m_idColumn = 0;
    // Inside the empty table, under its header.
    m_emptyNote = new QLabel(m_table->viewport());
    m_emptyNote->setObjectName(QStringLiteral("hof_empty_note"));
    m_emptyNote->setAlignment(Qt::AlignCenter);
    m_emptyNote->setWordWrap(true);
    // Clicks on the note go through to the table beneath it.
    m_emptyNote->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_emptyNote->setGeometry(10, 40, w - 40, 60);
    m_emptyNote->hide();
    // This comes last: updateScreen uses the table and the note and decides whether the note is
    // shown.
    updateScreen();
}

// The checks let an event pass while the box or the note does not exist yet. The margins repeat
// those in buildUi, so they have to change in both places.
void HofScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    placeInContentArea(this);
    if (m_box)
        m_box->setGeometry(5, 5, width() - 10, height() - 10);
    if (m_emptyNote)
        m_emptyNote->setGeometry(10, 40, width() - 40, 60);
}

void HofScreen::updateScreen()
{
    clearTableSortRoles();
    g_SortRolePositionName = 0;
    g_SortRoleLastName = 1;
    g_IdColumn = kHofIdColumn;
    // Sorting is off while the rows go in; otherwise the table would reorder itself during the
    // filling. It comes back on after the last row.
    m_table->setSortingEnabled(false);
    m_table->clear();
    const QStringList headers = hofColumnHeaders(m_mode);
    if (headers.isEmpty())
        return;
    QList<int> widths = hofColumnWidths(m_mode).toList();
    QStringList labels;
    for (const QString& text : headers)
        labels << tr(text.toUtf8().constData());
    // The id column sits at 26, hidden, whatever the mode's last visible column.
    while (widths.size() < kHofIdColumn + 1) {
        // Widths and labels grow together up to 27 columns, 0 to 26. With 20 visible columns,
        // seven of width 1 are added and then hidden.
        widths << 1;
        labels << QString();
    }
    m_table->setColumns(widths, labels);
    for (int c = headers.size(); c <= kHofIdColumn; ++c)
        m_table->setColumnHidden(c, true);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const QList<HofRow> rows = hofRows(m_mode);
    // An empty table says why it is empty.
    m_emptyNote->setText(m_mode == kHofGoalies ? tr("No goaltender has been inducted into the Hall of Fame yet.")
                                               : tr("No skater has been inducted into the Hall of Fame yet."));
    m_emptyNote->setVisible(rows.isEmpty());
    for (const HofRow& row : rows) {
        auto* item = new TableItem(m_table);
        item->isRetired = 1;
        item->setText(0, row.position);
        item->setText(1, row.name);
        item->setData(3, Qt::DisplayRole, row.firstYear);
        item->setData(4, Qt::DisplayRole, row.lastYear);
        // The sums start at column 5. For goalies the second one, i = 1 and so column 6, is
        // replaced by the row's ready-made minutes text; the others are stored as numbers and not
        // as text.
        for (int i = 0; i < row.sums.size(); ++i) {
            const int column = 5 + i;
            if (m_mode == kHofGoalies && column == 6)
                item->setText(column, row.minutes);
            else
                item->setData(column, Qt::DisplayRole, qlonglong(row.sums.at(i)));
        }
        item->setData(kHofIdColumn, Qt::DisplayRole, row.playerId);
        for (int c = 0; c < headers.size(); ++c)
            item->setTextAlignment(c, c < 2 ? left : right);
        // A negative index means no lookup, and a null nation leaves the cell without a flag.
        const Nation* nation = row.nationIndex >= 0 ? g_NationList.value(row.nationIndex) : nullptr;
        // A nation without its flag picture shows its abbreviation; one with neither leaves the cell empty.
        if (nation && (!nation->GetFlag().isNull() || !nation->GetAbbreviation().isEmpty())) {
            auto* flag = new QLabel;
            flag->setObjectName(QStringLiteral("hof_flag"));
            if (!nation->GetFlag().isNull())
                flag->setPixmap(nation->GetFlag().scaled(24, 14, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            else
                flag->setText(nation->GetAbbreviation());
            flag->setAlignment(Qt::AlignCenter);
            flag->setToolTip(nation->GetName());
            // The tree takes ownership of the label, which is why it is made without a parent.
            m_table->setItemWidget(item, 2, flag);
        }
        m_idColumn = kHofIdColumn;
    }
    m_table->setSortingEnabled(true);
    m_table->sortItems(hofDefaultSortColumn(m_mode), Qt::DescendingOrder);
    // The saved row is a position in the sorted list, so scrolling waits for the sort. If row 12
    // was saved and the list has five rows, topLevelItem returns null and nothing scrolls.
    if (QTreeWidgetItem* item = m_table->topLevelItem(m_currentRow))
        m_table->scrollToItem(item);
}

void HofScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    // The row is noted before the column is checked, so a click that opens no profile still
    // updates what saveHistoryState stores. Without a valid current index the old row stays.
    m_currentRow = m_table->currentIndex().isValid() ? m_table->currentIndex().row() : m_currentRow;
    if (column != 0 || !item)
        return;
    // The id is read back from the hidden column. m_idColumn points there as soon as one row has
    // been filled in, so it is set before a row can be clicked.
    openScreen(ScreenRequest::playerInfo(item->text(m_idColumn).toInt(), true, 0).withStrip());
}
