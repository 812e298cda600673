// GameStatsScreen: the in-game comparison of both teams, the rink with the game's shots and the highlights list,
// shown in place of the paused live game.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

class CTeam;
class GameFieldBox;
class Header;
class HighlightsBox;
class Table;

class GameStatsScreen : public ScreenBase
{
    Q_OBJECT

public:

    explicit GameStatsScreen(QWidget* parent);

    // An in-game page keeps no history entry: replayed after the game it would have no game to show.
    void saveHistoryState() override {}

    Table* table() const { return m_table; }
    GameFieldBox* rink() const { return m_rink; }
    HighlightsBox* highlights() const { return m_highlights; }

public slots:
    void updateScreen() override;

private:
    int m_teamId = -1;
    Header* m_header = nullptr;
    Table* m_table = nullptr;
    CTeam* m_homeTeam = nullptr;
    CTeam* m_awayTeam = nullptr;
    GameFieldBox* m_rink = nullptr;
    HighlightsBox* m_highlights = nullptr;
};
