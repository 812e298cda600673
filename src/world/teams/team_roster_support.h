// Small lookups shared by the computer's roster routines of a club (injury list, check, promotions, send-downs).
#pragma once

#include "foundation/globals.h"
#include "world/orders/player_ranking_orders.h"
#include "world/players/contract.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/teams/rights_walk_memo.h"
#include "world/teams/signing_club_facts.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QList>
#include <QtCore/QVector>
#include <algorithm>

namespace roster {

inline CLeague* leagueOf(const CTeam* team)
{
    return team && team->leagueId >= 0 && team->leagueId < g_LeagueList.size() ? g_LeagueList.at(team->leagueId)
                                                                               : nullptr;
}

inline LeagueRules* rulesOf(const CLeague* league)
{
    return league && league->m_nRulesIndex < g_RulesList.size() ? g_RulesList.at(league->m_nRulesIndex) : nullptr;
}

inline CTeam* clubAt(int32_t id)
{
    return id >= 0 && id < g_TeamList.size() ? g_TeamList.at(id) : nullptr;
}

inline QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

// Position groups: 0 goalies, 1 defence, 2 forwards.
inline int groupOf(int32_t position)
{
    return position == 0 ? 0 : (position <= 2 ? 1 : 2);
}

// The ability a junior recruit must exceed in his group (0 goalies, 1 defencemen, 2 forwards), by the club's
// count of that group and the weakest ability among them: a group the club lacks recruits nobody, a thin group
// takes anyone above 4.0, a full one only who beats its weakest; five goalies or more take nobody below 10.0.
inline double juniorRecruitBar(int group, int count, double weakest)
{
    switch (group) {
    case 0:
        return count == 0 ? 9999.0 : count == 1 ? 4.0 : count <= 4 ? weakest : 10.0;
    case 1:
        return count == 0 ? 9999.0 : count <= 5 ? 4.0 : weakest;
    default:
        return count == 0 ? 999.0 : count <= 8 ? 4.0 : weakest;
    }
}

inline QList<CPlayer*>& listOfGroup(CTeam& team, int group)
{
    return group == 0 ? team.rosterGoalies : (group == 1 ? team.rosterDefencemen : team.rosterForwards);
}

inline uint16_t targetOfGroup(const CLeague* league, int group)
{
    if (!league)
        return group == 0 ? 2 : (group == 1 ? 7 : 13);
    return group == 0 ? league->m_nRosterGoalies : (group == 1 ? league->m_nRosterDefencemen : league->m_nRosterForwards);
}

// The club's foreigner limit; 99 or more means none.
inline uint16_t foreignerLimitOf(const CTeam& team, const CLeague* league, const LeagueRules* rules)
{
    if (!league || !rules)
        return 99;
    const Nation* nation = team.GetNation();
    return rules->GetForeignPlayerLimitForNations(league->GetNationId(), nation ? nation->id : -1);
}

// His cap hit with real figures, as the club's cap payroll counts it.
inline int32_t capHitOf(const CPlayer* player)
{
    return player ? int32_t(currentCapHit(*player, true)) : 0;
}

// What moving him up (towards the major club) or down changes in the club's cap payroll.
inline int32_t capChangeOnAssignment(const CPlayer* player, bool toMajors)
{
    const int32_t hit = capHitOf(player);
    return toMajors ? hit : -hit;
}

inline bool hasNoMovementClause(const CPlayer* player)
{
    const Contract* contract = player ? player->GetContract(false, false) : nullptr;
    return contract && contract->NoMovementClause;
}

inline bool isTryout(CPlayer* player)
{
    return player && player->HasTryoutContract();
}

// Weakest first by the given key, ties by last name.
inline void sortAscending(QList<CPlayer*>& players)
{
    std::stable_sort(players.begin(), players.end(), LessBySortValueAsc);
}

inline void sortDescending(QList<CPlayer*>& players)
{
    std::stable_sort(players.begin(), players.end(), LessBySortValueDesc);
}

// The places a junior club's recruiting reads, in list order: the players released in its league
// (playerPlacesReleasedIn) who play for a club of a generic junior league other than `team`. The released players
// pile up season by season, nearly all of them with a senior club or none, so the places are cut by the lists by
// club of the few clubs a recruit can come from, not read one by one.
QVector<int32_t> juniorRecruitPlaces(const CTeam& team, const CLeague& league);

// The places of the club's rights list in the league that its last sieved walk of rights signings found to hold a
// player under contract with another organisation it may not sign, and that still do: his organisation, its league
// and the club's, the date against the summer window, the club's transfer agreements and parents, his termination
// clauses and his record at the place are read again or known unchanged, so he is still under contract with that
// organisation and the club may still not sign him (CTeam::CanSignPlayer answers so without a draw). Other turns over
// the club's rights players pass over him unread. Asked place by place in increasing order; for the one club and
// league while nothing changes the world.
class RightsPlacesRefused
{
public:
    RightsPlacesRefused(const CTeam& club, int32_t leagueId);
    ~RightsPlacesRefused();
    RightsPlacesRefused(const RightsPlacesRefused&) = delete;
    RightsPlacesRefused& operator=(const RightsPlacesRefused&) = delete;

    // The organisation the player at the place is under contract with, where he is one of those; else -1.
    int32_t organisationAt(int32_t place);

private:
    const CTeam& m_club;
    SigningClubFacts m_facts;
    const std::vector<RightsRefusedHere>* m_refused = nullptr;  // the walk's kept places, null when none may be used
    size_t m_next = 0;
    bool m_windowShut = false;
};

// Takes him off the club's lines, captaincy and position lists, undressed.
inline void takeOffRoster(CTeam& team, CPlayer* player)
{
    team.RemoveFromLines(player->id);
    team.RemoveCaptain(player->id);
    team.RemoveFromRosterLists(player);
    player->Dressed = false;
}

}  // namespace roster
