// Tests of the game texts: the scoring summary, the player game lines and the win-loss record texts.
#include "world/texts/game_texts.h"
#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

// Builds a small two-club game in memory and compares the generated summary, player-line and
// record texts with exact strings. SetUp puts the fixture's own clubs and players into the global
// lists and swaps the global world state; TearDown undoes both, so the tests leave no pointers to
// dead members behind. Tests add events through goal(), which also keeps the game's score, and
// then call the text builders. The record test at the end needs no game and fills the rules list
// itself.
class GameTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousWorld = g_WorldState;
        m_world.current_date = QDate(2017, 1, 15);
        m_world.current_year = 2016;
        g_WorldState = &m_world;
        m_home.id = 0;
        m_home.name = QStringLiteral("Montreal");
        m_home.abbreviation = QStringLiteral("MTL");
        // Differs from the other abbreviation on purpose: the expected summary prints MON while
        // the goalie's line prints MTL, so mixing up the two fields fails a test.
        m_home.displayAbbreviation = QStringLiteral("MON");
        m_away.id = 1;
        m_away.name = QStringLiteral("Boston");
        m_away.abbreviation = QStringLiteral("BOS");
        m_away.displayAbbreviation = QStringLiteral("BOS");
        // The lists hold addresses of fixture members, and each id equals its position in the
        // list.
        g_TeamList << &m_home << &m_away;
        for (int i = 0; i < 3; ++i) {
            m_players[i].id = i;
            m_players[i].Position = POSITION_CENTRE;
            m_first[i].name = QStringLiteral("First%1").arg(i);
            m_last[i].name = QStringLiteral("Last%1").arg(i);
            m_players[i].firstName = &m_first[i];
            m_players[i].lastName = &m_last[i];
            g_PlayerList << &m_players[i];
            m_game.m_lPlayers << &m_players[i];
        }
        m_game.m_nHomeTeamId = 0;
        m_game.m_nAwayTeamId = 1;
        m_game.m_Date = QDate(2017, 1, 14);
        m_game.m_iLeagueId = 0;
    }
    void TearDown() override
    {
        // goal() allocates the events with new, so they are deleted here; clubs and players are
        // members and are only taken off their lists.
        qDeleteAll(m_game.m_lEvents);
        m_game.m_lEvents.clear();
        m_game.m_lPlayers.clear();
        g_TeamList.clear();
        g_PlayerList.clear();
        // Members are destroyed in reverse order, so the name entries go before the players;
        // clearing the pointers keeps a player from holding a dangling name.
        for (CPlayer& player : m_players)
            player.firstName = player.lastName = nullptr;
        g_WorldState = m_previousWorld;
    }

    // The situation argument ends up in m_nSubKind, while m_nSituation receives the overtime
    // number. In the expected texts, situation 1 reads ES, 2 PP, 3 SH and 5 "ES, ENG".
    void goal(uint16_t period, uint16_t seconds, uint16_t team, int32_t scorer, int32_t first = -1,
              int32_t second = -1, uint16_t situation = 1, uint16_t kind = 2, uint16_t overtimeNumber = 0)
    {
        auto* event = new GameEvent;
        event->m_nKind = kind;
        event->m_nSubKind = situation;
        event->m_nTime = seconds;
        event->m_nPeriod = period;
        event->m_nSituation = overtimeNumber;
        event->m_nTeamId = team;
        event->m_iPlayer1 = scorer;
        event->m_iPlayer2 = first;
        event->m_iPlayer3 = second;
        m_game.m_lEvents << event;
        // A shot of another kind or a goal in period 5 is recorded as an event but leaves the
        // score alone.
        if (kind == 2 && period <= 4)
            ++(team == 0 ? m_game.m_nHomeGoals : m_game.m_nAwayGoals);
    }

    WorldState m_world;
    WorldState* m_previousWorld = nullptr;
    CTeam m_home;
    CTeam m_away;
    CPlayer m_players[3];
    NameEntry m_first[3];
    NameEntry m_last[3];
    Game m_game;
};

TEST_F(GameTexts, RegulationSummaryListsEveryGoalByPeriod)
{
    goal(1, 125, 0, 0, 1, 2, 2);
    goal(2, 61, 1, 2, -1, -1, 3);
    goal(3, 1190, 0, 0, 5000, -1, 5);  // an assistant who does not exist adds nothing
    goal(3, 1199, 0, 1);
    // Added after the goal at 1199 seconds though its time is earlier; the two lines before it
    // still read 1-2 and 1-3.
    goal(3, 1000, 1, -1);  // no scorer: counted, not listed
    goal(2, 300, 0, 1, -1, -1, 1, 1);  // a saved shot is no goal
    // The score in front of each goal is away-home, so Montreal's opener reads 0-1. The number in
    // brackets is a running count with goals and assists kept apart: First1 has assist 1 in the
    // first period and goal 1 in the third.
    const std::string expected =
        "<b>Boston 2 @ 3 Montreal</b><br><br>"
        "<b>1st Period</b><br>02:05 0-1 First0 Last0 MON (1, PP), First1 Last1 (1), First2 Last2 (1)<br>"
        "<br><b>2nd Period</b><br>01:01 1-1 First2 Last2 BOS (1, SH)<br>"
        "<br><b>3rd Period</b><br>19:50 1-2 First0 Last0 MON (2, ES, ENG)<br>19:59 1-3 First1 Last1 MON (1, ES)<br>"
        "<br>"   // the goal without a scorer
        "<br>";  // the empty fourth section
    EXPECT_EQ(buildGameSummaryText(m_game).toStdString(), expected);
    // The running numbers start again for a second summary of the same game.
    EXPECT_EQ(buildGameSummaryText(m_game).toStdString(), expected);
}

TEST_F(GameTexts, APeriodWithoutAGoalSaysNoScoring)
{
    const std::string scoreless = buildGameSummaryText(m_game).toStdString();
    EXPECT_EQ(scoreless,
              "<b>Boston 0 @ 0 Montreal</b><br><br>"
              "<b>1st Period</b><br>No scoring<br>"
              "<br><b>2nd Period</b><br>No scoring<br>"
              "<br><b>3rd Period</b><br>No scoring<br>"
              "<br>");
    goal(2, 61, 1, 2);
    const std::string one = buildGameSummaryText(m_game).toStdString();
    EXPECT_NE(one.find("<b>1st Period</b><br>No scoring<br><br><b>2nd Period</b><br>01:01 1-0 First2 Last2 BOS"),
              std::string::npos)
        << one;
    EXPECT_NE(one.find("<b>3rd Period</b><br>No scoring<br>"), std::string::npos) << one;
    // A goal nobody is named for still counts as scoring in its period.
    goal(3, 1000, 0, -1);
    EXPECT_EQ(buildGameSummaryText(m_game).toStdString().find("<b>3rd Period</b><br>No scoring"), std::string::npos);
}

TEST_F(GameTexts, OvertimeAndShootoutHeadlines)
{
    goal(1, 10, 0, 0);
    // 200 seconds print as 03:20. The goal only levels the score at 1-1, yet the headline must
    // already say F/OT.
    goal(4, 200, 1, 2);
    const std::string overtime = buildGameSummaryText(m_game).toStdString();
    EXPECT_NE(overtime.find("<b>Boston 1 @ 1 Montreal F/OT</b>"), std::string::npos) << overtime;
    EXPECT_NE(overtime.find("<br><b>Overtime</b><br>03:20 1-1 First2 Last2 BOS (1, ES)<br>"), std::string::npos)
        << overtime;
    // The engine numbers the first overtime 1: its goal is listed all the same.
    m_game.m_lEvents.back()->m_nSituation = 1;
    const std::string engineOvertime = buildGameSummaryText(m_game).toStdString();
    EXPECT_NE(engineOvertime.find("<br><b>Overtime</b><br>03:20 1-1 First2 Last2 BOS (1, ES)<br>"), std::string::npos)
        << engineOvertime;

    // The period 4 goal is still among the events, but once a period 5 goal exists the word
    // Overtime must be gone from the whole text.
    goal(5, 0, 0, 1);  // a shoot-out goal: no overtime section, not listed
    const std::string shootout = buildGameSummaryText(m_game).toStdString();
    EXPECT_NE(shootout.find(" F/SO</b>"), std::string::npos);
    EXPECT_EQ(shootout.find("Overtime"), std::string::npos);
}

TEST_F(GameTexts, PlayerLines)
{
    // With neither a skater nor a goalie line set, the text is empty.
    EXPECT_EQ(buildPlayerGameLine(m_game, m_players[0]).toStdString(), "");
    SkaterGameLine skater;
    skater.teamId = 1;
    skater.gameRating = 71.6;
    skater.goals = 1;
    skater.assists = 2;
    skater.plusMinus = -3;
    // The printed ice time is the sum of the three fields: 900 + 95 + 30 = 1025 seconds, or 17:05.
    skater.timeOnIce = 900;
    skater.powerPlayTimeOnIce = 95;
    skater.shorthandedTimeOnIce = 30;
    m_players[0].GameSkaterLine = &skater;
    EXPECT_EQ(buildPlayerGameLine(m_game, m_players[0]).toStdString(),
              "<a href=player#0 style=\"color: #3EC6EF;text-decoration:none\">First0 Last0</a> (BOS): GR 72, G 1, A 2, "
              "+/- -3, TOI 17:05");
    // The line is a local variable, so the player must let go of it before the test returns.
    m_players[0].GameSkaterLine = nullptr;

    GoalieGameLine goalie;
    goalie.teamId = 0;
    goalie.gameRating = 60.2;
    goalie.shotsAgainst = 30;
    goalie.goalsAgainst = 2;
    goalie.timePlayed = 3600;
    m_players[1].Position = POSITION_GOALIE;
    m_players[1].GameGoalieLine = &goalie;
    // The rating 60.2 rounds to 60, the save percentage is (30 - 2) / 30 = .933, and 3600 seconds
    // give 60:00. The two spaces before the club are part of the expected text.
    EXPECT_EQ(buildPlayerGameLine(m_game, m_players[1]).toStdString(),
              "<a href=player#1 style=\"color: #3EC6EF;text-decoration:none\">First1 Last1</a>  (MTL): GR 60, SA 30, "
              "GA 2, SV% .933, TOI 60:00");
    // No shots against would mean dividing by zero; the text must show a perfect 1.000 instead.
    goalie.shotsAgainst = 0;
    goalie.goalsAgainst = 0;
    EXPECT_NE(buildPlayerGameLine(m_game, m_players[1]).indexOf(QStringLiteral("SV% 1.000")), -1);
    m_players[1].GameGoalieLine = nullptr;
}

TEST(GameRecordText, ColumnsFollowTheStandingsPoints)
{
    CLeague league;
    LeagueRules rules;
    g_RulesList << &rules;
    const struct {
        int ot, so, tie;
        const char* expected;
    // A league with ties whose overtime losses earn nothing (a shoot-out loss's point never comes to pass there)
    // counts them as losses, as its standings do.
    } cases[] = {{1, 0, 1, "40-30-12"}, {0, 1, 1, "40-38-4"}, {1, 1, 0, "40-34-8"},
                 {0, 0, 1, "40-38-4"},  {0, 0, 0, "40-38-4"},  {1, 0, -1, "40-38-4"}};
    // The call's four numbers stay the same and only their grouping changes: 30 + 8 = 38 or 30 + 4
    // = 34 losses, or 8 + 4 = 12 in the last column. Every expected record therefore still adds up
    // to 82 games.
    for (const auto& c : cases) {
        rules.PointsLossOvertime = c.ot;
        rules.PointsLossPenaltys = c.so;
        rules.PointsDraw = c.tie;
        EXPECT_EQ(ConvertHomeAwayRecordToString(&league, 40, 30, 8, 4).toStdString(), c.expected);
    }
    // The list points at the local rules object, so it is emptied before that object goes out of
    // scope.
    g_RulesList.clear();
    // A null league gives an empty text, not a record.
    EXPECT_EQ(ConvertHomeAwayRecordToString(nullptr, 40, 30, 8, 4).toStdString(), "");
}

}  // namespace
