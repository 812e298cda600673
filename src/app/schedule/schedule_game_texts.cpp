// The schedule's game box as values: the game found for a box, the score columns, the button and the series line.
#include "app/schedule/schedule_game_texts.h"

#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QCoreApplication>

namespace {

constexpr int kClubTournamentType = 81;
constexpr uint16_t kOvertime = 4;
// Also the highest period counted: it sizes the goals array in scheduleGameScore and bounds the
// periods written to it.
constexpr uint16_t kShootout = 5;
constexpr uint16_t kGoal = 2;

// An index outside the list, such as the key's default of -1, gives null, and so does an empty
// place in the list. Callers have to test the result.
Game* gameAt(const QList<Game*>& games, int index)
{
    return index >= 0 && index < games.size() ? games.at(index) : nullptr;
}

// Uses only the game index of the key; the tournament comes from g_CurrentTournamentIndex. Without
// a game the tournament is cleared too, but the national flag and team list stay set, so callers
// must test the game.
ScheduleGameSource nationalGame(const ScheduleGameKey& key)
{
    ScheduleGameSource source;
    source.national = true;
    source.teams = ScheduleGameSource::NationalTeams;
    source.tournament = CTournament::get(g_CurrentTournamentIndex);
    source.game = source.tournament ? gameAt(source.tournament->m_lGames, key.gameIndex) : nullptr;
    if (!source.game)
        source.tournament = nullptr;
    return source;
}

QString tr(const char* text)
{
    return QCoreApplication::translate("GameLabel", text);
}

}  // namespace

// Tries the cases in a fixed order: no current league, a national-team key, a league game, an
// All-Star game, a tournament game. A default key matches none of the last three and finds
// nothing.
ScheduleGameSource findScheduleGame(const ScheduleGameKey& key, bool summary)
{
    CLeague* league = CLeague::get(g_CurrentLeagueId);
    // Without a league the schedule's form still tries the national-team tournament, even if the
    // key does not ask for it.
    if (!league)
        return summary ? ScheduleGameSource() : nationalGame(key);
    if (key.nationalTeams && !summary)
        return nationalGame(key);

    ScheduleGameSource source;
    if (key.tournament == -1 && key.gameIndex >= 0 && key.gameType != GAME_ALL_STAR) {
        source.game = gameAt(league->m_lGames, key.gameIndex);
    } else if (key.tournament < 0 && key.gameType == GAME_ALL_STAR) {
        // The All-Star game is found by the day on view, not by key.gameIndex, and the first one
        // on that date wins.
        for (Game* game : qAsConst(league->m_lAllStarGames))
            if (game && game->GetDate() == g_ScheduleDate) {
                source.game = game;
                break;
            }
        source.teams = ScheduleGameSource::AllStars;
        source.allStar = true;
    } else if (key.tournament >= 0) {
        source.tournament = CTournament::get(key.tournament);
        source.game = source.tournament ? gameAt(source.tournament->m_lGames, key.gameIndex) : nullptr;
    }
    // A fresh source drops the tournament, team list and All-Star flag set above, so a failed
    // search leaves no half-filled result.
    if (!source.game)
        return ScheduleGameSource();
    return source;
}

// A team id is a place in one of three lists, so the same number names different teams. The list
// recorded when the game was found decides which one is read.
CTeam* scheduleGameTeam(const ScheduleGameSource& source, int teamId)
{
    switch (source.teams) {
    case ScheduleGameSource::AllStars:
        return CTeam::getAllStar(teamId);
    case ScheduleGameSource::NationalTeams:
        return CTeam::getNational(teamId);
    case ScheduleGameSource::Clubs:
        break;
    }
    return CTeam::get(teamId);
}

// The order matches the indexes of ScheduleGameLine::values, 0 for the first period to 5 for the
// total.
QStringList scheduleColumnHeaders()
{
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("OT"), QStringLiteral("SO"),
            QStringLiteral("T")};
}

ScheduleGameScore scheduleGameScore(const Game& game)
{
    ScheduleGameScore score;
    if (!game.m_bPlayed) {
        // The overtime text at index 3 is left empty, and the shoot-out gets a single blank
        // instead of a dash.
        for (ScheduleGameLine* line : {&score.away, &score.home}) {
            line->values[0] = line->values[1] = line->values[2] = line->values[5] = QStringLiteral(" - ");
            line->values[4] = QStringLiteral(" ");
        }
        return score;
    }

    // Goals per period 1 to 5 (4 overtime, 5 shoot-out) for the away side [0] and the home side [1].
    int goals[2][kShootout + 1] = {};
    bool overtime = false;
    bool shootout = false;
    for (const GameEvent* event : game.m_lEvents) {
        if (!event)
            continue;
        // Any event of the period sets the flag, not only a goal, so an overtime without goals
        // still shows 0 for both sides.
        overtime = overtime || event->m_nPeriod == kOvertime;
        shootout = shootout || event->m_nPeriod == kShootout;
        // The period test also keeps the write inside the array. A goal whose team is not the away
        // team counts for the home side.
        if (event->m_nKind == kGoal && event->m_nPeriod >= 1 && event->m_nPeriod <= kShootout)
            ++goals[event->m_nTeamId == game.m_nAwayTeamId ? 0 : 1][event->m_nPeriod];
    }
    ScheduleGameLine* lines[2] = {&score.away, &score.home};
    for (int side = 0; side < 2; ++side) {
        for (int period = 1; period <= 3; ++period)
            lines[side]->values[period - 1] = QString::number(goals[side][period]);
        if (overtime)
            lines[side]->values[3] = QString::number(goals[side][kOvertime]);
    }
    if (shootout) {
        const int away = goals[0][kShootout];
        const int home = goals[1][kShootout];
        // A shoot-out of 3 to 2 shows 1 and 0; an even count of 2 to 2 shows 2 and 2.
        score.away.values[4] = QString::number(away == home ? away : int(away > home));
        score.home.values[4] = QString::number(away == home ? home : int(home > away));
    }
    // The totals are the stored goals, not the sum of the columns, so they do not depend on the
    // event list.
    score.away.values[5] = QString::number(game.m_nAwayGoals);
    score.home.values[5] = QString::number(game.m_nHomeGoals);
    return score;
}

QString scheduleGameTitle(const Game& game)
{
    return QLatin1Char(' ') + game.GetTypeName();
}

// The order of the tests matters: a played game gives REPORT whatever its date, All-Star games
// included, before the date and All-Star tests can hide the button.
ScheduleGameAction scheduleGameAction(const ScheduleGameSource& source, bool summary, const CPersonal* manager,
                                      const QDate& today)
{
    const Game* game = source.game;
    if (!game || summary)
        return ScheduleGameAction::None;
    if (game->m_bPlayed)
        return ScheduleGameAction::Report;
    if (source.allStar || game->GetDate() != today)
        return ScheduleGameAction::None;
    // The manager's side: his national team in a national-team tournament, else his club. No job (-1) is no side.
    const int side = !manager ? -1 : source.national ? manager->nationalTeamId : manager->GetTeamId();
    // The test for side >= 0 keeps a manager without a job from matching a team id of -1.
    const bool own = side >= 0 && (side == game->m_nHomeTeamId || side == game->m_nAwayTeamId);
    return own ? ScheduleGameAction::Play : ScheduleGameAction::View;
}

QString scheduleSeriesText(const CTournament& tournament, const Game& game, const CTeam* home, const CTeam* away)
{
    const int homeId = game.m_nHomeTeamId;
    const int awayId = game.m_nAwayTeamId;
    // The bracket is a flat list of four values per series: team, its wins, other team, its wins.
    // With {7, 3, 12, 1}, home team 12 and away team 7, the second branch sets awayWins to 3 and
    // homeWins to 1. The wins stay untouched when nothing matches, so a second search starts from
    // zeros.
    auto findIn = [&](uint16_t round, int& homeWins, int& awayWins) {
        const QVector<int32_t> bracket = tournament.GetBracketRound(round);
        bool found = false;
        for (int i = 0; i + 3 < bracket.size(); i += 4) {
            // The last series holding both teams counts.
            if (bracket[i] == homeId && bracket[i + 2] == awayId) {
                homeWins = bracket[i + 1];
                awayWins = bracket[i + 3];
                found = true;
            } else if (bracket[i] == awayId && bracket[i + 2] == homeId) {
                awayWins = bracket[i + 1];
                homeWins = bracket[i + 3];
                found = true;
            }
        }
        return found;
    };
    int homeWins = 0;
    int awayWins = 0;
    // With current round 1 and first round 3, round 1 is searched and then round 2. When the
    // current round is the first, there is no earlier one to try.
    const uint16_t round = tournament.m_iCurrentRound;
    // Rounds count down to the final (0), so the round played before the current one has the next number.
    const bool found = findIn(round, homeWins, awayWins) ||
                       (round < tournament.m_iFirstRound && findIn(uint16_t(round + 1), homeWins, awayWins));
    if (!found)
        return QString();
    if (homeWins == awayWins)
        return tr("Series tied %1 - %2").arg(homeWins).arg(awayWins);
    const bool homeLeads = homeWins > awayWins;
    const CTeam* leader = homeLeads ? home : away;
    // The leader's wins come first whichever side leads; a null leader leaves the abbreviation
    // empty.
    return tr("%1 leads %2 - %3")
        .arg(leader ? leader->GetAbbreviation() : QString())
        .arg(homeLeads ? homeWins : awayWins)
        .arg(homeLeads ? awayWins : homeWins);
}

// Works from the key alone, unlike findScheduleGame: nationalTeams is not read, and an All-Star
// game is taken by its index, not by the day on view. The game can be null while the league is
// set.
ScheduleGameToOpen scheduleGameToOpen(const ScheduleGameKey& key)
{
    ScheduleGameToOpen target;
    if (key.tournament >= 0)
        target.tournament = CTournament::get(key.tournament);
    CLeague* league = CLeague::get(g_CurrentLeagueId);
    if (key.gameType == GAME_ALL_STAR)
        target.game = league ? gameAt(league->m_lAllStarGames, key.gameIndex) : nullptr;
    else
        target.game = Game::get(g_CurrentLeagueId, key.tournament, key.gameIndex, -1);
    // The league is dropped only here, after the game has been looked up with g_CurrentLeagueId.
    target.league = target.tournament && target.tournament->m_iType == kClubTournamentType ? nullptr : league;
    return target;
}
