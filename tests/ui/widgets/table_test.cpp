// The plain table offscreen: columns, click flags and the history buttons, the drag of a row's id, the header style
// and tool tips, and Qt's sort through the row items' order (roles and empty cells).
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/tree_item_metatype.h"
#include "ui/widgets/table.h"
#include "world/name_table.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Feeds a table with synthetic mouse events and sort calls and reads back its signals, header,
// style sheet and row order. This subclass replaces the drag itself with a record of the dragged
// text, so that a drag can be checked without a real drop. The fixture gives each test a fresh
// table with its own Header. Column roles, the id columns and the screen history are globals
// shared with the table code, so tests set them before the action and TearDown resets them
// afterwards.
class RecordingTable : public Table
{
public:
    using Table::Table;
    QStringList mimeTexts;

protected:
    // QDrag::exec would run its own event loop and wait for a drop that never comes. The text is
    // read first, because the mime data belongs to the drag; deleteLater keeps the drag valid
    // until the caller has returned.
    void runDrag(QDrag* drag) override
    {
        mimeTexts.append(drag->mimeData()->text());
        drag->deleteLater();
    }
};

// button is the one that caused the event and buttons are those held after it: a left press passes
// left for both, a move passes no button but left as held, and a release passes its button with
// none held. The event is handled before this returns, so it can live on the stack.
void sendMouseTable(QWidget* target, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

class PlainTables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // QSignalSpy can record an item pointer only if its type is registered, and the click
        // tests read that pointer back.
        qRegisterMetaType<QTreeWidgetItem*>();
        host = std::make_unique<QWidget>();
        host->setGeometry(0, 0, 600, 400);
        table = new RecordingTable(host.get());
        // The table takes over the header. Its type matters later, where the tool tip test casts
        // header() back to Header.
        table->setHeader(new Header(table));
        table->setGeometry(0, 0, 500, 300);
        host->show();
    }
    void TearDown() override
    {
        // The table and its rows go with the host before the globals they may use are reset.
        host.reset();
        clearScreenHistory();
        clearTableSortRoles();
        g_SortRolePositionName = 0;
        g_SortRoleLastName = 0;
        g_IdColumn = 0;
        g_DragIdColumn = 0;
    }
    TableItem* addRow(const QStringList& texts)
    {
        // An item built with the table as its parent appends itself as the last top-level row, and
        // the table owns it.
        auto* item = new TableItem(table);
        for (int c = 0; c < texts.size(); ++c)
            item->setText(c, texts.at(c));
        return item;
    }
    // The rectangle is in viewport coordinates, so the point fits events sent to the viewport and
    // not to the table.
    QPoint pointOf(QTreeWidgetItem* item) const { return table->visualItemRect(item).center(); }

    rkv_test::ConnectionGuard guard;
    std::unique_ptr<QWidget> host;
    RecordingTable* table = nullptr;
};

}  // namespace

TEST_F(PlainTables, ColumnsStretchOrTakeTheirWidthAndNoLabelsHideTheHeader)
{
    // A width of 0 makes the column stretch; any other value here is its size in pixels.
    EXPECT_TRUE(table->setColumns({0, 120}, {QStringLiteral("TEAM"), QStringLiteral("PTS")}));
    EXPECT_EQ(table->columnCount(), 2);
    EXPECT_EQ(table->header()->sectionResizeMode(0), QHeaderView::Stretch);
    EXPECT_EQ(table->header()->sectionSize(1), 120);
    EXPECT_FALSE(table->isHeaderHidden());
    EXPECT_EQ(table->headerItem()->text(1), QStringLiteral("PTS"));
    table->setColumns({0, 120}, {});
    EXPECT_TRUE(table->isHeaderHidden());
    EXPECT_EQ(table->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(table->hasMouseTracking());
    EXPECT_FALSE(table->dragEnabled());
}

// The header centres its titles both ways, so that the titles a screen sets left or right and centred down stand on
// the line of the others; the structural check reports one left at the top of its section.
TEST_F(PlainTables, TheHeadersTitlesStandOnOneLine)
{
    table->setColumns({0, 120, 120}, {QStringLiteral("TEAM"), QStringLiteral("GP"), QStringLiteral("PTS")});
    // The section is taller than a line of text, so a title at the top and one in the middle stand
    // visibly apart.
    table->header()->setFixedHeight(32);
    table->headerItem()->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(table->header()->defaultAlignment(), Qt::AlignCenter);
    // Pending layout and paint events are handled first, so the check sees the header as it now
    // stands. The filter drops any other kind of layout problem.
    const auto offLine = [this] {
        QCoreApplication::processEvents();
        const QStringList problems = rkv_test::layoutProblems(host.get());
        return problems.filter(QStringLiteral("do not stand on one line"));
    };
    EXPECT_TRUE(offLine().isEmpty()) << offLine().join('\n').toStdString();
    // AlignRight has no vertical part and replaces the header's default alignment for this title,
    // so the text moves to the top of its section.
    table->headerItem()->setTextAlignment(2, Qt::AlignRight);
    const QStringList problems = offLine();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.first().contains(QStringLiteral("\"PTS\""))) << problems.first().toStdString();
}

TEST_F(PlainTables, ClicksReportTheButtonAndTheHistoryButtonsStepOnlyWhereTheyCan)
{
    table->setColumns({0}, {QStringLiteral("TEAM")});
    QTreeWidgetItem* first = addRow({QStringLiteral("Riverton")});
    QSignalSpy clicked(table, SIGNAL(itemClicked(QTreeWidgetItem*, int)));
    QSignalSpy back(table, SIGNAL(BackSlotClicked()));
    QSignalSpy next(table, SIGNAL(NextSlotClicked()));
    QWidget* viewport = table->viewport();
    struct Case
    {
        Qt::MouseButton button;
        int flag;
    };
    // The second argument of itemClicked carries a flag for the button here, not a column: 0 for
    // left, 1 for the others. A release alone is enough for the signal.
    for (const Case& c : {Case{Qt::LeftButton, 0}, Case{Qt::RightButton, 1}, Case{Qt::MiddleButton, 1}}) {
        clicked.clear();
        sendMouseTable(viewport, QEvent::MouseButtonRelease, pointOf(first), c.button, Qt::NoButton);
        ASSERT_EQ(clicked.size(), 1) << c.button;
        EXPECT_EQ(clicked.at(0).at(0).value<QTreeWidgetItem*>(), first);
        EXPECT_EQ(clicked.at(0).at(1).toInt(), c.flag) << c.button;
    }
    // Over empty space the item is null.
    clicked.clear();
    // The single row ends far above y = 250, so no item lies under this point.
    sendMouseTable(viewport, QEvent::MouseButtonRelease, QPoint(10, 250), Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.at(0).at(0).value<QTreeWidgetItem*>(), nullptr);

    resetScreenHistory();
    // Two entries with the cursor on 0 allow a step forward but none back.
    g_HistoryCount = 2;
    g_HistoryCursor = 0;
    clicked.clear();
    sendMouseTable(viewport, QEvent::MouseButtonRelease, pointOf(first), Qt::BackButton, Qt::NoButton);
    EXPECT_EQ(back.size(), 0) << "the first entry has nothing before it";
    ASSERT_EQ(clicked.size(), 1) << "the back button is a click with flag 1 too";
    EXPECT_EQ(clicked.at(0).at(1).toInt(), 1);
    sendMouseTable(viewport, QEvent::MouseButtonRelease, pointOf(first), Qt::ForwardButton, Qt::NoButton);
    EXPECT_EQ(next.size(), 1);
    // The cursor is set by hand, so the next checks do not rely on anything having moved it. On
    // entry 1 of 2 the directions swap: back works and forward does not.
    g_HistoryCursor = 1;
    sendMouseTable(viewport, QEvent::MouseButtonRelease, pointOf(first), Qt::ForwardButton, Qt::NoButton);
    EXPECT_EQ(next.size(), 1) << "the last entry has nothing after it";
    sendMouseTable(viewport, QEvent::MouseButtonRelease, pointOf(first), Qt::BackButton, Qt::NoButton);
    EXPECT_EQ(back.size(), 1);
}

TEST_F(PlainTables, TheFirstSmallMoveAfterAPressDragsTheRowsId)
{
    table->setColumns({0, 50}, {QStringLiteral("PLAYER"), QString()});
    QTreeWidgetItem* item = addRow({QStringLiteral("K. Varga"), QStringLiteral("42")});
    // The id is read from column 1, which holds 42 and has no title.
    g_DragIdColumn = 1;
    QWidget* viewport = table->viewport();
    const QPoint at = pointOf(item);
    sendMouseTable(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    // Dragging is still off, so even a move of one pixel must record nothing.
    sendMouseTable(viewport, QEvent::MouseMove, at + QPoint(1, 0), Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(table->mimeTexts.isEmpty()) << "dragging is off";
    table->setDragEnabled(true);
    sendMouseTable(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouseTable(viewport, QEvent::MouseMove, at + QPoint(1, 1), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(table->mimeTexts, QStringList({QStringLiteral("0/42")}));
    // A new press starts a new attempt. The first move then covers the whole drag distance, and
    // only a shorter one starts a drag, so the count stays at 1.
    sendMouseTable(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouseTable(viewport, QEvent::MouseMove, at + QPoint(QApplication::startDragDistance(), 0), Qt::NoButton,
              Qt::LeftButton);
    EXPECT_EQ(table->mimeTexts.size(), 1) << "a first move at the drag distance starts no drag";
}

TEST_F(PlainTables, TheHeaderStyleAndTheToolTipOfTheHoveredColumn)
{
    rkv_test::ScopedSettings settings;
    settings.settings.team_colors = true;
    settings.settings.style_table_header_normal = QStringLiteral("QHeaderView { color: #040506; }");
    settings.settings.style_table_header_team_color =
        QStringLiteral("QHeaderView { background: [BACKGROUND]; color: [TEXT]; border: [BORDER] [BORDER]; }");
    CTeam team;
    team.primaryColour = QColor(0xAA, 0x00, 0x11);
    team.secondaryColour = QColor(0x00, 0xBB, 0x22);
    team.textColour = QColor(0xFF, 0xFF, 0xFF);
    // [BACKGROUND] takes the primary colour, [TEXT] the text colour and [BORDER] the secondary
    // one, at both of its places.
    table->setHeaderStyle(&team);
    EXPECT_EQ(table->styleSheet(),
              QStringLiteral("QHeaderView { background: #aa0011; color: #ffffff; border: #00bb22 #00bb22; }"));
    table->setHeaderStyle();
    EXPECT_EQ(table->styleSheet(), settings.settings.style_table_header_normal) << "no club: the normal template";
    settings.settings.team_colors = false;
    // The setting goes before the argument: with team colours off, a given club still gets the
    // normal template.
    table->setHeaderStyle(&team);
    EXPECT_EQ(table->styleSheet(), settings.settings.style_table_header_normal);

    // The second title differs from the first by its trailing space alone, and that space selects
    // its tool tip. Trimming the titles would make the two columns the same.
    table->setColumns({100, 100, 100}, {QStringLiteral("SOG"), QStringLiteral("SOG "), QStringLiteral("XYZ")});
    auto* header = static_cast<Header*>(table->header());
    QObject::connect(header, SIGNAL(changeEnter(int)), table, SLOT(prepareTooltip(int)));
    // With sections 100 wide, x = 150 falls in section 1 and x = 250 in section 2. The title there
    // has no tool tip, so the earlier text must be cleared.
    sendMouseTable(header->viewport(), QEvent::MouseMove, QPoint(150, 5), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(header->hoveredSection, 1);
    EXPECT_EQ(table->hoveredHeaderText, QStringLiteral("SOG "));
    EXPECT_EQ(header->toolTip(), QStringLiteral("Shootout Goals"));
    sendMouseTable(header->viewport(), QEvent::MouseMove, QPoint(250, 5), Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(header->toolTip().isEmpty());
    QSignalSpy closed(table, SIGNAL(ClosePlayerPopup()));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(table, &leave);
    EXPECT_EQ(closed.size(), 1);
}

TEST_F(PlainTables, QtSortsByTheCellsWithEmptyCellsLastAndByLastNamesCaseSensitively)
{
    table->setColumns({100, 100, 50}, {QStringLiteral("NAME"), QStringLiteral("GOALS"), QString()});
    clearTableSortRoles();
    // Texts and empty cells: the empty ones last, in any order of insertion.
    for (const char* text : {"", "beta", "", "Alpha", "alpha"})
        addRow({QString(), QLatin1String(text)});
    // An empty string is still a value, so it is replaced by an invalid QVariant to make the cell
    // truly empty.
    for (int i = 0; i < table->topLevelItemCount(); ++i) {
        if (table->topLevelItem(i)->text(1).isEmpty())
            table->topLevelItem(i)->setData(1, Qt::DisplayRole, QVariant());
    }
    table->sortItems(1, Qt::AscendingOrder);
    QStringList order;
    for (int i = 0; i < table->topLevelItemCount(); ++i)
        order.append(table->topLevelItem(i)->text(1));
    EXPECT_EQ(order, QStringList({"Alpha", "alpha", "beta", "", ""}));

    // The last-name role reads the players behind the id column.
    table->clear();
    rkv_test::FixtureWorld world(1);
    world.generateRosters();
    NameEntry names[3];
    const char* lastNames[] = {"lindqvist", "Moreau", "Abara"};
    for (int i = 0; i < 3; ++i) {
        names[i].name = QLatin1String(lastNames[i]);
        // The player keeps a pointer into the local array, so the name must be in place before the
        // full name is built and the array must outlive its use.
        g_PlayerList.at(i)->lastName = &names[i];
        addRow({g_PlayerList.at(i)->GetFullName(), QString(), QString::number(i)});
    }
    // The row's index into g_PlayerList stands in column 2, and the sort of column 0 finds the
    // last name through it.
    g_IdColumn = 2;
    g_SortRoleLastName = 0;
    table->sortItems(0, Qt::AscendingOrder);
    QStringList ids;
    for (int i = 0; i < table->topLevelItemCount(); ++i)
        ids.append(table->topLevelItem(i)->text(2));
    // By character code "Abara" comes before "Moreau", and "lindqvist" follows because l is above
    // M. Ignoring case would give 2, 0, 1 instead.
    EXPECT_EQ(ids, QStringList({"2", "1", "0"})) << "a lower-case last name after the upper-case ones";
    EXPECT_EQ(g_SortColumnNow, 0);
    // The names array is destroyed before the world, so the players must let go of it first. The
    // rows are cleared too, because the table outlives this world and they refer to its players.
    for (int i = 0; i < 3; ++i)
        g_PlayerList.at(i)->lastName = nullptr;
    table->clear();
}
