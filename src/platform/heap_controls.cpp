// The allocator's controls of the GNU C library and the large pages and mappings of Linux.
#include "platform/heap_controls.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace heap_controls {

void setLimits(int mappingThreshold, int arenas)
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, mappingThreshold);
    mallopt(M_ARENA_MAX, arenas);
#else
    (void)mappingThreshold;
    (void)arenas;
#endif
}

void setGrowthStep(int bytes)
{
#if defined(__GLIBC__)
    mallopt(M_TOP_PAD, bytes);
#else
    (void)bytes;
#endif
}

bool trimFreeMemory()
{
#if defined(__GLIBC__)
    return malloc_trim(0) != 0;
#else
    return false;
#endif
}

std::string ownMappings()
{
    std::string maps;
#if defined(__linux__)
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
#endif
    return maps;
}

size_t gatherIntoLargePages(uintptr_t from, uintptr_t to)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
#if defined(MADV_COLLAPSE)
    constexpr int kCollapse = MADV_COLLAPSE;
#else
    constexpr int kCollapse = 25;  // older headers lack the name; an older system refuses the request
#endif
    // Only whole large pages inside the mapping can be gathered.
    const uintptr_t large = uintptr_t(2) << 20;
    const uintptr_t first = (from + large - 1) & ~(large - 1);
    const uintptr_t last = to & ~(large - 1);
    if (last <= first)
        return 0;
    if (madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) != 0)
        return 0;
    return madvise(reinterpret_cast<void*>(first), last - first, kCollapse) == 0 ? last - first : 0;
#else
    (void)from;
    (void)to;
    return 0;
#endif
}

}  // namespace heap_controls
