// Status tests of a player that roster rules ask: rookie, roster-limit, affiliate, over-age, junior-status and
// protection tests, his season lines in a league and his place in trade offers and on the trading block.
#include "world/players/player.h"

#include "ai/trade_offer.h"
#include "foundation/globals.h"
#include "world/leagues/draft.h"
#include "world/players/player_contract_support.h"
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

// A major league plays at the top level (1.0) or within a tenth of it. Its goalies, like its skaters, stop being
// rookies by their earlier games; elsewhere a goalie is a rookie by his age alone.
constexpr double kMajorLeagueLevel = 0.9;

bool isMajorLeague(const CLeague& league)
{
    return league.m_dLevel >= kMajorLeagueLevel;
}

// The seasons of a player's earlier lines, told apart up to three: the rookie rule asks for one, two or more, and
// a game's recording asks it of every dressed player, so the count keeps no set.
class DistinctSeasons
{
public:
    void insert(int year)
    {
        if (m_count >= 3)
            return;
        for (int i = 0; i < m_count; ++i)
            if (m_years[i] == year)
                return;
        m_years[m_count++] = year;
    }
    int size() const { return m_count; }

private:
    int m_years[3] = {};
    int m_count = 0;
};

template <class Line>
void countEarlierGames(const QList<Line*>& lines, const CLeague& league, int32_t leagueId, int season, int& games,
                       DistinctSeasons& seasons)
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

// The players of a new world come without the seasons they played before it. One who was kOpeningVeteranAge or older
// on 15 September of the world's first season and played that season in the league or a stronger one was already
// an established professional there, as the opening rosters are drawn: his career before counts more seasons
// than a rookie may have. A player who reached the league only later is judged by his lines, as any other.
constexpr int kOpeningVeteranAge = 22;

template <class Line>
bool playedFirstSeasonAtLevel(const QList<Line*>& lines, const CLeague& league, int32_t leagueId, int firstSeason)
{
    bool played = false;
    for (const Line* line : lines) {
        if (!line || line->gameKind != kRegularSeasonLine || line->gamesPlayed == 0)
            continue;
        if (int(line->year) < firstSeason)
            return false;  // a career with its past on record
        if (int(line->year) != firstSeason)
            continue;
        const CLeague* playedIn = leagueAt(line->leagueId);
        if (int32_t(line->leagueId) == leagueId || (playedIn && playedIn->m_dLevel > league.m_dLevel - 0.1))
            played = true;
    }
    return played;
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
    if (Position == POSITION_GOALIE && !isMajorLeague(*league))
        return age <= limit + 2;
    if (limit > 0 && age > limit + (league->m_iLeagueType == LEAGUE_SENIOR ? 7 : 2))
        return false;
    int games = 0;
    DistinctSeasons seasons;
    if (Position == POSITION_GOALIE)
        countEarlierGames(GoalieSeasonLines, *league, leagueId, season, games, seasons);
    else
        countEarlierGames(SkaterSeasonLines, *league, leagueId, season, games, seasons);
    if (g_WorldState && g_WorldState->game_mode != 2 && seasons.size() < 3 &&
        GetAgeAtSeptember15(g_WorldState->start_year) >= kOpeningVeteranAge &&
        (Position == POSITION_GOALIE
             ? playedFirstSeasonAtLevel(GoalieSeasonLines, *league, leagueId, g_WorldState->start_year)
             : playedFirstSeasonAtLevel(SkaterSeasonLines, *league, leagueId, g_WorldState->start_year)))
        return false;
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

bool CPlayer::CanBeAssignedToAffiliate() const
{
    const Contract* contract = GetContract(false, false);
    if (!contract)
        return false;
    const CTeam* organisation = contracts::organisationOf(*this);
    const CLeague* league = contracts::leagueOfTeam(organisation);
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    if (rules && rules->MinorOption) {
        // The second minor-option switch lets imports go down as well.
        return GetAge() < rules->MinorOptionMaxAge && (rules->OptionFlag4 || !league->IsPlayerForeigner(this, organisation));
    }
    if (contract->JuniorTeamId >= 0 && contract->JuniorReturnAge > 0 &&
        int(GetAgeByYear(contracts::seasonYear())) < int(contract->JuniorReturnAge)) {
        const CTeam* juniorClub = CTeam::get(contract->JuniorTeamId);
        if (!juniorClub || !organisation || juniorClub->GetLeagueId() != organisation->GetLeagueId())
            return false;
    }
    return true;
}

bool CPlayer::IsOverAgePlayer(const CTeam* team) const
{
    const LeagueRules* rules = contracts::rulesOfTeam(team);
    return !retired && rules && rules->OveragePlayers > 0 && FranchiseId == team->GetId() &&
           int32_t(GetAgeByYear(contracts::seasonYear())) >= rules->GetMaximumAge();
}

bool CPlayer::IsJuniorStatusCompatible(const CLeague* league) const
{
    if (JuniorStatus == JUNIOR_STATUS_NONE)
        return true;
    if (!league)
        return false;
    const int32_t kind = league->m_iLeagueType;
    switch (JuniorStatus) {
    case JUNIOR_STATUS_COLLEGE:
        return kind == LEAGUE_EUROPEAN_JUNIOR || kind == LEAGUE_COLLEGE || kind == LEAGUE_JUNIOR_A;
    case JUNIOR_STATUS_MAJOR_JUNIOR:
        return kind == LEAGUE_MAJOR_JUNIOR || kind == LEAGUE_EUROPEAN_JUNIOR || kind == LEAGUE_JUNIOR_A;
    case JUNIOR_STATUS_EUROPEAN_JUNIOR:
        return kind == LEAGUE_EUROPEAN_JUNIOR;
    default:
        return false;
    }
}

namespace {

// Season lines of a player after the first one in his list: {year, league, games}.
template <class Line, class Visit>
void visitLaterLines(const QList<Line*>& lines, Visit visit)
{
    for (int i = 1; i < lines.size(); ++i)
        if (const Line* line = lines.at(i))
            visit(int(line->year), int32_t(line->leagueId), int(line->gamesPlayed));
}

}  // namespace

bool CPlayer::IsProtectionEligible(const CTeam* team, const Draft* draft) const
{
    if (!team || !draft)
        return false;
    if (FranchiseId != team->GetId() && GetLeagueRightsTeam(team->GetLeagueId()) != team->GetId())
        return false;
    if (draft->m_iMinimumAgeOne >= 0 && int32_t(GetAge()) < draft->m_iMinimumAgeOne)
        return false;
    const uint16_t mode = contracts::gameMode();
    if (mode == 1)
        return true;
    bool inLeague = false;
    QSet<int> strongSeasons;
    const auto visit = [&](int year, int32_t league, int games) {
        if (games > 0 && league == team->GetLeagueId())
            inLeague = true;
        if (games >= 10 && (league == 0 || league == 1))
            strongSeasons.insert(year);
    };
    if (Position == POSITION_GOALIE)
        visitLaterLines(GoalieSeasonLines, visit);
    else
        visitLaterLines(SkaterSeasonLines, visit);
    if (mode == 2)
        return GetAge() >= 23 || inLeague;
    if (strongSeasons.size() >= 2)
        return true;
    const Contract* contract = GetContract(false, false);
    return contract && (contract->NoTradeClause || contract->NoMovementClause);
}

bool CPlayer::HasSeasonLineInLeague(int32_t leagueId, int32_t year) const
{
    // Any season of the league: the kept answer, which reads only the lines added since it was last asked. The
    // signing checks ask it of every player whose rights a club holds, and his lines grow with his career.
    if (year == 0)
        return HasPlayedInLeague(leagueId);
    const auto matches = [&](int32_t lineLeague, int lineYear) {
        return lineLeague == leagueId && (year == 0 || lineYear == year);
    };
    for (int i = SkaterSeasonLines.size() - 1; i >= 0; --i)
        if (const SkaterSeasonLine* line = SkaterSeasonLines.at(i); line && matches(line->leagueId, line->year))
            return true;
    for (int i = GoalieSeasonLines.size() - 1; i >= 0; --i)
        if (const GoalieSeasonLine* line = GoalieSeasonLines.at(i); line && matches(line->leagueId, line->year))
            return true;
    return false;
}

bool CPlayer::IsInOpenTradeOffer() const
{
    // The open offers alone: the list keeps every slot it ever used, most of them closed late in a career.
    for (const TradeOffer* offer : openTradeOffers())
        if (offer->ContainsPlayer(*this))
            return true;
    return false;
}

bool CPlayer::IsOnTradingBlock() const
{
    const CLeague* league = contracts::leagueOfTeam(contracts::organisationOf(*this));
    return league && league->m_lTradingBlock.contains(const_cast<CPlayer*>(this));
}
