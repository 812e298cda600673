// Playing a day's scheduled games: each on its own generator stream, at once on the game threads.
#pragma once

#include <QtCore/QVector>

#include <cstdint>
#include <functional>

class CLeague;
class CSim;
class CTournament;
class Game;

struct DayGame {
    CLeague* league = nullptr;          // null for a tournament game
    Game* game = nullptr;
    CTournament* tournament = nullptr;  // null for a league game
};

// Plays the games (today's, unplayed, in the schedule's order) and marks them played. Each game draws from its own
// generator, seeded from the world's generator one game after the other in the list's order before any is
// played. The games are played in runs: a run holds consecutive club games whose clubs share no organisation (no
// club, parent or farm in common); a national-team or all-star game, whose players come from many clubs, is a run
// of its own. In a run, the roster moves come first, one game after the other; then the games are prepared and
// played at once on up to gameThreadCount() threads, each on its own simulation object, touching only its two
// clubs and their players; each game's result is recorded (records, tables, news, counters) in the list's order
// on this thread, a league game's as soon as it and the games before it have ended, while the later ones are
// still being played (what reaches other clubs waits for them: awaitGamesInPlay). So the world after the day is
// the same for any number of threads. The caller's simulation object plays the last game, and holds it
// afterwards. Quiet plays without injuries (the new game's set-up).
void playDayGames(CSim& caller, const QVector<DayGame>& games, bool quiet);

// Runs work(0) to work(count - 1) at once on the game threads (on this thread with one) and returns when all have
// run. For work whose parts touch nothing in common, so that the result is the same for any number of threads.
void runOnGameThreads(int count, const std::function<void(int)>& work);

// The CPU time the day's games took, by part and summed over the threads they ran on, since the last clear: the
// reports split a season's work with it.
struct DayGamesCpu {
    int64_t rostersNs = 0;  // the roster moves before each run
    int64_t playNs = 0;     // preparing and playing the games
    int64_t prepareNs = 0;  // of it the preparing (lineups, the game's set-up)
    int64_t recordNs = 0;   // the work the games left, and recording their results
    int64_t games = 0;
    int64_t steps = 0;      // the steps the games played
};
DayGamesCpu dayGamesCpu();
void clearDayGamesCpu();

// Drops the simulation objects the day's games kept, so none points into a closed world.
void releaseDayGameSims();
