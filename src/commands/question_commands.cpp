// The user's yes to a typed question.
#include "commands/question_commands.h"

#include <QtCore/QCoreApplication>

namespace commands {

CommandResult answerYes(int type, int32_t quotedSalary, const QuestionSubject& subject, QuestionReply* reply)
{
    const QuestionReply done = answerQuestion(type, quotedSalary, subject);
    // Filled in before the refusal test, so the caller learns whether to refresh and close even
    // when the command is refused; a null pointer skips the copy.
    if (reply)
        *reply = done;
    if (!done.changed && done.relay == QuestionRelay::None)
        return CommandResult::refused(
            QCoreApplication::translate("QuestionCommands", "The answer changes nothing in the world."));
    return CommandResult::done();
}

}  // namespace commands
