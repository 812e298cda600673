// The typed yes/no questions without widgets: the objects each type asks about, its header and lines, the hire check.
#pragma once

#include "app/navigation/dialog_request.h"
#include "commands/question_types.h"

#include <QtCore/QString>
#include <cstdint>

class CLeague;
class CPersonal;
class CPlayer;
class CTeam;
class Draft;

// The draft questions' objects: the subject's player, draft and league, and the manager's club.
struct DraftQuestionObjects
{
    CPlayer* player = nullptr;
    Draft* draft = nullptr;
    CLeague* league = nullptr;
    CTeam* team = nullptr;
};
DraftQuestionObjects draftQuestionObjects(const DialogSubject& subject);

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

// Everything a question shows, built from the world and the question's subject when the dialog opens.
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
// The texts of a question type about its subject (the staff member, the draft's player, the tournament);
// `callerText` is the text of the types that take one (15). Asking type 12 may store the pick's contract-length
// demand in the player.
QuestionTexts questionTexts(int type, const QString& callerText, const DialogSubject& subject);
