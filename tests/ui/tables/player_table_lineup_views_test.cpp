// The player table's lineup pools offscreen (kinds 32 to 39): the columns of each form, the check boxes and the one
// box checked at a time, the statistics summed for the league and the fitness texts.
#include "app/tables/player_table_cells.h"
#include "app/tables/player_table_lineup_cells.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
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

#include <QtTest/QSignalSpy>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHeaderView>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Builds the lineup pools of a generated club and checks their columns, check boxes, statistics
// and fitness texts. The fixture makes a world of two teams and a table inside a host widget; show
// then selects a kind, hands over the club's roster and sorts, which rebuilds the rows. The
// helpers find a player's row or box by the id column. Items and boxes belong to the latest build,
// so they have to be looked up again after each show. One test without the fixture covers the
// plain rules that turn an entry and a width into a kind.
class PlayerTableLineupViews : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Random.seed(7373);
        world.generateRosters();
        manager = new CPersonal;
        manager->teamId = club()->GetId();
        manager->humanManager = true;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        g_CurrentTeam = club()->GetId();
        g_WindowWidth = 1440;
        settings.settings.team_colors = false;
        settings.settings.style_playertable_header_normal.clear();
        settings.settings.style_playertable_header_team_color.clear();
        host = std::make_unique<QWidget>();
        host->setGeometry(0, 0, 900, 700);
        table = new PlayerTable(host.get());
        table->setHeader(new HeaderPlayerTable(table));
        table->setGeometry(0, 0, 600, 600);
        table->initSorting();
        host->show();
        // Taken after the rosters are generated; the tests and show work on this one list of the
        // club's players.
        roster = world.rosterOf(club());
    }
    void TearDown() override
    {
        // Deleting the host deletes the table and its check boxes while the players they were
        // built from are still alive.
        host.reset();
        g_PersonalList.removeAll(manager);
        delete manager;
        g_CurrentManagerIndex = 0;
        g_CurrentTeam = -1;
        g_WindowWidth = 1024;
    }
    CTeam* club() { return world.teams.at(0); }
    // Returns the first skater for true and the first goalie for false, or null when the roster
    // has none, so callers assert the result.
    CPlayer* first(bool skater) const
    {
        for (CPlayer* player : roster)
            if (player->IsSkater() == skater)
                return player;
        return nullptr;
    }
    // The rows are built by the sort, so the kind, players, statistics league and id columns must
    // all be set before it. The default column 2 is "POS"; the header's indicator supplies the
    // direction.
    void show(int kind, int column = 2)
    {
        table->tableKind = kind;
        table->players = roster;
        table->page = -1;
        table->firstColumnMode = 0;
        table->statsScope = 1;
        table->statsLeagueId = club()->GetLeagueId();
        g_IdColumn = kLineupPoolIdColumn;
        g_DragIdColumn = kLineupPoolIdColumn;
        table->header()->setSortIndicator(column, Qt::AscendingOrder);
        table->customSortByColumn(column);
    }
    // Leaves out hidden columns, so a test can compare just the labels a user would see, in their
    // order.
    QStringList visibleLabels() const
    {
        QStringList labels;
        for (int c = 0; c < table->columnCount(); ++c)
            if (!table->isColumnHidden(c))
                labels.append(table->headerItem()->text(c));
        return labels;
    }
    QTreeWidgetItem* rowOf(const CPlayer* player) const
    {
        for (int i = 0; i < table->topLevelItemCount(); ++i)
            if (table->topLevelItem(i)->data(kLineupPoolIdColumn, Qt::DisplayRole).toInt() == player->id)
                return table->topLevelItem(i);
        return nullptr;
    }
    // Null means either that the player has no row or that his row has no check box in column 0.
    QCheckBox* boxOf(const CPlayer* player) const
    {
        QTreeWidgetItem* row = rowOf(player);
        return row ? qobject_cast<QCheckBox*>(table->itemWidget(row, 0)) : nullptr;
    }

    rkv_test::ConnectionGuard guard;
    rkv_test::ScopedSettings settings;
    rkv_test::FixtureWorld world{2};
    CPersonal* manager = nullptr;
    std::unique_ptr<QWidget> host;
    PlayerTable* table = nullptr;
    QList<CPlayer*> roster;
};

}  // namespace

TEST(LineupPoolRules, TheContentEntriesAndTheWidthChooseTheKind)
{
    EXPECT_EQ(lineupPoolEntryTexts(),
              (QStringList{"Info", "Offense Stats", "Defense Stats", "Goalie Stats"}));
    // The kind is 32 + 2 * entry, plus 1 for the narrow form: entry 3 narrow gives 32 + 6 + 1 =
    // 39. An entry out of range counts as 0, so -1 narrow gives 33.
    EXPECT_EQ(lineupPoolKind(0, false), 32);
    EXPECT_EQ(lineupPoolKind(3, true), 39);
    EXPECT_EQ(lineupPoolKind(7, false), 32);  // an entry outside the box shows "Info"
    EXPECT_EQ(lineupPoolKind(-1, true), 33);
    // The way back drops the narrow bit: (37 - 32) / 2 = 2, the same entry as for kind 36.
    EXPECT_EQ(lineupPoolEntry(37), 2);
    // The limit itself is wide: 1399 is narrow and 1400 is not, and with false as the second
    // argument even 1024 stays wide.
    EXPECT_TRUE(lineupPoolNarrow(1399, true));
    EXPECT_FALSE(lineupPoolNarrow(1400, true));
    EXPECT_FALSE(lineupPoolNarrow(1024, false));  // the in-game editor is always wide
    // Kinds 32 and 33 are the two widths of "Info", which needs no league statistics; these begin
    // at 34.
    EXPECT_FALSE(lineupPoolUsesLeagueStatistics(33));
    EXPECT_TRUE(lineupPoolUsesLeagueStatistics(34));
    for (int kind = 32; kind <= 39; ++kind)
        EXPECT_EQ(playerTableIdColumn(kind), 17) << kind;
    EXPECT_EQ(playerTableIdColumn(60), -1);  // a kind past the list has no id column
}

TEST_F(PlayerTableLineupViews, EachFormHasItsColumns)
{
    struct Case {
        int kind;
        QStringList labels;
    };
    // Even kinds are the wide forms and odd ones the narrow. The narrow form drops one column,
    // "HAP", "S%" or "GAA", except for the defence pair 36 and 37, which show the same labels.
    const Case cases[] = {
        {32, {"", "NAME", "POS", "HAP", "FIT", "GR", "ABI"}},
        {33, {"", "NAME", "POS", "FIT", "GR", "ABI"}},
        {34, {"", "NAME", "POS", "GP", "G", "A", "P", "S%"}},
        {35, {"", "NAME", "POS", "GP", "G", "A", "P"}},
        {36, {"", "NAME", "POS", "GP", "HITS", "TkA", "SB", "F%"}},
        {37, {"", "NAME", "POS", "GP", "HITS", "TkA", "SB", "F%"}},
        {38, {"", "NAME", "POS", "GP", "W", "L", "OT", "GAA"}},
        {39, {"", "NAME", "POS", "GP", "W", "L", "OT"}},
    };
    for (const Case& c : cases) {
        show(c.kind);
        EXPECT_EQ(visibleLabels(), c.labels) << c.kind;
        // This count includes the hidden columns, and the id column is the last of them.
        EXPECT_EQ(table->columnCount(), kLineupPoolIdColumn + 1) << c.kind;
        EXPECT_EQ(table->topLevelItemCount(), roster.size()) << c.kind;
        // Sorted by "POS" ascending: goalies first.
        const QTreeWidgetItem* top = table->topLevelItem(0);
        ASSERT_NE(top, nullptr);
        // The id read from the row is used directly as an index into the global player list.
        EXPECT_EQ(g_PlayerList.at(top->data(kLineupPoolIdColumn, Qt::DisplayRole).toInt())->Position, POSITION_GOALIE);
    }
    EXPECT_EQ(lineupPoolColumns(32).at(0).width, -23);
    EXPECT_EQ(lineupPoolColumns(37).at(1).width, -100);
    EXPECT_EQ(lineupPoolColumns(33).at(2).width, -65);
    // Kind 40 is the first past the pools and yields an empty list, so callers must not index into
    // the result without checking the kind.
    EXPECT_TRUE(lineupPoolColumns(40).isEmpty());
}

TEST_F(PlayerTableLineupViews, OnlyDressedRowsOfAClubCheckButEveryGoalieRowDoes)
{
    CPlayer* dressed = first(true);
    CPlayer* scratched = nullptr;
    // The loop has no break, so the last skater other than the dressed one is chosen.
    for (CPlayer* player : roster)
        if (player->IsSkater() && player != dressed)
            scratched = player;
    ASSERT_NE(scratched, nullptr);
    for (CPlayer* player : roster)
        player->Dressed = player != scratched;
    show(32);
    ASSERT_NE(boxOf(dressed), nullptr);
    // The box carries the player's id as its object name, which ties a box to a player without
    // going through the row.
    EXPECT_EQ(boxOf(dressed)->objectName(), QString::number(dressed->id));
    EXPECT_EQ(boxOf(scratched), nullptr);
    show(38);
    // The scratched player is a skater, yet he gets a box here: the goalie form decides it, not
    // his position or whether he is dressed.
    EXPECT_NE(boxOf(scratched), nullptr);
    // An All-Star or national team dresses anyone.
    club()->teamType = TEAM_TYPE_NATIONAL;
    // Kind 34 is a skater form, where a scratched player of a club would have no box; only the
    // changed team type gives him one.
    show(34);
    EXPECT_NE(boxOf(scratched), nullptr);
    club()->teamType = TEAM_TYPE_CLUB;
}

TEST_F(PlayerTableLineupViews, OneBoxIsCheckedAtATimeAndTheTableSaysSo)
{
    for (CPlayer* player : roster)
        player->Dressed = true;
    show(33);
    QCheckBox* a = boxOf(roster.at(0));
    QCheckBox* b = boxOf(roster.at(1));
    ASSERT_TRUE(a && b);
    // Created after the table is built, so it records only the signals caused by the two clicks
    // below.
    QSignalSpy spy(table, &PlayerTable::SelectPlayer);
    a->setChecked(true);
    b->setChecked(true);
    EXPECT_FALSE(a->isChecked());
    // Checking the first box sends one signal. Checking the second sends two, one for the box that
    // loses its mark and one for the new one. The values are Qt's check states, 2 for checked and
    // 0 for unchecked, and the last two are sorted so that their order does not matter.
    ASSERT_EQ(spy.size(), 3);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 2);
    // The box unchecked and the new one, in the order the group changes them.
    QList<int> states = {spy.at(1).at(0).toInt(), spy.at(2).at(0).toInt()};
    std::sort(states.begin(), states.end());
    EXPECT_EQ(states, (QList<int>{0, 2}));
    // A rebuild gives new boxes that start unchecked.
    show(33);
    // The box is fetched again, because the earlier pointers belong to rows that the rebuild
    // replaced.
    EXPECT_FALSE(boxOf(roster.at(1))->isChecked());
}

TEST_F(PlayerTableLineupViews, StatisticsAreSummedForTheLeagueAndFitnessReadsTheInjury)
{
    CPlayer* skater = first(true);
    CPlayer* goalie = first(false);
    ASSERT_TRUE(skater && goalie);
    auto* line = new SkaterGameLine;
    line->year = 2019;
    line->teamId = uint16_t(skater->teamId);
    // The line carries the same league that show passes as statsLeagueId, so it counts towards the
    // totals.
    line->leagueId = uint16_t(club()->GetLeagueId());
    line->gameKind = 1;
    line->sequence = 60000;
    line->competitionId = -1;
    line->gamesPlayed = 1;
    line->goals = 2;
    line->assists = 1;
    line->shotsOnGoal = 4;
    line->hits = 3;
    skater->SkaterStatLines.append(line);
    // One game with 2 goals, 1 assist and 4 shots gives 2 + 1 = 3 points and 2 / 4 = 50.0 per
    // cent, enough to put the skater in the top row.
    show(34, 6);  // "P", highest first under the ascending indicator
    QTreeWidgetItem* row = rowOf(skater);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table->indexOfTopLevelItem(row), 0);
    EXPECT_EQ(row->data(3, Qt::DisplayRole).toInt(), 1);
    EXPECT_EQ(row->data(4, Qt::DisplayRole).toInt(), 2);
    EXPECT_EQ(row->data(6, Qt::DisplayRole).toInt(), 3);
    EXPECT_EQ(row->text(7), QStringLiteral("50.0"));
    show(36);
    EXPECT_EQ(rowOf(skater)->data(4, Qt::DisplayRole).toInt(), 3);
    // A goalie without any such numbers still gets a formatted zero, so the empty denominator
    // leaves neither a blank nor an invalid number in the cell.
    EXPECT_EQ(rowOf(goalie)->text(7), QStringLiteral("0.0"));
    show(38);
    EXPECT_EQ(rowOf(goalie)->data(3, Qt::DisplayRole).toInt(), 0);
    EXPECT_EQ(rowOf(goalie)->text(7), QStringLiteral("0.00"));

    // An injury id of -1 means no injury, and only then does the text show the fitness percentage.
    goalie->InjuryId = -1;
    goalie->Fitness = 87;
    EXPECT_EQ(lineupPoolFitnessText(*goalie), QStringLiteral("87%"));
    skater->InjuryId = 0;
    skater->InjuryRecovering = true;
    skater->InjuryStage = 1;
    EXPECT_EQ(lineupPoolFitnessText(*skater), QStringLiteral("DTD")) << "day-to-day, as the run's stop calls him";
    // Recovering, but at a stage that keeps him out of the lineup: not fit.
    skater->InjuryStage = 3;
    EXPECT_FALSE(skater->IsGameAvailable());
    EXPECT_EQ(lineupPoolFitnessText(*skater), QStringLiteral("0%"));
    // Without the recovering flag the injury alone gives 0%, even at stage 0, which is below the
    // stage that read "DTD".
    skater->InjuryStage = 0;
    skater->InjuryRecovering = false;
    EXPECT_EQ(lineupPoolFitnessText(*skater), QStringLiteral("0%"));
    show(32);
    EXPECT_EQ(rowOf(skater)->text(4), QStringLiteral("0%"));
    EXPECT_EQ(rowOf(goalie)->text(4), QStringLiteral("87%"));
    skater->InjuryId = -1;
}

TEST_F(PlayerTableLineupViews, TheRosterAndTheLinesEditorReadOneHealth)
{
    CPlayer* skater = first(true);
    ASSERT_NE(skater, nullptr);
    // This is the value behind the "91%" expected in the first case; the other cases hide it
    // behind the injury.
    skater->Condition = 91;
    // Stages 2 and 3 stand on either side of the limit: a recovering player may still play at 2
    // and is kept out at 3.
    const struct {
        const char* situation;
        int injury;
        bool recovering;
        uint16_t stage;
        const char* health;
    } cases[] = {
        {"fit", -1, false, 0, "91%"},
        {"recovering, may play", 0, true, 2, "DTD"},
        {"recovering, kept out at this stage", 0, true, 3, "0%"},
        {"out with his injury", 0, false, 0, "0%"},
    };
    const int infoId = playerTableIdColumn(PLAYER_TABLE_INFO);
    for (const auto& c : cases) {
        // The injury is changed before either view is built, since the cells hold texts made
        // during the build.
        skater->InjuryId = c.injury;
        skater->InjuryRecovering = c.recovering;
        skater->InjuryStage = c.stage;
        show(32);
        ASSERT_NE(rowOf(skater), nullptr) << c.situation;
        EXPECT_EQ(rowOf(skater)->text(4), QLatin1String(c.health)) << c.situation;
        table->tableKind = PLAYER_TABLE_INFO;
        table->players = roster;
        table->page = -1;
        // show stores the lineup pool's id column, so the roster view needs its own set by hand
        // before the sort builds the rows.
        g_IdColumn = infoId;
        g_DragIdColumn = infoId;
        table->header()->setSortIndicator(2, Qt::AscendingOrder);
        table->customSortByColumn(2);
        QTreeWidgetItem* infoRow = nullptr;
        // rowOf reads the lineup pool's id column and would not find the player here, so the
        // search is repeated with the column of this view.
        for (int i = 0; i < table->topLevelItemCount(); ++i)
            if (table->topLevelItem(i)->data(infoId, Qt::DisplayRole).toInt() == skater->id)
                infoRow = table->topLevelItem(i);
        ASSERT_NE(infoRow, nullptr) << c.situation;
        EXPECT_EQ(table->headerItem()->text(7), QStringLiteral("FIT.")) << c.situation;
        EXPECT_EQ(infoRow->text(7), QLatin1String(c.health)) << c.situation;
    }
    skater->InjuryId = -1;
    skater->InjuryRecovering = false;
    skater->InjuryStage = 0;
}

TEST_F(PlayerTableLineupViews, AbilityReadsAsANumberOfStars)
{
    show(32);
    for (int i = 0; i < table->topLevelItemCount(); ++i) {
        bool number = false;
        // Text that is not a number clears the flag and converts to 0.0, which also falls below
        // the lower limit of half a star.
        const double stars = table->topLevelItem(i)->text(6).toDouble(&number);
        EXPECT_TRUE(number) << table->topLevelItem(i)->text(6).toStdString();
        EXPECT_GE(stars, 0.5);
        EXPECT_LE(stars, 5.0);
    }
}
