// STORYLINE_ENGINE: moving running stories on day by day and by the manager's replies, the event chances, and
// the record stream of a running story.
#include "news/storyline.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "foundation/stream_utils.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_stream_ids.h"
#include "world/teams/team.h"

#include <QtCore/QDataStream>

#include <algorithm>

// Moves stories that have already started from one article to the next, either because their due
// date has come or because the manager picked a reply. Both paths meet in proceed_ongoing_story,
// which counts the article, fills the engine's current_ fields and decides whether the story waits
// for an answer, gets a new due date or is finished. proceedDueStories and answerStory set today
// first, since the steps below them read it, and afterwards remove a finished story from the list.
// Saved stories hold object ids instead of pointers.
STORYLINE* STORYLINE_ENGINE::FindStoryline(const QString& id) const
{
    if (id.isEmpty())
        return nullptr;
    for (STORYLINE* storyline : storylines)
        if (storyline && storyline->id == id)
            return storyline;
    return nullptr;
}

// Takes articleId if it is 0 or more, else the story's stored next_article. That next article was
// chosen when the previous one ran, so its conditions are not tested again on the due date.
bool STORYLINE_ENGINE::proceed_ongoing_story(ONGOING_STORY* story, int32_t articleId)
{
    STORYLINE* storyline = story ? FindStoryline(story->storyline_id) : nullptr;
    ARTICLE* article = storyline ? storyline->FindArticle(articleId >= 0 ? articleId : story->next_article) : nullptr;
    if (!article)
        return false;  // the story stays as it is and is tried again

    CountArticleUse(*storyline, *article);
    StorylineObjectBlock block;
    for (int i = 0; i < kStorylineSlotCount; ++i)
        block.entries[i] = story->entries[i];
    current_effects = nullptr;
    PrepareArticle(*storyline, *article, block, story->seed);
    current_story_id = story->story_id;

    ARTICLE* next = article->question ? nullptr : NextArticle(*storyline, *article, block);
    story->current_article = article->id;
    story->last_step = today;
    if (article->question) {
        story->waiting = true;
        story->next_article = -1;
        // The old date is only a filler: it would count as due, and it is the waiting flag that
        // keeps proceedDueStories away from the story.
        story->due = QDate(1900, 1, 1);
    } else if (next) {
        story->waiting = false;
        story->next_article = next->id;
        // std::max guards against a maximum below the minimum: 5 and 2 give the range 5 to 5.
        story->due = today.addDays(randomInRange(next->wait_days_min, std::max(next->wait_days_min, next->wait_days_max)));
        // The seed is drawn when the first article with alternatives comes up and then kept, so
        // the story's later articles resolve their groups from the same number.
        if (story->seed < 0 && storylineArticleHasAlternatives(*next))
            story->seed = randomInRange(1, 10000);
    } else {
        // Nothing can follow; with no next article a stored story is known as finished when it is read back.
        story->finished = true;
        story->waiting = false;
        story->next_article = -1;
    }
    // NextArticle takes the first fitting article, so the list is sorted again after the count to
    // put the least used ones in front.
    orderArticlesByUsage(storyline->articles);
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("%1 (%2) %3 - %4")
                           .arg(today.toString(QStringLiteral("dd/MM/yyyy")), story->storyline_id, current_subject,
                                current_text),
                       QStringLiteral("proceed_ongoing_story"));
    return true;
}

bool STORYLINE_ENGINE::proceedDueStories(const QDate& date)
{
    today = date;
    if (!enabled)
        return false;
    // A story that moves on starts none, and the one it ends is let go as the walk stops: the list does not change
    // while it is walked.
    for (int i = 0; i < ongoing_stories.size(); ++i) {
        ONGOING_STORY* story = ongoing_stories.at(i);
        if (!story || story->finished || story->waiting || !story->due.isValid() || story->due > today)
            continue;
        // At most one story moves on per call, as the current_ fields hold a single article; a
        // story that cannot move is passed over for the next one.
        if (proceed_ongoing_story(story, -1)) {
            letGoIfFinished(i);
            return true;
        }
    }
    return false;
}

void STORYLINE_ENGINE::letGoIfFinished(int place)
{
    ONGOING_STORY* story = ongoing_stories.value(place, nullptr);
    if (!story || !story->finished)
        return;
    ongoing_stories.removeAt(place);
    delete story;
}

bool STORYLINE_ENGINE::answerStory(ONGOING_STORY* story, int32_t articleId, const QDate& date)
{
    // A pointer that is not in the list is rejected before the story is read. The place found here
    // still holds after the step, because proceed_ongoing_story leaves the list alone.
    const int place = story ? int(ongoing_stories.indexOf(story)) : -1;
    if (!enabled || place < 0 || story->finished || !story->waiting)
        return false;
    const QList<QPair<int32_t, QString>> replies = replyOptions(story->storyline_id, story->current_article);
    const bool offered = std::any_of(replies.cbegin(), replies.cend(),
                                     [articleId](const QPair<int32_t, QString>& reply) { return reply.first == articleId; });
    if (!offered)
        return false;
    today = date;
    if (!proceed_ongoing_story(story, articleId))
        return false;
    letGoIfFinished(place);
    return true;
}

ONGOING_STORY* STORYLINE_ENGINE::findOngoingStory(int32_t storyId) const
{
    for (ONGOING_STORY* story : ongoing_stories)
        if (story && story->story_id == storyId)
            return story;
    return nullptr;
}

// The id in each pair is the article that answerStory runs when that reply is chosen. Articles
// without reply text are left out, and conditions are not tested here.
QList<QPair<int32_t, QString>> STORYLINE_ENGINE::replyOptions(const QString& storylineId, int32_t articleId) const
{
    QList<QPair<int32_t, QString>> replies;
    const STORYLINE* storyline = FindStoryline(storylineId);
    const ARTICLE* question = storyline ? storyline->FindArticle(articleId) : nullptr;
    if (!question || !question->question)
        return replies;
    for (const ARTICLE* article : storyline->articles)
        if (article && article != question && article->previous_ids.contains(articleId) && !article->reply.isEmpty())
            replies.append(qMakePair(article->id, article->reply));
    return replies;
}

void STORYLINE_ENGINE::setStorylineChance(int32_t eventId, int32_t value)
{
    if (eventId >= 0 && eventId < kStorylineEventCount && value >= 0)
        chances[eventId] = value;
}

int32_t STORYLINE_ENGINE::storylineChance(int32_t eventId) const
{
    return eventId >= 0 && eventId < kStorylineEventCount ? chances[eventId] : -1;
}

void STORYLINE_ENGINE::reset()
{
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("STORYLINE_ENGINE::reset - Closing storylines and ongoing stories objects"));
    ClearStorylines();
    qDeleteAll(ongoing_stories);
    ongoing_stories.clear();
    current_effects = nullptr;  // they belonged to a deleted article
}

namespace {

// The list index of a slot's object, by the record kind of its type; -1 without an object.
int32_t objectId(const StorylineSlot& slot)
{
    if (!slot.object)
        return -1;
    switch (dataObjectKind(slot.type)) {
    // A player who retired while his story runs is named in the retired list, not by whoever holds his number
    // among the active players.
    case SRK_PLAYER: return playerIdForStreamWithRetired(static_cast<const CPlayer*>(slot.object));
    case SRK_TEAM: return static_cast<const CTeam*>(slot.object)->id;
    case SRK_LEAGUE: return static_cast<const CLeague*>(slot.object)->m_iId;
    case SRK_STAFF:
    case SRK_OWNER: return static_cast<const CPersonal*>(slot.object)->GetId();
    default: return -1;
    }
}

}  // namespace

void saveOngoingStory(QDataStream& out, const ONGOING_STORY& story)
{
    out << story.storyline_id << story.current_article << story.last_step << story.next_article << story.due
        << story.seed << story.waiting << story.story_id;
    for (const StorylineSlot& slot : story.entries)
        out << slot.type << (slot.type != SOT_NONE ? objectId(slot) : int32_t(-1)) << bool(slot.main_actor);
}

// Reads the fields in the order saveOngoingStory writes them; a change to one needs the same
// change in the other.
void loadOngoingStory(QDataStream& in, ONGOING_STORY& story)
{
    in >> story.storyline_id >> story.current_article;
    story.last_step = readDate(in);
    in >> story.next_article;
    story.due = readDate(in);
    in >> story.seed >> story.waiting >> story.story_id;
    for (StorylineSlot& slot : story.entries) {
        bool mainActor = false;
        // Only the id comes from the stream, so an old pointer must not survive beside it.
        slot.object = nullptr;
        in >> slot.type >> slot.id >> mainActor;
        slot.main_actor = mainActor ? 1 : 0;
    }
    // The finished flag is not in the stream: next_article -1 with waiting set is an open
    // question, without it the story has ended.
    story.finished = !story.waiting && story.next_article < 0;
}
