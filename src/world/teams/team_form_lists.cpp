// A team's hot and cold players by their form over its recent games, and its scratched players.
#include "world/teams/team.h"

#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/person_services.h"
#include "world/players/player.h"
#include "world/tournaments/tournament.h"

#include <algorithm>

namespace {

// Tournament formats that take teams of several leagues: their games count for every league they include.
bool takesManyLeagues(int32_t type)
{
    return type == 38 || type == 78 || type == 81 || type == 97;
}

// Appends in list order without clearing `out`, so one list can gather a team's games from the
// league and from several tournaments.
void addPlayedGames(const QList<Game*>& games, int32_t teamId, QList<const Game*>& out)
{
    for (const Game* game : games) {
        if (game && game->m_bPlayed &&
            (int32_t(game->m_nHomeTeamId) == teamId || int32_t(game->m_nAwayTeamId) == teamId))
            out.append(game);
    }
}

}  // namespace

// Picks a window from the team's recent games, rates its uninjured players over it and appends the
// hot or cold ones to `players`, which is not cleared. Though const, it overwrites the stat totals
// and sortValue of the players it rates.
void CTeam::GetHotColdPlayers(QList<CPlayer*>& players, bool cold) const
{
    const int32_t leagueId = GetLeagueId();
    QList<const Game*> games;
    if (leagueId >= 0 && leagueId < g_LeagueList.size() && g_LeagueList.at(leagueId))
        addPlayedGames(g_LeagueList.at(leagueId)->m_lGames, id, games);
    for (const CTournament* tournament : qAsConst(g_TournamentList)) {
        // The leagueId check keeps a team without a league (-1) from matching a tournament that
        // also stores -1.
        if (tournament && leagueId >= 0 &&
            (tournament->m_iLeagueId == leagueId ||
             (takesManyLeagues(tournament->m_iType) && tournament->IncludesLeague(leagueId))))
            addPlayedGames(tournament->m_lGames, id, games);
    }
    if (games.size() <= 5)
        return;
    // League and tournament games were appended source by source, so only sorting by date makes
    // the index below mean "fifth latest".
    std::stable_sort(games.begin(), games.end(),
                     [](const Game* a, const Game* b) { return a->GetDate() < b->GetDate(); });
    // With 8 games this takes index 3, the fifth from the end; if it was played ten days ago, days
    // is 10.
    const int days = int(games.at(games.size() - 5)->GetDate().daysTo(worldCurrentDate()));

    QList<CPlayer*> list;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->GetTeamId() != id || player->GetInjuryId() != -1)
            continue;
        // g: the summed game rating over five games, or a quarter of it for a player with four games or fewer.
        double g = 0.0;
        int gamesPlayed = 0;
        double form = 0.0;
        if (player->IsSkater()) {
            player->SumSkaterStats(-1, -1, id, 0, days);
            const SkaterTotals& t = player->SkaterTotals();
            gamesPlayed = t.GamesPlayed;
            g = gamesPlayed > 4 ? t.GameRatingSum / 5.0 : t.GameRatingSum * 0.25;
            // Only a negative plus/minus counts. With g 70, 2 goals, 4 assists, 1 game winner and
            // -3, form is 14 + 2 + 2 + 1 - 3 = 16.
            form = g / 5.0 + t.Goals + t.Assists / 2.0 + t.GameWinningGoals + t.ShorthandedGoals +
                   (t.PlusMinus < 0 ? t.PlusMinus : 0);
        } else {
            player->SumGoalieStats(-1, -1, id, 0, days);
            const GoalieTotals& t = player->GoalieTotals();
            gamesPlayed = t.GamesPlayed;
            g = gamesPlayed > 4 ? t.GameRatingSum / 5.0 : t.GameRatingSum * 0.25;
            form = g / 5.0 + 3.0 * t.Shutouts - 2.0 * t.Losses;
        }
        player->sortValue = form;
        // The threshold tests g, not form, which only orders the list. Three games summing to 150
        // give g 37.5, yet are too few to count as cold; the hot list has no such minimum.
        if (cold ? g <= 60.0 && gamesPlayed > 3 : g > 60.0)
            list.append(player);
    }
    // Strongest form comes first for hot, weakest for cold.
    std::stable_sort(list.begin(), list.end(), [cold](const CPlayer* a, const CPlayer* b) {
        if (a->sortValue != b->sortValue)
            return cold ? a->sortValue < b->sortValue : a->sortValue > b->sortValue;
        return a->GetLastName() < b->GetLastName();
    });
    players.append(list);
}

void CTeam::GetScratchedPlayers(QList<CPlayer*>& players) const
{
    // Injured players are not filtered out here, unlike in the hot and cold lists.
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (player && player->GetTeamId() == id && player->RosterStatus == 0 && !player->Dressed)
            players.append(player);
    }
}
