// The pre-game lines editor's rules: the page and the back/next entry with its bad values, the entry's team, and
// the global tactics box against the stores' encoding.
#include "app/lines/team_lines_editing.h"

#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

// The fixture league with its rosters, its first club dressed and its lines built.
class TeamLinesEditing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.generateRosters();
        world.readyForGames();
        team = world.teams.at(0);
        team->KiDressPlayers(nullptr);
        team->aiBuildLineup();
    }

    rkv_test::FixtureWorld world;
    CTeam* team = nullptr;
};

}  // namespace

TEST(LineupScreenEntry, PagesAndTheElevenValues)
{
    EXPECT_EQ(lineupPage(0), 0);
    EXPECT_EQ(lineupPage(3), 3);
    EXPECT_EQ(lineupPage(4), kGoalieStartsPage);
    EXPECT_EQ(lineupPage(77), kGoalieStartsPage);
    EXPECT_EQ(lineupPage(-1), kGoalieStartsPage);

    LineupScreenState state;
    state.teamIndex = 3;
    state.tableKind = 38;
    state.highlightedPlayer = 41;
    state.split = 5;
    state.sortColumn = 6;
    state.ascending = false;
    state.rememberedRow = 9;
    state.teamType = 2;
    state.page = 4;
    state.tacticsView = true;
    const QList<QVariant> values = lineupHistoryValues(state);
    ASSERT_EQ(values.size(), 11);
    EXPECT_EQ(values.at(8).toInt(), 2);
    const LineupScreenState back = lineupHistoryState(values);
    EXPECT_EQ(back.teamIndex, 3);
    EXPECT_EQ(back.tableKind, 38);
    EXPECT_EQ(back.highlightedPlayer, 41);
    EXPECT_EQ(back.split, 5);
    EXPECT_EQ(back.sortColumn, 6);
    EXPECT_FALSE(back.ascending);
    EXPECT_EQ(back.rememberedRow, 9);
    EXPECT_EQ(back.teamType, 2);
    EXPECT_EQ(back.page, 4);
    EXPECT_TRUE(back.tacticsView);
    // A short entry keeps the defaults of what it lacks.
    const LineupScreenState shortEntry = lineupHistoryState({5, 34});
    EXPECT_EQ(shortEntry.tableKind, 34);
    EXPECT_EQ(shortEntry.page, 0);
    EXPECT_FALSE(shortEntry.tacticsView);
}

TEST_F(TeamLinesEditing, TheEntrysTeamIsLookedUpInTheListOfItsKind)
{
    EXPECT_EQ(lineupHistoryTeam(0, team->id), team);
    EXPECT_EQ(lineupHistoryTeamIndex(team), team->id);
    EXPECT_EQ(lineupHistoryTeam(0, g_TeamList.size()), nullptr);
    EXPECT_EQ(lineupHistoryTeam(0, -1), nullptr);
    EXPECT_EQ(lineupHistoryTeam(1, 0), g_AllStarTeamList.value(0));
    EXPECT_EQ(lineupHistoryTeam(3, 0), nullptr);
    EXPECT_EQ(lineupHistoryTeamIndex(nullptr), -1);
}

// The box's texts and the stores' encoding are kept apart: each combo offers as many entries as its setting has
// positions, and names a setting of the team.
TEST(GlobalTacticsBox, EveryComboHasAsManyEntriesAsItsSettingHasPositions)
{
    const QList<GlobalTacticRow> rows = globalTacticRows();
    ASSERT_EQ(rows.size(), 18);
    for (const GlobalTacticRow& row : rows) {
        const GlobalTacticSetting setting = globalTacticSetting(row.combo);
        EXPECT_GE(setting.setting, 0) << row.combo.toStdString();
        EXPECT_EQ(row.entries.size(), setting.positions) << row.combo.toStdString();
    }
    // A setting of the team that is none of the box's, and no name at all.
    EXPECT_EQ(globalTacticSetting(QStringLiteral("Marking")).positions, 0);
    EXPECT_EQ(globalTacticSetting(QString()).setting, -1);
}
