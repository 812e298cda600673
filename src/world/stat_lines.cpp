// Adding up statistics lines, and the stream forms of every line, the staff season record and the game event.
#include "world/stat_lines.h"
#include "world/season_line_fields.h"

#include "foundation/trace_log.h"
#include "foundation/stream_utils.h"
#include "foundation/slot_pool.h"
#include "foundation/value_block.h"

#include <QtCore/QDataStream>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

namespace {

// Counters wrap at 16 bits, as they do in the stored files; 32-bit values are added without overflow traps.
inline void add16(uint16_t& a, uint16_t b)
{
    // Both operands are promoted to int, so the sum itself cannot overflow; the cast keeps the low
    // 16 bits. 65535 + 2 gives 65537 and is kept as 1.
    a = uint16_t(a + b);
}
inline void add16(int16_t& a, int16_t b)
{
    // The bits are added as unsigned and turned back, so negative values work too: -3 plus 1 is
    // 65533 + 1 = 65534, which reads as -2.
    a = int16_t(uint16_t(uint16_t(a) + uint16_t(b)));
}
inline void add32(int32_t& a, int32_t b)
{
    // Signed overflow is undefined in C++, while unsigned addition wraps, so the sum is formed in
    // uint32_t and converted back.
    a = int32_t(uint32_t(a) + uint32_t(b));
}
// N is deduced from both arrays, so arrays of different lengths do not compile. That is why a
// season line takes its four extraCountersC from a game line's twenty with a loop of its own.
template <std::size_t N>
void addEach(uint16_t (&a)[N], const uint16_t (&b)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        add16(a[i], b[i]);
}

template <class T, std::size_t N>
void writeEach(QDataStream& out, const T (&values)[N])
{
    // No length goes into the stream; N comes from the array's type alone. Changing an array's
    // size in the class therefore changes the stored layout and needs a file version.
    for (const T& v : values)
        out << v;
}
template <class T, std::size_t N>
void readEach(QDataStream& in, T (&values)[N])
{
    for (T& v : values)
        in >> v;
}

template <class Line>
void writeKey(QDataStream& out, const Line& line)
{
    // Five 16-bit values and then the 32-bit competition id, 14 bytes together. readKey must take
    // them in the same order, and both game lines begin with this key.
    out << line.year << line.teamId << line.leagueId << line.gameKind << line.sequence << line.competitionId;
}
template <class Line>
void readKey(QDataStream& in, Line& line)
{
    in >> line.year >> line.teamId >> line.leagueId >> line.gameKind >> line.sequence >> line.competitionId;
}

// The stream form of a season line is a fixed run of plain values. Lines are written and read as one block of
// those values, in the stream's byte order, instead of one stream call each: a long career holds hundreds of
// thousands of lines. The field lists below give the order once for both directions.
using BlockWriter = value_block::Writer<160>;
using BlockReader = value_block::Reader<160>;
using BlockSize = value_block::Size;

// Gives a plain stream the call form of the block writer, so one field list serves both. The list
// calls f(value) and need not know which of them it feeds.
class StreamWriter
{
public:
    explicit StreamWriter(QDataStream& out) : m_out(out) {}
    template <class T>
    void operator()(const T& value) { m_out << value; }
    // An array argument picks this overload because it is the more specialised one, and its
    // elements are then written one after another.
    template <class T, std::size_t N>
    void operator()(const T (&values)[N]) { writeEach(m_out, values); }

private:
    QDataStream& m_out;
};

// The reading counterpart of StreamWriter. It takes its arguments by non-const reference, since
// the same field list now fills the line instead of giving it out.
class StreamReader
{
public:
    explicit StreamReader(QDataStream& in) : m_in(in) {}
    template <class T>
    void operator()(T& value) { m_in >> value; }
    template <class T, std::size_t N>
    void operator()(T (&values)[N]) { readEach(m_in, values); }

private:
    QDataStream& m_in;
};


// Writes or reads a line by its field list, as a block where the stream's encoding allows.
template <class Line, class List>
void writeLineFields(QDataStream& out, const Line& line, List list)
{
    // A field list takes a non-const line because the readers fill the line through the same list.
    Line& fields = const_cast<Line&>(line);  // the writers only read the fields
    if (value_block::fits(out)) {
        BlockWriter block;
        list(fields, block);
        block.writeTo(out);
    } else {
        StreamWriter stream(out);
        list(fields, stream);
    }
}

template <class Line, class List>
void readLineFields(QDataStream& in, Line& line, List list)
{
    if (value_block::fits(in)) {
        // The list runs twice over the line: the first pass only adds up the size, the second
        // takes the values from a block of that size. Both passes must visit the same fields, so a
        // list may depend on a file version known beforehand but never on a field it has just
        // read.
        BlockSize size;
        list(line, size);
        BlockReader block(in, size.size());
        list(line, block);
    } else {
        StreamReader stream(in);
        list(line, stream);
    }
}

void traceDamaged(const QString& what)
{
    if (g_trace_mode)
        writeTraceLine(what, QStringLiteral("damaged or short stream"));
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// SkaterSeasonLine

void SkaterSeasonLine::AddGame(const SkaterGameLine& g)
{
    // Only the statistics are added; the season line keeps its own key. A game line's
    // extraCountersD, extraValue and unstoredCounters have no counterpart here and are left out. A
    // new counter has to be added by hand here, in SkaterGameLine::Add and in the stream forms.
    add16(gamesPlayed, g.gamesPlayed);
    add16(goals, g.goals);
    add16(assists, g.assists);
    add16(penaltyMinutes, g.penaltyMinutes);
    add16(powerPlayGoals, g.powerPlayGoals);
    add16(shorthandedGoals, g.shorthandedGoals);
    add16(powerPlayAssists, g.powerPlayAssists);
    add16(shorthandedAssists, g.shorthandedAssists);
    add16(gameWinningGoals, g.gameWinningGoals);
    addEach(extraCountersA, g.extraCountersA);
    add16(faceoffs, g.faceoffs);
    add16(faceoffsWon, g.faceoffsWon);
    add16(firstGoals, g.firstGoals);
    add16(hits, g.hits);
    add16(giveaways, g.giveaways);
    add16(takeaways, g.takeaways);
    add16(shotsBlocked, g.shotsBlocked);

    add32(timeOnIce, g.timeOnIce);
    add32(powerPlayTimeOnIce, g.powerPlayTimeOnIce);
    add32(shorthandedTimeOnIce, g.shorthandedTimeOnIce);

    add16(fights, g.fights);
    add16(fightsWon, g.fightsWon);
    add16(shotsOnGoal, g.shotsOnGoal);
    // plusMinus is signed and so takes the int16_t overload of add16; the other 16-bit counters
    // here take the unsigned one.
    add16(plusMinus, g.plusMinus);
    // The game line holds twenty of these and the season line four, so the bound is the season
    // line's size.
    for (int i = 0; i < 4; ++i)
        add16(extraCountersC[i], g.extraCountersC[i]);

    gameRating += g.gameRating;
    ratingDoubles[0] += g.ratingDoubles[0];
    ratingDoubles[1] += g.ratingDoubles[1];
}

bool SkaterSeasonLine::Save(QDataStream& out) const
{
    // The field list is a template over its visitor and cannot be passed as a value itself. The
    // generic lambda wraps it, and writeLineFields instantiates it for the block writer and for
    // the stream writer.
    writeLineFields(out, *this,
                    [](SkaterSeasonLine& l, auto& f) { season_line_fields::skaterSeasonFields(l, f); });
    return streamOk(out);
}

// The line is reset before reading, so a reused object keeps nothing of its earlier content. After
// a false return the line may be partly filled and the caller has to drop it.
bool SkaterSeasonLine::Load(QDataStream& in, int /*playerFileVersion: the layout never changed*/)
{
    *this = SkaterSeasonLine();
    readLineFields(in, *this,
                   [](SkaterSeasonLine& l, auto& f) { season_line_fields::skaterSeasonFields(l, f); });
    return streamOk(in);
}

// ---------------------------------------------------------------------------------------------------------
// GoalieSeasonLine

void GoalieSeasonLine::AddGame(const GoalieGameLine& g)
{
    // The key and extraValue are not touched. Calling this for each game builds the season's sums,
    // so a game booked twice is counted twice.
    add16(gamesPlayed, g.gamesPlayed);
    add16(gamesStarted, g.gamesStarted);
    add32(timePlayed, g.timePlayed);
    add16(wins, g.wins);
    add16(losses, g.losses);
    add16(tiesOvertimeLosses, g.tiesOvertimeLosses);
    add16(emptyNetGoals, g.emptyNetGoals);
    add16(shutouts, g.shutouts);
    add16(goalsAgainst, g.goalsAgainst);
    add16(shotsAgainst, g.shotsAgainst);
    addEach(extraCounters, g.extraCounters);
    gameRating += g.gameRating;
}

bool GoalieSeasonLine::Save(QDataStream& out) const
{
    // The last argument is fixed at true because the newest layout is the one written, with the
    // extra value in it.
    writeLineFields(out, *this,
                    [](GoalieSeasonLine& l, auto& f) { season_line_fields::goalieSeasonFields(l, f, true); });
    return streamOk(out);
}

bool GoalieSeasonLine::Load(QDataStream& in, int playerFileVersion)
{
    *this = GoalieSeasonLine();
    // A file of version 18 gives false, one of version 19 true. When false, the list skips the
    // value in the size pass as well as in the read pass, so the block ends where the old record
    // ends and extraValue stays 0 from the reset.
    const bool withExtraValue = playerFileVersion >= kGoalieSeasonLineExtraValueVersion;
    readLineFields(in, *this,
                   [withExtraValue](GoalieSeasonLine& l, auto& f) {
                       season_line_fields::goalieSeasonFields(l, f, withExtraValue);
                   });
    return streamOk(in);
}

// ---------------------------------------------------------------------------------------------------------
// SkaterGameLine

void SkaterGameLine::Add(const SkaterGameLine& o)
{
    // Adds one game line to another without touching the key. Unlike SkaterSeasonLine::AddGame it
    // covers the whole detail: extraCountersD, all twenty extraCountersC, extraValue and the
    // unstored counters.
    add16(gamesPlayed, o.gamesPlayed);
    add16(goals, o.goals);
    add16(assists, o.assists);
    add16(penaltyMinutes, o.penaltyMinutes);
    add16(powerPlayGoals, o.powerPlayGoals);
    add16(powerPlayAssists, o.powerPlayAssists);
    add16(shorthandedGoals, o.shorthandedGoals);
    add16(shorthandedAssists, o.shorthandedAssists);
    add16(gameWinningGoals, o.gameWinningGoals);
    addEach(extraCountersA, o.extraCountersA);
    add16(faceoffs, o.faceoffs);
    add16(faceoffsWon, o.faceoffsWon);
    add16(firstGoals, o.firstGoals);
    add16(hits, o.hits);
    add16(giveaways, o.giveaways);
    add16(takeaways, o.takeaways);
    add16(shotsBlocked, o.shotsBlocked);

    add32(timeOnIce, o.timeOnIce);
    add32(powerPlayTimeOnIce, o.powerPlayTimeOnIce);
    add32(shorthandedTimeOnIce, o.shorthandedTimeOnIce);

    add16(fights, o.fights);
    add16(fightsWon, o.fightsWon);
    add16(shotsOnGoal, o.shotsOnGoal);
    addEach(extraCountersD, o.extraCountersD);
    add16(plusMinus, o.plusMinus);
    addEach(extraCountersC, o.extraCountersC);
    add32(extraValue, o.extraValue);
    gameRating += o.gameRating;
    ratingDoubles[0] += o.ratingDoubles[0];
    ratingDoubles[1] += o.ratingDoubles[1];
    // These are summed but Save does not write them, so a line that has been saved and loaded
    // again starts with them at zero.
    addEach(unstoredCounters, o.unstoredCounters);
}

namespace {

// The season lines, kept for good and walked by the games' career sums, lie on large pages where the system has
// them; a season's game lines, dense and gone at its end, stay on ordinary ones.
template <class Line>
constexpr SlotPool::Pages pagesOfLines()
{
    // The choice is made by type at compile time; a further line class would get ordinary pages
    // unless it is named here.
    return std::is_same<Line, SkaterSeasonLine>::value || std::is_same<Line, GoalieSeasonLine>::value
               ? SlotPool::Pages::Large
               : SlotPool::Pages::Ordinary;
}

// Never destroyed: a player freed while the program ends still gives his lines back to a pool that is there.
template <class Line>
SlotPool& linePool()
{
    // Each Line type gets its own static and so its own pool with slots of exactly its size. The
    // pool is built on first use, so a line made during static initialisation finds it ready as
    // well.
    static SlotPool* pool = new SlotPool(sizeof(Line), pagesOfLines<Line>());
    return *pool;
}

template <class Line>
void* newPooledLine(size_t bytes)
{
    // A class derived from a line inherits its operator new but may ask for a different size. Such
    // a request does not fit the slots and goes to the general heap.
    return bytes == sizeof(Line) ? linePool<Line>().allocate() : ::operator new(bytes);
}

template <class Line>
void deletePooledLine(void* line, size_t bytes) noexcept
{
    // The same size test as in newPooledLine decides where the memory goes back. The two must
    // change together, or a heap block would be handed to the pool or a slot to the heap.
    if (bytes == sizeof(Line))
        linePool<Line>().release(line);
    else
        ::operator delete(line);
}

}  // namespace

// An operator new declared in a class hides the global forms, placement new among them. The header
// therefore declares the placement form beside this one; without it no line could be built in room
// from AllocateRoom.
void* SkaterSeasonLine::operator new(size_t bytes)
{
    return newPooledLine<SkaterSeasonLine>(bytes);
}

void SkaterSeasonLine::operator delete(void* line, size_t bytes) noexcept
{
    deletePooledLine<SkaterSeasonLine>(line, bytes);
}

// Fills places with raw slots and runs no constructor, so each must get a line by placement new
// before it is used. The slots come from the pool that operator new uses, which is why plain
// delete can free such a line.
void SkaterSeasonLine::AllocateRoom(void** places, size_t count)
{
    linePool<SkaterSeasonLine>().allocate(places, count);
}

void* GoalieSeasonLine::operator new(size_t bytes)
{
    return newPooledLine<GoalieSeasonLine>(bytes);
}

void GoalieSeasonLine::operator delete(void* line, size_t bytes) noexcept
{
    deletePooledLine<GoalieSeasonLine>(line, bytes);
}

void GoalieSeasonLine::AllocateRoom(void** places, size_t count)
{
    linePool<GoalieSeasonLine>().allocate(places, count);
}

void* SkaterGameLine::operator new(size_t bytes)
{
    return newPooledLine<SkaterGameLine>(bytes);
}

void SkaterGameLine::operator delete(void* line, size_t bytes) noexcept
{
    deletePooledLine<SkaterGameLine>(line, bytes);
}

void SkaterGameLine::AllocateRoom(void** places, size_t count)
{
    linePool<SkaterGameLine>().allocate(places, count);
}

void* GoalieGameLine::operator new(size_t bytes)
{
    return newPooledLine<GoalieGameLine>(bytes);
}

void GoalieGameLine::operator delete(void* line, size_t bytes) noexcept
{
    deletePooledLine<GoalieGameLine>(line, bytes);
}

void GoalieGameLine::AllocateRoom(void** places, size_t count)
{
    linePool<GoalieGameLine>().allocate(places, count);
}

size_t gameLinePoolBytes()
{
    // Asking is enough to create both pools if no game line has been made yet, since linePool
    // builds a pool at its first call.
    return linePool<SkaterGameLine>().heldBytes() + linePool<GoalieGameLine>().heldBytes();
}

size_t liveGameLines()
{
    return linePool<SkaterGameLine>().liveSlots() + linePool<GoalieGameLine>().liveSlots();
}

size_t seasonLinePoolBytes()
{
    return linePool<SkaterSeasonLine>().heldBytes() + linePool<GoalieSeasonLine>().heldBytes();
}

size_t liveSeasonLines()
{
    return linePool<SkaterSeasonLine>().liveSlots() + linePool<GoalieSeasonLine>().liveSlots();
}

bool seasonLineInKeptChunk(const SkaterSeasonLine* line)
{
    return linePool<SkaterSeasonLine>().inKeptChunk(line);
}

bool seasonLineInKeptChunk(const GoalieSeasonLine* line)
{
    return linePool<GoalieSeasonLine>().inKeptChunk(line);
}

void SkaterGameLine::Clear()
{
    *this = SkaterGameLine();
}

bool SkaterGameLine::Save(QDataStream& out) const
{
    // The game line is written value by value, not through a field list, so this order is repeated
    // by hand in Load and the two must be kept in step.
    writeKey(out, *this);
    out << gamesPlayed << goals << assists << penaltyMinutes << powerPlayGoals << powerPlayAssists
        << shorthandedGoals << shorthandedAssists << gameWinningGoals;
    writeEach(out, extraCountersA);
    out << faceoffs << faceoffsWon << firstGoals << hits << giveaways << takeaways << shotsBlocked;
    out << timeOnIce << powerPlayTimeOnIce << shorthandedTimeOnIce;
    out << fights << fightsWon << shotsOnGoal;
    writeEach(out, extraCountersD);
    out << plusMinus;
    writeEach(out, extraCountersC);
    out << extraValue << gameRating;
    writeEach(out, ratingDoubles);
    return streamOk(out);
}

bool SkaterGameLine::Load(QDataStream& in, int playerFileVersion)
{
    *this = SkaterGameLine();
    readKey(in, *this);
    in >> gamesPlayed >> goals >> assists >> penaltyMinutes >> powerPlayGoals >> powerPlayAssists >>
        shorthandedGoals >> shorthandedAssists >> gameWinningGoals;
    readEach(in, extraCountersA);
    in >> faceoffs >> faceoffsWon >> firstGoals >> hits >> giveaways >> takeaways >> shotsBlocked;
    in >> timeOnIce >> powerPlayTimeOnIce >> shorthandedTimeOnIce;
    in >> fights >> fightsWon >> shotsOnGoal;
    readEach(in, extraCountersD);
    in >> plusMinus;
    readEach(in, extraCountersC);
    in >> extraValue >> gameRating;
    // In a file older than this version the next record starts here. Reading the doubles anyway
    // would swallow its first bytes, so they stay zero from the reset.
    if (playerFileVersion >= kSkaterGameLineRatingDoublesVersion)
        readEach(in, ratingDoubles);
    return streamOk(in);
}

// ---------------------------------------------------------------------------------------------------------
// GoalieGameLine

void GoalieGameLine::Add(const GoalieGameLine& o)
{
    add16(gamesPlayed, o.gamesPlayed);
    add16(gamesStarted, o.gamesStarted);
    add32(timePlayed, o.timePlayed);
    add16(wins, o.wins);
    add16(losses, o.losses);
    add16(tiesOvertimeLosses, o.tiesOvertimeLosses);
    add16(emptyNetGoals, o.emptyNetGoals);
    add16(shutouts, o.shutouts);
    add16(goalsAgainst, o.goalsAgainst);
    add16(shotsAgainst, o.shotsAgainst);
    addEach(extraCounters, o.extraCounters);
    // Summed here but not stored, the opposite of moreCounters, which Save writes and this method
    // leaves alone.
    addEach(unstoredCounters, o.unstoredCounters);
    gameRating += o.gameRating;
}

bool GoalieGameLine::Save(QDataStream& out) const
{
    writeKey(out, *this);
    out << gamesPlayed << gamesStarted << timePlayed;
    out << wins << losses << tiesOvertimeLosses << emptyNetGoals << shutouts << goalsAgainst << shotsAgainst;
    writeEach(out, extraCounters);
    writeEach(out, moreCounters);
    out << gameRating;
    return streamOk(out);
}

bool GoalieGameLine::Load(QDataStream& in, int /*playerFileVersion: the layout never changed*/)
{
    *this = GoalieGameLine();
    // Everything from here on follows the order of Save. A short stream does not stop the reads;
    // they give zeros, and only the result at the end tells it.
    readKey(in, *this);
    in >> gamesPlayed >> gamesStarted >> timePlayed;
    in >> wins >> losses >> tiesOvertimeLosses >> emptyNetGoals >> shutouts >> goalsAgainst >> shotsAgainst;
    readEach(in, extraCounters);
    readEach(in, moreCounters);
    in >> gameRating;
    return streamOk(in);
}

// ---------------------------------------------------------------------------------------------------------
// TeamStatLine

// The stored block of 21: season, statistic counters 1-13, 16-20, 15, 14.
uint16_t& TeamStatLine::block21(int pos)
{
    // Counters 14 and 15 were moved to the end of the block, in reverse. Position 14 is index 12
    // (counter 13), position 15 jumps to index 15 (counter 16), position 20 is index 14 and
    // position 21 index 13. Returning a reference lets Add, Save and Load share this one mapping.
    // Positions are not checked: below 1 gives the season, above 21 counter 14.
    if (pos <= 1)
        return season;
    if (pos <= 14)
        return statCounters[pos - 2];  // counters 1-13
    if (pos <= 19)
        return statCounters[pos];  // counters 16-20
    return pos == 20 ? statCounters[14] : statCounters[13];
}

uint16_t& TeamStatLine::block20(int pos)
{
    // Goes on where block21 ends: indexes 20 to 22 are statistic counters 21 to 23. The default
    // answers for position 20 and also for any number out of range, so callers must keep to 1 to
    // 20.
    switch (pos) {
    case 1: return statCounters[20];
    case 2: return statCounters[21];
    case 3: return statCounters[22];
    case 4: return regulationLosses;
    case 5: return homeRegulationLosses;
    case 6: return overtimeLosses;
    case 7: return homeOvertimeLosses;
    case 8: return shootoutLosses;
    case 9: return homeShootoutLosses;
    case 10: return points;
    case 11: return furtherCounter;
    case 12: return standingsPosition;
    case 13: return regulationWins;
    case 14: return homeRegulationWins;
    case 15: return overtimeWins;
    case 16: return homeOvertimeWins;
    case 17: return shootoutWins;
    case 18: return homeShootoutWins;
    case 19: return ties;
    default: return homeTies;
    }
}

void TeamStatLine::Add(const TeamStatLine& other)
{
    // Starts at 2 because position 1 is the season, which must not be summed.
    for (int pos = 2; pos <= 21; ++pos)
        add16(block21(pos), other.block21(pos));
    // Positions 4 to 11 are the six loss counters, points and the further counter. The gap before
    // the next loop is position 12, the standings position: a rank, not a count.
    for (int pos = 4; pos <= 11; ++pos)
        add16(block20(pos), other.block20(pos));
    for (int pos = 13; pos <= 18; ++pos)
        add16(block20(pos), other.block20(pos));
}

void TeamStatLine::AddSkaterGame(const SkaterGameLine& g)
{
    // The numbers are stored positions, not counter numbers. Goals at position 2 land in
    // statCounters[0], face-offs at 14 in [12], face-offs won at 21 in [13], right beside them,
    // and assists at 19 in [19]. Positions 3, 6, 8, 9, 10 and 20 get nothing from a skater's game.
    add16(block21(2), g.goals);
    add16(block21(4), g.penaltyMinutes);
    add16(block21(5), g.powerPlayGoals);
    add16(block21(7), g.shorthandedGoals);
    add16(block21(11), g.shotsOnGoal);
    add16(block21(12), g.extraCountersD[0]);
    add16(block21(13), g.hits);
    add16(block21(14), g.faceoffs);
    add16(block21(15), g.shotsBlocked);
    add16(block21(16), g.takeaways);
    add16(block21(17), g.giveaways);
    add16(block21(18), g.extraCountersC[0]);
    add16(block21(19), g.assists);
    add16(block21(21), g.faceoffsWon);
}

uint16_t TeamStatLine::GetGamesPlayed() const
{
    // The seven values are added as int, at most 458745, and only the result is cut to 16 bits.
    // The home counters are left out of the sum.
    return uint16_t(regulationWins + regulationLosses + overtimeWins + overtimeLosses + shootoutWins +
                    shootoutLosses + ties);
}

uint16_t TeamStatLine::GetResultBlockCounter(int n) const
{
    // The range is checked here because block20 would answer 0 or 21 with the home ties.
    return n >= 1 && n <= 20 ? block20(n) : uint16_t(0);
}

bool TeamStatLine::Save(QDataStream& out) const
{
    // A club keeps a line a season and competition for as long as the world lives: one block each.
    if (value_block::fits(out)) {
        BlockWriter w;
        w(kind);
        w(tournamentId);
        for (int pos = 1; pos <= 21; ++pos)
            w(block21(pos));
        w(statTotals);
        for (int pos = 1; pos <= 20; ++pos)
            w(block20(pos));
        w.writeTo(out);
        return streamOk(out);
    }
    // The same values in the same order as the block above. The order is spelled out in both
    // branches here and in both of Load, so a change has to be made in all four.
    out << kind << tournamentId;
    for (int pos = 1; pos <= 21; ++pos)
        out << block21(pos);
    out << statTotals[0] << statTotals[1];
    for (int pos = 1; pos <= 20; ++pos)
        out << block20(pos);
    return streamOk(out);
}

bool TeamStatLine::Load(QDataStream& in)
{
    *this = TeamStatLine();
    if (value_block::fits(in)) {
        // Kind 2, tournament id 4, the block of 21 at 42, two totals 8 and the block of 20 at 40
        // make 96 bytes. The sum must match the reads below exactly, as the reader is told its
        // size before the first value is taken.
        constexpr int kBytes = 2 + 4 + 21 * 2 + 2 * 4 + 20 * 2;
        BlockReader r(in, kBytes);
        r(kind);
        r(tournamentId);
        for (int pos = 1; pos <= 21; ++pos)
            r(block21(pos));
        r(statTotals);
        for (int pos = 1; pos <= 20; ++pos)
            r(block20(pos));
        return streamOk(in);
    }
    in >> kind >> tournamentId;
    for (int pos = 1; pos <= 21; ++pos)
        in >> block21(pos);
    in >> statTotals[0] >> statTotals[1];
    for (int pos = 1; pos <= 20; ++pos)
        in >> block20(pos);
    return streamOk(in);
}

// ---------------------------------------------------------------------------------------------------------
// StaffSeasonRecord

void StaffSeasonRecord::Add(const StaffSeasonRecord& o)
{
    // The key, score and marks are overwritten, not merged, so after summing several records they
    // are those of the last one added. The order of the calls therefore matters.
    year = o.year;
    teamId = o.teamId;
    leagueId = o.leagueId;
    gameKind = o.gameKind;
    stint = o.stint;
    score = o.score;
    competitionId = o.competitionId;
    fired = o.fired;
    champion = o.champion;
    managerOfYear = o.managerOfYear;
    AddCounters(o);
}

// The sum is formed in 32 bits before it is capped: 65000 + 1000 is 66000 and is stored as 65535.
// Only the first pair names its type, because the list's element type is deduced from it.
void StaffSeasonRecord::AddCounters(const StaffSeasonRecord& o)
{
    // A counter that would pass the stored 16 bits stays at the maximum rather than wrapping to a small count.
    for (auto [to, from] : {std::pair<uint16_t*, uint16_t>{&gamesPlayed, o.gamesPlayed}, {&wins, o.wins},
                            {&losses, o.losses}, {&ties, o.ties}, {&overtimeLosses, o.overtimeLosses},
                            {&points, o.points}})
        *to = uint16_t(std::min<uint32_t>(uint32_t(*to) + from, 0xFFFFu));
}

namespace {
// Bytes of the shortest stored season record (the current layout).
constexpr int64_t kStaffSeasonRecordMinBytes = 5 * 2 + 4 + 3 + 2 + 6 * 2 + 2;
}  // namespace

namespace {
// The current layout's values in their stream order, for the block form.
template <class Record, class Fields>
void staffSeasonFields(Record& r, Fields& f)
{
    // Record is a template parameter so that a const record can be written and a plain one filled
    // through the same list. The order is the file's, not the class's: the competition id comes
    // before the marks and the score after them.
    f(r.year);
    f(r.teamId);
    f(r.leagueId);
    f(r.gameKind);
    f(r.stint);
    f(r.competitionId);
    f(r.fired);
    f(r.champion);
    f(r.managerOfYear);
    f(r.score);
    f(r.gamesPlayed);
    f(r.wins);
    f(r.losses);
    f(r.ties);
    f(r.overtimeLosses);
    f(r.points);
    f(r.job);
}
}  // namespace

bool writeStaffSeasonRecord(QDataStream& out, const StaffSeasonRecord& r)
{
    // Staff keep a record a season each for as long as they are in the world: one block each.
    if (value_block::fits(out)) {
        BlockWriter w;
        staffSeasonFields(r, w);
        w.writeTo(out);
        return streamOk(out);
    }
    // Must give the same order as staffSeasonFields, which serves only the block form.
    out << r.year << r.teamId << r.leagueId << r.gameKind << r.stint << r.competitionId;
    out << r.fired << r.champion << r.managerOfYear << r.score;
    out << r.gamesPlayed << r.wins << r.losses << r.ties << r.overtimeLosses << r.points << r.job;
    return streamOk(out);
}

bool readStaffSeasonRecord(QDataStream& in, StaffSeasonRecord& r, int personalFileVersion)
{
    r = StaffSeasonRecord();
    // The field list knows only the current layout. Older records hold one more value in the
    // middle, so they take the value-by-value path below even when the stream would allow a block.
    if (personalFileVersion >= kStaffSeasonRecordVersion && value_block::fits(in)) {
        BlockSize size;
        staffSeasonFields(r, size);
        BlockReader block(in, size.size());
        staffSeasonFields(r, block);
        return streamOk(in);
    }
    in >> r.year >> r.teamId >> r.leagueId >> r.gameKind >> r.stint >> r.competitionId;
    in >> r.fired >> r.champion >> r.managerOfYear >> r.score;
    if (personalFileVersion < kStaffSeasonRecordVersion) {
        // The old value must be consumed though it is not kept; otherwise it would end up in
        // gamesPlayed and every later value would be two bytes off.
        uint16_t dropped = 0;
        in >> dropped;
    }
    in >> r.gamesPlayed >> r.wins >> r.losses >> r.ties >> r.overtimeLosses >> r.points >> r.job;
    return streamOk(in);
}

bool writeStaffSeasonRecordList(QDataStream& out, const QList<StaffSeasonRecord*>& records)
{
    // Null entries are left out of the count as they are out of the data: three entries with one
    // null write a 2 and two records. A count of the whole list would make the reader run into
    // whatever follows.
    int32_t present = 0;
    for (const StaffSeasonRecord* r : records)
        present += r ? 1 : 0;
    out << present;
    for (const StaffSeasonRecord* r : records) {
        if (r)
            writeStaffSeasonRecord(out, *r);
    }
    // The single writes need no check of their own, since a QDataStream keeps its first error
    // until it is reset.
    return streamOk(out);
}

bool readStaffSeasonRecordList(QDataStream& in, QList<StaffSeasonRecord*>& records, int personalFileVersion)
{
    // The size passed is 10 + 4 + 3 + 2 + 12 + 2 = 33 bytes. A record of the older layout is two
    // bytes longer, so the figure is a lower bound for both.
    const int32_t count = readCount(in, kStaffSeasonRecordMinBytes);
    // The records gather in a list of their own, so a failure halfway leaves the caller's list as
    // it was.
    QList<StaffSeasonRecord*> read;
    // The stream is tested before each record, so a wrong count in a damaged file stops at the
    // first failed read instead of creating that many records.
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        auto* r = new StaffSeasonRecord;
        // Appended before it is read, so a record whose reading fails is freed with the others
        // below.
        read.append(r);
        readStaffSeasonRecord(in, *r, personalFileVersion);
    }
    if (!streamOk(in)) {
        qDeleteAll(read);
        traceDamaged(QStringLiteral("StaffSeasonRecord list"));
        return false;
    }
    // From here the caller's list owns the records. The local list holds plain pointers, and its
    // end deletes none of them.
    records.append(read);
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// GameEvent

bool GameEvent::Save(QDataStream& out) const
{
    // The player and goalie ids come before the details, unlike the order of the members in the
    // class. Load follows this order.
    out << m_nKind << m_nSubKind << m_nTime << m_nPeriod << m_nSituation << m_nTeamId;
    out << m_iPlayer1 << m_iPlayer2 << m_iPlayer3 << m_iGoalieId;
    out << m_nDetail1 << m_nDetail2 << m_nDetail3;
    return streamOk(out);
}

// The reset sets the ids to -1, but a read past the end of the stream sets its target to 0. After
// a false return an id of 0 therefore does not mean that a player was stored.
bool GameEvent::Load(QDataStream& in, int playerFileVersion)
{
    *this = GameEvent();
    in >> m_nKind >> m_nSubKind >> m_nTime >> m_nPeriod >> m_nSituation >> m_nTeamId;
    in >> m_iPlayer1 >> m_iPlayer2 >> m_iPlayer3 >> m_iGoalieId;
    in >> m_nDetail1 >> m_nDetail2;
    // An event from version 17 ends after the second detail, two bytes sooner, and keeps 0 as its
    // third.
    if (playerFileVersion >= kGameEventDetail3Version)
        in >> m_nDetail3;
    return streamOk(in);
}
