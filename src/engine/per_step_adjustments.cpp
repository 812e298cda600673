// CSim: what a play step does to the game values of the players on the ice before anything is decided: position
// fit, shooting out of position, fatigue, the coach's strategy values, role pressure, handedness and leadership.
#include "engine/sim.h"
#include "foundation/globals.h"
#include "world/players/game_fatigue.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"
#include "world/players/player_role.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <QtCore/QtMath>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// CPlayer::get's look-up of an id in the player list, inline: each side's leader is looked up at every step.
CPlayer* listedPlayer(int32_t id)
{
    return id >= 0 && id < g_PlayerList.size() ? g_PlayerList.at(id) : nullptr;
}

}  // namespace

void CSim::perStepAdjustments()
{
    readStepRoles();
    applyPositionFitAndShooting();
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

void CSim::applyPositionFitAndShooting()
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
    // A defenceman in a forward's slot (the extra attacker's among them) shoots more accurately from closer in, a
    // forward on the blue line the other way round. His position decides which of the two can touch him, so every
    // change a player gets here is the same pair however many slots he stands in, and the pairs touch neither
    // what the fit reads nor what it writes: both are done in the one walk of the slots, in any order.
    static_assert(GAME_SHOOTING_ACCURACY != GAME_GETTING_OPEN && GAME_SHOOTING_ACCURACY != GAME_PASSING &&
                      GAME_SHOOTING_ACCURACY != GAME_OFFENSIVE_READ && GAME_SHOOTING_ACCURACY != GAME_CHECKING &&
                      GAME_SHOOTING_ACCURACY != GAME_POSITIONING && GAME_SHOOTING_ACCURACY != GAME_DEFENSIVE_READ &&
                      GAME_SHOOTING_RANGE != GAME_GETTING_OPEN && GAME_SHOOTING_RANGE != GAME_PASSING &&
                      GAME_SHOOTING_RANGE != GAME_OFFENSIVE_READ && GAME_SHOOTING_RANGE != GAME_CHECKING &&
                      GAME_SHOOTING_RANGE != GAME_POSITIONING && GAME_SHOOTING_RANGE != GAME_DEFENSIVE_READ,
                  "the shooting values lie outside the fit values");
    const auto shooting = [](CPlayer* player, int slot) {
        uint16_t* values = player->GameAttributes;
        const bool defenceSlot = slot == 3 || slot == 4;
        if (!defenceSlot && player->Position < POSITION_LEFT_WING) {
            raiseToTwenty(values[GAME_SHOOTING_ACCURACY]);
            lower(values[GAME_SHOOTING_RANGE], 7, 1);
        } else if (defenceSlot && player->Position >= POSITION_LEFT_WING) {
            lower(values[GAME_SHOOTING_ACCURACY], 7, 1);
            raiseToTwenty(values[GAME_SHOOTING_RANGE]);
        }
    };
    // Unrolled, so that each slot's place in the ratings and its kind are constants rather than read from tables.
#pragma GCC unroll 5
    for (int slot = 0; slot < 5; ++slot) {
        if (CPlayer* home = playersOnIce[SIDE_HOME][slot]) {
            fit(home, slot);
            shooting(home, slot);
        }
        if (CPlayer* away = playersOnIce[SIDE_AWAY][slot]) {
            fit(away, slot);
            shooting(away, slot);
        }
    }
    static_assert(CSim::kOnIceSlots == 6, "the extra attacker's slot follows the five");
    if (CPlayer* home = playersOnIce[SIDE_HOME][5])
        shooting(home, 5);
    if (CPlayer* away = playersOnIce[SIDE_AWAY][5])
        shooting(away, 5);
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

// What a pressing slot does in its pass, as the pass's choice found it.
enum PressKind : int8_t {
    PRESS_ENFORCER,         // an enforcer: the opponents lose bravery and hitting, his mates gain them
    PRESS_FIGHTER,          // the same from an unbeaten fighter, while he has won every fight
    PRESS_AGITATOR,         // the opponents lose temperament
    PRESS_GOALIE,           // the pass's one press on the other goalie, when no net-front guard screens him
    PRESS_NET_FRONT         // the pass's one press on the opponents' screening
};

// Finds what one pass of role pressure does: the side's roles under its offensive or defensive tactic, slot by
// slot, in slot order. Only the first press on the goalie and on the screening of a pass can act; whether the
// goalie is screened reads only the other side's defensive roles and players, the same for the whole pass. Inline,
// as each of the four passes calls it with its own constants, which settle the tactic and the goalie and screening
// branches before the walk.
[[gnu::always_inline]] inline int findPressPass(CPlayer* const (&onIce)[2][CSim::kOnIceSlots], const PlayerRole* const (&roles)[2][2][5],
                  int side, bool offensive, bool pressureOnGoalie, bool screeningPressure, int8_t (&kind)[5],
                  int8_t (&slotOf)[5])
{
    const int other = 1 - side;
    int count = 0;
    bool goalieFound = false;
    bool screeningFound = false;
    for (int slot = 0; slot < 5; ++slot) {
        const PlayerRole* role = roles[side][offensive ? 1 : 0][slot];
        if (!onIce[side][slot] || !role)
            continue;
        const int32_t id = role->id;
        if (!isPressureRole(id))
            continue;
        int8_t press = -1;
        if (id == ROLE_ENFORCER) {
            press = PRESS_ENFORCER;
        } else if (id == ROLE_UNBEATEN_FIGHTER) {
            press = PRESS_FIGHTER;  // he does nothing else when he has lost a fight
        } else if (id == ROLE_AGITATOR) {
            press = PRESS_AGITATOR;
        } else if (id == ROLE_GOALIE_PRESSURE && pressureOnGoalie && !goalieFound) {
            goalieFound = true;
            bool screened = false;
            for (int j = 0; j < 5 && !screened; ++j) {
                const PlayerRole* guard = roles[other][0][j];
                screened = onIce[other][j] && guard && guard->id == ROLE_NET_FRONT;
            }
            if (!screened)
                press = PRESS_GOALIE;
        } else if (id == ROLE_NET_FRONT && screeningPressure && !screeningFound) {
            screeningFound = true;
            press = PRESS_NET_FRONT;
        }
        if (press < 0)
            continue;
        kind[count] = press;
        slotOf[count] = int8_t(slot);
        ++count;
    }
    return count;
}

// Does what a pass found, in its order.
void pressPass(CPlayer* const (&onIce)[2][CSim::kOnIceSlots], CPlayer* goalieOfOther, int side, int count,
               const int8_t (&kind)[5], const int8_t (&slotOf)[5])
{
    const int other = 1 - side;
    for (int n = 0; n < count; ++n) {
        CPlayer* player = onIce[side][slotOf[n]];
        switch (kind[n]) {
        case PRESS_FIGHTER:
            if (!wonEveryFight(player))
                break;
            [[fallthrough]];
        case PRESS_ENFORCER:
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
            break;
        case PRESS_AGITATOR:
            for (CPlayer* opponent : onIce[other])
                if (opponent)
                    lower(gameValue(opponent, GAME_TEMPERAMENT), 1, 1);
            break;
        case PRESS_GOALIE:
            // Without a goalie the pass's later presses on him find none either.
            if (goalieOfOther)
                lower(gameValue(goalieOfOther, GAME_REFLEXES), 1, 1);
            break;
        case PRESS_NET_FRONT:
            for (CPlayer* opponent : onIce[other])
                if (opponent)
                    lower(gameValue(opponent, GAME_SCREENING), 2, 2);
            break;
        }
    }
}

}  // namespace

namespace {

// Whether a player stands on both sides of the ice.
bool sharedBetweenSides(CPlayer* const (&onIce)[2][CSim::kOnIceSlots])
{
    for (const CPlayer* away : onIce[SIDE_AWAY]) {
        if (!away)
            continue;
        for (const CPlayer* home : onIce[SIDE_HOME])
            if (home == away)
                return true;
    }
    return false;
}

// A side's two passes, put together from what each found (the plan's types are the sim's own, hence deduced);
// inline, so that each side's first pass is a constant.
template <class Plan, class SidePress>
[[gnu::always_inline]] inline void pressOfSide(const Plan& plan, int first, SidePress& press)
{
    press = SidePress();
    for (int pass = first; pass < first + 2; ++pass) {
        for (int n = 0; n < plan.count[pass]; ++n) {
            switch (plan.kind[pass][n]) {
            case PRESS_FIGHTER:
                press.fighters = uint16_t(press.fighters | 1u << press.pressers);
                [[fallthrough]];
            case PRESS_ENFORCER:
                press.presserSlot[press.pressers++] = plan.slot[pass][n];
                break;
            case PRESS_AGITATOR:
                ++press.agitators;
                break;
            case PRESS_GOALIE:
                press.goalie = true;
                break;
            case PRESS_NET_FRONT:
                press.netFront = true;
                break;
            }
        }
    }
}

// Finds the pressers of the step (a fighter who has lost a fight does not press) and, when they are others than
// last step's, how many press and how often each slot's player is raised; true when they were others.
template <class SidePress>
[[gnu::always_inline]] inline bool refreshPressers(CPlayer* const (&onIce)[2][CSim::kOnIceSlots], int side,
                                                   SidePress& press)
{
    uint16_t active = uint16_t((1u << press.pressers) - 1u);
    for (uint32_t fighters = press.fighters; fighters != 0; fighters &= fighters - 1) {
        const int n = __builtin_ctz(fighters);
        if (!wonEveryFight(onIce[side][press.presserSlot[n]]))
            active = uint16_t(active & ~(1u << n));
    }
    if (active == press.active)
        return false;
    // Who is raised how often follows from the pressers and the players in the slots (both kept by the plan).
    press.active = active;
    press.pressing = 0;
    for (int n = 0; n < press.pressers; ++n)
        press.pressing = int8_t(press.pressing + ((active >> n) & 1));
    // Every slot's player is raised by each active presser but himself (wherever else the presser stands), an
    // empty slot by none: walked by presser, as only the active ones take anything off.
    for (int j = 0; j < CSim::kOnIceSlots; ++j)
        press.rises[j] = int8_t(onIce[side][j] ? press.pressing : 0);
    for (uint32_t pressing = active; pressing != 0; pressing &= pressing - 1) {
        const CPlayer* presser = onIce[side][press.presserSlot[__builtin_ctz(pressing)]];
        if (!presser)
            continue;
        for (int j = 0; j < CSim::kOnIceSlots; ++j)
            press.rises[j] = int8_t(press.rises[j] - (onIce[side][j] == presser));
    }
    return true;
}

// The presses of a side on other values than bravery and hitting: the opponents' temperament and screening, and
// the other goalie's reflexes.
template <class SidePress>
[[gnu::always_inline]] inline void pressOtherValues(CPlayer* const* opponents, int opponentCount,
                                                    CPlayer* goalieOfOther, const SidePress& press)
{
    // Read once: the stores to the values could otherwise be taken to write the plan's small fields.
    const int agitators = press.agitators;
    const bool netFront = press.netFront;
    const bool goalie = press.goalie;
    if (agitators > 0) {
        for (int i = 0; i < opponentCount; ++i)
            lower(gameValue(opponents[i], GAME_TEMPERAMENT), agitators, 1);
    }
    if (netFront) {
        for (int i = 0; i < opponentCount; ++i)
            lower(gameValue(opponents[i], GAME_SCREENING), 2, 2);
    }
    if (goalie && goalieOfOther)
        lower(gameValue(goalieOfOther, GAME_REFLEXES), 1, 1);
}

// Does a side's two passes at once. Each press lowers the opponents' values and raises the mates', and no value
// is both lowered and raised when no player stands on both sides; then k lowers of one with floor 1 are one
// lower of k (max(v - k, 1) either way), k rises one rise of k (both wrap the same), and the order of presses on
// different values does not matter: each value ends as the passes one by one leave it.
template <class SidePress>
void pressSide(CPlayer* const (&onIce)[2][CSim::kOnIceSlots], CPlayer* const* opponents, int opponentCount,
               CPlayer* goalieOfOther, int side, SidePress& press)
{
    refreshPressers(onIce, side, press);
    const int k = press.pressing;
    if (k > 0) {
        for (int i = 0; i < opponentCount; ++i) {
            lower(gameValue(opponents[i], GAME_BRAVERY), k, 1);
            lower(gameValue(opponents[i], GAME_HITTING), k, 1);
        }
        for (int j = 0; j < CSim::kOnIceSlots; ++j) {
            const int rises = press.rises[j];
            if (rises == 0)
                continue;
            uint16_t& bravery = gameValue(onIce[side][j], GAME_BRAVERY);
            uint16_t& hitting = gameValue(onIce[side][j], GAME_HITTING);
            bravery = uint16_t(bravery + rises);
            hitting = uint16_t(hitting + rises);
        }
    }
    pressOtherValues(opponents, opponentCount, goalieOfOther, press);
}

// Whether the kept players of the slots are the players in them, compared sixteen bytes at a time in place of a
// call: the pressure asks at every step.
bool sameSlotPlayers(CPlayer* const (&kept)[2][CSim::kOnIceSlots], CPlayer* const (&onIce)[2][CSim::kOnIceSlots])
{
#if defined(__SSE2__)
    static_assert(sizeof(onIce) == 6 * sizeof(__m128i), "the slots are six groups of sixteen bytes");
    const auto same = [&](int i) {
        return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(kept) + i),
                              _mm_loadu_si128(reinterpret_cast<const __m128i*>(onIce) + i));
    };
    const __m128i all = _mm_and_si128(_mm_and_si128(_mm_and_si128(same(0), same(1)), _mm_and_si128(same(2), same(3))),
                                      _mm_and_si128(same(4), same(5)));
    return _mm_movemask_epi8(all) == 0xFFFF;
#else
    return std::memcmp(kept, onIce, sizeof(onIce)) == 0;
#endif
}

// The lanes' steps of the walk of bravery and hitting of every slot at once. A home player is raised by his own
// side's presses and then lowered by the away side's (the home passes come first); an away player is lowered by
// the home side's and then raised by his own. A lower of k with floor 1 is a saturating subtraction of k + 1 with
// the 1 added back (max(v - k - 1, 0) + 1 = max(v - k, 1), as in applyGameFatigue); a rise wraps as the uint16_t
// sum does, so the floor and a later rise are one add. A side without an active presser takes nothing off the
// other side's lanes and raises none of its own.
template <class Plan>
void makePressLanes(Plan& plan)
{
    int pressing[2];
    for (int side = 0; side < 2; ++side)
        pressing[side] = plan.sidePresses[side] ? plan.side[side].pressing : 0;
    plan.lanesPress = pressing[0] > 0 || pressing[1] > 0;
    for (int side = 0; side < 2; ++side) {
        const bool rising = pressing[side] > 0;
        const int other = pressing[1 - side];
        const uint16_t sub = other > 0 ? uint16_t(other + 1) : uint16_t(0);
        const uint16_t floored = other > 0 ? uint16_t(1) : uint16_t(0);
        const bool home = side == SIDE_HOME;
        const int8_t* rises = plan.side[side].rises;
        for (int j = 0; j < CSim::kOnIceSlots; ++j) {
            const uint16_t rise = rising ? uint16_t(rises[j]) : uint16_t(0);
            plan.lanePre[side][j] = home ? rise : uint16_t(0);
            plan.laneSub[side][j] = sub;
            plan.laneAdd[side][j] = uint16_t(floored + (home ? 0 : rise));
        }
        for (int j = CSim::kOnIceSlots; j < 8; ++j)
            plan.lanePre[side][j] = plan.laneSub[side][j] = plan.laneAdd[side][j] = 0;
    }
    plan.lanesKnown = true;
}

#if defined(__SSE2__)
// Bravery and hitting of the six slots of each side, each value gathered into a lane, stepped and written back:
// exact only while no player stands in two slots (each lane is then a value of its own).
template <class Plan>
void pressBraveryAndHitting(const Plan& plan)
{
    static_assert(GAME_BRAVERY < 64 && GAME_HITTING < 64, "an empty slot's values lie in the scratch row");
    static_assert(CSim::kOnIceSlots == 6, "six lanes a side");
    for (int side = 0; side < 2; ++side) {
        uint16_t* const* at = plan.slotValues[side];
        const __m128i pre = _mm_loadu_si128(reinterpret_cast<const __m128i*>(plan.lanePre[side]));
        const __m128i sub = _mm_loadu_si128(reinterpret_cast<const __m128i*>(plan.laneSub[side]));
        const __m128i add = _mm_loadu_si128(reinterpret_cast<const __m128i*>(plan.laneAdd[side]));
        for (int index : {int(GAME_BRAVERY), int(GAME_HITTING)}) {
            __m128i v = _mm_cvtsi32_si128(at[0][index]);
            v = _mm_insert_epi16(v, at[1][index], 1);
            v = _mm_insert_epi16(v, at[2][index], 2);
            v = _mm_insert_epi16(v, at[3][index], 3);
            v = _mm_insert_epi16(v, at[4][index], 4);
            v = _mm_insert_epi16(v, at[5][index], 5);
            v = _mm_add_epi16(_mm_subs_epu16(_mm_add_epi16(v, pre), sub), add);
            at[0][index] = uint16_t(_mm_cvtsi128_si32(v));
            at[1][index] = uint16_t(_mm_extract_epi16(v, 1));
            at[2][index] = uint16_t(_mm_extract_epi16(v, 2));
            at[3][index] = uint16_t(_mm_extract_epi16(v, 3));
            at[4][index] = uint16_t(_mm_extract_epi16(v, 4));
            at[5][index] = uint16_t(_mm_extract_epi16(v, 5));
        }
    }
}
#endif

}  // namespace

void CSim::applyStepRolePressure()
{
    // The four passes in their order (the clamps of one side's passes do not commute with the rises of the
    // other's). What each pass does is found again only when what the finding reads has moved (RolePressurePlan);
    // the presses themselves read the values, the players and the goalies as they stand.
    RolePressurePlan& plan = rolePressurePlan;
    const bool even = isEvenStrength(strengthSituation);
    const uint64_t roleChanges = PlayerRole::changes();
    if (!plan.known || plan.even != even || plan.stepRoles != stepRolesVersion || plan.roleChanges != roleChanges ||
        !sameSlotPlayers(plan.players, playersOnIce)) {
        plan.known = false;
        plan.count[0] = int8_t(findPressPass(playersOnIce, stepRoles, SIDE_HOME, true, true, false, plan.kind[0], plan.slot[0]));
        plan.count[1] = even ? int8_t(findPressPass(playersOnIce, stepRoles, SIDE_HOME, false, false, true, plan.kind[1], plan.slot[1])) : 0;
        plan.count[2] = int8_t(findPressPass(playersOnIce, stepRoles, SIDE_AWAY, true, true, false, plan.kind[2], plan.slot[2]));
        plan.count[3] = even ? int8_t(findPressPass(playersOnIce, stepRoles, SIDE_AWAY, false, false, true, plan.kind[3], plan.slot[3])) : 0;
        plan.bySide = !sharedBetweenSides(playersOnIce);
        pressOfSide(plan, 0, plan.side[SIDE_HOME]);
        pressOfSide(plan, 2, plan.side[SIDE_AWAY]);
        for (int side = 0; side < 2; ++side) {
            plan.sidePresses[side] = plan.side[side].pressers > 0 || plan.side[side].agitators > 0 ||
                                     plan.side[side].goalie || plan.side[side].netFront;
            int count = 0;
            for (CPlayer* opponent : playersOnIce[1 - side])
                if (opponent)
                    plan.opponents[side][count++] = opponent;
            plan.opponentCount[side] = int8_t(count);
        }
        // Bravery and hitting of all slots at once when some side has a presser of them and every player stands
        // in one slot alone; where each slot's values lie for that walk.
        bool atOnce = plan.bySide && (plan.side[SIDE_HOME].pressers > 0 || plan.side[SIDE_AWAY].pressers > 0);
        for (int side = 0; side < 2 && atOnce; ++side) {
            for (int j = 0; j < kOnIceSlots; ++j) {
                CPlayer* player = playersOnIce[side][j];
                plan.slotValues[side][j] = player ? player->GameAttributes : plan.scratchValues;
                for (int i = 0; i < j && player; ++i)
                    atOnce = atOnce && playersOnIce[side][i] != player;
            }
        }
        plan.pressAtOnce = atOnce;
        plan.lanesKnown = false;
        plan.even = even;
        plan.stepRoles = stepRolesVersion;
        plan.roleChanges = roleChanges;
        std::memcpy(plan.players, playersOnIce, sizeof(playersOnIce));
        plan.known = true;
    }
#if defined(__SSE2__)
    if (plan.pressAtOnce) {
        // Each value is pressed in the order the passes press it; values of different players, or different
        // values of one player, do not meet, so bravery and hitting of all slots are taken at once, after the
        // sides' presses on the other values.
        bool moved = !plan.lanesKnown;
        for (int side : {int(SIDE_HOME), int(SIDE_AWAY)}) {
            if (!plan.sidePresses[side])
                continue;
            moved = refreshPressers(playersOnIce, side, plan.side[side]) || moved;
            pressOtherValues(plan.opponents[side], plan.opponentCount[side], goalieOf(1 - side), plan.side[side]);
        }
        if (moved)
            makePressLanes(plan);
        if (plan.lanesPress)
            pressBraveryAndHitting(plan);
        return;
    }
#endif
    if (plan.bySide) {
        for (int side : {int(SIDE_HOME), int(SIDE_AWAY)}) {
            if (plan.sidePresses[side])
                pressSide(playersOnIce, plan.opponents[side], plan.opponentCount[side], goalieOf(1 - side), side,
                          plan.side[side]);
        }
        return;
    }
    for (int pass = 0; pass < 4; ++pass) {
        const int side = pass < 2 ? SIDE_HOME : SIDE_AWAY;
        if (plan.count[pass])
            pressPass(playersOnIce, goalieOf(1 - side), side, plan.count[pass], plan.kind[pass], plan.slot[pass]);
    }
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
    CPlayer* leader = listedPlayer(team->captain);
    int divisor = 4;
    if (!leader) {
        divisor = 5;
        leader = listedPlayer(team->firstAlternateCaptain);
        if (!leader)
            leader = listedPlayer(team->secondAlternateCaptain);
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
