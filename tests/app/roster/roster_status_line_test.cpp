// The roster's status line: its text in every case, and the values read from a club, its league and rules (cap,
// floor, the college "-", a league without rules, the counted contracts and the protected list's tryouts).
#include "app/roster/roster_status_line.h"

#include "app/roster/roster_view.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

// Fills every figure and leaves open just the four that decide the line's shape. Fields a kind
// does not show are filled too, so the farm team cases prove that the foreigner and prospect parts
// are left out and not merely empty.
RosterStatusValues clubValues(RosterStatusValues::Kind kind, bool countsActive, int foreignerLimit, int prospectMinimum)
{
    RosterStatusValues v;
    v.kind = kind;
    v.listed = 26;
    v.countsActiveRoster = countsActive;
    v.activeRoster = 23;
    v.rosterMax = QStringLiteral("23");
    v.payroll = QStringLiteral("$71,000,000");
    v.cap = QStringLiteral("$88,000,000");
    v.floor = QStringLiteral("$60,000,000");
    v.dressed = 20;
    v.dressedMax = QStringLiteral("20");
    v.foreigners = 4;
    v.foreignerLimit = foreignerLimit;
    v.prospectAge = 22;
    v.prospects = 5;
    v.prospectMinimum = prospectMinimum;
    return v;
}

TEST(RosterStatusText, EveryCaseOfTheLine)
{
    using K = RosterStatusValues;
    RosterStatusValues allStar;
    allStar.kind = K::AllStar;
    allStar.listed = 40;
    RosterStatusValues national;
    national.kind = K::National;
    national.goalies = 2;
    // 21 skaters against 20: a count over its number is shown as it is, not cut down.
    national.skaters = 21;
    RosterStatusValues contracts;
    contracts.kind = K::Contracts;
    contracts.counted = 44;
    contracts.limit = QStringLiteral("50");
    // Copying keeps the count of 44, so the two cases differ only in the kind and in the limit.
    RosterStatusValues noRules = contracts;
    noRules.kind = K::Protected;
    noRules.limit = QStringLiteral("-");
    // The kind stays at its default, which shows nothing but the number of listed players.
    RosterStatusValues plain;
    plain.listed = 7;
    // The strings are compared whole, so blanks count too. A foreigner limit of 99 or more drops
    // the foreigner part, as with 99 and 120, and a prospect minimum of 0 drops the prospect part.
    // With both gone, two blanks stand before the dash. The lines for farm teams and for clubs
    // without an active roster end in a blank and a bracket.
    const struct
    {
        const char* name;
        RosterStatusValues values;
        const char* text;
    } cases[] = {
        {"All-Star team", allStar, "Number of players: 40"},
        {"national team", national, "Goalies: 2 / 3, Skaters: 21 / 20"},
        {"contracts", contracts, "Number of players: 44 / 50"},
        {"protected list without rules", noRules, "Number of players: 44 / -"},
        {"another view", plain, "Number of players: 7"},
        {"active roster, foreigners and prospects", clubValues(K::Active, true, 3, 2),
         "Number of players: 26 - Active Roster: 23 / 23 (Dressed: 20 / 20) (Foreigner: 4 / 3) (Under 22: 5 / Minimum 2) "
         "-   Salary: $71,000,000  (Team Salary Cap: $88,000,000 / Floor: $60,000,000)"},
        {"active roster, no prospect minimum", clubValues(K::Active, true, 3, 0),
         "Number of players: 26 - Active Roster: 23 / 23 (Dressed: 20 / 20) (Foreigner: 4 / 3) -   Salary: $71,000,000  "
         "(Team Salary Cap: $88,000,000 / Floor: $60,000,000)"},
        {"active roster, foreigner limit 99", clubValues(K::Active, true, 99, 2),
         "Number of players: 26 - Active Roster: 23 / 23 (Dressed: 20 / 20) (Under 22: 5 / Minimum 2) -   Salary: "
         "$71,000,000  (Team Salary Cap: $88,000,000 / Floor: $60,000,000)"},
        {"active roster, neither", clubValues(K::Active, true, 120, 0),
         "Number of players: 26 - Active Roster: 23 / 23 (Dressed: 20 / 20)  -   Salary: $71,000,000  (Team Salary Cap: "
         "$88,000,000 / Floor: $60,000,000)"},
        {"no active roster, foreigners and prospects", clubValues(K::Active, false, 3, 2),
         "Number of players: 26 / 23 (Dressed: 20 / 20) (Foreigner: 4 / 3) (Under 22: 5 / Minimum 2) -   Salary: "
         "$71,000,000  (Team Salary Cap: $88,000,000 / Floor: $60,000,000 )"},
        {"no active roster, foreigners", clubValues(K::Active, false, 3, 0),
         "Number of players: 26 / 23 (Dressed: 20 / 20) (Foreigner: 4 / 3) -   Salary: $71,000,000  (Team Salary Cap: "
         "$88,000,000 / Floor: $60,000,000 )"},
        {"no active roster, prospects", clubValues(K::Active, false, 99, 1),
         "Number of players: 26 / 23 (Dressed: 20 / 20) (Under 22: 5 / Minimum 1) -   Salary: $71,000,000  (Team Salary "
         "Cap: $88,000,000 / Floor: $60,000,000 )"},
        {"no active roster, neither", clubValues(K::Active, false, 99, 0),
         "Number of players: 26 / 23 (Dressed: 20 / 20)  -   Salary: $71,000,000  (Team Salary Cap: $88,000,000 / Floor: "
         "$60,000,000 )"},
        {"farm team with an active roster", clubValues(K::Farm, true, 3, 2),
         "Number of players: 26 - Active Roster: 23 / 23 (Dressed: 20 / 20)  -   Salary: $71,000,000  (Team Salary Cap: "
         "$88,000,000 / Floor: $60,000,000 )"},
        {"farm team without", clubValues(K::Farm, false, 3, 2),
         "Number of players: 26 / 23 (Dressed: 20 / 20)  -   Salary: $71,000,000  (Team Salary Cap: $88,000,000 / Floor: "
         "$60,000,000 )"},
    };
    // One side is a std::string, so the comparison is by content and not by pointer, and a failure
    // prints both lines in readable form.
    for (const auto& c : cases)
        EXPECT_EQ(rosterStatusText(c.values).toStdString(), c.text) << c.name;
}

// Club 0 of the fixture league with its generated roster; the league's rules are the fixture's.
class RosterStatusValuesTest : public ::testing::Test
{
protected:
    // The rosters must exist before the club's list is read. The rules are the world's own object
    // and not a copy, so what a test changes through this pointer reaches the league.
    void SetUp() override
    {
        world.generateRosters();
        club = world.teams.at(0);
        roster = world.rosterOf(club);
        rules = world.rules;
        rules->ActiveRoster = 23;
        rules->DressedList = 20;
        // Zero stands for "not set" here: no prospect minimum, no cap and no floor. Tests that
        // need one of them set it themselves.
        rules->MinProspects = 0;
        rules->SalaryCap = 0;
        rules->SalaryFloor = 0;
        rules->ContractMaximum = 50;
        rules->PlayerProtectedList = 90;
    }
    // Reads everything anew on each call, so a test changes the club or the rules first and then
    // asks. The listed players are those taken in SetUp.
    RosterStatusValues values(int view) { return rosterStatusValues(club, view, roster); }

    rkv_test::FixtureWorld world{4};
    CTeam* club = nullptr;
    QList<CPlayer*> roster;
    LeagueRules* rules = nullptr;
};

}  // namespace

// Without a cap the payroll is the sum of the season's salaries the lists show, on any day: not what the club has
// still to pay this season (in August, a season's salaries less the weeks before the season's first month).
TEST_F(RosterStatusValuesTest, WithoutCapTheLineShowsNoneAndThePayrollOfSalaries)
{
    // Three of the club's players under contract with it, a fourth on a tryout (which no list counts).
    for (int i = 0; i < 4; ++i) {
        CPlayer* p = roster.at(i);
        Contract contract;
        contract.Status = CONTRACT_STATUS_CURRENT;
        contract.TeamId = club->GetId();
        // The first three players earn 1, 2 and 3 million and count; the fourth has 4 million on a
        // tryout and must not.
        contract.Type = i == 3 ? CONTRACT_TYPE_TRYOUT : CONTRACT_TYPE_STANDARD;
        // Both salary entries get the same amount, so the result does not depend on which of the
        // two is read.
        contract.SetSalary(0, 0, 1000000 * (i + 1));
        contract.SetSalary(1, 0, 1000000 * (i + 1));
        // The generated contracts have to go, or their salaries would mix with the amounts chosen
        // here.
        p->Contracts.clear();
        p->Contracts.append(contract);
        p->FranchiseId = club->GetId();
    }
    // The expected sum is built here from the players themselves, not taken from the code under
    // test. Null entries, players of other clubs, players without a contract and tryouts are
    // skipped.
    int64_t salaries = 0;
    for (const CPlayer* p : qAsConst(g_PlayerList))
        if (p && p->GetFranchiseId() == club->GetId() && p->GetContract(false, false) && !p->HasTryoutContract())
            salaries += p->GetCurrentSalary(false, false);
    // 1 + 2 + 3 million. A sum of 10 million would mean that the tryout slipped in; any other
    // figure, that some other contract counts for this club.
    ASSERT_EQ(salaries, 6000000);
    // If the two figures were equal, a line built on the wrong one would pass unnoticed.
    ASSERT_NE(salaries, club->GetPayroll(true, false, false)) << "the day tells the season's expenses apart";
    const RosterStatusValues v = values(ROSTER_VIEW_ACTIVE);
    EXPECT_EQ(v.kind, RosterStatusValues::Active);
    EXPECT_EQ(v.cap, QStringLiteral("None"));
    EXPECT_EQ(v.floor, QStringLiteral("None"));
    // The cap penalty is added to the salaries even though the league has no cap.
    EXPECT_EQ(v.payroll, moneyToString(int32_t(salaries + club->CurrentCapPenalty())));
    EXPECT_EQ(v.rosterMax, QStringLiteral("23"));
    EXPECT_EQ(v.dressedMax, QStringLiteral("20"));
    EXPECT_EQ(v.activeRoster, club->GetActiveRosterCount());
    EXPECT_TRUE(v.countsActiveRoster);
    EXPECT_EQ(v.listed, roster.size());
}

// The line shows the league's cap, the figure of the owner's letter and the contract talks: not the club's
// in-season cap that moves from day to day, nor the off-season allowance over the cap.
TEST_F(RosterStatusValuesTest, WithCapTheLineShowsTheLeaguesCapAndTheCapHits)
{
    rules->SalaryCap = 80000000;
    rules->SalaryFloor = 50000000;
    const struct {
        const char* name;
        uint16_t phase;
        // Written to the club before each reading. In the first row it is 93,400,000, and the line
        // must still show the rules' 80,000,000.
        int32_t inSeasonCap;
    } cases[] = {{"regular season, in-season cap moved", SEASON_REGULAR, 93400000},
                 {"pre-season, with the allowance", SEASON_PRESEASON, 80000000},
                 {"off-season, with the allowance", SEASON_OFFSEASON, 80000000}};
    for (const auto& c : cases) {
        // League and club are changed in place, so each row has to overwrite both values before
        // the line is read.
        world.league->m_nSeasonPhase = c.phase;
        club->regularSeasonSalaryCap = c.inSeasonCap;
        const RosterStatusValues v = values(ROSTER_VIEW_ACTIVE);
        EXPECT_EQ(v.cap, moneyToString(80000000)) << c.name;
        EXPECT_EQ(v.floor, moneyToString(50000000)) << c.name;
        // With a cap the payroll comes from GetPayroll with its second argument true, plus the
        // penalty; without a cap it is the sum of salaries.
        EXPECT_EQ(v.payroll, moneyToString(club->GetPayroll(true, true, false) + club->CurrentCapPenalty())) << c.name;
    }
}

TEST_F(RosterStatusValuesTest, CountsOfDressedForeignersAndProspectsOverTheListedPlayers)
{
    // Generated players may already be dressed; the count of 2 holds only from a cleared start.
    for (CPlayer* p : roster)
        p->Dressed = false;
    roster.at(0)->Dressed = true;
    roster.at(1)->Dressed = true;
    rules->ProspectsAge = 99;  // every player is a prospect
    // Counted with the league's own test, so the expected number fits whatever nations the
    // generated roster holds.
    int foreigners = 0;
    for (CPlayer* p : roster)
        if (world.league->IsPlayerForeigner(p, club))
            ++foreigners;
    const RosterStatusValues v = values(ROSTER_VIEW_ACTIVE);
    EXPECT_EQ(v.dressed, 2);
    EXPECT_EQ(v.prospects, roster.size());
    EXPECT_EQ(v.foreigners, foreigners);
}

TEST_F(RosterStatusValuesTest, CollegeAndJuniorALeaguesShowNoRosterMaximum)
{
    // The casts give the list one element type, int. The rules still say 23 here, so the dash can
    // only come from the type of league.
    for (const int type : {int(LEAGUE_COLLEGE), int(LEAGUE_JUNIOR_A)}) {
        world.league->m_iLeagueType = type;
        EXPECT_EQ(values(ROSTER_VIEW_ACTIVE).rosterMax, QStringLiteral("-")) << type;
    }
    // Back to a senior league with the same rules: 23 returns, which shows that the rules were not
    // touched.
    world.league->m_iLeagueType = LEAGUE_SENIOR;
    EXPECT_EQ(values(ROSTER_VIEW_ACTIVE).rosterMax, QStringLiteral("23"));
}

TEST_F(RosterStatusValuesTest, ALeagueWithoutRulesShowsDashesForItsRuleValues)
{
    const uint16_t rulesIndex = world.league->m_nRulesIndex;
    // An index beyond the end of the list names no rules.
    world.league->m_nRulesIndex = uint16_t(g_RulesList.size() + 3);
    const RosterStatusValues v = values(ROSTER_VIEW_ACTIVE);
    EXPECT_EQ(v.rosterMax, QStringLiteral("-"));
    EXPECT_EQ(v.dressedMax, QStringLiteral("-"));
    EXPECT_EQ(v.cap, QStringLiteral("None"));
    EXPECT_FALSE(v.countsActiveRoster);
    // From 99 on, the text leaves the foreigner part out, as it does the prospect part for a
    // minimum of 0. A league without rules thus shows neither part.
    EXPECT_GE(v.foreignerLimit, 99);
    EXPECT_EQ(v.prospectMinimum, 0);
    EXPECT_TRUE(rosterStatusText(v).startsWith(QStringLiteral("Number of players: %1 / - (Dressed: ").arg(roster.size())))
        << rosterStatusText(v).toStdString();
    // The last four characters are enough: the count before them depends on the generated roster.
    EXPECT_EQ(rosterStatusText(values(ROSTER_VIEW_CONTRACTS)).right(4), QStringLiteral(" / -"));
    world.league->m_nRulesIndex = rulesIndex;
}

TEST_F(RosterStatusValuesTest, ContractsCountTheOrganisationWithoutTryoutsOwnWaiversAndOtherClubs)
{
    // The new league's teams follow the first four, at 4 and 5. Only the one at 4 gets the club as
    // its parent.
    CLeague* farmLeague = world.addLeague(2);
    CTeam* farm = world.teams.at(4);
    farm->parentTeams[0] = club->GetId();
    CTeam* other = world.teams.at(5);
    CPlayer* onFarm = world.addFictionalPlayer(farm, 0, 3, 5);
    // Both added players belong to the club's franchise and differ only in the team they play for,
    // so the team alone decides who is counted.
    onFarm->FranchiseId = club->GetId();
    CPlayer* elsewhere = world.addFictionalPlayer(other, 0, 3, 5);
    elsewhere->FranchiseId = club->GetId();
    const int before = rosterCountedContracts(*club);
    // With a roster of 25, for example, the count is 26.
    EXPECT_EQ(before, roster.size() + 1) << "the farm team's player counts, the other club's does not";

    roster.at(0)->AddTryoutContract(club->GetId());
    CPlayer* waived = roster.at(1);
    // The waived player needs both the claim field and an entry in the league's waiver list, a
    // flat row of id and second value.
    waived->WaiverClaimTeam = -2;
    world.league->m_vWaivers << waived->GetId() << 3;
    // One less for the tryout and one less for the waived player: 26 would become 24.
    EXPECT_EQ(rosterCountedContracts(*club), before - 2);
    // The contracts view must show the same count as the function called directly.
    EXPECT_EQ(values(ROSTER_VIEW_CONTRACTS).counted, before - 2);
    EXPECT_EQ(values(ROSTER_VIEW_CONTRACTS).limit, QStringLiteral("50"));
    (void)farmLeague;
}

TEST_F(RosterStatusValuesTest, TheProtectedListLeavesTryoutsOut)
{
    // This player stays among those listed, so only the count of the protected view may drop by
    // one.
    roster.at(2)->AddTryoutContract(club->GetId());
    const RosterStatusValues v = values(ROSTER_VIEW_PROTECTED);
    EXPECT_EQ(v.kind, RosterStatusValues::Protected);
    EXPECT_EQ(v.counted, roster.size() - 1);
    EXPECT_EQ(rosterStatusText(v), QStringLiteral("Number of players: %1 / 90").arg(roster.size() - 1));
}

// Rules that keep 0 as a roster, contract or protected-list maximum (a historical league's) keep none: each view's
// line counts against "-", never against 0.
TEST_F(RosterStatusValuesTest, MaximaTheRulesKeepAtZeroReadAsNone)
{
    // All three maxima go to zero together, as each of the three views below reads its own.
    rules->ActiveRoster = 0;
    rules->ContractMaximum = 0;
    rules->PlayerProtectedList = 0;
    const RosterStatusValues active = values(ROSTER_VIEW_ACTIVE);
    // A maximum of 0 also switches off the separate active roster count, so the line takes its
    // shorter form, with the listed players against the dash.
    EXPECT_FALSE(active.countsActiveRoster);
    EXPECT_EQ(active.rosterMax, QStringLiteral("-"));
    EXPECT_TRUE(rosterStatusText(active).startsWith(QStringLiteral("Number of players: %1 / - (Dressed: ").arg(roster.size())))
        << rosterStatusText(active).toStdString();
    EXPECT_EQ(values(ROSTER_VIEW_CONTRACTS).limit, QStringLiteral("-"));
    EXPECT_EQ(rosterStatusText(values(ROSTER_VIEW_PROTECTED)).right(4), QStringLiteral(" / -"));
}

TEST_F(RosterStatusValuesTest, AFarmViewReadsTheFarmTeamsLimits)
{
    world.addLeague(2);
    CTeam* farm = world.teams.at(4);
    farm->parentTeams[0] = club->GetId();
    // The view argument does double duty: besides the fixed views it takes a team id, and the id
    // of a farm team selects that team's line.
    const RosterStatusValues v = rosterStatusValues(club, farm->GetId(), roster);
    EXPECT_EQ(v.kind, RosterStatusValues::Farm);
    EXPECT_EQ(v.activeRoster, farm->GetActiveRosterCount());
    // The limits are read from the rules of the league the farm team plays in, reached through its
    // league id and that league's rules index.
    const LeagueRules* farmRules = LeagueRules::get(CLeague::get(farm->GetLeagueId())->GetRulesIndex());
    ASSERT_NE(farmRules, nullptr);
    EXPECT_EQ(v.dressedMax, QString::number(farmRules->DressedList));
    // No team has this id, so no maximum can be read and the dash stands in for it.
    EXPECT_EQ(rosterStatusValues(club, 9999, roster).rosterMax, QStringLiteral("-")) << "a farm id naming no team";
}

TEST_F(RosterStatusValuesTest, ANationalTeamCountsItsOwnRosterWhateverTheView)
{
    // A team made on the spot, outside the world's own teams; its type and its own roster are all
    // that the test sets.
    CTeam national;
    national.teamType = TEAM_TYPE_NATIONAL;
    national.nationalRoster = roster;
    int goalies = 0;
    // Whoever is not a skater counts as a goalie, so the two counts always add up to the whole
    // roster.
    for (CPlayer* p : roster)
        goalies += p->IsSkater() ? 0 : 1;
    for (const int view : {int(ROSTER_VIEW_ACTIVE), int(ROSTER_VIEW_NATIONAL_CANDIDATES)}) {
        // The list passed in is empty on purpose: a count taken from it would read 0, so the
        // numbers must come from the team's national roster, for both views.
        const RosterStatusValues v = rosterStatusValues(&national, view, {});
        EXPECT_EQ(rosterStatusText(v),
                  QStringLiteral("Goalies: %1 / 3, Skaters: %2 / 20").arg(goalies).arg(roster.size() - goalies));
    }
}
