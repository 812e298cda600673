// The columns of a league's standings and of a tournament's group tables, known by what they show.
#pragma once

#include <cstdint>

class LeagueRules;

// A header's text is only its label (translated, and not the same in league and group tables: "POS" and "Pos",
// "LOSS PS" and "Loss PS"); the cells go by the column.
enum class StandingsColumn : uint8_t
{
    Position,
    Logo,
    Title,            // the team names under the division's, conference's, league's or group's name
    GamesPlayed,
    Wins,
    ExtraWins,        // wins after overtime or in a shootout ("W O/S")
    Losses,
    OvertimeLosses,
    ShootoutLosses,
    Ties,
    Points,
    Percentage,       // the points percentage where it ranks the table
    GoalsFor,
    GoalsAgainst,
    Difference,
    Home,
    Away,
    Shootouts,        // shootout wins and losses ("S/O")
    Streak,
};

// Whether the tables of a season played under these rules have a shoot-out record ("S/O"): only when a regular-season
// game still level after its overtime goes to a shoot-out, the game engine's own test (ties do not stand and shots
// are taken). Missing rules keep the column, as the tables always had it.
bool standingsHaveShootouts(const LeagueRules* rules);
