// TeamStaffScreen: the staff page of one club: owner, general manager, head (or assistant) coach, staff money, the
// staff table and the five specialist posts; on the user's own club the release, renewal, post and job commands.
#pragma once

#include "foundation/screen_id.h"
#include "ui/screens/scouting/staff_table_box.h"

#include <QtCore/QVector>

class BackgroundLabel;
class ComboBox;
class CTeam;
class PersonnelTable;
class QMenu;
class QTreeWidgetItem;
struct ScreenHistoryEntry;
struct StaffMenuEntry;

class TeamStaffScreen : public StaffPageScreen
{
    Q_OBJECT

public:
    explicit TeamStaffScreen(QWidget* parent);
    TeamStaffScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~TeamStaffScreen() override;

    void saveHistoryState() override;
    // Fills the context menu for the staff member at g_SelectedStaffId, whom its entries then act on; false when it
    // has no entries.
    bool fillContextMenu();

signals:
    // The staff menu's scout assignment: the window shows the assignment dialog of that scout (a renewal asks for
    // the contract talks).
    void scoutJobAsked(int scout);

public slots:
    void updateScreen() override;
    void OpenScoutSlot(QTreeWidgetItem* item, int column);
    void openContextMenu();
    void HireCoach();
    void RenewContractSlot();
    void ReleaseCoach();
    void HireScout();
    void ReleaseScout();
    void HireAssistantCoach();
    void ReleaseAssistantCoach();
    void ScoutTableContentSlot(int number);
    void SetGoalieCoach();
    void SetDefenderCoach();
    void SetForwardsCoach();
    void SetPhysicalCoach();
    void SetPhysio();
    void ChangeTeamSlot();
    void AddNewJobSlot();
    void ClearJobSlot();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TeamStaffScreen(const StaffPageStart& start, QWidget* parent);
    void buildWidgets();
    void layoutBoxes();
    void setPost(int slot);

    BackgroundLabel* m_boxes[10] = {};
};
