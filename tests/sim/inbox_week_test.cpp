// A simulated week with injuries on the fixture world: the injury news reach the managers subscribed to them and
// the recovery letters the human general manager of the club; the folders read the same after a save and load.
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "sim/continue_driver.h"
#include "sim/day_advance.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "world/game_settings.h"
#include "world/injury_type.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/save_slot_index.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QMap>
#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

constexpr int kClubs = 4;
constexpr int kDays = 7;
constexpr bool kInjuriesOnly[8] = {false, false, false, false, false, false, false, true};

// Staff: 0 the human general manager of club 0, 1 a human manager of club 1 subscribed to the injury news of the
// league and of club 0, 2 a human manager of club 2 without subscriptions, 3 the trainer of club 0.
enum Staff { kClubManager = 0, kSubscriber = 1, kUnsubscribed = 2, kTrainer = 3 };

class InboxWeekTest : public ::testing::Test
{
protected:
    InboxWeekTest()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousIndex(g_SaveSlotIndex),
          m_previousCalendar(leagueEventCalendar()), m_previousManager(g_CurrentManagerIndex)
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_SaveSlotIndex = &m_index;
        m_programSettings.settings.rolling_saves = 0;
        settings.autosave_frequency = 4;  // never: the test saves by itself
        g_SimScreenShown = false;
        open();

        world.league->m_bPlayable = true;
        world.generateRosters(5);
        world.readyForGames();
        for (int d = 0; d < kDays; ++d) {
            for (int g = 0; g < kClubs / 2; ++g) {
                auto* game = new Game;
                game->m_iId = world.league->m_lGames.size();
                game->m_iLeagueId = world.league->m_iId;
                game->m_iTournamentId = -1;
                game->m_Date = FixtureWorld::kToday.addDays(d);
                game->m_nHomeTeamId = uint16_t((g + d) % kClubs);
                game->m_nAwayTeamId = uint16_t((g + d + kClubs / 2) % kClubs);
                game->m_nType = GAME_REGULAR_SEASON;
                world.league->m_lGames.append(game);
            }
        }
        for (int i = 0; i < 4; ++i) {
            auto* person = new CPersonal;
            person->id = i;
            person->teamId = i == kTrainer ? 0 : i;
            person->job = i == kTrainer ? JOB_TRAINER : JOB_GENERAL_MANAGER;
            person->humanManager = i != kTrainer;
            person->trainerSkill = 20;
            g_PersonalList.append(person);
        }
        for (int i = 0; i < 3; ++i)
            g_TeamList.at(i)->generalManagerId = i;
        club()->coachingStaffSlots[COACH_SLOT_TRAINER] = kTrainer;
        manager(kSubscriber)->AddLeagueSubscription(world.league->m_iId, kInjuriesOnly);
        manager(kSubscriber)->AddTeamSubscription(0, kInjuriesOnly);

        auto* sprain = new InjuryType;
        sprain->name = QStringLiteral("Sprained Knee");
        sprain->body_part = 2;
        sprain->min_days = 3;
        sprain->injury_class = 2;
        g_InjuryTypeList.append(sprain);
    }
    ~InboxWeekTest() override
    {
        m_db->CloseGame(false);
        world.relinkWorld();
        delete m_db;
        g_DATABASE = nullptr;
        setLeagueEventCalendar(m_previousCalendar);
        g_CurrentManagerIndex = m_previousManager;
        g_SaveSlotIndex = m_previousIndex;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    void open()
    {
        m_db = new DATABASE(QStringLiteral("InboxWeek.lg"));
        g_DATABASE = m_db;
        m_db->CreateGameFolders();
        setLeagueEventCalendar(&m_db->m_lLeagueEvents);
    }

    void saveCloseAndLoad()
    {
        ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
        m_db->CloseGame(false);
        world.relinkWorld();
        delete m_db;
        open();
        ASSERT_TRUE(m_db->LoadGame(false)) << m_db->LastError().toStdString();
        world.relinkWorld();
    }

    static CPersonal* manager(int i) { return g_PersonalList.at(i); }
    static CTeam* club() { return g_TeamList.at(0); }

    // Every folder of a manager's inbox as message ids with their read flags.
    using Folders = QMap<int32_t, QList<QPair<int32_t, bool>>>;
    Folders foldersOf(int staff) const
    {
        g_CurrentManagerIndex = staff;
        Folders folders;
        QList<Message*> list;
        for (int32_t code = 2011; code <= 2020; ++code) {
            m_db->GetInboxMessages(list, code);
            for (const Message* m : list)
                folders[code] << qMakePair(m->id, m_db->FindMessageLink(m->id, staff)->read);
        }
        return folders;
    }

    // The messages of the manager's folder that name the player first.
    QList<const Message*> aboutPlayer(int staff, int32_t folder, int32_t playerId) const
    {
        g_CurrentManagerIndex = staff;
        QList<Message*> list;
        m_db->GetInboxMessages(list, folder);
        QList<const Message*> found;
        for (const Message* m : list)
            if (m->playerIds[0] == playerId)
                found << m;
        return found;
    }

    FixtureWorld world{kClubs};
    CSim sim;
    GameSettings settings;
    DATABASE* m_db = nullptr;

private:
    rkv_test::ScopedProgramFolders m_folders;
    rkv_test::ScopedSettings m_programSettings;
    SaveSlotIndex m_index;
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    SaveSlotIndex* m_previousIndex;
    QList<LeagueEvent*>* m_previousCalendar;
    int32_t m_previousManager;
};

TEST_F(InboxWeekTest, InjuryNewsAndRecoveryLettersReachTheirManagersAndSurviveASave)
{
    // Two players of the human club are hurt before the week: one for three days, one long enough to reach the
    // day his recovery is decided, which a trainer of the best skill always passes.
    const QList<CPlayer*> roster = world.rosterOf(club());
    ASSERT_GE(roster.size(), 2);
    CPlayer* shortInjury = roster.at(0);
    CPlayer* longInjury = roster.at(1);
    shortInjury->ProneLeg = longInjury->ProneLeg = 0;
    shortInjury->InjureByTypeName(QStringLiteral("Sprained Knee"), 3);
    longInjury->InjureByTypeName(QStringLiteral("Sprained Knee"), 15);

    for (int d = 0; d < kDays; ++d) {
        sim.simulateDay(false);
        sortRecordBoards();
        AdvanceWorldDate();
    }
    EXPECT_EQ(shortInjury->GetInjuryId(), -1) << "healed within the week";
    EXPECT_TRUE(longInjury->InjuryRecovering);

    // The subscriber reads the injury news of both players in his injury folder.
    for (const CPlayer* player : {shortInjury, longInjury}) {
        const QList<const Message*> news = aboutPlayer(kSubscriber, 2020, player->GetId());
        ASSERT_EQ(news.size(), 1) << player->GetId();
        EXPECT_EQ(news.first()->delivery, DeliverToSubscribers);
        EXPECT_EQ(news.first()->category, CategoryInjuryNews);
    }
    // The general manager of the club gets one letter for each: healed, and the first stage of recovery. Both are
    // letters to him alone.
    for (const CPlayer* player : {shortInjury, longInjury}) {
        QList<const Message*> letters;
        for (const Message* m : aboutPlayer(kClubManager, 2015, player->GetId()))
            if (m->delivery == DeliverToRecipient)
                letters << m;
        ASSERT_EQ(letters.size(), 1) << player->GetId();
        EXPECT_EQ(letters.first()->recipientId, kClubManager);
        EXPECT_EQ(letters.first()->category, CategoryInjuryNews);
        EXPECT_TRUE(aboutPlayer(kSubscriber, 2015, player->GetId()).size() == 1) << "the letters are not news";
    }
    // Nothing reaches the manager without subscriptions.
    EXPECT_TRUE(foldersOf(kUnsubscribed).isEmpty());
    EXPECT_EQ(manager(kUnsubscribed)->unreadMessages, 0);
    EXPECT_EQ(manager(kClubManager)->unreadMessages, foldersOf(kClubManager).value(2011).size());

    // Some read, then saved and loaded: every folder lists the same messages with the same read flags.
    const int32_t readId = aboutPlayer(kClubManager, 2015, shortInjury->GetId()).first()->id;
    m_db->FindMessageLink(readId, kClubManager)->read = true;
    m_db->FindMessageLink(aboutPlayer(kSubscriber, 2020, longInjury->GetId()).first()->id, kSubscriber)->read = true;
    const Folders before[3] = {foldersOf(kClubManager), foldersOf(kSubscriber), foldersOf(kUnsubscribed)};
    const uint16_t unread[3] = {manager(0)->unreadMessages, manager(1)->unreadMessages, manager(2)->unreadMessages};
    ASSERT_FALSE(before[0].value(2020).isEmpty());
    ASSERT_FALSE(before[1].value(2020).isEmpty());

    const int32_t shortId = shortInjury->GetId();
    saveCloseAndLoad();  // the players are new objects now
    for (int staff : {kClubManager, kSubscriber, kUnsubscribed}) {
        EXPECT_EQ(foldersOf(staff), before[staff]) << staff;
        EXPECT_EQ(manager(staff)->unreadMessages, unread[staff]) << staff;
    }
    g_CurrentManagerIndex = kClubManager;
    QList<Message*> letters;
    m_db->GetInboxMessages(letters, 2015);
    bool found = false;
    for (const Message* m : letters)
        found = found || (m->id == readId && m->playerIds[0] == shortId);
    EXPECT_TRUE(found);
}

TEST_F(InboxWeekTest, ADayClearsTheHumanClubsStopFlagsEndsANewWorldsFirstDayAndRunsThePlayersDay)
{
    g_CurrentManagerIndex = kClubManager;
    club()->unreadMessageFlag = club()->tradeOfferFlag = true;
    g_TeamList.at(1)->unreadMessageFlag = true;  // another manager's club waits for him
    g_WorldState->new_game = true;
    CPlayer* hurt = world.rosterOf(club()).at(0);
    hurt->InjureByTypeName(QStringLiteral("Sprained Knee"), 5);

    AdvanceWorldDate();
    EXPECT_FALSE(club()->unreadMessageFlag);
    EXPECT_FALSE(club()->tradeOfferFlag);
    EXPECT_TRUE(g_TeamList.at(1)->unreadMessageFlag);
    EXPECT_FALSE(g_WorldState->new_game);
    EXPECT_EQ(hurt->GetInjuryDaysLeft(), 4);  // the player's day ran

    // From now on a letter to the manager that asks for his answer stops his club's simulation again; a note
    // that asks nothing does not.
    auto* note = new Message;
    note->StampPersonal(manager(kClubManager));
    DeliverMessage(note, false);
    EXPECT_FALSE(club()->unreadMessageFlag);
    auto* letter = new Message;
    letter->StampPersonal(manager(kClubManager));
    DeliverMessage(letter, true);
    EXPECT_TRUE(club()->unreadMessageFlag);
}

}  // namespace
