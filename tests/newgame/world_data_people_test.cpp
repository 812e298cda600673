// The world-data tool's people: the top league's clubs, invented one by one, trade their leading skaters until
// their lineups are close, and every player who moves takes his club, organisation, contract and list places along.
#include "support/fixture_world.h"
#include "world_data.h"

#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

std::array<int, 6> positionCounts(const CTeam& club)
{
    std::array<int, 6> counts{};
    for (const CPlayer* player : club.franchiseRoster)
        ++counts[size_t(player->Position)];
    return counts;
}

double strengthSpread(const QList<CTeam*>& clubs)
{
    double high = 0.0, low = 1e9;
    for (const CTeam* club : clubs) {
        const double strength = world_data::lineupStrength(club->franchiseRoster);
        high = std::max(high, strength);
        low = std::min(low, strength);
    }
    return high - low;
}

}  // namespace

TEST(EvenTopLeagueClubs, TheTopLeaguesClubsTradeTheirLeadingSkatersUntilTheirLineupsAreClose)
{
    rkv_test::FixtureWorld world(4);
    world.addLeague(2);
    // Clubs of the top league from strong to weak, and a strong and a weak club of the second league.
    world.generateRosters(QList<int>{6, 2, 4, 3, 6, 1});
    QList<CTeam*> top, second;
    for (CTeam* club : qAsConst(world.teams))
        (club->leagueId == 0 ? top : second).append(club);
    ASSERT_EQ(top.size(), 4);
    ASSERT_EQ(second.size(), 2);
    // Each player of the top league holds a current contract with his club.
    for (CTeam* club : qAsConst(top))
        for (CPlayer* player : club->franchiseRoster) {
            Contract contract;
            contract.Status = CONTRACT_STATUS_CURRENT;
            contract.TeamId = club->GetId();
            contract.SetSalary(0, 0, 1000000);
            player->Contracts.append(contract);
        }

    const double spreadBefore = strengthSpread(top);
    ASSERT_GT(spreadBefore, 3.0 * world_data::kLineupStrengthBand);
    QHash<const CTeam*, std::array<int, 6>> countsBefore;
    QHash<const CPlayer*, int> clubBefore;
    QSet<CPlayer*> topPlayers;
    for (const CTeam* club : qAsConst(world.teams)) {
        countsBefore.insert(club, positionCounts(*club));
        for (CPlayer* player : club->franchiseRoster) {
            clubBefore.insert(player, club->id);
            if (club->leagueId == 0)
                topPlayers.insert(player);
        }
    }
    const QList<CPlayer*> secondRosters[2] = {second[0]->franchiseRoster, second[1]->franchiseRoster};

    world_data::evenTopLeagueClubs(world.teams);

    EXPECT_LE(strengthSpread(top), world_data::kLineupStrengthBand) << "before " << spreadBefore;
    QSet<CPlayer*> topAfter;
    int moved = 0;
    for (const CTeam* club : qAsConst(top)) {
        EXPECT_EQ(positionCounts(*club), countsBefore.value(club)) << qPrintable(club->name);
        for (CPlayer* player : club->franchiseRoster) {
            topAfter.insert(player);
            EXPECT_EQ(player->teamId, club->id);
            EXPECT_EQ(player->FranchiseId, club->id);
            const Contract* contract = player->GetContract(false, false);
            ASSERT_NE(contract, nullptr);
            EXPECT_EQ(contract->TeamId, club->id);
            if (clubBefore.value(player) != club->id) {
                ++moved;
                EXPECT_NE(player->Position, POSITION_GOALIE) << "a goalie keeps his club";
            }
        }
        // The club's position lists hold its own players, as many as before.
        EXPECT_EQ(club->rosterGoalies.size() + club->rosterDefencemen.size() + club->rosterForwards.size(),
                  club->franchiseRoster.size());
        for (const QList<CPlayer*>* list : {&club->rosterGoalies, &club->rosterDefencemen, &club->rosterForwards})
            for (CPlayer* player : *list)
                EXPECT_TRUE(club->franchiseRoster.contains(player)) << qPrintable(player->GetFullName());
    }
    EXPECT_GT(moved, 0);
    EXPECT_EQ(topAfter, topPlayers) << "the top league's players stay in it";
    // The second league's clubs keep their rosters as they were.
    EXPECT_EQ(second[0]->franchiseRoster, secondRosters[0]);
    EXPECT_EQ(second[1]->franchiseRoster, secondRosters[1]);
}

// A club's lineup strength: the twelve best forwards weighed by their line's share of the even-strength time,
// the six best defencemen by their pair's; goalies and the players beyond them count for nothing.
TEST(EvenTopLeagueClubs, ALineupsStrengthWeighsItsBestForwardsAndDefencemenByTheirTime)
{
    rkv_test::FixtureWorld world(1);
    CTeam* club = world.teams.first();
    QList<CPlayer*> roster;
    const auto add = [&](int position, double ability) {
        CPlayer* player = world.addFictionalPlayer(club, 0, position, 3);
        player->Ability = ability;
        roster.append(player);
    };
    add(POSITION_GOALIE, 10.0);
    for (int k = 0; k < 13; ++k)
        add(k % 3 == 0 ? POSITION_CENTRE : k % 3 == 1 ? POSITION_LEFT_WING : POSITION_RIGHT_WING, 1.0);
    for (int k = 0; k < 7; ++k)
        add(k % 2 ? POSITION_RIGHT_DEFENCE : POSITION_LEFT_DEFENCE, 1.0);
    // Twelve forwards of 1 weigh 3 (the three forwards on the ice), six defencemen of 1 weigh 2.
    EXPECT_NEAR(world_data::lineupStrength(roster), 5.0, 1e-9);
    // The best forward counts with the first line's share.
    roster.at(1)->Ability = 2.0;
    EXPECT_NEAR(world_data::lineupStrength(roster), 5.36, 1e-9);
}
