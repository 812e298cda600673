// CSim: the 24-zone rink grid, its geometry, the slots and players by zone, the pass zone draw and the lane
// changes the play-by-play texts test.
#include "foundation/trace_log.h"
#include "engine/on_ice_slot.h"
#include "engine/rink_neighbours.h"
#include "engine/sim.h"
#include "foundation/random_generator.h"

#include <cstdlib>

namespace {

static_assert(SIDE_HOME == 1 && SIDE_AWAY == 0, "firstSlotOf walks the home side first as side 1");
static_assert(rink::kZones == CSim::kZoneCount, "the neighbour walk knows the grid's size");

bool onGrid(int zone)
{
    return zone >= 1 && zone <= CSim::kZoneCount;
}

int zoneRow(int zone)
{
    return (zone - 1) / 3;
}

// An index into a list of n entries from one draw; the generator can return 1.0, which would point past the end.
int drawIndex(int n)
{
    int index = int(double(n) * g_Random.rand());
    return index >= n ? n - 1 : index;
}

// The lottery of the zone a pass goes to, from the receiver's zone: the zone itself twice, then each neighbour in
// ascending order, once; while the puck is in the first five rows (zone 14 or below), the zone straight ahead
// four times and the one ahead to the right twice. At most 2 + 8 x 4 entries.
struct PassZoneLottery {
    int count = 0;
    int8_t zones[2 + 8 * 4] = {};
};

struct PassZoneLotteries {
    PassZoneLottery lotteries[2][CSim::kZoneCount + 1];  // [puck in the first five rows][receiver's zone]
};

constexpr PassZoneLotteries buildPassZoneLotteries()
{
    PassZoneLotteries table{};
    for (int early = 0; early <= 1; ++early) {
        for (int z = 1; z <= CSim::kZoneCount; ++z) {
            PassZoneLottery& lottery = table.lotteries[early][z];
            lottery.zones[lottery.count++] = int8_t(z);
            lottery.zones[lottery.count++] = int8_t(z);
            rink::forEachNeighbour(z, [&](int i) {
                int times = 1;
                if (early) {
                    if (i - z == 3)
                        times = 4;
                    else if (i - z == 4)
                        times = 2;
                }
                for (int k = 0; k < times; ++k)
                    lottery.zones[lottery.count++] = int8_t(i);
                return false;
            });
        }
    }
    return table;
}

constexpr PassZoneLotteries kPassZoneLotteries = buildPassZoneLotteries();

}  // namespace

bool CSim::isAdjacent(int a, int b)
{
    if (!onGrid(a) || !onGrid(b) || a == b)
        return false;
    return std::abs(zoneRow(a) - zoneRow(b)) <= 1 && std::abs(zoneLane(a) - zoneLane(b)) <= 1;
}

int CSim::zoneDistance(int a, int b)
{
    return rink::distance(a, b);
}

void CSim::mirrorZone()
{
    if (onGrid(currentZone))
        currentZone = kZoneCount + 1 - currentZone;
}

bool CSim::isRightSide()
{
    if (!onGrid(currentZone))
        return g_Random.rand() > 0.5;  // treated like the centre lane
    switch (zoneLane(currentZone)) {
    case 2:
        return true;
    case 0:
        return false;
    default:
        return g_Random.rand() > 0.5;
    }
}

int CSim::slotOfPlayer(const CPlayer* player) const
{
    return engine::firstSlotOf(playersOnIce, player);
}

int CSim::zoneOfSlot(int side, int slot) const
{
    if (side < 0 || side > 1 || slot < 0 || slot >= kOnIceSlots)
        return 0;
    return playerZones[side][slot];
}

void CSim::slotsInZone(int side, int zone, SlotList& result) const
{
    for (int slot = 0; slot < kOnIceSlots; ++slot)
        if (int(playerZones[side][slot]) == zone)
            result.append(slot);
}

int CSim::firstSlotInZone(int side, int zone) const
{
    for (int slot = 0; slot < kOnIceSlots; ++slot)
        if (int(playerZones[side][slot]) == zone)
            return slot;
    return -1;
}

SlotList CSim::zonesOfSkaters(int side) const
{
    SlotList zones;
    for (int slot = 0; slot < kOnIceSlots; ++slot)
        if (playersOnIce[side][slot])
            zones.append(playerZones[side][slot]);
    return zones;
}

CPlayer* CSim::playerInSlot(int side, int slot) const
{
    if (side < 0 || side > 1 || slot < 0 || slot >= kOnIceSlots)
        return nullptr;
    return playersOnIce[side][slot];
}

CPlayer* CSim::nearestPlayer(int side, int zone) const
{
    int best = 100;
    int bestZone = -1;
    for (int slot = 0; slot < kOnIceSlots; ++slot) {
        if (!playersOnIce[side][slot])
            continue;
        const int distance = rink::distance(playerZones[side][slot], zone);
        if (distance >= 0 && distance < best) {
            best = distance;
            bestZone = playerZones[side][slot];
        }
    }
    if (bestZone < 0)
        return nullptr;
    // The player of the first slot that carries the winning zone, as the bench places him.
    const int slot = firstSlotInZone(side, bestZone);
    return slot >= 0 ? playersOnIce[side][slot] : nullptr;
}

void CSim::playersInAndAround(int side, int zone, OnIceList& inZone, OnIceList& around) const
{
    // One walk over the slots. The players around come out as a walk over the neighbouring zones lists them: by
    // ascending zone, and in slot order within a zone, which a stable insertion sort of the (at most six) found
    // gives.
    const uint32_t neighbours = rink::neighbourMask(zone);
    CPlayer* aroundPlayers[kOnIceSlots];
    int aroundZones[kOnIceSlots];
    int aroundCount = 0;
    for (int slot = 0; slot < kOnIceSlots; ++slot) {
        CPlayer* const player = playersOnIce[side][slot];
        if (!player)
            continue;
        const int z = playerZones[side][slot];
        if (z == zone) {
            inZone.append(player);
        } else if (rink::inMask(neighbours, z)) {
            int j = aroundCount++;
            for (; j > 0 && aroundZones[j - 1] > z; --j) {
                aroundZones[j] = aroundZones[j - 1];
                aroundPlayers[j] = aroundPlayers[j - 1];
            }
            aroundZones[j] = z;
            aroundPlayers[j] = player;
        }
    }
    for (int i = 0; i < aroundCount; ++i)
        around.append(aroundPlayers[i]);
}

int CSim::nextPassZone(const CPlayer* player, int side, int puckZone) const
{
    return rink::drawPassZone(zoneOfSlot(side, slotOfPlayer(player)), puckZone);
}

int rink::drawPassZone(int z, int puckZone)
{
    if (z == 0 && g_trace_mode)
        writeTraceLine(QString(), QStringLiteral("Match Engine - Zone is Null!"));
    if (!onGrid(z)) {
        drawIndex(2);  // the lottery of a zone off the grid holds only the zone itself, twice
        return z;
    }
    const PassZoneLottery& lottery = kPassZoneLotteries.lotteries[puckZone <= 14 ? 1 : 0][z];
    return lottery.zones[drawIndex(lottery.count)];
}

bool CSim::laneChangedToCentre() const
{
    if (!onGrid(previousZone) || !onGrid(currentZone))
        return false;
    return zoneLane(previousZone) != 1 && zoneLane(currentZone) == 1;
}

bool CSim::laneChangedToLeft() const
{
    if (!onGrid(previousZone) || !onGrid(currentZone))
        return false;
    return zoneLane(previousZone) != 0 && zoneLane(currentZone) == 0;
}

bool CSim::laneChangedToRight() const
{
    if (!onGrid(previousZone) || !onGrid(currentZone))
        return false;
    return zoneLane(previousZone) != 2 && zoneLane(currentZone) == 2;
}
