// Ice-time targets: minutes per forward line and defence pair, percentage shares per special-teams unit, all
// computed from the strength of the lines that were built.
#pragma once

#include <cstdint>

// The ten line kinds whose slots the targets are computed from.
enum IceTimeKind : int {
    ICE_FORWARD_LINES = 0,
    ICE_DEFENCE_PAIRS,
    ICE_PP_5_ON_4,
    ICE_PP_5_ON_3,
    ICE_PK_4_ON_5,
    ICE_PK_3_ON_5,
    ICE_4_ON_4,
    ICE_3_ON_3,
    ICE_PP_4_ON_3,
    ICE_PK_3_ON_4,
    ICE_KIND_COUNT
};

// Positions in a club's 42 targets (TeamIceTimeTargets), which is also the order the computation fills.
enum IceTimeTargetPosition : int {
    TARGET_FORWARD_LINES = 0,  // 4 minutes
    TARGET_DEFENCE_PAIRS = 4,  // 4 minutes
    TARGET_PP_5_ON_4 = 8,      // forwards 1, 2; defence 1, 2
    TARGET_PP_5_ON_3 = 12,
    TARGET_PK_4_ON_5 = 16,  // forwards 1, 2, 3; defence 1, 2, 3
    TARGET_PK_3_ON_5 = 22,  // forwards 1, 2; defence 1, 2
    TARGET_4_ON_4 = 26,     // unit 1 forwards, unit 1 defence, unit 2 forwards, unit 2 defence
    TARGET_3_ON_3 = 30,
    TARGET_PP_4_ON_3 = 34,
    TARGET_PK_3_ON_4 = 38,
    TARGET_COUNT = 42
};

// What the computation reads of one host's lines: per kind and slot whether the slot is filled and the
// strength of the player found there (0 for a filled slot whose player does not exist).
struct IceTimeInputs
{
    static constexpr int kMaxSlots = 12;
    bool filled[ICE_KIND_COUNT][kMaxSlots] = {};
    double strength[ICE_KIND_COUNT][kMaxSlots] = {};
};

// Units and unit size of a kind, as the team lists lay them out.
int iceTimeUnitCount(int kind);
int iceTimeUnitSize(int kind);

// Fills the 42 targets (club order) from the inputs. forwardAdjust and defenceAdjust are the league's four
// minutes per line or pair, null without a league. gameVersion selects the game's rule for the penalty-kill
// 4-on-5 defence; traceText is the trace line written when a group has no target above 0.
void computeIceTimeTargets(const IceTimeInputs& inputs, const int32_t* forwardAdjust, const int32_t* defenceAdjust,
                           bool gameVersion, const char* traceText, uint16_t targets[TARGET_COUNT]);
