// The Game stream inside "leagues.dat" and "tournaments.dat", and lists of games in it.
#include "world/leagues/game.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/stream_utils.h"
#include "foundation/value_block.h"
#include "platform/thread_shares.h"
#include "world/players/player.h"
#include "world/players/player_stream_ids.h"
#include "world/players/record_codec.h"
#include "world/stat_lines.h"

#include <QtCore/QDataStream>
#include <QtCore/QVarLengthArray>
#include <QtCore/QtAlgorithms>
#include <QtCore/QtEndian>
#include <algorithm>

namespace {

constexpr int64_t kEventBytesWithoutDetail3 = 6 * 2 + 4 * 4 + 2 * 2;

void traceGameFailure(const QString& problem)
{
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("Game::Load"), problem);
}

// A run of int32 values written as one block in the stream's (big-endian) byte order: the games of a long career
// name tens of thousands of lineups, and one stream call a value costs more than the value.
void writeInt32s(QDataStream& out, const int32_t* values, int count)
{
    if (out.byteOrder() != QDataStream::BigEndian) {
        for (int i = 0; i < count; ++i)
            out << values[i];
        return;
    }
    char bytes[256];
    while (count > 0) {
        const int n = std::min(count, int(sizeof bytes / 4));
        for (int i = 0; i < n; ++i)
            qToBigEndian(quint32(values[i]), bytes + 4 * i);
        out.writeRawData(bytes, 4 * n);
        values += n;
        count -= n;
    }
}

// Reads `count` int32 values (a count readCount gave): one block where the device bounds the count (a file read
// into memory), value by value otherwise, grown as they come, since on a sequential device the count is not
// bounded.
bool readInt32s(QDataStream& in, int32_t count, QVector<int32_t>& values)
{
    values.clear();
    const QIODevice* device = in.device();
    if (device && !device->isSequential() && in.byteOrder() == QDataStream::BigEndian) {
        values.resize(count);
        char* bytes = reinterpret_cast<char*>(values.data());
        if (in.readRawData(bytes, 4 * count) != 4 * count)
            return false;
        for (int32_t& value : values)
            value = int32_t(qFromBigEndian<quint32>(&value));
        return streamOk(in);
    }
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        int32_t value = 0;
        in >> value;
        values.append(value);
    }
    return streamOk(in);
}

// The same from the file's bytes in memory.
bool readInt32s(record_codec::Reader& in, int32_t count, QVector<int32_t>& values)
{
    values.resize(count);
    for (int32_t& value : values)
        in >> value;
    return streamOk(in);
}

// The fixed head of a game record in the stream's big-endian form, one block for its twenty-one values.
constexpr int kHeadBytes = 6 * 4 + 1 + 3 * 2 + 5 * 4 + 3 * 2 + 3 * 4;

void writeTable(QDataStream& out, const QVector<int32_t>& values, uint16_t rows)
{
    out << int32_t(values.size());
    writeInt32s(out, values.constData(), values.size());
    out << rows;
}

template <class In>
bool readTable(In& in, QVector<int32_t>& values, uint16_t& rows)
{
    const int32_t count = readCount(in, 4);
    QVector<int32_t> read;
    if (!readInt32s(in, count, read))
        return false;
    in >> rows;
    if (!streamOk(in))
        return false;
    values = read;
    return true;
}

// The game's fixed head, value by value.
template <class In>
void readHeadValues(In& in, Game& game, int32_t& year, int32_t& month, int32_t& day)
{
    in >> game.m_iId >> year >> month >> day;
    in >> game.m_iLeagueId >> game.m_iTournamentId;
    in >> game.m_bPlayed;
    in >> game.m_nReserved >> game.m_nHomeGoals >> game.m_nAwayGoals;
    in >> game.m_iAttendance >> game.m_iGateRevenue >> game.m_iConcessionsRevenue >> game.m_iLuxuryBoxRevenue >>
        game.m_iMerchandisingRevenue;
    in >> game.m_nHomeTeamId >> game.m_nAwayTeamId >> game.m_nType;
    in >> game.m_iValueB >> game.m_iValueC >> game.m_iValueD;
}

// The game's fixed head: one block from a stream of the big-endian form, value by value from any other.
void readHead(QDataStream& in, Game& game, int32_t& year, int32_t& month, int32_t& day)
{
    if (in.byteOrder() == QDataStream::BigEndian) {
        value_block::Reader<kHeadBytes> head(in, kHeadBytes);  // a head cut short leaves zeros and the stream failed
        for (int32_t* v : {&game.m_iId, &year, &month, &day, &game.m_iLeagueId, &game.m_iTournamentId})
            head(*v);
        head(game.m_bPlayed);
        for (uint16_t* v : {&game.m_nReserved, &game.m_nHomeGoals, &game.m_nAwayGoals})
            head(*v);
        for (int32_t* v : {&game.m_iAttendance, &game.m_iGateRevenue, &game.m_iConcessionsRevenue,
                           &game.m_iLuxuryBoxRevenue, &game.m_iMerchandisingRevenue})
            head(*v);
        for (uint16_t* v : {&game.m_nHomeTeamId, &game.m_nAwayTeamId, &game.m_nType})
            head(*v);
        for (int32_t* v : {&game.m_iValueB, &game.m_iValueC, &game.m_iValueD})
            head(*v);
        return;
    }
    readHeadValues(in, game, year, month, day);
}

// The same from the file's bytes in memory, one value after another as the stream holds them.
void readHead(record_codec::Reader& in, Game& game, int32_t& year, int32_t& month, int32_t& day)
{
    readHeadValues(in, game, year, month, day);
}

// Where the games this thread reads keep their players' ids, while a GamePlayerReferences::Scope lives.
thread_local GamePlayerReferences* t_pendingPlayers = nullptr;

// The games whose players are looked up on a thread of their own: a share of this many, up to this many threads.
constexpr size_t kGamesForAThread = 4096;
constexpr size_t kMostResolvingThreads = 3;

}  // namespace

GamePlayerReferences::Scope::Scope(GamePlayerReferences& references) : m_outer(t_pendingPlayers)
{
    t_pendingPlayers = &references;
}

GamePlayerReferences::Scope::~Scope() { t_pendingPlayers = m_outer; }

void GamePlayerReferences::resolve()
{
    const auto resolveGames = [this](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            auto& [game, ids] = m_games[i];
            game->m_lPlayers.reserve(ids.size());
            for (int32_t id : qAsConst(ids))
                if (CPlayer* player = playerFromStreamWithRetired(id))
                    game->m_lPlayers.append(player);
        }
    };
    // A long career's tournaments keep every game they played, each naming its two lineups: the games are shared
    // among a few threads, each filling in games of its own from the lists, which nothing changes meanwhile.
    platform::shareAmongThreads(m_games.size(), kGamesForAThread, kMostResolvingThreads, resolveGames);
    m_games.clear();
}

int32_t activePlayerIdForStream(const CPlayer* player)
{
    if (!player)
        return -1;
    const int32_t id = player->id;
    return id >= 0 && id < g_PlayerList.size() && g_PlayerList.at(id) == player ? id : -1;
}

bool Game::Save(QDataStream& out) const
{
    if (out.byteOrder() == QDataStream::BigEndian) {
        // A long career keeps every game of its tournaments: the head goes as one block.
        value_block::Writer<kHeadBytes> head;
        for (int32_t v : {m_iId, int32_t(m_Date.year()), int32_t(m_Date.month()), int32_t(m_Date.day()), m_iLeagueId,
                          m_iTournamentId})
            head(v);
        head(m_bPlayed);
        for (uint16_t v : {m_nReserved, m_nHomeGoals, m_nAwayGoals})
            head(v);
        for (int32_t v : {m_iAttendance, m_iGateRevenue, m_iConcessionsRevenue, m_iLuxuryBoxRevenue,
                          m_iMerchandisingRevenue})
            head(v);
        for (uint16_t v : {m_nHomeTeamId, m_nAwayTeamId, m_nType})
            head(v);
        for (int32_t v : {m_iValueB, m_iValueC, m_iValueD})
            head(v);
        head.writeTo(out);
    } else {
        out << m_iId << int32_t(m_Date.year()) << int32_t(m_Date.month()) << int32_t(m_Date.day());
        out << m_iLeagueId << m_iTournamentId;
        out << m_bPlayed;
        out << m_nReserved << m_nHomeGoals << m_nAwayGoals;
        out << m_iAttendance << m_iGateRevenue << m_iConcessionsRevenue << m_iLuxuryBoxRevenue
            << m_iMerchandisingRevenue;
        out << m_nHomeTeamId << m_nAwayTeamId << m_nType;
        out << m_iValueB << m_iValueC << m_iValueD;
    }
    writeTable(out, m_vTable1, m_nTable1Rows);
    writeTable(out, m_vTable2, m_nTable2Rows);
    writeTable(out, m_vGoalTable, m_nGoalTableRows);
    writeTable(out, m_vTable4, m_nTable4Rows);
    out << int32_t(m_lPlayByPlay.size());
    for (const QString& line : m_lPlayByPlay)
        out << line;
    out << m_iRound;
    int32_t events = 0;
    for (const GameEvent* event : m_lEvents)
        if (event)
            ++events;
    out << events;
    for (const GameEvent* event : m_lEvents)
        if (event)
            event->Save(out);
    // A dressed player who has retired since (a play-off game of the season before stays past the change of
    // season) is named in the retired list: the lineup comes back whole.
    out << int32_t(m_lPlayers.size());
    QVarLengthArray<int32_t, 64> ids;
    for (const CPlayer* player : m_lPlayers)
        ids.append(playerIdForStreamWithRetired(player));
    writeInt32s(out, ids.constData(), ids.size());
    out << m_iArenaId << m_iValueA << m_dTicketPrice;
    return streamOk(out);
}

bool Game::Load(QDataStream& in, int playerFileVersion)
{
    // A long career keeps every game its leagues and tournaments played: they are read straight from the file's
    // bytes in memory where the stream reads from them.
    const auto fields = [this, playerFileVersion](auto& from) { return loadFrom(from, playerFileVersion); };
    return record_codec::readFields(in, fields);
}

template <class In>
bool Game::loadFrom(In& in, int playerFileVersion)
{
    int32_t year = 0, month = 0, day = 0;
    readHead(in, *this, year, month, day);
    m_Date = dateFromFile(year, month, day);
    if (!readTable(in, m_vTable1, m_nTable1Rows) || !readTable(in, m_vTable2, m_nTable2Rows) ||
        !readTable(in, m_vGoalTable, m_nGoalTableRows) || !readTable(in, m_vTable4, m_nTable4Rows)) {
        traceGameFailure(QStringLiteral("game %1: damaged result table").arg(m_iId));
        return false;
    }

    const int32_t lines = readCount(in, 4);  // a QString takes at least its 4-byte length
    m_lPlayByPlay.clear();
    for (int32_t i = 0; i < lines && streamOk(in); ++i) {
        QString line;
        in >> line;
        m_lPlayByPlay.append(line);
    }
    in >> m_iRound;

    const int32_t events = readCount(in, kEventBytesWithoutDetail3);
    m_lShownHighlights.clear();
    ClearEvents();
    if (events > 0) {
        // The events read themselves from the stream, brought to the reader's place.
        QDataStream& stream = record_codec::streamOf(in);
        for (int32_t i = 0; i < events && streamOk(stream); ++i) {
            GameEvent* event = new GameEvent;
            event->Load(stream, playerFileVersion);
            m_lEvents.append(event);
        }
        record_codec::resumeAfter(in);
    }

    const int32_t players = readCount(in, 4);
    m_lPlayers.clear();
    QVector<int32_t> ids;
    readInt32s(in, players, ids);  // a list cut short fails the stream, and the game below
    if (t_pendingPlayers) {
        t_pendingPlayers->m_games.emplace_back(this, std::move(ids));
    } else {
        m_lPlayers.reserve(ids.size());
        for (int32_t id : qAsConst(ids))
            if (CPlayer* player = playerFromStreamWithRetired(id))
                m_lPlayers.append(player);
    }
    in >> m_iArenaId >> m_iValueA >> m_dTicketPrice;
    if (!streamOk(in)) {
        traceGameFailure(QStringLiteral("game %1: damaged or cut short").arg(m_iId));
        return false;
    }
    return true;
}

bool writeGameList(QDataStream& out, const QList<Game*>& list)
{
    int32_t count = 0;
    for (const Game* game : list)
        if (game)
            ++count;
    out << count;
    for (const Game* game : list)
        if (game)
            game->Save(out);
    return streamOk(out);
}

bool readGameList(QDataStream& in, QList<Game*>& list, int playerFileVersion)
{
    const int32_t count = readCount(in, Game::kMinRecordBytes);
    QList<Game*> read;
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        read.append(new Game);
        read.last()->Load(in, playerFileVersion);
    }
    if (!streamOk(in)) {
        qDeleteAll(read);
        traceGameFailure(QStringLiteral("damaged or cut-short game list"));
        return false;
    }
    list.append(read);
    return true;
}
