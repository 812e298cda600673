// WorldScreen: every nation of the world with its continent, population, IIHF membership and its counts of
// active leagues, clubs and players.
#pragma once

#include "foundation/screen_id.h"
#include "ui/screens/world/world_table_screen.h"
#include "app/world/world_nations.h"

struct ScreenHistoryEntry;

class WorldScreen : public WorldTableScreen
{
    Q_OBJECT

public:
    explicit WorldScreen(QWidget* parent);
    WorldScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~WorldScreen() override;

    void saveHistoryState() override;

public slots:
    // The rows of the counts made when the screen was built.
    void updateScreen() override;

private:
    void buildWidgets();

    QVector<WorldNationRow> m_rows;
};
