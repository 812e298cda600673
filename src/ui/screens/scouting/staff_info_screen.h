// StaffInfoScreen: the profile of one staff member of any job: details, score, contract, the seventeen ratings as
// bars, the two preferences and the career table; a row's click opens its league's home page.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

class BackgroundLabel;
class ComboBox;
class QTreeWidgetItem;
class Table;
struct ScreenHistoryEntry;

class StaffInfoScreen : public ScreenBase
{
    Q_OBJECT

public:
    // The profile of the staff member its request names (the subject it is built for). He is the page's own from
    // then on.
    explicit StaffInfoScreen(QWidget* parent);
    StaffInfoScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~StaffInfoScreen() override;

    void saveHistoryState() override;
    int staffId() const { return m_staffId; }
    // Asked for again on view for another member (his link on the page): the page takes him, and so does the
    // window's selection the top bar and the menus read; the refresh that follows shows him.
    void takeStaff(int staff);
    Table* careerTable() const { return m_table; }

public slots:
    // The page's own staff member again.
    void updateScreen() override;
    void TableSplitSlot(int number);
    void OpenLeagueSlot(QTreeWidgetItem* item, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWidgets();
    void layoutBoxes();

    int m_staffId = -1;
    int m_split = 1;
    Table* m_table = nullptr;
    ComboBox* m_splitBox = nullptr;
    BackgroundLabel* m_boxes[8] = {};
};
