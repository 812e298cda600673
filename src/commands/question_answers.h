// What a yes to a typed question does, without widgets: the world changes the question makes itself and the
// request it hands on to whoever acts on it.
#pragma once

#include <cstdint>

// The request a yes hands on (the dialog emits the signal of that name).
enum class QuestionRelay {
    None,
    FinalizeDraftPick,        // types 9 and 12
    FinalizeDraftProtection,  // type 10
    DeleteSavedGame,          // type 11
    DeleteAllMessages,        // type 13
    SimToEnd,                 // type 14
    SubmitContractOffer,      // type 15
    FinishDraft,              // type 16
    EndOfCareer               // type 17
};

struct QuestionReply
{
    // The world was changed (staff hired or released, the manager resigned, a tournament deleted).
    bool changed = false;
    // The manager left his club or national team: the home screen, the manager menu and the top bar follow.
    bool managerLeft = false;
    QuestionRelay relay = QuestionRelay::None;
    // Refresh the screen on view (not for 9, 11, 12 and 17, whose receivers refresh themselves).
    bool refresh = true;
    // Close the dialog (not for 17, which the end-of-career dialog replaces).
    bool close = true;
};

// What the question is about: the human manager (the resignations, the staff questions' club), the selected staff
// member and the selected tournament (type 8).
struct QuestionSubject
{
    int32_t managerIndex = -1;
    int32_t staffId = -1;
    int32_t tournamentIndex = -1;
};

// Carries out a yes to the question type for its subject. quotedSalary is the demand the hire
// question showed (types 0, 2 and 5 pay it). A question whose objects are missing, or a hire that fails the
// check, changes nothing; its reply still refreshes and closes.
QuestionReply answerQuestion(int type, int32_t quotedSalary, const QuestionSubject& subject);
