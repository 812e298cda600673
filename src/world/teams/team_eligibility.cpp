// CTeam's age and eligibility tests for a player, and the overage count behind them.
#include "foundation/date_parts.h"
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/person_services.h"
#include "world/players/player.h"
#include "world/teams/signing_club_facts.h"
#include "world/teams/team.h"

namespace {

// Decides whether a club may take a player by age and foreigner places. KiCheckPlayerMinMaxAge can
// weigh the overage places already used, which CountOveragePlayers finds by walking the whole
// player list. IsEligiblePlayer takes the overage permission as given and adds the foreigner
// limit, reading league, rules and limit from a SigningClubFacts that a caller can build once and
// pass for many players.
const CLeague* leagueOf(const CTeam& team)
{
    return team.leagueId >= 0 ? g_LeagueList.value(team.leagueId, nullptr) : nullptr;
}

const LeagueRules* rulesOf(const CLeague* league)
{
    return league ? g_RulesList.value(league->m_nRulesIndex, nullptr) : nullptr;
}

// Inactive players (retired or a free slot) count nowhere.
bool isInactive(const CPlayer& player)
{
    return player.retired || player.IsSlotFree();
}

// Only the years count, not the birthday: a player born in December 2005 is 20 through all of
// 2025.
int ageByYear(const CPlayer& player)
{
    return worldCurrentYear() - date_parts::yearOf(player.birthDate);
}

}  // namespace

uint16_t CTeam::CountOveragePlayers(bool nextSeason) const
{
    const LeagueRules* rules = rulesOf(leagueOf(*this));
    if (!rules)
        return 0;
    const int maximum = rules->MaximumAge;
    uint16_t count = 0;
    for (const CPlayer* player : g_PlayerList) {
        if (!player || isInactive(*player))
            continue;
        const int age = ageByYear(*player);
        if (player->FranchiseId == id) {
            const Contract* current = player->GetContract(false, false);
            if (!nextSeason) {
                // Reaching the maximum is enough: with a maximum of 20, a player aged 20 counts.
                if (current && age >= maximum)
                    ++count;
                continue;
            }
            const Contract* contract = current;
            int ageThen = age;
            // With no current contract, or one in its last year, next season hangs on his next
            // contract, and he is a year older by then: at 19 with a maximum of 20 he counts.
            if (!current || player->GetContractYearsLeft(true) == 1) {
                contract = player->GetContract(true, false);
                ageThen = age + 1;
            }
            // The next contract may be with another club, which then carries him instead of this
            // one.
            if (contract && contract->TeamId == id && ageThen >= maximum)
                ++count;
            continue;
        }
        // The age test comes first because it is cheap and spares most of the list the walk
        // through contracts.
        if (age < maximum)
            continue;
        for (const Contract& contract : player->LiveContracts()) {
            if (contract.Status == CONTRACT_STATUS_OFFER && contract.TeamId == id) {
                ++count;
                // One player takes one place, however many offers he has from the club.
                break;
            }
        }
    }
    return count;
}

bool CTeam::KiCheckPlayerMinMaxAge(const CPlayer* player, bool allowOverage, bool checkCount) const
{
    if (!player) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("KiCheckPlayerMinMaxAge - Player -> NULL "));
        return true;
    }
    // The age rule the signing checks of a scan read from their facts, here with the overage places counted.
    SigningClubFacts::Club club;
    club.read(this);
    if (!club.rules)
        return true;
    const int places = club.rules->OveragePlayers;
    // Zero or fewer places means no limit. With 3 places, 2 used still grants one more and 3 used
    // does not. The count stands last so that the player list is walked only when the answer
    // depends on it.
    const bool granted = allowOverage && (places <= 0 || !checkCount || CountOveragePlayers(false) < places);
    return club.ageAllowed(ageByYear(*player), granted);
}

bool CTeam::IsEligiblePlayer(const CPlayer* player, bool checkForeigner, bool allowOverage) const
{
    return IsEligiblePlayer(player, checkForeigner, allowOverage, SigningClubFacts::of(*this));
}

// The facts must be those of this club: the foreigner limit comes from them, but the number of
// foreigners is read from the team itself. With a limit of 4, a foreigner is refused once the club
// has 4.
bool CTeam::IsEligiblePlayer(const CPlayer* player, bool checkForeigner, bool allowOverage,
                             const SigningClubFacts& facts) const
{
    const CLeague* league = facts.club.league;
    // Missing data refuses the player here, whereas KiCheckPlayerMinMaxAge lets him pass when the
    // player or the rules are missing.
    if (!league || !facts.club.rules || !player || isInactive(*player))
        return false;
    if (!facts.club.ageAllowed(facts.ageOf(*player), allowOverage))
        return false;
    // Without a limit for the club's nation nobody counts as a foreigner here, so he is not looked at.
    if (checkForeigner && facts.foreignLimit < 99 && league->IsPlayerForeigner(player, this) &&
        foreignerCount >= facts.foreignLimit)
        return false;
    return true;
}
