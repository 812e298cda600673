// Human managers set up together: the new record, the stored page (reputation, password), removal with
// renumbering, the table's rows and the online-league rule.
#include "newgame/human_manager_setup.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/name_table.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

using Managers = HumanManagerSetup;

class HumanManagerSetupTest : public ::testing::Test
{
protected:
    // Members are built in declaration order, so `world` and `m_settings` already exist when the
    // old settings pointer is saved. The body then points the global at the fixture's own
    // settings.
    HumanManagerSetupTest() : m_previousSettings(g_GameSettings)
    {
        g_GameSettings = &m_settings;
        // A staff member of the world who was a human manager before.
        auto* earlier = new CPersonal;
        // The flag is set here so that the first test can watch the setup's constructor take it
        // away.
        earlier->humanManager = true;
        // A staff id equals the position in `g_PersonalList`. This record takes place 0, so the
        // first manager a test creates gets id 1.
        earlier->id = 0;
        g_PersonalList.append(earlier);
    }
    ~HumanManagerSetupTest() override
    {
        // The list holds raw pointers, to this fixture's staff member and to the managers that the
        // setups appended. They are deleted first and the list is emptied after, so no later test
        // meets a dangling entry.
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        // `m_settings` dies with the fixture, so the global must stop pointing at it here.
        g_GameSettings = m_previousSettings;
    }

    rkv_test::FixtureWorld world{4};  // league 0 at level 1.0, clubs 0 to 3
    GameSettings m_settings;
    GameSettings* m_previousSettings;
};

TEST_F(HumanManagerSetupTest, TheFirstManagerIsTheOnlyHumanWithRolledRatingsAndLeagueNews)
{
    // The seed has to come before the constructor, because that is where the first manager's
    // ratings are rolled.
    g_Random.seed(7);
    Managers setup;
    EXPECT_FALSE(g_PersonalList.at(0)->humanManager) << "earlier human managers lose the flag";
    ASSERT_EQ(setup.managerIndex(), 1);
    const CPersonal* manager = setup.manager();
    EXPECT_EQ(manager->id, 1);
    EXPECT_TRUE(manager->humanManager);
    EXPECT_EQ(manager->GetFullName(), QStringLiteral("Joe Average"));
    EXPECT_EQ(manager->nation, 174);
    EXPECT_EQ(newJobTeam(*manager), -1);
    EXPECT_EQ(manager->birthDate, QDate(GetCurrentYear() - 40, 6, 28)) << "a manager of 40 until the user chooses";
    EXPECT_EQ(manager->philosophies.size(), 14);
    EXPECT_TRUE(manager->IsSubscribed(0, -1, -1, 7));
    // The eleven ratings are checked against the range 5 to 13, not against exact values, so the
    // test does not depend on the order of the draws.
    for (uint16_t rating : {manager->negotiating, manager->playerManagement, manager->coachingForwards,
                            manager->coachingDefense, manager->coachingGoalies, manager->coachingProspects,
                            manager->defensiveSkills, manager->offensiveSkills, manager->physicalTraining,
                            manager->evaluateAbilities, manager->evaluatePotential})
        EXPECT_TRUE(rating >= 5 && rating <= 13) << rating;

    // The next manager is born on the date shown last.
    setup.birth.editYear(3);
    setup.addManager();
    EXPECT_EQ(setup.managerIndex(), 2);
    // The 3 given to `editYear` is not a calendar year: the new record's birth year comes out as
    // the current year less 21, where the first manager had 40.
    EXPECT_EQ(setup.manager()->birthDate.year(), GetCurrentYear() - 21);
    EXPECT_EQ(Managers::humanManagerCount(), 2);
}

TEST_F(HumanManagerSetupTest, ReputationComesFromTheClubsLeagueOrTheChosenWord)
{
    Managers setup;
    // With no club chosen, the number of the chosen word is stored unchanged.
    setup.entries.reputation = 31;  // "Known Nationally"
    setup.saveChanges();
    EXPECT_EQ(setup.manager()->reputation, 31);

    g_WorldState->game_mode = 0;
    setup.selectTeam(world.teams.at(2)->id);
    setup.saveChanges();
    EXPECT_EQ(setup.manager()->reputation, 70) << "a level 1.0 league asks 70 of its managers";

    // An id that matches no club falls back to -1. The stored reputation then returns from 70 to
    // 31, which shows that the club's value never overwrote the entry on the page.
    setup.selectTeam(9999);  // names no club: unemployed
    EXPECT_EQ(setup.teamId(), -1);
    setup.saveChanges();
    EXPECT_EQ(setup.manager()->reputation, 31);
}

TEST_F(HumanManagerSetupTest, PasswordFieldsDecideWhatIsStored)
{
    Managers setup;
    // One pointer serves for all the rows, since `saveChanges` writes into the same record instead
    // of replacing it.
    CPersonal* manager = setup.manager();
    struct Case {
        bool use;
        const char* first;
        const char* second;
        Managers::PasswordResult result;
        bool usePassword;
        const char* accepted;  // the password the record then accepts
    };
    // Each row starts from the state the previous one left.
    const Case cases[] = {
        {true, "blue-line", "blue-line", Managers::PasswordResult::Set, true, "blue-line"},
        {true, "", "", Managers::PasswordResult::Kept, true, "blue-line"},
        {true, "red-line", "redline", Managers::PasswordResult::Mismatch, true, "blue-line"},
        {false, "red-line", "red-line", Managers::PasswordResult::Cleared, false, ""},
    };
    // Row two leaves both fields empty and keeps the old password, and row three's differing
    // fields keep it too. Row four has two equal fields, but the switch is off, so the password is
    // cleared and "red-line" is not stored.
    for (const Case& c : cases) {
        setup.entries.usePassword = c.use;
        setup.entries.password1 = QLatin1String(c.first);
        setup.entries.password2 = QLatin1String(c.second);
        EXPECT_EQ(setup.saveChanges(), c.result) << c.first << "/" << c.second;
        EXPECT_EQ(manager->usePassword, c.usePassword) << c.first;
        EXPECT_TRUE(manager->CheckPassword(QLatin1String(c.accepted))) << c.first;
        // The record must not hold the typed password as plain text.
        EXPECT_NE(manager->passwordVerifier, QLatin1String("blue-line"));
    }
    // The last row left "red-line" in the field, so an empty field afterwards shows that loading
    // the page resets it.
    setup.loadEntries();
    EXPECT_TRUE(setup.entries.password1.isEmpty());
}

TEST_F(HumanManagerSetupTest, RemovalKeepsOneManagerAndRenumbersTheStaff)
{
    Managers setup;
    EXPECT_FALSE(setup.removeManager()) << "the only manager stays";
    // The first manager gets a name of his own, so that he can be told from the two added later,
    // who keep the default name.
    setup.entries.firstName = QStringLiteral("Ida");
    setup.saveChanges();
    setup.addManager();
    setup.addManager();
    // `addManager` leaves the newest manager on show, so the test goes back to id 1 before
    // removing.
    setup.showManager(1);
    ASSERT_EQ(setup.manager()->GetFullName(), QStringLiteral("Ida Average"));
    ASSERT_TRUE(setup.removeManager());
    EXPECT_EQ(Managers::humanManagerCount(), 2);
    EXPECT_EQ(setup.managerIndex(), g_PersonalList.size() - 1) << "the last manager is shown";
    // Before the removal the ids were 0 to 3. With 1 gone, the former 2 and 3 must move down to 1
    // and 2, or ids and list positions would no longer agree.
    for (int i = 0; i < g_PersonalList.size(); ++i)
        EXPECT_EQ(g_PersonalList.at(i)->id, i);
    const QList<Managers::Row> rows = Managers::managerRows();
    ASSERT_EQ(rows.size(), 2);
    // Staff member 0 lost his flag and has no row, so the first row is the manager who was number
    // 2 before the removal.
    EXPECT_EQ(rows.at(0).staffId, 1);
    EXPECT_EQ(rows.at(0).text, QStringLiteral("Joe Average (no team)"));

    // A staff member who is no human manager is never removed through the table.
    setup.showManager(0);
    // Asking for staff member 0 is ignored and the page stays on manager 2, so a following removal
    // could not hit him.
    EXPECT_EQ(setup.managerIndex(), 2);
}

TEST_F(HumanManagerSetupTest, RowsNameTheClubAndTheCommissioner)
{
    Managers setup;
    setup.selectTeam(world.teams.at(1)->id);
    setup.entries.commissioner = true;
    // `managerRows` is static and cannot see this page's entries, so the commissioner mark must be
    // saved to the record first.
    setup.saveChanges();
    EXPECT_EQ(Managers::managerRows().first().text,
              QStringLiteral("Joe Average (%1, commissioner)").arg(world.teams.at(1)->GetFullName()));
}

TEST_F(HumanManagerSetupTest, OnlineLeagueRuleAppliesOnlyToTwoManagersOnClubs)
{
    CLeague* junior = world.addLeague(2);
    junior->m_iLeagueType = LEAGUE_MAJOR_JUNIOR;
    const int32_t top = world.teams.at(0)->id;
    const int32_t farm = world.teams.at(1)->id;
    const int32_t other = world.teams.at(2)->id;
    // The junior league's clubs were added after the first four, so the last team belongs to it.
    const int32_t juniorClub = world.teams.last()->id;
    // This link makes club 1 a farm club of club 0.
    world.teams.at(1)->parentTeams[3] = top;

    struct Case {
        QList<int32_t> clubs;  // one manager per entry; -1 unemployed
        Managers::OnlineRule rule;
    };
    const Case cases[] = {
        {{farm}, Managers::OnlineRule::Allowed},
        {{farm, -1}, Managers::OnlineRule::Allowed},
        {{top, other}, Managers::OnlineRule::Allowed},
        {{top, farm}, Managers::OnlineRule::FarmClub},
        {{top, juniorClub}, Managers::OnlineRule::JuniorClub},
        {{juniorClub, farm}, Managers::OnlineRule::FarmClub},
    };
    for (const Case& c : cases) {
        // Managers of earlier cases stay in the list, but each new setup takes their flag away, so
        // the rule sees only the managers of the current case.
        Managers setup;
        for (int i = 0; i < c.clubs.size(); ++i) {
            // The constructor has already made the first manager, so only further entries need a
            // new one.
            if (i > 0)
                setup.addManager();
            setup.selectTeam(c.clubs.at(i));
        }
        // The rule is read without a save, so a club choice must reach the shared records at once.
        // In the last case the farm club decides, although the junior club comes first.
        EXPECT_EQ(Managers::onlineLeagueRule(), c.rule) << c.clubs.size() << " " << c.clubs.first();
    }
    EXPECT_TRUE(Managers::onlineLeagueMessage(Managers::OnlineRule::FarmClub).contains(QStringLiteral("farm teams")));
    EXPECT_TRUE(Managers::onlineLeagueMessage(Managers::OnlineRule::Allowed).isEmpty());
}

}  // namespace
