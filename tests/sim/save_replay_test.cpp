// A game saved, closed and loaded every day plays on exactly as the same game played straight: after 120 days of
// a small world of two leagues run by the continue driver, both saves hold the same bytes.
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "app/sim/window_continue_hooks.h"
#include "sim/continue_driver.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "support/reloadable_game.h"
#include "support/save_replay.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/save_slot_index.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

constexpr int kSaveReplayDays = 120;

// One run of the world: built from the same seed, then played day by day, with or without a save, close and load
// after every day. Its program folders, settings and world objects are its own.
class ReplayRun : public rkv_test::ReloadableGame
{
public:
    ReplayRun()
        : ReloadableGame(6, QStringLiteral("Replay.lg"))
    {
        // Two leagues playing on different rhythms: six clubs every third day, four every other day.
        m_world.league->m_bPlayable = true;
        m_world.league->m_nSeasonPhase = SEASON_REGULAR;
        CLeague* second = m_world.addLeague(4);
        second->m_bPlayable = true;
        second->m_nSeasonPhase = SEASON_REGULAR;
        m_world.generateRosters(QList<int>{4, 5, 6, 5});
        m_world.readyForGames();
        schedule(*m_world.league, 3);
        schedule(*second, 2);
        // A human manager who leaves every task of his club to the computer.
        CTeam* club = m_world.teams.at(0);
        auto* manager = new CPersonal;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        manager->id = g_CurrentManagerIndex;
        manager->teamId = club->id;
        manager->humanManager = true;
        manager->coachGames = false;
        manager->aiLineups = manager->aiRosterMoves = manager->aiTransactions = manager->aiTrades = true;
        manager->aiDraft = true;
        // His staff's letters (the development reports among them) wait in the inbox without stopping a day.
        manager->breakOnPersonalMessage = false;
        club->generalManagerId = manager->id;
        club->headCoachId = manager->id;
        club->humanTeam = true;
        rebuildHumanManagerList();
        // What a new game gives its manager and his club: the default shortlist, the club's tactic knowledge.
        giveManagerDefaultShortlist();
        club->InitTacticKnowledge();
        for (CTeam* team : qAsConst(m_world.teams)) {
            team->KiPrepareLineup();
            team->KiAssignCaptains(true, false);
        }
    }
    ReplayRun(const ReplayRun&) = delete;
    ReplayRun& operator=(const ReplayRun&) = delete;

    // Plays the days and saves; the saved files, or an empty map with a failure recorded.
    rkv_test::FolderFiles play(int days, bool reloadDaily)
    {
        // Both runs start from the world saved and loaded, as every game starts: the load installs the world's
        // services (its date among them).
        if (!(save() && closeAndLoad()))
            return {};
        for (int day = 0; day < days; ++day) {
            const QDate before = g_WorldState->current_date;
            const ContinueRun run = progressWorld(PROGRESS_CONTINUE, m_hooks);
            if (run.daysSimulated != 1 || g_WorldState->current_date != before.addDays(1)) {
                ADD_FAILURE() << "the continue driver did not play day " << day;
                return {};
            }
            if (reloadDaily && !(save() && closeAndLoad()))
                return {};
        }
        if (!save())
            return {};
        return rkv_test::savedGameFiles(*m_db->m_pGameDir);
    }

private:
    // Double round robins of the league's clubs, one round every `spacing` days from today, over the whole run.
    static void schedule(CLeague& league, int spacing)
    {
        QList<int> ids;
        for (const CTeam* team : qAsConst(g_TeamList))
            if (team->leagueId == league.m_iId)
                ids.append(team->id);
        const int n = ids.size();
        for (int round = 0; round * spacing < kSaveReplayDays; ++round) {
            const int r = round % (n - 1);
            QList<int> order{ids.first()};
            for (int i = 0; i < n - 1; ++i)
                order.append(ids.at(1 + (i + r) % (n - 1)));
            for (int i = 0; i < n / 2; ++i) {
                int home = order.at(i), away = order.at(n - 1 - i);
                if ((round / (n - 1)) % 2 == 1)
                    std::swap(home, away);
                auto* game = new Game;
                game->m_iId = league.m_lGames.size();
                game->m_iLeagueId = league.m_iId;
                game->m_iTournamentId = -1;
                game->m_Date = FixtureWorld::kToday.addDays(round * spacing);
                game->m_nHomeTeamId = uint16_t(home);
                game->m_nAwayTeamId = uint16_t(away);
                game->m_nType = GAME_REGULAR_SEASON;
                league.m_lGames.append(game);
            }
        }
    }

    WindowContinueHooks m_hooks;
};

TEST(SaveReplayTest, AFixtureWorldReloadedEveryDayPlaysAsThePlayedOnOne)
{
    rkv_test::FolderFiles played;
    {
        ReplayRun run;
        played = run.play(kSaveReplayDays, false);
    }
    rkv_test::FolderFiles reloaded;
    {
        ReplayRun run;
        reloaded = run.play(kSaveReplayDays, true);
    }
    ASSERT_FALSE(played.isEmpty());
    ASSERT_FALSE(reloaded.isEmpty());
    EXPECT_TRUE(played.contains(QStringLiteral("players.dat")));
    EXPECT_EQ(rkv_test::folderDifferences(played, reloaded).toStdString(), "");
}

}  // namespace
