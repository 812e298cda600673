// The user's commands on a league as its commissioner: one of its tournaments taken out of the season.
#pragma once

#include "commands/command_result.h"

class CLeague;
class CTournament;

namespace commands {

// The tournament is no longer held (the league's post-season or relegation round removed by the editor).
CommandResult stopHoldingTournament(CTournament& tournament);
// The league's game engine targets (goals a game, assists a goal, penalties a game), in its rules and its own
// figures; refused without the league's rules.
CommandResult setLeagueEngineTargets(CLeague& league, double goalsPerGame, double assistsPerGoal,
                                     double penaltiesPerGame);

}  // namespace commands
