// The human manager's season score made when the world reaches the season's last day, once, and the rating points
// it gives; his retirement into the user's careers and their file.
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "sim/day_advance.h"
#include "sim/manager_retirement.h"
#include "sim/manager_season_score.h"
#include "support/fixture_world.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/user_career.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// Gives each test a small world on 28 June with its own sim, settings and event calendar behind
// the globals. The tests add their managers through addManager and move the date with
// AdvanceWorldDate, so two advances reach 30 June.
class ManagerSeasonScoreTest : public ::testing::Test
{
protected:
    // The initialiser list notes the old globals before the body replaces them, which lets the
    // destructor put them back for whatever test runs next.
    ManagerSeasonScoreTest()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousCalendar(leagueEventCalendar())
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        settings.autosave_frequency = 4;
        setLeagueEventCalendar(&events);
        // The scores are kept outside the fixture, so one left by an earlier test could otherwise
        // answer for a manager at the same index.
        clearManagerSeasonScores();
        // The world's year stays at the year the season began, while the date moves into the next
        // calendar year: season 2020 would end on 30 June 2021.
        season = g_WorldState->current_year;
        // The last days of the season that began in the world's year.
        g_WorldState->current_date = QDate(season + 1, 6, 28);
    }
    // Members are destroyed after this body, so the globals must be pointed back here, before sim,
    // settings and events go away. The persons are deleted here too, as g_PersonalList owns them.
    ~ManagerSeasonScoreTest() override
    {
        clearManagerSeasonScores();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_CurrentManagerIndex = -1;
        setLeagueEventCalendar(m_previousCalendar);
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    // A human manager of club 0 with a regular season of that record.
    CPersonal* addManager(int wins, int losses, int overtimeLosses, bool managerOfYear)
    {
        // The new person belongs to g_PersonalList, so a test must not delete the returned
        // pointer.
        auto* person = new CPersonal;
        person->job = JOB_GM_HEAD_COACH;
        person->teamId = world.teams.at(0)->id;
        person->humanManager = true;
        person->active = true;
        person->birthDate = g_WorldState->current_date.addYears(-45);
        auto* record = new StaffSeasonRecord;
        record->year = uint16_t(season);
        record->teamId = uint16_t(person->teamId);
        record->leagueId = uint16_t(world.league->m_iId);
        // Kind 1 is the regular season; the retirement test below uses kind 5 for play-offs.
        record->gameKind = 1;
        record->wins = uint16_t(wins);
        record->losses = uint16_t(losses);
        record->overtimeLosses = uint16_t(overtimeLosses);
        record->gamesPlayed = uint16_t(wins + losses + overtimeLosses);
        record->managerOfYear = managerOfYear;
        person->seasonRecords.append(record);
        g_PersonalList.append(person);
        // A manager's index is his place in g_PersonalList, so this holds only because he was just
        // appended. Staff that a test adds earlier shift it.
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        return person;
    }

    FixtureWorld world;
    CSim sim;
    GameSettings settings;
    QList<LeagueEvent*> events;
    int season = 0;

private:
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    QList<LeagueEvent*>* m_previousCalendar;
};

TEST_F(ManagerSeasonScoreTest, TheSeasonIsScoredOnceWhenTheWorldReachesItsLastDay)
{
    CPersonal* manager = addManager(50, 20, 12, true);
    const int index = g_CurrentManagerIndex;
    CTeam* club = world.teams.at(0);
    // The count is taken before the advances because the club may already have records; the test
    // then looks for exactly one more.
    const int teamRecords = club->seasonRecords.size();

    AdvanceWorldDate();
    EXPECT_EQ(managerSeasonScore(index), nullptr) << "29 June is not the season's end";
    AdvanceWorldDate();
    ASSERT_EQ(g_WorldState->current_date, QDate(season + 1, 6, 30));
    // managerSeasonScore only looks a score up and gives null if there is none, so a result here
    // proves that the day advance did the scoring.
    const ManagerSeasonScore* score = managerSeasonScore(index);
    ASSERT_NE(score, nullptr) << "scored without any dialog being shown";
    EXPECT_TRUE(score->hasRecord);
    // Manager of the Year 1, a winning season 3, .683 of the points 4; no play-offs in the fixture league (-2).
    EXPECT_EQ(score->categories[0], 1);
    EXPECT_EQ(score->categories[2], 3);
    // 50 wins at two points and 12 overtime losses at one make 112 of the 164 points possible in
    // 82 games, which is .683.
    EXPECT_EQ(score->categories[3], 4);
    EXPECT_EQ(score->categories[7], 0);
    EXPECT_EQ(score->categories[9], 0);
    // The total is rebuilt from the base and every category, so categories not checked by value
    // above still have to add up.
    int sum = kSeasonScoreBase;
    for (int c : score->categories)
        sum += c;
    EXPECT_EQ(score->total, sum);
    // The score is also written into the manager's own season record, where it outlasts the score
    // object.
    const StaffSeasonRecord* record = manager->seasonRecords.first();
    EXPECT_EQ(record->score, score->total);
    EXPECT_EQ(score->careerBefore, 0);
    EXPECT_EQ(score->pointsLeft, ratingPointsForScore(score->total));
    ASSERT_EQ(club->seasonRecords.size(), teamRecords + 1) << "the club's season is closed with the score";
    EXPECT_EQ(club->seasonRecords.last()->seasonYear, season);

    // Asked again (a second run on the same day, the dialog's page): nothing is added twice.
    scoreManagerSeasonsAtSeasonEnd();
    // This compares pointers: scoring again must hand back the stored object, not an equal new
    // one.
    EXPECT_EQ(scoreManagerSeason(index), score);
    EXPECT_EQ(record->score, score->total);
    EXPECT_EQ(club->seasonRecords.size(), teamRecords + 1);
}

TEST_F(ManagerSeasonScoreTest, AScoreOfAClosedWorldNeverStandsForTheNextWorldsManager)
{
    addManager(50, 20, 12, true);
    const int index = g_CurrentManagerIndex;
    AdvanceWorldDate();
    AdvanceWorldDate();
    ASSERT_NE(managerSeasonScore(index), nullptr);
    // The game is closed and another loaded: its manager may sit at the same place, even at the same address (as
    // this one does), on the same season's last day. The closed world's score is not his.
    noteWorldClosed();  // as DATABASE::CloseGame does
    // Index, person and date are all unchanged, so only the closing of the world can have made the
    // lookup come back empty.
    EXPECT_EQ(managerSeasonScore(index), nullptr);
    const ManagerSeasonScore* again = scoreManagerSeason(index);
    ASSERT_NE(again, nullptr) << "his own season is scored afresh";
    EXPECT_EQ(managerSeasonScore(index), again);
}

TEST_F(ManagerSeasonScoreTest, NoHumanManagerOrNoClubScoresNothing)
{
    // Indexes outside the list, below and above, must give null rather than be used to reach a
    // person.
    EXPECT_EQ(scoreManagerSeason(-1), nullptr);
    EXPECT_EQ(scoreManagerSeason(5), nullptr);
    CPersonal* manager = addManager(10, 30, 0, false);
    manager->humanManager = false;
    EXPECT_EQ(scoreManagerSeason(g_CurrentManagerIndex), nullptr);
    manager->humanManager = true;
    // A human manager without a club differs from no manager at all: he gets a score object, but
    // one with no record and a total of 0. His existing season record stays untouched.
    manager->teamId = -1;
    const ManagerSeasonScore* score = scoreManagerSeason(g_CurrentManagerIndex);
    ASSERT_NE(score, nullptr);
    EXPECT_FALSE(score->hasRecord);
    EXPECT_EQ(score->total, 0);
    EXPECT_EQ(score->pointsLeft, 0);
    EXPECT_EQ(manager->seasonRecords.first()->score, 0);
}

TEST(RatingPoints, AFifthOfAPositiveScore)
{
    // The fraction is dropped, so 23 gives 4 and 4 gives 0. The -7 row needs a floor at zero,
    // since plain integer division by 5 would give -1.
    const struct
    {
        int total;
        int points;
    } cases[] = {{4, 0}, {5, 1}, {23, 4}, {0, 0}, {-7, 0}, {100, 20}};
    for (const auto& c : cases)
        EXPECT_EQ(ratingPointsForScore(c.total), c.points) << c.total;
}

TEST(RatingPoints, SpendingStaysWithinTwentyAndTheStartValues)
{
    CPersonal manager;
    for (int r = 0; r < kManagerRatingCount; ++r)
        managerRating(manager, r) = 10;
    // One rating already stands at the upper limit, so a refused raise can be told apart from a
    // lack of points.
    managerRating(manager, 3) = 20;
    ManagerSeasonScore score;
    score.pointsLeft = 3;
    EXPECT_FALSE(raiseRating(score, manager, 0)) << "nothing moves before the points are offered";
    // Opening the offer notes the present ratings as start values, the floor that lowerRating may
    // not go below.
    openRatingPoints(score, manager);

    EXPECT_FALSE(raiseRating(score, manager, 3)) << "a rating at 20 does not rise";
    EXPECT_EQ(score.pointsLeft, 3);
    // A raise costs one point and a lowering returns it: the points run 3, 2, 1, 2, 3 while the
    // rating goes 10, 11, 12, 11, 10. The fifth call is refused because the rating is back at its
    // start.
    EXPECT_TRUE(raiseRating(score, manager, 0));
    EXPECT_TRUE(raiseRating(score, manager, 0));
    EXPECT_TRUE(lowerRating(score, manager, 0));
    EXPECT_TRUE(lowerRating(score, manager, 0));
    EXPECT_FALSE(lowerRating(score, manager, 0)) << "never below its start value";
    EXPECT_EQ(managerRating(manager, 0), 10);
    EXPECT_EQ(score.pointsLeft, 3);

    // Each of these three ratings goes from 10 to 11, which uses up the 3 points.
    for (int r : {5, 6, 7})
        EXPECT_TRUE(raiseRating(score, manager, r));
    EXPECT_EQ(score.pointsLeft, 0);
    EXPECT_FALSE(raiseRating(score, manager, 8)) << "all points spent";
    EXPECT_TRUE(lowerRating(score, manager, 7));
    EXPECT_EQ(score.pointsLeft, 1);

    openRatingPoints(score, manager);
    EXPECT_FALSE(lowerRating(score, manager, 5) && managerRating(manager, 5) < 10)
        << "a second offer keeps the first start values";
    // Closing ends the offer for good: the points go to 0, and a later raise is refused.
    closeRatingPoints(score);
    EXPECT_EQ(score.pointsLeft, 0) << "unspent points are dropped";
    EXPECT_FALSE(raiseRating(score, manager, 8));
    EXPECT_EQ(managerRating(manager, 13), 10);
}

// The custom-data folder in a temporary folder for the careers' file.
class RetirementTest : public ManagerSeasonScoreTest
{
protected:
    RetirementTest()
    {
        m_previousFolders = g_FolderList;
        // An entry can only be assigned by index if it exists, so the list is first filled with
        // empty strings up to the custom-data place.
        while (g_FolderList.size() <= DUDA_CUST_DATA)
            g_FolderList.append(QString());
        g_FolderList[DUDA_CUST_DATA] = dir.path();
        clearUserCareers(g_UserCareerList);
    }
    // The folder list is restored before the member dir removes its folder, and the base
    // destructor then frees the persons.
    ~RetirementTest() override
    {
        clearUserCareers(g_UserCareerList);
        g_FolderList = m_previousFolders;
    }

    // Adds a person without a club, whom a club can hire for the given job when its manager
    // retires.
    CPersonal* addFreeStaff(int job)
    {
        auto* person = new CPersonal;
        person->job = job;
        person->teamId = -1;
        person->reputation = 40;
        person->active = true;
        person->birthDate = g_WorldState->current_date.addYears(-40);
        g_PersonalList.append(person);
        return person;
    }

    QTemporaryDir dir;

private:
    QStringList m_previousFolders;
};

TEST_F(RetirementTest, TheClubHiresSuccessorsAndTheCareerIsWrittenWhole)
{
    addFreeStaff(JOB_GENERAL_MANAGER);
    addFreeStaff(JOB_HEAD_COACH);
    CPersonal* manager = addManager(40, 30, 12, false);
    // The copy has the same 40 wins and 82 games under another kind, so a sum that wrongly counted
    // play-offs would show 80 and 164.
    auto* playoffs = new StaffSeasonRecord(*manager->seasonRecords.first());
    playoffs->gameKind = 5;
    manager->seasonRecords.append(playoffs);
    const int index = g_CurrentManagerIndex;
    CTeam* club = world.teams.at(0);
    // He holds both posts, so his retirement leaves two vacancies, and each must go to somebody
    // else.
    club->generalManagerId = index;
    club->headCoachId = index;

    const RetirementResult result = retireHumanManager(index);
    ASSERT_TRUE(result.retired);
    EXPECT_TRUE(result.saved);
    EXPECT_TRUE(result.message.isEmpty());
    EXPECT_TRUE(manager->staffRetired);
    EXPECT_EQ(manager->teamId, -1);
    EXPECT_GE(club->generalManagerId, 0);
    EXPECT_NE(club->generalManagerId, index);
    EXPECT_GE(club->headCoachId, 0);
    EXPECT_NE(club->headCoachId, index);
    EXPECT_FALSE(result.hiredFor.isEmpty());

    // The careers are read back from disk into a separate list, so the checks see what was written
    // and not what is in memory. This list owns its careers and must be cleared by the test.
    QList<UserCareer*> read;
    ASSERT_TRUE(readUserStatsFile(read));
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.first()->name, manager->GetFullName());
    EXPECT_EQ(read.first()->seasons.size(), 2) << "every kind of season is kept";
    const CareerSums sums = sumCareer(read.first()->seasons);
    EXPECT_EQ(sums.wins, 40) << "only the regular season counts";
    EXPECT_EQ(sums.games, 82);
    clearUserCareers(read);

    // A second call must be refused before it adds anything, or the same career would be listed
    // twice.
    EXPECT_FALSE(retireHumanManager(index).retired) << "a retired manager retires once";
    EXPECT_EQ(g_UserCareerList.size(), 1);
}

TEST_F(RetirementTest, AFileThatCannotBeWrittenIsReportedKeptAndWrittenLater)
{
    CPersonal* manager = addManager(20, 20, 0, false);
    // A file where the careers' folder belongs: no temporary file can be made there.
    const QString folder = dir.path() + QStringLiteral("/database");
    {
        // Opening for writing creates the file, and leaving the scope closes it, so it can be
        // removed further down.
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }

    const RetirementResult result = retireHumanManager(g_CurrentManagerIndex);
    // A failed write does not undo the retirement: the career stays in g_UserCareerList and is
    // marked as still to be written.
    ASSERT_TRUE(result.retired);
    EXPECT_FALSE(result.saved);
    EXPECT_TRUE(result.message.contains(QStringLiteral("user_stats.dat")));
    EXPECT_EQ(g_UserCareerList.size(), 1) << "the career is kept";
    EXPECT_TRUE(userStatsWritePending());
    // The blocking file is still there, so a retry fails too and the write stays pending.
    EXPECT_FALSE(retryUserStatsWrite());

    ASSERT_TRUE(QFile::remove(folder));
    // The day advance tries again.
    AdvanceWorldDate();
    EXPECT_FALSE(userStatsWritePending());
    QList<UserCareer*> read;
    ASSERT_TRUE(readUserStatsFile(read));
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.first()->name, manager->GetFullName());
    clearUserCareers(read);
}

}  // namespace

namespace {

TEST_F(RetirementTest, ADamagedCareersFileIsKeptAsideNotOverwritten)
{
    QDir().mkpath(dir.path() + QStringLiteral("/database"));
    const QString path = userStatsFilePath();
    // The length is given because the data contains zero bytes, at which a plain string
    // constructor would stop.
    const QByteArray damaged("\x00\x00\x00\x00\x7f\xff\xff\xff", 8);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    // A failed read leaves the list empty and sets the damaged flag, which the next save relies on
    // to put the old file aside.
    EXPECT_FALSE(readUserStatsFile(g_UserCareerList));
    EXPECT_TRUE(userStatsFileDamaged());
    EXPECT_TRUE(g_UserCareerList.isEmpty());

    addManager(30, 40, 12, false);
    const RetirementResult result = retireHumanManager(g_CurrentManagerIndex);
    ASSERT_TRUE(result.saved);
    // The save succeeds, yet the message still tells the user under which name the old file was
    // kept.
    EXPECT_TRUE(result.message.contains(QStringLiteral("user_stats.dat.damaged")));
    QFile kept(damagedUserStatsFilePath());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged) << "the damaged careers are kept as they were";
    // Once the old file is aside and a new one written, the flag is down and the file reads
    // normally, with just the new career in it.
    EXPECT_FALSE(userStatsFileDamaged());
    QList<UserCareer*> read;
    ASSERT_TRUE(readUserStatsFile(read));
    EXPECT_EQ(read.size(), 1);
    clearUserCareers(read);
}

}  // namespace
