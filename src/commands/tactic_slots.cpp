// The current tactic of each type of a team or a side of the running game, and the role lists a change clears.
#include "commands/tactic_slots.h"

#include "engine/sim.h"
#include "engine/tactic.h"
#include "world/teams/team.h"

namespace {

// Maps a tactic type from 0 to 3 to the place where a team or one side of a running game keeps its
// current tactic, and to the role lists that depend on it. Teams go through a pointer to the slot,
// games through an array indexed by side and type. Setting a tactic leaves the roles alone;
// clearing them is a separate call.
CTactic** teamSlot(CTeam& team, int type)
{
    switch (type) {
    case TACTIC_OFFENCE: return &team.offenceTactic;
    case TACTIC_DEFENCE: return &team.defenceTactic;
    case TACTIC_POWER_PLAY: return &team.powerPlayTactic;
    case TACTIC_PENALTY_KILL: return &team.penaltyKillTactic;
    default: return nullptr;
    }
}

// The first count entries of both arrays are used and the -1 padding is never read, as the loops
// stop at count: type 0 has two lists, type 2 three.
struct RoleLists {
    int team[3];
    int game[3];
    int count;
};

// The role lists tied to each tactic type, in the team's and the running game's numbering.
const RoleLists kTiedLists[4] = {
    {{TeamLineSet::ForwardOffensiveRoles, TeamLineSet::DefenceOffensiveRoles, -1},
     {ROLES_FORWARDS_OFFENSIVE, ROLES_DEFENCE_OFFENSIVE, -1},
     2},
    {{TeamLineSet::ForwardDefensiveRoles, TeamLineSet::DefenceDefensiveRoles, -1},
     {ROLES_FORWARDS_DEFENSIVE, ROLES_DEFENCE_DEFENSIVE, -1},
     2},
    {{TeamLineSet::PowerPlay5on4Roles, TeamLineSet::PowerPlay5on3Roles, TeamLineSet::PowerPlay4on3Roles},
     {ROLES_POWER_PLAY_5_ON_4, ROLES_POWER_PLAY_5_ON_3, ROLES_POWER_PLAY_4_ON_3},
     3},
    {{TeamLineSet::PenaltyKill4on5Roles, TeamLineSet::PenaltyKill3on5Roles, TeamLineSet::PenaltyKill3on4Roles},
     {ROLES_PENALTY_KILL_4_ON_5, ROLES_PENALTY_KILL_3_ON_5, ROLES_PENALTY_KILL_3_ON_4},
     3},
};

int sideOf(bool home)
{
    return home ? SIDE_HOME : SIDE_AWAY;
}

}  // namespace

CTactic* teamTacticOfType(const CTeam& team, int type)
{
    // The cast only lets the getter share teamSlot with the setter; the team is read, not changed.
    CTactic** slot = teamSlot(const_cast<CTeam&>(team), type);
    return slot ? *slot : nullptr;
}

const CTactic* gameTacticOfType(const CSim& sim, bool home, int type)
{
    return type >= 0 && type < 4 ? sim.gameTactics[sideOf(home)][type] : nullptr;
}

void setTeamTacticOfType(CTeam& team, int type, CTactic* tactic)
{
    if (CTactic** slot = teamSlot(team, type))
        *slot = tactic;
}

void setGameTacticOfType(CSim& sim, bool home, int type, const CTactic* tactic)
{
    if (type >= 0 && type < 4)
        sim.gameTactics[sideOf(home)][type] = tactic;
}

void clearTeamRolesOfType(CTeam& team, int type)
{
    if (type < 0 || type > 3)
        return;
    // The type indexes the table directly, so the range test above must come first.
    const RoleLists& tied = kTiedLists[type];
    for (int i = 0; i < tied.count; ++i)
        team.lines.lists[tied.team[i]].fill(-1);
}

void clearGameRolesOfType(CSim& sim, bool home, int type)
{
    if (type < 0 || type > 3)
        return;
    const RoleLists& tied = kTiedLists[type];
    // Game roles are pointers, so empty is null here, where the team's lists use -1.
    for (int i = 0; i < tied.count; ++i)
        sim.unitRoles[sideOf(home)][tied.game[i]].fill(nullptr);
}
