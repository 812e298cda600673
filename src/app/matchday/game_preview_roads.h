// The game preview's two roads into the game: whether the user plays it or only watches it, and SIM GAME.
#pragma once

#include <QtCore/QString>

class CSim;
class CTeam;

// Whether the human manager runs one of the two teams: by his national team when the home team is a national
// team, else by his club.
bool humanManagesGame(const CTeam* homeTeam, const CTeam* awayTeam);

// "PLAY GAME" when he runs one of the teams, else "VIEW GAME".
QString previewWatchButtonText(const CTeam* homeTeam, const CTeam* awayTeam);

// SIM GAME: plays the prepared game of the simulation through at once with the day's driver, without preparing
// it again, in the context its preparation stored (without one: the game's league and the newest edition of its
// tournament begun by today), and records it through CSim::recordGameOnce. False without a game or when the
// game was played already: then nothing is played or recorded.
bool simulatePreparedGame(CSim& sim);
