// CSim: the offence and counter ratings of both teams' units under their own and the opponent's tactics.
#include "engine/sim.h"

#include "engine/tactic.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/players/player_role_rating.h"
#include "world/teams/team.h"

#include <algorithm>
#include <cmath>

namespace {

// Unit kinds of the ratings.
enum RatingUnit { RATING_EVEN = 0, RATING_POWER_PLAY = 1, RATING_PENALTY_KILL = 2 };

// Positions of the slots of each unit list (position codes: 1 LD, 2 RD, 3 LW, 4 C, 5 RW).
constexpr int kForwardPositions[3] = {3, 4, 5};
constexpr int kDefencePositions[2] = {1, 2};
constexpr int kPowerPlayPositions[5] = {3, 4, 5, 1, 2};
constexpr int kPenaltyKillPositions[4] = {3, 4, 1, 2};

// The most a slot of lines or pairs 2 to 4 adds to the even-strength offence; the first line is uncapped.
constexpr double kLineCaps[4] = {1.0e9, 4.0, 3.0, 2.0};
// The counter weight of an ideal role on lines or pairs 1 to 4.
constexpr int kLineCounterWeights[4] = {4, 4, 3, 2};

// Each tactic slot of the match state's copy: offence, defence, power play, penalty kill.
enum GameTacticSlot { TACTIC_SLOT_OFFENCE = 0, TACTIC_SLOT_DEFENCE, TACTIC_SLOT_POWER_PLAY, TACTIC_SLOT_PENALTY_KILL };

// How a slot's player fits his role under the tactic, read as a grade; null player or role adds nothing.
double roleFit(const CLeague* league, const CPlayer* player, const PlayerRole* role, int position,
               const CTactic* tactic)
{
    if (!player || !role)
        return 0.0;
    return player->GetRoleRating(league, uint16_t(role->id), 0.0, player->GetPositionRating(uint16_t(position), 0),
                                 tactic, 0, false, true, 0.0);
}

// Ideal roles count with the slot's weight, suitable ones with 2 (an ideal role is never counted twice).
int counterValue(const PlayerRole* role, const CTactic* tactic, int idealWeight)
{
    if (!role || !tactic || role->id < 0 || role->id > 0xFFFF)
        return 0;
    if (tactic->IsIdealRole(uint16_t(role->id)))
        return idealWeight;
    return tactic->IsSuitableRole(uint16_t(role->id)) ? 2 : 0;
}

}  // namespace

double CSim::unitOffenceRating(int side, int unitKind, bool offensiveVariant) const
{
    if (side < SIDE_AWAY || side > SIDE_HOME)
        return 0.0;
    // The tactics the side plays in this game: the team's, copied at the preparation, or the one its coach chose
    // since (the counter ratings read the same copy).
    const CTactic* const* tactics = gameTactics[side];
    const auto fitOf = [&](UnitPlayerList players, UnitRoleList roles, int slot, int position,
                           const CTactic* tactic) {
        const QVector<CPlayer*>& playerList = unitPlayers[side][players];
        const QVector<PlayerRole*>& roleList = unitRoles[side][roles];
        if (slot >= playerList.size() || slot >= roleList.size())
            return 0.0;
        return roleFit(league, playerList.at(slot), roleList.at(slot), position, tactic);
    };

    double sum = 0.0;
    if (unitKind == RATING_EVEN) {
        const CTactic* tactic = tactics[offensiveVariant ? TACTIC_SLOT_OFFENCE : TACTIC_SLOT_DEFENCE];
        const UnitRoleList forwardRoles = offensiveVariant ? ROLES_FORWARDS_OFFENSIVE : ROLES_FORWARDS_DEFENSIVE;
        const UnitRoleList defenceRoles = offensiveVariant ? ROLES_DEFENCE_OFFENSIVE : ROLES_DEFENCE_DEFENSIVE;
        for (int i = 0; i < 12; ++i)
            sum += std::min(fitOf(PLAYERS_FORWARDS, forwardRoles, i, kForwardPositions[i % 3], tactic),
                            kLineCaps[i / 3]);
        for (int i = 0; i < 8; ++i)
            sum += std::min(fitOf(PLAYERS_DEFENCE, defenceRoles, i, kDefencePositions[i % 2], tactic),
                            kLineCaps[i / 2]);
    } else if (unitKind == RATING_POWER_PLAY) {
        const CTactic* tactic = tactics[TACTIC_SLOT_POWER_PLAY];
        for (int i = 0; i < 10; ++i)
            sum += fitOf(PLAYERS_POWER_PLAY_5_ON_4, ROLES_POWER_PLAY_5_ON_4, i, kPowerPlayPositions[i % 5], tactic);
    } else if (unitKind == RATING_PENALTY_KILL) {
        const CTactic* tactic = tactics[TACTIC_SLOT_PENALTY_KILL];
        for (int i = 0; i < 8; ++i)
            sum += fitOf(PLAYERS_PENALTY_KILL_4_ON_5, ROLES_PENALTY_KILL_4_ON_5, i, kPenaltyKillPositions[i % 4],
                         tactic);
    }
    return sum;
}

int CSim::unitCounterRating(int side, int unitKind, bool offensiveVariant) const
{
    if (side < SIDE_AWAY || side > SIDE_HOME)
        return 0;
    const int opponent = 1 - side;
    const auto valueOf = [&](UnitPlayerList players, UnitRoleList roles, int slot, const CTactic* tactic,
                             int idealWeight) {
        const QVector<CPlayer*>& playerList = unitPlayers[side][players];
        const QVector<PlayerRole*>& roleList = unitRoles[side][roles];
        if (slot >= playerList.size() || slot >= roleList.size() || !playerList.at(slot))
            return 0;
        return counterValue(roleList.at(slot), tactic, idealWeight);
    };

    int sum = 0;
    if (unitKind == RATING_EVEN) {
        // Against the opponent's offensive tactic the defensive roles count, and the other way round.
        const CTactic* tactic = gameTactics[opponent][offensiveVariant ? TACTIC_SLOT_OFFENCE : TACTIC_SLOT_DEFENCE];
        const UnitRoleList forwardRoles = offensiveVariant ? ROLES_FORWARDS_DEFENSIVE : ROLES_FORWARDS_OFFENSIVE;
        const UnitRoleList defenceRoles = offensiveVariant ? ROLES_DEFENCE_DEFENSIVE : ROLES_DEFENCE_OFFENSIVE;
        for (int i = 0; i < 12; ++i)
            sum += valueOf(PLAYERS_FORWARDS, forwardRoles, i, tactic, kLineCounterWeights[i / 3]);
        for (int i = 0; i < 8; ++i)
            sum += valueOf(PLAYERS_DEFENCE, defenceRoles, i, tactic, kLineCounterWeights[i / 2]);
    } else if (unitKind == RATING_POWER_PLAY) {
        const CTactic* tactic = gameTactics[opponent][TACTIC_SLOT_PENALTY_KILL];
        for (int i = 0; i < 10; ++i)
            sum += valueOf(PLAYERS_POWER_PLAY_5_ON_4, ROLES_POWER_PLAY_5_ON_4, i, tactic, 4);
    } else if (unitKind == RATING_PENALTY_KILL) {
        const CTactic* tactic = gameTactics[opponent][TACTIC_SLOT_POWER_PLAY];
        for (int i = 0; i < 12; ++i)
            sum += valueOf(PLAYERS_PENALTY_KILL_4_ON_5, ROLES_PENALTY_KILL_4_ON_5, i, tactic, 4);
    }
    return sum;
}

void CSim::computeTeamRatings()
{
    // Nothing here edits a role: each role's requirements are checked against its table at its first rating only.
    const RoleRequirementsHeld rolesHeld;
    for (int side = SIDE_AWAY; side <= SIDE_HOME; ++side) {
        evOffensiveOffence[side] = evDefensiveOffence[side] = powerPlayOffence[side] = penaltyKillOffence[side] = 0;
        evCounterOffensive[side] = evCounterDefensive[side] = penaltyKillCounter[side] = powerPlayCounter[side] = 0;
    }
    homeAttackDiff = homeDefendDiff = homePowerPlayDiff = homePenaltyKillDiff = 0;
    awayAttackDiff = awayDefendDiff = awayPowerPlayDiff = awayPenaltyKillDiff = 0;

    // Offence values are summed as doubles and truncated toward zero.
    for (int side : {int(SIDE_HOME), int(SIDE_AWAY)}) {
        evOffensiveOffence[side] = int32_t(std::trunc(unitOffenceRating(side, RATING_EVEN, true)));
        evDefensiveOffence[side] = int32_t(std::trunc(unitOffenceRating(side, RATING_EVEN, false)));
        powerPlayOffence[side] = int32_t(std::trunc(unitOffenceRating(side, RATING_POWER_PLAY, false)));
        penaltyKillOffence[side] = int32_t(std::trunc(unitOffenceRating(side, RATING_PENALTY_KILL, false)));
    }
    for (int side : {int(SIDE_AWAY), int(SIDE_HOME)}) {
        evCounterOffensive[side] = unitCounterRating(side, RATING_EVEN, true);
        evCounterDefensive[side] = unitCounterRating(side, RATING_EVEN, false);
        penaltyKillCounter[side] = unitCounterRating(side, RATING_PENALTY_KILL, false);
        powerPlayCounter[side] = unitCounterRating(side, RATING_POWER_PLAY, false);
    }
}
