// A manager's news subscriptions and his shortlists of players.
#include "world/personal.h"

#include "world/news_subscription.h"
#include "world/players/player.h"
#include "world/shortlist.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Eight flags make up one subscription, indexed by news category 0 to 7. kInjuries sets index 7
// alone and kGeneral index 0 alone, so asking the wrong category gives the opposite answer.
constexpr bool kNone[8] = {};
constexpr bool kAll[8] = {true, true, true, true, true, true, true, true};
constexpr bool kInjuries[8] = {false, false, false, false, false, false, false, true};
constexpr bool kGeneral[8] = {true, false, false, false, false, false, false, false};

TEST(NewsSubscriptionTest, IsSubscribedAsksEachListForItsOwnId)
{
    CPersonal manager;
    manager.AddLeagueSubscription(3, kInjuries);
    manager.AddTeamSubscription(12, kGeneral);
    manager.AddTeamSubscription(12, kAll);  // an id already held keeps its flags
    manager.AddTournamentSubscription(5, kAll);
    // League 4 is held with every flag off, which shows that holding an id is not enough: category
    // 0 must still answer false.
    manager.AddLeagueSubscription(4, kNone);
    // An id of -1 stands for no league, team or tournament. In {3, 12, -1, 7} team 12 lacks flag 7
    // but league 3 has it, so one matching list is enough. Categories 8 and -1 lie outside the
    // flags and answer false.
    const struct {
        int32_t league, team, tournament, category;
        bool subscribed;
    } cases[] = {
        {-1, -1, -1, 0, false},  {-1, -1, -1, 7, false}, {3, -1, -1, 7, true},  {3, -1, -1, 0, false},
        {3, 12, -1, 7, true},    {-1, 12, -1, 7, false}, {-1, 12, -1, 0, true}, {4, -1, -1, 0, false},
        {-1, -1, 5, 6, true},    {-1, -1, 5, 8, false},  {-1, -1, 5, -1, false}, {12, -1, -1, 0, false},
        {-1, 3, -1, 7, false},   {-1, -1, 3, 7, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(manager.IsSubscribed(c.league, c.team, c.tournament, c.category), c.subscribed)
            << c.league << " " << c.team << " " << c.tournament << " category " << c.category;
    ASSERT_EQ(manager.teamSubscriptions.size(), 1);
    EXPECT_FALSE(manager.teamSubscriptions.first()->categoryFlags[7]);
}

TEST(ShortlistTest, PlayersAreAddedRemovedAndFoundByIndex)
{
    CPersonal manager;
    // The shortlists keep player ids, not pointers, so the two players need different ids for the
    // expected lists to tell them apart.
    CPlayer a, b;
    a.id = 4;
    b.id = 9;
    manager.CreateShortlist(QStringLiteral("Wingers"));
    manager.CreateShortlist(QStringLiteral("Goalies"));
    manager.CreateShortlist(QStringLiteral("Empty"));
    manager.AddToShortlist(0, &a);
    manager.AddToShortlist(0, &a);  // twice on one list
    manager.AddToShortlist(0, &b);
    manager.AddToShortlist(1, &a);
    manager.AddToShortlist(1, nullptr);
    manager.AddToShortlist(3, &b);  // no such list
    manager.AddToShortlist(-1, &b);
    EXPECT_EQ(manager.shortlists[0]->players, (QList<int32_t>{4, 4, 9}));
    EXPECT_EQ(manager.shortlists[1]->players, (QList<int32_t>{4}));

    // Index -1 searches all the lists: b is only on list 0, so he is found with -1 but not with 1.
    // Index 3 is past the last list and answers false.
    const struct {
        const CPlayer* player;
        int index;
        bool on;
    } found[] = {{&a, 0, true}, {&b, 1, false}, {&b, -1, true}, {&a, 2, false}, {&a, 3, false}, {nullptr, -1, false}};
    for (const auto& c : found)
        EXPECT_EQ(manager.IsOnShortlist(c.player, c.index), c.on) << c.index;

    manager.RemoveFromShortlist(0, &a);  // the first entry only
    EXPECT_EQ(manager.shortlists[0]->players, (QList<int32_t>{4, 9}));
    manager.RemoveFromAllShortlists(&a);  // one entry per list
    EXPECT_EQ(manager.shortlists[0]->players, (QList<int32_t>{9}));
    EXPECT_TRUE(manager.shortlists[1]->players.isEmpty());
    EXPECT_FALSE(manager.IsOnShortlist(&a, -1));

    manager.ClearShortlist(0);
    EXPECT_TRUE(manager.shortlists[0]->players.isEmpty());
    ASSERT_EQ(manager.shortlists.size(), 3);
    manager.DeleteShortlist(5);
    manager.DeleteShortlist(-1);
    EXPECT_EQ(manager.shortlists.size(), 3);
    // An index is a position, not a lasting key: deleting list 1 moves "Empty" from 2 to 1.
    manager.DeleteShortlist(1);
    ASSERT_EQ(manager.shortlists.size(), 2);
    EXPECT_EQ(manager.shortlists[1]->name, QStringLiteral("Empty"));
}

}  // namespace
