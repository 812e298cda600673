// CSim: a dressed player's off day, which lowers some of his game-day attribute copies for one game.
#include "engine/sim.h"

#include "foundation/random_generator.h"
#include "world/leagues/game.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"

#include <algorithm>
#include <initializer_list>

namespace {

// A uniform real on [1, n + 1) from the generator's raw value scaled by 2^-32.
double drawFromOne(int n)
{
    // A raw value of 2147483648 with n = 20 gives 0.5 * 20 + 1 = 11.0. The result keeps its
    // fraction, so callers that need a whole number truncate it.
    return double(g_Random.randInt()) * (1.0 / 4294967296.0) * n + 1.0;
}

const std::initializer_list<int> kPhysicalSeven = {GAME_ACCELERATION, GAME_AGILITY, GAME_BALANCE, GAME_SPEED,
                                                   GAME_STAMINA,      GAME_STRENGTH, GAME_FIGHTING};
const std::initializer_list<int> kReadingFour = {GAME_GETTING_OPEN, GAME_OFFENSIVE_READ, GAME_POSITIONING,
                                                 GAME_DEFENSIVE_READ};
const std::initializer_list<int> kExecutionFour = {GAME_SHOOTING_ACCURACY, GAME_PASSING, GAME_HITTING,
                                                   GAME_SHOT_BLOCKING};
const std::initializer_list<int> kMentalSeven = {GAME_DETERMINATION,    GAME_TEAMPLAYER,  GAME_LEADERSHIP,
                                                 GAME_PROFESSIONALISM,  GAME_TEMPERAMENT, GAME_GOALIE_STAMINA,
                                                 GAME_MENTAL_TOUGHNESS};

// Works in int so that the subtraction cannot wrap the unsigned value, then stops at 1: a copy of
// 2 lowered by 2 ends at 1, not 0.
void lower(CPlayer* player, int index, int amount)
{
    uint16_t& value = player->GameAttributes[index];
    value = uint16_t(std::max(1, int(value) - amount));
}

void lower(CPlayer* player, std::initializer_list<int> group, int amount)
{
    for (int index : group)
        lower(player, index, amount);
}

// Offence and defence values, the reading four among them.
void lowerSkaterFourteen(CPlayer* player, int amount)
{
    // Runs over the enum values between the two names, so it depends on their order in the enum: a
    // value inserted between them would be lowered as well.
    for (int index = GAME_SCREENING; index <= GAME_DEFENSIVE_READ; ++index)
        lower(player, index, amount);
}

void lowerGoalieEleven(CPlayer* player, int amount)
{
    for (int index = GAME_G_POSITIONING; index <= GAME_REFLEXES; ++index)
        lower(player, index, amount);
}

// Bad days of the mind: more aggressive, less brave and less composed.
void upsetMind(CPlayer* player, int amount)
{
    uint16_t& aggression = player->GameAttributes[GAME_AGGRESSION];
    // Aggression goes up by one step whatever the amount, capped at 20; only bravery and the
    // mental seven scale with the amount.
    aggression = uint16_t(std::min(20, aggression + 1));
    lower(player, GAME_BRAVERY, amount);
    lower(player, kMentalSeven, amount);
}

}  // namespace

// Changes GameAttributes in place, so a second call for the same player in one game could lower
// him again. The first draw decides whether he has an off day at all, the next its kind, and one
// or two more whether it is mild.
void CSim::applyGameDayForm(CPlayer* player)
{
    if (!player)
        return;
    int consistency = player->GameAttributes[GAME_CONSISTENCY];
    // Integer division: a consistency of 14 counts as 4 in pre-season, which makes off days far
    // more frequent.
    if (game && game->GetType() == GAME_PRESEASON)
        consistency /= 3;
    // The draw is a real number from 1 up to 21, so the chance of a normal day is (consistency -
    // 1) / 20: 70% at 15, and 95% at 20.
    if (drawFromOne(20) <= consistency)
        return;

    // Truncation gives whole numbers 1 to 100, so the four kinds below have shares of 35, 35, 15
    // and 15 percent.
    const int kind = int(drawFromOne(100));
    bool mild = drawFromOne(20) <= consistency;
    // A second, harder chance, drawn only when the first fails. At consistency 11 the first
    // succeeds in 50% and this one in 25% of the rest, together 62.5%.
    if (!mild)
        mild = drawFromOne(40) <= consistency;

    if (kind <= 35) {
        if (mild) {
            lower(player, kPhysicalSeven, 1);
        } else {
            lower(player, kPhysicalSeven, 2);
            lower(player, kExecutionFour, 1);
        }
    } else if (kind <= 70) {
        if (mild) {
            upsetMind(player, 1);
        } else {
            upsetMind(player, 2);
            lower(player, kReadingFour, 1);
        }
    } else if (kind <= 85) {
        upsetMind(player, 2);
        lower(player, kReadingFour, 1);
        if (mild) {
            lower(player, kReadingFour, 1);
        } else {
            lower(player, kPhysicalSeven, 1);
            // The reading four lie inside this range, so with the step above they lose 2 in all,
            // as much as on the mild day of this kind.
            lowerSkaterFourteen(player, 1);
            lowerGoalieEleven(player, 1);
        }
    } else {
        if (mild) {
            lower(player, kPhysicalSeven, 1);
            lower(player, kExecutionFour, 1);
        } else {
            lower(player, kPhysicalSeven, 1);
            upsetMind(player, 1);
            lowerSkaterFourteen(player, 1);
            lowerGoalieEleven(player, 1);
        }
    }
}
