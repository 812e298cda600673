// Work a game played on a game thread leaves for later: what it would write outside its own two clubs and their
// players (a letter, a news item), done after the day's games in the schedule's order; and the recording's waits
// for the games still being played.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

using DeferredWork = std::vector<std::function<void()>>;

namespace deferred_work {
// The queue of the game this thread plays in the day's loop; null outside it.
inline thread_local DeferredWork* t_queue = nullptr;
// While this thread records a game of the day's loop with later games still being played: waits until the game
// of the club given has ended, or with -1 all of them.
inline thread_local const std::function<void(int32_t)>* t_awaitPlaying = nullptr;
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

// Work that reaches clubs other than the recorded game's two (a dismissal and the hirings it sets off move staff
// between clubs) calls this first: while the day's loop records a game as later games are still being played, it
// waits until they have ended, so it finds them all played whatever the threads did; elsewhere it does nothing.
inline void awaitGamesInPlay()
{
    if (const std::function<void(int32_t)>* await = deferred_work::t_awaitPlaying)
        (*await)(-1);
}

// The same for one club's game before the recording reads that club's players' game state (a former team-mate
// on a player's line chemistry may be playing for his new club): waits until the club's game, when it is still
// being played, has ended.
inline void awaitGameOfClub(int32_t clubId)
{
    if (clubId < 0)
        return;  // nobody's player plays no game
    if (const std::function<void(int32_t)>* await = deferred_work::t_awaitPlaying)
        (*await)(clubId);
}

// While it lives, awaitGamesInPlay and awaitGameOfClub on this thread call `await` (with -1 for all games).
class ScopedGamesInPlay
{
public:
    explicit ScopedGamesInPlay(const std::function<void(int32_t)>& await) : previous(deferred_work::t_awaitPlaying)
    {
        deferred_work::t_awaitPlaying = &await;
    }
    ~ScopedGamesInPlay() { deferred_work::t_awaitPlaying = previous; }
    ScopedGamesInPlay(const ScopedGamesInPlay&) = delete;
    ScopedGamesInPlay& operator=(const ScopedGamesInPlay&) = delete;

private:
    const std::function<void(int32_t)>* previous;
};
