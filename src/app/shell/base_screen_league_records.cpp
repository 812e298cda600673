// BaseScreen: opening the league's record and list pages (boards, top-100 lists, draft, indexes, milestones, game
// records, All-Star games, the managers' rankings) and connecting their requests.
#include "app/shell/base_screen.h"

#include "app/shell/page_opening.h"
#include "app/navigation/screen_history.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/history/league_history_record_screens.h"

// Opens the record and list pages, each by asking pageOpening() for a ScreenOpening with the
// shared kLeagueRecordPageRows and passing it to openScreen(). Arguments such as a statistic, a
// year or a draft id are handed on behind the rows. Two pages add to the result before it is
// opened: the season draft its year, the milestone page its choice between skaters and goalies.
void BaseScreen::openLeagueHistoryLeaderboardsScreen(bool hist)
{
    ScreenOpening opening = pageOpening<LeagueHistoryLeaderboardsScreen>(
        this, ScreenId::LeagueHistoryLeaderboards, hist, kLeagueRecordPageRows);
    openScreen(opening);
}

void BaseScreen::openLeagueHistoryLeaderboardsCareerScreen(bool hist, int stat)
{
    ScreenOpening opening = pageOpening<LeagueHistoryLeaderboardsCareerScreen>(
        this, ScreenId::LeagueHistoryLeaderboardsCareer, hist, kLeagueRecordPageRows, stat);
    openScreen(opening);
}

void BaseScreen::openLeagueHistoryLeaderboardsSeasonScreen(bool hist, int stat)
{
    ScreenOpening opening = pageOpening<LeagueHistoryLeaderboardsSeasonScreen>(
        this, ScreenId::LeagueHistoryLeaderboardsSeason, hist, kLeagueRecordPageRows, stat);
    openScreen(opening);
}

void BaseScreen::openLeagueHistorySeasonDraftScreen(bool hist, int year, int draft_id)
{
    // The year must stay ahead of draft_id: both are ints, so the compiler would not notice a
    // swap.
    ScreenOpening opening = pageOpening<LeagueHistorySeasonDraftScreen>(
        this, ScreenId::LeagueHistorySeasonDraft, hist, kLeagueRecordPageRows, year, draft_id);
    opening.year = year;
    // The year set above is the one asked for; this callback gives the one the screen holds, which
    // can differ on a screen brought back from history.
    opening.screenYear = [](ScreenBase* screen) {
        return static_cast<LeagueHistorySeasonDraftScreen*>(screen)->year();
    };
    openScreen(opening);
}

void BaseScreen::openLeagueHistoryPlayerindexScreen(bool hist)
{
    ScreenOpening opening = pageOpening<LeagueHistoryPlayerindexScreen>(
        this, ScreenId::LeagueHistoryPlayerindex, hist, kLeagueRecordPageRows);
    openScreen(opening);
}

void BaseScreen::openLeagueHistoryStaffindexScreen(bool hist)
{
    ScreenOpening opening = pageOpening<LeagueHistoryStaffindexScreen>(
        this, ScreenId::LeagueHistoryStaffindex, hist, kLeagueRecordPageRows);
    openScreen(opening);
}

void BaseScreen::openGmLeaderboardsScreen(bool hist)
{
    ScreenOpening opening = pageOpening<GmLeaderboardsScreen>(
        this, ScreenId::GmLeaderboards, hist, kLeagueRecordPageRows);
    openScreen(opening);
}

void BaseScreen::openMilestoneWatchScreen(bool hist, int goalies)
{
    ScreenOpening opening = pageOpening<MilestoneWatchScreen>(
        this, ScreenId::MilestoneWatch, hist, kLeagueRecordPageRows, goalies);
    // Set after pageOpening(), so it takes the place of any store step that came with the result.
    opening.store = [goalies](ScreenBase* screen, ScreenRoad road) {
        // A fresh request and a tab of the strip choose the group; back and next keep the restored one.
        if (road == ScreenRoad::History)
            return;
        auto* watch = static_cast<MilestoneWatchScreen*>(screen);
        // Only 1 means goalies; any other value, such as 0 or 5, means skaters. A setter runs only
        // when the group has to change: with 1 asked for and goalies already shown, neither branch
        // is taken.
        if (goalies == 1 && watch->goalies() != 1)
            watch->setGoalies();
        else if (goalies != 1 && watch->goalies() != 0)
            watch->setSkater();
    };
    // The group doubles as the tab number: 0 for skaters, 1 for goalies.
    opening.tab = [](ScreenBase* screen) { return static_cast<MilestoneWatchScreen*>(screen)->goalies(); };
    openScreen(opening);
}

void BaseScreen::openLeagueHistoryGameRecordsScreen(bool hist)
{
    ScreenOpening opening = pageOpening<LeagueHistoryGameRecordsScreen>(
        this, ScreenId::LeagueHistoryGameRecords, hist, kLeagueRecordPageRows);
    openScreen(opening);
}

// The rookie records have a screen class and an id of their own, so they are opened as a separate
// page and not as a mode of the game records.
void BaseScreen::openLeagueHistoryGameRecordsRookieScreen(bool hist)
{
    ScreenOpening opening = pageOpening<LeagueHistoryGameRecordsRookieScreen>(
        this, ScreenId::LeagueHistoryGameRecordsRookie, hist, kLeagueRecordPageRows);
    openScreen(opening);
}

void BaseScreen::openLeagueHistoryAllstarScreen(bool hist)
{
    ScreenOpening opening = pageOpening<LeagueHistoryAllstarScreen>(
        this, ScreenId::LeagueHistoryAllstar, hist, kLeagueRecordPageRows);
    openScreen(opening);
}
