// Placeholders for the game set-up, recording and tournament steps that the day calls and that are not written
// yet. Each does nothing; delete a placeholder here when its real body lands.
#include "sim/sim.h"

void CSim::prepareGame() {}                           // placeholder: the pre-game preparation goes here
void CSim::initGame() {}                              // placeholder: the game initialisation goes here
void CSim::recordGameResult(bool) {}                  // placeholder: recording the result goes here
void startTournament(CTournament&) {}                 // placeholder: the tournament start goes here
bool CheckRoundEnd(CTournament&) { return false; }    // placeholder: the round-end check goes here
void advanceTournament(CTournament&) {}               // placeholder: the round change goes here
