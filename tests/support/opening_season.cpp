// OpeningSeason: the new-game road on the shipped world, the top league's season by the continue driver, its rows.
#include "support/opening_season.h"

#include "app/game_preview_roads.h"
#include "app/match_day_game.h"
#include "app/modern_game_start.h"
#include "database/database.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "newgame/game_initialiser.h"
#include "newgame/manager_model.h"
#include "newgame/playable_leagues.h"
#include "sim/continue_driver.h"
#include "support/new_game_workplace.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/standings_order.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_contract_support.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <algorithm>

namespace rkv_test {

namespace {

constexpr uint16_t kRegularSeasonLine = 1;

class NoScreens : public ContinueDriverHooks
{
};

QDate regularSeasonDay(const CLeague* league, bool last)
{
    QDate found;
    for (const Game* game : league->m_lGames)
        if (game && game->m_nType == GAME_REGULAR_SEASON &&
            (!found.isValid() || (last ? game->m_Date > found : game->m_Date < found)))
            found = game->m_Date;
    return found;
}

// The manager's own game of today, played as SIM GAME plays it from the match day.
bool playOwnGameOfToday(CSim& sim, CTeam* club)
{
    CLeague* league = DATABASE::GetLeague(club->leagueId);
    if (!league)
        return false;
    for (Game* game : league->m_lGames) {
        if (!game || !game->IsToday() || game->m_bPlayed ||
            (game->m_nHomeTeamId != club->id && game->m_nAwayTeamId != club->id))
            continue;
        MatchDayGame match;
        match.game = game;
        match.league = league;
        bool prepared = prepareMatchDayGame(sim, match);
        if (!prepared) {
            // What the user does when the check refuses his lineup: the lines editor's AI LINES.
            club->KiPrepareLineup();
            prepared = prepareMatchDayGame(sim, match);
        }
        return prepared && simulatePreparedGame(sim);
    }
    return false;
}

bool continueUntil(NewGameWorkplace& workplace, CTeam* club, const QDate& until, QString& error)
{
    NoScreens hooks;
    int stuck = 0;
    while (workplace.state.current_date < until) {
        const ContinueRun run = progressWorld(PROGRESS_CONTINUE, hooks);
        if (run.daysSimulated > 0) {
            stuck = 0;
            continue;
        }
        if (++stuck >= 3) {
            error = QStringLiteral("the driver does not move on from %1")
                        .arg(workplace.state.current_date.toString(Qt::ISODate));
            return false;
        }
        if (club->HasGameToday() && !playOwnGameOfToday(workplace.sim, club)) {
            error = QStringLiteral("the manager's game of %1 cannot be played")
                        .arg(workplace.state.current_date.toString(Qt::ISODate));
            return false;
        }
    }
    return true;
}

}  // namespace

bool continueOpeningGame(NewGameWorkplace& workplace, CTeam* club, const QDate& until, QString& error)
{
    return continueUntil(workplace, club, until, error);
}

QHash<int32_t, TeamStatLine> leagueClubLines(const CLeague* league)
{
    QHash<int32_t, TeamStatLine> lines;
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->leagueId == league->GetId())
            lines.insert(team->id, team->currentStatLine);
    return lines;
}

void collectLeagueFigures(const CLeague* league, const QHash<int32_t, TeamStatLine>& before, LeagueFigures& f)
{
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        const CTeam* team = g_TeamList.value(it.key(), nullptr);
        if (!team)
            continue;
        const TeamStatLine& now = team->currentStatLine;
        const TeamStatLine& was = it.value();
        const auto counter = [&](int n) { return long(now.statCounters[n]) - long(was.statCounters[n]); };
        const long played = long(now.GetGamesPlayed()) - long(was.GetGamesPlayed());
        if (played <= 0)
            continue;
        f.teamGames += played;
        f.goals += counter(TeamCounter::Goals);
        f.shots += counter(TeamCounter::Shots);
        f.powerPlayChances += counter(TeamCounter::PowerPlayChances);
        f.powerPlayGoals += counter(TeamCounter::PowerPlayGoals);
        // Every overtime and shoot-out game has one winner.
        f.overtimeGames += long(now.overtimeWins - was.overtimeWins) + long(now.shootoutWins - was.shootoutWins);
        f.shootoutGames += long(now.shootoutWins - was.shootoutWins);
        f.homeWins += long(now.homeRegulationWins - was.homeRegulationWins) +
                      long(now.homeOvertimeWins - was.homeOvertimeWins) +
                      long(now.homeShootoutWins - was.homeShootoutWins);
        const double share = double(long(now.points) - long(was.points)) / (2.0 * double(played));
        f.bestPoints = std::max(f.bestPoints, share);
        f.worstPoints = std::min(f.worstPoints, share);
    }
    f.games = f.teamGames / 2;
    const double clubGames = before.isEmpty() ? 0.0 : double(f.teamGames) / double(before.size());
    const int season = contracts::seasonYear();
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player)
            continue;
        int points = 0;
        for (const SkaterSeasonLine* line : player->SkaterSeasonLines) {
            if (!line || line->leagueId != league->GetId() || line->gameKind != kRegularSeasonLine ||
                line->year != season)
                continue;
            points += line->goals + line->assists;
            f.penaltyMinutes += line->penaltyMinutes;
            f.minors += line->extraCountersC[0];
            f.majors += line->extraCountersC[1];
            f.misconducts += line->extraCountersC[2] + line->extraCountersC[3];
            f.fights += line->fights;
        }
        // Over 82 games of his club, whatever the length of the run.
        const double over82 = clubGames > 0.0 ? points * 82.0 / clubGames : 0.0;
        if (over82 > f.topScorerPoints) {
            f.topScorerPoints = over82;
            f.topScorer = player->GetFullName();
        }
        for (const GoalieSeasonLine* line : player->GoalieSeasonLines) {
            if (!line || line->leagueId != league->GetId() || line->gameKind != kRegularSeasonLine ||
                line->year != season)
                continue;
            f.shotsAgainst += line->shotsAgainst;
            f.goalsAgainst += line->goalsAgainst;
            f.emptyNetGoals += line->emptyNetGoals;
        }
    }
}

namespace {

double perTeamGame(long value, const LeagueFigures& f)
{
    return f.teamGames ? double(value) / double(f.teamGames) : 0.0;
}

double perGame(long value, const LeagueFigures& f)
{
    return f.games ? double(value) / double(f.games) : 0.0;
}

double share(long part, long whole)
{
    return whole ? double(part) / double(whole) : 0.0;
}

}  // namespace

void LeagueFigures::add(const LeagueFigures& run)
{
    games += run.games;
    teamGames += run.teamGames;
    goals += run.goals;
    shots += run.shots;
    shotsAgainst += run.shotsAgainst;
    goalsAgainst += run.goalsAgainst;
    powerPlayChances += run.powerPlayChances;
    powerPlayGoals += run.powerPlayGoals;
    penaltyMinutes += run.penaltyMinutes;
    minors += run.minors;
    majors += run.majors;
    misconducts += run.misconducts;
    fights += run.fights;
    emptyNetGoals += run.emptyNetGoals;
    overtimeGames += run.overtimeGames;
    shootoutGames += run.shootoutGames;
    homeWins += run.homeWins;
    bestPoints = std::max(bestPoints, run.bestPoints);
    worstPoints = std::min(worstPoints, run.worstPoints);
    if (run.topScorerPoints > topScorerPoints) {
        topScorerPoints = run.topScorerPoints;
        topScorer = run.topScorer;
    }
}

QVector<FigureRow> figureRows(const LeagueFigures& f, double widen)
{
    // Fights counted per fighter: two a fight.
    QVector<FigureRow> rows = {
        {"goals per team-game", perTeamGame(f.goals, f), 2.9, 3.3, 2},
        {"shots on goal per team-game", perTeamGame(f.shots, f), 27.0, 32.0, 1},
        {"save percentage", 1.0 - share(f.goalsAgainst, f.shotsAgainst), 0.895, 0.910, 3},
        {"power-play chances per team-game", perTeamGame(f.powerPlayChances, f), 2.6, 3.3, 2},
        {"power-play percentage", 100.0 * share(f.powerPlayGoals, f.powerPlayChances), 18.0, 24.0, 1},
        {"penalty minutes per team-game", perTeamGame(f.penaltyMinutes, f), 6.0, 10.0, 1},
        {"fights per game", perGame(f.fights, f) / 2.0, 0.0, 0.25, 2},
        {"empty-net goals per game", perGame(f.emptyNetGoals, f), 0.2, 1.0, 2},
        {"games to overtime %", 100.0 * share(f.overtimeGames, f.games), 20.0, 28.0, 1},
        {"games to a shoot-out %", 100.0 * share(f.shootoutGames, f.games), 4.0, 9.0, 1},
        {"home wins %", 100.0 * share(f.homeWins, f.games), 52.0, 57.0, 1},
        {"best club's share of points", f.bestPoints, 0.66, 0.74, 3},
        {"worst club's share of points", f.worstPoints, 0.33, 0.42, 3},
        {"top scorer's points over 82 games", 0.0, 105.0, 150.0, 0},  // set below
    };
    rows.last().value = f.topScorerPoints;
    for (FigureRow& row : rows) {
        const double width = row.high - row.low;
        row.low -= widen * width;
        row.high += widen * width;
    }
    return rows;
}

QString figureTable(const QVector<FigureRow>& rows)
{
    QString table;
    for (const FigureRow& row : rows)
        table += QStringLiteral("  %1 %2   (%3 - %4)%5\n")
                     .arg(QString::fromLatin1(row.name), -36)
                     .arg(row.value, 8, 'f', row.decimals)
                     .arg(row.low, 0, 'f', row.decimals)
                     .arg(row.high, 0, 'f', row.decimals)
                     .arg(row.inside() ? QString() : QStringLiteral("  OUTSIDE"));
    return table;
}

OpeningGame startOpeningGame(ProgressSink& progress, UserMessages& messages)
{
    OpeningGame game;
    ModernGameStart start;
    start.typedName = QStringLiteral("Opening");
    start.quickStartName = QStringLiteral("OpeningDay.quick");
    const ModernGameStarted started = startModernGame(start, progress, messages);
    if (!started.ok) {
        game.error = started.error;
        return game;
    }
    PlayableLeagues::prepare(PlayableLeagues::shownLeagues(), g_DATABASE, progress);

    ManagerModel model;
    model.entries.firstName = QStringLiteral("Ada");
    model.entries.lastName = QStringLiteral("Lindqvist");
    int32_t clubId = -1;
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->leagueId == 0 && clubId < 0)
            clubId = team->id;
    if (clubId < 0) {
        game.error = QStringLiteral("the top league has no club");
        return game;
    }
    model.selectTeam(clubId);
    model.saveChanges();
    GameInitRequest request;
    request.managerIndex = model.managerIndex();
    request.newJobTeam = model.teamId();
    request.careerRestart = model.careerRestart();
    request.offensivePreference = model.offensivePreference;
    request.physicalPreference = model.physicalPreference;
    request.saveChanges = [&model] { model.saveChanges(); };
    GameInitialiser initialiser(g_DATABASE, progress, messages);
    const GameInitResult result = initialiser.run(request);
    if (!result.saved) {
        game.error = result.error;
        return game;
    }
    game.club = g_TeamList.value(request.newJobTeam, nullptr);
    if (!game.club) {
        game.error = QStringLiteral("the manager has no club");
        return game;
    }
    g_CurrentManagerIndex = request.managerIndex;
    game.folderName = started.folderName;
    return game;
}

bool playOpeningSeason(const QString& quickStartDir, uint32_t seed, int days, LeagueFigures& figures, QString& error)
{
    NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    if (!QFile::link(quickStartDir, NewGameWorkplace::quickStartFolder())) {
        error = QStringLiteral("the opening world %1 cannot be placed as the quick start").arg(quickStartDir);
        return false;
    }
    g_Random.seed(seed);

    const OpeningGame game = startOpeningGame(progress, messages);
    if (!game.club) {
        error = game.error;
        return false;
    }
    CTeam* club = game.club;
    workplace.gameSettings.day_by_day = true;

    CLeague* top = g_LeagueList.value(0, nullptr);
    const QDate first = top ? regularSeasonDay(top, false) : QDate();
    const QDate last = top ? regularSeasonDay(top, true) : QDate();
    if (!first.isValid()) {
        error = QStringLiteral("the top league has no regular season");
        return false;
    }
    if (!continueUntil(workplace, club, first, error))
        return false;
    const QHash<int32_t, TeamStatLine> before = leagueClubLines(top);
    const QDate until = days > 0 ? first.addDays(days) : last.addDays(1);
    if (!continueUntil(workplace, club, until, error))
        return false;
    LeagueFigures run;
    collectLeagueFigures(top, before, run);
    figures.add(run);
    return true;
}

}  // namespace rkv_test
