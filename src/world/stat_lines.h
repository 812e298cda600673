// Statistics lines of players, clubs and staff, and the game event, with their stream forms.
#pragma once

#include <QtCore/QList>
#include <cstddef>
#include <cstdint>

class QDataStream;

// Every line reader returns false when the stream failed or ran past its end; values read past the end
// come out as zero. The writers always write the newest layout. Counters of 16 bits add with wrap-around.
//
// The player lines share a key: year, team, league, game kind (1 regular season, 2 all-star game,
// 4 pre-season, 5 playoffs, 8 relegation, 10 national-team games) and a sequence number (the stint of a
// season line, the game's index in a game line), followed by the competition (tournament) id.
// Counters whose meaning belongs to the player statistics carry neutral names by their place in the record.

// File versions of "players.dat" / "retired.dat" at which the player lines grew.
constexpr int kSkaterGameLineRatingDoublesVersion = 9;  // the two doubles after the game rating
constexpr int kGoalieSeasonLineExtraValueVersion = 19;  // the trailing 16-bit value
// File version of "players.dat" from which a game event stores its third detail value.
constexpr int kGameEventDetail3Version = 18;
// File version of "personal.dat" that dropped the 16-bit value after a staff season record's score.
constexpr int kStaffSeasonRecordVersion = 5;

class SkaterGameLine;
class GoalieGameLine;

// One skater line per season, team, league and game kind.
class SkaterSeasonLine
{
public:
    SkaterSeasonLine() = default;

    // A long career keeps hundreds of thousands of these for good: they are kept in chunks of their own, with no
    // allocator's word before each and not scattered among the season's passing records (see seasonLinePoolBytes).
    static void* operator new(size_t bytes);
    static void operator delete(void* line, size_t bytes) noexcept;
    // Room for `count` lines at once, each for a line built in it with new (place) and freed with delete.
    static void AllocateRoom(void** places, size_t count);
    // Lists of lines by value build them in their own room.
    static void* operator new(size_t, void* place) noexcept { return place; }
    static void operator delete(void*, void*) noexcept {}

    // Adds a game's line (the counters of the same meaning; the number worn and the flags stay).
    void AddGame(const SkaterGameLine& game);

    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in, int playerFileVersion);

    // The fields are laid out by size, not in stream order (season_line_fields.h gives that): a long career
    // keeps hundreds of thousands of these, and this order leaves no padding but the word before the doubles.
    uint16_t year = 0;
    uint16_t teamId = 0;
    uint16_t leagueId = 0;
    uint16_t gameKind = 0;
    uint16_t sequence = 0;
    int32_t competitionId = 0;

    uint16_t gamesPlayed = 0;         // "GP"
    uint16_t goals = 0;               // "G"
    uint16_t assists = 0;             // "A"
    uint16_t penaltyMinutes = 0;      // "PIM"
    uint16_t powerPlayGoals = 0;      // "PP G"
    uint16_t shorthandedGoals = 0;    // "SH G"
    uint16_t powerPlayAssists = 0;    // "PP A"
    uint16_t shorthandedAssists = 0;  // "SH A"
    uint16_t gameWinningGoals = 0;    // "GWG"
    uint16_t extraCountersA[2] = {};
    uint16_t faceoffs = 0;     // "FO"
    uint16_t faceoffsWon = 0;  // "FO W"
    uint16_t firstGoals = 0;   // "FG": goals that opened the scoring of a game
    uint16_t hits = 0;          // "HIT"
    uint16_t giveaways = 0;     // "GvA"
    uint16_t takeaways = 0;     // "TkA"
    uint16_t shotsBlocked = 0;  // "SB"
    uint16_t shotsOnGoal = 0;   // "SOG"

    uint16_t fights = 0;     // "Fights"
    uint16_t fightsWon = 0;  // "Fights Won"
    int16_t plusMinus = 0;   // "+/-"
    uint16_t extraCountersC[4] = {};  // the first four of a game line's block of twenty
    uint16_t tailValues[2] = {};
    bool flags[2] = {};

    int32_t timeOnIce = 0;             // "TOI", seconds
    int32_t powerPlayTimeOnIce = 0;    // "PPTOI"
    int32_t shorthandedTimeOnIce = 0;  // "SHTOI"

    // The stream form holds three doubles here that no game feeds and nothing reads; a line keeps no room for them
    // (season_line_fields.h writes them as zeros and drops what a file holds there).
    double gameRating = 0.0;  // "GR": the sum of the games' ratings
    double ratingDoubles[2] = {};
};

// One goaltender line per season, team, league and game kind.
class GoalieSeasonLine
{
public:
    GoalieSeasonLine() = default;

    // Kept apart from the general heap as the skater's season line is.
    static void* operator new(size_t bytes);
    static void operator delete(void* line, size_t bytes) noexcept;
    // Room for `count` lines at once, each for a line built in it with new (place) and freed with delete.
    static void AllocateRoom(void** places, size_t count);
    // Lists of lines by value build them in their own room.
    static void* operator new(size_t, void* place) noexcept { return place; }
    static void operator delete(void*, void*) noexcept {}

    // Adds a game's line; extraValue stays.
    void AddGame(const GoalieGameLine& game);

    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in, int playerFileVersion);

    // Laid out by size like the skater line; the stream order is season_line_fields.h's.
    uint16_t year = 0;
    uint16_t teamId = 0;
    uint16_t leagueId = 0;
    uint16_t gameKind = 0;
    uint16_t sequence = 0;
    int32_t competitionId = 0;

    uint16_t gamesPlayed = 0;  // "GP"
    uint16_t gamesStarted = 0;
    int32_t timePlayed = 0;  // seconds; the "Min" column
    uint16_t wins = 0;                // "W"
    uint16_t losses = 0;              // "L"
    uint16_t tiesOvertimeLosses = 0;  // "T/OL"
    uint16_t emptyNetGoals = 0;       // "ENG"
    uint16_t shutouts = 0;            // "SO"
    uint16_t goalsAgainst = 0;        // "GA"
    uint16_t shotsAgainst = 0;        // "SA"
    uint16_t extraCounters[3] = {};
    uint16_t extraValue = 0;  // stored from file version kGoalieSeasonLineExtraValueVersion
    double gameRating = 0.0;  // "GR"
};

// The detailed skater line in which one game's statistics are collected and summed.
class SkaterGameLine
{
public:
    SkaterGameLine() = default;

    // A season's games make some 330,000 game lines and the change of season frees them all, so they are kept in
    // chunks of their own rather than among the history the same days add (see gameLinePoolBytes).
    static void* operator new(size_t bytes);
    static void operator delete(void* line, size_t bytes) noexcept;
    // Room for `count` lines at once, each for a line built in it with new (place) and freed with delete.
    static void AllocateRoom(void** places, size_t count);
    // Lists of lines by value build them in their own room.
    static void* operator new(size_t, void* place) noexcept { return place; }
    static void operator delete(void*, void*) noexcept {}

    void Add(const SkaterGameLine& other);
    // Sets everything, the key included, to zero.
    void Clear();

    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in, int playerFileVersion);

    uint16_t year = 0;
    uint16_t teamId = 0;
    uint16_t leagueId = 0;
    uint16_t gameKind = 0;
    uint16_t sequence = 0;
    int32_t competitionId = 0;

    // Same meanings as the season line; stored with power-play assists before short-handed goals.
    uint16_t gamesPlayed = 0;
    uint16_t goals = 0;
    uint16_t assists = 0;
    uint16_t penaltyMinutes = 0;
    uint16_t powerPlayGoals = 0;
    uint16_t powerPlayAssists = 0;
    uint16_t shorthandedGoals = 0;
    uint16_t shorthandedAssists = 0;
    uint16_t gameWinningGoals = 0;
    uint16_t extraCountersA[2] = {};
    uint16_t faceoffs = 0;
    uint16_t faceoffsWon = 0;
    uint16_t firstGoals = 0;
    uint16_t hits = 0;
    uint16_t giveaways = 0;
    uint16_t takeaways = 0;
    uint16_t shotsBlocked = 0;

    int32_t timeOnIce = 0;
    int32_t powerPlayTimeOnIce = 0;
    int32_t shorthandedTimeOnIce = 0;

    uint16_t fights = 0;
    uint16_t fightsWon = 0;
    uint16_t shotsOnGoal = 0;
    uint16_t extraCountersD[2] = {};
    int16_t plusMinus = 0;
    uint16_t extraCountersC[20] = {};  // the first four are the season line's extraCountersC
    int32_t extraValue = 0;
    double gameRating = 0.0;
    double ratingDoubles[2] = {};  // stored from file version kSkaterGameLineRatingDoublesVersion

    uint16_t unstoredCounters[6] = {};  // kept for the running game only
};

// The detailed goaltender line of one game.
class GoalieGameLine
{
public:
    GoalieGameLine() = default;

    // Kept apart from the general heap as the skater's game line is.
    static void* operator new(size_t bytes);
    static void operator delete(void* line, size_t bytes) noexcept;
    // Room for `count` lines at once, each for a line built in it with new (place) and freed with delete.
    static void AllocateRoom(void** places, size_t count);
    // Lists of lines by value build them in their own room.
    static void* operator new(size_t, void* place) noexcept { return place; }
    static void operator delete(void*, void*) noexcept {}

    // Adds everything but moreCounters, which stay.
    void Add(const GoalieGameLine& other);

    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in, int playerFileVersion);

    uint16_t year = 0;
    uint16_t teamId = 0;
    uint16_t leagueId = 0;
    uint16_t gameKind = 0;
    uint16_t sequence = 0;
    int32_t competitionId = 0;

    uint16_t gamesPlayed = 0;
    uint16_t gamesStarted = 0;
    int32_t timePlayed = 0;
    uint16_t wins = 0;
    uint16_t losses = 0;
    uint16_t tiesOvertimeLosses = 0;
    uint16_t emptyNetGoals = 0;
    uint16_t shutouts = 0;
    uint16_t goalsAgainst = 0;
    uint16_t shotsAgainst = 0;
    uint16_t extraCounters[3] = {};
    uint16_t moreCounters[2] = {};
    double gameRating = 0.0;

    uint16_t unstoredCounters[2] = {};  // kept for the running game only
};

// The bytes the game lines' own chunks hold from the system, and the game lines alive in them (skater and goalie).
size_t gameLinePoolBytes();
size_t liveGameLines();
// The same of the season lines.
size_t seasonLinePoolBytes();
size_t liveSeasonLines();
// Whether a season line lies among the kept records' chunks of its pool (see SlotPool::KeptRecordsHere).
bool seasonLineInKeptChunk(const SkaterSeasonLine* line);
bool seasonLineInKeptChunk(const GoalieSeasonLine* line);

// The results and statistics of one club in one season and competition.
class TeamStatLine
{
public:
    TeamStatLine() = default;

    // Sums a club's history lines: statistic counters 1-20, the six win and loss counters, their six home
    // counters, points and the further counter. Kind, tournament, season, the totals, statistic counters
    // 21-23, ties, home ties and the standings position stay.
    void Add(const TeamStatLine& other);
    // Books one skater's game into the club's current line.
    void AddSkaterGame(const SkaterGameLine& game);

    // The sum of the seven result counters, with 16-bit wrap-around.
    uint16_t GetGamesPlayed() const;
    // Counter n (1 to 20) of the stored block of twenty: statistic counters 21-23, regulation losses,
    // home regulation losses, overtime losses, home overtime losses, shootout losses, home shootout
    // losses, points, further counter, standings position, regulation wins, home regulation wins,
    // overtime wins, home overtime wins, shootout wins, home shootout wins, ties, home ties.
    // Out of range gives 0.
    uint16_t GetResultBlockCounter(int n) const;

    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);

    uint16_t kind = 0;
    int32_t tournamentId = 0;
    uint16_t season = 0;
    uint16_t statCounters[23] = {};  // statistic counters 1-23 at [0]-[22]
    int32_t statTotals[2] = {};
    uint16_t regulationWins = 0;
    uint16_t regulationLosses = 0;
    uint16_t overtimeWins = 0;
    uint16_t overtimeLosses = 0;
    uint16_t shootoutWins = 0;
    uint16_t shootoutLosses = 0;
    uint16_t ties = 0;
    uint16_t points = 0;
    uint16_t homeRegulationWins = 0;
    uint16_t homeRegulationLosses = 0;
    uint16_t homeOvertimeWins = 0;
    uint16_t homeOvertimeLosses = 0;
    uint16_t homeShootoutWins = 0;
    uint16_t homeShootoutLosses = 0;
    uint16_t homeTies = 0;
    uint16_t furtherCounter = 0;
    uint16_t standingsPosition = 0;

private:
    // Stored blocks, 1-based positions in stream order.
    uint16_t& block21(int pos);
    uint16_t& block20(int pos);
    uint16_t block21(int pos) const { return const_cast<TeamStatLine*>(this)->block21(pos); }
    uint16_t block20(int pos) const { return const_cast<TeamStatLine*>(this)->block20(pos); }
};

// A staff member's results with one team in one season, league or competition and game kind.
class StaffSeasonRecord
{
public:
    StaffSeasonRecord() = default;

    // Takes over the other record's key, score and marks and adds its six counters; job stays.
    void Add(const StaffSeasonRecord& other);
    // Adds only the six counters; each stays at 65535 rather than wrapping.
    void AddCounters(const StaffSeasonRecord& other);

    uint16_t year = 9999;
    uint16_t teamId = 9999;
    uint16_t leagueId = 9999;  // 9999 for playoff and relegation records
    uint16_t gameKind = 1;
    uint16_t stint = 1;
    uint16_t score = 0;
    int32_t competitionId = -1;
    bool fired = false;
    bool champion = false;
    bool managerOfYear = false;
    uint16_t job = 0;  // every creator sets it
    uint16_t gamesPlayed = 0;
    uint16_t wins = 0;
    uint16_t losses = 0;
    uint16_t ties = 0;
    uint16_t overtimeLosses = 0;
    uint16_t points = 0;
};

// The stream form of a staff season record, shared by "personal.dat" and "user_stats.dat".
// personalFileVersion is the version of the "personal.dat" being read; "user_stats.dat" passes
// kStaffSeasonRecordVersion.
bool writeStaffSeasonRecord(QDataStream& out, const StaffSeasonRecord& record);
bool readStaffSeasonRecord(QDataStream& in, StaffSeasonRecord& record, int personalFileVersion);
// A list of season records: the count of the entries that are not null, then each of them.
bool writeStaffSeasonRecordList(QDataStream& out, const QList<StaffSeasonRecord*>& records);
// Appends the records read to the list (owned by it). On failure nothing is appended and a trace line is
// written when the trace log is on.
bool readStaffSeasonRecordList(QDataStream& in, QList<StaffSeasonRecord*>& records, int personalFileVersion);

// One event of a played game, such as a saved shot or a goal.
class GameEvent
{
public:
    GameEvent() = default;

    bool Save(QDataStream& out) const;
    // playerFileVersion is the record version kept from reading "players.dat" in the same load.
    bool Load(QDataStream& in, int playerFileVersion);

    uint16_t m_nKind = 0;     // 1 shot saved, 2 goal, further kinds for the match engine's other actions
    uint16_t m_nSubKind = 0;  // holds the strength code: 1 even, 2 power play, 3 short-handed, plus 4 into an empty net
    uint16_t m_nTime = 0;
    uint16_t m_nPeriod = 0;     // 1-3, 4 overtime, 5 shootout
    uint16_t m_nSituation = 0;  // holds the overtime number
    uint16_t m_nTeamId = 0;
    uint16_t m_nDetail1 = 0;
    uint16_t m_nDetail2 = 0;
    uint16_t m_nDetail3 = 0;  // stored from players file version kGameEventDetail3Version
    int32_t m_iPlayer1 = -1;
    int32_t m_iPlayer2 = -1;
    int32_t m_iPlayer3 = -1;
    int32_t m_iGoalieId = -1;
};

// A long career keeps every season line: their sizes are held here so that a new field is placed with care.
static_assert(sizeof(SkaterSeasonLine) <= 112, "a skater season line grew past its padding-free size");
static_assert(sizeof(GoalieSeasonLine) <= 56, "a goaltender season line grew past its padding-free size");
