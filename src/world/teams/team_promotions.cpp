// Promotions of a computer-run club: recalls from its farm teams and reserve list, cheap free agents and
// tryout players for the places its roster still misses.
#include "world/teams/team_roster_support.h"

#include "news/player_news.h"
#include "foundation/random_generator.h"
#include "world/club_members.h"
#include "world/leagues/league_day_calls.h"
#include "world/teams/signing_club_facts.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

using namespace roster;

// The most try-outs one roster check signs: a roster holds no more players.
constexpr int32_t kMostTryoutsPerCheck = 99;

struct PromotionContext
{
    CTeam* club;
    CLeague* league;
    const LeagueRules* rules;
    CTeam* farm1;
    CTeam* farm2;
    uint16_t foreignerLimit;
};

bool freeForeignerSlot(const PromotionContext& ctx, const CPlayer* player)
{
    return !ctx.league->IsPlayerForeigner(player, ctx.club) || ctx.foreignerLimit >= 99 ||
           ctx.club->foreignerCount < ctx.foreignerLimit;
}

// The matching of one player against the needs; lowers what he fills. `prospectMayBeGoalie` widens the
// prospect rule to goalies. Returns whether he was taken and whether as a prospect.
struct Match
{
    bool taken = false;
    bool asProspect = false;
    int budgetSteps = 0;  // how many times the budgets are charged with his cap change
};

Match matchNeeds(const PromotionContext& ctx, const CPlayer* player, int32_t* needs[3], int32_t& needProspects,
                 bool prospectMayBeGoalie)
{
    Match match;
    const int group = groupOf(player->GetBestPosition());
    const bool freeSlot = freeForeignerSlot(ctx, player);
    const bool prospect = ctx.club->IsProspect(player);
    if (freeSlot && *needs[group] > 0) {
        --*needs[group];
        ++match.budgetSteps;
        match.taken = true;
        if (prospect) {
            --needProspects;
            match.asProspect = true;
        }
    }
    const bool positionsFilled = *needs[0] <= 0 && *needs[1] <= 0 && *needs[2] <= 0;
    if (needProspects > 0 && positionsFilled && freeSlot && (prospectMayBeGoalie || group != 0) && prospect) {
        --*needs[2];
        --needProspects;
        ++match.budgetSteps;
        match.taken = true;
        match.asProspect = true;
    }
    return match;
}

void recall(const PromotionContext& ctx, CPlayer* player, bool asProspect, int32_t capChange, CPlayer* injured)
{
    CTeam& club = *ctx.club;
    for (CTeam* farm : {ctx.farm1, ctx.farm2}) {
        if (!farm || player->teamId != farm->id)
            continue;
        farm->RemoveFromLines(player->id);
        farm->RemoveCaptain(player->id);
        // The farm club's human manager hears of it, as he does of a send-down.
        if (farm->IsHumanControlled()) {
            farm->calledUpPlayer = player->id;
            PostCallUpNews(player, farm);
        }
        break;
    }
    if (injured && player->IsWaiverEligible(true, false))
        injured->InjuryReplacement = player->id;
    const bool fromReserve = player->RosterStatus == 3 && player->teamId == club.id;
    player->AddTransaction(10, player->id, player->teamId, club.id,
                           fromReserve ? QObject::tr("From Reserve") : QObject::tr("Player Promoted"), 0);
    if (CTeam* former = clubAt(player->teamId)) {
        former->RemoveFromRosterLists(player);
        former->RemoveCaptain(player->id);
    }
    player->Dressed = false;
    setPlayerClub(*player, club.id);
    player->RemoveLevelHappinessModifier();
    club.AssignJerseyNumber(player);
    player->RosterStatus = 0;
    if (asProspect)
        ++club.prospectCount;
    if (ctx.league->IsPlayerForeigner(player, &club))
        ++club.foreignerCount;
    listOfGroup(club, groupOf(player->GetBestPosition())).append(player);
    club.payroll += capChange;
    player->ResetAbsences();
}

// What his coming up adds to the club's cap payroll. A farm player counts only the part of his hit above the buried
// relief down there (often nothing), so he brings up his whole hit less that part; the organisation's player on the
// club's reserve list counts nothing there and his whole hit once back; another organisation's player changes it
// by his hit as before.
int32_t promotionCapChange(const PromotionContext& ctx, const CPlayer* player)
{
    for (const CTeam* farm : {ctx.farm1, ctx.farm2})
        if (farm && player->teamId == farm->id)
            return -player->GetCapHitChangeOnAssignment(false);
    if (player->FranchiseId == ctx.club->id && player->teamId == ctx.club->id && player->RosterStatus == 3) {
        const Contract* contract = player->GetContract(false, false);
        return contract ? int32_t(contract->GetCapHitWithClub()) : 0;
    }
    return capChangeOnAssignment(player, true);
}

// Whether a free agent of the market may join the club from it: the club may sign him, he is of its ages and, where
// its league limits them, no foreigner.
bool mayJoinFromMarket(const PromotionContext& ctx, const SigningClubFacts& signing, CPlayer* player)
{
    CTeam& club = *ctx.club;
    if (!club.CanSignPlayer(player, false, signing) || !club.IsEligiblePlayer(player, true, false, signing))
        return false;
    return !(ctx.foreignerLimit < 99 && ctx.league->IsPlayerForeigner(player, &club));
}

bool anyPositive(int32_t* needs[3], int32_t needProspects)
{
    return *needs[0] > 0 || *needs[1] > 0 || *needs[2] > 0 || needProspects > 0;
}

// The market's free agents handed out one at a time in the order a stable sort by LessBySortValueDesc leaves them:
// the greater key first (a NaN after every number, two NaNs tying), then the last name, equals in list order. The
// walk over them mostly stops after a few signings, so they come from a heap instead of a sort of the whole list.
// Each entry keeps the key it had when the walk began, as the sort read them then: the signings inside the walk may
// write other players' keys. The last names are read only where two keys tie: nothing in the walk renames a player,
// and the thousands of free agents of a late market would otherwise each have theirs copied for a few signings.
class MarketOrder
{
public:
    explicit MarketOrder(const QList<CPlayer*>& players)
    {
        m_heap.reserve(size_t(players.size()));
        for (int i = 0; i < players.size(); ++i) {
            const CPlayer* player = players.at(i);
            m_heap.push_back({player ? player->sortValue : 0.0, i, player});
        }
        std::make_heap(m_heap.begin(), m_heap.end(), Later{this});
    }

    // The place in the list given of the next free agent in the order; -1 when all were handed out.
    int next()
    {
        if (m_heap.empty())
            return -1;
        std::pop_heap(m_heap.begin(), m_heap.end(), Later{this});
        const int index = m_heap.back().index;
        m_heap.pop_back();
        return index;
    }

    bool isEmpty() const { return m_heap.empty(); }

private:
    struct Entry
    {
        double key;
        int index;              // in the list given
        const CPlayer* player;  // the list's player at the index
    };

    // Whether x goes before y: LessBySortValueDesc on the kept keys and names, a missing player after a present
    // one, and list order between equals (which makes the order total, so the heap hands them out as the stable
    // sort does).
    bool before(const Entry& x, const Entry& y) const
    {
        const bool presentX = x.player != nullptr;
        const bool presentY = y.player != nullptr;
        if (!presentX || !presentY)
            return presentX != presentY ? presentX : x.index < y.index;
        const bool nanX = std::isnan(x.key);
        const bool nanY = std::isnan(y.key);
        if (nanX != nanY)
            return nanY;
        if (!nanX && x.key != y.key)
            return x.key > y.key;
        const QString nameX = x.player->GetLastName();
        const QString nameY = y.player->GetLastName();
        if (nameX != nameY)
            return nameX < nameY;
        return x.index < y.index;
    }
    // The heap's order: the one that goes first is on top.
    struct Later
    {
        const MarketOrder* order;
        bool operator()(const Entry& x, const Entry& y) const { return order->before(y, x); }
    };

    std::vector<Entry> m_heap;
};

}  // namespace

bool CTeam::KiPromotePlayers(int32_t& needGoalies, int32_t& needDefence, int32_t& needForwards,
                             int32_t& needProspects, int32_t& capRoom, int32_t& floorGap, uint16_t extra,
                             bool linkInjuryReplacements, bool useMarket, bool twoWayOnly, bool cheapestFirst)
{
    int32_t* needs[3] = {&needGoalies, &needDefence, &needForwards};
    CLeague* league = leagueOf(this);
    const LeagueRules* rules = rulesOf(league);
    if (!league || !rules)
        return !anyPositive(needs, needProspects);
    const PromotionContext ctx{this, league, rules, clubAt(GetFarmTeam(1)), clubAt(GetFarmTeam(2)),
                               foreignerLimitOf(*this, league, rules)};
    int32_t totalNeed = 0;
    for (int32_t need : {needGoalies, needDefence, needForwards, needProspects})
        totalNeed += std::max(0, need);
    int32_t freeSlots = useMarket ? GetFreeContractSlots(false) : 0;
    const bool recallRule = rules->OptionFlag1;

    // 2. One scan of the players: the organisation's recall candidates and the free agents of the market.
    QList<CPlayer*> candidates;
    QList<CPlayer*> freeAgents;
    std::vector<bool> marketChecked;  // by free agent: whether he passed the market's checks in the scan
    const bool marketOpen = useMarket && IsAiControlled(TASK_TRANSACTIONS);
    // Only the organisation's players, those playing for the club and, with the market open, the players of no
    // club can pass the tests below: they are taken in list order from the lists by club. Nothing in the scan
    // changes a player's club.
    // The market's list is read only while a need is open, and the passes below only ever lower the needs: without
    // one at the start the free agents are passed over. Only the signing check of a college player whose stay is
    // not yet drawn draws from the generator, so he is still checked, and the draws keep their order.
    const bool marketNeeded = marketOpen && anyPositive(needs, needProspects);
    QVector<int32_t> places = organisationPlayerPlaces(id);
    if (marketOpen) {
        const ClubPlaces withoutClub = playerPlacesWithoutClub();
        QVector<int32_t> market;
        if (!marketNeeded) {
            // Only the college players still to draw their stay are checked (below); the rest are not walked.
            for (const int32_t place : withoutClub) {
                const CPlayer* player = g_PlayerList.at(place);
                if (player && player->JuniorStatus == JUNIOR_STATUS_COLLEGE && player->JuniorValue == -1)
                    market.append(place);
            }
        }
        const int32_t* marketBegin = marketNeeded ? withoutClub.begin() : market.cbegin();
        const int32_t* marketEnd = marketNeeded ? withoutClub.end() : market.cend();
        QVector<int32_t> both(places.size() + int(marketEnd - marketBegin));
        const int32_t* bothEnd = std::set_union(places.cbegin(), places.cend(), marketBegin, marketEnd, both.data());
        both.resize(int(bothEnd - both.constData()));
        places.swap(both);
        // At most every player of the market joins the list: one allocation instead of its growth steps.
        freeAgents.reserve(int(marketEnd - marketBegin));
        marketChecked.reserve(size_t(marketEnd - marketBegin));
    }
    // The signing checks of the market's players read the club's league, rules, nation and ages from facts taken
    // once: nothing in the scan changes the club, its league or rules, the lists they come from or the date (its
    // only writes are the players' keys and a college player's drawn stay).
    const SigningClubFacts signing = SigningClubFacts::of(*this);
    for (const int32_t place : qAsConst(places)) {
        CPlayer* player = g_PlayerList.at(place);
        if (!player || (player->FranchiseId != id && player->teamId != id && !(marketOpen && player->teamId == -1)))
            continue;
        if (player->retired || player->HasTryoutContract())
            continue;
        if (twoWayOnly) {
            const Contract* contract = player->GetContract(false, false);
            if (contract && !(recallRule && contract->IsTwoWayUnder(rules)))
                continue;
        }
        const bool available = player->IsGameAvailable();
        const bool farmPlayer = (ctx.farm1 && player->teamId == ctx.farm1->id) ||
                                (ctx.farm2 && player->teamId == ctx.farm2->id);
        const bool ownCandidate = player->FranchiseId == id && available && (farmPlayer || player->RosterStatus == 3);
        const bool otherCandidate = player->FranchiseId != id && player->teamId == id && player->RosterStatus == 3 &&
                                    available;
        if (ownCandidate || otherCandidate) {
            if (!player->IsLoaned() || player->teamId == id)
                candidates.append(player);
            continue;
        }
        if (!marketOpen || player->teamId != -1 || !available)
            continue;
        if (!marketNeeded && !(player->JuniorStatus == JUNIOR_STATUS_COLLEGE && player->JuniorValue == -1))
            continue;
        const CTeam* organisation = clubAt(player->FranchiseId);
        const CLeague* organisationLeague = leagueOf(organisation);
        const bool unattached = player->FranchiseId < 0 ||
                                (organisation && organisationLeague && !organisationLeague->m_bPlayable &&
                                 organisation->franchiseRoster.isEmpty());
        if (!unattached)
            continue;
        // The signing check of a college player whose stay is still to draw rolls it: he is checked here, in list
        // order. Every other free agent's checks are plain reads whose answer nothing in this call changes (the
        // club's facts stand, the recalls and signings below move only the club's own players and those signed,
        // and a foreigner is left out whatever the club's count of them): they are asked only of those the market
        // walk below comes to, a few of the thousands of a late market.
        const bool checkedNow = player->JuniorStatus == JUNIOR_STATUS_COLLEGE && player->JuniorValue == -1;
        if (checkedNow && !mayJoinFromMarket(ctx, signing, player))
            continue;
        player->sortValue = player->GetPerceivedAbility(nullptr, league);
        freeAgents.append(player);
        marketChecked.push_back(checkedNow);
    }

    // 3. Order: cheapest recall first under a tight cap, else the best first. The keys are written only now,
    // after the scan, whose signing checks may sort (and so rewrite the keys of) the club's own players; equal
    // keys go by last name and then by player id, so the order never depends on how the scan met them.
    for (CPlayer* player : qAsConst(candidates))
        player->sortValue = cheapestFirst ? double(promotionCapChange(ctx, player))
                                          : player->GetPerceivedAbility(nullptr, league);
    std::sort(candidates.begin(), candidates.end(), [cheapestFirst](const CPlayer* a, const CPlayer* b) {
        if (a->sortValue != b->sortValue)
            return cheapestFirst ? a->sortValue < b->sortValue : a->sortValue > b->sortValue;
        const QString nameA = a->GetLastName();
        const QString nameB = b->GetLastName();
        if (nameA != nameB)
            return nameA < nameB;
        return a->id < b->id;
    });

    // 4. First pass, within the budgets.
    QList<CPlayer*> remaining;
    bool passOver = false;
    for (CPlayer* player : qAsConst(candidates)) {
        if (passOver || (!anyPositive(needs, needProspects) && extra == 0)) {
            passOver = true;
            remaining.append(player);
            continue;
        }
        CPlayer* injured = nullptr;
        if (linkInjuryReplacements) {
            const int32_t injuredId = FindUnreplacedInjuredPlayer();
            injured = injuredId >= 0 ? g_PlayerList.at(injuredId) : nullptr;
        }
        const int32_t change = promotionCapChange(ctx, player);
        const Contract* contract = player->GetContract(false, false);
        const int32_t salary = contract ? contract->GetAverageSalary(false) : change;
        if (!IsEligiblePlayer(player, true, true) || !(change < capRoom) || !(change > floorGap) ||
            salary < rules->MinimumSalary) {
            remaining.append(player);
            continue;
        }
        Match match = matchNeeds(ctx, player, needs, needProspects, false);
        if (extra != 0 && groupOf(player->GetBestPosition()) != 0 && freeForeignerSlot(ctx, player)) {
            ++match.budgetSteps;
            match.taken = true;
        }
        if (!match.taken) {
            remaining.append(player);
            continue;
        }
        capRoom -= change * match.budgetSteps;
        floorGap -= change * match.budgetSteps;
        recall(ctx, player, match.asProspect, change, injured);
        if (extra != 0 && --extra == 0)
            passOver = true;
    }

    // 5. Second pass without the floor and average-salary budgets, only when the cap is not tight. It still keeps
    // the club under its cap: a recall past the room would leave it over, with nothing in the check to undo it
    // but sending the cheaper players down; the market and the tryouts fill what it leaves open.
    if (anyPositive(needs, needProspects) && !cheapestFirst) {
        for (CPlayer* player : qAsConst(remaining)) {
            if (!anyPositive(needs, needProspects))
                break;
            const Contract* contract = player->GetContract(false, false);
            const int32_t salary = contract ? contract->GetAverageSalary(false) : 0;
            const int32_t change = promotionCapChange(ctx, player);
            if (!KiCheckPlayerMinMaxAge(player, true, false) || !freeForeignerSlot(ctx, player) ||
                salary < rules->MinimumSalary || !(change < capRoom))
                continue;
            const Match match = matchNeeds(ctx, player, needs, needProspects, true);
            if (!match.taken)
                continue;
            capRoom -= change;
            floorGap -= change;
            // Recalls of this pass always count as promotions from below.
            if (player->RosterStatus == 3 && player->teamId == id)
                player->RosterStatus = 0;
            recall(ctx, player, match.asProspect, change, nullptr);
        }
    }

    // 6. The market: cheap free agents, surplus contracts, and tryouts for what is still missing.
    if ((IsAiControlled(TASK_TRANSACTIONS) || !IsHumanControlled()) && useMarket) {
        if (anyPositive(needs, needProspects)) {
            MarketOrder market(freeAgents);
            int32_t positionsLeft = std::max(0, needGoalies) + std::max(0, needDefence) + std::max(0, needForwards);
            while (!market.isEmpty()) {
                if (!anyPositive(needs, needProspects))
                    break;
                const int index = market.next();
                CPlayer* player = freeAgents.at(index);
                if (player->GetPerceivedAbility(this, league) >= 9.0)
                    continue;
                int32_t trial[3] = {needGoalies, needDefence, needForwards};
                int32_t* trialNeeds[3] = {&trial[0], &trial[1], &trial[2]};
                int32_t trialProspects = needProspects;
                const Match match = matchNeeds(ctx, player, trialNeeds, trialProspects, true);
                if (!match.taken)
                    continue;
                // Whether he may join is asked last of the tests that pass him over, all of them reads: a walk for
                // a goalie or a prospect goes through most of a late market before it finds one.
                if (!marketChecked[size_t(index)] && !mayJoinFromMarket(ctx, signing, player))
                    continue;
                const int32_t hint = positionsLeft == 1 ? floorGap : 0;
                const int32_t salary = KiSignCheapFreeAgent(player, capRoom, hint, match.asProspect, cheapestFirst);
                // Only a player who really joined fills a place.
                if (player->teamId != id)
                    continue;
                needGoalies = trial[0];
                needDefence = trial[1];
                needForwards = trial[2];
                needProspects = trialProspects;
                --positionsLeft;
                payroll += salary;
                capRoom -= salary;
                floorGap -= salary;
                --freeSlots;
            }
        }
        if (freeSlots < 0) {
            QList<CPlayer*> surplus;
            for (CPlayer* player : qAsConst(franchiseRoster)) {
                if (!player || player->retired)
                    continue;
                const int group = groupOf(player->GetBestPosition());
                if ((group == 1 && needDefence < 0) || (group == 2 && needForwards < 0)) {
                    player->sortValue = player->GetPerceivedPotential(this, league);
                    surplus.append(player);
                }
            }
            sortAscending(surplus);
            for (CPlayer* player : qAsConst(surplus)) {
                if (freeSlots >= 0)
                    break;
                ++*needs[groupOf(player->GetBestPosition())];
                ReleasePlayer(player, false);
                ++freeSlots;
            }
        }
        // Tryouts; the draws of the program-wide generator come in this order. Each is a search of every
        // player, so one check takes no more than a whole roster's worth, whatever the rules ask for.
        int32_t tryoutsLeft = kMostTryoutsPerCheck;
        for (; needGoalies > 0 && tryoutsLeft > 0; --needGoalies, --tryoutsLeft)
            GetTryoutPlayer(0, false);
        for (; needDefence > 0 && tryoutsLeft > 0; --needDefence, --tryoutsLeft)
            GetTryoutPlayer(g_Random.rand() < 0.5 ? 2 : 1, false);
        for (; needForwards > 0 && tryoutsLeft > 0; --needForwards, --tryoutsLeft) {
            int32_t position = 4;
            if (g_Random.rand() < 0.33)
                position = 3;
            else if (g_Random.rand() < 0.66)
                position = 5;
            GetTryoutPlayer(position, false);
        }
        for (; needProspects > 0 && tryoutsLeft > 0; --needProspects, --tryoutsLeft) {
            int32_t position = 4;
            if (g_Random.rand() < 0.2)
                position = 1;
            else if (g_Random.rand() < 0.4)
                position = 2;
            if (g_Random.rand() < 0.6)
                position = 3;
            else if (g_Random.rand() < 0.8)
                position = 5;
            GetTryoutPlayer(position, true);
        }
    }
    return !anyPositive(needs, needProspects);
}
