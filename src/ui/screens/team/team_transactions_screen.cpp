// TeamTransactionsScreen: the panel, the season box and the rows of the core's transaction log.
#include "ui/screens/team/team_transactions_screen.h"

#include "app/team/team_transactions.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/date_text.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/world_state.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/screens/team/team_panels.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"

#include <QtWidgets/QLabel>

namespace {

// Shows one club's transactions for one season as rows of labels in a table. The constructors
// settle the club and season first and then build the widgets, because the season box is filled
// during the build and selects m_season. The rows come later, in updateScreen, which reads the
// club on view again and rebuilds the table from nothing; choosing another season runs the same
// refresh. Links in the cells either open a roster from here or leave as a signal. Without a world
// state the year counts as 0.
uint16_t currentYear()
{
    return g_WorldState ? uint16_t(g_WorldState->current_year) : 0;
}

}  // namespace

TeamTransactionsScreen::TeamTransactionsScreen(QWidget* parent) : ScreenBase(parent, ScreenId::TeamTransactions)
{
    m_teamId = subjectClub();
    m_season = currentYear();
    buildWidgets();
}

// Reads the values in the order saveHistoryState pushes them: club, row, season. A missing club
// becomes -1, a missing or negative row becomes 0, and a missing season becomes the current year.
TeamTransactionsScreen::TeamTransactionsScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::TeamTransactions)
{
    m_teamId = historyInt(entry, 0, -1);
    m_rowInView = qMax(0, historyInt(entry, 1, 0));
    m_season = uint16_t(historyInt(entry, 2, currentYear()));
    // Must come before buildWidgets, since the season box asks for the subject's team and its
    // league. A stored id that no longer finds a team selects -1 instead.
    selectClub(clubOrNationalTeam(m_teamId, subject().national) ? m_teamId : -1);
    buildWidgets();
}

TeamTransactionsScreen::~TeamTransactionsScreen() = default;

void TeamTransactionsScreen::saveHistoryState()
{
    // The positions are the contract with the history constructor, which reads them by index; a
    // new value belongs at the end.
    pushScreenHistory({m_teamId, m_rowInView, int(m_season)}, ScreenId::TeamTransactions);
}

void TeamTransactionsScreen::buildWidgets()
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    const int w = width();
    const int h = height();
    m_panel = new BackgroundLabel(this, QString());
    m_panel->setGeometry(5, 5, w - 10, h - 10);
    fitPanelTitle(m_panel);
    m_table = new Table(m_panel);
    auto* header = new Header(m_table);
    header->setObjectName(QStringLiteral("Header"));
    m_table->setHeader(header);
    m_table->setObjectName(QStringLiteral("NoHover"));
    // Starts below the title line and the season box and leaves 8 pixels free at the bottom: the
    // panel is h - 10 high and the table ends at 35 + h - 53 = h - 18.
    m_table->setGeometry(0, 35, w - 10, h - 53);
    m_table->setUniformRowHeights(true);
    m_table->setIconSize(QSize(70, 15));
    // The date headings are ordinary items among the rows, so sorting would tear them away from
    // the transactions they head.
    m_table->setSortingEnabled(false);
    connect(m_table, &Table::BackSlotClicked, this, &TeamTransactionsScreen::BackSlotClicked);
    connect(m_table, &Table::NextSlotClicked, this, &TeamTransactionsScreen::NextSlotClicked);
    m_seasonBox = new ComboBox(m_panel);
    m_seasonBox->setGeometry(m_table->width() - 155, 5, 150, 25);
    // activated fires on a user's choice and not on setCurrentIndex, so filling the box does not
    // start a refresh.
    connect(m_seasonBox, qOverload<int>(&ComboBox::activated), this, &TeamTransactionsScreen::TableContentSlot);
    fillSeasonBox();
}

void TeamTransactionsScreen::fillSeasonBox()
{
    const CTeam* team = subjectTeam();
    const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
    // Cleared before the league test, so a club without a league shows an empty box and not an
    // earlier list.
    m_seasonBox->clear();
    if (!league)
        return;
    const uint16_t mode = g_WorldState ? g_WorldState->game_mode : 0;
    // The item shows a season as two years but carries the first as its data: 2023 is stored as
    // the int 2023 and labelled starting with "2023/". TableContentSlot reads that data, not the
    // text.
    for (uint16_t year : teamTransactionSeasons(league, currentYear(), mode))
        m_seasonBox->addItem(QStringLiteral("%1/%2").arg(year).arg(twoDigitYear(uint16_t(year + 1))), int(year));
    // findData gives -1 for a season that is not listed, and the first item is then selected. On
    // an empty box the call changes nothing.
    const int current = m_seasonBox->findData(int(m_season));
    m_seasonBox->setCurrentIndex(current >= 0 ? current : 0);
}

void TeamTransactionsScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    if (parentWidget()) {
        const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
        // setGeometry can cause another resize event. The comparison ends the chain, because the
        // second pass finds the wanted geometry already in place.
        if (geometry() != wanted)
            setGeometry(wanted);
    }
    if (m_panel) {
        m_panel->setGeometry(5, 5, width() - 10, height() - 10);
        fitPanelTitle(m_panel);
    }
}

// The label is made without a parent; setItemWidget in updateScreen hands it to the table. Team
// links are handled by this screen's own slot, person links are passed on through the
// openLabelLink signal, and other kinds get no connection.
QWidget* TeamTransactionsScreen::cellWidget(const TeamTransactionCell& cell)
{
    auto* label = new QLabel(cell.text);
    if (cell.kind == TeamTransactionCell::TeamLink) {
        label->setObjectName(QStringLiteral("table_click"));
        connect(label, &QLabel::linkActivated, this, &TeamTransactionsScreen::openLabelLinkSlot);
    } else if (cell.kind == TeamTransactionCell::PersonLinks) {
        connect(label, &QLabel::linkActivated, this, &TeamTransactionsScreen::openLabelLink);
    }
    return label;
}

void TeamTransactionsScreen::updateScreen()
{
    // Of the list the subject names: the national panel turns the page on view to a national team.
    m_teamId = subjectClub();
    m_team = subjectTeam();
    emit UpdateUpperAreaInfo(-1, -1, m_team, -1, -1);
    // Hidden while it is refilled, so the table is not shown half built; the show call after the
    // loop must stay paired with this.
    m_table->hide();
    // Clearing also deletes the old items with their cell widgets, so pointers to them must not be
    // kept across a refresh.
    m_table->clear();
    m_table->setColumns({175, 175, -90, 250}, {});
    // One walk of the lists: a progress step for the whole collection keeps the dialog's contract.
    emit OpenProgressBar(5);
    emit UpdateProgressBar(0, tr("Processing"));
    const QVector<TeamTransactionRow> rows = teamTransactionRows(m_team, m_season);
    emit CloseProgressBar();
    for (const TeamTransactionRow& row : rows) {
        auto* item = new TableItem(m_table);
        // A heading row fills the four columns with HeaderLabels and skips the normal cells. Its
        // third column holds the date, where a normal row holds its third cell.
        if (row.header) {
            const struct
            {
                QString text;
                const char* name;
            } cells[] = {{row.oldTeam.text, "header_two"},
                         {row.newTeam.text, "header_two"},
                         {row.date, "header_two_no_padding"},
                         {row.transaction.text, "header_two_no_padding"}};
            for (int c = 0; c < 4; ++c) {
                auto* label = new HeaderLabel();
                label->setObjectName(QLatin1String(cells[c].name));
                label->setText(cells[c].text);
                m_table->setItemWidget(item, c, label);
            }
            continue;
        }
        m_table->setItemWidget(item, 0, cellWidget(row.oldTeam));
        m_table->setItemWidget(item, 1, cellWidget(row.newTeam));
        m_table->setItemWidget(item, 2, cellWidget(row.third));
        m_table->setItemWidget(item, 3, cellWidget(row.transaction));
    }
    m_table->show();
    // topLevelItem gives null for an index past the end, so a row remembered from a longer log
    // simply causes no scrolling.
    if (QTreeWidgetItem* item = m_table->topLevelItem(m_rowInView))
        m_table->scrollToItem(item);
}

void TeamTransactionsScreen::TableContentSlot(int number)
{
    // The number is a position in the box, not a year, so the season is taken from the item's data
    // before the refresh that uses it.
    m_season = uint16_t(m_seasonBox->itemData(number).toInt());
    updateScreen();
}

// Takes the id between '#' and the next blank: "Team#12 x" gives "12 x", then "12", then 12. A
// link without "Team", without '#', or with nothing after '#' is ignored.
void TeamTransactionsScreen::openLabelLinkSlot(QString text)
{
    if (!text.contains(QLatin1String("Team")))
        return;
    const int hash = text.indexOf(QLatin1Char('#'));
    if (hash < 0 || hash == text.size() - 1)
        return;
    const int id = text.mid(hash + 1).section(QLatin1Char(' '), 0, 0).toInt();
    if (id < 0 || !CTeam::get(id))
        return;  // no roster screen without a team
    openScreen(ScreenRequest::roster(-1, -1).ofClub(id));
}
