// The tactics a club of the built world starts with: the computer's choice for its players and head coach.
#include "newgame/quickstart/world_completion.h"

#include "database/database.h"
#include "engine/tactic.h"
#include "foundation/globals.h"
#include "world/teams/team.h"

namespace master {

void chooseClubTactics(CTeam& team)
{
    CTactic** tacticSlots[4] = {&team.offenceTactic, &team.defenceTactic, &team.powerPlayTactic, &team.penaltyKillTactic};
    for (int kind = 0; kind < 4; ++kind) {
        *tacticSlots[kind] = CTactic::get(team.KiChooseTactic(kind));
        // Where no tactic of the kind rates for the roster, the first of the kind: a slot without a tactic leaves
        // every unit of its kind empty.
        for (int t = 0; t < g_TacticList.size() && !*tacticSlots[kind]; ++t)
            if (g_TacticList.at(t) && g_TacticList.at(t)->tacticType == kind)
                *tacticSlots[kind] = g_TacticList.at(t);
    }
}

}  // namespace master
