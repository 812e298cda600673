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

namespace {

class HistoricalChallengesTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        qDeleteAll(g_HistChallengeList);
        g_HistChallengeList.clear();
    }
    rkv_test::ScopedProgramFolders m_folders;
};

TEST_F(HistoricalChallengesTest, ThirtyDefinitionsWithTheirPositionAsId)
{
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

    g_HistChallengeList[5]->completed_count = 2;
    ASSERT_TRUE(writeHistChallengeFile(histChallengeFilePath(), g_HistChallengeList));

    EXPECT_TRUE(loadHistoricalChallenges());
    ASSERT_EQ(g_HistChallengeList.size(), 30);
    EXPECT_EQ(g_HistChallengeList[5]->completed_count, 2);
}

TEST_F(HistoricalChallengesTest, EmptyOrDamagedFileIsRebuiltAndWrittenBack)
{
    const QString path = histChallengeFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    for (const QByteArray& bytes : {QByteArray(8, '\0'), QByteArray("\x00\x00\x00\x00\x7f\xff\xff\xff", 8)}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        EXPECT_FALSE(loadHistoricalChallenges());
        EXPECT_EQ(g_HistChallengeList.size(), 30);
        EXPECT_GT(QFileInfo(path).size(), 8);
    }
}

}  // namespace
