// Tests of the club's draft-pick tables: layout, owners, rolling, fitting to the rounds and bad pick numbers.
#include "foundation/trace_log.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

// Each test starts with club 4 holding a first table of four seasons, 2021 to 2024, with seven
// rounds each. The second table stays empty unless a test fills it.
class PickTables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        team.id = 4;
        team.FillPickTable(false, 2021, 7);
    }
    // The trace switch is a global that outlives the fixture, so it is put back here even when a
    // test stopped early.
    void TearDown() override { g_trace_mode = false; }
    int picks(bool second = false) const
    {
        // A table is a flat vector with a fixed number of values per pick. The division gives the
        // picks really stored, which the tests hold against the separately kept pickCount.
        return (second ? team.draftTwoPicks : team.draftPicks).size() / DraftPick::kValuesPerPick;
    }
    CTeam team;
};

TEST_F(PickTables, FilledTableHoldsFourSeasonsOfRounds)
{
    EXPECT_EQ(team.pickCount, 28);
    EXPECT_EQ(picks(), 28);
    EXPECT_EQ(team.GetDraftPicks(9, DraftPick::Year), 2022);  // second season, round 3
    EXPECT_EQ(team.GetDraftPicks(9, DraftPick::Round), 3);
    EXPECT_EQ(team.GetDraftPicks(27, DraftPick::Year), 2024);
    EXPECT_EQ(team.GetDraftPicks(27, DraftPick::Owner), 4);
}

TEST_F(PickTables, TradedPickKeepsItsPlaceWithTheNewOwner)
{
    team.SetPickOwner(2022, 2, 9);
    EXPECT_EQ(team.GetPickOwner(2022, 2), 9);
    EXPECT_EQ(team.GetDraftPicks(8, DraftPick::Owner), 9);
    EXPECT_EQ(picks(), 28);
    EXPECT_EQ(team.GetPickOwner(2030, 1), -1);
    team.SetPickOwner(2030, 1, 9);  // no such pick: nothing changes
    EXPECT_EQ(team.GetPickOwner(2021, 1), 4);
    // The vector still holds 28 picks here, so the -1 shows that the search is bounded by
    // pickCount and not by the vector's size.
    team.pickCount = 0;
    EXPECT_EQ(team.GetPickOwner(2022, 2), -1);
}

TEST_F(PickTables, RollingDropsTheDraftedSeasonAndAddsANewLastOne)
{
    team.SetPickOwner(2021, 1, 9);
    team.RollPickTable(false, 7, 2025);
    EXPECT_EQ(team.pickCount, 28);
    EXPECT_EQ(picks(), 28);
    EXPECT_EQ(team.GetDraftPicks(0, DraftPick::Year), 2022);
    EXPECT_EQ(team.GetDraftPicks(27, DraftPick::Year), 2025);
    EXPECT_EQ(team.GetDraftPicks(27, DraftPick::Round), 7);
    EXPECT_EQ(team.GetPickOwner(2021, 1), -1);  // the traded pick of the drafted season is gone too

    CTeam small;
    small.id = 1;
    // AppendTo is handed the vector alone, so this adds one pick of three values without raising
    // the club's pickCount.
    DraftPick{2021, 1, 1}.AppendTo(small.draftPicks);
    small.RollPickTable(false, 3, 2025);  // fewer picks than rounds: emptied, then three appended
    // Three picks of three values each; had the old 2021 pick survived, there would be 12.
    EXPECT_EQ(small.draftPicks.size(), 9);
    EXPECT_EQ(small.GetDraftPicks(0, DraftPick::Year), 2025);
}

TEST_F(PickTables, FittingToFewerRoundsKeepsTheirPicks)
{
    team.SetPickOwner(2023, 5, 9);
    team.FitPickTable(false, 5);
    EXPECT_EQ(team.pickCount, 20);
    EXPECT_EQ(picks(), 20);
    // The pick moves from index 18 (2 * 7 + 4) to index 14 (2 * 5 + 4), and its traded owner has
    // to move with it.
    EXPECT_EQ(team.GetPickOwner(2023, 5), 9);
    EXPECT_EQ(team.GetPickOwner(2023, 6), -1);
}

TEST_F(PickTables, FittingToMoreRoundsInsertsAfterEachSeasonsLastPick)
{
    team.SetPickOwner(2022, 7, 9);
    team.FitPickTable(false, 9);
    EXPECT_EQ(team.pickCount, 36);
    ASSERT_EQ(picks(), 36);
    for (int n = 0; n < 36; ++n) {
        EXPECT_EQ(team.GetDraftPicks(n, DraftPick::Year), 2021 + n / 9) << n;
        EXPECT_EQ(team.GetDraftPicks(n, DraftPick::Round), n % 9 + 1) << n;
    }
    EXPECT_EQ(team.GetPickOwner(2022, 7), 9);
    // An inserted round belongs to the club itself, although the pick just before it, round 7, was
    // traded to club 9.
    EXPECT_EQ(team.GetPickOwner(2022, 8), 4);
    team.FitPickTable(false, 9);  // already fitting: unchanged
    EXPECT_EQ(team.pickCount, 36);
}

TEST_F(PickTables, SecondTableIsSeparate)
{
    team.FillPickTable(true, 2021, 2);
    team.SetPickTwoOwner(2021, 2, 6);
    EXPECT_EQ(team.GetPickTwoOwner(2021, 2), 6);
    EXPECT_EQ(team.GetPickOwner(2021, 2), 4);
    EXPECT_EQ(team.pickTwoCount, 8);
    EXPECT_EQ(team.GetDraftTwoPicks(7, DraftPick::Owner), 4);
}

TEST_F(PickTables, PickNumbersOutsideTheTableAreRefusedWithATraceLine)
{
    g_trace_mode = true;
    const QVector<int16_t> before = team.draftPicks;
    const int traces = pendingTraceLineCount();
    EXPECT_EQ(team.GetDraftPicks(28, DraftPick::Year), -1);
    EXPECT_EQ(team.GetDraftPicks(-1, DraftPick::Owner), -1);
    // The second table was not filled, so even pick 0 lies outside it.
    EXPECT_EQ(team.GetDraftTwoPicks(0, DraftPick::Year), -1);
    team.SetDraftPicksDirect(28, 9);
    team.SetDraftTwoPicksDirect(0, 9);
    EXPECT_EQ(team.draftPicks, before);
    EXPECT_TRUE(team.draftTwoPicks.isEmpty());
    // Three refused reads and two refused writes leave one line each.
    EXPECT_EQ(pendingTraceLineCount(), traces + 5);
}

}  // namespace
