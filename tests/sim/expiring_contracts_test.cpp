// A club's list of expiring contracts: which of its players are due for an extension, best first, and how a player
// who leaves the organisation leaves it.
#include "world/leagues/league_test_helpers.h"

#include "ai/trade_history.h"
#include "ai/trade_offer.h"
#include "commands/league_commands.h"
#include "support/world_date_hook.h"
#include "world/leagues/draft.h"
#include "world/personal.h"
#include "world/players/contract.h"

#include <gtest/gtest.h>

#include <functional>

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
    void TearDown() override
    {
        // What a retirement and a signing may have left in the world's lists.
        qDeleteAll(g_TradeOfferList);
        g_TradeOfferList.clear();
        qDeleteAll(g_TradeHistoryList);
        g_TradeHistoryList.clear();
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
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
    rkv_test::WorldDateHook dateHook;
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

// Every road by which a player leaves the organisation takes him off its list at once: kept there, he would take one
// of the club's days of extension work when his turn came, and be passed over.
TEST_F(ExpiringContracts, APlayerWhoLeavesTheOrganisationLeavesItsList)
{
    CLeague* farmLeague = world.addLeague();
    CTeam* farm = world.addTeam(farmLeague->m_iId);
    farm->parentTeams[0] = club->id;
    struct Road
    {
        const char* name;
        std::function<void(CPlayer&)> leave;
    };
    const Road roads[] = {
        {"released by the farm club he plays for", [&](CPlayer& p) { farm->ReleasePlayer(&p, false); }},
        {"retired while playing for the farm club", [&](CPlayer& p) { p.Retire(); }},
        {"moved to another club by his league", [&](CPlayer& p) { league->MovePlayer(&p, other, false); }},
        {"signed by another club",
         [&](CPlayer& p) {
             p.AddContract();
             Contract& offer = p.Contracts.last();
             offer.TeamId = other->id;
             offer.Status = CONTRACT_STATUS_OFFER;
             for (int slot = 0; slot < 3; ++slot)
                 offer.SetSalary(slot, 0, 1000000);
             p.SignWithTeam(&p.Contracts.last(), false, false);
         }},
        {"taken off the rosters by the commissioner", [&](CPlayer& p) { (void)commands::clearFromRosters(p); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        CPlayer* leaving = addPlayer(7.0, 1);
        CPlayer* staying = addPlayer(6.0, 1);
        leaving->teamId = farm->id;
        club->expiringContracts = {leaving->id, staying->id};

        road.leave(*leaving);

        ASSERT_NE(leaving->FranchiseId, club->id);
        EXPECT_EQ(club->expiringContracts, QList<int32_t>{staying->id});
    }
}

}  // namespace
