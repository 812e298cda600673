// The computer's cap-hit reduction and signings: which players leave a club over its cap, and the length and
// salary of the contracts a computer club signs or offers with a seeded generator.
#include "world/leagues/league_test_helpers.h"
#include "world/players/contract.h"
#include "world/person_services.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using rkv_test::LeagueWorld;

// Ages and the club routines read today from the world state the fixture installs.
QDate stateDate()
{
    return g_WorldState->current_date;
}

constexpr uint32_t kSeed = 4711;

void reseedTeamCapRelief()
{
    g_Random.seed(kSeed);
    g_Random.reload();
}

// The next draws of the reseeded generator as values in [0, 1]; the generator is reseeded again afterwards.
std::vector<double> upcomingDraws(int count)
{
    reseedTeamCapRelief();
    std::vector<double> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(double(g_Random.randInt()) / 4294967295.0);
    reseedTeamCapRelief();
    return draws;
}

// The draws a routine took, from the generator as it was before to the generator as it is now.
std::vector<double> drawsBetween(const RandomGenerator& before, const RandomGenerator& now)
{
    const auto sameStream = [](RandomGenerator a, RandomGenerator b) {
        for (int i = 0; i < 16; ++i)
            if (a.randInt() != b.randInt())
                return false;
        return true;
    };
    std::vector<double> draws;
    RandomGenerator probe = before;
    while (!sameStream(probe, now) && draws.size() < 100000)
        draws.push_back(double(probe.randInt()) / 4294967295.0);
    return draws;
}

class CapReliefWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_PersonWorldServices.currentDate = &stateDate;
        league = world.addLeague();
        league->m_nSeasonPhase = SEASON_OFFSEASON;
        league->m_iSalaryAnchors[1] = 1000000;  // thresholds 1.15M and 1.65M
        rules = g_RulesList.at(league->GetRulesIndex());
        rules->ActiveRoster = 23;
        rules->DressedList = 99;
        rules->MinimumSalary = 500000;
        rules->Trading = false;
        club = world.addTeam(league->m_iId);
        other = world.addTeam(league->m_iId);
    }

    // A skater (position 1 defence, 4 centre) of an organisation playing for the club, on its position list.
    CPlayer* addSkater(int position, double ability, int32_t capHit, CTeam* organisation = nullptr)
    {
        organisation = organisation ? organisation : club;
        CPlayer* player = world.addPlayer(club->id);
        player->FranchiseId = organisation->id;
        player->Ability = ability;
        player->birthDate = QDate(1990, 1, 1);
        player->SetPositionRating(uint16_t(position), 0, 60);
        player->AddContract();
        player->Contracts.last().TeamId = organisation->id;
        player->Contracts.last().SetSalary(0, 0, capHit);
        (position <= 2 ? club->rosterDefencemen : club->rosterForwards).append(player);
        return player;
    }
    void fillRoster(int forwards, int defencemen, int32_t capHit = 1000000)
    {
        for (int i = 0; i < forwards; ++i)
            addSkater(4, 6.0 + i * 0.1, capHit);
        for (int i = 0; i < defencemen; ++i)
            addSkater(1, 6.0 + i * 0.1, capHit);
    }

    void TearDown() override { g_PersonWorldServices.currentDate = nullptr; }

    LeagueWorld world;
    CLeague* league = nullptr;
    LeagueRules* rules = nullptr;
    CTeam* club = nullptr;
    CTeam* other = nullptr;
};

TEST_F(CapReliefWorld, AFranchisePlayerWithoutAContractIsNotMovable)
{
    fillRoster(14, 7);
    CPlayer* uncontracted = addSkater(4, 1.0, 1000000);  // the weakest forward
    uncontracted->Contracts.clear();
    rules->BuriedCapRelief = 0;

    // Taken off on his own: refused, nothing moved and nothing saved.
    int32_t over = 1000000;
    EXPECT_FALSE(club->KiRemoveForCapRoom(uncontracted, over));
    EXPECT_EQ(over, 1000000);
    EXPECT_EQ(uncontracted->RosterStatus, 0);
    EXPECT_TRUE(uncontracted->Transactions.isEmpty());

    // In the thinning he is passed over; the next weakest forward goes to the reserve list instead.
    int32_t capRoom = -400000;
    club->KiReduceCapHit(capRoom, nullptr);
    EXPECT_GE(capRoom, 0);
    EXPECT_TRUE(club->rosterForwards.contains(uncontracted));
    EXPECT_EQ(uncontracted->RosterStatus, 0);
    int onReserve = 0;
    for (const CPlayer* player : g_PlayerList)
        onReserve += player->RosterStatus == 3 ? 1 : 0;
    EXPECT_EQ(onReserve, 1);
    EXPECT_EQ(g_PlayerList.first()->RosterStatus, 3);  // the 6.0 forward
}

TEST_F(CapReliefWorld, ForwardsAndDefencemenAreThinnedToTheirShareOfTheRoster)
{
    fillRoster(16, 9);
    // Each player sent to the reserve list frees his whole 1,000,000 (he counts nothing there): five of them free
    // the whole excess.
    rules->BuriedCapRelief = 0;
    int32_t capRoom = -5000000;
    club->KiReduceCapHit(capRoom, nullptr);
    EXPECT_EQ(capRoom, 0);
    // 0.565 x 23 and 0.304 x 23 rounded up. Without farm teams the weakest go to the reserve list.
    EXPECT_EQ(club->rosterForwards.size(), 13);
    EXPECT_EQ(club->rosterDefencemen.size(), 7);
    int onReserve = 0;
    for (const CPlayer* player : g_PlayerList)
        if (player->RosterStatus == 3) {
            ++onReserve;
            EXPECT_LT(player->Ability, 6.45);  // the walk moves on past each removed player's place
            ASSERT_FALSE(player->Transactions.isEmpty());
            EXPECT_EQ(player->Transactions.last().Text, QStringLiteral("Sent To Reserve"));
        }
    EXPECT_EQ(onReserve, 5);
}

TEST_F(CapReliefWorld, OfTwoNearlyEqualForwardsTheMoreExpensiveGoesFirst)
{
    fillRoster(12, 7);
    CPlayer* cheap = addSkater(4, 5.0, 900000);
    CPlayer* expensive = addSkater(4, 5.2, 2000000);
    int32_t capRoom = -100000;
    club->KiReduceCapHit(capRoom, nullptr);
    EXPECT_EQ(expensive->RosterStatus, 3);
    EXPECT_EQ(cheap->RosterStatus, 0);
    EXPECT_EQ(club->rosterForwards.size(), 13);
}

TEST_F(CapReliefWorld, BenchCutStopsOnceAMinimumSalaryPlayerFits)
{
    fillRoster(11, 7, 500000);  // the club's own on the minimum salary: none frees more than a loaned player
    CPlayer* weakest = addSkater(4, 1.0, 700000, other);  // loaned in: relief is the minimum salary
    CPlayer* next = addSkater(4, 3.0, 700000, other);
    int32_t capRoom = -100000;
    // A = 0.6M: pass 1 finds no relief above it; pass 2 (0.45M) takes the weakest, leaving 0.4M of room,
    // then pass 1 of the next cycle (A = 0.1M) takes the next one and ends the cut.
    club->KiReduceCapHit(capRoom, nullptr);
    EXPECT_EQ(weakest->RosterStatus, 3);
    EXPECT_EQ(next->RosterStatus, 3);
    EXPECT_EQ(capRoom, 900000);
    EXPECT_GE(capRoom, rules->MinimumSalary);
}

TEST_F(CapReliefWorld, PlayersRatedAtLeastTheReferencePlayerAreNotCut)
{
    fillRoster(11, 7);
    CPlayer* weakest = addSkater(4, 1.0, 700000, other);
    CPlayer* next = addSkater(4, 3.0, 700000, other);
    CPlayer* reference = world.addPlayer(-1);
    reference->Ability = 2.0;
    reference->birthDate = QDate(1990, 1, 1);
    int32_t capRoom = -100000;
    club->KiReduceCapHit(capRoom, reference);
    EXPECT_EQ(weakest->RosterStatus, 3);
    EXPECT_EQ(next->RosterStatus, 0);
    EXPECT_EQ(capRoom, 400000);
}

TEST_F(CapReliefWorld, WithoutBuyoutsInTheRegularSeasonNobodyCanBeReleased)
{
    CTeam* farm = world.addTeam(-1);  // a farm team that may take nobody
    farm->parentTeams[2] = club->id;
    ASSERT_EQ(club->GetFarmTeam(1), farm->id);
    CPlayer* player = addSkater(4, 5.0, 1000000);
    league->m_nSeasonPhase = SEASON_REGULAR;
    rules->BuyoutRegSeason = false;
    int32_t over = 1000000;
    EXPECT_FALSE(club->KiRemoveForCapRoom(player, over));
    EXPECT_EQ(over, 1000000);
    EXPECT_EQ(club->rosterForwards.size(), 1);

    // In the offseason he is bought out: the saving is his cap hit less a year of compensation
    // (1M x 0.67 / 2).
    league->m_nSeasonPhase = SEASON_OFFSEASON;
    club->payroll = 1000000;
    EXPECT_TRUE(club->KiRemoveForCapRoom(player, over));
    EXPECT_EQ(over, 1000000 - 665000);
    EXPECT_EQ(club->payroll, 1000000 - 665000);
    EXPECT_TRUE(club->rosterForwards.isEmpty());
}

TEST_F(CapReliefWorld, RemovingAProspectLowersTheProspectCount)
{
    rules->ProspectsAge = 99;
    CPlayer* player = addSkater(4, 5.0, 1000000);
    club->prospectCount = 1;
    int32_t over = 0;
    ASSERT_TRUE(club->KiRemoveForCapRoom(player, over));
    EXPECT_EQ(club->prospectCount, 0);
    CPlayer* second = addSkater(4, 5.0, 1000000);
    ASSERT_TRUE(club->KiRemoveForCapRoom(second, over));
    EXPECT_EQ(club->prospectCount, 0);  // never below 0
}

struct LengthCase
{
    const char* name;
    int32_t maximumAge;
    uint16_t allowance;
    int overageMembers;
    bool checkCount;
    bool nextSeason;
    int birthYear;
    uint16_t shortRule;
    bool ownPlayer;
    uint16_t expected;
};

TEST_F(CapReliefWorld, LongestContractFollowsAgeLimitShortRuleAndLengthCaps)
{
    rules->MaxContractYearsOther = 8;
    rules->MaxContractYearsOwn = 3;
    const LengthCase cases[] = {
        {"19 with maximum age 20", 20, 0, 0, false, false, 2001, 0, false, 2},
        {"19 with maximum age 20, next season", 20, 0, 0, false, true, 2001, 0, false, 1},
        {"allowance without count check", 20, 1, 0, false, false, 2001, 0, false, 1},
        {"allowance, count not above it", 20, 1, 1, true, false, 2001, 0, false, 2},
        {"allowance, count above it", 20, 1, 2, true, false, 2001, 0, false, 1},
        {"past the maximum age", 20, 0, 0, false, false, 1995, 0, false, 0},
        {"short-contract rule at its age limit", 99, 0, 0, false, false, 1999, 1, false, 4},
        {"short-contract rule past its age limit", 99, 0, 0, false, false, 1998, 1, false, 8},
        {"own player: re-signing limit", 99, 0, 0, false, false, 1998, 0, true, 3},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (CPlayer* player : g_PlayerList)
            player->retired = true;
        rules->MaximumAge = c.maximumAge;
        rules->OveragePlayers = c.allowance;
        rules->ContractLimits[0] = c.shortRule;
        rules->ContractLimits[1] = 21;
        for (int i = 0; i < c.overageMembers; ++i)
            addSkater(4, 5.0, 1000000)->birthDate = QDate(2000, 1, 1);
        CPlayer* player = world.addPlayer(-1);
        player->birthDate = QDate(c.birthYear, 6, 1);
        player->FranchiseId = c.ownPlayer ? club->id : -1;
        EXPECT_EQ(club->GetMaxContractLength(player, c.checkCount, c.nextSeason), c.expected);
    }
    EXPECT_EQ(club->GetMaxContractLength(nullptr, false, false), 0);
}

TEST_F(CapReliefWorld, PromisedRoleCountsATeamPlayerTwiceAndTheLaterPlaceDecides)
{
    rules->MaximumAge = 99;
    QList<CPlayer*> team;
    for (int i = 0; i < 7; ++i) {
        CPlayer* player = world.addPlayer(club->id);
        player->Overall = uint16_t(90 - 10 * i);
        player->birthDate = QDate(1990, 1, 1);
        team.append(player);
    }
    CPlayer* freeAgent = world.addPlayer(-1);
    freeAgent->Overall = 85;
    freeAgent->birthDate = QDate(1990, 1, 1);
    EXPECT_EQ(club->GetPromisedTeamRole(freeAgent->id), 0);    // second of eight
    EXPECT_EQ(club->GetPromisedTeamRole(team.at(1)->id), 1);   // places 2 and 3: the later one
    EXPECT_EQ(club->GetPromisedTeamRole(team.at(0)->id), 0);   // places 1 and 2
    CPlayer* youngster = world.addPlayer(-1);
    youngster->Overall = 35;
    youngster->birthDate = QDate(2001, 1, 1);  // 19, seventh of eight: a normal player becomes a top prospect
    EXPECT_EQ(club->GetPromisedTeamRole(youngster->id), 4);
    youngster->Overall = 10;
    for (int i = 0; i < 12; ++i)
        world.addPlayer(club->id)->Overall = 50;
    EXPECT_EQ(club->GetPromisedTeamRole(youngster->id), 5);
}

TEST_F(CapReliefWorld, CheapJuniorSigningPaysTheFixedSalaryForADrawnLength)
{
    league->m_iLeagueType = LEAGUE_MAJOR_JUNIOR;
    rules->MaximumAge = 99;
    CPlayer* player = world.addPlayer(-1);
    player->birthDate = QDate(2003, 1, 1);
    player->SetPositionRating(1, 0, 60);
    player->AddContract();
    Contract& earlier = player->Contracts.last();
    earlier.TeamId = club->id;
    earlier.Status = CONTRACT_STATUS_OFFER;
    earlier.SetSalary(0, 0, 7000);
    club->offeredMoneySum = 7000;

    const int years = std::min(4, int(1 + 4 * upcomingDraws(1).at(0)));
    EXPECT_EQ(club->KiSignCheapFreeAgent(player, 100, -1, true, false), 3000);
    ASSERT_EQ(player->Contracts.size(), 2);
    EXPECT_EQ(player->Contracts.first().Status, CONTRACT_STATUS_DECLINED);
    const Contract& signed_ = player->Contracts.last();
    EXPECT_EQ(signed_.Type, CONTRACT_TYPE_JUNIOR);
    EXPECT_EQ(signed_.GetYearsLeft(), years);
    for (int slot = 0; slot < years; ++slot) {
        EXPECT_EQ(signed_.GetSalary(slot, 0), 3000);
        EXPECT_EQ(signed_.GetSalary(slot, 1), 3000);
    }
    // The offer is signed at once: it becomes his current contract and leaves the club's open-offer money.
    EXPECT_EQ(signed_.Status, CONTRACT_STATUS_CURRENT);
    EXPECT_EQ(player->FranchiseId, club->id);
    EXPECT_EQ(club->offeredMoneySum, 0);
    EXPECT_EQ(club->prospectCount, 1);
    EXPECT_TRUE(club->rosterDefencemen.contains(player));
}

struct CheapSalaryCase
{
    const char* name;
    int32_t maxSalary;
    int32_t minSalary;
    int32_t high;
    int32_t expected;
};

TEST_F(CapReliefWorld, CheapSeniorSigningKeepsItsSalaryWithinTheBoundsInOrder)
{
    league->m_iLeagueType = LEAGUE_SENIOR;
    const CheapSalaryCase cases[] = {
        {"no bounds: the minimum salary", -1, -1, 0, 500000},
        {"a floor above the minimum", -1, 800000, 0, 800000},
        {"the floor wins over the ceiling", 600000, 800000, 0, 800000},
        {"the league's high level caps last", -1, 800000, 700000, 700000},
    };
    for (const CheapSalaryCase& c : cases) {
        SCOPED_TRACE(c.name);
        league->m_iSalaryAnchors[3] = c.high;
        CPlayer* player = world.addPlayer(-1);
        player->birthDate = QDate(1995, 1, 1);
        EXPECT_EQ(club->KiSignCheapFreeAgent(player, c.maxSalary, c.minSalary, false, false), c.expected);
        EXPECT_EQ(player->Contracts.last().GetYearsLeft(), 1);
    }
}

TEST_F(CapReliefWorld, ComputerOfferTakesSalaryShareAnswerDaysRoundsAndLengthFromTheGenerator)
{
    rules->MaxContractYearsOwn = 5;
    CPlayer* player = world.addPlayer(-1);
    player->birthDate = QDate(1995, 1, 1);
    player->PotentialRating = 6.0;
    club->storedPlayerList2.append(player);

    reseedTeamCapRelief();
    const RandomGenerator before = g_Random;
    club->KiSignPlayer(player);

    // The player's demand draws first; the offer's own four draws are the last ones taken.
    const std::vector<double> taken = drawsBetween(before, g_Random);
    ASSERT_GE(taken.size(), 4u);
    const double* draws = taken.data() + taken.size() - 4;
    const int percentage = std::min(99, int(100 * draws[0]));
    const int32_t minor = percentage > 75 ? 75000 : (percentage > 50 ? 62500 : 50000);
    const int days = std::min(3, int(1 + 3 * draws[1]));
    const int rounds = std::min(7, int(3 + 5 * draws[2]));
    const int years = std::min(3, int(1 + 3 * draws[3]));
    ASSERT_EQ(player->Contracts.size(), 1);
    const Contract& offer = player->Contracts.last();
    EXPECT_EQ(offer.Status, CONTRACT_STATUS_OFFER);
    EXPECT_EQ(offer.Type, CONTRACT_TYPE_STANDARD);
    EXPECT_EQ(offer.GetSalary(0, 0), 500000);  // nothing demanded: the minimum salary
    EXPECT_EQ(offer.GetSalary(0, 1), minor);
    EXPECT_EQ(offer.DaysUntilAnswer, days);
    EXPECT_EQ(offer.RoundsLeft, rounds);
    EXPECT_EQ(offer.GetYearsLeft(), years);
    EXPECT_EQ(offer.TerminationLeague, -1);
    EXPECT_EQ(club->offeredMoneySum, 500000);
    EXPECT_FALSE(club->storedPlayerList2.contains(player));
}

}  // namespace
