// Appending to the lists a record keeps for the rest of its life, a few entries of room at a time.
#pragma once

#include <QtCore/QVector>

#include <algorithm>

// A career's contracts, transactions and streaks grow an entry now and then and are never let go; the list's own
// growth would double its room at each step, and a long career's lists would hold nearly as much room as entries
// through every season. Grown by an eighth (one entry at least), they hold a little: the copies it costs are of a
// few dozen entries, a few times a season.
template <typename T>
void growKeptList(QVector<T>& list)
{
    if (list.size() == list.capacity())
        list.reserve(list.size() + std::max(1, list.size() / 8));
}

template <typename T>
void appendToKeptList(QVector<T>& list, const T& item)
{
    growKeptList(list);
    list.append(item);
}
