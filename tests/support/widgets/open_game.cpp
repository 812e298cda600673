// The open game of the widget tests: built after the start-up, removed before the window goes.
#include "support/widgets/open_game.h"

#include "app/navigation/app_globals.h"
#include "app/shell/base_screen.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/widgets/shell_fixture.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"

namespace rkv_test {

OpenGame::OpenGame(ShellFixture& shell, int teamCount, const QSize& windowSize)
{
    if (windowSize.isValid())
        shell.startForWindow(windowSize);
    else
        shell.start();
    // Without a base screen both pointers stay null, and the steps below still build the world,
    // database and manager.
    base = shell.baseScreen();
    bar = base ? base->upperArea() : nullptr;
    world = std::make_unique<FixtureWorld>(teamCount);
    // Has to follow the shell's start: start() begins with stop(), which closes and deletes
    // whatever g_DATABASE points to.
    g_DATABASE = new DATABASE(QStringLiteral("Open Test Game.lg"));
    g_DATABASE->m_bGameLoaded = true;
    manager = new CPersonal;
    manager->teamId = world->teams.at(0)->GetId();
    manager->nationalTeamId = -1;
    manager->coachGames = true;
    manager->humanManager = true;
    g_PersonalList.append(manager);
    // Points at the manager just appended: with two entries already in the list the index becomes
    // 2.
    g_CurrentManagerIndex = g_PersonalList.size() - 1;
    if (base)
        base->showUpperArea(true);
}

// Undoes the constructor while the world still exists, because the games must leave its league
// first. Clearing g_DATABASE makes a later ShellFixture::stop() skip its own closing and deleting.
OpenGame::~OpenGame()
{
    for (Game* game : m_games) {
        world->league->m_lGames.removeAll(game);
        delete game;
    }
    g_PersonalList.removeAll(manager);
    delete manager;
    delete g_DATABASE;
    g_DATABASE = nullptr;
    g_CurrentManagerIndex = 0;
    g_CurrentTeam = -1;
    world.reset();
}

Game* OpenGame::addLeagueGame(const QDate& date, int home, int away)
{
    auto* game = new Game;
    // Ids follow the league's list: 0 for the first game of an empty list, then 1. `home` and
    // `away` must be valid indexes into world->teams.
    game->m_iId = world->league->m_lGames.size();
    game->m_iTournamentId = -1;
    game->m_Date = date;
    game->m_nHomeTeamId = uint16_t(world->teams.at(home)->GetId());
    game->m_nAwayTeamId = uint16_t(world->teams.at(away)->GetId());
    world->league->m_lGames.append(game);
    // Remembered so that the destructor can take the game out of the league and delete it; callers
    // must not delete the returned game.
    m_games.append(game);
    return game;
}

}  // namespace rkv_test
