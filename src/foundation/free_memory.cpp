// The allocator's limits for a long-running program, and giving its free memory back to the system.
#include "foundation/free_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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
