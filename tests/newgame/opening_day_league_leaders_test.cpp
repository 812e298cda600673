// The shipped opening world after its first week of regular-season play, as a new user plays it: the league
// pages' leader boards and boxes, the statistics list and the home page's league leaders name the players the
// season lines make leaders, with their figures.
#include "app/home/home_box_lists.h"
#include "app/home/home_boxes.h"
#include "app/league/league_home.h"
#include "app/league/league_stats.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "support/new_game_workplace.h"
#include "support/new_user_play.h"
#include "support/opening_season.h"
#include "support/shipped_save.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QFile>
#include <algorithm>
#include <memory>
#include <gtest/gtest.h>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

namespace {

// What a skater did in the league's regular season of this year, read from his lines.
struct Line
{
    CPlayer* player = nullptr;
    int games = 0;
    int goals = 0;
    int assists = 0;
};

QList<Line> regularSeasonLines(const CLeague& league, int year)
{
    QList<Line> out;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired)
            continue;
        Line line;
        line.player = player;
        bool any = false;
        for (const SkaterSeasonLine* s : qAsConst(player->SkaterSeasonLines)) {
            if (!s || s->leagueId != league.GetId() || s->year != year || (s->gameKind != 1 && s->gameKind != 0))
                continue;
            any = true;
            line.games += s->gamesPlayed;
            line.goals += s->goals;
            line.assists += s->assists;
        }
        if (any)
            out.append(line);
    }
    return out;
}

TEST(OpeningDayLeagueLeaders, AWeekOfTheRegularSeasonShowsTheLeadersOfTheSeasonLines)
{
    rkv_test::NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    const rkv_test::OpeningGame game = rkv_test::openShippedSave(progress, messages);
    ASSERT_NE(game.club, nullptr) << qPrintable(game.error);
    g_Random.seed(20170816);
    workplace.gameSettings.day_by_day = true;
    CLeague* top = g_LeagueList.first();
    QDate first;
    for (const Game* g : top->m_lGames)
        if (g && g->m_nType == GAME_REGULAR_SEASON && (!first.isValid() || g->m_Date < first))
            first = g->m_Date;
    ASSERT_TRUE(first.isValid());
    rkv_test::NewUserPlay play(workplace, game.club);
    rkv_test::UserScreens screens;
    screens.from = first;
    QString error;
    ASSERT_TRUE(play.continueUntil(first.addDays(7), screens, error)) << qPrintable(error);

    // The reference: regular-season lines of this season, past the league's minimum of games.
    const int year = g_WorldState->current_year;
    int played = 0;
    for (const Game* g : top->m_lGames)
        played += g && g->m_bPlayed ? 1 : 0;
    ASSERT_GT(played, 0) << "a week of the season was played";
    const int perTeam = played / std::max(1, int(top->GetNumberOfTeams(-1, -1)));
    const int minimum = perTeam <= 0 ? 0 : (perTeam <= 30 ? perTeam / 3 : 25);
    QList<Line> lines = regularSeasonLines(*top, year);
    lines.erase(std::remove_if(lines.begin(), lines.end(), [minimum](const Line& l) { return l.games <= minimum; }),
                lines.end());
    ASSERT_GE(lines.size(), 3);
    auto byPoints = [](const Line& a, const Line& b) {
        if (a.goals + a.assists != b.goals + b.assists)
            return a.goals + a.assists > b.goals + b.assists;
        if (a.goals != b.goals)
            return a.goals > b.goals;
        if (a.games != b.games)
            return a.games < b.games;
        if (a.player->GetLastName() != b.player->GetLastName())
            return a.player->GetLastName() < b.player->GetLastName();
        return a.player->id < b.player->id;
    };
    std::sort(lines.begin(), lines.end(), byPoints);

    // The home page's points board.
    const LeagueHomeBoard& pointsBoard = leagueHomeBoards().at(2);
    ASSERT_EQ(pointsBoard.code, 521);
    const LeagueBoardFill points = leagueHomeBoardFill(*top, pointsBoard);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(points.ids.at(r), lines.at(r).player->id) << "row " << r;
        EXPECT_EQ(points.values.at(r), QString::number(lines.at(r).goals + lines.at(r).assists)) << "row " << r;
    }
    // The statistics page's points box, from the season's players without a minimum.
    const LeagueStatsScope scope{top, nullptr};
    const QList<LeagueLeaderBoxEntry> box = leagueLeaderBoxEntries(scope, 521, leagueStatsLeaders(scope, 520, false));
    ASSERT_FALSE(box.isEmpty());
    QList<Line> all = regularSeasonLines(*top, year);
    all.erase(std::remove_if(all.begin(), all.end(), [](const Line& l) { return l.games <= 0; }), all.end());
    std::sort(all.begin(), all.end(), byPoints);
    ASSERT_EQ(box.size(), all.size());
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(box.at(r).player, all.at(r).player) << "box row " << r;
        EXPECT_EQ(box.at(r).value, QString::number(all.at(r).goals + all.at(r).assists));
    }
    // The goals board ranks goals, then last names.
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        if (a.goals != b.goals)
            return a.goals > b.goals;
        if (a.player->GetLastName() != b.player->GetLastName())
            return a.player->GetLastName() < b.player->GetLastName();
        return a.player->id < b.player->id;
    });
    const LeagueBoardFill goals = leagueHomeBoardFill(*top, leagueHomeBoards().at(0));
    EXPECT_EQ(goals.ids.at(0), lines.at(0).player->id);
    EXPECT_EQ(goals.values.at(0), QString::number(lines.at(0).goals));

    // The statistics list of the regular season with the league's minimum holds every skater past it.
    const QList<CPlayer*> listed = leagueStatsPlayers(scope, 0, 1, minimum + 1);
    for (const Line& line : qAsConst(lines))
        EXPECT_TRUE(listed.contains(line.player));

    // The manager's home page shows the same league points leaders in the same order (content 14).
    HomeBoxWorld world;
    world.league = top;
    world.team = game.club;
    world.today = g_WorldState->current_date;
    int shortlist = 0, selected = -1;
    const HomeListTable home = homeListContent(14, world, shortlist, selected, {});
    ASSERT_GE(home.rows.size(), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(home.rows.at(r).playerId, points.ids.at(r)) << "home row " << r;
}

}  // namespace
