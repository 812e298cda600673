// The benchmarks' road into the shipped opening world: a new user's saved game with a manager on a top-league club.
#pragma once

#include "../tests/support/new_game_workplace.h"
#include "../tests/support/new_user_play.h"
#include "../tests/support/opening_season.h"
#include "bench_application.h"
#include "database/database.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

#include <QtCore/QDate>
#include <QtCore/QFile>
#include <memory>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

namespace rkv_bench {

// The opening world as a new user's saved game (the tests' road, seeded): the quick start linked into the road's
// workplace, the manager on the first club of the top league. False when a step of the road fails.
inline CTeam* openOpeningGameClub(const rkv_test::NewGameWorkplace& road)
{
    if (!QFile::link(QStringLiteral(RKV_OPENING_DAY_DIR), road.quickStartFolder()))
        return nullptr;
    g_Random.seed(20170815);
    return rkv_test::startOpeningGame(nullProgressSink(), nullUserMessages()).club;
}

inline bool openOpeningGame(const rkv_test::NewGameWorkplace& road)
{
    return openOpeningGameClub(road) != nullptr;
}

// The opening game once per program, played on by CONTINUE day by day as a new user plays it: for the first week
// of the top league's regular season, or with wholeSeason through the season and the change of season to 2 July.
// The manager's club; null when a step of the road fails.
inline CTeam* playedOpeningClub(bool wholeSeason)
{
    static std::unique_ptr<rkv_test::NewGameWorkplace> workplace;
    static CTeam* club = nullptr;
    if (workplace)
        return club;
    application();
    workplace = std::make_unique<rkv_test::NewGameWorkplace>();
    CTeam* opened = openOpeningGameClub(*workplace);
    const CLeague* league = opened ? CLeague::get(opened->GetLeagueId()) : nullptr;
    if (!league)
        return nullptr;
    QDate first;
    for (const Game* g : league->m_lGames)
        if (g && g->m_nType == GAME_REGULAR_SEASON && (!first.isValid() || g->m_Date < first))
            first = g->m_Date;
    if (!first.isValid())
        return nullptr;
    const QDate until = wholeSeason ? QDate(first.year() + 1, 7, 2) : first.addDays(7);
    workplace->gameSettings.day_by_day = true;
    static rkv_test::UserScreens screens;
    screens.from = first;
    QString error;
    rkv_test::NewUserPlay play(*workplace, opened);
    if (play.continueUntil(until, screens, error))
        club = opened;
    return club;
}

}  // namespace rkv_bench
