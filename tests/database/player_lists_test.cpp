// Tests of the team and league player lists over a small hand-built club world, with the filter on and off.
#include "database/player_lists.h"

#include "database/database.h"
#include "foundation/chelper.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/shortlist.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// League 0 (restricted free agents) holds clubs 0 and 1, league 1 club 2. The user's manager runs club 0 and the
// filter keeps goalies out. Players by id:
//   0 club 0 roster, dressed        1 club 0, roster status 5        2 club 0, injured (status 1)
//   3 club 0 reserve goalie          4 organisation 0 without a team  5 free-agent goalie
//   6 retired free agent             7 free slot                      8 club 1, rights in league 0 with club 0
//   9 club 0, last contract year, awaiting offer sheets               10 club 2, injured
//   11 free agent not available      12 free agent
class PlayerListsTest : public ::testing::Test
{
protected:
    // Builds the world described above and links it into the globals. Objects are fixture members,
    // and the previous world, helper and hooks are kept for TearDown.
    void SetUp() override
    {
        m_previousWorld = g_WorldState;
        m_world.current_date = QDate(2017, 1, 15);
        m_world.current_year = 2016;
        g_WorldState = &m_world;
        m_previousHelper = g_CHelper;
        g_CHelper = &m_helper;
        // This single restriction makes filtered and unfiltered results differ, as it hides the
        // goalies 3 and 5.
        m_helper.filter.goalie = false;
        m_previousServices = g_PlayerFilterServices;
        m_previousListServices = g_PlayerListServices;

        m_rules[0].RestrictedFas = true;
        // The date set above, 15 January, lies between these two, so league 0 is inside its offer
        // sheet window unless a test moves the date or the rules.
        m_rules[0].OfferSheetDate = QDate(2017, 1, 10);
        m_rules[0].FreeAgencyDate = QDate(2017, 7, 1);
        m_rules[1].RestrictedFas = false;
        for (int i = 0; i < 2; ++i) {
            m_leagues[i].m_iId = i;
            // League i uses rules i, so league 1 is the one without restricted free agents.
            m_leagues[i].m_nRulesIndex = uint16_t(i);
            g_LeagueList << &m_leagues[i];
            g_RulesList << &m_rules[i];
        }
        const int leagueOfTeam[3] = {0, 0, 1};
        for (int i = 0; i < 3; ++i) {
            m_teams[i].id = i;
            m_teams[i].leagueId = leagueOfTeam[i];
            g_TeamList << &m_teams[i];
        }
        m_manager.id = 0;
        m_manager.teamId = 0;
        g_PersonalList << &m_manager;
        g_CurrentManagerIndex = 0;

        struct Row { int team, organisation, status; bool goalie; };
        // The position of a row becomes the player's id. Inserting or moving a row would shift the
        // ids that the expected lists of all tests rely on.
        const Row rows[] = {{0, 0, 0, false},   {0, 0, 5, false},   {0, 0, 1, false},  {0, 0, 3, true},
                            {-1, 0, 0, false},  {-1, -1, 0, true},  {-1, -1, 0, false}, {-1, -1, 0, false},
                            {1, 1, 0, false},   {0, 0, 0, false},   {2, 2, 1, false},  {-1, -1, 0, false},
                            {-1, -1, 0, false}};
        for (const Row& row : rows) {
            CPlayer* p = addPlayer();
            p->teamId = row.team;
            p->FranchiseId = row.organisation;
            p->RosterStatus = row.status;
            p->Position = row.goalie ? POSITION_GOALIE : POSITION_CENTRE;
        }
        player(0)->Dressed = true;
        // Players 6 and 7 have no team and would look like free agents. Being retired and being a
        // free slot must keep them out, and no expected list contains them.
        player(6)->retired = true;
        player(7)->SetSlotFree(true);
        // Player 8 plays for club 1 while club 0 holds his rights, which is what separates the
        // rights lists from the organisation list.
        player(8)->SetLeagueRightsTeam(0, 0);
        player(9)->AddContract();
        player(9)->Contracts[0].Status = CONTRACT_STATUS_CURRENT;
        player(9)->Contracts[0].SetSalary(0, 0, 900000);
        // Needed for the restricted free agent and offer sheet lists: without it, player 9
        // disappears from the former even inside the window.
        player(9)->AwaitingAnswer = true;
        // Only some lists look at this: the team list of free agents still holds player 11, the
        // league list does not.
        player(11)->InUse = false;
    }
    void TearDown() override
    {
        // The lists hold plain pointers to players that die with the fixture, so the two result
        // lists must be emptied as well as the sources.
        g_PlayerList.clear();
        g_PlayerResultList.clear();
        g_UnfilteredPlayerList.clear();
        g_LeagueList.clear();
        g_RulesList.clear();
        g_TeamList.clear();
        g_NationalTeamList.clear();
        g_PersonalList.clear();
        g_CurrentManagerIndex = 0;
        g_WorldState = m_previousWorld;
        g_CHelper = m_previousHelper;
        g_PlayerFilterServices = m_previousServices;
        g_PlayerListServices = m_previousListServices;
    }

    // Adds a free agent aged 27 who passes the default filter. His id is the current length of
    // g_PlayerList and must be set before he is appended, since player() looks ids up by position.
    CPlayer* addPlayer()
    {
        // The vector may move its elements when it grows, but the players stay where they are on
        // the heap, so the pointers in g_PlayerList remain valid.
        m_players.push_back(std::make_unique<CPlayer>());
        CPlayer* p = m_players.back().get();
        p->id = int32_t(g_PlayerList.size());
        p->birthDate = QDate(1990, 1, 1);
        p->Ability = 5.5;
        p->PotentialRating = 5.5;
        p->InUse = true;
        g_PlayerList << p;
        return p;
    }
    // Valid only for ids already added; the list does not accept a position outside its range.
    CPlayer* player(int id) { return g_PlayerList.at(id); }
    // Turns a player list into ids in the same order, so comparisons check the order as well as
    // the content and a failure prints readable numbers.
    static QList<int> ids(const QList<CPlayer*>& list)
    {
        QList<int> result;
        for (const CPlayer* p : list)
            result << p->GetId();
        return result;
    }
    // Only even player ids may be signed.
    void evenIdsMaySign()
    {
        g_PlayerFilterServices.maySignPlayer = [](const CTeam*, const CPlayer* p, bool) { return p->GetId() % 2 == 0; };
    }

    WorldState m_world;
    WorldState* m_previousWorld = nullptr;
    CHelper m_helper;
    CHelper* m_previousHelper = nullptr;
    PlayerFilterServices m_previousServices;
    PlayerListServices m_previousListServices;
    LeagueRules m_rules[2];
    CLeague m_leagues[2];
    CTeam m_teams[3];
    CPersonal m_manager;
    std::vector<std::unique_ptr<CPlayer>> m_players;
};

TEST_F(PlayerListsTest, TeamListKindsHoldTheirPlayersWithAndWithoutTheFilter)
{
    evenIdsMaySign();
    // Not in id order, so that the expected {9, 3} can only come from the order of this list.
    // Player 3 is a goalie and still appears with the filter on.
    m_teams[0].protectedList << player(9) << player(3);
    m_manager.CreateShortlist(QStringLiteral("Shortlist"));
    // The entries -1 and 77 name no player and must be skipped. Putting 5 before 0 shows that the
    // shortlist keeps its own order.
    m_manager.shortlists.first()->players = {5, -1, 0, 77};

    // `include` adds the players with roster status 5, which turns {0, 9} into {0, 1, 9}.
    // `takeAll` lifts the filter for a shortlist, so that the goalie 5 stays in although
    // `filtered` is set.
    struct Case { int kind; int team; bool filtered; bool include; int shortlist; bool takeAll; QList<int> expected; };
    // Read the expected ids against the player table above. The organisation of club 0 is 0, 1, 2,
    // 3, 4 and 9, for example, and the filter takes out the goalie 3. The last two kinds are
    // unknown and must still leave the chosen list empty rather than untouched.
    const Case cases[] = {
        {PLAYER_LIST_ROSTER, 0, false, false, -1, false, {0, 9}},
        {PLAYER_LIST_ROSTER, 0, false, true, -1, false, {0, 1, 9}},
        {PLAYER_LIST_ROSTER, -1, false, false, -1, false, {4, 5, 11, 12}},  // no team: players without one
        {PLAYER_LIST_ORGANISATION, 0, false, false, -1, false, {0, 1, 2, 3, 4, 9}},
        {PLAYER_LIST_ORGANISATION, 0, true, false, -1, false, {0, 1, 2, 4, 9}},
        {PLAYER_LIST_INJURED, 0, false, false, -1, false, {2}},
        {PLAYER_LIST_FREE_AGENTS, 0, false, false, -1, false, {5, 11, 12}},
        {PLAYER_LIST_FREE_AGENTS, 0, true, false, -1, false, {11, 12}},
        {PLAYER_LIST_WITHOUT_TEAM, 0, false, false, -1, false, {4}},
        {PLAYER_LIST_RIGHTS_OUTSIDE, 0, false, false, -1, false, {8}},
        {PLAYER_LIST_RIGHTS_OUTSIDE, 2, false, false, -1, false, {}},
        {PLAYER_LIST_RESERVE, 0, false, false, -1, false, {3}},
        {PLAYER_LIST_RESERVE, 0, true, false, -1, false, {}},
        {PLAYER_LIST_DRESSED, 0, false, false, -1, false, {0}},
        {PLAYER_LIST_RIGHTS_AND_ORGANISATION, 0, false, false, -1, false, {0, 1, 2, 3, 4, 8, 9}},
        {PLAYER_LIST_RIGHTS_AND_ORGANISATION, 0, true, false, -1, false, {0, 1, 2, 4, 8, 9}},
        {PLAYER_LIST_UPCOMING_FREE_AGENTS, 0, false, false, -1, false, {9}},
        {PLAYER_LIST_PROTECTED, 0, true, false, -1, false, {9, 3}},  // list order, filter not asked
        {PLAYER_LIST_SHORTLIST, 0, false, false, 0, false, {5, 0}},   // empty and unknown entries skipped
        {PLAYER_LIST_SHORTLIST, 0, true, false, 0, false, {0}},
        {PLAYER_LIST_SHORTLIST, 0, true, false, 0, true, {5, 0}},
        {PLAYER_LIST_SHORTLIST, 0, false, false, 1, false, {}},
        {PLAYER_LIST_SIGNABLE, 0, true, false, -1, false, {0, 2, 4, 8, 10, 12}},  // filter not asked
        {PLAYER_LIST_SIGNABLE, -1, false, false, -1, false, {}},
        {-4, 0, false, false, -1, false, {}},
        {-20, 0, true, false, -1, false, {}},
    };
    for (const Case& c : cases) {
        const CTeam* team = c.team >= 0 ? &m_teams[c.team] : nullptr;
        // The list the flag does not choose keeps what it held.
        QList<CPlayer*>& other = c.filtered ? g_UnfilteredPlayerList : g_PlayerResultList;
        QList<CPlayer*>& chosen = c.filtered ? g_PlayerResultList : g_UnfilteredPlayerList;
        other = {player(7)};
        // Player 6 is in no expected result, so he would give away a list that was filled without
        // being cleared first.
        chosen = {player(6)};
        collectPlayerList(c.kind, team, c.filtered, nullptr, c.include, c.shortlist, c.takeAll);
        EXPECT_EQ(ids(chosen), c.expected) << "kind " << c.kind << " team " << c.team << " filtered " << c.filtered;
        EXPECT_EQ(ids(other), QList<int>{7}) << "kind " << c.kind;
    }
}

// National teams 0 and 1 play a running world championship, team 2 does not. Pools: players 0, 2, 4, 5 (goalie)
// and 6 (retired) belong to nation team 0, player 8 to team 1; the others to none.
TEST_F(PlayerListsTest, NationalCandidatesOnlyWhileTheMenusNationalTeamPlaysATournamentWithTheTeam)
{
    CTeam national[3];
    // These teams are locals whose addresses go into a global list; they end with the test body,
    // before TearDown runs, which is why the list is cleared at the end of the test.
    for (int i = 0; i < 3; ++i) {
        national[i].id = i;
        national[i].teamType = TEAM_TYPE_NATIONAL;
        g_NationalTeamList << &national[i];
    }
    CTournament championship;
    championship.m_iType = 45;
    championship.m_lParticipants = {&national[0], &national[1]};
    // Puts everyone outside the pools first, so that the pools hold exactly the ids assigned
    // below.
    for (CPlayer* p : qAsConst(g_PlayerList))
        p->NationalTeamIndex = -1;
    for (int id : {0, 2, 4, 5, 6})
        player(id)->NationalTeamIndex = 0;
    player(8)->NationalTeamIndex = 1;
    // Player 0 is already called up. He stays in the unfiltered pool but drops out of the filtered
    // one, as does the goalie 5, which leaves {2, 4}.
    national[0].nationalRoster << player(0);

    const CTeam* selected = nullptr;
    const CTournament* running = &championship;
    // The hooks capture `selected` and `running` by reference, so a case takes effect by assigning
    // these two variables. They must not be called once this test has ended.
    g_PlayerListServices.menuSelectedTeam = [&selected]() { return selected; };
    g_PlayerListServices.runningTournament = [&running](const CTeam* team) {
        // Clubs get no tournament, so a club selected in the menus ends in an empty list even
        // while the championship is running.
        return team && team->teamType == TEAM_TYPE_NATIONAL ? running : nullptr;
    };

    struct Case { const char* what; const CTeam* selected; bool playing; int team; bool filtered; QList<int> expected; };
    const Case cases[] = {
        {"unfiltered: the whole pool", &national[0], true, 0, false, {0, 2, 4, 5}},
        {"filtered: the goalie and the called-up player left out", &national[0], true, 0, true, {2, 4}},
        {"another participant's pool", &national[0], true, 1, false, {8}},
        {"a team outside the tournament", &national[0], true, 2, false, {}},
        {"no team", &national[0], true, -1, false, {}},
        {"no team selected in the menus", nullptr, true, 0, false, {}},
        {"a club selected in the menus", &m_teams[0], true, 0, false, {}},
        {"no running tournament", &national[0], false, 0, false, {}},
    };
    for (const Case& c : cases) {
        selected = c.selected;
        running = c.playing ? &championship : nullptr;
        QList<CPlayer*>& chosen = c.filtered ? g_PlayerResultList : g_UnfilteredPlayerList;
        chosen = {player(7)};
        collectPlayerList(PLAYER_LIST_NATIONAL_CANDIDATES, c.team >= 0 ? &national[c.team] : nullptr, c.filtered);
        EXPECT_EQ(ids(chosen), c.expected) << c.what;
    }

    // Without the menu and tournament hooks the list stays empty.
    g_PlayerListServices.menuSelectedTeam = nullptr;
    g_PlayerListServices.runningTournament = nullptr;
    collectPlayerList(PLAYER_LIST_NATIONAL_CANDIDATES, &national[0], false);
    EXPECT_TRUE(g_UnfilteredPlayerList.isEmpty());
    g_NationalTeamList.clear();
}

// Player 9 is the only one awaiting an answer, so each case gives either him or nobody. The list
// belongs to the day before the deadline: on the deadline itself it is already empty.
TEST_F(PlayerListsTest, OfferSheetDeadlineListTakesTheOrganisationsWhoseDeadlineIsTomorrow)
{
    struct Case { QDate today; QDate deadline; bool restricted; QList<int> expected; };
    const Case cases[] = {
        {QDate(2017, 1, 15), QDate(2017, 1, 16), true, {9}},
        {QDate(2017, 1, 31), QDate(2017, 2, 1), true, {9}},   // across the month's end
        {QDate(2017, 12, 31), QDate(2017, 1, 1), true, {9}},  // a day of the year: its year is not compared
        {QDate(2017, 1, 15), QDate(2017, 1, 15), true, {}},
        {QDate(2017, 1, 15), QDate(2017, 2, 16), true, {}},
        {QDate(2017, 1, 15), QDate(2017, 1, 16), false, {}},
    };
    for (const Case& c : cases) {
        // Date and rules are read anew on every collection, so changing the fields is enough and
        // nothing has to be rebuilt.
        m_world.current_date = c.today;
        m_rules[0].OfferSheetDate = c.deadline;
        m_rules[0].RestrictedFas = c.restricted;
        collectPlayerList(PLAYER_LIST_OFFER_SHEET_DEADLINE, &m_teams[0], false);
        EXPECT_EQ(ids(g_UnfilteredPlayerList), c.expected) << c.today.toString().toStdString();
    }
    // A manager whose club plays in another league is not told.
    m_world.current_date = QDate(2017, 1, 15);
    m_rules[0].OfferSheetDate = QDate(2017, 1, 16);
    // Club 2 is in league 1. The team asked about and its deadline are unchanged, so the empty
    // list comes from the manager's league alone.
    m_manager.teamId = 2;
    collectPlayerList(PLAYER_LIST_OFFER_SHEET_DEADLINE, &m_teams[0], false);
    EXPECT_TRUE(g_UnfilteredPlayerList.isEmpty());
}

// League lists are written to g_PlayerResultList and always go through the filter, which is why
// the goalies 3 and 5 are missing throughout.
TEST_F(PlayerListsTest, LeagueListCodesHoldTheirFilteredPlayers)
{
    evenIdsMaySign();
    // The goalie 5 stands in the middle: he is filtered out and the others keep the order of the
    // block, giving {8, 0}.
    m_leagues[0].m_lTradingBlock << player(8) << player(5) << player(0);

    struct Case { int code; int league; int team; QList<int> expected; };
    // Leagues and teams that do not exist, such as league 5 or team 99, and an unknown code give
    // an empty list. Player 12 is the only available free agent who is no goalie, and his even id
    // lets him pass the signing hook too.
    const Case cases[] = {
        {LEAGUE_LIST_FREE_AGENTS, 0, -1, {12}},  // the goalie filtered, the unavailable one left out
        {LEAGUE_LIST_TRADING_BLOCK, 0, -1, {8, 0}},
        {LEAGUE_LIST_TRADING_BLOCK, 5, -1, {}},
        {LEAGUE_LIST_INJURED, 0, -1, {2}},
        {LEAGUE_LIST_INJURED, 1, -1, {10}},
        {LEAGUE_LIST_POSSIBLE_FREE_AGENTS, 0, -1, {9}},
        {LEAGUE_LIST_POSSIBLE_FREE_AGENTS, 1, -1, {}},
        {LEAGUE_LIST_RESTRICTED_FREE_AGENTS, 0, -1, {9}},
        {LEAGUE_LIST_RESTRICTED_FREE_AGENTS, 1, -1, {}},  // rules without restricted free agents
        {LEAGUE_LIST_RESTRICTED_FREE_AGENTS, -1, -1, {}},
        {LEAGUE_LIST_TEAM_SIGNABLE, 0, 0, {12}},
        {LEAGUE_LIST_TEAM_SIGNABLE, 0, 99, {}},
        {LEAGUE_LIST_LEAGUE_SIGNABLE, 0, -1, {12}},
        {-1, 0, 0, {}},
    };
    for (const Case& c : cases) {
        // A leftover player before each call shows that every code clears the old result,
        // including the ones that find nobody.
        g_PlayerResultList = {player(6)};
        collectLeaguePlayerList(c.code, c.league, c.team);
        EXPECT_EQ(ids(g_PlayerResultList), c.expected) << "code " << c.code << " league " << c.league;
    }
}

// The window includes its first day and excludes its last: 10 January counts, and 1 July, when
// free agency starts, no longer does.
TEST_F(PlayerListsTest, RestrictedFreeAgentsOnlyInsideTheOfferSheetWindow)
{
    struct Case { QDate today; QList<int> expected; };
    const Case cases[] = {{QDate(2017, 1, 9), {}}, {QDate(2017, 1, 10), {9}}, {QDate(2017, 6, 30), {9}},
                          {QDate(2017, 7, 1), {}}};
    for (const Case& c : cases) {
        m_world.current_date = c.today;
        collectLeaguePlayerList(LEAGUE_LIST_RESTRICTED_FREE_AGENTS, 0, -1);
        EXPECT_EQ(ids(g_PlayerResultList), c.expected) << c.today.toString().toStdString();
    }
    // The date goes back inside the window, so only the missing answer can empty the list.
    player(9)->AwaitingAnswer = false;
    m_world.current_date = QDate(2017, 1, 15);
    collectLeaguePlayerList(LEAGUE_LIST_RESTRICTED_FREE_AGENTS, 0, -1);
    EXPECT_TRUE(g_PlayerResultList.isEmpty());
}

TEST_F(PlayerListsTest, LeagueSignableListStopsAtThirtyOnePlayers)
{
    // The fixture already has ids 0 to 12, so these forty get 13 to 52, more than the list may
    // hold.
    for (int i = 0; i < 40; ++i)
        addPlayer()->Position = POSITION_LEFT_WING;  // free agents by default
    // Refusing player 12 makes 13 the first match. The condition on team and league also pins how
    // the collector asks: with no team and with the league's id.
    g_PlayerListServices.isSignableBy = [](const CPlayer* p, const CTeam* team, int32_t league) {
        return !team && league == 0 && p->GetId() != 12;
    };
    collectLeaguePlayerList(LEAGUE_LIST_LEAGUE_SIGNABLE, 0, -1);
    // Must be an ASSERT, because first() and last() below are not allowed on an empty list.
    ASSERT_EQ(g_PlayerResultList.size(), kLeagueSignableListLimit);
    EXPECT_EQ(g_PlayerResultList.first()->GetId(), 13);
    // The list is filled in id order and cut at the limit: 13 + 31 - 1 = 43 is the last player
    // taken, and 44 to 52 are left out.
    EXPECT_EQ(g_PlayerResultList.last()->GetId(), 13 + kLeagueSignableListLimit - 1);
}

}  // namespace
