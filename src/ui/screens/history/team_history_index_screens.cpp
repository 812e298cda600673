// TeamHistoryPlayerindexScreen and TeamHistoryStaffindexScreen: every player and every general manager or coach
// who served the club, with his totals there.
#include "ui/screens/history/team_history_screens.h"

#include "app/history/team_history.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "app/tables/personnel_columns.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "ui/tables/personnel_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/orders/staff_table_orders.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QHeaderView>

// ---- Player index

TeamHistoryPlayerindexScreen::TeamHistoryPlayerindexScreen(QWidget* parent)
    : TeamHistoryPage(parent, kTeamHistoryPlayerindexScreenId)
{
    build();
}

TeamHistoryPlayerindexScreen::TeamHistoryPlayerindexScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : TeamHistoryPage(parent, kTeamHistoryPlayerindexScreenId)
{
    m_team = teamHistoryTeamOf(entry, 0);
    // Saved values are forced into the sets the page uses: content 0 or 1, split 1 or 5, letter 0
    // to 26. The letter is later a combo index among 27 entries and an offset from 'A', so a
    // stored 30 becomes 26, Z.
    m_content = historyInt(entry, 1, 0) == 1 ? 1 : 0;
    m_split = historyInt(entry, 2, 1) == 5 ? 5 : 1;
    m_letter = qBound(0, historyInt(entry, 3, 0), 26);
    build();
}

TeamHistoryPlayerindexScreen::~TeamHistoryPlayerindexScreen() = default;

void TeamHistoryPlayerindexScreen::saveHistoryState()
{
    pushScreenHistory({m_team ? m_team->id : -1, m_content, m_split, m_letter}, kTeamHistoryPlayerindexScreenId);
}

void TeamHistoryPlayerindexScreen::build()
{
    buildFrame();
    // Index 0 is All and 1 to 26 are A to Z, the numbering m_letter uses.
    QStringList letters{tr("All")};
    for (char c = 'A'; c <= 'Z'; ++c)
        letters << QString(QLatin1Char(c));
    m_letterBox = addSelector(0, letters, 85);
    m_letterBox->view()->setMinimumHeight(400);
    m_contentBox = addSelector(1, {tr("Skater"), tr("Goalies")});
    m_splitBox = addSelector(2, {tr("Regular Season"), tr("Playoffs")});
    m_letterBox->setObjectName(QStringLiteral("letter_box"));
    m_contentBox->setObjectName(QStringLiteral("content_box"));
    m_splitBox->setObjectName(QStringLiteral("split_box"));
    // The boxes take over the state here, because TableFilterSlot later reads all three of them
    // back, whichever one changed.
    m_letterBox->setCurrentIndex(m_letter);
    m_contentBox->setCurrentIndex(m_content);
    m_splitBox->setCurrentIndex(m_split == 5 ? 1 : 0);
    for (ComboBox* box : {m_letterBox, m_contentBox, m_splitBox})
        connect(box, qOverload<int>(&ComboBox::activated), this, &TeamHistoryPlayerindexScreen::TableFilterSlot);
    // The builder ends with a refresh: the opener of this page refreshes nothing of its own.
    updateScreen();
}

void TeamHistoryPlayerindexScreen::TableFilterSlot(int)
{
    m_letter = m_letterBox->currentIndex();
    m_content = m_contentBox->currentIndex() == 1 ? 1 : 0;
    m_split = m_splitBox->currentIndex() == 1 ? 5 : 1;
    updateScreen();
}

void TeamHistoryPlayerindexScreen::updateScreen()
{
    takeSelectedTeam();
    const bool national = teamHistoryNationalMode();
    m_splitBox->setVisible(!national);
    m_table->setSortingEnabled(false);
    m_table->clear();
    // Letter 3 becomes 'A' + 2, C; for 0, All, a null QChar is passed.
    const QChar letter = m_letter > 0 ? QChar(QLatin1Char(char('A' + m_letter - 1))) : QChar();
    const TeamHistoryIndex index = teamHistoryPlayerIndex(m_team, m_content == 1, m_split, national, letter);
    QList<int> widths{55, 50, g_WindowWidth >= 1360 ? 150 : 120, 90};
    const int rest = index.headers.size() - 3;
    // The fixed columns and a reserve of 20 are taken off and the rest is shared: a table 1000
    // wide with a 120 name column and 12 headers leaves 665 over 8 columns, 83 each. The lower
    // bounds keep the divisor above zero and a share from falling below 40.
    const int share = std::max(40, (m_table->width() - 20 - 55 - 50 - widths[2] - 90) / std::max(1, rest - 1));
    for (int i = 1; i < rest; ++i)
        widths << share;
    QStringList labels{QString()};
    // The headers arrive as plain strings and are translated here; the empty first label is for
    // the rank column.
    for (const QString& h : index.headers)
        labels << tr(h.toUtf8().constData());
    setHistoryColumns(m_table, widths, labels, index.headers.size() + 1);
    for (const TeamHistoryIndexRow& row : index.rows) {
        auto* item = new TableItem(m_table);
        item->setText(1, row.position);
        item->setText(2, row.name);
        if (row.retired)
            item->setForeground(1, QColor(120, 120, 120));
        // cells and keys run in parallel, so keys needs at least as many entries; the first cell
        // falls in column 3, after rank, position and name.
        for (int i = 0; i < row.cells.size(); ++i)
            setFigureCell(item, 3 + i, row.cells.at(i), row.keys.at(i));
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        markPlayerRow(item, row.player->id, row.retired);
    }
    m_table->setSortingEnabled(true);
    m_table->sortItems(m_content == 1 ? 5 : 6, Qt::DescendingOrder);
    // Ranks are written after the sort, so the top row gets 1. Column 0 is not the sort column, so
    // writing it does not set off another sort.
    for (int r = 0; r < m_table->topLevelItemCount(); ++r)
        m_table->topLevelItem(r)->setText(0, QString::number(r + 1));
}

// ---- Staff index

TeamHistoryStaffindexScreen::TeamHistoryStaffindexScreen(QWidget* parent)
    : TeamHistoryPage(parent, kTeamHistoryStaffindexScreenId)
{
    buildStaffList();
}

TeamHistoryStaffindexScreen::TeamHistoryStaffindexScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : TeamHistoryPage(parent, kTeamHistoryStaffindexScreenId)
{
    m_team = teamHistoryTeamOf(entry, 0);
    // Any stored value but 1 counts as 0, so m_staffKind starts as 0 or 1.
    m_staffKind = historyInt(entry, 1, 0) == 1 ? 1 : 0;
    buildStaffList();
}

TeamHistoryStaffindexScreen::~TeamHistoryStaffindexScreen() = default;

void TeamHistoryStaffindexScreen::saveHistoryState()
{
    pushScreenHistory({m_team ? m_team->id : -1, m_staffKind}, kTeamHistoryStaffindexScreenId);
}

void TeamHistoryStaffindexScreen::updateScreen()
{
    // Runs first, because the list below is built for the m_team it leaves.
    takeSelectedTeam();
    showStaff(teamHistoryStaffList(m_team, m_staffKind), PersonnelTeamHistory);
}
