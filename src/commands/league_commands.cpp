// The user's commands on a league as its commissioner.
#include "commands/league_commands.h"

#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QCoreApplication>

namespace commands {

CommandResult stopHoldingTournament(CTournament& tournament)
{
    tournament.m_bNotHeld = true;
    return CommandResult::done();
}

CommandResult setLeagueEngineTargets(CLeague& league, double goalsPerGame, double assistsPerGoal,
                                     double penaltiesPerGame)
{
    LeagueRules* rules = LeagueRules::get(league.GetRulesIndex());
    if (!rules)
        return CommandResult::refused(QCoreApplication::translate("LeagueCommands", "The league has no rules."));
    rules->GoalsPerGame = goalsPerGame;
    league.SetGoalsPerGame(goalsPerGame);
    rules->AssistsPerGoal = assistsPerGoal;
    league.SetAssistsPerGoal(assistsPerGoal);
    rules->PenaltiesPerGame = penaltiesPerGame;
    league.SetPenaltiesPerGame(penaltiesPerGame);
    return CommandResult::done();
}

CommandResult healInjury(CPlayer& player)
{
    player.InjuryId = -1;
    player.InjuryDaysLeft = 0;
    player.InjuryStage = 0;
    player.InjuryRecovering = false;
    if (player.RosterStatus == 1)
        player.RosterStatus = 0;
    return CommandResult::done();
}

CommandResult clearFromRosters(CPlayer& player)
{
    player.RemoveFromFranchiseRoster();
    player.FranchiseId = -1;
    player.teamId = -1;
    if (Contract* contract = player.GetContract(false, false))
        contract->Status = CONTRACT_STATUS_ENDED;
    return CommandResult::done();
}

}  // namespace commands
