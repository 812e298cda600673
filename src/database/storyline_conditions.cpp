// Storyline role condition tests over the world's records; codes without a meaning here pass.
#include "database/storyline_conditions.h"

#include "foundation/globals.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/person.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/state.h"
#include "world/teams/team.h"
#include "world/world_state.h"
#include "world/arena.h"
#include "world/players/contract.h"
#include "world/leagues/game.h"
#include "world/game_settings.h"
#include "world/injury_type.h"
#include "world/tournaments/tournament.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/standings_order.h"

#include <QtCore/QtMath>
#include <algorithm>
#include <cmath>

namespace {

// Gives an invalid date while there is no world state. An invalid QDate reports year and month 0,
// so an unchecked "at most" test would pass on it; callers therefore test isValid first.
QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

// Any non-zero value asks for the property to hold and zero asks for it to be absent: value 0 with
// a false property passes, value 1 with a false property fails.
bool flagMatches(int16_t value, bool property)
{
    return (value != 0) == property;
}

// Ids are positions in the global lists here and in the two look-ups below. An id such as -1 or
// one past the end gives null, and the entry found may be null too, so results are tested before
// use.
CTeam* teamAt(int32_t id)
{
    return (id >= 0 && id < g_TeamList.size()) ? g_TeamList.at(id) : nullptr;
}

CLeague* leagueAt(int32_t id)
{
    return (id >= 0 && id < g_LeagueList.size()) ? g_LeagueList.at(id) : nullptr;
}

City* cityAt(int32_t id)
{
    return (id >= 0 && id < g_CityList.size()) ? g_CityList.at(id) : nullptr;
}

// The figure stays a double, so a fraction can fail both neighbouring tests: 49.5 is neither at
// least 50 nor at most 49.
bool atLeast(double figure, int v) { return figure >= v; }
bool atMost(double figure, int v) { return figure <= v; }

// Days from the date to today; false when either is missing or the date is not before today.
bool daysSincePast(const QDate& date, int64_t& days)
{
    const QDate now = today();
    // A date equal to today is refused as well, so days is at least 1 on success. On false it is
    // left untouched.
    if (!date.isValid() || !now.isValid() || date >= now)
        return false;
    days = date.daysTo(now);
    return true;
}

// Share of the league's regular-season games already played, 0-100; 0 without such games.
double scheduleCompletedPercent(const CLeague& league)
{
    int total = 0;
    int played = 0;
    for (const Game* game : league.m_lGames) {
        if (!game || game->m_nType != GAME_REGULAR_SEASON)
            continue;
        ++total;
        if (game->m_bPlayed)
            ++played;
    }
    // Multiplying by 100.0 first keeps the division in floating point: 1 game played of 3 gives
    // 33.3, where whole numbers would give 0.
    return total == 0 ? 0.0 : 100.0 * played / total;
}

// A minor league is one attached below another league.
bool isMinorLeague(const CLeague& league)
{
    const CLeague* parent = leagueAt(league.m_iParentLeagueId);
    // A league that names itself as its parent counts as a top league, like one whose parent id
    // finds nothing.
    return parent && parent != &league;
}

// Runs through checkList, which has already refused a null league, so the pointer is used
// unchecked.
bool leagueCondition(CLeague* league, const StorylineCondition& c)
{
    const QDate date = today();
    const int phase = league->m_nSeasonPhase;
    const int v = c.value;
    switch (c.code) {
    // The six phase codes test something only when the value is 1. Any other value passes, so a 0
    // does not ask for the opposite as it does with flagMatches; codes 188 to 190 serve for that.
    case 1: return v != 1 || phase == 0;
    case 2: return v != 1 || phase == 2;
    case 3: return v != 1 || phase == 3;
    case 188: return v != 1 || phase != 0;
    case 189: return v != 1 || phase != 3;
    case 190: return v != 1 || phase != 2;
    // Codes 4 to 6 read current_year, the year the season totals are looked up by in
    // seasonFigures. Codes 7 to 9 read the calendar year of today's date instead.
    case 4: return g_WorldState && g_WorldState->current_year >= v;
    case 5: return g_WorldState && g_WorldState->current_year <= v;
    case 6: return g_WorldState && g_WorldState->current_year == v;
    case 7: return date.isValid() && date.year() >= v;
    case 8: return date.isValid() && date.year() <= v;
    case 9: return date.isValid() && date.year() == v;
    case 10: return date.isValid() && date.month() >= v;
    case 11: return date.isValid() && date.month() <= v;
    case 12: return date.isValid() && date.month() == v;
    // Only 0 and 1 are real questions here; a value such as 2 passes whatever the league is.
    case 16: return (v != 0 && v != 1) || flagMatches(v, isMinorLeague(*league));
    // Qt numbers the days from 1 for Monday to 7 for Sunday.
    case 81: return date.isValid() && date.dayOfWeek() == v;
    case 91: return int(league->m_nNationIndex) == v;
    case 92:
    case 93: {
        const Game* allStar = league->GetCurrentAllStarGame();
        int64_t days = 0;
        // Both codes fail while the all-star game is missing, still to come or being played today,
        // so "at most" cannot pass merely because nothing has happened yet. Ten days after the
        // game, value 7 passes code 92 and fails code 93.
        if (!allStar || !daysSincePast(allStar->m_Date, days))
            return false;
        return c.code == 92 ? atLeast(days, v) : atMost(days, v);
    }
    case 94:
    case 95: {
        const int rulesIndex = league->GetRulesIndex();
        const LeagueRules* rules = rulesIndex < g_RulesList.size() ? g_RulesList.at(rulesIndex) : nullptr;
        int64_t days = 0;
        // A league whose rules have no trading deadline fails both codes, as does one whose
        // deadline is today or later.
        if (!rules || !rules->TradingDeadline || !daysSincePast(rules->TradingDeadlineDate, days))
            return false;
        return c.code == 94 ? atLeast(days, v) : atMost(days, v);
    }
    case 96: return atLeast(scheduleCompletedPercent(*league), v);
    case 97: return atMost(scheduleCompletedPercent(*league), v);
    case 204: return g_GameSettings && g_GameSettings->enable_injuries;
    case 205: return true;
    case 206:
    case 207: return false;
    default: return true;
    }
}

// Half away from zero, as the record and attendance figures are compared.
int roundHalfAway(double value)
{
    // Negative values are mirrored before flooring, so that -2.5 becomes -3 just as 2.5 becomes 3;
    // a plain floor of value plus a half would give -2.
    return int(value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5));
}

bool isHome(const Game& game, const CTeam& team)
{
    return int(game.m_nHomeTeamId) == team.id;
}

// Attendance of a home game over a hundred times its arena's capacity; false without a home game or arena.
bool lastGameAttendanceFigure(const CTeam& team, int& figure)
{
    const Game* game = team.GetLastGame();
    if (!game || !isHome(*game, team))
        return false;
    // A game that carries no arena of its own is taken as played in the team's arena.
    const int32_t arenaId = game->m_iArenaId >= 0 ? game->m_iArenaId : team.arenaId;
    const Arena* arena = arenaId >= 0 && arenaId < g_ArenaList.size() ? g_ArenaList.at(arenaId) : nullptr;
    if (!arena || arena->capacity <= 0)
        return false;
    figure = roundHalfAway(double(game->m_iAttendance) / (100.0 * arena->capacity));
    return true;
}

// Whether the team has a record of last season in its current league: without one the rank conditions fail.
bool hasLastSeasonRecord(const CTeam& team)
{
    if (!g_WorldState)
        return false;
    // Both the year and the league must match. With current_year 2024 only a 2023 record in the
    // team's present league counts, so a team that has changed leagues since has none.
    for (const TeamSeasonRecord* record : team.seasonRecords)
        if (record && record->seasonYear == g_WorldState->current_year - 1 && record->leagueId == team.GetLeagueId())
            return true;
    return false;
}

// CheckTeamConditions has made sure that the team exists and that its league id finds a league
// before any code is tested here.
bool teamCondition(CTeam* team, const StorylineCondition& c)
{
    const int v = c.value;
    // The streak counter: positive for wins in a row, negative for games without a win.
    const int32_t streak = team->winStreak();
    switch (c.code) {
    case 69:
    case 70: {
        // Both record codes need at least 21 games. Before that even "at most" fails, so a record
        // from a handful of games decides nothing.
        if (team->GetGamesPlayed() <= 20)
            return false;
        // The result is scaled to thousandths and rounded before comparing: 0.5556 becomes 555.6
        // and then 556.
        const int record = roundHalfAway(GetStandingsWinPercentage(*team) * 1000.0);
        return c.code == 69 ? record >= v : record <= v;
    }
    // Negating turns a run without wins into a positive length: a counter of -4 passes value 3.
    // During a winning run the negated figure is below zero, so a positive value fails.
    case 72: return -streak >= v;
    case 73: return streak >= v;
    case 191: return -streak == v;
    case 192: return streak == v;
    case 163: {
        const Game* game = team->GetLastGame();
        const QDate now = today();
        // The distance must match exactly; value 0 asks for a game dated today.
        return game && now.isValid() && game->m_Date.isValid() && game->m_Date.daysTo(now) == v;
    }
    case 164: {
        const Game* game = team->GetLastGame();
        // Without a last game this fails for either value, since neither home nor away can be
        // told.
        return game && flagMatches(v, isHome(*game, *team));
    }
    case 165: {
        const Game* game = team->GetLastGame();
        if (!game)
            return false;
        const bool home = isHome(*game, *team);
        const int own = home ? game->m_nHomeGoals : game->m_nAwayGoals;
        const int other = home ? game->m_nAwayGoals : game->m_nHomeGoals;
        // A draw is not a win, so 2-2 passes with value 0 and fails with value 1.
        return flagMatches(v, own > other);
    }
    case 166:
    case 167: {
        int figure = 0;
        // After an away game, or without a usable arena capacity, both attendance codes fail.
        if (!lastGameAttendanceFigure(*team, figure))
            return false;
        return c.code == 166 ? figure >= v : figure <= v;
    }
    case 157: return int(team->nationId) == v;
    case 158: {
        // The state index is a list position, which value() turns into null when out of range,
        // while the condition's value is compared with the state's own id.
        const State* state = g_StateList.value(team->GetStateIndex(), nullptr);
        return state && state->id == v;
    }
    case 159: return team->cityId == v;
    case 71: {
        CLeague* league = leagueAt(team->GetLeagueId());
        CTournament* playoffs = league ? league->GetPlayoffTournament() : nullptr;
        // A team whose league has no playoff tournament counts as not eligible, so value 0 passes
        // for it.
        return flagMatches(v, playoffs && playoffs->tournamentEligibility(team));
    }
    case 74: return flagMatches(v, team->GetAvailableMoneyFas(true) >= 1);
    case 180:
    case 181: {
        const int games = team->GetGamesPlayed();
        if (games < 1)
            return false;
        // The quotient is taken whole before scaling, as the storyline files' values expect.
        const int figure = 1000 * (team->currentStatLine.statCounters[TeamCounter::Goals] / games);
        // With 250 goals in 82 games the quotient is 3 and the figure 3000, so value 3000 passes
        // and 3001 fails. Only whole thousands can come out.
        return c.code == 180 ? figure >= v : figure <= v;
    }
    case 182:
    case 183: {
        const int64_t figure = 10000 * int64_t(team->currentStatLine.statCounters[TeamCounter::GoalsAgainst]);
        return c.code == 182 ? figure >= v : figure <= v;
    }
    case 168:
    case 169:
    case 170:
    case 171:
    case 172:
    case 173: {
        if (team->GetGamesPlayed() < 1)
            return false;
        // The codes come in pairs for the last 5, 10 and 20 games. Within each pair the even code
        // means at least and the odd one at most, which the return line relies on; renumbering a
        // case would break both choices.
        const uint16_t games = c.code <= 169 ? 5 : c.code <= 171 ? 10 : 20;
        const int rate = team->GetRecentPointsRate(games);
        return c.code % 2 == 0 ? rate >= v : rate <= v;
    }
    case 176: return team->GetSeasonsSinceSuccess(false) >= v;
    case 177: return team->GetSeasonsSinceSuccess(false) <= v;
    case 178: return team->GetSeasonsSinceSuccess(true) >= v;
    case 179: return team->GetSeasonsSinceSuccess(true) <= v;
    case 184:
    case 185:
    case 186:
    case 187: {
        // Checked before the rank is asked for, so that a team without such a record fails the "at
        // most" codes too.
        if (!hasLastSeasonRecord(*team))
            return false;
        // Codes 184 and 185 ask for the rank with false, 186 and 187 with true; the lower code of
        // each pair then means at least.
        const int rank = team->GetLastSeasonGoalsRank(c.code >= 186);
        return (c.code == 184 || c.code == 186) ? rank >= v : rank <= v;
    }
    default: return true;
    }
}

// The league of the team he plays for, or -1.
int32_t playerLeagueId(const CPlayer& player)
{
    CTeam* team = teamAt(player.teamId);
    // A team whose league id finds no league also gives -1, so callers need only test for a
    // negative result.
    return team && leagueAt(team->GetLeagueId()) ? team->GetLeagueId() : -1;
}

// What the season codes read of his regular-season totals in one season in his league.
struct SeasonFigures {
    // Everything starts at 0, so a default object stands for a player without a league or without
    // games.
    int games = 0;
    int32_t firstTime = 0;  // the first ice-time counter, in seconds
    int32_t seconds = 0;    // all ice time, in seconds
    double ratingSum = 0.0;
};

// The Sum calls leave their result inside the player, where the next sum replaces it. The figures
// are copied out here so that one season's can be held while another's is summed.
SeasonFigures seasonFigures(CPlayer& player, int32_t league, int32_t year)
{
    SeasonFigures f;
    if (player.Position == POSITION_GOALIE) {
        player.SumGoalieSeasonStats(year, league, -1, 1, -1);
        const GoalieTotals& t = player.GoalieTotals();
        f.games = t.GamesPlayed;
        // A goalie has a single time counter, so the first counter and the total are the same.
        f.firstTime = f.seconds = t.TimePlayed;
        f.ratingSum = t.GameRatingSum;
    } else {
        player.SumSkaterSeasonStats(year, league, -1, 1, -1);
        const SkaterTotals& t = player.SkaterTotals();
        f.games = t.GamesPlayed;
        // For a skater the even-strength time alone is the first counter, and it decides in
        // currentOrLastSeason whether this season has begun for him.
        f.firstTime = t.EvenStrengthTime;
        f.seconds = t.EvenStrengthTime + t.PowerPlayTime + t.ShorthandedTime;
        f.ratingSum = t.GameRatingSum;
    }
    return f;
}

// This season's figures in his league, or last season's when the asked part of this season's is still 0.
SeasonFigures currentOrLastSeason(CPlayer& player, bool byTime)
{
    const int32_t league = playerLeagueId(player);
    if (league < 0 || !g_WorldState)
        return SeasonFigures();
    const SeasonFigures now = seasonFigures(player, league, g_WorldState->current_year);
    // The two questions can fall back at different times: a skater with 3 games but no
    // even-strength time yet is judged on last season's ice time and on this season's games.
    if ((byTime ? now.firstTime : now.games) != 0)
        return now;
    // Last season's figures are returned even if they are 0 as well; the search goes no further
    // back.
    return seasonFigures(player, league, g_WorldState->current_year - 1);
}

double seasonAverageRating(CPlayer& player)
{
    const int32_t league = playerLeagueId(player);
    if (league < 0 || !g_WorldState)
        return 0.0;
    const SeasonFigures f = seasonFigures(player, league, g_WorldState->current_year);
    // Unlike currentOrLastSeason this never looks at last season. A rating sum of 39 over 6 games
    // gives 6.5, and no games give 0.
    return f.games == 0 ? 0.0 : f.ratingSum / f.games;
}

// Career regular-season points (goals plus assists) or games in his league; 0 without a league.
int careerFigure(CPlayer& player, bool points)
{
    const int32_t league = playerLeagueId(player);
    if (league < 0)
        return 0;
    // Only the games of a goalie come from his goalie totals. His points go through the skater
    // totals below, where goals and assists are read.
    if (!points && player.Position == POSITION_GOALIE) {
        player.SumCareerGoalieStats(league, 1, -1, -1);
        return player.GoalieTotals().GamesPlayed;
    }
    player.SumCareerSkaterStats(league, 1, -1, -1);
    return points ? player.SkaterTotals().Goals + player.SkaterTotals().Assists : player.SkaterTotals().GamesPlayed;
}

// Whether any league has him on its trading block; the block lists players by record.
bool onTradingBlock(const CPlayer& player)
{
    for (const CLeague* league : g_LeagueList) {
        if (!league)
            continue;
        for (const CPlayer* entry : league->m_lTradingBlock) {
            // Ids are compared rather than pointers, so an entry matches by identity of the
            // player's id.
            if (entry && entry->id == player.id)
                return true;
        }
    }
    return false;
}

// His career regular-season goaltending in his league (empty without a league).
const GoalieTotals& careerGoalie(CPlayer& player)
{
    const int32_t league = playerLeagueId(player);
    // The totals in the player still hold whatever was summed last, perhaps a single season.
    // Without the clearing, a player without a league would be judged on those.
    if (league < 0)
        player.ClearGoalieTotals();
    else
        player.SumCareerGoalieStats(league, 1, -1, -1);
    return player.GoalieTotals();
}

// His ice time per game in his league this season, in minutes; 0 without games.
double iceTimePerGame(CPlayer& player)
{
    const int32_t league = playerLeagueId(player);
    if (league < 0 || !g_WorldState)
        return 0.0;
    const SeasonFigures f = seasonFigures(player, league, g_WorldState->current_year);
    // Dividing by 60.0 keeps the fraction: 54000 seconds over 50 games are 900 minutes, or 18.0 a
    // game.
    return f.games == 0 ? 0.0 : f.seconds / 60.0 / f.games;
}

// Seasons (not lines: one season may hold pre-season, regular-season and all-star lines) in which he has a
// season line in an existing league of the given kind.
int seasonsInLeaguesOfType(const CPlayer& player, int32_t leagueType)
{
    QList<int> years;
    auto count = [&](uint16_t year, uint16_t leagueId) {
        const CLeague* league = leagueAt(leagueId);
        // Only a year not yet in the list is added, so two lines of 2020 in two leagues of the
        // asked kind count as one season. A line whose league id finds nothing is left out.
        if (league && league->m_iLeagueType == leagueType && !years.contains(year))
            years << year;
    };
    if (player.Position == POSITION_GOALIE) {
        for (const GoalieSeasonLine* line : player.GoalieSeasonLines)
            if (line)
                count(line->year, line->leagueId);
    } else {
        for (const SkaterSeasonLine* line : player.SkaterSeasonLines)
            if (line)
                count(line->year, line->leagueId);
    }
    return years.size();
}

bool inLastContractYear(const CPlayer& player)
{
    // One year left is not enough: a contract returned by GetContract(true, false) means that he
    // is not in his last year.
    return player.GetContractYearsLeft(true) == 1 && !player.GetContract(true, false);
}

// The player is not const because several codes sum statistics into him. A code that keeps a
// reference to his totals must finish with it before another sum is made.
bool playerCondition(CPlayer* player, const StorylineCondition& c)
{
    const int v = c.value;
    switch (c.code) {
    case 20: return player->Greed >= v;
    case 21: return player->Greed <= v;
    case 22: return player->Loyalty >= v;
    case 23: return player->Loyalty <= v;
    // Leadership is brought to the scale of the values: 7 becomes 70, so value 70 passes and 71
    // fails.
    case 24: return player->Leadership * 10 >= v;
    case 25: return player->Leadership * 10 <= v;
    case 26: return player->happiness <= v;
    case 30: return flagMatches(v, inLastContractYear(*player));
    // One year is taken off before comparing: with 3 years left, value 2 passes and 3 fails. With
    // none left the figure is -1, so value 0 fails.
    case 33: return int(player->GetContractYearsLeft(true)) - 1 >= v;
    case 51: {
        CTeam* team = teamAt(player->teamId);
        CLeague* league = team ? leagueAt(team->GetLeagueId()) : nullptr;
        // A player without a team fails for either value. One whose team has no league counts as
        // no foreigner, so value 0 passes for him.
        if (!team)
            return false;
        return flagMatches(v, league && league->IsPlayerForeigner(player, team));
    }
    case 53:
    case 54: {
        CTeam* team = teamAt(player->teamId);
        // The ability is halved and not rounded: 7 gives 3.5, which passes "at least 3" but fails
        // both "at least 4" and "at most 3".
        const double quality = player->GetPerceivedAbility(nullptr, team ? leagueAt(team->GetLeagueId()) : nullptr) / 2.0;
        return c.code == 53 ? quality >= v : quality <= v;
    }
    case 57: return player->GetBmi() >= v;
    case 58: return player->GetBmi() <= v;
    case 111: {
        const Contract* contract = player->GetContract(false, false);
        // Having no contract counts as having no such clause, so value 0 passes.
        return flagMatches(v, contract && contract->NoTradeClause);
    }
    case 194:
    case 195: {
        CTeam* team = teamAt(player->teamId);
        // The potential is shifted down by 4.5 and held between 0.5 and 5: 8 gives 3.5, 4 gives
        // 0.5 and 10 gives 5. Values above 5 therefore never pass code 194.
        const double potential = std::min(
            5.0, std::max(0.5, player->GetPerceivedPotential(nullptr, team ? leagueAt(team->GetLeagueId()) : nullptr) - 4.5));
        return c.code == 194 ? potential >= v : potential <= v;
    }
    case 27: return player->happiness >= v;
    case 31: return flagMatches(v, player->teamId == player->GetFranchiseId() &&
                                       (player->RosterStatus == 0 || player->RosterStatus == 1));
    // Not the opposite of code 31: a player with roster status 2 has neither property, so he fails
    // both codes with value 1 and passes both with value 0.
    case 32: return flagMatches(v, player->teamId != player->GetFranchiseId() &&
                                       (player->RosterStatus == 0 || player->RosterStatus == 1));
    case 52: return int(player->nation) == v;
    // Asks only whether the two ids differ, whatever the roster status, unlike code 32.
    case 59: return flagMatches(v, player->teamId != player->GetFranchiseId());
    case 60:
        // Values 0 to 5 name one exact best position, while 6, 7 and 8 name groups: everyone but
        // goalies, forwards and defencemen. Any other value passes.
        if (v >= 0 && v <= 5)
            return player->GetBestPosition() == v;
        if (v == 6)
            return player->Position != POSITION_GOALIE;
        if (v == 7)
            return player->IsForward();
        if (v == 8)
            return player->IsDefenceman();
        return true;
    case 84: {
        CTeam* team = teamAt(player->teamId);
        CLeague* league = team ? leagueAt(team->GetLeagueId()) : nullptr;
        return league && int(player->nation) != int(league->m_nNationIndex);
    }
    // The average is compared unrounded, so 6.9 fails value 7.
    case 36: return seasonAverageRating(*player) >= v;
    // Seconds are cut to whole minutes: 5399 seconds count as 89. Until he has ice time this
    // season, last season's minutes are judged.
    case 45: return currentOrLastSeason(*player, true).seconds / 60 >= v;
    case 46: return currentOrLastSeason(*player, true).seconds / 60 <= v;
    // Last season's games count until his first game of this season; from then on the figure
    // starts again at 1, so a player can pass one day and fail the next.
    case 47: return currentOrLastSeason(*player, false).games >= v;
    case 48: return currentOrLastSeason(*player, false).games <= v;
    case 134: return careerFigure(*player, true) >= v;
    case 135: return careerFigure(*player, true) <= v;
    case 136: return careerFigure(*player, false) >= v;
    case 137: return careerFigure(*player, false) <= v;
    case 138: return careerGoalie(*player).GoalsAgainstAverage >= v;
    case 139: return careerGoalie(*player).GoalsAgainstAverage <= v;
    case 140: return careerGoalie(*player).TimePlayed / 60 >= v;
    case 141: return careerGoalie(*player).TimePlayed / 60 <= v;
    case 107: return player->InjuryProneness >= v;
    case 108: return player->InjuryProneness <= v;
    case 109: return flagMatches(v, player->GetInjuryId() != -1);
    case 112: return flagMatches(v, player->retired);
    case 114: return flagMatches(v, player->Shoots == SHOOTS_LEFT);
    case 117: return flagMatches(v, player->RosterStatus == 2);
    case 119: return flagMatches(v, onTradingBlock(*player));
    case 110: {
        const int32_t injury = player->GetInjuryId();
        const InjuryType* type =
            injury >= 0 && injury < g_InjuryTypeList.size() ? g_InjuryTypeList.at(injury) : nullptr;
        // An injury id outside the list, -1 included, counts as a type without the flag, so value
        // 0 passes.
        return flagMatches(v, type && type->flag);
    }
    case 116: {
        CTeam* team = teamAt(player->teamId);
        CLeague* league = team ? leagueAt(team->GetLeagueId()) : nullptr;
        return flagMatches(v, league && league->m_dLevel >= 0.9);
    }
    case 34: return player->CountSeasonsInLeague(playerLeagueId(*player)) >= v;
    case 35: {
        const int years = player->CountSeasonsInLeague(playerLeagueId(*player));
        // A value below 1 asks for no season at all, so a negative value is read as 0 rather than
        // as a limit that no count could meet.
        return v < 1 ? years == 0 : years <= v;
    }
    // A player without games this season has 0 minutes and passes any value from 0 up.
    case 37: return iceTimePerGame(*player) <= v;
    // Eligible for free agency: he becomes an unrestricted free agent when his contract ends.
    case 38: return flagMatches(v, player->UnrestrictedAtEnd);
    // Both parts must hold for value 1; with value 0 it is enough that one of them is missing.
    case 40: return flagMatches(v, player->UnrestrictedAtEnd && inLastContractYear(*player));
    case 55: return seasonsInLeaguesOfType(*player, LEAGUE_SENIOR) >= v;
    case 56: return seasonsInLeaguesOfType(*player, LEAGUE_SENIOR) <= v;
    case 113: return flagMatches(v, player->IsInHallOfFame());
    case 115: return flagMatches(v, player->HasCollegeSeasonLine());
    // The hidden talent is the hidden upside of his potential.
    case 121: return flagMatches(v, player->PotentialSurprise == 1);
    case 122: return flagMatches(v, player->IsAllStarThisSeason());
    case 123: return seasonsInLeaguesOfType(*player, LEAGUE_COLLEGE) == v;
    case 124: return player->GetOrganisationSalary() >= v;
    case 125: return player->GetOrganisationSalary() <= v;
    // Codes not handled above may be those common to all persons, so they are handed on; one
    // unknown there too passes.
    default: return CheckPersonCondition(player, c);
    }
}

// Seasons he has a regular-season record with his current team, or in its league; 0 without a team.
int staffYears(const CPersonal& staff, bool withTeam)
{
    CTeam* team = teamAt(staff.teamId);
    if (!team)
        return 0;
    const int32_t league = team->GetLeagueId();
    QList<int> years;
    for (const StaffSeasonRecord* record : staff.seasonRecords) {
        if (!record || record->gameKind != 1)
            continue;
        // Counting by league includes seasons with other teams of it: 3 seasons elsewhere in the
        // league and 2 here give 2 with the team and 5 in the league.
        if (withTeam ? record->teamId != staff.teamId : record->leagueId != league)
            continue;
        // Several records of one year, as from two teams of the same league, count once.
        if (!years.contains(record->year))
            years << record->year;
    }
    return years.size();
}

bool staffCondition(CPersonal* staff, const StorylineCondition& c)
{
    const int v = c.value;
    switch (c.code) {
    case 75: return staff->patience >= v;
    case 76: return staff->patience <= v;
    case 77: return staff->financialPatience >= v;
    case 78: return staff->financialPatience <= v;
    case 143: return flagMatches(v, staff->retired);
    case 65: return staffYears(*staff, true) >= v;
    // A person without a team has 0 years and so passes "at most" for any value from 0 up.
    case 66: return staffYears(*staff, true) <= v;
    case 150: return staffYears(*staff, false) <= v;
    case 151: return staffYears(*staff, false) >= v;
    case 144: {
        CTeam* team = teamAt(staff->teamId);
        const Game* game = team ? team->GetLastGame() : nullptr;
        // Without a team or a last game the condition passes for either value, whereas the team's
        // own code 165 fails then.
        if (!game)
            return true;
        const bool home = isHome(*game, *team);
        return flagMatches(v, (home ? game->m_nHomeGoals : game->m_nAwayGoals) >
                                  (home ? game->m_nAwayGoals : game->m_nHomeGoals));
    }
    case 145: return staff->contractYears >= v;
    case 149: return flagMatches(v, staff->contractYears == 1);
    case 146: return flagMatches(v, staff->teamId == -1);
    case 155: return staff->salary >= v;
    case 156: return staff->salary <= v;
    // His quality rating is his reputation (0-100).
    case 152: return staff->reputation <= v;
    case 153: return staff->reputation >= v;
    // The reputation is cut into bands of 20: 0 to 19 is band 0, 79 is band 3, and only a full 100
    // reaches band 5.
    case 203: return staff->reputation / 20 == v;
    // His rating for handling players is his player management.
    case 67: return staff->playerManagement >= v;
    case 68: return staff->playerManagement <= v;
    case 154: {
        CTeam* team = teamAt(staff->teamId);
        CLeague* league = team ? leagueAt(team->GetLeagueId()) : nullptr;
        // Without a team or a league he counts as not working in a top league, so value 0 passes.
        return flagMatches(v, league && !isMinorLeague(*league));
    }
    default: return CheckPersonCondition(staff, c);
    }
}

template <class T, class Test>
bool checkList(T* object, const QList<StorylineCondition>& conditions, Test test)
{
    // Tested before the object, so an empty list passes even for null. From here on the test
    // functions can count on an object.
    if (conditions.isEmpty())
        return true;
    if (!object)
        return false;
    // All conditions must pass; the first that fails ends the check.
    for (const StorylineCondition& c : conditions) {
        if (!test(object, c))
            return false;
    }
    return true;
}

}  // namespace

bool CheckLeagueConditions(CLeague* league, const QList<StorylineCondition>& conditions)
{
    return checkList(league, conditions, leagueCondition);
}

bool CheckTeamConditions(CTeam* team, const QList<StorylineCondition>& conditions)
{
    // The empty list is settled before the league is looked up, otherwise a team without a league
    // would fail where nothing was asked.
    if (conditions.isEmpty())
        return true;
    if (!team || !leagueAt(team->GetLeagueId()))
        return false;
    return checkList(team, conditions, teamCondition);
}

bool CheckPlayerConditions(CPlayer* player, const QList<StorylineCondition>& conditions, bool mainActor,
                           const STORYLINE_ENGINE* engine)
{
    // An empty list passes at once, even for an injured player or one who already leads a story;
    // the checks below apply only when there are conditions.
    if (conditions.isEmpty())
        return true;
    // An injured player or one with roster status 5 is refused before any condition is read,
    // whatever the list asks for.
    if (!player || player->GetInjuryId() != -1 || player->RosterStatus == 5)
        return false;
    if (!checkList(player, conditions, playerCondition))
        return false;
    // Only a main actor must be free of another leading role; for a minor part it does not matter.
    // The search through the stories comes last, for players who have passed everything else.
    return !(mainActor && HasLeadingRole(engine, SRK_PLAYER, player));
}

bool CheckPersonnelConditions(CPersonal* staff, const QList<StorylineCondition>& conditions, bool mainActor,
                              const STORYLINE_ENGINE* engine)
{
    if (!checkList(staff, conditions, staffCondition))
        return false;
    // Asked with the staff kind also for owners, whose slots carry the owner kind.
    return conditions.isEmpty() || !(mainActor && HasLeadingRole(engine, SRK_STAFF, staff));
}

// Player and staff tests end here for the codes they do not handle. It can also be called
// directly, hence its own null test.
bool CheckPersonCondition(CPerson* person, const StorylineCondition& c)
{
    if (!person)
        return false;
    const int v = c.value;
    switch (c.code) {
    case 18: return person->GetAge() >= v;
    case 19: return person->GetAge() <= v;
    // These two limits are strict, while the player codes 57 and 58 include the value: a figure of
    // exactly 25 with value 25 passes both of those and fails both of these.
    case 82: return person->GetBmi() < v;
    case 83: return person->GetBmi() > v;
    case 85: return int(person->nation) != v;
    case 86: {
        City* city = cityAt(person->birthCity);
        State* state = city ? city->GetState() : nullptr;
        // A birth city that is unknown or has no state fails the condition.
        return state && state->id == v;
    }
    case 87:
    case 88: {
        City* birth = cityAt(person->birthCity);
        CTeam* team = teamAt(person->teamId);
        City* home = team ? cityAt(team->cityId) : nullptr;
        // The distance runs from the birth city to the city of the present team, so a person
        // without a team fails both codes.
        if (!birth || !home)
            return false;
        const int32_t miles = distanceMiles(*birth, *home);
        // Both comparisons are strict: at exactly 100 miles, value 100 passes neither code.
        return c.code == 87 ? miles > v : miles < v;
    }
    default: return true;
    }
}

bool HasLeadingRole(const STORYLINE_ENGINE* engine, int32_t kind, const void* object)
{
    // Without an engine there are no running stories to search, so nobody counts as leading.
    if (!engine || !object)
        return false;
    for (const ONGOING_STORY* story : engine->ongoing_stories) {
        // A finished story leads nobody any more: the save keeps only the running ones, and a reloaded game
        // must choose its actors as the game played on does.
        if (!story || story->finished)
            continue;
        for (const StorylineSlot& slot : story->entries) {
            // The slot must hold this very object under the asked kind and be a main part; a minor
            // part in a running story leaves him free to lead another.
            if (slot.object == object && dataObjectKind(slot.type) == kind && slot.main_actor)
                return true;
        }
    }
    return false;
}
