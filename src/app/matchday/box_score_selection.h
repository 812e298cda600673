// Which game the box score screen shows: its selection, the five values of its history entry, and the league a
// refresh of the screen takes.
#pragma once

#include "foundation/screen_id.h"

#include <QtCore/QList>
#include <QtCore/QVariant>

struct ScreenHistoryEntry;

struct BoxScoreSelection
{
    int league = -1;      // index in the league list
    int tournament = -1;  // index in the tournament list; -1 for a league game
    int game = -1;        // the game's index in its league's or tournament's game list
    bool allStar = false; // the league's all-star game list
};

// The program-wide selection as the screen's openers leave it (league, game, tournament; not the all-star flag).
BoxScoreSelection selectedBoxScoreGame();

// The history entry in its order: league, tournament, game, scroll position, all-star flag.
QList<QVariant> boxScoreHistoryValues(const BoxScoreSelection& selection, int scrollPosition);
struct BoxScoreHistoryState
{
    BoxScoreSelection selection;
    int scrollPosition = 0;
};
// Missing or non-numeric values read as nothing selected and a scroll position of 0; any nonzero flag is true.
BoxScoreHistoryState boxScoreHistoryState(const ScreenHistoryEntry& entry);

// The league of the human manager's team; false when there is no manager, he has no team or it has no league.
bool boxScoreManagerLeague(int& league);
