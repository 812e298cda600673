// The player-list filter's test of a player: CHelper's filter against the user's team, league and rules.
#include "foundation/chelper.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

// Decides whether one player belongs in the list the user has filtered, by running him through a
// chain of tests that ends at the first failure. The user's team, league and rules are worked out
// first, since the later tests measure the player against them. Tests that lack their team,
// league, rules or service are skipped, except that a signable filter without a team rejects
// everyone. Nothing is changed, so the order of the tests affects only the cost.
bool CHelper::PlayerPassesFilter(const CPlayer* player, bool skipSigningCheck, int32_t overageCount) const
{
    if (!player)
        return false;

    // The user's team, league and rules.
    const CTeam* userTeam = nullptr;
    if (g_CurrentManagerIndex >= 0 && g_CurrentManagerIndex < g_PersonalList.size()) {
        if (const CPersonal* manager = g_PersonalList.at(g_CurrentManagerIndex))
            userTeam = teamAt(g_TeamList, manager->teamId);
    }
    const CLeague* userLeague = nullptr;
    if (userTeam) {
        if (userTeam->leagueId >= 0 && userTeam->leagueId < g_LeagueList.size())
            userLeague = g_LeagueList.at(userTeam->leagueId);
    } else if (!g_LeagueList.isEmpty()) {
        // A user without a team sees the players through the first league of the list, so the
        // perceived values and the free-agent tests still have a league to work with.
        userLeague = g_LeagueList.first();
    }
    const LeagueRules* userRules = nullptr;
    if (userLeague && userLeague->GetRulesIndex() < g_RulesList.size())
        userRules = g_RulesList.at(userLeague->GetRulesIndex());

    if (filter.signable && !userTeam)
        return false;

    // A minimum of 0 and a maximum of 99 mean no limit: with 99 a man of 101 still passes, with 30
    // one of 31 does not.
    const int age = player->GetAge();
    if (filter.minAge != 0 && age < filter.minAge)
        return false;
    if (filter.maxAge != 99 && age > filter.maxAge)
        return false;

    const double ability = FilterStarValue(player->GetPerceivedAbility(userTeam, userLeague));
    if (ability < filter.minAbility || ability > filter.maxAbility)
        return false;
    const double potential = FilterStarValue(player->GetPerceivedPotential(userTeam, userLeague));
    if (potential < filter.minPotential || potential > filter.maxPotential)
        return false;

    const bool positions[6] = {filter.goalie,   filter.leftDefender, filter.rightDefender,
                               filter.leftWing, filter.center,       filter.rightWing};
    if (player->Position < 0 || player->Position > 5 || !positions[player->Position])
        return false;

    // Below level 1.0 a league caps the ability it may sign: level 0.5 gives 1 + 10 * 0.5 = 6, so
    // an ability above 6 is out.
    if (filter.signable && userTeam && userLeague && userLeague->m_dLevel < 1.0
        && 1.0 + 10.0 * userLeague->m_dLevel < player->Ability)
        return false;

    if (!skipSigningCheck && filter.signable && userTeam && g_PlayerFilterServices.maySignPlayer
        && !g_PlayerFilterServices.maySignPlayer(userTeam, player, true))
        return false;

    if (filter.signable && userTeam && userRules) {
        int32_t count = overageCount;
        // A count of -1 asks for counting here, once per player tested; a caller going through a
        // long list passes the number in.
        if (count == -1)
            count = g_PlayerFilterServices.countOveragePlayers ? g_PlayerFilterServices.countOveragePlayers(userTeam)
                                                               : 0;
        const int32_t currentYear = g_WorldState ? g_WorldState->current_year : 0;
        // Age is the difference of calendar years, not the player's age today. With a maximum age
        // of 20 and the club's places full, someone born in 2004 is turned down throughout 2024,
        // even before his birthday.
        if (count >= int32_t(userRules->OveragePlayers)
            && currentYear - int32_t(player->GetBirthYear()) >= userRules->MaximumAge)
            return false;
    }

    if (filter.selectedNation != -1 && filter.selectedNation != int32_t(player->nation)
        && filter.selectedNation != int32_t(player->secondNation))
        return false;

    if (userLeague) {
        // For a player of an organisation UnrestrictedAtEnd tells the two groups apart. For others
        // the league rights do: a value below -1 goes with ufa, 0 or more with rfa.
        const bool inOrganisation = player->FranchiseId >= 0;
        const int32_t rights = player->GetLeagueRightsTeam(userLeague->GetId());
        if (!filter.ufa) {
            if (inOrganisation ? player->UnrestrictedAtEnd : rights < -1)
                return false;
        }
        if (!filter.rfa) {
            if (inOrganisation ? !player->UnrestrictedAtEnd : rights >= 0)
                return false;
        }
    }

    // The selected league is that of the team he plays for, not of his organisation. The rookie
    // test needs a league, so it applies only when one is selected.
    if (filter.selectedLeague >= 0) {
        const CTeam* team = teamAt(g_TeamList, player->teamId);
        if (!team || team->leagueId != filter.selectedLeague)
            return false;
        if (filter.rookie && g_PlayerFilterServices.isRookie
            && !g_PlayerFilterServices.isRookie(player, filter.selectedLeague))
            return false;
    }
    return true;
}
