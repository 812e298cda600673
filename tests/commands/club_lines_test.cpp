// The lines commands' changes to a fixture club's stored lines: the lists by family and their placement rules, the
// role spots, the global tactics' positions and stores, the goalie starts, the assistant's lines and the lineup
// cleared.
#include "commands/line_settings.h"
#include "commands/line_slots.h"

#include "app/lines/team_lines_editing.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

// Starts each test from a club whose players are dressed and whose lines the computer has already
// filled. The tests then change that one lineup in place, so a later step in a test sees what the
// earlier steps left behind.
class TeamLinesEditing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order matters: the rosters must exist before players can be dressed, and the
        // dressing comes before the lineup is built from the team.
        world.generateRosters();
        world.readyForGames();
        team = world.teams.at(0);
        team->KiDressPlayers(nullptr);
        team->aiBuildLineup();
    }
    // Walks the roster in order and returns the first goalie whose id differs from the given one.
    // It gives null when the club has no other goalie, so a caller must check before using the
    // result.
    CPlayer* goalieNotIn(int32_t id) const
    {
        for (CPlayer* p : world.rosterOf(team))
            if (!p->IsSkater() && p->id != id)
                return p;
        return nullptr;
    }
    // Copies a family's entries in slot order, with -1 for an empty slot. It reads through
    // teamSlotEntry, so a test can search a whole family without knowing which stored list lies
    // behind it.
    QList<int32_t> list(int family) const
    {
        QList<int32_t> ids;
        for (int n = 0; n < lineUnitShape(family).slotCount(); ++n)
            ids << teamSlotEntry(*team, family, n);
        return ids;
    }

    rkv_test::FixtureWorld world;
    // Borrowed from world, which owns the club; it is set in SetUp and must not be deleted here.
    CTeam* team = nullptr;
};

}  // namespace

TEST_F(TeamLinesEditing, EveryFamilyHasItsListOfTheTeamsLength)
{
    for (int family = 0; family < LINE_UNIT_FAMILY_COUNT; ++family) {
        const int list = teamLineListOf(family);
        ASSERT_GE(list, 0) << family;
        // Equal lengths are what let a slot number serve directly as the index into the stored
        // list.
        EXPECT_EQ(team->lines.lists[list].size(), lineUnitShape(family).slotCount()) << family;
    }
    // The first number below the range and the first one above it both give -1, so a caller must
    // test the result before indexing lists with it.
    EXPECT_EQ(teamLineListOf(-1), -1);
    EXPECT_EQ(teamLineListOf(LINE_UNIT_FAMILY_COUNT), -1);
    EXPECT_EQ(teamLineListOf(FAMILY_FOUR_ON_THREE), int(TeamLineSet::PowerPlay4on3));
    // The even-strength family is stored in the four-on-four list, so a family's list cannot be
    // inferred from its name.
    EXPECT_EQ(teamLineListOf(FAMILY_EVEN_STRENGTH), int(TeamLineSet::FourOnFour));
    EXPECT_EQ(teamSlotEntry(*team, FAMILY_GOALIE, 2), -1);
    EXPECT_EQ(teamSlotPlayer(*team, FAMILY_SHOOTOUT, -1), nullptr);
}

TEST_F(TeamLinesEditing, PlacementFollowsTheStoredLinesRules)
{
    // The swap inside the forwards.
    const int32_t a = teamSlotEntry(*team, FAMILY_OFFENSE_LINE, 1);
    const int32_t b = teamSlotEntry(*team, FAMILY_OFFENSE_LINE, 6);
    // Both slots must hold a player. With -1 in either, the placement would be refused or the
    // exchange would have nobody to send back.
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    // Player a already stands in slot 1, so the placement is an exchange: a goes to slot 6 and b,
    // who is pushed out, takes slot 1 instead of dropping out of the lines.
    EXPECT_EQ(placeInTeamSlot(*team, FAMILY_OFFENSE_LINE, 6, a), SlotPlacement::Placed);
    EXPECT_EQ(teamSlotEntry(*team, FAMILY_OFFENSE_LINE, 6), a);
    EXPECT_EQ(teamSlotEntry(*team, FAMILY_OFFENSE_LINE, 1), b);
    // A defenceman on a forward slot leaves the defence.
    const int32_t d = teamSlotEntry(*team, FAMILY_DEFENSE_LINE, 2);
    EXPECT_EQ(placeInTeamSlot(*team, FAMILY_OFFENSE_LINE, 0, d), SlotPlacement::Placed);
    // The whole defence list is searched, not just slot 2, because he may not remain in any
    // defence slot once he plays forward.
    EXPECT_FALSE(list(FAMILY_DEFENSE_LINE).contains(d));
    // A goalie in goal leaves the skater families, not the shooters.
    CPlayer* goalie = goalieNotIn(teamSlotEntry(*team, FAMILY_GOALIE, 0));
    ASSERT_NE(goalie, nullptr);
    // The goalie is offered to a skater slot and a shootout slot first, so that putting him in
    // goal afterwards has one place to clear and one to leave alone.
    placeInTeamSlot(*team, FAMILY_EXTRA_ATTACKER, 0, goalie->id);
    placeInTeamSlot(*team, FAMILY_SHOOTOUT, 2, goalie->id);
    EXPECT_EQ(placeInTeamSlot(*team, FAMILY_GOALIE, 0, goalie->id), SlotPlacement::Placed);
    EXPECT_FALSE(list(FAMILY_EXTRA_ATTACKER).contains(goalie->id));
    EXPECT_TRUE(list(FAMILY_SHOOTOUT).contains(goalie->id));
    // A skater in goal, a drop without a player, slots outside the list: nothing changes.
    const TeamLineSet before = team->lines;
    // Player b is a skater who now stands in forward slot 1. A refusal must come before he is
    // taken out of his old slot, or the comparison of all lists below would find him missing.
    EXPECT_EQ(placeInTeamSlot(*team, FAMILY_GOALIE, 1, b), SlotPlacement::SkaterInGoal);
    EXPECT_EQ(placeInTeamSlot(*team, FAMILY_OFFENSE_LINE, 3, -1), SlotPlacement::NoSlot);
    EXPECT_EQ(placeInTeamSlot(*team, FAMILY_OFFENSE_LINE, 12, b), SlotPlacement::NoSlot);
    EXPECT_EQ(placeInTeamSlot(*team, FAMILY_GOALIE, -1, goalie->id), SlotPlacement::NoSlot);
    EXPECT_EQ(placeInTeamSlot(*team, 99, 0, b), SlotPlacement::NoSlot);
    EXPECT_FALSE(clearTeamSlot(*team, FAMILY_SHOOTOUT, 5));
    for (int l = 0; l < TeamLineSet::ListCount; ++l)
        EXPECT_EQ(team->lines.lists[l], before.lists[l]) << l;
    // A right click empties one entry only.
    EXPECT_TRUE(clearTeamSlot(*team, FAMILY_SHOOTOUT, 2));
    EXPECT_EQ(teamSlotEntry(*team, FAMILY_SHOOTOUT, 2), -1);
    EXPECT_EQ(teamSlotEntry(*team, FAMILY_GOALIE, 0), goalie->id);
    // An entry naming nobody reads as no player.
    team->lines.lists[TeamLineSet::Shootout][2] = 99999;
    // 99999 is not the empty mark -1, so it is looked up as a player id; finding nobody must give
    // null and not a stray pointer.
    EXPECT_EQ(teamSlotPlayer(*team, FAMILY_SHOOTOUT, 2), nullptr);
}

TEST_F(TeamLinesEditing, RoleSpotsReadAndClearTheirListAndStopAtItsEnd)
{
    auto* role = new PlayerRole;
    role->name = QStringLiteral("Grinder");
    g_PlayerRoleList.append(role);
    // A role's id is its index in the global list. Appending puts the new role last, so the ids of
    // the roles already there do not shift.
    const int32_t roleId = g_PlayerRoleList.size() - 1;
    team->SetForwardDefensiveRole(roleId, 4);
    team->SetPenaltyKill3on4Role(roleId, 5);
    // The last argument chooses between the family's role lists: with false, slot 4 of family 0
    // reads the forward defensive role set above, while true reads a different list.
    EXPECT_EQ(teamSlotRole(*team, 0, 4, false), role);
    EXPECT_NE(teamSlotRole(*team, 0, 4, true), role);
    EXPECT_EQ(teamSlotRole(*team, 7, 5, true), role);
    EXPECT_TRUE(clearTeamRole(*team, 0, 4, false));
    EXPECT_EQ(team->GetForwardDefensiveRole(4), -1);
    // A role list shorter than its family: no role there, nothing cleared.
    team->lines.lists[TeamLineSet::PenaltyKill3on4Roles].resize(2);
    // After the cut to two entries, index 5 lies past the end, although the same call found the
    // role before.
    EXPECT_EQ(teamSlotRole(*team, 7, 5, true), nullptr);
    EXPECT_FALSE(clearTeamRole(*team, 7, 5, true));
    EXPECT_FALSE(clearTeamRole(*team, 8, 0, true));
    // The role leaves the global list before it is deleted, so the list holds no dangling pointer
    // for later tests. As it was the last entry, no other id changes.
    g_PlayerRoleList.removeAll(role);
    delete role;
}

TEST_F(TeamLinesEditing, GlobalTacticsReadAndStoreTheirCombos)
{
    const QList<GlobalTacticRow> rows = globalTacticRows();
    ASSERT_EQ(rows.size(), 18);
    EXPECT_EQ(rows.at(6).heading, QStringLiteral("Off Zone FO Priority"));
    EXPECT_EQ(rows.at(16).combo, QStringLiteral("line_matching_3"));
    EXPECT_EQ(rows.at(16).entries.at(2), QStringLiteral("3rd Line"));
    EXPECT_EQ(rows.at(16).caption, QStringLiteral("3rd Line"));
    struct Case {
        const char* combo;
        int position;
        int stored;  // -1: refused
    };
    // A position is not always the stored number: position 4 means 30 for PullGoalie but 60 for
    // PullGoalie2, as each combo has its own steps. The loop uses the sign of the third value to
    // tell accepted from refused.
    const Case cases[] = {
        {"ShotTargeting", 3, 3},   {"ShotTargeting", 4, -1}, {"OffRisk", 4, 4},      {"Tempo", 0, 0},
        {"GoalieSwitch", 2, 2},    {"PullGoalie", 4, 30},    {"PullGoalie", 0, 120}, {"PullGoalie2", 4, 60},
        {"PullGoalie2", 5, -1},    {"Marking", 1, -1},       {"", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo);
        // The settings are copied anew for each case, because an accepted case changes them and a
        // refused one must match the state just before it.
        const QVector<uint16_t> before(team->tacticSettings, team->tacticSettings + CTeam::kTacticSettingCount);
        const bool stored = storeGlobalTactic(*team, QLatin1String(c.combo), c.position);
        EXPECT_EQ(stored, c.stored >= 0);
        if (!stored) {
            EXPECT_EQ(QVector<uint16_t>(team->tacticSettings, team->tacticSettings + CTeam::kTacticSettingCount),
                      before);
            continue;
        }
        // Reading the position back checks that storing and showing use the same conversion, for
        // example 4 to 30 and 30 to 4.
        EXPECT_EQ(globalTacticPosition(*team, QLatin1String(c.combo)), c.position);
    }
    // The priorities stay a permutation: "3rd" for line 1 of 1, 2, 3, 4 gives 3, 2, 1, 4.
    for (int line = 0; line < 4; ++line)
        team->tacticSettings[49 + line] = uint16_t(line + 1);
    EXPECT_TRUE(storeGlobalTactic(*team, QStringLiteral("off_zone_fo_1"), 2));
    EXPECT_EQ(team->tacticSettings[49], 3);
    EXPECT_EQ(team->tacticSettings[51], 1);
    EXPECT_EQ(globalTacticPosition(*team, QStringLiteral("off_zone_fo_3")), 0);
    EXPECT_TRUE(storeGlobalTactic(*team, QStringLiteral("line_matching_4"), 0));
    EXPECT_EQ(team->tacticSettings[60], 1);
    // A stored time that is none of the steps, and a priority out of its range, give no position.
    team->tacticSettings[3] = 100;
    // An unknown time is not rounded to the nearest step; -1 tells the caller that no entry
    // matches.
    EXPECT_EQ(globalTacticPosition(*team, QStringLiteral("PullGoalie")), -1);
    team->tacticSettings[53] = 0;
    EXPECT_EQ(globalTacticPosition(*team, QStringLiteral("def_zone_fo_1")), -1);
}

TEST_F(TeamLinesEditing, GoalieStartsShowTheNearestBoundAndStoreWhatTheyAreGiven)
{
    team->goalieRotationSettings[5] = 0;
    team->goalieRotationSettings[6] = 0;
    // The stored 0 lies below the range and is shown as its lower bound, 1. The bounds depend on
    // the setting and on the arguments given to goalieStartRanges, so the next setting shows 2.
    EXPECT_EQ(goalieStartShown(*team, 5, goalieStartRanges(false, 2020)), 1);
    EXPECT_EQ(goalieStartShown(*team, 6, goalieStartRanges(true, 1950)), 2);
    EXPECT_EQ(team->goalieRotationSettings[5], 0) << "showing writes nothing";
    team->goalieRotationSettings[0] = 9;
    // The upper bound works the same way: a stored 9 is shown as 4.
    EXPECT_EQ(goalieStartShown(*team, 0, goalieStartRanges(false, 2020)), 4);
    EXPECT_EQ(goalieStartShown(*team, 7, goalieStartRanges(false, 2020)), 0);
    EXPECT_TRUE(storeGoalieStart(*team, 4, 3));
    EXPECT_EQ(team->goalieRotationSettings[4], 3);
    // Setting 7 is past the last one and -1 is before the first; both are refused instead of
    // writing outside the settings.
    EXPECT_FALSE(storeGoalieStart(*team, 7, 3));
    EXPECT_FALSE(storeGoalieStart(*team, -1, 3));
}

namespace {

// An assistant coach of the team, in the staff list for the test's length.
class Assistant
{
public:
    // Registers the address of its own member in the global staff list, so the object must stay
    // where it was made: a copy would not be the person in the list.
    explicit Assistant(const CTeam& team)
    {
        // A national team's staff hold their post through their national team, a club's through their club.
        if (team.teamType == TEAM_TYPE_NATIONAL)
            person.nationalTeamId = team.id;
        else
            person.teamId = team.id;
        person.job = JOB_ASSISTANT_COACH;
        g_PersonalList.append(&person);
    }
    // Runs on an early return from a failed ASSERT too, so the staff list does not keep a pointer
    // to a local object that is gone.
    ~Assistant() { g_PersonalList.removeAll(&person); }
    CPersonal person;
};

}  // namespace

TEST_F(TeamLinesEditing, TheAssistantBuildsLinesOnlyForAReadyTeamOfItsKind)
{
    // Without an assistant coach nothing is built.
    team->ClearLines();
    // The lines were cleared first, so the empty slot checked next shows that the refusal built
    // nothing.
    EXPECT_EQ(assistantBuildLineup(*team), AssistantLineup::NoAssistant);
    EXPECT_EQ(teamSlotEntry(*team, FAMILY_OFFENSE_LINE, 0), -1);
    EXPECT_EQ(assistantLineupMessage(AssistantLineup::NoAssistant), QStringLiteral("No Assistant Coach available!"));

    Assistant clubAssistant(*team);
    EXPECT_EQ(assistantBuildLineup(*team), AssistantLineup::Built);
    EXPECT_GE(teamSlotEntry(*team, FAMILY_OFFENSE_LINE, 0), 0);
    EXPECT_TRUE(assistantLineupMessage(AssistantLineup::Built).isEmpty());

    // A national team: 22 on the national roster are refused, 23 are built.
    CTeam national;
    national.id = 900;
    national.teamType = TEAM_TYPE_NATIONAL;
    Assistant nationalAssistant(national);
    // Two clubs' players are joined to reach the 23 needed; the national roster only borrows these
    // pointers from the world.
    const QList<CPlayer*> players = world.rosterOf(team) + world.rosterOf(world.teams.at(1));
    ASSERT_GE(players.size(), 23);
    national.nationalRoster = players.mid(0, 22);
    national.ClearLines();
    EXPECT_EQ(assistantBuildLineup(national), AssistantLineup::RosterUnfinished);
    EXPECT_EQ(assistantLineupMessage(AssistantLineup::RosterUnfinished),
              QStringLiteral("Please finish the tournament roster!"));
    // All goalie entries are still -1, so the roster size is checked before anything is written.
    EXPECT_EQ(national.lines.lists[TeamLineSet::Goalies].count(-1), national.lines.lists[TeamLineSet::Goalies].size());
    national.nationalRoster = players.mid(0, 23);
    EXPECT_EQ(assistantBuildLineup(national), AssistantLineup::Built);

    // An All-Star team is left alone, without a message.
    CTeam allStars;
    allStars.id = 901;
    allStars.teamType = TEAM_TYPE_ALL_STAR;
    Assistant allStarAssistant(allStars);
    // This team has an assistant as well, so the answer comes from its type and not from a missing
    // coach.
    EXPECT_EQ(assistantBuildLineup(allStars), AssistantLineup::NotAsked);
    EXPECT_TRUE(assistantLineupMessage(AssistantLineup::NotAsked).isEmpty());
}

TEST_F(TeamLinesEditing, TheAssistantTakesTheInjuredOffBeforeHeFindsTooFewDressed)
{
    Assistant assistant(*team);
    // Every dressed forward but one undressed: too few dressed, though enough are healthy.
    int undressed = 0;
    for (CPlayer* p : world.rosterOf(team))
        if (p->IsSkater() && !p->IsDefenceman() && p->Dressed && undressed < 5) {
            p->Dressed = false;
            ++undressed;
        }
    // Makes sure five dressed forwards were really found; with fewer, the refusal below might not
    // be reached.
    ASSERT_EQ(undressed, 5);
    EXPECT_EQ(assistantBuildLineup(*team), AssistantLineup::NotEnoughDressed);
    EXPECT_EQ(assistantLineupMessage(AssistantLineup::NotEnoughDressed), QStringLiteral("Not enough players dressed!"));
    EXPECT_EQ(assistantLineupMessage(AssistantLineup::NotEnoughPlayers),
              QStringLiteral("Not enough players to create lineup!"));
}

TEST_F(TeamLinesEditing, ClearingTheLineupEmptiesGoaliesAndShootoutButKeepsTheSmallUnitsRoles)
{
    // Each list gets a different value, so an entry that survives shows which list it came from,
    // and -1 can only be the work of the clearing.
    team->lines.lists[TeamLineSet::FourOnFourOffensiveRoles].fill(2);
    team->lines.lists[TeamLineSet::ThreeOnThreeDefensiveRoles].fill(3);
    team->lines.lists[TeamLineSet::PowerPlay5on4Roles].fill(4);
    team->lines.lists[TeamLineSet::ForwardDefensiveRoles].fill(5);
    // A goalie must be in goal beforehand, otherwise the empty goalie slots found later would
    // prove nothing.
    ASSERT_GE(teamSlotEntry(*team, FAMILY_GOALIE, 0), 0);
    clearTeamLineup(*team);
    for (int family = 0; family < LINE_UNIT_FAMILY_COUNT; ++family)
        for (int n = 0; n < lineUnitShape(family).slotCount(); ++n)
            EXPECT_EQ(teamSlotEntry(*team, family, n), -1) << "family " << family << " slot " << n;
    EXPECT_EQ(team->lines.lists[TeamLineSet::PowerPlay5on4Roles].count(-1), team->lines.lists[TeamLineSet::PowerPlay5on4Roles].size());
    EXPECT_EQ(team->lines.lists[TeamLineSet::ForwardDefensiveRoles].count(-1), team->lines.lists[TeamLineSet::ForwardDefensiveRoles].size());
    // The four-on-four and three-on-three roles must outlast the clearing with their old values,
    // even though the player slots of those units are emptied.
    EXPECT_EQ(team->lines.lists[TeamLineSet::FourOnFourOffensiveRoles].count(2), team->lines.lists[TeamLineSet::FourOnFourOffensiveRoles].size());
    EXPECT_EQ(team->lines.lists[TeamLineSet::ThreeOnThreeDefensiveRoles].count(3), team->lines.lists[TeamLineSet::ThreeOnThreeDefensiveRoles].size());
}
