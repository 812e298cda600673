// The built-in historical challenges and their file at start-up.
#include "foundation/globals.h"
#include "news/historical_challenges.h"
#include "support/test_environment.h"
#include "world/hist_challenges.h"

#include <gtest/gtest.h>

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QPair>

#include <algorithm>

namespace {

// Checks the thirty built-in challenges held in g_HistChallengeList and how they travel to and
// from their file. The list is global and holds raw pointers, so every test ends by deleting its
// entries and starts with none left by the test before. Definitions come either straight from
// defineHistoricalChallenges or through loadHistoricalChallenges, which returns true when the list
// was read from the file and false when it had to be built and written. The last test compares the
// definitions with the club table in the data folder.
class HistoricalChallengesTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Deleting leaves the dead pointers in the list, so the clear must follow before anything
        // reads it again.
        qDeleteAll(g_HistChallengeList);
        g_HistChallengeList.clear();
    }
    rkv_test::ScopedProgramFolders m_folders;
};

TEST_F(HistoricalChallengesTest, ThirtyDefinitionsWithTheirPositionAsId)
{
    // With this extra entry in place, appending to the list would give 31, so the size of 30 shows
    // that it was emptied first.
    g_HistChallengeList.append(new CHistChallenges);  // replaced, not kept
    defineHistoricalChallenges();
    ASSERT_EQ(g_HistChallengeList.size(), 30);
    for (int i = 0; i < 30; ++i) {
        const CHistChallenges* c = g_HistChallengeList.at(i);
        EXPECT_EQ(c->id, i);
        EXPECT_EQ(c->completed_count, 0);
        EXPECT_FALSE(c->description.isEmpty());
        EXPECT_LE(c->first_season, c->last_season) << i;
    }
    const CHistChallenges* first = g_HistChallengeList.first();
    EXPECT_EQ(first->title, QStringLiteral("Win the Crown Cup in 2002-03"));
    EXPECT_EQ(first->team_abbreviation, QStringLiteral("ANS"));
    EXPECT_EQ(first->first_season, 2002);
    const CHistChallenges* chicago = g_HistChallengeList.at(6);
    EXPECT_EQ(chicago->team_abbreviation, QStringLiteral("CHI"));
    EXPECT_EQ(chicago->first_season, 1928);
    EXPECT_EQ(chicago->last_season, 1938);
    const CHistChallenges* last = g_HistChallengeList.last();
    EXPECT_EQ(last->team_abbreviation, QStringLiteral("ATB"));
    EXPECT_EQ(last->last_season, 2013);
}

TEST_F(HistoricalChallengesTest, FirstStartDefinesAndWritesThenTheFileIsRead)
{
    EXPECT_FALSE(loadHistoricalChallenges());
    ASSERT_EQ(g_HistChallengeList.size(), 30);
    ASSERT_TRUE(QFile::exists(histChallengeFilePath()));

    // A built-in definition starts with a count of 0, so the 2 seen after the next load can only
    // have come from the file.
    g_HistChallengeList[5]->completed_count = 2;
    ASSERT_TRUE(writeHistChallengeFile(histChallengeFilePath(), g_HistChallengeList));

    EXPECT_TRUE(loadHistoricalChallenges());
    ASSERT_EQ(g_HistChallengeList.size(), 30);
    EXPECT_EQ(g_HistChallengeList[5]->completed_count, 2);
}

TEST_F(HistoricalChallengesTest, EmptyOrDamagedFileIsRebuiltAndWrittenBack)
{
    const QString path = histChallengeFilePath();
    // Opening a file for writing creates the file but not its folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The explicit length matters: without it the literal would end at its first zero byte and
    // give an empty array.
    for (const QByteArray& bytes : {QByteArray(8, '\0'), QByteArray("\x00\x00\x00\x00\x7f\xff\xff\xff", 8)}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        EXPECT_FALSE(loadHistoricalChallenges());
        EXPECT_EQ(g_HistChallengeList.size(), 30);
        // The damaged file is exactly 8 bytes long, so a larger size proves that the rebuilt list
        // was written over it.
        EXPECT_GT(QFileInfo(path).size(), 8);
    }
}

TEST_F(HistoricalChallengesTest, EveryBuiltInChallengeNamesAClubOfOurHistoryThroughItsWholeSpan)
{
    QFile clubs(rkv_test::ProgramEnvironment::checkoutDataFolder() + QStringLiteral("/world-src/historical/clubs.csv"));
    ASSERT_TRUE(clubs.open(QIODevice::ReadOnly | QIODevice::Text));
    const QList<QByteArray> lines = clubs.readAll().split('\n');
    const QList<QByteArray> header = lines.value(0).trimmed().split(',');
    const int key = header.indexOf("key"), first = header.indexOf("first_season"), last = header.indexOf("last_season");
    // indexOf gives -1 for a missing column, so the smallest of the three tells whether all were
    // found.
    ASSERT_GE(std::min({key, first, last}), 0);
    QHash<QString, QPair<int, int>> spans;
    for (int i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines.at(i).trimmed().split(',');
        // Skips the empty piece after a final newline, and any row whose commas don't match the
        // header. A repeated key keeps its last row.
        if (fields.size() == header.size())
            spans.insert(QString::fromLatin1(fields.at(key)), {fields.at(first).toInt(), fields.at(last).toInt()});
    }
    ASSERT_FALSE(spans.isEmpty());
    defineHistoricalChallenges();
    for (const CHistChallenges* c : qAsConst(g_HistChallengeList)) {
        SCOPED_TRACE(qPrintable(c->title));
        ASSERT_TRUE(spans.contains(c->team_abbreviation)) << qPrintable(c->team_abbreviation);
        const QPair<int, int> span = spans.value(c->team_abbreviation);
        // The club's span must enclose the challenge's: CHI from 1928 to 1938 needs a club row
        // that starts in 1928 or earlier and ends in 1938 or later.
        EXPECT_LE(span.first, int(c->first_season));
        EXPECT_GE(span.second, int(c->last_season));
    }
}

}  // namespace
