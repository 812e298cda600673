// CTeam's signings of players whose league rights it holds: a promising rights player at a time, a junior
// club's recruit from a generic junior league, and the high-potential draftees at the change of season.
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "foundation/routine_clock.h"
#include "world/club_members.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/players/player_walk_prefetch.h"
#include "world/teams/signing_club_facts.h"
#include "world/teams/team.h"
#include "world/teams/team_roster_support.h"
#include "world/teams/rights_walk_memo.h"

#include <algorithm>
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

// Whether asking if he may be signed can draw: a college player's stay is rolled the first time it is read
// (CPlayer::IsReadyToLeaveCollege, asked by the signing checks). The sieve asks only where the answer is a plain
// read, so that every such roll is the turn's, made in its order as it always was.
bool askingMayDraw(const CPlayer& player)
{
    return player.JuniorStatus == JUNIOR_STATUS_COLLEGE && player.JuniorValue == -1;
}

// The part of the plain refusal below that the organisation and the club answer: the leagues hold no opening
// between them (outside the summer window, when `windowShut`, a window's relation opens nothing either), the club
// has no transfer agreement for the player and he is not on one of its European junior farm clubs. `relationOut`
// takes the leagues' relation.
bool organisationClosedTo(const CTeam& club, int32_t organisationId, int32_t playerId, const SigningClubFacts& facts,
                          bool windowShut = false, int32_t* relationOut = nullptr)
{
    const CLeague* league = facts.club.league;
    // The check reads the club both as given and as its id finds it: the two must be one.
    if (!league || facts.listed.team != &club || facts.listed.league != league)
        return false;
    const CTeam* organisation = CTeam::get(organisationId);
    const CLeague* organisationLeague = organisation ? CLeague::get(organisation->leagueId) : nullptr;
    if (!organisation || organisation == &club || !organisationLeague)
        return false;
    if (organisationLeague->m_iLeagueType == LEAGUE_EUROPEAN_JUNIOR && organisation->IsParentTeam(club.id))
        return false;
    const int32_t relation = league->GetLeagueRelation(organisationLeague->m_iId);
    if (relationOut)
        *relationOut = relation;
    if (relation == RELATION_FREE_SIGNING || (!windowShut && (relation == RELATION_SIGNING_WINDOW || relation > 0)))
        return false;
    return !club.HasTransferAgreement(playerId);
}

// Whether CTeam::CanSignPlayer(player, false, facts) refuses a player under contract with another organisation for
// what his organisation's league and his current contract say alone: the leagues hold no opening between them (no
// free signing, no signing window), his contract has no clause ending it for the club's league, the club has no
// transfer agreement for him and he is not on one of its European junior farm clubs. Those are most of the players
// whose rights a club keeps while they play elsewhere, and they gather season by season; this reads his current
// contract and the club-side lookups only, where the whole check also walks his rights, his age and the club's
// parents'. False (ask the whole check) whenever anything else could let him through.
bool refusedByContractElsewhere(const CTeam& club, const CPlayer& player, const SigningClubFacts& facts)
{
    if (!organisationClosedTo(club, player.FranchiseId, player.id, facts))
        return false;
    const Contract* current = player.GetContract(false, false);
    return !current || current->TerminationLeague != facts.club.league->m_iId;
}

// Whether none of his contracts, of any status, names the league in its termination clause: then none that becomes
// his current one names it until a contract anywhere comes to name a league (g_terminationLeagueChanges).
bool noContractEndsFor(const CPlayer& player, int32_t leagueId)
{
    for (const Contract& contract : player.Contracts)
        if (contract.TerminationLeague == leagueId)
            return false;
    return true;
}

#ifndef NDEBUG
// The words the active generator has left before its next reload: a draw changes it. Debug builds check with it
// that the sieve's question was a plain read.
int32_t wordsLeftToDraw()
{
    uint32_t words[RandomGenerator::N];
    int32_t remaining = 0;
    g_Random.getState(words, remaining);
    return remaining;
}
#endif

const CPlayer* recordAt(const ClubPlaces& places, int i)
{
    if (i >= places.size())
        return nullptr;
    const int32_t place = places.at(i);
    return place >= 0 && place < g_PlayerList.size() ? g_PlayerList.at(place) : nullptr;
}

using PlayedHere = RightsPlayedHere;
using RefusedHere = RightsRefusedHere;

// The organisations' lists a walk reads, each taken once: a club's refused players are under contract with a few
// dozen organisations at most.
class OrganisationLists
{
public:
    bool holds(int32_t organisation, int32_t place)
    {
        const ClubPlaces* places = nullptr;
        for (const auto& [id, list] : m_lists)
            if (id == organisation)
                places = &list;
        if (!places) {
            m_lists.emplace_back(organisation, playerPlacesOfOrganisation(organisation));
            places = &m_lists.back().second;
        }
        return std::binary_search(places->begin(), places->end(), place);
    }
    void clear() { m_lists.clear(); }

private:
    std::vector<std::pair<int32_t, ClubPlaces>> m_lists;
};

// The lists of the walk or turn reading a club's kept refusals, kept with their room (the day's turns come one after
// another on one thread).
OrganisationLists& refusedOrganisations()
{
    static OrganisationLists lists;
    return lists;
}

// Whether the kept refusal still holds: the place keeps its record, the organisation keeps him and still closes its
// players to the club.
bool stillRefused(const CTeam& club, const RefusedHere& entry, uint32_t stamp, const SigningClubFacts& facts,
                  bool windowShut, OrganisationLists& organisations, int32_t* relation = nullptr)
{
    return entry.stamp == stamp &&
           organisationClosedTo(club, entry.organisation, entry.playerId, facts, windowShut, relation) &&
           organisations.holds(entry.organisation, entry.place);
}

bool summerWindowShut()
{
    return !inSummerSigningWindow(g_WorldState ? g_WorldState->current_date : QDate());
}

}  // namespace

roster::RightsPlacesRefused::RightsPlacesRefused(const CTeam& club, int32_t leagueId)
    : m_club(club), m_facts(SigningClubFacts::of(club))
{
    const CLeague* league = m_facts.club.league;
    if (!league || league->m_iId != leagueId)
        return;
    const RightsWalkMemo& memo = club.RightsWalkKept(leagueId);
    if (!memo.uses.refused)
        return;
    m_refused = &memo.refused;
    m_windowShut = summerWindowShut();
    refusedOrganisations().clear();
}

roster::RightsPlacesRefused::~RightsPlacesRefused()
{
    if (m_refused)
        refusedOrganisations().clear();
}

int32_t roster::RightsPlacesRefused::organisationAt(int32_t place)
{
    if (!m_refused)
        return -1;
    const std::vector<RefusedHere>& refused = *m_refused;
    while (m_next < refused.size() && refused[m_next].place < place)
        ++m_next;
    if (m_next >= refused.size() || refused[m_next].place != place)
        return -1;
    const RefusedHere& entry = refused[m_next];
    // A transfer fee between the leagues lets a turn take a player without a contract: he is read.
    int32_t relation = 0;
    return stillRefused(m_club, entry, playerLinesPlaceStamp(place), m_facts, m_windowShut, refusedOrganisations(),
                        &relation) &&
                   relation <= 0
               ? entry.organisation
               : -1;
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
    // The walk. Sieved, it also drops the players under contract elsewhere whom the club may not sign: the turn
    // below passes over them whatever their rank, and they are nearly every player the walk finds (the rights a
    // club keeps on its draftees and on the players who signed abroad run for years), so their ratings are not
    // read nor their names sorted. That gives the same turn only while the club's contract list is not full: a
    // full list's turn releases its weakest for a better candidate before it asks whether he may be signed, so it
    // reads every candidate. Whether the list is full is known before the walk (nothing in it changes the list).
    const ClubPlaces places = playerPlacesWithRightsOf(id, league->m_iId);
    // The places known to hold a player who has played in the league are passed over unread; the walk keeps them,
    // and those it finds, for the next walk (in list order, as the places come). So are, in a sieved walk, those
    // known to hold a player refused plainly while his refusal holds (RefusedHere).
    RightsWalkMemo& memo = RightsWalkKept(league->m_iId);
    const bool passPlayed = memo.uses.played;
    std::vector<PlayedHere>& playedHere = memo.playedFound;
    std::vector<RefusedHere>& refusedHere = memo.refusedFound;
    std::vector<uint32_t>& stamps = memo.stamps;
    OrganisationLists& organisations = refusedOrganisations();
    // The club's own players among them (its draftees it signed) are passed over unread too: the list by
    // organisation holds every one of them, in list order.
    const ClubPlaces ownPlayers = playerPlacesOfOrganisation(id);
    const bool windowShut = summerWindowShut();
    const auto walk = [&](bool sieve) {
        const bool passRefused = sieve && memo.uses.refused;
        candidates.clear();
        playedHere.clear();
        refusedHere.clear();
        organisations.clear();
        size_t known = 0;
        size_t knownRefused = 0;
        const int32_t* own = ownPlayers.begin();
        playerLinesPlaceStamps(places, stamps);  // nothing in the walk drops lines or edits a record
        for (int i = 0; i < places.size(); ++i) {
            const int32_t place = places.at(i);
            if (passPlayed) {
                while (known < memo.played.size() && memo.played[known].place < place)
                    ++known;
                if (known < memo.played.size() && memo.played[known].place == place &&
                    memo.played[known].stamp == stamps[size_t(i)]) {
                    playedHere.push_back(memo.played[known]);
                    continue;
                }
            }
            while (own != ownPlayers.end() && *own < place)
                ++own;
            if (own != ownPlayers.end() && *own == place)
                continue;
            if (passRefused) {
                while (knownRefused < memo.refused.size() && memo.refused[knownRefused].place < place)
                    ++knownRefused;
                if (knownRefused < memo.refused.size() && memo.refused[knownRefused].place == place) {
                    const RefusedHere& entry = memo.refused[knownRefused];
                    if (stillRefused(*this, entry, stamps[size_t(i)], facts, windowShut, organisations)) {
                        refusedHere.push_back(entry);
                        continue;
                    }
                }
            }
            // The walk waits on one record after another, and most calls find nobody: the records ahead and the
            // lists of the nearer ones are asked for, so that the waits overlap.
            const CPlayer* far = recordAt(places, i + walk_prefetch::kRecordsAhead);
            walk_prefetch::playerRecord(far);
            walk_prefetch::signingFields(far);
            if (const CPlayer* near = recordAt(places, i + walk_prefetch::kListsAhead))
                walk_prefetch::playerLists(near);
            CPlayer* player = g_PlayerList.at(place);
            // A player who has played in the league is never a candidate, and the rights a club keeps on such
            // players (restricted free agents who signed abroad keep them while their careers run) gather season by
            // season. The tests are reads without draws, so the ones that drop most players come before those that
            // look at ratings.
            if (!player || player->IsSlotFree() || player->retired || player->FranchiseId == id ||
                player->GetLeagueRightsTeam(league->m_iId) != id)
                continue;
            if (player->HasPlayedInLeague(league->m_iId)) {
                playedHere.push_back({place, stamps[size_t(i)]});
                continue;
            }
            if (!IsEligiblePlayer(player, true, false, facts))
                continue;
#ifndef NDEBUG
            const int32_t wordsLeft = sieve ? wordsLeftToDraw() : 0;
#endif
            // The plain refusal of a player under contract elsewhere is read first; the whole check asks the rest.
            const bool refusedPlainly = sieve && player->FranchiseId >= 0 && !askingMayDraw(*player) &&
                                        refusedByContractElsewhere(*this, *player, facts);
            const bool refused = refusedPlainly || (sieve && player->FranchiseId >= 0 && !askingMayDraw(*player) &&
                                                    !CanSignPlayer(player, false, facts));
#ifndef NDEBUG
            Q_ASSERT(!refusedPlainly || !CanSignPlayer(player, false, facts));
            Q_ASSERT(!sieve || wordsLeftToDraw() == wordsLeft);
#endif
            if (refused) {
                if ((refusedPlainly ||
                     (windowShut && organisationClosedTo(*this, player->FranchiseId, player->id, facts, true))) &&
                    noContractEndsFor(*player, league->m_iId))
                    refusedHere.push_back(
                        {place, player->id, int32_t(player->FranchiseId), stamps[size_t(i)]});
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
        if (sieve)
            memo.refused.swap(refusedHere);
        organisations.clear();  // a shared copy kept would make the next move within an organisation copy its list
    };
    // Most turns find nobody: where the list has a limit, the club is asked only whether it is full, and its
    // contracted players are listed only when a candidate finds it full.
    const bool limited = rules->ContractMaximum > 0 && rules->ContractMaximum < 99;
    bool full = limited && HoldsContractedPlayers(rules->ContractMaximum);
    walk(!full && memo.uses.sieve);
    memo.played.swap(playedHere);
    if (candidates.isEmpty())
        return;
    std::sort(candidates.begin(), candidates.end(), higherFirst);
    QList<CPlayer*> contracted;
    bool contractedListed = false;
    for (CPlayer* player : qAsConst(candidates)) {
        if (GetContractOffer(player->id) >= 0)
            continue;
        if (full) {
            if (!contractedListed) {
                GetContractedPlayers(contracted);
                contractedListed = true;
            }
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
