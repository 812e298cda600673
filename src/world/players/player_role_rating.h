// RoleRatingValues: a player's attribute values as his role ratings read them, worked out once for many ratings.
#pragma once

#include "engine/tactic.h"

#include <cstdint>

class CLeague;
class CPlayer;

// The adjusted attribute values behind CPlayer::GetRoleRating for one league and youth weight. A caller that rates
// the same player in many roles reads them once and rates from them; every rating equals GetRoleRating's (without
// a grade) as long as nothing the values were read from has changed.
struct RoleRatingValues
{
    const CPlayer* player = nullptr;
    const CLeague* league = nullptr;
    double youthWeight = 0.0;
    // Per side variant (0 offence favoured, 1 defence favoured): each requirement slot's and each key attribute's
    // value before the position fit.
    double requirement[2][30] = {};
    double key[2][41] = {};
    // The same with the position fit of a rating at a fit of 20 (the fit of a player's best position), which most
    // ratings ask for.
    double requirementAt20[2][30] = {};
    double keyAt20[2][41] = {};
    // The averages of a role's free attributes, on plain values: the same for every rating of the role, so they
    // are worked out at its first rating. An entry holds for the role's requirements it was made from (their
    // generation); Read forgets them all.
    struct FreeAverages
    {
        uint32_t generation = 0;  // 0 none
        double offensive = 0.0;
        double defensive = 0.0;
        double physical = 0.0;
        double mental = 0.0;
    };
    static constexpr int kAveragedRoles = 64;
    mutable FreeAverages averages[kAveragedRoles];
    // The plain values behind the free averages as Read found them: by group (offensive, defensive, physical,
    // mental) the sum and count of the slots the player's position counts, and by slot its value and whether it
    // is counted. A role's averages take its left-out slots off these, with the same integer sums.
    int groupSum[4] = {};
    int groupCount[4] = {};
    int plain[30] = {};
    bool counted[30] = {};

    void Read(const CPlayer& player, const CLeague* league, double youthWeight);
    // GetRoleRating(league, role, offset, positionFit, tactic, side, faceoffDuty, false, youthWeight) of the player.
    double Rating(uint16_t role, double offset, int positionFit, const CTactic* tactic, int side,
                  bool faceoffDuty) const;

    // A rating taken apart where the tactic comes in: the sum of the key and requirement terms, which no tactic
    // touches, and the free averages the tactic's style weighs. Combine(Parts(...), tactic) equals Rating(...,
    // tactic, ...) to the last bit, so a caller that rates one player in one role for many tactics works the parts
    // out once.
    struct RatingParts
    {
        bool known = false;  // false for an unknown role or no player: the rating is then -1000
        double base = 0.0;
        FreeAverages free;
    };
    RatingParts Parts(uint16_t role, double offset, int positionFit, int side, bool faceoffDuty) const;
    // Inline: the line builder and the tactic choice combine kept parts for each tactic, millions of times a day.
    static double Combine(const RatingParts& parts, const CTactic* tactic)
    {
        if (!parts.known)
            return -1000.0;
        const FreeAverages& free = parts.free;
        double averages = 0.0;
        if (tactic)
            averages +=
                free.offensive * (tactic->style1 / 10.0 + 0.8) + free.defensive * (1.2 - tactic->style1 / 10.0);
        averages += free.physical;
        averages += free.mental;
        return parts.base + averages * 0.125;
    }
};

// While one lives on a thread, the roles' requirement tables are held to be unchanged there: ratings skip the check
// that a role's kept requirements still match its table. The line builder and the tactic choice rate thousands of
// times from roles that nothing edits while they run.
class RoleRequirementsHeld
{
public:
    RoleRequirementsHeld();
    ~RoleRequirementsHeld();
    RoleRequirementsHeld(const RoleRequirementsHeld&) = delete;
    RoleRequirementsHeld& operator=(const RoleRequirementsHeld&) = delete;
};
