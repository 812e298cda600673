// The cap hit of a contract for every place the player may be (his club, an affiliate, a loan club, another
// organisation, the reserve list, a claiming club), with fixed and averaged figures and proration, and the cap
// room a send-down frees in the organisation's payroll.
#include "world/leagues/game.h"
#include "support/world_date_hook.h"
#include "world/leagues/league_test_helpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A major league (minimum salary 750,000, buried relief 375,000) with the contract club and a rival, and a
// minor league (minimum 100,000) with the contract club's affiliate and an unaffiliated club.
struct CapWorld
{
    CapWorld()
    {
        major = world.addLeague();
        minor = world.addLeague();
        majorRules = g_RulesList.at(0);
        majorRules->MinimumSalary = 750000;
        majorRules->BuriedCapRelief = 375000;
        majorRules->SalaryCap = 80000000;
        g_RulesList.at(1)->MinimumSalary = 100000;
        club = world.addTeam(major->m_iId);
        affiliate = world.addTeam(minor->m_iId);
        affiliate->parentTeams[0] = club->id;
        rival = world.addTeam(major->m_iId);
        unaffiliated = world.addTeam(minor->m_iId);
        player = world.addPlayer(club->id);
        player->FranchiseId = club->id;
        player->Contracts.append(Contract());
        contract().TeamId = club->id;
        contract().Status = CONTRACT_STATUS_CURRENT;
    }
    ~CapWorld()
    {
        qDeleteAll(major->m_lGames);
        major->m_lGames.clear();
    }
    Contract& contract() { return player->Contracts[0]; }
    void setSalaries(std::initializer_list<int32_t> salaries)
    {
        int slot = 0;
        for (int32_t salary : salaries)
            contract().SetSalary(slot++, 0, salary);
    }
    void addRegularSeasonGame(const QDate& date)
    {
        auto* game = new Game;
        game->m_nType = GAME_REGULAR_SEASON;
        game->m_Date = date;
        major->m_lGames.append(game);
    }

    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook today;
    CLeague* major;
    CLeague* minor;
    LeagueRules* majorRules;
    CTeam* club;
    CTeam* affiliate;
    CTeam* rival;
    CTeam* unaffiliated;
    CPlayer* player;
};

enum class Place { Club, Affiliate, Unaffiliated, NoTeam };

struct CapHitCase
{
    const char* name;
    std::initializer_list<int32_t> salaries;
    int32_t fixedCapHit;
    Place place;
    bool otherOrganisation;  // his organisation is the rival, not the contract club
    int32_t rosterStatus;
    bool fromSalaries;
    bool keepMinor;
    double expected;
};

// The years left count the slots from the current one on that hold a major salary, whatever the stored
// values' length (short, damaged odd, or longer than the slots) and a current slot past them.
TEST(ContractYearsLeft, CountsTheMajorSalariesFromTheCurrentSlotOnWithinTheSlots)
{
    const struct {
        QVector<int32_t> salaries;
        uint16_t current;
        uint16_t years;
    } cases[] = {
        {{}, 0, 0},
        {{500000, 100000}, 0, 1},
        {{500000, 100000}, 1, 0},
        {{500000, -1, -1, -1, 700000, -1}, 0, 2},
        {{500000, -1, -1, -1, 700000, -1}, 1, 1},
        {{500000, -1, 600000}, 1, 1},   // an odd tail still holds the slot's major salary
        {{500000, -1, 600000}, 2, 0},
        {QVector<int32_t>(2 * Contract::kSlotCount + 4, 1), 0, uint16_t(Contract::kSlotCount)},  // extra values
        {QVector<int32_t>(2 * Contract::kSlotCount, 1), uint16_t(Contract::kSlotCount - 1), 1},
        {QVector<int32_t>(2 * Contract::kSlotCount, 1), uint16_t(Contract::kSlotCount + 3), 0},
    };
    for (const auto& c : cases) {
        Contract contract;
        contract.Salaries = c.salaries;
        contract.CurrentSeason = c.current;
        uint16_t expected = 0;
        for (int slot = c.current; slot < Contract::kSlotCount; ++slot)
            expected += contract.GetSalary(slot, 0) >= 0 ? 1 : 0;
        EXPECT_EQ(contract.GetYearsLeft(), c.years) << c.salaries.size() << " values, slot " << c.current;
        EXPECT_EQ(contract.GetYearsLeft(), expected) << "as the slots' salaries read one by one";
    }
}

TEST(ContractCapHit, CountsWhatThePlayersPlaceAndTheFlagsAsk)
{
    const CapHitCase cases[] = {
        // Averaged salaries: 2,000,000, 1,500,000 and 1,000,000 average 1,500,000.
        {"his club", {2000000, 1500000, 1000000}, 0, Place::Club, false, 0, true, false, 1500000},
        {"his club, reserve list", {2000000, 1500000, 1000000}, 0, Place::Club, false, 3, true, false, 0},
        {"minimum-salary form with his club", {2000000, 1500000, 1000000}, 0, Place::Club, false, 0, false, false,
         750000},
        {"minimum-salary form with the affiliate", {2000000, 1500000, 1000000}, 0, Place::Affiliate, false, 0,
         false, false, 100000},
        {"minimum-salary form on the reserve list", {2000000, 1500000, 1000000}, 0, Place::Club, false, 3, false,
         false, 0},
        // Buried: each season above 1,125,000 counts its excess; 1,000,000 counts nothing and is skipped.
        {"buried with the affiliate", {2000000, 1500000, 1000000}, 0, Place::Affiliate, false, 0, true, false,
         625000},
        {"buried with nothing above the relief", {1000000, 1125000}, 0, Place::Affiliate, false, 0, true, false, 0},
        {"loaned inside his organisation", {2000000, 1500000, 1000000}, 0, Place::Unaffiliated, false, 0, true,
         false, 100000},
        {"loaned, full figure kept", {2000000, 1500000, 1000000}, 0, Place::Unaffiliated, false, 0, true, true,
         1500000},
        {"another organisation's player", {2000000, 1500000, 1000000}, 0, Place::Unaffiliated, true, 0, true,
         false, 1500000},
        {"without a club", {2000000, 1500000, 1000000}, 0, Place::NoTeam, false, 0, true, false, 1500000},
        {"halves round up", {1000001, 1000000}, 0, Place::Club, false, 0, true, false, 1000001},
        {"no salary at all", {}, 0, Place::Club, false, 0, true, false, 0},
        // Fixed cap hit of 1,200,000.
        {"fixed, his club", {2000000}, 1200000, Place::Club, false, 0, true, false, 1200000},
        {"fixed, reserve list", {2000000}, 1200000, Place::Club, false, 3, true, false, 0},
        {"fixed, buried", {2000000}, 1200000, Place::Affiliate, false, 0, true, false, 75000},
        {"fixed at the relief, buried", {2000000}, 1125000, Place::Affiliate, false, 0, true, false, 0},
        {"fixed, loaned", {2000000}, 1200000, Place::Unaffiliated, false, 0, true, false, 100000},
        {"fixed, loaned, full figure kept", {2000000}, 1200000, Place::Unaffiliated, false, 0, true, true, 1200000},
        {"fixed, another organisation's player", {2000000}, 1200000, Place::Unaffiliated, true, 0, true, false,
         1200000},
        {"fixed, without a club", {2000000}, 1200000, Place::NoTeam, false, 0, true, false, 1200000},
        {"fixed, without a club on the reserve list", {2000000}, 1200000, Place::NoTeam, false, 3, true, false, 0},
        {"fixed, minimum-salary form", {2000000}, 1200000, Place::Club, false, 0, false, false, 750000},
    };
    for (const CapHitCase& c : cases) {
        SCOPED_TRACE(c.name);
        CapWorld w;
        w.setSalaries(c.salaries);
        w.contract().FixedCapHit = c.fixedCapHit;
        const CTeam* places[] = {w.club, w.affiliate, w.unaffiliated, nullptr};
        const CTeam* place = places[int(c.place)];
        w.player->teamId = place ? place->id : -1;
        w.player->FranchiseId = c.otherOrganisation ? w.rival->id : w.club->id;
        w.player->RosterStatus = c.rosterStatus;
        EXPECT_DOUBLE_EQ(w.contract().GetCapHit(w.player, c.fromSalaries, false, false, c.keepMinor, true),
                         c.expected);
    }
}

TEST(ContractCapHit, LeavesTheLastSlotOut)
{
    CapWorld w;
    w.setSalaries({1000000});
    w.contract().SetSalary(Contract::kSlotCount - 1, 0, 9000000);
    EXPECT_DOUBLE_EQ(w.contract().GetCapHit(w.player, true, false, false, false, true), 1000000.0);
    // The same salary one slot earlier counts.
    w.contract().SetSalary(Contract::kSlotCount - 2, 0, 9000000);
    EXPECT_DOUBLE_EQ(w.contract().GetCapHit(w.player, true, false, false, false, true), 5000000.0);
}

TEST(ContractCapHit, CountsForTheClaimingClubOnlyWhileOnWaivers)
{
    CapWorld w;
    w.setSalaries({1500000});
    w.player->WaiverClaimTeam = w.affiliate->id;
    w.player->RosterStatus = 2;
    EXPECT_DOUBLE_EQ(w.contract().GetCapHit(w.player, true, false, false, false, true), 375000.0);
    EXPECT_DOUBLE_EQ(w.contract().GetCapHit(w.player, true, false, false, false, false), 1500000.0);
    w.player->RosterStatus = 0;
    EXPECT_DOUBLE_EQ(w.contract().GetCapHit(w.player, true, false, false, false, true), 1500000.0);
    // A claim naming no club leaves him with the club he plays for.
    w.player->RosterStatus = 2;
    w.player->WaiverClaimTeam = 99;
    EXPECT_DOUBLE_EQ(w.contract().GetCapHit(w.player, true, false, false, false, true), 1500000.0);
}

TEST(ContractCapHit, ProratesOverTheDaysLeftOfTheRegularSeason)
{
    // The regular season runs from 1 October 2019 to 1 April 2020: 183 days, 77 of them left on 15 January.
    CapWorld w;
    w.setSalaries({1830000});
    w.addRegularSeasonGame(QDate(2019, 10, 1));
    w.addRegularSeasonGame(QDate(2020, 4, 1));
    w.major->m_bPlayable = true;
    const Contract& c = w.contract();
    EXPECT_DOUBLE_EQ(c.GetCapHit(w.player, true, true, true, false, true), 10000.0);
    EXPECT_DOUBLE_EQ(c.GetCapHit(w.player, true, true, false, false, true), 770000.0);
    w.world.state.current_date = QDate(2019, 9, 1);  // before the season: the whole season counts
    EXPECT_DOUBLE_EQ(c.GetCapHit(w.player, true, true, false, false, true), 1830000.0);
    w.world.state.current_date = QDate(2020, 4, 1);  // its last day: nothing is left
    EXPECT_DOUBLE_EQ(c.GetCapHit(w.player, true, true, false, false, true), 0.0);
    w.world.state.current_date = QDate(2020, 5, 1);
    EXPECT_DOUBLE_EQ(c.GetCapHit(w.player, true, true, false, false, true), 0.0);
    // A league that is not played game by game is not prorated.
    w.major->m_bPlayable = false;
    EXPECT_DOUBLE_EQ(c.GetCapHit(w.player, true, true, false, false, true), 1830000.0);
}

TEST(ContractCapHit, AnswersNothingWithoutTheContractClubOrItsLeague)
{
    CapWorld w;
    w.setSalaries({1500000});
    w.contract().TeamId = 42;
    EXPECT_DOUBLE_EQ(w.contract().GetCapHit(w.player, true, false, false, false, true), 0.0);
    w.contract().TeamId = w.club->id;
    w.club->leagueId = 17;
    EXPECT_DOUBLE_EQ(w.contract().GetCapHit(w.player, true, false, false, false, true), 0.0);
    EXPECT_DOUBLE_EQ(w.contract().GetCapHit(nullptr, true, false, false, false, true), 0.0);
}

TEST(ContractCapHit, SendingAPlayerToTheFarmFreesTheMinimumSalaryAndTheBuriedRelief)
{
    CapWorld w;
    w.setSalaries({1500000});
    CPlayer* teammate = w.world.addPlayer(w.club->id);
    teammate->FranchiseId = w.club->id;
    teammate->Contracts.append(Contract());
    teammate->Contracts[0].TeamId = w.club->id;
    teammate->Contracts[0].SetSalary(0, 0, 3000000);
    const int32_t before = w.club->GetPayroll(true, true, true);
    EXPECT_EQ(before, 4500000);
    EXPECT_EQ(w.player->GetCapHitChangeOnAssignment(true), 1125000);
    w.player->teamId = w.affiliate->id;
    EXPECT_EQ(w.club->GetPayroll(true, true, true), before - (750000 + 375000));
    // Back up, the cap payroll takes the same amount again.
    EXPECT_EQ(w.player->GetCapHitChangeOnAssignment(false), -1125000);
}

// A contract of several seasons, in its first or a later one: what a send-down frees and a recall takes is the
// change the payroll itself shows when he moves, with the buried relief or, without it, his whole hit (the
// affiliate's player counts nothing).
TEST(ContractCapHit, ASendDownOfASeveralSeasonContractChangesThePayrollByWhatItTells)
{
    const struct {
        const char* name;
        std::initializer_list<int32_t> salaries;
        int currentSeason;
        int32_t relief;
        int32_t freed;
    } cases[] = {
        {"three even seasons with the relief", {3000000, 3000000, 3000000}, 0, 375000, 1125000},
        {"three even seasons without relief", {3000000, 3000000, 3000000}, 0, -1, 3000000},
        {"rising seasons, the last one, without relief", {1000000, 2000000, 3000000}, 2, 0, 2000000},
        // Buried, the first season falls under the relief and counts nothing: the mean of 875,000 and 1,875,000.
        {"rising seasons, the second one, with the relief", {1000000, 2000000, 3000000}, 1, 375000, 625000},
        {"a salary below the relief counts nothing buried", {1000000, 1000000}, 0, 375000, 1000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CapWorld w;
        w.majorRules->BuriedCapRelief = c.relief;
        w.setSalaries(c.salaries);
        w.contract().CurrentSeason = uint16_t(c.currentSeason);
        const int32_t up = w.club->GetPayroll(true, true, true);
        EXPECT_EQ(w.player->GetCapHitChangeOnAssignment(true), c.freed);
        w.player->teamId = w.affiliate->id;
        const int32_t down = w.club->GetPayroll(true, true, true);
        EXPECT_EQ(up - down, c.freed);
        EXPECT_EQ(w.player->GetCapHitChangeOnAssignment(false), -c.freed);
        EXPECT_EQ(w.contract().GetCapHitWithClub(), double(up));
        EXPECT_EQ(w.contract().GetBuriedCapHit(), double(down));
    }
}

}  // namespace
