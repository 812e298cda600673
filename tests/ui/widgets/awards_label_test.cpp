// The award strip offscreen: its sixteen slots, a fill and an empty refill, and the top bar showing the profile
// world's skater's and retired player's awards beside their names.
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "support/profile_world.h"
#include "support/widgets/connection_guard.h"
#include "ui/navigation/upper_area.h"
#include "ui/widgets/awards_label.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace {

// Counts the slots whose picture label is not hidden. The test uses isHidden() and not isVisible()
// because the host widgets are not shown here: a child of an unshown parent reports isVisible() as
// false even when its slot is filled, while isHidden() tells whether the label itself was hidden.
int shownSlots(const AwardsLabel& strip)
{
    int shown = 0;
    for (int slot = 0; slot < 16; ++slot)
        shown += strip.pictureLabel(slot)->isHidden() ? 0 : 1;
    return shown;
}

TEST(AwardsStrip, SixteenSlotsFilledInTurnAndEmptiedForNobody)
{
    rkv_test::ConnectionGuard guard;
    rkv_test::ProfileWorld pw;
    QWidget host;
    AwardsLabel strip(&host);
    ASSERT_EQ(strip.findChildren<QLabel*>(QStringLiteral("award_number")).size(), 16);
    EXPECT_EQ(strip.pictureLabel(16), nullptr);
    for (int slot : {0, 5, 15}) {
        // Slots start 32 pixels apart and are 27 wide, which leaves a gap of 5. The figure sits in
        // the lower right corner: in slot 5 the picture starts at x 160 and the figure at 177, so
        // both end at 187.
        EXPECT_EQ(strip.pictureLabel(slot)->geometry(), QRect(32 * slot, 0, 27, 27));
        EXPECT_TRUE(strip.pictureLabel(slot)->hasScaledContents());
        EXPECT_EQ(strip.figureLabel(slot)->geometry(), QRect(32 * slot + 17, 16, 10, 10));
        EXPECT_EQ(strip.figureLabel(slot)->alignment(), Qt::AlignCenter);
    }

    // A second league title for the skater, in 2020.
    pw.world.league->m_lAwards.first()->AddWinner(2020, pw.skaterId);
    // The row belongs to the club and names the skater through PersonOfActivePlayer. It fills the
    // second slot, with the number 44 itself as the figure.
    pw.club2->retiredNumbers.append(
        {2020, 44, RetiredNumber::Honoured, RetiredNumber::PersonOfActivePlayer(pw.skaterId)});
    strip.SetPlayer(pw.skater, false);
    EXPECT_EQ(shownSlots(strip), 2);
    // Two titles of one award share a slot, and the figure counts them. The year shown is one more
    // than the stored one: the title added for 2020 appears as 2021, beside the 2020 that the
    // world already gives him.
    EXPECT_EQ(strip.pictureLabel(0)->toolTip(), QStringLiteral("MVP: 2020 (FHL) / 2021 (FHL)"));
    EXPECT_EQ(strip.figureLabel(0)->text(), QStringLiteral("2"));
    EXPECT_FALSE(strip.figureLabel(0)->isHidden());
    EXPECT_EQ(strip.pictureLabel(1)->toolTip(), QStringLiteral("Number honoured by %1").arg(pw.club2->GetFullName()));
    EXPECT_EQ(strip.figureLabel(1)->text(), QStringLiteral("44"));
    // No game folder holds the pictures: the slots stay without one.
    EXPECT_TRUE(strip.pictureLabel(0)->pixmap(Qt::ReturnByValue).isNull());

    // The goalie has no awards, so this refill has to hide the two slots left from the skater.
    strip.SetPlayer(pw.goalie, false);
    EXPECT_EQ(shownSlots(strip), 0);
    EXPECT_TRUE(strip.figureLabel(0)->isHidden());
    strip.SetPlayer(nullptr, false);
    EXPECT_EQ(shownSlots(strip), 0);
    pw.club2->retiredNumbers.clear();
}

TEST(AwardsStrip, TopBarShowsThePlayersAwardsBesideHisName)
{
    rkv_test::ConnectionGuard guard;
    rkv_test::ProfileWorld pw;
    // The window width is a program global, so it is kept here and put back at the end for the
    // tests that follow.
    const int previousWidth = g_WindowWidth;
    g_WindowWidth = 1440;
    {
        QWidget host;
        host.resize(1440, 900);
        auto* bar = new UpperArea(&host);
        AwardsLabel* strip = bar->awardsLabel();
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->parentWidget(), bar);

        bar->UpdateUpperAreaInfo(-1, -1, nullptr, pw.skaterId, -1, -1, false);
        EXPECT_FALSE(strip->isHidden());
        // The strip begins 15 pixels after the headline, so x is read after the update has set the
        // name. A headline 200 wide would give x 215 and a strip 1225 wide.
        const int x = bar->headlineLabel()->width() + 15;
        EXPECT_EQ(strip->geometry(), QRect(x, 185, 1440 - x, 27));
        EXPECT_EQ(shownSlots(*strip), 1);
        EXPECT_EQ(strip->pictureLabel(0)->toolTip(), QStringLiteral("MVP: 2020 (FHL)"));
        EXPECT_EQ(strip->figureLabel(0)->text(), QStringLiteral("1"));

        // The retired player's award comes from the retired list's row.
        bar->UpdateUpperAreaInfo(-1, -1, nullptr, pw.retiredId, -1, -1, true);
        EXPECT_EQ(shownSlots(*strip), 1);
        EXPECT_EQ(strip->pictureLabel(0)->toolTip(), QStringLiteral("MVP: 2012 (FHL)"));

        bar->UpdateUpperAreaInfo(-1, -1, nullptr, pw.goalieId, -1, -1, false);
        EXPECT_EQ(shownSlots(*strip), 0);

        // A team page hides the strip; a player id that names nobody does too.
        bar->UpdateUpperAreaInfo(-1, -1, pw.club0, -1, -1);
        EXPECT_TRUE(strip->isHidden());
        bar->UpdateUpperAreaInfo(-1, -1, nullptr, 99999, -1, -1, false);
        EXPECT_TRUE(strip->isHidden());
    }
    // The inner block has already destroyed the host and the bar with it. No event loop runs here,
    // so objects waiting on deleteLater() are deleted by this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g_WindowWidth = previousWidth;
}

}  // namespace
