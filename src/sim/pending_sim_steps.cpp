// Do-nothing stand-ins for simulation steps that are written elsewhere and not here yet.
#include "world/player.h"
#include "world/tournament.h"

void CTournament::AddWin(int32_t) {}
int32_t CTournament::GetSeriesWins(int32_t) const { return 0; }
bool CTournament::IsTotalGoalsRound(uint16_t) const { return false; }
bool CPlayer::IsRookie(int32_t) const { return false; }
