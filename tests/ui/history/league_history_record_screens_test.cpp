// A league's record and list pages in the running program: LEAGUE > Milestones, the league history strip's tabs,
// the boards' Season and Career cells, the draft page's boxes through back and next, the INTERNATIONAL menu's
// "GM Leaders"; pictures of every page on the X server.
#include "app/history/league_history_records.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/upper_area_texts.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/menus/national_teams_menu.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/history/league_history_record_screens.h"
#include "ui/screens/history/team_history_screens.h"
#include "ui/tables/personnel_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/record_book.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Runs each test in an open game whose first club, league and staff it knows in advance. SetUp
// adds two seasons of statistics for each rostered player and one draft with three picks, so the
// tests can state exact row counts and values. A test opens a page through base, calls settle(),
// and takes the typed page from current(). Pointers to a page should be fetched again after
// navigation, since the page may have been replaced. Pages read global lists and selections as
// well as the world, so TearDown has to undo what SetUp put there.
class LeagueRecordScreens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The game is opened on the shell fixture, so fx must outlive it. The member order, fx
        // before game, gives that on destruction, and TearDown keeps the same order by resetting
        // game before it stops fx.
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        ASSERT_NE(base, nullptr);
        league = game->world->league;
        club = game->world->teams.at(0);
        // The requests for club and league pages, such as teamHistorySeasonDraft(2020), carry no
        // club or league of their own. These globals choose them, and are set here before the
        // upper area is filled and before a test opens its first page.
        g_CurrentTeam = club->id;
        g_CurrentLeagueId = uint16_t(league->m_iId);
        g_NationalTeamsView = false;
        // Starts with an empty history, so that back() in a test leads to a page this test opened
        // and not to one of an earlier test.
        resetScreenHistory();
        base->upperArea()->SetUpperArea();
        base->upperArea()->UpdateUpperArea();
        // The season lines and draft picks below hang on rostered players. Without a roster the
        // club would have no scorer, and the helpers that take the first player or a remainder by
        // the roster's size would have nothing to work with.
        if (game->world->rosterOf(club).isEmpty())
            game->world->generateRosters();
        // Two recorded seasons of every club's players in the league, and a draft of 2020 with three picks.
        league->m_nSeasonTableRows = 2;
        // The season table is one flat vector: the year of row r stands at r *
        // kSeasonTableColumns. The fill sizes it for two rows and puts 9999 in every cell, then
        // the first cell of each row gets its year, 2018 and 2019. 2020 is left out on purpose of
        // the draft tests, which ask for a season the table does not list.
        league->m_vSeasonTable.fill(9999, 2 * CLeague::kSeasonTableColumns);
        league->m_vSeasonTable[0] = 2018;
        league->m_vSeasonTable[CLeague::kSeasonTableColumns] = 2019;
        draft = new Draft;
        // The id is the position the draft takes in g_DraftList, so it must be read before the
        // append.
        draft->m_iId = g_DraftList.size();
        draft->m_sName = QStringLiteral("Entry Draft");
        g_DraftList.append(draft);
        // Ties the draft to the league. The tests that ask for the league's draft with -1 in place
        // of a draft id expect the picks of this one.
        league->m_iDraftIndex = draft->m_iId;
        // Counts players across all clubs, starting with the first player of the first club. It
        // varies the figures and picks the drafted players, and it moves on once per player, not
        // per season, so both seasons of a player are equal. Player 37 has 10 + 7 = 17 goals and
        // 15 + 12 = 27 assists in 2018 and again in 2019, 88 points in all.
        int n = 0;
        for (CTeam* team : game->world->teams) {
            for (CPlayer* p : game->world->rosterOf(team)) {
                for (int year : {2018, 2019}) {
                    if (p->IsSkater()) {
                        auto* line = new SkaterSeasonLine;
                        line->year = uint16_t(year);
                        line->teamId = uint16_t(team->id);
                        line->leagueId = uint16_t(league->m_iId);
                        line->gameKind = 1;
                        // These lines belong to the league's own games, with -1 for no
                        // competition. The tournament test writes its lines the other way round,
                        // with a competition key and another game kind, and that difference keeps
                        // the two sets of figures apart.
                        line->competitionId = -1;
                        line->gamesPlayed = 70;
                        line->goals = uint16_t(10 + n % 30);
                        line->assists = uint16_t(15 + n % 25);
                        p->SkaterSeasonLines.append(line);
                    } else {
                        auto* line = new GoalieSeasonLine;
                        line->year = uint16_t(year);
                        line->teamId = uint16_t(team->id);
                        line->leagueId = uint16_t(league->m_iId);
                        line->gameKind = 1;
                        line->competitionId = -1;
                        line->gamesPlayed = 60;
                        // Sixty games of 3600 each. With n % 20 equal to 0 a goalie lets in 150
                        // goals in 60 games, 2.50 a game, and stops 1550 of 1700 shots, about
                        // .912.
                        line->timePlayed = 60 * 3600;
                        line->goalsAgainst = uint16_t(150 + n % 20);
                        line->shotsAgainst = 1700;
                        line->wins = 32;
                        p->GoalieSeasonLines.append(line);
                    }
                }
                // The first three players met become the draft's picks. They are kept in drafted
                // in pick order, and the tests compare the table's rows with that list index by
                // index.
                if (n < 3) {
                    p->AddDraftHistoryRow();
                    // AddDraftHistoryRow() appends, so the new row is the last one. Its index is
                    // taken from the count because a player may already have rows.
                    const int r = p->GetDraftHistoryCount() - 1;
                    // The cells in order: the draft's id, its year as leagueHistoryDraftYear()
                    // stores it, a zero-based group number, the pick, the drafting club, the pick
                    // again and the club the player came from. The counts start at 0 while the
                    // page shows them from 1: the draft test expects 1 in the first row.
                    const int values[7] = {draft->m_iId, leagueHistoryDraftYear(2020), 0, n, club->id, n,
                                           game->world->teams.at(1)->id};
                    for (int c = 0; c < 7; ++c)
                        p->SetDraftRecordValue(r, c, values[c]);
                    drafted.append(p);
                }
                ++n;
            }
        }
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even when SetUp was skipped or failed. A skip in the X server
        // fixture comes before the game is opened, and then there is no base to close and no draft
        // to remove.
        if (!game)
            return;
        // The screen goes first, and settle() carries out its deferred deletion, because pages
        // work with pointers to the staff, the draft and the record entries that are taken away
        // below.
        base->closeCurrentScreen();
        settle();
        // g_PersonalList holds plain pointers while extraStaff owns the objects. Each must leave
        // the global list before clear() destroys it, or the list would keep dangling entries for
        // the next test.
        for (const auto& s : extraStaff)
            g_PersonalList.removeAll(s.get());
        extraStaff.clear();
        g_DraftList.removeAll(draft);
        delete draft;
        g_RecordLists.clear();
        g_NationalTeamsView = false;
        game.reset();
        fx.stop();
    }
    // Lets the program finish what a click or a page change has started. deleteLater() posts a
    // DeferredDelete event that processEvents() by itself may leave pending, so those events are
    // sent explicitly first. The second call then delivers the remaining events, such as layout
    // and paint.
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Gives null both when no screen is open and when the open one is of another class, so a test
    // can use it to check which page is on view as well as to reach it.
    template <class Screen>
    Screen* current() const
    {
        return qobject_cast<Screen*>(base->currentScreen());
    }
    // Goes through the slot of the upper area's back control, not through the history directly, so
    // the tests cover the way a user returns to a page.
    void back()
    {
        base->upperArea()->BackSlot();
        settle();
    }
    QPushButton* stripTab(const char* name) const
    {
        return base->upperArea()->findChild<QPushButton*>(QLatin1String(name));
    }
    // Opens the INTERNATIONAL or the LEAGUE menu, then searches the whole upper area for an
    // enabled button with exactly this text. False means that no such button was found, which
    // covers a disabled entry as well as a missing one.
    bool clickMenuEntry(const QString& text, bool international)
    {
        if (international)
            base->upperArea()->OpenNatTeamsMenu();
        else
            base->upperArea()->OpenLeagueMenu();
        settle();
        for (QPushButton* button : base->upperArea()->findChildren<QPushButton*>())
            if (button->text() == text && button->isEnabled()) {
                // The click may take down the menu and with it buttons still in the list being
                // walked, so the function returns without touching the list again.
                button->click();
                settle();
                return true;
            }
        return false;
    }
    // Adds a staff member with two equal seasons at the club to the world's staff list. The job
    // decides whether he counts among the general managers or the coaches. The points also serve
    // as the score, so 300 gives him 600 over both seasons. The fixture keeps ownership, and
    // TearDown takes him off the list.
    CPersonal* addManager(int job, int points)
    {
        extraStaff.push_back(std::make_unique<CPersonal>());
        CPersonal* s = extraStaff.back().get();
        // The id is the position in g_PersonalList, so he must be appended before another is
        // created; otherwise two would share an id.
        s->id = g_PersonalList.size();
        s->job = job;
        const QList<CPlayer*> roster = game->world->rosterOf(club);
        // Borrows a name from the roster. extraStaff has already grown, so the first one added
        // takes the player at index 1 and the second the one at index 2; the remainder keeps the
        // index inside a short roster.
        s->firstName = roster.at(int(extraStaff.size()) % roster.size())->firstName;
        s->lastName = roster.at(int(extraStaff.size()) % roster.size())->lastName;
        for (int year : {2018, 2019}) {
            auto* r = new StaffSeasonRecord;
            r->year = uint16_t(year);
            r->teamId = uint16_t(club->id);
            r->leagueId = uint16_t(league->m_iId);
            r->gameKind = 1;
            r->gamesPlayed = 82;
            r->wins = 41;
            r->points = uint16_t(points);
            r->score = uint16_t(points);
            s->seasonRecords.append(r);
        }
        g_PersonalList.append(s);
        return s;
    }

    rkv_test::ShellFixture fx;
    // Stays null until SetUp has opened the game, which TearDown uses as its sign that there is
    // something to clean up.
    std::unique_ptr<rkv_test::OpenGame> game;
    BaseScreen* base = nullptr;
    CLeague* league = nullptr;
    CTeam* club = nullptr;
    Draft* draft = nullptr;
    // The players of the three picks, in pick order. The players belong to the world.
    QList<CPlayer*> drafted;
    // Owns the staff added by addManager(). The objects are held by pointer so that their
    // addresses in g_PersonalList stay valid when the vector grows.
    std::vector<std::unique_ptr<CPersonal>> extraStaff;
};

TEST_F(LeagueRecordScreens, TheLeagueMenusMilestonesOpensTheWatchAndTheInternationalGmLeadersTheRankings)
{
    ASSERT_TRUE(clickMenuEntry(QStringLiteral("Milestones"), false));
    auto* watch = current<MilestoneWatchScreen>();
    ASSERT_NE(watch, nullptr);
    EXPECT_EQ(watch->goalies(), 0);
    // Four sections, each with its title row.
    EXPECT_GE(watch->table()->topLevelItemCount(), 4);
    // Asking for the page already on view with another argument must switch that page to the
    // goalies. The comparison with the old pointer shows that it was not built anew.
    base->openScreen(ScreenRequest::milestoneWatch(1));
    settle();
    ASSERT_EQ(current<MilestoneWatchScreen>(), watch);
    EXPECT_EQ(watch->goalies(), 1);
    // A club of the watch opens that club's roster.
    CTeam* other = game->world->teams.at(1);
    watch->openLinkSlot(QStringLiteral("Team#%1").arg(other->id));
    settle();
    EXPECT_EQ(g_CurrentTeam, other->id);
    EXPECT_EQ(current<MilestoneWatchScreen>(), nullptr);
    EXPECT_NE(base->currentScreen(), nullptr);
    // The link has moved the current club to the other team. It is put back so that the rest of
    // the test starts from the fixture's club.
    g_CurrentTeam = club->id;

    // One of each kind, with different points. The ranking must then have one row under either
    // choice of its box; two rows would mean that the box does not separate the jobs.
    addManager(JOB_GENERAL_MANAGER, 300);
    addManager(JOB_HEAD_COACH, 200);
    ASSERT_TRUE(clickMenuEntry(QStringLiteral("GM Leaders"), true));
    auto* ranking = current<GmLeaderboardsScreen>();
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->staffTable()->topLevelItemCount(), 1);
    // Coaches, away and back: the box names the coaches the table shows.
    auto* content = ranking->findChild<ComboBox*>(QStringLiteral("staff_kind_box"));
    ASSERT_NE(content, nullptr);
    content->setCurrentIndex(1);
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex(). The
    // signal is emitted by hand to make the page react as it does to a click. The index must be
    // set first, so that the box and the signal agree.
    emit content->activated(1);
    EXPECT_EQ(ranking->staffTable()->topLevelItemCount(), 1);
    base->openScreen(ScreenRequest::leagueHistoryLeaderboards());
    settle();
    back();
    // The page is looked up again since the way back may have built a new one. Its kind, the box's
    // index and the rows are checked separately, because a restored page could show the coaches
    // while its box still names the managers.
    ranking = current<GmLeaderboardsScreen>();
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->kind(), 1);
    EXPECT_EQ(ranking->findChild<ComboBox*>(QStringLiteral("staff_kind_box"))->currentIndex(), 1);
    EXPECT_EQ(ranking->staffTable()->topLevelItemCount(), 1);
}

TEST_F(LeagueRecordScreens, EveryTabOfTheLeagueHistoryStripOpensItsPage)
{
    // Through the top bar, which puts up the family's strip.
    openScreen(ScreenRequest::leagueHistoryLeaderboards().withStrip());
    settle();
    ASSERT_NE(current<LeagueHistoryLeaderboardsScreen>(), nullptr);
    struct Case {
        const char* tab;
        ScreenId screenId;
    };
    // The leaderboards are already on view when the loop begins, so their tab comes last. By then
    // another page is open, and the check can pass only if the click really changes the screen.
    const Case cases[] = {
        {"_leagueCareerPlayerIndex", ScreenId::LeagueHistoryPlayerindex},
        {"_leagueCareerStaffIndex", ScreenId::LeagueHistoryStaffindex},
        {"_leagueCareerGameRecords", ScreenId::LeagueHistoryGameRecords},
        {"_leagueCareerGameRecordsRookie", ScreenId::LeagueHistoryGameRecordsRookie},
        {"_leagueCareerAllstars", ScreenId::LeagueHistoryAllstar},
        {"_leagueCareerLeaderboards", ScreenId::LeagueHistoryLeaderboards},
    };
    for (const Case& c : cases) {
        // The tab is looked up anew for each case, as a page change may rebuild the strip and
        // leave an older button pointer dangling.
        QPushButton* tab = stripTab(c.tab);
        ASSERT_NE(tab, nullptr) << c.tab;
        tab->click();
        settle();
        ASSERT_NE(base->currentScreen(), nullptr) << c.tab;
        EXPECT_EQ(base->currentScreen()->screenId(), c.screenId) << c.tab;
    }
}

TEST_F(LeagueRecordScreens, TheBoardsCellsOpenTheTopHundredOfTheirStatAndBackKeepsTheGoalieBoards)
{
    CPlayer* scorer = game->world->rosterOf(club).first();
    // A league season record of kind 2 with the value 77 in 2018. It must come out in the boards'
    // row 2, with 77 in column 2 and the season written as 2018/2019 in column 3.
    auto* season = new RecordBoardEntry2;
    season->kind = 2;
    season->league = league;
    season->holders.append({scorer, club, 2018, 77});
    g_RecordLists.boards2[0].append(season);
    base->openScreen(ScreenRequest::leagueHistoryLeaderboards());
    settle();
    auto* boards = current<LeagueHistoryLeaderboardsScreen>();
    ASSERT_NE(boards, nullptr);
    // The skaters' boards have ten rows. After the box is turned to the goalies there are six, so
    // the row count also tells which set is shown.
    ASSERT_EQ(boards->table()->topLevelItemCount(), 10);
    EXPECT_EQ(boards->table()->topLevelItem(2)->text(2), QStringLiteral("77"));
    EXPECT_EQ(boards->table()->topLevelItem(2)->text(3), QStringLiteral("2018/2019"));
    // Columns 4 and 6 of a row hold labels with the links to the season list and the career list.
    // They are item widgets and not item text, so they are reached through itemWidget(), which
    // gives null if the page did not set one.
    auto* seasonLink = qobject_cast<QLabel*>(boards->table()->itemWidget(boards->table()->topLevelItem(2), 4));
    ASSERT_NE(seasonLink, nullptr);
    // The number after # is the board's row, not the stat. For the skaters row 2 must open the
    // list of stat 521; the same kind of number on the goalies' boards leads to another stat, as
    // Career#5 does to 605 below.
    emit seasonLink->linkActivated(QStringLiteral("Season#2"));
    settle();
    auto* seasons = current<LeagueHistoryLeaderboardsSeasonScreen>();
    ASSERT_NE(seasons, nullptr);
    EXPECT_EQ(seasons->stat(), 521);
    // Top hundred: more than ten rows shows that the list is drawn from the players' season lines
    // and not from the single record entry, and a hundred is the upper limit.
    ASSERT_GT(seasons->table()->topLevelItemCount(), 10);
    EXPECT_LE(seasons->table()->topLevelItemCount(), 100);
    back();
    boards = current<LeagueHistoryLeaderboardsScreen>();
    ASSERT_NE(boards, nullptr);
    auto* kind = boards->findChild<ComboBox*>(QStringLiteral("kind_box"));
    kind->setCurrentIndex(1);
    emit kind->activated(1);
    ASSERT_EQ(boards->table()->topLevelItemCount(), 6);
    auto* careerLink = qobject_cast<QLabel*>(boards->table()->itemWidget(boards->table()->topLevelItem(5), 6));
    ASSERT_NE(careerLink, nullptr);
    emit careerLink->linkActivated(QStringLiteral("Career#5"));
    settle();
    auto* careers = current<LeagueHistoryLeaderboardsCareerScreen>();
    ASSERT_NE(careers, nullptr);
    EXPECT_EQ(careers->stat(), 605);
    // The goalie choice was made by hand on the page and was not part of the request that opened
    // it. The way back must therefore restore it from the history, in the page, in its box and in
    // the rows.
    back();
    boards = current<LeagueHistoryLeaderboardsScreen>();
    ASSERT_NE(boards, nullptr);
    EXPECT_EQ(boards->kind(), 1);
    EXPECT_EQ(boards->findChild<ComboBox*>(QStringLiteral("kind_box"))->currentIndex(), 1);
    EXPECT_EQ(boards->table()->topLevelItemCount(), 6);
}

TEST_F(LeagueRecordScreens, TheDraftBoxesAlwaysNameWhatTheTableShows)
{
    base->openScreen(ScreenRequest::leagueHistorySeasonDraft(2020, draft->m_iId));
    settle();
    auto* page = current<LeagueHistorySeasonDraftScreen>();
    ASSERT_NE(page, nullptr);
    // The three picks of SetUp. The first is stored as pick 0 and shown as 1.
    ASSERT_EQ(page->table()->topLevelItemCount(), 3);
    EXPECT_EQ(page->table()->topLevelItem(0)->data(1, Qt::DisplayRole).toInt(), 1);
    auto* years = page->findChild<ComboBox*>(QStringLiteral("year_box"));
    ASSERT_NE(years, nullptr);
    // A season the league's table does not list is offered, so the box names the draft shown.
    EXPECT_EQ(years->currentData().toInt(), 2020);
    auto* set = page->findChild<ComboBox*>(QStringLiteral("set_box"));
    // Turns the table to the goalies' figures. Column 6 then has the heading W, which serves here
    // as the sign that the columns really changed and not only the box.
    set->setCurrentIndex(1);
    emit set->activated(1);
    EXPECT_EQ(page->table()->headerItem()->text(6), QStringLiteral("W"));
    // Leaves the page and comes back, which must bring back both choices: the goalies' set and the
    // season 2020, although the league's season table does not list 2020.
    base->openScreen(ScreenRequest::leagueHistoryLeaderboards());
    settle();
    back();
    page = current<LeagueHistorySeasonDraftScreen>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tableSet(), 1);
    EXPECT_EQ(page->findChild<ComboBox*>(QStringLiteral("set_box"))->currentIndex(), 1);
    EXPECT_EQ(page->table()->headerItem()->text(6), QStringLiteral("W"));
    EXPECT_EQ(page->findChild<ComboBox*>(QStringLiteral("year_box"))->currentData().toInt(), 2020);
    // A club link of the draft opens that club's picks of the year.
    page->openLinkSlot(QStringLiteral("Team#%1").arg(club->id));
    settle();
    EXPECT_NE(current<TeamHistorySeasonDraftScreen>(), nullptr);
    EXPECT_EQ(g_CurrentTeam, club->id);
}

// A draft page on view asked for another season (a link, the season strip's tab) turns to it: the same page shows
// the picks of the season asked for, not those of the season it opened on.
TEST_F(LeagueRecordScreens, ADraftPageOnViewAskedForAnotherSeasonShowsThatSeason)
{
    struct Case {
        const char* what;
        ScreenRequest first;
        ScreenRequest second;
    };
    // Each case opens a page on 2019 and then asks the same page for 2020. The -1 in the second
    // case leaves the choice of the draft to the page, and the club's draft takes its club from
    // g_CurrentTeam.
    const Case cases[] = {
        {"the league's draft", ScreenRequest::leagueHistorySeasonDraft(2019, draft->m_iId),
         ScreenRequest::leagueHistorySeasonDraft(2020, draft->m_iId)},
        {"the league's draft, asked without a draft of its own", ScreenRequest::leagueHistorySeasonDraft(2019, -1),
         ScreenRequest::leagueHistorySeasonDraft(2020, -1)},
        {"the club's draft", ScreenRequest::teamHistorySeasonDraft(2019), ScreenRequest::teamHistorySeasonDraft(2020)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        base->openScreen(c.first);
        settle();
        auto* page = qobject_cast<HistoryDraftPage*>(base->currentScreen());
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->year(), 2019);
        // The draft's rows all carry the year 2020, so an empty table here proves that the page
        // filters by season. The rows seen after the second request can then not be left over from
        // the first.
        EXPECT_EQ(page->table()->topLevelItemCount(), 0) << "no picks in 2019";

        base->openScreen(c.second);
        settle();
        ASSERT_EQ(base->currentScreen(), page) << "the page on view is refilled, not built again";
        EXPECT_EQ(page->year(), 2020);
        ASSERT_EQ(page->table()->topLevelItemCount(), drafted.size());
        // Column 26 carries the player's id as data. Comparing it with drafted checks the order of
        // the picks as well as who they are.
        for (int r = 0; r < drafted.size(); ++r)
            EXPECT_EQ(page->table()->topLevelItem(r)->data(26, Qt::DisplayRole).toInt(), drafted.at(r)->id);
        // A page without a season box has nothing to compare here, so the check is made only where
        // a box exists.
        if (auto* years = page->findChild<ComboBox*>(QStringLiteral("year_box"))) {
            EXPECT_EQ(years->currentData().toInt(), 2020) << "the box names the season shown";
        }
        // Moves to another page so that the next case opens a draft page afresh. Cases one and two
        // use the same page class and would otherwise share one object.
        base->openScreen(ScreenRequest::leagueHistoryLeaderboards());
        settle();
    }
}

TEST_F(LeagueRecordScreens, TheTablesStartUnderTheirSelectorsAndAPageWithoutAnyShowsNoEmptyBandAboveIt)
{
    // selectors says whether the page is expected to show at least one selection box above its
    // table. It decides which of the two rules for the table's top edge applies.
    struct Case {
        const char* page;
        ScreenRequest request;
        bool selectors;
    };
    const Case cases[] = {
        {"the league's career top 100", ScreenRequest::leagueHistoryLeaderboardsCareer(521), false},
        {"the league's season top 100", ScreenRequest::leagueHistoryLeaderboardsSeason(521), false},
        {"the club's career top 100", ScreenRequest::teamHistoryLeaderboardsCareer(521), false},
        {"the club's season top 100", ScreenRequest::teamHistoryLeaderboardsSeason(518), false},
        {"the milestone watch", ScreenRequest::milestoneWatch(0), false},
        {"the All-Star games", ScreenRequest::leagueHistoryAllstar(), false},
        {"the jersey numbers", ScreenRequest::teamHistoryJerseyNumbers(), false},
        {"the league's boards", ScreenRequest::leagueHistoryLeaderboards(), true},
        {"the club's boards", ScreenRequest::teamHistoryLeaderboards(), true},
        {"the league's draft", ScreenRequest::leagueHistorySeasonDraft(2020, draft->m_iId), true},
        {"the player index", ScreenRequest::leagueHistoryPlayerIndex(), true},
        {"the staff index", ScreenRequest::leagueHistoryStaffIndex(), true},
        {"the alumni", ScreenRequest::teamHistoryAlumni(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        base->openScreen(c.request);
        settle();
        auto* page = qobject_cast<HistoryPage*>(base->currentScreen());
        ASSERT_NE(page, nullptr);
        // A page has its table in one of two places: staff pages answer staffTable(), the others
        // return null there and use table(). The cast gives both branches the common type QWidget.
        QWidget* table = page->staffTable() ? static_cast<QWidget*>(page->staffTable()) : page->table();
        ASSERT_NE(table, nullptr);
        // y() and geometry() are relative to the parent. The table and the boxes can be compared
        // only as children of the same panel, which is also why the search below is limited to
        // direct children.
        ASSERT_EQ(table->parentWidget(), page->panel());
        // -1 stands for no visible box. Otherwise it ends as the lowest bottom edge, so a page
        // with two rows of boxes is measured by the lower one. Boxes a page hides take no room and
        // are passed over.
        int selectorsBottom = -1;
        for (const ComboBox* box : page->panel()->findChildren<ComboBox*>(QString(), Qt::FindDirectChildrenOnly))
            if (box->isVisibleTo(page))
                selectorsBottom = std::max(selectorsBottom, box->geometry().bottom());
        ASSERT_EQ(selectorsBottom >= 0, c.selectors);
        if (c.selectors)
            EXPECT_GT(table->y(), selectorsBottom) << "the header under the selectors";
        else
            EXPECT_LE(table->y(), 5) << "an empty band of " << table->y() << " px above the header";
        // The table keeps its bottom inside the panel and takes the panel's height but for the margins.
        EXPECT_LE(table->geometry().bottom(), page->panel()->height() - 1);
        // At most 10 pixels may stay free below the table. In a panel 600 high with the table at y
        // = 40 the height must be at least 550, so it ends at 590 or lower; the check before it
        // keeps it from running past 600.
        EXPECT_GE(table->height(), page->panel()->height() - table->y() - 10);
    }
}

TEST_F(LeagueRecordScreens, TheClubColumnsOfTheDraftsAndAlumniHoldTheLongestClubNameClearOfTheFigures)
{
    // A junior club with one of the world's longest names: the picks came from it, and an alumnus of the club plays
    // there now.
    CTeam* junior = game->world->teams.at(1);
    // The club belongs to the world, so its own names are kept here and put back at the end.
    const QString name = junior->name;
    const QString nickname = junior->nickname;
    junior->name = QStringLiteral("Salaberry-de-Valleyfield");
    junior->nickname = QStringLiteral("Waves");
    // Taken after the renaming, since it is the text the alumni table must show.
    const QString longName = junior->GetFullName(-1);
    CPlayer* alumnus = nullptr;
    for (CPlayer* p : game->world->rosterOf(junior))
        if (p->IsSkater()) {
            alumnus = p;
            break;
        }
    ASSERT_NE(alumnus, nullptr);
    // One earlier season with the club makes him its alumnus, while his roster place stays with
    // the junior club. SetUp gave the players lines for their own club only, so he is the only one
    // expected to be listed with the junior club as his current team.
    auto* line = new SkaterSeasonLine;
    line->year = 2017;
    line->teamId = uint16_t(club->id);
    line->leagueId = uint16_t(league->m_iId);
    line->gameKind = 1;
    line->competitionId = -1;
    line->gamesPlayed = 60;
    alumnus->SkaterSeasonLines.append(line);

    struct Case {
        const char* page;
        ScreenRequest request;
        int column;
    };
    // The same column, the club a pick came from, stands at 12 in the league's draft and at 11 in
    // the club's.
    const Case cases[] = {
        {"the league's draft", ScreenRequest::leagueHistorySeasonDraft(2020, draft->m_iId), 12},
        {"the club's draft", ScreenRequest::teamHistorySeasonDraft(2020), 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        base->openScreen(c.request);
        settle();
        auto* page = qobject_cast<HistoryPage*>(base->currentScreen());
        ASSERT_NE(page, nullptr);
        Table* table = page->table();
        ASSERT_GT(table->topLevelItemCount(), 0);
        auto* from = qobject_cast<QLabel*>(table->itemWidget(table->topLevelItem(0), c.column));
        ASSERT_NE(from, nullptr);
        // The label holds rich text, so a name is compared in its HTML-escaped form. This makes
        // sure that the width measured below belongs to the long name.
        ASSERT_TRUE(from->text().contains(junior->name.toHtmlEscaped()));
        // A style sheet may set the label's font and margins, and these take effect when the
        // widget is polished. Without this the size hint could come from the default font.
        from->ensurePolished();
        EXPECT_LE(from->sizeHint().width(), table->columnWidth(c.column)) << "the name is cut at the column's edge";
        EXPECT_GE(from->contentsMargins().left(), 10) << "the name stands against the figure before it";
    }

    base->openScreen(ScreenRequest::teamHistoryAlumni());
    settle();
    auto* alumni = current<TeamHistoryAlumniScreen>();
    ASSERT_NE(alumni, nullptr);
    Table* table = alumni->table();
    const QList<QTreeWidgetItem*> rows = table->findItems(longName, Qt::MatchExactly, 2);
    ASSERT_EQ(rows.size(), 1);
    // The name and the cell's margins on both sides.
    EXPECT_GE(table->columnWidth(2), table->fontMetrics().horizontalAdvance(longName) + 8)
        << "the current team's name is cut at the column's edge";

    // The line must leave the player's list before it is deleted, or the player would keep a
    // dangling pointer.
    alumnus->SkaterSeasonLines.removeAll(line);
    delete line;
    junior->name = name;
    junior->nickname = nickname;
}

TEST_F(LeagueRecordScreens, TheDraftPageBuildsItsPicksLinksAsTheyComeIntoView)
{
    // The world's players later picks of the 2020 draft, three rows of its table each: far more rows than the view
    // shows (every row of a player's draft history in that draft is a row of the table).
    int picks = drafted.size();
    for (int round = 0; round < 3; ++round)
        for (CPlayer* p : qAsConst(g_PlayerList)) {
            if (!p || (round == 0 && drafted.contains(p)))
                continue;
            p->AddDraftHistoryRow();
            const int r = p->GetDraftHistoryCount() - 1;
            // The same cells as in SetUp, with thirty picks to a group: pick 29 is in group 0,
            // pick 30 in group 1 and pick 65 in group 2.
            const int values[7] = {draft->m_iId, leagueHistoryDraftYear(2020), picks / 30, picks, club->id, picks,
                                   game->world->teams.at(1)->id};
            for (int c = 0; c < 7; ++c)
                p->SetDraftRecordValue(r, c, values[c]);
            ++picks;
        }
    // The laziness can be seen only if the table is much longer than the view. With few rows every
    // link would rightly be built at once and the checks below would prove nothing.
    ASSERT_GE(picks, 200);
    base->openScreen(ScreenRequest::leagueHistorySeasonDraft(2020, draft->m_iId));
    settle();
    auto* page = current<LeagueHistorySeasonDraftScreen>();
    ASSERT_NE(page, nullptr);
    Table* table = page->table();
    ASSERT_EQ(table->topLevelItemCount(), picks);
    const int last = table->topLevelItemCount() - 1;
    // The link label of a row, or null while it has not been built. The tests below read null as
    // "still waiting".
    const auto cell = [table](int row, int column) {
        return qobject_cast<QLabel*>(table->itemWidget(table->topLevelItem(row), column));
    };
    // Fresh from a fill, the rows in view have their links, and none further than the screenful after the view.
    const auto expectBuiltFromTheView = [&](Table* shown) {
        const int view = shown->viewport()->height();
        int built = 0;
        for (int row = 0; row <= last; ++row) {
            // The rectangle is in viewport coordinates, so it moves with the scroll position: 0 is
            // the top edge of the view, and rows scrolled off the top have a negative bottom.
            const QRect place = shown->visualItemRect(shown->topLevelItem(row));
            const bool onView = place.bottom() >= 0 && place.top() <= view;
            // With a view 600 high, rows that begin at 0 to 600 must have their links and rows
            // that begin beyond 1200 must not. Those between may go either way. Rows wholly above
            // the view are not near either, so they must be empty too.
            const bool near = place.bottom() >= 0 && place.top() <= 2 * view;
            if (onView) {
                EXPECT_NE(cell(row, 3), nullptr) << "row " << row << " in view";
            } else if (!near) {
                EXPECT_EQ(cell(row, 3), nullptr) << "row " << row << " far from the view";
            }
            built += cell(row, 3) ? 1 : 0;
        }
        EXPECT_GT(built, 0);
        // Guards against a fill that builds everything: fewer than a third of the rows may have
        // links.
        EXPECT_LT(built, last / 3);
    };
    expectBuiltFromTheView(table);
    EXPECT_NE(cell(0, 3), nullptr);
    // Scrolled to the end, the last picks have theirs; scrolled through, every pick has its player's link, his flag
    // and both clubs' links, each in its own row.
    QScrollBar* bar = table->verticalScrollBar();
    // A single jump to the end. The link of the last row is asked for at once, before any events
    // are processed, so the scroll itself must have built it.
    bar->setValue(bar->maximum());
    ASSERT_NE(cell(last, 3), nullptr);
    // A link built after the table was shown is shown in its own row, as those of the first fill.
    settle();
    const QRect lastRow = table->visualItemRect(table->topLevelItem(last));
    EXPECT_TRUE(cell(last, 3)->isVisible());
    EXPECT_GE(cell(last, 3)->geometry().center().y(), lastRow.top());
    EXPECT_LE(cell(last, 3)->geometry().center().y(), lastRow.bottom());
    // The jump passes the middle of the table without stopping there, and rows that were never on
    // view must not be built on the way.
    EXPECT_EQ(cell(last / 2, 3), nullptr) << "a row scrolled past is not built";
    // Goes through the table page by page, so that each row comes into view once. The max keeps
    // the step at 1 or more, as a page step of 0 would make the loop endless.
    for (int value = 0; value <= bar->maximum(); value += std::max(1, bar->pageStep()))
        bar->setValue(value);
    for (int row = 0; row <= last; ++row) {
        // The expected link is derived from the id in the row's own column 26. A label put on the
        // wrong row would therefore show up, even though each player stands in three rows.
        const CPlayer* player = CPlayer::get(table->topLevelItem(row)->data(26, Qt::DisplayRole).toInt());
        ASSERT_NE(player, nullptr);
        ASSERT_NE(cell(row, 3), nullptr) << "row " << row;
        EXPECT_EQ(cell(row, 3)->text(), leagueHistoryPlayerLink(*player)) << "row " << row;
        EXPECT_NE(cell(row, 4), nullptr) << "row " << row;
        EXPECT_NE(cell(row, 11), nullptr) << "row " << row;
        EXPECT_NE(cell(row, 12), nullptr) << "row " << row;
    }
    // A refill (the goalies' figures) builds its rows afresh, again from the view, where it stands.
    bar->setValue(bar->maximum() / 2);
    auto* set = page->findChild<ComboBox*>(QStringLiteral("set_box"));
    set->setCurrentIndex(1);
    emit set->activated(1);
    settle();
    table = page->table();
    ASSERT_EQ(table->topLevelItemCount(), picks);
    expectBuiltFromTheView(table);
    // Leaving the page with rows still waiting lets go of them.
    base->openScreen(ScreenRequest::leagueHistoryLeaderboards());
    settle();
    EXPECT_NE(current<LeagueHistoryLeaderboardsScreen>(), nullptr);
}

TEST_F(LeagueRecordScreens, TheTopBarsDraftRequestOfAProfileOrTheSeasonStripShowsTheLeaguesDraft)
{
    // The profile's draft link and the season strip's "Draft" ask the top bar with no draft of their own.
    openScreen(ScreenRequest::leagueHistorySeasonDraft(2020, -1).withStrip());
    settle();
    auto* page = current<LeagueHistorySeasonDraftScreen>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->year(), 2020);
    // All three picks are expected although the request names no draft: the page has to find the
    // league's draft by itself.
    ASSERT_EQ(page->table()->topLevelItemCount(), drafted.size());
    for (int r = 0; r < drafted.size(); ++r)
        EXPECT_EQ(page->table()->topLevelItem(r)->data(26, Qt::DisplayRole).toInt(), drafted.at(r)->id);
}

TEST_F(LeagueRecordScreens, TheLeaguesDraftAskedForNoSeasonShowsItsLastDraftAndTheTopBarNamesThatSeason)
{
    // The league's table records 2018 and 2019 in a world of 2020: the page shows the 2019 draft, its box and the
    // top bar's headline name 2019/20, not the running season.
    ASSERT_EQ(g_WorldState->current_year, 2020);
    openScreen(ScreenRequest::leagueHistorySeasonDraft(-1, -1).withStrip());
    settle();
    auto* page = current<LeagueHistorySeasonDraftScreen>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->year(), 2019);
    auto* years = page->findChild<ComboBox*>(QStringLiteral("year_box"));
    ASSERT_NE(years, nullptr);
    EXPECT_EQ(years->currentData().toInt(), 2019);
    // Compared as std::string so that a failure prints readable text. The expected headline goes
    // through upperCaseVisibleText() because the top bar shows it in that form.
    const std::string shown = base->upperArea()->headlineLabel()->text().toStdString();
    EXPECT_EQ(shown, upperCaseVisibleText(leagueHeadlineLink(*league, 2019)).toStdString());
    // Makes sure that the headline depends on the season at all; if both seasons gave the same
    // text, the comparison above would prove nothing.
    EXPECT_NE(shown, upperCaseVisibleText(leagueHeadlineLink(*league, 2020)).toStdString());
    // The box's season and the headline stay together when another season is chosen.
    years->setCurrentIndex(0);
    emit years->activated(0);
    settle();
    EXPECT_EQ(current<LeagueHistorySeasonDraftScreen>()->year(), 2018);
    EXPECT_EQ(base->upperArea()->headlineLabel()->text().toStdString(),
              upperCaseVisibleText(leagueHeadlineLink(*league, 2018)).toStdString());
    // Asked for again without a season while on view, the page keeps its season and so does the headline.
    openScreen(ScreenRequest::leagueHistorySeasonDraft(-1, -1));
    settle();
    ASSERT_EQ(current<LeagueHistorySeasonDraftScreen>(), page);
    // With no season given, a newly opened page starts on 2019. A page on view must keep the 2018
    // chosen in its box and not fall back to that starting season.
    EXPECT_EQ(page->year(), 2018);
    EXPECT_EQ(base->upperArea()->headlineLabel()->text().toStdString(),
              upperCaseVisibleText(leagueHeadlineLink(*league, 2018)).toStdString());
}

TEST_F(LeagueRecordScreens, BadLinksAndAMissingLeagueLeaveEmptyPages)
{
    // No draft has this id. The page must open all the same, as the later steps use it to try its
    // links.
    base->openScreen(ScreenRequest::leagueHistorySeasonDraft(2020, 9999));
    settle();
    auto* page = current<LeagueHistorySeasonDraftScreen>();
    ASSERT_NE(page, nullptr);
    // One link with nothing after the # and one without a #. Neither names a club, so the page
    // must stay on view instead of opening a roster.
    page->openLinkSlot(QStringLiteral("Team#"));
    page->openLinkSlot(QStringLiteral("Team"));
    settle();
    EXPECT_EQ(current<LeagueHistorySeasonDraftScreen>(), page);
    // An id that belongs to no league of the world. The pages opened below must show empty tables
    // and not fail on the missing league. SetUp selects the league again for the next test.
    g_CurrentLeagueId = 0xFFFF;
    for (bool open : {true}) {
        (void)open;
        base->openScreen(ScreenRequest::leagueHistoryPlayerIndex());
        settle();
        ASSERT_NE(current<LeagueHistoryPlayerindexScreen>(), nullptr);
        EXPECT_EQ(current<LeagueHistoryPlayerindexScreen>()->table()->topLevelItemCount(), 0);
        base->openScreen(ScreenRequest::leagueHistoryLeaderboards());
        settle();
        ASSERT_NE(current<LeagueHistoryLeaderboardsScreen>(), nullptr);
        EXPECT_EQ(current<LeagueHistoryLeaderboardsScreen>()->table()->topLevelItemCount(), 0);
        // These pages are opened one after another without settling, so each is replaced while its
        // events are still pending. Only the last is examined; for the others it is enough that
        // they open and close without a league.
        base->openScreen(ScreenRequest::leagueHistoryGameRecords());
        base->openScreen(ScreenRequest::leagueHistoryAllstar());
        base->openScreen(ScreenRequest::milestoneWatch(0));
        base->openScreen(ScreenRequest::leagueHistoryStaffIndex());
        base->openScreen(ScreenRequest::leagueHistorySeasonDraft(2020, -1));
        settle();
        ASSERT_NE(current<LeagueHistorySeasonDraftScreen>(), nullptr);
        EXPECT_EQ(current<LeagueHistorySeasonDraftScreen>()->table()->topLevelItemCount(), 0);
    }
}

TEST_F(LeagueRecordScreens, TheDraftsSeasonBoxOfA2030WorldOffersTheRecordedSeasonsBeforeIt)
{
    // The league's table lists the seasons 2020 to 2030; the world stands in 2030.
    const auto keptYear = g_WorldState->current_year;
    // The league's own year is not touched here, only the world's. The old value is kept, and put
    // back at the end of the test.
    g_WorldState->current_year = 2030;
    league->m_nSeasonTableRows = 11;
    // The table grows from two rows to eleven. Row r gets the year 2020 + r, so row 10 is 2030,
    // the running season.
    league->m_vSeasonTable.fill(9999, 11 * CLeague::kSeasonTableColumns);
    for (int r = 0; r < 11; ++r)
        league->m_vSeasonTable[r * CLeague::kSeasonTableColumns] = uint16_t(2020 + r);
    base->openScreen(ScreenRequest::leagueHistorySeasonDraft(2025, draft->m_iId));
    settle();
    auto* page = current<LeagueHistorySeasonDraftScreen>();
    ASSERT_NE(page, nullptr);
    auto* years = page->findChild<ComboBox*>(QStringLiteral("year_box"));
    ASSERT_NE(years, nullptr);
    // Ten seasons out of eleven rows: the running season 2030 is not offered. The entries run from
    // 2020/2021 at index 0 to 2029/2030 at index 9, which makes 2025 the entry at index 5.
    ASSERT_EQ(years->count(), 10);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(years->itemText(k), QStringLiteral("%1/%2").arg(2020 + k).arg(2021 + k));
    EXPECT_EQ(years->currentData().toInt(), 2025);
    // The season box picks another season: the table shows that season's draft.
    years->setCurrentIndex(9);
    emit years->activated(9);
    settle();
    EXPECT_EQ(current<LeagueHistorySeasonDraftScreen>()->year(), 2029);
    g_WorldState->current_year = keptYear;
}

TEST_F(LeagueRecordScreens, InTheNationalTeamsViewTheRecordPagesShowTheTournamentsPlayers)
{
    // A national-team tournament whose 2019 edition three of the club's skaters played.
    auto cup = std::make_unique<CTournament>();
    // Two different numbers: m_iId is the position in g_TournamentList, which
    // g_CurrentTournamentIndex refers to below, while m_iKey is what the players' season lines
    // carry as competitionId.
    cup->m_iId = g_TournamentList.size();
    cup->m_iKey = 4400;
    cup->m_iType = 40;
    cup->m_sName = QStringLiteral("Nations Cup");
    cup->m_dateStart = QDate(2020, 5, 1);
    cup->m_bNotHeld = false;
    cup->m_bArchived = true;
    // The list gets a plain pointer and the test keeps ownership, so the entry has to be removed
    // before cup goes out of scope.
    g_TournamentList.append(cup.get());
    QList<CPlayer*> players;
    for (CPlayer* p : game->world->rosterOf(club)) {
        if (!p->IsSkater() || players.size() == 3)
            continue;
        auto* line = new SkaterSeasonLine;
        line->year = 2019;
        line->teamId = uint16_t(club->id);
        line->gameKind = 10;
        line->competitionId = cup->m_iKey;
        line->gamesPlayed = 5;
        // The size is read before the player is added, so the three skaters get 30, 31 and 32
        // goals.
        line->goals = uint16_t(30 + players.size());
        line->assists = 2;
        p->SkaterSeasonLines.append(line);
        players.append(p);
    }
    ASSERT_EQ(players.size(), 3);
    // From here on the same requests as in the other tests must be answered for the tournament.
    // The index shows this by naming the cup as its tournament and having no league.
    g_NationalTeamsView = true;
    g_CurrentTournamentIndex = cup->m_iId;

    base->openScreen(ScreenRequest::leagueHistoryPlayerIndex());
    settle();
    auto* index = current<LeagueHistoryPlayerindexScreen>();
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->tournament(), cup.get());
    EXPECT_EQ(index->league(), nullptr);
    // Exactly the three skaters given a line for the cup. The league seasons that SetUp gave to
    // the other players must not appear.
    EXPECT_EQ(index->table()->topLevelItemCount(), 3);
    // The tournament has no playoffs of its own: the split box stays away.
    auto* split = index->findChild<ComboBox*>(QStringLiteral("split_box"));
    ASSERT_NE(split, nullptr);
    EXPECT_FALSE(split->isVisible());

    base->openScreen(ScreenRequest::leagueHistoryLeaderboardsSeason(521));
    settle();
    auto* seasons = current<LeagueHistoryLeaderboardsSeasonScreen>();
    ASSERT_NE(seasons, nullptr);
    EXPECT_EQ(seasons->tournament(), cup.get());
    ASSERT_GE(seasons->table()->topLevelItemCount(), 3);
    base->openScreen(ScreenRequest::leagueHistoryLeaderboardsCareer(521));
    settle();
    auto* careers = current<LeagueHistoryLeaderboardsCareerScreen>();
    ASSERT_NE(careers, nullptr);
    EXPECT_EQ(careers->tournament(), cup.get());
    EXPECT_EQ(careers->table()->topLevelItemCount(), 3);
    base->openScreen(ScreenRequest::leagueHistoryLeaderboards());
    settle();
    auto* boards = current<LeagueHistoryLeaderboardsScreen>();
    ASSERT_NE(boards, nullptr);
    EXPECT_EQ(boards->tournament(), cup.get());
    EXPECT_EQ(boards->league(), nullptr);
    ASSERT_EQ(boards->table()->topLevelItemCount(), 10);
    // Back restores the career board of the tournament.
    back();
    careers = current<LeagueHistoryLeaderboardsCareerScreen>();
    ASSERT_NE(careers, nullptr);
    EXPECT_EQ(careers->tournament(), cup.get());
    EXPECT_EQ(careers->table()->topLevelItemCount(), 3);

    // cup is destroyed when the test body ends, before TearDown runs. The page has to be closed
    // and its deferred deletion carried out here, while the tournament it points to still exists,
    // and the entry must then leave the global list.
    base->closeCurrentScreen();
    settle();
    g_NationalTeamsView = false;
    g_CurrentTournamentIndex = -1;
    g_TournamentList.removeAll(cup.get());
}

TEST_F(LeagueRecordScreens, ThePlayerIndexPagesAHundredAndOpensTheProfileFromTheRank)
{
    base->openScreen(ScreenRequest::leagueHistoryPlayerIndex());
    settle();
    auto* index = current<LeagueHistoryPlayerindexScreen>();
    ASSERT_NE(index, nullptr);
    const int rows = index->table()->topLevelItemCount();
    ASSERT_GT(rows, 10);
    EXPECT_LE(rows, 100);
    // One step forward and one back must end on the first page, whether or not there is a second
    // page to go to.
    index->nextTab();
    index->prevTab();
    EXPECT_EQ(index->page(), 0);
    // Far beyond the end. Page 0 is expected because the fixture's players fit on one page; a
    // world with more than a hundred of them would be clamped to a later page and change the
    // expected values here.
    index->changeTab(40);
    EXPECT_EQ(index->page(), 0);  // clamped to the last page, never an empty one
    EXPECT_EQ(index->table()->topLevelItemCount(), rows);
    // Column 0 is the rank. A click there, and not only on the name, must lead away from the
    // index. Afterwards index is compared as an address only, since the page may be gone.
    index->OpenPlayerSlot(index->table()->topLevelItem(0), 0);
    settle();
    EXPECT_NE(base->currentScreen(), index);
}

// Repeats the fixture in a real window and saves pictures of the pages. It needs the xcb platform
// and is skipped elsewhere.
class LeagueRecordScreensOnX : public LeagueRecordScreens
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from this function, so the fixture below is not set up and the test
        // body does not run. The check must therefore come before anything is opened.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
        // The window takes its size from these fields when the game is opened, so they have to be
        // set before the base SetUp.
        if (full) {
            fx.available = fx.screen;
            fx.resolution = QStringLiteral("1920 * 1080");
        }
        LeagueRecordScreens::SetUp();
    }
    // Saves the window as a picture and then checks the layout of the current screen, so a page
    // with overlapping or cut widgets fails even if nobody looks at the picture. The ASSERT leaves
    // only this function; run() goes on with the next page.
    void picture(const QString& name)
    {
        // Five rounds of about 20 ms, a tenth of a second in all. The X server answers
        // asynchronously, and layout and paint events may follow one another, so one pass of the
        // event loop could catch a half-drawn page.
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
    // Fills the world with one example for each kind of page and takes ten pictures. All data is
    // added before the first page is opened, and the size in the file names keeps the two window
    // sizes apart, as in league_history_draft_1440x900.png.
    void run()
    {
        const QString size = QStringLiteral("%1x%2").arg(fx.window()->width()).arg(fx.window()->height());
        CPlayer* scorer = game->world->rosterOf(club).first();
        auto* season = new RecordBoardEntry2;
        season->kind = 0;
        season->league = league;
        season->holders.append({scorer, club, 2018, 48});
        g_RecordLists.boards2[0].append(season);
        auto* record = new GameRecordEntry;
        record->kind = 0;
        record->league = league;
        record->value = -1;
        record->player = scorer;
        record->opponent = club;
        record->date = QDate(2019, 1, 5);
        record->extra = 5;
        g_RecordLists.gameRecords[0].append(record);
        addManager(JOB_GENERAL_MANAGER, 300);
        addManager(JOB_HEAD_COACH, 200);
        // A veteran 20 points short of 1200.
        auto* career = new SkaterSeasonLine;
        career->year = 2017;
        career->teamId = uint16_t(club->id);
        career->leagueId = uint16_t(league->m_iId);
        career->gameKind = 1;
        career->competitionId = -1;
        career->gamesPlayed = 800;
        // The scorer is the first player of the first club, n = 0 in SetUp, so his two seasons
        // already hold 2 * 10 goals and 2 * 15 assists. These are subtracted here: 480 + 20 = 500
        // goals and 650 + 30 = 680 assists make 1180 points, which puts him on the milestone
        // watch.
        career->goals = uint16_t(500 - 2 * 10);
        career->assists = uint16_t(680 - 2 * 15);
        scorer->SkaterSeasonLines.append(career);
        base->openScreen(ScreenRequest::leagueHistoryLeaderboards());
        settle();
        picture(QStringLiteral("league_history_leaderboards_%1.png").arg(size));
        base->openScreen(ScreenRequest::leagueHistoryLeaderboardsCareer(521));
        settle();
        picture(QStringLiteral("league_history_career_points_%1.png").arg(size));
        base->openScreen(ScreenRequest::leagueHistoryLeaderboardsSeason(606));
        settle();
        picture(QStringLiteral("league_history_season_save_pct_%1.png").arg(size));
        base->openScreen(ScreenRequest::leagueHistorySeasonDraft(2020, draft->m_iId));
        settle();
        picture(QStringLiteral("league_history_draft_%1.png").arg(size));
        base->openScreen(ScreenRequest::leagueHistoryPlayerIndex());
        settle();
        picture(QStringLiteral("league_history_player_index_%1.png").arg(size));
        base->openScreen(ScreenRequest::leagueHistoryStaffIndex());
        settle();
        picture(QStringLiteral("league_history_staff_index_%1.png").arg(size));
        base->openScreen(ScreenRequest::gmLeaderboards());
        settle();
        picture(QStringLiteral("gm_leaderboards_%1.png").arg(size));
        base->openScreen(ScreenRequest::milestoneWatch(0));
        settle();
        picture(QStringLiteral("milestone_watch_%1.png").arg(size));
        base->openScreen(ScreenRequest::leagueHistoryGameRecords());
        settle();
        picture(QStringLiteral("league_history_game_records_%1.png").arg(size));
        base->openScreen(ScreenRequest::leagueHistoryAllstar());
        settle();
        picture(QStringLiteral("league_history_allstar_%1.png").arg(size));
    }
    // Read in SetUp, so a derived fixture has to set it in its constructor.
    bool full = false;
};

class LeagueRecordScreensFullOnX : public LeagueRecordScreensOnX
{
protected:
    // GoogleTest constructs the fixture before it calls SetUp, and the base's initializer has run
    // by the time this body does, so the value set here is the one SetUp sees.
    LeagueRecordScreensFullOnX() { full = true; }
};

TEST_F(LeagueRecordScreensOnX, At1440x900)
{
    // If the window came out in another size, the pictures and layout checks would not cover the
    // size the test is named after, so nothing is taken in that case.
    ASSERT_EQ(fx.window()->size(), QSize(1440, 900));
    run();
}

TEST_F(LeagueRecordScreensFullOnX, At1920x1080)
{
    ASSERT_EQ(fx.window()->size(), QSize(1920, 1080));
    run();
}

}  // namespace
