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
    const InboxAnswerSubject subject = ProcessInboxAnswer(messageId, answerCode);
    // Refused only for a club gone since its letter, which leaves no owner to tell and the letter answered all
    // the same: nothing to show.
    if (subject.turnedDownClubId)
        (void)commands::turnDownContractExtension(*subject.turnedDownClubId);
    selectInboxAnswerSubject(subject);
    return subject;
}
