// CPlayer placement without a human decision: a new fourteen-year-old's junior club, and a club in the
// computer-run leagues for a player who has neither team nor organisation.
#include "foundation/globals.h"
#include "world/club_members.h"
#include "foundation/random_generator.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/orders/league_orders.h"
#include "world/orders/team_orders.h"
#include "world/players/player.h"
#include "world/region.h"
#include "world/state.h"
#include "world/teams/team.h"

#include <algorithm>
#include <cmath>

namespace {

double r()
{
    return g_Random.rand();
}

// Drops the fraction toward zero, which sets the odds of the draws below.
int32_t trunc32(double value)
{
    return int32_t(std::trunc(value));
}

// A draw in the closed interval can reach 1.0; the index stays inside the list.
int pickIndex(int size, double draw)
{
    // With 12 entries a draw of 0.5 gives index 6, and 1.0 gives 12, which is capped to 11. An
    // empty list would give -1, so callers rule that out first.
    return std::min(size - 1, std::max(0, trunc32(size * draw)));
}

const State* stateOfCity(int32_t cityIndex)
{
    const City* city = cityIndex >= 0 ? g_CityList.value(cityIndex, nullptr) : nullptr;
    return city ? city->GetState() : nullptr;
}

const CLeague* leagueOf(const CTeam* club)
{
    return club && club->leagueId >= 0 ? g_LeagueList.value(club->leagueId, nullptr) : nullptr;
}

// Values from 9999 up do not count as a nation, so two unset entries cannot match each other.
bool isHomeNation(const CPlayer& player, int32_t nationIndex)
{
    return nationIndex < 9999 && (player.nation == nationIndex || player.secondNation == nationIndex);
}

}  // namespace

// Tries the clubs of his home state first, or with a quarter chance takes any club of the league.
// He may leave without a club, and then nothing about him has changed.
void CPlayer::AssignToJuniorTeam()
{
    const Nation* home = nation < g_NationList.size() ? g_NationList.at(nation) : nullptr;
    const CLeague* league = home ? home->FindLeagueWithMaximumAge14() : nullptr;
    if (!league)
        return;
    QList<CTeam*> all;
    for (CTeam* club : g_TeamList) {
        if (club && club->leagueId == league->m_iId)
            all.append(club);
    }
    if (all.isEmpty())
        return;
    const State* birthState = stateOfCity(birthCity);
    QList<CTeam*> homeClubs;
    for (CTeam* club : all) {
        // States are compared by pointer; the birthState check keeps a club without a state from
        // matching a player without one.
        if (birthState && stateOfCity(club->cityId) == birthState)
            homeClubs.append(club);
    }

    CTeam* chosen = nullptr;
    if (r() > 0.25) {
        std::stable_sort(homeClubs.begin(), homeClubs.end(), LessByParentLeagueLevel);
        for (CTeam* club : homeClubs) {
            // Draws 1 to 15, or 16 if the generator returns exactly 1.0. A parent club that sees a
            // potential of 6 in him therefore takes him about six times in fifteen. Without a
            // parent w is 0 and the club cannot win.
            const int v = trunc32(15.0 * r() + 1.0);
            const CTeam* parent = club->parentTeams[0] >= 0 ? g_TeamList.value(club->parentTeams[0], nullptr) : nullptr;
            const int w = parent ? trunc32(GetPerceivedPotential(parent, nullptr)) : 0;
            if (v <= w) {
                chosen = club;
                break;
            }
        }
        if (!chosen) {
            // No home club took him, or there was none: about three times in four he stays
            // unplaced.
            if (trunc32(100.0 * r() + 1.0) > 25)
                return;
            chosen = all.at(pickIndex(all.size(), r()));
        }
    } else {
        chosen = all.at(pickIndex(all.size(), r()));
        // His birth city is moved to the state of the club drawn, so that he counts as a local
        // there.
        if (const State* state = stateOfCity(chosen->cityId))
            birthCity = state->PickRandomCity(false);
    }

    // Fetched again after AddContract, and still checked, because the club assignment below goes
    // ahead even without a contract.
    Contract* contract = GetContract(false, false);
    if (!contract) {
        AddContract();
        contract = GetContract(false, false);
    }
    if (contract) {
        contract->Type = CONTRACT_TYPE_JUNIOR;
        contract->TeamId = chosen->id;
        contract->SetSalary(0, 0, 1000);
    }
    setPlayerClub(*this, chosen->id);
    setPlayerOrganisation(*this, chosen->id);
}

// Favourite clubs come first, then the candidate leagues in sorted order. The list is a copy, so
// removing and sorting stay local, but m_dLeagueScore is written to the shared league objects.
void CPlayer::PlaceUnattachedPlayer(QList<CLeague*> candidates)
{
    // Up to ability 7.0 any league will do; above that the level sets the ceiling. A level of 0.75
    // allows 7.5, so an ability of 8 is refused.
    const auto ableFor = [this](const CLeague* league) { return Ability <= 7.0 || Ability <= 10.0 * league->m_dLevel; };

    for (int32_t favourite : {GetFavouriteTeam(), GetFavouriteTeam2()}) {
        CTeam* club = favourite >= 0 ? g_TeamList.value(favourite, nullptr) : nullptr;
        CLeague* league = const_cast<CLeague*>(leagueOf(club));
        if (!club || !club->active || !league || !league->IsActive() || league->m_bPlayable ||
            league->m_iLeagueType == LEAGUE_COLLEGE || !ableFor(league))
            continue;
        if (club->IsEligiblePlayer(this, true, false) && club->CanSignPlayer(this, true)) {
            league->MovePlayer(this, club, false);
            return;
        }
    }

    candidates.removeAll(nullptr);
    for (CLeague* league : candidates) {
        double score = league->m_dLevel;
        if (isHomeNation(*this, league->m_nNationIndex)) {
            score += 0.2;
        } else {
            for (const Region* region : g_RegionList) {
                // The bonus is given once, for the nation or else the region; the search ends at
                // the matching region whether or not it contains one of his nations.
                if (region && league->m_iRegionId >= 0 && region->id == league->m_iRegionId) {
                    if ((nation < 9999 && region->ContainsNationIndex(nation)) ||
                        (secondNation < 9999 && region->ContainsNationIndex(secondNation)))
                        score += 0.2;
                    break;
                }
            }
        }
        league->m_dLeagueScore = score;
    }
    std::stable_sort(candidates.begin(), candidates.end(), LessByLeagueSortValue);

    const int age = GetAge();
    for (CLeague* league : candidates) {
        if (league->m_iLeagueType != LEAGUE_SENIOR && !IsJuniorStatusCompatible(league))
            continue;
        // Up to 18 he stays in his first nation; a second nation raises the score above but does
        // not count here.
        if (age <= 18 && league->m_nNationIndex != nation)
            continue;
        if (!ableFor(league))
            continue;
        // Passes over about a quarter of the suitable leagues, so the best one is not certain and
        // he can end up unplaced.
        if (trunc32(100.0 * r()) >= 75)
            continue;
        // Read here as the league's number of active clubs but not computed here, so it has to be
        // set before the call.
        const int clubCount = league->m_iWorkValue;
        if (clubCount <= 0)
            continue;
        const int k = pickIndex(clubCount, r());
        CTeam* candidate = nullptr;
        int seen = 0;
        for (CTeam* club : g_TeamList) {
            if (!club || !club->active || club->leagueId != league->m_iId)
                continue;
            // The counter moves only on active clubs of this league, so k picks among those. One
            // club is tried per league; if it fails the checks below, the next league follows.
            if (seen++ == k) {
                candidate = club;
                break;
            }
        }
        if (candidate && candidate->IsEligiblePlayer(this, true, false) && Overall > league->GetMinOverallLevel()) {
            league->MovePlayer(this, candidate, false);
            return;
        }
    }
}
