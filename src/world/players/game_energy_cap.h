// The highest game energy a skater may rest up to: the one rule behind CPlayer::GetGameEnergyCap, inline for the
// after-step rest that applies it to every bench skater at every step.
#pragma once

#include "world/players/player.h"
#include "world/players/player_game_attributes.h"

#include <algorithm>
#include <cstdint>

// Reads only the position, the game Stamina and the endurance left.
inline int32_t gameEnergyCap(const CPlayer& player)
{
    const bool forward = player.Position >= POSITION_LEFT_WING && player.Position <= POSITION_RIGHT_WING;
    int32_t cap = std::min(2 * int32_t(player.GameAttributes[GAME_STAMINA]), int32_t(26)) + (forward ? 48 : 53);
    if (player.GameEnduranceLeft == 0)
        cap -= 30;
    return cap;
}
