// Relegation, promotion and placement rounds: who plays whom between an upper and a lower league.
#include "world/tournaments/club_formats_test_helpers.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FormatWorld;
using rkv_test::idsOf;
using rkv_test::makeSeries;
using rkv_test::pairingsOf;

// An upper league of clubs 0-5 and a lower league of clubs 6-11, each ranked by points in id order. The
// lower league has no rules record, so the computer's roster check leaves its clubs alone.
class PlacementTest : public testing::Test
{
protected:
    PlacementTest()
    {
        // The order of these two calls fixes the ids: the first league takes clubs 0 to 5 and the
        // second 6 to 11, and the expected pairings below rely on it.
        upper = world.rankedLeague(6);
        lower = world.rankedLeague(6);
        lower->m_nRulesIndex = 999;
    }

    CTournament* relegation(int32_t type)
    {
        CTournament* t = FormatWorld::addTournament(type, upper->m_iId);
        t->m_iSecondLeagueId = lower->m_iId;
        return t;
    }

    // The id doubles as the index into g_TeamList, so this works only while the clubs sit there in
    // id order.
    static CTeam* club(int id) { return g_TeamList.at(id); }

    FormatWorld world;
    CLeague* upper;
    CLeague* lower;
};

TEST_F(PlacementTest, Type37FromTheLowerPlayoffsOrItsStandings)
{
    // Each league sends two clubs. The upper league's last, 5, meets the lower league's second, 7,
    // and 4 meets the lower league's first, 6.
    CTournament* byStandings = relegation(37);
    byStandings->CalculateParticipants_Type37();
    EXPECT_EQ(idsOf(byStandings->m_lParticipants), QStringLiteral("5 4 7 6"));
    EXPECT_EQ(pairingsOf(byStandings->m_lRound1), QStringLiteral("5-7 4-6"));

    CTournament* playoffs = FormatWorld::addTournament(15, lower->m_iId, 7, QDate(2020, 4, 1));
    // The scores make 6 and 8 the winners. They are paired in series order, so 4 now meets 8
    // although 7 stands higher in the table.
    playoffs->m_lRound1 << makeSeries(club(6), club(9), 4, 1) << makeSeries(club(7), club(8), 1, 4);
    CTournament* byPlayoffs = relegation(37);
    byPlayoffs->CalculateParticipants_Type37();
    EXPECT_EQ(pairingsOf(byPlayoffs->m_lRound1), QStringLiteral("5-6 4-8"));

    // The decided playoff series stay in place, so it is the flag alone that turns them away.
    lower->m_bPlayable = false;  // the standings again
    CTournament* notPlayable = relegation(37);
    notPlayable->CalculateParticipants_Type37();
    EXPECT_EQ(pairingsOf(notPlayable->m_lRound1), QStringLiteral("5-7 4-6"));

    CTournament* noLower = relegation(37);
    noLower->m_iSecondLeagueId = 9;
    // A club put in beforehand shows that old participants are cleared even when the second league
    // cannot be found.
    noLower->m_lParticipants << club(0);
    noLower->CalculateParticipants_Type37();
    EXPECT_TRUE(noLower->m_lParticipants.isEmpty());
    EXPECT_TRUE(noLower->m_lRound1.isEmpty());
}

TEST_F(PlacementTest, Type34MeetsTheLowerChampionEvenOfANonPlayableLeague)
{
    lower->m_bPlayable = false;
    CTournament* playoffs = FormatWorld::addTournament(15, lower->m_iId, 7, QDate(2020, 4, 1));
    // Index 3 holds the wins needed in the final. With 4, the 2-4 score below makes club 10 the
    // champion; at 2-3 nobody has won yet.
    playoffs->m_iSeriesFormat[3] = 4;
    playoffs->m_lRound0 << makeSeries(club(6), club(10), 2, 4);
    CTournament* t = relegation(34);
    t->CalculateParticipants_Type34();
    EXPECT_EQ(pairingsOf(t->m_lRound0), QStringLiteral("5-10"));

    playoffs->m_lRound0[0].m_iWins2 = 3;  // undecided: the lower league's first instead
    CTournament* u = relegation(34);
    u->CalculateParticipants_Type34();
    EXPECT_EQ(pairingsOf(u->m_lRound0), QStringLiteral("5-6"));
}

TEST_F(PlacementTest, Type32RoundRobinOfTwoAndFour)
{
    CTournament* t = relegation(32);
    t->CalculateParticipants_Type32();
    // The upper league's last two come first, lowest first, then the lower league's best four in
    // table order. A round robin needs no series, so both rounds stay empty.
    EXPECT_EQ(idsOf(t->m_lParticipants), QStringLiteral("5 4 6 7 8 9"));
    EXPECT_TRUE(t->m_lRound0.isEmpty() && t->m_lRound1.isEmpty());
}

TEST_F(PlacementTest, Type31FinalThenPlacesThreeToEightWithTheLoser)
{
    CLeague* league = world.rankedLeague(10);  // clubs 12-21
    CTournament* t = FormatWorld::addTournament(31, league->m_iId);
    // The method fills one stage per call and picks it by the current round, so the final must be
    // drawn and decided before the group stage is requested.
    t->m_iCurrentRound = ROUND_FINAL;
    t->CalculateParticipants_Type31();
    EXPECT_EQ(pairingsOf(t->m_lRound0), QStringLiteral("12-13"));
    // One win puts 13 ahead, so 12 is the loser who joins places three to eight, 14 to 19, at the
    // end of the list.
    t->m_lRound0[0].m_iWins2 = 1;
    t->m_iCurrentRound = ROUND_GROUP_STAGE;
    t->CalculateParticipants_Type31();
    EXPECT_EQ(idsOf(t->m_lParticipants), QStringLiteral("14 15 16 17 18 19 12"));

    // With three clubs only 24 is left below the final. The group is then just 24 and the beaten
    // 23, with no empty entries for the missing places.
    CLeague* small = world.rankedLeague(3);  // clubs 22-24
    CTournament* s = FormatWorld::addTournament(31, small->m_iId);
    s->m_iCurrentRound = ROUND_FINAL;
    s->CalculateParticipants_Type31();
    s->m_lRound0[0].m_iWins1 = 1;
    s->m_iCurrentRound = ROUND_GROUP_STAGE;
    s->CalculateParticipants_Type31();
    EXPECT_EQ(idsOf(s->m_lParticipants), QStringLiteral("24 23"));
}

TEST_F(PlacementTest, Type30TakesTheLinkedChampion)
{
    CTournament* linked = FormatWorld::addTournament(32, lower->m_iId);
    // One win decides this final, so 10 is the champion. It takes the place against 5, and the
    // opponent of 4 stays open.
    linked->m_iSeriesFormat[3] = 1;
    linked->m_lRound0 << makeSeries(club(10), club(7), 1, 0);
    CTournament* t = relegation(30);
    t->m_iLinkedTournamentId = linked->m_iId;
    t->CalculateParticipants_Type30();
    EXPECT_EQ(pairingsOf(t->m_lRound1), QStringLiteral("5-10 4-_"));

    CTournament* unlinked = relegation(30);
    unlinked->CalculateParticipants_Type30();
    EXPECT_EQ(pairingsOf(unlinked->m_lRound1), QStringLiteral("5-_ 4-_"));
}

TEST_F(PlacementTest, Type27LastFourThenTheirLastAgainstTheLowerBest)
{
    CTournament* t = relegation(27);
    t->m_iCurrentRound = ROUND_NO_KNOCKOUT_START;
    t->CalculateParticipants_Type27();
    EXPECT_EQ(idsOf(t->m_lParticipants), QStringLiteral("5 4 3 2"));
    // The key matches the 27 under which the records below are stored.
    t->m_iKey = 27;
    const uint16_t points[] = {0, 0, 5, 7, 3, 10};  // by club id: table 5, 3, 2, 4
    for (int id = 2; id <= 5; ++id)
        rkv_test::addCompetitionRecord(club(id), 27, 2020, points[id]);
    // If these 50 points counted, 4 would have 53 and lead the table, and 2 with 5 points would be
    // last and meet 6 instead.
    rkv_test::addCompetitionRecord(club(4), 27, 2019, 50);  // another season counts for nothing
    t->m_iCurrentRound = ROUND_FINAL;
    t->CalculateParticipants_Type27();
    EXPECT_EQ(pairingsOf(t->m_lRound0), QStringLiteral("4-6"));
}

TEST_F(PlacementTest, Type96SeriesOfConferencePlacesThenTheLowestOfTheSecondLeague)
{
    CLeague* conferences = world.rankedLeague(20, 2);  // clubs 12-31; conference 1 holds the odd ids
    CTournament* t = FormatWorld::addTournament(96, conferences->m_iId);
    t->m_iSecondLeagueId = lower->m_iId;
    t->m_iCurrentRound = ROUND_SEMI_FINALS;
    t->CalculateParticipants_Type96();
    // Conference 1 holds ten clubs, 13 to 31. Its last four are paired from the outside in:
    // seventh against tenth and eighth against ninth.
    EXPECT_EQ(pairingsOf(t->m_lRound1), QStringLiteral("25-31 27-29"));
    t->m_lRound1[0].m_iWins2 = 4;  // 31 stays up
    t->m_lRound1[1].m_iWins1 = 4;  // 27 stays up
    t->m_iCurrentRound = ROUND_GROUP_STAGE;
    t->CalculateParticipants_Type96();
    // The losers 29 and 25 come first, then the second league's last four from the bottom up, six
    // clubs in all.
    EXPECT_EQ(idsOf(t->m_lParticipants), QStringLiteral("29 25 11 10 9 8"));

    CTournament* small = FormatWorld::addTournament(96, upper->m_iId);  // no conference 1 at all
    small->m_iSecondLeagueId = lower->m_iId;
    small->m_iCurrentRound = ROUND_SEMI_FINALS;
    small->CalculateParticipants_Type96();
    // Both series are created even without clubs, with open sides. The group stage then finds no
    // losers and takes all six places from the second league.
    EXPECT_EQ(pairingsOf(small->m_lRound1), QStringLiteral("_-_ _-_"));
    small->m_iCurrentRound = ROUND_GROUP_STAGE;
    small->CalculateParticipants_Type96();
    EXPECT_EQ(idsOf(small->m_lParticipants), QStringLiteral("11 10 9 8 7 6"));
}

}  // namespace
