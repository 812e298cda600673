// The final score after a played fixture game: the header, goalies of record and stars equal the game record and
// its stat lines, the game is recorded once whether the live game's end recorded it or the screen does, filling
// twice records once, CONTINUE closes the match once and BOXSCORE stays hidden.
#include "support/screen_requests.h"
#include "ui/matchday/match_up_test_support.h"

#include "app/matchday/final_score_figures.h"
#include "sim/game_recording.h"
#include "ui/screens/matchday/game_final_screen.h"
#include "ui/widgets/table.h"
#include "world/leagues/game.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QTextEdit>
#include <memory>

namespace {

class GameFinalScreenTest : public rkv_test::MatchUpScreenTest
{
protected:
    // The game as the live screen plays it: prepared, initialised and stepped to its end, not yet recorded.
    Game* playedUnrecorded(uint32_t seed)
    {
        Game* game = start(0, 1, seed);
        sim.playGameSteps(false);
        return game;
    }
    // Every count that recording the game adds to.
    struct Counts {
        int homeGames, awayGames, points, playerFigures;
        bool operator==(const Counts& o) const
        {
            return homeGames == o.homeGames && awayGames == o.awayGames && points == o.points &&
                   playerFigures == o.playerFigures;
        }
    };
    Counts counts(const Game* game) const
    {
        Counts c{team0()->currentStatLine.GetGamesPlayed(), team1()->currentStatLine.GetGamesPlayed(),
                 team0()->currentStatLine.points + team1()->currentStatLine.points, 0};
        // The players' season figures of the league, summed over their season lines.
        for (CPlayer* p : game->m_lPlayers) {
            p->SumCareerSkaterStats(world.league->m_iId, 1, -1, -1);
            p->SumCareerGoalieStats(world.league->m_iId, 1, -1, -1);
            c.playerFigures += p->SkaterTotals().GamesPlayed + p->SkaterTotals().Goals + p->GoalieTotals().GamesPlayed +
                               p->GoalieTotals().Wins + p->GoalieTotals().Losses + p->GoalieTotals().TiesOrOvertimeLosses;
        }
        return c;
    }
};

TEST_F(GameFinalScreenTest, ShowsTheRecordedGameAndRecordsItOnlyOnce)
{
    Game* game = playedUnrecorded(41);
    ASSERT_FALSE(game->m_bPlayed);
    const Counts before = counts(game);
    auto screen = std::make_unique<GameFinalScreen>(&parent);
    // The game over reached the screen unrecorded: the live game's road recorded it, one game more for each team.
    EXPECT_TRUE(game->m_bPlayed);
    const Counts recorded = counts(game);
    EXPECT_EQ(recorded.homeGames, before.homeGames + 1);
    EXPECT_EQ(recorded.awayGames, before.awayGames + 1);
    // The record adds the goalies' decisions; a goalie's games played are the games he stood in net, counted
    // while the game ran: the one who sat on the bench all game has not played it.
    EXPECT_GT(recorded.playerFigures, before.playerFigures);
    for (CPlayer* p : game->m_lPlayers) {
        if (!p || p->IsSkater())
            continue;
        p->SumCareerGoalieStats(world.league->m_iId, 1, -1, -1);
        const GoalieGameLine* line = finalScoreGoalieLine(*p, *game, world.league);
        ASSERT_NE(line, nullptr) << "goalie " << p->GetId();
        EXPECT_EQ(p->GoalieTotals().GamesPlayed, line->timePlayed > 0 ? 1 : 0) << "goalie " << p->GetId();
    }

    // Filling again, or a second screen for the same game, records nothing more.
    screen->updateScreen();
    auto again = std::make_unique<GameFinalScreen>(&parent);
    EXPECT_EQ(counts(game), recorded);

    const FinalScoreFigures figures = finalScoreFigures(sim);
    EXPECT_EQ(text(screen.get(), "BoxHeaderLabel"), figures.header);
    EXPECT_TRUE(figures.header.contains(figures.sides[0].resultText));
    EXPECT_EQ(boxTitles(screen.get()),
              (QStringList{"HEAD-TO-HEAD", "RANKINGS", "GOALIES", "STAR PLAYERS", "INJURIES", "POSTGAME NOTES"}));

    // The goalies of record with this game's figures from their lines.
    const char* const sides[2][5] = {
        {"goalie_away", "goalie_away_gp_val", "goalie_away_wins_val", "goalie_away_shutouts_val", "goalie_away_svpct_val"},
        {"goalie_home", "goalie_home_gp_val", "goalie_home_wins_val", "goalie_home_shutouts_val", "goalie_home_svpct_val"}};
    for (int side = 0; side < 2; ++side) {
        const FinalScoreGoalie& goalie = figures.sides[side].goalie;
        ASSERT_NE(goalie.player, nullptr) << side;
        const GoalieGameLine* line = finalScoreGoalieLine(*goalie.player, *game, world.league);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(shown(screen.get(), sides[side][0]), goalie.nameLine);
        EXPECT_EQ(shown(screen.get(), sides[side][1]), goalie.decision);
        EXPECT_EQ(shown(screen.get(), sides[side][2]), QString::number(line->shotsAgainst));
        EXPECT_EQ(shown(screen.get(), sides[side][3]), QString::number(int(line->shotsAgainst) - int(line->goalsAgainst)));
        EXPECT_EQ(shown(screen.get(), sides[side][4]), QString::number(line->goalsAgainst));
    }
    // Goals against the two goalies of record add up to the score.
    EXPECT_EQ(shown(screen.get(), "goalie_away_svpct_val").toInt() + shown(screen.get(), "goalie_home_svpct_val").toInt(),
              game->m_nHomeGoals + game->m_nAwayGoals);
    EXPECT_EQ(text(screen.get(), "goalie_away_gp"), QStringLiteral("Result"));
    EXPECT_EQ(text(screen.get(), "goalie_home_svpct"), QStringLiteral("Goals Against"));
    EXPECT_EQ(text(screen.get(), "captain_home_gp"), QStringLiteral("GR"));
    if (const CPlayer* star = figures.sides[1].star.player) {
        const SkaterGameLine* line = finalScoreSkaterLine(*star, *game, world.league);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(shown(screen.get(), "captain_home_goals_val"), QString::number(line->goals));
        EXPECT_EQ(shown(screen.get(), "captain_home_points_val"), QString::number(line->goals + line->assists));
    }

    // The game itself is among the last games, with its score.
    auto* meetings = screen->findChild<Table*>(QStringLiteral("NoHover"));
    ASSERT_NE(meetings, nullptr);
    EXPECT_EQ(meetings->headerItem()->text(0), QStringLiteral("LAST GAMES"));
    EXPECT_EQ(meetings->columnWidth(0), 120);
    ASSERT_EQ(meetings->topLevelItemCount(), 1);
    EXPECT_EQ(meetings->topLevelItem(0)->text(2), QStringLiteral("%1 - %2").arg(game->m_nAwayGoals).arg(game->m_nHomeGoals));

    auto* notes = screen->findChild<QTextEdit*>(QStringLiteral("trade"));
    ASSERT_NE(notes, nullptr);
    const QString plain = notes->toPlainText();
    EXPECT_TRUE(plain.trimmed().startsWith(QStringLiteral("RESULTS"))) << plain.left(40).toStdString();
    EXPECT_TRUE(plain.contains(QStringLiteral("PLAYER PERFORMANCES")));
    // Filled twice, the notes are there once.
    EXPECT_EQ(plain.count(QStringLiteral("3 Stars:")), 1);
}

TEST_F(GameFinalScreenTest, AGameTheLiveScreenRecordedIsNotRecordedAgain)
{
    Game* game = playedUnrecorded(42);
    ASSERT_TRUE(finishLiveGame(sim));
    ASSERT_TRUE(game->m_bPlayed);
    const Counts recorded = counts(game);
    auto screen = std::make_unique<GameFinalScreen>(&parent);
    EXPECT_EQ(counts(game), recorded);
    EXPECT_EQ(text(screen.get(), "BoxHeaderLabel"), finalScoreFigures(sim).header);
}

TEST_F(GameFinalScreenTest, ContinueClosesTheMatchOnceAndBoxscoreStaysHidden)
{
    playedUnrecorded(43);
    auto screen = std::make_unique<GameFinalScreen>(&parent);
    QPushButton* boxscore = button(screen.get(), "BOXSCORE");
    ASSERT_NE(boxscore, nullptr);
    EXPECT_TRUE(boxscore->isHidden());
    QPushButton* next = button(screen.get(), "CONTINUE");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->geometry(), QRect(1280 - 165, 13, 150, 25));
    QSignalSpy closed(screen.get(), SIGNAL(closeMatch()));
    RecordingScreenNavigator report;
    next->click();
    next->click();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(report.requests.isEmpty());
}

TEST_F(GameFinalScreenTest, AGameWithoutALeagueShowsItsScoreWithoutRecords)
{
    Game* game = playedUnrecorded(44);
    ASSERT_TRUE(finishLiveGame(sim));
    game->m_iLeagueId = 77;
    const int32_t league = team0()->leagueId;
    team0()->leagueId = -1;
    auto screen = std::make_unique<GameFinalScreen>(&parent);
    team0()->leagueId = league;
    // The header keeps the result texts, its record parts stay empty.
    const QString header = text(screen.get(), "BoxHeaderLabel");
    EXPECT_TRUE(header.contains(QStringLiteral(", ) at "))) << header.toStdString();
    EXPECT_EQ(screen->findChild<Table*>(QStringLiteral("NoHover"))->topLevelItemCount(), 0);
    EXPECT_EQ(shown(screen.get(), "stats"), QStringLiteral("No info available"));
    EXPECT_EQ(text(screen.get(), "goalie_away_gp"), QStringLiteral("Result"));
}

TEST_F(GameFinalScreenTest, WithoutAGameNothingIsRecordedOrShown)
{
    sim.game = nullptr;
    auto screen = std::make_unique<GameFinalScreen>(&parent);
    EXPECT_EQ(text(screen.get(), "BoxHeaderLabel"), QString());
    EXPECT_EQ(boxTitles(screen.get()).size(), 6);
    QSignalSpy closed(screen.get(), SIGNAL(closeMatch()));
    screen->FinishGame();
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(GameFinalScreenTest, AGameLeftBeforeItsEndIsNotRecordedByTheScreen)
{
    Game* game = start(0, 1, 43);
    ASSERT_NE(sim.clockSeconds, -1) << "the game has not been played";
    const Counts before = counts(game);
    auto screen = std::make_unique<GameFinalScreen>(&parent);
    EXPECT_FALSE(game->m_bPlayed);
    EXPECT_EQ(counts(game), before);
}

}  // namespace
