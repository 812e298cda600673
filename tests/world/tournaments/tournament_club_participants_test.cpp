// The cross-league club tournament's qualification, group draw and knockout rounds, the champions' final and
// the host's cup.
#include "world/tournaments/club_formats_test_helpers.h"
#include "support/mini_world.h"

#include <QtCore/QSet>
#include <gtest/gtest.h>

namespace {

using rkv_test::addCompetitionRecord;
using rkv_test::FormatWorld;
using rkv_test::idsOf;
using rkv_test::makeSeries;
using rkv_test::pairingsOf;

// Both the key given to addTournament and the one addCompetitionRecord files group points under,
// so the group tables find their records. The tournament type 81 is a separate argument that
// happens to have the same value.
constexpr int32_t kClubKey = 81;

// Returns a copy, so a result kept by a test survives the clearing of the cup's own lists.
// GroupByNumber is dereferenced unchecked: number must be 1 to 8.
QList<CTeam*> groupsOf(CTournament& t, int number)
{
    return *t.GroupByNumber(number);
}

TEST(ClubTournament, FixedGroupsOf2017)
{
    FormatWorld world(2017);
    CLeague* league = world.rankedLeague(6);
    const char* keys[] = {"TAP", "HCK", "ECE", "WOL", "XYZ", "STV"};
    // Clubs are placed by abbreviation key, not by rank: club 4 has the key XYZ and ends up in no
    // group, although it is active and has a league.
    for (int i = 0; i < 6; ++i)
        g_TeamList.at(i)->abbreviationKey = QString::fromLatin1(keys[i]);
    g_TeamList.at(2)->active = false;    // left out: group 1 stays short
    g_TeamList.at(3)->leagueId = -1;     // without a league, left out too
    CTournament* t = FormatWorld::addTournament(81, league->m_iId, kClubKey, QDate(2017, 8, 25));
    t->m_iCurrentRound = ROUND_GROUP_STAGE;
    t->CalculateParticipants_ClubChampionsCup();
    EXPECT_EQ(idsOf(t->m_lGroup1), QStringLiteral("0"));
    EXPECT_EQ(idsOf(t->m_lGroup2), QStringLiteral("1 5"));
    EXPECT_EQ(idsOf(t->m_lParticipants), QStringLiteral("0 1 5"));
    // The remaining groups must stay empty: the unplaced clubs 2, 3 and 4 are not used to fill
    // them.
    for (int number = 3; number <= 8; ++number)
        EXPECT_TRUE(groupsOf(*t, number).isEmpty());
}

// First-tier leagues A (clubs 0-9, Canadian) and B (10-19, American), challenger leagues C (20-25, Swedish)
// and D (26-31, Canadian). No coefficients and no playoffs yet: every order is the team-list order.
class ClubDrawTest : public testing::Test
{
protected:
    // The id ranges named above depend on the leagues being created in this order. A and D use
    // different cities of one nation, so a first-tier club and a challenger club can be
    // compatriots.
    ClubDrawTest()
    {
        const int cities[] = {0, 3, 5, 1};
        const int sizes[] = {10, 10, 6, 6};
        for (int l = 0; l < 4; ++l) {
            leagues[l] = world.rankedLeague(sizes[l]);
            for (CTeam* team : FormatWorld::teamsOf(leagues[l]))
                team->cityId = cities[l];
        }
        // The cup belongs to no single league (-1); its clubs come from the two league lists
        // filled below.
        cup = FormatWorld::addTournament(81, -1, kClubKey, QDate(2020, 8, 25));
        cup->m_lLeagues << leagues[0] << leagues[1];
        cup->m_lSecondLeagues << leagues[2] << leagues[3];
        cup->m_iCurrentRound = ROUND_GROUP_STAGE;
    }

    // Runs one group draw from a clean state and returns groups 1 to 8 in order. The same cup is
    // reused between calls, so groups and participants are emptied first, and reseeding each time
    // makes two draws with one seed comparable.
    QList<QList<CTeam*>> draw(uint32_t seed)
    {
        for (int number = 1; number <= 8; ++number)
            cup->GroupByNumber(number)->clear();
        cup->m_lParticipants.clear();
        g_Random.seed(seed);
        g_Random.reload();
        cup->CalculateParticipants_ClubChampionsCup();
        QList<QList<CTeam*>> groups;
        for (int number = 1; number <= 8; ++number)
            groups << groupsOf(*cup, number);
        return groups;
    }

    // Compares who qualified without regard to draw order. A set hides duplicates, so a test that
    // cares about them must also compare list sizes.
    static QSet<int> idSet(const QList<CTeam*>& teams)
    {
        QSet<int> ids;
        for (const CTeam* team : teams)
            ids.insert(team->id);
        return ids;
    }

    // Declared before the world, so the cities and nations exist before any club does and outlive
    // them all.
    rkv_test::MiniWorld geography;
    FormatWorld world;
    CLeague* leagues[4];
    CTournament* cup;
};

TEST_F(ClubDrawTest, PotsFromTheLeaguesAndANationSafeDraw)
{
    const QList<QList<CTeam*>> groups = draw(17);
    // Pot 1: A's first three and B's first; candidates A 3-5 and B 11-14; pot 4: C's first two and D's first.
    const QSet<int> expected = {0, 1, 2, 10, 3, 4, 5, 11, 12, 13, 14, 20, 21, 26};
    EXPECT_EQ(idSet(cup->m_lParticipants), expected);
    // The sets above would match even if a club were listed twice; only the list size shows it.
    // The places add up to 4 + 3 + 4 + 3 = 14.
    EXPECT_EQ(cup->m_lParticipants.size(), expected.size()) << "nobody twice";
    int inGroups = 0;
    for (const QList<CTeam*>& group : groups) {
        SCOPED_TRACE(idsOf(group).toStdString());
        EXPECT_LE(group.size(), 4);
        inGroups += group.size();
        // A newcomer never joins a compatriot in second or third place.
        for (int index = 2; index < group.size(); ++index)
            for (int earlier = 1; earlier < index; ++earlier)
                EXPECT_NE(group.at(index)->GetNation(), group.at(earlier)->GetNation());
    }
    // Every participant must have found a group: one left over by the nation rule would make this
    // sum smaller than 14.
    EXPECT_EQ(inGroups, expected.size());
    // Compares club pointers and their order within each group, not just the membership.
    EXPECT_EQ(draw(17), groups) << "the same seed draws the same groups";
}

// The champion's place comes out of A's share, not B's: A falls from six clubs to five, while B
// rises from five to six because 12-15 still follow 10.
TEST_F(ClubDrawTest, DefendingChampionTakesAPotOnePlace)
{
    FormatWorld::addFinishedEdition(81, -1, kClubKey, QDate(2019, 8, 25), g_TeamList.at(11), g_TeamList.at(0));
    draw(5);
    // B's 11 defends; A keeps two pot-1 places (0, 1) and its candidates move on to 2-4; B's candidates 12-15.
    const QSet<int> expected = {11, 0, 1, 10, 2, 3, 4, 12, 13, 14, 15, 20, 21, 26};
    EXPECT_EQ(idSet(cup->m_lParticipants), expected);
}

TEST_F(ClubDrawTest, PlayoffResultsComeBeforeTheTable)
{
    // Last season's playoffs of A (started in April): 7 beat 9 in the final, 8 and 6 lost the semi-finals.
    CTournament* previous = FormatWorld::addFinishedEdition(15, leagues[0]->m_iId, 15, QDate(2020, 4, 1),
                                                            g_TeamList.at(7), g_TeamList.at(9));
    previous->m_lRound1 << makeSeries(g_TeamList.at(7), g_TeamList.at(8), 4, 0)
                        << makeSeries(g_TeamList.at(9), g_TeamList.at(6), 4, 0);
    // This edition has no results and starts after the cup does, so A's order must still come from
    // the 2020 playoffs.
    FormatWorld::addTournament(15, leagues[0]->m_iId, 15, QDate(2021, 4, 1));  // this season's playoffs
    draw(9);
    // A's order: 7, 0, 1, 9, 6, 8 (6 placed better), 2, ...: pot 1 takes 7, 0, 1; candidates 9, 6, 8.
    const QSet<int> expected = {7, 0, 1, 10, 9, 6, 8, 11, 12, 13, 14, 20, 21, 26};
    EXPECT_EQ(idSet(cup->m_lParticipants), expected);
}

// Eight groups of four clubs of one playable league; group 8 plays in a league that is not playable.
class ClubKnockoutTest : public testing::Test
{
protected:
    // Clubs 0-27 are in the playable league and 28-31 in the other. Group number is id / 4 + 1 and
    // points are (id % 4) * 3, so club 13 is in group 4 with 3 points. The single player per
    // roster shows later which clubs gave their players back.
    ClubKnockoutTest()
    {
        CLeague* league = world.rankedLeague(28);
        CLeague* small = world.rankedLeague(4);
        small->m_bPlayable = false;
        cup = FormatWorld::addTournament(81, -1, kClubKey, QDate(2020, 8, 25));
        cup->m_lLeagues << league << small;
        for (int id = 0; id < 32; ++id) {
            CTeam* team = g_TeamList.at(id);
            cup->GroupByNumber(id / 4 + 1)->append(team);
            cup->m_lParticipants.append(team);
            // In every group the last listed club tops the table.
            addCompetitionRecord(team, kClubKey, 2020, uint16_t((id % 4) * 3));
            team->franchiseRoster.append(world.addPlayer(id));
        }
    }

    // One routine builds every round and picks it by m_iCurrentRound. Call it from the
    // eighth-finals down to the final, since each round takes its teams from the series or tables
    // of the one before.
    void advance(uint16_t round)
    {
        cup->m_iCurrentRound = round;
        cup->CalculateParticipants_ClubChampionsCup();
    }

    FormatWorld world;
    CTournament* cup;
};

TEST_F(ClubKnockoutTest, RoundsFromTheGroupTablesToTheFinal)
{
    // Fixes the draw for repeatability; the checks below hold for whatever pairing comes out.
    g_Random.seed(3);
    advance(ROUND_EIGHTH_FINALS);
    // The group list itself is re-sorted into table order, from 0 1 2 3 to 3 2 1 0.
    EXPECT_EQ(idsOf(cup->m_lGroup1), QStringLiteral("3 2 1 0"));
    ASSERT_EQ(cup->m_lRound3.size(), 8);
    QSet<int> winners, runnersUp;
    for (const TournamentSeries& series : cup->m_lRound3) {
        ASSERT_TRUE(series.m_pTeam1 && series.m_pTeam2);
        EXPECT_EQ(series.m_pTeam1->id % 4, 3) << "a group winner first";
        EXPECT_EQ(series.m_pTeam2->id % 4, 2) << "a runner-up second";
        winners.insert(series.m_pTeam1->id);
        runnersUp.insert(series.m_pTeam2->id);
    }
    // Eight different ids on each side prove that no group's club was drawn twice.
    EXPECT_EQ(winners.size(), 8);
    EXPECT_EQ(runnersUp.size(), 8);
    // Out of the group stage: only the clubs of the league that is not playable give their players back.
    EXPECT_TRUE(g_TeamList.at(28)->franchiseRoster.isEmpty());
    EXPECT_TRUE(g_TeamList.at(29)->franchiseRoster.isEmpty());
    EXPECT_EQ(g_TeamList.at(31)->franchiseRoster.size(), 1);
    EXPECT_EQ(g_TeamList.at(0)->franchiseRoster.size(), 1);

    // Group winners go on; seeding by the group-stage counters: the four lowest ids are seeded.
    for (TournamentSeries& series : cup->m_lRound3)
        series.m_iWins1 = 1;
    // Seeding reads these counters, not the competition records that ranked the groups. The
    // winners 3, 7, ..., 31 get 97, 93, ..., 69 points, so 3, 7, 11 and 15 are seeded and 19, 23,
    // 27 and 31 are not, which is why 16 separates them.
    for (int id = 0; id < 32; ++id)
        g_TeamList.at(id)->summaryStatLine.points = uint16_t(100 - id);
    advance(ROUND_QUARTER_FINALS);
    ASSERT_EQ(cup->m_lRound2.size(), 4);
    for (const TournamentSeries& series : cup->m_lRound2) {
        ASSERT_TRUE(series.m_pTeam1 && series.m_pTeam2);
        EXPECT_LT(series.m_pTeam1->id, 16);
        EXPECT_GT(series.m_pTeam2->id, 16);
    }
    for (TournamentSeries& series : cup->m_lRound2)
        series.m_iWins2 = 1;  // the unseeded clubs win
    advance(ROUND_SEMI_FINALS);
    ASSERT_EQ(cup->m_lRound1.size(), 2);
    // The lower id has the higher counter and so comes first, also among the clubs that were
    // unseeded a round earlier.
    EXPECT_TRUE(cup->m_lRound1[0].m_pTeam1->id < cup->m_lRound1[0].m_pTeam2->id);
    // One semi-final goes to team 1 and the other to team 2, so the final has to read the results
    // rather than copy one side.
    cup->m_lRound1[0].m_iWins1 = 1;
    cup->m_lRound1[1].m_iWins2 = 1;
    advance(ROUND_FINAL);
    ASSERT_EQ(cup->m_lRound0.size(), 1);
    EXPECT_EQ(cup->m_lRound0[0].m_pTeam1, cup->m_lRound1[0].m_pTeam1);
    EXPECT_EQ(cup->m_lRound0[0].m_pTeam2, cup->m_lRound1[1].m_pTeam2);
    EXPECT_EQ(cup->m_lRound0[0].m_pTeam1->franchiseRoster.size(), 1) << "finalists keep their players";
    EXPECT_EQ(cup->m_lRound0[0].m_pTeam2->franchiseRoster.size(), 1);
}

// Groups 1 and 2 are full, group 3 has one club and the rest are empty. That gives three group
// winners, so 8 - 3 = 5 series have no team 1.
TEST_F(ClubKnockoutTest, ShortGroupsLeaveOpenSeries)
{
    for (int number = 4; number <= 8; ++number)
        cup->GroupByNumber(number)->clear();
    cup->m_lGroup3 = {g_TeamList.at(8)};
    advance(ROUND_EIGHTH_FINALS);
    EXPECT_EQ(cup->m_lRound3.size(), 8);
    int open = 0;
    for (const TournamentSeries& series : cup->m_lRound3)
        open += series.m_pTeam1 ? 0 : 1;
    EXPECT_EQ(open, 5);
    // No series has been played, and many have open places; the later rounds must still be built
    // at their full size.
    advance(ROUND_QUARTER_FINALS);
    advance(ROUND_SEMI_FINALS);
    advance(ROUND_FINAL);
    EXPECT_EQ(cup->m_lRound0.size(), 1);
    advance(7);  // a round the format does not have
    EXPECT_EQ(cup->m_lRound0.size(), 1);
}

// A league of eight clubs whose members win finished competitions; the cups under test take their
// teams from those editions.
class ChampionsCupTest : public testing::Test
{
protected:
    ChampionsCupTest() { world.rankedLeague(8); }

    // A competition whose edition of this calendar year was won by `champion` against `finalist`.
    static int32_t competition(int32_t key, int champion, int finalist, int year = 2020)
    {
        return FormatWorld::addFinishedEdition(15, 0, key, QDate(year, 4, 1), g_TeamList.at(champion),
                                               g_TeamList.at(finalist))
            ->m_iId;
    }

    FormatWorld world;
};

TEST_F(ChampionsCupTest, FinalOfTwoChampions)
{
    CTournament* t = FormatWorld::addTournament(78);
    // The id 99 contributes no champion, and the pairing follows the order of the list.
    t->m_lSubTournaments << competition(1, 1, 5) << competition(2, 2, 6) << 99;
    t->CalculateParticipants_ChampionsFinal();
    EXPECT_EQ(pairingsOf(t->m_lRound0), QStringLiteral("1-2"));

    CTournament* lastYear = FormatWorld::addTournament(97);
    // The second edition was won in 2019, so only club 1 would qualify. The series is then left
    // with both places open, not as 1-_.
    lastYear->m_lSubTournaments << competition(3, 1, 5) << competition(4, 3, 6, 2019);
    lastYear->CalculateParticipants_Type78();
    EXPECT_EQ(pairingsOf(lastYear->m_lRound0), QStringLiteral("_-_")) << "only one edition of this year";

    CTournament* twice = FormatWorld::addTournament(78);
    twice->m_lSubTournaments << competition(5, 4, 5) << competition(6, 4, 6);
    twice->CalculateParticipants_ChampionsFinal();
    EXPECT_EQ(pairingsOf(twice->m_lRound0), QStringLiteral("_-_")) << "a club never meets itself";

    CTournament* notFinal = FormatWorld::addTournament(78);
    notFinal->m_iCurrentRound = ROUND_SEMI_FINALS;
    notFinal->CalculateParticipants_ChampionsFinal();
    // Outside the final nothing is appended at all, unlike the cases above, where a series with
    // two open places exists.
    EXPECT_TRUE(notFinal->m_lRound0.isEmpty());
}

TEST_F(ChampionsCupTest, HostCupRoundRobinSemiFinalAndFinal)
{
    CTournament* t = FormatWorld::addTournament(38, 0, 38, QDate(2020, 12, 20));
    t->m_pHostTeam = g_TeamList.at(1);
    // The host, club 1, also won the first competition, so its beaten finalist 3 takes that place.
    // The champions 2 and 4 follow in list order.
    t->m_lSubTournaments << competition(1, 1, 3) << competition(2, 2, 6) << competition(3, 4, 7);
    t->m_iCurrentRound = ROUND_GROUP_STAGE;
    t->CalculateParticipants_HostCup();
    EXPECT_EQ(idsOf(t->m_lParticipants), QStringLiteral("1 3 2 4")) << "the host's beaten finalist comes instead";

    // Indexed by club id; entry 0 is only a filler.
    const uint16_t points[] = {0, 3, 6, 9, 1};  // table 3, 2, 1, 4
    for (int id = 1; id <= 4; ++id)
        addCompetitionRecord(g_TeamList.at(id), 38, 2020, points[id]);
    t->m_iCurrentRound = ROUND_SEMI_FINALS;
    t->CalculateParticipants_HostCup();
    // The table leader 3 gets a series without an opponent, second meets third, and the last club
    // 4 is out.
    EXPECT_EQ(pairingsOf(t->m_lRound1), QStringLiteral("3-_ 2-1"));
    // Only the played semi-final needs a result: club 3 reaches the final although its own series
    // has no wins.
    t->m_lRound1[1].m_iWins2 = 1;
    t->m_iCurrentRound = ROUND_FINAL;
    t->CalculateParticipants_HostCup();
    EXPECT_EQ(pairingsOf(t->m_lRound0), QStringLiteral("3-1"));

    // Uses key 39, so the points filed under 38 do not count in its table.
    CTournament* small = FormatWorld::addTournament(38, 0, 39, QDate(2020, 12, 20));
    small->m_lSubTournaments << competition(4, 5, 6);
    small->m_iCurrentRound = ROUND_GROUP_STAGE;
    small->CalculateParticipants_HostCup();
    EXPECT_EQ(idsOf(small->m_lParticipants), QStringLiteral("5")) << "no host: the champions only";
    small->m_iCurrentRound = ROUND_SEMI_FINALS;
    small->CalculateParticipants_HostCup();
    // With a single club the second semi-final is still created, with both places open, and the
    // final then keeps an open place for its winner.
    EXPECT_EQ(pairingsOf(small->m_lRound1), QStringLiteral("5-_ _-_"));
    small->m_iCurrentRound = ROUND_FINAL;
    small->CalculateParticipants_HostCup();
    EXPECT_EQ(pairingsOf(small->m_lRound0), QStringLiteral("5-_"));
}

}  // namespace
