// CTeam: the career and season leaderboards of the players who played for a team, for its history screens.
#include "world/teams/team.h"

#include "foundation/globals.h"
#include "world/orders/player_ranking_orders.h"
#include "world/players/career_lines_index.h"
#include "world/players/career_walk.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <algorithm>

namespace {

bool isSkaterCode(int code)
{
    return code >= 501 && code <= 533;
}

bool isGoalieCode(int code)
{
    return code >= 601 && code <= 614;
}

// The active list's players first, then the retired list's: the order unsorted boards keep.
template <class Visit>
void forEachCandidate(Visit visit)
{
    forEachCareer([&visit](CPlayer* player, bool) { visit(player); });
}

template <class Line>
bool hasSeasonLine(const QList<Line*>& lines, int32_t teamId, int season, bool nationalOnly)
{
    for (const Line* line : lines)
        if (line && line->teamId == teamId && line->year == season && (!nationalOnly || line->gameKind == 10))
            return true;
    return false;
}

void sortBoard(QList<CPlayer*>& list, LeadersRoutine routine, int code)
{
    if (const PlayerOrder order = LeadersOrder(routine, code))
        std::stable_sort(list.begin(), list.end(), order);
}

}  // namespace

void CTeam::BuildCareerLeaderboard(QList<CPlayer*>& list, int code, int32_t competition) const
{
    list.clear();
    // Codes 800 to 809 have no statistic to list yet: their board stays empty.
    if (!isSkaterCode(code) && !isGoalieCode(code))
        return;
    const int32_t kind = competition >= 0 || teamType == TEAM_TYPE_NATIONAL ? 10 : 1;
    const int32_t tournament = competition >= 0 ? competition : -1;
    // A career without a line of the club sums to no games: only those with one are read (an id outside the lines'
    // range is summed as the lines compare it, over every career).
    QList<CPlayer*> candidates;
    if (id >= 0 && id <= 0xFFFF)
        candidates = careerLines::ofClub(id);
    else
        forEachCandidate([&candidates](CPlayer* player) { candidates.append(player); });
    for (CPlayer* player : qAsConst(candidates)) {
        if (isSkaterCode(code)) {
            player->SumCareerSkaterStats(-1, kind, id, tournament);
            if (player->SkaterTotals().GamesPlayed > 0)
                list.append(player);
        } else {
            player->SumCareerGoalieStats(-1, kind, id, tournament);
            if (player->GoalieTotals().GamesPlayed > 0 && player->GetBestPosition() == POSITION_GOALIE)
                list.append(player);
        }
    }
    sortBoard(list, LeadersRoutine::CareerLeaders, code);
}

void CTeam::BuildSeasonLeaderboard(QList<CPlayer*>& list, int code, int season, int kind,
                                   const CTournament* tournament) const
{
    list.clear();
    if (season == 0)
        season = g_WorldState ? g_WorldState->current_year : 0;
    const int32_t competition = tournament ? tournament->m_iKey : -1;
    const bool nationalOnly = kind == 10;
    // The careers with a line of the club and season, found without reading every career.
    for (CPlayer* player : careerLines::ofClubSeason(id, season)) {
        if (!hasSeasonLine(player->SkaterSeasonLines, id, season, nationalOnly) &&
            !hasSeasonLine(player->GoalieSeasonLines, id, season, nationalOnly))
            continue;
        if (code < 534) {
            player->SumSkaterSeasonStats(season, -1, id, kind, competition);
            if (player->SkaterTotals().GamesPlayed > 0)
                list.append(player);
        } else if (code > 600) {
            player->SumGoalieSeasonStats(season, -1, id, kind, competition);
            if (player->GoalieTotals().GamesPlayed > 0 && player->GetBestPosition() == POSITION_GOALIE)
                list.append(player);
        }
    }
    sortBoard(list, LeadersRoutine::TeamSeasonLeaderboard, code);
}
