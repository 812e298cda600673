// The player browse list: where the player on view stands in g_BrowseList, and the previous and next players
// with wrap-around.
#pragma once

class CPlayer;

// g_BrowseIndex becomes the position of the first player with this id, -1 when the list has none.
void syncBrowseIndex(int playerId);
// The same for a player of either list, found by himself: a retired player is never taken for the active player
// who has his id. -1 for null or a player the list does not hold.
void syncBrowseIndexToPlayer(const CPlayer* player);
// The player after g_BrowseIndex (the last wraps to the first, -1 gives the first); null for an empty list.
CPlayer* GetNextBrowsePlayer();
// The player before g_BrowseIndex (the first and -1 wrap to the last); null for an empty list.
CPlayer* GetPreviousBrowsePlayer();
