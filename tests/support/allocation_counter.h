// Counts the heap allocations a piece of code makes, for the tests that promise none.
#pragma once

namespace rkv_test {

// While an object lives, every heap allocation of the program (operator new and malloc alike, Qt's containers
// included) is counted. Under AddressSanitizer the sanitizer's allocation hooks count; elsewhere this test
// binary puts counting wrappers around the C library's allocator. Objects must not overlap.
class AllocationCounter
{
public:
    // The first `stacksToPrint` allocations print their call stack (sanitized builds only), to find the
    // allocating code.
    explicit AllocationCounter(int stacksToPrint = 0);

    // Whether allocations can be counted at all: the sanitizer accepted the hooks, or the C library's
    // allocator is wrapped. Tests that promise "allocates nothing" skip when it is false.
    static bool available();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    long count() const;
};

}  // namespace rkv_test
