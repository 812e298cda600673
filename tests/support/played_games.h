// PlayedGames: what the games of simulated days were, checked as a hockey fan would check them.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QStringList>
#include <cstdint>

class Game;
class LeagueRules;

namespace rkv_test {

// Sums the games of the days it is given, over every league and tournament, and notes every broken rule: a game
// of the day left unplayed, a game without a shot, a score no hockey game ends with, a tie the rules do not
// allow, a lineup outside the rules' numbers.
class PlayedGames
{
public:
    // Every game of `day` (national-team games aside).
    void addDay(const QDate& day);

    int games = 0;
    int teamGames = 0;
    int64_t goals = 0;
    int64_t shots = 0;
    QStringList faults;  // the first broken rules, a line each

    double goalsPerTeamGame() const { return teamGames > 0 ? double(goals) / teamGames : 0.0; }
    double shotsPerTeamGame() const { return teamGames > 0 ? double(shots) / teamGames : 0.0; }

private:
    void check(const Game* game, const QDate& day, const LeagueRules& rules);
    void fault(const QString& line);
};

}  // namespace rkv_test
