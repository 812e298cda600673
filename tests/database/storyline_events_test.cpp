// Raising storyline events through the database: storylines off, the event's chance, the league in the first
// slot, the least used storyline first, a running story when more articles follow, and the article hooks.
#include "database/database.h"
#include "news/message.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/storyline.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/world_state.h"

#include <QtCore/QDataStream>
#include <gtest/gtest.h>

namespace {

int g_applied = 0;
int g_posted = 0;

STORYLINE* storyline(const QString& id, int usage, QList<int32_t> events)
{
    auto* s = new STORYLINE;
    s->id = id;
    s->total_usage_counter = usage;
    s->random_frequency = 10000;  // a candidate on every raise
    s->trigger_events = events;
    auto* first = new ARTICLE;
    first->id = 1;
    first->subject = id + QStringLiteral(" starts");
    first->text = QStringLiteral("[one|two|three]");
    s->articles << first;
    return s;
}

class StorylineEventsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedWorld = g_WorldState;
        g_WorldState = &m_world;
        m_savedHooks = g_StorylineArticleHooks;
        m_world.current_date = QDate(2019, 10, 4);
        m_league = new CLeague;
        m_league->m_iId = 0;
        g_LeagueList << m_league;
        g_StorylineArticleHooks.applyEffects = [](DATABASE&) { ++g_applied; };
        g_StorylineArticleHooks.post = [](DATABASE&) { ++g_posted; };
        g_applied = g_posted = 0;
        g_Random.seed(99);
    }
    void TearDown() override
    {
        g_StorylineArticleHooks = m_savedHooks;
        qDeleteAll(g_LeagueList);
        g_LeagueList.clear();
        g_WorldState = m_savedWorld;
    }
    STORYLINE_ENGINE& engine() { return *m_db.m_pStorylineEngine; }

    DATABASE m_db{QStringLiteral("Events.lg")};
    WorldState m_world;
    StorylineArticleHooks m_savedHooks;
    CLeague* m_league = nullptr;

private:
    WorldState* m_savedWorld = nullptr;
};

TEST_F(StorylineEventsTest, TheLeastUsedFittingStorylineStartsAndReachesTheWorld)
{
    engine().storylines << storyline(QStringLiteral("used"), 3, {}) << storyline(QStringLiteral("fresh"), 0, {})
                        << storyline(QStringLiteral("traded"), 0, {46});
    engine().storylines[0]->articles.first()->text = QStringLiteral("plain");
    // Loading orders the list by usage; do the same here.
    engine().storylines.move(1, 0);
    ASSERT_TRUE(m_db.TriggerStorylineEvent(0, {{m_league, SOT_LEAGUE}}));
    EXPECT_EQ(engine().current_storyline_id, QStringLiteral("fresh"));  // event 0: storylines without triggers
    EXPECT_EQ(engine().current_subject, QStringLiteral("fresh starts"));
    EXPECT_TRUE(QStringList({"one", "two", "three"}).contains(engine().current_text));
    EXPECT_EQ(engine().current_league, m_league);
    EXPECT_EQ(g_applied, 1);
    EXPECT_EQ(g_posted, 1);
    const STORYLINE* fresh = nullptr;
    for (const STORYLINE* s : engine().storylines)
        if (s->id == QStringLiteral("fresh"))
            fresh = s;
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->total_usage_counter, 1);
    EXPECT_EQ(fresh->last_used, QDate(2019, 10, 4));
    EXPECT_TRUE(engine().ongoing_stories.isEmpty());  // nothing follows the first article
}

TEST_F(StorylineEventsTest, NothingStartsWithoutStorylinesALeagueOrTheEventsChance)
{
    engine().storylines << storyline(QStringLiteral("traded"), 0, {46});
    m_db.m_bStorylinesOn = false;
    EXPECT_FALSE(m_db.TriggerStorylineEvent(46, {{m_league, SOT_LEAGUE}}));
    m_db.m_bStorylinesOn = true;
    EXPECT_FALSE(m_db.TriggerStorylineEvent(46, {{nullptr, SOT_LEAGUE}}));  // the first slot holds no league
    engine().chances[46] = 0;
    EXPECT_FALSE(m_db.TriggerStorylineEvent(46, {{m_league, SOT_LEAGUE}}));
    EXPECT_FALSE(m_db.TriggerStorylineEvent(0, {{m_league, SOT_LEAGUE}}));  // no storyline without triggers
    EXPECT_EQ(g_posted, 0);
    engine().chances[46] = 10000;
    EXPECT_TRUE(m_db.TriggerStorylineEvent(46, {{m_league, SOT_LEAGUE}}));
    EXPECT_EQ(g_posted, 1);
}

TEST_F(StorylineEventsTest, AFollowingArticleKeepsARunningStoryWithItsDueDate)
{
    STORYLINE* s = storyline(QStringLiteral("chain"), 0, {});
    auto* second = new ARTICLE;
    second->id = 2;
    second->previous_ids = {1};
    second->wait_days_min = 3;
    second->wait_days_max = 3;
    s->articles << second;
    s->conditions << StorylineCondition{79, 1};  // only once
    engine().storylines << s;
    ASSERT_TRUE(m_db.TriggerStorylineEvent(0, {{m_league, SOT_LEAGUE}}));
    ASSERT_EQ(engine().ongoing_stories.size(), 1);
    const ONGOING_STORY* story = engine().ongoing_stories.first();
    EXPECT_EQ(story->next_article, 2);
    EXPECT_EQ(story->due, QDate(2019, 10, 7));
    EXPECT_FALSE(story->waiting);
    EXPECT_EQ(story->entries[0].object, m_league);
    EXPECT_EQ(engine().current_story_id, story->story_id);
    EXPECT_GE(story->seed, 1);  // the first article has alternatives
    // Once used, a storyline that happens only once never starts again.
    EXPECT_FALSE(m_db.TriggerStorylineEvent(0, {{m_league, SOT_LEAGUE}}));
}


// A story's player who retires while it runs (his record moves to the retired list, his number among the active
// players goes to someone else) is the same man after a save and a load, not whoever holds his old number.
TEST_F(StorylineEventsTest, ARunningStorysPlayerWhoRetiresComesBackFromTheRetiredList)
{
    STORYLINE* s = storyline(QStringLiteral("chain"), 0, {});
    auto* second = new ARTICLE;
    second->id = 2;
    second->previous_ids = {1};
    s->articles << second;
    engine().storylines << s;
    ASSERT_TRUE(m_db.TriggerStorylineEvent(0, {{m_league, SOT_LEAGUE}}));
    CPlayer active;  // holds number 0 among the active players
    active.id = 0;
    CPlayer earlier;  // retired before
    CPlayer actor;    // the story's player, retired since: number 1 in the retired list
    actor.id = 1;
    actor.retired = true;
    g_PlayerList << &active;
    g_RetiredPlayerList << &earlier << &actor;
    engine().ongoing_stories.first()->entries[1] = {&actor, SOT_PLAYER, 5, 1};
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        ASSERT_TRUE(m_db.WriteOngoingStories(out));
    }
    QDataStream in(bytes);
    ASSERT_TRUE(m_db.ReadOngoingStories(in));
    ASSERT_EQ(engine().ongoing_stories.size(), 1);
    EXPECT_EQ(engine().ongoing_stories.first()->entries[1].object, &actor);
    g_PlayerList.clear();
    g_RetiredPlayerList.clear();
}

TEST_F(StorylineEventsTest, RunningStoriesComeBackFromTheirFileAndADamagedFileKeepsNone)
{
    STORYLINE* s = storyline(QStringLiteral("chain"), 0, {});
    auto* second = new ARTICLE;
    second->id = 2;
    second->previous_ids = {1};
    second->subject = QStringLiteral("Second");
    second->text = QStringLiteral("More");
    second->effects = new ArticleEffects;
    second->effects->retirement = true;  // about a player who is no longer there
    s->articles << second;
    engine().storylines << s;
    ASSERT_TRUE(m_db.TriggerStorylineEvent(0, {{m_league, SOT_LEAGUE}}));
    ONGOING_STORY* story = engine().ongoing_stories.first();
    story->entries[1] = {nullptr, SOT_PLAYER, 4711, 1};  // a player who has left the world: no object to store

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        ASSERT_TRUE(m_db.WriteOngoingStories(out));
    }
    // A file cut short, or one with a byte after its last story, keeps no story and no half of one; the story ids
    // the inbox's letters carry stay taken.
    const struct {
        const char* what;
        QByteArray file;
    } damaged[] = {
        {"cut short", bytes.left(bytes.size() - 5)},
        {"a byte after the last story", bytes + QByteArray(1, '\0')},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.what);
        auto* letter = new Message;
        letter->storyId = story->story_id + 40;
        m_db.m_lMessages.append(letter);
        QDataStream in(d.file);
        EXPECT_FALSE(m_db.ReadOngoingStories(in));
        ASSERT_EQ(engine().ongoing_stories.size(), 1);
        EXPECT_EQ(engine().ongoing_stories.first(), story);
        EXPECT_EQ(engine().last_story_id, story->story_id + 40);
        m_db.m_lMessages.removeOne(letter);
        delete letter;
    }
    QDataStream in(bytes);
    ASSERT_TRUE(m_db.ReadOngoingStories(in));
    ASSERT_EQ(engine().ongoing_stories.size(), 1);
    story = engine().ongoing_stories.first();
    EXPECT_EQ(story->entries[0].object, m_league);
    EXPECT_EQ(story->entries[1].object, nullptr);  // not found again: its effects are skipped
    EXPECT_EQ(engine().last_story_id, story->story_id + 40);  // an id once taken stays taken

    // The missing player's article still reaches the inbox, without effect and without a crash.
    g_posted = 0;
    g_StorylineArticleHooks = m_savedHooks;  // the database's own effects
    g_StorylineArticleHooks.post = [](DATABASE&) { ++g_posted; };
    m_world.current_date = story->due;
    EXPECT_EQ(m_db.ProceedDueStories(), 1);
    EXPECT_EQ(g_posted, 1);
    EXPECT_EQ(engine().current_person, nullptr);
    EXPECT_TRUE(engine().ongoing_stories.isEmpty());  // ended, and let go
    EXPECT_EQ(m_db.ProceedDueStories(), 0);
}

TEST_F(StorylineEventsTest, AFinishedStoryInTheFileIsNotKeptAndItsIdStaysTaken)
{
    ONGOING_STORY running;
    running.story_id = 3;
    running.storyline_id = QStringLiteral("fresh");
    running.current_article = 1;
    running.next_article = 2;
    running.due = QDate(2019, 10, 9);
    ONGOING_STORY ended = running;
    ended.story_id = 8;
    ended.next_article = -1;  // read back as finished
    ended.due = QDate();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << int32_t(1) << int32_t(2) << int32_t(8);
        saveOngoingStory(out, ended);
        saveOngoingStory(out, running);
    }
    QDataStream in(bytes);
    ASSERT_TRUE(m_db.ReadOngoingStories(in));
    ASSERT_EQ(engine().ongoing_stories.size(), 1);
    EXPECT_EQ(engine().ongoing_stories.first()->story_id, 3);
    EXPECT_EQ(engine().findOngoingStory(8), nullptr);
    EXPECT_EQ(engine().last_story_id, 8);  // a new story never takes the id of a letter in the inbox
}

}  // namespace
