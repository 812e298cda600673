// Setting up a game: the starting goalie, game-day form, tactic familiarity and a whole prepared and
// initialised game on the fixture world.
#include "engine/tactic.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "world/leagues/game.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Makes the simulation object the program-wide one for the test (the players' game preparation reads it).
struct ScopedSim
{
    // Members are built in the order they are declared, so sim is complete before previous takes
    // the old pointer and the global is switched. The destructor puts that pointer back, which
    // lets one ScopedSim live inside another's scope.
    ScopedSim() : previous(g_CSim) { g_CSim = &sim; }
    ~ScopedSim() { g_CSim = previous; }
    CSim sim;
    CSim* previous;
};

// A human general manager who coaches and sets his own line-ups, added to the staff list.
struct ScopedHumanManager
{
    // The manager is created by his member initialiser before this body runs. The club refers to
    // him by his index in g_PersonalList, so he must be appended first, and the index holds only
    // as long as nobody ahead of him is removed from the list.
    explicit ScopedHumanManager(CTeam* team)
    {
        manager->humanManager = true;
        manager->job = JOB_GM_HEAD_COACH;
        manager->aiLineups = false;
        g_PersonalList.append(manager.get());
        team->generalManagerId = g_PersonalList.size() - 1;
        team->humanTeam = true;
        owner = team;
    }
    ~ScopedHumanManager()
    {
        // The list holds a plain pointer, so the manager is taken out here, before his unique_ptr
        // frees him. The club goes back to having no manager and being run by the computer, which
        // is the state this helper expects to find it in.
        g_PersonalList.removeAll(manager.get());
        owner->generalManagerId = -1;
        owner->humanTeam = false;
    }
    std::unique_ptr<CPersonal> manager = std::make_unique<CPersonal>();
    CTeam* owner = nullptr;
};

// Goalie A is in the first slot and is the regular starter, B is in the second. The case names one
// setting to switch on and the figures it compares; expectSecondStarts tells whether B should take
// the start from A.
struct GoalieCase
{
    const char* name;
    int weight;           // position in the goalie start settings
    uint16_t weightValue;
    uint16_t fitnessA, fitnessB;
    uint16_t streakA, streakB;
    uint16_t missedB;
    bool humanWithOwnLineups;
    bool expectSecondStarts;
};

TEST(StartingGoalieChoice, FollowsTheWeightedSettings)
{
    // The last row repeats the figures of the first, a starter at 20 against a backup at 100, but
    // with a human who sets his own line-ups. The tired starter then plays all the same, so the
    // difference comes from the manager alone.
    const GoalieCase cases[] = {
        {"best rested: the tired starter sits", 1, 4, 20, 100, 0, 0, 0, false, true},
        {"best rested: the fresh starter plays", 1, 4, 100, 20, 0, 0, 0, false, false},
        {"hottest goalie", 0, 4, 100, 100, 0, 5, 0, false, true},
        {"backup overdue", 5, 4, 100, 100, 0, 0, 10, false, true},
        {"human line-ups without the option keep slot order", 1, 4, 20, 100, 0, 0, 0, true, false},
    };
    rkv_test::FixtureWorld world(2);
    world.generateRosters();
    CTeam* team = world.teams[0];
    QList<CPlayer*> goalies;
    for (CPlayer* player : world.rosterOf(team))
        if (player->Position == POSITION_GOALIE)
            goalies.append(player);
    ASSERT_GE(goalies.size(), 2);
    CPlayer* a = goalies[0];
    CPlayer* b = goalies[1];
    // The slots hold player ids, not pointers. Slot 0 is what chooseStartingGoalie falls back on
    // when nothing speaks for the other goalie.
    team->lines.lists[TeamLineSet::Goalies][0] = a->id;
    team->lines.lists[TeamLineSet::Goalies][1] = b->id;

    for (const GoalieCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All settings but the tested one are zero, so a single rule decides the case. With more
        // than one weight set, the choice could depend on the draws and the fixed expectation
        // would fail for some seeds.
        std::fill(std::begin(team->goalieRotationSettings), std::end(team->goalieRotationSettings), uint16_t(0));
        team->goalieRotationSettings[c.weight] = c.weightValue;
        a->Fitness = c.fitnessA;
        b->Fitness = c.fitnessB;
        a->StreakCounter = c.streakA;
        b->StreakCounter = c.streakB;
        a->StoredValueA = 0;
        b->StoredValueA = c.missedB;
        // Declared inside the loop, so that the human manager goes at the end of his case and the
        // next one would again find a computer club.
        std::unique_ptr<ScopedHumanManager> human;
        if (c.humanWithOwnLineups) {
            human = std::make_unique<ScopedHumanManager>(team);
            if (g_GameSettings)
                g_GameSettings->goalie_start = false;
        }
        // Twenty seeds show that the outcome follows from the settings and not from a lucky draw.
        // Each seed gets a new simulation object, so no goalie chosen earlier is still set.
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            g_Random.seed(seed);
            ScopedSim scoped;
            scoped.sim.homeTeam = team;
            scoped.sim.chooseStartingGoalie(true);
            EXPECT_EQ(scoped.sim.homeGoalie, c.expectSecondStarts ? b : a);
            // The goalie who does not start must end up as the backup, so a swap has to change
            // both pointers and not leave one man in both places.
            EXPECT_EQ(scoped.sim.homeBackupGoalie, c.expectSecondStarts ? a : b);
        }
    }
}

// A computer club's far weaker goalie, favoured by his streak, starts only while the better one is tired.
TEST(StartingGoalieChoice, AFarWeakerGoalieStartsOnlyToRestTheBetterOne)
{
    rkv_test::FixtureWorld world(2);
    world.generateRosters();
    CTeam* team = world.teams[0];
    QList<CPlayer*> goalies;
    for (CPlayer* player : world.rosterOf(team))
        if (player->Position == POSITION_GOALIE)
            goalies.append(player);
    ASSERT_GE(goalies.size(), 2);
    CPlayer* better = goalies[0];
    CPlayer* weaker = goalies[1];
    team->lines.lists[TeamLineSet::Goalies][0] = better->id;
    team->lines.lists[TeamLineSet::Goalies][1] = weaker->id;
    std::fill(std::begin(team->goalieRotationSettings), std::end(team->goalieRotationSettings), uint16_t(0));
    // Only this setting has a weight, and the streaks of 0 and 5 favour the weaker goalie in all
    // cases. When the better one starts anyway, it is the gap in ability that has overruled the
    // setting.
    team->goalieRotationSettings[0] = 4;  // the hottest goalie
    better->StreakCounter = 0;
    weaker->StreakCounter = 5;
    better->StoredValueA = weaker->StoredValueA = 0;
    weaker->Fitness = 100;
    // A gap of 2.0 keeps the weaker goalie out while the better one is at 100, but not once he is
    // down to 60. A gap of 0.5 is small enough for the streak to decide, even with a fresh
    // starter. The abilities are worked out from the better goalie, whose own value the loop
    // leaves alone.
    const struct
    {
        double weakerAbility;
        uint16_t betterFitness;
        bool weakerStarts;
    } cases[] = {{better->Ability - 2.0, 100, false}, {better->Ability - 2.0, 60, true}, {better->Ability - 0.5, 100, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "weaker " << c.weakerAbility << ", better's fitness " << c.betterFitness);
        better->ScoutingError = weaker->ScoutingError = 0;
        weaker->Ability = c.weakerAbility;
        better->Fitness = c.betterFitness;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            g_Random.seed(seed);
            ScopedSim scoped;
            scoped.sim.homeTeam = team;
            scoped.sim.chooseStartingGoalie(true);
            EXPECT_EQ(scoped.sim.homeGoalie, c.weakerStarts ? weaker : better);
        }
    }
}

TEST(StartingGoalieChoice, EqualWeightsSplitTheStartsByTheDraws)
{
    rkv_test::FixtureWorld world(2);
    world.generateRosters();
    CTeam* team = world.teams[0];
    QList<CPlayer*> goalies;
    for (CPlayer* player : world.rosterOf(team))
        if (player->Position == POSITION_GOALIE)
            goalies.append(player);
    ASSERT_GE(goalies.size(), 2);
    team->lines.lists[TeamLineSet::Goalies][0] = goalies[0]->id;
    team->lines.lists[TeamLineSet::Goalies][1] = goalies[1]->id;
    // With all settings at zero nothing favours either goalie, and only the draws are left to
    // decide.
    std::fill(std::begin(team->goalieRotationSettings), std::end(team->goalieRotationSettings), uint16_t(0));
    g_Random.seed(7);
    ScopedSim scoped;
    scoped.sim.homeTeam = team;
    int secondStarts = 0;
    // One seed and one simulation serve all 2,000 choices, since the spread is what is measured
    // here. Nobody plays in between, so fitness and streaks do not change. The limits below stand
    // for 40 and 50 per cent of the starts.
    for (int game = 0; game < 2000; ++game) {
        scoped.sim.chooseStartingGoalie(true);
        secondStarts += scoped.sim.homeGoalie == goalies[1] ? 1 : 0;
    }
    // Ties keep the regular starter, so the backup starts a little under half of the games.
    EXPECT_GT(secondStarts, 800);
    EXPECT_LT(secondStarts, 1000);
}

// Counts the games in which applyGameDayForm changed something. The copies are set back to 10
// before each game, so that bad days do not add up and one change is enough to recognise one.
int badDays(CSim& sim, CPlayer& player, uint16_t consistency, int games)
{
    int count = 0;
    for (int i = 0; i < games; ++i) {
        std::fill(std::begin(player.GameAttributes), std::end(player.GameAttributes), uint16_t(10));
        player.GameAttributes[GAME_CONSISTENCY] = consistency;
        sim.applyGameDayForm(&player);
        bool changed = false;
        // Only the attributes ahead of GAME_BIG_GAMES are compared. Consistency must not be among
        // them: it is set to a value other than 10 above, and each game would then count as a bad
        // day.
        for (int a = 0; a < GAME_BIG_GAMES; ++a)
            changed = changed || player.GameAttributes[a] != 10;
        count += changed ? 1 : 0;
    }
    return count;
}

TEST(GameDayForm, BadDaysFollowConsistencyAndPreSeason)
{
    g_Random.seed(20200815);
    CSim sim;
    Game game;
    game.m_nType = GAME_REGULAR_SEASON;
    sim.game = &game;
    CPlayer player;
    // With 4,000 games the limits for a Consistency of 20 are 120 and 280 bad days, around one
    // game in twenty. A Consistency of 1 must give more than 3,760. The limits are wide enough for
    // chance but keep the cases far apart.
    const int games = 4000;
    const int steady = badDays(sim, player, 20, games);
    EXPECT_GT(steady, games * 3 / 100);
    EXPECT_LT(steady, games * 7 / 100);
    EXPECT_GT(badDays(sim, player, 1, games), games * 94 / 100);
    // In pre-season a Consistency of 20 counts as 6: bad days in about three games of four.
    game.m_nType = GAME_PRESEASON;
    const int preseason = badDays(sim, player, 20, games);
    EXPECT_GT(preseason, games * 70 / 100);
    EXPECT_LT(preseason, games * 80 / 100);
}

TEST(GameDayForm, NeverGoesBelowOneOrLiftsAggressionAboveTwenty)
{
    g_Random.seed(99);
    CSim sim;
    CPlayer player;
    for (int i = 0; i < 500; ++i) {
        // Everything starts at the floor of 1, where any lowering would show, and Aggression at
        // its ceiling of 20, where any raising would. A Consistency of 1 makes nearly all of the
        // 500 games bad days, so both limits are put to the test often.
        std::fill(std::begin(player.GameAttributes), std::end(player.GameAttributes), uint16_t(1));
        player.GameAttributes[GAME_AGGRESSION] = 20;
        player.GameAttributes[GAME_CONSISTENCY] = 1;
        sim.applyGameDayForm(&player);
        for (int a = 0; a < GAME_ATTRIBUTE_COUNT; ++a)
            ASSERT_GE(player.GameAttributes[a], 1) << a;
        ASSERT_EQ(player.GameAttributes[GAME_AGGRESSION], 20);
    }
}

TEST(GameDayForm, OnlyTheGameDayCopiesChange)
{
    g_Random.seed(5);
    CSim sim;
    CPlayer player;
    // The player's own attributes and the game-day copies start with the same 12. After a hundred
    // games with the poorest Consistency the copies may have moved, but a change written back to
    // the player himself would show in the two checks below.
    player.Passing = 12;
    player.Acceleration = 12;
    for (int i = 0; i < 100; ++i) {
        std::fill(std::begin(player.GameAttributes), std::end(player.GameAttributes), uint16_t(12));
        player.GameAttributes[GAME_CONSISTENCY] = 1;
        sim.applyGameDayForm(&player);
    }
    EXPECT_EQ(player.Passing, 12);
    EXPECT_EQ(player.Acceleration, 12);
}

// The gap tells how far a team is from knowing a tactic: 0 is full knowledge and 100 none. The
// tests call updateTacticFamiliarity as after a game and follow the gaps. The flag marks the
// tactics used last time, and that is what makes a tactic new or not.
class TacticFamiliarityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 4; ++i)
            tactics[i].id = i;
        team = world.teams[0];
        // The team plays tactics 0 and 1. It has none for the power play or the penalty kill, so
        // the update must also cope with a null tactic.
        team->offenceTactic = &tactics[0];
        team->defenceTactic = &tactics[1];
        team->powerPlayTactic = nullptr;
        team->penaltyKillTactic = nullptr;
        team->tacticFamiliarity.clear();
        // Each entry stands for one situation: 0 is played with room to improve, 1 is played and
        // almost fully known, 2 is unused and at the cap, and 3 was used last game but is not used
        // now.
        const uint16_t gaps[4] = {10, 1, 100, 50};
        const bool used[4] = {true, true, false, true};
        for (int i = 0; i < 4; ++i) {
            TacticFamiliarity entry;
            entry.tacticId = i;
            entry.gap = gaps[i];
            entry.flag = used[i];
            team->tacticFamiliarity.append(entry);
        }
        game.m_nType = GAME_REGULAR_SEASON;
        scoped.sim.game = &game;
    }

    // Looks the entry up by position, which works because SetUp appends the entries in the order
    // of their tactic ids.
    uint16_t gap(int id) const { return team->tacticFamiliarity[id].gap; }

    rkv_test::FixtureWorld world{2};
    CTactic tactics[4];
    CTeam* team = nullptr;
    Game game;
    ScopedSim scoped;
};

TEST_F(TacticFamiliarityTest, GrowsWithPlayAndFadesWithoutIt)
{
    // Without a human manager the update would leave all the gaps as they are, as
    // ComputerRunTeamsAreLeftAlone shows.
    ScopedHumanManager human(team);
    EXPECT_FALSE(team->IsNewTactic(0));
    EXPECT_FALSE(team->IsNewTactic(42));  // unknown tactics are never new
    scoped.sim.updateTacticFamiliarity(team);
    EXPECT_EQ(gap(0), 8);
    EXPECT_EQ(gap(1), 0);    // 1 becomes 0 in a regular game
    EXPECT_EQ(gap(2), 100);  // already at the cap without a head coach
    // Tactic 3 is not played in this game, so it fades by one, from 50 to 51, and loses its flag.
    // From then on it counts as new if the team goes back to it.
    EXPECT_EQ(gap(3), 51);
    EXPECT_TRUE(team->tacticFamiliarity[0].flag);
    EXPECT_FALSE(team->tacticFamiliarity[3].flag);

    game.m_nType = GAME_PRESEASON;
    scoped.sim.updateTacticFamiliarity(team);
    // A pre-season game teaches more: tactic 0 goes from 8 to 4, while the regular game took it
    // only from 10 to 8. Tactic 1 is already at 0 and stays there.
    EXPECT_EQ(gap(0), 4);
    EXPECT_EQ(gap(1), 0);
}

TEST_F(TacticFamiliarityTest, ReactsToAChangedTactic)
{
    ScopedHumanManager human(team);
    // The first update is needed to make tactic 3 new: it clears the flag that SetUp gave it and
    // moves its gap to 51. Without it the switch below would not count as a change.
    scoped.sim.updateTacticFamiliarity(team);
    // The manager switches to tactic 3, which the team did not play last game.
    team->offenceTactic = &tactics[3];
    EXPECT_TRUE(team->IsNewTactic(3));
    g_Random.seed(11);
    // A copy of the generator stands still while the real one is used. If the next number of the
    // two differs, the update has drawn from it.
    RandomGenerator before = g_Random;
    scoped.sim.updateTacticFamiliarity(team);
    // The roster's reaction drew from the generator before the knowledge moved.
    EXPECT_NE(before.randInt(), g_Random.randInt());
    // Now 3 is played and drops by two, from 51 to 49, while tactic 0 is left out and fades from 8
    // to 9. The flags change over with them, so tactic 3 is no longer new after one game.
    EXPECT_EQ(gap(3), 49);
    EXPECT_TRUE(team->tacticFamiliarity[3].flag);
    EXPECT_EQ(gap(0), 9);
    EXPECT_FALSE(team->tacticFamiliarity[0].flag);
    EXPECT_FALSE(team->IsNewTactic(3));
}

TEST_F(TacticFamiliarityTest, ComputerRunTeamsAreLeftAlone)
{
    // The change to the unknown tactic 2 would cause a reaction under a human manager. Here the
    // generator must still give the same next number as its copy, and the gaps keep the values
    // from SetUp.
    team->offenceTactic = &tactics[2];
    g_Random.seed(3);
    RandomGenerator before = g_Random;
    scoped.sim.updateTacticFamiliarity(team);
    EXPECT_EQ(before.randInt(), g_Random.randInt());
    EXPECT_EQ(gap(0), 10);
    EXPECT_EQ(gap(2), 100);
    EXPECT_EQ(gap(3), 50);
}

// A national team that shares its id with club 0 is taught by its own coach, the human who holds the national post,
// not by the club's head coach.
TEST_F(TacticFamiliarityTest, ANationalTeamLearnsFromItsOwnCoachNotAClubsOfTheSameId)
{
    auto clubCoach = std::make_unique<CPersonal>();
    clubCoach->job = JOB_HEAD_COACH;
    clubCoach->teamId = team->id;
    clubCoach->tactics = clubCoach->playerManagement = 20;  // a fine teacher: lets unused tactics slip to 20 only
    auto nationalCoach = std::make_unique<CPersonal>();
    nationalCoach->humanManager = true;
    nationalCoach->job = JOB_GM_HEAD_COACH;
    nationalCoach->nationalTeamId = team->id;
    nationalCoach->tactics = nationalCoach->playerManagement = 0;
    g_PersonalList.append(nationalCoach.get());
    g_PersonalList.append(clubCoach.get());
    // The ids are set to the places in the list only after both men have been added. GetHeadCoach
    // is compared with these ids below, so the two have to agree.
    nationalCoach->id = g_PersonalList.indexOf(nationalCoach.get());
    clubCoach->id = g_PersonalList.indexOf(clubCoach.get());

    CTeam national;
    national.id = team->id;
    national.teamType = TEAM_TYPE_NATIONAL;
    national.offenceTactic = &tactics[0];
    national.defenceTactic = &tactics[1];
    TacticFamiliarity unused;
    unused.tacticId = 3;
    unused.gap = 50;
    national.tacticFamiliarity.append(unused);
    game.m_nType = GAME_NATIONAL_TOURNAMENT;

    ASSERT_TRUE(national.IsHumanControlled());
    EXPECT_EQ(national.GetHeadCoach(), nationalCoach->id);
    scoped.sim.updateTacticFamiliarity(&national);
    // Index 0 is the entry for tactic 3, the only one the national team started with. The team
    // plays 0 and 1, so this one fades from 50 to 51 under a coach with no teaching skill.
    EXPECT_EQ(national.tacticFamiliarity[0].gap, 51);  // the club coach's cap of 20 would have held it at 50
    // The club must still find its own coach by the same id, so the two lookups are kept apart in
    // both directions.
    EXPECT_EQ(team->GetHeadCoach(), clubCoach->id);

    // Both men belong to this test, so their plain pointers are taken out of the global list
    // before the unique_ptrs free them.
    g_PersonalList.removeAll(nationalCoach.get());
    g_PersonalList.removeAll(clubCoach.get());
}

TEST(FightingLimits, FollowTheFightValue)
{
    EXPECT_EQ(CSim::firstFightingLimit(0), 16);
    EXPECT_EQ(CSim::secondFightingLimit(0), 10);
    // Both limits fall by 10 when the fight value goes from 0 to 700: 16 becomes 6 and 10 becomes
    // 0. At 1400 the second would drop below zero and is held there.
    EXPECT_EQ(CSim::firstFightingLimit(700), 6);
    EXPECT_EQ(CSim::secondFightingLimit(700), 0);
    EXPECT_EQ(CSim::secondFightingLimit(1400), 0);  // never below 0
}

TEST(PreparedGame, IsDressedRatedAndOnTheIce)
{
    rkv_test::FixtureWorld world(2);
    world.generateRosters();
    world.rules->EligibleSkater = 18;
    world.rules->EligibleGoalies = 2;
    world.rules->PeriodLength = 20;
    CTactic tactics[4];
    // The index serves as both the kind of tactic and its id. A penalty-killing unit has four
    // places and the others five, so the category lists must have that many entries.
    for (int kind = 0; kind < 4; ++kind) {
        tactics[kind].id = kind;
        for (auto& list : tactics[kind].unitCategories)
            list = kind == TACTIC_PENALTY_KILL ? QList<int32_t>{0, 0, 0, 0} : QList<int32_t>{0, 0, 0, 0, 0};
    }
    // Both clubs share the same four tactics, so the mark set below has to turn up once in the
    // home half and once in the away half of the engine's zone charts.
    for (CTeam* club : world.teams) {
        club->offenceTactic = &tactics[0];
        club->defenceTactic = &tactics[1];
        club->powerPlayTactic = &tactics[2];
        club->penaltyKillTactic = &tactics[3];
    }
    tactics[0].zoneCharts[2].zones[0][0] = 7;  // a mark to find in the engine's copy

    Game game;
    game.m_nType = GAME_REGULAR_SEASON;
    game.m_nHomeTeamId = 0;
    game.m_nAwayTeamId = 1;
    game.m_iLeagueId = 0;
    game.m_iTournamentId = -1;
    game.m_iArenaId = -1;
    game.m_Date = rkv_test::FixtureWorld::kToday;

    ScopedSim scoped;
    CSim& sim = scoped.sim;
    // Only the game, the league, its rules and the missing tournament are given. The two clubs are
    // left for the set-up to find through the team ids of the game, which is checked first because
    // the rest depends on it.
    sim.game = &game;
    sim.league = world.league;
    sim.leagueRules = world.rules;
    sim.tournament = nullptr;
    sim.prepareGame();
    sim.initGame();

    ASSERT_EQ(sim.homeTeam, world.teams[0]);
    ASSERT_EQ(sim.awayTeam, world.teams[1]);
    for (int side : {SIDE_HOME, SIDE_AWAY}) {
        SCOPED_TRACE(side);
        const CTeam* team = sim.teamOf(side);
        // Lines, roles and tactics copied into the engine.
        for (int i = 0; i < 12; ++i) {
            // A slot holds a player id that is also his index in g_PlayerList, and a negative id
            // means an empty slot. The engine's copy must then hold a null pointer and not a
            // player.
            const int32_t id = team->GetForwardSlot(uint16_t(i));
            EXPECT_EQ(sim.unitPlayers[side][PLAYERS_FORWARDS][i], id >= 0 ? g_PlayerList[id] : nullptr);
        }
        for (int i = 0; i < 8; ++i) {
            const int32_t id = team->GetDefenceSlot(uint16_t(i));
            EXPECT_EQ(sim.unitPlayers[side][PLAYERS_DEFENCE][i], id >= 0 ? g_PlayerList[id] : nullptr);
        }
        EXPECT_EQ(sim.gameTactics[side][TACTIC_OFFENCE], team->offenceTactic);
        EXPECT_EQ(sim.gameTactics[side][TACTIC_PENALTY_KILL], team->penaltyKillTactic);
        // The charts of both sides lie in one array, the home club's first and the away club's
        // CHART_COUNT places later. Chart 2 of the offence tactic is thus expected at 2 and at
        // CHART_COUNT + 2.
        EXPECT_EQ(sim.zoneCharts[(side == SIDE_HOME ? 0 : CHART_COUNT) + 2].zones[0][0], 7);
        // Two goalies of the team's slots, one starting.
        CPlayer* starter = side == SIDE_HOME ? sim.homeGoalie : sim.awayGoalie;
        CPlayer* other = side == SIDE_HOME ? sim.homeBackupGoalie : sim.awayBackupGoalie;
        ASSERT_NE(starter, nullptr);
        ASSERT_NE(other, nullptr);
        EXPECT_TRUE(starter->id == team->GetGoalieSlot(0) || starter->id == team->GetGoalieSlot(1));
        EXPECT_NE(starter, other);
        EXPECT_EQ(other->GameRating, 0.0);
        // The opening line-up: line 1 and pair 1 on the ice.
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(sim.playersOnIce[side][slot], sim.unitPlayers[side][PLAYERS_FORWARDS][slot]);
        for (int slot = 0; slot < 2; ++slot)
            EXPECT_EQ(sim.playersOnIce[side][3 + slot], sim.unitPlayers[side][PLAYERS_DEFENCE][slot]);
        for (int slot = 0; slot < 5; ++slot) {
            ASSERT_NE(sim.playersOnIce[side][slot], nullptr);
            ASSERT_NE(sim.playersOnIce[side][slot]->GameSkaterLine, nullptr);
            EXPECT_EQ(sim.playersOnIce[side][slot]->GameSkaterLine->extraCountersD[1], 1);  // one shift
        }
    }

    // Both teams dressed legally: each dressed player of his team, two goalies a side, a row each.
    int goalies[2] = {}, skaters[2] = {};
    ASSERT_EQ(sim.gameSheet.size(), game.m_lPlayers.size());
    for (int i = 0; i < game.m_lPlayers.size(); ++i) {
        const CPlayer* player = game.m_lPlayers[i];
        EXPECT_TRUE(player->Dressed);
        EXPECT_TRUE(player->IsGameAvailable());
        const int side = player->GetTeamId() == 0 ? SIDE_HOME : SIDE_AWAY;
        EXPECT_EQ(player->GameIsHome, side == SIDE_HOME ? 1 : 0);
        (player->IsSkater() ? skaters : goalies)[side] += 1;
        // Row i of the sheet belongs to player i of the game's list, so the two must keep the same
        // order. Column 0 is the id and column kGameSheetValues holds Bravery, so a row has at
        // least one column more than that constant says.
        EXPECT_EQ(sim.gameSheet[i][0], player->id);
        EXPECT_EQ(sim.gameSheet[i][CSim::kGameSheetValues], player->GameAttributes[GAME_BRAVERY]);
        if (player->IsSkater()) {
            // No fight value has been built up before the game, so the first limit applies at its
            // highest, 16, whatever the player's own Fighting is.
            EXPECT_LE(player->GameAttributes[GAME_FIGHTING], CSim::firstFightingLimit(0));
        }
    }
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(goalies[side], 2);
        // A side may dress fewer than the 18 skaters the rules allow, but the test wants at least
        // 16; the number of goalies must be exactly two.
        EXPECT_GE(skaters[side], 16);
        EXPECT_LE(skaters[side], 18);
    }

    // Ratings, competition values, clock and crowd.
    EXPECT_TRUE(sim.evOffensiveOffence[SIDE_HOME] != 0 || sim.powerPlayOffence[SIDE_HOME] != 0);
    EXPECT_EQ(sim.leagueOffenceLevel, world.league->GetOffenseAverage());
    EXPECT_EQ(sim.leagueMentalLevel, world.league->GetMentalAverage());
    EXPECT_EQ(sim.penaltyTypes, world.league->m_lPenaltyTypes);
    EXPECT_EQ(sim.defencePairCount, world.league->m_nLines);
    EXPECT_EQ(sim.shotTuning, world.league->m_dEngineTargets[15]);
    // Twenty minutes from the rules' PeriodLength make 1,200 seconds, so the clock starts with the
    // whole first period to play.
    EXPECT_EQ(sim.clockSeconds, 1200);
    EXPECT_EQ(sim.decidedClock, -1);
    EXPECT_EQ(sim.gameState, GAME_STATE_PERIOD_START);
    EXPECT_EQ(sim.crowdLevel, 30);  // a regular-season game, no arena to fill
    EXPECT_EQ(sim.coachAdvantageCache, 0);
    EXPECT_EQ(sim.humanCoachesGame, 0);

    // A second set-up of the same game does not dress anybody twice.
    const int dressed = game.m_lPlayers.size();
    sim.prepareGame();
    sim.initGame();
    EXPECT_EQ(game.m_lPlayers.size(), dressed);
    EXPECT_EQ(sim.gameSheet.size(), dressed);
}

}  // namespace
