// The final score's figures and post-game notes: result texts and decisions, milestones, and a game played
// through the simulation and recorded, whose figures must agree with its stat lines.
#include "app/matchday/final_score_figures.h"

#include "foundation/random_generator.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "support/sim_game_world.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// Index 0 of text and decision is the away side and index 1 the home side. Both texts put the
// winner's goals first, so a game lost 1 to 3 by the away club reads "3 - 1 L" for it and "3 - 1
// W" for the home club.
TEST(FinalScoreResult, TheWinnersScoreComesFirstAndOvertimeOutranksTheShootout)
{
    struct Case {
        int away, home;
        bool overtime, shootout;
        const char* awayText;
        const char* homeText;
        const char* awayDecision;
        const char* homeDecision;
    };
    // The text and the decision differ after regulation. A shootout loss reads SOL in the text but
    // counts as OTL in the decision, and a win is a plain W in the decision however it came. The
    // row with both flags set must read OTW and OTL.
    const Case cases[] = {
        {4, 2, false, false, "4 - 2 W", "4 - 2 L", "W", "L"},
        {1, 3, false, false, "3 - 1 L", "3 - 1 W", "L", "W"},
        {3, 2, true, false, "3 - 2 OTW", "3 - 2 OTL", "W", "OTL"},
        {2, 3, false, true, "3 - 2 SOL", "3 - 2 SOW", "OTL", "W"},
        {2, 3, true, true, "3 - 2 OTL", "3 - 2 OTW", "OTL", "W"},
        {1, 2, true, false, "2 - 1 OTL", "2 - 1 OTW", "OTL", "W"},
        {2, 2, false, false, "2 - 2 T", "2 - 2 T", "T", "T"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.away << "-" << c.home << " ot " << c.overtime << " so " << c.shootout);
        // A new game for each row keeps the events of one case from turning the next one into an
        // overtime game.
        Game game;
        game.m_nAwayGoals = uint16_t(c.away);
        game.m_nHomeGoals = uint16_t(c.home);
        GameEvent event;
        event.m_nKind = 1;
        // Neither flag is stored on the game directly. An event in period 4 is what makes it an
        // overtime game and one in period 5 what makes it a shootout, so a row with neither has no
        // events.
        if (c.overtime) {
            event.m_nPeriod = 4;
            game.AppendEvent(event);
        }
        if (c.shootout) {
            event.m_nPeriod = 5;
            game.AppendEvent(event);
        }
        const FinalScoreResult result = finalScoreResult(game);
        EXPECT_EQ(result.text[0], c.awayText);
        EXPECT_EQ(result.text[1], c.homeText);
        EXPECT_EQ(result.decision[0], c.awayDecision);
        EXPECT_EQ(result.decision[1], c.homeDecision);
    }
}

// The total already includes this game, so the count before it is total minus thisGame. A
// milestone is reported when that count was below it, by five at most, and the total has reached
// it. With 150 and 5 the count before was 145, exactly five short, so 150 is returned; 0 means
// there is nothing to report.
TEST(CareerMilestone, OnlyAClimbFromAtMostFiveShortCounts)
{
    struct Case {
        int total, thisGame, milestone;
    };
    const Case cases[] = {
        {100, 1, 100},  // 99 before: the 100th game
        {101, 2, 100},  // the 100th and 101st goal: reported once, with 100
        {150, 5, 150},  {150, 6, 0},  // from 144 is more than five short
        {99, 1, 0},     {50, 1, 0},   // below the next multiple; 49 before is not above 75
        {76, 1, 0},     {200, 0, 0},  // nothing added: 200 was reached earlier
    };
    for (const Case& c : cases)
        EXPECT_EQ(careerMilestoneReached(c.total, c.thisGame), c.milestone) << c.total << " " << c.thisGame;
}

// The simulation and world come from the protected base, so the test bodies use sim and world
// directly. Each test gets its own fixture, and with it a new world.
class FinalScoreFiguresTest : public ::testing::Test, protected rkv_test::SimGameWorld
{
protected:
    // A user's game simulated at once from the preview and recorded by the final score.
    Game* playAndRecord(uint32_t seed)
    {
        // The first index is the home club and the second the away club, so teams.at(0) plays at
        // home in the games made here.
        Game* game = prepare(0, 1, seed);
        sim.playGame(world.league, game, nullptr, true, true);
        // Recording follows playing, and the figures are read after both. A non-fatal check is
        // used because the fatal ASSERT macros cannot stand in a function that returns a value.
        EXPECT_TRUE(sim.recordGameOnce(true));
        return game;
    }

};

TEST_F(FinalScoreFiguresTest, APlayedGamesFiguresAgreeWithItsStatLines)
{
    // The three games are played one after another in the same world, so the later ones start from
    // clubs and players that already have a recorded game.
    for (uint32_t seed : {5u, 6u, 7u}) {
        SCOPED_TRACE(seed);
        const Game* game = playAndRecord(seed);
        const FinalScoreFigures figures = finalScoreFigures(sim);
        ASSERT_EQ(figures.game, game);
        EXPECT_EQ(figures.league, world.league);
        // Side 0 is the away club, the second index given to prepare, just as in the result's
        // arrays.
        EXPECT_EQ(figures.sides[0].team, world.teams.at(1));
        EXPECT_EQ(figures.sides[1].team, world.teams.at(0));
        const FinalScoreResult result = finalScoreResult(*game);
        for (int side : {0, 1}) {
            SCOPED_TRACE(side ? "home" : "away");
            const FinalScoreSide& s = figures.sides[side];
            EXPECT_EQ(s.resultText, result.text[side]);
            // The points are read from the club itself, so this compares with its standing after
            // the game was recorded.
            EXPECT_TRUE(s.recordText.endsWith(QStringLiteral(", %1 Pts").arg(s.team->currentStatLine.points)))
                << s.recordText.toStdString();
            EXPECT_TRUE(figures.header.contains(s.fullName + QStringLiteral(" (") + s.resultText));

            ASSERT_NE(s.goalie.player, nullptr) << "every decided game has a goalie of record on each side";
            // Both assertions come before the goalie's line is looked up and dereferenced below,
            // so a side without one ends the test instead of crashing it.
            ASSERT_TRUE(s.goalie.hasLine);
            const GoalieGameLine* goalieLine = finalScoreGoalieLine(*s.goalie.player, *game, figures.league);
            // Saves are not compared with a stored count but derived: 30 shots and 3 goals against
            // give 27.
            EXPECT_EQ(s.goalie.saves, goalieLine->shotsAgainst - goalieLine->goalsAgainst);
            EXPECT_EQ(s.goalie.goalsAgainst, goalieLine->goalsAgainst);
            // The goalie carries the decision of his side, so a shootout loss is OTL here,
            // although the result text says SOL.
            EXPECT_EQ(s.goalie.decision, result.decision[side]);

            // The star and the ice-time leader are the side's best skaters of the game.
            ASSERT_NE(s.star.player, nullptr);
            ASSERT_NE(s.iceTimeLeader, nullptr);
            const SkaterGameLine* starLine = finalScoreSkaterLine(*s.star.player, *game, figures.league);
            for (const CPlayer* player : game->m_lPlayers) {
                const SkaterGameLine* line =
                    player->IsSkater() ? finalScoreSkaterLine(*player, *game, figures.league) : nullptr;
                // The game's list holds both clubs. Goalies and players without a line leave line
                // null, and the other club's skaters are skipped by team id.
                if (!line || player->teamId != s.team->id)
                    continue;
                // Less or equal lets another skater share the best rating or the longest ice time.
                EXPECT_LE(line->gameRating, starLine->gameRating);
                // Ice time is the sum of three separate counters, so 900, 120 and 60 seconds count
                // as 1080. Comparing timeOnIce alone would pass over special-teams play.
                EXPECT_LE(line->timeOnIce + line->powerPlayTimeOnIce + line->shorthandedTimeOnIce, s.iceTimeSeconds);
            }
            EXPECT_EQ(s.star.points, s.star.goals + s.star.assists);
            EXPECT_EQ(s.star.nameLine, QStringLiteral("%1 #%2").arg(s.star.player->GetFullName()).arg(s.star.player->JerseyNumber));
        }

        for (const FinalScoreStar& star : figures.stars) {
            ASSERT_NE(star.player, nullptr);
            EXPECT_TRUE(star.hasLine);
            EXPECT_TRUE(figures.notes.at(1).contains(star.fullName + QStringLiteral(" (") + star.abbreviation + ")"));
        }

        // The notes have fixed positions and are read by index below, so a wrong size has to end
        // the test before at() runs past the end of the list.
        ASSERT_EQ(figures.notes.size(), 13);
        EXPECT_EQ(figures.notes.at(0), "<b><big> RESULTS </big></b>");
        EXPECT_TRUE(figures.notes.at(1).startsWith("<b>3 Stars:</b> "));
        if (figures.gameWinningScorer) {
            EXPECT_TRUE(figures.notes.at(2).contains(figures.gameWinningScorer->GetFullName()));
        } else {
            EXPECT_EQ(figures.notes.at(2), "<b>Game-Winning Goal:</b> - <br>");
        }
        // The scorer is missing exactly when the game had a shootout. The note in position 2 then
        // shows a dash instead of a name.
        EXPECT_EQ(figures.gameWinningScorer == nullptr, game->HasShootout());
        EXPECT_TRUE(figures.notes.at(3).startsWith(QStringLiteral("<b>%1 Icetime Leader:</b> %2, ")
                                                       .arg(world.teams.at(1)->GetName(),
                                                            figures.sides[0].iceTimeLeader->GetFullName())));
        EXPECT_TRUE(figures.notes.at(5).startsWith("<b>Injuries: </b>"));
        EXPECT_EQ(figures.notes.at(6), "<b><big> PLAYER PERFORMANCES </big></b>");
        // The four performance lists stand in positions 7 to 10. The away club's good games open
        // them and the home club's bad games close them.
        EXPECT_TRUE(figures.notes.at(7).startsWith(QStringLiteral("<b>%1 players who had a good game: </b>")
                                                       .arg(world.teams.at(1)->GetName())));
        EXPECT_TRUE(figures.notes.at(10).startsWith(QStringLiteral("<b>%1 players who had a bad game: </b>")
                                                        .arg(world.teams.at(0)->GetName())));
        for (int i = 7; i <= 10; ++i)
            EXPECT_TRUE(figures.notes.at(i).endsWith(".<br>"));
        EXPECT_EQ(figures.notes.at(12), "<b> Career Milestones Reached: </b> None.<br>") << "a first game";
    }
}

TEST_F(FinalScoreFiguresTest, AGoalieStarWhoFacedNoShotsShowsNoSavePercentage)
{
    const Game* game = playAndRecord(9);
    CPlayer* goalie = sim.winningGoalie;
    ASSERT_NE(goalie, nullptr);
    GoalieGameLine* line = goalie->FindGoalieStatLine(world.league->m_iId, -1, game->m_iId, -1);
    ASSERT_NE(line, nullptr);
    // FirstStar() gives access to the stored id, so this makes the winning goalie the first star
    // whoever was chosen by the simulation.
    sim.game->FirstStar() = goalie->id;
    FinalScoreFigures figures = finalScoreFigures(sim);
    EXPECT_TRUE(figures.stars[0].goalie);
    EXPECT_EQ(figures.stars[0].statText,
              QStringLiteral("%1/%2 saves").arg(line->shotsAgainst - line->goalsAgainst).arg(line->shotsAgainst));
    EXPECT_NE(figures.stars[0].savePercentage, ".000");

    // With no shots, a save percentage would divide by zero. Zeroing both counts keeps saves at 0,
    // and the box must show .000.
    line->shotsAgainst = line->goalsAgainst = 0;
    // The figures are a snapshot, so they have to be built again to show the changed line.
    figures = finalScoreFigures(sim);
    EXPECT_EQ(figures.stars[0].statText, "0/0 saves");
    EXPECT_EQ(figures.stars[0].savePercentage, ".000");
}

TEST_F(FinalScoreFiguresTest, MissingStarsAndPlayersWithoutLinesFallBack)
{
    Game* game = playAndRecord(10);
    // An id of -1 names no player. One missing star is enough to replace the whole stars note with
    // a dash, although the other two are left as they were.
    game->SecondStar() = -1;
    // A listed player the game gave no line is an unused player of his side.
    CPlayer* scratched = world.addFictionalPlayer(world.teams.at(0), 0, 4, 5, 25, world.league);
    game->m_lPlayers.append(scratched);
    const FinalScoreFigures figures = finalScoreFigures(sim);
    EXPECT_EQ(figures.notes.at(1), "<b>3 Stars:</b> - <br>");
    // The exact text also shows that he is the sole unused player, so the others listed for the
    // game have lines.
    EXPECT_EQ(figures.notes.at(11), QStringLiteral("<b>Unused players: </b> %1 (%2) <br>")
                                        .arg(scratched->GetFullName(), world.teams.at(0)->GetAbbreviation()));
}

TEST_F(FinalScoreFiguresTest, WithoutAGameOrATeamNothingIsShown)
{
    sim.game = nullptr;
    EXPECT_EQ(finalScoreFigures(sim).game, nullptr);
    Game game;
    sim.game = &game;
    // A game alone is not enough. Without the home club the figures stay empty and do not even
    // name the game.
    sim.homeTeam = nullptr;
    const FinalScoreFigures figures = finalScoreFigures(sim);
    EXPECT_EQ(figures.game, nullptr);
    EXPECT_TRUE(figures.notes.isEmpty());
    // The game is a local variable, so the simulation must let go of it before it goes out of
    // scope and the fixture is torn down.
    sim.game = nullptr;
}

}  // namespace
