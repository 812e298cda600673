// The yes of each question type: staff hires and releases, resignations, a tournament deleted, the relayed requests.
#include "commands/question_answers.h"

#include "commands/question_types.h"
#include "commands/staff_contract.h"
#include "database/database.h"
#include "world/personal.h"
#include "world/staff_day_places.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

namespace {

// He leaves the club with his compensation paid: no post of the club names him any longer.
void releaseStaff(CTeam& team, CPersonal& staff, int32_t)
{
    ReleaseStaffFromClub(team, staff);
}

// Gives him the club and his pay but no post: for a head coach the caller must still set the
// team's headCoachId.
void hireStaff(CTeam& team, CPersonal& staff, int32_t salary)
{
    staff.teamId = team.id;
    staff_day_places::noteClubGiven(staff);
    staff.salary = salary;
}

// The staff questions (0 to 6): false when they found nothing to act on.
bool answerStaffQuestion(int type, int32_t quotedSalary, const QuestionSubject& subject)
{
    const StaffQuestionObjects objects = staffQuestionObjects(subject.managerIndex, subject.staffId);
    // The manager can't be the subject of his own staff question, so picking himself ends here
    // like a missing object, before anything is written.
    if (!objects.manager || !objects.team || !objects.staff || objects.staffIndex == objects.managerIndex)
        return false;
    CPersonal& manager = *objects.manager;
    CTeam& team = *objects.team;
    CPersonal& staff = *objects.staff;

    // Releases are types 1, 3 and 6; whatever else arrives is treated as a hire, so the caller
    // must pass none but the six staff types.
    if (isStaffReleaseQuestion(type)) {
        // Someone who isn't on this manager's club can't be released by him; the answer then
        // counts as no change.
        if (staff.teamId != team.id)
            return false;
        releaseStaff(team, staff, objects.staffIndex);
        if (type == QUESTION_RELEASE_HEAD_COACH) {
            // The manager coaches the club himself from now on.
            if (manager.job == JOB_GENERAL_MANAGER) {
                manager.job = JOB_GM_HEAD_COACH;
                manager.coachGames = true;
            }
            // Set after the release, which takes the old coach out of the club's posts; the other
            // way round it could undo this assignment.
            team.headCoachId = objects.managerIndex;
            manager.aiLineups = manager.aiRosterMoves = manager.aiTransactions = manager.aiTrades = false;
            manager.aiTactics = manager.aiTraining = false;
        }
        return true;
    }

    // Checked before the first write, so a refused hire leaves the old coach in place. With a
    // demand of 300, an old coach owed 400 and a salary of 250, the cost is 300 + 400 - 250 = 450:
    // 450 left passes, 449 doesn't.
    if (!hireCheckPasses(team.GetStaffMoneyRemaining(), staffHireCost(type, objects, quotedSalary)))
        return false;
    if (type == QUESTION_HIRE_HEAD_COACH) {
        // A manager who coached himself only gives up the bench, and nobody is paid off;
        // staffHireCost adds nothing in the same case, so the check and the action must change
        // together.
        if (manager.job == JOB_GM_HEAD_COACH)
            manager.job = JOB_GENERAL_MANAGER;
        else if (objects.headCoach)
            releaseStaff(team, *objects.headCoach, objects.headCoachIndex);
        // The new coach runs the bench; the manager keeps the front office.
        manager.aiLineups = manager.aiTactics = manager.aiTraining = true;
        manager.aiRosterMoves = manager.aiTransactions = manager.aiTrades = false;
        // He is paid the quoted demand, not the cost from the check, which may include the old
        // coach's compensation.
        hireStaff(team, staff, quotedSalary);
        team.headCoachId = objects.staffIndex;
    } else {
        hireStaff(team, staff, quotedSalary);
    }
    return true;
}

}  // namespace

QuestionReply answerQuestion(int type, int32_t quotedSalary, const QuestionSubject& subject)
{
    QuestionReply reply;
    switch (type) {
    case QUESTION_HIRE_HEAD_COACH:
    case QUESTION_RELEASE_HEAD_COACH:
    case QUESTION_HIRE_SCOUT:
    case QUESTION_RELEASE_SCOUT:
    case QUESTION_HIRE_ASSISTANT:
    case QUESTION_RELEASE_ASSISTANT:
        reply.changed = answerStaffQuestion(type, quotedSalary, subject);
        break;
    case QUESTION_RESIGN:
    case QUESTION_RESIGN_NATIONAL_TEAM:
        if (CPersonal* manager = CPersonal::get(subject.managerIndex)) {
            if (type == QUESTION_RESIGN)
                manager->LeaveTeam();
            else
                manager->nationalTeamId = -1;
            reply.changed = true;
            reply.managerLeft = true;
        }
        break;
    case QUESTION_DELETE_TOURNAMENT:
        // A deleted edition is one that is not held.
        if (CTournament* tournament = CTournament::get(subject.tournamentIndex)) {
            // The tournament object stays and is only flagged, so its index still finds it.
            tournament->m_bNotHeld = true;
            reply.changed = true;
        }
        break;
    case QUESTION_PICK_PLAYER:
    case QUESTION_PICK_PLAYER_FOR_YEARS:
        reply.relay = QuestionRelay::FinalizeDraftPick;
        break;
    case QUESTION_PROTECT_PLAYER:
        reply.relay = QuestionRelay::FinalizeDraftProtection;
        break;
    case QUESTION_DELETE_SAVE:
        reply.relay = QuestionRelay::DeleteSavedGame;
        break;
    case QUESTION_DELETE_ALL_MESSAGES:
        reply.relay = QuestionRelay::DeleteAllMessages;
        break;
    case QUESTION_FINISH_GAME:
        reply.relay = QuestionRelay::SimToEnd;
        break;
    case QUESTION_OFFER_SHEET:
        reply.relay = QuestionRelay::SubmitContractOffer;
        break;
    case QUESTION_STOP_PICKING:
        reply.relay = QuestionRelay::FinishDraft;
        break;
    case QUESTION_RETIRE:
        reply.relay = QuestionRelay::EndOfCareer;
        break;
    // QUESTION_NONE and unknown types end here with no change and no relay, which answerYes
    // reports as refused.
    default:
        break;
    }
    // Depends on the type alone, not on whether anything changed: a failed hire still refreshes
    // and closes, type 9 closes without a refresh, and type 17 does neither.
    reply.refresh = type != QUESTION_PICK_PLAYER && type != QUESTION_DELETE_SAVE
                    && type != QUESTION_PICK_PLAYER_FOR_YEARS && type != QUESTION_RETIRE;
    reply.close = type != QUESTION_RETIRE;
    return reply;
}
