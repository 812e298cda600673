// The user's commands on one player: his position, jersey number and roles, and the commissioner's new player.
#pragma once

#include "commands/command_result.h"

#include <QtCore/QList>
#include <QtCore/QString>

class CPlayer;
class CTeam;
struct AssignNumberView;

// The commissioner's new player: his names, position, quality, age and nation.
struct CreatePlayerChoice
{
    QString firstName;  // both names typed, else a random name of the nation
    QString lastName;
    bool randomName = false;
    int position = 0;  // 0 goalie, 1 left defence, 2 right defence, 3 left wing, 4 centre, 5 right wing
    int quality = 3;   // 1-5
    int age = 20;      // 14-40
    int nationIndex = 0;
};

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

// A fictional player of the choice's names (both typed, else a random name of the nation), position, quality, age
// and nation joins the active players as a free agent, with his rights entries in the leagues that hold drafts;
// he goes to `created`.
CommandResult createPlayer(const CreatePlayerChoice& choice, CPlayer** created);

}  // namespace commands
