// A player put on waivers over the day advance, claimed by another club or cleared to the farm club: a captain whom
// his club's roster check names again while he waits leaves holding none of its posts, wherever he goes he wears a
// number no teammate there wears, and no club's claim on him outlives his waiver period or his career.
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "sim/day_advance.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/save_slot_index.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

struct LeavingCase
{
    const char* name;
    bool claimed;  // else nobody claims him and he clears to the farm club
};

// Four computer clubs with full rosters in a playable league with waivers of two days, and a farm club of club 0 in
// a league of its own.
class WaiverDay : public ::testing::Test
{
protected:
    WaiverDay()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousIndex(g_SaveSlotIndex),
          m_previousCalendar(leagueEventCalendar())
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_SaveSlotIndex = &m_index;
        m_programSettings.settings.rolling_saves = 0;
        settings.autosave_frequency = 4;  // never
        g_SimScreenShown = false;
        m_db = new DATABASE(QStringLiteral("WaiverLeaving.lg"));
        g_DATABASE = m_db;
        m_db->CreateGameFolders();
        setLeagueEventCalendar(&m_db->m_lLeagueEvents);
        world.league->m_bPlayable = true;
        world.rules->UsesWaivers = true;
        world.rules->WaiverCounter = 2;
        world.rules->ContractMaximum = 99;  // every club has room for him
        world.addLeague(1);
        farm = world.teams.last();
        club = world.teams.at(0);
        farm->parentTeams[0] = club->id;
        world.generateRosters(5);
        world.readyForGames();
        g_Random.seed(4711);
        g_Random.reload();
    }
    ~WaiverDay() override
    {
        m_db->CloseGame(false);
        world.relinkWorld();
        delete m_db;
        g_DATABASE = nullptr;
        setLeagueEventCalendar(m_previousCalendar);
        g_SaveSlotIndex = m_previousIndex;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    FixtureWorld world{4};
    CSim sim;
    GameSettings settings;
    DATABASE* m_db = nullptr;
    CTeam* club = nullptr;
    CTeam* farm = nullptr;

private:
    rkv_test::ScopedProgramFolders m_folders;
    rkv_test::ScopedSettings m_programSettings;
    SaveSlotIndex m_index;
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    SaveSlotIndex* m_previousIndex;
    QList<LeagueEvent*>* m_previousCalendar;
};

class WaiverLeavingDay : public WaiverDay, public ::testing::WithParamInterface<LeavingCase>
{
};

TEST_P(WaiverLeavingDay, HeLeavesHoldingNoPostOfHisFormerClub)
{
    const LeavingCase& c = GetParam();
    CPlayer* captain = nullptr;
    for (CPlayer* player : world.rosterOf(club))
        if (player->IsSkater() && player->FranchiseId == club->id) {
            captain = player;
            break;
        }
    ASSERT_NE(captain, nullptr);
    captain->Leadership = 20;  // the club's best leader: its captain whenever it names one
    club->captain = captain->id;
    CTeam* claimant = world.teams.at(3);
    world.league->MoveOnWaiver(captain, 2, farm->id);
    ASSERT_EQ(club->captain, -1);
    if (c.claimed) {
        ASSERT_TRUE(claimant->AddWaiverPick(captain->id));
    }
    club->rosterChanged = true;  // as the placement's own club routine leaves it: its roster check runs tomorrow

    bool renamed = false;
    for (int day = 0; day < 4 && world.league->HasWaiverEntry(captain->id); ++day) {
        AdvanceWorldDate();
        renamed = renamed || club->captain == captain->id;
    }

    ASSERT_FALSE(world.league->HasWaiverEntry(captain->id));
    EXPECT_TRUE(renamed) << "while he waited the roster check named him captain again";
    if (c.claimed)
        EXPECT_EQ(captain->FranchiseId, claimant->id);
    else
        EXPECT_EQ(captain->teamId, farm->id);
    for (const int32_t post : {club->captain, club->firstAlternateCaptain, club->secondAlternateCaptain})
        EXPECT_NE(post, captain->id);
}

TEST_P(WaiverLeavingDay, HeWearsANumberNoTeammateWhereHeGoesWears)
{
    const LeavingCase& c = GetParam();
    CPlayer* player = nullptr;
    for (CPlayer* candidate : world.rosterOf(club))
        if (candidate->IsSkater() && candidate->FranchiseId == club->id) {
            player = candidate;
            break;
        }
    ASSERT_NE(player, nullptr);
    const QList<CPlayer*> farmRoster = world.rosterOf(farm);
    ASSERT_FALSE(farmRoster.isEmpty());
    player->JerseyNumber = 17;
    farmRoster.first()->JerseyNumber = 17;  // a farm player wears his number
    CTeam* claimant = world.teams.at(3);
    world.league->MoveOnWaiver(player, 2, farm->id);
    if (c.claimed) {
        ASSERT_TRUE(claimant->AddWaiverPick(player->id));
    }

    for (int day = 0; day < 4 && world.league->HasWaiverEntry(player->id); ++day)
        AdvanceWorldDate();

    ASSERT_FALSE(world.league->HasWaiverEntry(player->id));
    ASSERT_GE(player->teamId, 0);
    EXPECT_NE(player->teamId, club->id) << "he left the club";
    EXPECT_NE(player->JerseyNumber, 0);
    for (const CPlayer* mate : qAsConst(g_PlayerList))
        if (mate && mate != player && !mate->retired && mate->teamId == player->teamId) {
            EXPECT_NE(mate->JerseyNumber, player->JerseyNumber) << "number worn twice";
        }
}

// The claims on a player end with his time on the list, whoever takes him, and with his career.
class WaiverClaimsDay : public WaiverDay
{
protected:
    CPlayer* ownSkater() const
    {
        for (CPlayer* player : world.rosterOf(club))
            if (player->IsSkater() && player->FranchiseId == club->id)
                return player;
        return nullptr;
    }
    // The clubs still holding a claim on the player id.
    QList<int32_t> claimantsOf(int32_t playerId) const
    {
        QList<int32_t> clubs;
        for (const CTeam* team : qAsConst(g_TeamList))
            if (team && team->waiverClaims.contains(playerId))
                clubs.append(team->id);
        return clubs;
    }
};

// The club that lost him to a claimant lower in the standings keeps no claim on him (it would hold one of its ten
// slots for the rest of the game), and a claim the winner declines still reaches it.
TEST_F(WaiverClaimsDay, TheLosingClaimantsSlotIsFreedAndADeclinedClaimStillReachesIt)
{
    CPlayer* player = ownSkater();
    ASSERT_NE(player, nullptr);
    world.league->MoveOnWaiver(player, 2, farm->id);
    ASSERT_TRUE(world.teams.at(2)->AddWaiverPick(player->id));
    ASSERT_TRUE(world.teams.at(3)->AddWaiverPick(player->id));

    for (int day = 0; day < 4 && world.league->HasWaiverEntry(player->id); ++day)
        AdvanceWorldDate();

    ASSERT_FALSE(world.league->HasWaiverEntry(player->id));
    const CTeam* winner = CTeam::get(player->FranchiseId);
    ASSERT_TRUE(winner == world.teams.at(2) || winner == world.teams.at(3)) << "one of the claimants took him";
    EXPECT_EQ(claimantsOf(player->id), QList<int32_t>{}) << "no claim outlives his waiver period";
    const QList<int32_t> waiting = player->OfferTeams;
    ASSERT_FALSE(waiting.isEmpty()) << "the other claimant waits in his claim list";
    EXPECT_FALSE(waiting.contains(winner->id));

    const int32_t next = world.league->ReassignWaiverClaim(player);
    EXPECT_TRUE(waiting.contains(next)) << next;
    EXPECT_EQ(player->FranchiseId, next);
}

// A player who retires in the season leaves no club a claim on him and stands on no waiver list: a free agent
// retiring on 1 January with a claim left over from a save, and a veteran on waivers retiring on 30 June.
struct RetiringCase
{
    const char* name;
    QDate day;
    bool onWaivers;  // else a free agent
};

class RetiringWithClaims : public WaiverClaimsDay, public ::testing::WithParamInterface<RetiringCase>
{
};

TEST_P(RetiringWithClaims, NoClaimAndNoWaiverEntryIsLeft)
{
    const RetiringCase& c = GetParam();
    g_WorldState->current_date = c.day;
    CPlayer* player = ownSkater();
    ASSERT_NE(player, nullptr);
    if (c.onWaivers) {
        world.league->MoveOnWaiver(player, 2, farm->id);
        ASSERT_TRUE(world.league->HasWaiverEntry(player->id));
    } else {
        player->Release(true, false);
        ASSERT_EQ(player->FranchiseId, -1);
    }
    // Old enough for the day's draw to retire him whatever it gives (and whatever his contract's years left).
    player->birthDate = c.day.addYears(-80);
    player->Aging = 1;
    ASSERT_TRUE(world.teams.at(3)->AddWaiverPick(player->id));
    const int32_t id = player->id;

    AdvanceWorldDate();

    ASSERT_TRUE(player->retired) << "the day's draw retired him";
    EXPECT_EQ(claimantsOf(id), QList<int32_t>{});
    EXPECT_FALSE(world.league->HasWaiverEntry(id));
    EXPECT_NE(player->FranchiseId, world.teams.at(3)->id) << "no claimant won a retired man";
}

INSTANTIATE_TEST_SUITE_P(Days, RetiringWithClaims,
                         ::testing::Values(RetiringCase{"FreeAgentOnNewYearsDay", QDate(2021, 1, 1), false},
                                           RetiringCase{"OnWaiversOnTheSeasonsLastDay", QDate(2021, 6, 30), true}),
                         [](const ::testing::TestParamInfo<RetiringCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Roads, WaiverLeavingDay,
                         ::testing::Values(LeavingCase{"Claimed", true}, LeavingCase{"ClearedToTheFarm", false}),
                         [](const ::testing::TestParamInfo<LeavingCase>& info) { return info.param.name; });

}  // namespace
