// The program-wide Mersenne Twister (MT19937), the per-thread choice of the stream draws come from, and the draws built on it.
#pragma once

#include <cstdint>

class RandomGenerator
{
public:
    static constexpr int N = 624;
    static constexpr int M = 397;

    RandomGenerator();  // seeds from the system's random device (or time and clock)
    explicit RandomGenerator(uint32_t s) : next(N) { seed(s); }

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

// The world's own generator: every draw outside a game of the day's loop, and the seeds of those games.
extern RandomGenerator g_WorldRandom;

namespace random_streams {
// The generator this thread draws from: the world's, or a game's own stream while that game is played. A constant
// initialiser, so reading it costs one thread-local load and no initialisation check.
inline thread_local RandomGenerator* t_active = &g_WorldRandom;
}  // namespace random_streams

// g_Random draws from the thread's active generator, so the engine's code reads the same whichever stream it plays
// on.
class ActiveRandom
{
public:
    static RandomGenerator& current() { return *random_streams::t_active; }
    // Code that takes a generator by reference takes the active one.
    operator RandomGenerator&() const { return current(); }
    uint32_t randInt() { return current().randInt(); }
    double rand() { return current().rand(); }
    double randScaled(double n) { return current().randScaled(n); }
    uint32_t randIntUpTo(uint32_t n) { return current().randIntUpTo(n); }
    void seed(uint32_t s) { current().seed(s); }
    void seedArray(const uint32_t (&key)[RandomGenerator::N]) { current().seedArray(key); }
    void seedFromDevice() { current().seedFromDevice(); }
    bool seedFromDeviceFile(const char* path) { return current().seedFromDeviceFile(path); }
    void reload() { current().reload(); }
    void getState(uint32_t (&words)[RandomGenerator::N], int32_t& remaining) const
    {
        current().getState(words, remaining);
    }
    bool setState(const uint32_t (&words)[RandomGenerator::N], int32_t remaining)
    {
        return current().setState(words, remaining);
    }
};

extern ActiveRandom g_Random;

// While it lives, this thread draws from `stream` (a game's own generator); the previous choice comes back after.
class ScopedRandomStream
{
public:
    explicit ScopedRandomStream(RandomGenerator& stream) : previous(random_streams::t_active)
    {
        random_streams::t_active = &stream;
    }
    ~ScopedRandomStream() { random_streams::t_active = previous; }
    ScopedRandomStream(const ScopedRandomStream&) = delete;
    ScopedRandomStream& operator=(const ScopedRandomStream&) = delete;

private:
    RandomGenerator* previous;
};

// A uniform integer in [a, b] drawn from the program-wide generator.
int32_t randomInRange(int32_t a, int32_t b);
