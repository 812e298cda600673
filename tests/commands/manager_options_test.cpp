// The manager's options as their commands write them: each stop condition's flag, a farm club's own block of
// settings and the news subscriptions' flags, over the front office's small league.
#include "app/office/front_office_fixture.h"

#include "app/office/manager_options_view.h"
#include "commands/manager_options.h"
#include "world/news_subscription.h"

#include <gtest/gtest.h>

namespace {

using ManagerOptions = rkv_test::FrontOfficeWorld;

TEST_F(ManagerOptions, EachStopConditionWritesItsFlag)
{
    const struct
    {
        int id;
        bool CPersonal::*flag;
    } cases[] = {{11, &CPersonal::breakOnInjury},
                 {12, &CPersonal::breakOnDayToDayInjury},
                 {13, &CPersonal::breakOnInjuryListReturn},
                 {14, &CPersonal::breakOnPersonalMessage},
                 {15, &CPersonal::breakOnTradeProposal}};
    for (const auto& c : cases) {
        ASSERT_TRUE(setAutoPlayStop(*manager, c.id, true)) << c.id;
        EXPECT_TRUE(manager->*c.flag) << c.id;
        EXPECT_TRUE(autoPlayStop(*manager, c.id));
        ASSERT_TRUE(setAutoPlayStop(*manager, c.id, false));
        EXPECT_FALSE(manager->*c.flag) << c.id;
    }
    EXPECT_FALSE(setAutoPlayStop(*manager, 16, true));
}

TEST_F(ManagerOptions, AFarmClubsSwitchWritesThatClubsOwnBlock)
{
    CTeam* first = world.addTeam(league->m_iId);
    CTeam* second = world.addTeam(league->m_iId);
    // His blocks are not in the farm list's order: the second farm club's block comes first.
    manager->delegation = {uint16_t(second->id), 0, 0, 0, 0, 0, 0, 0, 0, 0,
                           uint16_t(first->id),  0, 0, 0, 0, 0, 0, 0, 0, 0};
    setRunsFarmClub(*manager, *second, true);
    EXPECT_TRUE(runsFarmClub(*manager, *second));
    EXPECT_FALSE(runsFarmClub(*manager, *first));
    for (int item : {1, 5, 2, 3, 8})
        EXPECT_EQ(manager->delegation.at(item), 1) << item;
    EXPECT_EQ(manager->delegation.at(4), 0);  // trades stay with the computer
    setRunsFarmClub(*manager, *second, false);
    EXPECT_FALSE(runsFarmClub(*manager, *second));
    // A farm club without a block gets one.
    CTeam* third = world.addTeam(league->m_iId);
    setRunsFarmClub(*manager, *third, true);
    EXPECT_EQ(manager->delegation.size(), 30);
    EXPECT_TRUE(runsFarmClub(*manager, *third));
}

TEST_F(ManagerOptions, WritingASubscriptionOverwritesItsFlagsAndAddsNoSecondEntry)
{
    const bool all[8] = {true, true, true, true, true, true, true, true};
    const bool none[8] = {};
    ASSERT_TRUE(writeSubscription(*manager, 1, clubs.at(2)->id, all, true));
    ASSERT_TRUE(writeSubscription(*manager, 1, clubs.at(2)->id, none, true));
    ASSERT_EQ(manager->teamSubscriptions.size(), 1);  // all boxes cleared: kept, every flag false
    EXPECT_FALSE(manager->IsSubscribed(-1, clubs.at(2)->id, -1, 0));
    EXPECT_FALSE(writeSubscription(*manager, 0, league->m_iId, all, false));  // the edit adds nothing
    EXPECT_TRUE(manager->leagueSubscriptions.isEmpty());
    EXPECT_FALSE(writeSubscription(*manager, 5, 0, all, true));
    clubs.at(1)->name = QStringLiteral("Alpha");
    const QVector<SubscriptionChoice> choices = subscribableClubs(league->m_iId);
    ASSERT_EQ(choices.size(), 3);
    EXPECT_EQ(choices.first().id, clubs.at(1)->id);
    ASSERT_EQ(subscribableLeagues().size(), 1);
}

}  // namespace
