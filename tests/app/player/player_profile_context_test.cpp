// The player profile's refresh context on the profile world: the player of each list, the manager's club and
// league, the scouting reports and the one the scouting page shows, the contracts and the rules.
#include "app/navigation/app_globals.h"
#include "app/navigation/browse_list.h"
#include "app/player/player_profile_context.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/profile_world.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

// The profile world with the manager's club's own report and the league's central report on the skater.
class ProfileContext : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teamReport = new ScoutReport;
        teamReport->teamId = w.club0->id;
        teamReport->level = 2;
        w.skater->ScoutReports.append(teamReport);

        centralScout = new CPersonal;
        w.world.league->m_lCentralScouts.append(centralScout);
        PlayerValueEntry item;
        item.playerId = w.skaterId;
        w.world.league->m_lScoutingLists[CLeague::kFuturesList].append(item);
        leagueReport = new ScoutReport;
        leagueReport->teamId = -1;
        leagueReport->scout = centralScout;
        leagueReport->level = 1;
        w.skater->ScoutReports.append(leagueReport);
    }
    void TearDown() override
    {
        w.world.league->m_lCentralScouts.removeOne(centralScout);
        w.world.league->m_lScoutingLists[CLeague::kFuturesList].clear();
        delete centralScout;
    }

    rkv_test::ProfileWorld w;
    ScoutReport* teamReport = nullptr;
    ScoutReport* leagueReport = nullptr;
    CPersonal* centralScout = nullptr;
};

}  // namespace

TEST_F(ProfileContext, EachIdIsReadFromItsOwnList)
{
    struct Case
    {
        int id;
        bool retired;
        CPlayer* expected;
    } cases[] = {
        {w.skaterId, false, w.skater}, {w.goalieId, false, w.goalie}, {w.retiredId, true, w.retired},
        {-1, false, nullptr},          {-1, true, nullptr},           {99999, false, nullptr},
        {99999, true, nullptr},        {w.skaterId, true, nullptr},
    };
    // The retired player's id names an active player too: the list decides who is meant.
    ASSERT_NE(g_PlayerList.value(w.retiredId), nullptr);
    EXPECT_EQ(profilePlayer(w.retiredId, false), g_PlayerList.at(w.retiredId));
    for (const Case& c : cases)
        EXPECT_EQ(profilePlayer(c.id, c.retired), c.expected) << c.id << " " << c.retired;
}

TEST_F(ProfileContext, TheActiveSkaterHasHisClubsReportsContractsAndRules)
{
    const PlayerProfileContext c = resolvePlayerProfileContext(w.skaterId, false);
    EXPECT_EQ(c.player, w.skater);
    EXPECT_EQ(c.manager, w.manager);
    EXPECT_EQ(c.managerTeam, w.club0);
    EXPECT_EQ(c.managerLeague, w.world.league);
    EXPECT_EQ(c.teamReport, teamReport);
    EXPECT_EQ(c.leagueReport, leagueReport);
    EXPECT_TRUE(c.canChangeScout());
    ASSERT_TRUE(c.contract);
    EXPECT_EQ(c.contract->Status, CONTRACT_STATUS_CURRENT);
    ASSERT_TRUE(c.nextContract);
    EXPECT_EQ(c.nextContract->Status, CONTRACT_STATUS_NEXT);
    EXPECT_EQ(c.rules, w.world.rules);
}

TEST_F(ProfileContext, MissingPartsOnlyRemoveWhatDependsOnThem)
{
    // The goalie: no reports, so nothing to switch between.
    PlayerProfileContext c = resolvePlayerProfileContext(w.goalieId, false);
    EXPECT_EQ(c.player, w.goalie);
    EXPECT_FALSE(c.teamReport);
    EXPECT_FALSE(c.leagueReport);
    EXPECT_FALSE(c.canChangeScout());

    // The retired player: no current contract is looked up, and he has no organisation.
    c = resolvePlayerProfileContext(w.retiredId, true);
    EXPECT_EQ(c.player, w.retired);
    EXPECT_FALSE(c.contract);
    EXPECT_FALSE(c.rules);
    EXPECT_EQ(c.managerTeam, w.club0);

    // Nobody: the manager's side stays, the player's side is empty.
    for (int id : {-1, 99999}) {
        c = resolvePlayerProfileContext(id, false);
        EXPECT_FALSE(c.player);
        EXPECT_FALSE(c.teamReport || c.leagueReport || c.contract || c.nextContract || c.rules);
        EXPECT_EQ(c.managerLeague, w.world.league);
    }

    // A manager without a club: no club, league or reports, even for the scouted skater.
    w.manager->teamId = -1;
    c = resolvePlayerProfileContext(w.skaterId, false);
    EXPECT_FALSE(c.managerTeam || c.managerLeague || c.teamReport || c.leagueReport);
    EXPECT_FALSE(c.canChangeScout());
    EXPECT_EQ(firstChosenReport(c), nullptr);
    w.manager->teamId = w.club0->id;

    // No human manager at all.
    g_CurrentManagerIndex = -1;
    c = resolvePlayerProfileContext(w.skaterId, false);
    EXPECT_FALSE(c.manager || c.managerTeam);
    EXPECT_TRUE(c.contract);
    g_CurrentManagerIndex = w.manager->id;
}

TEST_F(ProfileContext, TheShownReportIsTheClubsFirstAndChangeScoutAlternates)
{
    const PlayerProfileContext c = resolvePlayerProfileContext(w.skaterId, false);
    ScoutReport* chosen = firstChosenReport(c);
    EXPECT_EQ(chosen, teamReport);
    chosen = switchedChosenReport(chosen, c);
    EXPECT_EQ(chosen, leagueReport);
    EXPECT_EQ(keptChosenReport(chosen, c), leagueReport);  // a refresh keeps the choice
    chosen = switchedChosenReport(chosen, c);
    EXPECT_EQ(chosen, teamReport);

    // Without the club's own report the league's is shown; without a league the choice stays as it is.
    PlayerProfileContext noOwn = c;
    noOwn.teamReport = nullptr;
    EXPECT_EQ(firstChosenReport(noOwn), leagueReport);
    PlayerProfileContext noLeague = c;
    noLeague.managerLeague = nullptr;
    noLeague.leagueReport = nullptr;
    EXPECT_EQ(switchedChosenReport(leagueReport, noLeague), leagueReport);
    EXPECT_EQ(firstChosenReport(noLeague), teamReport);
}

TEST_F(ProfileContext, AnotherPlayersReportIsNeverKept)
{
    const PlayerProfileContext skater = resolvePlayerProfileContext(w.skaterId, false);
    const PlayerProfileContext goalie = resolvePlayerProfileContext(w.goalieId, false);
    // The goalie has no report: the skater's chosen one goes.
    EXPECT_EQ(keptChosenReport(leagueReport, goalie), nullptr);

    auto* goalieReport = new ScoutReport;
    goalieReport->teamId = w.club0->id;
    w.goalie->ScoutReports.append(goalieReport);
    EXPECT_EQ(keptChosenReport(leagueReport, resolvePlayerProfileContext(w.goalieId, false)), goalieReport);
    // Back on the skater the club's report is shown again, as for a first look.
    EXPECT_EQ(keptChosenReport(goalieReport, skater), teamReport);
}

TEST_F(ProfileContext, TheBrowseIndexFindsThePlayerHimselfNotHisId)
{
    g_BrowseList = {w.goalie, g_PlayerList.at(w.retiredId), w.skater};
    syncBrowseIndexToPlayer(w.skater);
    EXPECT_EQ(g_BrowseIndex, 2);
    // The retired player shares his id with the second entry, but is not in the list.
    syncBrowseIndexToPlayer(w.retired);
    EXPECT_EQ(g_BrowseIndex, -1);
    syncBrowseIndexToPlayer(nullptr);
    EXPECT_EQ(g_BrowseIndex, -1);
}
