// Whether a club or a league may sign a player: the summer window between leagues, the termination clause,
// a signing already agreed, the age limits, rights held in the signing league and in a parent club's league.
#include "support/world_date_hook.h"
#include "world/leagues/league_test_helpers.h"

#include <gtest/gtest.h>

namespace {

// Asks IsSignableBy about one player in a world of two leagues, the signing one and the one of his
// organisation, and then, in a second test, about a parent club's league, retirement and ids that
// lead nowhere. Each table row sets date, relation, contract, age and rights, and asks either for
// the club or for the league. The rows start from a player who may be signed and change little, so
// that a refusal points to one rule.
struct SignCase
{
    const char* name;
    QDate today;
    // -2 opens only the window from 23 June to 31 August, -1 any day, and 0 no day at all unless
    // his termination clause names the league.
    int32_t relation;    // of the signing league to his organisation's league; 0 when he has no organisation
    bool freeAgent;      // no organisation
    bool terminationToSigningLeague;
    // -1 for no agreed signing; any club here blocks the others, even for a free agent in summer.
    int32_t signedTeam;
    int age;             // by the calendar year
    // Released rights let any club sign him, while rights nobody holds block him as long as the
    // league uses rights.
    int32_t rightsInSigningLeague;  // -3: the signing club holds them
    bool rulesUseRights;
    bool asLeague;       // asked for the league instead of the club
    bool expected;
};

// Stands in for the club's id, which is known only once the world is built. It must differ from
// the RIGHTS_ values used in the rows, or those would be replaced by the club too.
constexpr int32_t kClubHolds = -3;

TEST(PlayerSignability, ClubOrLeagueMaySignHimToday)
{
    const QDate summer(2020, 7, 10);
    const SignCase cases[] = {
        {"summer window opens 23 June", QDate(2020, 6, 23), -2, false, false, -1, 25, RIGHTS_RELEASED, true, false,
         true},
        {"summer window closes 31 August", QDate(2020, 8, 31), -2, false, false, -1, 25, RIGHTS_RELEASED, true, false,
         true},
        {"22 June is outside", QDate(2020, 6, 22), -2, false, false, -1, 25, RIGHTS_RELEASED, true, false, false},
        {"1 September is outside", QDate(2020, 9, 1), -2, false, false, -1, 25, RIGHTS_RELEASED, true, false, false},
        {"outside, but his clause names the league", QDate(2020, 9, 1), -2, false, true, -1, 25, RIGHTS_RELEASED,
         true, false, true},
        {"relation -1: any day", QDate(2020, 11, 1), -1, false, false, -1, 25, RIGHTS_RELEASED, true, false, true},
        {"relation 0: only by the clause", summer, 0, false, false, -1, 25, RIGHTS_RELEASED, true, false, false},
        {"a free agent ignores window and clause", QDate(2020, 11, 1), 0, true, false, -1, 25, RIGHTS_RELEASED, true,
         false, true},
        {"already signed elsewhere", summer, -1, true, false, 5, 25, RIGHTS_RELEASED, true, false, false},
        {"at the maximum age", summer, -1, true, false, -1, 40, RIGHTS_RELEASED, true, false, true},
        {"a year over the maximum age", summer, -1, true, false, -1, 41, RIGHTS_RELEASED, true, false, false},
        {"under the minimum age", summer, -1, true, false, -1, 17, RIGHTS_RELEASED, true, false, false},
        {"rights nobody holds", summer, -1, true, false, -1, 25, RIGHTS_NOBODY, true, false, false},
        {"rights held by the signing club", summer, -1, true, false, -1, 25, kClubHolds, true, false, true},
        {"rights held by the club, asked for the league", summer, -1, true, false, -1, 25, kClubHolds, true, true,
         false},
        {"released rights, asked for the league", summer, -1, true, false, -1, 25, RIGHTS_RELEASED, true, true, true},
        {"a league without rights", summer, -1, true, false, -1, 25, RIGHTS_NOBODY, false, false, true},
    };
    for (const SignCase& k : cases) {
        SCOPED_TRACE(k.name);
        rkv_test::LeagueWorld world;
        rkv_test::WorldDateHook hook;
        world.state.current_date = k.today;
        world.state.current_year = 2020;
        CLeague* signing = world.addLeague();
        CLeague* home = world.addLeague();
        // The signing league was added first, so first() is its entry; the age limits and the use
        // of rights are taken from there.
        LeagueRules* rules = g_RulesList.first();
        rules->MinimumAge = 18;
        rules->MaximumAge = 40;
        rules->OveragePlayers = 0;
        rules->LeagueRights = k.rulesUseRights;
        // Indexed by the other league's id: entry 0 is the signing league itself, entry 1 the home
        // league added second.
        signing->m_lLeagueRelations = {0, k.relation};
        CTeam* club = world.addTeam(signing->m_iId);
        CTeam* homeClub = world.addTeam(home->m_iId);
        CPlayer* player = world.addPlayer();
        player->birthDate = QDate(2020 - k.age, 3, 1);
        player->SignedTeam = k.signedTeam;
        if (!k.freeAgent) {
            player->FranchiseId = homeClub->id;
            player->teamId = homeClub->id;
            player->AddContract();
            // The clause sits on a current contract with his own club; -1 as its league names
            // none.
            player->Contracts.last().Status = CONTRACT_STATUS_CURRENT;
            player->Contracts.last().TeamId = homeClub->id;
            player->Contracts.last().TerminationLeague = k.terminationToSigningLeague ? signing->m_iId : -1;
        }
        player->SetLeagueRightsTeam(signing->m_iId, k.rightsInSigningLeague == kClubHolds ? club->id
                                                                                         : k.rightsInSigningLeague);
        // One argument is always -1, so the answer rests on either the club or the league. With
        // the club's own rights the two differ: the club may sign him, the league as a whole may
        // not.
        const bool answer = k.asLeague ? player->IsSignableBy(-1, signing->m_iId) : player->IsSignableBy(club->id, -1);
        EXPECT_EQ(answer, k.expected);
    }
}

TEST(PlayerSignability, ParentRightsRetirementAndMissingArguments)
{
    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook hook;
    CLeague* minor = world.addLeague();
    CLeague* major = world.addLeague();
    // High enough that a player born in 1995 is not stopped by his age.
    g_RulesList.first()->MaximumAge = 99;
    CTeam* affiliate = world.addTeam(minor->m_iId);
    CTeam* parent = world.addTeam(major->m_iId);
    CPlayer* player = world.addPlayer();
    player->birthDate = QDate(1995, 1, 1);
    // The starting point: he may be signed, so each refusal below comes from the one thing changed
    // before it.
    EXPECT_TRUE(player->IsSignableBy(affiliate->id, -1));

    // Neither a club nor a league: nobody may sign him, and nothing is dereferenced.
    EXPECT_FALSE(player->IsSignableBy(-1, -1));
    // 77 is an id no club or league has here; it must end in a refusal just like -1.
    EXPECT_FALSE(player->IsSignableBy(77, -1));
    EXPECT_FALSE(player->IsSignableBy(-1, 77));

    // Some club of the parent's league holds his rights.
    affiliate->parentTeams[0] = parent->id;
    // The rights are in the major league although the affiliate plays in the minor one: the parent
    // link alone carries the block over. Releasing them below lifts it again.
    player->SetLeagueRightsTeam(major->m_iId, parent->id);
    EXPECT_FALSE(player->IsSignableBy(affiliate->id, -1));
    player->SetLeagueRightsTeam(major->m_iId, RIGHTS_RELEASED);
    EXPECT_TRUE(player->IsSignableBy(affiliate->id, -1));

    // Comes last, with the rights released, so that only retirement can turn the answer.
    player->retired = true;
    EXPECT_FALSE(player->IsSignableBy(affiliate->id, -1));
}

}  // namespace
