// BaseScreen: opening the central scouting lists of the league on view and the club's active scouting.
#include "app/shell/base_screen.h"
#include "app/shell/standard_rows.h"

#include "app/navigation/screen_history.h"
#include "ui/screens/scouting/active_scouting_screen.h"
#include "ui/screens/scouting/central_scouting_screen.h"

void BaseScreen::openCentralScoutingScreen(bool hist, int id)
{
    ScreenOpening opening;
    opening.id = ScreenId::CentralScouting;
    opening.hist = hist;
    opening.build = [this]() { return new CentralScoutingScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new CentralScoutingScreen(entry, this); };
    // Back and next reopen the futures list; every other road shows the list asked for.
    opening.store = [id](ScreenBase* screen, ScreenRoad road) {
        static_cast<CentralScoutingScreen*>(screen)->setList(road == ScreenRoad::History ? 0 : id);
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<CentralScoutingScreen*>(screen)->list(); };
    opening.connect = [this](ScreenBase* screen) { connectStandardRows(static_cast<CentralScoutingScreen*>(screen), kPlayerListRows); };
    openScreen(opening);
}

void BaseScreen::openActiveScoutingScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::ActiveScouting;
    opening.hist = hist;
    opening.build = [this]() { return new ActiveScoutingScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new ActiveScoutingScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) { connectStandardRows(static_cast<ActiveScoutingScreen*>(screen), kPlayerListRows); };
    openScreen(opening);
}
