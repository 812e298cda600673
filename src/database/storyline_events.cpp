// DATABASE: raising a storyline event and handing a started story's first article to the world.
#include "database/database.h"

#include "news/storyline.h"

namespace {
void applyCurrentArticle(DATABASE& db)
{
    db.ApplyArticleEffects();
}
}  // namespace

// The effects are the database's own; the inbox posting is installed by the message code.
StorylineArticleHooks g_StorylineArticleHooks = {applyCurrentArticle, nullptr};

bool DATABASE::TriggerStorylineEvent(int32_t eventId, std::initializer_list<std::pair<void*, int32_t>> objects)
{
    if (!m_bStorylinesOn || !m_pStorylineEngine)
        return false;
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
    if (g_StorylineArticleHooks.applyEffects)
        g_StorylineArticleHooks.applyEffects(*this);
    if (g_StorylineArticleHooks.post)
        g_StorylineArticleHooks.post(*this);
    return true;
}
