// CTeam's signings of players whose league rights it holds: a promising rights player at a time, a junior
// club's recruit from a generic junior league, and the high-potential draftees at the change of season.
#include "foundation/globals.h"
#include "foundation/routine_clock.h"
#include "world/club_members.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/signing_club_facts.h"
#include "world/teams/team.h"
#include "world/teams/team_roster_support.h"

#include <algorithm>
#include <atomic>
#include <vector>

using roster::leagueOf;
using roster::rulesOf;

namespace {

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

// The weakest perceived ability among the club's players of the group (goalies, defence, forwards).
double weakestOfGroup(const CTeam& team, int group)
{
    double weakest = 99.0;
    for (const CPlayer* player : team.franchiseRoster)
        if (player && !player->retired && roster::groupOf(player->GetBestPosition()) == group)
            weakest = std::min(weakest, player->GetPerceivedAbility(&team, nullptr));
    return weakest == 99.0 ? 0.0 : weakest;
}

// What a club's signing of rights players learnt of the players whose rights in its league it holds: the places of
// those who had played in the league when it read them. A player who has played in a league stays so while his
// season lines only grow, so the places hold until a line is lost (g_playerLinesCut) or the club changes league.
// The rights a club keeps on such players pile up season by season (restricted free agents who signed abroad keep
// them while their careers run), and each was a read of a player record spread over the heap, every call.
struct PlayedInLeague
{
    int32_t league = -1;
    uint64_t linesCut = ~uint64_t(0);
    std::vector<int32_t> places;  // ascending, as the lists by rights
};

std::atomic<bool> g_playedRightsKept{true};

// The walk reads one record after another spread over the heap: the parts of the record some places ahead that it
// reads first (his flags, his rights, what is known of his season lines) are asked for before they are read, so
// that the reads overlap instead of waiting one by one. Asking changes nothing the walk reads.
void askForRecordAhead(const ClubPlaces& places, int i)
{
    constexpr int kAhead = 6;
    if (i + kAhead >= places.size())
        return;
    const int32_t place = places.at(i + kAhead);
    if (place < 0 || place >= g_PlayerList.size())
        return;
    if (const CPlayer* ahead = g_PlayerList.at(place)) {
        __builtin_prefetch(&ahead->retired);
        __builtin_prefetch(&ahead->LeagueRights);
        __builtin_prefetch(&ahead->m_leagueLinesKept);
        __builtin_prefetch(&ahead->SkaterSeasonLines);
    }
}

// Scratch of the walk, kept from call to call so that a call allocates nothing once they have their size.
std::vector<int32_t>& foundPlayedScratch()
{
    thread_local std::vector<int32_t> found;
    return found;
}
std::vector<int32_t>& mergedPlayedScratch()
{
    thread_local std::vector<int32_t> merged;
    return merged;
}

// The club routines run one club at a time on the day's thread; a test's world on another thread keeps its own.
std::vector<PlayedInLeague>& playedByClub()
{
    thread_local std::vector<PlayedInLeague> memo;
    return memo;
}

// The club's places as they hold today, emptied first when they were learnt for another league or season lines.
PlayedInLeague& playedOf(int32_t clubId, int32_t leagueId)
{
    std::vector<PlayedInLeague>& memo = playedByClub();
    if (size_t(clubId) >= memo.size())
        memo.resize(size_t(clubId) + 1);
    PlayedInLeague& played = memo[size_t(clubId)];
    const uint64_t cut = g_playerLinesCut.load(std::memory_order_relaxed);
    if (played.league != leagueId || played.linesCut != cut) {
        played.places.clear();
        played.league = leagueId;
        played.linesCut = cut;
    }
    return played;
}

}  // namespace

std::vector<int32_t> roster::rightsPlayersKnownToHavePlayed(const CTeam& team)
{
    const CLeague* league = leagueOf(&team);
    if (!league || team.id < 0)
        return {};
    const std::vector<PlayedInLeague>& memo = playedByClub();
    if (size_t(team.id) >= memo.size())
        return {};
    const PlayedInLeague& played = memo[size_t(team.id)];
    if (played.league != league->m_iId || played.linesCut != g_playerLinesCut.load(std::memory_order_relaxed))
        return {};
    return played.places;
}

void roster::setPlayedRightsPlayersKept(bool kept)
{
    g_playedRightsKept.store(kept, std::memory_order_relaxed);
    playedByClub().clear();
}

QVector<int32_t> roster::juniorRecruitPlaces(const CTeam& team, const CLeague& league)
{
    // The clubs by their place in the club list, as a player's club is found from his teamId.
    std::vector<int32_t> fromJuniorClubs;
    for (int32_t place = 0; place < g_TeamList.size(); ++place) {
        const CTeam* club = g_TeamList.at(place);
        const CLeague* clubLeague = leagueOf(club);
        if (!club || club == &team || !clubLeague || !clubLeague->m_bGeneric ||
            clubLeague->m_iLeagueType == LEAGUE_SENIOR)
            continue;
        const ClubPlaces players = playerPlacesOfClub(place);
        fromJuniorClubs.insert(fromJuniorClubs.end(), players.begin(), players.end());
    }
    if (fromJuniorClubs.empty())
        return {};
    std::sort(fromJuniorClubs.begin(), fromJuniorClubs.end());
    const ClubPlaces released = playerPlacesReleasedIn(league.m_iId);
    QVector<int32_t> places(int(std::min<size_t>(size_t(released.size()), fromJuniorClubs.size())));
    const int32_t* end = std::set_intersection(released.begin(), released.end(), fromJuniorClubs.cbegin(),
                                               fromJuniorClubs.cend(), places.data());
    places.resize(int(end - places.constData()));
    return places;
}

void CTeam::KiSignRightsPlayers()
{
    RKV_TIME_ROUTINE("CTeam::KiSignRightsPlayers");
    CLeague* league = leagueOf(this);
    const LeagueRules* rules = rulesOf(league);
    if (!league || !rules)
        return;
    const bool junior = league->m_iLeagueType != LEAGUE_SENIOR;
    const bool normalGame = !g_WorldState || g_WorldState->game_mode == 0;

    // Only a player whose rights in its league the club holds can be a candidate; the list by rights in the league
    // holds all of them. Each group's weakest player is read once, when a candidate of the group first asks:
    // nothing below changes the roster, and the players whose rights a club holds grow in number season by season.
    // The club-side facts of the signing checks, read once: the walk below asks them of every player whose rights
    // the club holds, most of them under contract elsewhere, and nothing here changes the club's league, rules,
    // nation or id or the date (a release or a waiver move changes only the roster and the money).
    const SigningClubFacts facts = SigningClubFacts::of(*this);
    QList<CPlayer*> candidates;
    double weakest[3] = {0.0, 0.0, 0.0};
    bool weakestRead[3] = {false, false, false};
    const auto weakestOf = [&](int group) {
        if (!weakestRead[group]) {
            weakest[group] = weakestOfGroup(*this, group);
            weakestRead[group] = true;
        }
        return weakest[group];
    };
    // A player who has played in the league is never a candidate: the places known to have (PlayedInLeague) are
    // passed over unread, walked beside the list (both ascend), and those found now join them after the walk.
    const bool keepPlayed = g_playedRightsKept.load(std::memory_order_relaxed) && id >= 0;
    PlayedInLeague* played = keepPlayed ? &playedOf(id, league->m_iId) : nullptr;
    std::vector<int32_t>& found = foundPlayedScratch();
    // The walk. Sieved, it also drops the players the turn below would pass over whatever their rank (an offer of
    // the club's already open, a junior status the league does not take, a contract elsewhere the club may not
    // sign him from): those checks are reads too, and nearly every candidate fails the last one, so their ratings
    // are not read nor their names sorted. That gives the same turn only while the club's contract list is not full
    // (a full list releases its weakest before those checks); the answer says whether the sieve dropped anyone.
    const auto walk = [&](bool sieve) {
        bool sieved = false;
        candidates.clear();
        found.clear();
        const int32_t* known = played ? played->places.data() : nullptr;
        const int32_t* knownEnd = played ? known + played->places.size() : nullptr;
        const ClubPlaces places = playerPlacesWithRightsOf(id, league->m_iId);
        for (int i = 0; i < places.size(); ++i) {
            askForRecordAhead(places, i);
            const int32_t place = places.at(i);
            while (known != knownEnd && *known < place)
                ++known;
            if (known != knownEnd && *known == place) {
#ifndef NDEBUG
                const CPlayer* skipped = g_PlayerList.at(place);
                Q_ASSERT(!skipped || skipped->IsSlotFree() || skipped->retired ||
                         skipped->HasPlayedInLeague(league->m_iId));
#endif
                continue;
            }
            CPlayer* player = g_PlayerList.at(place);
            // The tests are reads without draws, in any order the same walk: the ones that drop most players come
            // before those that look at ratings, and whether he played in the league is asked of the club's own
            // players too, so that they are learnt.
            if (!player || player->IsSlotFree() || player->retired ||
                player->GetLeagueRightsTeam(league->m_iId) != id)
                continue;
            if (player->HasPlayedInLeague(league->m_iId)) {
                if (played)
                    found.push_back(place);
                continue;
            }
            if (player->FranchiseId == id || !IsEligiblePlayer(player, true, false, facts))
                continue;
            if (sieve && (GetContractOffer(player->id) >= 0 || (junior && !player->IsJuniorStatusCompatible(league)) ||
                          (player->FranchiseId >= 0 && !CanSignPlayer(player, false, facts)))) {
                sieved = true;
                continue;
            }
            const double potential = player->GetPerceivedPotential(this, league);
            if (potential < 5.0)
                continue;
            const double ability = player->GetPerceivedAbility(this, league);
            const double value = player->GetAge() < 24 ? ability + (potential - ability) / 2.0 : ability;
            const int group = roster::groupOf(player->GetBestPosition());
            const bool worth = junior || !normalGame || value >= weakestOf(group) + 0.5;
            if (!worth || player->IsInOpenTradeOffer())
                continue;
            player->sortValue = potential;
            candidates << player;
        }
        if (played && !found.empty()) {
            std::vector<int32_t>& merged = mergedPlayedScratch();
            merged.resize(played->places.size() + found.size());
            std::merge(played->places.cbegin(), played->places.cend(), found.cbegin(), found.cend(), merged.begin());
            merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
            played->places.swap(merged);
        }
        return sieved;
    };
    const bool sieve = g_playedRightsKept.load(std::memory_order_relaxed);
    const bool sieved = walk(sieve);
    // Most turns find nobody: the club's contracted players are read only for a candidate, or to know whether the
    // sieve could be used.
    const bool limited = rules->ContractMaximum > 0 && rules->ContractMaximum < 99;
    if (candidates.isEmpty() && (!sieved || !limited))
        return;
    QList<CPlayer*> contracted;
    GetContractedPlayers(contracted);
    bool full = limited && contracted.size() >= rules->ContractMaximum;
    if (full && sieved)
        walk(false);  // a full list's turn reads every candidate, as it always has
    if (candidates.isEmpty())
        return;
    std::sort(candidates.begin(), candidates.end(), higherFirst);
    for (CPlayer* player : qAsConst(candidates)) {
        if (GetContractOffer(player->id) >= 0)
            continue;
        if (full) {
            CPlayer* weakest = nullptr;
            for (CPlayer* own : qAsConst(contracted))
                if (own && (!weakest || own->Overall < weakest->Overall ||
                            (own->Overall == weakest->Overall && own->id < weakest->id)))
                    weakest = own;
            if (!weakest || weakest->GetPerceivedPotential(this, league) >= player->GetPerceivedPotential(this, league))
                continue;
            if (league->m_nSeasonPhase != SEASON_OFFSEASON && !rules->BuyoutRegSeason)
                return;
            if (rules->UnconditionalWaivers && rules->UsesWaivers && rules->WaiverCounter != 0) {
                RemoveFromLines(weakest->id);
                RemoveCaptain(weakest->id);
                league->MoveOnWaiver(weakest, rules->WaiverCounter, -2);
            } else {
                ReleasePlayer(weakest, true);
            }
            contracted.removeAll(weakest);
            full = contracted.size() >= rules->ContractMaximum;
        }
        if (junior && !player->IsJuniorStatusCompatible(league))
            continue;
        // Money: a failed check ends the routine; a player under contract elsewhere must be signable first.
        if (player->FranchiseId >= 0 && !CanSignPlayer(player, false, facts))
            continue;
        if (!rules->HasSalaryCap()) {
            if (GetAvailableMoneyFas(true) < 0.075 * playerBudget)
                return;
        } else {
            const int64_t room = int64_t(GetSalaryCap(true, false)) - CurrentCapPenalty() -
                                 GetPayroll(true, true, false) - offeredMoneySum;
            if (room < 0.075 * rules->SalaryCap ||
                GetSalaryCapSpareNext(false) - 3 * rules->MinimumSalary < 0.1 * rules->SalaryCap)
                return;
        }
        if (rules->UsesEntryLevelContracts() || junior) {
            KiSignPlayer(player);
        } else {
            // The free-agent routines make the offer: he heads the shortlist and his position the needs.
            freeAgentShortlist.prepend(player);
            freeAgentNeeds.prepend(0);
            freeAgentNeeds.prepend(player->GetBestPosition());
            ++freeAgentNeedRows;
        }
        return;
    }
}

void CTeam::KiRecruitJuniors()
{
    RKV_TIME_ROUTINE("CTeam::KiRecruitJuniors");
    CLeague* league = leagueOf(this);
    const LeagueRules* rules = rulesOf(league);
    if (!league || !rules)
        return;
    UpdateActiveRoster(false);
    const auto weakest = [](const QList<CPlayer*>& list) {
        double value = 99.0;
        for (const CPlayer* player : list)
            if (player)
                value = std::min(value, player->GetPerceivedAbility(nullptr, nullptr));
        return value;
    };
    const double bars[3] = {roster::juniorRecruitBar(0, rosterGoalies.size(), weakest(rosterGoalies)),
                            roster::juniorRecruitBar(1, rosterDefencemen.size(), weakest(rosterDefencemen)),
                            roster::juniorRecruitBar(2, rosterForwards.size(), weakest(rosterForwards))};
    // A recruit's rights in the league are released to any of its clubs and he plays for a generic junior club:
    // the cut of those lists, in list order, holds every one of them.
    QList<CPlayer*> candidates;
    for (const int32_t place : roster::juniorRecruitPlaces(*this, *league)) {
        CPlayer* player = place >= 0 && place < g_PlayerList.size() ? g_PlayerList.at(place) : nullptr;
        if (!player || player->IsSlotFree() || player->retired)
            continue;
        const CTeam* club = roster::clubAt(player->teamId);
        const CLeague* ownLeague = leagueOf(club);
        if (!club || club == this || !ownLeague || !ownLeague->m_bGeneric ||
            ownLeague->m_iLeagueType == LEAGUE_SENIOR || player->GetLeagueRightsTeam(league->m_iId) != -2 ||
            !CanSignPlayer(player, false) || !IsEligiblePlayer(player, true, false) ||
            !player->IsJuniorStatusCompatible(ownLeague))
            continue;
        const int group = player->Position == POSITION_GOALIE ? 0 : (player->IsDefenceman() ? 1 : 2);
        const double ability = player->GetPerceivedAbility(this, league);
        if (!(ability > bars[group]))
            continue;
        player->sortValue = ability;
        candidates << player;
    }
    std::sort(candidates.begin(), candidates.end(), higherFirst);
    const auto fits = [&](const CPlayer& player) {
        const int kind = league->m_iLeagueType;
        switch (player.JuniorStatus) {
        case 0: return true;
        case 1: return kind == 1 || kind == 2 || kind == 3;
        case 2: return kind == 0 || kind == 1 || kind == 3;
        case 3: return kind == 1;
        default: return false;
        }
    };
    for (CPlayer* player : qAsConst(candidates)) {
        if (GetContractOffer(player->id) >= 0 || !fits(*player))
            continue;
        if (!HasContractRoom(1, true)) {
            QList<CPlayer*> contracted;
            GetContractedPlayers(contracted);
            CPlayer* weakestOwn = nullptr;
            for (CPlayer* own : qAsConst(contracted))
                if (own && own->GetBestPosition() == player->GetBestPosition() &&
                    (!weakestOwn ||
                     own->GetPerceivedAbility(this, league) < weakestOwn->GetPerceivedAbility(this, league)))
                    weakestOwn = own;
            if (!weakestOwn)
                continue;
            ReleasePlayer(weakestOwn, true);
        }
        KiSignPlayer(player);
        return;
    }
}

void CTeam::KiSignDraftees()
{
    RKV_TIME_ROUTINE("CTeam::KiSignDraftees");
    CLeague* league = leagueOf(this);
    const LeagueRules* rules = rulesOf(league);
    if (!league || !rules)
        return;
    const auto moneyNow = [&]() {
        return std::min(GetSalaryCapSpareNext(false), GetAvailableMoneyFas(true));
    };
    int32_t money = moneyNow();
    QList<CPlayer*> candidates;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->retired || player->FranchiseId != -1 ||
            player->GetLeagueRightsTeam(league->m_iId) != id || !(player->GetPerceivedPotential(this, league) > 8.0))
            continue;
        player->sortValue = player->GetPerceivedAbility(this, league);
        candidates << player;
    }
    std::sort(candidates.begin(), candidates.end(), higherFirst);
    const auto offerAndSign = [&](CPlayer* player) {
        if (!MakeContractOffer(player->id, money))
            return false;
        const int index = GetContractOffer(player->id);
        if (index < 0)
            return false;
        Contract* offer = &player->Contracts[index];
        money -= std::max<int32_t>(0, offer->GetSalary(offer->CurrentSeason, 0));
        player->SignWithTeam(offer, true, true);
        return true;
    };
    for (CPlayer* player : qAsConst(candidates)) {
        if (money <= 0)
            break;
        if (offerAndSign(player))
            continue;
        int32_t room = -int32_t(1.1 * money);  // the room to free, as the cap relief takes it
        KiReduceCapHit(room, player);
        money = moneyNow();
        offerAndSign(player);
    }
}
