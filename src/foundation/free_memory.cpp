// The allocator's limits for a long-running program, giving its free memory back to the system, and its growth in
// large steps during a load.
#include "foundation/free_memory.h"

#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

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
