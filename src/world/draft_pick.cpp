// The club's two draft-pick tables: lookups, owners, initialisation, rolling, fitting to the rounds and texts.
#include "world/draft_pick.h"

DraftPick DraftPick::At(const QVector<int16_t>& table, int pickNumber)
{
    DraftPick pick;
    const int first = pickNumber * kValuesPerPick;
    if (pickNumber < 0 || first + kValuesPerPick > table.size())
        return pick;
    pick.year = table.at(first + Year);
    pick.round = table.at(first + Round);
    pick.owner = table.at(first + Owner);
    return pick;
}

void DraftPick::AppendTo(QVector<int16_t>& table) const
{
    table << year << round << owner;
}
