// The history pages' entries: the league's and the club's history, records, lists and the Hall of Fame.
#include "app/shell/screen_host.h"
#include "app/navigation/screen_row.h"
#include "app/shell/screen_entries.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/shell/page_opening.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/history/hof_screen.h"
#include "ui/screens/history/league_history_awards_screen.h"
#include "ui/screens/history/league_history_record_screens.h"
#include "ui/screens/history/league_history_screens.h"
#include "ui/screens/history/team_history_screens.h"
#include "ui/screens/league/league_data_screen.h"

namespace {

using namespace screen_rows;

// The seasons of the selected league or, in the national-teams view, the editions of the tournament.
void openLeagueHistoryCareer(ScreenHost* shell, const ScreenRequest& r)
{
    // The history flag is copied from the request and handed on with the opening; this function
    // takes no other path for it. The request's year and page are not read here, because the page
    // covers a whole career and not one season.
    const bool hist = r.history;
    ScreenOpening opening = pageOpening<LeagueHistoryCareerScreen>(
        shell, ScreenId::LeagueHistoryCareer, hist, ScreenHost::kLeagueHistoryPageRows);
    // The opening is a description for the host, so it is complete before this call. A field set
    // after it would come too late.
    shell->openScreen(opening);
}

// One season of that year (-1 the running one); on view already: refreshed, its year kept.
void openLeagueHistorySeason(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    // The year is copied out of the request, and what the host needs later travels as values. No
    // closure in this function holds a reference to r, so none depends on the request still being
    // there when it runs.
    const int year = r.year;
    ScreenOpening opening = pageOpening<LeagueHistorySeasonScreen>(
        shell, ScreenId::LeagueHistorySeason, hist, ScreenHost::kLeagueHistoryPageRows, year);
    // opening.year is the year asked for, while screenYear reads the year the given screen holds.
    // The two can differ: with 2019 on view and a request for -1, year is -1 and the screen, whose
    // year is kept, still answers 2019.
    opening.year = year;
    // The cast is unchecked. It holds as long as this lambda is run on a screen that was opened
    // under the LeagueHistorySeason id, so id and class have to change together.
    opening.screenYear = [](ScreenBase* screen) { return static_cast<LeagueHistorySeasonScreen*>(screen)->year(); };
    shell->openScreen(opening);
}

// The Hall of Fame's inductees: skaters when built, the mode's list when it is on view already.
void openHof(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int mode = r.page;
    // Filled field by field instead of through pageOpening: the id and history flag, how to make a
    // new screen, how to make one from a history entry, then the page's own store, tab and top
    // bar. No connect is set here.
    ScreenOpening opening;
    opening.id = ScreenId::Hof;
    opening.hist = hist;
    opening.build = [shell]() { return new HofScreen(shell->widget()); };
    // This constructor reads the mode and the row from the entry and builds the page itself, so
    // store has nothing left to do on the way back through the history.
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new HofScreen(entry, shell->widget()); };
    // With the skaters on view, a request whose page is 1 arrives on the road Same and calls
    // setMode(1). The mask keeps the low 16 bits, the same width to which the screen cuts a
    // restored mode, so small values pass unchanged.
    opening.store = [mode](ScreenBase* screen, ScreenRoad road) {
        // A fresh screen starts with the skaters; the mode switches the list on view.
        if (road == ScreenRoad::Same)
            static_cast<HofScreen*>(screen)->setMode(mode & 0xFFFF);
    };
    // The tab is read from the screen and not from the request's page. A fresh screen starts with
    // the skaters and a restored one with its saved mode, so the request may name another list
    // than the one shown.
    opening.tab = [](ScreenBase* screen) { return static_cast<HofScreen*>(screen)->mode(); };
    // The Hall of Fame is the whole world's: the bar names it, not the club or national team selected.
    opening.topBar = [shell](ScreenBase*) {
        // The bar is looked up when the lambda runs, not when the opening is filled, and without a
        // bar the title is skipped. Calling tr on HofScreen looks the text up among that class's
        // translations.
        if (UpperArea* bar = shell->upperArea())
            bar->showPageTitle(HofScreen::tr("HALL OF FAME"));
    };
    shell->openScreen(opening);
}

// The selected league's award winners by season in award group screen_state; back through the
// history it shows the group it showed then. On view already: refilled, its group kept.
void openLeagueHistoryAwards(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    // The group asked for matters on the road Fresh alone. The other roads keep the group the
    // screen already has, so the value is captured below but not used there.
    const int screen_state = r.page;
    ScreenOpening opening;
    opening.id = ScreenId::LeagueHistoryAwards;
    opening.hist = hist;
    opening.build = [shell]() { return new LeagueHistoryAwardsScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new LeagueHistoryAwardsScreen(entry, shell->widget()); };
    // A request for group 2 sets 2 and builds on the road Fresh. On the road History,
    // setAwardGroup is skipped and buildUi works with the group the screen was restored with. On
    // the road Same the lambda leaves before both calls, so a page on view is not built a second
    // time.
    opening.store = [screen_state](ScreenBase* screen, ScreenRoad road) {
        auto* awards = static_cast<LeagueHistoryAwardsScreen*>(screen);
        if (road == ScreenRoad::Same)
            return;  // the group on view stays
        // Back and next bring the group that was on view; only a fresh request chooses one.
        if (road == ScreenRoad::Fresh)
            awards->setAwardGroup(screen_state);
        // This comes after setAwardGroup so that the interface is built for the chosen group.
        // Moved above it, a fresh page would be built before its group is known.
        awards->buildUi();
    };
    // The rows are joined as flags with |. The cast hands connectStandardRows the concrete class
    // instead of ScreenBase, so this lambda too depends on the screen belonging to the opening's
    // id.
    opening.connect = [shell](ScreenBase* screen) {
        connectStandardRows(shell, static_cast<LeagueHistoryAwardsScreen*>(screen), ScreenHost::kRowL | ScreenHost::kRowU10);
    };
    shell->openScreen(opening);
}

// The final standings of that season.
void openLeagueHistorySeasonStandings(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int year = r.year;
    // This function sets no store, so the year leaves it by two ways: as the last argument of
    // pageOpening and as opening.year below. Both have to carry the same value.
    ScreenOpening opening = pageOpening<LeagueHistorySeasonStandingsScreen>(
        shell, ScreenId::LeagueHistorySeasonStandings, hist, ScreenHost::kLeagueHistoryPageRows, year);
    opening.year = year;
    opening.screenYear = [](ScreenBase* screen) {
        return static_cast<LeagueHistorySeasonStandingsScreen*>(screen)->year();
    };
    shell->openScreen(opening);
}

// The post-season of that season: kind 0 playoffs, 1 pre-playoffs, 2 interleague, 3 relegation.
void openLeagueHistorySeasonPlayoffs(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int year = r.year;
    const int kind = r.item;
    // Year and kind follow the page rows in this order. Both are plain ints, so the compiler would
    // not notice if they were swapped.
    ScreenOpening opening = pageOpening<LeagueHistorySeasonPlayoffsScreen>(
        shell, ScreenId::LeagueHistorySeasonPlayoffs, hist, ScreenHost::kLeagueHistoryPageRows, year, kind);
    opening.year = year;
    // With the playoffs of 2018 on view, a request for kind 3 calls setKind(3) and changes nothing
    // else here; the season is not passed on. On the other roads the lambda does nothing, and a
    // restored screen keeps its own kind.
    opening.store = [kind](ScreenBase* screen, ScreenRoad road) {
        // On view already: another competition of the same season.
        if (road == ScreenRoad::Same)
            static_cast<LeagueHistorySeasonPlayoffsScreen*>(screen)->setKind(kind);
    };
    // The tab follows the kind the screen shows, which after a step back can differ from the kind
    // requested. Kind 0 gives tab 3 and kind 2 gives tab 5.
    opening.tab = [](ScreenBase* screen) {
        // The season strip's tab of each kind (playoffs, pre-playoffs, interleague, relegation); 1 is the
        // standings' tab and 2 the draft's.
        static const int kTabOfKind[] = {3, 4, 5, 6};
        const int kind = static_cast<LeagueHistorySeasonPlayoffsScreen*>(screen)->kind();
        // Both bounds are checked before the array is read, and a kind such as -1 or 4 falls back
        // to the playoffs' tab 3. The limit 4 is the array's length, so a further kind needs a new
        // element and a new limit together.
        return kind >= 0 && kind < 4 ? kTabOfKind[kind] : 3;
    };
    opening.screenYear = [](ScreenBase* screen) {
        return static_cast<LeagueHistorySeasonPlayoffsScreen*>(screen)->year();
    };
    shell->openScreen(opening);
}

// The selected club's (or, from the national teams, the national team's) seasons.
void openTeamHistoryCareer(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    // The club is not among the arguments; the request gives this function nothing but its history
    // flag. The team pages use kTeamHistoryPageRows where the league pages have row sets of their
    // own.
    ScreenOpening opening = pageOpening<TeamHistoryCareerScreen>(
        shell, ScreenId::TeamHistoryCareer, hist, ScreenHost::kTeamHistoryPageRows);
    shell->openScreen(opening);
}

// One season of that year (-1 the current one); on view already: refreshed, its year kept. A national team's
// season is of the tournament the request names, else of the one selected; on view already it turns to that one.
void openTeamHistorySeason(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int year = r.year;
    // The tournament is worked out once, before the opening is made. A new screen and a screen
    // already on view therefore get the same index, the first through pageOpening and the second
    // through store.
    const int tournament = ScreenSubject::of(r).tournament;
    // Year first, then tournament: both are ints, and a swapped pair would still compile.
    ScreenOpening opening = pageOpening<TeamHistorySeasonScreen>(
        shell, ScreenId::TeamHistorySeason, hist, ScreenHost::kTeamHistoryPageRows, year, tournament);
    // Setting the tournament index is limited to the road Same. A fresh screen had the index as an
    // argument, and a screen from the history must not be turned to the tournament of the current
    // request. The year is left alone here.
    opening.store = [tournament](ScreenBase* screen, ScreenRoad road) {
        if (road == ScreenRoad::Same)
            static_cast<TeamHistorySeasonScreen*>(screen)->setTournamentIndex(tournament);
    };
    opening.year = year;
    opening.screenYear = [](ScreenBase* screen) { return static_cast<TeamHistorySeasonScreen*>(screen)->year(); };
    shell->openScreen(opening);
}

// The leaderboards hub and the hundred best careers or single seasons in the stat.
void openTeamHistoryLeaderboards(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    // The hub takes no stat. The two lists of a single stat are pages with their own ids, opened
    // by the next two functions, and all three share tab 3 and strip 27 in kEntries.
    ScreenOpening opening = pageOpening<TeamHistoryLeaderboardsScreen>(
        shell, ScreenId::TeamHistoryLeaderboards, hist, ScreenHost::kTeamHistoryPageRows);
    shell->openScreen(opening);
}

// The stat code travels in the request's page field and goes to the screen unchanged as the last
// argument of pageOpening. When the page is rebuilt, its row in kEntries supplies -1 in its place.
void openTeamHistoryLeaderboardsCareer(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int stat = r.page;
    ScreenOpening opening = pageOpening<TeamHistoryLeaderboardsCareerScreen>(
        shell, ScreenId::TeamHistoryLeaderboardsCareer, hist, ScreenHost::kTeamHistoryPageRows, stat);
    shell->openScreen(opening);
}

// The stat takes the same path as for the careers, but the class and the id are different. To the
// host, the career list and the season list of one stat are therefore two pages and not two states
// of one.
void openTeamHistoryLeaderboardsSeason(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int stat = r.page;
    ScreenOpening opening = pageOpening<TeamHistoryLeaderboardsSeasonScreen>(
        shell, ScreenId::TeamHistoryLeaderboardsSeason, hist, ScreenHost::kTeamHistoryPageRows, stat);
    shell->openScreen(opening);
}

// The player index and the staff index.
void openTeamHistoryPlayerindex(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening = pageOpening<TeamHistoryPlayerindexScreen>(
        shell, ScreenId::TeamHistoryPlayerindex, hist, ScreenHost::kTeamHistoryPageRows);
    shell->openScreen(opening);
}

// The opening is filled by hand here, while the player index goes through pageOpening. What
// pageOpening would be given as arguments appears as fields: id, history flag, the two ways to
// make the screen and the rows to connect.
void openTeamHistoryStaffindex(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::TeamHistoryStaffindex;
    opening.hist = hist;
    opening.build = [shell]() { return new TeamHistoryStaffindexScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new TeamHistoryStaffindexScreen(entry, shell->widget()); };
    // Two connections are made for the screen: the standard rows, then the page year with the
    // upper area. The bar is asked for when the lambda runs, so it is the one the host has at that
    // moment.
    opening.connect = [shell](ScreenBase* screen) {
        connectStandardRows(shell, static_cast<TeamHistoryStaffindexScreen*>(screen), ScreenHost::kTeamHistoryPageRows);
        connectPageYear(static_cast<TeamHistoryStaffindexScreen*>(screen), shell->upperArea());
    };
    shell->openScreen(opening);
}

// The club's draft picks of a season's draft; on view already it turns to the season asked for.
void openTeamHistorySeasonDraft(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int year = r.year;
    ScreenOpening opening = pageOpening<TeamHistorySeasonDraftScreen>(
        shell, ScreenId::TeamHistorySeasonDraft, hist, ScreenHost::kTeamHistoryPageRows, year);
    // With the draft of 2015 on view, a request for 2020 calls turnTo(2020, -1). The second
    // argument is fixed here, while the league's draft page passes a draft id in that place. Fresh
    // and restored screens are not turned.
    opening.store = [year](ScreenBase* screen, ScreenRoad road) {
        if (road == ScreenRoad::Same)
            static_cast<TeamHistorySeasonDraftScreen*>(screen)->turnTo(year, -1);
    };
    opening.year = year;
    opening.screenYear = [](ScreenBase* screen) { return static_cast<TeamHistorySeasonDraftScreen*>(screen)->year(); };
    shell->openScreen(opening);
}

// The single-game records of the variant; back and next bring the variant that was on view.
void openTeamHistoryGameRecords(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    // Two flags of the request make up the variant: flag stands for the rookies and flag2 for the
    // playoffs. Both are bools, so their order in setVariant has to be kept by hand.
    const bool rookie = r.flag;
    const bool playoffs = r.flag2;
    // The variant is not among the arguments of pageOpening, so a new screen does not learn it
    // from there. That is why store has to act on the road Fresh as well, unlike on the team's
    // season and draft pages.
    ScreenOpening opening = pageOpening<TeamHistoryGameRecordsScreen>(
        shell, ScreenId::TeamHistoryGameRecords, hist, ScreenHost::kTeamHistoryPageRows);
    opening.store = [rookie, playoffs](ScreenBase* screen, ScreenRoad road) {
        // A fresh request and a tab of the strip choose the variant; back and next keep the restored one.
        if (road != ScreenRoad::History)
            static_cast<TeamHistoryGameRecordsScreen*>(screen)->setVariant(rookie, playoffs);
    };
    // After a step back the screen holds the restored variant, whatever flags the request carries.
    // Asking the screen keeps the marked tab in line with the records shown.
    opening.tab = [](ScreenBase* screen) { return static_cast<TeamHistoryGameRecordsScreen*>(screen)->variantTab(); };
    shell->openScreen(opening);
}

// The alumni and the jersey numbers.
void openTeamHistoryAlumni(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening = pageOpening<TeamHistoryAlumniScreen>(
        shell, ScreenId::TeamHistoryAlumni, hist, ScreenHost::kTeamHistoryPageRows);
    shell->openScreen(opening);
}

// Like the alumni page, this one needs nothing from the request but the history flag. The two are
// neighbours in the strip, tabs 4 and 5, but have different strip numbers in kEntries.
void openTeamHistoryJerseyNumbers(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening = pageOpening<TeamHistoryJerseyNumbersScreen>(
        shell, ScreenId::TeamHistoryJerseyNumbers, hist, ScreenHost::kTeamHistoryPageRows);
    shell->openScreen(opening);
}

// The record boards and the top 100 of a stat code, careers or single seasons.
void openLeagueHistoryLeaderboards(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    // The record pages connect kLeagueRecordPageRows, while the career, season, standings and
    // playoffs pages use kLeagueHistoryPageRows. A new league page has to pick the right one of
    // the two.
    ScreenOpening opening = pageOpening<LeagueHistoryLeaderboardsScreen>(
        shell, ScreenId::LeagueHistoryLeaderboards, hist, ScreenHost::kLeagueRecordPageRows);
    shell->openScreen(opening);
}

// The stat code comes in the page field, as for the club's lists, and is passed on without a
// check. The row in kEntries rebuilds the page with -1.
void openLeagueHistoryLeaderboardsCareer(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int stat = r.page;
    ScreenOpening opening = pageOpening<LeagueHistoryLeaderboardsCareerScreen>(
        shell, ScreenId::LeagueHistoryLeaderboardsCareer, hist, ScreenHost::kLeagueRecordPageRows, stat);
    shell->openScreen(opening);
}

// Same path as the careers' list but with its own class and id; both keep tab 4 and strip 18,
// those of the record boards, marked in kEntries.
void openLeagueHistoryLeaderboardsSeason(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int stat = r.page;
    ScreenOpening opening = pageOpening<LeagueHistoryLeaderboardsSeasonScreen>(
        shell, ScreenId::LeagueHistoryLeaderboardsSeason, hist, ScreenHost::kLeagueRecordPageRows, stat);
    shell->openScreen(opening);
}

// A season's draft: the year's picks of the draft at draft_id (-1: the league's); on view already it turns to the
// season and draft asked for.
void openLeagueHistorySeasonDraft(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int year = r.year;
    const int draft_id = r.item;
    // The year goes before the draft id here and again in turnTo below. Both are ints, so nothing
    // but the order tells them apart.
    ScreenOpening opening = pageOpening<LeagueHistorySeasonDraftScreen>(
        shell, ScreenId::LeagueHistorySeasonDraft, hist, ScreenHost::kLeagueRecordPageRows, year, draft_id);
    // Year and draft are turned together in one call, so the screen is not left with the new
    // season and the old draft. A request for 2020 and -1 gives turnTo(2020, -1), the league's own
    // draft of that season.
    opening.store = [year, draft_id](ScreenBase* screen, ScreenRoad road) {
        if (road == ScreenRoad::Same)
            static_cast<LeagueHistorySeasonDraftScreen*>(screen)->turnTo(year, draft_id);
    };
    opening.year = year;
    opening.screenYear = [](ScreenBase* screen) {
        return static_cast<LeagueHistorySeasonDraftScreen*>(screen)->year();
    };
    shell->openScreen(opening);
}

// The player index, the staff index and the world's managers' rankings.
void openLeagueHistoryPlayerindex(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening = pageOpening<LeagueHistoryPlayerindexScreen>(
        shell, ScreenId::LeagueHistoryPlayerindex, hist, ScreenHost::kLeagueRecordPageRows);
    shell->openScreen(opening);
}

// This page goes through pageOpening, unlike the club's staff index, and needs no more than the
// history flag.
void openLeagueHistoryStaffindex(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening = pageOpening<LeagueHistoryStaffindexScreen>(
        shell, ScreenId::LeagueHistoryStaffindex, hist, ScreenHost::kLeagueRecordPageRows);
    shell->openScreen(opening);
}

// The rankings' row in kEntries sets neither a tab nor a strip and is marked rebuiltAsIs, so this
// page stands outside the tabs of the league-history strip.
void openGmLeaderboards(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening = pageOpening<GmLeaderboardsScreen>(
        shell, ScreenId::GmLeaderboards, hist, ScreenHost::kLeagueRecordPageRows);
    shell->openScreen(opening);
}

// The milestone watch: skaters (goalies 0) or goalies; on view already it switches.
void openMilestoneWatch(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int goalies = r.page;
    // The group is already given to a new screen here. If the screen takes it over, the
    // comparisons in store find nothing to change on the road Fresh.
    ScreenOpening opening = pageOpening<MilestoneWatchScreen>(
        shell, ScreenId::MilestoneWatch, hist, ScreenHost::kLeagueRecordPageRows, goalies);
    opening.store = [goalies](ScreenBase* screen, ScreenRoad road) {
        // A fresh request and a tab of the strip choose the group; back and next keep the restored one.
        if (road == ScreenRoad::History)
            return;
        auto* watch = static_cast<MilestoneWatchScreen*>(screen);
        // A value of 1 means goalies and any other value skaters, so 5 is treated like 0. A setter
        // is called just when the group really changes: 1 with skaters on view calls setGoalies, 1
        // with goalies on view calls nothing.
        if (goalies == 1 && watch->goalies() != 1)
            watch->setGoalies();
        else if (goalies != 1 && watch->goalies() != 0)
            watch->setSkater();
    };
    // The group's number serves directly as the tab's number, so goalies() returning 1 marks tab
    // 1. Other numbers for the groups would also move the tabs.
    opening.tab = [](ScreenBase* screen) { return static_cast<MilestoneWatchScreen*>(screen)->goalies(); };
    shell->openScreen(opening);
}

// The single-game records, the rookies' and the All-Star games.
void openLeagueHistoryGameRecords(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening = pageOpening<LeagueHistoryGameRecordsScreen>(
        shell, ScreenId::LeagueHistoryGameRecords, hist, ScreenHost::kLeagueRecordPageRows);
    shell->openScreen(opening);
}

// The league's rookie records have a class and an id of their own, while the club's page handles
// rookies as a variant of one screen. There is therefore no variant to store and no tab to read
// back.
void openLeagueHistoryGameRecordsRookie(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening = pageOpening<LeagueHistoryGameRecordsRookieScreen>(
        shell, ScreenId::LeagueHistoryGameRecordsRookie, hist, ScreenHost::kLeagueRecordPageRows);
    shell->openScreen(opening);
}

void openLeagueHistoryAllstar(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening = pageOpening<LeagueHistoryAllstarScreen>(
        shell, ScreenId::LeagueHistoryAllstar, hist, ScreenHost::kLeagueRecordPageRows);
    shell->openScreen(opening);
}

// The tabs of the league-history and team-history strips open their family's pages under the same strip.
const std::initializer_list<ScreenId> kLeagueHistoryPages = {ScreenId::LeagueHistoryCareer, ScreenId::LeagueHistoryPlayerindex,
    ScreenId::LeagueHistoryStaffindex, ScreenId::LeagueHistoryAwards, ScreenId::LeagueHistoryLeaderboards,
    ScreenId::LeagueHistoryAllstar, ScreenId::LeagueHistoryGameRecords, ScreenId::LeagueHistoryGameRecordsRookie};
// These lists stand above kEntries because objects of one source file are initialized in order of
// definition and kEntries uses them. The lists of one stat are not members, although their rows
// name this family for their strip tabs.
const std::initializer_list<ScreenId> kTeamHistoryPages = {ScreenId::TeamHistoryCareer, ScreenId::TeamHistoryLeaderboards,
    ScreenId::TeamHistoryPlayerindex, ScreenId::TeamHistoryStaffindex, ScreenId::TeamHistoryAlumni,
    ScreenId::TeamHistoryJerseyNumbers, ScreenId::TeamHistoryGameRecords};

// The open functions are reached through the addresses here. Three things have to stay in step
// with them: a row with valueTab needs an opening that sets tab, a row with yearRule needs one
// that sets year and screenYear, and the id must match the opening's. Where a request needs
// arguments, rebuilt gets a lambda that supplies starting values, such as -1 for the year or stat
// and 0 for the group.
const ScreenEntries kEntries{
    {&openLeagueHistoryCareer, Row(ScreenId::LeagueHistoryCareer, "LeagueHistoryCareerScreen", S::Refresh, T::Own).leaguePage().tab(0).refresh(B::BeforeShow)
            .rebuilt()
            .strip(15, kLeagueHistoryPages).r},
    {&openLeagueHistorySeason, Row(ScreenId::LeagueHistorySeason, "LeagueHistorySeasonScreen", S::Refresh, T::Own).leaguePage().tab(0).refresh(B::BeforeShow).yearRule()
            .rebuilt([](bool) { return ScreenRequest::leagueHistorySeason(-1); })
            .strip(20, {}, {ScreenId::LeagueHistorySeasonDraft, ScreenId::LeagueHistorySeasonStandings, ScreenId::LeagueHistorySeasonPlayoffs, ScreenId::LeagueHistoryCareer}, StripStep::FeedYear).r},
    {&openHof, Row(ScreenId::Hof, "HofScreen", S::Refresh, T::Special).valueTab()
            .rebuilt([](bool) { return ScreenRequest::hallOfFame(0); })
            .strip(11, {ScreenId::Hof}).r},
    {&openLeagueHistoryAwards, Row(ScreenId::LeagueHistoryAwards, "LeagueHistoryAwardsScreen", S::Refresh, T::League).tab(3)
            .rebuilt([](bool) { return ScreenRequest::leagueHistoryAwards(0); })
            .strip(19, kLeagueHistoryPages, {}, StripStep::FirstAwardGroup).r},
    {&openLeagueHistorySeasonStandings, Row(ScreenId::LeagueHistorySeasonStandings, "LeagueHistorySeasonStandingsScreen", S::Refresh, T::League).tab(1).year().yearRule()
            .rebuilt([](bool) { return ScreenRequest::leagueHistorySeasonStandings(-1); })
            .strip(22, {}, {ScreenId::LeagueHistorySeason, ScreenId::LeagueHistorySeasonDraft, ScreenId::LeagueHistoryCareer, ScreenId::LeagueHistorySeasonPlayoffs}, StripStep::StripYear).r},
    {&openLeagueHistorySeasonPlayoffs, Row(ScreenId::LeagueHistorySeasonPlayoffs, "LeagueHistorySeasonPlayoffsScreen", S::Refresh, T::Own).leaguePage().valueTab().refresh(B::BeforeShow).yearRule()
            .rebuilt([](bool) { return ScreenRequest::leagueHistorySeasonPlayoffs(-1, 0); })
            .strip(23, {}, {ScreenId::LeagueHistorySeason, ScreenId::LeagueHistorySeasonDraft, ScreenId::LeagueHistoryCareer, ScreenId::LeagueHistorySeasonStandings, ScreenId::LeagueHistorySeasonPlayoffs}, StripStep::StripYear).r},
    {&openTeamHistoryCareer, Row(ScreenId::TeamHistoryCareer, "TeamHistoryCareerScreen", S::Refresh, T::Team).tab(0).refresh(B::BeforeShow)
            .rebuilt()
            .strip(26, kTeamHistoryPages).r},
    {&openTeamHistorySeason, Row(ScreenId::TeamHistorySeason, "TeamHistorySeasonScreen", S::Refresh, T::Own).clubPage().tournamentPage().tab(0).refresh(B::BeforeShow).yearRule()
            .rebuilt([](bool) { return ScreenRequest::teamHistorySeason(-1); })
            .strip(24, {}, {ScreenId::TeamHistorySeason, ScreenId::TeamHistorySeasonDraft, ScreenId::TeamHistoryCareer}, StripStep::FeedYear).r},
    {&openTeamHistoryLeaderboards, Row(ScreenId::TeamHistoryLeaderboards, "TeamHistoryLeaderboardsScreen", S::Refresh, T::Team).tab(3).refresh(B::BeforeShow)
            .rebuilt()
            .strip(27, kTeamHistoryPages).r},
    {&openTeamHistoryLeaderboardsCareer, Row(ScreenId::TeamHistoryLeaderboardsCareer, "TeamHistoryLeaderboardsCareerScreen", S::Refresh, T::Team).tab(3).refresh(B::BeforeShow)
            .rebuilt([](bool) { return ScreenRequest::teamHistoryLeaderboardsCareer(-1); })
            .strip(27, kTeamHistoryPages).r},
    {&openTeamHistoryLeaderboardsSeason, Row(ScreenId::TeamHistoryLeaderboardsSeason, "TeamHistoryLeaderboardsSeasonScreen", S::Refresh, T::Team).tab(3).refresh(B::BeforeShow)
            .rebuilt([](bool) { return ScreenRequest::teamHistoryLeaderboardsSeason(-1); })
            .strip(27, kTeamHistoryPages).r},
    {&openTeamHistoryPlayerindex, Row(ScreenId::TeamHistoryPlayerindex, "TeamHistoryPlayerindexScreen", S::Refresh, T::Team).tab(1)
            .rebuilt()
            .strip(28, kTeamHistoryPages).r},
    {&openTeamHistoryStaffindex, Row(ScreenId::TeamHistoryStaffindex, "TeamHistoryStaffindexScreen", S::Refresh, T::Team).tab(2)
            .rebuilt()
            .strip(29, kTeamHistoryPages).r},
    {&openTeamHistorySeasonDraft, Row(ScreenId::TeamHistorySeasonDraft, "TeamHistorySeasonDraftScreen", S::Refresh, T::Team).tab(1).year().yearRule()
            .rebuilt([](bool) { return ScreenRequest::teamHistorySeasonDraft(-1); })
            .strip(25, {}, {ScreenId::TeamHistorySeason, ScreenId::TeamHistoryCareer}, StripStep::FeedYear).r},
    {&openTeamHistoryGameRecords, Row(ScreenId::TeamHistoryGameRecords, "TeamHistoryGameRecordsScreen", S::Refresh, T::Team).valueTab().refresh(B::BeforeShow)
            .rebuilt([](bool) { return ScreenRequest::teamHistoryGameRecords(false, false); })
            .strip(42, kTeamHistoryPages).r},
    {&openTeamHistoryAlumni, Row(ScreenId::TeamHistoryAlumni, "TeamHistoryAlumniScreen", S::Refresh, T::Team).tab(4)
            .rebuilt()
            .strip(38, kTeamHistoryPages).r},
    {&openTeamHistoryJerseyNumbers, Row(ScreenId::TeamHistoryJerseyNumbers, "TeamHistoryJerseyNumbersScreen", S::Refresh, T::Team).tab(5)
            .rebuilt()
            .strip(39, kTeamHistoryPages).r},
    {&openLeagueHistoryLeaderboards, Row(ScreenId::LeagueHistoryLeaderboards, "LeagueHistoryLeaderboardsScreen", S::Refresh, T::Own).leaguePage().tab(4).refresh(B::BeforeShow)
            .rebuilt()
            .strip(18, kLeagueHistoryPages).r},
    {&openLeagueHistoryLeaderboardsCareer, Row(ScreenId::LeagueHistoryLeaderboardsCareer, "LeagueHistoryLeaderboardsCareerScreen", S::Refresh, T::Own).leaguePage().tab(4).refresh(B::BeforeShow)
            .rebuilt([](bool) { return ScreenRequest::leagueHistoryLeaderboardsCareer(-1); })
            .strip(18, kLeagueHistoryPages).r},
    {&openLeagueHistoryLeaderboardsSeason, Row(ScreenId::LeagueHistoryLeaderboardsSeason, "LeagueHistoryLeaderboardsSeasonScreen", S::Refresh, T::Own).leaguePage().tab(4).refresh(B::BeforeShow)
            .rebuilt([](bool) { return ScreenRequest::leagueHistoryLeaderboardsSeason(-1); })
            .strip(18, kLeagueHistoryPages).r},
    {&openLeagueHistorySeasonDraft, Row(ScreenId::LeagueHistorySeasonDraft, "LeagueHistorySeasonDraftScreen", S::Refresh, T::League).tab(2).year().yearRule()
            .rebuilt([](bool) { return ScreenRequest::leagueHistorySeasonDraft(-1, -1); })
            .strip(21, {}, {ScreenId::LeagueHistorySeason, ScreenId::LeagueHistorySeasonStandings, ScreenId::LeagueHistoryCareer, ScreenId::LeagueHistorySeasonPlayoffs}, StripStep::FeedYear).r},
    {&openLeagueHistoryPlayerindex, Row(ScreenId::LeagueHistoryPlayerindex, "LeagueHistoryPlayerindexScreen", S::Refresh, T::Own).leaguePage().tab(1).refresh(B::BeforeShow)
            .rebuilt()
            .strip(16, kLeagueHistoryPages).r},
    {&openLeagueHistoryStaffindex, Row(ScreenId::LeagueHistoryStaffindex, "LeagueHistoryStaffindexScreen", S::Refresh, T::League).tab(2)
            .rebuilt()
            .strip(16, kLeagueHistoryPages).r},
    {&openGmLeaderboards, Row(ScreenId::GmLeaderboards, "GmLeaderboardsScreen", S::Refresh, T::League)
            .rebuiltAsIs().r},
    {&openMilestoneWatch, Row(ScreenId::MilestoneWatch, "MilestoneWatchScreen", S::Refresh, T::League).valueTab().refresh(B::BeforeShow)
            .rebuilt([](bool) { return ScreenRequest::milestoneWatch(0); })
            .strip(9, {ScreenId::MilestoneWatch}).r},
    {&openLeagueHistoryGameRecords, Row(ScreenId::LeagueHistoryGameRecords, "LeagueHistoryGameRecordsScreen", S::Refresh, T::Own).leaguePage().tab(6).refresh(B::BeforeShow)
            .rebuilt()
            .strip(40, kLeagueHistoryPages).r},
    {&openLeagueHistoryGameRecordsRookie, Row(ScreenId::LeagueHistoryGameRecordsRookie, "LeagueHistoryGameRecordsRookieScreen", S::Refresh, T::Own).leaguePage().tab(7).refresh(B::BeforeShow)
            .rebuilt()
            .strip(41, kLeagueHistoryPages).r},
    {&openLeagueHistoryAllstar, Row(ScreenId::LeagueHistoryAllstar, "LeagueHistoryAllstarScreen", S::Refresh, T::League).tab(5)
            .rebuilt()
            .strip(36, kLeagueHistoryPages).r},
};

}  // namespace
