// GameSettings: option setters, reset on closing a game, the challenge reference and its file.
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "world/game_settings.h"
#include "world/hist_challenges.h"

#include <gtest/gtest.h>

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace {

// Fills the global challenge list with four entries for each test, since GameSettings stores a
// challenge as an id and finds it again in that list.
class GameSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 4; ++i) {
            auto* c = new CHistChallenges;
            // Ids equal list positions, so the expected index in a test is also the stored id.
            c->id = i;
            g_HistChallengeList.append(c);
        }
    }
    void TearDown() override
    {
        // qDeleteAll frees the objects but leaves their pointers in the list, so the clear must
        // follow or the next test would find dangling entries.
        qDeleteAll(g_HistChallengeList);
        g_HistChallengeList.clear();
    }

    // A settings record whose challenge id is the given value.
    static QByteArray recordWithChallengeId(int32_t id)
    {
        // Saves a default record and replaces its tail, so the helper needs no knowledge of the
        // fields before the id. It does rely on the id (4 bytes) and one bool (1 byte) being
        // written last.
        GameSettings settings;
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        settings.Save(out);
        bytes.chop(5);  // the id and the last bool
        // Chopping the array doesn't move the stream's write position, which still points 5 bytes
        // past the new end. Without the seek the id would land behind a gap.
        out.device()->seek(bytes.size());
        out << id << true;
        return bytes;
    }
};

TEST_F(GameSettingsTest, ChallengeIdSelectsThatElementOrNone)
{
    // With four entries the valid ids are 0 to 3, so 4 is the first one past the end. -1 is the
    // value Save writes for no challenge.
    const struct {
        int32_t id;
        int expectedIndex;  // -1: none
    } cases[] = {{3, 3}, {0, 0}, {4, -1}, {-1, -1}, {2000000000, -1}, {-2, -1}};
    for (const auto& c : cases) {
        GameSettings settings;
        QDataStream in(recordWithChallengeId(c.id));
        // An id outside the list isn't a load error: Load succeeds and the pointer is null.
        EXPECT_TRUE(settings.Load(in));
        EXPECT_EQ(settings.hist_challenge, c.expectedIndex < 0 ? nullptr : g_HistChallengeList.at(c.expectedIndex))
            << "id " << c.id;
    }
}

TEST_F(GameSettingsTest, SavedChallengeIsWrittenByItsOwnId)
{
    GameSettings settings;
    settings.hist_challenge = g_HistChallengeList.at(2);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    settings.Save(out);
    // The last 5 bytes are the id and a bool; only the id is read.
    QDataStream tail(bytes.right(5));
    int32_t id = -9;
    tail >> id;
    EXPECT_EQ(id, 2);

    // No challenge is stored as -1. The variable still holds 2 from the first read, so the check
    // below needs a fresh value.
    settings.hist_challenge = nullptr;
    QByteArray none;
    QDataStream out2(&none, QIODevice::WriteOnly);
    settings.Save(out2);
    QDataStream tail2(none.right(5));
    tail2 >> id;
    EXPECT_EQ(id, -1);
}

TEST_F(GameSettingsTest, AgingSpeedAndInjuryFrequencyChoices)
{
    GameSettings settings;
    const uint16_t agingIndexes[] = {0, 1, 2, 3, 4, 7, 65535};
    // Indexes 0 to 4 give 30 plus 5 per step, for instance 3 gives 45. Larger ones, up to the
    // 16-bit maximum, stay at 50.
    const uint16_t agingSpeeds[] = {30, 35, 40, 45, 50, 50, 50};
    for (int i = 0; i < 7; ++i) {
        settings.SetAgingSpeed(agingIndexes[i]);
        EXPECT_EQ(settings.aging_speed, agingSpeeds[i]) << agingIndexes[i];
    }
    const uint16_t injuryIndexes[] = {0, 1, 2, 3, 4, 9};
    // The steps aren't even: 1.5 is followed by 1.75, then 2.0, which also serves every larger
    // index tested. All factors are exact in binary, so plain equality works.
    const double injuryFactors[] = {0.5, 1.0, 1.5, 1.75, 2.0, 2.0};
    for (int i = 0; i < 6; ++i) {
        settings.SetInjuryFrequency(injuryIndexes[i]);
        EXPECT_EQ(settings.injury_frequency, injuryFactors[i]) << injuryIndexes[i];
    }
    // The setter changes only the general frequency; the training factor keeps its default.
    EXPECT_EQ(settings.injury_frequency_training, 1.25);
}

TEST_F(GameSettingsTest, ResetAfterClosingAGameRestoresEveryDefault)
{
    GameSettings settings;
    const GameSettings defaults;
    // Each value set here differs from its default, so a field that Reset misses would show.
    settings.challenge_mode = true;
    settings.no_beard_percent = 40;
    settings.hist_challenge = g_HistChallengeList.at(1);
    settings.autosave_frequency = 4;
    settings.injury_frequency = 2.0;
    settings.stop_season_end = false;
    settings.achievements_enabled = false;
    settings.hist_draft_rookies = false;
    settings.Reset();
    EXPECT_FALSE(settings.challenge_mode);
    EXPECT_EQ(settings.no_beard_percent, 95);
    EXPECT_EQ(settings.hist_challenge, nullptr);

    // The whole record equals a fresh object's.
    QByteArray a;
    QByteArray b;
    QDataStream outA(&a, QIODevice::WriteOnly);
    QDataStream outB(&b, QIODevice::WriteOnly);
    // Comparing saved bytes covers each field that Save writes, including those this test doesn't
    // name.
    settings.Save(outA);
    defaults.Save(outB);
    EXPECT_EQ(a, b);
    // The byte comparison would still pass if Reset and the constructor changed together, so the
    // literal values below pin the defaults themselves.
    EXPECT_TRUE(defaults.achievements_enabled);
    EXPECT_EQ(defaults.autosave_frequency, 2);
    EXPECT_EQ(defaults.sim_break, 1);
    EXPECT_EQ(defaults.player_peak_age, 24);
    EXPECT_EQ(defaults.physical_peak_age, 23);
    EXPECT_EQ(defaults.aging_speed, 40);
    EXPECT_EQ(defaults.injury_frequency, 1.25);
    EXPECT_TRUE(defaults.hist_draft_rookies);
    EXPECT_FALSE(defaults.hist_draft_classes);
    EXPECT_TRUE(defaults.use_facegen);
}

TEST_F(GameSettingsTest, FileIsWrittenThroughATemporaryAndReadBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    GameSettings settings;
    settings.blind_mode = true;
    settings.no_beard_percent = 12;
    settings.hist_challenge = g_HistChallengeList.at(3);
    ASSERT_TRUE(writeGameSettingsFile(settings, dir.path()));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("game_settings.dat"))));
    // The temporary name must be gone once the write has succeeded.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("tmp_game_settings.dat"))));
    // A second save replaces the first.
    settings.no_beard_percent = 13;
    // Succeeds only if the writer copes with an existing target file.
    ASSERT_TRUE(writeGameSettingsFile(settings, dir.path()));

    GameSettings back;
    ASSERT_TRUE(readGameSettingsFile(back, dir.path()));
    EXPECT_TRUE(back.blind_mode);
    EXPECT_EQ(back.no_beard_percent, 13);
    // The file holds just the id 3; reading turns it back into a pointer to the same list entry.
    EXPECT_EQ(back.hist_challenge, g_HistChallengeList.at(3));
}

TEST_F(GameSettingsTest, ShortOrMissingFileIsReportedAndMissingItemsReadZero)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The trace flag is global, so its earlier value is kept and put back at the end.
    const bool wasTracing = g_trace_mode;
    g_trace_mode = true;
    GameSettings settings;
    const int tracesBefore = pendingTraceLineCount();
    EXPECT_FALSE(readGameSettingsFile(settings, dir.path()));
    EXPECT_FALSE(readGameSettingsFile(settings, QString()));

    // A file that ends after the injury factors: the items it holds are read, the others are zero.
    QFile file(dir.filePath(QStringLiteral("game_settings.dat")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    {
        QDataStream out(&file);
        // The casts fix the stored width: a plain 2 would be written as a 4-byte int and shift all
        // later items.
        out << true << true << true << false << false << false << uint16_t(0) << false << uint16_t(2) << uint16_t(2)
            << true << true << false << 1.5 << 0.5;
    }
    // Closing flushes the data before the reader opens the same path.
    file.close();
    // The result is false, yet the settings have been changed: items before the end of the file
    // hold its values.
    EXPECT_FALSE(readGameSettingsFile(settings, dir.path()));
    EXPECT_TRUE(settings.blind_mode);
    EXPECT_EQ(settings.sim_break, 2);
    EXPECT_EQ(settings.injury_frequency_training, 0.5);
    EXPECT_FALSE(settings.enable_injuries);
    // Zero rather than the default 24, because QDataStream sets a number to 0 when the data has
    // run out. After a failed read the object therefore doesn't hold its earlier settings.
    EXPECT_EQ(settings.player_peak_age, 0);
    EXPECT_EQ(settings.hist_challenge, nullptr);
    // Three reads failed above, and at least three trace lines must have been added.
    EXPECT_GE(pendingTraceLineCount(), tracesBefore + 3);
    g_trace_mode = wasTracing;
}

TEST_F(GameSettingsTest, ConstructionEmptiesTheBeardStyleList)
{
    // A null entry is enough, as only the list's size matters here.
    g_BeardStyleList.append(nullptr);
    // The constructor has a global side effect: creating any GameSettings, even a short-lived one,
    // empties this list.
    GameSettings settings;
    EXPECT_TRUE(g_BeardStyleList.isEmpty());
    // Closing a game does not touch it.
    g_BeardStyleList.append(nullptr);
    settings.Reset();
    EXPECT_EQ(g_BeardStyleList.size(), 1);
    // Leaves the global list empty for later tests; the fixture's TearDown handles only the
    // challenges.
    g_BeardStyleList.clear();
}

}  // namespace
