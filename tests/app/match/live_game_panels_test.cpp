// The live game's panel views without widgets: player statistics rows of the three sets, goalie cards, the event
// card, duel edges and momentum, the highlight filter and rows, rink zone markers, the team comparison with its power
// plays and the penalty box rows, on hand-made records and on a fixture game stepped to its end.
#include "app/match/live_game_panels.h"

#include "app/match/game_options.h"

#include "database/database.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/sim_game_world.h"
#include "world/injury_type.h"
#include "world/leagues/game.h"
#include "world/penalty_type.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class LiveGamePanelsTest : public ::testing::Test, protected rkv_test::SimGameWorld
{
protected:
    void stepOnce()
    {
        sim.penaltySituation();
        sim.manageBenchAway(false);
        sim.manageBenchHome(false);
        sim.putUnitsOnIce();
        sim.gameStep();
        if (sim.clockSeconds != -1)
            sim.afterStep(false);
    }
    template <typename Done>
    void stepUntil(Done done)
    {
        for (int steps = 0; steps < CSim::kMaxGameSteps && sim.clockSeconds != -1 && !done(); ++steps)
            stepOnce();
    }
    CPlayer* firstOf(bool home, bool goalie)
    {
        for (CPlayer* p : sim.game->m_lPlayers)
            if (p && bool(p->GameIsHome) == home && p->IsSkater() != goalie)
                return p;
        return nullptr;
    }
};

TEST(PlayerStatsCells, TheThreeSetsShowTheGameLineAsTheTableWritesIt)
{
    CPlayer player;
    player.Position = POSITION_CENTRE;
    SkaterGameLine line;
    line.goals = 2;
    line.assists = 1;
    line.plusMinus = -1;
    line.shotsOnGoal = 5;
    line.timeOnIce = 900;
    line.powerPlayTimeOnIce = 125;
    line.faceoffs = 8;
    line.faceoffsWon = 3;
    line.fights = 1;
    line.extraCountersD[1] = 17;  // shifts
    player.GameSkaterLine = &line;
    player.GameRating = 6.48;

    QVector<QVariant> cells = playerStatsCells(player, STATS_SET_SKATERS);
    EXPECT_EQ(cells.at(2).toString(), "6.5");
    EXPECT_EQ(cells.at(5).toInt(), 2);
    EXPECT_EQ(cells.at(7).toInt(), -1);
    EXPECT_EQ(cells.at(7).type(), QVariant::Int);
    EXPECT_EQ(cells.at(12).toInt(), 17);
    EXPECT_EQ(cells.at(13).toString(), "17:05");

    cells = playerStatsCells(player, STATS_SET_FACEOFFS);
    EXPECT_EQ(cells.at(2).toInt(), 3);
    EXPECT_EQ(cells.at(3).toInt(), 5);
    EXPECT_EQ(cells.at(4).toString(), "37.5");
    EXPECT_EQ(cells.at(5).toInt(), 1);
    EXPECT_FALSE(cells.at(7).isValid());  // not written in this set
    line.faceoffs = line.faceoffsWon = 0;
    EXPECT_EQ(playerStatsCells(player, STATS_SET_FACEOFFS).at(4).toString(), "-");

    player.GameSkaterLine = nullptr;
    cells = playerStatsCells(player, STATS_SET_SKATERS);
    for (int c = 2; c <= 13; ++c)
        EXPECT_EQ(cells.at(c).toString(), "-") << c;

    CPlayer goalie;
    goalie.Position = POSITION_GOALIE;
    GoalieGameLine g;
    g.shotsAgainst = 30;
    g.goalsAgainst = 2;
    g.timePlayed = 3600;
    goalie.GameGoalieLine = &g;
    cells = playerStatsCells(goalie, STATS_SET_GOALIES);
    EXPECT_EQ(cells.at(5).toInt(), 28);
    EXPECT_EQ(cells.at(6).toString(), ".933");
    EXPECT_EQ(cells.at(7).toString(), "60:00");
    g.shotsAgainst = g.goalsAgainst = 0;
    EXPECT_EQ(playerStatsCells(goalie, STATS_SET_GOALIES).at(6).toString(), ".000");
}

TEST(GoalieCards, HeatIconsFollowTheLevelAndAnEmptyNetShowsNothing)
{
    struct Case {
        uint16_t level;
        int hot;
        bool cold;
    };
    const Case cases[] = {{0, 0, true}, {1, 1, false}, {3, 3, false}, {5, 5, false}, {6, 0, true}, {7, 0, true}};
    CPlayer goalie;
    goalie.Position = POSITION_GOALIE;
    GoalieGameLine line;
    line.shotsAgainst = 25;
    line.goalsAgainst = 3;
    goalie.GameGoalieLine = &line;
    goalie.GameRating = 5.04;
    for (const Case& c : cases) {
        goalie.StreakCounter = c.level;
        const GoalieCardValues v = goalieCardValues(&goalie);
        EXPECT_EQ(v.hotIcons, c.hot) << c.level;
        EXPECT_EQ(v.coldIcon, c.cold) << c.level;
        EXPECT_EQ(v.goalsAgainst, "3");
        EXPECT_EQ(v.shotsAgainst, "25");
        EXPECT_EQ(v.gameRating, "5.0");
    }
    const GoalieCardValues empty = goalieCardValues(nullptr);
    EXPECT_EQ(empty.hotIcons, 0);
    EXPECT_FALSE(empty.coldIcon);
    EXPECT_TRUE(empty.goalsAgainst.isEmpty());
    EXPECT_EQ(goalieNameText(nullptr), "Empty Net");
}

TEST(TacticalAdvantage, MomentumLevelsAndEdgeColours)
{
    const std::pair<int, int> levels[] = {{1, 0}, {-1, 0}, {2, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}, {40, 3},
                                          {-2, -1}, {-3, -1}, {-4, -2}, {-6, -2}, {-7, -3}, {-30, -3}};
    for (const auto& [momentum, level] : levels)
        EXPECT_EQ(momentumLevel(momentum), level) << momentum;
    EXPECT_EQ(momentumObjectName(0), "GameMomentum0");
    EXPECT_EQ(momentumObjectName(-1), "GameMomentumMinus1");
    EXPECT_EQ(momentumObjectName(3), "GameMomentum3");

    CPersonal coach;
    coach.ingameTactics = 15;
    const std::pair<int, const char*> fifteen[] = {{1, "large_text_green"},   {7, "large_text_green"},
                                                   {8, "large_text_yellow"},  {10, "large_text_yellow"},
                                                   {11, "large_text_orange"}, {15, "large_text_orange"},
                                                   {16, "large_text_red"}};
    for (const auto& [edge, name] : fifteen)
        EXPECT_EQ(edgeColourName(edge, &coach), name) << edge;
    coach.ingameTactics = 0;
    for (int edge : {1, 5, 40})
        EXPECT_EQ(edgeColourName(edge, &coach), "large_text_red") << edge;
    EXPECT_EQ(edgeColourName(40, nullptr), "large_text_green");
}

TEST(HighlightFilter, PeriodsSituationsAndTheShootOutFlag)
{
    bool filter[8] = {true, true, true, true, true, true, true, true};
    GameEvent e;
    e.m_nKind = 1;
    e.m_nPeriod = 2;
    e.m_nSubKind = 2;
    EXPECT_TRUE(highlightPasses(e, filter));
    filter[6] = false;
    EXPECT_FALSE(highlightPasses(e, filter));
    filter[6] = true;
    filter[1] = false;
    EXPECT_FALSE(highlightPasses(e, filter));
    // Overtime number 0 and situation 4: the penalty-shot flag; any other situation passes the period test.
    e.m_nPeriod = 5;
    e.m_nSituation = 0;
    e.m_nSubKind = 4;
    filter[4] = false;
    EXPECT_FALSE(highlightPasses(e, filter));
    filter[4] = true;
    EXPECT_TRUE(highlightPasses(e, filter));
    e.m_nSubKind = 1;
    filter[3] = false;
    EXPECT_TRUE(highlightPasses(e, filter));
    e.m_nPeriod = 4;
    e.m_nSituation = 1;
    EXPECT_FALSE(highlightPasses(e, filter));
}

// A game's team ids number the list of its kind: the clubs, the national teams (a national teams' game) or the
// all-star teams. The rink's markers take the colours of the team looked up so, and a highlight row's side is the
// side its event is recorded for: in a national teams' game a home skater whose club is the away side's number
// still shoots for the home side.
TEST(HighlightRows, AGamesTeamsAreLookedUpInTheListOfItsKindAndTheEventGivesTheShootersSide)
{
    rkv_test::FixtureWorld world(2);
    world.generateRosters();
    const CTeam* clubs[2] = {world.teams.at(0), world.teams.at(1)};
    ASSERT_EQ(clubs[0]->GetId(), 0);
    ASSERT_EQ(clubs[1]->GetId(), 1);
    // The other two lists, numbered from 0 as the clubs are.
    ASSERT_TRUE(g_NationalTeamList.isEmpty() && g_AllStarTeamList.isEmpty());
    std::vector<std::unique_ptr<CTeam>> others;
    const auto add = [&others](QList<CTeam*>& list, uint16_t type) {
        others.push_back(std::make_unique<CTeam>());
        CTeam* team = others.back().get();
        team->id = list.size();
        team->teamType = type;
        list.append(team);
        return team;
    };
    const CTeam* nationals[2] = {add(g_NationalTeamList, TEAM_TYPE_NATIONAL), add(g_NationalTeamList, TEAM_TYPE_NATIONAL)};
    const CTeam* allStars[2] = {add(g_AllStarTeamList, TEAM_TYPE_ALL_STAR), add(g_AllStarTeamList, TEAM_TYPE_ALL_STAR)};
    // A skater of the away club, who plays for the home side of every game below.
    CPlayer* shooter = nullptr;
    for (CPlayer* player : g_PlayerList)
        if (player && player->GetTeamId() == clubs[1]->GetId() && player->IsSkater())
            shooter = player;
    ASSERT_NE(shooter, nullptr);

    const struct {
        const char* what;
        uint16_t type;
        const CTeam* const* teams;
    } rows[] = {
        {"club game", GAME_REGULAR_SEASON, clubs},
        {"national teams' game", GAME_NATIONAL_TOURNAMENT, nationals},
        {"all-star game", GAME_ALL_STAR, allStars},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Game game;
        game.m_nType = row.type;
        game.m_nHomeTeamId = 0;
        game.m_nAwayTeamId = 1;
        EXPECT_EQ(teamOfGame(game, 0), row.teams[0]);
        EXPECT_EQ(teamOfGame(game, 1), row.teams[1]);
        EXPECT_EQ(teamOfGame(game, 2), nullptr) << "no such team";
        // The side a player of the game plays for, not his club, by the side he is dressed on; nobody's outside it.
        EXPECT_EQ(sideOfPlayerInGame(game, *shooter), nullptr) << "not one of the game's players";
        game.m_lPlayers.append(shooter);
        const uint8_t wasHome = shooter->GameIsHome;
        for (const bool home : {true, false}) {
            shooter->GameIsHome = home ? 1 : 0;
            EXPECT_EQ(sideOfPlayerInGame(game, *shooter), row.teams[home ? 0 : 1]) << (home ? "home" : "away");
        }
        shooter->GameIsHome = wasHome;
        for (const uint16_t side : {uint16_t(0), uint16_t(1)}) {
            GameEvent goal;
            goal.m_nKind = 2;
            goal.m_nPeriod = 1;
            goal.m_nTeamId = side;
            goal.m_iPlayer1 = row.type == GAME_REGULAR_SEASON ? -1 : shooter->GetId();
            const HighlightRow highlight = highlightRow(goal, 3, game);
            EXPECT_EQ(highlight.number, 3);
            EXPECT_EQ(highlight.homeShooter, side == game.m_nHomeTeamId) << "event for side " << side;
        }
    }
    for (QList<CTeam*>* list : {&g_NationalTeamList, &g_AllStarTeamList})
        for (const auto& team : others)
            list->removeAll(team.get());
}

TEST(RinkMarkers, MirroringActiveZoneAndFaceoffSpots)
{
    // An away breakaway: zone 20 unmirrored, in the home half.
    ZoneMarker m = zoneMarker(7, false, false, true, 11, 0, false, false, false, false);
    EXPECT_EQ(m.which, ZoneMarker::Away);
    EXPECT_EQ(m.position, QPoint(499, 125));
    // A home breakaway: mirrored to zone 5.
    m = zoneMarker(7, false, false, true, 11, 0, true, true, true, true);
    EXPECT_EQ(m.which, ZoneMarker::Home);
    EXPECT_EQ(m.position, QPoint(75, 125));
    // A stoppage at the end of a step with the home team on the puck in zone 11: mirrored to 14, the neutral
    // marker on the centre spot.
    m = zoneMarker(11, false, true, false, 10, 0, true, true, true, true);
    EXPECT_EQ(m.which, ZoneMarker::Neutral);
    EXPECT_EQ(m.position, QPoint(287, 124));
    // A giveaway mid-step takes the team with the puck now; other actions the team that had it at the start.
    EXPECT_EQ(zoneMarker(8, false, false, false, 11, 3, true, false, false, false).which, ZoneMarker::Home);
    EXPECT_EQ(zoneMarker(8, false, false, false, 11, 9, true, false, false, false).which, ZoneMarker::Away);
    // Zones outside 1-24.
    EXPECT_EQ(zoneMarker(0, false, true, false, 11, 0, false, false, false, false).position, QPoint(0, 224));
    EXPECT_EQ(zoneMarker(30, false, true, false, 10, 0, false, false, false, false).position, QPoint(0, 0));
    EXPECT_EQ(zoneMarker(-1, false, true, false, 11, 0, false, false, false, false).position, QPoint(0, 224));
}

// The live game's team statistics count the power plays as the box score and the season's counters do: by the
// stoppages' penalties of the game's league types.
TEST(TeamStatistics, PowerPlaysAreTheChancesTheGamesPenaltiesGive)
{
    rkv_test::FixtureWorld world(2);
    world.readyForGames();  // the fixture's types: 0 hooking, 5 roughing, 6 boarding (major), 9 fighting
    Game game;
    game.m_iLeagueId = world.league->m_iId;
    game.m_nHomeTeamId = 0;
    game.m_nAwayTeamId = 1;
    int home = -1;
    int away = -1;
    countPowerPlays(game, 0, home, away);
    EXPECT_EQ(home, 0);
    EXPECT_EQ(away, 0);

    auto penalty = [&game](uint16_t team, uint16_t type, uint16_t period, uint16_t time, uint16_t overtime = 0) {
        auto* e = new GameEvent;
        e->m_nKind = 3;
        e->m_nTeamId = team;
        e->m_nSubKind = type;
        e->m_nPeriod = period;
        e->m_nTime = time;
        e->m_nSituation = overtime;
        game.m_lEvents.append(e);
    };
    penalty(0, 0, 1, 100);  // a home minor: an away power play
    penalty(1, 5, 2, 200);  // coincident roughing minors: none
    penalty(0, 5, 2, 200);
    penalty(1, 9, 2, 500);  // fighting majors: none
    penalty(0, 9, 2, 500);
    penalty(1, 6, 3, 50);  // an away major
    penalty(1, 0, 4, 30, 7);  // a long playoff overtime counts too
    penalty(0, 0, 5, 0);  // shoot-out, not counted
    countPowerPlays(game, 0, home, away);
    EXPECT_EQ(home, 2);
    EXPECT_EQ(away, 1);
    const QVector<TeamStatRow> rows = teamStatRows(game);
    ASSERT_EQ(rows.size(), 13);
    EXPECT_EQ(rows.at(1).caption, "POWERPLAYS");
    EXPECT_EQ(rows.at(1).home, 2);
    EXPECT_EQ(rows.at(1).away, 1);
    qDeleteAll(game.m_lEvents);
    game.m_lEvents.clear();
}

TEST(PenaltyBox, FiveCoincidentPenaltiesFillFourRowsAndAPlayerKeepsOneRow)
{
    // Players live in the program-wide list, which the refresh resolves ids through.
    const int base = g_PlayerList.size();
    QList<CPlayer*> players;
    const int seconds[] = {120, 300, 120, 600, 120};
    for (int i = 0; i < 5; ++i) {
        auto* p = new CPlayer;
        p->id = base + i;
        p->GameStateValueA = seconds[i];
        g_PlayerList.append(p);
        players.append(p);
    }
    PenaltyBoxSlots boxRows = kEmptyPenaltyBox;
    refreshPenaltyBox(boxRows, players, true);
    // Most time left first, equal times by id; the fifth waits.
    EXPECT_EQ(boxRows, (PenaltyBoxSlots{base + 3, base + 1, base + 0, base + 2}));
    // Adding a player who has a row gives him no second row.
    EXPECT_EQ(addPenaltyBoxPlayer(boxRows, *players.at(1)), 1);
    EXPECT_EQ(std::count(boxRows.begin(), boxRows.end(), base + 1), 1);
    // An ended penalty frees its row for the waiting player.
    players.at(0)->GameStateValueA = -1;
    refreshPenaltyBox(boxRows, players, true);
    EXPECT_EQ(boxRows, (PenaltyBoxSlots{base + 3, base + 1, base + 4, base + 2}));
    EXPECT_TRUE(penaltyBoxText(*players.at(0)).isEmpty());
    refreshPenaltyBox(boxRows, players, false);
    EXPECT_EQ(boxRows, kEmptyPenaltyBox);
    for (CPlayer* p : players) {
        g_PlayerList.removeAll(p);
        delete p;
    }
}

TEST_F(LiveGamePanelsTest, AFinishedGamesRowsAndComparisonEqualItsRecord)
{
    start(0, 1, 81);
    stepUntil([] { return false; });
    ASSERT_EQ(sim.clockSeconds, -1);
    const Game& game = *sim.game;
    int homeGoals = 0;
    int rows = 0;
    for (bool home : {true, false}) {
        for (CPlayer* p : playerStatsPlayers(&game, home, STATS_SET_SKATERS)) {
            ASSERT_TRUE(p->IsSkater());
            ASSERT_EQ(bool(p->GameIsHome), home);
            ASSERT_NE(p->GameSkaterLine, nullptr);
            const QVector<QVariant> cells = playerStatsCells(*p, STATS_SET_SKATERS);
            EXPECT_EQ(cells.at(5).toInt(), p->GameSkaterLine->goals);
            EXPECT_EQ(cells.at(6).toInt(), p->GameSkaterLine->assists);
            EXPECT_EQ(cells.at(8).toInt(), p->GameSkaterLine->shotsOnGoal);
            if (home)
                homeGoals += p->GameSkaterLine->goals;
            ++rows;
        }
        const QList<CPlayer*> goalies = playerStatsPlayers(&game, home, STATS_SET_GOALIES);
        ASSERT_FALSE(goalies.isEmpty());
        for (CPlayer* g : goalies)
            EXPECT_FALSE(g->IsSkater());
    }
    EXPECT_GE(rows, 36);
    const QVector<TeamStatRow> stats = teamStatRows(game);
    EXPECT_EQ(stats.at(0).home, game.m_nHomeGoals);
    EXPECT_EQ(stats.at(0).away, game.m_nAwayGoals);
    EXPECT_EQ(stats.at(4).home, game.CountShots(true, true, 0));
    // Faceoffs lost of one side are the other side's faceoffs won.
    EXPECT_EQ(stats.at(8).home, stats.at(7).away);
    EXPECT_EQ(stats.at(8).away, stats.at(7).home);
    // The goals counted on the players include the shoot-out's winner only on the score.
    EXPECT_LE(homeGoals, game.m_nHomeGoals);
}

TEST_F(LiveGamePanelsTest, TheEventCardOfAGoalAPenaltyAndAnInjury)
{
    start(0, 1, 82);
    stepUntil([this] { return sim.playDetail == 5 || sim.playDetail2 == 13 || sim.playDetail2 == 14 || sim.playDetail2 == 25; });
    ASSERT_NE(sim.clockSeconds, -1);
    ASSERT_NE(sim.puckCarrier, nullptr);
    EventCardContent card = eventCardContent(eventStepOf(sim), false);
    EXPECT_EQ(card.kind, EventCardContent::Goal);
    EXPECT_EQ(card.title, "GOAL");
    // The names are the players' "player_game#" links; an absent assistant is a dash.
    EXPECT_EQ(card.values.at(0), sim.puckCarrier->GetGameLink(true));
    EXPECT_TRUE(card.values.at(0).contains(QStringLiteral("<a href=player_game#%1 ").arg(sim.puckCarrier->GetId())));
    EXPECT_EQ(card.secondValues.at(0), sim.lastPasser ? sim.lastPasser->GetGameLink(true) : QString("-"));
    EXPECT_EQ(card.secondValues.at(1), sim.secondLastPasser ? sim.secondLastPasser->GetGameLink(true) : QString("-"));

    // The same step with an injured player: the injury card when asked for, else the goal card with the injury line.
    InjuryType type;
    type.name = QStringLiteral("Bruised Knee");
    g_InjuryTypeList.append(&type);
    CPlayer* hurt = firstOf(false, false);
    ASSERT_NE(hurt, nullptr);
    const int32_t oldInjury = hurt->InjuryId;
    hurt->InjuryId = g_InjuryTypeList.size() - 1;
    hurt->outOfGame = true;
    sim.lastInjuredPlayer = hurt;
    card = eventCardContent(eventStepOf(sim), true);
    EXPECT_EQ(card.kind, EventCardContent::Injury);
    EXPECT_EQ(card.values.at(0), hurt->GetGameLink(true));
    EXPECT_EQ(card.values.at(1), "Bruised Knee");
    EXPECT_EQ(card.values.at(2), "Seriously Injured");
    EXPECT_TRUE(card.info.endsWith(" He leaves the game.")) << card.info.toStdString();
    card = eventCardContent(eventStepOf(sim), false);
    EXPECT_EQ(card.kind, EventCardContent::Goal);
    EXPECT_EQ(card.values.at(0), sim.puckCarrier->GetGameLink(true));
    EXPECT_TRUE(card.info.startsWith(hurt->GetFullName())) << "the information line stays plain text";
    // An injury whose type cannot be found leaves the card as it is.
    hurt->InjuryId = -1;
    EXPECT_EQ(eventCardContent(eventStepOf(sim), true).kind, EventCardContent::None);
    hurt->InjuryId = oldInjury;
    hurt->outOfGame = false;
    sim.lastInjuredPlayer = nullptr;
    g_InjuryTypeList.removeAll(&type);

    // A penalty.
    PenaltyType minor;
    minor.name = QStringLiteral("Hooking");
    minor.kind = PENALTY_MINOR;
    minor.minutes = 2;
    minor.pim = 9999;  // the kind's standard, as the shipped list has it
    sim.playDetail = 7;
    sim.playDetail2 = 0;
    sim.penalizedPlayer = hurt;
    sim.stepPenaltyType = &minor;
    card = eventCardContent(eventStepOf(sim), false);
    EXPECT_EQ(card.kind, EventCardContent::Penalty);
    EXPECT_EQ(card.values.at(0), hurt->GetGameLink(true));
    EXPECT_EQ(card.values.at(1), "Hooking");
    EXPECT_EQ(card.values.at(3), "2 Minutes");
    sim.penalizedPlayer = nullptr;
    sim.stepPenaltyType = nullptr;
}

TEST(EventCard, NobodyInTheStepGivesNoCard)
{
    CSim sim;
    EXPECT_EQ(eventCardContent(eventStepOf(sim), false).kind, EventCardContent::None);
    EXPECT_EQ(eventCardContent(eventStepOf(sim), true).kind, EventCardContent::None);
}

TEST(GameOptions, EachWatchModeRowSendsItsModeAndAModeShowsItsRow)
{
    const QVector<WatchModeItem> items = watchModeItems();
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items.at(4).text, "Average Highlights");
    EXPECT_EQ(watchModeOfRow(4), 4);
    EXPECT_EQ(items.at(0).text, "Full");
    EXPECT_EQ(watchModeOfRow(0), 0);
    for (int row : {-1, 6, 40})
        EXPECT_EQ(watchModeOfRow(row), -1) << row;
    for (int mode = 0; mode <= 5; ++mode)
        EXPECT_EQ(watchModeOfRow(rowOfWatchMode(mode)), mode);
    EXPECT_EQ(rowOfWatchMode(6), -1);
    EXPECT_EQ(rowOfWatchMode(255), -1);
    EXPECT_EQ(gameSpeedItems().size(), 5);
    EXPECT_EQ(gameSpeedItems().at(4), "Very Fast");
}

}  // namespace
