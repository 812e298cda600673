// The modern road end to end through the seams the new-game screens call: the opening world started as a new
// game, two playable leagues, a manager made on the manager pages (on a top-league club, or unemployed), the whole
// initialisation and its save, then a reload, a second identical save and a week of play.
#include "app/navigation/app_globals.h"
#include "app/news/inbox_list.h"
#include "app/start/modern_game_start.h"
#include "database/database.h"
#include "app/news/inbox_answer_selection.h"
#include "app/office/job_market.h"
#include "news/inbox_answers.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "newgame/game_initialiser.h"
#include "newgame/manager_model.h"
#include "newgame/playable_leagues.h"
#include "news/message.h"
#include "sim/day_advance.h"
#include "support/new_game_workplace.h"
#include "world/job_application.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QFile>
#include <QtCore/QSet>
#include <memory>
#include <gtest/gtest.h>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

namespace {

// The action of a club's job offer letter (answered on the letter).
constexpr int32_t kModernRoadJobOfferAction = -5;
// The answer "Negotiate Offer" under a job offer letter.
constexpr int kModernRoadNegotiateOffer = 11;

class ModernRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::link(QStringLiteral(RKV_OPENING_DAY_DIR), rkv_test::NewGameWorkplace::quickStartFolder()));
        g_Random.seed(20170815);
    }

    // The road up to the confirmed manager pages: the opening world started as the game "Modern", leagues 0
    // and 1 playable and the world prepared for them, and a manager with his entries saved, on the first
    // club of league `leagueOfClub` (-1: unemployed). The request is what the pages hand to the initialiser.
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
        // The top league's championship bears the name its playoffs and its news give it.
        ASSERT_FALSE(g_LeagueList.isEmpty());
        EXPECT_EQ(g_LeagueList.at(0)->GetChampionshipName(), QStringLiteral("Crown Cup"));
        ASSERT_FALSE(g_TournamentList.isEmpty());
        EXPECT_TRUE(g_TournamentList.at(0)->m_sName.startsWith(g_LeagueList.at(0)->GetChampionshipName()));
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

    rkv_test::NewGameWorkplace workplace;
    QDir gameFolder;
    QString folderName;
    std::unique_ptr<ManagerModel> model;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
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
    const qint64 ahead = workplace.state.current_date.daysTo(preseason->date);
    EXPECT_TRUE((ahead >= 0 && ahead <= 2) || workplace.state.current_date == QDate(workplace.state.current_date.year(), 9, 17))
        << qPrintable(workplace.state.current_date.toString(Qt::ISODate)) << " "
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

    const QDate start = workplace.state.current_date;
    for (int day = 0; day < 7; ++day) {
        workplace.sim.simulateDay(true);
        AdvanceWorldDate();
    }
    EXPECT_EQ(workplace.state.current_date, start.addDays(7));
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
        if (message->action == kModernRoadJobOfferAction)
            offeringClubs.insert(message->senderId);
    EXPECT_GE(offeringClubs.size(), result.jobOffers);
}

TEST_F(ModernRoad, UnemployedManagerTakesAJobFromHisInboxAndTheSaveKeepsIt)
{
    GameInitRequest request;
    ASSERT_NO_FATAL_FAILURE(startRoad(-1, &request));
    GameInitialiser initialiser(g_DATABASE, progress, messages);
    ASSERT_TRUE(initialiser.run(request).saved);
    g_CurrentManagerIndex = request.managerIndex;
    CPersonal* manager = g_PersonalList.at(request.managerIndex);

    QList<Message*> inbox;
    g_DATABASE->GetInboxMessages(inbox, 0);
    QList<Message*> offers;
    for (Message* message : qAsConst(inbox))
        if (message->action == kModernRoadJobOfferAction)
            offers.append(message);
    ASSERT_GE(offers.size(), 2);
    // The first letter as the inbox shows it: "Negotiate Offer" under it, which selects the club.
    Message* letter = offers.first();
    const QString negotiate = QStringLiteral("pmanswer#%1/%2 ").arg(letter->id).arg(kModernRoadNegotiateOffer);
    ASSERT_TRUE(GetInboxAnswerLinks(letter->id).contains(negotiate))
        << "no answers under a letter of " << qPrintable(letter->date.toString(Qt::ISODate)) << " on "
        << qPrintable(workplace.state.current_date.toString(Qt::ISODate));
    answerInboxMessage(letter->id, kModernRoadNegotiateOffer);
    ASSERT_EQ(g_CurrentTeam, letter->senderId);
    CTeam* club = g_TeamList.at(g_CurrentTeam);
    const int32_t clubId = club->id;

    const JobContractOption chosen = BuildJobContractOptions(*manager, *club).options[0];
    EXPECT_GT(chosen.salary, 0);
    ASSERT_EQ(takeJobContract(*manager, *club, letter->id, chosen), JobContractOutcome::NewJob);
    EXPECT_EQ(manager->teamId, club->id);
    EXPECT_EQ(club->generalManagerId, manager->id);
    EXPECT_EQ(findHumanSide().team, club);
    for (const Message* offer : qAsConst(offers))
        EXPECT_TRUE(GetInboxAnswerLinks(offer->id).isEmpty()) << "an offer left open: " << offer->senderId;

    // The job holds over a save and a load, and the days that follow bring no further offers.
    ASSERT_TRUE(g_DATABASE->SaveGame()) << qPrintable(g_DATABASE->LastError());
    ASSERT_TRUE(reload()) << qPrintable(g_DATABASE->LastError());
    manager = g_PersonalList.at(request.managerIndex);
    EXPECT_EQ(manager->teamId, clubId);
    EXPECT_EQ(manager->salary, chosen.salary);
    EXPECT_EQ(manager->contractYears, chosen.seasons);
    EXPECT_TRUE(g_TeamList.at(clubId)->humanTeam);
    const int lettersBefore = g_DATABASE->m_lMessages.size();
    for (int day = 0; day < 3; ++day) {
        workplace.sim.simulateDay(true);
        AdvanceWorldDate();
    }
    int newOffers = 0;
    for (int i = lettersBefore; i < g_DATABASE->m_lMessages.size(); ++i)
        newOffers += g_DATABASE->m_lMessages.at(i) && g_DATABASE->m_lMessages.at(i)->action == kModernRoadJobOfferAction;
    EXPECT_EQ(newOffers, 0);
}

}  // namespace
