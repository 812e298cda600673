// The program-wide generator kept with a saved game in "world.dat": a load puts it back where the save left it;
// a save of the older version without it still loads and leaves the generator alone, and so does a quick start
// copied for a new game.
#include "database/load_checks.h"
#include "foundation/random_generator.h"
#include "support/saved_game_folder.h"

#include <QtCore/QFile>
#include <gtest/gtest.h>

namespace {

// The next draws of a generator in the state g_Random has now, g_Random itself untouched.
QList<uint32_t> nextDraws(int count)
{
    uint32_t words[RandomGenerator::N];
    int32_t remaining = 0;
    g_Random.getState(words, remaining);
    RandomGenerator copy;
    copy.setState(words, remaining);
    QList<uint32_t> draws;
    for (int i = 0; i < count; ++i)
        draws << copy.randInt();
    return draws;
}

// world.dat of the folder rewritten as the version before the generator joined it: the version 12 and no state
// (the remaining count and the words), nor the Hall of Fame's ballot marks and the signing queue that follows it at the end of the file (its count,
// the queued club ids and the daily quota), nor the human managers' marks of version 16 (their count; the world
// of these tests has no human manager).
bool rewriteAsVersion12(const QDir& game, int queued)
{
    QFile file(game.filePath(QStringLiteral("world.dat")));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    file.close();
    // The Hall of Fame's ballot marks of version 14 (two 16-bit values and a flag) and the signing queue of
    // version 15 close the file.
    const int ballotMarkBytes = 2 + 2 + 1;
    const int managerMarkBytes = 4;
    const int stateBytes = 4 + 4 * RandomGenerator::N + 4 + 4 * queued + 2 + managerMarkBytes;
    if (bytes.size() < ballotMarkBytes + stateBytes + 4)
        return false;
    bytes.chop(ballotMarkBytes + stateBytes);
    bytes[3] = char(12);  // the big-endian version at the start
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

TEST(GeneratorStateTest, ALoadPutsTheGeneratorWhereTheSaveLeftIt)
{
    rkv_test::SavedGameFolder folder;
    g_Random.seed(7);
    for (int i = 0; i < 1000; ++i)  // somewhere inside a block, not at its start
        g_Random.randInt();
    const QList<uint32_t> expected = nextDraws(700);  // across the next reload of the words
    ASSERT_TRUE(folder.db->SaveGame()) << qPrintable(folder.db->LastError());
    g_Random.seed(8);  // a new session
    ASSERT_TRUE(folder.reload()) << qPrintable(folder.db->LastError());
    QList<uint32_t> drawn;
    for (int i = 0; i < expected.size(); ++i)
        drawn << g_Random.randInt();
    EXPECT_EQ(drawn, expected);
}

TEST(GeneratorStateTest, AnOlderSaveOrAQuickStartCopyLeavesTheGeneratorAlone)
{
    struct Case {
        const char* what;
        bool olderVersion;
        bool quickStartCopy;
    };
    for (const Case& c : {Case{"version 12", true, false}, Case{"quick start copy", false, true}}) {
        SCOPED_TRACE(c.what);
        rkv_test::SavedGameFolder folder;
        g_Random.seed(7);
        ASSERT_TRUE(folder.db->SaveGame()) << qPrintable(folder.db->LastError());
        if (c.olderVersion) {
            ASSERT_TRUE(rewriteAsVersion12(folder.gameDir(), folder.state.signing_queue.size()));
        }
        g_Random.seed(8);
        const QList<uint32_t> own = nextDraws(3);
        bool loaded = false;
        if (c.quickStartCopy) {
            const QuickStartCopyLoad copied;
            loaded = folder.reload();
        } else {
            loaded = folder.reload();
        }
        ASSERT_TRUE(loaded) << qPrintable(folder.db->LastError());
        EXPECT_EQ(nextDraws(3), own);
        EXPECT_EQ(folder.state.current_date, QDate(2020, 1, 15));  // the rest of world.dat read as before
    }
}

TEST(GeneratorStateTest, AStateOutsideItsBlockIsRefused)
{
    uint32_t words[RandomGenerator::N] = {};
    RandomGenerator generator;
    generator.seed(5);
    RandomGenerator twin;
    twin.seed(5);
    const uint32_t first = twin.randInt();
    EXPECT_FALSE(generator.setState(words, -1));
    EXPECT_FALSE(generator.setState(words, RandomGenerator::N + 1));
    EXPECT_EQ(generator.randInt(), first);  // untouched
}

}  // namespace
