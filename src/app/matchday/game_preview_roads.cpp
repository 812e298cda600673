// Who manages the previewed game, and the words of the preview's button to watch it.
#include "app/matchday/game_preview_roads.h"

#include "foundation/globals.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

// Both functions rest on one comparison of team ids, so the button's wording follows the same rule
// as the question who manages the game.
bool humanManagesGame(const CTeam* homeTeam, const CTeam* awayTeam)
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    if (!manager || !homeTeam)
        return false;
    const int32_t managed =
        homeTeam->teamType == TEAM_TYPE_NATIONAL ? manager->nationalTeamId : manager->GetTeamId();
    // A negative id matches no team. With managed 7, home 3 and away 7 the result is true; without
    // an away team only the home id is compared.
    return managed >= 0 && (managed == homeTeam->id || (awayTeam && managed == awayTeam->id));
}

QString previewWatchButtonText(const CTeam* homeTeam, const CTeam* awayTeam)
{
    return humanManagesGame(homeTeam, awayTeam) ? QCoreApplication::translate("GamePreviewScreen", "PLAY GAME")
                                                : QCoreApplication::translate("GamePreviewScreen", "VIEW GAME");
}
