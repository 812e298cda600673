// Placeholders for routines of other parts that the game set-up calls and that are not written yet. Each one
// changes nothing and answers as if all were in order. Delete a placeholder here when its real body lands.
#include "sim/sim.h"
#include "world/player.h"
#include "world/team.h"
#include "world/tournament.h"

// The roster checks of the computer's roster routines go here.
uint16_t CTeam::GetActiveRosterCount() const { return 0; }
bool CTeam::IsWithinForeignerLimit() const { return true; }
bool CTeam::MeetsYoungPlayerRule() const { return true; }
void CTeam::KiCheckRoster(bool) {}
// The happiness modifiers of a player go here.
void CPlayer::AddHappinessModifier(uint16_t, int32_t) {}
// The engine's lowering of a hurt player's game values goes here.
void CSim::applyInjuryToGameRow(CPlayer*, const InjuryType*) {}
// The round formats of the tournaments go here.
bool CTournament::IsTotalGoalsRound() const { return false; }
// Do-nothing stand-ins for simulation steps that are written elsewhere and not here yet.
#include "world/player.h"
#include "world/tournament.h"

void CTournament::AddWin(int32_t) {}
int32_t CTournament::GetSeriesWins(int32_t) const { return 0; }
bool CTournament::IsTotalGoalsRound(uint16_t) const { return false; }
bool CPlayer::IsRookie(int32_t) const { return false; }
// Placeholders for the game set-up, recording and tournament steps that the day calls and that are not written
// yet. Each does nothing; delete a placeholder here when its real body lands.
#include "sim/sim.h"

void CSim::prepareGame() {}                           // placeholder: the pre-game preparation goes here
void CSim::initGame() {}                              // placeholder: the game initialisation goes here
void CSim::recordGameResult(bool) {}                  // placeholder: recording the result goes here
void startTournament(CTournament&) {}                 // placeholder: the tournament start goes here
bool CheckRoundEnd(CTournament&) { return false; }    // placeholder: the round-end check goes here
void advanceTournament(CTournament&) {}               // placeholder: the round change goes here
