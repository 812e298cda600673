// The manager's answer to an inbox message as the window takes it.
#include "app/news/inbox_answer_selection.h"

#include "app/navigation/app_globals.h"
#include "commands/news_commands.h"

void selectInboxAnswerSubject(const InboxAnswerSubject& subject)
{
    if (subject.teamId)
        g_CurrentTeam = *subject.teamId;
    if (subject.staffId)
        g_SelectedStaffId = *subject.staffId;
    if (subject.playerId)
        g_SelectedPlayerId = *subject.playerId;
    if (subject.tradeOfferId)
        g_CurrentTradeOfferId = *subject.tradeOfferId;
}

InboxAnswerSubject answerInboxMessage(int32_t messageId, int32_t answerCode)
{
    InboxAnswerSubject subject;
    InboxAnswerCode code;
    // Refused only for an old link (the letter answered, its offer closed since) or a number of no answer: the
    // letter, shown again, offers no such link any more, so there is nothing to tell.
    if (inboxAnswerCode(answerCode, code))
        (void)commands::answerInboxMessage(messageId, code, &subject);
    selectInboxAnswerSubject(subject);
    return subject;
}
