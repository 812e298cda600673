// The allocator's limits for a long-running program, giving its free memory back to the system, gathering its main
// heap into large pages, and its growth in large steps during a load.
#include "foundation/free_memory.h"
#include "foundation/game_threads.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// The main thread's arena, one for each game thread there can be (kMaxGameThreads) and one more. Without a bound,
// each save and load starts threads that take arenas of their own, up to eight for each core, and the blocks those
// threads free stay resident in them, unused until the next save, all through the season's games: more of them each
// season as the files grow. Bounded, the save's and the load's threads take the arenas the game threads use between
// the days, where the next days' games reuse what they freed.
constexpr int kMostArenas = kMaxGameThreads + 2;

// The allocator's own step, which it starts with.
constexpr int kDefaultStepBytes = 128 << 10;
// Holders at once (a load and a test's own load may overlap only on one thread, but the count keeps it plain).
std::atomic<int> g_largeStepHolders{0};

void setGrowthStep(int bytes)
{
#if defined(__GLIBC__)
    mallopt(M_TOP_PAD, bytes);
#else
    (void)bytes;
#endif
}

}  // namespace

void setUpAllocator()
{
#if defined(__GLIBC__)
    // A fixed mapping threshold stops both limits from sliding.
    mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
    mallopt(M_ARENA_MAX, kMostArenas);
#endif
}

bool giveBackFreeMemory()
{
#if defined(__GLIBC__)
    return malloc_trim(0) != 0;
#else
    return false;
#endif
}

HeapGrowthInLargeSteps::HeapGrowthInLargeSteps()
{
    if (g_largeStepHolders.fetch_add(1) == 0)
        setGrowthStep(kStepBytes);
}

HeapGrowthInLargeSteps::~HeapGrowthInLargeSteps()
{
    if (g_largeStepHolders.fetch_sub(1) == 1)
        setGrowthStep(kDefaultStepBytes);
}

std::vector<AddressRange> mainHeapRanges(const std::string& maps)
{
    std::vector<AddressRange> ranges;
    size_t at = 0;
    while (at < maps.size()) {
        size_t end = maps.find('\n', at);
        if (end == std::string::npos)
            end = maps.size();
        const std::string line = maps.substr(at, end - at);
        at = end + 1;
        // "from-to perms offset dev inode   [heap]"
        if (line.size() < 6 || line.compare(line.size() - 6, 6, "[heap]") != 0)
            continue;
        char* next = nullptr;
        const unsigned long long from = std::strtoull(line.c_str(), &next, 16);
        if (!next || *next != '-')
            continue;
        const unsigned long long to = std::strtoull(next + 1, &next, 16);
        if (!next || *next != ' ' || to <= from || std::strncmp(next + 1, "rw", 2) != 0)
            continue;
        ranges.push_back({uintptr_t(from), uintptr_t(to)});
    }
    return ranges;
}

size_t gatherMainHeapIntoLargePages()
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    const int file = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return 0;
    std::string maps;
    char buffer[16384];
    for (;;) {
        const ssize_t got = read(file, buffer, sizeof buffer);
        if (got <= 0)
            break;
        maps.append(buffer, size_t(got));
    }
    close(file);
#if defined(MADV_COLLAPSE)
    constexpr int kCollapse = MADV_COLLAPSE;
#else
    constexpr int kCollapse = 25;  // older headers lack the name; an older system refuses the request
#endif
    size_t gathered = 0;
    for (const AddressRange& range : mainHeapRanges(maps)) {
        // Only whole large pages inside the mapping can be gathered.
        const uintptr_t large = uintptr_t(2) << 20;
        const uintptr_t from = (range.from + large - 1) & ~(large - 1);
        const uintptr_t to = range.to & ~(large - 1);
        if (to <= from)
            continue;
        if (madvise(reinterpret_cast<void*>(range.from), range.to - range.from, MADV_HUGEPAGE) != 0)
            continue;
        if (madvise(reinterpret_cast<void*>(from), to - from, kCollapse) == 0)
            gathered += to - from;
    }
    return gathered;
#else
    return 0;
#endif
}
