// ButtonLabel: the sub-menu strip, the row of tab buttons under the top bar for the screen family on show.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <cstdint>
#include <initializer_list>

class QLabel;
class QPaintEvent;
class QPushButton;
struct ScreenRequest;

// The 16-bit page numbers that some navigation signals carry; the connections name the type as written here.
typedef unsigned short USHORT;

// One strip is built per screen family by the top bar (which is its parent): the constructor builds the tabs of
// the strip type (0 to 48, see app/navigation/sub_menu_buttons.h), updateDialog marks the tab of the view on show, and each
// tab's slot turns a click into the navigation signal that the top bar passes on to the screen host.
class ButtonLabel : public QWidget
{
    Q_OBJECT

public:
    // parent: the top bar; type: the strip type; retired: the player strips belong to a retired player.
    ButtonLabel(QWidget* parent, int type, bool retired);
    ~ButtonLabel() override;

    int year = -1;               // season the season tabs pass on (strip types 20 to 25)
    bool retiredPlayer = false;  // player strips (12, 13): the player is retired
    uint16_t type = 0;           // the strip type createDialog was given
    QString styleNormal;         // sheet of a tab that is neither active nor disabled
    QString styleActive;         // sheet of the tab of the view on show
    QString styleDisabled;       // sheet of a disabled tab
    QLabel* possiblePlayersSeparator = nullptr;  // roster strip: the separator after "Possible Players"
    QLabel* contractsSeparator = nullptr;        // roster strip: the separator after "Contracts"

    // A tab's request: to the navigator when the strip was built for its screen (setRoutes), else nothing.
    void request(const ScreenRequest& request);
    // The screens the strip's tabs open under it (`keep`) and those that have the top bar build their strip
    // again (`rebuild`); the top bar sets them when it builds the strip.
    void setRoutes(std::initializer_list<int> keep, std::initializer_list<int> rebuild);

public slots:
    // Builds the tabs of the strip type; called once, by the constructor.
    void createDialog(int type);
    // Marks the tab of page id and brings every tab's sheet, state, visibility and caption up to date.
    void updateDialog(int id = -1, bool retired_player = false);
    void updateYear(int year);

    // Roster lists
    void openActiveRosterSlot();
    void openContractMaxSlot();
    void openInjuryListSlot();
    void openWaiverSlot();
    void openTradeBlockSlot();
    void openProtectedListSlot();
    void openShortListSlot();
    void openPossiblePlayersSlot();
    void openReserveListSlot();
    // Lines
    void openEvenStrengthLinesSlot();
    void openPPLinesSlot();
    void openPKLinesSlot();
    void openSpecialLinesSlot();
    void openGoalieStartsSlot();
    // Standings (names as the connections spell them)
    void openStandingsDivisionSlot();
    void openStandingsConfernceSlot();
    void openStandingsLeagueSlot();
    void openStandingsPlayoffsSlot();
    void openStandingsPrePlayoffsSlot();
    void openStandingsRelegationSlot();
    void openStandingsTournamentSlot();
    void openStandingsRelegationUpSlot();
    void openStandingsPreRelegationUpSlot();
    // League statistics
    void openSkaterLeaderSlot();
    void openTeamStatsSlot();
    void openPlayerStatsSlot();
    void openGoalieLeaderSlot();
    void openTeamAttendanceSlot();
    // Central scouting
    void openCentralScoutingFutureListSlot();
    void openCentralScoutingWatchListSlot();
    void openCentralMidtermRankingSlot();
    void openCentralFinalRankingSlot();
    // League rosters
    void openLeagueRosterFasSlot();
    void openLeagueRosterPossibleFasSlot();
    void openLeagueRosterTradingBlockSlot();
    void openLeagueRosterWaiverSlot();
    void openLeagueRosterRfaSlot();
    void openLeagueRosterInjuryListSlot();
    // Two-tab strips and single screens
    void openSearchPlayerSlot();
    void openSearchStaffSlot();
    void openMilestoneWatchSkaterSlot();
    void openMilestoneWatchGoalieSlot();
    void openHofSkaterSlot();
    void openHofGoalieSlot();
    void openLeagueEditInfoSlot();
    void openLeagueEditRulesSlot();
    void openLeagueEditAwardsFinancesSlot();
    void openGameSettingsSlot();
    void openGameSettingsFacegenSlot();
    void openSalaryObligationsSlot();
    void openSalaryObligationsCapHitSlot();
    void openTransferCenterSlot();
    void openTransferSummarySlot();
    void openTeamScheduleSlot();
    // Tabs that restyle their strip before they emit
    void openTeamStaffScreenSlot();
    void openStaffFreeAgentsScreenSlot();
    void openTeamScoutingScreenSlot();
    void openActiveScoutingScreenSlot();
    void openTacticsScreenSlot();
    void openTacticDepthChartsScreenSlot();
    void openTacticTemplatesScreenSlot();
    void openStaffInfoSlot(bool hist = false);
    void openStaffEditSlot(bool hist = false);
    // Player pages
    void openPlayerInfoSlot(bool hist = false, bool retired = false);
    void openPlayerRatingsSlot(bool hist = false, bool retired = false);
    void openPlayerScoutingSlot(bool hist = false, bool retired = false);
    void openPlayerContractSlot(bool hist = false, bool retired = false);
    void openPlayerSeasonStatsSlot(bool hist = false, bool retired = false);
    void openPlayerCareerStatsSlot(bool hist = false, bool retired = false);
    void openPlayerHistorySlot(bool hist = false, bool retired = false);
    void openPlayerGameByGameSlot(bool hist = false, bool retired = false);
    void openPlayerHistoryAwardsSlot(bool hist = false, bool retired = false);
    void openPlayerHistoryInjuriesSlot(bool hist = false, bool retired = false);
    void openPlayerEditBioSlot(bool hist = false, bool retired = false);
    void openPlayerEditAttributesSlot(bool hist = false, bool retired = false);
    // League history
    void openLeagueHistoryCareerSlot(bool hist = false);
    void openLeagueHistoryPlayerindexSlot(bool hist = false);
    void openLeagueHistoryStaffindexSlot(bool hist = false);
    void openLeagueHistoryAwardsSlot(bool hist = false);
    void openLeagueHistoryLeaderboardsSlot(bool hist = false);
    void openLeagueHistoryGameRecordsSlot(bool hist = false);
    void openLeagueHistoryGameRecordsRookieSlot(bool hist = false);
    void openLeagueHistoryAllstarSlot(bool hist = false);
    void openLeagueHistoryCareerAwardsSlot(bool hist = false);
    void openLeagueHistoryCareerStaffSlot(bool hist = false);
    void openLeagueHistorySeasonSlot(bool hist = false);
    void openLeagueHistorySeasonStandingsSlot(bool hist = false);
    void openLeagueHistorySeasonDraftSlot(bool hist = false);
    void openLeagueHistorySeasonPlayoffsSlot(bool hist = false);
    void openLeagueHistorySeasonPrePlayoffsSlot(bool hist = false);
    void openLeagueHistorySeasonInterleaguePlayoffsSlot(bool hist = false);
    void openLeagueHistorySeasonRelegationSlot(bool hist = false);
    // Team history
    void openTeamHistoryCareerSlot(bool hist = false);
    void openTeamHistoryPlayerindexSlot(bool hist = false);
    void openTeamHistoryStaffindexSlot(bool hist = false);
    void openTeamHistoryLeaderboardsSlot(bool hist = false);
    void openTeamHistoryAlumniSlot(bool hist = false);
    void openTeamHistoryJerseyNumbersSlot(bool hist = false);
    void openTeamHistoryGameRecordsSlot(bool hist = false);
    void openTeamHistoryGameRecordsRookieSlot(bool hist = false);
    void openTeamHistoryGameRecordsPlayoffsSlot(bool hist = false);
    void openTeamHistoryGameRecordsPlayoffsRookieSlot(bool hist = false);
    void openTeamHistorySeasonSlot(bool hist = false);
    void openTeamHistorySeasonDraftSlot(bool hist = false);
    // Home, data and news tabs: they call the top bar's openers of those screens, which rebuild the strip.
    void openLeagueHomeScreenSlot();
    void openLeagueDataScreenSlot();
    void openTeamHomeScreenSlot();
    void openTeamDataScreenSlot();
    void openManagerNewsScreenLeagueSlot();
    void openManagerNewsScreenTeamSlot();

protected:
    // Draws the strip's background through the style, so the skin's rules for "ButtonLabel" apply.
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* tab(const char* objectName) const;
    // Restyles the named tabs: the first active, the rest normal (the restyling tab slots).
    void highlightTabs(std::initializer_list<const char*> names);
    // Restyles the standings tabs for the mode whose tab is `own` (null: the league view).
    void styleStandingsTabs(const char* own, bool leagueActive);

    bool m_routed = false;
    QList<int> m_keep;
    QList<int> m_rebuild;
};
