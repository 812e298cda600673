// The statistics pass of the player tables: each listed player's totals summed for the table's scope before it sorts.
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/orders/player_table_orders.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

namespace {

// The scope of the statistics columns: s is the competition (1 regular season, 4 pre-season, 2 all-star games,
// 5 the playoffs of league L, 10 the tournament on view), previous the season before the current one.
struct Scope {
    int scope = 1;
    int32_t league = -1;
    bool previous = false;
    int32_t lastYear = 0;
    const CTournament* playoffs = nullptr;  // the running playoff tournament of the league
    const CTournament* tournament = nullptr;  // the tournament on view
};

bool isLeagueScope(int scope)
{
    return scope == 1 || scope == 4 || scope == 2;
}

// Kinds 11 to 16 and 18: a game-line sum of the competition, or with `previous` a sum of last season's lines.
template <class GameSum, class SeasonSum>
void sumForScope(const Scope& s, GameSum gameSum, SeasonSum seasonSum)
{
    if (isLeagueScope(s.scope)) {
        if (s.previous)
            seasonSum(s.lastYear, s.league, -1, s.scope, -1);
        else
            gameSum(s.league, -1, -1, s.scope, -1);
        return;
    }
    const CTournament* tournament = s.scope == 5 ? s.playoffs : s.scope == 10 ? s.tournament : nullptr;
    if (!tournament)
        return;
    if (s.previous)
        seasonSum(s.lastYear, -1, -1, s.scope, tournament->m_iKey);
    else
        gameSum(-1, tournament->m_iKey, -1, s.scope, -1);
}

void sumSkater(CPlayer& p, const Scope& s)
{
    sumForScope(
        s, [&p](int32_t l, int32_t t, int32_t team, int32_t sel, int32_t days) { p.SumSkaterStats(l, t, team, sel, days); },
        [&p](int32_t y, int32_t l, int32_t team, int32_t kind, int32_t t) { p.SumSkaterSeasonStats(y, l, team, kind, t); });
}

void sumGoalie(CPlayer& p, const Scope& s)
{
    sumForScope(
        s, [&p](int32_t l, int32_t t, int32_t team, int32_t sel, int32_t days) { p.SumGoalieStats(l, t, team, sel, days); },
        [&p](int32_t y, int32_t l, int32_t team, int32_t kind, int32_t t) { p.SumGoalieSeasonStats(y, l, team, kind, t); });
}

// The goalies of the summary view: this season's game lines only, whatever `previous` says. His skater lines of
// the same scope too: the row shows his goals, assists and penalty minutes from them, which would otherwise be
// what an earlier sum of another scope left.
void sumSummaryGoalie(CPlayer& p, const Scope& s)
{
    Scope current = s;
    current.previous = false;
    sumGoalie(p, current);
    sumSkater(p, current);
}

// Kinds 34 to 39, the lineup pools: this season's game lines of the league or its playoff tournament (by id).
template <class GameSum>
void sumLineupPool(const Scope& s, GameSum gameSum)
{
    if (s.scope == 1 || s.scope == 4)
        gameSum(s.league, -1, -1, s.scope, -1);
    else if (s.scope == 5 && s.playoffs)
        gameSum(-1, s.playoffs->m_iId, -1, 5, -1);
}

}  // namespace

void RunPlayerTableStatisticsPass(const QList<CPlayer*>& players, const PlayerTableSortContext& context)
{
    const int kind = context.kind;
    const bool hasPass = (kind >= 11 && kind <= 16) || kind == 18 || (kind >= 34 && kind <= 39) || kind == 47 ||
                         kind == 48 || kind == 50 || kind == 51;
    if (!hasPass)
        return;
    Scope s;
    s.scope = context.statsScope;
    s.league = context.statsLeagueId;
    s.previous = context.previousSeason;
    s.lastYear = g_WorldState ? g_WorldState->current_year - 1 : 0;
    const CLeague* league = CLeague::get(context.statsLeagueId);
    s.playoffs = league ? league->GetPlayoffTournament() : nullptr;
    s.tournament = context.scopeObject;
    const CTeam* currentTeam = CTeam::get(context.currentTeamId);
    const int32_t currentTeamId = currentTeam ? currentTeam->id : -1;

    for (CPlayer* player : players) {
        if (!player)
            continue;
        CPlayer& p = *player;
        switch (kind) {
        case 11:
            if (p.IsSkater())
                sumSkater(p, s);
            else
                sumSummaryGoalie(p, s);
            break;
        case 12: case 13: case 14: case 15: case 16:
            sumSkater(p, s);
            break;
        case 18:
            sumGoalie(p, s);
            break;
        case 34: case 35: case 36: case 37:
            sumLineupPool(s, [&p](int32_t l, int32_t t, int32_t team, int32_t sel, int32_t days) {
                p.SumSkaterStats(l, t, team, sel, days);
            });
            break;
        case 38: case 39:
            sumLineupPool(s, [&p](int32_t l, int32_t t, int32_t team, int32_t sel, int32_t days) {
                p.SumGoalieStats(l, t, team, sel, days);
            });
            break;
        case 47:
        case 48:
            // A player without a team has no league to sum: his row shows "-" and sorts as none.
            if (const CTeam* team = CTeam::get(p.teamId)) {
                if (kind == 47)
                    p.SumSkaterStats(team->GetLeagueId(), -1, -1, 1, -1);
                else
                    p.SumGoalieStats(team->GetLeagueId(), -1, -1, 1, -1);
            } else if (kind == 47) {
                p.ClearSkaterTotals();
            } else {
                p.ClearGoalieTotals();
            }
            break;
        case 50:
            if (p.IsSkater())
                p.SumCareerSkaterStats(-1, 1, currentTeamId, -1);
            else
                p.SumCareerGoalieStats(-1, 1, currentTeamId, -1);
            break;
        case 51:
            if (context.draftContext)
                p.listRank = context.draftContext->m_iId;
            break;
        default:
            break;
        }
    }
}
