// Tests of the injury roll after a step: the chances per event kind, who is hurt, serious and light injuries with
// their consequences for the game, and the knocks.
#include "shot_test_fixture.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "world/game_settings.h"
#include "world/injury_type.h"
#include "support/allocation_counter.h"

#include <optional>
#include <vector>

namespace {

// The draws the program-wide generator gives after reseed(seed), taken from a second generator.
std::vector<double> referenceDraws(uint32_t seed, int count)
{
    // A fresh generator stepped alongside the program-wide one shows how many draws were used up:
    // after two draws, the next one must equal element 2 here. Copying g_Random would not work as
    // well, since its position depends on what ran before.
    RandomGenerator reference;
    reference.seed(seed);
    reference.reload();
    std::vector<double> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(reference.rand());
    return draws;
}

// The first seed whose first draws satisfy the test.
uint32_t seedFor(int draws, const std::function<bool(const std::vector<double>&)>& wanted)
{
    // Each seed is tried from scratch, so the search is repeatable and gives the same seed on
    // every run. Rare outcomes need the wide range: a chance of 100 in a million takes about ten
    // thousand tries on average.
    for (uint32_t seed = 1; seed < 400000; ++seed)
        if (wanted(referenceDraws(seed, draws)))
            return seed;
    // ADD_FAILURE marks the test as failed but does not leave it, so a usable seed still has to be
    // returned.
    ADD_FAILURE() << "no seed gives the wanted draws";
    return 1;
}

enum InGameInjuriesOutcome { NOTHING, LIGHT, SERIOUS };

// Mirrors the two chance rolls so that a seed can be picked for a wanted outcome. The second draw
// counts only when the first has not given a serious injury. With factor 0.01 the limits are 10000
// and 45000 in a million, so u[0] up to 0.009999 is serious and otherwise u[1] up to 0.044999 is
// light. A smaller factor therefore means more injuries.
InGameInjuriesOutcome outcomeOf(double factor, const std::vector<double>& u)
{
    if ((u[0] * 1000000.0 + 1.0) * factor <= 100.0)
        return SERIOUS;
    return (u[1] * 1000000.0 + 1.0) * factor <= 450.0 ? LIGHT : NOTHING;
}

// Switches tracing on for one scope and puts the earlier mode back on leaving it, also when a
// failed ASSERT returns early. The count is relative to the lines already pending at construction,
// so lines from earlier tests do not disturb it.
class TraceOn
{
public:
    TraceOn() : m_was(g_trace_mode), m_before(pendingTraceLineCount()) { g_trace_mode = true; }
    ~TraceOn() { g_trace_mode = m_was; }
    int lines() const { return pendingTraceLineCount() - m_before; }

private:
    bool m_was;
    int m_before;
};

// Gives every test a healthy game with two known injury types. Several tests call TearDown and
// SetUp themselves to start each row afresh, so the pair must stay repeatable within one test.
class InjuryRollTest : public ShotTest
{
protected:
    void SetUp() override
    {
        ShotTest::SetUp();
        for (int side : {0, 1}) {
            for (CPlayer& p : skaters[side])
                healthy(p);
            healthy(bench[side]);
            healthy(goalies[side]);
            backups[side].id = 300 + side;
            healthy(backups[side]);
        }
        // Backups stand outside the dressed list so that the skater count stays six per side.
        backups[0].Position = backups[1].Position = POSITION_GOALIE;
        // Arrays indexed by side hold the away team at 0 and the home team at 1.
        backups[0].GameIsHome = 0;
        backups[1].GameIsHome = 1;
        // Zero differs from the 50.0 that healthy() has just set, so the goalie change test can
        // see the rating being set when the backup comes in.
        backups[0].GameRating = backups[1].GameRating = 0.0;
        sim.homeBackupGoalie = &backups[1];
        sim.awayBackupGoalie = &backups[0];
        sim.stepPossession = SIDE_HOME;
        sim.previousPuckCarrier = &skaters[1][1];
        sim.lastInjuredPlayer = nullptr;
        sim.fullChangeDue = false;
        sim.injuryEventKind = 0;
        sim.buildGameSheet();
        // One serious (out for the game) and one light type, both to the legs, for every event code.
        addType(5, 10, 20);
        // The order of the two calls matters: the serious type gets id 0 and the light one id 1,
        // and the tests tell the outcomes apart by these ids.
        addType(2, 3, 5);
    }
    void TearDown() override
    {
        // The list is global and owns its types. If it were not emptied, the next SetUp would
        // number its types from 2 and the id checks would fail.
        qDeleteAll(g_InjuryTypeList);
        g_InjuryTypeList.clear();
        ShotTest::TearDown();
    }

    // Resets what an earlier roll may have changed and gives the values that the tests compare
    // against, such as a Fitness of 80 that a serious injury takes to 0.
    static void healthy(CPlayer& p)
    {
        p.InjuryId = -1;
        p.InjuryStage = 0;
        p.InjuryDaysLeft = 0;
        p.InjuryRecovering = false;
        p.InjuryProneness = 20;  // every proneness roll holds
        p.outOfGame = false;
        // For both clocks -1 means stopped; 0 already counts as running, as the action player test
        // shows.
        p.GameStateValueA = p.GameStateValueB = -1;
        p.GameEnergy = 50;
        p.GameRating = 50.0;
        p.Fitness = 80;
        p.teamId = -1;
    }

    void addType(uint16_t level, uint16_t minDays, uint16_t maxDays)
    {
        auto* type = new InjuryType;
        // Must be read before the append, so that the id equals the type's position in the list.
        type->id = g_InjuryTypeList.size();
        type->injury_class = level;
        type->body_part = 2;
        type->min_days = minDays;
        type->max_days = maxDays;
        // Equal weights for every occasion keep the event code from favouring one of the two
        // types.
        for (uint16_t& w : type->occasion_weights)
            w = 10;
        g_InjuryTypeList.append(type);
    }

    // An entry of kind 0 whose only weight is the given player's heading, with a chance factor that makes the
    // roll serious (a tiny factor) or light for most draws.
    void onlyCandidate(CPlayer* player, double factor)
    {
        // Overwrites the table's own entry for kind 0, which lasts until the fixture is set up
        // again.
        InjuryEventEntry& e = sim.injuryEventTable[0];
        e = InjuryEventEntry();
        e.eventCode = 1;
        e.chanceFactor = factor;
        sim.previousPuckCarrier = player;
        e.previousCarrierWeight = 1;
        sim.actionPlayer = nullptr;
        // Clears both sides and the goalies as well. A test that needs a slot or a goalie filled,
        // for the spare check or to see him removed, has to put him back after this call.
        for (int side : {0, 1})
            for (int slot = 0; slot < CSim::kOnIceSlots; ++slot)
                sim.playersOnIce[side][slot] = nullptr;
        sim.homeGoalie = sim.awayGoalie = nullptr;
        sim.injuryEventKind = 0;
    }

    // Reads the value the game works with from the sheet row; attributes are not stored there
    // under their own numbers, hence the index conversion.
    int sheet(const CPlayer& p, int attribute) { return sim.gameSheetRowOf(&p)->at(CSim::gameSheetIndex(attribute)); }

    CPlayer backups[2];
};

// The factor that makes every roll serious, and one that makes a draw of 0.23 or more light.
constexpr double kAlwaysSerious = 0.00001;
// With 0.00001 the serious limit is 10 million, above the largest possible roll of about a
// million. With 0.00045 it is about 222222, so a first draw above 0.2223 is not serious, while the
// light limit of a million lets nearly every second draw through.
constexpr double kMostlyLight = 0.00045;

TEST_F(InjuryRollTest, TableHoldsThirtyKindsWithTheirWeights)
{
    // An ASSERT, because the loops below index the table and must not run on one that is too
    // short.
    ASSERT_EQ(sim.injuryEventTable.size(), 30);
    for (int kind = 0; kind < 30; ++kind)
        EXPECT_EQ(sim.injuryEventTable.at(kind).id, kind);
    struct Row {
        int kind;
        uint16_t code;
        double factor;
        uint16_t carrier, action;
        uint16_t puck[6], other[6];  // goalie, LD, RD, LW, C, RW
    };
    const Row rows[] = {
        {1, 1, 0.7, 1, 10, {0, 1, 1, 1, 1, 1}, {3, 3, 1, 1, 1, 1}},
        {9, 2, 0.9, 5, 5, {1, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1}},
        {17, 2, 0.95, 2, 2, {0, 1, 1, 1, 1, 1}, {0, 1, 1, 2, 2, 2}},
        {21, 4, 1.1, 4, 6, {1, 2, 2, 2, 2, 2}, {0, 2, 2, 4, 4, 4}},
        {27, 3, 0.05, 2, 20, {1, 3, 3, 3, 3, 3}, {2, 8, 8, 8, 8, 8}},
        {29, 5, 0.01, 4, 20, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        const InjuryEventEntry& e = sim.injuryEventTable.at(row.kind);
        EXPECT_EQ(e.eventCode, row.code);
        EXPECT_DOUBLE_EQ(e.chanceFactor, row.factor);
        EXPECT_EQ(e.previousCarrierWeight, row.carrier);
        EXPECT_EQ(e.actionPlayerWeight, row.action);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(e.puckSideWeights[i], row.puck[i]) << i;
            EXPECT_EQ(e.otherSideWeights[i], row.other[i]) << i;
        }
    }
    // Building it again does not double it.
    sim.initInjuryEventTable();
    EXPECT_EQ(sim.injuryEventTable.size(), 30);
}

// Each row searches for a seed that gives the wanted outcome under the factor of its kind, then
// runs a real roll with that seed and checks the consequences.
TEST_F(InjuryRollTest, EventKindsDecideHowLikelyAndHowBadAnInjuryIs)
{
    struct Row {
        int kind;
        InGameInjuriesOutcome wanted;
    };
    const Row rows[] = {{29, SERIOUS}, {29, LIGHT}, {29, NOTHING}, {28, SERIOUS}, {27, LIGHT},
                        {26, SERIOUS}, {6, LIGHT},  {0, NOTHING},  {7, NOTHING}};
    for (const Row& row : rows) {
        // Taken from the real table, so the seed search follows a changed factor without any edit
        // here.
        const double factor = sim.injuryEventTable.at(row.kind).chanceFactor;
        const uint32_t seed = seedFor(2, [&](const std::vector<double>& u) { return outcomeOf(factor, u) == row.wanted; });
        SCOPED_TRACE(testing::Message() << "kind " << row.kind << " outcome " << row.wanted << " seed " << seed);
        // A hurt player, a stopped game or a lastInjuredPlayer left by the previous row would
        // spoil the checks of this one.
        TearDown();
        SetUp();
        // Set after SetUp, which puts the kind back to 0; the reseed comes last so that the roll
        // starts at the seed's first draw.
        sim.injuryEventKind = row.kind;
        reseed(seed);
        sim.rollStepInjury(false);
        CPlayer* hurt = sim.lastInjuredPlayer;
        switch (row.wanted) {
        case NOTHING:
            EXPECT_EQ(hurt, nullptr);
            EXPECT_EQ(sim.gameState, GAME_STATE_PLAY);
            // Only the two chance draws were taken.
            EXPECT_DOUBLE_EQ(g_Random.rand(), referenceDraws(seed, 3)[2]);
            break;
        case LIGHT:
            ASSERT_NE(hurt, nullptr);
            EXPECT_EQ(hurt->InjuryId, 1);
            EXPECT_TRUE(hurt->InjuryRecovering);
            EXPECT_FALSE(hurt->outOfGame);
            EXPECT_EQ(sim.gameState, GAME_STATE_PLAY);
            break;
        case SERIOUS:
            ASSERT_NE(hurt, nullptr);
            EXPECT_EQ(hurt->InjuryId, 0);
            EXPECT_TRUE(hurt->outOfGame);
            EXPECT_EQ(hurt->Fitness, 0);
            EXPECT_EQ(sim.gameState, GAME_STATE_FACEOFF);
            break;
        }
    }
}

TEST_F(InjuryRollTest, NoDrawWithoutAReasonToRoll)
{
    GameSettings settings;
    // The global is pointed at a local object inside the loop, so the old pointer must be back in
    // place before the test ends.
    GameSettings* settingsWas = g_GameSettings;
    struct Row {
        const char* what;
        bool injuriesOn;
        uint16_t gameType;
        bool noInjuries;
        int kind;
    };
    const Row rows[] = {
        {"injuries off", false, GAME_REGULAR_SEASON, false, 29},
        {"All-Star game", true, GAME_ALL_STAR, false, 29},
        {"no injuries for this day", true, GAME_REGULAR_SEASON, true, 29},
        {"no event in this step", true, GAME_REGULAR_SEASON, false, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        settings.enable_injuries = row.injuriesOn;
        g_GameSettings = &settings;
        game.m_nType = row.gameType;
        sim.injuryEventKind = row.kind;
        for (CPlayer* p : game.m_lPlayers)
            p->InjuryProneness = 20;
        // If a row did roll by mistake, this factor would make it a serious injury rather than a
        // quiet miss.
        sim.injuryEventTable[29].chanceFactor = kAlwaysSerious;
        reseed(5);
        sim.rollStepInjury(row.noInjuries);
        // Getting the seed's very first draw here proves that the roll took none.
        EXPECT_DOUBLE_EQ(g_Random.rand(), referenceDraws(5, 1)[0]);
        EXPECT_EQ(sim.lastInjuredPlayer, nullptr);
    }
    g_GameSettings = settingsWas;
}

TEST_F(InjuryRollTest, KindOutsideTheTableIsTracedAndDrawsNothing)
{
    // 30 is the first index past the table, which runs from 0 to 29. The value -1 is left out
    // because it stands for a step without an event.
    for (int kind : {30, 100, -2}) {
        TraceOn trace;
        sim.injuryEventKind = kind;
        reseed(8);
        sim.rollStepInjury(false);
        EXPECT_EQ(trace.lines(), 1) << kind;
        EXPECT_DOUBLE_EQ(g_Random.rand(), referenceDraws(8, 1)[0]) << kind;
    }
}

TEST_F(InjuryRollTest, CandidatesAreDrawnByTheirWeightsInListOrder)
{
    // A blocked shot by the away left defender; the home side had the puck.
    sim.actionPlayer = &skaters[0][3];
    // The weight arrays start with the goalie and the defenders, while the skater slots start with
    // the forwards. Slot 3, the left defender, therefore takes the weight at index 1, which is 3
    // on the blocking side.
    const InjuryEventEntry& e = sim.injuryEventTable.at(1);
    // A player may appear more than once and his weights add up: the blocker has 3 for his slot
    // and 10 as action player, so half of the 26. The order matters as well, since it decides
    // which draw falls to whom.
    std::vector<std::pair<CPlayer*, int>> expected = {
        {&skaters[1][1], 1},                                          // previous carrier
        {&skaters[1][0], 1}, {&skaters[1][1], 1}, {&skaters[1][2], 1}, {&skaters[1][3], 1}, {&skaters[1][4], 1},
        {&goalies[0], 3},                                             // the other side's goalie; the puck side's is 0
        {&skaters[0][0], 1}, {&skaters[0][1], 1}, {&skaters[0][2], 1}, {&skaters[0][3], 3}, {&skaters[0][4], 1},
        {&skaters[0][3], 10},                                         // the action player
    };
    int total = 0;
    for (const auto& entry : expected)
        total += entry.second;
    ASSERT_EQ(total, 26);
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        // A draw of 0.5 gives index 13. The running sums are 1, 6 after the home skaters, 9 after
        // the goalie, then 10, 11, 12 and 15, so the blocker is picked through his slot. Indexes
        // 16 to 25 pick him as action player.
        const int index = int(total * referenceDraws(seed, 1)[0]);
        CPlayer* wanted = nullptr;
        for (int i = 0, seen = 0; i < int(expected.size()) && !wanted; ++i) {
            seen += expected[i].second;
            if (index < seen)
                wanted = expected[i].first;
        }
        reseed(seed);
        EXPECT_EQ(sim.chooseInjuredPlayer(e), wanted) << seed;
    }
}

TEST_F(InjuryRollTest, ActionPlayerCountsOnlyWhileHisClocksAreStopped)
{
    // Only the action player and the extra attacker's slot carry weight here.
    InjuryEventEntry e;
    // All other weights stay at their defaults, and the previous carrier is removed below, so the
    // choice is between two players at 5 to 1.
    e.actionPlayerWeight = 5;
    e.puckSideWeights[4] = 1;  // centre weight: the extra attacker
    for (int side : {0, 1})
        for (int slot = 0; slot < CSim::kOnIceSlots; ++slot)
            sim.playersOnIce[side][slot] = nullptr;
    // The fixture gives the home side possession, so the extra attacker in slot 5 is weighed with
    // the puck side's centre weight.
    sim.playersOnIce[1][5] = &bench[1];
    sim.previousPuckCarrier = nullptr;
    CPlayer& defender = skaters[0][3];
    sim.actionPlayer = &defender;
    struct Row {
        int32_t penalty, misconduct;
        bool outOfGame;
        bool counts;
    };
    // A clock at 0 is enough to leave him out, just like one with time left; either clock or being
    // out of the game does it alone.
    const Row rows[] = {{-1, -1, false, true}, {0, -1, false, false}, {120, -1, false, false},
                        {-1, 600, false, false}, {-1, -1, true, false}};
    for (const Row& row : rows) {
        defender.GameStateValueA = row.penalty;
        defender.GameStateValueB = row.misconduct;
        defender.outOfGame = row.outOfGame;
        int defenderPicks = 0;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            reseed(seed);
            CPlayer* picked = sim.chooseInjuredPlayer(e);
            ASSERT_TRUE(picked == &defender || picked == &bench[1]);
            defenderPicks += picked == &defender;
        }
        // At 5 to 1 he should be picked in about 33 of 40 rolls, so more than 20 leaves room for
        // chance. When he does not count, the extra attacker must take every pick.
        if (row.counts)
            EXPECT_GT(defenderPicks, 20) << row.penalty;
        else
            EXPECT_EQ(defenderPicks, 0) << row.penalty << " " << row.misconduct;
    }
    // Nobody with a weight: a trace line and nobody.
    sim.playersOnIce[1][5] = nullptr;
    defender.outOfGame = true;
    TraceOn trace;
    reseed(3);
    EXPECT_EQ(sim.chooseInjuredPlayer(e), nullptr);
    EXPECT_EQ(trace.lines(), 1);
    // With a total weight of zero the choice gives up before drawing, so the generator still
    // stands at its first value.
    EXPECT_DOUBLE_EQ(g_Random.rand(), referenceDraws(3, 1)[0]);
}

TEST_F(InjuryRollTest, SideMustBeAbleToSpareTheInjuredPlayer)
{
    // The first argument selects the home side, the second a skater rather than a goalie. A skater
    // can be spared while six are fit; a goalie needs both himself in goal and a backup behind
    // him.
    EXPECT_TRUE(sim.canSpareInjuredPlayer(true, true));
    EXPECT_TRUE(sim.canSpareInjuredPlayer(false, true));
    bench[1].outOfGame = true;  // five skaters left
    EXPECT_FALSE(sim.canSpareInjuredPlayer(true, true));
    EXPECT_TRUE(sim.canSpareInjuredPlayer(false, true));
    EXPECT_TRUE(sim.canSpareInjuredPlayer(true, false));
    sim.homeBackupGoalie = nullptr;
    EXPECT_FALSE(sim.canSpareInjuredPlayer(true, false));
    // The away backup is still there, so this refusal comes from the empty goal alone.
    sim.awayGoalie = nullptr;
    EXPECT_FALSE(sim.canSpareInjuredPlayer(false, false));

    // A roll that picks a skater of a side without a spare does nothing more.
    onlyCandidate(&skaters[1][2], kAlwaysSerious);
    reseed(4);
    // The home side is still down to five skaters from the checks above, so the serious roll is
    // dropped and leaves no trace on the player.
    sim.rollStepInjury(false);
    EXPECT_EQ(sim.lastInjuredPlayer, nullptr);
    EXPECT_EQ(skaters[1][2].InjuryId, -1);
}

TEST_F(InjuryRollTest, SeriousInjuryToTheGoalieSendsInTheBackup)
{
    // The backup needs a game line and a season line because coming in counts a game in both. The
    // lists hold the same objects as the pointers, and the objects are freed through the lists at
    // the end.
    backups[1].GameGoalieLine = new GoalieGameLine;
    backups[1].GoalieStatLines.append(backups[1].GameGoalieLine);
    backups[1].GameGoalieSeasonLine = new GoalieSeasonLine;
    backups[1].GoalieSeasonLines.append(backups[1].GameGoalieSeasonLine);
    CPlayer& starter = goalies[1];
    onlyCandidate(&starter, kAlwaysSerious);
    // onlyCandidate has emptied both goals and made the starter the previous carrier. He goes back
    // in goal and the carrier is dropped, so that he is picked through the goalie weight.
    sim.homeGoalie = &starter;
    sim.previousPuckCarrier = nullptr;
    sim.injuryEventTable[0].otherSideWeights[0] = 1;  // the home goalie's heading: the away side has the puck
    sim.stepPossession = SIDE_AWAY;
    reseed(11);
    sim.rollStepInjury(false);
    EXPECT_EQ(sim.lastInjuredPlayer, &starter);
    EXPECT_TRUE(starter.outOfGame);
    EXPECT_EQ(sim.homeGoalie, &backups[1]);
    EXPECT_EQ(sim.homeBackupGoalie, nullptr);
    EXPECT_DOUBLE_EQ(backups[1].GameRating, 50.0);
    EXPECT_EQ(backups[1].GameGoalieLine->gamesPlayed, 1);
    EXPECT_EQ(backups[1].GameGoalieSeasonLine->gamesPlayed, 1);
    EXPECT_EQ(sim.gameState, GAME_STATE_FACEOFF);
    // Unlike a skater's serious injury, a goalie change does not call for a full line change.
    EXPECT_FALSE(sim.fullChangeDue);

    // The new goalie cannot be hurt out of the game: his side has no backup any more.
    sim.gameState = GAME_STATE_PLAY;
    // The table entry is unchanged, but the home goal now holds the backup, so he is the one
    // picked. lastInjuredPlayer still names the starter because the refused injury does not touch
    // it.
    reseed(12);
    sim.rollStepInjury(false);
    EXPECT_EQ(sim.lastInjuredPlayer, &starter);
    EXPECT_FALSE(backups[1].outOfGame);
    EXPECT_EQ(backups[1].InjuryId, -1);
    EXPECT_EQ(sim.gameState, GAME_STATE_PLAY);
    qDeleteAll(backups[1].GoalieStatLines);
    qDeleteAll(backups[1].GoalieSeasonLines);
    backups[1].GoalieStatLines.clear();
    backups[1].GoalieSeasonLines.clear();
}

TEST_F(InjuryRollTest, SeriousInjuryTakesTheSkaterOutAndStopsPlay)
{
    CPlayer& hurt = skaters[0][2];
    onlyCandidate(&hurt, kAlwaysSerious);
    // Puts him back on the ice after onlyCandidate cleared the slots; otherwise the check that his
    // slot is emptied would pass without proving anything.
    sim.playersOnIce[0][2] = &hurt;
    reseed(21);
    sim.rollStepInjury(false);
    EXPECT_EQ(sim.lastInjuredPlayer, &hurt);
    EXPECT_TRUE(hurt.outOfGame);
    EXPECT_EQ(hurt.Fitness, 0);
    EXPECT_EQ(hurt.InjuryId, 0);
    EXPECT_EQ(sim.playersOnIce[0][2], nullptr);
    EXPECT_TRUE(sim.fullChangeDue);
    EXPECT_EQ(sim.gameState, GAME_STATE_FACEOFF);
}

TEST_F(InjuryRollTest, LightInjuryLeavesHimPlayingSpentAndHurt)
{
    struct Row {
        int32_t energy;
        int32_t energyAfter;
    };
    // Energy above zero falls to 0, while a player already below zero keeps his debt: 30 becomes
    // 0, but -40 stays -40.
    for (const Row& row : {Row{30, 0}, Row{-40, -40}, Row{0, 0}}) {
        SCOPED_TRACE(row.energy);
        TearDown();
        SetUp();
        CPlayer& hurt = skaters[1][4];
        hurt.GameEnergy = row.energy;
        const int speed = sheet(hurt, GAME_SPEED);
        const int strength = sheet(hurt, GAME_STRENGTH);
        onlyCandidate(&hurt, kMostlyLight);
        // Above 0.25 the first draw is past the serious limit of about 0.222, and the second is
        // then light for almost any value.
        reseed(seedFor(1, [](const std::vector<double>& u) { return u[0] > 0.25; }));
        sim.rollStepInjury(false);
        EXPECT_EQ(sim.lastInjuredPlayer, &hurt);
        EXPECT_EQ(hurt.InjuryId, 1);
        // The stage is the level of the light type, which is 2.
        EXPECT_EQ(hurt.InjuryStage, 2);
        EXPECT_FALSE(hurt.outOfGame);
        EXPECT_EQ(hurt.GameEnergy, row.energyAfter);
        EXPECT_EQ(sheet(hurt, GAME_SPEED), std::max(1, speed - 2));  // a leg injury of level 2
        // Strength is the counter-check: a leg injury must not lower values that do not depend on
        // the legs.
        EXPECT_EQ(sheet(hurt, GAME_STRENGTH), strength);
        EXPECT_EQ(sim.gameState, GAME_STATE_PLAY);
        EXPECT_FALSE(sim.fullChangeDue);
    }
}

TEST_F(InjuryRollTest, PlayerWhoIsNotProneTakesAKnock)
{
    struct Row {
        double u;  // the knock's draw
        int first, second;
    };
    const Row rows[] = {{0.2, GAME_SPEED, GAME_ACCELERATION},
                        {0.5, GAME_BALANCE, GAME_AGILITY},
                        {0.9, GAME_STRENGTH, GAME_FIGHTING}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.u);
        TearDown();
        SetUp();
        CPlayer& knocked = skaters[1][0];
        knocked.InjuryProneness = 0;  // no proneness roll can hold
        // Starting at 2 makes the loss of 2 run into the lower limit. The copy for comparison is
        // taken after this change, so it already holds the 2.
        sim.gameSheetRowOf(&knocked)->operator[](CSim::gameSheetIndex(row.first)) = 2;
        const QVector<int32_t> before = *sim.gameSheetRowOf(&knocked);
        onlyCandidate(&knocked, kAlwaysSerious);
        // Draws: chance, candidate, proneness, second proneness chance, knock.
        const double lo = row.u - 0.1;
        const double hi = row.u + 0.1;
        // The knock uses the fifth draw, u[4], so the search covers five draws. The windows, such
        // as 0.1 to 0.3 for the first row, pick which pair of values suffers. If the roll took one
        // draw more or less before the knock, the seed would no longer fit.
        reseed(seedFor(5, [&](const std::vector<double>& u) { return u[4] > lo && u[4] < hi; }));
        sim.rollStepInjury(false);
        // A knock lowers sheet values but is not recorded as an injury.
        EXPECT_EQ(sim.lastInjuredPlayer, nullptr);
        EXPECT_EQ(knocked.InjuryId, -1);
        const QVector<int32_t>& after = *sim.gameSheetRowOf(&knocked);
        // Goes through the whole row, so that a loss in any value outside the expected pair is
        // noticed too.
        for (int index = 1; index <= 33; ++index) {
            const int attribute = CSim::gameAttributeOfSheetIndex(index);
            const int wanted = attribute == row.first || attribute == row.second ? std::max(1, before[index] - 2)
                                                                                 : before[index];
            EXPECT_EQ(after[index], wanted) << index;
        }
        EXPECT_EQ(after[CSim::gameSheetIndex(row.first)], 1);  // 2 - 2 stops at 1
    }

    // A goalie's knock costs each of his eleven goalie values one point.
    TearDown();
    SetUp();
    CPlayer& goalie = goalies[0];
    goalie.InjuryProneness = 0;
    const QVector<int32_t> before = *sim.gameSheetRowOf(&goalie);
    onlyCandidate(&goalie, kAlwaysSerious);
    // onlyCandidate emptied the goal, and a goalie can be spared only while he stands in it.
    sim.awayGoalie = &goalie;
    reseed(2);
    sim.rollStepInjury(false);
    const QVector<int32_t>& after = *sim.gameSheetRowOf(&goalie);
    for (int index = 1; index <= 33; ++index) {
        const int attribute = CSim::gameAttributeOfSheetIndex(index);
        // The range check relies on the goalie attributes being numbered without a gap between
        // these two.
        const bool goalieValue = attribute >= GAME_G_POSITIONING && attribute <= GAME_REFLEXES;
        EXPECT_EQ(after[index], goalieValue ? std::max(1, before[index] - 1) : before[index]) << index;
    }
}

TEST_F(InjuryRollTest, InjuredPlayerAlwaysFacesTheInjuryChoice)
{
    // Not prone at all, but already hurt: a longer serious injury replaces the light one he carries.
    CPlayer& p = skaters[0][1];
    p.InjuryProneness = 0;
    p.InjuryId = 1;
    p.InjuryStage = 2;
    // Four days are fewer than the 10 that the serious type lasts at least, so the new injury
    // wins.
    p.InjuryDaysLeft = 4;
    p.InjuryRecovering = true;
    onlyCandidate(&p, kAlwaysSerious);
    reseed(31);
    sim.rollStepInjury(false);
    EXPECT_EQ(sim.lastInjuredPlayer, &p);
    EXPECT_EQ(p.InjuryId, 0);
    EXPECT_TRUE(p.outOfGame);

    // When the injury choice declines (his running injury lasts longer), nothing happens, not even a knock.
    TearDown();
    SetUp();
    CPlayer& q = skaters[0][1];
    q.InjuryId = 0;
    q.InjuryStage = 5;
    // The light type lasts at most 5 days, far less than 200, so his running injury stays.
    q.InjuryDaysLeft = 200;
    onlyCandidate(&q, kMostlyLight);
    const QVector<int32_t> before = *sim.gameSheetRowOf(&q);
    const int energy = q.GameEnergy;
    reseed(seedFor(1, [](const std::vector<double>& u) { return u[0] > 0.25; }));
    sim.rollStepInjury(false);
    EXPECT_EQ(sim.lastInjuredPlayer, nullptr);
    EXPECT_EQ(q.InjuryDaysLeft, 200);
    EXPECT_EQ(*sim.gameSheetRowOf(&q), before);
    EXPECT_EQ(q.GameEnergy, energy);
}

TEST_F(InjuryRollTest, StepsWithoutAnInjuryDoNotAllocate)
{
    if (!rkv_test::AllocationCounter::available())
        GTEST_SKIP() << "allocations cannot be counted in this build";
    CPlayer& knocked = skaters[1][0];
    knocked.InjuryProneness = 0;
    onlyCandidate(&knocked, kAlwaysSerious);
    // At factor 1.0 only about 550 steps in a million bring an injury, so kind 1 covers the path
    // where the chance draws end the roll.
    sim.injuryEventTable[1].chanceFactor = 1.0;
    sim.copyGameSheetBack();  // the first pass may settle anything lazily made
    reseed(6);
    // Created after all preparation, so that only the allocations of the loop are counted.
    rkv_test::AllocationCounter counter;
    for (int step = 0; step < 50; ++step) {
        sim.injuryEventKind = step % 2;  // a knock (kind 0 here) or, almost surely, nothing (kind 1)
        sim.rollStepInjury(false);
        sim.copyGameSheetBack();
    }
    EXPECT_EQ(counter.count(), 0);
    // Confirms that no step of this seed led to a real injury, so the count covers knocks and
    // empty rolls alone.
    EXPECT_EQ(sim.lastInjuredPlayer, nullptr);
    EXPECT_EQ(knocked.InjuryId, -1);
}

// Inside the step loop a bench skater's rest is held; hurt there (as the carrier before the step he may be), he is
// rested for the held steps first and then spent, as the steps one by one leave him.
TEST_F(InjuryRollTest, ABenchSkaterHurtInTheStepLoopIsRestedBeforeHeIsSpent)
{
    CPlayer& hurt = bench[1];
    hurt.GameAttributes[GAME_STAMINA] = 10;  // rests up to 20 + 48
    hurt.GameEnergy = 20;
    onlyCandidate(&hurt, kMostlyLight);
    // The optional lets the frame be ended by reset() in the middle of the test, before the final
    // values are read.
    std::optional<CSim::BenchRestFrame> frame;
    frame.emplace(sim);
    sim.gameState = GAME_STATE_PLAY;
    sim.stepSeconds = 10;
    // Three steps of 10 seconds are worth 30 energy, which would bring him from 20 to 50, still
    // below his limit of 68.
    for (int step = 0; step < 3; ++step)
        sim.afterStep(true);
    reseed(seedFor(1, [](const std::vector<double>& u) { return u[0] > 0.25; }));
    sim.rollStepInjury(false);
    ASSERT_EQ(sim.lastInjuredPlayer, &hurt);
    // Had the injury been applied before the held rest, the 30 points would be added afterwards
    // and he would not end up at 0.
    EXPECT_EQ(hurt.GameEnergy, 0) << "spent after 50";
    sim.afterStep(true);
    // Ending the frame settles the rest still held, here the one step after the injury, so he has
    // 10.
    frame.reset();
    EXPECT_EQ(hurt.GameEnergy, 10);
    // The rest time covers all four steps, 30 seconds before the injury and 10 after; being spent
    // takes away energy but not this time.
    EXPECT_EQ(hurt.GameSkaterLine->extraValue, 40);
}

}  // namespace
