// Which contract a player can get and what it costs: the next contract's type, entry-level eligibility,
// qualifying offers, offer-sheet compensation, transfer fees, the salary of now and the asking salary.
#include "support/mini_world.h"
#include "world/players/player_contract_support.h"
#include "support/world_date_hook.h"
#include "world/leagues/league_test_helpers.h"
#include "world/stat_lines.h"

#include <gtest/gtest.h>

namespace {

// A row describes the player's past and the league's rules, and the test builds a separate small
// world from it. Fields left at 0, -1 or false add nothing to that world, so a row shows only what
// sets it apart from the plain newcomer.
struct NextTypeCase
{
    const char* name;
    int age;  // by the season year 2019
    bool ownOrganisation;
    int32_t leagueType;
    bool entryLevelRules;
    int draftYear;          // 0: not drafted in the league's draft
    int earlierLineLeague;  // -1 none; else a season line before the draft year in that league
    bool playedForLeagueClub;
    uint16_t expected;
};

// The rows come in groups that differ in one thing. At 26, an undrafted player gets an entry-level
// contract and one drafted without earlier seasons a standard one. A season in a European league
// before the draft brings the entry-level contract back, while one in a North American league does
// not.
TEST(PlayerContractTypes, NextContractTypeFollowsTheLeagueAndHisPast)
{
    // League 0 is judged; league 1 is a North American league, league 2 a European one.
    const NextTypeCase cases[] = {
        {"newcomer of 24", 24, false, LEAGUE_SENIOR, true, 0, -1, false, CONTRACT_TYPE_ENTRY_LEVEL},
        {"newcomer of 28", 28, false, LEAGUE_SENIOR, true, 0, -1, false, CONTRACT_TYPE_STANDARD},
        {"newcomer of 26, undrafted", 26, false, LEAGUE_SENIOR, true, 0, -1, false, CONTRACT_TYPE_ENTRY_LEVEL},
        {"26, drafted without earlier seasons", 26, false, LEAGUE_SENIOR, true, 2015, -1, false,
         CONTRACT_TYPE_STANDARD},
        {"26, drafted after a European season", 26, false, LEAGUE_SENIOR, true, 2015, 2, false,
         CONTRACT_TYPE_ENTRY_LEVEL},
        {"26, drafted after a North American season", 26, false, LEAGUE_SENIOR, true, 2015, 1, false,
         CONTRACT_TYPE_STANDARD},
        {"no entry-level rules", 20, false, LEAGUE_SENIOR, false, 0, -1, false, CONTRACT_TYPE_STANDARD},
        {"a game for a club of the league", 20, false, LEAGUE_SENIOR, true, 0, -1, true, CONTRACT_TYPE_STANDARD},
        {"his organisation's senior league", 30, true, LEAGUE_SENIOR, true, 0, -1, false, CONTRACT_TYPE_STANDARD},
        {"his organisation's junior league", 30, true, LEAGUE_MAJOR_JUNIOR, false, 0, -1, false,
         CONTRACT_TYPE_JUNIOR},
        {"a junior league", 17, false, LEAGUE_MAJOR_JUNIOR, true, 0, -1, false, CONTRACT_TYPE_JUNIOR},
    };
    // Leagues, rules and players are built anew for each row, so nothing set by one row reaches
    // the next. The trace adds the row's name to a failure, as the expectation alone would not
    // tell which row it was.
    for (const NextTypeCase& c : cases) {
        SCOPED_TRACE(c.name);
        rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook today;
        rkv_test::MiniWorld geography;
        CLeague* league = world.addLeague();
        league->m_iLeagueType = c.leagueType;
        league->m_iDraftIndex = 0;
        g_RulesList.first()->EntryLevelContracts = c.entryLevelRules;
        // The order of these two calls matters: the rows name the leagues by number in
        // earlierLineLeague, so the Canadian one has to be added as league 1 and the Swedish one
        // as league 2.
        world.addLeague()->m_nNationIndex = 0;  // Canada
        world.addLeague()->m_nNationIndex = 2;  // Sweden
        CTeam* club = world.addTeam(league->m_iId);
        CPlayer* player = world.addPlayer();
        player->Position = POSITION_CENTRE;
        // Born on 1 February, a newcomer of 24 has the birth date 1 February 1995. On the world
        // date, 15 January 2020, he is still 24, so his age in years agrees with the count by the
        // season year.
        player->birthDate = QDate(2019 - c.age, 2, 1);
        if (c.ownOrganisation) {
            player->FranchiseId = club->id;
            player->teamId = club->id;
        }
        // The history row has to exist before its values are set, as both calls address row 0.
        // Value 0 gets the same number as the league's m_iDraftIndex, which ties the draft to this
        // league; value 1 is the year.
        if (c.draftYear) {
            player->AddDraftHistoryRow();
            player->SetDraftRecordValue(0, 0, 0);
            player->SetDraftRecordValue(0, 1, c.draftYear);
        }
        const auto addLine = [player](uint16_t year, uint16_t leagueId, uint16_t teamId, uint16_t games) {
            auto* line = new SkaterSeasonLine;
            line->year = year;
            line->leagueId = leagueId;
            line->teamId = teamId;
            line->gamesPlayed = games;
            line->gameKind = 1;
            player->SkaterSeasonLines.append(line);
        };
        // A draft in 2015 gives a season line of 2014. Team 9999 is no club of this world, so the
        // line can count only through its league.
        if (c.earlierLineLeague >= 0)
            addLine(uint16_t(c.draftYear - 1), uint16_t(c.earlierLineLeague), 9999, 30);
        // A single game in 2018 for a club of league 0 is enough to end entry-level status, even
        // at 20 and with the entry-level rules on.
        if (c.playedForLeagueClub)
            addLine(2018, 0, uint16_t(club->id), 1);
        EXPECT_EQ(player->GetContractNextTyp(league->m_iId), c.expected);
    }
}

// The salaries fill the contract's seasons from the first slot on, and expected is the offer in
// full currency units, with 0 for no offer.
struct QualifyingCase
{
    const char* name;
    // 0 takes the rate from bands of the cap hit, 1 decides by age, 2 gives no offers at all.
    uint16_t rule;
    std::initializer_list<int32_t> salaries;
    int age;
    int32_t expected;
};

TEST(PlayerContractTypes, QualifyingOfferByBandsOrByAge)
{
    // The upper limit of a band belongs to it: 660,000 x 1.10 = 726,000, but 660,001 x 1.05 =
    // 693,001.05, rounded to 693,001. In the row of two seasons the cap hit is (700,000 +
    // 1,050,000) / 2 = 875,000, hence 105 %, and 1,050,000 x 1.05 = 1,102,500. Reading the band on
    // the remaining salary would give 100 % and only 1,050,000.
    const QualifyingCase cases[] = {
        {"cap hit 660,000: 110 %", 0, {660000}, 24, 726000},
        {"cap hit 660,001: 105 %", 0, {660001}, 24, 693001},
        {"cap hit 1,000,000: 105 %", 0, {1000000}, 24, 1050000},
        {"cap hit 1,000,001: 100 %", 0, {1000001}, 24, 1000001},
        // The band is read on the cap hit (the rounded average of all seasons), the rate applied to the
        // average salary of the seasons left.
        {"bands read on the cap hit", 0, {700000, 1050000}, 24, 1102500},
        {"age rule at the age limit: 150 %", 1, {800000}, 25, 1200000},
        {"age rule a year older: none", 1, {800000}, 26, 0},
        {"no qualifying offers", 2, {800000}, 20, 0},
    };
    for (const QualifyingCase& c : cases) {
        SCOPED_TRACE(c.name);
        rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook today;
        CLeague* league = world.addLeague();
        LeagueRules* rules = g_RulesList.first();
        rules->QualifyingOfferRule = c.rule;
        rules->RestrictedAge = 25;
        CTeam* club = world.addTeam(league->m_iId);
        CPlayer* player = world.addPlayer(club->id);
        player->FranchiseId = club->id;
        // Born on 1 January, he has had his birthday by the world date, so his age is the same by
        // year and by day. Here the count starts from 2020, not from 2019 as in the test of
        // contract types.
        player->birthDate = QDate(2020 - c.age, 1, 1);
        player->Contracts.append(Contract());
        Contract& contract = player->Contracts[0];
        contract.TeamId = club->id;
        int slot = 0;
        for (int32_t salary : c.salaries)
            contract.SetSalary(slot++, 0, salary);
        if (c.salaries.size() > 1)
            contract.CurrentSeason = 1;  // the cap hit still averages both seasons
        EXPECT_EQ(player->GetQualifyingOffer(league), c.expected);
    }
}

// The limits are inclusive at the lower bracket: an average of exactly 1,000,000 costs nothing and
// one unit more costs a third-round pick. In the same way 6,000,000 stays below the top bracket
// and 6,000,001 enters it.
TEST(PlayerContractTypes, OfferSheetCompensationClimbsTheBrackets)
{
    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook today;
    CLeague* league = world.addLeague();
    // Anchors 8 to 13 become the bracket limits 1,000,000 to 6,000,000, in rising order.
    for (int i = 0; i < 6; ++i)
        league->m_iSalaryAnchors[8 + i] = 1000000 * (i + 1);
    Contract sheet;
    // Each call overwrites the only season of the same sheet, so the average equals the amount
    // passed in and no earlier amount remains in it.
    const auto textFor = [&](int32_t average) {
        sheet.SetSalary(0, 0, average);
        return getOfferSheetCompensationText(league, &sheet).toStdString();
    };
    // 15 January 2020: picks of 2021 on.
    EXPECT_EQ(textFor(6000001), "The 2021, 2022 and 2023 1st round picks.");
    EXPECT_EQ(textFor(6000000), "The 2021 and 2022 1st round picks, the 2021 2nd round pick and the 2021 3rd round pick.");
    EXPECT_EQ(textFor(1000001), "The 2021 3rd round pick.");
    EXPECT_EQ(textFor(1000000), "No compensation needed.");
    EXPECT_EQ(getOfferSheetCompensationText(league, nullptr).toStdString(), "No compensation needed.");
    // Without a league the text is empty, which differs from the sentence given for a missing
    // sheet.
    EXPECT_TRUE(getOfferSheetCompensationText(nullptr, &sheet).isEmpty());
}

TEST(PlayerContractTypes, CurrentSalaryByWhereHePlays)
{
    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook today;
    CLeague* league = world.addLeague();
    g_RulesList.first()->ExplicitTwoWay = false;  // the salaries say whether a contract is two-way
    CTeam* club = world.addTeam(league->m_iId);
    CTeam* farm = world.addTeam(world.addLeague()->m_iId);
    CPlayer* player = world.addPlayer(club->id);
    player->FranchiseId = club->id;
    EXPECT_EQ(player->GetCurrentSalary(false, false), 0);
    player->Contracts.append(Contract());
    Contract& contract = player->Contracts[0];
    contract.TeamId = club->id;
    contract.SetSalary(0, 0, 900000);
    // The second salary of the same season is the one paid away from the club. As the rules do not
    // state two-way contracts explicitly here, its presence makes this one two-way.
    contract.SetSalary(0, 1, 75000);
    EXPECT_EQ(player->GetCurrentSalary(false, false), 900000);
    EXPECT_EQ(player->GetCurrentSalary(true, false), 0);  // no salary next season
    // Only teamId moves. FranchiseId and the contract's TeamId stay with the club, so he is still
    // under its contract but now earns the lower salary; the second argument asks for the full one
    // regardless.
    player->teamId = farm->id;
    EXPECT_EQ(player->GetCurrentSalary(false, false), 75000);
    EXPECT_EQ(player->GetCurrentSalary(false, true), 900000);
}

TEST(PlayerContractTypes, CapRoomOfASendDownFollowsTheFixedCapHit)
{
    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook today;
    CLeague* league = world.addLeague();
    LeagueRules* rules = g_RulesList.first();
    rules->MinimumSalary = 750000;
    rules->BuriedCapRelief = 375000;
    CTeam* club = world.addTeam(league->m_iId);
    CPlayer* player = world.addPlayer(club->id);
    player->FranchiseId = club->id;
    player->Contracts.append(Contract());
    Contract& contract = player->Contracts[0];
    contract.TeamId = club->id;
    contract.SetSalary(0, 0, 1500000);
    // At most the minimum salary plus the relief is freed, 750,000 + 375,000 = 1,125,000. A hit of
    // 1,500,000 therefore frees 1,125,000, while 900,000 lies below the limit and is freed whole.
    // With a relief of 0 the limit does not apply and the full 1,500,000 is freed.
    const struct {
        int32_t fixed;
        int32_t relief;
        int32_t freed;
    } cases[] = {{1500000, 375000, 1125000}, {900000, 375000, 900000}, {1500000, 0, 1500000}};
    for (const auto& c : cases) {
        // The salary stays at 1,500,000 throughout, so the row of 900,000 shows that the fixed hit
        // is what counts.
        contract.FixedCapHit = c.fixed;
        rules->BuriedCapRelief = c.relief;
        EXPECT_EQ(player->GetCapHitChangeOnAssignment(true), c.freed) << c.fixed << " " << c.relief;
    }
    contract.FixedCapHit = 0;
    contract.SetSalary(0, 0, -1);
    EXPECT_EQ(player->GetCapHitChangeOnAssignment(true), 0);  // no years left
}

TEST(PlayerContractTypes, OneAndTwoWayEligibilityNeedsALeague)
{
    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook today;
    CLeague* league = world.addLeague();
    LeagueRules* rules = g_RulesList.first();
    rules->ContractValue1 = 21;  // one-way from 22
    rules->ContractValue2 = 24;  // two-way up to 23
    CPlayer* player = world.addPlayer();
    // On 15 January 2020 he is 21 by the day, yet he passes the one-way limit, which proves the
    // count by year. At 22 and 23 the two ranges overlap and both kinds are open to him.
    player->birthDate = QDate(1998, 5, 1);  // 22 by the year of the world date
    EXPECT_TRUE(player->IsOneWayEligible(league));
    EXPECT_TRUE(player->IsTwoWayEligible(league));
    // At 24 he is past the two-way limit but old enough for one-way, so the refusal below comes
    // from the null league alone.
    player->birthDate = QDate(1996, 5, 1);
    EXPECT_FALSE(player->IsTwoWayEligible(league));
    EXPECT_FALSE(player->IsOneWayEligible(nullptr));
    EXPECT_FALSE(player->IsTwoWayEligible(nullptr));
}

TEST(PlayerContractTypes, SalaryValueWithoutLeagueOrRulesIsNothing)
{
    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook today;
    CLeague* league = world.addLeague();
    CPlayer* player = world.addPlayer();
    EXPECT_EQ(player->CalculateSalaryValue(nullptr, nullptr, false, false, false), 0);
    EXPECT_DOUBLE_EQ(player->GetTradeRating(nullptr, nullptr), 0.0);
    // No rules stand behind this index, and both salary calls must then answer 0 although the
    // league itself exists.
    league->m_nRulesIndex = 42;
    EXPECT_EQ(player->CalculateSalaryValue(league, nullptr, false, false, false), 0);
    EXPECT_EQ(player->GetAskingSalary(league, nullptr), 0);
}

}  // namespace

namespace {

struct AskingCase
{
    const char* name;
    int age;
    bool organisation;            // a current contract of 1,000,000 with a club of the league
    int32_t lastEndedAverage;     // 0: no ended contract
    int32_t leagueType;
    bool entryLevelRules;
    int32_t expected;
};

// The value of 650,000 is the midpoint of the first two levels. The veteran floor raises it only
// when higher: 75 % of 1,000,000 is 750,000, but 75 % of 800,000 is 600,000 and changes nothing.
// The restricted player's contract of 1,000,000 falls in the 105 % band, so his qualifying offer
// of 1,050,000 lifts the asking salary.
TEST(PlayerAskingSalary, FloorsAndCapsOfTheNextContractsType)
{
    // Salary levels 300,000 / 1,000,000 / 2,000,000 / 4,000,000; an ability of 6.5 is worth 650,000 on them.
    const AskingCase cases[] = {
        {"standard, free agent of 30", 30, false, 0, LEAGUE_SENIOR, false, 650000},
        {"veteran free agent: 75 % of his last contract", 31, false, 1000000, LEAGUE_SENIOR, false, 750000},
        {"veteran floor below the value", 31, false, 800000, LEAGUE_SENIOR, false, 650000},
        {"a veteran floor only past 30", 30, false, 1000000, LEAGUE_SENIOR, false, 650000},
        {"entry level: at most the entry-level maximum", 22, false, 0, LEAGUE_SENIOR, true, 450000},
        {"junior contract: nothing asked", 22, false, 0, LEAGUE_MAJOR_JUNIOR, true, 0},
        {"restricted: at least the qualifying offer", 26, true, 0, LEAGUE_SENIOR, false, 1050000},
    };
    for (const AskingCase& c : cases) {
        SCOPED_TRACE(c.name);
        rkv_test::LeagueWorld world;
        rkv_test::WorldDateHook today;
        CLeague* league = world.addLeague();
        league->m_iLeagueType = c.leagueType;
        league->m_dLevel = 1.0;
        const int32_t levels[] = {300000, 1000000, 2000000, 4000000};
        for (int i = 0; i < 4; ++i)
            league->m_iSalaryAnchors[i] = levels[i];
        LeagueRules* rules = g_RulesList.first();
        rules->EntryLevelContracts = c.entryLevelRules;
        rules->EntryLevelMax = 450000;
        rules->QualifyingOfferRule = 0;
        CTeam* club = world.addTeam(league->m_iId);
        CPlayer* player = world.addPlayer();
        player->birthDate = QDate(2019 - c.age, 2, 1);
        // Equal ability and potential and no scouting error leave one rating of 6.5, whichever of
        // them is read. Greed and UnrestrictedAtEnd are the same in each row, so the results
        // differ only by the row's own fields.
        player->Ability = player->PotentialRating = 6.5;
        player->ScoutingError = 0;
        player->Greed = 10;
        player->UnrestrictedAtEnd = false;
        if (c.organisation) {
            player->FranchiseId = player->teamId = club->id;
            player->Contracts.append(Contract());
            player->Contracts.last().TeamId = club->id;
            player->Contracts.last().SetSalary(0, 0, 1000000);
        }
        if (c.lastEndedAverage > 0) {
            player->Contracts.append(Contract());
            Contract& ended = player->Contracts.last();
            // The contract counts as his last one, not as a current one: it is marked ended and
            // its end date lies before the world date. With a single season, its average is the
            // amount itself.
            ended.Status = CONTRACT_STATUS_ENDED;
            ended.EndDate = QDate(2019, 6, 30);
            ended.SetSalary(0, 0, c.lastEndedAverage);
        }
        EXPECT_EQ(player->GetAskingSalary(league, nullptr), c.expected);
    }
}

}  // namespace

namespace {

struct WillingnessCase
{
    const char* name;
    int currentCity;  // -1: no club
    int clubCity;
    uint16_t nation;
    uint16_t juniorStatus;
    int age;
    int32_t leagueType;
    uint16_t reluctance;
    bool willing;
};

// He is willing only while his reluctance is below a limit, so 49 passes and 50 fails against an
// attraction of 50. His own nation raises that limit to let 99 pass. The junior's 89 needs a bonus
// of at least 40 and the college player's 69 one of at least 20. At 120 he moves only within his
// club's continent.
TEST(PlayerWillingness, ReluctanceAgainstTheLeaguesAttraction)
{
    // Cities of the small world: 0 Montreal (Canada), 3 Buffalo (United States), 5 Stockholm (Sweden). The
    // league's attraction is 50; a perceived ability of 8 adds nothing against a top league.
    const WillingnessCase cases[] = {
        {"within his club's continent", 0, 3, 2, JUNIOR_STATUS_NONE, 25, LEAGUE_SENIOR, 120, true},
        {"120 refuses another continent", 5, 3, 2, JUNIOR_STATUS_NONE, 25, LEAGUE_SENIOR, 120, false},
        {"120 refuses even his own nation", 0, 5, 2, JUNIOR_STATUS_NONE, 25, LEAGUE_SENIOR, 120, false},
        {"below the attraction", 5, 3, 2, JUNIOR_STATUS_NONE, 25, LEAGUE_SENIOR, 49, true},
        {"at the attraction", 5, 3, 2, JUNIOR_STATUS_NONE, 25, LEAGUE_SENIOR, 50, false},
        {"his own nation below 100", -1, 5, 2, JUNIOR_STATUS_NONE, 25, LEAGUE_SENIOR, 99, true},
        {"European junior of 18 toward a fitting league", 5, 3, 2, JUNIOR_STATUS_MAJOR_JUNIOR, 18,
         LEAGUE_MAJOR_JUNIOR, 89, true},
        {"toward a league that does not fit", 5, 3, 2, JUNIOR_STATUS_MAJOR_JUNIOR, 18, LEAGUE_SENIOR, 89, false},
        {"college player of 21 toward North America", 5, 3, 2, JUNIOR_STATUS_COLLEGE, 21, LEAGUE_SENIOR, 69, true},
        {"a North American junior gets no bonus", 5, 3, 0, JUNIOR_STATUS_MAJOR_JUNIOR, 18, LEAGUE_MAJOR_JUNIOR, 89,
         false},
    };
    for (const WillingnessCase& c : cases) {
        SCOPED_TRACE(c.name);
        rkv_test::LeagueWorld world;
        rkv_test::WorldDateHook today;
        rkv_test::MiniWorld geography;
        CLeague* league = world.addLeague();
        league->m_dLevel = 1.0;
        league->m_iLeagueType = c.leagueType;
        CTeam* club = world.addTeam(league->m_iId);
        club->cityId = c.clubCity;
        CTeam* current = world.addTeam(world.addLeague()->m_iId);
        current->cityId = c.currentCity;
        // In the row with city -1 he joins no club at all, so there is no continent to stay
        // within; the second club still exists but has no part in the result.
        CPlayer* player = world.addPlayer(c.currentCity >= 0 ? current->id : -1);
        // His birthday fell the day before the world date: an 18-year-old is born on 14 January
        // 2002. He has thus just completed the age the row asks for.
        player->birthDate = world.state.current_date.addYears(-c.age).addDays(-1);
        player->nation = c.nation;
        player->JuniorStatus = c.juniorStatus;
        player->MoveReluctance = c.reluctance;
        player->Ability = 8.0;
        player->ScoutingError = 0;
        EXPECT_EQ(player->IsWillingToSignWith(club), c.willing);
    }
}

}  // namespace
