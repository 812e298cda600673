// Whether a club, or any club of a league, may sign the player today: rights in parent leagues, the summer
// window between leagues, his termination clause, the age limits and the rights of the signing league.
#include "world/players/player.h"

#include "world/players/player_contract_support.h"

namespace {

// 23 June to 31 August of the calendar year of today, both days included.
bool inSummerWindow(const QDate& today)
{
    if (!today.isValid())
        return false;
    return today >= QDate(today.year(), 6, 23) && today <= QDate(today.year(), 8, 31);
}

}  // namespace

bool CPlayer::IsSignableBy(int32_t teamId, int32_t leagueId) const
{
    if (IsSlotFree() || retired)
        return false;
    const CTeam* organisation = contracts::organisationOf(*this);
    const CLeague* organisationLeague = contracts::leagueOfTeam(organisation);

    const CTeam* team = nullptr;
    const CLeague* league = nullptr;
    if (teamId >= 0) {
        team = DATABASE::GetTeam(teamId);
        league = contracts::leagueOfTeam(team);
        if (!league)
            return false;
        // A club whose parent's league has his rights held by somebody may not take him. A player without rights
        // anywhere (most free agents) has nobody holding them in any league, so his parents are not looked up.
        if (!LeagueRights.isEmpty()) {
            for (int32_t parentId : team->parentTeams) {
                const CTeam* parent = DATABASE::GetTeam(parentId);
                if (parent && GetLeagueRightsTeam(parent->GetLeagueId()) >= 0)
                    return false;
            }
        }
    } else {
        league = DATABASE::GetLeague(leagueId);
    }
    // Neither a club nor a league to sign for: nobody may sign him.
    if (!league)
        return false;
    const LeagueRules* rules = contracts::rulesOfLeague(league);

    bool window = false;
    if (organisationLeague) {
        const int32_t relation = league->GetLeagueRelation(organisationLeague->GetId());
        window = relation == -1 || (relation == -2 && inSummerWindow(contracts::today()));
    }
    if (SignedTeam != -1)
        return false;
    if (FranchiseId != -1 && !window) {
        const Contract* current = GetContract(false, false);
        const int32_t termination = current ? current->TerminationLeague : -1;
        if (termination != league->GetId())
            return false;
    }

    if (team) {
        if (!team->KiCheckPlayerMinMaxAge(this, true, false))
            return false;
    } else if (rules) {
        const int age = contracts::today().year() - birthDate.year();
        if (age < rules->MinimumAge || age > rules->MaximumAge)
            return false;
    }

    if (!rules || !rules->LeagueRights)
        return true;
    const int32_t rights = GetLeagueRightsTeam(league->GetId());
    if (rights == RIGHTS_RELEASED)
        return true;
    return team && rights == team->id;
}
