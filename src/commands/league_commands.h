// The user's commands on a league as its commissioner: one of its tournaments taken out of the season, the
// league's engine targets, and the league tools' changes of a player (his injury healed, his rosters left).
#pragma once

#include "commands/command_result.h"

class CLeague;
class CPlayer;
class CTournament;

namespace commands {

// The tournament is no longer held (the league's post-season or relegation round removed by the editor).
CommandResult stopHoldingTournament(CTournament& tournament);
// Why the match engine could not play the league at this Goals/Game (CLeague::GoalsPerGameRange); empty when it
// can.
QString goalsPerGameProblem(const CLeague& league, double goalsPerGame);
// The league's game engine targets (goals a game, assists a goal, penalties a game), in its rules and its own
// figures; refused, nothing written, without the league's rules, for a Goals/Game the engine cannot play, or for
// more than two assists a goal.
CommandResult setLeagueEngineTargets(CLeague& league, double goalsPerGame, double assistsPerGoal,
                                     double penaltiesPerGame);
// His injury is over; a player on the injury list goes back to the roster (one sent to the reserve stays there).
CommandResult healInjury(CPlayer& player);
// He leaves his organisation's rosters and is nobody's; his contract ends.
CommandResult clearFromRosters(CPlayer& player);

}  // namespace commands
