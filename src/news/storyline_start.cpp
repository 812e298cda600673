// STORYLINE_ENGINE: starting a storyline when the world raises an event, and preparing its first article.
#include "news/storyline.h"

#include "foundation/trace_log.h"
#include "database/storyline_conditions.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/texts/text_engine.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <algorithm>
#include <limits>

namespace {

// Starts storylines: TriggerEvent takes a world event with its objects, makes one random draw,
// walks the storylines in list order and takes the first that fits, then its first fitting opening
// article. PrepareArticle publishes that article in the engine's current_ fields, and a story is
// stored only if it asks a question or a further article can follow. The text helpers resolve
// bracketed alternatives from a seed. The ordering helpers sort the lists by use, so that walking
// them in order tries the least used entries first. The interval checks compare dates against
// today, so it has to be set first.
constexpr int32_t kLastNamedEvent = 101;  // events 1-101 are named and go by their chances
constexpr int32_t kTypeSkipped = 18;      // never produced by the reader; skipped wherever types are walked

// Ascending usage; equal usage in a fair random order from the game's generator.
template <class T, class Usage>
void orderByUsage(QList<T*>& list, Usage usage)
{
    // After sorting by usage, each run of equal counts is shuffled on its own, so ties do not keep
    // favouring the same entry. With usages 0, 0, 0, 2 the first three are shuffled and the last
    // stays.
    std::stable_sort(list.begin(), list.end(), [&usage](const T* a, const T* b) { return usage(a) < usage(b); });
    int start = 0;
    while (start < list.size()) {
        int end = start + 1;
        while (end < list.size() && usage(list.at(end)) == usage(list.at(start)))
            ++end;
        for (int i = end - 1; i > start; --i) {
            const int span = i - start + 1;
            // The draw covers the positions from start to i: for a run at 2 to 4, i = 4 gives a
            // span of 3 and j from 2 to 4. The clamp keeps j inside the run if the scaled draw
            // comes out equal to the span.
            const int j = start + std::min(span - 1, int(g_Random.randScaled(span)));
            list.swapItemsAt(i, j);
        }
        start = end;
    }
}

bool passesInterval(const QDate& lastUsed, int16_t days, const QDate& today)
{
    // A limit of 0 or less and a first use both pass. Last used on 1 May with a limit of 30 days,
    // it passes again from 31 May on.
    return days <= 0 || !lastUsed.isValid() || lastUsed.addDays(days) <= today;
}

bool hasAlternatives(const QString& text)
{
    for (int open = text.indexOf(QLatin1Char('[')); open >= 0; open = text.indexOf(QLatin1Char('['), open + 1)) {
        if (open + 1 < text.size() && text.at(open + 1) == QLatin1Char('%'))
            continue;
        const int close = text.indexOf(QLatin1Char(']'), open);
        return close > open && text.mid(open, close - open).contains(QLatin1Char('|'));
    }
    return false;
}

// Every group "[a|b|c]" (not "[%") becomes alternative seed mod (bars + 1); a group without bars its content.
QString resolveAlternatives(QString text, int32_t seed)
{
    int from = 0;
    for (;;) {
        int open = text.indexOf(QLatin1Char('['), from);
        while (open >= 0 && open + 1 < text.size() && text.at(open + 1) == QLatin1Char('%'))
            open = text.indexOf(QLatin1Char('['), open + 1);
        if (open < 0)
            return text;
        const int close = text.indexOf(QLatin1Char(']'), open);
        if (close < 0)
            return text;
        const QStringList alternatives = text.mid(open + 1, close - open - 1).split(QLatin1Char('|'));
        // Seed 7 with three alternatives gives 7 mod 3 = 1, the second; without a bar the split
        // yields one piece and the index is 0. The unsigned cast keeps the index from going
        // negative.
        const QString chosen = alternatives.at(int(uint32_t(seed) % uint32_t(alternatives.size())));
        text.replace(open, close - open + 1, chosen);
        // The scan resumes at the inserted text. Each round removes one closing bracket, so the
        // loop ends.
        from = open;
    }
}

}  // namespace

bool storylineArticleHasAlternatives(const ARTICLE& article)
{
    return hasAlternatives(article.subject) || hasAlternatives(article.text);
}

void orderStorylinesByUsage(QList<STORYLINE*>& storylines)
{
    orderByUsage(storylines, [](const STORYLINE* s) { return s->total_usage_counter; });
}

void orderArticlesByUsage(QList<ARTICLE*>& articles)
{
    orderByUsage(articles, [](const ARTICLE* a) { return a->usage_counter; });
}

// An article without conditions passes at once. Otherwise slot 0 must hold a league, and each
// filled slot is checked by its record kind against the same condition list; the first failure
// rejects the article.
bool STORYLINE_ENGINE::ArticlePasses(const ARTICLE& article, const StorylineObjectBlock& block) const
{
    if (article.conditions.isEmpty())
        return true;
    const StorylineSlot& first = block.entries[0];
    if (!first.object || dataObjectKind(first.type) != SRK_LEAGUE)
        return false;
    // Code 80 is min_usage_interval_days; it is tested here because it depends on this article's
    // own last_used, not on an object.
    for (const StorylineCondition& c : article.conditions)
        if (c.code == 80 && !passesInterval(article.last_used, c.value, today))
            return false;
    for (const StorylineSlot& slot : block.entries) {
        if (slot.type == SOT_NONE || slot.type == kTypeSkipped)
            continue;
        bool ok = true;
        switch (dataObjectKind(slot.type)) {
        case SRK_PLAYER:
            ok = CheckPlayerConditions(static_cast<CPlayer*>(slot.object), article.conditions, slot.main_actor, this);
            break;
        case SRK_TEAM: ok = CheckTeamConditions(static_cast<CTeam*>(slot.object), article.conditions); break;
        case SRK_LEAGUE: ok = CheckLeagueConditions(static_cast<CLeague*>(slot.object), article.conditions); break;
        case SRK_STAFF:
        case SRK_OWNER:
            ok = CheckPersonnelConditions(static_cast<CPersonal*>(slot.object), article.conditions, slot.main_actor,
                                          this);
            break;
        default: break;
        }
        if (!ok)
            return false;
    }
    return true;
}

// Returns the first fitting follower in list order, which is the least used one as long as the
// articles are kept sorted. Null tells the callers that nothing can follow.
ARTICLE* STORYLINE_ENGINE::NextArticle(const STORYLINE& storyline, const ARTICLE& article,
                                       const StorylineObjectBlock& block) const
{
    for (ARTICLE* candidate : storyline.articles)
        if (candidate && candidate != &article && candidate->previous_ids.contains(article.id) &&
            ArticlePasses(*candidate, block))
            return candidate;
    return nullptr;
}

void STORYLINE_ENGINE::PrepareArticle(const STORYLINE& storyline, const ARTICLE& article,
                                      const StorylineObjectBlock& block, int32_t seed)
{
    current_storyline_id = storyline.id;
    current_question = article.question;
    current_in_game_message = article.in_game_message;
    current_person = nullptr;
    current_person_kind = 0;
    current_team = nullptr;
    current_league = nullptr;

    // The alternatives chosen, and the objects' names filled in.
    TextReplacementContext context;
    context.Clear();
    for (int i = 0; i < kStorylineSlotCount; ++i)
        if (block.entries[i].type != SOT_NONE)
            context.Set(i, block.entries[i].object, dataObjectKind(block.entries[i].type));
    // Alternatives are resolved before the names go in, so a bracket or bar inside a name is not
    // taken for a group. Subject and text share the seed, so groups of the same size pick the same
    // place in both.
    current_subject = seed >= 0 ? resolveAlternatives(article.subject, seed) : article.subject;
    current_text = seed >= 0 ? resolveAlternatives(article.text, seed) : article.text;
    fillReplacementTokens(&context, current_subject);
    fillReplacementTokens(&context, current_text);
    // Borrowed from the article, not copied, so it is valid only while the article keeps these
    // effects.
    current_effects = article.effects;
    for (const StorylineSlot& slot : block.entries) {
        const int32_t kind = dataObjectKind(slot.type);
        // The first person, the first team and the first league in slot order win; further ones
        // still serve the name replacement above.
        if (!current_person && slot.object && (kind == SRK_PLAYER || kind == SRK_STAFF || kind == SRK_OWNER)) {
            current_person = slot.object;
            current_person_kind = kind;
        } else if (!current_team && slot.object && kind == SRK_TEAM) {
            current_team = slot.object;
        } else if (!current_league && slot.object && kind == SRK_LEAGUE) {
            current_league = slot.object;
        }
    }
}

void STORYLINE_ENGINE::CountArticleUse(STORYLINE& storyline, ARTICLE& article)
{
    if (article.usage_counter < std::numeric_limits<int32_t>::max())
        ++article.usage_counter;
    article.last_used = today;
    if (!article.effects)
        return;
    auto bump = [](int32_t& count) {
        if (count < std::numeric_limits<int32_t>::max())
            ++count;
    };
    if (article.effects->injury)
        bump(storyline.injury_counter);
    if (article.effects->suspension)
        bump(storyline.suspension_counter);
    if (article.effects->injury_cei)
        bump(storyline.cei_counter);
}

bool STORYLINE_ENGINE::TriggerEvent(int32_t eventId, const StorylineEventSlots& objects, const QDate& date)
{
    // The fields are cleared before anything can fail, so an event that starts nothing leaves an
    // empty subject and text, and PostStorylineMessage then posts nothing.
    current_effects = nullptr;
    current_storyline_id.clear();
    current_subject.clear();
    current_text.clear();
    current_story_id = -1;
    current_question = false;
    current_person = nullptr;
    current_person_kind = 0;
    current_team = nullptr;
    current_league = nullptr;
    current_in_game_message = 1;
    today = date;
    if (!enabled)
        return false;

    StorylineEventSlots block = objects;
    StorylineSlot& first = block.entries[0];
    if (first.object && first.type == SOT_LEAGUE && first.id < 0)
        first.id = static_cast<CLeague*>(first.object)->GetId();

    // The same draw serves the event's chance and every candidate's frequency.
    const int32_t r = randomInRange(1, 10000);
    // With a chance of 2500 the event goes on for draws 1 to 2500. As storylines are held to the
    // same draw, one with a frequency of 1000 then passes for draws 1 to 1000; the two limits do
    // not multiply.
    if (eventId >= 1 && eventId <= kLastNamedEvent && eventId < kStorylineEventCount && chances[eventId] < r)
        return false;
    if (!first.object || first.type != SOT_LEAGUE)
        return false;
    CLeague* league = static_cast<CLeague*>(first.object);

    // The first club among the event's own objects: an interactive storyline needs it run by a human.
    const CTeam* eventTeam = nullptr;
    for (const StorylineSlot& slot : objects.entries)
        if (slot.type != SOT_NONE && dataObjectKind(slot.type) == SRK_TEAM) {
            eventTeam = static_cast<const CTeam*>(slot.object);
            break;
        }

    STORYLINE* picked = nullptr;
    for (STORYLINE* storyline : qAsConst(storylines)) {
        if (!storyline || storyline->disabled)
            continue;
        const bool named = eventId >= 1 && eventId <= kLastNamedEvent;
        // A named event takes only storylines that list it; an id outside 1 to 101 takes only
        // those that list no event.
        if (named ? !storyline->trigger_events.contains(eventId) : !storyline->trigger_events.isEmpty())
            continue;
        if (storyline->random_frequency < r)
            continue;
        if (!storyline->conditions.isEmpty()) {
            if (storyline->interactive && !(eventTeam && eventTeam->IsHumanControlled()))
                continue;
            bool pass = true;
            for (const StorylineCondition& c : storyline->conditions) {
                if (c.code == 79 && c.value == 1 && storyline->total_usage_counter != 0)
                    pass = false;
                if (c.code == 80 && !passesInterval(storyline->last_used, c.value, today))
                    pass = false;
            }
            if (!pass || !CheckLeagueConditions(league, storyline->conditions))
                continue;
        }
        // Each candidate casts its roles on a copy, so objects put in by one that fails do not
        // reach the next.
        StorylineEventSlots trial = block;
        bool cast = !role_callback || role_callback(callback_user, storyline, &trial, false);
        if (!cast && role_callback && second_callback_without_checks) {
            trial = block;
            cast = role_callback(callback_user, storyline, &trial, true);
        }
        if (!cast)
            continue;
        block = trial;
        picked = storyline;
        break;
    }
    if (!picked)
        return false;

    // The first article: no predecessor, and its conditions hold for every bound object.
    ARTICLE* article = nullptr;
    for (ARTICLE* candidate : qAsConst(picked->articles))
        if (candidate && candidate->previous_ids.isEmpty() && ArticlePasses(*candidate, block)) {
            article = candidate;
            break;
        }
    // Nothing has been counted so far, so a storyline without a fitting opening keeps its usage.
    // No other storyline is tried in its place.
    if (!article)
        return false;

    picked->last_used = today;
    if (picked->total_usage_counter < std::numeric_limits<int32_t>::max())
        ++picked->total_usage_counter;
    CountArticleUse(*picked, *article);
    int32_t seed = storylineArticleHasAlternatives(*article) ? randomInRange(1, 10000) : -1;
    const int32_t storyId = last_story_id + 1;

    PrepareArticle(*picked, *article, block, seed);

    ARTICLE* next = article->question ? nullptr : NextArticle(*picked, *article, block);
    // A single article with no follower is published but not stored: current_story_id stays -1 and
    // last_story_id is not used up.
    if (article->question || next) {
        auto* story = new ONGOING_STORY;
        story->story_id = storyId;
        last_story_id = storyId;
        current_story_id = storyId;
        story->storyline_id = picked->id;
        story->current_article = article->id;
        story->last_step = today;
        for (int i = 0; i < kStorylineSlotCount; ++i)
            story->entries[i] = block.entries[i];
        if (article->question) {
            story->waiting = true;
        } else {
            story->next_article = next->id;
            story->due = today.addDays(randomInRange(next->wait_days_min, std::max(next->wait_days_min, next->wait_days_max)));
            // Here the opening article had no alternatives but its follower does, so the seed is
            // drawn now and stored with the story for that turn.
            if (seed < 0 && storylineArticleHasAlternatives(*next))
                seed = randomInRange(1, 10000);
        }
        story->seed = seed;
        ongoing_stories.append(story);
    }
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("Storyline started. ID: %1 - total_usage_counter: %2")
                           .arg(picked->id)
                           .arg(picked->total_usage_counter));
    orderStorylinesByUsage(storylines);
    orderArticlesByUsage(picked->articles);
    return true;
}
