// The hand-set game of the shot tests, with the players also standing in the world's player list at their ids
// (the penalty records and captains name players by id) and every skater fit for his own position only.
#pragma once

#include "shot_test_fixture.h"

#include "foundation/globals.h"
#include "world/penalty_type.h"

#include <memory>

class StepTest : public ShotTest
{
protected:
    enum TypeId { MINOR = 0, DOUBLE_MINOR, MAJOR, FIGHT };

    void SetUp() override
    {
        ShotTest::SetUp();
        // Tests call SetUp again to start afresh; the world's list is kept from the first call only.
        if (!m_listSaved) {
            m_playersWere = g_PlayerList;
            m_listSaved = true;
        }
        g_PlayerList.clear();
        for (CPlayer* player : game.m_lPlayers) {
            while (g_PlayerList.size() <= player->id)
                g_PlayerList.append(nullptr);
            g_PlayerList[player->id] = player;
            player->PositionRatings = QVector<uint16_t>(12, 0);
            player->SetPositionRating(uint16_t(player->Position), 0, 20);
            player->GameStateValueA = player->GameStateValueB = -1;
            player->penaltyEndsOnGoal = false;
            player->outOfGame = false;
            player->GameEnergy = 50;
            player->GameEnduranceLeft = 600;
            player->GameRating = 50.0;
            player->Shoots = SHOOTS_NOT_SET;
            player->Faceoffs = 10;
        }
        sim.penaltyTypes.clear();
        const uint16_t kinds[] = {PENALTY_MINOR, PENALTY_DOUBLE_MINOR, PENALTY_MAJOR, PENALTY_FIGHT};
        const uint16_t minutes[] = {2, 4, 5, 5};
        for (int i = 0; i < 4; ++i) {
            m_types[i].id = i;
            m_types[i].kind = kinds[i];
            m_types[i].minutes = minutes[i];
            sim.penaltyTypes.append(&m_types[i]);
        }
        sim.homePenalties.clear();
        sim.awayPenalties.clear();
        sim.homePairTimes.clear();
        sim.awayPairTimes.clear();
        sim.forgetPairStepPlaces();
        sim.misconductPlayers.clear();
        sim.gameMisconductPlayers.clear();
        sim.penaltyCalled = false;
        sim.fullChangeDue = false;
        sim.injuryEventKind = -1;
        sim.homeBackupGoalie = sim.awayBackupGoalie = nullptr;
        sim.homeGoalieChangeRequested = sim.awayGoalieChangeRequested = false;
        sim.homeCentreWavedOut = sim.awayCentreWavedOut = false;
        for (int i = 0; i < 4; ++i)
            sim.homeUnitCodes[i] = sim.awayUnitCodes[i] = -1;
        for (CTeam* team : {&home, &away})
            team->currentStatLine = TeamStatLine();
        home.captain = home.firstAlternateCaptain = home.secondAlternateCaptain = -1;
        away.captain = away.firstAlternateCaptain = away.secondAlternateCaptain = -1;
    }

    void TearDown() override
    {
        g_PlayerList = m_playersWere;
        m_listSaved = false;
        ShotTest::TearDown();
    }

    // Puts a penalty of the type into the box for the player, as the penalty box would.
    void serve(CPlayer& player, int typeId, int32_t secondsLeft, int32_t deferredId = -1)
    {
        const bool homeSide = player.GameIsHome != 0;
        PendingPenalty record;
        record.inBox = 1;
        record.servingPlayerId = player.id;
        record.penaltyTypeId = typeId;
        record.deferredMisconductPlayerId = deferredId;
        (homeSide ? sim.homePenalties : sim.awayPenalties).append(record);
        player.GameStateValueA = secondsLeft;
        sim.removeFromIce(&player);
        int32_t& minors = homeSide ? sim.homeMinorsInBox : sim.awayMinorsInBox;
        int32_t& majors = homeSide ? sim.homeMajorsInBox : sim.awayMajorsInBox;
        if (typeId == MINOR || typeId == DOUBLE_MINOR)
            ++minors;
        else if (typeId == MAJOR)
            ++majors;
    }

    int teamCounter(const CTeam& team, int counter) const { return team.currentStatLine.statCounters[counter]; }

    PenaltyType m_types[4];

private:
    QList<CPlayer*> m_playersWere;
    bool m_listSaved = false;
};
