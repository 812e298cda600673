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
    explicit StaffInfoScreen(QWidget* parent);
    StaffInfoScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~StaffInfoScreen() override;

    void saveHistoryState() override;
    int staffId() const { return m_staffId; }
    Table* careerTable() const { return m_table; }

public slots:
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
