// The history pages' entries: the league's and the club's history, records, lists and the Hall of Fame.
#include "app/shell/base_screen.h"
#include "app/shell/screen_entries.h"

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

// The seasons of the selected league or, in the national-teams view, the editions of the tournament.
void openLeagueHistoryCareer(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    BaseScreen::ScreenOpening opening = pageOpening<LeagueHistoryCareerScreen>(
        shell, ScreenId::LeagueHistoryCareer, hist, BaseScreen::kLeagueHistoryPageRows);
    shell->openScreen(opening);
}

// One season of that year (-1 the running one); on view already: refreshed, its year kept.
void openLeagueHistorySeason(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int year = r.year;
    BaseScreen::ScreenOpening opening = pageOpening<LeagueHistorySeasonScreen>(
        shell, ScreenId::LeagueHistorySeason, hist, BaseScreen::kLeagueHistoryPageRows, year);
    opening.year = year;
    opening.screenYear = [](ScreenBase* screen) { return static_cast<LeagueHistorySeasonScreen*>(screen)->year(); };
    shell->openScreen(opening);
}

// The Hall of Fame's inductees: skaters when built, the mode's list when it is on view already.
void openHof(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int mode = r.page;
    BaseScreen::ScreenOpening opening;
    opening.id = ScreenId::Hof;
    opening.hist = hist;
    opening.build = [shell]() { return new HofScreen(shell); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new HofScreen(entry, shell); };
    opening.store = [mode](ScreenBase* screen, BaseScreen::ScreenRoad road) {
        // A fresh screen starts with the skaters; the mode switches the list on view.
        if (road == BaseScreen::ScreenRoad::Same)
            static_cast<HofScreen*>(screen)->setMode(mode & 0xFFFF);
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<HofScreen*>(screen)->mode(); };
    shell->openScreen(opening);
}

// The selected league's award winners by season in award group screen_state; back through the
// history it shows the group it showed then. On view already: refilled, its group kept.
void openLeagueHistoryAwards(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int screen_state = r.page;
    BaseScreen::ScreenOpening opening;
    opening.id = ScreenId::LeagueHistoryAwards;
    opening.hist = hist;
    opening.build = [shell]() { return new LeagueHistoryAwardsScreen(shell); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new LeagueHistoryAwardsScreen(entry, shell); };
    opening.store = [screen_state](ScreenBase* screen, BaseScreen::ScreenRoad road) {
        auto* awards = static_cast<LeagueHistoryAwardsScreen*>(screen);
        if (road == BaseScreen::ScreenRoad::Same)
            return;  // the group on view stays
        // Back and next bring the group that was on view; only a fresh request chooses one.
        if (road == BaseScreen::ScreenRoad::Fresh)
            awards->setAwardGroup(screen_state);
        awards->buildUi();
    };
    opening.connect = [shell](ScreenBase* screen) {
        shell->connectStandardRows(static_cast<LeagueHistoryAwardsScreen*>(screen), BaseScreen::kRowL | BaseScreen::kRowU10);
    };
    shell->openScreen(opening);
}

// The final standings of that season.
void openLeagueHistorySeasonStandings(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int year = r.year;
    BaseScreen::ScreenOpening opening = pageOpening<LeagueHistorySeasonStandingsScreen>(
        shell, ScreenId::LeagueHistorySeasonStandings, hist, BaseScreen::kLeagueHistoryPageRows, year);
    opening.year = year;
    opening.screenYear = [](ScreenBase* screen) {
        return static_cast<LeagueHistorySeasonStandingsScreen*>(screen)->year();
    };
    shell->openScreen(opening);
}

// The post-season of that season: kind 0 playoffs, 1 pre-playoffs, 2 interleague, 3 relegation.
void openLeagueHistorySeasonPlayoffs(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int year = r.year;
    const int kind = r.item;
    BaseScreen::ScreenOpening opening = pageOpening<LeagueHistorySeasonPlayoffsScreen>(
        shell, ScreenId::LeagueHistorySeasonPlayoffs, hist, BaseScreen::kLeagueHistoryPageRows, year, kind);
    opening.year = year;
    opening.store = [kind](ScreenBase* screen, BaseScreen::ScreenRoad road) {
        // On view already: another competition of the same season.
        if (road == BaseScreen::ScreenRoad::Same)
            static_cast<LeagueHistorySeasonPlayoffsScreen*>(screen)->setKind(kind);
    };
    opening.tab = [](ScreenBase* screen) {
        // The season strip's tab of each kind (playoffs, pre-playoffs, interleague, relegation); 1 is the
        // standings' tab and 2 the draft's.
        static const int kTabOfKind[] = {3, 4, 5, 6};
        const int kind = static_cast<LeagueHistorySeasonPlayoffsScreen*>(screen)->kind();
        return kind >= 0 && kind < 4 ? kTabOfKind[kind] : 3;
    };
    opening.screenYear = [](ScreenBase* screen) {
        return static_cast<LeagueHistorySeasonPlayoffsScreen*>(screen)->year();
    };
    shell->openScreen(opening);
}

// The selected club's (or, from the national teams, the national team's) seasons.
void openTeamHistoryCareer(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    BaseScreen::ScreenOpening opening = pageOpening<TeamHistoryCareerScreen>(
        shell, ScreenId::TeamHistoryCareer, hist, BaseScreen::kTeamHistoryPageRows);
    shell->openScreen(opening);
}

// One season of that year (-1 the current one); on view already: refreshed, its year kept.
void openTeamHistorySeason(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int year = r.year;
    BaseScreen::ScreenOpening opening = pageOpening<TeamHistorySeasonScreen>(
        shell, ScreenId::TeamHistorySeason, hist, BaseScreen::kTeamHistoryPageRows, year);
    opening.year = year;
    opening.screenYear = [](ScreenBase* screen) { return static_cast<TeamHistorySeasonScreen*>(screen)->year(); };
    shell->openScreen(opening);
}

// The leaderboards hub and the hundred best careers or single seasons in the stat.
void openTeamHistoryLeaderboards(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    BaseScreen::ScreenOpening opening = pageOpening<TeamHistoryLeaderboardsScreen>(
        shell, ScreenId::TeamHistoryLeaderboards, hist, BaseScreen::kTeamHistoryPageRows);
    shell->openScreen(opening);
}

void openTeamHistoryLeaderboardsCareer(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int stat = r.page;
    BaseScreen::ScreenOpening opening = pageOpening<TeamHistoryLeaderboardsCareerScreen>(
        shell, ScreenId::TeamHistoryLeaderboardsCareer, hist, BaseScreen::kTeamHistoryPageRows, stat);
    shell->openScreen(opening);
}

void openTeamHistoryLeaderboardsSeason(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int stat = r.page;
    BaseScreen::ScreenOpening opening = pageOpening<TeamHistoryLeaderboardsSeasonScreen>(
        shell, ScreenId::TeamHistoryLeaderboardsSeason, hist, BaseScreen::kTeamHistoryPageRows, stat);
    shell->openScreen(opening);
}

// The player index and the staff index.
void openTeamHistoryPlayerindex(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    BaseScreen::ScreenOpening opening = pageOpening<TeamHistoryPlayerindexScreen>(
        shell, ScreenId::TeamHistoryPlayerindex, hist, BaseScreen::kTeamHistoryPageRows);
    shell->openScreen(opening);
}

void openTeamHistoryStaffindex(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    BaseScreen::ScreenOpening opening;
    opening.id = ScreenId::TeamHistoryStaffindex;
    opening.hist = hist;
    opening.build = [shell]() { return new TeamHistoryStaffindexScreen(shell); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new TeamHistoryStaffindexScreen(entry, shell); };
    opening.connect = [shell](ScreenBase* screen) {
        shell->connectStandardRows(static_cast<TeamHistoryStaffindexScreen*>(screen), BaseScreen::kTeamHistoryPageRows);
        connectPageYear(static_cast<TeamHistoryStaffindexScreen*>(screen), shell->upperArea());
    };
    shell->openScreen(opening);
}

// The club's draft picks of a season's draft.
void openTeamHistorySeasonDraft(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int year = r.year;
    BaseScreen::ScreenOpening opening = pageOpening<TeamHistorySeasonDraftScreen>(
        shell, ScreenId::TeamHistorySeasonDraft, hist, BaseScreen::kTeamHistoryPageRows, year);
    opening.year = year;
    opening.screenYear = [](ScreenBase* screen) { return static_cast<TeamHistorySeasonDraftScreen*>(screen)->year(); };
    shell->openScreen(opening);
}

// The single-game records of the variant; back and next bring the variant that was on view.
void openTeamHistoryGameRecords(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const bool rookie = r.flag;
    const bool playoffs = r.flag2;
    BaseScreen::ScreenOpening opening = pageOpening<TeamHistoryGameRecordsScreen>(
        shell, ScreenId::TeamHistoryGameRecords, hist, BaseScreen::kTeamHistoryPageRows);
    opening.store = [rookie, playoffs](ScreenBase* screen, BaseScreen::ScreenRoad road) {
        // A fresh request and a tab of the strip choose the variant; back and next keep the restored one.
        if (road != BaseScreen::ScreenRoad::History)
            static_cast<TeamHistoryGameRecordsScreen*>(screen)->setVariant(rookie, playoffs);
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<TeamHistoryGameRecordsScreen*>(screen)->variantTab(); };
    shell->openScreen(opening);
}

// The alumni and the jersey numbers.
void openTeamHistoryAlumni(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    BaseScreen::ScreenOpening opening = pageOpening<TeamHistoryAlumniScreen>(
        shell, ScreenId::TeamHistoryAlumni, hist, BaseScreen::kTeamHistoryPageRows);
    shell->openScreen(opening);
}

void openTeamHistoryJerseyNumbers(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    BaseScreen::ScreenOpening opening = pageOpening<TeamHistoryJerseyNumbersScreen>(
        shell, ScreenId::TeamHistoryJerseyNumbers, hist, BaseScreen::kTeamHistoryPageRows);
    shell->openScreen(opening);
}

// The record boards and the top 100 of a stat code, careers or single seasons.
void openLeagueHistoryLeaderboards(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    BaseScreen::ScreenOpening opening = pageOpening<LeagueHistoryLeaderboardsScreen>(
        shell, ScreenId::LeagueHistoryLeaderboards, hist, BaseScreen::kLeagueRecordPageRows);
    shell->openScreen(opening);
}

void openLeagueHistoryLeaderboardsCareer(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int stat = r.page;
    BaseScreen::ScreenOpening opening = pageOpening<LeagueHistoryLeaderboardsCareerScreen>(
        shell, ScreenId::LeagueHistoryLeaderboardsCareer, hist, BaseScreen::kLeagueRecordPageRows, stat);
    shell->openScreen(opening);
}

void openLeagueHistoryLeaderboardsSeason(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int stat = r.page;
    BaseScreen::ScreenOpening opening = pageOpening<LeagueHistoryLeaderboardsSeasonScreen>(
        shell, ScreenId::LeagueHistoryLeaderboardsSeason, hist, BaseScreen::kLeagueRecordPageRows, stat);
    shell->openScreen(opening);
}

// A season's draft: the year's picks of the draft at draft_id (-1: the league's).
void openLeagueHistorySeasonDraft(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int year = r.year;
    const int draft_id = r.item;
    BaseScreen::ScreenOpening opening = pageOpening<LeagueHistorySeasonDraftScreen>(
        shell, ScreenId::LeagueHistorySeasonDraft, hist, BaseScreen::kLeagueRecordPageRows, year, draft_id);
    opening.year = year;
    opening.screenYear = [](ScreenBase* screen) {
        return static_cast<LeagueHistorySeasonDraftScreen*>(screen)->year();
    };
    shell->openScreen(opening);
}

// The player index, the staff index and the world's managers' rankings.
void openLeagueHistoryPlayerindex(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    BaseScreen::ScreenOpening opening = pageOpening<LeagueHistoryPlayerindexScreen>(
        shell, ScreenId::LeagueHistoryPlayerindex, hist, BaseScreen::kLeagueRecordPageRows);
    shell->openScreen(opening);
}

void openLeagueHistoryStaffindex(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    BaseScreen::ScreenOpening opening = pageOpening<LeagueHistoryStaffindexScreen>(
        shell, ScreenId::LeagueHistoryStaffindex, hist, BaseScreen::kLeagueRecordPageRows);
    shell->openScreen(opening);
}

void openGmLeaderboards(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    BaseScreen::ScreenOpening opening = pageOpening<GmLeaderboardsScreen>(
        shell, ScreenId::GmLeaderboards, hist, BaseScreen::kLeagueRecordPageRows);
    shell->openScreen(opening);
}

// The milestone watch: skaters (goalies 0) or goalies; on view already it switches.
void openMilestoneWatch(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int goalies = r.page;
    BaseScreen::ScreenOpening opening = pageOpening<MilestoneWatchScreen>(
        shell, ScreenId::MilestoneWatch, hist, BaseScreen::kLeagueRecordPageRows, goalies);
    opening.store = [goalies](ScreenBase* screen, BaseScreen::ScreenRoad road) {
        // A fresh request and a tab of the strip choose the group; back and next keep the restored one.
        if (road == BaseScreen::ScreenRoad::History)
            return;
        auto* watch = static_cast<MilestoneWatchScreen*>(screen);
        if (goalies == 1 && watch->goalies() != 1)
            watch->setGoalies();
        else if (goalies != 1 && watch->goalies() != 0)
            watch->setSkater();
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<MilestoneWatchScreen*>(screen)->goalies(); };
    shell->openScreen(opening);
}

// The single-game records, the rookies' and the All-Star games.
void openLeagueHistoryGameRecords(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    BaseScreen::ScreenOpening opening = pageOpening<LeagueHistoryGameRecordsScreen>(
        shell, ScreenId::LeagueHistoryGameRecords, hist, BaseScreen::kLeagueRecordPageRows);
    shell->openScreen(opening);
}

void openLeagueHistoryGameRecordsRookie(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    BaseScreen::ScreenOpening opening = pageOpening<LeagueHistoryGameRecordsRookieScreen>(
        shell, ScreenId::LeagueHistoryGameRecordsRookie, hist, BaseScreen::kLeagueRecordPageRows);
    shell->openScreen(opening);
}

void openLeagueHistoryAllstar(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    BaseScreen::ScreenOpening opening = pageOpening<LeagueHistoryAllstarScreen>(
        shell, ScreenId::LeagueHistoryAllstar, hist, BaseScreen::kLeagueRecordPageRows);
    shell->openScreen(opening);
}

const ScreenEntries kEntries{
    {ScreenId::LeagueHistoryCareer, &openLeagueHistoryCareer},
    {ScreenId::LeagueHistorySeason, &openLeagueHistorySeason},
    {ScreenId::Hof, &openHof},
    {ScreenId::LeagueHistoryAwards, &openLeagueHistoryAwards},
    {ScreenId::LeagueHistorySeasonStandings, &openLeagueHistorySeasonStandings},
    {ScreenId::LeagueHistorySeasonPlayoffs, &openLeagueHistorySeasonPlayoffs},
    {ScreenId::TeamHistoryCareer, &openTeamHistoryCareer},
    {ScreenId::TeamHistorySeason, &openTeamHistorySeason},
    {ScreenId::TeamHistoryLeaderboards, &openTeamHistoryLeaderboards},
    {ScreenId::TeamHistoryLeaderboardsCareer, &openTeamHistoryLeaderboardsCareer},
    {ScreenId::TeamHistoryLeaderboardsSeason, &openTeamHistoryLeaderboardsSeason},
    {ScreenId::TeamHistoryPlayerindex, &openTeamHistoryPlayerindex},
    {ScreenId::TeamHistoryStaffindex, &openTeamHistoryStaffindex},
    {ScreenId::TeamHistorySeasonDraft, &openTeamHistorySeasonDraft},
    {ScreenId::TeamHistoryGameRecords, &openTeamHistoryGameRecords},
    {ScreenId::TeamHistoryAlumni, &openTeamHistoryAlumni},
    {ScreenId::TeamHistoryJerseyNumbers, &openTeamHistoryJerseyNumbers},
    {ScreenId::LeagueHistoryLeaderboards, &openLeagueHistoryLeaderboards},
    {ScreenId::LeagueHistoryLeaderboardsCareer, &openLeagueHistoryLeaderboardsCareer},
    {ScreenId::LeagueHistoryLeaderboardsSeason, &openLeagueHistoryLeaderboardsSeason},
    {ScreenId::LeagueHistorySeasonDraft, &openLeagueHistorySeasonDraft},
    {ScreenId::LeagueHistoryPlayerindex, &openLeagueHistoryPlayerindex},
    {ScreenId::LeagueHistoryStaffindex, &openLeagueHistoryStaffindex},
    {ScreenId::GmLeaderboards, &openGmLeaderboards},
    {ScreenId::MilestoneWatch, &openMilestoneWatch},
    {ScreenId::LeagueHistoryGameRecords, &openLeagueHistoryGameRecords},
    {ScreenId::LeagueHistoryGameRecordsRookie, &openLeagueHistoryGameRecordsRookie},
    {ScreenId::LeagueHistoryAllstar, &openLeagueHistoryAllstar},
};

}  // namespace
