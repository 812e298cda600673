// Tests of the player-list filter of CHelper: defaults, ages, stars, positions, signing, free agency and leagues.
#include "foundation/chelper.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

// Two leagues with a club each; the user's manager runs the club of league 0 when `withManager` is used.
class PlayerFilterTest : public ::testing::Test
{
protected:
    // Hangs the fixture's own leagues, clubs and world into the global state that the filter
    // reads. What was there before is remembered so that TearDown can put it back; the ids match
    // the positions in the lists.
    void SetUp() override
    {
        m_previousWorld = g_WorldState;
        // Ages are worked out against this date, so the birth dates made in player() depend on it.
        m_world.current_date = QDate(2017, 1, 15);
        m_world.current_year = 2016;
        g_WorldState = &m_world;
        m_leagues[0].m_iId = 0;
        m_leagues[1].m_iId = 1;
        g_LeagueList << &m_leagues[0] << &m_leagues[1];
        m_teams[0].id = 0;
        m_teams[0].leagueId = 0;
        m_teams[1].id = 1;
        m_teams[1].leagueId = 1;
        g_TeamList << &m_teams[0] << &m_teams[1];
        m_manager.teamId = 0;
        m_manager.id = 0;
        m_previousServices = g_PlayerFilterServices;
    }
    void TearDown() override
    {
        // The lists are only cleared, never deleted, since their entries are fixture members or
        // locals of a test. The pointers are not followed here, so a local that is already gone
        // does no harm.
        g_LeagueList.clear();
        g_TeamList.clear();
        g_PersonalList.clear();
        g_RulesList.clear();
        g_CurrentManagerIndex = 0;
        g_WorldState = m_previousWorld;
        g_PlayerFilterServices = m_previousServices;
    }
    // Kept apart from SetUp so that a test can also check the filter with no user team at all. The
    // manager index is a position in g_PersonalList, where the manager is the only entry.
    void withManager()
    {
        g_PersonalList << &m_manager;
        g_CurrentManagerIndex = 0;
    }
    // A centre of the given age, ability 5.5, without an organisation.
    std::unique_ptr<CPlayer> player(int age, int teamId = -1)
    {
        auto p = std::make_unique<CPlayer>();
        // A birthday on 1 January has already passed on 15 January 2017, so the age comes out
        // exactly: 25 gives 1992-01-01.
        p->birthDate = QDate(2017 - age, 1, 1);
        p->Position = POSITION_CENTRE;
        p->Ability = 5.5;
        p->PotentialRating = 5.5;
        p->teamId = teamId;
        // Set even when a team is given, so a test that wants a player inside an organisation must
        // set FranchiseId itself.
        p->FranchiseId = -1;
        return p;
    }

    WorldState m_world;
    WorldState* m_previousWorld = nullptr;
    CLeague m_leagues[2];
    CTeam m_teams[2];
    CPersonal m_manager;
    CHelper m_helper;
    PlayerFilterServices m_previousServices;
};

// The results match taking 4.5 off the rating and rounding down to a half: 7.4 leaves 2.9 and
// gives 2.5, 6.99 leaves 2.49 and gives 2.0. Ratings of 4.5 or less give 0 instead of a negative
// value.
TEST(PlayerFilterStars, RatingsBecomeHalfStarsAbove4Point5)
{
    const double cases[][2] = {{7.4, 2.5}, {7.6, 3.0}, {3.0, 0.0}, {4.5, 0.0}, {6.99, 2.0}, {7.0, 2.5}, {9.5, 5.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CHelper::FilterStarValue(c[0]), c[1]) << c[0];
}

TEST_F(PlayerFilterTest, DefaultsOnlyKeepOutTheVeryYoung)
{
    EXPECT_FALSE(m_helper.PlayerPassesFilter(player(12).get()));
    EXPECT_TRUE(m_helper.PlayerPassesFilter(player(13).get()));
    EXPECT_TRUE(m_helper.PlayerPassesFilter(player(120).get()));  // 99 means no upper limit
    // Positions 0 to 5 all pass by default. Position 6 below belongs to none of them and is
    // refused even though no limit was set.
    for (int position = 0; position < 6; ++position) {
        auto p = player(25);
        p->Position = position;
        EXPECT_TRUE(m_helper.PlayerPassesFilter(p.get())) << position;
    }
    auto odd = player(25);
    odd->Position = 6;
    EXPECT_FALSE(m_helper.PlayerPassesFilter(odd.get()));
    EXPECT_FALSE(m_helper.PlayerPassesFilter(nullptr));
}

TEST_F(PlayerFilterTest, AgePositionStarAndNationLimits)
{
    // The lower limit of 13 is only a default: with 0 a five-year-old passes. The upper limit is
    // inclusive, as 30 passes and 31 does not.
    m_helper.filter.minAge = 0;
    EXPECT_TRUE(m_helper.PlayerPassesFilter(player(5).get()));
    m_helper.filter.maxAge = 30;
    EXPECT_FALSE(m_helper.PlayerPassesFilter(player(31).get()));
    EXPECT_TRUE(m_helper.PlayerPassesFilter(player(30).get()));

    // The reset before each block takes back the limits of the block above, so each refusal has a
    // single cause.
    m_helper.ResetFilter();
    m_helper.filter.center = false;
    EXPECT_FALSE(m_helper.PlayerPassesFilter(player(25).get()));

    m_helper.ResetFilter();
    auto strong = player(25);
    strong->Ability = 9.0;
    auto weak = player(25);
    weak->Ability = 2.0;
    // The ability limits are in stars, not in raw ability. Ability 9.0 is worth 4.5 stars and 2.0
    // is worth none, so a minimum of 2.0 stars refuses the player whose raw ability is 2.0.
    m_helper.filter.minAbility = 2.0;
    EXPECT_TRUE(m_helper.PlayerPassesFilter(strong.get()));
    EXPECT_FALSE(m_helper.PlayerPassesFilter(weak.get()));
    m_helper.filter.minAbility = 0.0;
    m_helper.filter.maxAbility = 2.0;
    EXPECT_FALSE(m_helper.PlayerPassesFilter(strong.get()));
    EXPECT_TRUE(m_helper.PlayerPassesFilter(weak.get()));

    m_helper.ResetFilter();
    m_helper.filter.selectedNation = 7;
    auto p = player(25);
    // One matching nation is enough: neither 3 nor 9999 is the chosen 7, and once the second
    // nation is 7 the player passes.
    p->nation = 3;
    p->secondNation = 9999;
    EXPECT_FALSE(m_helper.PlayerPassesFilter(p.get()));
    p->secondNation = 7;
    EXPECT_TRUE(m_helper.PlayerPassesFilter(p.get()));
}

TEST_F(PlayerFilterTest, SignableNeedsTheUsersTeamAndItsSigningRules)
{
    m_helper.filter.signable = true;
    EXPECT_FALSE(m_helper.PlayerPassesFilter(player(25).get()));  // no manager, no team: nobody

    withManager();
    // With a user team but no signing hook installed, the signing rules refuse nobody.
    EXPECT_TRUE(m_helper.PlayerPassesFilter(player(25).get()));
    // The check inside the hook also pins what the filter passes on: offer sheets are to be
    // allowed when it asks about signing.
    g_PlayerFilterServices.maySignPlayer = [](const CTeam*, const CPlayer* p, bool allowOfferSheet) {
        EXPECT_TRUE(allowOfferSheet);
        return p->GetAge() < 30;
    };
    EXPECT_TRUE(m_helper.PlayerPassesFilter(player(25).get()));
    EXPECT_FALSE(m_helper.PlayerPassesFilter(player(33).get()));
    EXPECT_TRUE(m_helper.PlayerPassesFilter(player(33).get(), true));  // the caller checks signing itself

    // A lower league keeps out players far too good for it.
    m_leagues[0].m_dLevel = 0.5;
    // The hook from above is still installed and accepts age 25, so the ability alone decides: 6.5
    // is too good for this level and 6.0 is not.
    auto star = player(25);
    star->Ability = 6.5;
    EXPECT_FALSE(m_helper.PlayerPassesFilter(star.get()));
    star->Ability = 6.0;
    EXPECT_TRUE(m_helper.PlayerPassesFilter(star.get()));

    // Overage players: with the limit reached, players of the maximum age and above are out.
    LeagueRules rules;
    // The last argument of the filter is the number of overage players the team already has. With
    // a limit of 2, a 24-year-old still fits at 1 but not at 2, while a 19-year-old is below the
    // maximum age and is not affected.
    rules.OveragePlayers = 2;
    rules.MaximumAge = 21;
    g_RulesList << &rules;
    EXPECT_TRUE(m_helper.PlayerPassesFilter(player(24).get(), false, 1));
    EXPECT_FALSE(m_helper.PlayerPassesFilter(player(24).get(), false, 2));
    EXPECT_TRUE(m_helper.PlayerPassesFilter(player(19).get(), false, 2));
}

TEST_F(PlayerFilterTest, FreeAgencyFlags)
{
    // Five players who differ only in their ties. Inside an organisation, UnrestrictedAtEnd
    // decides between the two flags; outside one, rights held by a club make a player restricted
    // and released rights make him unrestricted.
    auto organised = player(25, 0);
    organised->FranchiseId = 0;
    organised->UnrestrictedAtEnd = true;
    auto restricted = player(25, 0);
    restricted->FranchiseId = 0;
    restricted->UnrestrictedAtEnd = false;
    auto rightsHeld = player(25);
    rightsHeld->SetLeagueRightsTeam(0, 1);
    auto released = player(25);
    released->SetLeagueRightsTeam(0, RIGHTS_RELEASED);
    auto freeAgent = player(25);

    m_helper.filter.ufa = false;
    EXPECT_FALSE(m_helper.PlayerPassesFilter(organised.get()));
    EXPECT_TRUE(m_helper.PlayerPassesFilter(restricted.get()));
    EXPECT_FALSE(m_helper.PlayerPassesFilter(released.get()));
    EXPECT_TRUE(m_helper.PlayerPassesFilter(rightsHeld.get()));

    // Switches ufa on again, so that the next block tests rfa alone.
    m_helper.ResetFilter();
    m_helper.filter.rfa = false;
    EXPECT_TRUE(m_helper.PlayerPassesFilter(organised.get()));
    EXPECT_FALSE(m_helper.PlayerPassesFilter(restricted.get()));
    EXPECT_FALSE(m_helper.PlayerPassesFilter(rightsHeld.get()));

    m_helper.filter.ufa = false;
    EXPECT_FALSE(m_helper.PlayerPassesFilter(organised.get()));
    EXPECT_FALSE(m_helper.PlayerPassesFilter(restricted.get()));
    // With both flags off, a player with no organisation and no rights entry still passes, so
    // neither flag covers him.
    EXPECT_TRUE(m_helper.PlayerPassesFilter(freeAgent.get()));
}

TEST_F(PlayerFilterTest, LeagueAndRookieChoice)
{
    // The hook replaces the real rookie rules with a plain age limit, which makes the outcome
    // readable from the ages below.
    g_PlayerFilterServices.isRookie = [](const CPlayer* p, int32_t) { return p->GetAge() < 21; };
    m_helper.filter.rookie = true;  // no effect without a league
    EXPECT_TRUE(m_helper.PlayerPassesFilter(player(30, 1).get()));

    m_helper.filter.selectedLeague = 1;
    // Both conditions must hold: the 30-year-old is in the chosen league but no rookie, while the
    // last two are rookies in another league or without a team.
    EXPECT_FALSE(m_helper.PlayerPassesFilter(player(30, 1).get()));
    EXPECT_TRUE(m_helper.PlayerPassesFilter(player(19, 1).get()));
    EXPECT_FALSE(m_helper.PlayerPassesFilter(player(19, 0).get()));
    EXPECT_FALSE(m_helper.PlayerPassesFilter(player(19, -1).get()));
}

}  // namespace
