// WorldRankingScreen: the world ranking of the national-team nations, one row per ranked nation.
#pragma once

#include "app/shell/screen_base.h"

class BackgroundLabel;
class QTreeWidgetItem;
class Table;
struct ScreenHistoryEntry;

constexpr int kWorldRankingScreenId = 53;

class WorldRankingScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit WorldRankingScreen(QWidget* parent);
    WorldRankingScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~WorldRankingScreen() override;

    void saveHistoryState() override;
    Table* table() const { return m_table; }

public slots:
    void updateScreen() override;
    // A row click does nothing.
    void OpenNationSlot(QTreeWidgetItem* item, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWidgets();

    BackgroundLabel* m_box = nullptr;
    Table* m_table = nullptr;
};
