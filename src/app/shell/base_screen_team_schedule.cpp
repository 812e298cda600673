// BaseScreen: opening the team schedule and connecting its requests.
#include "app/shell/base_screen.h"

#include "app/navigation/object_slots.h"
#include "app/navigation/screen_history.h"
#include "ui/screens/schedule/team_schedule_screen.h"

#include <QtCore/QMetaObject>
#include <vector>

void BaseScreen::openTeamScheduleScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = kTeamScheduleScreenId;
    opening.hist = hist;
    opening.build = [this]() { return new TeamScheduleScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new TeamScheduleScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(screen, kRowU5);
        // The team home, roster and box score screens are not part of the program yet: their requests wait for
        // BaseScreen's openers (the box score request goes to openBoxscoreScreen).
        const struct
        {
            const char* signal;
            const char* slot;
        } requests[] = {
            {"openTeamHomeScreen(bool)", "openTeamHomeScreen(bool)"},
            {"openTeamScheduleScreen(bool)", "openTeamScheduleScreen(bool)"},
            {"openRosterScreen(bool,int,int)", "openRosterScreen(bool,int,int)"},
            {"openReportScreen(bool,bool)", "openBoxscoreScreen(bool,bool)"},
        };
        std::vector<const char*> present;
        for (const auto& request : requests)
            if (hasSlot(this, request.slot))
                present.push_back(request.signal);
        connectRequests(screen, present);
    };
    openScreen(opening);
}
