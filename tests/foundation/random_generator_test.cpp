// Tests of the program-wide Mersenne Twister and its ranged draws.
#include "foundation/random_generator.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <random>
#include <sstream>
#include <set>

namespace {

// The generator with a known seed; the reference implementation reloads right after seeding.
RandomGenerator seeded(uint32_t s)
{
    RandomGenerator g;
    g.seed(s);
    g.reload();
    return g;
}

TEST(RandomGenerator, MatchesPublishedSequenceForSeed5489)
{
    RandomGenerator g = seeded(5489);
    const uint32_t expected[] = {3499211612u, 581869302u, 3890346734u, 3586334585u, 545404204u};
    for (uint32_t e : expected)
        EXPECT_EQ(g.randInt(), e);
}

TEST(RandomGenerator, MatchesStandardLibraryOverSeveralReloads)
{
    // std::mt19937 is the same published algorithm: 2000 draws cross three reloads,
    // including the 625th draw, the first after the second reload.
    for (uint32_t s : {0u, 1u, 5489u, 4294967295u}) {
        RandomGenerator g = seeded(s);
        std::mt19937 reference(s);
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(g.randInt(), reference()) << "seed " << s << " draw " << i;
    }
}

TEST(RandomGenerator, SeedArrayMatchesReferenceInitialisation)
{
    uint32_t key[RandomGenerator::N];
    for (int i = 0; i < RandomGenerator::N; ++i)
        key[i] = uint32_t(i) * 2654435761u + 7u;
    RandomGenerator g;
    g.seedArray(key);
    // Reference: the 2002 init_by_array routine written out independently.
    uint32_t mt[624];
    mt[0] = 19650218u;
    for (uint32_t i = 1; i < 624; ++i)
        mt[i] = 1812433253u * (mt[i - 1] ^ (mt[i - 1] >> 30)) + i;
    uint32_t i = 1, j = 0;
    for (int k = 624; k; --k) {
        mt[i] = (mt[i] ^ ((mt[i - 1] ^ (mt[i - 1] >> 30)) * 1664525u)) + key[j] + j;
        if (++i >= 624) { mt[0] = mt[623]; i = 1; }
        if (++j >= 624) j = 0;
    }
    for (int k = 623; k; --k) {
        mt[i] = (mt[i] ^ ((mt[i - 1] ^ (mt[i - 1] >> 30)) * 1566083941u)) - i;
        if (++i >= 624) { mt[0] = mt[623]; i = 1; }
    }
    mt[0] = 0x80000000u;
    std::mt19937 reference;
    // Load the state through the standard text form: 624 words then the position (624 = reload next).
    std::stringstream ss;
    for (uint32_t w : mt)
        ss << w << ' ';
    ss << 624;
    ss >> reference;
    for (int n = 0; n < 1500; ++n)
        ASSERT_EQ(g.randInt(), reference()) << "draw " << n;
}

TEST(RandomGenerator, SeedingStartsTheSameSequenceWhateverWasDrawnBefore)
{
    // A seeded game or replay in a process that already drew (a game closed before it, a face rendered) draws
    // what it draws in a fresh process: neither the draws before the seed nor a reload without one change it.
    RandomGenerator fresh;
    fresh.seed(20170815);
    uint32_t expected[700];
    for (uint32_t& e : expected)
        e = fresh.randInt();
    for (int before : {1, 95, 302, 623, 624, 625, 1500}) {
        RandomGenerator used;
        for (int i = 0; i < before; ++i)
            used.randInt();
        used.seed(20170815);
        for (int i = 0; i < 700; ++i)
            ASSERT_EQ(used.randInt(), expected[i]) << before << " draws before the seed, draw " << i;
    }
    RandomGenerator fromState;
    uint32_t words[RandomGenerator::N];
    int32_t remaining = 0;
    fromState.getState(words, remaining);
    ASSERT_TRUE(fromState.setState(words, 17));
    fromState.seed(20170815);
    EXPECT_EQ(fromState.randInt(), expected[0]) << "a restored position is no longer in force after a seed";
}

// The published output tempering of one word, written out apart from the generator.
uint32_t temperedWord(uint32_t y)
{
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    return y ^ (y >> 18);
}

// The words are tempered when they are set, not when drawn: every way of setting them (a seed drawn from without a
// reload, a refill, a state put back in the middle of a block, a copy) draws each word tempered, in order.
TEST(RandomGenerator, EveryWayOfSettingTheWordsDrawsThemTempered)
{
    for (uint32_t s : {0u, 1u, 5489u, 4294967295u}) {
        RandomGenerator g;
        g.seed(s);
        uint32_t words[RandomGenerator::N];
        words[0] = s;
        for (uint32_t i = 1; i < uint32_t(RandomGenerator::N); ++i)
            words[i] = 1812433253u * (words[i - 1] ^ (words[i - 1] >> 30)) + i;
        for (int i = 0; i < RandomGenerator::N; ++i)
            ASSERT_EQ(g.randInt(), temperedWord(words[i])) << "seed " << s << " word " << i;
        // The block drawn out, the refill gives what the published generator gives from the same seed.
        std::mt19937 reference(s);
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(g.randInt(), reference()) << "seed " << s << " draw " << i;

        int32_t remaining = 0;
        g.getState(words, remaining);
        ASSERT_EQ(remaining, RandomGenerator::N - 100);
        RandomGenerator put;
        ASSERT_TRUE(put.setState(words, remaining));
        RandomGenerator copy = g;
        for (int i = 0; i < 700; ++i) {  // across the next refill
            const uint32_t expected = reference();
            ASSERT_EQ(put.randInt(), expected) << "seed " << s << " put back, draw " << i;
            ASSERT_EQ(copy.randInt(), expected) << "seed " << s << " copy, draw " << i;
            ASSERT_EQ(g.randInt(), expected) << "seed " << s << " draw " << 100 + i;
        }
    }
}

TEST(RandomGenerator, RandCoversTheClosedUnitInterval)
{
    RandomGenerator g = seeded(1);
    // rand() is the 32-bit draw divided by 2^32 - 1 (not 2^32), so the largest draw gives exactly 1.0.
    RandomGenerator ints = seeded(1), reals = seeded(1);
    for (int i = 0; i < 1000; ++i)
        ASSERT_DOUBLE_EQ(reals.rand(), double(ints.randInt()) / 4294967295.0) << "draw " << i;
    for (int i = 0; i < 10000; ++i) {
        const double r = g.rand();
        ASSERT_GE(r, 0.0);
        ASSERT_LE(r, 1.0);
    }
    RandomGenerator a = seeded(77), b = seeded(77);
    EXPECT_DOUBLE_EQ(a.randScaled(10.0), b.rand() * 10.0);
}

// A generator whose next draws are fixed, to check the masking and retry of randIntUpTo.
class FixedDraws
{
public:
    // Finds a seed whose first draws, masked with 'mask', begin with the wanted values.
    static uint32_t findSeed(uint32_t mask, std::initializer_list<uint32_t> wanted)
    {
        for (uint32_t s = 0; s < 2000000; ++s) {
            RandomGenerator g = seeded(s);
            bool ok = true;
            for (uint32_t w : wanted)
                if ((g.randInt() & mask) != w) { ok = false; break; }
            if (ok)
                return s;
        }
        ADD_FAILURE() << "no seed found";
        return 0;
    }
};

TEST(RandomGenerator, RandIntUpToMasksAndRetries)
{
    // Up to 5 masks with 7: 6 and 7 are thrown away, so draws 6, 7, 3 give 3 after three draws.
    const uint32_t s = FixedDraws::findSeed(7, {6, 7, 3});
    RandomGenerator g = seeded(s);
    RandomGenerator counter = seeded(s);
    EXPECT_EQ(g.randIntUpTo(5), 3u);
    for (int i = 0; i < 3; ++i)
        counter.randInt();
    EXPECT_EQ(g.randInt(), counter.randInt()) << "exactly three draws consumed";
}

TEST(RandomGenerator, RandIntUpToEdges)
{
    RandomGenerator g = seeded(42), shadow = seeded(42);
    EXPECT_EQ(g.randIntUpTo(0), 0u);
    shadow.randInt();
    EXPECT_EQ(g.randInt(), shadow.randInt()) << "randIntUpTo(0) consumes exactly one draw";

    RandomGenerator h = seeded(9), raw = seeded(9);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(h.randIntUpTo(4294967295u), raw.randInt()) << "the full range never redraws";
}

TEST(RandomGenerator, RandomInRangeStaysInsideAndReachesBothEnds)
{
    g_Random.seed(2024);
    g_Random.reload();
    EXPECT_EQ(randomInRange(3, 3), 3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = randomInRange(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    for (int i = 0; i < 1000; ++i) {
        const int v = randomInRange(INT32_MIN, INT32_MAX);
        (void)v;  // whole range: any value is valid; must not trip the sanitizer
    }
}

TEST(RandomGenerator, HashTimeClockExamples)
{
    RandomGenerator::hashCounter() = 0;
    EXPECT_EQ(RandomGenerator::hashTimeClock(1, 0), 588580609u);
    RandomGenerator::hashCounter() = 0;
    EXPECT_EQ(RandomGenerator::hashTimeClock(0, 1), 16974593u);
    RandomGenerator::hashCounter() = 1;
    EXPECT_EQ(RandomGenerator::hashTimeClock(1, 1), 571868163u);
    EXPECT_EQ(RandomGenerator::hashCounter(), 2u);
}

TEST(RandomGenerator, ShortDeviceReadIsRejected)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString shortPath = dir.filePath(QStringLiteral("short"));
    QFile f(shortPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(623 * 4 + 3, '\x5a'));  // one byte short of 624 words
    f.close();

    RandomGenerator g = seeded(5489), untouched = seeded(5489);
    EXPECT_FALSE(g.seedFromDeviceFile(shortPath.toLocal8Bit().constData()));
    EXPECT_EQ(g.randInt(), untouched.randInt()) << "a partial key never seeds the generator";
    EXPECT_FALSE(g.seedFromDeviceFile("/nonexistent/urandom"));

    const QString fullPath = dir.filePath(QStringLiteral("full"));
    QFile full(fullPath);
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    full.write(QByteArray(624 * 4, '\x01'));
    full.close();
    EXPECT_TRUE(g.seedFromDeviceFile(fullPath.toLocal8Bit().constData()));
    uint32_t key[RandomGenerator::N];
    std::fill(std::begin(key), std::end(key), 0x01010101u);
    RandomGenerator expected;
    expected.seedArray(key);
    EXPECT_EQ(g.randInt(), expected.randInt());
}

}  // namespace
