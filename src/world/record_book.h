// The record books of a game: single-game records and the season and career leaderboards ("records.dat").
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <cstddef>
#include <cstdint>
#include <vector>

class QDataStream;
class CTeam;
class CLeague;
class CPlayer;

// References to world objects are stored as list indexes and turned back into pointers on reading; an index
// outside its list reads back as no object.
// Team: 16-bit team kind (0 club, 1 all-star, 2 national team) and 32-bit index in the list of that kind.
void writeTeamRef(QDataStream& out, const CTeam* team);
CTeam* readTeamRef(QDataStream& in);
// Player: a bool (in the retired-player list) and a 32-bit index.
void writePlayerRef(QDataStream& out, const CPlayer* player);
CPlayer* readPlayerRef(QDataStream& in);
// League: a 32-bit index.
void writeLeagueRef(QDataStream& out, const CLeague* league);
CLeague* readLeagueRef(QDataStream& in);

// A single-game record, such as the most goals in a game.
class GameRecordEntry
{
public:
    GameRecordEntry() = default;

    bool Save(QDataStream& out) const;
    // False when the stream failed or ran past its end.
    bool Load(QDataStream& in);

    int32_t kind = 0;  // which statistic
    CTeam* team = nullptr;
    CLeague* league = nullptr;
    int32_t value = -1;
    CPlayer* player = nullptr;
    CTeam* opponent = nullptr;
    QDate date;  // of the game
    int32_t extra = 0;
};

// A board's list keeps each holder in an allocation of its own, which its daily sort reads. Made one by one from the
// general heap over a long career, the holders of a board would lie all over it, between the years' other records,
// and each sort would wait on a read from memory per holder; they come from a pool of their own instead, where the
// hundreds of thousands of them fill a few megabytes, as densely as a load makes them.
struct RecordHolder
{
    CPlayer* player = nullptr;
    CTeam* team = nullptr;
    int32_t value = 0;

    static void* operator new(size_t bytes);
    static void operator delete(void* place, size_t bytes) noexcept;
    // Construction in place, which the lists' templates name too.
    static void* operator new(size_t, void* place) noexcept { return place; }
    static void operator delete(void*, void*) noexcept {}
};

struct RecordHolder2
{
    CPlayer* player = nullptr;
    CTeam* team = nullptr;
    int32_t value_a = 0;
    int32_t value_b = 0;

    static void* operator new(size_t bytes);
    static void operator delete(void* place, size_t bytes) noexcept;
    // Construction in place, which the lists' templates name too.
    static void* operator new(size_t, void* place) noexcept { return place; }
    static void operator delete(void*, void*) noexcept {}
};

class SlotPool;
// The pools the boards' holders come from, for the checks that look at them.
const SlotPool& recordHolderPool();
const SlotPool& recordHolder2Pool();

// Board kind 13, the goals-against average, ranks the smaller value first. Its places that no goalie takes hold
// kNoGoalsAgainstAverage, above every average, so that any goalie who qualifies ranks before them.
constexpr int kGoalsAgainstAverageBoardKind = 13;
constexpr int32_t kNoGoalsAgainstAverage = 100000;
// Board kind 14, the save percentage (x 10000), ranks the larger value first like every other kind.
constexpr int kSavePercentageBoardKind = 14;
// The games a goalie needs to enter the averages' boards (kinds 13 and 14): more than 100 in the career books,
// more than 15 in a season's.
constexpr int kCareerAverageBoardGames = 101;
constexpr int kSeasonAverageBoardGames = 16;
// The value of a leaderboard place that nobody takes.
constexpr int32_t emptyBoardValue(int kind)
{
    return kind == kGoalsAgainstAverageBoardKind ? kNoGoalsAgainstAverage : 0;
}

// A career leaderboard of one statistic.
class RecordBoardEntry
{
public:
    RecordBoardEntry() = default;

    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);

    int32_t kind = 0;
    CTeam* team = nullptr;
    CLeague* league = nullptr;
    int32_t value = -1;
    QList<RecordHolder> holders;
    // Whether the day's sort has seen the holders as they are (not stored): a board is made or read unsorted, and
    // a game's offer of a place marks it again.
    bool sorted = false;
};

// A season leaderboard of one statistic; each holder carries two values.
class RecordBoardEntry2
{
public:
    RecordBoardEntry2() = default;

    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);

    int32_t kind = 0;
    CTeam* team = nullptr;
    CLeague* league = nullptr;
    int32_t value = -1;
    QList<RecordHolder2> holders;
    bool sorted = false;  // as a career board's
};

// The eighteen record lists of a game, stored in this order: lists 1-10 hold single-game records (the league
// and team game-record screens, rookies included), lists 11-14 career leaderboards and lists 15-18 season
// leaderboards. The lists own their entries.
class RecordLists
{
public:
    static constexpr int kGameRecordListCount = 10;
    static constexpr int kBoardListCount = 4;
    static constexpr int kBoard2ListCount = 4;
    static constexpr int kListCount = kGameRecordListCount + kBoardListCount + kBoard2ListCount;

    RecordLists() = default;
    ~RecordLists();
    RecordLists(const RecordLists&) = delete;
    RecordLists& operator=(const RecordLists&) = delete;

    // Deletes every entry.
    void clear();
    bool isEmpty() const;
    void swap(RecordLists& other) noexcept;

    QList<GameRecordEntry*> gameRecords[kGameRecordListCount];  // lists 1-10
    QList<RecordBoardEntry*> boards[kBoardListCount];           // lists 11-14
    QList<RecordBoardEntry2*> boards2[kBoard2ListCount];        // lists 15-18
};

// Record version written at the head of "records.dat".
constexpr int32_t kRecordListsVersion = 0;

// Writes the "records.dat" stream: the record version, then each list as a count and its entries (null
// entries are not written).
bool saveRecordLists(QDataStream& out, const RecordLists& lists);
// Reads the "records.dat" stream into the lists, replacing their entries. A damaged or short stream, or one of
// a later record version, gives false, a trace line, and leaves the lists as they were.
bool loadRecordLists(QDataStream& in, RecordLists& lists);

// The references of record books read before the lists they name are (a load reads the books on a thread of its own
// from its start): each is kept as the file gives it, in the order the entries name them, and looked up in the
// world's lists by resolve() once those are read, as reading the books then would look it up.
class RecordBookReferences
{
public:
    // Fills in the references of `lists`, read with these, from the world's lists, and forgets them.
    void resolve(RecordLists& lists);

private:
    friend struct RecordBookReferencesPending;  // the readings of references
    friend bool loadRecordLists(QDataStream& in, RecordLists& lists, RecordBookReferences& pending);
    enum class Kind : uint8_t { Club, AllStarTeam, NationalTeam, Active, Retired, League };
    struct Ref {
        Kind kind;
        int32_t index;
    };
    void pend(Kind kind, int32_t index) { m_refs.push_back({kind, index}); }
    std::vector<Ref> m_refs;
};
// The same, with every reference kept in `pending` rather than looked up.
bool loadRecordLists(QDataStream& in, RecordLists& lists, RecordBookReferences& pending);
