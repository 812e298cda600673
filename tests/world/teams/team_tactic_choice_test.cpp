// The computer's tactic choice: the tactic a club's skaters fill best, weighed by the head coach's style.
#include "engine/tactic.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player_role.h"
#include "world/teams/team.h"
#include "world/teams/team_tactic_choice.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// Two clubs with full rosters; forward roles answer to unit code 1 (primary) and 3 (secondary), defence roles to
// 2 and 4. No tactic exists until a test adds one.
class TacticChoice : public ::testing::Test
{
protected:
    TacticChoice() : world(2)
    {
        world.generateRosters();
        for (PlayerRole* role : g_PlayerRoleList) {
            const bool forward = role->id < 20;
            role->category_a = forward ? 1 : 2;
            role->category_b = forward ? 3 : 4;
        }
    }
    ~TacticChoice() override
    {
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }

    // A tactic whose forward slots ask for forwardCode and defence slots for defenceCode in all three units.
    CTactic* addTactic(int kind, int32_t forwardCode, int32_t defenceCode, uint16_t style1 = 0, uint16_t style2 = 0)
    {
        auto* tactic = new CTactic;
        tactic->id = g_TacticList.size();
        tactic->tacticType = kind;
        tactic->style1 = style1;
        tactic->style2 = style2;
        const int forwards = kind == TACTIC_PENALTY_KILL ? 2 : 3;
        for (auto& unit : tactic->unitCategories) {
            unit.clear();
            for (int slot = 0; slot < forwards + 2; ++slot)
                unit.append(slot < forwards ? forwardCode : defenceCode);
        }
        world.tactics.append(tactic);  // the fixture deletes them
        g_TacticList.append(tactic);
        return tactic;
    }
    CPersonal* seatCoach(CTeam* team, uint16_t offensive, uint16_t physical)
    {
        auto* coach = new CPersonal;
        coach->id = g_PersonalList.size();
        coach->job = JOB_HEAD_COACH;
        coach->teamId = team->id;
        coach->offensivePreference = offensive;
        coach->physicalPreference = physical;
        g_PersonalList.append(coach);
        team->headCoachId = coach->id;
        return coach;
    }

    FixtureWorld world;
};

TEST_F(TacticChoice, NoTacticOfTheKindLeavesTheChoiceOpen)
{
    addTactic(TACTIC_OFFENCE, 1, 2);
    EXPECT_EQ(world.teams.at(0)->KiChooseTactic(TACTIC_POWER_PLAY), -1);
    EXPECT_EQ(world.teams.at(0)->KiChooseTactic(TACTIC_PENALTY_KILL), -1);
}

TEST_F(TacticChoice, WithoutACoachTheTacticTheSkatersCanFillWins)
{
    // Nobody fills code 9; forward roles never take defence slots nor defence roles forward slots.
    addTactic(TACTIC_DEFENCE, 9, 9);
    addTactic(TACTIC_DEFENCE, 2, 1);
    const CTactic* fillable = addTactic(TACTIC_DEFENCE, 1, 2);
    addTactic(TACTIC_DEFENCE, 1, 2);  // as good, but later in the list
    EXPECT_EQ(world.teams.at(0)->KiChooseTactic(TACTIC_DEFENCE), fillable->id);
    // Without skaters nothing rates above nothing.
    world.teams.at(1)->franchiseRoster.clear();
    EXPECT_EQ(world.teams.at(1)->KiChooseTactic(TACTIC_DEFENCE), -1);
}

TEST_F(TacticChoice, CoachStyleWithTheLeaguesAndClubsOffsetsPicksAmongEqualFits)
{
    const CTactic* plain = addTactic(TACTIC_OFFENCE, 1, 2, 0, 0);
    const CTactic* styled = addTactic(TACTIC_OFFENCE, 1, 2, 3, 1);
    addTactic(TACTIC_OFFENCE, 1, 2, 0, 0);  // the same as plain: never ahead of it
    CTeam* club = world.teams.at(0);
    const int32_t withoutCoach = club->KiChooseTactic(TACTIC_OFFENCE);
    EXPECT_TRUE(withoutCoach == plain->id || withoutCoach == styled->id) << withoutCoach;
    struct Case {
        uint16_t coachA, coachB;
        int32_t rulesA, rulesB, clubA, clubB;
        const CTactic* chosen;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, plain},
        {3, 1, 0, 0, 0, 0, styled},
        {2, 1, 0, 0, 0, 0, styled},  // 1 away from styled, 3 from plain
        {1, 0, 0, 0, 0, 0, plain},
        {0, 0, 3, 1, 0, 0, styled},  // the league's offsets move the coach
        {0, 0, 0, 0, 3, 1, styled},  // so do the club's
        {3, 1, -3, 0, 0, -1, plain},
    };
    for (const Case& c : cases) {
        seatCoach(club, c.coachA, c.coachB);
        world.rules->OffensiveStyleOffset = c.rulesA;
        world.rules->PhysicalStyleOffset = c.rulesB;
        club->tacticStyleWeights[0] = c.clubA;
        club->tacticStyleWeights[1] = c.clubB;
        EXPECT_EQ(club->KiChooseTactic(TACTIC_OFFENCE), c.chosen->id)
            << c.coachA << c.coachB << " " << c.rulesA << c.rulesB << " " << c.clubA << c.clubB;
    }
}

// The change of season chooses the four kinds from one reading of the club: each as its own choice would.
TEST_F(TacticChoice, EveryKindAtOnceChoosesWhatEachKindsOwnChoiceDoes)
{
    for (int kind = 0; kind < 4; ++kind) {
        addTactic(kind, 3, 4, uint16_t(kind), 1);
        addTactic(kind, 1, 2, 2, uint16_t(kind % 2));
        addTactic(kind, 1, 4, 3, 0);
        addTactic(kind, 3, 2, uint16_t(3 - kind), 2);
    }
    for (CTeam* club : world.teams) {
        seatCoach(club, uint16_t(club->id % 4), 1);
        int32_t chosen[4] = {-2, -2, -2, -2};
        chooseTacticsOfEveryKind(*club, chosen);
        for (int kind = 0; kind < 4; ++kind) {
            EXPECT_EQ(chosen[kind], club->KiChooseTactic(kind)) << "club " << club->id << " kind " << kind;
            EXPECT_GE(chosen[kind], 0);
        }
    }
}

TEST_F(TacticChoice, NewHeadCoachBringsHisTactics)
{
    world.readyForGames();
    addTactic(TACTIC_OFFENCE, 1, 2, 4, 4);
    addTactic(TACTIC_PENALTY_KILL, 1, 2, 4, 4);
    CTeam* club = world.teams.at(0);
    auto* coach = new CPersonal;
    coach->id = g_PersonalList.size();
    coach->job = JOB_HEAD_COACH;
    coach->reputation = 30;
    coach->birthDate = FixtureWorld::kToday.addYears(-40);
    coach->offensivePreference = 4;
    coach->physicalPreference = 4;
    g_PersonalList.append(coach);

    EXPECT_EQ(club->KiHireHeadCoach(), nullptr);
    ASSERT_EQ(club->headCoachId, coach->id);
    EXPECT_EQ(club->offenceTactic, g_TacticList.value(club->KiChooseTactic(TACTIC_OFFENCE)));
    EXPECT_EQ(club->penaltyKillTactic, g_TacticList.value(club->KiChooseTactic(TACTIC_PENALTY_KILL)));
    // No defence definition is filled in any slot by these skaters: none is chosen, the club keeps its own.
    EXPECT_EQ(club->KiChooseTactic(TACTIC_DEFENCE), -1);
    EXPECT_NE(club->defenceTactic, nullptr);
}

TEST_F(TacticChoice, AFarCoachNeverMakesAnUnfilledDefinitionWin)
{
    // The coach's styles lie 10 from both definitions: the filled one scores 0, the one nobody fills is no choice.
    addTactic(TACTIC_OFFENCE, 9, 9, 0, 0);
    const CTactic* filled = addTactic(TACTIC_OFFENCE, 1, 2, 0, 0);
    CTeam* club = world.teams.at(0);
    seatCoach(club, 5, 5);
    EXPECT_EQ(club->KiChooseTactic(TACTIC_OFFENCE), filled->id);
}

}  // namespace
