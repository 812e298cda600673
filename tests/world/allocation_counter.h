// Counts heap allocations made while a scope is open, through the address sanitizer's allocation hooks.
#pragma once

#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define RKV_ALLOCATION_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RKV_ALLOCATION_HOOKS 1
#endif
#endif

#ifdef RKV_ALLOCATION_HOOKS
// The sanitizer runtime's own interface; declared here because not every compiler ships its header.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace rkv_test {

// The sanitizer sees every allocation (operator new and malloc alike, Qt's containers included), so the
// count is complete. Without the sanitizer there is nothing to hook and available() is false.
class AllocationCounter
{
public:
    static bool available()
    {
#ifdef RKV_ALLOCATION_HOOKS
        // Hooks cannot be removed again, so they are installed once and only count while a scope is open.
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(&onAllocation, &onFree) != 0;
        return installed;
#else
        return false;
#endif
    }

    AllocationCounter()
    {
        available();
        allocations().store(0);
        counting().store(true);
    }
    ~AllocationCounter() { counting().store(false); }
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    int count() const { return allocations().load(); }

private:
    static std::atomic<int>& allocations()
    {
        static std::atomic<int> value{0};
        return value;
    }
    static std::atomic<bool>& counting()
    {
        static std::atomic<bool> value{false};
        return value;
    }
    static void onAllocation(const volatile void*, std::size_t)
    {
        if (counting().load())
            allocations().fetch_add(1);
    }
    static void onFree(const volatile void*) {}
};

}  // namespace rkv_test
