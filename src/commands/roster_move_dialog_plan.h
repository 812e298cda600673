// The roster-move dialog without widgets: the question or refusal of each code (0-29) and the move OK carries out.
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

// What OK did besides changing the world: whether the top bar's waiver count needs a refresh, and for code 22
// the club that took the player (-1 none), reported instead of closing the dialog.
struct RosterMoveOutcome
{
    bool changed = false;
    bool waiversChanged = false;
    bool tradeEligibleAnswer = false;
    int answerTeam = -1;
    int shopOffers = 0;  // the shop: how many clubs answered with an offer
};

// Carries out the move of `code` (the same arguments as the question). Codes that only refuse or inform, a player
// id that names nothing and a move without the teams it needs change nothing.
RosterMoveOutcome carryOutRosterMove(int code, int teamId, int playerId, int managerIndex);
