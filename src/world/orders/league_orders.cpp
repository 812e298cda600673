// The orders of league lists: by name, by abbreviation, by level and by the scratch sort value.
#include "world/orders/league_orders.h"

#include "world/leagues/league.h"
#include "world/orders/order_support.h"

// Compares two leagues by a single key, after orders::missingGoesLast has settled the pairs with a
// null pointer.
bool LessByLeagueName(const CLeague* a, const CLeague* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return a->GetName() < b->GetName();
}

bool LessByLeagueAbbreviation(const CLeague* a, const CLeague* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return a->GetAbbreviation() < b->GetAbbreviation();
}

bool LessByLeagueLevelDesc(const CLeague* a, const CLeague* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    // The descending order turns the comparison round, not the arguments, so null leagues still go
    // last. Levels 1.0 and 0.5 sort as 1.0, 0.5 here and the other way in LessByLeagueLevelAsc.
    return a->m_dLevel > b->m_dLevel;
}

bool LessByLeagueLevelAsc(const CLeague* a, const CLeague* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return a->m_dLevel < b->m_dLevel;
}

bool LessByLeagueSortValue(const CLeague* a, const CLeague* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return a->m_dLeagueScore > b->m_dLeagueScore;
}
