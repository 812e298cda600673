// A team's best player, best prospect and squad strength, and the roster evaluations and small lookups the
// computer managers use: position strengths, draft position factors, league minimums, the weakest rights
// holder, the trading block, waiver claims, staff, scouting reports, the nation and the protected list.
#include "app/navigation/app_globals.h"
#include "support/mini_world.h"
#include "world/city.h"
#include "world/state.h"
#include "world/leagues/league_test_helpers.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/teams/scout_report.h"

#include "world/name_table.h"

#include <deque>
#include <gtest/gtest.h>

namespace {

using rkv_test::LeagueWorld;

// Builds small worlds by hand and checks what a club's evaluation methods answer for them. The
// function here is the date hook: SetUp installs it so that code working on persons can read the
// world's date, and TearDown takes it out because the hook is global. The add helper ties a player
// to a franchise roster and, separately, to the club he plays for, and several tests use that
// split to place a parent's player with the club. Case tables that reuse one club reset the lists
// they depend on before the next row is tried.
QDate stateDateTeamStrength()
{
    return g_WorldState->current_date;
}

// Two clubs are enough for these tests: club is the one whose answers are checked, while parent
// lends it players or stands for a different holder whose players, rights, reports or staff must
// not be counted.
class TeamStrengthWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_PersonWorldServices.currentDate = &stateDateTeamStrength;
        league = world.addLeague();
        // Clubs outside any league: no league quality shifts the perceived values.
        club = world.addTeam(-1);
        club->abilityScoutingLevel = 40;  // the club's scouts see exactly
        club->potentialScoutingLevel = 40;
        parent = world.addTeam(-1);
    }
    void TearDown() override
    {
        // Both globals outlive the fixture. The hook goes back to null and the selection to -1, so
        // a test that changed the selection leaves nothing behind for the next one.
        g_PersonWorldServices.currentDate = nullptr;
        g_SelectedPlayerId = -1;
    }
    // A player of `owner`'s franchise roster playing for `playsFor` (the owner when null).
    CPlayer* add(CTeam* owner, int position, double ability, double potential = 0.0, int age = 28,
                 int32_t scoutingError = 0, CTeam* playsFor = nullptr, uint16_t overall = 500)
    {
        CPlayer* player = world.addPlayer((playsFor ? playsFor : owner)->id, overall);
        player->FranchiseId = owner->id;
        player->Position = position;
        // The twelve ratings hold two entries per position, and the first of the pair is at
        // position * 2: a centre (4) gets index 8, a right wing (5) index 10. Position must
        // therefore stay within 0 to 5; 6 would index past the end.
        player->PositionRatings = QVector<uint16_t>(12, 0);
        player->PositionRatings[position * 2] = 50;
        player->Ability = ability;
        player->PotentialRating = potential;
        player->ScoutingError = scoutingError;
        player->Aging = 30;  // still developing: his potential is read as such
        // With a birthday on 1 January he has the asked age on any world date in 2020: age 28
        // gives 1992, age 22 gives 1998.
        player->birthDate = QDate(2020 - age, 1, 1);
        owner->franchiseRoster.append(player);
        return player;
    }
    // Turns the contract just appended into a tryout, so it must be the last one in the list when
    // its type is set.
    void giveTryout(CPlayer* player)
    {
        player->AddContract();
        player->Contracts.last().Type = CONTRACT_TYPE_TRYOUT;
    }

    // A deque, because players keep pointers to these entries: appending to a deque never moves
    // the existing elements, whereas a growing vector could leave earlier players with dangling
    // names.
    std::deque<NameEntry> names;  // outlive the players that point at them
    LeagueWorld world;
    CLeague* league = nullptr;
    CTeam* club = nullptr;
    CTeam* parent = nullptr;
};

// ---- Best player, best prospect, strength ----

TEST_F(TeamStrengthWorld, ATeamWithoutCandidatesHasNoBestPlayerNoProspectAndNoStrength)
{
    add(parent, 4, 7.0);  // the parent's player plays for the parent, not here
    EXPECT_EQ(club->GetBestPlayer(-1), nullptr);
    EXPECT_EQ(club->GetBestProspect(), nullptr);
    EXPECT_DOUBLE_EQ(club->GetTeamStrength(), 0.0);
}

// The pool is the club's own roster plus players of a parent who play for the club, and linking
// parentTeams is what brings the latter in. Over all positions the tryout goalie's 9.0 is ignored
// and the placed wing's 6.5 wins; among the centres both have 6.0 and the earlier candidate stays.
TEST_F(TeamStrengthWorld, BestPlayerIsTheFirstOfEqualsAmongNonTryoutsAtThePositionIncludingPlacedPlayers)
{
    CPlayer* ownCentre = add(club, 4, 6.0);
    CPlayer* placedCentre = add(parent, 4, 6.0, 0.0, 28, 0, club);  // equal, later in the candidate order
    CPlayer* tryoutGoalie = add(club, 0, 9.0);
    giveTryout(tryoutGoalie);
    CPlayer* placedWing = add(parent, 5, 6.5, 0.0, 28, 0, club);
    club->parentTeams[0] = parent->id;

    EXPECT_EQ(club->GetBestPlayer(-1), placedWing);
    EXPECT_EQ(club->GetBestPlayer(4), ownCentre);
    EXPECT_NE(club->GetBestPlayer(4), placedCentre);
    EXPECT_EQ(club->GetBestPlayer(0), nullptr) << "a tryout player is never the best";
    // The tryout goalie still counts for the strength: 6 + 6 + 9 + 6.5.
    EXPECT_DOUBLE_EQ(club->GetTeamStrength(), 27.5);
}

// The limit is strict and measured from the player's own ability: with 6.0 he needs more than 6.5.
// The age limit is strict too, so 22 passes and 23 fails even with a potential of 8.0.
TEST_F(TeamStrengthWorld, ProspectsNeedYouthAndPotentialAboveAbilityPlusAHalf)
{
    struct Case
    {
        const char* name;
        int age;
        double potential;
        bool tryout;
        bool qualifies;
    };
    const Case cases[] = {
        {"6.5 is not above 6.0 + 0.5", 22, 6.5, false, false},
        {"6.6 is", 22, 6.6, false, true},
        {"23 is too old", 23, 8.0, false, false},
        {"a tryout never", 20, 8.0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous row's players are not removed from the world, so their franchise link is
        // cut together with the roster entry. Otherwise they would still name the club as owner
        // while missing from its list.
        for (CPlayer* p : club->franchiseRoster)
            p->FranchiseId = -1;
        club->franchiseRoster.clear();
        add(club, 4, 8.0, 8.0);  // the best player, not a prospect himself
        CPlayer* young = add(club, 3, 6.0, c.potential, c.age);
        if (c.tryout)
            giveTryout(young);
        EXPECT_EQ(club->GetBestProspect(), c.qualifies ? young : nullptr);
    }
}

TEST_F(TeamStrengthWorld, TheBestPlayerIsNeverTheBestProspect)
{
    CPlayer* star = add(club, 4, 7.0, 9.5, 20);
    CPlayer* other = add(club, 3, 5.0, 6.0, 21);
    EXPECT_EQ(club->GetBestPlayer(-1), star);
    EXPECT_EQ(club->GetBestProspect(), other);
}

// Fifteen players whom the neutral view overrates (5.5 seen, 5.0 by the club), one whom it underrates
// (4.86 seen, 5.4 by the club) and four weak ones: the neutral view picks the fifteen, the club's view rates them.
TEST_F(TeamStrengthWorld, StrengthSumsTheClubsViewOfTheFifteenBestByTheNeutralView)
{
    // The scouting error works as a percentage in the neutral view: 5.0 with +10 is seen as 5.5,
    // and 5.4 with -10 as 4.86. The positions cycle through 3, 4 and 5, which gives five players
    // each.
    for (int i = 0; i < 15; ++i)
        add(club, 3 + i % 3, 5.0, 0.0, 28, 10);
    add(club, 4, 5.4, 0.0, 28, -10);
    for (int i = 0; i < 4; ++i)
        add(club, 1, 1.0);
    // Fifteen times the club's 5.0 is 75. Choosing by the club's own view would let the 5.4 player
    // in and give 75.4, while summing the neutral view would give 82.5, so the total tells the two
    // steps apart.
    EXPECT_DOUBLE_EQ(club->GetTeamStrength(), 75.0);
}

// ---- Position strengths ----

class PositionStrengthWorld : public TeamStrengthWorld
{
protected:
    // counts and overall abilities per group: goalies, left defence, right defence, left wing, centre, right wing.
    void fill(const int (&counts)[6], const int (&overall)[6])
    {
        // Just the three roster lists are emptied here; franchiseRoster keeps growing from row to
        // row. The expected values rely on the strengths being worked out from the roster lists,
        // as the row with one goalie shows.
        club->rosterGoalies.clear();
        club->rosterDefencemen.clear();
        club->rosterForwards.clear();
        const int positions[6] = {0, 1, 2, 3, 4, 5};
        for (int group = 0; group < 6; ++group)
            for (int i = 0; i < counts[group]; ++i) {
                // Goalies, the two defence groups and the three forward groups go to separate
                // lists, so the left and right sides can be told apart only by the player's
                // position.
                CPlayer* player = add(club, positions[group], 5.0, 0.0, 28, 0, nullptr, uint16_t(overall[group]));
                (group == 0 ? club->rosterGoalies : group <= 2 ? club->rosterDefencemen : club->rosterForwards)
                    .append(player);
            }
    }
};

TEST_F(PositionStrengthWorld, CountsAndMeansSetTheSixStrengths)
{
    struct Case
    {
        const char* name;
        int counts[6];
        int overall[6];
        uint16_t expected[6];
    };
    // In the row of means, 130, 104, 94, 94, 94 and 84 average exactly 100: 130 rates 2, 104 stays
    // at 1, and 94 and 84 drop to 0. With right defence at 60 the average is 560 / 6, about 93.3,
    // so skaters at 100 rise to 2 while goalies at 100 stay at 1. An empty group switches the
    // comparison of means off, which is why goalies at 130 rate just 1 there.
    const Case cases[] = {
        {"balanced roster of equals", {2, 3, 3, 4, 4, 4}, {100, 100, 100, 100, 100, 100}, {1, 1, 1, 1, 1, 1}},
        {"five right defencemen", {2, 3, 5, 4, 4, 4}, {100, 100, 100, 100, 100, 100}, {1, 1, 0, 1, 1, 1}},
        {"five left defencemen", {2, 5, 3, 4, 4, 4}, {100, 100, 100, 100, 100, 100}, {1, 1, 1, 1, 1, 1}},
        {"one goalie", {1, 3, 3, 4, 4, 4}, {100, 100, 100, 100, 100, 100}, {0, 1, 1, 1, 1, 1}},
        {"means around 100", {2, 3, 3, 4, 4, 4}, {130, 104, 94, 94, 94, 84}, {2, 1, 0, 0, 0, 0}},
        {"no right wing: count rules only", {2, 3, 3, 4, 4, 0}, {130, 100, 100, 100, 100, 100}, {1, 1, 1, 1, 1, 0}},
        {"weak by count and by mean stays 0", {2, 3, 5, 4, 4, 4}, {100, 100, 60, 100, 100, 100}, {1, 2, 0, 2, 2, 2}},
        {"weak by count but strong by mean", {2, 3, 5, 4, 4, 4}, {100, 100, 140, 100, 100, 100}, {1, 0, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill(c.counts, c.overall);
        club->UpdatePositionStrengths();
        for (int p = 0; p < 6; ++p)
            EXPECT_EQ(club->positionStrengths[p], c.expected[p]) << "position " << p;
    }
}

// ---- Draft position factor, league minimum ----

TEST_F(TeamStrengthWorld, DraftedPlayersLowerTheFactorOfTheirPosition)
{
    struct Case
    {
        int position;
        int alreadyDrafted;
        double factor;
    };
    // For a goalie the first pick already cuts the factor to 0.4, and further ones change nothing.
    // For a centre each pick takes off 0.1 down to a floor of 0.5: three give 0.7, five give 0.5
    // and six still 0.5.
    const Case cases[] = {{0, 0, 1.0}, {0, 1, 0.4}, {0, 3, 0.4}, {4, 0, 1.0}, {4, 1, 0.9},
                          {4, 3, 0.7}, {4, 4, 0.6}, {4, 5, 0.5}, {4, 6, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << ", drafted " << c.alreadyDrafted);
        club->storedPlayerList3.clear();
        for (int i = 0; i < c.alreadyDrafted; ++i)
            club->storedPlayerList3.append(add(parent, c.position, 3.0));
        // This extra pick is present in every row, so a count that ignored the position would
        // lower the factor even where nobody was drafted there.
        club->storedPlayerList3.append(add(parent, c.position == 0 ? 4 : 0, 3.0));  // another position
        EXPECT_DOUBLE_EQ(club->GetDraftPositionFactor(c.position), c.factor);
    }
}

TEST_F(TeamStrengthWorld, LeagueMinimumIsTheTruncatedMeanOfPositionPhysicalAndMentalMins)
{
    club->leagueId = league->m_iId;
    // The position part is offence for forwards, defence for defencemen and goalie for goalies. A
    // centre needs (601 + 400 + 500) / 3 = 500.33, cut to 500; the 601 is there to show the
    // truncation. A defenceman needs 1200 / 3 = 400 and a goalie 1800 / 3 = 600, and reaching the
    // limit exactly is enough.
    league->SetRatingLevel(RATING_MENTAL, RATING_MIN, 400);
    league->SetRatingLevel(RATING_PHYSICAL, RATING_MIN, 500);
    league->SetRatingLevel(RATING_OFFENSE, RATING_MIN, 601);
    league->SetRatingLevel(RATING_DEFENSE, RATING_MIN, 300);
    league->SetRatingLevel(RATING_GOALIE, RATING_MIN, 900);
    struct Case
    {
        int position;
        uint16_t overall;
        bool meets;
    };
    const Case cases[] = {{4, 500, true}, {4, 499, false}, {1, 400, true}, {2, 399, false},
                          {0, 600, true}, {0, 599, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << ", overall " << c.overall);
        EXPECT_EQ(club->MeetsLeagueMinimum(add(club, c.position, 5.0, 0.0, 28, 0, nullptr, c.overall)), c.meets);
    }
    // Without a league there are no minimums to compare with, and the answer is no, however high
    // the overall.
    CTeam* leagueless = world.addTeam(-1);
    EXPECT_FALSE(leagueless->MeetsLeagueMinimum(add(club, 4, 5.0, 0.0, 28, 0, nullptr, 999)));
}

// ---- Weakest rights player, trading block ----

TEST_F(TeamStrengthWorld, WeakestRightsPlayerHasTheLowestPotentialTiesByName)
{
    club->leagueId = league->m_iId;
    // Gives the holder the rights in the league, not a roster place: the player has no club, and
    // the search finds him by his rights entry.
    auto rights = [&](CTeam* holder, double potential, const char* lastName, bool retired = false) {
        CPlayer* player = world.addPlayer(-1, 300);
        player->Ability = 1.0;
        player->PotentialRating = potential;
        player->Aging = 30;
        player->birthDate = QDate(2002, 1, 1);
        player->ScoutingError = 0;
        player->SetLeagueRightsTeam(league->m_iId, holder->id);
        player->retired = retired;
        names.emplace_back();
        names.back().name = QString::fromLatin1(lastName);
        player->SetLastName(&names.back());
        return player;
    };
    EXPECT_EQ(club->GetWeakestRightsPlayer(), nullptr);
    rights(club, 6.0, "Aho");
    CPlayer* brandt = rights(club, 3.0, "Brandt");
    rights(club, 3.0, "Carlsson");
    rights(parent, 1.0, "Elsewhere");
    rights(club, 1.5, "Retired", true);
    // Lower potentials exist, but 1.0 belongs to the other club and 1.5 to a retired player. Of
    // the two at 3.0, Brandt comes before Carlsson.
    EXPECT_EQ(club->GetWeakestRightsPlayer(), brandt);
}

TEST_F(TeamStrengthWorld, TradingBlockTakesTheSelectedPlayerOnceButAlertsTheOtherClubsEveryTime)
{
    club->leagueId = league->m_iId;
    CTeam* rival = world.addTeam(league->m_iId);
    CLeague* otherLeague = world.addLeague();
    CTeam* foreign = world.addTeam(otherLeague->m_iId);
    CPlayer* player = add(club, 4, 5.0);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The flags are lowered before each round, so the second round proves a fresh alert even
        // though the player is already on the block and is not added again.
        for (CTeam* team : {club, rival, foreign})
            team->storedFlag11 = false;
        club->PutSelectedPlayerOnTradingBlock(player->id);
        EXPECT_EQ(league->m_lTradingBlock.count(player), 1);
        EXPECT_TRUE(rival->storedFlag11);
        EXPECT_FALSE(club->storedFlag11);
        EXPECT_FALSE(foreign->storedFlag11);
    }
    club->PutSelectedPlayerOnTradingBlock(9999);  // names nobody: nothing is added
    EXPECT_EQ(league->m_lTradingBlock.size(), 1);
}

// ---- Small lookups ----

TEST_F(TeamStrengthWorld, SmallLookupsAnswerFromTheirLists)
{
    // An empty slot holds -1 and team id 0 is a real claim, so the count must test against -1 and
    // not against zero.
    club->waiverClaims = QVector<int32_t>(CTeam::kWaiverClaimSlots, -1);
    club->waiverClaims[0] = 0;
    club->waiverClaims[4] = 17;
    EXPECT_EQ(club->CountWaiverClaims(), 2);

    CPlayer* a = add(club, 4, 5.0);
    CPlayer* b = add(club, 3, 5.0);
    club->protectedList = {a, b, a};
    club->RemoveFromProtectedList(a);
    // One call removes one entry, the first match: from a, b, a the second a remains. Removing a
    // player who is not listed leaves the list alone.
    EXPECT_EQ(club->protectedList, (QList<CPlayer*>{b, a}));
    club->RemoveFromProtectedList(add(club, 5, 5.0));
    EXPECT_EQ(club->protectedList.size(), 2);

    auto report = [&](CPlayer* player, int32_t teamId, bool reliable) {
        auto* r = new ScoutReport;
        r->teamId = teamId;
        r->reliable = reliable;
        player->ScoutReports.append(r);
    };
    report(a, parent->id, true);
    report(a, club->id, false);
    // Both conditions must hold for the same report. Here the reliable one belongs to another club
    // and the club's own is unreliable, so together they do not count.
    EXPECT_FALSE(club->HasReliableScoutReport(a));
    report(b, club->id, true);
    EXPECT_TRUE(club->HasReliableScoutReport(b));
}

TEST_F(TeamStrengthWorld, GmHeadCoachIsTheFirstStaffMemberOfTheClubInThatJob)
{
    auto staff = [&](int32_t teamId, int32_t job) {
        auto* person = new CPersonal;
        person->teamId = teamId;
        person->job = job;
        g_PersonalList.append(person);
    };
    staff(club->id, JOB_GENERAL_MANAGER);
    EXPECT_EQ(club->FindGmHeadCoach(), -1);
    staff(parent->id, JOB_GM_HEAD_COACH);
    staff(club->id, JOB_GM_HEAD_COACH);
    staff(club->id, JOB_GM_HEAD_COACH);
    // The answer is an index into g_PersonalList: 0 is a general manager, 1 works for the other
    // club, and 2 is the first match before 3. This needs the list to be empty when the test
    // starts.
    EXPECT_EQ(club->FindGmHeadCoach(), 2);
    qDeleteAll(g_PersonalList);
    g_PersonalList.clear();
}

TEST(TeamNationIndex, FollowsCityStateAndNationAndRefusesBrokenLinks)
{
    rkv_test::MiniWorld geography;
    CTeam team;
    team.cityId = 5;  // Stockholm
    EXPECT_EQ(team.GetNationIndex(), 2);
    team.cityId = 42;
    EXPECT_EQ(team.GetNationIndex(), -1);
    team.cityId = 2;
    geography.ontario->nationIndex = 17;  // no such nation
    EXPECT_EQ(team.GetNationIndex(), -1);
    // The nation link is repaired first, so the last -1 can come from the broken link between city
    // and state alone.
    geography.ontario->nationIndex = 0;
    geography.toronto->stateIndex = -1;
    EXPECT_EQ(team.GetNationIndex(), -1);
}

}  // namespace
