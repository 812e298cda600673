// DATABASE: raising storyline events, moving running stories on, the manager's replies, and handing each
// article the engine prepares to the world; the running stories' file of a saved game.
#include "database/database.h"
#include "news/message.h"

#include "foundation/trace_log.h"
#include "database/storyline_roles.h"
#include "foundation/globals.h"
#include "foundation/stream_utils.h"
#include "news/storyline.h"

#include <QtCore/QDataStream>

#include <algorithm>

namespace {
void applyCurrentArticle(DATABASE& db)
{
    db.ApplyArticleEffects();
}

// Set while an article takes effect and is posted. An effect can raise an event of its own (a retirement
// raises "player_retires"); a story started then would replace the current article before it is posted.
bool g_articleInHand = false;

// The current article of the engine takes effect and reaches the inbox.
void handOver(DATABASE& db)
{
    g_articleInHand = true;
    if (g_StorylineArticleHooks.applyEffects)
        g_StorylineArticleHooks.applyEffects(db);
    if (g_StorylineArticleHooks.post)
        g_StorylineArticleHooks.post(db);
    g_articleInHand = false;
}

constexpr int32_t kStoriesFileVersion = 1;
// Storyline id (at least its length), five int32, two dates, a flag and the ten slots.
constexpr int64_t kStoryMinBytes = 4 + 5 * 4 + 2 * 8 + 1 + 10 * 9;
}  // namespace

// The effects are the database's own; the inbox posting is installed by the message code.
StorylineArticleHooks g_StorylineArticleHooks = {applyCurrentArticle, nullptr};

bool DATABASE::TriggerStorylineEvent(int32_t eventId, std::initializer_list<std::pair<void*, int32_t>> objects)
{
    if (!m_bStorylinesOn || !m_pStorylineEngine)
        return false;
    if (g_articleInHand) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("TriggerStorylineEvent - event %1 raised by a storyline article; no story "
                                          "starts from it").arg(eventId));
        return false;
    }
    StorylineEventSlots block;
    int i = 0;
    for (const std::pair<void*, int32_t>& object : objects) {
        if (i == kStorylineSlotCount)
            break;  // an event carries ten objects at most
        if (object.first && object.second != SOT_NONE) {
            block.entries[i].object = object.first;
            block.entries[i].type = object.second;
        }
        ++i;
    }
    if (!m_pStorylineEngine->TriggerEvent(eventId, block, GetCurrentDate()))
        return false;
    handOver(*this);
    return true;
}

bool DATABASE::TriggerStoryline(int32_t eventId, CLeague* league, void* first, int32_t firstType, void* second,
                                int32_t secondType, void* third, int32_t thirdType)
{
    if (!m_bStorylinesOn || !m_pStorylineEngine)
        return false;
    return TriggerStorylineEvent(
        eventId, {{league, SOT_LEAGUE}, {first, firstType}, {second, secondType}, {third, thirdType}});
}

bool DATABASE::TriggerLeagueStoryline(CLeague* league)
{
    return TriggerStorylineEvent(0, {{league, SOT_LEAGUE}});
}

int DATABASE::ProceedDueStories()
{
    if (!m_bStorylinesOn || !m_pStorylineEngine)
        return 0;
    int posted = 0;
    // Each call moves one story on; a follow-up due the same day moves in a later call.
    while (m_pStorylineEngine->proceedDueStories(GetCurrentDate())) {
        handOver(*this);
        ++posted;
    }
    return posted;
}

bool DATABASE::AnswerStory(int32_t storyId, int32_t articleId)
{
    if (!m_pStorylineEngine)
        return false;
    ONGOING_STORY* story = m_pStorylineEngine->findOngoingStory(storyId);
    if (!story || !m_pStorylineEngine->answerStory(story, articleId, GetCurrentDate())) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("AnswerStory - story %1 does not wait for reply %2").arg(storyId).arg(articleId));
        return false;
    }
    handOver(*this);
    return true;
}

bool DATABASE::WriteOngoingStories(QDataStream& out) const
{
    const QList<ONGOING_STORY*> none;
    const QList<ONGOING_STORY*>& stories = m_pStorylineEngine ? m_pStorylineEngine->ongoing_stories : none;
    int32_t running = 0;
    for (const ONGOING_STORY* story : stories)
        if (story && !story->finished)
            ++running;
    out << kStoriesFileVersion << running << int32_t(m_pStorylineEngine ? m_pStorylineEngine->last_story_id : 0);
    for (const ONGOING_STORY* story : stories)
        if (story && !story->finished)
            saveOngoingStory(out, *story);
    return streamOk(out);
}

bool DATABASE::ReadOngoingStories(QDataStream& in)
{
    if (!m_pStorylineEngine)
        return false;
    int32_t version = 0;
    in >> version;
    const int32_t count = readCount(in, kStoryMinBytes);
    int32_t lastId = 0;
    in >> lastId;
    QList<ONGOING_STORY*> read;
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        auto* story = new ONGOING_STORY;
        read.append(story);
        loadOngoingStory(in, *story);
        lastId = std::max(lastId, story->story_id);
    }
    // A finished story (a file of another writer may hold one) is not kept: nothing reads it.
    const auto finished = std::stable_partition(read.begin(), read.end(),
                                                [](const ONGOING_STORY* story) { return !story->finished; });
    std::for_each(finished, read.end(), [](ONGOING_STORY* story) { delete story; });
    read.erase(finished, read.end());
    // Bytes after the last story mean the count does not describe the file, as in every world file.
    if (version != kStoriesFileVersion || !streamOk(in) || !in.atEnd()) {
        qDeleteAll(read);
        // The running stories are lost with the file, but the ids the letters in the inbox carry stay taken: a new
        // story under one of them would answer an old letter.
        for (const Message* letter : qAsConst(m_lMessages))
            if (letter)
                m_pStorylineEngine->last_story_id = std::max(m_pStorylineEngine->last_story_id, letter->storyId);
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("ReadOngoingStories - storyline_stories.dat is damaged; no running story "
                                          "is kept"));
        return false;
    }
    qDeleteAll(m_pStorylineEngine->ongoing_stories);
    m_pStorylineEngine->ongoing_stories = read;
    // Stories started after the load never reuse the id of a letter in the inbox.
    m_pStorylineEngine->last_story_id = std::max(m_pStorylineEngine->last_story_id, lastId);
    ::RelinkOngoingStories(m_pStorylineEngine);
    return true;
}
