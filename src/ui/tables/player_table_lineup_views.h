// The rows of the player table's lineup pools (kinds 32 to 39), built through the table's public interface.
#pragma once

class PlayerTable;
struct PlayerTableContext;

// The header and one page of rows of a lineup pool: the check box of column 0 (one checked at a time, each
// emitting the table's SelectPlayer with its new state), name, playable positions, the kind's figures and the
// player id in the hidden column 17.
void buildLineupPoolRows(PlayerTable& table, const PlayerTableContext& context);
