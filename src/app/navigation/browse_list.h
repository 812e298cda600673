// The player browse list: where the player on view stands in g_BrowseList, and the previous and next players
// with wrap-around.
#pragma once

#include <QtCore/QList>
#include <cstdint>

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

// The list as keys a history slot keeps: each player twice his id, one more for a player of the retired list.
QList<int32_t> browseListKeys();
// Makes the list the players the keys name, in their order; a key that names nobody now is left out. The index is
// synced by the page that shows a player of it.
void restoreBrowseList(const QList<int32_t>& keys);
// How many times restoreBrowseList has put a list back: a page that puts back the list it found when it closes
// (the roster) leaves one a page built from the history has put back meanwhile.
int browseListRestores();
