// The players moved into the retired list since the open game last pointed its messages at them.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QVector>
#include <cstdint>

// One move: the place in the active list he left (a new player may take it next), his place in the retired list
// and the day of the move.
struct ArchivedPlayerMove {
    int32_t activeId = -1;
    int32_t retiredId = -1;
    QDate date;
};

// Filled by CPlayer::ArchiveRetiredPlayer; the change of season hands the moves to the open game, which points the
// letters and news naming each man at his retired record (DATABASE::PointMessagesAtArchivedPlayers), and empties
// it; closing a game empties it too.
QVector<ArchivedPlayerMove>& archivedPlayerMoves();
