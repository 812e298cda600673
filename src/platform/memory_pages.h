// The system's page mappings for memory the program manages itself: address room reserved on an alignment, pages
// handed back, and large pages asked for.
#pragma once

#include <cstddef>

namespace memory_pages {

// Whether the system maps pages for the program (a Unix system); without it the callers take aligned heap blocks.
#if defined(__unix__) || defined(__APPLE__)
constexpr bool kMapped = true;
#else
constexpr bool kMapped = false;
#endif

// Address room of `bytes` on a multiple of `align` (a power of two), its pages taken from the system only as they are
// first touched. Throws std::bad_alloc when the system gives none.
void* reserveAligned(size_t bytes, size_t align);
// Gives room reserveAligned() handed out back to the system.
void release(void* at, size_t bytes) noexcept;
// Hands the pages of [at, at + bytes) back to the system, keeping the room: the next touch reads zeros.
void dropContents(void* at, size_t bytes) noexcept;
// Asks the system to back [at, at + bytes) with large pages: true when it took the request.
bool adviseLarge(void* at, size_t bytes) noexcept;

}  // namespace memory_pages
