// The user's commands on a club's roster.
#include "commands/roster_commands.h"

#include "world/players/player.h"
#include "world/teams/roster_moves.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace commands {

namespace {

// Looks the strings up under the "RosterCommands" context. A text moved to another context no
// longer finds its translation.
QString tr(const char* text)
{
    return QCoreApplication::translate("RosterCommands", text);
}

}  // namespace

// Shared last step of dressPlayer and removeFromLines. It has no refusing path, which lets one
// caller return its result as its own and the other drop it.
CommandResult noteUserMove(CPlayer& player)
{
    player.LineupChanged = true;
    return CommandResult::done();
}

CommandResult dressPlayer(CPlayer& player, bool injuryCheck)
{
    // The rules are asked before anything is written, so a refused player keeps both Dressed and
    // LineupChanged as they were. The refusal code travels with the result for the caller to tell
    // the reasons apart.
    const int code = rostermoves::DressingRefusal(player, injuryCheck);
    if (code != rostermoves::kAllowed)
        return CommandResult::refused(tr("He cannot be dressed."), code);
    player.Dressed = true;
    return noteUserMove(player);
}

CommandResult scratchPlayer(CPlayer& player)
{
    player.Scratch();
    return CommandResult::done();
}

CommandResult removeFromLines(CTeam& club, CPlayer& player)
{
    (void)noteUserMove(player);  // never refused
    club.RemoveFromLines(player.id);
    return CommandResult::done();
}

CommandResult callUpRefusal(const CPlayer& player, const CTeam& target)
{
    // Anything but a farm club's own player is let through here. A done result therefore only
    // means "no objection" and moves nobody.
    if (!rostermoves::IsFarmClubsOwnPlayer(player, target))
        return CommandResult::done();
    const CTeam* organisation = CTeam::get(player.GetFranchiseId());
    return CommandResult::refused(tr("%1 is under contract with the %2: only your organisation's own players can be "
                                     "called up.")
                                      .arg(player.GetFullName(), organisation->GetFullName()));
}

CommandResult makeRosterMove(int code, int teamId, int playerId, int managerIndex, RosterMoveOutcome* outcome)
{
    const CPlayer* player = CPlayer::get(playerId);
    const CTeam* target = CTeam::get(teamId);
    // Only the two codes that bring a player to another club are checked. With a player or team
    // that cannot be found the check is skipped, and carryOutRosterMove then reports that nothing
    // changed.
    if (player && target && (code == rostermoves::kMoveToTeam || code == rostermoves::kEmergencyCallUp)) {
        const CommandResult refused = callUpRefusal(*player, *target);
        if (!refused) {
            // The caller's struct is reset, so no values of an earlier move remain in it after a
            // refusal.
            if (outcome)
                *outcome = RosterMoveOutcome();
            // The refusal is rebuilt to add the move's code, which callUpRefusal does not know.
            return CommandResult::refused(refused.reason, code);
        }
    }
    const RosterMoveOutcome done = carryOutRosterMove(code, teamId, playerId, managerIndex);
    // Filled in before the check on changed, so the caller gets the details of a move that did
    // nothing as well.
    if (outcome)
        *outcome = done;
    if (!done.changed)
        return CommandResult::refused(tr("The roster move changes nothing."), code);
    return CommandResult::done();
}

CommandResult replaceInLines(CTeam& club, const CPlayer& player, const CPlayer& candidate)
{
    if (player.id == candidate.id)
        return CommandResult::refused(tr("He cannot replace himself."));
    club.ReplaceInLines(player.id, candidate.id);
    return CommandResult::done();
}

CommandResult appointCaptain(CTeam& club, CPlayer& player, int slot)
{
    // Must come first: slot is the index into holders below, which has exactly the entries 0, 1
    // and 2.
    if (slot < 0 || slot > 2)
        return CommandResult::refused(tr("There is no such captaincy."));
    if (player.retired || player.InRetiredList || player.GetTeamId() != club.id)
        return CommandResult::refused(tr("%1 does not play for the club.").arg(player.GetFullName()));
    // The clubs' own choice takes skaters only (CTeam::KiAssignCaptains), and so do the menus.
    if (player.GetBestPosition() == POSITION_GOALIE)
        return CommandResult::refused(tr("A goalie cannot be named captain."));
    // The order matches the slot numbers. With slot 1, holders[1] is the first alternate; the
    // club's captain may still be named to it, since only the role asked for is compared.
    const int32_t holders[3] = {club.captain, club.firstAlternateCaptain, club.secondAlternateCaptain};
    // Named again, he would be given the award of the role a second time.
    if (holders[slot] == player.id)
        return CommandResult::refused(tr("%1 holds that role already.").arg(player.GetFullName()));
    (void)rostermoves::AppointCaptaincy(club, player, slot);  // the events given are the record's, not the window's
    return CommandResult::done();
}

CommandResult claimOffWaivers(CTeam& club, const CPlayer& player)
{
    if (player.retired || player.InRetiredList || !player.IsOnWaivers())
        return CommandResult::refused(tr("%1 is not on waivers.").arg(player.GetFullName()));
    const CTeam* organisation = CTeam::get(player.GetFranchiseId());
    // Compared before the null test below. An organisation that was not found differs from the
    // club and goes on to the league refusal.
    if (organisation == &club)
        return CommandResult::refused(tr("%1 is a player of your own club.").arg(player.GetFullName()));
    if (!organisation || organisation->GetLeagueId() != club.GetLeagueId())
        return CommandResult::refused(tr("Only the clubs of his league may claim %1.").arg(player.GetFullName()));
    if (club.CheckWaiverForPlayer(player.id))
        return CommandResult::refused(tr("Your club has claimed %1 already.").arg(player.GetFullName()));
    if (!rostermoves::ClaimOffWaivers(club, player)) {
        // Refused by the free contract slots, or by the claim slots when they run out first.
        if (club.GetFreeContractSlots(false) <= int(club.CountWaiverClaims()))
            return CommandResult::refused(tr("Contract Maximum limit reached."));
        return CommandResult::refused(tr("Your club holds as many waiver claims as it may."));
    }
    return CommandResult::done();
}

CommandResult withdrawWaiverClaim(CTeam& club, const CPlayer& player)
{
    // The removal is also the test: a false return means there was no claim to take back.
    if (!club.RemoveWaiverPick(player.id))
        return CommandResult::refused(tr("Your club has no claim on %1.").arg(player.GetFullName()));
    return CommandResult::done();
}

}  // namespace commands
