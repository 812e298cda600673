// CTournament champion and runner-up by type and round, and the qualification rule chosen by type.
#include "world/tournaments/club_formats_test_helpers.h"
#include "world/tournaments/tournament_test_helpers.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::addCompetitionRecord;
using rkv_test::makeSeries;
using rkv_test::TournamentWorld;

// Restores the table services a test installs.
struct ServicesGuard
{
    ~ServicesGuard() { g_TournamentTableServices = TournamentTableServices(); }
};

TEST(TournamentChampion, FinalOrQuarterFinalSeriesByFormat)
{
    TournamentWorld world;
    CTeam* a = TournamentWorld::club(1);
    CTeam* b = TournamentWorld::club(2);
    struct Case {
        const char* name;
        int32_t type;
        uint8_t format;
        uint8_t wins1, wins2;
        int32_t champion, runnerUp;
    };
    const Case cases[] = {
        {"best of seven at 3-3", 2, 4, 3, 3, -1, -1},
        {"best of seven at 4-3", 2, 4, 4, 3, 1, 2},
        {"best of seven at 2-4", 2, 4, 2, 4, 2, 1},
        {"single game 0-1", 2, 1, 0, 1, 2, 1},
        {"no games yet", 2, 1, 0, 0, -1, -1},
        {"type 63 decides in the quarter-final list", 63, 3, 3, 1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTournament* t = TournamentWorld::addTournament(c.type);
        if (c.type == 63) {
            t->m_iSeriesFormat[1] = c.format;  // round 2
            t->m_lRound2.append(makeSeries(a, b, c.wins1, c.wins2));
            t->m_lRound0.append(makeSeries(b, a, 9, 0));  // not read for type 63
        } else {
            t->m_iSeriesFormat[3] = c.format;  // round 0
            t->m_lRound0.append(makeSeries(a, b, c.wins1, c.wins2));
        }
        EXPECT_EQ(t->GetChampion(), c.champion);
        EXPECT_EQ(t->GetChampion(true), c.runnerUp);
    }
}

TEST(TournamentChampion, TwoSemiFinalWinnersAreRankedBySeed)
{
    TournamentWorld world;
    CTournament* t = TournamentWorld::addTournament(30);
    t->m_iSeriesFormat[2] = 2;  // round 1: best of three
    t->m_lRound1 << makeSeries(TournamentWorld::club(1), TournamentWorld::club(2), 2, 1)
                 << makeSeries(TournamentWorld::club(3), TournamentWorld::club(4), 1, 1);
    EXPECT_EQ(t->GetChampion(), -1);  // second series undecided
    t->m_lRound1[1].m_iWins2 = 2;
    // The first round is the final, which holds nobody: without seeds the winner of the first series is the
    // champion.
    EXPECT_EQ(t->GetChampion(), 1);
    EXPECT_EQ(t->GetChampion(true), 4);
    // Seeded from the semi-finals (1 v 4, 2 v 3): club 4 carries seed 3, club 2 seed 4, so when club 2 wins
    // the first series the winner of the second is the champion.
    t->m_iFirstRound = ROUND_SEMI_FINALS;
    t->m_lRound1[0].m_iWins1 = 1;
    t->m_lRound1[0].m_iWins2 = 2;
    EXPECT_EQ(t->GetChampion(), 4);
    EXPECT_EQ(t->GetChampion(true), 2);
}

TEST(TournamentChampion, GroupStageWithoutFinalRanksGroupOne)
{
    TournamentWorld world;
    CTournament* t = TournamentWorld::addTournament(38, 7);
    t->m_iFirstRound = ROUND_GROUP_STAGE;
    EXPECT_EQ(t->GetChampion(), -1);  // nobody in group 1
    t->m_lGroup1 << TournamentWorld::club(3) << TournamentWorld::club(5);
    addCompetitionRecord(TournamentWorld::club(3), 7, 2020, 4);
    addCompetitionRecord(TournamentWorld::club(5), 7, 2020, 6);
    addCompetitionRecord(TournamentWorld::club(3), 7, 2018, 2);
    addCompetitionRecord(TournamentWorld::club(5), 7, 2018, 9);
    addCompetitionRecord(TournamentWorld::club(3), 8, 2020, 50);  // another competition
    // The current season's table ranks club 5 first; 2018's ranks club 3 second.
    EXPECT_EQ(t->GetChampion(), 5);
    EXPECT_EQ(t->GetChampion(true), 3);
    EXPECT_EQ(t->GetChampion(true, 2018), 3);
    addCompetitionRecord(TournamentWorld::club(3), 7, 2018, 10);
    EXPECT_EQ(t->GetChampion(false, 2018), 3);
    EXPECT_EQ(t->GetChampion(), 5);
    t->m_lGroup2.append(TournamentWorld::club(6));  // a second group: no champion without a final
    EXPECT_EQ(t->GetChampion(), -1);
}

TEST(TournamentEligibility, DispatchesByTheRuleOfTheType)
{
    using Rule = bool (CTournament::*)(CTeam*) const;
    struct Case {
        int32_t type;
        int32_t rule;
        Rule check;
    };
    const Case cases[] = {{0, 0, &CTournament::IsQualifiedType0},    {18, 1, &CTournament::IsQualifiedType1},
                          {19, 2, &CTournament::IsQualifiedType2},   {20, 4, &CTournament::IsQualifiedType4},
                          {90, 6, &CTournament::IsQualifiedType6},   {11, 8, &CTournament::IsQualifiedType8},
                          {80, 12, &CTournament::IsQualifiedType12}, {23, 13, &CTournament::IsQualifiedType13},
                          {98, 15, &CTournament::IsQualifiedType15}, {87, 21, &CTournament::IsQualifiedType21},
                          {24, 24, &CTournament::IsQualifiedType24}, {38, 38, &CTournament::IsQualifiedType38},
                          {76, 71, &CTournament::IsQualifiedType71}, {74, 72, &CTournament::IsQualifiedType72},
                          {97, 78, &CTournament::IsQualifiedType78}, {88, 86, &CTournament::IsQualifiedType86},
                          {89, 89, &CTournament::IsQualifiedType89}, {91, 91, &CTournament::IsQualifiedType91},
                          {93, 93, &CTournament::IsQualifiedType93}, {25, -1, nullptr},
                          {45, -1, nullptr},                         {81, -1, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(CTournament::QualificationRuleOfType(c.type), c.rule);
        // Two conferences of ten; clubs by points, so the rules disagree about the clubs in the middle.
        rkv_test::FormatWorld world;
        CLeague* league = world.rankedLeague(20, 2);
        CTournament* t = rkv_test::FormatWorld::addTournament(c.type, league->m_iId);
        for (int club : {1, 4, 6, 7, 11, 14}) {
            SCOPED_TRACE(club);
            CTeam* team = g_TeamList.at(club);
            EXPECT_EQ(t->tournamentEligibility(team), c.check ? (t->*c.check)(team) : false);
        }
        if (c.check && c.rule != 38 && c.rule != 78) {
            EXPECT_TRUE(t->tournamentEligibility(g_TeamList.at(0))) << "the league's best qualifies everywhere";
        }
    }
    rkv_test::FormatWorld world;
    EXPECT_FALSE(rkv_test::FormatWorld::addTournament(15, 3)->tournamentEligibility(world.addTeam(3)))
        << "no league, no qualifiers";
}

}  // namespace
