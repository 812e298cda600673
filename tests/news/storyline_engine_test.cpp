// The storyline engine on its own: which storyline an event starts (chance, frequency, usage, interval), how a
// running story moves on by date and by the manager's replies, the alternatives a story's seed chooses, and the
// stored form of a running story.
#include "news/storyline.h"

#include "foundation/random_generator.h"
#include "world/leagues/league.h"

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

ARTICLE* article(int32_t id, QList<int32_t> previous, const QString& subject, int16_t waitMin = 0,
                 int16_t waitMax = 0)
{
    auto* a = new ARTICLE;
    a->id = id;
    a->previous_ids = previous;
    a->subject = subject;
    a->text = QStringLiteral("Text of %1").arg(id);
    a->wait_days_min = waitMin;
    a->wait_days_max = waitMax;
    return a;
}

STORYLINE* storyline(const QString& id, int usage, int frequency, QList<int32_t> events = {})
{
    auto* s = new STORYLINE;
    s->id = id;
    s->total_usage_counter = usage;
    s->random_frequency = frequency;
    s->trigger_events = events;
    s->articles << article(1, {}, id);
    return s;
}

class StorylineEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_league.m_iId = 0;
        g_Random.seed(4711);
    }
    // Raises the event with the league alone on the date.
    bool raise(int32_t event, const QDate& date)
    {
        StorylineEventSlots objects;
        objects.entries[0].object = &m_league;
        objects.entries[0].type = SOT_LEAGUE;
        return m_engine.TriggerEvent(event, objects, date);
    }
    CLeague m_league;
    STORYLINE_ENGINE m_engine;
};

TEST_F(StorylineEngineTest, ChanceFrequencyUsageAndIntervalDecideWhatStarts)
{
    // No chance for the event: nothing starts, whatever the storyline's frequency.
    m_engine.storylines << storyline(QStringLiteral("traded"), 0, 10000, {46});
    m_engine.setStorylineChance(46, 0);
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(raise(46, QDate(2021, 3, 1)));
    EXPECT_EQ(m_engine.storylines.first()->total_usage_counter, 0);
    // With the whole chance a storyline of the whole frequency starts on every raise.
    m_engine.setStorylineChance(46, 10000);
    EXPECT_TRUE(raise(46, QDate(2021, 3, 1)));
    EXPECT_EQ(m_engine.current_storyline_id, QStringLiteral("traded"));

    // A storyline without a frequency never starts on the daily event; one of the whole frequency does, and of
    // two that fit, the less used one starts.
    m_engine.reset();
    m_engine.storylines << storyline(QStringLiteral("never"), 0, 0) << storyline(QStringLiteral("used"), 3, 10000)
                        << storyline(QStringLiteral("fresh"), 1, 10000);
    orderStorylinesByUsage(m_engine.storylines);
    ASSERT_TRUE(raise(0, QDate(2021, 3, 1)));
    EXPECT_EQ(m_engine.current_storyline_id, QStringLiteral("fresh"));
    ASSERT_TRUE(raise(0, QDate(2021, 3, 1)));
    EXPECT_EQ(m_engine.current_storyline_id, QStringLiteral("fresh"));  // 2 uses, still below 3
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(raise(0, QDate(2021, 3, 1)));
    EXPECT_EQ(m_engine.FindStoryline(QStringLiteral("never"))->total_usage_counter, 0);

    // A storyline used on 1 March with a minimum interval of 10 days is refused up to 10 March.
    m_engine.reset();
    STORYLINE* spaced = storyline(QStringLiteral("spaced"), 0, 10000);
    spaced->conditions << StorylineCondition{80, 10};
    m_engine.storylines << spaced;
    ASSERT_TRUE(raise(0, QDate(2021, 3, 1)));
    EXPECT_FALSE(raise(0, QDate(2021, 3, 5)));
    EXPECT_FALSE(raise(0, QDate(2021, 3, 10)));
    EXPECT_TRUE(raise(0, QDate(2021, 3, 11)));
    EXPECT_EQ(spaced->total_usage_counter, 2);
}

TEST_F(StorylineEngineTest, ARunningStoryMovesOnWhenDueAndWaitsForTheAnswerToItsQuestion)
{
    STORYLINE* s = storyline(QStringLiteral("chain"), 0, 10000);
    s->articles << article(2, {1}, QStringLiteral("second"), 3, 3) << article(3, {2}, QStringLiteral("question"))
                << article(4, {3}, QStringLiteral("yes")) << article(5, {3}, QStringLiteral("no"));
    s->FindArticle(4)->reply = QStringLiteral("Say yes");
    s->FindArticle(5)->reply = QStringLiteral("Say no");
    m_engine.storylines << s;
    m_engine.ValidateStorylines();
    ASSERT_FALSE(s->disabled);
    ASSERT_TRUE(s->FindArticle(3)->question);

    ASSERT_TRUE(raise(0, QDate(2021, 3, 1)));
    ASSERT_EQ(m_engine.ongoing_stories.size(), 1);
    ONGOING_STORY* story = m_engine.ongoing_stories.first();
    EXPECT_EQ(story->due, QDate(2021, 3, 4));
    EXPECT_EQ(m_engine.findOngoingStory(story->story_id), story);
    EXPECT_EQ(m_engine.findOngoingStory(story->story_id + 1), nullptr);

    EXPECT_FALSE(m_engine.proceedDueStories(QDate(2021, 3, 3)));
    ASSERT_TRUE(m_engine.proceedDueStories(QDate(2021, 3, 4)));
    EXPECT_EQ(m_engine.current_subject, QStringLiteral("second"));
    EXPECT_EQ(m_engine.current_story_id, story->story_id);
    // The question follows the same day (no wait) and then the story waits.
    ASSERT_TRUE(m_engine.proceedDueStories(QDate(2021, 3, 4)));
    EXPECT_EQ(m_engine.current_subject, QStringLiteral("question"));
    EXPECT_TRUE(m_engine.current_question);
    EXPECT_TRUE(story->waiting);
    EXPECT_FALSE(m_engine.proceedDueStories(QDate(2021, 3, 30)));

    // The replies come in article order, which follows the articles' usage.
    QList<QPair<int32_t, QString>> replies = m_engine.replyOptions(QStringLiteral("chain"), 3);
    std::sort(replies.begin(), replies.end());
    ASSERT_EQ(replies.size(), 2);
    EXPECT_EQ(replies[0], qMakePair(4, QStringLiteral("Say yes")));
    EXPECT_EQ(replies[1], qMakePair(5, QStringLiteral("Say no")));
    EXPECT_TRUE(m_engine.replyOptions(QStringLiteral("chain"), 2).isEmpty());  // no question
    EXPECT_TRUE(m_engine.replyOptions(QStringLiteral("none"), 3).isEmpty());

    // Only one of the offered replies moves the story; the answer ends it when nothing follows, and the story
    // is let go.
    EXPECT_FALSE(m_engine.answerStory(story, 2, QDate(2021, 3, 5)));
    EXPECT_TRUE(story->waiting);
    ONGOING_STORY stranger = *story;  // a copy that waits as the story did
    const int32_t id = story->story_id;
    ASSERT_TRUE(m_engine.answerStory(story, 5, QDate(2021, 3, 5)));
    EXPECT_EQ(m_engine.current_subject, QStringLiteral("no"));
    EXPECT_EQ(m_engine.findOngoingStory(id), nullptr);
    EXPECT_TRUE(m_engine.ongoing_stories.isEmpty());
    // A story of another engine takes no answer, and a finished one (as a file may hold) none either.
    EXPECT_FALSE(m_engine.answerStory(&stranger, 4, QDate(2021, 3, 6)));
    auto* finished = new ONGOING_STORY(stranger);
    finished->finished = true;
    finished->waiting = false;
    m_engine.ongoing_stories << finished;
    EXPECT_FALSE(m_engine.answerStory(finished, 4, QDate(2021, 3, 6)));
    EXPECT_EQ(s->FindArticle(4)->usage_counter, 0);
}

TEST_F(StorylineEngineTest, TheStorysSeedChoosesTheAlternatives)
{
    STORYLINE* s = storyline(QStringLiteral("alternatives"), 0, 10000);
    s->articles << article(2, {1}, QStringLiteral("[first|second|third] of [%leaguename]"));
    m_engine.storylines << s;
    struct Case {
        int32_t seed;
        const char* subject;
    };
    for (const Case& c : {Case{7, "second"}, Case{9, "first"}, Case{5, "third"}}) {
        SCOPED_TRACE(c.seed);
        auto* story = new ONGOING_STORY;
        story->story_id = c.seed;
        story->storyline_id = QStringLiteral("alternatives");
        story->current_article = 1;
        story->next_article = 2;
        story->due = QDate(2021, 3, 1);
        story->seed = c.seed;
        story->entries[0] = {&m_league, SOT_LEAGUE, 0, 0};
        m_engine.ongoing_stories << story;
        ASSERT_TRUE(m_engine.proceedDueStories(QDate(2021, 3, 1)));
        EXPECT_TRUE(m_engine.current_subject.startsWith(QLatin1String(c.subject) + QStringLiteral(" of ")))
            << m_engine.current_subject.toStdString();
        EXPECT_TRUE(m_engine.ongoing_stories.isEmpty());  // nothing follows: the story is let go
    }
}

TEST_F(StorylineEngineTest, ChancesOutsideTheEventsAreRefused)
{
    m_engine.setStorylineChance(12, 250);
    m_engine.setStorylineChance(12, -1);   // a negative chance is refused
    m_engine.setStorylineChance(120, 10);  // no such event
    EXPECT_EQ(m_engine.storylineChance(12), 250);
    EXPECT_EQ(m_engine.storylineChance(0), 5000);
    EXPECT_EQ(m_engine.storylineChance(-1), -1);
    EXPECT_EQ(m_engine.storylineChance(120), -1);
}

TEST_F(StorylineEngineTest, ARunningStoryIsStoredByTheIdsOfItsObjects)
{
    ONGOING_STORY story;
    story.story_id = 12;
    story.storyline_id = QStringLiteral("S");
    story.current_article = 3;
    story.next_article = 4;
    story.due = QDate(2021, 3, 9);
    story.last_step = QDate(2021, 3, 2);
    story.seed = 77;
    m_league.m_iId = 6;
    story.entries[0] = {&m_league, SOT_LEAGUE, -1, 0};  // the id is taken from the object
    story.entries[1] = {nullptr, SOT_PLAYER, 40, 1};    // no object: stored without an id

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        saveOngoingStory(out, story);
    }
    ONGOING_STORY read;
    QDataStream in(bytes);
    loadOngoingStory(in, read);
    ASSERT_EQ(in.status(), QDataStream::Ok);
    EXPECT_EQ(read.story_id, 12);
    EXPECT_EQ(read.storyline_id, QStringLiteral("S"));
    EXPECT_EQ(read.next_article, 4);
    EXPECT_EQ(read.due, QDate(2021, 3, 9));
    EXPECT_EQ(read.last_step, QDate(2021, 3, 2));
    EXPECT_EQ(read.seed, 77);
    EXPECT_FALSE(read.waiting);
    EXPECT_FALSE(read.finished);
    EXPECT_EQ(read.entries[0].type, SOT_LEAGUE);
    EXPECT_EQ(read.entries[0].id, 6);
    EXPECT_EQ(read.entries[0].object, nullptr);  // found again by the world after loading
    EXPECT_EQ(read.entries[1].id, -1);
    EXPECT_EQ(read.entries[1].main_actor, 1);

    // A story with nothing to follow and no question reads back as finished: it never posts again.
    story.next_article = -1;
    QByteArray ended;
    {
        QDataStream out(&ended, QIODevice::WriteOnly);
        saveOngoingStory(out, story);
    }
    QDataStream in2(ended);
    loadOngoingStory(in2, read);
    EXPECT_TRUE(read.finished);
}

}  // namespace
