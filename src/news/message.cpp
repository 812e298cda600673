// The message record in memory and its delivery into the open game's message list and inboxes.
#include "news/message.h"
#include "news/message_text_bytes.h"
#include "foundation/stream_utils.h"
#include "foundation/value_block.h"

#include "database/database.h"
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/text_checks.h"
#include "world/texts/text_engine.h"
#include "news/storyline_message.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <iterator>

namespace {

void fillSlot(int32_t* ids, int count, int32_t value)
{
    for (int i = 0; i < count; ++i) {
        if (ids[i] == -1) {
            ids[i] = value;
            return;
        }
    }
}

QDate worldToday()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

// The store of the text engine's "(nl)" marks and escaped line breaks as the inbox shows them.
QString cleanText(QString text, bool title)
{
    text.replace(QStringLiteral("(nl)"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\\n"), QStringLiteral(" "));
    text.replace(QStringLiteral("\n "), QStringLiteral("\n"));
    if (title)
        text.replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
    return text;
}

// The database frees and recognises stored messages through these hooks.
const bool g_hooksInstalled = [] {
    g_MessageRecordHooks.create = [] { return new Message; };
    g_MessageRecordHooks.destroy = [](Message* message) { delete message; };
    g_MessageRecordHooks.isDeleted = [](const Message& message) { return message.hidden; };
    g_MessageRecordHooks.markDeleted = [](Message& message, int32_t id) {
        message.hidden = true;
        message.id = id;
        // A placeholder has no text to write; left marked it would be written, and the file rewritten,
        // by the next save.
        message.textDirty = false;
    };
    g_MessageRecordHooks.save = [](const Message& message, QDataStream& out) { message.Write(out); };
    g_MessageRecordHooks.load = [](Message& message, QDataStream& in, int32_t fileVersion) {
        message.Read(in, fileVersion);
    };
    g_MessageRecordHooks.textChanged = [](const Message& message) { return message.textDirty; };
    g_MessageRecordHooks.markTextChanged = [](Message& message) { message.textDirty = true; };
    g_MessageRecordHooks.releaseSavedText = [](Message& message, int32_t fileId) {
        if (message.id == fileId)
            message.ReleaseSavedText();
    };
    // A started story's article reaches the inbox through the message code.
    if (!g_StorylineArticleHooks.post)
        g_StorylineArticleHooks.post = PostStorylineMessage;
    g_MessageRecordHooks.saveText = [](Message& message, const QString& path) {
        return saveMessageText(message, path);
    };
    return true;
}();

// A team of the list a message's teamListKind names: 1 the all-star teams, 2 the national teams, else the clubs.
const CTeam* teamOfList(uint8_t kind, int32_t id)
{
    switch (kind) {
    case 1: return CTeam::getAllStar(id);
    case 2: return CTeam::getNational(id);
    default: return CTeam::get(id);
    }
}

}  // namespace

QString messageCategoryName(int32_t category)
{
    // In the order of MessageCategory.
    static const char* const names[] = {"General News", "Transactions",  "Contracts",    "Game Performance",
                                        "Accomplishment", "Awards",      "Minor Awards", "Injury News"};
    return category >= 0 && category < int32_t(std::size(names)) ? QString::fromLatin1(names[category]) : QString();
}

QString Message::GetSenderName() const
{
    switch (senderKind) {
    case SenderTeam: {
        const CTeam* team = teamOfList(teamListKind, senderId);
        if (!team)
            team = teamOfList(teamListKind, teamIds[0]);
        return team ? team->GetFullName() : QString();
    }
    case SenderStaff: {
        const CPersonal* staff = CPersonal::get(senderId);
        return staff ? staff->GetFullName() : QStringLiteral("Coach");
    }
    case SenderPlayer: {
        const CPlayer* player = CPlayer::get(senderId);
        if (!player)
            player = CPlayer::get(playerIds[0]);
        return player ? player->GetFullName() : QString();
    }
    case SenderLeague: {
        const CLeague* league = CLeague::get(senderId);
        if (!league)
            league = CLeague::get(leagueIds[0]);
        return league ? league->GetName() : QString();
    }
    case SenderWorld: return QStringLiteral("World");
    case SenderTournament: {
        const CTournament* tournament = CTournament::get(senderId);
        // The name without year words keeps a space after its last word; the inbox shows it without.
        return tournament ? tournament->GetNameWithoutYear().trimmed() : QString();
    }
    default: return QString();
    }
}

Message::Message()
{
    for (int32_t& v : playerIds)
        v = -1;
    for (int32_t& v : teamIds)
        v = -1;
    for (int32_t& v : leagueIds)
        v = -1;
    for (int32_t& v : tournamentIds)
        v = -1;
}

void Message::EnsureText() const
{
    if (textLoaded)
        return;
    textLoaded = true;
    loadMessageText(*this);
}

void Message::ReleaseSavedText()
{
    if (textDirty || !textLoaded || id <= 0)
        return;
    textLoaded = false;
    title = QString();
    body = QString();
}

QString Message::GetTitle() const
{
    EnsureText();
    return title;
}

QString Message::GetBody() const
{
    EnsureText();
    return body;
}

namespace {
// The text without the text engine's error text: a letter whose template is missing keeps what else it says, and
// the error never reaches the game's message files (it would stay there after the text file is mended).
QString withoutErrorTexts(const QString& text)
{
    static const QString error = QString::fromLatin1(kTextCategoryNotFound);
    if (!text.contains(error))
        return text;
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("Message"), QStringLiteral("an error text was left out of a message"));
    QString clean = text;
    clean.remove(error);
    return clean;
}
}  // namespace

void Message::SetTitle(const QString& text)
{
    EnsureText();
    textDirty = true;
    title = withoutErrorTexts(text);
}

void Message::SetBody(const QString& text)
{
    EnsureText();
    textDirty = true;
    body = withoutErrorTexts(text);
}

void Message::AppendBody(const QString& text)
{
    const QString clean = withoutErrorTexts(text);
    if (clean.isEmpty())
        return;
    EnsureText();
    textDirty = true;
    body += clean;
}

void Message::AddPlayer(int32_t playerId) { fillSlot(playerIds, kPlayerSlots, playerId); }
void Message::AddTeam(int32_t teamId) { fillSlot(teamIds, kTeamSlots, teamId); }
void Message::AddLeague(int32_t leagueId) { fillSlot(leagueIds, kLeagueSlots, leagueId); }
void Message::AddTournament(int32_t tournamentId) { fillSlot(tournamentIds, kTournamentSlots, tournamentId); }

void Message::StampNews(int32_t newsCategory, int32_t newsDelivery, uint8_t level)
{
    date = worldToday();
    category = newsCategory;
    delivery = newsDelivery;
    newsLevel = level;
}

void Message::StampPersonal(const CPersonal* manager)
{
    date = worldToday();
    category = CategoryGeneralNews;
    delivery = DeliverToRecipient;
    recipientId = manager ? manager->GetId() : -1;
    newsLevel = 99;
}

namespace {

// The record of the current file version is a fixed run of plain values: a long career's tens of thousands of
// messages are written and read one block each, in the stream's byte order, instead of one stream call a value.
constexpr int32_t kBlockRecordVersion = 3;  // the record version of messages.dat that the block form reads
constexpr int kRecordBytes = 4 + 4 * Message::kPlayerSlots + 4 * Message::kTeamSlots + 4 * Message::kLeagueSlots +
                             6 * 4 + 8 + 1 + 1 + 1 + 4 + 1 + 4 * Message::kTournamentSlots + 4;

// Whether the stream writes the record's values as the block does, dates as 64-bit day numbers among them.
bool blockForm(const QDataStream& stream)
{
    return value_block::fits(stream) && stream.version() >= QDataStream::Qt_5_0;
}

}  // namespace

bool Message::Write(QDataStream& out) const
{
    if (blockForm(out)) {
        value_block::Writer<kRecordBytes> w;
        w(id);
        w(playerIds);
        w(teamIds);
        w(leagueIds);
        for (int32_t v : {delivery, category, senderKind, senderId, recipientId, action})
            w(v);
        w(qint64(date.toJulianDay()));
        w(hidden);
        w(bool(textDirty));
        w(newsLevel);
        w(textId);
        w(teamListKind);
        w(tournamentIds);
        w(storyId);
        w.writeTo(out);
        return out.status() == QDataStream::Ok;
    }
    out << id;
    for (int32_t v : playerIds)
        out << v;
    for (int32_t v : teamIds)
        out << v;
    for (int32_t v : leagueIds)
        out << v;
    out << delivery << category << senderKind << senderId << recipientId << action << date << hidden << textDirty
        << newsLevel << textId << teamListKind;
    for (int32_t v : tournamentIds)
        out << v;
    out << storyId;
    return out.status() == QDataStream::Ok;
}

bool Message::Read(QDataStream& in)
{
    return Read(in, g_iMessageFileVersion);
}

bool Message::Read(QDataStream& in, int32_t fileVersion)
{
    if (fileVersion == kBlockRecordVersion && blockForm(in)) {
        value_block::Reader<kRecordBytes> r(in, kRecordBytes);  // a record cut short leaves the stream failed
        r(id);
        r(playerIds);
        r(teamIds);
        r(leagueIds);
        for (int32_t* v : {&delivery, &category, &senderKind, &senderId, &recipientId, &action})
            r(*v);
        qint64 day = 0;
        r(day);
        date = clampedFileDate(QDate::fromJulianDay(day));
        bool dirty = false;
        r(hidden);
        r(dirty);
        textDirty = dirty;
        r(newsLevel);
        r(textId);
        r(teamListKind);
        r(tournamentIds);
        r(storyId);
        textLoaded = false;
        title.clear();
        body.clear();
        return in.status() == QDataStream::Ok;
    }
    in >> id;
    for (int32_t& v : playerIds)
        in >> v;
    for (int32_t& v : teamIds)
        in >> v;
    for (int32_t& v : leagueIds)
        in >> v;
    bool dirty = false;
    in >> delivery >> category >> senderKind >> senderId >> recipientId >> action >> date >> hidden >> dirty >>
        newsLevel >> textId;
    textDirty = dirty;
    date = clampedFileDate(date);
    if (fileVersion >= 1)
        in >> teamListKind;
    if (fileVersion >= 2)
        for (int32_t& v : tournamentIds)
            in >> v;
    if (fileVersion >= 3)
        in >> storyId;
    // The texts of the file's message come from its text file, not from whatever this object held.
    textLoaded = false;
    title.clear();
    body.clear();
    return in.status() == QDataStream::Ok;
}

QString messageTextPath(int32_t id)
{
    return g_pMessageTextDir ? QStringLiteral("%1/message%2.txt").arg(g_pMessageTextDir->path()).arg(id) : QString();
}

// A file that holds no text (isPlainText) is damaged: false, with the title "Damaged letter" and a body naming the
// file, and textDirty cleared, so that the file is kept as it is.
bool loadMessageText(const Message& message)
{
    message.textLoaded = true;
    // A message not yet stored has no text file.
    if (message.id <= 0 || !g_pMessageTextDir)
        return false;
    QFile file(messageTextPath(message.id));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The file holds the title's line and then the body exactly as it was written: the body is read back
    // whole, not line by line, so that a text saved again after a load keeps its bytes (no line break added at
    // its end).
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    // A text file that holds no text (random bytes, a cut multi-byte letter) is not shown as the letter: the
    // letter says its file is damaged, naming it, and the file stays as it is until the letter's text changes.
    if (!isPlainText(bytes)) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("Message"), QStringLiteral("damaged text file %1").arg(file.fileName()));
        message.title = QCoreApplication::translate("Message", "Damaged letter");
        message.body = QCoreApplication::translate("Message",
                                                   "The text of this letter could not be read: its file "
                                                   "messages/message%1.txt is damaged.")
                           .arg(message.id);
        message.textDirty = false;
        return false;
    }
    const QString text = QString::fromUtf8(bytes);
    const int end = text.indexOf(QLatin1Char('\n'));
    message.title = end < 0 ? text : text.left(end);
    if (message.title.endsWith(QLatin1Char('\r')))
        message.title.chop(1);
    message.body = end < 0 ? QString() : text.mid(end + 1);
    message.textDirty = false;
    return true;
}

QByteArray messageTextBytes(const QString& title, const QString& body)
{
    QString line = title;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    QByteArray bytes = line.toUtf8();
    bytes.append('\n');
    bytes.append(body.toUtf8());
    return bytes;
}

bool saveMessageText(Message& message, const QString& path)
{
    message.EnsureText();
    const QString target = path.isEmpty() ? messageTextPath(message.id) : path;
    if (target.isEmpty())
        return false;
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    // One write of the UTF-8 bytes: a season's save writes thousands of these small files, and a text stream
    // costs more to set up than the text is to write.
    const QByteArray bytes = messageTextBytes(message.title, message.body);
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    if (!written || file.error() != QFileDevice::NoError)
        return false;
    message.textDirty = false;
    return true;
}

void Message::CleanTexts()
{
    SetTitle(cleanText(GetTitle(), true));
    SetBody(cleanText(GetBody(), false));
    // The texts are built piece by piece and stay for as long as the game lives: kept at their length, not at
    // the room their building grew.
    title.squeeze();
    body.squeeze();
}

void DeliverMessage(Message* message, bool important)
{
    (void)g_hooksInstalled;
    if (!message)
        return;
    if (!g_DATABASE) {
        delete message;
        return;
    }
    g_DATABASE->DeliverMessage(message, important ? 1 : 0);
}
