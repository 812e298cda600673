// StaffFreeAgentsScreen: the free staff who would join the club on view, with a job filter and the staff table's
// four contents; on the user's own club its menu hires through the staff contract dialog.
#pragma once

#include "foundation/screen_id.h"
#include "ui/screens/scouting/staff_table_box.h"

class BackgroundLabel;
class ComboBox;
class CTeam;
class PersonnelTable;
class QMenu;
class QTreeWidgetItem;
struct ScreenHistoryEntry;

class StaffFreeAgentsScreen : public StaffPageScreen
{
    Q_OBJECT

public:
    explicit StaffFreeAgentsScreen(QWidget* parent);
    StaffFreeAgentsScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~StaffFreeAgentsScreen() override;

    void saveHistoryState() override;
    int jobFilter() const { return m_jobFilter; }
    bool fillContextMenu();

public slots:
    void updateScreen() override;
    void OpenStaffSlot(QTreeWidgetItem* item, int column);
    void openContextMenu();
    void HireCoach();
    void ReleaseCoach();
    void HireScout();
    void ReleaseScout();
    void HireAssistantCoach();
    void ReleaseAssistantCoach();
    void StaffTableContentSlot(int number);
    void StaffFilterContentSlot(int number);
    void ChangeTeamSlot();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    StaffFreeAgentsScreen(const StaffPageStart& start, int jobFilter, QWidget* parent);
    void buildWidgets();

    int m_jobFilter = -1;
    ComboBox* m_filterBox = nullptr;
    BackgroundLabel* m_box = nullptr;
};
