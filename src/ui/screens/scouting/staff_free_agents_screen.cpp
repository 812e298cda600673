// StaffFreeAgentsScreen: the box, the selectors, the list from the core and the hire menu.
#include "ui/screens/scouting/staff_free_agents_screen.h"

#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "app/staff/team_staff_page.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "ui/screens/scouting/staff_box_rows.h"
#include "ui/screens/scouting/staff_table_box.h"
#include "ui/tables/personnel_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "ui/widgets/menu_placement.h"

#include <QtGui/QCursor>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QMenu>
#include <algorithm>

namespace {

// The job filter kept in the history's slot 5: a coach (2), scout (4), assistant (5) or trainer (7); else all.
int jobFilterFromHistory(const ScreenHistoryEntry& entry)
{
    // The accepted numbers are the item data of the job filter box, so a job added there must be
    // added here too, or going back to the page falls to "All". A stored 3, for example, gives -1.
    const int filter = historyInt(entry, 5, -1);
    return filter == 2 || filter == 4 || filter == 5 || filter == 7 ? filter : -1;
}

}  // namespace

StaffFreeAgentsScreen::StaffFreeAgentsScreen(QWidget* parent) : StaffFreeAgentsScreen(freshStaffPage(), -1, parent) {}

// The 3 is the slot in which saveHistoryState writes the current row; the job filter comes from
// slot 5 and is passed beside the shared start state.
StaffFreeAgentsScreen::StaffFreeAgentsScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : StaffFreeAgentsScreen(restoredStaffPage(entry, 3), jobFilterFromHistory(entry), parent)
{
}

// Both public constructors end here. The widgets come before the refresh, since updateScreen
// writes to the table and both selectors without a null test.
StaffFreeAgentsScreen::StaffFreeAgentsScreen(const StaffPageStart& start, int jobFilter, QWidget* parent)
    : StaffPageScreen(parent, ScreenId::StaffFreeAgents, start), m_jobFilter(jobFilter)
{
    buildWidgets();
    updateScreen();
}

StaffFreeAgentsScreen::~StaffFreeAgentsScreen() = default;

void StaffFreeAgentsScreen::saveHistoryState()
{
    // The position of each value is the format the restoring constructor reads, so new values
    // belong at the end. The third slot is always written as 0 to keep the later ones in place.
    pushScreenHistory({m_teamId, m_content, 0, m_currentRow, int(g_SortColumn), m_jobFilter}, screenId());
}

void StaffFreeAgentsScreen::buildWidgets()
{
    setObjectName(QStringLiteral("HomeScreen"));
    placeStaffPage(this);
    m_box = new BackgroundLabel(this, QString());
    m_box->setGeometry(5, 5, width() - 10, height() - 10);
    fitStaffBoxTitle(m_box);
    const int b = m_box->width();
    m_contentBox = addStaffContentBox(m_box, this, &StaffFreeAgentsScreen::StaffTableContentSlot);
    // Each item carries its job number as data, and the slot and the refresh work with that number
    // rather than the item's position. The box spans b - 310 to b - 160, so a box 1000 wide has it
    // from 690 to 840.
    m_filterBox = new ComboBox(m_box);
    m_filterBox->setObjectName(QStringLiteral("staff_job_filter"));
    m_filterBox->addItem(tr("All"), -1);
    m_filterBox->addItem(tr("Head Coach"), 2);
    m_filterBox->addItem(tr("Assistant Coach"), 5);
    m_filterBox->addItem(tr("Scout"), 4);
    m_filterBox->addItem(tr("Trainer"), 7);
    m_filterBox->view()->setMinimumHeight(45);
    m_filterBox->setGeometry(b - 310, 4, 150, 27);
    // The activated signal comes only from the user's choice, so setCurrentIndex in updateScreen
    // does not start another refresh.
    connect(m_filterBox, qOverload<int>(&ComboBox::activated), this, &StaffFreeAgentsScreen::StaffFilterContentSlot);
    m_table = addStaffTable(m_box, this, &StaffFreeAgentsScreen::OpenStaffSlot);
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("StaffContextMenu"));
}

void StaffFreeAgentsScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    placeStaffPage(this);
    // A resize can come before buildWidgets has made the box, hence the test.
    if (m_box)
        m_box->setGeometry(5, 5, width() - 10, height() - 10);
}

void StaffFreeAgentsScreen::updateScreen()
{
    // The club the page is shown for, not the selection: a refresh of the page's own (its selectors, a dialog's
    // answer) may come after another club was selected.
    m_team = subjectTeam();
    m_teamId = m_team ? m_team->id : -1;
    // Without a club or its league the refresh stops here, and the table and selectors stay as
    // they were.
    if (!m_team || !CLeague::get(m_team->GetLeagueId()))
        return;
    emit UpdateUpperAreaInfo(-1, -1, m_team, -1, -1);
    m_table->title = tr("AVAILABLE STAFF");
    // The title, staff and content kind must be set before showStaffTable, which is handed only
    // the table and the row.
    m_table->staff = StaffFreeAgentsFor(*m_team, m_jobFilter);
    m_table->tableKind = m_content;
    showStaffTable(m_table, m_currentRow);
    // findData gives -1 for a number the box does not hold, and the maximum turns that into item
    // 0, "All". Filter 4 selects item 3, "Scout".
    m_filterBox->setCurrentIndex(std::max(0, m_filterBox->findData(m_jobFilter)));
    m_contentBox->setCurrentIndex(staffContentItem(m_content));
}

void StaffFreeAgentsScreen::OpenStaffSlot(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    // The clicked row is remembered for the next refresh and for the history entry.
    m_currentRow = m_table->indexOfTopLevelItem(item);
    // Column 13 of the item holds the staff member's id. A click in column 0 opens the profile;
    // any other column leads to the hire menu, if the manager may open it.
    const int id = item->data(13, Qt::DisplayRole).toInt();
    if (column == 0) {
        openScreen(ScreenRequest::staffInfo(id).withStrip());
        return;
    }
    if (!ManagerMayOpenStaffMenu(CPersonal::get(g_CurrentManagerIndex)))
        return;
    // The selection must be set before the menu is opened, because fillContextMenu takes its staff
    // member from it.
    g_SelectedStaffId = id;
    openContextMenu();
}

bool StaffFreeAgentsScreen::fillContextMenu()
{
    m_menu->clear();
    // The member is copied, so a selection that changes while the menu is open does not alter whom
    // the chosen entry hires.
    m_menuStaff = g_SelectedStaffId;
    const QVector<StaffMenuEntry> entries = StaffFreeAgentMenuEntries(
        CPersonal::get(g_CurrentManagerIndex), m_team, CPersonal::get(m_menuStaff));
    for (const StaffMenuEntry& e : entries) {
        // Any action other than the two named here gets the assistant coach slot. The three hire
        // slots emit the same signal with the same values.
        const char* slot = e.action == StaffMenuAction::HireScout   ? SLOT(HireScout())
                           : e.action == StaffMenuAction::HireHeadCoach ? SLOT(HireCoach())
                                                                        : SLOT(HireAssistantCoach());
        m_menu->addAction(e.text, this, slot)->setEnabled(e.enabled);
    }
    return !m_menu->isEmpty();
}

void StaffFreeAgentsScreen::openContextMenu()
{
    // A menu without entries is not shown.
    if (fillContextMenu())
        execMenuInWindow(m_menu, QCursor::pos());
}

// The contract and the questions are about the row the menu was opened on.
void StaffFreeAgentsScreen::HireCoach() { emit signStaffAsked(-1, m_menuStaff); }
void StaffFreeAgentsScreen::HireScout() { emit signStaffAsked(-1, m_menuStaff); }
void StaffFreeAgentsScreen::HireAssistantCoach() { emit signStaffAsked(-1, m_menuStaff); }
void StaffFreeAgentsScreen::ReleaseCoach() { askQuestion(1, QString(), DialogSubject::ofStaff(m_menuStaff)); }
void StaffFreeAgentsScreen::ReleaseScout() { askQuestion(3, QString(), DialogSubject::ofStaff(m_menuStaff)); }
void StaffFreeAgentsScreen::ReleaseAssistantCoach() { askQuestion(6, QString(), DialogSubject::ofStaff(m_menuStaff)); }

void StaffFreeAgentsScreen::StaffTableContentSlot(int number)
{
    m_content = staffContentOfChoice(number);
    updateScreen();
}

void StaffFreeAgentsScreen::StaffFilterContentSlot(int number)
{
    // The signal gives the item's position; its data is the job number, with -1 for "All".
    m_jobFilter = m_filterBox->itemData(number, Qt::UserRole).toInt();
    updateScreen();
}

void StaffFreeAgentsScreen::ChangeTeamSlot()
{
    updateScreen();
}
