// The rink board's zones, marker places, zone table layers and entries, marker players and per-line choices.
#include "app/tactics/tactic_board.h"

#include "app/tactics/tactic_values.h"
#include "commands/line_settings.h"
#include "database/database.h"
#include "engine/tactic.h"
#include "engine/tactic_template.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("TacticBoard", text);
}

// Neighbouring zones overlap by one pixel so that their borders coincide: column 0 covers x 0-42
// and column 1 starts at 42. The last column and row therefore end one pixel beyond the 540 x 270
// board (498 + 43 = 541, 175 + 96 = 271).
constexpr int kColumnX[8] = {0, 42, 118, 194, 270, 346, 422, 498};
constexpr int kColumnWidth[8] = {43, 77, 77, 77, 77, 77, 77, 43};
constexpr int kRowY[3] = {0, 95, 175};
constexpr int kRowHeight[3] = {96, 81, 96};

// Offensive and defensive layer of each unit, in line-id order.
constexpr int kLayers[kTacticUnitCount][2] = {{0, 4},   {1, 5},   {2, 6},   {3, 7},   {14, 15},
                                              {16, 17}, {18, 19}, {20, 21}, {22, 23}, {24, 25},
                                              {26, 27}, {28, 29}, {30, 31}, {8, 9},   {10, 11}};

struct Choice {
    const char* text;
    const char* tip;
    int base;
    const char* items[5];
};

// An item's position is the value stored in the settings, so "Pass" in the first row is stored as
// 2, and reordering items changes what stored values mean. The row order is also relied on by
// choiceTacticKind and clubLineChoice, which must change with it.
const Choice kChoices[kLineChoiceCount] = {
    {"Shoot/Pass Preference",
     "Whether your team tends to shoot at every opportunity, or prefers to pass to improve the scoring chance.",
     TacticTemplate::LINE_SHOT_OR_PASS,
     {"Shoot", "Neutral", "Pass", nullptr, nullptr}},
    {"Physical Instructions",
     "Whether your team plays physically at the risk of more penalties, or backs off to lower the odds of being "
     "penalized.",
     TacticTemplate::LINE_PHYSICAL,
     {"Avoid Penalties", "Normal Play", "Physical Play", nullptr, nullptr}},
    {"Offensive Zone Entry",
     "Whether you prefer to skate the puck into the zone, set up a pass near the blueline, or dump the puck in and "
     "attempt to recover it.",
     TacticTemplate::LINE_ZONE_ENTRY,
     {"Dump", "Skate", "Pass", nullptr, nullptr}},
    {"Checking Effort",
     "The level at which you pressure the puck carrier; more active pressure increases the likelihood of a turnover "
     "but also leaves you more vulnerable to defensive breakdowns.",
     TacticTemplate::LINE_CHECKING_EFFORT,
     {"Very Passive", "Passive", "Normal", "Active", "Very Active"}},
    {"Offensive Risk-Taking",
     "The number of offensive risks you take; more risks lead to more scoring, but also to more turnovers by your "
     "team.",
     TacticTemplate::LINE_RISK_TAKING,
     {"Very Low-Risk", "Low-Risk", "Normal", "High-Risk", "Very High-Risk"}},
    {"Tempo",
     "The pace of the game you attempt to enforce while controlling the puck; slower tempos will make your team's "
     "actions take slightly longer.",
     TacticTemplate::LINE_TEMPO,
     {"Very Low", "Low", "Normal", "High", "Very High"}},
};

int choiceItemCount(int row)
{
    int count = 0;
    // The bound of five must be tested first: a row with five items has no nullptr to stop at. The
    // row itself is not checked here, so callers do that before the call.
    while (count < 5 && kChoices[row].items[count])
        ++count;
    return count;
}

}  // namespace

QRect boardZoneRect(int zone)
{
    if (zone < 0 || zone >= kBoardZoneCount)
        return {};
    // Ids run down each column first: zone 10 is column 3, row 1, which gives the rectangle (194,
    // 95, 77, 81).
    const int column = zone / 3;
    const int row = zone % 3;
    return QRect(kColumnX[column], kRowY[row], kColumnWidth[column], kRowHeight[row]);
}

int boardZoneStyle(int zone)
{
    switch (zone) {
    case 0: return 1;
    case 1:
    case 22: return 2;
    case 2: return 3;
    case 3: return 4;
    case 5: return 6;
    case 18: return 8;
    case 20: return 9;
    case 21: return 10;
    case 23: return 11;
    default: break;
    }
    if (zone < 0 || zone >= kBoardZoneCount)
        return 0;
    // The inner columns: the middle row is one skin, the boards another.
    return zone % 3 == 1 ? 5 : 7;
}

QString boardZoneName(int zone, bool active)
{
    return QStringLiteral("%1_z%2").arg(active ? QLatin1String("active") : QLatin1String("normal")).arg(
        boardZoneStyle(zone));
}

bool unitShowsMarker(int line, int marker)
{
    if (line < 0 || line >= kTacticUnitCount || marker < 0 || marker > 4)
        return false;
    if (marker == 2)
        return line <= 7;
    if (marker == 1)
        return line != 11 && line != 12;
    return true;
}

bool markerPlace(int zone, int count, int* x, int* y)
{
    *x = 0;
    *y = 0;
    const QRect rect = boardZoneRect(zone);
    // boardZoneRect returns a null rectangle for an unknown zone, so this test doubles as the
    // zone's range check.
    if (rect.isNull() || count < 0 || count >= kBoardMarkerCount)
        return false;
    const int zx = rect.x();
    const int zy = rect.y();
    // Places below split go in the first column, the rest in the second; each pair is an x and y
    // offset from the zone's corner.
    int split = 3;
    int first[2] = {5, 10};
    int second[2] = {40, -50};
    int step = 20;
    if (zone == 0 || zone == 1 || zone == 2 || zone == 21 || zone == 22 || zone == 23) {
        step = 17;
        first[0] = 3;
        second[0] = 22;
        switch (zone) {
        case 0: split = 2, first[1] = 55, second[1] = -9; break;
        case 2: split = 2, first[1] = 5, second[1] = -29; break;
        case 21: split = 4, first[1] = 20, second[1] = -13; break;
        default: split = 4, first[1] = 5, second[1] = -63; break;  // 1, 22, 23
        }
    }
    // The step is multiplied by the whole count, not by the place within the column, which is why
    // the second column's y offsets are negative. In zone 3, at (42, 0), place 0 is (47, 10) and
    // place 3 is (82, -50 + 60 = 10), level with it.
    const int* column = count < split ? first : second;
    *x = zx + column[0];
    *y = zy + column[1] + step * count;
    return true;
}

int zoneTableLayer(int line, bool offensive)
{
    if (line < 0 || line >= kTacticUnitCount)
        return -1;
    // Layers 12 and 13 appear in no row of the table, so no unit ever leads to them.
    return kLayers[line][offensive ? 0 : 1];
}

int zoneTableEntry(int layer, int puckZone, int marker)
{
    if (layer < 0 || layer >= TacticTemplate::kChartCount || puckZone < 0 || puckZone >= kBoardZoneCount ||
        marker < 0 || marker >= kBoardMarkerCount)
        return -1;
    // Each layer takes 24 zones x 6 markers = 144 entries: layer 4, puck zone 10, marker 3 is 576
    // + 60 + 3 = 639.
    return layer * 144 + puckZone * 6 + marker;
}

uint8_t* zoneTableCell(ZoneChart charts[32], int layer, int puckZone, int marker)
{
    // The entry number serves only as the range check for all three indexes; the cell is reached
    // through the chart itself.
    if (!charts || zoneTableEntry(layer, puckZone, marker) < 0)
        return nullptr;
    return &charts[layer].zones[puckZone][marker];
}

bool moveBoardMarker(ZoneChart charts[32], int line, bool offensive, int puckZone, int marker, int toZone)
{
    // An unknown line needs no check of its own: its layer is -1, which gives a null cell. The
    // value written is one-based, so zone 23 is stored as 24 and a stored 0 matches no zone.
    uint8_t* cell = zoneTableCell(charts, zoneTableLayer(line, offensive), puckZone, marker);
    if (!cell || toZone < 0 || toZone >= kBoardZoneCount)
        return false;
    *cell = uint8_t(toZone + 1);
    return true;
}

bool markerSlot(int line, int marker, int* list, int* place)
{
    *list = -1;
    *place = -1;
    if (!unitShowsMarker(line, marker))
        return false;
    if (line <= 3) {
        *list = marker <= 2 ? TeamLineSet::Forwards : TeamLineSet::Defence;
        *place = marker <= 2 ? 3 * line + marker : 2 * line + marker - 3;
        return true;
    }
    // The place of the marker among the unit's shown skaters, in marker order.
    int index = 0;
    for (int m = 0; m < marker; ++m)
        index += unitShowsMarker(line, m) ? 1 : 0;
    if (line <= 5)
        *list = TeamLineSet::PowerPlay5on4, *place = 5 * (line - 4) + index;
    else if (line <= 7)
        *list = TeamLineSet::PowerPlay5on3, *place = 5 * (line - 6) + index;
    else if (line <= 10)
        *list = TeamLineSet::PenaltyKill4on5, *place = 4 * (line - 8) + index;
    else if (line <= 12)
        *list = TeamLineSet::PenaltyKill3on5, *place = 3 * (line - 11) + index;
    else
        *list = TeamLineSet::FourOnFour, *place = 4 * (line - 13) + index;
    return true;
}

QString markerFallbackText(int line, int marker)
{
    static const char* const kSkaters[5] = {"LW", "C", "RW", "LD", "RD"};
    // Must come before the visibility test, which answers false for marker 5.
    if (marker == 5)
        return tr("EA");
    if (!unitShowsMarker(line, marker))
        return QString();
    if (marker <= 2 && line >= 8)
        return QStringLiteral("F");
    return QLatin1String(kSkaters[marker]);
}

void placeBoardMarkers(const ZoneChart charts[32], int line, bool offensive, int puckZone, const CTeam* team,
                       BoardMarker markers[kBoardMarkerCount])
{
    // Clearing comes before the checks, so a missing table or a bad number leaves every marker
    // unplaced rather than with old contents.
    for (int m = 0; m < kBoardMarkerCount; ++m)
        markers[m] = BoardMarker{};
    const int layer = zoneTableLayer(line, offensive);
    if (!charts || layer < 0 || puckZone < 0 || puckZone >= kBoardZoneCount)
        return;
    const ZoneChart& chart = charts[layer];
    for (int zone = 0; zone < kBoardZoneCount; ++zone) {
        int count = 0;
        // Markers in one zone take its places in this fixed order: with 4, 0 and 5 together, they
        // get places 0, 1 and 2. Six markers at most keep count within what markerPlace accepts.
        for (int marker : kMarkerOrder) {
            if (marker != 5 && !unitShowsMarker(line, marker))
                continue;
            if (chart.zones[puckZone][marker] != zone + 1)
                continue;
            BoardMarker& shown = markers[marker];
            shown.placed = true;
            markerPlace(zone, count, &shown.x, &shown.y);
            ++count;
            if (marker == 5) {
                shown.text = tr("EA");
                continue;
            }
            int list = -1;
            int place = -1;
            markerSlot(line, marker, &list, &place);
            const QVector<int32_t>* ids = team ? &team->lines.lists[list] : nullptr;
            // A list shorter than the place, or no team at all, gives -1. An id for which no
            // player is found stays in playerId, and only the text falls back to the position.
            shown.playerId = ids && place < ids->size() ? ids->at(place) : -1;
            const CPlayer* player = shown.playerId >= 0 ? CPlayer::get(shown.playerId) : nullptr;
            shown.text = player ? QString::number(player->GetJerseyNumber()) : markerFallbackText(line, marker);
        }
    }
}

QString lineChoiceText(int row)
{
    return row >= 0 && row < kLineChoiceCount ? tr(kChoices[row].text) : QString();
}

QString lineChoiceToolTip(int row)
{
    return row >= 0 && row < kLineChoiceCount ? tr(kChoices[row].tip) : QString();
}

QStringList lineChoiceItems(int row)
{
    QStringList items;
    if (row >= 0 && row < kLineChoiceCount)
        for (int i = 0; i < choiceItemCount(row); ++i)
            items << tr(kChoices[row].items[i]);
    return items;
}

int lineChoiceBase(int row)
{
    return row >= 0 && row < kLineChoiceCount ? kChoices[row].base : -1;
}

bool setLineChoice(uint16_t settings[123], int row, int line, int value)
{
    // The row must be tested before choiceItemCount, which indexes the table with it unchecked.
    if (row < 0 || row >= kLineChoiceCount || line < 0 || line >= kTacticUnitCount || value < 0 ||
        value >= choiceItemCount(row))
        return false;
    settings[kChoices[row].base + line] = uint16_t(value);
    return true;
}

void clubZoneTable(const CTeam& club, ZoneChart charts[32])
{
    // Indexed by the kind zoneChartTacticKind returns, so the order must follow the tactic type
    // numbers.
    const CTactic* tactics[4] = {club.offenceTactic, club.defenceTactic, club.powerPlayTactic,
                                 club.penaltyKillTactic};
    for (int layer = 0; layer < TacticTemplate::kChartCount; ++layer) {
        // Layer numbers belong to the 32-layer table and chart numbers to a single tactic's
        // zoneCharts; they are not interchangeable, and a negative chart means that no tactic
        // supplies the layer.
        const int chart = TacticTemplate::TacticChartOf(layer);
        if (chart < 0) {
            charts[layer] = DefaultZoneCharts::ThreeSkaters(layer == 12);
            continue;
        }
        const int kind = zoneChartTacticKind(chart);
        const CTactic* tactic = kind >= 0 && kind < 4 ? tactics[kind] : nullptr;
        charts[layer] = tactic ? tactic->zoneCharts[chart] : DefaultZoneCharts::ForTacticChart(chart);
    }
}

namespace {

// The kind of the club's tactic that gives row 0-3 on the unit, as the game step takes it.
int choiceTacticKind(int row, int line)
{
    if (line >= 4 && line <= 7)
        return TACTIC_POWER_PLAY;
    if (line >= 8 && line <= 12)
        return TACTIC_PENALTY_KILL;
    return row == 0 || row == 2 ? TACTIC_OFFENCE : TACTIC_DEFENCE;
}

const CTactic* clubTacticOfKind(const CTeam& club, int kind)
{
    switch (kind) {
    case TACTIC_OFFENCE: return club.offenceTactic;
    case TACTIC_DEFENCE: return club.defenceTactic;
    case TACTIC_POWER_PLAY: return club.powerPlayTactic;
    case TACTIC_PENALTY_KILL: return club.penaltyKillTactic;
    default: return nullptr;
    }
}

QString tacticKindText(int kind)
{
    switch (kind) {
    case TACTIC_OFFENCE: return tr("offensive");
    case TACTIC_DEFENCE: return tr("defensive");
    case TACTIC_POWER_PLAY: return tr("power play");
    default: return tr("penalty killing");
    }
}

}  // namespace

ClubLineChoice clubLineChoice(const CTeam& club, int row, int line)
{
    ClubLineChoice choice;
    if (row < 0 || row >= kLineChoiceCount || line < 0 || line >= kTacticUnitCount)
        return choice;
    const int items = choiceItemCount(row);
    // These rows return with tacticKind still -1, which clubLineChoiceToolTip takes as the sign of
    // a club-wide setting.
    if (row >= 4) {
        choice.settingName = row == 4 ? QStringLiteral("OffRisk") : QStringLiteral("Tempo");
        const int index = globalTacticSetting(choice.settingName).setting;
        const int value = index >= 0 ? club.tacticSettings[index] : -1;
        choice.value = value < items ? value : -1;
        return choice;
    }
    // Set before the tactic is looked up, so the tooltip can still name the kind when the club has
    // no such tactic.
    choice.tacticKind = choiceTacticKind(row, line);
    choice.tactic = clubTacticOfKind(club, choice.tacticKind);
    if (!choice.tactic)
        return choice;
    // The order must match rows 0-3 of kChoices, since the row indexes this array.
    const uint16_t values[4] = {choice.tactic->shotOrPass, choice.tactic->physical, choice.tactic->zoneEntry,
                                choice.tactic->forechecking};
    // A stored value beyond the row's items shows as none: row 0 has three items, so 3 or more
    // becomes -1.
    choice.value = values[row] < items ? values[row] : -1;
    return choice;
}

QString clubLineChoiceToolTip(const CTeam& club, int row, int line)
{
    const ClubLineChoice choice = clubLineChoice(club, row, line);
    QString tip = lineChoiceToolTip(row);
    if (choice.tacticKind < 0)
        return tip + tr("  The club plays it on every line.");
    if (!choice.tactic)
        return tip + tr("  The club has no %1 tactic to give it.").arg(tacticKindText(choice.tacticKind));
    // Both texts go into one arg call, so a tactic name that itself contains a %1 or %2 is not
    // filled in again.
    return tip + tr("  It comes with the club's %1 tactic, %2: choose another tactic by its name in the lines editor "
                    "to change it.")
                     .arg(tacticKindText(choice.tacticKind), choice.tactic->name);
}

int templateForwardsValue(int line)
{
    if (line == 13 || line == 14)
        return TacticTemplate::FOUR_ON_FOUR_SHARES + line - 13;
    return tacticUnitForwardsValue(line);
}

int templateDefenceValue(int line)
{
    return tacticUnitDefenceValue(line);
}

bool setTemplateIceTime(uint16_t settings[123], int line, bool forwards, int value, int regulationMinutes)
{
    if (forwards && (line == 13 || line == 14)) {
        if (value < 0 || value > 100)
            return false;
        const int first = TacticTemplate::FOUR_ON_FOUR_SHARES;
        settings[first + line - 13] = uint16_t(value);
        settings[first + 14 - line] = uint16_t(100 - value);
        return true;
    }
    const int index = forwards ? tacticUnitForwardsValue(line) : tacticUnitDefenceValue(line);
    return index >= 0 && setTacticValue(settings, index, value, regulationMinutes);
}
