// The full names a generated person avoids: those the world's people hold while a batch of people is made.
#pragma once

class CPerson;

// While one of these lives, the world's name draw gives a new person no full name a player or a staff member
// already holds (nor one drawn earlier under it), redrawing a few times where it can. The names are read from
// the world when the first draw asks and followed as people join the lists, so a played world and the same
// world loaded from its save read the same names; outside any scope the draw is left as it was. Scopes nest:
// an inner one uses the outer one's names.
class DistinctPersonNames
{
public:
    DistinctPersonNames();
    ~DistinctPersonNames();
    DistinctPersonNames(const DistinctPersonNames&) = delete;
    DistinctPersonNames& operator=(const DistinctPersonNames&) = delete;

    // Whether a scope is open.
    static bool active();
    // Reads the people who joined the players' and staff lists since the last read: called before a person's
    // draw, so that his own new name is never read as another's.
    static void readWorld();
    // Whether the person's full name is one the open scope already knows (false with no scope open).
    static bool taken(const CPerson& person);
    // Adds the person's full name to the open scope's names.
    static void note(const CPerson& person);
};
