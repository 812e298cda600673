// The world-data tool's people: the top league's clubs, invented one by one, trade their leading skaters until
// their lineups are close, every player who moves taking his club, contract and list places along; their stars open
// young enough to hold the league's top end for seasons; the junior clubs' players come to the intake's talent.
#include "support/fixture_world.h"
#include "world_data.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "sim/season_change.h"
#include "world/nation.h"
#include "world/leagues/league.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QVector>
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

// The opening world's junior clubs come to the talent of the yearly intake: every player keeps the junior share of
// his potentials, and a skater of a nation rich in top talent may be one of the intake's exceptional prospects,
// his skill potentials raised into their range. Those draws come from the tool's own generator for them, so the
// world's generator, and everything the tool makes after the juniors, stays as it was.
TEST(MatchJuniorsToIntake, JuniorsKeepTheShareAndTheExceptionalOnesReachTheIntakesRange)
{
    rkv_test::FixtureWorld world(1);
    world.league->m_iLeagueType = LEAGUE_MAJOR_JUNIOR;
    // Canada at the top talent level only: each of its skaters is exceptional; Japan has none at that level.
    for (int level = 0; level < Nation::kTalentShareCount; ++level) {
        world.canada->talentShares[level] = level == kTopTalentLevel - 1 ? 1.0 : 0.0;
        world.japan->talentShares[level] = level == 0 ? 1.0 : 0.0;
    }
    CTeam* club = world.teams.first();
    struct Before {
        CPlayer* player;
        int offence, defence, goalie;
    };
    QVector<Before> before;
    for (int k = 0; k < 12; ++k) {
        const int nation = k % 2 ? world.japan->index : world.canada->index;
        const int position = k < 2 ? POSITION_GOALIE : k % 3 ? POSITION_CENTRE : POSITION_LEFT_DEFENCE;
        CPlayer* player = world.addFictionalPlayer(club, nation, position, 3, 17, world.league);
        before.append({player, player->OffensivePotential, player->DefensivePotential, player->GoaliePotential});
    }
    RandomGenerator worldBefore = g_WorldRandom;
    RandomGenerator prospects(world_data::kOpeningProspectsSeed);

    world_data::matchJuniorsToIntake(*club, prospects);

    EXPECT_EQ(g_WorldRandom.randInt(), worldBefore.randInt()) << "the world's generator drew nothing";
    int exceptional = 0;
    for (const Before& b : qAsConst(before)) {
        const CPlayer& p = *b.player;
        const int offenceCut = int(b.offence * world_data::kOpeningJuniorPotentialShare);
        const int defenceCut = int(b.defence * world_data::kOpeningJuniorPotentialShare);
        EXPECT_EQ(p.GoaliePotential, int(b.goalie * kJuniorGoaliePotentialShare));
        if (p.Position == POSITION_GOALIE || p.nation == world.japan->index) {
            EXPECT_EQ(p.OffensivePotential, offenceCut) << qPrintable(p.GetFullName());
            EXPECT_EQ(p.DefensivePotential, defenceCut) << qPrintable(p.GetFullName());
            continue;
        }
        ++exceptional;
        const int total = p.OffensivePotential + p.DefensivePotential;
        EXPECT_GE(total, int(kExceptionalProspectLowest) - 2) << qPrintable(p.GetFullName());
        EXPECT_LE(total, int(kExceptionalProspectHighest)) << qPrintable(p.GetFullName());
        EXPECT_GE(p.OffensivePotential, offenceCut);
        EXPECT_GE(p.DefensivePotential, defenceCut);
    }
    EXPECT_EQ(exceptional, 5);

    // A senior club's players are left as they are.
    world.league->m_iLeagueType = LEAGUE_SENIOR;
    const int offence = before.last().player->OffensivePotential;
    world_data::matchJuniorsToIntake(*club, prospects);
    EXPECT_EQ(before.last().player->OffensivePotential, offence);
}

// A top-league club's best skaters past the prime change birth dates with its lesser skaters of the same kind in
// it, the nearest to its middle first: the star opens young and the lesser skater takes his age. Younger stars, and
// the lesser players of another kind, keep theirs.
TEST(PrimeTopLeagueStars, AStarPastThePrimeTakesTheAgeOfALesserSkaterNearItsMiddle)
{
    rkv_test::FixtureWorld world(1);
    CTeam* club = world.teams.first();
    ASSERT_EQ(club->leagueId, 0);
    const int nation = world.canada->index;
    const auto add = [&](int position, int age, double ability) {
        CPlayer* player = world.addFictionalPlayer(club, nation, position, 3, age);
        player->Ability = ability;
        return player;
    };
    add(POSITION_GOALIE, 34, 9.9);
    CPlayer* star = add(POSITION_CENTRE, world_data::kStarAgeFrom + 4, 9.5);
    QList<CPlayer*> youngStars;
    for (int k = 0; k < world_data::kPrimedStars - 1; ++k)
        youngStars.append(add(POSITION_LEFT_WING, world_data::kPrimeAgeFrom + 1, 8.0 + 0.1 * k));
    const int middle = (world_data::kPrimeAgeFrom + world_data::kPrimeAgeTo) / 2;
    CPlayer* defenceman = add(POSITION_LEFT_DEFENCE, middle, 5.0);
    CPlayer* partner = add(POSITION_RIGHT_WING, middle, 5.0);
    CPlayer* older = add(POSITION_RIGHT_WING, world_data::kPrimeAgeTo, 5.0);
    CPlayer* pastIt = add(POSITION_RIGHT_WING, world_data::kPrimeAgeTo + 3, 5.0);
    const QDate starBorn = star->birthDate, partnerBorn = partner->birthDate;
    QHash<const CPlayer*, QDate> born;
    for (const CPlayer* player : club->franchiseRoster)
        born.insert(player, player->birthDate);

    world_data::primeTopLeagueStars(world.teams);

    EXPECT_EQ(star->birthDate, partnerBorn);
    EXPECT_EQ(partner->birthDate, starBorn);
    EXPECT_GE(int(star->GetAge()), world_data::kPrimeAgeFrom);
    EXPECT_LE(int(star->GetAge()), world_data::kPrimeAgeTo);
    for (const CPlayer* player : club->franchiseRoster)
        if (player != star && player != partner) {
            EXPECT_EQ(player->birthDate, born.value(player)) << qPrintable(player->GetFullName());
        }
    EXPECT_EQ(defenceman->birthDate, born.value(defenceman));
    EXPECT_EQ(older->birthDate, born.value(older));
    EXPECT_EQ(pastIt->birthDate, born.value(pastIt));
}
