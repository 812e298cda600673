// The player table's statistics views offscreen: columns and the id column of each view, a sort by a statistic
// header over summed game lines, the goalie view's trace line, and leagues or scopes that name nothing.
#include "app/navigation/app_globals.h"
#include "app/tables/player_table_cells.h"
#include "foundation/trace_log.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/widgets/connection_guard.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/table.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>
#include <QtWidgets/QHeaderView>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Four clubs with rosters; the manager runs club 0, whose roster is shown with its league's statistics.
class PlayerTableStatistics : public ::testing::Test
{
protected:
    // g_Random is seeded before the rosters are drawn, so the draws repeat. Dressed is cleared for
    // the shown roster, so no row depends on what the generator put there.
    void SetUp() override
    {
        g_Random.seed(31337);
        world.generateRosters();
        manager = new CPersonal;
        manager->teamId = club(0)->GetId();
        manager->humanManager = true;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        g_CurrentTeam = club(0)->GetId();
        g_WindowWidth = 1440;
        settings.settings.team_colors = false;
        settings.settings.style_playertable_header_normal.clear();
        settings.settings.style_playertable_header_team_color.clear();
        host = std::make_unique<QWidget>();
        host->setGeometry(0, 0, 1200, 700);
        table = new PlayerTable(host.get());
        table->setHeader(new HeaderPlayerTable(table));
        table->setGeometry(0, 0, 1000, 600);
        table->initSorting();
        host->show();
        roster = world.rosterOf(club(0));
        for (CPlayer* player : roster)
            player->Dressed = false;
    }
    void TearDown() override
    {
        // The host takes the table with it before the manager and the current team go.
        host.reset();
        g_PersonalList.removeAll(manager);
        delete manager;
        g_CurrentManagerIndex = 0;
        g_CurrentTeam = -1;
        g_WindowWidth = 1024;
    }
    CTeam* club(int i) { return world.teams.at(i); }
    // nth counts from 0, and goalies do not advance it, because the && reaches seen++ for skaters
    // only. With a goalie, A and B in the roster, skater(1) passes the goalie, compares 0 for A
    // and returns B on 1. A null result means the roster has too few skaters.
    CPlayer* skater(int nth) const
    {
        int seen = 0;
        for (CPlayer* player : roster)
            if (player->IsSkater() && seen++ == nth)
                return player;
        return nullptr;
    }
    CPlayer* goalie() const
    {
        for (CPlayer* player : roster)
            if (!player->IsSkater())
                return player;
        return nullptr;
    }
    // A regular-season line of the shown club's league that no scheduled game stands behind.
    SkaterGameLine* skaterLine(CPlayer* player, uint16_t goals, uint16_t shots)
    {
        auto* line = new SkaterGameLine;
        line->year = 2019;
        line->teamId = uint16_t(player->teamId);
        // The league has to be the one show() selects, or the line would not be summed.
        line->leagueId = uint16_t(club(0)->GetLeagueId());
        line->gameKind = 1;
        line->sequence = 60000;
        line->competitionId = -1;
        line->gamesPlayed = 1;
        line->goals = goals;
        line->shotsOnGoal = shots;
        // Seconds: 1200 are the 20:00 that the view prints.
        line->timeOnIce = 1200;
        player->SkaterStatLines.append(line);
        return line;
    }
    // One full game: 3600 seconds, 2 goals on 25 shots, and a chosen number of empty-net goals.
    // Each call appends another line, so two calls make a two-game total.
    void goalieLine(CPlayer* player, uint16_t emptyNet)
    {
        auto* line = new GoalieGameLine;
        line->year = 2019;
        line->teamId = uint16_t(player->teamId);
        line->leagueId = uint16_t(club(0)->GetLeagueId());
        line->gameKind = 1;
        line->sequence = 60000;
        line->competitionId = -1;
        line->gamesPlayed = 1;
        line->timePlayed = 3600;
        line->goalsAgainst = 2;
        line->shotsAgainst = 25;
        line->emptyNetGoals = emptyNet;
        player->GoalieStatLines.append(line);
    }
    // Selects scope 1 and the shown club's league, so that the lines made above count. The
    // indicator is set before customSortByColumn(), which takes the direction from the header; an
    // ascending indicator puts the largest statistic first. firstColumnMode 1 numbers the rows.
    void show(int kind, const QList<CPlayer*>& list, int column = 0, Qt::SortOrder order = Qt::AscendingOrder)
    {
        table->tableKind = kind;
        table->players = list;
        table->page = -1;
        table->firstColumnMode = 1;
        table->statsScope = 1;
        table->statsLeagueId = club(0)->GetLeagueId();
        g_IdColumn = uint16_t(playerTableIdColumn(kind));
        g_DragIdColumn = g_IdColumn;
        table->header()->setSortIndicator(column, order);
        table->customSortByColumn(column);
    }
    QTreeWidgetItem* row(int i) const { return table->topLevelItem(i); }
    // Skips hidden columns, so the list's size is the number of columns a user sees.
    QStringList visibleLabels() const
    {
        QStringList labels;
        for (int c = 0; c < table->columnCount(); ++c)
            if (!table->isColumnHidden(c))
                labels.append(table->headerItem()->text(c));
        return labels;
    }

    rkv_test::ConnectionGuard guard;
    rkv_test::ScopedSettings settings;
    rkv_test::FixtureWorld world{4};
    CPersonal* manager = nullptr;
    std::unique_ptr<QWidget> host;
    PlayerTable* table = nullptr;
    QList<CPlayer*> roster;
};

}  // namespace

TEST_F(PlayerTableStatistics, EachViewHasItsColumnsThenThePlayerIdRetiredFlagAndListRank)
{
    struct Case {
        int kind;
        int visible;
        int idColumn;
        const char* lastLabel;
    };
    // Kind 12 shows columns 0 to 15, leaves 16 to 18 hidden and keeps its id in 19, which makes 22
    // columns; kind 18 shows 15, has its id in 18 and makes 21.
    const Case cases[] = {
        {11, 19, 19, "GR"},   {12, 16, 19, "S%"},   {13, 12, 19, "FOL"}, {14, 11, 19, "FW"},
        {15, 11, 19, "AvgShft"}, {16, 15, 19, "SA60"}, {18, 15, 18, "SV%"},
    };
    for (const Case& c : cases) {
        show(c.kind, roster);
        const QStringList labels = visibleLabels();
        // A wrong count ends the test here, before last() is called on a list that might be empty.
        ASSERT_EQ(labels.size(), c.visible) << c.kind;
        EXPECT_EQ(labels.mid(0, 4), QStringList({"DRE", "POS", "NAME", "GP"})) << c.kind;
        EXPECT_EQ(labels.last(), QLatin1String(c.lastLabel)) << c.kind;
        EXPECT_EQ(table->columnCount(), c.idColumn + 3) << c.kind;
        ASSERT_EQ(table->topLevelItemCount(), roster.size()) << c.kind;
        for (int i = 0; i < roster.size(); ++i) {
            // Compared with table->players, since the sort may have changed the order.
            EXPECT_EQ(row(i)->text(c.idColumn), QString::number(table->players.at(i)->GetId())) << c.kind;
            EXPECT_EQ(row(i)->text(c.idColumn + 1), QStringLiteral("0")) << c.kind;
            EXPECT_EQ(row(i)->data(0, Qt::DisplayRole), QVariant(i + 1)) << "row numbers in mode 1";
        }
        EXPECT_EQ(table->header()->sectionSize(2), 175) << c.kind;
        EXPECT_EQ(table->header()->sectionSize(0), c.kind == 11 || c.kind == 13 || c.kind == 16 ? 50 : 40);
        EXPECT_EQ(row(0)->textAlignment(3), int(Qt::AlignRight | Qt::AlignVCenter)) << c.kind;
        EXPECT_EQ(row(0)->textAlignment(2), int(Qt::AlignLeft | Qt::AlignVCenter)) << c.kind;
    }
}

TEST_F(PlayerTableStatistics, AStatisticHeaderSortsBySummedLinesAndTheCellsShowThem)
{
    CPlayer* first = skater(0);
    CPlayer* second = skater(1);
    CPlayer* third = skater(2);
    // The sums to expect are 5 goals on 10 shots in two games for second, 2 on 2 for third and 1
    // on 4 for first, so no two scorers tie.
    skaterLine(first, 1, 4);
    skaterLine(second, 3, 6);
    skaterLine(second, 2, 4);
    skaterLine(third, 2, 2);
    // Totals an earlier view left behind are summed afresh.
    skater(3)->EditSkaterTotals().Goals = 99;

    show(11, roster, 4, Qt::AscendingOrder);
    ASSERT_GE(table->topLevelItemCount(), 3);
    EXPECT_EQ(table->players.mid(0, 3), QList<CPlayer*>({second, third, first}));
    EXPECT_EQ(row(0)->data(4, Qt::DisplayRole), QVariant(5));
    EXPECT_EQ(row(0)->data(3, Qt::DisplayRole), QVariant(2));
    EXPECT_EQ(row(0)->text(15), QStringLiteral("50.0"));  // 5 goals on 10 shots
    // Time per game: 2400 seconds over two games are 1200, or 20:00.
    EXPECT_EQ(row(0)->text(16), QStringLiteral("20:00"));
    EXPECT_EQ(row(1)->text(15), QStringLiteral("100.0"));
    // Row 3 is the first player without a line; his percentage comes out as 0.0 although he has no
    // shots to divide by.
    EXPECT_EQ(row(3)->data(4, Qt::DisplayRole), QVariant(0));
    EXPECT_EQ(row(3)->text(15), QStringLiteral("0.0"));
    EXPECT_EQ(row(3)->text(16), QStringLiteral("00:00"));
    EXPECT_EQ(g_SortColumn, 4);
    EXPECT_EQ(g_SortAscending, 1);

    // The other indicator puts the fewest first; the scorers come last, the best of them at the end.
    show(12, roster, 4, Qt::DescendingOrder);
    // Players without goals fill the top, so the scorers are looked up from the end.
    const int n = table->topLevelItemCount();
    EXPECT_EQ(table->players.mid(n - 3), QList<CPlayer*>({first, third, second}));
    // 22 columns less 7 is column 15, the last visible one of kind 12.
    EXPECT_EQ(row(n - 1)->text(table->columnCount() - 7), QStringLiteral("50.0")) << "S% of the offence view";
    EXPECT_EQ(g_SortAscending, 0);
}

TEST_F(PlayerTableStatistics, TheGoalieViewTracesItsEmptyNetGoalsOnlyInTraceMode)
{
    CPlayer* keeper = goalie();
    ASSERT_NE(keeper, nullptr);
    goalieLine(keeper, 2);
    goalieLine(keeper, 1);
    // g_trace_mode is global and outlives the fixture, so its value is kept and put back before
    // the checks.
    const bool previousTrace = g_trace_mode;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(openTraceFile(folder.filePath(QStringLiteral("earlier.txt"))));
    closeTraceFile();
    const QString path = folder.filePath(QStringLiteral("trace.txt"));
    ASSERT_TRUE(openTraceFile(path));

    // Of the four calls that follow, two write: the goalie view with trace mode on gives 2 + 1 =
    // 3, and the same view without players gives 0. The call with trace mode off and the skater
    // view leave no line.
    g_trace_mode = false;
    show(18, roster, 3);
    g_trace_mode = true;
    show(18, roster, 3);
    show(18, {}, 3);  // an empty page writes its 0
    show(11, roster, 3);
    g_trace_mode = previousTrace;
    closeTraceFile();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QTextStream(&file).readAll().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.at(0).endsWith(QStringLiteral("\t\t3"))) << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(1).endsWith(QStringLiteral("\t\t0"))) << lines.at(1).toStdString();

    // The goalie's row: his games, whole minutes, average and save percentage.
    show(18, {keeper}, 3);
    // Two games of 3600 seconds make 120 minutes; 4 goals against in that time are 2.00 per 60
    // minutes, and 46 saves on 50 shots give .920.
    EXPECT_EQ(row(0)->data(3, Qt::DisplayRole), QVariant(2));
    EXPECT_EQ(row(0)->text(4), QStringLiteral("120"));
    EXPECT_EQ(row(0)->text(11), QStringLiteral("2.00"));
    EXPECT_EQ(row(0)->text(14), QStringLiteral(".920"));
    EXPECT_EQ(row(0)->text(18), QString::number(keeper->GetId()));
}

TEST_F(PlayerTableStatistics, LeaguesAndScopesThatNameNothingShowEmptyFigures)
{
    CPlayer* scorer = skater(0);
    skaterLine(scorer, 4, 8);
    struct Case {
        int league;
        int scope;
    };
    // A league that is not there sums nothing of this league; a league without playoffs leaves the playoff totals
    // as they stand, which the sorting of a fresh world leaves empty.
    const Case cases[] = {{999, 1}, {-1, 1}, {club(0)->GetLeagueId(), 7}};
    for (const Case& c : cases) {
        for (int kind : {11, 12, 13, 14, 15, 16, 18}) {
            for (CPlayer* player : roster) {
                // Cleared before each build, because the scope without playoffs does not sum anew:
                // figures from the -1 case, where the scorer's line counts, would otherwise stay
                // in the totals.
                player->EditSkaterTotals().Clear();
                player->EditGoalieTotals().Clear();
            }
            // Set by hand instead of through show(), which would force scope 1 and the club's own
            // league.
            table->tableKind = kind;
            table->players = roster;
            table->page = 0;
            table->statsScope = c.scope;
            table->statsLeagueId = c.league;
            table->header()->setSortIndicator(3, Qt::AscendingOrder);
            table->customSortByColumn(3);
            ASSERT_EQ(table->topLevelItemCount(), roster.size()) << kind << " league " << c.league;
        }
    }
    // Any league: his line counts.
    table->tableKind = 11;
    table->statsScope = 1;
    table->statsLeagueId = -1;
    table->customSortByColumn(4);
    // The indicator is still ascending from the loop, so the largest sum is on top and his 4 goals
    // put him first.
    EXPECT_EQ(table->players.first(), scorer);
    // A league that is not there: nothing of his counts, and nobody has a game rating.
    table->statsLeagueId = 999;
    table->customSortByColumn(4);
    for (int i = 0; i < table->topLevelItemCount(); ++i) {
        EXPECT_EQ(row(i)->data(4, Qt::DisplayRole), QVariant(0));
        EXPECT_EQ(row(i)->text(18), QStringLiteral("0"));
    }
    // The league screens' names carry the club in the league they show.
    const uint16_t previousLeague = g_CurrentLeagueId;
    // The name cell looks the club up through the current league, so this is set before the
    // rebuild and put back afterwards.
    g_CurrentLeagueId = uint16_t(club(0)->GetLeagueId());
    table->showTeamInName = 1;
    table->players = {scorer};
    table->customSortByColumn(4);
    EXPECT_TRUE(row(0)->text(2).endsWith(QStringLiteral("  (%1)").arg(club(0)->GetAbbreviation())))
        << row(0)->text(2).toStdString();
    table->showTeamInName = 0;
    g_CurrentLeagueId = previousLeague;
    // No players: the header and no rows.
    table->players.clear();
    // The header is built even without rows, so column 4 still reads G.
    table->customSortByColumn(4);
    EXPECT_EQ(table->topLevelItemCount(), 0);
    EXPECT_EQ(table->headerItem()->text(4), QStringLiteral("G"));
}
