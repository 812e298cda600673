// ScrollLabel: the schedule screen's scrolled content, the grid of one day's game cells (which ask the navigator
// for their game's screens themselves).
#pragma once

#include "app/schedule/schedule_game_texts.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>
#include <vector>

class GameLabel;
class QLabel;

class ScrollLabel : public QWidget
{
    Q_OBJECT

public:
    explicit ScrollLabel(QWidget* parent);

    // The cells to make: the day's games in their order.
    void setGames(const QList<ScheduleGameKey>& games) { m_games = games; }
    const std::vector<GameLabel*>& cells() const { return m_cells; }
    // The "No games scheduled" line of a day without games; null while the day has games.
    QLabel* noGamesLabel() const { return m_noGames; }
    int placed() const { return m_placed; }
    // Sizes the content to `width` and places the cells in rows that fit it; the height is at least
    // `minimumHeight`.
    void placeCells(int width, int minimumHeight);

    bool m_bNationalTeams = false;  // the screen's tournament mode

public slots:
    // Makes a cell for every game set and fills it for the schedule, or the "No games scheduled" line when there
    // is none; made once.
    void SetGameLabel();

private:
    QList<ScheduleGameKey> m_games;
    std::vector<GameLabel*> m_cells;
    QLabel* m_noGames = nullptr;
    int m_placed = 0;
};
