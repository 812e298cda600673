// The league statistics page's leader boxes, player statistics list and history state.
#include "app/league/league_stats.h"

#include "database/database.h"
#include "foundation/chelper.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_leaders.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

// Turns a league's or tournament's statistics into what the statistics page lists, and packs the
// page's state for the history. A LeagueStatsScope picks the source, and where both are set the
// tournament wins. For the leader boxes, a list from leagueStatsLeaders goes into
// leagueLeaderBoxEntries, which filters, sorts and formats it by numeric code. The player list is
// built separately, by matching season lines of the players in g_PlayerList. Box entries read
// totals held in the player objects, so they must be made before another leaders list overwrites
// those totals.
constexpr int kTournamentLines = 10;
constexpr int kPlayoffLines = 5;

int currentYear()
{
    // Without a world the year is 0, and the season line queries below run with that year.
    return g_WorldState ? g_WorldState->current_year : 0;
}

bool passesFilter(const CPlayer* player)
{
    // With no helper object there is no filter, so everyone passes.
    return !g_CHelper || g_CHelper->PlayerPassesFilter(player);
}

// The figure a box ranks by and shows, from the totals the leaders list left in the player.
double boxValue(const CPlayer& p, int code)
{
    const SkaterTotals& s = p.SkaterTotals();
    const GoalieTotals& g = p.GoalieTotals();
    // One switch serves skater codes (5xx) and goalie codes (6xx). An unknown code yields 0.0, so
    // a new box needs a case here as well as in leagueLeaderBoxCodes and leagueLeaderBoxCaption.
    switch (code) {
    // The cast avoids integer division and the test avoids dividing by zero: 30 won of 50 gives
    // 60.0, no faceoffs gives 0.0.
    case 501: return s.Faceoffs > 0 ? double(s.FaceoffsWon) / s.Faceoffs * 100.0 : 0.0;
    case 509: return s.ShotsBlocked;
    case 510: return s.PlusMinus;
    case 511: return s.PenaltyMinutes;
    case 518: return s.Goals;
    case 519: return s.Assists;
    case 521: return s.Points;
    case 524: return s.Shots;
    case 528: return s.PowerPlayGoals;
    case 529: return s.ShorthandedGoals;
    case 601: return g.Wins;
    case 602: return g.Losses;
    case 603: return g.TiesOrOvertimeLosses;
    case 604: return g.TimePlayed;
    case 605: return g.GoalsAgainst;
    case 606: return g.Saves;
    case 607: return g.Shutouts;
    case 611: return g.GamesPlayed;
    case 613: return g.GoalsAgainstAverage;
    case 614: return g.SavePercentage;
    default: return 0.0;
    }
}

QString boxText(const CPlayer& p, int code)
{
    const double v = boxValue(p, code);
    switch (code) {
    case 501: return numberText(1, v);
    // Only the text is divided by 60. Ranking uses the undivided figure from boxValue, so two
    // goalies showing the same number can still have a definite order.
    case 604: return QString::number(p.GoalieTotals().TimePlayed / 60);
    case 613: return numberText(2, v);
    case 614: return fractionText(v);
    default: return QString::number(qRound64(v));
    }
}

int playedGamesPerTeam(const CLeague& league)
{
    int played = 0;
    for (const Game* game : league.m_lGames)
        if (game && game->m_bPlayed)
            ++played;
    const int teams = league.GetNumberOfTeams(-1, -1);
    // Whole games only, the remainder is dropped: 70 played games and 32 teams give 2. With no
    // teams the plain count is returned instead of dividing by zero.
    return teams > 0 ? played / teams : played;
}

}  // namespace

int leagueStatsViewFor(int asked, int current, bool tournamentMode)
{
    // An asked view outside the enum's range means "stay where you are".
    int view = asked >= LEAGUE_STATS_SKATER_LEADERS && asked <= LEAGUE_STATS_ATTENDANCE ? asked : current;
    // This second check covers `current`, which may itself be out of range. The tournament rule
    // comes last so that it also applies to a kept view: asked -1, current 4 in tournament mode
    // gives 1.
    if (view < LEAGUE_STATS_SKATER_LEADERS || view > LEAGUE_STATS_ATTENDANCE)
        view = LEAGUE_STATS_SKATER_LEADERS;
    if (tournamentMode && view == LEAGUE_STATS_ATTENDANCE)
        view = LEAGUE_STATS_TEAM_STATS;
    return view;
}

LeagueStatsScope leagueStatsScope(int leagueIndex, bool tournamentMode, int tournamentIndex)
{
    LeagueStatsScope scope;
    // Only one pointer is ever filled, so a tournament index that finds nothing leaves the scope
    // empty and does not fall back to the league.
    if (tournamentMode)
        scope.tournament = CTournament::get(tournamentIndex);
    else
        scope.league = CLeague::get(leagueIndex);
    return scope;
}

QList<int> leagueLeaderBoxCodes(bool goalies)
{
    // The order is the on-screen box order, not numeric; each code also selects the caption, the
    // figure and its format.
    if (goalies)
        return {601, 602, 603, 605, 613, 606, 614, 607, 611, 604};
    return {518, 519, 521, 524, 510, 501, 509, 511, 528, 529};
}

QString leagueLeaderBoxCaption(int code)
{
    switch (code) {
    case 501: return QStringLiteral("FACEOFF PCT");
    case 509: return QStringLiteral("SHOTS BLOCKED");
    case 510: return QStringLiteral("PLUS/MINUS");
    case 511: return QStringLiteral("PENALTY MINUTES");
    case 518: return QStringLiteral("GOALS");
    case 519: return QStringLiteral("ASSISTS");
    case 521: return QStringLiteral("POINTS");
    case 524: return QStringLiteral("SHOTS");
    case 528: return QStringLiteral("POWER PLAY GOALS");
    case 529: return QStringLiteral("SHORTHANDED GOALS");
    case 601: return QStringLiteral("WINS");
    case 602: return QStringLiteral("LOSSES");
    case 603: return QStringLiteral("TIES / OT LOSSES");
    case 604: return QStringLiteral("MINUTES PLAYED");
    case 605: return QStringLiteral("GOALS AGAINST");
    case 606: return QStringLiteral("SAVES");
    case 607: return QStringLiteral("SHUTOUTS");
    case 611: return QStringLiteral("GAMES PLAYED");
    case 613: return QStringLiteral("GOALS AGAINST AVG.");
    case 614: return QStringLiteral("SAVE PCT");
    default: return QString();
    }
}

QList<LeagueLeaderBoxEntry> leagueLeaderBoxEntries(const LeagueStatsScope& scope, int code,
                                                   const QList<CPlayer*>& leaders)
{
    QList<CPlayer*> players;
    // For a league with 64 played games and 32 teams the floor is 6 * 2 = 12, and the strict
    // comparison below asks for at least 13 faceoffs. With an empty scope the floor is 0, which
    // still drops players without a faceoff.
    const int faceoffFloor = scope.tournament ? 5 : (scope.league ? 6 * playedGamesPerTeam(*scope.league) : 0);
    for (CPlayer* player : leaders) {
        if (!player)
            continue;
        if (code == 501 && !(player->SkaterTotals().Faceoffs > faceoffFloor))
            continue;
        players.append(player);
    }
    // Sorting gets the same boxValue that boxText formats, so the order and the shown figures come
    // from one source.
    leaders::SortByValue(players, code, boxValue);
    QList<LeagueLeaderBoxEntry> entries;
    for (CPlayer* player : qAsConst(players))
        entries.append({player, boxText(*player, code)});
    return entries;
}

QList<CPlayer*> leagueStatsLeaders(const LeagueStatsScope& scope, int code, bool withMinimum)
{
    QList<CPlayer*> out;
    // The minimum applies to leagues only; a tournament ignores withMinimum. The league call takes
    // the opposite sense, hence the negation. An empty scope gives an empty list.
    if (scope.tournament)
        scope.tournament->GetSeasonLeaders(out, code, 0);
    else if (scope.league)
        scope.league->GetSeasonLeaders(out, code, 0, !withMinimum);
    return out;
}

const QList<LeagueStatsContent>& leagueStatsContents()
{
    // Positions matter: leagueStatsPlayers recognises the goalie content by index 6, and the
    // history stores the index, so reordering or inserting rows changes the meaning of both.
    static const QList<LeagueStatsContent> contents = {
        {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Stats: Summary"), 11, 19, 6},
        {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Stats: Offense"), 12, 19, 3},
        {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Stats: Defense"), 13, 19, 6},
        {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Stats: Penalties"), 14, 19, 6},
        {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Stats: Time On Ice"), 15, 19, 6},
        {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Stats: Advanced"), 16, 19, 3},
        {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Goalie Stats"), 18, 18, 4},
    };
    return contents;
}

const LeagueStatsContent& leagueStatsContent(int index)
{
    const QList<LeagueStatsContent>& contents = leagueStatsContents();
    return index >= 0 && index < contents.size() ? contents.at(index) : contents.first();
}

QList<QPair<const char*, int>> leagueStatsGameTypes()
{
    // leagueStatsStateFrom accepts a stored game type only if it is listed here or is the
    // tournament kind.
    return {{QT_TRANSLATE_NOOP("LeagueStatsScreen", "Regular Season"), 1},
            {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Playoffs"), 5},
            {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Pre-Season"), 4},
            {QT_TRANSLATE_NOOP("LeagueStatsScreen", "All-Star Game"), 2}};
}

QList<CPlayer*> leagueStatsPlayers(const LeagueStatsScope& scope, int content, int gameType, int minGames)
{
    QList<CPlayer*> out;
    // Past this check scope.league is non-null whenever scope.tournament is null, which the
    // branches below rely on.
    if (!scope.valid())
        return out;
    const int year = currentYear();
    // The line filter: league, kind and tournament key of the lines that count.
    int league = -1;
    // The season line calls get -1 for whichever of league and key is not used to narrow the
    // search.
    int kind = gameType;
    int key = -1;
    if (scope.tournament) {
        // In tournament mode the chosen game type is replaced, and the tournament's key alone ties
        // lines to it.
        kind = kTournamentLines;
        key = scope.tournament->m_iKey;
    } else if (gameType == kPlayoffLines) {
        // This league's playoffs of the season, whether they still run or not; without any the playoff lines
        // of this league (lines of other leagues' playoffs never count).
        const CTournament* playoffs = scope.league->GetPlayoffTournamentOfYear(uint16_t(year));
        if (!playoffs)
            playoffs = scope.league->GetPlayoffTournament();
        // A known playoff tournament identifies the lines by key, with the league left at -1; the
        // league id is used only when there is no key.
        if (playoffs)
            key = playoffs->m_iKey;
        else
            league = scope.league->GetId();
    } else {
        league = scope.league->GetId();
    }
    const bool goaliesOnly = content == 6;
    QList<SkaterSeasonLine*> skaterLines;
    QList<GoalieSeasonLine*> goalieLines;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired || !passesFilter(player))
            continue;
        if (!goaliesOnly) {
            player->GetSkaterSeasonLines(skaterLines, year, league, -1, kind, key);
            int games = 0;
            for (const SkaterSeasonLine* line : qAsConst(skaterLines))
                games += line->gamesPlayed;
            // A player with no matching line is left out even when minGames is 0.
            if (!skaterLines.isEmpty() && uint16_t(games) >= minGames) {
                out.append(player);
                // Skips the goalie check, so a player who has both kinds of lines is not listed
                // twice.
                continue;
            }
        }
        // Reached for the goalie content, and for the others when the skater lines did not
        // qualify. Games are not added across the two: 3 as skater and 4 as goalie do not meet a
        // minimum of 5.
        player->GetGoalieSeasonLines(goalieLines, year, league, -1, kind, key);
        int games = 0;
        for (const GoalieSeasonLine* line : qAsConst(goalieLines))
            games += line->gamesPlayed;
        if (!goalieLines.isEmpty() && uint16_t(games) >= minGames)
            out.append(player);
    }
    return out;
}

QList<QVariant> leagueStatsStateValues(const LeagueStatsState& state)
{
    // Positions are the storage format; leagueStatsStateFrom reads them back by the same indexes,
    // so both must change together.
    return {state.view, state.playerContent, state.teamFilter, state.sortColumn,
            state.gameType, state.ascending, state.teamContent, state.minGames};
}

LeagueStatsState leagueStatsStateFrom(const QList<QVariant>& values)
{
    LeagueStatsState state;
    // A missing entry and one that does not convert to int both leave ok false and yield the
    // fallback, so short lists are accepted.
    auto at = [&values](int i, int fallback) {
        bool ok = false;
        const int v = i < values.size() ? values.at(i).toInt(&ok) : fallback;
        return ok ? v : fallback;
    };
    state.view = at(0, 0);
    if (state.view < LEAGUE_STATS_SKATER_LEADERS || state.view > LEAGUE_STATS_ATTENDANCE)
        state.view = LEAGUE_STATS_SKATER_LEADERS;
    state.playerContent = at(1, 0);
    if (state.playerContent < 0 || state.playerContent >= leagueStatsContents().size())
        state.playerContent = 0;
    state.teamFilter = std::max(0, at(2, 0));
    state.sortColumn = at(3, -1);
    if (state.sortColumn < -1)
        state.sortColumn = -1;
    state.gameType = at(4, 1);
    bool knownType = false;
    for (const auto& type : leagueStatsGameTypes())
        knownType = knownType || type.second == state.gameType;
    // The tournament kind is not in the game-type box but is kept when restored; any other
    // unlisted type becomes regular season.
    if (!knownType && state.gameType != kTournamentLines)
        state.gameType = 1;
    // Read directly because `at` handles ints only; a list of five or fewer values gives
    // ascending.
    state.ascending = values.size() > 5 ? values.at(5).toBool() : true;
    state.teamContent = at(6, 0) != 0 ? 1 : 0;
    // Out-of-range numbers are clamped, not reset: 150 becomes 99, -3 becomes 0.
    state.minGames = std::clamp(at(7, 0), 0, 99);
    return state;
}
