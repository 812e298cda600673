// Inbox answer links and the handling of the manager's answers.
#include "foundation/inbox_answers.h"

InboxServices g_InboxServices;
int32_t g_CurrentManagerIndex = -1;

const QString& GetStorylineAnswerLinks(int32_t, const QList<StorylineAnswer>&)
{
    static QString ring[3];
    return ring[0];
}
const QString& GetInboxAnswerLinks(int32_t)
{
    static QString ring[3];
    return ring[0];
}
void ProcessInboxAnswer(int32_t, int32_t) {}
