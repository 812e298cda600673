// Tests of the user's career records and "user_stats.dat".
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "support/test_environment.h"
#include "world/stat_lines.h"
#include "world/user_career.h"

#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <gtest/gtest.h>

namespace {

// Round-trips lists of UserCareer through user_stats.dat and through bytes in memory, then gives
// the readers a missing file and damaged input. newCareer builds records with predictable values,
// and the fixture keeps the written and the read list apart and clears both after a test. Tests
// that touch the file create ScopedProgramFolders first. The damaged streams are spliced from a
// good one, so they depend on its layout: a four-byte version, a four-byte career count, then the
// careers, each ending in its season records.
template <class Save>
QByteArray bytesOfUserCareer(Save save)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    save(out);
    return bytes;
}

// Season i gets the year 2010 + i and 30 + i wins, and only season 1 is a champion, so a lost or
// shifted record shows up in the values. With no seasons the list stays empty.
UserCareer* newCareer(const QString& name, int seasons)
{
    auto* career = new UserCareer;
    career->name = name;
    career->reputation = 412;
    for (int i = 0; i < seasons; ++i) {
        auto* r = new StaffSeasonRecord;
        r->year = uint16_t(2010 + i);
        r->wins = uint16_t(30 + i);
        r->champion = i == 1;
        r->job = 1;
        career->seasons.append(r);
    }
    return career;
}

class UserCareerTest : public ::testing::Test
{
protected:
    // The trace mode is global and the damaged-stream test turns it on; TearDown puts it back even
    // when an ASSERT leaves the test early.
    void SetUp() override { m_traceWas = g_trace_mode; }
    void TearDown() override
    {
        clearUserCareers(m_careers);
        clearUserCareers(m_read);
        g_trace_mode = m_traceWas;
    }
    QList<UserCareer*> m_careers;
    QList<UserCareer*> m_read;
    bool m_traceWas = false;
};

}  // namespace

TEST_F(UserCareerTest, FileRoundTripSkipsEmptySeasonEntries)
{
    rkv_test::ScopedProgramFolders folders;
    UserCareer* first = newCareer(QStringLiteral("Åsa Lindqvist"), 3);
    // The list is now 2010, null, 2011, 2012. Read back without the null, index 1 is the champion
    // with 31 wins and index 2 is 2012.
    first->seasons.insert(1, nullptr);
    first->flag = true;
    m_careers << first << newCareer(QStringLiteral("Jim Boyd"), 0);

    ASSERT_TRUE(writeUserStatsFile(m_careers));
    EXPECT_TRUE(QFile::exists(folders.folder(DUDA_CUST_DATA) + QStringLiteral("/database/user_stats.dat")));

    int32_t version = -1;
    ASSERT_TRUE(readUserStatsFile(m_read, &version));
    EXPECT_EQ(version, 0);
    ASSERT_EQ(m_read.size(), 2);
    EXPECT_EQ(m_read[0]->name, QStringLiteral("Åsa Lindqvist"));
    EXPECT_EQ(m_read[0]->reputation, 412);
    EXPECT_TRUE(m_read[0]->flag);
    ASSERT_EQ(m_read[0]->seasons.size(), 3);  // the empty entry is neither counted nor written
    EXPECT_EQ(m_read[0]->seasons[2]->year, 2012);
    EXPECT_TRUE(m_read[0]->seasons[1]->champion);
    EXPECT_EQ(m_read[0]->seasons[1]->wins, 31);
    EXPECT_EQ(m_read[0]->seasons[0]->job, 1);
    EXPECT_TRUE(m_read[1]->seasons.isEmpty());
    EXPECT_FALSE(m_read[1]->flag);

    // The count written is that of the present records.
    QByteArray one = bytesOfUserCareer([&](QDataStream& out) { first->Save(out); });
    QDataStream in(one);
    QString name;
    uint16_t reputation = 0;
    bool flag = false;
    int32_t count = 0;
    in >> name >> reputation >> flag >> count;
    EXPECT_EQ(count, 3);
}

TEST_F(UserCareerTest, MissingFileIsAFirstRun)
{
    rkv_test::ScopedProgramFolders folders;
    // The leftover entry shows that the reader empties the list itself, even when there is no file
    // to read.
    m_read.append(newCareer(QStringLiteral("Stale"), 1));
    EXPECT_TRUE(readUserStatsFile(m_read));
    EXPECT_TRUE(m_read.isEmpty());
}

TEST_F(UserCareerTest, DamagedStreamsFailWithATraceLineAndAppendNothing)
{
    QList<UserCareer*> source{newCareer(QStringLiteral("Kari Niemi"), 2)};
    const QByteArray good = bytesOfUserCareer([&](QDataStream& out) { saveUserCareers(out, source); });
    clearUserCareers(source);

    const auto i32 = [](int32_t v) { return bytesOfUserCareer([v](QDataStream& out) { out << v; }); };
    QByteArray hugeSeasons = good;  // the season count sits right before the two 33-byte records
    hugeSeasons.replace(good.size() - 2 * 33 - 4, 4, i32(2000000000));

    struct Damage
    {
        const char* name;
        QByteArray bytes;
    };
    // mid(4) drops the version and mid(8) the version and the career count, so the rest of those
    // streams stays valid. The last case promises one career, whose name claims two billion bytes
    // and then ends.
    const Damage cases[] = {
        {"empty", QByteArray()},
        {"later version", i32(1) + good.mid(4)},
        {"career count of two billion", i32(0) + i32(2000000000) + good.mid(8)},
        {"season count of two billion", hugeSeasons},
        {"cut inside a season record", good.left(good.size() - 5)},
        {"name length beyond the end", i32(0) + i32(1) + i32(2000000000)},
    };
    g_trace_mode = true;
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.name);
        const int tracesBefore = pendingTraceLineCount();
        QDataStream in(d.bytes);
        EXPECT_FALSE(loadUserCareers(in, m_read));
        EXPECT_TRUE(m_read.isEmpty());
        EXPECT_GE(pendingTraceLineCount(), tracesBefore + 1);
    }
}

TEST_F(UserCareerTest, DamagedFileFailsAndLeavesAnEmptyList)
{
    rkv_test::ScopedProgramFolders folders;
    m_careers.append(newCareer(QStringLiteral("Lena Holm"), 1));
    ASSERT_TRUE(writeUserStatsFile(m_careers));
    QFile file(userStatsFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // One byte less cuts into the only season record, while the version and the counts before it
    // stay intact.
    file.resize(file.size() - 1);
    file.close();

    EXPECT_FALSE(readUserStatsFile(m_read));
    EXPECT_TRUE(m_read.isEmpty());
}
