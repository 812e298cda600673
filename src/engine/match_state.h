// Records and codes of the running game that the match engine keeps in CSim: game states, action kinds, waiting
// penalties, pair times and the injury chances per event kind.
#pragma once

#include <QtCore/QVarLengthArray>
#include <cstdint>

class CPlayer;

// What the next game step does (CSim::gameState).
enum GameState : int32_t {
    GAME_STATE_NONE = 0,
    GAME_STATE_PERIOD_START = 1,      // a period or overtime period starts
    GAME_STATE_SUDDEN_DEATH = 6,      // a sudden-death goal decided the game
    GAME_STATE_SHOOTOUT_DUE = 7,
    GAME_STATE_SHOOTOUT = 8,          // one shoot-out attempt per step
    GAME_STATE_SHOOTOUT_DECIDED = 9,
    GAME_STATE_FACEOFF = 10,          // a stoppage: a faceoff is due in currentZone
    GAME_STATE_PLAY = 11
};

// The action of a play step (CSim::currentActionKind); 6 and values outside the list play no action.
namespace ActionKind {
enum Value : int32_t {
    Shot = 0,
    Penalty = 1,
    Fight = 2,
    Giveaway = 3,
    Takeaway = 4,
    Hit = 5,
    NoAction = 6,
    Offside = 7,
    FrozenPuck = 8,
    PuckOverGlass = 9,
    Pass = 10,
    Move = 11,
    DumpIn = 12,
    Clear = 13,
    Icing = 14,
    Count = 15
};
}  // namespace ActionKind

// Shot outcomes (CSim::shotOutcome); -1 none yet in this step.
enum ShotOutcome : int32_t {
    SHOT_NONE = -1,
    SHOT_GOAL = 0,
    SHOT_SAVE = 1,
    SHOT_MISSED = 2,
    SHOT_BLOCKED = 3,
    SHOT_REBOUND_WON = 4
};

// Rebound state of the shot being played (CSim::shotPhase).
enum ShotPhase : uint16_t {
    SHOT_PHASE_FIRST = 0,
    SHOT_PHASE_REBOUND = 1,  // the save asks for a rebound shot in the same step
    SHOT_PHASE_DONE = 2
};

// One called penalty of a team, waiting for the box or being served.
struct PendingPenalty
{
    int32_t inBox = 0;                        // 0 waiting, 1 served
    int32_t servingPlayerId = -1;             // the player in the box (the offender or a team-mate)
    int32_t penaltyTypeId = -1;               // index in CSim::penaltyTypes
    int32_t deferredMisconductPlayerId = -1;  // offender whose misconduct starts when this penalty ends
};

// Seconds two team-mates spent on the ice together; one record per pair, in either order.
struct PairTime
{
    CPlayer* a = nullptr;
    CPlayer* b = nullptr;
    int32_t seconds = 0;
};

// How likely an injury is after a step of one event kind, and who is likely to be hurt.
struct InjuryEventEntry
{
    int32_t id = 0;             // the event kind
    uint16_t eventCode = 0;     // injury-type weight column, 1 to 6
    double chanceFactor = 0.0;  // larger means rarer
    uint16_t previousCarrierWeight = 0;
    uint16_t puckSideWeights[6] = {};   // goalie, LD, RD, LW, centre (and extra attacker), RW
    uint16_t actionPlayerWeight = 0;
    uint16_t otherSideWeights[6] = {};  // goalie, LD, RD, LW, centre (and extra attacker), RW
};

// The players of one side standing somewhere on the ice: never more than the six slots, so it never allocates.
using OnIceList = QVarLengthArray<CPlayer*, 6>;
// Slot numbers or zones of one side's six slots.
using SlotList = QVarLengthArray<int, 6>;
