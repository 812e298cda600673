// Giving the allocator's free memory back to the system.
#include "foundation/free_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

bool giveBackFreeMemory()
{
#if defined(__GLIBC__)
    return malloc_trim(0) != 0;
#else
    return false;
#endif
}
