// The roster's views without widgets: the players of each view (waivers, trading block, shortlists, farm teams,
// national teams), the shortlist rules, the column-set combo in both modes, the pages and the history entry.
#include "app/roster/roster_view.h"

#include "app/roster/roster_column_sets.h"
#include "app/roster/roster_pages.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/sub_menu_buttons.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/open_world_hooks.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/shortlist.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <gtest/gtest.h>

namespace {

// Club 0 is the human manager's; club 1 another club of the league.
class RosterViews : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests index into the clubs' rosters, so the players have to exist before a test body
        // runs.
        world.generateRosters();
        club = world.teams.at(0);
        // The current manager's club decides whose shortlists may be shown, so he is tied to club
        // 0 before he becomes the current one.
        manager = new CPersonal;
        manager->teamId = club->GetId();
        manager->humanManager = true;
        g_PersonalList.append(manager);
        // He was just appended, so his index is the last one. Taking the size before the append
        // would name another entry or none.
        g_CurrentManagerIndex = uint16_t(g_PersonalList.size() - 1);
    }
    void TearDown() override
    {
        // The pointer leaves the global list before the object is deleted, so that no later test
        // finds a dangling manager there.
        g_PersonalList.removeAll(manager);
        delete manager;
        g_CurrentManagerIndex = 0;
    }

    // Four clubs, at indexes 0 to 3 of world.teams. A league added later puts its clubs behind
    // them, which is why the farm team test takes index 4.
    rkv_test::FixtureWorld world{4};
    CTeam* club = nullptr;
    CPersonal* manager = nullptr;
};

}  // namespace

TEST_F(RosterViews, TheActiveRosterAdmitsStatusFiveAndTheInjuryListStatusOne)
{
    QList<CPlayer*> roster = world.rosterOf(club);
    roster.at(0)->RosterStatus = 5;
    roster.at(1)->RosterStatus = 1;
    const QList<CPlayer*> active = rosterViewPlayers(club, ROSTER_VIEW_ACTIVE, -1);
    EXPECT_TRUE(active.contains(roster.at(0)));
    EXPECT_FALSE(active.contains(roster.at(1)));
    // Exactly one player is missing, so status 5 is admitted beside the status the generated
    // players already have.
    EXPECT_EQ(active.size(), roster.size() - 1);
    EXPECT_EQ(rosterViewPlayers(club, ROSTER_VIEW_INJURED, -1), QList<CPlayer*>{roster.at(1)});
}

TEST_F(RosterViews, WaiversListTheLeaguesEntriesInOrderAndSkipEmptyOnes)
{
    CPlayer* a = world.rosterOf(world.teams.at(1)).at(3);
    CPlayer* b = world.rosterOf(world.teams.at(2)).at(4);
    // The list is flat, two numbers to an entry with the player's id first. The -1 pair is an
    // empty entry and 99999 names no player, so four entries give two players, in list order and
    // not in club order.
    world.league->m_vWaivers << b->GetId() << 2 << -1 << -1 << a->GetId() << 5 << 99999 << 1;
    EXPECT_EQ(rosterViewPlayers(club, ROSTER_VIEW_WAIVERS, -1), (QList<CPlayer*>{b, a}));
}

TEST_F(RosterViews, TheTradingBlockListsOnlyTheOrganisationsPlayers)
{
    CPlayer* own = world.rosterOf(club).at(2);
    CPlayer* theirs = world.rosterOf(world.teams.at(1)).at(2);
    // This list holds player pointers, unlike the ids of the waivers, and a null among them has to
    // be skipped.
    world.league->m_lTradingBlock << theirs << own << nullptr;
    EXPECT_EQ(rosterViewPlayers(club, ROSTER_VIEW_TRADING_BLOCK, -1), QList<CPlayer*>{own});
}

TEST_F(RosterViews, AFarmTeamsViewListsItsActiveRoster)
{
    world.addLeague(2);
    CTeam* farm = world.teams.at(4);
    // The club owns the farm team through this link, and the farm team's own id then serves as the
    // view number below.
    farm->parentTeams[0] = club->GetId();
    QList<CPlayer*> farmRoster;
    for (int i = 0; i < 3; ++i)
        farmRoster << world.addFictionalPlayer(farm, 0, 3 + i, 4);
    // The middle of the three players gets a status the active roster does not admit, so only the
    // first and the third remain.
    farmRoster.at(1)->RosterStatus = 3;
    EXPECT_EQ(rosterViewPlayers(club, farm->GetId(), -1), (QList<CPlayer*>{farmRoster.at(0), farmRoster.at(2)}));
}

TEST_F(RosterViews, ShortlistsBelongToTheManagersClubAndTheIndexIsHeldInRange)
{
    EXPECT_EQ(rosterEffectiveView(club, ROSTER_VIEW_SHORTLIST), ROSTER_VIEW_SHORTLIST);
    // Another club, or no club at all, falls back from the shortlist to the active roster. The
    // contracts view is not tied to the manager and stays as asked.
    EXPECT_EQ(rosterEffectiveView(world.teams.at(1), ROSTER_VIEW_SHORTLIST), ROSTER_VIEW_ACTIVE);
    EXPECT_EQ(rosterEffectiveView(world.teams.at(1), ROSTER_VIEW_CONTRACTS), ROSTER_VIEW_CONTRACTS);
    EXPECT_EQ(rosterEffectiveView(nullptr, ROSTER_VIEW_SHORTLIST), ROSTER_VIEW_ACTIVE);
    // An index below the range becomes 0 and one above it the last list, so 7 of 3 gives 2. With
    // no lists the answer is -1, whatever was asked.
    const struct
    {
        int index, count, expected;
    } cases[] = {{-1, 3, 0}, {1, 3, 1}, {7, 3, 2}, {-1, 0, -1}, {4, 0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(rosterShortlistIndex(c.index, c.count), c.expected) << c.index << " of " << c.count;

    CPlayer* target = world.rosterOf(world.teams.at(2)).at(5);
    auto* list = new Shortlist(QStringLiteral("Targets"));
    // A shortlist stores ids, and its players may belong to any club: this one is from club 2.
    list->players << target->GetId();
    manager->shortlists.append(list);
    EXPECT_EQ(rosterViewPlayers(club, ROSTER_VIEW_SHORTLIST, 0), QList<CPlayer*>{target});
    // The player lookup does not pull the index into range itself. Index 3 with a single list
    // gives nothing, where rosterShortlistIndex would have answered 0.
    EXPECT_TRUE(rosterViewPlayers(club, ROSTER_VIEW_SHORTLIST, 3).isEmpty());
}

TEST_F(RosterViews, AllStarAndNationalTeamsListTheirOwnRosterOutsideTheCandidatesView)
{
    CTeam national;
    national.teamType = TEAM_TYPE_NATIONAL;
    national.nationalRoster = world.rosterOf(world.teams.at(3)).mid(0, 5);
    // The plain 2 stands for a view number that is a team id. The casts give the braced list the
    // single element type that the loop needs.
    for (const int view : {int(ROSTER_VIEW_ACTIVE), int(ROSTER_VIEW_CONTRACTS), int(ROSTER_VIEW_SHORTLIST), 2})
        EXPECT_EQ(rosterViewPlayers(&national, view, -1), national.nationalRoster) << view;
    // The candidates need a running tournament, which this world does not have.
    EXPECT_TRUE(rosterViewPlayers(&national, ROSTER_VIEW_NATIONAL_CANDIDATES, -1).isEmpty());
    EXPECT_TRUE(rosterViewPlayers(nullptr, ROSTER_VIEW_ACTIVE, -1).isEmpty());
}

// INTERNATIONAL > the national team > Roster > "Possible Players": while the national team the menus show plays a
// running tournament, its candidates not yet on its roster are listed; before the tournament starts, none.
TEST_F(RosterViews, PossiblePlayersListTheCandidatesOfTheMenusNationalTeamDuringItsTournament)
{
    rkv_test::ScopedOpenWorldHooks hooks;
    // The services are copied before the menu's own are installed, so that the end of the test can
    // put them back.
    const PlayerListServices previousLists = g_PlayerListServices;
    installMenuSelectionServices();
    auto* national = new CTeam;
    // The size before the append is the index the team is about to get, so its id and its place in
    // the list agree.
    national->id = g_NationalTeamList.size();
    national->teamType = TEAM_TYPE_NATIONAL;
    national->nationId = 0;
    g_NationalTeamList.append(national);
    auto* tournament = new CTournament;
    tournament->m_iType = TOURNAMENT_FIRST_NATIONAL + 2;  // a championship of the national teams
    tournament->m_dateStart = g_WorldState->current_date.addDays(1);
    tournament->m_lParticipants.append(national);
    g_TournamentList.append(tournament);
    // Every player is cleared first, because an index that happened to equal the new team's id
    // would add candidates the test does not expect.
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player)
            player->NationalTeamIndex = -1;
    QList<CPlayer*> called;
    for (CPlayer* player : world.rosterOf(world.teams.at(1)).mid(0, 6)) {
        player->NationalTeamIndex = national->id;
        called.append(player);
    }
    // Six players are called and the first is already on the roster, so five are left to be
    // listed.
    national->nationalRoster.append(called.at(0));
    const bool previousView = g_NationalTeamsView;
    const int32_t previousTeam = g_CurrentTeam;
    g_NationalTeamsView = true;
    g_CurrentTeam = national->id;

    EXPECT_TRUE(rosterViewPlayers(national, ROSTER_VIEW_NATIONAL_CANDIDATES, -1).isEmpty())
        << "the tournament has not started";
    // Only the start date changes between the two calls, so it alone accounts for the different
    // result.
    tournament->m_dateStart = g_WorldState->current_date.addDays(-2);
    const QList<CPlayer*> possible = rosterViewPlayers(national, ROSTER_VIEW_NATIONAL_CANDIDATES, -1);
    const QList<CPlayer*> expected = called.mid(1);
    // The sets leave the order of the candidates open. The size check after them catches a player
    // listed twice, which a set would hide.
    EXPECT_EQ(QSet<CPlayer*>(possible.begin(), possible.end()), QSet<CPlayer*>(expected.begin(), expected.end()))
        << "his candidates but the one already on the roster";
    EXPECT_EQ(possible.size(), expected.size());

    // The checks above are all EXPECT, so a failure still reaches this cleanup. Each object leaves
    // its global list before it is deleted, and the tournament goes before the team it holds as a
    // participant.
    g_CurrentTeam = previousTeam;
    g_NationalTeamsView = previousView;
    g_PlayerListServices = previousLists;
    g_TournamentList.removeAll(tournament);
    delete tournament;
    g_NationalTeamList.removeAll(national);
    delete national;
}

TEST(RosterColumnSets, TheComboBothWaysWithAndWithoutBlindMode)
{
    const struct
    {
        // The set number, then its combo index in normal and in blind mode, with -1 for a set that
        // blind mode hides. Blind mode drops sets 6 to 10 and one separator, six entries in all,
        // so set 11 moves from 15 to 9.
        int set, normal, blind;
    } cases[] = {{0, 0, 0},   {1, 1, 1},   {19, 2, 2},  {3, 3, 3},   {20, 4, 4},   {4, 6, 6},   {5, 7, 7},
                 {6, 9, -1},  {7, 10, -1}, {8, 11, -1}, {9, 12, -1}, {10, 13, -1}, {11, 15, 9}, {12, 16, 10},
                 {13, 17, 11}, {14, 18, 12}, {15, 19, 13}, {16, 20, 14}, {18, 21, 15}};
    for (const auto& c : cases) {
        EXPECT_EQ(rosterComboIndexOf(c.set, false), c.normal) << c.set;
        EXPECT_EQ(rosterColumnSetAt(c.normal, false), c.set) << c.set;
        if (c.blind >= 0) {
            EXPECT_EQ(rosterComboIndexOf(c.set, true), c.blind) << c.set;
            EXPECT_EQ(rosterColumnSetAt(c.blind, true), c.set) << c.set;
        } else {
            // Index 0 belongs to set 0, so a hidden set does not survive the way to the combo and
            // back.
            EXPECT_EQ(rosterComboIndexOf(c.set, true), 0) << "a hidden set selects the first entry: " << c.set;
        }
    }
    for (const int separator : {5, 8, 14})
        EXPECT_EQ(rosterColumnSetAt(separator, false), -1) << separator;
    for (const int separator : {5, 8})
        EXPECT_EQ(rosterColumnSetAt(separator, true), -1) << separator;
    // Index 22 is one past the end: 19 sets and 3 separators make 22 entries. Blind mode has 14
    // sets and 2 separators, 16 in all.
    EXPECT_EQ(rosterColumnSetAt(22, false), -1);
    EXPECT_EQ(rosterColumnSetAt(-1, true), -1);
    EXPECT_EQ(rosterComboEntries(false).size(), 22);
    EXPECT_EQ(rosterComboEntries(true).size(), 16);
    // Sets 49 and 26 have table settings, as a later test shows, but no combo entry, so they
    // select the first one.
    EXPECT_EQ(rosterComboIndexOf(49, false), 0);
    EXPECT_EQ(rosterComboIndexOf(26, true), 0);
}

TEST(RosterColumnSets, EveryEntryOfTheListHasATitleOfItsOwn)
{
    for (const bool blind : {false, true}) {
        QStringList titles;
        for (const RosterComboEntry& entry : rosterComboEntries(blind))
            if (!entry.separator())
                titles << QLatin1String(entry.label);
        QStringList distinct = titles;
        distinct.removeDuplicates();
        // removeDuplicates keeps the first of equal titles, so the lists match only if no title
        // repeats.
        EXPECT_EQ(distinct, titles) << "blind mode " << blind;
    }
    const QList<RosterComboEntry> entries = rosterComboEntries(false);
    EXPECT_STREQ(entries.at(rosterComboIndexOf(5, false)).label, "Goalie Ratings");
    EXPECT_STREQ(entries.at(rosterComboIndexOf(10, false)).label, "Goaltending Ratings");
}

TEST(RosterColumnSets, WhatEachSetAsksOfTheTable)
{
    const struct
    {
        int set, idColumn;
        bool league, gameType;
    } cases[] = {{0, 19, false, true},  {1, 19, false, false}, {19, 16, false, false}, {3, 9, false, false},
                 {20, 17, true, false}, {4, 14, false, false}, {5, 12, false, false},  {6, 12, false, false},
                 {7, 10, false, false}, {10, 16, false, false}, {11, 19, true, false}, {16, 19, true, false},
                 {18, 18, true, false}, {26, 17, true, false},  {49, 19, false, true}};
    for (const auto& c : cases) {
        const RosterTableSettings s = rosterTableSettings(c.set);
        EXPECT_TRUE(s.known) << c.set;
        EXPECT_EQ(s.idColumn, c.idColumn) << c.set;
        EXPECT_EQ(s.passLeague, c.league) << c.set;
        EXPECT_EQ(s.passGameType, c.gameType) << c.set;
        EXPECT_EQ(s.sortOnColumn6, c.set == 11) << c.set;
    }
    // Numbers between the known sets are reported through the known flag, which a caller can check
    // before using the other settings.
    for (const int unknown : {2, 17, 21, 30, 48})
        EXPECT_FALSE(rosterTableSettings(unknown).known) << unknown;
    EXPECT_EQ(rosterTableMode(ROSTER_VIEW_INJURED), 2);
    EXPECT_EQ(rosterTableMode(ROSTER_VIEW_ACTIVE), 0);
    EXPECT_EQ(rosterColumnSetForView(ROSTER_VIEW_CONTRACTS), 19);
    EXPECT_EQ(rosterColumnSetForView(ROSTER_VIEW_INJURED), 3);
    EXPECT_EQ(rosterColumnSetForView(ROSTER_VIEW_WAIVERS), 0);
}

TEST(ListPages, APageCountThatAMultipleOfAHundredFillsExactly)
{
    const struct
    {
        // Rows are divided by a hundred and rounded up, with at least one page: 200 rows fill 2
        // pages and 201 would need a third. Zero or negative counts still give one page.
        int rows, pages;
    } cases[] = {{0, 1}, {1, 1}, {100, 1}, {101, 2}, {200, 2}, {250, 3}, {300, 3}, {-5, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(listPageCount(c.rows), c.pages) << c.rows;
    // Pages count from 0 and the second argument is the number of rows, not of pages: 250 rows
    // make pages 0 to 2, so 3 becomes 2.
    EXPECT_EQ(clampListPage(3, 250), 2);
    EXPECT_EQ(clampListPage(2, 200), 1);
    EXPECT_EQ(clampListPage(-1, 200), 0);
    // A step is held in range like a direct choice: 1 + 1 would be page 2, but 200 rows end at
    // page 1.
    EXPECT_EQ(steppedListPage(1, 1, 200), 1) << "the last of two pages";
    EXPECT_EQ(steppedListPage(1, 1, 250), 2);
    EXPECT_EQ(steppedListPage(0, -1, 250), 0);
}

TEST(RosterHistory, ElevenValuesInTheirOrderAndBack)
{
    RosterHistoryState state;
    state.teamId = 3;
    state.view = ROSTER_VIEW_CONTRACTS;
    state.columnSet = 19;
    state.sortColumn = 4;
    state.gameType = 5;
    state.sortAscending = false;
    state.row = 12;
    state.teamType = 0;
    const QList<QVariant> values = rosterHistoryValues(state);
    // ASSERT ends the test here, because the loop below reads up to index 10.
    ASSERT_EQ(values.size(), 11);
    // The position of each value is the stored format, so writer and reader must change together.
    // The column set 19 is in slot 4, the sort column 4 in slot 5, the game type 5 in slot 7 and
    // the row 12 in slot 9.
    const int expected[] = {3, -1, 0, -2, 19, 4, 0, 5, 0, 12, 0};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(values.at(i).toInt(), expected[i]) << i;
    ScreenHistoryEntry entry;
    entry.screenId = ScreenId::Roster;
    entry.values = values;
    const RosterHistoryState back = rosterHistoryState(entry);
    EXPECT_EQ(back.teamId, 3);
    EXPECT_EQ(back.view, ROSTER_VIEW_CONTRACTS);
    EXPECT_EQ(back.columnSet, 19);
    EXPECT_EQ(back.sortColumn, 4);
    EXPECT_EQ(back.gameType, 5);
    EXPECT_FALSE(back.sortAscending);
    EXPECT_EQ(back.row, 12);
}

TEST_F(RosterViews, AHistoryTeamIsLookedUpInTheListOfItsType)
{
    RosterHistoryState state;
    state.teamId = club->GetId();
    EXPECT_EQ(rosterHistoryTeam(state), club);
    // The id still names an existing club, so the unknown type alone makes the lookup fail.
    state.teamType = 7;
    EXPECT_EQ(rosterHistoryTeam(state), nullptr);
    state.teamType = TEAM_TYPE_NATIONAL;
    state.teamId = 500;
    EXPECT_EQ(rosterHistoryTeam(state), nullptr);
    // The type goes back to club, so the null that follows comes from the negative id and not from
    // the national list.
    state.teamType = TEAM_TYPE_CLUB;
    state.teamId = -1;
    EXPECT_EQ(rosterHistoryTeam(state), nullptr);
}
