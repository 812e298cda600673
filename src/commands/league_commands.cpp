// The user's commands on a league as its commissioner.
#include "commands/league_commands.h"

#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QCoreApplication>
#include <cmath>

namespace commands {

QString goalsPerGameProblem(const CLeague& league, double goalsPerGame)
{
    double lowest = 0.0;
    double highest = 0.0;
    // Without a range there is nothing to hold the value against, so any figure passes.
    if (!league.GoalsPerGameRange(lowest, highest))
        return QString();  // no value changes the league's targets
    // Compared in hundredths, the precision the message shows: with a highest of 6.50, 6.504
    // rounds to 6.50 and passes, 6.506 becomes 6.51 and is refused. The 1e-9 margin absorbs binary
    // rounding, since most hundredths have no exact double.
    const double value = std::round(goalsPerGame * 100.0) / 100.0;
    if (value >= lowest - 1e-9 && value <= highest + 1e-9)
        return QString();
    return QCoreApplication::translate("LeagueCommands",
                                       "Goals/Game must lie between %1 and %2 in %3: nothing was saved.")
        .arg(lowest, 0, 'f', 2)
        .arg(highest, 0, 'f', 2)
        .arg(league.GetName());
}

CommandResult stopHoldingTournament(CTournament& tournament)
{
    tournament.m_bNotHeld = true;
    return CommandResult::done();
}

// All checks come before the first write, so a refusal leaves the rules and the league as they
// were. Each target is written to both; updating only one would let them disagree.
CommandResult setLeagueEngineTargets(CLeague& league, double goalsPerGame, double assistsPerGoal,
                                     double penaltiesPerGame)
{
    LeagueRules* rules = LeagueRules::get(league.GetRulesIndex());
    if (!rules)
        return CommandResult::refused(QCoreApplication::translate("LeagueCommands", "The league has no rules."));
    if (const QString problem = goalsPerGameProblem(league, goalsPerGame); !problem.isEmpty())
        return CommandResult::refused(problem);
    // A goal has at most two assists.
    if (assistsPerGoal < 0.0 || assistsPerGoal > 2.0)
        return CommandResult::refused(QCoreApplication::translate(
            "LeagueCommands", "Assists/Goal must lie between 0 and 2: nothing was saved."));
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
    // Only status 1 is turned back to 0; a player with any other status keeps it.
    if (player.RosterStatus == 1)
        player.RosterStatus = 0;
    return CommandResult::done();
}

CommandResult clearFromRosters(CPlayer& player)
{
    player.RemoveFromFranchiseRoster();
    // Must come before FranchiseId is set to -1 below, or the organisation could no longer be
    // found and would keep his id among its expiring contracts.
    if (CTeam* organisation = CTeam::get(player.FranchiseId))
        organisation->expiringContracts.removeAll(player.id);
    player.FranchiseId = -1;
    player.teamId = -1;
    // The contract is marked as ended, not deleted; a player without one is simply skipped.
    if (Contract* contract = player.GetContract(false, false))
        contract->Status = CONTRACT_STATUS_ENDED;
    return CommandResult::done();
}

}  // namespace commands
