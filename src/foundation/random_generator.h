// The program-wide Mersenne Twister (MT19937) and the draws built on it.
#pragma once

#include <cstdint>

class RandomGenerator
{
public:
    static constexpr int N = 624;
    static constexpr int M = 397;

    RandomGenerator();  // seeds from the system's random device (or time and clock)

    // The words are tempered once for the whole block when they are made (a loop the compiler does four words at
    // a time), so a draw is only the look-up of the next one.
    uint32_t randInt()
    {
        if (next == N)
            reload();
        return tempered[next++];
    }
    // Closed interval [0, 1]: the divisor is 2^32 - 1, so both 0.0 and 1.0 occur.
    double rand() { return double(randInt()) * 2.3283064370807974e-10; }
    double randScaled(double n) { return rand() * n; }
    uint32_t randIntUpTo(uint32_t n);

    void seed(uint32_t s);
    void seedArray(const uint32_t (&key)[N]);
    static uint32_t hashTimeClock(int64_t t, int32_t c);
    void seedFromDevice();
    // Seeds from a readable random device; false (generator untouched) when it cannot deliver a full key.
    bool seedFromDeviceFile(const char* path);
    void reload();

    // The whole state, for a saved game: the words and how many of them are still to be drawn before the next
    // reload. A generator set to that state draws what this one draws next.
    void getState(uint32_t (&words)[N], int32_t& remaining) const;
    // Takes a state getState gave; false, the generator untouched, when `remaining` lies outside 0 to N.
    bool setState(const uint32_t (&words)[N], int32_t remaining);

    // The seed hash's call counter, exposed so tests can start from a known value.
    static uint32_t& hashCounter();

private:
    // Every word of the state run through the output tempering; made wherever the words change (the refill,
    // seed, setState), the only writers of `state`.
    void temperWords();

    uint32_t state[N];
    uint32_t tempered[N];
    int32_t next;  // the place of the next word to draw; N once the block is drawn (the words left are N - next)
};

extern RandomGenerator g_Random;

// A uniform integer in [a, b] drawn from the program-wide generator.
int32_t randomInRange(int32_t a, int32_t b);
