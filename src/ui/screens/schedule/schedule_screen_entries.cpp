// The schedule pages' entries: the league's day of games and the club's schedule.
#include "app/shell/screen_host.h"
#include "app/navigation/screen_row.h"
#include "app/shell/screen_entries.h"
#include "app/shell/standard_rows.h"

#include "app/navigation/screen_history.h"
#include "app/navigation/screen_opening.h"
#include "database/database.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/schedule/schedule_screen.h"
#include "ui/screens/schedule/team_schedule_screen.h"
#include "world/teams/team.h"

namespace {

using namespace screen_rows;

// One date of the selected league's games, or with nat_tournament of the selected national-team tournament's;
// a fresh screen shows the world's current date. On view already: left as it is.
void openSchedule(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const bool nat_tournament = r.flag;
    ScreenOpening opening;
    opening.id = ScreenId::Schedule;
    opening.hist = hist;
    opening.build = [shell]() { return new ScheduleScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new ScheduleScreen(entry, shell->widget()); };
    opening.store = [nat_tournament](ScreenBase* screen, ScreenRoad road) {
        // A screen from the history keeps its stored mode.
        if (road == ScreenRoad::Fresh)
            static_cast<ScheduleScreen*>(screen)->setTournamentMode(nat_tournament);
    };
    opening.topBar = [shell, nat_tournament](ScreenBase* screen) {
        if (!shell->upperArea())
            return;
        // The bar describes what is on view: the screen's own mode, the request's while none is.
        const auto* schedule = qobject_cast<ScheduleScreen*>(screen);
        const bool tournament = schedule ? schedule->tournamentMode() : nat_tournament;
        TopBarInfo info;
        if (topBarInfoFor(tournament ? TopBarKind::Tournament : TopBarKind::League, -1, false, info))
            shell->upperArea()->UpdateUpperAreaInfo(info.nation, info.league, CTeam::get(info.team), info.player,
                                             info.personal, info.gameMenu, info.retired, info.hnn, info.year,
                                             info.tournament);
    };
    opening.connect = [shell](ScreenBase* screen) {
        // The cells and the league pages ask the navigator for their screens.
        connectStandardRows(shell, static_cast<ScheduleScreen*>(screen), ScreenHost::kRowH);
    };
    shell->openScreen(opening);
}

// The schedule of the team on view, built unless it is on view; fresh or from the history slot
// under the cursor.
void openTeamSchedule(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::TeamSchedule;
    opening.hist = hist;
    opening.build = [shell]() { return new TeamScheduleScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new TeamScheduleScreen(entry, shell->widget()); };
    // The team names and the scores ask the navigator for the roster and the box score.
    opening.connect = [shell](ScreenBase* screen) { connectStandardRows(shell, static_cast<TeamScheduleScreen*>(screen), ScreenHost::kRowU5); };
    shell->openScreen(opening);
}

const ScreenEntries kEntries{
    {&openSchedule, Row(ScreenId::Schedule, "ScheduleScreen", S::Keep, T::Special).leaguePage().refresh(B::BeforeShow)
            .rebuilt([](bool) { return ScreenRequest::schedule(false); }).r},
    {&openTeamSchedule, Row(ScreenId::TeamSchedule, "TeamScheduleScreen", S::Keep, T::Team)
            .rebuilt().r},
};

}  // namespace
