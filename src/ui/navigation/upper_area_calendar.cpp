// UpperArea: the calendar panel's day buttons, which browse the club's games of later days, and finish-today.
#include "ui/navigation/upper_area.h"

#include "app/matchday/match_day_game.h"
#include "app/navigation/calendar_browsing.h"
#include "app/navigation/finish_today.h"
#include "app/navigation/screen_request.h"
#include "engine/sim.h"
#include "sim/continue_driver.h"
#include "world/world_state.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <algorithm>

QPushButton* UpperArea::calendarBackButton() const
{
    return findChild<QPushButton*>(QStringLiteral("cal_back_button"));
}

QPushButton* UpperArea::calendarNextButton() const
{
    return findChild<QPushButton*>(QStringLiteral("cal_next_button"));
}

void UpperArea::resetBrowsedDay()
{
    m_calendarOffset = kFirstBrowsedOffset;
    m_browsedCaption->setText(browsedDay(kFirstBrowsedOffset, QDate()).caption);
    if (QPushButton* back = calendarBackButton())
        back->setEnabled(false);
}

void UpperArea::showBrowsedDay(int offset)
{
    // Without a world there is no calendar to browse: the row stays on tomorrow.
    if (!g_WorldState || !g_WorldState->current_date.isValid()) {
        resetBrowsedDay();
        return;
    }
    const BrowsedDay day = browsedDay(offset, g_WorldState->current_date);
    m_calendarOffset = USHORT(std::min(std::max(offset, kFirstBrowsedOffset), kLastBrowsedOffset));
    m_browsedCaption->setText(day.caption);
    if (QPushButton* back = calendarBackButton())
        back->setEnabled(day.previousEnabled);
    updateGameLabel(day.date, 2);
}

void UpperArea::calendarNextSlot()
{
    showBrowsedDay(nextBrowsedOffset(m_calendarOffset));
}

void UpperArea::calendarBackSlot()
{
    showBrowsedDay(previousBrowsedOffset(m_calendarOffset));
}

void UpperArea::FinishTodaySlot()
{
    // A run pumps the event loop, so the space key reaches here during it: never a game or a second run from
    // inside the run in progress.
    if (continueRunActive())
        return;
    // On the inbox, CONTINUE goes on: the unread letters are before him there, and a press per letter would
    // only open the next one.
    const FinishTodayChoice choice = chooseFinishToday(m_menuScreenId == ScreenId::ManagerNews);
    switch (choice.step) {
    case FinishTodayStep::OpenNews:
        openScreen(ScreenRequest::news());
        return;
    case FinishTodayStep::PlayClubGame:
    case FinishTodayStep::PlayNationalGame: {
        const TodaysGame& today = choice.game;
        // The pre-game check tells the user itself why a roster cannot play; without a simulation nothing starts.
        if (g_CSim && prepareMatchDayGame(*g_CSim, {today.game, today.league, today.tournament}))
            openScreen(ScreenRequest::gameLineup(true));
        return;
    }
    case FinishTodayStep::Continue:
        // Through the bar's own request, the road every continue command takes into the driver.
        emit progressWorld(PROGRESS_CONTINUE);
        return;
    }
}
