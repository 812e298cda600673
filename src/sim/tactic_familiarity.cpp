// CSim and CTeam: how well a human-managed team knows its tactics, and how the roster takes a new tactic.
#include "engine/sim.h"

#include "engine/tactic.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/game.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr uint16_t kConcernNewTactic = 35;  // "New Tactic"
constexpr int32_t kNewTacticUnhappiness = 30;

// A uniform real on [1, n + 1) from the generator's raw value scaled by 2^-32.
double drawFromOne(int n)
{
    return double(g_Random.randInt()) * (1.0 / 4294967296.0) * n + 1.0;
}

const CPersonal* staffAt(int32_t id)
{
    return id >= 0 && id < g_PersonalList.size() ? g_PersonalList.at(id) : nullptr;
}

const CPlayer* playerAt(int32_t id)
{
    return id >= 0 && id < g_PlayerList.size() ? g_PlayerList.at(id) : nullptr;
}

}  // namespace

// A tactic counts as new while its entry exists with the flag clear. One without an entry is not
// new, so it never sets off the reaction below.
bool CTeam::IsNewTactic(int32_t tacticId) const
{
    for (const TacticFamiliarity& entry : tacticFamiliarity)
        if (entry.tacticId == tacticId)
            return !entry.flag;
    return false;
}

// The reaction to a new tactic has to come before the learning loop. That loop sets the flag of
// each tactic in use, after which IsNewTactic no longer reports it, so a tactic kept in use upsets
// the roster at most once.
void CSim::updateTacticFamiliarity(CTeam* team)
{
    if (!team || !team->IsHumanControlled())
        return;
    const bool preseason = game && game->GetType() == GAME_PRESEASON;
    const CPersonal* coach = staffAt(team->GetHeadCoach());
    const CTactic* current[4] = {team->offenceTactic, team->defenceTactic, team->powerPlayTactic,
                                 team->penaltyKillTactic};

    const CTactic* changed = nullptr;
    bool specialTeams = false;
    // The search stops at the first new tactic, so changing several at once causes one reaction.
    // Offence and defence come before the special teams at index 2 and 3.
    for (int i = 0; i < 4 && !changed; ++i) {
        if (current[i] && team->IsNewTactic(current[i]->id)) {
            changed = current[i];
            specialTeams = i >= 2;
        }
    }
    if (changed) {
        const CPlayer* captain = playerAt(team->captain);
        // A higher sum makes trouble less likely. With motivation 14 and leadership 16 it is 30.
        // Style differences of 2 and 1 give a mismatch of 15, so the roster is put to the test
        // when the draw exceeds 15.
        int resistance = (coach ? coach->motivation : 0) + (captain ? captain->Leadership : 0);
        resistance += (specialTeams ? 2 : 0) + (preseason ? 10 : 0);
        int mismatch = 0;
        if (coach)
            mismatch = 5 * (std::abs(int(coach->offensivePreference) - int(changed->style1)) +
                            std::abs(int(coach->physicalPreference) - int(changed->style2)));
        if (mismatch + drawFromOne(50) > resistance) {
            for (CPlayer* player : team->franchiseRoster) {
                if (!player)
                    continue;
                // Each player gets his own draw, which stays below 21. A coachability of 16 in
                // preseason becomes 21 and can no longer fail.
                const int coachability = player->Coachability + (specialTeams ? 2 : 0) + (preseason ? 5 : 0);
                if (coachability < drawFromOne(20))
                    player->AddHappinessModifier(kConcernNewTactic, kNewTacticUnhappiness);
            }
        }
    }

    // A coach who cannot teach well lets unused tactics slip further; a cap below 0 would wrap, so it stops at 0.
    int cap = 100;
    if (coach)
        cap = std::max(0, (50 - int(coach->tactics) - int(coach->playerManagement)) * 2);
    const int learned = preseason ? 4 : 2;
    for (TacticFamiliarity& entry : team->tacticFamiliarity) {
        bool inUse = false;
        for (const CTactic* tactic : current)
            if (tactic && tactic->id == entry.tacticId)
                inUse = true;
        if (inUse) {
            // The gap is unsigned, so the comparison keeps a gap of 1 minus 4 from wrapping round
            // to a huge value.
            entry.gap = entry.gap >= learned ? uint16_t(entry.gap - learned) : uint16_t(0);
            entry.flag = true;
            if (entry.gap > cap)
                entry.gap = uint16_t(cap);
        } else {
            // An unused tactic slips by one per call until it reaches the cap. Clearing the flag
            // makes it new again when it is next taken up.
            if (entry.gap < cap)
                ++entry.gap;
            entry.flag = false;
        }
    }
}
