// A run of retirements whose clubs' player lists are cleaned once, at its end.
#pragma once

#include <vector>

class CPlayer;

// While one is held, each retirement on the main thread leaves the clubs' lists it would search (the stored player
// lists and the draft lists) as they are, and the retired players are taken out of them all at once when the last
// one is let go. A long career's clubs keep every draftee they never signed in such a list, and a run of thousands
// of retirements (the roster limits of the leagues not played game by game) walked every list once a retirement.
// Only for runs that read none of those lists: between two retirements of the run they may still hold players
// retired before.
class RetirementBatch
{
public:
    RetirementBatch();
    ~RetirementBatch();
    RetirementBatch(const RetirementBatch&) = delete;
    RetirementBatch& operator=(const RetirementBatch&) = delete;

    // Whether a batch is held: the retirement then notes its player for the batch's end instead.
    static bool held();
    static void note(CPlayer* player);
};

// While one is held on the main thread, archiving a retired player (CPlayer::ArchiveRetiredPlayer) finds the award
// rows that name him by an index of the rows by the active id they name, taken at the run's first archive and let go
// when the last hold ends, rather than walking every row of every league's and tournament's awards, which gather
// season by season. Only for runs in which nothing but the archives writes an award table (no award is given).
class ArchiveRun
{
public:
    ArchiveRun();
    ~ArchiveRun();
    ArchiveRun(const ArchiveRun&) = delete;
    ArchiveRun& operator=(const ArchiveRun&) = delete;
};

// Takes the players out of every club's lists named above, each list keeping its order of the others.
void removeFromClubsPlayerLists(const std::vector<CPlayer*>& players);
