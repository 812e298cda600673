// ScoutingScreen: the box, the info line, the table, the content selector and the scouts' commands.
#include "ui/screens/scouting/scouting_screen.h"

#include "app/navigation/screen_request.h"
#include "app/staff/team_staff_page.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "ui/screens/scouting/staff_box_rows.h"
#include "ui/screens/scouting/staff_table_box.h"
#include "ui/tables/personnel_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "ui/widgets/menu_placement.h"

#include <QtGui/QCursor>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <algorithm>

namespace {

// Returns the first scout of the club in the order of the global staff list, passing over null
// entries, or -1 when the club has none.
int firstScoutOf(int32_t teamId)
{
    for (const CPersonal* member : qAsConst(g_PersonalList))
        if (member && member->teamId == teamId && member->job == JOB_SCOUT)
            return member->GetId();
    return -1;
}

}  // namespace

// The club and its first scout are set before the widgets exist; updateScreen must follow
// buildWidgets because it writes to the table, the info line and the content box.
ScoutingScreen::ScoutingScreen(QWidget* parent) : ScreenBase(parent, ScreenId::Scouting)
{
    const CTeam* team = subjectTeam();
    m_teamId = team ? team->id : -1;
    m_selectedScout = firstScoutOf(m_teamId);
    buildWidgets();
    updateScreen();
}

// Reads index 0 for the scout, 2 for the club and 3 for the content. Index 1 is saved as a fixed
// -1 and is not read.
ScoutingScreen::ScoutingScreen(const ScreenHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, ScreenId::Scouting)
{
    m_selectedScout = historyInt(entry, 0, -1);
    m_teamId = historyInt(entry, 2, -1);
    // The club has to be restored before updateScreen, which takes it from subjectTeam() and
    // overwrites m_teamId.
    if (StaffPagesRestoreTeam(m_teamId))
        showStaffPageFor(this, m_teamId);
    const int content = historyInt(entry, 3, 5);
    // 0, 1 and 2 pass and anything else, such as 4, becomes 5, so the content matches an entry of
    // the content box.
    m_content = content == 0 || content == 1 || content == 2 ? content : 5;
    buildWidgets();
    updateScreen();
}

ScoutingScreen::~ScoutingScreen() = default;

void ScoutingScreen::saveHistoryState()
{
    // The -1 holds the place of index 1, so that club and content stay at 2 and 3, where the
    // constructor looks for them.
    pushScreenHistory({m_selectedScout, -1, m_teamId, m_content}, screenId());
}

void ScoutingScreen::buildWidgets()
{
    setObjectName(QStringLiteral("HomeScreen"));
    // Comes before the width and height are read, since the children are sized from them.
    placeStaffPage(this);
    const int W = width();
    const int H = height();
    m_box = new BackgroundLabel(this, QString());
    m_box->setGeometry(5, 5, W - 10, H - 10);
    fitStaffBoxTitle(m_box);
    m_info = new HeaderLabel(m_box);
    m_info->setObjectName(QStringLiteral("HeaderInfo"));
    m_info->setText(tr("NO INFO AVAILABLE"));
    m_info->setGeometry(0, 5, W - 10, 25);
    // The info line and the table cover the same page in turn; updateScreen shows one and hides
    // the other.
    m_info->hide();
    m_table = addStaffTable(m_box, this, &ScoutingScreen::OpenScoutSlot);
    m_table->setGeometry(0, 35, W - 10, H - 55);  // four pixels shorter than on the other staff pages
    m_contentBox = new ComboBox(m_box);
    m_contentBox->setObjectName(QStringLiteral("scouting_content"));
    m_contentBox->addItem(tr("Assignments"), 5);
    m_contentBox->addItem(tr("Info"), 0);
    m_contentBox->addItem(tr("Scouting"), 1);
    m_contentBox->addItem(tr("Training"), 2);
    m_contentBox->view()->setMinimumHeight(45);
    m_contentBox->setGeometry(m_box->width() - 155, 4, 150, 27);
    // Turns the content into its row: 5 is row 0, 0 is row 1, 1 is row 2 and 2 is row 3. A value
    // not found gives -1, which becomes row 0.
    m_contentBox->setCurrentIndex(std::max(0, m_contentBox->findData(m_content)));
    connect(m_contentBox, qOverload<int>(&ComboBox::activated), this, &ScoutingScreen::ScoutTableContentSlot);
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("ScoutMenu"));
}

void ScoutingScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    placeStaffPage(this);
    if (m_box)
        m_box->setGeometry(5, 5, width() - 10, height() - 10);
}

// Leaves the page in one of two states: table and content box, or only the info line. Title, staff
// and kind are set before showStaffTable so that it works with the new values.
void ScoutingScreen::updateScreen()
{
    // The club the page is shown for, not the selection: a refresh of the page's own (its selectors, a dialog's
    // answer) may come after another club was selected.
    m_team = subjectTeam();
    m_teamId = m_team ? m_team->id : -1;
    // Sent ahead of the check below, so the action menu is told even when the page shows only the
    // info line.
    emit updateActionMenu(ScreenId::Scouting, -1);
    if (!ScoutingPageShown(CPersonal::get(g_CurrentManagerIndex), m_team)) {
        m_info->show();
        m_table->hide();
        m_contentBox->hide();
        return;
    }
    m_table->title = tr("%1 SCOUTS").arg(m_team->GetName(false).toUpper());
    m_table->staff = ClubStaffList(m_team->id);
    m_table->tableKind = m_content;
    showStaffTable(m_table, -1);
    m_contentBox->show();
    m_info->hide();
}

// Column 0 opens the staff profile and leaves the selected scout unchanged. Any other column
// selects the scout first, because the menu and its commands work on m_selectedScout.
void ScoutingScreen::OpenScoutSlot(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    const int id = item->data(idColumn(), Qt::DisplayRole).toInt();
    if (column == 0) {
        openScreen(ScreenRequest::staffInfo(id).withStrip());
        return;
    }
    m_selectedScout = id;
    OpenScoutContextMenu();
}

// Builds the entries anew for the current manager, club and selected scout. The result is false
// when there are none, and the caller then opens no menu.
bool ScoutingScreen::fillScoutMenu()
{
    m_menu->clear();
    const QVector<StaffMenuEntry> entries =
        ScoutMenuEntries(CPersonal::get(g_CurrentManagerIndex), m_team, CPersonal::get(m_selectedScout));
    // Every action other than AssignJob is wired to ClearJobSlot, so a further kind of entry would
    // need its own case here.
    for (const StaffMenuEntry& e : entries)
        m_menu->addAction(e.text, this, e.action == StaffMenuAction::AssignJob ? SLOT(AddNewJobSlot()) : SLOT(ClearJobSlot()));
    return !m_menu->isEmpty();
}

void ScoutingScreen::OpenScoutContextMenu()
{
    if (fillScoutMenu())
        execMenuInWindow(m_menu, QCursor::pos());
}

// Only announces the scout's id; this slot changes no assignment and does not refresh the page.
void ScoutingScreen::AddNewJobSlot()
{
    emit scoutJobAsked(m_selectedScout);
}

void ScoutingScreen::ClearJobSlot()
{
    CPersonal* scout = CPersonal::get(m_selectedScout);
    // The scout is looked up again by id and checked, since he may have left the club or changed
    // his job after he was selected.
    if (scout && m_team && scout->teamId == m_team->id && scout->job == JOB_SCOUT)
        scout->ClearScoutingAssignment();
    updateScreen();
}

void ScoutingScreen::ReloadScoutScreenSlot()
{
    updateScreen();
}

void ScoutingScreen::AssignScouts()
{
    // The commands act on the user's own club only.
    if (m_team && ScoutingPageShown(CPersonal::get(g_CurrentManagerIndex), m_team))
        m_team->KiAssignScoutJobs();
    // Runs whether or not the command was allowed, so the page shows the current assignments
    // either way.
    updateScreen();
}

// Uses the same check as AssignScouts: for a club the page is not shown for, nothing is cleared
// and the page is only refreshed.
void ScoutingScreen::ClearScouts()
{
    if (m_team && ScoutingPageShown(CPersonal::get(g_CurrentManagerIndex), m_team))
        m_team->ClearScoutJobs();
    updateScreen();
}

void ScoutingScreen::ScoutTableContentSlot(int number)
{
    // The content is the entry's stored value, not its position: row 0 gives 5 and row 1 gives 0.
    const int content = m_contentBox->itemData(number, Qt::UserRole).toInt();
    m_content = content == 0 || content == 1 || content == 2 ? content : 5;
    updateScreen();
}
