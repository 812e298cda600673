// The typed yes/no questions without widgets: the objects each type asks about, its header and lines, the hire check.
#pragma once

#include <QtCore/QString>
#include <cstdint>

class CLeague;
class CPersonal;
class CPlayer;
class CTeam;
class Draft;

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
// (g_CurrentManagerIndex), his club and its league, the selected staff member (g_SelectedStaffId), and the club's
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
StaffQuestionObjects staffQuestionObjects();

// The draft questions' objects: the selected player (g_SelectedPlayerId), the selected draft (g_SelectedDraftId),
// the selected league (g_CurrentLeagueId) and the manager's club.
struct DraftQuestionObjects
{
    CPlayer* player = nullptr;
    Draft* draft = nullptr;
    CLeague* league = nullptr;
    CTeam* team = nullptr;
};
DraftQuestionObjects draftQuestionObjects();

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

// The yearly salary a draft pick demands (types 9 and 12): his worth in the league for the club, rounded up to the
// money step; 0 without a player. Type 12 asks with entry terms.
int32_t draftPickSalaryDemand(int type, const DraftQuestionObjects& objects);
// The contract length a draft pick demands (type 12), worked out once and kept in the player record (its stored
// value B, which nothing else reads; 0 while not yet asked, so it is saved with the game): 3 years up to age 22
// or below 7.0 of perceived ability, else a draw by the salary's place on the league's scale, at most the rules'
// longest contract for own players. 0 without a player.
uint16_t draftPickYearsDemand(const DraftQuestionObjects& objects, int32_t salary);
// A drawn contract-draft length for the salary: 1 + a draw in [0, x] truncated, x 3 below the league's upper salary
// level, 5 below its top level, else 8; at most the rules' longest contract for own players, at least 1.
uint16_t drawnContractDraftLength(const CLeague* league, int32_t salary);

// Everything a question shows, built from the world when the dialog opens.
struct QuestionTexts
{
    QString header;
    QString line1;     // type 0 only
    QString question;  // the word-wrapped question line
    // A missing object the type needs (no manager, club, staff member or player): the question then says so and
    // OK is not offered.
    bool missing = false;
    // The hire check of types 0, 2 and 5.
    bool hasHireCheck = false;
    bool hirePasses = true;
    int32_t hireCost = 0;
    int32_t moneyRemaining = 0;
    // The yearly salary the hire question quotes; OK pays this one (a new demand would be a new draw).
    int32_t quotedSalary = 0;
};
// The texts of a question type; `callerText` is the text of the types that take one (15). Asking type 12 may store
// the pick's contract-length demand in the player.
QuestionTexts questionTexts(int type, const QString& callerText);
