// The game preview on a prepared fixture game: its title, boxes and figures, PLAY GAME or VIEW GAME by who manages
// the game and its initialisation for the live screen, SIM GAME playing and recording the game once, and a game
// with a missing goalie or none at all.
#include "support/screen_requests.h"
#include "ui/matchday/match_up_test_support.h"

#include "app/matchday/game_preview_figures.h"
#include "app/navigation/upper_area_texts.h"
#include "ui/screens/matchday/game_final_screen.h"
#include "ui/screens/matchday/game_preview_screen.h"
#include "ui/widgets/table.h"
#include "world/leagues/game.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QTextEdit>
#include <memory>

namespace {

using GamePreviewScreenTest = rkv_test::MatchUpScreenTest;

// Builds the screen once and compares its labels with the fixture's teams and goalies and with the
// figure functions. The expected values are computed at run time, so the test does not depend on
// what the seeds happen to produce.
TEST_F(GamePreviewScreenTest, ShowsThePreparedGameAsAMatchUp)
{
    // A first meeting, then the game of the preview.
    play(0, 1, 31);
    // The first index is the home team and the second the visitor, so team1 is "away" in every
    // label below. The game is only prepared: both goalies are chosen, but nothing has been
    // played.
    Game* game = prepare(0, 1, 32);
    ASSERT_NE(sim.awayGoalie, nullptr);
    ASSERT_NE(sim.homeGoalie, nullptr);
    auto screen = std::make_unique<GamePreviewScreen>(&parent);
    EXPECT_EQ(screen->geometry(), QRect(0, 0, 1280, 768));
    EXPECT_EQ(screen->objectName(), QStringLiteral("HomeScreen"));

    const QString title = screen->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"))->text();
    EXPECT_EQ(title, QStringLiteral("%1 Preview: %2 (%3) at %4 (%5)")
                         .arg(weekdayDateText(g_WorldState->current_date), team1()->GetFullName(),
                              team1()->GetRecordPointsShortText(), team0()->GetFullName(),
                              team0()->GetRecordPointsShortText()));
    EXPECT_EQ(boxTitles(screen.get()), (QStringList{"HEAD-TO-HEAD", "RANKINGS", "STARTING GOALIES", "STAR PLAYERS",
                                                    "INJURIES", "PREGAME NOTES"}));
    ASSERT_NE(button(screen.get(), "VIEW GAME"), nullptr);
    ASSERT_NE(button(screen.get(), "SIM GAME"), nullptr);
    // Both buttons are 150 wide and set out from the right edge of the 1280 wide screen: VIEW GAME
    // spans 1115 to 1265, SIM GAME 950 to 1100, which leaves 15 pixels between them and 15 to the
    // edge.
    EXPECT_EQ(button(screen.get(), "VIEW GAME")->geometry(), QRect(1280 - 165, 13, 150, 25));
    EXPECT_EQ(button(screen.get(), "SIM GAME")->geometry(), QRect(1280 - 330, 13, 150, 25));

    // The earlier meeting under "MOST RECENT MEETINGS".
    auto* meetings = screen->findChild<Table*>(QStringLiteral("NoHover"));
    ASSERT_NE(meetings, nullptr);
    EXPECT_EQ(meetings->headerItem()->text(0), QStringLiteral("MOST RECENT MEETINGS"));
    // Only the game played with seed 31 counts as a meeting; the prepared one has no result yet
    // and must not be listed.
    EXPECT_EQ(meetings->topLevelItemCount(), 1);
    EXPECT_EQ(meetings->columnWidth(0), 175);

    // The starting goalies with their season figures, away on the left.
    EXPECT_EQ(text(screen.get(), "goalie_away_header"), team1()->GetFullName());
    EXPECT_EQ(text(screen.get(), "goalie_away"),
              QStringLiteral("%1 #%2").arg(sim.awayGoalie->GetFullName()).arg(sim.awayGoalie->JerseyNumber));
    // The order of the values matters: index 0 belongs to the GP label and index 3 to SV%.
    const MatchUpPlayerSide home = previewGoalieSide(*game, team0(), sim.homeGoalie);
    EXPECT_EQ(text(screen.get(), "goalie_home_gp"), QStringLiteral("GP"));
    EXPECT_EQ(text(screen.get(), "goalie_home_svpct"), QStringLiteral("SV%"));
    EXPECT_EQ(shown(screen.get(), "goalie_home_gp_val"), home.values.at(0));
    EXPECT_EQ(shown(screen.get(), "goalie_home_svpct_val"), home.values.at(3));
    int icons = 0;
    // isVisibleTo tells whether an icon would show once the screen does. Plain isVisible would be
    // false for all five as long as the screen itself has not been shown.
    for (int i = 1; i <= 5; ++i)
        icons += label(screen.get(), qPrintable(QStringLiteral("goalie_home_status%1").arg(i)))->isVisibleTo(screen.get());
    // Without the skin's pictures (offscreen) the icons stay hidden.
    const bool pictures = !(home.coldIcon ? sim.homeGoalie->GetColdStatusIcon() : sim.homeGoalie->GetHotStatusIcon()).isNull();
    // A cold goalie gets a single icon, a hot one as many as hotIcons says: with pictures loaded
    // and hotIcons at 3, three of the five labels must be visible.
    EXPECT_EQ(icons, !pictures ? 0 : home.coldIcon ? 1 : home.hotIcons);

    const PreviewStarPlayers stars = previewStarPlayers(*game, world.league, team0(), team1());
    ASSERT_NE(stars.away, nullptr);
    EXPECT_EQ(text(screen.get(), "captain_away"),
              QStringLiteral("%1 #%2").arg(stars.away->GetFullName()).arg(stars.away->JerseyNumber));
    EXPECT_EQ(text(screen.get(), "captain_away_plusminus"), QStringLiteral("+/-"));
    EXPECT_EQ(text(screen.get(), "points_rnk"), QStringLiteral("Points"));
    EXPECT_EQ(text(screen.get(), "away_abb"), team1()->GetAbbreviation());
    EXPECT_EQ(text(screen.get(), "out_home"), QStringLiteral("Out for %1:").arg(team0()->GetFullName()));

    // The notes open at their top, tactics first.
    auto* notes = screen->findChild<QTextEdit*>(QStringLiteral("trade"));
    ASSERT_NE(notes, nullptr);
    EXPECT_TRUE(notes->isReadOnly());
    const QString plain = notes->toPlainText();
    EXPECT_TRUE(plain.trimmed().startsWith(QStringLiteral("TACTICS"))) << plain.left(40).toStdString();
    EXPECT_LT(plain.indexOf(QStringLiteral("PLAYERS AND STAFF")), plain.indexOf(QStringLiteral("Hot Players:")));
    EXPECT_TRUE(plain.contains(QStringLiteral("Players visiting their hometown:")));
    // Filling a text edit can leave its cursor, and with it the view, at the end; position 0 means
    // the reader starts at the first heading.
    EXPECT_EQ(notes->textCursor().position(), 0);
    EXPECT_FALSE(game->m_bPlayed);
}

TEST_F(GamePreviewScreenTest, PlayGameForTheManagersOwnGameInitialisesItForTheLiveScreen)
{
    // Clubs 0 and 1 are the home and away side of the prepared game, so either makes it the
    // manager's own; club 2 takes no part and gets the viewing caption.
    struct Case {
        int managedClub;
        const char* caption;
    } const cases[] = {{0, "PLAY GAME"}, {1, "PLAY GAME"}, {2, "VIEW GAME"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // The managed club has to be set before the screen is built, because the button is looked
        // up by its caption right after construction.
        manageClub(c.managedClub);
        Game* game = prepare(0, 1, 33);
        auto screen = std::make_unique<GamePreviewScreen>(&parent);
        QPushButton* watch = button(screen.get(), c.caption);
        ASSERT_NE(watch, nullptr);
        RecordingScreenNavigator opened;
        QSignalSpy closed(screen.get(), SIGNAL(closeMatch()));
        // The empty list before the click shows that the click itself initialises the game, not
        // prepare or the screen's constructor.
        ASSERT_TRUE(game->m_lPlayers.isEmpty());
        watch->click();
        EXPECT_EQ(opened.requests, (QList<ScreenRequest>{ScreenRequest::game()}));
        // Going to the live screen leaves the match open; closeMatch is not sent on this way.
        EXPECT_EQ(closed.count(), 0);
        // Initialised, not played: the participants are in, the clock stands at the start.
        EXPECT_FALSE(game->m_lPlayers.isEmpty());
        EXPECT_FALSE(game->m_bPlayed);
        // A second click must not ask for the live screen again.
        watch->click();
        EXPECT_EQ(opened.requests.size(), 1);
    }
}

// Takes its baselines in two steps: the home team's games before the click, to see one game added,
// then points and player figures after it, to see that nothing further is added.
TEST_F(GamePreviewScreenTest, SimGamePlaysTheGameRecordsItOnceAndClosesTheMatchOnce)
{
    Game* game = prepare(0, 1, 34);
    const uint16_t homeGames = team0()->currentStatLine.GetGamesPlayed();
    auto screen = std::make_unique<GamePreviewScreen>(&parent);
    QSignalSpy closed(screen.get(), SIGNAL(closeMatch()));
    RecordingScreenNavigator opened;
    button(screen.get(), "SIM GAME")->click();
    EXPECT_TRUE(game->m_bPlayed);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(opened.requests.isEmpty());
    EXPECT_EQ(team0()->currentStatLine.GetGamesPlayed(), homeGames + 1);
    const uint16_t points = team0()->currentStatLine.points + team1()->currentStatLine.points;
    // Sums afresh on each call: the SumCareer calls refresh a player's totals, which are read only
    // afterwards. Two calls therefore differ if anything was added to these figures in between.
    const auto playerFigures = [&] {
        int sum = 0;
        for (CPlayer* p : game->m_lPlayers) {
            p->SumCareerSkaterStats(world.league->m_iId, 1, -1, -1);
            p->SumCareerGoalieStats(world.league->m_iId, 1, -1, -1);
            sum += p->SkaterTotals().GamesPlayed + p->SkaterTotals().Goals + p->GoalieTotals().GamesPlayed;
        }
        return sum;
    };
    const int playerGames = playerFigures();
    // Without a sum above zero, the later comparison could pass as 0 equal to 0.
    EXPECT_GT(playerGames, 0);

    button(screen.get(), "SIM GAME")->click();
    EXPECT_EQ(closed.count(), 1);

    // The final score that closeMatch leads to finds the game recorded: standings, lines and points stay.
    auto final = std::make_unique<GameFinalScreen>(&parent);
    EXPECT_EQ(team0()->currentStatLine.GetGamesPlayed(), homeGames + 1);
    EXPECT_EQ(team0()->currentStatLine.points + team1()->currentStatLine.points, points);
    EXPECT_EQ(playerFigures(), playerGames);
    // The header gives the higher score first, whoever won: 2 home goals and 5 away goals read "5
    // - 2".
    EXPECT_TRUE(text(final.get(), "BoxHeaderLabel").contains(QStringLiteral("%1 - %2").arg(
        qMax(game->m_nHomeGoals, game->m_nAwayGoals)).arg(qMin(game->m_nHomeGoals, game->m_nAwayGoals))));
}

// Takes away more of the game in three stages, with a new screen for each: first the away goalie
// and a valid away id, then the league, finally the game itself.
TEST_F(GamePreviewScreenTest, ASideWithoutAGoalieAndAMissingGameFallBack)
{
    Game* game = prepare(0, 1, 35);
    sim.awayGoalie = nullptr;
    game->m_nAwayTeamId = 60000;  // an id outside the team list
    auto screen = std::make_unique<GamePreviewScreen>(&parent);
    // The away name is still expected, so it cannot depend on finding the game's away id in the
    // team list.
    EXPECT_EQ(text(screen.get(), "goalie_away_header"), team1()->GetFullName());
    EXPECT_EQ(text(screen.get(), "goalie_away_gp"), QStringLiteral("GP"));
    // The captions stay while name, figures, picture and icon of the missing goalie are empty or
    // hidden; the home side is filled as usual.
    EXPECT_EQ(shown(screen.get(), "goalie_away"), QString());
    EXPECT_EQ(shown(screen.get(), "goalie_away_gp_val"), QString());
    EXPECT_FALSE(label(screen.get(), "goalie_away_pic")->isVisibleTo(screen.get()));
    EXPECT_FALSE(label(screen.get(), "goalie_away_status1")->isVisibleTo(screen.get()));
    EXPECT_FALSE(shown(screen.get(), "goalie_home").isEmpty());

    // A game whose league neither the game nor the home team names: no meetings and no rankings.
    game->m_iLeagueId = 77;
    const int32_t league = team0()->leagueId;
    // The home team's league would otherwise serve as the fallback for the unknown id 77. It is
    // put back as soon as the screen is built, so the fixture's team is left as it was.
    team0()->leagueId = -1;
    auto unleagued = std::make_unique<GamePreviewScreen>(&parent);
    team0()->leagueId = league;
    EXPECT_EQ(unleagued->findChild<Table*>(QStringLiteral("NoHover"))->topLevelItemCount(), 0);
    EXPECT_EQ(shown(unleagued.get(), "stats"), QStringLiteral("No info available"));
    EXPECT_EQ(shown(unleagued.get(), "points_rnk"), QString());
    EXPECT_EQ(shown(unleagued.get(), "away_abb"), QString());
    // The goalies do not hang on the league, so the home goalie is still named.
    EXPECT_FALSE(shown(unleagued.get(), "goalie_home").isEmpty());

    // No game at all: the boxes keep their titles and the buttons lead nowhere.
    sim.game = nullptr;
    auto empty = std::make_unique<GamePreviewScreen>(&parent);
    RecordingScreenNavigator opened;
    QSignalSpy closed(empty.get(), SIGNAL(closeMatch()));
    EXPECT_EQ(boxTitles(empty.get()).size(), 6);
    // Calling the slots directly tests their own handling of a null game, whatever state the
    // buttons are in.
    empty->openGameSlot();
    empty->simGameSlot();
    // Neither count can be negative, so a sum of 0 means no screen was requested and no match
    // closed.
    EXPECT_EQ(opened.requests.size() + closed.count(), 0);
}

}  // namespace
