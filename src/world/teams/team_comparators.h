// Club comparators for ordinary sorts of club lists.
#pragma once

class CTeam;

// Junior clubs by their parent organisation (the first parent club): its league's level, higher first; then
// its player budget, its fan loyalty and its market size, larger first. Clubs without a parent come last.
bool compareJuniorPlacementClubs(const CTeam* a, const CTeam* b);
