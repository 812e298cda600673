// The profile's history page offscreen: its box with the view choice, the complete history of the traded skater,
// the goalie and the retired player newest first, the three event views in the event table, a box in order in
// every view, a restored view, and ids that name nobody.
#include "ai/trade_history.h"
#include "app/navigation/app_globals.h"
#include "app/player/player_history_lines.h"
#include "app/navigation/screen_history.h"
#include "foundation/globals.h"
#include "support/widgets/layout_check.h"
#include "ui/player/profile_pages_fixture.h"
#include "ui/screens/player/player_info_screen.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

// Fixture for the history page tests. open() builds the screen at that page, finds the view choice
// by its entries and then the two tables that lie beside it in the same box; choose() switches the
// view and labelText() reads a cell's label. The three pointers belong to the screen that open()
// returns and are valid only while the test holds it. Each open() sets them anew, so a test that
// opens a second screen works on that one.
class ProfileHistoryPage : public rkv_test::ProfilePageTest
{
protected:
    std::unique_ptr<PlayerInfoScreen> open(int playerId, bool retired)
    {
        auto screen = openPage(playerId, retired, PlayerInfoScreen::HistoryPage);
        combo = nullptr;
        // The choice is known by its four entries and the text of the first. If none fits, combo
        // stays null and the search for the tables is skipped.
        for (ComboBox* candidate : screen->findChildren<ComboBox*>())
            if (candidate->count() == 4 && candidate->itemText(0) == QStringLiteral("Complete History"))
                combo = candidate;
        events = complete = nullptr;
        if (combo) {
            // Only direct children of the box count, and they come in the order in which they were
            // added: the event table first, the complete history second. Any other number than two
            // leaves both pointers null, so the asserts stop the test instead of letting it read
            // the wrong table.
            const QList<Table*> tables =
                combo->parentWidget()->findChildren<Table*>(QString(), Qt::FindDirectChildrenOnly);
            if (tables.size() == 2)
                events = tables.at(0), complete = tables.at(1);
        }
        return screen;
    }
    // Chooses a view as the user does.
    void choose(int view)
    {
        // Qt emits activated only for a choice by the user, not for setCurrentIndex(), so the
        // signal is invoked by name. It carries the row, which findData() looks up from the view's
        // number. Emitting it does not by itself move the combo's current row.
        QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, combo->findData(view)));
        // Removes the cell widgets that the refill handed to deleteLater(), so that later searches
        // and layout checks meet only the new ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A cell without a label gives an empty string, the same as a label without text.
    static QString labelText(Table* table, QTreeWidgetItem* item, int column)
    {
        auto* label = qobject_cast<QLabel*>(table->itemWidget(item, column));
        return label ? label->text() : QString();
    }

    ComboBox* combo = nullptr;
    Table* events = nullptr;
    Table* complete = nullptr;
};

}  // namespace

TEST_F(ProfileHistoryPage, TheBoxHoldsTheChoiceAndBothTablesInPlace)
{
    const auto screen = open(profile->skaterId, false);
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(events, nullptr);
    ASSERT_NE(complete, nullptr);
    auto* box = qobject_cast<BackgroundLabel*>(combo->parentWidget());
    ASSERT_NE(box, nullptr);
    const int cw = screen->width() / 4;
    EXPECT_EQ(box->geometry(), QRect(cw + 10, 5, screen->width() - cw - 15, screen->height() - 10));
    // The choice ends 5 short of the box's right edge and at height 28, just above the tables,
    // which begin at 30.
    EXPECT_EQ(combo->geometry(), QRect(box->width() - 135, 5, 130, 23));
    // Row and view number agree, so the entries stand in the order of the view numbers 0 to 3.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(combo->itemData(i).toInt(), i);
    for (Table* table : {events, complete}) {
        // Both tables take the same place, since only one of them is shown at a time. Starting at
        // 30 with 55 less than the box's height, they leave 25 free at the bottom.
        EXPECT_EQ(table->geometry(), QRect(0, 30, box->width(), box->height() - 55));
        EXPECT_EQ(table->objectName(), QStringLiteral("NoHover"));
        EXPECT_EQ(table->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(table->selectionMode(), QAbstractItemView::NoSelection);
    }
    EXPECT_FALSE(box->isHidden());

    // On another page the box goes away.
    screen->setPage(PlayerInfoScreen::GameLogPage);
    // setPage() is followed by updateScreen() before the box is looked at. The box is hidden and
    // not deleted, so the pointer to it still holds.
    screen->updateScreen();
    EXPECT_TRUE(box->isHidden());
}

TEST_F(ProfileHistoryPage, TheTradedSkatersCompleteHistoryIsNewestFirst)
{
    const auto screen = open(profile->skaterId, false);
    ASSERT_NE(complete, nullptr);
    EXPECT_FALSE(complete->isHidden());
    EXPECT_TRUE(events->isHidden());
    EXPECT_TRUE(complete->isHeaderHidden());
    ASSERT_EQ(complete->columnCount(), 3);

    const QVector<ProfileHistoryLine> lines = completeHistoryLines(profile->skater, false);
    ASSERT_EQ(complete->topLevelItemCount(), lines.size());
    // Starts at the largest value so that the first row passes whatever its day is. Equal days are
    // allowed, as several events can share one.
    qint64 previous = std::numeric_limits<qint64>::max();
    QStringList texts;
    for (int i = 0; i < complete->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = complete->topLevelItem(i);
        const qint64 day = item->data(2, Qt::DisplayRole).toLongLong();
        EXPECT_LE(day, previous) << i;
        previous = day;
        // One text is added for each row, even an empty one, so an index in texts is also the
        // row's number in the table.
        texts << labelText(complete, item, 1);
    }
    // His trade, his sprain and his 2019 award (shown as 2020), in that order.
    const QString trade = g_TradeHistoryList.first()->GetText();
    const int tradeRow = texts.indexOf(trade);
    const int injuryRow = texts.indexOf(QStringLiteral("Injured: Sprained Ankle"));
    int awardRow = -1;
    for (int i = 0; i < texts.size(); ++i)
        if (texts.at(i).contains(QStringLiteral("Award Won:")))
            awardRow = i;
    // indexOf() gives -1 for a missing text. Once the trade is known to be at 0 or above, the two
    // strict comparisons prove that the other rows exist as well, and the reads below cannot meet
    // a null item.
    ASSERT_GE(tradeRow, 0);
    ASSERT_GT(injuryRow, tradeRow);
    ASSERT_GT(awardRow, injuryRow);
    EXPECT_EQ(complete->topLevelItem(awardRow)->data(0, Qt::DisplayRole).toInt(), 2020);
    // The lines computed by the test and the table's rows share one order, so the same index
    // serves both.
    EXPECT_EQ(complete->topLevelItem(tradeRow)->text(0), lines.at(tradeRow).dateText);
}

TEST_F(ProfileHistoryPage, TheViewsFillTheEventTable)
{
    const auto screen = open(profile->skaterId, false);
    ASSERT_NE(combo, nullptr);

    choose(HISTORY_VIEW_TRANSACTIONS);
    EXPECT_EQ(screen->historyView(), HISTORY_VIEW_TRANSACTIONS);
    EXPECT_FALSE(events->isHidden());
    EXPECT_TRUE(complete->isHidden());
    // This view needs no column header, because its dates bring header rows of their own inside
    // the table.
    EXPECT_TRUE(events->isHeaderHidden());
    EXPECT_EQ(events->columnCount(), 4);
    // The trade of 1 December: its date's header row, then its row without a text.
    ASSERT_GE(events->topLevelItemCount(), 2);
    auto* header = qobject_cast<HeaderLabel*>(events->itemWidget(events->topLevelItem(0), 0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->objectName(), QStringLiteral("header_two"));
    EXPECT_EQ(header->text(), QStringLiteral("Old Team"));
    // Found by the old club's name in column 0, as the number of rows before it is not fixed here.
    QTreeWidgetItem* tradeRow = nullptr;
    for (int i = 0; i < events->topLevelItemCount() && !tradeRow; ++i)
        if (labelText(events, events->topLevelItem(i), 0) == profile->club1->GetFullName(-1))
            tradeRow = events->topLevelItem(i);
    ASSERT_NE(tradeRow, nullptr);
    EXPECT_EQ(labelText(events, tradeRow, 1), profile->club0->GetFullName(-1));
    EXPECT_TRUE(labelText(events, tradeRow, 3).isEmpty());
    // Neither a header row nor a link: in these pages those labels carry the names header_two and
    // table_click.
    EXPECT_TRUE(events->itemWidget(tradeRow, 0)->objectName().isEmpty());
    // The table shows columns 0 to 3; column 4 lies beyond them and keeps the player's id with the
    // row, unseen.
    EXPECT_EQ(tradeRow->data(4, Qt::DisplayRole).toInt(), profile->skaterId);

    choose(HISTORY_VIEW_AWARDS);
    EXPECT_FALSE(events->isHidden());
    EXPECT_TRUE(complete->isHidden());
    EXPECT_FALSE(events->isHeaderHidden());
    EXPECT_EQ(events->headerItem()->text(2), QStringLiteral("Award"));
    ASSERT_EQ(events->topLevelItemCount(), 1);
    // The same award that the complete history lists under 2020, the year in which the season
    // ends.
    EXPECT_EQ(events->topLevelItem(0)->text(0), QStringLiteral("2019/20"));

    choose(HISTORY_VIEW_INJURIES);
    EXPECT_FALSE(events->isHidden());
    EXPECT_EQ(events->headerItem()->text(1), QStringLiteral("Injury"));
    ASSERT_EQ(events->topLevelItemCount(), 1);
    EXPECT_EQ(events->topLevelItem(0)->text(1), QStringLiteral("Sprained Ankle"));

    choose(HISTORY_VIEW_COMPLETE);
    EXPECT_TRUE(events->isHidden());
    EXPECT_FALSE(complete->isHidden());
    // Choosing the complete history leaves the combo on its first row.
    EXPECT_EQ(combo->currentIndex(), 0);
}

TEST_F(ProfileHistoryPage, EveryViewKeepsTheBoxInOrder)
{
    // The host is on view before the screen is built, and each choice below gets a round of
    // events, so the check sees the laid out state of every view.
    host->show();
    const auto screen = open(profile->skaterId, false);
    ASSERT_NE(combo, nullptr);
    for (int view : {HISTORY_VIEW_COMPLETE, HISTORY_VIEW_TRANSACTIONS, HISTORY_VIEW_AWARDS, HISTORY_VIEW_INJURIES}) {
        choose(view);
        QCoreApplication::processEvents();
        const QStringList problems = rkv_test::layoutProblems(combo->parentWidget());
        EXPECT_TRUE(problems.isEmpty()) << view << ": " << problems.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(ProfileHistoryPage, ARestoredViewIsTheOneTheChoiceShows)
{
    ScreenHistoryEntry entry;
    entry.screenId = ScreenId::PlayerInfo;
    // The values are read by position: the player's id comes first, the page third and the view
    // last. A change in that order has to be made here too.
    entry.values = {profile->skaterId, false, int(PlayerInfoScreen::HistoryPage), 0, 1, int(HISTORY_VIEW_INJURIES)};
    g_SelectedPlayerId = profile->skaterId;
    // Built straight from the entry instead of through open(), so the fixture's pointers stay null
    // and the choice is searched for again below. The screen is destroyed at the end of the test,
    // before its parent host.
    PlayerInfoScreen screen(entry, host.get());
    ComboBox* choice = nullptr;
    for (ComboBox* candidate : screen.findChildren<ComboBox*>())
        if (candidate->count() == 4 && candidate->itemText(0) == QStringLiteral("Complete History"))
            choice = candidate;
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(screen.historyView(), HISTORY_VIEW_INJURIES);
    // The combo is checked beside historyView(), since a restored view could be set without the
    // choice following it.
    EXPECT_EQ(choice->currentData().toInt(), HISTORY_VIEW_INJURIES);
}

TEST_F(ProfileHistoryPage, TheGoalieAndTheRetiredPlayerFillThePage)
{
    {
        const auto screen = open(profile->goalieId, false);
        ASSERT_NE(complete, nullptr);
        EXPECT_FALSE(complete->isHidden());
        // Only the number of rows is compared; their order is covered by the skater's test.
        EXPECT_EQ(complete->topLevelItemCount(), completeHistoryLines(profile->goalie, false).size());
    }
    const auto screen = open(profile->retiredId, true);
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(screen->player(), profile->retired);
    // His 2011 award from the retired list.
    bool award = false;
    // The award of 2011 stands under 2012 here and under 2011/12 in the awards view below.
    for (int i = 0; i < complete->topLevelItemCount(); ++i)
        if (complete->topLevelItem(i)->data(0, Qt::DisplayRole).toInt() == 2012 &&
            labelText(complete, complete->topLevelItem(i), 1).contains(QStringLiteral("Award Won:")))
            award = true;
    EXPECT_TRUE(award);
    choose(HISTORY_VIEW_AWARDS);
    ASSERT_EQ(events->topLevelItemCount(), 1);
    EXPECT_EQ(events->topLevelItem(0)->text(0), QStringLiteral("2011/12"));
}

TEST_F(ProfileHistoryPage, IdsThatNameNobodyLeaveEmptyTables)
{
    for (int id : {-1, 99999}) {
        SCOPED_TRACE(id);
        const auto screen = open(id, false);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(screen->player(), nullptr);
        EXPECT_FALSE(combo->parentWidget()->isHidden());
        // The complete history comes last so that going back to it is tried as well. Both tables
        // must stay empty in each view, the hidden one included.
        for (int view : {HISTORY_VIEW_TRANSACTIONS, HISTORY_VIEW_AWARDS, HISTORY_VIEW_INJURIES, HISTORY_VIEW_COMPLETE}) {
            choose(view);
            EXPECT_EQ(events->topLevelItemCount(), 0) << view;
            EXPECT_EQ(complete->topLevelItemCount(), 0) << view;
        }
    }
}
