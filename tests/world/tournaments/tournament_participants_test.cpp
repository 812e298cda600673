// Participants and pairings of the league playoff formats seeded by the whole table, with play-in rounds, and of
// the relegation groups.
#include "world/tournaments/bracket_test_helpers.h"

#include "world/leagues/league_rules.h"
#include "world/leagues/standings_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

using namespace rkv_test;

namespace {

using Routine = void (CTournament::*)();
using Pairs = std::vector<std::pair<int, int>>;  // seeds (0 = best of the table), -1 an open place

// A league of `count` clubs whose table does not follow the team list: seed s is club (5 s + 3) mod count,
// which is a permutation for a count not divisible by 5.
class SeededLeague
{
public:
    explicit SeededLeague(BracketWorld& world, int count = 16) : clubs(world.addRankedLeague(count))
    {
        for (int s = 0; s < count; ++s)
            seeds.append(clubs.at((5 * s + 3) % count));
        rank(seeds);
    }

    // Ranks the clubs in the order given, first best.
    static void rank(const QList<CTeam*>& order)
    {
        uint16_t points = 300;
        for (CTeam* team : order) {
            team->currentStatLine.points = points;
            points = uint16_t(points - 2);
        }
    }

    int seedOf(const CTeam* team) const { return team ? seeds.indexOf(const_cast<CTeam*>(team)) : -1; }
    CTeam* seed(int s) const { return s < 0 ? nullptr : seeds.at(s); }

    std::vector<int> seedsOf(const QList<CTeam*>& teams) const
    {
        std::vector<int> out;
        for (const CTeam* team : teams)
            out.push_back(seedOf(team));
        return out;
    }

    Pairs pairsOf(const QList<TournamentSeries>& round) const
    {
        Pairs out;
        for (const TournamentSeries& series : round)
            out.emplace_back(seedOf(series.m_pTeam1), seedOf(series.m_pTeam2));
        return out;
    }

    QList<CTeam*> clubs;
    QList<CTeam*> seeds;
};

std::vector<int> range(int first, int last)
{
    std::vector<int> out;
    for (int s = first; s <= last; ++s)
        out.push_back(s);
    return out;
}

TEST(PlayoffParticipants, FirstRoundTakesTheTopOfTheTableAndPairsIt)
{
    struct Case
    {
        const char* name;
        Routine routine;
        uint16_t firstRound;
        std::vector<int> participants;
        Pairs pairs;
    };
    Pairs eighths;
    for (int k = 0; k < 8; ++k)
        eighths.emplace_back(k, 15 - k);
    const Case cases[] = {
        {"top two final", &CTournament::CalculateParticipants_TopTwoFinal, 0, {0, 1}, {{0, 1}}},
        {"top three bye", &CTournament::CalculateParticipants_TopThreeBye, 1, {0, 1, 2}, {{0, -1}, {1, 2}}},
        {"top four cross", &CTournament::CalculateParticipants_TopFourCross, 1, range(0, 3), {{0, 3}, {1, 2}}},
        {"top four alternate", &CTournament::CalculateParticipants_TopFourAlternate, 1, range(0, 3), {{0, 2}, {1, 3}}},
        {"top four adjacent", &CTournament::CalculateParticipants_TopFourAdjacent, 1, range(0, 3), {{0, 1}, {2, 3}}},
        {"top six byes", &CTournament::CalculateParticipants_TopSixByes, 2, range(0, 5),
         {{-1, -1}, {2, 3}, {-1, -1}, {4, 5}}},
        {"top eight", &CTournament::CalculateParticipants_TopEight, 2, range(0, 7), {{0, 7}, {1, 6}, {2, 5}, {3, 4}}},
        {"top sixteen", &CTournament::CalculateParticipants_TopSixteenReseeded, 3, range(0, 15), eighths},
        {"play-in six", &CTournament::CalculateParticipants_PlayInSix, 5, {}, {{2, 5}, {3, 4}}},
        {"play-in ten", &CTournament::CalculateParticipants_PlayInTen, 5, {}, {{6, 9}, {7, 8}}},
        {"play-in ten seeded", &CTournament::CalculateParticipants_PlayInTenSeeded, 5, {}, {{6, 9}, {7, 8}}},
        // Every club of the league takes part, also those placed below the play-in.
        {"play-in twelve", &CTournament::CalculateParticipants_PlayInTwelve, 6, range(0, 16),
         {{4, 11}, {5, 10}, {6, 9}, {7, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BracketWorld world;
        SeededLeague league(world, 17);
        CTournament* t = world.addPlayoff(0, c.firstRound);
        (t->*c.routine)();
        EXPECT_EQ(league.seedsOf(t->m_lParticipants), c.participants);
        const QList<TournamentSeries>* round = t->GetRoundSeries(c.firstRound);
        ASSERT_NE(round, nullptr);
        EXPECT_EQ(league.pairsOf(*round), c.pairs);
        // No other round is touched.
        for (uint16_t other = 0; other < CTournament::kRoundCount; ++other) {
            if (other != c.firstRound) {
                EXPECT_TRUE(t->GetRoundSeries(other)->isEmpty()) << "round " << other;
            }
        }
    }
}

TEST(PlayoffParticipants, RoundsOutsideTheFormatBuildNothing)
{
    BracketWorld world;
    SeededLeague league(world);
    const struct
    {
        Routine routine;
        uint16_t round;
    } cases[] = {
        {&CTournament::CalculateParticipants_TopTwoFinal, 1},
        {&CTournament::CalculateParticipants_TopFourCross, 2},
        {&CTournament::CalculateParticipants_TopEight, 3},
        {&CTournament::CalculateParticipants_PlayInSix, 2},
        {&CTournament::CalculateParticipants_PlayInTwelve, 5},
        {&CTournament::CalculateParticipants_DivisionTwelveByes, 9},
    };
    for (const auto& c : cases) {
        CTournament* t = world.addPlayoff(0, c.round);
        (t->*c.routine)();
        EXPECT_TRUE(t->m_lParticipants.isEmpty());
        for (uint16_t round = 0; round < CTournament::kRoundCount; ++round)
            EXPECT_TRUE(t->GetRoundSeries(round)->isEmpty());
    }
}

TEST(PlayoffParticipants, TopEightReseedsTheWinnersWithTeamTwoThroughOnEqualWins)
{
    BracketWorld world;
    SeededLeague league(world);
    CTournament* t = world.addPlayoff(26, ROUND_QUARTER_FINALS);
    t->CalculateParticipants_TopEight();
    // 1 v 8: 8 wins; 2 v 7: equal, so 7 goes on; 3 v 6 and 4 v 5: the favourites.
    decideRound(t->m_lRound2, {false, false, true, true});
    t->m_lRound2[1].m_iWins1 = t->m_lRound2[1].m_iWins2 = 3;
    enterRound(*t, ROUND_SEMI_FINALS, &CTournament::CalculateParticipants_TopEight);
    // Winners 8, 7, 3, 4 by the table: 3 v 8 and 4 v 7.
    EXPECT_EQ(league.pairsOf(t->m_lRound1), (Pairs{{2, 7}, {3, 6}}));
    decideRound(t->m_lRound1, {false, true});
    enterRound(*t, ROUND_FINAL, &CTournament::CalculateParticipants_TopEight);
    EXPECT_EQ(league.pairsOf(t->m_lRound0), (Pairs{{7, 3}}));
    EXPECT_EQ(t->m_lParticipants.size(), 8);
}

TEST(PlayoffParticipants, TopSixteenReseedsByTheTableAsItStandsNow)
{
    BracketWorld world;
    SeededLeague league(world);
    CTournament* t = world.addPlayoff(4, ROUND_EIGHTH_FINALS);
    t->CalculateParticipants_TopSixteenReseeded();
    decideRound(t->m_lRound3, {true, true, true, true, true, true, true, false});  // 9 beats 8
    // The table changes before the next round: the ninth club now stands first.
    QList<CTeam*> order = league.seeds;
    order.move(8, 0);
    SeededLeague::rank(order);
    enterRound(*t, ROUND_QUARTER_FINALS, &CTournament::CalculateParticipants_TopSixteenReseeded);
    // Winners by the new table: 9, 1, 2, ..., 7; quarter-finals Xk v X(7-k).
    EXPECT_EQ(league.pairsOf(t->m_lRound2), (Pairs{{8, 6}, {0, 5}, {1, 4}, {2, 3}}));
    decideRound(t->m_lRound2, {true, true, true, false});
    enterRound(*t, ROUND_SEMI_FINALS, &CTournament::CalculateParticipants_TopSixteenReseeded);
    EXPECT_EQ(league.pairsOf(t->m_lRound1), (Pairs{{8, 3}, {0, 1}}));
    decideRound(t->m_lRound1, {false, true});
    enterRound(*t, ROUND_FINAL, &CTournament::CalculateParticipants_TopSixteenReseeded);
    EXPECT_EQ(league.pairsOf(t->m_lRound0), (Pairs{{3, 0}}));
}

TEST(PlayoffParticipants, ByesSendTheWaitingTeamsOn)
{
    BracketWorld world;
    SeededLeague league(world);
    // Top six: the two best meet in a semi-final, the two quarter-final winners in the other.
    CTournament* six = world.addPlayoff(10, ROUND_QUARTER_FINALS);
    six->CalculateParticipants_TopSixByes();
    decideRound(six->m_lRound2, {false, false, false, true});
    enterRound(*six, ROUND_SEMI_FINALS, &CTournament::CalculateParticipants_TopSixByes);
    EXPECT_EQ(league.pairsOf(six->m_lRound1), (Pairs{{0, 1}, {3, 4}}));

    // Top three: the leader reaches the final whatever its bye series says.
    CTournament* three = world.addPlayoff(75, ROUND_SEMI_FINALS);
    three->CalculateParticipants_TopThreeBye();
    three->m_lRound1[0].m_iWins2 = 4;
    three->m_lRound1[1].m_iWins1 = 4;
    enterRound(*three, ROUND_FINAL, &CTournament::CalculateParticipants_TopThreeBye);
    EXPECT_EQ(league.pairsOf(three->m_lRound0), (Pairs{{0, 1}}));
}

TEST(PlayoffParticipants, PlayInSixWaitingTeamsMeetThePlayInWinners)
{
    BracketWorld world;
    SeededLeague league(world);
    CTournament* t = world.addPlayoff(93, 5);
    t->CalculateParticipants_PlayInSix();
    decideRound(t->m_lRound5, {false, true});  // 6 beats 3, 4 beats 5
    enterRound(*t, ROUND_SEMI_FINALS, &CTournament::CalculateParticipants_PlayInSix);
    // First place gets the lower-placed winner (6), second the better-placed one (4).
    EXPECT_EQ(league.pairsOf(t->m_lRound1), (Pairs{{0, 5}, {1, 3}}));
    EXPECT_EQ(league.seedsOf(t->m_lParticipants), (std::vector<int>{0, 5, 1, 3}));
    decideRound(t->m_lRound1, {false, true});
    enterRound(*t, ROUND_FINAL, &CTournament::CalculateParticipants_PlayInSix);
    // Bracket order would be 6 v 2; the better-placed finalist goes first.
    EXPECT_EQ(league.pairsOf(t->m_lRound0), (Pairs{{1, 5}}));
}

TEST(PlayoffParticipants, PlayInTenQuarterFinalsAndTheTwoSemiFinalRules)
{
    for (bool seeded : {false, true}) {
        SCOPED_TRACE(seeded ? "type 22" : "types 21, 87");
        const Routine routine =
            seeded ? &CTournament::CalculateParticipants_PlayInTenSeeded : &CTournament::CalculateParticipants_PlayInTen;
        BracketWorld world;
        SeededLeague league(world);
        CTournament* t = world.addPlayoff(seeded ? 22 : 21, 5);
        (t->*routine)();
        decideRound(t->m_lRound5, {false, true});  // 10 beats 7, 8 beats 9
        enterRound(*t, ROUND_QUARTER_FINALS, routine);
        EXPECT_EQ(league.pairsOf(t->m_lRound2), (Pairs{{0, 9}, {2, 5}, {3, 4}, {1, 7}}));
        EXPECT_EQ(league.seedsOf(t->m_lParticipants), (std::vector<int>{0, 9, 2, 5, 3, 4, 1, 7}));
        decideRound(t->m_lRound2, {false, false, true, true});  // 10, 6, 4, 2 go on
        enterRound(*t, ROUND_SEMI_FINALS, routine);
        EXPECT_EQ(league.pairsOf(t->m_lRound1), seeded ? (Pairs{{5, 9}, {1, 3}}) : (Pairs{{9, 5}, {3, 1}}));
        decideRound(t->m_lRound1, {true, true});
        enterRound(*t, ROUND_FINAL, routine);
        // Type 22 puts the better-placed finalist first; the others keep bracket order.
        EXPECT_EQ(league.pairsOf(t->m_lRound0), seeded ? (Pairs{{1, 5}}) : (Pairs{{9, 3}}));
    }
}

TEST(PlayoffParticipants, PlayInTwelveQuarterFinalsPairTheWaitingTeamsWithTheWinners)
{
    BracketWorld world;
    SeededLeague league(world);
    CTournament* t = world.addPlayoff(24, 6);
    t->CalculateParticipants_PlayInTwelve();
    decideRound(t->m_lRound6, {true, false, true, false});  // 5, 11, 7, 9 go on
    enterRound(*t, ROUND_QUARTER_FINALS, &CTournament::CalculateParticipants_PlayInTwelve);
    // W = 5, 7, 9, 11: 1 v 11, 3 v 7, 4 v 5, 2 v 9.
    EXPECT_EQ(league.pairsOf(t->m_lRound2), (Pairs{{0, 10}, {2, 6}, {3, 4}, {1, 8}}));
    decideRound(t->m_lRound2, {true, false, true, true});
    enterRound(*t, ROUND_SEMI_FINALS, &CTournament::CalculateParticipants_PlayInTwelve);
    EXPECT_EQ(league.pairsOf(t->m_lRound1), (Pairs{{0, 6}, {3, 1}}));
    EXPECT_EQ(t->m_lParticipants.size(), 16);
}

TEST(PlayoffParticipants, DivisionTwelveByesWaitingDivisionWinners)
{
    BracketWorld world;
    // Four divisions of four: club k plays in division k % 4 and ranks k+1-th.
    const QList<CTeam*> t = world.addRankedLeague(16, 4);
    for (CTeam* team : t)
        team->conferenceIndex = team->divisionIndex / 2;  // two conferences, so each division ranks alone
    BracketLeague(0)->SetConferenceName(0, QStringLiteral("East"));
    BracketLeague(0)->SetConferenceName(1, QStringLiteral("West"));
    CTournament* p = world.addPlayoff(5, ROUND_EIGHTH_FINALS);
    p->CalculateParticipants_DivisionTwelveByes();
    ASSERT_EQ(p->m_lParticipants.size(), 12);
    EXPECT_EQ(p->m_lParticipants.mid(0, 4), (QList<CTeam*>{t.at(0), t.at(1), t.at(2), t.at(3)}));
    // The seconds (clubs 4-7) before the thirds (clubs 8-11), the fourth of each division out.
    std::set<CTeam*> seconds(p->m_lParticipants.begin() + 4, p->m_lParticipants.begin() + 8);
    EXPECT_EQ(seconds, (std::set<CTeam*>{t.at(4), t.at(5), t.at(6), t.at(7)}));
    ASSERT_EQ(p->m_lRound3.size(), 8);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(p->m_lRound3.at(k).m_pTeam1, p->m_lParticipants.at(4 + k));
        EXPECT_EQ(p->m_lRound3.at(k).m_pTeam2, p->m_lParticipants.at(11 - k));
        EXPECT_EQ(p->m_lRound3.at(4 + k).m_pTeam1, nullptr);
        EXPECT_EQ(p->m_lRound3.at(4 + k).m_pTeam2, nullptr);
    }
    decideRound(p->m_lRound3, {true, true, true, true});
    QList<CTeam*> winners;
    for (int k = 0; k < 4; ++k)
        winners.append(p->m_lRound3.at(k).m_pTeam1);
    enterRound(*p, ROUND_QUARTER_FINALS, &CTournament::CalculateParticipants_DivisionTwelveByes);
    ASSERT_EQ(p->m_lRound2.size(), 4);
    // The division winners by the whole table: club 0 meets the lowest-placed eighth-final winner.
    std::sort(winners.begin(), winners.end(), LessByStandingsPosition);
    const CTeam* expected[4][2] = {{t.at(0), winners.at(3)}, {t.at(2), winners.at(1)},
                                   {t.at(3), winners.at(0)}, {t.at(1), winners.at(2)}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(p->m_lRound2.at(k).m_pTeam1, expected[k][0]) << k;
        EXPECT_EQ(p->m_lRound2.at(k).m_pTeam2, expected[k][1]) << k;
    }
}

// Beating a better-placed team in a play-in round earns nothing; in the next round it does.
TEST(PlayoffParticipants, FirstRoundOfPlayInFormatsHasNoUpsetCheck)
{
    BracketWorld world;
    SeededLeague league(world);
    world.makeHumanManaged(league.seed(9));
    CTournament* t = world.addPlayoff(21, 5);
    t->CalculateParticipants_PlayInTen();
    decideRound(t->m_lRound5, {false, true});  // the human club (10th) beats the 7th
    enterRound(*t, ROUND_QUARTER_FINALS, &CTournament::CalculateParticipants_PlayInTen);
    EXPECT_FALSE(BracketWorld::upsetEarned());
    ASSERT_EQ(t->m_lRound2.at(0).m_pTeam2, league.seed(9));
    decideRound(t->m_lRound2, {false, true, true, true});  // and then the leader
    enterRound(*t, ROUND_SEMI_FINALS, &CTournament::CalculateParticipants_PlayInTen);
    EXPECT_TRUE(BracketWorld::upsetEarned());
    EXPECT_EQ(g_NewAchievementQueue, QList<int32_t>{37});
}

// Every format played through on leagues too small for it: no read past a list, no club twice in a round.
TEST(PlayoffParticipants, ShortLeaguesGiveSmallerBracketsWithoutFailing)
{
    const struct
    {
        Routine routine;
        std::vector<uint16_t> rounds;
    } formats[] = {
        {&CTournament::CalculateParticipants_TopTwoFinal, {0}},
        {&CTournament::CalculateParticipants_TopThreeBye, {1, 0}},
        {&CTournament::CalculateParticipants_TopFourCross, {1, 0}},
        {&CTournament::CalculateParticipants_TopFourAlternate, {1, 0}},
        {&CTournament::CalculateParticipants_TopFourAdjacent, {1, 0}},
        {&CTournament::CalculateParticipants_TopSixByes, {2, 1, 0}},
        {&CTournament::CalculateParticipants_TopEight, {2, 1, 0}},
        {&CTournament::CalculateParticipants_TopSixteenReseeded, {3, 2, 1, 0}},
        {&CTournament::CalculateParticipants_PlayInSix, {5, 1, 0}},
        {&CTournament::CalculateParticipants_PlayInTen, {5, 2, 1, 0}},
        {&CTournament::CalculateParticipants_PlayInTenSeeded, {5, 2, 1, 0}},
        {&CTournament::CalculateParticipants_PlayInTwelve, {6, 2, 1, 0}},
        {&CTournament::CalculateParticipants_DivisionTwelveByes, {3, 2, 1, 0}},
    };
    for (int clubs : {0, 1, 3, 7}) {
        for (int f = 0; f < int(std::size(formats)); ++f) {
            SCOPED_TRACE(testing::Message() << clubs << " clubs, format " << f);
            BracketWorld world;
            const QList<CTeam*> t = world.addRankedLeague(clubs, clubs > 2 ? 2 : 0);
            CTournament* p = world.addPlayoff(0, formats[f].rounds.front());
            for (uint16_t round : formats[f].rounds) {
                enterRound(*p, round, formats[f].routine);
                QList<TournamentSeries>* list = p->GetRoundSeries(round);
                std::set<CTeam*> seen;
                for (TournamentSeries& series : *list) {
                    for (CTeam* team : {series.m_pTeam1, series.m_pTeam2}) {
                        if (team) {
                            EXPECT_TRUE(seen.insert(team).second) << "round " << round;
                        }
                    }
                    series.m_iWins1 = 4;  // team 1 wins where there is a contest
                }
            }
            // The clubs who reached the final are real clubs of the league or open places.
            for (const TournamentSeries& final : qAsConst(p->m_lRound0)) {
                EXPECT_TRUE(!final.m_pTeam1 || t.contains(final.m_pTeam1));
                EXPECT_TRUE(!final.m_pTeam2 || t.contains(final.m_pTeam2));
            }
            if (clubs >= 2 && formats[f].rounds.size() > 1) {
                EXPECT_NE(p->m_lRound0.value(0).m_pTeam1, nullptr);
            }
        }
    }
    // A tournament naming no league builds nothing.
    BracketWorld world;
    CTournament* p = world.addPlayoff(0, ROUND_QUARTER_FINALS, 5);
    p->CalculateParticipants_TopEight();
    EXPECT_TRUE(p->m_lRound2.isEmpty());
    EXPECT_TRUE(p->m_lParticipants.isEmpty());
}

// --- Relegation groups

struct RelegationCase
{
    const char* name;
    Routine routine;
    int upperClubs, lowerClubs;
    bool lowerPlayable;
    std::vector<int> field;  // upper clubs by table place 0.., lower clubs as 100 + table place
};

TEST(RelegationField, LowestTeamsOfBothLeaguesLowestFirst)
{
    const RelegationCase cases[] = {
        {"six", &CTournament::CalculateParticipants_RelegationRoundSix, 5, 6, true, {4, 3, 105, 104, 103, 102}},
        {"four", &CTournament::CalculateParticipants_RelegationRoundFour, 5, 6, true, {4, 3, 105, 104}},
        {"bottom four", &CTournament::CalculateParticipants_RelegationBottomFour, 6, 0, true, {5, 4, 3, 2}},
        {"bottom four of three", &CTournament::CalculateParticipants_RelegationBottomFour, 3, 0, true, {2, 1, 0}},
        // The stops count the whole field: one upper club leaves five places to the lower league.
        {"six with one upper club", &CTournament::CalculateParticipants_RelegationRoundSix, 1, 8, true,
         {0, 107, 106, 105, 104, 103}},
        {"four with short leagues", &CTournament::CalculateParticipants_RelegationRoundFour, 0, 3, true,
         {102, 101, 100}},
        // A lower league that is not played ranks by its best players: here the reverse of its table.
        {"lower league not played", &CTournament::CalculateParticipants_RelegationRoundFour, 4, 4, false,
         {3, 2, 100, 101}},
    };
    for (const RelegationCase& c : cases) {
        SCOPED_TRACE(c.name);
        BracketWorld world;
        const QList<CTeam*> upper = world.addRankedLeague(c.upperClubs);
        const QList<CTeam*> lower = world.addRankedLeague(c.lowerClubs);
        // The table is read from the counters: the points decide, not the team list order.
        for (int k = 0; k < upper.size(); ++k)
            upper.at(k)->currentStatLine.points = uint16_t(10 + k);  // the last club created leads
        CLeague* lowerLeague = BracketLeague(1);
        lowerLeague->m_bPlayable = c.lowerPlayable;
        if (!c.lowerPlayable) {
            for (int k = 0; k < lower.size(); ++k)
                world.addPlayer(lower.at(k)->id)->Ability = 1.0 + k;  // the last of the table is the strongest
            lowerLeague->m_nRulesIndex = 99;  // no rules: the roster check has nothing to go by
        }
        CTournament* t = world.addPlayoff(39, ROUND_GROUP_STAGE);
        t->m_iSecondLeagueId = 1;
        t->m_lParticipants = {lower.value(0)};  // whatever was there goes
        (t->*c.routine)();
        std::vector<int> field;
        for (CTeam* team : qAsConst(t->m_lParticipants))
            field.push_back(upper.contains(team) ? upper.size() - 1 - upper.indexOf(team) : 100 + lower.indexOf(team));
        EXPECT_EQ(field, c.field);
    }
}

TEST(RelegationField, RulesDecideTheTableAndMissingLeaguesLeaveItEmpty)
{
    BracketWorld world;
    const QList<CTeam*> upper = world.addRankedLeague(3);
    world.addRankedLeague(2);
    // Club 0 has the most points, club 2 the best percentage.
    upper.at(0)->currentStatLine.regulationWins = 1;
    upper.at(0)->currentStatLine.regulationLosses = 9;
    upper.at(1)->currentStatLine.regulationWins = 2;
    upper.at(1)->currentStatLine.regulationLosses = 8;
    upper.at(2)->currentStatLine.regulationWins = 3;
    upper.at(2)->currentStatLine.regulationLosses = 1;
    LeagueRules* rules = g_RulesList.at(BracketLeague(0)->m_nRulesIndex);

    CTournament* t = world.addPlayoff(92, ROUND_GROUP_STAGE);
    rules->StandingsByPercentage = true;
    t->CalculateParticipants_RelegationBottomFour();
    EXPECT_EQ(t->m_lParticipants, (QList<CTeam*>{upper.at(0), upper.at(1), upper.at(2)}));
    // Rules past the end of the list count as ranking by points.
    BracketLeague(0)->m_nRulesIndex = 77;
    t->CalculateParticipants_RelegationBottomFour();
    EXPECT_EQ(t->m_lParticipants, (QList<CTeam*>{upper.at(2), upper.at(1), upper.at(0)}));

    t->m_iSecondLeagueId = 9;
    t->CalculateParticipants_RelegationRoundSix();
    EXPECT_TRUE(t->m_lParticipants.isEmpty());
    t->m_iSecondLeagueId = 1;
    t->m_iLeagueId = -1;
    t->CalculateParticipants_RelegationRoundFour();
    EXPECT_TRUE(t->m_lParticipants.isEmpty());
}

}  // namespace
