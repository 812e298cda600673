// The staff table: a page of a long list, the id column, the header alignments of a kind, the header style with
// and without the team colours, and a mouse move that does nothing without dragging.
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "support/scoped_globals.h"
#include "support/widgets/connection_guard.h"
#include "ui/tables/personnel_table.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Fills a staff table with 250 made-up people and compares its rows, header and style sheet with
// fixed expectations. Each test sets fields of the table, such as the kind and the page, calls
// buildRows or customSortByColumn, and then reads the result back through the tree widget's own
// interface. The fixture owns the people, while the table's list holds plain pointers to them.
// Some tests also change global lists, the current team or the stored sort, and put them back at
// the end of their bodies.
class PersonnelTables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each id equals the person's position in the list, so the first id on a page shows
        // directly where that page starts.
        for (int i = 0; i < 250; ++i) {
            staff.push_back(std::make_unique<CPersonal>());
            staff.back()->id = i;
            staff.back()->nation = 9999;
            table.staff << staff.back().get();
        }
        table.resize(1400, 600);
    }
    rkv_test::ConnectionGuard guard;
    std::vector<std::unique_ptr<CPersonal>> staff;
    // Declared after the staff, so it is destroyed first and its plain pointers never outlive the
    // people they point to.
    PersonnelTable table;
};

TEST_F(PersonnelTables, APageOfTheListWithTheIdsInColumnThirteen)
{
    table.tableKind = 0;
    table.title = QStringLiteral("AVAILABLE STAFF");
    // Page -1 lists everybody and other pages hold up to 100 rows. Page 2 starts at 2 * 100 = 200
    // and has 250 - 200 = 50 rows left; page 3 would start at 300, past the end, so it is empty
    // and its firstId of -1 is not compared.
    const struct
    {
        int page;
        int rows;
        int firstId;
    } cases[] = {{-1, 250, 0}, {0, 100, 0}, {1, 100, 100}, {2, 50, 200}, {3, 0, -1}};
    for (const auto& c : cases) {
        table.page = c.page;
        table.buildRows();
        ASSERT_EQ(table.topLevelItemCount(), c.rows) << c.page;
        EXPECT_TRUE(table.isVisibleTo(nullptr) || !table.isHidden());
        if (c.rows) {
            // The id sits in column 13 although the table has only 10 columns: an item can carry
            // data past the last column, where it is never displayed.
            EXPECT_EQ(table.topLevelItem(0)->data(13, Qt::DisplayRole).toInt(), c.firstId) << c.page;
        }
        EXPECT_EQ(table.columnCount(), 10);
        EXPECT_EQ(table.headerItem()->text(0), QStringLiteral("AVAILABLE STAFF"));
    }
    // A staff member without a nation keeps an empty flag label.
    table.page = 0;
    table.buildRows();
    auto* flag = qobject_cast<QLabel*>(table.itemWidget(table.topLevelItem(0), 3));
    ASSERT_NE(flag, nullptr);
    EXPECT_TRUE(flag->pixmap(Qt::ReturnByValue).isNull());
}

TEST_F(PersonnelTables, ANationsFlagShowsWithinTheRowInItsOwnProportions)
{
    // The flag pictures are drawn at 128 x 64: a row shows them at 24 x 12, neither cut nor stretched.
    Nation nation;
    nation.id = 0;
    nation.name = QStringLiteral("Norway");
    nation.flag = QPixmap(128, 64);
    nation.flag.fill(Qt::red);
    g_NationList.append(&nation);
    // Only the first person gets this nation, so the flag is looked for in row 0.
    staff.front()->nation = 0;
    table.tableKind = 0;
    table.page = 0;
    table.buildRows();
    auto* flag = qobject_cast<QLabel*>(table.itemWidget(table.topLevelItem(0), 3));
    ASSERT_NE(flag, nullptr);
    ASSERT_TRUE(!flag->pixmap(Qt::ReturnByValue).isNull());
    // Both sides shrink by the same factor: 128 * 0.1875 = 24 and 64 * 0.1875 = 12.
    EXPECT_EQ(flag->pixmap(Qt::ReturnByValue).size(), QSize(24, 12));
    EXPECT_EQ(flag->toolTip(), QStringLiteral("Norway"));
    // The list holds the address of a local variable, which must be taken out before the body
    // ends.
    g_NationList.removeAll(&nation);
}

TEST_F(PersonnelTables, KindEightAlignsAgeAndPhysioRightAndAnUnknownKindKeepsTheColumns)
{
    table.tableKind = 8;
    table.buildRows();
    ASSERT_EQ(table.columnCount(), 12);
    EXPECT_EQ(table.headerItem()->text(4), QStringLiteral("PHYSIO"));
    // The header and the cells carry their alignment separately, so both are compared for the two
    // columns.
    for (int c : {3, 4}) {
        EXPECT_EQ(table.model()->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                  int(Qt::AlignRight | Qt::AlignVCenter)) << c;
        EXPECT_EQ(table.topLevelItem(0)->textAlignment(c), int(Qt::AlignRight | Qt::AlignVCenter)) << c;
    }
    // An invalid variant means that no alignment was set for this header column, unlike columns 3
    // and 4.
    EXPECT_FALSE(table.model()->headerData(10, Qt::Horizontal, Qt::TextAlignmentRole).isValid());
    // Kind 3 brings no columns of its own here: the 12 from kind 8 stay, but the old rows are
    // removed.
    table.tableKind = 3;
    table.buildRows();
    EXPECT_EQ(table.columnCount(), 12);
    EXPECT_EQ(table.topLevelItemCount(), 0);
}

TEST_F(PersonnelTables, TheTeamColoursOnlyWithTheTablesOwnFlag)
{
    rkv_test::ScopedSettings settings;
    settings.settings.team_colors = true;
    settings.settings.style_table_header_normal = QStringLiteral("QHeaderView { color: #040506; }");
    settings.settings.style_table_header_team_color = QStringLiteral("QHeaderView { background: [BACKGROUND]; }");
    auto* team = new CTeam;
    // Taking the list's size before appending makes the id equal to the team's index in the list.
    team->id = g_TeamList.size();
    team->primaryColour = QColor(0xAA, 0x00, 0x11);
    g_TeamList << team;
    const int previous = g_CurrentTeam;
    g_CurrentTeam = team->id;
    table.tableKind = 1;
    table.buildRows();
    // The placeholder is replaced by the current team's primary colour in lower-case hex, so
    // (0xAA, 0x00, 0x11) becomes #aa0011.
    EXPECT_EQ(table.styleSheet(), QStringLiteral("QHeaderView { background: #aa0011; }"));
    // The global setting stays on, so the change of style comes from the table's own flag alone.
    table.useTeamColors = 0;
    table.buildRows();
    EXPECT_EQ(table.styleSheet(), settings.settings.style_table_header_normal);
    g_CurrentTeam = previous;
    g_TeamList.removeLast();
    delete team;
}

TEST_F(PersonnelTables, AMouseMoveWithoutDraggingChangesNothing)
{
    table.tableKind = 0;
    table.buildRows();
    const QPoint before = g_LastMousePos;
    // Neither a button held nor a press beforehand, so the move cannot count as a drag. It goes to
    // the viewport, where an item view receives its mouse events.
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 40), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(table.viewport(), &move);
    EXPECT_EQ(g_LastMousePos, before);
}

TEST_F(PersonnelTables, ASortOrdersTheListAndStoresTheColumnAlsoWhereNoOrderExists)
{
    const int32_t savedColumn = g_SortColumn;
    const uint8_t savedAscending = g_SortAscending;
    QList<CPersonal*> three;
    for (int i = 0; i < 3; ++i) {
        staff.at(size_t(i))->salary = (i + 1) * 100000;
        three << staff.at(size_t(i)).get();
    }
    table.staff = three;
    table.tableKind = 0;
    // The sort call takes only a column; the direction comes from the header's indicator, which
    // therefore has to be set first.
    table.header()->setSortIndicator(5, Qt::AscendingOrder);
    table.customSortByColumn(5);  // "SALARY": the highest first under the ascending indicator
    ASSERT_EQ(table.topLevelItemCount(), 3);
    // Salaries rise with the id, 100000, 200000 and 300000, so id 2 comes first and id 0 last.
    EXPECT_EQ(table.topLevelItem(0)->data(13, Qt::DisplayRole).toInt(), 2);
    EXPECT_EQ(table.topLevelItem(2)->data(13, Qt::DisplayRole).toInt(), 0);
    EXPECT_EQ(g_SortColumn, 5);
    EXPECT_EQ(g_SortAscending, 1);
    const QList<CPersonal*> before = table.staff;
    // The indicator's column differs from the one passed next: the stored column is the argument,
    // 12, while the stored direction follows the indicator.
    table.header()->setSortIndicator(3, Qt::DescendingOrder);
    table.customSortByColumn(12);  // no such column in the "Info" view
    EXPECT_EQ(table.staff, before);
    EXPECT_EQ(g_SortColumn, 12);
    EXPECT_EQ(g_SortAscending, 0);
    // The assignments view lists only scouts, with the id in column 9.
    staff.at(1)->job = 4;
    staff.at(1)->scoutingRegionId = staff.at(1)->scoutingStateId = -1;
    staff.at(1)->hasAssignment = 0;
    table.tableKind = 5;
    table.customSortByColumn(0);
    // Only person 1 was given job 4, so one of the three people in the list gets a row.
    ASSERT_EQ(table.topLevelItemCount(), 1);
    EXPECT_EQ(table.topLevelItem(0)->data(9, Qt::DisplayRole).toInt(), 1);
    EXPECT_EQ(table.headerItem()->text(4), QStringLiteral("CURRENT JOB"));
    g_SortColumn = savedColumn;
    g_SortAscending = savedAscending;
}

}  // namespace
