// The table of timed routines and the scope that times one.
#include "foundation/routine_clock.h"

#include <mutex>

namespace routine_clock {
namespace {

std::vector<Routine>& table()
{
    static std::vector<Routine> routines;
    return routines;
}

thread_local Scope* t_innermost = nullptr;

}  // namespace

int placeOf(const char* name)
{
    // Places are made once per call site (a function-local static), possibly from more than one thread.
    static std::mutex guard;
    const std::lock_guard<std::mutex> lock(guard);
    std::vector<Routine>& routines = table();
    for (size_t i = 0; i < routines.size(); ++i)
        if (routines[i].name == name)
            return int(i);
    Routine routine;
    routine.name = name;
    routines.push_back(routine);
    return int(routines.size() - 1);
}

const std::vector<Routine>& routines()
{
    return table();
}

void clear()
{
    for (Routine& routine : table()) {
        routine.totalNs = 0;
        routine.ownNs = 0;
        routine.calls = 0;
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
    if (m_outer)
        m_outer->m_innerNs += spent;
    Routine& routine = table()[size_t(m_place)];
    routine.totalNs += spent;
    routine.ownNs += spent - m_innerNs;
    ++routine.calls;
}

}  // namespace routine_clock
