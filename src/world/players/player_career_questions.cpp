// A player's career questions: his club's league, all-star selection, season lines by league kind, Hall of Fame
// and salary.
#include "world/players/player.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "world/players/contract.h"
#include "world/leagues/league.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

namespace {

constexpr uint16_t kAllStarKind = 2;

CLeague* leagueAt(int32_t id)
{
    // The id is used as an index into the league list; one outside it gives null, so callers must
    // check the result.
    return id >= 0 && id < g_LeagueList.size() ? g_LeagueList.at(id) : nullptr;
}

// Calls visit(year, league id, kind) for each of his season lines, newest first.
template <class Visit>
bool anySeasonLine(const CPlayer& player, Visit&& visit)
{
    // The position he has now decides which list is read; lines in the other list are not visited.
    // A visitor that returns true ends the walk, one that returns false sees every line. Null
    // entries are skipped.
    if (player.Position == POSITION_GOALIE) {
        for (int i = player.GoalieSeasonLines.size() - 1; i >= 0; --i) {
            const GoalieSeasonLine* line = player.GoalieSeasonLines.at(i);
            if (line && visit(line->year, line->leagueId, line->gameKind))
                return true;
        }
        return false;
    }
    for (int i = player.SkaterSeasonLines.size() - 1; i >= 0; --i) {
        const SkaterSeasonLine* line = player.SkaterSeasonLines.at(i);
        if (line && visit(line->year, line->leagueId, line->gameKind))
            return true;
    }
    return false;
}

}  // namespace

CLeague* CPlayer::GetTeamLeague() const
{
    const CTeam* team = teamAt(g_TeamList, teamId);
    // Null when no team is found for teamId or the team's league id is outside the list.
    return team ? leagueAt(team->GetLeagueId()) : nullptr;
}

bool CPlayer::IsAllStarThisSeason() const
{
    const CLeague* league = GetTeamLeague();
    if (!league || !g_WorldState)
        return false;
    const int32_t year = g_WorldState->current_year;
    return anySeasonLine(*this, [&](uint16_t y, uint16_t l, uint16_t kind) {
        // Only a selection in the league of his present team counts, so one earned this year in
        // another league is not found.
        return kind == kAllStarKind && int32_t(y) == year && int32_t(l) == league->m_iId;
    });
}

bool CPlayer::HasCollegeSeasonLine() const
{
    return CountCollegeSeasonLines() > 0;
}

uint16_t CPlayer::CountCollegeSeasonLines() const
{
    uint16_t count = 0;
    // Returning false keeps the walk going to the end. Lines are counted, not seasons, and game
    // kind is ignored, so two college lines from one year count as 2. A league id that finds no
    // league adds nothing.
    anySeasonLine(*this, [&count](uint16_t, uint16_t l, uint16_t) {
        const CLeague* league = leagueAt(l);
        count = uint16_t(count + (league && league->m_iLeagueType == LEAGUE_COLLEGE));
        return false;
    });
    return count;
}

uint16_t CPlayer::CountSeniorSeasonLines() const
{
    uint16_t count = 0;
    // Same full walk as the college count, with the senior league type as the test.
    anySeasonLine(*this, [&count](uint16_t, uint16_t l, uint16_t) {
        const CLeague* league = leagueAt(l);
        count = uint16_t(count + (league && league->m_iLeagueType == LEAGUE_SENIOR));
        return false;
    });
    return count;
}

uint16_t CPlayer::CountSeasonLinesInLeague(int32_t leagueId) const
{
    uint16_t count = 0;
    anySeasonLine(*this, [&count, leagueId](uint16_t, uint16_t l, uint16_t) {
        // Compares ids without looking the league up, so an id no longer in the league list can
        // still match. A negative leagueId matches nothing, because the stored id is unsigned.
        count = uint16_t(count + (int32_t(l) == leagueId));
        return false;
    });
    return count;
}

bool CPlayer::IsInHallOfFame() const
{
    // The inductees are pairs {retired-list index, induction year}; an id only names him when that entry of
    // the retired list is this very record.
    const QList<int32_t>& inductees = g_HallOfFame.m_lInductees;
    // Steps by two to read only the indexes; otherwise an induction year could be taken for a list
    // index.
    for (int i = 0; i < inductees.size(); i += 2) {
        const int32_t index = inductees.at(i);
        if (index >= 0 && index < g_RetiredPlayerList.size() && g_RetiredPlayerList.at(index) == this)
            return true;
    }
    return false;
}

int32_t CPlayer::GetOrganisationSalary() const
{
    const Contract* contract = GetContract(false, false);
    // Asks for the salary under FranchiseId rather than teamId; a player without a contract counts
    // as 0.
    return contract ? contract->GetSalaryForTeam(FranchiseId) : 0;
}
