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
    ScreenId id;
    void (*open)(BaseScreen& s, const R& r);
};

const RowOpener kOpeners[] = {
    {ScreenId::Roster, [](BaseScreen& s, const R& r) { s.openRosterScreen(r.history, r.page, r.item); }},
    {ScreenId::Home, [](BaseScreen& s, const R& r) { s.openHomeScreen(r.history); }},
    {ScreenId::Tactics, [](BaseScreen& s, const R& r) { s.openTacticScreen(r.history); }},
    {ScreenId::TacticDepthCharts, [](BaseScreen& s, const R& r) { s.openTacticDepthChartsScreen(r.history); }},
    {ScreenId::TacticTemplates, [](BaseScreen& s, const R& r) { s.openTacticTemplatesScreen(r.history); }},
    {ScreenId::Finance, [](BaseScreen& s, const R& r) { s.openFinanceScreen(r.history); }},
    {ScreenId::Lineup, [](BaseScreen& s, const R& r) { s.openLineupScreen(r.history, USHORT(r.page)); }},
    {ScreenId::GameLineup, [](BaseScreen& s, const R& r) { s.openGameLineupScreen(r.flag); }},
    {ScreenId::Standings, [](BaseScreen& s, const R& r) { s.openStandingsScreen(r.history, r.page); }},
    {ScreenId::Schedule, [](BaseScreen& s, const R& r) { s.openScheduleScreen(r.history, r.flag); }},
    {ScreenId::ManagerNews, [](BaseScreen& s, const R& r) { s.openManagerNewsScreen(r.history, r.item, r.page, r.year); }},
    {ScreenId::PlayerInfo, [](BaseScreen& s, const R& r) { s.openPlayerInfoScreen(r.history, r.flag, r.page); }},
    {ScreenId::PlayerEdit, [](BaseScreen& s, const R& r) { s.openPlayerEditScreen(r.history, r.flag, r.page); }},
    {ScreenId::PersonalEdit, [](BaseScreen& s, const R& r) { s.openPersonalEditScreen(r.history); }},
    {ScreenId::LeagueEdit, [](BaseScreen& s, const R& r) { s.openLeagueEditScreen(r.history, r.page); }},
    {ScreenId::TeamEdit, [](BaseScreen& s, const R& r) { s.openTeamEditScreen(r.history); }},
    {ScreenId::TradeOffer, [](BaseScreen& s, const R& r) { s.openTradeOfferScreen(r.history); }},
    {ScreenId::Search, [](BaseScreen& s, const R& r) { s.openSearchScreen(r.history, USHORT(r.page)); }},
    {ScreenId::GameReport, [](BaseScreen& s, const R&) { s.openGameReportScreen(); }},
    {ScreenId::GamePreview, [](BaseScreen& s, const R&) { s.openGamePreviewScreen(); }},
    {ScreenId::TeamStaff, [](BaseScreen& s, const R& r) { s.openTeamStaffScreen(r.history); }},
    {ScreenId::StaffFreeAgents, [](BaseScreen& s, const R& r) { s.openStaffFreeAgentsScreen(r.history); }},
    {ScreenId::Scouting, [](BaseScreen& s, const R& r) { s.openScoutingScreen(r.history); }},
    {ScreenId::LeagueInfo, [](BaseScreen& s, const R& r) { s.openLeagueInfoScreen(r.history); }},
    {ScreenId::Draft, [](BaseScreen& s, const R& r) { s.openDraftScreen(r.history); }},
    {ScreenId::StaffInfo, [](BaseScreen& s, const R& r) { s.openStaffInfoScreen(r.history); }},
    {ScreenId::NextSeason, [](BaseScreen& s, const R& r) { s.openNextSeasonScreen(r.history); }},
    {ScreenId::ManagerOptions, [](BaseScreen& s, const R& r) { s.openManagerOptionsScreen(r.history); }},
    {ScreenId::ContractOffer, [](BaseScreen& s, const R& r) { s.openContractOfferScreen(r.history); }},
    {ScreenId::LeagueRoster, [](BaseScreen& s, const R& r) { s.openLeagueRosterScreen(r.history, r.page); }},
    {ScreenId::ProtectPlayers, [](BaseScreen& s, const R& r) { s.openProtectPlayersScreen(r.history); }},
    {ScreenId::RemovePlayers, [](BaseScreen& s, const R& r) { s.openRemovePlayersScreen(r.history); }},
    {ScreenId::LeagueHome, [](BaseScreen& s, const R& r) { s.openLeagueHomeScreen(r.history); }},
    {ScreenId::TeamHome, [](BaseScreen& s, const R& r) { s.openTeamHomeScreen(r.history); }},
    {ScreenId::SalaryObligations, [](BaseScreen& s, const R& r) { s.openSalaryObligationsScreen(r.history, r.flag); }},
    {ScreenId::TeamSchedule, [](BaseScreen& s, const R& r) { s.openTeamScheduleScreen(r.history); }},
    {ScreenId::PossibleFreeAgents, [](BaseScreen& s, const R& r) { s.openPossibleFreeAgentsScreen(r.history); }},
    {ScreenId::LeagueEvents, [](BaseScreen& s, const R& r) { s.openLeagueEventsScreen(r.history); }},
    {ScreenId::LeagueStats, [](BaseScreen& s, const R& r) { s.openLeagueStatsScreen(r.history, r.page); }},
    {ScreenId::UnsignedDraftees, [](BaseScreen& s, const R& r) { s.openUnsignedDrafteesScreen(r.history); }},
    {ScreenId::ActiveScouting, [](BaseScreen& s, const R& r) { s.openActiveScoutingScreen(r.history); }},
    {ScreenId::DraftLog, [](BaseScreen& s, const R& r) { s.openDraftLogScreen(r.history); }},
    {ScreenId::Boxscore, [](BaseScreen& s, const R& r) { s.openBoxscoreScreen(r.history, r.flag); }},
    {ScreenId::Sim, [](BaseScreen& s, const R&) { s.openSimScreen(); }},
    {ScreenId::LeagueSettings, [](BaseScreen& s, const R& r) { s.openLeagueSettingsScreen(r.history); }},
    {ScreenId::World, [](BaseScreen& s, const R& r) { s.openWorldScreen(r.history); }},
    {ScreenId::WorldRanking, [](BaseScreen& s, const R& r) { s.openWorldRankingScreen(r.history); }},
    {ScreenId::TransferCenter, [](BaseScreen& s, const R& r) { s.openTransferCenterScreen(r.history, r.flag); }},
    {ScreenId::TransferSummary, [](BaseScreen& s, const R& r) { s.openTransferSummaryScreen(r.history); }},
    {ScreenId::JobOffers, [](BaseScreen& s, const R& r) { s.openJobOffersScreen(r.history); }},
    {ScreenId::ApplyForJob, [](BaseScreen& s, const R& r) { s.openApplyForJobScreen(r.history); }},
    {ScreenId::TeamTransactions, [](BaseScreen& s, const R& r) { s.openTeamTransactionsScreen(r.history); }},
    {ScreenId::Settings, [](BaseScreen& s, const R& r) { s.openGameSettingsScreen(r.history, r.page); }},
    {ScreenId::Game, [](BaseScreen& s, const R&) { s.openGameScreen(); }},
    {ScreenId::MilestoneWatch, [](BaseScreen& s, const R& r) { s.openMilestoneWatchScreen(r.history, r.page); }},
    {ScreenId::Hof, [](BaseScreen& s, const R& r) { s.openHofScreen(r.history, r.page); }},
    {ScreenId::GameStats, [](BaseScreen& s, const R&) { s.openGameStatsScreen(); }},
    {ScreenId::Credits, [](BaseScreen& s, const R&) { s.openCreditsScreen(); }},
    {ScreenId::BoardConfidence, [](BaseScreen& s, const R& r) { s.openBoardConfidenceScreen(r.history); }},
    {ScreenId::TeamHistoryCareer, [](BaseScreen& s, const R& r) { s.openTeamHistoryCareerScreen(r.history); }},
    {ScreenId::TeamHistorySeason, [](BaseScreen& s, const R& r) { s.openTeamHistorySeasonScreen(r.history, r.year); }},
    {ScreenId::TeamHistoryLeaderboards, [](BaseScreen& s, const R& r) { s.openTeamHistoryLeaderboardsScreen(r.history); }},
    {ScreenId::TeamHistoryLeaderboardsCareer, [](BaseScreen& s, const R& r) { s.openTeamHistoryLeaderboardsCareerScreen(r.history, r.page); }},
    {ScreenId::TeamHistoryLeaderboardsSeason, [](BaseScreen& s, const R& r) { s.openTeamHistoryLeaderboardsSeasonScreen(r.history, r.page); }},
    {ScreenId::TeamHistoryPlayerindex, [](BaseScreen& s, const R& r) { s.openTeamHistoryPlayerindexScreen(r.history); }},
    {ScreenId::TeamHistoryStaffindex, [](BaseScreen& s, const R& r) { s.openTeamHistoryStaffindexScreen(r.history); }},
    {ScreenId::LeagueHistoryCareer, [](BaseScreen& s, const R& r) { s.openLeagueHistoryCareerScreen(r.history); }},
    {ScreenId::LeagueHistoryAllstar, [](BaseScreen& s, const R& r) { s.openLeagueHistoryAllstarScreen(r.history); }},
    {ScreenId::LeagueHistoryLeaderboards, [](BaseScreen& s, const R& r) { s.openLeagueHistoryLeaderboardsScreen(r.history); }},
    {ScreenId::LeagueHistoryGameRecords, [](BaseScreen& s, const R& r) { s.openLeagueHistoryGameRecordsScreen(r.history); }},
    {ScreenId::LeagueHistoryGameRecordsRookie, [](BaseScreen& s, const R& r) { s.openLeagueHistoryGameRecordsRookieScreen(r.history); }},
    {ScreenId::LeagueHistoryLeaderboardsCareer, [](BaseScreen& s, const R& r) { s.openLeagueHistoryLeaderboardsCareerScreen(r.history, r.page); }},
    {ScreenId::LeagueHistoryLeaderboardsSeason, [](BaseScreen& s, const R& r) { s.openLeagueHistoryLeaderboardsSeasonScreen(r.history, r.page); }},
    {ScreenId::LeagueHistoryPlayerindex, [](BaseScreen& s, const R& r) { s.openLeagueHistoryPlayerindexScreen(r.history); }},
    {ScreenId::LeagueHistoryStaffindex, [](BaseScreen& s, const R& r) { s.openLeagueHistoryStaffindexScreen(r.history); }},
    {ScreenId::LeagueHistoryAwards, [](BaseScreen& s, const R& r) { s.openLeagueHistoryAwardsScreen(r.history, r.page); }},
    {ScreenId::LeagueHistorySeason, [](BaseScreen& s, const R& r) { s.openLeagueHistorySeasonScreen(r.history, r.year); }},
    {ScreenId::LeagueHistorySeasonDraft, [](BaseScreen& s, const R& r) { s.openLeagueHistorySeasonDraftScreen(r.history, r.year, r.item); }},
    {ScreenId::LeagueHistorySeasonStandings, [](BaseScreen& s, const R& r) { s.openLeagueHistorySeasonStandingsScreen(r.history, r.year); }},
    {ScreenId::LeagueHistorySeasonPlayoffs, [](BaseScreen& s, const R& r) { s.openLeagueHistorySeasonPlayoffsScreen(r.history, r.year, r.item); }},
    {ScreenId::TeamHistorySeasonDraft, [](BaseScreen& s, const R& r) { s.openTeamHistorySeasonDraftScreen(r.history, r.year); }},
    {ScreenId::TeamHistoryGameRecords, [](BaseScreen& s, const R& r) { s.openTeamHistoryGameRecordsScreen(r.history, r.flag, r.flag2); }},
    {ScreenId::GmLeaderboards, [](BaseScreen& s, const R& r) { s.openGmLeaderboardsScreen(r.history); }},
    {ScreenId::GameFinal, [](BaseScreen& s, const R&) { s.openGameFinalScreen(); }},
    {ScreenId::Achievements, [](BaseScreen& s, const R&) { s.openAchievementsScreen(); }},
    {ScreenId::CentralScouting, [](BaseScreen& s, const R& r) { s.openCentralScoutingScreen(r.history, r.page); }},
    {ScreenId::DepthCharts, [](BaseScreen& s, const R& r) { s.openDepthChartsScreen(r.history); }},
    {ScreenId::TeamHistoryAlumni, [](BaseScreen& s, const R& r) { s.openTeamHistoryAlumniScreen(r.history); }},
    {ScreenId::TeamData, [](BaseScreen& s, const R& r) { s.openTeamDataScreen(r.history); }},
    {ScreenId::LeagueData, [](BaseScreen& s, const R& r) { s.openLeagueDataScreen(r.history); }},
    {ScreenId::TeamHistoryJerseyNumbers, [](BaseScreen& s, const R& r) { s.openTeamHistoryJerseyNumbersScreen(r.history); }},
};

const RowOpener* openerOf(ScreenId id)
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

bool BaseScreen::canOpen(ScreenId screen) const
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
