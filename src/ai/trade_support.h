// Small lookups and the uniform draw shared by the trade AI's routines.
#pragma once

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/injury_type.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QList>

namespace trade_ai {

// A career-ending injury is a property of the injury he has, not of the player.
inline bool hasCareerEndingInjury(const CPlayer& player)
{
    const InjuryType* type = player.InjuryId >= 0 ? InjuryType::get(player.InjuryId) : nullptr;
    return type && type->flag;
}

// A uniform value in [0, 1], both ends possible.
inline double uniform()
{
    return double(g_Random.randInt()) / 4294967295.0;
}

inline QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

inline CTeam* clubAt(int32_t id)
{
    return id >= 0 && id < g_TeamList.size() ? g_TeamList.at(id) : nullptr;
}

inline CPlayer* playerAt(int32_t id)
{
    return id >= 0 && id < g_PlayerList.size() ? g_PlayerList.at(id) : nullptr;
}

inline CLeague* leagueOf(const CTeam* team)
{
    return team && team->leagueId >= 0 && team->leagueId < g_LeagueList.size() ? g_LeagueList.at(team->leagueId)
                                                                               : nullptr;
}

inline LeagueRules* rulesOf(const CLeague* league)
{
    return league && league->m_nRulesIndex < g_RulesList.size() ? g_RulesList.at(league->m_nRulesIndex) : nullptr;
}

inline Draft* draftOf(const CLeague* league)
{
    const int32_t index = league ? league->m_iDraftIndex : -1;
    return index >= 0 && index < g_DraftList.size() ? g_DraftList.at(index) : nullptr;
}

// The Negotiating rating of the club's general manager; 0 without one.
inline double negotiatingOf(const CTeam* team)
{
    const int32_t index = team ? team->GetGeneralManager() : -1;
    const CPersonal* person = index >= 0 && index < g_PersonalList.size() ? g_PersonalList.at(index) : nullptr;
    return person ? double(person->negotiating) : 0.0;
}

// Joined his club 120 days ago or less (a date after today counts as well).
inline bool joinedLately(const CPlayer& player)
{
    return player.RoleDate.isValid() && player.RoleDate.daysTo(today()) <= 120;
}

// This season's (slot 0) or next season's (slot 1) major salary of his current contract; 0 without one.
inline int32_t seasonSalary(const CPlayer& player, int slot)
{
    const Contract* contract = player.GetContract(false, false);
    return contract ? contract->GetSalary(contract->CurrentSeason + slot, 0) : 0;
}

// Uniform pick among the items a test accepts: the trunc(u x count)-th in scan order; none when u = 1.
template <class T, class Test>
T* pickUniformly(const QList<T*>& items, Test accepts)
{
    int count = 0;
    for (T* item : items)
        if (item && accepts(item))
            ++count;
    if (count == 0)
        return nullptr;
    const int k = int(uniform() * count);
    int seen = 0;
    for (T* item : items)
        if (item && accepts(item) && seen++ == k)
            return item;
    return nullptr;
}

}  // namespace trade_ai
