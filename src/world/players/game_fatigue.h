// The fatigue of a skater's game copies at a play step: the one rule behind CPlayer::ApplyGameFatigue, inline for
// the step, which applies it to every skater on the ice.
#pragma once

#include "world/players/player.h"
#include "world/players/player_game_attributes.h"

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace game_fatigue {

inline constexpr int kOffensiveCopies[] = {GAME_SCREENING,    GAME_GETTING_OPEN,      GAME_PASSING,
                                           GAME_PUCKHANDLING, GAME_SHOOTING_ACCURACY, GAME_SHOOTING_RANGE,
                                           GAME_OFFENSIVE_READ};
inline constexpr int kDefensiveCopies[] = {GAME_CHECKING,      GAME_FACEOFFS,      GAME_HITTING, GAME_POSITIONING,
                                           GAME_SHOT_BLOCKING, GAME_STICKCHECKING, GAME_DEFENSIVE_READ};
inline constexpr int kPhysicalCopies[] = {GAME_ACCELERATION, GAME_AGILITY,  GAME_BALANCE,
                                          GAME_SPEED,        GAME_STRENGTH, GAME_TEAMPLAYER};

// The fatigue level of an energy. The bands are not symmetric and leave gaps on purpose: a fresh player
// (61 to 89) and one at a full 100 feel nothing.
constexpr int gameFatigueLevel(int32_t energy)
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

// The fatigue levels of the energies from -89 to 90, the only ones with a level, made with gameFatigueLevel itself
// and read at every step for every skater on the ice in place of the chain of bands.
inline constexpr int32_t kLowestTiredEnergy = -89;
inline constexpr int32_t kFatigueLevelEnergies = 90 - kLowestTiredEnergy + 1;
struct FatigueLevels {
    uint8_t levels[kFatigueLevelEnergies];
    constexpr FatigueLevels() : levels{}
    {
        for (int i = 0; i < kFatigueLevelEnergies; ++i)
            levels[i] = uint8_t(gameFatigueLevel(kLowestTiredEnergy + i));
    }
};
inline constexpr FatigueLevels kFatigueLevels;
static_assert(gameFatigueLevel(kLowestTiredEnergy - 1) == 0 && gameFatigueLevel(91) == 0,
              "no energy outside the table has a level");

inline int tableFatigueLevel(int32_t energy)
{
    const uint32_t at = uint32_t(int64_t(energy) - kLowestTiredEnergy);
    return at < uint32_t(kFatigueLevelEnergies) ? kFatigueLevels.levels[at] : 0;
}

#if defined(__SSE2__)
// The four steps of ApplyGameFatigue's eight-wide lowering for each fatigue level and spent or not: the offensive
// copies and the first defensive one, the other defensive ones, the physical ones, the teamplayer copy among the
// mental ones. Each lowered lane holds its step plus the 1 it is floored at, a kept lane 0 (see applyGameFatigue).
// Read from this table rather than put together for every skater at every step.
struct FatigueSteps {
    alignas(16) int16_t lanes[5][2][4][8];
    constexpr FatigueSteps() : lanes{}
    {
        for (int level = 0; level < 5; ++level) {
            for (int spent = 0; spent < 2; ++spent) {
                const int16_t o = int16_t(spent ? level + 1 : level);
                const int16_t d = int16_t(spent ? level + 5 : level + 1);
                const int16_t p = int16_t(spent ? level + 3 : level);
                int16_t(&steps)[4][8] = lanes[level][spent];
                for (int i = 0; i < 8; ++i) {
                    steps[0][i] = int16_t((i < 7 ? o : d) + 1);
                    steps[1][i] = i < 6 ? int16_t(d + 1) : int16_t(0);
                    steps[2][i] = i == 4 || i > 5 ? int16_t(0) : int16_t(p + 1);
                    steps[3][i] = i == GAME_TEAMPLAYER - GAME_AGGRESSION ? int16_t(p + 1) : int16_t(0);
                }
            }
        }
    }
};
inline constexpr FatigueSteps kFatigueSteps;
#endif

template <std::size_t N>
inline void lowerCopies(uint16_t* copies, const int (&indexes)[N], int step)
{
    for (int index : indexes) {
        const int value = int(copies[index]) - step;
        copies[index] = uint16_t(value < 1 ? 1 : value);
    }
}

}  // namespace game_fatigue

// Lowers the offensive, defensive and physical copies by the steps of his fatigue level; no copy goes below 1.
inline void applyGameFatigue(CPlayer& player)
{
    const int level = game_fatigue::tableFatigueLevel(player.GameEnergy);
    const bool spent = player.GameEnduranceLeft == 0;
#if defined(__SSE2__)
    // The offensive and the defensive copies are the first fourteen game values, lowered eight at a time; the two
    // goalie values that follow them in the second group are kept. A lowered value becomes max(v - step, 1), as the
    // lists do one by one: a saturating subtraction of step + 1 gives max(v - step - 1, 0), and the 1 added back
    // gives max(v - step, 1) (a value of 0 comes out as 1 there too). A kept lane takes 0 away and adds 0.
    static_assert(GAME_SCREENING == 0 && GAME_OFFENSIVE_READ == 6 && GAME_CHECKING == 7 && GAME_DEFENSIVE_READ == 13,
                  "the offensive and defensive copies are the game values 0 to 13");
    const auto lowerEight = [](uint16_t* copies, __m128i stepsAndFloor, __m128i floor) {
        const __m128i values = _mm_loadu_si128(reinterpret_cast<const __m128i*>(copies));
        const __m128i lowered = _mm_add_epi16(_mm_subs_epu16(values, stepsAndFloor), floor);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(copies), lowered);
    };
    const int16_t(&steps)[4][8] = game_fatigue::kFatigueSteps.lanes[level][spent ? 1 : 0];
    const auto stepsOf = [&](int group) { return _mm_load_si128(reinterpret_cast<const __m128i*>(steps[group])); };
    lowerEight(player.GameAttributes, stepsOf(0), _mm_set1_epi16(1));
    lowerEight(player.GameAttributes + 8, stepsOf(1), _mm_setr_epi16(1, 1, 1, 1, 1, 1, 0, 0));
    // The physical copies: acceleration to strength eight at a time, keeping the stamina, fighting and aggression
    // between them; the teamplayer copy, further on, in the eight from aggression, whose other seven are kept (the
    // two groups overlap in the aggression copy, kept by both, so the order of the two stores does not matter).
    static_assert(GAME_ACCELERATION + 4 == GAME_STAMINA && GAME_STAMINA + 1 == GAME_STRENGTH &&
                      GAME_STRENGTH + 1 == GAME_FIGHTING && GAME_FIGHTING + 1 == GAME_AGGRESSION,
                  "the physical copies lowered together are acceleration to strength");
    static_assert(GAME_TEAMPLAYER == GAME_AGGRESSION + 2 && GAME_AGGRESSION + 8 <= GAME_ATTRIBUTE_COUNT,
                  "the teamplayer copy is the third of the eight from aggression");
    lowerEight(player.GameAttributes + GAME_ACCELERATION, stepsOf(2), _mm_setr_epi16(1, 1, 1, 1, 0, 1, 0, 0));
    lowerEight(player.GameAttributes + GAME_AGGRESSION, stepsOf(3), _mm_setr_epi16(0, 0, 1, 0, 0, 0, 0, 0));
#else
    game_fatigue::lowerCopies(player.GameAttributes, game_fatigue::kOffensiveCopies, spent ? level + 1 : level);
    game_fatigue::lowerCopies(player.GameAttributes, game_fatigue::kDefensiveCopies, spent ? level + 5 : level + 1);
    game_fatigue::lowerCopies(player.GameAttributes, game_fatigue::kPhysicalCopies, spent ? level + 3 : level);
#endif
}
