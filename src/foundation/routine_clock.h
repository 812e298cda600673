// The day's routines timed as they run: each named routine's wall time, its own and with what it calls, for the
// reports that tell where a day's work grows.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace routine_clock {

struct Routine {
    const char* name = nullptr;
    int64_t totalNs = 0;  // with the timed routines it calls
    int64_t ownNs = 0;    // without them
    int64_t calls = 0;
};

// The place of a routine in the table, made on its first call (names are string literals, kept by pointer); -1
// once the table is full, and the routine goes untimed.
int placeOf(const char* name);
// Every routine timed so far, in the order of their first call, as they stand.
std::vector<Routine> routines();
// Sets every routine's time and calls back to nothing (the places stay).
void clear();

// Times the scope it lives in on the calling thread; scopes nest, and a scope's own time leaves out the time of
// the timed scopes inside it. Two clock reads a scope: cheap beside any routine worth timing. A routine that runs
// on the game threads too adds up there as well.
class Scope
{
public:
    explicit Scope(int place);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    int m_place;
    int64_t m_innerNs = 0;
    Scope* m_outer;
    std::chrono::steady_clock::time_point m_start;
};

}  // namespace routine_clock

#define RKV_ROUTINE_CLOCK_JOIN2(a, b) a##b
#define RKV_ROUTINE_CLOCK_JOIN(a, b) RKV_ROUTINE_CLOCK_JOIN2(a, b)
// Times the rest of the enclosing scope under the given name.
#define RKV_TIME_ROUTINE(name)                                                                                    \
    static const int RKV_ROUTINE_CLOCK_JOIN(rkvRoutinePlace, __LINE__) = routine_clock::placeOf(name);            \
    const routine_clock::Scope RKV_ROUTINE_CLOCK_JOIN(rkvRoutineScope, __LINE__)(                                 \
        RKV_ROUTINE_CLOCK_JOIN(rkvRoutinePlace, __LINE__))
