// StaffFreeAgentsScreen: the free staff who would join the club on view, with a job filter and the staff table's
// four contents; on the user's own club its menu hires through the staff contract dialog.
#pragma once

#include "app/shell/screen_base.h"

class BackgroundLabel;
struct StaffPageStart;
class ComboBox;
class CTeam;
class PersonnelTable;
class QMenu;
class QTreeWidgetItem;
struct ScreenHistoryEntry;

constexpr int kStaffFreeAgentsScreenId = 24;

class StaffFreeAgentsScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit StaffFreeAgentsScreen(QWidget* parent);
    StaffFreeAgentsScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~StaffFreeAgentsScreen() override;

    void saveHistoryState() override;
    int content() const { return m_content; }
    int jobFilter() const { return m_jobFilter; }
    PersonnelTable* table() const { return m_table; }
    QMenu* contextMenu() const { return m_menu; }
    bool fillContextMenu();

signals:
    void openLabelLink(QString link);
    // A hire from the staff menu: the window shows the contract talks (-1, no message).
    void signStaffAsked(int current_message);
    void UpdateUpperAreaInfo(int nation, int league, CTeam* t, int player, int personal);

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

    int m_teamId = -1;
    CTeam* m_team = nullptr;
    int m_content = 0;
    int m_currentRow = 0;
    int m_jobFilter = -1;
    PersonnelTable* m_table = nullptr;
    ComboBox* m_contentBox = nullptr;
    ComboBox* m_filterBox = nullptr;
    QMenu* m_menu = nullptr;
    BackgroundLabel* m_box = nullptr;
};
