// The typed questions' types and what a staff question acts on: its objects, the hire check and its cost.
#pragma once

#include <cstdint>

class CLeague;
class CPersonal;
class CTeam;

// The question types the question dialog knows.
enum QuestionType : int {
    QUESTION_HIRE_HEAD_COACH = 0,
    QUESTION_RELEASE_HEAD_COACH = 1,
    QUESTION_HIRE_SCOUT = 2,
    QUESTION_RELEASE_SCOUT = 3,
    QUESTION_NONE = 4,
    QUESTION_HIRE_ASSISTANT = 5,
    QUESTION_RELEASE_ASSISTANT = 6,
    QUESTION_RESIGN = 7,
    QUESTION_DELETE_TOURNAMENT = 8,
    QUESTION_PICK_PLAYER = 9,
    QUESTION_PROTECT_PLAYER = 10,
    QUESTION_DELETE_SAVE = 11,
    QUESTION_PICK_PLAYER_FOR_YEARS = 12,
    QUESTION_DELETE_ALL_MESSAGES = 13,
    QUESTION_FINISH_GAME = 14,
    QUESTION_OFFER_SHEET = 15,
    QUESTION_STOP_PICKING = 16,
    QUESTION_RETIRE = 17,
    QUESTION_RESIGN_NATIONAL_TEAM = 18
};

// What the staff questions (types 0 to 6) act on, looked up from the selection: the human manager
// (managerIndex), his club and its league, the selected staff member (staffId), and the club's
// head coach, a staff member other than the manager and the selected one whose job is a head coach's (the team's
// own fallbacks, a scout or the general manager, are nobody to release). Null where nothing fits.
struct StaffQuestionObjects
{
    CPersonal* manager = nullptr;
    int32_t managerIndex = -1;
    CTeam* team = nullptr;
    CLeague* league = nullptr;
    CPersonal* staff = nullptr;
    int32_t staffIndex = -1;
    CPersonal* headCoach = nullptr;
    int32_t headCoachIndex = -1;
};
StaffQuestionObjects staffQuestionObjects(int32_t managerIndex, int32_t staffId);

// The hire check: the money left for staff must not be less than the cost (a cost equal to it passes).
inline bool hireCheckPasses(int32_t moneyRemaining, int32_t cost)
{
    return !(moneyRemaining < cost);
}

// The cost the hire check compares for a staff hire: the demand, and for a head coach who replaces one that is
// released, that coach's compensation less the salary he no longer draws.
int32_t staffHireCost(int type, const StaffQuestionObjects& objects, int32_t demand);

// Whether a type releases a staff member of the manager's club, or hires one.
bool isStaffHireQuestion(int type);
bool isStaffReleaseQuestion(int type);
