// The roster in the running program: opened by the F1 key, a team link and a standings row, the same-screen
// road, the column sets with their sorts and blind mode, row clicks (profile with the browse list, dressing and
// scratching, the roster-limit requests), the player card, the training marks, the pager of a national team, the
// shortlists, the status line, the history, the refreshes that hand no selection and the bad cases that leave the
// screen as it was.
#include "app/navigation/app_globals.h"
#include "app/roster/roster_status_line.h"
#include "app/roster/roster_view.h"
#include "app/navigation/screen_history.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/standings/standings_rows.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/dialog_requests.h"
#include "support/fixture_world.h"
#include "support/screen_requests.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/tree_item_metatype.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/dialogs/roster_limit_dialog.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/player/player_info_screen.h"
#include "ui/screens/roster/roster_screen.h"
#include "ui/screens/schedule/team_schedule_screen.h"
#include "ui/screens/standings/standings_screen.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/pager_label.h"
#include "ui/widgets/player_context_menu.h"
#include "ui/widgets/star_labels.h"
#include "ui/widgets/table.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/shortlist.h"
#include "world/teams/roster_moves.h"
#include "world/teams/team.h"

#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtGui/QScreen>
#include <QtWidgets/QComboBox>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The fixture league's four clubs with full rosters, club 0 the manager's; a second league whose first club is
// club 0's farm team with three players.
class RosterScreenTest : public ::testing::Test
{
protected:
    // The steps build on one another. OpenGame is made on the shell fixture and supplies base and
    // the world, so world(), club() and rules() can be used only after it. The dialog on view is
    // closed next, then the rosters and the farm league are added, then the selection globals are
    // set. The upper area comes last, so it is drawn for club 0 and not for an earlier selection.
    void SetUp() override
    {
        // Qt can store a QTreeWidgetItem* argument of a signal in a spy or a queued call only once
        // the pointer type is known to its meta-type system.
        qRegisterMetaType<QTreeWidgetItem*>();
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        ASSERT_NE(base, nullptr);
        base->closeDialog();
        // Objects given to deleteLater() are normally deleted by the event loop, which does not
        // run between two lines of a test. Sending the DeferredDelete events by hand deletes them
        // now, so a later findChild() or a check of the current screen does not meet a leftover.
        // The same call follows the screen changes below for the same reason.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        world().generateRosters();
        world().addLeague(2);
        // The fixture's own four clubs take the indexes 0 to 3, so the first club of the league
        // just added stands at 4.
        farm = world().teams.at(4);
        farm->parentTeams[0] = club(0)->GetId();
        // The position argument runs through 3, 4 and 5, one farm player for each value. The
        // status line test counts on exactly these three.
        for (int i = 0; i < 3; ++i)
            world().addFictionalPlayer(farm, 0, 3 + i, 4);
        // Two tests lean on these values: 20 is the limit that the dressing test fills up from 19,
        // and a cap of 0 is what the status line shows as "None".
        rules()->DressedList = 20;
        rules()->SalaryCap = 0;
        g_CurrentTeam = club(0)->GetId();
        g_CurrentLeagueId = uint16_t(world().league->m_iId);
        g_NationalTeamsView = false;
        // The history starts afresh after the set-up's own screen work, so the entry a test reads
        // at g_HistoryCount - 1, or goes back to, comes from its own steps.
        resetScreenHistory();
        base->upperArea()->SetUpperArea();
        base->upperArea()->UpdateUpperArea();
    }
    // Takes down in the reverse order of the set-up: dialog and screen go while the world they
    // show still exists, and the browse list drops its player pointers before game.reset() gives
    // up the world. The shell stops last because the game was opened on it.
    void TearDown() override
    {
        base->closeDialog();
        base->closeCurrentScreen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_BrowseList.clear();
        game.reset();
        fx.stop();
    }

    rkv_test::FixtureWorld& world() const { return *game->world; }
    CTeam* club(int i) const { return world().teams.at(i); }
    LeagueRules* rules() const { return world().rules; }
    // Null when the current screen is of another class, which the tests use both ways: to prove
    // that the roster opened and to prove that it was left. The finders below go through this
    // pointer unchecked, so they may be called only while a roster is on view.
    RosterScreen* screen() const { return qobject_cast<RosterScreen*>(base->currentScreen()); }
    // The object name is shared with the standings table, so the type asked for is part of the
    // search as well as the name.
    PlayerTable* table() const { return screen()->findChild<PlayerTable*>(QStringLiteral("alternate_row_color")); }
    QLabel* numberLabel() const { return screen()->findChild<QLabel*>(QStringLiteral("NumberLabel")); }
    // Combo boxes are told apart by the text of their first entry, so a list is found only once it
    // is filled. Hidden boxes are found too, since findChildren() ignores visibility; that lets a
    // test check that the game type box is hidden. Null when no box starts with the text.
    ComboBox* comboStartingWith(const QString& first) const
    {
        for (ComboBox* combo : screen()->findChildren<ComboBox*>())
            if (combo->count() > 0 && combo->itemText(0) == first)
                return combo;
        return nullptr;
    }
    ComboBox* columnCombo() const { return comboStartingWith(QStringLiteral("Info")); }
    ComboBox* gameTypeCombo() const { return comboStartingWith(QStringLiteral("Regular Season")); }
    // The screen's buttons share one object name, so the exact caption picks the button. Null when
    // no caption matches.
    QPushButton* button(const QString& text) const
    {
        for (QPushButton* b : screen()->findChildren<QPushButton*>(QStringLiteral("action_button")))
            if (b->text() == text)
                return b;
        return nullptr;
    }
    // A national team of `players` of the world's players (taken again from the first when there are fewer), in the
    // national teams' list; the test takes it out and deletes it.
    static CTeam* addNationalTeam(int players)
    {
        // The id is the list's size before the append, so it equals the new team's index: with two
        // teams in the list the new one gets id 2 and stands at index 2. The roster may hold a
        // player more than once, and counts over it go by entry, not by person. The player list
        // must not be empty, as its size is the divisor.
        auto* national = new CTeam;
        national->teamType = TEAM_TYPE_NATIONAL;
        national->id = g_NationalTeamList.size();
        national->leagueId = -1;
        g_NationalTeamList.append(national);
        for (int i = 0; i < players; ++i)
            national->nationalRoster.append(g_PlayerList.at(i % g_PlayerList.size()));
        return national;
    }
    // Sends the request through the shell and then clears the deferred deletes, so the finders
    // afterwards look at the screen now current. If a roster is already on view it is kept and
    // takes the new view; a test that needs a fresh one calls leave() first. The function returns
    // void because ASSERT_NE needs that.
    void open(int view, int shortlist = -1)
    {
        base->openScreen(ScreenRequest::roster(view, shortlist));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_NE(screen(), nullptr);
    }
    // Goes to the schedule screen, which takes the roster off view and puts it in the screen
    // history. The tests of Back and of the browse list depend on this being a real change of
    // screen and not a mere close.
    void leave()
    {
        base->openScreen(ScreenRequest::teamSchedule());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The id is read from the text of a column of the table, and that column moves with the column
    // set; the contract columns, for example, keep it in column 16. It is therefore looked up at
    // each call through g_IdColumn and must not be remembered across a change of columns.
    int idOfRow(int row) const { return table()->topLevelItem(row)->text(playerIdColumn()).toInt(); }
    int playerIdColumn() const { return g_IdColumn; }
    // The row is found by searching the table in its present order, so it holds until the next
    // sort or refill. A player who is not listed gives -1, for which the table has no item, and
    // click() then fails on its null check.
    int rowOf(const CPlayer* player) const
    {
        for (int i = 0; i < table()->topLevelItemCount(); ++i)
            if (idOfRow(i) == player->GetId())
                return i;
        return -1;
    }
    // A left (or right) click on a row in a column, as the table reports it on release.
    void click(int row, int column, Qt::MouseButton mouseButton = Qt::LeftButton)
    {
        QTreeWidgetItem* item = table()->topLevelItem(row);
        ASSERT_NE(item, nullptr);
        // The point is in the viewport's coordinates, because the events go to the viewport: 3
        // pixels inside the column's left edge and halfway down the row. The column's position
        // allows for sideways scrolling.
        const QRect rect = table()->visualItemRect(item);
        const QPoint at(table()->columnViewportPosition(column) + 3, rect.center().y());
        QWidget* viewport = table()->viewport();
        QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), mouseButton, mouseButton,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
        // On release the button is named as the cause but no longer among the buttons held down,
        // as Qt reports a real release. The press has to come first, as in a real click.
        QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), mouseButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
    }

    // The game is built on the shell fixture, so fx is declared before it and outlives it even
    // without the reset in TearDown(). The two plain pointers own nothing: base belongs to the
    // game's shell and farm to the world.
    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    BaseScreen* base = nullptr;
    CTeam* farm = nullptr;
};

}  // namespace

// Follows three roads to the same screen and checks each by the team it shows: the key gives the
// selected club 0, the link names club 1, and the standings row leads to club 2. Different clubs
// make sure that a roster left over from the step before cannot pass for the new one.
TEST_F(RosterScreenTest, TheF1KeyATeamLinkAndAStandingsRowOpenTheRoster)
{
    QTest::keyRelease(base, Qt::Key_F1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->objectName(), QStringLiteral("HomeScreen"));
    EXPECT_EQ(screen()->view(), ROSTER_VIEW_ACTIVE);
    EXPECT_EQ(screen()->team(), club(0));
    ASSERT_NE(base->upperArea()->subMenuStrip, nullptr);
    EXPECT_EQ(base->upperArea()->subMenuStrip->type, 0);
    EXPECT_EQ(table()->topLevelItemCount(), world().rosterOf(club(0)).size());

    // The strip's tabs ask for their views; the reserve list stays shut to a club with a farm team.
    ButtonLabel* strip = base->upperArea()->subMenuStrip;
    auto* injuries = strip->findChild<QPushButton*>(QStringLiteral("_injuryList"));
    auto* reserves = strip->findChild<QPushButton*>(QStringLiteral("_reserveList"));
    ASSERT_TRUE(injuries && reserves);
    // A tab changes the view of the roster already open, so its effect can be read straight away.
    // The reserve tab is clicked while the injury view is on: an unchanged view is the proof that
    // the click was refused.
    injuries->click();
    EXPECT_EQ(screen()->view(), ROSTER_VIEW_INJURED);
    reserves->click();
    EXPECT_EQ(screen()->view(), ROSTER_VIEW_INJURED);

    base->links()->open(QStringLiteral("team#%1").arg(club(1)->GetId()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->team(), club(1));

    base->openScreen(ScreenRequest::standings(0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* standings = qobject_cast<StandingsScreen*>(base->currentScreen());
    ASSERT_NE(standings, nullptr);
    auto* rows = standings->findChild<Table*>(QStringLiteral("alternate_row_color"));
    ASSERT_NE(rows, nullptr);
    // The row is looked up by the team id held in the table, since a club's place in the standings
    // is not fixed by its index in the world. Null after the loop means the club is not listed.
    QTreeWidgetItem* row = nullptr;
    for (int i = 0; i < rows->topLevelItemCount(); ++i)
        if (rows->topLevelItem(i)->text(kStandingsTeamIdColumn) == QString::number(club(2)->GetId()))
            row = rows->topLevelItem(i);
    ASSERT_NE(row, nullptr);
    standings->OpenTeamSlot(row, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->team(), club(2));
}

// The same pointer before and after shows that the screen was not rebuilt, and the one
// ReloadRosterScreen signal shows that it was told to refresh. Each view brings its own column
// set: contracts 19, injuries 3, waivers 0. The shortlist number 3 is taken as handed over,
// although this test adds no shortlists.
TEST_F(RosterScreenTest, OnViewAlreadyTheRosterTakesTheViewAndItsColumnSetWithoutARebuild)
{
    open(ROSTER_VIEW_ACTIVE);
    RosterScreen* first = screen();
    QSignalSpy reload(base->dialogAnswers(), &DialogAnswers::ReloadRosterScreen);
    open(ROSTER_VIEW_CONTRACTS, 3);
    EXPECT_EQ(screen(), first);
    EXPECT_EQ(reload.count(), 1);
    EXPECT_EQ(screen()->view(), ROSTER_VIEW_CONTRACTS);
    EXPECT_EQ(screen()->columnSet(), 19);
    EXPECT_EQ(screen()->shortlistIndex(), 3);
    EXPECT_EQ(table()->tableKind, 19);
    // With the column set the id column moves too; idOfRow() would read the wrong texts if this
    // global did not follow.
    EXPECT_EQ(g_IdColumn, 16);
    open(ROSTER_VIEW_INJURED);
    EXPECT_EQ(screen()->columnSet(), 3);
    EXPECT_EQ(table()->firstColumnMode, 2);
    open(ROSTER_VIEW_WAIVERS);
    EXPECT_EQ(screen()->columnSet(), 0);
    EXPECT_EQ(table()->firstColumnMode, 0);
}

// Keep three numbers apart here: the index in the list box, the column set and the view. Index 15
// means column set 11 and index 2 means set 19, while the view stays on contracts throughout.
// Choosing columns also sets the sort, and the globals and the header's arrow must agree on it.
TEST_F(RosterScreenTest, ColumnSetsKeepTheViewAndSortAsTheirRulesSay)
{
    ASSERT_NE(g_GameSettings, nullptr);
    g_GameSettings->blind_mode = false;
    open(ROSTER_VIEW_CONTRACTS);
    ASSERT_NE(columnCombo(), nullptr);
    EXPECT_EQ(columnCombo()->count(), 22);
    EXPECT_FALSE(gameTypeCombo()->isVisibleTo(screen()));

    screen()->TableContentSlot(15);  // "Stats: Summary"
    EXPECT_EQ(screen()->columnSet(), 11);
    EXPECT_EQ(screen()->view(), ROSTER_VIEW_CONTRACTS);
    EXPECT_EQ(g_SortColumn, 6);
    EXPECT_EQ(g_SortAscending, 1);
    EXPECT_EQ(table()->header()->sortIndicatorSection(), 6);
    EXPECT_EQ(table()->header()->sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_EQ(columnCombo()->currentIndex(), 15);
    EXPECT_TRUE(gameTypeCombo()->isVisibleTo(screen()));
    EXPECT_EQ(table()->statsLeagueId, world().league->GetId());

    screen()->TableContentSlot(2);  // "Contract"
    // The arrow and the sort are set separately: the first call only moves the header's indicator,
    // the second sorts the rows. The separator chosen next leaves column set 19 in place, yet the
    // sort is back on column 1 and not on the 4 picked here.
    table()->header()->setSortIndicator(4, Qt::DescendingOrder);
    table()->customSortByColumn(4);
    screen()->TableContentSlot(8);  // a separator
    EXPECT_EQ(screen()->columnSet(), 19);
    EXPECT_EQ(g_SortColumn, 1);

    // Blind mode shortens the list from 22 entries to 16. The six that go stand before the
    // statistics, so "Stats: Summary" moves from index 15 to 15 - 6 = 9 while its column set stays
    // 11. Switching the mode off must find the index again from the set, not keep the 9.
    g_GameSettings->blind_mode = true;
    screen()->TableContentSlot(2);
    EXPECT_EQ(columnCombo()->count(), 16);
    screen()->TableContentSlot(9);  // "Stats: Summary" without the detailed ratings
    EXPECT_EQ(screen()->columnSet(), 11);
    EXPECT_EQ(columnCombo()->currentIndex(), 9);
    g_GameSettings->blind_mode = false;
    screen()->updateScreen();
    EXPECT_EQ(columnCombo()->currentIndex(), 15) << "the same set stays selected";

    // Here too the index in the box is not the stored code: entry 1, the playoffs, gives game type
    // 5, and the table must be given the same 5 as the screen.
    screen()->TableSplitSlot(1);  // "Playoffs"
    EXPECT_EQ(screen()->gameType(), 5);
    EXPECT_EQ(table()->statsScope, 5);
    EXPECT_EQ(gameTypeCombo()->currentIndex(), 1);
}

TEST_F(RosterScreenTest, ARowClickAsksForTheProfileWithTheSortedListAsBrowseList)
{
    const QList<CPlayer*> before = world().rosterOf(club(3));
    // The browse list starts with another club's players, so the check at the end can pass only if
    // the roster put its own list there.
    g_BrowseList = before;
    open(ROSTER_VIEW_ACTIVE);
    // The sort is set through the globals and taken up by updateScreen(). It must give an order
    // unlike that of rosterOf(), otherwise the later comparison could not tell the table's list
    // from the collected one.
    g_SortColumn = 2;
    g_SortAscending = 0;
    screen()->updateScreen();
    PassingScreenNavigator profile;
    // The id and the list are copied before the click. The request is passed on and opens the
    // profile, after which screen() is null and the table can no longer be asked.
    const int clicked = idOfRow(3);
    const QList<CPlayer*> sorted = table()->players;
    click(3, 2);
    EXPECT_EQ(profile.requests, (QList<ScreenRequest>{ScreenRequest::playerInfo(clicked, false, 0).withStrip()}));
    EXPECT_EQ(g_SelectedPlayerId, clicked);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* shown = qobject_cast<PlayerInfoScreen*>(base->currentScreen());
    ASSERT_NE(shown, nullptr) << "the request opens the profile";
    EXPECT_EQ(shown->playerId(), clicked);
    EXPECT_EQ(g_BrowseList, sorted);
    EXPECT_EQ(g_BrowseList.at(g_BrowseIndex)->GetId(), clicked);
    EXPECT_NE(sorted, world().rosterOf(club(0))) << "the list in the table's order, not the collector's";
    // Leaving from the profile keeps the list. The next test holds the opposite case: a roster
    // left without a profile puts the earlier list and index back.
    leave();
    EXPECT_EQ(g_BrowseList, sorted) << "the profile keeps the roster's list";
}

TEST_F(RosterScreenTest, LeavingWithoutAProfileRestoresTheOldBrowseList)
{
    const QList<CPlayer*> before = world().rosterOf(club(3));
    // List and index are both set to values the roster would not choose itself, since the two have
    // to come back together: an index is of use only with the list it was made for.
    g_BrowseList = before;
    g_BrowseIndex = 2;
    open(ROSTER_VIEW_ACTIVE);
    EXPECT_EQ(g_BrowseList.size(), world().rosterOf(club(0)).size());
    leave();
    EXPECT_EQ(g_BrowseList, before);
    EXPECT_EQ(g_BrowseIndex, 2);
}

TEST_F(RosterScreenTest, ColumnZeroDressesAndScratchesWithinTheLimits)
{
    // Limits of 99 keep the rules on foreigners out of the first part, so a refusal there can come
    // only from the dressed list.
    rules()->MaxForeignPlayers = 99;
    rules()->ForeignLimitLeagueNation = 99;
    rules()->ForeignLimitOtherNation = 99;
    QList<CPlayer*> roster = world().rosterOf(club(0));
    for (CPlayer* p : roster)
        p->Dressed = false;
    // Nineteen are dressed against a limit of 20. The click on the player at index 19 makes 20 and
    // is accepted; the one on index 20 would make 21 and is refused with request 10. The roster
    // therefore needs at least 21 players, and the marks are set before the screen opens.
    for (int i = 0; i < 19; ++i)
        roster.at(i)->Dressed = true;
    open(ROSTER_VIEW_ACTIVE);
    RecordingDialogHost host;
    // A reference to the recorder's own list, so its count grows with each request and need not be
    // fetched again.
    const QList<QPair<int, int>>& limit = host.rosterLimits;
    CPlayer* twentieth = roster.at(19);
    click(rowOf(twentieth), 0);
    EXPECT_TRUE(twentieth->Dressed);
    EXPECT_EQ(limit.count(), 0);
    CPlayer* extra = roster.at(20);
    click(rowOf(extra), 0);
    EXPECT_FALSE(extra->Dressed);
    ASSERT_EQ(limit.count(), 1);
    EXPECT_EQ(limit.at(0).first, 10);
    EXPECT_EQ(limit.at(0).second, club(0)->GetId());
    EXPECT_EQ(host.rosterLimitSubjects.at(0).player, extra->id) << "the refusal is about the row's player";
    base->closeDialog();

    // A click on a dressed player takes him out. This also brings the number down from 20 to 19,
    // so the foreigner below has a free place and his refusal, request 11, is due to the foreigner
    // limits alone.
    click(rowOf(roster.at(0)), 0);
    EXPECT_FALSE(roster.at(0)->Dressed) << "scratched";
    EXPECT_EQ(g_SelectedPlayerId, roster.at(0)->GetId());

    // A foreigner over the limit.
    rules()->MaxForeignPlayers = 0;
    rules()->ForeignLimitLeagueNation = 0;
    rules()->ForeignLimitOtherNation = 0;
    CPlayer* foreigner = world().addFictionalPlayer(club(0), 4, 3, 5);
    foreigner->Dressed = false;
    // The new player has no row until the table is filled again; rowOf() would give -1 for him.
    screen()->updateScreen();
    ASSERT_TRUE(world().league->IsPlayerForeigner(foreigner, club(0)));
    click(rowOf(foreigner), 0);
    EXPECT_FALSE(foreigner->Dressed);
    ASSERT_EQ(limit.count(), 2);
    EXPECT_EQ(limit.at(1).first, 11);
    base->closeDialog();
}

// The same column that dresses a player in the active view opens the profile here. The player
// starts out dressed, so a click that wrongly toggled him would show in the flag afterwards.
TEST_F(RosterScreenTest, ColumnZeroInTheInjuryViewOpensTheProfile)
{
    CPlayer* injured = world().rosterOf(club(0)).at(5);
    injured->RosterStatus = 1;
    injured->Dressed = true;
    open(ROSTER_VIEW_INJURED);
    ASSERT_EQ(table()->topLevelItemCount(), 1);
    PassingScreenNavigator profile;
    click(0, 0);
    EXPECT_EQ(profile.requests, (QList<ScreenRequest>{ScreenRequest::playerInfo(injured->GetId(), false, 0).withStrip()}));
    EXPECT_TRUE(injured->Dressed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* shown = qobject_cast<PlayerInfoScreen*>(base->currentScreen());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->player(), injured);
}

TEST_F(RosterScreenTest, TheNameColumnAsksForThePlayerCardAndOtherColumnsHideIt)
{
    open(ROSTER_VIEW_ACTIVE);
    QSignalSpy card(screen(), SIGNAL(OpenPlayerPopup(int, bool)));
    QSignalSpy hide(screen(), SIGNAL(ClosePlayerPopup()));
    QTreeWidgetItem* item = table()->topLevelItem(1);
    // The table's signal is emitted directly, so the test needs neither a real pointer nor mouse
    // tracking. Column 2 asks for the card of the row's player, column 4 asks to hide it, and a
    // null item must not be read and leaves the count of cards at 1.
    emit table()->itemEntered(item, 2);
    ASSERT_EQ(card.count(), 1);
    EXPECT_EQ(card.at(0).at(0).toInt(), idOfRow(1));
    EXPECT_FALSE(card.at(0).at(1).toBool());
    emit table()->itemEntered(item, 4);
    EXPECT_EQ(hide.count(), 1);
    emit table()->itemEntered(nullptr, 2);
    EXPECT_EQ(card.count(), 1);
}

TEST_F(RosterScreenTest, TheTrainingColumnsMarkOneMentalSkater)
{
    QList<CPlayer*> skaters;
    for (CPlayer* p : world().rosterOf(club(0))) {
        // The marks are cleared first, for goalies as well, so the flags checked below can come
        // only from the two calls in this test.
        p->Training.FirstFlags[0] = false;
        if (p->IsSkater())
            skaters.append(p);
    }
    open(ROSTER_VIEW_ACTIVE);
    screen()->TableContentSlot(4);  // "Training"
    EXPECT_EQ(table()->tableKind, 20);
    // The slots are called by name through Qt's meta-object, with the player's id as text. Marking
    // the second skater must take the mark from the first, since one skater at a time holds it.
    QMetaObject::invokeMethod(table(), "changeMentalTraining", Q_ARG(QString, QString::number(skaters.at(0)->GetId())));
    QMetaObject::invokeMethod(table(), "changeMentalTraining", Q_ARG(QString, QString::number(skaters.at(1)->GetId())));
    EXPECT_FALSE(skaters.at(0)->Training.FirstFlags[0]);
    EXPECT_TRUE(skaters.at(1)->Training.FirstFlags[0]);
    // The id stands for a player who is not there. The call has to come back and leave the
    // training columns on view.
    QMetaObject::invokeMethod(table(), "changePhysicalTraining", Q_ARG(QString, QStringLiteral("99999")));
    EXPECT_EQ(table()->tableKind, 20);
}

TEST_F(RosterScreenTest, ANationalTeamPagesItsRosterAndShowsItsGoaliesAndSkaters)
{
    // At 100 rows to a page, 250 entries make pages of 100, 100 and 50. Pages count from 0 inside
    // the screen and from 1 in the text, so page 2 reads "3 / 3". Four steps forward from page 0
    // are more than there are pages and must stop at the last.
    CTeam* national = addNationalTeam(250);
    g_NationalTeamsView = true;
    g_CurrentTeam = national->id;
    open(ROSTER_VIEW_ACTIVE);
    EXPECT_EQ(screen()->columnSet(), 49);
    auto* pager = screen()->findChild<PagerLabel*>();
    ASSERT_NE(pager, nullptr);
    EXPECT_TRUE(pager->isVisibleTo(screen()));
    EXPECT_EQ(pager->pageText(), QStringLiteral("1 / 3"));
    EXPECT_EQ(table()->topLevelItemCount(), 100);
    for (int i = 0; i < 4; ++i)
        screen()->nextTab();
    EXPECT_EQ(screen()->page(), 2);
    EXPECT_EQ(pager->pageText(), QStringLiteral("3 / 3"));
    EXPECT_EQ(table()->topLevelItemCount(), 50);
    // Goalies are counted by entry, as the status line does, so a player who stands in the roster
    // twice counts twice. The skaters are the rest of the 250.
    int goalies = 0;
    for (const CPlayer* p : national->nationalRoster)
        goalies += p->IsSkater() ? 0 : 1;
    EXPECT_EQ(numberLabel()->text(), QStringLiteral("Goalies: %1 / 3, Skaters: %2 / 20").arg(goalies).arg(250 - goalies));

    // The list shrinks while its last page is on view. 200 entries fill exactly two pages, so
    // there must be no empty third one, and page 2 is pulled back to page 1.
    national->nationalRoster = national->nationalRoster.mid(0, 200);
    screen()->updateScreen();
    EXPECT_EQ(screen()->page(), 1) << "two full pages";
    EXPECT_EQ(pager->pageText(), QStringLiteral("2 / 2"));
    screen()->nextTab();
    EXPECT_EQ(screen()->page(), 1);
    screen()->prevTab();
    EXPECT_EQ(screen()->page(), 0);

    // The screen goes first because it shows this team; then the team leaves the list, and only
    // then is it deleted. The selection returns to club 0 so that TearDown() does not run on a
    // deleted team's id.
    base->closeCurrentScreen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g_NationalTeamList.removeAll(national);
    delete national;
    g_NationalTeamsView = false;
    g_CurrentTeam = club(0)->GetId();
}

TEST_F(RosterScreenTest, TheStatusLineCountsTheListAgainstTheLeague)
{
    open(ROSTER_VIEW_ACTIVE);
    ASSERT_NE(numberLabel(), nullptr);
    // The opened roster has put its players in the browse list, so the expected text can be worked
    // out from that list with the program's own functions. The checks after it pin the wording
    // itself.
    EXPECT_EQ(numberLabel()->text(), rosterStatusText(rosterStatusValues(club(0), ROSTER_VIEW_ACTIVE, g_BrowseList)));
    EXPECT_TRUE(numberLabel()->text().contains(QStringLiteral("(Team Salary Cap: None")))
        << numberLabel()->text().toStdString();
    rules()->ContractMaximum = 50;
    open(ROSTER_VIEW_CONTRACTS);
    EXPECT_EQ(numberLabel()->text(), QStringLiteral("Number of players: %1 / 50").arg(rosterCountedContracts(*club(0))));
    // A farm club's list is asked for with the team's id in place of a view code, here the club
    // made in SetUp() with its three players.
    open(farm->GetId());
    EXPECT_EQ(table()->topLevelItemCount(), 3);
    EXPECT_TRUE(numberLabel()->text().startsWith(QStringLiteral("Number of players: 3 ")));
    // Rules that keep no roster maximum (a historical league's 0) count the list against none, not against 0.
    rules()->ActiveRoster = 0;
    open(ROSTER_VIEW_ACTIVE);
    EXPECT_TRUE(numberLabel()->text().startsWith(
        QStringLiteral("Number of players: %1 / - (Dressed: ").arg(g_BrowseList.size())))
        << numberLabel()->text().toStdString();
}

TEST_F(RosterScreenTest, BackFromAnotherScreenRestoresViewColumnSetAndSort)
{
    open(ROSTER_VIEW_CONTRACTS);
    ASSERT_GT(table()->topLevelItemCount(), 4);
    // The row the screen scrolls back to; the profile the click asks for is not wanted here.
    {
        // This recorder notes the request without passing it on, so the click marks row 4 as the
        // one to return to while the roster stays on view. The braces end the recorder, and the
        // later screen changes go through again.
        RecordingScreenNavigator swallowed;
        click(4, 3);
        EXPECT_EQ(swallowed.count(ScreenId::PlayerInfo), 1);
    }
    screen()->TableContentSlot(3);  // "Health Status"
    table()->header()->setSortIndicator(3, Qt::DescendingOrder);
    table()->customSortByColumn(3);
    leave();
    // The count points one past the newest entry. The stored values must keep their places, since
    // going back reads them by position; among them are the club, the view and the 4 of the
    // clicked row.
    const ScreenHistoryEntry& stored = g_ScreenHistory.at(g_HistoryCount - 1);
    ASSERT_EQ(stored.screenId, ScreenId::Roster);
    ASSERT_EQ(stored.values.size(), 11);
    const int expected[] = {club(0)->GetId(), -1, 0, ROSTER_VIEW_CONTRACTS, 3, 3, 0, 1, 0, 4, 0};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(historyInt(stored, i), expected[i]) << i;
    // The sort globals are overwritten on purpose. When column 3 and descending order show up
    // again after Back, they must have come from the history and not from what was left in the
    // globals.
    g_SortColumn = 1;
    g_SortAscending = 1;

    base->upperArea()->BackSlot();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->view(), ROSTER_VIEW_CONTRACTS);
    EXPECT_EQ(screen()->columnSet(), 3);
    EXPECT_EQ(g_SortColumn, 3);
    EXPECT_EQ(g_SortAscending, 0);
    EXPECT_EQ(table()->header()->sortIndicatorSection(), 3);
    EXPECT_EQ(screen()->row(), 4);
    EXPECT_EQ(screen()->page(), 0);
}

TEST_F(RosterScreenTest, ShortlistsOfTheManagersClubAndTheActiveRosterForAnother)
{
    CPersonal* manager = game->manager;
    auto* first = new Shortlist(QStringLiteral("Forwards"));
    // The lists differ in length, one player against two, so the number of rows tells which one is
    // on view.
    first->players << world().rosterOf(club(2)).at(10)->GetId();
    auto* second = new Shortlist(QStringLiteral("Goalies"));
    second->players << world().rosterOf(club(3)).at(0)->GetId() << world().rosterOf(club(3)).at(1)->GetId();
    manager->shortlists << first << second;

    // Number 7 is past the end of two lists, so it is brought down to the last index, 1.
    open(ROSTER_VIEW_SHORTLIST, 7);
    EXPECT_EQ(screen()->shortlistIndex(), 1) << "held to the last shortlist";
    EXPECT_EQ(table()->topLevelItemCount(), 2);
    ComboBox* lists = comboStartingWith(QStringLiteral("Forwards"));
    ASSERT_NE(lists, nullptr);
    EXPECT_TRUE(lists->isVisibleTo(screen()));
    EXPECT_EQ(lists->currentIndex(), 1);
    ASSERT_NE(button(QStringLiteral("Delete Shortlist")), nullptr);
    EXPECT_TRUE(button(QStringLiteral("Delete Shortlist"))->isEnabled());
    // The buttons ask by signal and change no list themselves; the signal to clear carries the
    // index of the list on view, 1.
    QSignalSpy clear(screen(), &RosterScreen::clearShortlistAsked);
    QSignalSpy remove(screen(), &RosterScreen::deleteShortlistAsked);
    QSignalSpy create(screen(), &RosterScreen::createShortlistAsked);
    button(QStringLiteral("Clear Shortlist"))->click();
    button(QStringLiteral("Delete Shortlist"))->click();
    button(QStringLiteral("Create Shortlist"))->click();
    ASSERT_EQ(clear.count(), 1);
    EXPECT_EQ(clear.at(0).at(0).toInt(), 1);
    ASSERT_EQ(remove.count(), 1);
    EXPECT_EQ(create.count(), 1);
    base->closeDialog();
    screen()->SelectShortlistSlot(0);
    EXPECT_EQ(table()->topLevelItemCount(), 1);

    g_CurrentTeam = club(1)->GetId();
    // The roster has to be left first. A request to one already on view would reuse the screen,
    // while here it is to be built for club 1. Shortlists belong to the manager's own club, so the
    // active roster is shown in their place.
    leave();
    open(ROSTER_VIEW_SHORTLIST, 0);
    EXPECT_EQ(screen()->view(), ROSTER_VIEW_ACTIVE);
    EXPECT_EQ(table()->topLevelItemCount(), world().rosterOf(club(1)).size());
    EXPECT_FALSE(button(QStringLiteral("Clear Shortlist"))->isVisibleTo(screen()));
}

// The shortlist on view comes back with Back and Next: the one asked for, and one chosen in the list afterwards.
TEST_F(RosterScreenTest, BackAndNextShowTheShortlistTheRosterWasLeftOn)
{
    CPersonal* manager = game->manager;
    // List i holds i + 1 players: list 0 one, list 1 two, list 2 three. The number of rows thus
    // names the list, which is why c.shown + 1 rows are expected below.
    for (int i = 0; i < 3; ++i) {
        auto* list = new Shortlist(QStringLiteral("List %1").arg(i));
        for (int k = 0; k <= i; ++k)
            list->players << world().rosterOf(club(1 + i)).at(k)->GetId();
        manager->shortlists << list;
    }
    struct Case {
        const char* road;
        int asked;
        int chosen;  // -1: none chosen in the list
        int shown;
    };
    const Case cases[] = {
        {"the third list asked for", 2, -1, 2},
        {"the second list chosen after the first", 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        resetScreenHistory();
        open(ROSTER_VIEW_SHORTLIST, c.asked);
        // The index is looked up through the entry's data and then handed to the slot, so the case
        // does not depend on where the entry stands in the box.
        if (c.chosen >= 0)
            screen()->SelectShortlistSlot(comboStartingWith(QStringLiteral("List 0"))->findData(c.chosen));
        ASSERT_EQ(screen()->shortlistIndex(), c.shown);
        const int player = idOfRow(0);
        base->openScreen(ScreenRequest::playerInfo(player));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(screen(), nullptr);

        base->upperArea()->BackSlot();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_NE(screen(), nullptr);
        EXPECT_EQ(screen()->view(), ROSTER_VIEW_SHORTLIST);
        EXPECT_EQ(screen()->shortlistIndex(), c.shown);
        EXPECT_EQ(table()->topLevelItemCount(), c.shown + 1);
        EXPECT_EQ(comboStartingWith(QStringLiteral("List 0"))->currentIndex(), c.shown);

        // Next returns to the profile and Back comes to the roster a second time. The shortlist
        // must survive being stored again from a roster that was itself restored.
        base->upperArea()->NextSlot();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        base->upperArea()->BackSlot();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_NE(screen(), nullptr);
        EXPECT_EQ(screen()->shortlistIndex(), c.shown);
    }
    qDeleteAll(manager->shortlists);
    manager->shortlists.clear();
}

// The roster-limit dialog and the player menu refresh the roster without handing it the selection: another club or
// the national teams' view selected meanwhile (by a dialog, a link, the top bar's menus) must not take its rows.
TEST_F(RosterScreenTest, ARefreshThatHandsNoSelectionKeepsTheClubTheRosterShows)
{
    CTeam* national = addNationalTeam(30);

    // The request is made as the program makes it, but the dialog's answer is emitted by hand,
    // without choosing anything in it. The lambdas return void, which the ASSERT macros inside
    // them need.
    const std::function<void()> rosterLimitDialog = [this] {
        base->openDialog(DialogRequest::rosterLimit(13, -1, DialogSubject::selection()));
        auto* dialog = qobject_cast<RosterLimitDialog*>(base->currentDialog());
        ASSERT_NE(dialog, nullptr);
        emit dialog->ReloadRosterScreen();
        base->closeDialog();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const std::function<void()> playerMenu = [this] {
        auto* menu = screen()->findChild<PlayerContextMenu*>();
        ASSERT_NE(menu, nullptr);
        emit menu->updateActiveSceen();
    };
    // The selections write the globals and tell the screen nothing. That is the point of the test:
    // the roster must go on showing the club it was given, not read the globals at the next
    // refresh.
    const std::function<void()> anotherClub = [this] { g_CurrentTeam = club(1)->GetId(); };
    const std::function<void()> nationalView = [national] {
        g_NationalTeamsView = true;
        g_CurrentTeam = national->id;
    };
    const struct {
        const char* name;
        std::function<void()> select;
        std::function<void()> refresh;
    } cases[] = {
        {"another club, the roster-limit dialog", anotherClub, rosterLimitDialog},
        {"another club, the player menu", anotherClub, playerMenu},
        {"the national teams' view, the roster-limit dialog", nationalView, rosterLimitDialog},
        {"the national teams' view, the player menu", nationalView, playerMenu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has left another selection behind, and this must be undone before the
        // roster opens, as the roster takes its club from these globals.
        g_NationalTeamsView = false;
        g_CurrentTeam = club(0)->GetId();
        open(ROSTER_VIEW_ACTIVE);
        // Ids and status line are noted before the selection changes. Comparing the ids in order
        // also catches a list of the same length that belongs to another club.
        QList<int> shown;
        for (int i = 0; i < table()->topLevelItemCount(); ++i)
            shown << idOfRow(i);
        ASSERT_FALSE(shown.isEmpty());
        const QString line = numberLabel()->text();
        c.select();
        c.refresh();
        ASSERT_NE(screen(), nullptr);
        EXPECT_EQ(screen()->subjectTeam(), club(0));
        EXPECT_EQ(screen()->team(), club(0));
        EXPECT_EQ(screen()->columnSet(), 0) << "not the national teams' column set";
        QList<int> rows;
        for (int i = 0; i < table()->topLevelItemCount(); ++i)
            rows << idOfRow(i);
        EXPECT_EQ(rows, shown);
        EXPECT_EQ(numberLabel()->text(), line);
        // The roster is left so that the next case opens a new one instead of reusing this one.
        leave();
    }

    base->closeCurrentScreen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g_NationalTeamList.removeAll(national);
    delete national;
    g_NationalTeamsView = false;
    g_CurrentTeam = club(0)->GetId();
}

// The right-click menu's move up to the manager's club: the organisation's own player on its farm club is asked
// about with the move's question; the farm club's own player is told why he cannot come, and stays.
TEST_F(RosterScreenTest, TheMoveUpToTheClubAsksForTheOrganisationsOwnAndTellsAFarmClubsOwnWhyNot)
{
    const QString entryText = QStringLiteral("To %1 (%2)").arg(club(0)->GetAbbreviation(),
                                                              world().league->m_sAbbreviation);
    CPlayer* farmsOwn = world().rosterOf(farm).value(0);
    ASSERT_NE(farmsOwn, nullptr);
    ASSERT_EQ(farmsOwn->FranchiseId, farm->id);
    // The player is made for club 0 and then only his teamId is moved to the farm. He plays there
    // but stays the club's own, while the farm's first player has the farm itself as his
    // franchise.
    CPlayer* clubsOwn = world().addFictionalPlayer(club(0), 0, POSITION_CENTRE, 4);
    clubsOwn->teamId = farm->id;
    clubsOwn->WaiverSeason = 2099;  // exempt from waivers: the plain move's question
    struct Case
    {
        const char* what;
        CPlayer* player;
        bool asked;
    };
    for (const Case& c : {Case{"the organisation's own", clubsOwn, true}, Case{"the farm club's own", farmsOwn, false}}) {
        SCOPED_TRACE(c.what);
        RecordingDialogHost host;
        open(ROSTER_VIEW_ACTIVE);
        auto* menu = screen()->findChild<PlayerContextMenu*>();
        ASSERT_NE(menu, nullptr);
        // The menu builds its entries for the selected player, so the id must be set before
        // rebuild(). The player need not be in a row of the roster on view.
        g_SelectedPlayerId = c.player->id;
        ASSERT_TRUE(menu->rebuild());
        QAction* entry = nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == entryText)
                entry = action;
        ASSERT_NE(entry, nullptr) << "offered as " << entryText.toStdString();
        entry->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The two outcomes exclude each other: the club's own player brings one question and no
        // message, the farm's own one message and no question.
        if (c.asked) {
            ASSERT_EQ(host.rosterLimits.size(), 1);
            EXPECT_EQ(host.rosterLimits.first().first, int(rostermoves::kMoveToTeam));
            EXPECT_TRUE(host.messages.isEmpty());
        } else {
            EXPECT_TRUE(host.rosterLimits.isEmpty());
            ASSERT_EQ(host.messages.size(), 1);
            EXPECT_EQ(host.messages.first().title, QStringLiteral("Attention!"));
            EXPECT_EQ(host.messages.first().text,
                      QStringLiteral("%1 is under contract with the %2: only your organisation's own players can be "
                                     "called up.")
                          .arg(c.player->GetFullName(), farm->GetFullName()));
        }
        EXPECT_EQ(c.player->teamId, farm->id) << "nothing moves before the question's answer";
        leave();
    }
}

TEST_F(RosterScreenTest, ATeamThatIsGoneOrWithoutLeagueLeavesTheScreenAsItWas)
{
    open(ROSTER_VIEW_ACTIVE);
    const QString line = numberLabel()->text();
    const int rows = table()->topLevelItemCount();
    // No team has this id, so there is nothing to show. Line and row count stay as they were
    // instead of turning empty.
    g_CurrentTeam = 4711;
    screen()->retarget(ScreenSubject::selection());  // as the shell does for a new selection
    screen()->updateScreen();
    EXPECT_EQ(numberLabel()->text(), line);
    EXPECT_EQ(table()->topLevelItemCount(), rows);
    g_CurrentTeam = club(1)->GetId();
    // The club exists but its league number leads nowhere, which must be turned down like a team
    // that is gone. The screen keeps club 0, and the number is put back before the club is used
    // again.
    club(1)->leagueId = 77;
    screen()->retarget(ScreenSubject::selection());  // as the shell does for a new selection
    screen()->updateScreen();
    EXPECT_EQ(screen()->team(), club(0));
    EXPECT_EQ(table()->topLevelItemCount(), rows);
    club(1)->leagueId = world().league->GetId();

    // A league without rules shows its rule values as "-".
    g_CurrentTeam = club(0)->GetId();
    const uint16_t rulesIndex = world().league->m_nRulesIndex;
    // The index is set past the end of the rules list, so the league has no rules to look up. The
    // old index is put back because the world is still in use until TearDown().
    world().league->m_nRulesIndex = uint16_t(g_RulesList.size() + 1);
    screen()->retarget(ScreenSubject::selection());  // as the shell does for a new selection
    screen()->updateScreen();
    EXPECT_TRUE(numberLabel()->text().contains(QStringLiteral(" / -"))) << numberLabel()->text().toStdString();
    world().league->m_nRulesIndex = rulesIndex;
}

// Screenshots ------------------------------------------------------------------------------------------------

namespace {

class RosterScreenOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp() keeps the test's body from running at all. The test measures drawn
        // colours and takes a picture of the screen itself, which needs a real X display.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }

    // How far apart two colours lie (the length of their difference in red, green and blue).
    static double colourDistance(QRgb a, QRgb b)
    {
        // Black and white lie about 442 apart, the root of 3 times 255 squared. The limit of 110
        // used below is thus about a quarter of the widest distance there can be.
        const double r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
        return std::sqrt(r * r + g * g + bl * bl);
    }

    // For each star column of the table ("_Ability", "_Potential"), the smallest distance of a star's middle in
    // the window's picture from the row around it (the cell's right end, past the stars): a filled star stands out
    // of its row, an outline leaves the row's colour at its middle. -1 for a column without a star.
    static QMap<QString, double> starContrast(const QWidget* window, const QImage& shot, const PlayerTable* table)
    {
        QMap<QString, double> smallest;
        for (const StarLabel* label : table->findChildren<StarLabel*>()) {
            const QString column = label->objectName();
            if (!label->isVisible() || (column != QLatin1String("_Ability") && column != QLatin1String("_Potential")))
                continue;
            // The column is entered before a star has been measured, so the result can tell a
            // column without a usable star, -1, from one that was not found at all.
            if (!smallest.contains(column))
                smallest.insert(column, -1.0);
            // The colour of the row is taken 3 pixels from the label's right end at half height.
            // It is mapped to the window because the picture shows the whole window.
            const QPoint rowAt = label->mapTo(window, QPoint(label->width() - 3, label->height() / 2));
            // Stars that reach into the last pixels of the label are passed over, as they would
            // cover the spot where the row's colour is taken.
            for (const QLabel* star : label->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
                // Whole stars only: a half star's middle is its cut edge.
                if (!star->isVisible() || star->objectName().contains(QLatin1String("half")) ||
                    star->geometry().right() >= label->width() - 4)
                    continue;
                // Only rows on view: a row scrolled out of the table leaves its widgets where nothing is drawn.
                const QRect onView = table->viewport()->rect();
                if (!onView.contains(star->mapTo(table->viewport(), star->rect().center())) ||
                    !onView.contains(label->mapTo(table->viewport(), QPoint(label->width() - 3, label->height() / 2))))
                    continue;
                const QPoint middle = star->mapTo(window, star->rect().center());
                // Both points must lie inside the picture before their pixels are read;
                // QImage::pixel() has no valid result outside it.
                if (!shot.rect().contains(middle) || !shot.rect().contains(rowAt))
                    continue;
                const double distance = colourDistance(shot.pixel(middle), shot.pixel(rowAt));
                // The smallest distance is kept through a reference into the map. The first star
                // replaces the -1, and later ones can only lower the value: distances of 180, 120
                // and 150 leave 120. One faint star is therefore enough to fail the check.
                double& least = smallest[column];
                least = least < 0 ? distance : std::min(least, distance);
            }
        }
        return smallest;
    }
};

}  // namespace

TEST_F(RosterScreenOnX, TheInfoViewAndTheStatisticsSummary)
{
    const QSize sizes[] = {QSize(1920, 1080), QSize(1440, 900), QSize(1280, 768)};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        // The shell is built anew for each size, so no layout of the size before carries over.
        rkv_test::ShellFixture fx;
        Main* window = fx.startForWindow(size);
        ASSERT_EQ(window->size(), size);
        BaseScreen* base = fx.baseScreen();
        base->closeDialog();
        {
            // The world and the database live on the stack of this inner block. They go at its
            // closing brace, before fx.stop(), so what points to them has to be cleared by then.
            rkv_test::FixtureWorld world(4);
            world.generateRosters();
            world.rules->DressedList = 20;
            world.rules->ActiveRoster = 23;
            // A club in its colours, as the team-colour headers show them.
            world.teams.at(0)->primaryColour = QColor(0, 45, 98);
            world.teams.at(0)->secondaryColour = QColor(200, 16, 46);
            world.teams.at(0)->textColour = Qt::white;
            DATABASE database(QStringLiteral("Roster Pictures.lg"));
            database.m_bGameLoaded = true;
            g_DATABASE = &database;
            // The manager is made by hand because this test does not use OpenGame. He is appended
            // first and his index taken from the list's new size, so it fits whatever the list
            // held before.
            auto* manager = new CPersonal;
            manager->teamId = world.teams.at(0)->GetId();
            manager->nationalTeamId = -1;
            manager->humanManager = true;
            g_PersonalList.append(manager);
            g_CurrentManagerIndex = uint16_t(g_PersonalList.size() - 1);
            g_CurrentTeam = world.teams.at(0)->GetId();
            g_CurrentLeagueId = uint16_t(world.league->m_iId);
            base->showUpperArea(true);
            base->upperArea()->SetUpperArea();
            base->upperArea()->UpdateUpperArea();
            openScreen(ScreenRequest::roster(-1, -1).withStrip());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            auto* roster = qobject_cast<RosterScreen*>(base->currentScreen());
            ASSERT_NE(roster, nullptr);
            // The strip's tabs take their sheets, the view's tab the marked one, though the view code is negative.
            ASSERT_NE(base->upperArea()->subMenuStrip, nullptr);
            auto* active = base->upperArea()->subMenuStrip->findChild<QPushButton*>(QStringLiteral("_activeRoster"));
            auto* injury = base->upperArea()->subMenuStrip->findChild<QPushButton*>(QStringLiteral("_injuryList"));
            ASSERT_TRUE(active && injury);
            EXPECT_FALSE(active->styleSheet().isEmpty());
            EXPECT_FALSE(injury->styleSheet().isEmpty());
            EXPECT_NE(active->styleSheet(), injury->styleSheet());
            const struct
            {
                int comboIndex;
                const char* name;
            } pictures[] = {{0, "info"}, {15, "stats_summary"}};
            for (const auto& picture : pictures) {
                roster->TableContentSlot(picture.comboIndex);
                // Five rounds of events with 20 milliseconds between them, about a tenth of a
                // second, let layouts, style sheets and repaints settle before the picture is
                // taken.
                for (int i = 0; i < 5; ++i) {
                    QCoreApplication::processEvents();
                    QTest::qWait(20);
                }
                const QPixmap shot = window->grab();
                ASSERT_FALSE(shot.isNull());
                if (picture.comboIndex == 0) {
                    // A player reads his ability from filled silver stars beside the gold of his potential, each
                    // star standing out of its row as clearly as the other.
                    auto* table = roster->findChild<PlayerTable*>(QStringLiteral("alternate_row_color"));
                    ASSERT_NE(table, nullptr);
                    const QMap<QString, double> contrast = starContrast(window, shot.toImage(), table);
                    ASSERT_TRUE(contrast.contains(QStringLiteral("_Ability")));
                    ASSERT_TRUE(contrast.contains(QStringLiteral("_Potential")));
                    // Missing columns would read as 0 and a column without a star as -1, so both
                    // fall short of the limit along with stars that are too faint.
                    EXPECT_GE(contrast.value(QStringLiteral("_Ability")), 110.0) << "ability stars read as outlines";
                    EXPECT_GE(contrast.value(QStringLiteral("_Potential")), 110.0);
                }
                const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                                     QStringLiteral("/roster_%1_%2x%3.png")
                                         .arg(QLatin1String(picture.name))
                                         .arg(size.width())
                                         .arg(size.height());
                EXPECT_TRUE(shot.save(path)) << path.toStdString();
                const QStringList problems = rkv_test::layoutProblems(roster);
                EXPECT_TRUE(problems.isEmpty()) << picture.name << ": " << problems.join('\n').toStdString();
                // Every title, box and header reads whole, the sort arrow clear of the titles.
                const QStringList cut = rkv_test::cutTexts(roster);
                EXPECT_TRUE(cut.isEmpty()) << picture.name << ": " << cut.join('\n').toStdString();
            }
            // The column-set list shows every title whole, each title once.
            auto* columns = roster->findChild<QComboBox*>(QStringLiteral("column_sets"));
            ASSERT_NE(columns, nullptr);
            const QStringList cutEntries = rkv_test::cutComboEntries(columns);
            EXPECT_TRUE(cutEntries.isEmpty()) << cutEntries.join('\n').toStdString();
            QStringList titles;
            // Separators have no text and are left out; otherwise several of them would count as
            // one title repeated.
            for (int i = 0; i < columns->count(); ++i)
                if (!columns->itemText(i).isEmpty())
                    titles << columns->itemText(i);
            EXPECT_EQ(titles.size(), QSet<QString>(titles.begin(), titles.end()).size()) << titles.join(", ").toStdString();
            columns->showPopup();
            for (int i = 0; i < 5; ++i) {
                QCoreApplication::processEvents();
                QTest::qWait(20);
            }
            // The open list is a window of its own: the screen under the main window shows both.
            const QRect place = window->geometry();
            const QPixmap list = QGuiApplication::primaryScreen()->grabWindow(0, place.x(), place.y(), place.width(),
                                                                              place.height());
            EXPECT_TRUE(list.save(rkv_test::ProgramEnvironment::artefactFolder() +
                                  QStringLiteral("/roster_column_sets_%1x%2.png").arg(size.width()).arg(size.height())));
            columns->hidePopup();
            {
                // A farm club's own player asked up to the club: the refusal reads whole over the roster.
                world.addLeague(1);
                CTeam* farm = world.teams.last();
                farm->parentTeams[0] = world.teams.at(0)->GetId();
                CPlayer* farmsOwn = world.addFictionalPlayer(farm, 0, POSITION_GOALIE, 4);
                auto* menu = roster->findChild<PlayerContextMenu*>();
                ASSERT_NE(menu, nullptr);
                g_SelectedPlayerId = farmsOwn->id;
                ASSERT_TRUE(menu->rebuild());
                QAction* up = nullptr;
                for (QAction* action : menu->actions())
                    if (action->text().startsWith(QStringLiteral("To %1 (").arg(world.teams.at(0)->GetAbbreviation())))
                        up = action;
                ASSERT_NE(up, nullptr);
                up->trigger();
                for (int i = 0; i < 5; ++i) {
                    QCoreApplication::processEvents();
                    QTest::qWait(20);
                }
                BaseDialog* refusal = base->currentDialog();
                ASSERT_NE(refusal, nullptr);
                EXPECT_TRUE(window->grab().save(rkv_test::ProgramEnvironment::artefactFolder() +
                                                QStringLiteral("/roster_call_up_refusal_%1x%2.png")
                                                    .arg(size.width())
                                                    .arg(size.height())));
                const QStringList cut = rkv_test::cutTexts(refusal);
                EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
                base->closeDialog();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            // The screen is closed and deleted while the manager, the teams and the players still
            // exist. Then the manager leaves the list and is deleted, and the globals let go of
            // the database and the players that end with this block, so the next size starts
            // without stale pointers.
            base->closeCurrentScreen();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            g_PersonalList.removeAll(manager);
            delete manager;
            g_DATABASE = nullptr;
            g_CurrentManagerIndex = 0;
            g_CurrentTeam = -1;
            g_BrowseList.clear();
        }
        fx.stop();
    }
}
