// The day's routine clock: each timed scope's calls, its time with what it calls and its own time without the
// timed scopes inside it.
#include "foundation/routine_clock.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The result points into the caller's vector, so that vector must outlive it. A name that was
// never timed gives null, which the tests assert against before reading any counts.
const routine_clock::Routine* routineNamed(const std::vector<routine_clock::Routine>& routines, const char* name)
{
    const auto found = std::find_if(routines.begin(), routines.end(),
                                    [name](const routine_clock::Routine& routine) { return routine.name == name; });
    return found == routines.end() ? nullptr : &*found;
}

const char* const kOuter = "routine clock test: outer";
const char* const kInner = "routine clock test: inner";

void inner()
{
    RKV_TIME_ROUTINE(kInner);
}

void outer(int inners)
{
    // The outer scope opens before the loop, so each inner scope starts and ends within it and its
    // time is taken off the outer's own time.
    RKV_TIME_ROUTINE(kOuter);
    for (int i = 0; i < inners; ++i)
        inner();
}

}  // namespace

TEST(RoutineClock, NestedScopesCountTheirCallsAndTheOuterOwnTimeLeavesOutTheInner)
{
    routine_clock::clear();
    outer(3);
    outer(2);
    // The list stays in a named local because o and i point into its elements.
    const std::vector<routine_clock::Routine> routines = routine_clock::routines();
    const routine_clock::Routine* o = routineNamed(routines, kOuter);
    const routine_clock::Routine* i = routineNamed(routines, kInner);
    ASSERT_NE(o, nullptr);
    ASSERT_NE(i, nullptr);
    // Two runs of outer give 2 calls; their loops give 3 + 2 = 5 calls of inner.
    EXPECT_EQ(o->calls, 2);
    EXPECT_EQ(i->calls, 5);
    EXPECT_EQ(i->ownNs, i->totalNs) << "nothing timed inside the inner scope";
    EXPECT_GE(o->totalNs, i->totalNs) << "the outer time holds the inner's";
    EXPECT_EQ(o->ownNs, o->totalNs - i->totalNs) << "the outer's own time is what the inner scopes left";
    EXPECT_GE(o->ownNs, 0);

    // Clearing zeroes the figures but keeps the entries, so a fresh list still finds the outer
    // name.
    routine_clock::clear();
    const std::vector<routine_clock::Routine> cleared = routine_clock::routines();
    const routine_clock::Routine* again = routineNamed(cleared, kOuter);
    ASSERT_NE(again, nullptr) << "the places stay";
    EXPECT_EQ(again->calls, 0);
    EXPECT_EQ(again->totalNs, 0);
    EXPECT_EQ(again->ownNs, 0);
}
