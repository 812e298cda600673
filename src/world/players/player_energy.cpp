// CPlayer: in-game energy and fatigue of the game copies, and the values he brings to shots and injury rolls.
#include "foundation/random_generator.h"
#include "world/players/game_energy_cap.h"
#include "world/players/game_fatigue.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"

#include <algorithm>
#include <cstdint>
#include <limits>

int32_t CPlayer::GetGameEnergyCap() const
{
    return gameEnergyCap(*this);
}

void CPlayer::RestoreGameEnergy(int amount, bool reset)
{
    const int32_t cap = GetGameEnergyCap();
    if (reset) {
        GameEnergy = cap;
        return;
    }
    // Summed wide so that no amount can overflow the energy.
    const int64_t raised = int64_t(GameEnergy) + amount;
    GameEnergy = int32_t(std::max<int64_t>(std::min<int64_t>(raised, cap), std::numeric_limits<int32_t>::min()));
}

void CPlayer::ApplyGameFatigue()
{
    applyGameFatigue(*this);
}

double CPlayer::GetSaveValue(uint16_t shotSide, bool reduced) const
{
    uint16_t sideValue;
    if (shotSide == 0)
        sideValue = GameAttributes[GAME_BLOCKER];
    else if (shotSide == 1)
        sideValue = GameAttributes[GAME_LOW_SHOTS];
    else
        sideValue = GameAttributes[GAME_GLOVE];
    const double value =
        (double(GameAttributes[GAME_G_POSITIONING]) + double(GameAttributes[GAME_REFLEXES]) + double(sideValue)) /
        3.0;
    return reduced ? value * 0.8 : value;
}

double CPlayer::GetShotValue(bool alternative) const
{
    // The alternative weighs the stored tendency, not its game copy.
    const double value = alternative
                             ? (20.0 - double(PassShootTendency)) * 10.0 * double(GameAttributes[GAME_GETTING_OPEN]) / 100.0
                             : double(GameAttributes[GAME_SHOOTING_ACCURACY]);
    return std::max(0.0, value);
}

bool CPlayer::RollInjuryProneness() const
{
    const double u = double(g_Random.randInt()) / 4294967296.0;
    const int draw = int(20.0 * u + 1.0);
    return int(InjuryProneness) >= draw;
}
