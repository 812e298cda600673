// The roster-move dialog without widgets: the question or refusal of each code (0-29); the move its OK carries out
// is the roster command's (commands/roster_move.h).
#pragma once

#include <QtCore/QString>

// What the dialog shows for a code: its message and which buttons it has. A refusal hides CANCEL so that OK
// only closes; a few notices hide OK instead.
struct RosterMoveQuestion
{
    QString text;
    bool okShown = true;
    bool cancelShown = true;
    bool cancelEnabled = true;
};

// The question of `code` for the selected player `playerId` and the team `teamId` (the move's target, or the team
// the screen shows; -1 none), as the human manager of `managerIndex` sees it. A player id that names nothing gives
// an empty text with OK only.
RosterMoveQuestion rosterMoveQuestion(int code, int teamId, int playerId, int managerIndex);
