// A club's history in the running program: TEAM > History opens the seasons, their links and the strip's tabs reach
// one season, the leaderboards and their lists, the indexes, draft picks, game records, alumni and numbers; back and
// next bring a page's state again; a page's own selectors keep the club or national team it is shown for; pictures of
// every page on the X server.
#include "app/history/team_history.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "database/database.h"
#include "foundation/display_words.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "support/fixture_world.h"
#include "support/screen_requests.h"
#include "support/season_lines.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/open_game.h"
#include "support/test_pictures.h"
#include "database/database.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/history/team_history_screens.h"
#include "ui/screens/scouting/staff_info_screen.h"
#include "ui/tables/personnel_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/table.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/record_book.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Shared ground for the history tests: a running game with one selected club, two finished seasons
// in its books and season lines for its whole roster. A test opens a page through the base screen
// or the menu, lets settle() finish the pending work, then fetches the page with current<>(). The
// requests name a page and perhaps a year or a statistic but no club; the club comes from the
// selection globals that SetUp() fills.
class TeamHistoryScreens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        ASSERT_NE(base, nullptr);
        club = game->world->teams.at(0);
        // The selection is held as ids in globals, so it has to stand before the first page is
        // opened. The view flag belongs to it, because the same number can be a club's id or a
        // national team's id.
        g_CurrentTeam = club->id;
        g_CurrentLeagueId = uint16_t(game->world->league->m_iId);
        g_NationalTeamsView = false;
        resetScreenHistory();
        base->upperArea()->SetUpperArea();
        base->upperArea()->UpdateUpperArea();
        // Both seasons carry the same figures, which gives the sums used below: 40 + 3 + 2 = 45
        // wins, 30 losses and 1 + 4 + 2 = 7 for ties and extra-time losses, shown as 45-30-7. Over
        // two seasons that makes 90 wins. The title is set for 2019 alone, so the count of
        // championships is 1.
        for (int year : {2018, 2019}) {
            auto* r = new TeamSeasonRecord(club->id);
            r->seasonYear = year;
            r->leagueId = game->world->league->m_iId;
            r->regulationWins = 40;
            r->overtimeWins = 3;
            r->shootoutWins = 2;
            r->regulationLosses = 30;
            r->ties = 1;
            r->overtimeLosses = 4;
            r->shootoutLosses = 2;
            r->points = 100;
            r->standingsPosition = 2;
            r->averageAttendance = 15000;
            r->playoffParticipant = true;
            r->champion = year == 2019;
            club->seasonRecords.append(r);
        }
        // Two played seasons for the club's players, numbers 9 and 19 among them.
        if (game->world->rosterOf(club).isEmpty())
            game->world->generateRosters();
        // The player's place in the roster. It grows for goalies as well as skaters, so the
        // skaters' last two figures differ from player to player, though with gaps where a goalie
        // stood.
        int n = 0;
        for (CPlayer* p : game->world->rosterOf(club)) {
            for (int year : {2018, 2019}) {
                const int league = game->world->league->m_iId;
                if (p->IsSkater()) {
                    // The shirt number of the season goes into the line's first tail value for a
                    // skater, while a goalie's line takes it in extraValue; both come from
                    // number(), so a player wears the same number in both years.
                    rkv_test::addSkaterSeasonLine(*p, year, club->id, league, 70, 10 + n, 15 + n)->tailValues[0] =
                        number(n);
                } else {
                    GoalieSeasonLine* line = rkv_test::addGoalieSeasonLine(*p, year, club->id, league, 40, 1100, 100);
                    line->wins = 22;
                    line->extraValue = number(n);
                }
            }
            ++n;
        }
    }
    void TearDown() override
    {
        // A derived SetUp() that skips returns before the game is made, and TearDown() runs all
        // the same; there is nothing to take down then.
        if (!game)
            return;
        // The page goes first and its deferred deletion is carried out by settle(), so no widget
        // is left looking at staff, record boards or teams when those are released below.
        base->closeCurrentScreen();
        settle();
        // The global list holds plain pointers to people owned by extraStaff. They must leave the
        // list before clear() frees them, or the list would keep dangling pointers while the game
        // is closed.
        for (const auto& s : extraStaff)
            g_PersonalList.removeAll(s.get());
        extraStaff.clear();
        // A test may have put in a board that points to a player and a club of this world, so the
        // books are emptied while that world still exists.
        g_RecordLists.clear();
        g_NationalTeamsView = false;
        game.reset();
        fx.stop();
    }
    // Gives each roster place its own number: 0 gives 9, 1 gives 19, 2 gives 32, 3 gives 33 and so
    // on. From place 2 on the result is at least 32, so it cannot meet 9 or 19, which the jersey
    // number test looks for.
    static uint16_t number(int n) { return uint16_t(n == 0 ? 9 : n == 1 ? 19 : 30 + n); }
    static void settle()
    {
        // Outside a running event loop processEvents() does not carry out deleteLater() requests,
        // so they are sent by hand first. Without this, closed pages would linger. A widget that
        // is handed to deleteLater() during the second call waits for the next settle().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    template <class Screen>
    Screen* current() const
    {
        // The cast gives null both when no page is open and when the open page is of another
        // class, so a null check on the result also proves which page was reached.
        return qobject_cast<Screen*>(base->currentScreen());
    }
    // Takes the player's way: open the league menu, find it by its object name and press the
    // button by its text. The result is null when the menu is missing or when the press did not
    // lead to the seasons page.
    TeamHistoryCareerScreen* openFromMenu()
    {
        base->upperArea()->OpenLeagueMenu();
        settle();
        auto* menu = base->upperArea()->findChild<TeamLeagueMenu*>(QStringLiteral("UpperAreaMenu"));
        if (!menu)
            return nullptr;
        for (QPushButton* button : menu->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("History")) {
                button->click();
                settle();
                // The loop must end here: the click may close the menu, and settle() then deletes
                // its buttons, so the remaining pointers in the list could no longer be read.
                break;
            }
        return current<TeamHistoryCareerScreen>();
    }
    // The label that sits in a cell as a widget, which is how the tables show links. A cell with
    // plain text or nothing in it gives null, and the tests use that to tell a linked cell from an
    // unlinked one.
    static QLabel* cellLabel(Table* table, int row, int column)
    {
        return qobject_cast<QLabel*>(table->itemWidget(table->topLevelItem(row), column));
    }
    void back()
    {
        base->upperArea()->BackSlot();
        settle();
    }
    // Appends one season to a staff member. The league is taken from the current selection, so it
    // may be called only after SetUp() has set it. Among the calls below, kind 1 marks the seasons
    // that count in the staff index and kind 2 the playoff games.
    static StaffSeasonRecord* addStaffSeason(CPersonal* s, int year, int teamId, int kind, int games, int points)
    {
        auto* r = new StaffSeasonRecord;
        r->year = uint16_t(year);
        r->teamId = uint16_t(teamId);
        r->leagueId = uint16_t(g_CurrentLeagueId);
        r->gameKind = uint16_t(kind);
        r->gamesPlayed = uint16_t(games);
        r->points = uint16_t(points);
        s->seasonRecords.append(r);
        return r;
    }
    // Three managers of the club beside the world's staff: the first also its coach (2015-2019 and again 2022), the
    // second a plain general manager with more points, the third with playoff games only.
    QList<CPersonal*> addClubManagers()
    {
        QList<CPersonal*> managers;
        for (int i = 0; i < 3; ++i) {
            extraStaff.push_back(std::make_unique<CPersonal>());
            CPersonal* s = extraStaff.back().get();
            // The id is the list's length just before the person is appended, so it equals the
            // person's index in the list; the append further down must therefore stay in the same
            // round of the loop.
            s->id = g_PersonalList.size();
            s->job = i == 0 ? JOB_GM_HEAD_COACH : JOB_GENERAL_MANAGER;
            s->humanManager = i == 0;
            // Names of the club's players, for a readable picture.
            const QList<CPlayer*> roster = game->world->rosterOf(club);
            // With a roster shorter than three players the remaining managers simply stay without
            // a name; the checks go by id and do not need one.
            if (roster.size() > i) {
                s->firstName = roster.at(i)->firstName;
                s->lastName = roster.at(i)->lastName;
            }
            g_PersonalList.append(s);
            managers.append(s);
        }
        // For this club the first manager has 90 + 80 + 70 = 240 points and the second 300. Were
        // the 500 points from the other club counted, the first would reach 740 and change places
        // with the second, so the order of the rows also tests the club filter.
        addStaffSeason(managers[0], 2015, club->id, 1, 82, 90);
        addStaffSeason(managers[0], 2019, club->id, 1, 82, 80);
        addStaffSeason(managers[0], 2022, club->id, 1, 82, 70);
        addStaffSeason(managers[0], 2020, club->id + 1, 1, 82, 500);  // another club's season does not count
        addStaffSeason(managers[1], 2017, club->id, 1, 82, 300);
        addStaffSeason(managers[2], 2016, club->id, 2, 12, 8);
        return managers;
    }
    // Presses and releases the left button in the middle of a header section. Both events are
    // needed, since the header acts on the release over the section that was pressed. They go to
    // the viewport because that is the widget whose coordinates sectionViewportPosition() gives.
    static void clickHeader(QHeaderView* header, int section)
    {
        const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The held buttons differ between the two events: the left one is down during the
            // press and already up at the release, as with a real mouse.
            QMouseEvent event(type, at, header->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(header->viewport(), &event);
        }
        settle();
    }

    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    // Borrowed pointers into the running game; neither may be used after TearDown() has reset it.
    BaseScreen* base = nullptr;
    CTeam* club = nullptr;
    // Owner of the people that addClubManagers() makes; they live until TearDown(), after the last
    // page is gone.
    std::vector<std::unique_ptr<CPersonal>> extraStaff;
};

TEST_F(TeamHistoryScreens, TeamHistoryOpensTheSeasonsWithTheRunningSeasonFirstAndTheirTotals)
{
    TeamHistoryCareerScreen* seasons = openFromMenu();
    ASSERT_NE(seasons, nullptr);
    Table* table = seasons->table();
    // Two stored seasons and the running one, which has no stored record of its own from SetUp().
    // The newest stands on top, so row 1 is 2019 and row 2 is 2018.
    ASSERT_EQ(table->topLevelItemCount(), 3);
    EXPECT_EQ(table->topLevelItem(0)->data(12, Qt::DisplayRole).toInt(), 2020);
    EXPECT_EQ(table->topLevelItem(2)->data(12, Qt::DisplayRole).toInt(), 2018);
    // W with overtime and shoot-out wins, OT/L with ties.
    EXPECT_EQ(table->topLevelItem(1)->data(4, Qt::DisplayRole).toInt(), 45);
    EXPECT_EQ(table->topLevelItem(1)->data(6, Qt::DisplayRole).toInt(), 7);
    EXPECT_EQ(table->topLevelItem(1)->text(11), QStringLiteral("X"));
    auto* totalW = seasons->findChild<QLabel*>(QStringLiteral("_totalW"));
    ASSERT_NE(totalW, nullptr);
    EXPECT_TRUE(totalW->isVisible());
    // 45 wins from each stored season; the running season has a row but adds no wins here.
    EXPECT_EQ(totalW->text(), QStringLiteral("90"));
    auto* count = seasons->findChild<QLabel*>(QStringLiteral("NumChamp"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), QStringLiteral("1"));
    // Without a trophy picture in the game the count stands alone; with the league's playoff trophy it stands
    // beside the picture.
    auto* trophy = seasons->findChild<QLabel*>(QStringLiteral("ChampIconHistory"));
    ASSERT_NE(trophy, nullptr);
    EXPECT_FALSE(trophy->isVisible());
    ASSERT_NE(g_DATABASE, nullptr);
    if (!g_DATABASE->m_pGameDir)
        g_DATABASE->CreateGameFolders();  // in the fixture's own folders
    ASSERT_NE(g_DATABASE->m_pGameDir, nullptr);
    const QDir trophies(g_DATABASE->m_pGameDir->filePath(QStringLiteral("graphics/trophy_pics")));
    ASSERT_TRUE(QDir().mkpath(trophies.path()));
    ASSERT_TRUE(rkv_test::writePng(&trophies, QStringLiteral("po_trophy.png"), QColor(Qt::yellow)));
    // The picture was written after the page had been built, so the page has to be refreshed
    // before it can show it.
    seasons->updateScreen();
    EXPECT_TRUE(trophy->isVisible());
    ASSERT_NE(trophy->pixmap(), nullptr);
    EXPECT_FALSE(trophy->pixmap()->isNull());
    EXPECT_GE(count->x(), trophy->geometry().right()) << "the count beside the trophy";
    EXPECT_EQ(count->text(), QStringLiteral("1"));
    // The trophy is taken away again so that the game folder is left without one, as it was found.
    QFile::remove(trophies.filePath(QStringLiteral("po_trophy.png")));

    // The season link opens that season.
    QLabel* link = cellLabel(table, 1, 0);
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->text().contains(QStringLiteral("Season#2019")));
    // The signal is sent directly instead of clicking on the text; the page reads the year from
    // the part after the # sign.
    emit link->linkActivated(QStringLiteral("Season#2019"));
    settle();
    auto* season = current<TeamHistorySeasonScreen>();
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->year(), 2019);
}

TEST_F(TeamHistoryScreens, OneSeasonOffersEachSeasonOnceAndBackBringsItsContentAndSplit)
{
    base->openScreen(ScreenRequest::teamHistorySeason(2019));
    settle();
    auto* season = current<TeamHistorySeasonScreen>();
    ASSERT_NE(season, nullptr);
    auto* years = season->findChild<ComboBox*>(QStringLiteral("season_box"));
    ASSERT_NE(years, nullptr);
    // Every player has lines for 2018 and 2019, yet each year may appear once: 2018, 2019 and the
    // running 2020.
    EXPECT_EQ(years->count(), 3);
    EXPECT_EQ(years->currentData().toInt(), 2019);
    auto* record = season->findChild<QLabel*>(QStringLiteral("_RecordVal"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->text(), QStringLiteral("45-30-7"));
    const int skaters = season->table()->topLevelItemCount();
    EXPECT_GT(skaters, 10);
    auto* content = season->findChild<ComboBox*>(QStringLiteral("content_box"));
    content->setCurrentIndex(1);
    // setCurrentIndex() does not send activated(), which a combo box keeps for a choice made by
    // the user. The tests send it themselves after setting the index, or the page would not react.
    emit content->activated(1);
    // The second content lists the goalies, and the roster has two of them.
    EXPECT_EQ(season->table()->topLevelItemCount(), 2);
    base->openScreen(ScreenRequest::teamHistoryLeaderboards());
    settle();
    ASSERT_NE(current<TeamHistoryLeaderboardsScreen>(), nullptr);
    back();
    back();
    // The page is looked up anew, since the one from before may have been deleted on the way. It
    // was opened with the first content and must return with the second, the one picked in its
    // box, along with its year.
    auto* again = current<TeamHistorySeasonScreen>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->content(), 1);
    EXPECT_EQ(again->year(), 2019);
    EXPECT_EQ(again->findChild<ComboBox*>(QStringLiteral("content_box"))->currentIndex(), 1);
}

TEST_F(TeamHistoryScreens, TheLeaderboardsShowTheBooksAndTheirLinksOpenTheTopHundred)
{
    // Any goalie will do as holder of the record; the loop ends with the last one in the roster.
    CPlayer* goalie = nullptr;
    for (CPlayer* p : game->world->rosterOf(club))
        if (!p->IsSkater())
            goalie = p;
    ASSERT_NE(goalie, nullptr);
    auto* board = new RecordBoardEntry2;
    board->kind = 14;
    board->team = club;
    // The value is stored in ten-thousandths: 9150 is 0.9150 and appears as .915 in the goalies'
    // view below.
    board->holders.append(RecordHolder2{goalie, club, 2018, 9150});
    g_RecordLists.boards2[2].append(board);
    base->openScreen(ScreenRequest::teamHistoryLeaderboards());
    settle();
    auto* hub = current<TeamHistoryLeaderboardsScreen>();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->table()->topLevelItemCount(), 10);
    auto* view = hub->findChild<ComboBox*>(QStringLiteral("view_box"));
    view->setCurrentIndex(1);
    emit view->activated(1);
    ASSERT_EQ(hub->table()->topLevelItemCount(), 6);
    EXPECT_EQ(hub->table()->topLevelItem(2)->text(2), QStringLiteral(".915"));
    // The number after the # sign is not a year on this page. Link 0, followed while the second
    // view is on, leads to the list of statistic 601.
    hub->openBoardLinkSlot(QStringLiteral("Season#0"));
    settle();
    auto* list = current<TeamHistoryLeaderboardsSeasonScreen>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->stat(), 601);
    ASSERT_EQ(list->table()->topLevelItemCount(), 4);  // two goalies, two seasons each
    // In rank order whatever table was on view before.
    base->openScreen(ScreenRequest::hallOfFame(0));
    settle();
    base->openScreen(ScreenRequest::teamHistoryLeaderboardsCareer(521));
    settle();
    auto* careers = current<TeamHistoryLeaderboardsCareerScreen>();
    ASSERT_NE(careers, nullptr);
    ASSERT_GT(careers->table()->topLevelItemCount(), 10);
    // The first column holds the rank counted from 1, so row 0 must show 1. A table sorted by a
    // leftover column or direction would break this sequence.
    for (int r = 0; r < careers->table()->topLevelItemCount(); ++r)
        EXPECT_EQ(careers->table()->topLevelItem(r)->data(0, Qt::DisplayRole).toInt(), r + 1);
}

TEST_F(TeamHistoryScreens, TheStripTabsOpenIndexesDraftRecordsAlumniAndNumbers)
{
    base->openScreen(ScreenRequest::teamHistoryPlayerIndex());
    settle();
    auto* index = current<TeamHistoryPlayerindexScreen>();
    ASSERT_NE(index, nullptr);
    const int everybody = index->table()->topLevelItemCount();
    ASSERT_GT(everybody, 10);
    // Every statistic column shares the width (the last one had a pixel, past the view's edge), each title over
    // its right-aligned figures.
    {
        Table* table = index->table();
        QTreeWidgetItem* header = table->headerItem();
        // Looks for the last visible column with a title. Hidden and untitled columns hold no
        // statistic and must not take part in the comparison of widths.
        int last = -1;
        for (int c = 0; c < header->columnCount(); ++c)
            if (!table->isColumnHidden(c) && !header->text(c).isEmpty())
                last = c;
        // The statistics begin at column 4; at least one more is needed, otherwise column 4 would
        // be compared only with itself.
        ASSERT_GT(last, 4);
        for (int c = 4; c <= last; ++c) {
            SCOPED_TRACE(header->text(c).toStdString());
            EXPECT_EQ(table->columnWidth(c), table->columnWidth(4));
            EXPECT_TRUE(header->textAlignment(c) & Qt::AlignRight);
        }
        // Left edge plus width of the last column gives its right edge, which may not lie past the
        // visible area.
        EXPECT_LE(table->header()->sectionViewportPosition(last) + table->columnWidth(last),
                  table->viewport()->width())
            << "the last statistic within the view";
    }
    auto* letter = index->findChild<ComboBox*>(QStringLiteral("letter_box"));
    // The last word of the name in the first row supplies the letter, so the filter is bound to
    // find at least this player.
    const QChar initial = index->table()->topLevelItem(0)->text(2).section(QLatin1Char(' '), -1).at(0);
    // Entry 0 of the box stands before the letters, so A is entry 1 and C is 67 - 65 + 1 = 3. This
    // holds only for an initial from A to Z.
    letter->setCurrentIndex(initial.toUpper().unicode() - 'A' + 1);
    emit letter->activated(letter->currentIndex());
    EXPECT_LT(index->table()->topLevelItemCount(), everybody);
    EXPECT_GT(index->table()->topLevelItemCount(), 0);

    base->openScreen(ScreenRequest::teamHistoryJerseyNumbers());
    settle();
    auto* numbers = current<TeamHistoryJerseyNumbersScreen>();
    ASSERT_NE(numbers, nullptr);
    // Rows count from 0 and shirts from 1, so number 9 is in row 8 and number 19 in row 18. Both
    // were handed out by number() to the first two players of the roster, so each row needs a
    // label with a holder.
    EXPECT_NE(cellLabel(numbers->table(), 8, 1), nullptr);
    EXPECT_NE(cellLabel(numbers->table(), 18, 1), nullptr);

    base->openScreen(ScreenRequest::teamHistoryAlumni());
    settle();
    EXPECT_NE(current<TeamHistoryAlumniScreen>(), nullptr);
    base->openScreen(ScreenRequest::teamHistoryStaffIndex());
    settle();
    EXPECT_NE(current<TeamHistoryStaffindexScreen>(), nullptr);
    base->openScreen(ScreenRequest::teamHistorySeasonDraft(2019));
    settle();
    EXPECT_NE(current<TeamHistorySeasonDraftScreen>(), nullptr);
}

TEST_F(TeamHistoryScreens, StaffIndexShowsTheClubCareersSortsByTheClickedHeaderAndOpensTheProfile)
{
    const QList<CPersonal*> managers = addClubManagers();
    ASSERT_EQ(managers.size(), 3);
    // The page takes its first order from these two globals, so they are set before it is opened.
    g_SortColumn = 8;  // PTS under the ascending indicator: the larger sum first
    g_SortAscending = 1;
    base->openScreen(ScreenRequest::teamHistoryStaffIndex());
    settle();
    auto* index = current<TeamHistoryStaffindexScreen>();
    ASSERT_NE(index, nullptr);
    PersonnelTable* table = index->staffTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->tableKind, 9);
    EXPECT_EQ(table->headerItem()->text(8), QStringLiteral("PTS"));
    // Each row carries its person's id in column 26. Reading it there keeps the checks independent
    // of the order of the rows and of names that may be alike.
    const auto idAt = [table](int row) { return table->topLevelItem(row)->data(26, Qt::DisplayRole).toInt(); };
    // The playoff-only manager is in the list but has no row.
    ASSERT_EQ(table->topLevelItemCount(), 2);
    EXPECT_EQ(table->staff.count(managers[2]), 1);
    EXPECT_EQ(idAt(0), managers[1]->GetId());
    EXPECT_EQ(idAt(1), managers[0]->GetId());
    // The span runs from the first to the last season with the club, 2015 to 2022, and does not
    // show the gap after 2019.
    EXPECT_EQ(table->topLevelItem(1)->text(1), QStringLiteral("2015-2022"));
    EXPECT_EQ(table->topLevelItem(1)->data(8, Qt::DisplayRole).toInt(), 240);
    EXPECT_EQ(table->topLevelItem(1)->foreground(0).color(), QColor(0, 150, 0));  // the human manager

    // A click on the PTS header turns the indicator: the smaller sum first, and the order is kept for later.
    QHeaderView* header = table->header();
    EXPECT_EQ(header->sortIndicatorSection(), 8);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    // Clicking the column that is already sorted reverses it. The click must change the rows, the
    // indicator and the two globals together, and a second click has to restore the first order.
    clickHeader(header, 8);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(g_SortColumn, 8);
    EXPECT_EQ(g_SortAscending, 0);
    ASSERT_EQ(table->topLevelItemCount(), 2);
    EXPECT_EQ(idAt(0), managers[0]->GetId());
    EXPECT_EQ(idAt(1), managers[1]->GetId());
    clickHeader(header, 8);
    EXPECT_EQ(idAt(0), managers[1]->GetId());

    // The combined job is among the coaches too; the plain general manager is not.
    auto* kindBox = index->findChild<ComboBox*>(QStringLiteral("staff_kind_box"));
    ASSERT_NE(kindBox, nullptr);
    kindBox->setCurrentIndex(1);
    emit kindBox->activated(1);
    ASSERT_EQ(table->topLevelItemCount(), 1);
    EXPECT_EQ(idAt(0), managers[0]->GetId());

    // A right click on a row opens that staff member's profile, whoever was selected before.
    g_SelectedStaffId = managers[1]->GetId();
    const QRect row = table->visualItemRect(table->topLevelItem(0));
    {
        // Notes the requests for screens while still letting them through, so the request itself
        // and the page that results can both be checked. It lives only in this block and is gone
        // before the way back is tried.
        PassingScreenNavigator navigator;
        QTest::mouseClick(table->viewport(), Qt::RightButton, Qt::NoModifier, row.center());
        settle();
        ASSERT_EQ(navigator.count(ScreenId::StaffInfo), 1);
        EXPECT_EQ(navigator.requests.first().staff, managers[0]->GetId()) << "the row names its person";
    }
    EXPECT_EQ(g_SelectedStaffId, managers[0]->GetId());
    ASSERT_NE(base->currentScreen(), nullptr);
    EXPECT_EQ(base->currentScreen()->screenId(), ScreenId::StaffInfo);
    ASSERT_NE(qobject_cast<StaffInfoScreen*>(base->currentScreen()), nullptr);
    EXPECT_EQ(qobject_cast<StaffInfoScreen*>(base->currentScreen())->staffId(), managers[0]->GetId());

    // Back brings the coaches again.
    back();
    // A new lookup after leaving the page; the old pointer is not used again.
    index = current<TeamHistoryStaffindexScreen>();
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->findChild<ComboBox*>(QStringLiteral("staff_kind_box"))->currentIndex(), 1);
    EXPECT_EQ(index->staffTable()->topLevelItemCount(), 1);
}

TEST_F(TeamHistoryScreens, BackToTheGameRecordsKeepsTheVariant)
{
    openScreen(ScreenRequest::teamHistoryGameRecords(true, true).withStrip());
    settle();
    auto* records = current<TeamHistoryGameRecordsScreen>();
    ASSERT_NE(records, nullptr);
    // Both choices are switched on in the request, so a page rebuilt with plain defaults on the
    // way back would be noticed.
    EXPECT_TRUE(records->rookie());
    EXPECT_TRUE(records->playoffs());
    auto* first = records->findChild<TeamHistoryLeadersBox*>(QStringLiteral("game_record_0"));
    ASSERT_NE(first, nullptr);
    base->openScreen(ScreenRequest::teamHistoryAlumni());
    settle();
    back();
    back();
    records = current<TeamHistoryGameRecordsScreen>();
    ASSERT_NE(records, nullptr);
    EXPECT_TRUE(records->rookie());
    EXPECT_TRUE(records->playoffs());
}

TEST_F(TeamHistoryScreens, ANationalTeamsPagesShowItsTournamentsAndBadIdsLeaveEmptyCells)
{
    auto* national = new CTeam;
    national->teamType = TEAM_TYPE_NATIONAL;
    // As with the staff, the id is the index the team gets in its list, so the append must follow
    // before anything else is added.
    national->id = g_NationalTeamList.size();
    national->name = QStringLiteral("Canada");
    auto* record = new TeamStatLine;
    record->season = 2019;
    // With no tournament to name, the row must still appear with its 4 wins, only without a link
    // in its tournament column.
    record->tournamentId = 999;  // a tournament the list does not have
    record->regulationWins = 4;
    record->regulationLosses = 1;
    national->competitionRecords.append(record);
    g_NationalTeamList.append(national);
    g_NationalTeamsView = true;
    g_CurrentTeam = national->id;
    g_CurrentTournamentIndex = 4711;
    base->openScreen(ScreenRequest::teamHistoryCareer());
    settle();
    auto* seasons = current<TeamHistoryCareerScreen>();
    ASSERT_NE(seasons, nullptr);
    ASSERT_EQ(seasons->table()->topLevelItemCount(), 1);
    EXPECT_EQ(seasons->table()->topLevelItem(0)->data(4, Qt::DisplayRole).toInt(), 4);
    EXPECT_EQ(seasons->table()->itemWidget(seasons->table()->topLevelItem(0), 2), nullptr);  // no tournament link
    // The totals and the box of seasons belong to the club's pages and stay hidden for a national
    // team.
    EXPECT_FALSE(seasons->findChild<QLabel*>(QStringLiteral("_totalW"))->isVisible());
    base->openScreen(ScreenRequest::teamHistorySeason(2019));
    settle();
    ASSERT_NE(current<TeamHistorySeasonScreen>(), nullptr);
    EXPECT_FALSE(current<TeamHistorySeasonScreen>()->findChild<ComboBox*>(QStringLiteral("season_box"))->isVisible());
    base->openScreen(ScreenRequest::teamHistoryLeaderboards());
    settle();
    ASSERT_NE(current<TeamHistoryLeaderboardsScreen>(), nullptr);
    base->openScreen(ScreenRequest::teamHistoryGameRecords(false, false));
    settle();
    ASSERT_NE(current<TeamHistoryGameRecordsScreen>(), nullptr);
    // The page holds a pointer to the national team, so it is closed and its deletion carried out
    // before the team is taken from the list and freed. The selection goes back to the club for
    // the same reason.
    base->closeCurrentScreen();
    settle();
    g_NationalTeamsView = false;
    g_CurrentTournamentIndex = -1;
    g_CurrentTeam = club->id;
    g_NationalTeamList.removeAll(national);
    delete national;
}

// A page's own selectors refresh it without handing it the selection: the national teams' view switched on or off
// meanwhile (by a menu, a link, a dialog) must not read the page's club as a national team or the other way round.
TEST_F(TeamHistoryScreens, APageRefreshedByItsOwnSelectorKeepsTheClubOrNationalTeamItIsShownFor)
{
    auto* national = new CTeam;
    national->teamType = TEAM_TYPE_NATIONAL;
    national->id = g_NationalTeamList.size();
    national->name = QStringLiteral("Canada");
    g_NationalTeamList.append(national);
    // Flag and id are always switched as a pair. The two kinds of team are numbered separately, so
    // one without the other could name a different team.
    const auto selectClub = [this] {
        g_NationalTeamsView = false;
        g_CurrentTeam = club->id;
    };
    const auto selectNational = [national] {
        g_NationalTeamsView = true;
        g_CurrentTeam = national->id;
    };
    // Each case names a page, one of its boxes, the entry to pick there and the kind of team the
    // page is opened for.
    const struct {
        const char* name;
        ScreenRequest request;
        const char* selector;
        int item;
        bool national;  // opened for the national team
    } cases[] = {
        {"a club's season", ScreenRequest::teamHistorySeason(2019), "content_box", 1, false},
        {"a club's leaderboards", ScreenRequest::teamHistoryLeaderboards(), "view_box", 1, false},
        {"a club's staff index", ScreenRequest::teamHistoryStaffIndex(), "staff_kind_box", 1, false},
        {"a club's player index", ScreenRequest::teamHistoryPlayerIndex(), "content_box", 1, false},
        {"a national team's leaderboards", ScreenRequest::teamHistoryLeaderboards(), "view_box", 1, true},
        {"a national team's staff index", ScreenRequest::teamHistoryStaffIndex(), "staff_kind_box", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.national ? selectNational() : selectClub();
        base->openScreen(c.request);
        settle();
        auto* page = qobject_cast<HistoryPage*>(base->currentScreen());
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->screenId(), c.request.screen);
        CTeam* own = c.national ? national : club;
        ASSERT_EQ(page->team(), own);
        auto* selector = page->findChild<ComboBox*>(QLatin1String(c.selector));
        ASSERT_NE(selector, nullptr);
        ASSERT_GT(selector->count(), c.item);

        // The selection is turned to the other kind after the page was opened and before its box
        // is used. A page that read the globals again during its refresh would now find the wrong
        // team.
        c.national ? selectClub() : selectNational();
        selector->setCurrentIndex(c.item);
        emit selector->activated(c.item);
        settle();
        // The same object must still be there: the box refreshes the page in place and does not
        // open a new one.
        ASSERT_EQ(base->currentScreen(), page);
        EXPECT_EQ(page->team(), own);
        EXPECT_EQ(page->subjectTeam(), own);
    }
    base->closeCurrentScreen();
    settle();
    selectClub();
    g_NationalTeamList.removeAll(national);
    delete national;
}

// Runs the same fixture on a real X display to draw the pages into picture files and to check
// their layout. Other platforms skip it.
class TeamHistoryScreensOnX : public TeamHistoryScreens
{
protected:
    void SetUp() override
    {
        // The skip returns before the fixture of the base class is set up, so no game exists and
        // TearDown() leaves at once.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
        // 1440 by 900 is the window a 1920 by 1080 screen gives; the full size is the player's choice.
        if (full) {
            // The screen size and resolution are set before the base class opens the game, because
            // the window is made there from these values.
            fx.available = fx.screen;
            fx.resolution = QStringLiteral("1920 * 1080");
        }
        TeamHistoryScreens::SetUp();
    }
    // Saves the window as it stands and reports layout problems of the current page. A failed save
    // or a layout problem is noted without stopping, so the remaining pages are still drawn.
    void picture(const QString& name)
    {
        // Five rounds of events with 20 ms between them give the page about 100 ms to finish its
        // layout and painting before it is grabbed.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        const QPixmap shot = fx.window()->grab();
        ASSERT_FALSE(shot.isNull());
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/') + name;
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
        const QStringList problems = rkv_test::layoutProblems(base->currentScreen());
        EXPECT_TRUE(problems.isEmpty()) << name.toStdString() << ":\n" << problems.join('\n').toStdString();
    }
    void run()
    {
        // The window's size is part of each file name, so the runs at the two sizes do not
        // overwrite each other's pictures.
        const QString size = QStringLiteral("%1x%2").arg(fx.window()->width()).arg(fx.window()->height());
        base->openScreen(ScreenRequest::teamHistoryCareer());
        settle();
        picture(QStringLiteral("team_history_seasons_%1.png").arg(size));
        base->openScreen(ScreenRequest::teamHistorySeason(2019));
        settle();
        picture(QStringLiteral("team_history_season_%1.png").arg(size));
        base->openScreen(ScreenRequest::teamHistoryLeaderboards());
        settle();
        picture(QStringLiteral("team_history_leaderboards_%1.png").arg(size));
        base->openScreen(ScreenRequest::teamHistoryLeaderboardsCareer(521));
        settle();
        picture(QStringLiteral("team_history_career_points_%1.png").arg(size));
        base->openScreen(ScreenRequest::teamHistoryLeaderboardsSeason(518));
        settle();
        picture(QStringLiteral("team_history_season_goals_%1.png").arg(size));
        base->openScreen(ScreenRequest::teamHistoryPlayerIndex());
        settle();
        picture(QStringLiteral("team_history_player_index_%1.png").arg(size));
        // The managers are added before the staff index is opened; it would otherwise have no rows
        // with seasons at this club, and the check of the column's width needs a row to take the
        // font from.
        addClubManagers();
        base->openScreen(ScreenRequest::teamHistoryStaffIndex());
        settle();
        picture(QStringLiteral("team_history_staff_index_%1.png").arg(size));
        // The longest reputation word fits its column in the font the rows are drawn in.
        auto* staff = current<TeamHistoryStaffindexScreen>();
        ASSERT_NE(staff, nullptr);
        PersonnelTable* table = staff->staffTable();
        ASSERT_GT(table->topLevelItemCount(), 0);
        const QFontMetrics metrics(table->topLevelItem(0)->font(2));
        // Ten pixels are added to the width of the word as room for the cell's margins; the column
        // must hold both.
        EXPECT_LE(metrics.horizontalAdvance(reputationText(90, false)) + 10, table->header()->sectionSize(2))
            << size.toStdString();
        base->openScreen(ScreenRequest::teamHistorySeasonDraft(2019));
        settle();
        picture(QStringLiteral("team_history_draft_%1.png").arg(size));
        base->openScreen(ScreenRequest::teamHistoryGameRecords(false, false));
        settle();
        picture(QStringLiteral("team_history_game_records_%1.png").arg(size));
        base->openScreen(ScreenRequest::teamHistoryAlumni());
        settle();
        picture(QStringLiteral("team_history_alumni_%1.png").arg(size));
        base->openScreen(ScreenRequest::teamHistoryJerseyNumbers());
        settle();
        picture(QStringLiteral("team_history_numbers_%1.png").arg(size));
    }
    // Chooses the full-size window; it is read in SetUp() and has no effect if it is changed
    // later.
    bool full = false;
};

class TeamHistoryScreensFullOnX : public TeamHistoryScreensOnX
{
protected:
    // Set in the constructor because that runs before SetUp(), where the value is needed.
    TeamHistoryScreensFullOnX() { full = true; }
};

TEST_F(TeamHistoryScreensOnX, At1440x900)
{
    // Checked before any picture is taken: with another window size the files would be drawn and
    // named for the wrong case.
    ASSERT_EQ(fx.window()->size(), QSize(1440, 900));
    run();
}

TEST_F(TeamHistoryScreensFullOnX, At1920x1080)
{
    ASSERT_EQ(fx.window()->size(), QSize(1920, 1080));
    run();
}

}  // namespace
