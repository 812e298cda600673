// The orders with which the world ranks players: every order a strict weak order, the statistic tie-breaks, the
// missing player and the orders by statistic code.
#include "world/leagues/league_test_helpers.h"

#include "database/database.h"
#include "world/name_table.h"
#include "world/orders/player_ranking_orders.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <algorithm>
#include <deque>
#include <limits>
#include <vector>

namespace {

// Each ordered comparison with this value is false, even against itself, so a plain "greater than"
// sees it as tied with every number.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Pairs an order with its name, so that a failure in a loop over the table says which order broke.
struct NamedOrder {
    const char* name;
    PlayerOrder order;
};

// A table entry needs a plain function of two player pointers. The wrapper has exactly that shape,
// and the call inside is matched to these argument types.
bool byLastName(const CPlayer* a, const CPlayer* b)
{
    return LessByLastName(a, b);
}

bool byFullName(const CPlayer* a, const CPlayer* b)
{
    return LessByFullName(a, b);
}

// Built once, on the first call, and shared by the tests that loop over it. An order missing from
// the table is not put through the strict-weak-order rules, so a new order needs an entry here.
const std::vector<NamedOrder>& allOrders()
{
    static const std::vector<NamedOrder> orders = {
        {"LessByPerceivedAbilityAsc", LessByPerceivedAbilityAsc},
        {"LessByPerceivedAbilityDesc", LessByPerceivedAbilityDesc},
        {"LessByPerceivedPotentialAsc", LessByPerceivedPotentialAsc},
        {"LessByPerceivedPotentialDesc", LessByPerceivedPotentialDesc},
        {"LessByOverallRatingDesc", LessByOverallRatingDesc},
        {"LessByOverallRatingAsc", LessByOverallRatingAsc},
        {"LessByPotentialRatingAsc", LessByPotentialRatingAsc},
        {"LessByPotentialRatingDesc", LessByPotentialRatingDesc},
        {"LessByPhysicalRating", LessByPhysicalRating},
        {"LessByMentalRating", LessByMentalRating},
        {"LessByAge", LessByAge},
        {"LessByPosition", LessByPosition},
        {"LessByLastName", byLastName},
        {"LessByFullName", byFullName},
        {"LessByScoutReport", LessByScoutReport},
        {"LessBySortKeysDesc", LessBySortKeysDesc},
        {"LessBySortKeysAsc", LessBySortKeysAsc},
        {"LessBySortKeyAndValue", LessBySortKeyAndValue},
        {"LessBySortValueDesc", LessBySortValueDesc},
        {"LessBySortValueAsc", LessBySortValueAsc},
        {"LessBySecondSortValue", LessBySecondSortValue},
        {"LessByHallOfFameVotes", LessByHallOfFameVotes},
        {"LessBySkaterFaceoffs", LessBySkaterFaceoffs},
        {"LessBySkaterFaceoffsWon", LessBySkaterFaceoffsWon},
        {"LessBySkaterShotsBlocked", LessBySkaterShotsBlocked},
        {"LessBySkaterPlusMinus", LessBySkaterPlusMinus},
        {"LessBySkaterPenaltyMinutes", LessBySkaterPenaltyMinutes},
        {"LessBySkaterHits", LessBySkaterHits},
        {"LessBySkaterFightsWon", LessBySkaterFightsWon},
        {"LessBySkaterGoals", LessBySkaterGoals},
        {"LessBySkaterAssists", LessBySkaterAssists},
        {"LessBySkaterGamesPlayed", LessBySkaterGamesPlayed},
        {"LessBySkaterPoints", LessBySkaterPoints},
        {"LessBySkaterPowerPlayPoints", LessBySkaterPowerPlayPoints},
        {"LessBySkaterShortHandedPoints", LessBySkaterShortHandedPoints},
        {"LessBySkaterShots", LessBySkaterShots},
        {"LessBySkaterTimeOnIce", LessBySkaterTimeOnIce},
        {"LessBySkaterPowerPlayGoals", LessBySkaterPowerPlayGoals},
        {"LessBySkaterShortHandedGoals", LessBySkaterShortHandedGoals},
        {"LessBySkaterWinningGoals", LessBySkaterWinningGoals},
        {"LessByGoalieWins", LessByGoalieWins},
        {"LessByGoalieLosses", LessByGoalieLosses},
        {"LessByGoalieTiesOvertimeLosses", LessByGoalieTiesOvertimeLosses},
        {"LessByGoalieTimeOnIce", LessByGoalieTimeOnIce},
        {"LessByGoalieGoalsAgainst", LessByGoalieGoalsAgainst},
        {"LessByGoalieSaves", LessByGoalieSaves},
        {"LessByGoalieShutouts", LessByGoalieShutouts},
        {"LessByGoalieGoals", LessByGoalieGoals},
        {"LessByGoalieAssists", LessByGoalieAssists},
        {"LessByGoaliePenaltyMinutes", LessByGoaliePenaltyMinutes},
        {"LessByGoalieGamesPlayed", LessByGoalieGamesPlayed},
        {"LessByGoaliePoints", LessByGoaliePoints},
        {"LessByGoalieGoalsAgainstAverage", LessByGoalieGoalsAgainstAverage},
        {"LessByGoalieSavePercentage", LessByGoalieSavePercentage},
    };
    return orders;
}

// The four rules of a strict weak order over every pair and triple of the list: irreflexive, asymmetric,
// transitive, and "neither before the other" transitive too. Gives the first broken rule, empty when none.
template <class T, class Order>
std::string strictWeakOrderFault(const std::vector<T>& items, Order less)
{
    // The order is asked once for each pair and the answers are kept; the rules below then read
    // only this table. For the 16 entries of the fixture that means 256 calls, while 4096 triples
    // are checked.
    const size_t n = items.size();
    std::vector<std::vector<bool>> before(n, std::vector<bool>(n));
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            before[i][j] = less(items[i], items[j]);
    for (size_t i = 0; i < n; ++i) {
        // An item placed before itself would break std::sort, which relies on less(x, x) being
        // false.
        if (before[i][i])
            return "irreflexivity at " + std::to_string(i);
        for (size_t j = 0; j < n; ++j) {
            if (before[i][j] && before[j][i])
                return "asymmetry at " + std::to_string(i) + "," + std::to_string(j);
            for (size_t k = 0; k < n; ++k) {
                if (before[i][j] && before[j][k] && !before[i][k])
                    return "transitivity at " + std::to_string(i) + "," + std::to_string(j) + "," + std::to_string(k);
                // Two items tie when neither goes before the other; the order has no separate test
                // for equality.
                const bool tieIJ = !before[i][j] && !before[j][i];
                const bool tieJK = !before[j][k] && !before[k][j];
                const bool tieIK = !before[i][k] && !before[k][i];
                // This is the rule a NaN tends to break: it ties with 1 and with 2, yet 1 and 2 do
                // not tie with each other. The three other rules can hold while this one fails.
                if (tieIJ && tieJK && !tieIK)
                    return "transitive ties at " + std::to_string(i) + "," + std::to_string(j) + "," +
                           std::to_string(k);
            }
        }
    }
    return {};
}

// Builds players, clubs and reports in a LeagueWorld and owns the name entries the players point
// to. The manager index and the staff list are global, so they are put back after each test.
class PlayerRankingOrdersTest : public ::testing::Test
{
protected:
    void SetUp() override { previousManager = g_CurrentManagerIndex; }
    void TearDown() override
    {
        g_CurrentManagerIndex = previousManager;
        // Deleting the staff leaves their pointers in the global list, hence the clearing that
        // follows. The whole list goes, so a test must not expect staff to survive it.
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }

    // Players keep the returned pointer. A std::deque does not move its elements when it grows at
    // the end, so earlier entries stay valid; a std::vector could move them.
    NameEntry* name(const QString& text)
    {
        names.emplace_back();
        names.back().name = text;
        return &names.back();
    }
    // New players are alike in birth date, ability, potential and, by default, first name. A test
    // then sets the one value it is about, and nothing but that value and the last name can
    // decide.
    CPlayer* player(const QString& last, const QString& first = QStringLiteral("Kim"))
    {
        CPlayer* p = world.addPlayer();
        p->SetLastName(name(last));
        p->SetFirstName(name(first));
        p->birthDate = QDate(1995, 6, 1);
        p->Ability = 5.0;
        p->PotentialRating = 5.0;
        // With no scouting error, the tests of perceived ability can steer the result through
        // Ability alone.
        p->ScoutingError = 0;
        return p;
    }
    CPlayer* skater(const QString& last, uint16_t points, uint16_t goals, uint16_t games)
    {
        CPlayer* p = player(last);
        p->EditSkaterTotals().Points = points;
        p->EditSkaterTotals().Goals = goals;
        // Assists are what the points leave after the goals, so 50 points with 20 goals give 30.
        // The points must not be below the goals, or the 16-bit value would wrap.
        p->EditSkaterTotals().Assists = uint16_t(points - goals);
        p->EditSkaterTotals().GamesPlayed = games;
        return p;
    }
    static QStringList lastNames(const QList<CPlayer*>& list)
    {
        QStringList out;
        // An empty entry appears as "(none)", which lets the expected lists state where missing
        // players land.
        for (const CPlayer* p : list)
            out.append(p ? p->GetLastName() : QStringLiteral("(none)"));
        return out;
    }
    // The list is taken by value, so a test can sort the same starting list by several orders.
    // std::sort does not keep tied items in their old order, so an expected list is reliable only
    // where each tie is decided or shows the same text.
    static QList<CPlayer*> sorted(QList<CPlayer*> list, PlayerOrder order)
    {
        std::sort(list.begin(), list.end(), order);
        return list;
    }

    // Fourteen players whose every key has ties, with equal and empty last names, NaN doubles and two missing
    // entries, to put each order through the strict-weak-order rules.
    std::vector<const CPlayer*> tieFixture()
    {
        // "Adams" comes four times, twice with each first name, so there are players whose full
        // names are equal too. "berg" and "Berg" differ only in case, and two last names are
        // empty.
        static const char* const kLast[] = {"Adams", "Adams", "", "berg", "Berg", "Cole", "Adams",
                                            "Dunn",  "",      "Eke", "Cole", "Fox",  "Gray", "Adams"};
        std::vector<const CPlayer*> items;
        for (int i = 0; i < 14; ++i) {
            CPlayer* p = player(QString::fromLatin1(kLast[i]), i % 2 ? QStringLiteral("Ann") : QStringLiteral("Bo"));
            // True for players 4 and 9, whose ability, sort value, ice time and goals-against
            // average are not numbers.
            const bool nan = i % 5 == 4;
            // The keys repeat with different periods, here three and on the next line four, so
            // players tied on one key are often apart on another.
            p->Ability = nan ? kNaN : 3.0 + (i % 3);
            p->PotentialRating = 4.0 + (i % 4);
            p->Overall = uint16_t(100 * (i % 3));
            p->PotentialOverall = uint16_t(50 * (i % 4));
            // Positions run from -1, the unset one, to 5.
            p->Position = (i % 7) - 1;
            p->birthDate = QDate(1990 + i % 3, 3, 1);
            p->Strength = p->Speed = uint16_t(5 + i % 3);
            p->Determination = p->Leadership = uint16_t(8 + i % 2);
            p->pickKey = i % 3;
            p->pickTieKey = i % 2;
            p->sortValue = nan ? kNaN : double(i % 4);
            // Every third player has NaN here and the others 0 or 1.5, so NaN meets NaN as well as
            // numbers.
            p->secondSortValue = i % 3 == 0 ? kNaN : 1.5 * (i % 2);
            SkaterTotals& s = p->EditSkaterTotals();
            s.Faceoffs = s.FaceoffsWon = s.ShotsBlocked = s.Hits = s.FightsWon = s.Shots = uint16_t(i % 3);
            s.PenaltyMinutes = s.PowerPlayGoals = s.ShorthandedGoals = s.GameWinningGoals = uint16_t(i % 4);
            s.PowerPlayAssists = s.ShorthandedAssists = uint16_t(i % 2);
            // Runs from -2 to 2, so negative, zero and positive values meet.
            s.PlusMinus = int16_t((i % 5) - 2);
            s.Goals = uint16_t(i % 3);
            s.Assists = uint16_t(i % 2);
            // Points stay the sum of goals and assists, as they are in the skater helper above.
            s.Points = uint16_t(s.Goals + s.Assists);
            s.GamesPlayed = uint16_t(10 + i % 2);
            s.AverageTimeOnIce = nan ? kNaN : 900.0 + 60.0 * (i % 2);
            GoalieTotals& g = p->EditGoalieTotals();
            g.Wins = g.Losses = g.TiesOrOvertimeLosses = g.GoalsAgainst = g.Saves = uint16_t(i % 3);
            g.Shutouts = g.Goals = g.Assists = g.Points = g.PenaltyMinutes = g.GamesPlayed = uint16_t(i % 2);
            g.TimePlayed = 3600 * (i % 3);
            g.GoalsAgainstAverage = nan ? kNaN : 2.0 + 0.5 * (i % 2);
            // NaN falls on players 1, 5, 9 and 13, a different group from the one with the other
            // NaN values.
            g.SavePercentage = i % 4 == 1 ? kNaN : 0.900 + 0.01 * (i % 3);
            items.push_back(p);
        }
        // Two missing entries are needed: one shows how a missing player stands to a present one,
        // the pair shows that two of them tie.
        items.push_back(nullptr);
        items.push_back(nullptr);
        return items;
    }

    // The human manager's club and a report of the given level on the player.
    CTeam* managersClub()
    {
        CTeam* club = world.addTeam(-1);
        auto* manager = new CPersonal;
        manager->teamId = club->id;
        g_PersonalList.append(manager);
        // The manager was just appended, so the last place is his. The scout-report order finds
        // its club through this index and his teamId.
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        return club;
    }
    static void report(CPlayer* p, const CTeam* club, uint16_t level)
    {
        auto* r = new ScoutReport;
        // A report belongs to a club by team id, which is how reports of the manager's club are
        // told from those of others.
        r->teamId = club->id;
        r->level = level;
        p->ScoutReports.append(r);
    }

    rkv_test::LeagueWorld world;
    std::deque<NameEntry> names;
    int32_t previousManager = -1;
};

TEST_F(PlayerRankingOrdersTest, EveryOrderIsAStrictWeakOrderWithTiesNamesNaNAndMissingPlayers)
{
    CTeam* club = managersClub();
    const std::vector<const CPlayer*> items = tieFixture();
    // Reports of the manager's club on some of them: levels 0, 2 and 2 again.
    report(const_cast<CPlayer*>(items[0]), club, 0);
    // The casts are allowed because the fixture created these players as non-const objects. With
    // the report of level 0 above, the list now has players with no report, with level 0 and with
    // level 2.
    report(const_cast<CPlayer*>(items[3]), club, 2);
    report(const_cast<CPlayer*>(items[7]), club, 2);
    for (const NamedOrder& named : allOrders())
        EXPECT_EQ(strictWeakOrderFault(items, named.order), std::string()) << named.name;
}

TEST_F(PlayerRankingOrdersTest, APlainComparisonOfDoublesWithNaNFailsTheCheck)
{
    // What the orders above avoid: a NaN that ties with every number breaks the transitivity of ties.
    const std::vector<const CPlayer*> items = tieFixture();
    // Missing players are handled correctly here, last and tied with each other, so only the NaN
    // values can cause the fault.
    const auto plain = [](const CPlayer* a, const CPlayer* b) {
        if (!a || !b)
            return a && !b;
        return a->sortValue > b->sortValue;
    };
    // Player 4 has NaN and ties with player 0 at 0.0 and with player 1 at 1.0, but those two do
    // not tie. This also proves that the checker can report a fault at all.
    EXPECT_NE(strictWeakOrderFault(items, plain), std::string());
}

TEST_F(PlayerRankingOrdersTest, EqualPointsGoToMoreGoalsThenFewerGamesThenTheLastName)
{
    // Ward leads on 51 points despite the fewest goals and most games. Of the four at 50, Moss has
    // 25 goals against 20, Hart needed 58 games against 60, and Baker and Young are equal until
    // the name.
    const QList<CPlayer*> list = {skater("Young", 50, 20, 60), skater("Moss", 50, 25, 70), skater("Hart", 50, 20, 58),
                                  skater("Baker", 50, 20, 60), skater("Ward", 51, 10, 82)};
    EXPECT_EQ(lastNames(sorted(list, LessBySkaterPoints)),
              (QStringList{"Ward", "Moss", "Hart", "Baker", "Young"}));
}

TEST_F(PlayerRankingOrdersTest, PlusMinusComparesSignedAndTheSmallestGoalsAgainstAverageLeads)
{
    struct Case {
        int16_t a, b;
        bool aFirst;
    };
    // The cases with mixed signs matter most: read as unsigned, -1 would be 65535 and beat 2. The
    // last one takes the lowest 16-bit value, whose negation does not fit in 16 bits.
    for (const Case& c : {Case{-3, -5, true}, Case{2, -1, true}, Case{-1, 2, false}, Case{0, -32768, true}}) {
        // The first player has the later name, so where he is expected to lead, the name cannot be
        // the reason.
        CPlayer* a = player(QStringLiteral("Zorn"));
        CPlayer* b = player(QStringLiteral("Abel"));
        a->EditSkaterTotals().PlusMinus = c.a;
        b->EditSkaterTotals().PlusMinus = c.b;
        EXPECT_EQ(LessBySkaterPlusMinus(a, b), c.aFirst) << c.a << " against " << c.b;
        // The two values differ in each case, so exactly one direction must be true.
        EXPECT_EQ(LessBySkaterPlusMinus(b, a), !c.aFirst) << c.a << " against " << c.b;
    }
    CPlayer* low = player(QStringLiteral("Zorn"));
    CPlayer* high = player(QStringLiteral("Abel"));
    // Here the smaller number leads, unlike the other statistics in this test, and the name again
    // speaks for the other player.
    low->EditGoalieTotals().GoalsAgainstAverage = 2.10;
    high->EditGoalieTotals().GoalsAgainstAverage = 2.45;
    EXPECT_TRUE(LessByGoalieGoalsAgainstAverage(low, high));
    EXPECT_FALSE(LessByGoalieGoalsAgainstAverage(high, low));
    // Rates tie only when exactly equal; then the name decides.
    high->EditGoalieTotals().GoalsAgainstAverage = 2.10 + 1e-12;
    // A difference of 1e-12 is enough for Zorn to stay ahead, so the comparison allows no
    // tolerance; one would make this a tie and put Abel first.
    EXPECT_TRUE(LessByGoalieGoalsAgainstAverage(low, high));
    high->EditGoalieTotals().GoalsAgainstAverage = 2.10;
    EXPECT_TRUE(LessByGoalieGoalsAgainstAverage(high, low)) << "Abel before Zorn";
    low->EditSkaterTotals().AverageTimeOnIce = high->EditSkaterTotals().AverageTimeOnIce = 1234.5;
    EXPECT_TRUE(LessBySkaterTimeOnIce(high, low));
    // For time on ice the larger value leads, and a billionth more is enough to move Zorn past
    // Abel, who led at equal times.
    low->EditSkaterTotals().AverageTimeOnIce = 1234.5 + 1e-9;
    EXPECT_TRUE(LessBySkaterTimeOnIce(low, high));
}

TEST_F(PlayerRankingOrdersTest, PowerPlayAndShortHandedPointsAddGoalsAndAssistsAs16Bits)
{
    CPlayer* wrapped = player(QStringLiteral("Abel"));
    CPlayer* plain = player(QStringLiteral("Zorn"));
    wrapped->EditSkaterTotals().PowerPlayGoals = 65535;
    wrapped->EditSkaterTotals().PowerPlayAssists = 2;  // 16-bit sum 1
    plain->EditSkaterTotals().PowerPlayGoals = 1;
    plain->EditSkaterTotals().PowerPlayAssists = 1;
    // The sums are 2 and 1, so Zorn leads. Added in a wider type, Abel's would be 65537 and he
    // would lead instead, as he also would in a tie.
    EXPECT_TRUE(LessBySkaterPowerPlayPoints(plain, wrapped));
    wrapped->EditSkaterTotals().ShorthandedGoals = 3;
    plain->EditSkaterTotals().ShorthandedAssists = 3;
    EXPECT_TRUE(LessBySkaterShortHandedPoints(wrapped, plain)) << "equal points: Abel before Zorn";
}

TEST_F(PlayerRankingOrdersTest, HallOfFameVotesBreakTiesByTheWholeFullNameZBeforeA)
{
    CPlayer* anna = player(QStringLiteral("Zane"), QStringLiteral("Anna"));
    CPlayer* zack = player(QStringLiteral("Adams"), QStringLiteral("Zack"));
    CPlayer* most = player(QStringLiteral("Moss"), QStringLiteral("Ida"));
    // The votes of this order are in pickTieKey: Anna and Zack tie at 40, and Ida is ahead with
    // 41.
    anna->pickTieKey = zack->pickTieKey = 40;
    most->pickTieKey = 41;
    anna->pickKey = 99;  // the first key plays no part
    // With equal votes the full names are compared from the first name on, in descending order, so
    // "Zack Adams" goes before "Anna Zane". By last name descending, Zane would have come first.
    EXPECT_EQ(lastNames(sorted({anna, zack, most}, LessByHallOfFameVotes)), (QStringList{"Moss", "Adams", "Zane"}));
}

TEST_F(PlayerRankingOrdersTest, AMissingPlayerGoesLastInBothDirectionsEvenPastTheFixedKey)
{
    CPlayer* weak = player(QStringLiteral("Weak"));
    CPlayer* huge = player(QStringLiteral("Huge"));
    CPlayer* zero = player(QStringLiteral("Zero"));
    weak->sortValue = 1.0;
    huge->sortValue = 12000.0;  // beyond the ascending fixed key 9999
    zero->sortValue = -4.0;     // below the descending fixed key 0
    // The missing entries stand among the others at the start, so their place at the end comes
    // from the order itself.
    const QList<CPlayer*> list = {nullptr, huge, weak, nullptr, zero};
    // If a missing player were simply given the key 9999, the 12000 of Huge would sort behind him;
    // missing players therefore have to be told apart before any key is compared.
    EXPECT_EQ(lastNames(sorted(list, LessBySortValueAsc)), (QStringList{"Zero", "Weak", "Huge", "(none)", "(none)"}));
    EXPECT_EQ(lastNames(sorted(list, LessBySortValueDesc)), (QStringList{"Huge", "Weak", "Zero", "(none)", "(none)"}));
    // The same check for the perceived ability, where 0.0 is a real value and must not be mistaken
    // for a missing player.
    weak->Ability = 2.0;
    huge->Ability = 8.0;
    zero->Ability = 0.0;
    EXPECT_EQ(lastNames(sorted(list, LessByPerceivedAbilityAsc)),
              (QStringList{"Zero", "Weak", "Huge", "(none)", "(none)"}));
    EXPECT_EQ(lastNames(sorted(list, LessByPerceivedAbilityDesc)),
              (QStringList{"Huge", "Weak", "Zero", "(none)", "(none)"}));
    EXPECT_FALSE(LessByPerceivedAbilityDesc(nullptr, nullptr)) << "two missing players tie";
    for (const NamedOrder& named : allOrders()) {
        // The scout-report order is left out because a missing player is not last there: a player
        // with a level 2 report from the manager's club goes after him.
        if (named.order != LessByScoutReport) {
            // Zero has the lowest sort value, so the orders that put larger values first are
            // tested with a weak player against none at all.
            EXPECT_TRUE(named.order(zero, nullptr) && !named.order(nullptr, zero)) << named.name;
        }
    }
}

TEST_F(PlayerRankingOrdersTest, NotANumberGoesAfterEveryNumberInEitherDirection)
{
    // By name Abel would come first, so his place behind both numbers is due to the NaN alone.
    CPlayer* nan = player(QStringLiteral("Abel"));
    CPlayer* low = player(QStringLiteral("Moss"));
    CPlayer* high = player(QStringLiteral("Zorn"));
    nan->sortValue = kNaN;
    low->sortValue = -1.0;
    high->sortValue = 3.0;
    const QList<CPlayer*> list = {nan, high, nullptr, low};
    // Ascending and descending swap the two numbers only. NaN stays behind them, and the missing
    // player behind the NaN, so the three groups are kept apart before values are compared.
    EXPECT_EQ(lastNames(sorted(list, LessBySortValueAsc)), (QStringList{"Moss", "Zorn", "Abel", "(none)"}));
    EXPECT_EQ(lastNames(sorted(list, LessBySortValueDesc)), (QStringList{"Zorn", "Moss", "Abel", "(none)"}));
    nan->EditGoalieTotals().SavePercentage = kNaN;
    low->EditGoalieTotals().SavePercentage = 0.850;
    // The goalie rates follow the same rule: 0.850 goes before NaN, and the reverse question must
    // be false, not another tie.
    EXPECT_TRUE(LessByGoalieSavePercentage(low, nan));
    EXPECT_FALSE(LessByGoalieSavePercentage(nan, low));
}

TEST_F(PlayerRankingOrdersTest, ScoutReportOrderPutsUnreportedAndLevelZeroFirstThenTheBetterTrueAbility)
{
    CTeam* club = managersClub();
    CTeam* other = world.addTeam(-1);
    CPlayer* unreported = player(QStringLiteral("Unreported"));
    CPlayer* levelZero = player(QStringLiteral("LevelZero"));
    CPlayer* levelTwo = player(QStringLiteral("LevelTwo"));
    CPlayer* othersReport = player(QStringLiteral("OthersReport"));
    unreported->Ability = 4.0;
    levelZero->Ability = 6.0;
    levelTwo->Ability = 9.0;
    othersReport->Ability = 5.0;
    report(levelZero, club, 0);
    report(levelTwo, club, 2);
    report(othersReport, other, 4);  // another club's report counts as none
    const QList<CPlayer*> list = {levelTwo, unreported, nullptr, othersReport, levelZero};
    // Those without a usable report come first, by falling ability: 6.0, 5.0, 4.0, with the
    // missing player at the end of that group. LevelTwo goes last of all although his 9.0 is the
    // highest.
    EXPECT_EQ(lastNames(sorted(list, LessByScoutReport)),
              (QStringList{"LevelZero", "OthersReport", "Unreported", "(none)", "LevelTwo"}));

    // Without a manager (or his club) no report counts.
    g_CurrentManagerIndex = 99;
    // Index 99 names no manager, so the level 2 report stops counting and both players fall into
    // the first group, where 9.0 goes before 6.0. TearDown restores the index.
    EXPECT_TRUE(LessByScoutReport(levelTwo, levelZero));
}

TEST_F(PlayerRankingOrdersTest, PositionsGoUnsetFirstAndNamesByCodeUnits)
{
    CPlayer* goalie = player(QStringLiteral("Goalie"));
    CPlayer* unset = player(QStringLiteral("Unset"));
    CPlayer* centre = player(QStringLiteral("Centre"));
    goalie->Position = 0;
    unset->Position = -1;
    centre->Position = 4;
    // Positions are compared as signed numbers in rising order: -1, 0, 4. Read as unsigned, the
    // unset position would land at the end.
    EXPECT_EQ(lastNames(sorted({centre, goalie, unset}, LessByPosition)), (QStringList{"Unset", "Goalie", "Centre"}));

    const QList<CPlayer*> people = {player(QStringLiteral("de Vries")), player(QStringLiteral("Zimmer")),
                                    player(QString()), player(QStringLiteral("Andersson"))};
    // Comparing code units puts capitals before small letters, so "Zimmer" goes before "de Vries",
    // which a dictionary order would reverse. The empty name is the smallest string and comes
    // first.
    EXPECT_EQ(lastNames(sorted(people, byLastName)), (QStringList{"", "Andersson", "Zimmer", "de Vries"}));
}

TEST_F(PlayerRankingOrdersTest, SortKeysCompareTheFirstThenTheSecondKeyWithoutNames)
{
    CPlayer* a = player(QStringLiteral("Zorn"));
    CPlayer* b = player(QStringLiteral("Abel"));
    // The first keys are equal, so the second ones decide: 2 goes before 1 when descending and
    // after it when ascending.
    a->pickKey = b->pickKey = 5;
    a->pickTieKey = 2;
    b->pickTieKey = 1;
    EXPECT_TRUE(LessBySortKeysDesc(a, b));
    EXPECT_TRUE(LessBySortKeysAsc(b, a));
    b->pickTieKey = 2;
    EXPECT_FALSE(LessBySortKeysDesc(a, b) || LessBySortKeysDesc(b, a)) << "equal keys tie whatever the names";
    a->sortValue = 0.5;
    b->sortValue = 0.7;
    // With equal first keys the larger value leads, 0.7 before 0.5.
    EXPECT_TRUE(LessBySortKeyAndValue(b, a));
    b->pickKey = 4;
    // The first key outranks the value: 5 against 4 puts this player ahead although his 0.5 is
    // still the smaller value.
    EXPECT_TRUE(LessBySortKeyAndValue(a, b));
}

TEST(PlayerStatCodes, EveryListedCodeNamesItsOrderAndOtherCodesNone)
{
    // Code and order are paired by hand, so a routine that mixed up two codes fails here even if
    // both orders are correct in themselves.
    const std::vector<std::pair<int, PlayerOrder>> table = {
        {501, LessBySkaterFaceoffs},         {502, LessBySkaterFaceoffsWon},
        {509, LessBySkaterShotsBlocked},     {510, LessBySkaterPlusMinus},
        {511, LessBySkaterPenaltyMinutes},   {512, LessBySkaterHits},
        {516, LessBySkaterFightsWon},        {518, LessBySkaterGoals},
        {519, LessBySkaterAssists},          {520, LessBySkaterGamesPlayed},
        {521, LessBySkaterPoints},           {522, LessBySkaterPowerPlayPoints},
        {523, LessBySkaterShortHandedPoints}, {524, LessBySkaterShots},
        {526, LessBySkaterTimeOnIce},        {528, LessBySkaterPowerPlayGoals},
        {529, LessBySkaterShortHandedGoals}, {530, LessBySkaterWinningGoals},
        {601, LessByGoalieWins},             {602, LessByGoalieLosses},
        {603, LessByGoalieTiesOvertimeLosses}, {604, LessByGoalieTimeOnIce},
        {605, LessByGoalieGoalsAgainst},     {606, LessByGoalieSaves},
        {607, LessByGoalieShutouts},         {608, LessByGoalieGoals},
        {609, LessByGoalieAssists},          {610, LessByGoaliePenaltyMinutes},
        {611, LessByGoalieGamesPlayed},      {612, LessByGoaliePoints},
        {613, LessByGoalieGoalsAgainstAverage}, {614, LessByGoalieSavePercentage},
    };
    for (const auto& entry : table) {
        // This compares function addresses, so the code has to name this very order; another one
        // that happened to sort alike would not pass.
        EXPECT_EQ(StatCodeOrder(entry.first), entry.second) << entry.first;
        EXPECT_EQ(LeadersOrder(LeadersRoutine::CareerLeaders, entry.first), entry.second) << entry.first;
    }
    // These codes are gaps in the table or lie just outside its two ranges. 800 and 809 belong
    // here too, since only LeadersOrder answers them.
    for (int code : {0, 500, 503, 525, 527, 531, 600, 615, 800, 809})
        EXPECT_EQ(StatCodeOrder(code), nullptr) << code;
}

TEST(PlayerStatCodes, EachLeadersRoutineSortsItsOwnCodes)
{
    // Season leaders leave games played unsorted; every other listed code sorts, the sort-key codes do not.
    EXPECT_EQ(LeadersOrder(LeadersRoutine::SeasonLeaders, 520), nullptr);
    // Codes on either side of the gap still sort, so leaving out 520 does not shift its
    // neighbours.
    EXPECT_EQ(LeadersOrder(LeadersRoutine::SeasonLeaders, 521), LessBySkaterPoints);
    EXPECT_EQ(LeadersOrder(LeadersRoutine::SeasonLeaders, 613), LessByGoalieGoalsAgainstAverage);
    EXPECT_EQ(LeadersOrder(LeadersRoutine::SeasonLeaders, 805), nullptr);
    // The all-time tournament leaders leave both goalie rates unsorted.
    EXPECT_EQ(LeadersOrder(LeadersRoutine::TournamentAllTimeLeaders, 613), nullptr);
    EXPECT_EQ(LeadersOrder(LeadersRoutine::TournamentAllTimeLeaders, 614), nullptr);
    // The exception is limited to the two rates; the code just before them keeps its order.
    EXPECT_EQ(LeadersOrder(LeadersRoutine::TournamentAllTimeLeaders, 612), LessByGoaliePoints);
    // The ten codes share one order, which compares the two sort keys and no statistic. Career and
    // all-time tournament leaders take them, season leaders do not.
    for (int code = 800; code <= 809; ++code) {
        EXPECT_EQ(LeadersOrder(LeadersRoutine::CareerLeaders, code), LessBySortKeysDesc) << code;
        EXPECT_EQ(LeadersOrder(LeadersRoutine::TournamentAllTimeLeaders, code), LessBySortKeysDesc) << code;
    }
    // The first code below and the first above the range 800 to 809 give no order, which fixes
    // both ends.
    EXPECT_EQ(LeadersOrder(LeadersRoutine::CareerLeaders, 799), nullptr);
    EXPECT_EQ(LeadersOrder(LeadersRoutine::CareerLeaders, 810), nullptr);
    // A club's season leaderboard sorts sixteen codes only.
    const std::vector<int> board = {502, 510, 511, 512, 518, 519, 520, 521, 528, 529, 601, 602, 607, 611, 613, 614};
    // Walking each code from 500 to 620 covers the listed ones, the gaps such as 503, and a
    // stretch beyond both ends of the statistic codes, so an order too many is noticed as well as
    // one too few.
    for (int code = 500; code <= 620; ++code) {
        const bool listed = std::find(board.begin(), board.end(), code) != board.end();
        // A listed code must give the same order as StatCodeOrder, whose own answers the test
        // before this one checks. Unlike the season leaders, this board includes 520.
        EXPECT_EQ(LeadersOrder(LeadersRoutine::TeamSeasonLeaderboard, code), listed ? StatCodeOrder(code) : nullptr)
            << code;
    }
}

}  // namespace
