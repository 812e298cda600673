// The box score's selection: its five history values there and back, entries that hold less or other values, and
// the league a refresh takes from the human manager's team.
#include "app/matchday/box_score_selection.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/program_state.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

// Copies as many values as both the list and the entry can hold, so a shorter list leaves the
// remaining slots as the entry was constructed and a longer one is cut off.
ScreenHistoryEntry entryOf(const QList<QVariant>& values)
{
    ScreenHistoryEntry entry;
    entry.screenId = ScreenId::Boxscore;
    for (int i = 0; i < values.size() && i < entry.values.size(); ++i)
        entry.values[i] = values.at(i);
    return entry;
}

}  // namespace

TEST(BoxScoreSelection, HistoryValuesGoThereAndBackInTheirOrder)
{
    BoxScoreSelection selection;
    selection.league = 2;
    selection.tournament = 5;
    selection.game = 41;
    selection.allStar = true;
    // The scroll position is not part of the selection. It is passed separately and takes index 3,
    // between the game and the all-star flag.
    const QList<QVariant> values = boxScoreHistoryValues(selection, 880);
    // An assertion rather than an expectation, because the at() calls below need all five elements
    // to exist.
    ASSERT_EQ(values.size(), 5);
    EXPECT_EQ(values.at(0).toInt(), 2);
    EXPECT_EQ(values.at(1).toInt(), 5);
    EXPECT_EQ(values.at(2).toInt(), 41);
    EXPECT_EQ(values.at(3).toInt(), 880);
    EXPECT_TRUE(values.at(4).toBool());

    const BoxScoreHistoryState state = boxScoreHistoryState(entryOf(values));
    EXPECT_EQ(state.selection.league, 2);
    EXPECT_EQ(state.selection.tournament, 5);
    EXPECT_EQ(state.selection.game, 41);
    EXPECT_EQ(state.scrollPosition, 880);
    EXPECT_TRUE(state.selection.allStar);
}

TEST(BoxScoreSelection, EntriesThatHoldLessOrOtherValues)
{
    // Any nonzero flag is true; a cleared slot's -1 values name nothing and scroll to the top.
    EXPECT_TRUE(boxScoreHistoryState(entryOf({0, -1, 3, 0, 7})).selection.allStar);
    EXPECT_FALSE(boxScoreHistoryState(entryOf({0, -1, 3, 0, 0})).selection.allStar);
    ScreenHistoryEntry cleared;
    cleared.clear();
    const BoxScoreHistoryState empty = boxScoreHistoryState(cleared);
    EXPECT_EQ(empty.selection.game, -1);
    EXPECT_EQ(empty.scrollPosition, 0);
    // QVariant::toInt() gives 0 for text that is no number, and 0 could pass for a real index, so
    // the ids must come back as -1. The scroll position falls back to 0 instead. The flag must be
    // false although QVariant::toBool() is true for a string like "e".
    const BoxScoreHistoryState words = boxScoreHistoryState(entryOf({"a", "b", "c", "d", "e"}));
    EXPECT_EQ(words.selection.league, -1);
    EXPECT_EQ(words.selection.game, -1);
    EXPECT_EQ(words.scrollPosition, 0);
    EXPECT_FALSE(words.selection.allStar);
}

TEST(BoxScoreSelection, TheProgramWideSelection)
{
    // 0xFFFF marks that no league is selected and must come out as -1, not as 65535.
    g_CurrentLeagueId = 0xFFFF;
    g_CurrentTournamentIndex = 3;
    g_CurrentGameIndex = 12;
    BoxScoreSelection selection = selectedBoxScoreGame();
    EXPECT_EQ(selection.league, -1) << "no league selected";
    EXPECT_EQ(selection.tournament, 3);
    EXPECT_EQ(selection.game, 12);
    g_CurrentLeagueId = 1;
    EXPECT_EQ(selectedBoxScoreGame().league, 1);
    // The globals set above outlive the test, so they are reset for whichever test runs next.
    rkv_test::resetProgramState();
}

TEST(BoxScoreSelection, TheRefreshTakesTheLeagueOfTheManagersTeam)
{
    rkv_test::FixtureWorld world(2);
    auto* manager = new CPersonal;
    manager->teamId = world.teams.at(1)->GetId();
    g_PersonalList.append(manager);
    // The manager was just appended, so the last index finds it whatever the list held before.
    g_CurrentManagerIndex = g_PersonalList.size() - 1;

    // -7 is neither a league's id here nor the -1 used for "none", so a write to the output shows
    // up.
    int league = -7;
    ASSERT_TRUE(boxScoreManagerLeague(league));
    EXPECT_EQ(league, world.league->m_iId);
    // Without a team, with a team beyond the list, or with no manager: nothing, and the value stays.
    for (int32_t team : {-1, 9999}) {
        manager->teamId = team;
        league = -7;
        EXPECT_FALSE(boxScoreManagerLeague(league)) << team;
        EXPECT_EQ(league, -7);
    }
    // The team is valid again, so the lookup gets past it and fails only on league id 4711.
    manager->teamId = world.teams.at(0)->GetId();
    world.teams.at(0)->leagueId = 4711;
    EXPECT_FALSE(boxScoreManagerLeague(league)) << "a team in no league of the list";
    g_CurrentManagerIndex = -1;
    EXPECT_FALSE(boxScoreManagerLeague(league));

    // The list holds a raw pointer, so the entry goes before the object is deleted.
    g_PersonalList.removeAll(manager);
    delete manager;
    g_CurrentManagerIndex = 0;
}
