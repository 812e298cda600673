// The manager's answer to an inbox message as the window takes it: the answer carried out, its subject selected.
#pragma once

#include "news/inbox_answers.h"

#include <cstdint>

// Makes what the answer hands on the window's selection (the club, staff member, player or trade offer the
// next screen acts on); a part the answer leaves empty keeps its selection.
void selectInboxAnswerSubject(const InboxAnswerSubject& subject);

// The answer carried out (commands::answerInboxMessage), then its subject selected.
InboxAnswerSubject answerInboxMessage(int32_t messageId, int32_t answerCode);
