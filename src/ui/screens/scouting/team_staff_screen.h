// TeamStaffScreen: the staff page of one club: owner, general manager, head (or assistant) coach, staff money, the
// staff table and the five specialist posts; on the user's own club the release, renewal, post and job commands.
#pragma once

#include "app/shell/screen_base.h"

#include <QtCore/QVector>

class BackgroundLabel;
struct StaffPageStart;
class ComboBox;
class CTeam;
class PersonnelTable;
class QMenu;
class QTreeWidgetItem;
struct ScreenHistoryEntry;
struct StaffMenuEntry;

constexpr int kTeamStaffScreenId = 23;

class TeamStaffScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit TeamStaffScreen(QWidget* parent);
    TeamStaffScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~TeamStaffScreen() override;

    void saveHistoryState() override;
    int content() const { return m_content; }
    PersonnelTable* table() const { return m_table; }
    QMenu* contextMenu() const { return m_menu; }
    // Fills the context menu for the staff member at g_SelectedStaffId; false when it has no entries.
    bool fillContextMenu();

signals:
    void openLabelLink(QString link);
    // The staff menu's renewal and scout assignment: the window shows the contract talks (-1, no message) and
    // the assignment dialog of that scout.
    void signStaffAsked(int current_message);
    void scoutJobAsked(int scout);
    void UpdateUpperAreaInfo(int nation, int league, CTeam* t, int player, int personal);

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

    int m_teamId = -1;
    CTeam* m_team = nullptr;
    int m_content = 0;
    int m_currentRow = 0;
    PersonnelTable* m_table = nullptr;
    ComboBox* m_contentBox = nullptr;
    QMenu* m_menu = nullptr;
    BackgroundLabel* m_boxes[10] = {};
};
