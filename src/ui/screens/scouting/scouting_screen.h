// ScoutingScreen: the scouts of the user's own club with their assignments (or every staff member in the profile
// contents); gives and clears jobs, lets the computer assign the idle scouts or clears every job. Another club's
// page shows "NO INFO AVAILABLE".
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

class BackgroundLabel;
class ComboBox;
class CTeam;
class PersonnelTable;
class QLabel;
class QMenu;
class QTreeWidgetItem;
struct ScreenHistoryEntry;
typedef unsigned short USHORT;

class ScoutingScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit ScoutingScreen(QWidget* parent);
    ScoutingScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~ScoutingScreen() override;

    void saveHistoryState() override;
    int content() const { return m_content; }
    int selectedScout() const { return m_selectedScout; }
    PersonnelTable* table() const { return m_table; }
    QMenu* scoutMenu() const { return m_menu; }
    // Fills the scout menu for the selected scout; false when it has no entries (not a scout of the club).
    bool fillScoutMenu();

signals:
    // A scout's new job from the menu: the window shows the assignment dialog of that scout.
    void scoutJobAsked(int scout);
    void UpdateUpperAreaInfo(int nation, int league, CTeam* t, int player, int personal);
    void updateActionMenu(ScreenId screenId, qint32 current_message = -1);

public slots:
    void OpenScoutSlot(QTreeWidgetItem* item, int column);
    void updateScreen() override;
    void AddNewJobSlot();
    void ClearJobSlot();
    void ReloadScoutScreenSlot();
    void OpenScoutContextMenu();
    void AssignScouts();
    void ClearScouts();
    void ScoutTableContentSlot(int number);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWidgets();
    int idColumn() const { return m_content == 5 ? 9 : 13; }

    int m_teamId = -1;
    CTeam* m_team = nullptr;
    int m_selectedScout = -1;
    int m_content = 5;
    PersonnelTable* m_table = nullptr;
    ComboBox* m_contentBox = nullptr;
    QLabel* m_info = nullptr;
    QMenu* m_menu = nullptr;
    BackgroundLabel* m_box = nullptr;
};
