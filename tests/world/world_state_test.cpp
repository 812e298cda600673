// WorldState: defaults, the typical jersey-number pools and damaged counts in its part of the world file.
#include "world/world_state.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <algorithm>

namespace {

class WorldStateTest : public ::testing::Test
{
protected:
    void SetUp() override { g_WorldState = &m_state; }
    void TearDown() override { g_WorldState = nullptr; }
    WorldState m_state;
};

TEST_F(WorldStateTest, DefaultsOfANewWorld)
{
    EXPECT_EQ(m_state.current_date, QDate(2017, 8, 15));
    EXPECT_EQ(m_state.current_year, 2017);
    EXPECT_EQ(m_state.start_year, 0);
    EXPECT_EQ(m_state.game_mode, 0);
    EXPECT_FALSE(m_state.online_league);
    EXPECT_FALSE(m_state.sim_date.isValid());
    EXPECT_EQ(m_state.created_time, 0);
    EXPECT_TRUE(m_state.jersey_pool_goalies.isEmpty());
}

TEST_F(WorldStateTest, JerseyPoolsAreAppendedInTheirFixedOrder)
{
    InitJerseyNumberPools();
    EXPECT_EQ(m_state.jersey_pool_goalies.size(), 66);
    EXPECT_EQ(m_state.jersey_pool_defence.size(), 85);
    EXPECT_EQ(m_state.jersey_pool_forwards.size(), 94);
    EXPECT_EQ(m_state.jersey_pool_goalies.mid(0, 4), (QList<uint16_t>{1, 30, 31, 35}));
    EXPECT_EQ(m_state.jersey_pool_goalies.last(), 94);
    EXPECT_EQ(m_state.jersey_pool_defence.mid(0, 3), (QList<uint16_t>{4, 2, 3}));
    EXPECT_EQ(m_state.jersey_pool_defence.last(), 97);
    EXPECT_EQ(m_state.jersey_pool_forwards.mid(0, 3), (QList<uint16_t>{9, 10, 8}));
    EXPECT_EQ(m_state.jersey_pool_forwards.last(), 99);
    // Repeats stay in place (32 and 55 twice among the goalies).
    EXPECT_EQ(m_state.jersey_pool_goalies.count(32), 2);
    EXPECT_EQ(m_state.jersey_pool_goalies.count(55), 2);

    // Walking the goalie pool past the numbers a team's goalies wear gives 31.
    const QList<uint16_t> worn{1, 30};
    const auto it = std::find_if(m_state.jersey_pool_goalies.begin(), m_state.jersey_pool_goalies.end(),
                                 [&](uint16_t n) { return !worn.contains(n); });
    ASSERT_NE(it, m_state.jersey_pool_goalies.end());
    EXPECT_EQ(*it, 31);

    // A second call appends again without emptying.
    InitJerseyNumberPools();
    EXPECT_EQ(m_state.jersey_pool_goalies.size(), 132);
    EXPECT_EQ(m_state.jersey_pool_defence.size(), 170);
    EXPECT_EQ(m_state.jersey_pool_forwards.size(), 188);

    g_WorldState = nullptr;
    InitJerseyNumberPools();  // nothing to fill, nothing to crash
    EXPECT_EQ(m_state.jersey_pool_forwards.size(), 188);
}

TEST_F(WorldStateTest, FilledPoolsSurviveTheWorldFile)
{
    InitJerseyNumberPools();
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    m_state.Save(out);
    WorldState back;
    back.jersey_pool_goalies = {7};
    back.season_score_list = {1, 2, 3};  // a previous game's values must not stay
    QDataStream in(bytes);
    back.Load(in);
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_EQ(back.jersey_pool_goalies, m_state.jersey_pool_goalies);
    EXPECT_EQ(back.jersey_pool_forwards, m_state.jersey_pool_forwards);
    EXPECT_TRUE(back.season_score_list.isEmpty());
}

// The part with a patched count: pool counts are 16-bit, the score list's count is 32-bit.
QByteArray partWithCounts(uint16_t goalieCount, int32_t scoreCount)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << QDate(2020, 1, 1) << false << int32_t(2020) << uint16_t(0);
    out << goalieCount << uint16_t(1) << uint16_t(0) << uint16_t(0) << uint16_t(0);
    out << scoreCount << int32_t(5) << uint16_t(0);
    return bytes;
}

TEST_F(WorldStateTest, DamagedCountsStopTheReadWithoutAllocating)
{
    for (const QByteArray& bytes : {partWithCounts(65535, 1), partWithCounts(1, 2000000000), partWithCounts(1, -3)}) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        WorldState state;
        EXPECT_TRUE(state.Load(in));
        EXPECT_EQ(in.status(), QDataStream::ReadCorruptData);
        EXPECT_LE(state.jersey_pool_goalies.size(), 1);
        EXPECT_TRUE(state.season_score_list.isEmpty());
    }
    // The same part with honest counts reads whole.
    QDataStream in(partWithCounts(1, 1));
    WorldState state;
    state.Load(in);
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_EQ(state.season_score_list, QList<int32_t>{5});
}

}  // namespace
