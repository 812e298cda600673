// The staff table and its content selector as the staff pages set them up, the table's refresh, and the page's
// place below the top bar.
#pragma once

#include "app/shell/screen_base.h"
#include "ui/tables/personnel_table.h"
#include "ui/widgets/combo_boxes.h"

class BackgroundLabel;
class CTeam;
class QMenu;
struct ScreenHistoryEntry;
class QWidget;

// Puts the page below the top bar over its parent's width; nothing without a parent or where it already stands.
void placeStaffPage(QWidget* page);

// The staff table in `box` below the selectors' row: its header with the column tips and the table's back and next
// keys to the page's own signals.
PersonnelTable* makeStaffTable(BackgroundLabel* box, ScreenBase* page);
// That table with a click on a row going to the page's `clickSlot`.
template <class Page>
PersonnelTable* addStaffTable(BackgroundLabel* box, Page* page, void (Page::*clickSlot)(QTreeWidgetItem*, int))
{
    PersonnelTable* table = makeStaffTable(box, page);
    QObject::connect(table, &PersonnelTable::itemClicked, page, clickSlot);
    return table;
}

// The table's four contents "Info", "Scouting", "Training" and "Misc Skills" at the box's right end.
ComboBox* makeStaffContentBox(BackgroundLabel* box);
// That selector with a choice going to the page's `slot`.
template <class Page>
ComboBox* addStaffContentBox(BackgroundLabel* box, Page* page, void (Page::*slot)(int))
{
    ComboBox* combo = makeStaffContentBox(box);
    QObject::connect(combo, qOverload<int>(&ComboBox::activated), page, slot);
    return combo;
}

// The table's content for an item of that selector: 0 to 2 as they are, the fourth item the misc skills (8).
int staffContentOfChoice(int item);
// A content stored in the screen history: 0, 1, 2 or 8; anything else the info view (0).
int staffContentFromHistory(int stored);
// The selector's item for a content.
int staffContentItem(int content);

// What a staff page shows on opening: its club, the table's content and the row it stands on.
struct StaffPageStart {
    int teamId = -1;
    int content = 0;
    int row = 0;
    bool restored = false;  // the club came back from the history slot and is the page's subject
};
// A page opened afresh: the club of the staff pages, the info view, the first row; the table sorts by its second
// column.
StaffPageStart freshStaffPage();
// A page back from the history: the club in slot 0 (made the staff pages' club again), the content in slot 1, the
// row in `rowSlot` and the sort column in slot 4.
StaffPageStart restoredStaffPage(const ScreenHistoryEntry& entry, int rowSlot);
// The page is shown for that club from now on: a page back from the history shows the club its slot kept.
void showStaffPageFor(ScreenBase* page, int teamId);

// What the club's staff page and the staff free agents share: the club, the table with its content and row, the
// staff menu, and what they ask of the window (a link, the contract talks of a hire or renewal, the upper area).
class StaffPageScreen : public ScreenBase
{
    Q_OBJECT

public:
    StaffPageScreen(QWidget* parent, ScreenId screenId, const StaffPageStart& start);

    int content() const { return m_content; }
    PersonnelTable* table() const { return m_table; }
    QMenu* contextMenu() const { return m_menu; }

signals:
    void openLabelLink(QString link);
    // The window shows the contract talks with the staff member, answering the inbox letter (-1 none).
    void signStaffAsked(int current_message, int staff);
    void UpdateUpperAreaInfo(int nation, int league, CTeam* t, int player, int personal);

protected:
    int m_teamId = -1;
    CTeam* m_team = nullptr;
    int m_content = 0;
    int m_currentRow = 0;
    PersonnelTable* m_table = nullptr;
    ComboBox* m_contentBox = nullptr;
    QMenu* m_menu = nullptr;
    // The staff member the menu was filled for: its entries act on him, whatever is selected when one is chosen.
    int32_t m_menuStaff = -1;
};

// Sorts the table by the program-wide sort column and order, shows it and scrolls to the row, when it has one.
void showStaffTable(PersonnelTable* table, int row);
