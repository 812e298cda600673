// Whole games between fixture clubs for tests and benchmarks, and the seeded result signature over a run of them.
#pragma once

#include <cstdint>

class CLeague;
class CSim;
class CTeam;
class Game;

namespace rkv_test {

// Readies `game` as an unplayed regular-season game of the league between two of its clubs, at the home club's
// arena on the world's current date.
void readyLeagueGame(Game& game, const CLeague* league, const CTeam* home, const CTeam* away, int32_t id);

// Plays one whole game as the day driver does (the computer's preparation, the steps with injuries, the
// result), with the play-by-play texts on or off; the caller stores nothing in the simulation object first.
void playWholeGame(CSim& sim, CLeague* league, Game* game, bool textOn);

// Plays `games` games between the eight full-roster clubs of a fixture world (qualities 4 to 7), each game
// seeded on its own and every fourth one with the play-by-play texts on, and folds into one 64-bit hash every
// game's events, box score and tables, each dressed player's game line, season lines and stored record, and
// both clubs' season totals. Any change to what a game draws or records moves the value.
uint64_t resultSignature(int games);

}  // namespace rkv_test
