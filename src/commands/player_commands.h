// The user's commands on one player: his position, jersey number and roles.
#pragma once

#include "commands/command_result.h"

#include <QtCore/QList>

class CPlayer;
class CTeam;
struct AssignNumberView;

namespace commands {

// Sets his position (0 to 5: goalie, defence, centre, wings and the extra skater).
CommandResult setPlayerPosition(CPlayer& player, int position);
// Gives him a jersey number from 1 to 99.
CommandResult setJerseyNumber(CPlayer& player, int number);
// Takes his number back (0): a number letter answered without a choice.
CommandResult clearJerseyNumber(CPlayer& player);
// Gives the player the number letter is about the number the club may give him (its choices for him and the
// numbers the other pending players have taken).
CommandResult assignLetterNumber(const CTeam& club, const AssignNumberView& view, const QList<CPlayer*>& pending,
                                 int number);
// Sets his major role (0 to 14) and his supplementary role (0 to 8).
CommandResult setPlayerRole(CPlayer& player, int role);
CommandResult setPlayerSecondRole(CPlayer& player, int role);

}  // namespace commands
