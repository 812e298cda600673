// Screen requests: their makers and the subject the navigator selects.
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_request.h"
#include "support/program_state.h"
#include "support/screen_requests.h"

#include <gtest/gtest.h>

// Checks screen requests in three stages: how the makers fill the fields, what
// selectScreenSubject() writes to the program-wide selection, and how openScreen() hands a request
// to the installed navigator. Requests are values that can be chained and compared, so the tests
// build the expected request with the same makers. The selection lives in globals, so the test
// that changes it resets the program state before and after.
TEST(ScreenRequest, MakersNameTheirRowAndCarryTheirPage)
{
    struct Case
    {
        ScreenRequest request;
        ScreenId screen;
        // In page, year and item, -1 stands for a value the maker was not given.
        int page;
        int year;
        // Arguments do not follow the field order: news(5, 7, 2) gives item 5, page 7 and year 2.
        int item;
        bool flag;
    } const cases[] = {
        {ScreenRequest::roster(-8, 2), ScreenId::Roster, -8, -1, 2, false},
        {ScreenRequest::lineup(3), ScreenId::Lineup, 3, -1, -1, false},
        {ScreenRequest::standings(9), ScreenId::Standings, 9, -1, -1, false},
        {ScreenRequest::schedule(true), ScreenId::Schedule, -1, -1, -1, true},
        {ScreenRequest::news(5, 7, 2), ScreenId::ManagerNews, 7, 2, 5, false},
        {ScreenRequest::playerInfo(-1, true, 5), ScreenId::PlayerInfo, 5, -1, -1, true},
        {ScreenRequest::salaryObligations(false), ScreenId::SalaryObligations, -1, -1, -1, false},
        {ScreenRequest::leagueHistorySeasonDraft(1999, 4), ScreenId::LeagueHistorySeasonDraft, -1, 1999, 4, false},
        {ScreenRequest::leagueHistorySeasonPlayoffs(2001, 3), ScreenId::LeagueHistorySeasonPlayoffs, -1, 2001, 3, false},
        {ScreenRequest::teamHistoryGameRecords(true, false), ScreenId::TeamHistoryGameRecords, -1, -1, -1, true},
        {ScreenRequest::centralScouting(2), ScreenId::CentralScouting, 2, -1, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.describe().toStdString());
        EXPECT_EQ(c.request.screen, c.screen);
        EXPECT_EQ(c.request.page, c.page);
        EXPECT_EQ(c.request.year, c.year);
        EXPECT_EQ(c.request.item, c.item);
        EXPECT_EQ(c.request.flag, c.flag);
        // None of these makers sets history or strip; fromHistory() and withStrip() add them
        // afterwards.
        EXPECT_FALSE(c.request.history);
        EXPECT_FALSE(c.request.strip);
    }
    // The second argument has a field of its own, so it cannot be mistaken for the first, which
    // goes to flag.
    EXPECT_TRUE(ScreenRequest::teamHistoryGameRecords(false, true).flag2);
    // The staff pages carry their person as their subject, not as a page or item.
    for (const ScreenRequest& staff : {ScreenRequest::staffInfo(12), ScreenRequest::personalEdit(12)}) {
        SCOPED_TRACE(staff.describe().toStdString());
        EXPECT_EQ(staff.staff, 12);
        EXPECT_EQ(staff.item, -1);
        EXPECT_EQ(staff.page, -1);
        EXPECT_TRUE(staff.describe().contains(QLatin1String("staff 12")));
        EXPECT_NE(staff, ScreenRequest::byId(staff.screen)) << "another person is another request";
        // Adding the person to a bare request for the same screen must give the maker's result,
        // field for field.
        EXPECT_EQ(ScreenRequest::byId(staff.screen).ofStaff(12), staff);
    }
    EXPECT_EQ(ScreenRequest::staffInfo().staff, -1);
    EXPECT_TRUE(ScreenRequest::tradeOffer().fromHistory().history);
    EXPECT_TRUE(ScreenRequest::tradeOffer().withStrip().strip);
}

TEST(ScreenRequest, TheSubjectIsSelectedAndMinusOneKeepsTheSelection)
{
    // Starts from known globals, whatever ran earlier in the same process.
    rkv_test::resetProgramState();
    g_CurrentTeam = 4;
    g_CurrentLeagueId = 2;
    g_SelectedPlayerId = 11;
    selectScreenSubject(ScreenRequest::teamHome());
    EXPECT_EQ(g_CurrentTeam, 4);
    EXPECT_EQ(g_CurrentLeagueId, 2);
    EXPECT_EQ(g_SelectedPlayerId, 11);
    selectScreenSubject(ScreenRequest::teamHome(9));
    EXPECT_EQ(g_CurrentTeam, 9);
    // The 2 is a page and must not be read as a league; the league comes from ofLeague(5).
    selectScreenSubject(ScreenRequest::standings(2).ofLeague(5));
    EXPECT_EQ(g_CurrentLeagueId, 5);
    selectScreenSubject(ScreenRequest::playerInfo(42));
    EXPECT_EQ(g_SelectedPlayerId, 42);
    // Selecting a player leaves the club from the earlier request alone.
    EXPECT_EQ(g_CurrentTeam, 9);
    // A staff member's profile and editor name him; the ones that name nobody keep the selected one.
    g_SelectedStaffId = 3;
    selectScreenSubject(ScreenRequest::staffInfo());
    selectScreenSubject(ScreenRequest::personalEdit());
    EXPECT_EQ(g_SelectedStaffId, 3);
    selectScreenSubject(ScreenRequest::staffInfo(17));
    EXPECT_EQ(g_SelectedStaffId, 17);
    selectScreenSubject(ScreenRequest::personalEdit(8));
    EXPECT_EQ(g_SelectedStaffId, 8);
    EXPECT_EQ(g_SelectedPlayerId, 42);
    // A club with its view: the national teams' list or the clubs'; a request without one keeps the view.
    g_NationalTeamsView = false;
    ScreenRequest national = ScreenRequest::roster().ofClub(3);
    // The view has three states: 1 for national teams, 0 for clubs, and the maker's default, which
    // changes nothing.
    national.nationalView = 1;
    selectScreenSubject(national);
    EXPECT_EQ(g_CurrentTeam, 3);
    EXPECT_TRUE(g_NationalTeamsView);
    selectScreenSubject(ScreenRequest::teamHome(5));
    EXPECT_EQ(g_CurrentTeam, 5);
    EXPECT_TRUE(g_NationalTeamsView);
    ScreenRequest club = ScreenRequest::teamHome(6);
    club.nationalView = 0;
    selectScreenSubject(club);
    EXPECT_FALSE(g_NationalTeamsView);
    ScreenRequest noClub = ScreenRequest::standings(2);
    noClub.nationalView = 1;  // without a club the view is left alone
    selectScreenSubject(noClub);
    EXPECT_FALSE(g_NationalTeamsView);
    rkv_test::resetProgramState();
}

TEST(ScreenRequest, RequestsGoToTheInstalledNavigatorAndNowhereWithoutOne)
{
    // An installed navigator left over from elsewhere would make the next lines meaningless, so
    // the test stops here.
    ASSERT_EQ(screenNavigator(), nullptr);
    openScreen(ScreenRequest::home());  // nobody listens: nothing happens
    EXPECT_TRUE(screenCanOpen(ScreenId::Standings));
    {
        // The recorder installs itself when built and is gone as navigator when the block ends,
        // hence the inner scope.
        RecordingScreenNavigator recorder;
        EXPECT_EQ(screenNavigator(), &recorder);
        openScreen(ScreenRequest::standings(2).withStrip());
        openScreen(ScreenRequest::roster(-3, -1));
        // ASSERT, because at(0) below needs an entry to read.
        ASSERT_EQ(recorder.requests.size(), 2);
        EXPECT_EQ(recorder.requests.at(0), ScreenRequest::standings(2).withStrip());
        EXPECT_EQ(recorder.last(), ScreenRequest::roster(-3, -1));
        EXPECT_EQ(recorder.count(ScreenId::Standings), 1);
        EXPECT_EQ(recorder.count(ScreenId::PlayerInfo), 0);
        // Equality includes the history mark, so the same screen and page reached from history is
        // a different request.
        EXPECT_NE(recorder.last(), ScreenRequest::roster(-3, -1).fromHistory());
    }
    EXPECT_EQ(screenNavigator(), nullptr);
}
