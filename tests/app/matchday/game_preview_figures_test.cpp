// The game preview's figures without widgets: stat kinds, the starting goalies and stars of a played fixture
// game, sides without a goalie or a star, and the players the pregame notes cover.
#include "app/matchday/game_preview_figures.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "sim/game_participants.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "support/sim_game_world.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// National tournament and all-star games share kind 1 with the regular season, and so does a type
// the function does not know, such as 99.
TEST(PreviewStatKind, FollowsTheGameType)
{
    const std::pair<uint16_t, int> cases[] = {{GAME_REGULAR_SEASON, 1}, {GAME_PRESEASON, 4},
                                              {GAME_NATIONAL_TOURNAMENT, 1}, {GAME_PLAYOFFS, 5},
                                              {GAME_ALL_STAR, 1}, {GAME_RELEGATION, 8}, {99, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(previewStatKind(c.first), c.second) << c.first;
}

class GamePreviewFigures : public ::testing::Test, protected rkv_test::SimGameWorld
{
protected:
    // The tests pass the home club's index first to prepare and play, so in a game made with (0,
    // 1) team(0) is at home and team(1) away.
    CTeam* team(int i) const { return world.teams.at(i); }
};

TEST_F(GamePreviewFigures, StartingGoaliesAndStarsOfAPlayedGameShowTheirSeason)
{
    // One finished game comes first, so that the goalies and skaters have season figures to show
    // in the preview of the next one.
    Game* first = play(0, 1, 7);
    ASSERT_GT(first->m_nHomeGoals + first->m_nAwayGoals + int(first->m_lPlayers.size()), 0);

    prepare(0, 1, 8);
    // From here sim.game is the prepared game, which has not been played. The preview is built for
    // it and not for the first one.
    Game* next = sim.game;
    ASSERT_NE(sim.homeGoalie, nullptr);
    ASSERT_NE(sim.awayGoalie, nullptr);
    for (CPlayer* goalie : {sim.homeGoalie, sim.awayGoalie}) {
        // The goalie has to be paired with his own club, since the side is made from both.
        const MatchUpPlayerSide side = previewGoalieSide(*next, goalie == sim.homeGoalie ? team(0) : team(1), goalie);
        EXPECT_EQ(side.captions, (QStringList{"GP", "Wins", "Shutouts", "SV%"}));
        ASSERT_EQ(side.values.size(), 4);
        // The totals are summed for the league of the game before they are read, so the expected
        // number of games comes from the player's own lines and not from the text shown.
        goalie->SumGoalieStats(next->m_iLeagueId, -1, -1, 1, -1);
        EXPECT_EQ(side.values.at(0), QString::number(goalie->GoalieTotals().GamesPlayed));
        // The percentage is written without a leading zero, as in .912, while a perfect one starts
        // with 1.
        EXPECT_TRUE(side.values.at(3).startsWith('.') || side.values.at(3).startsWith('1')) << side.values.at(3).toStdString();
    }

    const PreviewStarPlayers stars = previewStarPlayers(*next, world.league, team(0), team(1));
    // Both stars are dereferenced below, so a missing one has to end the test here.
    ASSERT_NE(stars.home, nullptr);
    ASSERT_NE(stars.away, nullptr);
    EXPECT_EQ(stars.home->GetTeamId(), team(0)->id);
    EXPECT_EQ(stars.away->GetTeamId(), team(1)->id);
    EXPECT_TRUE(stars.home->IsSkater());
    const MatchUpPlayerSide star = previewStarSide(*next, team(0), stars.home);
    ASSERT_EQ(star.values.size(), 5);
    EXPECT_EQ(star.values.at(0), QStringLiteral("1"));  // he played the first game
    const int points = star.values.at(3).toInt();
    // The values stand in caption order: games, goals, assists, points and plus/minus. Points at
    // index 3 must be the sum of indexes 1 and 2.
    EXPECT_EQ(points, star.values.at(1).toInt() + star.values.at(2).toInt());
}

TEST_F(GamePreviewFigures, SideWithoutGoalieOrStarKeepsOnlyHeaderAndCaptions)
{
    Game* game = prepare(2, 3, 5);
    // A null goalie is a valid argument. The club still gives the header, and the four captions
    // remain so that the box keeps its rows.
    const MatchUpPlayerSide goalie = previewGoalieSide(*game, team(2), nullptr);
    EXPECT_EQ(goalie.header, team(2)->GetFullName(-1));
    EXPECT_EQ(goalie.captions.size(), 4);
    EXPECT_TRUE(goalie.values.isEmpty());
    EXPECT_TRUE(goalie.name.isEmpty());

    // Nobody of the away club is dressed: it has no star, the home club still has one.
    for (CPlayer* player : world.rosterOf(team(3)))
        player->Dressed = false;
    // The stars are chosen for each club separately, so an empty bench on one side must not take
    // the star from the other.
    const PreviewStarPlayers stars = previewStarPlayers(*game, world.league, team(2), team(3));
    EXPECT_EQ(stars.away, nullptr);
    EXPECT_NE(stars.home, nullptr);
    // The null star goes straight from the choice into the side, as the two functions are meant to
    // be combined.
    const MatchUpPlayerSide star = previewStarSide(*game, team(3), stars.away);
    EXPECT_EQ(star.captions, (QStringList{"GP", "Goals", "Assists", "Points", "+/-"}));
    EXPECT_TRUE(star.values.isEmpty());

    // Missing teams and a game whose ids name no club give no stars and no crash.
    EXPECT_EQ(previewStarPlayers(*game, nullptr, nullptr, nullptr).home, nullptr);
    // The club pointers are still valid here, so the missing star shows that the ids stored in the
    // game count as well.
    game->m_nHomeTeamId = 9000;
    EXPECT_EQ(previewStarPlayers(*game, world.league, team(2), team(3)).home, nullptr);
}

// Before initialisation the game lists no players and the notes must work out who will play;
// afterwards they take the game's own list. Both ways have to give the same players.
TEST_F(GamePreviewFigures, NotesCoverThePlayersTheInitialisationTakes)
{
    Game* game = prepare(0, 1, 11);
    QList<CPlayer*> roster = world.rosterOf(team(0));
    ASSERT_GE(roster.size(), 3);
    // The two changes are made before the list is built and before initGame, so both selections
    // see the same roster.
    roster.at(0)->Dressed = false;   // scratched
    roster.at(1)->RosterStatus = 2;  // not on the active roster
    // An already filled list would make the comparison below meaningless, because the players
    // would not have been worked out from the rosters.
    ASSERT_TRUE(game->m_lPlayers.isEmpty());

    const QList<CPlayer*> before = preGameNotePlayers(*game, team(0), team(1));
    EXPECT_FALSE(before.contains(roster.at(0)));
    EXPECT_FALSE(before.contains(roster.at(1)));
    // The third player is not forced to dress, so he counts either as included or as not dressed
    // to begin with.
    EXPECT_TRUE(before.contains(roster.at(2)) || !roster.at(2)->Dressed);
    for (const CPlayer* player : before) {
        EXPECT_TRUE(player->GetTeamId() == team(0)->id || player->GetTeamId() == team(1)->id);
        EXPECT_EQ(player->RosterStatus, 0);
        EXPECT_TRUE(player->Dressed);
    }

    sim.initGame();
    ASSERT_FALSE(game->m_lPlayers.isEmpty());
    // List equality also compares the order, so the selection must go through the players in the
    // same sequence as the initialisation.
    EXPECT_EQ(before, game->m_lPlayers);
    EXPECT_EQ(preGameNotePlayers(*game, team(0), team(1)), game->m_lPlayers);
}

TEST_F(GamePreviewFigures, HometownAndFormerTeamEntries)
{
    Game* game = prepare(0, 1, 6);
    CPlayer* visitor = world.rosterOf(team(1)).at(3);
    CPlayer* local = world.rosterOf(team(0)).at(3);
    // Both players are born in the home club's city, but it is a visit for the away player alone.
    // The home player must not be listed.
    visitor->birthCity = team(0)->cityId;
    local->birthCity = team(0)->cityId;
    const QList<CPlayer*> players = preGameNotePlayers(*game, team(0), team(1));
    // Without this check a visitor left out of the players would look like a fault in the hometown
    // entries.
    ASSERT_TRUE(players.contains(visitor));
    const QStringList hometown = hometownEntries(*game, team(0), team(1), players);
    const QString visitorEntry = QStringLiteral("%1 (%2)").arg(visitor->GetShortName(), team(1)->GetAbbreviation());
    EXPECT_TRUE(hometown.contains(visitorEntry));
    EXPECT_FALSE(hometown.contains(QStringLiteral("%1 (%2)").arg(local->GetShortName(), team(0)->GetAbbreviation())));
    // The paragraph functions take finished entries and need no game: an empty list becomes None,
    // others are joined with commas.
    EXPECT_EQ(hometownParagraph({}), QStringLiteral("<b>Players visiting their hometown:</b> None<br>"));
    EXPECT_EQ(formerTeamParagraph({"A (B)", "C (D)"}),
              QStringLiteral("<b>Players playing against their former team:</b> A (B), C (D)<br>"));

    game->m_nType = GAME_ALL_STAR;
    EXPECT_TRUE(hometownEntries(*game, team(0), team(1), players).isEmpty());
    EXPECT_TRUE(formerTeamEntries(*game, team(0), team(1), players).isEmpty());
    // The type goes back to regular season so that the empty lists below come from the missing
    // club or league and not from the all-star rule.
    game->m_nType = GAME_REGULAR_SEASON;
    EXPECT_TRUE(hometownEntries(*game, nullptr, team(1), players).isEmpty());
    EXPECT_TRUE(approachingMilestoneEntries(*game, nullptr, players).isEmpty());
}

// Levels outside the known range, below or above, fall back to Normal instead of reading past the
// words.
TEST(PreviewWords, RiskAndTempoLevels)
{
    EXPECT_EQ(riskTakingWord(0), QStringLiteral("Very Low-Risk"));
    EXPECT_EQ(riskTakingWord(4), QStringLiteral("Very High-Risk"));
    EXPECT_EQ(tempoWord(3), QStringLiteral("High"));
    EXPECT_EQ(tempoWord(7), QStringLiteral("Normal"));
    EXPECT_EQ(riskTakingWord(-1), QStringLiteral("Normal"));
}

// One career and the milestone entry it must give ("" none) for a regular-season game of the league.
struct MilestoneCase {
    // This flag decides which kind of season line is built. Skater rows use games, goals and
    // assists; goalie rows use games, wins, shutouts and the two shot counts.
    bool goalie;
    int games, goals, assists, wins, shutouts, shotsAgainst, goalsAgainst;
    const char* entry;
};

// The allowed distance depends on the figure. Goals count from five short (245 for 250, but not
// 244), wins from one short (149, not 148). Saves are shots minus goals against, so 3000 and 40
// give 2960, which is 40 from 3000. Some round numbers are no milestones: 1960 saves, 24 shutouts
// and 47 assists give no entry. Points are goals plus assists, so 50 and 47 are 3 from 100.
TEST(PreviewMilestones, EntriesAtTheRightDistanceFromTheNextMilestone)
{
    FixtureWorld world(2);
    const MilestoneCase cases[] = {
        {false, 10, 246, 20, 0, 0, 0, 0, "4 from 250 goals"},
        {false, 10, 245, 20, 0, 0, 0, 0, "5 from 250 goals"},
        {false, 10, 244, 20, 0, 0, 0, 0, ""},
        {false, 75, 0, 0, 0, 0, 0, 0, ""},
        {false, 95, 0, 0, 0, 0, 0, 0, "5 from 100 games"},
        {false, 100, 0, 0, 0, 0, 0, 0, ""},
        {false, 10, 10, 97, 0, 0, 0, 0, "3 from 100 assists"},
        {false, 10, 50, 47, 0, 0, 0, 0, "3 from 100 points"},
        {true, 10, 0, 0, 149, 0, 0, 0, "1 from 150 wins"},
        {true, 10, 0, 0, 148, 0, 0, 0, ""},
        {true, 10, 0, 0, 0, 49, 0, 0, "1 from 50 shutouts"},
        {true, 10, 0, 0, 0, 74, 0, 0, "1 from 75 shutouts"},
        {true, 10, 0, 0, 0, 24, 0, 0, ""},
        {true, 10, 0, 0, 0, 0, 3000, 40, "40 from 3000 saves"},
        {true, 10, 0, 0, 0, 0, 3000, 1, "1 from 3000 saves"},
        {true, 10, 0, 0, 0, 0, 2000, 40, ""},
    };
    // One game serves all the rows and is deleted at the end. The checks in between are non-fatal,
    // so a failing row does not skip the delete.
    auto* game = new Game;
    game->m_iLeagueId = world.league->GetId();
    game->m_nHomeTeamId = uint16_t(world.teams.at(0)->id);
    game->m_nAwayTeamId = uint16_t(world.teams.at(1)->id);
    game->m_nType = GAME_REGULAR_SEASON;
    for (const MilestoneCase& c : cases) {
        CPlayer* player = world.addFictionalPlayer(world.teams.at(0), 0,
                                                   c.goalie ? POSITION_GOALIE : POSITION_CENTRE, 5, 30, world.league);
        // The career must consist of the one line added below, so whatever lines the new player
        // has are removed. Deleting the lines leaves dangling pointers in the list, which is why
        // it is cleared right after.
        qDeleteAll(player->SkaterSeasonLines);
        player->SkaterSeasonLines.clear();
        qDeleteAll(player->GoalieSeasonLines);
        player->GoalieSeasonLines.clear();
        if (c.goalie) {
            auto* line = new GoalieSeasonLine;
            line->year = 2019;
            line->teamId = uint16_t(world.teams.at(0)->id);
            line->leagueId = uint16_t(world.league->GetId());
            // Kind 1 is the one previewStatKind gives for a regular-season game, which is the type
            // of the game used here.
            line->gameKind = 1;
            line->competitionId = -1;
            line->gamesPlayed = uint16_t(c.games);
            line->wins = uint16_t(c.wins);
            line->shutouts = uint16_t(c.shutouts);
            line->shotsAgainst = uint16_t(c.shotsAgainst);
            line->goalsAgainst = uint16_t(c.goalsAgainst);
            player->GoalieSeasonLines.append(line);
        } else {
            auto* line = new SkaterSeasonLine;
            line->year = 2019;
            line->teamId = uint16_t(world.teams.at(0)->id);
            line->leagueId = uint16_t(world.league->GetId());
            line->gameKind = 1;
            line->competitionId = -1;
            line->gamesPlayed = uint16_t(c.games);
            line->goals = uint16_t(c.goals);
            line->assists = uint16_t(c.assists);
            player->SkaterSeasonLines.append(line);
        }
        // Just the new player is passed, so the players added for earlier rows cannot add entries.
        const QStringList entries = approachingMilestoneEntries(*game, world.league, {player});
        const QString prefix = QStringLiteral("%1 (%2): ").arg(player->GetFullName(), world.teams.at(0)->GetAbbreviation());
        // An empty text starts with its terminator, so this is false for the rows that expect no
        // entry.
        if (*c.entry) {
            EXPECT_EQ(entries, QStringList{prefix + QLatin1String(c.entry)}) << c.entry;
        } else {
            EXPECT_TRUE(entries.isEmpty()) << entries.join("|").toStdString();
        }
        // The same career gives no entry in a playoff game. The type is set back afterwards
        // because the next row uses the same game.
        game->m_nType = GAME_PLAYOFFS;
        EXPECT_TRUE(approachingMilestoneEntries(*game, world.league, {player}).isEmpty());
        game->m_nType = GAME_REGULAR_SEASON;
    }
    EXPECT_EQ(approachingMilestonesParagraph({}), QStringLiteral("<b> Approaching Career Milestones: </b> None<br>"));
    delete game;
}

}  // namespace
