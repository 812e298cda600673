// The world changes of the roster-move dialog's OK, by code.
#include "commands/roster_move.h"

#include "ai/trade_offer.h"
#include "ai/trade_planner.h"
#include "database/database.h"
#include "foundation/number_text.h"
#include "news/text_category_news.h"
#include "news/trade_news.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team_money.h"
#include "world/teams/roster_moves.h"
#include "world/teams/team_roster_support.h"

#include <QtCore/QCoreApplication>

namespace roster_move {

// Starts from the player, because his club and organisation are read from him. If he is not found,
// every pointer stays null and carryOutRosterMove stops at once. The other pointers can be null
// one by one, so each code checks those it uses.
RosterMoveContext::RosterMoveContext(int teamId, int playerId, int managerIndex)
{
    player = CPlayer::get(playerId);
    if (!player)
        return;
    team = CTeam::get(player->GetTeamId());
    organisation = CTeam::get(player->GetFranchiseId());
    if (const CPersonal* manager = CPersonal::get(managerIndex))
        userTeam = CTeam::get(manager->GetTeamId());
    // The league and rules are those of the manager's club, not of the player's. Code that deals
    // with another organisation has to look up that club's league itself, as release does.
    userLeague = roster::leagueOf(userTeam);
    userRules = roster::rulesOf(userLeague);
    target = CTeam::get(teamId);
}

// A missing league counts as not being in the offseason, which makes releaseAllowed refuse.
bool offseason(const CLeague* league)
{
    return league && league->m_nSeasonPhase == SEASON_OFFSEASON;
}

bool releaseAllowed(const CLeague* league, const LeagueRules* rules)
{
    // Both pointers are needed even in the offseason. With BuyoutRegSeason off, a release in
    // mid-season is refused; with it on, the phase no longer matters.
    return league && rules && (rules->BuyoutRegSeason || offseason(league));
}

bool unconditionalWaivers(const LeagueRules* rules)
{
    return rules && rules->UnconditionalWaivers && rules->UsesWaivers;
}

CTeam* firstFarmTeam(const CTeam* team)
{
    if (!team)
        return nullptr;
    // The second farm slot is tried only when the first one's id leads to no club, so a club with
    // a gap in slot 1 still has a farm team.
    if (CTeam* farm = CTeam::get(team->GetFarmTeam(1)))
        return farm;
    return CTeam::get(team->GetFarmTeam(2));
}

}  // namespace roster_move

namespace {

using namespace roster_move;

QString tr(const char* text)
{
    return QCoreApplication::translate("RosterLimitDialog", text);
}

// A player leaving his club's roster for another club: out of its lines, its captaincy and its roster lists.
void leaveClub(CTeam& club, CPlayer& p)
{
    // Both callers run this before they change the player's teamId, so he is taken out while he
    // still belongs to this club.
    club.RemoveFromLines(p.id);
    club.RemoveCaptain(p.id);
    club.RemoveFromRosterLists(&p);
}

// The called-up player goes back down: to the first farm team (else the second), or to the reserve list.
void returnCalledUpPlayer(CPlayer& calledUp, CTeam* userTeam)
{
    // He is taken off the club he is with now; the farm team he goes to is looked up through the
    // manager's club.
    CTeam* from = CTeam::get(calledUp.GetTeamId());
    if (from) {
        from->RemoveFromLines(calledUp.id);
        from->RemoveCaptain(calledUp.id);
    }
    if (CTeam* farm = firstFarmTeam(userTeam)) {
        calledUp.teamId = farm->id;
        // RosterStatus 0 is the active roster, 1 the injury list and 3 the reserve list, as
        // activate, toInjuryList and toReserveList set them.
        calledUp.RosterStatus = 0;
        calledUp.Dressed = false;
        farm->rosterChanged = true;
        calledUp.AddTransaction(TRANSACTION_SENT_DOWN, calledUp.id, farm->id, userTeam ? userTeam->id : -1,
                                tr("Sent Down"), -1);
        return;
    }
    // Without a farm team he stays with his club and only his status changes.
    calledUp.RosterStatus = 3;
    // A missing user team ends up here too, since firstFarmTeam gives null for it. The transaction
    // then carries -1 in place of a club id.
    const int32_t user = userTeam ? userTeam->id : -1;
    calledUp.AddTransaction(TRANSACTION_SENT_DOWN, calledUp.id, user, user, tr("To Reserve List"), -1);
}

void activate(const RosterMoveContext& c)
{
    CPlayer& p = *c.player;
    if (c.team) {
        // The old status decides what is recorded or undone, so it has to be read before it is
        // overwritten with 0 below.
        if (p.RosterStatus == 1)
            p.AddTransaction(13, p.id, c.team->id, c.team->id, tr("From Injury List"), -1);
        else if (p.RosterStatus == 3)
            p.RemoveLevelHappinessModifier();
    }
    p.RosterStatus = 0;
    p.Dressed = false;
    // InjuryReplacement holds the id of the player called up to fill in. emergencyCallUp writes
    // it, and looks for -2 as the mark of an injured player still waiting for one.
    CPlayer* calledUp = CPlayer::get(p.InjuryReplacement);
    // He is sent back only while he still plays for the same club. If player 57 was called up for
    // this one and has since moved elsewhere, he is left alone.
    if (calledUp && calledUp != &p && calledUp->GetTeamId() == p.GetTeamId())
        returnCalledUpPlayer(*calledUp, c.userTeam);
    // Cleared whether or not anyone went down, so a later activation does not send the same
    // replacement away again.
    p.InjuryReplacement = -1;
}

void toInjuryList(const RosterMoveContext& c)
{
    CPlayer& p = *c.player;
    // With a club, its own MoveToInjuryList does the listing. Only a player without one has his
    // status set directly.
    if (c.team) {
        c.team->MoveToInjuryList(&p);
        c.team->RemoveFromLines(p.id);
    } else {
        p.RosterStatus = 1;
    }
    p.Dressed = false;
}

// A player who joins a club where another player already wears his number takes a free one: two players of a club
// never share a jersey.
void keepJerseyNumberFree(CTeam& club, CPlayer& player)
{
    // Number 0 is never compared, so several players of a club may have it.
    if (player.JerseyNumber == 0)
        return;
    // The whole player list is searched, and retired players and free slots do not block a number.
    // The player himself is left out, as he would otherwise clash with his own number once teamId
    // names the new club.
    for (const CPlayer* other : qAsConst(g_PlayerList))
        if (other && other != &player && !other->retired && !other->IsSlotFree() && other->teamId == club.id &&
            other->JerseyNumber == player.JerseyNumber) {
            club.AssignJerseyNumber(&player);
            return;
        }
}

// The caller guarantees that team and target exist and differ. The order matters: he leaves the
// old club first, then the organisation is settled, then teamId changes, and the records and the
// jersey number come last.
void moveToTarget(const RosterMoveContext& c)
{
    CPlayer& p = *c.player;
    CTeam* old = c.team;
    CTeam* target = c.target;
    leaveClub(*old, p);
    // Related means a move up or down between a club and its parent, or a move to the parent of
    // the club that holds him. IsParentTeam(id) asks whether id is the parent of the club it is
    // called on, as the "Player Promoted" branch below shows.
    const bool related = old->IsParentTeam(target->id) || target->IsParentTeam(old->id) ||
                         (c.organisation && target->IsParentTeam(c.organisation->id));
    // Only a move out of the organisation changes who holds the player. A player sent to the farm
    // team stays on his franchise's roster.
    if (!related) {
        p.RemoveFromFranchiseRoster();
        target->AddToFranchiseRoster(&p);
    }
    p.teamId = target->id;
    p.Dressed = false;
    target->rosterChanged = true;
    CLeague* oldLeague = roster::leagueOf(old);
    if (oldLeague) {
        if (old->IsParentTeam(target->id)) {
            p.AddTransaction(10, p.id, target->id, old->id, tr("Player Promoted"), -1);
            p.RemoveLevelHappinessModifier();
        } else if (target->IsParentTeam(old->id)) {
            p.AddTransaction(TRANSACTION_SENT_DOWN, p.id, target->id, old->id, tr("Sent Down"), -1);
            // Going down adds a happiness modifier, while the way up calls
            // RemoveLevelHappinessModifier. A move between unrelated clubs gets neither here, nor
            // a transaction.
            p.AddHappinessModifier(0, 9999);
        } else if (c.organisation && target->IsParentTeam(c.organisation->id)) {
            p.AddTransaction(10, p.id, target->id, old->id, tr("Player Promoted"), -1);
        }
        // Foreigner status is judged by the old club's league. The test for more than 0 keeps the
        // count from going negative.
        if (oldLeague->IsPlayerForeigner(&p, old) && old->foreignerCount > 0)
            --old->foreignerCount;
    }
    // The reserve list does not follow him to the new club. Status 1 is left as it is, so an
    // injured player stays listed as injured.
    if (p.RosterStatus == 3)
        p.RosterStatus = 0;
    // Has to follow the changes to teamId and the franchise roster, since it compares the two as
    // they are after the move.
    if (p.GetTeamId() == p.GetFranchiseId())
        p.RemoveLevelHappinessModifier();
    keepJerseyNumberFree(*target, p);
}

// Expects userLeague and userRules to be set, which the caller checks. The team id is handed to
// the league as it came, without a lookup.
void placeOnWaivers(const RosterMoveContext& c, int teamId)
{
    CPlayer& p = *c.player;
    if (c.team) {
        c.team->RemoveFromLines(p.id);
        c.team->RemoveCaptain(p.id);
    }
    c.userLeague->MoveOnWaiver(&p, c.userRules->WaiverCounter, teamId);
}

void returnFromWaivers(const RosterMoveContext& c)
{
    CPlayer& p = *c.player;
    // The club he goes back to comes from the player's own WaiverClaimTeam and not from the move's
    // target. It is read before RemoveFromWaivers is called.
    CTeam* back = CTeam::get(p.WaiverClaimTeam);
    if (c.team) {
        c.team->RemoveFromLines(p.id);
        c.team->RemoveCaptain(p.id);
    }
    // If that club cannot be found he stays where he is, but still leaves the waivers and becomes
    // active.
    if (back) {
        p.teamId = back->id;
        back->rosterChanged = true;
    }
    p.RosterStatus = 0;
    p.Dressed = false;
    c.userLeague->RemoveFromWaivers(p.id);
}

// Needs c.team, which the caller checks. activate calls RemoveLevelHappinessModifier when a player
// comes back from status 3.
void toReserveList(const RosterMoveContext& c)
{
    CPlayer& p = *c.player;
    p.RemoveCaptaincy();
    p.RosterStatus = 3;
    c.team->RemoveFromLines(p.id);
    p.Dressed = false;
    p.AddHappinessModifier(0, 9999);
    p.AddTransaction(TRANSACTION_SENT_DOWN, p.id, c.team->id, c.team->id, tr("Sent To Reserve"), -1);
}

// False when the move changed nothing (not allowed at this time of the season).
bool release(const RosterMoveContext& c, RosterMoveOutcome& outcome)
{
    CPlayer& p = *c.player;
    // The manager's own player goes by the user league's rules and may pass through waivers first.
    // Any other organisation's player goes by the rules of that organisation's league and is
    // released directly.
    if (c.organisation && c.organisation == c.userTeam) {
        if (!releaseAllowed(c.userLeague, c.userRules))
            return false;
        if (c.team) {
            c.team->RemoveFromLines(p.id);
            c.team->RemoveCaptain(p.id);
        }
        // With a WaiverCounter of 3 he goes on waivers and is not released yet; with 0 there would
        // be no waiver time, so he is released at once.
        if (unconditionalWaivers(c.userRules) && c.userRules->WaiverCounter > 0) {
            // The -2 stands where placeOnWaivers passes a team id, so this entry names no club.
            c.userLeague->MoveOnWaiver(&p, c.userRules->WaiverCounter, -2);
            outcome.waiversChanged = true;
        } else {
            c.userTeam->ReleaseFromRosterLimit(&p, true);
        }
        return true;
    }
    const CLeague* league = roster::leagueOf(c.organisation);
    if (!c.organisation || !releaseAllowed(league, roster::rulesOf(league)))
        return false;
    if (c.team)
        c.team->RemoveFromLines(p.id);
    c.organisation->ReleaseFromRosterLimit(&p, true);
    return true;
}

// Only the club he plays for changes; the franchise roster is not touched, unlike in moveToTarget.
// The caller has checked that both clubs exist and differ.
void emergencyCallUp(const RosterMoveContext& c)
{
    CPlayer& p = *c.player;
    CTeam* old = c.team;
    CTeam* target = c.target;
    leaveClub(*old, p);
    p.teamId = target->id;
    p.Dressed = false;
    target->rosterChanged = true;
    if (roster::leagueOf(old) && old->IsParentTeam(target->id)) {
        p.AddTransaction(10, p.id, target->id, old->id, tr("Player Promoted (Emer. Call up)"), -1);
        p.RemoveLevelHappinessModifier();
    }
    // Every injured player of the target who waits for a replacement (-2) is given this one. When
    // any of them is activated, activate finds this id and sends the called-up player back down.
    for (CPlayer* waiting : qAsConst(g_PlayerList))
        if (waiting && !waiting->InRetiredList && waiting->GetTeamId() == target->id && waiting->RosterStatus == 1 &&
            waiting->InjuryReplacement == -2)
            waiting->InjuryReplacement = p.id;
    keepJerseyNumberFree(*target, p);
}

}  // namespace

// Each code either returns early, which leaves changed false, or breaks out of the switch to the
// line that sets it. A new code has to check the pointers it needs before its first write, because
// a move reported as unchanged must not be half done.
RosterMoveOutcome carryOutRosterMove(int code, int teamId, int playerId, int managerIndex)
{
    using namespace rostermoves;
    RosterMoveOutcome outcome;
    const RosterMoveContext c(teamId, playerId, managerIndex);
    if (!c.player)
        return outcome;
    CPlayer& p = *c.player;
    switch (code) {
    case kToActiveRoster:
        activate(c);
        break;
    case kToInjuryList:
        toInjuryList(c);
        break;
    case kMoveToTeam:
        // The call-up rule is tested again here, so it also holds for a caller that does not come
        // through makeRosterMove.
        if (!c.team || !c.target || c.target == c.team || IsFarmClubsOwnPlayer(p, *c.target))
            return outcome;
        moveToTarget(c);
        break;
    case kPlaceOnWaivers:
        if (!c.userLeague || !c.userRules)
            return outcome;
        placeOnWaivers(c, teamId);
        outcome.waiversChanged = true;
        break;
    case kReturnFromWaivers:
        // The rules are not needed for this code, as no waiver time is set on the way back.
        if (!c.userLeague)
            return outcome;
        returnFromWaivers(c);
        break;
    case kPlaceOnTradeList:
        if (!c.organisation || !roster::leagueOf(c.organisation))
            return outcome;
        // The move is made on the player the dialog was opened for (the window's selection); the other clubs of
        // the league look at the block again.
        c.organisation->PutSelectedPlayerOnTradingBlock(p.id);
        break;
    case kRemoveFromTradeList:
        if (!c.userLeague)
            return outcome;
        c.userLeague->RemoveFromTradingBlock(&p);
        break;
    case kToReserveList:
        if (!c.team)
            return outcome;
        toReserveList(c);
        break;
    case kRelease:
        if (!release(c, outcome))
            return outcome;
        break;
    case kLapseRights:
        if (!c.userLeague)
            return outcome;
        p.SetLeagueRightsTeam(c.userLeague->GetId(), -2);
        break;
    case kClearedWaivers:
        if (!c.userTeam)
            return outcome;
        // He is off the waiver wire once the release is accepted; declining leaves him where he was.
        p.RosterStatus = 0;
        c.userTeam->ReleaseFromRosterLimit(&p, true);
        break;
    case kOfferToWaiverTeams:
        outcome.tradeEligibleAnswer = true;
        // This code fills in its own result and skips the common ending. Club id 0 counts as a
        // taker; only a negative answer means that nobody took him.
        outcome.answerTeam = c.userLeague ? c.userLeague->ReassignWaiverClaim(&p) : -1;
        outcome.changed = outcome.answerTeam >= 0;
        return outcome;
    case kEmergencyCallUp:
        if (!c.team || !c.target || c.target == c.team || IsFarmClubsOwnPlayer(p, *c.target))
            return outcome;
        emergencyCallUp(c);
        break;
    case kComplianceBuyout:
        // Only his own club's player: the buyout costs no release charge, and the league hears of it.
        if (!c.userTeam || c.organisation != c.userTeam)
            return outcome;
        c.userTeam->ReleasePlayer(&p, false);
        PostComplianceBuyoutNews(&p, c.userTeam);
        // The league's buyout day moves back one day: the menu no longer offers it today, and the day's run still
        // gives the computer clubs theirs.
        if (c.userLeague && c.userLeague->m_Date2.isValid())
            c.userLeague->m_Date2 = c.userLeague->m_Date2.addDays(-1);
        break;
    case kShopPlayer: {
        if (!c.userTeam || c.organisation != c.userTeam)
            return outcome;
        // Every club of his league that needs such a player answers with an offer, which waits in the inbox.
        const QList<TradeOffer*> offers = findTradeOffersForPlayer(nullptr, &p, c.userTeam);
        // The proposing club is looked up from the offer, so each offer gets a message of its own.
        for (TradeOffer* offer : offers)
            PostTradeProposalMessage(CTeam::get(offer->proposerTeamId), c.userTeam, offer);
        // The use is counted even when no club made an offer, and the move is then still reported
        // as changed, with shopOffers 0.
        if (CPersonal* manager = CPersonal::get(managerIndex))
            manager->shopUses = uint16_t(manager->shopUses + 1);
        outcome.shopOffers = offers.size();
        break;
    }
    default:
        // Refusals and notices.
        return outcome;
    }
    outcome.changed = true;
    return outcome;
}
