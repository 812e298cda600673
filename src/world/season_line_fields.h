// The field lists of the season lines' stream form, in stream order, for the line streams and the compact records.
#pragma once

#include "world/stat_lines.h"

namespace season_line_fields {

// Each list calls f(field) for every stored field in stream order, an array as one call.
template <class Line, class Fields>
void keyFields(Line& line, Fields& f)
{
    f(line.year);
    f(line.teamId);
    f(line.leagueId);
    f(line.gameKind);
    f(line.sequence);
    f(line.competitionId);
}

template <class Line, class Fields>
void skaterSeasonFields(Line& l, Fields& f)
{
    keyFields(l, f);
    f(l.gamesPlayed);
    f(l.goals);
    f(l.assists);
    f(l.penaltyMinutes);
    f(l.powerPlayGoals);
    f(l.shorthandedGoals);
    f(l.powerPlayAssists);
    f(l.shorthandedAssists);
    f(l.gameWinningGoals);
    f(l.extraCountersA);
    f(l.faceoffs);
    f(l.faceoffsWon);
    f(l.firstGoals);
    f(l.hits);
    f(l.giveaways);
    f(l.takeaways);
    f(l.shotsBlocked);
    f(l.timeOnIce);
    f(l.powerPlayTimeOnIce);
    f(l.shorthandedTimeOnIce);
    f(l.fights);
    f(l.fightsWon);
    f(l.plusMinus);
    f(l.extraCountersC);
    // Three doubles that no game feeds and nothing in the game reads: the line keeps no room for them. Writers put
    // zeros in their place; readers take what a file holds there and drop it.
    double unread[3] = {};
    f(unread);
    f(l.shotsOnGoal);
    f(l.gameRating);
    f(l.ratingDoubles);
    f(l.tailValues);
    f(l.flags);
}

// withExtraValue: records of file version kGoalieSeasonLineExtraValueVersion and later end with it.
template <class Line, class Fields>
void goalieSeasonFields(Line& l, Fields& f, bool withExtraValue)
{
    keyFields(l, f);
    f(l.gamesPlayed);
    f(l.gamesStarted);
    f(l.timePlayed);
    f(l.wins);
    f(l.losses);
    f(l.tiesOvertimeLosses);
    f(l.emptyNetGoals);
    f(l.shutouts);
    f(l.goalsAgainst);
    f(l.shotsAgainst);
    f(l.extraCounters);
    f(l.gameRating);
    if (withExtraValue)
        f(l.extraValue);
}

}  // namespace season_line_fields
