// Storylines in a running game on the fixture world, read from a folder of storyline files: a story starts on an
// event, moves on in the day's storyline step, asks the human manager a question and acts on his answer; its
// articles change the player and the club and reach the inbox; a save in the middle of a story keeps it going;
// the league's daily draw starts stories of its own.
#include "app/news/inbox_list.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/message.h"
#include "news/storyline.h"
#include "sim/day_advance.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "world/game_settings.h"
#include "world/injury_type.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/save_slot_index.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using rkv_test::FixtureWorld;

// A story on a player's new contract: the club gains standing, a few days later the player is hurt, the same
// day the manager is asked what to do, and his answer keeps the player or retires him. A farewell storyline on
// the retirement event, and a story of the league's own daily draw.
const char* const kStories = R"(<?xml version="1.0" encoding="UTF-8"?>
<STORIES>
  <STORYLINE id="extension" trigger_events="player_signs_extension" random_frequency="10000">
    <DATA_OBJECT type="PLAYER" main_actor="1"/>
    <DATA_OBJECT type="TEAM"/>
    <ARTICLE id="1" team_market_size_modifier="2">
      <SUBJECT>[Good|Fine|Great] news for [%personname f l]</SUBJECT>
      <TEXT>[%personlink] signed on.</TEXT>
    </ARTICLE>
    <ARTICLE id="2" previous_ids="1" wait_days_min="3" wait_days_max="3" injury="1" injury_length="10">
      <INJURY_DESCRIPTION>Sprained Knee</INJURY_DESCRIPTION>
      <SUBJECT>Setback [one|two|three]</SUBJECT>
      <TEXT>[%personname f l] hurt his knee.</TEXT>
    </ARTICLE>
    <ARTICLE id="3" previous_ids="2" in_game_message="2">
      <SUBJECT>What now?</SUBJECT>
      <TEXT>[%personname f l] wonders about his future.</TEXT>
    </ARTICLE>
    <ARTICLE id="4" previous_ids="3" in_game_message="2" player_leader_modifier="5">
      <REPLY>Keep him</REPLY>
      <SUBJECT>He stays</SUBJECT>
      <TEXT>[%personname f l] stays and leads.</TEXT>
    </ARTICLE>
    <ARTICLE id="5" previous_ids="3" retirement="1">
      <REPLY>Let him retire</REPLY>
      <SUBJECT>He retires</SUBJECT>
      <TEXT>[%personname f l] retires.</TEXT>
    </ARTICLE>
  </STORYLINE>
  <STORYLINE id="farewell" trigger_events="player_retires" random_frequency="10000">
    <ARTICLE id="1" subject="Farewell" text="A farewell."/>
  </STORYLINE>
  <STORYLINE id="daily" random_frequency="10000">
    <ARTICLE id="1" subject="Daily [%leaguename]" text="The league's own story."/>
  </STORYLINE>
  <STORYLINE_EVENT event_id="44" frequency="10000"/>
  <STORYLINE_EVENT event_id="45" frequency="10000"/>
</STORIES>
)";

constexpr int kStorylineDaysClubs = 4;

class StorylineDaysTest : public ::testing::Test
{
protected:
    StorylineDaysTest()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousIndex(g_SaveSlotIndex),
          m_previousCalendar(leagueEventCalendar()), m_previousManager(g_CurrentManagerIndex)
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_SaveSlotIndex = &m_index;
        m_programSettings.settings.rolling_saves = 0;
        settings.autosave_frequency = 4;
        settings.enable_injuries = true;
        world.league->m_bPlayable = true;
        world.generateRosters(5);

        auto* manager = new CPersonal;
        manager->id = 0;
        manager->teamId = 0;
        manager->job = JOB_GENERAL_MANAGER;
        manager->humanManager = true;
        g_PersonalList.append(manager);
        club()->generalManagerId = 0;
        g_CurrentManagerIndex = 0;
        const bool everything[8] = {true, true, true, true, true, true, true, true};
        manager->AddLeagueSubscription(world.league->m_iId, everything);

        auto* sprain = new InjuryType;
        sprain->name = QStringLiteral("Sprained Knee");
        sprain->min_days = 3;
        sprain->injury_class = 2;
        g_InjuryTypeList.append(sprain);

        QDir custom(baseFolder(DUDA_CUST_DATA));
        custom.mkpath(QStringLiteral("storylines"));
        QFile file(custom.filePath(QStringLiteral("storylines/test_stories.xml")));
        if (file.open(QIODevice::WriteOnly))
            file.write(kStories);
        file.close();

        g_WorldState->current_date = QDate(2021, 3, 1);
        open();
        m_db->load_storylines();
        player = world.rosterOf(club()).first();
        g_Random.seed(31);
    }
    ~StorylineDaysTest() override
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
        m_db = new DATABASE(QStringLiteral("Stories.lg"));
        g_DATABASE = m_db;
        m_db->CreateGameFolders();
        setLeagueEventCalendar(&m_db->m_lLeagueEvents);
    }
    void saveCloseAndLoad()
    {
        ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
        const int32_t playerId = player->id;
        m_db->CloseGame(false);
        world.relinkWorld();
        delete m_db;
        open();
        ASSERT_TRUE(m_db->LoadGame(false)) << m_db->LastError().toStdString();
        world.relinkWorld();
        player = g_PlayerList.at(playerId);
        // The storylines come back from the game's storyline file; the daily story stays out of the way.
        if (STORYLINE* daily = engine().FindStoryline(QStringLiteral("daily")))
            daily->random_frequency = 0;
    }
    static int sprainIndex()
    {
        for (int i = 0; i < g_InjuryTypeList.size(); ++i)
            if (g_InjuryTypeList.at(i)->name == QStringLiteral("Sprained Knee"))
                return i;
        return -2;
    }

    static CTeam* club() { return g_TeamList.at(0); }
    STORYLINE_ENGINE& engine() { return *m_db->m_pStorylineEngine; }
    // The day's storyline step of the league on that date.
    void dayOf(const QDate& date)
    {
        g_WorldState->current_date = date;
        runLeagueStorylines(*world.league);
    }
    // The titles of the story's messages, in the order they were posted (other news, such as the injury
    // report of a hurt player, are left aside).
    QStringList storyTitles(int32_t storyId) const
    {
        QStringList titles;
        for (const Message* m : m_db->m_lMessages)
            if (m->storyId == storyId)
                titles << m->GetTitle();
        return titles;
    }
    // Starts the contract story for the player on 1 March; the daily story is kept out of the way.
    ONGOING_STORY* startExtensionStory()
    {
        engine().FindStoryline(QStringLiteral("daily"))->random_frequency = 0;
        if (!m_db->TriggerStoryline(44, world.league, club(), SOT_TEAM, player, SOT_PLAYER))
            return nullptr;
        return engine().ongoing_stories.isEmpty() ? nullptr : engine().ongoing_stories.last();
    }

    FixtureWorld world{kStorylineDaysClubs};
    CSim sim;
    GameSettings settings;
    DATABASE* m_db = nullptr;
    CPlayer* player = nullptr;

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

TEST_F(StorylineDaysTest, AStoryRunsDayByDayAsksTheManagerAndActsOnHisAnswer)
{
    ASSERT_EQ(engine().storylines.size(), 3);
    const uint16_t market = club()->market;
    ONGOING_STORY* story = startExtensionStory();
    ASSERT_NE(story, nullptr);
    const int32_t id = story->story_id;
    ASSERT_EQ(storyTitles(id).size(), 1);
    const Message* first = m_db->m_lMessages.last();
    EXPECT_TRUE(first->GetTitle().endsWith(QStringLiteral(" news for ") + player->GetFullName()))
        << first->GetTitle().toStdString();
    EXPECT_EQ(first->storyId, id);
    EXPECT_EQ(first->playerIds[0], player->id);
    EXPECT_EQ(club()->market, uint16_t(applyStorylineModifier(market, 2, 20)));
    EXPECT_EQ(story->due, QDate(2021, 3, 4));

    // Nothing is due before 4 March; on 4 March the injury and the question come together.
    dayOf(QDate(2021, 3, 2));
    dayOf(QDate(2021, 3, 3));
    EXPECT_EQ(storyTitles(id).size(), 1);
    EXPECT_EQ(player->InjuryId, -1);
    dayOf(QDate(2021, 3, 4));
    const QStringList titles = storyTitles(id);
    ASSERT_EQ(titles.size(), 3);
    EXPECT_TRUE(titles[1].startsWith(QStringLiteral("Setback ")));
    EXPECT_EQ(titles[2], QStringLiteral("What now?"));
    EXPECT_EQ(player->InjuryId, sprainIndex());  // the named injury
    EXPECT_EQ(player->InjuryDaysLeft, 10);
    const Message* question = m_db->m_lMessages.last();
    EXPECT_EQ(question->GetTitle(), QStringLiteral("What now?"));
    EXPECT_EQ(question->delivery, DeliverToRecipient);
    EXPECT_EQ(question->recipientId, 0);
    EXPECT_TRUE(story->waiting);

    // The question waits for the answer, whatever the days bring.
    dayOf(QDate(2021, 3, 20));
    EXPECT_EQ(storyTitles(id).size(), 3);
    QList<QPair<int32_t, QString>> replies = engine().replyOptions(story->storyline_id, story->current_article);
    std::sort(replies.begin(), replies.end());
    ASSERT_EQ(replies.size(), 2);
    EXPECT_EQ(replies[0], qMakePair(4, QStringLiteral("Keep him")));
    EXPECT_EQ(replies[1], qMakePair(5, QStringLiteral("Let him retire")));

    // An answer that is no reply changes nothing; the retirement answer retires him, and the retirement he
    // raises starts no story of its own while the article is being posted.
    EXPECT_FALSE(m_db->AnswerStory(id, 2));
    EXPECT_FALSE(m_db->AnswerStory(id + 50, 5));
    EXPECT_EQ(storyTitles(id).size(), 3);
    const int stories = engine().ongoing_stories.size();
    ASSERT_TRUE(m_db->AnswerStory(id, 5));
    EXPECT_TRUE(player->retired);
    EXPECT_EQ(player->teamId, -1);
    EXPECT_EQ(storyTitles(id).last(), QStringLiteral("He retires"));
    EXPECT_EQ(engine().FindStoryline(QStringLiteral("farewell"))->total_usage_counter, 0);
    // The answer ended the story, which is let go; the retirement started none.
    EXPECT_EQ(engine().ongoing_stories.size(), stories - 1);
    EXPECT_EQ(engine().findOngoingStory(id), nullptr);
    // The story is over: no second answer, nothing more on later days.
    EXPECT_FALSE(m_db->AnswerStory(id, 4));
    dayOf(QDate(2021, 3, 21));
    EXPECT_EQ(storyTitles(id).size(), 4);
}

TEST_F(StorylineDaysTest, TheInboxOffersTheRepliesAndCarriesTheChosenOneOut)
{
    ONGOING_STORY* story = startExtensionStory();
    ASSERT_NE(story, nullptr);
    dayOf(QDate(2021, 3, 4));
    Message* question = m_db->m_lMessages.last();
    ASSERT_EQ(question->GetTitle(), QStringLiteral("What now?"));
    ASSERT_TRUE(story->waiting);
    const QList<QPair<int32_t, QString>> replies = inboxStoryReplies(*question);
    ASSERT_EQ(replies.size(), 2);
    int retire = -1;
    for (int i = 0; i < replies.size(); ++i) {
        if (replies.at(i).second == QStringLiteral("Let him retire"))
            retire = i;
    }
    ASSERT_GE(retire, 0);
    // The replies stand under the question as links carrying their index.
    const QString text = inboxMessageText(*question);
    EXPECT_TRUE(text.contains(QStringLiteral("storyline#%1/%2").arg(question->id).arg(retire))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Keep him")));

    EXPECT_FALSE(answerInboxStoryline(question->id, 7));  // no such reply: nothing happens
    EXPECT_FALSE(player->retired);
    ASSERT_TRUE(answerInboxStoryline(question->id, retire));
    EXPECT_TRUE(player->retired);
    EXPECT_TRUE(question->GetBody().endsWith(QStringLiteral("You have replied with: Let him retire")));
    EXPECT_EQ(question->storyId, 0);
    // Answered: a second click does nothing, and the links are gone.
    EXPECT_FALSE(answerInboxStoryline(question->id, retire));
    EXPECT_FALSE(inboxMessageText(*question).contains(QStringLiteral("storyline#")));
    const MessageLink* link = m_db->FindMessageLink(question->id, 0);
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->popUp);
    EXPECT_TRUE(link->done);
}

TEST_F(StorylineDaysTest, ASaveInTheMiddleOfAStoryGoesOnTheSameWay)
{
    ONGOING_STORY* story = startExtensionStory();
    ASSERT_NE(story, nullptr);
    const int32_t storyId = story->story_id;
    const int32_t seed = story->seed;
    ASSERT_GE(seed, 1);
    ASSERT_LT(player->Leadership, 20);
    saveCloseAndLoad();

    ASSERT_EQ(engine().ongoing_stories.size(), 1);
    story = engine().ongoing_stories.first();
    EXPECT_EQ(story->story_id, storyId);
    EXPECT_EQ(story->seed, seed);
    EXPECT_EQ(story->due, QDate(2021, 3, 4));
    EXPECT_EQ(story->entries[1].object, player);  // found again by his id
    dayOf(QDate(2021, 3, 4));
    // The alternatives the seed chose before the save.
    const QStringList alternatives = {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
    const QStringList titles = storyTitles(storyId);
    ASSERT_EQ(titles.size(), 3);
    EXPECT_EQ(titles[1], QStringLiteral("Setback ") + alternatives.at(seed % 3));
    EXPECT_EQ(player->InjuryDaysLeft, 10);

    // Saved while it waits, the question can be answered after the load.
    saveCloseAndLoad();
    story = engine().findOngoingStory(storyId);
    ASSERT_NE(story, nullptr);
    EXPECT_TRUE(story->waiting);
    ASSERT_TRUE(m_db->AnswerStory(storyId, 4));
    EXPECT_EQ(player->Leadership, 20);
    // A story started after the load never takes the id of one in the inbox.
    // A chance of the whole 10000 does not survive the game's storyline file; it is set again here.
    engine().setStorylineChance(44, 10000);
    ASSERT_TRUE(m_db->TriggerStoryline(44, world.league, club(), SOT_TEAM, g_PlayerList.at(player->id + 1), SOT_PLAYER));
    EXPECT_GT(engine().current_story_id, storyId);
}

TEST_F(StorylineDaysTest, ASaveKeepsTheStorylinesUsageTheirOrderAndTheGeneratorsPlace)
{
    ASSERT_NE(startExtensionStory(), nullptr);
    const STORYLINE* started = engine().FindStoryline(QStringLiteral("extension"));
    ASSERT_NE(started, nullptr);
    ASSERT_EQ(started->total_usage_counter, 1);
    ASSERT_EQ(started->last_used, QDate(2021, 3, 1));
    QStringList order;
    for (const STORYLINE* storyline : engine().storylines)
        order << storyline->id;
    uint32_t words[RandomGenerator::N];
    int32_t remaining = 0;
    g_Random.getState(words, remaining);
    RandomGenerator next;
    next.setState(words, remaining);
    const uint32_t expected[3] = {next.randInt(), next.randInt(), next.randInt()};

    // Saved twice, the second time after a load: the load itself draws nothing and reorders nothing.
    for (int save = 0; save < 2; ++save) {
        SCOPED_TRACE(save);
        saveCloseAndLoad();
        const STORYLINE* loaded = engine().FindStoryline(QStringLiteral("extension"));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->total_usage_counter, 1);
        EXPECT_EQ(loaded->last_used, QDate(2021, 3, 1));
        QStringList loadedOrder;
        for (const STORYLINE* storyline : engine().storylines)
            loadedOrder << storyline->id;
        EXPECT_EQ(loadedOrder, order);
    }
    // The generator goes on where the game left it, whatever the program drew in between (a new session seeds
    // it afresh).
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
    m_db->CloseGame(false);
    world.relinkWorld();
    delete m_db;
    g_Random.seed(99);
    open();
    ASSERT_TRUE(m_db->LoadGame(false)) << m_db->LastError().toStdString();
    world.relinkWorld();
    for (uint32_t value : expected)
        EXPECT_EQ(g_Random.randInt(), value);
}

TEST_F(StorylineDaysTest, TheLeaguesDailyDrawStartsItsOwnStories)
{
    struct Case {
        bool playable;
        bool starts;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.playable);
        world.league->m_bPlayable = c.playable;
        const int before = m_db->m_lMessages.size();
        int days = 0;
        for (QDate d(2021, 3, 1); d < QDate(2021, 6, 1); d = d.addDays(1), ++days)
            dayOf(d);
        int daily = 0;
        for (int i = before; i < m_db->m_lMessages.size(); ++i)
            if (m_db->m_lMessages.at(i)->GetTitle().startsWith(QStringLiteral("Daily ")))
                ++daily;
        // Only the daily story starts (no event was raised), on some days and not on others.
        EXPECT_EQ(daily, m_db->m_lMessages.size() - before);
        if (c.starts) {
            EXPECT_GT(daily, 0);
            EXPECT_LT(daily, days / 2);
        } else {
            EXPECT_EQ(daily, 0);
        }
    }
}

}  // namespace
