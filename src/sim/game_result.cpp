// Recording a finished game: standings counters, points and streaks, the staff's season records, tournament
// group tables and knockout series, the owners' reaction, then the post-game pass.
#include "engine/sim.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/game.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

namespace {

// A tied game also carries WIN_REGULATION, because that is the starting value, so code that reads
// the kind must test for a tie first.
enum WinKind { WIN_REGULATION, WIN_OVERTIME, WIN_SHOOTOUT, WIN_UNCLASSIFIED };

// The sum is computed as int and cast back, so a counter at 65535 would go round to 0.
void inc(uint16_t& counter)
{
    counter = uint16_t(counter + 1);
}

// Takes a signed run and compares its length only: a loss run of -3 counts as 3. A shorter or
// equal run leaves the record alone, so calling it twice for the same run does no harm.
void keepLonger(uint16_t& longest, int32_t run)
{
    const uint16_t length = uint16_t(run < 0 ? -run : run);
    if (length > longest)
        longest = length;
}

// The regulation run after a regulation result.
void regulationRun(CTeam& team, bool won)
{
    // The sign tells the kind of run and the size its length: 4 is four regulation wins in a row,
    // -2 two losses, 0 no run.
    int32_t& run = team.regulationStreak();
    if (won) {
        if (run < 0) {
            keepLonger(team.longestRegulationLossStreak(), run);
            // The new run of 1 is not compared with the record here; the next regulation win, or
            // whichever result ends the run, does that.
            run = 1;
        } else {
            ++run;
            keepLonger(team.longestRegulationWinStreak(), run);
        }
    } else if (run < 0) {
        --run;
        keepLonger(team.longestRegulationLossStreak(), run);
    } else {
        // Saves the win run before it is overwritten. With a run of 4, the longest win streak
        // becomes at least 4 and the run restarts at -1. A run of 0 passes through without effect.
        keepLonger(team.longestRegulationWinStreak(), run);
        run = -1;
    }
}

// An extra-time result ends the regulation run either way.
void endRegulationRun(CTeam& team)
{
    int32_t& run = team.regulationStreak();
    if (run < 0)
        keepLonger(team.longestRegulationLossStreak(), run);
    else
        keepLonger(team.longestRegulationWinStreak(), run);
    // Zeroed only after the comparison above, otherwise the length of the ended run would be lost.
    // The next regulation result then starts a fresh run at 1 or -1.
    run = 0;
}

// Counts wins of every kind, unlike the regulation run: a shootout win ends that one but lengthens
// this one. Any winless run, however long, goes straight to 1.
void winRun(CTeam& team)
{
    int32_t& run = team.winStreak();
    run = run < 0 ? 1 : run + 1;
    keepLonger(team.longestWinStreak(), run);
}

// A loss lengthens a winless run; a win run ends at -1 after a regulation loss, at 0 after an extra-time loss
// (which still earns a point).
void winlessRun(CTeam& team, int32_t restartAt)
{
    int32_t& run = team.winStreak();
    if (run < 0) {
        // restartAt plays no part once the run is below zero, so an extra-time loss lengthens it
        // too. For example, 5 goes to 0 on an extra-time loss, to -1 on a regulation loss, then to
        // -2 on another extra-time loss.
        --run;
    } else {
        keepLonger(team.longestWinStreak(), run);
        run = restartAt;
    }
}

// Each club has two independent runs, one of regulation results and one of wins of any kind, and
// both move here. Called only for decided regular-season games, so ties leave the streaks as they
// were.
void applyStreaks(CTeam& winner, CTeam& loser, WinKind kind)
{
    if (kind == WIN_REGULATION) {
        regulationRun(winner, true);
        winRun(winner);
        regulationRun(loser, false);
        winlessRun(loser, -1);
    } else {
        endRegulationRun(winner);
        winRun(winner);
        endRegulationRun(loser);
        winlessRun(loser, 0);
    }
}

// The game type picks the list the id is looked up in, so an id means nothing without its game.
// The caller must check the result for null.
CTeam* teamOfGame(const Game& game, uint16_t teamId)
{
    const QList<CTeam*>& list = game.m_nType == GAME_ALL_STAR              ? g_AllStarTeamList
                                : game.m_nType == GAME_NATIONAL_TOURNAMENT ? g_NationalTeamList
                                                                           : g_TeamList;
    return teamAt(list, teamId);
}

void traceNoResult()
{
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("Sim - No logical result"), QString());
}

int32_t seasonYear()
{
    return g_WorldState ? g_WorldState->current_year : 0;
}

// The row of an owner's season goal in the tables below: goals past 4 read as 4.
int goalRow(uint16_t goal)
{
    // The tables have five entries, so a goal of 7 must land on index 4. The goal is unsigned and
    // cannot fall below 0.
    return goal > 4 ? 4 : int(goal);
}

// A whole draw from 0 to n.
int drawUpTo(int n)
{
    return int(g_Random.randScaled(n));
}

// Moves the owner's confidence, kept within 0-100 so that a run of losses never wraps it round to full trust.
void changeConfidence(CPersonal* owner, int change)
{
    // The sum is made in int before it is bounded: 2 with a change of -4 gives -2, stored as 0. In
    // uint16_t it would wrap to a huge number. A missing owner is ignored.
    if (owner)
        owner->confidence = uint16_t(qBound(0, int(owner->confidence) + change, 100));
}

// Each owner's confidence in his general manager moves a little with the result, by his season goal and his
// patience. Every draw is made even when the owner it concerns is missing, so the generator's order never
// depends on the staff list.
void ownersReactToConfidence(const Game& game, CTeam& home, CTeam& away)
{
    // value() gives null for an index outside the list, so a club without an owner needs no check
    // here.
    CPersonal* homeOwner = g_PersonalList.value(home.GetOwner());
    CPersonal* awayOwner = g_PersonalList.value(away.GetOwner());
    const bool playoff = game.m_nType == GAME_PLAYOFFS || game.m_nType == GAME_RELEGATION;
    // A missing owner reads as patience 0, and no draw from 0 up is below 0, so the draw is still
    // made but never costs anything.
    auto patience = [](const CPersonal* owner) { return owner ? int(owner->patience) : 0; };
    if (game.m_nHomeGoals != game.m_nAwayGoals) {
        const bool homeWon = game.m_nHomeGoals > game.m_nAwayGoals;
        CPersonal* loserOwner = homeWon ? awayOwner : homeOwner;
        CPersonal* winnerOwner = homeWon ? homeOwner : awayOwner;
        const uint16_t lg = (homeWon ? away : home).ownersGoal;
        const uint16_t wg = (homeWon ? home : away).ownersGoal;
        if (playoff && lg <= 2) {
            // A playoff or relegation loss costs owners with goals 0, 1 and 2 a fixed 4, 2 or 1,
            // without a draw. Goals from 3 up take the draw below even in the playoffs.
            changeConfidence(loserOwner, lg == 0 ? -4 : lg == 1 ? -2 : -1);
        } else {
            // The higher the goal, the wider the draw and the rarer the loss of confidence. With
            // patience 5, a draw under 5 costs one point, whether it was made up to 14 for goal 0
            // or up to 22 for goal 4.
            const int limits[] = {14, 16, 18, 20, 22};
            if (drawUpTo(limits[goalRow(lg)]) < patience(loserOwner))
                changeConfidence(loserOwner, -1);
        }
        if (playoff) {
            // A playoff win adds 1 for goal 0 and up to 5 for goals of 4 and more, again without a
            // draw.
            changeConfidence(winnerOwner, goalRow(wg) + 1);
        } else if (!homeWon && wg >= 4) {
            // An away win is a certain gain for an owner with goal 4 or more, and uses no draw.
            changeConfidence(winnerOwner, 1);
        } else {
            const int homeAbove[] = {7, 6, 5, 5, 3};
            const int awayAbove[] = {7, 6, 5, 4, 0};
            // The draw must exceed this number, so a lower entry makes the gain likelier: a home
            // win needs 8 or more with goal 0, but only 4 or more with goal 4.
            const int above = (homeWon ? homeAbove : awayAbove)[goalRow(wg)];
            if (drawUpTo(10) > above)
                changeConfidence(winnerOwner, 1);
        }
        return;
    }
    // In a tie, only goal 0 can lose confidence and only goals from 3 up can gain it; goals 1 and
    // 2 stay put. The goal is tested first, so an owner it rules out uses no draw. Swapping these
    // tests would change the generator's sequence.
    if (away.ownersGoal == 0 && drawUpTo(22) < patience(awayOwner))
        changeConfidence(awayOwner, -1);
    if (home.ownersGoal == 0 && drawUpTo(22) < patience(homeOwner))
        changeConfidence(homeOwner, -1);
    if (away.ownersGoal >= 3 && drawUpTo(10) < 5)
        changeConfidence(awayOwner, 1);
    if (home.ownersGoal >= 3 && drawUpTo(10) < 5)
        changeConfidence(homeOwner, 1);
}

// The owners' reaction to a game other than a national-team game: confidence first, then, for a decided game
// outside the pre-season, the verdict on both clubs' managers in the order of the home side's result.
void ownersReact(const Game& game, CTeam& home, CTeam& away)
{
    if (game.m_nType == GAME_NATIONAL_TOURNAMENT || game.m_nType == GAME_ALL_STAR)
        return;
    ownersReactToConfidence(game, home, away);
    // A pre-season game or a tie still moves the owners' confidence above, but judges no manager.
    if (game.m_nType == GAME_PRESEASON || game.m_nHomeGoals == game.m_nAwayGoals)
        return;
    if (game.m_nHomeGoals > game.m_nAwayGoals) {
        away.EvaluateManagerAfterGame(false);
        home.EvaluateManagerAfterGame(true);
    } else {
        away.EvaluateManagerAfterGame(true);
        home.EvaluateManagerAfterGame(false);
    }
}

}  // namespace

// Builds a one-game record in staffResult and adds it to the season records of the club's general
// manager and head coach. Callers pass kind 1 for the regular season, 4 for the pre-season, 5 for
// playoffs and relegation, and 10 for national tournaments, with competition -1 outside
// tournaments.
void CSim::recordStaffResult(CTeam* team, uint16_t kind, int32_t leagueId, int32_t competitionId, int wins,
                             int losses, int ties, int overtimeLosses, uint16_t points)
{
    // Starting from a blank record keeps the job, stint and counts of the previous call out of
    // this one.
    staffResult = StaffSeasonRecord();
    staffResult.year = uint16_t(seasonYear());
    staffResult.teamId = uint16_t(team->id);
    staffResult.leagueId = uint16_t(leagueId);
    staffResult.gameKind = kind;
    staffResult.stint = 0;
    staffResult.score = 0;
    staffResult.competitionId = competitionId;
    staffResult.gamesPlayed = 1;
    staffResult.wins = uint16_t(wins);
    staffResult.losses = uint16_t(losses);
    staffResult.ties = uint16_t(ties);
    staffResult.overtimeLosses = uint16_t(overtimeLosses);
    staffResult.points = points;

    const int32_t managerIndex = team->FindGeneralManagerIndex();
    auto addTo = [&](int32_t index) {
        CPersonal* person = g_PersonalList.at(index);
        if (!person)
            return;
        // Both people share the one record, so job and stint must be set anew for each before it
        // is added.
        staffResult.job = uint16_t(person->job);
        staffResult.stint = person->GetNextSeasonRecordOrder(game->m_iLeagueId, staffResult.year, kind);
        person->AddGameToSeasonRecord(staffResult, *game);
    };
    if (managerIndex >= 0)
        addTo(managerIndex);
    const int32_t coachIndex = team->headCoachId;
    // A head coach who is also the general manager gets the game once, not twice.
    if (coachIndex >= 0 && coachIndex < g_PersonalList.size() && coachIndex != managerIndex)
        addTo(coachIndex);
}

// Adds to running counters and has no guard of its own against a repeat, so calling it twice
// counts the game twice; recordGameOnce holds that guard.
void CSim::recordGameResult(bool fromGameScreen)
{
    Q_UNUSED(fromGameScreen);  // only the simulation screen's event pump would tell the two callers apart
    if (!game)
        return;
    CTeam* home = teamOfGame(*game, game->m_nHomeTeamId);
    CTeam* away = teamOfGame(*game, game->m_nAwayTeamId);
    // Leaves before anything is counted. recordGameOnce still marks such a game as played.
    if (!home || !away) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("recordGameResult - Team -> NULL "), QString());
        return;
    }
    // Some games write no staff record, such as an all-star game or a tournament tie outside a
    // total-goals round; these counts then stay at zero instead of showing the previous game's.
    staffResult.gamesPlayed = staffResult.wins = staffResult.losses = 0;
    staffResult.ties = staffResult.overtimeLosses = staffResult.points = 0;

    const int homeGoals = game->m_nHomeGoals;
    const int awayGoals = game->m_nAwayGoals;
    const bool tie = homeGoals == awayGoals;
    const bool homeWon = homeGoals > awayGoals;
    // In a tie these point to the away and home clubs and mean nothing, so the tie branches use
    // home and away directly.
    CTeam* winner = homeWon ? home : away;
    CTeam* loser = homeWon ? away : home;
    WinKind kind = WIN_REGULATION;
    // Extra time counts only with a margin of one goal: 4-3 with overtimeCount 1 is an overtime
    // win, while 5-3 stays a regulation win. A shootout takes precedence over the overtime count.
    if (!tie && qAbs(homeGoals - awayGoals) == 1 && (wentToShootout || overtimeCount != 0))
        kind = wentToShootout ? WIN_SHOOTOUT : overtimeCount >= 1 ? WIN_OVERTIME : WIN_UNCLASSIFIED;
    const int32_t leagueId = game->m_iLeagueId;

    if (game->m_nType == GAME_REGULAR_SEASON) {
        TeamStatLine& w = winner->currentStatLine;
        TeamStatLine& l = loser->currentStatLine;
        if (tie) {
            inc(home->currentStatLine.ties);
            inc(away->currentStatLine.ties);
            // The home counters are a subset of the general ones, so the general counter rises at
            // either venue and this one for the home club only.
            inc(home->currentStatLine.homeTies);
            home->AddTiePoints();
            away->AddTiePoints();
            recordStaffResult(home, 1, leagueId, -1, 0, 0, 1, 0, away->GetTiePoints());
            recordStaffResult(away, 1, leagueId, -1, 0, 0, 1, 0, away->GetTiePoints());
        } else if (kind == WIN_REGULATION) {
            inc(w.regulationWins);
            if (homeWon)
                inc(w.homeRegulationWins);
            winner->AddWinPoints();
            applyStreaks(*winner, *loser, kind);
            recordStaffResult(winner, 1, leagueId, -1, 1, 0, 0, 0, away->GetWinPoints());
            inc(l.regulationLosses);
            if (!homeWon)
                inc(l.homeRegulationLosses);
            recordStaffResult(loser, 1, leagueId, -1, 0, 1, 0, 0, 0);
        } else {
            applyStreaks(*winner, *loser, kind);
            if (kind == WIN_SHOOTOUT) {
                inc(w.shootoutWins);
                if (homeWon)
                    inc(w.homeShootoutWins);
                winner->AddShootoutWinPoints();
                recordStaffResult(winner, 1, leagueId, -1, 1, 0, 0, 0, away->GetShootoutWinPoints());
                loser->AddShootoutLossPoints();
                inc(l.shootoutLosses);
                if (!homeWon)
                    inc(l.homeShootoutLosses);
                // An extra-time loss goes into the staff record as an overtime loss, after a
                // shootout as well, and not among the plain losses.
                recordStaffResult(loser, 1, leagueId, -1, 0, 0, 0, 1, away->GetShootoutLossPoints());
            } else if (kind == WIN_OVERTIME) {
                inc(w.overtimeWins);
                if (homeWon)
                    inc(w.homeOvertimeWins);
                winner->AddOvertimeWinPoints();
                recordStaffResult(winner, 1, leagueId, -1, 1, 0, 0, 0, away->GetOvertimeWinPoints());
                loser->AddOvertimeLossPoints();
                inc(l.overtimeLosses);
                if (!homeWon)
                    inc(l.homeOvertimeLosses);
                recordStaffResult(loser, 1, leagueId, -1, 0, 0, 0, 1, away->GetOvertimeLossPoints());
            } else {
                traceNoResult();
            }
        }
    } else if (game->m_nType == GAME_PRESEASON) {
        if (tie) {
            // Pre-season games reach only the staff's records; the clubs' counters, points and
            // streaks stay untouched.
            recordStaffResult(home, 4, leagueId, -1, 0, 0, 1, 0, away->GetTiePoints());
            recordStaffResult(away, 4, leagueId, -1, 0, 0, 1, 0, away->GetTiePoints());
        } else if (kind == WIN_REGULATION) {
            recordStaffResult(winner, 4, leagueId, -1, 1, 0, 0, 0, away->GetWinPoints());
            recordStaffResult(loser, 4, leagueId, -1, 0, 1, 0, 0, 0);
        } else if (kind == WIN_UNCLASSIFIED) {
            traceNoResult();
        } else {
            const bool shootout = kind == WIN_SHOOTOUT;
            recordStaffResult(winner, 4, leagueId, -1, 1, 0, 0, 0,
                              shootout ? away->GetShootoutWinPoints() : away->GetOvertimeWinPoints());
            recordStaffResult(loser, 4, leagueId, -1, 0, 0, 0, 1,
                              shootout ? away->GetShootoutLossPoints() : away->GetOvertimeLossPoints());
        }
    } else if (tournament && (game->m_nType == GAME_PLAYOFFS || game->m_nType == GAME_RELEGATION ||
                              game->m_nType == GAME_NATIONAL_TOURNAMENT)) {
        const uint16_t staffKind = game->m_nType == GAME_NATIONAL_TOURNAMENT ? 10 : 5;
        const int32_t competition = game->m_iTournamentId;
        // Rounds from 8 up feed each club's competition totals; lower rounds are series, where
        // wins are entered in the tournament.
        if (tournament->m_iCurrentRound >= 8) {
            // Both lines are handed over below even when nothing is filled in, so the previous
            // game's figures must be cleared first.
            homeStatTotals = TeamStatLine();
            awayStatTotals = TeamStatLine();
            if (!tie && kind != WIN_UNCLASSIFIED) {
                TeamStatLine& w = homeWon ? homeStatTotals : awayStatTotals;
                TeamStatLine& l = homeWon ? awayStatTotals : homeStatTotals;
                // Points here come from the league rules and not from the clubs. Without rules
                // every result is worth 0, though wins and losses still count.
                const LeagueRules* r = leagueRules;
                uint16_t winPoints = 0;
                uint16_t lossPoints = 0;
                if (kind == WIN_REGULATION) {
                    w.regulationWins = 1;
                    l.regulationLosses = 1;
                    (homeWon ? w.homeRegulationWins : l.homeRegulationLosses) = 1;
                    winPoints = r ? uint16_t(r->PointsWin) : 0;
                } else if (kind == WIN_OVERTIME) {
                    w.overtimeWins = 1;
                    l.overtimeLosses = 1;
                    (homeWon ? w.homeOvertimeWins : l.homeOvertimeLosses) = 1;
                    winPoints = r ? uint16_t(r->PointsWinOvertime) : 0;
                    lossPoints = r ? uint16_t(r->PointsLossOvertime) : 0;
                } else {
                    w.shootoutWins = 1;
                    l.shootoutLosses = 1;
                    (homeWon ? w.homeShootoutWins : l.homeShootoutLosses) = 1;
                    winPoints = r ? uint16_t(r->PointsWinPenaltys) : 0;
                    lossPoints = r ? uint16_t(r->PointsLossPenaltys) : 0;
                }
                w.points = winPoints;
                l.points = lossPoints;
                // Tournament records carry 9999 as their league; the competition id tells them
                // apart.
                recordStaffResult(winner, staffKind, 9999, competition, 1, 0, 0, 0, winPoints);
                if (kind == WIN_REGULATION)
                    recordStaffResult(loser, staffKind, 9999, competition, 0, 1, 0, 0, 0);
                else
                    recordStaffResult(loser, staffKind, 9999, competition, 0, 0, 0, 1, lossPoints);
            } else if (!tie) {
                traceNoResult();
            }
            home->AddCompetitionGameTotals(homeStatTotals, *game);
            away->AddCompetitionGameTotals(awayStatTotals, *game);
        } else {
            // The series lives in the tournament, which the game state only reads.
            CTournament* series = const_cast<CTournament*>(tournament);
            // Here each goal is entered as a win, even when the game is tied. A 3-2 home win
            // enters two wins for the away club, then three for the home club, and gives the home
            // staff three wins and two losses. A 0-0 game enters nothing.
            if (series->IsTotalGoalsRound(tournament->m_iCurrentRound)) {
                for (int goal = 0; goal < awayGoals; ++goal) {
                    series->AddWin(away->id, *game);
                    recordStaffResult(away, staffKind, 9999, competition, 1, 0, 0, 0, 0);
                    recordStaffResult(home, staffKind, 9999, competition, 0, 1, 0, 0, 0);
                }
                for (int goal = 0; goal < homeGoals; ++goal) {
                    series->AddWin(home->id, *game);
                    recordStaffResult(away, staffKind, 9999, competition, 0, 1, 0, 0, 0);
                    recordStaffResult(home, staffKind, 9999, competition, 1, 0, 0, 0, 0);
                }
            } else if (!tie) {
                // In other series a decided game is one win whatever the margin, a tie enters
                // nothing, and an extra-time loss is a plain loss for the staff.
                series->AddWin(winner->id, *game);
                recordStaffResult(away, staffKind, 9999, competition, homeWon ? 0 : 1, homeWon ? 1 : 0, 0, 0, 0);
                recordStaffResult(home, staffKind, 9999, competition, homeWon ? 1 : 0, homeWon ? 0 : 1, 0, 0, 0);
            }
        }
    }

    // Every game type comes through here once its counters are done; ownersReact itself turns away
    // national-team and all-star games.
    ownersReact(*game, *home, *away);
    postGameAchievements();
}

// Returns true only when this call did the recording; with no game, or one already played, nothing
// changes.
bool CSim::recordGameOnce(bool fromGameScreen)
{
    if (!game || game->m_bPlayed)
        return false;
    recordGameResult(fromGameScreen);
    // Set after the recording, so the game still reads as unplayed while its result is being
    // entered. From here on a second call returns false.
    game->m_bPlayed = true;
    releaseGameRoom(!fromGameScreen);
    return true;
}
