// The plain tables' row orders: a strict weak order over mixed cells and over rows whose ids name no object, the
// case-sensitive last names, the nation and number roles and the attendance roles.
#include "app/tables/table_sort_roles.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/name_table.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QTime>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Irreflexivity, asymmetry, transitivity, and transitivity of incomparability over every triple.
template <typename T>
void expectStrictWeakOrder(const QList<T>& items, const std::function<bool(const T&, const T&)>& less)
{
    // std::sort requires these properties; an order that breaks them gives undefined behaviour,
    // not merely a wrong order. The check runs over n * n * n triples, so the lists should stay
    // short.
    const int n = items.size();
    for (int i = 0; i < n; ++i) {
        // Equal indexes are not skipped in the loops either, so triples with repeated items are
        // tested too.
        EXPECT_FALSE(less(items[i], items[i])) << "irreflexive " << i;
        for (int j = 0; j < n; ++j) {
            const bool ij = less(items[i], items[j]);
            const bool ji = less(items[j], items[i]);
            EXPECT_FALSE(ij && ji) << "asymmetric " << i << " " << j;
            for (int k = 0; k < n; ++k) {
                const bool jk = less(items[j], items[k]);
                const bool ik = less(items[i], items[k]);
                if (ij && jk) {
                    EXPECT_TRUE(ik) << "transitive " << i << " " << j << " " << k;
                }
                // Neither item comes before the other, so a sort treats them as equal. This must
                // carry over: with a plain < a NaN would be equal to both 2.5 and 5.0 although 2.5
                // comes before 5.0, and this is the check that catches it.
                const bool iEquivJ = !ij && !ji;
                const bool jEquivK = !jk && !less(items[k], items[j]);
                if (iEquivJ && jEquivK) {
                    EXPECT_TRUE(!ik && !less(items[k], items[i])) << "equivalence " << i << " " << j << " " << k;
                }
            }
        }
    }
}

// Builds a row from just the parts a role reads: the id for object roles, the value for the number
// role, and the retired flag to choose the player list.
TableSortRow row(int id, QVariant value = QVariant(), bool retired = false)
{
    TableSortRow r;
    r.id = id;
    r.retired = retired;
    r.value = std::move(value);
    return r;
}

}  // namespace

TEST(TableCellOrder, MixedCellsFormAStrictWeakOrder)
{
    // The values are picked for the places where comparisons between types go wrong. The two
    // numbers around 2^60 become the same double, the largest qulonglong does not fit a signed
    // integer, NaN compares with nothing, and 5, 5u, 5.0 and "5" look alike in different types.
    const QList<QVariant> cells = {
        QVariant(),
        QVariant(),
        QVariant(5),
        QVariant(-3),
        QVariant(5u),
        QVariant(qlonglong(1) << 60),
        QVariant((qlonglong(1) << 60) + 1),
        QVariant(qulonglong(std::numeric_limits<qulonglong>::max())),
        QVariant(5.0),
        QVariant(2.5),
        QVariant(std::numeric_limits<double>::quiet_NaN()),
        QVariant(QChar('x')),
        QVariant(QDate(2020, 8, 15)),
        QVariant(QDate(1999, 1, 1)),
        QVariant(QTime(12, 0)),
        QVariant(QDateTime(QDate(2020, 1, 1), QTime(1, 0))),
        QVariant(QString()),
        QVariant(QStringLiteral("abc")),
        QVariant(QStringLiteral("Abc")),
        QVariant(QStringLiteral("5")),
        QVariant(true),
    };
    // The item type is written out because a lambda does not let the template deduce it through
    // std::function.
    expectStrictWeakOrder<QVariant>(cells, [](const QVariant& a, const QVariant& b) { return tableValueLess(a, b); });
}

TEST(TableCellOrder, EmptyCellsAreEqualAndComeAfterFilledOnes)
{
    const QVariant empty;
    EXPECT_FALSE(tableValueLess(empty, empty));
    // An empty string and a 0 count as filled; only a QVariant without a value is an empty cell.
    for (const QVariant& filled : {QVariant(0), QVariant(QString()), QVariant(QStringLiteral("a")), QVariant(-1.0)}) {
        EXPECT_FALSE(tableValueLess(empty, filled)) << filled.toString().toStdString();
        EXPECT_TRUE(tableValueLess(filled, empty)) << filled.toString().toStdString();
    }
    // Numbers of different types compare by value; texts case-sensitively.
    EXPECT_TRUE(tableValueLess(QVariant(2), QVariant(2.5)));
    // Plain C++ would turn -1 into a huge unsigned number here and reverse the answer.
    EXPECT_TRUE(tableValueLess(QVariant(-1), QVariant(0u)));
    EXPECT_FALSE(tableValueLess(QVariant(5u), QVariant(5.0)));
    // By character code, upper-case Z comes before lower-case a.
    EXPECT_TRUE(tableValueLess(QVariant(QStringLiteral("Zed")), QVariant(QStringLiteral("abc"))));
    EXPECT_TRUE(tableValueLess(QVariant(QDate(1999, 1, 1)), QVariant(QDate(2020, 1, 1))));
}

namespace {

// Gives the first five generated players known last names and removes everything the tests hang
// into the shared lists. The name entries belong to the fixture, so the players only borrow them.
class TableRowRoles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come first: the loop below takes its players from g_PlayerList, which needs at
        // least five.
        world.generateRosters();
        // The names decide the ties: upper-case names sort before lower-case ones.
        const char* names[] = {"Berg", "adams", "Zeller", "Adams", "berg"};
        for (int i = 0; i < 5; ++i) {
            entries[i].name = QLatin1String(names[i]);
            players.append(g_PlayerList.at(i));
            players.last()->lastName = &entries[i];
        }
    }
    void TearDown() override
    {
        // The entries are destroyed before the world, as members go in reverse order, so no player
        // may still point at them by then.
        for (CPlayer* player : players)
            player->lastName = nullptr;
        // Taken out of the global list before the delete below, so that list never holds a freed
        // player.
        for (CPlayer* player : retired)
            g_RetiredPlayerList.removeAll(player);
        qDeleteAll(retired);
        // The games were added as raw pointers by the tests; the list is cleared right after, so
        // the league keeps none of them.
        qDeleteAll(world.league->m_lGames);
        world.league->m_lGames.clear();
    }

    rkv_test::FixtureWorld world{3};
    NameEntry entries[5];
    QList<CPlayer*> players;
    QList<CPlayer*> retired;
};

}  // namespace

TEST_F(TableRowRoles, LastNamesCompareCaseSensitively)
{
    QList<TableSortRow> rows;
    for (CPlayer* player : players)
        rows.append(row(player->GetId()));
    std::sort(rows.begin(), rows.end(),
              [](const TableSortRow& a, const TableSortRow& b) { return tableRowLess(TableSortRole::LastName, a, b); });
    QStringList order;
    for (const TableSortRow& r : rows)
        order.append(g_PlayerList.at(r.id)->GetLastName());
    // The id serves as an index into g_PlayerList, which relies on the generated players' ids
    // matching their positions.
    EXPECT_EQ(order, QStringList({"Adams", "Berg", "Zeller", "adams", "berg"}));
}

TEST_F(TableRowRoles, EveryPlayerRoleIsAStrictWeakOrderWithRowsNamingNoPlayer)
{
    // Allocated on the heap because TearDown deletes whatever is in the retired list.
    auto* gone = new CPlayer;
    gone->id = 0;
    gone->lastName = &entries[2];
    gone->Position = POSITION_GOALIE;
    retired.append(gone);
    g_RetiredPlayerList.append(gone);
    // Sets up one tie at 300 and one clear difference at 420, so the Overall role has to use both
    // the rating and its fallback to the name.
    players.at(0)->Overall = 300;
    players.at(3)->Overall = 300;
    players.at(2)->Overall = 420;
    // A shared position makes the PositionName role meet a tie as well.
    players.at(3)->Position = players.at(4)->Position;

    QList<TableSortRow> rows;
    for (CPlayer* player : players)
        rows.append(row(player->GetId()));
    rows.append(row(0, QVariant(), true));   // the retired player with the same id as an active one
    rows.append(row(-1));                    // names nobody
    rows.append(row(987654));                // nor this
    rows.append(row(987654, QVariant(), true));
    for (TableSortRole role : {TableSortRole::PositionName, TableSortRole::LastName, TableSortRole::Overall,
                               TableSortRole::Potential, TableSortRole::PersonValue, TableSortRole::CapHit}) {
        SCOPED_TRACE(int(role));
        expectStrictWeakOrder<TableSortRow>(
            rows, [role](const TableSortRow& a, const TableSortRow& b) { return tableRowLess(role, a, b); });
        // A row without a player comes before every player, and two such rows are equal.
        EXPECT_TRUE(tableRowLess(role, row(-1), row(players.at(0)->GetId())));
        // Two different ids that name nobody must not be ordered by the ids themselves, so both
        // directions are false.
        EXPECT_FALSE(tableRowLess(role, row(-1), row(987654)));
        EXPECT_FALSE(tableRowLess(role, row(987654), row(-1)));
    }
    // Each row reads its own list: the retired Zeller (a goalie) against the active Berg.
    EXPECT_TRUE(tableRowLess(TableSortRole::LastName, row(0), row(0, QVariant(), true)));
    // The reverse of the line above: had both rows read the active list, they would be the same
    // player and the first check would fail.
    EXPECT_FALSE(tableRowLess(TableSortRole::LastName, row(0, QVariant(), true), row(0)));
    // Equal overall ratings fall back to the last names: Adams before Berg.
    EXPECT_TRUE(tableRowLess(TableSortRole::Overall, row(players.at(3)->GetId()), row(players.at(0)->GetId())));
    EXPECT_TRUE(tableRowLess(TableSortRole::Overall, row(players.at(0)->GetId()), row(players.at(2)->GetId())));
}

TEST_F(TableRowRoles, NationAndNumberRoles)
{
    // The test writes to entries 0 and 1 and uses 2 as a row, so a shorter list has to stop it
    // here.
    ASSERT_GE(g_NationList.size(), 3);
    g_NationList.at(0)->population = 500;
    g_NationList.at(1)->population = -5;  // below the 0 that a nation outside the list counts as
    // The ids -1 and 4000 lie on either side of the nation list, and both count as no nation.
    QList<TableSortRow> rows = {row(0), row(1), row(2), row(-1), row(4000)};
    for (TableSortRole role : {TableSortRole::NationName, TableSortRole::NationPopulation}) {
        SCOPED_TRACE(int(role));
        expectStrictWeakOrder<TableSortRow>(
            rows, [role](const TableSortRow& a, const TableSortRow& b) { return tableRowLess(role, a, b); });
    }
    // The order is -5, then 0 for the unknown nation, then 500. Unlike the player roles, a row
    // without an object is thus not always first.
    EXPECT_TRUE(tableRowLess(TableSortRole::NationPopulation, row(1), row(4000)));
    EXPECT_TRUE(tableRowLess(TableSortRole::NationPopulation, row(4000), row(0)));
    EXPECT_TRUE(tableRowLess(TableSortRole::NationName, row(-1), row(0))) << "no nation: the empty name";

    // The number role reads texts as numbers. "abc", "nan" and the empty cell count as 0, which
    // places them between -2 and 7.
    const QList<TableSortRow> numbers = {row(0, QStringLiteral("12")), row(0, QStringLiteral("9.5")),
                                         row(0, QStringLiteral("nan")), row(0, QStringLiteral("abc")),
                                         row(0, QVariant()), row(0, QStringLiteral("-2")), row(0, 7)};
    expectStrictWeakOrder<TableSortRow>(numbers, [](const TableSortRow& a, const TableSortRow& b) {
        return tableRowLess(TableSortRole::Number, a, b);
    });
    EXPECT_TRUE(tableRowLess(TableSortRole::Number, numbers.at(1), numbers.at(0))) << "9.5 before 12, not as texts";
    // "nan" needs care because Qt parses it as a real NaN, which would break the order if it were
    // compared as it is.
    EXPECT_FALSE(tableRowLess(TableSortRole::Number, numbers.at(2), numbers.at(3))) << "no numbers: both 0";
    EXPECT_FALSE(tableRowLess(TableSortRole::Number, numbers.at(3), numbers.at(4)));
}

TEST_F(TableRowRoles, AttendanceRolesThenFullNames)
{
    CTeam* home = world.teams.at(0);
    CTeam* away = world.teams.at(1);
    // Adds a game straight to the league's list, from which GetAttendance is expected to count it;
    // TearDown frees it.
    auto addGame = [this](CTeam* h, CTeam* a, int attendance, bool played, uint16_t type) {
        auto* game = new Game;
        game->m_nHomeTeamId = uint16_t(h->GetId());
        game->m_nAwayTeamId = uint16_t(a->GetId());
        game->m_iAttendance = attendance;
        game->m_bPlayed = played;
        game->m_nType = type;
        world.league->m_lGames.append(game);
    };
    addGame(home, away, 10001, true, GAME_REGULAR_SEASON);
    addGame(home, away, 10002, true, GAME_REGULAR_SEASON);
    addGame(home, away, 50000, false, GAME_REGULAR_SEASON);  // not played
    addGame(home, away, 40000, true, 1);                     // not the regular season
    addGame(away, home, 8000, true, GAME_REGULAR_SEASON);
    // The first argument chooses the total over the average, the second home games over away
    // games. The average drops its fraction: 20003 over 2 games is 10001.5 and gives 10001. The
    // 50000 and 40000 games would show at once if they were counted.
    EXPECT_EQ(home->GetAttendance(false, true), 10001);
    EXPECT_EQ(home->GetAttendance(true, true), 20003);
    EXPECT_EQ(home->GetAttendance(true, false), 8000);
    EXPECT_EQ(away->GetAttendance(false, true), 8000);
    // A club without any games gives 0, with no division by the number of games.
    EXPECT_EQ(world.teams.at(2)->GetAttendance(false, true), 0);

    const QList<TableSortRow> rows = {row(0), row(1), row(2), row(-3), row(99)};
    for (TableSortRole role : {TableSortRole::HomeAttendanceTotal, TableSortRole::AwayAttendanceTotal,
                               TableSortRole::HomeAttendanceAverage, TableSortRole::AwayAttendanceAverage}) {
        SCOPED_TRACE(int(role));
        expectStrictWeakOrder<TableSortRow>(
            rows, [role](const TableSortRow& a, const TableSortRow& b) { return tableRowLess(role, a, b); });
    }
    // Averages of 8000 and 10001 put club 1 first. The away totals in the next check are 8000 for
    // club 0 and 20003 for club 1, so there the order turns round.
    EXPECT_TRUE(tableRowLess(TableSortRole::HomeAttendanceAverage, row(1), row(0)));
    EXPECT_TRUE(tableRowLess(TableSortRole::AwayAttendanceTotal, row(0), row(1)));
    // Two clubs without home games: their full names decide, so one of them comes first.
    ASSERT_NE(world.teams.at(1)->GetFullName(-1), world.teams.at(2)->GetFullName(-1));
    EXPECT_NE(tableRowLess(TableSortRole::HomeAttendanceTotal, row(2), row(1)),
              tableRowLess(TableSortRole::HomeAttendanceTotal, row(1), row(2)));
    // An id naming no club comes before every club.
    EXPECT_TRUE(tableRowLess(TableSortRole::AwayAttendanceAverage, row(99), row(2)));
}
