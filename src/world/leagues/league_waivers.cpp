// CLeague's waiver list: placing players on it, the daily countdown, claims and clearances.
#include "foundation/trace_log.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "database/world_queries.h"
#include "news/storyline.h"
#include "news/text_category_news.h"
#include "world/club_members.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QObject>

namespace {

// Runs a league's waiver list, a flat vector of pairs: a player id, then his remaining days, with
// id -1 marking a pair open for reuse. MoveOnWaiver writes a pair and keeps in WaiverClaimTeam
// where he goes if nobody claims him. CountDownWaivers takes a day off the running pairs and hands
// those at zero to ResolveWaiver, which moves him to a claimant or carries out the stored
// destination. Losing claimants stay in the player's OfferTeams, from which ReassignWaiverClaim
// can pick another club.
constexpr uint8_t kClaimTransaction = 2;
constexpr uint8_t kPromotedTransaction = 10;
constexpr uint8_t kSentDownTransaction = 11;
constexpr int32_t kPlacedOnWaiversEvent = 49;
constexpr int32_t kClaimedOffWaiversEvent = 50;
constexpr int32_t kRosterOnWaivers = 2;
constexpr int32_t kRosterReserve = 3;

QDate waiverToday()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

void raiseEvent(int32_t event, std::initializer_list<std::pair<void*, int32_t>> objects)
{
    if (g_DATABASE)
        g_DATABASE->TriggerStorylineEvent(event, objects);
}

void clearCaptaincy(CTeam& team, int32_t playerId)
{
    // Walks the addresses of the three posts, so a man named to two of them loses both; -1 means
    // vacant.
    for (int32_t* slot : {&team.captain, &team.firstAlternateCaptain, &team.secondAlternateCaptain})
        if (*slot == playerId)
            *slot = -1;
}

// He leaves his organisation's franchise roster, whether or not he plays for a team at the moment.
void leaveFranchise(CPlayer* player)
{
    if (CTeam* organisation = CTeam::get(player->FranchiseId))
        organisation->franchiseRoster.removeAll(player);
}

void joinFranchise(CTeam& team, CPlayer* player)
{
    // The guard matters when he is sent down to the club that already owns him: he never left its
    // franchise roster and would be listed twice.
    if (!team.franchiseRoster.contains(player))
        team.AddToFranchiseRoster(player);
}

bool leagueIsActive(const CTeam* team)
{
    const CLeague* league = team ? CLeague::get(team->leagueId) : nullptr;
    return league && league->m_bActive;
}

}  // namespace

// An odd last element is no pair and is skipped. Ask with a real id only, since -1 would match a
// reusable pair.
bool CLeague::HasWaiverEntry(int32_t playerId) const
{
    for (int i = 0; i + 1 < m_vWaivers.size(); i += 2)
        if (m_vWaivers.at(i) == playerId)
            return true;
    return false;
}

void CLeague::CountDownWaivers()
{
    // Entries placed while today's entries resolve wait for tomorrow.
    const int size = m_vWaivers.size() - m_vWaivers.size() % 2;
    // An entry at 1 drops to 0 here and is resolved by the loop below on the same day, so 3 days
    // means the third countdown.
    for (int i = 0; i < size; i += 2)
        if (m_vWaivers.at(i) >= 0 && m_vWaivers.at(i + 1) >= 1)
            --m_vWaivers[i + 1];
    for (int i = 0; i < size && i + 1 < m_vWaivers.size(); i += 2)
        if (m_vWaivers.at(i) >= 0 && m_vWaivers.at(i + 1) == 0)
            ResolveWaiver(m_vWaivers.at(i));
}

void CLeague::MoveOnWaiver(CPlayer* player, uint16_t days, int32_t destinationTeam)
{
    // The list stores only ids, so looking up his id has to lead back to this very object;
    // otherwise the entry would later resolve somebody else or nobody.
    if (!player || CPlayer::get(player->id) != player) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("Move On Waiver - Player -> NULL "));
        return;
    }
    // A second entry would resolve him a second time after the first one freed him: refuse it.
    if (HasWaiverEntry(player->id)) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("Waiver: Player Duplicate (%1 / %2)")
                               .arg(player->GetFullName(), waiverToday().toString(Qt::ISODate)));
        return;
    }
    // Claims left from an earlier stay would count as bids this time, because ResolveWaiver asks
    // each active club for them.
    player->OfferTeams.clear();
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->CheckWaiverForPlayer(player->id))
            team->RemoveWaiverPick(player->id);
    CTeam* club = CTeam::get(player->teamId);
    if (club)
        clearCaptaincy(*club, player->id);

    bool placed = false;
    // The first open pair is reused and the list grows only if there is none: [12, 2, -1, 0] with
    // player 30 for 3 days becomes [12, 2, 30, 3].
    for (int i = 0; i + 1 < m_vWaivers.size(); i += 2)
        if (m_vWaivers.at(i) == -1) {
            m_vWaivers[i] = player->id;
            m_vWaivers[i + 1] = days;
            placed = true;
            break;
        }
    if (!placed) {
        if (m_vWaivers.size() % 2)
            m_vWaivers.removeLast();  // a damaged odd tail is no entry
        m_vWaivers.append(player->id);
        m_vWaivers.append(days);
    }
    // Counts pairs, open ones included, so it can exceed the number of men waiting.
    m_nWaiverCount = uint16_t(m_vWaivers.size() / 2);
    if (club)
        club->RemoveFromLines(player->id);
    player->RosterStatus = kRosterOnWaivers;
    player->Dressed = false;
    // Read back if nobody claims him: -2 or lower means release, -1 the reserve, anything else the
    // id of the team he goes to.
    player->WaiverClaimTeam = destinationTeam;

    CTeam* organisation = CTeam::get(player->FranchiseId);
    if (player->GetPerceivedAbility(organisation, this) > 6.8 || player->GetPerceivedPotential(organisation, this) > 7.4)
        PostPlacedOnWaiversNews(player, organisation, this);
    raiseEvent(kPlacedOnWaiversEvent, {{this, SOT_LEAGUE}, {player, SOT_PLAYER}, {organisation, SOT_TEAM}});
}

void CLeague::ResolveWaiver(int32_t playerId)
{
    CPlayer* player = CPlayer::get(playerId);
    if (!player) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("Resolve Waiver - Player -> NULL "), QString::number(playerId));
        RemoveFromWaivers(playerId);
        return;
    }
    // A retired man or a free place (a list saved by an older build) goes to no club: the entry is only freed.
    if (player->retired || player->InRetiredList || player->IsSlotFree()) {
        RemoveFromWaivers(playerId);
        return;
    }
    CalculateStandings(-1, -1, 0, false);

    player->OfferTeams.clear();
    CTeam* winner = nullptr;
    int best = -1;
    for (CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->active || !team->CheckWaiverForPlayer(player->id))
            continue;
        // Control is asked per task: a club that leaves transactions to the AI must have contract
        // room or lose its claim, while the others are not tested for it.
        const bool human = !team->IsAiControlled(TASK_TRANSACTIONS);
        if (!human && !team->HasContractRoom(1, true)) {
            team->RemoveWaiverPick(player->id);
            continue;
        }
        player->OfferTeams.append(team->id);
        // The highest position number wins, and the strict comparison leaves a tie with the club
        // earlier in g_TeamList: 12, 28, 28 picks the first 28.
        if (int(team->GetStandingsPosition()) > best) {
            best = team->GetStandingsPosition();
            winner = team;
        }
    }
    player->RosterStatus = 0;

    // Both clubs are fetched before he moves, because the steps below still need the ones he came
    // from.
    CTeam* organisation = CTeam::get(player->FranchiseId);
    CTeam* playedFor = CTeam::get(player->teamId);
    const QDate today = waiverToday();

    if (!winner) {
        const int32_t destinationId = player->WaiverClaimTeam;
        // An AI organisation releases him at once; otherwise he is only noted, once, in his
        // organisation's storedPlayerList4.
        if (destinationId <= -2) {
            if (organisation && organisation->IsAiControlled(TASK_ROSTER_MOVES))
                organisation->ReleasePlayer(player, true);
            else if (organisation && !organisation->storedPlayerList4.contains(player))
                organisation->storedPlayerList4.append(player);
        } else {
            CTeam* destination = CTeam::get(destinationId);
            if (destination) {
                // While he waited he still played for his club and may have been named to one of its posts again.
                if (playedFor && playedFor != destination)
                    clearCaptaincy(*playedFor, player->id);
                // He stays on his franchise roster when he goes to his own organisation or to a
                // club below it. IsParentTeam is asked of the lower club, with the parent's id as
                // its argument.
                if (!destination->IsParentTeam(player->FranchiseId) && destination->id != player->FranchiseId)
                    leaveFranchise(player);
                setPlayerClub(*player, destination->id);
                // The number he wore there may be worn where he goes.
                if (destination != playedFor)
                    destination->AssignJerseyNumber(player);
                if (!destination->IsAiControlled(TASK_ROSTER_MOVES))
                    destination->sentDownPlayer = player->id;
            }
            player->WaiverDate = today;
            if (playedFor && leagueIsActive(playedFor)) {
                // The direction of the move decides the entry: up to the parent of the club he
                // played for is a promotion, down from it a demotion.
                if (destination && playedFor->IsParentTeam(destination->id)) {
                    playedFor->RemoveFromRosterLists(player);
                    player->AddTransaction(kPromotedTransaction, player->id, playedFor->id, destination->id,
                                           QObject::tr("Player Promoted"), 0);
                    player->RemoveLevelHappinessModifier();
                } else if (destination && destination->IsParentTeam(playedFor->id)) {
                    playedFor->RemoveFromRosterLists(player);
                    player->AddTransaction(kSentDownTransaction, player->id, playedFor->id, destination->id,
                                           QObject::tr("Sent Down"), 0);
                    player->AddHappinessModifier(0, 9999);
                    if (!destination->IsParentTeam(player->FranchiseId))
                        joinFranchise(*destination, player);
                    destination->rosterChanged = true;
                } else if (destinationId == -1) {
                    player->AddTransaction(kSentDownTransaction, player->id, playedFor->id, playedFor->id,
                                           QObject::tr("Sent To Reserve"), 0);
                    player->AddHappinessModifier(0, 9999);
                    // Has to come after the reset to 0 above, which it replaces.
                    player->RosterStatus = kRosterReserve;
                } else if (destination) {
                    destination->rosterChanged = true;
                }
                player->StatusEntries.clear();
            }
        }
        RemoveFromWaivers(player->id);
        return;
    }

    player->WaiverFlags[0] = true;
    // The winner is still in OfferTeams from the selection loop. Those left are the pool for
    // ReassignWaiverClaim, and WaiverFlags[1] records that the pool is empty.
    player->OfferTeams.removeOne(winner->id);
    player->WaiverFlags[1] = player->OfferTeams.isEmpty();
    player->CancelTradeOffers(QCoreApplication::translate("TradeOffer", "%1 has been claimed off waivers by the %2.")
                                    .arg(player->GetFullName(), winner->GetFullName()),
                             false);
    // The club he leaves may have named him to one of its posts again while he waited: he holds none of them now.
    if (playedFor) {
        playedFor->RemoveFromRosterLists(player);
        clearCaptaincy(*playedFor, player->id);
    }
    // leaveFranchise finds the old roster through FranchiseId, so it must run before
    // setPlayerOrganisation.
    leaveFranchise(player);
    setPlayerClub(*player, -1);
    setPlayerOrganisation(*player, winner->id);
    player->SetLeagueRightsTeam(m_iId, winner->id);
    joinFranchise(*winner, player);
    winner->RemoveWaiverPick(player->id);
    player->AddTransaction(kClaimTransaction, player->id, organisation ? organisation->id : -1, winner->id,
                           QObject::tr("Picked up from Waivers"), 0);
    raiseEvent(kClaimedOffWaiversEvent,
               {{this, SOT_LEAGUE}, {player, SOT_PLAYER}, {winner, SOT_TEAM}, {organisation, SOT_TEAM}});
    if (Contract* current = player->GetContract(false, false))
        current->TeamId = winner->id;
    if (Contract* next = player->GetContract(true, false))
        next->TeamId = winner->id;
    // His contract came along: in its last season he is the claimant's to renew (the club he left has let him go).
    winner->TakeOnExpiringContract(player);
    // A human winner gets him on its own team directly. For an AI club he has no team until
    // KiPlaceReturningPlayers has run, so his team is read again below before a jersey number is
    // assigned.
    const bool humanWinner = winner->IsHumanControlled();
    if (humanWinner)
        setPlayerClub(*player, winner->id);
    else
        winner->KiPlaceReturningPlayers(true);
    if (CTeam* team = CTeam::get(player->teamId))
        team->AssignJerseyNumber(player);
    if (humanWinner)
        winner->CompleteScoutReport(player);
    PostWaiverClaimNews(player, winner, organisation, this);
    if (organisation && organisation->IsHumanControlled())
        organisation->waiverClaimedPlayer = player->id;
    else if (humanWinner)
        winner->storedId4 = player->id;
    RemoveFromWaivers(player->id);
}

// Passes him to one of the losing claimants and returns its id, or -1 if none is chosen. Roster,
// organisation, rights and contracts move as in a claim, but no transaction, event or news is made
// here.
int32_t CLeague::ReassignWaiverClaim(CPlayer* player)
{
    if (!player)
        return -1;
    CTeam* chosen = nullptr;
    int best = 999;
    for (int32_t teamId : qAsConst(player->OfferTeams)) {
        CTeam* team = CTeam::get(teamId);
        // The claim list holds the claimants still waiting: their claim slots were freed when he left waivers.
        if (!team || !team->IsAiControlled(TASK_ROSTER_MOVES))
            continue;
        // The lowest position number wins here, the opposite of ResolveWaiver; a tie stays with
        // the club earlier in OfferTeams.
        if (int(team->GetStandingsPosition()) < best) {
            best = team->GetStandingsPosition();
            chosen = team;
        }
    }
    if (!chosen) {
        player->WaiverFlags[1] = true;
        return -1;
    }
    player->RosterStatus = 0;
    player->WaiverFlags[0] = true;
    player->OfferTeams.removeOne(chosen->id);
    if (CTeam* playedFor = CTeam::get(player->teamId))
        playedFor->RemoveFromRosterLists(player);
    leaveFranchise(player);
    setPlayerClub(*player, -1);
    setPlayerOrganisation(*player, chosen->id);
    joinFranchise(*chosen, player);
    player->SetLeagueRightsTeam(m_iId, chosen->id);
    if (Contract* current = player->GetContract(false, false))
        current->TeamId = chosen->id;
    chosen->TakeOnExpiringContract(player);
    // The choice only asked who handles roster moves, so a human-controlled club that delegates
    // them can still be chosen.
    if (chosen->IsHumanControlled())
        setPlayerClub(*player, chosen->id);
    else
        chosen->KiPlaceReturningPlayers(true);
    return chosen->id;
}
