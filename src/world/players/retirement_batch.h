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

// Takes the players out of every club's lists named above, each list keeping its order of the others.
void removeFromClubsPlayerLists(const std::vector<CPlayer*>& players);
