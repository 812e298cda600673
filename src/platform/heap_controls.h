// The system allocator's controls and the process's own mappings: what a C library and kernel that have them offer,
// and answers of nothing where they do not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace heap_controls {

// Blocks of `mappingThreshold` bytes or more get mappings of their own, and the allocator keeps at most `arenas`
// arenas (a fixed threshold also stops it from raising its own limits).
void setLimits(int mappingThreshold, int arenas);
// The extra memory the allocator takes from the system each time an arena grows, in bytes.
void setGrowthStep(int bytes);
// Hands the pages of every arena's free blocks back to the system: true when any went back.
bool trimFreeMemory();
// The listing of the process's mappings (the text of /proc/self/maps); empty where the system gives none.
std::string ownMappings();
// Asks the system to back [from, to) with large pages and to gather the whole large pages inside it now; the bytes
// gathered (0 where the system has no large pages or refuses).
size_t gatherIntoLargePages(uintptr_t from, uintptr_t to);

}  // namespace heap_controls
