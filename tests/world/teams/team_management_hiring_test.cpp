// Hiring and dismissing general managers and head coaches: promotions, the world-wide search, job offers to an
// unemployed human, the chains of vacancies across clubs, and the coaching-staff hirings they start.
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "world/club_members.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/person_services.h"
#include "world/region.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using rkv_test::FixtureWorld;

// Three leagues: the top league (level 1.0, clubs 0-3), a middle league (0.6, clubs 4-6) and a low league
// (0.3, clubs 7-8), all in the regular season; no human manager unless a test makes one.
class ManagementHiring : public ::testing::Test
{
protected:
    ManagementHiring() : m_previousManager(g_CurrentManagerIndex)
    {
        g_CurrentManagerIndex = -1;
        middle = world.addLeague(3);
        middle->m_dLevel = 0.6;
        low = world.addLeague(2);
        low->m_dLevel = 0.3;
        for (CLeague* league : g_LeagueList) {
            league->m_nSeasonPhase = SEASON_REGULAR;
            league->m_iFinancialValueA = 100000;
            league->m_iFinancialValueB = 100000;
        }
        for (CTeam* team : world.teams) {
            team->staffBudget = 5000000;
            addStaff(JOB_TEAM_OWNER, team, 0)->confidence = 20;
        }
        reseed(4711);
    }
    ~ManagementHiring() override
    {
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_CurrentManagerIndex = m_previousManager;
    }

    // A staff member of the club (null: without one), seated in the posts of his job, working there since 2015.
    CPersonal* addStaff(int32_t job, CTeam* team, uint16_t reputation, int age = 45)
    {
        auto* person = new CPersonal;
        person->id = g_PersonalList.size();
        person->job = job;
        person->reputation = reputation;
        person->birthDate = FixtureWorld::kToday.addYears(-age);
        person->nation = CTeam::kNoNation;
        person->teamId = team ? team->id : -1;
        person->salary = team ? 200000 : 0;
        g_PersonalList.append(person);
        if (team) {
            if (job == JOB_GENERAL_MANAGER || job == JOB_GM_HEAD_COACH)
                team->generalManagerId = person->id;
            if (job == JOB_HEAD_COACH || job == JOB_GM_HEAD_COACH)
                team->headCoachId = person->id;
            person->AddJobHistoryEntry(team->id, person->salary, 2015, 7, 1);
        }
        return person;
    }
    CPersonal* owner(const CTeam* team) { return g_PersonalList.at(team->GetOwner()); }
    CTeam* club(int i) { return world.teams.at(i); }
    static void reseed(uint32_t seed)
    {
        g_Random.seed(seed);
        g_Random.reload();
    }
    // A seed whose first draw sends the hiring down the promotion path (x below the threshold) or not.
    static uint32_t seedWithFirstDraw(bool below, double threshold)
    {
        for (uint32_t seed = 1;; ++seed) {
            reseed(seed);
            if ((100.0 * g_Random.rand() < threshold) == below) {
                reseed(seed);
                return seed;
            }
        }
    }

    // Every club's posts name staff who work for it with the post's job, and nobody holds a post at two clubs.
    void expectConsistentPosts()
    {
        QList<int32_t> seated;
        for (CTeam* team : world.teams) {
            QList<int32_t> posts{team->generalManagerId};
            if (team->headCoachId != team->generalManagerId)
                posts.append(team->headCoachId);
            for (int32_t id : posts) {
                if (id < 0)
                    continue;
                const CPersonal* person = g_PersonalList.value(id);
                ASSERT_NE(person, nullptr) << team->id;
                EXPECT_EQ(person->teamId, team->id) << team->id << " seats staff " << id;
                EXPECT_FALSE(seated.contains(id)) << "staff " << id << " holds posts at two clubs";
                seated.append(id);
            }
        }
    }

    FixtureWorld world;
    CLeague* middle = nullptr;
    CLeague* low = nullptr;

private:
    int32_t m_previousManager;
};

TEST_F(ManagementHiring, DismissedManagersPostIsFilledThroughAChainDownTheLeagues)
{
    CPersonal* fired = addStaff(JOB_GENERAL_MANAGER, club(0), 95);
    CPersonal* middleManager = addStaff(JOB_GENERAL_MANAGER, club(4), 58);
    CPersonal* lowManager = addStaff(JOB_GENERAL_MANAGER, club(7), 5);
    CPersonal* freeManager = addStaff(JOB_GENERAL_MANAGER, nullptr, 12);
    club(0)->ownersGoal = 1;

    club(0)->FireGeneralManager();

    // The dismissed manager: out of work, paid off with a quarter of his salary, his job closed today.
    EXPECT_EQ(fired->teamId, -1);
    EXPECT_EQ(fired->salary, 0);
    EXPECT_EQ(fired->contractYears, 0);
    EXPECT_EQ(club(0)->staffCompensation, 50000);
    EXPECT_EQ(fired->GetJobHistoryValue(0, 5), 2020);
    EXPECT_EQ(club(0)->ownersGoal, 3);
    // The top club can only reach the middle league's manager (the low one's score plus his bonus stays
    // below him); the middle club then takes the low league's manager or the free one.
    EXPECT_EQ(club(0)->generalManagerId, middleManager->id);
    EXPECT_EQ(middleManager->teamId, club(0)->id);
    EXPECT_EQ(middleManager->job, JOB_GENERAL_MANAGER);
    EXPECT_GE(middleManager->contractYears, 1);
    EXPECT_LE(middleManager->contractYears, 4);
    EXPECT_GT(middleManager->salary, 0);
    EXPECT_EQ(owner(club(0))->confidence, 70);
    EXPECT_FALSE(club(0)->gmOfferFlag);
    const int32_t middleHire = club(4)->generalManagerId;
    EXPECT_TRUE(middleHire == lowManager->id || middleHire == freeManager->id) << middleHire;
    // Whoever left a club, that club hired in turn until a hire left no hole behind.
    if (middleHire == lowManager->id)
        EXPECT_EQ(club(7)->generalManagerId, freeManager->id);
    else
        EXPECT_EQ(club(7)->generalManagerId, lowManager->id);
    // The one who ran the club before is not hired back: his job there ended this year.
    for (CTeam* team : world.teams)
        EXPECT_NE(team->generalManagerId, fired->id);
    expectConsistentPosts();
}

TEST_F(ManagementHiring, OwnersGoalAfterAManagersDismissalNeverStaysAtTheTitleOrThePlayoffs)
{
    const uint16_t cases[][2] = {{0, 2}, {1, 3}, {2, 3}, {3, 4}, {4, 4}, {6, 6}};
    for (const auto& c : cases) {
        addStaff(JOB_GENERAL_MANAGER, club(1), 50);
        club(1)->ownersGoal = c[0];
        club(1)->FireGeneralManager();
        EXPECT_EQ(club(1)->ownersGoal, c[1]) << "goal " << c[0];
    }
}

TEST_F(ManagementHiring, UnemployedHumanIsOfferedThePostInsteadOfBeingHired)
{
    // The human ran club 0 until its owner let him go today.
    CPersonal* human = addStaff(JOB_GENERAL_MANAGER, club(0), 80);
    human->humanManager = true;
    g_CurrentManagerIndex = human->id;
    club(0)->humanTeam = true;
    club(0)->FireGeneralManager();
    ASSERT_EQ(human->teamId, -1);
    EXPECT_EQ(human->stopSimulation, 2);
    EXPECT_EQ(human->lastJobChange, FixtureWorld::kToday);
    EXPECT_FALSE(club(0)->humanTeam);
    // Nobody else was there to take club 0: a general manager is never made up, the post stays open.
    EXPECT_EQ(club(0)->generalManagerId, -1);

    // Club 1 dismisses its manager too. A strong rival from the middle league scores 99 + up to 50; the human
    // scores 80 + 20 + up to 75 on the day of his own dismissal and 80 + 99 + up to 99 a fortnight later.
    auto rivalWins = [&](uint32_t seed, int daysSinceDismissal) {
        // The staff of the earlier rounds leave the world.
        for (int32_t id : {club(1)->generalManagerId, club(4)->generalManagerId}) {
            if (CPersonal* left = g_PersonalList.value(id)) {
                left->teamId = -1;
                left->staffRetired = true;
            }
        }
        club(1)->generalManagerId = -1;
        club(4)->generalManagerId = -1;
        club(1)->gmOfferFlag = false;
        CPersonal* rival = addStaff(JOB_GENERAL_MANAGER, club(4), 99);
        human->lastJobChange = FixtureWorld::kToday.addDays(-daysSinceDismissal);
        reseed(seed);
        const CTeam* opened = club(1)->KiHireGeneralManager(false);
        const bool offered = club(1)->gmOfferFlag;
        EXPECT_EQ(human->teamId, -1) << "an offer, not a hire";
        if (offered) {
            EXPECT_EQ(opened, nullptr);
            EXPECT_EQ(club(1)->generalManagerId, -1);
            EXPECT_EQ(human->lastJobChange, FixtureWorld::kToday);
            EXPECT_EQ(rival->teamId, club(4)->id);
        } else {
            EXPECT_EQ(opened, club(4)) << "the rival's club must hire in turn";
            EXPECT_EQ(club(1)->generalManagerId, rival->id);
        }
        return !offered;
    };
    int rivalHires = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed)
        rivalHires += rivalWins(seed, 0) ? 1 : 0;
    EXPECT_GT(rivalHires, 0) << "on the day of his dismissal the human does not always come first";
    EXPECT_LT(rivalHires, 20);
    for (uint32_t seed = 1; seed <= 20; ++seed)
        EXPECT_FALSE(rivalWins(seed, 14)) << "after 14 days he always comes first, seed " << seed;
}

TEST_F(ManagementHiring, ChainedHiringNeverChoosesAHuman)
{
    CPersonal* human = addStaff(JOB_GENERAL_MANAGER, nullptr, 80);
    human->humanManager = true;
    g_CurrentManagerIndex = human->id;
    for (uint32_t seed : {1u, 2u, 3u}) {
        reseed(seed);
        EXPECT_EQ(club(1)->KiHireGeneralManager(true), nullptr);
        EXPECT_FALSE(club(1)->gmOfferFlag);
        EXPECT_EQ(club(1)->generalManagerId, -1);
    }
    reseed(1);
    club(1)->KiHireGeneralManager(false);
    EXPECT_TRUE(club(1)->gmOfferFlag);
}

TEST_F(ManagementHiring, SearchReachesOnlyWeakerLeaguesAndOffSeasonScoutsAndSkipsRecentLeavers)
{
    struct Case {
        const char* what;
        int32_t job;
        int clubIndex;      // -1 free
        uint16_t phase;     // of the candidate's league
        int32_t leftInYear; // a finished job at the hiring club ending that year (0 none)
        bool hired;
    };
    const Case cases[] = {
        {"manager of an equal league", JOB_GENERAL_MANAGER, 2, SEASON_REGULAR, 0, false},
        {"manager of a weaker league", JOB_GENERAL_MANAGER, 5, SEASON_REGULAR, 0, true},
        {"scout of an equal league in season", JOB_SCOUT, 2, SEASON_REGULAR, 0, false},
        {"scout of an equal league off season", JOB_SCOUT, 2, SEASON_OFFSEASON, 0, true},
        {"scout of a weaker league off season", JOB_SCOUT, 5, SEASON_OFFSEASON, 0, false},
        {"free manager who left in 2015", JOB_GENERAL_MANAGER, -1, SEASON_REGULAR, 2015, false},
        {"free manager who left in 2014", JOB_GENERAL_MANAGER, -1, SEASON_REGULAR, 2014, true},
        // Last: his club makes a new head coach, who would otherwise stand in the later cases' way.
        {"head coach of a weaker league", JOB_HEAD_COACH, 5, SEASON_REGULAR, 0, true},
    };
    for (const Case& c : cases) {
        CTeam* from = c.clubIndex >= 0 ? club(c.clubIndex) : nullptr;
        for (CLeague* league : g_LeagueList)
            league->m_nSeasonPhase = SEASON_REGULAR;
        if (from)
            g_LeagueList.at(from->leagueId)->m_nSeasonPhase = c.phase;
        CPersonal* candidate = addStaff(c.job, from, 40);
        if (c.leftInYear) {
            candidate->jobHistory.clear();
            candidate->AddJobHistoryEntry(club(1)->id, 1000, 2010, 7, 1);
            candidate->jobHistory[5] = c.leftInYear;
            candidate->jobHistory[6] = 6;
            candidate->jobHistory[7] = 30;
        }
        club(1)->generalManagerId = -1;
        reseed(seedWithFirstDraw(false, 20.0));
        club(1)->KiHireGeneralManager(false);
        EXPECT_EQ(club(1)->generalManagerId == candidate->id, c.hired) << c.what;
        // Out of the way of the next case.
        if (candidate->teamId >= 0 && candidate->teamId != club(1)->id) {
            CTeam* team = club(candidate->teamId);
            if (team->generalManagerId == candidate->id)
                team->generalManagerId = -1;
            if (team->headCoachId == candidate->id)
                team->headCoachId = -1;
        }
        candidate->staffRetired = true;
        candidate->teamId = -1;
    }
}

TEST_F(ManagementHiring, PromotedScoutIsReplacedByANewScout)
{
    CPersonal* scout = addStaff(JOB_SCOUT, club(2), 60);
    CPersonal* freeScout = addStaff(JOB_SCOUT, nullptr, 30);
    seedWithFirstDraw(true, 20.0);
    EXPECT_EQ(club(2)->KiHireGeneralManager(false), nullptr);
    EXPECT_EQ(club(2)->generalManagerId, scout->id);
    EXPECT_EQ(scout->job, JOB_GENERAL_MANAGER);
    EXPECT_EQ(freeScout->teamId, club(2)->id) << "the club hires a scout for the one it promoted";
    EXPECT_EQ(freeScout->job, JOB_SCOUT);
}

TEST_F(ManagementHiring, WithoutAnyHeadCoachCandidateAFictionalCoachIsCreated)
{
    CPersonal* coach = addStaff(JOB_HEAD_COACH, club(3), 50);
    const int staffBefore = g_PersonalList.size();
    club(3)->ownersGoal = 2;
    club(3)->FireHeadCoach();
    EXPECT_EQ(coach->teamId, -1);
    EXPECT_EQ(club(3)->ownersGoal, 3);
    ASSERT_EQ(g_PersonalList.size(), staffBefore + 1);
    const CPersonal* created = g_PersonalList.last();
    EXPECT_EQ(club(3)->headCoachId, created->id);
    EXPECT_EQ(created->job, JOB_HEAD_COACH);
    EXPECT_EQ(created->teamId, club(3)->id);
}

TEST_F(ManagementHiring, HeadCoachHiredAwayLetsHisClubHireInTurn)
{
    CPersonal* topCoach = addStaff(JOB_HEAD_COACH, club(0), 70);
    CPersonal* middleCoach = addStaff(JOB_HEAD_COACH, club(4), 59);
    club(0)->FireHeadCoach();
    EXPECT_EQ(topCoach->teamId, -1);
    EXPECT_EQ(club(0)->headCoachId, middleCoach->id);
    EXPECT_EQ(middleCoach->teamId, club(0)->id);
    // Nobody was left for the middle club: it made a coach of its own.
    const CPersonal* replacement = g_PersonalList.value(club(4)->headCoachId);
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(replacement->teamId, club(4)->id);
    EXPECT_EQ(replacement->job, JOB_HEAD_COACH);
    expectConsistentPosts();
}

TEST_F(ManagementHiring, DismissedManagerAndCoachLeavesBothPostsRefilled)
{
    CPersonal* boss = addStaff(JOB_GM_HEAD_COACH, club(1), 60);
    addStaff(JOB_GENERAL_MANAGER, club(5), 40);
    addStaff(JOB_GENERAL_MANAGER, nullptr, 20);
    club(1)->FireGeneralManager();
    EXPECT_EQ(boss->teamId, -1);
    EXPECT_NE(club(1)->generalManagerId, boss->id);
    EXPECT_NE(club(1)->headCoachId, boss->id);
    ASSERT_GE(club(1)->generalManagerId, 0);
    ASSERT_GE(club(1)->headCoachId, 0);
    EXPECT_NE(club(1)->generalManagerId, club(1)->headCoachId);
    expectConsistentPosts();
}

TEST_F(ManagementHiring, ProtectedHumanCoachStaysButHisAssistantsFaceTheDraw)
{
    CPersonal* human = addStaff(JOB_HEAD_COACH, club(2), 60);
    human->humanManager = true;
    human->mayBeDismissed = false;
    g_CurrentManagerIndex = human->id;
    QList<CPersonal*> assistants;
    for (int i = 0; i < 8; ++i)
        assistants.append(addStaff(JOB_ASSISTANT_COACH, club(2), 20));
    reseed(99);
    club(2)->FireHeadCoach();
    EXPECT_EQ(club(2)->headCoachId, human->id);
    EXPECT_EQ(human->teamId, club(2)->id);
    // A dismissed assistant's job ended today (he may be taken on again at once, in a new job).
    int gone = 0;
    for (const CPersonal* assistant : assistants)
        gone += assistant->GetJobHistoryValue(0, 5) == 2020 ? 1 : 0;
    EXPECT_GT(gone, 0);
    EXPECT_LT(gone, 8);
}

TEST_F(ManagementHiring, ChainsEndEvenWhenFarmLinksRunInACircle)
{
    // Clubs 0 and 1 are each other's farm team: a promotion could pass managers back and forth for ever.
    club(0)->parentTeams[0] = club(1)->id;
    club(1)->parentTeams[0] = club(0)->id;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        addStaff(JOB_GENERAL_MANAGER, club(0), 50);
        addStaff(JOB_GENERAL_MANAGER, club(1), 50);
        reseed(seed);
        club(0)->FireGeneralManager();
        expectConsistentPosts();
    }
}

TEST_F(ManagementHiring, LocalStaffByRegionOrByTheLeaguesNation)
{
    const uint16_t sweden = uint16_t(FixtureWorld::nationIndex(world.sweden));
    const uint16_t canada = uint16_t(FixtureWorld::nationIndex(world.canada));
    CPersonal* person = addStaff(JOB_SCOUT, nullptr, 10);
    struct Case {
        int32_t teamRegion, leagueRegion;
        uint16_t leagueNation, personNation;
        bool local;
    };
    const Case cases[] = {
        {-1, -1, 9999, CTeam::kNoNation, true},
        {-1, -1, canada, canada, true},
        {-1, -1, canada, sweden, false},
        {world.scandinavia->id, -1, 9999, sweden, true},
        {world.scandinavia->id, -1, 9999, canada, false},
        {-1, world.scandinavia->id, 9999, canada, false},
        {-1, world.scandinavia->id, 9999, sweden, true},
        {world.scandinavia->id, -1, 9999, CTeam::kNoNation, true},
        {777, -1, 9999, canada, true},  // a region that does not exist
    };
    for (const Case& c : cases) {
        club(0)->homeRegionId = c.teamRegion;
        world.league->m_iRegionId = c.leagueRegion;
        world.league->m_nNationIndex = c.leagueNation;
        person->nation = c.personNation;
        EXPECT_EQ(club(0)->IsStaffFromTeamRegion(person), c.local)
            << c.teamRegion << " " << c.leagueRegion << " " << c.personNation;
    }
}

TEST_F(ManagementHiring, VacantStaffPostsInTheirOrder)
{
    CPersonal* someone = addStaff(JOB_ASSISTANT_COACH, club(0), 10);
    struct Case {
        int open;  // the slot left open, -1 none
        int post;
    };
    const Case cases[] = {{COACH_SLOT_OFFENSIVE, 3}, {COACH_SLOT_DEFENSIVE, 2}, {COACH_SLOT_GOALIE, 1},
                          {COACH_SLOT_SKILL, 4},     {COACH_SLOT_TRAINER, 5},   {-1, 0}};
    for (const Case& c : cases) {
        for (int slot = 0; slot < COACH_SLOT_COUNT; ++slot)
            club(0)->coachingStaffSlots[slot] = slot == c.open ? -1 : someone->id;
        EXPECT_EQ(club(0)->GetVacantStaffJob(), c.post) << c.open;
    }
    // A slot naming nobody in the staff list is open too.
    club(0)->coachingStaffSlots[COACH_SLOT_SKILL] = 4242;
    EXPECT_EQ(club(0)->GetVacantStaffJob(), 4);
}

TEST_F(ManagementHiring, StaffHiringTakesTheAffordableScoutWithTheLowestRatingsElseTheCheapest)
{
    CPersonal* better = addStaff(JOB_SCOUT, nullptr, 10);
    better->evaluateAbilities = 12;
    better->evaluatePotential = 10;
    CPersonal* lesser = addStaff(JOB_SCOUT, nullptr, 10);
    lesser->evaluateAbilities = 5;
    lesser->evaluatePotential = 6;
    club(0)->KiHireStaff(JOB_SCOUT);
    EXPECT_EQ(lesser->teamId, club(0)->id);
    EXPECT_EQ(better->teamId, -1);
    EXPECT_GT(lesser->salary, 0);

    // Without money left the cheapest joins at 3000.
    club(1)->staffBudget = 0;
    club(1)->KiHireStaff(JOB_SCOUT);
    EXPECT_EQ(better->teamId, club(1)->id);
    EXPECT_EQ(better->salary, 3000);

    // Nobody free: a scout is made for the club.
    const int before = g_PersonalList.size();
    club(2)->KiHireStaff(JOB_SCOUT);
    ASSERT_EQ(g_PersonalList.size(), before + 1);
    EXPECT_EQ(g_PersonalList.last()->teamId, club(2)->id);
    EXPECT_EQ(g_PersonalList.last()->job, JOB_SCOUT);
}

TEST_F(ManagementHiring, AssistantForAPostIsChosenByThePostsSkill)
{
    CPersonal* famous = addStaff(JOB_ASSISTANT_COACH, nullptr, 60);
    famous->coachingGoalies = 4;
    CPersonal* goalieCoach = addStaff(JOB_ASSISTANT_COACH, nullptr, 20);
    goalieCoach->coachingGoalies = 18;
    EXPECT_EQ(club(0)->KiHireAssistantCoach(true, 1), nullptr);
    EXPECT_EQ(club(0)->coachingStaffSlots[COACH_SLOT_GOALIE], goalieCoach->id);
    EXPECT_EQ(goalieCoach->teamId, club(0)->id);
    // The trainer's post goes by reputation.
    EXPECT_EQ(club(0)->KiHireAssistantCoach(true, 5), nullptr);
    EXPECT_EQ(club(0)->coachingStaffSlots[COACH_SLOT_TRAINER], famous->id);
    // An assistant hired away from another club in the off-season hands that club back.
    CPersonal* rivalAssistant = addStaff(JOB_ASSISTANT_COACH, club(1), 30);
    rivalAssistant->offensiveSkills = 15;
    world.league->m_nSeasonPhase = SEASON_OFFSEASON;
    EXPECT_EQ(club(2)->KiHireAssistantCoach(false, 3), club(1));
    EXPECT_EQ(rivalAssistant->teamId, club(2)->id);
}

// The reputation score of the assistant search: each candidate is hired over a rival one point below his score
// and loses to a rival one point above it, so the table pins the score exactly.
TEST_F(ManagementHiring, AssistantScoreWeighsScoutsAgeAndForeignOrigin)
{
    ASSERT_EQ(club(0)->GetNation(), world.canada);
    const uint16_t usa = uint16_t(FixtureWorld::nationIndex(world.usa));
    const uint16_t sweden = uint16_t(FixtureWorld::nationIndex(world.sweden));
    struct Case {
        const char* name;
        int32_t job;
        uint16_t reputation;
        int age;
        uint16_t nation;
        int score;
    };
    const Case cases[] = {
        {"an assistant", JOB_ASSISTANT_COACH, 50, 45, CTeam::kNoNation, 50},
        {"a head coach", JOB_HEAD_COACH, 50, 45, CTeam::kNoNation, 50},
        {"a scout counts 0.8 of his reputation", JOB_SCOUT, 51, 45, CTeam::kNoNation, 40},
        {"older than 50 in a senior league", JOB_ASSISTANT_COACH, 50, 56, CTeam::kNoNation, 44},
        {"another nation of the continent", JOB_ASSISTANT_COACH, 60, 45, usa, 57},
        {"another continent", JOB_ASSISTANT_COACH, 60, 45, sweden, 46},
    };
    for (const Case& c : cases) {
        for (const int offset : {-1, 1}) {
            SCOPED_TRACE(testing::Message() << c.name << (offset < 0 ? ", rival below" : ", rival above"));
            CPersonal* candidate = addStaff(c.job, nullptr, c.reputation);
            candidate->birthDate = worldCurrentDate().addYears(-c.age).addDays(-1);
            candidate->nation = c.nation;
            CPersonal* rival = addStaff(JOB_ASSISTANT_COACH, nullptr, uint16_t(c.score + offset));
            EXPECT_EQ(club(0)->KiHireAssistantCoach(true, 0), nullptr);
            CPersonal* hired = offset < 0 ? candidate : rival;
            CPersonal* passed = offset < 0 ? rival : candidate;
            EXPECT_EQ(hired->teamId, club(0)->id);
            EXPECT_EQ(hired->job, JOB_ASSISTANT_COACH);
            EXPECT_EQ(passed->teamId, -1);
            // Out of the next search.
            candidate->staffRetired = rival->staffRetired = true;
        }
    }
}

TEST_F(ManagementHiring, AReputationAboveTheLeaguesReachIsNeverHired)
{
    struct Case {
        double level;
        uint16_t reputation;
        bool hired;
    };
    const Case cases[] = {
        {1.0, 95, false}, {1.0, 90, false}, {1.0, 89, true}, {0.6, 54, false},
        {0.6, 53, true},  {0.1, 11, false}, {0.1, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", reputation " << c.reputation);
        world.league->m_dLevel = c.level;
        CPersonal* star = addStaff(JOB_ASSISTANT_COACH, nullptr, c.reputation);
        CPersonal* modest = addStaff(JOB_ASSISTANT_COACH, nullptr, 5);
        club(0)->KiHireAssistantCoach(true, 0);
        EXPECT_EQ(star->teamId, c.hired ? club(0)->id : -1);
        EXPECT_EQ(modest->teamId, c.hired ? -1 : club(0)->id);
        star->staffRetired = modest->staffRetired = true;
    }
}

// The post's skill decides among the twenty best by reputation; the posts without a skill keep that order.
TEST_F(ManagementHiring, AssistantPostSkillDecidesAmongTheTwentyBestByReputation)
{
    struct Case {
        int postType;
        int slot;  // -1: no post of its own
        void (*give)(CPersonal&);
    };
    const Case cases[] = {
        {1, COACH_SLOT_GOALIE, [](CPersonal& p) { p.coachingGoalies = 20; }},
        {2, COACH_SLOT_DEFENSIVE, [](CPersonal& p) { p.defensiveSkills = p.coachingDefense = 10; }},
        {3, COACH_SLOT_OFFENSIVE, [](CPersonal& p) { p.offensiveSkills = p.coachingForwards = 10; }},
        {4, COACH_SLOT_SKILL, [](CPersonal& p) { p.physicalTraining = 20; }},
        {0, -1, nullptr},
        {5, COACH_SLOT_TRAINER, nullptr},
    };
    const auto clearSkills = [](CPersonal& p) {
        p.coachingGoalies = p.coachingDefense = p.coachingForwards = 0;
        p.defensiveSkills = p.offensiveSkills = p.physicalTraining = 0;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "post " << c.postType);
        for (int slot = 0; slot < COACH_SLOT_COUNT; ++slot)
            club(0)->coachingStaffSlots[slot] = -1;
        // Twenty by reputation 40 down to 21, each with a little of every skill; the best by reputation has none.
        QList<CPersonal*> field;
        for (int i = 0; i < 20; ++i) {
            CPersonal* person = addStaff(JOB_ASSISTANT_COACH, nullptr, uint16_t(40 - i));
            clearSkills(*person);
            person->coachingGoalies = person->coachingDefense = person->coachingForwards = 1;
            person->defensiveSkills = person->offensiveSkills = person->physicalTraining = 1;
            field << person;
        }
        clearSkills(*field.first());
        // The master of every skill is the 21st by reputation: never in the running.
        CPersonal* outside = addStaff(JOB_ASSISTANT_COACH, nullptr, 20);
        clearSkills(*outside);
        outside->coachingGoalies = outside->coachingDefense = outside->coachingForwards = 50;
        outside->defensiveSkills = outside->offensiveSkills = outside->physicalTraining = 50;
        CPersonal* skilled = field.at(12);
        if (c.give)
            c.give(*skilled);
        CPersonal* expected = c.give ? skilled : field.first();

        EXPECT_EQ(club(0)->KiHireAssistantCoach(true, c.postType), nullptr);
        EXPECT_EQ(expected->teamId, club(0)->id);
        EXPECT_EQ(outside->teamId, -1);
        if (c.slot >= 0) {
            EXPECT_EQ(club(0)->coachingStaffSlots[c.slot], expected->id);
        }
        for (int slot = 0; slot < COACH_SLOT_COUNT; ++slot)
            if (slot != c.slot) {
                EXPECT_EQ(club(0)->coachingStaffSlots[slot], -1) << slot;
            }
        for (CPersonal* person : field)
            person->staffRetired = true;
        outside->staffRetired = true;
    }
}

// Equal skills and equal names: the earlier staff id is hired, whatever the reputation order.
TEST_F(ManagementHiring, EqualPostSkillsAndNamesGoToTheEarlierStaffId)
{
    CPersonal* first = addStaff(JOB_ASSISTANT_COACH, nullptr, 20);
    CPersonal* second = addStaff(JOB_ASSISTANT_COACH, nullptr, 30);
    first->coachingGoalies = second->coachingGoalies = 12;
    EXPECT_EQ(club(0)->KiHireAssistantCoach(true, 1), nullptr);
    EXPECT_EQ(first->teamId, club(0)->id);
    EXPECT_EQ(second->teamId, -1);
}

TEST_F(ManagementHiring, AnAssistantOverTheBudgetRaisesItToThePayrollAndTheCompensation)
{
    CPersonal* coach = addStaff(JOB_ASSISTANT_COACH, nullptr, 40);
    CTeam* team = club(0);
    team->staffCompensation = 150000;
    team->staffBudget = team->GetStaffPayroll() + 150000 + 1000;  // room for far less than his demand
    EXPECT_EQ(team->KiHireAssistantCoach(true, 3), nullptr);
    ASSERT_EQ(coach->teamId, team->id);
    ASSERT_GT(coach->salary, 1000);
    EXPECT_EQ(team->staffBudget, team->GetStaffPayroll() + team->staffCompensation);

    // With room to spare the budget stays.
    CPersonal* cheap = addStaff(JOB_ASSISTANT_COACH, nullptr, 10);
    club(1)->staffBudget = 50000000;
    club(1)->KiHireAssistantCoach(true, 2);
    ASSERT_EQ(cheap->teamId, club(1)->id);
    EXPECT_EQ(club(1)->staffBudget, 50000000);
}

// The dismissals' chains of hires move men between clubs one after another: the kept staff lists by club (and by
// national team) follow each move as a walk over the whole staff list finds them, without being taken again.
TEST_F(ManagementHiring, TheStaffListsFollowTheChainsOfHiresWithoutBeingTakenAgain)
{
    for (CTeam* team : world.teams) {
        addStaff(JOB_GENERAL_MANAGER, team, uint16_t(20 + team->id));
        addStaff(JOB_HEAD_COACH, team, uint16_t(15 + team->id));
        addStaff(JOB_ASSISTANT_COACH, team, 10);
        addStaff(JOB_ASSISTANT_COACH, team, 12);
        addStaff(JOB_SCOUT, team, 8);
    }
    for (int i = 0; i < 4; ++i) {
        addStaff(JOB_GENERAL_MANAGER, nullptr, uint16_t(10 + i));
        addStaff(JOB_HEAD_COACH, nullptr, uint16_t(11 + i));
        addStaff(JOB_ASSISTANT_COACH, nullptr, uint16_t(5 + i));
        addStaff(JOB_SCOUT, nullptr, uint16_t(4 + i));
    }
    addStaff(JOB_HEAD_COACH, nullptr, 5)->staffRetired = true;  // retired for good: never hired
    addStaff(JOB_HEAD_COACH, nullptr, 25)->nationalTeamId = 2;

    const auto walkOf = [](int32_t id, bool national) {
        std::vector<int32_t> places;
        for (int i = 0; i < g_PersonalList.size(); ++i)
            if ((national ? g_PersonalList.at(i)->nationalTeamId : g_PersonalList.at(i)->teamId) == id)
                places.push_back(i);
        return places;
    };
    const auto kept = [](const ClubPlaces& places) { return std::vector<int32_t>(places.begin(), places.end()); };
    const auto expectListsOfAWalk = [&] {
        for (const CTeam* team : world.teams)
            EXPECT_EQ(kept(staffPlacesOfClub(team->id)), walkOf(team->id, false)) << "club " << team->id;
        EXPECT_EQ(kept(staffPlacesOfNationalTeam(2)), walkOf(2, true));
    };
    expectListsOfAWalk();
    const int staff = g_PersonalList.size();

    const struct {
        int club;
        bool headCoach;
    } dismissals[] = {{0, true}, {4, false}, {1, true}, {7, false}, {0, false}, {5, true}, {2, true}};
    for (const auto& d : dismissals) {
        SCOPED_TRACE(testing::Message() << "club " << d.club << (d.headCoach ? " head coach" : " manager"));
        const int32_t before = d.headCoach ? club(d.club)->headCoachId : club(d.club)->generalManagerId;
        if (d.headCoach)
            club(d.club)->FireHeadCoach();
        else
            club(d.club)->FireGeneralManager();
        EXPECT_NE(d.headCoach ? club(d.club)->headCoachId : club(d.club)->generalManagerId, before);
        expectListsOfAWalk();
        expectConsistentPosts();
    }
    // Every post was filled from the men there were.
    EXPECT_EQ(g_PersonalList.size(), staff);
}

}  // namespace
