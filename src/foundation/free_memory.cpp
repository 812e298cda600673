// The allocator's limits for a long-running program, giving its free memory back to the system, gathering its main
// heap into large pages beside the days, and its growth in large steps during a load.
#include "foundation/free_memory.h"
#include "foundation/game_threads.h"
#include "foundation/routine_clock.h"
#include "platform/heap_controls.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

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

}  // namespace

void setUpAllocator()
{
    // A fixed mapping threshold stops both limits from sliding.
    heap_controls::setLimits(4 * 1024 * 1024, kMostArenas);
}

bool giveBackFreeMemory()
{
    return heap_controls::trimFreeMemory();
}

HeapGrowthInLargeSteps::HeapGrowthInLargeSteps()
{
    if (g_largeStepHolders.fetch_add(1) == 0)
        heap_controls::setGrowthStep(kStepBytes);
}

HeapGrowthInLargeSteps::~HeapGrowthInLargeSteps()
{
    if (g_largeStepHolders.fetch_sub(1) == 1)
        heap_controls::setGrowthStep(kDefaultStepBytes);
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
    size_t gathered = 0;
    for (const AddressRange& range : mainHeapRanges(heap_controls::ownMappings()))
        gathered += heap_controls::gatherIntoLargePages(range.from, range.to);
    return gathered;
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
            one.gathered.store(gatherMainHeapIntoLargePages());
        });
    } catch (...) {
        // No thread to be had: the heaps stay as they are until the next change of season.
    }
}

size_t waitForLargePageGathering()
{
    return gathering().wait();
}
