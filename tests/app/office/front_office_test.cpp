// The front office pages' rules: the finance figures, the owner's confidence, the available jobs and the owner's
// offer, each over a small league.
#include "front_office_fixture.h"

#include "app/office/board_confidence.h"
#include "app/staff/staff_contract_terms.h"
#include "world/person_services.h"
#include "app/office/finance_sheet.h"
#include "app/office/job_market.h"
#include "app/office/manager_options_view.h"
#include "database/database.h"
#include "foundation/number_text.h"
#include "foundation/random_generator.h"
#include "world/job_application.h"

namespace {

using rkv_test::FrontOfficeWorld;

// Checks the office pages through the plain values their functions return, with no widget
// involved. Each test changes records of the small league, calls the function again and compares,
// because a sheet taken earlier does not follow later changes. The suites share one fixture class
// under different alias names, so every test starts from the same world. Finance fields are looked
// up by name through text() and tone(), which return a value no test expects when the field is
// missing, so a misspelt name fails instead of crashing.
QString text(const FinanceSheet& sheet, const char* name)
{
    const FinanceValue* value = sheet.find(name);
    return value ? value->text : QStringLiteral("<missing>");
}

// The tones compared here are -1, 0 and 1, so 99 for a missing field can match none of them.
int tone(const FinanceSheet& sheet, const char* name)
{
    const FinanceValue* value = sheet.find(name);
    return value ? value->tone : 99;
}

using Finance = FrontOfficeWorld;

TEST_F(Finance, WithAndWithoutASalaryCap)
{
    // A cap of 0 stands for a league without one: two captions change and the three cap fields
    // read a dash in the plain tone, while payroll fields still show an amount.
    rules->SalaryCap = 0;
    FinanceSheet sheet = financeSheet(clubs.at(0), manager);
    EXPECT_EQ(sheet.capHitCaption, QStringLiteral("Salary"));
    EXPECT_EQ(sheet.penaltiesCaption, QStringLiteral("Compensation"));
    for (const char* name : {"SalaryCap", "SalaryCapSpare", "SalaryCapSpareNext"}) {
        EXPECT_EQ(text(sheet, name), QStringLiteral("-")) << name;
        EXPECT_EQ(tone(sheet, name), 0) << name;
    }
    EXPECT_EQ(text(sheet, "PayrollActiveRoster"), moneyToString(0));

    // The cap the club is held to today and the room under it that the game enforces: the club's in-season cap in
    // the regular season, the league's cap with its 10 % cushion before it; a buy-out comes off the room.
    rules->SalaryCap = 50000000;
    // 50,000,000 plus 10 % gives the 55,000,000 of the two phases outside the regular season;
    // 57,300,000 is the club's own figure.
    const struct
    {
        const char* name;
        uint16_t phase;
        int32_t cap;
    } cases[] = {{"regular season, in-season cap moved", SEASON_REGULAR, 57300000},
                 {"pre-season, with the cushion", SEASON_PRESEASON, 55000000},
                 {"off-season, with the cushion", SEASON_OFFSEASON, 55000000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        league->m_nSeasonPhase = c.phase;
        // Set in all three phases, so the two 55,000,000 cases also show that the club's in-season
        // cap is ignored outside the regular season.
        clubs.at(0)->regularSeasonSalaryCap = 57300000;
        clubs.at(0)->capPenalties[0] = 0;
        sheet = financeSheet(clubs.at(0), manager);
        EXPECT_EQ(sheet.capHitCaption, QStringLiteral("Cap Hit"));
        EXPECT_EQ(sheet.penaltiesCaption, QStringLiteral("Cap Hit Penalties"));
        EXPECT_EQ(text(sheet, "SalaryCap"), moneyToString(c.cap));
        // The club has no payroll and no penalty yet, so the whole cap is free.
        EXPECT_EQ(text(sheet, "SalaryCapSpare"), moneyToString(c.cap));
        EXPECT_EQ(tone(sheet, "SalaryCapSpare"), 1);
        clubs.at(0)->capPenalties[0] = 700000;
        sheet = financeSheet(clubs.at(0), manager);
        // In the regular season this is 57,300,000 - 700,000 = 56,600,000, in the other phases
        // 54,300,000.
        EXPECT_EQ(text(sheet, "SalaryCapSpare"), moneyToString(c.cap - 700000));
        // The page must show the same room as the club's own calculation, or it would promise
        // money that the club's rule does not grant.
        EXPECT_EQ(text(sheet, "SalaryCapSpare"), moneyToString(clubs.at(0)->GetSalaryCapSpare(false)));
        clubs.at(0)->capPenalties[0] = 0;
    }
}

TEST_F(Finance, RulesNamingNoRecordMeanNoCap)
{
    rules->SalaryCap = 50000000;
    // The index points past the rules list while the record itself still has a cap, so the dash
    // can only come from the failed lookup.
    league->m_nRulesIndex = 77;
    const FinanceSheet sheet = financeSheet(clubs.at(0), manager);
    EXPECT_EQ(sheet.capHitCaption, QStringLiteral("Salary"));
    EXPECT_EQ(text(sheet, "SalaryCap"), QStringLiteral("-"));
}

// Three games count: 10,000 + 10,001 + 12,000 = 32,001. The unplayed game, the away games and the
// other league's tournament stay out.
TEST_F(Finance, HomeGamesOfLeagueAndPlayoffsCountOnce)
{
    CTeam* home = clubs.at(0);
    addGame(league->m_lGames, home, clubs.at(1), true, 10000);
    addGame(league->m_lGames, home, clubs.at(2), true, 10001);
    addGame(league->m_lGames, home, clubs.at(2), false, 9000);   // not played
    addGame(league->m_lGames, clubs.at(1), home, true, 8000);    // away
    CTournament* playoffs = addPlayoffs();
    // As the first game of its list it gets number 0, the same date and the same clubs as the
    // first league game. Telling games apart by any of these would give 2 games instead of 3.
    Game* shared = addGame(playoffs->m_lGames, home, clubs.at(1), true, 12000);
    league->m_lGames.append(shared);  // listed in both lists: counted once
    addGame(playoffs->m_lGames, clubs.at(1), home, true, 11000);
    CTournament* other = addPlayoffs();
    other->m_iLeagueId = 5;  // another league's
    addGame(other->m_lGames, home, clubs.at(1), true, 7000);

    const HomeGameTotals totals = homeGameTotals(*league, *home);
    EXPECT_EQ(totals.games, 3);
    EXPECT_EQ(totals.attendance, 32001);
    EXPECT_EQ(totals.averageAttendance(), 10667);  // 10,667.0 from 32,001 / 3
    EXPECT_EQ(totals.gate, 3000);
    const FinanceSheet sheet = financeSheet(home, manager);
    // Has to happen before TearDown, which deletes the games of both lists, and after the sheet is
    // built, so that the sheet still met the game twice.
    league->m_lGames.removeAll(shared);  // the playoffs own it
    EXPECT_EQ(text(sheet, "TotalAttendanceValue"), groupedNumberText(32001));
    EXPECT_EQ(text(sheet, "AverageAttendanceValue"), groupedNumberText(10667));
    EXPECT_EQ(text(sheet, "GateRevenueValue"), moneyToString(3000));
    // 3 games x (1,000 + 100 + 10 + 1).
    EXPECT_EQ(text(sheet, "TotalRevenueArenaValue"), moneyToString(3333));
}

TEST_F(Finance, NoHomeGameYetReadsADash)
{
    const FinanceSheet sheet = financeSheet(clubs.at(1), manager);
    EXPECT_EQ(text(sheet, "AverageAttendanceValue"), QStringLiteral("-"));
    EXPECT_EQ(text(sheet, "TotalAttendanceValue"), QStringLiteral("0"));
    // With no games there is nothing to divide by, so the average is -1 and the page turns it into
    // a dash; the total stays a real 0.
    EXPECT_EQ(homeGameTotals(*league, *clubs.at(1)).averageAttendance(), -1);
}

// Three ways to lack a record: no club, a club whose league 42 does not exist, and no manager.
// Each must still give the full set of fields.
TEST_F(Finance, EveryFieldReadsADashWithoutClubLeagueOrManager)
{
    CTeam* stray = world.addTeam(42);
    for (const FinanceSheet& sheet :
         {financeSheet(nullptr, manager), financeSheet(stray, manager), financeSheet(clubs.at(0), nullptr)}) {
        // Without this an empty sheet would pass, as the loop below would have nothing to check.
        ASSERT_FALSE(sheet.values.isEmpty());
        for (const FinanceValue& value : sheet.values) {
            EXPECT_EQ(value.text, QStringLiteral("-")) << value.objectName;
            EXPECT_EQ(value.tone, 0) << value.objectName;
        }
        EXPECT_EQ(sheet.ownerNation, -1);
    }
}

TEST_F(Finance, BudgetRankOnTheManagersOwnClubOnlyAndTheOwnerFields)
{
    FinanceSheet own = financeSheet(clubs.at(0), manager);
    FinanceSheet other = financeSheet(clubs.at(1), manager);
    // Only whether a rank is shown matters here, not which one. The payroll rank appears for other
    // clubs too, the budget rank does not.
    EXPECT_NE(text(own, "PayrollBudgetRnk"), QStringLiteral("-"));
    EXPECT_EQ(text(other, "PayrollBudgetRnk"), QStringLiteral("-"));
    EXPECT_NE(text(other, "CurrentPayrollRnk"), QStringLiteral("-"));
    EXPECT_EQ(text(own, "CashValue"), QStringLiteral("$0"));
    EXPECT_EQ(text(own, "TeamownerExpVal"), QStringLiteral("-"));
    EXPECT_EQ(text(own, "TeamownerAgeVal"), QString::number(owners.at(0)->GetAge()));
    // An owner without a nation: both nationality fields read "-".
    owners.at(0)->nation = 9999;
    own = financeSheet(clubs.at(0), manager);
    EXPECT_EQ(text(own, "TeamownerNatValInfo"), QStringLiteral("-"));
    EXPECT_EQ(own.ownerNation, -1);
    // No owner: every owner field reads "-".
    owners.at(1)->job = JOB_SCOUT;
    other = financeSheet(clubs.at(1), manager);
    for (const char* name : {"TeamownerFirstNameVal", "TeamownerLastNameVal", "TeamownerAgeVal", "TeamownerDOBVal",
                             "TeamownerNatValInfo", "TeamownerPatienceVal", "TeamownerContValInfo"})
        EXPECT_EQ(text(other, name), QStringLiteral("-")) << name;
}

TEST_F(Finance, ColoursFollowTheSignAndZeroIsPlain)
{
    CTeam* club = clubs.at(0);
    club->transferFeesIn = 5000;
    club->transferFeesOut = 7000;
    club->staffBudget = 0;
    FinanceSheet sheet = financeSheet(club, manager);
    EXPECT_EQ(tone(sheet, "TransferFeesInValue"), 1);
    // The fee paid is stored as a positive number, yet it counts as money going out and takes the
    // negative tone.
    EXPECT_EQ(tone(sheet, "TransferFeesOutValue"), -1);
    EXPECT_EQ(tone(sheet, "BalanceStaffValue"), 0);  // exactly 0: plain, not the colour of an earlier refresh
    EXPECT_EQ(tone(sheet, "ProjBudgetRoom"), 1);
    // A budget of 0 less 10 spent gives a balance of -10, which moves the tone from plain to
    // negative.
    club->staffExpensesToDate = 10;
    sheet = financeSheet(club, manager);
    EXPECT_EQ(tone(sheet, "BalanceStaffValue"), -1);
    club->ticketPrice = 42.9;
    sheet = financeSheet(club, manager);
    // The fraction is cut, not rounded: 42.9 shows as 42, not 43.
    EXPECT_EQ(text(sheet, "TicketPriceOne"), moneyToString(42));
    // An arena without seats has no ticket price to show, although the club still has one set.
    g_ArenaList.at(club->arenaId)->capacity = 0;
    EXPECT_EQ(text(financeSheet(club, manager), "TicketPriceOne"), QStringLiteral("-"));
    // The id lies past the end of the arena list, so the page must check it before reading the
    // arena.
    club->arenaId = 99;  // no arena: its fields read "-" instead of keeping another club's
    sheet = financeSheet(club, manager);
    EXPECT_EQ(text(sheet, "ArenaNameValue"), QStringLiteral("-"));
    EXPECT_EQ(text(sheet, "TicketPriceOne"), QStringLiteral("-"));
}

using BoardConfidence = FrontOfficeWorld;

// The expected steps match confidence / 5 in whole numbers, held between 1 and 20: 47 gives 9, 0
// is lifted from 0 to 1, and 130 drops from 26 to 20.
TEST_F(BoardConfidence, ConfidenceStepsOfTheJobSecurityBar)
{
    const struct
    {
        int confidence;
        int step;
    } cases[] = {{0, 1}, {9, 1}, {10, 2}, {47, 9}, {99, 19}, {100, 20}, {130, 20}};
    for (const auto& c : cases)
        EXPECT_EQ(jobSecurityStep(c.confidence), c.step) << c.confidence;
    owners.at(0)->confidence = 47;
    // The step becomes a picture name with two digits, so step 9 needs its leading zero.
    EXPECT_EQ(boardConfidenceSheet(manager, 2019).securityBar, QStringLiteral("rating_bar_09"));
}

TEST_F(BoardConfidence, ContractOwnerAndPatience)
{
    owners.at(0)->patience = 25;
    BoardConfidenceSheet sheet = boardConfidenceSheet(manager, 2019);
    EXPECT_TRUE(sheet.hasOwner);
    EXPECT_EQ(sheet.salary, moneyToString(800000));
    // The staff contracts' one rule gives the last year (the league's contract month against today).
    const int end = StaffContractExpiryYear(*manager, league, worldCurrentDate());
    // Stops here if the rule gives no year, since the comparison below would then prove nothing.
    ASSERT_GT(end, 0);
    EXPECT_EQ(sheet.signedThrough, QString::number(end));
    EXPECT_EQ(sheet.patience, QStringLiteral("25"));             // the real value
    EXPECT_EQ(sheet.patienceBar, QStringLiteral("rating_bar_20"));  // the bar of 20
    EXPECT_EQ(sheet.city, QStringLiteral("-"));                   // no city of birth
    // With no years left the end date disappears, but the salary is still shown.
    manager->contractYears = 0;
    sheet = boardConfidenceSheet(manager, 2019);
    EXPECT_EQ(sheet.signedThrough, QStringLiteral("-"));
    EXPECT_EQ(sheet.salary, moneyToString(800000));
}

TEST_F(BoardConfidence, NoManagerNoClubOrNoOwnerReadDashes)
{
    // Uses the number 2 directly and expects clubs.at(2) below, so it relies on club ids counting
    // up from 0 in this world.
    manager->teamId = 2;
    owners.at(2)->job = JOB_SCOUT;
    BoardConfidenceSheet sheet = boardConfidenceSheet(manager, 2019);
    EXPECT_FALSE(sheet.hasOwner);
    EXPECT_EQ(sheet.team, clubs.at(2)->GetFullName(2019));
    EXPECT_EQ(sheet.name, QStringLiteral("-"));
    EXPECT_EQ(sheet.patience, QStringLiteral("-"));
    // Without an owner there is no confidence to draw, so the bar has no picture name at all
    // rather than the lowest step.
    EXPECT_TRUE(sheet.securityBar.isEmpty());
    manager->teamId = -1;
    for (const BoardConfidenceSheet& s : {boardConfidenceSheet(manager, 2019), boardConfidenceSheet(nullptr, 2019)}) {
        EXPECT_EQ(s.team, QStringLiteral("-"));
        EXPECT_EQ(s.salary, QStringLiteral("-"));
        EXPECT_EQ(s.signedThrough, QStringLiteral("-"));
        EXPECT_EQ(s.seasonObjective, QStringLiteral("-"));
        EXPECT_FALSE(s.hasOwner);
    }
}

using JobMarket = FrontOfficeWorld;

TEST_F(JobMarket, ReputationAndTheLastClub)
{
    manager->teamId = -1;
    // Club 0's posts are emptied too, but its gmOfferFlag is not set here; the two rows expected
    // below leave it out.
    clubs.at(0)->generalManagerId = -1;
    clubs.at(0)->headCoachId = -1;
    clubs.at(1)->gmOfferFlag = true;
    clubs.at(2)->gmOfferFlag = true;
    // One below the league's required 55 gives no job, exactly 55 is enough.
    manager->reputation = 54;
    EXPECT_TRUE(availableJobs(manager).isEmpty());
    manager->reputation = 55;
    QVector<JobOfferRow> rows = availableJobs(manager);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).teamId, clubs.at(1)->id);
    EXPECT_EQ(rows.at(0).league, QStringLiteral("Northern League"));
    // The club of his latest job stays out even with its post open.
    manager->AddJobHistoryEntry(clubs.at(1)->id, 500000, 2018, 7, 1);
    rows = availableJobs(manager);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0).teamId, clubs.at(2)->id);
    // A club without an owner stays out.
    owners.at(2)->job = JOB_SCOUT;
    // Club 1 is out through the job history and club 2 through its missing owner, so nothing is
    // left.
    EXPECT_TRUE(availableJobs(manager).isEmpty());
    EXPECT_TRUE(availableJobs(nullptr).isEmpty());
}

// No club has gmOfferFlag set here, so the rows come from commissioner mode alone. Five remain:
// two of the Alpine League and three of the Northern League.
TEST_F(JobMarket, CommissionerListsEveryClubOfPlayableLeaguesByLeagueThenName)
{
    manager->commissionerMode = true;
    CLeague* second = world.addLeague();
    second->m_sName = QStringLiteral("Alpine League");
    second->m_bPlayable = true;
    CTeam* b = world.addTeam(second->m_iId);
    b->name = QStringLiteral("bears");
    CTeam* a = world.addTeam(second->m_iId);
    a->name = QStringLiteral("Zebras");
    CLeague* hidden = world.addLeague();
    hidden->m_bPlayable = false;
    world.addTeam(hidden->m_iId)->name = QStringLiteral("Hidden");
    world.addTeam(77)->name = QStringLiteral("Leagueless");
    const QVector<JobOfferRow> rows = availableJobs(manager);
    ASSERT_EQ(rows.size(), 5);
    // Names compare by character code, where "Z" (90) comes before "b" (98). The Alpine League was
    // added second but leads, so leagues sort by name and not by id.
    EXPECT_EQ(rows.at(0).teamId, a->id);  // upper case before lower case
    EXPECT_EQ(rows.at(1).teamId, b->id);
    EXPECT_EQ(rows.at(2).teamId, clubs.at(0)->id);  // his own club too
}

using OwnerOfferTest = FrontOfficeWorld;

// The cases sit on both sides of each limit: above 85 the salary rises by 19 %, above 75 by 9 %,
// above 65 by 5 %, above 50 by 3 %, and otherwise not at all. The last three stay at 50 and show
// the rounding alone, which goes up: 10,001 becomes 10,500.
TEST_F(OwnerOfferTest, AtHisOwnClubTheConfidenceRaisesTheSalary)
{
    const struct
    {
        int confidence;
        int32_t salary;
        int32_t offered;
    } cases[] = {
        {85, 1000000, 1090000}, {86, 1000000, 1190000}, {76, 1000000, 1090000}, {75, 1000000, 1050000},
        {66, 1000000, 1050000}, {65, 1000000, 1030000}, {51, 1000000, 1030000}, {50, 1000000, 1000000},
        {50, 2399999, 2400000}, {50, 10001, 10500}, {50, 9901, 10000},
    };
    for (const auto& c : cases) {
        owners.at(0)->confidence = uint16_t(c.confidence);
        manager->salary = c.salary;
        EXPECT_EQ(ownerOfferSalary(*owners.at(0), *manager, league), c.offered) << c.confidence << " " << c.salary;
    }
}

// The lead over the required reputation picks the factor: more than 60 gives 1.1, more than 40
// gives 1.07, more than 20 gives 1.04, otherwise 1.0. A lead of exactly 60, 40 or 20 still gets
// the lower one.
TEST_F(OwnerOfferTest, ElsewhereTheReputationAboveTheLeaguesRaisesTheDemand)
{
    manager->teamId = -1;
    const int q = league->GetRequiredReputation();
    const struct
    {
        int reputation;
        double factor;
    } cases[] = {{q + 60, 1.07}, {q + 61, 1.1}, {q + 40, 1.04}, {q + 41, 1.07}, {q + 20, 1.0}, {q + 21, 1.04}};
    for (const auto& c : cases) {
        manager->reputation = uint16_t(c.reputation);
        // The demand draws on the shared random generator. Seeding it alike before both calls
        // makes ownerOfferSalary() see the same demand as the test.
        g_Random.seed(99);
        const int32_t demand = manager->GetSalaryDemand(league);
        // Each product is cut to a whole number before the next, and the rounding comes last;
        // another order could end on a different amount. A demand of 1,000,000 becomes 950,000,
        // then 1,045,000 with factor 1.1.
        int32_t w = int32_t(demand * 0.95);
        w = int32_t(w * c.factor);
        g_Random.seed(99);
        EXPECT_EQ(ownerOfferSalary(*owners.at(1), *manager, league), roundMoney(w, true)) << c.reputation;
    }
}

TEST_F(OwnerOfferTest, AClubShortOfStaffMoneyOffersAtMostEightyPercentOfTwoThousand)
{
    manager->teamId = -1;
    clubs.at(1)->staffBudget = -50000;  // below zero: counted as 2,000
    EXPECT_EQ(JobStaffMoney(*clubs.at(1)), 2000);
    // 80 % of 2,000 is 1,600, far below what the manager would ask, so the club's money decides
    // the offer.
    EXPECT_EQ(ownerOfferSalary(*owners.at(1), *manager, league), 1600);
}

TEST_F(OwnerOfferTest, TheJobOfferDialogsDemandStaysPositiveWhenTheClubOwesMoreThanItHas)
{
    manager->teamId = -1;
    CTeam& club = *clubs.at(1);
    club.staffBudget = 100000;
    // 100,000 - 500,000 leaves -400,000. Used as it is, that would give a negative salary.
    club.staffCompensation = 500000;  // the money left is below zero: it counts as 2,000
    const JobContractOptions options = BuildJobContractOptions(*manager, club);
    // 1,900 is 95 % of the 2,000 the club is counted to have.
    EXPECT_EQ(options.options[0].salary, 1900);
    EXPECT_GT(options.options[2].salary, 0);
}

// ensureOwnerOffer() returns true only when it writes a new offer. An offerSalary other than 0
// marks an open offer, which a second call must leave alone, so asking again cannot bring better
// terms.
TEST_F(OwnerOfferTest, TheOfferIsKeptUntilAccepted)
{
    manager->teamId = -1;
    CPersonal& owner = *owners.at(1);
    ASSERT_TRUE(ensureOwnerOffer(owner, *manager, league));
    const int32_t salary = owner.offerSalary;
    const uint16_t years = owner.offerYears;
    EXPECT_GT(salary, 0);
    // The generator is not seeded here, so the test checks limits instead of exact years.
    EXPECT_GE(years, 2);
    EXPECT_LE(years, 4);
    EXPECT_GE(owner.talkRoundsLeft, 3);
    EXPECT_FALSE(ensureOwnerOffer(owner, *manager, league));
    EXPECT_EQ(owner.offerSalary, salary);
    EXPECT_EQ(owner.offerYears, years);
    // Setting the salary to 0 is enough to clear the offer; the old years may stay, as the next
    // call makes a new one.
    owner.offerSalary = 0;  // accepted
    EXPECT_TRUE(ensureOwnerOffer(owner, *manager, league));
}

}  // namespace

namespace {

using ManagerOptions = rkv_test::FrontOfficeWorld;

// The stored flag says that the assistant does the task, so it is the reverse of what
// setRunsTaskHimself() is given. As manager and coach in one he may change every task outside a
// challenge; as general manager alone he loses training and lineups. In a challenge only scouting
// and training stay open.
TEST_F(ManagerOptions, EachTaskWritesItsFlagAndOpensByJobAndChallenge)
{
    const struct
    {
        ClubTask task;
        // A pointer to the member lets one loop check a different flag of the manager in each
        // case.
        bool CPersonal::*assistant;
        bool openToManagerOnly;
        bool openInChallenge;
    } cases[] = {{ClubTask::Scouting, &CPersonal::aiScouting, true, true},
                 {ClubTask::Training, &CPersonal::aiTraining, false, true},
                 {ClubTask::Lineups, &CPersonal::aiLineups, false, false},
                 {ClubTask::RosterMoves, &CPersonal::aiRosterMoves, true, false},
                 {ClubTask::Transactions, &CPersonal::aiTransactions, true, false},
                 {ClubTask::Trades, &CPersonal::aiTrades, true, false},
                 {ClubTask::Draft, &CPersonal::aiDraft, true, false}};
    for (const auto& c : cases) {
        setRunsTaskHimself(*manager, c.task, false);
        EXPECT_TRUE(manager->*c.assistant);
        EXPECT_FALSE(runsTaskHimself(*manager, c.task));
        setRunsTaskHimself(*manager, c.task, true);
        EXPECT_FALSE(manager->*c.assistant);
        EXPECT_TRUE(taskSettingOpen(*manager, c.task, false));
        EXPECT_EQ(taskSettingOpen(*manager, c.task, true), c.openInChallenge);
        manager->job = JOB_GENERAL_MANAGER;
        EXPECT_EQ(taskSettingOpen(*manager, c.task, false), c.openToManagerOnly);
        // The job carries over to the next case, which expects the double post again.
        manager->job = JOB_GM_HEAD_COACH;
    }
}

TEST_F(ManagerOptions, SubscriptionRowsSkipWhatNoLongerExistsAndRemoveTakesOne)
{
    const bool all[8] = {true, true, true, true, true, true, true, true};
    manager->AddLeagueSubscription(league->m_iId, all);
    manager->AddLeagueSubscription(55, all);  // no such league
    manager->AddTeamSubscription(clubs.at(1)->id, all);
    QVector<SubscriptionRow> rows = subscriptionRows(*manager);
    // Three subscriptions are stored but two are shown, because league 55 has no record.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).kind, 0);
    EXPECT_EQ(rows.at(0).name, QStringLiteral("Northern League"));
    EXPECT_EQ(rows.at(1).kind, 1);
    // Building the rows only reads: the entry for league 55 is skipped in the view, not deleted
    // from the manager.
    EXPECT_EQ(manager->leagueSubscriptions.size(), 2);  // the stale entry keeps its place
    EXPECT_TRUE(removeSubscription(*manager, 1, clubs.at(1)->id));
    // The first call already took the entry out, so the second finds nothing and says so. Kind 7
    // below names no list and is refused the same way.
    EXPECT_FALSE(removeSubscription(*manager, 1, clubs.at(1)->id));
    EXPECT_FALSE(removeSubscription(*manager, 7, 0));
    EXPECT_EQ(subscriptionRows(*manager).size(), 1);
}

TEST_F(ManagerOptions, ProfileAndPassword)
{
    EXPECT_EQ(managerProfile(*manager).team, clubs.at(0)->GetFullName(-1));
    manager->teamId = -1;
    EXPECT_EQ(managerProfile(*manager).team, QStringLiteral("Unemployed"));
    // The two entries differ, so the choice is refused and the manager stays without a password.
    EXPECT_FALSE(applyPasswordChoice(*manager, true, QStringLiteral("ice"), QStringLiteral("icy")));
    EXPECT_FALSE(manager->usePassword);
    EXPECT_TRUE(applyPasswordChoice(*manager, true, QStringLiteral("ice"), QStringLiteral("ice")));
    EXPECT_TRUE(manager->usePassword);
    EXPECT_FALSE(manager->passwordVerifier.isEmpty());
    EXPECT_FALSE(manager->passwordVerifier.contains(QStringLiteral("ice")));
    // Switching the password off needs no text and also empties the verifier, so no old one
    // remains behind the cleared flag.
    EXPECT_TRUE(applyPasswordChoice(*manager, false, QString(), QString()));
    EXPECT_FALSE(manager->usePassword);
    EXPECT_TRUE(manager->passwordVerifier.isEmpty());
}

}  // namespace
