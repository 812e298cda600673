// The computer clubs' in-season signings: the month's queue of club turns, built on the 1st and worked off a
// quota of turns a day, each turn signing at most one player better than the club's weakest of his group.
#include "sim/signing_queue.h"
#include "foundation/routine_clock.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/club_members.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/players/player_ratings.h"
#include "world/region.h"
#include "world/teams/team.h"
#include "world/teams/team_roster_support.h"
#include "world/world_state.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr int32_t kNoCapRoom = 999999999;
constexpr int kRounds = 3;

QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

int groupOf(const CPlayer& player)
{
    if (player.Position == POSITION_GOALIE)
        return 0;
    return player.GetBestPosition() < POSITION_LEFT_WING ? 1 : 2;
}

// Higher key first; equal keys by last name, first name and id.
bool higherFirst(const CPlayer* a, const CPlayer* b)
{
    if (a->sortValue != b->sortValue)
        return a->sortValue > b->sortValue;
    if (a->GetLastName() != b->GetLastName())
        return a->GetLastName() < b->GetLastName();
    if (a->GetFirstName() != b->GetFirstName())
        return a->GetFirstName() < b->GetFirstName();
    return a->id < b->id;
}

bool bornInRegion(const CPlayer& player, const CLeague& league)
{
    const Region* region = league.m_iRegionId >= 0 ? g_RegionList.value(league.m_iRegionId, nullptr) : nullptr;
    const City* city = player.birthCity >= 0 ? g_CityList.value(player.birthCity, nullptr) : nullptr;
    return region && city && region->ContainsCity(*city);
}

// A place a club's turn reads, and whether it came from the club's own lists (its organisation's and the rights
// it holds in its league) rather than only from the players released in its league.
struct TurnPlace
{
    int32_t place;
    bool held;
};

// The highest own ability a perceived ability may show of each player of no organisation, by place, read once for
// a day's turns, and whether he holds no current contract: a turn passes over a released player it finds only in
// the league's released list when even that ceiling is not above the weakest of his group, or without a contract
// not 7.5 (below it only a player his club may send down is taken, and without a contract nobody may be), without
// reading him. The released players open to the turns gather season by season, while the players of no
// organisation stay about as many. A turn changes no player's ability, makes no player one of no organisation and
// gives a contract only to the player it signs, whose place is then read afresh; every place of NaN is read.
struct UnattachedCeilings
{
    std::vector<double> ceiling;  // the most a computer club may perceive of his ability (abilityCeiling), else NaN
    std::vector<uint8_t> goalie;
    std::vector<uint8_t> uncontracted;
    bool taken = false;
    // The lowest bar for a player without a contract of any league's turns (skaters, goalies), as the turns work it
    // out: a place below it in every league's turn is passed over wherever it is found, so the day's readable
    // players of no organisation leave it out, and a turn's merge with the league's released players walks only the
    // rest. Far more of the released players of no organisation lie below it than above: the weak free agents
    // nobody signs again stay unattached for the rest of their careers, and they gather season by season.
    double lowestAffiliateBar[2] = {0.0, 0.0};
    std::vector<int32_t> readable;  // the players of no organisation a turn of any league may read, in list order
    ClubPlaces readableFrom;        // the list of no organisation they were cut from, held so its storage stays
    bool readableFresh = false;

    void forget(const CPlayer& player)
    {
        readableFresh = false;  // his ceiling goes, and he leaves the players of no organisation
        const int32_t place = player.id;
        if (place >= 0 && size_t(place) < ceiling.size() && g_PlayerList.at(place) == &player)
            ceiling[size_t(place)] = std::numeric_limits<double>::quiet_NaN();
        else
            taken = false;  // his place is not known: every place is taken again
    }

    // Whether every turn that finds the place only among the released passes over it for its ceiling: a free place
    // or a retired player's, or one without a contract below the lowest bar for such players (NaN is read).
    bool passedEverywhere(int32_t place) const
    {
        if (place < 0 || size_t(place) >= ceiling.size())
            return false;
        const double value = ceiling[size_t(place)];
        return value == -std::numeric_limits<double>::infinity() ||
               (uncontracted[size_t(place)] && value < lowestAffiliateBar[goalie[size_t(place)]]);
    }

    // The readable players of no organisation, cut again from the list as it now is when it changed or a signing
    // changed a ceiling since they were cut.
    const std::vector<int32_t>& readablePlaces()
    {
        const ClubPlaces unattached = playerPlacesWithoutOrganisation();
        if (!readableFresh || unattached.begin() != readableFrom.begin() || unattached.size() != readableFrom.size()) {
            readable.clear();
            for (const int32_t place : unattached)
                if (!passedEverywhere(place))
                    readable.push_back(place);
            readableFrom = unattached;
            readableFresh = true;
        }
        return readable;
    }

    // The scouting levels of the clubs when the ceilings were taken: a computer club's perceived ability of a player
    // lies between the ones these levels would show (CPlayer::GetPerceivedAbility), so the highest of the two bounds
    // it. A club of another level reads every player.
    uint16_t lowestScouting = 0;
    uint16_t highestScouting = 0;

    bool scoutsWithin(uint16_t level) const { return level >= lowestScouting && level <= highestScouting; }

    // The most a computer club of the clubs' scouting levels may perceive of his ability, before the league's
    // quality: his ability plus the larger share of his scouting error the levels keep, as the perceived ability
    // takes it, no more than the most a share may add. Most free agents' errors are shown far below that most.
    double abilityCeiling(const CPlayer& player) const
    {
        const double most = player_ratings::kPerceivedAbilityErrorMost;
        const double ability = player.Ability;
        if (!(ability >= 0.0))
            return ability + most;
        const double share = std::max((40.0 - lowestScouting) * player.ScoutingError / 40.0,
                                      (40.0 - highestScouting) * player.ScoutingError / 40.0);
        return std::clamp(ability + share * ability / 100.0, ability - most, ability + most);
    }

    void take()
    {
        bool anyClub = false;
        for (const CTeam* team : qAsConst(g_TeamList)) {
            if (!team)
                continue;
            if (!anyClub || team->abilityScoutingLevel < lowestScouting)
                lowestScouting = team->abilityScoutingLevel;
            if (!anyClub || team->abilityScoutingLevel > highestScouting)
                highestScouting = team->abilityScoutingLevel;
            anyClub = true;
        }
        if (!anyClub)
            lowestScouting = highestScouting = 0;
        const int size = g_PlayerList.size();
        ceiling.assign(size_t(size), std::numeric_limits<double>::quiet_NaN());
        goalie.assign(size_t(size), 0);
        uncontracted.assign(size_t(size), 0);
        for (const int32_t place : playerPlacesWithoutOrganisation()) {
            const CPlayer* player = place < size ? g_PlayerList.at(place) : nullptr;
            // A retired player or a free place is nobody a turn takes, and a turn retires nobody and frees no place:
            // no bar is below his ceiling. Hundreds of them lie among a league's released players each day.
            if (player && (player->IsSlotFree() || player->retired)) {
                ceiling[size_t(place)] = -std::numeric_limits<double>::infinity();
                continue;
            }
            if (!player || player->FranchiseId >= 0)
                continue;
            ceiling[size_t(place)] = abilityCeiling(*player);
            goalie[size_t(place)] = player->Position == POSITION_GOALIE;
            uncontracted[size_t(place)] = player->GetContract(false, false) == nullptr;
        }
        for (int g = 0; g < 2; ++g) {
            lowestAffiliateBar[g] = -std::numeric_limits<double>::infinity();
            bool first = true;
            for (const CLeague* league : qAsConst(g_LeagueList)) {
                if (!league)
                    continue;
                const double bar = affiliateBar(g == 1, league);
                if (first || bar < lowestAffiliateBar[g])
                    lowestAffiliateBar[g] = bar;
                first = false;
            }
            if (!(lowestAffiliateBar[g] == lowestAffiliateBar[g]))  // a league's NaN bar: nobody is left out
                lowestAffiliateBar[g] = -std::numeric_limits<double>::infinity();
        }
        readableFresh = false;
        readableFrom = ClubPlaces();
        taken = true;
    }

    // The day's turns are over: the ceilings go, and the list of no organisation is no longer held, so that the
    // moves until the next day's turns do not copy it.
    void drop()
    {
        taken = false;
        readableFresh = false;
        readableFrom = ClubPlaces();
    }

    // Whether the readable places hold every place a turn of the league with these bars would read: its bars for
    // players without a contract are not below the lowest.
    bool coversBars(const double affiliateBars[2]) const
    {
        return affiliateBars[0] >= lowestAffiliateBar[0] && affiliateBars[1] >= lowestAffiliateBar[1];
    }

    // A turn's bar for a player without a contract; the margin keeps the cut from dropping a player the rounding of
    // his perceived ability would let pass.
    static double affiliateBar(bool goalieBar, const CLeague* league)
    {
        return 7.5 - player_ratings::perceivedLeagueBonus(goalieBar, league) - 1e-6;
    }
};

// The day's ceilings; taken by the first turn of a day's signings and dropped at its end (runQueuedSignings).
UnattachedCeilings& unattachedCeilings()
{
    static UnattachedCeilings ceilings;  // keeps its storage from one day to the next
    return ceilings;
}

bool g_unattachedCeilingsKept = true;
SigningTurnCounts g_turnCounts;

}  // namespace

namespace {

// The places of both sorted lists, in list order. Where one list is far shorter than the other, its places are
// looked up in the longer one by leaps from the last one found, so that the walk goes by the shorter list.
int32_t* intersectPlaces(const int32_t* a, const int32_t* aEnd, const int32_t* b, const int32_t* bEnd, int32_t* out)
{
    if ((aEnd - a) > (bEnd - b)) {
        std::swap(a, b);
        std::swap(aEnd, bEnd);
    }
    if ((aEnd - a) * 8 > (bEnd - b))
        return std::set_intersection(a, aEnd, b, bEnd, out);
    for (; a != aEnd && b != bEnd; ++a) {
        ptrdiff_t step = 1;
        const int32_t* low = b;
        while (step < bEnd - low && low[step] < *a) {
            low += step;
            step *= 2;
        }
        b = std::lower_bound(low, low + std::min<ptrdiff_t>(step + 1, bEnd - low), *a);
        if (b != bEnd && *b == *a)
            *out++ = *b++;
    }
    return out;
}

// signingTurnReleasedPlaces with the players of no organisation given: the whole list, or the day's cut of it.
QVector<int32_t> releasedPlacesOpenFrom(const CLeague& league, const int32_t* unattachedBegin,
                                         const int32_t* unattachedEnd)
{
    const ClubPlaces released = playerPlacesReleasedIn(league.m_iId);
    std::vector<int32_t> freeSigning;
    bool anyFreeSigning = false;
    for (const int32_t relation : league.m_lLeagueRelations)
        anyFreeSigning = anyFreeSigning || relation == RELATION_FREE_SIGNING;
    if (anyFreeSigning) {
        for (const CTeam* team : qAsConst(g_TeamList)) {
            if (!team || CTeam::get(team->id) != team ||
                league.m_lLeagueRelations.value(team->GetLeagueId(), 0) != RELATION_FREE_SIGNING)
                continue;
            const ClubPlaces places = playerPlacesOfOrganisation(team->id);
            freeSigning.insert(freeSigning.end(), places.begin(), places.end());
        }
        std::sort(freeSigning.begin(), freeSigning.end());
    }
    // Plain merges of sorted places, written through a pointer into room for them all, then cut to length. The room
    // is what the merges can write: the released players under contract elsewhere, most of the list, are not.
    const int64_t signableRoom = std::min<int64_t>(released.size(), int64_t(freeSigning.size()));
    QVector<int32_t> open(int(std::min<int64_t>(released.size(), unattachedEnd - unattachedBegin) + signableRoom));
    int32_t* end = intersectPlaces(released.begin(), released.end(), unattachedBegin, unattachedEnd, open.data());
    if (!freeSigning.empty()) {
        std::vector<int32_t> signable(static_cast<size_t>(signableRoom));
        const auto signableEnd = std::set_intersection(released.begin(), released.end(), freeSigning.cbegin(),
                                                       freeSigning.cend(), signable.begin());
        const std::vector<int32_t> unattachedOpen(open.data(), end);
        end = std::set_union(unattachedOpen.cbegin(), unattachedOpen.cend(), signable.begin(), signableEnd,
                             open.data());
    }
    open.resize(int(end - open.constData()));
    return open;
}

}  // namespace

// The places released in the league whose players a turn may take up without holding them: a player of no
// organisation, or one under contract with a club of a league from which the league signs freely (the turn
// then asks where he was born). Any other released player is under contract elsewhere and the turn passes over
// him unread; those pile up season by season, so they are left out by the lists by organisation, which hold every
// player of each organisation, instead of being read one by one. The clubs of such leagues are few or none.
QVector<int32_t> signingTurnReleasedPlaces(const CLeague& league)
{
    const ClubPlaces unattached = playerPlacesWithoutOrganisation();
    return releasedPlacesOpenFrom(league, unattached.begin(), unattached.end());
}

namespace {

// The places of the players a club's turn reads, in list order: those of its organisation, those whose rights in
// its league it holds and those released to any club of its league that it may take up. Any other player is
// neither counted nor a candidate of the turn: it reads a player's rights in its own league only, so the rights
// the club holds in other leagues (which pile up season by season) bring nobody the turn would not skip unread.
// `readable`, where given, are the day's players of no organisation left after those every turn passes over for
// their ceilings (UnattachedCeilings::readablePlaces): the places it leaves out are passed over all the same.
QVector<TurnPlace> turnPlaces(int32_t clubId, const CLeague& league, const std::vector<int32_t>* readable)
{
    const QVector<int32_t> held =
        unitedPlaces(playerPlacesOfOrganisation(clubId), playerPlacesWithRightsOf(clubId, league.m_iId));
    const QVector<int32_t> released = readable ? releasedPlacesOpenFrom(league, readable->data(),
                                                                        readable->data() + readable->size())
                                               : signingTurnReleasedPlaces(league);
    QVector<TurnPlace> places;
    places.reserve(held.size() + released.size());
    const int32_t* r = released.cbegin();
    for (const int32_t place : held) {
        for (; r != released.cend() && *r < place; ++r)
            places.append({*r, false});
        if (r != released.cend() && *r == place)
            ++r;
        places.append({place, true});
    }
    for (; r != released.cend(); ++r)
        places.append({*r, false});
    return places;
}

// Signs the chosen player: an entry-level contract by the club's own signing, else a two-season offer (senior)
// or a junior contract, signed at once.
void signPlayer(CTeam& club, const CLeague& league, const LeagueRules& rules, CPlayer& player)
{
    unattachedCeilings().forget(player);
    const bool senior = league.m_iLeagueType == LEAGUE_SENIOR;
    if (player.IsEntryLevelEligible(&club)) {
        club.KiSignPlayer(&player);
        if (senior && !player.Contracts.isEmpty())
            player.SignWithTeam(&player.Contracts.last(), true, true);
    } else {
        {
            const ContractClubsKept kept(player);
            player.AddContract();
            player.Contracts.last().TeamId = club.id;
        }
        Contract& contract = player.Contracts.last();
        contract.Status = CONTRACT_STATUS_OFFER;
        contract.MajorRole = club.ChoosePrimaryRole(&player);
        contract.SupplementaryRole = club.ChooseSecondaryRole(&player);
        int length;
        int32_t salary;
        if (senior) {
            contract.Type = CONTRACT_TYPE_STANDARD;
            length = 2;
            salary = player.GetAskingSalary(&league, &club);
        } else {
            contract.Type = CONTRACT_TYPE_JUNIOR;
            salary = 1000;
            length = rules.MaximumAge < 99 ? club.GetMaxContractLength(&player, true, false)
                                           : 1 + int(g_Random.rand() * 4.0);
            length = std::min(length, 9);
        }
        length = std::max(1, std::min(length, int(Contract::kSlotCount)));
        for (int season = 0; season < length; ++season) {
            contract.SetSalary(season, 0, salary);
            contract.SetSalary(season, 1, salary);
        }
        club.offeredMoneySum += std::max<int32_t>(0, salary);
        player.SignWithTeam(&player.Contracts.last(), true, true);
    }
    club.rosterChanged = true;
}

void takeTurn(CTeam* club)
{
    CLeague* league = club ? CLeague::get(club->GetLeagueId()) : nullptr;
    const LeagueRules* rules = league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
    const QDate now = today();
    if (!club || !league || !rules || club->IsHumanControlled() || now >= league->GetRegularSeasonEnd() ||
        (rules->TradingDeadline && rules->TradingDeadlineDate.isValid() && now > rules->TradingDeadlineDate))
        return;

    // The bars: the weakest ability and potential of each group in the organisation (goalies only those who
    // play for the club itself); a group without players lets nobody in.
    double lowestAbility[3] = {99.0, 99.0, 99.0};
    double lowestPotential[3] = {99.0, 99.0, 99.0};
    for (const CPlayer* player : club->franchiseRoster) {
        if (!player || player->retired)
            continue;
        const int group = groupOf(*player);
        if (group == 0 && (player->teamId != club->id || player->RosterStatus != 0))
            continue;
        lowestAbility[group] = std::min(lowestAbility[group], player->GetPerceivedAbility(club, league));
        lowestPotential[group] = std::min(lowestPotential[group], player->GetPerceivedPotential(club, league));
    }
    const uint16_t foreignLimit = rules->GetForeignPlayerLimit();
    QList<CPlayer*> rights;
    QList<CPlayer*> unattached;
    QList<CPlayer*> attached;
    int contracted = 0;
    // Below the weakest of his group a player found only among the released is passed over (his group's test
    // below): a skater's group is read from his position ratings, so for skaters the lower of both bars. The league's
    // quality adds to every perceived ability as CPlayer::GetPerceivedAbility adds it; the margin keeps the cut
    // from dropping a player its rounding would let pass.
    UnattachedCeilings& ceilings = unattachedCeilings();
    if (!ceilings.taken && g_unattachedCeilingsKept)
        ceilings.take();
    const double shown[2] = {player_ratings::perceivedLeagueBonus(false, league),
                             player_ratings::perceivedLeagueBonus(true, league)};
    const double bars[2] = {std::min(lowestAbility[1], lowestAbility[2]) - shown[0] - 1e-6,
                            lowestAbility[0] - shown[1] - 1e-6};
    const double affiliateBars[2] = {UnattachedCeilings::affiliateBar(false, league),
                                     UnattachedCeilings::affiliateBar(true, league)};
    // A human's club whose roster the computer keeps perceives by its own scouting reports, which the ceilings do not
    // bound: it reads every player.
    const bool cut = ceilings.taken && !club->humanTeam && ceilings.scoutsWithin(club->abilityScoutingLevel);
    // A player of the club's rights whom its rights signings found under contract with an organisation that keeps
    // its players from the club, and who still is, is passed over unread: he is neither the club's nor open to it,
    // and as a rights candidate the turn passes over him for that organisation, unless it is one of the club's farm
    // clubs, after a signing check that draws nothing. Such players are most of the rights a club holds, and they
    // gather season by season.
    roster::RightsPlacesRefused refused(*club, league->m_iId);
    int32_t farms[2] = {-1, -1};
    bool farmsRead = false;
    const QVector<TurnPlace> places =
        turnPlaces(club->id, *league, cut && ceilings.coversBars(affiliateBars) ? &ceilings.readablePlaces() : nullptr);
    g_turnCounts.places += uint64_t(places.size());
    for (const TurnPlace& turnPlace : places) {
        if (turnPlace.held) {
            const int32_t organisation = refused.organisationAt(turnPlace.place);
            if (organisation >= 0 && !farmsRead) {
                farms[0] = club->GetFarmTeam(1);
                farms[1] = club->GetFarmTeam(2);
                farmsRead = true;
            }
            if (organisation >= 0 && organisation != farms[0] && organisation != farms[1]) {
                ++g_turnCounts.passedRefused;
                continue;
            }
        }
        if (cut && !turnPlace.held && size_t(turnPlace.place) < ceilings.ceiling.size()) {
            const double ceiling = ceilings.ceiling[size_t(turnPlace.place)];
            const int goalie = ceilings.goalie[size_t(turnPlace.place)];
            // Both false for NaN: read him.
            if (ceiling <= bars[goalie] ||
                (ceilings.uncontracted[size_t(turnPlace.place)] && ceiling < affiliateBars[goalie])) {
                ++g_turnCounts.passedByCeiling;
                continue;
            }
        }
        if (!turnPlace.held)
            ++g_turnCounts.releasedRead;
        CPlayer* player = g_PlayerList.at(turnPlace.place);
        if (!player || player->IsSlotFree() || player->retired)
            continue;
        // A player found only among those released in the league is neither the club's nor one whose rights it
        // holds (its lists hold all of those), so he is open to it or nothing. Under contract elsewhere he is open
        // only from a league of free signings and born in the region: the released players pile up season by
        // season, most of them under contract elsewhere, and those are passed over before their rights are read.
        if (!turnPlace.held && player->FranchiseId >= 0 && player->FranchiseId != club->id) {
            const CTeam* organisation = CTeam::get(player->FranchiseId);
            const int32_t relation =
                organisation ? league->m_lLeagueRelations.value(organisation->GetLeagueId(), 0) : 0;
            if (relation != RELATION_FREE_SIGNING || !bornInRegion(*player, *league))
                continue;
        }
        const bool own = player->FranchiseId == club->id;
        const int32_t holder = player->GetLeagueRightsTeam(league->m_iId);
        const bool rightsCandidate = holder == club->id && player->teamId != club->id && player->FranchiseId != club->id;
        bool open = holder == club->id || holder == -2;
        // Nearly every player of the world is neither counted nor a candidate: the tests below only ever close
        // the way, so his contracts and ratings are not read.
        if (!own && !rightsCandidate && !open)
            continue;
        // A player open to every club of the league who is under contract elsewhere is open only from a league
        // that lets its players sign freely, and only if born in the league's region. The players released in
        // a league grow in number season by season, and most of them are under contract with another club: the
        // test reads only his organisation, so it comes before his contracts and ratings.
        if (open && player->FranchiseId >= 0) {
            const CTeam* organisation = CTeam::get(player->FranchiseId);
            const int32_t relation =
                organisation ? league->m_lLeagueRelations.value(organisation->GetLeagueId(), 0) : 0;
            open = relation == RELATION_FREE_SIGNING && bornInRegion(*player, *league);
        }
        if (!own && !rightsCandidate && !open)
            continue;
        if (player->GetTryoutContract())
            continue;
        if (own)
            ++contracted;
        if (!rightsCandidate && !open)
            continue;
        const int group = groupOf(*player);
        const double ability = player->GetPerceivedAbility(club, league);
        if (open && league->m_dLevel != 1.0 && ability > 10.0)
            open = false;
        if (!rightsCandidate && !open)
            continue;
        if (!(ability > lowestAbility[group]))
            continue;
        if (rightsCandidate && (player->GetPerceivedPotential(club, league) < lowestPotential[group] ||
                                !club->IsEligiblePlayer(player, true, false)))
            continue;
        if (league->IsPlayerForeigner(player, club) && (foreignLimit == 0 || (foreignLimit < 99 && ability < 6.0)))
            continue;
        if (ability < 7.5 && !player->CanBeAssignedToAffiliate())
            continue;
        if (league->m_iLeagueType != LEAGUE_SENIOR && !player->IsJuniorStatusCompatible(league))
            continue;
        if (rightsCandidate) {
            player->sortValue = player->GetPerceivedAbility(nullptr, nullptr);
            rights << player;
        } else if (club->IsEligiblePlayer(player, true, false)) {
            player->sortValue = player->GetPerceivedPotential(nullptr, nullptr);
            (player->FranchiseId < 0 ? unattached : attached) << player;
        }
    }
    if (rules->ContractMaximum >= 1 && rules->ContractMaximum <= 98 && contracted >= rules->ContractMaximum - 1)
        return;
    int64_t capRoom = kNoCapRoom;
    if (rules->HasSalaryCap())
        capRoom = int64_t(club->GetSalaryCap(false, false)) - club->CurrentCapPenalty() -
                  club->GetPayroll(true, true, false);
    capRoom -= club->offeredMoneySum;
    const int64_t room = std::min<int64_t>({capRoom, club->GetAvailableMoneyFas(true), club->GetSalaryCapSpareNext(false)});
    if (room <= 0)
        return;
    const int64_t limit = int64_t(double(room) * 0.95);
    if (limit <= 0)
        return;
    const int64_t maxSalary = LeagueRules::MaxSingleSalaryOf(rules);
    const int64_t budgetShare = int64_t(double(club->playerBudget) * 0.12);
    std::sort(rights.begin(), rights.end(), higherFirst);
    std::sort(unattached.begin(), unattached.end(), higherFirst);
    std::sort(attached.begin(), attached.end(), higherFirst);

    // A turn pays no transfer fee: a player under contract with another organisation is taken only when the
    // club may sign him outright, never by a transfer the selling club is not paid for.
    const auto promising = [&](const CPlayer* player) {
        if (!(player->GetPerceivedAbility(club, league) > 4.0 || player->GetPerceivedPotential(club, league) > 6.0))
            return false;
        if (player->FranchiseId >= 0 && player->GetContract(false, false))
            return club->CanSignPlayer(const_cast<CPlayer*>(player), false);
        return club->CanSignPlayer(const_cast<CPlayer*>(player), false) || club->IsTransferPossible(player);
    };
    const auto within = [&](int64_t salary, bool strictly) {
        return (strictly ? salary < limit : salary <= limit) && salary <= maxSalary && salary <= budgetShare;
    };
    for (CPlayer* player : qAsConst(rights)) {
        if (!promising(player))
            continue;
        if (player->FranchiseId >= 0) {
            const CTeam* organisation = CTeam::get(player->FranchiseId);
            const int32_t relation =
                organisation ? league->m_lLeagueRelations.value(organisation->GetLeagueId(), 0) : 0;
            const bool farm = organisation && (organisation->id == club->GetFarmTeam(1) ||
                                               organisation->id == club->GetFarmTeam(2));
            if (!organisation || organisation->IsHumanControlled() ||
                !(relation == RELATION_FREE_SIGNING || relation > 0 || farm))
                continue;
        }
        if (!within(player->CalculateSalaryValue(league, club, true, false, false), false))
            continue;
        signPlayer(*club, *league, *rules, *player);
        return;
    }
    for (CPlayer* player : qAsConst(unattached))
        if (promising(player) && within(player->GetAskingSalary(league, club), true)) {
            signPlayer(*club, *league, *rules, *player);
            return;
        }
    for (CPlayer* player : qAsConst(attached))
        if (promising(player) && within(player->CalculateSalaryValue(league, club, true, false, false), true)) {
            signPlayer(*club, *league, *rules, *player);
            return;
        }
}

}  // namespace

void buildSigningQueue()
{
    RKV_TIME_ROUTINE("buildSigningQueue");
    if (!g_WorldState)
        return;
    const QDate now = today();
    QList<CTeam*> candidates;
    for (CTeam* club : qAsConst(g_TeamList)) {
        const CLeague* league = club && club->active ? CLeague::get(club->GetLeagueId()) : nullptr;
        if (!league || !league->m_bPlayable || club->HasParentTeam() || !(league->GetRegularSeasonEnd() > now))
            continue;
        const CPersonal* manager = CPersonal::get(club->GetGeneralManager());
        if (!manager)
            continue;
        club->signingPriority = league->m_dLevel * double(manager->negotiating + manager->evaluateAbilities);
        candidates << club;
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const CTeam* a, const CTeam* b) {
        if (a->signingPriority != b->signingPriority)
            return a->signingPriority > b->signingPriority;
        return a->id < b->id;
    });
    QList<int32_t>& queue = g_WorldState->signing_queue;
    queue.clear();
    for (int round = 0; round < kRounds; ++round)
        for (const CTeam* club : qAsConst(candidates))
            queue << club->id;
    const int days = now.isValid() ? now.daysInMonth() : 30;
    // A queue shorter than the month still gets a turn a day, so small worlds sign too.
    const int quota = (queue.size() / days) * 3;
    g_WorldState->signing_quota = uint16_t(queue.isEmpty() ? 0 : std::max(1, quota));
}

SigningTurnCounts signingTurnCounts()
{
    return g_turnCounts;
}

void setSigningTurnCeilingsKept(bool kept)
{
    g_unattachedCeilingsKept = kept;
    unattachedCeilings().drop();
}

void runQueuedSignings()
{
    RKV_TIME_ROUTINE("runQueuedSignings");
    if (!g_WorldState)
        return;
    QList<int32_t>& queue = g_WorldState->signing_queue;
    for (int turn = 0; turn < g_WorldState->signing_quota && !queue.isEmpty(); ++turn)
        takeTurn(CTeam::get(queue.takeFirst()));
    unattachedCeilings().drop();  // the day's development and releases change them
}
