// Player comparators by the scratch sort keys, for ordinary (not stable) sorts of player lists.
#pragma once

class CPlayer;

// Higher sort value first, equal values by last name; a missing player counts as value 0 with an empty name.
bool ComparePlayersBySortValue(const CPlayer* a, const CPlayer* b);
// Lower sort value first, equal values by last name; a missing player counts as value 9999 with an empty name.
bool ComparePlayersBySortValueAscending(const CPlayer* a, const CPlayer* b);
// ComparePlayersBySortValue on the second sort value.
bool ComparePlayersBySecondSortValue(const CPlayer* a, const CPlayer* b);
