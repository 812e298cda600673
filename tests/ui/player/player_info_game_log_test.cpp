// The profile's game log page offscreen: its box and table, the traded skater's five games newest first with their
// game and club links, the goalie's two games, the retired player and ids that name nobody.
#include "app/navigation/app_globals.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "support/widgets/layout_check.h"
#include "ui/player/profile_pages_fixture.h"
#include "ui/screens/player/player_info_screen.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Fixture for the game log tests: open() builds the player screen at its game log page and leaves
// the log in table, and cell() reads the label widgets laid over its rows. The table belongs to
// the screen that open() returns, so a test must keep that pointer alive for as long as it uses
// table or cell().
class ProfileGameLogPage : public rkv_test::ProfilePageTest
{
protected:
    std::unique_ptr<PlayerInfoScreen> open(int playerId, bool retired)
    {
        auto screen = openPage(playerId, retired, PlayerInfoScreen::GameLogPage);
        table = nullptr;
        // The log is recognised by its header texts. The column count is tested first so that
        // column 2 exists before its text is read, and a page without such a table leaves the null
        // set above for the tests to assert on.
        for (Table* candidate : screen->findChildren<Table*>())
            if (candidate->columnCount() > 2 && candidate->headerItem()->text(0) == QStringLiteral("DATE") &&
                candidate->headerItem()->text(2) == QStringLiteral("OPP."))
                table = candidate;
        return screen;
    }
    // Gives null when the cell holds no QLabel. It goes through table unchecked, so assert on
    // table before the first call.
    QLabel* cell(int row, int column) const
    {
        return qobject_cast<QLabel*>(table->itemWidget(table->topLevelItem(row), column));
    }

    Table* table = nullptr;
};

}  // namespace

TEST_F(ProfileGameLogPage, TheTradedSkaterHasHisFiveGamesNewestFirst)
{
    const auto screen = open(profile->skaterId, false);
    ASSERT_NE(table, nullptr);
    auto* box = qobject_cast<BackgroundLabel*>(table->parentWidget());
    ASSERT_NE(box, nullptr);
    const int cw = screen->width() / 4;
    // A quarter of the width stays free on the left. With a screen 1440 wide, cw is 360, the box
    // starts at 370 and is 1065 wide, so it ends at 1435, 5 short of the edge.
    EXPECT_EQ(box->geometry(), QRect(cw + 10, 5, screen->width() - cw - 15, screen->height() - 10));
    EXPECT_EQ(table->geometry(), QRect(0, 5, box->width(), box->height() - 10));
    EXPECT_FALSE(box->isHidden());
    EXPECT_EQ(table->objectName(), QStringLiteral("NoHover"));
    EXPECT_EQ(table->columnCount(), 24);
    EXPECT_EQ(table->headerItem()->text(23), QStringLiteral("FO%"));
    // The alignment value carries vertical flags too, so only its horizontal part is compared.
    EXPECT_EQ(table->headerItem()->textAlignment(3) & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    ASSERT_EQ(table->topLevelItemCount(), 5);
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        // The fixture keeps the games oldest first, the table newest first: row 0 is game 4 and
        // row 4 is game 0.
        const Game* game = profile->games.at(4 - row);
        QLabel* date = cell(row, 0);
        ASSERT_NE(date, nullptr);
        EXPECT_EQ(date->objectName(), QStringLiteral("table_click"));
        EXPECT_TRUE(date->text().startsWith(QStringLiteral("<a href=Score#%1_-1_%2_0 ")
                                                .arg(game->GetId())
                                                .arg(profile->world.league->m_iId)));
        EXPECT_TRUE(date->text().contains(numericDateText(game->GetDate())));
        // Before the trade he played for club 1, after it for club 0; club 2 was the opponent every time.
        const CTeam* own = row < 2 ? profile->club0 : profile->club1;
        ASSERT_NE(cell(row, 1), nullptr);
        // The space after the id ends the match, so that club 1 is not taken for club 12.
        EXPECT_TRUE(cell(row, 1)->text().startsWith(QStringLiteral("<a href=team#%1 ").arg(own->id)));
        EXPECT_TRUE(cell(row, 1)->text().contains(own->GetAbbreviation()));
        ASSERT_NE(cell(row, 2), nullptr);
        EXPECT_TRUE(cell(row, 2)->text().startsWith(QStringLiteral("<a href=team#%1 ").arg(profile->club2->id)));
        // Only the games with an odd index have a goal, so rows 0 to 4 read 0, 1, 0, 1, 0.
        EXPECT_EQ(table->topLevelItem(row)->data(6, Qt::DisplayRole).toInt(), (4 - row) % 2);  // goals
    }
    // Shown and given one round of events first, so that pending layout work is done before the
    // geometry is judged.
    host->show();
    QCoreApplication::processEvents();
    const QStringList problems = rkv_test::layoutProblems(box);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ProfileGameLogPage, TheGoalieHasTheGamesAfterTheTrade)
{
    const auto screen = open(profile->goalieId, false);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 9);
    ASSERT_EQ(table->topLevelItemCount(), 2);
    for (int row = 0; row < 2; ++row) {
        const Game* game = profile->games.at(4 - row);
        ASSERT_NE(cell(row, 0), nullptr);
        // The underscore closes the id, as a bare number would also match a longer id that starts
        // with it.
        EXPECT_TRUE(cell(row, 0)->text().contains(QStringLiteral("Score#%1_").arg(game->GetId())));
        EXPECT_TRUE(cell(row, 1)->text().contains(profile->club0->GetFullName(-1)));
        EXPECT_EQ(table->topLevelItem(row)->data(8, Qt::DisplayRole).toString(), QStringLiteral("60:00"));
    }
}

TEST_F(ProfileGameLogPage, TheRetiredPlayerAndIdsThatNameNobodyHaveNoRows)
{
    {
        const auto screen = open(profile->retiredId, true);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(screen->player(), profile->retired);
        EXPECT_EQ(table->topLevelItemCount(), 0);
    }
    for (int id : {-1, 99999}) {
        SCOPED_TRACE(id);
        const auto screen = open(id, false);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->topLevelItemCount(), 0);
        EXPECT_FALSE(table->parentWidget()->isHidden());
    }
}

TEST_F(ProfileGameLogPage, ARefreshReplacesTheRows)
{
    const auto screen = open(profile->skaterId, false);
    ASSERT_NE(table, nullptr);
    g_SelectedPlayerId = profile->goalieId;
    // The selection has to change before this call, and updateScreen() then refills the same Table
    // object, which is why the old pointer still serves below.
    screen->retarget(ScreenSubject::selection());  // as the shell does for a new selection
    screen->updateScreen();
    // Widgets given to deleteLater() remain children until this event is delivered, and
    // findChildren() below would still count them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(table->columnCount(), 9);
    EXPECT_EQ(table->topLevelItemCount(), 2);
    // Two rows with a date, a club and an opponent link each make 6; a label left from the
    // skater's five rows would raise the number.
    EXPECT_EQ(table->findChildren<QLabel*>(QStringLiteral("table_click")).size(), 2 * 3);
}
