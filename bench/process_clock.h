// The process's wall clock and CPU time, in milliseconds, for the season and window reports.
#pragma once

#include <ctime>

struct Clock {
    double wall = 0.0;
    double cpu = 0.0;
    static Clock now()
    {
        timespec wall{}, cpu{};
        clock_gettime(CLOCK_MONOTONIC, &wall);
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        return {wall.tv_sec * 1e3 + wall.tv_nsec / 1e6, cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6};
    }
    Clock operator-(const Clock& o) const { return {wall - o.wall, cpu - o.cpu}; }
    Clock& operator+=(const Clock& o)
    {
        wall += o.wall;
        cpu += o.cpu;
        return *this;
    }
};
