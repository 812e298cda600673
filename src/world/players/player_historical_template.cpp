// CPlayer::ApplyHistoricalTemplate: the attributes of a player of the historical data for one season.
#include "foundation/globals.h"
#include "world/players/player.h"
#include "world/players/player_template.h"
#include "world/world_state.h"

#include <cmath>
#include <cstdint>

namespace {

// Pairs a player attribute with its template value, so the same fill and fit code can walk every
// group. The attributes must all be 16-bit unsigned members.
struct HistSlot {
    uint16_t CPlayer::*field;
    int templateValue;  // number (1-52) of the template value for this attribute
};

// Each group in the order in which points are added and taken.
constexpr HistSlot kSkaterMental[7] = {
    {&CPlayer::Aggression, 7},  {&CPlayer::Professionalism, 27}, {&CPlayer::Bravery, 12},
    {&CPlayer::Determination, 13}, {&CPlayer::Leadership, 16},   {&CPlayer::Teamplayer, 15},
    {&CPlayer::Temperament, 14}};
constexpr HistSlot kGoalieMental[7] = {
    {&CPlayer::Aggression, 7},   {&CPlayer::Professionalism, 27}, {&CPlayer::Determination, 13},
    {&CPlayer::Leadership, 16},  {&CPlayer::Teamplayer, 15},      {&CPlayer::GoalieStamina, 26},
    {&CPlayer::MentalToughness, 51}};
constexpr HistSlot kPhysical[7] = {
    {&CPlayer::Acceleration, 18}, {&CPlayer::Agility, 19}, {&CPlayer::Balance, 20}, {&CPlayer::Fighting, 24},
    {&CPlayer::Speed, 21},        {&CPlayer::Stamina, 22}, {&CPlayer::Strength, 23}};
constexpr HistSlot kOffensive[7] = {
    {&CPlayer::GettingOpen, 36},  {&CPlayer::OffensiveRead, 41},    {&CPlayer::Passing, 37},
    {&CPlayer::Puckhandling, 38}, {&CPlayer::Screening, 35},        {&CPlayer::ShootingAccuracy, 39},
    {&CPlayer::ShootingRange, 40}};
constexpr HistSlot kDefensive[7] = {
    {&CPlayer::Checking, 28},      {&CPlayer::DefensiveRead, 34}, {&CPlayer::Faceoffs, 29},
    {&CPlayer::Hitting, 30},       {&CPlayer::Stickchecking, 33}, {&CPlayer::Positioning, 31},
    {&CPlayer::ShotBlocking, 32}};
// The length of 11 matters: fillGroup recognises the goalie group by it and takes 220 as its full
// total.
constexpr HistSlot kGoalie[11] = {
    {&CPlayer::Blocker, 44},       {&CPlayer::Glove, 45},         {&CPlayer::LowShots, 49},
    {&CPlayer::GPassing, 42},      {&CPlayer::GPokecheck, 43},    {&CPlayer::GPositioning, 25},
    {&CPlayer::GPuckhandling, 48}, {&CPlayer::Rebound, 46},       {&CPlayer::Recovery, 47},
    {&CPlayer::Reflexes, 52},      {&CPlayer::GSkating, 50}};

// Personality values that take the template's value while they are 0.
constexpr HistSlot kPersonality[10] = {
    {&CPlayer::Adaptability, 1}, {&CPlayer::BigGames, 3},          {&CPlayer::Ambition, 4},
    {&CPlayer::Consistency, 5},  {&CPlayer::Greed, 6},             {&CPlayer::InjuryProneness, 8},
    {&CPlayer::Loyalty, 9},      {&CPlayer::PassShootTendency, 17}, {&CPlayer::Sportmanship, 10},
    {&CPlayer::Coachability, 11}};
constexpr int kAgingValue = 2;
// Caps only the points that fitGroup adds; fillGroup writes its values without consulting it.
constexpr int kAttributeMax = 20;

// Only Mental and Physical change how a group is fitted; the other three are treated alike.
enum class GroupKind { Mental, Physical, Offensive, Defensive, Goalie };

struct Phase {
    // The phase tests run from y1 up to y4 and take the first that fits, so they rely on the years
    // being in ascending order.
    int y0, y1, y2, y3, y4;
    int season;  // S: distances inside a phase are measured from it
    // Equal to season for the current season, otherwise one later. Near a boundary the phase can
    // therefore be the next one while distances still count from season.
    int year;    // Y: the season whose phase is taken
    double rate;
};

// Two career years that coincide give a rate of 0 instead of a division by zero.
double rateOver(double points, int years)
{
    return years != 0 ? points / years : 0.0;
}

// A debut in 1980 and a breakthrough in 1985 give 100 / 5 = 20 points a year before the
// breakthrough; a prime from 1988 then gives 75 / 3 = 25 a year up to it.
Phase phaseOf(const CPlayer& p, bool currentSeason)
{
    Phase ph{};
    ph.y0 = p.HistDebutYear;
    ph.y1 = p.HistBreakthroughYear;
    ph.y2 = p.HistPrimeYear;
    ph.y3 = p.HistDeclineYear;
    ph.y4 = p.HistLateYear;
    ph.season = g_WorldState ? g_WorldState->current_year : 0;
    ph.year = currentSeason ? ph.season : ph.season + 1;
    const int y = ph.year;
    if (y < ph.y1)
        ph.rate = rateOver(100.0, ph.y1 - ph.y0);
    else if (y < ph.y2)
        ph.rate = rateOver(75.0, ph.y2 - ph.y1);
    else if (y < ph.y3 || y >= ph.y4)
        ph.rate = 0.0;
    else
        ph.rate = rateOver(75.0, ph.y3 - ph.y2);
    return ph;
}

// The group level the career gives for the season, from the level h at his best.
double targetLevel(const Phase& ph, int h)
{
    // With h = 800, a breakthrough in 1985, a rate of 20 and both years at 1983, the result is 800
    // - 100 - 2 x 20 = 660.
    const int y = ph.year, s = ph.season;
    if (y < ph.y1)
        return h - 100.0 - (ph.y1 - s) * ph.rate;
    if (y < ph.y2)
        return h - (ph.y2 - s) * ph.rate;
    if (y < ph.y3)
        return h;
    if (y < ph.y4)
        return h - (s - ph.y2) * ph.rate;
    // The last phase uses a fixed 25 a season instead of ph.rate, which is 0 there. Two seasons
    // past y4, 800 becomes 650. The result may fall below 0, in which case fitGroup takes points
    // until none can be taken.
    return h - 100.0 - (s - ph.y4) * 25.0;
}

// Receives the value before the point is added, so a "Bal" template can bring Fighting to 11 and a
// "Tec" one to 9. The match is case-sensitive, and a name with none of the four parts gives
// Fighting no points.
bool fightingTakesPoint(const QString& templateName, uint16_t fighting)
{
    if (templateName.contains(QLatin1String("Phy")) || templateName.contains(QLatin1String("Enf")))
        return true;
    if (templateName.contains(QLatin1String("Bal")) && fighting <= 10)
        return true;
    return templateName.contains(QLatin1String("Tec")) && fighting <= 8;
}

// Fills only attributes that are 0. If the whole group was 0, the template values go in unchanged;
// if some were already set, the others are scaled to the group level.
template <int N>
void fillGroup(CPlayer& p, const PlayerTemplate& tmpl, const HistSlot (&group)[N], int groupLevel)
{
    bool unset = true;
    int templateSum = 0;
    for (const HistSlot& slot : group) {
        // Settled for the whole group before the second loop writes anything, since the first
        // value written would otherwise change the answer.
        unset = unset && p.*(slot.field) == 0;
        templateSum += tmpl.GetValue(slot.templateValue);
    }
    // The full total is 20 for each attribute, which puts t on a scale of 0 to 1000. Seven values
    // summing to 70 give t = 500, so a value of 10 at group level 600 becomes 10 / 500 x 600 = 12.
    const double full = N == 11 ? 220.0 : 140.0;
    const double t = templateSum / full * 1000.0;
    for (const HistSlot& slot : group) {
        uint16_t& value = p.*(slot.field);
        if (value != 0)
            continue;
        const double v = tmpl.GetValue(slot.templateValue);
        // A template group that sums to 0 gives nothing to scale by: its values go in as they are.
        value = uint16_t(std::lround(unset || t <= 0.0 ? v : v / t * groupLevel));
    }
}

template <int N>
void fitGroup(CPlayer& p, const PlayerTemplate& tmpl, const HistSlot (&group)[N], GroupKind kind, double target)
{
    // Turns a level into a sum of attributes, with 1000 standing for 20 each: level 500 over seven
    // attributes asks for 70.
    const double targetSum = target / 50.0 * N;
    int current = 0;
    for (const HistSlot& slot : group)
        current += p.*(slot.field);

    if (current < targetSum) {
        // The fraction is dropped, so a shortfall of 3.7 adds 3 points and the sum does not pass
        // the target.
        int n = int(targetSum - current);
        const QString name = tmpl.GetName();
        // Points go round the group; an attribute at 20 or a Fighting the template holds back passes its
        // point on, and the walk ends when no attribute can take one.
        while (n > 0) {
            bool given = false;
            // Nine points over seven open attributes give each one point and the first two a
            // second, so the order of the table decides who gets the remainder.
            for (const HistSlot& slot : group) {
                if (n == 0)
                    break;
                uint16_t& value = p.*(slot.field);
                if (value >= kAttributeMax)
                    continue;
                if (kind == GroupKind::Physical && slot.field == &CPlayer::Fighting && !fightingTakesPoint(name, value))
                    continue;
                ++value;
                --n;
                given = true;
            }
            if (!given)
                break;
        }
    } else if (current > targetSum) {
        int n = 0;
        // From 75 to a target of 70.4, these two groups lose 75 - 70 = 5 points, while the others
        // lose int(4.6) = 4 and stay just above the target.
        if (kind == GroupKind::Mental || kind == GroupKind::Physical)
            n = current - int(std::floor(targetSum));
        else
            n = int(current - targetSum);
        while (n > 0) {
            bool taken = false;
            for (const HistSlot& slot : group) {
                if (n == 0)
                    break;
                uint16_t& value = p.*(slot.field);
                // Leaves attributes at 0 or 1 alone, so the unsigned value cannot wrap and fitting
                // does not turn a set attribute into 0, which fillGroup reads as unset.
                if (value <= 1)
                    continue;
                --value;
                --n;
                taken = true;
            }
            if (!taken)
                break;
        }
    }
}

// Fills the group's empty attributes first, then moves points until the sum suits the season. A
// historical level of 0 skips the fitting and leaves the potential as it was.
template <typename Level, int N>
void applyGroup(CPlayer& p, const PlayerTemplate& tmpl, const Phase& ph, const HistSlot (&group)[N], GroupKind kind,
                Level historical, uint16_t& groupLevel, int32_t* potential)
{
    // A player without a group level borrows the historical one for the fill. It is put back to 0
    // at the end, so the borrowed value does not stay on him.
    const bool standIn = groupLevel == 0;
    if (standIn)
        groupLevel = uint16_t(historical);
    fillGroup(p, tmpl, group, groupLevel);
    const int h = int(historical);
    if (h != 0) {
        // The potential receives the level at his best, not the lower target of the season.
        if (potential)
            *potential = h;
        fitGroup(p, tmpl, group, kind, targetLevel(ph, h));
    }
    if (standIn)
        groupLevel = 0;
}

}  // namespace

void CPlayer::ApplyHistoricalTemplate(bool currentSeason)
{
    if (TemplateIndex < 0 || TemplateIndex >= g_PlayerTemplateList.size())
        return;
    const PlayerTemplate* tmpl = g_PlayerTemplateList.at(TemplateIndex);
    if (!tmpl)
        return;
    const Phase ph = phaseOf(*this, currentSeason);

    for (const HistSlot& slot : kPersonality)
        if (this->*(slot.field) == 0)
            this->*(slot.field) = tmpl->GetValue(slot.templateValue);
    // The limit is 2 and not 0 because the last line of this method can leave Aging at 1, and such
    // a value is taken from the template again.
    if (Aging < 2)
        Aging = tmpl->GetValue(kAgingValue);

    // The goalie table holds GoalieStamina and MentalToughness in place of Bravery and
    // Temperament, which are not touched for him here.
    if (Position == POSITION_GOALIE)
        applyGroup(*this, *tmpl, ph, kGoalieMental, GroupKind::Mental, HistMental, MentalLevel, nullptr);
    else
        applyGroup(*this, *tmpl, ph, kSkaterMental, GroupKind::Mental, HistMental, MentalLevel, nullptr);
    applyGroup(*this, *tmpl, ph, kPhysical, GroupKind::Physical, HistPhysical, PhysicalLevel, nullptr);
    applyGroup(*this, *tmpl, ph, kOffensive, GroupKind::Offensive, HistOffence, OffenceLevel, &OffensivePotential);
    applyGroup(*this, *tmpl, ph, kDefensive, GroupKind::Defensive, HistDefence, DefenceLevel, &DefensivePotential);
    // A skater gets no goalie fit.
    if (HistOffence != 0)
        HistGoalie = 0;
    // With HistGoalie at 0 the empty goalie attributes are still filled, but no points are moved
    // and GoaliePotential keeps its value.
    applyGroup(*this, *tmpl, ph, kGoalie, GroupKind::Goalie, HistGoalie, GoalieLevel, &GoaliePotential);

    // 20 becomes 17, 5 becomes 2, and 4 or less becomes 1, so the subtraction cannot go below
    // zero. Each further call on the same player lowers it again, from 17 to 14.
    Aging = uint16_t(Aging > 4 ? Aging - 3 : 1);
}
