// Adding league events: reuse of removed slots, the fixed types and the empty text.
#include "database/league_event_calendar.h"
#include "world/leagues/league_event.h"

#include <gtest/gtest.h>

namespace {

// Each test starts with five events of type 12 dated 1 to 5 September 2017, none removed, so a new
// event is appended unless a test marks one done. The list holds raw pointers, and TearDown
// deletes whatever is still in it.
class LeagueEventCalendarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 5; ++i)
            addLeagueEvent(m_events, QDate(2017, 9, 1 + i), 12, 0, QStringLiteral("Preseason Start"), -1);
    }
    void TearDown() override { qDeleteAll(m_events); }
    QList<LeagueEvent*> m_events;
};

TEST_F(LeagueEventCalendarTest, NewEventTakesTheFirstRemovedSlot)
{
    // Two slots are marked so that taking the first can be told from taking the last.
    m_events[2]->done = true;
    m_events[4]->done = true;
    LeagueEvent* added = addLeagueEvent(m_events, QDate(2018, 2, 26), 5, 3, QStringLiteral("Trading Deadline"), 9);
    EXPECT_EQ(m_events.size(), 5);
    EXPECT_EQ(m_events[2], added);
    EXPECT_EQ(added->index, 2);
    EXPECT_EQ(added->date, QDate(2018, 2, 26));
    EXPECT_EQ(added->type, 5);
    EXPECT_EQ(added->league, 3);
    EXPECT_EQ(added->text, QStringLiteral("Trading Deadline"));
    EXPECT_EQ(added->parameter, 9);
    EXPECT_FALSE(added->done);
    EXPECT_FALSE(added->fixed);
    EXPECT_TRUE(m_events[4]->done);  // only the first removed slot is taken
}

TEST_F(LeagueEventCalendarTest, WithoutARemovedEventItIsAppended)
{
    m_events.insert(1, nullptr);  // an empty slot is skipped, not taken
    // The null entry makes six entries, indexes 0 to 5, so the new event lands at index 6.
    LeagueEvent* added = addLeagueEvent(m_events, QDate(2018, 6, 30), 25, -1, QString(), -1);
    EXPECT_EQ(m_events.size(), 7);
    EXPECT_EQ(added->index, 6);
    EXPECT_EQ(m_events.last(), added);
    // A null string was passed in, but the stored text is empty and not null.
    EXPECT_FALSE(added->text.isNull());
    EXPECT_TRUE(added->text.isEmpty());
    m_events.removeAll(nullptr);
}

TEST_F(LeagueEventCalendarTest, DraftAndExpansionTypesAreFixed)
{
    // Types 5, 12 and 0 are the counterexamples that must stay unfixed.
    for (int32_t type : {2, 7, 8, 5, 12, 0}) {
        LeagueEvent* added = addLeagueEvent(m_events, QDate(2018, 6, 20), type, 1, QStringLiteral("x"), -1);
        EXPECT_EQ(added->fixed, type == 2 || type == 7 || type == 8) << type;
    }
}

}  // namespace
