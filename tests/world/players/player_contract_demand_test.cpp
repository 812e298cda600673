// What a player asks of an offer, how he lowers it during talks, and the contracts he is given: the
// organisation's contract, a club's open offer and a generated running contract.
#include "support/world_date_hook.h"
#include "world/leagues/league_test_helpers.h"
#include "world/stat_lines.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// One senior league with a club; the player is a free agent of the given age on 15 January 2020.
struct DemandWorld
{
    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook today;
    CLeague* league = nullptr;
    // Changes made through this pointer must come before the call under test, since each test
    // builds its own world and sets the rule values it needs there.
    LeagueRules* rules = nullptr;
    CTeam* club = nullptr;
    CPlayer* player = nullptr;

    explicit DemandWorld(int age)
    {
        league = world.addLeague();
        league->m_iLeagueType = LEAGUE_SENIOR;
        league->m_dLevel = 1.0;
        rules = g_RulesList.first();
        club = world.addTeam(league->m_iId);
        player = world.addPlayer();
        player->Position = POSITION_CENTRE;
        // On 15 January 2020 the birthday of 1 February has not yet come round, so the year is
        // counted back from 2019. For an age of 27 this gives 1 February 1992, and he is still 27
        // on that day. A birthday before 15 January would make him a year older than the test
        // asks.
        player->birthDate = QDate(2019 - age, 2, 1);
    }
    // An open offer of the club with equal salaries for `years` seasons; its index.
    int addOffer(int32_t teamId, int32_t salary, int years)
    {
        player->AddContract();
        Contract& c = player->Contracts.last();
        c.TeamId = teamId;
        c.Status = CONTRACT_STATUS_OFFER;
        // With `years` at 0 no salary is set at all, which gives a blank offer whose demand the
        // tests then have worked out. Columns 0 and 1 are the major and minor salary of the
        // season; they get the same amount.
        for (int slot = 0; slot < years; ++slot) {
            c.SetSalary(slot, 0, salary);
            c.SetSalary(slot, 1, salary);
        }
        // An index still finds this contract after another offer has been appended, so a test can
        // add two offers and then change either.
        return player->Contracts.size() - 1;
    }
};

// The player already holds an offer he has chosen and will sign, from a league of level 1.0, when
// a club of a 0.7 league asks for his demand. Both passes use a fresh world and differ only in
// PrefersStrongerLeague.
TEST(PlayerContractDemand, ChosenOfferOfAStrongerLeagueDeclinesOrCopiesTheTerms)
{
    for (const bool prefersStronger : {true, false}) {
        SCOPED_TRACE(prefersStronger ? "prefers the stronger league" : "takes any league");
        DemandWorld w(27);
        w.league->m_dLevel = 0.7;
        CLeague* top = w.world.addLeague();
        top->m_iLeagueType = LEAGUE_SENIOR;
        top->m_dLevel = 1.0;
        CTeam* topClub = w.world.addTeam(top->m_iId);
        const int chosen = w.addOffer(topClub->id, 1000000, 2);
        w.player->Contracts[chosen].ChosenOffer = true;
        w.player->Contracts[chosen].WillSign = true;
        w.player->PrefersStrongerLeague = prefersStronger;
        // No salary or length is given here, so the terms checked below can only come from the
        // chosen offer.
        const int index = w.addOffer(w.club->id, 0, 0);

        w.player->SetContractDemand(index, false, false);

        const Contract& c = w.player->Contracts.at(index);
        if (prefersStronger) {
            EXPECT_EQ(c.Status, CONTRACT_STATUS_DECLINED);
            EXPECT_EQ(c.Demand, 0);
        } else {
            // The years are taken over as they are and the money goes up by a tenth: 1,000,000 for
            // 2 seasons becomes a demand of 1,100,000 for 2 seasons.
            EXPECT_EQ(c.Status, CONTRACT_STATUS_OFFER);
            EXPECT_EQ(c.Demand, 1100000);
            EXPECT_EQ(c.DemandedYears, 2);
        }
    }
}

// The chosen rival offer runs for 4 seasons, a length no case expects, so a result copied from it
// would show up. The rival club plays in the same league, which keeps the stronger-league refusal
// out of these cases.
TEST(PlayerContractDemand, EntryLevelLengthByAgeAndTheOneYearRule)
{
    struct Case
    {
        int age;
        double leagueLevel;
        double ability;
        int expectedYears;
    };
    // The first four rows change only the age. The last repeats age 21 with a lower league level
    // and a higher ability, so the drop from 3 years to 1 comes from those two values.
    const Case cases[] = {
        {21, 1.0, 5.0, 3}, {22, 1.0, 5.0, 2}, {23, 1.0, 5.0, 2}, {24, 1.0, 5.0, 1},
        // A star below the top level only signs for a season.
        {21, 0.8, 9.0, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "age " << k.age << ", level " << k.leagueLevel);
        DemandWorld w(k.age);
        w.league->m_dLevel = k.leagueLevel;
        w.player->Ability = k.ability;
        w.player->PrefersStrongerLeague = false;
        CTeam* other = w.world.addTeam(w.league->m_iId);
        const int chosen = w.addOffer(other->id, 900000, 4);
        w.player->Contracts[chosen].ChosenOffer = true;
        w.player->Contracts[chosen].WillSign = true;
        const int index = w.addOffer(w.club->id, 0, 0);
        w.player->Contracts[index].Type = CONTRACT_TYPE_ENTRY_LEVEL;
        // The value starts above the league's ceiling, and the call must cut it from 2,000,000 to
        // 950,000 in every case, whatever length comes out.
        w.player->Contracts[index].EntryLevelValue = 2000000;
        w.rules->EntryLevelMax = 950000;

        w.player->SetContractDemand(index, false, false);

        EXPECT_EQ(w.player->Contracts.at(index).DemandedYears, k.expectedYears);
        EXPECT_EQ(w.player->Contracts.at(index).EntryLevelValue, 950000);
    }
}

// The length is drawn at random, so each age is run with 60 fixed seeds, 100 to 159, and the
// lengths that turn up are collected. The same seeds give the same draws on every run.
TEST(PlayerContractDemand, StandardLengthStaysWithinTheAgeRowOfTheTable)
{
    struct Case
    {
        int age;
        std::set<int> allowed;
    };
    // Potential not above the league's average level: the "otherwise" column.
    const Case cases[] = {{22, {4, 5, 6}}, {28, {3, 4, 5}}, {32, {1, 2, 3}}, {35, {1, 2}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "age " << k.age);
        std::set<int> seen;
        for (int round = 0; round < 60; ++round) {
            DemandWorld w(k.age);
            // Seeding follows the building of the world, so draws made during that set-up cannot
            // shift the ones tested here.
            g_Random.seed(uint32_t(100 + round));
            g_Random.reload();
            w.league->m_nAbilityLevels[RATING_AVERAGE] = 500;
            w.league->m_nAbilityLevels[RATING_GOOD] = 700;
            w.league->m_nAbilityLevels[RATING_MAX] = 900;
            // A potential of 400 lies under the average level of 500 set above, which keeps every
            // age in the column the table of cases is written for.
            w.player->PotentialOverall = 400;
            w.player->Overall = 400;
            const int index = w.addOffer(w.club->id, 0, 0);
            w.player->SetContractDemand(index, false, false);
            seen.insert(w.player->Contracts.at(index).DemandedYears);
        }
        // This loop names a length outside the row; the comparison after it also fails when a
        // length of the row is never drawn.
        for (int years : seen)
            EXPECT_TRUE(k.allowed.count(years)) << years << " years";
        // Every length of the row turns up over the draws.
        EXPECT_EQ(seen, k.allowed);
    }
}

// Two kinds of bad input are covered: a contract whose club id, 77, belongs to no club in this
// world, and the positions 5, -1 and 9, which lie outside the list of one contract.
TEST(PlayerContractDemand, MissingContractOrClubChangesNothing)
{
    DemandWorld w(25);
    const int index = w.addOffer(77, 500000, 1);
    // A copy is needed here, because a reference would compare the contract with itself after the
    // calls.
    const Contract before = w.player->Contracts.at(index);
    w.player->SetContractDemand(index, false, false);
    w.player->SetContractDemand(5, false, false);
    w.player->SetContractDemand(-1, false, false);
    // The score comes first and the contract's index second, the reverse of SetContractDemand,
    // which starts with the index. Both are integers, so swapped arguments would still compile.
    w.player->ReduceContractDemand(3, index);
    w.player->ReduceContractDemand(3, 9);
    EXPECT_EQ(w.player->Contracts.size(), 1);
    EXPECT_EQ(w.player->Contracts.at(index).Demand, before.Demand);
    EXPECT_EQ(w.player->Contracts.at(index).Status, before.Status);
}

TEST(PlayerContractDemand, LoweredDemandMeetsTheOfferWhenTheLengthMatches)
{
    struct Case
    {
        const char* name;
        int32_t score;
        int32_t demand;
        int32_t expectedDemand;
        bool willSign;
    };
    const Case cases[] = {
        // 1% off 1,005,000 is at most the offer's 1,000,000: the demand becomes the offer.
        {"a near offer", 8, 1005000, 1000000, true},
        // An uneven salary structure never signs, however close.
        {"uneven salaries", 30, 1005000, 1000000, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DemandWorld w(28);
        const int index = w.addOffer(w.club->id, 1000000, 2);
        Contract& c = w.player->Contracts[index];
        c.Demand = k.demand;
        // The offer also runs for 2 seasons, so length is no obstacle and the money decides.
        c.DemandedYears = 2;
        // Mood and WillSign start at the opposite of what the near offer should end with, so the
        // checks prove that the call set them.
        c.SalaryMood = 1;
        c.WillSign = false;
        w.player->ReduceContractDemand(k.score, index);
        // In the near case 1% off 1,005,000 leaves 994,950. That is below the offer, and the
        // demand stops at 1,000,000 instead of falling under it.
        EXPECT_EQ(w.player->Contracts.at(index).Demand, k.expectedDemand);
        EXPECT_EQ(w.player->Contracts.at(index).SalaryMood, 0);
        EXPECT_EQ(w.player->Contracts.at(index).WillSign, k.willSign);
    }
}

// The generator is not seeded again between the 200 rolls, so they are not repeats of one draw.
// The first roll that passes ends the test.
TEST(PlayerContractDemand, BridgeRollWithANegativeScoreNeverPasses)
{
    DemandWorld w(24);
    w.rules->RestrictedAge = 27;
    w.player->Loyalty = 0;
    w.player->Greed = 20;
    w.player->Aging = 0;
    const int index = w.addOffer(w.club->id, 0, 0);
    for (int round = 0; round < 200; ++round)
        ASSERT_FALSE(w.player->RollBridgeContract(w.player->Contracts.at(index)));
}

// --- Contract creation ---

struct CreationCase
{
    const char* name;
    int age;
    int seasonLines;  // in the league
    // Pairs of age and contract years, in the order they are added to the rules.
    std::vector<std::pair<int, int>> entryRows;
    // Zero means no ceiling, and the salary is then expected to equal the demand.
    int32_t entryLevelMax;
    uint16_t expectedType;
    int expectedYears;  // -1: not checked
};

TEST(PlayerContractCreation, OrganisationContractTypeAndLength)
{
    // With the rows 18, 21 and 24, a player of 20 is covered by both 21 and 24; the last one
    // counts and gives 1 year, not the 2 of the nearest row. At 25 no row reaches him, and he gets
    // 3 years, the same as with no rows at all.
    const CreationCase cases[] = {
        {"two seasons there: entry level", 19, 2, {{18, 3}, {21, 2}, {24, 1}}, 0, CONTRACT_TYPE_ENTRY_LEVEL, 1},
        {"three seasons there: standard", 19, 3, {{18, 3}, {21, 2}, {24, 1}}, 0, CONTRACT_TYPE_STANDARD, 1},
        {"20 takes the last row at or above his age", 20, 0, {{18, 3}, {21, 2}, {24, 1}}, 0,
         CONTRACT_TYPE_ENTRY_LEVEL, 1},
        {"25 is above every row: three", 25, 0, {{18, 3}, {21, 2}, {24, 1}}, 0, CONTRACT_TYPE_ENTRY_LEVEL, 3},
        {"entry-level ceiling", 20, 0, {}, 600000, CONTRACT_TYPE_ENTRY_LEVEL, 3},
    };
    for (const CreationCase& k : cases) {
        SCOPED_TRACE(k.name);
        DemandWorld w(k.age);
        w.rules->EntryLevelContracts = true;
        w.rules->EntryLevelMax = k.entryLevelMax;
        for (const auto& row : k.entryRows)
            w.rules->AddEntryLevelRow(row.first, row.second);
        // The organisation's contract depends on this id: the test further down that leaves it
        // unset gets no contract.
        w.player->FranchiseId = w.club->id;
        w.player->teamId = w.club->id;
        for (int i = 0; i < k.seasonLines; ++i) {
            auto* line = new SkaterSeasonLine;
            line->year = uint16_t(2016 + i);
            line->teamId = uint16_t(w.club->id);
            line->leagueId = uint16_t(w.league->m_iId);
            line->gamesPlayed = 40;
            w.player->SkaterSeasonLines.append(line);
        }
        // A running contract is put in place first, to show that the new one ends it and is
        // appended behind it at index 1.
        const int old = w.addOffer(w.club->id, 400000, 1);
        w.player->Contracts[old].Status = CONTRACT_STATUS_CURRENT;

        w.player->CreateNewContract(true, 0, false, false);

        ASSERT_EQ(w.player->Contracts.size(), 2);
        EXPECT_EQ(w.player->Contracts.at(old).Status, CONTRACT_STATUS_ENDED);
        const Contract& c = w.player->Contracts.last();
        EXPECT_EQ(c.Index, 1);
        EXPECT_EQ(c.Status, CONTRACT_STATUS_CURRENT);
        EXPECT_EQ(c.Type, k.expectedType);
        EXPECT_EQ(c.TeamId, w.club->id);
        if (k.expectedYears >= 0) {
            EXPECT_EQ(c.GetLength(), k.expectedYears);
        }
        // The demand is not fixed by the test, so the expected salary is worked out from the
        // contract's own. Under the ceiling of 600,000 a demand of 800,000 would pay 600,000,
        // while one of 500,000 would stay.
        const int32_t expectedSalary =
            k.expectedType == CONTRACT_TYPE_ENTRY_LEVEL && k.entryLevelMax > 0 ? std::min(c.Demand, k.entryLevelMax)
                                                                               : c.Demand;
        EXPECT_EQ(c.GetSalary(0, 0), expectedSalary);
    }
}

TEST(PlayerContractCreation, JuniorContractsLastOneToFiveSeasonsAtTheJuniorSalary)
{
    for (const int32_t kind : {LEAGUE_MAJOR_JUNIOR, LEAGUE_JUNIOR_A}) {
        SCOPED_TRACE(kind);
        std::set<int> lengths;
        for (int round = 0; round < 40; ++round) {
            DemandWorld w(17);
            g_Random.seed(uint32_t(round + 1));
            g_Random.reload();
            w.league->m_iLeagueType = kind;
            w.player->FranchiseId = w.club->id;
            w.player->CreateNewContract(true, 0, false, false);
            ASSERT_EQ(w.player->Contracts.size(), 1);
            const Contract& c = w.player->Contracts.last();
            EXPECT_EQ(c.Type, CONTRACT_TYPE_JUNIOR);
            EXPECT_EQ(c.Status, CONTRACT_STATUS_CURRENT);
            EXPECT_EQ(c.GetSalary(0, 0), kind == LEAGUE_MAJOR_JUNIOR ? 3000 : 1000);
            lengths.insert(c.GetLength());
        }
        // Five needs the top draw itself, so only one to four are sure to turn up.
        for (int years : {1, 2, 3, 4})
            EXPECT_TRUE(lengths.count(years)) << years << " years";
        // The set is sorted, so its last element is the longest contract drawn. It cannot be empty
        // here, as each completed round has added a length.
        EXPECT_LE(*lengths.rbegin(), 5);
    }
}

// Neither a player without an organisation nor the unknown club id 42 may leave a contract behind.
// The last call, with a real club, shows that the same player does get an open offer.
TEST(PlayerContractCreation, NothingWithoutOrganisationOrClub)
{
    DemandWorld w(25);
    w.player->CreateNewContract(true, 0, false, false);
    w.player->SetNewContractOfferIni(42);
    EXPECT_TRUE(w.player->Contracts.isEmpty());
    w.player->SetNewContractOfferIni(w.club->id);
    ASSERT_EQ(w.player->Contracts.size(), 1);
    EXPECT_EQ(w.player->Contracts.last().Status, CONTRACT_STATUS_OFFER);
    EXPECT_EQ(w.player->Contracts.last().TeamId, w.club->id);
}

TEST(PlayerContractCreation, GeneratedContractsKeepTheMinorSalaryAtMostTheMajor)
{
    for (int round = 0; round < 40; ++round) {
        // Ages run from 19 to 33 and start over after 15 rounds, so the 40 rounds cover both young
        // and older players.
        DemandWorld w(19 + round % 15);
        g_Random.seed(uint32_t(round + 7));
        g_Random.reload();
        w.league->m_iSalaryAnchors[0] = 500000;
        w.league->m_iSalaryAnchors[1] = 1000000;
        w.league->m_iSalaryAnchors[2] = 2500000;
        w.league->m_iSalaryAnchors[3] = 6000000;
        w.rules->MinimumSalary = 450000;
        w.rules->EntryLevelContracts = true;
        w.rules->EntryLevelMax = 925000;
        w.rules->MinimumAge = 18;
        w.player->GenerateFictionalContract(w.club);
        ASSERT_EQ(w.player->Contracts.size(), 1);
        const Contract& c = w.player->Contracts.last();
        EXPECT_EQ(c.Status, CONTRACT_STATUS_CURRENT);
        // A contract of no length would let the loop below pass without checking a single season.
        ASSERT_GE(c.GetLength(), 1);
        for (int slot = 0; slot < c.GetLength(); ++slot)
            EXPECT_LE(c.GetSalary(slot, 1), c.GetSalary(slot, 0)) << "slot " << slot;
        EXPECT_GE(c.GetSalary(0, 0), 450000);
    }
}

TEST(PlayerContractCreation, GeneratedContractAtTheMaximumAgeLastsOneYearAndMovesTheBirthDate)
{
    DemandWorld w(38);
    w.rules->MaximumAge = 38;
    // Kept before the call, which changes the birth date itself.
    const QDate born = w.player->birthDate;
    w.player->GenerateFictionalContract(w.club);
    ASSERT_EQ(w.player->Contracts.size(), 1);
    EXPECT_EQ(w.player->Contracts.last().GetLength(), 1);
    // Born on 1 February 1981, he becomes a player born on 1 February 1982, so he is 37 on the
    // test's day and below the maximum of 38.
    EXPECT_EQ(w.player->birthDate, born.addYears(1));
}

}  // namespace
