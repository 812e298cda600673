// Season lines for the tests' players.
#include "support/season_lines.h"

#include "world/players/player.h"
#include "world/stat_lines.h"

namespace rkv_test {

namespace {

// Builds season lines on the heap and appends them to a player's lists. The template fills the
// fields both kinds of line share, and each adder then sets its own figures. The pointer returned
// is the one the player's list holds, so what the caller changes on it later shows in the player.
template <class Line>
Line* regularSeasonLine(int year, int teamId, int leagueId, int games)
{
    auto* line = new Line;
    // The figures are cut to 16 bits, so a team id of -1 is stored as 65535.
    line->year = uint16_t(year);
    line->teamId = uint16_t(teamId);
    line->leagueId = uint16_t(leagueId);
    line->gameKind = 1;
    line->competitionId = -1;
    line->gamesPlayed = uint16_t(games);
    return line;
}

}  // namespace

SkaterSeasonLine* addSkaterSeasonLine(CPlayer& player, int year, int teamId, int leagueId, int games, int goals,
                                      int assists)
{
    auto* line = regularSeasonLine<SkaterSeasonLine>(year, teamId, leagueId, games);
    line->goals = uint16_t(goals);
    line->assists = uint16_t(assists);
    player.SkaterSeasonLines.append(line);
    return line;
}

GoalieSeasonLine* addGoalieSeasonLine(CPlayer& player, int year, int teamId, int leagueId, int games,
                                      int shotsAgainst, int goalsAgainst)
{
    auto* line = regularSeasonLine<GoalieSeasonLine>(year, teamId, leagueId, games);
    // Playing time is kept in seconds: 10 games give 36000.
    line->timePlayed = games * 3600;
    line->shotsAgainst = uint16_t(shotsAgainst);
    line->goalsAgainst = uint16_t(goalsAgainst);
    player.GoalieSeasonLines.append(line);
    return line;
}

}  // namespace rkv_test
