// The event kinds the match engine reports to CPlayer::UpdateGameRating.
#pragma once

#include <cstdint>

// Zones are numbered from the side in possession (16 and above is its attacking end, below 10 its own end);
// the names below give the end as the player concerned sees it.
// Kinds without a name here (15, 39, 56 to 59, 61 to 63, 65, 69 to 75, 83) are raised but move no rating.
enum GameRatingEvent : uint16_t {
    GAME_EVENT_GOAL = 0,                      // scorer, with a goalie in the net
    GAME_EVENT_FIRST_ASSIST = 1,
    GAME_EVENT_ON_ICE_GOAL_FOR = 2,           // a goal that counts for plus-minus
    GAME_EVENT_ON_ICE_POWER_PLAY_GOAL_FOR = 3,
    GAME_EVENT_PASS_COMPLETED = 4,            // passer
    GAME_EVENT_PASS_RECEIVED = 5,
    GAME_EVENT_BREAKAWAY_PASS_RECEIVED = 6,
    GAME_EVENT_FACEOFF_WON_ATTACKING = 7,
    GAME_EVENT_LOOSE_PUCK_ATTACKING = 8,
    GAME_EVENT_SHOT_ATTEMPT = 9,
    GAME_EVENT_CARRY_SUCCEEDED = 10,
    GAME_EVENT_OVERTIME_GOAL = 11,
    GAME_EVENT_SHOOTOUT_GOAL = 12,
    GAME_EVENT_FACEOFF_WON_OWN_END = 13,
    GAME_EVENT_FACEOFF_WON_NEUTRAL = 14,
    GAME_EVENT_CLEAR_TO_NEUTRAL = 16,
    GAME_EVENT_CLEAR_DEEP = 17,
    GAME_EVENT_LOOSE_PUCK_OWN_END = 18,
    GAME_EVENT_LOOSE_PUCK_NEUTRAL = 19,
    GAME_EVENT_SHOT_BLOCKED = 20,             // the blocker
    GAME_EVENT_TAKEAWAY = 21,
    GAME_EVENT_SHORT_HANDED_STOPPAGE = 22,
    GAME_EVENT_PASS_FAILED = 23,              // passer
    GAME_EVENT_PASS_FAILED_TARGET = 24,
    GAME_EVENT_BREAKAWAY_STOPPED = 25,        // shooter
    GAME_EVENT_FACEOFF_LOST_ATTACKING = 26,
    GAME_EVENT_GIVEAWAY = 27,
    GAME_EVENT_SHOT_MISSED = 28,
    GAME_EVENT_DUMP_IN_PLAIN = 29,
    GAME_EVENT_SHOOTOUT_STOPPED = 30,         // shooter
    GAME_EVENT_ON_ICE_GOAL_AGAINST = 31,      // a goal that counts for plus-minus
    GAME_EVENT_ON_ICE_POWER_PLAY_GOAL_AGAINST = 32,
    GAME_EVENT_FACEOFF_LOST_OWN_END = 33,
    GAME_EVENT_FACEOFF_LOST_NEUTRAL = 34,
    GAME_EVENT_CLEAR_FAILED = 35,
    GAME_EVENT_CLEAR_OUT_OF_PLAY = 36,
    GAME_EVENT_HIT_ATTACKING = 37,            // hitter, zone 9 or below
    GAME_EVENT_FIGHT_WON = 38,
    GAME_EVENT_FIGHT_LOST = 40,
    GAME_EVENT_SAVE = 41,                     // goalie kinds 41 to 51
    GAME_EVENT_SAVE_OVERTIME = 42,
    GAME_EVENT_SHOOTOUT_STOP = 43,
    GAME_EVENT_SAVE_CONTROLLED = 44,
    GAME_EVENT_SAVE_PLAY_ON = 45,
    GAME_EVENT_BREAKAWAY_STOP = 46,
    GAME_EVENT_GOAL_AGAINST = 47,
    GAME_EVENT_GOAL_AGAINST_OVERTIME = 48,
    GAME_EVENT_SHOOTOUT_GOAL_AGAINST = 49,
    GAME_EVENT_SAVE_REBOUND = 50,
    GAME_EVENT_SAVE_STOPPAGE = 51,
    GAME_EVENT_EMPTY_NET_GOAL = 52,
    GAME_EVENT_EMPTY_NET_ASSIST = 53,
    GAME_EVENT_SHOT_MARKING_DEFENDER = 54,    // even strength
    GAME_EVENT_SHOT_OTHER_DEFENDER = 55,
    GAME_EVENT_GOAL_AGAINST_DEFENDER = 60,    // even strength, marking and other defenders
    GAME_EVENT_POWER_PLAY_GOAL_MARKING_DEFENDER = 64,
    GAME_EVENT_DEFLECTION_DEFENCEMAN = 66,    // both defencemen of the defending side
    GAME_EVENT_BREAKAWAY_DEFENCEMAN = 67,     // both defencemen of the other side
    GAME_EVENT_SHUTOUT = 68,                  // after the game
    GAME_EVENT_GOALIE_LOSS = 76,              // after the game
    GAME_EVENT_SECOND_ASSIST = 77,
    GAME_EVENT_DEFLECTION = 78,
    GAME_EVENT_HIT_OWN_END = 79,              // hitter, zone 16 or above
    GAME_EVENT_HIT_NEUTRAL = 80,
    GAME_EVENT_PENALISED_SECOND = 81,         // the second penalty outcome of a call
    GAME_EVENT_PENALISED_FIRST = 82,          // the first outcome; also fight and hit penalties
    GAME_EVENT_OPPONENT_PENALISED_SECOND = 84,
    GAME_EVENT_OPPONENT_PENALISED_FIRST = 85,
    GAME_EVENT_KIND_COUNT = 86
};
