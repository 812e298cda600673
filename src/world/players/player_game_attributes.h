// Indexes of a player's per-game attribute copies (CPlayer::GameAttributes), in the attribute order of the record.
#pragma once

// Only the first value is set and the rest count up from it, so the order is the index: defensive
// entries start at 7, goalie 14, physical 25, mental 32, hidden 41. Inserting or moving a name
// shifts those after it.
enum GameAttributeIndex : int {
    // Offensive.
    GAME_SCREENING = 0,
    GAME_GETTING_OPEN,
    GAME_PASSING,
    GAME_PUCKHANDLING,
    GAME_SHOOTING_ACCURACY,
    GAME_SHOOTING_RANGE,
    GAME_OFFENSIVE_READ,
    // Defensive.
    GAME_CHECKING,
    GAME_FACEOFFS,
    GAME_HITTING,
    GAME_POSITIONING,
    GAME_SHOT_BLOCKING,
    GAME_STICKCHECKING,
    GAME_DEFENSIVE_READ,
    // Goalie.
    GAME_G_POSITIONING,
    GAME_G_PASSING,
    GAME_G_POKECHECK,
    GAME_BLOCKER,
    GAME_GLOVE,
    GAME_REBOUND,
    GAME_RECOVERY,
    GAME_G_PUCKHANDLING,
    GAME_LOW_SHOTS,
    GAME_G_SKATING,
    GAME_REFLEXES,
    // Physical.
    GAME_ACCELERATION,
    GAME_AGILITY,
    GAME_BALANCE,
    GAME_SPEED,
    GAME_STAMINA,
    GAME_STRENGTH,
    GAME_FIGHTING,
    // Mental.
    GAME_AGGRESSION,
    GAME_DETERMINATION,
    GAME_TEAMPLAYER,
    GAME_LEADERSHIP,
    GAME_PROFESSIONALISM,
    GAME_BRAVERY,
    GAME_TEMPERAMENT,
    // Index 39, apart from the goalie run of 14 to 24.
    GAME_GOALIE_STAMINA,
    GAME_MENTAL_TOUGHNESS,
    // Hidden, up to the pass/shoot tendency.
    GAME_BIG_GAMES,
    GAME_CONSISTENCY,
    GAME_GREED,
    GAME_ADAPTABILITY,
    GAME_LOYALTY,
    GAME_AMBITION,
    GAME_AGING,
    GAME_SPORTSMANSHIP,
    GAME_PASS_SHOOT_TENDENCY,
    // One past the last index, 49; keep it last.
    GAME_ATTRIBUTE_COUNT
};

// Catches an added or dropped entry at compile time, but not two swapped ones.
static_assert(GAME_ATTRIBUTE_COUNT == 50, "one game copy per attribute from screening to pass/shoot tendency");
