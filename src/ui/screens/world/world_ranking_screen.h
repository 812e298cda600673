// WorldRankingScreen: the world ranking of the national-team nations, one row per ranked nation.
#pragma once

#include "ui/screens/world/world_table_screen.h"

struct ScreenHistoryEntry;

constexpr int kWorldRankingScreenId = 53;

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
