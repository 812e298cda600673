// The list of the players archived since the open game's messages were last pointed at them.
#include "world/players/archived_player_moves.h"

QVector<ArchivedPlayerMove>& archivedPlayerMoves()
{
    static QVector<ArchivedPlayerMove> moves;
    return moves;
}
