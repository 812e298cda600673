// Status tests of a player that roster rules ask: whether he is a rookie and whether he counts against the
// active-roster limit.
#include "world/players/player.h"

#include "foundation/globals.h"
#include "world/players/contract.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QSet>

namespace {

constexpr uint16_t kRegularSeasonLine = 1;

const CLeague* leagueAt(int32_t id)
{
    return id >= 0 && id < g_LeagueList.size() ? g_LeagueList.at(id) : nullptr;
}

const CTeam* clubAt(int32_t id)
{
    return id >= 0 && id < g_TeamList.size() ? g_TeamList.at(id) : nullptr;
}

const LeagueRules* rulesOfLeague(const CLeague* league)
{
    return league && league->GetRulesIndex() < g_RulesList.size() ? g_RulesList.at(league->GetRulesIndex())
                                                                    : nullptr;
}

// The rules record keeps the rookie age limit in its age rule value and the two-way recall rule in its first
// option flag.
int32_t rookieAgeLimit(const LeagueRules* rules)
{
    return rules ? int32_t(rules->AgeRuleValue) : 0;
}

bool usesTwoWayRecallRule(const LeagueRules& rules)
{
    return rules.OptionFlag1;
}

template <class Line>
void countEarlierGames(const QList<Line*>& lines, const CLeague& league, int32_t leagueId, int season, int& games,
                       QSet<int>& seasons)
{
    for (const Line* line : lines) {
        if (!line || line->gameKind != kRegularSeasonLine || int(line->year) >= season)
            continue;
        const CLeague* played = leagueAt(line->leagueId);
        // Games at this league's level or above count; those of weaker leagues do not.
        if (int32_t(line->leagueId) != leagueId && !(played && played->m_dLevel > league.m_dLevel - 0.1))
            continue;
        games += line->gamesPlayed;
        seasons.insert(line->year);
    }
}

}  // namespace

bool CPlayer::IsRookie(int32_t leagueId) const
{
    const CLeague* league = leagueAt(leagueId);
    if (!league)
        return false;
    const LeagueRules* rules = rulesOfLeague(league);
    const int32_t limit = rookieAgeLimit(rules);
    const int season = g_WorldState ? g_WorldState->current_year : 0;
    const int age = GetAgeAtSeptember15(season);
    const QString abbreviation = league->GetAbbreviation();
    if (Position == POSITION_GOALIE && abbreviation != QLatin1String("NHL") && abbreviation != QLatin1String("WHA"))
        return age <= limit + 2;
    if (limit > 0 && age > limit + (league->m_iLeagueType == LEAGUE_SENIOR ? 7 : 2))
        return false;
    int games = 0;
    QSet<int> seasons;
    if (Position == POSITION_GOALIE)
        countEarlierGames(GoalieSeasonLines, *league, leagueId, season, games, seasons);
    else
        countEarlierGames(SkaterSeasonLines, *league, leagueId, season, games, seasons);
    const int gameLimit = rules && rules->GetGamesPerTeam() < 51 ? 15 : 25;
    if (games == 0)
        return true;
    if (seasons.size() == 1)
        return games <= gameLimit;
    if (seasons.size() == 2)
        return games <= 6;
    return false;
}

bool CPlayer::CountsAgainstRosterLimit(const CTeam* team) const
{
    const CLeague* league = team ? leagueAt(team->leagueId) : nullptr;
    if (!league) {
        const CTeam* ownTeam = clubAt(teamId);
        league = ownTeam ? leagueAt(ownTeam->leagueId) : nullptr;
    }
    if (!league)
        return false;
    const LeagueRules* rules = rulesOfLeague(league);
    if (!rules || !usesTwoWayRecallRule(*rules))
        return true;
    if (const Contract* contract = GetContract(false, false)) {
        const CTeam* contractTeam = clubAt(contract->TeamId);
        const LeagueRules* contractRules = contractTeam ? rulesOfLeague(leagueAt(contractTeam->leagueId)) : nullptr;
        if (contract->IsTwoWayUnder(contractRules))
            return false;
    }
    const CTeam* organisation = clubAt(FranchiseId);
    return !(team && organisation && organisation->IsParentTeam(team->id));
}
