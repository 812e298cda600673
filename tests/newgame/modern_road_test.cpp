// The modern road end to end through the seams the new-game screens call: the opening world started as a new
// game, two playable leagues, a manager made on the manager pages (on a top-league club, or unemployed), the whole
// initialisation and its save, then a reload, a second identical save and a week of play.
#include "app/modern_game_start.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "newgame/game_initialiser.h"
#include "newgame/manager_model.h"
#include "newgame/playable_leagues.h"
#include "news/message.h"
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

#include <QtCore/QFile>
#include <QtCore/QSet>
#include <memory>
#include <gtest/gtest.h>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

namespace {

// The action of a club's job offer letter (answered on the letter).
constexpr int32_t kJobOfferAction = -5;

class ModernRoad : public ::testing::Test
{
protected:
    ModernRoad()
        : m_previousState(g_WorldState), m_previousSettings(g_GameSettings), m_previousIndex(g_SaveSlotIndex),
          m_previousSim(g_CSim), m_previousManager(g_CurrentManagerIndex)
    {
        g_WorldState = &state;
        g_GameSettings = &gameSettings;
        g_SaveSlotIndex = &index;
        g_CSim = &sim;
        settings.settings.rolling_saves = 0;
    }
    ~ModernRoad() override
    {
        rkv_test::closeOpenGame();
        g_WorldState = m_previousState;
        g_GameSettings = m_previousSettings;
        g_SaveSlotIndex = m_previousIndex;
        g_CSim = m_previousSim;
        g_CurrentManagerIndex = m_previousManager;
    }
    void SetUp() override
    {
        const QString quickStarts = QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("quickstart_games"));
        ASSERT_TRUE(QDir().mkpath(quickStarts));
        ASSERT_TRUE(QFile::link(QStringLiteral(RKV_OPENING_DAY_DIR),
                                QDir(quickStarts).filePath(QStringLiteral("OpeningDay.quick"))));
        g_Random.seed(20170815);
    }

    // The road up to the confirmed manager pages: the opening world started as the game "Modern", leagues 0
    // and 1 playable and the world prepared for them, and a manager with his entries saved, on `club` (-1
    // unemployed). The request is what the pages hand to the initialiser.
    void startRoad(int32_t leagueOfClub, GameInitRequest* request)
    {
        ModernGameStart start;
        start.typedName = QStringLiteral("Modern");
        start.quickStartName = QStringLiteral("OpeningDay.quick");
        const ModernGameStarted started = startModernGame(start, progress, messages);
        ASSERT_TRUE(started.ok) << qPrintable(started.error);
        gameFolder = QDir(started.gameFolder);
        folderName = started.folderName;
        ASSERT_FALSE(g_PlayerList.isEmpty()) << "the opening world has rosters";
        ASSERT_FALSE(g_PersonalList.isEmpty()) << "the opening world has staff";

        const QList<CLeague*> shown = PlayableLeagues::shownLeagues();
        PlayableLeagues::setAll(shown, false);
        for (const CLeague* league : shown)
            EXPECT_EQ(league->m_bPlayable, league->m_iId <= 1) << qPrintable(league->m_sName);
        PlayableLeagues::prepare(shown, g_DATABASE, progress);

        model.reset(new ManagerModel);
        model->entries.firstName = QStringLiteral("Ada");
        model->entries.lastName = QStringLiteral("Lindqvist");
        model->selectTeam(leagueOfClub < 0 ? -1 : firstClubOf(leagueOfClub));
        model->saveChanges();
        request->managerIndex = model->managerIndex();
        request->newJobTeam = model->teamId();
        request->careerRestart = model->careerRestart();
        request->offensivePreference = model->offensivePreference;
        request->physicalPreference = model->physicalPreference;
        request->saveChanges = [this] { model->saveChanges(); };
    }
    static int32_t firstClubOf(int32_t leagueId)
    {
        for (const CTeam* team : qAsConst(g_TeamList))
            if (team && team->active && team->leagueId == leagueId)
                return team->id;
        return -1;
    }
    bool reload()
    {
        g_DATABASE->CloseGame(false);
        delete g_DATABASE;
        g_DATABASE = new DATABASE(folderName);
        return g_DATABASE->LoadGame(false);
    }

    rkv_test::PrivateProgramFolders folders;
    rkv_test::ScopedSettings settings;
    WorldState state;
    GameSettings gameSettings;
    SaveSlotIndex index;
    CSim sim;
    QDir gameFolder;
    QString folderName;
    std::unique_ptr<ManagerModel> model;
    RecordingProgressSink progress;
    RecordingUserMessages messages;

private:
    WorldState* m_previousState;
    GameSettings* m_previousSettings;
    SaveSlotIndex* m_previousIndex;
    CSim* m_previousSim;
    int32_t m_previousManager;
};

TEST_F(ModernRoad, ManagerOnATopLeagueClubStartsBeforeHisPreseasonAndTheSaveHolds)
{
    GameInitRequest request;
    ASSERT_NO_FATAL_FAILURE(startRoad(0, &request));
    ASSERT_GE(request.newJobTeam, 0);

    GameInitialiser initialiser(g_DATABASE, progress, messages);
    const GameInitResult result = initialiser.run(request);
    ASSERT_TRUE(result.saved) << qPrintable(result.error);
    const CPersonal* manager = g_PersonalList.at(request.managerIndex);
    EXPECT_EQ(manager->teamId, request.newJobTeam);
    EXPECT_EQ(manager->GetFirstName(), QStringLiteral("Ada"));

    // The world stands at most two days before the league's pre-season, or on 17 September when that comes first.
    const LeagueEvent* preseason = g_DATABASE->FindLeagueEvent(12, 0, -1);
    ASSERT_NE(preseason, nullptr) << "the top league has a pre-season";
    const qint64 ahead = state.current_date.daysTo(preseason->date);
    EXPECT_TRUE((ahead >= 0 && ahead <= 2) || state.current_date == QDate(state.current_date.year(), 9, 17))
        << qPrintable(state.current_date.toString(Qt::ISODate)) << " "
        << qPrintable(preseason->date.toString(Qt::ISODate));
    EXPECT_GT(result.simulatedDays, 0);

    const rkv_test::FolderFiles first = rkv_test::folderFiles(gameFolder);
    ASSERT_TRUE(reload()) << qPrintable(g_DATABASE->LastError());
    EXPECT_EQ(g_PersonalList.at(request.managerIndex)->teamId, request.newJobTeam);
    ASSERT_TRUE(g_DATABASE->SaveGame()) << qPrintable(g_DATABASE->LastError());
    const rkv_test::FolderFiles second = rkv_test::folderFiles(gameFolder);
    EXPECT_EQ(first.keys(), second.keys());
    EXPECT_TRUE(first.contains(QStringLiteral("players.dat")));
    for (auto it = first.begin(); it != first.end(); ++it)
        EXPECT_TRUE(it.value() == second.value(it.key())) << qPrintable(it.key()) << " differs after a reload";

    const QDate start = state.current_date;
    for (int day = 0; day < 7; ++day) {
        sim.simulateDay(true);
        AdvanceWorldDate();
    }
    EXPECT_EQ(state.current_date, start.addDays(7));
}

TEST_F(ModernRoad, UnemployedManagerFindsJobOffersInHisInbox)
{
    GameInitRequest request;
    ASSERT_NO_FATAL_FAILURE(startRoad(-1, &request));
    ASSERT_EQ(request.newJobTeam, -1);

    GameInitialiser initialiser(g_DATABASE, progress, messages);
    const GameInitResult result = initialiser.run(request);
    ASSERT_TRUE(result.saved) << qPrintable(result.error);
    EXPECT_LT(g_PersonalList.at(request.managerIndex)->teamId, 0);
    EXPECT_GT(result.jobOffers, 0);
    // The offers are letters of the clubs, read from his inbox as the inbox screen reads it.
    g_CurrentManagerIndex = request.managerIndex;
    QList<Message*> inbox;
    g_DATABASE->GetInboxMessages(inbox, 0);
    QSet<int32_t> offeringClubs;
    for (const Message* message : qAsConst(inbox))
        if (message->action == kJobOfferAction)
            offeringClubs.insert(message->senderId);
    EXPECT_GE(offeringClubs.size(), result.jobOffers);
}

}  // namespace
