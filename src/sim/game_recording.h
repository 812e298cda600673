// The windows' roads into the one recording of a game (CSim::recordGameOnce): the live game's end and SIM GAME.
#pragma once

class CSim;

// The end of the game watched on the live game screen: settles its last step, then records the game (the three
// stars, the result and the post-game checks); once per game: false, changing nothing, without a game or for one
// recorded already.
bool finishLiveGame(CSim& sim);

// SIM GAME: plays the prepared game of the simulation through at once with the day's driver, without preparing
// it again, in the context its preparation stored (without one: the game's league and the newest edition of its
// tournament begun by today), and records it. False without a game or when the game was played already: then
// nothing is played or recorded.
bool simulatePreparedGame(CSim& sim);
