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

// A club of the fixture's first league with 2 goalies, `defencemen` weak defencemen and 14 strong forwards who
// cannot play defence at all (defence ratings 0), and tactics whose units take any role.
struct ShortClub {
    explicit ShortClub(int defencemen)
    {
        world.rules->EligibleSkater = 16;  // 10 forwards and 6 defencemen by the dressing row
        world.rules->EligibleGoalies = 2;
        club = world.teams.first();
        for (int i = 0; i < 2; ++i)
            world.addFictionalPlayer(club, 0, POSITION_GOALIE, 5, 27, world.league);
        for (int i = 0; i < defencemen; ++i)
            world.addFictionalPlayer(club, 0, i % 2 ? POSITION_RIGHT_DEFENCE : POSITION_LEFT_DEFENCE, 1, 27,
                                     world.league);
        for (int i = 0; i < 14; ++i) {
            CPlayer* forward = world.addFictionalPlayer(club, 0, POSITION_LEFT_WING + i % 3, 9, 27, world.league);
            forward->SetPositionRating(POSITION_LEFT_DEFENCE, 0, 0);
            forward->SetPositionRating(POSITION_RIGHT_DEFENCE, 0, 0);
        }
        for (int kind = 0; kind < 4; ++kind)
            for (auto& list : tactics[kind].unitCategories)
                list = kind == TACTIC_PENALTY_KILL ? QList<int32_t>{0, 0, 0, 0} : QList<int32_t>{0, 0, 0, 0, 0};
        club->offenceTactic = &tactics[0];
        club->defenceTactic = &tactics[1];
        club->powerPlayTactic = &tactics[2];
        club->penaltyKillTactic = &tactics[3];
    }
    rkv_test::FixtureWorld world{1};
    CTeam* club = nullptr;
    CTactic tactics[4];
};

bool isDefenceman(const CPlayer* p)
{
    return p->Position == POSITION_LEFT_DEFENCE || p->Position == POSITION_RIGHT_DEFENCE;
}

// The defence pool ranks a forward who cannot play defence beside the defencemen; a pass that asks for a
// defenceman must still dress one while any is healthy. With 7 defencemen the dressing row's 6 are dressed and the
// pairs and penalty-kill units are whole; with 3 every one of them plays and forwards fill the other places.
TEST(ComputerDressing, DressesTheRowsDefencemenBeforeForwardsWhoCannotPlayDefence)
{
    struct Case {
        int defencemen;
        int dressedDefence;
        int dressedForwards;
    };
    for (const Case c : {Case{7, 6, 10}, Case{3, 3, 13}}) {
        SCOPED_TRACE(c.defencemen);
        ShortClub t(c.defencemen);
        CTeam* club = t.club;
        club->KiPrepareLineup();
        int defence = 0, forwards = 0, healthyDefenceOut = 0;
        for (const CPlayer* p : t.world.rosterOf(club)) {
            if (p->Dressed && isDefenceman(p))
                ++defence;
            else if (p->Dressed && p->Position != POSITION_GOALIE)
                ++forwards;
            else if (!p->Dressed && isDefenceman(p))
                ++healthyDefenceOut;
        }
        EXPECT_EQ(defence, c.dressedDefence);
        EXPECT_EQ(forwards, c.dressedForwards);
        if (c.defencemen >= 6) {
            EXPECT_EQ(healthyDefenceOut, c.defencemen - 6);
            for (int i = 0; i < 6; ++i)
                EXPECT_GE(club->lines.lists[TeamLineSet::Defence].at(i), 0) << "pair slot " << i;
        }
    }
}

// A club that dresses only four or five defencemen still kills penalties with whole units: the defence slots the
// defencemen cannot fill go to skaters who kill no penalty yet, so every slot of the three units is filled, no
// player plays in two units, and the three-man units taken from them are whole.
TEST(ComputerLineBuilder, PenaltyKillUnitsAreWholeWithFewerThanSixDefencemen)
{
    for (const int defencemen : {4, 5}) {
        SCOPED_TRACE(defencemen);
        ShortClub t(defencemen);
        CTeam* club = t.club;
        club->KiPrepareLineup();
        const QVector<int32_t>& pk = club->lines.lists[TeamLineSet::PenaltyKill4on5];
        ASSERT_GE(pk.size(), 12);
        std::set<int32_t> killers;
        int defenceSlotsOfDefencemen = 0;
        for (int i = 0; i < 12; ++i) {
            ASSERT_GE(pk.at(i), 0) << "slot " << i;
            EXPECT_TRUE(killers.insert(pk.at(i)).second) << "in two units: " << pk.at(i);
            EXPECT_TRUE(g_PlayerList.at(pk.at(i))->Dressed);
            if (i % 4 >= 2 && isDefenceman(g_PlayerList.at(pk.at(i))))
                ++defenceSlotsOfDefencemen;
        }
        EXPECT_EQ(defenceSlotsOfDefencemen, defencemen) << "every defenceman kills penalties";
        for (int list : {int(TeamLineSet::PenaltyKill3on5), int(TeamLineSet::PenaltyKill3on4)})
            for (int i = 0; i < 6; ++i)
                EXPECT_GE(club->lines.lists[list].at(i), 0) << "list " << list << " slot " << i;
        for (int i = 0; i < 12; ++i)
            EXPECT_GE(club->GetPenaltyKill4on5Role(uint16_t(i)), 0) << "slot " << i;
    }
}

// Five defencemen and a forward to spare (13 forwards dressed, 12 on the lines): the third pair takes the spare
// forward, nobody plays in a line and a pair, and the lines are complete for the manager's lineup check. Without
// a skater to spare the pair keeps its hole rather than a player twice.
TEST(ComputerLineBuilder, AnOddDefencemanPairsWithASpareSkater)
{
    struct Case {
        int skaters;  // dressed
        bool complete;
    };
    for (const Case c : {Case{18, true}, Case{16, false}}) {
        SCOPED_TRACE(c.skaters);
        ShortClub t(5);
        t.world.rules->EligibleSkater = uint16_t(c.skaters);
        CTeam* club = t.club;
        club->KiPrepareLineup();
        const QVector<int32_t>& pairs = club->lines.lists[TeamLineSet::Defence];
        const QVector<int32_t>& lines = club->lines.lists[TeamLineSet::Forwards];
        std::set<int32_t> even;
        for (int32_t id : lines)
            if (id >= 0)
                even.insert(id);
        int filled = 0;
        for (int i = 0; i < 6; ++i) {
            if (pairs.at(i) < 0)
                continue;
            ++filled;
            EXPECT_TRUE(even.insert(pairs.at(i)).second) << "in a line and a pair: " << pairs.at(i);
        }
        EXPECT_EQ(filled, c.complete ? 6 : 5);
        EXPECT_EQ(club->HasIncompleteLines(), !c.complete);
    }
}

}  // namespace
