// Tests of the penalty box and the strength situation, the penalty call, the fight and the hit on a hand-set game.
#include "shot_test_fixture.h"

#include "engine/penalty_clock.h"
#include "foundation/globals.h"
#include "world/name_table.h"
#include "world/penalty_type.h"
#include "world/leagues/standings_order.h"

#include <set>
#include <utility>
#include <vector>

namespace {

// The values serve twice: as the index into the fixture's types array and as the id that makeType
// stores. Because they match, a test can turn an id returned by the simulation straight back into
// types[id]. TYPE_COUNT sizes the array and is also the first free id, which the lookup test gives
// to a tenth type. Keep a new entry before TYPE_COUNT and fill its slot in SetUp.
enum TypeId : int32_t {
    TRIPPING = 0,
    HI_STICKING,
    ROUGHING,
    FIGHTING,
    BOARDING,
    MISCONDUCT,
    GAME_MISCONDUCT,
    DOUBLE_MINOR,
    HOLDING,
    TYPE_COUNT
};

// Puts the one weight into all three strength columns, so a draw comes out alike at even strength,
// short-handed and on the power play until a test changes a single column. The pim value 9999 is a
// marker, not a number of minutes: the credited minutes then follow from the kind. A pim of 0
// credits nothing, while minutes still sets the time in the box.
PenaltyType makeType(int32_t id, const char* name, uint16_t kind, uint16_t minutes, uint16_t pim, bool endsOnGoal,
                     double weight)
{
    PenaltyType type;
    type.id = id;
    type.name = QString::fromLatin1(name);
    type.kind = kind;
    type.minutes = minutes;
    type.pim = pim;
    type.firstFlag = endsOnGoal;
    type.evenWeight = type.shortHandedWeight = type.powerPlayWeight = weight;
    return type;
}

uint16_t ppChances(const CTeam& team)
{
    return team.currentStatLine.statCounters[TeamCounter::PowerPlayChances];
}

uint16_t timesShortHanded(const CTeam& team)
{
    return team.currentStatLine.statCounters[TeamCounter::TimesShorthanded];
}

}  // namespace

class PenaltyTest : public ShotTest
{
protected:
    // Runs the base set-up first, since the code below works on the game, skaters and simulation
    // that it prepares. Many tests call this again inside a loop, so whatever one round may leave
    // behind in the simulation has to be put back here, or the next round would start from it.
    void SetUp() override
    {
        ShotTest::SetUp();
        // Tests set the game up again within one run; the player list of the program is kept only once.
        if (!m_playersSaved) {
            m_playersWere = g_PlayerList;
            m_playersSaved = true;
        }
        g_PlayerList.clear();
        for (CPlayer* player : game.m_lPlayers) {
            // The list is indexed by player id, so it is padded with null entries until the id
            // fits. For id 7 and an empty list the loop appends eight nulls and the player then
            // replaces the last one. Gaps between ids stay null.
            while (g_PlayerList.size() <= player->GetId())
                g_PlayerList.append(nullptr);
            g_PlayerList[player->GetId()] = player;
        }
        // Among the minors the weights are 3 for Tripping, 1 for Hi-Sticking, 2 for Holding and 0
        // for Roughing. Out of a total of 6 a weighted draw should therefore give them shares of
        // 3/6, 1/6, 2/6 and none.
        types[TRIPPING] = makeType(TRIPPING, "Tripping", PENALTY_MINOR, 2, 9999, true, 3.0);
        types[HI_STICKING] = makeType(HI_STICKING, "Hi-Sticking", PENALTY_MINOR, 2, 9999, true, 1.0);
        types[ROUGHING] = makeType(ROUGHING, "Roughing", PENALTY_MINOR, 2, 9999, true, 0.0);
        types[FIGHTING] = makeType(FIGHTING, "Fighting", PENALTY_FIGHT, 5, 5, false, 0.0);
        types[BOARDING] = makeType(BOARDING, "Boarding", PENALTY_MAJOR, 5, 9999, false, 0.0);
        types[MISCONDUCT] = makeType(MISCONDUCT, "Misconduct", PENALTY_MISCONDUCT, 10, 9999, false, 0.0);
        types[GAME_MISCONDUCT] = makeType(GAME_MISCONDUCT, "Game Misconduct", PENALTY_GAME, 10, 9999, false, 0.0);
        types[DOUBLE_MINOR] = makeType(DOUBLE_MINOR, "Hi-Sticking Double", PENALTY_DOUBLE_MINOR, 4, 9999, true, 0.0);
        // Holding is the odd one out: two minutes in the box, but a pim of 0, so it credits no
        // penalty minutes. Tests that add up minutes either allow for it or take its weight away.
        types[HOLDING] = makeType(HOLDING, "Holding", PENALTY_MINOR, 2, 0, true, 2.0);
        sim.penaltyTypes.clear();
        // The simulation gets pointers into the fixture's own array, not copies. A test that
        // changes types[...] after SetUp changes what the simulation sees at once. The order of
        // appending matters too, because the lookup by kind takes the last match.
        for (PenaltyType& type : types)
            sim.penaltyTypes.append(&type);

        sim.homePenalties.clear();
        sim.awayPenalties.clear();
        sim.misconductPlayers.clear();
        sim.gameMisconductPlayers.clear();
        sim.penaltyCalled = false;
        sim.fullChangeDue = false;
        sim.goalieReturnDue = false;
        sim.pullPending[0] = sim.pullPending[1] = false;
        sim.overtimeSkaters = 5;
        sim.overtimeCount = 0;
        sim.injuryEventKind = -1;
        sim.leagueMentalLevel = 13;
        sim.leaguePhysicalLevel = 13;
        sim.fightsPerGame = 0.4;
        sim.hitTuning = 45.5;
        sim.currentActionKind = -1;
        sim.gameSheet.clear();
        for (CPlayer* player : game.m_lPlayers) {
            setPenaltySecondsLeft(*player, -1);
            setPenaltyEndsOnGoal(*player, false);
            player->outOfGame = false;
            player->GameEnduranceLeft = 100;
            player->lastName = nullptr;
            // A row holds the player id in column 0 and the attributes after it, so attribute a
            // sits in column a + 1. Rows are appended in the order of m_lPlayers, which lets a
            // test find a row through indexOf on that list.
            QVector<int32_t> row(CSim::kGameSheetValues + 1, 10);
            row[0] = player->GetId();
            sim.gameSheet.append(row);
        }
        for (int side : {0, 1})
            for (int slot = 0; slot < kSkaters; ++slot) {
                // The name carries side and slot, so home slot 3 becomes Player13 and away slot 3
                // Player03. As no two skaters share a name, a test can tell from a text which of
                // the two fighters it mentions.
                names[side][slot].name = QStringLiteral("Player%1%2").arg(side).arg(slot);
                skaters[side][slot].lastName = &names[side][slot];
            }
        // Both team lines start from zero, so a test may expect a plain 0 for the power-play
        // counters instead of comparing with an earlier value.
        home.currentStatLine = TeamStatLine();
        away.currentStatLine = TeamStatLine();
    }

    // Can run more than once for one test: loops call it by hand and the framework calls it again
    // at the end. The flag makes the restoring of the player list happen once for each save. The
    // type list is emptied because it holds pointers into this fixture.
    void TearDown() override
    {
        if (m_playersSaved) {
            g_PlayerList = m_playersWere;
            m_playersSaved = false;
        }
        sim.penaltyTypes.clear();
        ShotTest::TearDown();
    }

    // A stoppage with the waiting penalties of both teams, given by type.
    void callPenalties(const std::vector<int>& homeTypes, const std::vector<int>& awayTypes)
    {
        int homeSlot = 0;
        for (int type : homeTypes)
            sim.addPendingPenalty(true, skaters[1][homeSlot++ % kSkaters].GetId(), type, -1);
        int awaySlot = 0;
        for (int type : awayTypes)
            sim.addPendingPenalty(false, skaters[0][awaySlot++ % kSkaters].GetId(), type, -1);
    }

    // Leaves only the two given players on the ice lists of the step (the fight pairing then draws nothing).
    void onlyFighters(CPlayer* homeFighter, CPlayer* awayFighter)
    {
        sim.stepOnIce[1].clear();
        sim.stepOnIce[1].append(homeFighter);
        sim.stepOnIce[0].clear();
        sim.stepOnIce[0].append(awayFighter);
    }

    // Reads the fighting value from the game sheet, which is kept apart from the player's
    // GameAttributes. A player without a row gives -1, a value that none of the expectations ask
    // for.
    int sheetFighting(const CPlayer& player) const
    {
        for (const QVector<int32_t>& row : sim.gameSheet)
            if (row[0] == player.GetId())
                return row[GAME_FIGHTING + 1];
        return -1;
    }

    // Changes the skaters of one side only; the values hold until a later SetUp or setAll writes
    // them again. Loops therefore call it after SetUp and before the seed is set.
    void setAll(int side, int attribute, uint16_t value)
    {
        for (CPlayer& player : skaters[side])
            player.GameAttributes[attribute] = value;
    }

    // The simulation's type list points into this array, so it must stay in place as long as that
    // list is filled.
    PenaltyType types[TYPE_COUNT];
    // The skaters' lastName pointers refer to these entries, so the names live in the fixture and
    // not in a local of SetUp.
    NameEntry names[2][kSkaters];

private:
    QList<CPlayer*> m_playersWere;
    bool m_playersSaved = false;
};

// ---- Penalty box and strength situation

TEST_F(PenaltyTest, StoppageDerivesTheStrengthSituationFromThePenaltiesInTheBox)
{
    struct Case {
        const char* what;
        std::vector<int> home;
        std::vector<int> away;
        // Counted from 0: 0 to 2 are the regular periods, 3 is overtime and 4 the shoot-out.
        // Overtime starts from overtimeSkaters a side, so an away minor at four a side gives 4 on
        // 3. In the shoot-out the penalty is still seated and counted, but the situation stays as
        // it was.
        int period;
        int overtimeSkaters;
        // The situation before the stoppage. It matters where the old value must be replaced or
        // kept, and it decides whether a change of situation alone asks for new lines.
        int32_t before;
        uint16_t gameType;
        int32_t expected;
        // Expected counters of seated penalties. Only the seated ones count, so a waiting third
        // penalty is left out, and a fight or a misconduct adds to neither minors nor majors.
        int homeMinors, homeMajors, awayMinors, awayMajors;
    } cases[] = {
        {"coincidental minors", {TRIPPING}, {HOLDING}, 0, 5, 0, GAME_REGULAR_SEASON, STRENGTH_4_ON_4, 1, 0, 1, 0},
        {"an away major", {}, {BOARDING}, 1, 5, 0, GAME_REGULAR_SEASON, STRENGTH_5_ON_4, 0, 0, 0, 1},
        {"a home minor", {TRIPPING}, {}, 0, 5, 0, GAME_REGULAR_SEASON, STRENGTH_4_ON_5, 1, 0, 0, 0},
        {"two away men in the box", {}, {TRIPPING, HOLDING}, 2, 5, 0, GAME_REGULAR_SEASON, STRENGTH_5_ON_3, 0, 0, 2,
         0},
        {"two home men, one a major", {BOARDING, TRIPPING}, {}, 0, 5, 0, GAME_REGULAR_SEASON, STRENGTH_3_ON_5, 1, 1, 0,
         0},
        {"a third penalty waits", {}, {TRIPPING, HOLDING, HI_STICKING}, 0, 5, 0, GAME_REGULAR_SEASON,
         STRENGTH_5_ON_3, 0, 0, 2, 0},
        {"only the difference counts", {TRIPPING}, {TRIPPING, HOLDING}, 0, 5, 0, GAME_REGULAR_SEASON,
         STRENGTH_5_ON_4, 1, 0, 2, 0},
        {"two each", {TRIPPING, HOLDING}, {TRIPPING, BOARDING}, 0, 5, 0, GAME_REGULAR_SEASON, STRENGTH_3_ON_3, 2, 0,
         1, 1},
        {"fights change nothing", {FIGHTING}, {FIGHTING}, 0, 5, 0, GAME_REGULAR_SEASON, STRENGTH_5_ON_5, 0, 0, 0, 0},
        {"misconducts never enter", {MISCONDUCT}, {GAME_MISCONDUCT}, 0, 5, 0, GAME_REGULAR_SEASON, STRENGTH_5_ON_5, 0,
         0, 0, 0},
        {"overtime four a side", {}, {}, 3, 4, 0, GAME_REGULAR_SEASON, STRENGTH_4_ON_4, 0, 0, 0, 0},
        {"overtime three a side, one each", {TRIPPING}, {HOLDING}, 3, 3, 0, GAME_REGULAR_SEASON, STRENGTH_3_ON_3, 1,
         0, 1, 0},
        {"overtime four a side, away minor", {}, {TRIPPING}, 3, 4, 1, GAME_REGULAR_SEASON, STRENGTH_4_ON_3, 0, 0, 1,
         0},
        {"overtime three a side, home minor", {TRIPPING}, {}, 3, 3, 2, GAME_REGULAR_SEASON, STRENGTH_3_ON_4, 1, 0, 0,
         0},
        {"overtime five a side, home minor", {TRIPPING}, {}, 3, 5, 0, GAME_REGULAR_SEASON, STRENGTH_4_ON_5, 1, 0, 0,
         0},
        {"a playoff game", {}, {TRIPPING}, 0, 5, 0, GAME_PLAYOFFS, STRENGTH_5_ON_4, 0, 0, 1, 0},
        {"a penalty against the side on the power play", {}, {TRIPPING}, 0, 5, STRENGTH_4_ON_5, GAME_REGULAR_SEASON,
         STRENGTH_5_ON_4, 0, 0, 1, 0},
        {"the shoot-out keeps the situation", {}, {TRIPPING}, 4, 5, STRENGTH_5_ON_5, GAME_REGULAR_SEASON,
         STRENGTH_5_ON_5, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        game.m_nType = c.gameType;
        sim.periodIndex = c.period;
        sim.overtimeSkaters = c.overtimeSkaters;
        sim.strengthSituation = c.before;
        sim.gameState = GAME_STATE_FACEOFF;
        sim.penaltyCalled = true;
        // Any value other than 0 would do: it proves that the call resets the step's seconds and
        // does not merely leave a zero alone.
        sim.stepSeconds = 7;
        callPenalties(c.home, c.away);

        EXPECT_TRUE(sim.penaltySituation().isEmpty());
        EXPECT_EQ(sim.stepSeconds, 0);
        EXPECT_EQ(sim.strengthSituation, c.expected);
        EXPECT_EQ(sim.homeMinorsInBox, c.homeMinors);
        EXPECT_EQ(sim.homeMajorsInBox, c.homeMajors);
        EXPECT_EQ(sim.awayMinorsInBox, c.awayMinors);
        EXPECT_EQ(sim.awayMajorsInBox, c.awayMajors);
        // The stoppage counts no power play: the game's recording counts them from its penalty events.
        EXPECT_EQ(ppChances(home) + ppChances(away) + timesShortHanded(home) + timesShortHanded(away), 0);
        bool seated = false;
        // Lines change when somebody sits down or when the situation differs from before, and
        // either one is enough. Hence the expectation joins the two. An overtime round with no
        // penalties has only the second reason to ask for a change.
        for (const PendingPenalty& p : sim.homePenalties + sim.awayPenalties)
            seated = seated || p.inBox == 1;
        EXPECT_EQ(sim.fullChangeDue, seated || c.expected != c.before);
        TearDown();
    }
}

// Follows three away penalties in the order they were called: Tripping to skater 0 for 120
// seconds, Boarding to skater 1 for 300, and Holding to skater 2, who finds the box full and plays
// on without a clock.
TEST_F(PenaltyTest, ServedPenaltiesTakeThePlayerOffWithHisClockAndTheThirdWaitsForRoom)
{
    sim.gameState = GAME_STATE_FACEOFF;
    callPenalties({}, {TRIPPING, BOARDING, HOLDING});
    sim.penaltySituation();

    ASSERT_EQ(sim.awayPenalties.size(), 3);
    EXPECT_EQ(sim.awayPenalties[0].inBox, 1);
    EXPECT_EQ(sim.awayPenalties[1].inBox, 1);
    EXPECT_EQ(sim.awayPenalties[2].inBox, 0);
    EXPECT_EQ(skaters[0][0].penaltySecondsLeft(), 120);
    EXPECT_TRUE(penaltyEndsOnGoal(skaters[0][0])) << "the minor may end on a power-play goal";
    EXPECT_EQ(skaters[0][1].penaltySecondsLeft(), 300);
    EXPECT_FALSE(penaltyEndsOnGoal(skaters[0][1])) << "the major is served in full";
    EXPECT_EQ(skaters[0][2].penaltySecondsLeft(), -1) << "the waiting penalty has no clock yet";
    EXPECT_FALSE(sim.isOnIce(&skaters[0][0]));
    EXPECT_FALSE(sim.isOnIce(&skaters[0][1]));
    EXPECT_TRUE(sim.isOnIce(&skaters[0][2]));
    EXPECT_EQ(sim.strengthSituation, STRENGTH_5_ON_3);

    // The minor ends (the after-step work releases it); the next stoppage seats the waiting one.
    sim.awayPenalties.removeFirst();
    --sim.awayMinorsInBox;
    setPenaltySecondsLeft(skaters[0][0], -1);
    // Cleared so that the last expectation proves something. The situation is 5 on 3 both before
    // and after this stoppage, so only the newly seated player can set the flag again.
    sim.fullChangeDue = false;
    sim.penaltySituation();
    // Removing the first record moved the others down by one, so the penalty that waited at index
    // 2 is now at index 1.
    EXPECT_EQ(sim.awayPenalties[1].inBox, 1);
    EXPECT_EQ(skaters[0][2].penaltySecondsLeft(), 120);
    EXPECT_EQ(sim.strengthSituation, STRENGTH_5_ON_3);
    EXPECT_TRUE(sim.fullChangeDue) << "a player went to the box";
}

// Shows that the situation is worked out afresh from the box at each stoppage: 4 on 5 with the
// home minor seated, then 5 on 5 once its record and counter are gone.
TEST_F(PenaltyTest, APowerPlayGoalEndingTheMinorGivesEvenStrengthAtTheNextStoppage)
{
    sim.gameState = GAME_STATE_FACEOFF;
    sim.penaltyCalled = true;
    callPenalties({TRIPPING}, {});
    sim.penaltySituation();
    ASSERT_EQ(sim.strengthSituation, STRENGTH_4_ON_5);
    ASSERT_TRUE(penaltyEndsOnGoal(skaters[1][0]));

    // The goal freed the home minor: the record is gone, the clock and the counter are back.
    sim.homePenalties.clear();
    sim.homeMinorsInBox = 0;
    setPenaltySecondsLeft(skaters[1][0], -1);
    sim.fullChangeDue = false;
    // The second stoppage has neither a new call nor a waiting penalty. The request for a full
    // change can therefore only come from the situation going from 4 on 5 to 5 on 5.
    sim.penaltyCalled = false;
    sim.penaltySituation();
    EXPECT_EQ(sim.strengthSituation, STRENGTH_5_ON_5);
    EXPECT_TRUE(sim.fullChangeDue);
    EXPECT_EQ(ppChances(away), 0) << "the box counts no chance: the game's recording does";
}

// During play the seat and the situation are separate steps: the call puts the man in the box and
// raises the counter, yet the strength stays at 5 on 5. The same call also drops a goalie return
// that was still due.
TEST_F(PenaltyTest, DuringPlayAPenaltyCallSeatsThePlayerButLeavesTheSituationForTheStoppage)
{
    sim.gameState = GAME_STATE_PLAY;
    sim.penaltyCalled = true;
    callPenalties({}, {TRIPPING});
    sim.goalieReturnDue = true;
    sim.penaltySituation();
    EXPECT_EQ(sim.awayMinorsInBox, 1);
    EXPECT_EQ(sim.strengthSituation, STRENGTH_5_ON_5);
    EXPECT_FALSE(sim.goalieReturnDue);
    EXPECT_EQ(ppChances(home), 0);

    // Without a call nothing enters during play.
    sim.awayPenalties.clear();
    sim.awayMinorsInBox = 0;
    sim.penaltyCalled = false;
    callPenalties({}, {HOLDING});
    sim.penaltySituation();
    EXPECT_EQ(sim.awayPenalties[0].inBox, 0);
}

// In these three states the step does nothing beyond setting its seconds to 0. The penalty stays
// unseated even though a call is flagged, and a goalie return stays due, unlike in normal play.
TEST_F(PenaltyTest, IdleStatesOnlyResetTheStepSeconds)
{
    for (int32_t state : {GAME_STATE_SUDDEN_DEATH, GAME_STATE_SHOOTOUT, GAME_STATE_SHOOTOUT_DECIDED}) {
        sim.gameState = state;
        sim.penaltyCalled = true;
        sim.stepSeconds = 4;
        sim.goalieReturnDue = true;
        callPenalties({TRIPPING}, {});
        sim.penaltySituation();
        EXPECT_EQ(sim.stepSeconds, 0);
        // The rounds share one set-up, so the home list grows by one record each time. The last
        // record is the one added in this round.
        EXPECT_EQ(sim.homePenalties.last().inBox, 0);
        EXPECT_TRUE(sim.goalieReturnDue);
        EXPECT_EQ(sim.strengthSituation, STRENGTH_5_ON_5);
    }
}

TEST_F(PenaltyTest, ShortHandedTeamsAndStoppagesInTheOwnHalfTakeTheExtraAttackerOff)
{
    CPlayer extra;
    // Puts the home goalie on the bench with an extra attacker in his place. Slot 5 of the side's
    // ice row is where that sixth skater stands, and the flag and the slot are set together
    // because the code under test has to clear them together.
    const auto prepare = [&](int zone) {
        SetUp();
        sim.gameState = GAME_STATE_FACEOFF;
        sim.currentZone = zone;
        sim.playersOnIce[1][5] = &extra;
        sim.goaliePulled[1] = true;
    };

    // A trailing home side that goes short-handed keeps its extra attacker and only loses a pull not yet made.
    prepare(15);
    game.m_nAwayGoals = 1;
    // Set beside the finished pull to tell the two apart: the short-handed trailing side loses the
    // request, but keeps the extra attacker who is already on the ice.
    sim.pullPending[1] = true;
    callPenalties({TRIPPING}, {});
    sim.penaltySituation();
    EXPECT_TRUE(sim.goaliePulled[1]);
    EXPECT_FALSE(sim.pullPending[1]);
    EXPECT_EQ(sim.playersOnIce[1][5], &extra);
    EXPECT_FALSE(sim.goalieReturnDue);
    TearDown();

    // Level in the score, the goalie comes back.
    prepare(15);
    callPenalties({TRIPPING}, {});
    sim.penaltySituation();
    EXPECT_FALSE(sim.goaliePulled[1]);
    EXPECT_EQ(sim.playersOnIce[1][5], nullptr);
    EXPECT_TRUE(sim.goalieReturnDue);
    TearDown();

    // No power play: a stoppage in the far half keeps him out, one in the own half brings the goalie back.
    prepare(15);
    game.m_nAwayGoals = 1;
    sim.penaltySituation();
    EXPECT_TRUE(sim.goaliePulled[1]);
    EXPECT_FALSE(sim.goalieReturnDue);
    TearDown();

    // The centre-ice faceoff after a goal lies in neither half: it undoes either side's state, one at a time.
    prepare(CSim::kCentreIceZone);
    game.m_nAwayGoals = 1;
    // Gives each side one state to undo: a request for the away side, index 0, and a finished pull
    // for the home side, index 1. One stoppage undoes only the first, so a second call is needed
    // to bring the home goalie back.
    sim.pullPending[0] = true;
    sim.penaltySituation();
    EXPECT_FALSE(sim.pullPending[0]) << "one state is undone, the first in order";
    EXPECT_TRUE(sim.goaliePulled[1]);
    sim.penaltySituation();
    EXPECT_FALSE(sim.goaliePulled[1]);
    EXPECT_EQ(sim.playersOnIce[1][5], nullptr);
    EXPECT_TRUE(sim.goalieReturnDue);
}

// The faceoff's zone is seen from the side that had the puck: zones 1-12 are its own half, 13-24 the other side's.
// A trailing side keeps its extra attacker for a faceoff in its opponent's half, whoever iced or froze the puck
// there, and takes him off for one in front of its own empty net.
TEST_F(PenaltyTest, AStoppageUndoesAPullOnlyInThePulledSidesOwnHalf)
{
    // The zone has to be turned into a half through puckSide before it is compared with the pulled
    // side. Zone 6 with the puck on the away side is the away half, so a home pull stands. Zone 19
    // with the same puck side is the home half, so it is undone. With the home side on the puck,
    // zone 21 lies in the away half and ends an away pull.
    struct Case {
        const char* what;
        int pulledSide;
        bool pulled;  // the goalie is out; else the pull is only pending
        uint8_t puckSide;
        int32_t zone;
        bool undone;
    } cases[] = {
        {"home pressing, puck frozen in the away end", SIDE_HOME, true, SIDE_HOME, 20, false},
        {"home iced it from its own end", SIDE_HOME, true, SIDE_HOME, 4, true},
        {"away iced it out of its own end", SIDE_HOME, true, SIDE_AWAY, 6, false},
        {"away froze it in the home end", SIDE_HOME, true, SIDE_AWAY, 19, true},
        {"away pull asked for, away offside at the home line", SIDE_AWAY, false, SIDE_AWAY, 13, false},
        {"away pull asked for, home puck over the glass in the away end", SIDE_AWAY, false, SIDE_HOME, 21, true},
        {"away goalie out, home froze it in its own end", SIDE_AWAY, true, SIDE_HOME, 5, false},
    };
    CPlayer extra;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Tearing down comes first because the framework has already set the game up once. Each
        // round thus closes the one before it, and the last is closed by the framework.
        TearDown();
        SetUp();
        sim.gameState = GAME_STATE_FACEOFF;
        sim.currentZone = c.zone;
        sim.possessionSide = c.puckSide;
        (c.pulledSide == SIDE_HOME ? game.m_nAwayGoals : game.m_nHomeGoals) = 1;
        if (c.pulled) {
            sim.goaliePulled[c.pulledSide] = true;
            sim.playersOnIce[c.pulledSide][5] = &extra;
        } else {
            sim.pullPending[c.pulledSide] = true;
        }
        sim.penaltySituation();
        EXPECT_EQ(sim.goaliePulled[c.pulledSide] || sim.pullPending[c.pulledSide], !c.undone);
        // A goalie has to come back only if he had really left. Undoing a mere request clears the
        // flag pullPending but leaves no return due.
        EXPECT_EQ(sim.goalieReturnDue, c.pulled && c.undone);
        if (c.pulled) {
            EXPECT_EQ(sim.playersOnIce[c.pulledSide][5], c.undone ? nullptr : &extra);
        }
        // The other side had nothing pulled or asked for, and the stoppage must not give it such a
        // state.
        EXPECT_FALSE(sim.goaliePulled[1 - c.pulledSide] || sim.pullPending[1 - c.pulledSide]);
    }
}

// No penalty is involved here: a player marked as out of the game is taken off the ice at the
// stoppage, and the gap he leaves asks for a full change.
TEST_F(PenaltyTest, PlayersOutOfTheGameLeaveTheIceAtAStoppage)
{
    sim.gameState = GAME_STATE_FACEOFF;
    skaters[0][4].outOfGame = true;
    sim.penaltySituation();
    EXPECT_FALSE(sim.isOnIce(&skaters[0][4]));
    EXPECT_TRUE(sim.fullChangeDue);
}

// ---- Penalty types

TEST_F(PenaltyTest, PenaltyTypeLookupTakesTheLastOfAKindOrDrawsByTheColumnWeight)
{
    EXPECT_EQ(sim.findPenaltyType(PENALTY_MAJOR, 0), BOARDING);
    // The request value 100 yields Roughing although that type has the kind PENALTY_MINOR and a
    // weight of 0. It is thus neither a match by kind nor a weighted draw, unlike the request for
    // a minor further down.
    EXPECT_EQ(sim.findPenaltyType(100, 2), ROUGHING);
    EXPECT_EQ(sim.findPenaltyType(PENALTY_MATCH_MISCONDUCT, 0), CSim::kNoPenaltyType);

    // A local object whose address goes into the simulation's list. Its id TYPE_COUNT lies one
    // past the end of types, so it must not be used as an index there.
    PenaltyType secondMajor = makeType(TYPE_COUNT, "Charging", PENALTY_MAJOR, 5, 9999, false, 0.0);
    sim.penaltyTypes.append(&secondMajor);
    EXPECT_EQ(sim.findPenaltyType(PENALTY_MAJOR, 0), TYPE_COUNT) << "the last of the kind";

    reseed(21);
    std::set<int32_t> drawn;
    for (int i = 0; i < 400; ++i) {
        // The remainder runs through the three weight columns 0, 1 and 2, so the same 400 draws
        // cover even strength, short-handed and power play.
        const int32_t id = sim.findPenaltyType(PENALTY_MINOR, i % 3);
        ASSERT_NE(id, CSim::kNoPenaltyType);
        EXPECT_EQ(types[id].kind, PENALTY_MINOR);
        drawn.insert(id);
    }
    EXPECT_EQ(drawn, (std::set<int32_t>{TRIPPING, HI_STICKING, HOLDING})) << "Roughing weighs nothing";

    // Column 1 reads the short-handed weights. With these three at 0 and Roughing already at 0, no
    // minor has any weight left in that column, and the lookup must report that there is no type.
    types[HOLDING].shortHandedWeight = 0.0;
    types[TRIPPING].shortHandedWeight = 0.0;
    types[HI_STICKING].shortHandedWeight = 0.0;
    reseed(21);
    EXPECT_EQ(sim.findPenaltyType(PENALTY_MINOR, 1), CSim::kNoPenaltyType);
    // Compares the next random number after the empty lookup with the first one after the same
    // seed. They agree only if the lookup took nothing from the generator, so later draws keep
    // their order.
    const uint32_t next = g_Random.randInt();
    reseed(21);
    EXPECT_EQ(next, g_Random.randInt()) << "no draw without weight";
}

// ---- Penalty call

TEST_F(PenaltyTest, WithoutADefenderNoPenaltyIsCalled)
{
    sim.actionPlayer = nullptr;
    EXPECT_EQ(sim.resolvePenalty(SIDE_HOME), QStringLiteral("No Defender - no Penalty"));
    EXPECT_EQ(sim.stepSeconds, 0);
    EXPECT_EQ(sim.gameState, GAME_STATE_PLAY);
    EXPECT_TRUE(sim.homePenalties.isEmpty());
    EXPECT_TRUE(sim.awayPenalties.isEmpty());
    EXPECT_TRUE(game.m_lEvents.isEmpty());
}

// Follows one minor through all its traces: the step's fields, the waiting list, the event, the
// player's line and the text. The set-up rules out a foul by the side with the puck, a serious
// foul and a double minor, so the offender must be an away player with a plain minor.
TEST_F(PenaltyTest, ACalledMinorStopsPlayAndWaitsForTheBox)
{
    setAll(1, GAME_TEMPERAMENT, 20);  // nobody of the side with the puck loses his head
    setAll(0, GAME_SPORTSMANSHIP, 20);  // and nothing serious happens
    // A Hi-Sticking minor can be raised to a double minor, which would break the check for a plain
    // one. Taking away its even-strength weight keeps it out of the draw.
    types[HI_STICKING].evenWeight = 0.0;
    sim.textOn = true;
    reseed(5);
    const QString text = sim.resolvePenalty(SIDE_HOME);

    CPlayer* offender = sim.penalizedPlayer;
    ASSERT_TRUE(offender);
    EXPECT_EQ(side(offender), SIDE_AWAY);
    ASSERT_TRUE(sim.stepPenaltyType);
    EXPECT_EQ(sim.stepPenaltyType->kind, PENALTY_MINOR);
    const int32_t typeId = sim.stepPenaltyType->id;
    EXPECT_EQ(sim.stepSeconds, 1);
    // The value follows the outcome: 26 for a penalty of this sort, 27 for a major and 28 when a
    // misconduct comes with it.
    EXPECT_EQ(sim.injuryEventKind, 26);
    EXPECT_EQ(sim.gameState, GAME_STATE_FACEOFF);
    EXPECT_TRUE(sim.penaltyCalled);
    EXPECT_TRUE(sim.currentZone == 19 || sim.currentZone == 21) << sim.currentZone;

    ASSERT_EQ(sim.awayPenalties.size(), 1);
    EXPECT_TRUE(sim.homePenalties.isEmpty());
    // The call only puts the penalty on the waiting list. Seating him, starting his clock and
    // counting him in the box is left to penaltySituation.
    EXPECT_EQ(sim.awayPenalties[0].inBox, 0);
    EXPECT_EQ(sim.awayPenalties[0].servingPlayerId, offender->GetId());
    EXPECT_EQ(sim.awayPenalties[0].penaltyTypeId, typeId);
    EXPECT_EQ(sim.awayPenalties[0].deferredMisconductPlayerId, -1);

    ASSERT_EQ(game.m_lEvents.size(), 1);
    const GameEvent* event = lastEvent();
    EXPECT_EQ(event->m_nKind, 3);
    EXPECT_EQ(event->m_nSubKind, typeId);
    // Events name the team by its id, which is 2 for the away side and 1 for the home side in this
    // game, not by the side index used for the arrays.
    EXPECT_EQ(event->m_nTeamId, 2);
    EXPECT_EQ(event->m_nDetail3, sim.currentZone);
    EXPECT_EQ(event->m_iPlayer1, offender->GetId());
    // The second player is the team mate who serves for the offender. It is -1 here because the
    // offender sits out his own minor.
    EXPECT_EQ(event->m_iPlayer2, -1);

    // Tripping has the pim marker 9999 and credits the 2 minutes of its kind, and one minor is
    // counted. Holding has a pim of 0, and then the counter of minors stays at 0 as well.
    EXPECT_EQ(line(*offender)->penaltyMinutes, typeId == HOLDING ? 0 : 2);
    EXPECT_EQ(line(*offender)->extraCountersC[0], typeId == HOLDING ? 0 : 1);
    EXPECT_TRUE(text.contains(QStringLiteral("#We have a two minute minor penalty to %1 for %2.")
                                  .arg(offender->GetLastName(), types[typeId].name.toLower())))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("#And we'll have a faceoff.")));
}

TEST_F(PenaltyTest, AMinorWithoutPenaltyMinutesIsStillServed)
{
    // Leaves Holding as the only minor with weight at even strength, so the draw has just one
    // possible result and the pointer can be compared directly.
    for (PenaltyType& type : types)
        if (type.kind == PENALTY_MINOR && type.id != HOLDING)
            type.evenWeight = 0.0;
    setAll(1, GAME_TEMPERAMENT, 20);
    setAll(0, GAME_SPORTSMANSHIP, 20);
    reseed(9);
    sim.resolvePenalty(SIDE_HOME);
    ASSERT_EQ(sim.stepPenaltyType, &types[HOLDING]);
    EXPECT_EQ(line(*sim.penalizedPlayer)->penaltyMinutes, 0);
    EXPECT_EQ(line(*sim.penalizedPlayer)->extraCountersC[0], 0);
    ASSERT_EQ(sim.awayPenalties.size(), 1);
    sim.penaltySituation();
    // The box works from the type's own minutes: 2 times 60 gives 120 seconds, although the player
    // was credited with no penalty minutes.
    EXPECT_EQ(sim.penalizedPlayer->penaltySecondsLeft(), 120);
}

// Seriousness is a matter of chance, so each case counts over 400 seeds. Fair players and the
// All-Star game must never show a serious outcome, while dirty players in a normal game must show
// at least one.
TEST_F(PenaltyTest, SeriousnessDecidesMajorsAndMisconductsExceptInTheAllStarGame)
{
    struct Case {
        const char* what;
        uint16_t sportsmanship;
        uint16_t gameType;
        bool seriousPossible;
    } cases[] = {
        {"fair players", 20, GAME_REGULAR_SEASON, false},
        {"dirty players", 1, GAME_REGULAR_SEASON, true},
        {"dirty players in the All-Star game", 1, GAME_ALL_STAR, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int serious = 0;
        bool doubleMinor = false;
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            SetUp();
            game.m_nType = c.gameType;
            // Both sides get the value because no temperament is set here, so the offender may
            // also come from the side with the puck.
            setAll(0, GAME_SPORTSMANSHIP, c.sportsmanship);
            setAll(1, GAME_SPORTSMANSHIP, c.sportsmanship);
            reseed(seed);
            sim.resolvePenalty(SIDE_HOME);
            ASSERT_TRUE(sim.stepPenaltyType);
            const bool major = sim.stepPenaltyType->kind == PENALTY_MAJOR;
            if (major || !sim.misconductPlayers.isEmpty() || !sim.gameMisconductPlayers.isEmpty())
                ++serious;
            // The order of the conditions matters: a major gives 27 even if a game misconduct
            // comes on top, and only without a major does a misconduct give 28. In all other cases
            // it is 26, double minors included.
            EXPECT_EQ(sim.injuryEventKind, major ? 27 : sim.misconductPlayers.isEmpty() ? 26 : 28);
            doubleMinor = doubleMinor || sim.stepPenaltyType->kind == PENALTY_DOUBLE_MINOR;
            TearDown();
        }
        EXPECT_EQ(serious > 0, c.seriousPossible) << serious;
        if (c.gameType == GAME_ALL_STAR) {
            EXPECT_FALSE(doubleMinor) << "no Hi-Sticking upgrade in the All-Star game";
        } else if (c.sportsmanship == 20) {
            EXPECT_TRUE(doubleMinor) << "some Hi-Sticking minors become double minors";
        }
    }
}

// A misconduct is rare, so seeds are tried until one gives it, and only that round is checked. The
// last expectation fails if none of them did, so the test cannot pass without having looked at a
// case.
TEST_F(PenaltyTest, AMisconductIsServedByATeamMateAndStartsWhenHisPenaltyEnds)
{
    setAll(0, GAME_SPORTSMANSHIP, 1);
    setAll(1, GAME_SPORTSMANSHIP, 1);
    setAll(1, GAME_TEMPERAMENT, 20);
    for (int i = 0; i < kSkaters; ++i)
        skaters[0][i].Overall = uint16_t(50 + i);
    bool found = false;
    for (uint32_t seed = 1; seed < 3000 && !found; ++seed) {
        SetUp();
        setAll(0, GAME_SPORTSMANSHIP, 1);
        setAll(1, GAME_TEMPERAMENT, 20);
        // Without this a Holding minor would credit 0 minutes and the total below would be 10.
        // With it out of the draw, 2 for the minor and 10 for the misconduct make 12.
        types[HOLDING].evenWeight = 0.0;  // its minor credits no minutes
        reseed(seed);
        sim.resolvePenalty(SIDE_HOME);
        if (sim.misconductPlayers.isEmpty()) {
            TearDown();
            continue;
        }
        found = true;
        CPlayer* offender = sim.penalizedPlayer;
        EXPECT_EQ(sim.misconductPlayers, QVector<CPlayer*>{offender});
        EXPECT_EQ(sim.injuryEventKind, 28);
        ASSERT_EQ(sim.awayPenalties.size(), 1);
        const PendingPenalty& pending = sim.awayPenalties[0];
        // The record joins two men: the server sits out the minor, while the offender is
        // remembered as the one whose misconduct has yet to start. Both penalties get their event
        // at once, the minor first.
        EXPECT_EQ(pending.deferredMisconductPlayerId, offender->GetId());
        // The forward with the lowest overall serves; the offender and the defencemen never do.
        const int expectedServer = offender == &skaters[0][0] ? skaters[0][1].GetId() : skaters[0][0].GetId();
        EXPECT_EQ(pending.servingPlayerId, expectedServer);
        ASSERT_EQ(game.m_lEvents.size(), 2);
        EXPECT_EQ(game.m_lEvents[0]->m_iPlayer2, expectedServer);
        EXPECT_EQ(game.m_lEvents[1]->m_nSubKind, MISCONDUCT);
        EXPECT_EQ(game.m_lEvents[1]->m_iPlayer1, offender->GetId());
        EXPECT_EQ(game.m_lEvents[1]->m_iPlayer2, -1);
        EXPECT_EQ(line(*offender)->extraCountersC[2], 1);
        EXPECT_EQ(line(*offender)->penaltyMinutes, 12);
        TearDown();
    }
    EXPECT_TRUE(found);
}

// Looks for the first seed that ejects a player. The major waits in the list as usual but a team
// mate serves it, while the offender is kept in the record for his own part.
TEST_F(PenaltyTest, AnEjectedOffenderGetsAGameMisconductBesideHisMajor)
{
    bool found = false;
    for (uint32_t seed = 1; seed < 5000 && !found; ++seed) {
        SetUp();
        setAll(0, GAME_SPORTSMANSHIP, 1);
        setAll(1, GAME_TEMPERAMENT, 20);
        reseed(seed);
        sim.resolvePenalty(SIDE_HOME);
        if (sim.gameMisconductPlayers.isEmpty()) {
            TearDown();
            continue;
        }
        found = true;
        CPlayer* offender = sim.penalizedPlayer;
        EXPECT_EQ(sim.stepPenaltyType, &types[BOARDING]);
        EXPECT_EQ(sim.injuryEventKind, 27);
        ASSERT_EQ(sim.awayPenalties.size(), 1);
        EXPECT_EQ(sim.awayPenalties[0].penaltyTypeId, BOARDING);
        EXPECT_NE(sim.awayPenalties[0].servingPlayerId, offender->GetId());
        EXPECT_EQ(sim.awayPenalties[0].deferredMisconductPlayerId, offender->GetId());
        EXPECT_EQ(line(*offender)->extraCountersC[1], 1);
        EXPECT_EQ(line(*offender)->extraCountersC[3], 1);
        // The major credits 5 minutes and the game misconduct 10, which makes 15. The two are also
        // counted apart, in counter 1 for the major and counter 3 for the game misconduct.
        EXPECT_EQ(line(*offender)->penaltyMinutes, 15);
        ASSERT_EQ(game.m_lEvents.size(), 2);
        EXPECT_EQ(game.m_lEvents[1]->m_nSubKind, GAME_MISCONDUCT);
        TearDown();
    }
    EXPECT_TRUE(found);
}

// With the temperament of the side with the puck at 20, none of 100 seeds may blame one of its
// players. The second half then looks at the choice among the defenders alone.
TEST_F(PenaltyTest, CalmHotHeadsLeaveTheFoulToTheDefenders)
{
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        SetUp();
        setAll(1, GAME_TEMPERAMENT, 20);
        reseed(seed);
        sim.resolvePenalty(SIDE_HOME);
        ASSERT_TRUE(sim.penalizedPlayer);
        EXPECT_EQ(side(sim.penalizedPlayer), SIDE_AWAY);
        TearDown();
    }
    // A first roll of 6 or less names the acting defender at once.
    seedWhere(1, [](const int* r) { return r[0] <= 6; });
    EXPECT_EQ(sim.pickDefendingOffender(SIDE_AWAY, &skaters[0][3]), &skaters[0][3]);
}

TEST_F(PenaltyTest, TheFaceoffOfAPenaltyMovesToTheNearestDot)
{
    // The zones lie in columns of three. Zones 1, 7 and 10 are in an outer column and move to the
    // dot of that column, 4 or 10. The middle zones 5, 11, 14 and 20 have no dot, so one on either
    // side is drawn: 5 gives 4 or 6.
    const struct {
        int zone;
        std::set<int> spots;
    } cases[] = {
        {1, {4}},   {7, {4}},       {3, {6}},       {9, {6}},   {5, {4, 6}}, {11, {10, 12}},
        {14, {13, 15}}, {10, {10}}, {13, {13}},     {16, {19}}, {24, {21}},  {20, {19, 21}},
    };
    for (const auto& c : cases) {
        std::set<int> seen;
        // The sets must match exactly, so a middle zone has to show both of its dots. One seed
        // could not do that, while 30 seeds leave room for both to turn up.
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            SetUp();
            setAll(1, GAME_TEMPERAMENT, 20);
            setAll(0, GAME_SPORTSMANSHIP, 20);
            sim.currentZone = c.zone;
            reseed(seed);
            sim.resolvePenalty(SIDE_HOME);
            seen.insert(sim.currentZone);
            TearDown();
        }
        EXPECT_EQ(seen, c.spots) << c.zone;
    }
}

// ---- Fight

TEST_F(PenaltyTest, TwoFightersDropTheGlovesAndTheStrongerWins)
{
    CPlayer& homeFighter = skaters[1][3];
    CPlayer& awayFighter = skaters[0][2];
    homeFighter.GameAttributes[GAME_AGGRESSION] = 20;
    homeFighter.GameAttributes[GAME_FIGHTING] = 20;
    awayFighter.GameAttributes[GAME_AGGRESSION] = 30;
    awayFighter.GameAttributes[GAME_FIGHTING] = 5;
    // The sheet value is set apart from the attribute used for the scores. The column is shifted
    // by one because the player id comes first.
    sim.gameSheet[game.m_lPlayers.indexOf(&homeFighter)][GAME_FIGHTING + 1] = 10;
    sim.gameSheet[game.m_lPlayers.indexOf(&awayFighter)][GAME_FIGHTING + 1] = 3;
    sim.leaguePhysicalLevel = 3;  // nobody is too weak to fight
    onlyFighters(&homeFighter, &awayFighter);
    sim.currentZone = 11;
    reseed(17);
    sim.resolveFight();

    EXPECT_EQ(sim.stepSeconds, 2);
    EXPECT_TRUE(sim.penaltyCalled);
    EXPECT_EQ(sim.gameState, GAME_STATE_FACEOFF);
    // Zone 11 is in the middle column and has no dot, so the faceoff moves aside. With this seed
    // it goes to 10, and the events below carry the moved zone and not the old one.
    EXPECT_EQ(sim.currentZone, 10);
    EXPECT_EQ(sim.puckCarrier, nullptr);
    EXPECT_EQ(sim.lastPasser, nullptr);
    ASSERT_EQ(sim.homePenalties.size(), 1);
    ASSERT_EQ(sim.awayPenalties.size(), 1);
    EXPECT_EQ(sim.homePenalties[0].servingPlayerId, homeFighter.GetId());
    EXPECT_EQ(sim.homePenalties[0].penaltyTypeId, FIGHTING);
    EXPECT_EQ(sim.awayPenalties[0].servingPlayerId, awayFighter.GetId());
    for (const CPlayer* fighter : {&homeFighter, &awayFighter}) {
        EXPECT_EQ(line(*fighter)->fights, 1);
        EXPECT_EQ(line(*fighter)->extraCountersC[1], 1);
        EXPECT_EQ(line(*fighter)->penaltyMinutes, 5);
    }
    EXPECT_EQ(line(homeFighter)->fightsWon, 1);
    EXPECT_EQ(line(awayFighter)->fightsWon, 0);
    // The fight lowers the fighting value on the sheet for the winner as well as for the loser: 10
    // becomes 6 and 3 becomes 1.
    EXPECT_EQ(sheetFighting(homeFighter), 6);
    EXPECT_EQ(sheetFighting(awayFighter), 1);
    ASSERT_EQ(game.m_lEvents.size(), 2);
    EXPECT_EQ(game.m_lEvents[0]->m_nTeamId, 1);
    EXPECT_EQ(game.m_lEvents[1]->m_nTeamId, 2);
    EXPECT_EQ(game.m_lEvents[1]->m_nDetail3, 10);

    // The fight penalties enter the box without changing the situation.
    sim.penaltySituation();
    EXPECT_EQ(sim.strengthSituation, STRENGTH_5_ON_5);
    EXPECT_EQ(homeFighter.penaltySecondsLeft(), 300);
}

// The shipped penalty table leaves a fight's minutes to its kind (9999), as it does for every other type.
TEST_F(PenaltyTest, AFightCreditsItsMajorWhetherTheTypeNamesItsMinutesOrLeavesThemToTheKind)
{
    for (uint16_t pim : {uint16_t(5), uint16_t(9999)}) {
        SCOPED_TRACE(pim);
        SetUp();
        types[FIGHTING].pim = pim;
        CPlayer& homeFighter = skaters[1][3];
        CPlayer& awayFighter = skaters[0][2];
        homeFighter.GameAttributes[GAME_AGGRESSION] = 20;
        homeFighter.GameAttributes[GAME_FIGHTING] = 20;
        awayFighter.GameAttributes[GAME_AGGRESSION] = 30;
        awayFighter.GameAttributes[GAME_FIGHTING] = 5;
        sim.leaguePhysicalLevel = 3;
        onlyFighters(&homeFighter, &awayFighter);
        sim.currentZone = 11;
        reseed(17);
        sim.resolveFight();
        for (const CPlayer* fighter : {&homeFighter, &awayFighter}) {
            EXPECT_EQ(line(*fighter)->fights, 1);
            EXPECT_EQ(line(*fighter)->extraCountersC[1], 1) << "a major";
            EXPECT_EQ(line(*fighter)->penaltyMinutes, 5);
        }
        TearDown();
    }
}

// The scores need a clear gap before anyone wins. With both fighters at 15 the home side has only
// one point more, and the chosen rolls keep it that way.
TEST_F(PenaltyTest, EvenFightersFightToADrawWithTwoDrawLines)
{
    for (CPlayer* fighter : {&skaters[1][1], &skaters[0][1]}) {
        fighter->GameAttributes[GAME_AGGRESSION] = 20;
        fighter->GameAttributes[GAME_FIGHTING] = 15;
    }
    onlyFighters(&skaters[1][1], &skaters[0][1]);
    sim.textOn = true;
    // Home score R(10) + 17 and away score R(10) + 16 stay within two of each other.
    seedWhere(2, [](const int* r) { return (r[0] - 1) / 10 == (r[1] - 1) / 10; });
    const QString text = sim.resolveFight();
    EXPECT_EQ(line(skaters[1][1])->fightsWon, 0);
    EXPECT_EQ(line(skaters[0][1])->fightsWon, 0);
    EXPECT_EQ(text.count(QLatin1Char('#')), 3 + 3) << "opening, two draw lines and the faceoff (lookups show a #)";
    EXPECT_TRUE(text.endsWith(QStringLiteral("#And we'll have a faceoff.")));
}

TEST_F(PenaltyTest, ACalledOffFightEndsInRoughingMinorsOrAStoppage)
{
    CPlayer& homeFighter = skaters[1][0];
    CPlayer& awayFighter = skaters[0][0];
    for (CPlayer* fighter : {&homeFighter, &awayFighter}) {
        fighter->GameAttributes[GAME_AGGRESSION] = 20;
        fighter->GameAttributes[GAME_FIGHTING] = 5;  // 25: a calm pair
    }
    sim.leaguePhysicalLevel = 3;

    // Scores, the called-off roll, then R(10) + 11 against the calmer aggression of 20.
    onlyFighters(&homeFighter, &awayFighter);
    sim.currentZone = 14;
    sim.textOn = true;
    // The third roll calls the fight off. The fourth decides on roughing: up to 80 gives an R(10)
    // of at most 8, so 8 + 11 = 19 stays below the aggression of 20. A 9 would already reach 20.
    seedWhere(4, [](const int* r) { return r[2] <= 40 && r[3] <= 80; });
    const QString text = sim.resolveFight();
    EXPECT_EQ(sim.playDetail, 6);
    EXPECT_EQ(sim.gameState, GAME_STATE_FACEOFF);
    // The middle zone 14 has no dot of its own; its faceoff goes to 13 or 15, and this seed gives
    // 15.
    EXPECT_EQ(sim.currentZone, 15);
    ASSERT_EQ(sim.homePenalties.size(), 1);
    ASSERT_EQ(sim.awayPenalties.size(), 1);
    EXPECT_EQ(sim.homePenalties[0].penaltyTypeId, ROUGHING);
    EXPECT_EQ(sim.awayPenalties[0].penaltyTypeId, ROUGHING);
    EXPECT_EQ(line(homeFighter)->penaltyMinutes, 2);
    EXPECT_EQ(line(awayFighter)->extraCountersC[0], 1);
    EXPECT_EQ(line(homeFighter)->fights, 0);
    EXPECT_TRUE(text.contains(QStringLiteral("penalty to %1 for roughing#").arg(homeFighter.GetLastName())));
    // Both players get their minor, but the text names only the home player.
    EXPECT_FALSE(text.contains(awayFighter.GetLastName()));

    // The same roll with a calmer pair stops play without a penalty: over the glass in the centre column.
    for (const auto& c : {std::make_pair(14, int(ActionKind::PuckOverGlass)),
                          std::make_pair(13, int(ActionKind::FrozenPuck))}) {
        SetUp();
        for (CPlayer* fighter : {&homeFighter, &awayFighter}) {
            // With an aggression of 10 the lowest possible R(10) + 11 is 12, which is already
            // above it. Roughing cannot happen, so the condition on the rolls needs only the third
            // one and leaves the fourth free.
            fighter->GameAttributes[GAME_AGGRESSION] = 10;
            fighter->GameAttributes[GAME_FIGHTING] = 5;
        }
        onlyFighters(&homeFighter, &awayFighter);
        sim.currentZone = c.first;
        seedWhere(3, [](const int* r) { return r[2] <= 40; });
        sim.resolveFight();
        EXPECT_EQ(sim.currentActionKind, c.second);
        EXPECT_FALSE(sim.penaltyCalled);
        EXPECT_TRUE(sim.homePenalties.isEmpty());
        EXPECT_TRUE(game.m_lEvents.isEmpty());
        // Where play resumes is the stoppage's own business.
        TearDown();
    }
}

TEST_F(PenaltyTest, RoughingWithoutARoughingTypeStillCreditsTwoMinutes)
{
    // Only the name is changed; kind and id stay. That is enough for the fight to find no roughing
    // type, so the name is what counts. Without a type there is no record and no event to write,
    // but the minutes are credited and play still stops.
    types[ROUGHING].name = QStringLiteral("Unsportsmanlike");
    CPlayer& homeFighter = skaters[1][0];
    CPlayer& awayFighter = skaters[0][0];
    for (CPlayer* fighter : {&homeFighter, &awayFighter}) {
        fighter->GameAttributes[GAME_AGGRESSION] = 20;
        fighter->GameAttributes[GAME_FIGHTING] = 5;
    }
    sim.leaguePhysicalLevel = 3;
    onlyFighters(&homeFighter, &awayFighter);
    seedWhere(4, [](const int* r) { return r[2] <= 40 && r[3] <= 80; });
    sim.resolveFight();
    EXPECT_EQ(line(homeFighter)->penaltyMinutes, 2);
    EXPECT_EQ(line(awayFighter)->penaltyMinutes, 2);
    EXPECT_TRUE(sim.homePenalties.isEmpty()) << "nothing the box could serve";
    EXPECT_TRUE(game.m_lEvents.isEmpty());
    EXPECT_EQ(sim.gameState, GAME_STATE_FACEOFF);
}

TEST_F(PenaltyTest, FighterPairingTakesTheToughestOrTheRunnerUpOfEachSide)
{
    sim.stepOnIce[1].clear();
    sim.stepOnIce[0].clear();
    CPlayer* h1 = &skaters[1][0];
    CPlayer* h2 = &skaters[1][1];
    CPlayer* a1 = &skaters[0][0];
    CPlayer* a2 = &skaters[0][1];
    // The tougher player h1 is put in second place, and likewise a1. Taking the first of the list
    // would therefore give the wrong pair.
    sim.stepOnIce[1] << h2 << h1;
    sim.stepOnIce[0] << a2 << a1;
    h1->GameAttributes[GAME_FIGHTING] = 20;
    a1->GameAttributes[GAME_FIGHTING] = 20;
    // X = R(10) + 31 always beats Y = R(5) + 21: the toughest fights.
    reseed(3);
    CPlayer* home = nullptr;
    CPlayer* away = nullptr;
    ASSERT_TRUE(sim.pairFighters(home, away));
    EXPECT_EQ(home, h1);
    EXPECT_EQ(away, a1);

    sim.stepOnIce[0].clear();
    // One empty side is enough to fail the pairing, and the home pointer set by the first call
    // must be reset to null. A caller thus cannot go on with half a pair. The fight itself then
    // returns no text but still uses its 2 seconds.
    EXPECT_FALSE(sim.pairFighters(home, away));
    EXPECT_EQ(home, nullptr);
    EXPECT_EQ(sim.resolveFight(), QString());
    EXPECT_EQ(sim.stepSeconds, 2);
}

// ---- Hit

TEST_F(PenaltyTest, ACleanHitKnocksThePuckLoose)
{
    CPlayer& carrier = skaters[1][1];
    // A hit takes 10 from the carrier's endurance but does not go below 0: he starts with 5 and
    // ends at 0. The second round at the end starts with 100 and shows the full loss, down to 90.
    carrier.GameEnduranceLeft = 5;
    sim.currentZone = 20;
    reseed(4);
    EXPECT_EQ(sim.resolveHit(SIDE_HOME), QString()) << "no texts while they are off";

    CPlayer* hitter = sim.actionPlayer;
    ASSERT_TRUE(hitter);
    EXPECT_EQ(side(hitter), SIDE_AWAY);
    EXPECT_EQ(carrier.GameEnduranceLeft, 0);
    EXPECT_EQ(line(*hitter)->hits, 1);
    EXPECT_TRUE(sim.loosePuck);
    EXPECT_EQ(sim.puckCarrier, nullptr);
    EXPECT_EQ(sim.lastPasser, nullptr);
    EXPECT_EQ(sim.shotType, -1);
    EXPECT_EQ(sim.stepSeconds, 1);
    EXPECT_FALSE(sim.penaltyCalled);
    ASSERT_EQ(game.m_lEvents.size(), 1);
    const GameEvent* event = lastEvent();
    EXPECT_EQ(event->m_nKind, 6);
    // A hit is an event of kind 6 with the hitter as first and the carrier as second player. It
    // belongs to the hitter's team, and the zone stays at 20 because play has not been stopped.
    EXPECT_EQ(event->m_nSubKind, 0);
    EXPECT_EQ(event->m_nTeamId, 2);
    EXPECT_EQ(event->m_nDetail3, 20);
    EXPECT_EQ(event->m_iPlayer1, hitter->GetId());
    EXPECT_EQ(event->m_iPlayer2, carrier.GetId());

    SetUp();
    skaters[1][1].GameEnduranceLeft = 100;
    sim.resolveHit(SIDE_HOME);
    EXPECT_EQ(skaters[1][1].GameEnduranceLeft, 90);
}

// The two refusals differ. Without a carrier nothing is said; without a defender a fixed message
// comes back even though texts are off. Either way one second passes, and in the second case the
// carrier keeps both the puck and his endurance.
TEST_F(PenaltyTest, AHitNeedsACarrierAndADefender)
{
    sim.puckCarrier = nullptr;
    EXPECT_EQ(sim.resolveHit(SIDE_HOME), QString());
    EXPECT_EQ(sim.stepSeconds, 1);
    EXPECT_TRUE(game.m_lEvents.isEmpty());

    SetUp();
    sim.actionPlayer = nullptr;
    EXPECT_EQ(sim.resolveHit(SIDE_HOME), QStringLiteral("The player keeps the puck (HIT)!"));
    EXPECT_EQ(sim.stepSeconds, 1);
    EXPECT_EQ(skaters[1][1].GameEnduranceLeft, 100);
    EXPECT_FALSE(sim.loosePuck);
    EXPECT_EQ(sim.puckCarrier, &skaters[1][1]);
}

TEST_F(PenaltyTest, WithoutAnAggressiveTeamMateAHitNeverTurnsIntoAScuffle)
{
    sim.fightsPerGame = 1000.0;  // every triggered hit would be a scuffle
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        SetUp();
        // SetUp puts the value back to 0.4, so it has to be raised again in each round, or most
        // seeds would never reach the check for an aggressive team mate.
        sim.fightsPerGame = 1000.0;
        // The mental level is 13, so the limit is 16, and a player must be above it. The value 16
        // is the highest that still prevents a scuffle.
        setAll(1, GAME_AGGRESSION, 16);  // not above the mental level + 3
        reseed(seed);
        sim.resolveHit(SIDE_HOME);
        EXPECT_TRUE(sim.loosePuck);
        EXPECT_FALSE(sim.penaltyCalled);
        TearDown();
    }
}

TEST_F(PenaltyTest, AScuffleFightNeedsAClearMarginToBeWon)
{
    // With the lowest draws the home score is its fighting value plus 2 and the away score its
    // value plus 1. Against 10 a home score of 15 wins and 14 does not, while an away score of 15
    // still falls short. Equality at the limit thus counts for the home side only.
    struct Case {
        uint16_t homeFighting;
        uint16_t awayFighting;
        bool homeWins;
        bool awayWins;
    } cases[] = {
        {13, 9, true, false},   // 15 against 10
        {8, 14, false, false},  // 10 against 15: the away fighter needs more than 15
        {12, 9, false, false},  // 14 against 10
    };
    for (const Case& c : cases) {
        SetUp();
        sim.fightsPerGame = 1000.0;
        CPlayer& homeFighter = skaters[1][4];
        CPlayer& awayFighter = skaters[0][4];
        homeFighter.GameAttributes[GAME_AGGRESSION] = 30;
        awayFighter.GameAttributes[GAME_AGGRESSION] = 30;
        homeFighter.GameAttributes[GAME_FIGHTING] = c.homeFighting;
        awayFighter.GameAttributes[GAME_FIGHTING] = c.awayFighting;
        onlyFighters(&homeFighter, &awayFighter);
        sim.currentZone = 8;
        // The scuffle roll, then the two scores with a draw below 0.1 each.
        seedWhere(3, [](const int* r) { return r[1] <= 10 && r[2] <= 10; });
        EXPECT_EQ(sim.resolveHit(SIDE_HOME), QStringLiteral("Single Fight!"));
        EXPECT_EQ(line(homeFighter)->fightsWon, c.homeWins ? 1 : 0) << c.homeFighting;
        EXPECT_EQ(line(awayFighter)->fightsWon, c.awayWins ? 1 : 0) << c.awayFighting;
        EXPECT_EQ(line(homeFighter)->fights, 1);
        EXPECT_EQ(line(awayFighter)->penaltyMinutes, 5);
        EXPECT_EQ(line(skaters[0][3])->hits, 0) << "nobody is credited with the hit";
        // The detail tells the endings apart: 8 for a fight out of a scuffle, 7 for roughing out
        // of a scuffle and 6 for roughing after a called-off fight.
        EXPECT_EQ(sim.playDetail, 8);
        EXPECT_EQ(sim.gameState, GAME_STATE_FACEOFF);
        EXPECT_EQ(sim.currentZone, 8) << "the scuffle's faceoff stays where it was";
        EXPECT_FALSE(sim.loosePuck);
        EXPECT_EQ(sim.puckCarrier, nullptr);
        EXPECT_EQ(sim.homePenalties.size(), 1);
        EXPECT_EQ(sim.awayPenalties.size(), 1);
        EXPECT_EQ(sheetFighting(homeFighter), 6);
        // A scuffle takes the one second of the hit it grew out of, where a fight resolved on its
        // own takes two.
        EXPECT_EQ(sim.stepSeconds, 1);
        TearDown();
    }
}

TEST_F(PenaltyTest, AScuffleOfCalmPlayersEndsInRoughingOrAStoppage)
{
    CPlayer& homeFighter = skaters[1][4];
    CPlayer& awayFighter = skaters[0][4];
    // Only the away aggression varies. The home value of 20 is above the limit of 16 and sets the
    // scuffle off, and the calmer of the two values then decides between roughing and a plain
    // stoppage.
    const auto prepare = [&](uint16_t awayAggression) {
        SetUp();
        sim.fightsPerGame = 1000.0;
        homeFighter.GameAttributes[GAME_AGGRESSION] = 20;  // sets the scuffle off
        awayFighter.GameAttributes[GAME_AGGRESSION] = awayAggression;
        homeFighter.GameAttributes[GAME_FIGHTING] = 5;
        awayFighter.GameAttributes[GAME_FIGHTING] = 5;
        onlyFighters(&homeFighter, &awayFighter);
        sim.currentZone = 8;
    };
    // Draws: the scuffle roll, two scores, the fight-or-not roll (at most 0.4), then x = 10u + 12.
    prepare(20);
    // A fifth roll of at most 80 keeps u below 0.8 and x below 10 * 0.8 + 12 = 20, the calmer
    // aggression, and so leads to roughing.
    seedWhere(5, [](const int* r) { return r[3] <= 40 && r[4] <= 80; });
    EXPECT_EQ(sim.resolveHit(SIDE_HOME), QString());
    EXPECT_EQ(sim.playDetail, 7);
    // Unlike the called-off fight, which moves to a dot, this faceoff stays in zone 8, and the
    // events carry the same zone.
    EXPECT_EQ(sim.currentZone, 8);
    ASSERT_EQ(sim.homePenalties.size(), 1);
    EXPECT_EQ(sim.homePenalties[0].penaltyTypeId, ROUGHING);
    EXPECT_EQ(sim.awayPenalties[0].servingPlayerId, awayFighter.GetId());
    ASSERT_EQ(game.m_lEvents.size(), 2);
    EXPECT_EQ(game.m_lEvents[0]->m_nDetail3, 8);
    TearDown();

    // With an aggression of 11 even the lowest x of 12 is too high for roughing, so the fifth roll
    // needs no condition. Zone 8 is in the middle column, which makes the stoppage a puck over the
    // glass.
    prepare(11);
    seedWhere(5, [](const int* r) { return r[3] <= 40; });
    sim.resolveHit(SIDE_HOME);
    EXPECT_EQ(sim.currentActionKind, int(ActionKind::PuckOverGlass));
    EXPECT_FALSE(sim.penaltyCalled);
    EXPECT_TRUE(sim.homePenalties.isEmpty());
}
