// The club's upcoming free agents and unsigned draftees, and what a list restores from its history entry.
#include "app/contracts/signing_lists.h"

#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// Adds a contract after those the player already has. The first slots up to years carry a salary
// and the rest hold -1, which marks them as unused: years = 2 fills slots 0 and 1. CurrentSeason
// is 0, so all of those years are still to be played.
void contractOfYears(CPlayer* player, const CTeam* club, int years, uint16_t status = CONTRACT_STATUS_CURRENT)
{
    player->AddContract();
    Contract& c = player->Contracts.last();
    c.TeamId = club->id;
    c.Status = status;
    c.CurrentSeason = 0;
    for (int slot = 0; slot < Contract::kSlotCount; ++slot)
        c.SetSalary(slot, 0, slot < years ? 700000 : -1);
}

TEST(SigningLists, UpcomingFreeAgentsHaveOneYearLeftAndNoExtension)
{
    FixtureWorld world;
    CTeam* club = world.teams.at(0);
    CPlayer* expiring = world.addFictionalPlayer(club, 0, POSITION_CENTRE, 5, 28);
    CPlayer* extended = world.addFictionalPlayer(club, 0, POSITION_CENTRE, 5, 28);
    CPlayer* longer = world.addFictionalPlayer(club, 0, POSITION_CENTRE, 5, 28);
    CPlayer* elsewhere = world.addFictionalPlayer(world.teams.at(1), 0, POSITION_CENTRE, 5, 28);
    // Contracts the fixture may have given them are dropped, so only the ones written below
    // decide.
    for (CPlayer* p : {expiring, extended, longer, elsewhere})
        p->Contracts.clear();
    contractOfYears(expiring, club, 1);
    contractOfYears(extended, club, 1);
    // His current contract also has one year left, so the following contract is the only thing
    // that keeps him off the list.
    contractOfYears(extended, club, 3, CONTRACT_STATUS_NEXT);
    contractOfYears(longer, club, 2);
    contractOfYears(elsewhere, world.teams.at(1), 1);
    const QList<CPlayer*> list = upcomingFreeAgents(*club);
    EXPECT_TRUE(list.contains(expiring));
    EXPECT_FALSE(list.contains(extended));
    EXPECT_FALSE(list.contains(longer));
    EXPECT_FALSE(list.contains(elsewhere));
    // The optional filter is applied on top of the contract rule: one that accepts nobody removes
    // even the player who qualifies.
    EXPECT_FALSE(upcomingFreeAgents(*club, [](const CPlayer&) { return false; }).contains(expiring));
}

TEST(SigningLists, UnsignedDrafteesAreRightsHeldOutsideTheOrganisation)
{
    FixtureWorld world;
    CTeam* club = world.teams.at(0);
    CPlayer* draftee = world.addFictionalPlayer(nullptr, 0, POSITION_LEFT_WING, 3, 18, world.league);
    CPlayer* played = world.addFictionalPlayer(nullptr, 0, POSITION_LEFT_WING, 3, 20, world.league);
    CPlayer* own = world.addFictionalPlayer(club, 0, POSITION_LEFT_WING, 3, 20);
    // All three have their rights with the club, so the rights alone cannot explain who is listed
    // and who is not.
    for (CPlayer* p : {draftee, played, own})
        p->SetLeagueRightsTeam(world.league->GetId(), club->id);
    // Takes both players out of every organisation; own keeps the club he was added to.
    draftee->FranchiseId = played->FranchiseId = -1;
    // One season line with the club's id is enough to count as having played for it, even with no
    // other figures filled in.
    auto* line = new SkaterSeasonLine;
    line->teamId = uint16_t(club->id);
    played->SkaterSeasonLines << line;
    const QList<CPlayer*> list = unsignedDraftees(*club);
    EXPECT_TRUE(list.contains(draftee));
    EXPECT_FALSE(list.contains(played)) << "he played for the club";
    EXPECT_FALSE(list.contains(own)) << "in the organisation";
}

TEST(SigningLists, HistoryValuesRestoreSafely)
{
    // A stored set can be out of date or out of range. Negative values fall back to 0, and with
    // hidden ratings sets 7 and 10 do as well, while 11 is kept.
    const struct
    {
        int stored;
        bool hidden;
        uint16_t set;
    } sets[] = {{0, false, 0}, {7, false, 7}, {7, true, 0}, {10, true, 0}, {11, true, 11}, {-3, false, 0}};
    for (const auto& r : sets)
        EXPECT_EQ(restoredColumnSet(r.stored, r.hidden), r.set) << r.stored << " " << r.hidden;
    // 65535 is what -1 becomes in an unsigned 16-bit field, so both spellings must restore to -1,
    // no sort column.
    EXPECT_EQ(restoredSortColumn(65535), -1);
    EXPECT_EQ(restoredSortColumn(-1), -1);
    EXPECT_EQ(restoredSortColumn(6), 6);
}

}  // namespace
