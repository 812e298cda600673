// The current tactic of each type (0-3) of a team or of a side of the running game, and the role lists a change
// of tactic clears: what the tactic commands change.
#pragma once

class CSim;
class CTactic;
class CTeam;

// The current tactic of a type (0-3) of the team, or of a side of the running game; null outside 0-3.
CTactic* teamTacticOfType(const CTeam& team, int type);
const CTactic* gameTacticOfType(const CSim& sim, bool home, int type);
// Makes the tactic (null: none) current for the type; a type outside 0-3 changes nothing.
void setTeamTacticOfType(CTeam& team, int type, CTactic* tactic);
void setGameTacticOfType(CSim& sim, bool home, int type, const CTactic* tactic);

// Clears the role lists tied to the tactic type: offensive 0 the forwards' and defence's offensive roles,
// defensive 1 their defensive roles, power play 2 the 5-on-4, 5-on-3 and 4-on-3 roles, penalty killing 3 the
// 4-on-5, 3-on-5 and 3-on-4 roles. The team's slots become -1; the game's slots of that side only become none.
// A type outside 0-3 clears nothing.
void clearTeamRolesOfType(CTeam& team, int type);
void clearGameRolesOfType(CSim& sim, bool home, int type);
