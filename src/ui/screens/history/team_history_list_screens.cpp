// TeamHistoryAlumniScreen and TeamHistoryJerseyNumbersScreen: the club's alumni and the numbers its players wore.
#include "ui/screens/history/team_history_screens.h"

#include "app/history/team_history.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/table.h"
#include "world/leagues/draft.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtWidgets/QLabel>

#include <algorithm>

namespace {

// The room a plain text cell keeps beside its text (the style's margins on both sides).
constexpr int kCellPadding = 12;

}  // namespace

// ---- Alumni

TeamHistoryAlumniScreen::TeamHistoryAlumniScreen(QWidget* parent) : TeamHistoryPage(parent, ScreenId::TeamHistoryAlumni)
{
    // A fresh page starts with m_content at 0, the active alumni. build() ends by filling the
    // table, so nothing has to be set after it.
    build();
}

TeamHistoryAlumniScreen::TeamHistoryAlumniScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : TeamHistoryPage(parent, ScreenId::TeamHistoryAlumni)
{
    m_team = teamHistoryTeamOf(entry, 0);
    m_draft = Draft::get(historyInt(entry, 1, -1));
    build();
}

TeamHistoryAlumniScreen::~TeamHistoryAlumniScreen() = default;

void TeamHistoryAlumniScreen::saveHistoryState()
{
    pushScreenHistory({m_team ? m_team->id : -1, m_draft ? m_draft->m_iId : -1}, ScreenId::TeamHistoryAlumni);
}

void TeamHistoryAlumniScreen::build()
{
    buildFrame();
    m_contentBox = addSelector(0, {tr("Active Alumni"), tr("Drafted Alumni")});
    m_draftBox = addSelector(1, {});
    m_contentBox->setObjectName(QStringLiteral("content_box"));
    m_draftBox->setObjectName(QStringLiteral("draft_box"));
    // The draft's id travels as the item's data, so TableDraftSlot() can find the draft without
    // relying on its name or its place in the list.
    for (Draft* draft : teamHistoryAlumniDrafts(subjectTeam()))
        m_draftBox->addItem(draft->GetName(), draft->m_iId);
    if (m_draftBox->count() > 0)
        m_draft = Draft::get(m_draftBox->itemData(0).toInt());
    // The page opens on the active alumni, where a draft has no meaning. TableContentSlot() shows
    // this selector when the drafted view is chosen.
    m_draftBox->hide();
    connect(m_contentBox, qOverload<int>(&ComboBox::activated), this, &TeamHistoryAlumniScreen::TableContentSlot);
    connect(m_draftBox, qOverload<int>(&ComboBox::activated), this, &TeamHistoryAlumniScreen::TableDraftSlot);
    // The builder ends with a refresh: the opener of this page refreshes nothing of its own.
    updateScreen();
}

void TeamHistoryAlumniScreen::TableContentSlot(int index)
{
    // Index 1 is the drafted view and anything else the active one. The draft selector follows the
    // same value, so it cannot stay visible beside the active alumni.
    m_content = index == 1 ? 1 : 0;
    m_draftBox->setVisible(m_content == 1);
    updateScreen();
}

void TeamHistoryAlumniScreen::TableDraftSlot(int index)
{
    m_draft = Draft::get(m_draftBox->itemData(index).toInt());
    updateScreen();
}

void TeamHistoryAlumniScreen::updateScreen()
{
    takeSubject();
    // Sorting stays off until the rows are complete, because a sorted table could move a row
    // between two setText calls.
    m_table->setSortingEnabled(false);
    m_table->clear();
    const bool drafted = m_content == 1;
    const QVector<TeamHistoryAlumnusRow> rows =
        drafted ? teamHistoryDraftedAlumni(m_team, m_draft) : teamHistoryActiveAlumni(m_team);
    // The current team's column takes the longest club name among the rows (some clubs' run long).
    int teamWidth = 175;
    // Polishing applies the style's font first. Without it the names below could be measured in
    // another font and the column come out too narrow.
    m_table->ensurePolished();
    for (const TeamHistoryAlumnusRow& row : rows)
        teamWidth = std::max(teamWidth, m_table->fontMetrics().horizontalAdvance(row.currentTeam) + kCellPadding);
    QList<int> widths{50, g_WindowWidth >= 1360 ? 175 : 135, teamWidth};
    QStringList labels{tr("POS"), tr("NAME"), drafted ? tr("YEAR DRAFTED BY") : tr("CURRENT TEAM")};
    if (drafted) {
        widths = QList<int>{50, 200, 120, -1, 100, 100};
        labels = QStringList{tr("POS"), tr("NAME"), tr("YEAR DRAFTED BY"), tr("TEAM DRAFTED BY"), tr("ROUND"),
                  tr("OVERALL PICK")};
    } else {
        // The nine figure columns share what the first three leave. With a table 1000 wide and
        // columns of 50, 135 and 175, that is 620 / 9 = 68 each. The floor of 40 keeps them
        // readable when the club column grows long.
        const int share = std::max(40, (m_table->width() - 20 - widths[0] - widths[1] - widths[2]) / 9);
        for (const char* h : {"GP", "G", "A", "P", "PIM", "MIN", "GAA", "SHUTOUTS", "LAST SEASON"}) {
            widths << share;
            labels << tr(h);
        }
    }
    setHistoryColumns(m_table, widths, labels, widths.size());
    for (const TeamHistoryAlumnusRow& row : rows) {
        auto* item = new TableItem(m_table);
        item->setText(0, row.position);
        item->setText(1, row.name);
        // c is the column the next cell goes to. Active rows put the current team in column 2 and
        // their cells start at 3; drafted rows have no such column and start at 2. The cells must
        // therefore come in the order of the labels above.
        int c = 2;
        if (!drafted)
            item->setText(c++, row.currentTeam);
        for (const QString& cell : row.cells) {
            // A whole number is stored as an int so that it sorts by size: 9 comes before 82. Text
            // that toInt() rejects, such as "2.45" or a team name, is kept as text.
            bool ok = false;
            const int number = cell.toInt(&ok);
            if (ok)
                item->setData(c, Qt::DisplayRole, number);
            else
                item->setText(c, cell);
            // In the drafted view column 3 holds a team name and reads from the left; the other
            // cells are lined up on the right as figures.
            item->setTextAlignment(c, c == 3 && drafted ? Qt::AlignLeft | Qt::AlignVCenter
                                                         : Qt::AlignRight | Qt::AlignVCenter);
            ++c;
        }
        // The player is dereferenced unchecked, so each row must come with one.
        markPlayerRow(item, row.player->id, row.retired);
    }
    m_table->setSortingEnabled(true);
    // Drafted alumni start with the earliest draft year in column 2, active alumni with the most
    // games played in column 3.
    m_table->sortItems(drafted ? 2 : 3, drafted ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// ---- Jersey numbers

TeamHistoryJerseyNumbersScreen::TeamHistoryJerseyNumbersScreen(QWidget* parent)
    : TeamHistoryPage(parent, ScreenId::TeamHistoryJerseyNumbers)
{
    build();
}

TeamHistoryJerseyNumbersScreen::TeamHistoryJerseyNumbersScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : TeamHistoryPage(parent, ScreenId::TeamHistoryJerseyNumbers)
{
    m_team = teamHistoryTeamOf(entry, 0);
    build();
}

TeamHistoryJerseyNumbersScreen::~TeamHistoryJerseyNumbersScreen() = default;

void TeamHistoryJerseyNumbersScreen::saveHistoryState()
{
    // The club is the page's whole state, so a single slot is enough.
    pushScreenHistory({m_team ? m_team->id : -1}, ScreenId::TeamHistoryJerseyNumbers);
}

void TeamHistoryJerseyNumbersScreen::build()
{
    buildFrame();
    m_header->setSortIndicatorShown(false);  // a table in its own order
    // A row here stands for a number that several players may have worn, so a click on it cannot
    // mean one player. The names inside the row are links instead. This has to follow
    // buildFrame(), since it needs the table.
    disconnect(m_table, &Table::itemClicked, this, &TeamHistoryJerseyNumbersScreen::OpenPlayerSlot);
    // The builder ends with a refresh: the opener of this page refreshes nothing of its own.
    updateScreen();
}

void TeamHistoryJerseyNumbersScreen::updateScreen()
{
    takeSubject();
    m_table->clear();
    m_table->setColumns({120, -1}, {tr("JERSEY NUMBER"), tr("PLAYERS")});
    for (const TeamHistoryNumberRow& row : teamHistoryJerseyNumbers(m_team)) {
        auto* item = new TableItem(m_table);
        // A number of 0 or below leaves the first cell blank, while the players of that row are
        // still listed.
        if (row.number > 0)
            item->setText(0, QStringLiteral("#%1").arg(row.number));
        if (!row.players.isEmpty()) {
            QLabel* label = setLinkCell(item, 1, row.players);
            // The names go on as links of the program (the player's career page).
            disconnect(label, &QLabel::linkActivated, this, &TeamHistoryJerseyNumbersScreen::openLinkSlot);
            connect(label, &QLabel::linkActivated, this, &TeamHistoryJerseyNumbersScreen::openLabelLink);
        }
    }
}
