// A league's history in the running program: LEAGUE > History opens the seasons, the year links and the season
// strip's tabs reach one season and its standings, club links open the club's history, back brings a page again, and
// a page's own selectors keep the league or tournament it is shown for.
#include "app/shell/base_screen.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "support/fixture_world.h"
#include "support/league_history_world.h"
#include "support/screen_requests.h"
#include "support/test_environment.h"
#include "support/test_pictures.h"
#include "app/navigation/upper_area_texts.h"
#include "app/shell/main_window.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/history/league_history_awards_screen.h"
#include "ui/screens/history/league_history_screens.h"
#include "ui/screens/history/team_history_screens.h"
#include "ui/screens/league/league_data_screen.h"
#include "ui/widgets/text_label.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/playoff_bracket_box.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/name_table.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>
#include <algorithm>
#include <deque>
#include <iterator>
#include <memory>

namespace {

using rkv_test::LeagueHistoryWorld;

// The fixture's playoffs from the quarter-finals (eight clubs, a club may stand twice): semi-finals and final
// played in series of seven.
void playQuarterFinals(CTournament& t, const QList<CTeam*>& clubs)
{
    // Entry 0 belongs to the round before the quarter-finals. At 0 that round is not played, which
    // is why the bracket test expects its box 2confs_r4_game1 to stay hidden. Entries 1 to 3 cover
    // quarter-finals, semi-finals and final, and 4 is the number of wins that takes a series of
    // seven.
    t.m_iSeriesFormat[0] = 0;
    t.m_iSeriesFormat[1] = t.m_iSeriesFormat[2] = t.m_iSeriesFormat[3] = 4;
    // The boxes name the clubs by their shown abbreviations.
    for (CTeam* club : clubs)
        if (club->displayAbbreviation.isEmpty())
            club->displayAbbreviation = club->abbreviation;
    // The round is emptied before it is filled, so the page draws exactly the four series below
    // whatever the fixture put there. m_lRound0 is left alone: the final keeps the series the
    // fixture gave it.
    t.m_lRound2.clear();
    // Six clubs have to fill eight places, so the pairs are 0-5, 1-4, 2-3 and 3-2, and clubs 2 and
    // 3 stand twice. The first club wins each time with 4, and the loser's wins run from 0 to 3.
    // The list must hold at least six clubs, since at(5 - k) starts at index 5.
    for (int k = 0; k < 4; ++k)
        t.m_lRound2.append(TournamentSeries{clubs.at(k), clubs.at(5 - k), 4, uint8_t(k)});
    // Club 0 beats club 3 by 4-2 and club 1 beats club 2 by 4-3. That leaves clubs 0 and 1 for the
    // final, the two the bracket test accepts behind the final's link.
    t.m_lRound1 = {TournamentSeries{clubs.at(0), clubs.at(3), 4, 2}, TournamentSeries{clubs.at(1), clubs.at(2), 4, 3}};
}

// Two groups of two for the 2019 edition of the Nations Cup.
void drawGroups(CTournament& cup)
{
    // Teams 0 and 1 form the first group, 2 and 3 the second. The list must already hold four
    // nations, and the order inside a group matters to the test that expects nation 0 in the first
    // row under the first group's header.
    cup.m_lGroup1 = {g_NationalTeamList.at(0), g_NationalTeamList.at(1)};
    cup.m_lGroup2 = {g_NationalTeamList.at(2), g_NationalTeamList.at(3)};
}

// The 2019 edition's knockout after its groups: type 40 semi-finals and a final; type 41 four rounds whose last
// holds the final and the third-place game.
void playNationalKnockout(CTournament& cup, int type)
{
    // A reference to the global list, not a copy, so the abbreviations set below reach the nations
    // themselves. Four nations are needed, because the series use the indexes 0 to 3.
    const QList<CTeam*>& n = g_NationalTeamList;
    // The boxes name the nations by their shown abbreviations.
    for (CTeam* nation : n)
        if (nation->displayAbbreviation.isEmpty())
            nation->displayAbbreviation = nation->abbreviation;
    cup.m_iType = type;
    // All rounds get a format of 1, a single game, which fits the results of 1-0 and 0-1 entered
    // below.
    std::fill(std::begin(cup.m_iSeriesFormat), std::end(cup.m_iSeriesFormat), uint8_t(1));
    // Nation 0 beats nation 3 and nation 1 beats nation 2, so the final that follows pairs nations
    // 1 and 0, and nations 2 and 3 are free for the third-place game of type 41.
    cup.m_lRound1 = {TournamentSeries{n.at(0), n.at(3), 1, 0}, TournamentSeries{n.at(2), n.at(1), 0, 1}};
    // The list is assigned, not appended to. A test calls this helper with 40 and then with 41 on
    // the same edition, and the final must not stand there twice after the second call.
    cup.m_lRound0 = {TournamentSeries{n.at(1), n.at(0), 1, 0}};
    // The two early rounds are emptied for both types: type 40 has none, and type 41 fills them
    // anew below. Without this, a second call would add four more series to each.
    cup.m_lRound2.clear();
    cup.m_lRound3.clear();
    if (type == 41) {
        // A third group without teams. The test of type 41 still counts six table rows afterwards,
        // so an empty group must add neither a header row nor a team.
        cup.m_lGroup3 = {};
        // Four series for each of the two early rounds. The first pairs 0-3, 1-2, 2-1 and 3-0; the
        // next pairs neighbours, 0-1, 1-2, 2-3 and, through the remainder, 3-0. The home side wins
        // each one 1-0.
        for (int k = 0; k < 4; ++k) {
            cup.m_lRound3.append(TournamentSeries{n.at(k), n.at(3 - k), 1, 0});
            cup.m_lRound2.append(TournamentSeries{n.at(k), n.at((k + 1) % 4), 1, 0});
        }
        // The third-place game goes second, after the final, so the last round has two series and
        // fills both group_r1-2 boxes. It pairs the losers of the semi-finals, nations 2 and 3.
        cup.m_lRound0.append(TournamentSeries{n.at(2), n.at(3), 0, 1});
    }
}

// The relegation round of 2020 as one table of the six clubs (type 27) with its knockout from the quarter-finals.
void playTableFormat(CTournament& t, const QList<CTeam*>& clubs)
{
    // The type is what turns the competition into one table with a knockout. The records below are
    // tied to it through season 2020 and the tournament's key, so both must match for the table to
    // find its figures.
    t.m_iType = 27;
    t.m_lParticipants.clear();
    // Points grow with the index: club 0 gets 0 points and 5 losses, club 5 gets 10 points, 5 wins
    // and no loss. The table sorted best first therefore starts with club 5, which is what the
    // test looks for in the first row below the header.
    for (int i = 0; i < 6; ++i) {
        t.m_lParticipants.append(clubs.at(i));
        auto* record = new TeamStatLine;
        record->season = 2020;
        record->tournamentId = t.m_iKey;
        record->points = uint16_t(2 * i);
        record->regulationWins = uint16_t(i);
        record->regulationLosses = uint16_t(5 - i);
        // The record is added to whatever the club already has, and nothing here removes an
        // earlier one. A second call on the same world would leave two records of this season and
        // tournament with each club, so the tests call this helper once per world.
        clubs.at(i)->competitionRecords.append(record);
    }
    std::fill(std::begin(t.m_iSeriesFormat), std::end(t.m_iSeriesFormat), uint8_t(0));
    t.m_iSeriesFormat[1] = t.m_iSeriesFormat[2] = t.m_iSeriesFormat[3] = 4;  // quarter-finals to the final
    for (CTeam* club : clubs)
        if (club->displayAbbreviation.isEmpty())
            club->displayAbbreviation = club->abbreviation;
    t.m_lRound2.clear();
    // The opponents alternate between clubs 5 and 4: the pairs are 0-5, 1-4, 2-5 and 3-4. The
    // lower index wins each time, so clubs 0 to 3 go on to the semi-finals.
    for (int k = 0; k < 4; ++k)
        t.m_lRound2.append(TournamentSeries{clubs.at(k), clubs.at(5 - k % 2), 4, uint8_t(k)});
    // Club 0 beats club 2 by 4-2, and club 3 beats club 1 by 4-1, written from the losing side.
    // The final below is then 0 against 3, a single series, so the box for a second game in the
    // last round stays hidden.
    t.m_lRound1 = {TournamentSeries{clubs.at(0), clubs.at(2), 4, 2}, TournamentSeries{clubs.at(1), clubs.at(3), 1, 4}};
    t.m_lRound0 = {TournamentSeries{clubs.at(0), clubs.at(3), 4, 3}};
}

// Opens a game with a league history on top of it and drives the pages the way a player does,
// through menu, tabs, links and boxes. The pages read their selection from globals, so SetUp puts
// these in a known state and each test changes them before it opens a page. After an action that
// may change the page a test calls settle() and then asks current() which screen is open.
class LeagueHistoryScreens : public ::testing::Test
{
protected:
    // The order matters. The history is built into the world and the league selected before the
    // top bar is set up, so the bar reads the finished state. The screen history is emptied so
    // that Back and Next walk only through the pages a test itself opened.
    void SetUp() override
    {
        game = std::make_unique<rkv_test::OpenGame>(fx, 6);
        base = game->base;
        // A fatal assertion inside SetUp ends it here, and Google Test then does not run the test
        // body.
        ASSERT_NE(base, nullptr);
        history = std::make_unique<LeagueHistoryWorld>(*game->world);
        g_CurrentLeagueId = uint16_t(game->world->league->m_iId);
        g_NationalTeamsView = false;
        resetScreenHistory();
        base->upperArea()->SetUpperArea();
        base->upperArea()->UpdateUpperArea();
    }
    // The page is closed and its deferred deletes are run before the history and the game go,
    // because widgets still alive could read clubs and tournaments that are being destroyed. The
    // shell fixture stops last, after the game that was opened on it.
    void TearDown() override
    {
        // The derived fixture may skip in its own SetUp before this class's SetUp has run. The
        // game is null then, and there is nothing to close.
        if (!game)
            return;
        base->closeCurrentScreen();
        settle();
        history.reset();
        // A global outlives the fixture, so a test that switched to the national teams' view would
        // otherwise hand that view to the next one.
        g_NationalTeamsView = false;
        game.reset();
        fx.stop();
    }
    // Brings the program to rest after an action. Objects given to deleteLater() are removed
    // first, by sending their events explicitly, because a plain processEvents() outside an event
    // loop leaves deferred deletes waiting. Pointers to widgets of a page that was left must not
    // be used after this call.
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Gives the open screen as the asked class, or null when the open screen is of another class.
    // The tests use both answers: not null proves that an action reached a page, null that it left
    // one. The class needs Q_OBJECT for qobject_cast.
    template <class Screen>
    Screen* current() const
    {
        return qobject_cast<Screen*>(base->currentScreen());
    }
    // Walks the player's way to the seasons: open the league menu, press its History button, then
    // look at what is open. It returns null when the menu is missing or when no press led to the
    // seasons page, so callers assert on the result before they use it.
    LeagueHistoryCareerScreen* openFromMenu()
    {
        base->upperArea()->OpenLeagueMenu();
        settle();
        auto* menu = base->upperArea()->findChild<TeamLeagueMenu*>(QStringLiteral("UpperAreaMenu"));
        if (!menu)
            return nullptr;
        // The caption alone is not relied on: the tooltip must speak of the league's history as
        // well.
        for (QPushButton* button : menu->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("History") && button->toolTip().contains(QStringLiteral("league's"))) {
                button->click();
                settle();
                // The loop ends at once because settle() may have deleted the menu and with it the
                // buttons still in the list.
                break;
            }
        return current<LeagueHistoryCareerScreen>();
    }
    // Presses a tab of the open season strip by its object name and tells whether that was
    // possible. The strip is looked up on each call, since opening a page may replace it, and the
    // pointer is not used again after the click.
    bool clickTab(const char* name)
    {
        ButtonLabel* strip = base->upperArea()->subMenuStrip;
        if (!strip)
            return false;
        auto* tab = strip->findChild<QPushButton*>(QLatin1String(name));
        // click() on a disabled button does nothing and reports nothing, so that case is turned
        // into false here. A hidden tab is refused too, because a player could not press it.
        if (!tab || !tab->isVisible() || !tab->isEnabled())
            return false;
        tab->click();
        settle();
        return true;
    }
    // The label widget set into a cell, as opposed to the item's own text. It is null when the
    // cell has no widget or one that is not a QLabel, so a test that expects plain text asks the
    // item instead.
    static QLabel* cellLabel(Table* table, int row, int column)
    {
        return qobject_cast<QLabel*>(table->itemWidget(table->topLevelItem(row), column));
    }
    // Follows a label's link without a mouse: the target is cut out of the rich text and sent
    // through linkActivated, the signal a click would raise. The target starts after the five
    // characters of "href=" and runs to the next space, so it is expected without a space inside;
    // "href=Season#2019 " gives "Season#2019".
    static void follow(QLabel* label)
    {
        // This ends only the helper, not the test that called it. The test goes on and then fails
        // at its next check of the open screen.
        ASSERT_NE(label, nullptr);
        const int from = label->text().indexOf(QStringLiteral("href=")) + 5;
        const int to = label->text().indexOf(QLatin1Char(' '), from);
        emit label->linkActivated(label->text().mid(from, to - from));
        settle();
    }

    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    std::unique_ptr<LeagueHistoryWorld> history;
    // Borrowed from the game, which has to be alive for it to be used; TearDown therefore closes
    // the page through it before it resets the game.
    BaseScreen* base = nullptr;
    // A deque keeps its elements where they are when it grows at the end, so the pointers given to
    // players stay good while more names are added; a vector could move them. As the last member
    // it would be destroyed before the game, and it is TearDown's game.reset() that lets the
    // players go first.
    std::deque<NameEntry> names;  // outlives the players that point at them
};

TEST_F(LeagueHistoryScreens, LeagueHistoryListsTheSeasonsNewestFirstWithTheChampionsBox)
{
    LeagueHistoryCareerScreen* seasons = openFromMenu();
    ASSERT_NE(seasons, nullptr);
    Table* table = seasons->table();
    ASSERT_EQ(table->topLevelItemCount(), 3);
    // Column 9 carries the season's year as a number, while the year a player sees is the link
    // label in column 0. Rows 0 and 2 hold 2020 and 2018, so row 1, used next, is 2019.
    EXPECT_EQ(table->topLevelItem(0)->data(9, Qt::DisplayRole).toInt(), 2020);
    EXPECT_EQ(table->topLevelItem(2)->data(9, Qt::DisplayRole).toInt(), 2018);
    QLabel* year = cellLabel(table, 1, 0);
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->objectName(), QStringLiteral("table_click"));
    EXPECT_TRUE(year->text().contains(QStringLiteral("Season#2019")));
    EXPECT_TRUE(year->text().contains(QStringLiteral("2019/2020")));
    auto* first = seasons->findChild<QLabel*>(QStringLiteral("_Champ1"));
    auto* firstCount = seasons->findChild<QLabel*>(QStringLiteral("_Champ1Val"));
    auto* third = seasons->findChild<QLabel*>(QStringLiteral("_Champ3"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(firstCount, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(first->text().contains(history->club(0)->GetFullName(-1).toHtmlEscaped()));
    // Three seasons with two different champions: club 0 won two of them, so the box has a first
    // and a second club, and the third place has nobody to name and shows a dash.
    EXPECT_EQ(firstCount->text(), QStringLiteral("2"));
    EXPECT_EQ(third->text(), QStringLiteral("-"));
    // The strip of the family is open with its tabs.
    ASSERT_NE(base->upperArea()->subMenuStrip, nullptr);

    // The year link opens that season; its box names the year shown.
    follow(year);
    auto* season = current<LeagueHistorySeasonScreen>();
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->year(), 2019);
    EXPECT_EQ(season->yearBox()->currentData().toInt(), 2019);
    EXPECT_EQ(season->yearBox()->count(), 3);
    EXPECT_EQ(season->table()->topLevelItemCount(), 6);
    auto* goals = season->findChild<QLabel*>(QStringLiteral("_g"));
    ASSERT_NE(goals, nullptr);
    EXPECT_EQ(goals->text(), QStringLiteral("495"));
    auto* champion = season->findChild<QLabel*>(QStringLiteral("HistChamp"));
    ASSERT_NE(champion, nullptr);
    EXPECT_TRUE(champion->text().contains(history->club(0)->GetName(true)));

    // Another year from the box, then back to the seasons and forward again to the year last shown.
    season->yearBox()->setCurrentIndex(0);
    emit season->yearBox()->activated(0);
    EXPECT_EQ(season->year(), 2018);
    base->upperArea()->BackSlot();
    settle();
    ASSERT_NE(current<LeagueHistoryCareerScreen>(), nullptr);
    // The page was opened for 2019 and then turned to 2018 through its box. Next must bring 2018,
    // which shows that the history entry follows the year on view and not the year first asked
    // for.
    base->upperArea()->NextSlot();
    settle();
    ASSERT_NE(current<LeagueHistorySeasonScreen>(), nullptr);
    EXPECT_EQ(current<LeagueHistorySeasonScreen>()->year(), 2018);
}

// Asked for a season the league has no record of (one before the world began), a season page opens on the
// running season: its title, its year box and the strip name the season shown.
TEST_F(LeagueHistoryScreens, ASeasonBeforeTheLeaguesRecordsOpensOnTheRunningSeason)
{
    // Both season pages run through the same steps, since each has to replace 2016 by the running
    // season on its own. The trace prints the screen's number, which tells the two rounds apart
    // when a check fails.
    for (const ScreenRequest& request :
         {ScreenRequest::leagueHistorySeason(2016), ScreenRequest::leagueHistorySeasonStandings(2016)}) {
        SCOPED_TRACE(int(request.screen));
        openScreen(ScreenRequest(request).withStrip());
        settle();
        auto* page = qobject_cast<HistoryPage*>(base->currentScreen());
        ASSERT_NE(page, nullptr);
        // This check also carries the static_cast further down: once the screen's id equals the
        // requested one, a page that is not the stats page can only be the standings page.
        ASSERT_EQ(page->screenId(), request.screen);
        EXPECT_EQ(page->year(), 2020);
        const QString headline = base->upperArea()->headlineLabel()->text();
        EXPECT_TRUE(headline.contains(QStringLiteral("2020/21"))) << headline.toStdString();
        EXPECT_FALSE(headline.contains(QStringLiteral("2016"))) << headline.toStdString();
        if (auto* season = qobject_cast<LeagueHistorySeasonScreen*>(page)) {
            EXPECT_EQ(season->yearBox()->currentData().toInt(), 2020);
            EXPECT_EQ(season->table()->topLevelItemCount(), 6);  // the running season's clubs
        } else {
            EXPECT_GT(static_cast<LeagueHistorySeasonStandingsScreen*>(page)->table()->topLevelItemCount(), 0);
        }
        // The strip's other tab follows the season shown.
        const bool stats = request.screen == ScreenId::LeagueHistorySeason;
        // From the stats page the standings tab is pressed, and the other way round. The new page
        // must show 2020 as well: had the strip kept the year of the request, it would ask for
        // 2016 again.
        ASSERT_TRUE(clickTab(stats ? "_leagueSeasonStandings" : "_leagueSeasonStats"));
        auto* other = qobject_cast<HistoryPage*>(base->currentScreen());
        ASSERT_NE(other, nullptr);
        EXPECT_NE(other, page);
        EXPECT_EQ(other->year(), 2020);
    }
    // A season on record opens as asked.
    openScreen(ScreenRequest::leagueHistorySeasonStandings(2019).withStrip());
    settle();
    ASSERT_NE(current<LeagueHistorySeasonStandingsScreen>(), nullptr);
    EXPECT_EQ(current<LeagueHistorySeasonStandingsScreen>()->year(), 2019);
    EXPECT_TRUE(base->upperArea()->headlineLabel()->text().contains(QStringLiteral("2019/20")));
}

TEST_F(LeagueHistoryScreens, TheSeasonStripsTabsOpenTheSeasonsStatsAndStandings)
{
    openScreen(ScreenRequest::leagueHistorySeason(2018).withStrip());
    settle();
    ASSERT_NE(current<LeagueHistorySeasonScreen>(), nullptr);
    ASSERT_TRUE(clickTab("_leagueSeasonStandings"));
    auto* standings = current<LeagueHistorySeasonStandingsScreen>();
    ASSERT_NE(standings, nullptr);
    EXPECT_EQ(standings->year(), 2018);
    // Three groupings are offered. The page starts with the finest, the divisions, which gives
    // four header rows plus six clubs, ten rows in all.
    EXPECT_EQ(standings->groupingBox()->count(), 3);
    // Four division groups: a header row and the clubs of each.
    EXPECT_EQ(standings->table()->topLevelItemCount(), 4 + 6);
    auto* title = qobject_cast<QLabel*>(standings->table()->itemWidget(standings->table()->topLevelItem(0), 2));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("NORTHERN"));
    // The leader of the first division carries the mark " (C)" behind the name. It is read from
    // the item's text, while the header's title above is a label widget in the same column.
    EXPECT_TRUE(standings->table()->topLevelItem(1)->text(2).endsWith(QStringLiteral(" (C)")));
    // "League" from the box: one group; back and next keep it.
    const int league = standings->groupingBox()->findData(2);
    standings->groupingBox()->setCurrentIndex(league);
    emit standings->groupingBox()->activated(league);
    EXPECT_EQ(standings->table()->topLevelItemCount(), 1 + 6);
    ASSERT_TRUE(clickTab("_leagueSeasonStats"));
    ASSERT_NE(current<LeagueHistorySeasonScreen>(), nullptr);
    EXPECT_EQ(current<LeagueHistorySeasonScreen>()->year(), 2018);
    base->upperArea()->BackSlot();
    settle();
    ASSERT_NE(current<LeagueHistorySeasonStandingsScreen>(), nullptr);
    EXPECT_EQ(current<LeagueHistorySeasonStandingsScreen>()->grouping(), 2);
    EXPECT_EQ(current<LeagueHistorySeasonStandingsScreen>()->table()->topLevelItemCount(), 1 + 6);
    // A club's row opens that club's season; a header row opens nothing.
    Table* table = current<LeagueHistorySeasonStandingsScreen>()->table();
    emit table->itemClicked(table->topLevelItem(0), 0);
    settle();
    ASSERT_NE(current<LeagueHistorySeasonStandingsScreen>(), nullptr);
    emit table->itemClicked(table->topLevelItem(1), 0);
    settle();
    auto* club = current<TeamHistorySeasonScreen>();
    ASSERT_NE(club, nullptr);
    EXPECT_EQ(club->year(), 2018);
    // In the league grouping the first row below the header is the season's best club, club 5 in
    // 2018. Comparing g_CurrentTeam shows that the click selected this club and did not merely
    // open a page of the right kind.
    EXPECT_EQ(g_CurrentTeam, history->club(5)->id);
}

TEST_F(LeagueHistoryScreens, ChampionLinksAndClubRowsOpenTheClubsHistory)
{
    LeagueHistoryCareerScreen* seasons = openFromMenu();
    ASSERT_NE(seasons, nullptr);
    // Row 2 is the oldest season, 2018, and column 2 holds the champion's link. Club 1 won that
    // season, a different club from the winner of 2019, so a link that took the wrong row would be
    // noticed.
    follow(cellLabel(seasons->table(), 2, 2));
    ASSERT_NE(current<TeamHistoryCareerScreen>(), nullptr);
    EXPECT_EQ(g_CurrentTeam, history->club(1)->id);

    base->openScreen(ScreenRequest::leagueHistorySeason(2019));
    settle();
    auto* season = current<LeagueHistorySeasonScreen>();
    ASSERT_NE(season, nullptr);
    Table* table = season->table();
    // Another column than the club's name does nothing.
    emit table->itemClicked(table->topLevelItem(0), 3);
    settle();
    ASSERT_EQ(current<LeagueHistorySeasonScreen>(), season);
    emit table->itemClicked(table->topLevelItem(0), 0);
    settle();
    ASSERT_NE(current<TeamHistorySeasonScreen>(), nullptr);
    EXPECT_EQ(current<TeamHistorySeasonScreen>()->year(), 2019);
}

// A national team's row on a tournament's season names the page's tournament in its request: the team's season is of
// that tournament even when another one was selected after the page was built.
TEST_F(LeagueHistoryScreens, ANationalTeamsRowOpensItsSeasonInTheTournamentOnView)
{
    g_NationalTeamsView = true;
    const int cup = history->tournament(LeagueHistoryWorld::kNationsCup2019)->m_iId;
    // The selection is made before the page is opened, because the page takes its tournament from
    // the globals when it is opened.
    g_CurrentTournamentIndex = cup;
    base->openScreen(ScreenRequest::leagueHistorySeason(2018));
    settle();
    auto* season = current<LeagueHistorySeasonScreen>();
    ASSERT_NE(season, nullptr);
    ASSERT_GT(season->table()->topLevelItemCount(), 0);
    // The selection now points at another tournament while the page stays open. A row that read
    // the global at the time of the click would open the team's season in the relegation round
    // instead of the cup.
    g_CurrentTournamentIndex = history->tournament(LeagueHistoryWorld::kRelegation)->m_iId;
    emit season->table()->itemClicked(season->table()->topLevelItem(0), 0);
    settle();
    auto* teamSeason = current<TeamHistorySeasonScreen>();
    ASSERT_NE(teamSeason, nullptr);
    EXPECT_TRUE(g_NationalTeamsView);
    EXPECT_EQ(teamSeason->tournamentIndex(), cup);
    EXPECT_EQ(g_CurrentTournamentIndex, cup) << "the top bar and the strip read the page's tournament";
    g_NationalTeamsView = false;
    // TearDown resets the view but not this index, so the test takes its own selection back.
    g_CurrentTournamentIndex = -1;
}

// The award winners' cells are links of their own; no column holds a staff member's number, so the awards table's
// staff slot opens nobody's profile from a row (an empty label once read as the number 0).
TEST_F(LeagueHistoryScreens, TheAwardsStaffSlotOpensNoProfileFromARowWithoutAStaffNumber)
{
    g_NationalTeamsView = false;
    g_CurrentLeagueId = uint16_t(game->world->league->m_iId);
    base->openScreen(ScreenRequest::leagueHistoryAwards(0));
    settle();
    auto* awards = current<LeagueHistoryAwardsScreen>();
    ASSERT_NE(awards, nullptr);
    ASSERT_GE(awards->table()->topLevelItemCount(), 1) << "the description row at least";
    // With -1 as the starting value any number the slot writes can be seen, 0 included, which is
    // what an empty cell would turn into if it were read as a number.
    g_SelectedStaffId = -1;
    // Created after the awards page has been opened, so its list can hold only requests that come
    // from the slot.
    RecordingScreenNavigator navigator;
    for (int i = 0; i < awards->table()->topLevelItemCount(); ++i)
        awards->OpenStaffSlot(awards->table()->topLevelItem(i), 0);
    EXPECT_TRUE(navigator.requests.isEmpty());
    EXPECT_EQ(g_SelectedStaffId, -1);
}

// A young league's goalies have not played the career games its averages' books ask for: the two boxes say so in
// words instead of showing dashes, and the leaderboards name the games a goalie needs.
TEST_F(LeagueHistoryScreens, TheAveragesBoxesOfAYoungLeagueSayHowManyGamesAGoalieNeeds)
{
    LeagueHistoryCareerScreen* seasons = openFromMenu();
    ASSERT_NE(seasons, nullptr);
    // Box 3 holds the goals-against average and box 5 the save percentage, the two figures that
    // need a minimum of games before a goalie is ranked.
    for (const char* name : {"leaders_box_3", "leaders_box_5"}) {
        SCOPED_TRACE(name);
        auto* box = seasons->findChild<TeamHistoryLeadersBox*>(QLatin1String(name));
        ASSERT_NE(box, nullptr);
        QStringList shown;
        // isVisibleTo(box) asks whether a label would show if the box itself did, so labels hidden
        // inside the box are left out without depending on the state of the window around it.
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (label->isVisibleTo(box) && !label->text().isEmpty())
                shown << label->text();
        EXPECT_TRUE(shown.contains(QStringLiteral("No goalie with 101 GP yet"))) << qPrintable(shown.join('|'));
        EXPECT_FALSE(shown.contains(QStringLiteral("-"))) << "no row of dashes beside the words";
    }
    base->openScreen(ScreenRequest::leagueHistoryLeaderboards());
    settle();
    ScreenBase* boards = base->currentScreen();
    ASSERT_NE(boards, nullptr);
    auto* kind = boards->findChild<ComboBox*>(QStringLiteral("kind_box"));
    ASSERT_NE(kind, nullptr);
    // Entry 1 switches the boards to the goalies. The table is looked up only after settle(), when
    // the six rows of the new kind are in place.
    kind->setCurrentIndex(1);
    emit kind->activated(1);
    settle();
    Table* table = boards->findChild<Table*>();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->topLevelItemCount(), 6);
    for (int row : {2, 5})  // save percentage, goals-against average
        EXPECT_EQ(table->topLevelItem(row)->text(7), QStringLiteral("min. 101 GP")) << row;
    EXPECT_TRUE(table->topLevelItem(4)->text(7).isEmpty()) << "games played needs no minimum";
}

// A season brought in with the world's history keeps standings, games and points but no goalie minutes,
// shutouts or club counters: the goalie boxes list only goalies with the figure on record (a dash when nobody has
// it), and the club table shows its counters as unknown; a played season keeps its real zeros.
TEST_F(LeagueHistoryScreens, AnImportedSeasonShowsDashesWhereItsFiguresWereNotKept)
{
    // Makes the 2018 season look imported by setting all counters of all clubs to 0. The page
    // takes a season whose counters are all zero as one without figures and shows dashes; a single
    // zero beside other figures, as at the end of this test, is a real 0.
    for (CTeam* team : game->world->teams)
        for (TeamSeasonRecord* record : team->seasonRecords)
            if (record->seasonYear == 2018)
                std::fill(std::begin(record->statLine.statCounters), std::end(record->statLine.statCounters),
                          uint16_t(0));
    // Kept: games, wins and minutes only; played: goals and shots against as well, but no shutout.
    auto addGoalie = [this](bool played, const char* lastName) {
        // The new player may come with season lines of his own. These are deleted and the lists
        // emptied, so that the one line added below is all the boxes can find for him.
        CPlayer* p = game->world->addFictionalPlayer(game->world->teams.at(0), 0, POSITION_GOALIE, 5, 25);
        qDeleteAll(p->SkaterSeasonLines);
        p->SkaterSeasonLines.clear();
        qDeleteAll(p->GoalieSeasonLines);
        p->GoalieSeasonLines.clear();
        auto* line = new GoalieSeasonLine;
        line->year = 2018;
        line->teamId = uint16_t(game->world->teams.at(0)->id);
        line->leagueId = uint16_t(game->world->league->m_iId);
        line->gameKind = 1;
        line->competitionId = -1;
        line->gamesPlayed = 40;
        line->wins = 20;
        // 40 games of 60 minutes are 2400 minutes, stored in seconds. With 100 goals against, the
        // played goalie has an average of 100 * 60 / 2400 = 2.50, and with 1000 shots a save
        // percentage of .900.
        line->timePlayed = 2400 * 60;
        // The other goalie has 0 goals on 0 shots, which stands for figures that were not kept.
        // Taken at face value they would give him an average of 0.00 and the first place in its
        // box.
        line->goalsAgainst = played ? 100 : 0;
        line->shotsAgainst = played ? 1000 : 0;
        p->GoalieSeasonLines.append(line);
        names.emplace_back();
        names.back().name = QLatin1String(lastName);
        // The player keeps a pointer to the name and not the text, so the entry has to live in the
        // fixture's deque; a local NameEntry would be gone when the lambda returns.
        p->lastName = &names.back();
    };
    addGoalie(false, "Keptonly");
    addGoalie(true, "Played");
    base->openScreen(ScreenRequest::leagueHistorySeason(2018));
    settle();
    auto* season = current<LeagueHistorySeasonScreen>();
    ASSERT_NE(season, nullptr);
    ASSERT_EQ(season->year(), 2018);
    // Joins the visible texts of a box, without its title, into one string such as "-" for a box
    // with a single dash row. An unknown box name gives an empty string, and the cases below then
    // fail, since each expects either a name or the dash.
    auto shownIn = [season](const char* name) {
        QStringList shown;
        auto* box = season->findChild<TeamHistoryLeadersBox*>(QLatin1String(name));
        if (box)
            for (const QLabel* label : box->findChildren<QLabel*>())
                if (label->isVisibleTo(box) && !label->text().isEmpty() && label->objectName() != "BoxHeaderLabel")
                    shown << label->text();
        return shown.join('|');
    };
    // Boxes 3 to 6: goals-against average, wins, save percentage, shutouts.
    struct Case {
        const char* box;
        // kept and played tell whether that goalie's name is expected in the box; dash tells that
        // the box has nobody and consists of one dash.
        bool kept, played, dash;
    };
    // Wins are on record for both goalies, so box 4 names both. The average and the save
    // percentage need goals and shots, which only the played goalie has. Neither has a shutout, so
    // box 6 lists nobody.
    for (const Case& c : {Case{"leaders_box_3", false, true, false}, Case{"leaders_box_4", true, true, false},
                          Case{"leaders_box_5", false, true, false}, Case{"leaders_box_6", false, false, true}}) {
        const QString shown = shownIn(c.box);
        SCOPED_TRACE(c.box);
        EXPECT_EQ(shown.contains(QStringLiteral("Keptonly")), c.kept) << qPrintable(shown);
        EXPECT_EQ(shown.contains(QStringLiteral("Played")), c.played) << qPrintable(shown);
        if (c.dash)
            EXPECT_EQ(shown, QStringLiteral("-")) << "one dash row in a box with nobody";
        // A save percentage worked out from 0 shots would show as .000; it must not appear in any
        // of the four boxes.
        EXPECT_FALSE(shown.contains(QStringLiteral(".000"))) << qPrintable(shown);
    }
    Table* table = season->table();
    ASSERT_EQ(table->topLevelItemCount(), 6);
    // Columns 2 to 14 are the club counters, and with all of them at zero the first row must show
    // a dash in each.
    for (int c = 2; c < 15; ++c)
        EXPECT_EQ(table->topLevelItem(0)->text(c), QStringLiteral("-")) << c;
    for (const char* name : {"_g", "_g_g", "_ga", "_pim", "_shc"})
        EXPECT_EQ(season->findChild<QLabel*>(QLatin1String(name))->text(), QStringLiteral("-")) << name;

    // The season with its counters keeps its figures, zeros among them.
    season->yearBox()->setCurrentIndex(1);
    emit season->yearBox()->activated(1);
    settle();
    ASSERT_EQ(season->year(), 2019);
    EXPECT_EQ(season->findChild<QLabel*>(QStringLiteral("_g"))->text(), QStringLiteral("495"));
    EXPECT_NE(table->topLevelItem(0)->text(2), QStringLiteral("-"));
    // One counter is set to 0 for all clubs while the others keep their values. The season still
    // counts as recorded, so the league's total and column 10 of the club table must read "0" and
    // not a dash.
    for (CTeam* team : game->world->teams)
        for (TeamSeasonRecord* record : team->seasonRecords)
            if (record->seasonYear == 2019)
                record->statLine.statCounters[TeamCounter::ShorthandedGoals] = 0;
    // The records were changed behind the page's back, so it has to be told to read them again.
    season->updateScreen();
    EXPECT_EQ(season->findChild<QLabel*>(QStringLiteral("_shg"))->text(), QStringLiteral("0"));
    EXPECT_EQ(table->topLevelItem(0)->text(10), QStringLiteral("0"));
}

// The group box offers only the award groups the league's awards fill: the league with winners of its goalie
// award alone offers that page, and a link asking for another page shows it.
TEST_F(LeagueHistoryScreens, TheAwardsGroupBoxOffersOnlyTheGroupsWithWinners)
{
    CLeague* league = game->world->league;
    // The pointers to the league's own awards are kept in this copy, so clear() below only empties
    // the list and deletes nothing. They go back into the league at the end.
    const QList<Award*> before = league->m_lAwards;
    league->m_lAwards.clear();
    auto* goalie = new Award;
    goalie->m_nType = AWARDS_TYPE_BEST_GOALIE;
    goalie->m_sName = QStringLiteral("Goalie of the Year");
    goalie->AddWinner(2019, 0);
    auto* leadership = new Award;  // given by the league, never won yet
    leadership->m_nType = AWARDS_TYPE_LEADERSHIP;
    league->m_lAwards = {goalie, leadership};
    g_CurrentLeagueId = uint16_t(league->m_iId);
    // Group 3 is asked for, but only the goalie award has a winner, so the box has one entry and
    // the page falls back to group 1.
    base->openScreen(ScreenRequest::leagueHistoryAwards(3));
    settle();
    auto* awards = current<LeagueHistoryAwardsScreen>();
    ASSERT_NE(awards, nullptr);
    ComboBox* groups = awards->groupBox();
    ASSERT_EQ(groups->count(), 1);
    EXPECT_EQ(groups->itemText(0), QStringLiteral("Goalie Awards"));
    EXPECT_EQ(awards->awardGroup(), 1) << "the page asked for is not offered: the first one is shown";
    EXPECT_EQ(awards->table()->headerItem()->text(1), QStringLiteral("GOALIE OF THE YEAR"));

    // Before any award has a winner, the groups of the awards the league gives are offered.
    goalie->m_iWinnerRows = 0;
    awards->updateScreen();
    ASSERT_EQ(groups->count(), 2);
    EXPECT_EQ(groups->itemText(1), QStringLiteral("Misc Awards 2"));
    // Position in the box and group number differ: entry 1 is "Misc Awards 2", whose group is 3.
    // The check on awardGroup() would fail if the index were used as the group.
    groups->setCurrentIndex(1);
    emit groups->activated(1);
    settle();
    EXPECT_EQ(awards->awardGroup(), 3);
    // The page is closed before the two test awards are deleted, because it was built from them.
    // Then the league gets its own list back, before the world is torn down.
    base->closeCurrentScreen();
    settle();
    qDeleteAll(league->m_lAwards);
    league->m_lAwards = before;
}

TEST_F(LeagueHistoryScreens, ALeagueOutOfRangeGivesEmptyTablesAndDashes)
{
    // A number beyond the leagues of this world. Each page has to treat the league as missing,
    // with empty tables and dashes, and must not read past the list.
    g_CurrentLeagueId = 4711;
    base->openScreen(ScreenRequest::leagueHistoryCareer());
    settle();
    auto* seasons = current<LeagueHistoryCareerScreen>();
    ASSERT_NE(seasons, nullptr);
    EXPECT_EQ(seasons->table()->topLevelItemCount(), 0);
    for (const char* name : {"_Champ1", "_Champ1Val", "_Champ2", "_Champ3Val"}) {
        auto* label = seasons->findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QStringLiteral("-")) << name;
    }
    base->openScreen(ScreenRequest::leagueHistorySeason(2019));
    settle();
    auto* season = current<LeagueHistorySeasonScreen>();
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->yearBox()->count(), 0);
    EXPECT_EQ(season->findChild<QLabel*>(QStringLiteral("HistChamp"))->text(), QStringLiteral("-"));
    base->openScreen(ScreenRequest::leagueHistorySeasonStandings(2019));
    settle();
    auto* standings = current<LeagueHistorySeasonStandingsScreen>();
    ASSERT_NE(standings, nullptr);
    EXPECT_EQ(standings->table()->topLevelItemCount(), 0);
    // The history entries keep -1 for the league that was missing.
    base->openScreen(ScreenRequest::leagueHistoryCareer());
    settle();
    const ScreenHistoryEntry* entry = nullptr;
    // The loop keeps the last match, the latest standings entry. The pointer leads into the
    // history itself, so no page may be opened before it has been read.
    for (const ScreenHistoryEntry& e : g_ScreenHistory)
        if (e.screenId == ScreenId::LeagueHistorySeasonStandings)
            entry = &e;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(historyInt(*entry, 0, 0), -1);
    // Links naming nobody: a year link without a number, a club past the list.
    seasons = current<LeagueHistoryCareerScreen>();
    ASSERT_NE(seasons, nullptr);
    // A target without a number and a negative year must be ignored, so the same page object is
    // still open afterwards. They are checked together, before the next link leaves the page.
    seasons->openLinkSlot(QStringLiteral("Team#"));
    seasons->openLinkSlot(QStringLiteral("Season#"));
    seasons->openLinkSlot(QStringLiteral("Season#-3"));
    settle();
    EXPECT_EQ(current<LeagueHistoryCareerScreen>(), seasons);
    // A club number past the end of the list is different: the club's history page does open, and
    // it is left to that page to show that there is no such club.
    seasons->openLinkSlot(QStringLiteral("Team#9999"));
    settle();
    EXPECT_NE(current<TeamHistoryCareerScreen>(), nullptr);
}

TEST_F(LeagueHistoryScreens, TheNationalTeamsViewShowsTheTournamentsEditions)
{
    g_NationalTeamsView = true;
    g_CurrentTournamentIndex = history->tournament(LeagueHistoryWorld::kNationsCup2019)->m_iId;
    base->openScreen(ScreenRequest::leagueHistoryCareer());
    settle();
    auto* seasons = current<LeagueHistoryCareerScreen>();
    ASSERT_NE(seasons, nullptr);
    Table* table = seasons->table();
    ASSERT_EQ(table->topLevelItemCount(), 2);
    // In the national teams' view column 2 names the gold medal winner where a league's table has
    // the champion, and its link uses the target nationalteam# with the nation's number.
    EXPECT_EQ(table->headerItem()->text(2), QStringLiteral("GOLD"));
    QLabel* gold = cellLabel(table, 0, 2);
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(gold->text().contains(QStringLiteral("nationalteam#1")));
    QLabel* year = cellLabel(table, 1, 0);
    ASSERT_NE(year, nullptr);
    // A tournament's year link has its own target, NTSeason#, with the season's year behind it.
    EXPECT_TRUE(year->text().contains(QStringLiteral("NTSeason#2018")));
    follow(year);
    auto* season = current<LeagueHistorySeasonScreen>();
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->year(), 2018);
    EXPECT_EQ(season->tournament(), history->tournament(LeagueHistoryWorld::kNationsCup2018));
    EXPECT_EQ(season->table()->topLevelItemCount(), 4);
    // The season is stored as 2018 but shown as 2019, because the edition was played in the
    // spring, in the second calendar year of the season 2018/19.
    EXPECT_EQ(season->yearBox()->currentText(), QStringLiteral("2019"));
}

// A page's own selectors refresh it without handing it the selection: the national teams' view switched on or off
// meanwhile (by a menu, a link, a dialog) must not turn a league's page to a tournament or the other way round.
TEST_F(LeagueHistoryScreens, APageRefreshedByItsOwnSelectorKeepsTheLeagueOrTournamentItIsShownFor)
{
    CLeague* league = game->world->league;
    const int cup = history->tournament(LeagueHistoryWorld::kNationsCup2019)->m_iId;
    // Selects the league as the menus would. All three globals are set together, so that nothing
    // of the tournament's selection is left when a case begins.
    const auto selectLeague = [league] {
        g_NationalTeamsView = false;
        g_CurrentLeagueId = uint16_t(league->m_iId);
        g_CurrentTournamentIndex = -1;
    };
    const auto selectTournament = [cup] {
        g_NationalTeamsView = true;
        g_CurrentTournamentIndex = cup;
    };
    const struct {
        const char* name;
        ScreenRequest request;
        const char* selector;  // null: the award group box
        // In the season cases the entry differs from the year on view, so the choice really
        // changes the page: the league goes from 2019 to entry 0, 2018, and the tournament from
        // 2018 to entry 1, 2019.
        int item;
        bool tournament;  // opened in the national teams' view
    } cases[] = {
        {"a league's season", ScreenRequest::leagueHistorySeason(2019), "year_box", 0, false},
        {"a league's leaderboards", ScreenRequest::leagueHistoryLeaderboards(), "kind_box", 1, false},
        {"a league's staff index", ScreenRequest::leagueHistoryStaffIndex(), "staff_kind_box", 1, false},
        {"a league's awards", ScreenRequest::leagueHistoryAwards(0), nullptr, 0, false},  // one group offered
        {"a tournament's season", ScreenRequest::leagueHistorySeason(2018), "year_box", 1, true},
        {"a tournament's leaderboards", ScreenRequest::leagueHistoryLeaderboards(), "kind_box", 1, true},
        {"a tournament's staff index", ScreenRequest::leagueHistoryStaffIndex(), "staff_kind_box", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.tournament ? selectTournament() : selectLeague();
        base->openScreen(c.request);
        settle();
        ScreenBase* page = base->currentScreen();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->screenId(), c.request.screen);
        // The awards page has no selector name in the list and is asked for its group box
        // directly. The cast relies on the check of the screen's id just above.
        ComboBox* selector = c.selector ? page->findChild<ComboBox*>(QLatin1String(c.selector))
                                        : static_cast<LeagueHistoryAwardsScreen*>(page)->groupBox();
        ASSERT_NE(selector, nullptr);
        ASSERT_GT(selector->count(), c.item);

        // The selection is turned to the opposite of what the page was opened with, and only then
        // is the selector used. A page that read the globals on refresh would change sides here.
        c.tournament ? selectLeague() : selectTournament();
        selector->setCurrentIndex(c.item);
        emit selector->activated(c.item);
        settle();
        ASSERT_EQ(base->currentScreen(), page);
        // The awards page is judged by what it shows: the group box still visible and the first
        // column still headed SEASON. The loop then goes on with the next case, since the checks
        // below use the page's league and tournament.
        if (auto* awards = qobject_cast<LeagueHistoryAwardsScreen*>(page)) {
            EXPECT_TRUE(awards->groupBox()->isVisibleTo(awards)) << "a league's award groups";
            EXPECT_EQ(awards->table()->headerItem()->text(0), QStringLiteral("SEASON"));
            continue;
        }
        auto* shown = qobject_cast<HistoryPage*>(page);
        ASSERT_NE(shown, nullptr);
        if (c.tournament) {
            EXPECT_EQ(shown->league(), nullptr);
            EXPECT_NE(shown->tournament(), nullptr);
        } else {
            EXPECT_EQ(shown->league(), league);
            EXPECT_EQ(shown->tournament(), nullptr);
        }
    }
    // The last case leaves a tournament's page open with the league selected. The page is closed
    // first, and the league selection is then set once more, so the globals are left as SetUp had
    // them, apart from the tournament index at -1.
    base->closeCurrentScreen();
    settle();
    selectLeague();
}

TEST_F(LeagueHistoryScreens, LeagueInfoOpensTheFactSheetWhoseLinksOpenTheirScreens)
{
    base->upperArea()->OpenLeagueMenu();
    settle();
    auto* menu = base->upperArea()->findChild<TeamLeagueMenu*>(QStringLiteral("UpperAreaMenu"));
    ASSERT_NE(menu, nullptr);
    QPushButton* info = nullptr;
    // The button is only remembered here and pressed after the loop, so the list of buttons is not
    // walked while the menu may be closing.
    for (QPushButton* button : menu->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("LEAGUE (Info)"))
            info = button;
    ASSERT_NE(info, nullptr);
    info->click();
    settle();
    auto* sheet = current<LeagueDataScreen>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->league(), history->league());
    ASSERT_NE(sheet->listView(0), nullptr);
    EXPECT_TRUE(sheet->listView(0)->toHtml().contains(QStringLiteral("East")));
    EXPECT_TRUE(sheet->listView(2)->toHtml().contains(history->club(0)->name.toHtmlEscaped()));
    // A link without an award number must leave the sheet open as the same object; the link after
    // it, with a number, opens the awards page on group 0.
    sheet->openLabelLinkSlot(QUrl(QStringLiteral("award#")));
    settle();
    ASSERT_EQ(current<LeagueDataScreen>(), sheet);
    sheet->openLabelLinkSlot(QUrl(QStringLiteral("award#7")));
    settle();
    ASSERT_NE(current<LeagueHistoryAwardsScreen>(), nullptr);
    EXPECT_EQ(current<LeagueHistoryAwardsScreen>()->awardGroup(), 0);
    base->openScreen(ScreenRequest::leagueData());
    settle();
    ASSERT_NE(current<LeagueDataScreen>(), nullptr);
    // The sheet is fetched anew because the earlier pointer belongs to the one that was left for
    // the awards page.
    current<LeagueDataScreen>()->openLabelLinkSlot(QUrl(QStringLiteral("team#%1").arg(history->club(2)->id)));
    settle();
    EXPECT_EQ(g_CurrentTeam, history->club(2)->id);
    EXPECT_EQ(current<LeagueDataScreen>(), nullptr);
    // Back brings the sheet again.
    base->upperArea()->BackSlot();
    settle();
    EXPECT_NE(current<LeagueDataScreen>(), nullptr);
    // A league that is missing: dashes, empty lists.
    g_CurrentLeagueId = 4711;
    base->openScreen(ScreenRequest::leagueData());
    settle();
    ASSERT_NE(current<LeagueDataScreen>(), nullptr);
    EXPECT_EQ(current<LeagueDataScreen>()->findChild<QLabel*>(QStringLiteral("_Type"))->text(), QStringLiteral("-"));
}

TEST_F(LeagueHistoryScreens, ThePlayoffsTabsShowTheSeasonsPlayoffsAndRelegationAndAComingEditionSaysWhen)
{
    openScreen(ScreenRequest::leagueHistorySeason(2020).withStrip());
    settle();
    ASSERT_TRUE(clickTab("_leagueSeasonPlayoffs"));
    auto* playoffs = current<LeagueHistorySeasonPlayoffsScreen>();
    ASSERT_NE(playoffs, nullptr);
    EXPECT_EQ(playoffs->kind(), 0);
    EXPECT_EQ(playoffs->competition(), history->tournament(LeagueHistoryWorld::kPlayoffs));
    // The final's header row and its series.
    ASSERT_EQ(playoffs->table()->topLevelItemCount(), 2);
    // The row below the final's header gives the winner's games in column 2: 4, a series of seven
    // that has been decided.
    EXPECT_EQ(playoffs->table()->topLevelItem(1)->data(2, Qt::DisplayRole).toInt(), 4);
    ASSERT_TRUE(clickTab("_leagueSeasonRelegation"));
    // The relegation tab does not open a second page. The same object changes its kind from 0, the
    // playoffs, to 3, the relegation round, and shows the other competition.
    ASSERT_EQ(current<LeagueHistorySeasonPlayoffsScreen>(), playoffs);
    EXPECT_EQ(playoffs->kind(), 3);
    EXPECT_EQ(playoffs->competition(), history->tournament(LeagueHistoryWorld::kRelegation));
    // Back to the playoffs, whose club link opens the club's season.
    ASSERT_TRUE(clickTab("_leagueSeasonPlayoffs"));
    // Column 1 of the series row holds the link of club 0. The season it opens must be 2020, the
    // year of the playoffs page, and not simply the club's latest or first.
    follow(cellLabel(current<LeagueHistorySeasonPlayoffsScreen>()->table(), 1, 1));
    ASSERT_NE(current<TeamHistorySeasonScreen>(), nullptr);
    EXPECT_EQ(current<TeamHistorySeasonScreen>()->year(), 2020);
    EXPECT_EQ(g_CurrentTeam, history->club(0)->id);
}

TEST_F(LeagueHistoryScreens, TheNationalSeasonBoxReachesAnEditionPlayedInTheSpring)
{
    g_NationalTeamsView = true;
    g_CurrentTournamentIndex = history->tournament(LeagueHistoryWorld::kNationsCup2019)->m_iId;
    base->openScreen(ScreenRequest::leagueHistorySeason(2018));
    settle();
    auto* season = current<LeagueHistorySeasonScreen>();
    ASSERT_NE(season, nullptr);
    // The cup selected is the edition of season 2019, yet the page asked for 2018 shows the
    // earlier edition. The selection names the tournament, and the year picks the edition.
    EXPECT_EQ(season->tournament(), history->tournament(LeagueHistoryWorld::kNationsCup2018));
    auto* years = season->findChild<ComboBox*>(QStringLiteral("year_box"));
    ASSERT_NE(years, nullptr);
    ASSERT_EQ(years->count(), 2);
    EXPECT_EQ(years->currentText(), QStringLiteral("2019"));
    // The edition of May 2020, the season 2019's.
    years->setCurrentIndex(1);
    emit years->activated(1);
    settle();
    EXPECT_EQ(season->year(), 2019);
    EXPECT_EQ(season->tournament(), history->tournament(LeagueHistoryWorld::kNationsCup2019));
    EXPECT_EQ(years->currentText(), QStringLiteral("2020"));
}

TEST_F(LeagueHistoryScreens, TheSeasonStripMarksTheTabOfTheCompetitionOnView)
{
    openScreen(ScreenRequest::leagueHistorySeason(2020).withStrip());
    settle();
    // Relegation comes first and the playoffs second, so the mark has to move within one page: the
    // second round would fail if the first tab kept its mark.
    for (const char* name : {"_leagueSeasonRelegation", "_leagueSeasonPlayoffs"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(clickTab(name));
        ButtonLabel* strip = base->upperArea()->subMenuStrip;
        ASSERT_NE(strip, nullptr);
        const QString marked = strip->findChild<QPushButton*>(QLatin1String(name))->styleSheet();
        // The mark is recognised by its style sheet. It must differ from the strip's normal and
        // disabled looks and, below, from that of the other tabs.
        EXPECT_NE(marked, strip->styleNormal);
        EXPECT_NE(marked, strip->styleDisabled);
        for (const char* other : {"_leagueSeasonPlayoffs", "_leagueSeasonRelegation", "_leagueSeasonPrePlayoffs",
                                  "_leagueSeasonDraft", "_leagueSeasonStandings"})
            if (qstrcmp(other, name) != 0) {
                EXPECT_NE(strip->findChild<QPushButton*>(QLatin1String(other))->styleSheet(), marked) << other;
            }
    }
}

TEST_F(LeagueHistoryScreens, ANationalTeamEditionNotYetStartedShowsItsStartDate)
{
    // The start is moved past the present day of the game. May 2021 belongs to the season 2020,
    // the spring half of 2020/21, so the page is asked for 2020 below.
    history->tournament(LeagueHistoryWorld::kNationsCup2019)->m_dateStart = QDate(2021, 5, 1);
    g_NationalTeamsView = true;
    g_CurrentTournamentIndex = history->tournament(LeagueHistoryWorld::kNationsCup2019)->m_iId;
    base->openScreen(ScreenRequest::leagueHistorySeasonPlayoffs(2020, 0));
    settle();
    auto* playoffs = current<LeagueHistorySeasonPlayoffsScreen>();
    ASSERT_NE(playoffs, nullptr);
    // The message takes the place of the tables: the message box must be visible and the panel
    // hidden.
    ASSERT_TRUE(playoffs->messageBox()->isVisible());
    auto* text = playoffs->findChild<QLabel*>(QStringLiteral("playoffs_message_text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("The Nations Cup starts on May 1st, 2021"));
    EXPECT_FALSE(playoffs->panel()->isVisible());
}

TEST_F(LeagueHistoryScreens, ASeasonWithoutTheCompetitionSaysSoInsteadOfAnEmptyPage)
{
    // A season before the league's history began (a new world's first season asks for the one before it).
    base->openScreen(ScreenRequest::leagueHistorySeasonPlayoffs(2000, 0));
    settle();
    auto* playoffs = current<LeagueHistorySeasonPlayoffsScreen>();
    ASSERT_NE(playoffs, nullptr);
    EXPECT_EQ(playoffs->competition(), nullptr);
    ASSERT_TRUE(playoffs->messageBox()->isVisible());
    auto* text = playoffs->findChild<QLabel*>(QStringLiteral("playoffs_message_text"));
    ASSERT_NE(text, nullptr);
    // The season is written with its first year in full and the second in two digits, so 2000
    // becomes 2000/01 and keeps its leading zero.
    EXPECT_EQ(text->text(), QStringLiteral("No playoffs on record for the 2000/01 season."));
    EXPECT_FALSE(playoffs->panel()->isVisible());
}

TEST_F(LeagueHistoryScreens, ThePostSeasonsTopBarNamesTheSeasonOnViewNotThePageBefore)
{
    // The standings of 2018 are opened first only to leave that year in the top bar, so that a
    // headline which was not renewed can be told from a correct one.
    openScreen(ScreenRequest::leagueHistorySeasonStandings(2018).withStrip());
    settle();
    ASSERT_NE(current<LeagueHistorySeasonStandingsScreen>(), nullptr);
    openScreen(ScreenRequest::leagueHistorySeasonPlayoffs(2020, 0).withStrip());
    settle();
    auto* playoffs = current<LeagueHistorySeasonPlayoffsScreen>();
    ASSERT_NE(playoffs, nullptr);
    EXPECT_EQ(playoffs->year(), 2020);
    const QString shown = base->upperArea()->headlineLabel()->text();
    // The expected headline is built by the program's own functions, so the test checks the year
    // on view and not the exact markup. The second comparison rejects the year of the page before.
    EXPECT_EQ(shown, upperCaseVisibleText(leagueHeadlineLink(*game->world->league, 2020)));
    EXPECT_NE(shown, upperCaseVisibleText(leagueHeadlineLink(*game->world->league, 2018)));
}

TEST_F(LeagueHistoryScreens, AKnockoutIsDrawnAsItsBracketWhoseClubsOpenTheirSeason)
{
    CTournament& t = *history->tournament(LeagueHistoryWorld::kPlayoffs);
    // The rounds are filled before the page is opened, as the page picks bracket or table from the
    // series it finds when it is built.
    playQuarterFinals(t, game->world->teams);
    openScreen(ScreenRequest::leagueHistorySeasonPlayoffs(2020, 0).withStrip());
    settle();
    auto* playoffs = current<LeagueHistorySeasonPlayoffsScreen>();
    ASSERT_NE(playoffs, nullptr);
    ASSERT_TRUE(playoffs->bracketArea()->isVisible());
    EXPECT_FALSE(playoffs->panel()->isVisible());
    // Two conferences: the quarter-finals and the final drawn, the round of sixteen (not played) hidden.
    auto* conferences = playoffs->findChild<QWidget*>(QStringLiteral("two_conference_bracket"));
    ASSERT_NE(conferences, nullptr);
    EXPECT_TRUE(conferences->isVisible());
    // The number after r counts the rounds back from the final: r1 is the final, r2 the
    // semi-finals and r3 the quarter-finals. Round r4 is the one whose series format was set to 0.
    for (const char* name : {"2confs_r3_game1", "2confs_r3_game4", "2confs_r2_game1", "2confs_r1_game1"}) {
        auto* box = playoffs->findChild<PlayoffStandartLabel*>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_TRUE(box->isVisible()) << name;
    }
    EXPECT_FALSE(playoffs->findChild<PlayoffStandartLabel*>(QStringLiteral("2confs_r4_game1"))->isVisible());
    // No trophy picture in the game folder: the trophy's place stays empty.
    const QRegularExpression champIcon(QStringLiteral("^ChampIcon\\d$"));
    ASSERT_FALSE(playoffs->findChildren<QLabel*>(champIcon).isEmpty());
    for (QLabel* icon : playoffs->findChildren<QLabel*>(champIcon))
        EXPECT_FALSE(icon->isVisible()) << icon->objectName().toStdString();
    // A club's link in the final opens that club's season.
    auto* finalBox = playoffs->findChild<PlayoffStandartLabel*>(QStringLiteral("2confs_r1_game1"));
    auto* link = finalBox->findChild<QLabel*>(QStringLiteral("TeamAway"));
    ASSERT_NE(link, nullptr);
    // The pattern accepts Team# and team#, with or without a quote in front. Only the digits are
    // captured.
    const QRegularExpressionMatch target = QRegularExpression(QStringLiteral("href=.?[Tt]eam#(\\d+)")).match(link->text());
    ASSERT_TRUE(target.hasMatch()) << link->text().toStdString();
    // The number is read before the link is followed, because the label may be deleted with its
    // page. Which finalist stands on the away side is left open; the number read here is then
    // compared with the club that was really opened.
    const int clubId = target.captured(1).toInt();
    EXPECT_TRUE(clubId == history->club(0)->id || clubId == history->club(1)->id);
    follow(link);
    ASSERT_NE(current<TeamHistorySeasonScreen>(), nullptr);
    EXPECT_EQ(current<TeamHistorySeasonScreen>()->year(), 2020);
    EXPECT_EQ(g_CurrentTeam, clubId);

    // The game folder's trophy stands over the final.
    QDir trophies(QDir(baseFolder(DUDA_SAVEDGAMES))
                      .filePath(g_DATABASE->m_sGameFolder + QStringLiteral("/graphics/trophy_pics")));
    // The folder may not exist yet, so it is made first. The picture is written before the next
    // request, because the page looks for it when it draws the bracket, and the check above has
    // just shown that without it the place stays empty.
    ASSERT_TRUE(trophies.mkpath(QStringLiteral(".")));
    ASSERT_TRUE(rkv_test::writePng(&trophies, QStringLiteral("po_trophy.png"), QColor(212, 175, 55)));

    // With one conference the single bracket of three rounds.
    game->world->league->SetConferenceName(1, QString());
    openScreen(ScreenRequest::leagueHistorySeasonPlayoffs(2020, 0).withStrip());
    settle();
    playoffs = current<LeagueHistorySeasonPlayoffsScreen>();
    ASSERT_NE(playoffs, nullptr);
    EXPECT_TRUE(playoffs->findChild<QWidget*>(QStringLiteral("standard_bracket"))->isVisible());
    EXPECT_FALSE(playoffs->findChild<QWidget*>(QStringLiteral("two_conference_bracket"))->isVisible());
    EXPECT_TRUE(playoffs->findChild<PlayoffStandartLabel*>(QStringLiteral("r1_game1_c1_r3"))->isVisible());
    EXPECT_FALSE(playoffs->findChild<PlayoffStandartLabel*>(QStringLiteral("r1_game1"))->isVisible());
    bool shown = false;
    // It is enough that one visible icon uses the picture, since which ChampIcon is shown depends
    // on the bracket drawn. The full path in the style sheet proves that it is the picture from
    // the game folder.
    for (QLabel* icon : playoffs->findChildren<QLabel*>(champIcon))
        if (icon->isVisible() && icon->styleSheet().contains(trophies.filePath(QStringLiteral("po_trophy.png"))))
            shown = true;
    EXPECT_TRUE(shown);
}

TEST_F(LeagueHistoryScreens, ANationalEditionShowsItsGroupTablesWithItsKnockoutDrawnBelowThem)
{
    CTournament& cup = *history->tournament(LeagueHistoryWorld::kNationsCup2019);
    // Groups and knockout are both in place before the page opens: the groups give the tables, and
    // type 40 gives the semi-finals and final below them.
    drawGroups(cup);
    playNationalKnockout(cup, 40);
    g_NationalTeamsView = true;
    g_CurrentTournamentIndex = cup.m_iId;
    base->openScreen(ScreenRequest::leagueHistorySeasonPlayoffs(2019, 0));
    settle();
    auto* playoffs = current<LeagueHistorySeasonPlayoffsScreen>();
    ASSERT_NE(playoffs, nullptr);
    // The top bar names the tournament and the season on view.
    EXPECT_EQ(base->upperArea()->headlineLabel()->text(), upperCaseVisibleText(tournamentHeadlineLink(cup, 2019)));
    EXPECT_TRUE(base->upperArea()->headlineLabel()->text().contains(QStringLiteral("2019/20")));
    // The tables and the bracket scroll together.
    ASSERT_TRUE(playoffs->bracketArea()->isVisible());
    EXPECT_TRUE(playoffs->panel()->isVisible());
    // The panel with the tables is a child of the bracket's canvas, so one scroll area moves both.
    EXPECT_EQ(playoffs->panel()->parentWidget(), playoffs->bracketCanvas());
    Table* table = playoffs->table();
    // Two groups: a header row and two teams each.
    ASSERT_EQ(table->topLevelItemCount(), 6);
    QLabel* title = cellLabel(table, 0, 2);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Nations Cup Group 1"));
    EXPECT_EQ(table->topLevelItem(1)->data(0, Qt::DisplayRole).toInt(), 1);
    auto* group = playoffs->findChild<QWidget*>(QStringLiteral("group_bracket"));
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->isVisible());
    EXPECT_GT(group->y(), playoffs->panel()->geometry().bottom());
    // The canvas reaches past the lowest box, so the scroll area shows the whole bracket.
    EXPECT_GE(playoffs->bracketCanvas()->height(),
              group->y() + playoffs->findChild<PlayoffStandartLabel*>(QStringLiteral("group_r2_game2"))->geometry().bottom());
    // Type 40 uses the plain boxes: two semi-finals in r2 and the final in r1. The earlier rounds,
    // the second form of the last round and the boxes of the single bracket must stay hidden.
    for (const char* name : {"group_r2_game1", "group_r2_game2", "group_r1_game1"})
        EXPECT_TRUE(playoffs->findChild<PlayoffStandartLabel*>(QLatin1String(name))->isVisible()) << name;
    for (const char* name : {"group_r3_game1", "group_r4_game1", "group_r1-2_game1", "r1_game1"})
        EXPECT_FALSE(playoffs->findChild<PlayoffStandartLabel*>(QLatin1String(name))->isVisible()) << name;
    EXPECT_FALSE(playoffs->findChild<QWidget*>(QStringLiteral("standard_bracket"))->isVisible());

    // Type 41: three groups' tables (the third empty) and the four rounds, the last with two series, no trophy.
    playNationalKnockout(cup, 41);
    playoffs->updateScreen();
    EXPECT_EQ(table->topLevelItemCount(), 6);
    // Type 41 has its own boxes, marked "-2", for every round but the first: four games in r4,
    // then r3-2, r2-2 and r1-2, where the last holds final and third-place game. The plain boxes
    // of r3, r2 and r1 must be gone.
    for (const char* name : {"group_r4_game1", "group_r4_game4", "group_r3-2_game1", "group_r2-2_game2",
                             "group_r1-2_game1", "group_r1-2_game2"})
        EXPECT_TRUE(playoffs->findChild<PlayoffStandartLabel*>(QLatin1String(name))->isVisible()) << name;
    for (const char* name : {"group_r3_game1", "group_r2_game1", "group_r1_game1"})
        EXPECT_FALSE(playoffs->findChild<PlayoffStandartLabel*>(QLatin1String(name))->isVisible()) << name;
    for (QLabel* icon : playoffs->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^ChampIcon"))))
        EXPECT_FALSE(icon->isVisible()) << icon->objectName().toStdString();

    // A nation's link in the table opens its season.
    QLabel* leader = cellLabel(table, 1, 2);
    ASSERT_NE(leader, nullptr);
    EXPECT_TRUE(leader->text().contains(QStringLiteral("nationalteam#0")));
    follow(leader);
    ASSERT_NE(current<TeamHistorySeasonScreen>(), nullptr);
    EXPECT_EQ(current<TeamHistorySeasonScreen>()->year(), 2019);
    // Back on the page the tables stand on the canvas again.
    base->openScreen(ScreenRequest::leagueHistorySeasonPlayoffs(2019, 0));
    settle();
    playoffs = current<LeagueHistorySeasonPlayoffsScreen>();
    ASSERT_NE(playoffs, nullptr);
    // The first visit already moved the panel onto the canvas; this checks that a second opening
    // ends with the same arrangement and the same six rows.
    EXPECT_EQ(playoffs->panel()->parentWidget(), playoffs->bracketCanvas());
    EXPECT_EQ(playoffs->table()->topLevelItemCount(), 6);
}

TEST_F(LeagueHistoryScreens, AClubTableFormatShowsItsSeasonsTableAndItsKnockoutWhoseClubsOpenTheirSeason)
{
    CTournament& t = *history->tournament(LeagueHistoryWorld::kRelegation);
    // Sets the type, the records and the series before the season's strip is opened, so the
    // relegation tab finds the finished competition.
    playTableFormat(t, game->world->teams);
    openScreen(ScreenRequest::leagueHistorySeason(2020).withStrip());
    settle();
    ASSERT_TRUE(clickTab("_leagueSeasonRelegation"));
    auto* page = current<LeagueHistorySeasonPlayoffsScreen>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->competition(), &t);
    ASSERT_TRUE(page->bracketArea()->isVisible());
    EXPECT_EQ(page->panel()->parentWidget(), page->bracketCanvas());
    Table* table = page->table();
    // One header row and the six clubs, best first.
    ASSERT_EQ(table->topLevelItemCount(), 7);
    EXPECT_EQ(cellLabel(table, 0, 2)->text(), t.m_sName);
    QLabel* first = cellLabel(table, 1, 2);
    ASSERT_NE(first, nullptr);
    // Club 5 has 10 points, the most of the six, and must stand first although it was the last one
    // added as a participant.
    EXPECT_TRUE(first->text().contains(QStringLiteral("Team#%1").arg(history->club(5)->id)));
    auto* group = page->findChild<QWidget*>(QStringLiteral("group_bracket"));
    ASSERT_TRUE(group && group->isVisible());
    for (const char* name : {"group_r3_game1", "group_r3_game4", "group_r2_game1", "group_r2_game2", "group_r1_game1"})
        EXPECT_TRUE(page->findChild<PlayoffStandartLabel*>(QLatin1String(name))->isVisible()) << name;
    EXPECT_FALSE(page->findChild<PlayoffStandartLabel*>(QStringLiteral("group_r1_game2"))->isVisible());
    // The club's link in the final opens its season.
    auto* finalBox = page->findChild<PlayoffStandartLabel*>(QStringLiteral("group_r1_game1"));
    QLabel* link = nullptr;
    // The pattern "eam#" fits both Team# and team#. The last label that matches is taken, so the
    // link may be of either finalist, and only the page and its year are checked afterwards.
    for (QLabel* label : finalBox->findChildren<QLabel*>())
        if (label->text().contains(QStringLiteral("eam#")))
            link = label;
    ASSERT_NE(link, nullptr);
    follow(link);
    ASSERT_NE(current<TeamHistorySeasonScreen>(), nullptr);
    EXPECT_EQ(current<TeamHistorySeasonScreen>()->year(), 2020);
    // The table's link too.
    openScreen(ScreenRequest::leagueHistorySeasonPlayoffs(2020, 3).withStrip());
    settle();
    page = current<LeagueHistorySeasonPlayoffsScreen>();
    ASSERT_NE(page, nullptr);
    follow(cellLabel(page->table(), 1, 2));
    ASSERT_NE(current<TeamHistorySeasonScreen>(), nullptr);
    EXPECT_EQ(g_CurrentTeam, history->club(5)->id);
}

TEST_F(LeagueHistoryScreens, TheTwoConferenceBracketBringsNoScrollBarItDoesNotNeed)
{
    playQuarterFinals(*history->tournament(LeagueHistoryWorld::kPlayoffs), game->world->teams);
    openScreen(ScreenRequest::leagueHistorySeasonPlayoffs(2020, 0).withStrip());
    settle();
    auto* playoffs = current<LeagueHistorySeasonPlayoffsScreen>();
    ASSERT_NE(playoffs, nullptr);
    ASSERT_TRUE(playoffs->findChild<QWidget*>(QStringLiteral("two_conference_bracket"))->isVisible());
    // A canvas no higher than the visible area needs no scrolling. The height is checked beside
    // the bar because the bar's absence alone would not tell that the whole bracket fits.
    EXPECT_LE(playoffs->bracketCanvas()->height(), playoffs->bracketArea()->height());
    EXPECT_FALSE(playoffs->bracketArea()->verticalScrollBar()->isVisible());
}

// Runs the pages in a real window on an X server, saves a picture of each and checks its layout.
// It reuses the helpers and the world of the base fixture; run() holds the tour, and the two tests
// differ only in the size of the window.
class LeagueHistoryScreensOnX : public LeagueHistoryScreens
{
protected:
    void SetUp() override
    {
        // Skipping returns before the base SetUp is called, so no game is opened, and the base
        // TearDown stops at its null check.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
        // 1440 by 900 is the window a 1920 by 1080 screen gives; the full size is the player's choice.
        if (full) {
            fx.available = fx.screen;
            fx.resolution = QStringLiteral("1920 * 1080");
        }
        LeagueHistoryScreens::SetUp();
    }
    // Saves the window as it stands under the given name and then checks the layout of the open
    // screen. The assertion on an empty picture ends only this helper, so the tour goes on with
    // the next page.
    void picture(const QString& name)
    {
        // Gives the X server five rounds of events with waits of 20 ms, at least 100 ms together,
        // so that showing, resizing and painting are done before the window is grabbed.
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
    // One tour through the pages on a single world that changes on the way, so the order counts:
    // the playoffs are pictured as a table before the quarter-finals are played, and the club
    // pages before the national teams' view is switched on.
    void run()
    {
        // The window's size goes into each file name, so the pictures of the two tests lie side by
        // side and do not overwrite each other.
        const QString size = QStringLiteral("%1x%2").arg(fx.window()->width()).arg(fx.window()->height());
        openScreen(ScreenRequest::leagueHistoryCareer().withStrip());
        settle();
        picture(QStringLiteral("league_history_seasons_%1.png").arg(size));
        openScreen(ScreenRequest::leagueHistorySeason(2019).withStrip());
        settle();
        picture(QStringLiteral("league_history_season_%1.png").arg(size));
        openScreen(ScreenRequest::leagueHistorySeasonStandings(2018).withStrip());
        settle();
        picture(QStringLiteral("league_history_standings_%1.png").arg(size));
        openScreen(ScreenRequest::leagueHistorySeasonPlayoffs(2020, 0).withStrip());
        settle();
        picture(QStringLiteral("league_history_playoffs_%1.png").arg(size));
        playQuarterFinals(*history->tournament(LeagueHistoryWorld::kPlayoffs), game->world->teams);
        // Another page is opened in between, so the playoffs page is entered again after the
        // series were changed and not merely left standing.
        openScreen(ScreenRequest::leagueHistorySeasonStandings(2018).withStrip());
        settle();
        openScreen(ScreenRequest::leagueHistorySeasonPlayoffs(2020, 0).withStrip());
        settle();
        picture(QStringLiteral("league_history_bracket_conferences_%1.png").arg(size));
        // The name is kept and put back after the picture of the single bracket, so the later
        // pages again show a league with two conferences.
        const QString west = game->world->league->GetConferenceName(1);
        game->world->league->SetConferenceName(1, QString());
        openScreen(ScreenRequest::leagueHistorySeasonPlayoffs(2020, 0).withStrip());
        settle();
        picture(QStringLiteral("league_history_bracket_single_%1.png").arg(size));
        game->world->league->SetConferenceName(1, west);
        g_NationalTeamsView = true;
        g_CurrentTournamentIndex = history->tournament(LeagueHistoryWorld::kNationsCup2019)->m_iId;
        openScreen(ScreenRequest::leagueHistoryCareer().withStrip());
        settle();
        picture(QStringLiteral("league_history_tournament_%1.png").arg(size));
        CTournament& cup = *history->tournament(LeagueHistoryWorld::kNationsCup2019);
        drawGroups(cup);
        playNationalKnockout(cup, 40);
        openScreen(ScreenRequest::leagueHistorySeasonPlayoffs(2019, 0).withStrip());
        settle();
        picture(QStringLiteral("league_history_groups_%1.png").arg(size));
        // The same edition is turned from type 40 to type 41; the helper empties the early rounds
        // itself, so the groups need not be drawn again.
        playNationalKnockout(cup, 41);
        openScreen(ScreenRequest::leagueHistorySeason(2019).withStrip());
        settle();
        openScreen(ScreenRequest::leagueHistorySeasonPlayoffs(2019, 0).withStrip());
        settle();
        picture(QStringLiteral("league_history_groups_four_rounds_%1.png").arg(size));
        // The view must be off before the club pages that follow, or they would be opened for the
        // tournament instead of the league.
        g_NationalTeamsView = false;
        playTableFormat(*history->tournament(LeagueHistoryWorld::kRelegation), game->world->teams);
        openScreen(ScreenRequest::leagueHistorySeason(2020).withStrip());
        settle();
        openScreen(ScreenRequest::leagueHistorySeasonPlayoffs(2020, 3).withStrip());
        settle();
        picture(QStringLiteral("league_history_table_format_%1.png").arg(size));
        openScreen(ScreenRequest::leagueData().withStrip());
        settle();
        picture(QStringLiteral("league_data_%1.png").arg(size));
        openScreen(ScreenRequest::leagueHistoryAwards(0).withStrip());
        settle();
        picture(QStringLiteral("league_history_awards_%1.png").arg(size));
        openScreen(ScreenRequest::leagueHistoryLeaderboards().withStrip());
        settle();
        // The goalie boards are the second kind in the box. The emitted signal makes the page
        // refill before the picture is taken.
        if (auto* kind = base->currentScreen()->findChild<ComboBox*>(QStringLiteral("kind_box"))) {
            kind->setCurrentIndex(1);
            emit kind->activated(1);
            settle();
        }
        picture(QStringLiteral("league_history_goalie_boards_%1.png").arg(size));
    }
    // Read in SetUp, so a derived class has to set it earlier, in its constructor.
    bool full = false;
};

// The same tour in the full window of a 1920 by 1080 screen. Google Test builds the fixture object
// before it calls SetUp, so a flag set in the constructor is seen in time.
class LeagueHistoryScreensFullOnX : public LeagueHistoryScreensOnX
{
protected:
    LeagueHistoryScreensFullOnX() { full = true; }
};

TEST_F(LeagueHistoryScreensOnX, At1440x900)
{
    // The size is asserted before the tour starts: with another window size the pictures would
    // carry other names, and the layout checks would speak for a size nobody asked about.
    ASSERT_EQ(fx.window()->size(), QSize(1440, 900));
    run();
}

TEST_F(LeagueHistoryScreensFullOnX, At1920x1080)
{
    ASSERT_EQ(fx.window()->size(), QSize(1920, 1080));
    run();
}

}  // namespace
