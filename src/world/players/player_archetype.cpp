// CPlayer building blocks of generated players: position, side, archetype, attribute fitting, potentials and
// group levels, birthplace, second nation, default number, attribute shuffle and personality variation.
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/world_lookups.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/person_services.h"
#include "world/players/player.h"
#include "world/players/player_template.h"
#include "world/region.h"
#include "world/state.h"
#include "world/teams/team.h"

#include <algorithm>
#include <cmath>

namespace {

// Stands for "no nation" in the unsigned 16-bit nation fields. It works because isValidNation
// rejects an index at or past the end of g_NationList, so the list must stay shorter than this
// value.
constexpr uint16_t kNoNation = 9999;

// One draw from the shared generator. Each call moves that generator on, so adding, removing or
// reordering calls changes the players generated after it from the same state.
double r()
{
    return g_Random.rand();
}

// trunc toward zero into an int; the generator's values stay far inside the int range.
int32_t trunc32(double value)
{
    return int32_t(std::trunc(value));
}

// A level or potential stored in a 16-bit field: negative results end at 0, oversized ones at the field's top.
uint16_t level16(double value)
{
    return uint16_t(std::clamp<double>(std::trunc(value), 0.0, 65535.0));
}

// The 1 to 20 scale of a set attribute. The result is at least 1 because the fitting code reads 0
// as "not set yet".
uint16_t clampAttribute(int value)
{
    return uint16_t(std::clamp(value, 1, 20));
}

// Null for an index outside the list. The callers then either skip the fitting or go on without an
// archetype name, so a failed template lookup doesn't stop generation.
const PlayerTemplate* templateAt(int32_t index)
{
    return index >= 0 && index < g_PlayerTemplateList.size() ? g_PlayerTemplateList.at(index) : nullptr;
}

// An empty slot in the list counts as invalid too, so a caller may dereference the entry once this
// returns true. 16-bit nation fields widen to int32_t here, kNoNation included.
bool isValidNation(int32_t index)
{
    return index >= 0 && index < g_NationList.size() && g_NationList.at(index);
}

bool isValidCity(int32_t index)
{
    return index >= 0 && index < g_CityList.size() && g_CityList.at(index);
}

// Linear search that skips null entries; a negative id means no region is set. The list keeps
// ownership of the region returned.
const Region* regionById(int32_t id)
{
    if (id < 0)
        return nullptr;
    for (const Region* region : g_RegionList) {
        if (region && region->id == id)
            return region;
    }
    return nullptr;
}

// Exact, case-sensitive match on the region's name; the first hit wins and null means there is no
// such region.
const Region* regionByName(const QString& name)
{
    for (const Region* region : g_RegionList) {
        if (region && region->name == name)
            return region;
    }
    return nullptr;
}

// The nation of a city's state; kNoNation when the city has no valid state.
uint16_t nationOfCity(int32_t cityIndex)
{
    if (!isValidCity(cityIndex))
        return kNoNation;
    const State* state = g_CityList.at(cityIndex)->GetState();
    // The sign must be tested before the cast, since -1 would otherwise become 65535 instead of
    // kNoNation.
    return state && state->nationIndex >= 0 ? uint16_t(state->nationIndex) : kNoNation;
}

// ---- Attribute groups as the fitting walks them: the field and its "template.dat" value number. ----

struct FitSlot {
    // A pointer to member lets one constant table drive the fitting of whichever player is passed
    // in.
    uint16_t CPlayer::*field;
    int templateValue;
};

// The personality traits have no level; the fill gives them the template's values.
constexpr FitSlot kHiddenFill[11] = {
    {&CPlayer::Adaptability, 1},   {&CPlayer::Aging, 2},           {&CPlayer::BigGames, 3},
    {&CPlayer::Ambition, 4},       {&CPlayer::Consistency, 5},     {&CPlayer::Greed, 6},
    {&CPlayer::InjuryProneness, 8}, {&CPlayer::Loyalty, 9},        {&CPlayer::PassShootTendency, 17},
    {&CPlayer::Sportmanship, 10},  {&CPlayer::Coachability, 11}};
// The order matters twice: the two fit lists below address these entries by position, and fitGroup
// hands out odd points from the front. Moving an entry means renumbering both lists.
constexpr FitSlot kMentalFill[9] = {
    {&CPlayer::Aggression, 7},  {&CPlayer::Professionalism, 27}, {&CPlayer::Bravery, 12},
    {&CPlayer::Determination, 13}, {&CPlayer::Leadership, 16},   {&CPlayer::Teamplayer, 15},
    {&CPlayer::Temperament, 14}, {&CPlayer::MentalToughness, 51}, {&CPlayer::GoalieStamina, 26}};
// Positions in kMentalFill of the members each kind of player fits.
constexpr int kSkaterMentalFit[7] = {0, 1, 2, 3, 4, 5, 6};
// Goaltenders leave out Bravery (2) and Temperament (6) and take MentalToughness (7) and
// GoalieStamina (8) instead. Both lists hold seven entries, so one factor of 7 serves either kind
// of player.
constexpr int kGoalieMentalFit[7] = {0, 1, 3, 4, 5, 7, 8};
// The factor passed to fillAndFit must equal the number of entries in a group, because it turns
// the level's average per attribute into a sum. Adding a member here means raising the 7 at the
// call as well.
constexpr FitSlot kPhysicalFit[7] = {{&CPlayer::Acceleration, 18}, {&CPlayer::Agility, 19},
                                     {&CPlayer::Balance, 20},      {&CPlayer::Fighting, 24},
                                     {&CPlayer::Speed, 21},        {&CPlayer::Stamina, 22},
                                     {&CPlayer::Strength, 23}};
constexpr FitSlot kOffensiveFit[7] = {{&CPlayer::GettingOpen, 36},  {&CPlayer::OffensiveRead, 41},
                                      {&CPlayer::Passing, 37},      {&CPlayer::Puckhandling, 38},
                                      {&CPlayer::Screening, 35},    {&CPlayer::ShootingAccuracy, 39},
                                      {&CPlayer::ShootingRange, 40}};
constexpr FitSlot kDefensiveFit[7] = {{&CPlayer::Checking, 28},      {&CPlayer::DefensiveRead, 34},
                                      {&CPlayer::Faceoffs, 29},      {&CPlayer::Hitting, 30},
                                      {&CPlayer::Stickchecking, 33}, {&CPlayer::Positioning, 31},
                                      {&CPlayer::ShotBlocking, 32}};
// Eleven entries, matched by the factor 11 in FitAttributesToLevels.
constexpr FitSlot kGoalieFit[11] = {{&CPlayer::Blocker, 44},       {&CPlayer::Glove, 45},
                                    {&CPlayer::LowShots, 49},      {&CPlayer::GPassing, 42},
                                    {&CPlayer::GPokecheck, 43},    {&CPlayer::GPositioning, 25},
                                    {&CPlayer::GPuckhandling, 48}, {&CPlayer::Rebound, 46},
                                    {&CPlayer::Recovery, 47},      {&CPlayer::Reflexes, 52},
                                    {&CPlayer::GSkating, 50}};

// One fitted member: where it lives and whether the fill gave it its value (only those move).
struct FitMember {
    uint16_t* value;
    bool free;
};

// Moves free members one point at a time, front members first, until their group's sum meets the target or
// no free member can move any further.
void fitGroup(FitMember* members, int count, uint16_t level, int factor)
{
    // Level 0 means the player has no such group, for example a skater's goaltending, so the
    // values stay as the template filled them.
    if (level == 0)
        return;
    // Fifty level points are worth one attribute point per member: level 500 with factor 7 gives a
    // target sum of 70, a mean of 10. Level 1000 would put all members at 20.
    const int target = int(std::trunc(double(level) / 50.0 * factor));
    int sum = 0;
    // Fixed members count towards the sum although they can't move, so the free ones make up for
    // them. With a target of 70 and two fixed members at 20, the other five must share 30.
    for (int i = 0; i < count; ++i)
        sum += *members[i].value;
    const bool lower = sum > target;
    int n = lower ? sum - target : target - sum;
    const uint16_t bound = lower ? 1 : 20;
    while (n > 0) {
        bool movable = false;
        // Checked before each round so that the fit stops short of its target once the free
        // members have all reached the bound, or when there are none.
        for (int i = 0; i < count; ++i)
            movable = movable || (members[i].free && *members[i].value != bound);
        if (!movable)
            return;
        // One point per member and round keeps the template's shape roughly intact. With n = 9 and
        // seven free members, the first round moves all seven and the second only the first two.
        for (int i = 0; i < count && n > 0; ++i) {
            FitMember& m = members[i];
            if (!m.free || (lower ? *m.value <= 1 : *m.value >= 20))
                continue;
            *m.value = uint16_t(lower ? *m.value - 1 : *m.value + 1);
            --n;
        }
    }
}

// Fills the empty members of a level group from the template and fits them to the level.
template <int N>
void fillAndFit(CPlayer& player, const PlayerTemplate& tmpl, const FitSlot (&group)[N], uint16_t level, int factor)
{
    // Whether a member is free has to be recorded before the template value is written, since
    // afterwards a filled value looks the same as one set earlier. Values set beforehand are thus
    // kept exactly and only shape the sum.
    FitMember members[N];
    for (int i = 0; i < N; ++i) {
        uint16_t& value = player.*(group[i].field);
        members[i] = {&value, value == 0};
        if (value == 0)
            value = tmpl.GetValue(group[i].templateValue);
    }
    fitGroup(members, N, level, factor);
}

// ---- Archetype tables. ----

// A band: the upper bound and the name drawn below it; a null name marks the enforcer band.
struct ArchetypeBand {
    double bound;
    const char* name;
};

// One position's bands with the names that replace a null band. The bounds are cumulative and
// ascending, and the array decays to a pointer, so count must be kept equal to its length by hand.
struct ArchetypeTable {
    const ArchetypeBand* bands;
    int count;
    double redrawLow;  // redraw window [low, high) for skaters of quality above 2; empty for goaltenders
    double redrawHigh;
    const char* enforcerName;
    const char* technicalName;
};

// A band's chance is its bound minus the one before: the second name here gets 0.06 - 0.02, or 4
// in 100. The last bound of 2.0 lies above any draw, so a name is found even for a draw of exactly
// 1.
constexpr ArchetypeBand kGoalieBands[] = {{0.02, "StaPuc Goaltender"}, {0.06, "StaNon Goaltender"},
                                          {0.142, "HybPuc Goaltender"}, {0.446, "HybNon Goaltender"},
                                          {0.573, "ButPuc Goaltender"}, {2.0, "ButNon Goaltender"}};
// The null band runs from 0.498 to 0.5, so 2 defencemen in 1,000 reach the enforcer choice in
// PickArchetype.
constexpr ArchetypeBand kDefenceBands[] = {{0.14, "TecTwo Defenceman"}, {0.217, "TecOff Defenceman"},
                                           {0.304, "TecDef Defenceman"}, {0.375, "PhyTwo Defenceman"},
                                           {0.416, "PhyOff Defenceman"}, {0.498, "PhyDef Defenceman"},
                                           {0.5, nullptr},               {0.719, "BalTwo Defenceman"},
                                           {0.833, "BalOff Defenceman"}, {2.0, "BalDef Defenceman"}};
// The null band is 0.001 wide here and in the winger table, half the defencemen's.
constexpr ArchetypeBand kCentreBands[] = {
    {0.1, "TecTwo Centre"},      {0.231, "TecOffPla Centre"}, {0.273, "TecOffGoa Centre"},
    {0.369, "TecOffBal Centre"}, {0.399, "TecChe Centre"},    {0.43, "PhyTwo Centre"},
    {0.454, "PhyOffPla Centre"}, {0.463, "PhyOffGoa Centre"}, {0.488, "PhyOffBal Centre"},
    {0.514, "PhyChe Centre"},    {0.515, nullptr},            {0.698, "BalTwo Centre"},
    {0.787, "BalOffPla Centre"}, {0.817, "BalOffGoa Centre"}, {0.951, "BalOffBal Centre"},
    {2.0, "BalChe Centre"}};
constexpr ArchetypeBand kWingerBands[] = {
    {0.12, "TecTwo Winger"},     {0.172, "TecOffPla Winger"}, {0.229, "TecOffGoa Winger"},
    {0.333, "TecOffBal Winger"}, {0.358, "TecChe Winger"},    {0.409, "PhyTwo Winger"},
    {0.425, "PhyOffPla Winger"}, {0.45, "PhyOffGoa Winger"},  {0.494, "PhyOffBal Winger"},
    {0.555, "PhyChe Winger"},    {0.556, nullptr},            {0.698, "BalTwo Winger"},
    {0.734, "BalOffPla Winger"}, {0.788, "BalOffGoa Winger"}, {0.918, "BalOffBal Winger"},
    {2.0, "BalChe Winger"}};

// Picks the table for a best position. Both wings come through the default, as does any value that
// isn't listed. The goaltenders' replacement names may be null because their bands hold no null
// entry.
const ArchetypeTable& archetypeTable(int32_t position)
{
    static const ArchetypeTable goalie{kGoalieBands, 6, 0.0, 0.0, nullptr, nullptr};
    static const ArchetypeTable defence{kDefenceBands, 10, 0.467, 0.473, "Enf Defenceman", "TecDef Defenceman"};
    static const ArchetypeTable centre{kCentreBands, 16, 0.442, 0.446, "Enf Centre", "TecOffBal Centre"};
    static const ArchetypeTable winger{kWingerBands, 16, 0.492, 0.528, "Enf Winger", "TecOffBal Winger"};
    switch (position) {
    case POSITION_GOALIE: return goalie;
    case POSITION_LEFT_DEFENCE:
    case POSITION_RIGHT_DEFENCE: return defence;
    case POSITION_CENTRE: return centre;
    default: return winger;
    }
}

// Secondary ratings by best position (rows LD, RD, LW, C, RW); a negative entry is that base plus the bonus,
// at most 19.
constexpr int kSecondaryRatings[6][5] = {
    {0, 0, 0, 0, 0},        // goalie: nothing
    {0, -14, 8, 5, 5},      // LD
    {-14, 0, 5, 5, 8},      // RD
    {8, 5, 0, 10, -14},     // LW
    {8, 8, -12, 0, 12},     // C
    {5, 8, -12, 10, 0}};    // RW

// Chance of a left shot, indexed by position value with the goaltender first. A left defenceman
// shoots left on a draw below 0.96, a right defenceman only below 0.2. kBaseProfileLeft holds the
// same odds in percent.
constexpr double kLeftShotThreshold[6] = {0.89, 0.96, 0.2, 0.83, 0.7, 0.4};

// The base profile's own tables: position bands, left-shot percentages and rows by position and side.
constexpr int kBaseProfileLeft[6] = {89, 96, 20, 83, 70, 40};
// [position][side: 0 left, 1 right][rows LD, RD, LW, C, RW]
constexpr uint16_t kBaseProfileRows[6][2][5] = {
    {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
    {{20, 12, 8, 5, 5}, {20, 14, 8, 5, 8}},
    {{14, 20, 8, 5, 8}, {12, 20, 5, 5, 8}},
    {{8, 5, 20, 10, 12}, {8, 8, 20, 10, 14}},
    {{8, 5, 12, 20, 10}, {5, 8, 10, 20, 12}},
    {{8, 8, 14, 10, 20}, {5, 8, 12, 10, 20}}};

// Every offensive, defensive, goalie, physical and mental attribute.
constexpr uint16_t CPlayer::*kAllAttributes[] = {
    &CPlayer::Screening,    &CPlayer::GettingOpen,   &CPlayer::Passing,          &CPlayer::Puckhandling,
    &CPlayer::ShootingAccuracy, &CPlayer::ShootingRange, &CPlayer::OffensiveRead, &CPlayer::Checking,
    &CPlayer::Faceoffs,     &CPlayer::Hitting,       &CPlayer::Positioning,      &CPlayer::ShotBlocking,
    &CPlayer::Stickchecking, &CPlayer::DefensiveRead, &CPlayer::GPositioning,    &CPlayer::GPassing,
    &CPlayer::GPokecheck,   &CPlayer::Blocker,       &CPlayer::Glove,            &CPlayer::Rebound,
    &CPlayer::Recovery,     &CPlayer::GPuckhandling, &CPlayer::LowShots,         &CPlayer::GSkating,
    &CPlayer::Reflexes,     &CPlayer::Acceleration,  &CPlayer::Agility,          &CPlayer::Balance,
    &CPlayer::Speed,        &CPlayer::Stamina,       &CPlayer::Strength,         &CPlayer::Fighting,
    &CPlayer::Aggression,   &CPlayer::Determination, &CPlayer::Teamplayer,       &CPlayer::Leadership,
    &CPlayer::Professionalism, &CPlayer::Bravery,    &CPlayer::Temperament,      &CPlayer::GoalieStamina,
    &CPlayer::MentalToughness};

// The shuffle lists.
constexpr uint16_t CPlayer::*kSkaterShuffle[28] = {
    &CPlayer::Screening,     &CPlayer::GettingOpen,  &CPlayer::Passing,       &CPlayer::Puckhandling,
    &CPlayer::ShootingAccuracy, &CPlayer::ShootingRange, &CPlayer::OffensiveRead, &CPlayer::Checking,
    &CPlayer::Faceoffs,      &CPlayer::Hitting,      &CPlayer::Positioning,   &CPlayer::ShotBlocking,
    &CPlayer::Stickchecking, &CPlayer::DefensiveRead, &CPlayer::Acceleration, &CPlayer::Agility,
    &CPlayer::Balance,       &CPlayer::Speed,        &CPlayer::Stamina,       &CPlayer::Strength,
    &CPlayer::Fighting,      &CPlayer::Aggression,   &CPlayer::Bravery,       &CPlayer::Determination,
    &CPlayer::Teamplayer,    &CPlayer::Leadership,   &CPlayer::Temperament,   &CPlayer::Professionalism};
// The lengths 18 and 28 are repeated in AttributeShuffle, which sees the lists only as pointers;
// change both places together.
constexpr uint16_t CPlayer::*kGoalieShuffle[18] = {
    &CPlayer::GPositioning,  &CPlayer::GPassing,   &CPlayer::GPokecheck,    &CPlayer::Blocker,
    &CPlayer::Glove,         &CPlayer::Rebound,    &CPlayer::Recovery,      &CPlayer::GPuckhandling,
    &CPlayer::LowShots,      &CPlayer::GSkating,   &CPlayer::Reflexes,      &CPlayer::Aggression,
    &CPlayer::Determination, &CPlayer::Teamplayer, &CPlayer::Leadership,    &CPlayer::Professionalism,
    &CPlayer::GoalieStamina, &CPlayer::MentalToughness};

// A uniform pick of a list position from one draw; a draw of exactly 1 takes the last entry.
int pickIndex(int count)
{
    return std::min(count - 1, int(std::trunc(double(count) * r())));
}

// The sum is formed as a signed int, so a trait of 3 with a delta of -5 gives -2 and ends at 1
// instead of wrapping round in 16 bits.
void addClamped(uint16_t& trait, int delta)
{
    trait = clampAttribute(int(trait) + delta);
}

}  // namespace

// ---- Position, side and archetype. ----

int32_t CPlayer::SetPrimaryPosition(int32_t position)
{
    // Anything but a real position draws one, as -1 does.
    if (position < POSITION_GOALIE || position >= POSITION_COUNT) {
        // One draw against cumulative bounds: centre 22%, left wing 20%, right wing 20%, left
        // defence 13%, right defence 10% and goaltender the remaining 15%.
        const double f = r();
        position = f < 0.22   ? POSITION_CENTRE
                   : f < 0.42 ? POSITION_LEFT_WING
                   : f < 0.62 ? POSITION_RIGHT_WING
                   : f < 0.75 ? POSITION_LEFT_DEFENCE
                   : f < 0.85 ? POSITION_RIGHT_DEFENCE
                              : POSITION_GOALIE;
    }
    // Earlier ratings are wiped first, so that the chosen position is the only one rated. The
    // zeros also tell FillSecondaryPositions which rows it may fill.
    for (uint16_t row = 0; row < POSITION_COUNT; ++row)
        SetPositionRating(row, 0, 0);
    SetPositionRating(uint16_t(position), 0, 20);
    Position = position;
    return Position;
}

// Gives a skater ratings at the positions next to his best one, from the row of kSecondaryRatings
// for that position. It has to follow the choice of a position; goaltenders and unknown positions
// are left alone.
void CPlayer::FillSecondaryPositions(bool bonus)
{
    const int32_t best = GetBestPosition();
    if (best <= POSITION_GOALIE || best >= POSITION_COUNT)
        return;
    // Drawn once and shared by all rows that take a bonus. Draws below about 0.58 give 0, and a
    // draw of 0.8 gives 15.2 - 10 = 5.2, so 5.
    const int a = bonus ? std::max(0, trunc32(19.0 * r() - 10.0)) : 0;
    const int rows = std::min<int>(PositionCount, POSITION_COUNT);
    for (int row = 1; row < rows; ++row) {
        // A rating that is already there wins, the best position's own 20 included.
        if (GetPositionRating(uint16_t(row), 0) != 0)
            continue;
        const int entry = kSecondaryRatings[best][row - 1];
        if (entry == 0)
            continue;
        // For a left defenceman with a bonus of 5, the entry -14 makes 19 at right defence, while
        // the entry 8 stays 8 at left wing. A bonus of 9 would give 23, and the cap of 19 keeps it
        // under the 20 of a primary position.
        SetPositionRating(uint16_t(row), 0, uint16_t(entry < 0 ? std::min(-entry + a, 19) : entry));
    }
}

// Reads the best position, so the position must be chosen first. The clamp keeps the table index
// in range when there is no valid best position.
void CPlayer::RollShoots()
{
    const int32_t best = std::clamp<int32_t>(GetBestPosition(), 0, POSITION_COUNT - 1);
    Shoots = r() < kLeftShotThreshold[best] ? SHOOTS_LEFT : SHOOTS_RIGHT;
}

// Draws an archetype name for the best position and stores the matching template index, on which
// the fitting and the potentials depend. Position and nation must be set beforehand; nation
// decides how the enforcer band turns out.
int32_t CPlayer::PickArchetype(int32_t quality)
{
    const int32_t best = GetBestPosition();
    const ArchetypeTable& table = archetypeTable(best);
    double f = r();
    if (best != POSITION_GOALIE && quality > 2) {
        // Draws again until the value leaves the window, which spreads the window's share over the
        // other bands in proportion. A quality of 2 or less, such as the -1 from
        // GenerateBaseProfile, skips this.
        while (f >= table.redrawLow && f < table.redrawHigh)
            f = r();
    }
    const char* name = table.bands[table.count - 1].name;
    for (int i = 0; i < table.count; ++i) {
        if (f < table.bands[i].bound) {
            name = table.bands[i].name;
            break;
        }
    }
    if (!name) {
        // Outside North America enforcers are rarer: four in five become technical players instead.
        const Nation* home = isValidNation(nation) ? g_NationList.at(nation) : nullptr;
        // The enforcer name stands unless a valid nation outside North America turns it down, so a
        // player with no nation yet keeps it.
        name = table.enforcerName;
        if (home && !home->IsNorthAmerican()) {
            // Runs from 1 to 100; 21 and above, 80 values in 100, take the technical name.
            const int v = trunc32(100.0 * r() + 1.0);
            if (v > 20)
                name = table.technicalName;
        }
    }
    TemplateIndex = findPlayerTemplateByName(QString::fromLatin1(name));
    return TemplateIndex;
}

// ---- Attribute fitting. ----

void CPlayer::FitAttributesToLevels()
{
    // Fills each attribute that is still 0 from the player's template, then moves the filled ones
    // so that each group's sum agrees with its level. Template and levels must both be set before
    // this runs; without a template nothing changes.
    const PlayerTemplate* tmpl = templateAt(TemplateIndex);
    if (!tmpl)
        return;
    for (const FitSlot& slot : kHiddenFill) {
        uint16_t& value = this->*(slot.field);
        // Aging and Ambition count as unset at 1 as well. GenerateBaseProfile sets both to 1, so
        // they take the template's values here, while traits such as Loyalty or Greed keep their
        // 1.
        const bool refill = value == 0 || (value == 1 && (slot.field == &CPlayer::Aging || slot.field == &CPlayer::Ambition));
        if (refill)
            value = tmpl->GetValue(slot.templateValue);
    }

    // All nine mental values are filled for both kinds of player, but only the seven chosen below
    // are fitted. A skater's MentalToughness and GoalieStamina therefore stay at the template's
    // values when they start at 0.
    FitMember mental[9];
    for (int i = 0; i < 9; ++i) {
        uint16_t& value = this->*(kMentalFill[i].field);
        mental[i] = {&value, value == 0};
        if (value == 0)
            value = tmpl->GetValue(kMentalFill[i].templateValue);
    }
    const int* fitted = Position == POSITION_GOALIE ? kGoalieMentalFit : kSkaterMentalFit;
    FitMember mentalFitted[7];
    for (int i = 0; i < 7; ++i)
        mentalFitted[i] = mental[fitted[i]];
    fitGroup(mentalFitted, 7, MentalLevel, 7);

    // Groups whose level is 0 are still filled from the template, since fillAndFit fills before
    // fitGroup looks at the level.
    fillAndFit(*this, *tmpl, kPhysicalFit, PhysicalLevel, 7);
    fillAndFit(*this, *tmpl, kOffensiveFit, OffenceLevel, 7);
    fillAndFit(*this, *tmpl, kDefensiveFit, DefenceLevel, 7);
    fillAndFit(*this, *tmpl, kGoalieFit, GoalieLevel, 11);
}

void CPlayer::ScaleMentalByPotential()
{
    // Rescales four mental traits from the player's present mental level to his potential. It
    // needs the levels, potentials and traits in place, and each call multiplies again, so a
    // second one would scale twice.
    uint16_t* traits[4] = {&Aggression, &Professionalism, &Determination, &Temperament};
    // Handled apart because the level is the divisor below.
    if (MentalLevel == 0) {
        for (uint16_t* t : traits)
            *t = 1;
        return;
    }
    const double p = GetBestPosition() == POSITION_GOALIE ? double(GoaliePotential)
                                                          : (double(OffensivePotential) + DefensivePotential) / 2.0;
    // A goaltender with potential 600 and mental level 500 gets 1.2, so a trait of 12 becomes 14.4
    // and is stored as 14. Skaters use the mean of their two potentials.
    const double f = p / MentalLevel;
    for (uint16_t* t : traits)
        *t = uint16_t(std::clamp(std::trunc(*t * f), 1.0, 20.0));
}

// ---- Potentials and group levels. ----

void CPlayer::GenerateBaseProfile(int32_t quality, int32_t position)
{
    // Builds a whole player from a quality of 1 to 10: position, side, ratings, archetype,
    // potentials, levels and finally attributes. Each step reads the ones before it, so the order
    // must stand.
    const int q = std::clamp(quality, 1, 10);
    // Set to 1 and not 0, so that FitAttributesToLevels leaves them for a later variation; Aging
    // and Ambition are its two exceptions.
    BigGames = Consistency = Greed = Adaptability = Loyalty = Ambition = Aging = Sportmanship = 1;
    PassShootTendency = 10;
    // Zero marks all of these as unset, which lets the closing fit fill and move each of them.
    for (uint16_t CPlayer::*field : kAllAttributes)
        this->*field = 0;

    if (position < POSITION_GOALIE || position >= POSITION_COUNT) {
        // These odds differ from SetPrimaryPosition's: centre 20%, left wing 19%, right wing
        // 17.5%, left defence 21%, right defence 13% and goaltender 9.5%.
        const double f = r();
        position = f < 0.2     ? POSITION_CENTRE
                   : f < 0.39  ? POSITION_LEFT_WING
                   : f < 0.565 ? POSITION_RIGHT_WING
                   : f < 0.775 ? POSITION_LEFT_DEFENCE
                   : f < 0.905 ? POSITION_RIGHT_DEFENCE
                               : POSITION_GOALIE;
    }
    Position = position;
    const int t = trunc32(100.0 * r());
    const bool left = t < kBaseProfileLeft[position];
    Shoots = left ? SHOOTS_LEFT : SHOOTS_RIGHT;
    SetPositionRating(POSITION_GOALIE, 0, position == POSITION_GOALIE ? 20 : 0);
    for (int row = 1; row < POSITION_COUNT; ++row)
        SetPositionRating(uint16_t(row), 0, kBaseProfileRows[position][left ? 0 : 1][row - 1]);

    // Comes after the position ratings because the archetype table is chosen by the best position.
    PickArchetype(-1);
    const PlayerTemplate* tmpl = templateAt(TemplateIndex);
    const QString name = tmpl ? tmpl->name : QString();

    const bool plus = r() < 0.5;
    const int spread = trunc32(10.0 * r());
    // Quality times 75, moved up or down by 0 to 9 percent. Quality 8 with a spread of 5 upwards
    // gives 600 + 30 = 630.
    const double u = 75.0 * q + (plus ? 1 : -1) * 75.0 * q * spread / 100.0;
    if (Position == POSITION_GOALIE) {
        OffensivePotential = DefensivePotential = 0;
        GoaliePotential = trunc32(u);
    } else {
        GoaliePotential = 0;
        // For a skater, u is the mean of the two potentials, so their sum is twice that.
        const double total = 2.0 * u;
        // The larger side's percentage: 49 to 51 for a balanced archetype, 51 to 55 otherwise.
        // With u = 600 the total is 1200, and 53 percent splits it into 636 and 564.
        const int x = name.contains(QLatin1String("Bal")) ? trunc32(49.0 + 3.0 * r()) : trunc32(51.0 + 5.0 * r());
        const bool forward = name.contains(QLatin1String("Winger")) || name.contains(QLatin1String("Centre"));
        // The references write straight into the player. Which side is the major one depends on
        // forward or defenceman alone, not on "Off" or "Def" in the archetype's name.
        int32_t& major = forward ? OffensivePotential : DefensivePotential;
        int32_t& minor = forward ? DefensivePotential : OffensivePotential;
        major = trunc32(x * total / 100.0);
        minor = trunc32(total - major);
    }
    // The split can pass the ceiling: a total of 1630 at 55 percent gives 896, which ends at 825.
    // The excess isn't moved to the other side.
    OffensivePotential = std::min(OffensivePotential, 825);
    DefensivePotential = std::min(DefensivePotential, 825);
    GoaliePotential = std::min(GoaliePotential, 825);

    // An age outside 10 to 50 is taken as 23, the peak age below, so it costs nothing in the
    // offence, defence and goaltending levels.
    int a = GetAge();
    if (a > 50 || a < 10)
        a = 23;
    // Takes 15 to 35 points off the potential for each year away from 23. At 19 with 20 points a
    // year, 600 becomes 600 - 4 * 20 = 520. The draw is made before the test for 0, so each call
    // uses one draw whatever the potential.
    const auto ageLevel = [a](int32_t potential) -> uint16_t {
        const int k = trunc32(15.0 + 21.0 * r());
        if (potential == 0)
            return 0;
        const int value = potential - std::abs(23 - a) * k;
        return value > 0 ? uint16_t(value) : 0;
    };
    GoalieLevel = ageLevel(GoaliePotential);
    DefenceLevel = ageLevel(DefensivePotential);
    OffenceLevel = ageLevel(OffensivePotential);

    const int m = (DefensivePotential + OffensivePotential) / 2;
    if (Position == POSITION_GOALIE) {
        PhysicalLevel = 0;
    } else {
        // Physical level: the mean potential loses 0 to 9 percent, gains 0 to 19 percent up to
        // 825, then drops 15 to 35 points for each year away from 24. From 600: 5 percent off is
        // 570, 10 percent on is 627, and at age 20 with 20 a year it ends at 547.
        const double m1 = m - (m / 100.0) * trunc32(10.0 * r());
        const double m2 = std::min(825.0, m1 + (m1 / 100.0) * trunc32(20.0 * r()));
        const double m3 = m2 - std::abs(24 - a) * trunc32(15.0 + 21.0 * r());
        PhysicalLevel = m3 < 100.0 ? uint16_t(trunc32(90.0 + 40.0 * r())) : level16(m3);
    }
    {
        const double m1 = m - (m / 100.0) * trunc32(10.0 * r());
        const double m2 = std::min(825.0, m1 + (m1 / 100.0) * trunc32(20.0 * r()));
        // Mental level peaks at 45 and changes slowly, 3 to 7 points a year: a man of 25 at 5
        // points loses 100.
        const double m3 = m2 - std::abs(45 - a) * trunc32(3.0 + 5.0 * r());
        MentalLevel = m3 < 100.0 ? uint16_t(trunc32(90.0 + 40.0 * r())) : level16(m3);
    }
    if (Position == POSITION_GOALIE) {
        // A level of 0 would make fitGroup skip the group and leave the template's values
        // standing. At 12 the target is trunc(12 / 50 * 11) = 2, which presses the free members
        // down to 1.
        if (GoalieLevel == 0)
            GoalieLevel = 12;
        if (MentalLevel == 0)
            MentalLevel = 7;
    } else {
        // The same for skaters: level 7 gives a target of trunc(0.98) = 0, so the free members of
        // that group all sink to 1.
        for (uint16_t* level : {&OffenceLevel, &DefenceLevel, &PhysicalLevel, &MentalLevel}) {
            if (*level == 0)
                *level = 7;
        }
    }
    FitAttributesToLevels();
}

void CPlayer::PotentialsFromQuality(const CLeague* league, uint16_t quality, bool wide)
{
    double total;
    if (wide) {
        // The mean of this branch is 1004 + 280 = 1284, within 1004 to 1564. Adding four draws
        // makes middling totals common and the ends rare.
        const double r1 = r(), r2 = r(), r3 = r(), r4 = r();
        total = 1004.0 + 140.0 * (r1 + r2 + r3 + r4);
    } else {
        // The total is what both potentials share. Quality 5 in a league of level 1 gives 1000 +
        // 450 + 1 to 100, so 1451 to 1550; without a league the base is 900.
        const double base = league && league->m_dLevel == 1.0 ? 1000.0 : 900.0;
        total = base + 90.0 * quality + trunc32(100.0 * r() + 1.0);
    }
    // The archetype's name steers the split, so PickArchetype has to come first. An enforcer above
    // 1200 loses half of what he has over 800: 1400 becomes 1100.
    const PlayerTemplate* tmpl = templateAt(TemplateIndex);
    const QString name = tmpl ? tmpl->name : QString();
    if (name.contains(QLatin1String("Enf")) && total > 1200.0)
        total -= (total - 800.0) * 0.5;

    if (Position == POSITION_GOALIE) {
        // A goaltender has one potential, so he gets a little over half the total: 765 to 825 from
        // 1500. The skater potentials aren't touched in this branch.
        GoaliePotential = trunc32(total * (0.51 + 0.04 * r()));
    } else if (name.contains(QLatin1String("Off"))) {
        // The stronger side takes 51 to 52 percent and the other the rest. Up to 10 points are
        // then taken from the weaker and up to 10 added to the stronger by separate draws, so the
        // two needn't add up to the total any more.
        OffensivePotential = trunc32((0.51 + 0.01 * r()) * total);
        DefensivePotential = trunc32(total - OffensivePotential);
        DefensivePotential = trunc32(DefensivePotential - 10.0 * r());
        OffensivePotential = trunc32(OffensivePotential + 10.0 * r());
    } else if (name.contains(QLatin1String("Def"))) {
        DefensivePotential = trunc32((0.51 + 0.01 * r()) * total);
        OffensivePotential = trunc32(total - DefensivePotential);
        DefensivePotential = trunc32(DefensivePotential + 10.0 * r());
        OffensivePotential = trunc32(OffensivePotential - 10.0 * r());
    } else {
        // Balanced archetypes, and players without a template, split the total 49 to 51 percent.
        OffensivePotential = trunc32((0.49 + 0.02 * r()) * total);
        DefensivePotential = trunc32(total - OffensivePotential);
    }
}

void CPlayer::LevelsFromAge(bool top)
{
    const double a = GetAge();
    // The share of his potential a player has reached grows half a point in a hundred per year of
    // age and stops at all of it. At 20 with 0.8 it is 0.9; from 40 on, the same 0.8 gives 1.0.
    const auto share = [a](double x) { return std::min(1.0, a / 200.0 + x); };
    if (Position == POSITION_GOALIE) {
        const double s = top ? share(0.78 + 0.09 * r()) : share(0.75 + 0.07 * r());
        GoalieLevel = level16(GoaliePotential * s);
        // Derived from the goalie level just stored, within 10 percent either way, so it must come
        // second.
        MentalLevel = level16((0.9 + 0.2 * r()) * GoalieLevel);
        return;
    }
    const double so = top ? share(0.8 + 0.07 * r()) : share(0.78 + 0.07 * r());
    OffenceLevel = level16(OffensivePotential * so);
    const double sd = top ? share(0.79 + 0.07 * r()) : share(0.77 + 0.07 * r());
    DefenceLevel = level16(DefensivePotential * sd);
    // Physical follows offence within 5 percent, and mental follows the mean of the three, so
    // these lines depend on the order above.
    PhysicalLevel = level16((0.95 + 0.1 * r()) * OffenceLevel);
    const double average = (double(OffenceLevel) + DefenceLevel + PhysicalLevel) / 3.0;
    MentalLevel = level16(average * (0.9 + 0.2 * r()));
}

void CPlayer::LevelsFromPotential(bool lower)
{
    // Takes ten points off the share for offence and defence, 70 to 80 percent instead of 80 to
    // 90. Physical and mental fall with them because they are derived from those levels;
    // goaltenders ignore the flag.
    const double d = lower ? 0.1 : 0.0;
    if (Position == POSITION_GOALIE) {
        GoalieLevel = level16((0.75 + 0.1 * r()) * GoaliePotential);
        MentalLevel = level16((0.85 + 0.2 * r()) * GoalieLevel);
        return;
    }
    OffenceLevel = level16((0.8 + 0.1 * r() - d) * OffensivePotential);
    DefenceLevel = level16((0.8 + 0.1 * r() - d) * DefensivePotential);
    PhysicalLevel = level16((0.8 + 0.4 * r()) * OffenceLevel);
    // Integer division drops the fraction before mental level is drawn at 70 to 130 percent of the
    // mean.
    const int average = (PhysicalLevel + DefenceLevel + OffenceLevel) / 3;
    MentalLevel = level16(average * (0.7 + 0.6 * r()));
}

void CPlayer::JuniorPotentials(bool capped)
{
    // Draws a talent level from 1 to 10 by the home nation's shares and turns it into potentials.
    // The nation must be set first; without a valid one the potentials stay as they were.
    if (!isValidNation(nation))
        return;
    const Nation& home = *g_NationList.at(nation);
    double sum = 0.0;
    for (int level = 1; level <= 10; ++level)
        sum += home.GetTalentShare(level);
    // Scaling by the actual sum means the shares needn't add up to 1 or 100; only their
    // proportions count.
    const double g = sum * r();
    // Level 1 is also the result when no running total exceeds g, as happens when the shares are
    // all 0.
    int m = 1;
    double running = 0.0;
    for (int level = 1; level <= 10; ++level) {
        running += home.GetTalentShare(level);
        if (g < running) {
            m = level;
            break;
        }
    }
    double base;
    if (m < 10) {
        // Each level below 10 covers a band 85 points wide: level 7 gives 510 to 595.
        base = 85.0 * (m - 1) + 85.0 * r();
    } else {
        // The top level starts at 765, where level 9 ends. Narrow spreads are the likelier ones
        // (17 in 30% of cases, 34 in 25%, 51 in 20%, 68 in 15%, 85 in 10%), which keeps the
        // highest potentials rare.
        const double f = r();
        const double spread = f <= 0.3 ? 17.0 : f <= 0.55 ? 34.0 : f <= 0.75 ? 51.0 : f <= 0.9 ? 68.0 : 85.0;
        base = 765.0 + g_Random.randScaled(spread);
    }

    const PlayerTemplate* tmpl = templateAt(TemplateIndex);
    const QString name = tmpl ? tmpl->name : QString();
    if (Position == POSITION_GOALIE) {
        GoaliePotential = trunc32(base);
        OffensivePotential = DefensivePotential = 0;
    } else {
        GoaliePotential = 0;
        // Slightly less than twice the base, so a skater's mean potential is about 97 percent of
        // it: a base of 700 gives 1359.4 to share.
        double total = 1.942 * base;
        if (name.contains(QLatin1String("Enf")) && total > 1200.0)
            total = 1200.0;
        if (name.contains(QLatin1String("Off")) || name.contains(QLatin1String("Def"))) {
            // Two named draws fix their order; C++ doesn't say which operand of a sum is evaluated
            // first.
            const double r1 = r();
            const double r2 = r();
            // With a total of 1359.4 and both draws at 0.5, this is 0.513 * 1359.4 + 13, so 710,
            // and the other side gets 649.
            const int32_t major = trunc32((0.51 + 0.006 * r1) * total + 26.0 * r2);
            const int32_t minor = trunc32(total - major);
            const bool offence = name.contains(QLatin1String("Off"));
            OffensivePotential = offence ? major : minor;
            DefensivePotential = offence ? minor : major;
        } else {
            OffensivePotential = trunc32((0.49 + 0.03 * r()) * total);
            DefensivePotential = trunc32(total - OffensivePotential);
        }
    }
    // Above 825 a random 1 to 25 points come off instead of a hard stop, so the best juniors don't
    // all end on one number: 850 becomes 825 to 849.
    if (OffensivePotential > 825)
        OffensivePotential -= trunc32(1.0 + 25.0 * r());
    if (DefensivePotential > 825)
        DefensivePotential -= trunc32(1.0 + 25.0 * r());
    // A strong skater has an even chance of losing 25 points on his weaker side, or on defence
    // when both are equal. The draw is made only when one side is above 650.
    if ((OffensivePotential > 650 || DefensivePotential > 650) && r() < 0.5) {
        if (DefensivePotential <= OffensivePotential)
            DefensivePotential -= 25;
        else
            OffensivePotential -= 25;
    }
    int32_t cap = 875;
    // The lower cap of 650 needs both game mode 0 and a birth year up to 2001; other capped
    // players stop at 750.
    if (capped)
        cap = worldGameMode() == 0 && GetBirthYear() <= 2001 ? 650 : 750;
    OffensivePotential = std::min(OffensivePotential, cap);
    DefensivePotential = std::min(DefensivePotential, cap);
    GoaliePotential = std::min(GoaliePotential, cap);
}

void CPlayer::JuniorLevelsFromPotential()
{
    // The higher the potential, the smaller the part of it a junior has reached. The draw adds up
    // to 0.3: potential 500 starts between 250 and 400, potential 800 between 320 and 560.
    const auto factor = [](int32_t p) { return p <= 400 ? 0.55 : p <= 600 ? 0.5 : p <= 700 ? 0.45 : 0.4; };
    if (Position == POSITION_GOALIE) {
        // Zero levels keep the skater groups out of the fitting, and clear whatever an earlier
        // generation left.
        OffenceLevel = DefenceLevel = PhysicalLevel = 0;
        GoalieLevel = level16((factor(GoaliePotential) + 0.3001 * r()) * GoaliePotential);
        MentalLevel = level16((0.9 + 0.2001 * r()) * GoalieLevel);
        return;
    }
    GoalieLevel = 0;
    OffenceLevel = level16((factor(OffensivePotential) + 0.3001 * r()) * OffensivePotential);
    DefenceLevel = level16((factor(DefensivePotential) + 0.3001 * r()) * DefensivePotential);
    PhysicalLevel = level16((0.9 + 0.2001 * r()) * OffenceLevel);
    const int average = (OffenceLevel + DefenceLevel + PhysicalLevel) / 3;
    MentalLevel = level16((0.7 + 0.5001 * r()) * average);
}

// ---- Birthplace, second nation and default number. ----

void CPlayer::AssignBirthplace()
{
    // Sets nation and birthCity together, trying the club's city, the club's home region, the
    // league's nation, the IIHF members and last the first league. QList::value gives null for an
    // id past the list's end, so a stale id counts as no club or league.
    const CTeam* team = FranchiseId >= 0 ? g_TeamList.value(FranchiseId, nullptr) : nullptr;
    const CLeague* league = team && team->leagueId >= 0 ? g_LeagueList.value(team->leagueId, nullptr) : nullptr;
    if (team && league) {
        if (isValidCity(team->cityId)) {
            const State* state = g_CityList.at(team->cityId)->GetState();
            if (state) {
                nation = state->nationIndex >= 0 ? uint16_t(state->nationIndex) : kNoNation;
                // The city is drawn from the whole nation, so the club's own city only decides the
                // country.
                if (isValidNation(nation))
                    birthCity = g_NationList.at(nation)->PickRandomCity(false);
            }
        } else if (const Region* region = regionById(team->homeRegionId)) {
            birthCity = region->PickRandomCity(false);
            if (isValidCity(birthCity) && g_CityList.at(birthCity)->GetState())
                nation = nationOfCity(birthCity);
        }
        // Reached with no usable nation from city or region. A nation the player had before the
        // call, and which wasn't overwritten above, also passes this test and is kept.
        if (!isValidNation(nation)) {
            if (isValidNation(league->m_nNationIndex)) {
                nation = league->m_nNationIndex;
            } else if (const Region* members = regionByName(QStringLiteral("IIHF Members"))) {
                const int32_t picked = members->PickRandomNation(true);
                if (picked >= 0)
                    nation = uint16_t(picked);
            }
        }
    }
    // A city set before the call is enough to stop here, even if the player has no club.
    if (isValidCity(birthCity))
        return;
    if (isValidNation(nation)) {
        birthCity = g_NationList.at(nation)->PickRandomCity(false);
        return;
    }
    // The last resort, for a player with neither city nor nation: the league at the head of the
    // list stands in for his own.
    const CLeague* first = g_LeagueList.value(0, nullptr);
    if (!first)
        return;
    if (const Region* region = regionById(first->m_iRegionId))
        birthCity = region->PickRandomCity(false);
    else if (isValidNation(first->m_nNationIndex))
        birthCity = g_NationList.at(first->m_nNationIndex)->PickRandomCity(false);
    else
        return;
    // Taken from the city drawn, so birthplace and nation agree; without a valid city it becomes
    // kNoNation.
    nation = nationOfCity(birthCity);
}

void CPlayer::SecondNationality()
{
    // Below 94 the second nation is drawn from the IIHF members; from 94 to 98 from nations of
    // more than 2.5 million people, and from 99 up from those above 300,000. The first nation must
    // be set already, as the end compares the two.
    const int v = trunc32(100.0 * r() + 1.0);
    if (v < 94) {
        const Region* members = regionByName(QStringLiteral("IIHF Members"));
        if (!members)
            return;
        const int32_t picked = members->PickRandomNation(true);
        secondNation = picked >= 0 ? uint16_t(picked) : kNoNation;
    } else {
        const int32_t minimum = v < 99 ? 2500000 : 300000;
        QList<int> candidates;
        for (int i = 0; i < g_NationList.size(); ++i) {
            if (g_NationList.at(i) && g_NationList.at(i)->population > minimum)
                candidates.append(i);
        }
        // k equals the list's size when the list is empty or the draw is exactly 1, hence the
        // bound check on the next line.
        const int k = trunc32(candidates.size() * r());
        secondNation = k < candidates.size() ? uint16_t(candidates.at(k)) : kNoNation;
    }
    // A second nation equal to the first is dropped and not drawn again.
    if (secondNation == nation)
        secondNation = kNoNation;
}

void CPlayer::RollDefaultNumber()
{
    if (Position < 0)
        return;
    // Goaltenders: 50% wear 1, 48% a number from 29 to 35, and the last two percent are split
    // between 20 and 40.
    const double p = 100.0 * r();
    if (Position == POSITION_GOALIE) {
        if (p < 50.0)
            DefaultNumber = 1;
        else if (p < 98.0)
            DefaultNumber = uint16_t(trunc32(29.0 + 7.0 * r()));
        else
            DefaultNumber = p < 99.0 ? 20 : 40;
    } else if (IsDefenceman()) {
        // Four defencemen in five get 2 to 6; the others start from 20 or, in one case of a
        // hundred, from 40.
        if (p < 80.0)
            DefaultNumber = uint16_t(trunc32(2.0 + 5.0 * r()));
        else if (p < 99.0)
            DefaultNumber = uint16_t(trunc32(20.0 + g_Random.randScaled(7.0)));
        else
            DefaultNumber = uint16_t(trunc32(40.0 + g_Random.randScaled(20.0)));
    } else {
        // 95 forwards in 100 draw from 7 upwards, the rest from a much wider range starting at 4.
        if (p < 95.0)
            DefaultNumber = uint16_t(trunc32(7.0 + g_Random.randScaled(23.0)));
        else
            DefaultNumber = uint16_t(trunc32(4.0 + g_Random.randScaled(95.0)));
    }
}

// ---- Attribute shuffle and personality. ----

void CPlayer::AttributeShuffle()
{
    // Moves up to four single points between attributes, so the player's total stays the same
    // while his profile changes. It belongs after the fitting, which sets the values moved here.
    const int passes = trunc32(5.0 * r());
    const bool goalie = Position == POSITION_GOALIE;
    uint16_t CPlayer::*const* list = goalie ? kGoalieShuffle : kSkaterShuffle;
    const int count = goalie ? 18 : 28;
    for (int pass = 0; pass < passes; ++pass) {
        uint16_t& from = this->*(list[pickIndex(count)]);
        // An attribute at 1 has nothing to give; the pass is spent without a second try.
        if (from <= 1)
            continue;
        --from;
        const int start = pickIndex(count);
        // Walks on from a random start, wrapping round the list, past attributes already at 20. On
        // the 1 to 20 scale a taker is found at the latest in the giver itself, which has just
        // dropped below 20, so the point isn't lost.
        for (int step = 0; step < count; ++step) {
            uint16_t& to = this->*(list[(start + step) % count]);
            if (to < 20) {
                ++to;
                break;
            }
        }
    }
}

void CPlayer::PersonalityVariation()
{
    // Truncation toward zero makes "no change" twice as likely as any other step: results between
    // -1 and 1 all become 0. A draw of 0.05 gives -4.45, so -4.
    addClamped(Aging, trunc32(11.0 * r() - 5.0));
    addClamped(PassShootTendency, trunc32(7.0 * r() - 3.0));
    addClamped(Sportmanship, trunc32(7.0 * r() - 3.0));
    for (uint16_t* trait : {&BigGames, &Consistency, &Greed, &Adaptability, &Loyalty, &Ambition, &Coachability}) {
        const double r1 = r();
        const double r2 = r();
        // Two draws added make a middling size, around 4 or 5, the commonest, up to 9. A third
        // draw sets the sign, so these seven traits swing much wider than the three above, and the
        // clamp catches what leaves 1 to 20.
        const int m = trunc32(5.0 * r1 + 5.0 * r2);
        addClamped(*trait, r() > 0.5 ? m : -m);
    }
}

void CPlayer::JuniorPersonalityVariation()
{
    // A narrower swing than PersonalityVariation gives this trait, at most 2 points.
    addClamped(PassShootTendency, trunc32(5.0 * r() - 2.0));
    for (uint16_t* trait : {&Adaptability, &Aging, &BigGames, &Ambition, &Consistency, &Greed, &Loyalty,
                            &Sportmanship}) {
        int d = trunc32(11.0 * r() - 5.0);
        // One trait in twenty gets a second roll on top of the first: 4 followed by 3.2 makes 7.
        // That lets a few juniors have a trait far from their template's.
        if (100.0 * r() < 5.0)
            d = trunc32(11.0 * r() - 5.0 + d);
        addClamped(*trait, d);
    }
}
