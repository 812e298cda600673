// forEachNeighbour: the zones next to a rink zone in ascending order, for the choices that look around the puck;
// neighbourMask: the same zones as a bit set, for the walks that test every slot's zone against them; distance;
// the pass zone draw.
#pragma once

#include <cstdint>

namespace rink {

constexpr int kZones = 24;  // CSim::kZoneCount: eight rows of three lanes, numbered row by row from 1

// Visits the zones next to a zone (CSim::isAdjacent) in ascending order, as a walk over every zone finds them:
// the rows before, level with and after it, each lane by lane. The visit returns true to stop the walk. A zone
// off the grid has no neighbours.
template <class Visit>
constexpr void forEachNeighbour(int zone, Visit&& visit)
{
    if (zone < 1 || zone > kZones)
        return;
    const int row = (zone - 1) / 3;
    const int lane = (zone - 1) % 3;
    for (int r = row - 1; r <= row + 1; ++r) {
        if (r < 0 || r >= kZones / 3)
            continue;
        for (int l = lane - 1; l <= lane + 1; ++l) {
            const int neighbour = 3 * r + l + 1;
            if (l >= 0 && l <= 2 && neighbour != zone && visit(neighbour))
                return;
        }
    }
}

namespace detail {

struct NeighbourMasks {
    uint32_t masks[kZones + 1] = {};
};

constexpr NeighbourMasks buildNeighbourMasks()
{
    NeighbourMasks table;
    for (int zone = 1; zone <= kZones; ++zone) {
        uint32_t mask = 0;
        forEachNeighbour(zone, [&mask](int neighbour) {
            mask |= uint32_t(1) << neighbour;
            return false;
        });
        table.masks[zone] = mask;
    }
    return table;
}

constexpr NeighbourMasks kNeighbourMasks = buildNeighbourMasks();

}  // namespace detail

// The zones forEachNeighbour visits, bit z standing for zone z; empty for a zone off the grid.
constexpr uint32_t neighbourMask(int zone)
{
    return zone >= 1 && zone <= kZones ? detail::kNeighbourMasks.masks[zone] : 0;
}

namespace detail {

// How many rows or lanes apart two zones of the grid lie, whichever is more.
constexpr int gridDistance(int a, int b)
{
    const int rowA = (a - 1) / 3, rowB = (b - 1) / 3;
    const int laneA = (a - 1) % 3, laneB = (b - 1) % 3;
    const int rows = rowA > rowB ? rowA - rowB : rowB - rowA;
    const int lanes = laneA > laneB ? laneA - laneB : laneB - laneA;
    return rows > lanes ? rows : lanes;
}

struct GridDistances {
    int8_t distances[kZones + 1][kZones + 1] = {};
};

constexpr GridDistances buildGridDistances()
{
    GridDistances table;
    for (int a = 1; a <= kZones; ++a)
        for (int b = 1; b <= kZones; ++b)
            table.distances[a][b] = int8_t(gridDistance(a, b));
    return table;
}

constexpr GridDistances kGridDistances = buildGridDistances();

}  // namespace detail

// How many rows or lanes apart two zones lie, whichever is more (CSim::zoneDistance): 0 for the same zone value,
// -1 for two different zones when either is off the grid.
constexpr int distance(int a, int b)
{
    if (a == b)
        return 0;
    if (a < 1 || a > kZones || b < 1 || b > kZones)
        return -1;
    return detail::kGridDistances.distances[a][b];
}

// The zone a pass goes to, drawn from the lottery of the receiver's zone (CSim::nextPassZone reads that zone from
// the receiver's slot; a caller that has it already passes it here). Defined in rink_zones.cpp.
int drawPassZone(int receiverZone, int puckZone);

// Whether a zone value is one of a mask's zones; a value outside 0..31 never is.
constexpr bool inMask(uint32_t mask, int zone)
{
    return zone >= 0 && zone < 32 && ((mask >> zone) & 1u) != 0;
}

}  // namespace rink
