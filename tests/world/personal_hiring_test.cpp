// Staff pay and the job market: salary demands, the daily salary, a human manager's contract talks, and joining,
// leaving and taking over clubs.
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

using rkv_test::FixtureWorld;

// Staff tests run on a FixtureWorld plus people placed in g_PersonalList. A person's index in that
// list is his id, and the clubs' seat fields hold such indexes.
class StaffHiringTest : public ::testing::Test
{
protected:
    // The index is saved here because JobTalksTest overwrites it. `world` is declared before
    // m_previousManager, so the saved value is the one in force once the fixture world stands.
    StaffHiringTest() : m_previousManager(g_CurrentManagerIndex) {}
    ~StaffHiringTest() override
    {
        // The list owns the people made by addStaff. qDeleteAll frees them but leaves their
        // pointers in the list, hence the clear. Both run before the member `world` is destroyed.
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_CurrentManagerIndex = m_previousManager;
    }

    // teamIndex is a position in world.teams, not a club id, and a negative one makes a person
    // without a club. Just the person's side is written: a test that needs him in a seat must set
    // generalManagerId, headCoachId or a staff slot itself.
    CPersonal* addStaff(int job, int teamIndex, int32_t salary = 0)
    {
        auto* person = new CPersonal;
        person->job = job;
        person->teamId = teamIndex < 0 ? -1 : world.teams.at(teamIndex)->id;
        person->salary = salary;
        g_PersonalList.append(person);
        return person;
    }
    // Gives -1 for a person who is not in the list. An id stays valid through a test because
    // addStaff only appends. The cast is needed because the list holds non-const pointers.
    static int32_t idOf(const CPersonal* person) { return g_PersonalList.indexOf(const_cast<CPersonal*>(person)); }

    // The demand of the person with the generator at `seed`, and r1, the first value drawn from it.
    static double firstDraw(uint32_t seed)
    {
        // The draw uses up a value, so the caller has to reseed with the same seed before running
        // the code it wants to compare.
        reseed(seed);
        // Dividing by 2^32 maps a 32-bit draw to 0 up to, but not including, 1: 2147483648 gives
        // 0.5.
        return double(g_Random.randInt()) / 4294967296.0;
    }
    static void reseed(uint32_t seed)
    {
        g_Random.seed(seed);
        g_Random.reload();
    }

    FixtureWorld world;

private:
    int32_t m_previousManager;
};

TEST_F(StaffHiringTest, SalaryDemandFollowsJobReputationAndTheLeaguesSalaryValues)
{
    // Equal budgets fix the average at 10000000. A twentieth of it is 500000, so the base of
    // 250000 to 350000 named below is 0.5 to 0.7 of that.
    for (CTeam* team : world.teams)
        team->playerBudget = 10000000;
    CLeague* league = world.league;
    struct Case {
        int job;
        uint16_t reputation;
        int32_t base, reference;  // the league's staff salary base and reference
        int32_t low, high;        // the demand before rounding lies here
    };
    // The first row traced: a scout of reputation 45 asks between 250 x 90 = 22500 and 250 x 110 =
    // 27500, while 5 % of even the largest base, 350000, is 17500 and never wins. Where low equals
    // high, as for the head coach, owner and commissioner, the draw must have no influence on the
    // result.
    const Case cases[] = {
        // R = 0: base from a twentieth of the average budget, 250000 to 350000; 5 % of it stays below 250 x 90.
        {JOB_SCOUT, 45, 0, 0, 22500, 27500},
        {JOB_SCOUT, 95, 0, 0, 90000, 110000},
        {JOB_ASSISTANT_COACH, 5, 0, 0, 25000 * 90 / 100, 35000 * 110 / 100},  // 10 % of the base beats 100 x 110
        {JOB_TRAINER, 45, 0, 0, 45000, 55000},
        // R > 0: a manager of no reputation asks the base, 0.7 to 1.1 times B.
        {JOB_GENERAL_MANAGER, 0, 1000000, 500000, 700000, 1100000},
        // 900000 x 90 / 90 = 900000 beats a base of 70000 to 110000.
        {JOB_HEAD_COACH, 90, 100000, 900000, 900000, 900000},
        {JOB_TEAM_OWNER, 90, 100000, 900000, 0, 0},
        {JOB_COMMISSIONER, 90, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The demand reads both values from the league, so they have to be set before the call. A
        // reference of 0 selects the path that starts from the club budgets.
        league->m_iFinancialValueA = c.base;
        league->m_iFinancialValueB = c.reference;
        CPersonal* person = addStaff(c.job, 0);
        person->reputation = c.reputation;
        for (uint32_t seed : {1u, 77u, 4000u}) {
            reseed(seed);
            const int32_t demand = person->GetSalaryDemand(league);
            // The table's limits are unrounded, so they go through the same rounding as the
            // demand; otherwise a demand rounded past a limit would fail.
            EXPECT_GE(demand, roundMoney(c.low, true)) << c.job << " rep " << c.reputation;
            EXPECT_LE(demand, roundMoney(c.high, true)) << c.job << " rep " << c.reputation;
            // Rounding a second time must change nothing, which shows that the demand was already
            // rounded.
            EXPECT_EQ(demand, roundMoney(demand, true)) << "rounded";
        }
    }
    // Without a league there are no salary values to work from, and the demand is 0.
    EXPECT_EQ(addStaff(JOB_GENERAL_MANAGER, 0)->GetSalaryDemand(nullptr), 0);
}

TEST_F(StaffHiringTest, ManagersDemandFollowsTheFirstDrawExactly)
{
    CLeague* league = world.league;
    league->m_iFinancialValueA = 1000000;
    league->m_iFinancialValueB = 400000;
    CPersonal* person = addStaff(JOB_GM_HEAD_COACH, 0);
    // The match is exact only while the salary factor is the first value GetSalaryDemand draws; a
    // draw added before it would break this test. With r1 = 0.5 the factor is 0.9 and the demand
    // 900000 before rounding.
    const double r1 = firstDraw(99);
    reseed(99);
    EXPECT_EQ(person->GetSalaryDemand(league),
              roundMoney(int32_t(std::trunc(1000000 * (0.7 + 0.4 * r1))), true));
    // A league without a level does not divide by zero: the base stands.
    league->m_dLevel = 0.0;
    // The reputation is now above 0, yet the expected value is the same as before. Seed 99 is set
    // again because the first call used up its draws.
    person->reputation = 99;
    reseed(99);
    EXPECT_EQ(person->GetSalaryDemand(league),
              roundMoney(int32_t(std::trunc(1000000 * (0.7 + 0.4 * r1))), true));
}

TEST_F(StaffHiringTest, DailySalaryDropsTheFractionsOfEachDay)
{
    // The club's total is a double and keeps the fractions, while the person's total is whole
    // money. For 2020, a leap year, a day is 365000 / 366 = 997.27: two days add about 1994.54 to
    // the club's total but 2 x 997 = 1994 to his.
    CTeam* team = world.teams.at(1);
    CPersonal* person = addStaff(JOB_HEAD_COACH, 1, 365000);
    const struct {
        QDate day;
        double perDay;
        int32_t paid;
    } cases[] = {{QDate(2021, 3, 1), 1000.0, 1000}, {QDate(2020, 3, 1), 365000.0 / 366.0, 997}};
    for (const auto& c : cases) {
        g_WorldState->current_date = c.day;
        // Both totals accumulate, so they are cleared for each case. The second payment shows that
        // a day is added and does not overwrite the one before.
        team->staffSalariesThisMonth = 0.0;
        person->salaryPaid = 0;
        person->PayDailySalary();
        person->PayDailySalary();
        EXPECT_NEAR(team->staffSalariesThisMonth, 2 * c.perDay, 1e-9);
        EXPECT_EQ(person->salaryPaid, 2 * c.paid);
    }
}

// ---- Contract talks

class JobTalksTest : public StaffHiringTest
{
protected:
    // NegotiateJob is called on the owner and finds the other side of the table through
    // g_CurrentManagerIndex, so the manager must be in the list before his index is taken. The
    // base constructor has already saved the old index, and its destructor puts it back.
    JobTalksTest()
    {
        owner = addStaff(JOB_TEAM_OWNER, 2);
        manager = addStaff(JOB_GM_HEAD_COACH, -1);
        manager->humanManager = true;
        g_CurrentManagerIndex = idOf(manager);
        owner->offerSalary = 200000;
        owner->offerYears = 3;
        owner->talkRoundsLeft = 3;
        owner->dealAgreed = false;
        reseed(5);
    }
    // The third argument marks the opening, which carries no demand of its own. Call open() before
    // demand(), since it resets the last demand that later ones are measured against.
    QString open() { return owner->NegotiateJob(0, 0, true, false); }
    QString demand(int32_t salary, uint16_t years) { return owner->NegotiateJob(salary, years, false, false); }

    CPersonal* owner = nullptr;
    CPersonal* manager = nullptr;
};

TEST_F(JobTalksTest, OpeningOffersTheOwnersTermsAndADemandEqualToThemClosesTheDeal)
{
    const QString first = open();
    EXPECT_TRUE(first.startsWith(QStringLiteral("Thank you very much for your interest in the job.\n")));
    EXPECT_TRUE(first.contains(QStringLiteral("and a contract length of 3 year(s).")));
    // These marks lie above the demands made in these tests, so a first demand such as 300000 does
    // not count as raised.
    EXPECT_EQ(manager->lastDemandSalary, 10000001);
    EXPECT_EQ(manager->lastDemandYears, 9999);
    EXPECT_EQ(demand(200000, 3), QStringLiteral("Ok, let's make a deal!"));
    EXPECT_TRUE(owner->dealAgreed);
    // Agreeing to the offered terms costs no round.
    EXPECT_EQ(owner->talkRoundsLeft, 3);

    // A manager who already works for this owner's club is greeted as one whose contract is being
    // extended.
    manager->teamId = owner->teamId;
    owner->dealAgreed = false;
    EXPECT_TRUE(open().startsWith(QStringLiteral("I think we should continue the successful work.")));
}

TEST_F(JobTalksTest, RaisingTheDemandCostsARoundAndRepeatingItCostsNothing)
{
    open();
    demand(300000, 3);  // a first demand below the opening's mark: the owner moves
    // Read after the first demand, because that one already used a round and moved the offer.
    const int rounds = owner->talkRoundsLeft;
    const int32_t offer = owner->offerSalary;
    // 350000 is above the last demand of 300000, so a round goes (3, then 2, now 1) and the offer
    // stays where it was.
    const QString raised = demand(350000, 3);
    EXPECT_TRUE(raised.startsWith(QStringLiteral("Your last demand was smaller!\nHere is my offer again: ")));
    EXPECT_EQ(owner->talkRoundsLeft, rounds - 1);
    const QString same = demand(350000, 3);
    EXPECT_TRUE(same.startsWith(QStringLiteral("Here is my offer again: A yearly salary of ")));
    EXPECT_EQ(owner->talkRoundsLeft, rounds - 1);
    EXPECT_EQ(owner->offerSalary, offer);
}

TEST_F(JobTalksTest, TheOwnerAddsMoneyUpToTheDemandAndNoFurther)
{
    open();
    // Same length: only the money moves, by 3 to 7 % of the offer, rounded up.
    const QString answer = demand(300000, 3);
    // 3 to 7 % of 200000 is 6000 to 14000, so one step ends far below the 300000 demanded.
    EXPECT_GT(owner->offerSalary, 200000);
    EXPECT_LE(owner->offerSalary, 300000);
    EXPECT_TRUE(answer.startsWith(QStringLiteral("Your salary demand is too high.<br><br>Ok, I will add some money. ")));
    EXPECT_EQ(owner->talkRoundsLeft, 2);
    // A demand just above the offer is met at once.
    const int32_t close = owner->offerSalary + 1000;
    EXPECT_EQ(demand(close, 3), QStringLiteral("Ok, let's make a deal!"));
    EXPECT_EQ(owner->offerSalary, close);
    EXPECT_TRUE(owner->dealAgreed);
}

TEST_F(JobTalksTest, LengthsStayBetweenOneAndTenYears)
{
    // Each case asks for a length beyond the limit the owner already stands at: more than 10
    // years, or fewer than 1.
    const struct {
        uint16_t offered, demanded;
    } cases[] = {{10, 12}, {1, 0}};
    for (const auto& c : cases) {
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            // The answer may depend on draws, so the limit is checked under several seeds. The
            // terms are set anew each time because the talks change them.
            reseed(seed);
            owner->offerSalary = 200000;
            owner->offerYears = c.offered;
            owner->talkRoundsLeft = 5;
            owner->dealAgreed = false;
            open();
            // 150000 is below the 200000 offered, which leaves the length as the one point in
            // dispute.
            const QString answer = demand(150000, c.demanded);
            EXPECT_EQ(owner->offerYears, c.offered) << seed;
            EXPECT_TRUE(answer.contains(QStringLiteral("I insist on the contract length"))) << seed;
        }
    }
}

TEST_F(JobTalksTest, WithNoRoundsLeftTheOwnerWillNotTalk)
{
    // With a single round left, one demand that the owner does not accept ends the talks.
    owner->talkRoundsLeft = 1;
    open();
    demand(500000, 5);
    ASSERT_EQ(owner->talkRoundsLeft, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(demand(100000 * i, 2), QStringLiteral("I'm not interested in further negotiations!"));
    // Even a demand equal to his own offer is refused now, so the check for rounds must come
    // before the check for agreement.
    EXPECT_EQ(owner->NegotiateJob(owner->offerSalary, owner->offerYears, false, true),
              QStringLiteral("I'm not interested in further negotiations!"));
}

// ---- Joining and leaving clubs

TEST_F(StaffHiringTest, HiringFillsTheSeatsClosesTheOldJobAndOpensOneAtTheDemand)
{
    world.league->m_iFinancialValueA = 800000;
    world.league->m_iFinancialValueB = 600000;
    CTeam* team = world.teams.at(1);
    CPersonal* coach = addStaff(JOB_HEAD_COACH, 1);
    team->headCoachId = idOf(coach);
    CPersonal* manager = addStaff(JOB_GM_HEAD_COACH, -1);
    manager->humanManager = true;
    manager->reputation = 40;
    // Its end columns stay open, so hiring has a row to close.
    manager->AddJobHistoryEntry(3, 50000, 2017, 7, 1);  // a job that never got its end

    // The expected salary comes from a trial call on the same seed. It matches only if HireByTeam
    // draws for the demand before it draws anything else, such as the contract length.
    reseed(31);
    const int32_t expected = manager->GetSalaryDemand(world.league);
    reseed(31);
    // The third argument keeps the club's head coach in his seat. With false, as for `second`
    // below, the new manager takes that seat too.
    manager->HireByTeam(team, false, true);

    EXPECT_EQ(manager->teamId, team->id);
    EXPECT_EQ(team->generalManagerId, idOf(manager));
    EXPECT_EQ(team->headCoachId, idOf(coach)) << "the head coach is kept when asked";
    EXPECT_TRUE(team->humanTeam);
    EXPECT_EQ(manager->salary, expected);
    EXPECT_GE(manager->contractYears, 2);
    EXPECT_LE(manager->contractYears, 3);
    ASSERT_EQ(manager->jobHistoryCount, 2);
    const QDate today = g_WorldState->current_date;
    EXPECT_EQ(manager->GetJobHistoryValue(0, 5), today.year()) << "the old job ends today";
    // A history row holds the club, the salary, the start as year, month and day, then the end in
    // the same form. An end of -1 marks the current job.
    const int32_t newRow[8] = {team->id, expected, today.year(), today.month(), today.day(), -1, -1, -1};
    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(manager->GetJobHistoryValue(1, column), newRow[column]) << column;

    CTeam* other = world.teams.at(2);
    CPersonal* second = addStaff(JOB_GM_HEAD_COACH, -1);
    second->HireByTeam(other, false, false);
    EXPECT_EQ(other->headCoachId, idOf(second));
    EXPECT_EQ(second->jobHistoryCount, 1);
    // Hiring by no club leaves him in the job he has.
    second->HireByTeam(nullptr, false, false);
    EXPECT_EQ(second->teamId, other->id);
}

TEST_F(StaffHiringTest, LeavingFreesTheSeatsEndsTheJobAndDropsTheClubsReports)
{
    world.generateRosters();
    CTeam* team = world.teams.at(0);
    CPersonal* manager = addStaff(JOB_GM_HEAD_COACH, -1);
    manager->humanManager = true;
    manager->HireByTeam(team, false, false);
    // He also holds a staff slot, so leaving has to search the slots as well as the two management
    // seats.
    team->coachingStaffSlots[1] = idOf(manager);
    // The player belongs to another club: reports are dropped by the club that owns the report,
    // not by the club of the player it describes.
    CPlayer* player = world.rosterOf(world.teams.at(1)).first();
    auto* mine = new ScoutReport;
    mine->teamId = team->id;
    auto* theirs = new ScoutReport;
    theirs->teamId = 3;
    player->ScoutReports << mine << theirs;
    manager->delegation << 1 << 2;

    manager->LeaveTeam();
    EXPECT_EQ(manager->teamId, -1);
    EXPECT_EQ(manager->salary, 0);
    EXPECT_EQ(manager->contractYears, 0);
    EXPECT_EQ(team->generalManagerId, -1);
    EXPECT_EQ(team->headCoachId, -1);
    EXPECT_EQ(team->coachingStaffSlots[1], -1);
    EXPECT_FALSE(team->humanTeam);
    EXPECT_TRUE(manager->delegation.isEmpty());
    EXPECT_EQ(manager->lastJobChange, g_WorldState->current_date);
    EXPECT_EQ(manager->GetJobHistoryValue(0, 5), g_WorldState->current_date.year());
    ASSERT_EQ(player->ScoutReports.size(), 1);
    EXPECT_EQ(player->ScoutReports.first(), theirs);

    // A second call must not write to the history or end the old job again.
    const int32_t rows = manager->jobHistoryCount;
    manager->LeaveTeam();  // no club: nothing happens
    EXPECT_EQ(manager->jobHistoryCount, rows);
}

TEST_F(StaffHiringTest, TakingOverDismissesTheClubsManagementAndStartsAFiveYearContract)
{
    CTeam* former = world.teams.at(0);
    CTeam* team = world.teams.at(1);
    CPersonal* manager = addStaff(JOB_GM_HEAD_COACH, -1);
    manager->humanManager = true;
    // He comes from another club, so the takeover has to free his former seats as well.
    manager->HireByTeam(former, false, false);
    // This and the owner's talk values start away from their reset state, so that the checks below
    // show they were really cleared.
    manager->lastDemandSalary = 123;
    CPersonal* owner = addStaff(JOB_TEAM_OWNER, 1);
    owner->confidence = 12;
    owner->offerSalary = 1;
    owner->talkRoundsLeft = 2;
    CPersonal* gm = addStaff(JOB_GENERAL_MANAGER, 1, 400000);
    CPersonal* coach = addStaff(JOB_HEAD_COACH, 1, 300000);
    team->generalManagerId = idOf(gm);
    team->headCoachId = idOf(coach);
    // The coach sits in two places, and both must be emptied.
    team->coachingStaffSlots[0] = idOf(coach);
    gm->AddJobHistoryEntry(team->id, 400000, 2018, 7, 1);
    // Year, league and club match the current season, which is how the dismissal finds the record
    // to mark as fired.
    auto* record = new StaffSeasonRecord;
    record->year = uint16_t(g_WorldState->current_year);
    record->leagueId = uint16_t(world.league->m_iId);
    record->teamId = uint16_t(team->id);
    gm->seasonRecords.append(record);
    team->staffBudget = 100000;  // below the payroll once he is paid
    team->staffCompensation = 5000;

    ASSERT_TRUE(manager->TakeOverTeam(team));
    for (CPersonal* dismissed : {gm, coach}) {
        EXPECT_EQ(dismissed->teamId, -1);
        EXPECT_EQ(dismissed->salary, 0);
        EXPECT_EQ(dismissed->contractYears, 0);
    }
    EXPECT_TRUE(record->fired);
    EXPECT_EQ(gm->GetJobHistoryValue(0, 5), g_WorldState->current_date.year());
    EXPECT_EQ(team->coachingStaffSlots[0], -1);
    EXPECT_EQ(team->generalManagerId, idOf(manager));
    EXPECT_EQ(team->headCoachId, idOf(manager));
    EXPECT_TRUE(team->humanTeam);
    EXPECT_FALSE(former->humanTeam);
    EXPECT_EQ(former->generalManagerId, -1);
    EXPECT_EQ(manager->teamId, team->id);
    // The pay is a fixed 100000, not a drawn salary demand, and the newest history row carries the
    // same amount.
    EXPECT_EQ(manager->salary, 100000);
    EXPECT_EQ(manager->contractYears, 5);
    EXPECT_EQ(manager->GetJobHistoryValue(manager->jobHistoryCount - 1, 1), 100000);
    EXPECT_EQ(owner->confidence, 70);
    EXPECT_EQ(owner->offerSalary, 0);
    EXPECT_EQ(owner->talkRoundsLeft, 0);
    EXPECT_EQ(manager->lastDemandSalary, 0);
    // The result is 155000 and includes the 5000 of compensation. The dismissed pair's 700000
    // plays no part in it.
    EXPECT_EQ(team->staffBudget, 100000 + 50000 + 5000);
}

TEST_F(StaffHiringTest, AClubWithoutOwnerOrGeneralManagerIsNeitherTakenOverNorOffering)
{
    // One club has a general manager but no owner, the other an owner but no general manager. The
    // checks must come before the dismissals, since a refused takeover has to leave `gm` in his
    // job.
    CTeam* noOwner = world.teams.at(1);
    CPersonal* gm = addStaff(JOB_GENERAL_MANAGER, 1, 400000);
    noOwner->generalManagerId = idOf(gm);
    CTeam* noManager = world.teams.at(2);
    addStaff(JOB_TEAM_OWNER, 2)->confidence = 5;
    CPersonal* manager = addStaff(JOB_GM_HEAD_COACH, -1);
    manager->humanManager = true;

    EXPECT_FALSE(manager->TakeOverTeam(noOwner));
    EXPECT_FALSE(manager->TakeOverTeam(noManager));
    EXPECT_FALSE(manager->TakeOverTeam(nullptr));
    EXPECT_EQ(manager->teamId, -1);
    EXPECT_EQ(gm->teamId, noOwner->id);

    // A level of 0.5 lies in the band of a manager without reputation, 0.0 to 0.7, so the missing
    // people and not the level rule these clubs out.
    world.league->m_dLevel = 0.5;
    world.league->m_bPlayable = true;
    EXPECT_EQ(manager->SeekJobOffer(), nullptr);
    EXPECT_EQ(gm->teamId, noOwner->id);
    EXPECT_FALSE(noOwner->gmOfferFlag);
    EXPECT_FALSE(noManager->gmOfferFlag);
}

TEST_F(StaffHiringTest, JobOfferBandsFollowTheReputation)
{
    CPersonal* manager = addStaff(JOB_GM_HEAD_COACH, -1);
    // The reputations stand in pairs on either side of each step, such as 29 and 30. The bands
    // overlap or touch: a league at 0.6 suits both reputation 10 and reputation 40.
    const struct {
        uint16_t reputation;
        double floor, ceiling;
    } cases[] = {{0, 0.0, 0.7}, {29, 0.0, 0.7}, {30, 0.5, 0.8}, {49, 0.5, 0.8},
                 {50, 0.71, 0.85}, {69, 0.71, 0.85}, {70, 0.85, 1.0}, {100, 0.85, 1.0}};
    for (const auto& c : cases) {
        manager->reputation = c.reputation;
        EXPECT_DOUBLE_EQ(manager->GetJobOfferLevelFloor(), c.floor) << c.reputation;
        EXPECT_DOUBLE_EQ(manager->GetJobOfferLevelCeiling(), c.ceiling) << c.reputation;
    }
}

// Two leagues: the top one (1.0) and a second one (0.6). A manager of reputation 10 looks at levels up to 0.7.
TEST_F(StaffHiringTest, TheOfferComesFromTheLeastTrustedManagerInTheBandWhoIsDismissed)
{
    // The new league's clubs follow the first league's four in world.teams, at 4 to 6.
    CLeague* second = world.addLeague(3);
    second->m_dLevel = 0.6;
    second->m_bPlayable = true;
    world.league->m_bPlayable = true;
    const QList<CTeam*> lower = {world.teams.at(4), world.teams.at(5), world.teams.at(6)};
    // These are the owners' confidences in their managers. The lowest within the band is 25, so
    // the club at index 1 makes the offer.
    const uint16_t confidences[3] = {60, 25, 40};
    QList<CPersonal*> gms;
    for (int i = 0; i < 3; ++i) {
        addStaff(JOB_TEAM_OWNER, 4 + i)->confidence = confidences[i];
        CPersonal* gm = addStaff(JOB_GENERAL_MANAGER, 4 + i, 200000);
        lower.at(i)->generalManagerId = idOf(gm);
        gms << gm;
    }
    // A top club with a still lower confidence is out of his band.
    addStaff(JOB_TEAM_OWNER, 0)->confidence = 1;
    world.teams.at(0)->generalManagerId = idOf(addStaff(JOB_GENERAL_MANAGER, 0, 500000));
    CPersonal* manager = addStaff(JOB_GM_HEAD_COACH, -1);
    manager->humanManager = true;
    manager->reputation = 10;

    CTeam* offered = manager->SeekJobOffer();
    ASSERT_EQ(offered, lower.at(1));
    EXPECT_TRUE(offered->gmOfferFlag);
    // Here the compensation comes to a quarter of the dismissed manager's 200000.
    EXPECT_EQ(offered->staffCompensation, 50000);
    EXPECT_EQ(gms.at(1)->teamId, -1);
    EXPECT_EQ(gms.at(1)->salary, 0);
    EXPECT_EQ(offered->generalManagerId, -1);
    EXPECT_EQ(gms.at(0)->teamId, lower.at(0)->id);
    EXPECT_EQ(manager->lastJobChange, g_WorldState->current_date);

    // With the band empty the later passes widen it: up to the ceiling, then every league below the top.
    manager->reputation = 80;  // 0.85 to 1.0: only the top league, whose club has a human now
    // This takes out the one top club that has both an owner and a general manager.
    world.teams.at(0)->humanTeam = true;
    CTeam* next = manager->SeekJobOffer();
    ASSERT_NE(next, nullptr);
    // The club at index 1 has lost its manager, so confidences 60 and 40 remain and the 40 is
    // chosen, although 0.6 is below his floor of 0.85.
    EXPECT_EQ(next, lower.at(2));
}

}  // namespace
