// After a played game every skater who was lined up off his best position learns a little of the position of his
// slot; a player lined up at his best position learns nothing.
#include "engine/sim.h"
#include "support/sim_game_world.h"
#include "world/leagues/game.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <gtest/gtest.h>

namespace {

TEST(PositionLearning, SkatersLinedUpOffTheirBestPositionLearnTheirSlotsAfterTheGame)
{
    rkv_test::SimGameWorld w;
    CTeam* home = w.world.teams.at(0);
    // Every forward of the home club is a left wing at heart; a Coachability past 100 makes every lesson take.
    QHash<const CPlayer*, QVector<uint16_t>> before;
    for (CPlayer* p : w.world.rosterOf(home)) {
        p->Coachability = 400;
        if (p->IsForward()) {
            p->SetPositionRating(POSITION_LEFT_WING, 0, 20);
            p->SetPositionRating(POSITION_CENTRE, 0, 12);
            p->SetPositionRating(POSITION_RIGHT_WING, 0, 12);
            p->Position = POSITION_LEFT_WING;
        }
    }
    for (CPlayer* p : w.world.rosterOf(home))
        before.insert(p, p->PositionRatings);
    w.play(0, 1, 6702);

    const QVector<CPlayer*>& forwards = w.sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS];
    ASSERT_FALSE(forwards.isEmpty());
    const int slotPositions[3] = {POSITION_LEFT_WING, POSITION_CENTRE, POSITION_RIGHT_WING};
    int learned = 0;
    QSet<const CPlayer*> seen;
    for (int i = 0; i < forwards.size(); ++i) {
        const CPlayer* p = forwards.at(i);
        if (!p || seen.contains(p) || !before.contains(p))
            continue;
        seen.insert(p);
        const int position = slotPositions[i % 3];
        const uint16_t was = before.value(p).at(position * 2);
        if (position == POSITION_LEFT_WING) {
            EXPECT_EQ(p->GetPositionRating(position, 0), was) << "at his best position he learns nothing";
        } else {
            EXPECT_EQ(p->GetPositionRating(position, 0), was + 1) << p->GetFullName().toStdString();
            ++learned;
        }
    }
    EXPECT_GT(learned, 0);
}

}  // namespace
