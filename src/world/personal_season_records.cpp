// A staff member's season records of games: finding them, numbering them and adding a game's result.
#include "world/personal.h"

#include "world/leagues/game.h"
#include "world/world_state.h"

namespace {

// The record kind of a game type; 0 for the types whose staff results are not kept.
int staffRecordKind(int gameType)
{
    switch (gameType) {
    case GAME_REGULAR_SEASON: return 1;
    case GAME_PRESEASON: return 4;
    case GAME_PLAYOFFS: return 5;
    case GAME_RELEGATION: return 8;
    default: return 0;
    }
}

}  // namespace

StaffSeasonRecord* CPersonal::FindSeasonRecord(int32_t leagueId, int32_t competitionId, int32_t teamIdToFind,
                                               int32_t season, int32_t kind) const
{
    for (StaffSeasonRecord* record : seasonRecords) {
        if (!record || record->year != season || record->teamId != teamIdToFind || record->gameKind != kind)
            continue;
        if (leagueId == 9999 ? record->competitionId == competitionId : record->leagueId == leagueId)
            return record;
    }
    return nullptr;
}

uint16_t CPersonal::GetNextSeasonRecordOrder(int32_t leagueId, int32_t season, int32_t kind) const
{
    int next = 0;
    for (const StaffSeasonRecord* record : seasonRecords) {
        if (!record || record->year != season || record->gameKind != kind)
            continue;
        if (leagueId != -1 && record->leagueId != leagueId)
            continue;
        next = qMax(next, record->stint + 1);
    }
    return uint16_t(next);
}

void CPersonal::AddGameToSeasonRecord(const StaffSeasonRecord& result, const Game& game)
{
    const int kind = staffRecordKind(game.m_nType);
    if (kind == 0)
        return;
    const int32_t season = g_WorldState ? g_WorldState->current_year : 0;
    const bool tournamentGame = game.m_nType == GAME_PLAYOFFS || game.m_nType == GAME_RELEGATION;
    const int32_t leagueId = tournamentGame ? 9999 : game.m_iLeagueId;
    StaffSeasonRecord* record = FindSeasonRecord(leagueId, game.m_iTournamentId, result.teamId, season, kind);
    if (!record) {
        record = new StaffSeasonRecord();
        record->year = uint16_t(season);
        record->teamId = result.teamId;
        record->leagueId = uint16_t(leagueId);
        record->gameKind = uint16_t(kind);
        record->competitionId = tournamentGame ? game.m_iTournamentId : -1;
        record->job = uint16_t(job);
        record->stint = GetNextSeasonRecordOrder(game.m_iLeagueId, season, kind);
        seasonRecords.append(record);
    }
    // The record keeps its own key and job: only the counters of the game are added.
    record->AddCounters(result);
}
