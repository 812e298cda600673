// Tests of the tactic and tactic-template records: defaults, stream round trips, byte layout and role tests.
#include "engine/tactic.h"
#include "engine/tactic_template.h"
#include "world/teams/team.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <gtest/gtest.h>

namespace {

// The four play settings differ from the constructor's defaults, so a loader that skips one of
// them leaves a visible difference. Several tests rely on the particular values below.
CTactic filledTactic()
{
    CTactic t;
    t.id = 7;
    t.name = QStringLiteral("Left Wing Lock");
    t.description = QStringLiteral("A careful system");
    t.auxValue = -3;
    t.tacticType = TACTIC_DEFENCE;
    t.style1 = 4;
    t.style2 = 9;
    t.unitCategories[0] = {1, 2, 3, 4, 5};
    t.unitCategories[1] = {6, 7};
    // 70000 does not fit in 16 bits and would shrink to 4464, which RoleTests uses to catch a
    // narrowed comparison.
    t.idealRoles = {3, 70000};
    // Role 3 stands in both lists on purpose, and -1 would become 65535 if cut to 16 bits.
    t.suitableRoles = {3, 5, -1};
    // Distinct values, some of them negative, let the layout test tell which index was stored
    // where: index 0 holds -5, index 1 holds -4 and index 6 holds 1.
    for (int i = 0; i < CTactic::kSkaterAdjustments; ++i)
        t.skaterAdjustments[i] = i - 5;
    for (int i = 0; i < CTactic::kMentalAdjustments; ++i)
        t.mentalAdjustments[i] = 2 * i;
    for (int i = 0; i < CTactic::kExtraValues; ++i)
        t.extraValues[i] = 100 + i;
    t.zoneEntry = 2;
    t.shotOrPass = 0;
    t.physical = 2;
    t.forechecking = 4;
    // Marks one cell in each chart, with a value kept within zones 1 to 24. Chart 25, for example,
    // gets 2 in row 1, slot 1.
    for (int k = 0; k < CTactic::kChartCount; ++k)
        t.zoneCharts[k].zones[k % 24][k % 6] = uint8_t(k % 24 + 1);
    return t;
}

// Uses EXPECT throughout, so one run reports each field that differs. A field added to the record
// has to be added here too, or the round trips will not notice its loss.
void expectSameTactic(const CTactic& a, const CTactic& b)
{
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.description, b.description);
    EXPECT_EQ(a.auxValue, b.auxValue);
    EXPECT_EQ(a.tacticType, b.tacticType);
    EXPECT_EQ(a.style1, b.style1);
    EXPECT_EQ(a.style2, b.style2);
    for (int u = 0; u < CTactic::kUnitCount; ++u)
        EXPECT_EQ(a.unitCategories[u], b.unitCategories[u]);
    EXPECT_EQ(a.idealRoles, b.idealRoles);
    EXPECT_EQ(a.suitableRoles, b.suitableRoles);
    for (int i = 0; i < CTactic::kSkaterAdjustments; ++i)
        EXPECT_EQ(a.skaterAdjustments[i], b.skaterAdjustments[i]) << i;
    for (int i = 0; i < CTactic::kMentalAdjustments; ++i)
        EXPECT_EQ(a.mentalAdjustments[i], b.mentalAdjustments[i]) << i;
    for (int i = 0; i < CTactic::kExtraValues; ++i)
        EXPECT_EQ(a.extraValues[i], b.extraValues[i]) << i;
    EXPECT_EQ(a.zoneEntry, b.zoneEntry);
    EXPECT_EQ(a.shotOrPass, b.shotOrPass);
    EXPECT_EQ(a.physical, b.physical);
    EXPECT_EQ(a.forechecking, b.forechecking);
    for (int k = 0; k < CTactic::kChartCount; ++k)
        EXPECT_TRUE(a.zoneCharts[k] == b.zoneCharts[k]) << k;
}

// Writes with QDataStream's default settings, and the tests read with the same defaults:
// big-endian numbers, and strings as a 32-bit byte length followed by two bytes per character. The
// offsets worked out by hand in this file depend on that.
QByteArray saved(const CTactic& t)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    EXPECT_TRUE(t.Save(out));
    return bytes;
}

TEST(TacticTest, ConstructorDefaultsAndBuiltInCharts)
{
    const CTactic t;
    EXPECT_EQ(t.zoneEntry, 1);
    EXPECT_EQ(t.shotOrPass, 1);
    EXPECT_EQ(t.physical, 1);
    EXPECT_EQ(t.forechecking, 2);
    EXPECT_TRUE(t.idealRoles.isEmpty());
    // Even strength, own puck, puck zone 1 and 24; opponent's puck, zone 5.
    const uint8_t own1[6] = {4, 8, 6, 1, 5, 10};
    const uint8_t own24[6] = {20, 24, 24, 16, 18, 24};
    const uint8_t opp5[6] = {9, 5, 7, 12, 10, 8};
    // Charts 0 to 3 are the four lines with their own puck and 4 to 7 the same lines with the
    // opponent's. ZoneOf counts puck zones from 1, while the zones array counts them from 0.
    for (int s = 0; s < 6; ++s) {
        for (int line = 0; line < 4; ++line) {
            EXPECT_EQ(t.zoneCharts[line].ZoneOf(1, s), own1[s]);
            EXPECT_EQ(t.zoneCharts[line].ZoneOf(24, s), own24[s]);
            EXPECT_EQ(t.zoneCharts[4 + line].ZoneOf(5, s), opp5[s]);
        }
    }
    // Power play: own-puck zones 13-15 differ, the opponent's-puck slot 5 has its own column.
    EXPECT_EQ(t.zoneCharts[16].ZoneOf(13, 0), 16);
    EXPECT_EQ(t.zoneCharts[22].ZoneOf(15, 5), 18);
    // Zone 12 lies just below the range that differs, so this pins the lower edge of the change.
    EXPECT_EQ(t.zoneCharts[16].ZoneOf(12, 0), 13);
    EXPECT_EQ(t.zoneCharts[17].ZoneOf(1, 5), 10);
    EXPECT_EQ(t.zoneCharts[23].ZoneOf(23, 5), 20);
    EXPECT_EQ(t.zoneCharts[17].ZoneOf(1, 0), 9);
    // Unused slots stay 0, every used one is a zone.
    struct Unused { int first, last, slotA, slotB; };  // slotB -1: one unused slot
    // The chart ranges include both ends. Charts 12 to 15, for instance, leave slots 2 and 4
    // empty, while 8 to 11 leave only slot 2 empty.
    const Unused unused[] = {{8, 11, 2, -1}, {12, 15, 2, 4}, {24, 29, 2, -1}, {30, 33, 1, 2},
                             {34, 37, 2, -1}, {38, 41, 1, 2}};
    for (const Unused& u : unused)
        for (int k = u.first; k <= u.last; ++k)
            for (int z = 1; z <= 24; ++z) {
                EXPECT_EQ(t.zoneCharts[k].ZoneOf(z, u.slotA), 0) << k << " " << z;
                if (u.slotB >= 0) {
                    EXPECT_EQ(t.zoneCharts[k].ZoneOf(z, u.slotB), 0) << k << " " << z;
                }
                for (int s = 0; s < 6; ++s) {
                    const int v = t.zoneCharts[k].ZoneOf(z, s);
                    EXPECT_TRUE(v == 0 || (v >= 1 && v <= 24));
                }
            }
}

TEST(TacticTest, RoundTripWithEveryField)
{
    const CTactic original = filledTactic();
    QByteArray bytes = saved(original);
    QDataStream in(bytes);
    CTactic copy;
    ASSERT_TRUE(copy.Load(in, 2));
    // The loader must use up exactly the bytes that were written, since in a file the next record
    // starts right behind this one.
    EXPECT_TRUE(in.atEnd());
    expectSameTactic(original, copy);
}

TEST(TacticTest, RecordLayoutOrdersStylesChartsAndAdjustments)
{
    CTactic t = filledTactic();
    // Row 0 is puck zone 1. Two different marks in the same cell of neighbouring charts reveal
    // whether the bytes run chart by chart or cell by cell.
    t.zoneCharts[0].zones[0][0] = 21;
    t.zoneCharts[1].zones[0][0] = 22;
    const QByteArray bytes = saved(t);
    QDataStream in(bytes);
    int32_t id, aux, type;
    QString name;
    uint16_t style1, style2, shotOrPass, physical, zoneEntry, forechecking;
    in >> id >> name >> aux >> type >> style1 >> style2 >> shotOrPass >> physical >> zoneEntry >> forechecking;
    EXPECT_EQ(shotOrPass, 0);
    EXPECT_EQ(physical, 2);
    EXPECT_EQ(zoneEntry, 2);
    EXPECT_EQ(forechecking, 4);
    uint8_t first, second;
    in >> first >> second;  // chart 0 then chart 1, zone 1, slot 0
    EXPECT_EQ(first, 21);
    EXPECT_EQ(second, 22);
    // 42 charts of 24 zones and 6 slots make 6048 bytes, of which two have just been read.
    in.skipRawData(6048 - 2);
    QString description;
    in >> description;
    EXPECT_EQ(description, t.description);
    // Each list is a 32-bit count followed by four bytes per entry, so the count alone is enough
    // to step over it.
    for (int list = 0; list < 5; ++list) {
        int32_t count;
        in >> count;
        in.skipRawData(4 * count);
    }
    int32_t firstAdjustment, secondAdjustment, third, fourth, fifth;
    in >> firstAdjustment >> secondAdjustment >> third >> fourth >> fifth;
    // The adjustments are not stored in index order: index 1 comes first, index 6 second and index
    // 0 fifth. The third and fourth are read only to reach the fifth.
    EXPECT_EQ(firstAdjustment, t.skaterAdjustments[1]);
    EXPECT_EQ(secondAdjustment, t.skaterAdjustments[6]);
    EXPECT_EQ(fifth, t.skaterAdjustments[0]);
}

TEST(TacticTest, OlderRecordVersionsLeaveLaterFieldsEmpty)
{
    const CTactic original = filledTactic();
    QByteArray bytes = saved(original);
    // The extra values are the last part of the record, four bytes each, so cutting them off
    // leaves what a version-1 loader expects.
    bytes.truncate(bytes.size() - 4 * CTactic::kExtraValues);  // a version-1 record
    QDataStream in(bytes);
    CTactic v1;
    ASSERT_TRUE(v1.Load(in, 1));
    EXPECT_EQ(v1.description, original.description);
    EXPECT_EQ(v1.extraValues[3], 0);

    // The same bytes read as version 0: loading ends before the description and ignores the rest,
    // so the later fields keep their defaults while the charts are filled.
    QDataStream in0(bytes);
    CTactic v0;
    ASSERT_TRUE(v0.Load(in0, 0));
    EXPECT_TRUE(v0.description.isEmpty());
    EXPECT_TRUE(v0.unitCategories[0].isEmpty());
    EXPECT_EQ(v0.skaterAdjustments[0], 0);
    EXPECT_TRUE(v0.zoneCharts[5] == original.zoneCharts[5]);
}

TEST(TacticTest, ShortOrDamagedRecordIsReported)
{
    const QByteArray bytes = saved(filledTactic());
    // The charts take bytes 56 to 6103, after the id, the 14-letter name and the settings. The
    // cuts therefore fall inside the name, inside the charts, just before the charts end, and in
    // the last extra value.
    for (int cut : {10, 3000, 6100, int(bytes.size()) - 1}) {
        QByteArray part = bytes.left(cut);
        QDataStream in(part);
        CTactic t;
        EXPECT_FALSE(t.Load(in, 2)) << cut;
    }
    // A list count larger than what is left.
    CTactic t = filledTactic();
    // An empty description takes only its four length bytes, which keeps the offset below simple.
    t.description.clear();
    QByteArray damaged = saved(t);
    // Id, name length, name, two 32-bit values, six 16-bit settings, charts and description
    // length: 4 + 4 + 28 + 8 + 12 + 6048 + 4 = 6108, where the first list's count begins.
    const int countAt = 4 + 4 + 2 * t.name.size() + 4 + 4 + 12 + 6048 + 4;
    // The first byte is the highest one, so the count becomes a positive number above two billion,
    // far more than the remaining bytes can hold.
    damaged[countAt] = char(0x7f);
    QBuffer buffer(&damaged);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    CTactic copy;
    EXPECT_FALSE(copy.Load(in, 2));
}

TEST(TacticTest, RoleTests)
{
    const CTactic t = filledTactic();
    EXPECT_TRUE(t.IsIdealRole(3));
    EXPECT_TRUE(t.IsSuitableRole(3));  // in both lists: the callers ask ideal first
    EXPECT_FALSE(t.IsIdealRole(5));
    EXPECT_TRUE(t.IsSuitableRole(5));
    EXPECT_FALSE(t.IsIdealRole(uint16_t(70000)));  // 70000 never matches a 16-bit id
    EXPECT_FALSE(t.IsSuitableRole(65535));          // nor does -1
    const CTactic empty;
    EXPECT_FALSE(empty.IsIdealRole(0));
    EXPECT_FALSE(empty.IsSuitableRole(0));
    // A position past the end of a unit's list and a unit with an empty list both answer -1.
    EXPECT_EQ(t.UnitCategory(1, 1), 7);
    EXPECT_EQ(t.UnitCategory(1, 2), -1);
    EXPECT_EQ(t.UnitCategory(2, 0), -1);
}

TEST(TacticTest, TacticsFileRoundTripAndDamage)
{
    QList<CTactic*> tactics{new CTactic(filledTactic()), new CTactic()};
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        ASSERT_TRUE(writeTacticsFile(out, tactics));
    }
    QList<CTactic*> read;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        // Starts at a value no file here carries, so the 2 below must have come from the reader.
        int32_t version = -1;
        ASSERT_TRUE(readTacticsFile(in, read, &version));
        EXPECT_EQ(version, 2);
    }
    ASSERT_EQ(read.size(), 2);
    expectSameTactic(*tactics[0], *read[0]);
    // Only the second tactic is damaged. The list must still come back empty, so a reader may not
    // hand over the records it had already finished.
    QByteArray part = bytes.left(bytes.size() - 5);
    QBuffer buffer(&part);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    QList<CTactic*> none;
    EXPECT_FALSE(readTacticsFile(in, none));
    EXPECT_TRUE(none.isEmpty());
    // The reader makes its own objects, so the written and the read lists are freed separately.
    qDeleteAll(tactics);
    qDeleteAll(read);
}

TEST(TacticTemplateTest, DefaultsAndChartCounterparts)
{
    const TacticTemplate t;
    EXPECT_EQ(t.id, 0);
    EXPECT_EQ(t.templateVersion, 11);
    EXPECT_EQ(t.tag, QStringLiteral("rkv3_tactic_template"));
    const uint16_t head[] = {0, 0, 2, 60, 90, 22, 19, 14, 5, 25, 20, 15, 0, 75, 25, 75, 25, 75, 25, 75, 25,
                             45, 35, 20, 55, 40, 5, 75, 25, 75, 25, 75, 25};
    for (int i = 0; i < 33; ++i)
        EXPECT_EQ(t.settings[i], head[i]) << i;
    // Six blocks of 15 follow the 33 single values, at 33, 48, 63, 78, 93 and 108. The last ends
    // at 122, which accounts for all 123 settings.
    for (int line = 0; line < 15; ++line) {
        EXPECT_EQ(t.settings[33 + line], 1);
        EXPECT_EQ(t.settings[48 + line], 2);
        EXPECT_EQ(t.settings[63 + line], 1);
        EXPECT_EQ(t.settings[78 + line], 1);
        EXPECT_EQ(t.settings[93 + line], 2);
        EXPECT_EQ(t.settings[108 + line], 2);
    }
    const CTactic tactic;
    for (int c = 0; c < 32; ++c) {
        if (c == 12 || c == 13) {
            for (int z = 1; z <= 24; ++z) {
                EXPECT_EQ(t.zoneCharts[c].ZoneOf(z, 1), 0);
                EXPECT_EQ(t.zoneCharts[c].ZoneOf(z, 2), 0);
                EXPECT_NE(t.zoneCharts[c].ZoneOf(z, 0), 0);
            }
        } else {
            // A template has 32 charts against the tactic's 42. The first twelve match by index,
            // 12 and 13 are its own, and from 14 on they run two behind: 14 matches the tactic's
            // 16 and 31 its 33.
            EXPECT_TRUE(t.zoneCharts[c] == tactic.zoneCharts[c < 12 ? c : c + 2]) << c;
        }
    }
    EXPECT_EQ(pullGoalieSeconds(0, false), 120);
    EXPECT_EQ(pullGoalieSeconds(4, true), 60);
}

TEST(TacticTemplateTest, RoundTripSizeAndChartOrder)
{
    TacticTemplate t;
    t.id = 4;
    t.name = QStringLiteral("Template 4");
    // Differs from the default 11, so the test shows that an outdated template still loads and is
    // merely reported as not current.
    t.templateVersion = 9;
    for (int i = 0; i < TacticTemplate::kSettingCount; ++i)
        t.settings[i] = uint16_t(i * 3);
    t.zoneCharts[0].zones[0][0] = 17;
    t.zoneCharts[1].zones[0][0] = 18;
    t.zoneCharts[13].zones[23][5] = 9;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        ASSERT_TRUE(t.Save(out));
    }
    const int stringBytes = 4 + 2 * t.tag.size() + 4 + 2 * t.name.size();
    // The charts take 32 * 24 * 6 = 4608 bytes, and the final two bytes come after them.
    EXPECT_EQ(bytes.size(), stringBytes + 4 + 2 * 123 + 4608 + 2);
    const int chartsAt = 4 + 2 * t.tag.size() + 4 + 4 + 2 * t.name.size() + 2 * 123;
    EXPECT_EQ(uint8_t(bytes[chartsAt]), 17);
    // The next byte belongs to chart 1, not to the next slot of chart 0, the same interleaving as
    // in the tactic record.
    EXPECT_EQ(uint8_t(bytes[chartsAt + 1]), 18);

    QDataStream in(bytes);
    TacticTemplate copy;
    ASSERT_TRUE(copy.Load(in));
    EXPECT_EQ(copy.id, 4);
    EXPECT_EQ(copy.name, t.name);
    EXPECT_EQ(copy.tag, t.tag);
    EXPECT_EQ(copy.templateVersion, 9);
    EXPECT_FALSE(copy.IsCurrentVersion());
    for (int i = 0; i < TacticTemplate::kSettingCount; ++i)
        EXPECT_EQ(copy.settings[i], t.settings[i]);
    for (int c = 0; c < 32; ++c)
        EXPECT_TRUE(copy.zoneCharts[c] == t.zoneCharts[c]) << c;

    // One byte less cuts into the two-byte value at the very end, so even the last read has to be
    // checked.
    QByteArray part = bytes.left(bytes.size() - 1);
    QDataStream shortIn(part);
    TacticTemplate broken;
    EXPECT_FALSE(broken.Load(shortIn));
}

TEST(TacticTemplateTest, TemplatesFileRoundTrip)
{
    QList<TacticTemplate*> list{new TacticTemplate(), new TacticTemplate()};
    list[1]->id = 1;
    list[1]->name = QStringLiteral("Template 1");
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        ASSERT_TRUE(writeTacticTemplatesFile(out, list));
    }
    QList<TacticTemplate*> read;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        ASSERT_TRUE(readTacticTemplatesFile(in, read));
    }
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[1]->name, QStringLiteral("Template 1"));
    // Three bytes reach past the closing two-byte value into the second template's charts, while
    // the first template stays whole.
    QByteArray part = bytes.left(bytes.size() - 3);
    QBuffer buffer(&part);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    QList<TacticTemplate*> none;
    EXPECT_FALSE(readTacticTemplatesFile(in, none));
    EXPECT_TRUE(none.isEmpty());
    qDeleteAll(list);
    qDeleteAll(read);
}

TEST(TacticTemplateTest, ApplyingChangesOnlyTheFirst31ClubValues)
{
    TacticTemplate t;
    // All values lie above the template defaults, so a copied setting cannot be mistaken for an
    // untouched one.
    for (int i = 0; i < TacticTemplate::kSettingCount; ++i)
        t.settings[i] = uint16_t(500 + i);
    CTeam club;
    uint16_t before[CTeam::kTacticSettingCount];
    std::copy(std::begin(club.tacticSettings), std::end(club.tacticSettings), before);
    applyTacticTemplate(t, club);
    for (int i = 0; i < CTeam::kTacticSettingCount; ++i)
        EXPECT_EQ(club.tacticSettings[i], i < 31 ? uint16_t(500 + i) : before[i]) << i;
    TacticTemplate back;
    storeClubInTemplate(club, back);
    for (int i = 0; i < 31; ++i)
        EXPECT_EQ(back.settings[i], 500 + i);
    // The first template held 531 here. Finding the default 75 proves that this setting neither
    // reached the club nor came back from it.
    EXPECT_EQ(back.settings[31], 75);  // four-on-four shares keep the defaults
}

}  // namespace
