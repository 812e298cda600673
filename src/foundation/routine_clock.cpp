// The table of timed routines and the scope that times one.
#include "foundation/routine_clock.h"

#include <atomic>
#include <mutex>

namespace routine_clock {
namespace {

// A fixed table, so that a place stays where it is while other threads time their routines.
constexpr int kPlaces = 256;

// Adds up wall time per routine in a fixed table shared by all threads. placeOf gives a name its
// index, a Scope adds its lifetime to that place when it ends, and routines() and clear() read or
// zero the places in use. Scopes nest through a per-thread pointer to the innermost one.
struct Place {
    std::atomic<const char*> name{nullptr};
    std::atomic<int64_t> totalNs{0};
    std::atomic<int64_t> ownNs{0};
    std::atomic<int64_t> calls{0};
};

Place g_places[kPlaces];
std::atomic<int> g_used{0};

thread_local Scope* t_innermost = nullptr;

}  // namespace

int placeOf(const char* name)
{
    // Places are made once per call site (a function-local static), possibly from more than one thread.
    static std::mutex guard;
    const std::lock_guard<std::mutex> lock(guard);
    const int used = g_used.load(std::memory_order_relaxed);
    // Compares pointers, not characters: equal text at two addresses gets two places.
    for (int i = 0; i < used; ++i)
        if (g_places[i].name.load(std::memory_order_relaxed) == name)
            return i;
    if (used == kPlaces)
        return -1;
    g_places[used].name.store(name, std::memory_order_relaxed);
    // Released after the name is stored, so a reader that acquires the new count also sees the
    // name.
    g_used.store(used + 1, std::memory_order_release);
    return used;
}

std::vector<Routine> routines()
{
    std::vector<Routine> out;
    const int used = g_used.load(std::memory_order_acquire);
    for (int i = 0; i < used; ++i) {
        Routine routine;
        routine.name = g_places[i].name.load(std::memory_order_relaxed);
        // The counters are read one by one, so a scope ending meanwhile may show in some only.
        routine.totalNs = g_places[i].totalNs.load(std::memory_order_relaxed);
        routine.ownNs = g_places[i].ownNs.load(std::memory_order_relaxed);
        routine.calls = g_places[i].calls.load(std::memory_order_relaxed);
        out.push_back(routine);
    }
    return out;
}

void clear()
{
    const int used = g_used.load(std::memory_order_acquire);
    for (int i = 0; i < used; ++i) {
        g_places[i].totalNs.store(0, std::memory_order_relaxed);
        g_places[i].ownNs.store(0, std::memory_order_relaxed);
        g_places[i].calls.store(0, std::memory_order_relaxed);
    }
}

Scope::Scope(int place) : m_place(place), m_outer(t_innermost), m_start(std::chrono::steady_clock::now())
{
    t_innermost = this;
}

Scope::~Scope()
{
    const int64_t spent =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - m_start).count();
    t_innermost = m_outer;
    // Comes before the place check, so a scope at place -1 still leaves the outer scope's own
    // time.
    if (m_outer)
        m_outer->m_innerNs += spent;
    if (m_place < 0)
        return;
    Place& place = g_places[m_place];
    place.totalNs.fetch_add(spent, std::memory_order_relaxed);
    // A 10 ms scope around inner ones of 3 and 4 ms adds 10 to its total and 3 here.
    place.ownNs.fetch_add(spent - m_innerNs, std::memory_order_relaxed);
    place.calls.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace routine_clock
