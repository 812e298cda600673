// The roster-move dialog's messages by code and the world changes of its OK.
#include "commands/roster_move_dialog_plan.h"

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

namespace {

// Uses the "RosterLimitDialog" context for both the questions and the transaction texts.
QString tr(const char* text)
{
    return QCoreApplication::translate("RosterLimitDialog", text);
}

// The objects a code works on, looked up afresh for the question and again for OK.
struct MoveContext
{
    // Null until the constructor finds him. The other members are looked up only if he exists, so
    // this is the first pointer to test.
    CPlayer* player = nullptr;
    CTeam* team = nullptr;          // the club he plays for
    CTeam* organisation = nullptr;  // the club that holds him
    CTeam* userTeam = nullptr;
    CLeague* userLeague = nullptr;
    const LeagueRules* userRules = nullptr;
    CTeam* target = nullptr;

    // An unknown manager leaves userTeam null, while the player's own club, his organisation and
    // the target are still looked up. That is why the codes below test userTeam, userLeague and
    // userRules separately from the rest.
    MoveContext(int teamId, int playerId, int managerIndex)
    {
        player = CPlayer::get(playerId);
        if (!player)
            return;
        team = CTeam::get(player->GetTeamId());
        organisation = CTeam::get(player->GetFranchiseId());
        if (const CPersonal* manager = CPersonal::get(managerIndex))
            userTeam = CTeam::get(manager->GetTeamId());
        userLeague = roster::leagueOf(userTeam);
        userRules = roster::rulesOf(userLeague);
        target = CTeam::get(teamId);
    }
};

// A null league gives false, so callers can pass on the result of a lookup without testing it.
bool offseason(const CLeague* league)
{
    return league && league->m_nSeasonPhase == SEASON_OFFSEASON;
}

// Releasing is allowed in the offseason, or all season where the rules allow regular-season buyouts.
bool releaseAllowed(const CLeague* league, const LeagueRules* rules)
{
    return league && rules && (rules->BuyoutRegSeason || offseason(league));
}

// The league's waiver rules for a release: unconditional waivers where the league uses waivers at all.
bool unconditionalWaivers(const LeagueRules* rules)
{
    return rules && rules->UnconditionalWaivers && rules->UsesWaivers;
}

// Adds the cap effect to a question about a move. The result is empty without a salary cap, or
// when the manager's club is neither the target nor the player's present club, so it can be
// appended in every case.
QString capLine(const MoveContext& c)
{
    if (!c.userRules || !c.userRules->HasSalaryCap())
        return QString();
    // Arriving is tested before leaving. The change for an arrival is negated for display: a value
    // of -750000 appears as an increase of 750000.
    if (c.target && c.target == c.userTeam)
        return QStringLiteral("<br>") + QStringLiteral("The Cap hit will be increased by %1")
                                            .arg(moneyToString(-c.player->GetCapHitChangeOnAssignment(false)));
    // For a departure the amount is shown with the sign it comes with.
    if (c.team && c.team == c.userTeam)
        return QStringLiteral("<br>") + QStringLiteral("The Cap hit will be reduced by %1")
                                            .arg(moneyToString(c.player->GetCapHitChangeOnAssignment(true)));
    return QString();
}

// Finds out which of the age rules kept the player out. The code only says that the age is wrong,
// so the limits of the target's league are tried in turn, and the general text is used when none
// of them explains it.
QString ageRefusal(const MoveContext& c)
{
    const QString name = c.player->GetFullName();
    const CLeague* league = roster::leagueOf(c.target);
    const LeagueRules* rules = roster::rulesOf(league);
    // Without a league there are no limits to compare with. Leaving here also keeps a null target
    // from reaching the overage count below.
    if (!league || !rules)
        return tr("%1 has the wrong age.").arg(name);
    const int age = c.player->GetAge();
    // Both limits are inclusive. With a MaximumAge of 20, a player of 20 passes and one of 21 is
    // too old.
    if (age > rules->MaximumAge)
        return tr("%1 is too old.").arg(name);
    if (age < rules->MinimumAge)
        return tr("%1 is too young.").arg(name);
    // Reached only by a player within both limits. If the league allows 3 overaged players and the
    // target has 3, the next one is refused for that reason.
    if (c.target->CountOveragePlayers(false) >= rules->OveragePlayers)
        return tr("Your roster already contains %1 overaged players.").arg(rules->OveragePlayers);
    return tr("%1 has the wrong age.").arg(name);
}

// Used by the question and by the move itself, so the club named in the text is the one the
// called-up player goes to.
CTeam* firstFarmTeam(const CTeam* team)
{
    if (!team)
        return nullptr;
    if (CTeam* farm = CTeam::get(team->GetFarmTeam(1)))
        return farm;
    return CTeam::get(team->GetFarmTeam(2));
}

// Follows the same branches as release: first whose player he is, then whether the season allows
// it. A change to the conditions in one has to be made in the other, or the text promises
// something else than OK does.
void releaseQuestion(const MoveContext& c, RosterMoveQuestion& q)
{
    const QString name = c.player->GetFullName();
    // Built in advance because two of the branches ask it: a plain release by the manager's club
    // and a release by another organisation.
    const QString pay =
        tr("Release %1 and pay %2?").arg(name, moneyToString(c.player->GetRemainingContractValue()));
    if (c.organisation && c.organisation == c.userTeam) {
        if (!releaseAllowed(c.userLeague, c.userRules)) {
            q.text = tr("It's only possible to release a player during the offseason!");
            // Here OK is hidden, so the notice can only be cancelled.
            q.okShown = false;
        } else if (unconditionalWaivers(c.userRules)) {
            q.text = tr("Place %1 on unconditional waivers?").arg(name);
        } else {
            q.text = pay;
        }
        return;
    }
    // The season is judged by the league of the club that holds him, which may be in another phase
    // than the manager's league.
    const CLeague* league = roster::leagueOf(c.organisation);
    if (!c.organisation || !releaseAllowed(league, roster::rulesOf(league))) {
        q.text = tr("It's only possible to release a player during the offseason!");
        // Here Cancel is hidden and OK only closes the notice: release makes the same test and
        // returns false.
        q.cancelShown = false;
    } else {
        q.text = pay;
    }
}

// The called-up player goes back down: to the first farm team (else the second), or to the reserve list.
void returnCalledUpPlayer(CPlayer& calledUp, CTeam* userTeam)
{
    // Looked up before teamId is overwritten, so the lines and captaincy are cleared at the club
    // he is leaving.
    CTeam* from = CTeam::get(calledUp.GetTeamId());
    if (from) {
        from->RemoveFromLines(calledUp.id);
        from->RemoveCaptain(calledUp.id);
    }
    // Depends on the manager's club. If that is null, firstFarmTeam returns null as well, and the
    // player goes to the reserve list.
    if (CTeam* farm = firstFarmTeam(userTeam)) {
        calledUp.teamId = farm->id;
        calledUp.RosterStatus = 0;
        calledUp.Dressed = false;
        farm->rosterChanged = true;
        calledUp.AddTransaction(TRANSACTION_SENT_DOWN, calledUp.id, farm->id, userTeam ? userTeam->id : -1,
                                tr("Sent Down"), -1);
        return;
    }
    // On this path teamId is not changed; the reserve list is a status within the club he is with.
    calledUp.RosterStatus = 3;
    const int32_t user = userTeam ? userTeam->id : -1;
    calledUp.AddTransaction(TRANSACTION_SENT_DOWN, calledUp.id, user, user, tr("To Reserve List"), -1);
}

// Ends a stay on the injury list or reserve list. What the old status calls for is done first,
// then the status is reset, and last the player who filled in for him is sent back.
void activate(const MoveContext& c)
{
    CPlayer& p = *c.player;
    if (c.team) {
        // A return from the injury list is recorded as a transaction. A return from the reserve
        // list undoes the happiness effect instead.
        if (p.RosterStatus == 1)
            p.AddTransaction(13, p.id, c.team->id, c.team->id, tr("From Injury List"), -1);
        else if (p.RosterStatus == 3)
            p.RemoveLevelHappinessModifier();
    }
    p.RosterStatus = 0;
    p.Dressed = false;
    CPlayer* calledUp = CPlayer::get(p.InjuryReplacement);
    // Three conditions protect others from being moved: the id must name a player, he must not be
    // the activated one, and he must still be at the same club.
    if (calledUp && calledUp != &p && calledUp->GetTeamId() == p.GetTeamId())
        returnCalledUpPlayer(*calledUp, c.userTeam);
    // Reset to -1 for "no replacement", also when the id was out of date.
    p.InjuryReplacement = -1;
}

void toInjuryList(const MoveContext& c)
{
    CPlayer& p = *c.player;
    // MoveToInjuryList needs a club to work on. For a player without one, setting status 1 has to
    // do.
    if (c.team) {
        c.team->MoveToInjuryList(&p);
        c.team->RemoveFromLines(p.id);
    } else {
        p.RosterStatus = 1;
    }
    p.Dressed = false;
}

// Works only with both clubs present, as carryOutRosterMove ensures. He is taken out of the old
// club's lines, captaincy and lists before teamId changes.
void moveToTarget(const MoveContext& c)
{
    CPlayer& p = *c.player;
    CTeam* old = c.team;
    CTeam* target = c.target;
    old->RemoveFromLines(p.id);
    old->RemoveCaptain(p.id);
    old->RemoveFromRosterLists(&p);
    // Worked out once before any field changes. A farm player joining the parent of his club is
    // related, and so is one sent from the parent to its farm team; a player going to a club of
    // another organisation is not.
    const bool related = old->IsParentTeam(target->id) || target->IsParentTeam(old->id) ||
                         (c.organisation && target->IsParentTeam(c.organisation->id));
    if (!related) {
        // He has to leave the old franchise's roster before the new one takes him.
        p.RemoveFromFranchiseRoster();
        target->AddToFranchiseRoster(&p);
    }
    p.teamId = target->id;
    p.Dressed = false;
    target->rosterChanged = true;
    CLeague* oldLeague = roster::leagueOf(old);
    // The transactions, happiness changes and foreigner count depend on the old club having a
    // league. Without one he moves with none of them.
    if (oldLeague) {
        if (old->IsParentTeam(target->id)) {
            p.AddTransaction(10, p.id, target->id, old->id, tr("Player Promoted"), -1);
            p.RemoveLevelHappinessModifier();
        } else if (target->IsParentTeam(old->id)) {
            p.AddTransaction(TRANSACTION_SENT_DOWN, p.id, target->id, old->id, tr("Sent Down"), -1);
            p.AddHappinessModifier(0, 9999);
        } else if (c.organisation && target->IsParentTeam(c.organisation->id)) {
            p.AddTransaction(10, p.id, target->id, old->id, tr("Player Promoted"), -1);
        }
        // Counted down for the club he left, and never below 0.
        if (oldLeague->IsPlayerForeigner(&p, old) && old->foreignerCount > 0)
            --old->foreignerCount;
    }
    // A reserve player becomes active through the move. Any other status stays.
    if (p.RosterStatus == 3)
        p.RosterStatus = 0;
    // Tested after the move, so a player who now plays for the club that holds him loses the
    // modifier, whichever way he came.
    if (p.GetTeamId() == p.GetFranchiseId())
        p.RemoveLevelHappinessModifier();
}

// Takes him out of the lines and captaincy but leaves teamId alone, so he remains his club's
// player while on waivers.
void placeOnWaivers(const MoveContext& c, int teamId)
{
    CPlayer& p = *c.player;
    if (c.team) {
        c.team->RemoveFromLines(p.id);
        c.team->RemoveCaptain(p.id);
    }
    c.userLeague->MoveOnWaiver(&p, c.userRules->WaiverCounter, teamId);
}

void returnFromWaivers(const MoveContext& c)
{
    CPlayer& p = *c.player;
    // Has to be read while the player is still on waivers; the league takes him off at the end.
    CTeam* back = CTeam::get(p.WaiverClaimTeam);
    if (c.team) {
        c.team->RemoveFromLines(p.id);
        c.team->RemoveCaptain(p.id);
    }
    // Without such a club he keeps his present one, and the rest of the return goes on as usual.
    if (back) {
        p.teamId = back->id;
        back->rosterChanged = true;
    }
    p.RosterStatus = 0;
    p.Dressed = false;
    c.userLeague->RemoveFromWaivers(p.id);
}

// The modifier added here is undone by activate, which looks for status 3. The status and the
// modifier therefore have to be set together.
void toReserveList(const MoveContext& c)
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
bool release(const MoveContext& c, RosterMoveOutcome& outcome)
{
    CPlayer& p = *c.player;
    // Testing the organisation first keeps two null pointers from counting as the manager's own
    // club.
    if (c.organisation && c.organisation == c.userTeam) {
        if (!releaseAllowed(c.userLeague, c.userRules))
            return false;
        if (c.team) {
            c.team->RemoveFromLines(p.id);
            c.team->RemoveCaptain(p.id);
        }
        // Needs both the waiver rule and a waiting time above 0. With a counter of 2 the player is
        // placed on waivers and the release waits; otherwise the club releases him now.
        if (unconditionalWaivers(c.userRules) && c.userRules->WaiverCounter > 0) {
            c.userLeague->MoveOnWaiver(&p, c.userRules->WaiverCounter, -2);
            // Tells the caller that the number of players on waivers is different, which a direct
            // release does not report.
            outcome.waiversChanged = true;
        } else {
            c.userTeam->ReleasePlayer(&p, true);
        }
        return true;
    }
    const CLeague* league = roster::leagueOf(c.organisation);
    // Only the release question and this test keep another club's player from being released
    // during the season, so the test must stay ahead of the first change.
    if (!c.organisation || !releaseAllowed(league, roster::rulesOf(league)))
        return false;
    if (c.team)
        c.team->RemoveFromLines(p.id);
    // The club that holds him makes the release, not the manager's club.
    c.organisation->ReleasePlayer(&p, true);
    return true;
}

// Differs from moveToTarget in that the franchise roster is not touched, and he is tied to the
// injured players he stands in for.
void emergencyCallUp(const MoveContext& c)
{
    CPlayer& p = *c.player;
    CTeam* old = c.team;
    CTeam* target = c.target;
    old->RemoveFromLines(p.id);
    old->RemoveCaptain(p.id);
    old->RemoveFromRosterLists(&p);
    p.teamId = target->id;
    p.Dressed = false;
    target->rosterChanged = true;
    // The transaction is written only when he comes up from the target's own farm club. The move
    // itself is made either way.
    if (roster::leagueOf(old) && old->IsParentTeam(target->id)) {
        p.AddTransaction(10, p.id, target->id, old->id, tr("Player Promoted (Emer. Call up)"), -1);
        p.RemoveLevelHappinessModifier();
    }
    // Runs after the move and writes his id over each -2 at the target. If two injured players
    // were waiting, both now point to him, and the first one activated sends him back.
    for (CPlayer* waiting : qAsConst(g_PlayerList))
        if (waiting && !waiting->InRetiredList && waiting->GetTeamId() == target->id && waiting->RosterStatus == 1 &&
            waiting->InjuryReplacement == -2)
            waiting->InjuryReplacement = p.id;
}

}  // namespace

// Only reads the world and builds the text and buttons for a code; carryOutRosterMove makes the
// change later with the same arguments. Both look the objects up again, so they do not rely on
// pointers kept while the dialog is open.
RosterMoveQuestion rosterMoveQuestion(int code, int teamId, int playerId, int managerIndex)
{
    using namespace rostermoves;
    RosterMoveQuestion q;
    const MoveContext c(teamId, playerId, managerIndex);
    // Without a player there is nothing to name, so the text is left as it was created and only
    // Cancel goes away.
    if (!c.player) {
        q.cancelShown = false;
        return q;
    }
    const QString name = c.player->GetFullName();
    // A missing target gives an empty name, so the questions that use it need no test of their
    // own.
    const QString targetName = c.target ? c.target->GetFullName() : QString();
    // For messages that leave nothing to decide: the text is set and Cancel is hidden. It writes
    // to q by reference, so it is valid only within this call.
    const auto refusal = [&q](const QString& text) {
        q.text = text;
        q.cancelShown = false;
    };
    switch (code) {
    case kToActiveRoster: {
        q.text = tr("Move %1 to the Active Roster?").arg(name);
        const CPlayer* calledUp = CPlayer::get(c.player->InjuryReplacement);
        // The warning appears only for an injured player whose replacement id still names someone.
        // It uses the same farm team lookup as returnCalledUpPlayer, so a manager without a farm
        // team reads "reserve list".
        if (c.player->RosterStatus == 1 && calledUp) {
            const CTeam* farm = firstFarmTeam(c.userTeam);
            q.text += QStringLiteral("<br>") + QStringLiteral("%1 has to return to %2!")
                                                   .arg(calledUp->GetFullName(),
                                                        farm ? farm->GetFullName() : tr("reserve list"));
        }
        break;
    }
    case 1:
        refusal(tr("The Active Roster is full!"));
        break;
    case kToInjuryList:
        q.text = tr("Move %1 to the Injury List?").arg(name);
        break;
    case kStayOnInjuryList:
        refusal(tr("%1 has to stay on the Injury List %2 days longer!").arg(name).arg(c.player->InjuredReserveDaysLeft));
        break;
    // Both codes ask the same question, with the cap line added when the move affects the
    // manager's club.
    case kMoveToTeam:
    case kReturnFromWaivers:
        q.text = tr("Move %1 to %2?").arg(name, targetName) + capLine(c);
        break;
    case kPlaceOnWaivers:
        q.text = tr("Place %1 on waivers?").arg(name);
        break;
    // Cancel is not hidden here, yet OK changes nothing: carryOutRosterMove has no case for this
    // code.
    case 7:
        q.text = tr("Salary Cap exceeded!");
        break;
    case kPlaceOnTradeList:
        q.text = tr("Place %1 on Trade List?").arg(name);
        break;
    case kRemoveFromTradeList:
        q.text = tr("Remove %1 from Trade List?").arg(name);
        break;
    case kDressedLimit:
        // Without rules the message shows 0 instead of failing on a null pointer.
        refusal(tr("%1 players are already dressed!").arg(c.userRules ? c.userRules->DressedList : 0));
        break;
    case kForeignerLimit:
        refusal(tr("%1 foreigners are already dressed!")
                    .arg(c.userRules && c.userTeam ? roster::foreignerLimitOf(*c.userTeam, c.userLeague, c.userRules)
                                                   : 0));
        break;
    case 12:
        q.text = tr("%1 is not injured!").arg(name);
        break;
    case kToReserveList:
        q.text = tr("Move %1 to the Reserve List?").arg(name);
        break;
    case kRelease:
        releaseQuestion(c, q);
        break;
    case 15:
        refusal(tr("%1 players are already protected!").arg(c.userRules ? c.userRules->PlayerProtectedList : 0));
        break;
    case kLapseRights:
        q.text = tr("Lapse the rights to %1?").arg(name);
        break;
    case 17:
        refusal(tr("%1 foreigners are already on the roster!").arg(c.userRules ? c.userRules->MaxForeignPlayers : 0));
        break;
    case kWrongAge:
        refusal(ageRefusal(c));
        break;
    case kNoMinorOption:
        refusal(tr("%1 has no Minor Option!").arg(name));
        break;
    case kClearedWaivers:
        q.text = tr("%1 has cleared waivers. Release him and pay %2 for the next %3 year(s)?")
                     .arg(name, moneyToString(GetPlayerCompensationValue(c.player)))
                     .arg(2 * c.player->GetContractYearsLeft(true));
        // Cancel is disabled when keeping him would leave the organisation over its contract
        // limit. With a maximum of 50, 51 players disable it and 50 do not. A maximum of 0 means
        // there is no limit.
        q.cancelEnabled = !(c.userRules && c.userRules->ContractMaximum != 0 && c.userTeam &&
                            c.userTeam->CountOrganisationPlayers() > c.userRules->ContractMaximum);
        break;
    case 21:
        refusal(tr("Move not possible. You have picked %1 from waivers.").arg(name));
        break;
    case kOfferToWaiverTeams:
        q.text = tr("Do you want to offer %1 to the other waiver teams.").arg(name);
        break;
    case kNoMovementClause:
        refusal(tr("Move not possible. %1 has a No Movement Clause.").arg(name));
        break;
    case 24:
        refusal(tr("Move not possible. %1 has a No Trade Clause.").arg(name));
        break;
    case kEmergencyCallUp:
        q.text = tr("Move %1 to %2 (Emergency Call Up)?").arg(name, targetName);
        break;
    case 26:
        // Without an organisation there is no club to name, so the message is empty.
        refusal(c.organisation ? tr("The %1 don't want to trade %2").arg(c.organisation->GetFullName(), name)
                               : QString());
        break;
    case kComplianceBuyout:
        q.text = tr("Are you sure you wish to use your compliance buyout on %1?").arg(name);
        break;
    case kInjured:
        refusal(tr("%1 is injured!").arg(name));
        break;
    case kShopPlayer:
        q.text = tr("Are you sure you wish to shop %1?").arg(name);
        break;
    // A code without a text of its own gets a dialog without Cancel, and OK does nothing for it.
    default:
        q.cancelShown = false;
        break;
    }
    return q;
}

// Makes the change the question announced. The cases test their pointers before they write, so an
// early return means the world is as it was; reaching the end of the switch means the move was
// made.
RosterMoveOutcome carryOutRosterMove(int code, int teamId, int playerId, int managerIndex)
{
    using namespace rostermoves;
    RosterMoveOutcome outcome;
    const MoveContext c(teamId, playerId, managerIndex);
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
        // A move to the club he already plays for is turned down, as it would take him out of the
        // lines and captaincy for nothing.
        if (!c.team || !c.target || c.target == c.team)
            return outcome;
        moveToTarget(c);
        break;
    case kPlaceOnWaivers:
        if (!c.userLeague || !c.userRules)
            return outcome;
        // Passes the caller's team id itself and not c.target, so an id that names no club still
        // reaches the league.
        placeOnWaivers(c, teamId);
        outcome.waiversChanged = true;
        break;
    case kReturnFromWaivers:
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
        // Only the rights in the manager's league are given up, hence the need for that league.
        if (!c.userLeague)
            return outcome;
        p.SetLeagueRightsTeam(c.userLeague->GetId(), -2);
        break;
    case kClearedWaivers:
        if (!c.userTeam)
            return outcome;
        // He is off the waiver wire once the release is accepted; declining leaves him where he was.
        p.RosterStatus = 0;
        c.userTeam->ReleasePlayer(&p, true);
        break;
    case kOfferToWaiverTeams:
        outcome.tradeEligibleAnswer = true;
        // Without a league the answer is -1, the same as when no team takes him.
        outcome.answerTeam = c.userLeague ? c.userLeague->ReassignWaiverClaim(&p) : -1;
        outcome.changed = outcome.answerTeam >= 0;
        // Returns directly, because the ending below would mark the move as changed even when
        // nobody took the player.
        return outcome;
    case kEmergencyCallUp:
        if (!c.team || !c.target || c.target == c.team)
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
        for (TradeOffer* offer : offers)
            PostTradeProposalMessage(CTeam::get(offer->proposerTeamId), c.userTeam, offer);
        // Counts the attempt and not its success, so it stands outside the loop over the offers.
        if (CPersonal* manager = CPersonal::get(managerIndex))
            manager->shopUses = uint16_t(manager->shopUses + 1);
        outcome.shopOffers = offers.size();
        break;
    }
    default:
        // Refusals and notices.
        return outcome;
    }
    // Reached only through a break, so every case that gets here has made its change.
    outcome.changed = true;
    return outcome;
}
