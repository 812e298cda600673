// CSim: what a play step does to the game values of the players on the ice before anything is decided: position
// fit, shooting out of position, fatigue, the coach's strategy values, role pressure, handedness and leadership.
#include "database/database.h"
#include "engine/sim.h"
#include "world/players/game_fatigue.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"
#include "world/players/player_role.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <QtCore/QtMath>

namespace {

// The position each of the five skater slots stands for; the extra attacker has none.
constexpr int kSlotPositions[5] = {POSITION_LEFT_WING, POSITION_CENTRE, POSITION_RIGHT_WING, POSITION_LEFT_DEFENCE,
                                   POSITION_RIGHT_DEFENCE};
constexpr int kFitValues[6] = {GAME_GETTING_OPEN, GAME_PASSING,     GAME_OFFENSIVE_READ,
                               GAME_CHECKING,     GAME_POSITIONING, GAME_DEFENSIVE_READ};

// Lowers a value by n; a value below n + floor becomes floor (so a value under the floor rises to it).
void lower(uint16_t& value, int n, int floor)
{
    value = int(value) < n + floor ? uint16_t(floor) : uint16_t(value - n);
}

// Adds 5 but never above 20.
void raiseToTwenty(uint16_t& value)
{
    value = value >= 15 ? uint16_t(20) : uint16_t(value + 5);
}

uint16_t& gameValue(CPlayer* player, int index)
{
    return player->GameAttributes[index];
}

// Role ids with an effect on the players around them.
enum PressureRole : int32_t { ROLE_GOALIE_PRESSURE = 0, ROLE_AGITATOR = 3, ROLE_ENFORCER = 9,
                              ROLE_UNBEATEN_FIGHTER = 10, ROLE_NET_FRONT = 20 };

// The pressure roles as bits of their ids: most roles on the ice are none of them and are passed over at once.
constexpr uint32_t kPressureRoles = (1u << ROLE_GOALIE_PRESSURE) | (1u << ROLE_AGITATOR) | (1u << ROLE_ENFORCER) |
                                    (1u << ROLE_UNBEATEN_FIGHTER) | (1u << ROLE_NET_FRONT);

bool isPressureRole(int32_t id)
{
    return uint32_t(id) < 32 && ((kPressureRoles >> uint32_t(id)) & 1u) != 0;
}

bool wonEveryFight(const CPlayer* player)
{
    const SkaterGameLine* line = player->GameSkaterLine;
    return !line || line->fightsWon == line->fights;
}

// His rating for the position of slot 0..4, read in place as GetPositionRating(position, 0) reads it (an index
// outside his store gives 0): the fit reads it for every skater on the ice at every step.
uint16_t slotRating(const CPlayer* player, int slot)
{
    const QVector<uint16_t>& ratings = player->PositionRatings;
    const int index = kSlotPositions[slot] * 2;
    return index < ratings.size() ? ratings.constData()[index] : uint16_t(0);
}

// A rating below 20 scales the fit values by rating / 20, rounded. What that makes of the small values every
// sheet holds is worked out once, with the same arithmetic, and read from here; larger values are worked out as
// they come.
constexpr int kFitTableValues = 128;
struct FitTable {
    uint16_t fitted[20][kFitTableValues];
    FitTable()
    {
        for (int rating = 0; rating < 20; ++rating) {
            const double factor = double(rating) / 20.0;
            for (int value = 0; value < kFitTableValues; ++value)
                fitted[rating][value] = uint16_t(qRound(double(value) * factor));
        }
    }
};
const FitTable kFitTable;

}  // namespace

void CSim::perStepAdjustments()
{
    readStepRoles();
    applyPositionFit();
    applyOutOfPositionShooting();
    // The fatigue walks the slots in the order the side's list of the step keeps them, so the list is made in the
    // same walk (nothing before reads it). It is written through its data with the count kept here, as the
    // fatigue's stores would otherwise have the list's size read again after each player; a list holds room for
    // every slot, so neither resize gives it a new block.
    static_assert(kOnIceSlots <= 6, "a step's list holds every slot in its own room");
    for (int side : {int(SIDE_HOME), int(SIDE_AWAY)}) {
        OnIceList& list = stepOnIce[side];
        list.resize(kOnIceSlots);
        CPlayer** listed = list.data();
        int count = 0;
        for (CPlayer* player : playersOnIce[side]) {
            if (!player)
                continue;
            listed[count++] = player;
            applyGameFatigue(*player);  // CPlayer::ApplyGameFatigue, written in place
        }
        while (list.size() > count)
            list.removeLast();
    }
    refreshStrategyValues();

    applyStepRolePressure();

    applyHandedness();
    applyLeadership(SIDE_HOME);
    applyLeadership(SIDE_AWAY);
}

void CSim::applyPositionFit()
{
    const auto fit = [](CPlayer* player, int slot) {
        const uint16_t rating = slotRating(player, slot);
        if (rating >= 20)
            return;
        uint16_t* values = player->GameAttributes;
        // Sheet values are small: when all six are, each is read from the table made with the rule's arithmetic.
        static_assert(kFitValues[0] == GAME_GETTING_OPEN && kFitValues[1] == GAME_PASSING &&
                          kFitValues[2] == GAME_OFFENSIVE_READ && kFitValues[3] == GAME_CHECKING &&
                          kFitValues[4] == GAME_POSITIONING && kFitValues[5] == GAME_DEFENSIVE_READ,
                      "the six fit values");
        if ((values[GAME_GETTING_OPEN] | values[GAME_PASSING] | values[GAME_OFFENSIVE_READ] | values[GAME_CHECKING] |
             values[GAME_POSITIONING] | values[GAME_DEFENSIVE_READ]) < kFitTableValues) {
            const uint16_t* fitted = kFitTable.fitted[rating];
            for (int index : kFitValues)
                values[index] = fitted[values[index]];
            return;
        }
        const double factor = double(rating) / 20.0;
        for (int index : kFitValues)
            values[index] = uint16_t(qRound(double(values[index]) * factor));
    };
    for (int slot = 0; slot < 5; ++slot) {
        if (CPlayer* home = playersOnIce[SIDE_HOME][slot])
            fit(home, slot);
        if (CPlayer* away = playersOnIce[SIDE_AWAY][slot])
            fit(away, slot);
    }
}

void CSim::applyOutOfPositionShooting()
{
    static constexpr int kForwardSlots[4] = {0, 1, 2, 5};
    static constexpr int kDefenceSlots[2] = {3, 4};
    for (int side : {int(SIDE_HOME), int(SIDE_AWAY)}) {
        for (int slot : kForwardSlots) {
            CPlayer* player = playersOnIce[side][slot];
            if (player && player->Position < POSITION_LEFT_WING) {
                raiseToTwenty(gameValue(player, GAME_SHOOTING_ACCURACY));
                lower(gameValue(player, GAME_SHOOTING_RANGE), 7, 1);
            }
        }
    }
    for (int side : {int(SIDE_HOME), int(SIDE_AWAY)}) {
        for (int slot : kDefenceSlots) {
            CPlayer* player = playersOnIce[side][slot];
            if (player && player->Position >= POSITION_LEFT_WING) {
                lower(gameValue(player, GAME_SHOOTING_ACCURACY), 7, 1);
                raiseToTwenty(gameValue(player, GAME_SHOOTING_RANGE));
            }
        }
    }
}

void CSim::refreshStrategyValues()
{
    enum { OFFENCE = 0, DEFENCE, POWER_PLAY, PENALTY_KILL };
    int attack[2];   // the tactic that gives zone entry and shoot/pass preference
    int defence[2];  // the tactic that gives checking effort and physical instructions
    const int32_t s = strengthSituation;
    if (isEvenStrength(s)) {
        attack[SIDE_HOME] = attack[SIDE_AWAY] = OFFENCE;
        defence[SIDE_HOME] = defence[SIDE_AWAY] = DEFENCE;
    } else if (s == STRENGTH_5_ON_4 || s == STRENGTH_5_ON_3 || s == STRENGTH_4_ON_3) {
        attack[SIDE_HOME] = defence[SIDE_HOME] = POWER_PLAY;
        attack[SIDE_AWAY] = defence[SIDE_AWAY] = PENALTY_KILL;
    } else if (s == STRENGTH_4_ON_5 || s == STRENGTH_3_ON_5 || s == STRENGTH_3_ON_4) {
        attack[SIDE_HOME] = defence[SIDE_HOME] = PENALTY_KILL;
        attack[SIDE_AWAY] = defence[SIDE_AWAY] = POWER_PLAY;
    } else {
        return;
    }
    for (int side : {int(SIDE_HOME), int(SIDE_AWAY)}) {
        uint16_t* values = side == SIDE_HOME ? homeStrategyValues : awayStrategyValues;
        // A side without the tactic keeps the values it had.
        if (const CTactic* tactic = gameTactics[side][attack[side]]) {
            values[0] = tactic->zoneEntry;
            values[2] = tactic->shotOrPass;
        }
        if (const CTactic* tactic = gameTactics[side][defence[side]]) {
            values[1] = tactic->forechecking;
            values[3] = tactic->physical;
        }
    }
}

namespace {

// One pass of role pressure: the side's roles under its offensive or defensive tactic, slot by slot, press on the
// players around them. Written in place at each of the step's four passes, which fixes the three flags.
[[gnu::always_inline]] inline void pressurePass(CPlayer* const (&onIce)[2][CSim::kOnIceSlots],
                                                const PlayerRole* const (&roles)[2][2][5], CPlayer* goalieOfOther,
                                                int side, bool offensive, bool pressureOnGoalie,
                                                bool screeningPressure)
{
    const int other = 1 - side;
    bool goalieDone = false;
    bool screeningDone = false;
    for (int slot = 0; slot < 5; ++slot) {
        CPlayer* player = onIce[side][slot];
        const PlayerRole* role = roles[side][offensive ? 1 : 0][slot];
        if (!player || !role)
            continue;
        const int32_t id = role->id;
        if (!isPressureRole(id))
            continue;
        if (id == ROLE_ENFORCER || (id == ROLE_UNBEATEN_FIGHTER && wonEveryFight(player))) {
            for (CPlayer* opponent : onIce[other]) {
                if (!opponent)
                    continue;
                lower(gameValue(opponent, GAME_BRAVERY), 1, 1);
                lower(gameValue(opponent, GAME_HITTING), 1, 1);
            }
            for (CPlayer* mate : onIce[side]) {
                if (!mate || mate == player)
                    continue;
                ++gameValue(mate, GAME_BRAVERY);
                ++gameValue(mate, GAME_HITTING);
            }
        } else if (id == ROLE_AGITATOR) {
            for (CPlayer* opponent : onIce[other])
                if (opponent)
                    lower(gameValue(opponent, GAME_TEMPERAMENT), 1, 1);
        } else if (id == ROLE_GOALIE_PRESSURE && pressureOnGoalie && !goalieDone) {
            bool screened = false;
            for (int j = 0; j < 5 && !screened; ++j) {
                const PlayerRole* guard = roles[other][0][j];
                screened = onIce[other][j] && guard && guard->id == ROLE_NET_FRONT;
            }
            if (!screened && goalieOfOther) {
                lower(gameValue(goalieOfOther, GAME_REFLEXES), 1, 1);
                goalieDone = true;
            }
        } else if (id == ROLE_NET_FRONT && screeningPressure && !screeningDone) {
            for (CPlayer* opponent : onIce[other])
                if (opponent)
                    lower(gameValue(opponent, GAME_SCREENING), 2, 2);
            screeningDone = true;
        }
    }
}

}  // namespace

void CSim::applyStepRolePressure()
{
    // The four passes in their order (the clamps of one pass do not commute with the rises of the next), each
    // written in place; a pass reads the goalie only when it presses on him, so reading both first changes nothing.
    CPlayer* const homeGoalie = goalieOf(SIDE_HOME);
    CPlayer* const awayGoalie = goalieOf(SIDE_AWAY);
    const bool even = isEvenStrength(strengthSituation);
    pressurePass(playersOnIce, stepRoles, awayGoalie, SIDE_HOME, true, true, false);
    if (even)
        pressurePass(playersOnIce, stepRoles, awayGoalie, SIDE_HOME, false, false, true);
    pressurePass(playersOnIce, stepRoles, homeGoalie, SIDE_AWAY, true, true, false);
    if (even)
        pressurePass(playersOnIce, stepRoles, homeGoalie, SIDE_AWAY, false, false, true);
}

void CSim::applyHandedness()
{
    // The defence pairs. A defender on his off side (a left defender shooting right, a right defender shooting
    // left) gets a better shot and handles the puck one point worse for the step.
    for (int side : {int(SIDE_HOME), int(SIDE_AWAY)}) {
        CPlayer* left = playersOnIce[side][3];
        CPlayer* right = playersOnIce[side][4];
        if (!left || !right)
            continue;
        if (left->Shoots == SHOOTS_RIGHT) {
            ++gameValue(left, GAME_SHOOTING_ACCURACY);
            lower(gameValue(left, GAME_PUCKHANDLING), 1, 1);
        }
        if (right->Shoots == SHOOTS_LEFT) {
            ++gameValue(right, GAME_SHOOTING_ACCURACY);
            lower(gameValue(right, GAME_PUCKHANDLING), 1, 1);
        }
    }
    for (int side : {int(SIDE_HOME), int(SIDE_AWAY)}) {
        CPlayer* leftWing = playersOnIce[side][0];
        CPlayer* centre = playersOnIce[side][1];
        CPlayer* rightWing = playersOnIce[side][2];
        if (centre) {
            if (centre->Shoots == SHOOTS_RIGHT) {
                if (leftWing && leftWing->Shoots == SHOOTS_LEFT)
                    ++gameValue(leftWing, GAME_GETTING_OPEN);
                if (rightWing && rightWing->Shoots == SHOOTS_LEFT)
                    lower(gameValue(rightWing, GAME_GETTING_OPEN), 1, 1);
            } else if (centre->Shoots == SHOOTS_LEFT) {
                if (rightWing && rightWing->Shoots == SHOOTS_RIGHT)
                    ++gameValue(rightWing, GAME_GETTING_OPEN);
                if (leftWing && leftWing->Shoots == SHOOTS_RIGHT)
                    lower(gameValue(leftWing, GAME_GETTING_OPEN), 1, 1);
            }
        }
        if (const CPlayer* goalie = goalieOf(1 - side)) {
            if (leftWing && leftWing->Shoots == SHOOTS_RIGHT && goalie->Shoots == SHOOTS_RIGHT)
                ++gameValue(leftWing, GAME_SHOOTING_ACCURACY);
            if (rightWing && rightWing->Shoots == SHOOTS_LEFT && goalie->Shoots == SHOOTS_LEFT)
                ++gameValue(rightWing, GAME_SHOOTING_ACCURACY);
        }
    }
}

void CSim::applyLeadership(int side)
{
    const CTeam* team = teamOf(side);
    if (!team)
        return;
    CPlayer* leader = DATABASE::GetPlayer(team->captain);
    int divisor = 4;
    if (!leader) {
        divisor = 5;
        leader = DATABASE::GetPlayer(team->firstAlternateCaptain);
        if (!leader)
            leader = DATABASE::GetPlayer(team->secondAlternateCaptain);
    }
    if (!leader)
        return;
    // The walk stops at the leader, where the answer is known.
    bool onIce = false;
    for (const CPlayer* player : playersOnIce[side]) {
        if (player == leader) {
            onIce = true;
            break;
        }
    }
    if (!onIce)
        return;
    const int determination = gameValue(leader, GAME_DETERMINATION);
    for (CPlayer* player : playersOnIce[side]) {
        if (!player || player == leader)
            continue;
        const int gap = determination - int(gameValue(player, GAME_DETERMINATION));
        if (gap > 0)
            gameValue(player, GAME_DETERMINATION) = uint16_t(gameValue(player, GAME_DETERMINATION) + gap / divisor);
    }
}
