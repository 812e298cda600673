// The in-game lines editor's rules on a prepared fixture game: whose team the user runs and may change, what each
// slot holds, the buttons before and during the game and the board's geometry.
#include "app/lines/game_lineup_rules.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "engine/sim.h"
#include "support/managed_game.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

using rkv_test::ManagedGame;

// The team is found by comparing the manager with both sides of the prepared game. The manager of
// club 0 gets the home side for (0, 1), the away side for (2, 0) and null for (2, 3), so callers
// must expect games in which he has no team.
TEST(GameLineupRules, TheUserRunsTheHomeOrTheAwayTeamOrNeither)
{
    ManagedGame home(0);
    CSim& sim = home.games.sim;
    home.games.prepare(0, 1, 11);
    EXPECT_EQ(userGameTeam(sim, home.manager), sim.homeTeam);
    home.games.prepare(2, 0, 12);
    EXPECT_EQ(userGameTeam(sim, home.manager), sim.awayTeam);
    home.games.prepare(2, 3, 13);
    EXPECT_EQ(userGameTeam(sim, home.manager), nullptr);
    EXPECT_EQ(userGameTeam(sim, nullptr), nullptr);
    // This call is given neither the simulation nor a manager, so it depends on shared state that
    // the fixture has set up.
    EXPECT_EQ(gameLineupManager(), home.manager);
}

TEST(GameLineupRules, ANationalTeamGameComparesTheManagersNationalTeam)
{
    ManagedGame managed(0);
    CSim& sim = managed.games.sim;
    managed.games.prepare(0, 1, 21);
    // The same two records made national teams: the club id no longer counts, the national team id does.
    sim.homeTeam->teamType = TEAM_TYPE_NATIONAL;
    sim.awayTeam->teamType = TEAM_TYPE_NATIONAL;
    // The home record still carries his club's id, yet nothing matches: for a national side only
    // nationalTeamId counts, and so far it names neither team.
    EXPECT_EQ(userGameTeam(sim, managed.manager), nullptr);
    managed.manager->nationalTeamId = sim.awayTeam->id;
    EXPECT_EQ(userGameTeam(sim, managed.manager), sim.awayTeam);
    // His national team may be changed whatever the coaching flag says; his club only while he coaches.
    EXPECT_TRUE(isCoachedOwnTeam(sim.awayTeam, managed.manager, false));
    EXPECT_FALSE(isOwnTeam(sim.homeTeam, managed.manager));
    // The records are clubs again while nationalTeamId still equals the away team's id. The final
    // check of this test stays false only because that id is ignored for a club.
    sim.homeTeam->teamType = TEAM_TYPE_CLUB;
    sim.awayTeam->teamType = TEAM_TYPE_CLUB;
    EXPECT_TRUE(isOwnTeam(sim.homeTeam, managed.manager));
    EXPECT_TRUE(isCoachedOwnTeam(sim.homeTeam, managed.manager, true));
    EXPECT_FALSE(isCoachedOwnTeam(sim.homeTeam, managed.manager, false));
    EXPECT_FALSE(isCoachedOwnTeam(sim.awayTeam, managed.manager, true));
}

TEST(GameLineupRules, ThePreparationSetsTheCoachingFlagByTheManagersJob)
{
    ManagedGame coach(0);
    coach.games.prepare(0, 1, 31);
    EXPECT_EQ(coach.games.sim.humanCoachesGame, 1);
    // The flag is written while a game is prepared, so a new job takes effect with the next
    // prepare call and not at once.
    coach.manager->job = JOB_GENERAL_MANAGER;
    coach.games.prepare(0, 1, 32);
    EXPECT_EQ(coach.games.sim.humanCoachesGame, 0);
}

// The argument is true before the game begins. Every button is checked in both states, so one that
// stayed visible after the start, or appeared too early, would fail here.
TEST(GameLineupRules, ButtonsBeforeAndDuringTheGame)
{
    const GameLineupButtons before = gameLineupButtons(true);
    EXPECT_TRUE(before.continueShown);
    EXPECT_TRUE(before.leaveGameShown);
    EXPECT_FALSE(before.returnToGameShown);
    EXPECT_FALSE(before.scoresShown);
    const GameLineupButtons during = gameLineupButtons(false);
    EXPECT_FALSE(during.continueShown);
    EXPECT_FALSE(during.leaveGameShown);
    EXPECT_TRUE(during.returnToGameShown);
    EXPECT_TRUE(during.scoresShown);
}

TEST(GameLineupRules, SlotsReadTheSidesUnitsGoaliesAttackersAndShooters)
{
    ManagedGame managed(0);
    CSim& sim = managed.games.sim;
    managed.games.prepare(0, 1, 41);
    // The slots read lists that buildGameLines fills, so it has to run after the preparation. The
    // check is an ASSERT because the at(7) and at(3) reads below would run past the end of
    // unfilled lists.
    ASSERT_EQ(buildGameLines(sim, sim.homeTeam), GameLinesBuild::Built);
    for (bool home : {true, false}) {
        const int side = home ? SIDE_HOME : SIDE_AWAY;
        // Slot numbers run on through the units of a family and index the flat player list
        // directly: slot 7 is entry 7, whichever line it falls in.
        EXPECT_EQ(gameSlotPlayer(sim, FAMILY_OFFENSE_LINE, home, 7), sim.unitPlayers[side][PLAYERS_FORWARDS].at(7));
        EXPECT_EQ(gameSlotPlayer(sim, FAMILY_PENALTY_KILLING_ONE, home, 7),
                  sim.unitPlayers[side][PLAYERS_PENALTY_KILL_4_ON_5].at(7));
        EXPECT_EQ(gameSlotPlayer(sim, FAMILY_EVEN_STRENGTH, home, 3), sim.unitPlayers[side][PLAYERS_4_ON_4].at(3));
        // Goalies are kept in single fields instead of a list, so slot 0 and slot 1 each select a
        // field of the given side.
        EXPECT_EQ(gameSlotPlayer(sim, FAMILY_GOALIE, home, 0), home ? sim.homeGoalie : sim.awayGoalie);
        EXPECT_EQ(gameSlotPlayer(sim, FAMILY_GOALIE, home, 1), home ? sim.homeBackupGoalie : sim.awayBackupGoalie);
        EXPECT_EQ(gameSlotPlayer(sim, FAMILY_EXTRA_ATTACKER, home, 1), sim.extraAttackers[side][1]);
        EXPECT_EQ(gameSlotPlayer(sim, FAMILY_SHOOTOUT, home, 2), sim.shootoutShooters[side][2]);
    }
    // The comparisons above would also hold with null on both sides; this one proves that a real
    // player came back.
    EXPECT_NE(gameSlotPlayer(sim, FAMILY_GOALIE, true, 0), nullptr);
    // Outside the board, and past the end of a shortened game list: an empty slot, never a read past the end.
    EXPECT_EQ(gameSlotPlayer(sim, FAMILY_OFFENSE_LINE, true, 12), nullptr);
    EXPECT_EQ(gameSlotPlayer(sim, FAMILY_SHOOTOUT, true, -1), nullptr);
    EXPECT_EQ(gameSlotPlayer(sim, LINE_UNIT_FAMILY_COUNT, true, 0), nullptr);
    // Three entries remain, but slot 5 is still a valid place on the board. The bound that catches
    // it therefore has to be the list's own size, not the slot count of the family.
    sim.unitPlayers[SIDE_HOME][PLAYERS_DEFENCE].resize(3);
    EXPECT_EQ(gameSlotPlayer(sim, FAMILY_DEFENSE_LINE, true, 5), nullptr);
}

// Each empty slot names the place its board caption names: a power play's POINT slot "P", its DEFENDER slot "D".
TEST(GameLineupRules, EmptySlotAbbreviations)
{
    // The text follows from the place inside the unit. Offence slot 7 is 2 * 3 + 1, the middle of
    // the third line, hence C; power play slot 8 is 1 * 5 + 3, the fourth place of the second
    // unit, hence P. Goalies, extra attackers and shooters are numbered one above their slot, so
    // shooter slot 2 reads SO3. A slot or family outside the board gives an empty text.
    const struct {
        int family;
        int slot;
        const char* text;
    } cases[] = {
        {FAMILY_OFFENSE_LINE, 7, "C"},       {FAMILY_DEFENSE_LINE, 5, "RD"},    {FAMILY_POWERPLAY_ONE, 8, "P"},
        {FAMILY_POWERPLAY_TWO, 9, "D"},      {FAMILY_PENALTY_KILLING_ONE, 7, "RD"},
        {FAMILY_PENALTY_KILLING_TWO, 3, "F"}, {FAMILY_THREE_ON_FOUR, 4, "LD"},  {FAMILY_EVEN_STRENGTH, 1, "F"},
        {FAMILY_FOUR_ON_THREE, 6, "LD"},     {FAMILY_THREE_ON_THREE, 2, "D"},   {FAMILY_THREE_ON_THREE, 4, "F"},
        {FAMILY_GOALIE, 1, "G2"},            {FAMILY_EXTRA_ATTACKER, 0, "EA1"}, {FAMILY_SHOOTOUT, 2, "SO3"},
        {FAMILY_SHOOTOUT, 5, ""},            {-1, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(emptySlotText(c.family, c.slot), QLatin1String(c.text)) << c.family << " " << c.slot;
    // The table samples only some slots, so this sum of 95 guards the sizes of the families.
    // Adding or resizing a family means changing the expected sum too.
    int total = 0;
    for (int family = 0; family < LINE_UNIT_FAMILY_COUNT; ++family)
        total += lineUnitShape(family).slotCount();
    EXPECT_EQ(total, 12 + 8 + 10 + 10 + 8 + 12 + 6 + 6 + 8 + 6 + 2 + 2 + 5);
}

// The page gets what the pane and a gap of 10 leave: 1600 - 500 - 10 = 1090 and 1366 - 426 - 10 =
// 930. The pane keeps the ratio 500 to 1600, rounded down from 426.875 on the laptop.
TEST(GameLineupRules, FrameGeometry)
{
    const GameLineupGeometry wide = gameLineupGeometry(1600);
    EXPECT_EQ(wide.paneWidth, 500);
    EXPECT_EQ(wide.pageWidth, 1090);
    EXPECT_EQ(wide.halfHeader + 95, 735);
    EXPECT_EQ(wide.smallPanel, 358);
    const GameLineupGeometry laptop = gameLineupGeometry(1366);
    EXPECT_EQ(laptop.paneWidth, 426);
    EXPECT_EQ(laptop.pageWidth, 930);
    EXPECT_EQ(laptop.halfHeader, 523);
    EXPECT_EQ(laptop.smallPanel, 305);
}

TEST(GameLineupRules, BoardColumnsAndRows)
{
    const SlotPanelLayout even = slotPanelLayout(PANEL_EVEN_STRENGTH, 1000);
    EXPECT_EQ(even.columnWidth, 173);
    // Three forward columns come first, then their ice-time box, two defence columns and the
    // defence box. The forwards end at 369 + 173 = 542, where their box starts; the defence starts
    // 60 further on and ends at 775 + 173 = 948.
    EXPECT_EQ(even.slotX, (QVector<int>{23, 196, 369, 602, 775}));
    EXPECT_EQ(even.forwardIceX, 542);
    EXPECT_EQ(even.defenceIceX, 948);
    EXPECT_EQ(even.firstY + 2 * even.rowStep, 187);
    // Defenders stand to the right of the three forward columns. Slot 5 is 2 * 2 + 1, the second
    // man of the third pair, so his column is 3 + 1 = 4.
    EXPECT_EQ(slotBoardColumnOf(FAMILY_DEFENSE_LINE, 5), 4);
    EXPECT_EQ(slotBoardColumnOf(FAMILY_OFFENSE_LINE, 7), 1);
    EXPECT_EQ(slotBoardRowOf(FAMILY_OFFENSE_LINE, 7), 2);
    EXPECT_EQ(slotBoardRowOf(FAMILY_PENALTY_KILLING_ONE, 7), 1);
    // The small panels: one column, a row per goalie, attacker and shooter.
    for (int family : {FAMILY_GOALIE, FAMILY_EXTRA_ATTACKER, FAMILY_SHOOTOUT})
        for (int n = 0; n < lineUnitShape(family).slotCount(); ++n) {
            EXPECT_EQ(slotBoardColumnOf(family, n), 0);
            EXPECT_EQ(slotBoardRowOf(family, n), n);
        }
    EXPECT_EQ(slotBoardRowOf(FAMILY_GOALIE, 2), -1);
    const SlotPanelLayout kill = slotPanelLayout(PANEL_PENALTY_KILL_3_ON_5, 1000);
    EXPECT_EQ(kill.columnWidth, 289);
    EXPECT_EQ(kill.slotX, (QVector<int>{23, 367, 656}));
    EXPECT_EQ(kill.forwardIceX, 312);
    EXPECT_EQ(kill.defenceIceX, 945);
    EXPECT_EQ(kill.firstY + kill.rowStep, 99);
    // Every panel keeps its last ice-time box inside at the widths of the supported windows.
    for (int width : {865, 975, 1090, 1395})
        for (int panel = PANEL_EVEN_STRENGTH; panel <= PANEL_3_ON_3; ++panel) {
            // A box takes 50, and the last player slot has to end before it starts. For the
            // even-strength panel at 1000 that is 948 + 50 = 998 and 775 + 173 - 5 = 943. The loop
            // walks the panel constants by number, so a new panel is covered only if its constant
            // lies between the two bounds.
            const SlotPanelLayout layout = slotPanelLayout(panel, width);
            EXPECT_LE(layout.defenceIceX + 50, width) << panel << " at " << width;
            EXPECT_LE(layout.slotX.last() + layout.columnWidth - 5, layout.defenceIceX) << panel;
        }
}

// One running index, 0 to 41, covers the boxes of all panels. At even strength a group's forward
// boxes precede its defence boxes, so 5 is the second pair after four lines. On the penalty kill a
// unit's two boxes are neighbours: 20 and 21 both belong to its third unit.
TEST(GameLineupRules, IceTimeBoxesBelongToTheirUnits)
{
    const struct {
        int index;
        int family;
        int unit;
        bool defence;
        int maximum;
    } cases[] = {
        {2, FAMILY_OFFENSE_LINE, 2, false, 60},        {5, FAMILY_DEFENSE_LINE, 1, true, 60},
        {9, FAMILY_EVEN_STRENGTH, 1, false, 100},      {10, FAMILY_EVEN_STRENGTH, 0, true, 100},
        {15, FAMILY_THREE_ON_THREE, 1, true, 100},     {20, FAMILY_PENALTY_KILLING_ONE, 2, false, 100},
        {21, FAMILY_PENALTY_KILLING_ONE, 2, true, 100}, {25, FAMILY_PENALTY_KILLING_TWO, 1, true, 100},
        {28, FAMILY_FOUR_ON_THREE, 1, false, 100},     {31, FAMILY_THREE_ON_FOUR, 0, true, 100},
        {36, FAMILY_POWERPLAY_ONE, 1, false, 100},     {41, FAMILY_POWERPLAY_TWO, 1, true, 100},
        {42, -1, -1, false, 0},                        {-1, -1, -1, false, 0},
    };
    for (const auto& c : cases) {
        const IceTimeBoxPlace place = iceTimeBoxPlace(c.index);
        EXPECT_EQ(place.family, c.family) << c.index;
        EXPECT_EQ(place.unit, c.unit) << c.index;
        EXPECT_EQ(place.defence, c.defence) << c.index;
        EXPECT_EQ(place.maximum, c.maximum) << c.index;
    }
}
