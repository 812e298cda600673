// A club's money figures worked out by hand over small contract tables: cap payroll with the floor, salaries of
// buried two-way players, the cap with its pre-season allowance, cap space, remaining salary, ranks and the
// swap test.
#include "world/leagues/league_test_helpers.h"
#include "world/players/contract.h"
#include "world/person_services.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using rkv_test::LeagueWorld;

// Ages and the club routines read today from the world state the fixture installs.
QDate stateDateTeamMoney()
{
    return g_WorldState->current_date;
}

class TeamMoneyWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_PersonWorldServices.currentDate = &stateDateTeamMoney;
        league = world.addLeague();
        rules = g_RulesList.at(league->GetRulesIndex());
        rules->MinimumSalary = 500000;
        club = world.addTeam(league->m_iId);
        farm = world.addTeam(league->m_iId);
        farm->parentTeams[0] = club->id;
        league->m_FreeAgencyDate = QDate(2020, 6, 30);
    }

    // A player of the organisation with a current contract: one {major, minor} pair per season.
    CPlayer* addMember(CTeam* organisation, CTeam* playsFor, std::initializer_list<std::pair<int32_t, int32_t>> seasons,
                       int32_t rosterStatus = 0)
    {
        CPlayer* player = world.addPlayer(playsFor ? playsFor->id : -1);
        player->FranchiseId = organisation ? organisation->id : -1;
        player->RosterStatus = rosterStatus;
        player->birthDate = QDate(1995, 3, 1);
        giveContract(player, organisation ? organisation->id : -1, seasons, CONTRACT_STATUS_CURRENT);
        return player;
    }
    static Contract& giveContract(CPlayer* player, int32_t teamId,
                                  std::initializer_list<std::pair<int32_t, int32_t>> seasons, uint16_t status)
    {
        player->AddContract();
        Contract& contract = player->Contracts.last();
        contract.TeamId = teamId;
        contract.Status = status;
        int slot = 0;
        for (const auto& season : seasons) {
            contract.SetSalary(slot, 0, season.first);
            contract.SetSalary(slot, 1, season.second);
            ++slot;
        }
        return contract;
    }

    void TearDown() override { g_PersonWorldServices.currentDate = nullptr; }

    LeagueWorld world;
    CLeague* league = nullptr;
    LeagueRules* rules = nullptr;
    CTeam* club = nullptr;
    CTeam* farm = nullptr;
};

struct FloorCase
{
    const char* name;
    int32_t mainSum;
    int32_t penalty;
    bool whole;
    int32_t expected;
};

TEST_F(TeamMoneyWorld, CapPayrollCountsInjuredPlayersOnlyAsFarAsTheFloorNeedsThem)
{
    rules->SalaryCap = 80000000;
    rules->SalaryFloor = 64000000;
    const FloorCase cases[] = {
        {"below the floor: the floor", 60000000, 0, false, 64000000},
        {"a credit raises the floor figure", 60000000, -1000000, false, 65000000},
        {"the whole payroll", 60000000, 0, true, 68000000},
        {"above the floor: the main sum", 65000000, 0, false, 65000000},
        {"main and injured below the floor", 50000000, 0, false, 58000000},
    };
    for (const FloorCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (CPlayer* player : g_PlayerList)
            player->retired = true;  // earlier cases' players stop counting
        addMember(club, club, {{c.mainSum / 2, 0}});
        addMember(club, club, {{c.mainSum / 2, 0}}, 2);           // on waivers: main sum
        addMember(club, club, {{5000000, 0}}, 1);                  // injury list
        addMember(club, club, {{3000000, 0}}, 5);                  // further roster state: injured sum
        addMember(club, club, {{9000000, 0}}, 3);                  // reserve list: nothing
        CPlayer* tryout = addMember(club, club, {{7000000, 0}});  // a tryout holder counts nowhere
        tryout->AddTryoutContract(club->id);
        club->capPenalties[0] = c.penalty;
        EXPECT_EQ(club->GetPayroll(true, true, c.whole), c.expected);
    }
}

TEST_F(TeamMoneyWorld, BuriedTwoWayPlayersCountTheirMinorSalaryAndTheBuriedRelief)
{
    rules->SalaryCap = 80000000;
    rules->BuriedCapRelief = 1000000;
    addMember(club, club, {{2000000, 2000000}});                      // one-way, with the club
    CPlayer* buried = addMember(club, farm, {{2000000, 100000}});    // two-way, with the farm team
    buried->Contracts.last().TwoWay = true;
    CPlayer* oneWayDown = addMember(club, farm, {{800000, 800000}});  // one-way, with the farm team
    CPlayer* loanedIn = addMember(farm, club, {{3000000, 0}});        // the farm's player, with the club
    (void)oneWayDown;

    // Salaries of the players who play for a club: a buried two-way contract pays the minor salary.
    EXPECT_EQ(club->GetPayroll(false, false, false), 2000000 + 3000000);
    EXPECT_EQ(farm->GetPayroll(false, false, false), 100000 + 800000);
    // Cap payroll: the organisation's own cap hits, a buried one only above the minimum salary and the relief
    // (the one-way 800,000 not at all), the loaned-in player at the league's minimum salary.
    EXPECT_EQ(club->GetPayroll(true, true, false), 2000000 + (2000000 - 500000 - 1000000) + 0 + 500000);
    // The farm counts its own player at the minimum salary while he plays for another club of his
    // organisation's contract, and the club's two players it holds at the minimum salary too.
    EXPECT_EQ(farm->GetPayroll(true, true, false), 500000 + 2 * 500000);
    loanedIn->RosterStatus = 3;
    EXPECT_EQ(club->GetPayroll(true, true, false), 2000000 + 500000);
}

struct TeamMoneyCapCase
{
    const char* name;
    QDate today;
    bool human;
    bool allowOverage;
    uint16_t phase;
    int32_t expected;
};

TEST_F(TeamMoneyWorld, SalaryCapAllowanceShrinksAsTheFirstGameNears)
{
    rules->SalaryCap = 60000000;
    club->regularSeasonSalaryCap = 59000000;
    league->m_FirstGameDate = QDate(2020, 9, 3);
    const TeamMoneyCapCase cases[] = {
        {"40 days before", QDate(2020, 7, 25), false, true, SEASON_OFFSEASON, 66000000},
        {"18 days before", QDate(2020, 8, 16), false, true, SEASON_OFFSEASON, 64500000},
        {"10 days before", QDate(2020, 8, 24), false, true, SEASON_PRESEASON, 63000000},
        {"first game day", QDate(2020, 9, 3), false, true, SEASON_PRESEASON, 61500000},
        {"December after the start", QDate(2020, 12, 31), false, true, SEASON_PLAYOFFS, 61500000},
        {"spring keeps 10 percent", QDate(2020, 4, 1), false, true, SEASON_PLAYOFFS, 66000000},
        {"a human club keeps 10 percent", QDate(2020, 8, 24), true, true, SEASON_PRESEASON, 66000000},
        {"without the allowance asked for", QDate(2020, 8, 24), false, false, SEASON_PRESEASON, 66000000},
        {"regular season: the stored cap", QDate(2020, 8, 24), false, true, SEASON_REGULAR, 59000000},
    };
    for (const TeamMoneyCapCase& c : cases) {
        SCOPED_TRACE(c.name);
        world.state.current_date = c.today;
        club->humanTeam = c.human;
        league->m_nSeasonPhase = c.phase;
        EXPECT_EQ(club->GetSalaryCap(c.allowOverage, true), c.expected);
    }
    league->m_nSeasonPhase = SEASON_OFFSEASON;
    EXPECT_EQ(club->GetSalaryCap(true, false), 60000000);
}

TEST_F(TeamMoneyWorld, WithoutACapTheCapSpaceIsUnlimited)
{
    rules->SalaryCap = 0;
    addMember(club, club, {{2000000, 0}});
    EXPECT_EQ(club->GetSalaryCap(true, true), 0);
    EXPECT_EQ(club->GetSalaryCapSpare(true), 99000000);
    EXPECT_EQ(club->GetSalaryCapSpareNext(true), 99000000);
    EXPECT_TRUE(club->CanAffordPlayerSwap(-1, -1, false, false));
}

TEST_F(TeamMoneyWorld, CapSpaceThisSeasonAndNextCountsPenaltiesOffersAndCommittedSalaries)
{
    rules->SalaryCap = 10000000;
    league->m_nSeasonPhase = SEASON_OFFSEASON;
    league->m_FirstGameDate = QDate(2020, 10, 1);
    world.state.current_date = QDate(2020, 2, 1);  // spring: 10 percent allowance
    club->capPenalties[0] = 400000;
    club->capPenalties[1] = 300000;
    club->offeredMoneySum = 250000;
    addMember(club, club, {{1000000, 1000000}, {1200000, 1200000}});  // two years left: next season 1.2M
    CPlayer* expiring = addMember(club, club, {{2000000, 2000000}});  // one year left, extended
    giveContract(expiring, club->id, {{2500000, 2500000}}, CONTRACT_STATUS_NEXT);
    addMember(club, farm, {{900000, 900000}, {900000, 60000}});       // buried two-way: minor rate
    addMember(club, club, {{700000, 700000}});                       // expiring, not extended

    // Average salaries as cap hits; the buried player counts nothing on the cap where the rules give no
    // buried relief.
    const int32_t payroll = 1100000 + 2000000 + 0 + 700000;
    EXPECT_EQ(club->GetPayroll(true, true, false), payroll);
    EXPECT_EQ(club->GetSalaryCapSpare(true), 11000000 - payroll - 400000);
    EXPECT_EQ(club->GetSalaryCapSpareNext(true), 10000000 - 300000 - 250000 - (1200000 + 2500000 + 60000));
    EXPECT_EQ(club->GetSalaryCapSpareNext(false), 10000000 - 300000 - 250000 - (1200000 + 2500000 + 900000));
}

TEST_F(TeamMoneyWorld, RemainingExpensesCountFromTheMonthStartOrTheLastDay)
{
    club->todaysPlayerSalaries = 1;
    world.state.current_date = QDate(2020, 3, 31);
    EXPECT_EQ(club->GetRemainingExpenses(false), QDate(2020, 3, 31).daysTo(QDate(2020, 6, 30)));
    world.state.current_date = QDate(2020, 3, 15);
    EXPECT_EQ(club->GetRemainingExpenses(false), QDate(2020, 3, 1).daysTo(QDate(2020, 6, 30)));
    world.state.current_date = QDate(2020, 7, 10);
    EXPECT_EQ(club->GetRemainingExpenses(false), 30);

    // Prorated: the major salary with the club, the minor one away from it, truncated player by player.
    world.state.current_date = QDate(2020, 3, 31);
    addMember(club, club, {{365000, 100}});
    addMember(club, farm, {{1000000, 73000}});
    EXPECT_EQ(club->GetRemainingExpenses(true), 91 * 1000 + 91 * 200);

    CTeam* leagueless = world.addTeam(-1);
    EXPECT_EQ(leagueless->GetRemainingExpenses(true), 0);
    EXPECT_EQ(leagueless->GetNationalTvRevenue(), 0);
}

TEST_F(TeamMoneyWorld, MoneyForFreeAgentsAndExtensions)
{
    club->playerBudget = 20000000;
    club->transferFeesIn = 500000;
    club->transferFeesOut = 200000;
    club->offeredMoneySum = 300000;
    club->playerExpensesToDate = 4000000;
    club->todaysPlayerSalaries = 10000;
    world.state.current_date = QDate(2020, 6, 29);  // counts from 1 June: 29 days
    club->capPenalties[0] = 100000;
    EXPECT_EQ(club->GetAvailableMoneyFas(false), 20000000 + 500000 - 100000 - 200000 - 300000 - 4000000 - 290000);

    addMember(club, club, {{1000000, 0}});  // one year left, no extension: its salary is free again
    CPlayer* extended = addMember(club, club, {{2000000, 0}});
    giveContract(extended, club->id, {{2100000, 0}}, CONTRACT_STATUS_NEXT);
    addMember(club, club, {{3000000, 0}, {3000000, 0}});
    const int32_t seasonTotal = club->GetPayroll(true, false, false);
    EXPECT_EQ(seasonTotal, club->GetRemainingExpenses(true) + 4000000);
    EXPECT_EQ(club->GetAvailableMoneyExtensions(), 20000000 - seasonTotal + 1000000);
}

TEST_F(TeamMoneyWorld, RankTextsMarkSharedPlacesAndSpellTheTwentiesDifferently)
{
    farm->playerBudget = 30000000;
    club->playerBudget = 30000000;
    CTeam* third = world.addTeam(league->m_iId);
    third->playerBudget = 10000000;
    EXPECT_EQ(club->GetBudgetRankText(), QStringLiteral("1st*"));
    EXPECT_EQ(farm->GetBudgetRankText(), QStringLiteral("1st*"));
    EXPECT_EQ(third->GetBudgetRankText(), QStringLiteral("3rd"));

    for (int i = 0; i < 19; ++i)
        world.addTeam(league->m_iId)->playerBudget = 50000000 + i;
    // third now has 21 richer clubs: 22nd by budget, and the payroll text says 22th for the same place.
    EXPECT_EQ(third->GetBudgetRankText(), QStringLiteral("22nd"));
    // The payroll ranks the season's salaries of each club's players.
    for (CTeam* team : g_TeamList)
        addMember(team, team, {{team == third ? 1 : 1000 + team->id, 0}});
    EXPECT_EQ(third->GetPayrollRankText(), QStringLiteral("22th"));
}

TEST_F(TeamMoneyWorld, SwapTestWeighsMoneyCapAndFloor)
{
    rules->SalaryCap = 5000000;
    rules->SalaryFloor = 3000000;
    club->playerBudget = 6000000;
    world.state.current_date = QDate(2020, 6, 30);
    CPlayer* own = addMember(club, club, {{3000000, 0}});
    CTeam* other = world.addTeam(league->m_iId);
    CPlayer* incoming = addMember(other, other, {{2500000, 0}});

    EXPECT_FALSE(club->CanAffordPlayerSwap(incoming->id, -1, false, false));  // 5.5M over the 5M cap
    EXPECT_TRUE(club->CanAffordPlayerSwap(incoming->id, own->id, true, false));
    EXPECT_FALSE(club->CanAffordPlayerSwap(-1, own->id, false, true));  // 0 below the 3M floor
    EXPECT_TRUE(club->CanAffordPlayerSwap(-1, -1, false, true));
    club->playerBudget = 2000000;
    club->playerExpensesToDate = 3000000;
    EXPECT_FALSE(club->CanAffordPlayerSwap(incoming->id, own->id, true, false));  // 2M - 3M - 2.5M + 3M
}

TEST_F(TeamMoneyWorld, OfferSheetReadinessNeedsRestrictedAgencyAndRoom)
{
    league->m_iSalaryAnchors[3] = 1000000;
    club->playerBudget = 1000000;
    rules->RestrictedFas = false;
    club->UpdateOfferSheetReadiness();
    EXPECT_FALSE(club->offerSheetReady);
    rules->RestrictedFas = true;
    club->UpdateOfferSheetReadiness();
    EXPECT_FALSE(club->offerSheetReady);  // 1.75M needed, 1M free
    club->playerBudget = 5000000;
    club->UpdateOfferSheetReadiness();
    EXPECT_TRUE(club->offerSheetReady);  // no draft: ready without asking the owner
}

}  // namespace

namespace {

TEST_F(TeamMoneyWorld, NationalTvRevenueIsTheClubsShareOfTheLeaguesDeal)
{
    league->m_iSharedRevenue = 10000001;
    const int teams = league->GetNumberOfTeams(-1, -1);
    ASSERT_GT(teams, 0);
    const struct {
        double share;
        int32_t expected;
    } cases[] = {{1.0, 10000001 / teams}, {0.75, int32_t(std::trunc(double(10000001 / teams) * 0.75))}, {0.0, 0}};
    for (const auto& c : cases) {
        club->nationalTvShare = c.share;
        EXPECT_EQ(club->GetNationalTvRevenue(), c.expected) << c.share;
    }
}

}  // namespace
