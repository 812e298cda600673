// The user's commands on a league as its commissioner.
#include "commands/league_commands.h"

#include "world/tournaments/tournament.h"

namespace commands {

CommandResult stopHoldingTournament(CTournament& tournament)
{
    tournament.m_bNotHeld = true;
    return CommandResult::done();
}

}  // namespace commands
