// JobOffersScreen: the table of available jobs from the core's list, its clicks and its row menu.
#include "ui/screens/office/job_offers_screen.h"

#include "app/office/job_market.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "ui/widgets/menu_placement.h"

#include <QtGui/QCursor>
#include <QtWidgets/QMenu>

namespace {

// The table has five columns, 0 to 4. The club's id is stored one past them, so it travels with
// the row without being displayed.
constexpr int kIdColumn = 5;

}  // namespace

JobOffersScreen::JobOffersScreen(QWidget* parent) : ScreenBase(parent, ScreenId::JobOffers)
{
    buildWidgets();
    updateScreen();
}

// The entry is not read, since saveHistoryState() pushes no values; the list is made afresh for
// the current manager.
JobOffersScreen::JobOffersScreen(const ScreenHistoryEntry&, QWidget* parent) : ScreenBase(parent, ScreenId::JobOffers)
{
    buildWidgets();
    updateScreen();
}

JobOffersScreen::~JobOffersScreen() = default;

void JobOffersScreen::saveHistoryState()
{
    pushScreenHistory({}, ScreenId::JobOffers);
}

void JobOffersScreen::buildWidgets()
{
    setObjectName(QStringLiteral("HomeScreen"));
    // The box and table sizes below are taken from this geometry, so it has to be set first.
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    const int W = width();
    const int H = height();
    m_box = new BackgroundLabel(this, QString());
    m_box->setGeometry(5, 5, W - 10, H - 10);
    // One menu serves the whole life of the screen and is refilled at each opening.
    m_menu = new QMenu(this);
    m_table = new Table(m_box);
    m_table->setObjectName(QStringLiteral("alternate_row_color"));
    auto* header = new Header(m_table);
    header->setObjectName(QStringLiteral("Header"));
    m_table->setHeader(header);
    m_table->setGeometry(0, 5, W - 10, H - 25);
    m_table->setIconSize(QSize(70, 15));
    connect(m_table, &Table::itemClicked, this, &JobOffersScreen::OpenTeamSlot);
    connect(header, &Header::changeEnter, m_table, &Table::prepareTooltip);
    connect(m_table, &Table::BackSlotClicked, this, &JobOffersScreen::BackSlotClicked);
    connect(m_table, &Table::NextSlotClicked, this, &JobOffersScreen::NextSlotClicked);
}

void JobOffersScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    if (parentWidget()) {
        const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
        // Sets the geometry only on a difference, so that the resize event this causes does not
        // repeat itself.
        if (geometry() != wanted)
            setGeometry(wanted);
    }
    if (m_box) {
        m_box->setGeometry(5, 5, width() - 10, height() - 10);
        // The table follows its box, so that no column lies past the page's edge.
        m_table->setGeometry(0, 5, m_box->width(), m_box->height() - 15);
    }
}

void JobOffersScreen::updateScreen()
{
    m_table->setColumns({30, 220, 30, -175, 175},
                        {QString(), tr("TEAM"), QString(), tr("LEAGUE"), tr("OBJECTIVE")});
    m_table->setHeaderStyle();
    // Old rows go first, otherwise each refresh would add the whole list again.
    m_table->clear();
    for (const JobOfferRow& row : availableJobs(CPersonal::get(g_CurrentManagerIndex))) {
        auto* item = new TableItem(m_table);
        // A club or league that is not found costs the row its logo only; the texts come from the
        // offer itself.
        if (CTeam* team = CTeam::get(row.teamId))
            item->setIcon(0, QIcon(QPixmap::fromImage(team->GetLogo())));
        item->setText(1, row.team);
        if (CLeague* league = CLeague::get(row.leagueId))
            item->setIcon(2, QIcon(QPixmap::fromImage(league->GetLogo())));
        item->setText(3, row.league);
        item->setText(4, row.objective);
        // Written as display text because OpenTeamSlot() reads it back with text() and turns it
        // into a number.
        item->setData(kIdColumn, Qt::DisplayRole, QString::number(row.teamId));
    }
}

// A click on the logo in column 0 opens the club's page and leaves the selection alone. A click in
// another column selects the club and opens the row menu; an id without a club selects -1, and
// then no menu opens.
void JobOffersScreen::OpenTeamSlot(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    const CTeam* team = CTeam::get(item->text(kIdColumn).toInt());
    if (column == 0) {
        if (team)
            openScreen(ScreenRequest::teamHome(team->id));
        return;
    }
    // The context menu and the offer dialog act on the selected club.
    selectClub(team ? team->id : -1);
    // Must follow the selection, because the menu takes its club from subjectClub().
    openContextMenu();
}

void JobOffersScreen::openContextMenu()
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    if (!manager || subjectClub() < 0)
        return;
    // The menu is for a manager without a club, whose teamId is -1, or for one in commissioner
    // mode. A manager with teamId 12 outside that mode gets none.
    if (!manager->commissionerMode && manager->teamId != -1)
        return;
    m_menu->clear();
    // The club is noted when the menu is filled, and the three slots use this copy, so a later
    // change of selection does not redirect the chosen action.
    m_menuClub = subjectClub();
    if (manager->commissionerMode)
        m_menu->addAction(tr("Take Over Team"), this, SLOT(take_over_slot()));
    else
        m_menu->addAction(tr("Apply For Job"), this, SLOT(apply_slot()));
    // The club's page with its owner's own offer, which the top bar's "Accept Offer" takes.
    m_menu->addAction(tr("Owner's Offer"), this, SLOT(owner_offer_slot()));
    // With m_runMenu off, the menu is filled and the club noted, but nothing is shown.
    if (m_runMenu)
        execMenuInWindow(m_menu, QCursor::pos());
}

// Sends the same signal as take_over_slot(), with nothing but the club id, so a receiver cannot
// tell from it which entry was chosen.
void JobOffersScreen::apply_slot()
{
    emit jobAsked(m_menuClub);
}

void JobOffersScreen::take_over_slot()
{
    emit jobAsked(m_menuClub);
}

void JobOffersScreen::owner_offer_slot()
{
    // A negative id means no club has been noted, and then no screen is requested.
    if (m_menuClub >= 0)
        openScreen(ScreenRequest::applyForJob().ofClub(m_menuClub));
}
