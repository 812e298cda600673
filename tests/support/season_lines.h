// Season lines for the tests' players: a regular-season line with a club in a league, appended to his lines.
#pragma once

class CPlayer;
class SkaterSeasonLine;
class GoalieSeasonLine;

namespace rkv_test {

// A skater's line of the year with the club in the league, of `games` games, `goals` goals and `assists` assists;
// the caller sets any other figure on the line returned.
SkaterSeasonLine* addSkaterSeasonLine(CPlayer& player, int year, int teamId, int leagueId, int games, int goals,
                                      int assists);
// A goalie's line of the year with the club in the league, of `games` whole games (an hour each), `shotsAgainst`
// shots and `goalsAgainst` goals against.
GoalieSeasonLine* addGoalieSeasonLine(CPlayer& player, int year, int teamId, int leagueId, int games,
                                      int shotsAgainst, int goalsAgainst);

}  // namespace rkv_test
