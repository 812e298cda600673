// NewUserPlay: a game played by CONTINUE as a new user plays it.
#include "support/new_user_play.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/finish_today.h"
#include "app/matchday/game_preview_roads.h"
#include "app/matchday/match_day_game.h"
#include "commands/roster_move.h"
#include "database/database.h"
#include "sim/day_advance.h"
#include "support/new_game_workplace.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/teams/roster_moves.h"
#include "world/teams/team.h"

#include <QtCore/QObject>
#include <algorithm>

namespace rkv_test {

namespace {

const LeagueRules* rulesOf(const CLeague* league)
{
    return league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
}

}  // namespace

void UserScreens::dayDone(const QDate& newDate)
{
    if (from.isValid() && newDate.addDays(-1) >= from)
        played.addDay(newDate.addDays(-1));
}

void UserScreens::showMessage(const QString& title, const QString& text, const QString&)
{
    told << title + QStringLiteral(": ") + text;
}

void UserScreens::showLongMessage(const QString& title, const QString& text, const QString& ok)
{
    showMessage(title, text, ok);
}

void UserScreens::openRosterLimitDialog(int answer, int)
{
    told << QStringLiteral("roster limit %1").arg(answer);
}

void UserScreens::openEndOfCareerDialog()
{
    told << QStringLiteral("end of career");
}

void UserScreens::openEndOfSeasonDialog(int leagueId)
{
    told << QStringLiteral("end of season %1").arg(leagueId);
}

void UserScreens::openPossibleFreeAgentsScreen()
{
    told << QStringLiteral("possible free agents");
}

bool NewUserPlay::playOwnGameOfToday(QString& refusal)
{
    // His game of today as the match day finds it: the league's, else a playoff round's.
    const TodaysGame today = clubGameToday(*m_club);
    if (!today.game) {
        refusal = QStringLiteral("the match day finds no game of his today");
        return false;
    }
    MatchDayGame match;
    match.game = today.game;
    match.league = today.league;
    match.tournament = today.tournament;
    CSim& sim = *g_CSim;
    const QMetaObject::Connection told = QObject::connect(
        &sim, &CSim::messageForUser,
        [&refusal](const QString& title, const QString& text) { refusal = title + QStringLiteral(": ") + text; });
    bool prepared = prepareMatchDayGame(sim, match);
    if (!prepared) {
        // What the user does when the check refuses his lineup: the lines editor's AI LINES.
        m_club->KiPrepareLineup();
        prepared = prepareMatchDayGame(sim, match);
    }
    if (!prepared) {
        // Still short (injuries after the roster was cut to the league's maximum): he calls his players back from
        // the reserve list, then AI LINES again.
        for (CPlayer* player : qAsConst(g_PlayerList))
            if (player && player->teamId == m_club->id && player->RosterStatus == 3)
                carryOutRosterMove(rostermoves::kToActiveRoster, m_club->id, player->id, g_CurrentManagerIndex);
        m_club->KiPrepareLineup();
        prepared = prepareMatchDayGame(sim, match);
    }
    if (!prepared) {
        // Still short after a run of injuries: he calls the best healthy players of his organisation up from his
        // farm clubs for the groups he lacks, puts his injured on the injury list to make room, then AI LINES.
        callUpFromFarm();
        trimActiveRoster(m_club);
        m_club->KiPrepareLineup();
        prepared = prepareMatchDayGame(sim, match);
    }
    if (!prepared) {
        // A club with no farm (an early season's) has nobody to call up: he signs free agents for the places
        // the injury list freed, then AI LINES.
        signFreeAgents(m_club);
        m_club->KiPrepareLineup();
        prepared = prepareMatchDayGame(sim, match);
    }
    QObject::disconnect(told);
    if (!prepared) {
        // What his club has: healthy players by group on the active roster, dressed, and of his organisation
        // elsewhere (farm clubs, lists).
        int active[3] = {}, dressed[3] = {}, elsewhere[3] = {};
        for (const CPlayer* player : qAsConst(g_PlayerList)) {
            if (!player || player->retired || !player->IsGameAvailable())
                continue;
            const int group = player->Position == POSITION_GOALIE ? 0 : player->Position <= POSITION_RIGHT_DEFENCE ? 1 : 2;
            if (player->teamId == m_club->id && player->RosterStatus == 0) {
                ++active[group];
                if (player->Dressed)
                    ++dressed[group];
            } else if (player->FranchiseId == m_club->id) {
                ++elsewhere[group];
            }
        }
        refusal += QStringLiteral(" (healthy goalies, defencemen, forwards: active %1/%2/%3, dressed %4/%5/%6, of "
                                  "his organisation elsewhere %7/%8/%9)")
                       .arg(active[0]).arg(active[1]).arg(active[2])
                       .arg(dressed[0]).arg(dressed[1]).arg(dressed[2])
                       .arg(elsewhere[0]).arg(elsewhere[1]).arg(elsewhere[2]);
        return false;
    }
    if (!simulatePreparedGame(sim)) {
        refusal = QStringLiteral("the prepared game does not simulate");
        return false;
    }
    return true;
}

void NewUserPlay::callUpFromFarm()
{
    const auto groupOf = [](const CPlayer* p) {
        return p->Position == POSITION_GOALIE ? 0 : p->Position <= POSITION_RIGHT_DEFENCE ? 1 : 2;
    };
    int healthy[3] = {};
    QList<CPlayer*> farm;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired || !player->IsGameAvailable() || player->RosterStatus != 0)
            continue;
        if (player->teamId == m_club->id)
            ++healthy[groupOf(player)];
        else if (player->FranchiseId == m_club->id && player->teamId >= 0)
            farm << player;
    }
    std::sort(farm.begin(), farm.end(), [](const CPlayer* a, const CPlayer* b) { return a->Overall > b->Overall; });
    const int wanted[3] = {2, 6, 12};
    for (CPlayer* player : qAsConst(farm)) {
        const int group = groupOf(player);
        if (healthy[group] >= wanted[group] ||
            rostermoves::MoveToTeamCode(*player, m_club->id, true) != rostermoves::kMoveToTeam)
            continue;
        carryOutRosterMove(rostermoves::kMoveToTeam, m_club->id, player->id, g_CurrentManagerIndex);
        if (player->teamId == m_club->id) {
            ++healthy[group];
            ++calledUp;
        }
    }
}

// The injury list's healed players go back to the active roster, as he moves them on the roster screen; the
// roster is then cut back to the league's maximum.
void NewUserPlay::returnHealedPlayers(CTeam* club)
{
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->retired && player->teamId == club->id && player->RosterStatus == 1 &&
            player->InjuryId == -1 && player->InjuredReserveDaysLeft == 0 &&
            rostermoves::ActiveRosterCode(*player) == rostermoves::kToActiveRoster)
            carryOutRosterMove(rostermoves::kToActiveRoster, club->id, player->id, g_CurrentManagerIndex);
    trimActiveRoster(club);
}

// The user's answer to an active roster over the league's maximum, as he gives it on the roster screen: the
// injured (goalies too) go to the injury list, then the club's weakest skaters to the reserve list (or on waivers
// where the move needs them) until it fits, keeping enough healthy defencemen and forwards for a lineup.
void NewUserPlay::trimActiveRoster(CTeam* club)
{
    const LeagueRules* rules = rulesOf(CLeague::get(club->leagueId));
    if (!rules || rules->ActiveRoster == 0)
        return;
    QList<CPlayer*> skaters;
    int defencemen = 0, forwards = 0;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired || player->teamId != club->id || player->RosterStatus != 0)
            continue;
        // An injured goalie too: his place on the active roster is the one a healthy goalie signed takes.
        if (!player->IsGameAvailable()) {
            carryOutRosterMove(rostermoves::kToInjuryList, club->id, player->id, g_CurrentManagerIndex);
            continue;
        }
        if (player->Position == POSITION_GOALIE)
            continue;
        skaters << player;
        ++(player->Position <= POSITION_RIGHT_DEFENCE ? defencemen : forwards);
    }
    std::sort(skaters.begin(), skaters.end(),
              [](const CPlayer* a, const CPlayer* b) { return a->Overall < b->Overall; });
    for (CPlayer* player : qAsConst(skaters)) {
        if (club->GetActiveRosterCount() <= rules->ActiveRoster)
            break;
        int& group = player->Position <= POSITION_RIGHT_DEFENCE ? defencemen : forwards;
        if (group <= (player->Position <= POSITION_RIGHT_DEFENCE ? 7 : 13))
            continue;
        carryOutRosterMove(rostermoves::ReserveListCode(*player), club->id, player->id, g_CurrentManagerIndex);
        if (player->RosterStatus != 0)
            --group;
    }
    club->KiPrepareLineup();
}

// Over the contract maximum the user lets the weakest contracts of his organisation go among the players who do
// not play for his own club, so his lineup stays whole.
void NewUserPlay::releaseExcessContracts(CTeam* club)
{
    QList<CPlayer*> spare;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->retired && player->FranchiseId == club->id && player->teamId != m_club->id &&
            player->GetContract(false, false) && !player->HasTryoutContract())
            spare << player;
    std::sort(spare.begin(), spare.end(), [](const CPlayer* a, const CPlayer* b) { return a->Overall < b->Overall; });
    for (CPlayer* player : qAsConst(spare)) {
        if (club->HasContractRoom(0, false))
            return;
        club->ReleasePlayer(player, true);
    }
    club->KiReleaseExcessContracts();
}

// He signs as the contract screen lets him: for what the player asks (the salary raised to close the floor on
// his last place), within the cap room his other places leave.
int NewUserPlay::signFreeAgents(CTeam* club)
{
    const CLeague* league = CLeague::get(club->leagueId);
    const LeagueRules* rules = rulesOf(league);
    if (!rules)
        return 0;
    QList<CPlayer*> pool;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->retired && player->teamId == -1 && player->FranchiseId < 0 &&
            player->IsGameAvailable() && club->CanSignPlayer(player, false) && club->IsEligiblePlayer(player, true, false))
            pool << player;
    std::sort(pool.begin(), pool.end(), [](const CPlayer* a, const CPlayer* b) { return a->Overall > b->Overall; });
    const auto groupOf = [](const CPlayer* p) {
        return p->Position == POSITION_GOALIE ? 0 : p->Position <= POSITION_RIGHT_DEFENCE ? 1 : 2;
    };
    int counts[3] = {};
    // The groups as a lineup sees them: a hurt player on the active roster dresses for nobody.
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->retired && player->teamId == club->id && player->RosterStatus == 0 &&
            player->IsGameAvailable())
            ++counts[groupOf(player)];
    const int wanted[3] = {3, 7, 13};
    const auto gap = [&] {
        return rules->SalaryFloor < 1 ? int64_t(0)
                                      : int64_t(rules->SalaryFloor) - club->GetPayroll(true, true, false) -
                                            club->CurrentCapPenalty();
    };
    const auto missing = [&] {
        int m = 0;
        for (int g = 0; g < 3; ++g)
            m += std::max(0, wanted[g] - counts[g]);
        return m;
    };
    club->UpdateActiveRoster(false);
    // Under a limit the injured hold their places until they go to the injury list; without one he keeps 23
    // players who can play.
    int places = rules->ActiveRoster ? int(rules->ActiveRoster) - club->GetActiveRosterCount()
                                     : 23 - (counts[0] + counts[1] + counts[2]);
    int signedPlayers = 0;
    for (CPlayer* player : qAsConst(pool)) {
        if (places <= 0 || (missing() == 0 && gap() <= 0))
            break;
        const int group = groupOf(player);
        if (counts[group] >= wanted[group] && (group == 0 || gap() <= 0 || places <= missing()))
            continue;
        int32_t most = -1;
        if (rules->SalaryCap > 0) {
            most = club->GetSalaryCapSpare(false) - (places - 1) * int32_t(rules->MinimumSalary);
            if (most < int32_t(rules->MinimumSalary))
                break;
        }
        const int32_t least = places == 1 && gap() > 0 ? int32_t(gap()) : -1;
        club->KiSignCheapFreeAgent(player, most, most >= 0 && least > most ? most : least, false, false);
        club->UpdateActiveRoster(false);
        if (player->teamId != club->id)
            continue;
        ++counts[group];
        --places;
        ++signedPlayers;
    }
    freeAgentsSigned += signedPlayers;
    club->KiPrepareLineup();
    return signedPlayers;
}

// What the user does about a stop of the club checks, from its message: the lines editor's AI LINES for the
// lineup, the roster screen's moves to the reserve list for a long active roster and back from the injury list
// for the healed, the roster check for the league's other roster rules, free agents for a payroll under the
// floor, the captains, the release of a player who cleared waivers. The news the checks tell him (injuries,
// roster moves, letters) needs nothing but reading.
void NewUserPlay::answerClubStop(const QString& told)
{
    // The stop's screens show the club in focus: his own or one of his farm teams.
    CTeam* club = CTeam::get(g_CurrentTeam);
    if (!club)
        club = m_club;
    if (told.contains(QLatin1String("lineup")) || told.contains(QLatin1String("injured player is dressed"))) {
        club->KiPrepareLineup();
        if (club->HasIncompleteLines())
            ++linesLeftIncomplete;
    }
    else if (told.contains(QLatin1String("captains")))
        club->KiAssignCaptains(true, false);
    else if (told.contains(QLatin1String("Contract Maximum")))
        releaseExcessContracts(club);
    else if (told.contains(QLatin1String("Protected List")))
        club->KiClearPlayerProtectedList();
    else if (told.startsWith(QLatin1String("roster limit")))
        club->ReleasePlayer(CPlayer::get(g_SelectedPlayerId), true);
    else if (told.contains(QLatin1String("Healthy Player on Injury List")))
        returnHealedPlayers(club);
    else if (told.contains(QLatin1String("salary floor"), Qt::CaseInsensitive))
        signFreeAgents(club);
    else if (told.contains(QLatin1String("Too many players on the Active Roster")))
        trimActiveRoster(club);
    else if (told.contains(QLatin1String("Roster")) || told.contains(QLatin1String("Payroll")) ||
             told.contains(QLatin1String("prospects")))
        club->KiCheckRoster(true);
}

bool NewUserPlay::continueUntil(const QDate& until, UserScreens& screens, QString& error)
{
    int stuck = 0;
    CLeague* top = g_LeagueList.value(0, nullptr);
    while (g_WorldState->current_date < until) {
        screens.told.clear();
        const QDate before = g_WorldState->current_date;
        const QDate freeAgency = top ? top->m_FreeAgencyDate : QDate();
        const ContinueRun run = progressWorld(PROGRESS_CONTINUE, screens);
        const QDate today = g_WorldState->current_date;
        for (const QString& told : qAsConst(screens.told)) {
            stopsTold << told;
            stopDates << today;
        }
        if (run.daysSimulated > 0) {
            stuck = 0;
            // The new season's market opens: he fills his roster from the free agents.
            if (freeAgency.isValid() && before <= freeAgency && today > freeAgency)
                signFreeAgents(m_club);
            continue;
        }
        // A day may ask for his game and then, in turn, for an answer to a few club checks; a stop that his
        // answer does not clear would hold the day for good.
        if (++stuck >= 6) {
            error = QStringLiteral("the driver does not move on from %1: %2")
                        .arg(today.toString(Qt::ISODate), screens.told.join(QStringLiteral("; ")));
            return false;
        }
        for (const QString& told : qAsConst(screens.told))
            answerClubStop(told);
        QString refusal;
        if (m_club->HasGameToday() && !playOwnGameOfToday(refusal)) {
            error = QStringLiteral("the user's game of %1 cannot be played (%2); the stops so far: %3")
                        .arg(today.toString(Qt::ISODate), refusal,
                             stopsTold.mid(qMax(0, stopsTold.size() - 8)).join(QStringLiteral("; ")));
            return false;
        }
    }
    return true;
}

}  // namespace rkv_test
