// Whether a club, or any club of a league, may sign the player today: rights in parent leagues, the summer
// window between leagues, his termination clause, the age limits and the rights of the signing league.
#include "world/players/player.h"

#include "foundation/date_parts.h"
#include "world/person_services.h"
#include "world/players/player_contract_support.h"
#include "world/teams/signing_club_facts.h"

namespace {

// The test of IsSignableBy once the club (null: any club of the league) and the league are found; `year` is the
// current year by which a club's age limits count.
bool signableBy(const CPlayer& player, const SigningClubFacts::Club* club, const CLeague* league, int year)
{
    if (player.IsSlotFree() || player.retired)
        return false;
    const CTeam* organisation = contracts::organisationOf(player);
    const CLeague* organisationLeague = contracts::leagueOfTeam(organisation);

    const CTeam* team = club ? club->team : nullptr;
    if (club) {
        if (!league)
            return false;
        // A club whose parent's league has his rights held by somebody may not take him. A player without rights
        // anywhere (most free agents) has nobody holding them in any league, so his parents are not looked up.
        if (!player.LeagueRights.isEmpty()) {
            for (int32_t parentId : team->parentTeams) {
                const CTeam* parent = CTeam::get(parentId);
                if (parent && player.GetLeagueRightsTeam(parent->GetLeagueId()) >= 0)
                    return false;
            }
        }
    }
    // Neither a club nor a league to sign for: nobody may sign him.
    if (!league)
        return false;
    const LeagueRules* rules = contracts::rulesOfLeague(league);

    bool window = false;
    if (organisationLeague) {
        const int32_t relation = league->GetLeagueRelation(organisationLeague->GetId());
        window = relation == -1 || (relation == -2 && inSummerSigningWindow(contracts::today()));
    }
    if (player.SignedTeam != -1)
        return false;
    if (player.FranchiseId != -1 && !window) {
        const Contract* current = player.GetContract(false, false);
        const int32_t termination = current ? current->TerminationLeague : -1;
        if (termination != league->GetId())
            return false;
    }

    if (club) {
        // CTeam::KiCheckPlayerMinMaxAge(player, true, false) of the club.
        if (!club->ageAllowed(year - date_parts::yearOf(player.birthDate), true))
            return false;
    } else if (rules) {
        const int age = contracts::today().year() - player.birthDate.year();
        if (age < rules->MinimumAge || age > rules->MaximumAge)
            return false;
    }

    if (!rules || !rules->LeagueRights) {
        // Draft rights bind in every league that drafts: only the club that holds them signs its pick.
        const int32_t drafter = player.DraftRightsHolder(*league);
        return drafter < 0 || (team && drafter == team->id);
    }
    const int32_t rights = player.GetLeagueRightsTeam(league->GetId());
    if (rights == RIGHTS_RELEASED)
        return true;
    return team && rights == team->id;
}

}  // namespace

bool CPlayer::IsSignableBy(int32_t teamId, int32_t leagueId) const
{
    if (teamId < 0)
        return signableBy(*this, nullptr, CLeague::get(leagueId), 0);
    SigningClubFacts::Club club;
    club.read(CTeam::get(teamId));
    return signableBy(*this, &club, club.league, worldCurrentYear());
}

bool CPlayer::IsSignableBy(const SigningClubFacts& facts) const
{
    return signableBy(*this, &facts.listed, facts.listed.league, facts.currentYear);
}

QDate summerSigningWindowOpens(int year)
{
    return QDate(year, 6, 23);
}

QDate summerSigningWindowCloses(int year)
{
    return QDate(year, 8, 31);
}

bool inSummerSigningWindow(const QDate& date)
{
    if (!date.isValid())
        return false;
    return date >= summerSigningWindowOpens(date.year()) && date <= summerSigningWindowCloses(date.year());
}
