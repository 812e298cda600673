// ScrollLabel: making the day's cells, placing them in rows and relaying their requests.
#include "ui/screens/schedule/schedule_scroll_label.h"

#include "app/schedule/schedule_day.h"
#include "ui/widgets/schedule_game_box.h"

#include <QtWidgets/QLabel>

ScrollLabel::ScrollLabel(QWidget* parent) : QWidget(parent) {}

void ScrollLabel::SetGameLabel()
{
    if (!m_cells.empty() || m_noGames)
        return;
    // A day without games says so rather than showing an empty panel.
    if (m_games.isEmpty()) {
        m_noGames = new QLabel(tr("No games scheduled"), this);
        m_noGames->setObjectName(QStringLiteral("schedule_no_games"));
        m_noGames->setGeometry(15, kScheduleGridTop + 10, kScheduleCellWidth, 30);
    }
    m_cells.reserve(size_t(m_games.size()));
    for (const ScheduleGameKey& key : qAsConst(m_games)) {
        auto* cell = new GameLabel(this);
        cell->m_iGameIndex = key.gameIndex;
        cell->m_iTournament = key.tournament;
        cell->m_iGameType = key.gameType;
        cell->m_bNationalTeams = m_bNationalTeams;
        cell->setGeometry(0, 0, kScheduleCellWidth, kScheduleCellHeight);
        cell->CreateBox();
        // The cells have no background picture of their own.
        cell->m_boxScore->hide();
        cell->UpdateBox(false);
        m_cells.push_back(cell);
    }
    placeCells(width(), height());
}

void ScrollLabel::placeCells(int width, int minimumHeight)
{
    const ScheduleGrid grid = scheduleGrid(int(m_cells.size()), width, minimumHeight);
    m_placed = 0;
    for (GameLabel* cell : m_cells) {
        cell->setGeometry(grid.cells.at(m_placed));
        cell->setObjectName(QStringLiteral("boxScore"));
        ++m_placed;
    }
    resize(width, grid.contentHeight);
}
