// TeamStaffScreen: its boxes and rows, the refresh from the core's page, the table, the menu and its commands.
#include "ui/screens/scouting/team_staff_screen.h"

#include "app/navigation/dialog_request.h"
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
#include "world/person_services.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "ui/widgets/menu_placement.h"

#include <QtGui/QCursor>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <algorithm>

namespace {

// Shows one club's staff and carries out the commands on them. The constructors end in
// buildWidgets, which creates ten boxes with named value labels, and updateScreen, which fetches
// the club's page data afresh and writes it into them. A row click either opens a profile or
// stores the staff member in g_SelectedStaffId, from where fillContextMenu copies him to
// m_menuStaff for the command slots. Commands raise a question, emit a signal, or change the world
// directly and then call updateScreen. Box's order is the index into m_boxes, the titles and the
// row specs.
enum Box { Owner, GeneralManager, HeadCoach, Finances, TableBox, GoalieCoach, DefensiveCoach, OffensiveCoach,
           SkillCoach, Trainer };

// A null value means no row at all, as in the {} fillers; an empty caption means a row that is
// built and then hidden.
struct RowSpec {
    const char* caption;
    const char* value;
    bool link;
};

}  // namespace

TeamStaffScreen::TeamStaffScreen(QWidget* parent) : TeamStaffScreen(freshStaffPage(), parent) {}

TeamStaffScreen::TeamStaffScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : TeamStaffScreen(restoredStaffPage(entry, 2), parent)
{
}

TeamStaffScreen::TeamStaffScreen(const StaffPageStart& start, QWidget* parent)
    : StaffPageScreen(parent, ScreenId::TeamStaff, start)
{
    // The widgets must exist first: updateScreen writes to the table, the selector and the head
    // coach box without checking them.
    buildWidgets();
    updateScreen();
}

TeamStaffScreen::~TeamStaffScreen() = default;

void TeamStaffScreen::saveHistoryState()
{
    // The order is what restoredStaffPage reads back: club, content, row in slot 2 as the history
    // constructor passes, and the sort column in slot 4, so the 0 holds slot 3 open.
    pushScreenHistory({m_teamId, m_content, m_currentRow, 0, int(g_SortColumn)}, screenId());
}

void TeamStaffScreen::buildWidgets()
{
    setObjectName(QStringLiteral("HomeScreen"));
    placeStaffPage(this);
    static const char* const titles[10] = {"OWNER",        "GENERAL MANAGER", "HEAD COACH",     "STAFF FINANCES", "",
                                           "GOALIE COACH", "DEFENSIVE COACH", "OFFENSIVE COACH", "SKILL COACH",   "TRAINER"};
    for (int i = 0; i < 10; ++i)
        m_boxes[i] = new BackgroundLabel(this, *titles[i] ? tr(titles[i]) : QString());
    m_boxes[DefensiveCoach]->setToolTip(tr("Assists with the development of players' defence skills"));
    m_boxes[OffensiveCoach]->setToolTip(tr("Assists with development of players offensive skills"));
    m_boxes[SkillCoach]->setToolTip(tr("Assists with the development of players' skating, strength, and conditioning"));
    // Comes before the rows and the table, because both take their positions from the boxes'
    // current widths.
    layoutBoxes();

    // The second string is the name under which updateScreen's values find their label through
    // setStaffBoxValue. It has to match the objectName that BuildTeamStaffPage supplies, so
    // spellings such as StuffBudget cannot be changed here alone.
    static const RowSpec rows[10][5] = {
        {{"Name", "TeamownerName", true}, {"Age", "TeamownerAge", false}, {"Nationality", "TeamownerNat", false},
         {"Confidence", "TeamownerConf", false}, {"Patience", "TeamownerPatience", false}},
        {{"Name", "GeneralManagerName", true}, {"Age", "GeneralManagerAge", false},
         {"Nationality", "GeneralManagerNat", false}, {"Salary", "GeneralManagerSalary", false},
         {"Contract Expiry", "_SignedThrough", false}},
        {{"Name", "CoachName", true}, {"Age", "CoachAge", false}, {"Nationality", "CoachNat", false},
         {"Salary", "CoachSalary", false}, {"Contract Expiry", "_SignedThroughCoach", false}},
        {{"Budget", "StuffBudget", false}, {"Payroll", "StuffPayroll", false},
         {"Compensation", "StaffCompensations", false}, {"Money Remaining", "StaffPayrollSpare", false}, {}},
        {},
        {{"Name", "GoalieCoachName", true}, {"Coach. Goalies", "GoalieCoach_val", false},
         {"Coach. Prospects", "GoalieCoach_pro", false}, {"", "GoalieCoach_off", false},
         {"", "GoalieCoach_def", false}},
        {{"Name", "DefenseCoachName", true}, {"Coach. Defender", "DefenseCoach_val", false},
         {"Coach. Prospects", "DefenseCoach_pro", false}, {"Off. Training", "DefenseCoach_off", false},
         {"Def. Training", "DefenseCoach_def", false}},
        {{"Name", "OffenseCoachName", true}, {"Coach. Forwards", "OffenseCoach_val", false},
         {"Coach. Prospects", "OffenseCoach_pro", false}, {"Off. Training", "OffenseCoach_off", false},
         {"Def. Training", "OffenseCoach_def", false}},
        {{"Name", "PhyCoachName", true}, {"Phy. Training", "PhyCoach_val", false},
         {"Coach. Prospects", "PhyCoach_pro", false}, {}, {}},
        {{"Name", "PhysioName", true}, {"Age", "PhysioAge", false}, {"Nationality", "PhysioNat", false},
         {"Trainer Skill", "PhysioSkill", false}, {}},
    };
    for (int b = 0; b < 10; ++b) {
        if (b == TableBox)
            continue;
        // The finances' halves come from the head coach box's width.
        const int width = m_boxes[b]->width();
        // In a page 1280 wide the head coach box is 310 and the finances box 325, yet both split
        // at 155.
        const int split = (b == Finances ? m_boxes[HeadCoach]->width() : width) / 2;
        for (int r = 0; r < 5; ++r) {
            const RowSpec& line = rows[b][r];
            if (!line.value)
                continue;
            QLabel* value = addStaffBoxRow(m_boxes[b], 25 + 20 * r, split, width, r % 2 == 0,
                                           *line.caption ? tr(line.caption) : QString(), QLatin1String(line.value));
            if (line.link)
                connect(value, &QLabel::linkActivated, this, &TeamStaffScreen::openLabelLink);
            if (!*line.caption) {
                // The goalie coach's two rows without caption are never filled: kept, out of sight.
                value->hide();
                // The call above returns just the value label, so the row's other labels are found
                // by their equal y; the 20-pixel spacing keeps neighbouring rows out.
                for (QLabel* other : m_boxes[b]->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
                    if (other->geometry().y() == value->geometry().y())
                        other->hide();
            }
        }
    }

    BackgroundLabel* box = m_boxes[TableBox];
    m_table = addStaffTable(box, this, &TeamStaffScreen::OpenScoutSlot);
    m_contentBox = addStaffContentBox(box, this, &TeamStaffScreen::ScoutTableContentSlot);
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("StaffContextMenu"));
}

void TeamStaffScreen::layoutBoxes()
{
    const int W = width();
    const int H = height();
    const int q = W / 4;
    const int f = W / 5;
    // With H = 900 the top row is 225 high, T is int(660 / 1.55) = 425, Y is 665 and B is 230,
    // which ends 5 pixels above the bottom.
    const int T = int((H - H / 4 - 15) / 1.55);
    const int Y = H / 4 + T + 15;
    const int B = H - Y - 5;
    m_boxes[Owner]->setGeometry(5, 5, q - 10, H / 4);
    m_boxes[GeneralManager]->setGeometry(q, 5, q - 10, H / 4);
    m_boxes[HeadCoach]->setGeometry(2 * q - 5, 5, q - 10, H / 4);
    // The last box of a row takes what the integer division leaves: 3 * q - 10 plus this width is
    // W - 5 for any W. The trainer box does the same for the fifths.
    m_boxes[Finances]->setGeometry(3 * q - 10, 5, W - 3 * q + 5, H / 4);
    m_boxes[TableBox]->setGeometry(5, H / 4 + 10, W - 10, T);
    m_boxes[GoalieCoach]->setGeometry(5, Y, f - 10, B);
    m_boxes[DefensiveCoach]->setGeometry(f, Y, f - 10, B);
    m_boxes[OffensiveCoach]->setGeometry(2 * f - 5, Y, f - 10, B);
    m_boxes[SkillCoach]->setGeometry(3 * f - 10, Y, f - 10, B);
    m_boxes[Trainer]->setGeometry(4 * f - 15, Y, W - 4 * f + 10, B);
    // The selector occupies the table box's right-hand 155 pixels, hence 160 for that box alone.
    for (BackgroundLabel* box : m_boxes)
        fitStaffBoxTitle(box, box == m_boxes[TableBox] ? 160 : 0);
}

void TeamStaffScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    placeStaffPage(this);
    // A resize event may come before buildWidgets has made the boxes; the pointers are null until
    // then.
    if (m_boxes[0])
        layoutBoxes();
}

void TeamStaffScreen::updateScreen()
{
    // The club the page is shown for, not the selection: a refresh of the page's own (its selectors, a dialog's
    // answer) may come after another club was selected.
    m_team = subjectTeam();
    m_teamId = m_team ? m_team->id : -1;
    emit UpdateUpperAreaInfo(-1, -1, m_team, -1, -1);
    if (!m_team)
        return;
    const TeamStaffPage page = BuildTeamStaffPage(*m_team, worldCurrentDate());
    for (const StaffPageValue& v : page.values)
        setStaffBoxValue(this, v.objectName, v.text, v.nationFlag);
    m_boxes[HeadCoach]->SetTitle(page.coachBoxTitle);
    fitStaffBoxTitle(m_boxes[HeadCoach]);
    m_table->title = page.tableTitle;
    m_table->staff = page.staff;
    // The table has to hold its staff and kind before showStaffTable sorts it.
    m_table->tableKind = m_content;
    showStaffTable(m_table, m_currentRow);
    // Selecting by code does not emit activated, so this cannot run ScoutTableContentSlot and
    // refresh in a loop. Content 8 selects item 3.
    m_contentBox->setCurrentIndex(staffContentItem(m_content));
}

void TeamStaffScreen::OpenScoutSlot(QTreeWidgetItem* item, int column)
{
    // Kept for the next refresh, which scrolls here, and for the screen history.
    if (item)
        m_currentRow = m_table->indexOfTopLevelItem(item);
    if (!item)
        return;
    // The staff member's id is read from the text of column 13, so the table has to keep filling
    // that column.
    const int id = item->data(13, Qt::DisplayRole).toInt();
    // Column 0 leads to the profile for everyone; the menu on the other columns needs the
    // manager's permission.
    if (column == 0) {
        openScreen(ScreenRequest::staffInfo(id).withStrip());
        return;
    }
    if (!ManagerMayOpenStaffMenu(CPersonal::get(g_CurrentManagerIndex)))
        return;
    g_SelectedStaffId = id;
    openContextMenu();
}

bool TeamStaffScreen::fillContextMenu()
{
    m_menu->clear();
    m_menuStaff = g_SelectedStaffId;
    const QVector<StaffMenuEntry> entries = TeamStaffMenuEntries(CPersonal::get(g_CurrentManagerIndex), m_team,
                                                                 CPersonal::get(m_menuStaff));
    for (const StaffMenuEntry& e : entries) {
        // An action without a case keeps the null slot and gets no entry, so a new action needs a
        // case here to appear.
        const char* slot = nullptr;
        switch (e.action) {
        case StaffMenuAction::ReleaseScout:
        case StaffMenuAction::ReleaseTrainer: slot = SLOT(ReleaseScout()); break;
        case StaffMenuAction::AssignJob: slot = SLOT(AddNewJobSlot()); break;
        case StaffMenuAction::ReleaseHeadCoach: slot = SLOT(ReleaseCoach()); break;
        case StaffMenuAction::ReleaseAssistantCoach: slot = SLOT(ReleaseAssistantCoach()); break;
        case StaffMenuAction::AssignGoalieCoach: slot = SLOT(SetGoalieCoach()); break;
        case StaffMenuAction::AssignDefensiveCoach: slot = SLOT(SetDefenderCoach()); break;
        case StaffMenuAction::AssignOffensiveCoach: slot = SLOT(SetForwardsCoach()); break;
        case StaffMenuAction::AssignSkillCoach: slot = SLOT(SetPhysicalCoach()); break;
        case StaffMenuAction::RenewContract: slot = SLOT(RenewContractSlot()); break;
        default: break;
        }
        // Disabled entries are added too, and count below: a menu with nothing but disabled
        // entries still opens.
        if (slot)
            m_menu->addAction(e.text, this, slot)->setEnabled(e.enabled);
    }
    return !m_menu->isEmpty();
}

void TeamStaffScreen::openContextMenu()
{
    if (fillContextMenu())
        execMenuInWindow(m_menu, QCursor::pos());
}

// The questions and the contract are about the row the menu was opened on.
void TeamStaffScreen::HireCoach() { askQuestion(0, QString(), DialogSubject::ofStaff(m_menuStaff)); }
void TeamStaffScreen::HireScout() { askQuestion(2, QString(), DialogSubject::ofStaff(m_menuStaff)); }
void TeamStaffScreen::ReleaseScout() { askQuestion(3, QString(), DialogSubject::ofStaff(m_menuStaff)); }
void TeamStaffScreen::HireAssistantCoach() { askQuestion(5, QString(), DialogSubject::ofStaff(m_menuStaff)); }
void TeamStaffScreen::ReleaseAssistantCoach() { askQuestion(6, QString(), DialogSubject::ofStaff(m_menuStaff)); }
void TeamStaffScreen::RenewContractSlot() { emit signStaffAsked(-1, m_menuStaff); }
void TeamStaffScreen::AddNewJobSlot() { emit scoutJobAsked(m_menuStaff); }

void TeamStaffScreen::ReleaseCoach()
{
    // The club comes from the coach's own record, not from m_team, and nothing happens when either
    // is gone.
    const CPersonal* coach = CPersonal::get(m_menuStaff);
    const CTeam* team = coach ? CTeam::get(coach->teamId) : nullptr;
    if (!coach || !team)
        return;
    // Only a coach on notice leads to the question; otherwise the user reads the reason for the
    // refusal and nothing changes.
    if (team->coachOnNotice) {
        askQuestion(1, QString(), DialogSubject::ofStaff(coach->id));
        return;
    }
    showLongMessageDialog(tr("Attention!"), HeadCoachDismissalRefusalText(*team, *coach), QString(), tr("CANCEL"));
}

void TeamStaffScreen::ClearJobSlot()
{
    if (CPersonal* scout = CPersonal::get(m_menuStaff))
        scout->ClearScoutingAssignment();
    updateScreen();  // the table shows the cleared job at once
}

void TeamStaffScreen::setPost(int slot)
{
    if (!m_team)
        return;
    // The checks belong to AssignSpecialistPost: a refusal carries its reason in the result, and
    // the page is left as it was. The slot methods below differ just in the post they pass.
    const CommandResult assigned = AssignSpecialistPost(*m_team, slot, m_menuStaff);
    if (!assigned) {
        showMessageDialog(tr("Attention!"), assigned.reason, QString(), tr("CANCEL"));
        return;
    }
    updateScreen();
}

void TeamStaffScreen::SetGoalieCoach() { setPost(COACH_SLOT_GOALIE); }
void TeamStaffScreen::SetDefenderCoach() { setPost(COACH_SLOT_DEFENSIVE); }
void TeamStaffScreen::SetForwardsCoach() { setPost(COACH_SLOT_OFFENSIVE); }
void TeamStaffScreen::SetPhysicalCoach() { setPost(COACH_SLOT_SKILL); }
void TeamStaffScreen::SetPhysio() { setPost(COACH_SLOT_TRAINER); }

void TeamStaffScreen::ScoutTableContentSlot(int number)
{
    // Stored as a content number, so item 3 is kept as 8, the form that the table and the history
    // use. The current row stays as it was.
    m_content = staffContentOfChoice(number);
    updateScreen();
}

void TeamStaffScreen::ChangeTeamSlot()
{
    // updateScreen reads the page's subject, so this shows another club only if the subject was
    // changed beforehand.
    updateScreen();
}
