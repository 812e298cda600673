// The user's commands on a club's or a running game's tactics: the tactic of each type, the roles tied to it, the
// global tactics box and the goalie starts.
#pragma once

#include "commands/command_result.h"

#include <QtCore/QString>

class CSim;
class CTactic;
class CTeam;

namespace commands {

// Makes the tactic (null: none) the club's or the running game side's current one of its type (0 offensive,
// 1 defensive, 2 power play, 3 penalty killing); refused for another type, and the game side's once the game is
// recorded ("The game is over.").
CommandResult setTeamTactic(CTeam& club, int type, CTactic* tactic);
CommandResult setGameTactic(CSim& sim, bool home, int type, const CTactic* tactic);
// Clears the role lists tied to the tactic type, of the club or of one side of the running game (refused as above).
// The club's places that hold a player then get the assistant's roles under the new tactic (fillOpenRoles), so
// that a change of tactic never leaves the lines without roles for the next game.
CommandResult clearTeamTacticRoles(CTeam& club, int type);
CommandResult clearGameTacticRoles(CSim& sim, bool home, int type);
// Takes the role of one spot of the club's lines away; refused for a spot outside the list.
CommandResult clearSpotRole(CTeam& club, int line, int spot, bool offensive);
// Stores one setting of the global tactics box; refused, nothing changed, for a position outside the combo or a
// combo that is none of the box.
CommandResult setGlobalTactic(CTeam& club, const QString& combo, int position);
// Stores one of the seven goalie start weights; refused for a weight outside them or a value below 0.
CommandResult setGoalieStart(CTeam& club, int weight, int value);

}  // namespace commands
