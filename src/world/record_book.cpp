// Record-book entries, the stored world references they use, and the "records.dat" stream.
#include "world/record_book.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/stream_utils.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QDataStream>

namespace {

constexpr uint16_t kClubTeamKind = 0;
constexpr uint16_t kAllStarTeamKind = 1;
constexpr uint16_t kNationalTeamKind = 2;

// Smallest stored sizes, so that a damaged count cannot promise more entries than the stream holds.
constexpr int64_t kTeamRefBytes = 2 + 4;
constexpr int64_t kPlayerRefBytes = 1 + 4;
constexpr int64_t kGameRecordEntryBytes = 4 + 4 + 8 + kTeamRefBytes + 4 + 4 + kPlayerRefBytes + kTeamRefBytes;
constexpr int64_t kBoardEntryBytes = 4 + kTeamRefBytes + 4 + 4 + 4;
constexpr int64_t kHolderBytes = kPlayerRefBytes + kTeamRefBytes + 4;
constexpr int64_t kHolder2Bytes = kHolderBytes + 4;

template <class T>
T* listAt(const QList<T*>& list, int32_t index)
{
    return index >= 0 && index < list.size() ? list.at(index) : nullptr;
}

// The place of `item` in `list`: the place its id names when it holds it there (a record's id is its place in
// its list), else the first place that holds it, -1 for none. The record books name thousands of players and
// clubs, in lists that grow with the years; reading the id first spares a save a search for each of them.
template <class T>
int32_t placeIn(const QList<T*>& list, const T* item, int32_t id)
{
    if (id >= 0 && id < list.size() && list.at(id) == item)
        return id;
    return int32_t(list.indexOf(const_cast<T*>(item)));
}

void traceFailure(const QString& what, const QString& why)
{
    if (g_trace_mode)
        writeTraceLine(what, why);
}

template <class Entry>
void writeEntries(QDataStream& out, const QList<Entry*>& list)
{
    int32_t present = 0;
    for (const Entry* e : list)
        present += e ? 1 : 0;
    out << present;
    for (const Entry* e : list) {
        if (e)
            e->Save(out);
    }
}

// Appends what it reads; the caller discards the list when this fails.
template <class Entry>
bool readEntries(QDataStream& in, QList<Entry*>& list, int64_t minBytes)
{
    const int32_t count = readCount(in, minBytes);
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        auto* entry = new Entry;
        list.append(entry);
        entry->Load(in);
    }
    return streamOk(in);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// References

void writeTeamRef(QDataStream& out, const CTeam* team)
{
    uint16_t kind = kClubTeamKind;
    int32_t index = -1;
    if (team) {
        if ((index = placeIn(g_TeamList, team, team->id)) >= 0)
            kind = kClubTeamKind;
        else if ((index = placeIn(g_NationalTeamList, team, team->id)) >= 0)
            kind = kNationalTeamKind;
        else if ((index = placeIn(g_AllStarTeamList, team, team->id)) >= 0)
            kind = kAllStarTeamKind;
    }
    out << kind << index;
}

CTeam* readTeamRef(QDataStream& in)
{
    uint16_t kind = 0;
    int32_t index = -1;
    in >> kind >> index;
    if (!streamOk(in))
        return nullptr;
    // All-star teams have an id space of their own; reading them from the club list would name a wrong club.
    switch (kind) {
    case kNationalTeamKind: return listAt(g_NationalTeamList, index);
    case kAllStarTeamKind: return listAt(g_AllStarTeamList, index);
    default: return listAt(g_TeamList, index);
    }
}

void writePlayerRef(QDataStream& out, const CPlayer* player)
{
    bool retired = false;
    int32_t index = -1;
    if (player) {
        // A record of either list may be named. One that stands at his id in the active list is an active player
        // (a record is in one list only), and the retired list, which grows season by season, is not searched.
        const int32_t id = player->id;
        const bool active = id >= 0 && id < g_PlayerList.size() && g_PlayerList.at(id) == player;
        index = active ? -1 : placeIn(g_RetiredPlayerList, player, id);
        retired = index >= 0;
        if (!retired)
            index = active ? id : int32_t(g_PlayerList.indexOf(const_cast<CPlayer*>(player)));
    }
    out << retired << index;
}

CPlayer* readPlayerRef(QDataStream& in)
{
    bool retired = false;
    int32_t index = -1;
    in >> retired >> index;
    if (!streamOk(in))
        return nullptr;
    return listAt(retired ? g_RetiredPlayerList : g_PlayerList, index);
}

void writeLeagueRef(QDataStream& out, const CLeague* league)
{
    out << int32_t(league ? g_LeagueList.indexOf(const_cast<CLeague*>(league)) : -1);
}

CLeague* readLeagueRef(QDataStream& in)
{
    int32_t index = -1;
    in >> index;
    return streamOk(in) ? listAt(g_LeagueList, index) : nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// GameRecordEntry

bool GameRecordEntry::Save(QDataStream& out) const
{
    out << kind << extra << date;
    writeTeamRef(out, team);
    writeLeagueRef(out, league);
    out << value;
    writePlayerRef(out, player);
    writeTeamRef(out, opponent);
    return streamOk(out);
}

bool GameRecordEntry::Load(QDataStream& in)
{
    *this = GameRecordEntry();
    in >> kind >> extra >> date;
    date = streamOk(in) ? clampedFileDate(date) : QDate();  // a day number read past the end would be a real (ancient) day
    team = readTeamRef(in);
    league = readLeagueRef(in);
    in >> value;
    player = readPlayerRef(in);
    opponent = readTeamRef(in);
    return streamOk(in);
}

// ---------------------------------------------------------------------------------------------------------
// RecordBoardEntry, RecordBoardEntry2

bool RecordBoardEntry::Save(QDataStream& out) const
{
    out << kind;
    writeTeamRef(out, team);
    writeLeagueRef(out, league);
    out << value << int32_t(holders.size());
    for (const RecordHolder& h : holders) {
        writePlayerRef(out, h.player);
        writeTeamRef(out, h.team);
        out << h.value;
    }
    return streamOk(out);
}

bool RecordBoardEntry::Load(QDataStream& in)
{
    *this = RecordBoardEntry();
    in >> kind;
    team = readTeamRef(in);
    league = readLeagueRef(in);
    in >> value;
    const int32_t count = readCount(in, kHolderBytes);
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        RecordHolder h;
        h.player = readPlayerRef(in);
        h.team = readTeamRef(in);
        in >> h.value;
        holders.append(h);
    }
    return streamOk(in);
}

bool RecordBoardEntry2::Save(QDataStream& out) const
{
    out << kind;
    writeTeamRef(out, team);
    writeLeagueRef(out, league);
    out << value << int32_t(holders.size());
    for (const RecordHolder2& h : holders) {
        writePlayerRef(out, h.player);
        writeTeamRef(out, h.team);
        out << h.value_b << h.value_a;
    }
    return streamOk(out);
}

bool RecordBoardEntry2::Load(QDataStream& in)
{
    *this = RecordBoardEntry2();
    in >> kind;
    team = readTeamRef(in);
    league = readLeagueRef(in);
    in >> value;
    const int32_t count = readCount(in, kHolder2Bytes);
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        RecordHolder2 h;
        h.player = readPlayerRef(in);
        h.team = readTeamRef(in);
        in >> h.value_b >> h.value_a;
        holders.append(h);
    }
    return streamOk(in);
}

// The program-wide record-book lists (foundation/globals.h).
RecordLists g_RecordLists;

// ---------------------------------------------------------------------------------------------------------
// RecordLists and "records.dat"

RecordLists::~RecordLists()
{
    clear();
}

void RecordLists::clear()
{
    for (auto& list : gameRecords) {
        qDeleteAll(list);
        list.clear();
    }
    for (auto& list : boards) {
        qDeleteAll(list);
        list.clear();
    }
    for (auto& list : boards2) {
        qDeleteAll(list);
        list.clear();
    }
}

bool RecordLists::isEmpty() const
{
    for (const auto& list : gameRecords) {
        if (!list.isEmpty())
            return false;
    }
    for (const auto& list : boards) {
        if (!list.isEmpty())
            return false;
    }
    for (const auto& list : boards2) {
        if (!list.isEmpty())
            return false;
    }
    return true;
}

void RecordLists::swap(RecordLists& other) noexcept
{
    for (int i = 0; i < kGameRecordListCount; ++i)
        gameRecords[i].swap(other.gameRecords[i]);
    for (int i = 0; i < kBoardListCount; ++i)
        boards[i].swap(other.boards[i]);
    for (int i = 0; i < kBoard2ListCount; ++i)
        boards2[i].swap(other.boards2[i]);
}

bool saveRecordLists(QDataStream& out, const RecordLists& lists)
{
    out << kRecordListsVersion;
    for (const auto& list : lists.gameRecords)
        writeEntries(out, list);
    for (const auto& list : lists.boards)
        writeEntries(out, list);
    for (const auto& list : lists.boards2)
        writeEntries(out, list);
    if (!streamOk(out)) {
        traceFailure(QStringLiteral("records.dat"), QStringLiteral("write failed"));
        return false;
    }
    return true;
}

bool loadRecordLists(QDataStream& in, RecordLists& lists)
{
    const QString what = QStringLiteral("records.dat");
    int32_t version = -1;
    in >> version;
    if (!streamOk(in)) {
        traceFailure(what, QStringLiteral("no record version"));
        return false;
    }
    if (version < 0 || version > kRecordListsVersion) {
        traceFailure(what, QStringLiteral("unknown record version %1").arg(version));
        return false;
    }

    RecordLists read;
    bool ok = true;
    for (int i = 0; ok && i < RecordLists::kGameRecordListCount; ++i)
        ok = readEntries(in, read.gameRecords[i], kGameRecordEntryBytes);
    for (int i = 0; ok && i < RecordLists::kBoardListCount; ++i)
        ok = readEntries(in, read.boards[i], kBoardEntryBytes);
    for (int i = 0; ok && i < RecordLists::kBoard2ListCount; ++i)
        ok = readEntries(in, read.boards2[i], kBoardEntryBytes);
    if (!ok) {
        traceFailure(what, QStringLiteral("damaged or short stream"));
        return false;
    }
    lists.swap(read);
    return true;
}
