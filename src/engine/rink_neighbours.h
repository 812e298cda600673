// forEachNeighbour: the zones next to a rink zone in ascending order, for the choices that look around the puck.
#pragma once

namespace rink {

constexpr int kZones = 24;  // CSim::kZoneCount: eight rows of three lanes, numbered row by row from 1

// Visits the zones next to a zone (CSim::isAdjacent) in ascending order, as a walk over every zone finds them:
// the rows before, level with and after it, each lane by lane. The visit returns true to stop the walk. A zone
// off the grid has no neighbours.
template <class Visit>
void forEachNeighbour(int zone, Visit&& visit)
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

}  // namespace rink
