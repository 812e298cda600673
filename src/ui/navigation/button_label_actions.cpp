// ButtonLabel: what each tab does when clicked: the screen request with the view it asks for, kept under this strip
// or with a strip built again.
#include "ui/navigation/button_label.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_request.h"
#include "app/navigation/sub_menu_buttons.h"
#include "ui/widgets/request_entries.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

#include <QtWidgets/QPushButton>

// Roster lists -------------------------------------------------------------------------------------------------

void ButtonLabel::openActiveRosterSlot() { request(ScreenRequest::roster(-1, -1)); }
void ButtonLabel::openContractMaxSlot() { request(ScreenRequest::roster(-2, -1)); }
void ButtonLabel::openInjuryListSlot() { request(ScreenRequest::roster(-3, -1)); }
void ButtonLabel::openWaiverSlot() { request(ScreenRequest::roster(-4, -1)); }
void ButtonLabel::openTradeBlockSlot() { request(ScreenRequest::roster(-8, -1)); }
void ButtonLabel::openProtectedListSlot() { request(ScreenRequest::roster(-11, -1)); }
void ButtonLabel::openShortListSlot() { request(ScreenRequest::roster(-15, -1)); }
void ButtonLabel::openPossiblePlayersSlot() { request(ScreenRequest::roster(-19, -1)); }

void ButtonLabel::openReserveListSlot()
{
    // A club with a farm team keeps its reserves there; without a current team there is no list to show.
    if (currentTeamMayUseReserveList())
        request(ScreenRequest::roster(-9, -1));
}

// Lines, statistics, scouting and league rosters ----------------------------------------------------------------

void ButtonLabel::openEvenStrengthLinesSlot() { request(ScreenRequest::lineup(0)); }
void ButtonLabel::openPPLinesSlot() { request(ScreenRequest::lineup(1)); }
void ButtonLabel::openPKLinesSlot() { request(ScreenRequest::lineup(2)); }
void ButtonLabel::openSpecialLinesSlot() { request(ScreenRequest::lineup(3)); }
void ButtonLabel::openGoalieStartsSlot() { request(ScreenRequest::lineup(4)); }

void ButtonLabel::openSkaterLeaderSlot() { request(ScreenRequest::leagueStats(0)); }
void ButtonLabel::openTeamStatsSlot() { request(ScreenRequest::leagueStats(1)); }
void ButtonLabel::openPlayerStatsSlot() { request(ScreenRequest::leagueStats(2)); }
void ButtonLabel::openGoalieLeaderSlot() { request(ScreenRequest::leagueStats(3)); }
void ButtonLabel::openTeamAttendanceSlot() { request(ScreenRequest::leagueStats(4)); }

void ButtonLabel::openCentralScoutingFutureListSlot() { request(ScreenRequest::centralScouting(0)); }
void ButtonLabel::openCentralScoutingWatchListSlot() { request(ScreenRequest::centralScouting(1)); }
void ButtonLabel::openCentralMidtermRankingSlot() { request(ScreenRequest::centralScouting(2)); }
void ButtonLabel::openCentralFinalRankingSlot() { request(ScreenRequest::centralScouting(3)); }

void ButtonLabel::openLeagueRosterFasSlot() { request(ScreenRequest::leagueRoster(-5)); }
void ButtonLabel::openLeagueRosterPossibleFasSlot() { request(ScreenRequest::leagueRoster(-13)); }
void ButtonLabel::openLeagueRosterTradingBlockSlot() { request(ScreenRequest::leagueRoster(-8)); }
void ButtonLabel::openLeagueRosterWaiverSlot() { request(ScreenRequest::leagueRoster(-4)); }
void ButtonLabel::openLeagueRosterRfaSlot() { request(ScreenRequest::leagueRoster(-12)); }
void ButtonLabel::openLeagueRosterInjuryListSlot() { request(ScreenRequest::leagueRoster(-3)); }

// Two-tab strips and single screens -----------------------------------------------------------------------------

void ButtonLabel::openSearchPlayerSlot() { request(ScreenRequest::search(0)); }
void ButtonLabel::openSearchStaffSlot() { request(ScreenRequest::search(1)); }
void ButtonLabel::openMilestoneWatchSkaterSlot() { request(ScreenRequest::milestoneWatch(0)); }
void ButtonLabel::openMilestoneWatchGoalieSlot() { request(ScreenRequest::milestoneWatch(1)); }
void ButtonLabel::openHofSkaterSlot() { request(ScreenRequest::hallOfFame(0)); }
void ButtonLabel::openHofGoalieSlot() { request(ScreenRequest::hallOfFame(1)); }
void ButtonLabel::openLeagueEditInfoSlot() { request(ScreenRequest::leagueEdit(0)); }
void ButtonLabel::openLeagueEditRulesSlot() { request(ScreenRequest::leagueEdit(1)); }
void ButtonLabel::openLeagueEditAwardsFinancesSlot() { request(ScreenRequest::leagueEdit(3)); }
void ButtonLabel::openGameSettingsSlot() { request(ScreenRequest::gameSettings(0)); }
void ButtonLabel::openGameSettingsFacegenSlot() { request(ScreenRequest::gameSettings(1)); }
void ButtonLabel::openSalaryObligationsSlot() { request(ScreenRequest::salaryObligations(true)); }
void ButtonLabel::openTransferCenterSlot() { request(ScreenRequest::transferCenter(false)); }
void ButtonLabel::openTransferSummarySlot() { request(ScreenRequest::transferSummary()); }
void ButtonLabel::openTeamScheduleSlot() { request(ScreenRequest::teamSchedule()); }

void ButtonLabel::openSalaryObligationsCapHitSlot()
{
    // The second argument asks for the salary view; the cap-hit view exists only in a league with a cap.
    request(ScreenRequest::salaryObligations(!currentLeagueHasSalaryCap()));
}

// Tabs that restyle their strip ---------------------------------------------------------------------------------

void ButtonLabel::highlightTabs(std::initializer_list<const char*> names)
{
    bool first = true;
    for (const char* name : names) {
        if (QPushButton* button = tab(name))
            button->setStyleSheet(entryAwaitsReceiver(button) ? styleDisabled : first ? styleActive : styleNormal);
        first = false;
    }
}

void ButtonLabel::openTeamStaffScreenSlot()
{
    highlightTabs({"_teamStaff", "_staffFreeAgents"});
    request(ScreenRequest::teamStaff());
}

void ButtonLabel::openStaffFreeAgentsScreenSlot()
{
    highlightTabs({"_staffFreeAgents", "_teamStaff"});
    request(ScreenRequest::staffFreeAgents());
}

void ButtonLabel::openTeamScoutingScreenSlot()
{
    highlightTabs({"_teamScouting", "_activeScouting"});
    request(ScreenRequest::scouting());
}

void ButtonLabel::openActiveScoutingScreenSlot()
{
    highlightTabs({"_activeScouting", "_teamScouting"});
    request(ScreenRequest::activeScouting());
}

void ButtonLabel::openTacticsScreenSlot()
{
    highlightTabs({"_tactics", "_tacticDepthCharts", "_tacticTemplates"});
    request(ScreenRequest::tactics());
}

void ButtonLabel::openTacticDepthChartsScreenSlot()
{
    highlightTabs({"_tacticDepthCharts", "_tactics", "_tacticTemplates"});
    request(ScreenRequest::tacticDepthCharts());
}

void ButtonLabel::openTacticTemplatesScreenSlot()
{
    highlightTabs({"_tacticTemplates", "_tactics", "_tacticDepthCharts"});
    request(ScreenRequest::tacticTemplates());
}

void ButtonLabel::openStaffInfoSlot(bool hist)
{
    highlightTabs({"_staffProfile", "_staffEdit"});
    request(ScreenRequest::staffInfo().fromHistory(hist));
}

void ButtonLabel::openStaffEditSlot(bool hist)
{
    highlightTabs({"_staffEdit", "_staffProfile"});
    request(ScreenRequest::personalEdit().fromHistory(hist));
}

// Standings -----------------------------------------------------------------------------------------------------

// Gives the standings tabs their sheets for a mode: the league tab active or normal, the division and conference
// tabs by the league's make-up, and the six tournament tabs by their state, `own` (if any) active when enabled.
void ButtonLabel::styleStandingsTabs(const char* own, bool leagueActive)
{
    const CLeague* league = currentSubMenuLeague();
    if (QPushButton* button = tab("_league"))
        button->setStyleSheet(leagueActive ? styleActive : styleNormal);
    const struct {
        const char* name;
        bool on;
    } rules[] = {{"_div", leagueHasDivisions(league)}, {"_conf", leagueHasConferences(league)}};
    for (const auto& rule : rules) {
        if (own && qstrcmp(own, rule.name) == 0)
            continue;  // the slot's own division or conference tab is styled below
        if (QPushButton* button = tab(rule.name)) {
            setEntryEnabled(button, rule.on);
            button->setStyleSheet(button->isEnabled() ? styleNormal : styleDisabled);
        }
    }
    for (const char* name : {"_prePlayoffs", "_playoffs", "_preRelegation", "_relegation", "_relegationUp",
                             "_tournament"}) {
        QPushButton* button = tab(name);
        if (!button)
            continue;
        const bool mine = own && qstrcmp(own, name) == 0;
        button->setStyleSheet(!button->isEnabled() ? styleDisabled : mine ? styleActive : styleNormal);
    }
    if (own && (qstrcmp(own, "_div") == 0 || qstrcmp(own, "_conf") == 0))
        if (QPushButton* button = tab(own))
            button->setStyleSheet(styleActive);
}

void ButtonLabel::openStandingsDivisionSlot()
{
    const CLeague* league = currentSubMenuLeague();
    if (league && !leagueHasDivisions(league)) {
        openStandingsConfernceSlot();
        return;
    }
    styleStandingsTabs("_div", false);
    request(ScreenRequest::standings(0));
}

void ButtonLabel::openStandingsConfernceSlot()
{
    const CLeague* league = currentSubMenuLeague();
    if (league && !leagueHasConferences(league)) {
        openStandingsLeagueSlot();
        return;
    }
    styleStandingsTabs("_conf", false);
    request(ScreenRequest::standings(1));
}

void ButtonLabel::openStandingsLeagueSlot()
{
    styleStandingsTabs(nullptr, true);
    request(ScreenRequest::standings(2));
}

void ButtonLabel::openStandingsPlayoffsSlot()
{
    styleStandingsTabs("_playoffs", false);
    request(ScreenRequest::standings(3));
}

void ButtonLabel::openStandingsPrePlayoffsSlot()
{
    styleStandingsTabs("_prePlayoffs", false);
    request(ScreenRequest::standings(4));
}

void ButtonLabel::openStandingsRelegationSlot()
{
    styleStandingsTabs("_relegation", false);
    request(ScreenRequest::standings(5));
}

void ButtonLabel::openStandingsTournamentSlot()
{
    styleStandingsTabs("_tournament", false);
    request(ScreenRequest::standings(6));
}

void ButtonLabel::openStandingsRelegationUpSlot()
{
    styleStandingsTabs("_relegationUp", false);
    request(ScreenRequest::standings(7));
}

void ButtonLabel::openStandingsPreRelegationUpSlot()
{
    styleStandingsTabs("_preRelegation", false);
    request(ScreenRequest::standings(8));
}

// Player pages --------------------------------------------------------------------------------------------------

// A tab click passes neither flag: the page then belongs to the strip's player, retired or not. A call from the
// page history passes hist and keeps its own retired flag. The two history pages of their own are not built: their
// tabs stay disabled and ask for nothing.
#define RKV_PLAYER_PAGE(slotName, maker, number)                               \
    void ButtonLabel::slotName(bool hist, bool retired)                       \
    {                                                                          \
        if (!hist && !retired)                                                 \
            retired = retiredPlayer;                                           \
        request(ScreenRequest::maker(-1, retired, number).fromHistory(hist));  \
    }
#define RKV_UNBUILT_PLAYER_PAGE(slotName) \
    void ButtonLabel::slotName(bool, bool) {}

RKV_PLAYER_PAGE(openPlayerInfoSlot, playerInfo, 0)
RKV_PLAYER_PAGE(openPlayerRatingsSlot, playerInfo, 1)
RKV_PLAYER_PAGE(openPlayerScoutingSlot, playerInfo, 2)
RKV_PLAYER_PAGE(openPlayerContractSlot, playerInfo, 3)
RKV_PLAYER_PAGE(openPlayerSeasonStatsSlot, playerInfo, 4)
RKV_PLAYER_PAGE(openPlayerCareerStatsSlot, playerInfo, 5)
RKV_PLAYER_PAGE(openPlayerHistorySlot, playerInfo, 6)
RKV_PLAYER_PAGE(openPlayerGameByGameSlot, playerInfo, 7)
RKV_UNBUILT_PLAYER_PAGE(openPlayerHistoryAwardsSlot)
RKV_UNBUILT_PLAYER_PAGE(openPlayerHistoryInjuriesSlot)
RKV_PLAYER_PAGE(openPlayerEditBioSlot, playerEdit, 0)
RKV_PLAYER_PAGE(openPlayerEditAttributesSlot, playerEdit, 1)
#undef RKV_PLAYER_PAGE
#undef RKV_UNBUILT_PLAYER_PAGE

// League and team history: a tab always asks for a fresh page; the season tabs pass the strip's year -----------

void ButtonLabel::openLeagueHistoryCareerSlot(bool) { request(ScreenRequest::leagueHistoryCareer()); }
void ButtonLabel::openLeagueHistoryPlayerindexSlot(bool) { request(ScreenRequest::leagueHistoryPlayerIndex()); }
void ButtonLabel::openLeagueHistoryStaffindexSlot(bool) { request(ScreenRequest::leagueHistoryStaffIndex()); }
void ButtonLabel::openLeagueHistoryAwardsSlot(bool) { request(ScreenRequest::leagueHistoryAwards(0)); }
void ButtonLabel::openLeagueHistoryLeaderboardsSlot(bool) { request(ScreenRequest::leagueHistoryLeaderboards()); }
void ButtonLabel::openLeagueHistoryGameRecordsSlot(bool) { request(ScreenRequest::leagueHistoryGameRecords()); }
void ButtonLabel::openLeagueHistoryGameRecordsRookieSlot(bool) { request(ScreenRequest::leagueHistoryGameRecordsRookie()); }
void ButtonLabel::openLeagueHistoryAllstarSlot(bool) { request(ScreenRequest::leagueHistoryAllstar()); }
void ButtonLabel::openLeagueHistoryCareerAwardsSlot(bool) {}
void ButtonLabel::openLeagueHistoryCareerStaffSlot(bool) {}
void ButtonLabel::openLeagueHistorySeasonSlot(bool) { request(ScreenRequest::leagueHistorySeason(year)); }
void ButtonLabel::openLeagueHistorySeasonStandingsSlot(bool) { request(ScreenRequest::leagueHistorySeasonStandings(year)); }
void ButtonLabel::openLeagueHistorySeasonDraftSlot(bool) { request(ScreenRequest::leagueHistorySeasonDraft(year, -1)); }
void ButtonLabel::openLeagueHistorySeasonPlayoffsSlot(bool) { request(ScreenRequest::leagueHistorySeasonPlayoffs(year, 0)); }
void ButtonLabel::openLeagueHistorySeasonPrePlayoffsSlot(bool)
{
    request(ScreenRequest::leagueHistorySeasonPlayoffs(year, 1));
}
void ButtonLabel::openLeagueHistorySeasonInterleaguePlayoffsSlot(bool)
{
    request(ScreenRequest::leagueHistorySeasonPlayoffs(year, 2));
}
void ButtonLabel::openLeagueHistorySeasonRelegationSlot(bool)
{
    request(ScreenRequest::leagueHistorySeasonPlayoffs(year, 3));
}

void ButtonLabel::openTeamHistoryCareerSlot(bool) { request(ScreenRequest::teamHistoryCareer()); }
void ButtonLabel::openTeamHistoryPlayerindexSlot(bool) { request(ScreenRequest::teamHistoryPlayerIndex()); }
void ButtonLabel::openTeamHistoryStaffindexSlot(bool) { request(ScreenRequest::teamHistoryStaffIndex()); }
void ButtonLabel::openTeamHistoryLeaderboardsSlot(bool) { request(ScreenRequest::teamHistoryLeaderboards()); }
void ButtonLabel::openTeamHistoryAlumniSlot(bool) { request(ScreenRequest::teamHistoryAlumni()); }
void ButtonLabel::openTeamHistoryJerseyNumbersSlot(bool) { request(ScreenRequest::teamHistoryJerseyNumbers()); }
void ButtonLabel::openTeamHistoryGameRecordsSlot(bool) { request(ScreenRequest::teamHistoryGameRecords(false, false)); }
void ButtonLabel::openTeamHistoryGameRecordsRookieSlot(bool) { request(ScreenRequest::teamHistoryGameRecords(true, false)); }
void ButtonLabel::openTeamHistoryGameRecordsPlayoffsSlot(bool)
{
    request(ScreenRequest::teamHistoryGameRecords(false, true));
}
void ButtonLabel::openTeamHistoryGameRecordsPlayoffsRookieSlot(bool)
{
    request(ScreenRequest::teamHistoryGameRecords(true, true));
}
void ButtonLabel::openTeamHistorySeasonSlot(bool) { request(ScreenRequest::teamHistorySeason(year)); }
void ButtonLabel::openTeamHistorySeasonDraftSlot(bool) { request(ScreenRequest::teamHistorySeasonDraft(year)); }

// Home, data and news: the navigator rebuilds the strip (this one is closed and deleted later, so nothing of it is
// touched after the request) -----------------------------------------------------------------------------------

void ButtonLabel::request(const ScreenRequest& request)
{
    // Under the top bar a tab reaches only the screens its strip was built for: those kept under it, and those
    // that rebuild it. A strip on its own passes every request on.
    if (!m_routed) {
        openScreen(request);
        return;
    }
    if (m_keep.contains(request.screen))
        openScreen(request);
    else if (m_rebuild.contains(request.screen))
        openScreen(ScreenRequest(request).withStrip());
}

void ButtonLabel::setRoutes(std::initializer_list<int> keep, std::initializer_list<int> rebuild)
{
    m_routed = true;
    m_keep = QList<int>(keep);
    m_rebuild = QList<int>(rebuild);
}

void ButtonLabel::openLeagueHomeScreenSlot() { openScreen(ScreenRequest::leagueHome().withStrip()); }
void ButtonLabel::openLeagueDataScreenSlot() { openScreen(ScreenRequest::leagueData().withStrip()); }
void ButtonLabel::openTeamHomeScreenSlot() { openScreen(ScreenRequest::teamHome().withStrip()); }
void ButtonLabel::openTeamDataScreenSlot() { openScreen(ScreenRequest::teamData().withStrip()); }

void ButtonLabel::openManagerNewsScreenLeagueSlot()
{
    const int league = g_CurrentLeagueId == 0xFFFF ? -1 : int(g_CurrentLeagueId);
    openScreen(ScreenRequest::news(-1, -1, league).withStrip());
}

void ButtonLabel::openManagerNewsScreenTeamSlot()
{
    const CTeam* team = currentSubMenuTeam();
    if (team)
        openScreen(ScreenRequest::news(-1, team->GetId(), -1).withStrip());
}
