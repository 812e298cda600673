// The user's yes to a typed question: what it changes in the world (staff hired or released, the manager resigned,
// a tournament deleted) and the request it hands on.
#pragma once

#include "commands/question_answers.h"
#include "commands/command_result.h"

namespace commands {

// Carries out the yes to the question type (quotedSalary: the demand a hire question showed); the reply (what
// the window does next) goes to `reply`. Refused when it neither changed the world nor hands a request on
// (objects missing, a hire that fails its check).
CommandResult answerYes(int type, int32_t quotedSalary, const QuestionSubject& subject, QuestionReply* reply);

}  // namespace commands
