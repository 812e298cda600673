// The commissioner's tools: contracts, injuries, happiness, the computer manager, names, rosters and schedules.
#include "app/league/league_tools.h"

#include "commands/league_commands.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/name_table.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace {

// Runs one bulk action over the players, clubs or staff of a single league and returns a count, or
// builds and exports the league's schedule. League membership is resolved through a person's club,
// so anyone whose club id finds no team is passed over. The contract, injury, happiness and roster
// tools first collect their players with leagueToolPlayers and then change them one by one, while
// the name tools walk the global lists by index to report progress.
bool inLeague(int32_t teamId, const CLeague& league)
{
    const CTeam* team = CTeam::get(teamId);
    return team && team->GetLeagueId() == league.GetId();
}

}  // namespace

QList<CPlayer*> leagueToolPlayers(const CLeague& league)
{
    QList<CPlayer*> players;
    // qAsConst keeps the range loop from detaching, and so copying, the implicitly shared global
    // list.
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->retired && inLeague(player->GetFranchiseId(), league))
            players.append(player);
    return players;
}

int allocateRandomContracts(const CLeague& league)
{
    const QList<CPlayer*> players = leagueToolPlayers(league);
    for (CPlayer* player : players)
        player->CreateNewContract(true, 0, false, false);
    // Counts the players visited; the outcome of the single calls does not enter into it.
    return players.size();
}

int resetLeagueInjuries(const CLeague& league)
{
    const QList<CPlayer*> players = leagueToolPlayers(league);
    // The injury list empties; a player sent to the reserve stays there.
    for (CPlayer* player : players)
        (void)commands::healInjury(*player);  // never refused
    return players.size();
}

int resetLeagueHappiness(const CLeague& league)
{
    const QList<CPlayer*> players = leagueToolPlayers(league);
    for (CPlayer* player : players)
        player->ResetHappiness();
    return players.size();
}

int runComputerManagerOnClubs(const CLeague& league)
{
    int clubs = 0;
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->GetLeagueId() == league.GetId()) {
            team->KiCheckRoster(true);
            ++clubs;
        }
    return clubs;
}

int giveRandomPlayerNames(const CLeague& league, const std::function<void(int)>& step)
{
    int named = 0;
    for (int i = 0; i < g_PlayerList.size(); ++i) {
        // Runs before the filter, so the number passed is a position in g_PlayerList and not a
        // count of renamed players: if only the third entry belongs to the league, step gets 0, 1
        // and 2 while the result is 1. Calling an empty std::function would throw, hence the test.
        if (step)
            step(i);
        CPlayer* player = g_PlayerList.at(i);
        if (player && !player->retired && inLeague(player->GetFranchiseId(), league)) {
            GenerateWorldPersonName(player);
            ++named;
        }
    }
    return named;
}

int giveRandomStaffNames(const CLeague& league, const std::function<void(int)>& step)
{
    int named = 0;
    for (int i = 0; i < g_PersonalList.size(); ++i) {
        if (step)
            step(i);
        CPersonal* person = g_PersonalList.at(i);
        // Staff are matched by teamId, and unlike the players they pass no retirement test.
        if (person && inLeague(person->teamId, league)) {
            GenerateWorldPersonName(person);
            ++named;
        }
    }
    return named;
}

int clearLeagueRosters(const CLeague& league)
{
    // The list is complete before the first player is cleared, so a change made by clearing cannot
    // drop a later player from the run.
    const QList<CPlayer*> players = leagueToolPlayers(league);
    for (CPlayer* player : players)
        (void)commands::clearFromRosters(*player);  // never refused
    return players.size();
}

ScheduleToolResult generateLeagueSchedule(CLeague& league)
{
    ScheduleToolResult result;
    // A failed run still returns a filled title and text, so the caller can show the message
    // either way and reads ok for the outcome.
    result.ok = league.createSchedule(true, false);
    result.title = result.ok ? QStringLiteral("Attention") : QStringLiteral("Error");
    result.text = result.ok ? QStringLiteral("New Schedule generated!") : QStringLiteral("Invalid Schedule generated!");
    return result;
}

bool exportLeagueSchedule(CLeague& league)
{
    return league.exportSchedule();
}
