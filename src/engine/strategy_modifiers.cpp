// CSim: the step modifiers that the two teams' strategy settings give, and the physical instructions' deltas.
#include "engine/sim.h"

#include "world/players/player.h"
#include "world/players/player_game_attributes.h"

#include <algorithm>

namespace {

// Positions of the six strategy values of a side.
enum StrategyValue { STRATEGY_ZONE_ENTRY = 0, STRATEGY_CHECKING, STRATEGY_SHOOT_PASS, STRATEGY_PHYSICAL,
                     STRATEGY_RISK, STRATEGY_TEMPO };

// A factor from a setting's table; a setting beyond the table leaves the reset value.
template <size_t N>
double fromTable(const double (&table)[N], uint16_t setting, double resetValue)
{
    return setting < N ? table[setting] : resetValue;
}

constexpr int kPassEntryBonus[3] = {10, -5, -10};   // pass entries, skating entries, dump-ins
constexpr int kCarryEntryBonus[3] = {-5, 10, -10};
constexpr int kShotPassPreference[3] = {-1, 0, 1};  // shoot, neutral, pass
constexpr double kTempoFactors[5] = {3.0, 2.0, 1.0, 0.5, 0.33};
constexpr double kRiskTurnoverFactors[5] = {0.8, 0.9, 1.0, 1.2, 1.4};
constexpr double kRiskShotFactors[5] = {0.9, 0.95, 1.0, 1.05, 1.1};
constexpr double kCheckTurnoverFactors[5] = {0.8, 0.9, 1.0, 1.1, 1.2};
constexpr double kCheckShotFactors[5] = {0.9, 0.95, 1.0, 1.05, 1.1};

// A positive delta adds and caps at 20 (so it also brings a higher value down to 20); a negative one floors at 1.
void applyDelta(uint16_t& value, int delta)
{
    if (delta > 0)
        value = uint16_t(std::min(int(value) + delta, 20));
    else if (delta < 0)
        value = uint16_t(std::max(int(value) + delta, 1));
}

}  // namespace

void CSim::applyTeamStrategy(int side)
{
    if (side < SIDE_AWAY || side > SIDE_HOME)
        return;
    const uint16_t* values = side == SIDE_HOME ? homeStrategyValues : awayStrategyValues;
    const bool hasPuck = side == int(possessionSide);

    if (hasPuck) {
        const uint16_t entry = values[STRATEGY_ZONE_ENTRY];
        passEntryBonus = entry < 3 ? kPassEntryBonus[entry] : 0;
        carryEntryBonus = entry < 3 ? kCarryEntryBonus[entry] : 0;
        const uint16_t preference = values[STRATEGY_SHOOT_PASS];
        shotPassPreference = preference < 3 ? kShotPassPreference[preference] : 0;
        tempoFactor = fromTable(kTempoFactors, values[STRATEGY_TEMPO], 1.0);
        const uint16_t risk = values[STRATEGY_RISK];
        riskTurnoverFactor = fromTable(kRiskTurnoverFactors, risk, 1.0);
        riskTakeawayFactor = fromTable(kRiskTurnoverFactors, risk, 1.0);
        riskShotFactor = fromTable(kRiskShotFactors, risk, 1.0);
    } else {
        const uint16_t checking = values[STRATEGY_CHECKING];
        checkTurnoverFactor = fromTable(kCheckTurnoverFactors, checking, 1.0);
        checkTakeawayFactor = fromTable(kCheckTurnoverFactors, checking, 1.0);
        checkShotFactor = fromTable(kCheckShotFactors, checking, 1.0);
    }

    int aggression = 0, hitting = 0, fighting = 0;
    if (values[STRATEGY_PHYSICAL] == 0) {
        aggression = -2;
        hitting = -1;
        fighting = -2;
    } else if (values[STRATEGY_PHYSICAL] == 2) {
        aggression = 1;
        hitting = 2;
    }
    if (hasPuck && (values[STRATEGY_RISK] == 3 || values[STRATEGY_RISK] == 4))
        fighting -= 1;

    // A delta of 0 changes nothing, so a side with none walks no player.
    if (aggression == 0 && hitting == 0 && fighting == 0)
        return;
    for (CPlayer* player : playersOnIce[side]) {
        if (!player)
            continue;
        applyDelta(player->GameAttributes[GAME_AGGRESSION], aggression);
        applyDelta(player->GameAttributes[GAME_HITTING], hitting);
        applyDelta(player->GameAttributes[GAME_FIGHTING], fighting);
    }
}
