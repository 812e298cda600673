// The league rules a club's active roster is held to: who counts against the roster limit, the foreigner
// limit, and prospects by their age on the season's first game date.
#include "world/leagues/league_test_helpers.h"
#include "support/mini_world.h"
#include "world/players/contract.h"
#include "world/leagues/game.h"
#include "world/nation.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using rkv_test::LeagueWorld;

// One league (rules record 0) with a club in Montréal (Canada) and a farm club that names it as parent.
class RosterRulesWorld : public ::testing::Test
{
protected:
    // The club is created before the farm because the farm stores the club's id as its parent. The
    // rules pointer is looked up through the league's own index, so a test that writes to it
    // changes the record the league's clubs are held to.
    void SetUp() override
    {
        league = world.addLeague();
        league->m_nNationIndex = 0;  // Canada
        rules = g_RulesList.at(league->GetRulesIndex());
        club = world.addTeam(league->m_iId);
        club->cityId = 0;  // Montréal
        farm = world.addTeam(league->m_iId);
        farm->cityId = 2;  // Toronto
        farm->parentTeams[0] = club->id;
        farm->active = true;
    }
    void TearDown() override
    {
        // The games come from new in addFirstGame, and this fixture frees them. Clearing the list
        // straight after keeps it from holding pointers to deleted games.
        qDeleteAll(league->m_lGames);
        league->m_lGames.clear();
    }

    // A null team gives a free agent, with -1 for both his team and his franchise. The 1990 birth
    // date makes every player 29 on 2 October 2019, far too old for a prospect unless a test
    // changes it.
    CPlayer* addPlayer(CTeam* team, int nationIndex = 0)
    {
        CPlayer* player = world.addPlayer(team ? team->id : -1);
        player->FranchiseId = team ? team->id : -1;
        player->nation = uint16_t(nationIndex);
        player->birthDate = QDate(1990, 6, 1);
        return player;
    }
    // The new contract is reached as the last one in the list, so it must be filled in right after
    // AddContract.
    static void giveContract(CPlayer* player, int32_t teamId, bool twoWay)
    {
        player->AddContract();
        Contract& contract = player->Contracts.last();
        contract.TeamId = teamId;
        contract.Status = CONTRACT_STATUS_CURRENT;
        contract.TwoWay = twoWay;
    }
    // Games are kept in call order and not sorted by date, which the prospect test relies on.
    void addFirstGame(const QDate& date)
    {
        auto* game = new Game;
        game->m_Date = date;
        league->m_lGames.append(game);
    }

    // Members are built in this order and destroyed in reverse, so the geography exists before the
    // leagues and teams and outlives them.
    rkv_test::MiniWorld geography;
    LeagueWorld world;
    CLeague* league = nullptr;
    LeagueRules* rules = nullptr;
    CTeam* club = nullptr;
    CTeam* farm = nullptr;
};

struct RosterCountCase
{
    const char* name;
    bool recallRule;
    enum Contract { None, OneWay, TwoWay } contract;
    bool ofFarmOrganisation;  // held by the farm club, which names the club as its parent
    bool retired;
    int32_t rosterStatus;
    bool playsElsewhere;
    // Whether GetActiveRosterCount includes him, which is not the same as what
    // CountsAgainstRosterLimit returns for him.
    bool counts;
};

TEST_F(RosterRulesWorld, ActiveRosterCountsWhoPlaysForTheClubUnlessTheRecallRuleExemptsHim)
{
    const RosterCountCase cases[] = {
        {"plain player", false, RosterCountCase::None, false, false, 0, false, true},
        {"two-way contract without the recall rule", false, RosterCountCase::TwoWay, false, false, 0, false, true},
        {"farm organisation without the recall rule", false, RosterCountCase::OneWay, true, false, 0, false, true},
        {"one-way contract under the recall rule", true, RosterCountCase::OneWay, false, false, 0, false, true},
        {"two-way contract under the recall rule", true, RosterCountCase::TwoWay, false, false, 0, false, false},
        {"called up from a farm organisation under the recall rule", true, RosterCountCase::OneWay, true, false, 0,
         false, false},
        {"retired", false, RosterCountCase::None, false, true, 0, false, false},
        {"on the injury list", false, RosterCountCase::None, false, false, 1, false, false},
        {"plays for the farm club", false, RosterCountCase::None, false, false, 0, true, false},
    };
    for (const RosterCountCase& c : cases) {
        SCOPED_TRACE(c.name);
        rules->OptionFlag1 = c.recallRule;
        // The players of earlier cases stay in the global list, so they are taken off the club
        // here. Otherwise the count would grow by three or four with each case.
        for (CPlayer* player : g_PlayerList)
            player->teamId = -1;  // earlier cases leave the roster
        for (int i = 0; i < 3; ++i)
            addPlayer(club);  // three ordinary players beside the one under test
        CPlayer* player = addPlayer(c.ofFarmOrganisation ? farm : club);
        // Only the team he plays for changes here. His FranchiseId stays with the club or farm
        // that addPlayer was given, which is how a called-up farm player is set up.
        player->teamId = c.playsElsewhere ? farm->id : club->id;
        player->retired = c.retired;
        player->RosterStatus = c.rosterStatus;
        if (c.contract != RosterCountCase::None)
            giveContract(player, player->FranchiseId, c.contract == RosterCountCase::TwoWay);
        EXPECT_EQ(club->GetActiveRosterCount(), c.counts ? 4 : 3);
        // CountsAgainstRosterLimit answers only for the recall rule. A retired, injured or loaned
        // player is missing from the count of 3 and still yields true here, while a two-way
        // contract under the recall rule yields false in both checks.
        EXPECT_EQ(player->CountsAgainstRosterLimit(club), c.counts || c.retired || c.rosterStatus != 0 || c.playsElsewhere);
    }
}

TEST_F(RosterRulesWorld, RosterLimitRulesComeFromTheGivenTeamOrElseHisOwnTeam)
{
    CLeague* other = world.addLeague();
    CTeam* otherClub = world.addTeam(other->m_iId);
    CTeam* leagueless = world.addTeam(-1);
    // The flag is set for the second league only, so the same player and contract give different
    // answers depending on whose rules are used.
    g_RulesList.at(other->GetRulesIndex())->OptionFlag1 = true;

    CPlayer* player = addPlayer(otherClub);
    giveContract(player, otherClub->id, true);
    EXPECT_TRUE(player->CountsAgainstRosterLimit(club));        // the club's league has no recall rule
    EXPECT_FALSE(player->CountsAgainstRosterLimit(otherClub));  // his league has
    EXPECT_FALSE(player->CountsAgainstRosterLimit(nullptr));    // his own team's league decides
    EXPECT_FALSE(player->CountsAgainstRosterLimit(leagueless));

    CPlayer* freeAgent = addPlayer(nullptr);
    EXPECT_FALSE(freeAgent->CountsAgainstRosterLimit(nullptr));  // no team, no league
    EXPECT_FALSE(freeAgent->CountsAgainstRosterLimit(leagueless));
}

struct ForeignerCase
{
    const char* name;
    uint16_t maxForeign;
    // The last case isolates this limit: two foreigners pass the general limit of 99 but exceed
    // the 1 set here.
    uint16_t homeNationLimit;
    int foreigners;
    bool within;
};

TEST_F(RosterRulesWorld, ForeignersOnTheActiveRosterStayWithinTheClubsLimit)
{
    const ForeignerCase cases[] = {
        {"no limit (99)", 99, 99, 30, true},
        {"limit above 99", 150, 150, 30, true},
        {"at the limit", 2, 99, 2, true},
        {"one over the limit", 2, 99, 3, false},
        {"limit 0 without foreigners", 0, 99, 0, true},
        {"limit 0 with one foreigner", 0, 99, 1, false},
        {"the home nation's own limit counts too", 99, 1, 2, false},
    };
    for (const ForeignerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The count must start from nothing in each case, so the previous players are deleted and
        // the list is emptied before new ones are added.
        qDeleteAll(g_PlayerList);
        g_PlayerList.clear();
        rules->MaxForeignPlayers = c.maxForeign;
        rules->ForeignLimitLeagueNation = c.homeNationLimit;
        for (int i = 0; i < 5; ++i)
            addPlayer(club, 0);  // Canadians
        for (int i = 0; i < c.foreigners; ++i)
            addPlayer(club, 2);  // Swedes
        // Foreigners off the active roster never count.
        addPlayer(club, 2)->RosterStatus = 1;
        addPlayer(club, 2)->retired = true;
        addPlayer(farm, 2);
        // Three further Swedes are injured, retired or on the farm. At a limit of 2 with two
        // active foreigners, counting even one of them would make 3 and fail the case.
        EXPECT_EQ(club->IsWithinForeignerLimit(), c.within);
    }
}

TEST_F(RosterRulesWorld, WithoutRulesThereIsNoForeignerLimit)
{
    league->m_nRulesIndex = 7;  // names no rules record
    // The limit of 0 stays on the record the league no longer points to. If it were still applied,
    // the single Swede would break it.
    rules->MaxForeignPlayers = 0;
    addPlayer(club, 2);
    EXPECT_TRUE(club->IsWithinForeignerLimit());
    CTeam* leagueless = world.addTeam(-1);
    EXPECT_TRUE(leagueless->IsWithinForeignerLimit());
}

struct ProspectCase
{
    const char* name;
    QDate birthDate;
    bool withSchedule;
    bool prospect;
};

TEST_F(RosterRulesWorld, ProspectsAreJudgedByTheirAgeOnTheSeasonsFirstGameDate)
{
    // Today is 15 January 2020; the season opened on 2 October 2019.
    rules->ProspectsAge = 20;
    // The age must be strictly below 20. Someone born on 2 October 1999 is exactly 20 on opening
    // day and fails, while one born a day later is still 19 and passes.
    const ProspectCase cases[] = {
        {"19 on opening day, 20 today", QDate(1999, 12, 1), true, true},
        {"turned 20 on opening day", QDate(1999, 10, 2), true, false},
        {"20 the day after opening day", QDate(1999, 10, 3), true, true},
        {"without a schedule today's age counts", QDate(1999, 12, 1), false, false},
        {"19 today without a schedule", QDate(2000, 2, 1), false, true},
    };
    for (const ProspectCase& c : cases) {
        SCOPED_TRACE(c.name);
        qDeleteAll(league->m_lGames);
        league->m_lGames.clear();
        if (c.withSchedule) {
            // The later date goes in first on purpose. Judged on 1 September instead, the player
            // born on 2 October 1999 would be 19 and wrongly pass.
            addFirstGame(QDate(2019, 10, 2));
            addFirstGame(QDate(2019, 9, 1));  // only the first game of the list counts
        }
        CPlayer* player = addPlayer(club);
        player->birthDate = c.birthDate;
        EXPECT_EQ(club->IsProspect(player), c.prospect);
    }
    EXPECT_FALSE(club->IsProspect(nullptr));
    CTeam* leagueless = world.addTeam(-1);
    // The last player added is 19 and was a prospect for the club, so the refusal comes from the
    // team having no league.
    EXPECT_FALSE(leagueless->IsProspect(g_PlayerList.last()));
}

TEST_F(RosterRulesWorld, EnoughProspectsCountsOnlyTheActiveRoster)
{
    rules->ProspectsAge = 20;
    addFirstGame(QDate(2019, 10, 2));
    for (int i = 0; i < 10; ++i)
        addPlayer(club);  // veterans born in 1990
    // Returns the player, so that a call can go on to injure or retire him.
    const auto addProspect = [&](CTeam* team) {
        CPlayer* player = addPlayer(team);
        player->birthDate = QDate(2001, 3, 1);
        return player;
    };
    rules->MinProspects = 0;
    EXPECT_TRUE(club->HasEnoughProspects());  // no rule

    rules->MinProspects = 2;
    addProspect(club);
    addProspect(farm);                     // plays elsewhere
    addProspect(club)->RosterStatus = 1;   // on the injury list
    addProspect(club)->retired = true;
    // Four prospects exist by now, but only the first is on the club's active roster, and 1 is
    // below the minimum of 2.
    EXPECT_FALSE(club->HasEnoughProspects());
    addProspect(club);
    // The second active prospect reaches the minimum exactly, which is enough.
    EXPECT_TRUE(club->HasEnoughProspects());

    league->m_nRulesIndex = 7;  // no rules record: no rule
    EXPECT_TRUE(club->HasEnoughProspects());
    CTeam* leagueless = world.addTeam(-1);
    EXPECT_TRUE(leagueless->HasEnoughProspects());
}

}  // namespace
