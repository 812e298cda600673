// CPersonal: the yearly retirement draw, the end of the human manager's career and the reputation a league asks.
#include "foundation/trace_log.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/storyline.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <cmath>

namespace {

// Storyline events that a retiring head coach and a retiring general manager start.
constexpr int32_t kHeadCoachRetiresEvent = 72;
constexpr int32_t kGeneralManagerRetiresEvent = 68;

CTeam* teamWithId(int32_t teamId)
{
    return teamId >= 0 && teamId < g_TeamList.size() ? g_TeamList.at(teamId) : nullptr;
}

CLeague* leagueOfTeam(const CTeam* team)
{
    if (!team || team->leagueId < 0 || team->leagueId >= g_LeagueList.size())
        return nullptr;
    return g_LeagueList.at(team->leagueId);
}

// A uniform whole number 1 to 101 (101 only when the draw is exactly 1), as a 16-bit value.
uint16_t drawPercent()
{
    return uint16_t(std::trunc(100.0 * g_Random.rand() + 1.0));
}

}  // namespace

bool CPersonal::CheckRetirement()
{
    int limit = 59;
    int factor = 10;
    if (job == JOB_GM_HEAD_COACH || job == JOB_GENERAL_MANAGER) {
        limit = 64;
    } else if (job == JOB_SCOUT) {
        limit = 64;
        factor = 5;
    }
    // At or below the limit the chance is 0 or less, which no draw of 1 or more reaches.
    const uint16_t r = drawPercent();
    if (int(r) > (int(GetAge()) - limit) * factor)
        return false;

    CTeam* team = teamWithId(teamId);
    if (!team && teamId >= 0 && g_trace_mode)
        writeTraceLine(QStringLiteral("CheckRetirement - Team -> NULL "), QString::number(teamId));
    if (team) {
        if (team->headCoachId == id)
            team->headCoachId = -1;
        if (team->generalManagerId == id)
            team->generalManagerId = -1;
        team->RemoveStaffMember(id);
    }
    CloseJobHistoryEntry();
    if (CLeague* league = leagueOfTeam(team); league && g_DATABASE) {
        // TriggerStorylineEvent does nothing while storylines are off.
        if (job == JOB_HEAD_COACH)
            g_DATABASE->TriggerStorylineEvent(kHeadCoachRetiresEvent, {{league, SOT_LEAGUE}, {this, SOT_MANAGER}});
        else if (job == JOB_GM_HEAD_COACH || job == JOB_GENERAL_MANAGER)
            g_DATABASE->TriggerStorylineEvent(kGeneralManagerRetiresEvent,
                                              {{league, SOT_LEAGUE}, {this, SOT_GENERAL_MANAGER}});
    }
    staffRetired = true;
    teamId = -1;
    return true;
}

bool CPersonal::IsCareerOver() const
{
    const StaffSeasonRecord* first = nullptr;
    for (const StaffSeasonRecord* record : seasonRecords) {
        if (record) {
            first = record;
            break;
        }
    }
    if (!first)
        return false;
    const int32_t currentYear = g_WorldState ? g_WorldState->current_year : 0;
    const uint16_t seasons = uint16_t(currentYear - int32_t(first->year));
    if (seasons >= 30)
        return true;
    if (seasons < 20)
        return false;
    const uint16_t r = drawPercent();
    return int(r) < 10 * int(seasons) - 195;
}

bool CPersonal::IsReputationBelowLeague(const CTeam* team) const
{
    const CLeague* league = leagueOfTeam(team);
    const double v = league ? league->m_dLevel : 0.0;
    const int r = reputation;
    if (v > 0.9)
        return true;
    if (v > 0.75)
        return r < 75;
    if (v > 0.6)
        return r < 50;
    if (v > 0.5)
        return r < 40;
    if (v > 0.4)
        return r < 35;
    return r < 20;
}
