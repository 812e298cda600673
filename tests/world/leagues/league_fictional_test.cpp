// Tests of setting up the leagues of a new fictional world.
#include "league_test_helpers.h"
#include "support/test_environment.h"
#include "world/leagues/award.h"
#include "world/penalty_type.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <gtest/gtest.h>

namespace {

// The three leagues of a fictional world, made in the wizard's order, over a penalty file of two lines and
// an empty one.
class FictionalLeagues : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString database = folders.folder(DUDA_CUST_DATA) + QStringLiteral("/database");
        ASSERT_TRUE(QDir().mkpath(database));
        QFile file(database + QStringLiteral("/penalties.csv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Tripping,0,2,0,1,0,0,0.5,1.25,0\n\nFighting,4,5,9999,2,0,0,1,1,1\n");
    }

    CLeague* make(uint16_t kind, const char* abbreviation)
    {
        CLeague* league = world.addLeague();
        EXPECT_TRUE(league->SetUpFictionalLeague(201, 21, QStringLiteral("League %1").arg(kind),
                                                 QLatin1String(abbreviation), kind));
        return league;
    }

    rkv_test::ScopedProgramFolders folders;
    rkv_test::LeagueWorld world;
};

TEST_F(FictionalLeagues, EachKindGetsItsMoneyLevelAndRatings)
{
    CLeague* top = make(0, "ABC");
    top->m_lLeagueRelations = {0};
    CLeague* minor = make(1, "MIN");
    CLeague* junior = make(2, "JUN");
    CLeague* minorWithoutRelations = make(1, "MNR");

    struct Row
    {
        const CLeague* league;
        double ticket;
        double level;
        int32_t type;
        int32_t parent;
        int32_t topSalary;
        uint16_t mentalMin;
        uint16_t goalieMax;
    };
    const Row rows[] = {
        {top, 57.0, 1.0, -1, -1, 8700000, 575, 850},
        {minor, 20.0, 0.5, -1, 0, 200000, 350, 575},
        {junior, 5.0, 0.5, 0, -1, 0, 450, 675},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.league->m_sAbbreviation.toStdString());
        EXPECT_DOUBLE_EQ(row.league->m_dTicketPrice, row.ticket);
        EXPECT_DOUBLE_EQ(row.league->m_dLevel, row.level);
        EXPECT_EQ(row.league->m_iLeagueType, row.type);
        EXPECT_EQ(row.league->m_iParentLeagueId, row.parent);
        EXPECT_EQ(row.league->m_iSalaryAnchors[3], row.topSalary);
        EXPECT_EQ(row.league->m_iSalaryAnchors[7], row.topSalary);
        EXPECT_EQ(row.league->m_nRatingLevels[0], row.mentalMin);
        EXPECT_EQ(row.league->m_nRatingLevels[19], row.goalieMax);
        EXPECT_TRUE(row.league->m_bPlayable && row.league->m_bActive && row.league->m_bForeignByRegion);
        EXPECT_EQ(row.league->m_nNationIndex, 201);
        EXPECT_EQ(row.league->m_iRegionId, 21);
    }
    EXPECT_EQ(top->m_iFinancialValueA, 17455);
    EXPECT_EQ(top->m_sChampionshipName, QStringLiteral("ABC Cup"));
    // The junior league lies a gap below the top league in every group: Mental 125, Goalie 175.
    const uint16_t mental[4] = {450, 562, 625, 700};
    const uint16_t goalie[4] = {400, 515, 600, 675};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(junior->m_nRatingLevels[k], mental[k]);
        EXPECT_EQ(junior->m_nRatingLevels[16 + k], goalie[k]);
    }
    EXPECT_EQ(junior->m_nLevelGaps[0], 125);
    EXPECT_EQ(junior->m_nLevelGaps[4], 175);
    // The minor league turns its relation towards the top league off, when it has one.
    EXPECT_TRUE(minor->m_lLeagueRelations.isEmpty() || minor->m_lLeagueRelations.at(0) == -1);
    EXPECT_TRUE(minorWithoutRelations->m_lLeagueRelations.isEmpty());
    EXPECT_EQ(minorWithoutRelations->m_iParentLeagueId, 0);
}

TEST_F(FictionalLeagues, AwardsAndPenaltyTypesComeWithTheLeague)
{
    CLeague* league = make(0, "ABC");
    ASSERT_EQ(league->m_lAwards.size(), 12);
    for (int code = 0; code < 12; ++code) {
        const Award* award = league->m_lAwards.at(code);
        EXPECT_EQ(award->m_nType, code);
        EXPECT_EQ(award->m_bSecondaryFlag, code != AWARDS_TYPE_PLAYOFF_MVP && code != AWARDS_TYPE_BEST_GM) << code;
    }
    // Every line is a type, the empty one too; a 2 in a flag column reads as false.
    ASSERT_EQ(league->m_lPenaltyTypes.size(), 3);
    EXPECT_EQ(league->m_lPenaltyTypes.at(0)->name, QStringLiteral("Tripping"));
    EXPECT_TRUE(league->m_lPenaltyTypes.at(0)->firstFlag);
    EXPECT_DOUBLE_EQ(league->m_lPenaltyTypes.at(0)->shortHandedWeight, 1.25);
    EXPECT_TRUE(league->m_lPenaltyTypes.at(1)->name.isEmpty());
    EXPECT_EQ(league->m_lPenaltyTypes.at(2)->id, 2);
    EXPECT_FALSE(league->m_lPenaltyTypes.at(2)->firstFlag);
}

TEST_F(FictionalLeagues, AMissingPenaltyFileIsReported)
{
    QFile::remove(folders.folder(DUDA_CUST_DATA) + QStringLiteral("/database/penalties.csv"));
    CLeague* league = world.addLeague();
    EXPECT_FALSE(league->SetUpFictionalLeague(201, 21, QStringLiteral("Top"), QStringLiteral("TOP"), 0));
    EXPECT_TRUE(league->m_lPenaltyTypes.isEmpty());
    EXPECT_EQ(league->m_lAwards.size(), 12);  // the rest of the set-up still happens
}

}  // namespace
