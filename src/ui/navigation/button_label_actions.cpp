// ButtonLabel: what each tab does when clicked: the navigation signal with the view it asks for, or a call of the
// top bar's opener for the screens whose strip is rebuilt on every click.
#include "ui/navigation/button_label.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/sub_menu_buttons.h"
#include "foundation/trace_log.h"
#include "ui/widgets/request_entries.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

#include <QtCore/QMetaObject>
#include <QtWidgets/QPushButton>

// Roster lists -------------------------------------------------------------------------------------------------

void ButtonLabel::openActiveRosterSlot() { emit openRosterScreen(false, -1, -1); }
void ButtonLabel::openContractMaxSlot() { emit openRosterScreen(false, -2, -1); }
void ButtonLabel::openInjuryListSlot() { emit openRosterScreen(false, -3, -1); }
void ButtonLabel::openWaiverSlot() { emit openRosterScreen(false, -4, -1); }
void ButtonLabel::openTradeBlockSlot() { emit openRosterScreen(false, -8, -1); }
void ButtonLabel::openProtectedListSlot() { emit openRosterScreen(false, -11, -1); }
void ButtonLabel::openShortListSlot() { emit openRosterScreen(false, -15, -1); }
void ButtonLabel::openPossiblePlayersSlot() { emit openRosterScreen(false, -19, -1); }

void ButtonLabel::openReserveListSlot()
{
    // A club with a farm team keeps its reserves there; without a current team there is no list to show.
    if (currentTeamMayUseReserveList())
        emit openRosterScreen(false, -9, -1);
}

// Lines, statistics, scouting and league rosters ----------------------------------------------------------------

void ButtonLabel::openEvenStrengthLinesSlot() { emit openLineupScreen(false, 0); }
void ButtonLabel::openPPLinesSlot() { emit openLineupScreen(false, 1); }
void ButtonLabel::openPKLinesSlot() { emit openLineupScreen(false, 2); }
void ButtonLabel::openSpecialLinesSlot() { emit openLineupScreen(false, 3); }
void ButtonLabel::openGoalieStartsSlot() { emit openLineupScreen(false, 4); }

void ButtonLabel::openSkaterLeaderSlot() { emit openLeagueStatsScreen(false, 0); }
void ButtonLabel::openTeamStatsSlot() { emit openLeagueStatsScreen(false, 1); }
void ButtonLabel::openPlayerStatsSlot() { emit openLeagueStatsScreen(false, 2); }
void ButtonLabel::openGoalieLeaderSlot() { emit openLeagueStatsScreen(false, 3); }
void ButtonLabel::openTeamAttendanceSlot() { emit openLeagueStatsScreen(false, 4); }

void ButtonLabel::openCentralScoutingFutureListSlot() { emit openCentralScoutingScreen(false, 0); }
void ButtonLabel::openCentralScoutingWatchListSlot() { emit openCentralScoutingScreen(false, 1); }
void ButtonLabel::openCentralMidtermRankingSlot() { emit openCentralScoutingScreen(false, 2); }
void ButtonLabel::openCentralFinalRankingSlot() { emit openCentralScoutingScreen(false, 3); }

void ButtonLabel::openLeagueRosterFasSlot() { emit openLeagueRosterScreen(false, -5); }
void ButtonLabel::openLeagueRosterPossibleFasSlot() { emit openLeagueRosterScreen(false, -13); }
void ButtonLabel::openLeagueRosterTradingBlockSlot() { emit openLeagueRosterScreen(false, -8); }
void ButtonLabel::openLeagueRosterWaiverSlot() { emit openLeagueRosterScreen(false, -4); }
void ButtonLabel::openLeagueRosterRfaSlot() { emit openLeagueRosterScreen(false, -12); }
void ButtonLabel::openLeagueRosterInjuryListSlot() { emit openLeagueRosterScreen(false, -3); }

// Two-tab strips and single screens -----------------------------------------------------------------------------

void ButtonLabel::openSearchPlayerSlot() { emit openSearchScreen(false, 0); }
void ButtonLabel::openSearchStaffSlot() { emit openSearchScreen(false, 1); }
void ButtonLabel::openMilestoneWatchSkaterSlot() { emit openMilestoneWatchScreen(false, 0); }
void ButtonLabel::openMilestoneWatchGoalieSlot() { emit openMilestoneWatchScreen(false, 1); }
void ButtonLabel::openHofSkaterSlot() { emit openHofScreen(false, 0); }
void ButtonLabel::openHofGoalieSlot() { emit openHofScreen(false, 1); }
void ButtonLabel::openLeagueEditInfoSlot() { emit openLeagueEditScreen(false, 0); }
void ButtonLabel::openLeagueEditRulesSlot() { emit openLeagueEditScreen(false, 1); }
void ButtonLabel::openLeagueEditAwardsFinancesSlot() { emit openLeagueEditScreen(false, 3); }
void ButtonLabel::openGameSettingsSlot() { emit openGameSettingsScreen(false, 0); }
void ButtonLabel::openGameSettingsFacegenSlot() { emit openGameSettingsScreen(false, 1); }
void ButtonLabel::openSalaryObligationsSlot() { emit openSalaryObligationsScreen(false, true); }
void ButtonLabel::openTransferCenterSlot() { emit openTransferCenterScreen(false, false); }
void ButtonLabel::openTransferSummarySlot() { emit openTransferSummaryScreen(false); }
void ButtonLabel::openTeamScheduleSlot() { emit openTeamScheduleScreen(false); }

void ButtonLabel::openSalaryObligationsCapHitSlot()
{
    // The second argument asks for the salary view; the cap-hit view exists only in a league with a cap.
    emit openSalaryObligationsScreen(false, !currentLeagueHasSalaryCap());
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
    emit openTeamStaffScreen(false);
}

void ButtonLabel::openStaffFreeAgentsScreenSlot()
{
    highlightTabs({"_staffFreeAgents", "_teamStaff"});
    emit openStaffFreeAgentsScreen(false);
}

void ButtonLabel::openTeamScoutingScreenSlot()
{
    highlightTabs({"_teamScouting", "_activeScouting"});
    emit openScoutingScreen(false);
}

void ButtonLabel::openActiveScoutingScreenSlot()
{
    highlightTabs({"_activeScouting", "_teamScouting"});
    emit openActiveScoutingScreen(false);
}

void ButtonLabel::openTacticsScreenSlot()
{
    highlightTabs({"_tactics", "_tacticDepthCharts", "_tacticTemplates"});
    emit openTacticScreen(false);
}

void ButtonLabel::openTacticDepthChartsScreenSlot()
{
    highlightTabs({"_tacticDepthCharts", "_tactics", "_tacticTemplates"});
    emit openTacticDepthChartsScreen(false);
}

void ButtonLabel::openTacticTemplatesScreenSlot()
{
    highlightTabs({"_tacticTemplates", "_tactics", "_tacticDepthCharts"});
    emit openTacticTemplatesScreen(false);
}

void ButtonLabel::openStaffInfoSlot(bool hist)
{
    highlightTabs({"_staffProfile", "_staffEdit"});
    emit openStaffInfoScreen(hist);
}

void ButtonLabel::openStaffEditSlot(bool hist)
{
    highlightTabs({"_staffEdit", "_staffProfile"});
    emit openPersonalEditScreen(hist);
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
    emit openStandingsScreen(false, 0);
}

void ButtonLabel::openStandingsConfernceSlot()
{
    const CLeague* league = currentSubMenuLeague();
    if (league && !leagueHasConferences(league)) {
        openStandingsLeagueSlot();
        return;
    }
    styleStandingsTabs("_conf", false);
    emit openStandingsScreen(false, 1);
}

void ButtonLabel::openStandingsLeagueSlot()
{
    styleStandingsTabs(nullptr, true);
    emit openStandingsScreen(false, 2);
}

void ButtonLabel::openStandingsPlayoffsSlot()
{
    styleStandingsTabs("_playoffs", false);
    emit openStandingsScreen(false, 3);
}

void ButtonLabel::openStandingsPrePlayoffsSlot()
{
    styleStandingsTabs("_prePlayoffs", false);
    emit openStandingsScreen(false, 4);
}

void ButtonLabel::openStandingsRelegationSlot()
{
    styleStandingsTabs("_relegation", false);
    emit openStandingsScreen(false, 5);
}

void ButtonLabel::openStandingsTournamentSlot()
{
    styleStandingsTabs("_tournament", false);
    emit openStandingsScreen(false, 6);
}

void ButtonLabel::openStandingsRelegationUpSlot()
{
    styleStandingsTabs("_relegationUp", false);
    emit openStandingsScreen(false, 7);
}

void ButtonLabel::openStandingsPreRelegationUpSlot()
{
    styleStandingsTabs("_preRelegation", false);
    emit openStandingsScreen(false, 8);
}

// Player pages --------------------------------------------------------------------------------------------------

// A tab click passes neither flag: the page then belongs to the strip's player, retired or not. A call from the
// page history passes hist and keeps its own retired flag.
#define RKV_PLAYER_PAGE(slotName, signalName, number)                 \
    void ButtonLabel::slotName(bool hist, bool retired)              \
    {                                                                 \
        if (!hist && !retired)                                        \
            retired = retiredPlayer;                                  \
        emit signalName(hist, retired, number);                       \
    }

RKV_PLAYER_PAGE(openPlayerInfoSlot, openPlayerInfoScreen, 0)
RKV_PLAYER_PAGE(openPlayerRatingsSlot, openPlayerInfoScreen, 1)
RKV_PLAYER_PAGE(openPlayerScoutingSlot, openPlayerInfoScreen, 2)
RKV_PLAYER_PAGE(openPlayerContractSlot, openPlayerInfoScreen, 3)
RKV_PLAYER_PAGE(openPlayerSeasonStatsSlot, openPlayerInfoScreen, 4)
RKV_PLAYER_PAGE(openPlayerCareerStatsSlot, openPlayerInfoScreen, 5)
RKV_PLAYER_PAGE(openPlayerHistorySlot, openPlayerInfoScreen, 6)
RKV_PLAYER_PAGE(openPlayerGameByGameSlot, openPlayerInfoScreen, 7)
RKV_PLAYER_PAGE(openPlayerHistoryAwardsSlot, openPlayerHistoryScreen, 1)
RKV_PLAYER_PAGE(openPlayerHistoryInjuriesSlot, openPlayerHistoryScreen, 2)
RKV_PLAYER_PAGE(openPlayerEditBioSlot, openPlayerEditScreen, 0)
RKV_PLAYER_PAGE(openPlayerEditAttributesSlot, openPlayerEditScreen, 1)
#undef RKV_PLAYER_PAGE

// League and team history: a tab always asks for a fresh page; the season tabs pass the strip's year -----------

void ButtonLabel::openLeagueHistoryCareerSlot(bool) { emit openLeagueHistoryCareerScreen(false); }
void ButtonLabel::openLeagueHistoryPlayerindexSlot(bool) { emit openLeagueHistoryPlayerindexScreen(false); }
void ButtonLabel::openLeagueHistoryStaffindexSlot(bool) { emit openLeagueHistoryStaffindexScreen(false); }
void ButtonLabel::openLeagueHistoryAwardsSlot(bool) { emit openLeagueHistoryAwardsScreen(false, 0); }
void ButtonLabel::openLeagueHistoryLeaderboardsSlot(bool) { emit openLeagueHistoryLeaderboardsScreen(false); }
void ButtonLabel::openLeagueHistoryGameRecordsSlot(bool) { emit openLeagueHistoryGameRecordsScreen(false); }
void ButtonLabel::openLeagueHistoryGameRecordsRookieSlot(bool) { emit openLeagueHistoryGameRecordsRookieScreen(false); }
void ButtonLabel::openLeagueHistoryAllstarSlot(bool) { emit openLeagueHistoryAllstarScreen(false); }
void ButtonLabel::openLeagueHistoryCareerAwardsSlot(bool) {}
void ButtonLabel::openLeagueHistoryCareerStaffSlot(bool) {}
void ButtonLabel::openLeagueHistorySeasonSlot(bool) { emit openLeagueHistorySeasonScreen(false, year); }
void ButtonLabel::openLeagueHistorySeasonStandingsSlot(bool) { emit openLeagueHistorySeasonStandingsScreen(false, year); }
void ButtonLabel::openLeagueHistorySeasonDraftSlot(bool) { emit openLeagueHistorySeasonDraftScreen(false, year, -1); }
void ButtonLabel::openLeagueHistorySeasonPlayoffsSlot(bool) { emit openLeagueHistorySeasonPlayoffsScreen(false, year, 0); }
void ButtonLabel::openLeagueHistorySeasonPrePlayoffsSlot(bool)
{
    emit openLeagueHistorySeasonPlayoffsScreen(false, year, 1);
}
void ButtonLabel::openLeagueHistorySeasonInterleaguePlayoffsSlot(bool)
{
    emit openLeagueHistorySeasonPlayoffsScreen(false, year, 2);
}
void ButtonLabel::openLeagueHistorySeasonRelegationSlot(bool)
{
    emit openLeagueHistorySeasonPlayoffsScreen(false, year, 3);
}

void ButtonLabel::openTeamHistoryCareerSlot(bool) { emit openTeamHistoryCareerScreen(false); }
void ButtonLabel::openTeamHistoryPlayerindexSlot(bool) { emit openTeamHistoryPlayerindexScreen(false); }
void ButtonLabel::openTeamHistoryStaffindexSlot(bool) { emit openTeamHistoryStaffindexScreen(false); }
void ButtonLabel::openTeamHistoryLeaderboardsSlot(bool) { emit openTeamHistoryLeaderboardsScreen(false); }
void ButtonLabel::openTeamHistoryAlumniSlot(bool) { emit openTeamHistoryAlumniScreen(false); }
void ButtonLabel::openTeamHistoryJerseyNumbersSlot(bool) { emit openTeamHistoryJerseyNumbersScreen(false); }
void ButtonLabel::openTeamHistoryGameRecordsSlot(bool) { emit openTeamHistoryGameRecordsScreen(false, false, false); }
void ButtonLabel::openTeamHistoryGameRecordsRookieSlot(bool) { emit openTeamHistoryGameRecordsScreen(false, true, false); }
void ButtonLabel::openTeamHistoryGameRecordsPlayoffsSlot(bool)
{
    emit openTeamHistoryGameRecordsScreen(false, false, true);
}
void ButtonLabel::openTeamHistoryGameRecordsPlayoffsRookieSlot(bool)
{
    emit openTeamHistoryGameRecordsScreen(false, true, true);
}
void ButtonLabel::openTeamHistorySeasonSlot(bool) { emit openTeamHistorySeasonScreen(false, year); }
void ButtonLabel::openTeamHistorySeasonDraftSlot(bool) { emit openTeamHistorySeasonDraftScreen(false, year); }

// Home, data and news: the top bar's openers rebuild the strip (this one is closed and deleted later, so
// nothing of it is touched after the call) ---------------------------------------------------------------------

void ButtonLabel::callTopBar(const char* method, bool hist, int teamId, int leagueId)
{
    QObject* topBar = parent();
    const bool news = teamId != -2;
    const QByteArray signature =
        QByteArray(method) + (news ? QByteArrayLiteral("(bool,int,int)") : QByteArrayLiteral("(bool)"));
    if (!topBar || topBar->metaObject()->indexOfMethod(signature.constData()) < 0) {
        writeTraceLine(QStringLiteral("ButtonLabel - top bar has no opener"), QString::fromLatin1(signature));
        return;
    }
    if (news)
        QMetaObject::invokeMethod(topBar, method, Qt::DirectConnection, Q_ARG(bool, hist), Q_ARG(int, teamId),
                                  Q_ARG(int, leagueId));
    else
        QMetaObject::invokeMethod(topBar, method, Qt::DirectConnection, Q_ARG(bool, hist));
}

void ButtonLabel::openLeagueHomeScreenSlot() { callTopBar("openLeagueHomeScreenSlot", false); }
void ButtonLabel::openLeagueDataScreenSlot() { callTopBar("openLeagueDataScreenSlot", false); }
void ButtonLabel::openTeamHomeScreenSlot() { callTopBar("openTeamHomeScreenSlot", false); }
void ButtonLabel::openTeamDataScreenSlot() { callTopBar("openTeamDataScreenSlot", false); }

void ButtonLabel::openManagerNewsScreenLeagueSlot()
{
    callTopBar("openManagerNewsScreenSlot", false, -1, g_CurrentLeagueId == 0xFFFF ? -1 : int(g_CurrentLeagueId));
}

void ButtonLabel::openManagerNewsScreenTeamSlot()
{
    const CTeam* team = currentSubMenuTeam();
    if (team)
        callTopBar("openManagerNewsScreenSlot", false, team->GetId(), -1);
}
