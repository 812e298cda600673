// The computer's training focus for a club's players: one draw per player in list order, the skater and goalie
// areas, the players it leaves alone, a human manager who keeps the task, and that the focus is kept in the file.
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// The focus one draw u gives: the six skater areas by sixths of the draw, the two goalie areas by halves.
int32_t expectedFocus(double u, bool goalie)
{
    if (goalie)
        return u <= 0.5 ? 4 : 5;
    static const int32_t kAreas[7] = {2, 3, 0, 1, 6, 7, 7};
    return kAreas[int(6.0 * u)];
}

class TrainingWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        club = world.teams.at(0);
        other = world.teams.at(1);
        for (int position : {POSITION_GOALIE, POSITION_CENTRE, POSITION_LEFT_DEFENCE, POSITION_GOALIE,
                             POSITION_RIGHT_WING, POSITION_LEFT_WING, POSITION_RIGHT_DEFENCE, POSITION_CENTRE}) {
            CPlayer* player = world.addFictionalPlayer(club, 0, position, 5, 26);
            player->InjuryId = -1;
            player->SetTrainingFocus(-1);
            players.append(player);
        }
        stranger = world.addFictionalPlayer(other, 0, POSITION_CENTRE, 5, 26);
        stranger->SetTrainingFocus(-1);
    }
    void TearDown() override
    {
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }
    CPersonal* humanManager(bool computerTrains)
    {
        auto* manager = new CPersonal;
        manager->id = g_PersonalList.size();
        manager->teamId = club->id;
        manager->job = JOB_GENERAL_MANAGER;
        manager->humanManager = true;
        manager->aiTraining = computerTrains;
        g_PersonalList.append(manager);
        club->generalManagerId = manager->id;
        return manager;
    }

    FixtureWorld world{2};
    CTeam* club = nullptr;
    CTeam* other = nullptr;
    QList<CPlayer*> players;
    CPlayer* stranger = nullptr;
};

TEST_F(TrainingWorld, EachPlayerOfTheClubGetsTheAreaOfOneDrawInListOrder)
{
    g_Random.seed(31);
    g_Random.reload();
    RandomGenerator replay = g_Random;

    club->KiAssignTraining(false);

    for (CPlayer* player : players) {
        SCOPED_TRACE(player->id);
        EXPECT_EQ(player->GetTrainingFocus(), expectedFocus(replay.rand(), player->GetBestPosition() == 0));
    }
    EXPECT_EQ(stranger->GetTrainingFocus(), -1);  // he plays for another club
    EXPECT_EQ(g_Random.rand(), replay.rand());    // one draw per player, no other
}

TEST_F(TrainingWorld, OnlyUnsetRedrawsNobodyWhoHasAFocusAndClearsTheInjured)
{
    CPlayer* kept = players.at(1);
    kept->SetTrainingFocus(6);
    CPlayer* injured = players.at(2);
    injured->SetTrainingFocus(3);
    injured->InjuryId = 0;
    CPlayer* injuredGoalie = players.at(3);
    injuredGoalie->InjuryId = 0;
    RandomGenerator replay = g_Random;

    club->KiAssignTraining(true);

    EXPECT_EQ(kept->GetTrainingFocus(), 6);
    EXPECT_EQ(injured->GetTrainingFocus(), -1);  // cleared and not drawn
    EXPECT_EQ(injuredGoalie->GetTrainingFocus(), -1);
    for (CPlayer* player : players) {
        if (player == kept || player == injured || player == injuredGoalie)
            continue;
        EXPECT_EQ(player->GetTrainingFocus(), expectedFocus(replay.rand(), player->GetBestPosition() == 0));
    }
    EXPECT_EQ(g_Random.rand(), replay.rand());

    // Without onlyUnset every healthy player is drawn anew and the injured stay cleared.
    kept->SetTrainingFocus(6);
    club->KiAssignTraining(false);
    EXPECT_EQ(injured->GetTrainingFocus(), -1);
    EXPECT_GE(kept->GetTrainingFocus(), 0);
    EXPECT_LE(kept->GetTrainingFocus(), 7);
}

TEST_F(TrainingWorld, AHumanManagerWhoKeepsTrainingIsLeftAlone)
{
    for (CPlayer* player : players)
        player->SetTrainingFocus(1);
    humanManager(false);
    RandomGenerator replay = g_Random;

    club->KiAssignTraining(false);
    for (CPlayer* player : players)
        EXPECT_EQ(player->GetTrainingFocus(), 1);

    // A newcomer's focus is cleared, and the manager chooses it himself.
    club->KiAssignPlayerTraining(players.first());
    EXPECT_EQ(players.first()->GetTrainingFocus(), -1);
    EXPECT_EQ(g_Random.rand(), replay.rand());

    // Once he hands training to the computer, the club draws again.
    g_PersonalList.last()->aiTraining = true;
    club->KiAssignPlayerTraining(players.first());
    EXPECT_GE(players.first()->GetTrainingFocus(), 4);  // a goalie's area
    EXPECT_LE(players.first()->GetTrainingFocus(), 5);
}

TEST_F(TrainingWorld, ANewcomerIsDrawnEvenWhenInjuredButNotForAnotherClub)
{
    CPlayer* newcomer = players.at(4);
    newcomer->InjuryId = 0;
    RandomGenerator replay = g_Random;
    club->KiAssignPlayerTraining(newcomer);
    EXPECT_EQ(newcomer->GetTrainingFocus(), expectedFocus(replay.rand(), false));

    stranger->SetTrainingFocus(2);
    club->KiAssignPlayerTraining(stranger);
    EXPECT_EQ(stranger->GetTrainingFocus(), -1);
    EXPECT_EQ(g_Random.rand(), replay.rand());
    club->KiAssignPlayerTraining(nullptr);  // nothing to do, nothing drawn
    EXPECT_EQ(g_Random.rand(), replay.rand());
}

TEST_F(TrainingWorld, TheRosterCheckGivesAFocusToPlayersWithoutOne)
{
    world.generateRosters();
    for (CPlayer* player : g_PlayerList)
        if (player->teamId == club->id) {
            player->InjuryId = -1;
            player->SetTrainingFocus(-1);
        }
    club->KiCheckRoster(true);
    for (CPlayer* player : g_PlayerList) {
        if (player->teamId == club->id && !player->retired) {
            EXPECT_NE(player->GetTrainingFocus(), -1) << player->id;
        }
    }
}

TEST_F(TrainingWorld, TheFocusNoneSurvivesTheFileAndEveryAreaKeepsItsCode)
{
    for (int32_t focus : {-1, 0, 7, 12}) {
        SCOPED_TRACE(focus);
        players.at(1)->SetTrainingFocus(focus);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            ASSERT_TRUE(players.at(1)->Save(out));
        }
        CPlayer copy;
        QDataStream in(bytes);
        ASSERT_TRUE(copy.Load(in, CPlayer::kRecordVersion));
        EXPECT_EQ(copy.GetTrainingFocus(), focus);
    }
}

}  // namespace
