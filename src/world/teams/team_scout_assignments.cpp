// CTeam scout assignments: the computer's plan for its idle scouts (own league, home region, rivals' regions,
// the continent, the rest and a spread), the home region and continent, and the home-area test.
#include "world/teams/team.h"

#include "foundation/display_words.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/city.h"
#include "world/continent.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/region.h"
#include "world/state.h"
#include "world/world_state.h"

#include <algorithm>
#include <cmath>

namespace {

// Counted in days, 16 * 7; steps a to c of the plan use it, while the other rows draw their length
// from randomLength.
constexpr int32_t kFixedLength = 112;  // 16 weeks

// The truncation comes after the multiplication by 7, so a length is a number of days and need not
// be whole weeks: a draw of 2.5 gives 3.5 * 7 = 24.5, hence 24 days.
int32_t randomLength()
{
    return int32_t(std::trunc((g_Random.randScaled(16.0) + 1.0) * 7.0));
}

// The draft and birth-year columns of a row.
struct TargetColumns {
    // In all three columns -1 means that the row sets no such condition.
    int32_t draft = -1;
    int32_t bornFrom = -1;
    int32_t bornTo = -1;
};

// One row as the computer writes it; the switches are given as the row means them (rightsMatter: only players
// whose rights are available; forAbility, forQuality, freeAgents).
void giveRow(CPersonal* scout, int32_t regionId, int32_t leagueId, const TargetColumns& target, bool anyRights,
             bool forAbility, int32_t length, bool forQuality, bool freeAgents)
{
    // The position of an argument matters to the readers of the row: the region is value 0, the
    // league value 1 and the evaluation focus value 8, which HasLeagueScout and HasRegionScouts
    // look up by number. The rights switch is turned round here, so a caller passing anyRights =
    // true writes false.
    scout->SetScoutingAssignment(regionId, leagueId, -1, target.draft, target.bornFrom, target.bornTo, -1,
                                 !anyRights, forAbility, 0.0, 99.0, 0.0, 99.0, length, forQuality, false, false, 0,
                                 freeAgents, false, false);
}

// Two staff ratings that show the same word count as equal.
int compareRatings(uint16_t a, uint16_t b)
{
    // Comparing the words keeps a small difference inside one band from deciding, so the second
    // rating or the name gets its say. A negative result puts the higher rating first.
    if (a == b || ratingWord(a) == ratingWord(b))
        return 0;
    return a > b ? -1 : 1;
}

// Sorts by the leading rating, then by the other one, then by last name. The order matters because
// choose() takes the first fitting scout, which makes him the best one for the job at hand.
void sortScouts(QList<CPersonal*>& scouts, bool abilityFirst)
{
    std::stable_sort(scouts.begin(), scouts.end(), [abilityFirst](const CPersonal* a, const CPersonal* b) {
        const int first = abilityFirst ? compareRatings(a->evaluateAbilities, b->evaluateAbilities)
                                       : compareRatings(a->evaluatePotential, b->evaluatePotential);
        if (first != 0)
            return first < 0;
        const int second = abilityFirst ? compareRatings(a->evaluatePotential, b->evaluatePotential)
                                        : compareRatings(a->evaluateAbilities, b->evaluateAbilities);
        if (second != 0)
            return second < 0;
        return a->GetLastName() < b->GetLastName();
    });
}

// An overlap is enough; the inner region need not lie wholly inside the outer one. A null on
// either side gives false, so the regions of an absent draft match nothing.
bool regionContains(const Region* outer, const Region* inner)
{
    return outer && inner && outer->Overlaps(*inner);
}

}  // namespace

// Finds the first region by states, in list order, that holds the club's city. The club's own
// region record serves only as a key for the second search and is not itself returned unless it is
// in the list by states and comes up first.
Region* CTeam::GetHomeRegion() const
{
    const City* city = City::get(cityId);
    if (city)
        for (Region* region : qAsConst(g_RegionList))
            if (region && region->byStates && region->ContainsCity(*city))
                return region;
    // Reached without a city, but also when the city is known and no region by states contains it.
    const Region* own = Region::find(homeRegionId);
    if (own)
        for (Region* region : qAsConst(g_RegionList))
            if (region && region->byStates && region->Overlaps(*own))
                return region;
    return nullptr;
}

Continent* CTeam::GetHomeContinent() const
{
    // A known city settles the answer alone: if its state or nation is missing the result is null,
    // and the region is not tried as a substitute.
    if (const City* city = City::get(cityId)) {
        const State* state = city->GetState();
        const Nation* nation = state ? g_NationList.value(state->nationIndex, nullptr) : nullptr;
        return nation ? g_ContinentList.value(nation->continentIndex, nullptr) : nullptr;
    }
    const Region* own = Region::find(homeRegionId);
    return own ? own->GetContinent() : nullptr;
}

// Counts only a row with the ability focus, stored as 0 in value 8. A scout watching the same
// league for potential leaves the job open.
bool CTeam::HasLeagueScout(int32_t leagueIdToFind) const
{
    for (const CPersonal* scout : qAsConst(g_PersonalList))
        if (scout && scout->teamId == id && scout->job == JOB_SCOUT && scout->hasAssignment &&
            int32_t(scout->GetScoutingAssignmentValue(0, 1)) == leagueIdToFind &&
            scout->GetScoutingAssignmentValue(0, 8) == 0.0)
            return true;
    return false;
}

bool CTeam::HasRegionScouts(int32_t regionIndex, int focus, int n) const
{
    // The row stores the evaluation focus inverted (0 for ability), hence 1 - focus.
    int count = 0;
    for (const CPersonal* scout : qAsConst(g_PersonalList)) {
        if (!scout || scout->teamId != id || scout->job != JOB_SCOUT || !scout->hasAssignment ||
            int32_t(scout->GetScoutingAssignmentValue(0, 0)) != regionIndex)
            continue;
        // The focus is checked only when a single scout is asked for. With n = 2 or more every row
        // on the region counts, so one ability row and one potential row together satisfy n = 2.
        if (n == 1 && int(scout->GetScoutingAssignmentValue(0, 8)) != 1 - focus)
            continue;
        if (++count >= n)
            return true;
    }
    return false;
}

// The first argument that is not null decides, in the order region, league, club; the later ones
// are then ignored. With all three null the answer is false.
bool CTeam::IsInHomeArea(const Region* region, const CLeague* league, const CTeam* team) const
{
    const Nation* N = g_NationList.value(nationId, nullptr);
    const Region* G = Region::find(representedRegionId);
    if (region) {
        // This region is excluded by name before the geographic tests, so it does not count as
        // home even for a club whose nation it contains.
        if (region->GetName() == QLatin1String("Rest of World"))
            return false;
        // For a region either link is enough. The league and club tests below differ: there the
        // represented region counts only when the club has no nation.
        return (N && region->ContainsNation(*N)) || (G && region->Overlaps(*G));
    }
    if (league) {
        const Nation* L = g_NationList.value(league->m_nNationIndex, nullptr);
        if (!N)
            return G && L && G->ContainsNation(*L);
        // N is not null here, so a league without a valid nation gives false and cannot match by
        // two nulls.
        return L == N;
    }
    if (team) {
        const City* city = City::get(team->cityId);
        if (!city)
            return false;
        if (!N)
            return G && G->ContainsCity(*city);
        const State* state = city->GetState();
        return state && g_NationList.value(state->nationIndex, nullptr) == N;
    }
    return false;
}

// Takes the rows from every scout of the club, busy or not. KiAssignScoutJobs passes over scouts
// who still have an assignment, so a fresh plan needs this call first.
void CTeam::ClearScoutJobs()
{
    for (CPersonal* scout : qAsConst(g_PersonalList))
        if (scout && scout->job == JOB_SCOUT && scout->teamId == id)
            scout->ClearScoutingAssignment();
}

// Works down a shrinking list of idle scouts in two passes, first matching jobs to scouting areas
// and then ignoring them. Each row takes effect at once, so the HasLeagueScout and HasRegionScouts
// checks of later steps already see it, and the second pass does not fill the same job twice.
void CTeam::KiAssignScoutJobs()
{
    QList<CPersonal*> idle;
    for (CPersonal* scout : qAsConst(g_PersonalList))
        if (scout && scout->job == JOB_SCOUT && scout->teamId == id && !scout->hasAssignment)
            idle.append(scout);
    if (idle.isEmpty())
        return;

    const WorldState* world = g_WorldState;
    const int32_t year = world ? world->current_year : worldCurrentDate().year();
    const CLeague* league = CLeague::get(leagueId);
    const LeagueRules* rules = league ? g_RulesList.value(league->GetRulesIndex(), nullptr) : nullptr;
    // The earliest birth year still within the age limit: in 2024 with a maximum age of 20 it is
    // 2024 - 20 + 1 = 2005. A maximum of 99 or more counts as no limit and gives -1.
    const int32_t E = rules && rules->MaximumAge < 99 ? year - rules->MaximumAge + 1 : -1;
    // The latest birth year, built the same way: a minimum age of 16 in 2024 gives 2009. E and Y
    // together frame the prospects when no draft does it.
    const int32_t Y = rules && rules->MinimumAge < 9999 ? year - rules->MinimumAge + 1 : -1;
    const TargetColumns fromE{-1, E, -1};

    if (world && world->game_mode == 2) {
        // A historical game: every idle scout watches the free agents; the second row replaces the first.
        for (int round = 0; round < 2; ++round)
            for (CPersonal* scout : qAsConst(idle))
                giveRow(scout, -1, -1, fromE, true, false, randomLength(), false, true);
        return;
    }

    const Draft* draftA = league ? Draft::get(league->m_iDraftIndex) : nullptr;
    const Draft* draftB = league ? Draft::get(league->m_iSecondDraftIndex) : nullptr;
    const Region* A1 = draftA ? Region::find(draftA->m_iRegionOne) : nullptr;
    const Region* A2 = draftA ? Region::find(draftA->m_iRegionTwo) : nullptr;
    const Region* B1 = draftB ? Region::find(draftB->m_iRegionOne) : nullptr;
    const Region* B2 = draftB ? Region::find(draftB->m_iRegionTwo) : nullptr;
    const Region* H = GetHomeRegion();
    const Continent* K = GetHomeContinent();
    // A region touched by a draft is described by the draft alone, without birth years; other
    // regions use the range E to Y. The first draft wins when both cover the region. A1 and A2 are
    // set only if draftA exists, and B1 and B2 only if draftB does, so a match guarantees the
    // draft pointer used.
    auto prospectColumns = [&](const Region* R) {
        if (regionContains(A1, R) || regionContains(A2, R))
            return TargetColumns{draftA->m_iId, -1, -1};
        if (regionContains(B1, R) || regionContains(B2, R))
            return TargetColumns{draftB->m_iId, -1, -1};
        return TargetColumns{-1, E, Y};
    };
    // The home region takes the first draft whenever there is one, without asking whether that
    // draft covers the region.
    const TargetColumns homeProspect = draftA ? TargetColumns{draftA->m_iId, -1, -1} : TargetColumns{-1, E, Y};

    // Pass 1 gives a job only to a scout whose area holds it. Pass 2 hands the leftovers to
    // anyone, so that nobody stays idle merely for lack of a matching area.
    for (int pass = 1; pass <= 2; ++pass) {
        const bool inArea = pass == 1;
        // The first idle scout fit for a target (in the first pass only one whose area holds it).
        auto choose = [&](const Region* region, const CLeague* targetLeague) -> CPersonal* {
            for (CPersonal* scout : qAsConst(idle))
                if (!inArea || scout->IsInScoutingArea(region, targetLeague, nullptr))
                    return scout;
            return nullptr;
        };

        // a. The club's own league.
        sortScouts(idle, true);
        if (league && !HasLeagueScout(leagueId))
            if (CPersonal* scout = choose(nullptr, league)) {
                giveRow(scout, -1, leagueId, fromE, true, true, kFixedLength, false, false);
                idle.removeOne(scout);
            }
        // b. The home region, for abilities.
        if (H && !HasRegionScouts(H->id, 1, 1))
            if (CPersonal* scout = choose(H, nullptr)) {
                giveRow(scout, H->id, -1, fromE, false, true, kFixedLength, false, false);
                idle.removeOne(scout);
            }
        // c. The home region, for potential. A scout given the job leaves the idle list in both passes, so
        // that no later step of the pass takes the job away from him again.
        sortScouts(idle, false);
        if (H && !HasRegionScouts(H->id, 0, 1))
            if (CPersonal* scout = choose(H, nullptr)) {
                giveRow(scout, H->id, -1, homeProspect, false, false, kFixedLength, false, false);
                idle.removeOne(scout);
            }
        // This ends both passes. The final fill below then walks an empty list and changes
        // nothing.
        if (idle.isEmpty())
            break;

        // d. The candidate regions and the rival clubs.
        QList<const Region*> candidates;
        for (const Region* region : qAsConst(g_RegionList)) {
            if (!region || !region->byStates)
                continue;
            // Without any draft all regions by states are candidates; with at least one, only
            // those its regions overlap.
            if ((!draftA && !draftB) || regionContains(A1, region) || regionContains(A2, region) ||
                regionContains(B1, region) || regionContains(B2, region))
                candidates.append(region);
        }
        // Steps e and f use up the candidates, while the spread in step g needs the full list,
        // hence the copy.
        const QList<const Region*> allCandidates = candidates;
        QList<const CTeam*> rivals;
        for (const CTeam* team : qAsConst(g_TeamList))
            if (team && team != this && team->active && team->leagueId == leagueId && leagueId >= 0)
                rivals.append(team);

        // e. The regions of the rival clubs.
        while (!idle.isEmpty()) {
            CPersonal* scout = idle.first();
            const int32_t length = randomLength();
            const Region* found = nullptr;
            for (const Region* region : qAsConst(candidates)) {
                // The home region has its own steps b and c.
                if (region == H)
                    continue;
                for (const CTeam* rival : qAsConst(rivals))
                    if (rival->GetHomeRegion() == region) {
                        found = region;
                        // The break has to follow at once, because the removal changes the list
                        // this loop is walking. One rival is used up for each region found.
                        rivals.removeOne(rival);
                        break;
                    }
                if (found)
                    break;
            }
            if (!found)
                break;
            candidates.removeOne(found);
            // A region already watched for potential, or outside this scout's area, is dropped for
            // the rest of the pass and not offered to the next scout. Pass 2 builds the candidates
            // anew and can take it up again.
            if (HasRegionScouts(found->id, 0, 1) || (inArea && !scout->IsInScoutingArea(found, nullptr, nullptr)))
                continue;
            giveRow(scout, found->id, -1, prospectColumns(found), false, false, length, false, false);
            idle.removeOne(scout);
        }

        // f. The regions of the home continent, then any region left.
        for (int round = 0; round < 2; ++round) {
            while (!idle.isEmpty()) {
                CPersonal* scout = idle.first();
                const int32_t length = randomLength();
                const Region* region = nullptr;
                for (const Region* candidate : qAsConst(candidates))
                    if (round == 1 || (K && candidate->GetContinent() == K)) {
                        region = candidate;
                        break;
                    }
                if (!region)
                    break;
                candidates.removeOne(region);
                if (HasRegionScouts(region->id, 0, 1) ||
                    (inArea && !scout->IsInScoutingArea(region, nullptr, nullptr)))
                    continue;
                giveRow(scout, region->id, -1, prospectColumns(region), false, false, length, false, false);
                idle.removeOne(scout);
            }
        }

        // g. The spread: the regions with the fewest scouts.
        if (!allCandidates.isEmpty()) {
            // The loop walks a copy because assigned scouts leave the idle list inside it.
            const QList<CPersonal*> waiting = idle;
            for (CPersonal* scout : waiting) {
                const int32_t length = randomLength();
                const Region* chosen = nullptr;
                // Each k relaxes the demand: no potential scout yet, then fewer than two scouts of
                // either focus, then fewer than three, and at k = 4 any region. In pass 2 this
                // therefore places every waiting scout, and the final fill gets work only when
                // there were no candidate regions.
                for (int k = 1; k < 5 && !chosen; ++k)
                    for (const Region* region : allCandidates)
                        if ((!HasRegionScouts(region->id, 0, k) || k == 4) &&
                            (!inArea || scout->IsInScoutingArea(region, nullptr, nullptr))) {
                            chosen = region;
                            break;
                        }
                if (!chosen)
                    continue;
                giveRow(scout, chosen->id, -1, fromE, false, true, length, true, false);
                idle.removeOne(scout);
            }
        }
    }

    // The final fill of the scouts still idle.
    if (world && world->game_mode == 1) {
        // An empty list would make the remainder below a division by zero.
        if (g_LeagueList.isEmpty())
            return;
        int next = 0;
        for (CPersonal* scout : qAsConst(idle)) {
            giveRow(scout, -1, next, fromE, true, true, randomLength(), false, false);
            // Deals the leagues out in turn: with three leagues, four scouts get 0, 1, 2 and 0.
            next = (next + 1) % g_LeagueList.size();
        }
        return;
    }
    int slot = 0;
    for (CPersonal* scout : qAsConst(idle)) {
        // A club without a home region gives its remaining scouts league rows only.
        const int kind = H ? slot % 3 : 0;
        // Counted before the job is given, so a scout skipped for want of a league still uses up
        // his turn.
        ++slot;
        if (kind == 0) {
            if (!league)
                continue;
            giveRow(scout, -1, leagueId, fromE, true, true, randomLength(), true, false);
        } else if (kind == 1) {
            giveRow(scout, H->id, -1, fromE, false, true, randomLength(), true, false);
        } else {
            giveRow(scout, H->id, -1, homeProspect, false, false, randomLength(), true, false);
        }
    }
}
