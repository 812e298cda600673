// League playoff brackets by type: the first round from the standings, later rounds from the results.
#include "world/tournaments/club_formats_test_helpers.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FormatWorld;
using rkv_test::idsOf;
using rkv_test::pairingsOf;

// Lets the listed side of every series of the round win it (1 the first team, 2 the second).
void decide(QList<TournamentSeries>& round, std::initializer_list<int> winningSides)
{
    int i = 0;
    for (int side : winningSides) {
        TournamentSeries& series = round[i++];
        series.m_iWins1 = side == 1 ? 4 : 1;
        series.m_iWins2 = side == 2 ? 4 : 1;
    }
}

using Builder = void (CTournament::*)();

void run(CTournament& t, Builder builder, uint16_t round)
{
    t.m_iCurrentRound = round;
    (t.*builder)();
}

// Ten clubs by points; quarter-finals 0-7 1-6 2-5 3-4 won by 7, 1, 2 and 4 (places 8, 2, 3 and 5).
TEST(PlayoffBrackets, EightClubFormatsFromQuarterFinalsToTheFinal)
{
    struct Case {
        int32_t type;
        Builder builder;
        const char* semiFinals;
        const char* final;  // semi-finals won by their first team
    };
    const Case cases[] = {
        // The fixed semi-finals pair 7-1 and 2-4, each with the better record at home first.
        {15, &CTournament::CalculateParticipants_Type15, "1-7 2-4", "1-2"},
        {36, &CTournament::CalculateParticipants_Type36, "1-7 2-4", "1-2"},
        {84, &CTournament::CalculateParticipants_Type84, "1-7 2-4", "1-2"},  // re-seeded: 1st v 4th, 2nd v 3rd
        {98, &CTournament::CalculateParticipants_Type84, "1-7 2-4", "1-2"},
        {35, &CTournament::CalculateParticipants_Type35, "1-7 2-4", "1-2 4-7"},  // with a third-place series
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        FormatWorld world;
        CLeague* league = world.rankedLeague(10);
        CTournament* t = FormatWorld::addTournament(c.type, league->m_iId);
        run(*t, c.builder, ROUND_QUARTER_FINALS);
        EXPECT_EQ(idsOf(t->m_lParticipants), QStringLiteral("0 1 2 3 4 5 6 7"));
        EXPECT_EQ(pairingsOf(t->m_lRound2), QStringLiteral("0-7 1-6 2-5 3-4"));
        decide(t->m_lRound2, {2, 1, 1, 2});
        run(*t, c.builder, ROUND_SEMI_FINALS);
        EXPECT_EQ(pairingsOf(t->m_lRound1), QString::fromLatin1(c.semiFinals));
        decide(t->m_lRound1, {1, 1});
        run(*t, c.builder, ROUND_FINAL);
        EXPECT_EQ(pairingsOf(t->m_lRound0), QString::fromLatin1(c.final));
        EXPECT_EQ(t->m_lParticipants.size(), 8) << "later rounds add no participants";
    }
}

TEST(PlayoffBrackets, TotalGoalsDecideTheQuarterFinalsOfType33)
{
    FormatWorld world;
    CLeague* league = world.rankedLeague(10);
    CTournament* t = FormatWorld::addTournament(33, league->m_iId);
    run(*t, &CTournament::CalculateParticipants_Type33, ROUND_QUARTER_FINALS);
    auto game = [t](int home, int away, int homeGoals, int awayGoals, bool played = true) {
        auto* g = new Game;
        g->m_nHomeTeamId = uint16_t(home);
        g->m_nAwayTeamId = uint16_t(away);
        g->m_nHomeGoals = uint16_t(homeGoals);
        g->m_nAwayGoals = uint16_t(awayGoals);
        g->m_bPlayed = played;
        t->m_lGames.append(g);
    };
    game(0, 7, 5, 1);
    game(7, 0, 3, 0);  // 0 goes on, 5 to 4
    game(1, 6, 2, 2);
    game(6, 1, 1, 1);  // level: the second team goes on
    game(2, 5, 0, 1);
    game(5, 2, 0, 3);  // 2 goes on, 3 to 1
    game(3, 4, 1, 0);
    game(4, 3, 9, 0, false);  // not played: 3 goes on, 1 to 0
    // The series counters say otherwise; they are not read.
    decide(t->m_lRound2, {2, 1, 2, 2});
    run(*t, &CTournament::CalculateParticipants_Type33, ROUND_SEMI_FINALS);
    EXPECT_EQ(pairingsOf(t->m_lRound1), QStringLiteral("0-6 2-3"));
}

TEST(PlayoffBrackets, SixClubsWithTwoByes)
{
    FormatWorld world;
    CLeague* league = world.rankedLeague(8);
    CTournament* t = FormatWorld::addTournament(89, league->m_iId);
    run(*t, &CTournament::CalculateParticipants_Type89, ROUND_QUARTER_FINALS);
    EXPECT_EQ(idsOf(t->m_lParticipants), QStringLiteral("0 1 2 3 4 5"));
    EXPECT_EQ(pairingsOf(t->m_lRound2), QStringLiteral("0-_ 1-_ 2-5 3-4"));
    t->m_lRound2[2].m_iWins2 = 4;  // 5 beats 2
    t->m_lRound2[3].m_iWins1 = 4;  // 3 beats 4
    run(*t, &CTournament::CalculateParticipants_Type89, ROUND_SEMI_FINALS);
    EXPECT_EQ(pairingsOf(t->m_lRound1), QStringLiteral("0-5 1-3"));
}

TEST(PlayoffBrackets, ConferenceQuotasOfSixAndTwo)
{
    // Conference 0 holds the even clubs, conference 1 the odd ones; each is one division.
    struct Case {
        int32_t type;
        Builder builder;
        const char* quarterFinals;
    };
    const Case cases[] = {
        {88, &CTournament::CalculateParticipants_Type88, "0-3 2-1 4-10 6-8"},
        {95, &CTournament::CalculateParticipants_Type95, "0-3 2-1 4-10 6-8"},
        // The eight by the league table, where the two division leaders come first.
        {86, &CTournament::CalculateParticipants_Type86, "0-10 1-8 2-6 3-4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        FormatWorld world;
        CLeague* league = world.rankedLeague(20, 2);
        CTournament* t = FormatWorld::addTournament(c.type, league->m_iId);
        run(*t, c.builder, ROUND_QUARTER_FINALS);
        EXPECT_EQ(pairingsOf(t->m_lRound2), QString::fromLatin1(c.quarterFinals));
        decide(t->m_lRound2, {1, 1, 1, 2});
        run(*t, c.builder, ROUND_SEMI_FINALS);
        EXPECT_EQ(t->m_lRound1.size(), 2);
        decide(t->m_lRound1, {1, 1});
        run(*t, c.builder, ROUND_FINAL);
        EXPECT_EQ(t->m_lRound0.size(), c.type == 95 ? 0 : 1) << "type 95 ends with its semi-finals";
    }
}

TEST(PlayoffBrackets, PlayInRoundThenQuarterFinals)
{
    struct Case {
        int32_t type;
        Builder builder;
        const char* semiFinals;
        int finalSeries;
    };
    const Case cases[] = {
        {82, &CTournament::CalculateParticipants_Type82, "0-1 2-3", 2},
        {28, &CTournament::CalculateParticipants_Type28, "0-3 1-2", 1},
        {29, &CTournament::CalculateParticipants_Type29, "0-3 1-2", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        FormatWorld world;
        CLeague* league = world.rankedLeague(12);
        CTournament* t = FormatWorld::addTournament(c.type, league->m_iId);
        run(*t, c.builder, 5);
        EXPECT_EQ(pairingsOf(t->m_lRound5), QStringLiteral("6-9 7-8"));
        EXPECT_TRUE(t->m_lParticipants.isEmpty());
        decide(t->m_lRound5, {2, 1});  // 9 and 7 go on
        run(*t, c.builder, ROUND_QUARTER_FINALS);
        // The leader meets the play-in winner with the larger place number.
        EXPECT_EQ(pairingsOf(t->m_lRound2), QStringLiteral("0-9 1-7 2-5 3-4"));
        EXPECT_EQ(idsOf(t->m_lParticipants), QStringLiteral("0 9 1 7 2 5 3 4"));
        decide(t->m_lRound2, {1, 1, 1, 1});
        run(*t, c.builder, ROUND_SEMI_FINALS);
        EXPECT_EQ(pairingsOf(t->m_lRound1), QString::fromLatin1(c.semiFinals));
        decide(t->m_lRound1, {1, 2});
        run(*t, c.builder, ROUND_FINAL);
        EXPECT_EQ(t->m_lRound0.size(), c.finalSeries);
    }
}

// Leagues too small for the bracket, a missing league and rounds a format does not use leave holes, not
// crashes.
TEST(PlayoffBrackets, ShortFieldsAndMissingLeague)
{
    const Builder builders[] = {
        &CTournament::CalculateParticipants_Type36, &CTournament::CalculateParticipants_Type84,
        &CTournament::CalculateParticipants_Type33, &CTournament::CalculateParticipants_Type35,
        &CTournament::CalculateParticipants_Type88, &CTournament::CalculateParticipants_Type95,
        &CTournament::CalculateParticipants_Type86, &CTournament::CalculateParticipants_Type89,
        &CTournament::CalculateParticipants_Type82, &CTournament::CalculateParticipants_Type28,
        &CTournament::CalculateParticipants_Type29};
    for (int leagueSize : {0, 3}) {
        for (Builder builder : builders) {
            FormatWorld world;
            CLeague* league = world.rankedLeague(leagueSize, leagueSize == 3 ? 2 : 0);
            CTournament* t = FormatWorld::addTournament(36, league->m_iId);
            for (uint16_t round : {uint16_t(5), uint16_t(2), uint16_t(1), uint16_t(0), uint16_t(9)}) {
                run(*t, builder, round);
                for (QList<TournamentSeries>* list : {&t->m_lRound5, &t->m_lRound2, &t->m_lRound1, &t->m_lRound0})
                    for (TournamentSeries& series : *list)
                        series.m_iWins1 = 4;
            }
            EXPECT_LE(t->m_lParticipants.size(), leagueSize);
            FormatWorld::addTournament(36, 42);
            CTournament* orphan = g_TournamentList.last();
            for (uint16_t round : {uint16_t(5), uint16_t(2), uint16_t(1), uint16_t(0)})
                run(*orphan, builder, round);
            EXPECT_TRUE(orphan->m_lParticipants.isEmpty());
        }
    }
}

}  // namespace
