// Tests of a team's coaching values per training area (skill coach, best free assistant, head coach, the youth
// rule), its player management value and the shares its players receive.
#include "foundation/globals.h"
#include "world/leagues/league_test_helpers.h"
#include "world/name_table.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include "support/world_date_hook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <vector>

namespace {

// One club in a league world dated 15 January 2020; staff and players are added per test.
class CoachingValues : public ::testing::Test
{
protected:
    void SetUp() override
    {
        league = world.addLeague();
        club = world.addTeam(league->m_iId);
        other = world.addTeam(league->m_iId);
    }
    void TearDown() override
    {
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }

    struct Ratings {
        uint16_t management = 0;
        uint16_t physical = 0;
        uint16_t offensive = 0;
        uint16_t defensive = 0;
        uint16_t goalies = 0;
        uint16_t prospects = 0;
    };
    CPersonal* addStaff(int32_t job, const Ratings& r, const char* lastName = "", CTeam* team = nullptr)
    {
        auto* person = new CPersonal;
        person->id = g_PersonalList.size();
        person->teamId = (team ? team : club)->id;
        person->job = job;
        person->playerManagement = r.management;
        person->physicalTraining = r.physical;
        person->offensiveSkills = r.offensive;
        person->defensiveSkills = r.defensive;
        person->coachingGoalies = r.goalies;
        person->coachingProspects = r.prospects;
        names.emplace_back();
        names.back().name = QString::fromUtf8(lastName);
        person->lastName = &names.back();
        g_PersonalList.append(person);
        return person;
    }
    CPersonal* addHeadCoach(const Ratings& r)
    {
        CPersonal* head = addStaff(JOB_HEAD_COACH, r);
        club->headCoachId = head->id;
        return head;
    }
    CPersonal* addAssistant(const Ratings& r, const char* lastName = "") { return addStaff(JOB_ASSISTANT_COACH, r, lastName); }

    // A player of the club's roster aged `age` on the world date.
    CPlayer* addPlayer(int age, int position = 3, int32_t rosterStatus = 0, CTeam* organisation = nullptr)
    {
        CTeam* owner = organisation ? organisation : club;
        CPlayer* player = world.addPlayer(club->id);
        player->FranchiseId = owner->id;
        player->Position = position;
        player->RosterStatus = rosterStatus;
        player->birthDate = QDate(2020 - age, 1, 1);
        owner->franchiseRoster.append(player);
        return player;
    }
    void ages(std::initializer_list<int> list)
    {
        for (int age : list)
            addPlayer(age);
    }

    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook dateHook;
    std::list<NameEntry> names;
    CLeague* league = nullptr;
    CTeam* club = nullptr;
    CTeam* other = nullptr;
};

TEST_F(CoachingValues, AverageAgeOfTheActivePlayersWhoPlayHereOwnAndParents)
{
    EXPECT_TRUE(std::isnan(club->GetAverageAge()));
    ages({20, 25});
    addPlayer(40, 3, 1);  // injury list: not counted
    CPlayer* away = addPlayer(40);
    away->teamId = other->id;  // plays elsewhere
    other->parentTeams[0] = -1;
    club->parentTeams[0] = other->id;
    addPlayer(24, 3, 0, other);  // the parent's player who plays here
    EXPECT_DOUBLE_EQ(club->GetAverageAge(), (20 + 25 + 24) / 3.0);
}

TEST_F(CoachingValues, WithoutAnyCoachEveryValueIs50)
{
    ages({30});
    EXPECT_EQ(club->GetGoalieCoachingValue(), 50);
    EXPECT_EQ(club->GetDefensiveCoachingValue(), 50);
    EXPECT_EQ(club->GetOffensiveCoachingValue(), 50);
    EXPECT_EQ(club->GetPhysicalCoachingValue(), 50);
    EXPECT_EQ(club->GetPlayerManagementValue(), 50);
}

TEST_F(CoachingValues, EachAreaReadsItsOwnRating)
{
    ages({30});
    CPersonal* skill = addAssistant({0, 20, 19, 18, 17, 0});
    club->coachingStaffSlots[COACH_SLOT_SKILL] = skill->id;
    addAssistant({0, 4, 3, 2, 1, 0});
    addHeadCoach({0, 8, 7, 6, 5, 0});
    EXPECT_EQ(club->GetPhysicalCoachingValue(), 60 + 4 + 8);
    EXPECT_EQ(club->GetOffensiveCoachingValue(), 57 + 3 + 7);
    EXPECT_EQ(club->GetDefensiveCoachingValue(), 54 + 2 + 6);
    EXPECT_EQ(club->GetGoalieCoachingValue(), 51 + 1 + 5);
}

TEST_F(CoachingValues, PhysicalValueBySkillCoachBestFreeAssistantHeadCoachAndAge)
{
    struct Staff {
        uint16_t physical;
        uint16_t prospects;
        const char* name;
    };
    struct Row {
        const char* name;
        std::vector<int> ages;
        bool skillCoach;  // the first assistant holds the skill coach slot
        std::vector<Staff> assistants;
        bool headCoach;
        Staff head;
        bool headIsSkillCoach;
        uint16_t expected;
    };
    const Row rows[] = {
        {"an older team: 3 x 15 + 12 + 10", {25, 25}, true, {{15, 0, "A"}, {12, 0, "B"}, {7, 0, "C"}}, true, {10, 0, ""},
         false, 67},
        // (21/26 + 12/15) x 0.5 x 15 = 12.057...: trunc(24.115) + 12 = 36; the assistant and the head coach
        // blend too: trunc((21/26 + 15/15) x 0.5 x 12) = 10 and trunc((21/26) x 0.5 x 10) = 4.
        {"a young team", {20, 22}, true, {{15, 12, "A"}, {12, 15, "B"}}, true, {10, 0, ""}, false, 50},
        // (21/26 + 1) x 0.5 x 20 = 18.077: 36 + 18 from the skill coach, 18 from each of the others.
        {"a young team with strong coaches", {20, 22}, true, {{20, 15, "A"}, {20, 15, "B"}}, true, {20, 15, ""}, false,
         54 + 18 + 18},
        // Average 23 is young, 23.5 is not: (23/26 + 1) x 0.5 x 20 = 18.846: 37 + 18.
        {"average 23 is young", {22, 24}, true, {{20, 15, "A"}}, false, {}, false, 55},
        {"average 23.5 is not", {23, 24}, true, {{20, 15, "A"}}, false, {}, false, 60},
        {"no players: not young", {}, true, {{20, 15, "A"}}, false, {}, false, 60},
        // The head coach in the skill coach slot counts twice over: 3R + R.
        {"the head coach as skill coach", {30}, false, {}, true, {20, 0, ""}, true, 80},
        // Equal ratings: the first by last name, Adams (trunc(0.769 x 5) = 3) before Zeller (8); the skill coach
        // gives 35 + 17 and the head coach 17.
        {"ties by last name", {20}, true, {{20, 15, "Skill"}, {10, 15, "Zeller"}, {10, 0, "Adams"}}, true, {20, 15, ""},
         false, 52 + 3 + 17},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        for (CPlayer* player : club->franchiseRoster)
            player->RosterStatus = 3;  // earlier rows' players stop counting
        club->franchiseRoster.clear();
        for (int32_t& slot : club->coachingStaffSlots)
            slot = -1;
        club->headCoachId = -1;
        for (int age : row.ages)
            addPlayer(age);
        for (size_t i = 0; i < row.assistants.size(); ++i) {
            const Staff& s = row.assistants.at(i);
            CPersonal* person = addAssistant({0, s.physical, 0, 0, 0, s.prospects}, s.name);
            if (i == 0 && row.skillCoach)
                club->coachingStaffSlots[COACH_SLOT_SKILL] = person->id;
        }
        if (row.headCoach) {
            CPersonal* head = addHeadCoach({0, row.head.physical, 0, 0, 0, row.head.prospects});
            if (row.headIsSkillCoach)
                club->coachingStaffSlots[COACH_SLOT_SKILL] = head->id;
        }
        EXPECT_EQ(club->GetPhysicalCoachingValue(), row.expected);
    }
}

TEST_F(CoachingValues, AssistantsInAPostAreNeverTheBestFreeAssistant)
{
    ages({30});
    for (int slot : {COACH_SLOT_OFFENSIVE, COACH_SLOT_DEFENSIVE, COACH_SLOT_GOALIE}) {
        SCOPED_TRACE(slot);
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        for (int32_t& each : club->coachingStaffSlots)
            each = -1;
        CPersonal* posted = addAssistant({0, 20, 0, 0, 0, 0});
        club->coachingStaffSlots[slot] = posted->id;
        addAssistant({0, 19, 0, 0, 0, 0});
        addStaff(JOB_ASSISTANT_COACH, {0, 20, 0, 0, 0, 0}, "", other);  // another club's
        addStaff(JOB_SCOUT, {0, 20, 0, 0, 0, 0});                       // no assistant
        addHeadCoach({0, 20, 0, 0, 0, 0});
        EXPECT_EQ(club->GetPhysicalCoachingValue(), 50);  // 19 + 20 = 39, at least 50
        addAssistant({0, 20, 0, 0, 0, 0});
        EXPECT_EQ(club->GetPhysicalCoachingValue(), 50);
        club->coachingStaffSlots[COACH_SLOT_TRAINER] = g_PersonalList.last()->id;  // the trainer post excludes nobody
        CPersonal* skill = addAssistant({0, 10, 0, 0, 0, 0});
        club->coachingStaffSlots[COACH_SLOT_SKILL] = skill->id;
        EXPECT_EQ(club->GetPhysicalCoachingValue(), 30 + 20 + 20);
    }
}

// The values find the assistants among each club's staff as it stands at each reading: one who moves to another
// club between two readings counts for that club at the next.
TEST_F(CoachingValues, AnAssistantWhoChangesClubCountsForHisNewClubAtTheNextReading)
{
    ages({30});
    addHeadCoach({0, 20, 0, 0, 0, 0});
    CPersonal* assistant = addAssistant({30, 60, 0, 0, 0, 0});
    EXPECT_EQ(club->GetPhysicalCoachingValue(), 60 + 20);
    EXPECT_EQ(other->GetPhysicalCoachingValue(), 50);
    assistant->teamId = other->id;
    EXPECT_EQ(club->GetPhysicalCoachingValue(), 50);  // 20, at least 50
    EXPECT_EQ(other->GetPhysicalCoachingValue(), 60);
    EXPECT_EQ(other->GetPlayerManagementValue(), 2 * 30 + 30 + 4 * 30);  // first, no second, anchor once and four times
    assistant->teamId = club->id;
    EXPECT_EQ(club->GetPhysicalCoachingValue(), 60 + 20);
    EXPECT_EQ(other->GetPhysicalCoachingValue(), 50);
    EXPECT_EQ(other->GetPlayerManagementValue(), 50);
}

TEST_F(CoachingValues, PlayerManagementFromTheThreeBestAssistantsAndTheAnchor)
{
    struct Staff {
        uint16_t management;
        uint16_t prospects;
    };
    struct Row {
        const char* name;
        std::vector<int> ages;
        bool headCoach;
        Staff head;
        bool human;
        std::vector<Staff> assistants;
        uint16_t expected;
    };
    const Row rows[] = {
        {"nobody", {30}, false, {}, false, {}, 50},
        {"three assistants: 2 x 12 + 2 x 9 + 2 x 7 + 4 x 10", {30}, true, {10, 0}, false, {{12, 0}, {9, 0}, {7, 0}}, 96},
        {"one assistant, an older team", {30}, true, {10, 0}, false, {{12, 0}}, 24 + 0 + 10 + 40},
        // Young (20): each missing place takes the anchor once, blended: trunc(1.769 x 0.5 x 10) = 8, x 4: 35.
        {"no assistant, a young team", {20}, true, {10, 15}, false, {}, 8 + 8 + 8 + 35},
        // No head coach: the first assistant anchors and counts twice over.
        {"the first assistant anchors", {30}, false, {}, false, {{10, 0}, {8, 0}}, 20 + 16 + 10 + 40},
        {"a human head coach alone, an older team", {30}, true, {15, 0}, true, {}, 17 + 0 + 15 + 30},
        {"a human head coach alone, weak", {30}, true, {8, 0}, true, {}, 50},
        {"a human head coach with assistants", {30}, true, {10, 0}, true, {{12, 0}, {9, 0}, {7, 0}}, 48 + 18 + 14 + 20},
        // Young and human without assistants: trunc(1.769 x 0.5 x 15 + 2) = 15, then 13, 13, 26.
        {"a human head coach alone, a young team", {20}, true, {15, 15}, true, {}, 15 + 13 + 13 + 26},
        // Equal ratings: the later one goes ahead for first and second place: first (CP 3), second (CP 15),
        // third (CP 0) give trunc(0.969 x 40) + trunc(1.769 x 20) + trunc(0.769 x 20) = 38 + 35 + 15.
        {"equals: later ones go ahead", {20}, true, {0, 0}, true, {{20, 0}, {20, 15}, {20, 3}}, 88},
        // ... but an earlier one keeps third place: third is the CP 15 one (trunc(1.769 x 5) = 8), not the
        // last (3): 30 + 15 + 8.
        {"equals: third place stays", {20}, true, {0, 0}, true, {{20, 0}, {20, 0}, {5, 15}, {5, 0}}, 53},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        for (CPlayer* player : club->franchiseRoster)
            player->RosterStatus = 3;
        club->franchiseRoster.clear();
        club->headCoachId = -1;
        for (int age : row.ages)
            addPlayer(age);
        if (row.headCoach)
            addHeadCoach({row.head.management, 0, 0, 0, 0, row.head.prospects})->humanManager = row.human;
        for (const Staff& s : row.assistants)
            addAssistant({s.management, 0, 0, 0, 0, s.prospects});
        EXPECT_EQ(club->GetPlayerManagementValue(), row.expected);
    }
}

TEST_F(CoachingValues, AnAssistantInAPostStillCountsForPlayerManagement)
{
    ages({30});
    addHeadCoach({10, 0, 0, 0, 0, 0});
    CPersonal* goalieCoach = addAssistant({12, 0, 0, 0, 0, 0});
    club->coachingStaffSlots[COACH_SLOT_GOALIE] = goalieCoach->id;
    EXPECT_EQ(club->GetPlayerManagementValue(), 24 + 0 + 10 + 40);
}

TEST_F(CoachingValues, SharesDivideEachValueAmongTheAssignedPlayers)
{
    // Player management 100 (2 x 10 three times and 4 x 10), every area value 50 (the least).
    addHeadCoach({10, 10, 10, 10, 10, 0});
    for (int i = 0; i < 3; ++i)
        addAssistant({10, 0, 0, 0, 0, 0});
    QList<CPlayer*> skaters;
    for (int i = 0; i < 4; ++i)
        skaters << addPlayer(30);
    CPlayer* goalie = addPlayer(30, 0);
    CPlayer* idle = addPlayer(30);
    ASSERT_EQ(club->GetPlayerManagementValue(), 100);

    for (CPlayer* skater : skaters)
        skater->Training.FirstFlags[0] = true;  // player management
    skaters.at(0)->Training.FirstFlags[1] = true;  // physical training
    skaters.at(1)->Training.FirstFlags[1] = true;
    skaters.at(2)->Training.FirstFlags[1] = true;
    skaters.at(0)->Training.FirstFlags[2] = true;  // offensive skills, alone
    goalie->Training.FirstFlags[0] = true;
    goalie->Training.FirstFlags[4] = true;  // goalie coaching
    // None of these count: retired, on the injury list, with another club, a free record.
    CPlayer* retired = addPlayer(30);
    retired->retired = true;
    CPlayer* injured = addPlayer(30, 3, 1);
    CPlayer* elsewhere = addPlayer(30);
    elsewhere->teamId = other->id;
    CPlayer* free = addPlayer(30);
    free->SetSlotFree(true);
    for (CPlayer* player : {retired, injured, elsewhere, free})
        for (bool& flag : player->Training.FirstFlags)
            flag = true;

    using Shares = QList<uint16_t>;
    EXPECT_EQ(club->GetCoachingShares(idle), (Shares{0, 0, 0, 0, 0, 0}));
    // 100 / 4 = 25, at most 20; physical 50 / 3; offensive 50 / 1 capped; goalie figures by fifths.
    EXPECT_EQ(club->GetCoachingShares(skaters.at(0)), (Shares{20, 20, 16, 20, 0, 0}));
    EXPECT_EQ(club->GetCoachingShares(skaters.at(3)), (Shares{20, 20, 0, 0, 0, 0}));
    EXPECT_EQ(club->GetCoachingShares(goalie), (Shares{20, 20, 0, 0, 0, 10}));

    // Six flagged skaters: 100 / 6 = 16.
    for (int i = 0; i < 2; ++i)
        addPlayer(30)->Training.FirstFlags[0] = true;
    EXPECT_EQ(club->GetCoachingShares(skaters.at(3)).at(0), 16);
    EXPECT_EQ(club->GetCoachingShares(nullptr), (Shares{0, 0, 0, 0, 0, 0}));
}

}  // namespace
