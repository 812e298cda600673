// The allocator's limits for a long-running program, giving its free memory back to the system, gathering its heaps
// into large pages beside the days, and its growth in large steps during a load.
#include "foundation/free_memory.h"
#include "foundation/game_threads.h"
#include "foundation/routine_clock.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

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

std::vector<ArenaHeapRange> threadArenaRanges(const std::string& maps)
{
    // "from-to perms offset dev inode", and nothing after the inode for an anonymous mapping.
    struct Mapping {
        uintptr_t from = 0;
        uintptr_t to = 0;
        bool writable = false;
        bool reserved = false;  // no access at all
    };
    std::vector<Mapping> anonymous;
    size_t at = 0;
    while (at < maps.size()) {
        size_t end = maps.find('\n', at);
        if (end == std::string::npos)
            end = maps.size();
        const std::string line = maps.substr(at, end - at);
        at = end + 1;
        unsigned long long from = 0, to = 0, offset = 0, inode = 0;
        unsigned major = 0, minor = 0;
        char perms[5] = {};
        int consumed = 0;
        if (std::sscanf(line.c_str(), "%llx-%llx %4s %llx %x:%x %llu%n", &from, &to, perms, &offset, &major, &minor,
                        &inode, &consumed) != 7 ||
            to <= from || inode != 0)
            continue;
        // An anonymous mapping has no name after its inode ([heap], [stack] and the like have).
        const char* rest = line.c_str() + consumed;
        while (*rest == ' ' || *rest == '\t')
            ++rest;
        if (*rest != '\0')
            continue;
        Mapping mapping;
        mapping.from = uintptr_t(from);
        mapping.to = uintptr_t(to);
        mapping.writable = std::strcmp(perms, "rw-p") == 0;
        mapping.reserved = std::strcmp(perms, "---p") == 0;
        anonymous.push_back(mapping);
    }
    std::vector<ArenaHeapRange> ranges;
    for (size_t i = 0; i < anonymous.size(); ++i) {
        const Mapping& mapping = anonymous[i];
        if (!mapping.writable || mapping.from % kArenaHeapBytes != 0 || mapping.to - mapping.from > kArenaHeapBytes)
            continue;
        const uintptr_t stretchEnd = mapping.from + kArenaHeapBytes;
        // Either the heap fills its stretch, or the reserve it grows into follows it up to the stretch's end.
        const bool whole = mapping.to == stretchEnd;
        const bool withReserve = i + 1 < anonymous.size() && anonymous[i + 1].reserved &&
                                 anonymous[i + 1].from == mapping.to && anonymous[i + 1].to == stretchEnd;
        if (whole || withReserve)
            ranges.push_back({mapping.from, mapping.to, stretchEnd});
    }
    return ranges;
}

namespace {

#if defined(__linux__) && defined(MADV_HUGEPAGE)
std::string readOwnMaps()
{
    std::string maps;
    const int file = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return maps;
    char buffer[16384];
    for (;;) {
        const ssize_t got = read(file, buffer, sizeof buffer);
        if (got <= 0)
            break;
        maps.append(buffer, size_t(got));
    }
    close(file);
    return maps;
}

#if defined(MADV_COLLAPSE)
constexpr int kCollapse = MADV_COLLAPSE;
#else
constexpr int kCollapse = 25;  // older headers lack the name; an older system refuses the request
#endif

// Asks for large pages over [adviseFrom, adviseTo) and gathers the whole large pages of [from, to) now; the bytes
// gathered.
size_t gatherRange(uintptr_t adviseFrom, uintptr_t adviseTo, uintptr_t from, uintptr_t to)
{
    // Only whole large pages inside the mapping can be gathered.
    const uintptr_t large = uintptr_t(2) << 20;
    const uintptr_t first = (from + large - 1) & ~(large - 1);
    const uintptr_t last = to & ~(large - 1);
    if (last <= first)
        return 0;
    if (madvise(reinterpret_cast<void*>(adviseFrom), adviseTo - adviseFrom, MADV_HUGEPAGE) != 0)
        return 0;
    return madvise(reinterpret_cast<void*>(first), last - first, kCollapse) == 0 ? last - first : 0;
}
#endif

}  // namespace

size_t gatherMainHeapIntoLargePages()
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    size_t gathered = 0;
    for (const AddressRange& range : mainHeapRanges(readOwnMaps()))
        gathered += gatherRange(range.from, range.to, range.from, range.to);
    return gathered;
#else
    return 0;
#endif
}

size_t gatherThreadArenasIntoLargePages()
{
#if defined(__linux__) && defined(MADV_HUGEPAGE) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    // The reserve is advised with the writable part: the allocator makes it writable as the heap grows, and the
    // part made so keeps the advice.
    const int memory = open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    if (memory < 0)
        return 0;
    size_t gathered = 0;
    for (const ArenaHeapRange& range : threadArenaRanges(readOwnMaps())) {
        // A heap's start holds the allocator's note of it: its arena, the heap before it, its size in use and its
        // writable size, which is the mapping's. Read through the process's memory file, as a heap freed meanwhile
        // may be gone; a stretch of other memory that only looks like a heap in the listing is left alone.
        size_t header[4] = {};
        if (pread(memory, header, sizeof header, off_t(range.from)) != ssize_t(sizeof header))
            continue;
        if (header[0] == 0 || header[3] != range.to - range.from || header[2] == 0 || header[2] > header[3])
            continue;
        gathered += gatherRange(range.from, range.reservedTo, range.from, range.to);
    }
    close(memory);
    return gathered;
#else
    // A sanitizer's allocator keeps no such arenas.
    return 0;
#endif
}

namespace {

// The gathering's thread, waited for before the next one starts and when the program ends.
struct Gathering {
    std::mutex mutex;
    std::thread thread;
    std::atomic<size_t> gathered{0};

    ~Gathering() { wait(); }

    size_t wait()
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!thread.joinable())
            return 0;
        thread.join();
        return gathered.exchange(0);
    }
};

Gathering& gathering()
{
    static Gathering one;
    return one;
}

}  // namespace

void startGatheringHeapsIntoLargePages()
{
    Gathering& one = gathering();
    one.wait();
    // RKV_GATHER_HEAPS=0 leaves the heaps on the system's small pages, for measuring what the gathering buys.
    static const bool off = [] {
        const char* setting = std::getenv("RKV_GATHER_HEAPS");
        return setting && std::strcmp(setting, "0") == 0;
    }();
    if (off)
        return;
    std::lock_guard<std::mutex> lock(one.mutex);
    try {
        one.thread = std::thread([&one] {
            RKV_TIME_ROUTINE("beside the days: gatherHeapsIntoLargePages");
            const size_t main = gatherMainHeapIntoLargePages();
            one.gathered.store(main + gatherThreadArenasIntoLargePages());
        });
    } catch (...) {
        // No thread to be had: the heaps stay as they are until the next change of season.
    }
}

size_t waitForLargePageGathering()
{
    return gathering().wait();
}
