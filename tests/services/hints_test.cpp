// The tips and the ticker that keeps each on view 90 ms per character.
#include "services/hints.h"
#include "foundation/globals.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Drives the hint list and its ticker on a clock the tests move by hand. SetUp and TearDown both
// clear the hints, because the list, the current tip and the index are globals that would carry
// over from test to test.
class Hints : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clearHints();
        // The clock reads the member now at each call, so a test passes time by adding to it. It
        // captures this fixture, which is why TearDown takes it out again.
        setHintClock([this] { return now; });
        std::srand(7);
    }
    void TearDown() override
    {
        clearHints();
        setHintClock(nullptr);
    }
    QString writeFile(const QByteArray& text)
    {
        // The name is the same at each call, so a second write replaces the first text. The QFile
        // closes on return, before loadHints reads the path.
        const QString path = folder.filePath(QStringLiteral("hints.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
    QTemporaryDir folder;
    int64_t now = 1700000000000;
};

}  // namespace

TEST_F(Hints, EmptyLinesGiveNoTipsAndTheFirstTipShowsAtOnce)
{
    loadHints(writeFile("one\n\ntwo\n   \nthree\n"));
    EXPECT_EQ(g_HintList.size(), 4);  // a line of blanks is a tip
    EXPECT_TRUE(g_HintList.contains(QStringLiteral("two")));
    EXPECT_EQ(g_CurrentHint, g_HintList.first());
    // The index already points at the tip to show next.
    EXPECT_EQ(g_HintIndex, 1);
}

TEST_F(Hints, ATipStaysNinetyMillisecondsPerCharacterThenTheOrderRepeats)
{
    const QString tip50(50, QLatin1Char('a'));
    g_HintList = QStringList{tip50, QStringLiteral("b")};
    advanceHint();
    EXPECT_EQ(g_CurrentHint, tip50);
    // 50 characters times 90 ms is 4500 ms: at exactly 4500 the tip still stands, and one more
    // millisecond moves on.
    now += 4500;
    advanceHint();
    EXPECT_EQ(g_CurrentHint, tip50);
    now += 1;
    advanceHint();
    EXPECT_EQ(g_CurrentHint, QStringLiteral("b"));
    now += 91;
    advanceHint();
    EXPECT_EQ(g_CurrentHint, tip50);  // round again, same order
}

TEST_F(Hints, MissingOrBlankFilesLeaveNoTip)
{
    loadHints(folder.filePath(QStringLiteral("missing.txt")));
    EXPECT_TRUE(g_HintList.isEmpty());
    EXPECT_TRUE(g_CurrentHint.isEmpty());
    loadHints(writeFile("\n\n\n"));
    EXPECT_TRUE(g_HintList.isEmpty());
    EXPECT_TRUE(g_CurrentHint.isEmpty());
}

TEST_F(Hints, ShuffleFollowsTheSeed)
{
    const QString path = writeFile("1\n2\n3\n4\n5\n6\n7\n8\n");
    // The load draws its order from std::rand, so the same seed must come directly before each
    // load.
    std::srand(11);
    loadHints(path);
    const QStringList first = g_HintList;
    clearHints();
    std::srand(11);
    loadHints(path);
    EXPECT_EQ(g_HintList, first);
    EXPECT_EQ(QStringList(first).count(), 8);
}
