// The coach's messages to the human manager about a player's progress at a new position.
#pragma once

class CPlayer;
class CPersonal;

// A player of the manager's organisation has gained experience at the position (1-5), or mastered it.
void PostPositionProgressMessage(CPlayer* player, CPersonal* manager, int position);
void PostPositionMasteredMessage(CPlayer* player, CPersonal* manager, int position);
