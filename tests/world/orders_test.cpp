// The list orders of the world: club, tournament, league, nation, person, calendar and record-book orders.
#include "world/leagues/league_test_helpers.h"
#include "support/mini_world.h"

#include "news/message.h"
#include "world/beard_style.h"
#include "world/city.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league_event.h"
#include "world/leagues/standings_order.h"
#include "world/nation.h"
#include "world/orders/calendar_orders.h"
#include "world/orders/league_orders.h"
#include "world/orders/nation_orders.h"
#include "world/orders/person_orders.h"
#include "world/orders/record_orders.h"
#include "world/orders/team_orders.h"
#include "world/orders/tournament_orders.h"
#include "world/players/player_game_attributes.h"
#include "world/record_book.h"
#include "world/stat_lines.h"
#include "world/tournaments/tournament.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Sorts a copy of the list with the order (unstable, as the callers may) and gives it back.
template <class T, class Order>
QList<T> sorted(QList<T> list, Order order)
{
    // The list arrives as a copy, so a test can sort the same list under several orders. std::sort
    // may swap tied items, so an expected result can fix just those places that the order decides.
    std::sort(list.begin(), list.end(), order);
    return list;
}

QStringList fullNames(const QList<CTeam*>& teams)
{
    // Turning the pointers into names makes a failed comparison readable; a null club becomes a
    // text and so can be checked for its place.
    QStringList names;
    for (const CTeam* team : teams)
        names.append(team ? team->GetFullName() : QStringLiteral("(null)"));
    return names;
}

// ---- Club orders ----

class TeamOrdersTest : public ::testing::Test
{
protected:
    CLeague* leagueOfLevel(double level)
    {
        CLeague* league = world.addLeague();
        league->m_dLevel = level;
        return league;
    }
    CTeam* club(const QString& name, int32_t leagueId = -1)
    {
        // A club made with the default -1 has no league, which the league orders treat as a case
        // of its own.
        CTeam* team = world.addTeam(leagueId);
        team->name = name;
        return team;
    }
    rkv_test::LeagueWorld world;
};

TEST_F(TeamOrdersTest, FarmClubsGoByTheirLeaguesLevelThenByNameAndClubsWithoutALeagueGoLast)
{
    const CLeague* top = leagueOfLevel(1.0);
    const CLeague* lower = leagueOfLevel(0.6);
    g_LeagueList.append(nullptr);  // an empty entry of the league list
    // League ids serve as positions in g_LeagueList, so this index names an entry that exists but
    // holds null, while 99 lies past the end.
    const int32_t emptyEntry = g_LeagueList.size() - 1;
    CTeam* noLeague = club("Aaron Aces");
    CTeam* pastTheEnd = club("Abbey Anchors", 99);
    CTeam* inEmptyEntry = club("Acre Arrows", emptyEntry);
    const QList<CTeam*> list = {noLeague, club("Ottawa Owls", lower->m_iId), pastTheEnd, club("Brandon Bears", lower->m_iId),
                                nullptr, club("Zurich Zebras", top->m_iId), inEmptyEntry};

    const QList<CTeam*> result = sorted(list, LessByTeamLeagueLevel);

    // Level 1.0 goes before 0.6, and within level 0.6 Brandon goes before Ottawa by name.
    EXPECT_EQ(fullNames(result.mid(0, 3)), (QStringList{"Zurich Zebras", "Brandon Bears", "Ottawa Owls"}));
    // The three clubs without a usable league tie, so the sort may leave them in any order; the
    // test asks just that they fill places 3 to 5.
    const QList<CTeam*> without = result.mid(3, 3);
    EXPECT_TRUE(without.contains(noLeague) && without.contains(pastTheEnd) && without.contains(inEmptyEntry));
    EXPECT_EQ(result.last(), nullptr);
    // Two clubs without a league tie both ways, as a strict weak order needs.
    EXPECT_FALSE(LessByTeamLeagueLevel(noLeague, pastTheEnd));
    EXPECT_FALSE(LessByTeamLeagueLevel(pastTheEnd, noLeague));
    // The list is global, so the null entry added above is taken out before the test ends.
    g_LeagueList.removeAll(nullptr);
}

TEST_F(TeamOrdersTest, PastSeasonTablesBreakEqualPointsByRegulationWinsThenGoalDifference)
{
    struct Row
    {
        const char* name;
        int32_t points;
        double regulationWins;
        int32_t goalDifference;
    };
    // The weaker keys point the other way: 32 regulation wins beat 30 despite a difference of -20,
    // and 40 points stay last despite 39 wins and +50.
    const Row rows[] = {{"Minus Three", 80, 30, -3}, {"Plus Twelve", 80, 30, 12}, {"More Wins", 80, 32, -20},
                        {"Most Points", 90, 10, 0}, {"Least Points", 40, 39, 50}};
    QList<CTeam*> list;
    for (const Row& row : rows) {
        CTeam* team = club(row.name);
        team->pastSeasonPoints = row.points;
        team->pastSeasonRegulationWins = row.regulationWins;
        team->pastSeasonGoalDifference = row.goalDifference;
        list.append(team);
    }

    EXPECT_EQ(fullNames(sorted(list, LessByPastSeasonStanding)),
              (QStringList{"Most Points", "More Wins", "Plus Twelve", "Minus Three", "Least Points"}));
}

TEST_F(TeamOrdersTest, JobOffersGoByTheStoredLeagueNameCaseSensitiveThenByFullName)
{
    const struct
    {
        const char* league;
        const char* club;
    } rows[] = {{"alpha League", "Aurora Arcs"}, {"Zeta League", "York Yaks"}, {"Zeta League", "Bristol Bees"},
                {"", "Nowhere Nomads"}};
    QList<CTeam*> list;
    for (const auto& row : rows) {
        CTeam* team = club(row.club);
        // The clubs are created without a league, so the order can find the league name nowhere
        // but in this stored text.
        team->sortLeagueName = row.league;
        list.append(team);
    }
    list.append(nullptr);

    // The empty league text first, then capital Z (90) before small a (97).
    EXPECT_EQ(fullNames(sorted(list, LessByLeagueThenTeamName)),
              (QStringList{"Nowhere Nomads", "Bristol Bees", "York Yaks", "Aurora Arcs", "(null)"}));
}

TEST_F(TeamOrdersTest, ScratchKeyOrdersReadTheirKeysInTheirDirection)
{
    struct Keys
    {
        int32_t sortKey;
        double sortValue;
        int32_t orderNumber;
    };
    // Four clubs, named by their position in the list; each order's expected result by those names.
    const Keys keys[] = {{2, 0.5, 3}, {1, 9.0, -1}, {2, 0.25, 7}, {1, 9.0, 0}};
    // An expected entry such as c1|c3 accepts either name at that place, because the two clubs tie
    // there and the sort may put them either way round.
    const struct
    {
        const char* order;
        bool (*less)(const CTeam*, const CTeam*);
        QStringList expected;
    } cases[] = {
        {"LessBySortKeyThenValue", LessBySortKeyThenValue, {"c1|c3", "c1|c3", "c2", "c0"}},
        {"LessBySeeding", LessBySeeding, {"c1", "c3", "c2", "c0"}},
        {"LessByTeamSortKeyDesc", LessByTeamSortKeyDesc, {"c0|c2", "c0|c2", "c1|c3", "c1|c3"}},
        {"LessByTeamSortKeyAsc", LessByTeamSortKeyAsc, {"c1|c3", "c1|c3", "c0|c2", "c0|c2"}},
        {"LessByOrderNumberDesc", LessByOrderNumberDesc, {"c2", "c0", "c3", "c1"}},
        {"LessByOrderNumberAsc", LessByOrderNumberAsc, {"c1", "c3", "c0", "c2"}},
    };
    QList<CTeam*> list;
    for (int i = 0; i < 4; ++i) {
        CTeam* team = club(QStringLiteral("c%1").arg(i));
        team->sortKey = keys[i].sortKey;
        team->sortValue = keys[i].sortValue;
        // The order number goes into divisionRankWork. Of the three keys it alone separates c1 and
        // c3, both with key 1 and value 9.0: LessBySortKeyThenValue leaves them tied, while
        // LessBySeeding puts -1 before 0.
        team->divisionRankWork = keys[i].orderNumber;
        list.append(team);
    }
    for (const auto& c : cases) {
        const QStringList result = fullNames(sorted(list, c.less));
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(c.expected.at(i).split('|').contains(result.at(i)))
                << c.order << " place " << i << ": " << result.join(' ').toStdString();
        // The null starts in front, so it must be moved to pass; this holds for the descending
        // orders and the ascending ones alike.
        EXPECT_EQ(sorted(QList<CTeam*>{nullptr, list.first()}, c.less).last(), nullptr) << c.order;
    }
}

TEST_F(TeamOrdersTest, IntegerSortValuesCompareAsWholeNumbersAndOutOfRangeValuesStayOrdered)
{
    // NaN compares false with every number, so on the raw doubles it would tie with both 3 and -2
    // and break the strict weak order; converting NaN to an integer by a plain cast is undefined
    // in C++ too.
    const double values[] = {3.0, -2.0, 1e12, std::numeric_limits<double>::quiet_NaN(), 3.0, -1e12};
    QList<CTeam*> list;
    for (double value : values) {
        CTeam* team = club(QString::number(value));
        team->sortValue = value;
        list.append(team);
    }

    // NaN and -1e12 both count as the smallest whole number.
    const QStringList descending = fullNames(sorted(list, LessByIntSortValueDesc));
    // Places 4 and 5 are left out, since NaN and -1e12 tie there; going up, the same two fill the
    // first two places.
    EXPECT_EQ(descending.mid(0, 4), (QStringList{"1e+12", "3", "3", "-2"}));
    const QStringList ascending = fullNames(sorted(list, LessByIntSortValueAsc));
    EXPECT_EQ(ascending.mid(2), (QStringList{"-2", "3", "3", "1e+12"}));
    EXPECT_TRUE(ascending.mid(0, 2).contains("nan") && ascending.mid(0, 2).contains("-1e+12"));
}

TEST_F(TeamOrdersTest, JuniorClubsGoByTheirParentsLeagueThenBudgetFansAndAttendanceWithoutParentLast)
{
    const CLeague* top = leagueOfLevel(1.0);
    const CLeague* lower = leagueOfLevel(0.6);
    struct Parent
    {
        const char* junior;
        int32_t leagueId;  // -2: no parent at all, -3: a parent id past the end of the club list
        int32_t budget;
        uint16_t fans;
        int32_t attendance;
    };
    // Top-league parents come first whatever the budget, so 900000 in the lower league loses to
    // 100. Among the top parents with a budget of 100, 60 fans beat 50, and at 50 fans an
    // attendance of 6000 beats 5000.
    const Parent rows[] = {
        {"Lower Huge Budget", lower->m_iId, 900000, 90, 20000},
        {"Top Budget 100", top->m_iId, 100, 50, 5000},
        {"Top Budget 200", top->m_iId, 200, 10, 1000},
        {"Top 100 More Fans", top->m_iId, 100, 60, 10},
        {"Top 100 Fans 50 More People", top->m_iId, 100, 50, 6000},
        {"Parent Without League", -1, 999999, 99, 99999},
        {"No Parent", -2, 0, 0, 0},
        {"Parent Past The End", -3, 0, 0, 0},
    };
    QList<CTeam*> juniors;
    for (const Parent& row : rows) {
        CTeam* junior = club(row.junior);
        // The codes take three paths: -3 stores an id with no club behind it, -2 leaves the parent
        // fields as they were created, and any other value, -1 included, makes a real parent.
        if (row.leagueId == -3) {
            junior->parentTeams[0] = 5000;
        } else if (row.leagueId != -2) {
            // The parent joins the world but not the list being sorted; the order has to find it
            // through the id in parentTeams.
            CTeam* parent = club(QStringLiteral("Parent of %1").arg(row.junior), row.leagueId);
            parent->playerBudget = row.budget;
            parent->fans = row.fans;
            parent->averageHomeAttendance = row.attendance;
            junior->parentTeams[0] = parent->id;
        }
        juniors.append(junior);
    }
    juniors.append(nullptr);

    const QList<CTeam*> result = sorted(juniors, LessByParentLeagueLevel);
    EXPECT_EQ(fullNames(result.mid(0, 5)), (QStringList{"Top Budget 200", "Top 100 More Fans", "Top 100 Fans 50 More People",
                                                        "Top Budget 100", "Lower Huge Budget"}));
    // The test does not fix the order of the last four, so their names are sorted before
    // comparing; the bracket of "(null)" sorts before the letters.
    QStringList last = fullNames(result.mid(5));
    last.sort();
    EXPECT_EQ(last, (QStringList{"(null)", "No Parent", "Parent Past The End", "Parent Without League"}));
}

TEST(ColourSetOrder, TheSetOfAYearIsTheLastThatStartsNoLaterThanIt)
{
    // Some sets are given out of order. For {1990, 1995, 1985} and 1994, the seasons in order are
    // 1985, 1990, 1995, and 1990 is the last not later than 1994.
    const struct
    {
        QList<uint16_t> seasons;
        int year;
        int expected;  // the season of the picked set, -1 none
    } cases[] = {
        {{2005, 1990}, 2000, 1990}, {{2005, 1990}, 2005, 2005}, {{2005, 1990}, 2030, 2005},
        {{2005, 1990}, 1980, -1},   {{}, 2000, -1},             {{1990, 1995, 1985}, 1994, 1990},
    };
    for (const auto& c : cases) {
        QList<UniformColours> sets;
        for (uint16_t season : c.seasons) {
            UniformColours set;
            set.key = season;
            sets.append(set);
        }
        const UniformColours* picked = PickColourSetOfYear(sets, c.year);
        // The season is widened to int so that -1 can stand for no set, which an unsigned season
        // could not express.
        EXPECT_EQ(picked ? int(picked->key) : -1, c.expected) << "year " << c.year;
        // The pick also leaves the caller's list sorted by season, a side effect that is checked
        // even when no set was picked.
        EXPECT_TRUE(std::is_sorted(sets.begin(), sets.end(), LessByColourSetSeason));
    }
}

// ---- Tournament orders ----

class TournamentOrdersTest : public TeamOrdersTest
{
protected:
    // A national team of a nation of the small world, with the nation's ranking points of this year (2019).
    CTeam* nationalTeam(const QString& name, Nation* nation, City* city, uint16_t points)
    {
        auto* team = new CTeam;
        // The id is read before the append, so it equals the team's position in
        // g_NationalTeamList.
        team->id = g_NationalTeamList.size();
        team->teamType = TEAM_TYPE_NATIONAL;
        team->name = name;
        team->nationId = uint16_t(nation->index);
        team->cityId = city->index;
        g_NationalTeamList.append(team);
        // The ranking works from the nation's results, so the points go to the nation and not to
        // the team.
        nation->results.append(NationResult{points, 2019, false, 0});
        return team;
    }
    void TearDown() override
    {
        // The teams were made with new and belong to this fixture. The list is cleared after the
        // deletion, or the next test would find dangling pointers in the global list.
        qDeleteAll(g_NationalTeamList);
        g_NationalTeamList.clear();
    }
    static void setTotals(CTeam* team, uint16_t points, uint16_t regulationWins, uint16_t goals, uint16_t against)
    {
        team->summaryStatLine.points = points;
        team->summaryStatLine.regulationWins = regulationWins;
        // No goal difference is set here; it follows from these two counters, as in 28 - 10 = 18.
        team->summaryStatLine.statCounters[TeamCounter::Goals] = goals;
        team->summaryStatLine.statCounters[TeamCounter::GoalsAgainst] = against;
    }
    rkv_test::MiniWorld geography;
};

TEST_F(TournamentOrdersTest, GroupTablesPutRegulationWinsBeforeGoalDifference)
{
    // Top has no regulation wins and a difference of -9, Bottom has +30, yet the points, 12
    // against 0, decide before either.
    const struct
    {
        const char* name;
        uint16_t points, regulationWins, goals, against;
    } rows[] = {{"Overtime Wins", 9, 1, 20, 2}, {"Regulation Wins", 9, 3, 6, 8}, {"Smaller Difference", 9, 1, 10, 2},
                {"More Goals", 9, 1, 28, 10}, {"Top", 12, 0, 0, 9}, {"Bottom", 0, 0, 30, 0}};
    QList<CTeam*> list;
    for (const auto& row : rows) {
        CTeam* team = club(row.name);
        setTotals(team, row.points, row.regulationWins, row.goals, row.against);
        list.append(team);
    }
    list.insert(2, nullptr);

    // Level on points: regulation wins (3 against 1, despite -2 against +18), then goal difference (+18 against
    // +8), then goals (28 against 20 on +18 each).
    EXPECT_EQ(fullNames(sorted(list, LessByGroupTable)), (QStringList{"Top", "Regulation Wins", "More Goals", "Overtime Wins",
                                                                     "Smaller Difference", "Bottom", "(null)"}));
}

TEST_F(TournamentOrdersTest, LevelNationalTeamsGoByTheirNationsWorldRankingAndUnrankedClubsLast)
{
    CTeam* sweden = nationalTeam("Sweden", geography.sweden, geography.stockholm, 1000);
    CTeam* canada = nationalTeam("Canada", geography.canada, geography.montreal, 1400);
    CTeam* usa = nationalTeam("United States", geography.usa, geography.buffalo, 700);
    CTeam* clubTeam = club("Club Without Ranking");
    const QList<CTeam*> list = {sweden, clubTeam, usa, canada};
    // Equal totals leave the ranking to decide: 1400, 1000 and 700 points, with the club, which
    // has no nation's ranking, last.
    for (CTeam* team : list)
        setTotals(team, 6, 2, 10, 7);  // level on every key of the table

    const QStringList expected = {"Canada", "Sweden", "United States", "Club Without Ranking"};
    EXPECT_EQ(fullNames(sorted(list, LessByGroupTableThenRanking)), expected);
    EXPECT_EQ(fullNames(sorted(list, LessByWorldRanking)), expected);

    // The table's own keys come first: more goals beat the better ranking, fewer points lose to it.
    setTotals(usa, 6, 0, 11, 8);
    setTotals(canada, 3, 1, 30, 0);
    // The United States have Sweden's difference of +3 but 11 goals against 10, and lead with 0
    // regulation wins against 2: unlike LessByGroupTable, this order does not put regulation wins
    // before goals. Canada's 30 goals cannot make up for having 3 points.
    EXPECT_EQ(fullNames(sorted(list, LessByGroupTableThenRanking)),
              (QStringList{"United States", "Sweden", "Club Without Ranking", "Canada"}));
}

TEST(TournamentListOrders, TournamentsGoByTypeOrByNameWithoutYearCaseSensitive)
{
    const struct
    {
        int32_t type;
        const char* name;
    } rows[] = {{45, "World Championship 2021"}, {41, "Olympic Games 2022"}, {60, "olympic trials 2021-22"}};
    std::vector<std::unique_ptr<CTournament>> owned;
    QList<CTournament*> list;
    for (const auto& row : rows) {
        owned.push_back(std::make_unique<CTournament>());
        owned.back()->m_iType = row.type;
        owned.back()->m_sName = row.name;
        list.append(owned.back().get());
    }
    // The null in front shifts the rows by one, so list.at(2) below is "Olympic Games 2022";
    // sorted() works on copies and leaves that place unchanged.
    list.prepend(nullptr);
    const auto names = [](const QList<CTournament*>& tournaments) {
        QStringList out;
        for (const CTournament* t : tournaments)
            out.append(t ? t->m_sName : QStringLiteral("(null)"));
        return out;
    };

    EXPECT_EQ(names(sorted(list, LessByTournamentType)),
              (QStringList{"Olympic Games 2022", "World Championship 2021", "olympic trials 2021-22", "(null)"}));
    // The names start with O, W and a small o, and capitals sort before small letters, so the
    // trials come last among the tournaments.
    EXPECT_EQ(names(sorted(list, LessByTournamentName)),
              (QStringList{"Olympic Games 2022", "World Championship 2021", "olympic trials 2021-22", "(null)"}));
    // Without the year words "Olympic Games" and "Olympic Games 2018" are one name: neither goes first.
    CTournament earlier;
    earlier.m_sName = QStringLiteral("Olympic Games 2018");
    EXPECT_FALSE(LessByTournamentName(&earlier, list.at(2)));
    EXPECT_FALSE(LessByTournamentName(list.at(2), &earlier));
}

// ---- League orders ----

TEST_F(TeamOrdersTest, LeagueOrdersByNameAbbreviationLevelAndScore)
{
    // The scores rank the leagues differently from the levels: Beta has the lowest level, 0.6, but
    // its score of 0.9 beats alpha's 0.8.
    const struct
    {
        const char* name;
        const char* abbreviation;
        double level;
        double score;
    } rows[] = {{"alpha League", "AL", 0.8, 0.8}, {"Zeta League", "ZL", 1.0, 1.2}, {"Beta League", "bl", 0.6, 0.9}};
    QList<CLeague*> list;
    for (const auto& row : rows) {
        CLeague* league = leagueOfLevel(row.level);
        league->m_sName = row.name;
        league->m_sAbbreviation = row.abbreviation;
        league->m_dLeagueScore = row.score;
        list.append(league);
    }
    list.insert(1, nullptr);
    const auto names = [](const QList<CLeague*>& leagues) {
        QStringList out;
        for (const CLeague* league : leagues)
            out.append(league ? league->GetName() : QStringLiteral("(null)"));
        return out;
    };

    // Both level orders keep the null last, so one is not the plain reverse of the other.
    const struct
    {
        const char* order;
        bool (*less)(const CLeague*, const CLeague*);
        QStringList expected;
    } cases[] = {
        {"LessByLeagueName", LessByLeagueName, {"Beta League", "Zeta League", "alpha League", "(null)"}},
        {"LessByLeagueAbbreviation", LessByLeagueAbbreviation, {"alpha League", "Zeta League", "Beta League", "(null)"}},
        {"LessByLeagueLevelDesc", LessByLeagueLevelDesc, {"Zeta League", "alpha League", "Beta League", "(null)"}},
        {"LessByLeagueLevelAsc", LessByLeagueLevelAsc, {"Beta League", "alpha League", "Zeta League", "(null)"}},
        {"LessByLeagueSortValue", LessByLeagueSortValue, {"Zeta League", "Beta League", "alpha League", "(null)"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names(sorted(list, c.less)), c.expected) << c.order;
}

// ---- Nation and city orders ----

TEST(NationOrders, NamesIgnoreALeadingCapitalTheOnly)
{
    // Without the leading "The ", The Hague sorts as Hague and The United States after Uganda.
    // Thebes has no space after The, and the Bahamas starts with a small t, so both keep their
    // full names.
    const char* names[] = {"the Bahamas", "The United States", "Thebes", "Sweden", "Uganda", "Canada", "The Hague"};
    std::vector<std::unique_ptr<Nation>> owned;
    QList<Nation*> list;
    for (const char* name : names) {
        owned.push_back(std::make_unique<Nation>());
        owned.back()->name = name;
        list.append(owned.back().get());
    }
    list.append(nullptr);

    QStringList result;
    for (const Nation* nation : sorted(list, LessByNationName))
        result.append(nation ? nation->name : QStringLiteral("(null)"));
    EXPECT_EQ(result, (QStringList{"Canada", "The Hague", "Sweden", "Thebes", "Uganda", "The United States",
                                   "the Bahamas", "(null)"}));
}

TEST(NationOrders, RankingPointsWeighThePastYearsAndCitiesGoByPopulation)
{
    rkv_test::LeagueWorld world;  // the current year 2019
    Nation rising, steady, none;
    rising.name = "Rising";
    // The year-old 200 points count three quarters, 150, so Rising has 1050 against Steady's 1000.
    // If the 3000 points of 2015 counted in full, Steady would lead.
    rising.results = {NationResult{200, 2018, false, 0}, NationResult{900, 2019, false, 0}};  // 900 + 150
    steady.name = "Steady";
    steady.results = {NationResult{1000, 2019, false, 0}, NationResult{3000, 2015, false, 0}};  // too old to count
    const QList<Nation*> nations = sorted(QList<Nation*>{&none, nullptr, &steady, &rising}, LessByRankingPoints);
    // The nation without results has no points and still goes before the null.
    EXPECT_EQ(nations, (QList<Nation*>{&rising, &steady, &none, nullptr}));

    City small, large, middle;
    small.population = 5000;
    large.population = 2000000;
    middle.population = 80000;
    EXPECT_EQ(sorted(QList<City*>{&small, nullptr, &large, &middle}, LessByCityPopulation),
              (QList<City*>{&large, &middle, &small, nullptr}));
}

// ---- Person orders ----

TEST(PersonOrders, SeasonLinesShowTheNewestSeasonAndItsLaterStintFirstOrInCareerOrderTheOldest)
{
    // The older line has the greatest sequence, 3, so the newest-first result shows that the year
    // is compared before the stint.
    SkaterSeasonLine older, firstStint, secondStint;
    older.year = 2018;
    older.sequence = 3;
    firstStint.year = 2019;
    firstStint.sequence = 0;
    secondStint.year = 2019;
    secondStint.sequence = 1;
    EXPECT_EQ(sorted(QList<SkaterSeasonLine*>{&firstStint, &older, nullptr, &secondStint}, LessBySkaterLineSeasonDesc),
              (QList<SkaterSeasonLine*>{&secondStint, &firstStint, &older, nullptr}));

    GoalieSeasonLine g2017, g2020;
    g2017.year = 2017;
    g2020.year = 2020;
    EXPECT_EQ(sorted(QList<GoalieSeasonLine*>{&g2017, &g2020}, LessByGoalieLineSeasonDesc),
              (QList<GoalieSeasonLine*>{&g2020, &g2017}));

    // The career order is the mirror, the oldest season and its first stint first; a missing line still last.
    EXPECT_EQ(sorted(QList<SkaterSeasonLine*>{&secondStint, nullptr, &older, &firstStint}, LessBySkaterLineSeason),
              (QList<SkaterSeasonLine*>{&older, &firstStint, &secondStint, nullptr}));
    // This second stint of 2020 has sequence 1 and must follow g2020, which keeps the sequence it
    // was created with.
    GoalieSeasonLine g2020b;
    g2020b.year = 2020;
    g2020b.sequence = 1;
    EXPECT_EQ(sorted(QList<GoalieSeasonLine*>{&g2020b, &g2020, &g2017}, LessByGoalieLineSeason),
              (QList<GoalieSeasonLine*>{&g2017, &g2020, &g2020b}));
    // A line must not go before itself, or std::sort would have undefined behaviour.
    EXPECT_FALSE(LessByGoalieLineSeason(&g2020, &g2020));
}

TEST(PersonOrders, TransactionOrdersAreExactMirrorsWithTheKindCodeDecidingOneDay)
{
    // The kinds are all different, so a list of kinds identifies the rows. On 1 July 2019 kind 2
    // goes before 4 newest first, and 4 before 2 oldest first.
    const struct
    {
        QDate date;
        uint8_t kind;
    } rows[] = {{QDate(2019, 7, 1), 4}, {QDate(2019, 7, 1), 2}, {QDate(2020, 1, 5), 9}, {QDate(), 1}, {QDate(2018, 3, 3), 0}};
    QList<PlayerTransaction> list;
    for (const auto& row : rows) {
        PlayerTransaction transaction;
        transaction.Date = row.date;
        transaction.Kind = row.kind;
        list.append(transaction);
    }
    const auto kinds = [](const QList<PlayerTransaction>& transactions) {
        std::vector<int> out;
        for (const PlayerTransaction& t : transactions)
            out.push_back(t.Kind);
        return out;
    };

    const QList<PlayerTransaction> newestFirst = sorted(list, LessByTransactionDateDesc);
    EXPECT_EQ(kinds(newestFirst), (std::vector<int>{9, 2, 4, 0, 1}));  // the invalid date last
    QList<PlayerTransaction> oldestFirst = sorted(list, LessByTransactionDateAsc);
    // No two rows tie, so reversing one result must give the other exactly; the row with the
    // invalid date is last in one and first in the other.
    std::reverse(oldestFirst.begin(), oldestFirst.end());
    EXPECT_EQ(kinds(oldestFirst), kinds(newestFirst));
}

TEST(PersonOrders, BeardStylesGoByNameCaseSensitive)
{
    BeardStyle goatee, walrus, chin;
    goatee.name = "goatee";
    walrus.name = "Walrus";
    chin.name = "Chin Strap";
    // Capital C and W come before the small g.
    EXPECT_EQ(sorted(QList<BeardStyle*>{&goatee, nullptr, &walrus, &chin}, LessByBeardName),
              (QList<BeardStyle*>{&chin, &walrus, &goatee, nullptr}));
}

TEST(PersonOrders, GamePlayersGoByGoalsOrPointsAndPlayersWithoutAGameLineCountNone)
{
    rkv_test::LeagueWorld world;
    // The scorer has 2 goals and 2 points, the playmaker 1 goal and 1 + 3 = 4 points, so the two
    // orders rank them in opposite ways.
    SkaterGameLine twoGoals, oneGoalThreeAssists;
    twoGoals.goals = 2;
    oneGoalThreeAssists.goals = 1;
    oneGoalThreeAssists.assists = 3;
    CPlayer* scorer = world.addPlayer();
    CPlayer* playmaker = world.addPlayer();
    CPlayer* benched = world.addPlayer();
    scorer->GameSkaterLine = &twoGoals;
    playmaker->GameSkaterLine = &oneGoalThreeAssists;
    // A player without a line counts as zero but is still a player, so he stands before the null
    // entry.
    benched->GameSkaterLine = nullptr;
    const QList<CPlayer*> list = {benched, playmaker, nullptr, scorer};

    EXPECT_EQ(sorted(list, LessByGameGoals), (QList<CPlayer*>{scorer, playmaker, benched, nullptr}));
    EXPECT_EQ(sorted(list, LessByGamePoints), (QList<CPlayer*>{playmaker, scorer, benched, nullptr}));
    // The lines are locals declared after the world and are destroyed before it; clearing the
    // pointers keeps the players from pointing at dead objects while the world goes.
    scorer->GameSkaterLine = playmaker->GameSkaterLine = nullptr;
}

TEST(PersonOrders, ShotOrdersReadTheScreeningAndTheStrengthGameValues)
{
    rkv_test::LeagueWorld world;
    CPlayer* screener = world.addPlayer();
    CPlayer* strongman = world.addPlayer();
    CPlayer* other = world.addPlayer();
    // LessByShotValue1 reads screening, 80, 50, 10, and LessByShotValue2 strength, 95, 50, 20; the
    // values run opposite ways, so mixing up the two would reverse the result.
    screener->GameAttributes[GAME_SCREENING] = 80;
    screener->GameAttributes[GAME_STRENGTH] = 20;
    strongman->GameAttributes[GAME_SCREENING] = 10;
    strongman->GameAttributes[GAME_STRENGTH] = 95;
    other->GameAttributes[GAME_SCREENING] = 50;
    other->GameAttributes[GAME_STRENGTH] = 50;
    const QList<CPlayer*> list = {other, nullptr, strongman, screener};

    EXPECT_EQ(sorted(list, LessByShotValue1), (QList<CPlayer*>{screener, other, strongman, nullptr}));
    EXPECT_EQ(sorted(list, LessByShotValue2), (QList<CPlayer*>{strongman, other, screener, nullptr}));
}

// ---- Calendar orders ----

TEST(CalendarOrders, DatedListsGoByDayWhateverTheirPlaceBefore)
{
    // The undated event keeps a null QDate, which compares before every valid date, so it comes
    // first, while a null pointer goes last.
    LeagueEvent third, fourth, undated;
    third.date = QDate(2020, 10, 3);
    fourth.date = QDate(2020, 10, 4);
    EXPECT_EQ(sorted(QList<LeagueEvent*>{&fourth, nullptr, &third, &undated}, LessByEventDate),
              (QList<LeagueEvent*>{&undated, &third, &fourth, nullptr}));

    Game late, early;
    late.m_Date = QDate(2021, 2, 1);
    early.m_Date = QDate(2020, 12, 31);
    EXPECT_EQ(sorted(QList<Game*>{nullptr, &late, &early}, LessByGameDate), (QList<Game*>{&early, &late, nullptr}));
    EXPECT_TRUE(sorted(QList<Game*>{}, LessByGameDate).isEmpty());
}

TEST(CalendarOrders, MessagesGoNewestFirstAndOneDaysMessagesByTheNewestId)
{
    // Id 40 belongs to the oldest message and comes last, so ids count within one day: on 1 May
    // 2020, 12 goes before 7.
    const struct
    {
        QDate date;
        int32_t id;
    } rows[] = {{QDate(2020, 5, 1), 7}, {QDate(2020, 5, 2), 3}, {QDate(2020, 5, 1), 12}, {QDate(2019, 5, 1), 40}};
    std::vector<std::unique_ptr<Message>> owned;
    // The braces make a list holding one null message, not an empty list; it shows up as id -1 at
    // the end.
    QList<Message*> list{nullptr};
    for (const auto& row : rows) {
        owned.push_back(std::make_unique<Message>());
        owned.back()->date = row.date;
        owned.back()->id = row.id;
        list.append(owned.back().get());
    }
    std::vector<int> ids;
    for (const Message* message : sorted(list, LessByMessageDate))
        ids.push_back(message ? message->id : -1);
    EXPECT_EQ(ids, (std::vector<int>{3, 12, 7, 40, -1}));
}

TEST(CalendarOrders, DraftsGoByNameCaseSensitive)
{
    Draft junior, entry, lower;
    junior.SetName("Junior Draft");
    entry.SetName("Entry Draft");
    // The small a of the amateur draft sorts after capital E and J.
    lower.SetName("amateur draft");
    EXPECT_EQ(sorted(QList<Draft*>{&lower, &junior, nullptr, &entry}, LessByDraftName),
              (QList<Draft*>{&entry, &junior, &lower, nullptr}));
}

// ---- Record-book orders ----

TEST(RecordOrders, HoldersGoByTheirRecordValueOnlyInEitherDirection)
{
    // The first two fields of each holder are null pointers, so the order has to get by on the
    // value alone.
    QList<RecordHolder> career;
    for (int32_t value : {12, 40, -3, 25})
        career.append(RecordHolder{nullptr, nullptr, value});
    const auto values = [](const QList<RecordHolder>& holders) {
        std::vector<int> out;
        for (const RecordHolder& h : holders)
            out.push_back(h.value);
        return out;
    };
    EXPECT_EQ(values(sorted(career, LessByRecordValue12Desc)), (std::vector<int>{40, 25, 12, -3}));
    EXPECT_EQ(values(sorted(career, LessByRecordValue12Asc)), (std::vector<int>{-3, 12, 25, 40}));

    // A season board's holder is ranked by its second value; the first does not count.
    QList<RecordHolder2> season = {RecordHolder2{nullptr, nullptr, 99, 5}, RecordHolder2{nullptr, nullptr, 1, 8},
                                   RecordHolder2{nullptr, nullptr, 50, 6}};
    const auto second = [](const QList<RecordHolder2>& holders) {
        std::vector<int> out;
        for (const RecordHolder2& h : holders)
            out.push_back(h.value_b);
        return out;
    };
    // By the first values, 99, 50 and 1, the result would be 5, 6, 8, exactly the reverse.
    EXPECT_EQ(second(sorted(season, LessByRecordValue16Desc)), (std::vector<int>{8, 6, 5}));
    EXPECT_EQ(second(sorted(season, LessByRecordValue16Asc)), (std::vector<int>{5, 6, 8}));
}

}  // namespace
