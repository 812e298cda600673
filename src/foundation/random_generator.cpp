// The program-wide Mersenne Twister: seeding, reload and ranged draws.
#include "foundation/random_generator.h"

#include <cstdio>
#include <ctime>

namespace {

inline uint32_t twist(uint32_t m, uint32_t u, uint32_t v)
{
    // The odd word's constant picked by a mask (all ones when v is odd), which takes no test.
    return m ^ (((u & 0x80000000u) | (v & 0x7FFFFFFFu)) >> 1) ^ ((0u - (v & 1u)) & 0x9908B0DFu);
}

// The published output tempering of one word.
inline uint32_t temper(uint32_t y)
{
    y ^= (y >> 11);
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    return y ^ (y >> 18);
}

}  // namespace

RandomGenerator g_WorldRandom;
ActiveRandom g_Random;

RandomGenerator::RandomGenerator() : next(N)
{
    seedFromDevice();
}

uint32_t& RandomGenerator::hashCounter()
{
    static uint32_t differ = 0;
    return differ;
}

namespace {

// The refill of a block: each new word is made and tempered in the same pass. Written once and compiled twice
// below, for every processor and for those with 256-bit integer vectors, which do eight words a step instead of
// four; both are the same integer operations on the same words, so they leave the same block.
template <int N, int M>
inline __attribute__((always_inline)) void refillBlock(uint32_t* __restrict state, uint32_t* __restrict tempered)
{
    for (int i = 0; i < N - M; ++i) {
        const uint32_t word = twist(state[i + M], state[i], state[i + 1]);
        state[i] = word;
        tempered[i] = temper(word);
    }
    for (int i = N - M; i < N - 1; ++i) {
        const uint32_t word = twist(state[i + M - N], state[i], state[i + 1]);
        state[i] = word;
        tempered[i] = temper(word);
    }
    const uint32_t last = twist(state[M - 1], state[N - 1], state[0]);
    state[N - 1] = last;
    tempered[N - 1] = temper(last);
}

void refillPlain(uint32_t* __restrict state, uint32_t* __restrict tempered)
{
    refillBlock<RandomGenerator::N, RandomGenerator::M>(state, tempered);
}

#if defined(__x86_64__) && defined(__GNUC__)
#define RKV_RANDOM_WIDE_REFILL 1
__attribute__((target("avx2"))) void refillWide(uint32_t* __restrict state, uint32_t* __restrict tempered)
{
    refillBlock<RandomGenerator::N, RandomGenerator::M>(state, tempered);
}
#endif

}  // namespace

void RandomGenerator::reload()
{
#ifdef RKV_RANDOM_WIDE_REFILL
    // Asked once: the processor does not change under a running program.
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide)
        refillWide(state, tempered);
    else
        refillPlain(state, tempered);
#else
    refillPlain(state, tempered);
#endif
    next = 0;
}

void RandomGenerator::temperWords()
{
    for (int i = 0; i < N; ++i)
        tempered[i] = temper(state[i]);
}

void RandomGenerator::getState(uint32_t (&words)[N], int32_t& remaining) const
{
    for (int i = 0; i < N; ++i)
        words[i] = state[i];
    remaining = N - next;
}

bool RandomGenerator::setState(const uint32_t (&words)[N], int32_t remaining)
{
    if (remaining < 0 || remaining > N)
        return false;
    for (int i = 0; i < N; ++i)
        state[i] = words[i];
    temperWords();
    next = N - remaining;
    return true;
}

uint32_t RandomGenerator::randIntUpTo(uint32_t n)
{
    uint32_t mask = n;
    mask |= mask >> 1;
    mask |= mask >> 2;
    mask |= mask >> 4;
    mask |= mask >> 8;
    mask |= mask >> 16;
    uint32_t v;
    do
        v = randInt() & mask;
    while (v > n);
    return v;
}

void RandomGenerator::seed(uint32_t s)
{
    state[0] = s;
    for (uint32_t i = 1; i < uint32_t(N); ++i)
        state[i] = 1812433253u * (state[i - 1] ^ (state[i - 1] >> 30)) + i;
    // The draw position starts over with the new words: a seeded sequence never depends on how many draws the
    // sequence before it had made (a second game or replay in the same process draws what the first one drew).
    temperWords();
    next = 0;
}

void RandomGenerator::seedArray(const uint32_t (&key)[N])
{
    seed(19650218u);
    uint32_t i = 1, j = 0;
    for (int k = N; k; --k) {
        state[i] = (state[i] ^ ((state[i - 1] ^ (state[i - 1] >> 30)) * 1664525u)) + key[j] + j;
        ++i;
        ++j;
        if (i >= uint32_t(N)) {
            state[0] = state[N - 1];
            i = 1;
        }
        if (j >= uint32_t(N))
            j = 0;
    }
    for (int k = N - 1; k; --k) {
        state[i] = (state[i] ^ ((state[i - 1] ^ (state[i - 1] >> 30)) * 1566083941u)) - i;
        ++i;
        if (i >= uint32_t(N)) {
            state[0] = state[N - 1];
            i = 1;
        }
    }
    state[0] = 0x80000000u;
    reload();
}

uint32_t RandomGenerator::hashTimeClock(int64_t t, int32_t c)
{
    // Byte order is fixed least significant first, whatever the machine's order.
    uint32_t h1 = 0;
    for (int b = 0; b < 8; ++b)
        h1 = h1 * 257u + uint32_t((uint64_t(t) >> (8 * b)) & 0xFFu);
    uint32_t h2 = 0;
    for (int b = 0; b < 4; ++b)
        h2 = h2 * 257u + uint32_t((uint32_t(c) >> (8 * b)) & 0xFFu);
    uint32_t& differ = hashCounter();
    return (h1 + differ++) ^ h2;
}

bool RandomGenerator::seedFromDeviceFile(const char* path)
{
    FILE* f = std::fopen(path, "rb");
    if (!f)
        return false;
    uint32_t key[N];
    int count = 0;
    while (count < N && std::fread(&key[count], sizeof(uint32_t), 1, f) == 1)
        ++count;
    std::fclose(f);
    if (count < N)
        return false;
    seedArray(key);
    return true;
}

void RandomGenerator::seedFromDevice()
{
    if (seedFromDeviceFile("/dev/urandom"))
        return;
    seed(hashTimeClock(int64_t(std::time(nullptr)), int32_t(std::clock())));
    reload();
}

int32_t randomInRange(int32_t a, int32_t b)
{
    const uint32_t span = uint32_t(b) - uint32_t(a);
    const int32_t v = int32_t(uint32_t(a) + g_Random.randIntUpTo(span));
    if (v < a)
        return a;
    if (v > b)
        return b;
    return v;
}
