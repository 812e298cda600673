// The player table offscreen: pages of rows, the hidden values, click flags and the history buttons, the drag of a
// player, the header's sort and tool tips, the header style and the cells and row widgets of the info views.
#include "app/navigation/app_globals.h"
#include "app/tables/player_table_cells.h"
#include "app/navigation/screen_history.h"
#include "database/database.h"
#include "foundation/column_tooltips.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "support/saved_game_folder.h"
#include "support/scoped_globals.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/tree_item_metatype.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/star_labels.h"
#include "ui/widgets/table.h"
#include "world/injury_type.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QDir>
#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Records the drags it is asked to run instead of running them.
class RecordingPlayerTable : public PlayerTable
{
public:
    using PlayerTable::PlayerTable;
    QStringList mimeTexts;
    QList<QPixmap> pixmaps;

protected:
    // Stands in for running the drag, which would wait for a drop that no test makes. What the
    // tests need is copied out first. deleteLater() destroys the drag once control is back in the
    // event loop, not at once, because the caller that passed it is still running.
    void runDrag(QDrag* drag) override
    {
        mimeTexts.append(drag->mimeData()->text());
        pixmaps.append(drag->pixmap());
        drag->deleteLater();
    }
};

// button is the one that caused the event and buttons are those held down afterwards: a press has
// Left and Left, a move NoButton and Left, a release Left and NoButton. The event is delivered
// before sendEvent() returns, so a test can check the result on the next line, and the event can
// live on the stack.
void sendMouse(QWidget* target, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Sends no press first: the table reports its clicks on the release alone.
void release(QWidget* viewport, const QPoint& pos, Qt::MouseButton button)
{
    sendMouse(viewport, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

// Four clubs with rosters; the manager runs club 0, which is shown. 250 players for the paging.
class PlayerTables : public ::testing::Test
{
protected:
    // The metatype is registered first so that a QSignalSpy can store the item pointer that
    // itemClicked carries. The manager is appended last, which makes size() - 1 his index.
    void SetUp() override
    {
        qRegisterMetaType<QTreeWidgetItem*>();
        g_Random.seed(20201);
        world.generateRosters();
        manager = new CPersonal;
        manager->teamId = club(0)->GetId();
        manager->humanManager = true;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        g_CurrentTeam = club(0)->GetId();
        g_WindowWidth = 1440;
        settings.settings.team_colors = false;
        // No header templates: a style sheet on the table would be matched against every row widget, which the
        // sanitizers make slow; the style test sets them.
        settings.settings.style_playertable_header_normal.clear();
        settings.settings.style_playertable_header_team_color.clear();
        host = std::make_unique<QWidget>();
        host->setGeometry(0, 0, 1200, 700);
        table = new RecordingPlayerTable(host.get());
        table->setHeader(new HeaderPlayerTable(table));
        table->setGeometry(0, 0, 1000, 600);
        table->initSorting();
        host->show();
        roster = world.rosterOf(club(0));
    }
    void TearDown() override
    {
        // The host destroys the table before the manager and the globals change. The screen
        // history is global too and one test fills it, so it is cleared at the end.
        host.reset();
        g_PersonalList.removeAll(manager);
        delete manager;
        g_CurrentManagerIndex = 0;
        g_CurrentTeam = -1;
        g_WindowWidth = 1024;
        clearScreenHistory();
    }
    CTeam* club(int i) { return world.teams.at(i); }
    // Every player of the world, repeated in order up to the count.
    QList<CPlayer*> listOf(int count) const
    {
        // Wraps round with the modulo, so the same pointer can stand in the list several times:
        // with 80 players, entry 170 is player 10 again.
        QList<CPlayer*> list;
        for (int i = 0; i < count; ++i)
            list.append(g_PlayerList.at(i % g_PlayerList.size()));
        return list;
    }
    // The rebuild reads this state, so all of it is set before customSortByColumn(). Column 0
    // keeps the players in the order of the list, which lets the tests match row i with entry i.
    void show(int kind, const QList<CPlayer*>& list, int page = -1, int mode = 0)
    {
        table->tableKind = kind;
        table->players = list;
        table->page = page;
        table->firstColumnMode = uint16_t(mode);
        g_IdColumn = uint16_t(playerTableIdColumn(kind));
        g_DragIdColumn = g_IdColumn;
        table->customSortByColumn(0);
    }
    QTreeWidgetItem* row(int i) const { return table->topLevelItem(i); }
    // Despite its name it gives a point 5 pixels right of and below the cell's top left corner, in
    // viewport coordinates, which is enough to hit the row and the column.
    QPoint centreOf(int rowIndex, int column = 2) const
    {
        return table->visualItemRect(row(rowIndex)).topLeft() + QPoint(table->columnViewportPosition(column) + 5, 5);
    }

    // Members are destroyed in reverse order, so the guard, declared first, outlives the settings,
    // the world and the host.
    rkv_test::ConnectionGuard guard;
    rkv_test::ScopedSettings settings;
    rkv_test::FixtureWorld world{4};
    CPersonal* manager = nullptr;
    std::unique_ptr<QWidget> host;
    RecordingPlayerTable* table = nullptr;
    QList<CPlayer*> roster;
};

}  // namespace

TEST_F(PlayerTables, PagesOfAHundredRowsAndTheFallbackToAllRows)
{
    const QList<CPlayer*> list = listOf(250);
    struct Case
    {
        int page;
        int rows;
        int first;
        int pageAfter;
    };
    // A page holds 100 rows. Page 2 starts at 200 and gets the remaining 50; page 3 would start at
    // 300, past the end, so the table shows all 250 and sets its page to 0. Page -1 asks for all
    // rows and stays -1.
    const Case cases[] = {{0, 100, 0, 0}, {1, 100, 100, 1}, {2, 50, 200, 2}, {3, 250, 0, 0}, {-1, 250, 0, -1}};
    for (const Case& c : cases) {
        show(PLAYER_TABLE_INFO, list, c.page);
        ASSERT_EQ(table->topLevelItemCount(), c.rows) << "page " << c.page;
        EXPECT_EQ(table->page, c.pageAfter) << "page " << c.page;
        for (int i : {0, c.rows - 1})
            EXPECT_EQ(row(i)->text(19).toInt(), list.at(c.first + i)->GetId()) << "page " << c.page << " row " << i;
    }
    // The row number restarts on every page.
    show(PLAYER_TABLE_INFO, list, 2, 1);
    EXPECT_EQ(row(0)->data(0, Qt::DisplayRole).toInt(), 1);
    EXPECT_EQ(row(2)->data(0, Qt::DisplayRole).toInt(), 3);
}

TEST_F(PlayerTables, HiddenValuesHoldTheIdTheRetiredFlagAndTheListRank)
{
    QList<CPlayer*> list = roster.mid(0, 3);
    list.at(1)->InRetiredList = 1;
    list.at(2)->listRank = 17;
    for (int kind : {PLAYER_TABLE_INFO, PLAYER_TABLE_NATIONAL_INFO}) {
        show(kind, list);
        ASSERT_EQ(table->topLevelItemCount(), 3) << kind;
        EXPECT_EQ(row(0)->text(19), QString::number(list.at(0)->GetId())) << kind;
        EXPECT_EQ(row(0)->text(20), QStringLiteral("0")) << kind;
        EXPECT_EQ(row(1)->text(20), QStringLiteral("1")) << kind;
        // The item carries the flag also as a member, which has to agree with the text in column
        // 20. The cast relies on the table making its rows as TableItem.
        EXPECT_EQ(static_cast<TableItem*>(row(1))->isRetired, 1) << kind;
        EXPECT_EQ(row(2)->text(21), QStringLiteral("17")) << kind;
        // Both kinds keep the id in column 19. The national view has one visible column less, so
        // its column 18 is hidden as well.
        const int visible = kind == PLAYER_TABLE_INFO ? 19 : 18;
        for (int c = 0; c < table->columnCount(); ++c)
            EXPECT_EQ(table->isColumnHidden(c), c >= visible) << kind << " column " << c;
    }
    list.at(1)->InRetiredList = 0;
}

TEST_F(PlayerTables, HeaderLabelsAndTheWidthRuleForTheTablesWidth)
{
    // The rules take part in choosing the columns, so the cap is set before the labels are built;
    // column 9 then reads CAP HIT.
    world.rules->SalaryCap = 1;
    show(PLAYER_TABLE_INFO, roster);
    const QList<PlayerTableColumn> columns = infoViewColumns(PLAYER_TABLE_INFO, 1440, 0, world.rules);
    QList<int> widths;
    for (int c = 0; c < columns.size(); ++c) {
        EXPECT_EQ(table->headerItem()->text(c), columns.at(c).label);
        widths.append(columns.at(c).width);
    }
    EXPECT_EQ(table->headerItem()->text(9), QStringLiteral("CAP HIT"));
    EXPECT_EQ(table->headerItem()->text(2), QStringLiteral("NAME"));
    // 1000 is the table's width from SetUp(), not the window's 1440, which goes into choosing the
    // columns.
    const QList<int> sizes = playerTableSectionSizes(widths, 1000);
    for (int c = 0; c < sizes.size(); ++c)
        EXPECT_EQ(table->header()->sectionSize(c), sizes.at(c)) << c;
    EXPECT_EQ(table->header()->sectionSize(2), 175);

    // A kind without a block builds no rows and keeps the header it had.
    for (int kind : {2, 17, 52}) {
        show(kind, roster);
        EXPECT_EQ(table->topLevelItemCount(), 0) << kind;
        EXPECT_EQ(table->headerItem()->text(9), QStringLiteral("CAP HIT")) << kind;
    }
}

TEST_F(PlayerTables, ClicksReportTheButtonAndTheHistoryButtonsStepOnlyWhereTheyCan)
{
    show(PLAYER_TABLE_INFO, roster);
    QSignalSpy clicked(table, SIGNAL(itemClicked(QTreeWidgetItem*, int)));
    QSignalSpy back(table, SIGNAL(BackSlotClicked()));
    QSignalSpy next(table, SIGNAL(NextSlotClicked()));
    QWidget* viewport = table->viewport();
    release(viewport, centreOf(1, 8), Qt::LeftButton);
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.at(0).at(0).value<QTreeWidgetItem*>(), row(1));
    // The second argument of this signal is the button, 0 for left and 1 for right, and not a
    // column as in Qt's own signal; the column goes into clickedColumn.
    EXPECT_EQ(clicked.at(0).at(1).toInt(), 0);
    EXPECT_EQ(table->clickedColumn, 8);
    release(viewport, centreOf(2), Qt::RightButton);
    ASSERT_EQ(clicked.size(), 2);
    EXPECT_EQ(clicked.at(1).at(0).value<QTreeWidgetItem*>(), row(2));
    EXPECT_EQ(clicked.at(1).at(1).toInt(), 1);
    release(viewport, centreOf(2), Qt::MiddleButton);
    EXPECT_EQ(clicked.size(), 2) << "the player table ignores the middle button";

    resetScreenHistory();
    // Three entries have the cursors 0 to 2. Going back needs a cursor above 0 and going on one
    // below 2, so only the middle position allows both.
    g_HistoryCount = 3;
    struct Case
    {
        int cursor;
        bool back;
        bool next;
    };
    for (const Case& c : {Case{0, false, true}, Case{1, true, true}, Case{2, true, false}}) {
        g_HistoryCursor = c.cursor;
        back.clear();
        next.clear();
        release(viewport, centreOf(0), Qt::BackButton);
        release(viewport, centreOf(0), Qt::ForwardButton);
        EXPECT_EQ(back.size(), c.back ? 1 : 0) << c.cursor;
        EXPECT_EQ(next.size(), c.next ? 1 : 0) << c.cursor;
    }
    EXPECT_EQ(clicked.size(), 2) << "no click for the history buttons";
}

TEST_F(PlayerTables, ADragCarriesThePlayersIdAndOnlyDressedPlayersOfAClubMove)
{
    CPlayer* dressed = roster.at(0);
    CPlayer* scratched = roster.at(1);
    dressed->Dressed = true;
    scratched->Dressed = false;
    show(PLAYER_TABLE_INFO, {dressed, scratched});
    table->setDragEnabled(true);
    QSignalSpy started(table, SIGNAL(dragStarted(int)));
    QWidget* viewport = table->viewport();
    // Presses on the row, moves once by distance pixels with the button held, and releases. The
    // single move decides whether a drag starts.
    auto drag = [&](int rowIndex, int distance) {
        const QPoint at = centreOf(rowIndex);
        sendMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        sendMouse(viewport, QEvent::MouseMove, at + QPoint(distance, 0), Qt::NoButton, Qt::LeftButton);
        release(viewport, at + QPoint(distance, 0), Qt::LeftButton);
    };

    drag(0, 1);
    ASSERT_EQ(table->mimeTexts, QStringList({QStringLiteral("0/%1").arg(dressed->GetId())}));
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started.at(0).at(0).toInt(), dressed->GetId());
    EXPECT_EQ(table->pixmaps.at(0).size(), QSize(180, 20));

    drag(1, 1);
    EXPECT_EQ(table->mimeTexts.size(), 1) << "a player who is not dressed stays where he is";
    drag(0, QApplication::startDragDistance() + 2);
    EXPECT_EQ(table->mimeTexts.size(), 1) << "a first move already far from the press starts no drag";

    // Any player of a national team moves.
    CTeam national;
    national.teamType = TEAM_TYPE_NATIONAL;
    // The table is not rebuilt, so the team is looked up when the drag starts and not when the
    // rows are made.
    table->shownTeam = &national;
    drag(1, 1);
    ASSERT_EQ(table->mimeTexts.size(), 2);
    EXPECT_EQ(table->mimeTexts.at(1), QStringLiteral("0/%1").arg(scratched->GetId()));
    EXPECT_EQ(started.size(), 2);
    // national lives on the stack and the table outlives the test body until TearDown(), so the
    // pointer is dropped before it would dangle.
    table->shownTeam = nullptr;
}

TEST_F(PlayerTables, AHeaderClickSortsAndKeepsTheColumnAndOrder)
{
    show(PLAYER_TABLE_INFO, roster);
    QHeaderView* header = table->header();
    // The point is a few pixels inside section 6, because a press on the border between sections
    // could grab the resize handle.
    const QPoint at(header->sectionViewportPosition(6) + 5, header->height() / 2);
    // A second click on the same section reverses the indicator, so both directions are tried, and
    // the stored flag is compared with whatever the header shows.
    for (int click = 0; click < 2; ++click) {
        sendMouse(header->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        sendMouse(header->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(g_SortColumn, 6) << click;
        EXPECT_EQ(g_SortAscending, header->sortIndicatorOrder() == Qt::AscendingOrder ? 1 : 0) << click;
        EXPECT_EQ(table->topLevelItemCount(), roster.size()) << "rebuilt";
    }
    // The order the next screen restores.
    g_SortColumn = 8;
    // The two globals are the memory between screens: setting them by hand stands for what an
    // earlier screen left, and sortPlayerTableAsStored() has to carry both into the header and the
    // rebuild.
    g_SortAscending = 0;
    sortPlayerTableAsStored(*table);
    EXPECT_EQ(header->sortIndicatorSection(), 8);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(g_SortColumn, 8);
    EXPECT_EQ(g_SortAscending, 0);
    EXPECT_EQ(table->topLevelItemCount(), roster.size());
}

TEST_F(PlayerTables, TheHeaderTellsTheColumnUnderTheMouseAndItsToolTip)
{
    show(PLAYER_TABLE_INFO, roster);
    auto* header = static_cast<HeaderPlayerTable*>(table->header());
    // The test makes the connection that leads from the header to the tool tip: the move over
    // section 3 emits changeEnter(3), prepareTooltip(3) then notes the label ST. and looks up its
    // explanation.
    QObject::connect(header, SIGNAL(changeEnter(int)), table, SLOT(prepareTooltip(int)));
    QSignalSpy entered(header, SIGNAL(changeEnter(int)));
    QSignalSpy left(header, SIGNAL(changeLeave()));
    const QPoint at(header->sectionViewportPosition(3) + 4, 4);
    sendMouse(header->viewport(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(entered.size(), 1);
    EXPECT_EQ(entered.at(0).at(0).toInt(), 3);
    EXPECT_EQ(header->hoveredSection, 3);
    EXPECT_EQ(table->hoveredHeaderText, QStringLiteral("ST."));
    EXPECT_EQ(header->toolTip(), QStringLiteral("Status"));
    // Called directly after a column with a tip, so an old text left standing would be noticed.
    table->prepareTooltip(14);  // "OGR" has no explanation
    EXPECT_TRUE(header->toolTip().isEmpty());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(header, &leave);
    EXPECT_EQ(left.size(), 1);
}

TEST_F(PlayerTables, TheHeaderTakesTheClubsColoursOnlyWhenAllowed)
{
    // Three different colours, so an exchanged placeholder shows in the style sheet.
    club(0)->primaryColour = QColor(0x11, 0x22, 0x33);
    club(0)->secondaryColour = QColor(0x44, 0x55, 0x66);
    club(0)->textColour = QColor(0x77, 0x88, 0x99);
    settings.settings.style_playertable_header_normal = QStringLiteral("QHeaderView { color: #010203; }");
    settings.settings.style_playertable_header_team_color =
        QStringLiteral("QHeaderView { background: [BACKGROUND]; border: [BORDER]; color: [TEXT]; }");
    show(PLAYER_TABLE_INFO, roster.mid(0, 2));
    EXPECT_EQ(table->styleSheet(), settings.settings.style_playertable_header_normal);
    settings.settings.team_colors = true;
    show(PLAYER_TABLE_INFO, roster.mid(0, 2));
    EXPECT_EQ(table->styleSheet(), QStringLiteral("QHeaderView { background: #112233; border: #445566; color: #778899; }"));
    // The table's own switch wins over the setting: team_colors is still true here, and the normal
    // template comes back.
    table->useTeamColors = 0;
    show(PLAYER_TABLE_INFO, roster.mid(0, 2));
    EXPECT_EQ(table->styleSheet(), settings.settings.style_playertable_header_normal);
}

TEST_F(PlayerTables, InfoCellsNameColoursAndRowWidgets)
{
    auto* injury = new InjuryType;
    injury->name = QStringLiteral("sprained ankle");
    g_InjuryTypeList.append(injury);
    CPlayer* hurt = roster.at(0);
    hurt->InjuryId = g_InjuryTypeList.size() - 1;
    hurt->InjuryDaysLeft = 30;
    CPlayer* healthy = roster.at(1);
    healthy->InjuryId = -1;
    CPlayer* prospect = world.rosterOf(club(1)).at(0);
    // He plays for club 1 while club 0 holds his rights in the league, which turns his name green
    // when club 0 is the viewer.
    prospect->SetLeagueRightsTeam(world.league->GetId(), club(0)->GetId());

    show(PLAYER_TABLE_INFO, {hurt, healthy, prospect});
    ASSERT_EQ(table->topLevelItemCount(), 3);
    EXPECT_EQ(row(0)->text(2), hurt->GetLineEditorName(false, true, -1));
    EXPECT_EQ(row(2)->foreground(2).color(), QColor(0, 150, 0));
    // No brush means that no colour was set, so the name is drawn in the view's normal text
    // colour.
    EXPECT_EQ(row(1)->foreground(2).style(), Qt::NoBrush);
    EXPECT_EQ(row(1)->data(6, Qt::DisplayRole).toInt(), healthy->GetAge());
    EXPECT_EQ(row(1)->textAlignment(6), int(Qt::AlignRight | Qt::AlignVCenter));

    auto* injuryLabel = qobject_cast<QLabel*>(table->itemWidget(row(0), 3));
    ASSERT_NE(injuryLabel, nullptr);
    EXPECT_EQ(injuryLabel->objectName(), QStringLiteral("_Injury"));
    EXPECT_EQ(injuryLabel->toolTip(), injuryToolTipText(*hurt, false));
    EXPECT_EQ(table->itemWidget(row(1), 3), nullptr) << "a healthy player shows his absence code";
    auto* nation = qobject_cast<QLabel*>(table->itemWidget(row(1), 4));
    ASSERT_NE(nation, nullptr);
    EXPECT_EQ(nation->toolTip(), Nation::get(healthy->nation)->GetName());
    auto* mood = qobject_cast<QLabel*>(table->itemWidget(row(1), 5));
    ASSERT_NE(mood, nullptr);
    EXPECT_EQ(mood->toolTip(), healthy->GetHappinessText());
    EXPECT_NE(qobject_cast<StarLabel*>(table->itemWidget(row(1), 16)), nullptr);
    EXPECT_NE(qobject_cast<StarLabel*>(table->itemWidget(row(1), 17)), nullptr);
    // The search covers the table's whole tree of children, so a label that was created but not
    // put into a row would be counted too.
    EXPECT_EQ(table->findChildren<QLabel*>(QStringLiteral("_Injury")).size(), 1) << "no stray injury labels";

    // The national view: every name red unless the rights rule makes it green.
    CTeam national;
    national.teamType = TEAM_TYPE_NATIONAL;
    table->shownTeam = &national;
    show(PLAYER_TABLE_NATIONAL_INFO, {hurt, healthy, prospect});
    EXPECT_EQ(row(0)->foreground(2).color(), QColor(Qt::red));
    EXPECT_EQ(row(1)->foreground(2).color(), QColor(Qt::red));
    EXPECT_EQ(row(2)->foreground(2).color(), QColor(0, 150, 0));
    EXPECT_EQ(table->headerItem()->text(9), QStringLiteral("HEIGHT"));
    EXPECT_EQ(row(1)->text(9), healthy->GetHeightText());
    table->shownTeam = nullptr;

    // The player must lose the index before the type leaves the list, since it would then lie past
    // the end.
    hurt->InjuryId = -1;
    g_InjuryTypeList.removeAll(injury);
    delete injury;
}

TEST_F(PlayerTables, AFlagStaysWithinItsRowAtTheTablesIconHeight)
{
    // A flag drawn large (as the program's are), from the custom-data folder as a game loads it.
    rkv_test::PrivateProgramFolders folders;
    CPlayer* player = roster.at(0);
    Nation* nation = Nation::get(player->nation);
    ASSERT_NE(nation, nullptr);
    // The custom-data folder is asked for after folders exists, so the flag goes where the test's
    // own program folders are. The file is named after the nation's lower-case abbreviation, which
    // is how LoadFlag() finds it.
    const QDir flags(QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("database/nation_flags")));
    ASSERT_TRUE(QDir().mkpath(flags.path()));
    QImage picture(88, 64, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(flags.filePath(nation->GetAbbreviation().toLower() + QStringLiteral(".png"))));
    ASSERT_TRUE(nation->LoadFlag());

    // The lists of the smallest icons (the free agent centre, the league's rosters) and the larger ones.
    for (const int iconHeight : {15, 16, 24}) {
        table->setIconSize(QSize(70, iconHeight));
        show(PLAYER_TABLE_INFO, {player, roster.at(1)});
        auto* label = qobject_cast<QLabel*>(table->itemWidget(row(0), 4));
        ASSERT_NE(label, nullptr);
        const QPixmap flag = label->pixmap(Qt::ReturnByValue);
        // The flag stays one pixel below the icon height and at most 18: heights of 15, 16 and 24
        // give 14, 15 and 18. The 64-pixel picture is taller than all of these, so it has to be
        // scaled down.
        EXPECT_EQ(flag.height(), std::min(18, iconHeight - 1)) << iconHeight;
        EXPECT_LT(flag.height(), table->visualItemRect(row(0)).height()) << iconHeight;
    }
}

TEST_F(PlayerTables, TheInfoViewAssignsTheSortRolesOfPlainTables)
{
    // Cleared first, so the values below can come only from this show().
    clearTableSortRoles();
    show(PLAYER_TABLE_INFO, roster);
    EXPECT_EQ(g_SortRolePersonValue, 5);
    EXPECT_EQ(g_SortRoleNationName, 4);
    EXPECT_EQ(g_SortRoleOverall, 14);
    EXPECT_EQ(g_SortRolePotential, 15);
    EXPECT_EQ(g_SortRoleCapHit, 12);
    // The roles are global and TearDown() leaves them, so later tests would inherit them.
    clearTableSortRoles();
    g_SortRolePositionName = 0;
    g_SortRoleLastName = 0;
}
