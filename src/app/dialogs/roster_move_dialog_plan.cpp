// The roster-move dialog's messages by code.
#include "app/dialogs/roster_move_dialog_plan.h"

#include "commands/roster_move.h"
#include "foundation/number_text.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/roster_moves.h"
#include "world/teams/team.h"
#include "world/teams/team_money.h"
#include "world/teams/team_roster_support.h"

#include <QtCore/QCoreApplication>

namespace {

using namespace roster_move;

// The lookup context is "RosterLimitDialog", not the name of this source; translations are found
// under that name only.
QString tr(const char* text)
{
    return QCoreApplication::translate("RosterLimitDialog", text);
}

// An extra line for moves into or out of the user's team, empty when his rules have no salary cap
// or his team is not involved. It begins with a line break so that it can be appended to a
// question. The context must hold a player.
QString capLine(const RosterMoveContext& c)
{
    if (!c.userRules || !c.userRules->HasSalaryCap())
        return QString();
    // The null test keeps a missing target from matching a missing user team. The change is
    // negated for display: a result of -500000 is shown as an increase of 500000.
    if (c.target && c.target == c.userTeam)
        return QStringLiteral("<br>") + QStringLiteral("The Cap hit will be increased by %1")
                                            .arg(moneyToString(-c.player->GetCapHitChangeOnAssignment(false)));
    // Reached only if the user's team is not the target, so a context that names it on both sides
    // shows the increase alone.
    if (c.team && c.team == c.userTeam)
        return QStringLiteral("<br>") + QStringLiteral("The Cap hit will be reduced by %1")
                                            .arg(moneyToString(c.player->GetCapHitChangeOnAssignment(true)));
    return QString();
}

// Finds the reason for the refusal by testing the target league's rules in turn: too old, too
// young, then the overage quota. When none of them applies, or no league or rules are found, the
// text only says that the age is wrong.
QString ageRefusal(const RosterMoveContext& c)
{
    const QString name = c.player->GetFullName();
    const CLeague* league = roster::leagueOf(c.target);
    const LeagueRules* rules = roster::rulesOf(league);
    if (!league || !rules)
        return tr("%1 has the wrong age.").arg(name);
    const int age = c.player->GetAge();
    // Both limits are inclusive: with a MaximumAge of 20 a player of 20 passes and one of 21 is
    // too old.
    if (age > rules->MaximumAge)
        return tr("%1 is too old.").arg(name);
    if (age < rules->MinimumAge)
        return tr("%1 is too young.").arg(name);
    // The target is dereferenced only here, after a league was found for it. A quota of 3 refuses
    // once 3 such players are counted, since one more would exceed it.
    if (c.target->CountOveragePlayers(false) >= rules->OveragePlayers)
        return tr("Your roster already contains %1 overaged players.").arg(rules->OveragePlayers);
    return tr("%1 has the wrong age.").arg(name);
}

// Fills the question for a release, by the user's rules for his own organisation and by the
// organisation's league otherwise. The two branches also differ in the button they hide when
// releasing is not allowed.
void releaseQuestion(const RosterMoveContext& c, RosterMoveQuestion& q)
{
    const QString name = c.player->GetFullName();
    const QString pay =
        tr("Release %1 and pay %2?").arg(name, moneyToString(c.player->GetRemainingContractValue()));
    // The null test is needed because an absent organisation would equal an absent user team.
    if (c.organisation && c.organisation == c.userTeam) {
        if (!releaseAllowed(c.userLeague, c.userRules)) {
            q.text = tr("It's only possible to release a player during the offseason!");
            // Here OK goes and CANCEL stays, the opposite of the refusals, so the dialog offers no
            // way to confirm the release.
            q.okShown = false;
        } else if (unconditionalWaivers(c.userRules)) {
            // With unconditional waivers the question names no payment, so the prepared pay text
            // is not used.
            q.text = tr("Place %1 on unconditional waivers?").arg(name);
        } else {
            q.text = pay;
        }
        return;
    }
    const CLeague* league = roster::leagueOf(c.organisation);
    // A player without an organisation gets the same refusal as one whose league does not allow
    // the release now.
    if (!c.organisation || !releaseAllowed(league, roster::rulesOf(league))) {
        q.text = tr("It's only possible to release a player during the offseason!");
        q.cancelShown = false;
    } else {
        q.text = pay;
    }
}

}  // namespace

// The context resolves the three ids once and the switch words the message from it. Both buttons
// are shown unless a case changes that, so a new code needs only its text, or the refusal helper
// if nothing may be carried out.
RosterMoveQuestion rosterMoveQuestion(int code, int teamId, int playerId, int managerIndex)
{
    using namespace rostermoves;
    RosterMoveQuestion q;
    const RosterMoveContext c(teamId, playerId, managerIndex);
    // Every case below may read the player, so this return has to stay ahead of the switch.
    if (!c.player) {
        q.cancelShown = false;
        return q;
    }
    const QString name = c.player->GetFullName();
    // Stays empty without a target, so a move question can still be built for a missing team.
    const QString targetName = c.target ? c.target->GetFullName() : QString();
    // Leaves okShown alone: OK is the button that closes a refusal.
    const auto refusal = [&q](const QString& text) {
        q.text = text;
        q.cancelShown = false;
    };
    switch (code) {
    case kToActiveRoster: {
        q.text = tr("Move %1 to the Active Roster?").arg(name);
        const CPlayer* calledUp = CPlayer::get(c.player->InjuryReplacement);
        // The second line appears only if the player's InjuryReplacement still names someone. It
        // says where that replacement goes: the first farm team, or the reserve list if the club
        // has none.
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
    // Both codes ask the same question; capLine adds nothing when no cap applies.
    case kMoveToTeam:
    case kReturnFromWaivers:
        q.text = tr("Move %1 to %2?").arg(name, targetName) + capLine(c);
        break;
    case kPlaceOnWaivers:
        q.text = tr("Place %1 on waivers?").arg(name);
        break;
    // Set directly and not through the refusal helper, so CANCEL remains beside OK.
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
        refusal(tr("%1 players are already dressed!").arg(c.userRules ? c.userRules->DressedList : 0));
        break;
    // The limit needs both the user's team and his rules, as the team is dereferenced; without
    // either the text shows 0.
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
    // The number of years shown is twice the contract years left: 2 years left read as "the next 4
    // year(s)".
    case kClearedWaivers:
        q.text = tr("%1 has cleared waivers. Release him and pay %2 for the next %3 year(s)?")
                     .arg(name, moneyToString(GetPlayerCompensationValue(c.player)))
                     .arg(2 * c.player->GetContractYearsLeft(true));
        // CANCEL is disabled while the organisation has more players than the contract maximum,
        // which leaves only the release. With a maximum of 50 that happens from 51 players on; a
        // maximum of 0 means no limit.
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
    // Without an organisation there is nobody to name, so the text is empty and OK only closes.
    case 26:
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
    // An unknown code behaves like a missing player: empty text with OK only.
    default:
        q.cancelShown = false;
        break;
    }
    return q;
}
