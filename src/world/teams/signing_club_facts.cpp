// The signing club's facts taken once for the signing checks of a scan.
#include "world/teams/signing_club_facts.h"

#include "world/continent.h"
#include "foundation/date_parts.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/person_services.h"
#include "world/players/player.h"
#include "world/teams/team.h"

// Gathers a club's league, rules, age limits, nation and foreigner limit into one value that many
// signing checks can share. The factory reads the club twice, as the object passed in and as the
// list holds it under that id, then adds the nation side and the year that ageOf needs. The
// pointers are borrowed, not owned.
void SigningClubFacts::Club::read(const CTeam* club)
{
    team = club;
    league = club ? CLeague::get(club->leagueId) : nullptr;
    rules = league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
    if (!rules)
        return;
    minimumAge = rules->MinimumAge;
    maximumAge = rules->MaximumAge;
    // With a MaximumAge of 20 and overage places in the rules, a 20-year-old passes only when a
    // place is granted.
    maximumAgeNoOverage = rules->OveragePlayers > 0 ? maximumAge - 1 : maximumAge;
}

SigningClubFacts SigningClubFacts::of(const CTeam& team)
{
    SigningClubFacts facts;
    facts.club.read(&team);
    facts.listed.read(CTeam::get(team.id));
    facts.nation = team.GetNation();
    facts.continent = facts.nation ? Continent::get(facts.nation->continentIndex) : nullptr;
    // Without a league or rules the limit stays at 99.
    if (facts.club.league && facts.club.rules)
        facts.foreignLimit = facts.club.rules->GetForeignPlayerLimitForNations(facts.club.league->GetNationId(),
                                                                              facts.nation ? facts.nation->id : -1);
    facts.currentYear = worldCurrentYear();
    return facts;
}

int SigningClubFacts::ageOf(const CPlayer& player) const
{
    // Birthdays are ignored: someone born in December 2000 counts as 25 throughout 2025.
    return currentYear - date_parts::yearOf(player.birthDate);
}
