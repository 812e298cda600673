// The league's waiver list on the fixture world: placement, the daily countdown, claims by standings, contract
// room, clearance to the destination, unconditional waivers and the re-award of a declined claim.
#include "database/database.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// Puts players on the waiver list of a twelve-club league and follows them until a club claims
// them or they clear. MoveOnWaiver enters a player with a number of days and a destination,
// AddWaiverPick files a club's claim, and a call of CountDownWaivers uses up one day. When the
// days are gone, the claimant lowest in the standings gets him together with his contract; without
// a claim he goes to his destination. Claims have to be filed after the placement, because placing
// a player drops the claims that stand for him.
constexpr int32_t kSalary = 900000;

// Twelve computer clubs placed by points (club i stands (i + 1)th), waivers of two days, and a farm club in a
// second league whose parent is club 0.
class Waivers : public ::testing::Test
{
protected:
    Waivers() : world(12), db(QStringLiteral("Waivers.lg"))
    {
        previousDatabase = g_DATABASE;
        g_DATABASE = &db;
        db.m_bStorylinesOn = false;
    }
    // Restores the global before db is destroyed, since the body of a destructor runs before the
    // members go.
    ~Waivers() override { g_DATABASE = previousDatabase; }

    void SetUp() override
    {
        world.rules->UsesWaivers = true;
        world.rules->WaiverCounter = 2;
        world.rules->ContractMaximum = 50;
        // 100 points for club 0 down to 45 for club 11, five apart, so there are no ties to
        // settle.
        for (int i = 0; i < 12; ++i)
            world.teams.at(i)->currentStatLine.points = uint16_t(100 - 5 * i);
        club = world.teams.at(0);
        CLeague* farmLeague = world.addLeague(1);
        // The farm club is the newest entry, behind the twelve clubs, so the positions used by
        // placed stay valid.
        farm = world.teams.last();
        farm->parentTeams[0] = club->id;
        farmLeague->m_bPlayable = true;
        player = addContracted(club);
    }

    CPlayer* addContracted(CTeam* team, int quality = 5)
    {
        CPlayer* p = world.addFictionalPlayer(team, 0, POSITION_CENTRE, quality, 27);
        p->InjuryId = -1;
        p->AddContract();
        // AddContract appends, so the new contract is the last one. The reference holds as long as
        // Contracts is not changed.
        Contract& contract = p->Contracts.last();
        contract.TeamId = team->id;
        contract.Status = CONTRACT_STATUS_CURRENT;
        contract.SetSalary(0, 0, kSalary);
        contract.SetSalary(0, 1, kSalary);
        return p;
    }
    // Positions count from 1 to 12: placed(3) is club 2 with 90 points, placed(12) is club 11 with
    // 45.
    CTeam* placed(int position) const { return world.teams.at(position - 1); }
    int entriesOf(const CPlayer* p) const
    {
        int n = 0;
        // The waiver list is flat, two values to an entry with the player id first. Stepping by
        // two keeps the second value from being taken for an id.
        for (int i = 0; i + 1 < world.league->m_vWaivers.size(); i += 2)
            n += world.league->m_vWaivers.at(i) == p->id ? 1 : 0;
        return n;
    }
    bool hasTransaction(const CPlayer* p, const QString& text) const
    {
        for (const PlayerTransaction& t : p->Transactions)
            if (t.Text == text)
                return true;
        return false;
    }
    int messagesWithText(int32_t textId) const
    {
        int n = 0;
        for (const Message* m : db.m_lMessages)
            n += m && m->textId == textId ? 1 : 0;
        return n;
    }

    FixtureWorld world;
    DATABASE db;
    DATABASE* previousDatabase = nullptr;
    CTeam* club = nullptr;
    CTeam* farm = nullptr;
    CPlayer* player = nullptr;
};

TEST_F(Waivers, TheClaimantLowestInTheStandingsTakesHimWithHisContractWhenHisDaysRunOut)
{
    world.league->MoveOnWaiver(player, 2, farm->id);
    ASSERT_EQ(entriesOf(player), 1);
    EXPECT_EQ(player->RosterStatus, 2);
    EXPECT_TRUE(player->IsOnWaivers());
    const int32_t claimantPayrollBefore = placed(12)->GetPayroll(true, false, false);
    const int32_t formerPayrollBefore = club->GetPayroll(true, false, false);
    // Claims are filed in the order 3rd, 12th, 7th, so the expected winner is neither the first
    // nor the last to ask.
    ASSERT_TRUE(placed(3)->AddWaiverPick(player->id));
    ASSERT_TRUE(placed(12)->AddWaiverPick(player->id));
    ASSERT_TRUE(placed(7)->AddWaiverPick(player->id));

    world.league->CountDownWaivers();
    EXPECT_EQ(player->FranchiseId, club->id) << "one day is left";
    EXPECT_EQ(entriesOf(player), 1);

    world.league->CountDownWaivers();
    EXPECT_EQ(entriesOf(player), 0);
    EXPECT_EQ(player->FranchiseId, placed(12)->id) << "12th place beats 3rd";
    EXPECT_EQ(player->GetLeagueRightsTeam(world.league->m_iId), placed(12)->id);
    EXPECT_TRUE(placed(12)->franchiseRoster.contains(player));
    EXPECT_FALSE(club->franchiseRoster.contains(player));
    EXPECT_EQ(player->GetContract(false, false)->TeamId, placed(12)->id);
    // The same amount must leave the former club and reach the claimant, so the salary is neither
    // counted twice nor lost.
    const int32_t moved = placed(12)->GetPayroll(true, false, false) - claimantPayrollBefore;
    EXPECT_GT(moved, 0) << "his salary counts for the claimant now";
    EXPECT_EQ(club->GetPayroll(true, false, false), formerPayrollBefore - moved);
    EXPECT_FALSE(placed(12)->CheckWaiverForPlayer(player->id));
    EXPECT_TRUE(player->WaiverFlags[0]);
    // This flag is true once no other claim is left, as in the test of the claimant without
    // contract room; here the 3rd and the 7th club still wait.
    EXPECT_FALSE(player->WaiverFlags[1]) << "two claimants are still waiting";
    EXPECT_TRUE(hasTransaction(player, QStringLiteral("Picked up from Waivers")));
    EXPECT_EQ(messagesWithText(312), 1) << "the claim news";

    // A declined claim goes to the best-placed computer claimant left.
    EXPECT_EQ(world.league->ReassignWaiverClaim(player), placed(3)->id);
    // The order is turned round for a declined claim: of the two claims still standing, 90 points
    // in 3rd place beat 70 in 7th. The 12th club is out because its claim was removed when it was
    // awarded the player.
    EXPECT_EQ(player->FranchiseId, placed(3)->id);
    EXPECT_EQ(player->GetContract(false, false)->TeamId, placed(3)->id);
    EXPECT_FALSE(placed(12)->franchiseRoster.contains(player));
}

TEST_F(Waivers, AComputerClaimantWithoutContractRoomLosesItsClaim)
{
    // Replaces the limit of 50 from SetUp: two contracts fill the 12th club, and the claimed
    // player would bring a third.
    world.rules->ContractMaximum = 2;
    addContracted(placed(12));
    addContracted(placed(12));
    ASSERT_FALSE(placed(12)->HasContractRoom(1, true));
    // With 0 days the first countdown decides, so one call is enough below.
    world.league->MoveOnWaiver(player, 0, -1);
    placed(12)->AddWaiverPick(player->id);
    placed(3)->AddWaiverPick(player->id);

    world.league->CountDownWaivers();

    EXPECT_EQ(player->FranchiseId, placed(3)->id);
    EXPECT_FALSE(placed(12)->CheckWaiverForPlayer(player->id));
    EXPECT_FALSE(player->OfferTeams.contains(placed(12)->id));
    EXPECT_TRUE(player->WaiverFlags[1]) << "nobody else claimed him";
}

// A player claimed off waivers leaves the list of expiring contracts of the club he left; in the last season of
// the contract he brings he stands on the claimant's in its order (best first), and a declined claim takes him on
// to the next claimant's.
TEST_F(Waivers, AClaimedPlayerInHisContractsLastSeasonMovesToTheClaimantsExpiringList)
{
    CTeam* claimant = placed(12);
    CPlayer* teammate = addContracted(club);
    CPlayer* better = addContracted(claimant);
    CPlayer* worse = addContracted(claimant);
    // With 8, 6 and 4 the claimed player belongs in the middle, so adding him at either end of the
    // claimant's list would fail.
    better->Ability = 8.0;
    player->Ability = 6.0;
    worse->Ability = 4.0;
    club->expiringContracts = {player->id, teammate->id};
    claimant->expiringContracts = {better->id, worse->id};
    world.league->MoveOnWaiver(player, 2, farm->id);
    ASSERT_TRUE(claimant->AddWaiverPick(player->id));
    ASSERT_TRUE(placed(3)->AddWaiverPick(player->id));

    world.league->CountDownWaivers();
    EXPECT_EQ(club->expiringContracts, (QList<int32_t>{player->id, teammate->id})) << "still his club's";
    world.league->CountDownWaivers();
    ASSERT_EQ(player->FranchiseId, claimant->id);
    EXPECT_EQ(club->expiringContracts, QList<int32_t>{teammate->id});
    EXPECT_EQ(claimant->expiringContracts, (QList<int32_t>{better->id, player->id, worse->id}));

    ASSERT_EQ(world.league->ReassignWaiverClaim(player), placed(3)->id);
    EXPECT_EQ(claimant->expiringContracts, (QList<int32_t>{better->id, worse->id}));
    EXPECT_EQ(placed(3)->expiringContracts, QList<int32_t>{player->id});
}

// The whole road from the club's own send-down: a computer club one forward over its target sends its weakest,
// a waiver-eligible centre, down to its farm club; he goes on waivers for the rules' days, and either the
// claimant lower in the standings takes him with his contract or, unclaimed, he clears to the farm club.
class SendDownWaivers : public Waivers
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because it makes the club, the farm club and the player used
        // below.
        Waivers::SetUp();
        // Targets of no goalies, no defencemen and one forward leave the club one centre too many,
        // and quality 9 against 5 settles which of them goes.
        world.league->m_nRosterGoalies = 0;
        world.league->m_nRosterDefencemen = 0;
        world.league->m_nRosterForwards = 1;
        keeper = addContracted(club, 9);
        // A fatal failure in SetUp keeps the test body from running, so both tests can rely on a
        // player who is already on waivers with two days to go.
        ASSERT_TRUE(player->IsWaiverEligible(true, false)) << "the fixture's centre needs waivers to go down";
        ASSERT_EQ(club->rosterForwards.size(), 2);

        club->KiSendDownPlayers(1, 0, true, false);

        ASSERT_EQ(entriesOf(player), 1) << "the weaker centre goes on waivers";
        EXPECT_EQ(entriesOf(keeper), 0);
        EXPECT_EQ(player->RosterStatus, 2);
        EXPECT_TRUE(player->IsOnWaivers());
        EXPECT_EQ(player->FranchiseId, club->id);
        EXPECT_FALSE(club->rosterForwards.contains(player)) << "he left the active roster";
    }

    CPlayer* keeper = nullptr;
};

TEST_F(SendDownWaivers, TheLowerOfTwoClaimantsTakesHimWithHisContract)
{
    const int32_t claimantPayrollBefore = placed(12)->GetPayroll(true, false, false);
    ASSERT_TRUE(placed(3)->AddWaiverPick(player->id));
    ASSERT_TRUE(placed(12)->AddWaiverPick(player->id));

    world.league->CountDownWaivers();
    EXPECT_EQ(entriesOf(player), 1) << "one of his two days is left";
    EXPECT_EQ(player->FranchiseId, club->id);
    world.league->CountDownWaivers();

    EXPECT_EQ(entriesOf(player), 0);
    EXPECT_EQ(player->FranchiseId, placed(12)->id) << "12th place beats 3rd";
    EXPECT_EQ(player->GetContract(false, false)->TeamId, placed(12)->id);
    EXPECT_TRUE(placed(12)->franchiseRoster.contains(player));
    EXPECT_FALSE(club->franchiseRoster.contains(player));
    EXPECT_GT(placed(12)->GetPayroll(true, false, false), claimantPayrollBefore);
    EXPECT_EQ(messagesWithText(312), 1) << "the claim news";
}

TEST_F(SendDownWaivers, UnclaimedHeClearsToTheFarmClub)
{
    world.league->CountDownWaivers();
    world.league->CountDownWaivers();

    EXPECT_EQ(entriesOf(player), 0);
    EXPECT_EQ(player->FranchiseId, club->id);
    // The two ids part here: the club keeps him in its organisation while he plays for the farm
    // club.
    EXPECT_EQ(player->teamId, farm->id);
    EXPECT_EQ(player->RosterStatus, 0);
    EXPECT_TRUE(hasTransaction(player, QStringLiteral("Sent Down")));
    EXPECT_EQ(keeper->teamId, club->id) << "the better centre stays";
}

// Unclaimed, he clears and goes where he was sent.
struct ClearCase
{
    const char* name;
    int destination;  // 0 the farm club, -1 the reserve list, -2 unconditional waivers
    const char* transaction;
    int rosterStatus;
};

// WithParamInterface adds the parameter alone. Waivers is already a ::testing::Test, and
// TestWithParam would bring in that base a second time.
class WaiverClearance : public Waivers, public ::testing::WithParamInterface<ClearCase>
{
};

TEST_P(WaiverClearance, HeGoesWhereHeWasSent)
{
    const ClearCase& c = GetParam();
    // The farm club's id is not known when the cases are listed, so 0 stands for it and is
    // replaced here; the negative values go through as they are.
    const int32_t destination = c.destination == 0 ? farm->id : c.destination;
    world.league->MoveOnWaiver(player, 2, destination);
    world.league->CountDownWaivers();
    world.league->CountDownWaivers();

    EXPECT_EQ(entriesOf(player), 0);
    EXPECT_EQ(player->RosterStatus, c.rosterStatus);
    // A released player has no club left, so the checks below, which expect him to stay in the
    // organisation, do not apply. The transaction text of this case is empty because it is not
    // read.
    if (c.destination == -2) {
        EXPECT_EQ(player->FranchiseId, -1) << "the computer releases him";
        EXPECT_FALSE(club->franchiseRoster.contains(player));
        return;
    }
    EXPECT_EQ(player->FranchiseId, club->id);
    EXPECT_EQ(player->teamId, c.destination == 0 ? farm->id : club->id);
    EXPECT_TRUE(hasTransaction(player, QString::fromLatin1(c.transaction)));
    EXPECT_EQ(player->WaiverDate, FixtureWorld::kToday);
    EXPECT_FALSE(farm->franchiseRoster.contains(player)) << "the farm's parent is his organisation";
}

INSTANTIATE_TEST_SUITE_P(Destinations, WaiverClearance,
                         ::testing::Values(ClearCase{"Farm", 0, "Sent Down", 0},
                                           ClearCase{"Reserve", -1, "Sent To Reserve", 3},
                                           ClearCase{"Unconditional", -2, "", 0}),
                         [](const ::testing::TestParamInfo<ClearCase>& info) { return info.param.name; });

TEST_F(Waivers, NoWaiverDaysResolveHimTheNextDayAndASecondPlacementIsRefused)
{
    world.league->MoveOnWaiver(player, 0, -1);
    // The five days would show if this call had replaced the entry: he would still be on the list
    // after the single countdown below.
    world.league->MoveOnWaiver(player, 5, -1);
    ASSERT_EQ(entriesOf(player), 1) << "a second entry would resolve him twice";
    EXPECT_EQ(world.league->m_nWaiverCount, 1);

    world.league->CountDownWaivers();
    EXPECT_EQ(entriesOf(player), 0);
    EXPECT_EQ(player->RosterStatus, 3);

    // The freed slot is taken again before the list grows.
    CPlayer* other = addContracted(club);
    world.league->MoveOnWaiver(other, 1, -1);
    // A size of 2 is one entry. The resolved player's slot stays in the list as a free one, and
    // the next placement fills it.
    EXPECT_EQ(world.league->m_vWaivers.size(), 2);
    EXPECT_EQ(world.league->m_vWaivers.at(0), other->id);
}

TEST_F(Waivers, PlacementDropsStandingClaimsAndTheCaptaincy)
{
    club->captain = player->id;
    // Filed before the placement, this claim must not count for the waiver period that starts
    // afterwards.
    placed(5)->AddWaiverPick(player->id);
    world.league->MoveOnWaiver(player, 2, -1);
    EXPECT_EQ(club->captain, -1);
    EXPECT_FALSE(placed(5)->CheckWaiverForPlayer(player->id));
    world.league->MoveOnWaiver(nullptr, 2, -1);  // no player: nothing happens
    EXPECT_EQ(world.league->m_nWaiverCount, 1);
}

}  // namespace
