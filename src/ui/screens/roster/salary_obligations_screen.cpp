// SalaryObligationsScreen: the panel, the table of the core's obligation rows and the row clicks.
#include "ui/screens/roster/salary_obligations_screen.h"

#include "app/navigation/screen_request.h"
#include "app/roster/salary_obligations.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/number_text.h"
#include "app/navigation/screen_history.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtWidgets/QLabel>

namespace {

// A missing team, league or rule set ends the chain in null and reads as no cap, and so does a cap
// of 0.
bool leagueHasCap(const CTeam* team)
{
    const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
    const LeagueRules* rules = league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
    return rules && rules->SalaryCap > 0;
}

}  // namespace

// The mode is settled before buildScreen(), because that call ends in updateScreen(), which
// already fills the rows from m_mode.
SalaryObligationsScreen::SalaryObligationsScreen(QWidget* parent) : ScreenBase(parent, ScreenId::SalaryObligations)
{
    m_teamId = subjectClub();
    m_team = CTeam::get(m_teamId);
    m_mode = leagueHasCap(m_team) ? 1 : 0;
    buildScreen();
}

// Reads the three values in the order saveHistoryState() pushes them: team, mode, row. Missing
// values fall back to no team, salaries and the first row. m_team stays null until updateScreen(),
// run at the end of buildScreen(), looks the club up.
SalaryObligationsScreen::SalaryObligationsScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::SalaryObligations)
{
    m_teamId = historyInt(entry, 0, -1);
    m_mode = historyInt(entry, 1, 0) == 1 ? 1 : 0;
    m_row = qMax(0, historyInt(entry, 2, 0));
    buildScreen();
}

SalaryObligationsScreen::~SalaryObligationsScreen() = default;

// The position of each value is its only key, so a change here has to be matched in the history
// constructor.
void SalaryObligationsScreen::saveHistoryState()
{
    pushScreenHistory({m_teamId, int(m_mode), m_row}, ScreenId::SalaryObligations);
}

// Takes the parent's full width and its height less the upper area: a 1280 x 800 parent with an
// upper area of 100 gives 1280 x 700. resizeEvent() calls this too, so an unchanged geometry is
// not set again.
void SalaryObligationsScreen::placeScreen()
{
    if (!parentWidget())
        return;
    const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    if (geometry() != wanted)
        setGeometry(wanted);
}

namespace {

// A totals cell in the club's colours, in the row's own type: the box headers' large type of the colour template
// would not fit the 85-pixel season columns ("885.000" cut off).
void setTotalsCellStyle(HeaderLabel* cell, CTeam* team)
{
    // The club style goes first, since the override is added behind the sheet it leaves and a
    // later rule of equal weight wins. A cell without a sheet is left as it is.
    cell->setStyle(team);
    if (!cell->styleSheet().isEmpty())
        cell->setStyleSheet(cell->styleSheet() +
                            QStringLiteral(" QLabel { font-size: 12px; padding-left: 4px; padding-right: 4px; "
                                           "padding-top: 0px; padding-bottom: 0px; border-bottom: none; }"));
}

}  // namespace

// The screen is placed before anything else because width() and height() feed the geometry of the
// panel and the table.
void SalaryObligationsScreen::buildScreen()
{
    setObjectName(QStringLiteral("HomeScreen"));
    placeScreen();
    const int w = width();
    const int h = height();
    m_background = new BackgroundLabel(this, QString());
    m_background->setGeometry(5, 5, w - 10, h - 10);
    m_table = new Table(m_background);
    auto* header = new Header(m_table);
    header->setObjectName(QStringLiteral("Header"));
    m_table->setHeader(header);
    m_table->setObjectName(QStringLiteral("alternate_row_color"));
    // The table is a child of the panel, so these are panel coordinates. With h = 600 the panel is
    // 590 high and the table 580, the same sizes resizeEvent() works out.
    m_table->setGeometry(0, 5, w - 10, h - 20);
    m_table->setUniformRowHeights(true);
    m_table->setIconSize(QSize(70, 15));
    // The position groups and their totals depend on the order the rows are added in, which
    // sorting by a column would break up.
    m_table->setSortingEnabled(false);
    connect(m_table, &Table::itemClicked, this, &SalaryObligationsScreen::OpenPlayerSlot);
    // OpenPlayerPopup names both a signal (int, bool) and a slot (item, column), so the slot has
    // to be picked by its argument types.
    connect(m_table, &Table::itemEntered, this,
            qOverload<QTreeWidgetItem*, int>(&SalaryObligationsScreen::OpenPlayerPopup));
    connect(m_table, &Table::BackSlotClicked, this, &SalaryObligationsScreen::BackSlotClicked);
    connect(m_table, &Table::NextSlotClicked, this, &SalaryObligationsScreen::NextSlotClicked);
    connect(m_table, &Table::ClosePlayerPopup, this, &SalaryObligationsScreen::ClosePlayerPopup);
    updateScreen();
}

// The panel and table pointers are null until buildScreen() has made them, so a resize before that
// only places the screen.
void SalaryObligationsScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    placeScreen();
    if (m_background)
        m_background->setGeometry(5, 5, width() - 10, height() - 10);
    if (m_table && m_background)
        m_table->setGeometry(0, 5, m_background->width(), m_background->height() - 10);
}

// Rebuilds the table from nothing on each call and asks for the subject club anew, so the rows
// follow a change of club or mode.
void SalaryObligationsScreen::updateScreen()
{
    m_teamId = subjectClub();
    m_team = CTeam::get(m_teamId);
    m_table->setHeaderStyle(m_team);
    emit UpdateUpperAreaInfo(-1, -1, m_team, -1, -1);
    m_table->hide();
    m_table->clear();
    QList<int> widths = {-1};
    QStringList labels = {tr("NAME")};
    const int year = g_WorldState ? int(g_WorldState->current_year) : 0;
    for (const QString& season : salaryObligationHeaders(year)) {
        widths << 85;
        labels << season;
    }
    m_table->setColumns(widths, labels);
    // The name is column 0 and the seasons are columns 1 to kObligationSeasons. The rest, up to
    // column 14, are hidden but still hold text, which is how a row carries its player id.
    m_table->setColumnCount(kIdColumn + 1);  // the id column lies beyond the visible ones
    for (int c = kObligationSeasons + 1; c <= kIdColumn; ++c)
        m_table->setColumnHidden(c, true);
    // A club without league rules has no obligations to show: no rows of a club shown before stay behind.
    const QVector<SalaryObligationRow> rows = salaryObligationRows(m_team, m_mode == 1);
    for (const SalaryObligationRow& row : rows) {
        auto* item = new TableItem(m_table);
        item->setText(kIdColumn, QString::number(row.playerId));
        if (row.total) {
            // A totals row is drawn with labels because its cells need the club's style sheet.
            // setItemWidget() hands each label to the table, which deletes it with its row.
            auto* name = new HeaderLabel();
            name->setObjectName(QStringLiteral("header_teamcolor"));
            setTotalsCellStyle(name, m_team);
            // A totals label is a text to translate, while the label of an ordinary row is shown
            // as it comes.
            name->setText(tr(row.label.toLatin1().constData()));
            name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            m_table->setItemWidget(item, 0, name);
            for (int k = 0; k < kObligationSeasons; ++k) {
                auto* amount = new HeaderLabel();
                amount->setObjectName(QStringLiteral("header_teamcolor"));
                setTotalsCellStyle(amount, m_team);
                amount->setText(moneyToString(int32_t(row.amounts.at(k))));
                amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                m_table->setItemWidget(item, k + 1, amount);
            }
            continue;
        }
        item->setText(0, row.label);
        item->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
        for (int k = 0; k < kObligationSeasons; ++k) {
            item->setTextAlignment(k + 1, Qt::AlignRight | Qt::AlignVCenter);
            // A season that is not marked as shown stays blank instead of reading as a zero
            // amount.
            if (row.shown.at(k))
                item->setText(k + 1, moneyToString(int32_t(row.amounts.at(k))));
        }
    }
    m_table->show();
    // topLevelItem() returns null for a row past the end, so a remembered row that the new list no
    // longer reaches just leaves the table unscrolled.
    if (QTreeWidgetItem* item = m_table->topLevelItem(m_row))
        m_table->scrollToItem(item);
}

// The row is remembered for either button, before the early return, so that a refresh or a return
// through the history scrolls back to it. With no current row Qt gives -1, which is raised to 0.
void SalaryObligationsScreen::OpenPlayerSlot(QTreeWidgetItem* item, int button)
{
    m_row = qMax(0, m_table->currentIndex().row());
    if (button != 0 || !item)
        return;
    const int id = item->text(kIdColumn).toInt();
    if (id > -1)
        openScreen(ScreenRequest::playerInfo(id, false, 0).withStrip());
}

// Only the name column opens the card; entering another column closes it. The emit at the end
// picks the signal, not this slot, by its (int, bool) arguments.
void SalaryObligationsScreen::OpenPlayerPopup(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    if (column != 0) {
        emit ClosePlayerPopup();
        return;
    }
    const int id = item->text(kIdColumn).toInt();
    if (id > -1)
        emit OpenPlayerPopup(id, false);
}
