// Storyline, article and effect record streams, the storyline list with its checks, and the effects' rating modifier.
#include "news/storyline.h"
#include "news/storyline_xml.h"

#include "foundation/trace_log.h"
#include "foundation/stream_utils.h"

#include <QtCore/QDataStream>

#include <algorithm>
#include <cmath>
#include <cstdlib>

void (*storylineXmlImporter)(STORYLINE_ENGINE* engine, const QString& folder) = importStorylineXmlFolder;

int32_t dataObjectKind(int32_t type)
{
    // Several roles share one record kind: a team mate and a non team mate are both players, and
    // the coaches, scout, doctor and general manager are all staff. The owner keeps a kind of his
    // own. A new type code must be listed here, or it falls through to SRK_NONE.
    switch (type) {
    case SOT_LEAGUE:
    case SOT_OTHER_LEAGUE:
    case SOT_LOWER_LEAGUE:
    case SOT_HIGHER_LEAGUE:
        return SRK_LEAGUE;
    case SOT_PLAYER:
    case SOT_TEAM_MATE:
    case SOT_NON_TEAM_MATE:
        return SRK_PLAYER;
    case SOT_OWNER:
        return SRK_OWNER;
    case SOT_MANAGER:
    case SOT_PITCHING_COACH:
    case SOT_HITTING_COACH:
    case SOT_BENCH_COACH:
    case SOT_HEAD_SCOUT:
    case SOT_DOCTOR:
    case SOT_GENERAL_MANAGER:
        return SRK_STAFF;
    case SOT_TEAM:
    case SOT_OTHER_TEAM:
        return SRK_TEAM;
    default:
        return SRK_NONE;
    }
}

void StorylineObjectBlock::Clear()
{
    // Assigning a fresh slot restores the defaults, which are not all zero: the id goes back to
    // -1.
    for (StorylineSlot& slot : entries)
        slot = StorylineSlot();
}

namespace {

// The size of one stored condition: 4 bytes of code and 2 bytes of value. It must change with the
// fields written by saveConditions.
constexpr int64_t kConditionBytes = 6;

void saveConditions(QDataStream& out, const QList<StorylineCondition>& conditions)
{
    out << int32_t(conditions.size());
    for (const StorylineCondition& c : conditions)
        out << c.code << c.value;
}

void loadConditions(QDataStream& in, QList<StorylineCondition>& conditions)
{
    // Emptied first, so loading into a used object replaces its conditions instead of adding to
    // them.
    conditions.clear();
    const int32_t n = readCount(in, kConditionBytes);
    // The stream is tested before each element, so a broken one ends the loop early. The list may
    // then be short, and callers must go by the stream's status.
    for (int32_t i = 0; i < n && streamOk(in); ++i) {
        StorylineCondition c;
        in >> c.code >> c.value;
        conditions.append(c);
    }
}

void loadIntList(QDataStream& in, QList<int32_t>& list)
{
    list.clear();
    const int32_t n = readCount(in, 4);
    for (int32_t i = 0; i < n && streamOk(in); ++i) {
        int32_t v = 0;
        in >> v;
        list.append(v);
    }
}

int16_t modifierInRange(int16_t value)
{
    // A value out of range is dropped, not pulled to the nearest end: 5 stays 5, but 7 becomes 0,
    // which means no change.
    return (value < -5 || value > 5) ? int16_t(0) : value;
}

void saveEffects(QDataStream& out, const ArticleEffects& e)
{
    // The order and width of these fields are the record format. loadEffects reads them in the
    // same sequence, so a change here needs the same change there.
    out << e.retirement << e.injury << e.suspension << e.injury_description << e.injury_length << e.injury_cei
        << e.morale << e.suspension_length << e.talent << e.local_popularity << e.national_popularity << e.weight
        << e.fan_interest << e.fan_loyalty << e.market_size << e.team_focus_changes << e.trading_block
        << e.released << e.waives_ntc << e.team_chemistry << e.fine_player;
    // No count is written before the modifiers, so the array's length is part of the format too.
    for (int16_t m : e.player_modifiers)
        out << m;
}

void loadEffects(QDataStream& in, ArticleEffects& e)
{
    in >> e.retirement >> e.injury >> e.suspension >> e.injury_description >> e.injury_length >> e.injury_cei >>
        e.morale >> e.suspension_length >> e.talent >> e.local_popularity >> e.national_popularity >> e.weight >>
        e.fan_interest >> e.fan_loyalty >> e.market_size >> e.team_focus_changes >> e.trading_block >>
        e.released >> e.waives_ntc >> e.team_chemistry >> e.fine_player;
    for (int16_t& m : e.player_modifiers)
        in >> m;
    // Only the modifiers on the -5 to 5 scale are limited. Lengths and team_chemistry stay as
    // read, since 255 has its own meaning there.
    for (int16_t* m : {&e.morale, &e.talent, &e.local_popularity, &e.national_popularity, &e.weight,
                       &e.fan_interest, &e.fan_loyalty, &e.market_size})
        *m = modifierInRange(*m);
    for (int16_t& m : e.player_modifiers)
        m = modifierInRange(m);
}

}  // namespace

ARTICLE::~ARTICLE()
{
    delete effects;
}

void ARTICLE::Save(QDataStream& out) const
{
    out << id << subject << text << usage_counter << last_used << wait_days_min << wait_days_max << in_game_message;
    // Written as a number of effect sets, 0 or 1, which tells Load whether an effects record
    // follows.
    out << int32_t(effects ? 1 : 0);
    if (effects)
        saveEffects(out, *effects);
    out << int32_t(previous_ids.size());
    for (int32_t previous : previous_ids)
        out << previous;
    saveConditions(out, conditions);
    out << question << reply;
}

void ARTICLE::Load(QDataStream& in)
{
    in >> id >> subject >> text >> usage_counter;
    last_used = readDate(in);
    in >> wait_days_min >> wait_days_max >> in_game_message;
    int32_t effectSets = 0;
    in >> effectSets;
    // The old effects are freed and the pointer cleared before the count is judged, so a reload
    // leaks nothing and a corrupt record leaves no dangling pointer.
    delete effects;
    effects = nullptr;
    if (effectSets == 1) {
        effects = new ArticleEffects;
        loadEffects(in, *effects);
    } else if (effectSets != 0) {
        // With any other count the position of the next field is unknown. The stream is marked
        // corrupt, which also stops the loops of STORYLINE::Load, and the remaining fields are not
        // read.
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    loadIntList(in, previous_ids);
    loadConditions(in, conditions);
    in >> question >> reply;
}

STORYLINE::~STORYLINE()
{
    qDeleteAll(articles);
}

ARTICLE* STORYLINE::FindArticle(int32_t articleId) const
{
    // The first match in list order wins if two articles share an id.
    for (ARTICLE* article : articles) {
        if (article && article->id == articleId)
            return article;
    }
    return nullptr;
}

void STORYLINE::Save(QDataStream& out) const
{
    // The interactive flag is not written; Load works it out again from the articles.
    out << id << disabled << random_frequency << total_usage_counter << injury_counter << suspension_counter
        << cei_counter << last_used;
    out << int32_t(trigger_events.size());
    for (int32_t event : trigger_events)
        out << event;
    out << int32_t(data_objects.size());
    for (const DataObjectSpec& role : data_objects) {
        out << role.type << role.main_actor;
        saveConditions(out, role.conditions);
    }
    saveConditions(out, conditions);
    out << int32_t(articles.size());
    for (const ARTICLE* article : articles)
        article->Save(out);
}

void STORYLINE::Load(QDataStream& in)
{
    in >> id >> disabled >> random_frequency >> total_usage_counter >> injury_counter >> suspension_counter >>
        cei_counter;
    last_used = readDate(in);
    loadIntList(in, trigger_events);
    data_objects.clear();
    // The smallest stored role takes 9 bytes: 4 for the type, 1 for main_actor and 4 for the count
    // of an empty condition list.
    const int32_t roles = readCount(in, 9);
    for (int32_t i = 0; i < roles && streamOk(in); ++i) {
        DataObjectSpec role;
        in >> role.type >> role.main_actor;
        loadConditions(in, role.conditions);
        data_objects.append(role);
    }
    loadConditions(in, conditions);
    qDeleteAll(articles);
    articles.clear();
    interactive = false;
    const int32_t count = readCount(in, 30);
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        auto* article = new ARTICLE;
        // Appended before it is read, so the storyline already owns the article and frees it even
        // if reading fails halfway.
        articles.append(article);
        article->Load(in);
        // One article with a reply, a question flag or in_game_message 2 is enough to make the
        // whole storyline interactive.
        if (!article->reply.isEmpty() || article->question || article->in_game_message == 2)
            interactive = true;
    }
}

STORYLINE_ENGINE::STORYLINE_ENGINE()
{
    // The chance is counted out of 10000, so each event starts at one half until
    // setStorylineChance changes it.
    for (int32_t& chance : chances)
        chance = 5000;
}

STORYLINE_ENGINE::~STORYLINE_ENGINE()
{
    reset();
}

void STORYLINE_ENGINE::ClearStorylines()
{
    // Deleting the objects leaves their pointers in the list, so it must be emptied as well.
    // Running stories are not touched; they refer to their storyline by id, not by pointer.
    qDeleteAll(storylines);
    storylines.clear();
}

void STORYLINE_ENGINE::ImportStorylines(const QString& folder)
{
    if (storylineXmlImporter)
        storylineXmlImporter(this, folder);
}

namespace {

void disable(STORYLINE* storyline, const QString& line)
{
    // The flag is set whether or not tracing is on. The storyline stays in the list.
    storyline->disabled = true;
    if (g_trace_mode)
        writeTraceLine(line, QStringLiteral("ValidateStorylines"));
}

}  // namespace

void STORYLINE_ENGINE::ValidateStorylines()
{
    // Storylines already disabled are skipped, but one disabled during the checks still goes
    // through the rest, so the trace can name several faults of it.
    for (STORYLINE* storyline : qAsConst(storylines)) {
        if (!storyline || storyline->disabled)
            continue;
        // This pass must come first, because it sets the question flags that the next pass reads.
        // If article 5 has a reply and follows article 2, article 2 becomes a question; an article
        // 6 that also follows 2 without a reply then disables the storyline.
        for (const ARTICLE* article : qAsConst(storyline->articles)) {
            if (article->reply.isEmpty())
                continue;
            bool hasPredecessor = false;
            // There is no early exit, so every predecessor that exists is marked as a question.
            // Ids that match no article do not count as predecessors.
            for (int32_t previous : article->previous_ids) {
                if (ARTICLE* question = storyline->FindArticle(previous)) {
                    question->question = true;
                    storyline->interactive = true;
                    hasPredecessor = true;
                }
            }
            if (!hasPredecessor)
                disable(storyline, QStringLiteral("Disabled storyline %1. Article #%2 is a reply but has no predecessors.")
                                       .arg(storyline->id)
                                       .arg(article->id));
        }
        for (const ARTICLE* question : qAsConst(storyline->articles)) {
            if (!question->question)
                continue;
            for (const ARTICLE* successor : qAsConst(storyline->articles)) {
                // An article that follows itself is left out here; the last pass reports it.
                if (successor != question && successor->previous_ids.contains(question->id) &&
                    successor->reply.isEmpty())
                    disable(storyline,
                            QStringLiteral("Disabled storyline %1. Article #%2 is a question but successor article #%3 "
                                           "has no reply text.")
                                .arg(storyline->id)
                                .arg(question->id)
                                .arg(successor->id));
            }
        }
        for (const ARTICLE* article : qAsConst(storyline->articles)) {
            if (article->previous_ids.contains(article->id))
                disable(storyline, QStringLiteral("Disabled storyline %1. Article #%2 is it's own predecessor!")
                                       .arg(storyline->id)
                                       .arg(article->id));
        }
    }
}

int applyStorylineModifier(int value, int modifier, int maximum)
{
    // The distance between the lowest rating, 1, and the maximum; all steps are shares of it. For
    // a maximum of 200 it is 199.
    const int span = maximum - 1;
    int result = value;
    switch (modifier) {
    case 5: result = maximum; break;
    case -5: result = 1; break;
    // Like 5 and -5, this ignores the old value. With a maximum of 200, 15 % of 199 is 29.85, cut
    // to 29, so 4 gives 171 and -4 gives 30. With a maximum of 5 the share is cut to 0, and both
    // land on the ends.
    case 4: result = maximum - int(0.15 * span); break;
    case -4: result = 1 + int(0.15 * span); break;
    case 0: break;
    default:
        if (modifier >= -3 && modifier <= 3) {
            // Rounded to nearest, unlike the cut above: with a span of 199, modifier 3 gives 29.85
            // and so a step of 30. With a span of 4, modifier 1 gives 0.2, which is raised to 1 so
            // that the rating still moves.
            const int step = std::max(1, int(std::lround(5.0 * std::abs(modifier) * span / 100.0)));
            result = modifier > 0 ? value + step : value - step;
        }
        // A modifier outside -5..5 cannot come from a storyline file (reading limits it); the rating stays.
        break;
    }
    // Steps may leave the range, so 195 plus 30 ends at 200. The limit holds for modifier 0 too: a
    // value of 0 comes back as 1.
    return std::min(maximum, std::max(1, result));
}
