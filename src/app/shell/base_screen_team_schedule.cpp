// BaseScreen: opening the team schedule and connecting its requests.
#include "app/shell/base_screen.h"
#include "app/shell/standard_rows.h"

#include "app/navigation/screen_history.h"
#include "ui/screens/schedule/team_schedule_screen.h"

void BaseScreen::openTeamScheduleScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::TeamSchedule;
    opening.hist = hist;
    opening.build = [this]() { return new TeamScheduleScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new TeamScheduleScreen(entry, this); };
    // The team names and the scores ask the navigator for the roster and the box score.
    opening.connect = [this](ScreenBase* screen) { connectStandardRows(static_cast<TeamScheduleScreen*>(screen), kRowU5); };
    openScreen(opening);
}
