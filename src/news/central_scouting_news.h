// The league news of the central scouting bureau: the futures list, the draft watch list and the midseason and
// final rankings. Each names the bureau's leading prospects and links to the central scouting screen; the texts
// are written here, none comes from the text engine. The bureau ranks its prospects by LessByPerceivedPotentialDesc
// (the greater perceived potential, seen by nobody, first, then the last name); an entry whose id names no active
// player is left out. The rankings items are not sent when a list is empty or its first entry names nobody.
#pragma once

class CLeague;

// Rewrites the futures list in that order with the values of the bureau's newest reports, then posts it
// (nothing when the list is empty).
void PostCentralScoutingFuturesList(CLeague* league);
void PostCentralScoutingWatchList(CLeague* league);
void PostMidseasonCentralScoutingRankings(CLeague* league);
void PostFinalCentralScoutingRankings(CLeague* league);
