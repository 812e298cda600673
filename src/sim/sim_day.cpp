// CSim: simulating a day's games across the leagues and tournaments, playing one game and the day's progress.
#include "engine/sim.h"

#include "foundation/progress_sink.h"
#include "foundation/trace_log.h"
#include "database/league_event_calendar.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "sim/day_advance.h"
#include "sim/day_games.h"
#include "sim/league_day.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>

bool g_SimScreenShown = false;

namespace {

QDate worldToday()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

CLeague* leagueAt(int32_t id)
{
    return id >= 0 && id < g_LeagueList.size() ? g_LeagueList.at(id) : nullptr;
}

void processPendingEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// An expired timer, or one never started, lets the next refresh through.
bool expired(const QElapsedTimer& timer, qint64 milliseconds)
{
    return !timer.isValid() || timer.hasExpired(milliseconds);
}

bool hasAllStarEvent(const CLeague& league)
{
    const QList<LeagueEvent*>* events = leagueEventCalendar();
    return events && findLeagueEvent(*events, 28, league.m_iId, -1);
}

}  // namespace

void CSim::simulateDay(bool quiet)
{
    const QDate today = worldToday();
    const int progressLeague = findHumanSide().leagueId;
    if (!quiet)
        updateDayProgress(progressLeague, true, false, false);

    // The leagues' games, every league's in the schedule's order, are played together.
    QVector<DayGame> games;
    for (CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->m_bActive)
            continue;
        for (Game* game : qAsConst(league->m_lGames)) {
            if (!game || game->m_bPlayed || game->m_Date != today)
                continue;
            // The progress is looked at by today's games, not by every game of the schedule walked past.
            if (!quiet)
                updateDayProgress(progressLeague, false, false, false);
            games.append({league, game, nullptr});
        }
        if (league->m_bPlayable && hasAllStarEvent(*league)) {
            for (Game* game : qAsConst(league->m_lAllStarGames)) {
                if (!game || game->m_bPlayed || game->m_Date != today)
                    continue;
                games.append({league, game, nullptr});
            }
        }
    }
    playDayGames(*this, games, quiet);

    for (CTournament* tournament : qAsConst(g_TournamentList)) {
        if (!tournament || tournament->m_bArchived || tournament->m_dateStart > today)
            continue;
        CLeague* league = leagueAt(tournament->m_iLeagueId);
        const bool clubTournament = tournament->IsClubTournament();
        const bool nationalTournament = tournament->IsNationalTeamTournament();
        if (!(league && league->m_bActive && league->m_bPlayable) && !clubTournament && !nationalTournament)
            continue;
        if (!quiet)
            updateDayProgress(progressLeague, false, false, false);
        if (tournament->m_bNotHeld || !tournament->m_bActive || tournament->m_bArchived)
            continue;

        // National-team tournaments are started by the day advance, a day ahead.
        if (tournament->m_dateStart == today && !nationalTournament) {
            startLeaguePostseasonsOf(*tournament);
            tournament->startTournament();
        }

        // Recording a game may schedule a round's later games, so the list is walked again until today's games
        // are all played; the tournament moves on once its last game is played and the round is over.
        for (int from = 0;;) {
            games.clear();
            const int count = uint16_t(tournament->m_lGames.size());
            for (int i = from; i < count; ++i) {
                Game* game = qAsConst(tournament->m_lGames).at(i);
                if (game && !game->m_bPlayed && game->m_Date == today)
                    games.append({nullptr, game, tournament});
            }
            from = count;
            if (games.isEmpty())
                break;
            playDayGames(*this, games, quiet);
        }
        const int count = uint16_t(tournament->m_lGames.size());
        const Game* last = count > 0 ? qAsConst(tournament->m_lGames).at(count - 1) : nullptr;
        if (last && last->m_bPlayed && tournament->CheckRoundEnd())
            tournament->advanceTournament();
    }

    if (!quiet) {
        if (g_SimScreenShown) {
            updateDayProgress(progressLeague, false, false, false);
        } else {
            emit CloseProgressBar();
            daySimActive = false;
        }
    }
}

void CSim::setGameContext(CLeague* gameLeague, Game* playedGame, CTournament* gameTournament)
{
    game = playedGame;
    league = gameLeague;
    tournament = gameTournament;
    if (!league && gameTournament) {
        league = leagueAt(gameTournament->m_iLeagueId);
        if (!league && gameTournament->IsClubTournament() && !gameTournament->m_lSubTournaments.isEmpty()) {
            const int32_t first = gameTournament->m_lSubTournaments.first();
            const CTournament* sub = first >= 0 && first < g_TournamentList.size() ? g_TournamentList.at(first) : nullptr;
            league = sub ? leagueAt(sub->m_iLeagueId) : nullptr;
        }
    }
    const int32_t rulesIndex = league ? int32_t(league->m_nRulesIndex) : gameTournament ? gameTournament->m_iRulesId : -1;
    leagueRules = rulesIndex >= 0 && rulesIndex < g_RulesList.size() ? g_RulesList.at(rulesIndex) : nullptr;
}

void CSim::playGame(CLeague* gameLeague, Game* playedGame, CTournament* gameTournament, bool skipPrepareAndRecord,
                    bool quiet)
{
    setGameContext(gameLeague, playedGame, gameTournament);
    textOn = g_trace_mode;

    if (!skipPrepareAndRecord)
        prepareGame();
    initGame();
    playGameSteps(quiet);

    textOn = true;
    if (!skipPrepareAndRecord)
        recordGameOnce(false);
}

void CSim::playGameSteps(bool noInjuries)
{
    // Every routine hands back its play-by-play lines; a simulated game drops them, so it asks for none, and the
    // lists are the engine's own or empty, so a step allocates nothing here.
    keepLines = false;
    // A watched game's held ticks end here (the rest of a game played at once); the shift kept from its last tick
    // then holds nothing and ends, as the loop finds the place of its skaters' position seconds once per shift.
    settleLiveStep();
    settleIceSeconds();
    holdIceSeconds = true;
    int steps = 0;
    const BenchRestFrame benchRest(*this);
    for (;;) {
        penaltySituation();
        manageBenchAway(false);
        manageBenchHome(false);
        putUnitsOnIce();
        gameStep();
        if (clockSeconds == -1) {
            ++steps;
            break;
        }
        afterStep(noInjuries);
        if (++steps >= kMaxGameSteps) {
            if (g_trace_mode)
                writeTraceLine(QStringLiteral("playGame - the game did not end"),
                               game ? QString::number(game->m_iId) : QString());
            clockSeconds = -1;
            break;
        }
    }
    lastGameSteps = steps;
    releaseIceSeconds();
    keepLines = true;
}

void CSim::updateDayProgress(int progressLeague, bool start, bool force, bool standings)
{
    if (!start && !force) {
        if (!g_SimScreenShown) {
            if (!expired(progressBarTimer, 200) && daySimActive)
                return;
        } else {
            if (!expired(simScreenTimer, 100))
                return;
            emit UpdateSimScreen(progressLeague, standings, false, true);
            if (simScreenRefreshCount > 2) {
                simScreenRefreshCount = 0;
            } else if (++simScreenRefreshCount == 3) {
                processPendingEvents();
            }
            simScreenTimer.start();
            return;
        }
    }

    if (g_SimScreenShown) {
        emit UpdateSimScreen(progressLeague, standings, start, false);
    } else {
        if (!daySimActive)
            emit OpenProgressBar(100);
        daySimActive = true;
        emit UpdateProgressBar(-1, tr("Simulating %1").arg(numericDateText(worldToday())));
    }
    // A day's start and end are shown every day, but painted at the event loop's paced runs: two or three paints
    // of the simulation screen a day were a share of what the window added to a day's time.
    pumpProgressEvents();
    progressBarTimer.start();
    simScreenTimer.start();
}
