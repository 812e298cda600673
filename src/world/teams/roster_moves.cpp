// The human manager's roster moves: dressing, move questions, captaincy, waiver claims, offers, national roster.
#include "world/teams/roster_moves.h"

#include "ai/trade_offer.h"
#include "database/database.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/personal.h"
#include "world/teams/scout_report.h"
#include "world/teams/team_roster_support.h"

namespace rostermoves {

namespace {

CTeam* teamOfPlayer(const CPlayer& player)
{
    return CTeam::get(player.GetTeamId());
}

// Reads the rules through the franchise that holds the player, not the team he is with now, which
// teamOfPlayer gives; the two can differ.
const LeagueRules* organisationRules(const CPlayer& player)
{
    return roster::rulesOf(roster::leagueOf(CTeam::get(player.GetFranchiseId())));
}

// Happiness events of the captaincy roles: lost (captain, first, second assistant) and won.
constexpr uint16_t kLostRole[3] = {7, 6, 5};
constexpr uint16_t kWonRole[3] = {10, 9, 8};
constexpr int32_t kForever = 9999;

// Points into the team itself, so the caller can both read and replace the holder. A slot outside
// 0 to 2 gives null.
int32_t* captaincySlot(CTeam& team, int slot)
{
    switch (slot) {
    case 0:
        return &team.captain;
    case 1:
        return &team.firstAlternateCaptain;
    case 2:
        return &team.secondAlternateCaptain;
    default:
        return nullptr;
    }
}

}  // namespace

// Walks the whole player list, not a roster of the team, so the cost grows with the number of
// players in the world. Whether someone is a foreigner is the league's decision for this team.
DressedCount CountDressedPlayers(const CTeam& team, const CLeague& league)
{
    DressedCount count;
    for (const CPlayer* other : qAsConst(g_PlayerList)) {
        if (!other || other->InRetiredList || other->GetTeamId() != team.id || !other->Dressed)
            continue;
        ++count.dressed;
        if (league.IsPlayerForeigner(other, &team))
            ++count.foreigners;
    }
    return count;
}

// The first obstacle found is the one reported. A missing team, league or rule set also answers
// kDressedLimit. The player is not left out of the count, so the question suits one who is not
// dressed yet: with a limit of 20, 19 dressed let him in and 20 refuse him.
int DressingRefusal(const CPlayer& player, bool injuryCheck)
{
    const CTeam* team = teamOfPlayer(player);
    const CLeague* league = roster::leagueOf(team);
    const LeagueRules* rules = roster::rulesOf(league);
    if (!team || !league || !rules)
        return kDressedLimit;
    const DressedCount count = CountDressedPlayers(*team, *league);
    if (count.dressed >= int(rules->DressedList))
        return kDressedLimit;
    // An injury alone does not refuse him; he must also be unavailable for games.
    if (injuryCheck && player.GetInjuryId() != -1 && !player.IsGameAvailable())
        return kInjured;
    if (league->IsPlayerForeigner(&player, team) &&
        count.foreigners >= int(roster::foreignerLimitOf(*team, league, rules)))
        return kForeignerLimit;
    return kAllowed;
}

// The tests run from outright refusals to waivers, and the first that applies is the answer, so a
// player without a minor option is never reported as needing waivers when minorsCheck is set.
int MoveToTeamCode(CPlayer& player, int32_t targetTeamId, bool minorsCheck)
{
    const Contract* contract = player.GetContract(false, false);
    if (minorsCheck) {
        const LeagueRules* rules = organisationRules(player);
        // Without a contract neither minors test applies. A player exactly at MinorOptionMaxAge
        // still passes; one year more refuses him.
        if (rules && rules->MinorOption && contract &&
            (!contract->HasMinorOption() || player.GetAge() > rules->MinorOptionMaxAge))
            return kNoMinorOption;
        if (contract && contract->NoMovementClause)
            return kNoMovementClause;
    }
    const CTeam* target = CTeam::get(targetTeamId);
    if (target && !target->KiCheckPlayerMinMaxAge(&player, true, true))
        return kWrongAge;
    if (player.IsWaiverEligible(true, false))
        return kPlaceOnWaivers;
    // Taking him back is offered only on the day held in WaiverDate; on other days the answer
    // falls through to kMoveToTeam.
    if (player.IsOnWaivers() && player.WaiverDate.isValid() && player.WaiverDate == roster::today())
        return kReturnFromWaivers;
    return kMoveToTeam;
}

// The target must be a parent of the player's organisation and not that organisation itself.
bool IsFarmClubsOwnPlayer(const CPlayer& player, const CTeam& target)
{
    const CTeam* organisation = CTeam::get(player.GetFranchiseId());
    return organisation && organisation != &target && organisation->IsParentTeam(target.id);
}

int ActiveRosterCode(const CPlayer& player)
{
    return player.InjuredReserveDaysLeft > 0 ? kStayOnInjuryList : kToActiveRoster;
}

// Unlike MoveToTeamCode, this looks at neither the player's age nor a no-movement clause. The
// missing option is reported before the waivers.
int ReserveListCode(CPlayer& player)
{
    const LeagueRules* rules = organisationRules(player);
    const Contract* contract = player.GetContract(false, false);
    if (rules && rules->MinorOption && contract && !contract->HasMinorOption())
        return kNoMinorOption;
    return player.IsWaiverEligible(true, false) ? kPlaceOnWaivers : kToReserveList;
}

// Making the first alternate captain records three events in order: the old captain gets 7, the
// player gets 6 for the role he leaves, then 10 for the one he wins. An unknown slot changes
// nothing and returns no events.
QVector<CaptaincyEvent> AppointCaptaincy(CTeam& team, CPlayer& player, int slot)
{
    QVector<CaptaincyEvent> events;
    int32_t* target = captaincySlot(team, slot);
    if (!target)
        return events;
    const auto give = [&events](CPlayer& to, uint16_t event) {
        to.AddHappinessModifier(event, kForever);
        events.append(CaptaincyEvent{to.id, event});
    };
    // Appointing the present holder again takes nothing from him, yet he still receives the event
    // for winning the role.
    if (*target != player.id)
        if (CPlayer* previous = CPlayer::get(*target))
            give(*previous, kLostRole[slot]);
    *target = player.id;
    // At most one other role was his: the captaincy is looked at first.
    for (int other = 0; other < 3; ++other) {
        int32_t* held = captaincySlot(team, other);
        // The new slot already holds the player's id at this point, so it has to be left out or
        // the appointment would be cleared at once.
        if (other != slot && *held == player.id) {
            *held = -1;
            give(player, kLostRole[other]);
            break;
        }
    }
    give(player, kWonRole[slot]);
    return events;
}

bool ClaimOffWaivers(CTeam& userTeam, const CPlayer& player)
{
    // Each pending claim reserves one free contract slot: with 2 slots and 2 claims another is
    // refused, with 3 slots it goes through.
    if (userTeam.GetFreeContractSlots(false) <= int(userTeam.CountWaiverClaims()))
        return false;
    return userTeam.AddWaiverPick(player.id);
}

// Returns the id of an offer to edit: an open one of the user team for this player if there is
// one, else a new one. A new offer takes one of three forms: a transfer from his franchise, a
// trade with an organisation in the user's league, or a bid for his rights.
int32_t OpenTradeOffer(const CPlayer& player, CTeam* userTeam, CTeam* organisation, bool transfer)
{
    if (!userTeam)
        return -1;
    // Only an offer of the user team's own is reopened: another club's (two computer clubs' refused trade, another
    // human manager's offer) is none of his to edit.
    for (const TradeOffer* offer : qAsConst(g_TradeOfferList))
        if (offer && offer->mainPlayerId == player.id && offer->proposerTeamId == userTeam->id &&
            offer->status != TRADE_STATUS_CLOSED)
            return offer->id;
    TradeOffer* offer = DATABASE::NewTradeOffer();
    offer->date = roster::today();
    offer->proposerTeamId = userTeam->id;
    offer->status = TRADE_STATUS_NEW;
    if (transfer) {
        offer->partnerTeamId = player.GetFranchiseId();
        offer->partnerPlayers.append(player.id);
        offer->mainPlayerId = player.id;
        offer->isTrade = false;
    } else if (organisation && organisation->GetLeagueId() == userTeam->GetLeagueId()) {
        offer->partnerTeamId = organisation->id;
        offer->partnerPlayers.append(player.id);
        offer->mainPlayerId = player.id;
    } else {
        // Here the other side is whoever holds his rights in the user's league. If that id names
        // no team, the partner stays as NewTradeOffer left it.
        const int32_t holder = player.GetLeagueRightsTeam(userTeam->GetLeagueId());
        if (CTeam::get(holder))
            offer->partnerTeamId = holder;
        offer->partnerRights.append(player.id);
    }
    return offer->id;
}

// Both limits are tested before anything changes, so a refusal leaves the player and the roster as
// they were. Empty entries do not count towards the 20 skaters or 3 goalies.
NationalAdd AddToNationalRoster(CTeam& nationalTeam, CPlayer& player)
{
    int skaters = 0;
    int goalies = 0;
    for (const CPlayer* member : qAsConst(nationalTeam.nationalRoster)) {
        if (!member)
            continue;
        if (member->Position == POSITION_GOALIE)
            ++goalies;
        else
            ++skaters;
    }
    if (player.IsSkater() && skaters >= 20)
        return kNationalSkaters;
    if (!player.IsSkater() && goalies >= 3)
        return kNationalGoalies;
    if (!nationalTeam.nationalRoster.contains(&player))
        nationalTeam.nationalRoster.append(&player);
    // RemoveFromNationalRoster looks for this same status. He is also undressed and taken out of
    // his club's lines, so that no line slot there still names him.
    player.RosterStatus = 5;
    player.Dressed = false;
    if (CTeam* club = teamOfPlayer(player))
        club->RemoveFromLines(player.id);
    return kNationalAdded;
}

bool RemoveFromNationalRoster(CTeam& nationalTeam, CPlayer& player)
{
    if (!nationalTeam.nationalRoster.removeAll(&player))
        return false;
    // The status is reset only while it is still the one set on joining; a status given since then
    // is kept.
    if (player.RosterStatus == 5)
        player.RosterStatus = 0;
    return true;
}

// The offer stays in the player's contract list with a new status, so the indexes of his other
// contracts do not shift.
bool WithdrawContractOffer(CTeam& userTeam, CPlayer& player)
{
    const int index = userTeam.GetContractOffer(player.id);
    if (index < 0 || index >= player.Contracts.size())
        return false;
    Contract& offer = player.Contracts[index];
    offer.Status = CONTRACT_STATUS_WITHDRAWN;
    // A negative salary counts as 0, so withdrawing an offer can never raise the sum of offered
    // money.
    userTeam.offeredMoneySum -= std::max<int32_t>(0, offer.GetSalary(0, 0));
    return true;
}

// Without a user team or a report the answer is false, so AssignScout lets such a player be
// scouted.
bool IsHeavilyScouted(const CPlayer& player, const CTeam* userTeam)
{
    const ScoutReport* report = userTeam ? userTeam->GetScoutReport(&player) : nullptr;
    return report && report->level == 4;
}

bool AssignScout(CPersonal* scout, const CPlayer& player, const CTeam* userTeam)
{
    if (!scout || IsHeavilyScouted(player, userTeam))
        return false;
    // Only a scout with no assignment gets this general one; one already at work keeps his own and
    // has the player added through ScoutPlayer.
    if (scout->hasAssignment == 0) {
        scout->hasAssignment = 1;
        scout->SetScoutingAssignment(-1, -1, -1, -1, -1, -1, -1, false, false, 0.0, 99.0, 0.0, 99.0, 7, true, false,
                                     false, 0, false, false, false);
    }
    scout->ScoutPlayer(&player);
    return true;
}

}  // namespace rostermoves
