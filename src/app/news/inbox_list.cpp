// The manager's inbox without widgets: the list, its rows and stepping, reading, deleting and the fact boxes.
#include "app/news/inbox_list.h"

#include "ai/trade_offer.h"
#include "database/database.h"
#include "news/inbox_answers.h"
#include "news/message.h"
#include "news/storyline.h"
#include "app/navigation/app_globals.h"
#include "app/trades/bought_transfer.h"
#include "commands/news_commands.h"
#include "commands/trade_commands.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>
#include <algorithm>

// Gets messages from the open game's database, arranges them into rows for display, and applies
// what the manager does with them. Read, deleted and done states are kept on the link between a
// message and a manager, and turning or deleting an unread link also lowers that manager's unread
// counter through a command. The displayed text is built on request from the body plus the links
// of answers still open. Story replies travel as list indexes, so showing and answering must both
// use the same reply list. Once an answer is carried out, a table decides which screen or dialog
// comes next.
const char* const kInboxAnswerRule = "<br>_________________________________________________<br><br>";

namespace {

// A team of the list the message's team kind names: 1 the all-star teams, 2 the national teams, else the clubs.
CTeam* teamOfKind(uint8_t kind, int32_t id)
{
    switch (kind) {
    case 1: return CTeam::getAllStar(id);
    case 2: return CTeam::getNational(id);
    default: return CTeam::get(id);
    }
}

// Null without an open game, without a manager, or when the database finds no link, so callers
// test the result before touching its flags.
MessageLink* managersLink(int messageId, const CPersonal* manager)
{
    if (!g_DATABASE || !manager)
        return nullptr;
    return g_DATABASE->FindMessageLink(messageId, manager->GetId());
}

// One fewer unread message; the counter never wraps below zero.
void lowerUnread(CPersonal* manager, int count)
{
    if (manager)
        (void)commands::lowerUnreadCount(*manager, count);  // a refusal (no message read) leaves the count as it is
}

}  // namespace

// The team value wins when both are given: (0, 5) is team news, since 0 counts as a real id.
InboxMode inboxModeOf(int teamId, int leagueId)
{
    if (teamId >= 0)
        return InboxMode::TeamNews;
    if (leagueId >= 0)
        return InboxMode::LeagueNews;
    return InboxMode::Inbox;
}

const QVector<InboxFilterEntry>& inboxFilterEntries()
{
    // inboxFilterIndex returns positions in this list, so reordering it changes the indexes the
    // combo box works with.
    static const QVector<InboxFilterEntry> entries = {
        {"All Messages", kInboxAllMessages}, {"Unread Messages", kInboxUnreadMessages},
        {"Transactions", kInboxTransactions}, {"General Messages", 2013},
        {"Contract News", 2014},              {"Awards", 2018},
        {"Injury News", 2020},
    };
    return entries;
}

int inboxFilterIndex(int code)
{
    const QVector<InboxFilterEntry>& entries = inboxFilterEntries();
    // 2012 gives index 2; 2016 is not in the list and falls back to 0.
    for (int i = 0; i < entries.size(); ++i)
        if (entries.at(i).code == code)
            return i;
    return 0;
}

void sortInboxNewestFirst(QList<Message*>& messages)
{
    std::stable_sort(messages.begin(), messages.end(), [](const Message* a, const Message* b) {
        if (a->date != b->date)
            return a->date > b->date;
        // The id breaks ties between messages of one date, so the order does not depend on how the
        // database filled the list. Both comparisons dereference their pointers, so the list must
        // hold no null.
        return a->id > b->id;
    });
}

QList<Message*> inboxListedMessages(InboxMode mode, int teamId, int leagueId, int filterCode)
{
    QList<Message*> list;
    // The list is still empty here, which is also the answer when no game is open.
    if (!g_DATABASE)
        return list;
    switch (mode) {
    case InboxMode::TeamNews:
        g_DATABASE->GetTeamNews(list, teamId, filterCode);
        break;
    case InboxMode::LeagueNews:
        g_DATABASE->GetLeagueNews(list, leagueId, filterCode);
        break;
    case InboxMode::Inbox:
        // The unread folder asks the links; "Unread Messages" in the news lists shows all (the database's own rule).
        g_DATABASE->GetInboxMessages(list, filterCode);
        sortInboxNewestFirst(list);
        break;
    }
    return list;
}

int firstInboxMessageId(const QList<Message*>& messages)
{
    // Depends on the list already being in display order with a non-null first entry.
    return messages.isEmpty() ? -1 : messages.first()->id;
}

QVector<InboxRow> inboxRows(const QList<Message*>& messages)
{
    QVector<InboxRow> rows;
    // A start date far before the messages' dates, so the first visible message differs from it
    // and gets its date row.
    QDate lastDateRow(1800, 1, 1);
    for (Message* message : messages) {
        if (!message)
            continue;
        // A hidden message also leaves lastDateRow alone. If a hidden and then a visible message
        // share a new date, the rows are hidden message, date row, visible message, so the visible
        // one still gets its heading.
        if (!message->hidden && message->date != lastDateRow) {
            rows.append(InboxRow{message->date, nullptr});
            lastDateRow = message->date;
        }
        rows.append(InboxRow{message->date, message});
    }
    return rows;
}

int inboxRowOf(const QVector<InboxRow>& rows, int messageId)
{
    // Date rows carry a null message, so that is tested before the id is read.
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i).message && rows.at(i).message->id == messageId)
            return i;
    return -1;
}

int nextInboxMessageRow(const QVector<InboxRow>& rows, int rememberedRow)
{
    // With rows date, message, message, date, message, a remembered row of 2 skips the date at 3
    // and returns 4. A remembered row past the end returns -1.
    for (int i = rememberedRow < 0 ? 0 : rememberedRow + 1; i < rows.size(); ++i)
        if (!rows.at(i).isDateRow())
            return i;
    return -1;
}

int prevInboxMessageRow(const QVector<InboxRow>& rows, int rememberedRow)
{
    if (rememberedRow <= 0)
        return -1;
    // The remembered row may come from a longer list, so it is clamped first: 9 with five rows
    // starts the search at row 4.
    for (int i = std::min(rememberedRow, int(rows.size())) - 1; i >= 0; --i)
        if (!rows.at(i).isDateRow())
            return i;
    return -1;
}

bool markInboxMessageRead(int messageId, CPersonal* manager)
{
    MessageLink* link = managersLink(messageId, manager);
    // Stopping at a link already read keeps the counter from being lowered again each time the
    // message is reopened.
    if (!link || link->read)
        return false;
    link->read = true;
    lowerUnread(manager, 1);
    return true;
}

int readAllInboxMessages(const QList<Message*>& listed, CPersonal* manager)
{
    int turned = 0;
    for (const Message* message : listed) {
        MessageLink* link = message ? managersLink(message->id, manager) : nullptr;
        if (link && !link->read) {
            // The flag is set inside the loop, so a message listed twice is counted once.
            link->read = true;
            ++turned;
        }
    }
    // The counter is lowered in one step by the total, not once per message.
    lowerUnread(manager, turned);
    return turned;
}

bool declineOfferOfMessage(const Message& message)
{
    // The message's action holds the id of its trade offer; a negative value means there is none.
    TradeOffer* offer = message.action >= 0 ? TradeOffer::get(message.action) : nullptr;
    return offer && commands::declineTradeOffer(*offer);
}

bool deleteInboxMessage(Message* message, bool listed, CPersonal* manager)
{
    if (!message)
        return false;
    // This comes before the link is looked up, so the offer is declined even when the manager has
    // no link to the message.
    if (listed)
        declineOfferOfMessage(*message);
    MessageLink* link = managersLink(message->id, manager);
    if (!link)
        return false;
    const bool wasUnread = !link->read;
    // The link is marked, not removed, and the message itself stays in the database.
    link->deleted = true;
    if (wasUnread)
        lowerUnread(manager, 1);
    // False does not mean that nothing was deleted: a message already read is deleted too and
    // returns false. deleteAllInboxMessages counts on this to total the unread ones.
    return wasUnread;
}

int deleteAllInboxMessages(const QList<Message*>& listed, CPersonal* manager)
{
    int unread = 0;
    // Passing true declines the offer of each message as well; null entries are skipped by the
    // callee.
    for (Message* message : listed)
        if (deleteInboxMessage(message, true, manager))
            ++unread;
    return unread;
}

InboxFacts inboxFacts(const Message& m)
{
    InboxFacts facts;
    // The sender fills its own fact first; the slots below fill in the facts the sender does not
    // cover.
    switch (m.senderKind) {
    case SenderTeam: facts.team = teamOfKind(m.teamListKind, m.senderId); break;
    case SenderStaff: facts.staff = CPersonal::get(m.senderId); break;
    case SenderPlayer: facts.player = CPlayer::get(m.senderId); break;
    case SenderLeague: facts.league = CLeague::get(m.senderId); break;
    default: break;
    }
    CTeam* firstSlotTeam = teamOfKind(m.teamListKind, m.teamIds[0]);
    // When the sender is a team that cannot be found, the slot does not stand in for it, and there
    // is then no second team either.
    if (!facts.team && m.senderKind != SenderTeam)
        facts.team = firstSlotTeam;
    // The second team is the one the first is not. Sender 7 with slots {7, 12} takes slot 1, and
    // with slots {12, 7} takes slot 0; both give 12.
    if (facts.team)
        facts.secondTeam = firstSlotTeam == facts.team ? teamOfKind(m.teamListKind, m.teamIds[1]) : firstSlotTeam;
    if (!facts.player && m.senderKind != SenderPlayer) {
        // The slot encodes retired players as negative numbers: -1 is no player, -2 is retired id
        // 0 and -7 is retired id 5.
        const int32_t id = m.playerIds[0];
        if (id >= 0) {
            facts.player = CPlayer::get(id);
        } else if (id < -1) {
            facts.player = CPlayer::getRetired(-(id + 2));
            facts.playerRetired = facts.player != nullptr;
        }
    }
    if (!facts.league && m.senderKind != SenderLeague)
        facts.league = CLeague::get(m.leagueIds[0]);
    // Last resort, reached when neither the sender nor the slot gave a player; the first such link
    // in the body decides.
    if (!facts.player) {
        // A retired player may be named only by a link in the text.
        static const QRegularExpression retiredLink(QStringLiteral("player_retired#(\\d+)"));
        const QRegularExpressionMatch match = retiredLink.match(m.GetBody());
        if (match.hasMatch()) {
            facts.player = CPlayer::getRetired(match.captured(1).toInt());
            facts.playerRetired = facts.player != nullptr;
        }
    }
    return facts;
}

QVector<InboxFactBox> inboxFactBoxes(const InboxFacts& facts)
{
    QVector<InboxFactBox> boxes;
    // Calls after the second box are ignored, so the order of the calls below is the priority.
    // Team, second team and player together drop the player; player, staff and league drop the
    // league.
    auto add = [&boxes](bool present, InboxFactBox::Kind kind, CTeam* team, CPlayer* player, CPersonal* staff,
                        CLeague* league) {
        if (!present || boxes.size() >= 2)
            return;
        InboxFactBox box;
        box.kind = kind;
        box.team = team;
        box.player = player;
        box.staff = staff;
        box.league = league;
        boxes.append(box);
    };
    add(facts.team, InboxFactBox::Team, facts.team, nullptr, nullptr, nullptr);
    // Both team slots can name the same club, which would otherwise fill both boxes with it.
    add(facts.secondTeam && facts.secondTeam != facts.team, InboxFactBox::Team, facts.secondTeam, nullptr, nullptr,
        nullptr);
    add(facts.player, InboxFactBox::Player, nullptr, facts.player, nullptr, nullptr);
    add(facts.staff, InboxFactBox::Staff, nullptr, nullptr, facts.staff, nullptr);
    add(facts.league, InboxFactBox::League, nullptr, nullptr, nullptr, facts.league);
    return boxes;
}

QList<CPlayer*> inboxLinkedPlayers(const QString& body)
{
    QList<CPlayer*> players;
    // "player#" itself, not "player_retired#" or "player_career#": the id runs to the next blank.
    static const QRegularExpression link(QStringLiteral("(?<![_a-z])player#([^\\s]+)"));
    // Matches are taken in text order and not merged, so a player linked twice appears twice in
    // the list.
    QRegularExpressionMatchIterator it = link.globalMatch(body);
    while (it.hasNext()) {
        bool ok = false;
        // The id ends at the first character that is no digit (a quote or the end of the anchor).
        const QString id = it.next().captured(1);
        // From a capture such as 123">Smith the scan stops at 3 and the value is 123. With no
        // leading digits the text is empty, the conversion fails and the link is skipped.
        int end = 0;
        while (end < id.size() && (id.at(end).isDigit() || (end == 0 && id.at(end) == QLatin1Char('-'))))
            ++end;
        const int value = id.left(end).toInt(&ok);
        // Ids that give no player are left out, so the list holds no null pointers.
        if (CPlayer* player = ok && value >= 0 ? CPlayer::get(value) : nullptr)
            players.append(player);
    }
    return players;
}

namespace {

// A proposal whose offer has been carried out, refused, cancelled or replaced keeps no answer links: its letter
// no longer sends the manager to links that are not there.
QString withoutStaleTradeDeadline(const QString& body)
{
    // Matched as exact text, so it has to stay identical to the sentence in the letter; a body
    // worded differently is returned unchanged.
    static const QString deadline =
        QStringLiteral("You have 14 days to complete or reject the trade. Use the links below.");
    if (!body.contains(deadline))
        return body;
    // Works on a copy, so the message keeps its stored body.
    QString text = body;
    text.replace(deadline, QStringLiteral("This proposal is no longer open."));
    return text;
}

// The sender of a letter (a club, a staff member); -1 for no such letter.
int32_t letterSender(int messageId)
{
    const Message* message = g_DATABASE && messageId >= 1 ? g_DATABASE->GetMessage(messageId) : nullptr;
    return message ? message->senderId : -1;
}

}  // namespace

QString inboxMessageText(const Message& message)
{
    QString text = message.GetBody();
    QString links;
    STORYLINE_ENGINE* engine = g_DATABASE ? g_DATABASE->m_pStorylineEngine : nullptr;
    // A letter with a storyId of 0 or more takes this branch even when its story is over, and then
    // gets no ordinary answer links. answerInboxStoryline sets the id to 0, so answered letters
    // stay here.
    if (message.storyId >= 0 && engine) {
        const ONGOING_STORY* story = engine->findOngoingStory(message.storyId);
        if (story && story->waiting && !story->finished) {
            // The link carries the reply's index in the story's list of replies.
            QList<StorylineAnswer> replies;
            // answerInboxStoryline asks for this same list again and picks by index, so both must
            // see the same order.
            const QList<QPair<int32_t, QString>> options = inboxStoryReplies(message);
            for (int i = 0; i < options.size(); ++i)
                replies.append(StorylineAnswer{i, options.at(i).second});
            if (!replies.isEmpty())
                links = GetStorylineAnswerLinks(message.id, replies);
        }
    } else {
        links = GetInboxAnswerLinks(message.id);
    }
    // The deadline sentence is replaced only when no link is left; while the offer can still be
    // answered it stays as written.
    if (!links.isEmpty())
        text += QLatin1String(kInboxAnswerRule) + links;
    else
        text = withoutStaleTradeDeadline(text);
    return text;
}

QList<QPair<int32_t, QString>> inboxStoryReplies(const Message& message)
{
    STORYLINE_ENGINE* engine = g_DATABASE ? g_DATABASE->m_pStorylineEngine : nullptr;
    const ONGOING_STORY* story = engine && message.storyId >= 0 ? engine->findOngoingStory(message.storyId) : nullptr;
    // A story that is not waiting or is already finished has no replies, which makes old reply
    // links fail the index check in answerInboxStoryline.
    if (!story || !story->waiting || story->finished)
        return {};
    // The replies belong to the story's current article, so the list can change when the story
    // moves on.
    return engine->replyOptions(story->storyline_id, story->current_article);
}

bool answerInboxStoryline(int messageId, int replyIndex)
{
    Message* message = g_DATABASE && messageId >= 1 ? g_DATABASE->GetMessage(messageId) : nullptr;
    if (!message)
        return false;
    // Fetched before the story advances and held as a copy, because the chosen reply's text is
    // still needed after AnswerStory. In each pair the first value goes to the story and the
    // second is the text shown.
    const QList<QPair<int32_t, QString>> replies = inboxStoryReplies(*message);
    // The index comes from a clicked link that may be older than the story's present state, so it
    // is checked against the current list.
    if (replyIndex < 0 || replyIndex >= replies.size())
        return false;
    // The reply is written only once the story has taken it.
    if (!g_DATABASE->AnswerStory(message->storyId, replies.at(replyIndex).first))
        return false;
    // The reply becomes part of the stored body, so it shows each time the message is opened
    // again.
    message->AppendBody(QStringLiteral("<br>_________________________________________________") +
                        QObject::tr("<br><br>You have replied with: ") + replies.at(replyIndex).second);
    message->storyId = 0;
    // Answered: the message no longer stands out as waiting for the manager.
    if (MessageLink* link = managersLink(messageId, CPersonal::get(g_CurrentManagerIndex)))
        link->done = true;
    return true;
}

namespace {

// Null when no game is open or the id is below 1; the table's functions check for it before
// reading the letter.
const Message* answeredLetter(int messageId)
{
    return g_DATABASE && messageId >= 1 ? g_DATABASE->GetMessage(messageId) : nullptr;
}

// What each answer opens once it is carried out; an answer without a row leaves the inbox on view. The club that
// offers the job and the staff member who asks for a contract are the letter's sender.
struct FollowUpRow
{
    InboxAnswerCode answer;
    // A plain function pointer, so the lambdas in the table cannot capture anything and work from
    // the request and the message id alone.
    void (*follow)(InboxFollowUpRequest& next, int messageId);
};
// Each function changes just the part of the request it needs. A row that sets a dialog leaves the
// screen on the inbox, and opensDialog() tells the caller which of the two applies.
const FollowUpRow kFollowUps[] = {
    {InboxAnswerCode::FinalizeOffer,
     [](InboxFollowUpRequest& next, int messageId) {
         const Message* message = answeredLetter(messageId);
         // Without a letter or a contract to go to, the request keeps the inbox screen it started
         // with.
         if (message)
             if (const std::optional<ScreenRequest> contract = contractAfterBoughtTransfer(message->action))
                 next.screen = *contract;
     }},
    // "Discuss Trade": the trade page on the offer the letter was written about.
    {InboxAnswerCode::DiscussTrade,
     [](InboxFollowUpRequest& next, int messageId) {
         const Message* message = answeredLetter(messageId);
         // A letter that cannot be found still opens the trade page, with -1 as the offer id.
         next.screen = ScreenRequest::tradeOffer(message ? message->action : -1);
     }},
    {InboxAnswerCode::NegotiateJobOffer,
     [](InboxFollowUpRequest& next, int messageId) {
         next.dialog = DialogRequest::applyForJob(messageId, letterSender(messageId));
     }},
    {InboxAnswerCode::NegotiateExtension,
     [](InboxFollowUpRequest& next, int messageId) {
         // An extension uses the same dialog as a job offer, with the letter's sender as the club.
         next.dialog = DialogRequest::applyForJob(messageId, letterSender(messageId));
     }},
    {InboxAnswerCode::NegotiateStaffContract,
     [](InboxFollowUpRequest& next, int messageId) {
         next.dialog = DialogRequest::signStaff(messageId, letterSender(messageId));
     }},
    {InboxAnswerCode::NegotiateAgain,
     [](InboxFollowUpRequest& next, int) { next.screen = ScreenRequest::contractOffer(); }},
    {InboxAnswerCode::AssignScoutingJob,
     [](InboxFollowUpRequest& next, int) { next.screen = ScreenRequest::scouting(); }},
    {InboxAnswerCode::NominatePlayer,
     [](InboxFollowUpRequest& next, int messageId) { next.dialog = DialogRequest::nominateForHof(messageId); }},
    {InboxAnswerCode::SubmitVote,
     [](InboxFollowUpRequest& next, int messageId) { next.dialog = DialogRequest::voteForHof(messageId); }},
    {InboxAnswerCode::AssignNumbers,
     [](InboxFollowUpRequest& next, int messageId) { next.dialog = DialogRequest::assignNumbers(messageId); }},
    {InboxAnswerCode::ReviewNumberChanges,
     [](InboxFollowUpRequest& next, int messageId) { next.dialog = DialogRequest::changeNumbers(messageId); }},
};

}  // namespace

InboxFollowUpRequest inboxAnswerFollowUp(int messageId, InboxAnswerCode answer)
{
    InboxFollowUpRequest next;
    next.message = messageId;
    // Set before the table is searched, so an answer without a row returns to the answered
    // message.
    next.screen = ScreenRequest::news(messageId, -1, -1);
    // The follow-ups open their screens without a strip of their own, so the sub-menu strip on view stays.
    for (const FollowUpRow& row : kFollowUps)
        if (row.answer == answer)
            row.follow(next, messageId);
    return next;
}

InboxFollowUpRequest inboxAnswerFollowUp(int messageId, int answerNumber)
{
    // Has no value yet; it is read only after inboxAnswerCode has returned true.
    InboxAnswerCode answer;
    if (inboxAnswerCode(answerNumber, answer))
        return inboxAnswerFollowUp(messageId, answer);
    // The same starting request as in the overload above, with no table lookup because there is no
    // answer to look up.
    InboxFollowUpRequest next;
    next.message = messageId;
    next.screen = ScreenRequest::news(messageId, -1, -1);
    return next;
}

