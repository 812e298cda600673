// Tests of the world queries: nickname draw, random states and cities, free region ids, distances, name searches.
#include "database/world_queries.h"

#include "ai/trade_offer.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/mini_world.h"
#include "support/test_files.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/name_table.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/region.h"
#include "world/state.h"
#include "world/teams/team.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The tests write and remove the nickname file at this path, which is the one drawTeamNickname
// reads.
QString nicknameFilePath()
{
    return QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("database/nick_names.txt"));
}

// The generator started afresh from the seed.
void restart(uint32_t seed)
{
    g_Random.seed(seed);
    g_Random.reload();
}

// The position the next draw of the generator restarted from `seed` picks among `count` entries; the generator
// is left restarted, so the code under test makes that same draw.
int drawnPosition(uint32_t seed, int count)
{
    // The draw is scaled by the count and cut to an integer: with 3 entries, 0.5 gives 1.5 and so
    // position 1. The code under test has to scale its draw the same way and make it first;
    // otherwise the predicted position is wrong.
    restart(seed);
    const int position = int(double(count) * g_Random.rand());
    restart(seed);
    return position;
}

TEST(TeamNicknameDraw, TakesTheFirstFieldOfADrawnLineAndNothingFromAMissingFile)
{
    // The text covers three line shapes: a second field after a comma, a Windows line end that
    // must not stay in the name, and an empty line. The empty line counts as an entry, so the draw
    // is among three.
    ASSERT_TRUE(rkv_test::writeTestFile(nicknameFilePath(), "Lynx,12\r\nOtters\n\n"));
    const QStringList expected = {QStringLiteral("Lynx"), QStringLiteral("Otters"), QString()};
    QSet<QString> seen;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const int position = drawnPosition(seed, expected.size());
        const QString drawn = drawTeamNickname();
        EXPECT_EQ(drawn, expected.value(position)) << "seed " << seed;
        seen.insert(drawn);
    }
    EXPECT_EQ(seen.size(), 3);  // each line can come out, the empty one too

    ASSERT_TRUE(QFile::remove(nicknameFilePath()));
    // The first number of the sequence is thrown away and the second kept. If drawTeamNickname
    // uses exactly one number even without a file, the next draw after it must equal that second
    // number.
    restart(7);
    g_Random.rand();
    const double next = g_Random.rand();
    restart(7);
    EXPECT_EQ(drawTeamNickname(), QString());
    EXPECT_EQ(g_Random.rand(), next);  // the draw is made all the same
    EXPECT_EQ(drawTeamNicknameFrom(QStringLiteral("/nonexistent/nick_names.txt")), QString());
}

// Three leagues (0 playable level 1.0, 1 playable level 0.6 but not in use, 2 not playable level 0.3) and five
// clubs: 0 and 1 in league 0 (1 not active), 2 in league 1, 3 in league 2, 4 without a league.
class TeamLeagueQueriesTest : public ::testing::Test
{
protected:
    // Ids match the positions in the lists, so clubs and leagues can be named by either. Club 4
    // has league id -1, which stands for no league. The lists receive pointers to the fixture's
    // own arrays and own nothing.
    void SetUp() override
    {
        const struct { bool playable, active; double level; } leagues[3] = {{true, true, 1.0}, {true, false, 0.6},
                                                                            {false, true, 0.3}};
        for (int i = 0; i < 3; ++i) {
            m_leagues[i].m_iId = i;
            m_leagues[i].m_bPlayable = leagues[i].playable;
            m_leagues[i].m_bActive = leagues[i].active;
            m_leagues[i].m_dLevel = leagues[i].level;
            g_LeagueList << &m_leagues[i];
        }
        const int leagueOf[5] = {0, 0, 1, 2, -1};
        // Clubs 0 and 3 share a key, to test which one is found first; club 2 differs from them
        // only in case.
        const char* const keys[5] = {"HCP", "OLD", "hcp", "HCP", "FAR"};
        for (int i = 0; i < 5; ++i) {
            m_teams[i].id = i;
            m_teams[i].leagueId = leagueOf[i];
            m_teams[i].abbreviationKey = QString::fromLatin1(keys[i]);
            g_TeamList << &m_teams[i];
        }
        m_teams[1].active = false;
    }
    // The lists are cleared without deleting, as their entries are array members of the fixture or
    // locals of a test. Leaving them filled would hand dangling pointers to the next test.
    void TearDown() override
    {
        g_LeagueList.clear();
        g_TeamList.clear();
        g_TradeOfferList.clear();
    }
    CLeague m_leagues[3];
    CTeam m_teams[5];
};

TEST_F(TeamLeagueQueriesTest, TeamsByKeyAndInLists)
{
    EXPECT_EQ(findTeamByAbbreviationKey(QStringLiteral("HCP")), &m_teams[0]);  // the first of two
    EXPECT_EQ(findTeamByAbbreviationKey(QStringLiteral("hcp")), &m_teams[2]);  // case counts
    EXPECT_EQ(findTeamByAbbreviationKey(QStringLiteral("XYZ")), nullptr);
    EXPECT_TRUE(isTeamInList(3, {&m_teams[1], &m_teams[3]}));
    EXPECT_FALSE(isTeamInList(0, {&m_teams[1], &m_teams[3]}));
    EXPECT_FALSE(isTeamInList(0, {}));
}

TEST_F(TeamLeagueQueriesTest, PlayableLevelsAndCounts)
{
    // League 2 has the lowest level, 0.3, but is not playable and is passed over.
    EXPECT_DOUBLE_EQ(lowestPlayableLevel(), 0.6);  // the league out of use counts here
    EXPECT_EQ(countPlayableTeams(), 2);            // clubs 0 and 2: club 1 is not active, 3 and 4 not playable
    // The league count differs from the club count: league 1 is not in use and is left out here,
    // although its club 2 was counted above.
    EXPECT_EQ(countPlayableLeagues(), 1);
    m_leagues[1].m_bPlayable = false;
    // The only playable league left has level 1.5, yet the answer is 1.0. The result never rises
    // above 1.0, which is also what comes back when no league is playable.
    m_leagues[0].m_dLevel = 1.5;
    EXPECT_DOUBLE_EQ(lowestPlayableLevel(), 1.0);
    m_leagues[0].m_bPlayable = false;
    EXPECT_DOUBLE_EQ(lowestPlayableLevel(), 1.0);
    EXPECT_EQ(countPlayableTeams(), 0);
}

TEST_F(TeamLeagueQueriesTest, NationsLeaguesAndTheCommissioner)
{
    m_leagues[0].m_nNationIndex = 2;  // playable, in use
    m_leagues[1].m_nNationIndex = 3;  // playable, not in use
    m_leagues[2].m_nNationIndex = 3;  // in use, not playable
    m_leagues[2].m_bGeneric = true;
    m_leagues[1].m_bGeneric = true;
    struct Case { int nation; bool playableOnly; bool expected; };
    // With playableOnly set, one league must be both playable and in use. Nation 3 has a league of
    // each kind but none that is both, so it passes without the flag and fails with it.
    const Case cases[] = {{2, false, true}, {2, true, true}, {3, false, true}, {3, true, false}, {4, false, false}};
    for (const Case& c : cases)
        EXPECT_EQ(nationHasLeague(c.nation, c.playableOnly), c.expected) << c.nation << c.playableOnly;
    // Leagues 1 and 2 are both generic, yet only one of them counts, so being generic is not
    // sufficient.
    EXPECT_EQ(countOtherLeagues(), 1);

    CPersonal staff[3];
    g_PersonalList << &staff[0] << &staff[1] << &staff[2];
    EXPECT_EQ(findCommissionerModePerson(), nullptr);
    // Two people carry the flag to show that the first in list order is returned. Without a
    // flagged person the result is null.
    staff[1].commissionerMode = true;
    staff[2].commissionerMode = true;
    EXPECT_EQ(findCommissionerModePerson(), &staff[1]);
    // TearDown does not clear this list, so the test must do it before its local staff array goes
    // out of scope.
    g_PersonalList.clear();
}

TEST_F(TeamLeagueQueriesTest, PlayersATeamHolds)
{
    CPlayer players[5];
    const int organisation[5] = {0, -1, 2, 0, 2};
    for (int i = 0; i < 5; ++i) {
        players[i].id = i;
        players[i].FranchiseId = organisation[i];
        g_PlayerList << &players[i];
    }
    players[3].retired = true;
    players[2].SetLeagueRightsTeam(0, 0);  // club 0 plays in league 0
    players[4].SetLeagueRightsTeam(0, 3);
    struct Case { int team; int kind; QVector<int32_t> expected; };
    // Kind -2 lists the players whose FranchiseId is the team: club 0 gets only player 0 because
    // player 3 is retired, and -1 finds the player without a club. Kind -7 goes by league rights
    // instead and finds player 2 for club 0, though his FranchiseId is 2. An unknown team and the
    // kind -1 give empty lists.
    const Case cases[] = {{0, -2, {0}}, {-1, -2, {1}}, {2, -2, {2, 4}}, {0, -7, {2}},
                          {99, -7, {}}, {0, -1, {}}};
    for (const Case& c : cases)
        EXPECT_EQ(teamPlayerIndexes(c.team, c.kind), c.expected) << c.team << " " << c.kind;
    g_PlayerList.clear();
}

TEST_F(TeamLeagueQueriesTest, TradeOffersNamingThePlayerAreCancelled)
{
    CPlayer player;
    player.id = 42;
    // The offers differ in which list names player 42 and in their status. Offer 3 shows that even
    // a refused offer is moved to closed, offer 2 keeps the status it was created with, and offer
    // 4 stays agreed because it names another player.
    TradeOffer offers[5];
    offers[0].proposerPlayers = {42};
    offers[1].partnerPlayers = {7, 42};
    offers[2].proposerRights = {42};  // the rights lists are not searched
    offers[3].status = TRADE_STATUS_REFUSED;
    offers[3].proposerPlayers = {42};
    offers[4].status = TRADE_STATUS_AGREED;
    offers[4].partnerPlayers = {7};
    for (TradeOffer& offer : offers)
        g_TradeOfferList << &offer;
    player.CancelTradeOffers(QString(), false);  // a side's lists only, as a draft or a waiver claim asks
    const uint16_t expected[5] = {TRADE_STATUS_CLOSED, TRADE_STATUS_CLOSED, TRADE_STATUS_NEW, TRADE_STATUS_CLOSED,
                                  TRADE_STATUS_AGREED};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(offers[i].status, expected[i]) << i;
}

class WorldQueriesTest : public ::testing::Test
{
protected:
    // A fresh world is built for each test, so a test may change populations, ids or states
    // without putting them back.
    rkv_test::MiniWorld world;
};

TEST_F(WorldQueriesTest, RandomStateOfNationFallsBackToNation174ThenNone)
{
    // Canada (nation 0) has states 0 and 1; Sweden (2) state 3; nation 4 none.
    struct Case { int nation; QList<int> states; };
    const Case cases[] = {{0, {0, 1}}, {2, {3}}};
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            const int position = drawnPosition(seed, c.states.size());
            // The second argument of value() covers a draw at the very top of the range: with two
            // states, a position of 2 would lie past the end and stands for the last state.
            EXPECT_EQ(randomStateOfNation(c.nation), c.states.value(position, c.states.last())) << c.nation;
        }
    }
    // Nation 4 has no states and there is no state of nation 174 yet, so nothing can be picked.
    EXPECT_EQ(randomStateOfNation(4), -1);

    auto* fallback = new State;  // deleted with the mini world
    fallback->nationIndex = 174;
    g_StateList << fallback;
    EXPECT_EQ(randomStateOfNation(4), 4);
    EXPECT_EQ(randomStateOfNation(-1), 4);
    // A nation with states of its own does not use the fallback: the result stays 0 or 1.
    EXPECT_EQ(randomStateOfNation(0) < 2, true);
}

TEST_F(WorldQueriesTest, RandomCityOfStateFollowsThePopulations)
{
    // Québec (state 0) holds Montréal (0) and Quebec City (1).
    world.montreal->population = 3;
    world.quebecCity->population = 1;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        // The populations add up to 4, so the draw is among four people: positions 0 to 2 fall to
        // Montréal and 3 to Quebec City.
        const int position = drawnPosition(seed, 4);
        EXPECT_EQ(randomCityOfState(0), position < 3 ? 0 : 1) << seed;
    }
    // With nobody living in the state no city can be picked, and the answer is the same as for a
    // state that does not exist.
    world.montreal->population = 0;
    world.quebecCity->population = 0;
    EXPECT_EQ(randomCityOfState(0), -1);
    EXPECT_EQ(randomCityOfState(42), -1);
}

TEST_F(WorldQueriesTest, FirstFreeRegionIdIsTheSmallestUnused)
{
    struct Case { QList<int> ids; int expected; };
    // The ids need not be in order, and negative ones do not count: {-1, 0, 5} gives 1, the first
    // gap from 0 up.
    const Case cases[] = {{{1, 2, 3}, 0}, {{0, 1, 3}, 2}, {{2, 0, 1}, 3}, {{-1, 0, 5}, 1}};
    for (const Case& c : cases) {
        for (int i = 0; i < c.ids.size(); ++i)
            g_RegionList.at(i)->id = c.ids.at(i);
        EXPECT_EQ(firstFreeRegionId(), c.expected);
    }
    QList<Region*> full;
    // The ids 0 to 9998 are all taken here, and the search answers -1 instead of going on to 9999.
    for (int id = 0; id < 9999; ++id) {
        full << new Region;
        full.last()->id = id;
    }
    // The world's own list is kept aside and put back afterwards, so that the fixture does not end
    // up holding the regions deleted below.
    const QList<Region*> own = g_RegionList;
    g_RegionList = full;
    EXPECT_EQ(firstFreeRegionId(), -1);
    g_RegionList = own;
    qDeleteAll(full);
}

TEST(GreatCircleDistance, HaversineKilometres)
{
    struct Case { double lat1, lon1, lat2, lon2, km; };
    // The expected values fit an earth radius of about 6372.8 km: half the circumference is pi
    // times that, 20020.7, and a quarter is half as much again. Another radius would fail the long
    // distances, which allow only 0.1 km.
    const Case cases[] = {
        {45.5, -73.6, 45.5, -73.6, 0.0},
        {0.0, 0.0, 0.0, 180.0, 20020.7},
        {90.0, 0.0, -90.0, 0.0, 20020.7},
        {0.0, 0.0, 0.0, 90.0, 10010.3},
        {59.33, 18.07, 60.17, 24.94, 395.9},  // Stockholm to Helsinki
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(greatCircleDistance(c.lat1, c.lon1, c.lat2, c.lon2), c.km, 0.1) << c.lat2 << "," << c.lon2;
        // Swapping the two points must not change the distance.
        EXPECT_NEAR(greatCircleDistance(c.lat2, c.lon2, c.lat1, c.lon1), c.km, 0.1);
    }
}

TEST(SeasonDates, ASeasonRunsFromJulyToJune)
{
    struct Case { QDate date; int season; bool inside; };
    // A season is named by the year it starts in, so 2017 covers 1 July 2017 to 30 June 2018, both
    // included. 29 February 2018 does not exist, which makes that QDate invalid, and an invalid or
    // null date lies in no season.
    const Case cases[] = {
        {QDate(2017, 7, 1), 2017, true},   {QDate(2018, 6, 30), 2017, true},  {QDate(2017, 6, 30), 2017, false},
        {QDate(2018, 7, 1), 2017, false},  {QDate(2018, 2, 29), 2017, false}, {QDate(2020, 2, 29), 2019, true},
        {QDate(), 2017, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isDateInSeason(c.date, int16_t(c.season)), c.inside) << c.date.toString().toStdString();
}

// Players and staff named through a name table of their own.
class NameSearchTest : public ::testing::Test
{
protected:
    // The global lists only borrow their entries. The people belong to m_players and m_staff, and
    // the name entries to m_names.
    void TearDown() override
    {
        g_PlayerList.clear();
        g_RetiredPlayerList.clear();
        g_PersonalList.clear();
        qDeleteAll(m_names);
    }
    NameEntry* name(const QString& text)
    {
        m_names.push_back(new NameEntry);
        m_names.back()->name = text;
        return m_names.back();
    }
    template <typename T>
    T* named(std::vector<std::unique_ptr<T>>& owner, const QString& first, const QString& last)
    {
        // The people are held by pointer, so the addresses returned earlier stay valid when the
        // vector grows.
        owner.push_back(std::make_unique<T>());
        T* person = owner.back().get();
        // The first name is entered before the last, so m_names holds them in pairs; a later test
        // counts on that order.
        person->SetFirstName(name(first));
        person->SetLastName(name(last));
        return person;
    }
    QList<NameEntry*> m_names;
    std::vector<std::unique_ptr<CPlayer>> m_players;
    std::vector<std::unique_ptr<CPersonal>> m_staff;
};

TEST_F(NameSearchTest, PlayerSearchIgnoresAccentsAndCaseAndMarksTheRetired)
{
    CPlayer* jose = named(m_players, QStringLiteral("José"), QStringLiteral("Ruiz"));
    CPlayer* joseph = named(m_players, QStringLiteral("JOSEPH"), QStringLiteral("Moore"));
    CPlayer* other = named(m_players, QStringLiteral("Erik"), QStringLiteral("Lund"));
    CPlayer* freeSlot = named(m_players, QStringLiteral("Jose"), QStringLiteral("Gone"));
    // His name would match "jose" exactly, so his absence from the results shows that free slots
    // are skipped.
    freeSlot->SetSlotFree(true);
    CPlayer* retired = named(m_players, QStringLiteral("Jöse"), QStringLiteral("Åberg"));
    g_RetiredPlayerList << retired;
    g_PlayerList << jose << other << joseph << freeSlot;
    // The flag starts at a value the search does not produce, so the 0 and 1 checked at the end
    // must have been written by it.
    for (CPlayer* p : {jose, joseph, retired})
        p->SortFlag = 9;

    struct Case { QString text; bool withRetired; QList<CPlayer*> expected; };
    // The text may match anywhere in the full name, so "jose" also finds Joseph. "é r" is folded
    // to "e r" and matches across the space in "jose ruiz". Active players come in list order,
    // with the retired after them.
    const Case cases[] = {
        {QStringLiteral("jose"), false, {jose, joseph}},
        {QStringLiteral("jose"), true, {jose, joseph, retired}},
        {QStringLiteral("JOSÉ"), false, {jose, joseph}},
        {QStringLiteral("aberg"), true, {retired}},
        {QStringLiteral("é r"), false, {jose}},  // across first and last name
        {QStringLiteral("nobody"), true, {}},
    };
    for (const Case& c : cases) {
        QList<CPlayer*> found;
        searchPlayersByName(found, c.text, c.withRetired);
        EXPECT_EQ(found, c.expected) << c.text.toStdString();
    }
    EXPECT_EQ(jose->SortFlag, 0);
    EXPECT_EQ(joseph->SortFlag, 0);
    EXPECT_EQ(retired->SortFlag, 1);
    EXPECT_EQ(stripDiacritics(QStringLiteral("Åke Šťastný")), QStringLiteral("Ake Stastny"));
}

// The folded names are kept between searches; a new name, an edited name entry, another player at the same place
// of the list and a shorter list are each seen by the next search.
TEST_F(NameSearchTest, ASearchSeesEveryNameChangeSinceTheLastOne)
{
    CPlayer* first = named(m_players, QStringLiteral("Åke"), QStringLiteral("Berg"));
    CPlayer* second = named(m_players, QStringLiteral("Lars"), QStringLiteral("Holm"));
    g_PlayerList << first << second;
    const auto search = [](const QString& text) {
        QList<CPlayer*> found;
        searchPlayersByName(found, text, false);
        return found;
    };
    // This first search fills the kept names; without it the later steps would not test whether an
    // outdated one is noticed.
    EXPECT_EQ(search(QStringLiteral("ake")), QList<CPlayer*>{first});
    first->SetLastName(name(QStringLiteral("Ström")));  // a new name
    EXPECT_EQ(search(QStringLiteral("berg")), QList<CPlayer*>{});
    EXPECT_EQ(search(QStringLiteral("ake strom")), QList<CPlayer*>{first});
    // The entries so far are Åke, Berg, Lars, Holm and Ström, so size 5 minus 2 is index 3, Holm.
    // The player still points at the same entry, so comparing pointers alone would miss this
    // change.
    m_names.at(m_names.size() - 2)->name = QStringLiteral("Höglund");  // Holm's entry edited in place
    EXPECT_EQ(search(QStringLiteral("hoglund")), QList<CPlayer*>{second});
    CPlayer* third = named(m_players, QStringLiteral("Mats"), QStringLiteral("Eklöf"));
    g_PlayerList[0] = third;  // another player at the first place
    EXPECT_EQ(search(QStringLiteral("eklof")), QList<CPlayer*>{third});
    // The player who was replaced must no longer be found under his old name.
    EXPECT_EQ(search(QStringLiteral("ake")), QList<CPlayer*>{});
    g_PlayerList.removeLast();
    // An empty text matches everybody, so the result shows exactly who is left in the list.
    EXPECT_EQ(search(QString()), QList<CPlayer*>{third});
}

// Unlike the player search, this one folds case but not accents: "JOSE" finds Joseph and not José,
// and "josé" finds only José.
TEST_F(NameSearchTest, StaffSearchKeepsAccents)
{
    CPersonal* jose = named(m_staff, QStringLiteral("José"), QStringLiteral("Ruiz"));
    CPersonal* joseph = named(m_staff, QStringLiteral("Joseph"), QStringLiteral("Moore"));
    g_PersonalList << jose << joseph;
    QList<CPersonal*> found;
    searchStaffByName(found, QStringLiteral("JOSE"));
    EXPECT_EQ(found, QList<CPersonal*>{joseph});
    // The list is emptied so that the second check sees only what the second search found.
    found.clear();
    searchStaffByName(found, QStringLiteral("josé"));
    EXPECT_EQ(found, QList<CPersonal*>{jose});
}

}  // namespace
