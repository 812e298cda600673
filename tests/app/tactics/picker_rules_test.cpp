// The tactic and role pickers' rules: the slot table, the linemates' two passes and their columns, the categories
// of short lists, the texts, the role stores and the role lists a change of tactic clears for a team and a side.
#include "app/tactics/role_picker_rules.h"
#include "app/tactics/tactic_picker_rules.h"

#include "engine/sim.h"
#include "engine/tactic.h"
#include "foundation/globals.h"
#include "support/sim_game_world.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

// The numbers are those that roleCategoryText takes: 8 gives "Playmaker", and 13 is the first
// number without a text.
enum : int { Agitator = 0, Enforcer = 3, Goalscorer = 4, Grinder = 5, Playmaker = 8, Screener = 10 };

// Sets only the id and the two categories. A test that reads the name has to fill it in itself.
PlayerRole makeRole(int id, int primary, int secondary)
{
    PlayerRole role;
    role.id = id;
    role.category_a = uint16_t(primary);
    role.category_b = uint16_t(secondary);
    return role;
}

}  // namespace

TEST(RolePickerRules, TheSlotTableGivesPositionsLinematesAndEntries)
{
    // One row per slot. Slots count through all units of a kind, while unit starts at 1: forward
    // slot 4 is 4 / 3 = 1, so the second line, and 4 % 3 = 1, its centre, with slots 3 and 5 as
    // linemates. A mate of -1 means there is none. The entries are indexes into the unit's
    // category list, with -1 for a column that isn't used.
    const struct {
        // eligible and rated need separate columns because they can differ: slot 1 of the 5-on-3's
        // neighbour, the 4-on-3 power play, is open to right wings yet rated at
        // kFullPositionRating.
        int kind, slot, unit, eligible, rated, first, second;
        std::array<int, 3> entries;
    } cases[] = {
        {ROLE_UNIT_FORWARDS, 4, 2, POSITION_CENTRE, POSITION_CENTRE, 3, 5, {0, 1, 2}},
        {ROLE_UNIT_FORWARDS, 2, 1, POSITION_RIGHT_WING, POSITION_RIGHT_WING, 1, 0, {0, 1, 2}},
        {ROLE_UNIT_FORWARDS, 10, 4, POSITION_CENTRE, POSITION_CENTRE, -1, -1, {-1, -1, -1}},
        {ROLE_UNIT_DEFENCE, 7, 4, POSITION_RIGHT_DEFENCE, POSITION_RIGHT_DEFENCE, -1, -1, {-1, -1, -1}},
        {ROLE_UNIT_DEFENCE, 1, 1, POSITION_RIGHT_DEFENCE, POSITION_RIGHT_DEFENCE, 0, -1, {3, 4, -1}},
        {ROLE_UNIT_PP_5_ON_4, 3, 1, -1, kFullPositionRating, 4, -1, {3, 4, -1}},
        {ROLE_UNIT_PP_5_ON_3, 9, 2, -1, POSITION_RIGHT_DEFENCE, 8, -1, {3, 4, -1}},
        {ROLE_UNIT_PP_4_ON_3, 1, 1, POSITION_RIGHT_WING, kFullPositionRating, 0, -1, {0, 1, 2}},
        {ROLE_UNIT_PK_4_ON_5, 6, 2, POSITION_LEFT_DEFENCE, POSITION_LEFT_DEFENCE, 7, -1, {2, 3, -1}},
        {ROLE_UNIT_PK_3_ON_5, 0, 1, -1, kFullPositionRating, -1, -1, {0, 1, -1}},
        {ROLE_UNIT_PK_3_ON_4, 5, 2, POSITION_RIGHT_DEFENCE, POSITION_RIGHT_DEFENCE, 4, -1, {2, 3, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " slot " << c.slot);
        const RoleSlotRule rule = roleSlotRule(c.kind, c.slot);
        // A fatal check: an invalid rule ends the whole test here, so the fields below are
        // compared only for a valid rule.
        ASSERT_TRUE(rule.valid);
        EXPECT_EQ(rule.unit, c.unit);
        EXPECT_EQ(rule.eligibleAt, c.eligible);
        EXPECT_EQ(rule.ratedAt, c.rated);
        EXPECT_EQ(rule.firstMate, c.first);
        EXPECT_EQ(rule.secondMate, c.second);
        EXPECT_EQ(rule.entries, c.entries);
    }
    // Slot 12 is the first past four lines of three. A kind outside the table, above or below, is
    // answered with valid set to false, so callers must test that flag before using the other
    // fields.
    EXPECT_FALSE(roleSlotRule(ROLE_UNIT_FORWARDS, 12).valid);
    EXPECT_FALSE(roleSlotRule(8, 0).valid);
    EXPECT_FALSE(roleSlotRule(-1, 0).valid);
}

TEST(RolePickerRules, ExplanationsNameTheUnitItsWordAndItsPoints)
{
    // The unit comes from the slot rule, so slot 4 has to read "Line #2". The points fall by one
    // with each unit: 5 for the first, 4 here, 2 for the fourth.
    EXPECT_EQ(rolePickerExplanation(ROLE_UNIT_FORWARDS, roleSlotRule(ROLE_UNIT_FORWARDS, 4).unit, false),
              QStringLiteral("Line #2: Players on this line will add a max of 4 pts to the team's tactical "
                             "effectiveness and remove a max of 4 pts from the opponent's tactical effectiveness if "
                             "they have a countering role."));
    // Power play units use the word "Line" too, and the first has 5 points. Only the opening is
    // compared, so the end of the text isn't fixed by this check.
    EXPECT_TRUE(rolePickerExplanation(ROLE_UNIT_PP_5_ON_4, 1, true)
                    .startsWith(QStringLiteral("Line #1: Players on this line will add a max of 5 pts to the "
                                               "tactical effectiveness")));
    EXPECT_TRUE(rolePickerExplanation(ROLE_UNIT_DEFENCE, 4, true).startsWith(QStringLiteral("Pair #4: Players on this pair")));
    EXPECT_EQ(roleMaxPoints(4), 2);
    EXPECT_EQ(roleCategoryText(Playmaker), QStringLiteral("Playmaker"));
    EXPECT_EQ(roleCategoryText(12), QStringLiteral("Two-Way Forward"));
    // An unknown number and the "no category" mark both give an empty text, so an empty column can
    // be captioned like any other.
    EXPECT_TRUE(roleCategoryText(13).isEmpty());
    EXPECT_TRUE(roleCategoryText(kNoRoleCategory).isEmpty());
}

TEST(RolePickerRules, CategoriesComeFromTheUnitListAndShortListsGiveNone)
{
    CTactic tactic;
    tactic.tacticType = TACTIC_OFFENCE;
    // The outer index is the unit minus one. Forwards and defence share this one list of five: the
    // forwards read entries 0 to 2 and the defence pair entries 3 and 4.
    tactic.unitCategories[0] = {Playmaker, Grinder, Enforcer, Goalscorer, Screener};
    tactic.unitCategories[1] = {Agitator, Grinder};  // shorter than the entries read
    EXPECT_EQ(slotRoleCategories(&tactic, ROLE_UNIT_FORWARDS, 0), (RoleCategories{Playmaker, Grinder, Enforcer}));
    // Entries 3 and 4 are Goalscorer and Screener. The pair's third entry is -1 in the slot table,
    // so that column stays empty.
    EXPECT_EQ(slotRoleCategories(&tactic, ROLE_UNIT_DEFENCE, 0),
              (RoleCategories{Goalscorer, Screener, kNoRoleCategory}));
    // Slot 3 opens the second line and reads list 1. Entry 2 is past its end, so that one column
    // is empty while the two present categories are kept.
    EXPECT_EQ(slotRoleCategories(&tactic, ROLE_UNIT_FORWARDS, 3), (RoleCategories{Agitator, Grinder, kNoRoleCategory}));
    // Slot 2 is the second pair, whose entries 3 and 4 both lie past the end of the two-item list,
    // so nothing is left.
    EXPECT_EQ(slotRoleCategories(&tactic, ROLE_UNIT_DEFENCE, 2),
              (RoleCategories{kNoRoleCategory, kNoRoleCategory, kNoRoleCategory}));
    // The fourth line, a missing tactic and a slot outside the kind have no categories.
    const RoleCategories none = {kNoRoleCategory, kNoRoleCategory, kNoRoleCategory};
    EXPECT_EQ(slotRoleCategories(&tactic, ROLE_UNIT_FORWARDS, 9), none);
    EXPECT_EQ(slotRoleCategories(nullptr, ROLE_UNIT_FORWARDS, 0), none);
    EXPECT_EQ(slotRoleCategories(&tactic, ROLE_UNIT_FORWARDS, 40), none);
}

TEST(RolePickerRules, LinematesTakeCategoriesInTwoPasses)
{
    const RoleCategories line = {Playmaker, Grinder, Enforcer};
    // Both of the first linemate's categories are on the line, but the second's only match is
    // Playmaker, which is also the first one's primary. That clash is what the second pass has to
    // settle.
    const PlayerRole firstMate = makeRole(0, Playmaker, Grinder);
    const PlayerRole secondMate = makeRole(1, Playmaker, Screener);
    // The first pass leaves the second linemate without a category; the second lets the first try his secondary.
    const LinemateCategories held = linemateCategories(line, &firstMate, &secondMate);
    // Traced: in pass one the first takes Playmaker, and the second finds it gone and Screener not
    // asked for. In pass two the first moves to his secondary, Grinder, which frees Playmaker for
    // the second.
    EXPECT_EQ(held.first, Grinder);
    EXPECT_EQ(held.second, Playmaker);
    // Each column names its holder: 1 for the first linemate, 2 for the second, 0 for open.
    // Playmaker is the second's, Grinder the first's, and Enforcer is free.
    EXPECT_EQ(heldColumns(line, held), (std::array<int, 3>{2, 1, 0}));

    // One linemate: the first pass stands.
    const LinemateCategories alone = linemateCategories(line, &firstMate, nullptr);
    // He keeps his primary although Grinder is open as well: the move to a secondary happens only
    // to make room for a second linemate.
    EXPECT_EQ(alone.first, Playmaker);
    EXPECT_EQ(alone.second, kNoRoleCategory);
    EXPECT_EQ(heldColumns(line, alone), (std::array<int, 3>{1, 0, 0}));

    // A line asking for Playmaker first and third: the first linemate holds the leftmost.
    const RoleCategories twice = {Playmaker, Grinder, Playmaker};
    // One linemate closes one column, not each column with his category, so the third column stays
    // open for the player being given a role.
    EXPECT_EQ(heldColumns(twice, linemateCategories(twice, &firstMate, nullptr)), (std::array<int, 3>{1, 0, 0}));

    // Both hold Grinder: both Grinder columns carry the first linemate's message.
    const RoleCategories grinders = {Grinder, Goalscorer, Grinder};
    // Neither secondary is on this line, so both players can only match Grinder, which the line
    // asks for twice.
    const PlayerRole grinderA = makeRole(2, Grinder, Agitator);
    const PlayerRole grinderB = makeRole(3, Grinder, Screener);
    const LinemateCategories both = linemateCategories(grinders, &grinderA, &grinderB);
    EXPECT_EQ(both.first, Grinder);
    EXPECT_EQ(both.second, Grinder);
    // Holders are looked up by category, and the first linemate is tried first. That gives 1, 0, 1
    // and not 1, 0, 2, though each player fills one of the two places.
    EXPECT_EQ(heldColumns(grinders, both), (std::array<int, 3>{1, 0, 1}));

    // Nobody on the line holds nothing.
    EXPECT_EQ(heldColumns(line, linemateCategories(line, nullptr, nullptr)), (std::array<int, 3>{0, 0, 0}));
}

TEST(RolePickerRules, RolesAreStoredInTheTeamOrTheSideOnly)
{
    rkv_test::SimGameWorld games;
    CTeam* team = games.world.teams.at(0);
    // Roles up to number 5 are used below, so the list needs at least six entries before they are
    // stored or read with at().
    ASSERT_GT(g_PlayerRoleList.size(), 5);
    // On forward lines the flag picks between two lists: false writes the defensive roles, which
    // is why the defensive getter is read back. The team keeps the role's number, not a pointer.
    EXPECT_TRUE(storeTeamRole(*team, ROLE_UNIT_FORWARDS, 4, false, 5));
    EXPECT_EQ(team->GetForwardDefensiveRole(4), 5);
    EXPECT_TRUE(storeTeamRole(*team, ROLE_UNIT_PK_3_ON_4, 5, true, 2));
    EXPECT_EQ(team->GetPenaltyKill3on4Role(5), 2);
    // Bad input stores nothing.
    EXPECT_FALSE(storeTeamRole(*team, ROLE_UNIT_FORWARDS, 12, true, 1));
    // The list's size is the first number past its end, the nearest value that has to be refused.
    EXPECT_FALSE(storeTeamRole(*team, ROLE_UNIT_FORWARDS, 0, true, g_PlayerRoleList.size()));
    EXPECT_FALSE(storeTeamRole(*team, 9, 0, true, 1));

    games.prepare(0, 1, 7);
    CSim& sim = games.sim;
    // value() gives a null pointer when the list has no such place, so this snapshot can be taken
    // even from an empty away list.
    const PlayerRole* awayBefore = sim.unitRoles[SIDE_AWAY][ROLES_POWER_PLAY_5_ON_4].value(0);
    EXPECT_TRUE(storeGameRole(sim, true, ROLE_UNIT_PP_5_ON_4, 0, true, 3));
    // The game stores pointers into g_PlayerRoleList, whereas the team stores numbers. Passing
    // true selects the home side.
    EXPECT_EQ(sim.unitRoles[SIDE_HOME][ROLES_POWER_PLAY_5_ON_4].at(0), g_PlayerRoleList.at(3));
    EXPECT_EQ(sim.unitRoles[SIDE_AWAY][ROLES_POWER_PLAY_5_ON_4].value(0), awayBefore);
    // Slot 1 has slot 0 as its first linemate, so the role just stored must show up here as the
    // neighbour's role. Its id equals its place in the role list.
    const RoleSlotState state = gameRoleSlotState(sim, true, ROLE_UNIT_PP_5_ON_4, 1, true);
    ASSERT_NE(state.firstMateRole, nullptr);
    EXPECT_EQ(state.firstMateRole->id, 3);
    EXPECT_EQ(state.player, sim.unitPlayers[SIDE_HOME][PLAYERS_POWER_PLAY_5_ON_4].value(1));
    // The team's lines are the game's source, not its copy: an in-game store leaves the team's role alone.
    const int teamRoleBefore = sim.homeTeam->GetPowerPlay5on4Role(0);
    storeGameRole(sim, true, ROLE_UNIT_PP_5_ON_4, 0, true, 4);
    EXPECT_EQ(sim.homeTeam->GetPowerPlay5on4Role(0), teamRoleBefore);
}

TEST(RolePickerRules, LinemateMessagesNameThePlayerAndHisRole)
{
    rkv_test::SimGameWorld games;
    CPlayer* mate = games.world.rosterOf(games.world.teams.at(0)).value(3);
    ASSERT_NE(mate, nullptr);
    PlayerRole role = makeRole(0, Playmaker, Grinder);
    role.name = QStringLiteral("Sniper");
    const QString name = mate->GetFirstName() + QLatin1Char(' ') + mate->GetLastName();
    // The player is looked at first: without one the role is ignored and the text stays general.
    // With a player but no role, the sentence ends after his name.
    EXPECT_EQ(heldColumnMessage(nullptr, &role), QStringLiteral("This category is already assigned."));
    EXPECT_EQ(heldColumnMessage(mate, nullptr), QStringLiteral("This category is already assigned to %1").arg(name));
    EXPECT_EQ(heldColumnMessage(mate, &role),
              QStringLiteral("This category is already assigned to %1, who has been given the Sniper role.").arg(name));
}

TEST(TacticPickerRules, CaptionsCirclesAndPlacement)
{
    EXPECT_EQ(tacticPickerCaption(TACTIC_POWER_PLAY), QStringLiteral("AVAILABLE POWER PLAY TACTICS"));
    // Types run from 0 to 3, so 4 is the first without a caption.
    EXPECT_TRUE(tacticPickerCaption(4).isEmpty());
    EXPECT_EQ(tacticTypeCaption(TACTIC_DEFENCE), QStringLiteral("Defense Tactic"));
    EXPECT_EQ(tacticTypeCaption(TACTIC_PENALTY_KILL), QStringLiteral("Penalty Kill Tactic"));
    const struct {
        // A lower value gives more circles. The rows stand at the steps: 50 is the last with one
        // circle, 30 still has two, 20 still three, 1 still four, and 0 has five. Values from 26
        // to 29 are not covered by a row.
        int value, circles;
    } familiarity[] = {{100, 1}, {50, 1}, {49, 2}, {30, 2}, {25, 3}, {20, 3}, {19, 4}, {1, 4}, {0, 5}};
    for (const auto& f : familiarity)
        EXPECT_EQ(familiarityCircles(f.value), f.circles) << f.value;
    // Boxes stand three to a row. Box 3 opens the second row at x 0, and box 2 is in the third
    // column at 726, or 2 × 363. The flag picks the row height, 205 or 315.
    EXPECT_EQ(tacticBoxPosition(3, true), QPoint(0, 205));
    EXPECT_EQ(tacticBoxPosition(3, false), QPoint(0, 315));
    EXPECT_EQ(tacticBoxPosition(2, false), QPoint(726, 0));
    // Four boxes need two rows. With the flag set that is 2 × 205 = 410; without it the height is
    // 650, which is 20 more than 2 × 315.
    EXPECT_EQ(tacticContentHeight(4, true), 410);
    EXPECT_EQ(tacticContentHeight(4, false), 650);
    // No boxes at all still gives the height of one row.
    EXPECT_EQ(tacticContentHeight(0, true), 205);
    EXPECT_EQ(tacticContentHeight(0, false), 315);
}

TEST(TacticPickerRules, AChangeClearsTheTypesRolesOfTheTeamOrOneSide)
{
    rkv_test::SimGameWorld games;
    CTeam* team = games.world.teams.at(0);
    // Each list gets its own value, so the counts below show exactly which lists were cleared and
    // which were left.
    team->lines.lists[TeamLineSet::ForwardOffensiveRoles].fill(2);
    team->lines.lists[TeamLineSet::DefenceOffensiveRoles].fill(21);
    team->lines.lists[TeamLineSet::ForwardDefensiveRoles].fill(3);
    team->lines.lists[TeamLineSet::PowerPlay5on4Roles].fill(4);
    clearTeamRolesOfType(*team, TACTIC_OFFENCE);
    // An empty team role is -1. The offence type covers two lists, forwards and defence: four
    // lines of three make 12 and four pairs make 8.
    EXPECT_EQ(team->lines.lists[TeamLineSet::ForwardOffensiveRoles].count(-1), 12);
    EXPECT_EQ(team->lines.lists[TeamLineSet::DefenceOffensiveRoles].count(-1), 8);
    EXPECT_EQ(team->lines.lists[TeamLineSet::ForwardDefensiveRoles].count(3), 12);
    EXPECT_EQ(team->lines.lists[TeamLineSet::PowerPlay5on4Roles].count(4), 10);
    clearTeamRolesOfType(*team, 7);  // outside 0-3: nothing
    EXPECT_EQ(team->lines.lists[TeamLineSet::PowerPlay5on4Roles].count(4), 10);
    clearTeamRolesOfType(*team, TACTIC_POWER_PLAY);
    EXPECT_EQ(team->lines.lists[TeamLineSet::PowerPlay5on4Roles].count(-1), 10);

    games.prepare(0, 1, 9);
    CSim& sim = games.sim;
    // Both sides start with the same role, so a clear that reached the wrong side would show up.
    // In the game an empty role is a null pointer, not -1.
    for (int side = 0; side < 2; ++side)
        sim.unitRoles[side][ROLES_PENALTY_KILL_4_ON_5].fill(g_PlayerRoleList.at(1));
    clearGameRolesOfType(sim, false, TACTIC_PENALTY_KILL);
    EXPECT_EQ(sim.unitRoles[SIDE_AWAY][ROLES_PENALTY_KILL_4_ON_5].count(nullptr),
              sim.unitRoles[SIDE_AWAY][ROLES_PENALTY_KILL_4_ON_5].size());
    EXPECT_EQ(sim.unitRoles[SIDE_HOME][ROLES_PENALTY_KILL_4_ON_5].count(g_PlayerRoleList.at(1)),
              sim.unitRoles[SIDE_HOME][ROLES_PENALTY_KILL_4_ON_5].size());

    CTactic* other = games.world.tactics.at(TACTIC_DEFENCE);
    setGameTacticOfType(sim, true, TACTIC_DEFENCE, other);
    EXPECT_EQ(gameTacticOfType(sim, true, TACTIC_DEFENCE), other);
    setTeamTacticOfType(*team, TACTIC_OFFENCE, nullptr);
    EXPECT_EQ(teamTacticOfType(*team, TACTIC_OFFENCE), nullptr);
    // A type out of range reads as null, just like a tactic that isn't set, so callers can't tell
    // the two apart by the result.
    EXPECT_EQ(teamTacticOfType(*team, 5), nullptr);
}

TEST(TacticPickerRules, ATacticNameAsksForTheTypeOfItsView)
{
    // The label matters only in view 0, where "Def" turns type 0 into 1. Views 1 and 2 give 2 and
    // 3 whatever the label says, and any other view gives -1.
    const struct {
        int view;
        const char* label;
        int type;
    } cases[] = {
        {0, "TacticName", 0},         {0, "TacticNameDef", 1}, {0, "TacticNameIngameDef", 1},
        {1, "TacticNamePP", 2},       {1, "TacticNameDef", 2}, {2, "TacticNamePK", 3},
        {3, "TacticName", -1},        {4, "TacticNameDef", -1}, {-1, "TacticName", -1},
        {0, "TacticNamedef", 0},  // the defensive mark is "Def", case and all
    };
    for (const auto& c : cases)
        EXPECT_EQ(tacticPickerTypeOf(c.view, QLatin1String(c.label)), c.type) << c.view << " " << c.label;
}

TEST(RolePickerRules, ARoleBoxRatesTheUsersPlayersAndMarksCounteringRoles)
{
    rkv_test::SimGameWorld games;
    games.prepare(0, 1, 11);
    CSim& sim = games.sim;
    CTeam* mine = sim.homeTeam;
    CTeam* theirs = sim.awayTeam;
    // The manager's team id makes the home team the user's. roleBoxView compares against it to
    // decide whether a box is rated or marked.
    CPersonal manager;
    manager.teamId = mine->id;
    manager.nationalTeamId = -1;
    CPlayer* player = sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS].value(0);
    ASSERT_NE(player, nullptr);
    ASSERT_GT(g_PlayerRoleList.size(), 6);
    const int role = 6;
    const int ratedAt = roleSlotRule(ROLE_UNIT_FORWARDS, 0).ratedAt;

    // No player or no role: "Select Role" and no rating.
    for (const RoleBoxView& view : {roleBoxView(nullptr, role, mine, nullptr, nullptr, 0, ratedAt, 5, &manager),
                                    roleBoxView(player, 0xFFFF, mine, nullptr, nullptr, 0, ratedAt, 5, &manager)}) {
        EXPECT_FALSE(view.hasRole);
        EXPECT_EQ(view.name, QStringLiteral("Select Role"));
        EXPECT_EQ(view.rating, QStringLiteral("-"));
        EXPECT_TRUE(view.noRating);
        EXPECT_EQ(view.strip, RoleBoxStrip::None);
    }

    // Before a game the user's box shows the rating under the team's own tactic, capped, and no marks.
    RoleBoxView plain = roleBoxView(player, role, mine, nullptr, nullptr, 0, ratedAt, 5, &manager);
    EXPECT_TRUE(plain.hasRole);
    EXPECT_EQ(plain.name, g_PlayerRoleList.at(role)->name);
    // The box must show the same text as roleRatingText for the team's offence tactic, with 5 as
    // the cap.
    EXPECT_EQ(plain.rating, roleRatingText(player, role, ratedAt, mine->offenceTactic, roleRatingLeague(), 5));
    EXPECT_TRUE(plain.rating.contains(QLatin1Char('/')));
    EXPECT_FALSE(plain.noRating);
    // With the cap lowered to 1, the figure before the slash may not go above 1.
    EXPECT_TRUE(roleBoxView(player, role, mine, nullptr, nullptr, 0, ratedAt, 1, &manager).rating.startsWith("1/"));
    // Another club's box before a game: the name only.
    EXPECT_EQ(roleBoxView(player, role, mine, nullptr, nullptr, 0, ratedAt, 5, nullptr).rating, QStringLiteral("-"));

    // In the game the opponent's defence tactic decides the marks of an offensive role.
    CTactic facing;
    // The game holds a bare pointer to this local tactic, and games is destroyed after it. The
    // entry is therefore set back to null before the test ends, as is the home one below.
    sim.gameTactics[SIDE_AWAY][TACTIC_DEFENCE] = &facing;
    facing.idealRoles = {role};
    EXPECT_EQ(roleBoxView(player, role, mine, theirs, &sim, 0, ratedAt, 5, &manager).strip, RoleBoxStrip::Major);
    // The ideal list is emptied first so that only the suitable list can produce the mark. An
    // ideal role gives Major and a suitable one Minor.
    facing.idealRoles.clear();
    facing.suitableRoles = {role};
    EXPECT_EQ(roleBoxView(player, role, mine, theirs, &sim, 0, ratedAt, 5, &manager).strip, RoleBoxStrip::Minor);
    // An opponent without a tactic of the facing kind leaves no mark standing.
    sim.gameTactics[SIDE_AWAY][TACTIC_DEFENCE] = nullptr;
    EXPECT_EQ(roleBoxView(player, role, mine, theirs, &sim, 0, ratedAt, 5, &manager).strip, RoleBoxStrip::None);

    // The opponent's box in the game: marked against the user's tactic instead of rated.
    CTactic usersDefence;
    usersDefence.idealRoles = {role};
    sim.gameTactics[SIDE_HOME][TACTIC_DEFENCE] = &usersDefence;
    // The two teams are swapped: the box now belongs to the opponent, so the home side's defence
    // tactic decides the mark.
    const RoleBoxView countering = roleBoxView(player, role, theirs, mine, &sim, 0, ratedAt, 5, &manager);
    EXPECT_EQ(countering.strip, RoleBoxStrip::Major);
    // A marked box carries no rating text, not even the dash.
    EXPECT_TRUE(countering.rating.isEmpty());
    usersDefence.idealRoles.clear();
    const RoleBoxView neither = roleBoxView(player, role, theirs, mine, &sim, 0, ratedAt, 5, &manager);
    EXPECT_EQ(neither.strip, RoleBoxStrip::None);
    EXPECT_EQ(neither.rating, QStringLiteral("-"));
    // A tactic that doesn't counter the role shows a dash but leaves noRating false. With no
    // tactic to compare against, as below, noRating is true.
    EXPECT_FALSE(neither.noRating);
    sim.gameTactics[SIDE_HOME][TACTIC_DEFENCE] = nullptr;
    EXPECT_TRUE(roleBoxView(player, role, theirs, mine, &sim, 0, ratedAt, 5, &manager).noRating);

    // The cap: the unit's points on forward lines and defence pairs, 5 on the special units.
    EXPECT_EQ(roleBoxMax(ROLE_UNIT_FORWARDS, 0), 5);
    // Slot 11 is on the fourth line, hence 2, and defence slot 5 is in the third pair, hence 3.
    // Power play slot 9 is in the second unit, where a forward line would have 4, but the cap
    // stays 5.
    EXPECT_EQ(roleBoxMax(ROLE_UNIT_FORWARDS, 11), 2);
    EXPECT_EQ(roleBoxMax(ROLE_UNIT_DEFENCE, 5), 3);
    EXPECT_EQ(roleBoxMax(ROLE_UNIT_PP_5_ON_4, 9), 5);
}
