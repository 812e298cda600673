// The top bar's request that each sub-menu tab's slot leads to, so that a tab is live only while it has a receiver.
#include "app/navigation/sub_menu_buttons.h"

#include <cstring>

namespace {

struct TabRequest
{
    const char* slot;
    const char* request;  // the top bar's signal the tab's signal reaches, relayed or through the bar's opener
};

const TabRequest kTabRequests[] = {
    {"openActiveRosterSlot", "openRosterScreen(bool,int,int)"},
    {"openContractMaxSlot", "openRosterScreen(bool,int,int)"},
    {"openInjuryListSlot", "openRosterScreen(bool,int,int)"},
    {"openWaiverSlot", "openRosterScreen(bool,int,int)"},
    {"openTradeBlockSlot", "openRosterScreen(bool,int,int)"},
    {"openProtectedListSlot", "openRosterScreen(bool,int,int)"},
    {"openShortListSlot", "openRosterScreen(bool,int,int)"},
    {"openPossiblePlayersSlot", "openRosterScreen(bool,int,int)"},
    {"openReserveListSlot", "openRosterScreen(bool,int,int)"},
    {"openEvenStrengthLinesSlot", "openLineupScreen(bool,USHORT)"},
    {"openPPLinesSlot", "openLineupScreen(bool,USHORT)"},
    {"openPKLinesSlot", "openLineupScreen(bool,USHORT)"},
    {"openSpecialLinesSlot", "openLineupScreen(bool,USHORT)"},
    {"openGoalieStartsSlot", "openLineupScreen(bool,USHORT)"},
    {"openSkaterLeaderSlot", "openLeagueStatsScreen(bool,int)"},
    {"openTeamStatsSlot", "openLeagueStatsScreen(bool,int)"},
    {"openPlayerStatsSlot", "openLeagueStatsScreen(bool,int)"},
    {"openGoalieLeaderSlot", "openLeagueStatsScreen(bool,int)"},
    {"openTeamAttendanceSlot", "openLeagueStatsScreen(bool,int)"},
    {"openCentralScoutingFutureListSlot", "openCentralScoutingScreen(bool,int)"},
    {"openCentralScoutingWatchListSlot", "openCentralScoutingScreen(bool,int)"},
    {"openCentralMidtermRankingSlot", "openCentralScoutingScreen(bool,int)"},
    {"openCentralFinalRankingSlot", "openCentralScoutingScreen(bool,int)"},
    {"openLeagueRosterFasSlot", "openLeagueRosterScreen(bool,int)"},
    {"openLeagueRosterPossibleFasSlot", "openLeagueRosterScreen(bool,int)"},
    {"openLeagueRosterTradingBlockSlot", "openLeagueRosterScreen(bool,int)"},
    {"openLeagueRosterWaiverSlot", "openLeagueRosterScreen(bool,int)"},
    {"openLeagueRosterRfaSlot", "openLeagueRosterScreen(bool,int)"},
    {"openLeagueRosterInjuryListSlot", "openLeagueRosterScreen(bool,int)"},
    {"openSearchPlayerSlot", "openSearchScreen(bool,USHORT)"},
    {"openSearchStaffSlot", "openSearchScreen(bool,USHORT)"},
    {"openMilestoneWatchSkaterSlot", "openMilestoneWatchScreen(bool,int)"},
    {"openMilestoneWatchGoalieSlot", "openMilestoneWatchScreen(bool,int)"},
    {"openHofSkaterSlot", "openHofScreen(bool,int)"},
    {"openHofGoalieSlot", "openHofScreen(bool,int)"},
    {"openLeagueEditInfoSlot", "openLeagueEditScreen(bool,int)"},
    {"openLeagueEditRulesSlot", "openLeagueEditScreen(bool,int)"},
    {"openLeagueEditAwardsFinancesSlot", "openLeagueEditScreen(bool,int)"},
    {"openGameSettingsSlot", "openGameSettingsScreen(bool,int)"},
    {"openGameSettingsFacegenSlot", "openGameSettingsScreen(bool,int)"},
    {"openSalaryObligationsSlot", "openSalaryObligationsScreen(bool,bool)"},
    {"openTransferCenterSlot", "openTransferCenterScreen(bool,bool)"},
    {"openTransferSummarySlot", "openTransferSummaryScreen(bool)"},
    {"openTeamScheduleSlot", "openTeamScheduleScreen(bool)"},
    {"openSalaryObligationsCapHitSlot", "openSalaryObligationsScreen(bool,bool)"},
    {"openTeamStaffScreenSlot", "openTeamStaffScreen(bool)"},
    {"openStaffFreeAgentsScreenSlot", "openStaffFreeAgentsScreen(bool)"},
    {"openTeamScoutingScreenSlot", "openScoutingScreen(bool)"},
    {"openActiveScoutingScreenSlot", "openActiveScoutingScreen(bool)"},
    {"openTacticsScreenSlot", "openTacticScreen(bool)"},
    {"openTacticDepthChartsScreenSlot", "openTacticDepthChartsScreen(bool)"},
    {"openTacticTemplatesScreenSlot", "openTacticTemplatesScreen(bool)"},
    {"openStaffInfoSlot", "openStaffInfoScreen(bool)"},
    {"openStaffEditSlot", "openPersonalEditScreen(bool)"},
    {"openStandingsDivisionSlot", "openStandingsScreen(bool,int)"},
    {"openStandingsConfernceSlot", "openStandingsScreen(bool,int)"},
    {"openStandingsLeagueSlot", "openStandingsScreen(bool,int)"},
    {"openStandingsPlayoffsSlot", "openStandingsScreen(bool,int)"},
    {"openStandingsPrePlayoffsSlot", "openStandingsScreen(bool,int)"},
    {"openStandingsRelegationSlot", "openStandingsScreen(bool,int)"},
    {"openStandingsTournamentSlot", "openStandingsScreen(bool,int)"},
    {"openStandingsRelegationUpSlot", "openStandingsScreen(bool,int)"},
    {"openStandingsPreRelegationUpSlot", "openStandingsScreen(bool,int)"},
    {"openPlayerInfoSlot", "openPlayerInfoScreen(bool,bool,int)"},
    {"openPlayerRatingsSlot", "openPlayerInfoScreen(bool,bool,int)"},
    {"openPlayerScoutingSlot", "openPlayerInfoScreen(bool,bool,int)"},
    {"openPlayerContractSlot", "openPlayerInfoScreen(bool,bool,int)"},
    {"openPlayerSeasonStatsSlot", "openPlayerInfoScreen(bool,bool,int)"},
    {"openPlayerCareerStatsSlot", "openPlayerInfoScreen(bool,bool,int)"},
    {"openPlayerHistorySlot", "openPlayerInfoScreen(bool,bool,int)"},
    {"openPlayerGameByGameSlot", "openPlayerInfoScreen(bool,bool,int)"},
    {"openPlayerHistoryAwardsSlot", "openPlayerHistoryScreen(bool,bool,int)"},
    {"openPlayerHistoryInjuriesSlot", "openPlayerHistoryScreen(bool,bool,int)"},
    {"openPlayerEditBioSlot", "openPlayerEditScreen(bool,bool,int)"},
    {"openPlayerEditAttributesSlot", "openPlayerEditScreen(bool,bool,int)"},
    {"openLeagueHistoryCareerSlot", "openLeagueHistoryCareerScreen(bool)"},
    {"openLeagueHistoryPlayerindexSlot", "openLeagueHistoryPlayerindexScreen(bool)"},
    {"openLeagueHistoryStaffindexSlot", "openLeagueHistoryStaffindexScreen(bool)"},
    {"openLeagueHistoryAwardsSlot", "openLeagueHistoryAwardsScreen(bool,int)"},
    {"openLeagueHistoryLeaderboardsSlot", "openLeagueHistoryLeaderboardsScreen(bool)"},
    {"openLeagueHistoryGameRecordsSlot", "openLeagueHistoryGameRecordsScreen(bool)"},
    {"openLeagueHistoryGameRecordsRookieSlot", "openLeagueHistoryGameRecordsRookieScreen(bool)"},
    {"openLeagueHistoryAllstarSlot", "openLeagueHistoryAllstarScreen(bool)"},
    {"openLeagueHistorySeasonSlot", "openLeagueHistorySeasonScreen(bool,int)"},
    {"openLeagueHistorySeasonStandingsSlot", "openLeagueHistorySeasonStandingsScreen(bool,int)"},
    {"openLeagueHistorySeasonDraftSlot", "openLeagueHistorySeasonDraftScreen(bool,int,int)"},
    {"openLeagueHistorySeasonPlayoffsSlot", "openLeagueHistorySeasonPlayoffsScreen(bool,int,int)"},
    {"openLeagueHistorySeasonPrePlayoffsSlot", "openLeagueHistorySeasonPlayoffsScreen(bool,int,int)"},
    {"openLeagueHistorySeasonInterleaguePlayoffsSlot", "openLeagueHistorySeasonPlayoffsScreen(bool,int,int)"},
    {"openLeagueHistorySeasonRelegationSlot", "openLeagueHistorySeasonPlayoffsScreen(bool,int,int)"},
    {"openTeamHistoryCareerSlot", "openTeamHistoryCareerScreen(bool)"},
    {"openTeamHistoryPlayerindexSlot", "openTeamHistoryPlayerindexScreen(bool)"},
    {"openTeamHistoryStaffindexSlot", "openTeamHistoryStaffindexScreen(bool)"},
    {"openTeamHistoryLeaderboardsSlot", "openTeamHistoryLeaderboardsScreen(bool)"},
    {"openTeamHistoryAlumniSlot", "openTeamHistoryAlumniScreen(bool)"},
    {"openTeamHistoryJerseyNumbersSlot", "openTeamHistoryJerseyNumbersScreen(bool)"},
    {"openTeamHistoryGameRecordsSlot", "openTeamHistoryGameRecordsScreen(bool,bool,bool)"},
    {"openTeamHistoryGameRecordsRookieSlot", "openTeamHistoryGameRecordsScreen(bool,bool,bool)"},
    {"openTeamHistoryGameRecordsPlayoffsSlot", "openTeamHistoryGameRecordsScreen(bool,bool,bool)"},
    {"openTeamHistoryGameRecordsPlayoffsRookieSlot", "openTeamHistoryGameRecordsScreen(bool,bool,bool)"},
    {"openTeamHistorySeasonSlot", "openTeamHistorySeasonScreen(bool,int)"},
    {"openTeamHistorySeasonDraftSlot", "openTeamHistorySeasonDraftScreen(bool,int)"},
    {"openLeagueHomeScreenSlot", "openLeagueHomeScreen(bool)"},
    {"openLeagueDataScreenSlot", "openLeagueDataScreen(bool)"},
    {"openTeamHomeScreenSlot", "openTeamHomeScreen(bool)"},
    {"openTeamDataScreenSlot", "openTeamDataScreen(bool)"},
    {"openManagerNewsScreenLeagueSlot", "openManagerNewsScreen(bool,int,int,int)"},
    {"openManagerNewsScreenTeamSlot", "openManagerNewsScreen(bool,int,int,int)"},
};

}  // namespace

const char* subMenuTabRequest(const char* slot)
{
    if (!slot)
        return nullptr;
    for (const TabRequest& row : kTabRequests)
        if (std::strcmp(row.slot, slot) == 0)
            return row.request;
    return nullptr;
}
