// The program-wide logo counters that the trace log reports when the program closes.
#pragma once

#include <cstdint>

// Each counter stops at 2147483647.
struct LogoCounters
{
    int32_t readFromDisk = 0;
    int32_t readFromMemory = 0;
    int32_t createdRandom = 0;
};

extern LogoCounters g_LogoCounters;

// Adds one to a counter unless it already stands at its maximum.
void countLogo(int32_t& counter);

// The three counters as lines of the trace log ("Logos read from disk: %1", "Logos read from memory: %1",
// "Logos created (random): %1"), for the program's close; nothing while trace mode is off.
void writeLogoCountersToTrace();
