// The live game's player info card on a fixture game: its rows after createBox, the away goalie in net at first, the
// buttons stepping through the sorted players with a wrap at both ends, and the name link passed on.
#include "ui/screens/match/panels/player_info_box.h"

#include "app/match/player_info_panel.h"
#include "engine/sim.h"
#include "support/sim_game_world.h"
#include "support/widgets/connection_guard.h"
#include "world/leagues/game.h"
#include "world/players/player.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

// The game world comes in as a protected base, so the tests call start() and use sim as their own
// members.
class PlayerInfoBoxTest : public ::testing::Test, protected rkv_test::SimGameWorld
{
protected:
    rkv_test::ConnectionGuard guard;
};

// A label that can't be found yields the text "<missing>", so the comparison fails readably
// instead of dereferencing null.
QString text(QWidget* box, const char* name)
{
    auto* label = box->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

}  // namespace

TEST_F(PlayerInfoBoxTest, TheButtonsStepThroughTheSortedPlayersFromTheFirstIndex)
{
    Game* game = start(1, 0, 3);
    PlayerInfoBox box(nullptr);
    box.resize(237, 389);
    box.createBox();
    ASSERT_EQ(box.shownPlayer(), sim.awayGoalie) << "a goalie in net at first";
    EXPECT_EQ(text(&box, "_Shots"), "Catches");
    EXPECT_EQ(text(&box, "_Stat4"), "Save %");
    EXPECT_EQ(box.findChildren<QPushButton*>(QStringLiteral("GameControlButton")).size(), 2);

    const QList<CPlayer*> order = playerInfoOrder(game);
    ASSERT_GT(order.size(), 2);
    QPushButton* next = nullptr;
    QPushButton* prev = nullptr;
    // Both buttons carry the same object name, so the caption tells them apart: ">" is next, the
    // other one is prev.
    for (QPushButton* b : box.findChildren<QPushButton*>(QStringLiteral("GameControlButton")))
        (b->text() == ">" ? next : prev) = b;
    ASSERT_TRUE(next && prev);
    // The first click leads to entry 1, not entry 0: the index starts at 0 even though the card
    // opens on the goalie.
    next->click();
    EXPECT_EQ(box.shownPlayer(), order.at(1)) << "the second of the sorted list";
    // From index 1 the first click goes to 0 and the second wraps to the last entry.
    prev->click();
    prev->click();
    EXPECT_EQ(box.shownPlayer(), order.last()) << "before the first: the last";
    next->click();
    EXPECT_EQ(box.shownPlayer(), order.first()) << "after the last: the first";
    EXPECT_EQ(box.playerIndex(), 0);

    // The skater headings expected below need the last sorted player to be no goalie.
    CPlayer* skater = order.last();
    box.updateBox(skater);
    EXPECT_EQ(box.playerIndex(), 0) << "a player given does not move the index";
    EXPECT_EQ(text(&box, "_Shots"), "Shots");
    EXPECT_EQ(text(&box, "_Stat1"), "Games Played");
    EXPECT_EQ(text(&box, "_Number"), QString::number(skater->GetJerseyNumber()));

    QSignalSpy links(&box, SIGNAL(openLabelLink(QString)));
    auto* name = box.findChild<QLabel*>(QStringLiteral("_Name"));
    ASSERT_NE(name, nullptr);
    // Emitting the label's signal by hand stands in for a mouse click; the box must pass the link
    // text on unchanged.
    emit name->linkActivated(QStringLiteral("player_game#%1").arg(skater->GetId()));
    ASSERT_EQ(links.count(), 1);
    EXPECT_EQ(links.first().first().toString(), QStringLiteral("player_game#%1").arg(skater->GetId()));
}
