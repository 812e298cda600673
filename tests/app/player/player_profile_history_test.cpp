// The player profile's history entry: the seven values in their stored order, and what a damaged slot reads as.
#include "app/navigation/app_globals.h"
#include "app/player/player_profile_history.h"
#include "app/navigation/screen_history.h"

#include <gtest/gtest.h>

namespace {

ScreenHistoryEntry entryOfPlayerProfileHistory(const QList<QVariant>& values)
{
    ScreenHistoryEntry entry;
    entry.screenId = ScreenId::PlayerInfo;
    for (int i = 0; i < values.size(); ++i)
        entry.values[i] = values.at(i);
    return entry;
}

}  // namespace

TEST(PlayerProfileHistory, EveryStateComesBackFromItsSevenValues)
{
    const PlayerProfileState states[] = {
        {},
        {412, false, 4, 2, 5, 3, {}},
        {0, true, 7, 1, 10, 1, {0, 1, 24}},
        {-1, false, 6, 0, 2, 2, {7}},
        {99999, true, 5, 2, 4, 0, {199999, 8}},
    };
    for (const PlayerProfileState& state : states) {
        const QList<QVariant> values = packPlayerProfileState(state);
        ASSERT_EQ(values.size(), 7);
        EXPECT_TRUE(unpackPlayerProfileState(entryOfPlayerProfileHistory(values)) == state) << state.playerId;
    }
}

TEST(PlayerProfileHistory, TheValuesStandInTheirFixedOrderAndTypes)
{
    const QList<QVariant> values = packPlayerProfileState({812, true, 3, 2, 5, 1, {}});
    EXPECT_EQ(values.at(0), QVariant(812));
    EXPECT_EQ(values.at(1).type(), QVariant::Bool);
    EXPECT_TRUE(values.at(1).toBool());
    EXPECT_EQ(values.at(2), QVariant(3));
    // The 16-bit values are widened to int.
    EXPECT_EQ(values.at(3).type(), QVariant::Int);
    EXPECT_EQ(values.at(3), QVariant(2));
    EXPECT_EQ(values.at(4), QVariant(5));
    EXPECT_EQ(values.at(5), QVariant(1));
    EXPECT_EQ(values.at(6).type(), QVariant::List);
}

TEST(PlayerProfileHistory, ADamagedSlotReadsAsNobodyOnTheFirstPage)
{
    // Values that are no numbers: nobody, the active list, the first page and the default selections.
    const PlayerProfileState garbage = unpackPlayerProfileState(
        entryOfPlayerProfileHistory({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), QVariant(), QStringLiteral("?"),
                 QStringLiteral("-")}));
    EXPECT_EQ(garbage.playerId, -1);
    EXPECT_FALSE(garbage.retired);
    EXPECT_EQ(garbage.page, 0);
    EXPECT_EQ(garbage.careerView, 0);
    EXPECT_EQ(garbage.careerGameType, 1);
    EXPECT_EQ(garbage.historyView, 0);
    EXPECT_TRUE(garbage.browse.isEmpty());
    // A browse list's keys that are no numbers are left out; an older slot of six values keeps none.
    const PlayerProfileState keys = unpackPlayerProfileState(
        entryOfPlayerProfileHistory({5, 0, 1, 0, 1, 0, QVariantList{4, QStringLiteral("x"), 9}}));
    EXPECT_EQ(keys.browse, (QList<int32_t>{4, 9}));

    // Wider numbers are cut to the 16 bits the fields hold.
    const PlayerProfileState wide = unpackPlayerProfileState(entryOfPlayerProfileHistory({5, 0, 1, 65536 + 2, 65536 + 5, 2}));
    EXPECT_EQ(wide.careerView, 2);
    EXPECT_EQ(wide.careerGameType, 5);
}

TEST(PlayerProfileHistory, AStoredEntryIsReadBackFromTheHistorySlot)
{
    resetScreenHistory();
    const PlayerProfileState state{37, true, 6, 1, 4, 2, {}};
    pushScreenHistory(packPlayerProfileState(state), ScreenId::PlayerInfo);
    ASSERT_EQ(g_HistoryCount, 1);
    EXPECT_EQ(g_ScreenHistory[0].screenId, ScreenId::PlayerInfo);
    EXPECT_TRUE(unpackPlayerProfileState(g_ScreenHistory[0]) == state);
    clearScreenHistory();
}

TEST(PlayerProfileHistory, OnlyTheEightPagesArePages)
{
    for (int page = -2; page < 10; ++page)
        EXPECT_EQ(isPlayerProfilePage(page), page >= 0 && page <= 7) << page;
}
