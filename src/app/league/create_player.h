// The commissioner's player creation without widgets: a fictional player of the chosen name (or a random one),
// position, quality, age and nation, with his rights entries in the leagues that hold drafts.
#pragma once

#include <QtCore/QString>

class CPlayer;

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

// The nation the dialog preselects: the last named "The United States", else the first of the list.
int defaultCreatePlayerNation();

// Appends the player to the active players (a free agent without a club) and makes him the selected player.
CPlayer* createCommissionerPlayer(const CreatePlayerChoice& choice);
