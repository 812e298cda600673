// The page mappings on a Unix system, and the answers of a system without them.
#include "platform/memory_pages.h"

#include <cstdint>
#include <new>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#endif

namespace memory_pages {

#if defined(__unix__) || defined(__APPLE__)
// Takes room straight from the system's page mappings, cuts it to an alignment, and passes later
// requests about such ranges on to the system. Where the system has no such mappings, reserving
// throws and the other calls do nothing.
void* reserveAligned(size_t bytes, size_t align)
{
    // The room and one alignment more, then the ends cut off.
    void* mapped =
        mmap(nullptr, bytes + align, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const uintptr_t from = reinterpret_cast<uintptr_t>(mapped);
    // Rounds up to the next multiple of align. With from 0x7000, align 0x4000 and bytes 0x8000,
    // aligned is 0x8000: 0x1000 goes from the front, and of the end at 0x13000 the 0x3000 past
    // 0x10000.
    const uintptr_t aligned = (from + align - 1) & ~uintptr_t(align - 1);
    if (aligned > from)
        munmap(mapped, aligned - from);
    const uintptr_t tail = aligned + bytes;
    const uintptr_t end = from + bytes + align;
    if (end > tail)
        munmap(reinterpret_cast<void*>(tail), end - tail);
    return reinterpret_cast<void*>(aligned);
}

void release(void* at, size_t bytes) noexcept
{
    munmap(at, bytes);
}

void dropContents(void* at, size_t bytes) noexcept
{
    madvise(at, bytes, MADV_DONTNEED);
}

bool adviseLarge(void* at, size_t bytes) noexcept
{
#if defined(MADV_HUGEPAGE)
    return madvise(at, bytes, MADV_HUGEPAGE) == 0;
#else
    (void)at;
    (void)bytes;
    return false;
#endif
}
#else
void* reserveAligned(size_t, size_t)
{
    throw std::bad_alloc();
}

void release(void*, size_t) noexcept {}

void dropContents(void*, size_t) noexcept {}

bool adviseLarge(void*, size_t) noexcept
{
    return false;
}
#endif

}  // namespace memory_pages
