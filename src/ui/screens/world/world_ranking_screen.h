// WorldRankingScreen: the world ranking of the national-team nations, one row per ranked nation.
#pragma once

#include "foundation/screen_id.h"
#include "ui/screens/world/world_table_screen.h"

struct ScreenHistoryEntry;

class WorldRankingScreen : public WorldTableScreen
{
    Q_OBJECT

public:
    explicit WorldRankingScreen(QWidget* parent);
    WorldRankingScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~WorldRankingScreen() override;

    void saveHistoryState() override;

public slots:
    void updateScreen() override;
};
