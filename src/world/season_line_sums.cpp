// Adding one season line to another.
#include "world/season_line_sums.h"

#include <cstddef>
#include <utility>

namespace {

// These fields are overwritten, not added, so a total built from several lines carries the year,
// team and league of the line added last.
template <typename Line>
void takeIdentification(Line& line, const Line& other)
{
    line.year = other.year;
    line.teamId = other.teamId;
    line.leagueId = other.leagueId;
    line.gameKind = other.gameKind;
    line.sequence = other.sequence;
    line.competitionId = other.competitionId;
}

// Both arrays share N, so arrays of different lengths do not compile. The cast brings the sum back
// to the element type after small integers were widened to int.
template <typename T, size_t N>
void addEach(T (&to)[N], const T (&from)[N])
{
    for (size_t i = 0; i < N; ++i)
        to[i] = T(to[i] + from[i]);
}

}  // namespace

SkaterSeasonLine& operator+=(SkaterSeasonLine& l, const SkaterSeasonLine& o)
{
    takeIdentification(l, o);
    // The first pair fixes the pointer types for the whole list, so a field of another type cannot
    // join it and is added separately below. Sums are kept to 16 bits: 60000 + 10000 gives 4464.
    for (auto [to, from] : {std::pair{&l.gamesPlayed, &o.gamesPlayed}, {&l.goals, &o.goals}, {&l.assists, &o.assists},
                            {&l.penaltyMinutes, &o.penaltyMinutes}, {&l.powerPlayGoals, &o.powerPlayGoals},
                            {&l.shorthandedGoals, &o.shorthandedGoals}, {&l.powerPlayAssists, &o.powerPlayAssists},
                            {&l.shorthandedAssists, &o.shorthandedAssists}, {&l.gameWinningGoals, &o.gameWinningGoals},
                            {&l.faceoffs, &o.faceoffs}, {&l.faceoffsWon, &o.faceoffsWon}, {&l.firstGoals, &o.firstGoals},
                            {&l.hits, &o.hits}, {&l.giveaways, &o.giveaways}, {&l.takeaways, &o.takeaways},
                            {&l.shotsBlocked, &o.shotsBlocked}, {&l.fights, &o.fights}, {&l.fightsWon, &o.fightsWon},
                            {&l.shotsOnGoal, &o.shotsOnGoal}})
        *to = uint16_t(*to + *from);
    addEach(l.extraCountersA, o.extraCountersA);
    addEach(l.extraCountersC, o.extraCountersC);
    addEach(l.tailValues, o.tailValues);
    l.timeOnIce += o.timeOnIce;
    l.powerPlayTimeOnIce += o.powerPlayTimeOnIce;
    l.shorthandedTimeOnIce += o.shorthandedTimeOnIce;
    // Signed, unlike the counters above: -5 and 3 give -2.
    l.plusMinus = int16_t(l.plusMinus + o.plusMinus);
    // Ratings are summed as they stand, not averaged.
    l.gameRating += o.gameRating;
    addEach(l.ratingDoubles, o.ratingDoubles);
    // The flags take no part in the sum; l keeps its own.
    return l;
}

GoalieSeasonLine& operator+=(GoalieSeasonLine& l, const GoalieSeasonLine& o)
{
    takeIdentification(l, o);
    for (auto [to, from] : {std::pair{&l.gamesPlayed, &o.gamesPlayed}, {&l.gamesStarted, &o.gamesStarted},
                            {&l.wins, &o.wins}, {&l.losses, &o.losses}, {&l.tiesOvertimeLosses, &o.tiesOvertimeLosses},
                            {&l.emptyNetGoals, &o.emptyNetGoals}, {&l.shutouts, &o.shutouts},
                            {&l.goalsAgainst, &o.goalsAgainst}, {&l.shotsAgainst, &o.shotsAgainst},
                            {&l.extraValue, &o.extraValue}})
        *to = uint16_t(*to + *from);
    addEach(l.extraCounters, o.extraCounters);
    // Added apart from the counters, in its own type, without the cut to 16 bits.
    l.timePlayed += o.timePlayed;
    l.gameRating += o.gameRating;
    return l;
}
