// CSim: the running game's lines on the rink: on-ice lookups, unit search, positioning from the zone charts
// and the game's ice-time targets.
#include "engine/ice_time_targets.h"
#include "engine/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"

#include <algorithm>
#include <cstdint>

namespace {

// The unit kinds a side plays, with their player list, unit size and codes.
struct UnitKind
{
    int list;           // UnitPlayerList; the even-strength kind uses the line list and the pair list
    int unitSize;       // 0 for even strength
    int firstForward;   // first forward code of the kind
    int firstDefence;   // first defence code of the kind
    int units;
    int firstChart;     // chart of unit 1 with the puck
    int chartStride;    // charts from one unit to the next: 2, or 1 for the even-strength lines and pairs
    int withoutPuck;    // from a unit's chart with the puck to its chart without it: 1, or 4 at even strength
};

enum Kind { EVEN, FOUR, THREE, PP54, PP53, PK45, PK35, PP43, PK34 };

constexpr UnitKind kKinds[] = {
    {PLAYERS_FORWARDS, 0, 0, 21, 4, 0, 1, 4},
    {PLAYERS_4_ON_4, 4, 13, 25, 2, CHART_4_ON_4, 2, 1},
    {PLAYERS_3_ON_3, 3, 15, 27, 2, CHART_3_ON_3, 2, 1},
    {PLAYERS_POWER_PLAY_5_ON_4, 5, 4, 29, 2, CHART_PP_5_ON_4, 2, 1},
    {PLAYERS_POWER_PLAY_5_ON_3, 5, 6, 34, 2, CHART_PP_5_ON_3, 2, 1},
    {PLAYERS_PENALTY_KILL_4_ON_5, 4, 8, 31, 3, CHART_PK_4_ON_5, 2, 1},
    {PLAYERS_PENALTY_KILL_3_ON_5, 3, 11, 36, 2, CHART_PK_3_ON_5, 2, 1},
    {PLAYERS_POWER_PLAY_4_ON_3, 4, 17, 38, 2, CHART_PP_4_ON_3, 2, 1},
    {PLAYERS_PENALTY_KILL_3_ON_4, 3, 19, 40, 2, CHART_PK_3_ON_4, 2, 1},
};

Kind kindOf(int side, int32_t situation)
{
    // Situations 3-8 as the home side plays them; the away side plays the other half of each pair.
    static const Kind kHome[9] = {EVEN, FOUR, THREE, PP54, PP53, PK45, PK35, PP43, PK34};
    static const Kind kAway[9] = {EVEN, FOUR, THREE, PK45, PK35, PP54, PP53, PK34, PP43};
    if (situation < 0 || situation > 8)
        return EVEN;
    return side == SIDE_HOME ? kHome[situation] : kAway[situation];
}

// Everything placeUnit reads of the unit kind a side plays, by side, situation and whether it has the puck: the
// code positions of its two groups, their first codes, the unit count and unit 0's chart with the stride to the
// next unit's. Situation 9 stands for any outside 0..8, read as even strength with the special-teams codes.
struct Placement
{
    int8_t forwardCode;  // UnitCodeIndex
    int8_t defenceCode;
    int8_t firstForward;
    int8_t firstDefence;
    uint8_t units;
    uint8_t chartStride;
    int16_t chartBase;  // zoneCharts index of unit 0's chart
};

constexpr int kPlacementSituations = 10;

constexpr Placement placementOf(int side, int situation, bool withPuck)
{
    const Kind home[9] = {EVEN, FOUR, THREE, PP54, PP53, PK45, PK35, PP43, PK34};
    const Kind away[9] = {EVEN, FOUR, THREE, PK45, PK35, PP54, PP53, PK34, PP43};
    const Kind kind = situation > 8 ? EVEN : side == SIDE_HOME ? home[situation] : away[situation];
    const UnitKind& unit = kKinds[kind];
    const bool even = situation == STRENGTH_5_ON_5;
    return Placement{int8_t(even ? UNIT_CODE_EVEN_FORWARDS : UNIT_CODE_SPECIAL_FORWARDS),
                     int8_t(even ? UNIT_CODE_EVEN_DEFENCE : UNIT_CODE_SPECIAL_DEFENCE),
                     int8_t(unit.firstForward),
                     int8_t(unit.firstDefence),
                     uint8_t(unit.units),
                     uint8_t(unit.chartStride),
                     int16_t((side == SIDE_HOME ? 0 : CHART_COUNT) + unit.firstChart + (withPuck ? 0 : unit.withoutPuck))};
}

struct PlacementTable
{
    Placement at[2][kPlacementSituations][2];  // [side][situation][with the puck]
};

constexpr PlacementTable makePlacements()
{
    PlacementTable table{};
    for (int side = 0; side < 2; ++side)
        for (int situation = 0; situation < kPlacementSituations; ++situation)
            for (int puck = 0; puck < 2; ++puck)
                table.at[side][situation][puck] = placementOf(side, situation, puck == 1);
    return table;
}

constexpr PlacementTable kPlacements = makePlacements();

int highestUnitListing(const QVector<CPlayer*>& list, int unitSize, const CPlayer* player)
{
    // The last listing is the highest unit: searched from the end, the first one found answers (four entries a
    // round, as the lists are searched at most line changes).
    const CPlayer* const* listed = list.constData();
    int i = list.size() - 1;
    for (; i >= 3; i -= 4) {
        if (listed[i] == player)
            return i / unitSize;
        if (listed[i - 1] == player)
            return (i - 1) / unitSize;
        if (listed[i - 2] == player)
            return (i - 2) / unitSize;
        if (listed[i - 3] == player)
            return (i - 3) / unitSize;
    }
    for (; i >= 0; --i)
        if (listed[i] == player)
            return i / unitSize;
    return -1;
}

}  // namespace

void CSim::removeFromIce(const CPlayer* player)
{
    for (auto& side : playersOnIce)
        for (CPlayer*& slot : side)
            if (slot == player)
                slot = nullptr;
}

bool CSim::isOnIce(const CPlayer* player) const
{
    if (!player)
        return false;
    for (const auto& side : playersOnIce)
        for (const CPlayer* slot : side)
            if (slot == player)
                return true;
    return false;
}

int CSim::findUnitOfPlayer(int side, int32_t situation, const CPlayer* player) const
{
    if (!player || side < 0 || side > 1)
        return -1;
    const Kind kind = kindOf(side, situation);
    if (kind == EVEN) {
        const int line = highestUnitListing(unitPlayers[side][PLAYERS_FORWARDS], 3, player);
        return line >= 0 ? line : highestUnitListing(unitPlayers[side][PLAYERS_DEFENCE], 2, player);
    }
    return highestUnitListing(unitPlayers[side][kKinds[kind].list], kKinds[kind].unitSize, player);
}

void CSim::placeUnit(int side, bool withPuck, int32_t zone)
{
    static_assert(kOnIceSlots == 6, "the forward slots 0, 1, 2 and 5 and the defence slots 3 and 4");
    uint16_t* const zones = playerZones[side];
    if (zone < 1 || zone > ZoneChart::kZones) {
        std::fill(zones, zones + kOnIceSlots, uint16_t(0));
        return;
    }
    const int32_t situation = strengthSituation;
    const Placement at =
        kPlacements.at[side][situation >= 0 && situation <= 8 ? situation : kPlacementSituations - 1][withPuck];
    const int32_t* codes = side == SIDE_HOME ? homeUnitCodes : awayUnitCodes;
    // Each slot's zone from its group's chart, 0 where the group plays no unit of the kind. Even-strength line or
    // pair n has its charts at n and n + 4; other units at first + 2u and one more. The unit is taken unsigned: a
    // code below the kind's first is past the units as well.
    const unsigned forwardUnit = unsigned(codes[at.forwardCode]) - unsigned(int(at.firstForward));
    if (forwardUnit < at.units) {
        const uint8_t* row = zoneCharts[at.chartBase + at.chartStride * int(forwardUnit)].zones[zone - 1];
        zones[0] = row[0];
        zones[1] = row[1];
        zones[2] = row[2];
        zones[5] = row[5];
    } else {
        zones[0] = zones[1] = zones[2] = zones[5] = 0;
    }
    const unsigned defenceUnit = unsigned(codes[at.defenceCode]) - unsigned(int(at.firstDefence));
    if (defenceUnit < at.units) {
        const uint8_t* row = zoneCharts[at.chartBase + at.chartStride * int(defenceUnit)].zones[zone - 1];
        zones[3] = row[3];
        zones[4] = row[4];
    } else {
        zones[3] = zones[4] = 0;
    }
}

void CSim::putUnitsOnIce()
{
    if (IsIdleGameState(gameState))
        return;
    penaltyCalled = false;
    placeUnit(SIDE_HOME, possessionSide == SIDE_HOME, currentZone);
    placeUnit(SIDE_AWAY, possessionSide != SIDE_HOME, currentZone);
}

int CSim::gameTargetIndex(int side, int clubPosition)
{
    const int away = side == SIDE_HOME ? 0 : 1;
    if (clubPosition < TARGET_PP_5_ON_4)
        return 8 * away + clubPosition;
    // Club layout of the special kinds: first position, units, and whether the four values run unit by unit.
    struct Special
    {
        int at;
        int units;
        bool unitFirst;
    };
    // In the game table's order of kinds.
    static const Special kSpecials[8] = {{TARGET_PP_5_ON_4, 2, false}, {TARGET_PP_5_ON_3, 2, false},
                                         {TARGET_PK_4_ON_5, 3, false}, {TARGET_PK_3_ON_5, 2, false},
                                         {TARGET_4_ON_4, 2, true},     {TARGET_3_ON_3, 2, true},
                                         {TARGET_PP_4_ON_3, 2, true},  {TARGET_PK_3_ON_4, 2, true}};
    int gameAt = 16;
    for (const Special& kind : kSpecials) {
        const int offset = clubPosition - kind.at;
        if (offset >= 0 && offset < 2 * kind.units) {
            const int unit = kind.unitFirst ? offset / 2 : offset % kind.units;
            const bool defence = kind.unitFirst ? offset % 2 == 1 : offset >= kind.units;
            return gameAt + 4 * unit + (defence ? 2 : 0) + away;
        }
        gameAt += 4 * kind.units;
    }
    return -1;
}

void CSim::iceTimeTargets(bool home)
{
    static const int kGameLists[ICE_KIND_COUNT] = {
        PLAYERS_FORWARDS,           PLAYERS_DEFENCE,           PLAYERS_POWER_PLAY_5_ON_4,   PLAYERS_POWER_PLAY_5_ON_3,
        PLAYERS_PENALTY_KILL_4_ON_5, PLAYERS_PENALTY_KILL_3_ON_5, PLAYERS_4_ON_4,            PLAYERS_3_ON_3,
        PLAYERS_POWER_PLAY_4_ON_3,  PLAYERS_PENALTY_KILL_3_ON_4};
    const int side = home ? SIDE_HOME : SIDE_AWAY;
    const CTeam* club = home ? homeTeam : awayTeam;
    IceTimeInputs inputs;
    for (int kind = 0; kind < ICE_KIND_COUNT; ++kind) {
        const QVector<CPlayer*>& list = unitPlayers[side][kGameLists[kind]];
        for (int i = 0; i < list.size() && i < IceTimeInputs::kMaxSlots; ++i) {
            const CPlayer* player = list.at(i);
            inputs.filled[kind][i] = player != nullptr;
            inputs.strength[kind][i] = player ? player->GetPerceivedAbility(club, league) : 0.0;
        }
    }
    int32_t forwardAdjust[4];
    int32_t defenceAdjust[4];
    if (league)
        for (int k = 0; k < 4; ++k) {
            forwardAdjust[k] = league->GetForwardLineTimeAdjust(k);
            defenceAdjust[k] = league->GetDefencePairTimeAdjust(k);
        }
    uint16_t targets[TARGET_COUNT];
    computeIceTimeTargets(inputs, league ? forwardAdjust : nullptr, league ? defenceAdjust : nullptr, true,
                          "Match Engine - time targets all 0!", targets);
    for (int position = 0; position < TARGET_COUNT; ++position)
        gameIceTimeTargets[gameTargetIndex(side, position)] = targets[position];
}
