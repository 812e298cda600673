// Staff contracts: the signing and renewal, the release, and the signing command.
#include "commands/staff_contract.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/staff_day_places.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace {

// The context differs from the "StaffCommands" used by signStaff below. Qt looks a translation up
// by context and text together, so moving a text between the two loses its translation.
QString tr(const char* text)
{
    return QCoreApplication::translate("SignStaffDialog", text);
}

// A staff member is referred to by his place, the same number that CPersonal::get takes. The
// club's headCoachId and coaching slots hold it, with -1 for a vacant head coach or general
// manager.
int32_t staffIndexOf(const CPersonal* member)
{
    return CPersonal::placeOf(member);
}

}  // namespace

// Answers false and changes nothing when the member belongs to another club or to none, so a
// second release of the same person has no effect.
bool ReleaseStaffFromClub(CTeam& team, CPersonal& member)
{
    if (member.teamId != team.id)
        return false;
    const int32_t index = staffIndexOf(&member);
    // Must run while the member's salary and contract years still stand. It receives just his
    // index, and both fields are zeroed further down.
    team.AddStaffCompensation(index);
    team.RemoveStaffMember(index);
    // Both posts are tested independently, so a person holding the two leaves both vacant.
    if (team.headCoachId == index)
        team.headCoachId = -1;
    if (team.generalManagerId == index)
        team.generalManagerId = -1;
    member.teamId = -1;
    member.salary = 0;
    member.contractYears = 0;
    member.CloseJobHistoryEntry();
    return true;
}

// The member's job decides the path, so it must be set before the call. Without a member or club
// the result is returned as constructed and nothing changes.
StaffSigningResult SignStaffContract(CPersonal* member, CTeam* team, int32_t salary, int32_t seasons,
                                     int32_t messageId)
{
    StaffSigningResult result;
    if (!member || !team)
        return result;
    const int32_t index = staffIndexOf(member);
    CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    if (member->job == JOB_HEAD_COACH) {
        // A manager who coached his own team gives up that half of his job, and nobody is
        // released. Otherwise the coach in office has to go first.
        if (manager && manager->job == JOB_GM_HEAD_COACH) {
            manager->job = JOB_GENERAL_MANAGER;
            result.managerBecameGeneralManager = true;
        } else {
            const int32_t previousIndex = team->headCoachId;
            CPersonal* previous = CPersonal::get(previousIndex);
            // The manager is never released here, nor is the member himself: releasing him would
            // clear his teamId and turn his renewal into a new signing. A coach whose teamId is
            // another club's isn't released or reported.
            if (previous && previous != manager && previous != member && ReleaseStaffFromClub(*team, *previous))
                result.releasedHeadCoach = previousIndex;
        }
        // Has to follow the release, which sets headCoachId to -1 when the old coach held the
        // post.
        team->headCoachId = index;
        if (manager) {
            // The new coach runs the bench; the manager keeps the front office.
            manager->aiLineups = true;
            manager->aiRosterMoves = false;
            manager->aiTransactions = false;
            manager->aiTrades = false;
            manager->aiTactics = true;
            manager->aiTraining = true;
        }
    }
    if (member->job == JOB_TRAINER)
        team->coachingStaffSlots[COACH_SLOT_TRAINER] = index;
    // Read before teamId is overwritten below; afterwards every signing would look like a renewal.
    result.renewal = member->teamId == team->id;
    // A renewal counts one more than the seasons agreed: 3 is stored as 4. The bound keeps the
    // result inside uint16_t, so -5 gives 0 and 70000 gives 65535. For a newcomer the count comes
    // from ContractYearsSignedToday.
    member->contractYears = result.renewal ? uint16_t(qBound(0, seasons + 1, 0xFFFF))
                                           : CPersonal::ContractYearsSignedToday(team, seasons);
    member->teamId = team->id;
    // Comes after teamId is set, so the member passed on already carries his new club.
    staff_day_places::noteClubGiven(*member);
    member->salary = salary;
    // A renewal adds no job history entry, since he stays at the same club; a newcomer's entry
    // starts on the current date of the game world.
    if (!result.renewal) {
        const QDate today = worldCurrentDate();
        member->AddJobHistoryEntry(team->id, salary, today.year(), today.month(), today.day());
    }
    result.signedOn = true;
    // A messageId of 0 or less means the signing answers no message. The signing stands whatever
    // happens here: if the message or the current manager's link to it isn't found,
    // messageAnswered is left alone.
    if (messageId >= 1 && g_DATABASE) {
        Message* message = g_DATABASE->GetMessage(messageId);
        MessageLink* link = g_DATABASE->FindMessageLink(messageId, int32_t(g_CurrentManagerIndex));
        if (message && link) {
            message->AppendBody(QStringLiteral("<br>_________________________________________________"));
            message->AppendBody(QStringLiteral("<br><br> ") + tr("Contract Renewed."));
            link->done = true;
            result.messageAnswered = true;
        }
    }
    return result;
}

namespace commands {

// The null test here repeats the one in SignStaffContract in order to give the user a reason. Past
// it the signing goes through, so the command reports done; the details go to `result`, which may
// be null.
CommandResult signStaff(CPersonal* member, CTeam* team, int32_t salary, int32_t seasons, int32_t messageId,
                        StaffSigningResult* result)
{
    if (!member || !team)
        return CommandResult::refused(
            QCoreApplication::translate("StaffCommands", "There is no staff member or club to sign."));
    const StaffSigningResult signing = SignStaffContract(member, team, salary, seasons, messageId);
    if (result)
        *result = signing;
    return CommandResult::done();
}

}  // namespace commands
