// Tests of a contract's texts: its type with the leagues it covers, and the league of its termination clause.
#include "world/leagues/league_test_helpers.h"

#include "world/players/contract.h"

#include <gtest/gtest.h>

namespace {

// Three leagues of falling level (TL0 1.0, TL1 0.6, TL2 0.3) and a club in each: Parent in TL0 with the farm
// clubs Farm (TL1) and Feeder (TL2).
class ContractTextsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const double levels[] = {1.0, 0.6, 0.3};
        for (double level : levels)
            world.addLeague()->m_dLevel = level;
        g_LeagueList.at(0)->m_sName = QStringLiteral("Premier League");
        parent = world.addTeam(0);
        farm = world.addTeam(1);
        feeder = world.addTeam(2);
        farm->parentTeams[0] = parent->id;
        feeder->parentTeams[0] = parent->id;
    }

    Contract contractWith(const CTeam* team, uint16_t type = CONTRACT_TYPE_STANDARD) const
    {
        Contract contract;
        contract.TeamId = team ? team->id : -1;
        contract.Type = type;
        contract.SetSalary(0, 0, 900000);
        contract.SetSalary(0, 1, 900000);
        return contract;
    }

    rkv_test::LeagueWorld world;
    CTeam* parent = nullptr;
    CTeam* farm = nullptr;
    CTeam* feeder = nullptr;
};

TEST_F(ContractTextsTest, TypeNamesTheLeagueOfTheContractsClub)
{
    EXPECT_EQ(contractWith(parent).GetTypeText(), QStringLiteral("Standard (TL0)"));
    EXPECT_EQ(contractWith(farm, CONTRACT_TYPE_ENTRY_LEVEL).GetTypeText(), QStringLiteral("Entry Level (TL1)"));
    EXPECT_EQ(contractWith(feeder, CONTRACT_TYPE_JUNIOR).GetTypeText(), QStringLiteral("Junior (TL2)"));
    EXPECT_EQ(contractWith(parent, CONTRACT_TYPE_TRYOUT).GetTypeText(), QStringLiteral("Tryout (TL0)"));
    // A released tryout has no name of its own; a contract without a club or league names no league.
    EXPECT_EQ(contractWith(parent, CONTRACT_TYPE_RELEASED_TRYOUT).GetTypeText(), QStringLiteral(" (TL0)"));
    EXPECT_EQ(contractWith(nullptr).GetTypeText(), QStringLiteral("Standard"));
    CTeam* noLeague = world.addTeam(-1);
    EXPECT_EQ(contractWith(noLeague).GetTypeText(), QStringLiteral("Standard"));
}

TEST_F(ContractTextsTest, TwoWayContractNamesTheLeaguesOfTheClubsFirstTwoFarmClubs)
{
    Contract contract = contractWith(parent);
    contract.SetSalary(0, 1, 90000);  // a minor-league salary of its own
    contract.TwoWay = true;
    EXPECT_EQ(contract.GetTypeText(), QStringLiteral("Standard (TL0/TL1/TL2)"));
    feeder->parentTeams[0] = -1;
    EXPECT_EQ(contract.GetTypeText(), QStringLiteral("Standard (TL0/TL1)"));
    farm->parentTeams[0] = -1;
    EXPECT_EQ(contract.GetTypeText(), QStringLiteral("Standard (TL0)"));
}

TEST_F(ContractTextsTest, OrganisationContractOfAFarmClubNamesTheParentsLeaguesAtItsLevelOrAbove)
{
    farm->organisationContractFlag = true;
    feeder->organisationContractFlag = true;
    // The feeder's own league, then the parent's and the farm's above it; the feeder itself is left out.
    EXPECT_EQ(contractWith(feeder).GetTypeText(), QStringLiteral("Standard (TL2/TL0/TL1)"));
    // From the farm club the feeder's league lies below.
    EXPECT_EQ(contractWith(farm).GetTypeText(), QStringLiteral("Standard (TL1/TL0)"));
    feeder->organisationContractFlag = false;
    EXPECT_EQ(contractWith(feeder).GetTypeText(), QStringLiteral("Standard (TL2)"));
}

TEST_F(ContractTextsTest, TerminationLeagueIsNoneWithoutALeague)
{
    Contract contract = contractWith(parent);
    EXPECT_EQ(contract.GetLeagueName(), QStringLiteral("None"));
    contract.TerminationLeague = 0;
    EXPECT_EQ(contract.GetLeagueName(), QStringLiteral("Premier League"));
    contract.TerminationLeague = 17;  // a league that is gone
    EXPECT_EQ(contract.GetLeagueName(), QStringLiteral("None"));
}

}  // namespace
