// A team's points percentage, its points rate over its last games, the seasons since its last title or playoff
// appearance, its rank by last season's goals and its distance to the playoff line.
#include "world/teams/team.h"

#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/standings_order.h"
#include "world/orders/calendar_orders.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <algorithm>
#include <cmath>

namespace {

CLeague* leagueOf(const CTeam& team)
{
    const int32_t id = team.GetLeagueId();
    return id >= 0 && id < g_LeagueList.size() ? g_LeagueList.at(id) : nullptr;
}

// Points a game gave the team by the rules: the kind of win, or an overtime or shoot-out loss; a game that
// ended level counts as a loss.
int gamePoints(const Game& game, int32_t teamId, const LeagueRules& rules)
{
    const bool home = int32_t(game.m_nHomeTeamId) == teamId;
    const int own = home ? game.m_nHomeGoals : game.m_nAwayGoals;
    const int other = home ? game.m_nAwayGoals : game.m_nHomeGoals;
    const bool shootout = game.HasShootout();
    const bool overtime = !shootout && game.HasOvertime();
    if (own > other)
        return shootout ? rules.PointsWinPenaltys : overtime ? rules.PointsWinOvertime : rules.PointsWin;
    return shootout ? rules.PointsLossPenaltys : overtime ? rules.PointsLossOvertime : 0;
}

}  // namespace

double CTeam::GetPointsPercentage() const
{
    const CLeague* league = leagueOf(*this);
    if (!league)
        return 0.0;
    const int rulesIndex = league->GetRulesIndex();
    const LeagueRules* rules = rulesIndex < g_RulesList.size() ? g_RulesList.at(rulesIndex) : nullptr;
    const uint16_t games = currentStatLine.GetGamesPlayed();
    // A rules record that gives nothing for a win has no maximum to measure against.
    if (!rules || games == 0 || rules->PointsWin <= 0)
        return 0.0;
    return double(currentStatLine.points) / (double(games) * double(rules->PointsWin));
}

uint16_t CTeam::GetRecentPointsRate(uint16_t games) const
{
    const CLeague* league = leagueOf(*this);
    if (!league || games == 0)
        return 0;
    const int rulesIndex = league->GetRulesIndex();
    const LeagueRules* rules = rulesIndex < g_RulesList.size() ? g_RulesList.at(rulesIndex) : nullptr;
    // Without points for a regulation win there is no scale to measure the rate on.
    if (!rules || rules->PointsWin <= 0)
        return 0;
    QList<const Game*> played;
    for (const Game* game : league->m_lGames) {
        if (game && game->m_bPlayed && (int32_t(game->m_nHomeTeamId) == id || int32_t(game->m_nAwayTeamId) == id))
            played << game;
    }
    std::stable_sort(played.begin(), played.end(), LessByGameDate);
    int64_t points = 0;
    const int first = std::max(0, int(played.size()) - int(games));
    for (int i = int(played.size()) - 1; i >= first; --i)
        points += gamePoints(*played.at(i), id, *rules);
    // The divisor stays at `games` even when fewer have been played.
    const double rate = double(points) / (double(games) * rules->PointsWin) * 1000.0;
    return uint16_t(std::clamp(std::floor(rate + 0.5), 0.0, 65535.0));
}

uint16_t CTeam::GetSeasonsSinceSuccess(bool championship) const
{
    const CLeague* league = leagueOf(*this);
    const CTournament* playoffs = league ? league->GetPlayoffTournament() : nullptr;
    if (playoffs && playoffs->GetChampion() == id)
        return 0;
    int32_t latest = -1;
    bool found = false;
    for (const TeamSeasonRecord* record : seasonRecords) {
        if (!record || record->leagueId != leagueId || !(championship ? record->champion : record->playoffParticipant))
            continue;
        if (!found || record->seasonYear > latest)
            latest = record->seasonYear;
        found = true;
    }
    if (!found)
        return uint16_t(seasonRecords.size());
    return g_WorldState ? uint16_t(std::max(0, g_WorldState->current_year - latest)) : 0;
}

int32_t CTeam::GetPointsBehindPlayoffLine()
{
    CTeam& club = *this;
    CLeague* league = leagueOf(club);
    const CTournament* playoffs = league ? league->GetPlayoffTournament() : nullptr;
    if (!playoffs)
        return 0;
    QList<CTeam*> clubs;
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->leagueId == club.leagueId)
            clubs.append(team);
    // The number of places the bracket's seeding line lies below: four for a semi-final start, else two.
    const int places = playoffs->m_iFirstRound == ROUND_SEMI_FINALS ? 4 : 2;

    int line = 0;  // 1-based place within the group; 0 when the group has none
    int32_t groupConference = -1;
    int32_t groupDivision = -1;
    switch (playoffs->GetBracketGrouping()) {
    case 1: {
        league->CalculateStandings(club.conferenceIndex, -1, playoffs->GetSeedingMode(), false);
        const int groups = league->GetNumberOfConferences();
        line = groups > 0 ? places / groups : 0;
        groupConference = club.conferenceIndex;
        break;
    }
    case 2: {
        league->CalculateStandings(-1, club.divisionIndex, 1, false);
        const int groups = league->GetNumberOfDivisions();
        line = groups > 0 ? places / groups : 0;
        groupDivision = club.divisionIndex;
        break;
    }
    default:
        league->CalculateStandings(-1, -1, playoffs->GetSeedingMode(), false);
        line = places;
        break;
    }
    std::stable_sort(clubs.begin(), clubs.end(), LessByStandingsPosition);
    // A group with fewer clubs than the line's place has its last club on the line.
    int linePoints = 0;
    int seen = 0;
    for (const CTeam* team : qAsConst(clubs)) {
        if (line <= 0)
            break;
        if (groupConference >= 0 && team->conferenceIndex != groupConference)
            continue;
        if (groupDivision >= 0 && team->divisionIndex != groupDivision)
            continue;
        linePoints = team->currentStatLine.points;
        if (++seen == line)
            break;
    }
    return linePoints - int32_t(club.currentStatLine.points);
}

namespace {

// The first record of that season in that league, in list order; null when none.
const TeamSeasonRecord* seasonRecordIn(const CTeam& team, int year, int32_t leagueId)
{
    for (const TeamSeasonRecord* record : team.seasonRecords)
        if (record && record->seasonYear == year && record->leagueId == leagueId)
            return record;
    return nullptr;
}

}  // namespace

uint16_t CTeam::GetLastSeasonGoalsRank(bool goalsAllowed) const
{
    const int year = (g_WorldState ? g_WorldState->current_year : 0) - 1;
    const int counter = goalsAllowed ? TeamCounter::GoalsAgainst : TeamCounter::Goals;
    const TeamSeasonRecord* own = seasonRecordIn(*this, year, leagueId);
    uint16_t joined = 0;
    uint16_t better = 0;
    for (const CTeam* other : qAsConst(g_TeamList)) {
        const TeamSeasonRecord* record = other ? seasonRecordIn(*other, year, leagueId) : nullptr;
        if (!record)
            continue;
        ++joined;
        if (!own || other == this)
            continue;
        const int goals = record->statLine.statCounters[counter];
        const int ownGoals = own->statLine.statCounters[counter];
        if (goalsAllowed ? goals < ownGoals : goals > ownGoals)
            ++better;
    }
    return own ? uint16_t(better + 1) : joined;
}
