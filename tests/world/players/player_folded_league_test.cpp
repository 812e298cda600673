// The releases of a historical league that folds: who is released, who goes on the dispersal list with which tag,
// and the emptying of a contract list.
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include "support/world_date_hook.h"
#include "world/leagues/league_test_helpers.h"

#include <gtest/gtest.h>

namespace {

using Dispersal = QList<QPair<int32_t, int32_t>>;

// A player of the club with a current contract of the given seasons.
CPlayer* contracted(rkv_test::LeagueWorld& world, CTeam* club, int seasons)
{
    // The link between player and club is made from both ends, FranchiseId on the player and the
    // franchise roster on the club, since the tests check that a release undoes it.
    CPlayer* player = world.addPlayer(club->id);
    player->FranchiseId = club->id;
    player->birthDate = QDate(1950, 3, 1);
    club->AddToFranchiseRoster(player);
    player->AddContract();
    // This is a reference into the player's list, so the edits below land in the stored contract.
    // Adding another contract while it is held could leave it dangling.
    Contract& contract = player->Contracts.last();
    contract.Status = CONTRACT_STATUS_CURRENT;
    contract.TeamId = club->id;
    // The number of salaried slots sets the contract's length: 2 seasons fill slots 0 and 1, while
    // 1 season fills slot 0 only.
    for (int slot = 0; slot < seasons; ++slot)
        contract.SetSalary(slot, 0, 100000);
    return player;
}

TEST(PlayerFoldedLeague, In1925TheLastSeasonIsReleasedAndTheTaggedClubsListTheirPlayers)
{
    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook hook;
    CLeague* rightsLeague = world.addLeague();
    CLeague* folding = world.addLeague();
    g_RulesList.first()->FreeAgents = true;
    struct Case {
        const char* key;
        int seasons;
        bool released;
        int32_t tag;  // 0: not listed
    };
    // The two VCS rows differ only in contract length: with 2 seasons he is listed under tag 1,
    // with 1 season he is released and not listed. XYZ shows the third outcome, a club without a
    // tag, where he is neither listed nor marked as released.
    const Case cases[] = {{"VCS", 2, false, 1}, {"RGC", 3, false, 2}, {"XYZ", 2, false, 0}, {"VCS", 1, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.seasons));
        CTeam* club = world.addTeam(folding->m_iId);
        club->abbreviationKey = QString::fromLatin1(c.key);
        CPlayer* player = contracted(world, club, c.seasons);
        // Set beforehand so that the check after the call proves a change.
        player->Dressed = true;
        Dispersal list;
        player->ReleaseForFoldedLeague1925(list);
        // Leaving the line-up and the club's roster is expected in every row, whether or not he is
        // released or listed.
        EXPECT_FALSE(player->Dressed);
        EXPECT_FALSE(club->franchiseRoster.contains(player));
        if (c.released) {
            EXPECT_EQ(player->FranchiseId, -1);
            EXPECT_EQ(player->GetLeagueRightsTeam(rightsLeague->m_iId), RIGHTS_RELEASED);
        }
        if (c.tag == 0)
            EXPECT_TRUE(list.isEmpty());
        else
            EXPECT_EQ(list, (Dispersal{{player->id, c.tag}}));
    }
}

TEST(PlayerFoldedLeague, In1978ClubsTagTheirPlayersAndTheReserveLosesItsRights)
{
    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook hook;
    CLeague* rightsLeague = world.addLeague();
    CLeague* folding = world.addLeague();
    // Some clubs below allow two tags, so the generator is seeded to make the draws repeatable.
    g_Random.seed(1978);
    g_Random.reload();
    struct Case {
        const char* key;
        int birthYear;
        int32_t rosterStatus;
        QList<int32_t> tags;  // the tags he may get; empty: not listed
    };
    // IND, CIN and OTO accept either of two neighbouring tags. The later EMO rows each change one
    // thing against the first, the birth year or the roster status, and that alone keeps him off
    // the list.
    const Case cases[] = {{"EMO", 1950, 0, {1}},    {"WNW", 1950, 0, {2}},    {"NEN", 1950, 0, {3}},
                          {"QUE", 1950, 0, {4}},    {"IND", 1950, 0, {1, 2}}, {"CIN", 1950, 0, {2, 3}},
                          {"OTO", 1950, 0, {3, 4}}, {"ABC", 1950, 0, {}},     {"EMO", 1959, 0, {}},
                          {"EMO", 1960, 0, {}},     {"EMO", 1950, 3, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.birthYear));
        CTeam* club = world.addTeam(folding->m_iId);
        club->abbreviationKey = QString::fromLatin1(c.key);
        CPlayer* player = contracted(world, club, 2);
        // Replaces the 1950 birth date that the helper gave him, so it must follow that call.
        player->birthDate = QDate(c.birthYear, 3, 1);
        player->RosterStatus = c.rosterStatus;
        Dispersal list;
        player->ReleaseForFoldedLeague1978(list);
        if (c.tags.isEmpty()) {
            EXPECT_TRUE(list.isEmpty());
        } else {
            // ASSERT leaves the test on a mismatch, so first() is never called on an empty list.
            ASSERT_EQ(list.size(), 1);
            EXPECT_EQ(list.first().first, player->id);
            EXPECT_TRUE(c.tags.contains(list.first().second)) << list.first().second;
        }
        // Being unlisted does not mean released: the ABC row and the rows born in 1959 and 1960
        // still expect RIGHTS_NOBODY, and only roster status 3 gives RIGHTS_RELEASED.
        EXPECT_EQ(player->GetLeagueRightsTeam(rightsLeague->m_iId),
                  c.rosterStatus == 3 ? RIGHTS_RELEASED : RIGHTS_NOBODY);
    }
    // A held right in the first league keeps him out of it all.
    CTeam* holder = world.addTeam(rightsLeague->m_iId);
    CTeam* club = world.addTeam(folding->m_iId);
    club->abbreviationKey = QStringLiteral("EMO");
    CPlayer* player = contracted(world, club, 2);
    // Apart from this right he matches the first EMO row, which was listed under tag 1, so the
    // empty list comes from the right alone.
    player->SetLeagueRightsTeam(rightsLeague->m_iId, holder->id);
    Dispersal list;
    player->ReleaseForFoldedLeague1978(list);
    EXPECT_TRUE(list.isEmpty());
}

TEST(PlayerFoldedLeague, ClearContractsEmptiesTheList)
{
    CPlayer player;
    player.AddContract();
    player.AddContract();
    player.ClearContracts();
    EXPECT_TRUE(player.Contracts.isEmpty());
    // With no contracts left, the lookup must give null and not a stale entry.
    EXPECT_EQ(player.GetContract(false, false), nullptr);
}

}  // namespace
