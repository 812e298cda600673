// Tests of the tournament queries: type groups, league and team tests, brackets, champions, duration and names.
#include "world/tournaments/tournament.h"

#include "world/tournaments/tournament_test_helpers.h"
#include "world/leagues/league.h"

#include <gtest/gtest.h>

#include <QtCore/QSet>

using rkv_test::makeSeries;
using rkv_test::TournamentWorld;

namespace {

CTeam* club(int i)
{
    return TournamentWorld::club(i);
}

QSet<int32_t> codes(std::initializer_list<int32_t> list)
{
    return QSet<int32_t>(list.begin(), list.end());
}

}  // namespace

TEST(TournamentTypeGroups, EveryCodeFallsIntoItsGroups)
{
    const QSet<int32_t> relegation = codes({25, 27, 30, 32, 34, 37, 39, 85, 92, 94, 96});
    const QSet<int32_t> club = codes({38, 78, 81, 97});
    const QSet<int32_t> playIn = codes({21, 22, 24, 28, 29, 82, 87, 93});
    // The range starts at -1 and runs through codes that belong to no group, so a code that slips
    // into a wrong group is noticed too.
    for (int32_t type = -1; type <= 99; ++type) {
        CTournament t;
        t.m_iType = type;
        const bool national = type >= 40 && type <= 70;
        EXPECT_EQ(t.IsNationalTeamTournament(), national) << type;
        // Codes 51 to 64 are national team tournaments but not senior ones.
        EXPECT_EQ(t.IsSeniorNationalTournament(), (type >= 40 && type <= 50) || (type >= 65 && type <= 70)) << type;
        EXPECT_EQ(t.IsClubTournament(), club.contains(type)) << type;
        EXPECT_EQ(t.IsRelegationTournament(), relegation.contains(type)) << type;
        // Playoff type is what remains after the other groups are taken out, so the national codes
        // and even -1 count as playoffs.
        EXPECT_EQ(t.IsPlayoffType(), !relegation.contains(type) && !club.contains(type) && type != 31) << type;
        EXPECT_EQ(t.HasPlayInRounds(), playIn.contains(type)) << type;
    }
}

TEST(TournamentTypeGroups, GroupStageNeedsALateFirstRoundOutsideTypes27And30)
{
    struct Case { int32_t type; uint16_t firstRound; bool groupStage; };
    // The limit lies between 7 and 8: a first round of 8 or more means a group stage. Types 27 and
    // 30 answer no even at 9.
    const Case cases[] = {{0, 9, true}, {0, 8, true}, {0, 7, false}, {0, 0, false}, {27, 9, false}, {30, 9, false},
                          {25, 9, true}, {45, 9, true}};
    for (const Case& c : cases) {
        CTournament t;
        t.m_iType = c.type;
        t.m_iFirstRound = c.firstRound;
        EXPECT_EQ(t.HasGroupStage(), c.groupStage) << c.type << " " << c.firstRound;
    }
}

TEST(TournamentName, YearWordsAreDropped)
{
    struct Case { const char* name; const char* expected; };
    // Every word that is kept gets one space behind it, so runs of spaces shrink to one and the
    // result ends in a blank. Signed numbers and year ranges go, while U-18 stays.
    const Case cases[] = {
        {"World Cup 2016", "World Cup "},
        {"2015-2016", ""},
        {"  Alpine   Cup  1999 ", "Alpine Cup "},
        {"U-18 Cup 2019-20", "U-18 Cup "},
        {"Cup -5 +7", "Cup "},
        {"Cup 2016-", "Cup "},
        {"Cup 123456789012", "Cup 123456789012 "},  // too large to read as an integer
        {"", ""},
    };
    for (const Case& c : cases) {
        CTournament t;
        t.m_sName = QString::fromUtf8(c.name);
        EXPECT_EQ(t.GetNameWithoutYear(), QString::fromUtf8(c.expected)) << c.name;
    }
}

TEST(TournamentDuration, SumsGroupDaysAndEveryPlayedRound)
{
    CTournament t;
    t.m_iType = 0;
    // Six days are the base even when no round has a series format, and the sums below build on
    // them.
    EXPECT_EQ(t.GetDurationDays(), 6);

    // A best-of-seven final with rest days 2 and one break day.
    t.m_iSeriesFormat[3] = 4;
    // The final has index 3 in the series arrays but index 0 in the break array. Four wins mean up
    // to 7 games, with 6 gaps of 2 rest days and 1 break day: 7 + 12 + 1 = 20, and 6 + 20 = 26.
    t.m_iSeriesRestDays[3] = 2;
    t.m_iRoundBreakDays[0] = 1;
    EXPECT_EQ(t.GetDurationDays(), 26);

    // A best-of-three round 7 without rest and a negative break (7 days): 3 + 0 + 7.
    t.m_iSeriesFormat[4] = 2;
    t.m_iRoundBreakDays[7] = -1;
    // The 10 days of round 7 are added to the 26 from before, as the final's settings are still in
    // place.
    EXPECT_EQ(t.GetDurationDays(), 36);
}

TEST(TournamentDuration, GroupRoundsCountTwoDaysAPairing)
{
    CTournament t;
    t.m_iType = 25;  // groups of four
    t.m_iFirstRound = ROUND_GROUP_STAGE;
    // In a group of four each club has 3 opponents at 2 days each, plus the 6 base days. Home and
    // away doubles the group part only, from 6 to 12.
    EXPECT_EQ(t.GetDurationDays(), 2 * 3 + 6);
    t.m_bHomeAndAway = true;
    EXPECT_EQ(t.GetDurationDays(), 4 * 3 + 6);

    t.m_iType = 31;  // the pre-relegation round: groups of eight whatever the first round
    t.m_iFirstRound = 2;
    t.m_bHomeAndAway = false;
    EXPECT_EQ(t.GetDurationDays(), 2 * 7 + 6);

    // A group size of 0 would give 0 - 1 opponents, or -2 days, and pull the total below the base
    // of 6.
    t.m_iType = 45;  // no group-size rule: no group days rather than a negative count
    t.m_iFirstRound = ROUND_GROUP_STAGE;
    EXPECT_EQ(t.GetDurationDays(), 6);
}

class TournamentBracket : public ::testing::Test
{
protected:
    // The world comes first so that it is built before the tournament and torn down after it. It
    // has clubs 0 to 7 and fewer national teams, so some ids name a club only.
    TournamentWorld world{8, 6};
    CTournament t;
};

TEST_F(TournamentBracket, FinishingRoundOfEachStage)
{
    t.m_iType = 0;
    // Round numbers count down to the final at 0. The loser of round n finishes in n + 1, so a
    // beaten quarter-finalist gets 3, the beaten finalist 1 and the champion 0.
    t.m_lRound2 << makeSeries(club(0), club(7), 4, 0) << makeSeries(club(1), club(6), 4, 1)
                << makeSeries(club(2), club(5), 4, 2) << makeSeries(club(3), club(4), 3, 4);
    t.m_lRound1 << makeSeries(club(0), club(4), 4, 2) << makeSeries(club(1), club(2), 1, 4);
    t.m_lRound0 << makeSeries(club(0), club(2), 2, 2);  // the final under way

    EXPECT_EQ(t.GetFinishingRound(1), 2);  // lost a semi-final while the final is played
    EXPECT_EQ(t.GetFinishingRound(4), 2);
    EXPECT_EQ(t.GetFinishingRound(7), 3);
    EXPECT_EQ(t.GetFinishingRound(0), 1);  // an open final counts team 2 as the winner
    EXPECT_EQ(t.GetFinishingRound(2), 0);
    t.m_lRound0.first().m_iWins1 = 4;
    EXPECT_EQ(t.GetFinishingRound(0), 0);
    EXPECT_EQ(t.GetFinishingRound(2), 1);
    // An id outside the eight clubs gives -1, which cannot be mistaken for the champion's 0.
    EXPECT_EQ(t.GetFinishingRound(-1), -1);
    EXPECT_EQ(t.GetFinishingRound(8), -1);

    // Club 6 now stands in rounds 3 and 2, and round 2 is the later one. Once that is cleared only
    // round 3 is left, which gives 4.
    t.m_lRound3 << makeSeries(club(6), nullptr);
    EXPECT_EQ(t.GetFinishingRound(6), 3);  // the latest round wins
    t.m_lRound2.clear();
    EXPECT_EQ(t.GetFinishingRound(6), 4);
}

TEST_F(TournamentBracket, OpenSidesNeverMatchAMissingTeam)
{
    // No team has the ids asked for below. Without a null check, a failed lookup would equal the
    // open sides and the empty participant entry.
    t.m_lRound0 << makeSeries(nullptr, nullptr);
    t.m_lRound1 << makeSeries(club(3), nullptr);
    t.m_lParticipants << nullptr;
    EXPECT_EQ(t.GetFinishingRound(99), -1);
    EXPECT_FALSE(t.IsTeamParticipating(99));
    EXPECT_FALSE(t.IsTeamInCurrentStage(-1));
}

TEST_F(TournamentBracket, BracketRoundListsFourValuesPerSeries)
{
    t.m_lRound1 << makeSeries(club(0), club(3), 4, 2) << makeSeries(nullptr, club(2), 0, 1);
    // The order is first team, its wins, second team, its wins. An open side is written as -1, so
    // every series keeps its four places.
    EXPECT_EQ(t.GetBracketRound(1), (QVector<int32_t>{0, 4, 3, 2, -1, 0, 2, 1}));

    // Round 4 is a single pairing.
    t.m_lRound4 << makeSeries(club(5), club(6), 1, 0) << makeSeries(club(1), club(7));
    // The second series, 1 against 7, is left out.
    EXPECT_EQ(t.GetBracketRound(4), (QVector<int32_t>{5, 1, 6, 0}));
    EXPECT_TRUE(t.GetBracketRound(5).isEmpty());
    EXPECT_TRUE(t.GetBracketRound(8).isEmpty());
    EXPECT_TRUE(t.GetBracketRound(9).isEmpty());
}

TEST_F(TournamentBracket, ParticipationCountsParticipantsAndTheFirstRound)
{
    t.m_iType = 0;
    // The two questions look at different rounds: participation at the first round, here 2, and
    // the current stage at round 1. Club 1 lost in round 2, so it took part but is no longer in.
    t.m_iFirstRound = 2;
    t.m_iCurrentRound = 1;
    t.m_lParticipants << club(5);
    t.m_lRound2 << makeSeries(club(0), club(1), 4, 0);
    t.m_lRound1 << makeSeries(club(0), club(2));

    EXPECT_TRUE(t.IsTeamParticipating(5));
    EXPECT_TRUE(t.IsTeamParticipating(1));
    EXPECT_FALSE(t.IsTeamParticipating(2));  // appears only in a later round
    EXPECT_TRUE(t.IsTeamInCurrentStage(0));
    EXPECT_TRUE(t.IsTeamInCurrentStage(2));
    EXPECT_FALSE(t.IsTeamInCurrentStage(1));
    EXPECT_FALSE(t.IsTeamInCurrentStage(5));  // a participant counts only in a group stage

    // Round 2 still holds the series of 0 and 1, but with a group stage as both first and current
    // round only the participant list counts.
    t.m_iFirstRound = ROUND_GROUP_STAGE;
    t.m_iCurrentRound = ROUND_GROUP_STAGE;
    EXPECT_TRUE(t.IsTeamParticipating(5));
    EXPECT_FALSE(t.IsTeamParticipating(1));  // no knockout round opens this format
    EXPECT_TRUE(t.IsTeamInCurrentStage(5));
    EXPECT_FALSE(t.IsTeamInCurrentStage(0));
}

TEST_F(TournamentBracket, NationalTeamTournamentsLookUpNationalTeams)
{
    t.m_iType = TOURNAMENT_WORLD_CHAMPIONSHIP;
    // Id 3 names both a club and a national team, and the tournament type decides which list is
    // searched.
    t.m_lParticipants << TournamentWorld::national(3);
    EXPECT_EQ(t.FindTeam(3), TournamentWorld::national(3));
    EXPECT_TRUE(t.IsTeamParticipating(3));
    EXPECT_EQ(t.FindTeam(7), nullptr);  // a valid club id, but no such national team
    t.m_iType = 0;
    EXPECT_EQ(t.FindTeam(3), club(3));
    // The participant is still the national team. Club 3 shares its id but is another object, so
    // it does not match.
    EXPECT_FALSE(t.IsTeamParticipating(3));
}

// The league's conference and division names decide whether a grouping type splits its bracket.
TEST(TournamentBracketGrouping, FollowsTypeAndTheLeaguesNamedSlots)
{
    struct Case { int32_t type; bool conferences; bool divisions; uint16_t expected; };
    // The expected value is 0 for no split, 1 for conferences and 2 for divisions. Type 2 does not
    // fall back to conferences when the divisions are missing, and type 12 never splits here.
    const Case cases[] = {
        {0, false, false, 0}, {2, false, false, 0}, {0, true, false, 1}, {18, true, true, 1},
        {2, true, true, 2},   {91, false, true, 2}, {2, true, false, 0}, {12, true, true, 0},
    };
    for (const Case& c : cases) {
        CLeague league;
        league.m_iId = 0;
        // Slots 3 and 17 are not the first ones, so a name in a later slot must be found as well.
        if (c.conferences)
            league.SetConferenceName(3, QStringLiteral("East"));
        if (c.divisions)
            league.SetDivisionName(17, QStringLiteral("Atlantic"));
        g_LeagueList.append(&league);
        CTournament tournament;
        tournament.m_iType = c.type;
        tournament.m_iLeagueId = 0;
        EXPECT_EQ(tournament.GetBracketGrouping(), c.expected) << c.type << c.conferences << c.divisions;
        tournament.m_iLeagueId = 1;  // names no league
        EXPECT_EQ(tournament.GetBracketGrouping(), 0) << c.type;
        // The league lives on the stack of this pass, so the list must let go of its pointer
        // before the pass ends.
        g_LeagueList.clear();
    }
}

TEST(TournamentBracketShape, FirstRoundTeamsByTypeAndFirstRound)
{
    struct Case { int32_t type; uint16_t firstRound; uint16_t teams; };
    // A knockout start in round r has 2 to the power of r + 1 teams, so round 3 has 16 and the
    // final 2. Group and play-in sizes depend on the type as well: round 7 gives 4 teams for type
    // 5, 6 for type 87 and 0 for type 0.
    const Case cases[] = {
        {31, 9, 8}, {31, 2, 8},                                          // the pre-relegation round: always eight
        {39, 9, 8}, {32, 9, 6}, {25, 9, 4}, {85, 9, 4}, {92, 9, 4}, {94, 9, 4}, {45, 9, 0},  // groups
        {0, 3, 16}, {26, 2, 8}, {8, 1, 4}, {23, 0, 2}, {0, 8, 0},
        {5, 7, 4}, {24, 6, 4}, {21, 5, 6}, {28, 4, 6}, {87, 7, 6}, {0, 7, 0},  // play-in starts
    };
    for (const Case& c : cases) {
        CTournament t;
        t.m_iType = c.type;
        t.m_iFirstRound = c.firstRound;
        EXPECT_EQ(t.GetFirstRoundTeamCount(), c.teams) << c.type << " " << c.firstRound;
    }
}

TEST(TournamentBracketShape, GroupTablesAboveBracketsAndTwoConferenceBrackets)
{
    for (int32_t type = 0; type <= 99; ++type) {
        CTournament t;
        t.m_iType = type;
        EXPECT_EQ(t.HasGroupAndBracket(), type == 27 || type == 31 || type == 38 || type == 81 || type == 96) << type;
    }
    TournamentWorld world(2, 0);
    auto* league = new CLeague;
    league->m_iId = 0;
    g_LeagueList.append(league);
    CTournament t;
    t.m_iLeagueId = 0;
    league->SetConferenceName(0, QStringLiteral("East"));
    t.m_iType = 0;
    EXPECT_FALSE(t.IsTwoConferenceBracket());  // one conference
    // The named slots are counted, wherever they lie: 0 and 3 make two conferences, and slot 5
    // later makes three.
    league->SetConferenceName(3, QStringLiteral("West"));
    // The comma expression sets the type before the query runs, so one tournament serves all
    // types.
    for (int32_t type : {0, 18, 19})
        EXPECT_TRUE((t.m_iType = type, t.IsTwoConferenceBracket())) << type;
    for (int32_t type : {1, 4, 20, 26})
        EXPECT_FALSE((t.m_iType = type, t.IsTwoConferenceBracket())) << type;
    league->SetConferenceName(5, QStringLiteral("North"));
    t.m_iType = 0;
    EXPECT_FALSE(t.IsTwoConferenceBracket());  // three
    t.m_iLeagueId = 7;
    EXPECT_FALSE(t.IsTwoConferenceBracket());  // a league that does not exist
    // The list is emptied before the league is deleted, so it never holds a dangling pointer, not
    // even while the world is torn down.
    g_LeagueList.clear();
    delete league;
}
