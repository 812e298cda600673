// The allocator's limits for a long game, giving the memory it holds free back to the system and gathering its main
// heap into large pages beside the days, and letting its arenas grow in large steps while a load builds the world.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Sets the allocator up for a program that runs for hours: called first thing in main(). Blocks of 4 MiB or more
// (a save's encoded files, a load's file bytes) get mappings of their own, given back when freed, and the free top
// of every arena goes back to the system once it passes 128 KiB. Left to itself, the allocator raises both limits
// after the first such block is freed, and then a save's blocks of up to 32 MiB stay in the threads' arenas,
// resident and unused, save after save. The arenas are at most ten: one for each game thread there can be, and two
// more.
void setUpAllocator();

// Hands the pages of every arena's free blocks back to the system (they stay the allocator's to reuse). A season
// of games leaves some 180 MB of its games' events and box-score lines in the game threads' arenas, freed at the
// change of season; without this the process would hold them until the next season has filled them again. True
// when any memory went back.
bool giveBackFreeMemory();

// While one is held, the allocator takes memory from the system in steps of many megabytes instead of a few hundred
// kilobytes. A load builds a long career's hundreds of megabytes of records on eight threads at once; in small steps
// each thread's arena grows hundreds of times, and every growth waits for the page faults of all the others. The
// pages a step takes are only reserved until they are written, so the resident memory does not grow with the step.
// The default step comes back when the last one is let go.
class HeapGrowthInLargeSteps
{
public:
    HeapGrowthInLargeSteps();
    ~HeapGrowthInLargeSteps();
    HeapGrowthInLargeSteps(const HeapGrowthInLargeSteps&) = delete;
    HeapGrowthInLargeSteps& operator=(const HeapGrowthInLargeSteps&) = delete;

    // The step the allocator grows by while one is held, in bytes.
    static constexpr int kStepBytes = 32 << 20;
};

// A stretch of the address space, [from, to).
struct AddressRange
{
    uintptr_t from = 0;
    uintptr_t to = 0;
};

// The main heap's mappings in a listing of the process's mappings (the text of /proc/self/maps).
std::vector<AddressRange> mainHeapRanges(const std::string& maps);

// Asks the system to back the main heap, where the history a world keeps for good lies, with large pages, and to
// gather its pages into large ones now: a world that has played for years reads its history all over a heap of
// hundreds of MiB, and on small pages each record's first read waits on address translation. Harmless where the
// system has no large pages or refuses (nothing changes then). Returns the bytes the system gathered.
size_t gatherMainHeapIntoLargePages();

// Gathers the main heap into large pages on a thread of its own, and returns at
// once: the gathering takes some 0.3 s of a loaded world's first change of season, which the days that follow no
// longer wait for (the system's gathering is safe beside the program's own reads and writes). A gathering still
// running is waited for first; the last one is waited for when the program ends. Its own wall time is timed as
// "beside the days: gatherHeapsIntoLargePages". With RKV_GATHER_HEAPS=0 in the environment nothing is gathered.
void startGatheringHeapsIntoLargePages();
// Waits for the gathering started last, if one runs; returns the bytes it gathered (0 when none was started since
// the last wait).
size_t waitForLargePageGathering();
