// Tests of the faceoff on a hand-set game: who wins the draw, who gets the puck and where, the statistics and the
// event it leaves, violations and the replacement of a waved-out centre.
#include "step_test_fixture.h"

#include "world/leagues/league_rules.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// The first seed whose first draw, scaled to 1..range, lies in [low, high]; the generator is left seeded with it.
uint32_t seedForRoll(int range, int low, int high)
{
    for (uint32_t seed = 1; seed < 100000; ++seed) {
        reseed(seed);
        const int roll = int(double(range) * g_Random.rand() + 1.0);
        if (roll >= low && roll <= high) {
            reseed(seed);
            return seed;
        }
    }
    ADD_FAILURE() << "no seed gives the roll";
    return 0;
}

// The first seed whose first draw is a violation of two takers of 10 and whose second lies in [low, high].
uint32_t seedForViolation(double low, double high)
{
    for (uint32_t seed = 1; seed < 100000; ++seed) {
        reseed(seed);
        const int roll = int(25.0 * g_Random.rand() + 1.0);
        const double r = g_Random.rand();
        if (roll > 20 && r > low && r <= high) {
            reseed(seed);
            return seed;
        }
    }
    ADD_FAILURE() << "no seed gives the violation";
    return 0;
}

uint16_t zoneStarts(const CPlayer& p, int index)
{
    return p.GameSkaterLine ? p.GameSkaterLine->unstoredCounters[index] : 0;
}

}  // namespace

class FaceoffTest : public StepTest
{
protected:
    void SetUp() override
    {
        StepTest::SetUp();
        sim.gameState = GAME_STATE_FACEOFF;
        sim.puckCarrier = nullptr;
        sim.lastPasser = nullptr;
        rules.PeriodLength = 20;
        sim.leagueRules = &rules;
    }
    LeagueRules rules;
    CPlayer& homeCentre() { return skaters[1][1]; }
    CPlayer& awayCentre() { return skaters[0][1]; }
};

TEST_F(FaceoffTest, TheRollDecidesBetweenTheTwoTakersAndAViolation)
{
    struct Case {
        int low, high;      // roll range of 1..25 for two takers of 10
        int stepPossession;
        int zone;
        int winner;         // side, -1 violation
        int zoneAfter;
        int seconds;
    } cases[] = {
        {1, 10, 0, 11, SIDE_HOME, 14, 3},   // home win at centre ice after an away possession: mirrored
        {1, 10, 1, 5, SIDE_HOME, 5, 1},     // home win, the home side had the puck: unchanged
        {11, 20, 0, 4, SIDE_AWAY, 4, 1},    // away win, the away side had the puck
        {11, 20, 1, 11, SIDE_AWAY, 14, 3},  // away win after a home possession
        {21, 25, 1, 7, -1, 7, 0},           // violation: nobody gets the puck
    };
    for (const Case& c : cases) {
        SetUp();
        sim.stepPossession = c.stepPossession;
        sim.currentZone = c.zone;
        sim.stepSeconds = 99;
        seedForRoll(25, c.low, c.high);
        sim.resolveFaceoff();
        SCOPED_TRACE(c.low);
        EXPECT_EQ(sim.currentZone, c.zoneAfter);
        EXPECT_EQ(sim.stepSeconds, c.seconds);
        EXPECT_EQ(sim.homeFaceoffTaker, &homeCentre());
        EXPECT_EQ(sim.awayFaceoffTaker, &awayCentre());
        EXPECT_FALSE(sim.loosePuck);
        EXPECT_EQ(sim.currentActionKind, ActionKind::NoAction);
        if (c.winner < 0) {
            EXPECT_EQ(sim.gameState, GAME_STATE_FACEOFF);
            EXPECT_EQ(sim.puckCarrier, nullptr);
            EXPECT_EQ(sim.faceoffResult, 0);
            EXPECT_EQ(lastEvent(), nullptr);
            EXPECT_EQ(line(homeCentre())->faceoffs, 0);
            EXPECT_EQ(line(awayCentre())->faceoffs, 0);
            continue;
        }
        CPlayer& winner = c.winner == SIDE_HOME ? homeCentre() : awayCentre();
        CPlayer& loser = c.winner == SIDE_HOME ? awayCentre() : homeCentre();
        EXPECT_EQ(sim.gameState, GAME_STATE_PLAY);
        EXPECT_EQ(int(sim.possessionSide), c.winner);
        EXPECT_EQ(sim.faceoffResult, c.winner == SIDE_HOME ? 1 : 2);
        EXPECT_EQ(sim.homeWonFaceoff, c.winner == SIDE_HOME);
        ASSERT_NE(sim.puckCarrier, nullptr);
        EXPECT_EQ(side(sim.puckCarrier), c.winner);
        EXPECT_EQ(sim.faceoffWinnerSide, c.winner);
        EXPECT_EQ(sim.lastPasser, sim.puckCarrier == &winner ? nullptr : &winner);
        EXPECT_EQ(sim.secondLastPasser, nullptr);
        EXPECT_EQ(line(winner)->faceoffs, 1);
        EXPECT_EQ(line(winner)->faceoffsWon, 1);
        EXPECT_EQ(line(loser)->faceoffs, 1);
        EXPECT_EQ(line(loser)->faceoffsWon, 0);
        const GameEvent* event = lastEvent();
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(game.m_lEvents.size(), 1);
        EXPECT_EQ(event->m_nKind, 9);
        EXPECT_EQ(event->m_iPlayer1, winner.id);
        EXPECT_EQ(event->m_iPlayer2, loser.id);
        EXPECT_EQ(event->m_iPlayer3, -1);
        EXPECT_EQ(event->m_iGoalieId, -1);
        EXPECT_EQ(event->m_nTeamId, c.winner == SIDE_HOME ? home.GetId() : away.GetId());
        EXPECT_EQ(event->m_nDetail3, c.zoneAfter);
        EXPECT_EQ(event->m_nPeriod, 1);
        EXPECT_EQ(event->m_nTime, 300);  // 900 of 1200 seconds left
    }
}

TEST_F(FaceoffTest, ZoneStartsCountOnIcePlayersTwiceAndBenchSkatersOnce)
{
    sim.currentZone = 5;  // the home end
    seedForRoll(25, 1, 10);
    sim.resolveFaceoff();
    enum { HIGH = 0, MIDDLE = 1, LOW = 2 };
    for (int slot = 0; slot < kSkaters; ++slot) {
        EXPECT_EQ(zoneStarts(skaters[1][slot], LOW), 2) << slot;
        EXPECT_EQ(zoneStarts(skaters[0][slot], HIGH), 2) << slot;
        EXPECT_EQ(zoneStarts(skaters[0][slot], LOW), 0) << slot;
    }
    EXPECT_EQ(zoneStarts(bench[1], LOW), 1);
    EXPECT_EQ(zoneStarts(bench[0], HIGH), 1);
    EXPECT_EQ(goalies[0].GameSkaterLine, nullptr);
    EXPECT_EQ(goalies[1].GameSkaterLine, nullptr);

    SetUp();
    sim.currentZone = 12;
    seedForRoll(25, 1, 10);
    sim.resolveFaceoff();
    EXPECT_EQ(zoneStarts(skaters[0][0], MIDDLE), 2);
    EXPECT_EQ(zoneStarts(bench[1], MIDDLE), 1);
}

// With the dressed places known, the on-ice skaters' two counters and the bench skaters' one come to what crediting
// each of them one by one gives, faceoff after faceoff: for a list past the bench records' places, a skater listed
// twice and a place beyond the records on the ice. A negative zero in a line's rating comes back as zero.
TEST_F(FaceoffTest, ZoneStartsWithKnownDressedPlacesCountEachCreditOnce)
{
    enum { HIGH = 0, MIDDLE = 1, LOW = 2 };
    struct Case {
        int extraSkaters;   // further bench skaters of the home side, listed after the fixture's players
        bool listedTwice;   // the home left wing listed once more at the end of the list
        bool onIceBeyond;   // the last extra skater on the ice in the home right defender's slot
    } cases[] = {
        {0, false, false},
        {60, false, false},
        {2, true, false},
        {60, true, true},
    };
    const int zones[] = {5, 12, 20, 5};
    for (const Case& c : cases) {
        SetUp();
        std::vector<std::unique_ptr<CPlayer>> extra;
        for (int i = 0; i < c.extraSkaters; ++i) {
            extra.push_back(std::make_unique<CPlayer>());
            dress(*extra.back(), 1, 4, 500 + i);
        }
        if (c.listedTwice)
            game.m_lPlayers.append(&skaters[1][0]);
        if (c.onIceBeyond)
            sim.playersOnIce[1][4] = extra.back().get();
        // The places as the sheet copy leaves them; a skater listed twice is known at his first place.
        std::fill(std::begin(sim.dressedPlaces), std::end(sim.dressedPlaces), CSim::DressedPlace());
        for (int place = game.m_lPlayers.size() - 1; place >= 0; --place) {
            CPlayer* player = game.m_lPlayers.at(place);
            sim.dressedPlaces[CSim::playerTableEntry(player)] = CSim::DressedPlace{player, place};
        }
        // The counts the rule gives: each dressed skater once for every place he holds, each on-ice one once more.
        QHash<const CPlayer*, int> credits;
        for (CPlayer* player : game.m_lPlayers)
            if (player->Position != POSITION_GOALIE)
                ++credits[player];
        for (const auto& side : sim.playersOnIce)
            for (const CPlayer* player : side)
                if (player)
                    ++credits[player];

        QHash<const CPlayer*, int> expected[3];
        for (int i = 0; i < int(std::size(zones)); ++i) {
            sim.currentZone = zones[i];
            sim.gameState = GAME_STATE_FACEOFF;
            if (i == 2) {
                // A negative zero in the lines of an on-ice skater and a bench skater, their records known.
                skaters[1][1].GameSkaterLine->gameRating = -0.0;
                skaters[1][1].GameSkaterLine->ratingDoubles[1] = -0.0;
                bench[1].GameSkaterLine->ratingDoubles[0] = -0.0;
            }
            seedForViolation(0.0, 1.0);  // a violation: nothing after the zone starts writes the scratch delta
            sim.resolveFaceoff();
            const int home = zones[i] <= 9 ? LOW : zones[i] <= 15 ? MIDDLE : HIGH;
            const int away = home == MIDDLE ? MIDDLE : (home == LOW ? HIGH : LOW);
            for (auto it = credits.cbegin(); it != credits.cend(); ++it)
                expected[it.key()->GameIsHome != 0 ? home : away][it.key()] += it.value();
            for (auto it = credits.cbegin(); it != credits.cend(); ++it)
                for (int counter : {HIGH, MIDDLE, LOW})
                    ASSERT_EQ(zoneStarts(*it.key(), counter), expected[counter].value(it.key()))
                        << "case " << c.extraSkaters << c.listedTwice << c.onIceBeyond << " faceoff " << i
                        << " player " << it.key()->id << " counter " << counter;
            // The scratch delta holds the last credit: the last dressed skater's counter alone.
            const CPlayer* last = nullptr;
            for (const CPlayer* player : game.m_lPlayers)
                if (player->Position != POSITION_GOALIE)
                    last = player;
            const int lastCounter = last->GameIsHome != 0 ? home : away;
            for (int counter : {HIGH, MIDDLE, LOW})
                EXPECT_EQ(sim.statDelta.unstoredCounters[counter], counter == lastCounter ? 1 : 0) << counter;
        }
        for (double value : {skaters[1][1].GameSkaterLine->gameRating, skaters[1][1].GameSkaterLine->ratingDoubles[1],
                             bench[1].GameSkaterLine->ratingDoubles[0]}) {
            EXPECT_EQ(value, 0.0);
            EXPECT_FALSE(std::signbit(value)) << "a negative zero is added to zero";
        }
        for (const auto& player : extra)
            game.m_lPlayers.removeAll(player.get());
    }
}

TEST_F(FaceoffTest, ViolationsWaveOutTheCentresAndTheReplacementTakesTheNextDraw)
{
    struct Case {
        double low, high;
        bool homeOut, awayOut;
        int detail;
    } cases[] = {
        {0.0, 0.45, false, true, 30},
        {0.45, 0.9, true, false, 29},
        {0.9, 1.0, true, true, 31},
    };
    for (const Case& c : cases) {
        SetUp();
        seedForViolation(c.low, c.high);
        sim.resolveFaceoff();
        EXPECT_EQ(sim.homeCentreWavedOut, c.homeOut) << c.low;
        EXPECT_EQ(sim.awayCentreWavedOut, c.awayOut) << c.low;
        EXPECT_EQ(sim.playDetail, c.detail) << c.low;
        EXPECT_EQ(sim.gameState, GAME_STATE_FACEOFF);
    }

    // The next draw: the waved-out home centre gives way to the better wing, once.
    skaters[1][0].Faceoffs = 8;
    skaters[1][2].Faceoffs = 12;
    seedForRoll(25, 1, 25);
    sim.resolveFaceoff();
    EXPECT_EQ(sim.homeFaceoffTaker, &skaters[1][2]);
    EXPECT_EQ(sim.awayFaceoffTaker, &skaters[0][0]);  // equal wings: the left one
    EXPECT_FALSE(sim.homeCentreWavedOut) << "a replacement is never waved out";
    EXPECT_FALSE(sim.awayCentreWavedOut);

    // The draw after that is the centres' again.
    seedForRoll(25, 1, 10);
    sim.resolveFaceoff();
    EXPECT_EQ(sim.homeFaceoffTaker, &homeCentre());
    EXPECT_EQ(sim.awayFaceoffTaker, &awayCentre());
}

TEST_F(FaceoffTest, AReplacementWhoCommitsAViolationIsNotWavedOut)
{
    sim.playersOnIce[1][1] = nullptr;  // no home centre: a wing takes the draw
    seedForViolation(0.45, 0.9);
    sim.resolveFaceoff();
    EXPECT_EQ(sim.homeFaceoffTaker, &skaters[1][0]);
    EXPECT_FALSE(sim.homeCentreWavedOut);
    EXPECT_EQ(sim.playDetail, 0);
}

TEST_F(FaceoffTest, ReplacementFollowsWingsThenDefenders)
{
    struct Case {
        bool lw, rw, ld, rd;
        int lwFaceoffs, rwFaceoffs;
        int expectedSlot;  // -1 none
    } cases[] = {
        {true, true, true, true, 10, 10, 0},  // equal wings: the left one
        {true, true, true, true, 9, 10, 2},
        {true, false, true, true, 1, 20, 0},
        {false, true, true, true, 20, 1, 2},
        {false, false, true, true, 10, 10, 3},
        {false, false, false, true, 10, 10, 4},
        {false, false, false, false, 10, 10, -1},
    };
    for (const Case& c : cases) {
        SetUp();
        skaters[1][0].Faceoffs = uint16_t(c.lwFaceoffs);
        skaters[1][2].Faceoffs = uint16_t(c.rwFaceoffs);
        const bool present[5] = {c.lw, true, c.rw, c.ld, c.rd};
        for (int slot = 0; slot < 5; ++slot)
            sim.playersOnIce[1][slot] = present[slot] ? &skaters[1][slot] : nullptr;
        CPlayer* expected = c.expectedSlot < 0 ? nullptr : &skaters[1][c.expectedSlot];
        EXPECT_EQ(sim.faceoffReplacement(SIDE_HOME), expected) << c.expectedSlot;
    }
}

TEST_F(FaceoffTest, RandomSkaterDrawsOnlyOccupiedSlotsAndNothingFromAnEmptySide)
{
    for (CPlayer*& slot : sim.playersOnIce[0])
        slot = nullptr;
    reseed(5);
    EXPECT_EQ(sim.randomSkaterOnIce(SIDE_AWAY), nullptr);
    const uint32_t next = g_Random.randInt();
    reseed(5);
    EXPECT_EQ(g_Random.randInt(), next) << "an empty side draws nothing";

    sim.playersOnIce[0][4] = &skaters[0][4];
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(sim.randomSkaterOnIce(SIDE_AWAY), &skaters[0][4]);
}

TEST_F(FaceoffTest, NobodyOnTheIceDropsThePuckLooseInsteadOfRepeatingForEver)
{
    for (auto& side : sim.playersOnIce)
        for (CPlayer*& slot : side)
            slot = nullptr;
    sim.resolveFaceoff();
    EXPECT_EQ(sim.gameState, GAME_STATE_PLAY);
    EXPECT_TRUE(sim.loosePuck);
    EXPECT_EQ(sim.stepSeconds, 1);
}
