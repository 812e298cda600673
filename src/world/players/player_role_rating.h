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
    // Read without what only Rating and Parts read of the values (the key rows past the goalie keys' key[0] entries,
    // and the kept free averages): enough for BaseOf and FreeOf, which take a key attribute with a requirement slot
    // from that slot's rows (Read copies them into the key rows) and a goalie key from key[0] (the same in both
    // variants and at every fit). Values read so are asked nothing but BaseOf and FreeOf.
    void ReadForBases(const CPlayer& player, const CLeague* league, double youthWeight);
    // Everything Read reads of the player, the league and the youth weight: the attributes, the position, the
    // potentials, the age, the league's level gaps and the weight's bits. Two equal sources give the same values
    // to the bit, and so the same ratings; a caller keeping ratings from read to read compares them.
    struct Source
    {
        uint16_t attributes[41] = {};  // by key attribute index (a superset of the requirement slots)
        uint16_t age = 0;
        bool league = false;
        uint16_t leagueGaps[5] = {};
        int32_t position = 0;
        int32_t potentials[2] = {};  // offensive, defensive
        uint64_t youthWeightBits = 0;
        bool operator==(const Source& other) const;
        bool operator!=(const Source& other) const { return !(*this == other); }
    };
    static void ReadSource(const CPlayer& player, const CLeague* league, double youthWeight, Source& source);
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

    // What a rating reads of a role, as its table stands: its requirements in slot order without the slots it
    // leaves at zero (with and without the faceoff duty) and the slots its free averages leave out.
    struct RoleTerms
    {
        int count[2] = {};  // [faceoff duty]
        int8_t slot[2][30] = {};
        int32_t requirement[2][30] = {};
        bool excluded[30] = {};  // required without the duty (the duty's slot is in no average) or the key
        // The excluded slots of each free-attribute group (offensive, defensive, physical, mental).
        int8_t excludedIn[4][8] = {};
        int excludedCount[4] = {};
    };
    // A role read once for many ratings by a caller during which no role is edited (the line builder's build):
    // Prepare reads it as Parts would; BaseOf and FreeOf are then the parts' base and free averages to the bit.
    struct PreparedRole
    {
        bool known = false;  // false for an unknown role: its rating is -1000
        int keyIndex = 41;   // 41 none
        int keySlot = -1;    // the key's requirement slot; -1 for a goalie key or none
        bool keyOffset = false;  // whether the key's threshold takes the offset (all but Faceoffs)
        double keyThreshold = 0.0;
        RoleTerms terms;
        // What it was prepared from (a known role): the key and the requirement table.
        uint16_t sourceKey = 0;
        uint16_t sourceThreshold = 0;
        int32_t sourceTable[30] = {};
    };
    static void Prepare(uint16_t role, PreparedRole& prepared);
    // Whether Prepare would make the same record of the role as it stands: the same role is known (or unknown) and
    // its key and requirement table are those it was prepared from. A few comparisons instead of a preparation, for
    // a caller keeping prepared roles while nothing it can see tells of an edit.
    static bool Holds(uint16_t role, const PreparedRole& prepared);
    double BaseOf(const PreparedRole& role, double offset, int positionFit, int side, bool faceoffDuty) const;
    FreeAverages FreeOf(const PreparedRole& role) const;
    // How a tactic weighs the free averages: worked out once per tactic by a caller that combines many parts with it
    // (the same expressions as for a single rating, so the same bits).
    struct TacticWeights
    {
        bool styled = false;  // false without a tactic: the offensive and defensive averages are left out
        double offensive = 0.0;
        double defensive = 0.0;
    };
    static TacticWeights WeightsOf(const CTactic* tactic)
    {
        TacticWeights weights;
        if (tactic) {
            weights.styled = true;
            weights.offensive = tactic->style1 / 10.0 + 0.8;
            weights.defensive = 1.2 - tactic->style1 / 10.0;
        }
        return weights;
    }
    // Inline: the line builder and the tactic choice combine kept parts for each tactic, millions of times a day.
    static double Combine(const RatingParts& parts, const TacticWeights& weights)
    {
        if (!parts.known)
            return -1000.0;
        return Combine(parts.base, parts.free, weights);
    }
    // The same for a known role, from its base and free averages kept apart.
    static double Combine(double base, const FreeAverages& free, const TacticWeights& weights)
    {
        double averages = 0.0;
        if (weights.styled)
            averages += free.offensive * weights.offensive + free.defensive * weights.defensive;
        averages += free.physical;
        averages += free.mental;
        return base + averages * 0.125;
    }
    static double Combine(const RatingParts& parts, const CTactic* tactic) { return Combine(parts, WeightsOf(tactic)); }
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
