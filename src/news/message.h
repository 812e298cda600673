// Message: one news item or personal letter, and its delivery into the inboxes of the human managers.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>
#include <cstdint>

class CPersonal;
class Message;
class QDataStream;

// The text file of a message: "message<id>.txt" in g_pMessageTextDir, the title on the first line and the
// body after it.
QString messageTextPath(int32_t id);
// Reads title and body from the text file; false (texts unchanged) when there is no folder or file. Clears
// textDirty after a read.
bool loadMessageText(const Message& message);
// Writes title and body into `path` (the message's own text file when empty); clears textDirty on success.
// A line break in the title would come back as body, so it is written as a space.
bool saveMessageText(Message& message, const QString& path = QString());

// Who receives a message.
enum MessageDelivery : int32_t {
    DeliverToRecipient = 0,    // the one human manager named by recipientId
    DeliverToSubscribers = 1,  // every human manager subscribed to its category for one of its objects
    DeliverToAll = 2
};

// Subscription and filter categories.
enum MessageCategory : int32_t {
    CategoryGeneralNews = 0,
    CategoryTransactions = 1,
    CategoryContracts = 2,
    CategoryGamePerformance = 3,
    CategoryAccomplishment = 4,
    CategoryAwards = 5,
    CategoryMinorAwards = 6,
    CategoryInjuryNews = 7
};

// The category's name as the inbox shows it; the empty text outside the categories.
QString messageCategoryName(int32_t category);

// Kind of the sender named by senderId.
enum MessageSender : int32_t {
    SenderTeam = 0,
    SenderStaff = 1,
    SenderPlayer = 2,
    SenderLeague = 3,
    SenderWorld = 4,
    SenderTournament = 5
};

class Message
{
public:
    static constexpr int kPlayerSlots = 5;
    static constexpr int kTeamSlots = 5;
    static constexpr int kLeagueSlots = 2;
    static constexpr int kTournamentSlots = 2;

    Message();

    void SetTitle(const QString& text);
    // The subject is the title under the name the storyline hooks use.
    void SetSubject(const QString& text) { SetTitle(text); }
    void SetBody(const QString& text);
    void AppendBody(const QString& text);
    // Title and body are read from the message's text file on first access (see loadMessageText).
    QString GetTitle() const;
    QString GetBody() const;

    // Each stores the id in the first free (-1) slot of its kind; nothing happens when all are taken.
    // Who sent it, as the inbox names him: a team's full name (in the list teamListKind names), a staff
    // member's or active player's full name, a league's name, "World", a tournament's name without year
    // words. A team, player or league sender that cannot be found falls back to the first slot of its kind; a
    // missing staff member reads "Coach"; anything else the empty text.
    QString GetSenderName() const;

    // The texts in the form the inbox shows: the text engine's "(nl)" marks become line breaks, escaped breaks
    // blanks, and the title keeps no empty line.
    void CleanTexts();

    void AddPlayer(int32_t playerId);
    void AddTeam(int32_t teamId);
    void AddLeague(int32_t leagueId);
    void AddTournament(int32_t tournamentId);

    // The news stamp: today's date and the generator's category, delivery and news level.
    void StampNews(int32_t newsCategory, int32_t newsDelivery, uint8_t level);
    // The personal stamp: today's date, category 0, delivered to the manager alone, news level 99.
    void StampPersonal(const CPersonal* manager);

    // The record of "messages.dat" without title and body; Read takes the fields the file's record
    // version holds (g_iMessageFileVersion, or the one given). Both return the stream's state.
    bool Write(QDataStream& out) const;
    bool Read(QDataStream& in);
    bool Read(QDataStream& in, int32_t fileVersion);
    // Once its text is in its file (no change since it was written), the text leaves memory and is read back from
    // the file when next asked, as after a load: a long career's news is kept on disk, not twice.
    void ReleaseSavedText();

    int32_t playerIds[kPlayerSlots];
    int32_t teamIds[kTeamSlots];
    int32_t leagueIds[kLeagueSlots];
    int32_t tournamentIds[kTournamentSlots];
    int32_t delivery = -1;
    int32_t category = -1;
    uint8_t newsLevel = 0;
    uint8_t teamListKind = 0;
    int32_t senderKind = -1;
    int32_t senderId = -1;
    int32_t recipientId = -1;
    int32_t action = -1;
    QDate date;
    bool hidden = false;
    int32_t storyId = -1;
    int32_t textId = -1;
    mutable bool textDirty = true;  // title or body not yet in the message's text file
    bool breakPending = true;
    int32_t id = 0;

private:
    friend bool loadMessageText(const Message& message);
    friend bool saveMessageText(Message& message, const QString& path);
    void EnsureText() const;

    mutable bool textLoaded = false;
    mutable QString title;
    mutable QString body;
};

// Hands a finished message to the open game's delivery (DATABASE::DeliverMessage), `important` as its
// needs-answer flag. Without an open game the message is freed. Takes ownership.
void DeliverMessage(Message* message, bool important);
