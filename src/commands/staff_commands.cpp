// The user's commands on staff members, the manager's own options and his shortlists.
#include "commands/staff_commands.h"

#include "world/personal.h"
#include "world/shortlist.h"
#include "world/staff_player_lists.h"
#include "world/players/player.h"
#include "world/teams/roster_moves.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace commands {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("StaffCommands", text);
}

// The manager's list at the index; null for an index outside his lists.
Shortlist* shortlistOf(const CPersonal& manager, int index)
{
    // The range test must come first, because at() requires an index inside the list.
    return index >= 0 && index < manager.shortlists.size() ? manager.shortlists.at(index) : nullptr;
}

CommandResult noSuchShortlist()
{
    return CommandResult::refused(tr("There is no such shortlist."));
}

// Shared by both scout commands. A done result means there is nothing to refuse, so callers go on
// when it tests true and return it unchanged otherwise. With a complete report and no scout, the
// answer is kHeavilyScouted.
CommandResult scoutRefusal(const CPersonal* scout, const CPlayer& player, const CTeam* club)
{
    if (rostermoves::IsHeavilyScouted(player, club))
        return CommandResult::refused(tr("This player has already been heavily scouted."), kHeavilyScouted);
    if (!scout)
        return CommandResult::refused(tr("There is no such scout."), kNoScout);
    return CommandResult::done();
}

}  // namespace

CommandResult sendScoutToPlayer(CPersonal* scout, const CPlayer& player, const CTeam* club)
{
    const CommandResult refusal = scoutRefusal(scout, player, club);
    if (!refusal)
        return refusal;
    // The scout can't be null from here on, since scoutRefusal has turned that case away.
    rostermoves::AssignScout(scout, player, club);
    return CommandResult::done();
}

CommandResult putFirstOnScoutsList(CPersonal* scout, const CPlayer& player, const CTeam* club)
{
    const CommandResult refusal = scoutRefusal(scout, player, club);
    if (!refusal)
        return refusal;
    // A scout who already has a job keeps it, and the player merely goes to the head of his list.
    // The open assignment has to be stored before the player is added, because storing one forgets
    // the single players he was to see.
    if (scout->hasAssignment == 0) {
        scout->hasAssignment = 1;
        // The seven -1 values leave area, draft, birth years and position open, and 0.0 to 99.0 is
        // wider than the dialog's 0.0 to 8.0. The job lasts 7 days, the dialog's "1 Week". By
        // giveScoutJob's argument order, the second false means scouting for potential and the
        // true after the 7 means quality.
        scout->SetScoutingAssignment(-1, -1, -1, -1, -1, -1, -1, false, false, 0.0, 99.0, 0.0, 99.0, 7, true, false,
                                     false, 0, false, false, false);
    }
    scout->scoutCandidates.prepend(player.GetId());
    // Called after the prepend, once the list has actually grown.
    staff_player_lists::noteMayGrow();
    return CommandResult::done();
}

CommandResult setInjuryFilter(CPersonal& manager, int filter)
{
    // This setter and the four after it, down to setCoachesGames, write one field and never
    // refuse. The value is kept as it comes, so the caller answers for its range.
    manager.injuryFilter = filter;
    return CommandResult::done();
}

CommandResult setDayToDayFilter(CPersonal& manager, int filter)
{
    manager.dayToDayFilter = filter;
    return CommandResult::done();
}

CommandResult setDoNotDisturb(CPersonal& manager, bool on)
{
    manager.doNotDisturb = on;
    return CommandResult::done();
}

CommandResult setCommissionerMode(CPersonal& manager, bool on)
{
    manager.commissionerMode = on;
    return CommandResult::done();
}

CommandResult setCoachesGames(CPersonal& manager, bool on)
{
    manager.coachGames = on;
    return CommandResult::done();
}

// Writes the post alone: whoever held it is overwritten without being released, and the new
// holder's job, club and contract stay as they are. The club's headCoachId is a separate field
// that SignStaffContract keeps.
CommandResult assignCoachingPost(CTeam& club, int slot, int32_t staffId)
{
    // Checked before the slot is used as an array index; the last valid one is COACH_SLOT_COUNT -
    // 1.
    if (slot < 0 || slot >= COACH_SLOT_COUNT)
        return CommandResult::refused(QCoreApplication::translate("StaffCommands", "There is no such post."));
    if (!CPersonal::get(staffId))
        return CommandResult::refused(QCoreApplication::translate("StaffCommands", "There is no such staff member."));
    club.coachingStaffSlots[slot] = staffId;
    return CommandResult::done();
}

// The four fields are set together, so that an agreement reached in earlier talks can't count for
// the new offer.
CommandResult openOwnerTalks(CPersonal& owner, int32_t salary, uint16_t years, uint16_t rounds)
{
    owner.offerSalary = salary;
    owner.offerYears = years;
    owner.talkRoundsLeft = rounds;
    owner.dealAgreed = false;
    return CommandResult::done();
}

CommandResult setMayBeDismissed(CPersonal& manager, bool may)
{
    manager.mayBeDismissed = may;
    return CommandResult::done();
}

CommandResult setAutoPlayStopOn(CPersonal& manager, int id, bool on)
{
    // The id is judged by setAutoPlayStop, whose false answer becomes the refusal.
    if (!setAutoPlayStop(manager, id, on))
        return CommandResult::refused(QCoreApplication::translate("StaffCommands", "There is no such stop."));
    return CommandResult::done();
}

CommandResult setRunsTask(CPersonal& manager, ClubTask task, bool himself)
{
    setRunsTaskHimself(manager, task, himself);
    return CommandResult::done();
}

CommandResult handScoutingOver(const CPersonal& manager)
{
    handScoutingToAssistant(manager);
    return CommandResult::done();
}

CommandResult setRunsFarm(CPersonal& manager, CTeam& farm, bool himself)
{
    setRunsFarmClub(manager, farm, himself);
    return CommandResult::done();
}

CommandResult choosePassword(CPersonal& manager, bool usePassword, const QString& first, const QString& second)
{
    applyPasswordChoice(manager, usePassword, first, second);
    return CommandResult::done();
}

// As a parameter, flags[8] is a plain pointer and the compiler doesn't check its length, so the
// caller must hand over eight flags.
CommandResult writeNewsSubscription(CPersonal& manager, int kind, int32_t id, const bool flags[8], bool add)
{
    if (!writeSubscription(manager, kind, id, flags, add))
        return CommandResult::refused(QCoreApplication::translate("StaffCommands", "There is no such subscription."));
    return CommandResult::done();
}

CommandResult removeNewsSubscription(CPersonal& manager, int kind, int32_t id)
{
    if (!removeSubscription(manager, kind, id))
        return CommandResult::refused(QCoreApplication::translate("StaffCommands", "There is no such subscription."));
    return CommandResult::done();
}

CommandResult setFarmPlayerUsage(CTeam& farm, int usage)
{
    // The range is tested on the int, before the narrowing below: cast first, -1 would turn into
    // 65535.
    if (usage < CTeam::kUseBestProspects || usage > CTeam::kUseBestPlayers)
        return CommandResult::refused(QCoreApplication::translate("StaffCommands", "There is no such player usage."));
    farm.prospectWeightMode = uint16_t(usage);
    return CommandResult::done();
}

bool isShortlistNameAcceptable(const QString& name)
{
    // Blanks are trimmed for the emptiness test but count towards the length, since the name is
    // kept as typed: 38 letters and 3 trailing blanks make 41 and are refused. size() counts
    // UTF-16 units, so a character outside the basic plane counts as two.
    return !name.trimmed().isEmpty() && name.size() <= kShortlistNameMaxLength;
}

CommandResult createShortlist(CPersonal& manager, const QString& name)
{
    if (!isShortlistNameAcceptable(name))
        return CommandResult::refused(
            tr("A shortlist needs a name of up to %1 characters.").arg(kShortlistNameMaxLength));
    manager.CreateShortlist(name);
    return CommandResult::done();
}

CommandResult clearShortlist(CPersonal& manager, int index)
{
    // Refuses an index outside the lists and also a null entry, as shortlistOf answers null for
    // both.
    if (!shortlistOf(manager, index))
        return noSuchShortlist();
    manager.ClearShortlist(index);
    return CommandResult::done();
}

CommandResult deleteShortlist(CPersonal& manager, int index)
{
    // Tests the index itself instead of calling shortlistOf, so a null entry passes here although
    // clearing it is refused.
    if (index < 0 || index >= manager.shortlists.size())
        return noSuchShortlist();
    // Indexes held by a caller go stale: after list 1 is deleted, the former list 2 is list 1. To
    // delete several, start from the highest index.
    manager.DeleteShortlist(index);
    return CommandResult::done();
}

CommandResult addToShortlist(CPersonal& manager, int index, const CPlayer& player)
{
    // The list is looked up first because the index must be valid for IsOnShortlist below and the
    // refusal needs the list's name.
    const Shortlist* list = shortlistOf(manager, index);
    if (!list)
        return noSuchShortlist();
    // A list holds ids of the active players: a retired one's id names somebody else.
    if (player.retired || player.InRetiredList)
        return CommandResult::refused(tr("%1 has retired.").arg(player.GetFullName()));
    // A second entry would show him twice and take two removals to go.
    if (manager.IsOnShortlist(&player, index))
        return CommandResult::refused(tr("%1 is on the shortlist %2 already.").arg(player.GetFullName(), list->name));
    manager.AddToShortlist(index, &player);
    return CommandResult::done();
}

CommandResult removeFromShortlist(CPersonal& manager, int index, const CPlayer& player)
{
    const Shortlist* list = shortlistOf(manager, index);
    if (!list)
        return noSuchShortlist();
    // Without this test, taking off a player who isn't there would be reported as done.
    if (!manager.IsOnShortlist(&player, index))
        return CommandResult::refused(tr("%1 is not on the shortlist %2.").arg(player.GetFullName(), list->name));
    manager.RemoveFromShortlist(index, &player);
    return CommandResult::done();
}

CommandResult removeFromShortlists(CPersonal& manager, const CPlayer& player)
{
    // Here -1 asks about all the lists at once, where addToShortlist and removeFromShortlist pass
    // the index of one.
    if (!manager.IsOnShortlist(&player, -1))
        return CommandResult::refused(tr("%1 is on none of your shortlists.").arg(player.GetFullName()));
    manager.RemoveFromAllShortlists(&player);
    return CommandResult::done();
}

}  // namespace commands
