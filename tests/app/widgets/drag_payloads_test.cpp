// Drag texts: what the program's drags write, and that a drop reads only those forms and only existing players.
#include "app/widgets/drag_payloads.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/players/player.h"

#include <gtest/gtest.h>

// These cases fix the text format shared by the functions that write a drag and those that read a
// drop. The writer test compares literal strings; the two reader tests walk a table of texts and
// use -1 for a value that must not arrive. The lineup reader also looks at the global player list,
// so its test builds a fixture world first.
TEST(DragPayloads, TheProgramsDragsWriteKindZeroAndPlainNumbers)
{
    EXPECT_EQ(positionDragText(7), QStringLiteral("7"));
    EXPECT_EQ(lineupDragText(1532, 4), QStringLiteral("0/1532/4"));
    EXPECT_EQ(tableRowDragText(1532), QStringLiteral("0/1532"));
}

TEST(DragPayloads, ASlotReadsOnlyTheProgramsFormsNamingAnExistingPlayer)
{
    rkv_test::FixtureWorld world(2);
    world.generateRosters();
    const int last = g_PlayerList.size() - 1;
    // Index 1 lies inside the list, so "0/1" can only be refused because the slot is free, not
    // because of its range.
    g_PlayerList.at(1)->SetSlotFree(true);
    struct Case
    {
        QString text;
        int player;    // -1: nothing arrives
        int fromSlot;  // -1: no slot named
    };
    const Case cases[] = {
        {QStringLiteral("0/3"), 3, -1},
        {QStringLiteral("0/%1/4").arg(last), last, 4},
        {QStringLiteral("0/0/65535"), 0, 65535},
        {QStringLiteral("5/900/3"), -1, -1},  // another kind: text of another program
        {QStringLiteral("0/%1").arg(last + 1), -1, -1},  // beyond the list
        {QStringLiteral("0/1"), -1, -1},                 // a free slot of the list
        {QStringLiteral("0/-1"), -1, -1},
        {QStringLiteral("0/+3"), -1, -1},
        {QStringLiteral("0/ 3"), -1, -1},
        {QStringLiteral("0/3/65536"), -1, -1},
        {QStringLiteral("0/3/4/5"), -1, -1},
        {QStringLiteral("0/3/"), -1, -1},
        {QStringLiteral("0"), -1, -1},
        {QStringLiteral("0/"), -1, -1},
        {QStringLiteral("abc"), -1, -1},
        {QStringLiteral("00/3"), -1, -1},
        {QStringLiteral("0/99999999999"), -1, -1},
        {QString(), -1, -1},
    };
    for (const Case& c : cases) {
        const std::optional<LineupDrop> drop = readLineupDrop(c.text);
        // Stops the test at the first text whose acceptance is wrong, before a drop that holds
        // nothing could be read below.
        ASSERT_EQ(drop.has_value(), c.player >= 0) << c.text.toStdString();
        if (!drop)
            continue;
        EXPECT_EQ(drop->playerId, c.player) << c.text.toStdString();
        EXPECT_EQ(drop->fromSlot.has_value(), c.fromSlot >= 0) << c.text.toStdString();
        if (drop->fromSlot) {
            EXPECT_EQ(int(*drop->fromSlot), c.fromSlot) << c.text.toStdString();
        }
    }
}

TEST(DragPayloads, AZoneReadsOnlyOnePositionNumber)
{
    struct Case
    {
        const char* text;
        int position;  // -1: nothing
    };
    // 65535 is the largest value a uint16_t holds. 65536 would wrap to 0, which is a valid
    // position, so it must be refused rather than cut down.
    const Case cases[] = {
        {"7", 7}, {"0", 0}, {"65535", 65535}, {"65536", -1}, {"abc", -1}, {"-2", -1},
        {"0/7", -1}, {"7 ", -1}, {"", -1}, {"1e3", -1},
    };
    for (const Case& c : cases) {
        const std::optional<uint16_t> position = readPositionDrop(QString::fromLatin1(c.text));
        ASSERT_EQ(position.has_value(), c.position >= 0) << c.text;
        if (position) {
            EXPECT_EQ(int(*position), c.position) << c.text;
        }
    }
}
