// A club's list of expiring contracts: which of its players are due for an extension, best first.
#include "world/leagues/league_test_helpers.h"

#include "world/players/contract.h"

#include <gtest/gtest.h>

namespace {

class ExpiringContracts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        league = world.addLeague();
        league->m_bPlayable = false;
        rules = g_RulesList.last();
        rules->MaximumAge = 99;
        rules->MaxContractYearsOwn = 8;
        rules->MaxContractYearsOther = 7;
        club = world.addTeam(league->m_iId);
        other = world.addTeam(league->m_iId);
    }

    // A player of the club's organisation with a current contract of `years` seasons (from `team`).
    CPlayer* addPlayer(double ability, int years, const CTeam* team = nullptr,
                       uint16_t type = CONTRACT_TYPE_STANDARD)
    {
        CPlayer* player = world.addPlayer(club->id);
        player->FranchiseId = club->id;
        player->Ability = ability;
        player->birthDate = QDate(1993, 5, 1);
        player->AddContract();
        Contract& current = player->Contracts.last();
        current.TeamId = (team ? team : club)->id;
        current.Status = CONTRACT_STATUS_CURRENT;
        current.Type = type;
        for (int slot = 0; slot < years; ++slot)
            current.SetSalary(slot, 0, 1000000);
        return player;
    }

    rkv_test::LeagueWorld world;
    CLeague* league = nullptr;
    LeagueRules* rules = nullptr;
    CTeam* club = nullptr;
    CTeam* other = nullptr;
};

TEST_F(ExpiringContracts, TheClubsPlayersInTheirLastSeasonWithoutANextContractBestFirst)
{
    CPlayer* good = addPlayer(6.0, 1);
    CPlayer* best = addPlayer(8.0, 1);
    addPlayer(9.0, 2);                        // two seasons left
    CPlayer* extended = addPlayer(7.0, 1);    // already holds his next contract
    extended->AddContract();
    extended->Contracts.last().Status = CONTRACT_STATUS_NEXT;
    extended->Contracts.last().TeamId = club->id;
    addPlayer(7.5, 1, other);                 // his contract is with another club
    CPlayer* retired = addPlayer(7.2, 1);
    retired->retired = true;
    CPlayer* junior = addPlayer(6.5, 1, nullptr, CONTRACT_TYPE_JUNIOR);
    club->expiringContracts = {999};          // whatever stood there goes

    club->UpdateExpiringContracts();
    EXPECT_EQ(club->expiringContracts, (QList<int32_t>{best->id, good->id})) << "junior contracts wait for a "
                                                                               "playable league";

    league->m_bPlayable = true;
    club->UpdateExpiringContracts();
    EXPECT_EQ(club->expiringContracts, (QList<int32_t>{best->id, junior->id, good->id}));

    // A player the rules allow no further season is not due.
    rules->MaxContractYearsOwn = 0;
    club->UpdateExpiringContracts();
    EXPECT_TRUE(club->expiringContracts.isEmpty());
}

}  // namespace
