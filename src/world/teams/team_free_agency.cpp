// CTeam's free agency as the computer runs it: claims from the league's waiver list, the needs table and the
// shortlist of affordable free agents, the offer sheets to other clubs' restricted free agents, the review of the
// players' answers and the new offers for open needs.
#include "foundation/globals.h"
#include "world/club_members.h"
#include "foundation/routine_clock.h"
#include "foundation/number_text.h"
#include "foundation/random_generator.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/players/player_contract_support.h"
#include "world/players/player_walk_prefetch.h"
#include "world/teams/team.h"
#include "world/teams/team_roster_support.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The best position of each shortlist entry, read once a call for the walks that look for a need row by it (no
// step of the offer routine changes a player's position ratings), and the row each position finds, read again after
// each offer (an offer made sets its row pending). The summer's shortlists keep the players who have joined an
// organisation since they were listed, about two in five entries of a late season's, and each walk passes over
// nearly every entry for want of a row at his position: so it reads a small array instead of his record.
class ShortlistPositions
{
public:
    // The entries' positions (-1 for an empty entry), read from the shortlist as it stands.
    void take(const QList<CPlayer*>& shortlist)
    {
        m_entries.clear();
        m_entries.reserve(size_t(shortlist.size()));
        for (int i = 0; i < shortlist.size(); ++i) {
            walk_prefetch::positionRatingsAhead(shortlist, i);
            const CPlayer* player = shortlist.at(i);
            m_entries.push_back({player, player ? player->GetBestPosition() : -1});
        }
        m_taken = true;
    }
    // The best position of the entry at i; the list is read again if it changed under the walk.
    int32_t at(const QList<CPlayer*>& shortlist, int i)
    {
        if (!m_taken || m_entries.size() != size_t(shortlist.size()) || m_entries[size_t(i)].player != shortlist.at(i))
            take(shortlist);
        return m_entries[size_t(i)].position;
    }
    void removeAt(int i)
    {
        if (m_taken && size_t(i) < m_entries.size())
            m_entries.erase(m_entries.begin() + i);
    }

private:
    struct Entry
    {
        const CPlayer* player;
        int32_t position;
    };
    std::vector<Entry> m_entries;
    bool m_taken = false;
};

// The need row CTeam::FindFreeAgentNeed finds for each position a walk asks about, from the rows as they stood at
// the last refresh.
class NeedRowsByPosition
{
public:
    NeedRowsByPosition(const CTeam& team, int16_t minCount) : m_team(team), m_minCount(minCount) { refresh(); }
    void refresh()
    {
        for (int k = 0; k < kPositions; ++k)
            m_rows[k] = m_team.FindFreeAgentNeed(int16_t(k + kLowest), m_minCount);
    }
    int of(int32_t position) const
    {
        const int16_t asked = int16_t(position);
        if (asked >= kLowest && asked < kLowest + kPositions)
            return m_rows[asked - kLowest];
        return m_team.FindFreeAgentNeed(asked, m_minCount);
    }

private:
    static constexpr int kLowest = -1;
    static constexpr int kPositions = 10;
    const CTeam& m_team;
    int16_t m_minCount;
    int m_rows[kPositions];
};

constexpr int32_t kPendingNeed = 98;
constexpr int32_t kNoCapRoom = 999999999;
constexpr int32_t kAnySkater = -1;

// Whether the walk needing a row of at least `minCount` can offer anybody. Each walk offers only where
// CTeam::FindFreeAgentNeed finds a row, and reads its entries and changes nothing otherwise; CTeam::HasOpenFreeAgentNeed
// answers whether it finds one for anybody. The summer's shortlists grow with the free agents worth listing (about 37
// entries a call in season 2 of the shipped world, 71 in season 20) while the needs they are read for fill, so about a
// third of the entries the offer routine walked were walked with no row open.
bool walkMayOffer(const CTeam& team, int16_t minCount)
{
    return team.HasOpenFreeAgentNeed(minCount);
}

// Equal keys leave the order to the last name, then the first name, then the id, so no run depends on the list's
// earlier order.
bool lowerKeyFirst(const CPlayer* a, const CPlayer* b)
{
    if (a->sortValue != b->sortValue)
        return a->sortValue < b->sortValue;
    if (a->GetLastName() != b->GetLastName())
        return a->GetLastName() < b->GetLastName();
    if (a->GetFirstName() != b->GetFirstName())
        return a->GetFirstName() < b->GetFirstName();
    return a->id < b->id;
}

bool capped(const LeagueRules* rules)
{
    return rules && rules->HasSalaryCap();
}

int32_t capRoomOf(const CTeam& team, const LeagueRules* rules)
{
    if (!capped(rules))
        return kNoCapRoom;
    const int64_t room = int64_t(team.GetSalaryCap(false, false)) - team.CurrentCapPenalty() -
                         team.GetPayroll(true, true, false);
    return int32_t(std::clamp<int64_t>(room, INT32_MIN, INT32_MAX));
}

int32_t firstSalary(const Contract& contract)
{
    return std::max<int32_t>(0, contract.GetSalary(contract.CurrentSeason, 0));
}

// Counts of the defencemen (left, right) and forwards (left wing, centre, right wing) by best position.
struct PositionCounts
{
    int left = 0, right = 0, leftWing = 0, centre = 0, rightWing = 0;
};

PositionCounts countPositions(const CTeam& team)
{
    PositionCounts counts;
    for (const CPlayer* player : team.rosterDefencemen)
        (player && player->GetBestPosition() == POSITION_LEFT_DEFENCE ? counts.left : counts.right)++;
    for (const CPlayer* player : team.rosterForwards) {
        const int best = player ? player->GetBestPosition() : POSITION_CENTRE;
        (best == POSITION_LEFT_WING ? counts.leftWing : best == POSITION_RIGHT_WING ? counts.rightWing : counts.centre)++;
    }
    return counts;
}

void addNeed(CTeam& team, int32_t position, int32_t count)
{
    team.freeAgentNeeds << position << count;
    ++team.freeAgentNeedRows;
}

// One row per missing dressed defenceman and forward, to the rarer side or slot.
void addLineupNeeds(CTeam& team, const CTeam& counted, const CLeague& league, int32_t rowClass)
{
    PositionCounts counts = countPositions(counted);
    const int missingDefence = int(league.m_nRosterDefencemen) - counted.rosterDefencemen.size();
    for (int i = 0; i < missingDefence; ++i) {
        if (counts.left >= counts.right) {
            addNeed(team, POSITION_RIGHT_DEFENCE, rowClass);
            ++counts.right;
        } else {
            addNeed(team, POSITION_LEFT_DEFENCE, rowClass);
            ++counts.left;
        }
    }
    const int missingForwards = int(league.m_nRosterForwards) - counted.rosterForwards.size();
    for (int i = 0; i < missingForwards; ++i) {
        int32_t slot;
        if (counts.rightWing < counts.leftWing && counts.rightWing < counts.centre)
            slot = POSITION_RIGHT_WING;
        else if (counts.leftWing < counts.rightWing && counts.leftWing < counts.centre)
            slot = POSITION_LEFT_WING;
        else if (counts.centre < counts.leftWing && counts.centre < counts.rightWing)
            slot = POSITION_CENTRE;
        else {
            const double u = g_Random.rand();
            slot = u <= 0.33 ? POSITION_LEFT_WING : (u <= 0.66 ? POSITION_RIGHT_WING : POSITION_CENTRE);
        }
        addNeed(team, slot, rowClass);
        (slot == POSITION_LEFT_WING ? counts.leftWing : slot == POSITION_RIGHT_WING ? counts.rightWing : counts.centre)++;
    }
}

bool playsFor(const CPlayer& player, const CTeam& team)
{
    return !player.IsSlotFree() && !player.retired && player.teamId == team.id;
}

// The slot of a best position in the weakest-by-position table: both defence sides share one.
int weakestSlotOf(int position)
{
    return position == POSITION_RIGHT_DEFENCE ? POSITION_LEFT_DEFENCE : position;
}

// The weakest perceived ability among the players who play for the club, by goalie, defence, left wing, centre
// and right wing (99 where nobody plays).
void findWeakestByPosition(const CTeam& team, const CLeague* league, double (&weakest)[6])
{
    std::fill(std::begin(weakest), std::end(weakest), 99.0);
    // The club's own players by the index of players by club, not a walk of every player of the world.
    for (const int32_t place : playerPlacesOfClub(team.id)) {
        const CPlayer* player = place >= 0 && place < g_PlayerList.size() ? g_PlayerList.at(place) : nullptr;
        if (!player || !playsFor(*player, team))
            continue;
        const int slot = weakestSlotOf(player->GetBestPosition());
        if (slot >= 0 && slot < 6)
            weakest[slot] = std::min(weakest[slot], player->GetPerceivedAbility(&team, league));
    }
}

// A club's two best goalies by perceived ability as the club sees them (0 where it has fewer).
std::pair<double, double> bestTwoGoalies(const CTeam& team, const CTeam& viewer, const CLeague& league)
{
    double first = 0.0, second = 0.0;
    for (const CPlayer* goalie : team.rosterGoalies) {
        if (!goalie || goalie->retired)
            continue;
        const double ability = goalie->GetPerceivedAbility(&viewer, &league);
        if (ability > first) {
            second = first;
            first = ability;
        } else if (ability > second) {
            second = ability;
        }
    }
    return {first, second};
}

// How far below the league's mean starter or mean backup a club's goalie may stand before the club looks for a
// better one: a weak pair in net loses games no skater depth makes up.
constexpr double kStarterShortfall = 0.5;
constexpr double kBackupShortfall = 0.75;

// Whether the club's starter or backup is far below the league's: the means of the active clubs' best and second
// best goalies, each club seen through this club's eyes.
bool goaliesFarBelowLeague(const CTeam& team, const CLeague& league)
{
    double starters = 0.0, backups = 0.0;
    int clubs = 0;
    for (const CTeam* other : g_TeamList) {
        if (!other || !other->IsActive() || other->leagueId != team.leagueId || other->rosterGoalies.size() < 2)
            continue;
        const auto [first, second] = bestTwoGoalies(*other, team, league);
        starters += first;
        backups += second;
        ++clubs;
    }
    if (clubs < 2)
        return false;
    const auto [first, second] = bestTwoGoalies(team, team, league);
    return first < starters / clubs - kStarterShortfall || second < backups / clubs - kBackupShortfall;
}

// An offer-sheet row: three ints from its first.
constexpr int kOfferSheetRow = 3;
// A club sends at most this many offer sheets from one planning, each tried on this many days.
constexpr int kOfferSheetTargets = 2;
constexpr int32_t kOfferSheetAttempts = 3;
// A sheet goes only to a player the club sees above this ability, and better than its weakest at his position.
constexpr double kOfferSheetAbility = 7.0;

}  // namespace

void CTeam::KiClaimWaivers()
{
    RKV_TIME_ROUTINE("CTeam::KiClaimWaivers");
    CLeague* league = roster::leagueOf(this);
    if (!league || !HasContractRoom(1, true))
        return;
    // The weakest player of each group; a claim of this call becomes the new weakest of its group.
    CPlayer* weakest[3] = {nullptr, nullptr, nullptr};
    double weakestAbility[3] = {99.0, 99.0, 99.0};
    for (CPlayer* player : qAsConst(franchiseRoster)) {
        if (!player || player->retired || player->WaiverFlags[0])  // claimed from waivers this season
            continue;
        const int group = roster::groupOf(player->Position);
        const double ability = player->GetPerceivedAbility(nullptr, nullptr);
        if (ability < weakestAbility[group]) {
            weakestAbility[group] = ability;
            weakest[group] = player;
        }
    }
    const int32_t thirdLevel = contracts::salaryLevel(*league, 3);
    const int32_t fourthLevel = contracts::salaryLevel(*league, 4);
    for (int i = 0; i + 1 < league->m_vWaivers.size(); i += 2) {
        // The list keeps the freed entries (-1) of a season's waivers: most entries name nobody.
        const int32_t waived = league->m_vWaivers.at(i);
        if (waived < 0)
            continue;
        CPlayer* player = CPlayer::get(waived);
        if (!player || player->retired || player->FranchiseId == id || !IsEligiblePlayer(player, true, false))
            continue;
        const int group = roster::groupOf(player->Position);
        const CPlayer* bar = weakest[group];
        double value = player->GetPerceivedAbility(nullptr, nullptr);
        if (const Contract* contract = player->GetContract(false, false)) {
            const int32_t salary = contract->GetSalary(contract->CurrentSeason, 0);
            if (salary > thirdLevel)
                value -= 0.25;
            if (salary > fourthLevel)
                value -= 0.25;
            if (salary > thirdLevel && contract->GetYearsLeft() >= 3)
                value -= 0.5;
        }
        const double ageEdge =
            bar ? std::clamp((double(bar->GetAge()) - double(player->GetAge())) / 10.0, -1.5, 0.5) : 0.0;
        const double potentialEdge =
            (player->GetPerceivedPotential(nullptr, nullptr) - player->GetPerceivedAbility(nullptr, nullptr)) / 3.0;
        const double claim = value + ageEdge + potentialEdge + (4.0 * g_Random.rand() + 1.0) / 10.0;
        double barValue = 0.0;
        if (bar) {
            const double barAbility = bar->GetPerceivedAbility(nullptr, nullptr);
            barValue = barAbility + (bar->GetBestPosition() != player->GetBestPosition() ? 0.2 : 0.0) +
                       (bar->GetPerceivedPotential(nullptr, nullptr) - barAbility) * 0.5;
        }
        barValue += (11.0 * g_Random.rand() + 1.0) / 10.0;
        if (claim <= barValue || !CanAffordPlayerSwap(player->id, -1, true, false))
            continue;
        if (!AddWaiverPick(player->id))
            continue;
        // An earlier claim of this walk gives way to the better one.
        if (bar && bar->FranchiseId != id)
            RemoveWaiverPick(bar->id);
        weakest[group] = player;
    }
}

void CTeam::KiPlanRosterNeeds(bool skipRosterUpdate)
{
    RKV_TIME_ROUTINE("CTeam::KiPlanRosterNeeds");
    CLeague* league = roster::leagueOf(this);
    const LeagueRules* rules = roster::rulesOf(league);
    if (!league)
        return;
    if (!skipRosterUpdate) {
        KiPromotePlayers();
        UpdateActiveRoster(true);
    }
    freeAgentNeeds.clear();
    freeAgentNeedRows = 0;
    const bool farm = HasParentTeam();
    const int32_t rowClass = farm ? 0 : 2;

    // Goalies.
    int missing = int(league->m_nRosterGoalies) - rosterGoalies.size();
    if (missing >= 1) {
        if (!rosterGoalies.isEmpty()) {
            const CPlayer* first = rosterGoalies.first();
            // The overall rating and the league's good level are both on the 0-1000 scale.
            addNeed(*this, POSITION_GOALIE,
                    first && first->Overall < league->GetGoodRatingLevel(POSITION_GOALIE, false) ? 2 : 0);
            --missing;
        } else {
            addNeed(*this, POSITION_GOALIE, 2);
            addNeed(*this, POSITION_GOALIE, 0);
            missing -= 2;
        }
        for (; missing > 0; --missing)
            addNeed(*this, POSITION_GOALIE, 0);
    } else if (!farm && !humanTeam && goaliesFarBelowLeague(*this, *league)) {
        // A full but weak pair: a goalie better than the weaker one is wanted; the roster check then moves the
        // weakest of three on. A manager's club keeps the pair he has: its assistant does not trim a third goalie
        // off the active roster before a game.
        addNeed(*this, POSITION_GOALIE, 0);
    }
    addLineupNeeds(*this, *this, *league, rowClass);

    bool depth = true;
    if (!farm) {
        // The weakest skaters below the league's average make room for a better one.
        QList<CPlayer*> skaters = rosterDefencemen + rosterForwards;
        for (CPlayer* player : skaters)
            player->sortValue = player->Overall;
        std::sort(skaters.begin(), skaters.end(), lowerKeyFirst);
        for (const CPlayer* player : qAsConst(skaters)) {
            if (freeAgentNeedRows >= 6)
                break;
            const int best = player->GetBestPosition();
            if (player->Overall >= league->GetAverageRatingLevel(uint16_t(best), false))
                break;
            addNeed(*this, best, 2);
        }
        if (CTeam* farmClub = CTeam::get(GetFarmTeam(1))) {
            const CLeague* farmLeague = roster::leagueOf(farmClub);
            if (farmLeague) {
                farmClub->UpdateActiveRoster(true);
                const int farmGoalies = int(farmLeague->m_nRosterGoalies) - farmClub->rosterGoalies.size();
                if (farmGoalies >= 1)
                    for (int i = 0; i < (farmClub->rosterGoalies.isEmpty() ? 2 : 1); ++i)
                        addNeed(*this, POSITION_GOALIE, 0);
                addLineupNeeds(*this, *farmClub, *farmLeague, 0);
                depth = false;
            }
        }
    }
    if (depth) {
        PositionCounts counts = countPositions(*this);
        const struct {
            int32_t position;
            int* count;
            int target;
        } depthRows[] = {{POSITION_LEFT_DEFENCE, &counts.left, 4},  {POSITION_RIGHT_DEFENCE, &counts.right, 4},
                         {POSITION_LEFT_WING, &counts.leftWing, 5}, {POSITION_RIGHT_WING, &counts.rightWing, 5},
                         {POSITION_CENTRE, &counts.centre, 5}};
        for (const auto& row : depthRows)
            while (freeAgentNeedRows < 12 && *row.count < row.target) {
                addNeed(*this, row.position, freeAgentNeedRows == 0 ? 1 : 0);
                ++*row.count;
            }
    }

    // The shortlist: affordable free agents worth an offer, the best value first.
    freeAgentShortlist.clear();
    if (!rules)
        return;
    // The candidates with the value they are listed by. That order is a total one (the id decides last), so only
    // the few who pass the checks below are sorted, not every free agent: the checks are reads without draws. A
    // player valued under 5.5 is never listed unless the offer sheets may key him by an ability of 7 or more.
    // The free agents are among the players of no organisation, in list order: the players under contract, half
    // the list, are not read.
    // The walk waits on one record after another spread over the heap: the records some places ahead are asked for
    // before they are read (walk_prefetch::playerRecord), so that the waits overlap. Asking changes nothing.
    std::vector<std::pair<double, CPlayer*>> candidates;
    const ClubPlaces unattached = playerPlacesWithoutOrganisation();
    for (int i = 0; i < unattached.size(); ++i) {
        if (i + walk_prefetch::kRecordsAhead < unattached.size())
            walk_prefetch::playerRecord(g_PlayerList.at(unattached.at(i + walk_prefetch::kRecordsAhead)));
        CPlayer* player = g_PlayerList.at(unattached.at(i));
        if (!player || player->IsSlotFree() || player->retired || player->FranchiseId != -1)
            continue;
        const double ability = player->GetPerceivedAbility(this, league);
        double value = ability;
        const int age = int(player->GetAge());
        if (age < 24)
            value += (player->GetPerceivedPotential(this, league, ability, age) - value) * 0.5;
        player->sortValue = value;
        player->secondSortValue = ability;
        if (!(value < 5.5) || !(ability < kOfferSheetAbility))
            candidates.emplace_back(value, player);
    }
    KiDecideOfferSheets();
    // The sheets' amounts are set aside before the free agents are priced.
    int64_t sheets = 0;
    for (int i = 1; i < offerSheetTargets.size(); i += kOfferSheetRow)
        sheets += offerSheetTargets.at(i);
    // Under a cap the cap room decides who is worth listing, elsewhere the money; what the club can pay him is
    // weighed when it makes the offer.
    const int32_t money = int32_t(std::max<int64_t>(
        INT32_MIN, int64_t(capped(rules) ? capRoomOf(*this, rules) : GetAvailableMoneyFas(true)) - sheets));
    const uint16_t foreignLimit = roster::foreignerLimitOf(*this, league, rules);
    std::vector<std::pair<double, CPlayer*>> listed;
    for (const auto& [listValue, player] : candidates) {
        // The key the offer sheets left, as the list has always been checked by it.
        const double value = player->sortValue;
        const bool foreigner = league->IsPlayerForeigner(player, this);
        if ((value > 10.0 && league->m_dLevel != 1.0) || value < 5.5)
            continue;
        if (foreignLimit < 99 && foreigner && (player->secondSortValue < 6.0 || foreignerCount >= foreignLimit))
            continue;
        if (!KiCheckPlayerMinMaxAge(player, false, false))
            continue;
        const int32_t demand = player->AskingSalaries.value(league->m_iId, 0);
        if (demand >= 1.5 * contracts::salaryLevel(*league, 4) || demand >= money)
            continue;
        if (!CanSignPlayer(player, true))
            continue;
        if (player->CalculateSalaryValue(league, this, true, false, false) * 1.15 < demand)
            continue;
        listed.emplace_back(listValue, player);
    }
    // The best value first; equal values by last name, first name and id.
    std::sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first > b.first;
        if (a.second->GetLastName() != b.second->GetLastName())
            return a.second->GetLastName() < b.second->GetLastName();
        if (a.second->GetFirstName() != b.second->GetFirstName())
            return a.second->GetFirstName() < b.second->GetFirstName();
        return a.second->id < b.second->id;
    });
    for (const auto& entry : listed)
        freeAgentShortlist << entry.second;
}

void CTeam::KiDecideOfferSheets()
{
    UpdateOfferSheetReadiness();
    offerSheetTargets.clear();
    offerSheetTargetCount = 0;
    CLeague* league = roster::leagueOf(this);
    const LeagueRules* rules = roster::rulesOf(league);
    if (!offerSheetReady || !league || !rules || !rules->RestrictedFas)
        return;
    // The room a sheet may take: the money for free agents, and with a cap the cap room less the open offers.
    int64_t room = GetAvailableMoneyFas(true);
    if (capped(rules))
        room = std::min<int64_t>(room, int64_t(capRoomOf(*this, rules)) - offeredMoneySum);
    double weakest[6];
    findWeakestByPosition(*this, league, weakest);
    const uint16_t foreignLimit = roster::foreignerLimitOf(*this, league, rules);
    QList<CPlayer*> candidates;
    for (const int32_t place : playerPlacesWithoutOrganisation()) {  // the free agents among them, in list order
        CPlayer* player = g_PlayerList.at(place);
        if (!player || player->IsSlotFree() || player->retired || player->FranchiseId != -1 ||
            !player->IsRestrictedByOtherTeam(this) || player->HasContractOffer())
            continue;
        const int slot = weakestSlotOf(player->GetBestPosition());
        const double ability = player->GetPerceivedAbility(this, league);
        if (slot < 0 || slot >= 6 || ability < kOfferSheetAbility || !(ability > weakest[slot]))
            continue;
        if (foreignLimit < 99 && league->IsPlayerForeigner(player, this) && foreignerCount >= foreignLimit)
            continue;
        if (!KiCheckPlayerMinMaxAge(player, false, false) || !CanSignPlayer(player, true))
            continue;
        player->sortValue = ability;
        candidates << player;
    }
    std::sort(candidates.begin(), candidates.end(), [](const CPlayer* a, const CPlayer* b) {
        return a->sortValue != b->sortValue ? a->sortValue > b->sortValue : a->id < b->id;
    });
    for (CPlayer* player : qAsConst(candidates)) {
        if (offerSheetTargetCount >= kOfferSheetTargets)
            break;
        // What he is worth to the club, within its room; the sheet must reach his qualifying offer and come
        // near his asking, which falls while nobody signs him.
        const double worth = 1.07 * player->CalculateSalaryValue(league, this, true, false, false);
        const int32_t amount = roundMoney(int32_t(std::clamp<double>(std::min<double>(worth, double(room)), 0.0,
                                                                     double(INT32_MAX) / 2)),
                                          false);
        const int32_t demand = player->AskingSalaries.value(league->m_iId, 0);
        if (amount <= 0 || amount > room || amount < player->GetQualifyingOffer(league) || amount < 0.95 * demand ||
            !CanPayOfferSheetCompensation(player, amount))
            continue;
        offerSheetTargets << player->id << amount << kOfferSheetAttempts;
        ++offerSheetTargetCount;
        room -= amount;
    }
}

void CTeam::RemoveOfferSheetTarget(int32_t playerId)
{
    for (int i = 0; i + kOfferSheetRow <= offerSheetTargets.size(); i += kOfferSheetRow) {
        if (offerSheetTargets.at(i) != playerId)
            continue;
        offerSheetTargets.erase(offerSheetTargets.begin() + i, offerSheetTargets.begin() + i + kOfferSheetRow);
        offerSheetTargetCount = uint16_t(offerSheetTargets.size() / kOfferSheetRow);
        return;
    }
}

void CTeam::KiSignFreeAgents()
{
    RKV_TIME_ROUTINE("CTeam::KiSignFreeAgents");
    const CLeague* league = roster::leagueOf(this);
    bool turnedDown = false;
    // The club's offers are contracts naming it: the players holding one, in list order, not every player.
    for (const int32_t place : playerPlacesWithContractOf(id)) {
        CPlayer* player = place >= 0 && place < g_PlayerList.size() ? g_PlayerList.at(place) : nullptr;
        if (!player || player->IsSlotFree() || player->retired || player->FranchiseId != -1)
            continue;
        const int index = GetContractOffer(player->id);
        if (index < 0)
            continue;
        Contract& offer = player->Contracts[index];
        const bool closed = GetIsContractOfferClosed(player->id);
        // Only offers he no longer stands by are reviewed here; an open offer holds its money until it closes.
        if (offer.WillSign || closed)
            continue;
        if (!player->IsSignableBy(id, leagueId)) {
            offer.Status = CONTRACT_STATUS_DECLINED;
            offeredMoneySum -= firstSalary(offer);
            continue;
        }
        if (offer.Demand > 0 && firstSalary(offer) > offer.Demand) {
            MakeContractOffer(player->id, -1);
            continue;
        }
        // The mark an offer carries from the day it was made or raised spares it one review, no more: kept, an
        // offer he passed over stayed open all summer, and with it open the club made no other offer.
        if (offer.ResponseFlag) {
            offer.ResponseFlag = false;
            continue;
        }
        // Turned down: the need he was to fill is open again.
        offer.Status = CONTRACT_STATUS_DECLINED;
        offeredMoneySum -= firstSalary(offer);
        if (league && league->IsPlayerForeigner(player, this) && foreignerCount > 0)
            --foreignerCount;
        ++wantedPlayerCounter;
        for (int row = 0; row < freeAgentNeedRows; ++row) {
            const int32_t position = GetFreeAgentNeed(uint16_t(row), 0);
            const int32_t count = GetFreeAgentNeed(uint16_t(row), 1);
            const bool fits = player->IsDefenceman()
                                  ? position == POSITION_LEFT_DEFENCE || position == POSITION_RIGHT_DEFENCE
                                  : position == player->GetBestPosition();
            if (count >= kPendingNeed && fits) {
                SetFreeAgentNeed(uint16_t(row), 1, count - kPendingNeed);
                break;
            }
        }
        turnedDown = true;
    }
    if (turnedDown)
        KiMakeFreeAgentOffers();
}

void CTeam::KiMakeFreeAgentOffers()
{
    RKV_TIME_ROUTINE("CTeam::KiMakeFreeAgentOffers");
    CLeague* league = roster::leagueOf(this);
    const LeagueRules* rules = roster::rulesOf(league);
    if (!league || !rules)
        return;
    // What a player is offered follows how weak or strong his position is on the roster as it is today.
    UpdatePositionStrengths();
    int organisation = franchiseRoster.size();
    for (int32_t parentId : parentTeams)
        if (const CTeam* parent = CTeam::get(parentId))
            for (const CPlayer* player : parent->franchiseRoster)
                if (player && player->teamId == id)
                    ++organisation;
    const int maxRoster = rules->ActiveRoster > 0 && rules->ActiveRoster < 99 ? rules->ActiveRoster : 99;
    int freePlaces = std::max(0, maxRoster - organisation);
    const uint16_t foreignLimit = roster::foreignerLimitOf(*this, league, rules);
    int32_t foreignSlots = foreignLimit < 99 && foreignLimit != 0
                               ? (HasOpenForeignerOffer() ? 0 : int32_t(foreignLimit) - foreignerCount)
                               : int32_t(foreignLimit);
    const int32_t minimumStep = 3 * std::max<int32_t>(1, rules->MinimumSalary);
    int32_t capRoom = capRoomOf(*this, rules);
    if (capRoom < minimumStep)
        return;
    if (capped(rules))
        capRoom -= offeredMoneySum;
    int32_t money = GetAvailableMoneyFas(true);
    bool offered = false;

    // Offer sheets first. A row whose sheet went out, or whose attempts ran out, leaves the list, so no room
    // stays set aside for it; the rows still waiting keep their amounts aside.
    // Each drop takes one row off, so the walk ends even on a list a damaged file repeated an id in.
    const auto dropRow = [this](int i) { RemoveOfferSheetTarget(offerSheetTargets.at(i)); };
    for (int i = 0; i + kOfferSheetRow <= offerSheetTargets.size();) {
        CPlayer* player = CPlayer::get(offerSheetTargets.at(i));
        if (!player || player->IsSlotFree() || player->retired || player->HasContractOffer() ||
            !CanSignPlayer(player, true)) {
            dropRow(i);
            continue;
        }
        const int32_t amount = offerSheetTargets.at(i + 1);
        int32_t& attempts = offerSheetTargets[i + 2];
        bool done = attempts <= 0;
        if (!done && amount < player->AskingSalaries.value(league->m_iId, 0)) {
            done = --attempts <= 0;
        } else if (!done && MakeContractOffer(player->id, amount)) {
            const int index = GetContractOffer(player->id);
            const int32_t first = index >= 0 ? firstSalary(player->Contracts.at(index)) : 0;
            --wantedPlayerCounter;
            if (league->IsPlayerForeigner(player, this))
                foreignSlots = 0;
            if (capped(rules))
                capRoom -= first;
            money -= first;
            freeAgentShortlist.removeAll(player);
            offered = true;
            done = true;
        } else if (!done) {
            done = --attempts <= 0;
        }
        if (done) {
            dropRow(i);
            continue;
        }
        i += kOfferSheetRow;
    }
    for (int i = 0; i + kOfferSheetRow <= offerSheetTargets.size(); i += kOfferSheetRow)
        (capped(rules) ? capRoom : money) -= offerSheetTargets.at(i + 1);

    if (freeAgentNeedRows > 0 && (!HasContractRoom(3, true) || capRoom < 0) && !HasContractRoom(1, true)) {
        freeAgentNeeds.clear();
        freeAgentNeedRows = 0;
        return;
    }
    const auto offer = [&](CPlayer* player, int row) {
        int32_t asked = 0;
        const bool made = KiOfferFreeAgentForNeed(player, row, foreignSlots, money, capRoom, asked, freePlaces);
        offered = offered || made;
        return made;
    };
    const auto outOfRoom = [&]() { return (money < minimumStep || capRoom < minimumStep) && freePlaces <= 0; };

    // Rights players first. Each walk below offers only to a player whose need row it finds, and before that only
    // reads: it is passed over when no row of its kind is open (walkMayOffer).
    if (rules->UsesPlayerRights() && walkMayOffer(*this, 0)) {
        for (int i = 0; i < freeAgentShortlist.size();) {
            walk_prefetch::shortlistAhead(freeAgentShortlist, i);
            CPlayer* player = freeAgentShortlist.at(i);
            if (!player || player->retired || player->GetLeagueRightsTeam(league->m_iId) != id ||
                !(player->GetPerceivedAbility(this, league) > 6.0)) {
                ++i;
                continue;
            }
            const int row = FindFreeAgentNeed(int16_t(player->GetBestPosition()), 0);
            if (row < 0) {
                ++i;
                continue;
            }
            if (!CanSignPlayer(player, false) || !IsEligiblePlayer(player, true, false)) {
                freeAgentShortlist.removeAt(i);
                continue;
            }
            if (offer(player, row)) {
                freeAgentShortlist.removeAt(i);
                if (capRoom < minimumStep)
                    return;
                continue;
            }
            if (money < minimumStep || capRoom < minimumStep)
                return;
            ++i;
        }
    }
    // Starters, then players better than the weakest of their position. An entry is read only where his position
    // finds a row (ShortlistPositions); the tests before it are reads.
    ShortlistPositions positions;
    const auto dropEntry = [&](int i) {
        freeAgentShortlist.removeAt(i);
        positions.removeAt(i);
    };
    if (walkMayOffer(*this, 2)) {
        NeedRowsByPosition rows(*this, 2);
        for (int i = 0; i < freeAgentShortlist.size();) {
            CPlayer* player = freeAgentShortlist.at(i);
            const int row = player ? rows.of(positions.at(freeAgentShortlist, i)) : -1;
            if (!player || row < 0 || player->retired) {
                ++i;
                continue;
            }
            if (!CanSignPlayer(player, true) || !IsEligiblePlayer(player, true, false)) {
                dropEntry(i);
                continue;
            }
            const bool made = offer(player, row);
            rows.refresh();
            if (made) {
                dropEntry(i);
                --freePlaces;
            } else {
                ++i;
            }
            if (outOfRoom())
                return;
        }
    }
    if (walkMayOffer(*this, 0)) {
        // The club's weakest by position is read when an entry first finds a row: the walk changes nothing before.
        double weakest[6];
        bool weakestRead = false;
        NeedRowsByPosition rows(*this, 0);
        for (int i = 0; i < freeAgentShortlist.size();) {
            CPlayer* player = freeAgentShortlist.at(i);
            const int32_t best = player ? positions.at(freeAgentShortlist, i) : -1;
            const int slot = best == POSITION_RIGHT_DEFENCE ? POSITION_LEFT_DEFENCE : best;
            const int row = player ? rows.of(best) : -1;
            if (!player || row < 0 || slot < 0 || slot >= 6 || player->retired) {
                ++i;
                continue;
            }
            if (!weakestRead) {
                findWeakestByPosition(*this, league, weakest);
                weakestRead = true;
            }
            if (!(player->GetPerceivedAbility(this, league) > weakest[slot])) {
                ++i;
                continue;
            }
            if (CanSignPlayer(player, true) && KiCheckPlayerMinMaxAge(player, false, false)) {
                const bool made = offer(player, row);
                rows.refresh();
                if (made)
                    --freePlaces;
            }
            dropEntry(i);
            if (outOfRoom())
                return;
        }
    }
    // Nobody could be offered: the depth rows take any skater.
    if (!offered)
        for (int row = 0; row < freeAgentNeedRows; ++row)
            if (GetFreeAgentNeed(uint16_t(row), 1) == 0 && GetFreeAgentNeed(uint16_t(row), 0) != POSITION_GOALIE)
                SetFreeAgentNeed(uint16_t(row), 0, kAnySkater);
}
