// CSim: the PASS action: the receiver lottery, the pass against the acting defender, and the breakaway a pass can
// spring, which ends at once in a goal or a save.
#include "engine/play_by_play_texts.h"
#include "engine/on_ice_slot.h"
#include "engine/play_draws.h"
#include "engine/rink_neighbours.h"
#include "engine/sim.h"
#include "engine/step_text.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"

#include <limits>

using namespace playdraws;

namespace {

double value(const CPlayer* player, int attribute)
{
    return player->GameAttributes[attribute];
}

// Skaters of the home and the away side in each strength situation.
constexpr int kSkaters[9][2] = {{5, 5}, {4, 4}, {3, 3}, {5, 4}, {5, 3}, {4, 5}, {3, 5}, {4, 3}, {3, 4}};

// The base of a long pass by how many skaters the passing side has more (or fewer) than the other.
int longPassBase(int32_t situation, int side)
{
    if (situation < 0 || situation > 8)
        return 80;
    const int own = kSkaters[situation][side == SIDE_HOME ? 0 : 1];
    const int other = kSkaters[situation][side == SIDE_HOME ? 1 : 0];
    switch (own - other) {
    case 1:
        return 85;
    case -1:
        return 95;
    case -2:
        return 99;
    default:
        return 80;  // even, or two skaters up
    }
}

// Zones of the lane on the passer's forehand side, where a team-mate is easier to find.
constexpr bool onForehandLane(uint16_t shoots, int zone)
{
    if (zone < 1 || zone > 21)
        return false;  // no bonus in the last row
    const int lane = (zone - 1) % 3;  // CSim::zoneLane: 0 left, 1 centre, 2 right
    return (shoots == SHOOTS_RIGHT && lane == 0) || (shoots == SHOOTS_LEFT && lane == 2);
}

// The same zones as a bit set for one way of shooting (bit z for zone z), made from onForehandLane itself, so that
// the target walk tests each slot's zone with one look-up; a zone value past the set is never on the lane.
struct ForehandLanes {
    uint32_t masks[3] = {};  // by SHOOTS_NOT_SET, SHOOTS_RIGHT, SHOOTS_LEFT
};

constexpr ForehandLanes buildForehandLanes()
{
    ForehandLanes lanes;
    for (int shoots = 0; shoots < 3; ++shoots)
        for (int zone = 0; zone < 32; ++zone)
            if (onForehandLane(uint16_t(shoots), zone))
                lanes.masks[shoots] |= uint32_t(1) << zone;
    return lanes;
}

constexpr ForehandLanes kForehandLanes = buildForehandLanes();

uint32_t forehandLaneMask(uint16_t shoots)
{
    return shoots < 3 ? kForehandLanes.masks[shoots] : 0;
}

}  // namespace

CSim::PassTargets CSim::buildPassTargets(int side, bool weighByDistance) const
{
    PassTargets targets;
    // The game's fields are read once, and the count and total kept here: the list is written where the caller
    // keeps it, which the compiler cannot tell apart from this game's fields, so each write would have them read
    // again.
    CPlayer* const carrier = puckCarrier;
    const int puckZone = currentZone;
    CPlayer* const* const onIce = playersOnIce[side];
    const uint16_t* const zones = playerZones[side];
    const uint16_t shoots = carrier ? carrier->Shoots : uint16_t(SHOOTS_NOT_SET);
    const uint32_t forehand = forehandLaneMask(shoots);
    int count = 0;
    int total = 0;
    for (int slot = 0; slot < kOnIceSlots; ++slot) {
        CPlayer* const player = onIce[slot];
        if (!player || player == carrier)
            continue;
        const int zone = zones[slot];
        int weight = player->GameAttributes[GAME_GETTING_OPEN];
        if (weighByDistance)
            weight -= 2 * rink::distance(puckZone, zone);
        if (rink::inMask(forehand, zone))
            weight += 2;
        if (weight < 1)
            weight = 1;
        targets.players[count] = player;
        targets.tickets[count] = weight;
        ++count;
        total += weight;
    }
    targets.count = count;
    targets.total = total;
    return targets;
}

CPlayer* CSim::PassTargets::holderOf(int ticket) const
{
    for (int i = 0; i < count; ++i) {
        if (ticket < tickets[i])
            return players[i];
        ticket -= tickets[i];
    }
    return nullptr;
}

int CSim::PassTargets::ticketsOf(const CPlayer* player) const
{
    int held = 0;
    for (int i = 0; i < count; ++i)
        if (players[i] == player)
            held += tickets[i];
    return held;
}

void CSim::shiftAssistChain(CPlayer* passer, CPlayer* receiver)
{
    if (secondLastPasser == receiver)
        secondLastPasser = nullptr;
    if (lastPasser == receiver)
        lastPasser = nullptr;
    secondLastPasser = lastPasser;
    lastPasser = passer;
}

PbpLine CSim::passCompletionText(int kind, const CPlayer* passer, const CPlayer* receiver) const
{
    const int zone = currentZone;
    const bool first = kind == 1;
    if (zone == 20 && shotType == 0)
        return first ? pbpLine454(game, passer, receiver) : pbpLine458(game, passer, receiver);
    if (shotType == 1 && (zone == 20 || zone == 17))
        return first ? pbpLine459(game, passer, receiver) : pbpLine463(game, passer, receiver);
    if (zone >= 16 && zone <= 18 && previousZone >= 20 && shotType == 2) {
        const uint16_t slot = slotOfPlayerOnIce(receiver, possessionSide);
        if (slot == 3 || slot == 4)
            return first ? pbpLine455(game, passer, receiver) : pbpLine461(game, passer, receiver);
    }
    if (zone == 22 || zone == 24)
        return first ? pbpLine456(game, passer, receiver) : pbpLine462(game, passer, receiver);
    if (zone == 23)
        return first ? pbpLine457(game, passer, receiver) : pbpLine460(game, passer, receiver);
    return first ? pbpLine340(game, passer, receiver) : pbpLine344(game, passer, receiver);
}

QString CSim::resolvePass(int s)
{
    CPlayer* const passer = puckCarrier;
    CPlayer* const defender = actionPlayer;
    StepText text(*this);
    if (!passer)
        return text;  // nobody has the puck to play: the step passes without an action

    const int a = currentZone >= 22 && currentZone <= 24   ? 30
                  : currentZone >= 16 && currentZone <= 21 ? 20
                  : currentZone >= 10 && currentZone <= 15 ? 10
                                                           : 0;
    const int kind = roll() <= 90 - a ? 1 : 2;
    ++stepSeconds;

    const PassTargets targets = buildPassTargets(s, kind == 1);
    if (targets.isEmpty())
        return text;  // no team-mate on the ice: the carrier keeps the puck
    CPlayer* const receiver = targets.holderOf(int(double(targets.size()) * unit()));

    // The receiver's zone, read once: nothing below moves a player or a slot's zone before the puck follows him.
    // zoneOfSlot(s, slotOfPlayer(receiver)), written out.
    const int receiverSlot = engine::firstSlotOf(playersOnIce, receiver);
    const int receiverZone =
        s >= 0 && s <= 1 && receiverSlot >= 0 && receiverSlot < kOnIceSlots ? int(playerZones[s][receiverSlot]) : 0;
    const int distance = rink::distance(currentZone, receiverZone);  // zoneDistance, inline

    double strength = 100.0;
    if (defender) {
        const double cf = checkingFactor;
        if (kind == 1)
            strength = 2 * value(passer, GAME_PASSING) + 90 + 2 * value(receiver, GAME_GETTING_OPEN) +
                       value(passer, GAME_OFFENSIVE_READ) + value(passer, GAME_BALANCE) -
                       2 * cf * value(defender, GAME_CHECKING) - 2 * cf * value(defender, GAME_DEFENSIVE_READ) -
                       cf * value(defender, GAME_STICKCHECKING) - cf * value(defender, GAME_BALANCE) - 2 * distance;
        else
            strength = 2 * value(passer, GAME_PASSING) + longPassBase(strengthSituation, s) +
                       2 * value(receiver, GAME_GETTING_OPEN) + value(passer, GAME_OFFENSIVE_READ) +
                       value(passer, GAME_SPEED) - 2 * cf * value(defender, GAME_POSITIONING) -
                       2 * cf * value(defender, GAME_DEFENSIVE_READ) - cf * value(defender, GAME_STICKCHECKING) -
                       cf * value(defender, GAME_SPEED) - 3 * distance;
    }
    // The chance with the two players' chemistry with each other, their sum.
    const auto chanceWith = [strength](int chemistrySum) {
        const double chemistry = (chemistrySum - 100) / 1000.0;
        const int chance = qRound(strength * (1.0 + chemistry));
        return chance < 25 ? 25 : chance;
    };
    // Nothing between the chance and its roll draws, so the roll is made first. The chance grows with the
    // chemistry for a strength of 0 or more (a larger factor, a larger product, a rounding that never goes down),
    // so a roll within the chance of no chemistry at all, or beyond that of the most, is decided without looking
    // the two up; a strength out of the plain range (negative, huge, not a number) always looks them up.
    const int r = roll();
    bool completed;
    const auto exactly = [&] {
        return r <= chanceWith(int(receiver->GetLineChemistry(passer)) + int(passer->GetLineChemistry(receiver)));
    };
    constexpr int kMostChemistry = 2 * std::numeric_limits<decltype(passer->GetLineChemistry(receiver))>::max();
    if (strength >= 0.0 && strength <= 1e6) {
        if (r <= chanceWith(0))
            completed = true;
        else if (r > chanceWith(kMostChemistry))
            completed = false;
        else
            completed = exactly();
    } else {
        completed = exactly();
    }

    if (completed) {
        ++stepSeconds;
        injuryEventKind = 11;
        passer->UpdateGameRating(4);
        receiver->UpdateGameRating(5);
        if (currentZone <= 15 && unit() <= 1.0 / 119.5)
            return breakaway(s, kind, passer, receiver);
        currentZone = rink::drawPassZone(receiverZone, currentZone);
        shotType = drawShotType(currentZone);
        if (textOn)
            text += passCompletionText(kind, passer, receiver);
        shiftAssistChain(passer, receiver);
        ++stepSeconds;
        puckCarrier = receiver;
        return text;
    }

    passer->UpdateGameRating(23);
    receiver->UpdateGameRating(24);
    stepSeconds += 2;
    injuryEventKind = 12;
    currentZone = rink::drawPassZone(receiverZone, currentZone);
    shotType = drawShotType(currentZone);  // only picks the line of where the pass was headed
    if (textOn) {
        // Where the pass was headed, then how it was lost, on a line of its own.
        text += passCompletionText(kind, passer, receiver);
        text += QLatin1Char('#');
        text += QStringLiteral("§§");
        text += kind == 1 ? pbpLine343(game, passer, receiver) : pbpLine347(game, passer, receiver);
    }
    puckGoesLoose();
    return text;
}

QString CSim::breakaway(int s, int kind, CPlayer* passer, CPlayer* receiver)
{
    StepText text(*this);
    stepSeconds += 2;
    passer->UpdateGameRating(6);
    for (int slot : {3, 4})
        if (CPlayer* const beaten = playersOnIce[1 - s][slot])
            beaten->UpdateGameRating(67);
    if (textOn) {
        text += kind == 1 ? pbpLine340(game, passer, receiver) : pbpLine344(game, passer, receiver);
        text += QLatin1Char('#');
        text += QStringLiteral("??");
        text += kind == 1 ? pbpLine342(game, passer, receiver) : pbpLine346(game, passer, receiver);
    }
    shiftAssistChain(passer, receiver);
    puckCarrier = receiver;
    currentZone = 20;

    CPlayer* const goalie = goalieOf(1 - s);
    int chance = 100;  // an empty net
    bool deke = false;
    if (goalie) {
        deke = !shootoutChoosesShot(receiver, goalie);
        const int spot = int(g_Random.randScaled(100) + 1);
        if (!deke) {
            const int blockerLimit = receiver->Shoots == goalie->Shoots ? 20 : 40;
            const int guard = spot <= blockerLimit ? goalie->GameAttributes[GAME_BLOCKER]
                              : spot <= 60         ? goalie->GameAttributes[GAME_GLOVE]
                                                   : goalie->GameAttributes[GAME_LOW_SHOTS];
            chance = 2 * receiver->GameAttributes[GAME_SHOOTING_ACCURACY] - goalie->GameAttributes[GAME_AGILITY] -
                     guard + 31;
            if (textOn) {
                text += QLatin1Char('#');
                text += pbpLine465(game, receiver, goalie);
            }
        } else {
            const int guard = spot <= 20 ? goalie->GameAttributes[GAME_BLOCKER]
                              : spot <= 40 ? goalie->GameAttributes[GAME_GLOVE]
                                           : goalie->GameAttributes[GAME_LOW_SHOTS];
            chance = receiver->GameAttributes[GAME_AGILITY] - goalie->GameAttributes[GAME_G_POSITIONING] +
                     receiver->GameAttributes[GAME_PUCKHANDLING] - guard + 31;
            if (textOn) {
                text += QLatin1Char('#');
                text += pbpLine464(game, receiver, goalie);
            }
        }
        if (chance < 3)
            chance = 3;
    }

    playDetail = deke ? 11 : 12;
    if (roll() <= chance) {
        text += resolveGoal(s, 0, true, deke);
        ++stepSeconds;
        shotOutcome = SHOT_GOAL;
        return text;
    }
    receiver->UpdateGameRating(25);
    if (goalie && kind == 1)
        goalie->UpdateGameRating(46);
    text += resolveSave(s, 0, true, deke);
    ++stepSeconds;
    shotOutcome = SHOT_SAVE;
    return text;
}
