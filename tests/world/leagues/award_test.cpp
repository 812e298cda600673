// Tests of the award record: its stream in both leagues-file layouts, tables, link and picture files.
#include "world/leagues/league_test_helpers.h"

#include "support/test_environment.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <gtest/gtest.h>

using rkv_test::streamBytes;

namespace {

// Save is given false for both flags. A new award starts enabled, so a Load that skipped
// m_bEnabled would leave it true and fail here.
TEST(AwardStream, RoundTripWithWinnersAndNominees)
{
    Award award;
    award.m_sName = QStringLiteral("Goalie of the Year");
    award.m_sShortName = QStringLiteral("Best Goalie");
    award.m_nType = AWARDS_TYPE_BEST_GOALIE;
    award.m_bSecondaryFlag = false;
    award.m_bEnabled = false;
    award.AddWinner(2018, 12);
    award.AddWinner(2019, 14);
    award.AddNominee(2019, 14);
    const QByteArray bytes = streamBytes([&](QDataStream& out) { EXPECT_TRUE(award.Save(out)); });

    QDataStream in(bytes);
    Award read;
    ASSERT_TRUE(read.Load(in, CLeague::kFileVersion));
    // Stopping exactly at the end shows that Save and Load agree on the layout; the checked fields
    // alone could match with bytes left over.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(read.m_sShortName, QStringLiteral("Best Goalie"));
    EXPECT_EQ(read.m_nType, AWARDS_TYPE_BEST_GOALIE);
    EXPECT_FALSE(read.m_bSecondaryFlag);
    EXPECT_FALSE(read.m_bEnabled);
    EXPECT_EQ(read.m_iWinnerRows, 2);
    // A table row has four values: -1, the year, the second argument of AddWinner, and 0. Rows
    // keep the order of the calls, so row 1 is the second winner and reads -1, 2019, 14, 0.
    EXPECT_EQ(read.GetWinnerValue(1, 0), -1);
    EXPECT_EQ(read.GetWinnerValue(1, 1), 2019);
    EXPECT_EQ(read.GetWinnerValue(1, 2), 14);
    EXPECT_EQ(read.GetWinnerValue(1, 3), 0);
    EXPECT_EQ(read.m_iNomineeRows, 1);
    EXPECT_EQ(read.GetNomineeValue(0, 2), 14);
    // Rows 0 and 1 and columns 0 to 3 exist. A read past either limit gives 0, which looks the
    // same as the 0 stored in column 3, so loops must be bounded by m_iWinnerRows and not by the
    // value read.
    EXPECT_EQ(read.GetWinnerValue(2, 0), 0) << "outside the table";
    EXPECT_EQ(read.GetWinnerValue(0, 4), 0) << "outside the row";
}

TEST(AwardStream, EmptyTablesWriteZeroCounts)
{
    // The 17 bytes compared below are four 32-bit zeros, a row count and a value count for the
    // winners and then for the nominees, plus one byte of 1 because a new award is decided at the
    // playoff end.
    Award award;
    const QByteArray bytes = streamBytes([&](QDataStream& out) { award.Save(out); });
    // Two null names, type, two flags, then 0, 0 for each table and the playoff-end flag.
    EXPECT_EQ(bytes.right(17), QByteArray(16, '\0') + QByteArray(1, '\1'));
    QDataStream in(bytes);
    Award read;
    ASSERT_TRUE(read.Load(in, CLeague::kFileVersion));
    EXPECT_TRUE(in.atEnd());
    EXPECT_TRUE(read.m_bEnabled);
    EXPECT_EQ(read.m_iNomineeRows, 0);
}

// Leagues files up to version 4 hold no nominee block; built here by hand.
TEST(AwardStream, OldLeaguesFileHasNoNominees)
{
    // After the names, the 16-bit type and the two flags comes the winner table: 1 row, 4 values,
    // then the values -1, 1999, 8, 0. The value count is the row count times four.
    const QByteArray bytes = streamBytes([](QDataStream& out) {
        out << QStringLiteral("MVP") << QStringLiteral("MVP") << uint16_t(0) << true << true;
        out << int32_t(1) << int32_t(4) << int32_t(-1) << int32_t(1999) << int32_t(8) << int32_t(0);
    });
    QDataStream in(bytes);
    Award read;
    // The record itself carries no version, so the caller has to pass the one of its file; with 4,
    // Load must stop after the winner table.
    ASSERT_TRUE(read.Load(in, 4));
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(read.m_iWinnerRows, 1);
    EXPECT_EQ(read.GetWinnerValue(0, 2), 8);
    EXPECT_EQ(read.m_iNomineeRows, 0);
    EXPECT_TRUE(read.m_lNominees.isEmpty());
    // The playoff end decides it, as it decided every award before the flag was kept.
    EXPECT_TRUE(read.m_bDecideAtPlayoffEnd);
    // Written again it carries an empty nominee block and the flag.
    const QByteArray again = streamBytes([&](QDataStream& out) { read.Save(out); });
    // Save takes no version and writes the newest layout. The old bytes remain an unchanged
    // prefix, followed by nominee rows 0, nominee values 0 and the flag; a field added anywhere
    // but at the end would break this.
    EXPECT_EQ(again, bytes + QByteArray(8, '\0') + QByteArray(1, '\1'));
}

// A version-7 leagues file keeps nominees but no playoff-end flag: every award is decided at the playoff end.
TEST(AwardStream, TheFlagIsKeptFromVersionEightAndOlderFilesDecideEveryAwardAtThePlayoffEnd)
{
    Award award;
    // False is the opposite of a new award's value, so the false read back below can only come
    // from the stream.
    award.m_bDecideAtPlayoffEnd = false;
    award.AddNominee(2020, 3);
    const QByteArray bytes = streamBytes([&](QDataStream& out) { award.Save(out); });
    {
        QDataStream in(bytes);
        Award read;
        ASSERT_TRUE(read.Load(in, Award::kPlayoffEndFileVersion));
        EXPECT_TRUE(in.atEnd());
        EXPECT_FALSE(read.m_bDecideAtPlayoffEnd);
    }
    // The flag is the last field and takes one byte, so dropping that byte turns the record into
    // the version-7 layout.
    QDataStream in(bytes.left(bytes.size() - 1));
    Award read;
    ASSERT_TRUE(read.Load(in, Award::kPlayoffEndFileVersion - 1));
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(read.m_iNomineeRows, 1);
    EXPECT_TRUE(read.m_bDecideAtPlayoffEnd);
    // A version-8 record cut before its flag is damaged.
    QDataStream cut(bytes.left(bytes.size() - 1));
    // The bytes are the same ones that loaded as version 7. Only the version passed in decides
    // whether the missing flag is filled in or makes Load fail.
    Award damaged;
    EXPECT_FALSE(damaged.Load(cut, Award::kPlayoffEndFileVersion));
}

TEST(AwardStream, DamagedTablesFail)
{
    // In a sound table the value count is four times the row count. One row with 3 values, two
    // rows with 4 instead of 8, a negative row count, and no rows with a huge count all break
    // that.
    const struct {
        int32_t rows;
        int32_t count;
    } cases[] = {{1, 3}, {-1, 0}, {2, 4}, {0, 0x7fffffff}};
    for (const auto& c : cases) {
        const QByteArray bytes = streamBytes([&](QDataStream& out) {
            out << QString() << QString() << uint16_t(0) << true << true << c.rows << c.count;
            for (int i = 0; i < 4; ++i)
                out << int32_t(i);
            out << int32_t(0) << int32_t(0);
        });
        QDataStream in(bytes);
        Award read;
        EXPECT_FALSE(read.Load(in, CLeague::kFileVersion)) << c.rows << " rows, " << c.count << " values";
        // A refused table has to leave the row count at 0, or a caller could walk over rows that
        // have no values behind them.
        EXPECT_EQ(read.m_iWinnerRows, 0);
    }
    // Four zero bytes are the length of one empty string, so the stream runs out right after the
    // first name.
    QDataStream cut(QByteArray::fromHex("00000000"));
    Award read;
    EXPECT_FALSE(read.Load(cut, CLeague::kFileVersion));
}

TEST(AwardTexts, LinkAndPictureNames)
{
    Award award;
    award.m_nType = AWARDS_TYPE_GOALS;
    award.m_sName = QStringLiteral("Goal Scorer Award");
    // The number after the # is the award's type, 7 for goals, and the link text is the full name,
    // not the short one.
    EXPECT_EQ(award.GetLinkHtml(),
              QStringLiteral("<a href=award#7 style=\"color: #3EC6EF;text-decoration:none;\">Goal Scorer Award</a>"));

    CLeague league;
    league.m_sName = QStringLiteral("Test League");
    // Types 6, 13 and 15 share one picture. Types 16, 20 and the unknown 99 give an empty name
    // instead of some default picture.
    const struct {
        uint16_t type;
        const char* file;
    } rows[] = {{0, "award_mvp.png"},
                {1, "award_playoff_mvp.png"},
                {2, "award_best_goalie.png"},
                {3, "award_best_defender.png"},
                {4, "award_best_rookie.png"},
                {5, "award_best_gm.png"},
                {6, "award_best_defensive_forward.png"},
                {13, "award_best_defensive_forward.png"},
                {15, "award_best_defensive_forward.png"},
                {7, "award_goals.png"},
                {8, "award_points.png"},
                {9, "award_plusminus.png"},
                {10, "award_save_percentage.png"},
                {11, "award_goals_against.png"},
                {16, ""},
                {20, ""},
                {99, ""}};
    for (const auto& row : rows) {
        award.m_nType = row.type;
        EXPECT_EQ(award.GetPictureFileName(&league, false), QString::fromLatin1(row.file)) << row.type;
        // The league prefix is the league name in lower case with an underscore for the space. It
        // is added even when the type has no picture: type 16 gives "test_league_", so only the
        // plain name tells whether a picture exists.
        EXPECT_EQ(award.GetPictureFileName(&league, true), QStringLiteral("test_league_") + QString::fromLatin1(row.file))
            << row.type;
    }
}

TEST(AwardPicture, LeaguePictureIsPreferredToThePlainOne)
{
    rkv_test::ScopedProgramFolders folders;
    const QString pictures = baseFolder(DUDA_SAVEDGAMES) + QStringLiteral("/my_game/graphics/award_pics");
    ASSERT_TRUE(QDir().mkpath(pictures));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(pictures + QStringLiteral("/award_mvp.png")));

    CLeague league;
    league.m_sName = QStringLiteral("Test League");
    Award award;
    // Only the plain file exists at this point, so this lookup shows the fallback; saving both
    // files first would hide it. The award's type was never set, so a new award has type 0, the
    // MVP.
    EXPECT_EQ(award.FindPictureFile(&league, QStringLiteral("my_game")), pictures + QStringLiteral("/award_mvp.png"));
    ASSERT_TRUE(image.save(pictures + QStringLiteral("/test_league_award_mvp.png")));
    EXPECT_EQ(award.FindPictureFile(&league, QStringLiteral("my_game")),
              pictures + QStringLiteral("/test_league_award_mvp.png"));

    // An empty file name joined to the folder path leaves the folder itself, which exists, so the
    // lookup must not take mere existence as a hit.
    award.m_nType = AWARDS_TYPE_BEST_COACH;  // no picture of its own
    EXPECT_TRUE(award.FindPictureFile(&league, QStringLiteral("my_game")).isEmpty());
    award.m_nType = AWARDS_TYPE_GOALS;  // no file in the folder
    EXPECT_TRUE(award.FindPictureFile(&league, QStringLiteral("my_game")).isEmpty());
}

TEST(AwardPicture, AllStarPictureOfTheSameFolder)
{
    rkv_test::ScopedProgramFolders folders;
    // The picture folder has not been made yet; a missing folder gives an empty path, not an
    // error.
    EXPECT_TRUE(Award::FindAllStarPictureFile(QStringLiteral("my_game")).isEmpty());
    const QString pictures = baseFolder(DUDA_SAVEDGAMES) + QStringLiteral("/my_game/graphics/award_pics");
    ASSERT_TRUE(QDir().mkpath(pictures));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(pictures + QStringLiteral("/award_asg.png")));
    EXPECT_EQ(Award::FindAllStarPictureFile(QStringLiteral("my_game")), pictures + QStringLiteral("/award_asg.png"));
    // Without a game name there is no folder to search, even though my_game now has the picture.
    EXPECT_TRUE(Award::FindAllStarPictureFile(QString()).isEmpty());
}

TEST(AwardSet, TwelveStandardAwardsOfANewLeague)
{
    // The list holds plain pointers that belong to the caller, hence the qDeleteAll at the end.
    QList<Award*> awards = createStandardLeagueAwards();
    ASSERT_EQ(awards.size(), 12);
    for (int i = 0; i < awards.size(); ++i) {
        // Position and type number agree from 0 to 11, which is why at(6) below is the defensive
        // forward award, type 6 in the picture table above.
        EXPECT_EQ(awards.at(i)->m_nType, i);
        EXPECT_TRUE(awards.at(i)->m_bEnabled);
    }
    EXPECT_EQ(awards.at(6)->m_sName, QStringLiteral("Best Defensive Forward Award"));
    EXPECT_EQ(awards.at(11)->m_sShortName, QStringLiteral("Least Goals Against"));
    qDeleteAll(awards);
}

}  // namespace
