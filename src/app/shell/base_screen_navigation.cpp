// BaseScreen as the window's screen navigator: a request's subject made the selection, the strip of its family
// built when the request asks for it, and the screen opened by the opener of its row; and as the host of the
// window's other dialogs, each opened by its opener.
#include "app/shell/base_screen.h"

#include "app/navigation/screen_request.h"
#include "ui/navigation/upper_area.h"

namespace {

using R = ScreenRequest;

// The opener of one screen table row.
struct RowOpener
{
    int id;
    void (*open)(BaseScreen& s, const R& r);
};

const RowOpener kOpeners[] = {
    {0, [](BaseScreen& s, const R& r) { s.openRosterScreen(r.history, r.page, r.item); }},
    {1, [](BaseScreen& s, const R& r) { s.openHomeScreen(r.history); }},
    {2, [](BaseScreen& s, const R& r) { s.openTacticScreen(r.history); }},
    {3, [](BaseScreen& s, const R& r) { s.openTacticDepthChartsScreen(r.history); }},
    {4, [](BaseScreen& s, const R& r) { s.openTacticTemplatesScreen(r.history); }},
    {6, [](BaseScreen& s, const R& r) { s.openFinanceScreen(r.history); }},
    {7, [](BaseScreen& s, const R& r) { s.openLineupScreen(r.history, USHORT(r.page)); }},
    {8, [](BaseScreen& s, const R& r) { s.openGameLineupScreen(r.flag); }},
    {9, [](BaseScreen& s, const R& r) { s.openStandingsScreen(r.history, r.page); }},
    {10, [](BaseScreen& s, const R& r) { s.openScheduleScreen(r.history, r.flag); }},
    {12, [](BaseScreen& s, const R& r) { s.openManagerNewsScreen(r.history, r.item, r.page, r.year); }},
    {13, [](BaseScreen& s, const R& r) { s.openPlayerInfoScreen(r.history, r.flag, r.page); }},
    {15, [](BaseScreen& s, const R& r) { s.openPlayerEditScreen(r.history, r.flag, r.page); }},
    {16, [](BaseScreen& s, const R& r) { s.openPersonalEditScreen(r.history); }},
    {17, [](BaseScreen& s, const R& r) { s.openLeagueEditScreen(r.history, r.page); }},
    {18, [](BaseScreen& s, const R& r) { s.openTeamEditScreen(r.history); }},
    {19, [](BaseScreen& s, const R& r) { s.openTradeOfferScreen(r.history); }},
    {20, [](BaseScreen& s, const R& r) { s.openSearchScreen(r.history, USHORT(r.page)); }},
    {21, [](BaseScreen& s, const R&) { s.openGameReportScreen(); }},
    {22, [](BaseScreen& s, const R&) { s.openGamePreviewScreen(); }},
    {23, [](BaseScreen& s, const R& r) { s.openTeamStaffScreen(r.history); }},
    {24, [](BaseScreen& s, const R& r) { s.openStaffFreeAgentsScreen(r.history); }},
    {26, [](BaseScreen& s, const R& r) { s.openScoutingScreen(r.history); }},
    {27, [](BaseScreen& s, const R& r) { s.openLeagueInfoScreen(r.history); }},
    {28, [](BaseScreen& s, const R& r) { s.openDraftScreen(r.history); }},
    {29, [](BaseScreen& s, const R& r) { s.openStaffInfoScreen(r.history); }},
    {30, [](BaseScreen& s, const R& r) { s.openNextSeasonScreen(r.history); }},
    {31, [](BaseScreen& s, const R& r) { s.openManagerOptionsScreen(r.history); }},
    {32, [](BaseScreen& s, const R& r) { s.openContractOfferScreen(r.history); }},
    {36, [](BaseScreen& s, const R& r) { s.openLeagueRosterScreen(r.history, r.page); }},
    {37, [](BaseScreen& s, const R& r) { s.openProtectPlayersScreen(r.history); }},
    {38, [](BaseScreen& s, const R& r) { s.openRemovePlayersScreen(r.history); }},
    {39, [](BaseScreen& s, const R& r) { s.openLeagueHomeScreen(r.history); }},
    {40, [](BaseScreen& s, const R& r) { s.openTeamHomeScreen(r.history); }},
    {41, [](BaseScreen& s, const R& r) { s.openSalaryObligationsScreen(r.history, r.flag); }},
    {42, [](BaseScreen& s, const R& r) { s.openTeamScheduleScreen(r.history); }},
    {43, [](BaseScreen& s, const R& r) { s.openPossibleFreeAgentsScreen(r.history); }},
    {44, [](BaseScreen& s, const R& r) { s.openLeagueEventsScreen(r.history); }},
    {45, [](BaseScreen& s, const R& r) { s.openLeagueStatsScreen(r.history, r.page); }},
    {46, [](BaseScreen& s, const R& r) { s.openUnsignedDrafteesScreen(r.history); }},
    {47, [](BaseScreen& s, const R& r) { s.openActiveScoutingScreen(r.history); }},
    {48, [](BaseScreen& s, const R& r) { s.openDraftLogScreen(r.history); }},
    {49, [](BaseScreen& s, const R& r) { s.openBoxscoreScreen(r.history, r.flag); }},
    {50, [](BaseScreen& s, const R&) { s.openSimScreen(); }},
    {51, [](BaseScreen& s, const R& r) { s.openLeagueSettingsScreen(r.history); }},
    {52, [](BaseScreen& s, const R& r) { s.openWorldScreen(r.history); }},
    {53, [](BaseScreen& s, const R& r) { s.openWorldRankingScreen(r.history); }},
    {54, [](BaseScreen& s, const R& r) { s.openTransferCenterScreen(r.history, r.flag); }},
    {55, [](BaseScreen& s, const R& r) { s.openTransferSummaryScreen(r.history); }},
    {56, [](BaseScreen& s, const R& r) { s.openJobOffersScreen(r.history); }},
    {57, [](BaseScreen& s, const R& r) { s.openApplyForJobScreen(r.history); }},
    {58, [](BaseScreen& s, const R& r) { s.openTeamTransactionsScreen(r.history); }},
    {59, [](BaseScreen& s, const R& r) { s.openGameSettingsScreen(r.history, r.page); }},
    {60, [](BaseScreen& s, const R&) { s.openGameScreen(); }},
    {61, [](BaseScreen& s, const R& r) { s.openMilestoneWatchScreen(r.history, r.page); }},
    {62, [](BaseScreen& s, const R& r) { s.openHofScreen(r.history, r.page); }},
    {63, [](BaseScreen& s, const R&) { s.openGameStatsScreen(); }},
    {64, [](BaseScreen& s, const R&) { s.openCreditsScreen(); }},
    {65, [](BaseScreen& s, const R& r) { s.openBoardConfidenceScreen(r.history); }},
    {66, [](BaseScreen& s, const R& r) { s.openTeamHistoryCareerScreen(r.history); }},
    {67, [](BaseScreen& s, const R& r) { s.openTeamHistorySeasonScreen(r.history, r.year); }},
    {68, [](BaseScreen& s, const R& r) { s.openTeamHistoryLeaderboardsScreen(r.history); }},
    {69, [](BaseScreen& s, const R& r) { s.openTeamHistoryLeaderboardsCareerScreen(r.history, r.page); }},
    {70, [](BaseScreen& s, const R& r) { s.openTeamHistoryLeaderboardsSeasonScreen(r.history, r.page); }},
    {71, [](BaseScreen& s, const R& r) { s.openTeamHistoryPlayerindexScreen(r.history); }},
    {72, [](BaseScreen& s, const R& r) { s.openTeamHistoryStaffindexScreen(r.history); }},
    {73, [](BaseScreen& s, const R& r) { s.openLeagueHistoryCareerScreen(r.history); }},
    {74, [](BaseScreen& s, const R& r) { s.openLeagueHistoryAllstarScreen(r.history); }},
    {75, [](BaseScreen& s, const R& r) { s.openLeagueHistoryLeaderboardsScreen(r.history); }},
    {76, [](BaseScreen& s, const R& r) { s.openLeagueHistoryGameRecordsScreen(r.history); }},
    {77, [](BaseScreen& s, const R& r) { s.openLeagueHistoryGameRecordsRookieScreen(r.history); }},
    {78, [](BaseScreen& s, const R& r) { s.openLeagueHistoryLeaderboardsCareerScreen(r.history, r.page); }},
    {79, [](BaseScreen& s, const R& r) { s.openLeagueHistoryLeaderboardsSeasonScreen(r.history, r.page); }},
    {80, [](BaseScreen& s, const R& r) { s.openLeagueHistoryPlayerindexScreen(r.history); }},
    {81, [](BaseScreen& s, const R& r) { s.openLeagueHistoryStaffindexScreen(r.history); }},
    {82, [](BaseScreen& s, const R& r) { s.openLeagueHistoryAwardsScreen(r.history, r.page); }},
    {83, [](BaseScreen& s, const R& r) { s.openLeagueHistorySeasonScreen(r.history, r.year); }},
    {84, [](BaseScreen& s, const R& r) { s.openLeagueHistorySeasonDraftScreen(r.history, r.year, r.item); }},
    {85, [](BaseScreen& s, const R& r) { s.openLeagueHistorySeasonStandingsScreen(r.history, r.year); }},
    {86, [](BaseScreen& s, const R& r) { s.openLeagueHistorySeasonPlayoffsScreen(r.history, r.year, r.item); }},
    {87, [](BaseScreen& s, const R& r) { s.openTeamHistorySeasonDraftScreen(r.history, r.year); }},
    {88, [](BaseScreen& s, const R& r) { s.openTeamHistoryGameRecordsScreen(r.history, r.flag, r.flag2); }},
    {89, [](BaseScreen& s, const R& r) { s.openGmLeaderboardsScreen(r.history); }},
    {91, [](BaseScreen& s, const R&) { s.openGameFinalScreen(); }},
    {92, [](BaseScreen& s, const R&) { s.openAchievementsScreen(); }},
    {93, [](BaseScreen& s, const R& r) { s.openCentralScoutingScreen(r.history, r.page); }},
    {94, [](BaseScreen& s, const R& r) { s.openDepthChartsScreen(r.history); }},
    {95, [](BaseScreen& s, const R& r) { s.openTeamHistoryAlumniScreen(r.history); }},
    {96, [](BaseScreen& s, const R& r) { s.openTeamDataScreen(r.history); }},
    {97, [](BaseScreen& s, const R& r) { s.openLeagueDataScreen(r.history); }},
    {98, [](BaseScreen& s, const R& r) { s.openTeamHistoryJerseyNumbersScreen(r.history); }},
};

const RowOpener* openerOf(int id)
{
    if (!screenTableRow(id))
        return nullptr;
    for (const RowOpener& o : kOpeners) {
        if (o.id == id)
            return &o;
    }
    return nullptr;
}

}  // namespace

void BaseScreen::navigate(const ScreenRequest& request)
{
    const RowOpener* opener = openerOf(request.screen);
    if (!opener)
        return;
    // The subject becomes the selection the opener and the top bar read.
    selectScreenSubject(request);
    if (request.strip && m_upperArea) {
        // The top bar builds the family's strip and hands the request back without the strip.
        m_upperArea->openWithStrip(request);
        return;
    }
    // The opener's screen takes the request as the one it is on view for (noteOpeningRequest).
    const ScreenRequest outer = m_navigating;
    m_navigating = request;
    opener->open(*this, request);
    m_navigating = outer;
}

bool BaseScreen::canOpen(int screen) const
{
    return openerOf(screen) != nullptr;
}

void BaseScreen::openDialog(const DialogRequest& request)
{
    switch (request.kind) {
    case DialogRequest::None: break;
    case DialogRequest::SaveAs: openSaveAsDialog(); break;
    case DialogRequest::SaveQuickstart: openSaveQuickstartDialog(); break;
    // The online league's team file has no dialog yet: its entry stays hidden.
    case DialogRequest::CreateTeamFile: break;
    case DialogRequest::SelectGm: openSelectGmDialog(request.flag); break;
    case DialogRequest::AddRemoveGms: openAddRemoveGmDialog(); break;
    case DialogRequest::StartScreenFromGame: openStartScreenFromGame(); break;
    case DialogRequest::CloseGame: openCloseGameDialog(); break;
    case DialogRequest::SimToDate: openSimToDateDialog(); break;
    case DialogRequest::ApplyForJob: openApplyForJobDialog(request.value); break;
    case DialogRequest::SignStaff: openSignStaffDialog(request.value); break;
    case DialogRequest::AddScoutJob: openAddScoutJobDialog(request.value); break;
    case DialogRequest::Achievements: openAchievementDialog(request.flag); break;
    case DialogRequest::EndOfSeason: openEndOfSeasonDialog(request.value); break;
    case DialogRequest::EndOfCareer: openEndOfCareerDialog(); break;
    case DialogRequest::CreateManager: openCreateManagerDialog(); break;
    case DialogRequest::PopupMenu: openComplexMenuDialog(request.value); break;
    }
}
