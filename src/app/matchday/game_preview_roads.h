// The game preview's two roads into the game: whether the user plays it or only watches it, and SIM GAME.
#pragma once

#include "sim/game_recording.h"  // SIM GAME, which plays and records the game in the sim room

#include <QtCore/QString>

class CTeam;

// Whether the human manager runs one of the two teams: by his national team when the home team is a national
// team, else by his club.
bool humanManagesGame(const CTeam* homeTeam, const CTeam* awayTeam);

// "PLAY GAME" when he runs one of the teams, else "VIEW GAME".
QString previewWatchButtonText(const CTeam* homeTeam, const CTeam* awayTeam);
