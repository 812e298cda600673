// CPlayer::GetRoleRating: how well a player fits a tactical role under a tactic at a position.
#include "world/players/player.h"

#include "engine/tactic.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/players/player_role.h"

#include <cmath>

namespace {

using Attribute = uint16_t CPlayer::*;

// The thirty requirement slotList of a role, in its table order.
const Attribute kRequirementAttributes[30] = {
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
const Attribute kKeyAttributes[41] = {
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
    if (side == 1)
        r += 2;
    else if (side == 2)
        r -= 2;
    if (r < 1)
        r = 1;
    return r + leagueTerm(league, kind);
}

int slotOf(Attribute attribute)
{
    for (int i = 0; i < 30; ++i)
        if (kRequirementAttributes[i] == attribute)
            return i;
    return -1;
}

bool readsPosition(int slot)
{
    return slot == 1 || slot == 2 || slot == 6 || slot == 7 || slot == 10 || slot == 13;
}

// The value compared with a requirement; slot is the attribute's requirement slot (slotOf), -1 for a goalie
// attribute. sideOffence is the adjust side of offensive attributes.
double effectiveValue(const CPlayer& player, const PlayerReadings& readings, Attribute attribute, int slot,
                      const CLeague* league, int sideOffence, int sideDefence, int fit, double youth)
{
    const int value = player.*attribute;
    double v;
    if (slot < 0)  // goalie attributes
        v = adjustRoleAttribute(value, KIND_GOALIE, league, 0, readings, youth);
    else if (slot <= 6)
        v = adjustRoleAttribute(value, KIND_OFFENCE, league, sideOffence, readings, youth);
    else if (slot == 7 || slot == 10 || slot == 13)
        v = adjustRoleAttribute(value, KIND_OFFENCE, league, sideDefence, readings, youth);
    else if (slot <= 13)
        v = adjustRoleAttribute(value, KIND_DEFENCE, league, sideDefence, readings, youth);
    else if (slot <= 20)
        v = adjustRoleAttribute(value, KIND_PHYSICAL, league, 0, readings, youth);
    else
        v = adjustRoleAttribute(value, KIND_MENTAL, league, 0, readings, youth);
    if (slot >= 0 && readsPosition(slot))
        v = std::lround(fit / 20.0 * v);
    return v;
}

double term(double effective, double requirement)
{
    const double difference = effective - requirement;
    return difference > 0 ? difference / 4.0 : difference;
}

}  // namespace

double CPlayer::GetRoleRating(const CLeague* league, uint16_t roleId, double offset, int positionFit,
                              const CTactic* tactic, int side, bool faceoffDuty, bool grade, double youthWeight) const
{
    const PlayerRole* role = roleId < g_PlayerRoleList.size() ? g_PlayerRoleList.at(roleId) : nullptr;
    if (!role)
        return grade ? 1.0 : -1000.0;
    const int sideOffence = side == 1 ? 1 : 2;
    const int sideDefence = side == 1 ? 2 : 1;
    const Attribute key = role->key_attribute <= 40 ? kKeyAttributes[role->key_attribute] : nullptr;
    const PlayerReadings readings(*this);

    double result = 0.0;
    if (key) {
        const double requirement = key == &CPlayer::Faceoffs ? role->key_threshold : role->key_threshold + offset;
        result += term(effectiveValue(*this, readings, key, slotOf(key), league, sideOffence, sideDefence,
                                      positionFit, youthWeight),
                       requirement);
    }
    bool required[30] = {};
    for (int slot = 0; slot < 30; ++slot) {
        int requirement = role->attribute_table_b[slot];
        if (slot == kFaceoffsSlot && faceoffDuty)
            requirement = 13;
        if (requirement <= 0)
            continue;
        required[slot] = true;
        const double wanted = slot == kFaceoffsSlot ? requirement : requirement + offset;
        result += term(effectiveValue(*this, readings, kRequirementAttributes[slot], slot, league, sideOffence,
                                      sideDefence, positionFit, youthWeight),
                       wanted);
    }

    // Averages of the free attributes (no requirement, not the key), on their plain values.
    const auto average = [&](std::initializer_list<int> slotList) {
        int sum = 0, count = 0;
        for (int slot : slotList) {
            if (required[slot] || kRequirementAttributes[slot] == key)
                continue;
            sum += this->*kRequirementAttributes[slot];
            ++count;
        }
        return count ? double(sum) / count : 0.0;
    };
    double averages = 0.0;
    if (tactic) {
        // Screening counts for forwards only, Shot Blocking for goalies and defencemen only.
        const double offensive =
            Position >= POSITION_LEFT_WING ? average({0, 1, 2, 3, 4, 5, 6}) : average({1, 2, 3, 4, 5, 6});
        const double defensive =
            Position <= POSITION_RIGHT_DEFENCE ? average({7, 9, 10, 11, 12, 13}) : average({7, 9, 10, 12, 13});
        averages += offensive * (tactic->style1 / 10.0 + 0.8) + defensive * (1.2 - tactic->style1 / 10.0);
    }
    averages += average({14, 15, 16, 17, 18, 19});
    averages += average({26, 22, 23});
    result += averages * 0.125;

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
