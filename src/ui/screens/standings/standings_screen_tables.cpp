// StandingsScreen: the start of every page and the table blocks of the league and group tables.
#include "ui/screens/standings/standings_screen.h"

#include "app/standings/bracket_slots.h"
#include "app/standings/standings_rows.h"
#include "database/database.h"
#include "foundation/column_tooltips.h"
#include "ui/widgets/playoff_bracket_box.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <limits>

namespace {

// The human manager's club stands out by its name: bold, 9 points, red.
void markUserTeam(TableItem* item, int column)
{
    // font() returns a copy, so the changed font has to be set on the item again.
    QFont font = item->font(column);
    font.setPointSize(9);
    font.setWeight(75);
    item->setFont(column, font);
    item->setForeground(column, QColor(200, 16, 46));
}

}  // namespace

// All pages share one set of widgets, so this undoes what the previous page or the message left
// behind. It has to run before any rows are added: they are appended, and old ones would stay
// above the new.
void StandingsScreen::startPage()
{
    const int W = width();
    const int H = height();
    m_message->hide();
    m_scrollArea->show();
    m_content->setGeometry(0, 0, W - 10, H - 10);
    m_tableBackground->setGeometry(0, 0, W - 10, H - 10);
    m_tableBackground->show();
    for (BracketContainer kind : {BracketContainer::Standard, BracketContainer::TwoConference, BracketContainer::Group})
        m_brackets.container(kind)->hide();
    m_table->clear();
    m_table->hide();
    for (QLabel* icon : m_brackets.icons())
        icon->hide();
    const QWidget* group = m_brackets.container(BracketContainer::Group);
    // Boxes in the group container are hidden one by one, so that showing the container again does
    // not bring back those of an earlier page. Boxes elsewhere keep their own state and are out of
    // sight with their container.
    for (PlayoffStandartLabel* box : m_brackets.boxes())
        if (box->parentWidget() == group)
            box->hide();
}

void StandingsScreen::setTableColumns(int headerCount)
{
    // The table's own header stays hidden: each block carries a header row of its own.
    m_table->setColumns(standingsColumnWidths(headerCount), {});
}

void StandingsScreen::appendBlocks(const QVector<StandingsBlock>& blocks)
{
    for (const StandingsBlock& block : blocks) {
        appendHeaderRow(block);
        for (const StandingsRow& row : block.rows)
            appendTeamRow(block, row);
    }
}

void StandingsScreen::appendHeaderRow(const StandingsBlock& block)
{
    auto* item = new TableItem(m_table);
    // The negative id marks a header row; OpenTeamSlot ignores clicks on it.
    item->setText(kStandingsTeamIdColumn, QStringLiteral("-1"));
    // Surplus headers are dropped: 12 headers in a table of 10 columns give 10 labels.
    const int columns = qMin(block.headers.size(), m_table->columnCount());
    for (int column = 0; column < columns; ++column) {
        const QString& text = block.headers.at(column);
        auto* label = new QLabel(text);
        label->setObjectName(QStringLiteral("standings_table_header"));
        label->setToolTip(columnHeaderToolTip(text));
        if (block.centred)
            label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        else if (standingsCellLeftAligned(block, column))
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        else
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The label is created without a parent; the table takes ownership of it here.
        m_table->setItemWidget(item, column, label);
    }
}

void StandingsScreen::appendTeamRow(const StandingsBlock& block, const StandingsRow& row)
{
    auto* item = new TableItem(m_table);
    const Qt::Alignment numbers = (block.centred ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter;
    for (int column = 0; column < row.cells.size(); ++column) {
        const StandingsCell& cell = row.cells.at(column);
        // Column 1 shows the team's logo only, so the cell's own value is not used. Without a team
        // or a logo it stays empty.
        if (column == 1) {
            if (row.team) {
                const QImage& logo = row.team->GetLogo();
                if (!logo.isNull())
                    item->setIcon(1, QIcon(QPixmap::fromImage(logo)));
            }
            continue;
        }
        item->setData(column, Qt::DisplayRole, cell.value);
        if (cell.bold) {
            QFont font = item->font(column);
            font.setBold(true);
            item->setFont(column, font);
        }
        // Columns 0 to 2 keep the default alignment; the number columns start at 3.
        if (column >= 3)
            item->setTextAlignment(column, int(numbers));
    }
    // OpenTeamSlot reads these two columns back on a click: the id and the kind together find the
    // club or national team.
    item->setText(kStandingsTeamIdColumn, QString::number(row.teamId));
    item->setText(kStandingsTeamKindColumn, QString::number(row.teamKind));
    // Comes after the cell loop, which may set a bold font of its own on the same column.
    if (row.userTeam)
        markUserTeam(item, 2);
    // The skin draws the line under a selected row.
    if (row.separator)
        item->setSelected(true);
}

// With a width of 1000, an area 500 high and a bar 12 wide, content 500 high gets 1000 and content
// 501 high gets 988.
int StandingsScreen::pageWidth(int contentHeight) const
{
    if (contentHeight <= m_scrollArea->height())
        return width();
    // Polishing applies the style sheet first; otherwise the size hint could be that of an
    // unstyled bar.
    m_scrollArea->verticalScrollBar()->ensurePolished();
    return width() - m_scrollArea->verticalScrollBar()->sizeHint().width();
}

int StandingsScreen::rowsHeight() const
{
    int64_t height = 0;
    for (int i = 0; i < m_table->topLevelItemCount(); ++i)
        height += m_table->visualItemRect(m_table->topLevelItem(i)).height();
    // The sum is kept in 64 bits and capped at 65535: 3000 rows of 23 pixels make 69000 and return
    // 65535.
    return int(qMin<int64_t>(height, std::numeric_limits<uint16_t>::max()));
}

void StandingsScreen::showLeagueTables()
{
    QList<QString> headers;
    if (m_league)
        m_league->GetStandingsHeaders(headers, -1, -1);
    setTableColumns(headers.size());
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    const QVector<StandingsBlock> blocks = leagueStandingsBlocks(m_league, m_mode, manager);
    appendBlocks(blocks);
    m_table->show();
    // Measured only once the rows are in the table; the 10 pixels leave room below the last row.
    const int h = rowsHeight() + 10;
    const int W = pageWidth(h);
    m_tableBackground->setGeometry(0, 0, W - 10, h);
    // Takes the width the background was given just above, so the order of these two lines
    // matters.
    m_table->setGeometry(0, 0, m_tableBackground->width(), h);
    m_content->setGeometry(0, 0, W - 10, h);
}
