// A club's contract limits as tables: age tests with the overage allowance, contract and protected-list room,
// the foreigner limit, the protected-list trim and fitting a payroll under a lowered cap.
#include "world/club_members.h"
#include "world/leagues/league_test_helpers.h"
#include "world/players/contract.h"
#include "world/person_services.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using rkv_test::LeagueWorld;

// Ages and the club routines read today from the world state the fixture installs.
QDate stateDateTeamContractLimits()
{
    return g_WorldState->current_date;
}

class ContractLimitsWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_PersonWorldServices.currentDate = &stateDateTeamContractLimits;
        league = world.addLeague();
        rules = g_RulesList.at(league->GetRulesIndex());
        club = world.addTeam(league->m_iId);
        farm = world.addTeam(league->m_iId);
        farm->parentTeams[0] = club->id;
    }

    CPlayer* addMember(CTeam* organisation, int birthYear = 1995, CTeam* playsFor = nullptr)
    {
        CPlayer* player = world.addPlayer(playsFor ? playsFor->id : organisation->id);
        player->FranchiseId = organisation->id;
        player->birthDate = QDate(birthYear, 3, 1);
        player->AddContract();
        player->Contracts.last().TeamId = organisation->id;
        player->Contracts.last().SetSalary(0, 0, 1000000);
        return player;
    }

    void TearDown() override { g_PersonWorldServices.currentDate = nullptr; }

    LeagueWorld world;  // today 15 January 2020
    CLeague* league = nullptr;
    LeagueRules* rules = nullptr;
    CTeam* club = nullptr;
    CTeam* farm = nullptr;
};

struct AgeCase
{
    const char* name;
    uint16_t allowance;
    int overageMembers;
    bool allowOverage;
    bool checkCount;
    bool passes;
};

TEST_F(ContractLimitsWorld, OverageAllowanceDecidesWhetherAPlayerAtTheMaximumAgePasses)
{
    rules->MaximumAge = 20;
    const AgeCase cases[] = {
        {"no overage place asked for", 2, 0, false, false, false},
        {"overage place granted", 2, 0, true, false, true},
        {"count below the allowance", 2, 1, true, true, true},
        {"count at the allowance", 2, 2, true, true, false},
        {"count ignored", 2, 2, true, false, true},
        {"no allowance: the maximum itself is allowed", 0, 5, false, true, true},
    };
    for (const AgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (CPlayer* player : g_PlayerList)
            player->retired = true;
        rules->OveragePlayers = c.allowance;
        for (int i = 0; i < c.overageMembers; ++i)
            addMember(club, 2000);
        CPlayer* candidate = world.addPlayer(-1);
        candidate->birthDate = QDate(2000, 11, 1);  // 20 by year difference
        EXPECT_EQ(club->KiCheckPlayerMinMaxAge(candidate, c.allowOverage, c.checkCount), c.passes);
        EXPECT_EQ(club->KiCheckPlayerMaxAge(candidate), c.allowance == 0);
    }
    EXPECT_TRUE(club->KiCheckPlayerMaxAge(nullptr));
}

TEST_F(ContractLimitsWorld, OverageCountForNextSeasonLooksAtTheContractThatWillRun)
{
    rules->MaximumAge = 20;
    // 19 now, one year left and extended: 20 next season, counted then.
    CPlayer* extended = addMember(club, 2000);
    extended->birthDate = QDate(2001, 1, 1);
    extended->AddContract();
    extended->Contracts.last().Status = CONTRACT_STATUS_NEXT;
    extended->Contracts.last().TeamId = club->id;
    extended->Contracts.last().SetSalary(0, 0, 1000000);
    // 19 now with two years left: judged by this season's age, not counted.
    CPlayer* twoYears = addMember(club, 2001);
    twoYears->Contracts.first().SetSalary(1, 0, 1000000);
    // An open offer to a 20-year-old counts once.
    CPlayer* offered = world.addPlayer(-1);
    offered->birthDate = QDate(2000, 5, 5);
    for (int i = 0; i < 2; ++i) {
        offered->AddContract();
        offered->Contracts.last().Status = CONTRACT_STATUS_OFFER;
        offered->Contracts.last().TeamId = club->id;
    }
    EXPECT_EQ(club->CountOveragePlayers(false), 1);
    EXPECT_EQ(club->CountOveragePlayers(true), 2);
}

struct ContractRoomCase
{
    const char* name;
    uint16_t maximum;
    int members;
    int freeSlots;
    bool roomForOne;
};

TEST_F(ContractLimitsWorld, ContractMaximumGivesFreeSlotsAndRoom)
{
    const ContractRoomCase cases[] = {
        {"99 means no limit", 99, 3, 99, true},
        {"0 means no limit", 0, 3, 99, true},
        {"two over the maximum", 50, 52, -2, false},
        {"one place left", 4, 3, 1, true},
        {"full", 3, 3, 0, false},
    };
    for (const ContractRoomCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (CPlayer* player : g_PlayerList)
            player->retired = true;
        rules->ContractMaximum = c.maximum;
        for (int i = 0; i < c.members; ++i)
            addMember(club);
        EXPECT_EQ(club->GetFreeContractSlots(true), c.freeSlots);
        EXPECT_EQ(club->HasContractRoom(1, true), c.roomForOne);
    }
}

TEST_F(ContractLimitsWorld, ContractCountsSkipTryoutsAndWaivedPlayersUseNoRoom)
{
    rules->ContractMaximum = 3;
    addMember(club);
    addMember(club, 1995, farm);                    // with the farm team: counted both ways
    CTeam* elsewhere = world.addTeam(league->m_iId);
    addMember(club, 1995, elsewhere);               // loaned elsewhere: only counted with `all`
    addMember(club)->AddTryoutContract(club->id);   // tryout: never counted
    EXPECT_EQ(club->CountContracts(true), 3);
    EXPECT_EQ(club->CountContracts(false), 2);
    EXPECT_FALSE(club->HasContractRoom(1, true));

    CPlayer* waived = g_PlayerList.at(0);
    waived->WaiverClaimTeam = -2;
    league->m_vWaivers = {waived->id, 3};
    EXPECT_EQ(club->CountContracts(true), 3);
    EXPECT_TRUE(club->HasContractRoom(1, true));
    EXPECT_FALSE(club->HasContractRoom(2, true));
}

TEST_F(ContractLimitsWorld, ForeignerLimitOfZeroLeavesNoRoom)
{
    rules->MaxForeignPlayers = 0;
    EXPECT_FALSE(club->CheckForeignerLimit());
    rules->MaxForeignPlayers = 99;
    EXPECT_TRUE(club->CheckForeignerLimit());
}

TEST_F(ContractLimitsWorld, ProtectedListCountsRightsAndMembers)
{
    rules->PlayerProtectedList = 3;
    addMember(club);
    addMember(club)->AddTryoutContract(club->id);
    CPlayer* rightsOnly = world.addPlayer(-1);
    rightsOnly->SetLeagueRightsTeam(league->m_iId, club->id);
    EXPECT_EQ(club->CountProtectedList(), 2);
    EXPECT_TRUE(club->CountsAgainstProtectedList(rightsOnly));
    EXPECT_TRUE(club->HasProtectedListRoom(0));
    EXPECT_FALSE(club->HasProtectedListRoom(1));  // the tryout member takes a place for the room test
    rules->PlayerProtectedList = 99;
    EXPECT_TRUE(club->HasProtectedListRoom(50));
}

TEST_F(ContractLimitsWorld, ProtectedListTrimDropsOutsidersRightsFirst)
{
    rules->PlayerProtectedList = 2;
    const auto withRights = [&](CPlayer* player, uint16_t potential) {
        player->SetLeagueRightsTeam(league->m_iId, club->id);
        player->PotentialOverall = potential;
        return player;
    };
    CPlayer* outsider1 = withRights(world.addPlayer(-1), 10);
    CPlayer* outsider2 = withRights(world.addPlayer(-1), 20);
    CPlayer* weakMember = withRights(addMember(club), 30);
    CPlayer* member2 = withRights(addMember(club), 40);
    CPlayer* member3 = withRights(addMember(club), 50);
    CPlayer* retiredOutsider = withRights(world.addPlayer(-1), 5);
    retiredOutsider->retired = true;  // inactive: not on the list at all
    // Three over the size with two outsiders at the start: both lose the rights, the third place is freed by
    // releasing the weakest member, and a released player's rights go with his release.
    club->KiClearPlayerProtectedList();
    EXPECT_EQ(outsider1->GetLeagueRightsTeam(league->m_iId), RIGHTS_RELEASED);
    EXPECT_EQ(outsider2->GetLeagueRightsTeam(league->m_iId), RIGHTS_RELEASED);
    EXPECT_EQ(retiredOutsider->GetLeagueRightsTeam(league->m_iId), club->id);
    EXPECT_EQ(weakMember->GetLeagueRightsTeam(league->m_iId), RIGHTS_RELEASED);
    EXPECT_NE(weakMember->FranchiseId, club->id);
    EXPECT_EQ(member2->GetLeagueRightsTeam(league->m_iId), club->id);
    EXPECT_EQ(member3->GetLeagueRightsTeam(league->m_iId), club->id);
}

TEST_F(ContractLimitsWorld, ProtectedListTrimAlsoReleasesMembersWithoutRights)
{
    // Three members, none with rights, on a list of one: the rights pass finds nobody, so the weakest members
    // go until the list fits (before, the list stayed too long and the computer's roster check stopped on it).
    rules->PlayerProtectedList = 1;
    CPlayer* weak = addMember(club);
    weak->PotentialOverall = 10;
    CPlayer* middle = addMember(club);
    middle->PotentialOverall = 20;
    CPlayer* best = addMember(club);
    best->PotentialOverall = 30;
    ASSERT_EQ(club->CountProtectedList(), 3);
    club->KiClearPlayerProtectedList();
    EXPECT_EQ(club->CountProtectedList(), 1);
    EXPECT_NE(weak->FranchiseId, club->id);
    EXPECT_NE(middle->FranchiseId, club->id);
    EXPECT_EQ(best->FranchiseId, club->id);
}

TEST_F(ContractLimitsWorld, RightsOfPlayersPastTheMaximumAgeAreDropped)
{
    rules->MaximumAge = 20;
    CPlayer* old = world.addPlayer(-1);
    old->birthDate = QDate(1998, 1, 1);  // 22
    old->SetLeagueRightsTeam(league->m_iId, club->id);
    CPlayer* turning = world.addPlayer(-1);
    turning->birthDate = QDate(1999, 12, 1);  // 21 by year, 20 on today's date
    turning->SetLeagueRightsTeam(league->m_iId, club->id);
    club->RemoveRightsMaxAge(true, false);
    EXPECT_EQ(old->GetLeagueRightsTeam(league->m_iId), RIGHTS_RELEASED);
    EXPECT_EQ(turning->GetLeagueRightsTeam(league->m_iId), club->id);
    club->RemoveRightsMaxAge(false, false);
    EXPECT_EQ(turning->GetLeagueRightsTeam(league->m_iId), RIGHTS_RELEASED);
}

// The places a walk over every player finds holding `holder`'s rights in the league, or any league's when
// `leagueId` is below 0, in list order.
std::vector<int32_t> rightsWalk(int32_t holder, int32_t leagueId)
{
    std::vector<int32_t> places;
    for (int place = 0; place < g_PlayerList.size(); ++place) {
        const CPlayer* player = g_PlayerList.at(place);
        if (!player)
            continue;
        bool holds = false;
        for (const LeagueRightsEntry& entry : player->LeagueRights)
            holds = holds || (entry.TeamId == holder && (leagueId < 0 || entry.LeagueId == leagueId));
        if (leagueId >= 0 && holder != RIGHTS_RELEASED)
            holds = player->GetLeagueRightsTeam(leagueId) == holder;
        if (holds)
            places.push_back(place);
    }
    return places;
}

std::vector<int32_t> placesIn(const ClubPlaces& places)
{
    return std::vector<int32_t>(places.begin(), places.end());
}

// The age pass walks a copy of the player list while it releases rights: the lists by rights holder follow each
// release as it is made, as a walk over every player would find them, and are not taken again from every player
// for it (a release made while the list was shared used to give the list new room and leave them all stale).
TEST_F(ContractLimitsWorld, RightsDroppedPastTheMaximumAgeKeepTheListsByRightsWithoutAWalk)
{
    rules->MaximumAge = 20;
    CLeague* other = world.addLeague();
    const struct {
        int birthYear;
        int32_t otherLeagueHolder;
    } players[] = {{1997, RIGHTS_NOBODY}, {2001, RIGHTS_NOBODY}, {1998, club->id}, {2002, farm->id},
                   {1996, RIGHTS_RELEASED}, {2000, RIGHTS_NOBODY}};
    for (const auto& p : players) {
        CPlayer* player = world.addPlayer(-1);
        player->birthDate = QDate(p.birthYear, 2, 1);
        player->SetLeagueRightsTeam(league->m_iId, club->id);
        if (p.otherLeagueHolder != RIGHTS_NOBODY)
            player->SetLeagueRightsTeam(other->m_iId, p.otherLeagueHolder);
    }
    const auto expectListsAsWalked = [&](const char* when) {
        EXPECT_EQ(placesIn(playerPlacesWithRightsOf(club->id)), rightsWalk(club->id, -1)) << when;
        EXPECT_EQ(placesIn(playerPlacesWithRightsOf(club->id, league->m_iId)), rightsWalk(club->id, league->m_iId))
            << when;
        EXPECT_EQ(placesIn(playerPlacesWithRightsOf(club->id, other->m_iId)), rightsWalk(club->id, other->m_iId))
            << when;
        EXPECT_EQ(placesIn(playerPlacesWithRightsOf(RIGHTS_RELEASED)), rightsWalk(RIGHTS_RELEASED, -1)) << when;
        EXPECT_EQ(placesIn(playerPlacesReleasedIn(league->m_iId)), rightsWalk(RIGHTS_RELEASED, league->m_iId))
            << when;
        EXPECT_EQ(placesIn(playerPlacesReleasedIn(other->m_iId)), rightsWalk(RIGHTS_RELEASED, other->m_iId))
            << when;
    };
    expectListsAsWalked("before");
    ASSERT_EQ(rightsWalk(club->id, league->m_iId).size(), 6u);

    club->RemoveRightsMaxAge(false, false);

    // 1997, 1998 and 1996 are past 20 this year: their rights in the league are released.
    EXPECT_EQ(rightsWalk(club->id, league->m_iId).size(), 3u);
    EXPECT_EQ(rightsWalk(RIGHTS_RELEASED, league->m_iId).size(), 3u);
    expectListsAsWalked("after");
}

TEST_F(ContractLimitsWorld, FittingUnderALoweredCapCutsTheBestPaidUntilTheTargetIsMet)
{
    rules->SalaryCap = 5000000;
    rules->MinimumSalary = 500000;
    league->m_iSalaryAnchors[1] = 100000;
    CPlayer* star = addMember(club);
    star->Overall = 90;
    star->Contracts.first().SetSalary(0, 0, 4000000);
    star->Contracts.first().SetSalary(1, 0, 4000000);
    CPlayer* depth = addMember(club);
    depth->Overall = 50;
    depth->Contracts.first().SetSalary(0, 0, 1500000);
    depth->AddContract();
    depth->Contracts.last().Status = CONTRACT_STATUS_NEXT;
    depth->Contracts.last().TeamId = club->id;
    // Payroll 5.5M + twice the average 0.2M - cap 5M: 0.7M over, target 0.735M. The star's 10 % (0.4M) is
    // not enough, the depth player's (0.15M) follows, then the star again (0.36M) meets it.
    club->FitPayrollUnderCap();
    const Contract& starContract = star->Contracts.first();
    EXPECT_EQ(starContract.FixedCapHit, 3240000);
    EXPECT_EQ(starContract.GetSalary(0, 0), 3240000);
    EXPECT_EQ(starContract.GetSalary(1, 1), 3240000);
    EXPECT_EQ(depth->Contracts.first().FixedCapHit, 1350000);
    EXPECT_EQ(depth->Contracts.last().Status, CONTRACT_STATUS_ENDED);
}

// Empty list entries and freed player slots name no player: the age tests let them pass, and so the trims must
// never count, release or strip them.
TEST_F(ContractLimitsWorld, TrimsLeaveEntriesThatNameNoPlayerAlone)
{
    rules->ContractMaximum = 1;
    rules->PlayerProtectedList = 1;
    rules->MaximumAge = 30;
    g_PlayerList.append(nullptr);
    CPlayer* freedSlot = addMember(club, 1980);
    freedSlot->SetLeagueRightsTeam(league->m_iId, club->id);
    freedSlot->SetSlotFree(true);
    g_PlayerList.append(nullptr);
    CPlayer* first = addMember(club, 1995);
    CPlayer* second = addMember(club, 1996);
    first->SetLeagueRightsTeam(league->m_iId, club->id);
    second->SetLeagueRightsTeam(league->m_iId, club->id);
    CPlayer* outsider = world.addPlayer(-1);
    outsider->birthDate = QDate(1996, 1, 1);
    outsider->SetLeagueRightsTeam(league->m_iId, club->id);

    EXPECT_TRUE(club->KiCheckPlayerMinMaxAge(nullptr, false, true));
    EXPECT_TRUE(club->KiCheckPlayerMaxAge(nullptr));
    EXPECT_FALSE(club->IsEligiblePlayer(nullptr, true, true));
    EXPECT_EQ(club->CountContracts(true), 2);

    club->KiReleaseExcessContracts();
    EXPECT_EQ(club->CountContracts(true), 1);
    EXPECT_NE(first->FranchiseId == club->id, second->FranchiseId == club->id);
    club->RemoveRightsMaxAge(false, false);
    club->KiClearPlayerProtectedList();
    EXPECT_EQ(outsider->GetLeagueRightsTeam(league->m_iId), RIGHTS_RELEASED);

    EXPECT_EQ(freedSlot->FranchiseId, club->id);
    EXPECT_EQ(freedSlot->GetLeagueRightsTeam(league->m_iId), club->id);
    EXPECT_EQ(freedSlot->GetContract(false, false) != nullptr, true);
}

}  // namespace
