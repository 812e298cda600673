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
