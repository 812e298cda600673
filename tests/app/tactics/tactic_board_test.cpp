// The rink board's rules: zone places and skins, which markers a unit shows, marker places, the zone table's layer
// and entry, a dropped marker, the per-line choices and the 4-on-4 shares.
#include "app/tactics/tactic_board.h"

#include "engine/tactic.h"
#include "engine/tactic_template.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(TacticBoard, ZonesTileTheBoardWithOnePixelOverlapsAndCarryTheirSkins)
{
    EXPECT_EQ(boardZoneRect(0), QRect(0, 0, 43, 96));
    // Zones are numbered down the columns, three to a column. Zone 10 is column 10 / 3 = 3, row 1.
    // Its x is 42 + 2 × 76 = 194, one less than the widths add up to because neighbours share a
    // pixel.
    EXPECT_EQ(boardZoneRect(10), QRect(194, 95, 77, 81));
    EXPECT_EQ(boardZoneRect(23), QRect(498, 175, 43, 96));
    EXPECT_TRUE(boardZoneRect(24).isNull());
    EXPECT_TRUE(boardZoneRect(-1).isNull());
    // Skin numbers don't follow zone numbers, since some zones share a skin: 1 and 22 both use z2,
    // 7 and 19 both use z5.
    const struct {
        int zone;
        const char* normal;
        const char* active;
    } cases[] = {{0, "normal_z1", "active_z1"},   {1, "normal_z2", "active_z2"},  {22, "normal_z2", "active_z2"},
                 {7, "normal_z5", "active_z5"},   {19, "normal_z5", "active_z5"}, {17, "normal_z7", "active_z7"},
                 {18, "normal_z8", "active_z8"},  {20, "normal_z9", "active_z9"}, {21, "normal_z10", "active_z10"},
                 {23, "normal_z11", "active_z11"}};
    for (const auto& c : cases) {
        EXPECT_EQ(boardZoneName(c.zone, false), QLatin1String(c.normal)) << c.zone;
        EXPECT_EQ(boardZoneName(c.zone, true), QLatin1String(c.active)) << c.zone;
    }
}

TEST(TacticBoard, UnitsShowTheirMarkers)
{
    // Smaller units drop markers from the middle: four skaters go without marker 2, three skaters
    // without 1 and 2, so the defence markers 3 and 4 stay.
    const struct {
        int line;
        bool shown[5];
    } cases[] = {{0, {true, true, true, true, true}},   {7, {true, true, true, true, true}},
                 {8, {true, true, false, true, true}},  {13, {true, true, false, true, true}},
                 {11, {true, false, false, true, true}}, {12, {true, false, false, true, true}}};
    for (const auto& c : cases)
        for (int m = 0; m < 5; ++m)
            EXPECT_EQ(unitShowsMarker(c.line, m), c.shown[m]) << c.line << " " << m;
    EXPECT_FALSE(unitShowsMarker(0, 5));
    EXPECT_FALSE(unitShowsMarker(15, 0));
}

TEST(TacticBoard, MarkersStandInOneOrTwoColumnsOfTheirZone)
{
    // count is how many markers already stand in the zone. In zone 10 the first three go down one
    // column in steps of 20, and count 3 starts the second column at x + 40. Expected values are
    // written as zone corner plus offset.
    const struct {
        int zone, count, x, y;
    } cases[] = {
        {10, 0, 194 + 5, 95 + 10},  {10, 1, 194 + 5, 95 + 30},  {10, 3, 194 + 40, 95 + 10},
        {0, 0, 3, 55},              {0, 2, 22, 25},             {21, 0, 498 + 3, 20},
        {21, 4, 498 + 22, 55},
        {2, 1, 3, 175 + 22},        {2, 2, 22, 175 + 5},        {23, 4, 498 + 22, 175 + 5},
        {1, 3, 3, 95 + 5 + 51},
    };
    for (const auto& c : cases) {
        int x = -1, y = -1;
        ASSERT_TRUE(markerPlace(c.zone, c.count, &x, &y));
        EXPECT_EQ(x, c.x) << c.zone << "/" << c.count;
        EXPECT_EQ(y, c.y) << c.zone << "/" << c.count;
    }
    int x = -1, y = -1;
    EXPECT_FALSE(markerPlace(24, 0, &x, &y));
    // A zone has six places, counts 0 to 5, so a seventh marker gets none.
    EXPECT_FALSE(markerPlace(3, 6, &x, &y));
}

TEST(TacticBoard, ADroppedMarkerWritesTheEntryOfItsUnitsLayer)
{
    ZoneChart charts[32];
    EXPECT_EQ(zoneTableLayer(5, false), 17);
    EXPECT_EQ(zoneTableLayer(5, true), 16);
    EXPECT_EQ(zoneTableLayer(13, true), 8);
    EXPECT_EQ(zoneTableLayer(12, false), 31);
    EXPECT_EQ(zoneTableLayer(15, true), -1);
    // A layer is 24 puck zones of 6 markers, or 144 entries. Here that is 2448 + 24 + 3 = 2475.
    EXPECT_EQ(zoneTableEntry(17, 4, 3), 17 * 144 + 4 * 6 + 3);
    EXPECT_EQ(zoneTableEntry(32, 0, 0), -1);
    EXPECT_EQ(zoneTableEntry(0, 0, 6), -1);

    // "2nd PP 5 on 4", defensive, puck zone 4: the left defenceman goes to zone 7.
    ASSERT_TRUE(moveBoardMarker(charts, 5, false, 4, 3, 7));
    // The table is read as raw bytes to pin its layout. This needs one byte per entry and no
    // padding, which the size check confirms.
    const auto* bytes = reinterpret_cast<const uint8_t*>(charts);
    ASSERT_EQ(sizeof(charts), size_t(32 * 144));
    // Entries hold the zone plus one, so zone 7 is stored as 8 and 0 is left to mean "no place".
    EXPECT_EQ(bytes[17 * 144 + 4 * 6 + 3], 8);
    for (int i = 16 * 144; i < 17 * 144; ++i)
        EXPECT_EQ(bytes[i], 0) << i;
    ASSERT_TRUE(moveBoardMarker(charts, 5, true, 4, 3, 7));
    EXPECT_EQ(bytes[16 * 144 + 4 * 6 + 3], 8);

    // What a drop can carry that changes nothing.
    ZoneChart before[32];
    std::memcpy(before, charts, sizeof(charts));
    EXPECT_FALSE(moveBoardMarker(charts, 5, true, 4, 6, 7));
    EXPECT_FALSE(moveBoardMarker(charts, 15, true, 4, 3, 7));
    EXPECT_FALSE(moveBoardMarker(charts, 5, true, 24, 3, 7));
    EXPECT_FALSE(moveBoardMarker(charts, 5, true, 4, 3, 24));
    EXPECT_EQ(std::memcmp(before, charts, sizeof(charts)), 0);
}

TEST(TacticBoard, MarkersSharingAZoneTakeItsPlacesInOrderAndUnplacedOnesKeepTheirs)
{
    ZoneChart charts[32];
    // "1st Line" offensive, puck zone 2: LW and LD in zone 10, EA in zone 0, RD without a place.
    charts[0].zones[2][0] = 11;
    // The indexes are puck zone, then marker. The value 11 is zone 10 plus one.
    charts[0].zones[2][3] = 11;
    charts[0].zones[2][5] = 1;
    BoardMarker markers[kBoardMarkerCount];
    placeBoardMarkers(charts, 0, true, 2, nullptr, markers);
    EXPECT_TRUE(markers[3].placed);
    // Marker 3 takes the zone's first place, 194 + 5 and 95 + 10, and marker 0 the second, 20
    // lower: the places aren't handed out by marker index.
    EXPECT_EQ(QPoint(markers[3].x, markers[3].y), QPoint(199, 105));
    EXPECT_EQ(QPoint(markers[0].x, markers[0].y), QPoint(199, 125));
    EXPECT_EQ(markers[0].text, QStringLiteral("LW"));
    EXPECT_EQ(markers[3].text, QStringLiteral("LD"));
    EXPECT_EQ(markers[5].text, QStringLiteral("EA"));
    EXPECT_FALSE(markers[4].placed);

    // On "1st PK 3 on 5" markers 1 and 2 stay off the board whatever the table holds.
    charts[28].zones[0][1] = 5;
    charts[28].zones[0][2] = 5;
    charts[28].zones[0][0] = 5;
    placeBoardMarkers(charts, 11, true, 0, nullptr, markers);
    EXPECT_TRUE(markers[0].placed);
    EXPECT_EQ(markers[0].text, QStringLiteral("F"));
    EXPECT_FALSE(markers[1].placed);
    EXPECT_FALSE(markers[2].placed);
    // Hiding a marker doesn't touch its entry in the table.
    EXPECT_EQ(charts[28].zones[0][1], 5);

    int list = -1, place = -1;
    ASSERT_TRUE(markerSlot(9, 3, &list, &place));
    EXPECT_EQ(place, 6);
    ASSERT_TRUE(markerSlot(12, 4, &list, &place));
    EXPECT_EQ(place, 5);
    ASSERT_TRUE(markerSlot(2, 4, &list, &place));
    EXPECT_EQ(place, 5);
    EXPECT_FALSE(markerSlot(11, 1, &list, &place));
}

TEST(TacticBoard, PerLineChoicesAndTheFourOnFourShares)
{
    uint16_t settings[123] = {};
    // "Very Active" checking effort.
    ASSERT_TRUE(setLineChoice(settings, 3, 8, 4));
    // The index is the row's base plus the line: 48 + 8 = 56.
    EXPECT_EQ(settings[56], 4);
    ASSERT_TRUE(setLineChoice(settings, 3, 0, 4));
    EXPECT_EQ(settings[48], 4);
    EXPECT_FALSE(setLineChoice(settings, 0, 0, 3));  // three items only
    EXPECT_FALSE(setLineChoice(settings, 6, 0, 0));
    EXPECT_FALSE(setLineChoice(settings, 0, 15, 0));
    // Each row owns 15 values, one per line, but the bases don't rise with the row. The highest
    // block ends at 108 + 14 = 122, the last of the 123 settings.
    const int bases[kLineChoiceCount] = {63, 78, 33, 48, 93, 108};
    for (int row = 0; row < kLineChoiceCount; ++row)
        EXPECT_EQ(lineChoiceBase(row), bases[row]);
    EXPECT_EQ(lineChoiceItems(3).size(), 5);
    EXPECT_EQ(lineChoiceItems(2).first(), QStringLiteral("Dump"));

    // "1st 4 on 4": the forwards pair beyond the block; no defencemen value.
    ASSERT_TRUE(setTemplateIceTime(settings, 13, true, 60, 60));
    EXPECT_EQ(settings[31], 60);
    // The two shares of a pair add up to 100, so setting one to 60 writes 40 to the other.
    EXPECT_EQ(settings[32], 40);
    EXPECT_FALSE(setTemplateIceTime(settings, 14, false, 60, 60));
    // "2nd PK 3 on 5" defencemen: 29 and 30 only.
    settings[27] = 75;
    // The neighbouring pair gets known values first, so a write to the wrong pair would show. For
    // a second unit the given share goes to the upper index: 30 at 30, leaving 70 at 29.
    settings[28] = 25;
    ASSERT_TRUE(setTemplateIceTime(settings, 12, false, 30, 60));
    EXPECT_EQ(settings[30], 30);
    EXPECT_EQ(settings[29], 70);
    EXPECT_EQ(settings[27], 75);
    EXPECT_EQ(settings[28], 25);
}
