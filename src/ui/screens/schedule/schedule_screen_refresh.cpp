// ScheduleScreen: the refresh, which rebuilds the whole grid of the shown date.
#include "ui/screens/schedule/schedule_screen.h"

#include "app/navigation/app_globals.h"
#include "app/schedule/schedule_day.h"
#include "foundation/globals.h"
#include "ui/screens/schedule/schedule_scroll_label.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

#include <algorithm>

void ScheduleScreen::updateScreen()
{
    m_dateLabel->setText(scheduleDateText(g_ScheduleDate));
    // The league and the tournament are the selected ones at every refresh, as the cells read them.
    const QList<ScheduleGameKey> games =
        scheduleDayGames(m_tournamentMode, int(subjectLeague()), g_CurrentTournamentIndex, g_ScheduleDate);
    m_gameCount = uint16_t(std::min<int>(games.size(), 0xFFFF));

    auto* grid = new ScrollLabel(this);
    grid->m_bNationalTeams = m_tournamentMode;
    grid->setGames(games);
    grid->setGeometry(0, 5, gridWidth(), gridMinimumHeight());
    grid->SetGameLabel();

    // The previous day's cells go once control returns to the event loop: a refresh may be asked while one of
    // them is still emitting.
    if (QWidget* old = m_scrollArea->takeWidget()) {
        old->hide();
        old->setParent(nullptr);
        old->deleteLater();
    }
    m_scrollArea->setWidget(grid);
    m_grid = grid;
}
