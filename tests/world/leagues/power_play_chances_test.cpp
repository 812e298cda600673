// The power-play chances a game's penalty events give each side, one stoppage at a time.
#include "world/leagues/power_play_chances.h"
#include "world/penalty_type.h"
#include "world/stat_lines.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Feeds hand-built event lists to gamePowerPlayChances and compares the chances counted for each
// side, with team 7 as the home side. The fixture owns the penalty types and the events, and frees
// both when a test ends. chancesOf replaces the event list on every call and leaves the new one in
// place, so a test can append a further event and count again.
constexpr uint16_t kPpcHome = 7;
constexpr uint16_t kPpcAway = 8;

// The list's ids: 0 minor, 1 major, 2 misconduct, 3 game misconduct, 4 fighting, 5 double minor.
class PowerPlayChancesTest : public ::testing::Test
{
protected:
    PowerPlayChancesTest()
    {
        for (uint16_t kind : {PENALTY_MINOR, PENALTY_MAJOR, PENALTY_MISCONDUCT, PENALTY_GAME, PENALTY_FIGHT,
                              PENALTY_DOUBLE_MINOR}) {
            auto* type = new PenaltyType;
            // Read before the append, so the id equals the type's index. The order of the kinds
            // above therefore fixes the ids that the table rows use.
            type->id = int32_t(types.size());
            type->kind = kind;
            types.append(type);
        }
    }
    ~PowerPlayChancesTest() override
    {
        qDeleteAll(types);
        qDeleteAll(events);
    }

    struct Call {
        uint16_t team;
        uint16_t type;
        uint16_t period;
        uint16_t time;
        // Goes into m_nSituation. Two home minors at period 4, time 30, with 1 and 7 here, are
        // expected to give the away side two chances, so this value also tells stoppages apart.
        uint16_t overtime = 0;
    };
    GamePowerPlayChances chancesOf(const std::vector<Call>& calls)
    {
        qDeleteAll(events);
        // qDeleteAll frees the events but keeps their pointers in the list; without the clear, the
        // destructor would delete them a second time.
        events.clear();
        for (const Call& c : calls) {
            auto* e = new GameEvent;
            e->m_nKind = 3;
            e->m_nTeamId = c.team;
            e->m_nSubKind = c.type;
            e->m_nPeriod = c.period;
            e->m_nTime = c.time;
            e->m_nSituation = c.overtime;
            events.append(e);
        }
        return gamePowerPlayChances(events, kPpcHome, types);
    }

    QList<PenaltyType*> types;
    QList<GameEvent*> events;
};

}  // namespace

TEST_F(PowerPlayChancesTest, EachStoppageGivesAChanceToTheSideWhoseOpponentsTookMorePenalties)
{
    struct Case {
        const char* what;
        std::vector<Call> calls;
        // Expected chances, not penalties: a home penalty counts for away. With one home and two
        // away minors at period 2, time 610, the away side took one more, so home is 1 and away 0.
        int home, away;
    } cases[] = {
        {"no penalty", {}, 0, 0},
        {"a home minor", {{kPpcHome, 0, 1, 300}}, 0, 1},
        {"an away major and later an away double minor", {{kPpcAway, 1, 1, 300}, {kPpcAway, 5, 2, 40}}, 2, 0},
        {"coincident roughing minors", {{kPpcHome, 0, 2, 610}, {kPpcAway, 0, 2, 610}}, 0, 0},
        {"roughing minors and an extra minor to one side",
         {{kPpcHome, 0, 2, 610}, {kPpcAway, 0, 2, 610}, {kPpcAway, 0, 2, 610}}, 1, 0},
        {"two away minors at once are one two-man advantage", {{kPpcAway, 0, 1, 90}, {kPpcAway, 0, 1, 90}}, 1, 0},
        {"the same minutes in another period are another stoppage", {{kPpcAway, 0, 1, 90}, {kPpcAway, 0, 2, 90}}, 2,
         0},
        {"a third penalty that waits for the box still counts", {{kPpcAway, 0, 1, 90}, {kPpcAway, 0, 1, 95},
                                                                 {kPpcAway, 0, 1, 100}}, 3, 0},
        {"a team on the power play takes a minor: the other side's chance comes",
         {{kPpcAway, 0, 1, 300}, {kPpcHome, 0, 1, 330}}, 1, 1},
        {"fighting majors and misconducts give none",
         {{kPpcHome, 4, 3, 50}, {kPpcAway, 4, 3, 50}, {kPpcHome, 2, 3, 50}, {kPpcAway, 3, 3, 800}}, 0, 0},
        {"a minor with its misconduct is one chance", {{kPpcHome, 0, 3, 50}, {kPpcHome, 2, 3, 50}}, 0, 1},
        {"overtimes count, the shoot-out never", {{kPpcHome, 0, 4, 30, 1}, {kPpcHome, 0, 4, 30, 7}, {kPpcHome, 0, 5, 0}},
         0, 2},
        {"a type the league does not know gives none", {{kPpcHome, 9999, 1, 5}, {kPpcHome, 6, 1, 9}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GamePowerPlayChances chances = chancesOf(c.calls);
        EXPECT_EQ(chances.home, c.home);
        EXPECT_EQ(chances.away, c.away);
    }
}

TEST_F(PowerPlayChancesTest, AChanceEndedEarlyByAGoalStillCounts)
{
    // The result is dropped; the call is made to fill events with the home minor at 300.
    chancesOf({{kPpcHome, 0, 1, 300}});
    auto* goal = new GameEvent;
    goal->m_nKind = 2;
    goal->m_nTeamId = kPpcAway;
    goal->m_nPeriod = 1;
    goal->m_nTime = 320;
    goal->m_nSubKind = 2;
    // From here the fixture owns the goal and deletes it with the other events.
    events.append(goal);
    // Counts directly, because another chancesOf call would delete the goal just added.
    const GamePowerPlayChances chances = gamePowerPlayChances(events, kPpcHome, types);
    EXPECT_EQ(chances.away, 1);
    EXPECT_EQ(chances.home, 0);
}
