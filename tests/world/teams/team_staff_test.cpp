// Tests of a team's staff lookups, staff money and the questions of who runs the team.
#include "foundation/globals.h"
#include "world/players/contract.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

// Club 0 (with farm team 1) and an empty staff list that each test fills.
class TeamStaff : public ::testing::Test
{
protected:
    // Both teams get an id equal to their index in g_TeamList, so club() and farm() can fetch them
    // by position and a test can use 0 and 1 as team ids.
    void SetUp() override
    {
        for (int i = 0; i < 2; ++i) {
            auto* team = new CTeam;
            team->id = i;
            team->leagueId = 0;
            g_TeamList.append(team);
        }
        // The value is the club's id. The farm-team delegation test depends on this link to reach
        // the club's manager from team 1.
        g_TeamList[1]->parentTeams[0] = 0;
    }
    // The lists are global, so anything left in them would reach the next test. qDeleteAll frees
    // the objects but leaves their pointers in the list, which is why a clear() follows each time.
    void TearDown() override
    {
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        qDeleteAll(g_TeamList);
        g_TeamList.clear();
        qDeleteAll(g_PlayerList);
        g_PlayerList.clear();
    }
    // Appends a staff member of the club (or of teamId) and returns his id.
    int32_t hire(int32_t job, int32_t teamId = 0, uint16_t abilities = 0, uint16_t potential = 0)
    {
        auto* person = new CPersonal;
        // Taken before the append, so the id equals the person's index: the first hire of a test
        // is 0, the next 1. staff() and the literal ids in the tests rely on this.
        person->id = g_PersonalList.size();
        person->job = job;
        person->teamId = teamId;
        person->evaluateAbilities = abilities;
        person->evaluatePotential = potential;
        g_PersonalList.append(person);
        return person->id;
    }
    // Takes an id returned by hire(). The list holds pointers, so a reference stays good when more
    // staff are hired.
    CPersonal& staff(int32_t i) { return *g_PersonalList[i]; }
    CTeam& club() { return *g_TeamList[0]; }
    CTeam& farm() { return *g_TeamList[1]; }
};

TEST_F(TeamStaff, EmptyStaffFindsNobody)
{
    EXPECT_EQ(club().GetHeadCoach(), -1);
    EXPECT_EQ(club().GetGeneralManager(), -1);
    EXPECT_EQ(club().GetOwner(), -1);
    EXPECT_EQ(club().GetAssistantCoach(), -1);
    EXPECT_EQ(club().GetBestScout(true), -1);
    club().headCoachId = 7;  // the slots answer even without staff behind them
    EXPECT_EQ(club().GetGeneralManager(), 7);
}

// Slots go before the staff list: the hired manager has id 0, yet the answers are 4 and then 2,
// ids that no staff member has. The manager's own slot wins over the head coach's once it is set.
TEST_F(TeamStaff, GeneralManagerFallsBackToTheHeadCoachSlot)
{
    hire(JOB_GENERAL_MANAGER);
    club().headCoachId = 4;
    EXPECT_EQ(club().GetGeneralManager(), 4);
    club().generalManagerId = 2;
    EXPECT_EQ(club().GetGeneralManager(), 2);
}

// With both slots unset the staff are scanned by job. The scout is hired first (id 0), so an
// answer of 1 or 2 shows that the job ranks above the list position.
TEST_F(TeamStaff, GeneralManagerScanWithAndWithoutAPendingOffer)
{
    const int32_t scout = hire(JOB_SCOUT);
    const int32_t commissioner = hire(JOB_COMMISSIONER);
    const int32_t assistant = hire(JOB_ASSISTANT_COACH);
    hire(JOB_GENERAL_MANAGER, 1);  // another team's
    EXPECT_EQ(club().GetGeneralManager(), commissioner);
    club().gmOfferFlag = true;
    EXPECT_EQ(club().GetGeneralManager(), assistant);  // never the commissioner then
    staff(assistant).retired = true;
    EXPECT_EQ(club().GetGeneralManager(), scout);
}

// The order is head coach, then best scout, then assistant. The assistant has id 0 and the scouts
// 1 and 2, rated 5 and 9, so neither the first person nor the first scout is the right answer.
TEST_F(TeamStaff, HeadCoachPrefersTheBestScoutOverAnAssistant)
{
    const int32_t assistant = hire(JOB_ASSISTANT_COACH);
    hire(JOB_SCOUT, 0, 5);
    const int32_t better = hire(JOB_SCOUT, 0, 9);
    EXPECT_EQ(club().GetHeadCoach(), better);
    // staffRetired is a separate flag from the retired one used in the manager scan, and it too
    // takes a person out of the lookup.
    staff(1).staffRetired = true;
    staff(2).staffRetired = true;
    EXPECT_EQ(club().GetHeadCoach(), assistant);
    const int32_t coach = hire(JOB_HEAD_COACH);
    EXPECT_EQ(club().GetHeadCoach(), coach);
}

// GetBestScout(true) ranks by evaluateAbilities, GetBestScout(false) by evaluatePotential. At the
// end the scouts hold 3/0, 1/12 and 2/12, so ability picks id 0, while potential ties at 12 and
// keeps id 1.
TEST_F(TeamStaff, BestScoutTiesKeepTheEarlierOne)
{
    hire(JOB_SCOUT, 0, 3, 0);  // a rating of 0 still beats having none
    EXPECT_EQ(club().GetBestScout(false), 0);
    const int32_t first = hire(JOB_SCOUT, 0, 1, 12);
    hire(JOB_SCOUT, 0, 2, 12);
    EXPECT_EQ(club().GetBestScout(false), first);
    EXPECT_EQ(club().GetBestScout(true), 0);
}

TEST_F(TeamStaff, OwnerAssistantAndCoachingSlots)
{
    // Another team's assistant takes id 0, so a lookup that ignored the team would return 0
    // instead of 1.
    hire(JOB_ASSISTANT_COACH, 1);
    const int32_t assistant = hire(JOB_ASSISTANT_COACH);
    const int32_t owner = hire(JOB_TEAM_OWNER);
    EXPECT_EQ(club().GetOwner(), owner);
    EXPECT_EQ(club().GetAssistantCoach(), assistant);
    club().coachingStaffSlots[COACH_SLOT_OFFENSIVE] = assistant;
    club().coachingStaffSlots[COACH_SLOT_TRAINER] = assistant;
    club().coachingStaffSlots[COACH_SLOT_GOALIE] = owner;
    club().headCoachId = assistant;
    // Removal empties each coaching slot that holds this id, here two of them, and leaves a slot
    // held by someone else alone. headCoachId is not touched, even though it names the same
    // person.
    club().RemoveStaffMember(assistant);
    EXPECT_EQ(club().coachingStaffSlots[COACH_SLOT_OFFENSIVE], -1);
    EXPECT_EQ(club().coachingStaffSlots[COACH_SLOT_TRAINER], -1);
    EXPECT_EQ(club().coachingStaffSlots[COACH_SLOT_GOALIE], owner);
    EXPECT_EQ(club().headCoachId, assistant);
}

// Both teams have id 0, but a club matches staff by teamId and a national team by nationalTeamId.
// The team type decides which field counts.
TEST_F(TeamStaff, NationalTeamSharingAClubsIdFindsNoneOfTheClubsStaff)
{
    hire(JOB_ASSISTANT_COACH);
    hire(JOB_TEAM_OWNER);
    CTeam national;
    national.id = club().id;
    national.teamType = TEAM_TYPE_NATIONAL;
    EXPECT_EQ(national.GetAssistantCoach(), -1);
    EXPECT_EQ(national.GetOwner(), -1);
    // Team 5 is neither of the two teams here, so this assistant can be found through
    // nationalTeamId alone.
    const int32_t assistant = hire(JOB_ASSISTANT_COACH, 5);
    staff(assistant).nationalTeamId = national.id;
    EXPECT_EQ(national.GetAssistantCoach(), assistant);
    EXPECT_EQ(club().GetAssistantCoach(), 0);
}

// A club and a national team of the same id, each with its own coaches and scouts: every lookup of either team
// names only its own staff.
TEST_F(TeamStaff, ClubAndNationalTeamOfOneIdEachFindTheirOwnStaff)
{
    const auto coachOf = [this](int32_t job, int32_t teamId, int32_t nationalTeamId, uint16_t rating) {
        // Potential runs against ability, so the two scout rankings must disagree: the club's
        // scouts are 15/5 and 3/17, the national team's 6/14 and 10/10.
        const int32_t i = hire(job, teamId, rating, uint16_t(20 - rating));
        staff(i).nationalTeamId = nationalTeamId;
        staff(i).coachingGoalies = staff(i).coachingDefense = staff(i).coachingForwards = rating;
        // Pay differs from person to person, so a payroll total reveals who was counted. The
        // club's people have ids 0 to 4 and the national team's 5 to 9.
        staff(i).salary = 1000 * (i + 1);
        return i;
    };
    // The club's people first, so a scan that slips to the club would find them before the national team's.
    const int32_t clubManager = coachOf(JOB_GENERAL_MANAGER, 0, -1, 11);
    const int32_t clubCoach = coachOf(JOB_HEAD_COACH, 0, -1, 18);
    const int32_t clubScoutA = coachOf(JOB_SCOUT, 0, -1, 15);
    const int32_t clubScoutB = coachOf(JOB_SCOUT, 0, -1, 3);
    const int32_t clubOwner = coachOf(JOB_TEAM_OWNER, 0, -1, 1);
    // The national team's: its manager works for club 1, its head coach and scouts for no club.
    const int32_t nationalManager = coachOf(JOB_GENERAL_MANAGER, 1, 0, 9);
    const int32_t nationalCoach = coachOf(JOB_HEAD_COACH, -1, 0, 12);
    const int32_t nationalScoutA = coachOf(JOB_SCOUT, -1, 0, 6);
    const int32_t nationalScoutB = coachOf(JOB_SCOUT, -1, 0, 10);
    const int32_t nationalAssistant = coachOf(JOB_ASSISTANT_COACH, -1, 0, 2);
    CTeam national;
    national.id = club().id;
    national.teamType = TEAM_TYPE_NATIONAL;

    // One expected row per lookup. Rows are paired with the results by index, so cases and the
    // vector built in lookups must keep the same order.
    struct Case {
        const char* lookup;
        int32_t club;
        int32_t national;
    };
    // GetBestStaffByRating gives a pointer, so a null is turned into the -1 that the id lookups
    // use for nobody.
    const auto idOf = [](const CPersonal* person) { return person ? person->id : -1; };
    const auto lookups = [&](const CTeam& team) {
        return std::vector<int32_t>{team.GetHeadCoach(),
                                    team.GetBestScout(true),
                                    team.GetBestScout(false),
                                    team.GetGeneralManager(),
                                    team.FindGeneralManagerIndex(),
                                    team.GetAssistantCoach(),
                                    team.GetOwner(),
                                    idOf(team.GetBestStaffByRating(0)),
                                    idOf(team.GetBestStaffByRating(2)),
                                    team.GetStaffPayroll()};
    };
    // Each -1 stands where the other team does have such a person, so a mix-up would show. The
    // head coaches hold their teams' highest coaching ratings, 18 and 12. The national payroll of
    // 40000 includes the manager who also works for club 1.
    const Case cases[] = {
        {"head coach", clubCoach, nationalCoach},
        {"best scout by ability", clubScoutA, nationalScoutB},
        {"best scout by potential", clubScoutB, nationalScoutA},
        {"general manager", clubManager, nationalManager},
        {"general manager index", clubManager, nationalManager},
        {"assistant coach", -1, nationalAssistant},
        {"owner", clubOwner, -1},
        {"best goalie coach", clubCoach, nationalCoach},
        {"best forwards coach", clubCoach, nationalCoach},
        {"staff payroll", (1 + 2 + 3 + 4 + 5) * 1000, (6 + 7 + 8 + 9 + 10) * 1000},
    };
    const std::vector<int32_t> ofClub = lookups(club());
    const std::vector<int32_t> ofNational = lookups(national);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].lookup);
        EXPECT_EQ(ofClub[i], cases[i].club);
        EXPECT_EQ(ofNational[i], cases[i].national);
    }

    // The national staff's lists follow a change of post: the relieved coach is no longer the team's, and the
    // lookup falls back to the best scout as a club's does.
    staff(nationalCoach).nationalTeamId = -1;
    // The remaining scouts have abilities 6 and 10, so the second one takes over.
    EXPECT_EQ(national.GetHeadCoach(), nationalScoutB);
    staff(clubScoutB).nationalTeamId = national.id;  // now also works for the national team
    // His potential of 17 beats the 14 of the national team's own best. His teamId is still 0.
    EXPECT_EQ(national.GetBestScout(false), clubScoutB);
    EXPECT_EQ(club().GetHeadCoach(), clubCoach);
}

TEST_F(TeamStaff, StaffMoney)
{
    staff(hire(JOB_HEAD_COACH)).salary = 1000001;
    staff(hire(JOB_SCOUT)).salary = 200000;
    staff(hire(JOB_SCOUT, 1)).salary = 50000;
    // A quarter of the salary with the fraction dropped: 1000001 / 4 gives 250000. Ids run from 0
    // to 2 here, so -1 and 3 test both ends of the range and yield 0.
    EXPECT_EQ(GetStaffCompensation(0), 250000);
    EXPECT_EQ(GetStaffCompensation(-1), 0);
    EXPECT_EQ(GetStaffCompensation(3), 0);
    // 1000001 + 200000; the scout of team 1 is left out.
    EXPECT_EQ(club().GetStaffPayroll(), 1200001);
    club().staffBudget = 2000000;
    EXPECT_EQ(club().AddStaffCompensation(1), 50000);
    EXPECT_EQ(club().staffCompensation, 50000);
    // The compensation paid counts against the budget along with the payroll, which leaves 749999.
    EXPECT_EQ(club().GetStaffMoneyRemaining(), 2000000 - 50000 - 1200001);
}

TEST_F(TeamStaff, HumanControlByTeamType)
{
    const int32_t manager = hire(JOB_GENERAL_MANAGER);
    EXPECT_FALSE(club().IsHumanControlled());
    staff(manager).humanManager = true;
    EXPECT_TRUE(club().IsHumanControlled());
    // An all-star team is not human controlled even with a human manager on its staff. A national
    // team is once that manager's nationalTeamId names it; his teamId of 0 does not count.
    club().teamType = TEAM_TYPE_ALL_STAR;
    EXPECT_FALSE(club().IsHumanControlled());
    club().teamType = TEAM_TYPE_NATIONAL;
    EXPECT_FALSE(club().IsHumanControlled());
    staff(manager).nationalTeamId = 0;
    EXPECT_TRUE(club().IsHumanControlled());
}

TEST_F(TeamStaff, OwnTeamTasksFollowTheManagersSettings)
{
    const int32_t manager = hire(JOB_GENERAL_MANAGER);
    club().generalManagerId = manager;
    EXPECT_TRUE(club().IsAiControlled(TASK_TRANSACTIONS));  // not a human yet
    // From here the manager's own flags decide. Transactions pass to him, while the tasks whose
    // settings this test leaves alone stay with the computer.
    staff(manager).humanManager = true;
    staff(manager).aiTransactions = false;
    staff(manager).aiTactics = false;
    EXPECT_FALSE(club().IsAiControlled(TASK_TRANSACTIONS));
    EXPECT_TRUE(club().IsAiControlled(TASK_LINEUPS));
    EXPECT_TRUE(club().IsAiControlled(TASK_TACTICS));  // tactics always answer true
    EXPECT_TRUE(club().IsAiControlled(TASK_SHOW_GAMES));
}

// The farm team's answer comes from the manager of its parent club: his delegation list is
// searched for a row with the farm team's id, and the flag at 1 + task is read.
TEST_F(TeamStaff, FarmTeamTasksFollowTheParentManagersDelegation)
{
    const int32_t manager = hire(JOB_GENERAL_MANAGER);
    club().generalManagerId = manager;
    staff(manager).humanManager = true;
    EXPECT_TRUE(farm().IsAiControlled(TASK_ROSTER_MOVES));  // no row for the farm team
    // delegation is one flat list of rows, so a row must be added at its full length, unused flags
    // included.
    QVector<uint16_t> row(CPersonal::kDelegationRowLength, 0);
    row[0] = 1;                      // the farm team's id
    row[1 + TASK_ROSTER_MOVES] = 1;  // kept by the manager
    for (uint16_t value : row)
        staff(manager).delegation.append(value);
    EXPECT_FALSE(farm().IsAiControlled(TASK_ROSTER_MOVES));
    EXPECT_TRUE(farm().IsAiControlled(TASK_TRADES));
    // A new manager's row (the farm team and zero flags) leaves every farm task to the computer.
    staff(manager).delegation[1 + TASK_ROSTER_MOVES] = 0;
    EXPECT_TRUE(farm().IsAiControlled(TASK_ROSTER_MOVES));
    EXPECT_TRUE(farm().IsAiControlled(TASK_LINEUPS));
    // The flag is set again so that the last answer depends on humanManager alone: a computer
    // manager's row keeps nothing from the computer.
    staff(manager).delegation[1 + TASK_ROSTER_MOVES] = 1;
    staff(manager).humanManager = false;
    EXPECT_TRUE(farm().IsAiControlled(TASK_ROSTER_MOVES));
}

// Offers 0 and 1 are the club's, worth 1000 and 2000, and offer 2 is team 1's, worth 3000. Only
// offer 0 is both the club's and not chosen, so it alone is declined and its 1000 leaves the
// offered sum: 6000 becomes 5000.
TEST_F(TeamStaff, WithdrawOpenOffersDeclinesOffersThePlayerHasNotPicked)
{
    auto* player = new CPlayer;
    player->id = 0;
    g_PlayerList.append(player);
    for (int i = 0; i < 3; ++i) {
        player->AddContract();
        // Fetched anew in each pass, because AddContract grows the list that this reference points
        // into.
        Contract& offer = player->Contracts.last();
        offer.TeamId = i < 2 ? 0 : 1;
        offer.Status = CONTRACT_STATUS_OFFER;
        offer.SetSalary(0, 0, 1000 * (i + 1));
    }
    player->Contracts[1].ChosenOffer = true;
    club().offeredMoneySum = 6000;

    const int32_t manager = hire(JOB_GENERAL_MANAGER);
    club().generalManagerId = manager;
    staff(manager).humanManager = true;
    staff(manager).aiTransactions = false;
    club().WithdrawOpenOffers();  // the human signs himself: nothing happens
    EXPECT_EQ(player->Contracts[0].Status, CONTRACT_STATUS_OFFER);

    staff(manager).aiTransactions = true;
    club().WithdrawOpenOffers();
    EXPECT_EQ(player->Contracts[0].Status, CONTRACT_STATUS_DECLINED);
    EXPECT_EQ(player->Contracts[1].Status, CONTRACT_STATUS_OFFER);
    EXPECT_EQ(player->Contracts[2].Status, CONTRACT_STATUS_OFFER);
    EXPECT_EQ(club().offeredMoneySum, 5000);
}

}  // namespace
