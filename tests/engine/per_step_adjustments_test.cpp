// Tests of the per-step adjustments of the players on the ice: position fit, shooting out of position, fatigue,
// strategy values, role pressure, handedness and leadership.
#include "step_test_fixture.h"

#include "engine/tactic.h"
#include "world/players/player_role.h"

#include <functional>

class PerStepTest : public StepTest
{
protected:
    void SetUp() override
    {
        StepTest::SetUp();
        for (auto& side : sim.unitRoles)
            for (auto& list : side)
                list.clear();
        for (CPlayer* player : game.m_lPlayers)
            player->GameEnergy = 70;  // fresh: no fatigue
        sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS] = sim.awayUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 0;
        sim.homeUnitCodes[UNIT_CODE_EVEN_DEFENCE] = sim.awayUnitCodes[UNIT_CODE_EVEN_DEFENCE] = 21;
    }
    // Gives the forward in slot 0..2 of the side's first line the role under the offensive or defensive tactic.
    PlayerRole& giveForwardRole(int side, int slot, bool offensive, int32_t roleId)
    {
        PlayerRole& role = m_roles[m_roleCount++];
        role.id = roleId;
        QVector<PlayerRole*>& list = sim.unitRoles[side][offensive ? ROLES_FORWARDS_OFFENSIVE : ROLES_FORWARDS_DEFENSIVE];
        if (list.size() < 12)
            list.resize(12);
        list[slot] = &role;
        return role;
    }
    static uint16_t value(const CPlayer& p, int index) { return p.GameAttributes[index]; }

    PlayerRole m_roles[8];
    int m_roleCount = 0;
};

TEST_F(PerStepTest, StepOnIceFollowsTheSlotsWithoutGaps)
{
    sim.playersOnIce[1][1] = nullptr;
    sim.playersOnIce[0][5] = &bench[0];
    sim.perStepAdjustments();
    ASSERT_EQ(sim.stepOnIce[1].size(), 4);
    EXPECT_EQ(sim.stepOnIce[1][1], &skaters[1][2]);
    ASSERT_EQ(sim.stepOnIce[0].size(), 6);
    EXPECT_EQ(sim.stepOnIce[0][5], &bench[0]);
}

TEST_F(PerStepTest, PositionFitAndShootingOutOfPosition)
{
    struct Case {
        int slot;
        int position;
        int ratingInSlot;  // his rating for the slot's position
        uint16_t accuracy, range;
        uint16_t readAfter;  // offensive read 7 before
        uint16_t accuracyAfter, rangeAfter;
    } cases[] = {
        {0, POSITION_CENTRE, 10, 10, 10, 4, 10, 10},           // half fit: 7 becomes 3.5, rounded up
        {0, POSITION_LEFT_WING, 20, 10, 10, 7, 10, 10},        // his own position
        {1, POSITION_CENTRE, 0, 10, 10, 1, 10, 10},            // no fit: 0, which the step's fatigue floors at 1
        {2, POSITION_LEFT_DEFENCE, 20, 16, 5, 7, 20, 1},       // a defender up front
        {2, POSITION_RIGHT_DEFENCE, 20, 12, 9, 7, 17, 2},
        {3, POSITION_LEFT_WING, 20, 5, 16, 7, 1, 20},          // a forward on defence
        {4, POSITION_CENTRE, 20, 12, 10, 7, 5, 15},
        {5, POSITION_LEFT_DEFENCE, 0, 16, 5, 7, 20, 1},        // the extra attacker: never scaled, still a forward
    };
    for (const Case& c : cases) {
        SetUp();
        CPlayer& p = bench[1];
        p.Position = c.position;
        p.PositionRatings = QVector<uint16_t>(12, 0);
        static const int slotPositions[6] = {3, 4, 5, 1, 2, 0};
        p.SetPositionRating(uint16_t(slotPositions[c.slot]), 0, uint16_t(c.ratingInSlot));
        p.GameAttributes[GAME_OFFENSIVE_READ] = 7;
        p.GameAttributes[GAME_SHOOTING_ACCURACY] = c.accuracy;
        p.GameAttributes[GAME_SHOOTING_RANGE] = c.range;
        sim.playersOnIce[1][c.slot] = &p;
        sim.perStepAdjustments();
        SCOPED_TRACE(c.slot * 10 + c.position);
        EXPECT_EQ(value(p, GAME_OFFENSIVE_READ), c.readAfter);
        EXPECT_EQ(value(p, GAME_SHOOTING_ACCURACY), c.accuracyAfter);
        EXPECT_EQ(value(p, GAME_SHOOTING_RANGE), c.rangeAfter);
        EXPECT_EQ(value(p, GAME_SPEED), 10) << "values outside the fit stay";
    }
}

TEST_F(PerStepTest, APlayerInTwoSlotsIsFittedAndShootsOutOfPositionForEachOfThem)
{
    // Every rating of his is the case's; offensive read 8 before, halved by each slot a rating of 10 fits.
    struct Case {
        int position;
        int first[2], second[2];  // side and slot of each place he stands in
        int rating;
        uint16_t accuracy, range;
        uint16_t readAfter, accuracyAfter, rangeAfter;
    } cases[] = {
        {POSITION_LEFT_DEFENCE, {1, 0}, {1, 5}, 20, 10, 16, 8, 20, 2},  // two forward slots: raised and lowered twice
        {POSITION_LEFT_WING, {1, 3}, {1, 4}, 20, 16, 5, 8, 2, 15},      // both defence slots
        {POSITION_LEFT_WING, {1, 0}, {0, 3}, 10, 16, 5, 2, 9, 10},      // on both sides: only the blue line moves him
        {POSITION_LEFT_DEFENCE, {1, 1}, {0, 4}, 10, 10, 16, 2, 15, 9},  // only the forward slot moves him
    };
    for (const Case& c : cases) {
        SetUp();
        CPlayer& p = bench[1];
        p.Position = c.position;
        p.Shoots = SHOOTS_NOT_SET;  // no handedness
        p.PositionRatings = QVector<uint16_t>(12, 0);
        for (int position = POSITION_LEFT_DEFENCE; position <= POSITION_RIGHT_WING; ++position)
            p.SetPositionRating(uint16_t(position), 0, uint16_t(c.rating));
        p.GameAttributes[GAME_OFFENSIVE_READ] = 8;
        p.GameAttributes[GAME_SHOOTING_ACCURACY] = c.accuracy;
        p.GameAttributes[GAME_SHOOTING_RANGE] = c.range;
        sim.playersOnIce[c.first[0]][c.first[1]] = &p;
        sim.playersOnIce[c.second[0]][c.second[1]] = &p;
        sim.perStepAdjustments();
        SCOPED_TRACE(c.first[0] * 1000 + c.first[1] * 100 + c.second[0] * 10 + c.second[1]);
        EXPECT_EQ(value(p, GAME_OFFENSIVE_READ), c.readAfter);
        EXPECT_EQ(value(p, GAME_SHOOTING_ACCURACY), c.accuracyAfter);
        EXPECT_EQ(value(p, GAME_SHOOTING_RANGE), c.rangeAfter);
    }
}

TEST_F(PerStepTest, PositionFitScalesEverySmallAndLargeValueAsTheRoundedProduct)
{
    // Each rating below 20 against every value a sheet holds, six at a time, and runs where one large value sends
    // all six through the arithmetic itself.
    static const int fitValues[6] = {GAME_GETTING_OPEN, GAME_PASSING,     GAME_OFFENSIVE_READ,
                                     GAME_CHECKING,     GAME_POSITIONING, GAME_DEFENSIVE_READ};
    CPlayer& p = bench[1];
    p.PositionRatings = QVector<uint16_t>(12, 0);
    p.Shoots = SHOOTS_NOT_SET;  // no handedness
    sim.playersOnIce[1][0] = &p;
    // The step's fatigue of a fresh player follows: offence kept, defence one lower, neither below 1.
    const auto fatigued = [](int index, int fitted) {
        const int lowered = index >= GAME_CHECKING ? fitted - 1 : fitted;
        return uint16_t(lowered < 1 ? 1 : lowered);
    };
    for (int rating = 0; rating < 20; ++rating) {
        p.SetPositionRating(uint16_t(POSITION_LEFT_WING), 0, uint16_t(rating));
        for (int first = 0; first < 140; first += 6) {
            for (const int large : {-1, 0, 5}) {
                uint16_t before[6];
                for (int i = 0; i < 6; ++i)
                    before[i] = uint16_t(first + i);
                if (large >= 0)
                    before[large] = uint16_t(large == 0 ? 128 : 65535 - first);
                for (int i = 0; i < 6; ++i)
                    p.GameAttributes[fitValues[i]] = before[i];
                p.GameAttributes[GAME_SPEED] = 10;
                sim.perStepAdjustments();
                for (int i = 0; i < 6; ++i)
                    EXPECT_EQ(value(p, fitValues[i]),
                              fatigued(fitValues[i], qRound(double(before[i]) * (double(rating) / 20.0))))
                        << "rating " << rating << ", value " << before[i];
                EXPECT_EQ(value(p, GAME_SPEED), 10);
            }
        }
    }
    // At 20 and above his values stand.
    p.SetPositionRating(uint16_t(POSITION_LEFT_WING), 0, 20);
    p.GameAttributes[GAME_PASSING] = 77;
    sim.perStepAdjustments();
    EXPECT_EQ(value(p, GAME_PASSING), 77);
}

TEST_F(PerStepTest, FatigueWearsDownTiredPlayersOnTheIceOnly)
{
    skaters[1][0].GameEnergy = 0;
    bench[1].GameEnergy = 0;
    sim.perStepAdjustments();
    EXPECT_EQ(value(skaters[1][0], GAME_SCREENING), 9);
    EXPECT_EQ(value(skaters[1][1], GAME_SCREENING), 10) << "a fresh player keeps his offence";
    EXPECT_LT(value(skaters[1][0], GAME_CHECKING), value(skaters[1][1], GAME_CHECKING));
    EXPECT_EQ(value(bench[1], GAME_CHECKING), 10);
    EXPECT_EQ(value(bench[1], GAME_SCREENING), 10);
}

TEST_F(PerStepTest, StrategyValuesComeFromTheTacticOfTheSituation)
{
    CTactic tactics[2][4];
    for (int side : {0, 1}) {
        for (int t = 0; t < 4; ++t) {
            tactics[side][t].zoneEntry = uint16_t(t);
            tactics[side][t].shotOrPass = uint16_t(t + 10);
            tactics[side][t].forechecking = uint16_t(t + 20);
            tactics[side][t].physical = uint16_t(t + 30);
            sim.gameTactics[side][t] = &tactics[side][t];
        }
    }
    struct Case {
        int32_t situation;
        int homeAttack, homeDefence, awayAttack, awayDefence;  // tactic index 0 offence .. 3 penalty kill
    } cases[] = {
        {STRENGTH_5_ON_5, 0, 1, 0, 1},
        {STRENGTH_3_ON_3, 0, 1, 0, 1},
        {STRENGTH_5_ON_3, 2, 2, 3, 3},
        {STRENGTH_3_ON_4, 3, 3, 2, 2},
    };
    for (const Case& c : cases) {
        sim.strengthSituation = c.situation;
        sim.perStepAdjustments();
        const uint16_t expectedHome[4] = {uint16_t(c.homeAttack), uint16_t(c.homeDefence + 20),
                                          uint16_t(c.homeAttack + 10), uint16_t(c.homeDefence + 30)};
        const uint16_t expectedAway[4] = {uint16_t(c.awayAttack), uint16_t(c.awayDefence + 20),
                                          uint16_t(c.awayAttack + 10), uint16_t(c.awayDefence + 30)};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(sim.homeStrategyValues[i], expectedHome[i]) << c.situation << " " << i;
            EXPECT_EQ(sim.awayStrategyValues[i], expectedAway[i]) << c.situation << " " << i;
        }
    }
}

TEST_F(PerStepTest, NetFrontDefendersClearTheScreenersOnceAtEvenStrength)
{
    giveForwardRole(1, 0, false, 20);
    giveForwardRole(1, 1, false, 20);  // a second one in the same pass adds nothing
    const uint16_t before[3] = {1, 3, 9};
    for (int i = 0; i < 3; ++i)
        skaters[0][i].GameAttributes[GAME_SCREENING] = before[i];
    sim.perStepAdjustments();
    EXPECT_EQ(value(skaters[0][0], GAME_SCREENING), 2);
    EXPECT_EQ(value(skaters[0][1], GAME_SCREENING), 2);
    EXPECT_EQ(value(skaters[0][2], GAME_SCREENING), 7);

    // On special teams the defensive pass is not made.
    SetUp();
    sim.strengthSituation = STRENGTH_4_ON_4;
    giveForwardRole(1, 0, false, 20);
    skaters[0][2].GameAttributes[GAME_SCREENING] = 9;
    sim.perStepAdjustments();
    EXPECT_EQ(value(skaters[0][2], GAME_SCREENING), 9);
}

TEST_F(PerStepTest, GoaliePressureOnlyWithoutANetFrontDefenderInFront)
{
    giveForwardRole(1, 0, true, 0);
    giveForwardRole(1, 1, true, 0);
    sim.perStepAdjustments();
    EXPECT_EQ(value(goalies[0], GAME_REFLEXES), 9) << "once per pass";

    SetUp();
    giveForwardRole(1, 0, true, 0);
    giveForwardRole(0, 2, false, 20);
    sim.perStepAdjustments();
    EXPECT_EQ(value(goalies[0], GAME_REFLEXES), 10);
}

TEST_F(PerStepTest, EnforcersAndAgitatorsWorkOnBothBenches)
{
    giveForwardRole(1, 0, true, 9);
    giveForwardRole(0, 1, true, 3);
    sim.perStepAdjustments();
    EXPECT_EQ(value(skaters[0][3], GAME_BRAVERY), 9);
    EXPECT_EQ(value(skaters[0][3], GAME_HITTING), 8);  // one of them the step's fatigue
    EXPECT_EQ(value(skaters[1][3], GAME_BRAVERY), 11);
    EXPECT_EQ(value(skaters[1][3], GAME_HITTING), 10);
    EXPECT_EQ(value(skaters[1][0], GAME_BRAVERY), 10) << "not himself";
    EXPECT_EQ(value(skaters[1][4], GAME_TEMPERAMENT), 9);
    EXPECT_EQ(value(skaters[0][4], GAME_TEMPERAMENT), 10);

    // A fighter who has lost a fight in this game loses his aura.
    SetUp();
    giveForwardRole(1, 0, true, 10);
    SkaterGameLine fights;
    fights.fights = 2;
    fights.fightsWon = 1;
    skaters[1][0].AddSkaterGameStats(fights, &game);
    sim.perStepAdjustments();
    EXPECT_EQ(value(skaters[0][3], GAME_BRAVERY), 10);
}

TEST_F(PerStepTest, KeptRolePressureFollowsEveryChangeBetweenSteps)
{
    // What the pressure passes do is kept from one step to the next while nothing it was found from has changed:
    // each row changes one of those things between two steps, and the second step must press as things now stand.
    struct Row {
        const char* what;
        std::function<void()> set;     // the roles of the first step
        std::function<void()> change;  // what moves before the second
        std::function<uint16_t()> watched;
        int firstDrop, secondDrop;
    };
    PlayerRole* pressing = nullptr;  // the role whose pressure the row watches
    const auto away = [this](int slot, int index) {
        return [this, slot, index] { return value(skaters[0][slot], index); };
    };
    const auto enforcer = [&] { pressing = &giveForwardRole(1, 0, true, 9); };
    const Row rows[] = {
        {"nothing", enforcer, [] {}, away(3, GAME_BRAVERY), 1, 1},
        {"the role's id written", enforcer, [&] { pressing->id = 3; }, away(3, GAME_BRAVERY), 1, 0},
        {"another role in the slot's list", enforcer, [&] { giveForwardRole(1, 0, true, 3); }, away(3, GAME_BRAVERY),
         1, 0},
        {"the slot left empty", enforcer, [&] { sim.playersOnIce[1][0] = nullptr; }, away(3, GAME_BRAVERY), 1, 0},
        {"another opponent in a held slot", enforcer, [&] { sim.playersOnIce[0][3] = &bench[0]; },
         [this] { return value(bench[0], GAME_BRAVERY); }, 0, 1},
        {"the enforcer comes on again in another held slot: he does not raise himself",
         [&] {
             enforcer();
             sim.playersOnIce[1][5] = &bench[1];
         },
         [&] { sim.playersOnIce[1][5] = &skaters[1][0]; }, [this] { return value(skaters[1][0], GAME_BRAVERY); }, 0,
         0},
        {"the enforcer comes on for the other side in a held slot: he presses himself",
         [&] {
             enforcer();
             sim.playersOnIce[0][5] = &bench[0];
         },
         [&] { sim.playersOnIce[0][5] = &skaters[1][0]; }, [this] { return value(skaters[1][0], GAME_BRAVERY); }, 0,
         1},
        {"a fight lost", [&] { pressing = &giveForwardRole(1, 0, true, 10); },
         [&] {
             SkaterGameLine fights;
             fights.fights = 1;
             skaters[1][0].AddSkaterGameStats(fights, &game);
         },
         away(3, GAME_BRAVERY), 1, 0},
        {"a guard's id written: the goalie is screened",
         [&] {
             pressing = &giveForwardRole(0, 2, false, 5);  // the guard, not yet a net-front role
             giveForwardRole(1, 0, true, 0);
         },
         [&] { pressing->id = 20; }, [this] { return value(goalies[0], GAME_REFLEXES); }, 1, 0},
        {"play no longer even, the same roles on the ice",
         [&] {
             // The net-front role stands for both tactics of the slot and on the power play's first unit.
             pressing = &giveForwardRole(1, 0, true, 20);
             sim.unitRoles[1][ROLES_FORWARDS_DEFENSIVE].resize(12);
             sim.unitRoles[1][ROLES_FORWARDS_DEFENSIVE][0] = pressing;
             sim.unitRoles[1][ROLES_POWER_PLAY_5_ON_4] = QVector<PlayerRole*>(5);
             sim.unitRoles[1][ROLES_POWER_PLAY_5_ON_4][0] = pressing;
             sim.homeUnitCodes[UNIT_CODE_SPECIAL_FORWARDS] = 4;
             sim.homeUnitCodes[UNIT_CODE_SPECIAL_DEFENCE] = 29;
         },
         [&] { sim.strengthSituation = STRENGTH_5_ON_4; }, away(1, GAME_SCREENING), 2, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        sim.strengthSituation = STRENGTH_5_ON_5;
        m_roleCount = 0;
        row.set();
        const uint16_t first = row.watched();
        sim.perStepAdjustments();
        const uint16_t second = row.watched();
        EXPECT_EQ(first - second, row.firstDrop);
        row.change();
        sim.perStepAdjustments();
        EXPECT_EQ(second - row.watched(), row.secondDrop);
    }
}

TEST_F(PerStepTest, BraveryAndHittingEndAsThePassesOneByOneLeaveThem)
{
    // Home presses with one enforcer (slot 0), away with an enforcer (slot 1) and an unbeaten fighter (slot 2).
    // The home passes come first: a home player is raised by his side's presser unless he is the presser, then
    // lowered twice by the away pair (floor 1); an away player is lowered once and then raised by each away
    // presser but himself. Every start value from below the floor to the wrap of a rise, with the slots held by
    // five players, by six (an extra attacker), and with one player in two slots.
    const auto lowered = [](int value, int n) { return value < n + 1 ? 1 : value - n; };
    const auto raised = [](int value, int n) { return uint16_t(value + n); };
    enum Layout { FIVE, EXTRA_ATTACKER, TWO_SLOTS };
    const uint16_t starts[] = {0, 1, 2, 3, 4, 20, 65533, 65534, 65535};
    for (Layout layout : {FIVE, EXTRA_ATTACKER, TWO_SLOTS}) {
        for (uint16_t start : starts) {
            SCOPED_TRACE(testing::Message() << "layout " << int(layout) << ", start " << start);
            SetUp();
            m_roleCount = 0;
            sim.strengthSituation = STRENGTH_5_ON_5;
            giveForwardRole(1, 0, true, 9);
            giveForwardRole(0, 1, true, 9);
            giveForwardRole(0, 2, true, 10);
            if (layout == EXTRA_ATTACKER)
                sim.playersOnIce[0][5] = &bench[0];
            if (layout == TWO_SLOTS)
                sim.playersOnIce[0][5] = &skaters[0][4];
            for (int side : {0, 1}) {
                for (CPlayer* player : {&skaters[side][0], &skaters[side][1], &skaters[side][2], &skaters[side][3],
                                        &skaters[side][4], &bench[side]}) {
                    player->GameAttributes[GAME_BRAVERY] = start;
                    player->GameAttributes[GAME_HITTING] = start;
                }
            }
            // The step's fatigue takes one off hitting first (floor 1).
            const int hitting = lowered(start, 1);
            sim.perStepAdjustments();
            for (int slot = 0; slot < 5; ++slot) {
                const int rise = slot == 0 ? 0 : 1;
                EXPECT_EQ(value(skaters[1][slot], GAME_BRAVERY), lowered(raised(start, rise), 2)) << "home " << slot;
                EXPECT_EQ(value(skaters[1][slot], GAME_HITTING), lowered(raised(hitting, rise), 2)) << "home " << slot;
            }
            for (int slot = 0; slot < 4; ++slot) {
                const int rise = slot == 1 || slot == 2 ? 1 : 2;
                EXPECT_EQ(value(skaters[0][slot], GAME_BRAVERY), raised(lowered(start, 1), rise)) << "away " << slot;
                EXPECT_EQ(value(skaters[0][slot], GAME_HITTING), raised(lowered(hitting, 1), rise)) << "away " << slot;
            }
            CPlayer& last = skaters[0][4];
            if (layout == TWO_SLOTS) {
                // Tired and lowered once for each of his slots, then raised twice in each.
                EXPECT_EQ(value(last, GAME_BRAVERY), raised(lowered(lowered(start, 1), 1), 4));
                EXPECT_EQ(value(last, GAME_HITTING), raised(lowered(lowered(lowered(hitting, 1), 1), 1), 4));
            } else {
                EXPECT_EQ(value(last, GAME_BRAVERY), raised(lowered(start, 1), 2));
                EXPECT_EQ(value(last, GAME_HITTING), raised(lowered(hitting, 1), 2));
            }
            // The extra attacker's values move like any other slot's; off the ice nobody is pressed.
            const int benchBravery = layout == EXTRA_ATTACKER ? raised(lowered(start, 1), 2) : start;
            EXPECT_EQ(value(bench[0], GAME_BRAVERY), benchBravery);
            EXPECT_EQ(value(bench[1], GAME_BRAVERY), start);
        }
    }
}

TEST_F(PerStepTest, HandednessOfLinematesAndTheOpposingGoalie)
{
    struct Case {
        uint16_t centre, leftWing, rightWing, goalie;
        uint16_t leftOpen, rightOpen, leftAccuracy, rightAccuracy;
    } cases[] = {
        {SHOOTS_RIGHT, SHOOTS_LEFT, SHOOTS_LEFT, SHOOTS_NOT_SET, 11, 9, 10, 10},
        {SHOOTS_LEFT, SHOOTS_RIGHT, SHOOTS_RIGHT, SHOOTS_NOT_SET, 9, 11, 10, 10},
        {SHOOTS_NOT_SET, SHOOTS_RIGHT, SHOOTS_LEFT, SHOOTS_RIGHT, 10, 10, 11, 10},
        {SHOOTS_NOT_SET, SHOOTS_RIGHT, SHOOTS_LEFT, SHOOTS_LEFT, 10, 10, 10, 11},
    };
    for (const Case& c : cases) {
        SetUp();
        skaters[1][1].Shoots = c.centre;
        skaters[1][0].Shoots = c.leftWing;
        skaters[1][2].Shoots = c.rightWing;
        goalies[0].Shoots = c.goalie;
        sim.perStepAdjustments();
        SCOPED_TRACE(c.centre * 100 + c.goalie);
        EXPECT_EQ(value(skaters[1][0], GAME_GETTING_OPEN), c.leftOpen);
        EXPECT_EQ(value(skaters[1][2], GAME_GETTING_OPEN), c.rightOpen);
        EXPECT_EQ(value(skaters[1][0], GAME_SHOOTING_ACCURACY), c.leftAccuracy);
        EXPECT_EQ(value(skaters[1][2], GAME_SHOOTING_ACCURACY), c.rightAccuracy);
    }

    // Defenders on their off side shoot better and handle the puck a little worse, never below 1.
    SetUp();
    skaters[0][3].Shoots = SHOOTS_RIGHT;
    skaters[0][4].Shoots = SHOOTS_LEFT;
    skaters[0][4].GameAttributes[GAME_PUCKHANDLING] = 1;
    sim.perStepAdjustments();
    EXPECT_EQ(value(skaters[0][3], GAME_SHOOTING_ACCURACY), 11);
    EXPECT_EQ(value(skaters[0][3], GAME_PUCKHANDLING), 9);
    EXPECT_EQ(value(skaters[0][4], GAME_SHOOTING_ACCURACY), 11);
    EXPECT_EQ(value(skaters[0][4], GAME_PUCKHANDLING), 1);
}

TEST_F(PerStepTest, TeamMatesConvergeOnTheCaptainsDetermination)
{
    home.captain = skaters[1][1].id;
    skaters[1][1].GameAttributes[GAME_DETERMINATION] = 20;
    skaters[1][0].GameAttributes[GAME_DETERMINATION] = 12;
    skaters[1][2].GameAttributes[GAME_DETERMINATION] = 20;
    skaters[1][3].GameAttributes[GAME_DETERMINATION] = 19;
    skaters[1][4].GameAttributes[GAME_DETERMINATION] = 25;
    sim.perStepAdjustments();
    EXPECT_EQ(value(skaters[1][0], GAME_DETERMINATION), 14);
    sim.perStepAdjustments();
    EXPECT_EQ(value(skaters[1][0], GAME_DETERMINATION), 15);
    EXPECT_EQ(value(skaters[1][2], GAME_DETERMINATION), 20);
    EXPECT_EQ(value(skaters[1][3], GAME_DETERMINATION), 19) << "a gap of one gives nothing";
    EXPECT_EQ(value(skaters[1][4], GAME_DETERMINATION), 25) << "above the captain stays";
    EXPECT_EQ(value(bench[1], GAME_DETERMINATION), 10) << "only on the ice";

    // An alternate captain leads by a fifth, but only when there is no captain at all.
    SetUp();
    away.firstAlternateCaptain = skaters[0][1].id;
    skaters[0][1].GameAttributes[GAME_DETERMINATION] = 20;
    sim.perStepAdjustments();
    EXPECT_EQ(value(skaters[0][0], GAME_DETERMINATION), 12);

    SetUp();
    away.captain = bench[0].id;  // dressed but on the bench
    away.firstAlternateCaptain = skaters[0][1].id;
    skaters[0][1].GameAttributes[GAME_DETERMINATION] = 20;
    sim.perStepAdjustments();
    EXPECT_EQ(value(skaters[0][0], GAME_DETERMINATION), 10);
}
