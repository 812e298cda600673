// Tests of fictional staff members: the whole record, its missing ratings, reputation and the fixed rating sets.
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/city.h"
#include "world/leagues/league_test_helpers.h"
#include "world/name_table.h"
#include "world/nation.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/region.h"
#include "world/state.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include "support/mini_world.h"
#include "support/scoped_globals.h"
#include "support/world_date_hook.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using rkv_test::addNameEntry;

// The mini world's geography (every club stands in Montréal, Canada, as a new club does with city 0), a league
// of four clubs, a small name table, and the region of the members named as the generator looks for it.
class StaffGenerationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clearNameTable();
        addNameEntry(QStringLiteral("Zero"), 0, 1, true, true);
        addNameEntry(QStringLiteral("Ann"), 0, 1, true);
        addNameEntry(QStringLiteral("Bob"), 0, 1, true);
        addNameEntry(QStringLiteral("Cole"), 0, 1, false);
        addNameEntry(QStringLiteral("Dunn"), 0, 1, false);
        geography.iihf->name = QStringLiteral("IIHF Members");
        for (Nation* nation : {geography.canada, geography.usa, geography.sweden})
            nation->talentShares[Nation::kNationWeightPosition - 1] = 1.0;
        league = world.addLeague();
        league->SetGoalsPerGame(6.0);
        league->SetFightsPerGame(0.3);
        for (int i = 0; i < 4; ++i)
            world.addTeam(league->m_iId);
    }
    void TearDown() override
    {
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        clearNameTable();
    }
    // A new staff member in the list, made for the job and team in the league, from the seed.
    CPersonal* make(int32_t job, int32_t teamIndex, CLeague* inLeague, uint32_t seed)
    {
        auto* person = new CPersonal;
        person->id = g_PersonalList.size();
        g_PersonalList.append(person);
        g_Random.seed(seed);
        g_Random.reload();
        person->CreateFictionalStaff(job, teamIndex, inLeague);
        return person;
    }

    rkv_test::MiniWorld geography;
    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook dateHook;
    CLeague* league = nullptr;
};

// Everything the generator fills, as one comparable list.
QList<qint64> profile(const CPersonal& p)
{
    return {p.job, p.teamId, p.nation, p.birthCity, p.birthDate.toJulianDay(), p.firstNameId, p.lastNameId,
            p.faceEthnicity, p.patience, p.financialPatience, p.negotiating, p.playerManagement, p.discipline,
            p.selfPreservation, p.storedRating, p.offensivePreference, p.physicalPreference, p.coachingDefense,
            p.coachingForwards, p.coachingGoalies, p.coachingProspects, p.offensiveSkills, p.defensiveSkills,
            p.physicalTraining, p.tactics, p.ingameTactics, p.motivation, p.trainerSkill, p.evaluateAbilities,
            p.evaluatePotential, p.reputation, p.salary, p.contractYears, p.scoutingRegionId, p.scoutingStateId,
            p.jobHistory.size(), p.philosophies.size()};
}

TEST_F(StaffGenerationTest, TheSameSeedMakesTheSameStaffMember)
{
    for (int32_t job : {int32_t(JOB_GM_HEAD_COACH), int32_t(JOB_TEAM_OWNER), int32_t(JOB_SCOUT), int32_t(JOB_TRAINER), -1}) {
        for (int32_t team : {-1, 0, 2}) {
            const QList<qint64> first = profile(*make(job, team, league, 1234u + uint32_t(job + 7 * team)));
            const QList<qint64> second = profile(*make(job, team, league, 1234u + uint32_t(job + 7 * team)));
            EXPECT_EQ(first, second) << "job " << job << " team " << team;
        }
    }
    // Other seeds make other people.
    EXPECT_NE(profile(*make(JOB_SCOUT, -1, league, 1)), profile(*make(JOB_SCOUT, -1, league, 2)));
}

TEST_F(StaffGenerationTest, PatienceAndAgeStayInTheirRanges)
{
    struct Row {
        int32_t job;
        int32_t team;
        int youngest;
        int oldest;
    };
    // The head of a club's first index is younger; an owner and every other index are older.
    const std::vector<Row> rows = {
        {JOB_GENERAL_MANAGER, 0, 35, 55}, {JOB_HEAD_COACH, 0, 35, 55}, {JOB_TEAM_OWNER, 0, 41, 71},
        {JOB_SCOUT, -1, 41, 71},          {JOB_ASSISTANT_COACH, 2, 41, 71},
    };
    for (const Row& row : rows) {
        int youngest = 200;
        int oldest = 0;
        for (uint32_t seed = 1; seed <= 150; ++seed) {
            const CPersonal* p = make(row.job, row.team, league, seed);
            for (uint16_t value : {p->patience, p->financialPatience}) {
                EXPECT_GE(value, 4);
                EXPECT_LE(value, 24);
            }
            // The age drawn is the one he reaches this year.
            youngest = std::min<int>(youngest, p->GetAgeByCurrentYear());
            oldest = std::max<int>(oldest, p->GetAgeByCurrentYear());
        }
        EXPECT_GE(youngest, row.youngest) << row.job << "/" << row.team;
        EXPECT_LE(oldest, row.oldest) << row.job << "/" << row.team;
        EXPECT_GT(oldest - youngest, 10) << row.job << "/" << row.team;  // the range is used, not one value
    }
    // A historical game keeps staff at 50 or younger, owners apart.
    world.state.game_mode = 2;
    g_PersonWorldServices.gameMode = [] { return g_WorldState ? g_WorldState->game_mode : uint16_t(0); };
    int oldestOwner = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        EXPECT_LE(make(JOB_SCOUT, 3, league, seed)->GetAgeByCurrentYear(), 50);
        oldestOwner = std::max<int>(oldestOwner, make(JOB_TEAM_OWNER, 3, league, seed)->GetAgeByCurrentYear());
    }
    EXPECT_GT(oldestOwner, 50);
    g_PersonWorldServices.gameMode = nullptr;
}

TEST_F(StaffGenerationTest, PreferencesFollowTheLeaguesScoringAndFighting)
{
    // No league anywhere: both preferences are drawn plainly, 0 to 4.
    league->m_bActive = false;
    for (uint32_t seed = 1; seed <= 80; ++seed) {
        const CPersonal* p = make(JOB_HEAD_COACH, -1, nullptr, seed);
        EXPECT_LE(p->offensivePreference, 4);
        EXPECT_LE(p->physicalPreference, 4);
    }
    league->m_bActive = true;

    // More than 0.7 fights a game: the last two values come out negative and so compare as the largest.
    league->SetFightsPerGame(0.9);
    int physical = 0;
    for (uint32_t seed = 1; seed <= 80; ++seed) {
        const CPersonal* p = make(JOB_HEAD_COACH, 1, league, seed);
        EXPECT_LE(p->offensivePreference, 4);
        if (p->physicalPreference >= 3)
            ++physical;
    }
    EXPECT_GE(physical, 75);
}

TEST_F(StaffGenerationTest, NationalityComesFromTheClubOrTheLeaguesClubs)
{
    // A club in Montréal: a Canadian, born in Canada.
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        const CPersonal* p = make(JOB_SCOUT, 1, league, seed);
        EXPECT_EQ(p->nation, geography.canada->index);
        ASSERT_GE(p->birthCity, 0);
        EXPECT_EQ(g_CityList.at(p->birthCity)->GetState()->nationIndex, geography.canada->index);
        // His area is his birth city's state (a region comes only with the fallback below).
        EXPECT_EQ(p->scoutingStateId, g_CityList.at(p->birthCity)->GetState()->id);
        EXPECT_EQ(p->scoutingRegionId, -1);
    }
    // A club without a city draws a city of its home region, and the nation of that city.
    g_TeamList.at(2)->cityId = -1;
    g_TeamList.at(2)->homeRegionId = geography.quebecRegion->id;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        const CPersonal* p = make(JOB_SCOUT, 2, league, seed);
        EXPECT_EQ(p->nation, geography.canada->index);
        EXPECT_TRUE(p->birthCity == geography.montreal->index || p->birthCity == geography.quebecCity->index);
    }

    // A free staff member of a league whose clubs are all Swedish is Swedish, but for the one in ten who comes
    // from anywhere among the members.
    for (CTeam* team : g_TeamList) {
        team->cityId = geography.stockholm->index;
        team->homeRegionId = -1;
    }
    int swedes = 0;
    int areas = 0;
    int regions = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        const CPersonal* p = make(JOB_SCOUT, -1, league, seed);
        ASSERT_NE(p->nation, 9999);
        if (p->nation == geography.sweden->index)
            ++swedes;
        if (p->scoutingStateId != -1) {
            ++areas;
            const City* city = g_CityList.value(p->birthCity);
            ASSERT_NE(city, nullptr);
            EXPECT_EQ(city->GetState()->id, p->scoutingStateId);
        }
        if (p->scoutingRegionId != -1)
            ++regions;
    }
    EXPECT_GT(swedes, 160);
    EXPECT_LT(swedes, 200);
    EXPECT_EQ(areas, 200) << "every scout knows the state he comes from";
    EXPECT_GT(regions, 0);  // the fallback gave the scout a region besides
    EXPECT_LT(regions, 200);
}

TEST_F(StaffGenerationTest, ClubStaffTakeTheirSeatHistoryAndContract)
{
    CTeam* club = g_TeamList.at(1);
    struct Row {
        int32_t job;
        int32_t* seat;
    };
    const std::vector<Row> rows = {
        {JOB_GENERAL_MANAGER, &club->generalManagerId},
        {JOB_HEAD_COACH, &club->headCoachId},
        {JOB_TRAINER, &club->coachingStaffSlots[COACH_SLOT_TRAINER]},
    };
    for (const Row& row : rows) {
        const CPersonal* p = make(row.job, club->id, league, 42);
        EXPECT_EQ(*row.seat, p->id) << row.job;
        EXPECT_EQ(p->teamId, club->id);
        EXPECT_EQ(p->jobHistory, (QList<int32_t>{club->id, 0, 2020, 1, 15, -1, -1, -1})) << row.job;
        EXPECT_GE(p->contractYears, 1);
        EXPECT_LE(p->contractYears, 5);
        if (row.job == JOB_GENERAL_MANAGER) {
            EXPECT_EQ(p->reputation, 0);
        }
    }
    const CPersonal* both = make(JOB_GM_HEAD_COACH, club->id, league, 43);
    EXPECT_EQ(club->generalManagerId, both->id);
    EXPECT_EQ(club->headCoachId, both->id);
    const CPersonal* owner = make(JOB_TEAM_OWNER, club->id, league, 44);
    EXPECT_NE(club->generalManagerId, owner->id);
    EXPECT_NE(club->headCoachId, owner->id);
    EXPECT_GE(owner->reputation, 3 * (10 + 4));  // an owner's base of 10, aged 41 or more

    // A free staff member, and one for a club index that names no club: no seat, no history, no pay.
    for (int32_t team : {-1, 42}) {
        const CPersonal* p = make(JOB_SCOUT, team, league, 45);
        EXPECT_EQ(p->teamId, -1) << team;
        EXPECT_TRUE(p->jobHistory.isEmpty()) << team;
        EXPECT_EQ(p->salary, 0);
        EXPECT_EQ(p->contractYears, 0);
    }
}

TEST_F(StaffGenerationTest, JobsAndPhilosophiesFollowTheRatings)
{
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        const CPersonal* p = make(-1, -1, league, seed);
        const int coaching = (p->coachingGoalies + p->coachingDefense + p->coachingForwards + p->coachingProspects) / 2;
        EXPECT_EQ(p->job, p->evaluateAbilities + p->evaluatePotential + 5 < coaching ? JOB_ASSISTANT_COACH : JOB_SCOUT);
        if (p->job == JOB_SCOUT) {
            EXPECT_GE(p->evaluateAbilities, 10);
            EXPECT_GE(p->evaluatePotential, 10);
        }
        EXPECT_TRUE(p->philosophies.isEmpty());
    }
    const CPersonal* coach = make(JOB_HEAD_COACH, 0, league, 9);
    ASSERT_EQ(coach->philosophies.size(), 14);
    EXPECT_EQ(coach->philosophies.at(0).name, QStringLiteral("Offensive Skill / Offensive Mental"));
    EXPECT_EQ(coach->philosophies.at(3).name, QStringLiteral("Offensive Mental / OffensiveSkill"));
    EXPECT_EQ(coach->philosophies.at(13).name, QStringLiteral("Goalie Mental / Goalie Skill"));
    for (int i = 0; i < coach->philosophies.size(); ++i) {
        const StaffPhilosophy& ph = coach->philosophies.at(i);
        EXPECT_EQ(ph.index, i);
        // Two categories: the first named weighs 2, the second 1.
        const QList<uint16_t> weights = {ph.offensiveSkill, ph.offensiveMental, ph.defensiveSkill,
                                         ph.defensiveMental, ph.goalieSkill, ph.goalieMental};
        EXPECT_EQ(weights.count(2), 1) << ph.name.toStdString();
        EXPECT_EQ(weights.count(1), 1) << ph.name.toStdString();
    }
    const StaffPhilosophy& goalie = coach->philosophies.at(12);
    EXPECT_EQ(goalie.goalieSkill, 2);
    EXPECT_EQ(goalie.goalieMental, 1);
    EXPECT_TRUE(make(JOB_GM_HEAD_COACH, -1, league, 9)->philosophies.size() == 14);
    EXPECT_TRUE(make(JOB_ASSISTANT_COACH, 0, league, 9)->philosophies.isEmpty());
}

TEST_F(StaffGenerationTest, MissingRatingsScaleWithTheNationsStrength)
{
    // A nation of the top level (its tenth share above the smallest share asked) gives g = 15.
    geography.sweden->talentShares[9] = 0.5;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        g_Random.seed(seed);
        g_Random.reload();
        CPersonal scout;
        scout.job = JOB_SCOUT;
        scout.nation = uint16_t(geography.sweden->index);
        scout.motivation = 19;  // a rating already set stays
        scout.GenerateMissingRatings(false);
        EXPECT_GE(scout.evaluateAbilities, 3);
        EXPECT_LE(scout.evaluateAbilities, 18);
        EXPECT_GE(scout.coachingGoalies, 1);
        EXPECT_LE(scout.coachingGoalies, 16);
        EXPECT_GE(scout.discipline, 3);
        EXPECT_EQ(scout.motivation, 19);
        EXPECT_EQ(scout.trainerSkill, 0);  // trainers only
        EXPECT_EQ(scout.reputation, 0);
    }
    // Without a nation g is 7: a coach's bonus of 3 keeps his coaching between 3 and 10.
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        g_Random.seed(seed);
        g_Random.reload();
        CPersonal coach;
        coach.job = JOB_ASSISTANT_COACH;
        coach.GenerateMissingRatings(false);
        EXPECT_GE(coach.coachingForwards, 3);
        EXPECT_LE(coach.coachingForwards, 10);
        EXPECT_LE(coach.evaluatePotential, 8);
    }
    // With the reputation asked, a staff member of an existing club gets one; a general manager keeps 0.
    g_Random.seed(3);
    g_Random.reload();
    CPersonal trainer;
    trainer.job = JOB_TRAINER;
    trainer.teamId = 0;
    trainer.birthDate = QDate(1960, 5, 5);
    trainer.GenerateMissingRatings(true);
    EXPECT_GE(trainer.trainerSkill, 3);
    EXPECT_GE(trainer.reputation, 3 * (trainer.trainerSkill + 7));
    CPersonal manager;
    manager.job = JOB_GENERAL_MANAGER;
    manager.teamId = 0;
    manager.GenerateMissingRatings(true);
    EXPECT_EQ(manager.reputation, 0);
}

TEST_F(StaffGenerationTest, ReputationByJobRatingsAndAge)
{
    struct Row {
        const char* name;
        int32_t job;
        int age;
        int base;  // the reputation before the draw of 0 to 10
    };
    const std::vector<Row> rows = {
        {"owner of 60", JOB_TEAM_OWNER, 60, 3 * (10 + 7)},
        {"scout of 40", JOB_SCOUT, 40, 3 * ((9 + 14) / 2 + 4)},
        {"assistant of 30", JOB_ASSISTANT_COACH, 30, 2 * ((12 + 5) / 2)},
        {"trainer of 50", JOB_TRAINER, 50, 3 * (11 + 7)},
        {"commissioner of 45", JOB_COMMISSIONER, 45, 3 * 4},
    };
    for (const Row& row : rows) {
        CPersonal p;
        p.job = row.job;
        p.birthDate = QDate(2020 - row.age, 1, 1);
        p.evaluateAbilities = 9;
        p.evaluatePotential = 14;
        p.coachingGoalies = 8;
        p.coachingDefense = 12;  // the best of the three
        p.coachingForwards = 6;
        p.coachingProspects = 5;
        p.trainerSkill = 11;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            g_Random.seed(seed);
            g_Random.reload();
            const uint16_t value = p.CalculateReputation();
            EXPECT_EQ(value, p.reputation);
            EXPECT_GE(value, row.base) << row.name;
            EXPECT_LE(value, row.base + 10) << row.name;
        }
    }
    // Head coaches have no reputation of this kind, and no draw is made for them.
    CPersonal coach;
    coach.job = JOB_HEAD_COACH;
    coach.reputation = 40;
    g_Random.seed(8);
    g_Random.reload();
    const uint32_t next = [] {
        const uint32_t value = g_Random.randInt();
        g_Random.seed(8);
        g_Random.reload();
        return value;
    }();
    EXPECT_EQ(coach.CalculateReputation(), 0);
    EXPECT_EQ(g_Random.randInt(), next);
}

TEST_F(StaffGenerationTest, DefaultRatingsAreReplacedOnlyWhenAllAreTen)
{
    CPersonal imported;
    uint16_t* const ratings[] = {&imported.patience,          &imported.negotiating,     &imported.playerManagement,
                                 &imported.financialPatience, &imported.coachingForwards, &imported.coachingDefense,
                                 &imported.coachingGoalies,   &imported.coachingProspects, &imported.offensiveSkills,
                                 &imported.defensiveSkills,   &imported.physicalTraining, &imported.evaluateAbilities,
                                 &imported.evaluatePotential, &imported.discipline,      &imported.selfPreservation,
                                 &imported.storedRating,      &imported.motivation,      &imported.ingameTactics,
                                 &imported.tactics};
    for (uint16_t* rating : ratings)
        *rating = 10;
    imported.motivation = 11;
    imported.RandomizeDefaultRatings();
    for (uint16_t* rating : ratings)
        EXPECT_EQ(*rating, rating == &imported.motivation ? 11 : 10);

    imported.motivation = 10;
    g_Random.seed(21);
    g_Random.reload();
    imported.RandomizeDefaultRatings();
    int changed = 0;
    for (uint16_t* rating : ratings) {
        EXPECT_GE(*rating, 6);
        EXPECT_LE(*rating, 16);
        changed += *rating != 10;
    }
    EXPECT_GT(changed, 10);

    CPersonal manager;
    manager.SetStartingManagerRatings();
    EXPECT_EQ(manager.tactics, 14);
    EXPECT_EQ(manager.negotiating, 5);
    EXPECT_EQ(manager.coachingProspects, 4);
    EXPECT_EQ(manager.evaluateAbilities, 0);
    EXPECT_EQ(manager.patience, 0);
}

}  // namespace
