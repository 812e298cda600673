// Sorting a ranked list again after some of its keys dropped by one step, to the order std::sort gives it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The list was sorted by `less` (a strict weak order), then the keys of the entries `dropped` tells fell by one
// and the same step. The entries that kept their keys stay in order among themselves, and so do those that
// dropped (a fall by one step keeps their order, unless it makes two keys equal), so merging the two runs sorts
// the list. When the merge comes out strictly ordered, pair by pair, it is the one order the list can have, and so
// the one std::sort gives; when it is not (equal entries, whose order std::sort decides by its own steps), std::sort
// runs on the list as it stood. Either way the list ends as `std::sort(list, less)` leaves it. `scratch` is any
// vector, kept by the caller so that the merges of one ranking share it.
template <class T, class Less, class Dropped>
void resortAfterDrop(std::vector<T>& list, std::vector<T>& scratch, Less less, Dropped dropped)
{
    const size_t n = list.size();
    scratch.clear();
    size_t kept = 0;
    size_t fell = 0;
    const auto nextKept = [&](size_t from) {
        while (from < n && dropped(list[from]))
            ++from;
        return from;
    };
    const auto nextFell = [&](size_t from) {
        while (from < n && !dropped(list[from]))
            ++from;
        return from;
    };
    kept = nextKept(0);
    fell = nextFell(0);
    while (kept < n || fell < n) {
        if (fell < n && (kept >= n || less(list[fell], list[kept]))) {
            scratch.push_back(list[fell]);
            fell = nextFell(fell + 1);
        } else {
            scratch.push_back(list[kept]);
            kept = nextKept(kept + 1);
        }
    }
    for (size_t i = 1; i < n; ++i) {
        if (!less(scratch[i - 1], scratch[i])) {
            std::sort(list.begin(), list.end(), less);
            return;
        }
    }
    list.swap(scratch);
}
