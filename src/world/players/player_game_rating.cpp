// CPlayer: the in-game performance ratings, moved by every match event the player takes part in.
#include "engine/sim.h"
#include "engine/slot_roles_in_place.h"
#include "world/players/game_rating_event.h"
#include "world/players/player.h"
#include "world/players/player_role.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

constexpr int kRoleCount = 32;
constexpr int kKindCount = GAME_EVENT_KIND_COUNT;
constexpr int kFightRole = 31;  // the role whose own weights stand in for the whole slot

// Offence and defence weight of every tactical role: how a change splits between a component and the rating.
constexpr int8_t kOffenceWeight[kRoleCount] = {4, 4, 3, 2, 4, 5, 5, 3, 1, 3, 3, 5, 5, 4, 1, 4,
                                               3, 5, 5, 1, 1, 4, 2, 1, 3, 4, 4, 2, 3, 5, 1, 4};
constexpr int8_t kDefenceWeight[kRoleCount] = {1, 3, 4, 3, 2, 1, 2, 3, 5, 4, 4, 2, 1, 2, 5, 3,
                                               3, 2, 1, 5, 5, 2, 5, 5, 4, 2, 2, 4, 2, 2, 5, 3};

// The value tables hold tenths: every entry is a multiple of 0.1, and tenths / 10.0 is the same double as the
// decimal literal. Only the kinds that move a rating have a row; every other row is zero. Outside the few
// rows that the game design fixed, a role's weight for the table's side places its entry within the kind's
// range: the more the role is built for that side of the game, the further toward the larger reward or the
// larger penalty of the range it lies.
struct KindRow {
    uint16_t kind;
    int8_t tenths[kRoleCount];
};

// A last column of zeros stands for every role outside the table, so that a value is read without a test.
using ValueTable = std::array<std::array<int8_t, kRoleCount + 1>, kKindCount>;

template <std::size_t N>
constexpr ValueTable buildTable(const KindRow (&rows)[N])
{
    ValueTable table{};
    for (std::size_t i = 0; i < N; ++i) {
        for (int role = 0; role < kRoleCount; ++role)
            table[rows[i].kind][role] = rows[i].tenths[role];
    }
    return table;
}

template <std::size_t N, std::size_t M>
constexpr ValueTable buildTable(const KindRow (&rows)[N], const KindRow (&overrides)[M])
{
    ValueTable table = buildTable(rows);
    for (std::size_t i = 0; i < M; ++i) {
        for (int role = 0; role < kRoleCount; ++role)
            table[overrides[i].kind][role] = overrides[i].tenths[role];
    }
    return table;
}

// Offensive credit, by the role under the offensive tactic.
constexpr KindRow kOffensiveRows[] = {
    {0,
     {55, 51, 47, 46, 52, 60, 48, 50, 45, 40, 41, 58, 56, 51, 41, 50,
      50, 49, 53, 41, 40, 51, 42, 44, 50, 57, 47, 48, 50, 52, 42, 57}},
    {1,
     {42, 45, 49, 39, 44, 43, 52, 44, 37, 32, 33, 42, 46, 43, 34, 42,
      42, 52, 45, 33, 33, 48, 34, 36, 42, 43, 52, 42, 44, 52, 35, 45}},
    {2,
     {8, 8, 6, 3, 8, 10, 10, 6, 1, 6, 6, 10, 10, 8, 1, 8,
      6, 10, 10, 1, 1, 8, 3, 1, 6, 8, 8, 3, 6, 10, 1, 8}},
    {3,
     {5, 5, 4, 2, 5, 6, 6, 4, 1, 4, 4, 6, 6, 5, 1, 5,
      4, 6, 6, 1, 1, 5, 2, 1, 4, 5, 5, 2, 4, 6, 1, 5}},
    {4,
     {5, 5, 4, 2, 5, 6, 6, 4, 1, 4, 4, 6, 6, 5, 1, 5,
      4, 6, 6, 1, 1, 5, 2, 1, 4, 5, 5, 2, 4, 6, 1, 5}},
    {5,
     {3, 3, 2, 2, 3, 3, 3, 2, 1, 2, 2, 3, 3, 3, 1, 3,
      2, 3, 3, 1, 1, 3, 2, 1, 2, 3, 3, 2, 2, 3, 1, 3}},
    {6,
     {33, 33, 25, 18, 33, 40, 40, 25, 10, 25, 25, 40, 40, 33, 10, 33,
      25, 40, 40, 10, 10, 33, 18, 10, 25, 33, 33, 18, 25, 40, 10, 33}},
    {7,
     {3, 3, 3, 2, 3, 4, 4, 3, 1, 3, 3, 4, 4, 3, 1, 3,
      3, 4, 4, 1, 1, 3, 2, 1, 3, 3, 3, 2, 3, 4, 1, 3}},
    {8,
     {6, 6, 5, 3, 6, 7, 7, 5, 2, 5, 5, 7, 7, 6, 2, 6,
      5, 7, 7, 2, 2, 6, 3, 2, 5, 6, 6, 3, 5, 7, 2, 6}},
    {9,
     {2, 2, 2, 1, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 1, 2,
      2, 2, 2, 1, 1, 2, 1, 1, 2, 2, 2, 1, 2, 2, 1, 2}},
    {10,
     {3, 3, 2, 2, 3, 3, 3, 2, 1, 2, 2, 3, 3, 3, 1, 3,
      2, 3, 3, 1, 1, 3, 2, 1, 2, 3, 3, 2, 2, 3, 1, 3}},
    {12,
     {3, 3, 3, 2, 3, 4, 4, 3, 1, 3, 3, 4, 4, 3, 1, 3,
      3, 4, 4, 1, 1, 3, 2, 1, 3, 3, 3, 2, 3, 4, 1, 3}},
    {23,
     {-5, -5, -4, -3, -5, -6, -6, -4, -2, -4, -4, -6, -6, -5, -2, -5,
      -4, -6, -6, -2, -2, -5, -3, -2, -4, -5, -5, -3, -4, -6, -2, -5}},
    {24,
     {-7, -7, -4, 0, -7, -10, -10, -4, 3, -4, -4, -10, -10, -7, 3, -7,
      -4, -10, -10, 3, 3, -7, 0, 3, -4, -7, -7, 0, -4, -10, 3, -7}},
    {25,
     {-25, -25, -20, -15, -25, -30, -30, -20, -10, -20, -20, -30, -30, -25, -10, -25,
      -20, -30, -30, -10, -10, -25, -15, -10, -20, -25, -25, -15, -20, -30, -10, -25}},
    {26,
     {-3, -3, -3, -2, -3, -4, -4, -3, -1, -3, -3, -4, -4, -3, -1, -3,
      -3, -4, -4, -1, -1, -3, -2, -1, -3, -3, -3, -2, -3, -4, -1, -3}},
    {27,
     {-50, -60, -53, -45, -54, -54, -57, -48, -55, -40, -41, -47, -43, -54, -52, -50,
      -52, -57, -56, -54, -55, -60, -54, -56, -50, -53, -57, -54, -50, -50, -53, -43}},
    {28,
     {-4, -4, -3, -3, -4, -4, -4, -3, -2, -3, -3, -4, -4, -4, -2, -4,
      -3, -4, -4, -2, -2, -4, -3, -2, -3, -4, -4, -3, -3, -4, -2, -4}},
    {29,
     {-4, -4, -3, -2, -4, -5, -5, -3, -1, -3, -3, -5, -5, -4, -1, -4,
      -3, -5, -5, -1, -1, -4, -2, -1, -3, -4, -4, -2, -3, -5, -1, -4}},
    {30,
     {-7, -7, -5, -4, -7, -8, -8, -5, -2, -5, -5, -8, -8, -7, -2, -7,
      -5, -8, -8, -2, -2, -7, -4, -2, -5, -7, -7, -4, -5, -8, -2, -7}},
    {37,
     {25, 25, 20, 15, 25, 30, 30, 20, 10, 20, 20, 30, 30, 25, 10, 25,
      20, 30, 30, 10, 10, 25, 15, 10, 20, 25, 25, 15, 20, 30, 10, 25}},
    {43,
     {-3, -3, -3, -2, -3, -4, -4, -3, -1, -3, -3, -4, -4, -3, -1, -3,
      -3, -4, -4, -1, -1, -3, -2, -1, -3, -3, -3, -2, -3, -4, -1, -3}},
    {50,
     {2, 2, 2, 1, 2, 3, 3, 2, 0, 2, 2, 3, 3, 2, 0, 2,
      2, 3, 3, 0, 0, 2, 1, 0, 2, 2, 2, 1, 2, 3, 0, 2}},
    {77,
     {45, 45, 39, 34, 45, 50, 50, 39, 28, 39, 39, 50, 50, 45, 28, 45,
      39, 50, 50, 28, 28, 45, 34, 28, 39, 45, 45, 34, 39, 50, 28, 45}},
    {78,
     {5, 5, 3, 2, 5, 6, 6, 3, 0, 3, 3, 6, 6, 5, 0, 5,
      3, 6, 6, 0, 0, 5, 2, 0, 3, 5, 5, 2, 3, 6, 0, 5}},
};

// Defensive credit, by the role under the defensive tactic.
constexpr KindRow kDefensiveRows[] = {
    {13,
     {3, 13, 18, 13, 8, 3, 8, 13, 23, 18, 18, 8, 3, 8, 23, 13,
      13, 8, 3, 23, 23, 8, 23, 23, 18, 8, 8, 18, 8, 8, 23, 13}},
    {16,
     {3, 10, 14, 10, 7, 3, 7, 10, 17, 14, 14, 7, 3, 7, 17, 10,
      10, 7, 3, 17, 17, 7, 17, 17, 14, 7, 7, 14, 7, 7, 17, 10}},
    {17,
     {10, 18, 21, 18, 14, 10, 14, 18, 25, 21, 21, 14, 10, 14, 25, 18,
      18, 14, 10, 25, 25, 14, 25, 25, 21, 14, 14, 21, 14, 14, 25, 18}},
    {18,
     {19, 29, 34, 29, 24, 19, 24, 29, 39, 34, 34, 24, 19, 24, 39, 29,
      29, 24, 19, 39, 39, 24, 39, 39, 34, 24, 24, 34, 24, 24, 39, 29}},
    {20,
     {14, 19, 22, 19, 17, 14, 17, 19, 24, 22, 22, 17, 14, 17, 24, 19,
      19, 17, 14, 24, 24, 17, 24, 24, 22, 17, 17, 22, 17, 17, 24, 19}},
    {21,
     {43, 58, 61, 55, 43, 42, 46, 62, 61, 43, 34, 44, 42, 50, 62, 57,
      57, 38, 32, 50, 49, 37, 49, 50, 48, 32, 46, 60, 40, 42, 49, 44}},
    {22,
     {2, 7, 10, 7, 5, 2, 5, 7, 12, 10, 10, 5, 2, 5, 12, 7,
      7, 5, 2, 12, 12, 5, 12, 12, 10, 5, 5, 10, 5, 5, 12, 7}},
    {31,
     {-32, -41, -43, -36, -33, -31, -36, -35, -50, -31, -31, -33, -31, -40, -51, -42,
      -41, -40, -34, -52, -50, -40, -43, -52, -44, -35, -36, -41, -42, -33, -51, -31}},
    {33,
     {-1, -2, -3, -2, -2, -1, -2, -2, -3, -3, -3, -2, -1, -2, -3, -2,
      -2, -2, -1, -3, -3, -2, -3, -3, -3, -2, -2, -3, -2, -2, -3, -2}},
    {35,
     {-2, -4, -4, -4, -3, -2, -3, -4, -5, -4, -4, -3, -2, -3, -5, -4,
      -4, -3, -2, -5, -5, -3, -5, -5, -4, -3, -3, -4, -3, -3, -5, -4}},
    {36,
     {-2, -4, -4, -4, -3, -2, -3, -4, -5, -4, -4, -3, -2, -3, -5, -4,
      -4, -3, -2, -5, -5, -3, -5, -5, -4, -3, -3, -4, -3, -3, -5, -4}},
    {54,
     {-2, -7, -9, -7, -4, -2, -4, -7, -11, -9, -9, -4, -2, -4, -11, -7,
      -7, -4, -2, -11, -11, -4, -11, -11, -9, -4, -4, -9, -4, -4, -11, -7}},
    {55,
     {-2, -3, -4, -3, -3, -2, -3, -3, -4, -4, -4, -3, -2, -3, -4, -3,
      -3, -3, -2, -4, -4, -3, -4, -4, -4, -3, -3, -4, -3, -3, -4, -3}},
    {60,
     {-11, -22, -27, -22, -16, -11, -16, -22, -32, -27, -27, -16, -11, -16, -32, -22,
      -22, -16, -11, -32, -32, -16, -32, -32, -27, -16, -16, -27, -16, -16, -32, -22}},
    {64,
     {-16, -27, -32, -27, -21, -16, -21, -27, -37, -32, -32, -21, -16, -21, -37, -27,
      -27, -21, -16, -37, -37, -21, -37, -37, -32, -21, -21, -32, -21, -21, -37, -27}},
    {66,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, -1, 6, -21, -21, -1, -21, -21, -14, -1, 0, 0, -1, 0, -21, 0}},
    {67,
     {-4, -7, -8, -7, -5, -4, -5, -7, -9, -8, -8, -5, -4, -5, -9, -7,
      -7, -5, -4, -9, -9, -5, -9, -9, -8, -5, -5, -8, -5, -5, -9, -7}},
    {79,
     {12, 22, 27, 22, 17, 12, 17, 22, 32, 27, 27, 17, 12, 17, 32, 22,
      22, 17, 12, 32, 32, 17, 32, 32, 27, 17, 17, 27, 17, 17, 32, 22}},
};

// Two-way credit by the offensive-tactic role (table A) ...
constexpr KindRow kTwoWayRowsA[] = {
    {14,
     {2, 2, 2, 1, 2, 3, 3, 2, 0, 2, 2, 3, 3, 2, 0, 2,
      2, 3, 3, 0, 0, 2, 1, 0, 2, 2, 2, 1, 2, 3, 0, 0}},
    {19,
     {2, 2, 2, 1, 2, 3, 3, 2, 0, 2, 2, 3, 3, 2, 0, 2,
      2, 3, 3, 0, 0, 2, 1, 0, 2, 2, 2, 1, 2, 3, 0, 0}},
    {34,
     {-2, -2, -1, 1, -2, -3, -3, -1, 2, -1, -1, -3, -3, -2, 2, -2,
      -1, -3, -3, 2, 2, -2, 1, 2, -1, -2, -2, 1, -1, -3, 2, 0}},
    {38,
     {35, 40, 45, 50, 30, 30, 30, 35, 35, 60, 60, 35, 30, 30, 35, 35,
      40, 30, 30, 35, 45, 30, 45, 35, 35, 30, 30, 45, 30, 30, 40, 0}},
    {40,
     {-25, -30, -35, -40, -20, -20, -20, -25, -25, -50, -50, -25, -20, -20, -25, -25,
      -30, -20, -20, -25, -35, -20, -35, -25, -25, -20, -20, -35, -20, -20, -30, 0}},
    {80,
     {0, 15, 23, 15, 8, 0, 8, 15, 30, 23, 23, 8, 0, 8, 30, 15,
      15, 8, 0, 30, 30, 8, 30, 30, 23, 8, 8, 23, 8, 8, 30, 0}},
    {81,
     {-6, -6, -4, -4, -8, -14, -8, -8, -8, -4, -4, -8, -8, -8, -8, -8,
      -8, -15, -15, -9, -6, -14, -5, -10, -10, -15, -8, -4, -13, -8, -8, 0}},
    {82,
     {-15, -15, -10, -10, -20, -35, -20, -20, -20, -10, -10, -20, -20, -20, -20, -20,
      -20, -37, -37, -22, -15, -35, -12, -25, -25, -37, -20, -10, -32, -20, -20, 0}},
    {84,
     {0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {85,
     {0, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};

// ... and by the defensive-tactic role (table B): the same as A except for the two penalty kinds.
constexpr KindRow kTwoWayRowsBDiffering[] = {
    {81,
     {-7, -8, -6, -5, -14, -14, -15, -9, -12, -5, -5, -13, -15, -9, -9, -10,
      -10, -15, -15, -9, -6, -14, -5, -10, -10, -15, -10, -5, -13, -14, -8, 0}},
    {82,
     {-17, -20, -15, -12, -35, -35, -37, -22, -30, -12, -12, -32, -37, -22, -22, -25,
      -25, -37, -37, -22, -15, -35, -12, -25, -25, -37, -25, -12, -32, -35, -20, 0}},
};

constexpr ValueTable kOffensiveTable = buildTable(kOffensiveRows);
constexpr ValueTable kDefensiveTable = buildTable(kDefensiveRows);
constexpr ValueTable kTwoWayTableA = buildTable(kTwoWayRowsA);
constexpr ValueTable kTwoWayTableB = buildTable(kTwoWayRowsA, kTwoWayRowsBDiffering);

// Two-way value, in tenths, of a fight-role skater whose defensive-tactic role is one of the fallback roles.
constexpr int8_t twoWayFallbackTenths(uint16_t kind)
{
    switch (kind) {
    case GAME_EVENT_FACEOFF_WON_NEUTRAL:
        return 2;
    case GAME_EVENT_LOOSE_PUCK_NEUTRAL:
        return 3;
    case GAME_EVENT_FACEOFF_LOST_NEUTRAL:
        return -2;
    case GAME_EVENT_FIGHT_WON:
        return 30;
    case GAME_EVENT_FIGHT_LOST:
        return -20;
    case GAME_EVENT_HIT_NEUTRAL:
        return 15;
    case GAME_EVENT_PENALISED_SECOND:
        return -15;
    case GAME_EVENT_PENALISED_FIRST:
        return -37;
    default:
        return 0;
    }
}

constexpr bool usesTwoWayFallback(int defensiveRole)
{
    return defensiveRole == 15 || defensiveRole == 16 || defensiveRole == 19 || defensiveRole == 24 ||
           defensiveRole == kFightRole;
}

constexpr bool knownRole(int role)
{
    return role >= 0 && role < kRoleCount;
}

// A kind's values for one role index (shareIndex) as the rating adds them: tenths / 10.0, divided once when the
// program starts rather than at every event (the same division of the same numbers, so the same doubles). 0 / 10.0
// for a role outside the tables is the 0.0 it gets. The values an event reads by the offensive-tactic role and by
// the defensive-tactic role lie side by side.
struct RoleValues {
    double offensive;  // read by the offensive-tactic role
    double twoWayA;    // read by the offensive-tactic role
    double defensive;  // read by the defensive-tactic role
    double twoWayB;    // read by the defensive-tactic role
};

struct ValueDoubles {
    RoleValues values[kKindCount][kRoleCount + 1];
    ValueDoubles()
    {
        for (int kind = 0; kind < kKindCount; ++kind) {
            for (int index = 0; index <= kRoleCount; ++index) {
                values[kind][index] = {kOffensiveTable[kind][index] / 10.0, kTwoWayTableA[kind][index] / 10.0,
                                       kDefensiveTable[kind][index] / 10.0, kTwoWayTableB[kind][index] / 10.0};
            }
        }
    }
};

const ValueDoubles kValueDoubles;

double clampRating(double rating)
{
    return std::min(100.0, std::max(1.0, rating));
}

// A share of the rating between 0.2 and 0.8. Only roles outside the table give no weight at all; their
// values are 0 as well, so the share they get changes nothing and must only stay a number.
double share(int part, int whole)
{
    const double value = whole > 0 ? double(part) / double(whole) : 0.0;
    return std::min(0.8, std::max(0.2, value));
}

// The shares of a change that reach the rating, for an offensive role s and a defensive role q (33 for a role
// outside the tables, whose weights are zero): the weights and shares as UpdateGameRating would work them out,
// worked out once with the same arithmetic.
struct RoleShares {
    double offensiveEven;     // share(os + oq, total)
    double offensiveSpecial;  // share(os, os + ds)
    double defensive;         // share(ds + dq, total)
};

constexpr int kUnknownRole = kRoleCount;

int shareIndex(int role)
{
    return knownRole(role) ? role : kUnknownRole;
}

struct ShareTable {
    RoleShares shares[kRoleCount + 1][kRoleCount + 1];
    ShareTable()
    {
        for (int si = 0; si <= kRoleCount; ++si) {
            for (int qi = 0; qi <= kRoleCount; ++qi) {
                const int s = si == kUnknownRole ? -1 : si;
                const int q = qi == kUnknownRole ? -1 : qi;
                int os = knownRole(s) ? kOffenceWeight[s] : 0;
                int ds = knownRole(s) ? kDefenceWeight[s] : 0;
                int oq = knownRole(q) ? kOffenceWeight[q] : 0;
                int dq = knownRole(q) ? kDefenceWeight[q] : 0;
                if (q == kFightRole) {
                    os = kOffenceWeight[kFightRole];
                    ds = kDefenceWeight[kFightRole];
                    oq = 0;
                    dq = 0;
                }
                const int total = os + oq + ds + dq;
                shares[si][qi] = {share(os + oq, total), share(os, os + ds), share(ds + dq, total)};
            }
        }
    }
};

const ShareTable kShareTable;

double goalieChange(uint16_t kind)
{
    switch (kind) {
    case GAME_EVENT_SAVE:
        return 1.8;
    case GAME_EVENT_SAVE_OVERTIME:
        return 0.9;
    case GAME_EVENT_SHOOTOUT_STOP:
        return 1.8;
    case GAME_EVENT_SAVE_CONTROLLED:
        return 0.5;
    case GAME_EVENT_SAVE_PLAY_ON:
        return 0.3;
    case GAME_EVENT_BREAKAWAY_STOP:
        return 5.0;
    case GAME_EVENT_GOAL_AGAINST:
        return -9.0;
    case GAME_EVENT_GOAL_AGAINST_OVERTIME:
        return -4.5;
    case GAME_EVENT_SHOOTOUT_GOAL_AGAINST:
        return -1.0;
    case GAME_EVENT_SAVE_REBOUND:
        return -1.1;
    case GAME_EVENT_SAVE_STOPPAGE:
        return -0.1;
    case GAME_EVENT_SHUTOUT:
        return 10.0;
    case GAME_EVENT_GOALIE_LOSS:
        return -2.0;
    default:
        return 0.0;
    }
}

}  // namespace

void CPlayer::UpdateGameRating(uint16_t kind)
{
    if (kind >= kKindCount)
        return;
    if (Position == POSITION_GOALIE) {
        const double change = goalieChange(kind);
        if (change != 0.0)
            GameRating = clampRating(GameRating + change);
        return;
    }

    const CSim* sim = playingSim();
    if (!sim)
        return;
    const int side = GameIsHome ? SIDE_HOME : SIDE_AWAY;
    const bool even = isEvenStrength(sim->strengthSituation);
    const CSim::SlotRoles roles = sim->slotRolesOfPlayerInPlace(this, side, even);
    if (roles.slot >= 5)
        return;
    const PlayerRole* offensiveRole = roles.offensive;
    const PlayerRole* defensiveRole = roles.defensive;
    const int s = offensiveRole ? offensiveRole->id : -1;
    const int q = defensiveRole ? defensiveRole->id : -1;
    const int si = shareIndex(s);
    const int qi = shareIndex(q);
    const RoleShares& shares = kShareTable.shares[si][qi];
    const RoleValues& byOffensive = kValueDoubles.values[kind][si];
    const RoleValues& byDefensive = kValueDoubles.values[kind][qi];

    if (offensiveRole) {
        const double v = byOffensive.offensive;
        GameOffensiveRating = clampRating(GameOffensiveRating + v);
        const double offensiveShare = even ? shares.offensiveEven : shares.offensiveSpecial;
        GameRating = clampRating(GameRating + v * offensiveShare);
        if (v != 0.0)
            return;
    }
    if (defensiveRole) {
        const double v = byDefensive.defensive;
        GameDefensiveRating = clampRating(GameDefensiveRating + v);
        const double defensiveShare = shares.defensive;
        GameRating = clampRating(GameRating + v * defensiveShare);
        if (v != 0.0)
            return;
    }
    if (!offensiveRole)
        return;
    const double a = s == kFightRole ? 0.0 : byOffensive.twoWayA;
    if (even) {
        const double b = s == kFightRole && usesTwoWayFallback(q) ? twoWayFallbackTenths(kind) / 10.0
                                                                   : byDefensive.twoWayB;
        GameRating = clampRating(GameRating + std::min(a, b));
    } else {
        GameRating = clampRating(GameRating + a);
    }
}
