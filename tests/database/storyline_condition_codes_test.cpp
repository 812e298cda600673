// Storyline condition codes over a small world: the league calendar codes and minor-league flag, a team's record,
// streaks, last game and form, a player's contract, build, statistics and career, and a staff member's contract,
// team result and ratings.
#include "database/database.h"
#include "database/storyline_conditions.h"
#include "foundation/globals.h"
#include "news/storyline.h"
#include "world/arena.h"
#include "world/players/contract.h"
#include "world/leagues/game.h"
#include "world/game_settings.h"
#include "world/injury_type.h"
#include "world/leagues/standings_order.h"
#include "world/stat_lines.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

class StorylineConditionCodes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedWorld = g_WorldState;
        m_savedSettings = g_GameSettings;
        g_WorldState = &m_world;
        g_GameSettings = &m_settings;
        m_world.current_date = QDate(2018, 3, 5);
        m_world.current_year = 2017;

        auto* rules = new LeagueRules;
        rules->TradingDeadline = true;
        rules->TradingDeadlineDate = QDate(2018, 2, 23);  // ten days ago
        g_RulesList << rules;
        m_league = new CLeague;
        m_league->m_iId = 0;
        m_league->m_nRulesIndex = 0;
        g_LeagueList << m_league;
        auto* arena = new Arena;
        arena->capacity = 100;
        g_ArenaList << arena;
        for (int i = 0; i < 2; ++i) {
            auto* team = new CTeam;
            team->id = i;
            team->leagueId = 0;
            team->arenaId = 0;
            g_TeamList << team;
        }
        m_team = g_TeamList[0];
        // Four regular-season games, the first three played; the last one played was team 0's home win.
        const QDate dates[] = {QDate(2018, 2, 20), QDate(2018, 2, 27), QDate(2018, 3, 2), QDate(2018, 3, 9)};
        for (int i = 0; i < 4; ++i) {
            auto* game = new Game;
            game->m_Date = dates[i];
            game->m_nType = GAME_REGULAR_SEASON;
            game->m_bPlayed = i < 3;
            game->m_nHomeTeamId = i == 1 ? 1 : 0;
            game->m_nAwayTeamId = i == 1 ? 0 : 1;
            game->m_nHomeGoals = 4;
            game->m_nAwayGoals = 2;
            game->m_iArenaId = -1;
            game->m_iAttendance = 15000;  // 1.5 hundred times the capacity
            m_league->m_lGames << game;
        }
        m_player = new CPlayer;
        m_player->id = 0;
        m_player->teamId = 0;
        m_player->InjuryId = -1;
        m_player->weight = 200;
        m_player->height = 72;  // a body-mass index of about 27.1
        g_PlayerList << m_player;
        m_staff = new CPersonal;
        m_staff->id = 0;
        m_staff->teamId = 1;
        m_staff->contractYears = 1;
        g_PersonalList << m_staff;
    }
    void TearDown() override
    {
        for (CLeague* league : g_LeagueList)
            qDeleteAll(league->m_lGames);
        qDeleteAll(g_LeagueList);
        g_LeagueList.clear();
        qDeleteAll(g_TeamList);
        g_TeamList.clear();
        qDeleteAll(g_PlayerList);
        g_PlayerList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        qDeleteAll(g_RulesList);
        g_RulesList.clear();
        qDeleteAll(g_ArenaList);
        g_ArenaList.clear();
        g_WorldState = m_savedWorld;
        g_GameSettings = m_savedSettings;
    }

    WorldState m_world;
    GameSettings m_settings;
    CLeague* m_league = nullptr;
    CTeam* m_team = nullptr;
    CPlayer* m_player = nullptr;
    CPersonal* m_staff = nullptr;
    STORYLINE_ENGINE m_engine;

private:
    WorldState* m_savedWorld = nullptr;
    GameSettings* m_savedSettings = nullptr;
};

struct Case {
    int code;
    int value;
    bool passes;
};

TEST_F(StorylineConditionCodes, League)
{
    auto* allStar = new Game;
    allStar->m_Date = QDate(2018, 3, 1);  // four days ago
    m_league->m_lAllStarGames << allStar;
    m_settings.enable_injuries = true;
    const Case cases[] = {
        {92, 4, true},  {92, 5, false}, {93, 4, true},   {93, 3, false},   // days after the All-Star game
        {94, 8, true},  {94, 11, false}, {95, 10, true}, {95, 9, false},   // days since the trading deadline
        {96, 75, true}, {96, 76, false}, {97, 75, true}, {97, 74, false},  // 3 of 4 games played
        {204, 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckLeagueConditions(m_league, {{c.code, int16_t(c.value)}}), c.passes) << c.code << " " << c.value;

    // On the All-Star day and without a deadline the day counts fail whatever the value.
    m_world.current_date = QDate(2018, 3, 1);
    EXPECT_FALSE(CheckLeagueConditions(m_league, {{92, 0}}));
    g_RulesList[0]->TradingDeadline = false;
    EXPECT_FALSE(CheckLeagueConditions(m_league, {{94, 0}}));
    m_settings.enable_injuries = false;
    EXPECT_FALSE(CheckLeagueConditions(m_league, {{204, 0}}));
    qDeleteAll(m_league->m_lGames);
    m_league->m_lGames.clear();
    EXPECT_TRUE(CheckLeagueConditions(m_league, {{97, 0}}));  // no games: 0 percent
    qDeleteAll(m_league->m_lAllStarGames);
    m_league->m_lAllStarGames.clear();
}

TEST_F(StorylineConditionCodes, Team)
{
    m_team->currentStatLine.regulationWins = 15;
    m_team->currentStatLine.regulationLosses = 6;  // 21 games, .714
    m_team->winStreak() = -3;                      // three games without a win
    const Case cases[] = {
        {69, 714, true},  {69, 715, false}, {70, 714, true},  {70, 713, false},
        {72, 3, true},    {72, 4, false},   {191, 3, true},   {191, 2, false},
        {73, 0, false},   {192, -3, true},
        {163, 3, true},   {163, 2, false},  // the last game was on 2 March
        {164, 1, true},   {164, 0, false},  {165, 1, true},   {165, 0, false},
        {166, 2, true},   {166, 3, false},  {167, 2, true},   {167, 1, false},  // 1.5 rounds to 2
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckTeamConditions(m_team, {{c.code, int16_t(c.value)}}), c.passes) << c.code << " " << c.value;

    // Money for free agents: exactly 1 left counts as money, nothing left does not.
    m_team->playerBudget += 1 - m_team->GetAvailableMoneyFas(true);
    EXPECT_TRUE(CheckTeamConditions(m_team, {{74, 1}}));
    EXPECT_FALSE(CheckTeamConditions(m_team, {{74, 0}}));
    m_team->playerBudget -= 1;
    EXPECT_TRUE(CheckTeamConditions(m_team, {{74, 0}}));
    EXPECT_FALSE(CheckTeamConditions(m_team, {{74, 1}}));

    // Twenty games are not enough for a record, whatever the value.
    m_team->currentStatLine.regulationLosses = 5;
    EXPECT_FALSE(CheckTeamConditions(m_team, {{69, 0}}));
    EXPECT_FALSE(CheckTeamConditions(m_team, {{70, 1000}}));
    // Team 1 lost the last game, away from home; its arena figure needs a home game.
    CTeam* other = g_TeamList[1];
    EXPECT_TRUE(CheckTeamConditions(other, {{165, 0}}));
    EXPECT_TRUE(CheckTeamConditions(other, {{164, 0}}));
    EXPECT_FALSE(CheckTeamConditions(other, {{167, 100}}));
    // Without a last game the last-game codes fail for either flag.
    for (Game* game : m_league->m_lGames)
        game->m_bPlayed = false;
    for (int flag : {0, 1}) {
        EXPECT_FALSE(CheckTeamConditions(m_team, {{165, int16_t(flag)}}));
        EXPECT_FALSE(CheckTeamConditions(m_team, {{164, int16_t(flag)}}));
    }
}

TEST_F(StorylineConditionCodes, PlayerAndStaff)
{
    Contract current;
    current.NoTradeClause = true;
    current.EndDate = QDate(2018, 6, 30);
    m_player->Contracts.append(current);
    const bool lastYear = m_player->GetContractYearsLeft(true) == 1 && !m_player->GetContract(true, false);
    const int yearsLeft = m_player->GetContractYearsLeft(true);
    const Case cases[] = {
        {111, 1, true},  {111, 0, false},
        {30, lastYear ? 1 : 0, true},   {30, lastYear ? 0 : 1, false},
        {33, yearsLeft - 1, true},      {33, yearsLeft, false},
        {57, 27, true},  {57, 28, false}, {58, 28, true}, {58, 27, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckPlayerConditions(m_player, {{c.code, int16_t(c.value)}}, false, &m_engine), c.passes)
            << c.code << " " << c.value;
    m_player->Contracts.clear();
    EXPECT_TRUE(CheckPlayerConditions(m_player, {{111, 0}}, false, &m_engine));  // no contract counts as none

    // The staff member's team lost its last game; without a team the condition passes.
    const Case staffCases[] = {{144, 0, true}, {144, 1, false}, {145, 1, true}, {145, 2, false},
                               {149, 1, true}, {149, 0, false}};
    for (const Case& c : staffCases)
        EXPECT_EQ(CheckPersonnelConditions(m_staff, {{c.code, int16_t(c.value)}}, false, &m_engine), c.passes)
            << c.code << " " << c.value;
    m_staff->teamId = -1;
    EXPECT_TRUE(CheckPersonnelConditions(m_staff, {{144, 1}}, false, &m_engine));
}

TEST_F(StorylineConditionCodes, TeamScoringPlayoffsAndLastSeasonRanks)
{
    TeamStatLine& line = m_team->currentStatLine;
    line.regulationWins = 2;
    line.regulationLosses = 1;
    line.statCounters[TeamCounter::Goals] = 11;        // 3.67 a game: the whole quotient 3 counts
    line.statCounters[TeamCounter::GoalsAgainst] = 2;  // scaled by 10000
    // Last season (2016) team 0 scored 200 and allowed 150, team 1 scored 210 and allowed 140; a team of
    // another league does not count.
    const int goals[][2] = {{200, 150}, {210, 140}, {300, 100}};
    auto* stray = new CTeam;
    stray->id = 2;
    stray->leagueId = 0;
    g_TeamList << stray;
    for (int t = 0; t < 3; ++t) {
        auto* record = new TeamSeasonRecord(t);
        record->seasonYear = 2016;
        record->leagueId = t == 2 ? 5 : 0;
        record->statLine.statCounters[TeamCounter::Goals] = uint16_t(goals[t][0]);
        record->statLine.statCounters[TeamCounter::GoalsAgainst] = uint16_t(goals[t][1]);
        g_TeamList[t]->seasonRecords << record;
    }
    const Case cases[] = {
        {180, 3000, true},  {180, 3001, false}, {181, 3000, true},  {181, 2999, false},
        {182, 20000, true}, {182, 20001, false}, {183, 20000, true}, {183, 19999, false},
        {184, 2, true},     {184, 3, false},    {185, 2, true},     {185, 1, false},  // second by goals scored
        {186, 2, true},     {187, 1, false},                                          // second by goals allowed
        {71, 0, true},      {71, 1, false},     // no playoffs running
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckTeamConditions(m_team, {{c.code, int16_t(c.value)}}), c.passes) << c.code << " " << c.value;
    EXPECT_TRUE(CheckTeamConditions(g_TeamList[1], {{185, 1}, {187, 1}}));  // first both ways

    // Without games the scoring average fails; without a record of last season the ranks fail.
    line.regulationWins = line.regulationLosses = 0;
    EXPECT_FALSE(CheckTeamConditions(m_team, {{180, 0}}));
    EXPECT_FALSE(CheckTeamConditions(m_team, {{181, 30000}}));
    m_world.current_year = 2019;
    EXPECT_FALSE(CheckTeamConditions(m_team, {{184, 0}}));
    EXPECT_FALSE(CheckTeamConditions(m_team, {{187, 100}}));
}

TEST_F(StorylineConditionCodes, PlayerLeagueLevelInjuryAndStaffQuality)
{
    m_league->m_dLevel = 0.9;
    auto* careerEnding = new InjuryType;
    careerEnding->flag = true;
    g_InjuryTypeList << careerEnding;
    const Case cases[] = {{116, 1, true}, {116, 0, false}, {110, 0, true}, {110, 1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(CheckPlayerConditions(m_player, {{c.code, int16_t(c.value)}}, false, &m_engine), c.passes)
            << c.code << " " << c.value;
    m_league->m_dLevel = 0.89;
    EXPECT_TRUE(CheckPlayerConditions(m_player, {{116, 0}}, false, &m_engine));
    m_player->teamId = -1;  // without a league he is not on a major-league team
    EXPECT_TRUE(CheckPlayerConditions(m_player, {{116, 0}}, false, &m_engine));
    // An injured player fails before any condition, even one about a career-ending injury.
    m_player->InjuryId = 0;
    EXPECT_FALSE(CheckPlayerConditions(m_player, {{110, 1}}, false, &m_engine));
    qDeleteAll(g_InjuryTypeList);
    g_InjuryTypeList.clear();

    m_staff->reputation = 67;
    const Case staffCases[] = {{152, 67, true}, {152, 66, false}, {153, 67, true}, {153, 68, false},
                               {203, 3, true},  {203, 4, false}};
    for (const Case& c : staffCases)
        EXPECT_EQ(CheckPersonnelConditions(m_staff, {{c.code, int16_t(c.value)}}, false, &m_engine), c.passes)
            << c.code << " " << c.value;
}

SkaterSeasonLine* skaterLine(int year, int league, int kind, int games, int goals, int assists, int seconds)
{
    auto* line = new SkaterSeasonLine;
    line->year = uint16_t(year);
    line->leagueId = uint16_t(league);
    line->gameKind = uint16_t(kind);
    line->gamesPlayed = uint16_t(games);
    line->goals = uint16_t(goals);
    line->assists = uint16_t(assists);
    line->timeOnIce = seconds;
    return line;
}

TEST_F(StorylineConditionCodes, PlayerSeasonAndCareerStatistics)
{
    m_player->Position = POSITION_CENTRE;
    // This season (2017) in his league: 10 games, 3+4 points, 110 minutes over the three counters, ratings 65.
    SkaterSeasonLine* current = skaterLine(2017, 0, 1, 10, 3, 4, 6000);
    current->powerPlayTimeOnIce = 590;
    current->shorthandedTimeOnIce = 10;
    current->gameRating = 65.0;
    m_player->SkaterSeasonLines << current << skaterLine(2016, 0, 1, 70, 20, 13, 60000)
                                << skaterLine(2016, 3, 1, 50, 40, 40, 50000)  // another league
                                << skaterLine(2017, 0, 5, 4, 5, 5, 3000);     // playoffs
    const Case cases[] = {
        {36, 6, true},     {36, 7, false},                                        // 6.5 a game
        {45, 110, true},   {45, 111, false}, {46, 110, true}, {46, 109, false},
        {47, 10, true},    {47, 11, false},  {48, 10, true},  {48, 9, false},
        {134, 40, true},   {134, 41, false}, {135, 40, true}, {135, 39, false},  // 3+4+20+13 points
        {136, 80, true},   {136, 81, false}, {137, 80, true}, {137, 79, false},
        {119, 0, true},    {119, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckPlayerConditions(m_player, {{c.code, int16_t(c.value)}}, false, &m_engine), c.passes)
            << c.code << " " << c.value;

    // Without ice time this season the minutes are last season's; without games so are the games, and the
    // average rating is 0.
    current->timeOnIce = 0;
    EXPECT_TRUE(CheckPlayerConditions(m_player, {{45, 1000}}, false, &m_engine));
    EXPECT_FALSE(CheckPlayerConditions(m_player, {{45, 1001}}, false, &m_engine));
    current->gamesPlayed = 0;
    EXPECT_TRUE(CheckPlayerConditions(m_player, {{47, 70}, {48, 70}, {36, 0}}, false, &m_engine));
    EXPECT_FALSE(CheckPlayerConditions(m_player, {{36, 1}}, false, &m_engine));

    m_league->m_lTradingBlock << m_player;
    EXPECT_TRUE(CheckPlayerConditions(m_player, {{119, 1}}, false, &m_engine));
    EXPECT_FALSE(CheckPlayerConditions(m_player, {{119, 0}}, false, &m_engine));
    m_league->m_lTradingBlock.clear();

    // Without a team there is no league to count in.
    m_player->teamId = -1;
    for (int code : {47, 134, 136})
        EXPECT_FALSE(CheckPlayerConditions(m_player, {{code, 1}}, false, &m_engine)) << code;
}

TEST_F(StorylineConditionCodes, GoalieSeasonAndCareerStatistics)
{
    auto* goalie = new CPlayer;
    goalie->id = 1;
    goalie->teamId = 0;
    goalie->InjuryId = -1;
    goalie->Position = POSITION_GOALIE;
    g_PlayerList << goalie;
    // 35 games over two seasons, 100 goals against in 2100 minutes: 2.86 a game.
    const int lines[][4] = {{2016, 30, 108000, 80}, {2017, 5, 18000, 20}};
    for (const auto& l : lines) {
        auto* line = new GoalieSeasonLine;
        line->year = uint16_t(l[0]);
        line->leagueId = 0;
        line->gameKind = 1;
        line->gamesPlayed = uint16_t(l[1]);
        line->timePlayed = l[2];
        line->goalsAgainst = uint16_t(l[3]);
        goalie->GoalieSeasonLines << line;
    }
    const Case cases[] = {
        {138, 2, true},    {138, 3, false},   {139, 3, true},    {139, 2, false},
        {140, 2100, true}, {140, 2101, false}, {141, 2100, true}, {141, 2099, false},
        {136, 35, true},   {136, 36, false},
        {45, 300, true},   {45, 301, false},  {48, 5, true},     {48, 4, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckPlayerConditions(goalie, {{c.code, int16_t(c.value)}}, false, &m_engine), c.passes)
            << c.code << " " << c.value;
    goalie->teamId = -1;  // no league: no career
    EXPECT_FALSE(CheckPlayerConditions(goalie, {{140, 1}}, false, &m_engine));
}

TEST_F(StorylineConditionCodes, StaffYearsWithTeamAndLeague)
{
    // Regular-season records: 2015 and 2016 with team 1, 2017 with team 0 of the same league, 2014 in another
    // league, and a playoff record that does not count again.
    const int records[][4] = {{2015, 1, 0, 1}, {2016, 1, 0, 1}, {2016, 1, 9999, 5}, {2017, 0, 0, 1}, {2014, 1, 4, 1}};
    for (const auto& r : records) {
        auto* record = new StaffSeasonRecord;
        record->year = uint16_t(r[0]);
        record->teamId = uint16_t(r[1]);
        record->leagueId = uint16_t(r[2]);
        record->gameKind = uint16_t(r[3]);
        m_staff->seasonRecords << record;
    }
    const Case cases[] = {
        {65, 3, true},  {65, 4, false}, {66, 3, true},  {66, 2, false},  // 2014, 2015, 2016 with team 1
        {151, 3, true}, {151, 4, false}, {150, 3, true}, {150, 2, false},  // 2015, 2016, 2017 in league 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckPersonnelConditions(m_staff, {{c.code, int16_t(c.value)}}, false, &m_engine), c.passes)
            << c.code << " " << c.value;
    m_staff->teamId = -1;  // without a team there are no years to count
    EXPECT_FALSE(CheckPersonnelConditions(m_staff, {{65, 1}}, false, &m_engine));
    EXPECT_TRUE(CheckPersonnelConditions(m_staff, {{150, 0}}, false, &m_engine));
}

TEST_F(StorylineConditionCodes, MinorLeagueFlagOfLeaguesAndStaff)
{
    auto* minor = new CLeague;
    minor->m_iId = 1;
    minor->m_iParentLeagueId = 0;  // attached below league 0
    g_LeagueList << minor;
    const struct {
        CLeague* league;
        int value;
        bool passes;
    } leagueCases[] = {
        {m_league, 0, true}, {m_league, 1, false}, {m_league, 2, true},  // other values pass
        {minor, 1, true},    {minor, 0, false},
    };
    for (const auto& c : leagueCases)
        EXPECT_EQ(CheckLeagueConditions(c.league, {{16, int16_t(c.value)}}), c.passes)
            << c.league->m_iId << " " << c.value;
    minor->m_iParentLeagueId = 1;  // a league is not its own parent
    EXPECT_TRUE(CheckLeagueConditions(minor, {{16, 0}}));
    minor->m_iParentLeagueId = 9;  // nor below a league that does not exist
    EXPECT_TRUE(CheckLeagueConditions(minor, {{16, 0}}));

    // The staff member works for team 1 of league 0, then of the minor league, then for nobody.
    m_staff->playerManagement = 12;
    const Case staffCases[] = {{154, 1, true}, {154, 0, false}, {67, 12, true}, {67, 13, false},
                               {68, 12, true}, {68, 11, false}};
    for (const Case& c : staffCases)
        EXPECT_EQ(CheckPersonnelConditions(m_staff, {{c.code, int16_t(c.value)}}, false, &m_engine), c.passes)
            << c.code << " " << c.value;
    minor->m_iParentLeagueId = 0;
    g_TeamList[1]->leagueId = 1;
    EXPECT_TRUE(CheckPersonnelConditions(m_staff, {{154, 0}}, false, &m_engine));
    EXPECT_FALSE(CheckPersonnelConditions(m_staff, {{154, 1}}, false, &m_engine));
    m_staff->teamId = -1;
    EXPECT_TRUE(CheckPersonnelConditions(m_staff, {{154, 0}}, false, &m_engine));
    EXPECT_FALSE(CheckPersonnelConditions(m_staff, {{154, 1}}, false, &m_engine));
}

TEST_F(StorylineConditionCodes, TeamFormOverRecentGamesAndSeasons)
{
    // Team 0 won two of the three played games (2 points each) and lost one: 4 points.
    LeagueRules* rules = g_RulesList[0];
    rules->PointsWin = 2;
    m_team->currentStatLine.regulationWins = 2;
    m_team->currentStatLine.regulationLosses = 1;
    // Playoffs last reached in 2015 (title 2014); a record of another league does not count.
    const struct {
        int year;
        int league;
        bool playoffs;
        bool champion;
    } records[] = {{2014, 0, true, true}, {2015, 0, true, false}, {2016, 0, false, false}, {2016, 3, true, true}};
    for (const auto& r : records) {
        auto* record = new TeamSeasonRecord(0);
        record->seasonYear = r.year;
        record->leagueId = r.league;
        record->playoffParticipant = r.playoffs;
        record->champion = r.champion;
        m_team->seasonRecords << record;
    }
    const Case cases[] = {
        {168, 400, true}, {168, 401, false}, {169, 400, true}, {169, 399, false},  // 4 of 10 possible
        {170, 200, true}, {170, 201, false}, {171, 200, true}, {171, 199, false},  // of 20
        {172, 100, true}, {172, 101, false}, {173, 100, true}, {173, 99, false},   // of 40
        {176, 2, true},   {176, 3, false},   {177, 2, true},   {177, 1, false},    // 2017 - 2015
        {178, 3, true},   {178, 4, false},   {179, 3, true},   {179, 2, false},    // 2017 - 2014
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckTeamConditions(m_team, {{c.code, int16_t(c.value)}}), c.passes) << c.code << " " << c.value;

    // Without a game played this season the recent-games codes fail whatever the value.
    m_team->currentStatLine.regulationWins = m_team->currentStatLine.regulationLosses = 0;
    EXPECT_FALSE(CheckTeamConditions(m_team, {{168, 0}}));
    EXPECT_FALSE(CheckTeamConditions(m_team, {{169, 1000}}));
    // A team that never reached the playoffs counts its season records: none for team 1.
    EXPECT_TRUE(CheckTeamConditions(g_TeamList[1], {{177, 0}}));
    EXPECT_FALSE(CheckTeamConditions(g_TeamList[1], {{176, 1}}));
}

SkaterSeasonLine* seasonLine(int year, int league, int team, int kind)
{
    SkaterSeasonLine* line = skaterLine(year, league, kind, 10, 0, 0, 0);
    line->teamId = uint16_t(team);
    return line;
}

TEST_F(StorylineConditionCodes, PlayerCareerRecords)
{
    auto* college = new CLeague;
    college->m_iId = 1;
    college->m_iLeagueType = LEAGUE_COLLEGE;
    g_LeagueList << college;
    m_player->Position = POSITION_LEFT_WING;
    // Two college seasons, then three seasons in league 0 with six lines: a trade in 2016, an all-star game in
    // 2016, a pre-season in 2017. This season's regular-season line: 10 games, 110 minutes.
    SkaterSeasonLine* current = seasonLine(2017, 0, 0, 1);
    current->timeOnIce = 6000;
    current->powerPlayTimeOnIce = 590;
    current->shorthandedTimeOnIce = 10;
    m_player->SkaterSeasonLines << seasonLine(2013, 1, 1, 1) << seasonLine(2014, 1, 1, 1)
                                << seasonLine(2015, 0, 0, 1) << seasonLine(2016, 0, 0, 1)
                                << seasonLine(2016, 0, 1, 1) << seasonLine(2016, 0, 0, 2)
                                << seasonLine(2017, 0, 0, 4) << current;
    // One year left on a contract of 20000 a season with his organisation.
    Contract contract;
    contract.TeamId = 0;
    contract.SetSalary(contract.CurrentSeason, 0, 20000);
    m_player->Contracts.append(contract);
    m_player->FranchiseId = 0;
    m_player->PotentialSurprise = 1;
    const Case cases[] = {
        {34, 3, true},      {34, 4, false},      {35, 3, true},      {35, 2, false},  {35, 0, false},
        {55, 3, true},      {55, 4, false},      {56, 3, true},      {56, 2, false},  // seasons, not lines
        {37, 11, true},     {37, 10, false},                                          // minutes a game
        {115, 1, true},     {115, 0, false},     {123, 2, true},     {123, 1, false}, {123, 3, false},
        {122, 0, true},     {122, 1, false},                                          // the all-star game was 2016
        {121, 1, true},     {121, 0, false},
        {113, 0, true},     {113, 1, false},
        {124, 20000, true}, {124, 20001, false}, {125, 20000, true}, {125, 19999, false},
        {38, 1, true},      {38, 0, false},      {40, 1, true},      {40, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckPlayerConditions(m_player, {{c.code, int16_t(c.value)}}, false, &m_engine), c.passes)
            << c.code << " " << c.value;

    m_player->SkaterSeasonLines << seasonLine(2017, 0, 0, 2);  // now an all-star this season
    EXPECT_TRUE(CheckPlayerConditions(m_player, {{122, 1}}, false, &m_engine));
    m_player->PotentialSurprise = 2;  // a hidden downside is no hidden talent
    EXPECT_TRUE(CheckPlayerConditions(m_player, {{121, 0}}, false, &m_engine));
    // Restricted at the end of his contract he is not eligible for free agency; with two years left he is not
    // an upcoming free agent either.
    m_player->UnrestrictedAtEnd = false;
    EXPECT_TRUE(CheckPlayerConditions(m_player, {{38, 0}, {40, 0}}, false, &m_engine));
    m_player->UnrestrictedAtEnd = true;
    m_player->Contracts[0].SetSalary(m_player->Contracts[0].CurrentSeason + 1, 0, 20000);
    EXPECT_TRUE(CheckPlayerConditions(m_player, {{38, 1}, {40, 0}}, false, &m_engine));
    // Without a contract the contract value is 0; without a league he has no years of service.
    m_player->Contracts.clear();
    EXPECT_TRUE(CheckPlayerConditions(m_player, {{125, 0}}, false, &m_engine));
    EXPECT_FALSE(CheckPlayerConditions(m_player, {{124, 1}}, false, &m_engine));
    m_player->teamId = -1;
    EXPECT_TRUE(CheckPlayerConditions(m_player, {{35, 0}, {37, 0}}, false, &m_engine));
    EXPECT_FALSE(CheckPlayerConditions(m_player, {{34, 1}}, false, &m_engine));
}

TEST_F(StorylineConditionCodes, HallOfFameHoldsRetiredPlayersByRetiredListIndex)
{
    auto* retired = new CPlayer;
    retired->id = 0;
    retired->InjuryId = -1;
    retired->retired = true;
    g_RetiredPlayerList << retired;
    const QList<int32_t> savedInductees = g_HallOfFame.m_lInductees;
    g_HallOfFame.m_lInductees = {0, 2010};  // retired player 0, inducted in 2010
    EXPECT_TRUE(CheckPlayerConditions(retired, {{113, 1}}, false, &m_engine));
    EXPECT_FALSE(CheckPlayerConditions(retired, {{113, 0}}, false, &m_engine));
    // The active player with the same id is not the inductee.
    EXPECT_TRUE(CheckPlayerConditions(m_player, {{113, 0}}, false, &m_engine));
    // An induction year is not a player index.
    g_HallOfFame.m_lInductees = {5, 0};
    EXPECT_TRUE(CheckPlayerConditions(retired, {{113, 0}}, false, &m_engine));
    g_HallOfFame.m_lInductees = savedInductees;
    qDeleteAll(g_RetiredPlayerList);
    g_RetiredPlayerList.clear();
}

}  // namespace
