// WorldScreen: every nation of the world with its continent, population, IIHF membership and its counts of
// active leagues, clubs and players.
#pragma once

#include "app/shell/screen_base.h"
#include "app/world/world_nations.h"

class BackgroundLabel;
class QTreeWidgetItem;
class Table;
struct ScreenHistoryEntry;

constexpr int kWorldScreenId = 52;

class WorldScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit WorldScreen(QWidget* parent);
    WorldScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~WorldScreen() override;

    void saveHistoryState() override;
    Table* table() const { return m_table; }

public slots:
    // The rows of the counts made when the screen was built.
    void updateScreen() override;
    void OpenNationSlot(QTreeWidgetItem* item, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWidgets();

    QVector<WorldNationRow> m_rows;
    BackgroundLabel* m_box = nullptr;
    Table* m_table = nullptr;
};
