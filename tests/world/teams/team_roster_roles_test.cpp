// The computer's goalie roles and roster roles of a club before the season, on small rosters.
#include "database/database.h"
#include "world/leagues/league_test_helpers.h"
#include "world/personal.h"
#include "world/person_services.h"
#include "world/players/player_template.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::LeagueWorld;

// Ages are reckoned on the world state's date.
QDate stateDateTeamRosterRoles()
{
    // The date is read from the world state on each call, so a change of that date takes effect
    // without installing the function again.
    return g_WorldState->current_date;
}

// The values are written out because the tests compare them with the number stored in SecondRole.
// The enum is unscoped, so its names convert to uint16_t in the expectation tables without a cast.
// A 0 here is a result the routine has written, unlike the 99 that add() puts in beforehand.
enum Role : uint16_t {
    kWithoutRole = 0,
    kFranchise = 1,
    kStar = 2,
    kLeader = 3,
    kBlueChip = 4,
    kProspect = 5,
    kFringe = 6,
    kPoliceman = 7,
    kDepth = 8
};

// GoogleTest builds a new fixture for each test, but the lists and pointers set in SetUp are
// global and outlive it. Whatever SetUp puts into them must therefore be undone in TearDown, or
// the next test starts with leftovers.
class RosterRolesWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_PersonWorldServices.currentDate = &stateDateTeamRosterRoles;
        league = world.addLeague();
        // The rules are taken as the last entry of the global list, so this must follow
        // addLeague() directly, before another league could add its own.
        rules = g_RulesList.last();
        rules->EligibleSkater = 7;
        rules->MinimumAge = 17;
        club = world.addTeam(league->m_iId);
        other = world.addTeam(league->m_iId);
        // The order matters: players refer to a template by its place in the list, 0 for the first
        // name, which add() uses, and 1 for the second, which enforcer() uses.
        for (const char* name : {"TecTwo", "Enf"}) {
            auto* tmpl = new PlayerTemplate;
            tmpl->name = QString::fromLatin1(name);
            g_PlayerTemplateList.append(tmpl);
        }
        // Saved before it is overwritten below, so that TearDown can put it back.
        previousManager = g_CurrentManagerIndex;
        // The human manager of the other club sees every rating, so fighting is judged as it is.
        auto* manager = new CPersonal;
        manager->id = 0;
        manager->teamId = other->id;
        manager->humanManager = true;
        manager->commissionerMode = true;
        g_PersonalList.append(manager);
        // The index, the manager's id and his place in the list are all 0 and have to stay in
        // step.
        g_CurrentManagerIndex = 0;
    }
    void TearDown() override
    {
        g_PersonWorldServices.currentDate = nullptr;
        g_CurrentManagerIndex = previousManager;
        // The lists hold plain pointers and clear() frees nothing, so the objects are deleted
        // first.
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        qDeleteAll(g_PlayerTemplateList);
        g_PlayerTemplateList.clear();
    }
    // A healthy player of the club's organisation playing for it.
    CPlayer* add(int position, double ability, int age = 27, int leadership = 5)
    {
        CPlayer* player = world.addPlayer(club->id);
        player->FranchiseId = club->id;
        player->Position = position;
        player->InjuryId = -1;
        player->Ability = ability;
        // Potential starts equal to ability; a test that needs a promising youngster raises it
        // after the call.
        player->PotentialRating = ability;
        player->Aging = 20;
        player->Leadership = uint16_t(leadership);
        player->Professionalism = 5;
        player->TemplateIndex = 0;
        // Born on 1 January, a player has the given age on any date in 2020: age 19 gives 1
        // January 2001.
        player->birthDate = QDate(2020 - age, 1, 1);
        player->SecondRole = 99;  // not a role: shows what the routine wrote
        club->franchiseRoster.append(player);
        return player;
    }
    CPlayer* enforcer(double ability, uint16_t fighting)
    {
        CPlayer* player = add(POSITION_LEFT_WING, ability);
        player->TemplateIndex = 1;
        player->Fighting = fighting;
        return player;
    }

    LeagueWorld world;
    CLeague* league = nullptr;
    LeagueRules* rules = nullptr;
    CTeam* club = nullptr;
    CTeam* other = nullptr;
    int32_t previousManager = 0;
};

// The skaters are created from ability 9.0 down to 2.0 in steps of 0.5, so the table reads as the
// club's ranking. The weaker enforcer is seventh, level with EligibleSkater, and is expected to
// end with 0 instead of depth.
TEST_F(RosterRolesWorld, TheBestSkatersCarryTheClubAndTheRestAreLeadersPolicemanProspectsOrDepth)
{
    struct Expect
    {
        const char* name;
        CPlayer* player;
        uint16_t role;
    };
    CPlayer* lowEnforcer = nullptr;
    CPlayer* highEnforcer = nullptr;
    const QList<Expect> expected = [&]() {
        QList<Expect> e;
        e.append({"best skater", add(POSITION_CENTRE, 9.0), kFranchise});
        for (double ability : {8.5, 8.0, 7.5, 7.0})
            e.append({"next four", add(POSITION_LEFT_DEFENCE, ability), kStar});
        // Leadership of 35, 30 and 25 stands out from the default 5, and enforcers sit between
        // these three in ability, so picking leaders by ability alone would fail.
        e.append({"most leadership left", add(POSITION_CENTRE, 6.5, 27, 35), kLeader});
        lowEnforcer = enforcer(6.0, 12);
        e.append({"the weaker fighter of two enforcers", lowEnforcer, kWithoutRole});
        e.append({"second most leadership", add(POSITION_CENTRE, 5.5, 27, 30), kLeader});
        // He is weaker in ability than the other enforcer, 5.0 against 6.0, but fights better, 18
        // against 12, so the role must follow fighting.
        highEnforcer = enforcer(5.0, 18);
        e.append({"the better fighter", highEnforcer, kPoliceman});
        e.append({"third most leadership", add(POSITION_RIGHT_WING, 4.5, 27, 25), kLeader});
        CPlayer* blueChip = add(POSITION_CENTRE, 4.0, 19);
        blueChip->PotentialRating = 9.0;
        e.append({"young, potential 9", blueChip, kBlueChip});
        CPlayer* fringe = add(POSITION_CENTRE, 3.5, 18);
        fringe->PotentialRating = 5.0;
        e.append({"young, potential 5", fringe, kFringe});
        CPlayer* prospect = add(POSITION_CENTRE, 3.0, 19);
        prospect->PotentialRating = 7.0;
        e.append({"young, potential 7", prospect, kProspect});
        e.append({"older, beyond the dressed skaters", add(POSITION_CENTRE, 2.5, 30), kDepth});
        e.append({"twenty: one year too old to be a prospect", add(POSITION_CENTRE, 2.0, 20), kDepth});
        return e;
    }();
    // Goalies: the third best is depth, the first two keep their role.
    CPlayer* firstGoalie = add(POSITION_GOALIE, 8.0);
    CPlayer* secondGoalie = add(POSITION_GOALIE, 7.0);
    CPlayer* thirdGoalie = add(POSITION_GOALIE, 6.0);
    // Not of the organisation: untouched.
    CPlayer* stranger = world.addPlayer(club->id);
    stranger->FranchiseId = other->id;
    stranger->SecondRole = 99;

    club->KiAssignRosterRoles();

    for (const Expect& e : expected) {
        // All rows share one check, so the trace tells which player failed.
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.player->SecondRole, e.role);
    }
    EXPECT_EQ(firstGoalie->SecondRole, 99);
    EXPECT_EQ(secondGoalie->SecondRole, 99);
    EXPECT_EQ(thirdGoalie->SecondRole, kDepth);
    EXPECT_EQ(stranger->SecondRole, 99);
}

TEST_F(RosterRolesWorld, SmallClubsAndClubsWithoutRules)
{
    struct Case
    {
        const char* name;
        int skaters;
        bool withRules;
        QList<uint16_t> expected;  // by ability, best first
    };
    const Case cases[] = {
        {"three skaters: no leader", 3, true, {kFranchise, kStar, kStar}},
        {"six skaters: one leader", 6, true, {kFranchise, kStar, kStar, kStar, kStar, kLeader}},
        {"ten young skaters without rules: neither depth nor prospects", 10, false,
         {kFranchise, kStar, kStar, kStar, kStar, kLeader, kLeader, kLeader, kWithoutRole, kWithoutRole}},
        {"ten young skaters with rules: prospects", 10, true,
         {kFranchise, kStar, kStar, kStar, kStar, kLeader, kLeader, kLeader, kProspect, kProspect}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Players of the previous case still exist in the world, so they are taken out of the
        // organisation as well as off the roster; otherwise they could count in the next case.
        for (CPlayer* player : club->franchiseRoster)
            player->FranchiseId = -1;
        club->franchiseRoster.clear();
        // With -1 the club belongs to no league, so no rules can be found for it.
        club->leagueId = c.withRules ? league->m_iId : -1;
        QList<CPlayer*> skaters;
        for (int i = 0; i < c.skaters; ++i) {
            // Ten skaters run from 9.0 to 4.5. Leadership is 5 for all, so the expected leaders
            // are simply the next by ability: sixth to eighth.
            CPlayer* player = add(POSITION_CENTRE, 9.0 - 0.5 * i, 19);
            player->PotentialRating = 7.0;
            skaters.append(player);
        }
        club->KiAssignRosterRoles();
        QList<uint16_t> roles;
        for (const CPlayer* player : skaters)
            roles.append(player->SecondRole);
        EXPECT_EQ(roles, c.expected);
    }
}

// The backup is added before the starter, so taking goalies in roster order would fail. The best
// goalie, at 9.0, plays elsewhere and must not take the 13 from the one at 7.5.
TEST_F(RosterRolesWorld, TheBestGoalieWhoPlaysForTheClubStartsAndTheOthersBackHimUp)
{
    CPlayer* backup = add(POSITION_GOALIE, 6.0);
    CPlayer* starter = add(POSITION_GOALIE, 7.5);
    CPlayer* third = add(POSITION_GOALIE, 5.0);
    CPlayer* away = add(POSITION_GOALIE, 9.0);
    away->teamId = other->id;  // of the organisation, playing elsewhere
    // Set explicitly, like the skater's 3 below, so that the checks at the end can show the
    // routine left both alone.
    away->Role = 0;
    CPlayer* skater = add(POSITION_CENTRE, 9.5);
    skater->Role = 3;

    club->KiAssignGoalieRoles();

    EXPECT_EQ(starter->Role, 13);
    EXPECT_EQ(backup->Role, 14);
    EXPECT_EQ(third->Role, 14);
    EXPECT_EQ(away->Role, 0);
    EXPECT_EQ(skater->Role, 3);
}

}  // namespace
