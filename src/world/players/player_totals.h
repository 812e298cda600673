// SkaterTotals and GoalieTotals: the summed statistics of a player over a choice of his stat lines, with the derived figures.
#pragma once

#include <cstdint>

class SkaterSeasonLine;
class SkaterGameLine;
class GoalieSeasonLine;
class GoalieGameLine;

// A sum of skater lines. Counters of 16 bits wrap around as the lines do. The derived figures are recomputed
// after every addition; a figure whose denominator is 0 keeps the value it had (0 after construction).
struct SkaterTotals {
    SkaterTotals() = default;

    // Takes over the key of the line or totals added, adds what it carries and recomputes the figures.
    // A season line carries no on-ice, off-ice, zone-start, missed-shot or shift counts.
    void AddSeasonLine(const SkaterSeasonLine& line);
    void AddStatLine(const SkaterGameLine& line);
    void Add(const SkaterTotals& other);
    void Clear() { *this = SkaterTotals(); }

    // Key of the last line added.
    uint16_t Year = 0;
    uint16_t TeamId = 0;
    uint16_t LeagueId = 0;
    uint16_t LineKind = 0;
    uint16_t Order = 0;

    uint16_t GamesPlayed = 0;
    uint16_t Goals = 0;
    uint16_t Assists = 0;
    uint16_t PenaltyMinutes = 0;
    uint16_t PowerPlayGoals = 0;
    uint16_t PowerPlayAssists = 0;
    uint16_t ShorthandedGoals = 0;
    uint16_t ShorthandedAssists = 0;
    uint16_t GameWinningGoals = 0;
    uint16_t ShootoutGoals = 0;
    uint16_t ShootoutAttempts = 0;
    uint16_t Faceoffs = 0;
    uint16_t FaceoffsWon = 0;
    uint16_t FirstGoals = 0;  // goals that opened the scoring of a game
    uint16_t Hits = 0;
    uint16_t Giveaways = 0;
    uint16_t Takeaways = 0;
    uint16_t ShotsBlocked = 0;
    uint16_t Fights = 0;
    uint16_t FightsWon = 0;
    uint16_t Shots = 0;  // on goal
    uint16_t MinorPenalties = 0;  // a double minor counts as one
    uint16_t MajorPenalties = 0;
    uint16_t Misconducts = 0;
    uint16_t GameMisconducts = 0;
    uint16_t OnIceShotsFor = 0;
    uint16_t OnIceShotsAgainst = 0;
    uint16_t OnIceMissedFor = 0;
    uint16_t OnIceMissedAgainst = 0;
    uint16_t OnIceBlockedFor = 0;
    uint16_t OnIceBlockedAgainst = 0;
    uint16_t OnIceGoalsFor = 0;
    uint16_t OnIceGoalsAgainst = 0;
    uint16_t OffIceShotsFor = 0;
    uint16_t OffIceShotsAgainst = 0;
    uint16_t OffIceMissedFor = 0;
    uint16_t OffIceMissedAgainst = 0;
    uint16_t OffIceBlockedFor = 0;
    uint16_t OffIceBlockedAgainst = 0;
    uint16_t OffIceGoalsFor = 0;
    uint16_t OffIceGoalsAgainst = 0;
    uint16_t ZoneStartsHigh = 0;    // faceoffs taken on the ice in zones 16 and above
    uint16_t ZoneStartsMiddle = 0;  // zones 10 to 15
    uint16_t ZoneStartsLow = 0;     // zones below 10
    uint16_t FurtherZoneCounters[3] = {};  // moved unchanged
    int16_t PlusMinus = 0;
    int32_t EvenStrengthTime = 0;  // seconds
    int32_t PowerPlayTime = 0;
    int32_t ShorthandedTime = 0;
    int32_t FurtherTime = 0;  // game lines only, moved unchanged
    uint16_t MissedShots = 0;  // game lines only
    uint16_t Shifts = 0;       // game lines only
    double GameRatingSum = 0.0;
    double OffensiveRatingSum = 0.0;
    double DefensiveRatingSum = 0.0;

    // Derived figures.
    uint16_t Points = 0;
    double PDO = 0.0;
    int32_t CorsiFor = 0;
    int32_t CorsiAgainst = 0;
    int32_t OffCorsiFor = 0;
    int32_t OffCorsiAgainst = 0;
    int32_t FenwickFor = 0;
    int32_t FenwickAgainst = 0;
    int32_t OffFenwickFor = 0;
    int32_t OffFenwickAgainst = 0;
    double CorsiOn = 0.0;  // per 60 even-strength minutes
    double CorsiOff = 0.0;
    double FenwickOn = 0.0;
    double FenwickOff = 0.0;
    double GoalsForPer60 = 0.0;
    double GoalsAgainstPer60 = 0.0;
    double ShotsForPer60 = 0.0;
    double ShotsAgainstPer60 = 0.0;
    double CorsiRelative = 0.0;
    double FenwickRelative = 0.0;
    double FaceoffPercentage = 0.0;
    double AverageTimeOnIce = 0.0;  // seconds per game
    double ShootingPercentage = 0.0;

    // Lines and sums added since the last Clear: 0 for totals that read as empty ones.
    uint32_t Additions = 0;

private:
    void Recompute();
};

// A sum of goaltender lines; the same conventions as SkaterTotals.
struct GoalieTotals {
    GoalieTotals() = default;

    // AddSeasonLine leaves GamesStarted out (so sums of season lines report 0 games started).
    void AddSeasonLine(const GoalieSeasonLine& line);
    void AddStatLine(const GoalieGameLine& line);
    void Add(const GoalieTotals& other);
    // A goalie's own scoring: the match engine credits his goals, assists and penalty minutes to his skater
    // lines, and the goalie sums of CPlayer add them here from the skater lines they match.
    void AddScoring(uint16_t goals, uint16_t assists, uint16_t penaltyMinutes);
    void Clear() { *this = GoalieTotals(); }

    uint16_t Year = 0;
    uint16_t TeamId = 0;
    uint16_t LeagueId = 0;
    uint16_t LineKind = 0;
    uint16_t Order = 0;

    uint16_t GamesPlayed = 0;
    uint16_t GamesStarted = 0;
    uint16_t Wins = 0;
    uint16_t Losses = 0;
    uint16_t TiesOrOvertimeLosses = 0;
    uint16_t EmptyNetGoalsAgainst = 0;
    uint16_t Shutouts = 0;
    uint16_t GoalsAgainst = 0;
    uint16_t ShotsAgainst = 0;
    uint16_t FurtherCounters[3] = {};  // moved unchanged
    int32_t TimePlayed = 0;            // seconds
    uint16_t Saves = 0;
    uint16_t Goals = 0;
    uint16_t Assists = 0;
    uint16_t Points = 0;  // goals + assists
    uint16_t PenaltyMinutes = 0;
    double GoalsAgainstAverage = 0.0;  // per 60 minutes
    double SavePercentage = 0.0;       // a fraction 0 to 1
    double GameRatingSum = 0.0;

    // Lines, sums and scoring added since the last Clear: 0 for totals that read as empty ones.
    uint32_t Additions = 0;

private:
    void Recompute();
};
