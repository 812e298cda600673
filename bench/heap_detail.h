// Where the process's resident memory lies: the allocator's arenas (what each holds from the system and how much of
// it is free), its mapped blocks, and the resident pages by kind of mapping, for telling a heap that grows from
// memory the allocator keeps free.
#pragma once

#include "world/players/player_memory.h"
#include "world/stat_lines.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <string>
#include <vector>

namespace rkv_bench {

struct ArenaFigures {
    double systemMiB = 0.0;  // taken from the system
    double freeMiB = 0.0;    // of it free (the bins, the fast bins and the top)
};

struct HeapDetail {
    std::vector<ArenaFigures> arenas;  // the main arena first
    double mappedMiB = 0.0;            // blocks of their own mapping
    double heapRss = 0.0;              // resident pages: the main arena's break area
    double anonRss = 0.0;              // other anonymous mappings (the other arenas, mapped blocks, stacks)
    double fileRss = 0.0;              // the program and its libraries, mapped files
    double stackRss = 0.0;             // the main thread's stack
    double heapLarge = 0.0;            // of the resident heap, the part in large pages
    double anonLarge = 0.0;            // of the other anonymous mappings, the part in large pages
};

// The heap's bytes in use: the allocator's own count, and the chunks of the pools (the lines' and the players'
// records), which it does not count.
inline size_t heapInUseBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd + gameLinePoolBytes() + seasonLinePoolBytes() + playerRecordPoolBytes();
}

namespace heap_detail_internal {

inline double attributeMiB(const char* line, const char* name)
{
    const char* at = std::strstr(line, name);
    if (!at)
        return 0.0;
    at = std::strchr(at + std::strlen(name), '"');
    return at ? std::strtod(at + 1, nullptr) / 1048576.0 : 0.0;
}

}  // namespace heap_detail_internal

inline HeapDetail heapDetail()
{
    using heap_detail_internal::attributeMiB;
    HeapDetail detail;
    char* text = nullptr;
    size_t length = 0;
    if (FILE* out = open_memstream(&text, &length)) {
        malloc_info(0, out);
        std::fclose(out);
    }
    if (text) {
        // One line per element; an arena's figures stand inside its <heap> element, the totals after the last.
        bool inHeap = false;
        ArenaFigures arena;
        for (char* line = std::strtok(text, "\n"); line; line = std::strtok(nullptr, "\n")) {
            if (std::strstr(line, "<heap ")) {
                inHeap = true;
                arena = ArenaFigures();
            } else if (std::strstr(line, "</heap>")) {
                inHeap = false;
                detail.arenas.push_back(arena);
            } else if (inHeap && (std::strstr(line, "type=\"fast\"") || std::strstr(line, "type=\"rest\"")) &&
                       std::strstr(line, "<total ")) {
                arena.freeMiB += attributeMiB(line, "size=");
            } else if (inHeap && std::strstr(line, "<system type=\"current\"")) {
                arena.systemMiB = attributeMiB(line, "size=");
            } else if (!inHeap && std::strstr(line, "type=\"mmap\"")) {
                detail.mappedMiB = attributeMiB(line, "size=");
            }
        }
        std::free(text);
    }
    if (FILE* maps = std::fopen("/proc/self/smaps", "r")) {
        char line[512];
        enum { Heap, Anon, File, Stack } kind = Anon;
        while (std::fgets(line, sizeof line, maps)) {
            unsigned long from = 0, to = 0;
            char perms[8] = {};
            unsigned long offset = 0;
            char device[16] = {};
            unsigned long inode = 0;
            int consumed = 0;
            if (std::sscanf(line, "%lx-%lx %7s %lx %15s %lu %n", &from, &to, perms, &offset, device, &inode,
                            &consumed) >= 6) {
                const char* name = line + consumed;
                if (std::strncmp(name, "[heap]", 6) == 0)
                    kind = Heap;
                else if (std::strncmp(name, "[stack]", 7) == 0)
                    kind = Stack;
                else if (inode != 0)
                    kind = File;
                else
                    kind = Anon;
            } else if (std::strncmp(line, "AnonHugePages:", 14) == 0) {
                const double mib = std::strtod(line + 14, nullptr) / 1024.0;
                if (kind == Heap)
                    detail.heapLarge += mib;
                else if (kind == Anon)
                    detail.anonLarge += mib;
            } else if (std::strncmp(line, "Rss:", 4) == 0) {
                const double mib = std::strtod(line + 4, nullptr) / 1024.0;
                (kind == Heap ? detail.heapRss : kind == Anon ? detail.anonRss : kind == File ? detail.fileRss
                                                                                             : detail.stackRss) += mib;
            }
        }
        std::fclose(maps);
    }
    return detail;
}

// One line: the resident pages by kind, then each arena's system and free MiB.
inline void printHeapDetail(const char* when)
{
    const HeapDetail detail = heapDetail();
    double system = 0.0, free = 0.0;
    for (const ArenaFigures& arena : detail.arenas) {
        system += arena.systemMiB;
        free += arena.freeMiB;
    }
    std::printf("  %s: resident heap %.1f (%.1f in large pages), other anonymous %.1f (%.1f in large pages), "
                "files %.1f, stack %.1f MiB; arenas %zu hold %.1f MiB of which %.1f free, mapped blocks %.1f MiB, "
                "game lines' chunks %.1f MiB (%zu lines), season lines' chunks %.1f MiB (%zu lines); by arena "
                "(held/free):",
                when, detail.heapRss, detail.heapLarge, detail.anonRss, detail.anonLarge, detail.fileRss,
                detail.stackRss, detail.arenas.size(), system, free, detail.mappedMiB, gameLinePoolBytes() / 1048576.0,
                liveGameLines(), seasonLinePoolBytes() / 1048576.0, liveSeasonLines());
    for (const ArenaFigures& arena : detail.arenas)
        std::printf(" %.1f/%.1f", arena.systemMiB, arena.freeMiB);
    std::printf("\n");
}

}  // namespace rkv_bench
