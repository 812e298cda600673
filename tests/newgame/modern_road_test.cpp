// The modern road end to end: the opening world copied into a new game folder, loaded, two playable leagues, a
// manager on a top-league club (or none), the whole initialisation, the save, a reload, a second identical save
// and a week of play.
#include "database/database.h"
#include "database/game_folder.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/user_messages.h"
#include "newgame/game_initialiser.h"
#include "sim/day_advance.h"
#include "sim/sim.h"
#include "support/saved_game_folder.h"
#include "support/scoped_globals.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/personal.h"
#include "world/save_slot_index.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

namespace {

class ModernRoad : public ::testing::Test
{
protected:
    ModernRoad()
        : m_previousState(g_WorldState), m_previousSettings(g_GameSettings), m_previousIndex(g_SaveSlotIndex),
          m_previousDatabase(g_DATABASE), m_previousSim(g_CSim), m_previousManager(g_CurrentManagerIndex)
    {
        g_WorldState = &state;
        g_GameSettings = &gameSettings;
        g_SaveSlotIndex = &index;
        g_CSim = &sim;
        settings.settings.rolling_saves = 0;
    }
    ~ModernRoad() override
    {
        if (db) {
            db->CloseGame(false);
            delete db;
        }
        g_DATABASE = m_previousDatabase;
        g_WorldState = m_previousState;
        g_GameSettings = m_previousSettings;
        g_SaveSlotIndex = m_previousIndex;
        g_CSim = m_previousSim;
        g_CurrentManagerIndex = m_previousManager;
    }

    // Creates the game folder "Modern.lg" and loads the opening world into it, through the loader of the quick
    // starts (which reads its quick start under the name "Historical.quick"); false with the reason otherwise.
    bool loadOpeningDay(QString* error)
    {
        const GameFolder::CreateResult folder =
            GameFolder::createGameFolder(QStringLiteral("Modern"), baseFolder(DUDA_SAVEDGAMES));
        if (!folder.ok) {
            *error = folder.error;
            return false;
        }
        const QString quick =
            QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("quickstart_games/Historical.quick"));
        QDir().mkpath(quick);
        if (!GameFolder::copyQuickStart(QStringLiteral(RKV_OPENING_DAY_DIR), quick, error))
            return false;
        gameFolder = QDir(folder.folder);
        open();
        db->CreateGameFolders();
        if (!db->LoadGame(true)) {
            *error = db->LastError();
            return false;
        }
        return true;
    }
    void open()
    {
        db = new DATABASE(QStringLiteral("Modern.lg"));
        g_DATABASE = db;
    }
    bool reload()
    {
        db->CloseGame(false);
        delete db;
        open();
        return db->LoadGame(false);
    }

    // Leagues 0 and 1 are the playable ones; the new manager is appended to the staff.
    int32_t prepareManager()
    {
        for (CLeague* league : qAsConst(g_LeagueList))
            league->m_bPlayable = league->m_iId <= 1;
        for (CPersonal* person : qAsConst(g_PersonalList))
            person->humanManager = false;
        auto* manager = new CPersonal;
        manager->id = g_PersonalList.size();
        manager->job = JOB_GM_HEAD_COACH;
        manager->humanManager = true;
        manager->reputation = 40;
        manager->birthDate = state.current_date.addYears(-40);
        manager->teamId = -1;
        g_PersonalList.append(manager);
        return manager->id;
    }
    int32_t firstClubOf(int32_t leagueId) const
    {
        for (const CTeam* team : qAsConst(g_TeamList))
            if (team && team->active && team->leagueId == leagueId)
                return team->id;
        return -1;
    }

    rkv_test::PrivateProgramFolders folders;
    rkv_test::ScopedSettings settings;
    WorldState state;
    GameSettings gameSettings;
    SaveSlotIndex index;
    CSim sim;
    DATABASE* db = nullptr;
    QDir gameFolder;
    RecordingProgressSink progress;
    RecordingUserMessages messages;

private:
    WorldState* m_previousState;
    GameSettings* m_previousSettings;
    SaveSlotIndex* m_previousIndex;
    DATABASE* m_previousDatabase;
    CSim* m_previousSim;
    int32_t m_previousManager;
};

#define LOAD_OPENING_DAY_OR_SKIP()                                                                                  \
    do {                                                                                                            \
        QString error;                                                                                              \
        ASSERT_TRUE(loadOpeningDay(&error)) << qPrintable(error);                                                   \
        if (g_PlayerList.isEmpty())                                                                                 \
            GTEST_SKIP() << "the opening world has clubs but no players or staff yet; the road needs rosters";      \
    } while (false)

TEST_F(ModernRoad, ManagerOnATopLeagueClubStartsBeforeHisPreseasonAndTheSaveHolds)
{
    LOAD_OPENING_DAY_OR_SKIP();
    GameInitRequest request;
    request.managerIndex = prepareManager();
    request.newJobTeam = firstClubOf(0);
    ASSERT_GE(request.newJobTeam, 0);

    GameInitialiser initialiser(db, progress, messages);
    const GameInitResult result = initialiser.run(request);
    ASSERT_TRUE(result.saved) << qPrintable(result.error);
    EXPECT_EQ(g_PersonalList.at(request.managerIndex)->teamId, request.newJobTeam);

    // The world stands at most two days before the league's pre-season, or on 17 September when that comes first.
    if (const LeagueEvent* preseason = db->FindLeagueEvent(12, 0, -1)) {
        const qint64 ahead = state.current_date.daysTo(preseason->date);
        EXPECT_TRUE((ahead >= 0 && ahead <= 2) || state.current_date == QDate(state.current_date.year(), 9, 17))
            << qPrintable(state.current_date.toString(Qt::ISODate)) << " "
            << qPrintable(preseason->date.toString(Qt::ISODate));
    }

    const rkv_test::FolderFiles first = rkv_test::folderFiles(gameFolder);
    ASSERT_TRUE(reload()) << qPrintable(db->LastError());
    ASSERT_TRUE(db->SaveGame()) << qPrintable(db->LastError());
    const rkv_test::FolderFiles second = rkv_test::folderFiles(gameFolder);
    for (auto it = first.begin(); it != first.end(); ++it)
        if (it.key().endsWith(QLatin1String(".dat")))
            EXPECT_EQ(it.value(), second.value(it.key())) << qPrintable(it.key());

    const QDate start = state.current_date;
    for (int day = 0; day < 7; ++day) {
        sim.simulateDay(true);
        AdvanceWorldDate();
    }
    EXPECT_EQ(state.current_date, start.addDays(7));
}

TEST_F(ModernRoad, UnemployedManagerFindsJobOffersInHisInbox)
{
    LOAD_OPENING_DAY_OR_SKIP();
    GameInitRequest request;
    request.managerIndex = prepareManager();
    request.newJobTeam = -1;

    GameInitialiser initialiser(db, progress, messages);
    const GameInitResult result = initialiser.run(request);
    ASSERT_TRUE(result.saved) << qPrintable(result.error);
    EXPECT_GT(result.jobOffers, 0);
    int links = 0;
    for (const MessageLink* link : qAsConst(db->m_lMessageLinks))
        if (link && link->personId == request.managerIndex)
            ++links;
    EXPECT_GE(links, result.jobOffers);
}

}  // namespace
