// The rink board of the tactic editing panel: its 24 zones, the six position markers, where a marker stands in a
// zone, the zone table's layer and entry of a unit, the players behind the markers and the per-line choices that
// only templates keep.
#pragma once

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

struct ZoneChart;
class CTactic;
class CTeam;

inline constexpr int kBoardZoneCount = 24;
inline constexpr int kBoardMarkerCount = 6;
inline constexpr int kBoardWidth = 540;
inline constexpr int kBoardHeight = 270;
// The order in which markers are made and take the places of a zone: LD, RD, LW, C, RW, EA.
inline constexpr int kMarkerOrder[kBoardMarkerCount] = {3, 4, 0, 1, 2, 5};

// The zone's place on the board (8 columns by 3 rows, id = column x 3 + row); empty outside 0-23.
QRect boardZoneRect(int zone);
// The zone's skin number 1-11 and its object names "normal_z<N>" / "active_z<N>".
int boardZoneStyle(int zone);
QString boardZoneName(int zone, bool active);

// Whether the unit (line id 0-14) shows marker 0-4; marker 5 is never decided by the unit (false).
bool unitShowsMarker(int line, int marker);

// The place of the marker that takes the count-th place (0-5) of the zone, relative to the board; false and
// (0, 0) outside the zones or the places.
bool markerPlace(int zone, int count, int* x, int* y);

// The situation layer of the zone table (0-31) for the unit and the side with the puck; -1 outside 0-14.
int zoneTableLayer(int line, bool offensive);
// The byte of the table for layer, puck zone and marker: L x 144 + p x 6 + m; -1 outside the table.
int zoneTableEntry(int layer, int puckZone, int marker);
// The entry as a reference into 32 layers; nullptr outside the table.
uint8_t* zoneTableCell(ZoneChart charts[32], int layer, int puckZone, int marker);

// A marker dropped on a zone: the entry of the unit's layer for the selected puck zone takes zone + 1. Only
// markers 0-5, zones 0-23 and units 0-14 change the table; false, nothing changed, otherwise.
bool moveBoardMarker(ZoneChart charts[32], int line, bool offensive, int puckZone, int marker, int toZone);

// One marker as the board shows it for a puck zone: where it stands, its text and its player.
struct BoardMarker {
    bool placed = false;  // false: it keeps its place, text and player
    int x = 0;
    int y = 0;
    QString text;
    int playerId = -1;
};
// The markers of the unit for the puck zone from the table (nullptr: none placed) and the team's slots.
void placeBoardMarkers(const ZoneChart charts[32], int line, bool offensive, int puckZone, const CTeam* team,
                       BoardMarker markers[kBoardMarkerCount]);
// The team slot a marker of the unit stands for: the line list and the place in it; false for a hidden marker
// and marker 5.
bool markerSlot(int line, int marker, int* list, int* place);
// "LW", "C", "RW", "LD", "RD"; a penalty-kill or 4-on-4 forward is "F"; "EA" for marker 5.
QString markerFallbackText(int line, int marker);

// The six per-line tactical choices, in the panel's row order: shoot/pass, physical, zone entry, checking,
// risk-taking, tempo.
inline constexpr int kLineChoiceCount = 6;
QString lineChoiceText(int row);
QString lineChoiceToolTip(int row);
QStringList lineChoiceItems(int row);
// The first of the fifteen settings of the row's choice (63, 78, 33, 48, 93, 108).
int lineChoiceBase(int row);
// Stores the choice of the unit into the settings: base + line; false, nothing changed, for a unit outside 0-14, a
// row outside 0-5 or a value outside the row's items.
bool setLineChoice(uint16_t settings[123], int row, int line, int value);

// The zone table the club plays by, in the template's 32 layers: each layer holds the chart of the club's current
// tactic that a game copies for that unit and puck (zoneChartTacticKind), the built-in default where the club has
// no tactic of the kind or the layer belongs to no unit. The tactics screen shows it; it stores nothing.
void clubZoneTable(const CTeam& club, ZoneChart charts[32]);

// What the club plays for one tactical choice row of a unit. The first four rows come from the club's current
// tactic of the unit's situation (at even strength the offence tactic's shoot/pass and zone entry, the defence
// tactic's physical play and checking; the power play's or the penalty kill's on their units), which only another
// tactic changes; risk-taking and tempo are the club's own settings, the same for every unit, which the row sets.
struct ClubLineChoice {
    int value = -1;                   // the item the row shows; -1 none
    const CTactic* tactic = nullptr;  // the tactic that gives it; null for the club's own settings
    int tacticKind = -1;              // that tactic's kind (TacticType), also when the club has none
    QString settingName;              // the club's setting the row changes ("OffRisk", "Tempo"); empty otherwise
};
ClubLineChoice clubLineChoice(const CTeam& club, int row, int line);
// The row's tooltip on the club's own tactics: the row's own, and for a row its tactic gives, which tactic that is
// and where another is chosen.
QString clubLineChoiceToolTip(const CTeam& club, int row, int line);

// The template's ice-time values for a unit: the block's own indexes, and on the 4-on-4 units the forwards pair
// 31/32 beyond it (no defencemen value there). -1 for none.
int templateForwardsValue(int line);
int templateDefenceValue(int line);
// Stores an ice-time value of the template through the block's rule; the 4-on-4 pair keeps 100 in all.
bool setTemplateIceTime(uint16_t settings[123], int line, bool forwards, int value, int regulationMinutes);
