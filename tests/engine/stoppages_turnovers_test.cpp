// Tests of the stoppages (icing, offside, frozen puck, puck over the glass) and of the takeaway and giveaway on a
// hand-set game: the face-off spot, the seconds, the state play is left in, the event and the statistic.
#include "play_action_fixture.h"

#include <map>
#include <set>

namespace {

// Each text expected in Texts ends with this sentence, joined to the part before it by a "#".
const QString kFaceoffLine = QStringLiteral("The game will continue with a faceoff.");

}  // namespace

// Each test follows one path: reset puts the play back to a known start, a resolver of CSim runs,
// and the fields of sim are compared afterwards. The resolvers are passed about as member
// pointers, so one loop can hold several of them to the same rule.
class StoppageTest : public PlayActionTest
{
protected:
    // Restores only the play itself. Possession, the recorded events and the players' lines stay
    // as the last resolver left them, so a test that loops over turnovers has to set
    // possessionSide back on its own.
    void reset(int zone)
    {
        sim.currentZone = sim.previousZone = zone;
        sim.puckCarrier = homeSkater(1);
        sim.lastPasser = homeSkater(0);
        sim.secondLastPasser = homeSkater(3);
        sim.actionPlayer = awaySkater(3);
        sim.gameState = GAME_STATE_PLAY;
        sim.stepSeconds = 0;
        // A value other than -1, so that a resolver which clears the prepared shot can be told
        // from one which leaves it.
        sim.shotType = 2;
        sim.loosePuck = false;
    }

    void expectStopped(int seconds, const std::string& name)
    {
        EXPECT_EQ(sim.gameState, GAME_STATE_FACEOFF) << name;
        EXPECT_EQ(sim.stepSeconds, seconds) << name;
        EXPECT_EQ(sim.puckCarrier, nullptr) << name;
        EXPECT_EQ(sim.lastPasser, nullptr) << name;
        EXPECT_EQ(sim.secondLastPasser, nullptr) << name;
        EXPECT_EQ(sim.shotType, 2) << name << ": the prepared shot is not touched";
        EXPECT_FALSE(sim.loosePuck) << name;
    }

    // The zones the resolver leaves the puck in from each zone, over enough seeds to see both sides of a coin.
    std::map<int, std::set<int>> spots(QString (CSim::*resolve)())
    {
        std::map<int, std::set<int>> result;
        for (int zone = 1; zone <= CSim::kZoneCount; ++zone) {
            for (uint32_t seed = 1; seed <= 40; ++seed) {
                // The previous run has moved the puck and dropped the carrier, so both the
                // position and the seed are renewed for each run.
                reset(zone);
                reseed(seed);
                (sim.*resolve)();
                // The set folds repeated results together: a zone with a fixed spot ends with one
                // entry, a zone decided by a coin with two.
                result[zone].insert(sim.currentZone);
            }
        }
        return result;
    }
};

TEST_F(StoppageTest, IcingAndOffsideSpots)
{
    for (int zone : {1, 2, 3, 13, 14, 15}) {
        const bool left = CSim::zoneLane(zone) == 0;
        const bool right = CSim::zoneLane(zone) == 2;
        // Lane 0 expects spot 4 for icing and 13 for offside, lane 2 expects 6 and 15, and any
        // other lane expects both spots of the pair.
        const std::set<int> icing = left ? std::set<int>{4} : right ? std::set<int>{6} : std::set<int>{4, 6};
        const std::set<int> offside = left ? std::set<int>{13} : right ? std::set<int>{15} : std::set<int>{13, 15};
        EXPECT_EQ(spots(&CSim::resolveIcing)[zone], icing) << zone;
        EXPECT_EQ(spots(&CSim::resolveOffside)[zone], offside) << zone;
    }
    // The runs in spots left play stopped, so expectStopped needs a fresh start to show that this
    // one call did the stopping.
    reset(7);
    sim.resolveIcing();
    expectStopped(5, "icing");
    reset(7);
    sim.resolveOffside();
    expectStopped(1, "offside");
}

TEST_F(StoppageTest, FrozenPuckAndPuckOverGlassFaceOffSpots)
{
    // The zones go in rows of three, and the middle one of each row is the coin. Zones 1 to 9 lead
    // to 4 or 6, 10 to 12 to 10 or 12, 13 to 15 to 13 or 15, and 16 to 24 to 19 or 21. Comparing
    // whole maps also requires exactly these 24 zones as keys.
    const std::map<int, std::set<int>> expected = {
        {1, {4}},       {2, {4, 6}},    {3, {6}},   {4, {4}},       {5, {4, 6}},   {6, {6}},
        {7, {4}},       {8, {4, 6}},    {9, {6}},   {10, {10}},     {11, {10, 12}}, {12, {12}},
        {13, {13}},     {14, {13, 15}}, {15, {15}}, {16, {19}},     {17, {19, 21}}, {18, {21}},
        {19, {19}},     {20, {19, 21}}, {21, {21}}, {22, {19}},     {23, {19, 21}}, {24, {21}},
    };
    EXPECT_EQ(spots(&CSim::resolveFrozenPuck), expected);
    EXPECT_EQ(spots(&CSim::resolvePuckOverGlass), expected);
    reset(11);
    sim.resolveFrozenPuck();
    expectStopped(4, "frozen puck");
    reset(11);
    sim.resolvePuckOverGlass();
    expectStopped(1, "puck over the glass");
}

// Both coins send the puck to the left-hand spot when the draw is at most one half.
TEST_F(StoppageTest, CoinsOfTheFaceOffSpot)
{
    for (auto resolve : {&CSim::resolveFrozenPuck, &CSim::resolvePuckOverGlass}) {
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            reseed(seed);
            // Looks ahead at the draw the resolver will get. The same seed is set again after
            // reset, so the prediction holds as long as the coin is the resolver's first draw.
            const bool left = g_Random.rand() <= 0.5;
            reset(14);
            reseed(seed);
            (sim.*resolve)();
            EXPECT_EQ(sim.currentZone, left ? 13 : 15) << seed;
        }
    }
}

TEST_F(StoppageTest, Texts)
{
    // These numbers come back in the expected texts as c254, c255, c432 and c503, which shows
    // which text a resolver picked.
    probeTexts({254, 255, 432, 503});
    // Icing words its text alike with and without a carrier, while offside and the puck over the
    // glass fall back to a fixed sentence. The frozen puck has no row without a carrier, because
    // it then does not stop play at all.
    const struct {
        const char* name;
        QString (CSim::*resolve)();
        bool carrier;
        QString text;
    } cases[] = {
        {"icing", &CSim::resolveIcing, true, QStringLiteral("c432#") + kFaceoffLine},
        {"icing without a carrier", &CSim::resolveIcing, false, QStringLiteral("c432#") + kFaceoffLine},
        {"offside", &CSim::resolveOffside, true, QStringLiteral("c254#") + kFaceoffLine},
        {"offside without a carrier", &CSim::resolveOffside, false, QStringLiteral("Offside!#") + kFaceoffLine},
        {"frozen puck", &CSim::resolveFrozenPuck, true, QStringLiteral("c255#") + kFaceoffLine},
        {"over the glass", &CSim::resolvePuckOverGlass, true, QStringLiteral("c503#") + kFaceoffLine},
        {"over the glass without a carrier", &CSim::resolvePuckOverGlass, false,
         QStringLiteral("Puck goes over the glass!#") + kFaceoffLine},
    };
    for (const auto& c : cases) {
        reset(5);
        if (!c.carrier)
            sim.puckCarrier = nullptr;
        EXPECT_EQ((sim.*c.resolve)(), c.text) << c.name;
        EXPECT_EQ(sim.gameState, GAME_STATE_FACEOFF) << c.name;
    }
}

TEST_F(StoppageTest, TextsOffStillStopPlay)
{
    for (auto resolve : {&CSim::resolveIcing, &CSim::resolveOffside, &CSim::resolveFrozenPuck,
                         &CSim::resolvePuckOverGlass}) {
        // Zone 20 is not a face-off spot, so a changed zone shows that the puck was moved although
        // no text came back.
        reset(20);
        EXPECT_TRUE((sim.*resolve)().isEmpty());
        EXPECT_EQ(sim.gameState, GAME_STATE_FACEOFF);
        EXPECT_NE(sim.currentZone, 20);
        EXPECT_GT(sim.stepSeconds, 0);
    }
}

TEST_F(StoppageTest, FrozenPuckNeedsACarrierAndSomeoneToTieHimUp)
{
    reset(20);
    sim.puckCarrier = nullptr;
    EXPECT_TRUE(sim.resolveFrozenPuck().isEmpty());
    // Without a carrier the call costs no time, whereas a missing action player below costs one
    // second.
    EXPECT_EQ(sim.stepSeconds, 0);
    EXPECT_EQ(sim.currentZone, 20);
    EXPECT_EQ(sim.gameState, GAME_STATE_PLAY);

    reset(20);
    sim.actionPlayer = nullptr;
    EXPECT_EQ(sim.resolveFrozenPuck(), QStringLiteral("The player keeps the puck (FP)!")) << "written with texts off";
    EXPECT_EQ(sim.stepSeconds, 1);
    EXPECT_EQ(sim.currentZone, 20);
    EXPECT_EQ(sim.gameState, GAME_STATE_PLAY);
    EXPECT_EQ(sim.puckCarrier, homeSkater(1));
}

// ---- Takeaway and giveaway

TEST_F(StoppageTest, TakeawayHandsThePuckToTheTakerAndRecordsIt)
{
    reset(20);
    sim.clockSeconds = 900;
    // The index counts from 0 and the event's period from 1, hence the 2 expected below.
    sim.periodIndex = 1;
    sim.overtimeCount = 0;
    reseed(17);
    sim.resolveTakeaway();
    CPlayer* const taker = sim.puckCarrier;
    ASSERT_TRUE(taker);
    EXPECT_EQ(side(taker), SIDE_AWAY);
    EXPECT_EQ(sim.actionPlayer, taker);
    EXPECT_EQ(sim.possessionSide, SIDE_AWAY);
    // The zone is now seen from the other side: 25 - 20 = 5.
    EXPECT_EQ(sim.currentZone, 5);
    EXPECT_EQ(sim.lastPasser, nullptr);
    EXPECT_EQ(sim.secondLastPasser, nullptr);
    EXPECT_EQ(sim.shotType, -1);
    EXPECT_EQ(sim.stepSeconds, 1);
    EXPECT_EQ(line(*taker)->takeaways, 1);
    // A takeaway is credited to the taker alone and does not also count as a giveaway.
    EXPECT_EQ(line(skaters[1][1])->giveaways, 0);
    const GameEvent* event = lastEvent();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->m_nKind, 8);
    EXPECT_EQ(event->m_iPlayer1, taker->GetId());
    EXPECT_EQ(event->m_iPlayer2, skaters[1][1].GetId());
    EXPECT_EQ(event->m_iPlayer3, -1);
    EXPECT_EQ(event->m_iGoalieId, -1);
    EXPECT_EQ(event->m_nTeamId, 2);
    EXPECT_EQ(event->m_nDetail3, 20) << "the zone before the change of side";
    EXPECT_EQ(event->m_nPeriod, 2);
    EXPECT_EQ(event->m_nTime, sim.elapsedPeriodSeconds(900, 2));
}

TEST_F(StoppageTest, TakeawayFavoursTheActionPlayerWithoutSettlingOnHim)
{
    std::map<const CPlayer*, int> takers;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        reset(11);
        // The previous takeaway gave the puck to the away side, and reset does not undo that.
        sim.possessionSide = SIDE_HOME;
        reseed(seed);
        sim.resolveTakeaway();
        ++takers[sim.puckCarrier];
    }
    int others = 0;
    for (const auto& entry : takers) {
        ASSERT_TRUE(entry.first);
        EXPECT_EQ(side(entry.first), SIDE_AWAY);
        if (entry.first != awaySkater(3)) {
            others += entry.second;
            // He is compared with each defender singly, not with their sum. If he took no puck at
            // all, the lookup yields 0 and the comparison fails.
            EXPECT_LT(entry.second, takers[awaySkater(3)]) << "each other defender is taken less often";
        }
    }
    EXPECT_GT(others, 0) << "a defender other than the action player can take the puck";
}

TEST_F(StoppageTest, GiveawayHandsThePuckToTheActionPlayer)
{
    reset(8);
    sim.resolveGiveaway();
    EXPECT_EQ(sim.puckCarrier, awaySkater(3));
    EXPECT_EQ(sim.possessionSide, SIDE_AWAY);
    // Turned to the other side's view: 25 - 8 = 17.
    EXPECT_EQ(sim.currentZone, 17);
    EXPECT_EQ(sim.stepSeconds, 1);
    EXPECT_EQ(line(skaters[1][1])->giveaways, 1);
    const GameEvent* event = lastEvent();
    ASSERT_TRUE(event);
    // The player charged with the giveaway comes first here, yet the team is that of the side
    // which gained the puck.
    EXPECT_EQ(event->m_iPlayer1, skaters[1][1].GetId());
    EXPECT_EQ(event->m_iPlayer2, awaySkater(3)->GetId());
    EXPECT_EQ(event->m_nTeamId, 2);
}

TEST_F(StoppageTest, TurnoversNeedACarrierAndAnActionPlayer)
{
    const struct {
        const char* name;
        QString (CSim::*resolve)();
        bool carrier;
        QString text;
    } cases[] = {
        {"takeaway without carrier", &CSim::resolveTakeaway, false, QString()},
        {"takeaway without action player", &CSim::resolveTakeaway, true,
         QStringLiteral("The player keeps the puck (TA)!")},
        {"giveaway without carrier", &CSim::resolveGiveaway, false, QString()},
        {"giveaway without action player", &CSim::resolveGiveaway, true,
         QStringLiteral("The offense player keeps the puck (GA)!")},
    };
    for (const auto& c : cases) {
        reset(8);
        // Cleared in every case, so the rows without a carrier lack both players. Their empty text
        // shows that the missing carrier is what decides.
        sim.actionPlayer = nullptr;
        if (!c.carrier)
            sim.puckCarrier = nullptr;
        EXPECT_EQ((sim.*c.resolve)(), c.text) << c.name;
        EXPECT_EQ(sim.stepSeconds, 1) << c.name;
        EXPECT_EQ(sim.possessionSide, SIDE_HOME) << c.name;
        EXPECT_EQ(sim.currentZone, 8) << c.name;
        EXPECT_EQ(sim.puckCarrier, c.carrier ? homeSkater(1) : nullptr) << c.name;
        // The event list is not emptied between cases, so a null here means that no case so far
        // has recorded anything.
        EXPECT_EQ(lastEvent(), nullptr) << c.name;
        EXPECT_EQ(line(skaters[1][1])->giveaways, 0) << c.name;
    }
}
