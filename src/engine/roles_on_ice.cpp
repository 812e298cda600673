// CSim: which player stands in which on-ice slot, the tactical role of that slot in the unit on the ice, and what
// the roles and the tactics' emphasis do to the game values of the players on the ice.
#include "foundation/trace_log.h"
#include "engine/sim.h"
#include "engine/slot_roles_in_place.h"
#include "engine/tactic.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"
#include "world/players/player_role.h"
#include "world/teams/team.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// How a unit's slots map to its role-list entries; u is the unit number, s the on-ice slot.
enum SlotLayout {
    LAYOUT_FOUR,          // 4u + s forwards, 4u + 2 + (s - 3) defenders (two forwards)
    LAYOUT_THREE_TWO_UP,  // 3u + s forwards, 3u + 2 for both defender slots (3-on-3)
    LAYOUT_FIVE,          // 5u + s (power play with three forwards and two defenders)
    LAYOUT_THREE_ONE_UP   // 3u + s forwards, 3u + 1 + (s - 3) defenders (penalty kill with one forward)
};

struct SpecialUnit {
    int32_t forwardCodes[3];
    int32_t defenceCodes[3];
    int codeCount;
    SlotLayout layout;
    UnitRoleList offensiveRoles;
    UnitRoleList defensiveRoles;  // the same list for power play and penalty kill
    UnitPlayerList players;
};

enum SpecialUnitKind {
    UNIT_4_ON_4 = 0,
    UNIT_3_ON_3,
    UNIT_POWER_PLAY_5_ON_4,
    UNIT_POWER_PLAY_5_ON_3,
    UNIT_POWER_PLAY_4_ON_3,
    UNIT_PENALTY_KILL_4_ON_5,
    UNIT_PENALTY_KILL_3_ON_5,
    UNIT_PENALTY_KILL_3_ON_4,
    UNIT_NONE
};

constexpr SpecialUnit kSpecialUnits[] = {
    {{13, 14}, {25, 26}, 2, LAYOUT_FOUR, ROLES_4_ON_4_OFFENSIVE, ROLES_4_ON_4_DEFENSIVE, PLAYERS_4_ON_4},
    {{15, 16}, {27, 28}, 2, LAYOUT_THREE_TWO_UP, ROLES_3_ON_3_OFFENSIVE, ROLES_3_ON_3_DEFENSIVE, PLAYERS_3_ON_3},
    {{4, 5}, {29, 30}, 2, LAYOUT_FIVE, ROLES_POWER_PLAY_5_ON_4, ROLES_POWER_PLAY_5_ON_4,
     PLAYERS_POWER_PLAY_5_ON_4},
    {{6, 7}, {34, 35}, 2, LAYOUT_FIVE, ROLES_POWER_PLAY_5_ON_3, ROLES_POWER_PLAY_5_ON_3,
     PLAYERS_POWER_PLAY_5_ON_3},
    {{17, 18}, {38, 39}, 2, LAYOUT_FOUR, ROLES_POWER_PLAY_4_ON_3, ROLES_POWER_PLAY_4_ON_3,
     PLAYERS_POWER_PLAY_4_ON_3},
    {{8, 9, 10}, {31, 32, 33}, 3, LAYOUT_FOUR, ROLES_PENALTY_KILL_4_ON_5, ROLES_PENALTY_KILL_4_ON_5,
     PLAYERS_PENALTY_KILL_4_ON_5},
    {{11, 12}, {36, 37}, 2, LAYOUT_THREE_ONE_UP, ROLES_PENALTY_KILL_3_ON_5, ROLES_PENALTY_KILL_3_ON_5,
     PLAYERS_PENALTY_KILL_3_ON_5},
    {{19, 20}, {40, 41}, 2, LAYOUT_THREE_ONE_UP, ROLES_PENALTY_KILL_3_ON_4, ROLES_PENALTY_KILL_3_ON_4,
     PLAYERS_PENALTY_KILL_3_ON_4},
};

// The special unit a side has on the ice in a situation other than five on five.
SpecialUnitKind specialUnitFor(int32_t situation, bool home)
{
    switch (situation) {
    case STRENGTH_4_ON_4:
        return UNIT_4_ON_4;
    case STRENGTH_3_ON_3:
        return UNIT_3_ON_3;
    case STRENGTH_5_ON_4:
        return home ? UNIT_POWER_PLAY_5_ON_4 : UNIT_PENALTY_KILL_4_ON_5;
    case STRENGTH_5_ON_3:
        return home ? UNIT_POWER_PLAY_5_ON_3 : UNIT_PENALTY_KILL_3_ON_5;
    case STRENGTH_4_ON_5:
        return home ? UNIT_PENALTY_KILL_4_ON_5 : UNIT_POWER_PLAY_5_ON_4;
    case STRENGTH_3_ON_5:
        return home ? UNIT_PENALTY_KILL_3_ON_5 : UNIT_POWER_PLAY_5_ON_3;
    case STRENGTH_4_ON_3:
        return home ? UNIT_POWER_PLAY_4_ON_3 : UNIT_PENALTY_KILL_3_ON_4;
    case STRENGTH_3_ON_4:
        return home ? UNIT_PENALTY_KILL_3_ON_4 : UNIT_POWER_PLAY_4_ON_3;
    default:
        return UNIT_NONE;
    }
}

int unitNumber(const int32_t* codes, int count, int32_t code)
{
    for (int u = 0; u < count; ++u) {
        if (codes[u] == code)
            return u;
    }
    return -1;
}

int layoutIndex(SlotLayout layout, int u, int slot)
{
    const bool forward = slot < 3;
    switch (layout) {
    case LAYOUT_FOUR:
        return forward ? 4 * u + slot : 4 * u + 2 + (slot - 3);
    case LAYOUT_THREE_TWO_UP:
        return forward ? 3 * u + slot : 3 * u + 2;
    case LAYOUT_FIVE:
        return 5 * u + slot;
    case LAYOUT_THREE_ONE_UP:
        return forward ? 3 * u + slot : 3 * u + 1 + (slot - 3);
    }
    return -1;
}

}  // namespace

uint16_t CSim::slotOfPlayerOnIce(const CPlayer* player, int side) const
{
    return slot_roles::slotOfIn(playersOnIce, player, side);
}

namespace {

// Where the roles of an on-ice slot stand in the unit lists of the side: the entry index, its offensive and
// defensive role lists and its player list; false when the slot has no unit entry.
struct SlotEntry
{
    int index = -1;
    UnitRoleList offensiveRoles = UnitRoleList(0);
    UnitRoleList defensiveRoles = UnitRoleList(0);
    UnitPlayerList players = UnitPlayerList(0);
};

// It reads the situation and, of the side's codes, the even pair at five on five and the special pair otherwise:
// sideRoleEntriesOf keys the entries it keeps by exactly those.
[[gnu::always_inline]] inline bool slotEntry(const CSim& sim, int side, int slot, SlotEntry& entry)
{
    if (side < SIDE_AWAY || side > SIDE_HOME || slot < 0 || slot > 4)
        return false;
    const bool home = side == SIDE_HOME;
    const int32_t* codes = home ? sim.homeUnitCodes : sim.awayUnitCodes;
    const bool forward = slot < 3;
    if (sim.strengthSituation == STRENGTH_5_ON_5) {
        const int32_t code = codes[forward ? UNIT_CODE_EVEN_FORWARDS : UNIT_CODE_EVEN_DEFENCE];
        if (forward) {
            if (code < 0 || code > 3)
                return false;
            entry.index = 3 * code + slot;
            entry.offensiveRoles = ROLES_FORWARDS_OFFENSIVE;
            entry.defensiveRoles = ROLES_FORWARDS_DEFENSIVE;
            entry.players = PLAYERS_FORWARDS;
        } else {
            if (code < 21 || code > 24)
                return false;
            entry.index = 2 * (code - 21) + (slot - 3);
            entry.offensiveRoles = ROLES_DEFENCE_OFFENSIVE;
            entry.defensiveRoles = ROLES_DEFENCE_DEFENSIVE;
            entry.players = PLAYERS_DEFENCE;
        }
        return true;
    }
    const SpecialUnitKind kind = specialUnitFor(sim.strengthSituation, home);
    if (kind == UNIT_NONE)
        return false;
    const SpecialUnit& unit = kSpecialUnits[kind];
    const int32_t code = codes[forward ? UNIT_CODE_SPECIAL_FORWARDS : UNIT_CODE_SPECIAL_DEFENCE];
    const int u = unitNumber(forward ? unit.forwardCodes : unit.defenceCodes, unit.codeCount, code);
    if (u < 0)
        return false;
    entry.index = layoutIndex(unit.layout, u, slot);
    entry.offensiveRoles = unit.offensiveRoles;
    entry.defensiveRoles = unit.defensiveRoles;
    entry.players = unit.players;
    return true;
}

// Where a place of the step roles without a unit entry reads: no index is inside it.
const QVector<PlayerRole*> kNoRoles;

// Traces a missing role of an entry that lists a player.
void traceMissingRole(const CSim& sim, int side, const SlotEntry& entry)
{
    const QVector<CPlayer*>& players = sim.unitPlayers[side][entry.players];
    if (entry.index >= 0 && entry.index < players.size() && players.at(entry.index))
        writeTraceLine(QString(), QStringLiteral("SIM - no role found!"));
}

// The role of the entry in one of its lists; a missing role with a player listed is traced. Read for every slot of
// every play step, so the look-up itself stays small enough to be written in place.
inline const PlayerRole* roleOfEntry(const CSim& sim, int side, const SlotEntry& entry, UnitRoleList list)
{
    const QVector<PlayerRole*>& roles = sim.unitRoles[side][list];
    const PlayerRole* role = entry.index >= 0 && entry.index < roles.size() ? roles.at(entry.index) : nullptr;
    if (!role && g_trace_mode)
        traceMissingRole(sim, side, entry);
    return role;
}

}  // namespace

const PlayerRole* CSim::roleOfSlot(int side, bool offensive, int slot) const
{
    SlotEntry entry;
    if (!slotEntry(*this, side, slot, entry))
        return nullptr;
    return roleOfEntry(*this, side, entry, offensive ? entry.offensiveRoles : entry.defensiveRoles);
}

uint16_t CSim::slotRolesOfPlayer(const CPlayer* player, int side, const PlayerRole** offensive,
                                 const PlayerRole** defensive) const
{
    const SlotRoles roles = slotRolesOfPlayerInPlace(player, side, defensive != nullptr);
    if (roles.slot < 5) {
        *offensive = roles.offensive;
        if (defensive)
            *defensive = roles.defensive;
    }
    return roles.slot;
}

const PlayerRole* CSim::rolesOfSlot(int side, int slot, const PlayerRole** defensive) const
{
    const PlayerRole* offensive = nullptr;
    if (keptRolesOfSlot(side, slot, &offensive, defensive))
        return offensive;
    SlotEntry entry;
    if (!slotEntry(*this, side, slot, entry)) {
        if (defensive)
            *defensive = nullptr;
        return nullptr;
    }
    offensive = roleOfEntry(*this, side, entry, entry.offensiveRoles);
    if (defensive)
        *defensive = roleOfEntry(*this, side, entry, entry.defensiveRoles);
    return offensive;
}

// ---- In-game adjustments and role effects of the players on the ice.

namespace {

// The attributes a tactic emphasises, in the order the adjustments walk them, and where the tactic keeps each.
struct EmphasisAttribute {
    int gameIndex;
    bool mental;   // mentalAdjustments rather than skaterAdjustments
    int tacticIndex;
};

constexpr EmphasisAttribute kEmphasisOrder[23] = {
    {GAME_GETTING_OPEN, false, 1},     {GAME_OFFENSIVE_READ, false, 6},  {GAME_PASSING, false, 2},
    {GAME_PUCKHANDLING, false, 3},     {GAME_SCREENING, false, 0},       {GAME_SHOOTING_ACCURACY, false, 4},
    {GAME_SHOOTING_RANGE, false, 5},   {GAME_CHECKING, false, 7},        {GAME_DEFENSIVE_READ, false, 13},
    {GAME_FACEOFFS, false, 8},         {GAME_HITTING, false, 9},         {GAME_STICKCHECKING, false, 12},
    {GAME_POSITIONING, false, 10},     {GAME_SHOT_BLOCKING, false, 11},  {GAME_AGGRESSION, true, 0},
    {GAME_BRAVERY, true, 5},           {GAME_DETERMINATION, true, 1},    {GAME_LEADERSHIP, true, 3},
    {GAME_MENTAL_TOUGHNESS, true, 8},  {GAME_PROFESSIONALISM, true, 4},  {GAME_GOALIE_STAMINA, true, 7},
    {GAME_TEAMPLAYER, true, 2},        {GAME_TEMPERAMENT, true, 6}};

// The walk's skater values, before its mental ones.
constexpr int kSkaterEmphasis = 14;

constexpr bool skaterValuesComeFirst()
{
    for (int i = 0; i < 23; ++i)
        if (kEmphasisOrder[i].mental != (i >= kSkaterEmphasis))
            return false;
    return true;
}
static_assert(skaterValuesComeFirst(), "the emphasis walk reads the skater values, then the mental ones");
static_assert(CTactic::kSkaterAdjustments == 14 && CTactic::kMentalAdjustments == 9,
              "a tactic keeps fourteen skater and nine mental emphases");

// Which of a tactic's emphases move a value for the side: bit t for skater emphasis t, bit 14 + t for mental
// emphasis t. A value moves up for the favoured side when its emphasis is above zero and down for the other when
// it is below.
uint32_t movingEmphases(const CTactic& tactic, bool raise)
{
    const int32_t* skater = tactic.skaterAdjustments;
    const int32_t* mental = tactic.mentalAdjustments;
#if defined(__SSE2__)
    // Four emphases at a time; the last group of each list starts early, so that no load reads past the list
    // (the emphases read twice give the same bits).
    const __m128i zero = _mm_setzero_si128();
    const auto moving = [&](const int32_t* four) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(four));
        const __m128i passes = raise ? _mm_cmpgt_epi32(v, zero) : _mm_cmpgt_epi32(zero, v);
        return uint32_t(_mm_movemask_ps(_mm_castsi128_ps(passes)));
    };
    const uint32_t skaterBits = moving(skater) | moving(skater + 4) << 4 | moving(skater + 8) << 8 |
                                moving(skater + 10) << 10;
    const uint32_t mentalBits = moving(mental) | moving(mental + 4) << 4 | moving(mental + 5) << 5;
    return skaterBits | mentalBits << kSkaterEmphasis;
#else
    uint32_t bits = 0;
    for (int t = 0; t < CTactic::kSkaterAdjustments; ++t)
        bits |= uint32_t(raise ? skater[t] > 0 : skater[t] < 0) << t;
    for (int t = 0; t < CTactic::kMentalAdjustments; ++t)
        bits |= uint32_t(raise ? mental[t] > 0 : mental[t] < 0) << (kSkaterEmphasis + t);
    return bits;
#endif
}

// Whether the tactic has any emphasis other than zero: without one, no value moves for either side, which is
// told from the emphases at once, before finding which of them move.
bool hasEmphasis(const CTactic& tactic)
{
    const int32_t* skater = tactic.skaterAdjustments;
    const int32_t* mental = tactic.mentalAdjustments;
#if defined(__SSE2__)
    // The same groups of four as movingEmphases reads.
    const auto four = [](const int32_t* from) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)); };
    const __m128i any = _mm_or_si128(_mm_or_si128(_mm_or_si128(four(skater), four(skater + 4)),
                                                  _mm_or_si128(four(skater + 8), four(skater + 10))),
                                     _mm_or_si128(_mm_or_si128(four(mental), four(mental + 4)), four(mental + 5)));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(any, _mm_setzero_si128())) != 0xFFFF;
#else
    int32_t any = 0;
    for (int t = 0; t < CTactic::kSkaterAdjustments; ++t)
        any |= skater[t];
    for (int t = 0; t < CTactic::kMentalAdjustments; ++t)
        any |= mental[t];
    return any != 0;
#endif
}

// The values a side's emphases move, in the order the adjustments walk them. The list follows from the moving
// emphases alone, so each side's last list is kept with them and built again only when they differ.
struct MovedValues {
    uint32_t emphases = ~0u;  // no tactic has these bits: the first list is always built
    int count = 0;
    int8_t order[23] = {};
};

const MovedValues& movedValuesOf(int side, uint32_t emphases)
{
    static MovedValues kept[2];
    MovedValues& list = kept[side & 1];
    if (list.emphases == emphases)
        return list;
    list.emphases = emphases;
    list.count = 0;
    for (int i = 0; i < 23; ++i) {
        const int bit = i < kSkaterEmphasis ? kEmphasisOrder[i].tacticIndex : kSkaterEmphasis + kEmphasisOrder[i].tacticIndex;
        if ((emphases >> bit) & 1u)
            list.order[list.count++] = int8_t(i);
    }
    return list;
}

// The game value each of a role's 40 effects changes; the last (coachability) has no game value.
int effectTarget(int effect)
{
    if (effect < 14)
        return GAME_SCREENING + effect;        // screening .. defensive read
    if (effect < 21)
        return GAME_ACCELERATION + effect - 14;  // acceleration .. fighting
    if (effect < 39)
        return GAME_AGGRESSION + effect - 21;  // aggression .. mental toughness, big games .. pass/shoot tendency
    return -1;
}

// What a change of a role's effects adds, as its list and the step's plan hold it. A value lies in 0..0xFFFF, so an
// amount beyond +-0x10000 clamps the same as that bound does: held within it, the sum and its clamp are worked in
// 32 bits.
constexpr int32_t kPlanAmountBound = 0x10000;

int32_t planAmount(int32_t amount)
{
    return std::min(std::max(amount, -kPlanAmountBound), kPlanAmountBound);
}

// A change of a role's effects, for an amount held by planAmount: the value plus the whole amount, kept within
// 1..0xFFFF.
[[gnu::always_inline]] inline void addPlanned(uint16_t& value, int32_t amount)
{
    const int32_t changed = int32_t(value) + amount;
    value = uint16_t(changed < 1 ? 1 : changed > 0xFFFF ? 0xFFFF : changed);
}

// A role's effects that change anything, in effect order: most of a role's forty effects are zero. An entry is
// kept per role place and is trusted while it was made from the same role and no role's table has changed since
// (the count of table changes stands), else only while the table it was made from is still the role's table.
struct RoleEffectList {
    const PlayerRole* role = nullptr;
    uint64_t tables = 0;  // the count of table changes when the table was last found unchanged
    int32_t table[40] = {};
    int count = 0;
    int8_t target[40] = {};
    int32_t amount[40] = {};  // held by planAmount when the list is made: what the plan keeps, clamped the same
};

// Whether two effect tables agree, compared in place.
bool sameTable(const int32_t (&kept)[40], const int32_t (&current)[40])
{
    int32_t difference = 0;
    for (int i = 0; i < 40; ++i)
        difference |= kept[i] ^ current[i];
    return difference == 0;
}

// One set per thread: the day's games are played on several threads at once.
thread_local RoleEffectList g_roleEffectLists[64];

// Makes the role's list again from its table.
[[gnu::noinline]] const RoleEffectList& remakeEffectList(RoleEffectList& list, const PlayerRole* role,
                                                          uint64_t tables)
{
    const int32_t (&table)[40] = role->effectTable();
    list.tables = tables;
    list.role = role;
    std::memcpy(list.table, table, sizeof(list.table));
    list.count = 0;
    for (int effect = 0; effect < 40; ++effect) {
        const int target = effectTarget(effect);
        if (target < 0 || table[effect] == 0)
            continue;
        list.target[list.count] = int8_t(target);
        list.amount[list.count] = planAmount(table[effect]);
        ++list.count;
    }
    return list;
}

const RoleEffectList& effectListOf(const PlayerRole* role, uint64_t tables)
{
    RoleEffectList& list = g_roleEffectLists[uint32_t(role->id) % 64];
    if (list.role == role && (list.tables == tables || sameTable(list.table, role->effectTable()))) {
        list.tables = tables;
        return list;
    }
    return remakeEffectList(list, role, tables);
}

#if defined(__SSE2__)
// Four changes of the plan made again at once, each as addPlanned makes it; the four reach different values.
[[gnu::always_inline]] inline void addPlannedFour(uint16_t* const* value, const int32_t* amount)
{
    uint16_t* const a = value[0];
    uint16_t* const b = value[1];
    uint16_t* const c = value[2];
    uint16_t* const d = value[3];
    // The four values as 32-bit lanes: each in the low half of its lane, the high halves zero.
    __m128i sum = _mm_cvtsi32_si128(*a);
    sum = _mm_insert_epi16(sum, *b, 2);
    sum = _mm_insert_epi16(sum, *c, 4);
    sum = _mm_insert_epi16(sum, *d, 6);
    sum = _mm_add_epi32(sum, _mm_loadu_si128(reinterpret_cast<const __m128i*>(amount)));
    // A sum below 1 becomes 0 and then 1 (its mask is -1); a sum above 0xFFFF has its mask or-ed in, which leaves
    // 0xFFFF in the low half that is stored.
    const __m128i low = _mm_cmpgt_epi32(_mm_set1_epi32(1), sum);
    sum = _mm_sub_epi32(_mm_andnot_si128(low, sum), low);
    sum = _mm_or_si128(sum, _mm_cmpgt_epi32(sum, _mm_set1_epi32(0xFFFF)));
    *a = uint16_t(_mm_extract_epi16(sum, 0));
    *b = uint16_t(_mm_extract_epi16(sum, 2));
    *c = uint16_t(_mm_extract_epi16(sum, 4));
    *d = uint16_t(_mm_extract_epi16(sum, 6));
}
#endif

// Whether the same players stand in every on-ice slot, compared in place rather than by a call of memcmp.
bool samePlayers(CPlayer* const (&kept)[2][CSim::kOnIceSlots], CPlayer* const (&now)[2][CSim::kOnIceSlots])
{
#if defined(__SSE2__)
    static_assert(sizeof(kept) == 6 * sizeof(__m128i), "both sides' slots fill six blocks of sixteen bytes");
    const auto* a = reinterpret_cast<const __m128i*>(&kept[0][0]);
    const auto* b = reinterpret_cast<const __m128i*>(&now[0][0]);
    __m128i same = _mm_cmpeq_epi32(_mm_loadu_si128(a), _mm_loadu_si128(b));
    for (int i = 1; i < 6; ++i)
        same = _mm_and_si128(same, _mm_cmpeq_epi32(_mm_loadu_si128(a + i), _mm_loadu_si128(b + i)));
    return _mm_movemask_epi8(same) == 0xFFFF;
#else
    uintptr_t difference = 0;
    for (int side = 0; side < 2; ++side) {
        for (int slot = 0; slot < CSim::kOnIceSlots; ++slot)
            difference |= reinterpret_cast<uintptr_t>(kept[side][slot]) ^ reinterpret_cast<uintptr_t>(now[side][slot]);
    }
    return difference == 0;
#endif
}

// Adds the role's effects to the player's game values and writes each change into the step's plan. Written in
// place where the plan is made: a role has few effects, so a call costs more than its loop.
template <class Plan>
[[gnu::always_inline]] inline void addRoleEffects(CPlayer* player, const PlayerRole* role, Plan& plan)
{
    const RoleEffectList& list = effectListOf(role, plan.tables);
    // The list's amounts are held as the plan holds them, so the first pass adds them as the replay does, with the
    // replay's clamp: a value lies in 0..0xFFFF, so that is the clamp of the whole amount.
    for (int i = 0; i < list.count; ++i) {
        uint16_t& value = player->GameAttributes[list.target[i]];
        addPlanned(value, list.amount[i]);
        plan.value[plan.count] = &value;
        plan.amount[plan.count] = list.amount[i];
        ++plan.count;
    }
}

enum TacticSlot { SLOT_OFFENCE = 0, SLOT_DEFENCE, SLOT_POWER_PLAY, SLOT_PENALTY_KILL };

// The matchup difference of CSim::matchupDifference, written in place for the adjustments of every step.
[[gnu::always_inline]] inline int32_t matchupDifferenceOf(const CSim& sim, int possessingSide, int unitKind)
{
    const bool home = possessingSide == SIDE_HOME;
    switch (unitKind) {
    case 0:
        return home ? sim.homeAttackDiff - sim.awayDefendDiff : sim.awayAttackDiff - sim.homeDefendDiff;
    case 1:
        return home ? sim.homePowerPlayDiff - sim.awayPenaltyKillDiff
                    : sim.awayPowerPlayDiff - sim.homePenaltyKillDiff;
    case 2:
        return home ? sim.homePenaltyKillDiff - sim.awayPowerPlayDiff
                    : sim.awayPenaltyKillDiff - sim.homePowerPlayDiff;
    default:
        return 0;
    }
}

}  // namespace

int32_t CSim::matchupDifference(int possessingSide, int unitKind) const
{
    return matchupDifferenceOf(*this, possessingSide, unitKind);
}

namespace {

// The walks of applyInGameAdjustments when a side's tactic has an emphasis, from the coach's look-up on, with the
// first pick drawn: apart, so that the step's usual path keeps a small frame.
[[gnu::noinline]] void adjustMovingSides(CSim& sim, int possessingSide, int32_t d, int pick,
                                         const CTactic* homeTactic, const CTactic* awayTactic, bool homeMoves,
                                         bool awayMoves)
{
    const bool homeHasPuck = possessingSide == SIDE_HOME;
    const CTeam* defendingTeam = homeHasPuck ? sim.awayTeam : sim.homeTeam;
    const CPersonal* coach = nullptr;
    if (defendingTeam) {
        const int32_t index = defendingTeam->GetHeadCoachId();
        if (index >= 0 && index < g_PersonalList.size())
            coach = g_PersonalList.at(index);
    }

    int level = 1;
    int amount = 1;
    if (coach) {
        const int c = coach->ingameTactics;
        const int e = d < 0 ? -d : d;
        if (e <= c / 2)
            level = 1;
        else if (d > 0)
            level = e <= c / 1.5 ? 2 : 3;
        else
            level = e < c / 1.5 ? 2 : 3;
        amount = level == 3 && e > c ? 2 : 1;
    }
    const int favoured = d > 0 ? possessingSide : 1 - possessingSide;

    const auto adjustSide = [&](int side, const CTactic* tactic, bool moves) {
        // With nothing to move the walk below draws nothing and changes nothing.
        if (!moves)
            return;
        // The attributes the side's tactic moves, in the order they are walked: the same for every player.
        const bool raise = side == favoured;
        const MovedValues& movedValues = movedValuesOf(side, movingEmphases(*tactic, raise));
        const int8_t* moved = movedValues.order;
        const int movedCount = movedValues.count;
        if (movedCount == 0)
            return;
        int counter = 1;
        bool done = false;
        for (CPlayer* player : sim.playersOnIce[side]) {
            if (!player)
                continue;
            for (int m = 0; m < movedCount; ++m) {
                const EmphasisAttribute& attribute = kEmphasisOrder[moved[m]];
                bool happens = level == 3 || counter == pick;
                if (!happens) {
                    ++counter;
                    if (level == 2 && !done && g_Random.rand() < 0.5) {
                        happens = true;
                        done = true;
                    }
                }
                if (!happens)
                    continue;
                uint16_t& value = player->GameAttributes[attribute.gameIndex];
                if (raise)
                    value = uint16_t(std::min(int(value) + amount, 0xFFFF));
                else if (int(value) - amount >= 1)
                    value = uint16_t(value - amount);
            }
        }
    };
    adjustSide(SIDE_HOME, homeTactic, homeMoves);
    pick = int(g_Random.rand() * 3 + 1);
    adjustSide(SIDE_AWAY, awayTactic, awayMoves);
}

}  // namespace

void CSim::applyInGameAdjustments(int possessingSide)
{
    const bool homeHasPuck = possessingSide == SIDE_HOME;
    int pick = int(g_Random.rand() * 3 + 1);

    const CTactic* homeTactic = nullptr;
    const CTactic* awayTactic = nullptr;
    int unitKind = 0;
    if (isEvenStrength(strengthSituation)) {
        homeTactic = gameTactics[SIDE_HOME][homeHasPuck ? SLOT_OFFENCE : SLOT_DEFENCE];
        awayTactic = gameTactics[SIDE_AWAY][homeHasPuck ? SLOT_DEFENCE : SLOT_OFFENCE];
    } else if (strengthSituation == STRENGTH_5_ON_4 || strengthSituation == STRENGTH_5_ON_3 ||
               strengthSituation == STRENGTH_4_ON_3) {
        homeTactic = gameTactics[SIDE_HOME][SLOT_POWER_PLAY];
        awayTactic = gameTactics[SIDE_AWAY][SLOT_PENALTY_KILL];
        unitKind = homeHasPuck ? 1 : 2;
    } else {
        homeTactic = gameTactics[SIDE_HOME][SLOT_PENALTY_KILL];
        awayTactic = gameTactics[SIDE_AWAY][SLOT_POWER_PLAY];
        unitKind = homeHasPuck ? 2 : 1;
    }
    const int32_t d = matchupDifferenceOf(*this, possessingSide, unitKind);
    if (d == 0)
        return;
    // A tactic without any emphasis moves nothing and draws nothing for its side, and it is the common one: with
    // neither side's moving, the step draws only the second side's pick, and the coach and the level, which only
    // the walk reads, are not looked for. Nothing between here and the walks writes a tactic.
    const bool homeMoves = homeTactic && hasEmphasis(*homeTactic);
    const bool awayMoves = awayTactic && hasEmphasis(*awayTactic);
    if (!homeMoves && !awayMoves) {
        g_Random.rand();  // the pick of the away side, whose walk moves nothing
        return;
    }
    adjustMovingSides(*this, possessingSide, d, pick, homeTactic, awayTactic, homeMoves, awayMoves);
}

void CSim::releaseStepRoleLists()
{
    StepRoleEntries& kept = stepRoleEntries;
    for (int side = 0; side < 2; ++side) {
        kept.held[side] = false;
        for (QVector<PlayerRole*>& copy : kept.heldCopy[side])
            copy = QVector<PlayerRole*>();  // not clear(), which would give the shared list a block first
    }
}

void CSim::readStepRoles()
{
    // Most steps find both sides' entries and lists as they were: checked in one run, the roles then stand.
    const StepRoleEntries& kept = stepRoleEntries;
    const auto shares = [&kept](int side) {
        const QVector<PlayerRole*>* const* held = kept.heldList[side];
        const QVector<PlayerRole*>* copy = kept.heldCopy[side];
        return copy[0].isSharedWith(*held[0]) & copy[1].isSharedWith(*held[1]) & copy[2].isSharedWith(*held[2]) &
               copy[3].isSharedWith(*held[3]);
    };
    const bool stand = kept.known & kept.held[SIDE_AWAY] & kept.held[SIDE_HOME] &&
                       kept.situation == strengthSituation &&
                       slot_roles::sameUnitCodes(kept.codes, awayUnitCodes, homeUnitCodes) &&
                       (shares(SIDE_AWAY) & shares(SIDE_HOME));
    if (!stand)
        rereadStepRoles();
    if (g_trace_mode)
        traceMissingStepRoles();
}

void CSim::rereadStepRoles()
{
    StepRoleEntries& kept = stepRoleEntries;
    const int32_t* codes[2] = {awayUnitCodes, homeUnitCodes};
    static_assert(SIDE_AWAY == 0 && SIDE_HOME == 1, "the codes are kept by side");
    const bool sameSituation = kept.known && kept.situation == strengthSituation;
    bool changed = false;
    for (int side = 0; side < 2; ++side) {
        // A side's entries follow from the situation and its own codes.
        bool stand = false;
        if (!sameSituation || !std::equal(codes[side], codes[side] + 4, kept.codes[side])) {
            const SideRoleEntries& entries = sideRoleEntriesOf(side);
            std::copy(entries.index, entries.index + 5, kept.index[side]);
            std::copy(entries.listed, entries.listed + 5, kept.listed[side]);
            std::copy(entries.players, entries.players + 5, kept.players[side]);
            std::memcpy(kept.lists[side], entries.lists, sizeof(entries.lists));
            std::copy(entries.heldList, entries.heldList + 4, kept.heldList[side]);
            kept.holdable[side] = entries.holdable;
            std::copy(codes[side], codes[side] + 4, kept.codes[side]);
        } else if (kept.held[side]) {
            const QVector<PlayerRole*>* const* held = kept.heldList[side];
            const QVector<PlayerRole*>* copy = kept.heldCopy[side];
            stand = copy[0].isSharedWith(*held[0]) & copy[1].isSharedWith(*held[1]) &
                    copy[2].isSharedWith(*held[2]) & copy[3].isSharedWith(*held[3]);
        }
        if (stand)
            continue;
        // A list may have been written (a line edit changes the roles): the side's roles are read afresh, and a
        // place whose role differs from the last read moves the version, which is what the kept pressure and
        // effects compare.
        for (int offensive = 0; offensive < 2; ++offensive) {
            for (int slot = 0; slot <= 4; ++slot) {
                const QVector<PlayerRole*>& roles = *kept.lists[side][offensive][slot];
                const int index = kept.index[side][slot];
                const PlayerRole* role = uint32_t(index) < uint32_t(roles.size()) ? roles.constData()[index] : nullptr;
                changed |= role != stepRoles[side][offensive][slot];
                stepRoles[side][offensive][slot] = role;
            }
        }
        for (int i = 0; i < 4; ++i)
            kept.heldCopy[side][i] = *kept.heldList[side][i];  // nothing to do while it shares the block
        kept.held[side] = kept.holdable[side];
    }
    kept.situation = strengthSituation;
    kept.known = true;
    if (changed)
        ++stepRolesVersion;
}

const CSim::SideRoleEntries& CSim::sideRoleEntriesOf(int side)
{
    // slotEntry reads the situation and two of the side's codes: the even-strength pair at five on five, the
    // special-teams pair otherwise. Those three are the key.
    const int32_t* codes = side == SIDE_HOME ? homeUnitCodes : awayUnitCodes;
    const bool even = strengthSituation == STRENGTH_5_ON_5;
    const int32_t forwards = codes[even ? UNIT_CODE_EVEN_FORWARDS : UNIT_CODE_SPECIAL_FORWARDS];
    const int32_t defence = codes[even ? UNIT_CODE_EVEN_DEFENCE : UNIT_CODE_SPECIAL_DEFENCE];
    // f + 4 d gives each of the four lines with each of the four pairs (and each special unit of a situation) a
    // place of its own, so the units a game changes between do not take each other's place. Five on five keeps the
    // first half of the places to itself: sharing them, a power play or a penalty kill put its unit where a common
    // line and pair had stood, which then had to be made anew when the teams were even again.
    static_assert(kSideRoleEntryPlaces == 32, "sixteen places for five on five, sixteen for the other situations");
    constexpr uint32_t kHalf = uint32_t(kSideRoleEntryPlaces) / 2;
    const uint32_t sum = uint32_t(forwards) + 4u * uint32_t(defence);
    const uint32_t place = even ? sum % kHalf : kHalf + (sum + 5u * uint32_t(strengthSituation)) % kHalf;
    SideRoleEntries& entries = sideRoleEntries[side & 1][place];
    if (entries.made && entries.situation == strengthSituation && entries.forwards == forwards &&
        entries.defence == defence)
        return entries;
    entries.made = true;
    entries.situation = strengthSituation;
    entries.forwards = forwards;
    entries.defence = defence;
    const QVector<PlayerRole*>** held = entries.heldList;
    std::fill(held, held + 4, &kNoRoles);
    int heldCount = 0;
    bool holdable = true;
    for (int slot = 0; slot <= 4; ++slot) {
        SlotEntry entry;
        const bool listed = slotEntry(*this, side, slot, entry);
        entries.index[slot] = int16_t(listed ? entry.index : -1);
        entries.listed[slot] = listed;
        entries.lists[1][slot] = listed ? &unitRoles[side][entry.offensiveRoles] : &kNoRoles;
        entries.lists[0][slot] = listed ? &unitRoles[side][entry.defensiveRoles] : &kNoRoles;
        entries.players[slot] = int8_t(entry.players);
        for (int offensive = 0; offensive < 2 && listed; ++offensive) {
            const QVector<PlayerRole*>* list = entries.lists[offensive][slot];
            if (std::find(held, held + heldCount, list) != held + heldCount)
                continue;
            if (heldCount < 4)
                held[heldCount++] = list;
            else
                holdable = false;  // no layout does this; such a side is read at every step
        }
    }
    entries.holdable = holdable;
    return entries;
}

void CSim::traceMissingStepRoles() const
{
    // roleOfEntry's trace, in its order: slot by slot, the offensive role's first.
    const StepRoleEntries& kept = stepRoleEntries;
    for (int side = 0; side < 2; ++side) {
        for (int slot = 0; slot <= 4; ++slot) {
            if (!kept.listed[side][slot])
                continue;
            SlotEntry entry;
            entry.index = kept.index[side][slot];
            entry.players = UnitPlayerList(kept.players[side][slot]);
            if (!stepRoles[side][1][slot])
                traceMissingRole(*this, side, entry);
            if (!stepRoles[side][0][slot])
                traceMissingRole(*this, side, entry);
        }
    }
}

void CSim::applyRoleEffects()
{
    readStepRoles();
    applyStepRoleEffects();
}

void CSim::applyStepRoleEffects()
{
    // Kept while the step's roles, the players in their slots and every role's table are as they were: the same
    // lists of effects then go to the same values in the same order, each added with the same clamp.
    RoleEffectPlan& plan = roleEffectPlan;
    const uint64_t tables = PlayerRole::changes();
    if (plan.known && plan.tables == tables && plan.stepRoles == stepRolesVersion &&
        samePlayers(plan.players, playersOnIce)) {
        int i = 0;
#if defined(__SSE2__)
        // A group whose four changes reach different values gives the same values made at once as one by one.
        for (; i + 4 <= plan.count; i += 4) {
            if (plan.distinctGroup[i / 4]) {
                addPlannedFour(plan.value + i, plan.amount + i);
            } else {
                for (int k = i; k < i + 4; ++k)
                    addPlanned(*plan.value[k], plan.amount[k]);
            }
        }
#endif
        for (; i < plan.count; ++i)
            addPlanned(*plan.value[i], plan.amount[i]);
        return;
    }
    remakeRoleEffectPlan(tables);
}

void CSim::remakeRoleEffectPlan(uint64_t tables)
{
    RoleEffectPlan& plan = roleEffectPlan;
    const auto add = addPlanned;
    // A side whose players in slots 0..4 and whose roles are those its changes were made from, with no role's
    // table changed since, makes the same changes again: they are replayed, in their place in the order.
    const bool reuse = plan.known && plan.tables == tables;
    bool stands[2];
    // The players and roles compared pointer by pointer in place: a call of memcmp costs more than the compare.
    const auto same = [](const auto* kept, const auto* now, int count) {
        bool equal = true;
        for (int i = 0; i < count; ++i)
            equal &= kept[i] == now[i];
        return equal;
    };
    for (int side = 0; side < 2; ++side)
        stands[side] = reuse && same(plan.sidePlayers[side], playersOnIce[side], 5) &&
                       same(&plan.sideRoles[side][0][0], &stepRoles[side][0][0], 10);
    const int keptHomeStart = plan.homeStart;
    const int keptCount = plan.count;
    // The home side's kept changes, set aside when the away side's are made anew in front of them.
    static_assert(RoleEffectPlan::kMaxChanges % 2 == 0, "each side has half of the room");
    uint16_t* homeValue[RoleEffectPlan::kMaxChanges / 2];
    int32_t homeAmount[RoleEffectPlan::kMaxChanges / 2];
    const bool moveHome = stands[SIDE_HOME] && !stands[SIDE_AWAY];
    if (moveHome) {
        std::copy(plan.value + keptHomeStart, plan.value + keptCount, homeValue);
        std::copy(plan.amount + keptHomeStart, plan.amount + keptCount, homeAmount);
    }
    plan.known = false;
    plan.tables = tables;
    plan.count = 0;
    static_assert(SIDE_AWAY == 0 && SIDE_HOME == 1, "the away side's changes come first");
    for (int side : {int(SIDE_AWAY), int(SIDE_HOME)}) {
        if (side == SIDE_HOME)
            plan.homeStart = plan.count;
        if (stands[side] && !(side == SIDE_HOME && moveHome)) {
            const int first = side == SIDE_AWAY ? 0 : keptHomeStart;
            const int end = side == SIDE_AWAY ? keptHomeStart : keptCount;
            for (int i = first; i < end; ++i)
                add(*plan.value[i], plan.amount[i]);
            plan.count = end;
            continue;
        }
        if (stands[side]) {
            for (int i = 0; i < keptCount - keptHomeStart; ++i) {
                add(*homeValue[i], homeAmount[i]);
                plan.value[plan.count] = homeValue[i];
                plan.amount[plan.count] = homeAmount[i];
                ++plan.count;
            }
            continue;
        }
        for (int slot = 0; slot <= 4; ++slot) {
            CPlayer* player = playersOnIce[side][slot];
            if (!player)
                continue;
            const PlayerRole* offensive = stepRoles[side][1][slot];
            const PlayerRole* defensive = stepRoles[side][0][slot];
            if (offensive)
                addRoleEffects(player, offensive, plan);
            if (defensive && defensive != offensive)
                addRoleEffects(player, defensive, plan);
        }
    }
    for (int side = 0; side < 2; ++side) {
        std::copy(playersOnIce[side], playersOnIce[side] + 5, plan.sidePlayers[side]);
        std::memcpy(plan.sideRoles[side], stepRoles[side], sizeof(stepRoles[side]));
    }
    for (int group = 0; 4 * group + 4 <= plan.count; ++group) {
        uint16_t* const* four = plan.value + 4 * group;
        plan.distinctGroup[group] = four[0] != four[1] && four[0] != four[2] && four[0] != four[3] &&
                                    four[1] != four[2] && four[1] != four[3] && four[2] != four[3];
    }
    plan.stepRoles = stepRolesVersion;
    std::memcpy(plan.players, playersOnIce, sizeof(playersOnIce));
    plan.known = true;
}
