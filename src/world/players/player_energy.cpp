// CPlayer: in-game energy and fatigue of the game copies, and the values he brings to shots and injury rolls.
#include "foundation/random_generator.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr int kOffensiveCopies[] = {GAME_SCREENING,         GAME_GETTING_OPEN,    GAME_PASSING,
                                    GAME_PUCKHANDLING,      GAME_SHOOTING_ACCURACY, GAME_SHOOTING_RANGE,
                                    GAME_OFFENSIVE_READ};
constexpr int kDefensiveCopies[] = {GAME_CHECKING,     GAME_FACEOFFS,       GAME_HITTING,       GAME_POSITIONING,
                                    GAME_SHOT_BLOCKING, GAME_STICKCHECKING, GAME_DEFENSIVE_READ};
constexpr int kPhysicalCopies[] = {GAME_ACCELERATION, GAME_AGILITY,  GAME_BALANCE,
                                   GAME_SPEED,        GAME_STRENGTH, GAME_TEAMPLAYER};

// The fatigue level of an energy. The bands are not symmetric and leave gaps on purpose: a fresh player
// (61 to 89) and one at a full 100 feel nothing.
int fatigueLevel(int32_t energy)
{
    if (energy >= -29 && energy <= 0)
        return 1;
    if (energy >= -59 && energy <= 30)
        return 2;
    if (energy >= -89 && energy <= 60)
        return 3;
    if (energy == 90)
        return 4;
    return 0;
}

template <std::size_t N>
void lowerCopies(uint16_t* copies, const int (&indexes)[N], int step)
{
    for (int index : indexes) {
        const int value = int(copies[index]) - step;
        copies[index] = uint16_t(value < 1 ? 1 : value);
    }
}

}  // namespace

int32_t CPlayer::GetGameEnergyCap() const
{
    const bool forward = Position >= POSITION_LEFT_WING && Position <= POSITION_RIGHT_WING;
    int32_t cap = std::min(2 * int32_t(GameAttributes[GAME_STAMINA]), int32_t(26)) + (forward ? 48 : 53);
    if (GameEnduranceLeft == 0)
        cap -= 30;
    return cap;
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
    const int level = fatigueLevel(GameEnergy);
    const bool spent = GameEnduranceLeft == 0;
    lowerCopies(GameAttributes, kOffensiveCopies, spent ? level + 1 : level);
    lowerCopies(GameAttributes, kDefensiveCopies, spent ? level + 5 : level + 1);
    lowerCopies(GameAttributes, kPhysicalCopies, spent ? level + 3 : level);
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
