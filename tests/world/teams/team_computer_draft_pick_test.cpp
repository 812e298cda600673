// The computer's pick in an entry draft: the weights of positions already drafted, the goalie fallback in the
// last quarter, a junior club's needs, a full reserve list and the nationality preference; the initial draft's
// signing and the expansion draft's taking of a player.
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "world/injury_type.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/person_services.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/region.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using rkv_test::FixtureWorld;

QDate stateDateTeamComputerDraftPick()
{
    return g_WorldState->current_date;
}

class PickWorld
{
public:
    PickWorld()
    {
        g_PersonWorldServices.currentDate = &stateDateTeamComputerDraftPick;
        for (uint16_t& gap : world.league->m_nLevelGaps)
            gap = 0;  // the clubs see a player's ratings as they are
        club = world.teams.at(0);
        draft = new Draft;
        draft->m_iId = 0;
        draft->m_nRounds = 4;
        draft->m_nPicksPerRound = 4;
        draft->m_Date = FixtureWorld::kToday;
        g_DraftList << draft;
        world.league->m_iDraftIndex = 0;
        auto* careerEnding = new InjuryType;
        careerEnding->flag = true;
        g_InjuryTypeList << careerEnding;
        g_Random.seed(4242);
        g_Random.reload();
    }
    ~PickWorld()
    {
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
        qDeleteAll(g_InjuryTypeList);
        g_InjuryTypeList.clear();
        g_PersonWorldServices.currentDate = nullptr;
    }
    // A prospect without a club at a listed position, seen as he is.
    CPlayer* prospect(int position, double potential, int nationIndex = 0)
    {
        CPlayer* player = world.addFictionalPlayer(nullptr, nationIndex, position, 5, 18);
        player->teamId = -1;
        player->FranchiseId = -1;
        player->PotentialRating = potential;
        player->Ability = potential / 2.0;
        player->Aging = 40;
        player->ScoutingError = 0;
        player->PotentialSurprise = 0;
        draft->m_lPool << player;
        return player;
    }
    CPlayer* pickedBy(const CTeam* team) const
    {
        for (CPlayer* player : g_PlayerList)
            if (player && player->GetLeagueRightsTeam(world.league->m_iId) == team->id && player->FranchiseId < 0)
                return player;
        return nullptr;
    }

    FixtureWorld world;
    CTeam* club = nullptr;
    Draft* draft = nullptr;
};

TEST(ComputerDraftPick, PositionsAlreadyDraftedWeighTheNextPick)
{
    struct Row {
        int centresDrafted;
        int goaliesDrafted;
        int candidate;  // position of the better prospect
        bool better;    // whether he is taken over the 8.5 left wing
    };
    const std::vector<Row> rows = {
        {0, 0, 4, true},   // 10 against 8.5
        {1, 0, 4, true},   // 9.0
        {2, 0, 4, false},  // 8.0
        {0, 0, 0, true},   // a first goalie counts in full
        {0, 1, 0, false},  // 4.0 once a goalie is drafted
    };
    for (const Row& row : rows) {
        PickWorld w;
        for (int i = 0; i < row.centresDrafted; ++i)
            w.club->storedPlayerList3 << w.world.addFictionalPlayer(nullptr, 0, 4, 5, 18);
        for (int i = 0; i < row.goaliesDrafted; ++i)
            w.club->storedPlayerList3 << w.world.addFictionalPlayer(nullptr, 0, 0, 5, 18);
        CPlayer* star = w.prospect(row.candidate, 10.0);
        CPlayer* wing = w.prospect(3, 8.5);
        ASSERT_EQ(star->GetBestPosition(), row.candidate);
        EXPECT_EQ(w.club->KiMakeDraftPick(0), nullptr);
        EXPECT_EQ(w.pickedBy(w.club), row.better ? star : wing) << row.centresDrafted << " " << row.goaliesDrafted;
        EXPECT_EQ(w.draft->m_lPool.size(), 1);
    }
}

// Each pick weighs the positions as the club's drafted players stand at that pick: its own earlier picks of
// the same draft count, and so does a drafted player taken off the list between two picks.
TEST(ComputerDraftPick, EachPickWeighsThePositionsDraftedUpToIt)
{
    PickWorld w;
    CPlayer* first = w.prospect(4, 10.0);   // 10.0 against the wing's 8.5
    CPlayer* second = w.prospect(4, 9.6);   // 9.6 x 0.9 = 8.64 after one centre
    CPlayer* third = w.prospect(4, 9.2);    // 9.2 x 0.8 = 7.36 after two; 9.2 x 0.9 = 8.28 after one
    CPlayer* wing = w.prospect(3, 8.5);
    CPlayer* fourth = w.prospect(4, 9.5);   // 9.5 x 0.9 = 8.55 after one centre, 7.6 after two
    CPlayer* lastWing = w.prospect(3, 7.8);
    const auto picked = [&]() { return w.club->storedPlayerList3.isEmpty() ? nullptr : w.club->storedPlayerList3.last(); };
    w.club->KiMakeDraftPick(0);
    EXPECT_EQ(picked(), first);
    w.club->KiMakeDraftPick(0);
    EXPECT_EQ(picked(), second);
    w.club->KiMakeDraftPick(0);
    EXPECT_EQ(picked(), wing) << "two centres drafted weigh the third";
    w.club->storedPlayerList3.removeAll(second);
    w.club->KiMakeDraftPick(0);
    EXPECT_EQ(picked(), fourth) << "one centre left on the list";
    EXPECT_TRUE(w.draft->m_lPool.contains(third));
    EXPECT_TRUE(w.draft->m_lPool.contains(lastWing));
}

TEST(ComputerDraftPick, AGoalieIsTheFallbackOnlyInTheLastQuarter)
{
    struct Row {
        uint16_t round;
        bool goalie;
    };
    for (const Row& row : {Row{0, false}, Row{3, false}, Row{4, true}}) {
        PickWorld w;
        w.draft->m_nRounds = 5;
        w.draft->m_nRound = row.round;  // 0.75 x 5 = 3.75
        CPlayer* goalie = w.prospect(0, 9.0);
        CPlayer* skater = w.prospect(4, 5.0);
        goalie->InjuryId = skater->InjuryId = 0;  // both career-ending: nobody is chosen outright
        w.club->KiMakeDraftPick(0);
        EXPECT_EQ(w.pickedBy(w.club), row.goalie ? goalie : skater) << row.round;
    }
}

TEST(ComputerDraftPick, AJuniorClubDraftsForItsNeeds)
{
    PickWorld w;
    w.world.league->m_iLeagueType = LEAGUE_MAJOR_JUNIOR;
    w.world.generateRosters(5);
    // Four goalies: 2 + 2 - 4 leaves no goalie need; the defence and forwards still need players.
    w.world.addFictionalPlayer(w.club, 0, 0, 5, 18);
    w.world.addFictionalPlayer(w.club, 0, 0, 5, 18);
    CPlayer* goalie = w.prospect(0, 10.0);
    CPlayer* defenceman = w.prospect(1, 6.0);
    w.club->KiMakeDraftPick(0);
    EXPECT_EQ(w.pickedBy(w.club), defenceman);
    EXPECT_TRUE(w.draft->m_lPool.contains(goalie));
}

TEST(ComputerDraftPick, AFullReserveListMakesRoomOnlyForABetterProspect)
{
    struct Row {
        double weakestPotential;
        bool picked;
    };
    for (const Row& row : {Row{9.0, false}, Row{4.0, true}}) {
        PickWorld w;
        w.world.rules->PlayerProtectedList = 1;
        w.world.rules->MaximumAge = 99;
        CPlayer* held = w.prospect(4, row.weakestPotential);
        w.draft->m_lPool.removeAll(held);
        held->SetLeagueRightsTeam(w.world.league->m_iId, w.club->id);
        ASSERT_FALSE(w.club->HasProtectedListRoom(1));
        CPlayer* pick = w.prospect(4, 6.0);
        w.club->KiMakeDraftPick(0);
        EXPECT_EQ(pick->GetLeagueRightsTeam(w.world.league->m_iId) == w.club->id, row.picked);
        EXPECT_EQ(held->GetLeagueRightsTeam(w.world.league->m_iId), row.picked ? RIGHTS_RELEASED : w.club->id);
    }
}

TEST(ComputerDraftPick, ANationalityPreferenceMarksDownPlayersFromElsewhere)
{
    struct Row {
        uint16_t level;
        bool local;  // whether the Swede is taken over the better Canadian
    };
    for (const Row& row : {Row{0, false}, Row{5, false}, Row{10, true}}) {
        PickWorld w;
        w.club->localStaffPreference = row.level;
        w.club->homeRegionId = w.world.scandinavia->id;
        CPlayer* canadian = w.prospect(4, 10.0, 0);
        CPlayer* swede = w.prospect(4, 6.0, 2);
        w.club->KiMakeDraftPick(0);
        EXPECT_EQ(w.pickedBy(w.club), row.local ? swede : canadian) << row.level;
    }
}

TEST(ComputerDraftPick, InitialDraftSalariesRoundUpByTheirSize)
{
    struct Row {
        int32_t value;
        int32_t salary;
    };
    for (const Row& row : {Row{12345, 12500}, Row{9950, 9950}, Row{1234567, 1240000}})
        EXPECT_EQ(CTeam::RoundDraftSalary(row.value), row.salary) << row.value;

    PickWorld w;
    w.draft->m_bInitialDraft = true;
    w.club->playerBudget = 50000000;
    CPlayer* goalie = w.prospect(0, 8.0);
    goalie->birthDate = QDate(1995, 1, 1);
    w.club->KiMakeDraftPick(0);
    ASSERT_EQ(goalie->FranchiseId, w.club->id);  // a club without a goalie takes him at once
    const Contract* contract = goalie->GetContract(false, false);
    ASSERT_TRUE(contract);
    const int32_t salary = contract->GetSalary(0, 0);
    EXPECT_EQ(salary, CTeam::RoundDraftSalary(salary));
    EXPECT_FALSE(w.draft->m_lPool.contains(goalie));
    ASSERT_FALSE(goalie->Transactions.isEmpty());
    EXPECT_EQ(goalie->Transactions.last().ToTeamId, w.club->id);
    EXPECT_NE(goalie->JerseyNumber, 0);
}

}  // namespace
