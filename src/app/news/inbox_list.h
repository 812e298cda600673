// The manager's inbox without widgets: which messages are listed, their date rows, the message opened first,
// stepping over the rows, reading and deleting, and what the fact boxes beside a message show.
#pragma once

#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "news/inbox_answers.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

class CLeague;
class CPersonal;
class CPlayer;
class CTeam;
class Message;

// Whose messages the inbox screen lists.
enum class InboxMode { Inbox, TeamNews, LeagueNews };
// Team news when the team value is 0 or more, else league news when the league value is, else the inbox.
InboxMode inboxModeOf(int teamId, int leagueId);

// The list filter, as the combo box offers it (in this order). Codes 2016, 2017 and 2019 are understood but
// not offered; any other code lists every message.
struct InboxFilterEntry
{
    const char* text;  // translated by the screen
    int code;
};
constexpr int kInboxAllMessages = 2010;
constexpr int kInboxUnreadMessages = 2011;
constexpr int kInboxTransactions = 2012;
const QVector<InboxFilterEntry>& inboxFilterEntries();
// The entry of a code; the first ("All Messages") for a code the combo box does not offer.
int inboxFilterIndex(int code);

// Newest first: by date, later first, within one date the higher id first.
void sortInboxNewestFirst(QList<Message*>& messages);
// The messages the screen lists for the mode and filter, in display order; the inbox of the manager in
// control (g_CurrentManagerIndex) sorted newest first, the team and league news as the database gives them.
// Empty without an open game.
QList<Message*> inboxListedMessages(InboxMode mode, int teamId, int leagueId, int filterCode);

// The message opened when none is chosen: the newest, at the top of the list, whatever is read or unread (a list
// opened on its oldest unread letter stands halfway down, the newer letters above it out of sight), in the inbox
// as in team and league news. -1 for an empty list.
int firstInboxMessageId(const QList<Message*>& messages);

// One row of the list: a date row (message null) or a message row.
struct InboxRow
{
    QDate date;
    Message* message = nullptr;
    bool isDateRow() const { return message == nullptr; }
};
// The rows in list order: a date row before every message whose date differs from the last date row's;
// messages kept out of the team and league news (hidden) never get one.
QVector<InboxRow> inboxRows(const QList<Message*>& messages);
// The row index of the message (date rows count), -1 when it is not listed.
int inboxRowOf(const QVector<InboxRow>& rows, int messageId);

// Page Down: the nearest message row below the remembered row (from the first row when it is -1); -1 for none.
int nextInboxMessageRow(const QVector<InboxRow>& rows, int rememberedRow);
// Page Up: the nearest message row above; -1 for none, and always for a remembered row of 0 or -1.
int prevInboxMessageRow(const QVector<InboxRow>& rows, int rememberedRow);

// Showing a message in the inbox marks the manager's link read; true when it turned read (his unread counter
// is lowered by one). A message without a link for him is left alone.
bool markInboxMessageRead(int messageId, CPersonal* manager);
// Marks the manager's link of every listed message read; returns how many turned read, by which his unread
// counter was lowered. Other messages, listed or not by another filter, stay as they are.
int readAllInboxMessages(const QList<Message*>& listed, CPersonal* manager);

// A message about a trade or transfer offer declines it, unless it is closed or its reply countdown is
// still running. True when the offer was declined.
bool declineOfferOfMessage(const Message& message);
// Deletes the manager's inbox entry of the message: its offer declined (when `listed`), the link marked
// deleted and, when it was unread, the unread counter lowered. True when an unread message was deleted.
bool deleteInboxMessage(Message* message, bool listed, CPersonal* manager);
// Deletes every listed message as above; returns how many of them were unread.
int deleteAllInboxMessages(const QList<Message*>& listed, CPersonal* manager);

// What a message concerns, from its sender and its slots; any of them may be missing.
struct InboxFacts
{
    CTeam* team = nullptr;
    CTeam* secondTeam = nullptr;
    CPlayer* player = nullptr;
    bool playerRetired = false;
    CPersonal* staff = nullptr;
    CLeague* league = nullptr;
};
InboxFacts inboxFacts(const Message& message);

// One fact box: which kind and the object it shows.
struct InboxFactBox
{
    enum Kind { Team, Player, Staff, League } kind = Team;
    CTeam* team = nullptr;
    CPlayer* player = nullptr;
    CPersonal* staff = nullptr;
    CLeague* league = nullptr;
};
// Up to two boxes, left first, by priority: team, second team, player, staff member, league.
QVector<InboxFactBox> inboxFactBoxes(const InboxFacts& facts);

// The active players the body links ("player#<id>", in text order) for the browse list.
QList<CPlayer*> inboxLinkedPlayers(const QString& body);

// The text shown for a message: its body, and under a rule the answer links (or the replies its open story
// offers) when it has any.
QString inboxMessageText(const Message& message);
// The rule between a message's body and its answer links.
extern const char* const kInboxAnswerRule;

// The replies the open story of a message offers, in link order (the link carries the index); empty for a message
// of no waiting story.
QList<QPair<int32_t, QString>> inboxStoryReplies(const Message& message);
// A reply link clicked: the story goes on with reply `replyIndex`, the reply is written under the message and the
// message leaves the story. False, changing nothing, for a message, story or reply that does not exist.
bool answerInboxStoryline(int messageId, int replyIndex);

// What follows an answer link once the answer is carried out: the dialog when one is asked for, else the screen
// (the inbox again, with the answered message on view and its confirmation under it).
struct InboxFollowUpRequest
{
    ScreenRequest screen;
    DialogRequest dialog;
    int message = -1;  // the answered message

    bool opensDialog() const { return dialog.kind != DialogRequest::None; }
    bool operator==(const InboxFollowUpRequest& o) const
    {
        return screen == o.screen && dialog == o.dialog && message == o.message;
    }
};

// The follow-up of an answer to the message `messageId`, by one table of the answers that open something.
// "Finalize Offer" leads to the contract of the offer's player only when a human manager's club bought him; then it
// selects him. "Discuss Trade" asks for the trade page on the letter's offer.
InboxFollowUpRequest inboxAnswerFollowUp(int messageId, InboxAnswerCode answer);
// The same by the number the answer link carries; a number of no answer leaves the inbox on view.
InboxFollowUpRequest inboxAnswerFollowUp(int messageId, int answerNumber);
