// Releasing a player from a club: the buyout booked in the cap penalties and the cap space it costs, and the
// club's waiver claims.
#include "database/database.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/team_money.h"

#include "support/world_date_hook.h"
#include "world/leagues/league_test_helpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Sets up a league with a salary cap of 80,000,000 and one club, gives the club players on
// contracts built by hand and checks what releasing them does to its books. A buyout adds the
// yearly sum that GetPlayerCompensationValue gives to `capPenalties`, one entry per season for
// twice the seasons left. GetPlayerCompensation reads the first entry, and GetSalaryCapSpare falls
// by the same sum. Waiver claims are separate: a fixed list of player ids on the club, with -1 for
// a free slot.
class ReleaseWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        league = world.addLeague();
        league->m_nSeasonPhase = SEASON_OFFSEASON;
        g_RulesList.first()->SalaryCap = 80000000;
        club = world.addTeam(league->m_iId);
    }

    // A player of the club with a current contract of the given type: `salaries` from slot `from` on, and his
    // contract's current season `current`.
    CPlayer* addPlayer(const std::vector<int32_t>& salaries, uint16_t type = CONTRACT_TYPE_STANDARD,
                       uint16_t current = 0)
    {
        CPlayer* player = world.addPlayer(club->id);
        player->FranchiseId = club->id;
        player->Position = POSITION_CENTRE;
        // Listed by hand, so that the tests can see the release take him off the roster list.
        club->rosterForwards.append(player);
        player->AddContract();
        // Taken after AddContract has put the new contract at the end; a reference held across a
        // further append could dangle.
        Contract& contract = player->Contracts.last();
        contract.Status = CONTRACT_STATUS_CURRENT;
        contract.TeamId = club->id;
        contract.Type = type;
        contract.CurrentSeason = current;
        for (int slot = 0; slot < int(salaries.size()); ++slot)
            contract.SetSalary(slot, 0, salaries[slot]);
        return player;
    }

    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook hook;
    CLeague* league = nullptr;
    CTeam* club = nullptr;
};

TEST_F(ReleaseWorld, TheYearlyBuyoutIsTwoThirdsOfWhatIsLeftSpreadOverTwiceTheYears)
{
    struct Case
    {
        const char* name;
        std::vector<int32_t> salaries;
        uint16_t current;
        int32_t expected;
    };
    // The two thirds are counted as 0.67: 9,000,000 * 0.67 / 6 years is 1,005,000. With one of
    // three seasons played, 6,000,000 * 0.67 / 4 gives the same sum, and 1,000,001 * 0.67 / 2 is
    // cut from 335,000.335 to 335,000. With no season left the result is 0, where a plain division
    // by twice the years would divide by zero.
    const Case cases[] = {
        {"3 years and 9,000,000 left", {3000000, 3000000, 3000000}, 0, 1005000},
        {"uneven years sum up", {1000000, 5000000, 3000000}, 0, 1005000},
        {"seasons already played do not count", {9000000, 3000000, 3000000}, 1, 1005000},
        {"truncated", {1000001}, 0, 335000},
        {"no years left", {3000000}, 1, 0},
        {"14 years of 10,000,000 do not overflow", std::vector<int32_t>(14, 10000000), 0, 3350000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(GetPlayerCompensationValue(addPlayer(k.salaries, CONTRACT_TYPE_STANDARD, k.current)), k.expected);
    }
    EXPECT_EQ(GetPlayerCompensationValue(nullptr), 0);
    EXPECT_EQ(GetPlayerCompensationValue(world.addPlayer()), 0);
}

TEST_F(ReleaseWorld, ABuyoutAddsToTheCapPenaltiesAndLowersCapSpace)
{
    struct Case
    {
        const char* name;
        std::vector<int32_t> salaries;
        uint16_t type;
        bool withBuyout;
        int32_t yearly;
        int seasons;
    };
    // Fourteen contract years paid over twice the time need 28 entries, which is the whole length
    // of capPenalties.
    const Case cases[] = {
        {"bought out: 3 years and 9,000,000", {3000000, 3000000, 3000000}, CONTRACT_TYPE_STANDARD, true, 1005000, 6},
        {"an entry-level contract is bought out", {900000, 900000}, CONTRACT_TYPE_ENTRY_LEVEL, true, 301500, 4},
        {"released without buyout", {3000000, 3000000, 3000000}, CONTRACT_TYPE_STANDARD, false, 0, 0},
        {"a junior contract costs nothing", {3000000, 3000000, 3000000}, CONTRACT_TYPE_JUNIOR, true, 0, 0},
        {"14 years fill all 28 seasons", std::vector<int32_t>(14, 1000000), CONTRACT_TYPE_STANDARD, true, 335000,
         28},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        club->capPenalties.fill(0);
        club->capPenalties[0] = 250000;  // an earlier buyout stays and is added to
        const int32_t spareBefore = club->GetSalaryCapSpare(true);
        CPlayer* player = addPlayer(k.salaries, k.type);
        const int32_t spareWithPlayer = club->GetSalaryCapSpare(true);
        // His cap hit is measured as the drop in spare cap when he joins, so the check holds
        // whatever his contract type counts for.
        const int32_t capHit = spareBefore - spareWithPlayer;
        club->ReleasePlayer(player, k.withBuyout);
        // All seasons are read, so a penalty that runs too long also fails: in the first case
        // season 0 holds 1,255,000, seasons 1 to 5 hold 1,005,000 and the rest 0.
        for (int season = 0; season < CTeam::kCapPenaltySeasons; ++season)
            EXPECT_EQ(club->capPenalties.at(season), (season < k.seasons ? k.yearly : 0) + (season == 0 ? 250000 : 0))
                << "season " << season;
        EXPECT_EQ(club->GetPlayerCompensation(), 250000 + k.yearly);
        // The release gives back the cap hit and takes one yearly sum. The earlier 250,000 was
        // booked before both measurements, so it is not subtracted again.
        EXPECT_EQ(club->GetSalaryCapSpare(true), spareWithPlayer + capHit - k.yearly);
        EXPECT_EQ(player->GetContract(false, false), nullptr);
        EXPECT_FALSE(club->rosterForwards.contains(player));
    }
}

TEST_F(ReleaseWorld, ReleasingNobodyOrAPlayerWithoutContractBooksNothing)
{
    club->ReleasePlayer(nullptr, true);
    // He does have a contract, but a tryout one, so asking for a buyout still books nothing.
    CPlayer* tryout = world.addPlayer(club->id);
    tryout->AddTryoutContract(club->id);
    club->ReleasePlayer(tryout, true);
    CPlayer* bare = world.addPlayer(club->id);
    club->ReleasePlayer(bare, true);
    for (int32_t penalty : club->capPenalties)
        EXPECT_EQ(penalty, 0);
    // Booking nothing does not mean doing nothing: both players must still leave the club.
    EXPECT_EQ(tryout->teamId, -1);
    EXPECT_EQ(bare->teamId, -1);
    club->PayPlayerCompensation(nullptr);
    // With the list emptied there is no entry for this season, and the getter must return 0
    // instead of reading one.
    club->capPenalties.clear();
    EXPECT_EQ(club->GetPlayerCompensation(), 0);
}

TEST_F(ReleaseWorld, TheRosterLimitReleaseCostsNothingAndPostsTheClubsReleaseNews)
{
    DATABASE db(QStringLiteral("Release.lg"));
    DATABASE* previous = g_DATABASE;
    // The release news is looked for in this local database, so the global has to point to it
    // before the release.
    g_DATABASE = &db;
    CPlayer* player = addPlayer({3000000, 3000000, 3000000});
    club->ReleaseFromRosterLimit(nullptr);
    EXPECT_TRUE(db.m_lMessages.isEmpty());

    club->ReleaseFromRosterLimit(player);
    // The same contract costs 1,005,000 a year when it is bought out; a release for the roster
    // limit leaves every season at 0.
    for (int32_t penalty : club->capPenalties)
        EXPECT_EQ(penalty, 0);
    EXPECT_EQ(player->teamId, -1);
    EXPECT_EQ(player->GetContract(false, false), nullptr);
    EXPECT_FALSE(club->rosterForwards.contains(player));
    ASSERT_EQ(db.m_lMessages.size(), 1);
    const Message* news = db.m_lMessages.first();
    EXPECT_EQ(news->textId, 518);
    EXPECT_EQ(news->teamIds[0], club->id);
    EXPECT_EQ(news->leagueIds[0], league->m_iId);
    g_DATABASE = previous;
}

TEST_F(ReleaseWorld, WaiverClaimsTakeOneSlotPerPlayerAndTenAtMost)
{
    // Twelve players make the ids 0 to 11 known, so the claim on player 10 further down is refused
    // for want of a slot and not because the id names nobody.
    for (int i = 0; i < 12; ++i)
        world.addPlayer();
    EXPECT_TRUE(club->AddWaiverPick(3));
    EXPECT_TRUE(club->CheckWaiverForPlayer(3));
    // The same player claimed again is refused: one withdrawal must free him completely.
    EXPECT_FALSE(club->AddWaiverPick(3));
    EXPECT_EQ(club->waiverClaims.count(3), 1);
    EXPECT_TRUE(club->RemoveWaiverPick(3));
    EXPECT_FALSE(club->CheckWaiverForPlayer(3));
    EXPECT_FALSE(club->RemoveWaiverPick(3));
    EXPECT_EQ(club->waiverClaims, QVector<int32_t>(CTeam::kWaiverClaimSlots, -1));

    for (int32_t id = 0; id < CTeam::kWaiverClaimSlots; ++id)
        EXPECT_TRUE(club->AddWaiverPick(id));
    const QVector<int32_t> full = club->waiverClaims;
    // The eleventh claim is refused and leaves the list as it was.
    EXPECT_FALSE(club->AddWaiverPick(10));
    EXPECT_EQ(club->waiverClaims, full);
    EXPECT_FALSE(club->CheckWaiverForPlayer(10));
    // A withdrawal frees its slot for the next claim.
    EXPECT_TRUE(club->RemoveWaiverPick(4));
    EXPECT_TRUE(club->AddWaiverPick(10));
    // Ids 0 to 9 were claimed in order, so player 4 held slot 4, and the new claim goes into that
    // gap while the others keep their places.
    EXPECT_EQ(club->waiverClaims.at(4), 10);

    // Indexes outside the player list and ids that name nobody.
    EXPECT_FALSE(club->CheckWaiverForPlayer(-1));
    // The list's size is the first index past its end.
    EXPECT_FALSE(club->CheckWaiverForPlayer(g_PlayerList.size()));
    // -1 also marks a free slot, so it can never stand for a claimed player.
    EXPECT_FALSE(club->AddWaiverPick(-1));
    EXPECT_FALSE(club->RemoveWaiverPick(-1));
    EXPECT_EQ(club->waiverClaims.size(), CTeam::kWaiverClaimSlots);
}

}  // namespace
