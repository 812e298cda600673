// CTeam: a club's season set-up for the historical import: out of play, back into play and its season's colours.
#include "world/teams/team.h"

#include "engine/tactic.h"
#include "foundation/globals.h"

#include <algorithm>

void CTeam::Deactivate()
{
    active = false;
    nationalRoster.clear();
    protectedList.clear();
    rosterGoalies.clear();
    rosterDefencemen.clear();
    rosterForwards.clear();
    franchiseRoster.clear();
    freeAgentShortlist.clear();
    freeAgentNeeds.clear();
    storedPlayerList1.clear();
    storedPlayerList4.clear();
    for (int32_t& penalty : capPenalties)
        penalty = 0;
    storedPlayerList3.clear();
    storedPlayerList2.clear();
    draftList.clear();
}

void CTeam::Activate()
{
    active = true;
    // Each slot takes the first definition of its own kind, so that no slot holds a tactic of another kind;
    // a kind the list lacks leaves its slot empty.
    CTactic** tacticSlots[4] = {&offenceTactic, &defenceTactic, &powerPlayTactic, &penaltyKillTactic};
    for (int kind = 0; kind < 4; ++kind) {
        *tacticSlots[kind] = nullptr;
        for (CTactic* tactic : qAsConst(g_TacticList))
            if (tactic && tactic->tacticType == kind) {
                *tacticSlots[kind] = tactic;
                break;
            }
    }
}

bool CTeam::ApplySeasonColours(int year)
{
    std::stable_sort(uniformColourSets.begin(), uniformColourSets.end(),
                     [](const UniformColours& a, const UniformColours& b) { return a.key < b.key; });
    const UniformColours* chosen = nullptr;
    for (const UniformColours& set : qAsConst(uniformColourSets))
        if (int(set.key) <= year)
            chosen = &set;
    if (!chosen)
        return false;
    for (int i = 0; i < 5; ++i)
        defaultUniformColours[i] = chosen->colours[i];
    primaryColour = chosen->colours[5];
    secondaryColour = chosen->colours[6];
    textColour = chosen->colours[7];
    return true;
}
