// Storyline definitions (storylines, roles, articles, effects), running stories and the engine's lists.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>

class QDataStream;

// DATA_OBJECT type codes: the roles a storyline can name.
enum StorylineObjectType : int32_t {
    SOT_NONE = 0,
    SOT_LEAGUE = 1,
    SOT_PLAYER = 2,
    SOT_TEAM_MATE = 3,
    SOT_NON_TEAM_MATE = 4,
    SOT_OWNER = 5,
    SOT_MANAGER = 6,
    SOT_PITCHING_COACH = 7,
    SOT_HITTING_COACH = 8,
    SOT_BENCH_COACH = 9,
    SOT_HEAD_SCOUT = 10,
    SOT_DOCTOR = 11,
    SOT_TEAM = 12,
    SOT_OTHER_TEAM = 13,
    SOT_OTHER_LEAGUE = 14,
    SOT_LOWER_LEAGUE = 15,
    SOT_HIGHER_LEAGUE = 16,
    SOT_GENERAL_MANAGER = 17,
    SOT_TYPE_COUNT = 18
};

// Record kinds of the text engine's replacement context that the object types map to.
enum StorylineRecordKind : int32_t {
    SRK_PLAYER = 2,
    SRK_TEAM = 8,
    SRK_LEAGUE = 11,
    SRK_STAFF = 13,
    SRK_OWNER = 15,
    SRK_NONE = 16
};

// The record kind of an object type; SRK_NONE for 0 and unknown codes.
int32_t dataObjectKind(int32_t type);

struct StorylineCondition {
    int32_t code = 0;
    int16_t value = 0;
};

// One role of a storyline: the object type, the conditions its object must meet, and whether the object
// leads the story.
struct DataObjectSpec {
    int32_t type = 0;
    QList<StorylineCondition> conditions;
    bool main_actor = false;
};

// What an article does to the world when it is posted.
struct ArticleEffects {
    bool retirement = false;
    bool injury = false;
    bool suspension = false;
    QString injury_description;
    int16_t injury_length = 0;
    bool injury_cei = false;
    int16_t morale = 0;
    uint8_t suspension_length = 0;
    int16_t talent = 0;
    int16_t local_popularity = 0;
    int16_t national_popularity = 0;
    int16_t weight = 0;
    int16_t fan_interest = 0;
    int16_t fan_loyalty = 0;
    int16_t market_size = 0;
    bool team_focus_changes = false;
    bool trading_block = false;
    bool released = false;
    bool waives_ntc = false;
    uint8_t team_chemistry = 255;  // 255: not set
    bool fine_player = false;
    int16_t player_modifiers[15] = {};
};

class ARTICLE
{
public:
    ARTICLE() = default;
    ~ARTICLE();
    ARTICLE(const ARTICLE&) = delete;
    ARTICLE& operator=(const ARTICLE&) = delete;

    void Save(QDataStream& out) const;
    // Reads one record; the stream's status tells whether it was whole.
    void Load(QDataStream& in);

    int32_t id = 0;
    QList<int32_t> previous_ids;
    QList<StorylineCondition> conditions;
    ArticleEffects* effects = nullptr;  // owned; null: no effects
    int16_t wait_days_min = 0;
    int16_t wait_days_max = 0;
    int8_t in_game_message = 1;
    int32_t usage_counter = 0;
    QDate last_used = QDate(1900, 1, 1);
    bool question = false;
    QString reply;
    QString subject;
    QString text;
};

class STORYLINE
{
public:
    STORYLINE() = default;
    ~STORYLINE();
    STORYLINE(const STORYLINE&) = delete;
    STORYLINE& operator=(const STORYLINE&) = delete;

    void Save(QDataStream& out) const;
    // Reads one record of storylines.dat; the stream's status tells whether it was whole.
    void Load(QDataStream& in);

    ARTICLE* FindArticle(int32_t articleId) const;

    QString id;
    bool disabled = false;
    QList<int32_t> trigger_events;  // empty: none
    int32_t random_frequency = 0;
    QList<DataObjectSpec> data_objects;
    QList<StorylineCondition> conditions;
    QList<ARTICLE*> articles;  // owned
    int32_t total_usage_counter = 0;
    int32_t injury_counter = 0;
    int32_t suspension_counter = 0;
    int32_t cei_counter = 0;
    QDate last_used = QDate(1900, 1, 1);
    bool interactive = false;
};

// One of the ten role slots that travel with a storyline event and that a running story keeps.
struct StorylineSlot {
    void* object = nullptr;  // CPlayer, CTeam, CLeague or CPersonal by the type's record kind
    int32_t type = 0;
    int32_t id = -1;
    uint8_t main_actor = 0;
};

constexpr int kStorylineSlotCount = 10;

struct StorylineObjectBlock {
    StorylineSlot entries[kStorylineSlotCount];
    void Clear();
};
using StorylineEventSlots = StorylineObjectBlock;

struct ONGOING_STORY {
    int32_t story_id = 0;
    QString storyline_id;
    int32_t current_article = -1;
    bool waiting = false;
    QDate last_step = QDate(1900, 1, 1);
    int32_t next_article = -1;
    QDate due = QDate(1900, 1, 1);
    int32_t seed = -1;
    bool finished = false;
    StorylineSlot entries[kStorylineSlotCount];  // after loading: ids only, objects found again by id
};

// Asked whether a storyline's roles can be cast for an event; may rewrite the slots.
using StorylineRoleCallback = bool (*)(void* user, STORYLINE* storyline, StorylineEventSlots* block,
                                       bool skipEventChecks);

constexpr int kStorylineEventCount = 120;

class STORYLINE_ENGINE
{
public:
    STORYLINE_ENGINE();
    ~STORYLINE_ENGINE();
    STORYLINE_ENGINE(const STORYLINE_ENGINE&) = delete;
    STORYLINE_ENGINE& operator=(const STORYLINE_ENGINE&) = delete;

    // Deletes every storyline definition and empties the list.
    void ClearStorylines();
    // Disables broken storylines: a reply without a predecessor, a question with a successor that has no
    // reply text, an article that is its own predecessor.
    void ValidateStorylines();
    // Reads the storyline XML files of the folder and appends their storylines. The reader is installed
    // by the storyline subsystem (storylineXmlImporter, the XML reader by default); without one nothing is read.
    void ImportStorylines(const QString& folder);

    QList<STORYLINE*> storylines;          // owned
    QList<ONGOING_STORY*> ongoing_stories;  // owned; the running ones: a story is let go once it finishes
    int32_t chances[kStorylineEventCount];
    StorylineRoleCallback role_callback = nullptr;
    void* callback_user = nullptr;
    bool second_callback_without_checks = false;

    // Messages about storyline XML files that could not be read, for the user; none of their storylines
    // were taken.
    QStringList import_errors;

public:
    // Starting a storyline on an event (storyline_start.cpp): draws whether the event starts one, picks the
    // least used storyline whose conditions and roles fit the objects (slot 0 must hold the event's league),
    // prepares its first article as the current article and, when more articles follow, keeps a running
    // story. False when nothing started.
    bool TriggerEvent(int32_t eventId, const StorylineEventSlots& objects, const QDate& date);

    // The daily step: the first running story whose next article is due on the date (or earlier) moves on
    // and its article becomes the current article. False when no story moved. A story that the article ends is
    // let go (the current article stays).
    bool proceedDueStories(const QDate& date);
    // The manager's reply to a waiting question: the story moves on with the chosen reply article, which
    // becomes the current article. False, changing nothing, for a story that does not wait (finished,
    // running, not the engine's own) or an article that is not one of its replies. A story the reply ends is let
    // go, as a due article's is.
    bool answerStory(ONGOING_STORY* story, int32_t articleId, const QDate& date);
    // The running story with that id; null when there is none (a finished story is let go).
    ONGOING_STORY* findOngoingStory(int32_t storyId) const;
    // The replies to a question article: (article id, reply text) of its successors that have a reply text,
    // in article order. Empty for an article that is no question or cannot be found.
    QList<QPair<int32_t, QString>> replyOptions(const QString& storylineId, int32_t articleId) const;
    // The chance (out of 10000) that an event with that id starts a storyline. Setting ignores an id outside
    // 0..119 and a negative value; reading gives -1 outside 0..119.
    void setStorylineChance(int32_t eventId, int32_t value);
    int32_t storylineChance(int32_t eventId) const;
    // Deletes every storyline and every running story.
    void reset();
    STORYLINE* FindStoryline(const QString& id) const;

    // The article prepared last: what the world applies and posts after a story started. Valid until the
    // next article is prepared.
    const ArticleEffects* current_effects = nullptr;  // the article's own effects, not owned
    QString current_subject;
    QString current_text;
    QString current_storyline_id;
    bool current_question = false;
    int32_t current_story_id = -1;
    int32_t current_in_game_message = 1;
    void* current_person = nullptr;  // CPlayer or CPersonal by current_person_kind
    int32_t current_person_kind = 0;
    void* current_team = nullptr;    // CTeam
    void* current_league = nullptr;  // CLeague
    int32_t last_story_id = 0;
    QDate today;
    bool enabled = true;

private:
    // Moves a story on with the chosen article, or with its due next article for -1.
    bool proceed_ongoing_story(ONGOING_STORY* story, int32_t articleId);
    // Deletes the story at that place of the list when it has finished. Nothing reads a finished story (no
    // article follows, no reply is taken, it leads nobody, no save keeps it), and every day's step and every
    // role check walked the list: kept, the stories of a long career made each walk longer season by season.
    void letGoIfFinished(int place);
    // Whether the article's conditions hold for every object of the block.
    bool ArticlePasses(const ARTICLE& article, const StorylineObjectBlock& block) const;
    // The first article that follows the given one by itself and whose conditions hold; null when none.
    ARTICLE* NextArticle(const STORYLINE& storyline, const ARTICLE& article, const StorylineObjectBlock& block) const;
    // Makes the article the current article: its alternatives chosen by the seed (when 0 or more), the
    // objects' names filled in, and the person, team and league it is about.
    void PrepareArticle(const STORYLINE& storyline, const ARTICLE& article, const StorylineObjectBlock& block,
                        int32_t seed);
    // Counts an article's use today, and the injuries and suspensions of its effects on the storyline.
    void CountArticleUse(STORYLINE& storyline, ARTICLE& article);
};

// The record stream of a running story: storyline id, current article, last step, next article, due date,
// seed, waiting, story id and the ten slots (type, object id, main actor). Objects are written by their ids and
// found again after loading; the finished flag is not written.
void saveOngoingStory(QDataStream& out, const ONGOING_STORY& story);
void loadOngoingStory(QDataStream& in, ONGOING_STORY& story);

// Whether an article's subject or text holds a group of alternatives ("[a|b]").
bool storylineArticleHasAlternatives(const ARTICLE& article);
// Ascending usage; equal usage in a fair random order drawn from the game's generator.
void orderStorylinesByUsage(QList<STORYLINE*>& storylines);
void orderArticlesByUsage(QList<ARTICLE*>& articles);

// A rating (1..maximum) moved by an article's modifier (-5..5): 5 and -5 set the ends of the range, 4 and -4
// a point 15 % of the range inside them, 1 to 3 step by 5 % of the range per point (at least 1).
int applyStorylineModifier(int value, int modifier, int maximum);

// The XML reader that ImportStorylines uses: (engine, folder).
extern void (*storylineXmlImporter)(STORYLINE_ENGINE* engine, const QString& folder);
