// How the blocks the day's player passes read lie in memory as the passes walk the active players in list order:
// a figure of the memory's layout that no machine's load moves, so that a played world and a fresh load of it can
// be set side by side.
#pragma once

#include "app/navigation/app_globals.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/players/walk_prefetch.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_set>
#include <vector>

namespace rkv_bench {

// A mapping of the process as the system lists it: where it lies, whether it is the main heap, and how much of
// its resident memory lies on large pages.
struct MappedRange {
    uintptr_t from = 0, to = 0;
    bool mainHeap = false;
    long residentKiB = 0, largeKiB = 0;
};

inline std::vector<MappedRange> readMappedRanges()
{
    std::vector<MappedRange> ranges;
    FILE* smaps = std::fopen("/proc/self/smaps", "r");
    if (!smaps)
        return ranges;
    char line[512];
    while (std::fgets(line, sizeof line, smaps)) {
        unsigned long long from = 0, to = 0;
        char dash = 0;
        if (std::sscanf(line, "%llx%c%llx", &from, &dash, &to) == 3 && dash == '-' && std::strchr(line, ' ')) {
            MappedRange range;
            range.from = uintptr_t(from);
            range.to = uintptr_t(to);
            range.mainHeap = std::strstr(line, "[heap]") != nullptr;
            ranges.push_back(range);
        } else if (!ranges.empty() && std::strncmp(line, "Rss:", 4) == 0) {
            ranges.back().residentKiB = std::atol(line + 4);
        } else if (!ranges.empty() && std::strncmp(line, "AnonHugePages:", 14) == 0) {
            ranges.back().largeKiB = std::atol(line + 14);
        }
    }
    std::fclose(smaps);
    return ranges;
}

// One kind of block the passes read, in the order they read them.
struct WalkStream {
    const char* name;
    std::vector<uintptr_t> places;
};

// For each kind: how many blocks, how many 4 KiB pages and 2 MiB regions they lie in, and how often the next one
// lies on another page than the one before (each a new page for the processor's address cache, and a new stream
// for its read-ahead); then the same for all kinds together as the pass reads them one player after the other.
inline void printWalkLocality(const char* when)
{
    WalkStream streams[] = {{"records", {}},  {"contracts", {}},         {"current salaries", {}},
                            {"absences", {}}, {"concerns", {}},          {"asking salaries", {}},
                            {"scouting", {}}};
    std::vector<uintptr_t> together;
    const auto take = [&together](WalkStream& stream, const void* place) {
        stream.places.push_back(reinterpret_cast<uintptr_t>(place));
        together.push_back(reinterpret_cast<uintptr_t>(place));
    };
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->retired)
            continue;
        take(streams[0], &player->teamId);
        // An empty list's block is the program's one shared block: it costs nothing and is left out.
        if (!player->Contracts.isEmpty()) {
            take(streams[1], walk_prefetch::blockOf(player->Contracts.list()));
            const int lead = player->FirstLiveContract();
            if (lead < player->Contracts.size() && !player->Contracts.at(lead).Salaries.isEmpty())
                take(streams[2], walk_prefetch::blockOf(player->Contracts.at(lead).Salaries));
        }
        if (!player->Absences.isEmpty())
            take(streams[3], walk_prefetch::blockOf(player->Absences));
        if (!player->HappinessModifiers.isEmpty())
            take(streams[4], walk_prefetch::blockOf(player->HappinessModifiers));
        if (!player->AskingSalaries.isEmpty())
            take(streams[5], walk_prefetch::blockOf(player->AskingSalaries));
        if (!player->ScoutReports.isEmpty())
            take(streams[6], walk_prefetch::blockOf(player->ScoutReports));
    }
    const std::vector<MappedRange> ranges = readMappedRanges();  // in address order, as the system lists them
    const auto print = [&ranges](const char* name, const std::vector<uintptr_t>& places) {
        std::unordered_set<uintptr_t> pages, regions;
        long changes = 0, backward = 0, inMainHeap = 0;
        double onLargePages = 0.0;  // by the share of large pages in each block's mapping
        for (size_t i = 0; i < places.size(); ++i) {
            const auto range = std::upper_bound(ranges.begin(), ranges.end(), places[i],
                                                [](uintptr_t place, const MappedRange& r) { return place < r.to; });
            if (range != ranges.end() && range->from <= places[i]) {
                inMainHeap += range->mainHeap;
                if (range->residentKiB > 0)
                    onLargePages += double(range->largeKiB) / double(range->residentKiB);
            }
            pages.insert(places[i] >> 12);
            regions.insert(places[i] >> 21);
            if (i > 0) {
                changes += (places[i] >> 12) != (places[i - 1] >> 12);
                backward += places[i] < places[i - 1];
            }
        }
        std::printf(" %s %zu in %zu pages / %zu large, %ld page changes, %ld back, %ld in the main heap, %.0f on "
                    "large pages;",
                    name, places.size(), pages.size(), regions.size(), changes, backward, inMainHeap, onLargePages);
    };
    std::printf("  the player passes' blocks (%s):", when);
    for (const WalkStream& stream : streams)
        print(stream.name, stream.places);
    print("all", together);
    std::printf("\n");
}

}  // namespace rkv_bench
