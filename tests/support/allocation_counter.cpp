// The allocation counter: sanitizer allocation hooks in sanitized builds, C library wrappers elsewhere.
#include "support/allocation_counter.h"

#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define RKV_ASAN 1
#elif defined(__SANITIZE_THREAD__)
// The thread checker has the same hooks, and replaces malloc itself: wrappers would run before it is set up.
#define RKV_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RKV_ASAN 1
#endif
#endif

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
std::atomic<int> g_stacksLeft{0};

}  // namespace

#ifdef RKV_ASAN

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, size_t),
                                                         void (*freeHook)(const volatile void*));
extern "C" void __sanitizer_print_stack_trace();

namespace {

void onMalloc(const volatile void*, size_t)
{
    if (!g_counting.load(std::memory_order_relaxed))
        return;
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (g_stacksLeft.load(std::memory_order_relaxed) > 0) {
        g_stacksLeft.fetch_sub(1, std::memory_order_relaxed);
        __sanitizer_print_stack_trace();
    }
}

void onFree(const volatile void*) {}

bool installHooks()
{
    // Hooks cannot be removed again, so they are installed once and only count while a counter lives.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
    return installed;
}

}  // namespace

#else

// Wrappers around the C library's allocator; operator new of the C++ library allocates through malloc, so
// both are counted.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void __libc_free(void* pointer);

void* malloc(size_t size)
{
    if (g_counting.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size)
{
    if (g_counting.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, size_t size)
{
    if (g_counting.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}

void free(void* pointer)
{
    __libc_free(pointer);
}
}

namespace {
bool installHooks()
{
    return true;
}
}  // namespace

#endif

namespace rkv_test {

bool AllocationCounter::available()
{
    return installHooks();
}

AllocationCounter::AllocationCounter(int stacksToPrint)
{
    installHooks();
    g_allocations.store(0);
    g_stacksLeft.store(stacksToPrint);
    g_counting.store(true);
}

AllocationCounter::~AllocationCounter()
{
    g_counting.store(false);
}

long AllocationCounter::count() const
{
    return g_allocations.load();
}

}  // namespace rkv_test
