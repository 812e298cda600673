// The calling thread's counters over a span of work: the processor's instructions, cycles, address-cache and
// last-level cache misses where the system offers them, and always its CPU time, page faults and the times it was
// switched away from, so that a report can tell more work from slower memory and from a busy machine.
#pragma once

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace rkv_bench {

// What the counters added up over the spans measured.
struct CounterFigures {
    // The processor's, -1 where it is not counted here.
    int64_t instructions = -1;
    int64_t cycles = -1;
    int64_t addressCacheMisses = -1;  // data loads that missed the address translation cache
    int64_t lastLevelMisses = -1;     // loads that missed the last-level cache
    // The system's, always counted.
    int64_t cpuNs = 0;            // the thread's own CPU time
    int64_t minorFaults = 0;      // pages first touched or moved
    int64_t majorFaults = 0;      // pages read from disk
    int64_t switchedAway = 0;     // involuntary: another thread took the processor (a busy machine)
    int64_t waited = 0;           // voluntary: the thread waited (for the game threads, a lock, the disk)
};

// Counts on the thread that makes it, from `begin()` to `end()`, span after span; the processor's counters run only
// inside the spans. Where the system gives no processor counters (a virtual machine without them, a kernel that
// forbids them), `hardware()` is false and `why()` tells; the rest is counted all the same.
class ThreadCounters
{
public:
    ThreadCounters()
    {
        static const struct {
            uint32_t type;
            uint64_t config;
        } kEvents[kKinds] = {
            {PERF_TYPE_HARDWARE, PERF_COUNT_HW_INSTRUCTIONS},
            {PERF_TYPE_HARDWARE, PERF_COUNT_HW_CPU_CYCLES},
            {PERF_TYPE_HW_CACHE, PERF_COUNT_HW_CACHE_DTLB | (PERF_COUNT_HW_CACHE_OP_READ << 8) |
                                     (PERF_COUNT_HW_CACHE_RESULT_MISS << 16)},
            {PERF_TYPE_HW_CACHE, PERF_COUNT_HW_CACHE_LL | (PERF_COUNT_HW_CACHE_OP_READ << 8) |
                                     (PERF_COUNT_HW_CACHE_RESULT_MISS << 16)},
        };
        for (int k = 0; k < kKinds; ++k) {
            perf_event_attr attr;
            std::memset(&attr, 0, sizeof attr);
            attr.size = sizeof attr;
            attr.type = kEvents[k].type;
            attr.config = kEvents[k].config;
            attr.disabled = 1;
            // The program's own work: the kernel's side may be closed to an unprivileged user.
            attr.exclude_kernel = 1;
            attr.exclude_hv = 1;
            attr.read_format = PERF_FORMAT_TOTAL_TIME_ENABLED | PERF_FORMAT_TOTAL_TIME_RUNNING;
            m_fd[k] = int(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
            if (m_fd[k] < 0 && m_why.empty())
                m_why = std::string(k < 2 ? "no processor counters on this machine ("
                                          : "no cache counters on this machine (") +
                        std::strerror(errno) + ")";
        }
    }
    ~ThreadCounters()
    {
        for (int fd : m_fd)
            if (fd >= 0)
                close(fd);
    }
    ThreadCounters(const ThreadCounters&) = delete;
    ThreadCounters& operator=(const ThreadCounters&) = delete;

    bool hardware() const { return m_fd[0] >= 0 && m_fd[1] >= 0; }
    // Empty when every counter opened.
    const std::string& why() const { return m_why; }

    void begin()
    {
        m_start = systemNow();
        for (int fd : m_fd)
            if (fd >= 0)
                ioctl(fd, PERF_EVENT_IOC_ENABLE, 0);
    }
    void end()
    {
        for (int fd : m_fd)
            if (fd >= 0)
                ioctl(fd, PERF_EVENT_IOC_DISABLE, 0);
        const CounterFigures now = systemNow();
        m_system.cpuNs += now.cpuNs - m_start.cpuNs;
        m_system.minorFaults += now.minorFaults - m_start.minorFaults;
        m_system.majorFaults += now.majorFaults - m_start.majorFaults;
        m_system.switchedAway += now.switchedAway - m_start.switchedAway;
        m_system.waited += now.waited - m_start.waited;
    }

    // Everything since the last `reset()`.
    CounterFigures figures() const
    {
        CounterFigures out = m_system;
        int64_t* const hardwareFigures[kKinds] = {&out.instructions, &out.cycles, &out.addressCacheMisses,
                                                  &out.lastLevelMisses};
        for (int k = 0; k < kKinds; ++k) {
            if (m_fd[k] < 0)
                continue;
            uint64_t values[3] = {0, 0, 0};  // the count, its time enabled and its time on the processor
            if (read(m_fd[k], values, sizeof values) != ssize_t(sizeof values))
                continue;
            // A counter shared out among more events than the processor has counters ran only part of the time.
            const double share = values[2] > 0 && values[2] < values[1] ? double(values[1]) / double(values[2]) : 1.0;
            *hardwareFigures[k] = int64_t(double(values[0]) * share);
        }
        return out;
    }
    void reset()
    {
        for (int fd : m_fd)
            if (fd >= 0)
                ioctl(fd, PERF_EVENT_IOC_RESET, 0);
        m_system = CounterFigures();
    }

private:
    static constexpr int kKinds = 4;

    static CounterFigures systemNow()
    {
        CounterFigures now;
        timespec cpu{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        now.cpuNs = int64_t(cpu.tv_sec) * 1000000000 + cpu.tv_nsec;
        rusage usage{};
        if (getrusage(RUSAGE_THREAD, &usage) == 0) {
            now.minorFaults = usage.ru_minflt;
            now.majorFaults = usage.ru_majflt;
            now.switchedAway = usage.ru_nivcsw;
            now.waited = usage.ru_nvcsw;
        }
        return now;
    }

    int m_fd[kKinds] = {-1, -1, -1, -1};
    std::string m_why;
    CounterFigures m_start;
    CounterFigures m_system;
};

// The figures as one line's end: the processor's counters (or why there are none) and the system's.
inline void printCounterFigures(const CounterFigures& f, const std::string& why)
{
    if (f.instructions >= 0 && f.cycles >= 0) {
        std::printf(" instructions %.3f G, cycles %.3f G (%.2f a cycle)", f.instructions / 1e9, f.cycles / 1e9,
                    f.cycles > 0 ? double(f.instructions) / double(f.cycles) : 0.0);
        if (f.addressCacheMisses >= 0)
            std::printf(", address-cache misses %.2f M", f.addressCacheMisses / 1e6);
        if (f.lastLevelMisses >= 0)
            std::printf(", last-level misses %.2f M", f.lastLevelMisses / 1e6);
        std::printf(";");
    }
    if (!why.empty())
        std::printf(" %s;", why.c_str());
    std::printf(" the main thread's CPU %.3f s, %.1f k page faults (%ld from disk), switched away %ld times, waited %ld "
                "times",
                f.cpuNs / 1e9, f.minorFaults / 1e3, long(f.majorFaults), long(f.switchedAway), long(f.waited));
}

}  // namespace rkv_bench
