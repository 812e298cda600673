// Computer lineups of generated clubs: dressed by the league rules, lines complete and legal.
#include "engine/tactic.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(GeneratedClubLineups, AreCompleteAndLegal)
{
    rkv_test::FixtureWorld world(4);
    world.generateRosters();
    world.rules->EligibleSkater = 18;
    world.rules->EligibleGoalies = 2;
    // The fixture's roles all have role category 0: tactics asking for it everywhere let every role compete.
    CTactic tactics[4];
    for (int kind = 0; kind < 4; ++kind)
        for (auto& list : tactics[kind].unitCategories)
            list = kind == TACTIC_PENALTY_KILL ? QList<int32_t>{0, 0, 0, 0} : QList<int32_t>{0, 0, 0, 0, 0};

    for (CTeam* club : world.teams) {
        club->offenceTactic = &tactics[0];
        club->defenceTactic = &tactics[1];
        club->powerPlayTactic = &tactics[2];
        club->penaltyKillTactic = &tactics[3];
        club->KiPrepareLineup();
        SCOPED_TRACE(club->GetId());

        int goalies = 0, skaters = 0, available = 0;
        for (const CPlayer* p : world.rosterOf(club)) {
            if (p->Position != POSITION_GOALIE && p->IsGameAvailable())
                ++available;
            if (!p->Dressed)
                continue;
            EXPECT_TRUE(p->IsGameAvailable());
            (p->Position == POSITION_GOALIE ? goalies : skaters) += 1;
        }
        EXPECT_EQ(goalies, 2);
        EXPECT_EQ(skaters, std::min(18, available));
        EXPECT_TRUE(club->HasEnoughPlayers(true));
        EXPECT_TRUE(club->HasNoInjuredPlayerDressed());

        for (int g = 0; g < 2; ++g) {
            const int32_t id = club->GetGoalieSlot(uint16_t(g));
            ASSERT_GE(id, 0);
            EXPECT_EQ(g_PlayerList[id]->Position, POSITION_GOALIE);
            EXPECT_TRUE(g_PlayerList[id]->Dressed);
        }
        std::set<int32_t> evenStrength;
        for (int list : {int(TeamLineSet::Forwards), int(TeamLineSet::Defence)}) {
            for (int32_t id : club->lines.lists[list]) {
                if (id >= 0) {
                    EXPECT_TRUE(evenStrength.insert(id).second) << "twice in the lines and pairs: " << id;
                }
            }
        }
        EXPECT_EQ(club->lines.lists[TeamLineSet::Forwards].count(-1), 0);
        EXPECT_GE(int(evenStrength.size()), 12 + 4);
        for (int list = 0; list < TeamLineSet::kPlayerListCount; ++list) {
            if (list == TeamLineSet::Goalies)
                continue;
            std::set<int32_t> inList;
            for (int32_t id : club->lines.lists[list]) {
                if (id < 0)
                    continue;
                EXPECT_TRUE(g_PlayerList[id]->Dressed) << list;
                EXPECT_NE(g_PlayerList[id]->Position, POSITION_GOALIE) << list;
                EXPECT_TRUE(inList.insert(id).second) << "twice in list " << list;
            }
        }
        for (int list = 0; list < TeamLineSet::kPlayerListCount; ++list) {
            const int length = TeamLineSet::Length(list);
            for (int i = 0; i < length; ++i) {
                // Every filled slot of a unit has its role; the extra attackers, shooters and goalies have none.
                const int32_t id = club->lines.lists[list][i];
                if (id < 0 || list >= TeamLineSet::ExtraAttackers)
                    continue;
                if (list == TeamLineSet::Forwards) {
                    EXPECT_GE(club->GetForwardOffensiveRole(uint16_t(i)), 0);
                }
                if (list == TeamLineSet::PowerPlay5on4) {
                    EXPECT_GE(club->GetPowerPlay5on4Role(uint16_t(i)), 0);
                }
                if (list == TeamLineSet::PenaltyKill4on5) {
                    EXPECT_GE(club->GetPenaltyKill4on5Role(uint16_t(i)), 0);
                }
            }
        }
        int forwardMinutes = 0, pairMinutes = 0;
        for (int k = 0; k < 4; ++k) {
            forwardMinutes += club->GetIceTimeTarget(k);
            pairMinutes += club->GetIceTimeTarget(4 + k);
        }
        EXPECT_EQ(forwardMinutes, 60);
        EXPECT_EQ(pairMinutes, 60);
    }
}

// A club whose forwards outclass its defencemen, with forwards who cannot play defence at all (defence ratings 0):
// the defence pool ranks such a forward beside the defencemen, and a pass that asks for a defenceman must still
// dress one while any is healthy. With 7 defencemen the dressing row's 6 are dressed and the penalty-kill units
// are whole; with 3 every one of them plays and forwards fill the other places.
TEST(ComputerDressing, DressesTheRowsDefencemenBeforeForwardsWhoCannotPlayDefence)
{
    struct Case {
        int defencemen;
        int dressedDefence;
        int dressedForwards;
    };
    for (const Case c : {Case{7, 6, 10}, Case{3, 3, 13}}) {
        SCOPED_TRACE(c.defencemen);
        rkv_test::FixtureWorld world(1);
        world.rules->EligibleSkater = 16;  // 10 forwards and 6 defencemen by the dressing row
        world.rules->EligibleGoalies = 2;
        CTeam* club = world.teams.first();
        for (int i = 0; i < 2; ++i)
            world.addFictionalPlayer(club, 0, POSITION_GOALIE, 5, 27, world.league);
        for (int i = 0; i < c.defencemen; ++i)
            world.addFictionalPlayer(club, 0, i % 2 ? POSITION_RIGHT_DEFENCE : POSITION_LEFT_DEFENCE, 1, 27,
                                     world.league);
        for (int i = 0; i < 14; ++i) {
            CPlayer* forward = world.addFictionalPlayer(club, 0, POSITION_LEFT_WING + i % 3, 9, 27, world.league);
            forward->SetPositionRating(POSITION_LEFT_DEFENCE, 0, 0);
            forward->SetPositionRating(POSITION_RIGHT_DEFENCE, 0, 0);
        }
        CTactic tactics[4];
        for (int kind = 0; kind < 4; ++kind)
            for (auto& list : tactics[kind].unitCategories)
                list = kind == TACTIC_PENALTY_KILL ? QList<int32_t>{0, 0, 0, 0} : QList<int32_t>{0, 0, 0, 0, 0};
        club->offenceTactic = &tactics[0];
        club->defenceTactic = &tactics[1];
        club->powerPlayTactic = &tactics[2];
        club->penaltyKillTactic = &tactics[3];

        club->KiPrepareLineup();
        int defence = 0, forwards = 0, healthyDefenceOut = 0;
        for (const CPlayer* p : world.rosterOf(club)) {
            const bool defenceman = p->Position == POSITION_LEFT_DEFENCE || p->Position == POSITION_RIGHT_DEFENCE;
            if (p->Dressed && defenceman)
                ++defence;
            else if (p->Dressed && p->Position != POSITION_GOALIE)
                ++forwards;
            else if (!p->Dressed && defenceman)
                ++healthyDefenceOut;
        }
        EXPECT_EQ(defence, c.dressedDefence);
        EXPECT_EQ(forwards, c.dressedForwards);
        if (c.defencemen >= 6) {
            EXPECT_EQ(healthyDefenceOut, c.defencemen - 6);
            for (int list : {int(TeamLineSet::PenaltyKill4on5), int(TeamLineSet::Defence)})
                for (int i = 0; i < 12 && i < club->lines.lists[list].size(); ++i)
                    if (list == TeamLineSet::PenaltyKill4on5 || i < 6)
                        EXPECT_GE(club->lines.lists[list].at(i), 0) << "list " << list << " slot " << i;
        }
    }
}

}  // namespace
