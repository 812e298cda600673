// The back/next history: the push rule, the cursor moves and the browse list, without widgets.
#include "app/navigation/app_globals.h"
#include "app/navigation/browse_list.h"
#include "app/navigation/screen_history.h"
#include "world/players/player.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// A screen on view: its id and the one value it saves.
struct Shown
{
    int id = -1;
    int value = -1;
};

// Drives the history the way the screens do: the next screen is built from the slot under the cursor before the
// closed screen's push, which comes when the event loop deletes it.
class HistoryDriver
{
public:
    HistoryDriver() { resetScreenHistory(); }
    ~HistoryDriver() { clearScreenHistory(); }

    void open(int id, int value)
    {
        const Shown closed = shown;
        shown = {id, value};
        push(closed);
    }
    void back() { move(screenNumber(historyBack())); }
    void forward() { move(screenNumber(historyForward())); }

    Shown shown;

private:
    void push(const Shown& closed)
    {
        if (closed.id >= 0)
            pushScreenHistory({closed.value}, screenIdOfNumber(closed.id));
    }
    void move(int id)
    {
        if (id < 0)
            return;
        const Shown closed = shown;
        shown = {id, historyInt(*historyEntryUnderCursor(), 0)};
        push(closed);
    }
};

enum class Act
{
    Open,
    Back,
    Forward,
    Change  // the screen on view changes its state
};

struct Step
{
    Act act;
    int id;     // Open: the screen
    int value;  // Open, Change: its state
    // Expected afterwards.
    int cursor;
    int count;
    Shown shown;
    std::vector<Shown> expectSlots;  // slots 0 to count - 1
};

// `atEnd` runs with the history still in place.
void runSteps(const std::vector<Step>& steps, const std::function<void()>& atEnd = {})
{
    HistoryDriver history;
    int n = 0;
    for (const Step& s : steps) {
        ++n;
        switch (s.act) {
        case Act::Open:
            history.open(s.id, s.value);
            break;
        case Act::Back:
            history.back();
            break;
        case Act::Forward:
            history.forward();
            break;
        case Act::Change:
            history.shown.value = s.value;
            break;
        }
        SCOPED_TRACE("step " + std::to_string(n));
        EXPECT_EQ(g_HistoryCursor, s.cursor);
        EXPECT_EQ(g_HistoryCount, s.count);
        EXPECT_EQ(history.shown.id, s.shown.id);
        EXPECT_EQ(history.shown.value, s.shown.value);
        ASSERT_EQ(g_ScreenHistory.size(), kScreenHistorySlots);
        for (int i = 0; i < kScreenHistorySlots; ++i) {
            const ScreenHistoryEntry& e = g_ScreenHistory.at(i);
            if (i < int(s.expectSlots.size())) {
                EXPECT_EQ(screenNumber(e.screenId), s.expectSlots[i].id) << "slot " << i;
                EXPECT_EQ(historyInt(e, 0), s.expectSlots[i].value) << "slot " << i;
            } else {
                EXPECT_EQ(e.screenId, ScreenId::None) << "slot " << i;
            }
        }
        EXPECT_FALSE(g_bHistoryBack);
    }
    if (atEnd)
        atEnd();
}

}  // namespace

TEST(ScreenHistory, WorkedExampleOfBackForwardAndANewScreen)
{
    const Shown s1{6, 11}, s2{18, 22}, s3{27, 33};
    runSteps({
        {Act::Open, 6, 11, 0, 0, s1, {}},
        {Act::Open, 18, 22, 1, 1, s2, {s1}},
        {Act::Open, 27, 33, 2, 2, s3, {s1, s2}},
        // Back: S2 is rebuilt from slot 1; the closed S3 goes after it.
        {Act::Back, 0, 0, 1, 3, s2, {s1, s2, s3}},
        {Act::Change, 0, 23, 1, 3, {18, 23}, {s1, s2, s3}},
        // Forward: S3 comes back; the push of S2 is skipped, slot 1 keeps the older state.
        {Act::Forward, 0, 0, 2, 3, s3, {s1, s2, s3}},
        {Act::Change, 0, 34, 2, 3, {27, 34}, {s1, s2, s3}},
        // A second back stores nothing.
        {Act::Back, 0, 0, 1, 3, s2, {s1, s2, s3}},
        {Act::Change, 0, 24, 1, 3, {18, 24}, {s1, s2, s3}},
        // A new screen discards the forward part and stores S2's current state in slot 1.
        {Act::Open, 31, 44, 2, 2, {31, 44}, {s1, {18, 24}}},
    });
}

TEST(ScreenHistory, FullHistoryDropsTheOldestAndTheFirstStepBackKeepsTheClosedScreen)
{
    std::vector<Step> steps;
    std::vector<Shown> stored;
    for (int i = 0; i < 12; ++i) {
        const int count = std::min(i, 10);
        if (i > 0)
            stored.push_back({100 + i - 1, i - 1});
        if (stored.size() > 10)
            stored.erase(stored.begin());
        steps.push_back({Act::Open, 100 + i, i, count, count, {100 + i, i}, stored});
    }
    // Eleven screens left: slots hold screens 1 to 10, screen 11 is on view.
    ASSERT_EQ(stored.front().id, 101);
    // Back from the newest: screen 10 is shown, the closed screen 11 becomes the last entry, the cursor follows
    // screen 10 down to slot 8.
    std::vector<Shown> afterBack(stored.begin() + 1, stored.end());
    afterBack.push_back({111, 11});
    steps.push_back({Act::Back, 0, 0, 8, 10, {110, 10}, afterBack});
    steps.push_back({Act::Forward, 0, 0, 9, 10, {111, 11}, afterBack});
    // Back twice more reaches the screen stored before the one shown.
    steps.push_back({Act::Back, 0, 0, 8, 10, {110, 10}, afterBack});
    steps.push_back({Act::Back, 0, 0, 7, 10, {109, 9}, afterBack});
    runSteps(steps);
}

TEST(ScreenHistory, MovesThatAreNotPossibleChangeNothing)
{
    // A fresh game: nothing to go back or forward to, and no flag left behind to swallow the next push.
    runSteps({
        {Act::Open, 1, 5, 0, 0, {1, 5}, {}},
        {Act::Back, 0, 0, 0, 0, {1, 5}, {}},
        {Act::Forward, 0, 0, 0, 0, {1, 5}, {}},
        {Act::Open, 6, 7, 1, 1, {6, 7}, {{1, 5}}},
        {Act::Forward, 0, 0, 1, 1, {6, 7}, {{1, 5}}},
        {Act::Open, 9, 8, 2, 2, {9, 8}, {{1, 5}, {6, 7}}},
    }, [] { EXPECT_FALSE(g_bHistorySkipPush); });
}

TEST(ScreenHistory, BackTwiceThenANewScreenEndsForward)
{
    runSteps({
        {Act::Open, 1, 1, 0, 0, {1, 1}, {}},
        {Act::Open, 2, 2, 1, 1, {2, 2}, {{1, 1}}},
        {Act::Open, 3, 3, 2, 2, {3, 3}, {{1, 1}, {2, 2}}},
        {Act::Back, 0, 0, 1, 3, {2, 2}, {{1, 1}, {2, 2}, {3, 3}}},
        {Act::Back, 0, 0, 0, 3, {1, 1}, {{1, 1}, {2, 2}, {3, 3}}},
        {Act::Open, 4, 4, 1, 1, {4, 4}, {{1, 1}}},
    }, [] {
        EXPECT_FALSE(canGoForwardInHistory());
        EXPECT_TRUE(canGoBackInHistory());
    });
}

TEST(ScreenHistory, StoringKeepsTheLaterValuesOfTheSlotAndReadsAreBounded)
{
    resetScreenHistory();
    pushScreenHistory({1, 2, 3, 4}, ScreenId::ActiveScouting);
    g_HistoryCursor = 0;
    g_HistoryCount = 0;
    pushScreenHistory({QStringLiteral("a")}, ScreenId::ManagerNews);
    const ScreenHistoryEntry& e = g_ScreenHistory.at(0);
    EXPECT_EQ(e.screenId, ScreenId::ManagerNews);
    EXPECT_EQ(GetHistoryValue(e, 0).toString(), QStringLiteral("a"));
    EXPECT_EQ(historyInt(e, 1), 2);
    EXPECT_EQ(historyInt(e, 3), 4);
    EXPECT_EQ(historyInt(e, 10), -1);
    EXPECT_FALSE(GetHistoryValue(e, 11).isValid());
    EXPECT_FALSE(GetHistoryValue(e, -1).isValid());
    EXPECT_EQ(historyInt(e, 0, 99), 99);  // not a number
    clearScreenHistory();
}

TEST(ScreenHistory, TheStartMenuKeepsNoHistoryAndAResetEmptiesEverySlot)
{
    clearScreenHistory();
    pushScreenHistory({1}, ScreenId::Finance);
    EXPECT_TRUE(g_ScreenHistory.isEmpty());
    EXPECT_EQ(g_HistoryCount, 0);
    EXPECT_EQ(historyEntryUnderCursor(), nullptr);
    EXPECT_EQ(historyBack(), ScreenId::None);

    resetScreenHistory();
    pushScreenHistory({1}, ScreenId::Finance);
    pushScreenHistory({2}, ScreenId::Lineup);
    ASSERT_TRUE(canGoBackInHistory());
    // A second game: ten empty slots, back not possible until a screen has been left.
    resetScreenHistory();
    EXPECT_EQ(g_ScreenHistory.size(), kScreenHistorySlots);
    for (const ScreenHistoryEntry& e : g_ScreenHistory) {
        EXPECT_EQ(e.screenId, ScreenId::None);
        ASSERT_EQ(e.values.size(), ScreenHistoryEntry::kValueCount);
        for (const QVariant& v : e.values)
            EXPECT_EQ(v.toInt(), -1);
    }
    EXPECT_FALSE(canGoBackInHistory());
    EXPECT_FALSE(canGoForwardInHistory());
    EXPECT_EQ(historyErrorText(ScreenId::None), QStringLiteral("Page History Error: page_id -1 not found"));
    clearScreenHistory();
}

namespace {

class BrowseList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int id : {40, 41, 42}) {
            players.push_back(std::make_unique<CPlayer>());
            players.back()->id = id;
        }
    }
    void TearDown() override
    {
        g_BrowseList.clear();
        g_BrowseIndex = -1;
    }
    void fill(int n)
    {
        g_BrowseList.clear();
        for (int i = 0; i < n; ++i)
            g_BrowseList.append(players[i].get());
    }
    int idOf(const CPlayer* p) { return p ? p->GetId() : -1; }
    std::vector<std::unique_ptr<CPlayer>> players;
};

}  // namespace

TEST_F(BrowseList, NextAndPreviousWrapAround)
{
    struct Case
    {
        int size;
        int shownId;  // synced first
        int index, next, previous;
    };
    const Case cases[] = {
        {3, 40, 0, 41, 42},  // the first wraps back to the last
        {3, 41, 1, 42, 40},
        {3, 42, 2, 40, 41},  // the last wraps on to the first
        {3, 99, -1, 40, 42},  // not in the list
        {1, 40, 0, 40, 40},  // one player: both ways give him
        {0, 40, -1, -1, -1},  // empty: none
    };
    for (const Case& c : cases) {
        fill(c.size);
        syncBrowseIndex(c.shownId);
        EXPECT_EQ(g_BrowseIndex, c.index) << c.size << " / " << c.shownId;
        EXPECT_EQ(idOf(GetNextBrowsePlayer()), c.next) << c.size << " / " << c.shownId;
        EXPECT_EQ(idOf(GetPreviousBrowsePlayer()), c.previous) << c.size << " / " << c.shownId;
        EXPECT_EQ(g_BrowseIndex, c.index);  // the queries leave the position alone
    }
}

TEST_F(BrowseList, AnIndexLeftFromALongerListStaysInside)
{
    fill(3);
    syncBrowseIndex(42);
    fill(1);
    EXPECT_EQ(idOf(GetNextBrowsePlayer()), 40);
    EXPECT_EQ(idOf(GetPreviousBrowsePlayer()), 40);
}
