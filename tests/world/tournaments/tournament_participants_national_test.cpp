// The fields, groups and knockout rounds of the national-team tournaments: Olympic chain, championships, divisions, invitational cups.
#include "world/tournaments/tournament_test_helpers.h"

#include "foundation/random_generator.h"

#include <QtCore/QPair>
#include <algorithm>

#include <gtest/gtest.h>

namespace {

using rkv_test::addCompetitionRecord;
using rkv_test::makeSeries;
using rkv_test::NationalTeamWorld;
using rkv_test::TournamentWorld;

// A null team becomes "-" instead of being dropped, so the names stay in their places and an empty
// side of a series shows up in a comparison.
QStringList namesOf(const QList<CTeam*>& teams)
{
    QStringList names;
    for (const CTeam* team : teams)
        names << (team ? team->name : QStringLiteral("-"));
    return names;
}

// Splits at blanks, so a team name with a blank in it cannot be written directly in an expected
// list.
QStringList names(const char* spaceSeparated)
{
    return QString::fromLatin1(spaceSeparated).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// By default the current round equals the first, the state in which a participants routine draws
// its field. With a later round the same routine builds that knockout round from the results
// stored in the tournament. The key ties the edition to its competition records.
CTournament* startAt(int32_t type, int32_t key = 1, uint16_t round = ROUND_GROUP_STAGE)
{
    CTournament* t = TournamentWorld::addTournament(type, key, QDate(2020, 8, 1));
    t->m_iCurrentRound = round;
    t->m_iFirstRound = ROUND_GROUP_STAGE;
    return t;
}

// Gives the teams of a group this season's points in the tournament, the first the most.
void rankGroup(const QList<CTeam*>& teams, int32_t key, uint16_t top = 30)
{
    // The points fall by three a place: 30, 27, 24 and so on. With the default top an eleventh
    // team would get 0 and a twelfth would wrap round to a huge number, so groups have to stay
    // smaller than that.
    for (int i = 0; i < teams.size(); ++i)
        addCompetitionRecord(teams.at(i), key, 2020, uint16_t(top - 3 * i));
}

// A team with a non-empty national roster, so that a release shows.
void callUp(const QList<CTeam*>& teams)
{
    // A null entry is enough, because the tests only ask whether the roster is empty and do not
    // read the players.
    for (CTeam* team : teams)
        team->nationalRoster.append(nullptr);
}

// Says something only about teams that went through callUp first; a team that never had a roster
// looks released as well.
bool released(const CTeam* team)
{
    return team->nationalRoster.isEmpty();
}

TEST(OlympicQualification, FirstRoundTakesTheEightBestFromRank27AndLeavesOutTheHost)
{
    NationalTeamWorld world;
    QList<CTeam*> n = world.addRankedTeams(40);  // N0 ranks 1st ... N39 40th
    world.addTeamOf(g_NationList.at(30), 19, -1);  // a junior team of N30's nation
    // A team without a nation, like the junior team above, must not take a place in the field.
    CTeam* combined = world.addTeam(QStringLiteral("Combined"), 1);
    combined->nationId = CTeam::kNoNation;
    CTournament* q1 = startAt(TOURNAMENT_OLYMPIC_QUALI_1);
    // The eight teams ranked 27th to 34th are N26 to N33. Seeds 1, 4, 5 and 7 go to the first
    // group and 2, 3, 6 and 8 to the second, so the last pair breaks the snake.
    q1->CalculateParticipants_OlympicQuali_1();
    EXPECT_EQ(namesOf(q1->m_lGroup1), names("N26 N29 N30 N32"));
    EXPECT_EQ(namesOf(q1->m_lGroup2), names("N27 N28 N31 N33"));
    EXPECT_EQ(q1->m_lParticipants, q1->m_lGroup1 + q1->m_lGroup2);

    // Once the next Games know their host, it is no candidate.
    CTournament* games = TournamentWorld::addTournament(TOURNAMENT_OLYMPIC_GAMES, 2, QDate(2022, 2, 1));
    // With N27 out, the others move up and N34 fills the last place. The same seed table then
    // gives N26, N30, N31, N33 and N28, N29, N32, N34.
    games->m_pHostTeam = n.at(27);
    CTournament* again = startAt(TOURNAMENT_OLYMPIC_QUALI_1);
    again->CalculateParticipants_OlympicQuali_1();
    EXPECT_EQ(namesOf(again->m_lGroup1), names("N26 N30 N31 N33"));
    EXPECT_EQ(namesOf(again->m_lGroup2), names("N28 N29 N32 N34"));
}

TEST(OlympicQualification, LaterRoundsRankGroupWinnersWithTheOthers)
{
    NationalTeamWorld world;
    QList<CTeam*> n = world.addRankedTeams(40);
    CTournament* feeding = startAt(TOURNAMENT_OLYMPIC_QUALI_1);
    // The feeding groups have no records, so the team stored first counts as the winner. N3 and N2
    // are ranked higher but stand second, and neither appears in the next round.
    feeding->m_lGroup1 << n.at(9) << n.at(3);  // a winner ranked 10th, better than the threshold of 17
    feeding->m_lGroup2 << n.at(35) << n.at(2);  // a winner ranked too low to be among the twelve
    CTournament* q2 = startAt(TOURNAMENT_OLYMPIC_QUALI_2);
    q2->CalculateParticipants_OlympicQuali_2();  // no feeding tournament named
    EXPECT_TRUE(q2->m_lParticipants.isEmpty());
    // Feeding tournaments are named by id. Until one is listed here, the routine leaves the field
    // empty.
    q2->m_lSubTournaments << feeding->m_iId;
    q2->CalculateParticipants_OlympicQuali_2();
    // Seeds: N9, N16 ... N26.
    EXPECT_EQ(namesOf(q2->m_lGroup1), names("N9 N20 N21 N26"));
    // The twelve seeds are N9 and N16 to N26. The snake over three groups puts seeds 1, 6, 7, 12
    // in the first, 2, 5, 8, 11 in the second and 3, 4, 9, 10 in the third, so N16, seed 2, heads
    // this one.
    EXPECT_EQ(namesOf(q2->m_lGroup2), names("N16 N19 N22 N25"));
    EXPECT_EQ(namesOf(q2->m_lGroup3), names("N17 N18 N23 N24"));
    EXPECT_EQ(q2->m_lParticipants.size(), 12);

    // Round 3 reads three groups; an empty one gives nobody and the round goes on.
    CTournament* q3 = startAt(TOURNAMENT_OLYMPIC_QUALI_3);
    // The same feeding tournament serves again; its third group is empty. The field is now N7 to
    // N18, where N9 would have a place by rank anyway and N35 is again too low.
    q3->m_lSubTournaments << feeding->m_iId;
    q3->CalculateParticipants_OlympicQuali_3();
    EXPECT_EQ(namesOf(q3->m_lGroup1), names("N7 N12 N13 N18"));
    EXPECT_EQ(q3->m_lParticipants.size(), 12);
}

TEST(OlympicGames, FieldOfHostQualifiersAndBestRankedOthers)
{
    NationalTeamWorld world;
    QList<CTeam*> n = world.addRankedTeams(30);
    CTournament* feeding = startAt(TOURNAMENT_OLYMPIC_QUALI_3);
    // Each of the three groups holds one team, its winner. These teams are ranked 21st to 23rd and
    // could not reach the field of twelve by rank.
    feeding->m_lGroup1 << n.at(20);
    feeding->m_lGroup2 << n.at(21);
    feeding->m_lGroup3 << n.at(22);
    CTournament* games = startAt(TOURNAMENT_OLYMPIC_GAMES);
    games->CalculateParticipants_OlympicGames();  // no host
    EXPECT_TRUE(games->m_lParticipants.isEmpty());
    // The host is found by the city: the national team with the same cityId as the tournament
    // becomes m_pHostTeam, even when the field cannot be drawn yet.
    games->m_iHostCityId = n.at(5)->cityId;
    games->CalculateParticipants_OlympicGames();  // host found, but no feeding tournament
    EXPECT_EQ(games->m_pHostTeam, n.at(5));
    EXPECT_TRUE(games->m_lParticipants.isEmpty());
    games->m_lSubTournaments << feeding->m_iId;
    games->CalculateParticipants_OlympicGames();
    // The field is the host N5, the three qualifiers and the eight best others, N0 to N8 without
    // N5. The host heads the first group, and N20 and N21 head the other two ahead of
    // better-ranked teams.
    EXPECT_EQ(namesOf(games->m_lGroup1), names("N5 N1 N2 N8"));
    EXPECT_EQ(namesOf(games->m_lGroup2), names("N20 N0 N3 N7"));
    EXPECT_EQ(namesOf(games->m_lGroup3), names("N21 N22 N4 N6"));
    EXPECT_EQ(games->m_lParticipants.size(), 12);
}

TEST(OlympicGames, In2018TheFieldFollowsTheListOrder)
{
    {
        NationalTeamWorld world(QDate(2018, 2, 1));
        // The groups name list places up to 22, so 23 teams are the fewest that fill them. Neither
        // a host city nor a feeding tournament is given, and the field is still drawn.
        QList<CTeam*> n = world.addRankedTeams(23);
        CTournament* games = startAt(TOURNAMENT_OLYMPIC_GAMES);
        games->CalculateParticipants_OlympicGames();
        EXPECT_EQ(games->m_pHostTeam, n.at(22));
        EXPECT_EQ(namesOf(games->m_lGroup1), names("N0 N5 N17 N22"));
        EXPECT_EQ(namesOf(games->m_lGroup2), names("N2 N1 N16 N15"));
        EXPECT_EQ(namesOf(games->m_lGroup3), names("N3 N4 N14 N8"));
    }
    {
        NationalTeamWorld world(QDate(2018, 2, 1));
        // With one team fewer, place 22 does not exist. The host set beforehand is replaced by
        // null and no group is formed.
        QList<CTeam*> n = world.addRankedTeams(22);
        CTournament* games = startAt(TOURNAMENT_OLYMPIC_GAMES);
        games->m_pHostTeam = n.at(0);
        games->CalculateParticipants_OlympicGames();
        EXPECT_EQ(games->m_pHostTeam, nullptr);  // overwritten even though no groups form
        EXPECT_TRUE(games->m_lParticipants.isEmpty());
    }
}

TEST(OlympicGames, KnockoutRoundsFromTheGroupTables)
{
    NationalTeamWorld world;
    QList<CTeam*> n = world.addRankedTeams(12);
    CTournament* games = startAt(TOURNAMENT_OLYMPIC_GAMES, 41, ROUND_EIGHTH_FINALS);
    // Stored in an order the tables change.
    games->m_lGroup1 = {n[3], n[0], n[1], n[2]};
    games->m_lGroup2 = {n[4], n[5], n[6], n[7]};
    games->m_lGroup3 = {n[8], n[9], n[10], n[11]};
    games->m_lParticipants = games->m_lGroup1 + games->m_lGroup2 + games->m_lGroup3;
    // All twelve get a roster before the first call, so every later release can be told from a
    // team that is still playing.
    callUp(games->m_lParticipants);
    // Group winners n0 (30), n4 (29), n8 (28); runners-up n1 (27), n5 (26), n9 (25); then the rest.
    const uint16_t points[12] = {30, 27, 20, 14, 29, 26, 19, 13, 28, 25, 18, 12};
    // The points give the order of each table, for group 1 N0, N1, N2, N3 instead of the stored
    // N3, N0, N1, N2. The group lists themselves are put into this order by the call.
    for (int i = 0; i < 12; ++i)
        addCompetitionRecord(n[i], 41, 2020, points[i]);
    games->CalculateParticipants_OlympicGames();
    EXPECT_EQ(namesOf(games->m_lGroup1), names("N0 N1 N2 N3"));
    ASSERT_EQ(games->m_lRound2.size(), 4);
    // The four play-offs stand in the order of the quarter-finals they feed: the winner of entry k
    // becomes the second team of quarter-final k. So seed 1, N0, waits for the winner of 8 against
    // 9.
    ASSERT_EQ(games->m_lRound3.size(), 4);
    // Seeds 1-4: n0, n4, n8 and the best runner-up n1; quarter-finals seed 1, 4, 3, 2.
    EXPECT_EQ(namesOf({games->m_lRound2[0].m_pTeam1, games->m_lRound2[1].m_pTeam1, games->m_lRound2[2].m_pTeam1,
                       games->m_lRound2[3].m_pTeam1}),
              names("N0 N1 N8 N4"));
    // Seeds 5-12: n5 26, n9 25, n2 20, n6 19, n10 18, n3 14, n7 13, n11 12.
    EXPECT_EQ(namesOf({games->m_lRound3[0].m_pTeam1, games->m_lRound3[0].m_pTeam2}), names("N6 N10"));  // 8 v 9
    EXPECT_EQ(namesOf({games->m_lRound3[1].m_pTeam1, games->m_lRound3[1].m_pTeam2}), names("N5 N11"));  // 5 v 12
    EXPECT_EQ(namesOf({games->m_lRound3[2].m_pTeam1, games->m_lRound3[2].m_pTeam2}), names("N2 N3"));   // 7 v 10
    EXPECT_EQ(namesOf({games->m_lRound3[3].m_pTeam1, games->m_lRound3[3].m_pTeam2}), names("N9 N7"));   // 6 v 11
    // Nobody leaves after the group stage, since all twelve teams play on: four wait in the
    // quarter-finals and eight are in the play-offs.
    for (CTeam* team : n)
        EXPECT_FALSE(released(team));

    // Play-off winners join the quarter-finals; their losers leave.
    for (int k = 0; k < 4; ++k) {
        // Games 0 and 2 go to the first team, games 1 and 3 to the second, so N6, N11, N2 and N7
        // move on. Both sides win at times, so reading only one side would be noticed.
        const bool firstWins = k % 2 == 0;
        games->m_lRound3[k].m_iWins1 = firstWins ? 1 : 0;
        games->m_lRound3[k].m_iWins2 = firstWins ? 0 : 1;
    }
    games->m_iCurrentRound = ROUND_QUARTER_FINALS;
    games->CalculateParticipants_OlympicGames();
    EXPECT_EQ(namesOf({games->m_lRound2[0].m_pTeam2, games->m_lRound2[1].m_pTeam2, games->m_lRound2[2].m_pTeam2,
                       games->m_lRound2[3].m_pTeam2}),
              names("N6 N11 N2 N7"));
    EXPECT_TRUE(released(n[10]) && released(n[5]) && released(n[3]) && released(n[9]));
    EXPECT_FALSE(released(n[6]));

    // Quarter-finals won by team 1 except the third; semi-finals, then medal games.
    games->m_lRound2[0].m_iWins1 = 1;
    // With these results N0, N1, N2 and N4 win. Only N2 comes through as the second team of its
    // series, against N8.
    games->m_lRound2[1].m_iWins1 = 1;
    games->m_lRound2[2].m_iWins2 = 1;
    games->m_lRound2[3].m_iWins1 = 1;
    games->m_iCurrentRound = ROUND_SEMI_FINALS;
    games->CalculateParticipants_OlympicGames();
    ASSERT_EQ(games->m_lRound1.size(), 2);
    EXPECT_EQ(namesOf({games->m_lRound1[0].m_pTeam1, games->m_lRound1[0].m_pTeam2, games->m_lRound1[1].m_pTeam1,
                       games->m_lRound1[1].m_pTeam2}),
              names("N0 N1 N2 N4"));
    EXPECT_TRUE(released(n[6]) && released(n[11]) && released(n[8]) && released(n[7]));
    // N1 beats N0 and N2 beats N4. The winners form entry 0, the final, and the losers entry 1,
    // the bronze game.
    games->m_lRound1[0].m_iWins2 = 1;
    games->m_lRound1[1].m_iWins1 = 1;
    games->m_iCurrentRound = ROUND_FINAL;
    games->CalculateParticipants_OlympicGames();
    ASSERT_EQ(games->m_lRound0.size(), 2);
    EXPECT_EQ(namesOf({games->m_lRound0[0].m_pTeam1, games->m_lRound0[0].m_pTeam2}), names("N1 N2"));
    EXPECT_EQ(namesOf({games->m_lRound0[1].m_pTeam1, games->m_lRound0[1].m_pTeam2}), names("N0 N4"));
    // The losing semi-finalists keep their rosters, because they still have the bronze game to
    // play.
    EXPECT_FALSE(released(n[0]) || released(n[4]));
}

TEST(WorldChampionship, SixteenBestRankedOfTheTopDivisionInAFixedTable)
{
    NationalTeamWorld world;
    QList<CTeam*> n = world.addRankedTeams(19, 0);
    // All 19 teams start in category 0. Moving the best one to category 1 shows that the division
    // is checked before the ranking.
    n.at(0)->nationalTeamCategory = 1;  // the best-ranked nation plays in Div1A this year
    CTournament* wc = startAt(TOURNAMENT_WORLD_CHAMPIONSHIP);
    wc->CalculateParticipants_WorldChampionship();
    // Seeds 1-16 are N1 ... N16; N17 and N18 stay out.
    EXPECT_EQ(namesOf(wc->m_lGroup1), names("N2 N4 N5 N8 N10 N12 N13 N16"));
    // The table is fixed and not a plain snake: seeds 1, 3, 6, 7, 9, 11, 14 and 15 form this
    // group, the others the first. As N0 is out, seed 1 is N1.
    EXPECT_EQ(namesOf(wc->m_lGroup2), names("N1 N3 N6 N7 N9 N11 N14 N15"));
    EXPECT_EQ(wc->m_lParticipants, wc->m_lGroup1 + wc->m_lGroup2);

    // Three more teams leave the division: 19 - 1 - 3 = 15, one too few, so the groups and the
    // list of participants stay empty.
    n.at(17)->nationalTeamCategory = 2;
    n.at(18)->nationalTeamCategory = 2;
    n.at(16)->nationalTeamCategory = 2;
    CTournament* short15 = startAt(TOURNAMENT_WORLD_CHAMPIONSHIP);
    short15->CalculateParticipants_WorldChampionship();
    EXPECT_TRUE(short15->m_lGroup1.isEmpty() && short15->m_lParticipants.isEmpty());
}

TEST(WorldChampionship, QuarterFinalsCrossTheGroupsAndReleaseTheRest)
{
    NationalTeamWorld world;
    QList<CTeam*> n = world.addRankedTeams(16, 0);
    CTournament* wc = startAt(TOURNAMENT_WORLD_CHAMPIONSHIP, 45, ROUND_QUARTER_FINALS);
    wc->m_lGroup1 = n.mid(0, 8);
    wc->m_lGroup2 = n.mid(8, 8);
    wc->m_lParticipants = n;
    callUp(n);
    QList<CTeam*> a = n.mid(0, 8);
    // Group 1 is ranked against its stored order, so its table runs from N7 down to N0, while
    // group 2 keeps its order from N8 to N15. Pairings made from the stored order would come out
    // wrong.
    std::reverse(a.begin(), a.end());  // the table turns group 1 round: A1 = N7
    rankGroup(a, 45);
    rankGroup(n.mid(8, 8), 45);
    wc->CalculateParticipants_WorldChampionship();
    ASSERT_EQ(wc->m_lRound2.size(), 4);
    // First plays fourth and second plays third of the other group: A1-B4, B2-A3, B1-A4, A2-B3.
    // With A1 = N7 and B4 = N11 the first series is N7 against N11.
    const char* expected[4] = {"N7 N11", "N9 N5", "N8 N4", "N6 N10"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(namesOf({wc->m_lRound2[k].m_pTeam1, wc->m_lRound2[k].m_pTeam2}), names(expected[k])) << k;
    // There is no relegation game here; the junior championship below has one.
    EXPECT_TRUE(wc->m_lPlacementSeries.isEmpty());
    // The last four of each table go home. In group 1 these are N0 to N3, because its table is
    // reversed, and in group 2 N12 to N15.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(released(n[i]), (i < 4 || i >= 12)) << i;
}

TEST(JuniorWorldChampionship, SeededByLastYearsPlacingOrWorldRankingWithARelegationGame)
{
    NationalTeamWorld world;
    QList<CTeam*> n = world.addRankedTeams(11, 8, QStringLiteral("J"));
    // Eleven teams exist, but this one is in another category, which leaves exactly the ten that
    // the field needs.
    n.at(10)->nationalTeamCategory = 9;
    CTournament* first = startAt(TOURNAMENT_WORLD_CHAMPIONSHIP_JUNIOR, 51);
    first->CalculateParticipants_WorldChampionshipJunior();
    // No earlier edition: world ranking, snake.
    EXPECT_EQ(namesOf(first->m_lGroup1), names("J0 J3 J4 J7 J8"));
    EXPECT_EQ(namesOf(first->m_lGroup2), names("J1 J2 J5 J6 J9"));

    // Last year's edition: J0 champion, J1 runner-up, J2/J3 bronze game, J4-J7 quarter-final losers, J8 ninth;
    // J9 was not there.
    CTournament* last = TournamentWorld::addTournament(TOURNAMENT_WORLD_CHAMPIONSHIP_JUNIOR, 51, QDate(2019, 12, 26));
    // Only nine took part, so J9 has no placing from last year. The new edition must still give it
    // a place.
    last->m_lParticipants = n.mid(0, 9);
    last->m_lRound2 << makeSeries(n[0], n[4], 1, 0) << makeSeries(n[1], n[5], 1, 0) << makeSeries(n[2], n[6], 1, 0)
                    << makeSeries(n[3], n[7], 1, 0);
    // The first series is the final and the second the bronze game; together they settle places 1
    // to 4.
    last->m_lRound0 << makeSeries(n[0], n[1], 1, 0) << makeSeries(n[2], n[3], 1, 0);
    for (int i = 4; i < 8; ++i)
        n[i]->summaryStatLine.points = uint16_t(10 - i);  // J4 the best quarter-final loser
    CTournament* second = TournamentWorld::addTournament(TOURNAMENT_WORLD_CHAMPIONSHIP_JUNIOR, 51, QDate(2020, 12, 26));
    second->m_iCurrentRound = ROUND_GROUP_STAGE;
    // The seeding runs from J9 down to J0, and the snake puts seeds 1, 4, 5, 8 and 9 in the first
    // group. Last year's champion J0 is therefore the last name in the second group.
    second->CalculateParticipants_WorldChampionshipJunior();
    // Highest placing number first: J9 (none), J8 (9), J7 (8) ... J0 (1).
    EXPECT_EQ(namesOf(second->m_lGroup1), names("J9 J6 J5 J2 J1"));
    EXPECT_EQ(namesOf(second->m_lGroup2), names("J8 J7 J4 J3 J0"));

    // Knockout: quarter-finals and the relegation game of the two fifth-placed teams.
    CTournament* ko = startAt(TOURNAMENT_WORLD_CHAMPIONSHIP_JUNIOR, 52, ROUND_QUARTER_FINALS);
    // This edition uses key 52, so the records made here cannot mix with those of the two editions
    // above under key 51.
    ko->m_lGroup1 = n.mid(0, 5);
    ko->m_lGroup2 = n.mid(5, 5);
    callUp(n);
    rankGroup(ko->m_lGroup1, 52);
    rankGroup(ko->m_lGroup2, 52);
    ko->CalculateParticipants_WorldChampionshipJunior();
    ASSERT_EQ(ko->m_lRound2.size(), 4);
    EXPECT_EQ(namesOf({ko->m_lRound2[0].m_pTeam1, ko->m_lRound2[0].m_pTeam2}), names("J0 J8"));
    ASSERT_EQ(ko->m_lPlacementSeries.size(), 1);
    EXPECT_EQ(namesOf({ko->m_lPlacementSeries[0].m_pTeam1, ko->m_lPlacementSeries[0].m_pTeam2}), names("J4 J9"));
    // Eight teams play quarter-finals and two the relegation game, so all ten still need their
    // rosters.
    for (CTeam* team : n.mid(0, 10))
        EXPECT_FALSE(released(team));
    // J4 wins the relegation game. Winner and loser are both released once the semi-finals are
    // set, since neither has another game.
    ko->m_lPlacementSeries[0].m_iWins1 = 1;
    for (TournamentSeries& series : ko->m_lRound2)
        series.m_iWins1 = 1;
    ko->m_iCurrentRound = ROUND_SEMI_FINALS;
    ko->CalculateParticipants_WorldChampionshipJunior();
    EXPECT_EQ(ko->m_lRound1.size(), 2);
    EXPECT_TRUE(released(n[4]) && released(n[9]));  // winner and loser of the relegation game
    EXPECT_TRUE(released(n[8]) && released(n[7]));   // quarter-final losers
    EXPECT_FALSE(released(n[0]) || released(n[1]));
}

TEST(WorldChampionshipDivisions, SixTeamsByRankingOrListOrder)
{
    NationalTeamWorld world;
    QList<CTeam*> men = world.addRankedTeams(7, 1, QStringLiteral("M"));
    // M0 and M6 change places in the list, but their ranking stays. A routine that takes the first
    // six of the list would start with M6.
    std::swap(g_NationalTeamList[0], g_NationalTeamList[6]);  // list order no longer the ranking
    QList<CTeam*> juniors;
    // The junior teams are added from the last nation to the first, so their list order is the
    // opposite of the ranking of their nations.
    for (int i = 6; i >= 0; --i)
        juniors << world.addTeamOf(g_NationList.at(i), 19, 10);
    for (CTeam* team : juniors)
        team->name += QStringLiteral("j");
    CTournament* div1a = startAt(TOURNAMENT_WC_DIV1A);
    div1a->CalculateParticipants_WC_Div1A();
    // The men's division goes by ranking: M0 to M5 get in and M6 stays out, although M6 now stands
    // first in the list.
    EXPECT_EQ(namesOf(div1a->m_lGroup1), names("M0 M1 M2 M3 M4 M5"));
    EXPECT_EQ(div1a->m_lParticipants, div1a->m_lGroup1);
    CTournament* div1b = startAt(TOURNAMENT_WC_DIV1B_JUNIOR);
    div1b->CalculateParticipants_WC_Div1B_Junior();
    // The junior division takes the first six as listed. M0j was added last and stays out.
    EXPECT_EQ(namesOf(div1b->m_lGroup1), names("M6j M5j M4j M3j M2j M1j"));  // list order
    struct Case {
        void (CTournament::*routine)();
        int32_t type;
    };
    // The world has only teams of categories 1 and 10, so these divisions find fewer than six
    // teams. No partial group may be formed.
    const Case tooFew[] = {{&CTournament::CalculateParticipants_WC_Div1B, 47},
                           {&CTournament::CalculateParticipants_WC_Div3_U18, 62},
                           {&CTournament::CalculateParticipants_WC_Div2A_Junior, 54}};
    for (const Case& c : tooFew) {
        CTournament* t = startAt(c.type);
        (t->*c.routine)();
        EXPECT_TRUE(t->m_lGroup1.isEmpty() && t->m_lParticipants.isEmpty()) << c.type;
    }
    div1a->m_iCurrentRound = ROUND_FINAL;  // acts only at the start
    // The group is emptied first, so that a second draw in the final round would show up.
    div1a->m_lGroup1.clear();
    div1a->CalculateParticipants_WC_Div1A();
    EXPECT_TRUE(div1a->m_lGroup1.isEmpty());
}

TEST(InvitationalCups, FourNationCupsTakeTheFirstFourTeamsOfTheirNations)
{
    NationalTeamWorld world;
    CTeam* russia = world.addTeam(QStringLiteral("Russia"), 900);
    // The last nation in the list is Russia's only as long as this call comes right after Russia's
    // team was added.
    world.addTeamOf(g_NationList.last(), 19, 8)->name = QStringLiteral("Russia U20");
    world.addTeam(QStringLiteral("Finland"), 800);
    world.addTeam(QStringLiteral("Norway"), 850);
    world.addTeam(QStringLiteral("Sweden"), 700);
    world.addTeam(QStringLiteral("Czech Republic"), 600);
    CTournament* tour = startAt(TOURNAMENT_FOUR_NATION_TOUR_2);
    tour->CalculateParticipants_FourNationTour();
    // Teams are taken in list order by nation, whatever their age level, so Russia's junior team
    // takes a place. Norway is passed over, and the Czech Republic comes fifth and too late. The
    // underscore stands for a blank, because names() splits at blanks.
    EXPECT_EQ(namesOf(tour->m_lGroup1), names("Russia Russia_U20 Finland Sweden").replaceInStrings("_", " "));
    EXPECT_EQ(tour->m_lParticipants, tour->m_lGroup1);
    (void)russia;
    // With these teams the Asian cup cannot fill its field and is left without any participant.
    CTournament* asian = startAt(TOURNAMENT_ASIAN_NATIONS_CUP);
    asian->CalculateParticipants_AsianNationsCup();
    EXPECT_TRUE(asian->m_lParticipants.isEmpty());
}

TEST(InvitationalCups, GermanCupDrawsItsGuestsFromThePool)
{
    NationalTeamWorld world;
    world.addTeam(QStringLiteral("Canada"), 900);
    CTeam* germany = world.addTeam(QStringLiteral("Germany"), 500);
    world.addTeam(QStringLiteral("Latvia"), 400);
    world.addTeam(QStringLiteral("Norway"), 450);  // not invited
    world.addTeamOf(g_NationList.at(0), 19, 8);    // Canada's juniors are not
    CTeam* slovakia = world.addTeam(QStringLiteral("Slovakia"), 300);
    world.addTeam(QStringLiteral("Poland"), 200);
    world.addTeam(QStringLiteral("Denmark"), 250);
    world.addTeam(QStringLiteral("Italy"), 100);
    // List places 0, 2, 6, 7 and 8: Canada, Latvia, Poland, Denmark and Italy. Germany and
    // Slovakia are not in the pool, since both are set before the draw.
    const QList<CTeam*> pool = {g_NationalTeamList[0], g_NationalTeamList[2], g_NationalTeamList[6],
                                g_NationalTeamList[7], g_NationalTeamList[8]};

    for (uint32_t seed : {1u, 7u, 2024u}) {
        SCOPED_TRACE(seed);
        g_Random.seed(seed);
        g_Random.reload();
        // A second generator with the same seed repeats the draw next to the routine, so the
        // expected field follows from the same random numbers.
        RandomGenerator reference;
        reference.seed(seed);
        reference.reload();
        QList<CTeam*> expected{germany, slovakia};
        QList<CTeam*> left = pool;
        while (expected.size() < 4) {
            // With five teams left and a draw of 0.5 the index is 2, which is Poland. An index
            // equal to the size is thrown away and drawn again, and takeAt removes a guest so that
            // nobody is drawn twice.
            const int index = int(double(left.size()) * reference.rand());
            if (index < left.size())
                expected.append(left.takeAt(index));
        }
        CTournament* cup = startAt(TOURNAMENT_HOME_NATION_CUP);
        cup->CalculateParticipants_HomeNationCup();
        EXPECT_EQ(cup->m_lGroup1, expected);
        // The next number agrees only if the routine drew exactly as often as the loop above. An
        // extra or a missing draw would shift the random numbers of everything that follows.
        EXPECT_EQ(g_Random.randInt(), reference.randInt());  // exactly as many draws
    }

    // With Slovakia gone three guests are drawn; with a pool of two the cup gets nobody.
    slovakia->ageLimit = 17;
    // An age limit takes Slovakia out of the senior teams. Germany then needs three guests, which
    // the pool of five can still give.
    CTournament* three = startAt(TOURNAMENT_HOME_NATION_CUP);
    three->CalculateParticipants_HomeNationCup();
    ASSERT_EQ(three->m_lGroup1.size(), 4);
    EXPECT_EQ(three->m_lGroup1.first(), germany);
    // Canada, Poland and Denmark go the same way, which leaves Latvia and Italy. With Germany that
    // makes three teams, too few for a field of four.
    for (int i : {0, 6, 7})
        g_NationalTeamList[i]->ageLimit = 17;
    CTournament* none = startAt(TOURNAMENT_HOME_NATION_CUP);
    none->CalculateParticipants_HomeNationCup();
    EXPECT_TRUE(none->m_lGroup1.isEmpty() && none->m_lParticipants.isEmpty());
}

TEST(InvitationalCups, YouthCupsDrawASnakeAndPlayTheirRounds)
{
    NationalTeamWorld world;
    const char* nations[] = {"Canada", "The United States", "Sweden", "Finland", "Russia",
                             "Czech Republic", "Slovakia", "Switzerland", "Germany", "Norway"};
    QList<CTeam*> u17;
    QList<CTeam*> u18;
    // Each nation gets a senior team (S), one with age limit 16 (A) and one with 17 (B). The
    // letters make a team of the wrong level visible in the groups.
    for (int i = 0; i < 10; ++i) {
        CTeam* senior = world.addTeam(QString::fromLatin1(nations[i]), uint16_t(1000 - 10 * i));
        senior->name = QStringLiteral("S%1").arg(i);
        u17 << world.addTeamOf(g_NationList.last(), 16, -1);
        u17.last()->name = QStringLiteral("A%1").arg(i);
        u18 << world.addTeamOf(g_NationList.last(), 17, -1);
        u18.last()->name = QStringLiteral("B%1").arg(i);
    }
    CTournament* challenge = startAt(TOURNAMENT_U17_CHALLENGE, 64);
    challenge->CalculateParticipants_U17Challenge();
    // Germany (A8) plays, Switzerland (A7) and Norway do not.
    EXPECT_EQ(namesOf(challenge->m_lGroup1), names("A0 A3 A4 A8"));
    EXPECT_EQ(namesOf(challenge->m_lGroup2), names("A1 A2 A5 A6"));
    CTournament* summer = startAt(TOURNAMENT_U18_SUMMER_CUP, 63);
    // This cup takes Switzerland (B7) where the other took Germany, so its eight teams are B0 to
    // B7 in a plain snake: seeds 1, 4, 5, 8 and 2, 3, 6, 7.
    summer->CalculateParticipants_U18SummerCup();
    EXPECT_EQ(namesOf(summer->m_lGroup1), names("B0 B3 B4 B7"));
    EXPECT_EQ(namesOf(summer->m_lGroup2), names("B1 B2 B5 B6"));

    // U17 quarter-finals from the two group tables.
    rankGroup(challenge->m_lGroup1, 64);
    rankGroup(challenge->m_lGroup2, 64);
    challenge->m_iCurrentRound = ROUND_QUARTER_FINALS;
    challenge->CalculateParticipants_U17Challenge();
    ASSERT_EQ(challenge->m_lRound2.size(), 4);
    // The second quarter-final is the runner-up of group 2 against the third of group 1: the
    // tables read A1, A2, A5, A6 and A0, A3, A4, A8, hence A2 against A4.
    EXPECT_EQ(namesOf({challenge->m_lRound2[1].m_pTeam1, challenge->m_lRound2[1].m_pTeam2}), names("A2 A4"));

    // U18 placement round by the table of both groups: 1 v 2, 3 v 4 ...
    const uint16_t points[8] = {9, 3, 8, 1, 7, 6, 5, 4};  // B0 B3 B4 B7 | B1 B2 B5 B6
    // The joint table reads B0 9, B4 8, B1 7, B2 6, B5 5, B6 4, B3 3, B7 1. Neighbours meet, so
    // the first series is B0 against B4 and the last B3 against B7, even though each of these
    // pairs comes from one group.
    for (int i = 0; i < 8; ++i)
        addCompetitionRecord(summer->m_lParticipants.at(i), 63, 2020, points[i]);
    summer->m_iCurrentRound = ROUND_QUARTER_FINALS;
    summer->CalculateParticipants_U18SummerCup();
    ASSERT_EQ(summer->m_lRound2.size(), 4);
    EXPECT_EQ(namesOf({summer->m_lRound2[0].m_pTeam1, summer->m_lRound2[0].m_pTeam2}), names("B0 B4"));
    EXPECT_EQ(namesOf({summer->m_lRound2[3].m_pTeam1, summer->m_lRound2[3].m_pTeam2}), names("B3 B7"));
}

TEST(InvitationalCups, WorldCupByListPlacesWithSemiFinalsAndAFinal)
{
    NationalTeamWorld world;
    QList<CTeam*> n = world.addRankedTeams(9);
    CTournament* cup = startAt(TOURNAMENT_WORLD_CUP, 40);
    cup->CalculateParticipants_WorldCup();
    // The groups name fixed list places: 0, 1, 5, 6 here and 2, 3, 4, 7 in the second. N8, the
    // ninth team, is left out.
    EXPECT_EQ(namesOf(cup->m_lGroup1), names("N0 N1 N5 N6"));
    EXPECT_EQ(namesOf(cup->m_lGroup2), names("N2 N3 N4 N7"));
    callUp(n);
    // N6 is put on top of its group, ahead of N0, so the pairings below have to come from the
    // table and not from the list.
    rankGroup({n[6], n[0], n[1], n[5]}, 40);
    rankGroup({n[2], n[3], n[4], n[7]}, 40);
    cup->m_iCurrentRound = ROUND_SEMI_FINALS;
    cup->CalculateParticipants_WorldCup();
    ASSERT_EQ(cup->m_lRound1.size(), 2);
    // A group winner meets the runner-up of the other group: N6 against N3 and N2 against N0.
    EXPECT_EQ(namesOf({cup->m_lRound1[0].m_pTeam1, cup->m_lRound1[0].m_pTeam2}), names("N6 N3"));
    EXPECT_EQ(namesOf({cup->m_lRound1[1].m_pTeam1, cup->m_lRound1[1].m_pTeam2}), names("N2 N0"));
    for (int i : {1, 5, 4, 7})
        EXPECT_TRUE(released(n[i])) << i;
    // N3 beats N6 as the second team, N2 beats N0 as the first, and they meet in the final in the
    // order of their semi-finals.
    cup->m_lRound1[0].m_iWins2 = 1;
    cup->m_lRound1[1].m_iWins1 = 1;
    cup->m_iCurrentRound = ROUND_FINAL;
    cup->CalculateParticipants_WorldCup();
    // There is just the final and no bronze game, so the losing semi-finalists are released at
    // once, unlike at the Olympic Games.
    ASSERT_EQ(cup->m_lRound0.size(), 1);
    EXPECT_EQ(namesOf({cup->m_lRound0[0].m_pTeam1, cup->m_lRound0[0].m_pTeam2}), names("N3 N2"));
    EXPECT_TRUE(released(n[6]) && released(n[0]));
}

// Every routine at every round with too few national teams: no list is read past its end.
TEST(NationalTournamentParticipants, TooSmallFieldsLeaveTheListsEmpty)
{
    using Routine = void (CTournament::*)();
    // Pairs each tournament type with its routine. A new national-team routine is covered by this
    // test only once it has a row here.
    const QPair<int32_t, Routine> routines[] = {
        {40, &CTournament::CalculateParticipants_WorldCup},
        {41, &CTournament::CalculateParticipants_OlympicGames},
        {42, &CTournament::CalculateParticipants_OlympicQuali_1},
        {43, &CTournament::CalculateParticipants_OlympicQuali_2},
        {44, &CTournament::CalculateParticipants_OlympicQuali_3},
        {45, &CTournament::CalculateParticipants_WorldChampionship},
        {46, &CTournament::CalculateParticipants_WC_Div1A},
        {47, &CTournament::CalculateParticipants_WC_Div1B},
        {48, &CTournament::CalculateParticipants_WC_Div2A},
        {49, &CTournament::CalculateParticipants_WC_Div2B},
        {50, &CTournament::CalculateParticipants_WC_Div3},
        {51, &CTournament::CalculateParticipants_WorldChampionshipJunior},
        {52, &CTournament::CalculateParticipants_WC_Div1A_Junior},
        {53, &CTournament::CalculateParticipants_WC_Div1B_Junior},
        {54, &CTournament::CalculateParticipants_WC_Div2A_Junior},
        {55, &CTournament::CalculateParticipants_WC_Div2B_Junior},
        {56, &CTournament::CalculateParticipants_WC_Div3_Junior},
        {57, &CTournament::CalculateParticipants_WorldChampionshipU18},
        {58, &CTournament::CalculateParticipants_WC_Div1A_U18},
        {59, &CTournament::CalculateParticipants_WC_Div1B_U18},
        {60, &CTournament::CalculateParticipants_WC_Div2A_U18},
        {61, &CTournament::CalculateParticipants_WC_Div2B_U18},
        {62, &CTournament::CalculateParticipants_WC_Div3_U18},
        {63, &CTournament::CalculateParticipants_U18SummerCup},
        {64, &CTournament::CalculateParticipants_U17Challenge},
        {65, &CTournament::CalculateParticipants_FourNationTour},
        {69, &CTournament::CalculateParticipants_HomeNationCup},
        {70, &CTournament::CalculateParticipants_AsianNationsCup},
    };
    // Tries an empty world and one with three teams, fewer than the four that the smallest field
    // tested above needs.
    for (int teams : {0, 3}) {
        NationalTeamWorld world;
        QList<CTeam*> n = world.addRankedTeams(teams, 0);
        for (CTeam* team : n)
            team->ageLimit = 99;
        CTournament* feeding = startAt(42);
        // Holds one team in the pass with three and none in the empty world, where mid() simply
        // returns an empty list.
        feeding->m_lGroup1 = n.mid(0, 1);
        for (const auto& entry : routines) {
            SCOPED_TRACE(entry.first);
            CTournament* t = startAt(entry.first);
            // The feeding tournament and the host city below let the Olympic routines get past
            // their early exits, so that they reach the point where the teams are counted.
            t->m_lSubTournaments << feeding->m_iId;
            t->m_iHostCityId = teams > 0 ? n.first()->cityId : -1;
            // The same tournament goes through the rounds down to 0 without being reset. Each call
            // after the first therefore meets empty groups and earlier rounds without series, and
            // must add nothing to them.
            for (uint16_t round : {uint16_t(9), uint16_t(3), uint16_t(2), uint16_t(1), uint16_t(0)}) {
                t->m_iCurrentRound = round;
                (t->*entry.second)();
            }
            EXPECT_TRUE(t->m_lParticipants.isEmpty());
            EXPECT_TRUE(t->m_lRound2.isEmpty() && t->m_lRound1.isEmpty() && t->m_lRound0.isEmpty());
        }
    }
}

}  // namespace
