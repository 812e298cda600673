// BaseScreen: opening the league and tournament schedule and its connections to the framework and the top bar.
#include "app/shell/base_screen.h"
#include "app/shell/standard_rows.h"

#include "app/navigation/screen_history.h"
#include "app/navigation/screen_opening.h"
#include "database/database.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/schedule/schedule_screen.h"
#include "world/teams/team.h"

#include <QtCore/QMetaObject>

void BaseScreen::openScheduleScreen(bool hist, bool nat_tournament)
{
    ScreenOpening opening;
    opening.id = ScreenId::Schedule;
    opening.hist = hist;
    opening.build = [this]() { return new ScheduleScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new ScheduleScreen(entry, this); };
    opening.store = [nat_tournament](ScreenBase* screen, ScreenRoad road) {
        // A screen from the history keeps its stored mode.
        if (road == ScreenRoad::Fresh)
            static_cast<ScheduleScreen*>(screen)->setTournamentMode(nat_tournament);
    };
    opening.topBar = [this, nat_tournament](ScreenBase* screen) {
        if (!m_upperArea)
            return;
        // The bar describes what is on view: the screen's own mode, the request's while none is.
        const auto* schedule = qobject_cast<ScheduleScreen*>(screen);
        const bool tournament = schedule ? schedule->tournamentMode() : nat_tournament;
        TopBarInfo info;
        if (topBarInfoFor(tournament ? TopBarKind::Tournament : TopBarKind::League, -1, false, info))
            m_upperArea->UpdateUpperAreaInfo(info.nation, info.league, CTeam::get(info.team), info.player,
                                             info.personal, info.gameMenu, info.retired, info.hnn, info.year,
                                             info.tournament);
    };
    opening.connect = [this](ScreenBase* screen) {
        // The cells and the league pages ask the navigator for their screens.
        connectStandardRows(static_cast<ScheduleScreen*>(screen), kRowH);
    };
    openScreen(opening);
}
