// The game report and the in-game player card on fixture games: the sheet of a played game against its record and
// the post-game box score, the rows that open a card, the card's pages for a skater and a goalie with and without
// fog of war, and the career page that leaves the player's totals alone. The pictures are taken in the whole window
// by the match day's flow (tests/ui/shell).
#include "ui/screens/matchday/game_report_screen.h"

#include "app/matchday/box_score_sections.h"
#include "database/database.h"
#include "engine/sim.h"
#include "app/navigation/app_globals.h"
#include "foundation/settings.h"
#include "support/sim_game_world.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "ui/screens/matchday/game_report_playerstats_screen.h"
#include "ui/screens/player/player_info_screen.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/game.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Plays games in a fixture league and compares what the game report and the player card show with
// the recorded game. A test calls makeHost first, because both screens are children of that host,
// then plays a game and stores it in sim.game before buildReport or buildCard, whose screens are
// handed no game. Each builder drops the other's screen, so a report and a card are not alive
// together. The constructor swaps the program's globals for the fixture's own settings and
// manager, and the destructor puts them back, so nothing leaks into the next test.
class GameReportTest : public ::testing::Test, protected rkv_test::SimGameWorld
{
protected:
    // The globals are saved in the initialiser list, before the body overwrites them. The fixture
    // world is a base class and so already built, which lets the body read its teams.
    GameReportTest()
        : m_previousSettings(g_CSettings), m_previousManager(g_CurrentManagerIndex),
          m_previousContent{g_ContentWidth, g_ContentHeight, g_WindowWidth}
    {
        settings.autosave_frequency = 4;  // never
        // This points into the fixture itself, so the destructor has to restore the old pointer
        // before the member goes.
        g_CSettings = &programSettings;
        manager = new CPersonal;
        // The size is read before the append, so the id is also the manager's position in the
        // list: with three people listed he gets id 3 and lands at index 3.
        manager->id = g_PersonalList.size();
        manager->job = JOB_GM_HEAD_COACH;
        // The tests play game (1, 0), which puts this first club on the away side.
        manager->teamId = world.teams.at(0)->id;
        manager->humanManager = true;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = manager->id;
    }
    ~GameReportTest() override
    {
        // The screens go before their host. A QWidget deletes its children, so with the host gone
        // first the two pointers would delete the screens a second time.
        card.reset();
        report.reset();
        host.reset();
        // The list holds a plain pointer and does not own the manager, so he is taken out before
        // he is deleted.
        g_PersonalList.removeAll(manager);
        delete manager;
        g_CurrentManagerIndex = m_previousManager;
        g_CSettings = m_previousSettings;
        g_ContentWidth = m_previousContent[0];
        g_ContentHeight = m_previousContent[1];
        g_WindowWidth = uint16_t(m_previousContent[2]);
    }

    // Starts afresh with an empty host of the given size. The old screens are deleted first,
    // because assigning the new host destroys the old one and its children with it. The size
    // globals follow the host, so code that lays out by them and code that asks the parent widget
    // agree.
    void makeHost(int width = 1280, int height = 768)
    {
        card.reset();
        report.reset();
        host = std::make_unique<QWidget>();
        host->resize(width, height);
        g_ContentWidth = width;
        g_ContentHeight = height;
        g_WindowWidth = uint16_t(width);
    }
    // The returned pointer is borrowed and lasts until the next builder or makeHost call. In a
    // loop the new report is constructed before reset deletes the previous one, so for that moment
    // the host has both as children.
    GameReportScreen* buildReport()
    {
        card.reset();
        report.reset(new GameReportScreen(host.get()));
        return report.get();
    }
    GameReportPlayerstatsScreen* buildCard(int playerId)
    {
        report.reset();
        // Unlike in buildReport, the old card is deleted before the new one is constructed, so the
        // host never holds two cards.
        card.reset();
        card.reset(new GameReportPlayerstatsScreen(host.get(), playerId));
        return card.get();
    }

    // The tables of a box of the sheet, in the order they were built.
    QList<Table*> tablesOf(int box) const
    {
        // Needs a report built before. A missing box gives an empty list, so the caller's check of
        // the size fails instead of a null pointer being followed.
        BackgroundLabel* b = report->sheet()->box(box);
        return b ? b->findChildren<Table*>(QString(), Qt::FindDirectChildrenOnly) : QList<Table*>();
    }

    // A player of the game with the wanted position kind, of the home side.
    CPlayer* playerOfGame(const Game& game, bool goalie) const
    {
        // The comparison of the two flags picks the kind: for a goalie IsSkater() is false and
        // goalie is true, so they differ and he passes, while a skater gives true and true and is
        // passed over. The first match wins and null entries are skipped.
        for (CPlayer* player : game.m_lPlayers)
            if (player && player->IsSkater() != goalie && player->GameIsHome)
                return player;
        // Callers assert on this before they use the player.
        return nullptr;
    }

    // Members are destroyed in reverse order, so the guard and the folders outlast the settings
    // and the widgets declared below them.
    rkv_test::ConnectionGuard guard;
    rkv_test::ScopedProgramFolders folders;
    CSettings programSettings;
    CPersonal* manager = nullptr;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<GameReportScreen> report;
    std::unique_ptr<GameReportPlayerstatsScreen> card;

private:
    CSettings* m_previousSettings;
    int32_t m_previousManager;
    // Content width, content height and window width, in that order; the destructor reads them
    // back by position.
    int m_previousContent[3];
};

}  // namespace

TEST_F(GameReportTest, TheSheetOfAPlayedGameEqualsItsRecordAndThePostGameBoxScore)
{
    makeHost();
    // Several seeds give different games, so the agreement does not rest on one lucky result.
    for (uint32_t seed : {3u, 11u, 29u}) {
        SCOPED_TRACE(seed);
        Game* game = play(1, 0, seed);
        ASSERT_TRUE(game->m_bPlayed);
        // Set before the report is built, since the screen's constructor receives only its parent.
        sim.game = game;
        GameReportScreen* screen = buildReport();
        EXPECT_EQ(screen->button()->text(), "CONTINUE");
        EXPECT_EQ(screen->teamId(), int(world.teams.at(0)->id)) << "the manager's club plays away";
        const BoxScore after = boxScore(world.league->m_iId, game->m_iId, -1, false);
        ASSERT_TRUE(after.found);

        // The two bold labels of the final box are the scores, away before home.
        const QList<QLabel*> goals =
            screen->sheet()->box(ScrollBoxLabel::kFinal)->findChildren<QLabel*>(QStringLiteral("subject_label_bold"));
        ASSERT_EQ(goals.size(), 2);
        EXPECT_EQ(goals.at(0)->text().toInt(), game->m_nAwayGoals);
        EXPECT_EQ(goals.at(1)->text().toInt(), game->m_nHomeGoals);

        // The skater and goalie tables hold the post-game box score's players in its order, with their ids.
        const QList<Table*> skaters = tablesOf(ScrollBoxLabel::kPlayerSummary);
        const QList<Table*> goalies = tablesOf(ScrollBoxLabel::kGoalieSummary);
        ASSERT_EQ(skaters.size(), 2);
        ASSERT_EQ(goalies.size(), 2);
        // The side constant serves as an index into the tables of the sheet and into the box score
        // alike, so the sheet has to build its tables in the order of those constants.
        for (int side : {kBoxScoreAway, kBoxScoreHome}) {
            ASSERT_EQ(skaters.at(side)->topLevelItemCount(), after.skaters[side].rows.size());
            ASSERT_GT(skaters.at(side)->topLevelItemCount(), 0);
            for (int r = 0; r < skaters.at(side)->topLevelItemCount(); ++r) {
                QTreeWidgetItem* item = skaters.at(side)->topLevelItem(r);
                // Column 23 carries the player's id in the user role, apart from the displayed
                // text. Comparing it row by row checks the order as well as the set of players.
                EXPECT_EQ(item->data(23, Qt::UserRole).toInt(), after.skaters[side].playerIds.at(r));
                EXPECT_EQ(item->data(5, Qt::DisplayRole).toInt(), after.skaters[side].rows.at(r).at(5).value.toInt());
            }
            ASSERT_EQ(goalies.at(side)->topLevelItemCount(), after.goalies[side].rows.size());
        }

        // Goal rows of the period summaries: one per goal of periods and overtimes.
        int goalRows = 0;
        int recordGoals = 0;
        const BoxScore sheet = runningGameBoxScore(screen->leagueIndex());
        for (const BoxScorePeriodSummary& period : sheet.periods)
            goalRows += period.goals.size();
        // The conditional binds more loosely than the && chain, so a null event, another kind or a
        // period above 4 adds 0. Goals in periods 1, 3, 4 and 5 would count as 3.
        for (const GameEvent* event : game->m_lEvents)
            recordGoals += event && event->m_nKind == 2 && event->m_nPeriod <= 4 ? 1 : 0;
        EXPECT_EQ(goalRows, recordGoals);
        EXPECT_EQ(sheet.scoring.cells[kBoxScoreAway], after.scoring.cells[kBoxScoreAway]);
        EXPECT_EQ(sheet.scoring.cells[kBoxScoreHome], after.scoring.cells[kBoxScoreHome]);
        EXPECT_EQ(sheet.powerPlayOpportunities[kBoxScoreAway], after.powerPlayOpportunities[kBoxScoreAway]);
        EXPECT_EQ(sheet.powerPlayOpportunities[kBoxScoreHome], after.powerPlayOpportunities[kBoxScoreHome]);

        // Two refreshes leave one sheet in one scroll area, as tall as its content.
        screen->updateScreen();
        screen->updateScreen();
        // A refresh that added a sheet instead of replacing it would leave three here: one from
        // the build and two from the refreshes.
        EXPECT_EQ(screen->findChildren<ScrollBoxGameLabel*>().size(), 1);
        EXPECT_EQ(screen->findChildren<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
        EXPECT_EQ(screen->sheet()->height(), screen->sheet()->contentHeight);
        // Keeps the equality above from passing on a sheet that is nearly empty.
        EXPECT_GT(screen->sheet()->contentHeight, 600);
    }
}

TEST_F(GameReportTest, ARowClickOpensItsPlayerOnlyFromTheFirstColumnAndOnlyForAPlayerWhoExists)
{
    makeHost();
    Game* game = play(1, 0, 5);
    sim.game = game;
    GameReportScreen* screen = buildReport();
    // The clicks below are emitted as signals straight from the table, so the host need not be
    // shown.
    QSignalSpy opened(screen, &GameReportScreen::playerStatsAsked);
    const QList<Table*> skaters = tablesOf(ScrollBoxLabel::kPlayerSummary);
    ASSERT_FALSE(skaters.isEmpty());
    Table* table = skaters.first();
    QTreeWidgetItem* row = table->topLevelItem(0);
    ASSERT_NE(row, nullptr);
    // A marker that is no player's id: if it is still there later, the refused clicks did not
    // touch the selection.
    g_SelectedPlayerId = -7;
    // A real player's row but the second column, so the column alone is the reason for refusal.
    emit table->itemClicked(row, 1);
    EXPECT_EQ(opened.count(), 0);
    // The table owns the new item. Its id is unset and would read as 0 through toInt(), so this
    // click must not be taken for one on player 0.
    auto* empty = new QTreeWidgetItem(table);
    emit table->itemClicked(empty, 0);
    empty->setData(23, Qt::UserRole, 500000);
    emit table->itemClicked(empty, 0);
    EXPECT_EQ(opened.count(), 0) << "no id, or the id of nobody";
    EXPECT_EQ(g_SelectedPlayerId, -7);
    emit table->itemClicked(row, 0);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toInt(), row->data(23, Qt::UserRole).toInt()) << "the card asked is the row's player's";
    EXPECT_EQ(g_SelectedPlayerId, row->data(23, Qt::UserRole).toInt());
}

TEST_F(GameReportTest, TheCardShowsEveryPageOfASkaterAndAGoalieAndHidesTheRatingsUnderFogOfWar)
{
    makeHost();
    Game* game = play(1, 0, 9);
    sim.game = game;
    const int pagesInTabOrder[] = {
        GameReportPlayerstatsScreen::ProfilePage,     GameReportPlayerstatsScreen::RatingsPage,
        GameReportPlayerstatsScreen::ScoutingPage,    GameReportPlayerstatsScreen::ContractPage,
        GameReportPlayerstatsScreen::SeasonStatsPage, GameReportPlayerstatsScreen::GameByGamePage,
        GameReportPlayerstatsScreen::CareerStatsPage, GameReportPlayerstatsScreen::HistoryPage};
    for (bool goalie : {false, true}) {
        for (bool fog : {false, true}) {
            SCOPED_TRACE(goalie ? "goalie" : "skater");
            SCOPED_TRACE(fog ? "fog of war" : "open");
            // Set before the card is built, because the ratings tab is checked right after
            // construction.
            settings.blind_mode = fog;
            CPlayer* player = playerOfGame(*game, goalie);
            ASSERT_NE(player, nullptr);
            GameReportPlayerstatsScreen* shown = buildCard(player->GetId());
            EXPECT_EQ(shown->page(), GameReportPlayerstatsScreen::ProfilePage);
            EXPECT_EQ(shown->tab(GameReportPlayerstatsScreen::RatingsPage)->isEnabled(), !fog);
            // The tab row: the return button, then the eight tabs left to right in their order.
            int left = shown->returnButton()->geometry().right();
            // The left bound moves to the right edge of the tab just checked, so overlapping or
            // swapped tabs fail: after a tab ending at x = 100 the next must start at 101 or
            // later.
            for (int page : pagesInTabOrder) {
                QPushButton* tab = shown->tab(page);
                ASSERT_NE(tab, nullptr);
                EXPECT_GT(tab->x(), left);
                left = tab->geometry().right();
                EXPECT_EQ(tab->objectName(), "tab_first");
            }
            // The card has to keep the player it was built for; pages that read the global would
            // now show another id.
            g_SelectedPlayerId = -1;  // selected elsewhere meanwhile
            for (int page : pagesInTabOrder) {
                // Under fog of war the ratings tab is disabled. A click() on a disabled button
                // does nothing, so the page check would see the previous page and fail.
                if (!shown->tab(page)->isEnabled())
                    continue;
                shown->tab(page)->click();
                EXPECT_EQ(shown->pages()->page(), page);
                EXPECT_EQ(shown->pages()->playerId(), player->GetId());
                // The chosen tab is compared with one that is not chosen: the profile tab with
                // history, any other with profile.
                const int other = page == GameReportPlayerstatsScreen::ProfilePage
                                      ? GameReportPlayerstatsScreen::HistoryPage
                                      : GameReportPlayerstatsScreen::ProfilePage;
                EXPECT_NE(shown->tab(page)->styleSheet(), shown->tab(other)->styleSheet()) << "the chosen tab stands out";
            }
            // The career page of a goalie keeps his own columns whatever the view choice says.
            shown->tab(GameReportPlayerstatsScreen::CareerStatsPage)->click();
            auto* view = shown->pages()->findChild<QComboBox*>(QStringLiteral("CareerStatsView"));
            auto* split = shown->pages()->findChild<QComboBox*>(QStringLiteral("CareerGameType"));
            ASSERT_NE(view, nullptr);
            ASSERT_NE(split, nullptr);
            EXPECT_EQ(split->count(), 3) << "regular season, playoffs, pre-season";
            EXPECT_EQ(view->isEnabled(), !goalie);
        }
    }
}

TEST_F(GameReportTest, TheCareerPageLeavesThePlayersTotalsAsTheyWere)
{
    makeHost();
    Game* game = play(1, 0, 13);
    sim.game = game;
    CPlayer* player = playerOfGame(*game, false);
    ASSERT_NE(player, nullptr);
    // Known figures, 17 goals in 5 games, replace whatever the game left, so a page that added
    // season lines into the player's own totals would show up as a change.
    player->EditSkaterTotals().Clear();
    player->EditSkaterTotals().Goals = 17;
    player->EditSkaterTotals().GamesPlayed = 5;
    // Copied as numbers, since a reference to the totals would change along with them and hide the
    // difference.
    const int goals = player->SkaterTotals().Goals;
    const int games = player->SkaterTotals().GamesPlayed;
    GameReportPlayerstatsScreen* shown = buildCard(player->GetId());
    shown->tab(GameReportPlayerstatsScreen::CareerStatsPage)->click();
    EXPECT_EQ(player->SkaterTotals().Goals, goals);
    EXPECT_EQ(player->SkaterTotals().GamesPlayed, games);
    EXPECT_GT(games, 0);
}

TEST_F(GameReportTest, TheCardsTabsWearTheColoursOfTheSideHePlaysForInTheGame)
{
    makeHost();
    Game* game = play(1, 0, 17);
    sim.game = game;
    CPlayer* player = playerOfGame(*game, false);
    ASSERT_NE(player, nullptr);
    CTeam* club = CTeam::get(player->GetTeamId());
    ASSERT_NE(club, nullptr);
    club->primaryColour = QColor(0x10, 0x20, 0x30);
    // Builds a new card at each call, so that the style reflects the game type and colours at that
    // moment. The string is returned by value and outlives the card.
    const auto tabStyle = [this, player] {
        return buildCard(player->GetId())->tab(GameReportPlayerstatsScreen::HistoryPage)->styleSheet();  // a tab not chosen
    };
    EXPECT_TRUE(tabStyle().contains(QStringLiteral("#102030"))) << "a club game: his club's colours";

    // The same game as a national teams' game: its ids number the national teams, and he plays for his side's.
    std::vector<std::unique_ptr<CTeam>> nationals;
    // One team for each id from 0 up to the larger of the two, so that list position and id agree:
    // ids 4 and 7 need eight teams.
    const int sides = std::max(game->GetHomeTeamId(), game->GetAwayTeamId()) + 1;
    // With entries already in the list the appended teams would not sit at the index of their id,
    // and the clear() below would drop teams that are not the test's.
    ASSERT_TRUE(g_NationalTeamList.isEmpty());
    for (int i = 0; i < sides; ++i) {
        nationals.push_back(std::make_unique<CTeam>());
        nationals.back()->id = i;
        nationals.back()->teamType = TEAM_TYPE_NATIONAL;
        // The blue part grows with the id, so every team has its own colour: team 1 gets #a01123.
        // This tells the home side's colours from the opponent's.
        nationals.back()->primaryColour = QColor(0xA0, 0x11, 0x22 + i);
        nationals.back()->secondaryColour = QColor(0xEE, 0xEE, 0xEE);
        g_NationalTeamList.append(nationals.back().get());
    }
    // The type is changed just while the card is built and is then restored, because the game
    // still belongs to the fixture world.
    const uint16_t type = game->m_nType;
    game->m_nType = GAME_NATIONAL_TOURNAMENT;
    const QString national = tabStyle();
    game->m_nType = type;
    // The list holds plain pointers to teams owned by this test, so it is emptied before they are
    // destroyed at the end of the scope.
    g_NationalTeamList.clear();
    // The home id is the right one because playerOfGame picks from the home side.
    const QString side = QColor(0xA0, 0x11, 0x22 + game->GetHomeTeamId()).name();
    EXPECT_TRUE(national.contains(side)) << qPrintable(national);
    EXPECT_FALSE(national.contains(QStringLiteral("#102030"))) << "not his club's";
}
