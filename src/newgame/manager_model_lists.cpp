// ManagerModel: the choices the personal page offers: clubs by league, reputation words and nationalities.
#include "newgame/manager_model.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/display_words.h"
#include "newgame/playable_leagues.h"
#include "world/leagues/league.h"
#include "world/leagues/standings_order.h"
#include "world/nation.h"
#include "world/orders/league_orders.h"
#include "world/orders/nation_orders.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <algorithm>

namespace
{
// A club some human manager (the one being created included) has chosen.
bool chosenByHuman(int32_t teamId)
{
    for (const CPersonal* staff : qAsConst(g_PersonalList))
        if (staff && staff->humanManager && newJobTeam(*staff) == teamId)
            return true;
    return false;
}
}  // namespace

QList<ManagerModel::TeamMenuLeague> ManagerModel::teamMenu(bool rebuilt) const
{
    // List order survives only for a world that is not being rebuilt, with a world state present
    // and game_mode 1. A missing world state falls back to sorting by name.
    return teamMenuFor(rebuilt, !rebuilt && g_WorldState && g_WorldState->game_mode == 1);
}

QList<ManagerModel::TeamMenuLeague> ManagerModel::teamMenuFor(bool rebuilt, bool keepListOrder)
{
    QList<TeamMenuLeague> menu;
    // A league enters the menu before its clubs are known, so one whose clubs are all filtered out
    // stays as an entry with an empty team list.
    for (CLeague* league : qAsConst(g_LeagueList))
        if (league && league->m_bActive && league->m_bPlayable)
            menu.append(TeamMenuLeague{league, {}});
    if (!keepListOrder)
        std::stable_sort(menu.begin(), menu.end(), [](const TeamMenuLeague& a, const TeamMenuLeague& b) {
            return LessByLeagueName(a.league, b.league);
        });
    for (TeamMenuLeague& entry : menu) {
        for (CTeam* team : qAsConst(g_TeamList)) {
            if (!team || team->GetLeagueId() != entry.league->m_iId)
                continue;
            // The two modes filter differently. A rebuilt world ignores the active flag and drops
            // clubs a human manager has chosen; otherwise inactive clubs are dropped and a club
            // chosen by a human stays on offer.
            if (rebuilt ? chosenByHuman(team->id) : !team->active)
                continue;
            entry.teams.append(team);
        }
        // Clubs are sorted by full name even when the leagues keep their list order.
        std::stable_sort(entry.teams.begin(), entry.teams.end(), LessByTeamFullName);
    }
    return menu;
}

QList<ManagerModel::ReputationItem> ManagerModel::reputationItemsFor(int32_t teamId)
{
    QList<ReputationItem> items;
    // Team id 0 counts as a club, so only a negative id reaches the list of reputation words. With
    // a club the sole choice carries -1, which none of the words below uses.
    if (teamId >= 0) {
        items.append({QStringLiteral("Automatic"), -1});
        return items;
    }
    for (int value : {0, 1, 6, 11, 16, 31, 51, 66, 81, 91, 99})
        items.append({reputationText(int16_t(value), false), value});
    return items;
}

QList<Nation*> ManagerModel::nationList(bool mainGroup)
{
    QList<Nation*> nations;
    for (Nation* nation : qAsConst(g_NationList)) {
        if (!nation)
            continue;
        // Both limits are strict: without a playable league, a nation of exactly 2000000 people
        // falls in the other group. Each non-null nation lands in exactly one of the two lists,
        // since the same test decides both.
        const bool main = nation->HasPlayableLeague() ||
                          (nation->population > 2000000 && nation->GetTalentShare(10) > 0.00002);
        if (main == mainGroup)
            nations.append(nation);
    }
    std::stable_sort(nations.begin(), nations.end(), LessByNationName);
    return nations;
}
