// The human managers of a hot-seat game without widgets: adding Joe Average, handing a manager back to the
// computer, moving him to a club, the password rule and the switch of the manager in control.
#include "app/office/human_managers.h"
#include "engine/tactic.h"

#include "front_office_fixture.h"

#include "world/nation.h"

namespace {

class HumanManagers : public rkv_test::FrontOfficeWorld
{
protected:
    void SetUp() override
    {
        FrontOfficeWorld::SetUp();
        // The second club has a computer general manager the take-over can dismiss.
        computerGm = addStaff(JOB_GM_HEAD_COACH, clubs.at(1)->id);
        clubs.at(1)->generalManagerId = computerGm->id;
        clubs.at(1)->headCoachId = computerGm->id;
    }
    CPersonal* computerGm = nullptr;
};

TEST_F(HumanManagers, ANewManagerIsJoeAverageWithoutAClubAndListedAtOnce)
{
    const int before = g_PersonalList.size();
    CPersonal* joe = addHumanManager();
    ASSERT_NE(joe, nullptr);
    EXPECT_EQ(g_PersonalList.size(), before + 1);
    EXPECT_EQ(joe->id, before);
    EXPECT_TRUE(joe->humanManager);
    EXPECT_EQ(joe->GetFullName(), QStringLiteral("Joe Average"));
    EXPECT_EQ(joe->GetTeamId(), -1);
    EXPECT_EQ(joe->job, JOB_GM_HEAD_COACH);
    EXPECT_EQ(joe->birthDate, QDate(1980, 1, 1));
    EXPECT_FALSE(joe->aiLineups || joe->aiRosterMoves || joe->aiTransactions || joe->aiTrades || joe->aiTactics);
    // Index 174 names no nation of this world: the nation is one of the world's (or none when it has none).
    EXPECT_TRUE(g_NationList.isEmpty() ? joe->GetNationIndex() == 0 : joe->GetNationIndex() < g_NationList.size());
    const QList<HumanManagerRow> rows = humanManagerRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).team, clubs.at(0)->GetFullName(-1));
    EXPECT_EQ(rows.at(1).name, QStringLiteral("Joe Average"));
    EXPECT_EQ(rows.at(1).team, QStringLiteral("-"));
    EXPECT_EQ(humanManagerById(rows.at(1).id), joe);
    EXPECT_EQ(humanManagerById(4711), nullptr);
    EXPECT_EQ(humanManagerById(-1), nullptr);
}

TEST_F(HumanManagers, OnlyACommissionerRemovesOrMovesAndNeverTheManagerInControl)
{
    CPersonal* joe = addHumanManager();
    EXPECT_FALSE(removeHumanManager(joe).isEmpty());  // no commissioner mode
    EXPECT_FALSE(moveHumanManager(joe, clubs.at(1)).isEmpty());
    EXPECT_TRUE(joe->humanManager);
    manager->commissionerMode = true;
    EXPECT_TRUE(humanManagersEditable());
    EXPECT_FALSE(removeHumanManager(manager).isEmpty());  // the manager in control stays
    EXPECT_TRUE(manager->humanManager);
    EXPECT_FALSE(removeHumanManager(computerGm).isEmpty());  // no human manager
    EXPECT_FALSE(removeHumanManager(nullptr).isEmpty());
    // Another human's club: refused, with the reason naming him.
    const QString taken = moveHumanManager(joe, clubs.at(0));
    EXPECT_TRUE(taken.contains(manager->GetFullName())) << taken.toStdString();
    EXPECT_EQ(joe->GetTeamId(), -1);
    // A club without a general manager has nobody to hand it over: refused, and why.
    EXPECT_FALSE(moveHumanManager(joe, clubs.at(2)).isEmpty());
    EXPECT_EQ(joe->GetTeamId(), -1);
    // "Start Unemployed" changes nothing.
    EXPECT_TRUE(moveHumanManager(joe, nullptr).isEmpty());
    EXPECT_EQ(joe->GetTeamId(), -1);
}

TEST_F(HumanManagers, AManagerMovedToAClubRunsItAndRemovedHeLeavesItToTheComputer)
{
    manager->commissionerMode = true;
    CPersonal* joe = addHumanManager();
    ASSERT_TRUE(moveHumanManager(joe, clubs.at(1)).isEmpty());
    EXPECT_EQ(joe->GetTeamId(), clubs.at(1)->id);
    EXPECT_EQ(clubs.at(1)->generalManagerId, joe->id);
    EXPECT_TRUE(clubs.at(1)->humanTeam);
    EXPECT_EQ(humanManagerRows().at(1).team, clubs.at(1)->GetFullName(-1));

    joe->SetPassword(QStringLiteral("puck"));
    joe->usePassword = true;
    joe->usePassword = true;
    ASSERT_TRUE(removeHumanManager(joe).isEmpty());
    EXPECT_FALSE(joe->humanManager);
    EXPECT_FALSE(joe->usePassword);
    EXPECT_TRUE(joe->passwordVerifier.isEmpty());
    EXPECT_EQ(joe->GetTeamId(), -1);
    EXPECT_FALSE(clubs.at(1)->humanTeam);
    EXPECT_NE(clubs.at(1)->generalManagerId, joe->id);
    EXPECT_TRUE(g_PersonalList.contains(joe));  // he stays, run by the computer
    EXPECT_EQ(humanManagers(), QList<CPersonal*>{manager});
}

// A manager moved to a club knows its tactics at once, as a manager hired does: the tactic picker reads them.
TEST_F(HumanManagers, AManagerMovedToAClubKnowsItsTacticsAtOnce)
{
    QList<CTactic*> added;
    while (g_TacticList.size() < 2) {
        auto* tactic = new CTactic;
        tactic->id = g_TacticList.size();
        g_TacticList.append(tactic);
        added.append(tactic);
    }
    manager->commissionerMode = true;
    CPersonal* joe = addHumanManager();
    clubs.at(1)->tacticFamiliarity.clear();
    ASSERT_TRUE(moveHumanManager(joe, clubs.at(1)).isEmpty());
    EXPECT_EQ(clubs.at(1)->tacticFamiliarity.size(), g_TacticList.size());
    for (CTactic* tactic : added)
        g_TacticList.removeOne(tactic);
    qDeleteAll(added);
}

TEST_F(HumanManagers, APasswordOpensItsManagerOrTheFirstCommissionersPasswordDoes)
{
    CPersonal* joe = addHumanManager();
    EXPECT_FALSE(humanManagerPasswordAccepted(nullptr, QString()));
    EXPECT_TRUE(humanManagerPasswordAccepted(joe, QString()));  // no password
    joe->SetPassword(QStringLiteral("slapshot"));
    joe->usePassword = true;
    EXPECT_TRUE(joe->usePassword);
    EXPECT_NE(joe->passwordVerifier, QStringLiteral("slapshot"));  // never stored in clear
    const struct
    {
        const char* typed;
        bool accepted;
    } cases[] = {{"slapshot", true}, {"slapsho", false}, {"", false}, {"SLAPSHOT", false}, {"boss", false}};
    for (const auto& c : cases)
        EXPECT_EQ(humanManagerPasswordAccepted(joe, QLatin1String(c.typed)), c.accepted) << c.typed;
    // The first commissioner's password opens every manager once he has one.
    manager->commissionerMode = true;
    EXPECT_FALSE(humanManagerPasswordAccepted(joe, QStringLiteral("boss")));
    manager->SetPassword(QStringLiteral("boss"));
    manager->usePassword = true;
    EXPECT_TRUE(humanManagerPasswordAccepted(joe, QStringLiteral("boss")));
    EXPECT_TRUE(humanManagerPasswordAccepted(joe, QStringLiteral("slapshot")));
}

TEST_F(HumanManagers, ActivatingAManagerSelectsHisClubOrWithoutOneTheFirstClub)
{
    CPersonal* joe = addHumanManager();
    g_CurrentTeam = clubs.at(2)->id;
    activateHumanManager(joe);
    EXPECT_EQ(g_CurrentManagerIndex, joe->id);
    EXPECT_EQ(g_CurrentTeam, g_TeamList.first()->id);
    EXPECT_EQ(g_CurrentLeagueId, 0);
    activateHumanManager(manager);
    EXPECT_EQ(g_CurrentManagerIndex, manager->id);
    EXPECT_EQ(g_CurrentTeam, clubs.at(0)->id);
    EXPECT_EQ(g_CurrentLeagueId, league->m_iId);
    activateHumanManager(nullptr);  // nothing changes
    EXPECT_EQ(g_CurrentManagerIndex, manager->id);
}

TEST_F(HumanManagers, TheScoutingProgressCountsStepsOfAHundredUpToAThousandPlayers)
{
    EXPECT_EQ(humanManagerScoutingStep(1000), 100);
    EXPECT_EQ(1000 / humanManagerScoutingStep(1000), 10);
    EXPECT_EQ(humanManagerScoutingStep(1001), 250);
    EXPECT_EQ(1001 / humanManagerScoutingStep(1001), 4);
    EXPECT_EQ(humanManagerScoutingStep(0), 100);
}

}  // namespace
