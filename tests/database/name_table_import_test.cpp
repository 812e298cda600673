// Name table import from the name files, including damaged lines, and the person name links.
#include "database/name_table_import.h"
#include "database/person_name_links.h"
#include "foundation/globals.h"
#include "world/name_table.h"
#include "world/personal.h"
#include "world/players/player.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The file is flushed and closed when `file` goes out of scope, so the content is complete before
// an import reads it. ASSERT_TRUE leaves only this helper: if opening fails, the test is marked as
// failed but the calling body runs on.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Fixture with a temporary folder of its own per test, which stands in for the folder of name
// files and is removed with the fixture. The imports and links write to global lists, so TearDown
// has to empty them for the next test.
class NameTableImportTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The lists own their players here, so tests must add heap objects and must not put one
        // object in two lists. People go before the name table, because they hold pointers to its
        // entries.
        qDeleteAll(g_PlayerList);
        g_PlayerList.clear();
        qDeleteAll(g_RetiredPlayerList);
        g_RetiredPlayerList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        clearNameTable();
    }
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir m_dir;
};

TEST_F(NameTableImportTest, DamagedLinesAndNumbers)
{
    // Each line carries one kind of damage. A number as name becomes "Jim", though "0" is kept;
    // negative values turn into weight 1 and kind 0; missing or unreadable fields count as 0; a
    // line without a name is skipped; and the carriage return after "Jan,x,3" does not spoil the
    // kind.
    writeFile(path("first_names.txt"), "7,3,2\n0,1,1\nAnna,-5,-2\nBo\n,4,4\nEero,2,70\nJan,x,3\r\n");
    // In the last names a number is replaced by "Smith" instead, while weight and kind of the line
    // are kept.
    writeFile(path("names.txt"), "12,1,1\nVirtanen,6,5\n");
    // Nickname lines hold just a name, which may contain a space. The blank line makes no entry,
    // and the others get weight 1 and kind 0.
    writeFile(path("nick_names.txt"), "Rocket\n\nThe Kid\n");
    ASSERT_TRUE(importNameTableFrom(m_dir.path()));

    struct Expected {
        const char* name;
        int weight, kind;
        bool first, nick;
    };
    const Expected expected[] = {
        {"Jim", 3, 2, true, false},      {"0", 1, 1, true, false},        {"Anna", 1, 0, true, false},
        {"Bo", 0, 0, true, false},       {"Eero", 2, 70, true, false},    {"Jan", 0, 3, true, false},
        {"Smith", 1, 1, false, false},   {"Virtanen", 6, 5, false, false}, {"Rocket", 1, 0, false, true},
        {"The Kid", 1, 0, false, true},
    };
    // This must be an ASSERT: the loop uses the table index for `expected` too, and a longer table
    // would read past the end of the array.
    ASSERT_EQ(g_NameTable.size(), int(std::size(expected)));
    for (int i = 0; i < g_NameTable.size(); ++i) {
        SCOPED_TRACE(i);
        const NameEntry* e = g_NameTable.at(i);
        EXPECT_EQ(e->name, QString::fromLatin1(expected[i].name));
        EXPECT_EQ(e->weight, expected[i].weight);
        EXPECT_EQ(e->kind, expected[i].kind);
        EXPECT_EQ(e->isFirstName, expected[i].first);
        EXPECT_EQ(e->isNickName, expected[i].nick);
        EXPECT_EQ(e->id, i);
    }
    // Kind 70 stays out of every list and sum; a negative kind lands in kind 0.
    EXPECT_EQ(g_FirstNamesByKind.at(0).size(), 2);
    // Anna adds 1 and Bo adds 0, so kind 0 has two names but a sum of only 1.
    EXPECT_EQ(g_FirstNameWeightSums.at(0), 1);
    EXPECT_EQ(g_FirstNameWeightSums.at(2), 3);
    int listed = 0;
    for (const auto& list : g_FirstNamesByKind)
        listed += list.size();
    // Six first names were read, and Eero with kind 70 is the one not listed, which leaves five.
    EXPECT_EQ(listed, 5);
    EXPECT_EQ(g_LastNamesByKind.at(5).size(), 1);
    EXPECT_EQ(g_LastNameWeightSums.at(5), 6);
}

// Ids count on from one file to the next in the order first names, last names, nicknames. With
// 1000, 2000 and 50 lines, the last names start at id 1000 and the nicknames at 3000.
TEST_F(NameTableImportTest, IdsRunOnAcrossFilesOfManyLines)
{
    QByteArray first, last;
    for (int i = 0; i < 1000; ++i)
        first += "First" + QByteArray::number(i) + ",1,0\n";
    for (int i = 0; i < 2000; ++i)
        last += "Last" + QByteArray::number(i) + ",1,0\n";
    writeFile(path("first_names.txt"), first);
    writeFile(path("names.txt"), last);
    writeFile(path("nick_names.txt"), QByteArray("Nick\n").repeated(50));
    ASSERT_TRUE(importNameTableFrom(m_dir.path()));
    ASSERT_EQ(g_NameTable.size(), 3050);
    EXPECT_EQ(g_NameTable.at(1000)->name, QStringLiteral("Last0"));
    EXPECT_EQ(g_NameTable.at(1000)->id, 1000);
    EXPECT_EQ(g_NameTable.at(3000)->id, 3000);
    EXPECT_TRUE(g_NameTable.at(3000)->isNickName);
}

TEST_F(NameTableImportTest, MissingFiles)
{
    EXPECT_FALSE(importNameTableFrom(m_dir.path()));
    EXPECT_TRUE(g_NameTable.isEmpty());
    writeFile(path("first_names.txt"), "Anna,1,0\nBea,1,0\n");
    EXPECT_FALSE(importNameTableFrom(m_dir.path()));  // last names missing: first names stay
    ASSERT_EQ(g_NameTable.size(), 2);
    EXPECT_EQ(g_NameTable.at(1)->id, 1);
    writeFile(path("names.txt"), "Berg,1,0\n");
    EXPECT_TRUE(importNameTableFrom(m_dir.path()));  // nicknames are optional
    // Two first names and one last name make 3. The two entries left by the failed import before
    // are replaced, as otherwise there would be 5.
    EXPECT_EQ(g_NameTable.size(), 3);
}

// The import gives Jim id 0, Anna 1, Berg 2 and "NULL" 3. Linking then turns the ids stored in the
// players into pointers to these entries and has to cope with ids and entries that lead nowhere.
TEST_F(NameTableImportTest, LinksRepairMissingEmptyAndNullNames)
{
    writeFile(path("first_names.txt"), "Jim,1,0\nAnna,1,0\n");
    writeFile(path("names.txt"), ",1,0\nBerg,1,0\n");  // the empty line is skipped
    writeFile(path("nick_names.txt"), "NULL\n");
    ASSERT_TRUE(importNameTableFrom(m_dir.path()));
    ASSERT_EQ(g_NameTable.size(), 4);
    g_NameTable.at(2)->name.clear();  // the last name "Berg" as a damaged empty entry

    // Allocated with new because TearDown deletes whatever the player lists hold.
    auto* active = new CPlayer;
    active->firstNameId = 1;
    active->lastNameId = 2;
    auto* nulled = new CPlayer;
    nulled->firstNameId = 1;
    nulled->lastNameId = 2;
    nulled->nickNameId = 3;
    auto* freeSlot = new CPlayer;
    freeSlot->SetSlotFree(true);
    // An id beyond the table would call for a repair if this slot were in use, so a pointer that
    // is still null shows that the slot was not touched.
    freeSlot->firstNameId = 99;
    auto* retired = new CPlayer;
    // Neither id exists in the table. The first name falls back to entry 0, the last name to a new
    // "Unknown" entry; only the pointers are repaired, while the stored ids -1 and 500 stay.
    retired->firstNameId = -1;
    retired->lastNameId = 500;
    g_PlayerList << active << nulled << freeSlot;
    g_RetiredPlayerList << retired;

    const DefaultNameIds ids = LinkPersonNames();

    EXPECT_EQ(active->lastName->name, QStringLiteral("Smith"));
    EXPECT_EQ(nulled->lastName, active->lastName);  // the shared entry now shows "Smith" for both
    EXPECT_EQ(active->firstName->name, QStringLiteral("Anna"));
    EXPECT_EQ(nulled->nickName, nullptr);
    // A nickname called "NULL" counts as no nickname: the pointer stays null and the id is reset,
    // unlike the bad first and last name ids, which are kept.
    EXPECT_EQ(nulled->nickNameId, 0);
    EXPECT_EQ(freeSlot->firstName, nullptr);  // passed over
    EXPECT_EQ(retired->firstName, g_NameTable.at(0));
    EXPECT_EQ(retired->firstNameId, -1);
    EXPECT_EQ(retired->lastName->name, QStringLiteral("Unknown"));
    EXPECT_EQ(retired->lastName->kind, NAME_KIND_USER);
    EXPECT_EQ(retired->lastNameId, 500);
    EXPECT_EQ(g_NameTable.size(), 5);  // only "Unknown" was added
    // The returned ids name the default entries: "Jim", already in the table at 0, and "Unknown",
    // appended at 4.
    EXPECT_EQ(ids.firstNameId, 0);
    EXPECT_EQ(ids.lastNameId, 4);
}

}  // namespace
