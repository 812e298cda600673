// The season upload: the manager's season collected into a log event and sent through the online client.
#include "services/season_upload.h"

#include "database/database.h"
#include "world/game_settings.h"
#include "world/personal.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

namespace {
constexpr int32_t kRegularSeason = 1;
constexpr int32_t kPlayoffs = 5;
}  // namespace

bool collectSeasonUpload(const CPersonal& manager, EventAttributes& attributes)
{
    if (!g_WorldState)
        return false;
    const CTeam* team = CTeam::get(manager.teamId);
    if (!team)
        return false;
    const int32_t season = g_WorldState->current_year;
    const StaffSeasonRecord* record =
        manager.FindSeasonRecord(team->GetLeagueId(), -1, manager.teamId, season, kRegularSeason);
    if (!record)
        return false;
    // Playoff records are kept by competition: any of the season's with this club counts.
    const StaffSeasonRecord* playoffs = nullptr;
    for (const StaffSeasonRecord* r : manager.seasonRecords)
        if (r && r->year == season && r->teamId == manager.teamId && r->gameKind == kPlayoffs &&
            (!playoffs || r->champion))
            playoffs = r;
    attributes = EventAttributes();
    attributes.integers[QStringLiteral("season_score")] = record->score;
    attributes.integers[QStringLiteral("season_year")] = season;
    attributes.integers[QStringLiteral("team_wins")] = record->wins;
    attributes.integers[QStringLiteral("team_losses")] = record->losses;
    attributes.integers[QStringLiteral("team_otlosses")] = record->overtimeLosses;
    attributes.integers[QStringLiteral("team_points")] = record->points;
    attributes.flags[QStringLiteral("team_made_playoffs")] = playoffs != nullptr;
    attributes.flags[QStringLiteral("team_won_playoffs")] = playoffs && playoffs->champion;
    attributes.texts[QStringLiteral("team_name")] = team->GetName();
    attributes.texts[QStringLiteral("world_id")] = QString::number(quint64(g_WorldState->created_time));
    return true;
}

void OnlineSeasonReporter::postSeasonScore(const CPersonal& manager)
{
    if (!ONLINE_BACKEND || !ONLINE_BACKEND->isAuthenticated())
        return;
    if (!g_GameSettings || !g_GameSettings->challenge_mode)
        return;
    EventAttributes attributes;
    if (collectSeasonUpload(manager, attributes) && ONLINE_BACKEND->addSeason(attributes))
        ++sent;
}
