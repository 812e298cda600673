// HofScreen: the Hall of Fame's inducted skaters or goalies with their regular-season career totals.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

class BackgroundLabel;
class QLabel;
class QTreeWidgetItem;
class Table;
struct ScreenHistoryEntry;

class HofScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit HofScreen(QWidget* parent);
    // From a history entry: the mode and the remembered row.
    HofScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~HofScreen() override;

    void saveHistoryState() override;

    int mode() const { return m_mode; }
    void setMode(int mode) { m_mode = uint16_t(mode); }
    int currentRow() const { return m_currentRow; }
    Table* table() const { return m_table; }
    // The word over an empty table: nobody of the mode is in the Hall of Fame yet.
    QLabel* emptyNote() const { return m_emptyNote; }

signals:

public slots:
    void updateScreen() override;
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildUi();

    Table* m_table = nullptr;
    uint16_t m_mode = 0;
    uint16_t m_idColumn = 0;
    int m_currentRow = 0;
    BackgroundLabel* m_box = nullptr;
    QLabel* m_emptyNote = nullptr;
};
