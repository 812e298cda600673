// Tests of the game step: the clock texts, the clock, the step lines, the play step and the loose-puck contest,
// and the period, overtime and shoot-out flow.
#include "engine/on_ice_sort.h"
#include "engine/sim.h"
#include "foundation/random_generator.h"
#include "world/leagues/game.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"
#include "world/stat_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// Seeds the generator and refills its state, so the next draws are the seed's first ones.
void reseedGameStep(uint32_t seed)
{
    g_Random.seed(seed);
    g_Random.reload();
}

class GameStepTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reseedGameStep(77);
        sim.game = &game;
        sim.leagueRules = &rules;
        sim.textOn = false;
        rules.PeriodLength = 20;
        rules.LengthOvertime = 5;
        rules.LengthOvertimePO = 20;
        rules.OvertimeDraw = false;
        rules.OvertimeDrawPO = false;
        rules.PenaltyShots = 3;
        rules.PenaltyShotsPO = 0;
        game.m_nType = GAME_REGULAR_SEASON;
        game.m_nHomeGoals = 2;
        game.m_nAwayGoals = 2;
    }

    // One step at the end of the period's time.
    QStringList clockOutStep(int periodIndex)
    {
        sim.periodIndex = periodIndex;
        sim.clockSeconds = 0;
        return sim.gameStep();
    }

    // An away shooter against the home goalie, the shoot-out under way with the away side to shoot.
    void dressShootout(CPlayer& shooter, CPlayer& homeGoalie)
    {
        homeGoalie.Position = POSITION_GOALIE;
        shooter.Position = POSITION_CENTRE;
        shooter.GameIsHome = 0;
        game.m_lPlayers = {&shooter, &homeGoalie};
        sim.homeGoalie = &homeGoalie;
        sim.gameState = GAME_STATE_SHOOTOUT;
        sim.periodIndex = 4;
        sim.clockSeconds = 1;
        sim.homeShootsNext = false;
    }

    CSim sim;
    Game game;
    LeagueRules rules;
};

TEST_F(GameStepTest, ClockTextsAndElapsedSeconds)
{
    const struct {
        int clock;
        const char* text;
    } clocks[] = {{754, "12:34"}, {65, "1:05"}, {0, "0:00"}, {600, "10:00"}, {59, "0:59"}, {-1, "0:00"}};
    for (const auto& row : clocks) {
        sim.clockSeconds = row.clock;
        EXPECT_EQ(sim.clockText(), QString::fromLatin1(row.text)) << row.clock;
    }
    const char* labels[] = {"1", "2", "3", "OT", "SO", ""};
    for (int index = 0; index < 6; ++index) {
        sim.periodIndex = index;
        EXPECT_EQ(sim.periodLabel(), QString::fromLatin1(labels[index]));
    }

    EXPECT_EQ(sim.elapsedPeriodSeconds(754, 2), 446);
    EXPECT_EQ(sim.elapsedPeriodSeconds(0, 3), 1200);
    EXPECT_EQ(sim.elapsedPeriodSeconds(0, 4), 300);  // regular overtime of 5 minutes
    game.m_nType = GAME_PLAYOFFS;
    EXPECT_EQ(sim.elapsedPeriodSeconds(1200, 4), 0);
    EXPECT_EQ(sim.elapsedPeriodSeconds(754, 2), 446);  // the same regulation length as the clock
    game.m_nType = 7;
    EXPECT_EQ(sim.elapsedPeriodSeconds(754, 2), 0);
}

TEST_F(GameStepTest, ClockStopsAtZero)
{
    sim.clockSeconds = 5;
    sim.stepSeconds = 7;
    sim.advanceClock();
    EXPECT_EQ(sim.clockSeconds, 0);
    EXPECT_EQ(sim.stepSeconds, 5);

    sim.decidedClock = 30;
    sim.stepSeconds = 4;
    sim.advanceClock();
    EXPECT_EQ(sim.decidedClock, 26);
    EXPECT_EQ(sim.clockSeconds, 0);
}

TEST_F(GameStepTest, StepTextBecomesLines)
{
    const struct {
        const char* text;
        QStringList lines;
    } rows[] = {{"", {QString()}},
                {"one", {"one"}},
                {"a##b", {"a", "", "b"}},
                {"a#b#", {"a", "b", ""}},
                {"#x", {"", "x"}}};
    for (const auto& row : rows) {
        sim.stepLines.clear();
        sim.stepText = QString::fromUtf8(row.text);
        sim.splitStepText();
        EXPECT_EQ(sim.stepLines, row.lines) << row.text;
    }
}

// The step's text written piece by piece into its lines gives the lines of the whole text split at once, whatever
// the pieces are: empty ones, a lone '#', a line carried on from one piece into the next, more lines than the
// strings kept for them.
TEST_F(GameStepTest, StepTextWrittenInPiecesGivesTheLinesOfTheWholeText)
{
    const QStringList rows[] = {{},
                                {""},
                                {"", ""},
                                {"a", "b#c"},
                                {"#", "x"},
                                {"", "a#"},
                                {"a#", "#b"},
                                {"§§", "first line of a pass", "#", "§§", "the pass is lost"},
                                {"1#2#3#4#5#6#7#", "8#9#10#11", "", "#12"}};
    for (const QStringList& pieces : rows) {
        sim.stepLines.clear();
        sim.stepLineCount = 0;
        for (const QString& piece : pieces)
            sim.appendStepText(piece);
        sim.finishStepLines();
        const QString whole = pieces.join(QString());
        EXPECT_EQ(sim.stepLines, whole.isEmpty() ? QStringList{QString()} : whole.split(QLatin1Char('#')))
            << whole.toStdString();
    }
}

// The line breaks are found in blocks of characters: a '#' at any place of a text of any length, alone, doubled or
// after another one, breaks the text where QString::split breaks it.
TEST_F(GameStepTest, StepTextBreaksAtEveryPlaceOfAnyLength)
{
    for (int size = 1; size <= 41; ++size) {
        for (int at = 0; at < size; ++at) {
            for (int also : {-1, 0, at + 1, size - 1, at + 9, at + 17}) {
                QString text(size, QLatin1Char('x'));
                for (int i = 0; i < size; ++i)
                    text[i] = QChar(ushort('a' + i % 26));
                text[at] = QLatin1Char('#');
                if (also >= 0 && also < size)
                    text[also] = QLatin1Char('#');
                sim.stepLines.clear();
                sim.stepText = text;
                sim.splitStepText();
                EXPECT_EQ(sim.stepLines, text.split(QLatin1Char('#'))) << text.toStdString();
            }
        }
    }
}

// Each step's lines start empty, whatever the last step left and whether or not the caller kept a copy of them,
// and a copy the caller kept is never changed by a later step.
TEST_F(GameStepTest, EachStepStartsItsLinesAfreshAndLeavesAKeptCopyAlone)
{
    const QStringList left[] = {{}, {QString()}, {"a"}, {"a", "", "b"}};
    for (const QStringList& before : left) {
        for (bool kept : {false, true}) {
            sim.stepLines = before;
            if (!kept)
                sim.stepLines.detach();
            const QStringList copy = kept ? sim.stepLines : QStringList();
            game.m_nHomeGoals = 2;
            game.m_nAwayGoals = 2;
            EXPECT_EQ(clockOutStep(0), QStringList{"**That's the end of the first period"}) << before.size() << kept;
            if (kept) {
                EXPECT_EQ(copy, before);
            }
        }
    }
    // A faceoff with nobody on the ice writes nothing: with the lines dropped, none is left behind.
    sim.stepLines = QStringList{"old"};
    const QStringList kept = sim.stepLines;
    sim.gameState = GAME_STATE_FACEOFF;
    sim.clockSeconds = 600;
    sim.keepLines = false;
    EXPECT_TRUE(sim.gameStep().isEmpty());
    EXPECT_EQ(kept, QStringList{"old"});
}

// The engine's fixed phrases come translated as tr() gives them, the same string for the same phrase all game
// long; past the table's places (more phrases than the engine has) each is still given right, however many are
// asked for, and a new game starts the table anew.
TEST_F(GameStepTest, PhrasesAreTranslatedOncePerGameAndAlwaysRight)
{
    static char sources[300][12];
    for (int i = 0; i < 300; ++i)
        std::snprintf(sources[i], sizeof(sources[i]), "phrase %d", i);
    const QString& offside = sim.phrase("Offside!");
    EXPECT_EQ(offside, CSim::tr("Offside!"));
    EXPECT_EQ(&sim.phrase("Offside!"), &offside);
    for (int round = 0; round < 2; ++round) {
        for (const char* source : sources)
            EXPECT_EQ(sim.phrase(source), QString::fromLatin1(source)) << source;
    }
    // Two phrases past the table, held at once, stay each what it is.
    const QString& one = sim.phrase(sources[298]);
    const QString& two = sim.phrase(sources[299]);
    EXPECT_EQ(one, QStringLiteral("phrase 298"));
    EXPECT_EQ(two, QStringLiteral("phrase 299"));
    EXPECT_EQ(sim.phrase("Offside!"), CSim::tr("Offside!"));
    Game other;
    sim.game = &other;
    EXPECT_EQ(sim.phrase(sources[299]), QStringLiteral("phrase 299"));
    EXPECT_EQ(sim.phrase("Offside!"), CSim::tr("Offside!"));
}

TEST_F(GameStepTest, InjuryEventKindsOfTheActions)
{
    using namespace ActionKind;
    const struct {
        int32_t kind, outcome, expected;
        bool byResolver;
    } rows[] = {{Shot, SHOT_GOAL, 0, false},   {Shot, SHOT_SAVE, 3, false},     {Shot, SHOT_MISSED, 2, false},
                {Shot, SHOT_BLOCKED, 1, false}, {Shot, SHOT_REBOUND_WON, -1, false}, {Shot, SHOT_NONE, -1, false},
                {Fight, -1, 29, false},        {Giveaway, -1, 4, false},        {Takeaway, -1, 5, false},
                {Hit, -1, 6, false},           {NoAction, -1, -1, false},       {Offside, -1, 7, false},
                {FrozenPuck, -1, 9, false},    {PuckOverGlass, -1, 8, false},   {Icing, -1, 10, false},
                {Penalty, -1, -1, true},       {Pass, -1, -1, true},            {Move, -1, -1, true},
                {DumpIn, -1, -1, true},        {Clear, -1, -1, true},           {42, -1, -1, false}};
    for (const auto& row : rows) {
        EXPECT_EQ(CSim::injuryEventKindForAction(row.kind, row.outcome), row.expected) << row.kind;
        EXPECT_EQ(CSim::resolverSetsInjuryEventKind(row.kind), row.byResolver) << row.kind;
    }
    EXPECT_EQ(CSim::actionKindName(ActionKind::DumpIn), QStringLiteral("DUMP IN"));
    EXPECT_EQ(CSim::actionKindName(-1), QStringLiteral("LOOSE PUCK"));
}

TEST_F(GameStepTest, PlayStepDrawsInOrderAndKeepsTheClockAndKind)
{
    sim.gameState = GAME_STATE_PLAY;
    sim.clockSeconds = 100;
    sim.stepSeconds = 0;
    sim.tempoFactor = 1.0;
    // Nobody on the ice and even ratings: the in-game adjustments draw their pick, the action player draws his
    // table entry and the fallback; then comes the extra-second draw, then the action kind's two draws.
    reseedGameStep(3);
    for (int i = 0; i < 3; ++i)
        g_Random.rand();
    const bool extra = g_Random.rand() <= 0.15;
    reseedGameStep(3);
    const QStringList lines = sim.gameStep();
    EXPECT_EQ(lines, QStringList{QString()});
    EXPECT_EQ(sim.lastActionKind, sim.currentActionKind);
    EXPECT_GE(sim.currentActionKind, ActionKind::Shot);
    EXPECT_EQ(sim.stepSeconds, extra ? 1 : 0);
    EXPECT_EQ(sim.clockSeconds, 100 - sim.stepSeconds);
}

class LoosePuckTest : public GameStepTest
{
protected:
    void SetUp() override
    {
        GameStepTest::SetUp();
        sim.gameState = GAME_STATE_PLAY;
        sim.clockSeconds = 300;
        sim.stepSeconds = 0;
        sim.loosePuck = true;
        sim.possessionSide = SIDE_HOME;
        sim.currentZone = 17;
        sim.currentActionKind = ActionKind::Pass;
        sim.lastActionKind = ActionKind::Pass;
        for (CPlayer& player : players)
            for (int a = 0; a < GAME_ATTRIBUTE_COUNT; ++a)
                player.GameAttributes[a] = 10;
    }
    CPlayer players[4];
};

TEST_F(LoosePuckTest, NobodyOnTheIceLeavesThePuckLoose)
{
    sim.playersOnIce[SIDE_HOME][1] = &players[0];
    sim.playerZones[SIDE_HOME][1] = 17;
    sim.gameStep();
    EXPECT_TRUE(sim.loosePuck);
    EXPECT_EQ(sim.stepSeconds, 2);
    EXPECT_EQ(sim.clockSeconds, 298);
    // The previous action stands, so the recovery text follows the action that set the puck loose.
    EXPECT_EQ(sim.currentActionKind, ActionKind::Pass);
    EXPECT_EQ(sim.lastActionKind, ActionKind::Pass);
}

TEST_F(LoosePuckTest, StrongAttackerNeverLeavesItLoose)
{
    // Attacker in the zone, defender two zones away (nearest player, factor 0.5): scores 99 and 1.
    for (int a = 0; a < GAME_ATTRIBUTE_COUNT; ++a)
        players[0].GameAttributes[a] = 40;
    sim.playersOnIce[SIDE_HOME][1] = &players[0];
    sim.playerZones[SIDE_HOME][1] = 17;
    sim.playersOnIce[SIDE_AWAY][3] = &players[1];
    sim.playerZones[SIDE_AWAY][3] = 2;
    sim.stepOnIce[SIDE_HOME].append(&players[0]);
    int defenceWins = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        reseedGameStep(seed);
        sim.loosePuck = true;
        sim.possessionSide = SIDE_HOME;
        sim.currentZone = 17;
        sim.clockSeconds = 300;
        sim.stepSeconds = 0;
        sim.puckCarrier = nullptr;
        sim.lastPasser = nullptr;
        sim.gameStep();
        ASSERT_FALSE(sim.loosePuck) << seed;
        ASSERT_NE(sim.injuryEventKind, 25);
        if (sim.injuryEventKind == 23) {
            ++defenceWins;
            EXPECT_EQ(sim.puckCarrier, &players[1]);
            EXPECT_EQ(sim.possessionSide, SIDE_AWAY);
            EXPECT_EQ(sim.currentZone, 8);  // mirrored
        } else {
            EXPECT_EQ(sim.injuryEventKind, 24);
            EXPECT_EQ(sim.puckCarrier, &players[0]);
            EXPECT_EQ(sim.possessionSide, SIDE_HOME);
            EXPECT_EQ(sim.currentZone, 17);
            EXPECT_EQ(sim.lastPasser, &players[0]);  // the only skater of the list
        }
    }
    EXPECT_LE(defenceWins, 3);
}

// The picker's way of finding each side's man for the loose puck: the players in the puck's zone, else around it,
// listed and put in picker order, the first of them taken; the nearest player when nobody is close.
CPlayer* pickedContender(CSim& sim, int side, std::vector<const CPlayer*>& keyed)
{
    OnIceList inZone, around;
    sim.playersInAndAround(side, sim.currentZone, inZone, around);
    if (inZone.isEmpty() && around.isEmpty())
        return sim.nearestPlayer(side, sim.currentZone);
    OnIceList group = inZone.isEmpty() ? around : inZone;
    for (CPlayer* player : group) {
        player->pickKey = player->GameAttributes[GAME_SPEED] + player->GameAttributes[GAME_ACCELERATION];
        keyed.push_back(player);
    }
    engine::sortBySortKeysDesc(group);
    return group.first();
}

TEST_F(LoosePuckTest, EachSideSendsTheFirstOfItsFastestPlayersNearThePuck)
{
    // Scattered lines-up with many equal speeds, equal tie keys and players spread over the puck's zone, the zones
    // around it and further away: whoever takes the puck is the man the picker would send, and exactly the
    // players the picker looks at get their picker keys.
    std::mt19937 pick(4242u);
    CPlayer skaters[2][CSim::kOnIceSlots];
    int checked = 0;
    for (int round = 0; round < 1500; ++round) {
        sim.currentZone = 1 + int(pick() % 24);
        for (int side = 0; side < 2; ++side) {
            sim.stepOnIce[side].clear();
            for (int slot = 0; slot < CSim::kOnIceSlots; ++slot) {
                CPlayer& player = skaters[side][slot];
                for (int a = 0; a < GAME_ATTRIBUTE_COUNT; ++a)
                    player.GameAttributes[a] = uint16_t(pick() % 3);
                player.pickTieKey = int32_t(pick() % 2);
                // Now and then in the puck's zone, mostly in one of the first two zones next to it (so that
                // equal players share a zone), else further away or off the grid.
                std::vector<int> next;
                for (int z = 1; z <= CSim::kZoneCount && next.size() < 2; ++z)
                    if (CSim::isAdjacent(sim.currentZone, z))
                        next.push_back(z);
                const int near = int(pick() % 10);
                sim.playerZones[side][slot] =
                    uint16_t(near == 0   ? sim.currentZone
                             : near <= 6 ? next[pick() % next.size()]
                             : near == 7 ? 1 + int(pick() % 24)
                             : near == 8 ? 0
                                         : 25);
                sim.playersOnIce[side][slot] = pick() % 6 == 0 ? nullptr : &player;
                if (sim.playersOnIce[side][slot])
                    sim.stepOnIce[side].append(&player);
            }
        }
        std::vector<const CPlayer*> keyed;
        CPlayer* const attacker = pickedContender(sim, SIDE_HOME, keyed);
        CPlayer* const defender = pickedContender(sim, SIDE_AWAY, keyed);
        for (auto& side : skaters)
            for (CPlayer& player : side)
                player.pickKey = -7;

        reseedGameStep(uint32_t(round + 1));
        sim.loosePuck = true;
        sim.stepPossession = sim.possessionSide = SIDE_HOME;
        sim.puckCarrier = nullptr;
        sim.lastPasser = &players[3];  // no last passer to choose: only the contest keys the players
        sim.injuryEventKind = -1;
        const int zoneBefore = sim.currentZone;
        sim.loosePuckContest();
        if (sim.injuryEventKind == 24) {
            EXPECT_EQ(sim.puckCarrier, attacker) << "round " << round;
            ++checked;
        } else if (sim.injuryEventKind == 23) {
            EXPECT_EQ(sim.puckCarrier, defender) << "round " << round;
            ++checked;
        }
        if (!attacker || !defender) {
            EXPECT_TRUE(sim.loosePuck) << "round " << round;
        }
        for (auto& side : skaters) {
            for (const CPlayer& player : side) {
                const bool wasKeyed = std::find(keyed.begin(), keyed.end(), &player) != keyed.end();
                EXPECT_EQ(player.pickKey,
                          wasKeyed ? player.GameAttributes[GAME_SPEED] + player.GameAttributes[GAME_ACCELERATION] : -7)
                    << "round " << round << ", zone " << zoneBefore;
            }
        }
    }
    EXPECT_GT(checked, 1000);
}

TEST_F(GameStepTest, RegulationEndsLevelWithoutOvertime)
{
    rules.LengthOvertime = 0;
    const QStringList lines = clockOutStep(2);
    EXPECT_EQ(lines, (QStringList{"**The game is over", "**The final score is 2 - 2"}));
    EXPECT_EQ(sim.clockSeconds, -1);
}

TEST_F(GameStepTest, PeriodsFollowOneAnother)
{
    const QStringList lines = clockOutStep(0);
    EXPECT_EQ(lines, QStringList{"**That's the end of the first period"});
    EXPECT_EQ(sim.periodIndex, 1);
    EXPECT_EQ(sim.clockSeconds, 1200);
    EXPECT_EQ(sim.periodSeconds, 1200);
    EXPECT_EQ(sim.gameState, GAME_STATE_PERIOD_START);

    // The next step opens the period at centre ice and calls a faceoff; it takes no time.
    sim.fullChangeDue = false;
    sim.currentZone = 3;
    game.m_nHomeGoals = 3;
    game.m_nAwayGoals = 1;
    const QStringList start = sim.gameStep();
    ASSERT_EQ(start.size(), 1);
    EXPECT_EQ(start[0], QStringLiteral("**We are back for the second period. The home-team  lead the  3 - 1"));
    EXPECT_EQ(sim.currentZone, 11);
    EXPECT_TRUE(sim.fullChangeDue);
    EXPECT_EQ(sim.gameState, GAME_STATE_FACEOFF);
    EXPECT_EQ(sim.clockSeconds, 1200);
}

TEST_F(GameStepTest, TieAfterRegulationGoesToOvertime)
{
    QStringList lines = clockOutStep(2);
    EXPECT_EQ(lines, QStringList{"**The game is tied and we go to overtime"});
    EXPECT_EQ(sim.periodIndex, 3);
    EXPECT_EQ(sim.clockSeconds, 300);
    EXPECT_EQ(sim.overtimeCount, 1);
    EXPECT_EQ(sim.gameState, GAME_STATE_PERIOD_START);

    sim.overtimeSkaters = 4;
    lines = sim.gameStep();
    EXPECT_EQ(lines, QStringList{"**We are back for Overtime. The game is tied at 2"});
    EXPECT_EQ(sim.strengthSituation, STRENGTH_4_ON_4);

    // A different score at the end of regulation ends the game.
    game.m_nHomeGoals = 3;
    sim.gameState = GAME_STATE_PLAY;
    lines = clockOutStep(2);
    EXPECT_EQ(lines, (QStringList{"**The game is over", "**The final score is 3 - 2 for "}));
}

TEST_F(GameStepTest, OvertimeEndsByTheRuleSet)
{
    // Regular rules, no tie allowed, three shoot-out rounds: announcement, then the shoot-out.
    sim.gameState = GAME_STATE_PLAY;
    QStringList lines = clockOutStep(3);
    EXPECT_EQ(lines, (QStringList{"**The overtime is over!", "**The final score is 2 - 2.", "**We go to the shootout."}));
    EXPECT_EQ(sim.gameState, GAME_STATE_SHOOTOUT_DUE);
    lines = sim.gameStep();
    EXPECT_EQ(lines, QStringList{"**The game will be decided in a shootout."});
    EXPECT_EQ(sim.clockSeconds, 1);
    EXPECT_EQ(sim.gameState, GAME_STATE_SHOOTOUT);
    EXPECT_EQ(sim.periodIndex, 4);
    EXPECT_TRUE(sim.wentToShootout);

    // A tie may stand: over, whatever the shoot-out rounds.
    rules.OvertimeDraw = true;
    sim.gameState = GAME_STATE_PLAY;
    EXPECT_EQ(clockOutStep(3).first(), QStringLiteral("**The game is over"));
    EXPECT_EQ(sim.clockSeconds, -1);

    // No tie and no shoot-out: overtime goes on.
    rules.OvertimeDraw = false;
    rules.PenaltyShots = 0;
    sim.gameState = GAME_STATE_PLAY;
    sim.overtimeCount = 1;
    EXPECT_EQ(clockOutStep(3), QStringList{"**The game is still tied and we continue overtime"});
    EXPECT_EQ(sim.overtimeCount, 2);
    EXPECT_EQ(sim.clockSeconds, 300);

    // Playoff rules with shoot-out rounds: one line and the first attempt is next.
    game.m_nType = GAME_PLAYOFFS;
    rules.PenaltyShotsPO = 3;
    sim.gameState = GAME_STATE_PLAY;
    EXPECT_EQ(clockOutStep(3), QStringList{"**Overtime is over, we go into the Shutout!"});
    EXPECT_EQ(sim.gameState, GAME_STATE_SHOOTOUT);

    // Playoff rules without rounds: another overtime of the playoff length.
    rules.PenaltyShotsPO = 0;
    sim.gameState = GAME_STATE_PLAY;
    EXPECT_EQ(clockOutStep(3), QStringList{"**The game is still tied and we continue overtime"});
    EXPECT_EQ(sim.clockSeconds, 1200);
}

TEST_F(GameStepTest, TotalGoalRounds)
{
    game.m_nHomeGoals = 1;
    game.m_nAwayGoals = 1;
    sim.homeAggregateGoals = 3;
    sim.awayAggregateGoals = 2;
    EXPECT_EQ(clockOutStep(2), (QStringList{"**The game is over", "**The final score is 1 - 1"}));

    sim.homeAggregateGoals = 2;
    sim.clockSeconds = 0;
    EXPECT_EQ(clockOutStep(2), QStringList{"**The game is tied and we go to overtime"});
    EXPECT_EQ(sim.clockSeconds, 1200);  // the playoff overtime length, whatever the game type

    sim.homeAggregateGoals = sim.awayAggregateGoals = -1;
    sim.firstLegOfTotalGoals = true;
    EXPECT_EQ(clockOutStep(2).first(), QStringLiteral("**The game is over"));
}

TEST_F(GameStepTest, ShootoutDecision)
{
    const struct {
        int hG, aG, hA, aA, rounds;
        bool homeNext, decided;
    } rows[] = {
        {2, 0, 2, 2, 3, true, true},    // 2 > 0 + 1 after the away team's second attempt
        {2, 0, 2, 1, 3, false, false},  // the away team still has two attempts
        {1, 1, 3, 3, 3, true, false},   // level after three rounds: pairs go on
        {2, 1, 4, 4, 3, true, true},    // the first pair with different results
        {2, 1, 4, 3, 3, false, false},  // the away team still answers
        {1, 0, 1, 1, 0, true, true},    // All-Star: sudden death from the first pair
        {0, 0, 1, 1, 0, true, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CSim::shootoutDecided(row.hG, row.aG, row.hA, row.aA, row.rounds, row.homeNext), row.decided)
            << row.hG << row.aG << row.hA << row.aA;
}

TEST_F(GameStepTest, DecidedShootoutAddsTheWinnersGoalAndEndsTheGame)
{
    CPlayer shooter;
    CPlayer homeGoalie;
    dressShootout(shooter, homeGoalie);
    sim.homeShootoutGoals = 2;
    sim.homeShootoutAttempts = 3;
    sim.awayShootoutAttempts = 2;
    sim.gameStep();
    EXPECT_TRUE(shooter.tookShootoutAttempt);
    EXPECT_EQ(sim.awayShootoutAttempts, 3);
    EXPECT_EQ(sim.gameState, GAME_STATE_SHOOTOUT_DECIDED);
    EXPECT_EQ(sim.clockSeconds, 0);
    EXPECT_EQ(game.m_nHomeGoals, 3);
    EXPECT_EQ(sim.winningGoalie, &homeGoalie);
    EXPECT_EQ(sim.shootoutLossGoalie, nullptr);
    ASSERT_EQ(game.m_lEvents.size(), 1);
    EXPECT_EQ(game.m_lEvents[0]->m_nPeriod, 5);

    const QStringList lines = sim.gameStep();
    EXPECT_EQ(lines, (QStringList{"**The game is over", "**The final score is 3 - 2 for "}));
    EXPECT_EQ(sim.clockSeconds, -1);
    qDeleteAll(game.m_lEvents);
    game.m_lEvents.clear();
}

TEST_F(GameStepTest, ShootoutAttemptCountsInTheShootersLines)
{
    // Two attempts of the same shooter: each counts once, and a goal counts only with a scoring event.
    CPlayer shooter;
    CPlayer homeGoalie;
    dressShootout(shooter, homeGoalie);
    shooter.id = 7;
    homeGoalie.id = 8;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        sim.gameState = GAME_STATE_SHOOTOUT;
        sim.homeShootsNext = false;
        sim.homeShootoutAttempts = sim.awayShootoutAttempts = 0;
        sim.homeShootoutGoals = sim.awayShootoutGoals = 0;
        shooter.tookShootoutAttempt = false;
        sim.gameStep();
        ASSERT_EQ(game.m_lEvents.size(), attempt);
    }
    int goals = 0;
    for (const GameEvent* event : game.m_lEvents) {
        goals += event->m_nKind == 2 ? 1 : 0;
        // The attempt names the goalie who faced it, so that a saved one reads as his save.
        EXPECT_EQ(event->m_iGoalieId, 8);
        EXPECT_EQ(event->m_iPlayer1, 7);
    }
    ASSERT_NE(shooter.GameSkaterLine, nullptr);
    EXPECT_EQ(shooter.GameSkaterLine->extraCountersA[1], 2);
    EXPECT_EQ(shooter.GameSkaterLine->extraCountersA[0], goals);
    ASSERT_NE(shooter.GameSkaterSeasonLine, nullptr);
    EXPECT_EQ(shooter.GameSkaterSeasonLine->extraCountersA[1], 2);
    EXPECT_EQ(shooter.GameSkaterSeasonLine->extraCountersA[0], goals);
    EXPECT_EQ(shooter.GameSkaterLine->goals, 0);  // a shoot-out goal is not a goal of the game's statistics
    qDeleteAll(game.m_lEvents);
    game.m_lEvents.clear();
}

}  // namespace
