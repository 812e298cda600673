// The league news of the central scouting bureau: the futures list, the draft watch list and the midseason and
// final rankings. Each names the bureau's leading prospects and links to the central scouting screen; the texts
// are written here, none comes from the text engine. An entry whose id names no active player counts as a
// prospect of potential 0 without a name; the rankings items are not sent when a list is empty or its first
// entry names nobody.
#pragma once

class CLeague;
class CPlayer;

// The order in which the bureau ranks prospects: higher perceived potential (seen by nobody) first, then last
// name; a missing player counts as potential 0 and an empty name.
bool compareByProspectPotential(const CPlayer* a, const CPlayer* b);

// Rewrites the futures list in that order with the values of the bureau's newest reports, then posts it
// (nothing when the list is empty).
void PostCentralScoutingFuturesList(CLeague* league);
void PostCentralScoutingWatchList(CLeague* league);
void PostMidseasonCentralScoutingRankings(CLeague* league);
void PostFinalCentralScoutingRankings(CLeague* league);
