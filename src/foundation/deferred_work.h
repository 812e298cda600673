// Work a game played on a game thread leaves for later: what it would write outside its own two clubs and their
// players (a letter, a news item), done after the day's games in the schedule's order.
#pragma once

#include <functional>
#include <utility>
#include <vector>

using DeferredWork = std::vector<std::function<void()>>;

namespace deferred_work {
// The queue of the game this thread plays in the day's loop; null outside it.
inline thread_local DeferredWork* t_queue = nullptr;
}  // namespace deferred_work

// Does `work` now or, while this thread plays a game of the day's loop, after the day's games: the letters of
// games played at once then reach the inbox in the schedule's order, not in the order the threads finish.
inline void doOrDefer(std::function<void()> work)
{
    if (deferred_work::t_queue)
        deferred_work::t_queue->push_back(std::move(work));
    else
        work();
}

// While it lives, the work this thread's game leaves goes to `queue`.
class ScopedDeferredWork
{
public:
    explicit ScopedDeferredWork(DeferredWork& queue) : previous(deferred_work::t_queue) { deferred_work::t_queue = &queue; }
    ~ScopedDeferredWork() { deferred_work::t_queue = previous; }
    ScopedDeferredWork(const ScopedDeferredWork&) = delete;
    ScopedDeferredWork& operator=(const ScopedDeferredWork&) = delete;

private:
    DeferredWork* previous;
};
