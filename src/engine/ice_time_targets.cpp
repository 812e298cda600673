// Ice-time targets: the shared computation and the club's version, CTeam::iceTimeTargets.
#include "engine/ice_time_targets.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QString>

namespace {

// Turns the strength of the built units into ice time: minutes aiming at a total of 60 for
// even-strength lines and pairs, percentages for special-teams units. CTeam::iceTimeTargets copies
// slots and player strengths into an IceTimeInputs, and computeIceTimeTargets works from that copy
// alone. For each group a helper picks base values by the number of filled units, then spreads
// what is left by relative strength. The three tables here are indexed by IceTimeKind, so their
// columns must keep that enum's order.
const int kUnitCount[ICE_KIND_COUNT] = {4, 4, 2, 2, 3, 2, 2, 2, 2, 2};
// Unit count times unit size must stay within IceTimeInputs::kMaxSlots, because the helpers index
// slots without a check. Forward lines (4 x 3) and the 4-on-5 penalty kill (3 x 4) already use all
// 12.
const int kUnitSize[ICE_KIND_COUNT] = {3, 2, 5, 5, 4, 3, 4, 3, 4, 3};
// The forward slotList of a unit are 0 .. forwardSlots-1, the defence slotList the rest.
const int kForwardSlots[ICE_KIND_COUNT] = {3, 0, 3, 3, 2, 1, 2, 2, 2, 1};

// One filled slot is enough for the group to count as filled. Defence pairs have no forward slots,
// so asking with forwards false covers the whole pair.
bool unitFilled(const IceTimeInputs& in, int kind, int unit, bool forwards)
{
    const int first = unit * kUnitSize[kind];
    const int from = forwards ? 0 : kForwardSlots[kind];
    const int to = forwards ? kForwardSlots[kind] : kUnitSize[kind];
    for (int s = from; s < to; ++s)
        if (in.filled[kind][first + s])
            return true;
    return false;
}

// A sum, not an average, so a unit with an empty slot weighs less than a complete one of equal
// players.
double unitStrength(const IceTimeInputs& in, int kind, int unit, bool forwards)
{
    const int first = unit * kUnitSize[kind];
    const int from = forwards ? 0 : kForwardSlots[kind];
    const int to = forwards ? kForwardSlots[kind] : kUnitSize[kind];
    double sum = 0.0;
    for (int s = from; s < to; ++s)
        sum += in.strength[kind][first + s];
    return sum;
}

// Minutes of four lines or pairs.
void evenStrengthMinutes(const IceTimeInputs& in, int kind, const int32_t* adjust, const char* traceText,
                         uint16_t* out)
{
    // The row is the number of filled units, the column the unit. Rows for two or more units total
    // 45 or 46, which leaves about 15 minutes to be decided by strength.
    static const int kForwardBase[5][4] = {{0, 0, 0, 0}, {60, 0, 0, 0}, {26, 19, 0, 0}, {18, 15, 12, 0}, {16, 14, 10, 5}};
    static const int kPairBase[5][4] = {{0, 0, 0, 0}, {60, 0, 0, 0}, {25, 20, 0, 0}, {18, 15, 13, 0}, {16, 13, 11, 5}};
    const bool forwards = kind == ICE_FORWARD_LINES;
    int n = 0;
    for (int k = 0; k < 4; ++k)
        if (unitFilled(in, kind, k, forwards))
            ++n;
    int t[4];
    for (int k = 0; k < 4; ++k)
        t[k] = forwards ? kForwardBase[n][k] : kPairBase[n][k];
    if (adjust)
        for (int k = 0; k < 4; ++k)
            if (t[k] > 0)
                t[k] += adjust[k];

    double s[4] = {};
    int m = 0;
    double total = 0.0;
    for (int k = 0; k < 4; ++k) {
        if (t[k] > 0) {
            s[k] = unitStrength(in, kind, k, forwards);
            m = k + 1;
            total += s[k];
        }
    }
    // Worked example without league adjustments: three lines of strength 30, 20 and 10 start at
    // 18, 15, 12. The average is 20, so the bonuses are 4, 3 and 1 (1.5 is cut to 1), giving 22,
    // 18, 13, a total of 53. The top-up below then ends at 25, 20, 15.
    if (m > 0) {
        const double average = total / m;
        for (int k = 0; k < 4; ++k) {
            if (t[k] <= 0)
                continue;
            // Lines without any strength to compare count as average.
            int bonus = average > 0.0 ? int((s[k] / average) * 3.0) : 3;
            // The cap is reached at twice the average strength, so one dominant unit cannot take
            // more than 6 bonus minutes.
            if (bonus > 6)
                bonus = 6;
            t[k] += bonus;
            if (adjust)
                t[k] += adjust[k];
        }
    }

    int sum = t[0] + t[1] + t[2] + t[3];
    if (sum < 60) {
        // Missing minutes are dealt one at a time from the first unit down, so an uneven remainder
        // favours the higher units. Units at 0 are passed over and stay without time.
        while (sum < 60) {
            bool changed = false;
            for (int k = 0; k < 4 && sum < 60; ++k) {
                if (t[k] > 0) {
                    ++t[k];
                    ++sum;
                    changed = true;
                }
            }
            if (t[0] == 0 && t[1] == 0 && t[2] == 0 && t[3] == 0) {
                if (g_trace_mode)
                    writeTraceLine(QString(), QString::fromLatin1(traceText));
                break;
            }
            // Only targets below 0 left: nothing can be raised.
            if (!changed)
                break;
        }
    } else {
        // Surplus is taken from the last unit upwards, and no unit is cut below 1. The loop ends
        // because four targets totalling more than 60 must include one above 1. A lone line, for
        // example, goes from 60 to 63 with its bonus and is trimmed back to 60.
        while (sum > 60) {
            for (int k = 3; k >= 0 && sum > 60; --k) {
                if (t[k] > 1) {
                    --t[k];
                    --sum;
                }
            }
        }
    }
    // Negative league adjustments can leave a target below 0; it is stored as no time at all.
    for (int k = 0; k < 4; ++k)
        out[k] = uint16_t(t[k] > 0 ? t[k] : 0);
}

// Shares of the first two units of a group; unitsCounted is how many units the count runs over.
void twoUnitShares(const IceTimeInputs& in, int kind, bool forwards, int unitsCounted, const int base3[2],
                   const int base2[2], uint16_t& share1, uint16_t& share2)
{
    int c = 0;
    for (int u = 0; u < unitsCounted; ++u)
        if (unitFilled(in, kind, u, forwards))
            ++c;
    int q1 = 0, q2 = 0;
    // Reached only when three units are counted, so callers that count two can pass the same base
    // twice.
    if (c >= 3) {
        q1 = base3[0];
        q2 = base3[1];
    } else if (c == 2) {
        q1 = base2[0];
        q2 = base2[1];
    } else if (c == 1) {
        q1 = 100;
    }
    const double s1 = q1 > 0 ? unitStrength(in, kind, 0, forwards) : 0.0;
    const double s2 = q2 > 0 ? unitStrength(in, kind, 1, forwards) : 0.0;
    const double total = s1 + s2;
    int p1 = 0;
    // With no strength to compare, two units split the rest evenly, and a lone unit takes it all.
    if (q1 > 0)
        p1 = total > 0.0 ? int((s1 / total) * 100.0) : (q2 > 0 ? 50 : 100);
    const int rest = 100 - q1 - q2;
    // With bases 45 and 20 and strengths 30 and 10, p1 is 75 and the rest is 35, so unit 1 gets
    // int(26.25 + 45) = 71 and unit 2 the remaining 29.
    const int first = int((p1 / 100.0) * rest + q1);
    share1 = uint16_t(first);
    // Taken as the remainder, so truncation above never makes the pair miss 100.
    share2 = uint16_t(q2 > 0 ? 100 - first : q2);
}

void threeUnitShares(const IceTimeInputs& in, int kind, bool forwards, const int base[3], uint16_t out[3])
{
    int c = 0;
    for (int u = 0; u < 3; ++u)
        if (unitFilled(in, kind, u, forwards))
            ++c;
    int q[3] = {0, 0, 0};
    if (c == 3) {
        q[0] = base[0];
        q[1] = base[1];
        q[2] = base[2];
    } else if (c == 2) {
        q[0] = 55;
        q[1] = 10;
    } else if (c == 1) {
        q[0] = 100;
    }
    double s[3];
    double total = 0.0;
    int positive = 0;
    for (int u = 0; u < 3; ++u) {
        s[u] = q[u] > 0 ? unitStrength(in, kind, u, forwards) : 0.0;
        total += s[u];
        if (q[u] > 0)
            ++positive;
    }
    // The early return also keeps an empty group from dividing by zero, since positive is 0 only
    // when every base is 0.
    const auto percent = [&](int u) {
        if (q[u] <= 0)
            return 0;
        return total > 0.0 ? int((s[u] / total) * 100.0) : 100 / positive;
    };
    const int p1 = percent(0);
    const int p2 = percent(1);
    const int rest = 100 - q[0] - q[1] - q[2];
    const int first = int((p1 / 100.0) * rest + q[0]);
    out[0] = uint16_t(first);
    // With bases 40, 20, 5 and strengths 20, 10, 10 the rest is 35: the first unit gets 57, the
    // second 28, and the third takes the remaining 15. With two units the second takes the
    // remainder instead.
    if (q[2] != 0) {
        const int second = int((p2 / 100.0) * rest + q[1]);
        out[1] = uint16_t(second);
        out[2] = uint16_t(q[2] > 0 ? 100 - first - second : q[2]);
    } else {
        out[1] = uint16_t(q[1] > 0 ? 100 - first : q[1]);
        out[2] = 0;
    }
}

}  // namespace

int iceTimeUnitCount(int kind)
{
    return kind >= 0 && kind < ICE_KIND_COUNT ? kUnitCount[kind] : 0;
}

int iceTimeUnitSize(int kind)
{
    return kind >= 0 && kind < ICE_KIND_COUNT ? kUnitSize[kind] : 0;
}

// Writes all 42 positions, so the caller need not clear the array first. Forward and defence
// shares are computed separately, and each group with a filled unit adds up to 100 on its own.
void computeIceTimeTargets(const IceTimeInputs& in, const int32_t* forwardAdjust, const int32_t* defenceAdjust,
                           bool gameVersion, const char* traceText, uint16_t targets[TARGET_COUNT])
{
    evenStrengthMinutes(in, ICE_FORWARD_LINES, forwardAdjust, traceText, targets + TARGET_FORWARD_LINES);
    evenStrengthMinutes(in, ICE_DEFENCE_PAIRS, defenceAdjust, traceText, targets + TARGET_DEFENCE_PAIRS);

    // Two-unit kinds: base shares (forwards, defence) and where the four values go.
    struct TwoUnitKind
    {
        int kind;
        int forwardBase[2];
        int defenceBase[2];
        int at;
        bool unitFirst;  // unit 1 forwards, unit 1 defence, unit 2 forwards, unit 2 defence
    };
    static const TwoUnitKind kKinds[] = {
        {ICE_4_ON_4, {45, 20}, {45, 20}, TARGET_4_ON_4, true},
        {ICE_3_ON_3, {45, 20}, {45, 20}, TARGET_3_ON_3, true},
        {ICE_PP_5_ON_4, {55, 10}, {45, 20}, TARGET_PP_5_ON_4, false},
        {ICE_PP_5_ON_3, {55, 10}, {45, 20}, TARGET_PP_5_ON_3, false},
        {ICE_PP_4_ON_3, {55, 10}, {45, 20}, TARGET_PP_4_ON_3, true},
    };
    const auto twoUnitKind = [&](const TwoUnitKind& k) {
        uint16_t f1, f2, d1, d2;
        twoUnitShares(in, k.kind, true, 2, k.forwardBase, k.forwardBase, f1, f2);
        twoUnitShares(in, k.kind, false, 2, k.defenceBase, k.defenceBase, d1, d2);
        uint16_t* out = targets + k.at;
        if (k.unitFirst) {
            out[0] = f1; out[1] = d1; out[2] = f2; out[3] = d2;
        } else {
            out[0] = f1; out[1] = f2; out[2] = d1; out[3] = d2;
        }
    };
    for (const TwoUnitKind& k : kKinds)
        twoUnitKind(k);

    static const int kPkForwardBase[3] = {40, 20, 5};
    static const int kPkDefenceBase[3] = {55, 30, 5};
    threeUnitShares(in, ICE_PK_4_ON_5, true, kPkForwardBase, targets + TARGET_PK_4_ON_5);
    // This variant counts three defence units to choose the base but divides the time between the
    // first two; the third gets 0.
    if (gameVersion) {
        static const int kGameBase3[2] = {55, 30};
        static const int kGameBase2[2] = {55, 10};
        uint16_t* defence = targets + TARGET_PK_4_ON_5 + 3;
        twoUnitShares(in, ICE_PK_4_ON_5, false, 3, kGameBase3, kGameBase2, defence[0], defence[1]);
        defence[2] = 0;
    } else {
        threeUnitShares(in, ICE_PK_4_ON_5, false, kPkDefenceBase, targets + TARGET_PK_4_ON_5 + 3);
    }
    static const TwoUnitKind kPkKinds[] = {
        {ICE_PK_3_ON_5, {55, 10}, {55, 10}, TARGET_PK_3_ON_5, false},
        {ICE_PK_3_ON_4, {55, 10}, {55, 10}, TARGET_PK_3_ON_4, true},
    };
    for (const TwoUnitKind& k : kPkKinds)
        twoUnitKind(k);
}

void CTeam::iceTimeTargets()
{
    // Must list the team's line sets in IceTimeKind order, because the loop index serves as the
    // kind.
    static const int kTeamLists[ICE_KIND_COUNT] = {
        TeamLineSet::Forwards,        TeamLineSet::Defence,        TeamLineSet::PowerPlay5on4,
        TeamLineSet::PowerPlay5on3,   TeamLineSet::PenaltyKill4on5, TeamLineSet::PenaltyKill3on5,
        TeamLineSet::FourOnFour,      TeamLineSet::ThreeOnThree,   TeamLineSet::PowerPlay4on3,
        TeamLineSet::PenaltyKill3on4};
    const CLeague* league = leagueId >= 0 && leagueId < g_LeagueList.size() ? g_LeagueList.at(leagueId) : nullptr;
    IceTimeInputs inputs;
    for (int kind = 0; kind < ICE_KIND_COUNT; ++kind) {
        const QVector<int32_t>& slotList = lines.lists[kTeamLists[kind]];
        for (int i = 0; i < slotList.size() && i < IceTimeInputs::kMaxSlots; ++i) {
            const int32_t playerId = slotList.at(i);
            // Filled depends on the id alone: an id that matches no player still counts towards
            // the number of units, with strength 0.
            inputs.filled[kind][i] = playerId != -1;
            const CPlayer* player =
                playerId >= 0 && playerId < g_PlayerList.size() ? g_PlayerList.at(playerId) : nullptr;
            inputs.strength[kind][i] = player ? player->GetPerceivedAbility(this, league) : 0.0;
        }
    }
    int32_t forwardAdjust[4];
    int32_t defenceAdjust[4];
    if (league)
        for (int k = 0; k < 4; ++k) {
            forwardAdjust[k] = league->GetForwardLineTimeAdjust(k);
            defenceAdjust[k] = league->GetDefencePairTimeAdjust(k);
        }
    // Without a league the adjustment arrays are never set, so null is passed in their place. The
    // results go straight into tacticSettings, which needs room for TARGET_COUNT values from
    // kFirstIceTimeTarget on.
    computeIceTimeTargets(inputs, league ? forwardAdjust : nullptr, league ? defenceAdjust : nullptr, false,
                          "Team - time targets all 0!", tacticSettings + kFirstIceTimeTarget);
}
