// The filter dialog's ranges, values, nationality list, league menu and league button text.
#include "app/dialogs/player_filter_choices.h"

#include "database/database.h"
#include "foundation/chelper.h"
#include "foundation/globals.h"
#include "database/world_queries.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/orders/league_orders.h"
#include "world/orders/nation_orders.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <cmath>

// Limits a filter value to what a box can show. For example 7.5 becomes 6.0 in
// kFilterMinStarsRange but stays 7.5 in kFilterMaxStarsRange. The range's low must not lie above
// its high, as std::clamp requires.
double clampToFilterBox(double value, FilterBoxRange range)
{
    // NaN needs its own test: it compares false with both ends, so std::clamp would return it
    // unchanged, and the age fields' cast to int32_t is undefined for NaN.
    if (std::isnan(value))
        return range.low;
    return std::clamp(value, range.low, range.high);
}

// The numbers are clamped and the switches and the nation are copied as they are. Because OK
// writes these values back through applyFilterDialogValues, a filter with a maximum age of 120
// shows 99 and holds 99 after OK, even if nobody touched the box.
FilterDialogValues filterDialogValues(const PlayerFilter& filter)
{
    FilterDialogValues values;
    // The clamp comes before the cast, so the double is inside int32_t's range when it is
    // converted.
    values.minAge = int32_t(clampToFilterBox(filter.minAge, kFilterAgeRange));
    values.maxAge = int32_t(clampToFilterBox(filter.maxAge, kFilterAgeRange));
    values.minAbility = clampToFilterBox(filter.minAbility, kFilterMinStarsRange);
    values.maxAbility = clampToFilterBox(filter.maxAbility, kFilterMaxStarsRange);
    values.minPotential = clampToFilterBox(filter.minPotential, kFilterMinStarsRange);
    values.maxPotential = clampToFilterBox(filter.maxPotential, kFilterMaxStarsRange);
    // The index order is shared with applyFilterDialogValues. Change both together, or a box
    // ticked for one position would set another one in the filter.
    values.positions[0] = filter.goalie;
    values.positions[1] = filter.leftDefender;
    values.positions[2] = filter.rightDefender;
    values.positions[3] = filter.leftWing;
    values.positions[4] = filter.center;
    values.positions[5] = filter.rightWing;
    values.signable = filter.signable;
    values.rfa = filter.rfa;
    values.ufa = filter.ufa;
    values.rookie = filter.rookie;
    values.nation = filter.selectedNation;
    return values;
}

// The reverse of filterDialogValues. It stores the values as given, without clamping, so the
// caller has to keep them inside the box ranges.
void applyFilterDialogValues(PlayerFilter& filter, const FilterDialogValues& values)
{
    filter.minAge = values.minAge;
    filter.maxAge = values.maxAge;
    filter.minAbility = values.minAbility;
    filter.maxAbility = values.maxAbility;
    filter.minPotential = values.minPotential;
    filter.maxPotential = values.maxPotential;
    filter.goalie = values.positions[0];
    filter.leftDefender = values.positions[1];
    filter.rightDefender = values.positions[2];
    filter.leftWing = values.positions[3];
    filter.center = values.positions[4];
    filter.rightWing = values.positions[5];
    filter.signable = values.signable;
    filter.rfa = values.rfa;
    filter.ufa = values.ufa;
    filter.rookie = values.rookie;
    filter.selectedNation = values.nation;
}

// Each item carries the nation's own index, so the sorted row number must not be taken for a
// nation id.
QList<FilterNationItem> filterNationItems()
{
    QList<FilterNationItem> nations;
    for (const Nation* nation : qAsConst(g_NationList))
        if (nation)
            nations.append({nation->GetName(), nation->GetIndex()});
    // The stable sort keeps nations of equal name in the order of g_NationList.
    std::stable_sort(nations.begin(), nations.end(),
                     [](const FilterNationItem& a, const FilterNationItem& b) { return a.text < b.text; });
    // Added after the sort so that it stays in the first row whatever the names are. Its -1 is the
    // default of FilterDialogValues::nation.
    nations.prepend({QStringLiteral(" - "), -1});
    return nations;
}

// The text falls back to "All Leagues" whenever the lookup gives no league, so a stale id reads
// the same as no choice.
QString filterLeagueButtonText(int32_t leagueId)
{
    if (const CLeague* league = CLeague::get(leagueId))
        return league->GetName();
    return QCoreApplication::translate("FilterDialog", "All Leagues");
}

namespace {

// The nation a league belongs to: its nation index resolved in the nation list; -1 for none (9999) or a gap.
int32_t leagueNationId(const CLeague& league)
{
    const Nation* nation = Nation::get(league.m_nNationIndex);
    return nation ? nation->GetIndex() : -1;
}

}  // namespace

// Sorts the leagues once, splits the nations into two sorted lists and then collects each nation's
// leagues. An active league whose nation cannot be resolved can appear only under the generic
// leagues.
FilterLeagueMenu filterLeagueMenu()
{
    QList<CLeague*> leagues;
    for (CLeague* league : qAsConst(g_LeagueList))
        if (league && league->IsActive())
            leagues.append(league);
    std::stable_sort(leagues.begin(), leagues.end(), LessByLeagueName);

    QList<const Nation*> withPlayable;
    QList<const Nation*> withoutPlayable;
    for (const Nation* nation : qAsConst(g_NationList)) {
        if (!nation)
            continue;
        // The playable test comes first and the second is its else, so a nation lands in one list
        // at most. A nation that passes neither test is left out of the menu.
        if (nationHasLeague(nation->GetIndex(), true))
            withPlayable.append(nation);
        else if (nationHasLeague(nation->GetIndex(), false))
            withoutPlayable.append(nation);
    }
    std::stable_sort(withPlayable.begin(), withPlayable.end(), LessByNationName);
    std::stable_sort(withoutPlayable.begin(), withoutPlayable.end(), LessByNationName);

    // Walks the leagues in their sorted order, so both parts of the entry are by name without a
    // sort of their own.
    const auto group = [&leagues](const Nation* nation) {
        FilterLeagueNation entry;
        entry.nationId = nation->GetIndex();
        entry.name = nation->GetName();
        for (CLeague* league : qAsConst(leagues)) {
            if (leagueNationId(*league) != entry.nationId)
                continue;
            (league->m_bPlayable ? entry.playable : entry.others).append(league);
        }
        return entry;
    };
    FilterLeagueMenu menu;
    for (const Nation* nation : qAsConst(withPlayable))
        menu.playableNations.append(group(nation));
    for (const Nation* nation : qAsConst(withoutPlayable))
        menu.otherNations.append(group(nation));
    // Goes by the generic flag alone, so a generic league that has a nation in the menu is listed
    // there and here.
    for (CLeague* league : qAsConst(leagues))
        if (league->m_bGeneric)
            menu.generic.append(league);
    return menu;
}
