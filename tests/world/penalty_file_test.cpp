// Tests of reading "penalties.csv" into penalty types.
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "world/penalty_file.h"
#include "support/test_environment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <gtest/gtest.h>

namespace {

TEST(PenaltyFile, EveryLineIsOneTypeNumberedFromZero)
{
    // The scope has to exist before the path is asked for: the path is built from the customer
    // data folder that this object sets up for the test.
    rkv_test::ScopedProgramFolders folders;
    const QString path = penaltyFilePath();
    ASSERT_EQ(path, folders.folder(DUDA_CUST_DATA) + QStringLiteral("/database/penalties.csv"));
    // Opening a QFile for writing does not create missing parent folders, so the database folder
    // is made first.
    ASSERT_TRUE(QDir().mkpath(folders.folder(DUDA_CUST_DATA) + QStringLiteral("/database")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Name,Kind,Minutes\n"                          // a header is just a first penalty type
               "Hi-Sticking,0,2,9999,1,0,1,0.5,1.25,2,extra\r\n"  // columns past the tenth are ignored
               "\n"                                          // an empty line still makes a type
               "Fighting,4,5\n"                              // missing columns give zero values
               "Odd,x,-1,70000,2,1,true,abc,0.1,1e3\n");
    // Closing flushes the buffered text to disk; the reader opens the same path on its own and
    // would otherwise find an incomplete file.
    file.close();

    const QVector<PenaltyType> types = readPenaltyFile(path);
    ASSERT_EQ(types.size(), 5);
    // Ids count lines, the header and the empty one included, so "Fighting" on the fourth line is
    // id 3.
    for (int i = 0; i < types.size(); ++i)
        EXPECT_EQ(types[i].id, i);

    EXPECT_EQ(types[0].name, QStringLiteral("Name"));
    // The header's second column is the word "Kind", which is no number, so it reads as 0 and
    // shows as "Minor".
    EXPECT_EQ(types[0].kind, 0);
    EXPECT_EQ(types[0].GetKindText(), QStringLiteral("Minor"));

    const PenaltyType& hs = types[1];
    EXPECT_EQ(hs.name, QStringLiteral("Hi-Sticking"));
    EXPECT_EQ(hs.kind, PENALTY_MINOR);
    EXPECT_EQ(hs.minutes, 2);
    // 9999 fits 16 bits and is kept, while the 70000 of the last line exceeds 65535 and becomes 0.
    EXPECT_EQ(hs.pim, 9999);
    EXPECT_TRUE(hs.firstFlag);
    EXPECT_FALSE(hs.secondFlag);
    EXPECT_TRUE(hs.thirdFlag);
    EXPECT_EQ(hs.evenWeight, 0.5);
    EXPECT_EQ(hs.shortHandedWeight, 1.25);
    EXPECT_EQ(hs.powerPlayWeight, 2.0);

    EXPECT_TRUE(types[2].name.isEmpty());
    EXPECT_EQ(types[3].kind, PENALTY_FIGHT);
    EXPECT_EQ(types[3].minutes, 5);
    EXPECT_EQ(types[3].pim, 0);
    EXPECT_EQ(types[3].powerPlayWeight, 0.0);

    const PenaltyType& odd = types[4];
    EXPECT_EQ(odd.kind, 0);     // not a number
    EXPECT_EQ(odd.minutes, 0);  // negative
    EXPECT_EQ(odd.pim, 0);      // beyond 16 bits
    EXPECT_FALSE(odd.firstFlag);  // 2 is not 1
    EXPECT_TRUE(odd.secondFlag);
    EXPECT_FALSE(odd.thirdFlag);
    EXPECT_EQ(odd.evenWeight, 0.0);
    EXPECT_EQ(odd.shortHandedWeight, 0.1);
    EXPECT_EQ(odd.powerPlayWeight, 1000.0);
}

TEST(PenaltyFile, MissingFileGivesNoTypesAndATraceLine)
{
    rkv_test::ScopedProgramFolders folders;
    g_trace_mode = true;
    // The test compares with an earlier count, so trace lines already waiting from other tests do
    // not matter.
    const int before = pendingTraceLineCount();
    EXPECT_TRUE(readPenaltyFile(penaltyFilePath()).isEmpty());
    EXPECT_EQ(pendingTraceLineCount(), before + 1);
    // The flag is global and would stay on for the tests that run after this one.
    g_trace_mode = false;
}

}  // namespace
