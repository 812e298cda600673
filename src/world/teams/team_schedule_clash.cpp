// A club's league games around a date on which it plays elsewhere are cleared: pre-season games go, regular-season
// games move to the first free day after it.
#include "world/teams/team.h"

#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"

#include <QtCore/QDate>

namespace {

bool playsIn(const Game& game, int32_t teamId)
{
    return game.m_nHomeTeamId == teamId || game.m_nAwayTeamId == teamId;
}

// Neither team of the game at `index` has a later game of the schedule less than three days from `day`.
bool isFreeDay(const QList<Game*>& games, int index, const QDate& day)
{
    const Game& moved = *games.at(index);
    for (int i = index + 1; i < games.size(); ++i) {
        const Game* other = games.at(i);
        if (!other || !(playsIn(*other, moved.m_nHomeTeamId) || playsIn(*other, moved.m_nAwayTeamId)))
            continue;
        if (qAbs(other->m_Date.daysTo(day)) < 3)
            return false;
    }
    return true;
}

}  // namespace

void CTeam::RescheduleAroundDate(const QDate& date)
{
    CLeague* league = leagueId >= 0 && leagueId < g_LeagueList.size() ? g_LeagueList.at(leagueId) : nullptr;
    if (!league || !date.isValid())
        return;
    QList<Game*>& games = league->m_lGames;
    for (int i = 0; i < games.size(); ++i) {
        Game* game = games.at(i);
        if (!game || game->m_bPlayed || !playsIn(*game, id) || qAbs(game->m_Date.daysTo(date)) > 1)
            continue;
        if (game->m_nType == GAME_PRESEASON) {
            league->RemoveGame(i);
            delete game;
            --i;
        } else if (game->m_nType == GAME_REGULAR_SEASON) {
            // Without a free day before the free-agency date the game keeps its date.
            for (QDate day = date.addDays(2); day < league->m_FreeAgencyDate; day = day.addDays(1)) {
                if (isFreeDay(games, i, day)) {
                    game->m_Date = day;
                    break;
                }
            }
        }
    }
}
