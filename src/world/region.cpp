// The region's membership tests, its overlap with another region and its random draws.
#include "world/region.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/city.h"
#include "world/continent.h"
#include "world/nation.h"
#include "world/state.h"
#include "world/weighted_draw.h"

#include <cmath>

namespace {

// Null comes back both for an index outside the list and for an empty slot inside it, so callers
// test one result for both. The index is 64-bit so that a wider or unsigned value is checked for
// range before it is narrowed to int.
template <class T>
T* listEntry(const QList<T*>& list, int64_t index)
{
    return index >= 0 && index < list.size() ? list.at(int(index)) : nullptr;
}

// References stored as 16-bit values use 9999 for none, so only 0 to 9998 can name a record.
template <class T>
T* shortReference(const QList<T*>& list, int32_t index)
{
    // Index 9999 gives null even when the list is long enough to hold a record there.
    return index >= 0 && index <= 9998 ? listEntry(list, index) : nullptr;
}

}  // namespace

// Compares ids, not addresses, so a copy of a listed region finds the position too. When ids
// repeat, the first position wins.
int32_t Region::GetIndex() const
{
    for (int32_t i = 0; i < g_RegionList.size(); ++i) {
        const Region* r = g_RegionList.at(i);
        if (r && r->id == id)
            return i;
    }
    return -1;
}

// Null entries add nothing. A region with no nations and no states gives 0, which leaves
// PickRandomCity without a minimum city size.
int64_t Region::GetPopulation() const
{
    int64_t total = 0;
    for (const Nation* n : nations)
        if (n)
            total += n->population;
    for (const State* s : states)
        if (s)
            total += s->population;
    return total;
}

Continent* Region::GetContinent() const
{
    const Nation* nation = nations.isEmpty() ? nullptr : nations.first();
    // The first state stands in only when the nation list is empty; a null first nation gives no
    // continent even if states are listed.
    if (!nation && nations.isEmpty() && !states.isEmpty() && states.first())
        nation = listEntry(g_NationList, states.first()->nationIndex);
    return nation ? listEntry(g_ContinentList, nation->continentIndex) : nullptr;
}

bool Region::ContainsNation(const Nation& nation) const
{
    for (const Nation* n : nations)
        if (n && n->id == nation.id)
            return true;
    return false;
}

// One listed state is enough to bring its whole nation in, so PickRandomNation weighs such a
// nation by its full population.
bool Region::ContainsNationIndex(int32_t nationIndex) const
{
    const Nation* nation = shortReference(g_NationList, nationIndex);
    if (!nation)
        return false;
    if (ContainsNation(*nation))
        return true;
    for (const State* s : states) {
        const Nation* stateNation = s ? listEntry(g_NationList, s->nationIndex) : nullptr;
        if (stateNation && stateNation->id == nation->id)
            return true;
    }
    return false;
}

// A state belongs either by being listed itself or through its whole nation; byStates plays no
// part here.
bool Region::ContainsState(const State& state) const
{
    for (const State* s : states)
        if (s && s->id == state.id)
            return true;
    const Nation* nation = shortReference(g_NationList, state.nationIndex);
    return nation && ContainsNation(*nation);
}

bool Region::ContainsCity(const City& city) const
{
    // Membership is worked out through the city's state. A city without a valid state is outside,
    // whatever the cities list holds.
    const State* state = shortReference(g_StateList, city.stateIndex);
    if (state) {
        // A state-named region ("Quebec") holds the cities of the state however its name is accented.
        if (state->unmarkedName() == name)
            return true;
        for (const State* s : states)
            if (s && s->id == state->id)
                return true;
        const Nation* nation = shortReference(g_NationList, state->nationIndex);
        if (nation && ContainsNation(*nation))
            return true;
    }
    return false;
}

bool Region::Overlaps(const Region& other) const
{
    QList<const State*> extent;
    // Null entries may get in here, which is why the search below tests its own state first: two
    // empty entries must not count as an overlap.
    for (const State* s : states)
        extent.append(s);
    if (!byStates) {
        for (const State* s : g_StateList) {
            const Nation* nation = s ? listEntry(g_NationList, s->nationIndex) : nullptr;
            // The cast only fits the list's element type; nothing is changed. Overlaps compares
            // addresses, not ids, so both regions must point into the same loaded lists.
            if (nation && nations.contains(const_cast<Nation*>(nation)))
                extent.append(s);
        }
    }
    for (const State* s : other.states)
        if (s && extent.contains(s))
            return true;

    for (const Nation* n : other.nations) {
        if (!n)
            continue;
        if (nations.contains(const_cast<Nation*>(n)))
            return true;
        // Catches the mixed case: this region lists a single state of a nation that the other
        // region lists whole.
        for (const State* s : states)
            if (s && s->nationIndex == n->index)
                return true;
    }
    return false;
}

int32_t Region::PickRandomCity(bool largeCitiesOnly) const
{
    int32_t minimum = 0;
    if (largeCitiesOnly) {
        const int64_t people = GetPopulation();
        // The limits are exclusive: a region of exactly 100000000 people still gets the 100000
        // minimum, and one of exactly 50000000 gets none.
        if (people > 100000000)
            minimum = 400000;
        else if (people > 50000000)
            minimum = 100000;
    }
    auto qualifies = [minimum](const City* c) { return c && c->population >= minimum; };

    uint32_t total = 0;
    // Weights are tens of people, so a city of fewer than 10 weighs 0 and cannot be drawn.
    // Populations of 300, 500 and 200 weigh 30, 50 and 20, total 100; a draw of 42 passes 30 and
    // stops at 80, the second city.
    for (const City* c : cities)
        if (qualifies(c))
            total += uint32_t(c->population / 10);
    const uint32_t r = limitDrawToTotal(uint32_t(std::trunc(double(total) * g_Random.rand())), total);

    uint32_t running = 0;
    for (const City* c : cities) {
        if (!qualifies(c))
            continue;
        running += uint32_t(c->population / 10);
        if (r < running)
            return c->index;
    }
    // Reached when no city qualifies or all weights are 0, as the running sum then never exceeds
    // the draw.
    return -1;
}

int32_t Region::PickRandomNation(bool weightedByTalent) const
{
    auto weight = [weightedByTalent](const Nation& n) {
        const double factor = weightedByTalent ? n.GetTalentShare(Nation::kNationWeightPosition) : 1.0;
        return double(n.population / 10) * factor;
    };

    double total = 0.0;
    // The sum is cut to a whole number after each nation, and the loop below must cut in the same
    // way and order to end on the same total. Two weights of 10.6 give 10, then 20, in both.
    for (int32_t i = 0; i < g_NationList.size(); ++i)
        if (g_NationList.at(i) && ContainsNationIndex(i))
            total = std::trunc(total + weight(*g_NationList.at(i)));
    const double r = limitDrawToTotal(std::trunc(total * g_Random.rand()), total);

    double running = 0.0;
    for (int32_t i = 0; i < g_NationList.size(); ++i) {
        if (!g_NationList.at(i) || !ContainsNationIndex(i))
            continue;
        running = std::trunc(running + weight(*g_NationList.at(i)));
        if (r < running)
            return i;
    }
    return -1;
}
