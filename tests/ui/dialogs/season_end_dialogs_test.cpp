// The season's end for the manager in the real window, offscreen: the continue driver's run to 30 June opens the
// season summary once (score, awards, rating points), a retirement from the MANAGER menu hires successors and keeps
// the career in "user_stats.dat" and on the start screen's rankings, the achievement popup walks its queues, and
// the achievement card grids at 0, 3 and 4 cards. On the X server every page is grabbed at both window sizes.
#include "app/navigation/dialog_request.h"
#include "app/navigation/app_globals.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/shell/screen_base.h"
#include "database/database.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "news/achievements.h"
#include "services/online_backend.h"
#include "sim/continue_driver.h"
#include "sim/manager_season_score.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/achievement_dialog.h"
#include "ui/dialogs/end_of_career_dialog.h"
#include "ui/dialogs/end_of_season_dialog.h"
#include "ui/dialogs/question_dialog.h"
#include "ui/navigation/menus/manager_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/start/achievements_screen.h"
#include "ui/screens/start/start_screen.h"
#include "ui/widgets/achievement_cards.h"
#include "ui/widgets/season_score_label.h"
#include "ui/widgets/table.h"
#include "world/game_settings.h"
#include "world/hist_challenges.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/user_career.h"
#include "world/world_state.h"

#include <QtCore/QFile>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

using rkv_test::FixtureWorld;

// A small open game near the end of its season: four clubs, the human manager of the first with a strong regular
// season, a most valuable player of the league and a best-GM award, and free staff to succeed him.
class SeasonEndGame
{
public:
    // The steps build on each other: rosters before the search for a skater, the date before the
    // staff whose birth dates are counted from it, and the manager's index before the posts and
    // the award that store it. The season is named by its first year, so season 2030 puts the date
    // at 25 June 2031, five days before the season's last day.
    SeasonEndGame() : world(4)
    {
        world.generateRosters(5);
        world.readyForGames();
        world.league->m_bPlayable = true;
        season = g_WorldState->current_year;
        g_WorldState->current_date = QDate(season + 1, 6, 25);
        manager = addStaff(JOB_GM_HEAD_COACH, world.teams.at(0)->id, 30);
        manager->humanManager = true;
        manager->coachGames = false;
        manager->nationalTeamId = -1;
        // Taken right after addStaff(), before the two free staff members are appended, so that it
        // points at the manager.
        managerIndex = g_PersonalList.size() - 1;
        // The club stores places in g_PersonalList, not pointers. One man holds both posts here,
        // so his retirement leaves two to fill.
        world.teams.at(0)->generalManagerId = managerIndex;
        world.teams.at(0)->headCoachId = managerIndex;
        auto* record = new StaffSeasonRecord;
        record->year = uint16_t(season);
        record->teamId = uint16_t(manager->teamId);
        record->leagueId = uint16_t(world.league->m_iId);
        record->gameKind = 1;
        // 52 wins, 22 losses and 8 overtime losses make the 82 games. That is 52 * 2 + 8 = 112 of
        // 164 points, or .683, well over the .600 that the score test counts on.
        record->wins = 52;
        record->losses = 22;
        record->overtimeLosses = 8;
        record->gamesPlayed = 82;
        record->managerOfYear = true;
        manager->seasonRecords.append(record);
        // One free general manager and one free head coach, team -1, so that each post of a
        // retiring manager has a candidate.
        addStaff(JOB_GENERAL_MANAGER, -1, 40);
        addStaff(JOB_HEAD_COACH, -1, 40);
        g_CurrentManagerIndex = managerIndex;
        g_CurrentLeagueId = uint16_t(world.league->m_iId);

        // The first skater of the second club, so the award goes to a player who is not the
        // manager's. Goalies are passed over because the season line added below is a skater's.
        for (CPlayer* player : world.rosterOf(world.teams.at(1)))
            if (player->IsSkater()) {
                mvp = player;
                break;
            }
        auto* line = new SkaterSeasonLine;
        line->year = uint16_t(season);
        line->leagueId = uint16_t(world.league->m_iId);
        line->gameKind = 1;
        line->gamesPlayed = 80;
        // 31 goals and 42 assists give the 73 points that the award card is expected to show.
        line->goals = 31;
        line->assists = 42;
        mvp->SkaterSeasonLines.append(line);
        auto* award = new Award;
        award->m_nType = AWARDS_TYPE_MVP;
        // A long name, as some leagues give their trophies: the card shows it whole.
        award->m_sName = QStringLiteral("Most Valuable Player of the Regular Season");
        // A player award stores the player's id, while the manager award below stores a place in
        // g_PersonalList. Mixing the two up would name the wrong winner.
        award->AddWinner(season, mvp->GetId());
        world.league->m_lAwards.append(award);
        auto* gm = new Award;
        gm->m_nType = AWARDS_TYPE_BEST_GM;
        gm->m_sName = QStringLiteral("Executive of the Year");
        gm->AddWinner(season, managerIndex);
        world.league->m_lAwards.append(gm);

        database.CreateGameFolders();
        database.m_bGameLoaded = true;
        // The global points at a member of this object, so the destructor has to clear it before
        // the member dies.
        g_DATABASE = &database;
        g_GameSettings->autosave_frequency = 4;  // never
        g_GameSettings->ignore_games = true;
        // Scores kept from an earlier test would otherwise pass for ones made by this game's own
        // run.
        clearManagerSeasonScores();
    }
    // The body runs before the members are destroyed, so the world and its league are still there
    // while the awards are freed. Both lists are emptied after qDeleteAll(), since the world's own
    // clean-up must not meet dead pointers in them.
    ~SeasonEndGame()
    {
        g_DATABASE = nullptr;
        clearManagerSeasonScores();
        qDeleteAll(world.league->m_lAwards);
        world.league->m_lAwards.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_CurrentManagerIndex = -1;
    }

    // The id is the size of the list before the append, and so equals the person's place in it:
    // the first one gets 0. The pointer returned stays owned by g_PersonalList, which the
    // destructor of this class frees.
    CPersonal* addStaff(int job, int teamId, uint16_t reputation)
    {
        auto* person = new CPersonal;
        person->id = g_PersonalList.size();
        person->job = job;
        person->teamId = teamId;
        person->reputation = reputation;
        person->active = true;
        person->contractYears = 2;
        person->birthDate = g_WorldState->current_date.addYears(-44);
        // managerRating() gives a reference to the r-th rating. All start at 10, which is the base
        // for the 12, 10 and 11 expected after the points are spent.
        for (int r = 0; r < kManagerRatingCount; ++r)
            managerRating(*person, r) = 10;
        g_PersonalList.append(person);
        return person;
    }

    // Declared before the database, so it is built first and destroyed last.
    FixtureWorld world;
    DATABASE database{QStringLiteral("Season End Game.lg")};
    CPersonal* manager = nullptr;
    CPlayer* mvp = nullptr;
    int managerIndex = -1;
    int season = 0;
};

// The shell starts first, then the game is put into the globals, and then the window is told to
// take it up. The tests drive it through the top bar and the dialogs' own buttons. The game object
// lives until the pages that show it are gone.
class SeasonEndWindow : public ::testing::Test
{
protected:
    // An invalid size, the default, takes the shell's usual start. Whatever dialog the start
    // opened is closed and deleted, so the first dialog a test sees is its own. The game must
    // exist before createGame(), and the bar is fetched after it.
    void startWindow(const QSize& size = QSize())
    {
        window = size.isValid() ? fx.startForWindow(size) : fx.start();
        ASSERT_TRUE(window);
        base = fx.baseScreen();
        base->closeDialog();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        game = std::make_unique<SeasonEndGame>();
        base->createGame();
        bar = base->upperArea();
        ASSERT_TRUE(bar);
    }
    void SetUp() override { startWindow(); }
    void TearDown() override
    {
        // Reached with no window when the start failed or when the test was skipped, since
        // TearDown() runs in those cases too.
        if (!window)
            return;
        // Dialogs and pages are closed and their deferred deletes delivered before the game goes,
        // because they show its players, staff and league. The careers are a global list outside
        // the game and are freed separately.
        base->closeDialog();
        base->closeCurrentScreen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        game.reset();
        clearUserCareers(g_UserCareerList);
        fx.stop();
    }

    // Delivers deferred deletes alone; other posted events and timers are left for the event loop.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Takes null, so the result of a failed cast can be passed in. The answer is null then, as it
    // is for a dialog without an OK button.
    QPushButton* okOf(QWidget* dialog) const
    {
        return dialog ? dialog->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")) : nullptr;
    }

    rkv_test::ShellFixture fx;
    Main* window = nullptr;
    BaseScreen* base = nullptr;
    UpperArea* bar = nullptr;
    std::unique_ptr<SeasonEndGame> game;
};

TEST_F(SeasonEndWindow, TheRunToTheLastDayRevealsTheScoreTheAwardsAndSpendsThePoints)
{
    // A month from 25 June would reach well into July, so ending on 30 June shows that the run was
    // stopped and did not simply run out.
    bar->ProgressWorld(PROGRESS_MONTH);
    settle();
    ASSERT_EQ(g_WorldState->current_date, QDate(game->season + 1, 6, 30)) << "the season's last day stops the run";
    // Counts all summaries under the base screen: a second one beneath the current dialog would
    // not show up in currentDialog().
    const QList<EndOfSeasonDialog*> dialogs = base->findChildren<EndOfSeasonDialog*>();
    ASSERT_EQ(dialogs.size(), 1) << "the summary opens once";
    EndOfSeasonDialog* dialog = dialogs.first();
    EXPECT_EQ(base->currentDialog(), dialog);
    EXPECT_FALSE(g_GameSettings->stop_season_end) << "disarmed until a day advance arms it again";
    auto* header = dialog->findChild<QLabel*>(QStringLiteral("dialog_header"));
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->text().endsWith(QStringLiteral("Season Summary")));
    EXPECT_TRUE(header->text().startsWith(QStringLiteral("%1/").arg(game->season)));

    const ManagerSeasonScore* score = managerSeasonScore(game->managerIndex);
    ASSERT_NE(score, nullptr) << "the season was scored by the day advance";
    ASSERT_TRUE(score->hasRecord);
    // The total is also written into the manager's season record, which is what his career is
    // later summed from.
    EXPECT_EQ(game->manager->seasonRecords.first()->score, score->total);
    // A copy, because score points at the live entry and its pointsLeft goes down as points are
    // spent.
    const uint16_t points = score->pointsLeft;
    ASSERT_GE(points, 3) << "Manager of the Year, a winning season and .600 give at least 18";

    // CONTINUE while the categories appear only finishes the reveal.
    SeasonScoreLabel* page = dialog->scorePage();
    // The categories appear one after another, so the reveal must still be running here; otherwise
    // the next click would already turn the page.
    ASSERT_FALSE(page->isFinished());
    okOf(dialog)->click();
    EXPECT_EQ(dialog->stage(), EndOfSeasonDialog::ScoreStage);
    EXPECT_TRUE(page->isFinished());
    EXPECT_EQ(page->shownCategories(), kSeasonScoreCategories);
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("_season_total"))->text(), QString::number(score->total));
    // The icons are numbered in one sequence, the positive rows first and the negative ones after
    // them.
    for (int c = 0; c < kSeasonScorePositiveRows + kSeasonScoreNegativeRows; ++c) {
        const QLabel* icon = page->findChild<QLabel*>(QStringLiteral("score_icon_%1").arg(c));
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(!icon->pixmap(Qt::ReturnByValue).isNull()) << "category " << c << " shown";
    }
    EXPECT_EQ(score->pointsLeft, points) << "no point lost by hurrying";

    // The second OK turns the page, since the first one was used up on finishing the reveal.
    okOf(dialog)->click();
    ASSERT_EQ(dialog->stage(), EndOfSeasonDialog::AwardsStage);
    EXPECT_TRUE(dialog->awardsPage()->isVisible());
    // The league has two awards for this season, the most valuable player's and the best GM's, and
    // one card is expected.
    EXPECT_EQ(dialog->awardsPage()->cardCount(), 1) << "the best GM gets no card";
    bool winnerShown = false;
    for (const QLabel* label : dialog->awardsPage()->findChildren<QLabel*>())
        winnerShown = winnerShown || (label->text() == game->mvp->GetFullName() && label->isVisible());
    EXPECT_TRUE(winnerShown);
    // 31 + 42 = 73 points in 80 games. The season line never sets a plus/minus, hence the 0.
    bool figuresShown = false;
    for (const QLabel* label : dialog->awardsPage()->findChildren<QLabel*>())
        figuresShown = figuresShown || label->text() == QStringLiteral("GP: 80 Points: 73 +/-: 0");
    EXPECT_TRUE(figuresShown);

    okOf(dialog)->click();
    ASSERT_EQ(dialog->stage(), EndOfSeasonDialog::PointsStage);
    QLabel* pointsPage = dialog->pointsPage();
    ASSERT_TRUE(pointsPage->isVisible());
    auto button = [pointsPage](const QString& name) { return pointsPage->findChild<QPushButton*>(name); };
    // Traced from 10: add_0 twice gives 12; add_4 gives 11, the first sub_4 gives 10 and returns
    // the point, the second changes nothing; add_13 gives 11. Two points and one point stay spent,
    // so pointsLeft falls by 3.
    button(QStringLiteral("add_0"))->click();
    button(QStringLiteral("add_0"))->click();
    button(QStringLiteral("add_4"))->click();
    button(QStringLiteral("sub_4"))->click();
    button(QStringLiteral("sub_4"))->click();  // not below its start value
    button(QStringLiteral("add_13"))->click();
    EXPECT_EQ(game->manager->negotiating, 12);
    EXPECT_EQ(game->manager->coachingGoalies, 10);
    EXPECT_EQ(game->manager->motivation, 11);
    EXPECT_EQ(score->pointsLeft, points - 3);
    EXPECT_EQ(pointsPage->findChild<QLabel*>(QStringLiteral("_negotiating"))->text(), QStringLiteral("12"));

    // Leaving the page closes the dialog and sets the remaining points to 0, and that 0 is why the
    // summary opened again below has no points page.
    okOf(dialog)->click();
    settle();
    EXPECT_EQ(base->currentDialog(), nullptr);
    EXPECT_TRUE(base->findChildren<EndOfSeasonDialog*>().isEmpty());
    EXPECT_EQ(score->pointsLeft, 0) << "points not spent are dropped";
    EXPECT_EQ(game->manager->negotiating, 12) << "the spent points stay";

    // Opened again (the same season): the score is the same, and no points are offered a second time.
    base->openDialog(DialogRequest::endOfSeason(game->world.league->m_iId));
    auto* again = qobject_cast<EndOfSeasonDialog*>(base->currentDialog());
    ASSERT_NE(again, nullptr);
    // With the reveal finished by hand, the first OK goes straight to the awards and the second
    // one closes the dialog.
    again->scorePage()->hurry();
    okOf(again)->click();
    okOf(again)->click();
    settle();
    EXPECT_EQ(base->currentDialog(), nullptr) << "after the awards the dialog closes";
    EXPECT_EQ(game->manager->seasonRecords.first()->score, score->total);
}

TEST_F(SeasonEndWindow, ARetirementFromTheManagerMenuHiresSuccessorsAndKeepsTheCareer)
{
    // The whole chain runs on real clicks: menu entry, question, summary, and then the OK that
    // retires him, fills the posts and writes the file. Each step is settled before the next
    // dialog is looked up.
    bar->OpenManagerMenu();
    settle();
    auto* menu = bar->findChild<ManagerMenu*>(QStringLiteral("UpperAreaMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->retireEntry()->isVisible());
    menu->retireEntry()->click();
    settle();
    auto* question = qobject_cast<QuestionDialog*>(base->currentDialog());
    ASSERT_NE(question, nullptr);
    okOf(question)->click();
    settle();
    auto* career = qobject_cast<EndOfCareerDialog*>(base->currentDialog());
    ASSERT_NE(career, nullptr) << "the question gives way to the summary";
    QStringList lines;
    for (const QLabel* label : career->findChildren<QLabel*>(QStringLiteral("subject_label")))
        lines << label->text();
    // No day is advanced in this test, so the season was never scored and its record still has 0.
    EXPECT_TRUE(lines.contains(QStringLiteral("Your final score is 0.")));
    // The 8 overtime losses have no place in the sentence, which is why 52 and 22 do not add up to
    // 82.
    EXPECT_TRUE(lines.contains(QStringLiteral("You have achieved 52 wins and 22 loses in 82 regular season games.")));
    // The one title comes from the managerOfYear flag on the season record, not from the awards of
    // the league.
    EXPECT_TRUE(lines.contains(
        QStringLiteral("During your career you have won 0 Championships and 1 Manager of the Year titles.")));

    okOf(career)->click();
    settle();
    EXPECT_EQ(base->currentDialog(), nullptr) << "written without a message";
    EXPECT_TRUE(game->manager->staffRetired);
    const CTeam* club = game->world.teams.at(0);
    // An index of at least 0 means the post is filled, and one other than the manager's means that
    // it is not filled by him again. Who was hired is left open.
    EXPECT_GE(club->generalManagerId, 0);
    EXPECT_NE(club->generalManagerId, game->managerIndex);
    EXPECT_GE(club->headCoachId, 0);
    EXPECT_NE(club->headCoachId, game->managerIndex);

    const QString path = fx.user + QStringLiteral("/database/user_stats.dat");
    ASSERT_TRUE(QFile::exists(path));
    // Read into a list of its own, so the checks see what is in the file and not what
    // g_UserCareerList still holds. The entries belong to this test, which frees them below.
    QList<UserCareer*> read;
    ASSERT_TRUE(readUserStatsFile(read));
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.first()->name, game->manager->GetFullName());
    clearUserCareers(read);

    base->openStartScreen(false);
    settle();
    auto* start = qobject_cast<StartScreen*>(base->currentScreen());
    ASSERT_NE(start, nullptr);
    auto* table = start->page(StartScreen::Page::Rankings)->findChild<Table*>(QStringLiteral("NoHover"));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->topLevelItemCount(), 1);
    EXPECT_EQ(table->topLevelItem(0)->text(0), game->manager->GetFullName());
    // arg() replaces both marks with the same year, so season 2030 reads "2030-2030": the career
    // began and ended in one season.
    EXPECT_EQ(table->topLevelItem(0)->text(2), QStringLiteral("%1-%1").arg(game->season));
    EXPECT_EQ(table->topLevelItem(0)->text(3), QStringLiteral("1"));
    // The games of the single season record.
    EXPECT_EQ(table->topLevelItem(0)->text(6), QStringLiteral("82"));
}

TEST_F(SeasonEndWindow, TheCareerEndStopOpensTheSummaryAndItsOkRetiresTheManager)
{
    // Thirty-five seasons in the trade: on 1 July the career is over.
    auto* first = new StaffSeasonRecord(*game->manager->seasonRecords.first());
    first->year = uint16_t(game->season - 35);
    game->manager->seasonRecords.prepend(first);
    g_WorldState->current_date = QDate(game->season + 1, 7, 1);
    // A week is asked for, but the stop comes before the first day is played, so the date must
    // still be 1 July.
    bar->ProgressWorld(PROGRESS_WEEK);
    settle();
    auto* career = qobject_cast<EndOfCareerDialog*>(base->currentDialog());
    ASSERT_NE(career, nullptr) << "the career-end stop opens the summary";
    EXPECT_EQ(g_WorldState->current_date, QDate(game->season + 1, 7, 1)) << "the run stopped before the day";
    okOf(career)->click();
    settle();
    EXPECT_TRUE(game->manager->staffRetired);
    ASSERT_EQ(g_UserCareerList.size(), 1);
    // The two season records are counted, not the thirty-five years between them.
    EXPECT_EQ(sumCareer(g_UserCareerList.first()->seasons).seasons, 2);
    EXPECT_TRUE(QFile::exists(fx.user + QStringLiteral("/database/user_stats.dat")));
}

// Stands in for the online service: always signed in, and it keeps each index it is sent, in
// order, so a test can see both what was reported and how often.
class CountingBackend : public OnlineBackend
{
public:
    bool isAuthenticated() const override { return true; }
    void awardAchievement(const QString& index) override { sent << index; }
    QStringList sent;
};

TEST_F(SeasonEndWindow, ThePopupShowsAChallengeThenEachAchievementOnce)
{
    CountingBackend backend;
    // The global now points at a local object, so it is set back to null before the test ends.
    ONLINE_BACKEND = &backend;
    auto* challenge = new CHistChallenges;
    challenge->id = 0;
    challenge->title = QStringLiteral("Rebuild the Harbour Kings");
    challenge->description = QStringLiteral("Win a title within five seasons.");
    g_HistChallengeList.append(challenge);
    g_GameSettings->hist_challenge = challenge;
    g_CompletedChallengeQueue = {0};
    // Entries are places in g_AchievementList. 4000 lies outside it and sits between two good
    // ones, so the test shows that it is passed over without ending the walk.
    g_NewAchievementQueue = {2, 4000, 5};

    // With true the completed challenge comes first, and the achievements follow on the same
    // popup.
    base->openDialog(DialogRequest::achievements(true));
    auto* popup = qobject_cast<AchievementDialog*>(base->currentDialog());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->challengeCard()->isVisible());
    EXPECT_FALSE(popup->achievementCard()->isVisible());
    okOf(popup)->click();
    // Confirming the challenge takes it off the game, so the settings hold no pointer to it when
    // it is deleted below.
    EXPECT_EQ(g_GameSettings->hist_challenge, nullptr);
    EXPECT_TRUE(popup->achievementCard()->isVisible());
    EXPECT_EQ(popup->achievementCard()->findChild<QLabel*>(QStringLiteral("AchievementsHeader"))->text(),
              g_AchievementList.at(2)->title);
    okOf(popup)->click();
    EXPECT_EQ(popup->achievementCard()->findChild<QLabel*>(QStringLiteral("AchievementsHeader"))->text(),
              g_AchievementList.at(5)->title)
        << "an index outside the list is skipped";
    okOf(popup)->click();
    settle();
    EXPECT_EQ(base->currentDialog(), nullptr);
    // Neither the challenge nor the bad index is reported, and 2 and 5 are sent once each in the
    // order of the queue.
    EXPECT_EQ(backend.sent, (QStringList{"2", "5"}));
    EXPECT_TRUE(g_NewAchievementQueue.isEmpty());
    ONLINE_BACKEND = nullptr;
    // Taken off the list before it is deleted, because this test made it and the list must not
    // keep a dead pointer.
    g_HistChallengeList.removeAll(challenge);
    delete challenge;
}

TEST_F(SeasonEndWindow, TheCardGridsAtZeroThreeAndFourCards)
{
    // Copies the pointers, not the achievements. The loop deletes just the cards it made itself,
    // so the real list can be put back unchanged.
    QList<CAchievements*> kept = g_AchievementList;
    // From the start screen (here the GAME menu's, over the open game): BACK leads there again. From the game's own
    // pages it leads back to the page (the front office pages' test).
    base->openDialog(DialogRequest::startScreenFromGame());
    settle();
    ASSERT_NE(qobject_cast<StartScreen*>(base->currentScreen()), nullptr);
    // No card, exactly one full row of three, and one card more than a row.
    for (int count : {0, 3, 4}) {
        SCOPED_TRACE(count);
        QList<CAchievements*> list;
        for (int i = 0; i < count; ++i) {
            auto* a = new CAchievements;
            a->title = QStringLiteral("Card %1").arg(i);
            a->description = QStringLiteral("A description long enough to wrap over two lines of the card.");
            list.append(a);
        }
        // Replaced before the screen is opened, since the number of cards on it is expected to
        // follow the list.
        g_AchievementList = list;

        base->openScreen(ScreenRequest::byId(ScreenId::Achievements));
        settle();
        auto* screen = qobject_cast<AchievementsScreen*>(base->currentScreen());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->screenId(), ScreenId::Achievements);
        EXPECT_FALSE(bar->isVisible()) << "without the top bar";
        const QList<AchievementInfoLabel*> cards = screen->findChildren<AchievementInfoLabel*>();
        EXPECT_EQ(cards.size(), count);
        auto* container = screen->findChild<QLabel*>(QStringLiteral("transparent"));
        ASSERT_NE(container, nullptr);
        // Whole-number division: 0 cards give 140, 3 give 290, and 4 also give 290, because 4 / 3
        // is 1.
        EXPECT_EQ(container->height(), 140 + 150 * (count / 3));
        if (count == 4) {
            // The fourth card starts the second row: at the left edge, one step of 150 down. The
            // size is compared again so that a missing card fails the check and is not
            // dereferenced.
            EXPECT_EQ(cards.size() == 4 ? screen->findChild<AchievementInfoLabel*>(QStringLiteral("achievement_card_3"))->pos()
                                        : QPoint(),
                      QPoint(0, 150));
        }

        // BACK leads to the start screen.
        QPushButton* back = nullptr;
        // Several buttons share the name "action_button", so BACK is picked by its text.
        for (QPushButton* b : screen->findChildren<QPushButton*>(QStringLiteral("action_button")))
            back = b->text() == QLatin1String("BACK") ? b : back;
        ASSERT_NE(back, nullptr);
        back->click();
        settle();
        auto* start = qobject_cast<StartScreen*>(base->currentScreen());
        ASSERT_NE(start, nullptr);
        QWidget* page = start->page(StartScreen::Page::Achievements);
        auto* content = page->findChild<QLabel*>(QStringLiteral("transparent"));
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(page->findChildren<AchievementInfoLabel*>().size(), count);
        // The start screen's page rounds rows up: 3 cards give (3 + 2) / 3 = 1 row and 140, 4 give
        // 6 / 3 = 2 rows and 280. An empty list has a height of its own, 94.
        EXPECT_EQ(content->height(), count == 0 ? 94 : 140 * ((count + 2) / 3)) << "every row whole";
        qDeleteAll(list);
        // The entries have just been deleted, so the global list must let go of them as well.
        g_AchievementList.clear();
    }
    g_AchievementList = kept;
    base->openStartScreen(false);
}

}  // namespace

namespace {

// Every page of the season's end on the X server at both window sizes, kept as pictures and checked for widgets
// outside their parents, overlapping boxes and empty labels.
class SeasonEndOnX : public SeasonEndWindow, public ::testing::WithParamInterface<QSize>
{
protected:
    // Replaces the base class's SetUp(), so a skipped run never opens a window. The platform is
    // checked first because Qt names its X11 plugin "xcb", and any other one, such as offscreen,
    // ends the test here.
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
        startWindow(GetParam());
    }

    // The picture is of the whole window, while the layout check covers just the widget passed in.
    // Pass false for layoutCheck to keep the picture without judging the layout.
    void grab(QWidget* checked, const QString& name, bool layoutCheck = true)
    {
        // Five rounds of events with 20 ms between them, about a tenth of a second, give layouts,
        // timers and repaints time to finish before the picture is taken.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        const QPixmap picture = window->grab();
        ASSERT_FALSE(picture.isNull());
        // The page and the size are both in the name, so the two runs do not overwrite each other:
        // "score" at the first size becomes season_end_score_1920x1080.png.
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/') +
                             QStringLiteral("season_end_%1_%2x%3.png")
                                 .arg(name)
                                 .arg(GetParam().width())
                                 .arg(GetParam().height());
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        if (layoutCheck) {
            const QStringList problems = rkv_test::layoutProblems(checked);
            EXPECT_TRUE(problems.isEmpty()) << name.toStdString() << ":\n" << problems.join('\n').toStdString();
        }
    }
};

// One long walk through a single game, so each step starts from what the one before left: the run
// to the season's end, the popups, the end of the career, and then the pages reached from the
// menus.
TEST_P(SeasonEndOnX, EveryPageOfTheSeasonsEnd)
{
    // The pictures and layout checks mean little at another size, so the test ends here if the
    // window did not get the one it asked for.
    ASSERT_EQ(window->size(), GetParam());
    bar->ProgressWorld(PROGRESS_MONTH);
    settle();
    auto* summary = qobject_cast<EndOfSeasonDialog*>(base->currentDialog());
    ASSERT_NE(summary, nullptr);
    // Finishes the reveal, so the picture shows all categories and the next OK turns the page.
    summary->scorePage()->hurry();
    grab(summary, QStringLiteral("score"));
    okOf(summary)->click();
    grab(summary, QStringLiteral("awards"));
    {
        const QStringList cut = rkv_test::cutTexts(summary);
        // Only the long award name is looked for among the cut texts; other shortened lines do not
        // fail the test.
        for (const QString& line : cut)
            EXPECT_FALSE(line.contains(QLatin1String("Most Valuable Player"))) << qPrintable(line);
        // A second look at the same name from the other side: a header label must carry the full
        // text, not a shortened one.
        bool titled = false;
        for (QLabel* label : summary->findChildren<QLabel*>(QStringLiteral("BoxHeaderLabel")))
            titled = titled || label->text() == QStringLiteral("Most Valuable Player of the Regular Season");
        EXPECT_TRUE(titled);
    }
    okOf(summary)->click();
    ASSERT_EQ(summary->stage(), EndOfSeasonDialog::PointsStage);
    // One point is spent, so the page is pictured with a rating already raised.
    summary->pointsPage()->findChild<QPushButton*>(QStringLiteral("add_1"))->click();
    grab(summary, QStringLiteral("points"));
    okOf(summary)->click();
    settle();

    g_NewAchievementQueue = {3};
    base->openDialog(DialogRequest::achievements(false));
    grab(base->currentDialog(), QStringLiteral("achievement_popup"));
    // Closed without OK, so the popup's own walk through the queue is not carried out; both queues
    // are emptied by hand below.
    base->closeDialog();
    settle();
    auto* challenge = new CHistChallenges;
    challenge->id = 40;
    challenge->title = QStringLiteral("Rebuild the Harbour Kings");
    challenge->description = QStringLiteral("Take the Harbour Kings from last place to a title within five seasons.");
    g_HistChallengeList.append(challenge);
    g_CompletedChallengeQueue = {0};
    base->openDialog(DialogRequest::achievements(true));
    // The historical quick start's logos are no part of this game: the challenge card's icon stays empty.
    grab(base->currentDialog(), QStringLiteral("challenge_popup"), false);
    base->closeDialog();
    settle();
    g_CompletedChallengeQueue.clear();
    g_NewAchievementQueue.clear();
    g_HistChallengeList.removeAll(challenge);
    delete challenge;

    base->openDialog(DialogRequest::endOfCareer());
    grab(base->currentDialog(), QStringLiteral("end_of_career"));
    // This OK really retires the manager, which gives the rankings page pictured later a career to
    // list. It also means that the manager menu below is opened after his retirement.
    okOf(base->currentDialog())->click();
    settle();

    // MANAGER > Achievements over the game's page, and its BACK to that page.
    bar->OpenManagerMenu();
    settle();
    auto* menu = bar->findChild<ManagerMenu*>(QStringLiteral("UpperAreaMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->achievementsEntry()->isVisible());
    // Pictured without the layout check, unlike the achievements screen that its entry opens next.
    grab(menu, QStringLiteral("manager_menu"), false);
    menu->achievementsEntry()->click();
    settle();
    ASSERT_NE(qobject_cast<AchievementsScreen*>(base->currentScreen()), nullptr);
    grab(base->currentScreen(), QStringLiteral("achievements_from_game"));
    for (QPushButton* b : base->currentScreen()->findChildren<QPushButton*>(QStringLiteral("action_button")))
        if (b->text() == QLatin1String("BACK"))
            b->click();
    settle();
    // BACK returns to the game's page here, where the top bar is shown; from the start screen it
    // leads to the start screen instead.
    EXPECT_TRUE(bar->isVisible());
    grab(base->currentScreen(), QStringLiteral("back_from_achievements"), false);

    // The GAME menu's road to the start screen over the open game, without the top bar.
    base->openDialog(DialogRequest::startScreenFromGame());
    settle();
    auto* start = qobject_cast<StartScreen*>(base->currentScreen());
    ASSERT_NE(start, nullptr);
    start->ShowAchievements();
    grab(start->page(StartScreen::Page::Achievements), QStringLiteral("start_achievements"));
    start->ShowRankings();
    grab(start->page(StartScreen::Page::Rankings), QStringLiteral("start_rankings"));
    // The same screen as the one opened from the manager menu, this time reached from the start
    // screen, so it is pictured under a second name.
    base->openScreen(ScreenRequest::byId(ScreenId::Achievements));
    settle();
    grab(base->currentScreen(), QStringLiteral("achievements_screen"));
    base->openStartScreen(false);
}

// Runs the walk twice, once on a 16:9 window and once on a smaller 16:10 one.
INSTANTIATE_TEST_SUITE_P(WindowSizes, SeasonEndOnX, ::testing::Values(QSize(1920, 1080), QSize(1440, 900)));

}  // namespace
