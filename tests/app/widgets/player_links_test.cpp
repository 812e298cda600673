// Player links: what hovering a link target asks of the hover card, and which player a right click names.
#include "app/widgets/player_links.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/players/player.h"

#include <gtest/gtest.h>

namespace {

// The thirteen retired players have ids equal to their list positions, 0 to 12, so
// "player_retired#12" is the last link that finds someone and "player_retired#13" the first that
// does not.
class PlayerLinks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.generateRosters();
        for (int i = 0; i < 13; ++i) {
            auto* retired = new CPlayer;
            retired->id = i;
            retired->retired = true;
            g_RetiredPlayerList.append(retired);
        }
    }
    void TearDown() override
    {
        // qDeleteAll frees the players but leaves their pointers in the list. Without the clear,
        // the next test would append behind dangling entries and ids would no longer match
        // positions.
        qDeleteAll(g_RetiredPlayerList);
        g_RetiredPlayerList.clear();
    }
    rkv_test::FixtureWorld world{2};
};

}  // namespace

TEST_F(PlayerLinks, HoveringALinkOpensOrClosesTheCard)
{
    using A = PlayerLinkHover::Action;
    // The size is the first index past the end, so it tests the upper bound whatever number of
    // players the fixture generates.
    const int beyond = g_PlayerList.size();
    struct Case
    {
        QString anchor;
        A action;
        int id;
        bool retired;
    };
    // A bad id or a foreign link closes the card, while a player link with nothing after the name
    // leaves it as it is.
    const Case cases[] = {
        {QStringLiteral("player#5"), A::Open, 5, false},
        {QStringLiteral("PLAYER#6"), A::Open, 6, false},
        {QStringLiteral("player_career#7"), A::Open, 7, false},
        {QStringLiteral("player_game#8"), A::Open, 8, false},
        {QStringLiteral("player_retired#12"), A::Open, 12, true},
        {QStringLiteral("player_career_retired#12"), A::Open, 12, true},  // the retired list, not the active one
        {QStringLiteral("player_retired#13"), A::Close, -1, true},        // beyond the retired list
        {QStringLiteral("player#-1"), A::Close, -1, false},
        {QStringLiteral("player#%1").arg(beyond), A::Close, -1, false},
        {QStringLiteral("player#abc"), A::Close, -1, false},  // a word names nobody, not player 0
        {QStringLiteral("player#"), A::Nothing, -1, false},
        {QStringLiteral("player"), A::Nothing, -1, false},
        {QStringLiteral("team#4"), A::Close, -1, false},
        {QString(), A::Close, -1, false},
    };
    for (const Case& c : cases) {
        const PlayerLinkHover hover = playerLinkHover(c.anchor);
        EXPECT_EQ(hover.action, c.action) << c.anchor.toStdString();
        // The id and the retired flag are compared for Open alone; in the other rows these columns
        // are placeholders.
        if (c.action == A::Open) {
            EXPECT_EQ(hover.playerId, c.id) << c.anchor.toStdString();
            EXPECT_EQ(hover.retired, c.retired) << c.anchor.toStdString();
        }
    }
}

TEST_F(PlayerLinks, ARightClickNamesAnActivePlayerOfAPlayerLinkOnly)
{
    struct Case
    {
        QString anchor;
        int id;
    };
    // The menu accepts fewer links than the card: "player_career#3" opens a card on hover but
    // names nobody here.
    const Case cases[] = {
        {QStringLiteral("player#3"), 3},
        {QStringLiteral("PLAYER#4"), 4},
        {QStringLiteral("player_retired#3"), -1},
        {QStringLiteral("player_career#3"), -1},
        {QStringLiteral("player#-2"), -1},
        {QStringLiteral("player#%1").arg(g_PlayerList.size()), -1},
        {QStringLiteral("player#x"), -1},
        {QStringLiteral("player#"), -1},
        {QStringLiteral("team#3"), -1},
        {QString(), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(playerLinkMenuId(c.anchor), c.id) << c.anchor.toStdString();
}
