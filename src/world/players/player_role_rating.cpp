// CPlayer::GetRoleRating and RoleRatingValues: how well a player fits a tactical role under a tactic at a position.
#include "world/players/player_role_rating.h"

#include "engine/tactic.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/player_role.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace {

using Attribute = uint16_t CPlayer::*;

// The thirty requirement slotList of a role, in its table order.
constexpr Attribute kRequirementAttributes[30] = {
    &CPlayer::Screening,     &CPlayer::GettingOpen,     &CPlayer::Passing,       &CPlayer::Puckhandling,
    &CPlayer::ShootingAccuracy, &CPlayer::ShootingRange, &CPlayer::OffensiveRead, &CPlayer::Checking,
    &CPlayer::Faceoffs,      &CPlayer::Hitting,         &CPlayer::Positioning,   &CPlayer::ShotBlocking,
    &CPlayer::Stickchecking, &CPlayer::DefensiveRead,   &CPlayer::Acceleration,  &CPlayer::Agility,
    &CPlayer::Balance,       &CPlayer::Speed,           &CPlayer::Stamina,       &CPlayer::Strength,
    &CPlayer::Fighting,      &CPlayer::Aggression,      &CPlayer::Determination, &CPlayer::Teamplayer,
    &CPlayer::Leadership,    &CPlayer::Professionalism, &CPlayer::Bravery,       &CPlayer::Temperament,
    &CPlayer::GoalieStamina, &CPlayer::MentalToughness};
const int kFaceoffsSlot = 8;

// Key attribute indexes 0-40.
constexpr Attribute kKeyAttributes[41] = {
    &CPlayer::Acceleration,  &CPlayer::Agility,          &CPlayer::Balance,       &CPlayer::Speed,
    &CPlayer::Stamina,       &CPlayer::Strength,         &CPlayer::Fighting,      &CPlayer::Reflexes,
    &CPlayer::GoalieStamina, &CPlayer::Screening,        &CPlayer::GettingOpen,   &CPlayer::Passing,
    &CPlayer::Puckhandling,  &CPlayer::ShootingAccuracy, &CPlayer::ShootingRange, &CPlayer::OffensiveRead,
    &CPlayer::Checking,      &CPlayer::Faceoffs,         &CPlayer::Hitting,       &CPlayer::Positioning,
    &CPlayer::ShotBlocking,  &CPlayer::Stickchecking,    &CPlayer::DefensiveRead, &CPlayer::GPositioning,
    &CPlayer::GPassing,      &CPlayer::GPokecheck,       &CPlayer::Blocker,       &CPlayer::Glove,
    &CPlayer::Rebound,       &CPlayer::Recovery,         &CPlayer::GPuckhandling, &CPlayer::LowShots,
    &CPlayer::GSkating,      &CPlayer::Bravery,          &CPlayer::Aggression,    &CPlayer::Determination,
    &CPlayer::Teamplayer,    &CPlayer::Leadership,       &CPlayer::Professionalism, &CPlayer::Temperament,
    &CPlayer::MentalToughness};
// Faceoffs, the key attribute whose threshold takes no offset.
constexpr int kFaceoffsKey = 17;
static_assert(kKeyAttributes[kFaceoffsKey] == &CPlayer::Faceoffs, "the faceoff key index");

// Whether every requirement attribute is a key attribute: RoleRatingValues::Source keeps the key attributes only.
constexpr bool keyAttributesHoldTheRequirements()
{
    for (Attribute wanted : kRequirementAttributes) {
        bool found = false;
        for (Attribute key : kKeyAttributes)
            found = found || key == wanted;
        if (!found)
            return false;
    }
    return true;
}
static_assert(keyAttributesHoldTheRequirements(), "a requirement attribute outside the key attributes");

enum AdjustKind { KIND_OFFENCE = 0, KIND_DEFENCE = 1, KIND_PHYSICAL = 2, KIND_MENTAL = 3, KIND_GOALIE = 4 };

// The league's quality value for a kind, by the order the league keeps them (mental, physical, offence,
// defence, goalie).
double leagueTerm(const CLeague* league, int kind)
{
    if (!league)
        return 0.0;
    static const int kGroup[5] = {RATING_OFFENSE, RATING_DEFENSE, RATING_PHYSICAL, RATING_MENTAL, RATING_GOALIE};
    return league->m_nLevelGaps[kGroup[kind]] / 50.0;
}

// What every attribute of one rating reads of the player beside the attribute itself: worked out once per
// rating instead of once per attribute (the age goes through the calendar, the ratings through many attributes).
struct PlayerReadings {
    explicit PlayerReadings(const CPlayer& player)
        : potentialGap{player.OffensivePotential - int(player.GetOffensiveRating(false)),
                       player.DefensivePotential - int(player.GetDefensiveRating(false))},
          age(player.GetAge())
    {
    }
    int potentialGap[2];  // [KIND_OFFENCE, KIND_DEFENCE]
    int age;
};

// The side's step (two up for side 1, two down for side 2), then the floor of 1: the last part of an adjusted
// attribute before the league's term.
double withSide(double r, int side)
{
    if (side == 1)
        r += 2;
    else if (side == 2)
        r -= 2;
    return r < 1 ? 1.0 : r;
}

double adjustRoleAttribute(int value, int kind, const CLeague* league, int side, const PlayerReadings& player,
                           double factor)
{
    double r = value;
    if (kind == KIND_OFFENCE)
        r += player.potentialGap[KIND_OFFENCE] / 7.0 * 0.1429 * factor;
    else if (kind == KIND_DEFENCE)
        r += player.potentialGap[KIND_DEFENCE] / 7.0 * 0.1429 * factor;
    else if (kind == KIND_PHYSICAL || kind == KIND_MENTAL) {
        const int age = player.age;
        if (age <= 25)
            r += (26 - age) / 5.0 * factor;
    }
    return withSide(r, side) + leagueTerm(league, kind);
}

int slotOf(Attribute attribute)
{
    for (int i = 0; i < 30; ++i)
        if (kRequirementAttributes[i] == attribute)
            return i;
    return -1;
}

// The requirement slot of each key attribute, -1 for the goalie attributes that have none.
struct KeySlots {
    KeySlots()
    {
        for (int i = 0; i < 41; ++i)
            slot[i] = slotOf(kKeyAttributes[i]);
    }
    int slot[41];
};
const KeySlots kKeySlots;

bool readsPosition(int slot)
{
    return slot == 1 || slot == 2 || slot == 6 || slot == 7 || slot == 10 || slot == 13;
}

// The value of an attribute adjusted for potential, age, side and league, before the position fit; slot is the
// attribute's requirement slot (slotOf), -1 for a goalie attribute. sideOffence is the adjust side of offensive
// attributes, the other side that of defensive ones.
double adjustedValue(int value, int slot, const CLeague* league, int sideOffence, int sideDefence,
                     const PlayerReadings& readings, double youth)
{
    if (slot < 0)  // goalie attributes
        return adjustRoleAttribute(value, KIND_GOALIE, league, 0, readings, youth);
    if (slot <= 6)
        return adjustRoleAttribute(value, KIND_OFFENCE, league, sideOffence, readings, youth);
    if (slot == 7 || slot == 10 || slot == 13)
        return adjustRoleAttribute(value, KIND_OFFENCE, league, sideDefence, readings, youth);
    if (slot <= 13)
        return adjustRoleAttribute(value, KIND_DEFENCE, league, sideDefence, readings, youth);
    if (slot <= 20)
        return adjustRoleAttribute(value, KIND_PHYSICAL, league, 0, readings, youth);
    return adjustRoleAttribute(value, KIND_MENTAL, league, 0, readings, youth);
}

// The adjusted value with the position fit of the attributes that read it: the value compared with a requirement.
// std::lround (halves away from zero) worked out in place: ratings round millions of values a day, and the
// library call costs more than the rounding. The fraction x - trunc(x) of a double below 2^52 is exact.
inline long roundHalfAway(double x)
{
    if (!(std::fabs(x) < 4503599627370496.0))
        return std::lround(x);  // out of that range, and not a number
    const long whole = long(x);
    const double fraction = x - double(whole);
    return fraction >= 0.5 ? whole + 1 : fraction <= -0.5 ? whole - 1 : whole;
}

double fitted(double adjusted, int slot, int fit)
{
    if (slot >= 0 && readsPosition(slot))
        return double(roundHalfAway(fit / 20.0 * adjusted));
    return adjusted;
}

// The side adjustments of a rating: side 1 favours offence (variant 0), any other value defence (variant 1).
int sideVariant(int side)
{
    return side == 1 ? 0 : 1;
}

double term(double effective, double requirement)
{
    const double difference = effective - requirement;
    return difference > 0 ? difference / 4.0 : difference;
}

// A role's requirements in slot order, without the slots it leaves at zero, with and without the faceoff duty,
// and the slots its free-attribute averages leave out. Roles are rated again and again and most of their thirty
// requirements are zero. An entry is kept per role place and is trusted only while it was made from the same role
// with the same requirements.
struct RoleRequirements : RoleRatingValues::RoleTerms {
    uint32_t generation = 0;  // a new number each time the entry is made again
    uint32_t heldSpan = 0;    // the span of held roles it was last found good in (0 none)
    const PlayerRole* role = nullptr;
    int32_t table[30] = {};
    uint16_t keyAttribute = 0;
};

// The free-attribute group of each requirement slot (0 offensive, 1 defensive, 2 physical, 3 mental), -1 for a
// slot in no average; which of slots 0 (Screening) and 11 (Shot Blocking) count depends on the position.
constexpr int8_t kFreeGroupOf[30] = {0,  0,  0,  0,  0,  0,  0,  1,  -1, 1,  1,  1,  1,  1,  2,
                                     2,  2,  2,  2,  2,  -1, -1, 3,  3,  -1, -1, 3,  -1, -1, -1};

// Whether two requirement tables agree, compared in place: the check runs for every rating the line builder makes.
bool sameTable(const int32_t (&kept)[30], const int32_t (&current)[30])
{
    int32_t difference = 0;
    for (int i = 0; i < 30; ++i)
        difference |= kept[i] ^ current[i];
    return difference == 0;
}

// The spans in which the roles are held unchanged (RoleRequirementsHeld): how deep the running one is nested, the
// last number given, and the running span's number (0 outside every span), which a rating reads in one load.
thread_local int t_heldDepth = 0;
thread_local uint32_t t_heldSpan = 0;
thread_local uint32_t t_runningSpan = 0;

// A role's terms as its table stands.
void readTerms(const PlayerRole& role, RoleRatingValues::RoleTerms& terms)
{
    const int keySlot = role.key_attribute <= 40 ? kKeySlots.slot[role.key_attribute] : -1;
    for (int duty = 0; duty < 2; ++duty) {
        terms.count[duty] = 0;
        for (int slot = 0; slot < 30; ++slot) {
            int requirement = role.attribute_table_b[slot];
            if (slot == kFaceoffsSlot && duty == 1)
                requirement = 13;
            if (requirement <= 0)
                continue;
            terms.slot[duty][terms.count[duty]] = int8_t(slot);
            terms.requirement[duty][terms.count[duty]] = requirement;
            ++terms.count[duty];
        }
    }
    for (int group = 0; group < 4; ++group)
        terms.excludedCount[group] = 0;
    for (int slot = 0; slot < 30; ++slot) {
        terms.excluded[slot] = role.attribute_table_b[slot] > 0 || slot == keySlot;
        const int group = kFreeGroupOf[slot];
        if (terms.excluded[slot] && group >= 0)
            terms.excludedIn[group][terms.excludedCount[group]++] = int8_t(slot);
    }
}

// The kept requirements by role place (role id modulo 64), one set per thread: the day's games rate players on
// several threads at once.
thread_local RoleRequirements requirementLists[64];

// The entry checked against the role's table and made again when it differs; out of line, as it is seldom needed.
[[gnu::noinline]] const RoleRequirements& requirementsChecked(RoleRequirements& list, const PlayerRole* role,
                                                              uint32_t span)
{
    list.heldSpan = span;
    if (list.role == role && list.keyAttribute == role->key_attribute &&
        sameTable(list.table, role->attribute_table_b))
        return list;
    // One count for every thread's lists, so a generation names one making of one entry wherever it was made.
    static std::atomic<uint32_t> generations{0};
    uint32_t generation = ++generations;
    while (generation == 0)
        generation = ++generations;
    list.generation = generation;
    list.role = role;
    list.keyAttribute = role->key_attribute;
    std::memcpy(list.table, role->attribute_table_b, sizeof(list.table));
    readTerms(*role, list);
    return list;
}

inline const RoleRequirements& requirementsOf(const PlayerRole* role)
{
    RoleRequirements& list = requirementLists[uint32_t(role->id) % 64];
    // Within a span of held roles an entry found good once stays good: nothing edits a role meanwhile.
    const uint32_t span = t_runningSpan;
    if (span != 0 && list.heldSpan == span && list.role == role)
        return list;
    return requirementsChecked(list, role, span);
}

// The averages of the free attributes (no requirement, not the key) of a role, on the player's plain values.
RoleRatingValues::FreeAverages freeAverages(const CPlayer& player, const RoleRequirements& requirements)
{
    const auto average = [&](std::initializer_list<int> slotList) {
        int sum = 0, count = 0;
        for (int slot : slotList) {
            if (requirements.excluded[slot])
                continue;
            sum += player.*kRequirementAttributes[slot];
            ++count;
        }
        return count ? double(sum) / count : 0.0;
    };
    RoleRatingValues::FreeAverages averages;
    averages.generation = requirements.generation;
    // Screening counts for forwards only, Shot Blocking for goalies and defencemen only.
    averages.offensive =
        player.Position >= POSITION_LEFT_WING ? average({0, 1, 2, 3, 4, 5, 6}) : average({1, 2, 3, 4, 5, 6});
    averages.defensive =
        player.Position <= POSITION_RIGHT_DEFENCE ? average({7, 9, 10, 11, 12, 13}) : average({7, 9, 10, 12, 13});
    averages.physical = average({14, 15, 16, 17, 18, 19});
    averages.mental = average({26, 22, 23});
    return averages;
}

// freeAverages from the group sums Read kept: each group's sum less its excluded slots the position counts, over
// the count left. The integer sum and count are those freeAverages adds up, so each average is the same double.
// Out of line: it runs at a role's first rating from a read, and inline it crowds the rating's registers.
[[gnu::noinline]] RoleRatingValues::FreeAverages freeAveragesFromSums(const RoleRatingValues& values,
                                                                      const RoleRatingValues::RoleTerms& requirements,
                                                                      uint32_t generation)
{
    double average[4];
    for (int group = 0; group < 4; ++group) {
        int sum = values.groupSum[group];
        int count = values.groupCount[group];
        for (int i = 0; i < requirements.excludedCount[group]; ++i) {
            const int slot = requirements.excludedIn[group][i];
            if (values.counted[slot]) {
                sum -= values.plain[slot];
                --count;
            }
        }
        average[group] = count ? double(sum) / count : 0.0;
    }
    RoleRatingValues::FreeAverages averages;
    averages.generation = generation;
    averages.offensive = average[0];
    averages.defensive = average[1];
    averages.physical = average[2];
    averages.mental = average[3];
    return averages;
}

// The kind adjustRoleAttribute adjusts each requirement slot's value as (adjustedValue's split of the slots).
constexpr int8_t kSlotKind[30] = {
    KIND_OFFENCE,  KIND_OFFENCE,  KIND_OFFENCE,  KIND_OFFENCE,  KIND_OFFENCE,  KIND_OFFENCE,  KIND_OFFENCE,
    KIND_OFFENCE,  KIND_DEFENCE,  KIND_DEFENCE,  KIND_OFFENCE,  KIND_DEFENCE,  KIND_DEFENCE,  KIND_OFFENCE,
    KIND_PHYSICAL, KIND_PHYSICAL, KIND_PHYSICAL, KIND_PHYSICAL, KIND_PHYSICAL, KIND_PHYSICAL, KIND_PHYSICAL,
    KIND_MENTAL,   KIND_MENTAL,   KIND_MENTAL,   KIND_MENTAL,   KIND_MENTAL,   KIND_MENTAL,   KIND_MENTAL,
    KIND_MENTAL,   KIND_MENTAL};

// adjustRoleAttribute with what it adds by kind worked out once per player instead of once per attribute: the
// potential and youth addends and the league's term are the same doubles for every attribute of a kind, and are
// added in the same order (value, addend, side, the floor, the league), so each result is the same to the bit.
struct KindAddends {
    KindAddends(const PlayerReadings& player, const CLeague* league, double factor)
    {
        addend[KIND_OFFENCE] = player.potentialGap[KIND_OFFENCE] / 7.0 * 0.1429 * factor;
        addend[KIND_DEFENCE] = player.potentialGap[KIND_DEFENCE] / 7.0 * 0.1429 * factor;
        young = player.age <= 25;
        addend[KIND_PHYSICAL] = addend[KIND_MENTAL] = young ? (26 - player.age) / 5.0 * factor : 0.0;
        addend[KIND_GOALIE] = 0.0;
        for (int kind = 0; kind < 5; ++kind)
            league_[kind] = leagueTerm(league, kind);
    }
    double adjusted(int value, int kind, int side) const
    {
        double r = value;
        // The goalie kind adds nothing, nor the physical and mental ones past 25.
        if (kind <= KIND_DEFENCE || (kind != KIND_GOALIE && young))
            r += addend[kind];
        return withSide(r, side) + league_[kind];
    }
    double addend[5];
    double league_[5];
    bool young = false;
};

// Adjusted values worked out as a rating asks for them.
class ValuesOnDemand
{
public:
    ValuesOnDemand(const CPlayer& player, const CLeague* league, double youth)
        : m_player(player), m_readings(player), m_league(league), m_youth(youth)
    {
    }
    double requirement(int slot, int variant) const
    {
        return adjustedValue(m_player.*kRequirementAttributes[slot], slot, m_league, variant == 0 ? 1 : 2,
                             variant == 0 ? 2 : 1, m_readings, m_youth);
    }
    double key(int keyIndex, int variant) const
    {
        const int slot = kKeySlots.slot[keyIndex];
        return adjustedValue(m_player.*kKeyAttributes[keyIndex], slot, m_league, variant == 0 ? 1 : 2,
                             variant == 0 ? 2 : 1, m_readings, m_youth);
    }
    double fittedRequirement(int slot, int variant, int fit) const
    {
        return fitted(requirement(slot, variant), slot, fit);
    }
    double fittedKey(int keyIndex, int variant, int fit) const
    {
        return fitted(key(keyIndex, variant), kKeySlots.slot[keyIndex], fit);
    }
    RoleRatingValues::FreeAverages averages(uint16_t, const RoleRequirements& requirements) const
    {
        return freeAverages(m_player, requirements);
    }

private:
    const CPlayer& m_player;
    const PlayerReadings m_readings;
    const CLeague* m_league;
    double m_youth;
};

// Adjusted values read from a table worked out beforehand.
class ValuesFromTable
{
public:
    explicit ValuesFromTable(const RoleRatingValues& values) : m_values(values) {}
    double requirement(int slot, int variant) const { return m_values.requirement[variant][slot]; }
    const double* requirementRowAt20(int variant) const { return m_values.requirementAt20[variant]; }
    double key(int keyIndex, int variant) const { return m_values.key[variant][keyIndex]; }
    // At a fit of 20 the fitted values were worked out by Read.
    double fittedRequirement(int slot, int variant, int fit) const
    {
        return fit == 20 ? m_values.requirementAt20[variant][slot]
                         : fitted(m_values.requirement[variant][slot], slot, fit);
    }
    double fittedKey(int keyIndex, int variant, int fit) const
    {
        return fit == 20 ? m_values.keyAt20[variant][keyIndex]
                         : fitted(m_values.key[variant][keyIndex], kKeySlots.slot[keyIndex], fit);
    }
    RoleRatingValues::FreeAverages averages(uint16_t roleId, const RoleRequirements& requirements) const
    {
        if (roleId >= RoleRatingValues::kAveragedRoles)
            return freeAverages(*m_values.player, requirements);
        RoleRatingValues::FreeAverages& known = m_values.averages[roleId];
        if (known.generation != requirements.generation)
            known = freeAveragesFromSums(m_values, requirements, requirements.generation);
        return known;
    }

private:
    const RoleRatingValues& m_values;
};

// The requirement terms of a rating added to `result` (the key's term) in slot order.
template <class Values>
inline double requirementTerms(const Values& values, const RoleRatingValues::RoleTerms& requirements, double result,
                               double offset, int positionFit, int variant, bool faceoffDuty)
{
    const int duty = faceoffDuty ? 1 : 0;
    if constexpr (std::is_same_v<Values, ValuesFromTable>) {
        // At a fit of 20 (most ratings) every value comes from one row the read worked out: the same values as
        // fittedRequirement's, added in the same order.
        if (positionFit == 20) {
            const double* at20 = values.requirementRowAt20(variant);
            const int8_t* slotList = requirements.slot[duty];
            const int32_t* wantedBefore = requirements.requirement[duty];
            const int count = requirements.count[duty];
            for (int i = 0; i < count; ++i) {
                const int slot = slotList[i];
                const int requirement = wantedBefore[i];
                const double wanted = slot == kFaceoffsSlot ? requirement : requirement + offset;
                result += term(at20[slot], wanted);
            }
            return result;
        }
    }
    for (int i = 0; i < requirements.count[duty]; ++i) {
        const int slot = requirements.slot[duty][i];
        const int requirement = requirements.requirement[duty][i];
        const double wanted = slot == kFaceoffsSlot ? requirement : requirement + offset;
        result += term(values.fittedRequirement(slot, variant, positionFit), wanted);
    }
    return result;
}

// The part of a rating no tactic touches (the key and requirement terms, summed in their order) and the free
// averages the tactic's style weighs; missing when the role is unknown.
template <class Values>
RoleRatingValues::RatingParts roleRatingParts(const Values& values, uint16_t roleId, double offset, int positionFit,
                                              int side, bool faceoffDuty)
{
    RoleRatingValues::RatingParts parts;
    const PlayerRole* role = roleId < g_PlayerRoleList.size() ? g_PlayerRoleList.at(roleId) : nullptr;
    if (!role)
        return parts;
    parts.known = true;
    const int variant = sideVariant(side);
    const int keyIndex = role->key_attribute;

    double result = 0.0;
    if (keyIndex <= 40) {
        const double requirement = keyIndex == kFaceoffsKey ? role->key_threshold : role->key_threshold + offset;
        result += term(values.fittedKey(keyIndex, variant, positionFit), requirement);
    }
    const RoleRequirements& requirements = requirementsOf(role);
    parts.base = requirementTerms(values, requirements, result, offset, positionFit, variant, faceoffDuty);
    parts.free = values.averages(roleId, requirements);
    return parts;
}

template <class Values>
double roleRating(const Values& values, uint16_t roleId, double offset, int positionFit,
                  const CTactic* tactic, int side, bool faceoffDuty, bool grade)
{
    const RoleRatingValues::RatingParts parts = roleRatingParts(values, roleId, offset, positionFit, side, faceoffDuty);
    if (!parts.known)
        return grade ? 1.0 : -1000.0;
    const double result = RoleRatingValues::Combine(parts, tactic);
    if (!grade)
        return result;
    if (result > 10.0)
        return 5;
    if (result > 7.0)
        return 4;
    if (result >= -1.0)
        return 3;
    if (result >= -5.0)
        return 2;
    return 1;
}

}  // namespace

RoleRequirementsHeld::RoleRequirementsHeld()
{
    if (t_heldDepth++ == 0) {
        if (++t_heldSpan == 0)
            t_heldSpan = 1;
        t_runningSpan = t_heldSpan;
    }
}

RoleRequirementsHeld::~RoleRequirementsHeld()
{
    if (--t_heldDepth == 0)
        t_runningSpan = 0;
}

double CPlayer::GetRoleRating(const CLeague* league, uint16_t roleId, double offset, int positionFit,
                              const CTactic* tactic, int side, bool faceoffDuty, bool grade, double youthWeight) const
{
    return roleRating(ValuesOnDemand(*this, league, youthWeight), roleId, offset, positionFit, tactic, side,
                      faceoffDuty, grade);
}

// Read and ReadForBases: the full read writes every key row and forgets the kept averages; the one for bases writes
// of the keys only the goalie keys' key[0] entries, all that BaseOf reads beside the requirement rows.
template <bool Full>
void readValues(RoleRatingValues& values, const CPlayer& rated, const CLeague* ratedLeague, double weight)
{
    auto& player = values.player;
    auto& league = values.league;
    auto& youthWeight = values.youthWeight;
    auto& averages = values.averages;
    auto& groupSum = values.groupSum;
    auto& groupCount = values.groupCount;
    auto& plain = values.plain;
    auto& counted = values.counted;
    auto& requirement = values.requirement;
    auto& requirementAt20 = values.requirementAt20;
    auto& key = values.key;
    auto& keyAt20 = values.keyAt20;
    player = &rated;
    league = ratedLeague;
    youthWeight = weight;
    if constexpr (Full)
        for (RoleRatingValues::FreeAverages& entry : averages)
            entry.generation = 0;
    // The slots freeAverages counts: Screening for forwards only, Shot Blocking for goalies and defencemen only.
    for (int group = 0; group < 4; ++group)
        groupSum[group] = groupCount[group] = 0;
    for (int slot = 0; slot < 30; ++slot) {
        const int group = kFreeGroupOf[slot];
        plain[slot] = rated.*kRequirementAttributes[slot];
        counted[slot] = group >= 0 && (slot != 0 || rated.Position >= POSITION_LEFT_WING) &&
                        (slot != 11 || rated.Position <= POSITION_RIGHT_DEFENCE);
        if (counted[slot]) {
            groupSum[group] += plain[slot];
            ++groupCount[group];
        }
    }
    const KindAddends addends(PlayerReadings(rated), ratedLeague, weight);
    // Only the offensive and defensive values (slots 0-13) take the side; the physical and mental ones and the
    // goalie attributes are the same in both variants. A key attribute with a requirement slot is that slot's
    // attribute, adjusted alike.
    for (int slot = 0; slot < 30; ++slot) {
        const int value = plain[slot];
        const int kind = kSlotKind[slot];
        if (slot <= 13) {
            // Slots 0-6 take the offence side of the variant, 7-13 the defence side (variant 0: 1 and 2).
            const int sideFirst = slot <= 6 ? 1 : 2;
            requirement[0][slot] = addends.adjusted(value, kind, sideFirst);
            requirement[1][slot] = addends.adjusted(value, kind, 3 - sideFirst);
        } else {
            requirement[0][slot] = requirement[1][slot] = addends.adjusted(value, kind, 0);
        }
        for (int variant = 0; variant < 2; ++variant)
            requirementAt20[variant][slot] = fitted(requirement[variant][slot], slot, 20);
    }
    for (int keyIndex = 0; keyIndex < 41; ++keyIndex) {
        const int slot = kKeySlots.slot[keyIndex];
        if (slot < 0) {
            const double value = addends.adjusted(rated.*kKeyAttributes[keyIndex], KIND_GOALIE, 0);
            key[0][keyIndex] = value;
            if constexpr (Full)
                key[1][keyIndex] = keyAt20[0][keyIndex] = keyAt20[1][keyIndex] = value;
            continue;
        }
        if constexpr (!Full)
            continue;
        for (int variant = 0; variant < 2; ++variant) {
            key[variant][keyIndex] = requirement[variant][slot];
            keyAt20[variant][keyIndex] = requirementAt20[variant][slot];
        }
    }
}

void RoleRatingValues::Read(const CPlayer& rated, const CLeague* ratedLeague, double weight)
{
    readValues<true>(*this, rated, ratedLeague, weight);
}

void RoleRatingValues::ReadForBases(const CPlayer& rated, const CLeague* ratedLeague, double weight)
{
    readValues<false>(*this, rated, ratedLeague, weight);
}

void RoleRatingValues::ReadSource(const CPlayer& rated, const CLeague* ratedLeague, double weight, Source& source)
{
    // Read's values are made of the attributes (the offensive and defensive ratings among them), the position,
    // the potentials, the age, the league's gaps (leagueTerm) and the weight: nothing else.
    for (int keyIndex = 0; keyIndex < 41; ++keyIndex)
        source.attributes[keyIndex] = rated.*kKeyAttributes[keyIndex];
    source.age = rated.GetAge();
    source.league = ratedLeague != nullptr;
    for (int group = 0; group < 5; ++group)
        source.leagueGaps[group] = ratedLeague ? ratedLeague->m_nLevelGaps[group] : 0;
    source.position = rated.Position;
    source.potentials[0] = rated.OffensivePotential;
    source.potentials[1] = rated.DefensivePotential;
    std::memcpy(&source.youthWeightBits, &weight, sizeof(weight));
}

bool RoleRatingValues::Source::operator==(const Source& other) const
{
    return std::memcmp(attributes, other.attributes, sizeof(attributes)) == 0 && age == other.age &&
           league == other.league && std::memcmp(leagueGaps, other.leagueGaps, sizeof(leagueGaps)) == 0 &&
           position == other.position && potentials[0] == other.potentials[0] &&
           potentials[1] == other.potentials[1] && youthWeightBits == other.youthWeightBits;
}

double RoleRatingValues::Rating(uint16_t roleId, double offset, int positionFit, const CTactic* tactic, int side,
                                bool faceoffDuty) const
{
    if (!player)
        return -1000.0;
    return roleRating(ValuesFromTable(*this), roleId, offset, positionFit, tactic, side, faceoffDuty, false);
}

RoleRatingValues::RatingParts RoleRatingValues::Parts(uint16_t roleId, double offset, int positionFit, int side,
                                                      bool faceoffDuty) const
{
    if (!player)
        return RatingParts();
    return roleRatingParts(ValuesFromTable(*this), roleId, offset, positionFit, side, faceoffDuty);
}

void RoleRatingValues::Prepare(uint16_t roleId, PreparedRole& prepared)
{
    const PlayerRole* role = roleId < g_PlayerRoleList.size() ? g_PlayerRoleList.at(roleId) : nullptr;
    prepared.known = role != nullptr;
    if (!role)
        return;
    prepared.keyIndex = role->key_attribute <= 40 ? int(role->key_attribute) : 41;
    prepared.keySlot = prepared.keyIndex <= 40 ? kKeySlots.slot[prepared.keyIndex] : -1;
    prepared.keyOffset = role->key_attribute != kFaceoffsKey;
    prepared.keyThreshold = role->key_threshold;
    readTerms(*role, prepared.terms);
    prepared.sourceKey = role->key_attribute;
    prepared.sourceThreshold = role->key_threshold;
    std::memcpy(prepared.sourceTable, role->attribute_table_b, sizeof(prepared.sourceTable));
}

bool RoleRatingValues::Holds(uint16_t roleId, const PreparedRole& prepared)
{
    // Prepare reads nothing of a role but whether it is there, its key, threshold and requirement table.
    const PlayerRole* role = roleId < g_PlayerRoleList.size() ? g_PlayerRoleList.at(roleId) : nullptr;
    if (!role)
        return !prepared.known;
    return prepared.known && role->key_attribute == prepared.sourceKey &&
           role->key_threshold == prepared.sourceThreshold && sameTable(prepared.sourceTable, role->attribute_table_b);
}

double RoleRatingValues::BaseOf(const PreparedRole& role, double offset, int positionFit, int side,
                                bool faceoffDuty) const
{
    // roleRatingParts' base, with the role's terms read beforehand: the same terms in the same order.
    const ValuesFromTable values(*this);
    const int variant = sideVariant(side);
    double result = 0.0;
    if (role.keyIndex <= 40) {
        const double requirement = role.keyOffset ? role.keyThreshold + offset : role.keyThreshold;
        // fittedKey's value: the key rows hold the slot's values, and a goalie key's four entries are one value.
        const double keyValue = role.keySlot >= 0 ? values.fittedRequirement(role.keySlot, variant, positionFit)
                                                  : key[0][role.keyIndex];
        result += term(keyValue, requirement);
    }
    return requirementTerms(values, role.terms, result, offset, positionFit, variant, faceoffDuty);
}

RoleRatingValues::FreeAverages RoleRatingValues::FreeOf(const PreparedRole& role) const
{
    return freeAveragesFromSums(*this, role.terms, 0);
}
