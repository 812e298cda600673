// The game initialiser: job openings for an unemployed manager, junior league filling, the bounded start-date play,
// the whole pass up to a saved game that loads again, and a failed save that is never handed over.
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "newgame/game_initialiser.h"
#include "newgame/manager_model.h"
#include "support/fixture_world.h"
#include "support/saved_game_folder.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_junior_structure.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// --- The reputation bands of the job openings.

struct BandCase {
    // The reputation handed in; low and high are the band expected back for it.
    uint16_t reputation;
    double low;
    double high;
};

TEST(JobOpeningBands, FirstWaveBandFollowsTheReputation)
{
    // Both ends of each band are listed, so a cut-off moved by one shows up: 29 still gives 0.0 to
    // 0.7, while 30 already gives 0.5 to 0.8.
    const BandCase cases[] = {{0, 0.0, 0.7},   {29, 0.0, 0.7},  {30, 0.5, 0.8},  {49, 0.5, 0.8},
                              {50, 0.71, 0.85}, {69, 0.71, 0.85}, {70, 0.85, 1.0}, {100, 0.85, 1.0}};
    for (const BandCase& c : cases) {
        const GameInitialiser::OfferBand band = GameInitialiser::firstWaveBand(c.reputation);
        EXPECT_DOUBLE_EQ(band.low, c.low) << c.reputation;
        EXPECT_DOUBLE_EQ(band.high, c.high) << c.reputation;
    }
}

TEST(JobOpeningBands, CountsStayWithinTheirRanges)
{
    // A fixed seed makes the 50 rounds repeatable, so a count outside its range fails on every run
    // and not just now and then.
    g_Random.seed(99);
    for (int i = 0; i < 50; ++i) {
        // At reputation 40 both counts are exact, so no round may differ. At 60 and 96 only the
        // limits are checked, because the count may vary from call to call.
        EXPECT_EQ(GameInitialiser::firstWaveCount(40), 2);
        EXPECT_EQ(GameInitialiser::secondWaveCount(40), 1);
        const int mid = GameInitialiser::firstWaveCount(60);
        EXPECT_TRUE(mid >= 2 && mid <= 4) << mid;
        const int top = GameInitialiser::firstWaveCount(96);
        EXPECT_TRUE(top >= 3 && top <= 6) << top;
        const int topSecond = GameInitialiser::secondWaveCount(96);
        EXPECT_TRUE(topSecond >= 2 && topSecond <= 4) << topSecond;
    }
}

TEST(ProgressGranularity, PlayerAndClubSteps)
{
    EXPECT_EQ(GameInitialiser::playerStep(1000), 100);
    // The step is the number of players between two reports: 1000 players make 1000 / 100 = 10
    // reports, while 1001 players make 1001 / 250 = 4 by integer division. The limit of 1000
    // belongs to the finer step.
    EXPECT_EQ(1000 / GameInitialiser::playerStep(1000), 10);
    EXPECT_EQ(GameInitialiser::playerStep(1001), 250);
    EXPECT_EQ(1001 / GameInitialiser::playerStep(1001), 4);
    // The club step changes in the same way just above 500 clubs, from 5 to 10.
    EXPECT_EQ(GameInitialiser::clubStep(500), 5);
    EXPECT_EQ(GameInitialiser::clubStep(501), 10);
}

TEST(EthnicityFile, HeaderSkippedFiveWeightsPerRowMissingFileGivesNone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ethnicities.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The second data row is damaged on purpose: it has three weights and not five, and one of
    // them is no number. The row is kept, "x" reads as 0 and the two absent weights are filled
    // with 0, which gives 1, 0, 3, 0, 0.
    file.write("id,name,w1,w2,w3,w4,w5\n0,North,10,20,30,40,50\n1,South,1,x,3\n");
    file.close();
    const QList<QVector<uint16_t>> rows = GameInitialiser::readEthnicityFile(path);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0), QVector<uint16_t>({10, 20, 30, 40, 50}));
    EXPECT_EQ(rows.at(1), QVector<uint16_t>({1, 0, 3, 0, 0}));
    // A file that does not exist gives an empty list and no error, so the caller needs no check of
    // its own before reading.
    EXPECT_TRUE(GameInitialiser::readEthnicityFile(dir.filePath(QStringLiteral("none.txt"))).isEmpty());
}

// --- Job openings: four clubs of a 0.6 league; club 0 has no owner, clubs 1 and 2 unhappy owners, club 3 a
// happy one. Every club has a general manager.
class JobOpenings : public ::testing::Test
{
protected:
    JobOpenings() : m_previousManager(g_CurrentManagerIndex)
    {
        // 0.6 lies inside the band 0.0 to 0.7 that a reputation below 30 gets, so this league is
        // open to the manager set up below with a reputation of 20.
        world.league->m_dLevel = 0.6;
        for (int i = 0; i < 4; ++i) {
            CTeam* team = world.teams.at(i);
            team->playerBudget = 1000000;
            gms.append(addStaff(JOB_GENERAL_MANAGER, team, 400000));
            // The post is linked from both sides, by the club's generalManagerId and the person's
            // teamId. A dismissal has to clear both, and the tests look at both.
            team->generalManagerId = gms.last()->id;
            if (i > 0)
                addStaff(JOB_TEAM_OWNER, team, 0)->confidence = i == 3 ? 80 : 30;
        }
        // Passing no club leaves teamId at -1 and adds no job history, so he starts as an
        // unemployed manager.
        manager = addStaff(JOB_GM_HEAD_COACH, nullptr, 0);
        manager->humanManager = true;
        manager->reputation = 20;
        // A person's nation is stored as an index into g_NationList, not as a pointer, hence the
        // lookup.
        manager->nation = uint16_t(g_NationList.indexOf(world.teams.at(1)->GetNation()));
        // The seed is set after all staff exist, so every test of this fixture starts from the
        // same point of the random sequence.
        g_Random.seed(4711);
    }
    ~JobOpenings() override
    {
        // The staff made by addStaff belong to the global list and are deleted here. The
        // destructor body runs before the members are destroyed, so the list is already empty when
        // the fixture world goes.
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_CurrentManagerIndex = m_previousManager;
    }
    // Adds one person to g_PersonalList and returns him for further changes. A null club makes him
    // unemployed: teamId -1 and no entry in his job history.
    CPersonal* addStaff(int32_t job, CTeam* team, int32_t salary)
    {
        auto* person = new CPersonal;
        // The id is the list size before the append and therefore the person's later position in
        // the list, which keeps lookups by id valid.
        person->id = g_PersonalList.size();
        person->job = job;
        person->teamId = team ? team->id : -1;
        person->salary = salary;
        person->contractYears = 2;
        // Counted back from the fixture's own today, so he is 45 on whatever day the tests run.
        person->birthDate = FixtureWorld::kToday.addYears(-45);
        if (team)
            person->AddJobHistoryEntry(team->id, salary, 2015, 7, 1);
        g_PersonalList.append(person);
        return person;
    }

    FixtureWorld world{4};
    QList<CPersonal*> gms;
    CPersonal* manager = nullptr;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    GameInitialiser initialiser{nullptr, progress, messages};

private:
    int32_t m_previousManager;
};

TEST_F(JobOpenings, UnhappyOwnersDismissTheirGeneralManagerForTheHuman)
{
    // One offer each from clubs 1 and 2. The return value has to agree with the number of clubs
    // flagged below.
    EXPECT_EQ(initialiser.createJobOpenings(*manager), 2);

    for (int i : {1, 2}) {
        const CTeam* team = world.teams.at(i);
        EXPECT_TRUE(team->gmOfferFlag) << i;
        EXPECT_EQ(team->generalManagerId, -1) << i;
        // 400000 / 4 = 100000. Were the salary set to 0 first, this would come out as 0, so the
        // order inside the dismissal matters.
        EXPECT_EQ(team->staffCompensation, 100000) << "a quarter of the salary before it was cleared";
        EXPECT_EQ(gms.at(i)->teamId, -1);
        EXPECT_EQ(gms.at(i)->salary, 0);
        EXPECT_EQ(gms.at(i)->contractYears, 0);
    }
    // No owner, or an owner who trusts his manager: the club is passed over.
    for (int i : {0, 3}) {
        EXPECT_FALSE(world.teams.at(i)->gmOfferFlag) << i;
        // The fixture numbers its clubs by their position, so a manager who kept his post still
        // has teamId equal to i.
        EXPECT_EQ(gms.at(i)->teamId, i);
    }
    // The job change carries yesterday's date although the world's date reads today again after
    // the call. Both must hold, or the rest of the pass would work on a shifted date.
    EXPECT_EQ(manager->lastJobChange, FixtureWorld::kToday.addDays(-1));
    EXPECT_EQ(g_WorldState->current_date, FixtureWorld::kToday) << "the date is restored";
}

TEST_F(JobOpenings, NoLeagueInAnyBandGivesNoOffers)
{
    // This replaces the 0.6 from the constructor. The owners of clubs 1 and 2 are as unhappy as
    // before, so the level of the league alone keeps the offers away.
    world.league->m_dLevel = 1.0;
    manager->reputation = 10;  // band 0.0-0.7; no league below 1.0 at all
    EXPECT_EQ(initialiser.createJobOpenings(*manager), 0);
    for (const CTeam* team : world.teams)
        EXPECT_FALSE(team->gmOfferFlag);
}

// --- Junior league filling: a junior league of one club beside the senior league.
struct JuniorCase {
    // Written to the league rules as ActiveRoster before the filling starts.
    uint16_t rosterMaximum;
    // Players put on the junior club before the filling starts.
    int existing;
    // The number fillJuniorLeagues must return, and by which the club must grow.
    int added;
};
// Printed by its fields: the bytes of the case hold padding that nothing sets.
void PrintTo(const JuniorCase& c, std::ostream* os)
{
    *os << "maximum " << c.rosterMaximum << ", " << c.existing << " there, " << c.added << " added";
}

class JuniorFilling : public ::testing::TestWithParam<JuniorCase>
{
protected:
    JuniorFilling()
    {
        // addLeague appends its club to the world's teams, which is why the junior club is picked
        // up as the last team further down.
        junior = world.addLeague(1);
        junior->m_iLeagueType = LEAGUE_MAJOR_JUNIOR;
        // A league holds only the index of its rules. The ages set here change the record in
        // g_RulesList itself, so the initialiser sees them.
        rules = g_RulesList.at(junior->m_nRulesIndex);
        // The age limits of 14 to 16 are also what the test expects of each player on the club.
        // The case of a league up to 20, where the structure flag decides, has its own test below.
        rules->MaximumAge = 16;
        rules->MinimumAge = 14;
        club = world.teams.last();
        g_Random.seed(1234);
    }

    FixtureWorld world{2};
    CLeague* junior = nullptr;
    LeagueRules* rules = nullptr;
    CTeam* club = nullptr;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    GameInitialiser initialiser{nullptr, progress, messages};
};

// Counts by walking the global player list and comparing teamId, so the result does not depend on
// the club's own roster lists. Null entries are skipped.
int playersOf(const CTeam* team)
{
    int count = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (player && player->teamId == team->id)
            ++count;
    return count;
}

TEST_P(JuniorFilling, FillsToTheRosterMaximumAtMostFiftyAtATime)
{
    const JuniorCase c = GetParam();
    rules->ActiveRoster = c.rosterMaximum;
    // The age check further down covers these players as well as the new ones, so they have to lie
    // within 14 to 16 too.
    for (int i = 0; i < c.existing; ++i)
        world.addFictionalPlayer(club, 0, -1, 3, 15);
    // Taken before the filling, so that the senior club can be compared with itself whatever the
    // fixture gave it.
    const int seniorBefore = playersOf(world.teams.first());

    EXPECT_EQ(initialiser.fillJuniorLeagues(), c.added);
    EXPECT_EQ(playersOf(club), c.existing + c.added);
    EXPECT_EQ(playersOf(world.teams.first()), seniorBefore) << "a senior club gets nobody";
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (player->teamId == club->id) {
            EXPECT_GE(player->GetAge(), 14);
            EXPECT_LE(player->GetAge(), 16);
        }
    // One bar of size 1 is opened and closed once, also in the cases that add nobody. The ASSERT
    // protects the front() that follows from an empty list.
    ASSERT_EQ(progress.opened.size(), 1u);
    EXPECT_EQ(progress.opened.front(), 1);
    EXPECT_EQ(progress.closed, 1);
}

// An ordinary maximum is filled by what is missing, at most 50 in one pass: 90 with 10 there lacks
// 80 and gets 50, and 25 with nobody there gets 25. A maximum of 99 works as a target of 50
// players in all: 12 there get 38 more, and 60 there get none. A full club of 20 also gets none.
INSTANTIATE_TEST_SUITE_P(RosterMaximums, JuniorFilling,
                         ::testing::Values(JuniorCase{99, 12, 38}, JuniorCase{90, 10, 50}, JuniorCase{20, 20, 0},
                                           JuniorCase{99, 60, 0}, JuniorCase{25, 0, 25}));

// A major-junior league of players up to 20 is filled only when it belongs to the junior structure.
TEST(JuniorFillingStructure, OlderJuniorLeaguesNeedTheJuniorStructureFlag)
{
    // Each flag value gets a world of its own, so players added in one round cannot be counted in
    // the other.
    for (const bool structure : {false, true}) {
        FixtureWorld world{1};
        CLeague* junior = world.addLeague(1);
        junior->m_iLeagueType = LEAGUE_MAJOR_JUNIOR;
        SetJuniorStructure(*junior, structure);
        LeagueRules* rules = g_RulesList.at(junior->m_nRulesIndex);
        rules->MinimumAge = 16;
        rules->MaximumAge = 20;
        rules->ActiveRoster = 4;
        g_Random.seed(99);
        RecordingProgressSink progress;
        GameInitialiser initialiser(nullptr, progress, nullUserMessages());

        // The club starts empty with a maximum of 4, so with the flag exactly 4 players arrive.
        // Without it the age loop below finds nobody to check.
        EXPECT_EQ(initialiser.fillJuniorLeagues(), structure ? 4 : 0) << "structure flag " << structure;
        for (const CPlayer* player : qAsConst(g_PlayerList))
            if (player->teamId == world.teams.last()->id) {
                EXPECT_GE(player->GetAge(), 16);
                EXPECT_LE(player->GetAge(), 20);
            }
    }
}

TEST(JuniorFillingRecords, FreeRecordsAreReusedFirst)
{
    FixtureWorld world{1};
    CLeague* junior = world.addLeague(1);
    junior->m_iLeagueType = LEAGUE_MAJOR_JUNIOR;
    LeagueRules* rules = g_RulesList.at(junior->m_nRulesIndex);
    rules->MaximumAge = 15;
    rules->ActiveRoster = 3;
    // This player has no club, and his record is marked free right after, which makes it the one
    // record the filling can take over.
    CPlayer* spare = world.addFictionalPlayer(nullptr, 0, -1, 3, 20);
    spare->SetSlotFree(true);
    const int before = g_PlayerList.size();
    RecordingProgressSink progress;
    GameInitialiser initialiser(nullptr, progress, nullUserMessages());

    // Three places are filled from one freed record and two new ones, so the list grows by 2 and
    // not by 3.
    EXPECT_EQ(initialiser.fillJuniorLeagues(), 3);
    EXPECT_EQ(g_PlayerList.size(), before + 2);
    EXPECT_FALSE(spare->IsSlotFree());
    EXPECT_EQ(spare->teamId, world.teams.last()->id);
    // A reused record stays where it is in the list, and its id must still be that position,
    // because other code looks players up by index.
    EXPECT_EQ(spare->id, g_PlayerList.indexOf(spare));
}

// --- The saved world with its manager (staff 0) on club 0; staff 1 runs club 0 as general manager.
class Initialisation : public ::testing::Test
{
protected:
    Initialisation() : m_previousManager(g_CurrentManagerIndex)
    {
        // The saved world is loaded by the game member, which is built before this body runs, so
        // the staff and club lists can be used here.
        CPersonal* gm = g_PersonalList.at(1);
        gm->teamId = 0;
        gm->job = JOB_GENERAL_MANAGER;
        gm->salary = 300000;
        gm->contractYears = 3;
        // The history entry matches the contract set above: same club and same salary.
        gm->AddJobHistoryEntry(0, 300000, 2017, 7, 1);
        g_TeamList.at(0)->generalManagerId = 1;
        // The other clubs have general managers too: an empty post would be filled on the simulated days, and
        // could take the general manager the manager's hiring released.
        for (int i = 1; i < g_TeamList.size(); ++i) {
            // Empty list places and clubs whose post is already taken are left alone. Club 0 is
            // not visited, since its manager was set just before the loop.
            if (!g_TeamList.at(i) || g_TeamList.at(i)->generalManagerId >= 0)
                continue;
            auto* other = new CPersonal;
            // The id is taken before the append, so it equals the place the person gets in
            // g_PersonalList, and the club can refer to him by it.
            other->id = g_PersonalList.size();
            other->job = JOB_GENERAL_MANAGER;
            other->teamId = g_TeamList.at(i)->id;
            other->salary = 200000;
            other->contractYears = 3;
            g_PersonalList.append(other);
            g_TeamList.at(i)->generalManagerId = other->id;
        }
        manager()->job = JOB_GM_HEAD_COACH;
        // He starts without a club, so that being on a club after the pass proves the hiring took
        // place.
        manager()->teamId = -1;
        g_CurrentManagerIndex = 0;
    }
    ~Initialisation() override { g_CurrentManagerIndex = m_previousManager; }

    CPersonal* manager() { return g_PersonalList.at(0); }
    // Puts the pre-season of league 0 into the database's events. It has to be called before the
    // run, since the start-date play stops according to this event.
    void preseasonOn(const QDate& date) { game.db->AddLeagueEvent(date, 12, 0, "Preseason Start", -1); }
    // The request most tests start from: manager 0 takes the given club, or none for -1. The
    // preferences 3 and 1 are differing values, so a mix-up of the two would show.
    GameInitRequest request(int32_t team = 0) const
    {
        GameInitRequest r;
        r.managerIndex = 0;
        r.newJobTeam = team;
        r.offensivePreference = 3;
        r.physicalPreference = 1;
        return r;
    }

    // Declared first because members are built in this order: the initialiser below takes game.db,
    // which must exist by then.
    rkv_test::SavedGameFolder game;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    GameInitialiser initialiser{game.db, progress, messages};

private:
    int32_t m_previousManager;
};

// The first position of each text among the progress reports; -1 when it never came.
int firstReport(const RecordingProgressSink& sink, const QString& text)
{
    return sink.texts().indexOf(text);
}

TEST_F(Initialisation, WholePassHiresTheManagerPlaysToThePreseasonAndSaves)
{
    preseasonOn(QDate(2020, 1, 20));
    const GameInitResult result = initialiser.run(request());

    ASSERT_TRUE(result.saved) << qPrintable(result.error);
    EXPECT_TRUE(messages.entries.empty());
    EXPECT_EQ(g_CurrentManagerIndex, 0);
    EXPECT_EQ(manager()->teamId, 0);
    EXPECT_EQ(manager()->offensivePreference, 3);
    EXPECT_EQ(manager()->physicalPreference, 1);
    EXPECT_FALSE(manager()->aiLineups) << "a general manager and head coach sets his own lines";
    EXPECT_EQ(result.jobOffers, 0) << "a manager with a club gets no openings";
    // The human is general manager and head coach in one, so the man who held the post before must
    // be released completely: no club, no salary and no contract years.
    const CPersonal* gm = g_PersonalList.at(1);
    EXPECT_EQ(gm->teamId, -1);
    EXPECT_EQ(gm->salary, 0);
    EXPECT_EQ(gm->contractYears, 0);
    EXPECT_EQ(g_WorldState->start_year, 2019) << "the first season is the current one";

    // 15 to 18 January are played: on the 18th the pre-season is two days ahead.
    EXPECT_EQ(result.simulatedDays, 4);
    EXPECT_EQ(g_WorldState->current_date, QDate(2020, 1, 19));

    // Only the first report of each text counts, and other texts may come in between. What is
    // fixed is the order of the stages.
    const QStringList order = {"Initializing Game",     "Prepare Players",       "Scouting Players",
                               "Calculate League Abilities", "Calculating Training", "Preparing Teams",
                               "Preparing Pre-Season",  "Preparing Farm Teams",  "Sim to Start Date"};
    int last = -1;
    for (const QString& text : order) {
        const int at = firstReport(progress, text);
        // A text that never came gives -1, and last also starts at -1, so a missing stage fails
        // here just as one out of order does.
        EXPECT_GT(at, last) << qPrintable(text);
        last = at;
    }
    // Each bar that was opened has been closed, whatever their number.
    EXPECT_EQ(progress.opened.size(), size_t(progress.closed));

    // The saved game loads, and saves again as the same files.
    const rkv_test::FolderFiles first = rkv_test::folderFiles(game.gameDir());
    ASSERT_TRUE(game.reload()) << qPrintable(game.db->LastError());
    EXPECT_EQ(g_WorldState->current_date, QDate(2020, 1, 19));
    ASSERT_TRUE(game.db->SaveGame());
    const rkv_test::FolderFiles second = rkv_test::folderFiles(game.gameDir());
    // Compares whole file contents, so a field that is written but not read back the same would
    // show as a difference.
    for (const QString& name : {QStringLiteral("players.dat"), QStringLiteral("teams.dat"),
                                QStringLiteral("leagues.dat"), QStringLiteral("personal.dat")})
        EXPECT_EQ(first.value(name), second.value(name)) << qPrintable(name);
}

TEST_F(Initialisation, AFailedSaveIsReportedAndNeverHandedOver)
{
    preseasonOn(QDate(2020, 1, 16));
    // The hook is asked with each file name, and false makes that write fail. Only players.dat
    // fails, so the save breaks off with a real error while other files can still be written.
    game.db->m_WriteFault = [](const QString& name) { return name != QStringLiteral("players.dat"); };
    const GameInitResult result = initialiser.run(request());

    EXPECT_FALSE(result.saved);
    EXPECT_FALSE(result.error.isEmpty());
    // The user gets exactly one message, and its text is the same error the result carries.
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries.front().title, QStringLiteral("Error!"));
    EXPECT_EQ(messages.entries.front().text, result.error);
    EXPECT_FALSE(QFile::exists(game.gameDir().filePath(QStringLiteral("players.dat"))))
        << "no half-written game is left";

    // The prepared world is saved on the next try without being prepared again.
    EXPECT_TRUE(result.prepared);
    // With the hook gone the same database can write again.
    game.db->m_WriteFault = nullptr;
    // Marks where the second try begins. The first run did report "Prepare Players", so only the
    // steps after this point may be searched for it.
    const size_t reports = progress.steps.size();
    const GameInitResult again = initialiser.saveGame();
    EXPECT_TRUE(again.saved) << qPrintable(again.error);
    for (size_t i = reports; i < progress.steps.size(); ++i)
        EXPECT_NE(progress.steps.at(i).text, QStringLiteral("Prepare Players"));
    EXPECT_TRUE(QFile::exists(game.gameDir().filePath(QStringLiteral("players.dat"))));
}

TEST_F(Initialisation, CareerRestartKeepsTheFirstSeasonAndPlaysNoDay)
{
    preseasonOn(QDate(2020, 1, 20));
    GameInitRequest restart = request();
    // This flag is the only difference from the whole pass above, so the different season, date
    // and stages all come from it.
    restart.careerRestart = true;
    const GameInitResult result = initialiser.run(restart);

    ASSERT_TRUE(result.saved) << qPrintable(result.error);
    // The saved world's own first season stays. The whole pass without this flag sets 2019 here.
    EXPECT_EQ(g_WorldState->start_year, 2017);
    EXPECT_EQ(result.simulatedDays, 0);
    EXPECT_EQ(g_WorldState->current_date, QDate(2020, 1, 15));
    // A restart leaves out the preparation of the players but still scouts them: the first text
    // must be missing, the second must be there.
    EXPECT_EQ(firstReport(progress, QStringLiteral("Prepare Players")), -1);
    EXPECT_GE(firstReport(progress, QStringLiteral("Scouting Players")), 0);
}

TEST_F(Initialisation, ManagersSetUpTogetherTakeTheirClubsAndNobodyIsCurrent)
{
    preseasonOn(QDate(2020, 1, 20));
    // Deliberately not the 3 that request() carries. If the run copied the request's preferences
    // to a manager set up in this way, the check below would find 3.
    manager()->offensivePreference = 1;
    // Each manager carries his wanted club with him, so one run can place them all, although the
    // request itself names just one club.
    setNewJobTeam(*manager(), 2);
    CPersonal* second = g_PersonalList.at(2);
    second->humanManager = true;
    second->job = JOB_GENERAL_MANAGER;
    setNewJobTeam(*second, 3);
    GameInitRequest together = request(2);
    together.humanSetUp = true;
    const GameInitResult result = initialiser.run(together);

    ASSERT_TRUE(result.saved) << qPrintable(result.error);
    EXPECT_EQ(g_CurrentManagerIndex, 0xFFFF) << "managers who share a world take turns";
    EXPECT_EQ(manager()->teamId, 2);
    EXPECT_EQ(second->teamId, 3);
    EXPECT_EQ(manager()->offensivePreference, 1) << "each keeps his own preferences";
    // The pre-season on the 20th would allow four days, as in the whole pass, but nothing is
    // played for managers set up together, and the date stays at 15 January.
    EXPECT_EQ(result.simulatedDays, 0);
    EXPECT_EQ(result.juniorPlayersAdded, 0);
    EXPECT_EQ(g_WorldState->current_date, QDate(2020, 1, 15));
    // All eight categories must be subscribed for both. The first manager is checked by league 0,
    // the second by his club 3.
    for (int category = 0; category < 8; ++category) {
        EXPECT_TRUE(manager()->IsSubscribed(0, -1, -1, category));
        EXPECT_TRUE(second->IsSubscribed(-1, 3, -1, category));
    }
}

TEST_F(Initialisation, AManagerSetUpAloneIsTheCurrentOne)
{
    // -1 stands for no club, both on the person and in the request. He stays unemployed and the
    // game is still saved.
    setNewJobTeam(*manager(), -1);
    GameInitRequest alone = request(-1);
    alone.humanSetUp = true;
    const GameInitResult result = initialiser.run(alone);
    ASSERT_TRUE(result.saved) << qPrintable(result.error);
    // With one manager there are no turns to take, so he is made current, unlike the 0xFFFF of the
    // test before.
    EXPECT_EQ(g_CurrentManagerIndex, 0);
    EXPECT_EQ(manager()->teamId, -1);
}

// --- The start-date play alone: where it stops.
struct StartCase {
    QDate today;
    // Play ends with the day that is two days before this date: for 10 August the 8th is the last
    // day played. If the date is nearer than that already, one day is still played, as from 25
    // September with a pre-season on the 26th.
    QDate preseason;  // invalid: the league has none
    // This day itself is not played: from 18 September with the 21st as the bound, the 18th, 19th
    // and 20th are, which makes 3 days.
    QDate lastDate;   // invalid: the default bound
    // Days expected to be played, which is also how far the world's date moves.
    int days;
    // Can be larger or smaller than the days played, because the play may stop before or after the
    // date the bar is sized for.
    int barSize;
};

// Initialisation is a plain fixture, so the parameter comes in through WithParamInterface. The
// same saved world then serves both the single tests and the table.
class StartDate : public Initialisation, public ::testing::WithParamInterface<StartCase>
{
};

TEST_P(StartDate, StopsAtThePreseasonOrTheLastDate)
{
    const StartCase c = GetParam();
    // Without a club no day would be played at all, so he is put on club 0 directly, without a
    // hiring.
    manager()->teamId = 0;
    g_WorldState->current_date = c.today;
    if (c.preseason.isValid())
        preseasonOn(c.preseason);

    EXPECT_EQ(initialiser.simulateToStartDate(c.lastDate), c.days);
    EXPECT_EQ(g_WorldState->current_date, c.today.addDays(c.days));
    ASSERT_EQ(progress.opened.size(), 1u);
    EXPECT_EQ(progress.opened.front(), c.barSize);
    EXPECT_EQ(progress.closed, 1);
}

// The bar sizes count the days up to 20 September: 5 from the 15th, 50 from 1 August, 2 from the
// 18th, and 0 from the 25th, which lies beyond it.
INSTANTIATE_TEST_SUITE_P(
    Starts, StartDate,
    ::testing::Values(
        // Two days before 17 September, the pre-season far away.
        StartCase{QDate(2020, 9, 15), QDate(), QDate(), 2, 5},
        // Up to and including 8 August for a pre-season on the 10th.
        StartCase{QDate(2020, 8, 1), QDate(2020, 8, 10), QDate(), 8, 50},
        // After 17 September without a pre-season: the last date ends the loop.
        StartCase{QDate(2020, 9, 18), QDate(), QDate(2020, 9, 21), 3, 2},
        // A target date already past counts no days on the bar.
        StartCase{QDate(2020, 9, 25), QDate(2020, 9, 26), QDate(), 1, 0}));

TEST_F(Initialisation, AManagerWithoutAClubPlaysNoDay)
{
    manager()->teamId = -1;
    // No bound is passed, so the missing club alone stops the play. The bar is still opened and
    // closed once, which keeps the caller's progress display balanced.
    EXPECT_EQ(initialiser.simulateToStartDate(), 0);
    EXPECT_EQ(g_WorldState->current_date, QDate(2020, 1, 15));
    EXPECT_EQ(progress.opened.size(), 1u);
    EXPECT_EQ(progress.closed, 1);
}

// --- The expansion club's re-draft (the manager's club 0) from a list of (club id, external id) lines.
TEST_F(Initialisation, ExpansionListMovesPlacesAndReleasesPlayersAndOpensA30RoundDraft)
{
    manager()->teamId = 0;
    CPlayer* leaving = g_PlayerList.at(0);   // club 0, to club 1
    CPlayer* released = g_PlayerList.at(1);  // club 0, to a club that does not exist
    CPlayer* moved = g_PlayerList.at(6);     // club 1, to club 2
    CPlayer* staying = g_PlayerList.at(7);   // club 1, listed for club 1
    // These numbers go into LinkedId and come back in the second column of the file. That column
    // is the only link between a line and a player.
    const int ids[] = {500, 501, 506, 507};
    CPlayer* listed[] = {leaving, released, moved, staying};
    for (int i = 0; i < 4; ++i)
        listed[i]->LinkedId = ids[i];
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The lines cover a move, a club that does not exist, a second move, a player listed for the
    // club he is on, and an external id nobody has. The last one matches no player, so five lines
    // give a pool of 4.
    file.write("1,500\n77,501\n2,506\n1,507\n3,99999\n");
    file.close();

    initialiser.runExpansionDraft(path);

    // A move has to reach every place that records the club: the franchise, the team, the league
    // rights, the contract and the roster lists of both clubs. Changing only some would leave the
    // world contradicting itself.
    EXPECT_EQ(leaving->FranchiseId, 1);
    EXPECT_EQ(leaving->teamId, 1);
    EXPECT_EQ(leaving->GetLeagueRightsTeam(0), 1);
    EXPECT_EQ(leaving->GetContract(false, false)->TeamId, 1);
    EXPECT_TRUE(g_TeamList.at(1)->franchiseRoster.contains(leaving));
    EXPECT_FALSE(g_TeamList.at(0)->franchiseRoster.contains(leaving));
    // The unknown club 77 must not be stored as a right: the player leaves club 0 and his rights
    // in league 0 become -1.
    EXPECT_NE(released->FranchiseId, 0);
    EXPECT_EQ(released->GetLeagueRightsTeam(0), -1);
    EXPECT_EQ(moved->FranchiseId, 2);
    EXPECT_EQ(moved->GetLeagueRightsTeam(0), 2);
    EXPECT_EQ(staying->FranchiseId, 1);
    EXPECT_EQ(staying->GetLeagueRightsTeam(0), 1);

    const Draft* draft = g_DraftList.last();
    EXPECT_EQ(draft->GetName(), QStringLiteral("L0 Expansion Draft")) << "named after the expansion club's league";
    // The draft's id is its place in g_DraftList, which holds because it was appended last.
    EXPECT_EQ(draft->m_iId, g_DraftList.size() - 1);
    EXPECT_EQ(draft->m_nRounds, 30);
    // Thirty entries, all of them club 0: the expansion club has the one pick of each round.
    EXPECT_EQ(draft->m_vOrder, QVector<int32_t>(30, 0));
    EXPECT_EQ(draft->m_Date, QDate(2019, 8, 5));
    EXPECT_EQ(draft->m_lPool.size(), 4);
    EXPECT_TRUE(g_TeamList.at(0)->workingFlag2);
    // The draft alone is not enough: the calendar needs an event for league 0 on the same day, or
    // the two would disagree about the date.
    const LeagueEvent* event = game.db->FindLeagueEvent(8, 0, -1);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->date, QDate(2019, 8, 5));
}

TEST_F(Initialisation, MissingExpansionListStillOpensAnEmptyDraft)
{
    manager()->teamId = 0;
    // The saved world may hold drafts already, so the check is on growth by one and not on a fixed
    // number.
    const int before = g_DraftList.size();
    initialiser.runExpansionDraft(QStringLiteral("/nonexistent/list.txt"));
    ASSERT_EQ(g_DraftList.size(), before + 1);
    EXPECT_TRUE(g_DraftList.last()->m_lPool.isEmpty());
    EXPECT_EQ(g_DraftList.last()->m_nRounds, 30);
}

}  // namespace

TEST_F(Initialisation, OnTheRoadToTheStartDateACentralScoutWorksHisWeekOnceOnItsDay)
{
    manager()->teamId = 0;
    g_WorldState->current_date = QDate(2020, 9, 15);
    // The staff's date is the world's, as in an open game.
    const auto previousDate = g_PersonWorldServices.currentDate;
    // The function reads the world's date at each call, so the staff's date moves along with each
    // day played.
    g_PersonWorldServices.currentDate = [] { return g_WorldState->current_date; };
    CLeague* league = g_LeagueList.at(0);
    league->m_bPlayable = true;
    league->m_bActive = true;
    auto* scout = new CPersonal;
    // He is no entry of g_PersonalList, hence the id -1. The league's own list of central scouts
    // is where the daily work finds him.
    scout->id = -1;
    scout->SetScoutingAssignment(-1, -1, -1, -1, -1, -1, -1, false, false, 0.0, 99.0, 0.0, 99.0, 112, true, false,
                                 false, 0, false, false, false);
    // His week falls on 16 September, the first of the two days played; a prospect keeps him busy.
    scout->assignmentStart = QDate(2020, 9, 9);
    scout->scoutCandidates = {g_PlayerList.first()->id, g_PlayerList.last()->id};
    league->m_lCentralScouts.append(scout);

    ASSERT_EQ(initialiser.simulateToStartDate(), 2);
    EXPECT_TRUE(scout->hasAssignment);
    // The assignment started with 112 days, and a week takes off 7: 112 - 7 = 105. Working a week
    // on both days played would leave 98.
    EXPECT_EQ(scout->GetScoutingAssignmentValue(0, 13), 105.0) << "one week of 112 days worked, not two";
    g_PersonWorldServices.currentDate = previousDate;
}
