// Player comparators by the scratch sort keys.
#include "world/players/player_comparators.h"

#include "world/players/player.h"

namespace {

// Equal values: the last names decide (a missing player has an empty one).
bool lastNameBefore(const CPlayer* a, const CPlayer* b)
{
    const QString nameA = a ? a->GetLastName() : QString();
    const QString nameB = b ? b->GetLastName() : QString();
    return nameA < nameB;
}

}  // namespace

bool ComparePlayersBySortValue(const CPlayer* a, const CPlayer* b)
{
    const double va = a ? a->sortValue : 0.0;
    const double vb = b ? b->sortValue : 0.0;
    if (va != vb)
        return va > vb;
    return lastNameBefore(a, b);
}

bool ComparePlayersBySortValueAscending(const CPlayer* a, const CPlayer* b)
{
    const double va = a ? a->sortValue : 9999.0;
    const double vb = b ? b->sortValue : 9999.0;
    if (va != vb)
        return va < vb;
    return lastNameBefore(a, b);
}

bool ComparePlayersBySecondSortValue(const CPlayer* a, const CPlayer* b)
{
    const double va = a ? a->secondSortValue : 0.0;
    const double vb = b ? b->secondSortValue : 0.0;
    if (va != vb)
        return va > vb;
    return lastNameBefore(a, b);
}
