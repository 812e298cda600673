// A game saved, closed and loaded on the days around its change of season plays on as the same game played
// straight: a small world whose computer clubs draw up their free-agent shortlists when free agency opens (30 June)
// and make their offers over the first days of July, and one whose change of season draws the next season's
// schedule and pre-season games; both saves after the first week of July hold the same bytes.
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
#include "world/players/player.h"
#include "world/save_slot_index.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// From the last days of the season into the free-agent market of July.
const QDate kSummerStart(2021, 6, 27);
constexpr int kSummerDays = 12;

// One run of the summer: built from the same seed, then played day by day, saved, closed and loaded after each of
// the days named. Its program folders, settings and world objects are its own. Without regular-season games the
// summer's days go on without a schedule; with them the change of season draws the next season's schedule and its
// pre-season games, whose home and away sides follow the side of each club's last pre-season game.
class SummerReplayRun : public rkv_test::ReloadableGame
{
public:
    explicit SummerReplayRun(int regularSeasonGames = 0)
        : ReloadableGame(6, QStringLiteral("Summer.lg"))
    {
        m_world.league->m_bPlayable = true;
        m_world.league->m_nSeasonPhase = SEASON_OFFSEASON;
        m_world.rules->RegSeasonGames = regularSeasonGames;
        m_world.generateRosters(5);
        m_world.readyForGames();
        g_WorldState->current_date = kSummerStart;
        g_WorldState->current_year = kSummerStart.year() - 1;
        m_world.league->m_FreeAgencyDate = QDate(kSummerStart.year(), 6, 30);
        // The league's salary levels and a budget for each club: the market's prices and the money to pay them.
        m_world.league->m_iSalaryAnchors[0] = 550000;
        m_world.league->m_iSalaryAnchors[1] = 2200000;
        m_world.league->m_iSalaryAnchors[2] = 5500000;
        m_world.league->m_iSalaryAnchors[3] = 8700000;
        for (CTeam* club : qAsConst(m_world.teams))
            club->playerBudget = 90000000;
        // A market to shop in: every club lets its two best skaters go, unsigned.
        for (CTeam* club : qAsConst(m_world.teams)) {
            QList<CPlayer*> skaters;
            for (CPlayer* player : qAsConst(g_PlayerList))
                if (player && player->teamId == club->id && player->IsSkater())
                    skaters << player;
            std::sort(skaters.begin(), skaters.end(),
                      [](const CPlayer* a, const CPlayer* b) { return a->Ability > b->Ability; });
            for (CPlayer* player : skaters.mid(0, 2))
                player->Release(true, false);
        }
        // A human manager who leaves every task of his club to the computer.
        CTeam* club = m_world.teams.at(0);
        auto* manager = new CPersonal;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        manager->id = g_CurrentManagerIndex;
        manager->teamId = club->id;
        manager->humanManager = true;
        // In his prime and under contract for years: the change of season keeps him at his club.
        manager->job = JOB_GENERAL_MANAGER;
        manager->birthDate = QDate(1975, 3, 3);
        manager->contractYears = 4;
        manager->coachGames = false;
        manager->aiLineups = manager->aiRosterMoves = manager->aiTransactions = manager->aiTrades = true;
        manager->aiDraft = true;
        manager->breakOnPersonalMessage = false;
        club->generalManagerId = manager->id;
        club->headCoachId = manager->id;
        club->humanTeam = true;
        rebuildHumanManagerList();
        giveManagerDefaultShortlist();
        club->InitTacticKnowledge();
        for (CTeam* team : qAsConst(m_world.teams)) {
            team->KiPrepareLineup();
            team->KiAssignCaptains(true, false);
        }
    }
    SummerReplayRun(const SummerReplayRun&) = delete;
    SummerReplayRun& operator=(const SummerReplayRun&) = delete;

    // Plays the days, reloading after the days `reloadAfter` says; the saved files at the end (empty with a
    // failure recorded). `shortlisted` counts the players on the computer clubs' shortlists on 1 July.
    // `preseasonGames` counts the pre-season games of the schedule at the end.
    rkv_test::FolderFiles play(const std::function<bool(const QDate&)>& reloadAfter, int* shortlisted = nullptr,
                               int* preseasonGames = nullptr)
    {
        if (!(save() && closeAndLoad()))
            return {};
        // The past season's pre-season as it ended in the game on view: the first half of the clubs played their
        // last game at home.
        if (m_world.rules->RegSeasonGames > 0)
            for (int i = 0; i < m_world.teams.size() / 2; ++i)
                m_world.teams.at(i)->lastPreseasonGameAtHome = true;
        for (int day = 0; day < kSummerDays; ++day) {
            const QDate before = g_WorldState->current_date;
            const ContinueRun run = progressWorld(PROGRESS_CONTINUE, m_hooks);
            if (run.daysSimulated != 1 || g_WorldState->current_date != before.addDays(1)) {
                ADD_FAILURE() << "the continue driver did not play " << before.toString(Qt::ISODate).toStdString();
                return {};
            }
            if (shortlisted && g_WorldState->current_date == QDate(kSummerStart.year(), 7, 1))
                for (const CTeam* team : qAsConst(g_TeamList))
                    *shortlisted += team ? team->freeAgentShortlist.size() : 0;
            if (reloadAfter(g_WorldState->current_date) && !(save() && closeAndLoad()))
                return {};
        }
        if (preseasonGames)
            for (const Game* game : qAsConst(m_world.league->m_lGames))
                *preseasonGames += game && game->m_nType == GAME_PRESEASON ? 1 : 0;
        if (!save())
            return {};
        return rkv_test::savedGameFiles(*m_db->m_pGameDir);
    }

private:
    WindowContinueHooks m_hooks;
};

// Saved and loaded on the first day of the new season (1 July, the shortlists drawn the evening before), on every
// day around it, or not at all: the same game in the end.
TEST(SeasonChangeReload, AGameReloadedOnTheFirstDayOfTheSeasonOrEveryDayAroundItPlaysAsThePlayedOnOne)
{
    rkv_test::FolderFiles played;
    int shortlisted = 0;
    {
        SummerReplayRun run;
        played = run.play([](const QDate&) { return false; }, &shortlisted);
    }
    ASSERT_FALSE(played.isEmpty());
    ASSERT_GT(shortlisted, 0) << "the clubs drew shortlists when free agency opened";
    struct Case {
        const char* what;
        std::function<bool(const QDate&)> reloadAfter;
    };
    const Case cases[] = {
        {"reloaded on 1 July", [](const QDate& day) { return day == QDate(kSummerStart.year(), 7, 1); }},
        {"reloaded on 28 June", [](const QDate& day) { return day == QDate(kSummerStart.year(), 6, 28); }},
        {"reloaded on 5 July", [](const QDate& day) { return day == QDate(kSummerStart.year(), 7, 5); }},
        {"reloaded every day", [](const QDate&) { return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rkv_test::FolderFiles reloaded;
        {
            SummerReplayRun run;
            reloaded = run.play(c.reloadAfter);
        }
        ASSERT_FALSE(reloaded.isEmpty());
        EXPECT_EQ(rkv_test::folderDifferences(played, reloaded).toStdString(), "");
    }
}

// A game saved in the summer and loaded again draws the next season's pre-season games with the same home and away
// sides as the game played on: the side of each club's last pre-season game comes back from the save.
TEST(SeasonChangeReload, AGameReloadedBeforeTheChangeOfSeasonDrawsTheSamePreseasonSides)
{
    constexpr int kGames = 10;
    rkv_test::FolderFiles played;
    int preseasonGames = 0;
    {
        SummerReplayRun run(kGames);
        played = run.play([](const QDate&) { return false; }, nullptr, &preseasonGames);
    }
    ASSERT_FALSE(played.isEmpty());
    ASSERT_GT(preseasonGames, 0) << "the change of season drew the pre-season games";
    struct Case {
        const char* what;
        std::function<bool(const QDate&)> reloadAfter;
    };
    const Case cases[] = {
        {"reloaded on 28 June", [](const QDate& day) { return day == QDate(kSummerStart.year(), 6, 28); }},
        {"reloaded every day", [](const QDate&) { return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rkv_test::FolderFiles reloaded;
        {
            SummerReplayRun run(kGames);
            reloaded = run.play(c.reloadAfter);
        }
        ASSERT_FALSE(reloaded.isEmpty());
        EXPECT_EQ(rkv_test::folderDifferences(played, reloaded).toStdString(), "");
    }
}

}  // namespace
