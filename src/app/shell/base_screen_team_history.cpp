// BaseScreen: opening the pages of a club's history and connecting their links to the top bar.
#include "app/shell/base_screen.h"

#include "app/shell/page_opening.h"
#include "app/navigation/screen_history.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/history/team_history_screens.h"

// Opens the pages of a club's history by describing each one in a ScreenOpening and handing that
// to openScreen(). Most descriptions come from pageOpening<>(), given the screen type, its id, the
// hist flag and the shared row set, with a year or stat added where the page needs one. Pages that
// differ by year or variant add callbacks that read or set this on a screen. Those callbacks cast
// without a check, so the id and the screen type in a description must belong together.
void BaseScreen::openTeamHistoryCareerScreen(bool hist)
{
    ScreenOpening opening = pageOpening<TeamHistoryCareerScreen>(
        this, ScreenId::TeamHistoryCareer, hist, kTeamHistoryPageRows);
    openScreen(opening);
}

void BaseScreen::openTeamHistorySeasonScreen(bool hist, int year)
{
    ScreenOpening opening = pageOpening<TeamHistorySeasonScreen>(
        this, ScreenId::TeamHistorySeason, hist, kTeamHistoryPageRows, year);
    // All seasons share one ScreenId, so the id alone cannot tell a request for 2031 from a page
    // showing 2030. The description therefore carries the year asked for and a way to read the
    // year of a screen.
    opening.year = year;
    opening.screenYear = [](ScreenBase* screen) { return static_cast<TeamHistorySeasonScreen*>(screen)->year(); };
    openScreen(opening);
}

void BaseScreen::openTeamHistoryLeaderboardsScreen(bool hist)
{
    ScreenOpening opening = pageOpening<TeamHistoryLeaderboardsScreen>(
        this, ScreenId::TeamHistoryLeaderboards, hist, kTeamHistoryPageRows);
    openScreen(opening);
}

void BaseScreen::openTeamHistoryLeaderboardsCareerScreen(bool hist, int stat)
{
    ScreenOpening opening = pageOpening<TeamHistoryLeaderboardsCareerScreen>(
        this, ScreenId::TeamHistoryLeaderboardsCareer, hist, kTeamHistoryPageRows, stat);
    openScreen(opening);
}

void BaseScreen::openTeamHistoryLeaderboardsSeasonScreen(bool hist, int stat)
{
    ScreenOpening opening = pageOpening<TeamHistoryLeaderboardsSeasonScreen>(
        this, ScreenId::TeamHistoryLeaderboardsSeason, hist, kTeamHistoryPageRows, stat);
    openScreen(opening);
}

void BaseScreen::openTeamHistoryPlayerindexScreen(bool hist)
{
    ScreenOpening opening = pageOpening<TeamHistoryPlayerindexScreen>(
        this, ScreenId::TeamHistoryPlayerindex, hist, kTeamHistoryPageRows);
    openScreen(opening);
}

void BaseScreen::openTeamHistoryStaffindexScreen(bool hist)
{
    // Filled in by hand rather than by pageOpening<>(). It gives two ways to make the screen,
    // build for a new one and restore from a history entry, and one connect callback for the
    // wiring.
    ScreenOpening opening;
    opening.id = ScreenId::TeamHistoryStaffindex;
    opening.hist = hist;
    opening.build = [this]() { return new TeamHistoryStaffindexScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new TeamHistoryStaffindexScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(static_cast<TeamHistoryStaffindexScreen*>(screen), kTeamHistoryPageRows);
        // The lambda captures this, so m_upperArea is read when the callback runs, not when the
        // description is filled in.
        connectPageYear(static_cast<TeamHistoryStaffindexScreen*>(screen), m_upperArea);
    };
    openScreen(opening);
}

void BaseScreen::openTeamHistorySeasonDraftScreen(bool hist, int year)
{
    ScreenOpening opening = pageOpening<TeamHistorySeasonDraftScreen>(
        this, ScreenId::TeamHistorySeasonDraft, hist, kTeamHistoryPageRows, year);
    // The draft page is also one id for many years, so it needs the same pair as the season page.
    opening.year = year;
    opening.screenYear = [](ScreenBase* screen) { return static_cast<TeamHistorySeasonDraftScreen*>(screen)->year(); };
    openScreen(opening);
}

void BaseScreen::openTeamHistoryGameRecordsScreen(bool hist, bool rookie, bool playoffs)
{
    ScreenOpening opening = pageOpening<TeamHistoryGameRecordsScreen>(
        this, ScreenId::TeamHistoryGameRecords, hist, kTeamHistoryPageRows);
    // The flags are captured by value because the callback receives only the screen and the road
    // it came by.
    opening.store = [rookie, playoffs](ScreenBase* screen, ScreenRoad road) {
        // A fresh request and a tab of the strip choose the variant; back and next keep the restored one.
        if (road != ScreenRoad::History)
            static_cast<TeamHistoryGameRecordsScreen*>(screen)->setVariant(rookie, playoffs);
    };
    // Read back from the screen and not from rookie and playoffs: a page restored from history
    // keeps its own variant, which may differ from the one asked for.
    opening.tab = [](ScreenBase* screen) { return static_cast<TeamHistoryGameRecordsScreen*>(screen)->variantTab(); };
    openScreen(opening);
}

void BaseScreen::openTeamHistoryAlumniScreen(bool hist)
{
    ScreenOpening opening = pageOpening<TeamHistoryAlumniScreen>(
        this, ScreenId::TeamHistoryAlumni, hist, kTeamHistoryPageRows);
    openScreen(opening);
}

void BaseScreen::openTeamHistoryJerseyNumbersScreen(bool hist)
{
    ScreenOpening opening = pageOpening<TeamHistoryJerseyNumbersScreen>(
        this, ScreenId::TeamHistoryJerseyNumbers, hist, kTeamHistoryPageRows);
    openScreen(opening);
}
