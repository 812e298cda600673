// Qualification of a club for its league's playoffs by type and standings, and the club draw's group checks.
#include "world/tournaments/club_formats_test_helpers.h"
#include "support/mini_world.h"

#include "world/city.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FormatWorld;
using rkv_test::idsOf;

struct Case {
    int32_t type;
    int conferences;  // of the fixture league of 20 clubs
    int club;         // club i has the i + 1-th most points
    bool qualified;
};

TEST(TournamentQualification, RulesByTypePlaceAndConference)
{
    const Case cases[] = {
        // Whole-league quotas: the last qualifier and the first club out.
        {71, 0, 1, true},   {76, 0, 2, false},  {13, 0, 3, true},   {23, 0, 4, false},
        {10, 0, 5, true},   {93, 0, 6, false},  {15, 0, 7, true},   {98, 0, 8, false},
        {89, 0, 7, true},   {89, 0, 8, false},  {21, 0, 9, true},   {87, 0, 10, false},
        {24, 0, 11, true},  {24, 0, 12, false}, {4, 0, 15, true},   {20, 0, 16, false},
        {86, 0, 7, true},   {88, 0, 8, false},  // no conferences: the first eight
        // Without conferences or divisions the quota rules have nobody.
        {1, 0, 0, false},   {72, 0, 0, false},  {2, 0, 0, false},   {6, 0, 0, false},  {12, 0, 0, false},
        // Two conferences (even clubs in conference 0, odd in 1), one division each.
        {1, 2, 14, true},   {18, 2, 16, false}, {1, 2, 15, true},   {1, 2, 17, false},
        {72, 2, 2, true},   {74, 2, 4, false},  {72, 2, 3, true},   {72, 2, 5, false},
        {91, 2, 6, true},   {91, 2, 8, false},  {19, 2, 14, true},  {3, 2, 16, false},
        {6, 2, 6, true},    {90, 2, 8, false},  {12, 2, 4, true},   {80, 2, 6, false},
        {8, 2, 3, true},    {11, 2, 4, false},
        {86, 2, 10, true},  {86, 2, 12, false}, {88, 2, 3, true},   {88, 2, 5, false},
        // Five conferences: 4 / 5 = 0 per conference.
        {72, 5, 0, false},  {1, 5, 0, true},    {1, 5, 14, true},   {1, 5, 15, false},
        // Types without a rule.
        {25, 0, 0, false},  {45, 0, 0, false},  {81, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.conferences << " conferences, club "
                                        << c.club);
        FormatWorld world;
        CLeague* league = world.rankedLeague(20, c.conferences);
        CTournament* playoffs = FormatWorld::addTournament(c.type, league->m_iId);
        EXPECT_EQ(playoffs->tournamentEligibility(g_TeamList.at(c.club)), c.qualified);
    }
}

TEST(TournamentQualification, OneClubLeagueAndMissingLeague)
{
    FormatWorld world;
    CLeague* league = world.rankedLeague(1);
    EXPECT_TRUE(FormatWorld::addTournament(71, league->m_iId)->tournamentEligibility(g_TeamList.at(0)));
    EXPECT_FALSE(FormatWorld::addTournament(71, 7)->tournamentEligibility(g_TeamList.at(0)));
    EXPECT_FALSE(FormatWorld::addTournament(71, league->m_iId)->tournamentEligibility(nullptr));
    g_TeamList.at(0)->active = false;
    EXPECT_FALSE(FormatWorld::addTournament(71, league->m_iId)->tournamentEligibility(g_TeamList.at(0)));
}

// Divisions 0 and 1 of conference 0 and 4 and 5 of conference 1, five clubs each; club i plays in division
// slot {0, 1, 4, 5}[i % 4]. Leaders: the first three of each division; wildcards: the best two others of
// each conference.
TEST(TournamentQualification, DivisionLeadersAndWildcards)
{
    FormatWorld world;
    CLeague* league = world.addLeague();
    league->m_bPlayable = true;
    league->m_vConferenceNames[0] = QStringLiteral("East");
    league->m_vConferenceNames[1] = QStringLiteral("West");
    const int divisionSlots[] = {0, 1, 4, 5};
    for (int slot : divisionSlots)
        league->m_vDivisionNames[slot] = QStringLiteral("Division %1").arg(slot);
    for (int i = 0; i < 20; ++i) {
        CTeam* team = world.addTeam(league->m_iId);
        team->currentStatLine.points = uint16_t(100 - i);
        team->divisionIndex = divisionSlots[i % 4];
        team->conferenceIndex = team->divisionIndex / 4;
    }
    CTournament* playoffs = FormatWorld::addTournament(0, league->m_iId);
    QList<int> qualified;
    for (CTeam* team : qAsConst(g_TeamList))
        if (playoffs->tournamentEligibility(team))
            qualified.append(team->id);
    const QList<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    EXPECT_EQ(qualified, expected);

    // A club of another division slot is only ever a wildcard.
    league->m_vDivisionNames[2] = QStringLiteral("Division 2");
    g_TeamList.at(0)->divisionIndex = 2;
    EXPECT_TRUE(playoffs->tournamentEligibility(g_TeamList.at(0)));    // best non-leader of conference 0
    EXPECT_TRUE(playoffs->tournamentEligibility(g_TeamList.at(12)));   // now a leader of division 0
    EXPECT_TRUE(playoffs->tournamentEligibility(g_TeamList.at(13)));   // the second wildcard
    EXPECT_FALSE(playoffs->tournamentEligibility(g_TeamList.at(16)));  // no longer a wildcard
}

TEST(TournamentQualification, ChampionsOfSubTournamentsAndTheHost)
{
    FormatWorld world;
    CLeague* league = world.rankedLeague(6);
    CTournament* a = FormatWorld::addFinishedEdition(15, league->m_iId, 1, QDate(2020, 4, 1), g_TeamList.at(2),
                                                     g_TeamList.at(3));
    CTournament* undecided = FormatWorld::addTournament(15, league->m_iId, 2, QDate(2020, 4, 1));
    undecided->m_lRound0.append(rkv_test::makeSeries(g_TeamList.at(4), g_TeamList.at(5)));
    CTournament* final = FormatWorld::addTournament(78);
    final->m_lSubTournaments << a->m_iId << undecided->m_iId << 99 << -1;
    EXPECT_TRUE(final->tournamentEligibility(g_TeamList.at(2)));
    EXPECT_FALSE(final->tournamentEligibility(g_TeamList.at(3)));
    EXPECT_FALSE(final->tournamentEligibility(g_TeamList.at(5)));  // series not decided

    CTournament* cup = FormatWorld::addTournament(38);
    cup->m_lSubTournaments << a->m_iId;
    EXPECT_FALSE(cup->tournamentEligibility(g_TeamList.at(0)));
    cup->m_pHostTeam = g_TeamList.at(0);
    EXPECT_TRUE(cup->tournamentEligibility(g_TeamList.at(0)));
    EXPECT_TRUE(cup->tournamentEligibility(g_TeamList.at(2)));
    EXPECT_FALSE(cup->tournamentEligibility(nullptr));
}

// Clubs of Montréal are Canadian, of Buffalo American and of Stockholm Swedish.
class GroupCheckTest : public testing::Test
{
protected:
    CTeam* club(int cityIndex)
    {
        CTeam* team = world.addTeam(-1);
        team->cityId = cityIndex;
        return team;
    }

    rkv_test::MiniWorld geography;
    FormatWorld world;
    static constexpr int kMontreal = 0, kBuffalo = 3, kStockholm = 5;
};

TEST_F(GroupCheckTest, OnlyTheSecondAndThirdTeamAreCompared)
{
    CTournament* t = FormatWorld::addTournament(81);
    CTeam* canadian = club(kMontreal);
    CTeam* american = club(kBuffalo);
    CTeam* swede = club(kStockholm);
    CTeam* otherCanadian = club(kMontreal);
    EXPECT_TRUE(t->CanJoinGroup(canadian, {otherCanadian})) << "the first team is never compared";
    EXPECT_FALSE(t->CanJoinGroup(canadian, {american, otherCanadian}));
    EXPECT_FALSE(t->CanJoinGroup(canadian, {american, swede, otherCanadian}));
    EXPECT_TRUE(t->CanJoinGroup(canadian, {american, swede, american, otherCanadian})) << "the fourth neither";
    CTeam* stateless = club(-1);
    CTeam* otherStateless = club(-1);
    EXPECT_FALSE(t->CanJoinGroup(stateless, {american, otherStateless})) << "no nation counts as one nation";
    EXPECT_TRUE(t->CanJoinGroup(stateless, {american, swede}));
}

TEST_F(GroupCheckTest, ExchangeFreesAPlaceInTheTargetGroup)
{
    CTournament* t = FormatWorld::addTournament(81);
    CTeam* c1 = club(kMontreal);
    CTeam* a1 = club(kBuffalo);
    CTeam* s1 = club(kStockholm);
    CTeam* a2 = club(kBuffalo);
    CTeam* s2 = club(kStockholm);
    CTeam* c2 = club(kMontreal);
    CTeam* drawn = club(kMontreal);
    t->m_lGroup1 = {a2, c2, a1};  // full at limit 3, but its second would refuse the Canadian
    t->m_lGroup2 = {s2, a2};      // the target: its second is American
    t->m_lGroup3 = {c1, a1, s1};  // full; gives up its Swedish third
    EXPECT_FALSE(t->ExchangeIntoGroup(drawn, 3, t->m_lGroup1)) << "the target holds the limit";
    EXPECT_TRUE(t->ExchangeIntoGroup(drawn, 3, t->m_lGroup2));
    EXPECT_EQ(idsOf(t->m_lGroup1), idsOf({a2, c2, a1}));
    EXPECT_EQ(idsOf(t->m_lGroup2), idsOf({s2, a2, s1}));
    EXPECT_EQ(idsOf(t->m_lGroup3), idsOf({c1, a1, drawn}));

    // Pot 2: a drawn club never displaces a compatriot third.
    CTournament* u = FormatWorld::addTournament(81);
    u->m_lGroup1 = {a1, s1, c1};
    u->m_lGroup2 = {s2};
    EXPECT_FALSE(u->ExchangeIntoGroup(drawn, 3, u->m_lGroup2));
    EXPECT_EQ(u->m_lGroup1.size(), 3);
    EXPECT_EQ(u->m_lGroup2.size(), 1);
    EXPECT_FALSE(u->ExchangeIntoGroup(drawn, 0, u->m_lGroup2)) << "limit 0 never exchanges";
}

}  // namespace
