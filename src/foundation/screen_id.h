// The ids of the screens: the number each is known by in the back/next history, the messages' page links
// ("page#N") and the trace, which is why the values are fixed and a gap stays a gap.
#pragma once

#include <cstdint>

// Every screen id with its number, in number order: the enum below and the list of all ids are made from it, so a new
// screen is one line here (and its family's entry, which the screen-entries test requires of every id).
#define RKV_SCREEN_IDS(X) \
    X(Roster, 0) \
    X(Home, 1) \
    X(Tactics, 2) \
    X(TacticDepthCharts, 3) \
    X(TacticTemplates, 4) \
    X(GameTactics, 5) \
    X(Finance, 6) \
    X(Lineup, 7) \
    X(GameLineup, 8) \
    X(Standings, 9) \
    X(Schedule, 10) \
    X(ManagerNews, 12) \
    X(PlayerInfo, 13) \
    X(PlayerEdit, 15) \
    X(PersonalEdit, 16) \
    X(LeagueEdit, 17) \
    X(TeamEdit, 18) \
    X(TradeOffer, 19) \
    X(Search, 20) \
    X(GameReport, 21) \
    X(GamePreview, 22) \
    X(TeamStaff, 23) \
    X(StaffFreeAgents, 24) \
    X(Scouting, 26) \
    X(LeagueInfo, 27) \
    X(Draft, 28) \
    X(StaffInfo, 29) \
    X(NextSeason, 30) \
    X(ManagerOptions, 31) \
    X(ContractOffer, 32) \
    X(LeagueRoster, 36) \
    X(ProtectPlayers, 37) \
    X(RemovePlayers, 38) \
    X(LeagueHome, 39) \
    X(TeamHome, 40) \
    X(SalaryObligations, 41) \
    X(TeamSchedule, 42) \
    X(PossibleFreeAgents, 43) \
    X(LeagueEvents, 44) \
    X(LeagueStats, 45) \
    X(UnsignedDraftees, 46) \
    X(ActiveScouting, 47) \
    X(DraftLog, 48) \
    X(Boxscore, 49) \
    X(Sim, 50) \
    X(LeagueSettings, 51) \
    X(World, 52) \
    X(WorldRanking, 53) \
    X(TransferCenter, 54) \
    X(TransferSummary, 55) \
    X(JobOffers, 56) \
    X(ApplyForJob, 57) \
    X(TeamTransactions, 58) \
    X(Settings, 59) \
    X(Game, 60) \
    X(MilestoneWatch, 61) \
    X(Hof, 62) \
    X(GameStats, 63) \
    X(Credits, 64) \
    X(BoardConfidence, 65) \
    X(TeamHistoryCareer, 66) \
    X(TeamHistorySeason, 67) \
    X(TeamHistoryLeaderboards, 68) \
    X(TeamHistoryLeaderboardsCareer, 69) \
    X(TeamHistoryLeaderboardsSeason, 70) \
    X(TeamHistoryPlayerindex, 71) \
    X(TeamHistoryStaffindex, 72) \
    X(LeagueHistoryCareer, 73) \
    X(LeagueHistoryAllstar, 74) \
    X(LeagueHistoryLeaderboards, 75) \
    X(LeagueHistoryGameRecords, 76) \
    X(LeagueHistoryGameRecordsRookie, 77) \
    X(LeagueHistoryLeaderboardsCareer, 78) \
    X(LeagueHistoryLeaderboardsSeason, 79) \
    X(LeagueHistoryPlayerindex, 80) \
    X(LeagueHistoryStaffindex, 81) \
    X(LeagueHistoryAwards, 82) \
    X(LeagueHistorySeason, 83) \
    X(LeagueHistorySeasonDraft, 84) \
    X(LeagueHistorySeasonStandings, 85) \
    X(LeagueHistorySeasonPlayoffs, 86) \
    X(TeamHistorySeasonDraft, 87) \
    X(TeamHistoryGameRecords, 88) \
    X(GmLeaderboards, 89) \
    X(Start, 90) \
    X(GameFinal, 91) \
    X(Achievements, 92) \
    X(CentralScouting, 93) \
    X(DepthCharts, 94) \
    X(TeamHistoryAlumni, 95) \
    X(TeamData, 96) \
    X(LeagueData, 97) \
    X(TeamHistoryJerseyNumbers, 98)

enum class ScreenId : int16_t
{
    None = -1,
#define RKV_SCREEN_ID_ENUMERATOR(name, number) name = number,
    RKV_SCREEN_IDS(RKV_SCREEN_ID_ENUMERATOR)
#undef RKV_SCREEN_ID_ENUMERATOR
};

// Every screen id, in number order.
constexpr ScreenId kScreenIds[] = {
#define RKV_SCREEN_ID_ITEM(name, number) ScreenId::name,
    RKV_SCREEN_IDS(RKV_SCREEN_ID_ITEM)
#undef RKV_SCREEN_ID_ITEM
};

// The number a screen id is stored and written as (history values, page links, trace lines).
constexpr int screenNumber(ScreenId id) { return int(id); }
// The screen id of a stored number, unchecked: whether it names a screen is the screen table's question.
constexpr ScreenId screenIdOfNumber(int number) { return static_cast<ScreenId>(number); }
