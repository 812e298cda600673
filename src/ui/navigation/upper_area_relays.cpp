// UpperArea: the screen-open relays. Each closes the sub-menu strip, builds the strip of the requested screen's
// family with its connections, and passes the request on as the bar's signal of the same arguments.
#include "ui/navigation/upper_area.h"

#include "app/request_receivers.h"
#include "app/upper_area_texts.h"
#include "database/database.h"
#include "ui/navigation/button_label.h"
#include "world/leagues/league.h"

#include <QtCore/QByteArray>
#include <QtWidgets/QPushButton>

namespace {

// The strips of the league-history and team-history families relay all their family's tabs.
const char* const kLeagueHistoryRelays[] = {
    "openLeagueHistoryCareerScreen(bool)",      "openLeagueHistoryPlayerindexScreen(bool)",
    "openLeagueHistoryStaffindexScreen(bool)",  "openLeagueHistoryAwardsScreen(bool,int)",
    "openLeagueHistoryLeaderboardsScreen(bool)", "openLeagueHistoryAllstarScreen(bool)",
    "openLeagueHistoryGameRecordsScreen(bool)", "openLeagueHistoryGameRecordsRookieScreen(bool)",
};
const char* const kTeamHistoryRelays[] = {
    "openTeamHistoryCareerScreen(bool)",        "openTeamHistoryLeaderboardsScreen(bool)",
    "openTeamHistoryPlayerindexScreen(bool)",   "openTeamHistoryStaffindexScreen(bool)",
    "openTeamHistoryAlumniScreen(bool)",        "openTeamHistoryJerseyNumbersScreen(bool)",
    "openTeamHistoryGameRecordsScreen(bool,bool,bool)",
};

QByteArray signalText(const char* signature)
{
    return QByteArray("2") + signature;
}

QByteArray slotText(const char* signature)
{
    return QByteArray("1") + signature;
}

// A request whose screen is not built yet changes nothing: the strip and the screen on view stay as they are.
bool answered(const char* request)
{
    return requestHasReceiver(RequestSender::TopBar, request);
}

}  // namespace

void UpperArea::closeSubMenuStrip()
{
    if (!subMenuStrip)
        return;
    // The strip deletes itself on close, later, from the event loop.
    subMenuStrip->close();
    subMenuStrip = nullptr;
}

ButtonLabel* UpperArea::openSubMenuStrip(int type, bool retired)
{
    closeSubMenuStrip();
    subMenuStrip = new ButtonLabel(this, type, retired);
    subMenuStrip->setAttribute(Qt::WA_DeleteOnClose);
    return subMenuStrip;
}

void UpperArea::relayStripSignal(const char* signature)
{
    connect(subMenuStrip, signalText(signature).constData(), this, signalText(signature).constData());
}

void UpperArea::reenterStripSignal(const char* stripSignature, const char* slotSignature)
{
    connect(subMenuStrip, signalText(stripSignature).constData(), this, slotText(slotSignature).constData());
}

void UpperArea::feedStripYear()
{
    connect(this, SIGNAL(updateYear(int)), subMenuStrip, SLOT(updateYear(int)));
}

// --- Roster, lines and tactics

void UpperArea::openRosterScreenSlot(bool hist, int roster, int shortlist)
{
    if (!answered("openRosterScreen(bool,int,int)"))
        return;
    openSubMenuStrip(0);
    relayStripSignal("openRosterScreen(bool,int,int)");
    subMenuStrip->show();
    emit openRosterScreen(hist, roster, shortlist);
    emit ReloadTeamLeaueMenu();
}

void UpperArea::openLinupScreenSlot(bool hist, USHORT type)
{
    if (!answered("openLineupScreen(bool,USHORT)"))
        return;
    openSubMenuStrip(1);
    relayStripSignal("openLineupScreen(bool,USHORT)");
    subMenuStrip->show();
    emit openLineupScreen(hist, type);
}

namespace {
const int kTacticsStrip = 35;
}

void UpperArea::openTacticsScreenSlot(bool hist)
{
    if (!answered("openTacticScreen(bool)"))
        return;
    openTacticsStrip();
    emit openTacticScreen(hist);
}

void UpperArea::openTacticTemplatesScreenSlot(bool hist)
{
    if (!answered("openTacticTemplatesScreen(bool)"))
        return;
    openTacticsStrip();
    emit openTacticTemplatesScreen(hist);
}

void UpperArea::openTacticDepthChartsScreenSlot(bool hist)
{
    if (!answered("openTacticDepthChartsScreen(bool)"))
        return;
    openTacticsStrip();
    emit openTacticDepthChartsScreen(hist);
}

void UpperArea::openTacticsStrip()
{
    openSubMenuStrip(kTacticsStrip);
    relayStripSignal("openTacticScreen(bool)");
    relayStripSignal("openTacticTemplatesScreen(bool)");
    relayStripSignal("openTacticDepthChartsScreen(bool)");
    subMenuStrip->show();
}

void UpperArea::openDepthChartsScreenSlot(bool hist)
{
    if (!answered("openDepthChartsScreen(bool)"))
        return;
    closeSubMenuStrip();
    emit openDepthChartsScreen(hist);
}

// --- League pages

void UpperArea::openStandingsStrip()
{
    openSubMenuStrip(2);
    relayStripSignal("openStandingsScreen(bool,int)");
    connect(this, SIGNAL(updateSubButtons(int)), subMenuStrip, SLOT(updateDialog(int)));
    subMenuStrip->show();
}

void UpperArea::openStandingsScreenSlot(bool hist)
{
    if (!answered("openStandingsScreen(bool,int)"))
        return;
    openStandingsStrip();
    emit openStandingsScreen(hist, -1);
}

void UpperArea::openStandingsScreenSlot(bool hist, int id)
{
    if (!answered("openStandingsScreen(bool,int)"))
        return;
    openStandingsStrip();
    const CLeague* league = currentTopBarLeague();
    const StandingsRelayView view = standingsRelayView(id, league != nullptr, league ? league->GetNumberOfDivisions() : 0,
                                                       league ? league->GetNumberOfConferences() : 0);
    const auto paint = [this](const char* name, const QString& sheet) {
        for (QPushButton* button : findChildren<QPushButton*>(QLatin1String(name)))
            button->setStyleSheet(sheet);
    };
    if (view.greyDivision)
        paint("_div", standingsGreySheet());
    if (view.yellowConference)
        paint("_conf", standingsYellowSheet());
    if (view.greyConference)
        paint("_conf", standingsGreySheet());
    if (view.yellowLeague)
        paint("_league", standingsYellowSheet());
    emit openStandingsScreen(hist, view.id);
}

void UpperArea::openLeagueStatsScreenSlot(bool hist)
{
    openLeagueStatsScreenSlot(hist, 0);
}

void UpperArea::openLeagueStatsScreenSlot(bool hist, int id)
{
    if (!answered("openLeagueStatsScreen(bool,int)"))
        return;
    openSubMenuStrip(3);
    relayStripSignal("openLeagueStatsScreen(bool,int)");
    subMenuStrip->show();
    emit openLeagueStatsScreen(hist, id);
}

void UpperArea::openLeagueRosterScreenSlot(bool hist, int roster)
{
    if (!answered("openLeagueRosterScreen(bool,int)"))
        return;
    openSubMenuStrip(8);
    relayStripSignal("openLeagueRosterScreen(bool,int)");
    subMenuStrip->show();
    emit openLeagueRosterScreen(hist, roster);
}

void UpperArea::openMilestoneWatchScreenSlot(bool hist, int id)
{
    if (!answered("openMilestoneWatchScreen(bool,int)"))
        return;
    openSubMenuStrip(9);
    relayStripSignal("openMilestoneWatchScreen(bool,int)");
    subMenuStrip->show();
    emit openMilestoneWatchScreen(hist, id);
}

void UpperArea::openLeagueEditScreenSlot(bool hist, int id)
{
    if (!answered("openLeagueEditScreen(bool,int)"))
        return;
    openSubMenuStrip(10);
    relayStripSignal("openLeagueEditScreen(bool,int)");
    subMenuStrip->show();
    emit openLeagueEditScreen(hist, id);
}

void UpperArea::openHofScreenSlot(bool hist, int id)
{
    if (!answered("openHofScreen(bool,int)"))
        return;
    openSubMenuStrip(11);
    relayStripSignal("openHofScreen(bool,int)");
    subMenuStrip->show();
    emit openHofScreen(hist, id);
}

void UpperArea::openCentralScoutingScreenSlot(bool hist, int id)
{
    if (!answered("openCentralScoutingScreen(bool,int)"))
        return;
    openSubMenuStrip(37);
    relayStripSignal("openCentralScoutingScreen(bool,int)");
    subMenuStrip->show();
    emit openCentralScoutingScreen(hist, id);
}

void UpperArea::openLeagueHomeScreenSlot(bool hist)
{
    if (!answered("openLeagueHomeScreen(bool)"))
        return;
    openSubMenuStrip(44);
    subMenuStrip->show();
    emit openLeagueHomeScreen(hist);
}

void UpperArea::openLeagueDataScreenSlot(bool hist)
{
    if (!answered("openLeagueDataScreen(bool)"))
        return;
    openSubMenuStrip(47);
    subMenuStrip->show();
    emit openLeagueDataScreen(hist);
}

void UpperArea::openLeagueScheduleScreenSlot(bool hist, bool nat_tournament)
{
    if (!answered("openScheduleScreen(bool,bool)"))
        return;
    closeSubMenuStrip();
    emit openScheduleScreen(hist, nat_tournament);
}

void UpperArea::openLeagueInfoScreenSlot(bool hist)
{
    if (!answered("openLeagueInfoScreen(bool)"))
        return;
    closeSubMenuStrip();
    emit openLeagueInfoScreen(hist);
}

void UpperArea::openLeagueEventsScreenSlot(bool hist)
{
    if (!answered("openLeagueEventsScreen(bool)"))
        return;
    closeSubMenuStrip();
    emit openLeagueEventsScreen(hist);
}

void UpperArea::openLeagueSettingsScreenSlot(bool hist)
{
    if (!answered("openLeagueSettingsScreen(bool)"))
        return;
    closeSubMenuStrip();
    emit openLeagueSettingsScreen(hist);
}

void UpperArea::openDraftScreenSlot(bool hist)
{
    if (!answered("openDraftScreen(bool)"))
        return;
    closeSubMenuStrip();
    emit openDraftScreen(hist);
}

void UpperArea::openDraftLogScreenSlot(bool hist)
{
    if (!answered("openDraftLogScreen(bool)"))
        return;
    closeSubMenuStrip();
    emit openDraftLogScreen(hist);
}

void UpperArea::openNextSeasonScreenSlot(bool hist)
{
    if (!answered("openNextSeasonScreen(bool)"))
        return;
    closeSubMenuStrip();
    emit openNextSeasonScreen(hist);
}

void UpperArea::openGmLeaderboardsScreenSlot(bool hist)
{
    if (!answered("openGmLeaderboardsScreen(bool)"))
        return;
    closeSubMenuStrip();
    emit openGmLeaderboardsScreen(hist);
}

void UpperArea::openWorldScreenSlot(bool hist)
{
    if (!answered("openWorldScreen(bool)"))
        return;
    closeSubMenuStrip();
    emit openWorldScreen(hist);
}

void UpperArea::openWorldRankingScreenSlot(bool hist)
{
    if (!answered("openWorldRankingScreen(bool)"))
        return;
    closeSubMenuStrip();
    emit openWorldRankingScreen(hist);
}

void UpperArea::openBoxscoreScreenSlot(bool hist)
{
    if (!answered("openBoxscoreScreen(bool,bool)"))
        return;
    closeSubMenuStrip();
    emit openBoxscoreScreen(hist, false);
}

// --- League history

void UpperArea::openLeagueHistoryStrip(int type)
{
    openSubMenuStrip(type);
    for (const char* signature : kLeagueHistoryRelays)
        relayStripSignal(signature);
    subMenuStrip->show();
}

void UpperArea::openLeagueHistoryCareerScreenSlot(bool hist)
{
    if (!answered("openLeagueHistoryCareerScreen(bool)"))
        return;
    openLeagueHistoryStrip(15);
    emit openLeagueHistoryCareerScreen(hist);
}

void UpperArea::openLeagueHistoryPlayerindexScreenSlot(bool hist)
{
    if (!answered("openLeagueHistoryPlayerindexScreen(bool)"))
        return;
    openLeagueHistoryStrip(16);
    emit openLeagueHistoryPlayerindexScreen(hist);
}

void UpperArea::openLeagueHistoryStaffindexScreenSlot(bool hist)
{
    if (!answered("openLeagueHistoryStaffindexScreen(bool)"))
        return;
    openLeagueHistoryStrip(16);
    emit openLeagueHistoryStaffindexScreen(hist);
}

void UpperArea::openLeagueHistoryLeaderboardsScreenSlot(bool hist)
{
    if (!answered("openLeagueHistoryLeaderboardsScreen(bool)"))
        return;
    openLeagueHistoryStrip(18);
    emit openLeagueHistoryLeaderboardsScreen(hist);
}

void UpperArea::openLeagueHistoryLeaderboardsCareerScreenSlot(bool hist, int stat)
{
    if (!answered("openLeagueHistoryLeaderboardsCareerScreen(bool,int)"))
        return;
    openLeagueHistoryStrip(18);
    emit openLeagueHistoryLeaderboardsCareerScreen(hist, stat);
}

void UpperArea::openLeagueHistoryLeaderboardsSeasonScreenSlot(bool hist, int stat)
{
    if (!answered("openLeagueHistoryLeaderboardsSeasonScreen(bool,int)"))
        return;
    openLeagueHistoryStrip(18);
    emit openLeagueHistoryLeaderboardsSeasonScreen(hist, stat);
}

void UpperArea::openLeagueHistoryAwardsScreenSlot(bool hist)
{
    if (!answered("openLeagueHistoryAwardsScreen(bool,int)"))
        return;
    openLeagueHistoryStrip(19);
    emit openLeagueHistoryAwardsScreen(hist, 0);
}

void UpperArea::openLeagueHistoryAllstarScreenSlot(bool hist)
{
    if (!answered("openLeagueHistoryAllstarScreen(bool)"))
        return;
    openLeagueHistoryStrip(36);
    emit openLeagueHistoryAllstarScreen(hist);
}

void UpperArea::openLeagueHistoryGameRecordsScreenSlot(bool hist)
{
    if (!answered("openLeagueHistoryGameRecordsScreen(bool)"))
        return;
    openLeagueHistoryStrip(40);
    emit openLeagueHistoryGameRecordsScreen(hist);
}

void UpperArea::openLeagueHistoryGameRecordsRookieScreenSlot(bool hist)
{
    if (!answered("openLeagueHistoryGameRecordsRookieScreen(bool)"))
        return;
    openLeagueHistoryStrip(41);
    emit openLeagueHistoryGameRecordsRookieScreen(hist);
}

void UpperArea::openLeagueHistorySeasonScreenSlot(bool hist, int year)
{
    if (!answered("openLeagueHistorySeasonScreen(bool,int)"))
        return;
    openSubMenuStrip(20);
    reenterStripSignal("openLeagueHistorySeasonDraftScreen(bool,int,int)", "openLeagueHistorySeasonDraftScreenSlot(bool,int,int)");
    reenterStripSignal("openLeagueHistorySeasonStandingsScreen(bool,int)", "openLeagueHistorySeasonStandingsScreenSlot(bool,int)");
    reenterStripSignal("openLeagueHistorySeasonPlayoffsScreen(bool,int,int)", "openLeagueHistorySeasonPlayoffsScreenSlot(bool,int,int)");
    reenterStripSignal("openLeagueHistoryCareerScreen(bool)", "openLeagueHistoryCareerScreenSlot(bool)");
    feedStripYear();
    subMenuStrip->show();
    subMenuStrip->year = year;
    emit openLeagueHistorySeasonScreen(hist, year);
}

void UpperArea::openLeagueHistorySeasonDraftScreenSlot(bool hist, int year, int draft_id)
{
    if (!answered("openLeagueHistorySeasonDraftScreen(bool,int,int)"))
        return;
    openSubMenuStrip(21);
    reenterStripSignal("openLeagueHistorySeasonScreen(bool,int)", "openLeagueHistorySeasonScreenSlot(bool,int)");
    reenterStripSignal("openLeagueHistorySeasonStandingsScreen(bool,int)", "openLeagueHistorySeasonStandingsScreenSlot(bool,int)");
    reenterStripSignal("openLeagueHistoryCareerScreen(bool)", "openLeagueHistoryCareerScreenSlot(bool)");
    reenterStripSignal("openLeagueHistorySeasonPlayoffsScreen(bool,int,int)", "openLeagueHistorySeasonPlayoffsScreenSlot(bool,int,int)");
    feedStripYear();
    subMenuStrip->show();
    subMenuStrip->year = year;
    emit openLeagueHistorySeasonDraftScreen(hist, year, draft_id);
}

void UpperArea::openLeagueHistorySeasonStandingsScreenSlot(bool hist, int year)
{
    if (!answered("openLeagueHistorySeasonStandingsScreen(bool,int)"))
        return;
    openSubMenuStrip(22);
    reenterStripSignal("openLeagueHistorySeasonScreen(bool,int)", "openLeagueHistorySeasonScreenSlot(bool,int)");
    reenterStripSignal("openLeagueHistorySeasonDraftScreen(bool,int,int)", "openLeagueHistorySeasonDraftScreenSlot(bool,int,int)");
    reenterStripSignal("openLeagueHistoryCareerScreen(bool)", "openLeagueHistoryCareerScreenSlot(bool)");
    reenterStripSignal("openLeagueHistorySeasonPlayoffsScreen(bool,int,int)", "openLeagueHistorySeasonPlayoffsScreenSlot(bool,int,int)");
    subMenuStrip->show();
    subMenuStrip->year = year;
    emit openLeagueHistorySeasonStandingsScreen(hist, year);
}

void UpperArea::openLeagueHistorySeasonPlayoffsScreenSlot(bool hist, int year, int type)
{
    if (!answered("openLeagueHistorySeasonPlayoffsScreen(bool,int,int)"))
        return;
    openSubMenuStrip(23);
    reenterStripSignal("openLeagueHistorySeasonScreen(bool,int)", "openLeagueHistorySeasonScreenSlot(bool,int)");
    reenterStripSignal("openLeagueHistorySeasonDraftScreen(bool,int,int)", "openLeagueHistorySeasonDraftScreenSlot(bool,int,int)");
    reenterStripSignal("openLeagueHistoryCareerScreen(bool)", "openLeagueHistoryCareerScreenSlot(bool)");
    reenterStripSignal("openLeagueHistorySeasonStandingsScreen(bool,int)", "openLeagueHistorySeasonStandingsScreenSlot(bool,int)");
    reenterStripSignal("openLeagueHistorySeasonPlayoffsScreen(bool,int,int)", "openLeagueHistorySeasonPlayoffsScreenSlot(bool,int,int)");
    subMenuStrip->show();
    subMenuStrip->year = year;
    emit openLeagueHistorySeasonPlayoffsScreen(hist, year, type);
}

// --- Team history

void UpperArea::openTeamHistoryStrip(int type)
{
    openSubMenuStrip(type);
    for (const char* signature : kTeamHistoryRelays)
        relayStripSignal(signature);
    subMenuStrip->show();
}

void UpperArea::openTeamHistoryCareerScreenSlot(bool hist)
{
    if (!answered("openTeamHistoryCareerScreen(bool)"))
        return;
    openTeamHistoryStrip(26);
    emit openTeamHistoryCareerScreen(hist);
}

void UpperArea::openTeamHistoryLeaderboardsScreenSlot(bool hist)
{
    if (!answered("openTeamHistoryLeaderboardsScreen(bool)"))
        return;
    openTeamHistoryStrip(27);
    emit openTeamHistoryLeaderboardsScreen(hist);
}

void UpperArea::openTeamHistoryLeaderboardsCareerScreenSlot(bool hist, int stat)
{
    if (!answered("openTeamHistoryLeaderboardsCareerScreen(bool,int)"))
        return;
    openTeamHistoryStrip(27);
    emit openTeamHistoryLeaderboardsCareerScreen(hist, stat);
}

void UpperArea::openTeamHistoryLeaderboardsSeasonScreenSlot(bool hist, int stat)
{
    if (!answered("openTeamHistoryLeaderboardsSeasonScreen(bool,int)"))
        return;
    openTeamHistoryStrip(27);
    emit openTeamHistoryLeaderboardsSeasonScreen(hist, stat);
}

void UpperArea::openTeamHistoryPlayerindexScreenSlot(bool hist)
{
    if (!answered("openTeamHistoryPlayerindexScreen(bool)"))
        return;
    openTeamHistoryStrip(28);
    emit openTeamHistoryPlayerindexScreen(hist);
}

void UpperArea::openTeamHistoryStaffindexScreenSlot(bool hist)
{
    if (!answered("openTeamHistoryStaffindexScreen(bool)"))
        return;
    openTeamHistoryStrip(29);
    emit openTeamHistoryStaffindexScreen(hist);
}

void UpperArea::openTeamHistoryAlumniScreenSlot(bool hist)
{
    if (!answered("openTeamHistoryAlumniScreen(bool)"))
        return;
    openTeamHistoryStrip(38);
    emit openTeamHistoryAlumniScreen(hist);
}

void UpperArea::openTeamHistoryJerseyNumbersScreenSlot(bool hist)
{
    if (!answered("openTeamHistoryJerseyNumbersScreen(bool)"))
        return;
    openTeamHistoryStrip(39);
    emit openTeamHistoryJerseyNumbersScreen(hist);
}

void UpperArea::openTeamHistoryGameRecordsScreenSlot(bool hist, bool rookie, bool playoffs)
{
    if (!answered("openTeamHistoryGameRecordsScreen(bool,bool,bool)"))
        return;
    openTeamHistoryStrip(42);
    emit openTeamHistoryGameRecordsScreen(hist, rookie, playoffs);
}

void UpperArea::openTeamHistorySeasonScreenSlot(bool hist, int year)
{
    if (!answered("openTeamHistorySeasonScreen(bool,int)"))
        return;
    openSubMenuStrip(24);
    reenterStripSignal("openTeamHistorySeasonScreen(bool,int)", "openTeamHistorySeasonScreenSlot(bool,int)");
    reenterStripSignal("openTeamHistorySeasonDraftScreen(bool,int)", "openTeamHistorySeasonDraftScreenSlot(bool,int)");
    reenterStripSignal("openTeamHistoryCareerScreen(bool)", "openTeamHistoryCareerScreenSlot(bool)");
    feedStripYear();
    subMenuStrip->show();
    subMenuStrip->year = year;
    emit openTeamHistorySeasonScreen(hist, year);
}

void UpperArea::openTeamHistorySeasonDraftScreenSlot(bool hist, int year)
{
    if (!answered("openTeamHistorySeasonDraftScreen(bool,int)"))
        return;
    openSubMenuStrip(25);
    reenterStripSignal("openTeamHistorySeasonScreen(bool,int)", "openTeamHistorySeasonScreenSlot(bool,int)");
    reenterStripSignal("openTeamHistoryCareerScreen(bool)", "openTeamHistoryCareerScreenSlot(bool)");
    feedStripYear();
    subMenuStrip->show();
    subMenuStrip->year = year;
    emit openTeamHistorySeasonDraftScreen(hist, year);
}

// --- Team, office and transfers

void UpperArea::openTeamHomeScreenSlot(bool hist)
{
    if (!answered("openTeamHomeScreen(bool)"))
        return;
    openSubMenuStrip(43);
    subMenuStrip->show();
    emit openTeamHomeScreen(hist);
}

void UpperArea::openTeamDataScreenSlot(bool hist)
{
    if (!answered("openTeamDataScreen(bool)"))
        return;
    openSubMenuStrip(48);
    subMenuStrip->show();
    emit openTeamDataScreen(hist);
}

void UpperArea::openManagerNewsScreenSlot(bool hist, int teamId, int leagueId)
{
    if (!answered("openManagerNewsScreen(bool,int,int,int)"))
        return;
    closeSubMenuStrip();
    const int type = newsStripType(teamId, leagueId);
    if (type >= 0) {
        openSubMenuStrip(type);
        subMenuStrip->show();
    }
    emit openManagerNewsScreen(hist, -1, teamId, leagueId);
}

void UpperArea::openSalaryObligationsScreenSlot(bool hist, bool id)
{
    if (!answered("openSalaryObligationsScreen(bool,bool)"))
        return;
    openSubMenuStrip(6);
    relayStripSignal("openSalaryObligationsScreen(bool,bool)");
    subMenuStrip->show();
    int cap = 0;
    const bool capKnown = currentSalaryCap(cap);
    emit openSalaryObligationsScreen(hist, salaryRelayView(id, capKnown, cap));
}

void UpperArea::openTransferStrip(int type)
{
    openSubMenuStrip(type);
    relayStripSignal("openTransferCenterScreen(bool,bool)");
    relayStripSignal("openTransferSummaryScreen(bool)");
    subMenuStrip->show();
}

void UpperArea::openTransferCenterScreenSlot(bool hist, bool startSim)
{
    if (!answered("openTransferCenterScreen(bool,bool)"))
        return;
    openTransferStrip(4);
    emit openTransferCenterScreen(hist, startSim);
}

void UpperArea::openTransferSummaryScreenSlot(bool hist)
{
    if (!answered("openTransferSummaryScreen(bool)"))
        return;
    openTransferStrip(5);
    emit openTransferSummaryScreen(hist);
}

void UpperArea::openTeamStaffStrip(int type)
{
    openSubMenuStrip(type);
    relayStripSignal("openTeamStaffScreen(bool)");
    relayStripSignal("openStaffFreeAgentsScreen(bool)");
    subMenuStrip->show();
}

void UpperArea::openTeamStaffScreenSlot(bool hist)
{
    if (!answered("openTeamStaffScreen(bool)"))
        return;
    openTeamStaffStrip(30);
    emit openTeamStaffScreen(hist);
}

void UpperArea::openStaffFreeAgentsScreenSlot(bool hist)
{
    if (!answered("openStaffFreeAgentsScreen(bool)"))
        return;
    openTeamStaffStrip(31);
    emit openStaffFreeAgentsScreen(hist);
}

void UpperArea::openScoutingStrip(int type)
{
    openSubMenuStrip(type);
    relayStripSignal("openScoutingScreen(bool)");
    relayStripSignal("openActiveScoutingScreen(bool)");
    subMenuStrip->show();
}

void UpperArea::openScoutingScreenSlot(bool hist)
{
    if (!answered("openScoutingScreen(bool)"))
        return;
    openScoutingStrip(33);
    emit openScoutingScreen(hist);
}

void UpperArea::openActiveScoutingScreenSlot(bool hist)
{
    if (!answered("openActiveScoutingScreen(bool)"))
        return;
    openScoutingStrip(34);
    emit openActiveScoutingScreen(hist);
}

void UpperArea::openStaffInfoScreenSlot(bool hist)
{
    if (!answered("openStaffInfoScreen(bool)"))
        return;
    openSubMenuStrip(14);
    relayStripSignal("openStaffInfoScreen(bool)");
    relayStripSignal("openPersonalEditScreen(bool)");
    subMenuStrip->show();
    emit openStaffInfoScreen(hist);
}

void UpperArea::openPlayerInfoScreenSlot(bool hist, bool retired, int screenState)
{
    if (!answered("openPlayerInfoScreen(bool,bool,int)"))
        return;
    openSubMenuStrip(12, retired);
    relayStripSignal("openPlayerInfoScreen(bool,bool,int)");
    relayStripSignal("openPlayerEditScreen(bool,bool,int)");
    subMenuStrip->show();
    subMenuStrip->retiredPlayer = retired;
    emit openPlayerInfoScreen(hist, retired, screenState);
}

void UpperArea::openGameSettingsScreenSlot(bool hist, int id)
{
    if (!answered("openGameSettingsScreen(bool,int)"))
        return;
    openSubMenuStrip(32);
    relayStripSignal("openGameSettingsScreen(bool,int)");
    subMenuStrip->show();
    emit openGameSettingsScreen(hist, id);
}

void UpperArea::openSearchScreenSlot(bool hist, USHORT id)
{
    if (!answered("openSearchScreen(bool,USHORT)"))
        return;
    openSubMenuStrip(7);
    relayStripSignal("openSearchScreen(bool,USHORT)");
    subMenuStrip->show();
    emit openSearchScreen(hist, id);
}

void UpperArea::openHomeScreenSlot(bool hist)
{
    if (!answered("openHomeScreen(bool)"))
        return;
    closeSubMenuStrip();
    emit openHomeScreen(hist);
}

void UpperArea::openTeamScheduleScreenSlot(bool hist)
{
    if (!answered("openTeamScheduleScreen(bool)"))
        return;
    closeSubMenuStrip();
    emit openTeamScheduleScreen(hist);
}

void UpperArea::openTeamTransactionsScreenSlot(bool hist)
{
    if (!answered("openTeamTransactionsScreen(bool)"))
        return;
    closeSubMenuStrip();
    emit openTeamTransactionsScreen(hist);
}

void UpperArea::openTeamEditScreenSlot(bool hist)
{
    if (!answered("openTeamEditScreen(bool)"))
        return;
    closeSubMenuStrip();
    emit openTeamEditScreen(hist);
}

void UpperArea::openFinanceScreenSlot(bool hist)
{
    if (!answered("openFinanceScreen(bool)"))
        return;
    closeSubMenuStrip();
    emit openFinanceScreen(hist);
}

void UpperArea::openTradeOfferScreenSlot(bool hist)
{
    if (!answered("openTradeOfferScreen(bool)"))
        return;
    closeSubMenuStrip();
    emit openTradeOfferScreen(hist);
}

void UpperArea::openPossibleFreeAgentsScreenSlot(bool hist)
{
    if (!answered("openPossibleFreeAgentsScreen(bool)"))
        return;
    closeSubMenuStrip();
    emit openPossibleFreeAgentsScreen(hist);
}

void UpperArea::openUnsignedDrafteesScreenSlot(bool hist)
{
    if (!answered("openUnsignedDrafteesScreen(bool)"))
        return;
    closeSubMenuStrip();
    emit openUnsignedDrafteesScreen(hist);
}

void UpperArea::openProtectPlayersScreenSlot(bool hist)
{
    if (!answered("openProtectPlayersScreen(bool)"))
        return;
    closeSubMenuStrip();
    emit openProtectPlayersScreen(hist);
}

void UpperArea::openRemovePlayersScreenSlot(bool hist)
{
    if (!answered("openRemovePlayersScreen(bool)"))
        return;
    closeSubMenuStrip();
    emit openRemovePlayersScreen(hist);
}

void UpperArea::openContractOfferScreenSlot(bool hist)
{
    if (!answered("openContractOfferScreen(bool)"))
        return;
    closeSubMenuStrip();
    emit openContractOfferScreen(hist);
}

void UpperArea::openManagerOptionsScreenSlot(bool hist)
{
    if (!answered("openManagerOptionsScreen(bool)"))
        return;
    closeSubMenuStrip();
    emit openManagerOptionsScreen(hist);
}

void UpperArea::openBoardConfidenceScreenSlot(bool hist)
{
    if (!answered("openBoardConfidenceScreen(bool)"))
        return;
    closeSubMenuStrip();
    emit openBoardConfidenceScreen(hist);
}

void UpperArea::openJobOffersScreenSlot(bool hist)
{
    if (!answered("openJobOffersScreen(bool)"))
        return;
    closeSubMenuStrip();
    emit openJobOffersScreen(hist);
}

void UpperArea::openSimScreenSlot()
{
    if (!answered("openSimScreen()"))
        return;
    closeSubMenuStrip();
    emit openSimScreen();
}

// --- Game and dialog requests

void UpperArea::openStartScreenFromGameSlot()
{
    if (!answered("openStartScreenFromGame()"))
        return;
    closeSubMenuStrip();
    emit openStartScreenFromGame();
}

void UpperArea::openSaveAsDialogSlot()
{
    if (!answered("openSaveAsDialog()"))
        return;
    closeSubMenuStrip();
    emit openSaveAsDialog();
}

void UpperArea::openSelectGmDialogSlot(bool start)
{
    if (!answered("openSelectGmDialog(bool)"))
        return;
    closeSubMenuStrip();
    emit openSelectGmDialog(start);
}

void UpperArea::openSaveQuickstartDialogSlot()
{
    if (!answered("openSaveQuickstartDialog()"))
        return;
    closeSubMenuStrip();
    emit openSaveQuickstartDialog();
}

void UpperArea::openCreateTeamFileDialogSlot()
{
    if (!answered("openCreateTeamFileDialog()"))
        return;
    closeSubMenuStrip();
    emit openCreateTeamFileDialog();
}

void UpperArea::openAddRemoveGmsDialogSlot()
{
    if (!answered("openAddRemoveGmsDialog()"))
        return;
    closeSubMenuStrip();
    emit openAddRemoveGmsDialog();
}
