// Taking a record of the player list for a new player, reusing free slots first.
#pragma once

class CPlayer;

// A record for a new player in g_PlayerList: the first free slot made ready (its id its index, in use, not
// retired), else a new record appended with its index as id.
CPlayer* takePlayerSlot();
