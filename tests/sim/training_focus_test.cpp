// The computer's training focus and the players' training factors on a small club: which flags each step sets,
// how the capacities are shared, and the factors of a league that is not played.
#include "support/fixture_world.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

class TrainingFocus : public ::testing::Test
{
protected:
    TrainingFocus() : world(2)
    {
        club = world.teams.at(0);
        g_Random.seed(31);
        g_Random.reload();
    }
    ~TrainingFocus() override
    {
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }
    // Skaters (or goalies) of the club; every flag cleared.
    QList<CPlayer*> players(int count, int position)
    {
        QList<CPlayer*> out;
        for (int i = 0; i < count; ++i) {
            CPlayer* player = world.addFictionalPlayer(club, 0, position, 5, 25, world.league);
            player->RosterStatus = 0;
            player->teamId = club->id;
            std::fill(std::begin(player->Training.FirstFlags), std::end(player->Training.FirstFlags), false);
            out << player;
        }
        return out;
    }
    static QList<CPlayer*> sortedBy(QList<CPlayer*> list, uint16_t (CPlayer::*rating)(bool) const)
    {
        std::stable_sort(list.begin(), list.end(), [&](const CPlayer* a, const CPlayer* b) {
            const int ra = (a->*rating)(false);
            const int rb = (b->*rating)(false);
            if (ra != rb)
                return ra > rb;
            const int names = QString::compare(a->GetLastName(), b->GetLastName());
            return names != 0 ? names < 0 : a->id < b->id;
        });
        return list;
    }
    static QList<bool> flags(const QList<CPlayer*>& list, int group)
    {
        QList<bool> out;
        for (const CPlayer* player : list)
            out << player->Training.FirstFlags[group];
        return out;
    }

    FixtureWorld world;
    CTeam* club = nullptr;
};

TEST_F(TrainingFocus, TheMentalStepSetsTheBestAndTheTwoWorstAndDrawsAmongTheMiddle)
{
    struct Case {
        int skaters;
        QList<bool> always;     // set whatever the draws
        QList<bool> candidates;  // may be set by the draws
    };
    const Case cases[] = {
        {1, {true}, {false}},
        {5, {true, false, false, true, true}, {false, false, false, false, false}},
        {6, {true, false, false, false, true, true}, {false, false, true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skaters);
        for (CPlayer* player : world.rosterOf(club))
            player->teamId = -1;  // out of the previous case
        const QList<CPlayer*> skaters = players(c.skaters, 4);
        club->KiAssignTrainingFocus();
        const QList<bool> set = flags(sortedBy(skaters, &CPlayer::GetMentalRating), 0);
        for (int i = 0; i < c.skaters; ++i) {
            if (c.always.at(i)) {
                EXPECT_TRUE(set.at(i)) << i;
            } else if (!c.candidates.at(i)) {
                EXPECT_FALSE(set.at(i)) << i;
            }
        }
    }
}

TEST_F(TrainingFocus, TheOffenceStepGivesBothOfTwoSkatersTheirFocus)
{
    const QList<CPlayer*> skaters = players(2, 3);
    club->KiAssignTrainingFocus();
    EXPECT_EQ(flags(skaters, 2), (QList<bool>{true, true})) << "the first by rank, the second by the draw";
}

TEST_F(TrainingFocus, AClubWithoutGoaliesSetsNoGoalieFlag)
{
    const QList<CPlayer*> skaters = players(8, 1);
    club->KiAssignTrainingFocus();
    for (const CPlayer* player : skaters)
        EXPECT_FALSE(player->Training.FirstFlags[4]);
    const QList<CPlayer*> goalies = players(2, 0);
    club->KiAssignTrainingFocus();
    EXPECT_EQ(int(goalies.at(0)->Training.FirstFlags[4]) + int(goalies.at(1)->Training.FirstFlags[4]), 1);
    EXPECT_EQ(int(goalies.at(0)->Training.FirstFlags[0]) + int(goalies.at(1)->Training.FirstFlags[0]), 1);
}

TEST_F(TrainingFocus, FactorsShareTheCapacitiesByTheFlagsAndALeagueNotPlayedGivesTheBase)
{
    const QList<CPlayer*> skaters = players(2, 4);
    for (CPlayer* player : skaters) {
        player->Coachability = 10;
        player->Ambition = 4;
    }
    const double e = (2.0 * 10 + 4) / 600.0;
    // Three flags on the first skater, one on the second.
    skaters.at(0)->Training.FirstFlags[0] = skaters.at(0)->Training.FirstFlags[1] =
        skaters.at(0)->Training.FirstFlags[2] = true;
    skaters.at(1)->Training.FirstFlags[3] = true;

    world.league->m_bPlayable = false;
    club->CalculateTrainingFactors(skaters);
    for (const CPlayer* player : skaters)
        for (int g = 0; g < 4; ++g)
            EXPECT_DOUBLE_EQ(player->TrainingFactors[g], 1.05 + e) << g;

    world.league->m_bPlayable = true;
    club->CalculateTrainingFactors(skaters);
    // No coach: the club's capacities are at their least (50); one mental and one physical flag give 20
    // (capped), one offence flag 20, one defence flag 20; three flags divide a player's shares by 3.
    const uint16_t mental = std::min<uint16_t>(club->GetPlayerManagementValue(), 20);
    const uint16_t physical = std::min<uint16_t>(club->GetPhysicalCoachingValue(), 20);
    EXPECT_DOUBLE_EQ(skaters.at(0)->TrainingFactors[0], (mental / 3) / 100.0 + 1.0 + e);
    EXPECT_DOUBLE_EQ(skaters.at(0)->TrainingFactors[1], (physical / 3) / 100.0 + 1.0 + e);
    EXPECT_DOUBLE_EQ(skaters.at(1)->TrainingFactors[0], mental / 100.0 + 1.0 + e) << "one flag: the full share";
    EXPECT_DOUBLE_EQ(skaters.at(1)->TrainingFactors[1], physical / 100.0 + 1.0 + e);
}

// A coach's skills count for the club he works for as it stands at each calculation: one who moves to another club
// no longer lifts his old club's players.
TEST_F(TrainingFocus, ACoachWhoChangesClubCountsForHisNewClubAtTheNextCalculation)
{
    const QList<CPlayer*> skaters = players(1, 4);
    skaters.at(0)->Coachability = 0;
    skaters.at(0)->Ambition = 0;
    world.league->m_bPlayable = true;
    auto* coach = new CPersonal;
    coach->id = g_PersonalList.size();
    coach->teamId = club->id;
    coach->job = JOB_HEAD_COACH;
    coach->offensiveSkills = 20;
    g_PersonalList.append(coach);

    club->CalculateTrainingFactors(skaters);
    EXPECT_DOUBLE_EQ(skaters.at(0)->TrainingFactors[0], 1.0 + 18 / 200.0) << "a head coach counts two below";
    coach->teamId = world.teams.at(1)->id;
    club->CalculateTrainingFactors(skaters);
    EXPECT_DOUBLE_EQ(skaters.at(0)->TrainingFactors[0], 1.0);
}

}  // namespace
