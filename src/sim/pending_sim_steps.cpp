// Placeholders for routines of other parts that the game set-up and recording call and that are not written
// yet. Each one changes nothing and answers as if all were in order. Delete a placeholder here when its real
// body lands.
#include "sim/sim.h"
#include "world/player.h"
#include "world/team.h"

// The roster checks of the computer's roster routines go here.
uint16_t CTeam::GetActiveRosterCount() const { return 0; }
bool CTeam::IsWithinForeignerLimit() const { return true; }
bool CTeam::MeetsYoungPlayerRule() const { return true; }
void CTeam::KiCheckRoster(bool) {}
// The happiness modifiers of a player go here.
void CPlayer::AddHappinessModifier(uint16_t, int32_t) {}
// Whether a player counts as a rookie goes here.
bool CPlayer::IsRookie(int32_t) const { return false; }
