// CTeam's player types and team roles: what kind of player he is and what he means to the organisation.
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/players/player_template.h"
#include "world/teams/team.h"

#include <algorithm>

namespace {

// Null means no usable template: a negative index, or one the list does not hold. Callers must
// test for it before reading the name or number.
const PlayerTemplate* templateOf(const CPlayer* player)
{
    return player->TemplateIndex >= 0 ? g_PlayerTemplateList.value(player->TemplateIndex, nullptr) : nullptr;
}

}  // namespace

// Counts goalies when skaters is false and everyone else when it is true. Only strictly higher
// ability counts, so of three players at 8, 8 and 7 the first two get 0 and the last gets 2.
uint16_t CTeam::CountBetterPlayers(const CPlayer* player, bool skaters) const
{
    if (!player)
        return 0;
    const double own = player->GetPerceivedAbility(nullptr, nullptr);
    uint16_t count = 0;
    for (const CPlayer* other : franchiseRoster) {
        if (!other || other == player || (other->Position != POSITION_GOALIE) != skaters)
            continue;
        if (other->GetPerceivedAbility(nullptr, nullptr) > own)
            ++count;
    }
    return count;
}

// Compares the sum of both traits over the whole franchise roster, goalies included. A 15 with a
// 10 ties with a 12 and a 13, and a tie does not count as better.
uint16_t CTeam::CountBetterLeaders(const CPlayer* player) const
{
    if (!player)
        return 0;
    const int own = player->Leadership + player->Professionalism;
    uint16_t count = 0;
    for (const CPlayer* other : franchiseRoster) {
        if (other && other != player && other->Leadership + other->Professionalism > own)
            ++count;
    }
    return count;
}

uint16_t CTeam::CountBetterFighters(const CPlayer* player) const
{
    if (!player)
        return 0;
    uint16_t count = 0;
    for (const CPlayer* other : franchiseRoster)
        if (other && other != player && other->Fighting > player->Fighting)
            ++count;
    return count;
}

// Null when no active goalie is rated above 0. On equal ability the one listed first wins, because
// a later goalie must be strictly better.
CPlayer* CTeam::GetBestGoalie() const
{
    CPlayer* best = nullptr;
    double bestAbility = 0.0;
    for (CPlayer* player : franchiseRoster) {
        if (!player || player->retired || player->Position != POSITION_GOALIE)
            continue;
        const double ability = player->GetPerceivedAbility(this, nullptr);
        if (ability > bestAbility) {
            best = player;
            bestAbility = ability;
        }
    }
    return best;
}

// Goalies get 13 or 14 by their standing in the organisation. Skaters are typed by words in their
// template's name, and the first match wins, so the order of the tests is part of the result. 0
// means no type could be chosen.
uint16_t CTeam::ChoosePrimaryRole(const CPlayer* player) const
{
    if (!player)
        return 0;
    if (player->Position == POSITION_GOALIE) {
        const uint16_t better = CountBetterPlayers(player, false);
        if (better == 0)
            return 13;
        if (better >= 2)
            return 14;
        const CPlayer* best = GetBestGoalie();
        if (!best)
            return 13;
        // Exactly one goalie is better here. Being less than 0.2 behind the best still earns 13:
        // against 8.0, a 7.9 gives 8.1 and gets 13, while a 7.7 gives 7.9 and gets 14.
        return player->GetPerceivedAbility(this, nullptr) + 0.2 > best->GetPerceivedAbility(this, nullptr) ? 13 : 14;
    }
    const PlayerTemplate* tmpl = templateOf(player);
    if (!tmpl)
        return 0;
    const QString name = tmpl->GetName();
    const auto has = [&name](const char* word) { return name.contains(QLatin1String(word)); };
    if (player->IsDefenceman()) {
        if (has("Enf"))
            return 8;
        if (has("Off"))
            return 5;
        if (has("Def") && has("Two"))
            return 9;
        // Two-way names with "Def" have already returned 9, so "Def" here stands alone. A name
        // with none of the words also ends as 9.
        return has("Def") ? 12 : 9;
    }
    if (!player->IsForward())
        return 0;
    const CLeague* league = leagueId >= 0 ? g_LeagueList.value(leagueId, nullptr) : nullptr;
    // Tests against the league's averages are false without a league.
    const auto strongerThan = [league](int value, bool physical, int margin) {
        if (!league)
            return false;
        // The margin must be exceeded, not just met: with an average of 10 and a margin of 2, a 12
        // fails and a 13 passes.
        return value > (physical ? league->GetPhysicalAverage() : league->GetMentalAverage()) + margin;
    };
    const uint16_t kind = tmpl->number;
    if (has("Enf"))
        return 8;
    if (has("Phy") && !has("Tec") && kind == 0 && strongerThan(player->Strength, true, 2))
        return 4;
    if (tmpl->IsForward() && has("Goa"))
        return 3;
    if (has("Play"))
        return 2;
    if (has("Phy") && kind == 0 && strongerThan(player->Aggression, false, 4))
        return 7;
    // Catches the kind 0 forwards that failed the physical tests above, so it has to follow them.
    // Everything below sees other kinds only.
    if (kind == 0)
        return 1;
    if (has("Phy") && kind == 2 && strongerThan(player->Aggression, false, 3))
        return 7;
    // A kind 2 player who passes this aggression test has already returned 7, so this line decides
    // for the remaining kinds. Ability then splits them: 7.4 gives 11, 7.5 gives 4.
    if (has("Phy") && (has("Def") || has("Two")) && strongerThan(player->Aggression, false, 3))
        return player->GetPerceivedAbility(this, league) < 7.5 ? 11 : 4;
    return has("Def") ? 10 : 6;
}

// Not const, because the fighter test near the end sorts franchiseRoster in place and overwrites
// sortValue. Don't call it while looping over that list.
uint16_t CTeam::ChooseSecondaryRole(const CPlayer* player)
{
    if (!player)
        return 0;
    if (player->Position == POSITION_GOALIE)
        return CountBetterPlayers(player, false) < 2 ? 0 : 8;
    const double ability = player->GetPerceivedAbility(this, nullptr);
    const double potential = player->GetPerceivedPotential(this, nullptr);
    const CLeague* league = leagueId >= 0 ? g_LeagueList.value(leagueId, nullptr) : nullptr;
    const LeagueRules* rules = league ? g_RulesList.value(league->m_nRulesIndex, nullptr) : nullptr;
    const int minimumAge = rules ? rules->MinimumAge : 0;
    const uint16_t better = CountBetterPlayers(player, true);
    // The best skater at 8.2 misses this test but still passes the next one and gets 2.
    if (better == 0 && ability >= 8.5)
        return 1;
    if (better < 4 && ability >= 8.0)
        return 2;
    if (CountBetterLeaders(player) == 0)
        return 3;
    // Every path in here returns, so a young player never reaches the fighter test. With a minimum
    // age of 18 it covers players up to 20; a potential of 7.0 gives 5.
    if (player->GetAge() <= minimumAge + 2) {
        if (potential >= 8.0)
            return 4;
        return potential <= 6.0 ? 6 : 5;
    }
    const PlayerTemplate* tmpl = templateOf(player);
    const bool tough = tmpl && (tmpl->name.contains(QLatin1String("Enf")) || tmpl->name.contains(QLatin1String("Phy")));
    if (player->Fighting > 12 && tough) {
        for (CPlayer* member : franchiseRoster) {
            if (member)
                member->sortValue = member->Fighting;
        }
        // Stable, so equal fighters keep their roster order, which decides who holds third place.
        // Empty entries sort as -1.
        std::stable_sort(franchiseRoster.begin(), franchiseRoster.end(), [](const CPlayer* a, const CPlayer* b) {
            return (a ? a->sortValue : -1.0) > (b ? b->sortValue : -1.0);
        });
        const int place = franchiseRoster.indexOf(const_cast<CPlayer*>(player));
        // A player who is not on the franchise roster has place -1 and gets 0.
        return place >= 0 && place < 3 ? 7 : 0;
    }
    return 0;
}

uint16_t CTeam::AssignPrimaryRole(CPlayer* player) const
{
    const uint16_t role = ChoosePrimaryRole(player);
    if (player)
        player->Role = role;
    return role;
}

uint16_t CTeam::AssignSecondaryRole(CPlayer* player)
{
    const uint16_t role = ChooseSecondaryRole(player);
    if (player)
        player->SecondRole = role;
    return role;
}

void CTeam::UpdateSecondaryRoles()
{
    // Walks the global list because ChooseSecondaryRole may reorder franchiseRoster during the
    // loop.
    for (CPlayer* player : g_PlayerList) {
        if (player && player->FranchiseId == id)
            player->SecondRole = ChooseSecondaryRole(player);
    }
}
