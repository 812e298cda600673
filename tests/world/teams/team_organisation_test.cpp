// Tests of the team's player references: stored player id lists, open-offer sums, the organisation and farm teams.
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "support/mini_world.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <gtest/gtest.h>

namespace {

// Five active players (ids 0-4) and four clubs (ids 0-3) in the world lists.
class TeamWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 5; ++i) {
            auto* player = new CPlayer;
            player->id = i;
            g_PlayerList.append(player);
        }
        for (int i = 0; i < 4; ++i) {
            auto* team = new CTeam;
            team->id = i;
            team->leagueId = 0;
            g_TeamList.append(team);
        }
    }
    void TearDown() override
    {
        qDeleteAll(g_PlayerList);
        g_PlayerList.clear();
        qDeleteAll(g_TeamList);
        g_TeamList.clear();
        g_trace_mode = false;
    }
    CPlayer* player(int i) { return g_PlayerList[i]; }
    CTeam* team(int i) { return g_TeamList[i]; }

    static QByteArray saved(const CTeam& t)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        t.Save(out);
        return bytes;
    }
    static void load(CTeam& t, const QByteArray& bytes)
    {
        QDataStream in(bytes);
        ASSERT_TRUE(t.Load(in, CTeam::kCurrentRecordVersion));
    }
    void addOffer(CPlayer* p, int32_t teamId, int32_t salary, uint16_t status = CONTRACT_STATUS_OFFER)
    {
        p->AddContract();
        Contract& contract = p->Contracts.last();
        contract.TeamId = teamId;
        contract.Status = status;
        contract.SetSalary(0, 0, salary);
        contract.SetSalary(1, 0, salary * 2);
    }
};

TEST_F(TeamWorld, PlayerListsDropIdsThatNameNoActivePlayer)
{
    CTeam source;
    source.franchiseRoster << player(0) << player(3) << player(4);
    source.nationalRoster << player(2);
    source.draftList << player(1) << player(1);
    source.storedPlayerList4 << player(4);
    const QByteArray bytes = saved(source);

    // Player 4 has left the active list since (the list is shorter now), player 3's entry is empty.
    CPlayer* gone = g_PlayerList.takeLast();
    CPlayer* emptied = g_PlayerList[3];
    g_PlayerList[3] = nullptr;
    CTeam back;
    load(back, bytes);
    g_PlayerList[3] = emptied;
    g_PlayerList.append(gone);

    EXPECT_EQ(back.franchiseRoster, QList<CPlayer*>({player(0)}));
    EXPECT_EQ(back.nationalRoster, QList<CPlayer*>({player(2)}));
    EXPECT_EQ(back.draftList, QList<CPlayer*>({player(1), player(1)}));
    EXPECT_TRUE(back.storedPlayerList4.isEmpty());
}

TEST_F(TeamWorld, HumanTeamRecountsItsOpenOffersOnLoading)
{
    addOffer(player(0), 2, 1000);
    addOffer(player(1), 2, 2000);
    addOffer(player(1), 2, 7000, CONTRACT_STATUS_DECLINED);
    addOffer(player(2), 3, 4000);
    for (bool human : {true, false}) {
        CTeam source;
        source.id = 2;
        source.humanTeam = human;
        source.offeredMoneySum = 5000;
        CTeam back;
        load(back, saved(source));
        EXPECT_EQ(back.offeredMoneySum, human ? 3000 : 5000);
    }
}

TEST_F(TeamWorld, OrganisationCountsOnlyPlayersInPlayHeldWithoutATryout)
{
    for (int i = 0; i < 5; ++i)
        player(i)->FranchiseId = 1;
    player(1)->retired = true;
    player(2)->SetSlotFree(true);  // out of the world
    player(3)->AddTryoutContract(1);
    EXPECT_EQ(team(1)->CountOrganisationPlayers(), 2);
    QList<CPlayer*> list;
    team(1)->GetContractedPlayers(list);
    EXPECT_EQ(list, QList<CPlayer*>({player(0), player(4)}));
    EXPECT_EQ(team(0)->CountOrganisationPlayers(), 0);
}

// The question of a full contract list counts what the list of contracted players holds: the retired, the players
// out of the world and those on a tryout with the club are in its list by organisation but never count.
TEST_F(TeamWorld, ContractedPlayersCountTowardsAFullListLikeTheirList)
{
    for (int i = 0; i < 5; ++i)
        player(i)->FranchiseId = 1;
    player(1)->retired = true;
    player(2)->SetSlotFree(true);
    player(3)->AddTryoutContract(1);
    player(4)->FranchiseId = 2;
    struct Case
    {
        int club;
        int n;
        bool holds;
    };
    // Club 1 holds one contracted player among four in its list, club 2 one in a list of one, club 0 none.
    const Case cases[] = {{1, 0, true}, {1, 1, true}, {1, 2, false}, {1, 4, false}, {1, 5, false},
                          {2, 1, true}, {2, 2, false}, {0, 0, true},  {0, 1, false}};
    for (const Case& c : cases) {
        QList<CPlayer*> list;
        team(c.club)->GetContractedPlayers(list);
        EXPECT_EQ(team(c.club)->HoldsContractedPlayers(c.n), c.holds) << "club " << c.club << ", " << c.n;
        EXPECT_EQ(list.size() >= c.n, c.holds) << "club " << c.club << ", " << c.n;
    }
}

TEST_F(TeamWorld, FranchiseRosterTakesADuplicateWithOneTraceLine)
{
    g_trace_mode = true;
    team(0)->AddToFranchiseRoster(player(1));
    const int before = pendingTraceLineCount();
    team(0)->AddToFranchiseRoster(player(1));
    EXPECT_EQ(pendingTraceLineCount(), before + 1);
    EXPECT_EQ(team(0)->franchiseRoster.count(player(1)), 2);
}

TEST_F(TeamWorld, RemoveFromRosterListsTakesOnlyTheFirstEntryOfEachList)
{
    CTeam& t = *team(0);
    t.rosterForwards << player(1) << player(2) << player(1);
    t.rosterGoalies << player(1);
    t.RemoveFromRosterLists(player(1));
    EXPECT_EQ(t.rosterForwards, QList<CPlayer*>({player(2), player(1)}));
    EXPECT_TRUE(t.rosterGoalies.isEmpty());
}

TEST_F(TeamWorld, FarmTeamsFollowTheParentSlotRules)
{
    // Team 1 names team 0 in slot 2 but is inactive: not a farm team. Team 2 names it in slot 5 while
    // inactive: a farm team. Team 3 names it in slot 1 and is active.
    team(1)->parentTeams[1] = 0;
    team(1)->active = false;
    team(2)->parentTeams[4] = 0;
    team(2)->active = false;
    team(3)->parentTeams[0] = 0;
    EXPECT_EQ(team(0)->GetFarmTeam(1), 2);
    EXPECT_EQ(team(0)->GetFarmTeam(2), 3);
    EXPECT_EQ(team(0)->GetFarmTeam(3), -1);
    EXPECT_EQ(team(0)->GetFarmTeam(0), -1);
    team(1)->active = true;
    EXPECT_EQ(team(0)->GetFarmTeam(1), 1);
    team(1)->leagueId = -1;  // out of a league: slot 2 no longer counts
    EXPECT_EQ(team(0)->GetFarmTeam(1), 2);

    EXPECT_TRUE(team(3)->IsParentTeam(0));
    EXPECT_TRUE(team(3)->HasParentTeam());
    EXPECT_FALSE(team(0)->HasParentTeam());
    EXPECT_FALSE(team(0)->IsParentTeam(-1));  // even though every slot holds -1
    team(3)->parentTeams[6] = 2;
    team(3)->parentTeams[7] = 99;  // names no team
    EXPECT_EQ(team(3)->GetParentTeams(), QList<CTeam*>({team(0), team(2)}));
}

TEST(TeamNation, FollowsCityStateAndNation)
{
    CTeam team;
    EXPECT_EQ(team.GetNation(), nullptr);  // city 0 with no cities in the world
    rkv_test::MiniWorld world;
    team.cityId = 5;  // Stockholm
    EXPECT_EQ(team.GetNation(), world.sweden);
    team.cityId = 6;
    EXPECT_EQ(team.GetNation(), nullptr);
    team.cityId = 2;
    EXPECT_EQ(team.GetNation(), world.canada);
}

}  // namespace
