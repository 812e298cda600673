// A player's release: what ends with it (club, organisation, roster places, captaincy, waivers, trading block,
// signed contracts), what survives it (open offers), and his rights by the release kind and the rules.
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include "support/world_date_hook.h"
#include "world/leagues/league_test_helpers.h"

#include <gtest/gtest.h>

namespace {

// Stands in a row that expects an empty transaction list. The check tests for it before it reads a
// transaction, so it is never compared with a real kind.
constexpr int kNoTransaction = -1;

// One row holds the two arguments of the release, the world it happens in and the outcome. The
// rows are filled by position, so a new field needs its value at the same place in every row.
struct ReleaseCase
{
    const char* name;
    bool released;
    bool keepRights;
    bool freeAgency;           // the organisation league's rules
    bool organisationInLeague;
    bool tryoutOnly;           // a tryout contract instead of a current and a next contract
    int32_t expectedRights;    // -3: still held by the organisation
    bool expectedUnrestricted;
    int expectedTransaction;
};

// The organisation's id exists only once the world of a case is built, so the table carries this
// marker and the rights check puts the real id in its place.
constexpr int32_t kStillHeld = -3;

TEST(PlayerRelease, ItEndsHisBondAndByTheRulesHisRights)
{
    // Without free agency the first two rows differ only in the release flag: a release gives up
    // the rights, a contract that runs out does not. Wherever the rights are given up, he is also
    // expected to be unrestricted.
    const ReleaseCase cases[] = {
        {"a release gives up his rights even without free agency", true, false, false, true, false, RIGHTS_RELEASED,
         true, TRANSACTION_RELEASE},
        {"a contract that runs out keeps them without free agency", false, false, false, true, false, kStillHeld,
         false, TRANSACTION_CONTRACT_ENDED},
        {"free agency gives them up when a contract runs out", false, false, true, true, false, RIGHTS_RELEASED,
         true, TRANSACTION_CONTRACT_ENDED},
        {"keeping the rights keeps them on a release", true, true, true, true, false, kStillHeld, false,
         TRANSACTION_RELEASE},
        {"an organisation without league: no transaction, no rights change", true, false, true, false, false,
         kStillHeld, false, kNoTransaction},
        {"a tryout ends as a released tryout", true, false, false, true, true, RIGHTS_RELEASED, true,
         TRANSACTION_RELEASE},
    };
    for (const ReleaseCase& k : cases) {
        SCOPED_TRACE(k.name);
        rkv_test::LeagueWorld world;
        rkv_test::WorldDateHook hook;
        CLeague* league = world.addLeague();
        LeagueRules* rules = g_RulesList.first();
        rules->FreeAgents = k.freeAgency;
        // With -1 the organisation has no league while the farm club, where he plays, still has
        // one. That row therefore shows that the organisation's league, not his club's, decides on
        // transaction, rights, waivers and trading block.
        CTeam* organisation = world.addTeam(k.organisationInLeague ? league->m_iId : -1);
        CTeam* farm = world.addTeam(league->m_iId);
        farm->parentTeams[0] = organisation->id;
        CTeam* offering = world.addTeam(league->m_iId);
        world.addPlayer();  // he is not the first player of the world
        CPlayer* player = world.addPlayer(farm->id);
        player->FranchiseId = organisation->id;
        // These fields start with values other than those expected afterwards, such as number 17
        // against 0, so a release that forgets one of them fails the test.
        player->JerseyNumber = 17;
        player->Dressed = true;
        player->PendingTeam = offering->id;
        player->SecondRole = 3;
        player->AwaitingAnswer = true;
        player->UnrestrictedAtEnd = false;
        player->AddHappinessModifier(0, 9999);
        player->SetLeagueRightsTeam(league->m_iId, organisation->id);
        organisation->AddToFranchiseRoster(player);
        farm->rosterForwards.append(player);
        farm->rosterForwards.append(player);  // twice, as a damaged list may hold him
        farm->captain = player->id;
        farm->secondAlternateCaptain = player->id;
        // The list is flat and read in pairs that begin with a player id: {0, 4}, {his id, 3},
        // {his id, 2}. Freeing an entry overwrites both of its numbers with -1 and keeps the
        // length, so the pairs behind it stay aligned.
        league->m_vWaivers = {0, 4, player->id, 3, player->id, 2};
        league->m_lTradingBlock.append(player);

        const QDate oldEnd(2019, 6, 30);
        if (k.tryoutOnly) {
            player->AddTryoutContract(farm->id);
            // A date set by hand shows that the release leaves a tryout's end alone, while the
            // current and the next contract end on the world's current date.
            player->Contracts.last().EndDate = oldEnd;
        } else {
            player->AddContract();
            player->Contracts.last().Status = CONTRACT_STATUS_CURRENT;
            player->Contracts.last().TeamId = organisation->id;
            player->AddContract();
            player->Contracts.last().Status = CONTRACT_STATUS_NEXT;
            player->Contracts.last().TeamId = organisation->id;
        }
        player->AddContract();
        // Taken after the last contract is added, because a further append may move the list's
        // items and leave the reference dangling. The checks after the release fetch the contracts
        // anew.
        Contract& offer = player->Contracts.last();
        offer.Status = CONTRACT_STATUS_OFFER;
        offer.TeamId = offering->id;
        offer.ChosenOffer = true;

        player->Release(k.released, k.keepRights);

        EXPECT_EQ(player->teamId, -1);
        EXPECT_EQ(player->FranchiseId, -1);
        EXPECT_FALSE(player->Dressed);
        EXPECT_EQ(player->JerseyNumber, 0);
        EXPECT_EQ(player->PendingTeam, -1);
        EXPECT_EQ(player->SecondRole, 0);
        EXPECT_FALSE(player->AwaitingAnswer);
        EXPECT_EQ(player->happiness, 50);
        EXPECT_EQ(player->HappinessModifierCount, 0);
        EXPECT_FALSE(organisation->franchiseRoster.contains(player));
        // He was added twice, so this holds only if every entry of his is removed, unlike on the
        // waivers, where one entry goes.
        EXPECT_FALSE(farm->rosterForwards.contains(player));
        EXPECT_EQ(farm->captain, -1);
        EXPECT_EQ(farm->secondAlternateCaptain, -1);
        // Only his first entry on his organisation league's waivers is freed.
        const QVector<int32_t> waivers = k.organisationInLeague ? QVector<int32_t>({0, 4, -1, -1, player->id, 2})
                                                                : QVector<int32_t>({0, 4, player->id, 3, player->id, 2});
        EXPECT_EQ(league->m_vWaivers, waivers);
        EXPECT_EQ(league->m_lTradingBlock.contains(player), !k.organisationInLeague);

        const int32_t rights = player->GetLeagueRightsTeam(league->m_iId);
        EXPECT_EQ(rights, k.expectedRights == kStillHeld ? organisation->id : k.expectedRights);
        EXPECT_EQ(player->UnrestrictedAtEnd, k.expectedUnrestricted);

        if (k.tryoutOnly) {
            const Contract& tryout = player->Contracts.first();
            EXPECT_EQ(tryout.Status, CONTRACT_STATUS_ENDED);
            EXPECT_EQ(tryout.Type, CONTRACT_TYPE_RELEASED_TRYOUT);
            EXPECT_EQ(tryout.EndDate, oldEnd);
        } else {
            // Only the first two places are checked, since the third contract is the other club's
            // offer.
            for (int i = 0; i < 2; ++i) {
                EXPECT_EQ(player->Contracts.at(i).Status, CONTRACT_STATUS_ENDED);
                EXPECT_EQ(player->Contracts.at(i).EndDate, world.state.current_date);
            }
        }
        // The offer was added last in both branches, so the last place finds it whether one or two
        // contracts stand before it.
        EXPECT_EQ(player->Contracts.last().Status, CONTRACT_STATUS_OFFER) << "an open offer survives";
        EXPECT_FALSE(player->Contracts.last().ChosenOffer);

        if (k.expectedTransaction == kNoTransaction) {
            EXPECT_TRUE(player->Transactions.isEmpty());
        } else {
            // Ends the whole test on a wrong count, so the first entry is not read from an empty
            // list.
            ASSERT_EQ(player->Transactions.size(), 1);
            const PlayerTransaction& t = player->Transactions.first();
            EXPECT_EQ(t.Kind, k.expectedTransaction);
            EXPECT_EQ(t.FromTeamId, -1);
            // The transaction names the organisation, although he played for its farm club.
            EXPECT_EQ(t.ToTeamId, organisation->id);
            EXPECT_EQ(t.Text, k.released ? QStringLiteral("Released") : QString());
        }
    }
}

// Both club ids name a team that this world does not have. The release still has to reset them to
// -1, and with no organisation to name it records no transaction.
TEST(PlayerRelease, AFreeAgentWithoutClubOrContractsIsReleasedSafely)
{
    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook hook;
    world.addLeague();
    CPlayer* player = world.addPlayer();
    player->FranchiseId = 42;  // names no club
    player->teamId = 42;
    player->Release(true, false);
    EXPECT_EQ(player->teamId, -1);
    EXPECT_EQ(player->FranchiseId, -1);
    EXPECT_TRUE(player->Transactions.isEmpty());
}

}  // namespace
