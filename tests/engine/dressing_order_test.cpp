// Tests of sorting a ranked list again after some keys dropped: always the order std::sort gives the list.
#include "engine/dressing_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <vector>

namespace {

// An entry ranked as the dressing pools rank players: the higher key first, then the name; `id` tells apart
// entries that tie on both.
struct Ranked
{
    double key;
    int name;
    int id;
};

bool higherThenName(const Ranked& a, const Ranked& b)
{
    if (a.key != b.key)
        return a.key > b.key;
    return a.name < b.name;
}

std::vector<int> idsOf(const std::vector<Ranked>& list)
{
    std::vector<int> ids;
    for (const Ranked& entry : list)
        ids.push_back(entry.id);
    return ids;
}

struct DropCase
{
    const char* what;
    int size;
    int keyValues;   // keys drawn from 0 .. keyValues - 1 (few values: many ties)
    int names;       // names drawn from 0 .. names - 1 (few names: ties on both)
    double keyStep;  // the keys' spacing
    int dropEvery;   // about one entry in dropEvery falls
};

void PrintTo(const DropCase& c, std::ostream* out)
{
    *out << c.what;
}

class ResortAfterDropTest : public ::testing::TestWithParam<DropCase>
{
};

TEST_P(ResortAfterDropTest, LeavesTheListAsStdSortDoes)
{
    const DropCase& c = GetParam();
    std::mt19937 generator(uint32_t(c.size * 131 + c.keyValues * 17 + c.names));
    std::vector<Ranked> scratch;
    for (int round = 0; round < 300; ++round) {
        std::vector<Ranked> list;
        for (int i = 0; i < c.size; ++i)
            list.push_back(Ranked{int(generator() % uint32_t(c.keyValues)) * c.keyStep,
                                  int(generator() % uint32_t(c.names)), i});
        std::sort(list.begin(), list.end(), higherThenName);
        std::vector<bool> falls(size_t(c.size), false);
        for (Ranked& entry : list) {
            if (generator() % uint32_t(c.dropEvery) == 0) {
                falls[size_t(entry.id)] = true;
                entry.key -= 1.0;
            }
        }
        std::vector<Ranked> expected = list;
        std::sort(expected.begin(), expected.end(), higherThenName);
        resortAfterDrop(list, scratch, higherThenName,
                        [&falls](const Ranked& entry) { return falls[size_t(entry.id)]; });
        ASSERT_EQ(idsOf(list), idsOf(expected)) << c.what << ", round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ResortAfterDropTest,
    ::testing::Values(DropCase{"distinct keys", 24, 100000, 1, 0.25, 3},
                      DropCase{"whole-step keys, falls land on other keys", 30, 12, 40, 1.0, 2},
                      DropCase{"many equal keys and names (past the insertion-sort size)", 40, 4, 2, 1.0, 3},
                      DropCase{"keys so small that a fall makes them equal", 36, 50, 3, 1e-18, 2},
                      DropCase{"a single entry", 1, 3, 1, 1.0, 1}, DropCase{"none falls", 20, 5, 3, 1.0, 1000000},
                      DropCase{"all fall", 28, 6, 2, 0.5, 1}));

TEST(ResortAfterDrop, EqualEntriesLeftInTheOrderStdSortGivesThemNotTheMergesOrder)
{
    // Forty entries of one key and name: std::sort's own steps order them, which a merge does not reproduce; the
    // dropped ones (every third) end below all the others, each run in std::sort's order.
    std::vector<Ranked> list;
    for (int i = 0; i < 40; ++i)
        list.push_back(Ranked{i % 3 == 0 ? 5.0 : 4.0, 0, i});
    std::vector<Ranked> expected = list;
    std::sort(expected.begin(), expected.end(), higherThenName);
    std::vector<Ranked> scratch;
    std::vector<Ranked> sorted = expected;
    for (Ranked& entry : sorted)
        if (entry.key == 5.0)
            entry.key = 4.0;
    std::vector<Ranked> wanted = sorted;
    std::sort(wanted.begin(), wanted.end(), higherThenName);
    resortAfterDrop(sorted, scratch, higherThenName, [](const Ranked& entry) { return entry.id % 3 == 0; });
    EXPECT_EQ(idsOf(sorted), idsOf(wanted));
}

}  // namespace
