// The user's commands on a league as its commissioner: one of its tournaments taken out of the season.
#pragma once

#include "commands/command_result.h"

class CTournament;

namespace commands {

// The tournament is no longer held (the league's post-season or relegation round removed by the editor).
CommandResult stopHoldingTournament(CTournament& tournament);

}  // namespace commands
