// The profile's season statistics and career statistics pages offscreen: their boxes and tables for a traded
// skater, a goalie, a retired player and ids that name nobody, the career box's combo boxes and their refills.
#include "app/navigation/app_globals.h"
#include "app/player/career_table_rows.h"
#include "app/navigation/screen_history.h"
#include "foundation/globals.h"
#include "support/profile_world.h"
#include "support/scoped_globals.h"
#include "support/widgets/connection_guard.h"
#include "ui/screens/player/player_info_screen.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

// Readable failures: the texts themselves rather than their bytes.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Size of the host widget. Both numbers divide evenly by four, so the layout sums below have no
// rounding: a quarter is 360 wide and 225 high.
constexpr int kWidth = 1440;
constexpr int kHeight = 900;

// Each test builds a screen under host through open or restore and then reads its widgets by
// object name. Either call destroys the previous screen, so pointers to boxes and tables taken
// earlier must be fetched again afterwards. Retargeting or changing the page keeps the same screen
// and its boxes.
class PlayerInfoStats : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These globals are shared by the whole process, so the old values are kept for TearDown.
        // With all three at zero, the expected rectangles can be written from the host's own
        // corner.
        m_previousX = g_ContentX;
        m_previousY = g_ContentY;
        m_previousUpper = g_UpperAreaHeight;
        g_ContentX = 0;
        g_ContentY = 0;
        g_UpperAreaHeight = 0;
        settings.settings.team_colors = false;
        host = std::make_unique<QWidget>();
        host->setGeometry(0, 0, kWidth, kHeight);
        resetScreenHistory();
    }
    void TearDown() override
    {
        // The screen goes before its parent. If host were destroyed first, Qt would delete the
        // screen as its child and the unique_ptr would then delete it a second time.
        screen.reset();
        host.reset();
        g_ContentX = m_previousX;
        g_ContentY = m_previousY;
        g_UpperAreaHeight = m_previousUpper;
        // The history is emptied at both ends, so entries left by one test cannot reach another.
        resetScreenHistory();
    }

    // The constructor takes no player id, so the global selection has to be set before the screen
    // is built.
    PlayerInfoScreen& open(int playerId, bool retired, int page)
    {
        screen.reset();
        g_SelectedPlayerId = playerId;
        screen = std::make_unique<PlayerInfoScreen>(host.get(), retired, page);
        return *screen;
    }
    // Back to a profile from its history entry: player id, retired flag, page, career view, career game type,
    // history view.
    PlayerInfoScreen& restore(int playerId, bool retired, int page, int careerView, int gameType)
    {
        screen.reset();
        g_SelectedPlayerId = playerId;
        ScreenHistoryEntry entry;
        entry.screenId = ScreenId::PlayerInfo;
        // The values are read by position. The career view comes before the game type here,
        // whereas careerTable takes the game type first and the view second.
        entry.values = {playerId, retired, page, careerView, gameType, 0};
        screen = std::make_unique<PlayerInfoScreen>(entry, host.get());
        return *screen;
    }

    // The four boxes of the season page in order from the top.
    QList<BackgroundLabel*> seasonBoxes() const
    {
        // The four boxes share one object name, so only their position tells them apart. Hidden
        // boxes are in the list too.
        QList<BackgroundLabel*> boxes = screen->findChildren<BackgroundLabel*>(QStringLiteral("season_stats_box"),
                                                                             Qt::FindDirectChildrenOnly);
        std::sort(boxes.begin(), boxes.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
        return boxes;
    }
    // Looks for a table by type alone among the direct children, so a table nested deeper in the
    // box is not picked up.
    static Table* tableOf(QWidget* box)
    {
        return box->findChild<Table*>(QString(), Qt::FindDirectChildrenOnly);
    }
    ComboBox* combo(const char* name) const { return screen->findChild<ComboBox*>(QLatin1String(name)); }
    // Returns null if either the box or its table is missing. It finds the table on other pages
    // too, as the box is looked up regardless of visibility.
    Table* careerTableWidget() const
    {
        auto* box = screen->findChild<BackgroundLabel*>(QStringLiteral("career_stats_box"), Qt::FindDirectChildrenOnly);
        return box ? box->findChild<Table*>(QStringLiteral("NoHover"), Qt::FindDirectChildrenOnly) : nullptr;
    }

    // Members are destroyed in reverse order: the widgets go before the world whose players they
    // show, and guard, built first, goes last.
    rkv_test::ConnectionGuard guard;
    rkv_test::ScopedSettings settings;
    rkv_test::ProfileWorld pw;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<PlayerInfoScreen> screen;

private:
    int m_previousX = 0;
    int m_previousY = 0;
    int m_previousUpper = 0;
};

QStringList headerTexts(const QTreeWidget* table)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts.append(table->headerItem()->text(c));
    return texts;
}

// A cell as the user reads it: a link label's text, or the item's text.
QString cellText(const QTreeWidget* table, QTreeWidgetItem* item, int column)
{
    // A plain cell has no widget. itemWidget then gives null, qobject_cast passes the null on, and
    // the item's own text is used.
    if (auto* label = qobject_cast<QLabel*>(table->itemWidget(item, column)))
        return label->text();
    return item->text(column);
}

// One string per row with the cells joined by a bar, so an empty row of three columns reads "||".
// A missing or additional column therefore changes the string even when its cell is empty.
QStringList rowTexts(const QTreeWidget* table)
{
    QStringList rows;
    for (int r = 0; r < table->topLevelItemCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells.append(cellText(table, table->topLevelItem(r), c));
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

// The rows the core gives, read the same way (a separator row has every cell empty).
QStringList expectedRows(const CareerTable& career, int columns)
{
    QStringList rows;
    for (const CareerTableRow& row : career.rows) {
        QStringList cells;
        for (int c = 0; c < columns; ++c) {
            // value(c) gives a default cell when the row has fewer cells than columns, so a
            // separator row without cells turns into empty texts instead of an access out of
            // range.
            const ProfileTableCell cell = row.cells.value(c);
            // A link takes precedence over the value, matching cellText, which prefers the label
            // in a cell to the item's text.
            cells.append(cell.link.isEmpty() ? cell.value.toString() : cell.link);
        }
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

// The row must exist: past the end topLevelItem gives null, and cellText would dereference it.
QString column(const QTreeWidget* table, int row, int c)
{
    return cellText(table, table->topLevelItem(row), c);
}

}  // namespace

TEST_F(PlayerInfoStats, SeasonPageOfTheTradedSkaterFillsFourTables)
{
    PlayerInfoScreen& shown = open(pw.skaterId, false, PlayerInfoScreen::SeasonPage);
    const QList<BackgroundLabel*> boxes = seasonBoxes();
    ASSERT_EQ(boxes.size(), 4);
    const int cw = kWidth / 4;
    const int q = kHeight / 4;
    // In numbers this is x 370, y 5, 1065 wide and 215 high. It ends at 220, 5 pixels before the
    // second box begins at 225.
    EXPECT_EQ(boxes.at(0)->geometry(), QRect(cw + 10, 5, kWidth - cw - 15, q - 10));
    EXPECT_EQ(boxes.at(1)->y(), q);
    // QRect::bottom() is the last row inside the rectangle, so 894 leaves the five rows 895 to 899
    // free.
    EXPECT_EQ(boxes.at(3)->geometry().bottom(), kHeight - 6);  // the fourth takes what the others leave
    EXPECT_EQ(tableOf(boxes.at(3))->width(), boxes.at(3)->width() - 6);
    EXPECT_EQ(tableOf(boxes.at(0))->width(), boxes.at(0)->width() - 5);

    for (BackgroundLabel* box : boxes) {
        // The host is not shown, so isVisible would be false for each widget. isVisibleTo asks
        // whether the widget would appear if the screen did.
        EXPECT_TRUE(box->isVisibleTo(&shown));
        Table* table = tableOf(box);
        EXPECT_TRUE(table->isVisibleTo(&shown));
        ASSERT_EQ(table->topLevelItemCount(), 3);
        EXPECT_EQ(table->topLevelItem(0)->text(0), QStringLiteral("Total"));
        EXPECT_EQ(table->topLevelItem(1)->text(0), QStringLiteral("Home"));
        EXPECT_EQ(table->topLevelItem(2)->text(0), QStringLiteral("Away"));
        EXPECT_EQ(table->headerItem()->text(0), QStringLiteral("SPLIT"));
        EXPECT_EQ(table->topLevelItem(0)->textAlignment(1), int(Qt::AlignRight | Qt::AlignVCenter));
    }
    Table* scoring = tableOf(boxes.at(0));
    EXPECT_EQ(headerTexts(scoring).mid(1, 4), (QStringList{"GP", "G", "A", "PTS"}));
    // Both clubs of his league count: three games at home, two away.
    EXPECT_EQ(scoring->topLevelItem(0)->data(1, Qt::DisplayRole), QVariant(5));
    EXPECT_EQ(scoring->topLevelItem(1)->data(1, Qt::DisplayRole), QVariant(3));
    // The splits add up: 3 at home and 2 away make the total of 5, so games with either club are
    // counted once.
    EXPECT_EQ(scoring->topLevelItem(2)->data(1, Qt::DisplayRole), QVariant(2));
    EXPECT_EQ(headerTexts(tableOf(boxes.at(3))).at(1), QStringLiteral("PDO"));
}

TEST_F(PlayerInfoStats, SeasonPageOfTheGoalieShowsTwoTables)
{
    PlayerInfoScreen& shown = open(pw.goalieId, false, PlayerInfoScreen::SeasonPage);
    const QList<BackgroundLabel*> boxes = seasonBoxes();
    ASSERT_EQ(boxes.size(), 4);
    EXPECT_TRUE(boxes.at(0)->isVisibleTo(&shown));
    EXPECT_TRUE(boxes.at(1)->isVisibleTo(&shown));
    // The last two boxes still exist for a goalie and are only hidden, which is why four are found
    // above.
    EXPECT_FALSE(boxes.at(2)->isVisibleTo(&shown));
    EXPECT_FALSE(boxes.at(3)->isVisibleTo(&shown));
    EXPECT_EQ(headerTexts(tableOf(boxes.at(0))),
              (QStringList{"SPLIT", "GP", "GS", "W", "L", "OT", "SA", "GA", "GAA", "SO"}));
    EXPECT_EQ(headerTexts(tableOf(boxes.at(1))), (QStringList{"SPLIT", "Sv", "Sv%", "G", "A", "PIM", "MIN"}));
    EXPECT_EQ(tableOf(boxes.at(0))->topLevelItem(0)->text(1), QStringLiteral("2"));

    // Back to a skater on the same screen: all four again.
    g_SelectedPlayerId = pw.skaterId;
    shown.retarget(ScreenSubject::selection());  // as the shell does for a new selection
    shown.updateScreen();
    // The pointers in boxes are still valid because the screen was kept. A call to open would have
    // destroyed them.
    for (BackgroundLabel* box : boxes)
        EXPECT_TRUE(box->isVisibleTo(&shown));
}

TEST_F(PlayerInfoStats, SeasonPageOfTheRetiredPlayerShowsZeros)
{
    open(pw.retiredId, true, PlayerInfoScreen::SeasonPage);
    const QList<BackgroundLabel*> boxes = seasonBoxes();
    ASSERT_EQ(boxes.size(), 4);
    for (BackgroundLabel* box : boxes) {
        Table* table = tableOf(box);
        ASSERT_EQ(table->topLevelItemCount(), 3);
        // Column 0 holds the word "Total", so the check for zero starts at column 1. The retired
        // player still gets his three rows, unlike an id that names nobody, which gets none.
        for (int c = 1; c < table->columnCount(); ++c)
            EXPECT_EQ(table->topLevelItem(0)->data(c, Qt::DisplayRole), QVariant(0));
    }
}

TEST_F(PlayerInfoStats, BothPagesStayEmptyForIdsThatNameNobody)
{
    for (int id : {-1, 99999}) {
        SCOPED_TRACE(id);
        PlayerInfoScreen& shown = open(id, false, PlayerInfoScreen::SeasonPage);
        const QList<BackgroundLabel*> boxes = seasonBoxes();
        ASSERT_EQ(boxes.size(), 4);
        for (BackgroundLabel* box : boxes) {
            EXPECT_TRUE(box->isVisibleTo(&shown));
            EXPECT_EQ(tableOf(box)->topLevelItemCount(), 0);
            // With nobody to show, the season tables are hidden but their boxes stay as empty
            // frames.
            EXPECT_FALSE(tableOf(box)->isVisibleTo(&shown));
        }
        shown.setPage(PlayerInfoScreen::CareerPage);
        shown.updateScreen();
        Table* career = careerTableWidget();
        ASSERT_NE(career, nullptr);
        // The career page behaves differently: its table stays visible with no rows in it.
        EXPECT_TRUE(career->isVisibleTo(&shown));
        EXPECT_EQ(career->topLevelItemCount(), 0);
        // Changing the page hides the season boxes without destroying them, so the pointers taken
        // above can still be asked.
        for (BackgroundLabel* box : boxes)
            EXPECT_FALSE(box->isVisibleTo(&shown));
    }
}

TEST_F(PlayerInfoStats, CareerPageOfTheTradedSkaterShowsBothClubsAndTheSeasonTotal)
{
    PlayerInfoScreen& shown = open(pw.skaterId, false, PlayerInfoScreen::CareerPage);
    Table* career = careerTableWidget();
    ASSERT_NE(career, nullptr);
    QWidget* box = career->parentWidget();
    const int cw = kWidth / 4;
    EXPECT_EQ(box->geometry(), QRect(cw + 10, 5, kWidth - cw - 15, kHeight - 10));
    // The table starts at 65, below the combo boxes, which end at 33 + 23 = 56. Its height is 890
    // - 70 = 820, so it ends at 885 and leaves 5 pixels in the box.
    EXPECT_EQ(career->geometry(), QRect(0, 65, box->width(), box->height() - 70));
    EXPECT_TRUE(box->isVisibleTo(&shown));
    for (const BackgroundLabel* season : seasonBoxes())
        EXPECT_FALSE(season->isVisibleTo(&shown));

    EXPECT_EQ(headerTexts(career), (QStringList{"YEAR", "AGE", "TEAM", "LEAGUE", "GP", "G", "A", "PTS", "PIM", "+/-",
                                                 "PP G", "PP A", "SH G", "SH A", "GR", "#"}));
    // 2018, 2019, then 2020 with his first club, his second club and the season's total.
    ASSERT_EQ(career->topLevelItemCount(), 8);
    // The cell holds a link, so its text includes markup around the club's name and is searched
    // with contains rather than compared whole.
    EXPECT_TRUE(column(career, 2, 2).contains(pw.club1->GetFullName(2020)));
    // The link's target is built from the club's id and the season's year; an id of 7 would give
    // "Team#7_2020".
    EXPECT_TRUE(column(career, 2, 2).contains(QStringLiteral("Team#%1_2020").arg(pw.club1->id)));
    EXPECT_TRUE(column(career, 3, 2).contains(pw.club0->GetFullName(2020)));
    EXPECT_EQ(column(career, 2, 4), QStringLiteral("3"));
    EXPECT_EQ(column(career, 3, 4), QStringLiteral("2"));
    EXPECT_EQ(column(career, 4, 0), QStringLiteral("2020/21"));
    // The season's total ends in a blank and differs in case from the career's "TOTAL" in the last
    // row, so the two cannot be confused.
    EXPECT_EQ(column(career, 4, 2), QStringLiteral("Total "));
    EXPECT_EQ(column(career, 4, 4), QStringLiteral("5"));
    EXPECT_EQ(column(career, 5, 2), QString());  // the row before the league totals
    EXPECT_EQ(column(career, 6, 2), pw.world.league->GetName());
    EXPECT_EQ(column(career, 7, 2), QStringLiteral("TOTAL"));
    // The career total counts the traded season once, through its 5 games and not also through the
    // clubs' 3 and 2. The two earlier seasons make up the other 158.
    EXPECT_EQ(column(career, 7, 4), QStringLiteral("163"));
    // Link cells are labels that the screen follows itself.
    auto* link = qobject_cast<QLabel*>(career->itemWidget(career->topLevelItem(0), 2));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->objectName(), QStringLiteral("table_click"));
    EXPECT_EQ(career->topLevelItem(0)->textAlignment(1), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(career->headerItem()->textAlignment(1), int(Qt::AlignRight | Qt::AlignVCenter));
    // The player's own totals still read 0 although the table showed 5 games for the season, so
    // filling the page has not added anything to them.
    EXPECT_EQ(pw.skater->SkaterTotals().GamesPlayed, 0);
}

TEST_F(PlayerInfoStats, CareerPageOfTheGoalieAndOfTheRetiredPlayer)
{
    open(pw.goalieId, false, PlayerInfoScreen::CareerPage);
    Table* career = careerTableWidget();
    ASSERT_NE(career, nullptr);
    EXPECT_EQ(headerTexts(career).mid(4, 2), (QStringList{"GP", "Min"}));
    // Game type 1 is the regular season and view 0 the first column set, whose 16 columns were
    // listed in the skater's test. Every cell is compared with what the core calculates.
    EXPECT_EQ(rowTexts(career), expectedRows(careerTable(pw.goalie, 1, 0), 16));
    EXPECT_EQ(column(career, 0, 0), QStringLiteral("2019/20"));

    open(pw.retiredId, true, PlayerInfoScreen::CareerPage);
    // The second open destroyed the first screen and its table, so the pointer has to be fetched
    // again.
    career = careerTableWidget();
    ASSERT_EQ(career->topLevelItemCount(), 6);  // three seasons, the empty row, the league, the career
    EXPECT_EQ(column(career, 0, 0), QStringLiteral("2010/11"));
    EXPECT_TRUE(column(career, 2, 2).contains(pw.club2->GetFullName(2012)));
    EXPECT_EQ(column(career, 5, 2), QStringLiteral("TOTAL"));
    EXPECT_EQ(column(career, 5, 4), QStringLiteral("213"));
}

TEST_F(PlayerInfoStats, CareerBoxHoldsItsCombosAndTheOutsideDatabase)
{
    open(pw.skaterId, false, PlayerInfoScreen::CareerPage);
    ComboBox* gameType = combo("CareerGameType");
    ComboBox* view = combo("CareerStatsView");
    ASSERT_NE(gameType, nullptr);
    ASSERT_NE(view, nullptr);
    QWidget* box = gameType->parentWidget();
    // In a box 1065 wide this combo runs from 930 to 1060, 5 pixels from the right edge. The view
    // combo runs from 799 to 929, which leaves 1 pixel between them.
    EXPECT_EQ(gameType->geometry(), QRect(box->width() - 135, 33, 130, 23));
    EXPECT_EQ(view->geometry(), QRect(box->width() - 266, 33, 130, 23));
    const QStringList types = {"Regular Season", "Playoffs", "Pre-Season", "All-Star Game", "International"};
    // The data of an entry is not its index: "Playoffs" is entry 1 but carries 5. Code that used
    // the index in its place would pick another game type.
    const int typeData[] = {1, 5, 4, 2, 10};
    ASSERT_EQ(gameType->count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(gameType->itemText(i), types.at(i));
        EXPECT_EQ(gameType->itemData(i).toInt(), typeData[i]);
    }
    ASSERT_EQ(view->count(), 3);
    EXPECT_EQ(view->itemText(2), QStringLiteral("Expanded 2"));
    EXPECT_EQ(view->itemData(2).toInt(), 2);
    EXPECT_EQ(gameType->currentIndex(), 0);
    EXPECT_EQ(view->currentIndex(), 0);

    auto* caption = box->findChild<QLabel*>(QStringLiteral("hockeyvault_header"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QStringLiteral("provided by"));
    EXPECT_EQ(caption->geometry(), QRect(10, 3, 126, 15));
    auto* button = box->findChild<QPushButton*>(QStringLiteral("hockeyvault"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), QRect(10, 20, 126, 35));
    EXPECT_TRUE(button->text().isEmpty());
}

TEST_F(PlayerInfoStats, ComboChoicesRefillTheCareerTableFromTheStoredSelections)
{
    PlayerInfoScreen& shown = open(pw.skaterId, false, PlayerInfoScreen::CareerPage);
    ComboBox* gameType = combo("CareerGameType");
    ComboBox* view = combo("CareerStatsView");
    ASSERT_NE(gameType, nullptr);
    ASSERT_NE(view, nullptr);
    Table* career = careerTableWidget();

    // The choice reaches the screen as the combo reports it; the page follows the selection the slot stored.
    emit gameType->activated(1);
    // The expected table is calculated from the values the screen has stored, so the check is that
    // the table on the page and the stored selection agree.
    CareerTable expected = careerTable(pw.skater, shown.careerGameType(), shown.careerView());
    EXPECT_EQ(headerTexts(career), expected.headers);
    EXPECT_EQ(rowTexts(career), expectedRows(expected, expected.headers.size()));

    // Entries whose data is not their index: the page reads the stored selection, never the combo.
    view->setItemData(0, 2);
    view->setItemData(1, 0);
    view->setItemData(2, 1);
    emit view->activated(0);
    expected = careerTable(pw.skater, shown.careerGameType(), shown.careerView());
    EXPECT_EQ(headerTexts(career), expected.headers);
    EXPECT_EQ(rowTexts(career), expectedRows(expected, expected.headers.size()));
}

TEST_F(PlayerInfoStats, CareerPageShowsTheStoredGameTypeAndColumnSet)
{
    // The playoffs: his 2019 run with his first club and the competition's total.
    restore(pw.skaterId, false, PlayerInfoScreen::CareerPage, 0, kCareerPlayoffs);
    Table* career = careerTableWidget();
    ASSERT_NE(career, nullptr);
    // The four rows are the playoff run, the empty row, the competition and the career total, at
    // indexes 0 to 3.
    ASSERT_EQ(career->topLevelItemCount(), 4);
    EXPECT_EQ(column(career, 0, 0), QStringLiteral("2019/20"));
    EXPECT_TRUE(column(career, 0, 2).contains(pw.club1->GetFullName(2019)));
    EXPECT_EQ(column(career, 0, 3), pw.world.league->GetAbbreviation());
    EXPECT_EQ(column(career, 0, 4), QStringLiteral("9"));
    EXPECT_EQ(column(career, 2, 2), QStringLiteral("Borealis Cup Final Series"));
    EXPECT_EQ(column(career, 3, 2), QStringLiteral("TOTAL"));

    // "Expanded 2" of the regular season.
    restore(pw.skaterId, false, PlayerInfoScreen::CareerPage, 2, kCareerRegularSeason);
    // restore built a new screen, so the table from the playoffs part no longer exists.
    career = careerTableWidget();
    EXPECT_EQ(headerTexts(career), (QStringList{"YEAR", "AGE", "TEAM", "LG", "TOI", "PPTOI", "SHTOI", "F", "FW", "GR"}));
    EXPECT_EQ(rowTexts(career), expectedRows(careerTable(pw.skater, 1, 2), 10));

    // A goalie's expanded views show his expanded columns and his seasons.
    for (int view : {1, 2}) {
        restore(pw.goalieId, false, PlayerInfoScreen::CareerPage, view, kCareerRegularSeason);
        career = careerTableWidget();
        EXPECT_EQ(headerTexts(career), (QStringList{"YEAR", "AGE", "TEAM", "LG", "GP", "Min", "SA", "SV", "GA", "SV%",
                                                    "GAA", "GR"}));
        EXPECT_EQ(rowTexts(career), expectedRows(careerTable(pw.goalie, 1, view), 12));
        // Two empty lists would also compare equal, so this makes sure that the comparison above
        // had rows to look at.
        EXPECT_GT(career->topLevelItemCount(), 0);
    }
}
