// Tests of the weighted and uniform name draws and the name additions.
#include "foundation/trace_log.h"
#include "database/name_draw.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/name_table.h"
#include "world/person.h"

#include "support/scoped_globals.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::addNameEntry;

// Fixture that empties the global name table on both sides of each test. Entry ids are positions
// in that table, so every test can count on its first entry getting id 0 and on the lists and
// weight sums per kind starting out empty.
class NameDrawTest : public ::testing::Test
{
protected:
    void SetUp() override { clearNameTable(); }
    void TearDown() override { clearNameTable(); }
};

// Returns the first number that seed `s` yields and leaves the generator as if nothing had been
// drawn. A test can so work out the outcome of a draw beforehand, as long as no other draw comes
// between this call and the code under test.
double firstRand(uint32_t s)
{
    g_Random.seed(s);
    g_Random.reload();
    const double r = g_Random.rand();
    // Seeding and reloading a second time rewinds the generator, so the caller's next draw gets
    // `r` again.
    g_Random.seed(s);
    g_Random.reload();
    return r;
}

}  // namespace

TEST_F(NameDrawTest, AdditionsGoToKind69)
{
    // Five last names of kind 1 take ids 0 to 4, so the additions below must get 5 and 6, and kind
    // 69 is still empty before them.
    for (int i = 0; i < 5; ++i)
        addNameEntry(QStringLiteral("N%1").arg(i), 1, 1, false);
    NameEntry* first = AddFirstName(QStringLiteral("Zed"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, 5);
    EXPECT_EQ(first->kind, 69);
    EXPECT_EQ(first->weight, 1);
    EXPECT_TRUE(first->isFirstName);
    EXPECT_EQ(g_FirstNamesByKind[69].value(0), first);
    EXPECT_EQ(g_FirstNameWeightSums[69], 1);
    NameEntry* last = AddLastName(QStringLiteral("Young"));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->id, 6);
    EXPECT_FALSE(last->isFirstName);
    EXPECT_EQ(g_LastNamesByKind[69].value(0), last);
    // A null and an empty name both give nullptr and leave no trace: the table stays at 5 + 2 = 7
    // entries and the weight sum of kind 69 at 1.
    EXPECT_EQ(AddFirstName(QString()), nullptr);
    EXPECT_EQ(AddLastName(QStringLiteral("")), nullptr);
    EXPECT_EQ(g_NameTable.size(), 7);
    EXPECT_EQ(g_FirstNameWeightSums[69], 1);
}

TEST_F(NameDrawTest, NicknamesGoToTheTableOnly)
{
    addNameEntry(QStringLiteral("Zero"), 0, 1, true);
    addNameEntry(QStringLiteral("First"), 3, 2, true);
    addNameEntry(QStringLiteral("Last"), 3, 2, false);
    // Copies taken before the addition. Comparing them afterwards shows that a nickname changes
    // none of the lists or sums, whatever its kind.
    const auto firstLists = g_FirstNamesByKind;
    const auto lastLists = g_LastNamesByKind;
    const auto firstSums = g_FirstNameWeightSums;
    const auto lastSums = g_LastNameWeightSums;

    NameEntry* nick = AddNickName(QStringLiteral("Sparky"));
    ASSERT_NE(nick, nullptr);
    EXPECT_EQ(nick->id, 3);
    EXPECT_EQ(g_NameTable.value(3), nick);
    EXPECT_EQ(nick->name, QStringLiteral("Sparky"));
    EXPECT_EQ(nick->kind, 69);
    EXPECT_EQ(nick->weight, 1);
    EXPECT_TRUE(nick->isNickName);
    EXPECT_FALSE(nick->isFirstName);
    EXPECT_FALSE(nick->excluded);
    EXPECT_EQ(AddNickName(QString()), nullptr);
    EXPECT_EQ(g_NameTable.size(), 4);
    EXPECT_EQ(g_FirstNamesByKind, firstLists);
    EXPECT_EQ(g_LastNamesByKind, lastLists);
    EXPECT_EQ(g_FirstNameWeightSums, firstSums);
    EXPECT_EQ(g_LastNameWeightSums, lastSums);
    EXPECT_EQ(FindNameEntry(QStringLiteral("Sparky"), true, 69), nick);

    // The uniform draws leave a nickname out, of the first names and of the last names alike.
    for (uint32_t s = 1; s <= 40; ++s) {
        // Forty fixed seeds keep the draws repeatable while giving the nickname many chances to
        // turn up wrongly.
        g_Random.seed(s);
        g_Random.reload();
        CPerson p;
        DrawPersonName(&p, -1, -1);
        EXPECT_NE(p.firstName, nick);
        EXPECT_NE(p.lastName, nick);
    }
}

TEST_F(NameDrawTest, AnEthnicityWithoutNamesFallsBackToEveryKindWithATraceLine)
{
    addNameEntry(QStringLiteral("Zero"), 0, 1, true, true);  // excluded, so entry 0 is never drawn
    NameEntry* first = addNameEntry(QStringLiteral("Ada"), 3, 2, true);
    NameEntry* last = addNameEntry(QStringLiteral("Berg"), 3, 2, false);
    // Tracing is a global switch, so its old value is kept and put back right after the draw. The
    // line count is compared as a difference, because lines may already be pending from earlier
    // work.
    const bool tracing = g_trace_mode;
    g_trace_mode = true;
    const int before = pendingTraceLineCount();
    g_Random.seed(9);
    g_Random.reload();
    CPerson p;
    DrawPersonName(&p, 7, 7);  // kind 7 has no names at all
    g_trace_mode = tracing;
    // Only "Ada" and "Berg" are eligible, so the result does not depend on the seed even though
    // the fallback draws at random.
    EXPECT_EQ(p.firstName, first);
    EXPECT_EQ(p.lastName, last);
    EXPECT_EQ(pendingTraceLineCount(), before + 2);  // one line for the first name, one for the last
}

// Kind 5 has first names weighing 3 and 1, a sum of 4. The test repeats the scaling of the draw: a
// first number of 0.6 gives int(2.4) = 2 and picks A, while 0.2 gives int(0.8) = 0 and picks
// nobody.
TEST_F(NameDrawTest, WeightedDrawWithinAKind)
{
    addNameEntry(QStringLiteral("Zero"), 0, 1, false);
    NameEntry* a = addNameEntry(QStringLiteral("A"), 5, 3, true);
    NameEntry* b = addNameEntry(QStringLiteral("B"), 5, 1, true);
    // This weight belongs to the last names of kind 5 and must not enter the first-name sum, or
    // the factor 4 used for `x` below would no longer match.
    addNameEntry(QStringLiteral("L"), 5, 1000, false);
    int seenA = 0, seenB = 0, seenNone = 0;
    for (uint32_t s = 1; s <= 200; ++s) {
        const int x = int(firstRand(s) * 4);
        CPerson p;
        DrawPersonName(&p, 5, 5);
        if (x == 0) {
            // Nothing qualifies: no first name, which is replaced by a new "Jim".
            EXPECT_EQ(p.GetFirstName(), QStringLiteral("Jim"));
            EXPECT_EQ(p.firstName->kind, 69);
            ++seenNone;
        } else {
            // Values 1 to 3 fall within A's weight of 3, and 4 reaches B. As `x` is 4 only if the
            // random number gets to 1, B's count is not checked at the end.
            EXPECT_EQ(p.firstName, x == 4 ? b : a) << "x=" << x;
            (x == 4 ? seenB : seenA)++;
        }
        EXPECT_EQ(p.GetLastName(), QStringLiteral("L"));
    }
    EXPECT_GT(seenA, 0);
    EXPECT_GT(seenNone, 0);
    (void)seenB;
}

TEST_F(NameDrawTest, OtherKindsDrawUniformlyFromEligibleNames)
{
    addNameEntry(QStringLiteral("Zero"), 0, 1, true);
    NameEntry* ok = addNameEntry(QStringLiteral("Ok"), 5, 10, true);
    addNameEntry(QStringLiteral("Hidden"), 5, 10, true, true);
    // Built by hand because AddNickName leaves isFirstName false. With both flags set, the entry
    // can only be kept out of the first-name draw by isNickName.
    auto* nick = new NameEntry;
    nick->name = QStringLiteral("Nick");
    nick->isFirstName = true;
    nick->isNickName = true;
    // The id has to be read before the append, so that it equals the position the entry is about
    // to take, here 3.
    nick->id = g_NameTable.size();
    g_NameTable.append(nick);
    NameEntry* last = addNameEntry(QStringLiteral("Last"), 5, 10, false);
    // None of these kinds has names of its own here, and the names on offer are of kind 5, so a
    // hit shows that the draw looked across kinds.
    for (int kind : {69, -1, 70}) {
        // Adding 100 keeps the seed positive for kind -1, which gives 99.
        g_Random.seed(uint32_t(kind + 100));
        g_Random.reload();
        for (int i = 0; i < 30; ++i) {
            CPerson p;
            DrawPersonName(&p, kind, kind);
            // "Zero" is entry 0 and so replaced by "Jim"; "Hidden" and "Nick" are never drawn.
            EXPECT_TRUE(p.firstName == ok || p.GetFirstName() == QStringLiteral("Jim")) << kind;
            EXPECT_EQ(p.lastName, last);
        }
    }
}

TEST_F(NameDrawTest, EmptyTableGivesFallbackNames)
{
    CPerson p;
    g_Random.seed(3);
    g_Random.reload();
    DrawPersonName(&p, 12, 12);
    // With nothing to draw from, both names are created on the spot and join the table: "Jim"
    // takes id 0 and "Unknown" brings the size to 2.
    EXPECT_EQ(p.GetFullName(), QStringLiteral("Jim Unknown"));
    EXPECT_EQ(g_NameTable.size(), 2);
    EXPECT_EQ(p.firstNameId, 0);
    DrawPersonName(nullptr, 1, 1);  // no person: nothing happens
    EXPECT_EQ(g_NameTable.size(), 2);
}
