// League event calendar questions: league matching, removed and held events, days ahead, year moves.
#include "database/league_event_calendar.h"
#include "world/leagues/league_event.h"

#include <gtest/gtest.h>

namespace {

// The queries get today's date as an argument, so the results don't depend on the clock.
const QDate kToday(2018, 2, 26);

class LeagueEventQueriesTest : public ::testing::Test
{
protected:
    void TearDown() override { qDeleteAll(m_events); }
    LeagueEvent* add(const QDate& date, int type, int league, int parameter = -1)
    {
        return addLeagueEvent(m_events, date, type, league, QString(), parameter);
    }
    QList<LeagueEvent*> m_events;
};

TEST_F(LeagueEventQueriesTest, EveryLeagueEventIsFoundOnlyByTheAnyLeagueQuery)
{
    // League -1 in the event is matched by a query for -1 but not by one for league 4. The reverse
    // differs: a query for -1 also finds an event of a particular league.
    add(kToday, 8, -1);
    EXPECT_TRUE(isLeagueEventDay(m_events, 8, -1, false, kToday));
    EXPECT_FALSE(isLeagueEventDay(m_events, 8, 4, false, kToday));
    EXPECT_TRUE(m_events[0]->fixed);
}

TEST_F(LeagueEventQueriesTest, RemovedAndHeldEventsByQuery)
{
    LeagueEvent* removed = add(kToday, 5, 2);
    removed->done = true;
    // The search for today's event still returns a removed one, while both yes-or-no queries skip
    // it.
    EXPECT_EQ(findLeagueEventToday(m_events, 5, 2, kToday), removed);
    EXPECT_FALSE(isLeagueEventDay(m_events, 5, 2, false, kToday));
    EXPECT_FALSE(isLeagueEventOnDate(m_events, 5, 2, kToday));

    LeagueEvent* held = add(kToday, 12, 2);  // takes the removed event's slot
    ASSERT_EQ(m_events.size(), 1);
    // A held event still counts for the plain date query but no longer for the day query.
    held->flag_a = true;
    EXPECT_TRUE(isLeagueEventOnDate(m_events, 12, 2, kToday));
    EXPECT_FALSE(isLeagueEventDay(m_events, 12, 2, false, kToday));
    EXPECT_FALSE(held->fixed);
}

TEST_F(LeagueEventQueriesTest, TomorrowFlagTestsOnlyTheNextDay)
{
    add(kToday, 14, 1);
    // With the flag set, an event on 26 February is missed when asked on the 26th and found when
    // asked on the 25th.
    EXPECT_FALSE(isLeagueEventDay(m_events, 14, 1, true, kToday));
    EXPECT_TRUE(isLeagueEventDay(m_events, 14, 1, true, kToday.addDays(-1)));
}

TEST_F(LeagueEventQueriesTest, WithinDaysCountsOnlyDaysAfterToday)
{
    add(kToday, 17, 1);
    EXPECT_FALSE(isLeagueEventWithinDays(m_events, 17, 1, 30, kToday));
    // The event falls on 12 March, 14 days ahead. A span of 13 misses it and 14 finds it, so the
    // last day is included, while today itself is not, even with a span of 30.
    add(kToday.addDays(14), 16, 1);
    EXPECT_FALSE(isLeagueEventWithinDays(m_events, 16, 1, 0, kToday));
    EXPECT_FALSE(isLeagueEventWithinDays(m_events, 16, 1, 13, kToday));
    EXPECT_TRUE(isLeagueEventWithinDays(m_events, 16, 1, 14, kToday));
    EXPECT_TRUE(isLeagueEventWithinDays(m_events, 16, -1, 14, kToday));
    EXPECT_FALSE(isLeagueEventWithinDays(m_events, 16, 2, 14, kToday));
}

TEST_F(LeagueEventQueriesTest, FindReturnsTheLastAndTodayTheFirst)
{
    LeagueEvent* first = add(kToday, 28, 3, 7);
    LeagueEvent* second = add(kToday, 28, 3, 8);
    // Parameter -1 matches any parameter, so both events qualify and the later one is returned.
    // Parameter 7 singles out the first, and 9 matches neither.
    EXPECT_EQ(findLeagueEvent(m_events, 28, 3, -1), second);
    EXPECT_EQ(findLeagueEvent(m_events, 28, -1, 7), first);
    EXPECT_EQ(findLeagueEvent(m_events, 28, 3, 9), nullptr);
    EXPECT_EQ(findLeagueEventToday(m_events, 28, 3, kToday), first);
    EXPECT_EQ(findLeagueEvent(QList<LeagueEvent*>(), 28, 3, -1), nullptr);
}

TEST_F(LeagueEventQueriesTest, MoveToNextYearMovesEveryMatchAndKeepsLeapDayInFebruary)
{
    const QDate leap(2024, 2, 29);
    add(leap, 25, 1);
    add(leap, 25, 1);
    add(leap, 25, 2);
    moveLeagueEventToNextYear(m_events, leap, 25, 1);
    // 2025 has no 29 February, so the date becomes the 28th. The league 2 event shares date and
    // type but must stay where it is.
    EXPECT_EQ(m_events[0]->date, QDate(2025, 2, 28));
    EXPECT_EQ(m_events[1]->date, QDate(2025, 2, 28));
    EXPECT_EQ(m_events[2]->date, leap);
}

}  // namespace
