// Tests of PlayerRole: the "player_roles.dat" layout, older record versions and what they leave unread, damaged files.
#include "world/players/player_role.h"

#include "world/players/roles_rules_test_helpers.h"

#include <gtest/gtest.h>

#include <QtCore/QDataStream>
#include <functional>

using rkv_test::streamBytes;
using rkv_test::TraceModeOn;

namespace {

// Stored order of the 21 table slots, as the file format fixes it.
const int kFileOrder[21] = {1, 6, 2, 3, 0, 4, 5, 7, 13, 8, 9, 12, 10, 11, 14, 15, 16, 20, 17, 18, 19};

// Every value derives from the seed, so a swapped slot or table shows up in a comparison: seed 3
// puts 305 in effect slot 5 and -305 in the same slot of table b. The flags are left as
// constructed, and tests that need them set do so themselves.
PlayerRole filledRole(int seed)
{
    PlayerRole r;
    r.id = seed;
    // The name carries a character outside ASCII, so text that loses its encoding on the way
    // through the file no longer compares equal.
    r.name = QStringLiteral("Role %1 \u00e9").arg(seed);
    r.description = QStringLiteral("Description %1").arg(seed);
    r.effect = QStringLiteral("Effect %1").arg(seed);
    r.key_attribute = uint16_t(seed % 21);
    r.key_threshold = uint16_t(seed + 7);
    for (int slot = 0; slot < 21; ++slot) {
        r.setEffect(slot, seed * 100 + slot);
        r.attribute_table_b[slot] = -(seed * 100 + slot);
    }
    r.category_a = uint16_t(seed + 1);
    r.category_b = uint16_t(seed + 2);
    return r;
}

// Compares the 21 stored slots only; an effect set beyond them goes unnoticed here. The checks are
// non-fatal, so one run lists every field that differs, and callers looping over roles add their
// own trace to tell which role it was.
void expectSameRole(const PlayerRole& a, const PlayerRole& b)
{
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.description, b.description);
    EXPECT_EQ(a.effect, b.effect);
    EXPECT_EQ(a.key_attribute, b.key_attribute);
    EXPECT_EQ(a.key_threshold, b.key_threshold);
    for (int slot = 0; slot < 21; ++slot) {
        EXPECT_EQ(a.effectTable()[slot], b.effectTable()[slot]) << "slot " << slot;
        EXPECT_EQ(a.attribute_table_b[slot], b.attribute_table_b[slot]) << "slot " << slot;
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(a.forward_position_flags[i], b.forward_position_flags[i]) << "flag " << i;
    EXPECT_EQ(a.defence_flag, b.defence_flag);
    EXPECT_EQ(a.category_a, b.category_a);
    EXPECT_EQ(a.category_b, b.category_b);
}

// The head of every record version: id, name, both tables and the four flags.
void writeHead(QDataStream& out, const PlayerRole& r)
{
    out << r.id << r.name;
    // The position in kFileOrder is the place in the file and the value is the slot: the first
    // number written is slot 1, and slot 0 comes fifth. Both tables use the same order.
    for (int slot : kFileOrder)
        out << r.effectTable()[slot];
    for (int slot : kFileOrder)
        out << r.attribute_table_b[slot];
    // The position flags go out from the highest index to the lowest, with the defence flag last.
    out << r.forward_position_flags[2] << r.forward_position_flags[1] << r.forward_position_flags[0]
        << r.defence_flag;
}

// The count is written as given and never compared with what the callback writes, which lets the
// damaged-file cases announce more records than follow.
QByteArray fileOfPlayerRole(int32_t version, int32_t count, const std::function<void(QDataStream&)>& records)
{
    return streamBytes([&](QDataStream& out) {
        out << version << count;
        records(out);
    });
}

TEST(PlayerRole, FileRoundTripKeepsEveryStoredFieldAndEachFlagInPlace)
{
    // One role per single flag, one with all flags, one with none and the plain default.
    QList<PlayerRole*> roles;
    // Flags 0 to 2 are the position flags, 3 is the defence flag and 4 sets all of them. With a
    // single flag set per role, two flags swapped between writing and reading cannot cancel out,
    // as they would in the role that has them all.
    for (int flag = 0; flag < 5; ++flag) {
        auto* r = new PlayerRole(filledRole(flag + 1));
        if (flag < 3)
            r->forward_position_flags[flag] = true;
        else if (flag == 3)
            r->defence_flag = true;
        else
            r->forward_position_flags[0] = r->forward_position_flags[1] = r->forward_position_flags[2] =
                r->defence_flag = true;
        roles.append(r);
    }
    roles.append(new PlayerRole(filledRole(9)));
    roles.append(new PlayerRole);

    const QByteArray bytes = streamBytes([&](QDataStream& out) { ASSERT_TRUE(writePlayerRolesFile(out, roles)); });
    QDataStream in(bytes);
    QList<PlayerRole*> read;
    // Starts at a value no successful read reports, so the 3 checked below must have come from the
    // reader.
    int32_t version = -1;
    ASSERT_TRUE(readPlayerRolesFile(in, read, &version));
    EXPECT_EQ(version, 3);
    // Nothing may be left over: a reader that skips a trailing item of the last record would
    // otherwise pass unnoticed.
    EXPECT_TRUE(in.atEnd());
    ASSERT_EQ(read.size(), roles.size());
    for (int i = 0; i < roles.size(); ++i) {
        SCOPED_TRACE(i);
        expectSameRole(*read[i], *roles[i]);
    }
    // Both lists hold plain pointers, and the roles made by the reader belong to the caller, so
    // the test deletes both sets.
    qDeleteAll(roles);
    qDeleteAll(read);
}

TEST(PlayerRole, WritesTheNewestLayoutInTheFixedOrder)
{
    PlayerRole r = filledRole(4);
    r.forward_position_flags[2] = true;  // position code 5 comes first in the file
    r.setEffect(30, 777);  // beyond the stored slots
    const QByteArray bytes = streamBytes([&](QDataStream& out) { r.Save(out); });
    // The expected bytes are put together by hand and not through Save. An order that Save and
    // Load both got wrong in the same way would survive the round trip test but fails here.
    const QByteArray expected = streamBytes([&](QDataStream& out) {
        writeHead(out, r);
        out << r.category_a << r.description << r.key_attribute << r.key_threshold << r.effect << r.category_b;
    });
    EXPECT_EQ(bytes, expected);

    QDataStream in(bytes);
    int32_t id = 0;
    QString name;
    in >> id >> name;
    // The id and name have to be read first to reach the tables. The first table value is then
    // slot 1, which is 401 for seed 4.
    int32_t firstStored = 0;
    in >> firstStored;
    EXPECT_EQ(firstStored, r.effectTable()[1]);

    PlayerRole back;
    QDataStream again(bytes);
    ASSERT_TRUE(back.Load(again, 3));
    // Slot 30 held 777 when saved, but only 21 slots are stored, so a freshly loaded role has 0
    // there.
    EXPECT_EQ(back.effectTable()[30], 0);
}

// Says which items follow the head in a given version. Version 0 has neither the effect text nor
// category_b, version 1 adds the text, version 2 adds category_b, and version 3 no longer has the
// dropped lists.
struct OldVersionCase {
    int32_t version;
    bool hasEffect;
    bool hasCategoryB;
    bool hasDroppedLists;
};

class PlayerRoleOldVersion : public ::testing::TestWithParam<OldVersionCase>
{
};

TEST_P(PlayerRoleOldVersion, ReadsTheItemsOfThatVersionAndKeepsDefaultsForTheRest)
{
    const OldVersionCase c = GetParam();
    PlayerRole source = filledRole(5);
    source.forward_position_flags[0] = true;
    source.defence_flag = true;

    // Two records, so a misread of the first would shift the second.
    const QByteArray bytes = fileOfPlayerRole(c.version, 2, [&](QDataStream& out) {
        for (int i = 0; i < 2; ++i) {
            writeHead(out, source);
            // Two lists, each with its count in front, then a single 16-bit value: 16 + 12 + 2 =
            // 30 bytes that the reader must step over by following the counts. The lists differ in
            // length, so a fixed skip based on one of them would not fit the other.
            if (c.hasDroppedLists) {
                out << int32_t(3) << int32_t(11) << int32_t(12) << int32_t(13);
                out << int32_t(2) << int32_t(21) << int32_t(22);
                out << uint16_t(99);
            }
            out << source.category_a << source.description << source.key_attribute << source.key_threshold;
            if (c.hasEffect)
                out << source.effect;
            if (c.hasCategoryB)
                out << source.category_b;
        }
    });

    QDataStream in(bytes);
    QList<PlayerRole*> read;
    ASSERT_TRUE(readPlayerRolesFile(in, read));
    EXPECT_TRUE(in.atEnd());
    ASSERT_EQ(read.size(), 2);
    for (PlayerRole* r : read) {
        // Starts from the full source and takes back only what the version lacks. A version 0
        // record ends up with the text "Role Effect" and category_b 0, while version 1 loses only
        // category_b.
        PlayerRole expected = source;
        if (!c.hasEffect)
            expected.effect = QStringLiteral("Role Effect");
        if (!c.hasCategoryB)
            expected.category_b = 0;
        expectSameRole(*r, expected);
    }
    qDeleteAll(read);
}

INSTANTIATE_TEST_SUITE_P(Versions, PlayerRoleOldVersion,
                         ::testing::Values(OldVersionCase{0, false, false, true}, OldVersionCase{1, true, false, true},
                                           OldVersionCase{2, true, true, true}, OldVersionCase{3, true, true, false}),
                         [](const ::testing::TestParamInfo<OldVersionCase>& info) {
                             // Test names may hold only letters, digits and underscores, hence
                             // "Version0" and so on.
                             return "Version" + std::to_string(info.param.version);
                         });

TEST(PlayerRole, EveryCutShortFileFailsAndAddsNothing)
{
    QList<PlayerRole*> roles{new PlayerRole(filledRole(1)), new PlayerRole(filledRole(2))};
    const QByteArray bytes = streamBytes([&](QDataStream& out) { writePlayerRolesFile(out, roles); });
    qDeleteAll(roles);

    // Tries each length from 0 up to one byte short of the whole file, so the cut falls in the
    // header, inside numbers and texts, and between the two records.
    for (int length = 0; length < bytes.size(); ++length) {
        QDataStream in(bytes.left(length));
        // Made anew for each length, so the single line expected below belongs to that one read.
        TraceModeOn trace;
        QList<PlayerRole*> read;
        int32_t version = -1;
        EXPECT_FALSE(readPlayerRolesFile(in, read, &version)) << "length " << length;
        // Holds even when the cut lies in the second record and the first one was complete: a
        // failed read hands over no partial list.
        EXPECT_TRUE(read.isEmpty());
        EXPECT_EQ(trace.newLines(), 1);
        // The version is reported as 0 on failure, even where the cut comes after the stored 3.
        // The -1 set before the call shows that the reader really wrote it.
        EXPECT_EQ(version, 0);
    }
}

TEST(PlayerRole, RecordCutShortGivesEmptyAndZeroItems)
{
    const PlayerRole source = filledRole(3);
    // The record ends right after the flags: category_a and the texts after it are missing.
    const QByteArray bytes = streamBytes([&](QDataStream& out) { writeHead(out, source); });
    PlayerRole r;
    QDataStream in(bytes);
    // Load reports the failure but keeps what it had read: slot 20 of table b still holds -320.
    // The missing items become zero or empty, so the effect is not the "Role Effect" text that a
    // version 0 record gets.
    EXPECT_FALSE(r.Load(in, 3));
    EXPECT_EQ(r.id, source.id);
    EXPECT_EQ(r.attribute_table_b[20], source.attribute_table_b[20]);
    EXPECT_EQ(r.category_a, 0);
    EXPECT_TRUE(r.description.isEmpty());
    EXPECT_TRUE(r.effect.isEmpty());
    EXPECT_EQ(r.category_b, 0);
}

// The text describes the case for whoever reads the table; the generated test names use the index
// because the descriptions contain spaces.
struct PlayerRoleDamagedCase {
    const char* what;
    QByteArray bytes;
};

class PlayerRoleDamagedFile : public ::testing::TestWithParam<PlayerRoleDamagedCase>
{
};

TEST_P(PlayerRoleDamagedFile, FailsWithATraceLine)
{
    QDataStream in(GetParam().bytes);
    QList<PlayerRole*> read;
    TraceModeOn trace;
    EXPECT_FALSE(readPlayerRolesFile(in, read));
    EXPECT_TRUE(read.isEmpty());
    // At least one line is asked for here, not exactly one as for the cut-short files.
    EXPECT_GE(trace.newLines(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PlayerRoleDamagedFile,
    ::testing::Values(PlayerRoleDamagedCase{"two billion roles", fileOfPlayerRole(3, 2000000000, [](QDataStream&) {})},
                      PlayerRoleDamagedCase{"negative count", fileOfPlayerRole(3, -1, [](QDataStream&) {})},
                      PlayerRoleDamagedCase{"future version", fileOfPlayerRole(4, 0, [](QDataStream&) {})},
                      PlayerRoleDamagedCase{"negative version", fileOfPlayerRole(-1, 0, [](QDataStream&) {})},
                      PlayerRoleDamagedCase{"dropped list of two billion",
                                  fileOfPlayerRole(2, 1,
                                         [](QDataStream& out) {
                                             // Version 2 still has the dropped lists, so the
                                             // number right after the head is a list count. It
                                             // claims two billion entries while a single one
                                             // follows.
                                             writeHead(out, PlayerRole());
                                             out << int32_t(2000000000) << int32_t(1);
                                         })},
                      PlayerRoleDamagedCase{"empty stream", QByteArray()}),
    [](const ::testing::TestParamInfo<PlayerRoleDamagedCase>& info) { return "Case" + std::to_string(info.index); });

// With null texts and empty lists a version 3 record takes 196 bytes and a version 0 record 200.
// Any limit on the count worked out from the bytes left must let three such records through, so
// raising the assumed smallest size above 196 breaks this test.
TEST(PlayerRole, FileOfSmallestRecordsIsNotTakenForADamagedCount)
{
    for (int32_t version : {0, 3}) {
        const QByteArray bytes = fileOfPlayerRole(version, 3, [&](QDataStream& out) {
            for (int i = 0; i < 3; ++i) {
                out << int32_t(i) << QString();
                // Both tables of 21 slots in one run; the order does not matter as all values are
                // zero.
                for (int slot = 0; slot < 42; ++slot)
                    out << int32_t(0);
                out << false << false << false << false;
                if (version < 3)
                    out << int32_t(0) << int32_t(0) << uint16_t(0);
                out << uint16_t(0) << QString() << uint16_t(0) << uint16_t(0);
                if (version > 0)
                    out << QString();
                if (version > 1)
                    out << uint16_t(0);
            }
        });
        QDataStream in(bytes);
        QList<PlayerRole*> read;
        EXPECT_TRUE(readPlayerRolesFile(in, read)) << "version " << version;
        EXPECT_EQ(read.size(), 3);
        qDeleteAll(read);
    }
}

// A header with count 0 is a valid file and succeeds, unlike a stream with no bytes at all, which
// is among the damaged cases.
TEST(PlayerRole, EmptyFileReadsAsNoRoles)
{
    QDataStream in(fileOfPlayerRole(3, 0, [](QDataStream&) {}));
    QList<PlayerRole*> read;
    EXPECT_TRUE(readPlayerRolesFile(in, read));
    EXPECT_TRUE(read.isEmpty());
}

TEST(PlayerRole, EveryWayOfWritingAnEffectTableOrAnIdMovesTheChangeCount)
{
    // What the game keeps from the tables and ids trusts the count: each way a table can come to hold other effects,
    // or a role another id, moves it.
    PlayerRole source = filledRole(3);
    const QByteArray bytes = streamBytes([&](QDataStream& out) { source.Save(out); });
    // One entry for each way of writing. Constructing and copying count too, even though the role
    // passed in stays untouched, and so does assigning an id, whether from a number or from
    // another role's id.
    const std::function<void(PlayerRole&)> writes[] = {
        [](PlayerRole& role) { role.setEffect(5, 1); },
        [&](PlayerRole& role) { role = source; },
        [&](PlayerRole& role) {
            QDataStream in(bytes);
            role.Load(in, PlayerRole::kCurrentRecordVersion);
        },
        [](PlayerRole&) { PlayerRole made; },
        [](PlayerRole& role) { PlayerRole copy(role); },
        [](PlayerRole& role) { role.id = 7; },
        [&](PlayerRole& role) { role.id = source.id; },
    };
    for (const auto& write : writes) {
        PlayerRole role;
        // Taken after the role is constructed, since construction moves the count by itself and
        // would hide a write that does not.
        const uint64_t before = PlayerRole::changes();
        write(role);
        EXPECT_GT(PlayerRole::changes(), before);
    }
    PlayerRole role;
    const uint64_t before = PlayerRole::changes();
    EXPECT_EQ(role.effectTable()[5], 0);
    EXPECT_EQ(int32_t(role.id), 0);
    EXPECT_EQ(PlayerRole::changes(), before);  // reading changes nothing
}

}  // namespace
