// CTactic and ZoneChart: one hockey system of a kind (offence, defence, power play, penalty kill), with its
// role lists, style choices, attribute adjustments and the zone charts that place a unit on the rink.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class QDataStream;

// Values of CTactic::tacticType.
enum TacticType : int32_t {
    TACTIC_OFFENCE = 0,
    TACTIC_DEFENCE = 1,
    TACTIC_POWER_PLAY = 2,
    TACTIC_PENALTY_KILL = 3
};

// Where each of the six on-ice slots (0 LW, 1 C, 2 RW, 3 LD, 4 RD, 5 extra attacker) stands for each puck
// zone. Row z-1 belongs to puck zone z; a value is a rink zone 1..24, or 0 for a slot the unit does not use.
struct ZoneChart
{
    static constexpr int kZones = 24;
    static constexpr int kSlots = 6;

    uint8_t zones[kZones][kSlots] = {};

    void Clear();
    // The zone of slot 0..5 when the puck is in zone 1..24.
    uint8_t ZoneOf(int puckZone, int slot) const { return zones[puckZone - 1][slot]; }
    bool operator==(const ZoneChart& other) const;
    bool operator!=(const ZoneChart& other) const { return !(*this == other); }
};

// Chart numbers of the first chart of each unit group; unit u (0-based) of a group uses first + 2u with its own
// puck and first + 2u + 1 without it (even-strength lines are the exception: n and n + 4).
enum ZoneChartGroup : int {
    CHART_EVEN_OWN = 0,
    CHART_EVEN_OPPONENT = 4,
    CHART_4_ON_4 = 8,
    CHART_3_ON_3 = 12,
    CHART_PP_5_ON_4 = 16,
    CHART_PP_5_ON_3 = 20,
    CHART_PK_4_ON_5 = 24,
    CHART_PK_3_ON_5 = 30,
    CHART_PP_4_ON_3 = 34,
    CHART_PK_3_ON_4 = 38,
    CHART_COUNT = 42
};

// The kind of a side's tactic (TacticType) whose chart 0..41 a game copies for the side: the offence tactic's own-puck
// and the defence tactic's opponent's-puck charts of the even-strength units, the power play's and the penalty
// kill's charts of their units; -1 outside the charts.
int zoneChartTacticKind(int chart);

// The built-in default charts, shared by tactics and tactic templates.
namespace DefaultZoneCharts {
// Default of tactic chart 0..41.
const ZoneChart& ForTacticChart(int chart);
// A three-skater layout (slots 1 and 2 unused).
const ZoneChart& ThreeSkaters(bool ownPuck);
}  // namespace DefaultZoneCharts

class CTactic
{
public:
    // The tactic with this id (its index in g_TacticList); null for any other id.
    static CTactic* get(int32_t id);

    // The record version the writers put at the head of tactics.dat; versions 0 to 2 are read.
    static constexpr int32_t kCurrentRecordVersion = 2;
    static constexpr int kUnitCount = 3;
    static constexpr int kSkaterAdjustments = 14;
    static constexpr int kMentalAdjustments = 9;
    static constexpr int kExtraValues = 16;
    static constexpr int kChartCount = CHART_COUNT;

    CTactic();

    void SetDefaultZoneCharts();

    // Reads one record laid out as a tactics.dat file of recordVersion holds it into a freshly constructed
    // tactic. False when the stream ran short or a list count is damaged; the fields read so far stay.
    bool Load(QDataStream& in, int32_t recordVersion);
    // Writes one record in the current layout; false when the stream refused the data.
    bool Save(QDataStream& out) const;

    // Whether the role id is in idealRoles / suitableRoles (entries outside 0..65535 never match).
    bool IsIdealRole(uint16_t roleId) const;
    bool IsSuitableRole(uint16_t roleId) const;

    // The names of the player roles in idealRoles / suitableRoles joined by ", ", in list order; ids that name
    // no role are left out, so an empty list gives an empty text.
    QString GetMajorCountersText() const;
    QString GetMinorCountersText() const;

    // The role category wanted at position j (0-4) of unit 0..2; -1 when the list is shorter.
    int32_t UnitCategory(int unit, int position) const;

    int32_t id = -1;
    QString name;
    QString description;
    int32_t auxValue = 0;
    int32_t tacticType = TACTIC_OFFENCE;
    uint16_t style1 = 0;
    uint16_t style2 = 0;
    QList<int32_t> unitCategories[kUnitCount];
    QList<int32_t> idealRoles;
    QList<int32_t> suitableRoles;
    int32_t skaterAdjustments[kSkaterAdjustments] = {};
    int32_t mentalAdjustments[kMentalAdjustments] = {};
    int32_t extraValues[kExtraValues] = {};
    uint16_t zoneEntry = 1;     // 0 "Dump", 1 "Skate", 2 "Pass"
    uint16_t shotOrPass = 1;    // 0 "Shoot", 1 "Neutral", 2 "Pass"
    uint16_t physical = 1;      // 0 "Avoid Penalties", 1 "Normal Play", 2 "Physical Play"
    uint16_t forechecking = 2;  // 0 "Very Passive" .. 4 "Very Active"
    ZoneChart zoneCharts[kChartCount];
};

// Reads a whole tactics.dat stream (record version, count, records) and appends the tactics to `tactics`.
// Nothing is appended when the stream is short, damaged or of an unknown version; the result is then false.
bool readTacticsFile(QDataStream& in, QList<CTactic*>& tactics, int32_t* recordVersion = nullptr);
// Writes the tactics as tactics.dat in the current layout.
bool writeTacticsFile(QDataStream& out, const QList<CTactic*>& tactics);
