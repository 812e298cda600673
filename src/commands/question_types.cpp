// The typed questions' staff objects, hire check and its cost.
#include "commands/question_types.h"

#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player_contract_support.h"
#include "world/teams/team.h"

#include <algorithm>
#include <limits>

namespace {

bool isHeadCoachJob(int32_t job)
{
    return job == JOB_GM_HEAD_COACH || job == JOB_HEAD_COACH;
}

}  // namespace

StaffQuestionObjects staffQuestionObjects(int32_t managerIndex, int32_t staffId)
{
    StaffQuestionObjects objects;
    objects.manager = CPersonal::get(managerIndex);
    if (objects.manager)
        objects.managerIndex = managerIndex;
    objects.team = objects.manager ? CTeam::get(objects.manager->teamId) : nullptr;
    objects.league = objects.team ? CLeague::get(objects.team->leagueId) : nullptr;
    objects.staff = CPersonal::get(staffId);
    if (objects.staff)
        objects.staffIndex = staffId;
    if (objects.team) {
        const int32_t coach = objects.team->GetHeadCoach();
        CPersonal* person = CPersonal::get(coach);
        if (person && coach != objects.managerIndex && coach != objects.staffIndex && isHeadCoachJob(person->job)
            && person->teamId == objects.team->id) {
            objects.headCoach = person;
            objects.headCoachIndex = coach;
        }
    }
    return objects;
}

bool isStaffHireQuestion(int type)
{
    return type == QUESTION_HIRE_HEAD_COACH || type == QUESTION_HIRE_SCOUT || type == QUESTION_HIRE_ASSISTANT;
}

bool isStaffReleaseQuestion(int type)
{
    return type == QUESTION_RELEASE_HEAD_COACH || type == QUESTION_RELEASE_SCOUT
           || type == QUESTION_RELEASE_ASSISTANT;
}

int32_t staffHireCost(int type, const StaffQuestionObjects& objects, int32_t demand)
{
    int64_t cost = demand;
    // The head coach who goes is paid off but draws his salary no more; a GM / Head Coach keeps his own post and
    // sends nobody away, so nothing is taken off for him.
    if (type == QUESTION_HIRE_HEAD_COACH && objects.manager && objects.manager->job != JOB_GM_HEAD_COACH
        && objects.headCoach)
        cost += int64_t(GetStaffCompensation(objects.headCoachIndex)) - objects.headCoach->salary;
    return int32_t(std::clamp<int64_t>(cost, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

