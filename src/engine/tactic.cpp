// CTactic: constructor defaults, the built-in zone charts, the tactics.dat record, the role tests and role names.
#include "engine/tactic.h"

#include "foundation/globals.h"
#include "foundation/stream_utils.h"
#include "world/players/player_role.h"

#include <QtCore/QDataStream>
#include <QtCore/QStringList>
#include <cstring>
#include <memory>

namespace {

// Even strength, slots 0-5 for puck zones 1-24.
const uint8_t kEvenOwn[24][6] = {
    {4, 8, 6, 1, 5, 10},      {4, 8, 6, 5, 5, 11},      {4, 8, 6, 5, 3, 12},      {7, 8, 9, 4, 5, 10},
    {7, 8, 9, 4, 6, 11},      {7, 8, 9, 5, 6, 12},      {10, 10, 12, 7, 9, 13},   {10, 11, 12, 7, 9, 14},
    {10, 12, 12, 7, 9, 15},   {13, 13, 15, 10, 12, 16}, {13, 14, 15, 10, 12, 17}, {13, 15, 15, 10, 12, 18},
    {13, 13, 15, 10, 12, 16}, {13, 14, 15, 10, 12, 17}, {13, 15, 15, 10, 12, 18}, {19, 19, 21, 16, 18, 19},
    {19, 20, 21, 16, 18, 20}, {19, 21, 21, 16, 18, 21}, {19, 19, 20, 16, 18, 19}, {19, 20, 21, 16, 18, 20},
    {20, 21, 21, 16, 18, 21}, {22, 22, 20, 16, 18, 22}, {20, 20, 20, 16, 18, 20}, {20, 24, 24, 16, 18, 24}};

// Same layout as kEvenOwn, for the charts without the puck: with the puck in zone 1, row 0 puts
// slot 0 in zone 9 and slot 3 in zone 12.
const uint8_t kEvenOpponent[24][6] = {
    {9, 4, 1, 12, 10, 5},     {6, 2, 4, 12, 10, 5},     {3, 6, 7, 12, 10, 5},     {9, 8, 4, 12, 10, 5},
    {9, 5, 7, 12, 10, 8},     {6, 8, 7, 12, 10, 5},     {12, 11, 7, 15, 13, 8},   {12, 8, 10, 15, 13, 11},
    {9, 11, 10, 15, 13, 8},   {15, 14, 10, 18, 16, 11}, {15, 11, 13, 18, 16, 14}, {12, 14, 13, 18, 16, 11},
    {15, 13, 13, 18, 16, 10}, {15, 14, 13, 18, 16, 11}, {15, 15, 13, 18, 16, 12}, {17, 16, 16, 21, 19, 13},
    {18, 17, 16, 21, 19, 14}, {18, 18, 17, 21, 19, 15}, {20, 19, 19, 20, 19, 16}, {21, 17, 19, 20, 20, 17},
    {21, 21, 20, 21, 20, 18}, {17, 22, 16, 20, 22, 16}, {18, 23, 16, 20, 23, 17}, {18, 24, 17, 24, 20, 18}};

// The power play's own-puck default differs in puck zones 13-15; its opponent's-puck default in slot 5.
const uint8_t kPowerPlayOwnRows13to15[3][6] = {
    {16, 16, 18, 13, 15, 16}, {16, 17, 18, 13, 15, 17}, {16, 18, 18, 13, 15, 18}};
// One value per puck zone, index z-1. For puck zone 10 it gives 16, where the even-strength row
// has 11.
const uint8_t kPowerPlayOpponentSlot5[24] = {10, 11, 12, 10, 11, 12, 13, 14, 15, 16, 17, 18,
                                             16, 17, 18, 19, 20, 21, 19, 20, 21, 22, 20, 24};

// Turns a 24 by 6 table into a chart and blanks the columns of slots the unit lacks. With {2}, the
// first kEvenOwn row {4, 8, 6, 1, 5, 10} becomes {4, 8, 0, 1, 5, 10}.
ZoneChart chartFrom(const uint8_t rows[24][6], std::initializer_list<int> unusedSlots)
{
    ZoneChart chart;
    // The size comes from the chart because `rows` is only a pointer here: sizeof(rows) would give
    // a pointer's size, not the table's 144 bytes.
    std::memcpy(chart.zones, rows, sizeof(chart.zones));
    for (int z = 0; z < ZoneChart::kZones; ++z)
        for (int slot : unusedSlots)
            chart.zones[z][slot] = 0;
    return chart;
}

// All the built-in layouts, worked out once from the even-strength tables and the power-play
// differences. The unit counts passed below must fit the gaps between the ZoneChartGroup values,
// so that charts 0 to 41 are each filled exactly once.
struct DefaultCharts
{
    ZoneChart tactic[CHART_COUNT];
    ZoneChart threeSkaters[2];  // [0] opponent's puck, [1] own puck

    DefaultCharts()
    {
        uint8_t ppOwn[24][6];
        uint8_t ppOpponent[24][6];
        std::memcpy(ppOwn, kEvenOwn, sizeof(ppOwn));
        // Row index 12 is puck zone 13; the 18 bytes copied replace the rows of zones 13, 14 and
        // 15 and leave the others at even strength.
        std::memcpy(ppOwn[12], kPowerPlayOwnRows13to15, sizeof(kPowerPlayOwnRows13to15));
        std::memcpy(ppOpponent, kEvenOpponent, sizeof(ppOpponent));
        for (int z = 0; z < 24; ++z)
            ppOpponent[z][5] = kPowerPlayOpponentSlot5[z];

        // Units of one group and puck control share one default.
        const auto pair = [&](int first, int units, const ZoneChart& own, const ZoneChart& opponent) {
            // Own-puck and opponent's-puck charts alternate within a group. CHART_PK_4_ON_5 starts
            // at 24 with 3 units, so it fills 24 to 29 and the next group begins at 30.
            for (int u = 0; u < units; ++u) {
                tactic[first + 2 * u] = own;
                tactic[first + 2 * u + 1] = opponent;
            }
        };
        // The four even-strength lines don't alternate: line n has its own-puck chart at n and the
        // other at n + 4, which is why pair() can't fill them.
        for (int n = 0; n < 4; ++n) {
            tactic[CHART_EVEN_OWN + n] = chartFrom(kEvenOwn, {});
            tactic[CHART_EVEN_OPPONENT + n] = chartFrom(kEvenOpponent, {});
        }
        pair(CHART_4_ON_4, 2, chartFrom(kEvenOwn, {2}), chartFrom(kEvenOpponent, {2}));
        pair(CHART_3_ON_3, 2, chartFrom(kEvenOwn, {2, 4}), chartFrom(kEvenOpponent, {2, 4}));
        pair(CHART_PP_5_ON_4, 2, chartFrom(ppOwn, {}), chartFrom(ppOpponent, {}));
        pair(CHART_PP_5_ON_3, 2, chartFrom(ppOwn, {}), chartFrom(ppOpponent, {}));
        pair(CHART_PK_4_ON_5, 3, chartFrom(kEvenOwn, {2}), chartFrom(kEvenOpponent, {2}));
        pair(CHART_PK_3_ON_5, 2, chartFrom(kEvenOwn, {1, 2}), chartFrom(kEvenOpponent, {1, 2}));
        pair(CHART_PP_4_ON_3, 2, chartFrom(ppOwn, {2}), chartFrom(ppOpponent, {2}));
        pair(CHART_PK_3_ON_4, 2, chartFrom(kEvenOwn, {1, 2}), chartFrom(kEvenOpponent, {1, 2}));
        // The index order must match ThreeSkaters(), which picks 1 for its own puck and 0
        // otherwise.
        threeSkaters[0] = chartFrom(kEvenOpponent, {1, 2});
        threeSkaters[1] = chartFrom(kEvenOwn, {1, 2});
    }
};

const DefaultCharts& defaults()
{
    // Built on the first call, so a CTactic constructed during static initialisation still finds
    // its charts ready. Later calls share the same read-only object.
    static const DefaultCharts charts;
    return charts;
}

// The file stores the skater adjustments in this order of their declared indexes.
const int kSkaterAdjustmentFileOrder[CTactic::kSkaterAdjustments] = {1, 6, 2, 3, 0, 4, 5, 7, 13, 8, 9, 12, 10, 11};

// Reads a count, then that many values, and appends them without clearing the list first; this is
// why Load() needs a freshly constructed tactic. A failed read ends the loop, but its value may
// already have been appended, so the list is usable only when the result is true.
bool readIntList(QDataStream& in, QList<int32_t>& list)
{
    const int32_t count = readCount(in, 4);
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        int32_t value = 0;
        in >> value;
        list.append(value);
    }
    return streamOk(in);
}

void writeIntList(QDataStream& out, const QList<int32_t>& list)
{
    // The cast fixes the count at 32 bits whatever type size() has, matching what the reader
    // expects.
    out << int32_t(list.size());
    for (int32_t value : list)
        out << value;
}

bool listHoldsRole(const QList<int32_t>& list, uint16_t roleId)
{
    // The role id is widened rather than the entry narrowed: cut to 16 bits, an entry of 65536
    // would wrongly match role 0.
    for (int32_t entry : list)
        if (entry == int32_t(roleId))
            return true;
    return false;
}

}  // namespace

void ZoneChart::Clear()
{
    std::memset(zones, 0, sizeof(zones));
}

bool ZoneChart::operator==(const ZoneChart& other) const
{
    // Comparing raw bytes is exact here, as the array holds single bytes with no padding between
    // them.
    return std::memcmp(zones, other.zones, sizeof(zones)) == 0;
}

const ZoneChart& DefaultZoneCharts::ForTacticChart(int chart)
{
    // There is no range check: the caller must pass 0 to 41.
    return defaults().tactic[chart];
}

const ZoneChart& DefaultZoneCharts::ThreeSkaters(bool ownPuck)
{
    return defaults().threeSkaters[ownPuck ? 1 : 0];
}

CTactic::CTactic()
{
    SetDefaultZoneCharts();
}

void CTactic::SetDefaultZoneCharts()
{
    for (int k = 0; k < kChartCount; ++k)
        zoneCharts[k] = DefaultZoneCharts::ForTacticChart(k);
}

bool CTactic::Load(QDataStream& in, int32_t recordVersion)
{
    in >> id >> name >> auxValue >> tacticType >> style1 >> style2 >> shotOrPass >> physical >> zoneEntry
        >> forechecking;
    SetDefaultZoneCharts();
    // Chart bytes: zone row by zone row, slot by slot, the chart number varying fastest.
    for (int z = 0; z < ZoneChart::kZones; ++z)
        for (int s = 0; s < ZoneChart::kSlots; ++s)
            for (int k = 0; k < kChartCount; ++k)
                in >> zoneCharts[k].zones[z][s];
    if (!streamOk(in))
        return false;
    // Older records simply end sooner. Version 0 stops after the charts, version 1 adds the
    // description, lists and adjustments, and version 2 the extra values; whatever a record lacks
    // keeps its constructed default.
    if (recordVersion >= 1) {
        in >> description;
        // Each list carries its own length, so after one fails the position of everything behind
        // it is unknown and reading must stop.
        for (QList<int32_t>& list : unitCategories)
            if (!readIntList(in, list))
                return false;
        if (!readIntList(in, idealRoles) || !readIntList(in, suitableRoles))
            return false;
        // The first value in the file goes to index 1, the second to index 6. Save() walks the
        // same table, so the two stay in step; the table must name each index 0 to 13 once.
        for (int index : kSkaterAdjustmentFileOrder)
            in >> skaterAdjustments[index];
        for (int32_t& value : mentalAdjustments)
            in >> value;
    }
    if (recordVersion >= 2)
        for (int32_t& value : extraValues)
            in >> value;
    return streamOk(in);
}

// Writes every block whatever version the tactic was read from, so the record is valid only under
// a file head of kCurrentRecordVersion. Any change to the fields or their order must be made in
// Load() as well.
bool CTactic::Save(QDataStream& out) const
{
    out << id << name << auxValue << tacticType << style1 << style2 << shotOrPass << physical << zoneEntry
        << forechecking;
    // The nesting must stay as in Load(), with the chart number innermost; another order would
    // write the same number of bytes but scatter them over the wrong charts.
    for (int z = 0; z < ZoneChart::kZones; ++z)
        for (int s = 0; s < ZoneChart::kSlots; ++s)
            for (int k = 0; k < kChartCount; ++k)
                out << zoneCharts[k].zones[z][s];
    out << description;
    for (const QList<int32_t>& list : unitCategories)
        writeIntList(out, list);
    writeIntList(out, idealRoles);
    writeIntList(out, suitableRoles);
    for (int index : kSkaterAdjustmentFileOrder)
        out << skaterAdjustments[index];
    for (int32_t value : mentalAdjustments)
        out << value;
    for (int32_t value : extraValues)
        out << value;
    return streamOk(out);
}

namespace {

// The names of the player roles a list holds, in list order; ids that name no role are left out.
QString roleNames(const QList<int32_t>& roles)
{
    QStringList names;
    for (int32_t roleId : roles) {
        // A role id is used as an index into g_PlayerRoleList, so the range is tested before at(),
        // and an empty place in the list is passed over.
        if (roleId >= 0 && roleId < g_PlayerRoleList.size() && g_PlayerRoleList.at(roleId))
            names.append(g_PlayerRoleList.at(roleId)->name);
    }
    return names.join(QStringLiteral(", "));
}

}  // namespace

QString CTactic::GetMajorCountersText() const
{
    return roleNames(idealRoles);
}

QString CTactic::GetMinorCountersText() const
{
    return roleNames(suitableRoles);
}

bool CTactic::IsIdealRole(uint16_t roleId) const
{
    return listHoldsRole(idealRoles, roleId);
}

bool CTactic::IsSuitableRole(uint16_t roleId) const
{
    return listHoldsRole(suitableRoles, roleId);
}

int32_t CTactic::UnitCategory(int unit, int position) const
{
    // A unit outside 0 to 2 or a negative position also gives -1. Entries are returned as stored,
    // so a stored -1 looks the same as a missing one.
    if (unit < 0 || unit >= kUnitCount)
        return -1;
    const QList<int32_t>& list = unitCategories[unit];
    return position >= 0 && position < list.size() ? list.at(position) : -1;
}

bool readTacticsFile(QDataStream& in, QList<CTactic*>& tactics, int32_t* recordVersion)
{
    // Set before anything can fail, so a caller sees 0 after a failed read; the real version is
    // stored only on success.
    if (recordVersion)
        *recordVersion = 0;
    int32_t version = 0;
    in >> version;
    if (!streamOk(in) || version < 0 || version > CTactic::kCurrentRecordVersion)
        return false;
    // A record holds at least its fixed part: six ints and shorts, a string length and the chart bytes.
    const int32_t count = readCount(in, 6048 + 24);
    // Records gather here first, so a failure halfway through leaves the caller's list untouched.
    QList<CTactic*> read;
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        // The unique_ptr frees a tactic whose Load() fails; release() passes a complete one to
        // `read`, which the failure branch below deletes.
        auto tactic = std::make_unique<CTactic>();
        if (!tactic->Load(in, version))
            break;
        read.append(tactic.release());
    }
    if (!streamOk(in) || read.size() != count) {
        qDeleteAll(read);
        return false;
    }
    // From here the tactics belong to the caller's list. They go behind any entries already in it.
    tactics.append(read);
    if (recordVersion)
        *recordVersion = version;
    return true;
}

bool writeTacticsFile(QDataStream& out, const QList<CTactic*>& tactics)
{
    // The version and count come first, both 32 bits wide, in the order readTacticsFile() takes
    // them. The list must hold no null entries, since each is dereferenced.
    out << CTactic::kCurrentRecordVersion << int32_t(tactics.size());
    for (const CTactic* tactic : tactics)
        tactic->Save(out);
    return streamOk(out);
}

CTactic* CTactic::get(int32_t id)
{
    // The lookup goes by position and does not compare the tactic's own id field, so it finds the
    // right one only while the list order agrees with the ids.
    return id >= 0 && id < g_TacticList.size() ? g_TacticList.at(id) : nullptr;
}

int zoneChartTacticKind(int chart)
{
    // The rows follow the ZoneChartGroup ranges. In 8 to 15 the kinds alternate with puck control:
    // chart 9, the first 4-on-4 unit without the puck, comes from the defence tactic. If the
    // groups change, this table must too, as entries left out would silently become 0,
    // TACTIC_OFFENCE.
    static const int kSource[CHART_COUNT] = {
        TACTIC_OFFENCE,      TACTIC_OFFENCE,      TACTIC_OFFENCE,      TACTIC_OFFENCE,       // 0-3
        TACTIC_DEFENCE,      TACTIC_DEFENCE,      TACTIC_DEFENCE,      TACTIC_DEFENCE,       // 4-7
        TACTIC_OFFENCE,      TACTIC_DEFENCE,      TACTIC_OFFENCE,      TACTIC_DEFENCE,       // 8-11
        TACTIC_OFFENCE,      TACTIC_DEFENCE,      TACTIC_OFFENCE,      TACTIC_DEFENCE,       // 12-15
        TACTIC_POWER_PLAY,   TACTIC_POWER_PLAY,   TACTIC_POWER_PLAY,   TACTIC_POWER_PLAY,    // 16-19
        TACTIC_POWER_PLAY,   TACTIC_POWER_PLAY,   TACTIC_POWER_PLAY,   TACTIC_POWER_PLAY,    // 20-23
        TACTIC_PENALTY_KILL, TACTIC_PENALTY_KILL, TACTIC_PENALTY_KILL, TACTIC_PENALTY_KILL,  // 24-27
        TACTIC_PENALTY_KILL, TACTIC_PENALTY_KILL, TACTIC_PENALTY_KILL, TACTIC_PENALTY_KILL,  // 28-31
        TACTIC_PENALTY_KILL, TACTIC_PENALTY_KILL,                                            // 32-33
        TACTIC_POWER_PLAY,   TACTIC_POWER_PLAY,   TACTIC_POWER_PLAY,   TACTIC_POWER_PLAY,    // 34-37
        TACTIC_PENALTY_KILL, TACTIC_PENALTY_KILL, TACTIC_PENALTY_KILL, TACTIC_PENALTY_KILL   // 38-41
    };
    return chart >= 0 && chart < CHART_COUNT ? kSource[chart] : -1;
}
