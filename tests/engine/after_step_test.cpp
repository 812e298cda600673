// Tests of the bookkeeping after a step on hand-set games: penalty and misconduct clocks, penalties ending by time
// and by a power-play goal, energy and endurance, ice time and pair times, ejections and goalie changes.
#include "step_test_fixture.h"

#include "support/allocation_counter.h"

#include "world/game_settings.h"
#include "world/players/player_game_attributes.h"
#include "world/leagues/standings_order.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class AfterStepTest : public StepTest
{
protected:
    void SetUp() override
    {
        StepTest::SetUp();
        if (!m_settingsSaved) {
            m_settingsWere = g_GameSettings;
            m_settingsSaved = true;
        }
        g_GameSettings = nullptr;  // no injury roll
    }
    void TearDown() override
    {
        g_GameSettings = m_settingsWere;
        StepTest::TearDown();
    }
    void step(int32_t seconds, int32_t state = GAME_STATE_PLAY)
    {
        sim.stepSeconds = seconds;
        sim.gameState = state;
        sim.afterStep(false);
    }

private:
    GameSettings* m_settingsWere = nullptr;
    bool m_settingsSaved = false;
};

TEST_F(AfterStepTest, ClocksRunDownAndStopAtZero)
{
    struct Case {
        int32_t penalty, misconduct, seconds;
        int32_t penaltyAfter, misconductAfter;
    } cases[] = {
        {100, 300, 15, 85, 285},
        {10, 5, 15, 0, -1},   // the penalty waits at 0, an ended misconduct is none at once
        {0, 9999, 15, 0, 9999},  // a misconduct waiting for its penalty does not run
        {-1, -1, 15, -1, -1},
        {30, 600, 0, 30, 600},   // a step without seconds changes nothing
    };
    for (const Case& c : cases) {
        SetUp();
        CPlayer& p = bench[1];
        p.GameStateValueA = c.penalty;
        p.GameStateValueB = c.misconduct;
        step(c.seconds);
        EXPECT_EQ(p.penaltySecondsLeft(), c.penaltyAfter) << c.penalty;
        EXPECT_EQ(p.misconductSecondsLeft(), c.misconductAfter) << c.misconduct;
    }
}

// Inside the step loop the steps run only the clocks found running; a clock set in the loop, or before it from
// outside, still runs from the next step on.
TEST_F(AfterStepTest, ClocksSetInsideOrBeforeTheStepLoopRun)
{
    CPlayer& early = bench[1];
    early.GameStateValueA = 50;  // set before the loop
    CPlayer& server = skaters[1][0];
    CPlayer& offender = skaters[1][3];
    serve(server, MINOR, 10, offender.id);
    offender.GameStateValueB = 9999;
    std::optional<CSim::BenchRestFrame> frame;
    frame.emplace(sim);
    step(12, GAME_STATE_FACEOFF);
    EXPECT_EQ(early.penaltySecondsLeft(), 38);
    EXPECT_EQ(offender.misconductSecondsLeft(), 600);
    step(10);
    EXPECT_EQ(offender.misconductSecondsLeft(), 590) << "a misconduct started at the penalty's end runs";
    CPlayer& called = skaters[0][2];
    sim.startPenaltyClock(&called, MINOR);
    step(10);
    EXPECT_EQ(called.penaltySecondsLeft(), 110);
    EXPECT_EQ(early.penaltySecondsLeft(), 18);
    frame.reset();

    // Outside the loop a clock written directly runs at once.
    CPlayer& later = bench[2];
    later.GameStateValueB = 100;
    step(10);
    EXPECT_EQ(later.misconductSecondsLeft(), 90);
}

TEST_F(AfterStepTest, TheSecondHalfOfADoubleMinorIsTheSamePowerPlay)
{
    for (uint16_t type : {uint16_t(GAME_REGULAR_SEASON), uint16_t(GAME_PLAYOFFS)}) {
        SetUp();
        game.m_nType = type;
        sim.strengthSituation = STRENGTH_4_ON_5;
        serve(skaters[1][0], DOUBLE_MINOR, 130);
        step(15);
        EXPECT_EQ(teamCounter(away, TeamCounter::PowerPlayChances), 0);
        EXPECT_EQ(teamCounter(home, TeamCounter::TimesShorthanded), 0);
        EXPECT_EQ(skaters[1][0].penaltySecondsLeft(), 115);
    }
}

// A penalty called at a stoppage, then played out in steps of play until its box is empty: neither the call, nor
// the second half of a double minor, nor a penalty that ends counts a chance there. The game's recording counts
// them from its penalty events, by the box score's rule.
TEST_F(AfterStepTest, ThePenaltyBoxCountsNoChanceFromACallToItsEnd)
{
    struct Case {
        const char* what;
        std::vector<int> home;  // penalties called on home skaters at the one stoppage
        int32_t before;
    } cases[] = {
        {"a minor", {MINOR}, STRENGTH_5_ON_5},
        {"a double minor", {DOUBLE_MINOR}, STRENGTH_5_ON_5},
        {"a major", {MAJOR}, STRENGTH_5_ON_5},
        {"two minors at once, the second ends into a five on four", {MINOR, DOUBLE_MINOR}, STRENGTH_5_ON_5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        game.m_nType = GAME_REGULAR_SEASON;
        sim.periodIndex = 0;
        sim.overtimeSkaters = 5;
        sim.strengthSituation = c.before;
        int slot = 0;
        for (int type : c.home)
            sim.addPendingPenalty(true, skaters[1][slot++].id, type, -1);
        sim.gameState = GAME_STATE_FACEOFF;
        sim.penaltyCalled = true;
        sim.penaltySituation();
        sim.penaltyCalled = false;
        ASSERT_GT(sim.homeMinorsInBox + sim.homeMajorsInBox, 0);
        EXPECT_EQ(teamCounter(away, TeamCounter::PowerPlayChances), 0);
        for (int i = 0; i < 200 && !sim.homePenalties.isEmpty(); ++i) {
            step(5);
            if (i % 10 == 9) {
                // A stoppage now and then, as in a game: it seats no one new and asks the box again.
                sim.gameState = GAME_STATE_FACEOFF;
                sim.penaltySituation();
            }
        }
        EXPECT_TRUE(sim.homePenalties.isEmpty()) << "every penalty was served";
        EXPECT_EQ(sim.strengthSituation, STRENGTH_5_ON_5);
        EXPECT_EQ(teamCounter(away, TeamCounter::PowerPlayChances), 0);
        EXPECT_EQ(teamCounter(home, TeamCounter::TimesShorthanded), 0);
        EXPECT_EQ(teamCounter(home, TeamCounter::PowerPlayChances), 0);
        TearDown();
    }
}

TEST_F(AfterStepTest, ServedPenaltyEndsAtAStoppageAndStartsTheDeferredMisconduct)
{
    CPlayer& server = skaters[1][0];
    CPlayer& offender = skaters[1][3];
    serve(server, MINOR, 10, offender.id);
    offender.GameStateValueB = 9999;
    step(12, GAME_STATE_FACEOFF);
    EXPECT_EQ(server.penaltySecondsLeft(), -1);
    EXPECT_TRUE(sim.homePenalties.isEmpty());
    EXPECT_EQ(sim.homeMinorsInBox, 0);
    EXPECT_EQ(offender.misconductSecondsLeft(), 600);
    EXPECT_EQ(sim.strengthSituation, STRENGTH_5_ON_5) << "left to the next penalty situation";
    EXPECT_FALSE(sim.isOnIce(&server)) << "the next line change brings him back";
}

TEST_F(AfterStepTest, ReleaseDuringPlayMovesTheSituationAndTheUnits)
{
    struct Case {
        bool homePenalty;
        int32_t before, after;
        int returnSlot;  // his slot afterwards
        bool evenCodes;
        int32_t homeCodes[2], awayCodes[2];
    } cases[] = {
        {true, STRENGTH_4_ON_5, STRENGTH_5_ON_5, 2, true, {0, 21}, {0, 21}},
        {true, STRENGTH_3_ON_5, STRENGTH_4_ON_5, 4, false, {8, 31}, {4, 29}},
        {true, STRENGTH_4_ON_4, STRENGTH_5_ON_4, 2, false, {4, 29}, {8, 31}},
        {true, STRENGTH_3_ON_3, STRENGTH_4_ON_3, 4, false, {17, 38}, {19, 40}},
        {false, STRENGTH_5_ON_4, STRENGTH_5_ON_5, 2, true, {0, 21}, {0, 21}},
        {false, STRENGTH_4_ON_3, STRENGTH_4_ON_4, 4, false, {13, 25}, {13, 25}},
        {false, STRENGTH_4_ON_4, STRENGTH_4_ON_5, 2, false, {8, 31}, {4, 29}},
        {false, STRENGTH_3_ON_3, STRENGTH_3_ON_4, 4, false, {19, 40}, {17, 38}},
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.before * 10 + c.homePenalty);
        const int side = c.homePenalty ? 1 : 0;
        CPlayer& server = skaters[side][2];
        sim.strengthSituation = c.before;
        serve(server, MINOR, 5);
        step(5);
        EXPECT_EQ(sim.strengthSituation, c.after);
        EXPECT_EQ(sim.playersOnIce[side][c.returnSlot], &server);
        EXPECT_EQ(server.penaltySecondsLeft(), -1);
        EXPECT_EQ(c.homePenalty ? sim.homeMinorsInBox : sim.awayMinorsInBox, 0);
        const int first = c.evenCodes ? UNIT_CODE_EVEN_FORWARDS : UNIT_CODE_SPECIAL_FORWARDS;
        EXPECT_EQ(sim.homeUnitCodes[first], c.homeCodes[0]);
        EXPECT_EQ(sim.homeUnitCodes[first + 1], c.homeCodes[1]);
        EXPECT_EQ(sim.awayUnitCodes[first], c.awayCodes[0]);
        EXPECT_EQ(sim.awayUnitCodes[first + 1], c.awayCodes[1]);
        const CTeam& advantage = c.homePenalty ? home : away;
        const CTeam& shortHanded = c.homePenalty ? away : home;
        // The power play was counted when the penalty was called: its end counts none.
        EXPECT_EQ(teamCounter(advantage, TeamCounter::PowerPlayChances), 0);
        EXPECT_EQ(teamCounter(shortHanded, TeamCounter::TimesShorthanded), 0);
    }
}

TEST_F(AfterStepTest, ThreeOnThreeReleaseMovesTheOtherCentreBack)
{
    sim.strengthSituation = STRENGTH_3_ON_3;
    sim.playersOnIce[0][0] = sim.playersOnIce[0][2] = sim.playersOnIce[0][4] = nullptr;
    serve(skaters[1][2], MINOR, 3);
    step(5);
    EXPECT_EQ(sim.playersOnIce[1][4], &skaters[1][2]);
    EXPECT_EQ(sim.playersOnIce[0][4], &skaters[0][1]);
    EXPECT_EQ(sim.playersOnIce[0][1], nullptr);
}

TEST_F(AfterStepTest, PenaltiesThatCannotEndDuringPlayWaitForTheStoppage)
{
    // Even strength has no release during play; a fight is never counted in the box.
    serve(skaters[1][0], MINOR, 5);
    serve(skaters[0][0], FIGHT, 5);
    step(5);
    EXPECT_EQ(sim.homePenalties.size(), 1);
    EXPECT_EQ(sim.awayPenalties.size(), 1);
    EXPECT_EQ(skaters[1][0].penaltySecondsLeft(), 0);
    EXPECT_EQ(sim.homeMinorsInBox, 1);

    step(0, GAME_STATE_FACEOFF);
    EXPECT_TRUE(sim.homePenalties.isEmpty());
    EXPECT_TRUE(sim.awayPenalties.isEmpty());
    EXPECT_EQ(sim.homeMinorsInBox, 0);
    EXPECT_EQ(sim.awayMinorsInBox + sim.awayMajorsInBox, 0);
    EXPECT_EQ(skaters[0][0].penaltySecondsLeft(), -1);
}

TEST_F(AfterStepTest, WaitingRecordsOfAReleasedPlayerStay)
{
    serve(skaters[1][0], MINOR, 5);
    PendingPenalty waiting;
    waiting.servingPlayerId = skaters[1][0].id;
    waiting.penaltyTypeId = MAJOR;
    sim.homePenalties.append(waiting);
    step(5, GAME_STATE_FACEOFF);
    ASSERT_EQ(sim.homePenalties.size(), 1);
    EXPECT_EQ(sim.homePenalties[0].inBox, 0);
    EXPECT_EQ(sim.servedPenaltyType(true, skaters[1][0].id), &m_types[MAJOR]);
    EXPECT_EQ(sim.servedPenaltyType(false, skaters[1][0].id), nullptr);
}

TEST_F(AfterStepTest, PowerPlayGoalEndsTheFirstEligibleMinor)
{
    struct Case {
        int type;
        int32_t left;
        int32_t leftAfter;  // -1 freed
        int chances;
    } cases[] = {
        {DOUBLE_MINOR, 210, 120, 0},  // cut to its second half, which goes on as the same power play
        {DOUBLE_MINOR, 90, -1, 0},
        {MINOR, 90, -1, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        sim.strengthSituation = STRENGTH_4_ON_5;
        CPlayer& notEnding = skaters[1][1];
        CPlayer& ending = skaters[1][0];
        serve(notEnding, MINOR, 100);  // this one may not end on a goal
        serve(ending, c.type, c.left, skaters[1][4].id);
        ending.penaltyEndsOnGoal = true;
        sim.homePenaltyRelease = true;
        step(5);
        SCOPED_TRACE(c.left);
        EXPECT_FALSE(sim.homePenaltyRelease);
        EXPECT_EQ(ending.penaltySecondsLeft(), c.leftAfter);
        EXPECT_EQ(notEnding.penaltySecondsLeft(), 95);
        EXPECT_EQ(skaters[1][4].misconductSecondsLeft(), 600);
        EXPECT_EQ(teamCounter(away, TeamCounter::PowerPlayChances), c.chances);
        if (c.leftAfter < 0) {
            EXPECT_EQ(sim.homePenalties.size(), 1);
            EXPECT_EQ(sim.strengthSituation, STRENGTH_5_ON_5);
        }
    }
}

TEST_F(AfterStepTest, EnergyAndEnduranceFollowTheIce)
{
    CPlayer& onIce = skaters[1][0];
    CPlayer& resting = bench[1];
    onIce.GameEnergy = 20;
    onIce.GameEnduranceLeft = 10;
    resting.GameEnergy = 10;
    step(30);
    EXPECT_EQ(onIce.GameEnergy, -10);
    EXPECT_EQ(onIce.GameEnduranceLeft, 0);
    EXPECT_EQ(resting.GameEnergy, 40);

    onIce.GameEnergy = -80;
    step(30);
    EXPECT_EQ(onIce.GameEnergy, -90) << "never below -90";

    // Off the ice energy comes back up to the maximum (stamina 10: 20 + 48 for a forward), lowered by 30
    // once his ice-time budget is spent.
    resting.GameEnergy = 60;
    step(30);
    EXPECT_EQ(resting.GameEnergy, 68);
    resting.GameEnduranceLeft = 0;
    step(1);
    EXPECT_EQ(resting.GameEnergy, 38);

    // A stoppage gives everybody a breather, a penalty call a longer one.
    onIce.GameEnergy = 0;
    resting.GameEnergy = 0;
    step(0, GAME_STATE_FACEOFF);
    EXPECT_EQ(onIce.GameEnergy, 10);
    EXPECT_EQ(resting.GameEnergy, 10);
    sim.penaltyCalled = true;
    step(0, GAME_STATE_FACEOFF);
    EXPECT_EQ(onIce.GameEnergy, 30);
}

TEST_F(AfterStepTest, IceTimeIsCreditedByStrengthAndPosition)
{
    struct Case {
        int32_t situation;
        int32_t homeEven, homePowerPlay, homeShortHanded;
    } cases[] = {
        {STRENGTH_5_ON_5, 20, 0, 0},
        {STRENGTH_4_ON_4, 20, 0, 0},
        {STRENGTH_5_ON_4, 0, 20, 0},
        {STRENGTH_3_ON_4, 0, 0, 20},
    };
    for (const Case& c : cases) {
        SetUp();
        sim.strengthSituation = c.situation;
        skaters[1][1].Position = POSITION_LEFT_WING;  // a winger playing centre
        step(20);
        SCOPED_TRACE(c.situation);
        const SkaterGameLine* homeLine = line(skaters[1][1]);
        EXPECT_EQ(homeLine->timeOnIce, c.homeEven);
        EXPECT_EQ(homeLine->powerPlayTimeOnIce, c.homePowerPlay);
        EXPECT_EQ(homeLine->shorthandedTimeOnIce, c.homeShortHanded);
        const SkaterGameLine* awayLine = line(skaters[0][1]);
        EXPECT_EQ(awayLine->timeOnIce, c.homeEven);
        EXPECT_EQ(awayLine->powerPlayTimeOnIce, c.homeShortHanded);
        EXPECT_EQ(awayLine->shorthandedTimeOnIce, c.homePowerPlay);
        EXPECT_EQ(homeLine->extraValue, 0);
        EXPECT_EQ(line(bench[1])->extraValue, 20) << "bench seconds";
        EXPECT_EQ(skaters[1][1].GetPositionRating(POSITION_CENTRE, 1), c.homeEven) << "experience at even strength";
        EXPECT_EQ(skaters[0][1].GetPositionRating(POSITION_CENTRE, 1), 0) << "none in his own position";
        ASSERT_NE(goalies[1].GameGoalieLine, nullptr);
        EXPECT_EQ(goalies[1].GameGoalieLine->timePlayed, 20);
    }
}

// A goalie's step seconds reach the lines his own routine would give them: the lines kept from his last step serve
// only while he still points at them in the same game for the same club.
TEST_F(AfterStepTest, GoalieSecondsFollowHisLinesTheGameAndHisClub)
{
    struct Case {
        const char* name;
        std::function<void(CPlayer&)> change;
        bool newLine;    // the change opens him a new game line
        bool newSeason;  // and a new season line
    };
    const Case cases[] = {
        {"nothing changes", [](CPlayer&) {}, false, false},
        {"his game line let go", [](CPlayer& g) { g.GameGoalieLine = nullptr; }, true, false},
        {"his season line let go", [](CPlayer& g) { g.GameGoalieSeasonLine = nullptr; }, false, false},
        {"another club", [](CPlayer& g) { g.teamId = 7; }, true, true},
        {"another game", [this](CPlayer&) { game.m_iId += 1; }, true, false},
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.name);
        CPlayer& goalie = goalies[1];
        step(10);
        step(5);
        const GoalieGameLine* line = goalie.GameGoalieLine;
        const GoalieSeasonLine* season = goalie.GameGoalieSeasonLine;
        ASSERT_NE(line, nullptr);
        ASSERT_NE(season, nullptr);
        c.change(goalie);
        step(7);
        step(3);
        ASSERT_NE(goalie.GameGoalieLine, nullptr);
        ASSERT_NE(goalie.GameGoalieSeasonLine, nullptr);
        EXPECT_EQ(goalie.GameGoalieLine != line, c.newLine);
        EXPECT_EQ(goalie.GameGoalieSeasonLine != season, c.newSeason);
        EXPECT_EQ(line->timePlayed, c.newLine ? 15 : 25);
        EXPECT_EQ(goalie.GameGoalieLine->timePlayed, c.newLine ? 10 : 25);
        EXPECT_EQ(season->timePlayed, c.newSeason ? 15 : 25);
        EXPECT_EQ(goalie.GameGoalieSeasonLine->timePlayed, c.newSeason ? 10 : 25);
    }
}

TEST_F(AfterStepTest, PairTimesKeepOneRecordPerPair)
{
    step(10);
    step(5);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, &skaters[1][0], &skaters[1][1]), 15);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, &skaters[1][1], &skaters[1][0]), 15);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, &skaters[1][4], &goalies[1]), 15);
    EXPECT_EQ(sim.pairTime(SIDE_AWAY, &skaters[0][3], &skaters[0][4]), 15);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, &skaters[1][0], &bench[1]), 0);
    EXPECT_EQ(sim.homePairTimes.size(), 15);  // ten skater pairs, five with the goalie
    EXPECT_EQ(sim.awayPairTimes.size(), 15);

    // A new linemate starts his own records; the old ones keep their time.
    sim.playersOnIce[1][0] = &bench[1];
    step(7);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, &bench[1], &skaters[1][1]), 7);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, &skaters[1][0], &skaters[1][1]), 15);
    EXPECT_EQ(sim.homePairTimes.size(), 20);
}

// A unit's steps on the ice reach its pair records once the game reads them, and only once.
TEST_F(AfterStepTest, AShiftsPairSecondsReachTheRecordsTheGameReads)
{
    const auto recorded = [this](const CPlayer* a, const CPlayer* b) {
        for (const PairTime& pair : sim.homePairTimes)
            if ((pair.a == a && pair.b == b) || (pair.a == b && pair.b == a))
                return pair.seconds;
        return -1;
    };
    step(10);
    step(5);
    step(3);
    sim.updateLineChemistry(&skaters[1][0]);  // the game's end reads the records themselves
    EXPECT_EQ(recorded(&skaters[1][0], &skaters[1][1]), 18);
    EXPECT_EQ(recorded(&skaters[1][3], &goalies[1]), 18);
    sim.updateLineChemistry(&skaters[1][1]);
    EXPECT_EQ(recorded(&skaters[1][0], &skaters[1][1]), 18) << "settled once";
    step(4);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, &skaters[1][0], &skaters[1][1]), 22);
    // A change of the unit settles the shift before the new places are credited.
    sim.playersOnIce[1][0] = &bench[1];
    step(6);
    EXPECT_EQ(recorded(&skaters[1][0], &skaters[1][1]), 22);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, &bench[1], &skaters[1][1]), 6);
    sim.settlePairTimes(SIDE_HOME);
    EXPECT_EQ(recorded(&bench[1], &skaters[1][1]), 6);
}

// The game's end finds every skater's partners in one walk over his side's pair list: the chemistry that comes of
// it is the one that reading the list for each player alone gives, also from a list holding pairs short of a
// player, a player paired with himself and partners of equal time, whose order the choice keeps.
TEST_F(AfterStepTest, ChemistryAtTheGamesEndTakesThePartnersAsTheListHoldsThem)
{
    const auto play = [this](bool kept) {
        SetUp();
        step(400);  // every line of the ice runs, with the time the chemistry asks for
        sim.homePairTimes.clear();
        sim.forgetPairStepPlaces();
        const auto pair = [this](CPlayer* a, CPlayer* b, int32_t seconds) {
            sim.homePairTimes.append(PairTime{a, b, seconds});
        };
        pair(&skaters[1][0], &skaters[1][1], 300);
        pair(&skaters[1][2], &skaters[1][0], 300);
        pair(&skaters[1][0], nullptr, 900);
        pair(nullptr, &skaters[1][1], 900);
        pair(&skaters[1][3], &skaters[1][3], 500);
        pair(&bench[1], &skaters[1][0], 300);
        pair(&skaters[1][1], &skaters[1][4], 700);
        pair(&skaters[1][4], &bench[1], 300);
        pair(&skaters[1][2], &skaters[1][3], 300);
        for (CPlayer* player : game.m_lPlayers)
            player->ResetLineChemistry();
        reseed(11);
        if (kept)
            sim.keepPairPartners();
        for (CPlayer* player : game.m_lPlayers)
            sim.updateLineChemistry(player);
        if (kept)
            sim.forgetPairPartners();
        std::vector<std::pair<const CPlayer*, int>> chemistry;
        for (const CPlayer* player : game.m_lPlayers)
            for (const ChemistryEntry& entry : player->LineChemistry)
                chemistry.emplace_back(entry.LineMate, int(entry.Value));
        return chemistry;
    };
    const auto alone = play(false);
    const auto kept = play(true);
    EXPECT_EQ(kept, alone);
    EXPECT_GE(std::count_if(alone.begin(), alone.end(), [](const auto& entry) { return entry.first != nullptr; }), 10);
}

// The time goes to the pair of players, whatever places they stand in, and a new game's empty list starts over.
TEST_F(AfterStepTest, PairTimesFollowThePlayersNotTheirPlaces)
{
    step(10);
    std::swap(sim.playersOnIce[1][0], sim.playersOnIce[1][2]);
    std::swap(sim.playersOnIce[1][1], sim.playersOnIce[1][3]);
    step(5);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, &skaters[1][0], &skaters[1][1]), 15);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, &skaters[1][0], &skaters[1][2]), 15);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, &skaters[1][3], &goalies[1]), 15);
    EXPECT_EQ(sim.homePairTimes.size(), 15);

    sim.homePairTimes.clear();
    step(3);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, &skaters[1][0], &skaters[1][1]), 3);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, &skaters[1][4], &goalies[1]), 3);
    EXPECT_EQ(sim.homePairTimes.size(), 15);
}

// Pairs are found by their players whatever was done to the list between steps: a list put in from outside is read
// as it stands, and a linemate back from the bench finds his old records.
TEST_F(AfterStepTest, PairRecordsAreFoundInAListReplacedBetweenSteps)
{
    step(10);
    sim.homePairTimes = {PairTime{&skaters[1][2], &skaters[1][1], 100}, PairTime{&skaters[1][0], &skaters[1][1], 40}};
    std::swap(sim.playersOnIce[1][0], sim.playersOnIce[1][2]);  // new places: their pairs are looked up
    step(5);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, &skaters[1][1], &skaters[1][2]), 105);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, &skaters[1][0], &skaters[1][1]), 45);
    EXPECT_EQ(sim.homePairTimes.size(), 15) << "the two records given and thirteen new ones";

    sim.playersOnIce[1][0] = &bench[1];
    step(4);
    sim.playersOnIce[1][0] = &skaters[1][2];
    step(6);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, &skaters[1][1], &skaters[1][2]), 111);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, &skaters[1][0], &skaters[1][1]), 55);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, &bench[1], &skaters[1][1]), 4);
    EXPECT_EQ(sim.homePairTimes.size(), 20);
}

// A pair back on the ice in other slots, or beside other players, is found by the dressed places of its two
// players; a list put in anew from outside is read where its records now stand.
TEST_F(AfterStepTest, PairRecordsAreFoundByTheDressedPlacesOfTheirPlayers)
{
    for (int place = 0; place < game.m_lPlayers.size(); ++place) {
        CPlayer* player = game.m_lPlayers.at(place);
        sim.dressedPlaces[CSim::playerTableEntry(player)] = CSim::DressedPlace{player, place};
    }
    CPlayer* const wing = &skaters[1][0];
    CPlayer* const centre = &skaters[1][1];
    CPlayer* const right = &skaters[1][2];
    step(10);
    std::swap(sim.playersOnIce[1][0], sim.playersOnIce[1][2]);
    sim.playersOnIce[1][1] = &bench[1];
    step(5);
    std::swap(sim.playersOnIce[1][3], sim.playersOnIce[1][4]);
    sim.playersOnIce[1][1] = centre;
    step(3);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, wing, centre), 13);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, centre, right), 13);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, wing, right), 18);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, &bench[1], wing), 5);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, &skaters[1][3], &skaters[1][4]), 18);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, centre, &goalies[1]), 13);
    EXPECT_EQ(sim.homePairTimes.size(), 20) << "five new pairs with the man from the bench";

    sim.settlePairTimes(SIDE_HOME);
    const QVector<PairTime> reversed(sim.homePairTimes.rbegin(), sim.homePairTimes.rend());
    sim.homePairTimes = reversed;
    sim.playersOnIce[1][1] = &bench[1];
    step(4);
    sim.playersOnIce[1][1] = centre;
    step(2);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, wing, centre), 15);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, &bench[1], wing), 9);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, wing, right), 24);
    EXPECT_EQ(sim.pairTime(SIDE_HOME, &bench[1], &goalies[1]), 9);
    EXPECT_EQ(sim.homePairTimes.size(), 20);
    // Every record stands once.
    for (int i = 0; i < sim.homePairTimes.size(); ++i)
        for (int j = i + 1; j < sim.homePairTimes.size(); ++j) {
            const PairTime& x = sim.homePairTimes.at(i);
            const PairTime& y = sim.homePairTimes.at(j);
            EXPECT_FALSE((x.a == y.a && x.b == y.b) || (x.a == y.b && x.b == y.a)) << i << " " << j;
        }
}

// The lines kept for a skater on the ice and for one on the bench hold only while he still points at them: once
// his game line is replaced between steps, the next seconds go to the new line and the old one keeps its count.
TEST_F(AfterStepTest, SecondsFollowASkatersNewLine)
{
    CPlayer& onIce = skaters[1][1];
    CPlayer& resting = bench[1];
    step(10);
    step(5);
    const SkaterGameLine* oldIce = onIce.GameSkaterLine;
    const SkaterGameLine* oldBench = resting.GameSkaterLine;
    ASSERT_NE(oldIce, nullptr);
    ASSERT_NE(oldBench, nullptr);
    onIce.GameSkaterLine = nullptr;
    resting.GameSkaterLine = nullptr;
    step(7);
    step(3);
    ASSERT_NE(onIce.GameSkaterLine, oldIce);
    ASSERT_NE(resting.GameSkaterLine, oldBench);
    EXPECT_EQ(line(onIce)->timeOnIce, 10);
    EXPECT_EQ(line(resting)->extraValue, 10);
    EXPECT_EQ(oldIce->timeOnIce, 15);
    EXPECT_EQ(oldBench->extraValue, 15);
    EXPECT_EQ(line(skaters[1][0])->timeOnIce, 25) << "a linemate's line is untouched";
}

// Inside the whole-game loop a slot's seconds are held for the shift and added when it ends: a run of steps with
// changes of situation, of the player in a slot, of a player's lines and an emptied slot must leave every line and
// position store as crediting each step at once does.
TEST_F(AfterStepTest, SecondsHeldForAShiftReachTheLinesAsStepByStep)
{
    struct Seen {
        std::vector<int32_t> seconds;
        std::vector<uint16_t> positions;
        std::vector<int32_t> energy;
        std::vector<int32_t> pairs;
    };
    // With the dressed places known (as the sheet copy finds them) a new unit's lines are found at once, and its
    // shift is held from its first step.
    const auto play = [this](bool hold, bool placed) {
        SetUp();
        if (placed)
            for (int place = 0; place < game.m_lPlayers.size(); ++place) {
                CPlayer* player = game.m_lPlayers.at(place);
                sim.dressedPlaces[CSim::playerTableEntry(player)] = CSim::DressedPlace{player, place};
            }
        skaters[1][1].Position = POSITION_LEFT_WING;  // a winger at centre gathers seconds there
        skaters[0][3].Position = POSITION_RIGHT_DEFENCE;
        sim.holdIceSeconds = hold;
        step(10);
        step(5);
        sim.strengthSituation = STRENGTH_5_ON_4;
        step(7);
        step(3);
        sim.playersOnIce[1][0] = &bench[1];
        step(4);
        skaters[1][2].GameSkaterLine = nullptr;  // his lines replaced between two steps
        step(6);
        sim.strengthSituation = STRENGTH_5_ON_5;
        step(8);
        sim.playersOnIce[0][3] = nullptr;
        step(2);
        sim.playersOnIce[1][0] = &skaters[1][0];
        step(0);
        step(9);
        if (hold)
            sim.releaseIceSeconds();
        EXPECT_FALSE(sim.holdIceSeconds);
        Seen seen;
        for (const CPlayer* player : game.m_lPlayers) {
            for (const SkaterGameLine* line : player->SkaterStatLines)
                seen.seconds.insert(seen.seconds.end(), {line->timeOnIce, line->powerPlayTimeOnIce,
                                                          line->shorthandedTimeOnIce, line->extraValue});
            for (const SkaterSeasonLine* line : player->SkaterSeasonLines)
                seen.seconds.insert(seen.seconds.end(),
                                    {line->timeOnIce, line->powerPlayTimeOnIce, line->shorthandedTimeOnIce});
            seen.positions.insert(seen.positions.end(), player->PositionRatings.begin(), player->PositionRatings.end());
            seen.energy.insert(seen.energy.end(), {player->GameEnergy, int32_t(player->GameEnduranceLeft)});
        }
        for (int side : {SIDE_AWAY, SIDE_HOME})
            for (int a = 0; a < game.m_lPlayers.size(); ++a)
                for (int b = a + 1; b < game.m_lPlayers.size(); ++b)
                    seen.pairs.push_back(sim.pairTime(side, game.m_lPlayers.at(a), game.m_lPlayers.at(b)));
        return seen;
    };
    for (bool placed : {false, true}) {
        SCOPED_TRACE(placed ? "dressed places known" : "no dressed places");
        const Seen stepByStep = play(false, placed);
        const Seen held = play(true, placed);
        EXPECT_EQ(held.seconds, stepByStep.seconds);
        EXPECT_EQ(held.positions, stepByStep.positions);
        EXPECT_EQ(held.energy, stepByStep.energy);
        EXPECT_EQ(held.pairs, stepByStep.pairs);
        EXPECT_EQ(sim.pairTime(SIDE_HOME, &skaters[1][1], &skaters[1][2]), 10 + 5 + 7 + 3 + 4 + 6 + 8 + 2 + 0 + 9);
        EXPECT_EQ(sim.pairTime(SIDE_HOME, &bench[1], &skaters[1][1]), 4 + 6 + 8 + 2);
        EXPECT_EQ(skaters[1][1].GetPositionRating(POSITION_CENTRE, 1), 10 + 5 + 8 + 2 + 9);
        EXPECT_EQ(line(skaters[1][1])->powerPlayTimeOnIce, 7 + 3 + 4 + 6);
        EXPECT_EQ(line(skaters[0][1])->shorthandedTimeOnIce, 7 + 3 + 4 + 6);
    }
}

// Inside the whole-game loop a unit that comes back to the ice takes up the pair records it had; the seconds it
// held meanwhile must reach them as crediting each step at once does, read while the loop runs or after it, also
// when the list was written from outside between two steps.
TEST_F(AfterStepTest, PairSecondsOfAUnitBackOnTheIceReachItsRecordsAsStepByStep)
{
    struct Case {
        const char* name;
        std::function<void(QVector<PairTime>&)> write;
        int32_t firstPairAdded;  // what the write gave the first unit's first pair
    } cases[] = {
        {"nothing written", [](QVector<PairTime>&) {}, 0},
        {"a record added",
         [this](QVector<PairTime>& pairs) { pairs.append(PairTime{&skaters[0][0], &skaters[1][4], 9}); }, 0},
        {"the same records in a new list",
         [](QVector<PairTime>& pairs) {
             QVector<PairTime> copy(pairs.begin(), pairs.end());
             pairs = copy;
         },
         0},
        {"a record changed", [](QVector<PairTime>& pairs) { pairs[0].seconds += 100; }, 100},
    };
    const auto pairTimes = [this] {
        std::vector<int32_t> times;
        for (int side : {SIDE_AWAY, SIDE_HOME})
            for (int a = 0; a < game.m_lPlayers.size(); ++a)
                for (int b = a + 1; b < game.m_lPlayers.size(); ++b)
                    times.push_back(sim.pairTime(side, game.m_lPlayers.at(a), game.m_lPlayers.at(b)));
        return times;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto play = [&](bool hold) {
            SetUp();
            sim.holdIceSeconds = hold;
            CPlayer* const first = &skaters[1][0];
            step(10);
            step(5);
            sim.playersOnIce[1][0] = &bench[1];
            std::swap(sim.playersOnIce[0][3], sim.playersOnIce[0][4]);
            step(4);
            step(2);
            sim.playersOnIce[1][0] = first;  // the first unit again
            step(3);
            sim.playersOnIce[1][0] = &bench[1];
            std::swap(sim.playersOnIce[0][3], sim.playersOnIce[0][4]);
            step(6);
            std::vector<std::vector<int32_t>> seen{pairTimes()};
            c.write(sim.homePairTimes);
            sim.playersOnIce[1][0] = first;
            step(7);
            step(1);
            sim.homeGoalie = nullptr;  // an empty net is another set of places
            step(2);
            sim.homeGoalie = &goalies[1];
            step(8);
            seen.push_back(pairTimes());
            if (hold)
                sim.releaseIceSeconds();
            sim.settlePairTimes(SIDE_HOME);
            sim.settlePairTimes(SIDE_AWAY);
            std::vector<int32_t> records;
            for (const QVector<PairTime>* pairs : {&sim.homePairTimes, &sim.awayPairTimes})
                for (const PairTime& pair : *pairs)
                    records.push_back(pair.seconds);
            seen.push_back(records);
            return seen;
        };
        const auto stepByStep = play(false);
        const auto held = play(true);
        EXPECT_EQ(held, stepByStep);
        EXPECT_EQ(sim.pairTime(SIDE_HOME, &skaters[1][0], &skaters[1][1]), 10 + 5 + 3 + 7 + 1 + 2 + 8 + c.firstPairAdded);
        EXPECT_EQ(sim.pairTime(SIDE_HOME, &bench[1], &goalies[1]), 4 + 2 + 6);
        EXPECT_EQ(sim.pairTime(SIDE_AWAY, &skaters[0][3], &skaters[0][4]), 10 + 5 + 4 + 2 + 3 + 6 + 7 + 1 + 2 + 8);
    }
}

// The records the rest of the bench is kept in go by the place in the dressed list; they must follow the players
// when the list changes its order between steps, and a bench skater's cap must follow his Stamina.
TEST_F(AfterStepTest, BenchSecondsAndEnergyFollowThePlayersNotTheirPlaces)
{
    CPlayer& homeRest = bench[1];
    CPlayer& awayRest = bench[0];
    step(10);
    std::reverse(game.m_lPlayers.begin(), game.m_lPlayers.end());
    step(5);
    EXPECT_EQ(line(homeRest)->extraValue, 15);
    EXPECT_EQ(line(awayRest)->extraValue, 15);
    EXPECT_EQ(line(skaters[1][0])->extraValue, 0) << "a skater on the ice has no bench seconds";
    EXPECT_EQ(line(skaters[1][0])->timeOnIce, 15);

    // Forwards with Stamina 10 rest up to 20 + 48, with Stamina 5 up to 10 + 48.
    const auto restBoth = [&](uint16_t homeStamina, uint16_t awayStamina) {
        homeRest.GameAttributes[GAME_STAMINA] = homeStamina;
        awayRest.GameAttributes[GAME_STAMINA] = awayStamina;
        homeRest.GameEnergy = awayRest.GameEnergy = 60;
        step(30);
    };
    restBoth(10, 5);
    EXPECT_EQ(homeRest.GameEnergy, 68);
    EXPECT_EQ(awayRest.GameEnergy, 58);
    std::reverse(game.m_lPlayers.begin(), game.m_lPlayers.end());
    restBoth(5, 10);
    EXPECT_EQ(homeRest.GameEnergy, 58);
    EXPECT_EQ(awayRest.GameEnergy, 68);
    EXPECT_EQ(line(homeRest)->extraValue, 75);
    EXPECT_EQ(line(awayRest)->extraValue, 75);
}

TEST_F(AfterStepTest, MisconductsAndEjectionsLeaveTheIce)
{
    sim.misconductPlayers.append(&skaters[1][2]);
    sim.gameMisconductPlayers.append(&skaters[0][3]);
    step(4);
    EXPECT_EQ(skaters[1][2].misconductSecondsLeft(), 9999);
    EXPECT_FALSE(skaters[1][2].outOfGame);
    EXPECT_TRUE(skaters[0][3].outOfGame);
    EXPECT_FALSE(sim.isOnIce(&skaters[1][2]));
    EXPECT_FALSE(sim.isOnIce(&skaters[0][3]));
    EXPECT_TRUE(sim.fullChangeDue);
    EXPECT_TRUE(sim.misconductPlayers.isEmpty());
    EXPECT_TRUE(sim.gameMisconductPlayers.isEmpty());
    // They were still on the ice for the step itself.
    EXPECT_EQ(line(skaters[1][2])->timeOnIce, 4);
}

TEST_F(AfterStepTest, RequestedGoalieChangeNeedsABackup)
{
    sim.homeGoalieChangeRequested = true;
    step(3);
    EXPECT_TRUE(sim.homeGoalieChangeRequested) << "kept while there is no backup";
    EXPECT_EQ(sim.homeGoalie, &goalies[1]);

    CPlayer backup;
    backup.id = -1;
    backup.Position = POSITION_GOALIE;
    backup.GameIsHome = 1;
    backup.GameRating = 0.0;
    sim.homeBackupGoalie = &backup;
    step(3);
    EXPECT_FALSE(sim.homeGoalieChangeRequested);
    EXPECT_EQ(sim.homeGoalie, &backup);
    EXPECT_EQ(sim.homeBackupGoalie, &goalies[1]);
    EXPECT_EQ(backup.GameRating, 50.0) << "his first appearance";

    sim.homeGoalie = nullptr;  // pulled
    sim.homeGoalieChangeRequested = true;
    step(3);
    EXPECT_TRUE(sim.homeGoalieChangeRequested);
}

TEST_F(AfterStepTest, ShootoutStatesChangeNothing)
{
    for (int32_t state : {GAME_STATE_SHOOTOUT, GAME_STATE_SHOOTOUT_DECIDED}) {
        SetUp();
        serve(skaters[1][0], MINOR, 30);
        skaters[1][1].GameEnergy = 40;
        sim.misconductPlayers.append(&skaters[1][2]);
        step(10, state);
        EXPECT_EQ(skaters[1][0].penaltySecondsLeft(), 30);
        EXPECT_EQ(skaters[1][1].GameEnergy, 40);
        EXPECT_EQ(skaters[1][1].GameSkaterLine, nullptr);
        EXPECT_EQ(sim.misconductPlayers.size(), 1);
        EXPECT_TRUE(sim.homePairTimes.isEmpty());
    }
}

TEST_F(AfterStepTest, SteadyStepsAllocateNothing)
{
    if (!rkv_test::AllocationCounter::available())
        GTEST_SKIP() << "allocations cannot be counted in this build";
    serve(skaters[1][0], MINOR, 600);
    sim.strengthSituation = STRENGTH_4_ON_5;
    // The first step opens the stat lines and the pair records.
    sim.perStepAdjustments();
    step(10);
    rkv_test::AllocationCounter counter;
    for (int i = 0; i < 20; ++i) {
        sim.perStepAdjustments();
        step(7, i % 2 ? GAME_STATE_PLAY : GAME_STATE_FACEOFF);
    }
    EXPECT_EQ(counter.count(), 0);
}
