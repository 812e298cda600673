// Record-book entries, the stored world references they use, and the "records.dat" stream.
#include "world/record_book.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/slot_pool.h"
#include "foundation/stream_utils.h"
#include "world/players/player.h"
#include "world/players/record_codec.h"
#include "world/teams/team.h"

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <QtCore/QHash>
#include <new>

namespace {

// Never destroyed: a holder freed while the program ends still goes back to a pool that is there.
SlotPool& holderPool()
{
    static SlotPool* pool = new SlotPool(sizeof(RecordHolder), SlotPool::Pages::Large);
    return *pool;
}

SlotPool& holder2Pool()
{
    static SlotPool* pool = new SlotPool(sizeof(RecordHolder2), SlotPool::Pages::Large);
    return *pool;
}

}  // namespace

const SlotPool& recordHolderPool()
{
    return holderPool();
}

const SlotPool& recordHolder2Pool()
{
    return holder2Pool();
}

void* RecordHolder::operator new(size_t bytes)
{
    return bytes == sizeof(RecordHolder) ? holderPool().allocate() : ::operator new(bytes);
}

void RecordHolder::operator delete(void* place, size_t bytes) noexcept
{
    if (bytes == sizeof(RecordHolder))
        holderPool().release(place);
    else
        ::operator delete(place);
}

void* RecordHolder2::operator new(size_t bytes)
{
    return bytes == sizeof(RecordHolder2) ? holder2Pool().allocate() : ::operator new(bytes);
}

void RecordHolder2::operator delete(void* place, size_t bytes) noexcept
{
    if (bytes == sizeof(RecordHolder2))
        holder2Pool().release(place);
    else
        ::operator delete(place);
}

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

// The first place of each object of a list, taken once when a place is not found at the object's id.
class FirstPlaces
{
public:
    template <class T>
    int32_t of(const QList<T*>& list, const T* item)
    {
        if (!m_taken) {
            m_taken = true;
            m_places.reserve(list.size());
            // From the back, so that the first place of an object listed twice is the one kept.
            for (int32_t i = int32_t(list.size()) - 1; i >= 0; --i)
                if (const T* each = list.at(i))
                    m_places.insert(each, i);
        }
        return m_places.value(item, -1);
    }

private:
    bool m_taken = false;
    QHash<const void*, int32_t> m_places;
};

// The places the references of one save are found at: the world's lists do not change while the record books
// are written, and the books name thousands of players and clubs, in lists that grow with the years.
struct RefPlaces {
    FirstPlaces clubs, nationalTeams, allStarTeams, active, retired, leagues;
};
thread_local RefPlaces* t_places = nullptr;

// Where the references being read wait, when a load reads the record books before the lists they name.
thread_local RecordBookReferences* t_pending = nullptr;

// The place of `item` in `list`: the place its id names when it holds it there (a record's id is its place in
// its list), else the first place that holds it, -1 for none.
template <class T>
int32_t placeIn(const QList<T*>& list, const T* item, int32_t id, FirstPlaces* places)
{
    if (id >= 0 && id < list.size() && list.at(id) == item)
        return id;
    return places ? places->of(list, item) : int32_t(list.indexOf(const_cast<T*>(item)));
}

void traceFailure(const QString& what, const QString& why)
{
    if (g_trace_mode)
        writeTraceLine(what, why);
}

template <class Out>
void putTeamRef(Out& out, const CTeam* team)
{
    RefPlaces* places = t_places;
    uint16_t kind = kClubTeamKind;
    int32_t index = -1;
    if (team) {
        if ((index = placeIn(g_TeamList, team, team->id, places ? &places->clubs : nullptr)) >= 0)
            kind = kClubTeamKind;
        else if ((index = placeIn(g_NationalTeamList, team, team->id, places ? &places->nationalTeams : nullptr)) >= 0)
            kind = kNationalTeamKind;
        else if ((index = placeIn(g_AllStarTeamList, team, team->id, places ? &places->allStarTeams : nullptr)) >= 0)
            kind = kAllStarTeamKind;
    }
    out << kind << index;
}

template <class Out>
void putPlayerRef(Out& out, const CPlayer* player)
{
    RefPlaces* places = t_places;
    bool retired = false;
    int32_t index = -1;
    if (player) {
        // A record of either list may be named. One that stands at his id in the active list is an active player
        // (a record is in one list only), and the retired list, which grows season by season, is not searched.
        const int32_t id = player->id;
        const bool active = id >= 0 && id < g_PlayerList.size() && g_PlayerList.at(id) == player;
        index = active ? -1 : placeIn(g_RetiredPlayerList, player, id, places ? &places->retired : nullptr);
        retired = index >= 0;
        if (!retired)
            index = active ? id : placeIn(g_PlayerList, player, -1, places ? &places->active : nullptr);
    }
    out << retired << index;
}

template <class Out>
void putLeagueRef(Out& out, const CLeague* league)
{
    RefPlaces* places = t_places;
    out << int32_t(league ? placeIn(g_LeagueList, league, -1, places ? &places->leagues : nullptr) : -1);
}

template <class Out>
void putGameRecord(Out& out, const GameRecordEntry& e)
{
    out << e.kind << e.extra << e.date;
    putTeamRef(out, e.team);
    putLeagueRef(out, e.league);
    out << e.value;
    putPlayerRef(out, e.player);
    putTeamRef(out, e.opponent);
}

template <class Out>
void putBoard(Out& out, const RecordBoardEntry& e)
{
    out << e.kind;
    putTeamRef(out, e.team);
    putLeagueRef(out, e.league);
    out << e.value << int32_t(e.holders.size());
    for (const RecordHolder& h : e.holders) {
        putPlayerRef(out, h.player);
        putTeamRef(out, h.team);
        out << h.value;
    }
}

template <class Out>
void putBoard(Out& out, const RecordBoardEntry2& e)
{
    out << e.kind;
    putTeamRef(out, e.team);
    putLeagueRef(out, e.league);
    out << e.value << int32_t(e.holders.size());
    for (const RecordHolder2& h : e.holders) {
        putPlayerRef(out, h.player);
        putTeamRef(out, h.team);
        out << h.value_b << h.value_a;
    }
}

template <class Out>
void putEntry(Out& out, const GameRecordEntry& e)
{
    putGameRecord(out, e);
}
template <class Out, class Entry>
void putEntry(Out& out, const Entry& e)
{
    putBoard(out, e);
}

template <class Out, class Entry>
void writeEntries(Out& out, const QList<Entry*>& list)
{
    int32_t present = 0;
    for (const Entry* e : list)
        present += e ? 1 : 0;
    out << present;
    for (const Entry* e : list) {
        if (e)
            putEntry(out, *e);
    }
}

template <class Out>
void writeLists(Out& out, const RecordLists& lists)
{
    out << kRecordListsVersion;
    for (const auto& list : lists.gameRecords)
        writeEntries(out, list);
    for (const auto& list : lists.boards)
        writeEntries(out, list);
    for (const auto& list : lists.boards2)
        writeEntries(out, list);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// References

void writeTeamRef(QDataStream& out, const CTeam* team)
{
    putTeamRef(out, team);
}

// Where a reading of a reference keeps it while the load reads the books before the lists they name.
struct RecordBookReferencesPending {
    using Kind = RecordBookReferences::Kind;
    static void pend(Kind kind, int32_t index) { t_pending->pend(kind, index); }
};

namespace {

template <class In>
CTeam* takeTeamRef(In& in)
{
    uint16_t kind = 0;
    int32_t index = -1;
    in >> kind >> index;
    if (!streamOk(in))
        return nullptr;
    if (t_pending) {
        using Kind = RecordBookReferencesPending::Kind;
        const Kind waiting = kind == kNationalTeamKind  ? Kind::NationalTeam
                             : kind == kAllStarTeamKind ? Kind::AllStarTeam
                                                        : Kind::Club;
        RecordBookReferencesPending::pend(waiting, index);
        return nullptr;
    }
    // All-star teams have an id space of their own; reading them from the club list would name a wrong club.
    switch (kind) {
    case kNationalTeamKind: return listAt(g_NationalTeamList, index);
    case kAllStarTeamKind: return listAt(g_AllStarTeamList, index);
    default: return listAt(g_TeamList, index);
    }
}

template <class In>
CPlayer* takePlayerRef(In& in)
{
    bool retired = false;
    int32_t index = -1;
    in >> retired >> index;
    if (!streamOk(in))
        return nullptr;
    if (t_pending) {
        using Kind = RecordBookReferencesPending::Kind;
        RecordBookReferencesPending::pend(retired ? Kind::Retired : Kind::Active, index);
        return nullptr;
    }
    return listAt(retired ? g_RetiredPlayerList : g_PlayerList, index);
}

template <class In>
CLeague* takeLeagueRef(In& in)
{
    int32_t index = -1;
    in >> index;
    if (!streamOk(in))
        return nullptr;
    if (t_pending) {
        RecordBookReferencesPending::pend(RecordBookReferencesPending::Kind::League, index);
        return nullptr;
    }
    return listAt(g_LeagueList, index);
}

// Games saved before blank goals-against boards held kNoGoalsAgainstAverage kept their empty places at 0, the best
// average there is, so no goalie could ever enter them. No goalie's figure is 0 (a board needs 16 games or more), so
// a 0 there is an empty place and reads as one.
template <class Holder>
void mendEmptyAveragePlaces(int32_t kind, QList<Holder>& holders, int32_t Holder::*value)
{
    if (kind != kGoalsAgainstAverageBoardKind)
        return;
    for (Holder& holder : holders)
        if (holder.*value == 0)
            holder.*value = kNoGoalsAgainstAverage;
}

// The entries' readings, from a stream or straight from the bytes of the file in memory (record_codec::Reader).
template <class In>
bool takeEntry(In& in, GameRecordEntry& e)
{
    e = GameRecordEntry();
    in >> e.kind >> e.extra >> e.date;
    e.date = streamOk(in) ? clampedFileDate(e.date) : QDate();  // a day number read past the end would be a real (ancient) day
    e.team = takeTeamRef(in);
    e.league = takeLeagueRef(in);
    in >> e.value;
    e.player = takePlayerRef(in);
    e.opponent = takeTeamRef(in);
    return streamOk(in);
}

// A board of either kind: its holders' own values read by `takeValues`.
template <class In, class Board, class Holder, class TakeValues>
bool takeBoard(In& in, Board& e, int64_t holderBytes, int32_t Holder::*averageValue, TakeValues takeValues)
{
    e = Board();
    in >> e.kind;
    e.team = takeTeamRef(in);
    e.league = takeLeagueRef(in);
    in >> e.value;
    const int32_t count = readCount(in, holderBytes);
    e.holders.reserve(count);
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        Holder h;
        h.player = takePlayerRef(in);
        h.team = takeTeamRef(in);
        takeValues(h);
        e.holders.append(h);
    }
    mendEmptyAveragePlaces(e.kind, e.holders, averageValue);
    return streamOk(in);
}

template <class In>
bool takeEntry(In& in, RecordBoardEntry& e)
{
    return takeBoard<In, RecordBoardEntry, RecordHolder>(in, e, kHolderBytes, &RecordHolder::value,
                                                         [&in](RecordHolder& h) { in >> h.value; });
}

template <class In>
bool takeEntry(In& in, RecordBoardEntry2& e)
{
    return takeBoard<In, RecordBoardEntry2, RecordHolder2>(in, e, kHolder2Bytes, &RecordHolder2::value_b,
                                                           [&in](RecordHolder2& h) { in >> h.value_b >> h.value_a; });
}

// Appends what it reads; the caller discards the list when this fails.
template <class In, class Entry>
bool readEntries(In& in, QList<Entry*>& list, int64_t minBytes)
{
    const int32_t count = readCount(in, minBytes);
    list.reserve(count);
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        auto* entry = new Entry;
        list.append(entry);
        takeEntry(in, *entry);
    }
    return streamOk(in);
}

template <class In>
bool readLists(In& in, RecordLists& read)
{
    bool ok = true;
    for (int i = 0; ok && i < RecordLists::kGameRecordListCount; ++i)
        ok = readEntries(in, read.gameRecords[i], kGameRecordEntryBytes);
    for (int i = 0; ok && i < RecordLists::kBoardListCount; ++i)
        ok = readEntries(in, read.boards[i], kBoardEntryBytes);
    for (int i = 0; ok && i < RecordLists::kBoard2ListCount; ++i)
        ok = readEntries(in, read.boards2[i], kBoardEntryBytes);
    return ok;
}

}  // namespace

CTeam* readTeamRef(QDataStream& in)
{
    return takeTeamRef(in);
}

void writePlayerRef(QDataStream& out, const CPlayer* player)
{
    putPlayerRef(out, player);
}

CPlayer* readPlayerRef(QDataStream& in)
{
    return takePlayerRef(in);
}

void writeLeagueRef(QDataStream& out, const CLeague* league)
{
    putLeagueRef(out, league);
}

CLeague* readLeagueRef(QDataStream& in)
{
    return takeLeagueRef(in);
}

// ---------------------------------------------------------------------------------------------------------
// GameRecordEntry

bool GameRecordEntry::Save(QDataStream& out) const
{
    putGameRecord(out, *this);
    return streamOk(out);
}

bool GameRecordEntry::Load(QDataStream& in)
{
    return takeEntry(in, *this);
}

// ---------------------------------------------------------------------------------------------------------
// RecordBoardEntry, RecordBoardEntry2

bool RecordBoardEntry::Save(QDataStream& out) const
{
    putBoard(out, *this);
    return streamOk(out);
}

bool RecordBoardEntry::Load(QDataStream& in)
{
    return takeEntry(in, *this);
}

bool RecordBoardEntry2::Save(QDataStream& out) const
{
    putBoard(out, *this);
    return streamOk(out);
}

bool RecordBoardEntry2::Load(QDataStream& in)
{
    return takeEntry(in, *this);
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
    // The entries are encoded into bytes in memory and written at once, and every reference of the save is looked
    // up in the same places.
    RefPlaces places;
    RefPlaces* const outer = t_places;
    t_places = &places;
    if (record_codec::defaultEncoding(out) && streamOk(out)) {
        record_codec::Writer writer(out);
        writeLists(writer, lists);
        writer.flush();
    } else {
        writeLists(out, lists);
    }
    t_places = outer;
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
    bool ok = false;
    // A long career's books hold tens of thousands of entries: read straight from the file's bytes in memory when
    // the stream reads from them, else through the stream.
    if (QBuffer* buffer = record_codec::Reader::bufferOf(in)) {
        record_codec::Reader reader(in, *buffer);
        ok = readLists(reader, read) && streamOk(reader);
    } else {
        ok = readLists(in, read);
    }
    ok = ok && streamOk(in);
    if (!ok) {
        traceFailure(what, QStringLiteral("damaged or short stream"));
        return false;
    }
    lists.swap(read);
    return true;
}

bool loadRecordLists(QDataStream& in, RecordLists& lists, RecordBookReferences& pending)
{
    RecordBookReferences* const outer = t_pending;
    t_pending = &pending;
    const bool read = loadRecordLists(in, lists);
    t_pending = outer;
    return read;
}

void RecordBookReferences::resolve(RecordLists& lists)
{
    size_t next = 0;
    // In the order the entries' Load reads them.
    const auto take = [&]() -> Ref { return next < m_refs.size() ? m_refs[next++] : Ref{Kind::Club, -1}; };
    const auto team = [&]() -> CTeam* {
        const Ref ref = take();
        switch (ref.kind) {
        case Kind::NationalTeam: return listAt(g_NationalTeamList, ref.index);
        case Kind::AllStarTeam: return listAt(g_AllStarTeamList, ref.index);
        default: return listAt(g_TeamList, ref.index);
        }
    };
    const auto player = [&]() -> CPlayer* {
        const Ref ref = take();
        return listAt(ref.kind == Kind::Retired ? g_RetiredPlayerList : g_PlayerList, ref.index);
    };
    const auto league = [&]() -> CLeague* { return listAt(g_LeagueList, take().index); };
    for (QList<GameRecordEntry*>& list : lists.gameRecords)
        for (GameRecordEntry* entry : list) {
            entry->team = team();
            entry->league = league();
            entry->player = player();
            entry->opponent = team();
        }
    for (QList<RecordBoardEntry*>& list : lists.boards)
        for (RecordBoardEntry* entry : list) {
            entry->team = team();
            entry->league = league();
            for (RecordHolder& holder : entry->holders) {
                holder.player = player();
                holder.team = team();
            }
        }
    for (QList<RecordBoardEntry2*>& list : lists.boards2)
        for (RecordBoardEntry2* entry : list) {
            entry->team = team();
            entry->league = league();
            for (RecordHolder2& holder : entry->holders) {
                holder.player = player();
                holder.team = team();
            }
        }
    m_refs.clear();
}
