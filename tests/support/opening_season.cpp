// OpeningSeason: the new-game road on the shipped world, the top league's season by the continue driver, its rows.
#include "support/opening_season.h"

#include "app/navigation/app_globals.h"
#include "app/matchday/game_preview_roads.h"
#include "app/matchday/match_day_game.h"
#include "app/start/modern_game_start.h"
#include "commands/roster_move.h"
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
#include "world/leagues/league_rules.h"
#include "world/leagues/standings_order.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_contract_support.h"
#include "world/stat_lines.h"
#include "world/teams/roster_moves.h"
#include "world/teams/team.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <algorithm>

namespace rkv_test {

namespace {

// Matched against the gameKind of skaters' and goalies' season lines, so that only lines of this
// kind enter the figures.
constexpr uint16_t kRegularSeasonLine = 1;

// A null league gives null rules, so a caller can pass the result of a failed lookup straight in
// and test just once.
const LeagueRules* rulesOf(const CLeague* league)
{
    return league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
}

// Keeps the earliest date, or the latest when `last` is set: with games on the 5th, the 3rd and
// the 9th it gives the 3rd or the 9th. A league without regular-season games gives an invalid
// QDate, which the caller has to test. The league itself must not be null.
QDate regularSeasonDay(const CLeague* league, bool last)
{
    QDate found;
    for (const Game* game : league->m_lGames)
        if (game && game->m_nType == GAME_REGULAR_SEASON &&
            (!found.isValid() || (last ? game->m_Date > found : game->m_Date < found)))
            found = game->m_Date;
    return found;
}

// The user's answer to an active roster over the league's maximum, as he gives it on the roster screen: the
// injured go to the injury list, then the club's weakest skaters to the reserve list (or on waivers where the
// move needs them) until it fits, keeping enough healthy defencemen and forwards for a lineup.
void trimActiveRoster(CTeam* club)
{
    const LeagueRules* rules = rulesOf(CLeague::get(club->leagueId));
    // A maximum of 0 is taken as no limit, so there is nothing to trim.
    if (!rules || rules->ActiveRoster == 0)
        return;
    QList<CPlayer*> skaters;
    int defencemen = 0, forwards = 0;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        // RosterStatus 0 is the active roster here. Goalies are passed over before the injury
        // check, so this function moves neither a healthy nor an injured one.
        if (!player || player->retired || player->teamId != club->id || player->RosterStatus != 0 ||
            player->Position == POSITION_GOALIE)
            continue;
        // The injured leave before the loop below asks for the roster count, so healthy skaters
        // are sent down only for what is still over the maximum.
        if (!player->IsGameAvailable()) {
            carryOutRosterMove(rostermoves::kToInjuryList, club->id, player->id, g_CurrentManagerIndex);
            continue;
        }
        skaters << player;
        ++(player->Position <= POSITION_RIGHT_DEFENCE ? defencemen : forwards);
    }
    // Ascending by Overall, so the loop meets the weakest first.
    std::sort(skaters.begin(), skaters.end(),
              [](const CPlayer* a, const CPlayer* b) { return a->Overall < b->Overall; });
    for (CPlayer* player : qAsConst(skaters)) {
        // The count is asked again before each move, since a move can be refused and the loop must
        // stop as soon as the roster fits.
        if (club->GetActiveRosterCount() <= rules->ActiveRoster)
            break;
        int& group = player->Position <= POSITION_RIGHT_DEFENCE ? defencemen : forwards;
        // With 9 defencemen two may go; at 7 the rest are skipped, and forwards are held at 13 in
        // the same way. These floors win over the maximum: if both groups are down to them, the
        // loop ends with the roster as it is.
        if (group <= (player->Position <= POSITION_RIGHT_DEFENCE ? 7 : 13))
            continue;
        carryOutRosterMove(rostermoves::ReserveListCode(*player), club->id, player->id, g_CurrentManagerIndex);
        // `group` is a reference to one of the two counters above. It drops only when the player
        // has really left the active roster, so a refused move does not use up a place.
        if (player->RosterStatus != 0)
            --group;
    }
    // Comes after the moves, so that the lines are made from the players who are left.
    club->KiPrepareLineup();
}

// Over the contract maximum the user lets the weakest contracts of his organisation go among the players who do
// not play for his own club, so his lineup stays whole.
void releaseExcessContracts(CTeam* club, const CTeam* managerClub)
{
    // FranchiseId names the organisation and teamId the club he plays for, so this gathers
    // contracted players of the whole organisation apart from the manager's own team. Tryout
    // contracts are left out.
    QList<CPlayer*> spare;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->retired && player->FranchiseId == club->id && player->teamId != managerClub->id &&
            player->GetContract(false, false) && !player->HasTryoutContract())
            spare << player;
    std::sort(spare.begin(), spare.end(), [](const CPlayer* a, const CPlayer* b) { return a->Overall < b->Overall; });
    for (CPlayer* player : qAsConst(spare)) {
        // Asked before each release, so no more players go than needed. Once there is room, the
        // function returns without reaching the club's own release routine at the end, which
        // serves when the spare players are used up or there were none.
        if (club->HasContractRoom(0, false))
            return;
        club->ReleasePlayer(player, true);
    }
    club->KiReleaseExcessContracts();
}

// Where AI LINES leaves a special-teams slot empty (a club short of defencemen gets penalty-kill units with
// holes), the user drags a dressed player of the club into it in the lines editor.
void fillEmptyUnitSlots(CTeam* club)
{
    // Only dressed players are gathered, so this has to run after KiPrepareLineup has chosen who
    // dresses.
    QList<int32_t> skaters, goalies;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->retired && player->teamId == club->id && player->Dressed)
            (player->Position == POSITION_GOALIE ? goalies : skaters) << player->id;
    for (const int list : {int(TeamLineSet::PowerPlay5on4), int(TeamLineSet::PowerPlay5on3),
                           int(TeamLineSet::PenaltyKill4on5), int(TeamLineSet::PenaltyKill3on5),
                           int(TeamLineSet::FourOnFour), int(TeamLineSet::Goalies)}) {
        // Goalie slots draw on goalies alone and the other units on skaters alone.
        const QList<int32_t>& pool = list == TeamLineSet::Goalies ? goalies : skaters;
        QVector<int32_t>& unitSlots = club->lines.lists[list];
        // A slot below 0 is empty. The first candidate not yet in the list takes it, after which
        // the slot is no longer below 0 and the remaining candidates pass by. With slots 12, -1,
        // 15 and a pool of 12, 15, 20, player 20 goes in. Nobody is put twice into one list,
        // though he may stand in several lists; if the whole pool is in the list already, the slot
        // stays empty.
        for (int i = 0; i < unitSlots.size(); ++i)
            for (int32_t candidate : pool)
                if (unitSlots.at(i) < 0 && !unitSlots.contains(candidate))
                    unitSlots[i] = candidate;
    }
}

// Short of healthy players for a lineup, the user calls up the best healthy players of his organisation from its
// other clubs, for each group below what a lineup dresses: two goalies, six defencemen, twelve forwards.
void callUpFromFarm(CTeam* club)
{
    // The result indexes both `needed` and `healthy`: 0 goalies, 1 defencemen, 2 forwards. Goalies
    // are tested first, so the comparison with POSITION_RIGHT_DEFENCE only has to part defencemen
    // from forwards.
    const auto group = [](const CPlayer* player) {
        return player->Position == POSITION_GOALIE ? 0 : player->Position <= POSITION_RIGHT_DEFENCE ? 1 : 2;
    };
    const int needed[3] = {2, 6, 12};
    int healthy[3] = {0, 0, 0};
    QList<CPlayer*> farm;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired || !player->IsGameAvailable())
            continue;
        // A healthy player of the club who is off the active roster is neither counted nor taken
        // as farm, because the second test asks for another teamId.
        if (player->teamId == club->id && player->RosterStatus == 0)
            ++healthy[group(player)];
        else if (player->FranchiseId == club->id && player->teamId != club->id)
            farm << player;
    }
    // Descending, unlike the sorts above: here the best come first.
    std::sort(farm.begin(), farm.end(), [](const CPlayer* a, const CPlayer* b) { return a->Overall > b->Overall; });
    for (CPlayer* player : qAsConst(farm)) {
        // Skips rather than stops, since a later player may belong to a group that is still short.
        // With 2 goalies, 5 defencemen and 12 forwards healthy, it passes over goalies and
        // forwards until it reaches the best farm defenceman.
        if (healthy[group(player)] >= needed[group(player)])
            continue;
        carryOutRosterMove(rostermoves::kMoveToTeam, club->id, player->id, g_CurrentManagerIndex);
        // Counted only if the move brought him to the club; after a refusal the next best of his
        // group gets his turn.
        if (player->teamId == club->id)
            ++healthy[group(player)];
    }
}

// Continue, day by day, until the world stands on `until`; the user's own games are played as they stop it, and he
// answers each stop that asks him to act. A stop his answers do not clear would hold the day for good.
bool continueUntil(NewGameWorkplace& workplace, CTeam* club, const QDate& until, QString& error)
{
    StopsTold hooks;
    int stuck = 0;
    while (workplace.state.current_date < until) {
        // Cleared for each run, so that the answers below deal only with what stopped this one.
        hooks.told.clear();
        const ContinueRun run = progressWorld(PROGRESS_CONTINUE, hooks);
        // Any progress resets the counter, and what was told during such a run goes unanswered.
        // Only a run that simulated no day is treated as a stop.
        if (run.daysSimulated > 0) {
            stuck = 0;
            continue;
        }
        // Up to five runs in a row without a day are answered; the sixth gives up and reports the
        // last messages, so a stop that cannot be cleared ends as an error instead of an endless
        // loop.
        if (++stuck >= 6) {
            error = QStringLiteral("the driver does not move on from %1: %2")
                        .arg(workplace.state.current_date.toString(Qt::ISODate), hooks.told.join(QStringLiteral("; ")));
            return false;
        }
        for (const QString& told : qAsConst(hooks.told))
            answerClubStop(club, told);
        QString refusal;
        // The game is tried after the answers, because they may have repaired the lineup it needs.
        // A game that cannot be played ends the run at once and does not wait for the stuck
        // counter.
        if (club->HasGameToday() && !playOwnGameOfToday(workplace.sim, club, &refusal)) {
            error = QStringLiteral("the manager's game of %1 cannot be played: %2")
                        .arg(workplace.state.current_date.toString(Qt::ISODate), refusal);
            return false;
        }
    }
    return true;
}

}  // namespace

// Opens the file-local loop to other test code. A date already reached returns true without
// simulating anything.
bool continueOpeningGame(NewGameWorkplace& workplace, CTeam* club, const QDate& until, QString& error)
{
    return continueUntil(workplace, club, until, error);
}

// Title and text are joined into one string, so answerClubStop finds its key phrase in whichever
// of the two it stands.
void StopsTold::showMessage(const QString& title, const QString& text, const QString&)
{
    told << title + QStringLiteral(": ") + text;
}

void StopsTold::showLongMessage(const QString& title, const QString& text, const QString& ok)
{
    showMessage(title, text, ok);
}

// answerClubStop looks for this exact beginning, so the wording here and there must change
// together.
void StopsTold::openRosterLimitDialog(int answer, int)
{
    told << QStringLiteral("roster limit %1").arg(answer);
}

// No branch of answerClubStop matches this text. If it keeps holding the day, continueUntil ends
// with it in the error.
void StopsTold::openEndOfCareerDialog()
{
    told << QStringLiteral("end of career");
}

// Picks the answer by key phrases, case-sensitively, and the first match wins. The order matters:
// "Too many players on the Active Roster" also contains "Roster", so the broad test has to stay
// last or KiCheckRoster would take over from trimActiveRoster. A text that matches nothing is left
// without an answer.
void answerClubStop(CTeam* managerClub, const QString& told)
{
    // The stop's screens show the club in focus: his own or one of his farm teams.
    CTeam* club = CTeam::get(g_CurrentTeam);
    if (!club)
        club = managerClub;
    // The automatic lines come first and slots are filled by hand only if some are still empty, so
    // the club's own choices are kept where it made them.
    if (told.contains(QLatin1String("lineup")) || told.contains(QLatin1String("injured player is dressed"))) {
        club->KiPrepareLineup();
        if (club->HasIncompleteLines())
            fillEmptyUnitSlots(club);
    }
    else if (told.contains(QLatin1String("captains")))
        club->KiAssignCaptains(true, false);
    else if (told.contains(QLatin1String("Contract Maximum")))
        releaseExcessContracts(club, managerClub);
    else if (told.contains(QLatin1String("Protected List")))
        club->KiClearPlayerProtectedList();
    else if (told.startsWith(QLatin1String("roster limit")))
        club->ReleasePlayer(CPlayer::get(g_SelectedPlayerId), true);
    else if (told.contains(QLatin1String("Too many players on the Active Roster")))
        trimActiveRoster(club);
    else if (told.contains(QLatin1String("Healthy Player on Injury List"))) {
        // The roster screen's moves back from the injury list for the healed, then the roster fitted again.
        for (CPlayer* player : qAsConst(g_PlayerList))
            if (player && !player->retired && player->teamId == club->id && player->RosterStatus == 1 &&
                player->InjuryId == -1 && player->InjuredReserveDaysLeft == 0 &&
                rostermoves::ActiveRosterCode(*player) == rostermoves::kToActiveRoster)
                carryOutRosterMove(rostermoves::kToActiveRoster, club->id, player->id, g_CurrentManagerIndex);
        trimActiveRoster(club);
    }
    else if (told.contains(QLatin1String("Roster")) || told.contains(QLatin1String("Payroll")) ||
             told.contains(QLatin1String("prospects")))
        club->KiCheckRoster(true);
}

// Tries to prepare the first unplayed game of today that involves the club, with a stronger remedy
// after each refusal, four attempts at most. Without a league or such a game it returns false and
// leaves `refusal` untouched. `refusal` may be null.
bool playOwnGameOfToday(CSim& sim, CTeam* managerClub, QString* refusal)
{
    CLeague* league = CLeague::get(managerClub->leagueId);
    if (!league)
        return false;
    for (Game* game : league->m_lGames) {
        if (!game || !game->IsToday() || game->m_bPlayed ||
            (game->m_nHomeTeamId != managerClub->id && game->m_nAwayTeamId != managerClub->id))
            continue;
        MatchDayGame match;
        match.game = game;
        match.league = league;
        QString lastRefusal;
        // The lambda writes to a local variable by reference, so the connection must be cut before
        // this function returns. Each message overwrites the one before, leaving the latest
        // reason.
        const QMetaObject::Connection told = QObject::connect(
            &sim, &CSim::messageForUser,
            [&lastRefusal](const QString& title, const QString& text) {
                lastRefusal = title + QStringLiteral(": ") + text;
            });
        bool prepared = prepareMatchDayGame(sim, match);
        if (!prepared) {
            // What the user does when the check refuses his lineup: the lines editor's AI LINES.
            managerClub->KiPrepareLineup();
            prepared = prepareMatchDayGame(sim, match);
        }
        if (!prepared) {
            // Still short (injuries after the roster was cut to the league's maximum): he calls his players back
            // from the reserve list, then AI LINES again.
            for (CPlayer* player : qAsConst(g_PlayerList))
                if (player && player->teamId == managerClub->id && player->RosterStatus == 3)
                    carryOutRosterMove(rostermoves::kToActiveRoster, managerClub->id, player->id,
                                       g_CurrentManagerIndex);
            managerClub->KiPrepareLineup();
            prepared = prepareMatchDayGame(sim, match);
        }
        if (!prepared) {
            // Still short: he calls players up from his farm clubs, puts the injured on the injury list so the
            // active roster fits (AI LINES comes with it).
            callUpFromFarm(managerClub);
            trimActiveRoster(managerClub);
            prepared = prepareMatchDayGame(sim, match);
        }
        QObject::disconnect(told);
        // Written on success too, when it may hold the message of an earlier attempt, so it means
        // something only if the function returns false.
        if (refusal)
            *refusal = lastRefusal;
        return prepared && simulatePreparedGame(sim);
    }
    return false;
}

// Stores copies of the stat lines, not pointers, so they keep the values of this moment while the
// clubs play on. collectLeagueFigures subtracts them later.
QHash<int32_t, TeamStatLine> leagueClubLines(const CLeague* league)
{
    QHash<int32_t, TeamStatLine> lines;
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->leagueId == league->GetId())
            lines.insert(team->id, team->currentStatLine);
    return lines;
}

// Club figures are the difference between now and `before`, while player figures are read from the
// current season's lines as they stand. The two cover the same games only if `before` was taken
// ahead of the first regular-season game.
void collectLeagueFigures(const CLeague* league, const QHash<int32_t, TeamStatLine>& before, LeagueFigures& f)
{
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        // The club id serves as the position in g_TeamList; an id outside the list gives null and
        // is skipped.
        const CTeam* team = g_TeamList.value(it.key(), nullptr);
        if (!team)
            continue;
        const TeamStatLine& now = team->currentStatLine;
        const TeamStatLine& was = it.value();
        // Both values are widened to long before the subtraction, so the difference is not worked
        // out in the counters' own type.
        const auto counter = [&](int n) { return long(now.statCounters[n]) - long(was.statCounters[n]); };
        const long played = long(now.GetGamesPlayed()) - long(was.GetGamesPlayed());
        // Besides skipping idle clubs, this keeps the division for the points share below from
        // having a zero divisor.
        if (played <= 0)
            continue;
        f.teamGames += played;
        f.goals += counter(TeamCounter::Goals);
        f.shots += counter(TeamCounter::Shots);
        f.powerPlayChances += counter(TeamCounter::PowerPlayChances);
        f.powerPlayGoals += counter(TeamCounter::PowerPlayGoals);
        // Every overtime and shoot-out game has one winner.
        f.overtimeGames += long(now.overtimeWins - was.overtimeWins) + long(now.shootoutWins - was.shootoutWins);
        // Shoot-out wins enter both totals: 10 overtime wins and 4 shoot-out wins make 14 games to
        // overtime, 4 of them to a shoot-out.
        f.shootoutGames += long(now.shootoutWins - was.shootoutWins);
        // Only the home club's wins are added, so a game counts once at most.
        f.homeWins += long(now.homeRegulationWins - was.homeRegulationWins) +
                      long(now.homeOvertimeWins - was.homeOvertimeWins) +
                      long(now.homeShootoutWins - was.homeShootoutWins);
        // Measured against two points a game: 30 points from 20 games give 30 / 40 = 0.75.
        const double share = double(long(now.points) - long(was.points)) / (2.0 * double(played));
        f.bestPoints = std::max(f.bestPoints, share);
        f.worstPoints = std::min(f.worstPoints, share);
    }
    // Each game stands on the lines of both its clubs, so 320 team-games are 160 games.
    f.games = f.teamGames / 2;
    // The average number of games per club in the snapshot: 320 team-games among 32 clubs give 10.
    // An empty snapshot gives 0, which also switches off the scaling of points below.
    const double clubGames = before.isEmpty() ? 0.0 : double(f.teamGames) / double(before.size());
    const int season = contracts::seasonYear();
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player)
            continue;
        int points = 0;
        for (const SkaterSeasonLine* line : player->SkaterSeasonLines) {
            // A player can have several lines that pass, and his points are summed over them
            // before he is compared with the top scorer.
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
        // 12 points at an average of 10 club games become 12 * 82 / 10 = 98.4. The average is the
        // same for all players. On a tie the player met first stays.
        if (over82 > f.topScorerPoints) {
            f.topScorerPoints = over82;
            f.topScorer = player->GetFullName();
        }
        for (const GoalieSeasonLine* line : player->GoalieSeasonLines) {
            if (!line || line->leagueId != league->GetId() || line->gameKind != kRegularSeasonLine ||
                line->year != season)
                continue;
            // Save percentage is later worked out from these goalie totals, not from the clubs'
            // shot counters.
            f.shotsAgainst += line->shotsAgainst;
            f.goalsAgainst += line->goalsAgainst;
            f.emptyNetGoals += line->emptyNetGoals;
        }
    }
}

namespace {

// Gives 0 rather than dividing by zero when nothing was played; the two helpers below do the same.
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

// Adds raw counts and leaves rates to figureRows, so longer runs weigh more: 10 goals in 4
// team-games and 30 in 6 give 40 / 10 = 4.0, not the mean of 2.5 and 5.0. Shares of points and the
// top scorer are extremes over the runs, not sums.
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
    // Points and name change together, so the name always belongs to the figure; an equal score
    // keeps the earlier run's player.
    if (run.topScorerPoints > topScorerPoints) {
        topScorerPoints = run.topScorerPoints;
        topScorer = run.topScorer;
    }
}

// `widen` stretches each range at both ends by that fraction of its width; 0 leaves the ranges as
// written. With nothing played the rates are 0, except the save percentage, which comes out as
// 1.0.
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
    // Relies on the top scorer's row being the last one; a row added after it would receive this
    // value instead.
    rows.last().value = f.topScorerPoints;
    for (FigureRow& row : rows) {
        // The width is taken before either end moves, so both shift equally. With `widen` 0.5, the
        // range 2.9 to 3.3 has width 0.4 and becomes 2.7 to 3.5.
        const double width = row.high - row.low;
        row.low -= widen * width;
        row.high += widen * width;
    }
    return rows;
}

// The negative width pads names on the right, so the values line up. The range shown is the
// widened one, the same that inside() judges by.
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

// On failure the result has a null club and the reason in `error`, so callers test `club`. The
// club is set only after the manager has been entered.
OpeningGame startOpeningGame(ProgressSink& progress, UserMessages& messages, bool baseLeaguesOnly)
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
    const QList<CLeague*> shown = PlayableLeagues::shownLeagues();
    // Must come before prepare(), which is handed the same list and runs whether or not the
    // leagues were switched off.
    if (baseLeaguesOnly)
        PlayableLeagues::setAll(shown, false);
    PlayableLeagues::prepare(shown, g_DATABASE, progress);

    const int32_t clubId = firstTopLeagueClub();
    if (clubId < 0) {
        game.error = QStringLiteral("the top league has no club");
        return game;
    }
    if (!enterAsManagerOf(clubId, progress, messages, game.error))
        return game;
    game.club = g_TeamList.value(clubId, nullptr);
    game.folderName = started.folderName;
    return game;
}

bool enterAsManagerOf(int32_t clubId, ProgressSink& progress, UserMessages& messages, QString& error)
{
    ManagerModel model;
    model.entries.firstName = QStringLiteral("Ada");
    model.entries.lastName = QStringLiteral("Lindqvist");
    model.selectTeam(clubId);
    // Saved before the request is filled, because the request copies the manager index and team id
    // out of the model as they are then.
    model.saveChanges();
    GameInitRequest request;
    request.managerIndex = model.managerIndex();
    request.newJobTeam = model.teamId();
    request.careerRestart = model.careerRestart();
    request.offensivePreference = model.offensivePreference;
    request.physicalPreference = model.physicalPreference;
    // Holds the model by reference; the model is a local that outlives the initialiser's run, so
    // the callback stays valid.
    request.saveChanges = [&model] { model.saveChanges(); };
    GameInitialiser initialiser(g_DATABASE, progress, messages);
    const GameInitResult result = initialiser.run(request);
    if (!result.saved) {
        error = result.error;
        return false;
    }
    // Compares the club carried by the request with the one asked for, so an entry that ended with
    // another club, or none, counts as a failure.
    if (request.newJobTeam != clubId) {
        error = QStringLiteral("the manager has no club");
        return false;
    }
    // Set only on success. The roster moves in this file pass this index on as the acting manager.
    g_CurrentManagerIndex = request.managerIndex;
    return true;
}

// The first active club in list order whose leagueId is 0, or -1 if there is none; club ids from 0
// upwards are therefore valid results.
int32_t firstTopLeagueClub()
{
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->leagueId == 0)
            return team->id;
    return -1;
}


// Plays one seeded run and adds its figures to the caller's, so several seeds can be gathered in
// one LeagueFigures. Any failure returns before the adding and leaves `figures` as it was.
bool playOpeningSeason(const QString& quickStartDir, uint32_t seed, int days, LeagueFigures& figures, QString& error)
{
    NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    // Makes a link in the workplace that points to the given folder; it fails if something already
    // stands at that place.
    if (!QFile::link(quickStartDir, NewGameWorkplace::quickStartFolder())) {
        error = QStringLiteral("the opening world %1 cannot be placed as the quick start").arg(quickStartDir);
        return false;
    }
    // Seeded ahead of the game's start, so draws from g_Random during the start-up follow from the
    // seed as well.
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
    // Covers both a missing league and one without games. Once `first` is valid, `last` is too,
    // since both come from the same games.
    if (!first.isValid()) {
        error = QStringLiteral("the top league has no regular season");
        return false;
    }
    // Stops on the morning of the first game day, before its games are simulated, so the snapshot
    // below holds none of them.
    if (!continueUntil(workplace, club, first, error))
        return false;
    const QHash<int32_t, TeamStatLine> before = leagueClubLines(top);
    // The end date is not played: 10 days from the 5th cover the 5th to the 14th. With 0 or fewer
    // days the run goes on to the day after the last game, so that the last day is included.
    const QDate until = days > 0 ? first.addDays(days) : last.addDays(1);
    if (!continueUntil(workplace, club, until, error))
        return false;
    LeagueFigures run;
    collectLeagueFigures(top, before, run);
    figures.add(run);
    return true;
}

}  // namespace rkv_test
