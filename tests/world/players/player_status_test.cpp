// Waiver exemption and eligibility, affiliate assignment, junior status and the over-age test: the questions
// roster rules ask of a player.
#include "support/world_date_hook.h"
#include "world/leagues/league_test_helpers.h"
#include "world/stat_lines.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One season line as the case tables write it: year, league and games in braces, with kind left at
// 1 unless a row names a fourth value. The league number is the position in which the test added
// that league to its world.
struct Season
{
    uint16_t year;
    uint16_t league;
    uint16_t games;
    uint16_t kind = 1;
};

// Picks the goalie or the skater list by the player's Position, so Position has to be set before
// the first call. The new line is handed to the player's list and not deleted here.
void addSeason(CPlayer& player, const Season& season)
{
    if (player.Position == POSITION_GOALIE) {
        auto* line = new GoalieSeasonLine;
        line->year = season.year;
        line->leagueId = season.league;
        line->gamesPlayed = season.games;
        line->gameKind = season.kind;
        player.GoalieSeasonLines.append(line);
    } else {
        auto* line = new SkaterSeasonLine;
        line->year = season.year;
        line->leagueId = season.league;
        line->gamesPlayed = season.games;
        line->gameKind = season.kind;
        player.SkaterSeasonLines.append(line);
    }
}

// One row of the exemption table. The expected value is what UpdateWaiverSeason leaves in
// WaiverSeason, where 9999 stands for no end in sight.
struct WaiverSeasonCase
{
    const char* name;
    bool goalie;
    int birthYear;
    std::vector<Season> seasons;
    int expected;
};

// Each result is a base season plus a term that shrinks with age. A skater of 18 in 2018 gets 2018
// + 5 = 2023 and a goalie 2018 + 6 = 2024, while at 25 it is 2018 + 1 = 2019. Without a
// professional season the count runs from the current season, 2019: born in 1999 he is 20, so 2019
// + 3 = 2022. Rows that end at once also give 2019.
TEST(PlayerWaivers, ExemptionEndsBySeasonsOrGames)
{
    // Leagues 0 and 1 are the first two leagues, league 2 a junior league.
    const WaiverSeasonCase cases[] = {
        {"first pro season at 18: five seasons", false, 2000, {{2018, 0, 40}}, 2023},
        {"at 18 with 160 first-league games: now", false, 2000, {{2018, 0, 80}, {2019, 0, 80}}, 2019},
        {"goalie at 18: six seasons", true, 2000, {{2018, 0, 20}}, 2024},
        {"at 25: one season", false, 1993, {{2018, 0, 20}}, 2019},
        {"at 26: at once", false, 1992, {{2018, 0, 5}}, 2019},
        {"goalie at 20 with 80 games in both leagues: at once", true, 1998, {{2018, 0, 50}, {2019, 1, 30}}, 2019},
        {"goalie at 20 with 79 games: four seasons", true, 1998, {{2018, 0, 50}, {2019, 1, 29}}, 2022},
        {"junior games do not count as professional", false, 2000, {{2017, 2, 60}, {2018, 1, 20}}, 2023},
        {"junior and few first-league games: not yet professional", false, 2000,
         {{2017, 1, 5}, {2017, 2, 60}, {2018, 1, 20}}, 2023},
        {"more than ten first-league games count despite junior games", false, 1999,
         {{2017, 0, 11}, {2017, 2, 40}}, 2022},
        {"no professional season: this one", false, 1999, {}, 2022},
        {"aged 17: no exemption end from seasons", false, 2002, {{2019, 0, 10}}, 9999},
    };
    for (const WaiverSeasonCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row, so that leagues, rules and season lines of one case cannot
        // leak into the next.
        rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook today;
        world.addLeague();
        world.addLeague();
        world.addLeague()->m_iLeagueType = LEAGUE_MAJOR_JUNIOR;
        CTeam* club = world.addTeam(0);
        CPlayer* player = world.addPlayer(club->id);
        // The organisation is needed: without one the result is 9999 whatever the seasons say, as
        // the next test shows.
        player->FranchiseId = club->id;
        // Set before the season lines go in, because addSeason chooses the list by it.
        player->Position = c.goalie ? POSITION_GOALIE : POSITION_CENTRE;
        player->birthDate = QDate(c.birthYear, 3, 1);
        for (const Season& season : c.seasons)
            addSeason(*player, season);
        player->UpdateWaiverSeason(-1);
        EXPECT_EQ(player->WaiverSeason, c.expected);
    }
}

// The update still writes the field when there is no organisation: the 2015 set beforehand must be
// replaced by 9999, so an untouched value would fail.
TEST(PlayerWaivers, WithoutAnOrganisationNothingIsComputed)
{
    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook today;
    world.addLeague();
    CPlayer* player = world.addPlayer();
    player->birthDate = QDate(1990, 1, 1);
    player->WaiverSeason = 2015;
    player->UpdateWaiverSeason(-1);
    EXPECT_EQ(player->WaiverSeason, 9999);
    EXPECT_FALSE(player->IsWaiverEligible(true, false));
}

// A second league (not the first of the world) with waivers, an age row {20, 3, 4}, and a skater who started
// in it at 20 on 1 September 2017.
struct OtherLeagueWaivers
{
    OtherLeagueWaivers()
    {
        // Added only to take the first place, since players of the world's first league are judged
        // by other waiver rules.
        world.addLeague();
        league = world.addLeague();
        // Read straight after the second league is added, while that league's rules are still the
        // last in the list.
        rules = g_RulesList.last();
        rules->UsesWaivers = true;
        rules->WaiverCounter = 2;
        rules->AddWaiverYearsRow(20, 3, 4);
        rules->WaiverYearsInForce = true;
        club = world.addTeam(league->m_iId);
        player = world.addPlayer(club->id);
        player->FranchiseId = club->id;
        player->Position = POSITION_CENTRE;
        // Exactly 20 on the start date, the age of the row added above. The tests then see him
        // become eligible once his years round to that row's 3.
        player->birthDate = QDate(1997, 9, 1);
        player->Contracts.append(Contract());
        player->Contracts[0].TeamId = club->id;
        player->Contracts[0].Type = CONTRACT_TYPE_ENTRY_LEVEL;
        // The years are counted from this contract date, so each test states its day as an offset
        // from start.
        player->Contracts[0].CreatedDate = start;
        player->SetPositionRating(POSITION_CENTRE, 0, 20);
    }
    // Moves the world's date and leaves it there, so a direct IsWaiverEligible call made
    // afterwards is answered for the same day.
    bool eligibleOn(const QDate& day)
    {
        world.state.current_date = day;
        return player->IsWaiverEligible(true, false);
    }

    // Declared before the hook, so the world is built first and destroyed last. The constructor
    // body relies on all members, start included, being initialised already.
    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook today;
    CLeague* league;
    LeagueRules* rules;
    CTeam* club;
    CPlayer* player;
    const QDate start{2017, 9, 1};
};

TEST(PlayerWaivers, OtherLeaguesCountYearsFromTheStartRounded)
{
    OtherLeagueWaivers w;
    EXPECT_FALSE(w.eligibleOn(w.start.addDays(912)));  // 2.4986 years: still 2
    // 913 / 365 = 2.501, which rounds to 3 and reaches the row's three years.
    EXPECT_TRUE(w.eligibleOn(w.start.addDays(913)));
    // Claimed off waivers thirty days ago: safe; from day 31 not.
    w.player->WaiverDate = w.start.addDays(1000 - 30);
    // 1000 / 365 = 2.74 rounds to 3, so the years alone would make him eligible and only the
    // recent claim holds him back.
    EXPECT_FALSE(w.eligibleOn(w.start.addDays(1000)));
    w.player->WaiverDate = w.start.addDays(1000 - 31);
    EXPECT_TRUE(w.eligibleOn(w.start.addDays(1000)));
}

TEST(PlayerWaivers, OtherLeaguesExemptWhatTheRulesAndPlacesExempt)
{
    OtherLeagueWaivers w;
    const QDate late = w.start.addDays(2000);
    // The baseline for the steps below: each refusal counts only because he is eligible before
    // anything is changed.
    ASSERT_TRUE(w.eligibleOn(late));
    w.league->m_bPostseasonStarted = true;  // the playoff freeze
    EXPECT_FALSE(w.eligibleOn(late));
    w.world.state.current_date = late;
    // With the first argument false the freeze is left out of account in this league; the first
    // league, tested below, refuses even then.
    EXPECT_TRUE(w.player->IsWaiverEligible(false, false));
    // Lifted again, so that the next refusal can come from the roster status alone.
    w.league->m_bPostseasonStarted = false;
    w.player->RosterStatus = 3;  // on the reserve list only the all-players rule or the own-team question count
    EXPECT_FALSE(w.eligibleOn(late));
    EXPECT_TRUE(w.player->IsWaiverEligible(true, true));
    w.rules->UnconditionalWaivers = true;
    EXPECT_TRUE(w.eligibleOn(late));
    w.rules->WaiverCounter = 0;  // no waiver days: no waivers
    EXPECT_FALSE(w.eligibleOn(late));
}

// No contract or waiver rule is set up here: in the first league the answer rests on WaiverSeason,
// which IsWaiverEligible works out itself. He was 22 in 2012, so 2012 + 3 = 2015 has long passed
// by 2019.
TEST(PlayerWaivers, FirstLeaguePlayersFreezeWithThePlayoffs)
{
    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook today;
    CLeague* first = world.addLeague();
    CTeam* club = world.addTeam(0);
    CPlayer* player = world.addPlayer(club->id);
    player->FranchiseId = club->id;
    player->birthDate = QDate(1990, 1, 1);
    addSeason(*player, {2012, 0, 60});
    EXPECT_TRUE(player->IsWaiverEligible(true, false));
    EXPECT_EQ(player->WaiverSeason, 2015);  // computed on the way: three seasons from 22
    first->m_bPostseasonStarted = true;
    EXPECT_FALSE(player->IsWaiverEligible(false, false));
}

struct CompatibilityCase
{
    uint16_t status;
    // Column k belongs to kinds[k] in the test below; the two orders must change together.
    bool fits[5];  // senior, major junior, European junior, college, junior A
};

TEST(PlayerStatus, JuniorStatusFitsItsLeagues)
{
    // The row with status 7 matches none of the named statuses and must be refused by every league
    // kind, even those that take a player without a status.
    const CompatibilityCase cases[] = {
        {JUNIOR_STATUS_NONE, {true, true, true, true, true}},
        {JUNIOR_STATUS_COLLEGE, {false, false, true, true, true}},
        {JUNIOR_STATUS_MAJOR_JUNIOR, {false, true, true, false, true}},
        {JUNIOR_STATUS_EUROPEAN_JUNIOR, {false, false, true, false, false}},
        {7, {false, false, false, false, false}},
    };
    const int32_t kinds[] = {LEAGUE_SENIOR, LEAGUE_MAJOR_JUNIOR, LEAGUE_EUROPEAN_JUNIOR, LEAGUE_COLLEGE,
                             LEAGUE_JUNIOR_A};
    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook today;
    CLeague* league = world.addLeague();
    CPlayer* player = world.addPlayer();
    for (const CompatibilityCase& c : cases) {
        player->JuniorStatus = c.status;
        for (int k = 0; k < 5; ++k) {
            // The same league changes its kind on each pass, so nothing but kind and status can
            // alter the answer.
            league->m_iLeagueType = kinds[k];
            EXPECT_EQ(player->IsJuniorStatusCompatible(league), c.fits[k]) << "status " << c.status << " kind " << kinds[k];
        }
    }
}

TEST(PlayerStatus, AffiliateAssignmentFollowsTheMinorOptionAndTheJuniorReturnAge)
{
    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook today;
    world.addLeague();
    CLeague* juniorLeague = world.addLeague();
    LeagueRules* rules = g_RulesList.first();
    CTeam* club = world.addTeam(0);
    // The club has to lie in another league than the player's own for the junior return to matter.
    CTeam* juniorClub = world.addTeam(juniorLeague->m_iId);
    CPlayer* player = world.addPlayer(club->id);
    player->FranchiseId = club->id;
    player->birthDate = QDate(2001, 1, 1);  // 18 by the season year, 19 today
    EXPECT_FALSE(player->CanBeAssignedToAffiliate());  // no contract
    player->Contracts.append(Contract());
    Contract& contract = player->Contracts[0];
    contract.TeamId = club->id;
    EXPECT_TRUE(player->CanBeAssignedToAffiliate());
    // Returned to a junior club of another league while younger than the return age: not to an affiliate.
    contract.JuniorTeamId = juniorClub->id;
    contract.JuniorReturnAge = 20;
    EXPECT_FALSE(player->CanBeAssignedToAffiliate());
    // The season-year age decides: 2019 - 2001 = 18 is below 20 but not below 18, so a return age
    // equal to his age no longer holds him.
    contract.JuniorReturnAge = 18;
    EXPECT_TRUE(player->CanBeAssignedToAffiliate());
    // The minor-option rule decides alone where it is in force.
    contract.JuniorReturnAge = 20;
    rules->MinorOption = true;
    // The return age of 20 would refuse him, so a yes here shows that it is no longer asked. He is
    // 19 today: a maximum of 20 lets him through and 19 does not.
    rules->MinorOptionMaxAge = 20;
    EXPECT_TRUE(player->CanBeAssignedToAffiliate());
    rules->MinorOptionMaxAge = 19;
    EXPECT_FALSE(player->CanBeAssignedToAffiliate());
}

TEST(PlayerStatus, OverAgePlayersAreThoseOfTheClubAtTheMaximumAge)
{
    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook today;
    world.addLeague();
    LeagueRules* rules = g_RulesList.first();
    rules->MaximumAge = 20;
    CTeam* club = world.addTeam(0);
    CPlayer* player = world.addPlayer(club->id);
    player->FranchiseId = club->id;
    player->birthDate = QDate(1999, 6, 1);  // 20 by the season year 2019
    EXPECT_FALSE(player->IsOverAgePlayer(club));  // no over-age allowance
    // The age already matched the maximum in the check before, so the allowance alone turns the
    // answer.
    rules->OveragePlayers = 3;
    EXPECT_TRUE(player->IsOverAgePlayer(club));
    // 2019 - 2000 = 19, one year short of the maximum, with the allowance still in force.
    player->birthDate = QDate(2000, 6, 1);
    EXPECT_FALSE(player->IsOverAgePlayer(club));
    EXPECT_FALSE(player->IsOverAgePlayer(nullptr));
}

}  // namespace
