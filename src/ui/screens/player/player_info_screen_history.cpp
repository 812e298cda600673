// PlayerInfoScreen: the history page, its box with the view choice and its two tables, and their refresh.
#include "ui/screens/player/player_info_screen.h"

#include "app/player/player_history_lines.h"
#include "database/database.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/person_services.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QVariant>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>

namespace {

const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// Both tables are hidden before each fill, and only the chosen view shows one again. Since they
// lie at the same place, a table left visible could cover the other.
void resetTable(Table* table)
{
    table->clear();
    table->hide();
}

// Call it after setColumns, as it goes by the table's present column count.
void leftHeader(Table* table)
{
    QTreeWidgetItem* header = table->headerItem();
    for (int c = 0; c < table->columnCount(); ++c)
        header->setTextAlignment(c, kLeft);
}

// An empty cell of an entry row stays without a label: it would show nothing.
void setEventCell(Table* table, QTreeWidgetItem* item, int column, const QString& text, bool groupHeader)
{
    // A group header gets a label even for an empty text, so all its cells carry the header_two
    // name.
    if (text.isEmpty() && !groupHeader)
        return;
    // Created without a parent: setItemWidget hands the label to the table, which then owns it.
    auto* label = new HeaderLabel;
    label->setText(text);
    if (groupHeader)
        label->setObjectName(QStringLiteral("header_two"));
    // The text lives in the label and not in the item, so reading the item's own text for this
    // column gives nothing.
    table->setItemWidget(item, column, label);
}

}  // namespace

void PlayerInfoScreen::buildHistoryPage()
{
    const int cw = m_width / 4;
    m_historyBox = makePageBox(HistoryPage, QString(), cw + 10, 5, m_width - cw - 15, m_height - 10);
    m_historyBox->setObjectName(QStringLiteral("profile_history_box"));

    m_historyCombo = new ComboBox(m_historyBox);
    // The combo ends at y 28 and the tables start at 30. Their height, the box's less 55, leaves
    // 25 pixels free at the bottom.
    m_historyCombo->setGeometry(m_historyBox->width() - 135, 5, 130, 23);
    m_historyCombo->view()->setMinimumHeight(35);
    // The item data is the view constant. TableSetSlotHistory stores it in m_historyView, and
    // fillHistoryPage finds the entry again by the same value.
    m_historyCombo->addItem(tr("Complete History"), HISTORY_VIEW_COMPLETE);
    m_historyCombo->addItem(tr("Transactions"), HISTORY_VIEW_TRANSACTIONS);
    m_historyCombo->addItem(tr("Awards"), HISTORY_VIEW_AWARDS);
    m_historyCombo->addItem(tr("Injuries"), HISTORY_VIEW_INJURIES);
    m_historyCombo->setCurrentIndex(0);
    connect(m_historyCombo, qOverload<int>(&ComboBox::activated), this, &PlayerInfoScreen::TableSetSlotHistory);

    // The two tables lie at the same place; the view decides which one shows.
    for (Table** table : {&m_eventTable, &m_completeHistoryTable}) {
        *table = makePageTable(m_historyBox, QStringLiteral("NoHover"), false);
        (*table)->setGeometry(0, 30, m_historyBox->width(), m_historyBox->height() - 55);
    }
    m_eventTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The day-number column only orders the lines: one pixel wide, it shows nothing.
    m_completeHistoryTable->header()->setMinimumSectionSize(1);
}

// Goes by m_historyView, which the combo's slot sets before it calls updateScreen. Three views
// share the event table and differ in columns and rows; the complete history has a table of its
// own.
void PlayerInfoScreen::fillHistoryPage()
{
    resetTable(m_eventTable);
    resetTable(m_completeHistoryTable);
    // The choice shows the view on the page, also after a history entry restored it.
    const int entry = m_historyCombo->findData(m_historyView);
    // Selecting an entry from code does not emit activated, so this cannot start another refresh.
    // A view without an entry gives -1 and leaves the combo as it was.
    if (entry >= 0)
        m_historyCombo->setCurrentIndex(entry);
    switch (m_historyView) {
    // Returns instead of breaking because this view styles and shows its own table; the lines
    // after the switch would show the empty event table too.
    case HISTORY_VIEW_COMPLETE: fillCompleteHistory(); return;
    case HISTORY_VIEW_TRANSACTIONS: fillTransactionsView(); break;
    case HISTORY_VIEW_AWARDS: fillAwardsView(); break;
    case HISTORY_VIEW_INJURIES: fillInjuriesView(); break;
    // For an unknown view both tables stay hidden.
    default: return;
    }
    m_eventTable->setHeaderStyle(m_player ? CTeam::get(m_player->GetTeamId()) : nullptr);
    m_eventTable->show();
}

void PlayerInfoScreen::fillCompleteHistory()
{
    Table* table = m_completeHistoryTable;
    table->setColumns({120, -1, 1}, QStringList());
    for (const ProfileHistoryLine& line : completeHistoryLines(m_player, m_retired)) {
        auto* item = new TableItem(table);
        // A line with a season year of zero or more shows it as a number; a negative one means the
        // line has a date text instead.
        if (line.seasonYear >= 0)
            item->setData(0, Qt::DisplayRole, line.seasonYear);
        else
            item->setText(0, line.dateText);
        item->setTextAlignment(0, kLeft);
        if (line.hasLabel && !line.text.isEmpty()) {
            // The screen is only the first parent, as setItemWidget moves the label into the
            // table, which deletes it with its row.
            auto* label = new QLabel(line.text, this);
            if (line.linked)
                connect(label, &QLabel::linkActivated, this, &PlayerInfoScreen::openLabelLink);
            table->setItemWidget(item, 1, label);
        }
        // The Julian day is a plain count of days, so later dates give larger numbers: 1 January
        // 2000 is 2451545 and the next day 2451546. Stored as a number, it compares by value and
        // not as text.
        item->setData(2, Qt::DisplayRole, qint64(line.date.toJulianDay()));
    }
    table->setHeaderStyle(m_player ? CTeam::get(m_player->GetTeamId()) : nullptr);
    table->show();
}

// The headings come as rows among the data, marked by row.header, so the column titles are left
// empty.
void PlayerInfoScreen::fillTransactionsView()
{
    Table* table = m_eventTable;
    table->setColumns({175, 175, -1, 230}, QStringList());
    for (const ProfileTransactionRow& row : transactionViewRows(m_player, m_retired, worldCurrentDate())) {
        auto* item = new TableItem(table);
        setEventCell(table, item, 0, row.oldTeam, row.header);
        setEventCell(table, item, 1, row.newTeam, row.header);
        setEventCell(table, item, 2, row.date, row.header);
        setEventCell(table, item, 3, row.transaction, row.header);
        // Column 4 lies past the four that are set, so the player id is kept with the row without
        // being shown. Heading rows carry none.
        if (!row.header)
            item->setData(4, Qt::DisplayRole, row.playerId);
    }
}

void PlayerInfoScreen::fillAwardsView()
{
    Table* table = m_eventTable;
    table->setColumns({100, -1, 250}, awardViewHeaders());
    leftHeader(table);
    for (const ProfileAwardRow& row : awardViewRows(m_player)) {
        auto* item = new TableItem(table);
        // The order must follow awardViewHeaders and the widths above, since cells are placed by
        // index.
        const QString cells[] = {row.season, row.league, row.award};
        for (int c = 0; c < 3; ++c) {
            item->setText(c, cells[c]);
            item->setTextAlignment(c, kLeft);
        }
    }
}

// Built like the awards view, but with plain item text of date, injury and length in the order of
// injuryViewHeaders. fillHistoryPage styles and shows the table afterwards.
void PlayerInfoScreen::fillInjuriesView()
{
    Table* table = m_eventTable;
    table->setColumns({130, -1, 250}, injuryViewHeaders());
    leftHeader(table);
    for (const ProfileInjuryRow& row : injuryViewRows(m_player)) {
        auto* item = new TableItem(table);
        const QString cells[] = {row.date, row.injury, row.length};
        for (int c = 0; c < 3; ++c) {
            item->setText(c, cells[c]);
            item->setTextAlignment(c, kLeft);
        }
    }
}
