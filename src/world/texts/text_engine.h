// The text engine: the text categories, their variants and conditions, read from the template file "english.xml".
#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>
#include <functional>
#include <initializer_list>

class QXmlStreamAttributes;
class QXmlStreamReader;
class CPerson;
class CPlayer;
class CPersonal;
class CTeam;
class CLeague;
class CTournament;
class Contract;
class Game;
class TEXT_CATEGORY;

// Kind codes of the objects a text request is about.
enum TextObjectKind : int32_t {
    TEXT_KIND_GAME = 1,      // const Game*
    TEXT_KIND_PLAYER = 2,    // const CPlayer* (play-by-play texts and storylines)
    TEXT_KIND_PERSON = 7,    // const CPerson*: a player or a staff member (news texts)
    TEXT_KIND_TEAM = 8,      // const CTeam*
    TEXT_KIND_STRING = 9,    // const QString*: a free text of the caller
    TEXT_KIND_LEAGUE = 11,   // const CLeague*
    TEXT_KIND_CONTRACT = 12, // const Contract*
    TEXT_KIND_STAFF = 13,    // const CPerson* of a staff member (storylines)
    TEXT_KIND_PERSON_14 = 14,  // counted as a person by the lookups; nobody supplies it
    TEXT_KIND_OWNER = 15,    // const CPerson* of a team owner (storylines)
    TEXT_KIND_NONE = 16
};

// The objects a text request is about: ten slots of (object, kind). The object is a world object or a text
// value, told apart by the kind code; the context never owns it.
struct TextReplacementContext
{
    static constexpr int kSlotCount = 10;
    static constexpr int32_t kKindNone = 16;  // the kind of an empty slot

    struct Slot
    {
        const void* object = nullptr;
        int32_t kind = kKindNone;
        int32_t value = -1;  // -1 when cleared
    };

    Slot slot[kSlotCount];
    // What GetPerson(1) and GetPerson(2) give, when whoever filled the slots worked it out with them (the text
    // engine's requests of the play-by-play); a fill then reads the persons here instead of looking for them.
    // Clear and Set drop them.
    const CPerson* knownPersons[2] = {nullptr, nullptr};
    bool personsKnown = false;

    // Every object null, every kind "no object", every slot value -1.
    void Clear();
    void Set(int index, const void* object, int32_t kind);

    // Lookups; n counts from 1. The n-th slot of a kind, null when there are fewer such slots (a matching slot
    // holding null gives null).
    const void* GetObject(int32_t kind, int n = 1) const;
    // The n-th slot of kind 7, else the n-th (counted afresh) of kinds 2, 13, 14 or 15.
    const CPerson* GetPerson(int n = 1) const;
    // The n-th slot of kind 11, else the league of the first team slot whose team has a league.
    const CLeague* GetLeague(int n = 1) const;
    const CTeam* GetTeam(int n = 1) const;
    const Game* GetGame() const;
    const Contract* GetContract() const;
    // The n-th free text; null when missing.
    const QString* GetString(int n = 1) const;
};

// Replaces every token "[%name]" of the text by its value from the context's objects. A "[%" without a
// closing "]" ends the scan. A value that holds its own token is inserted once and not scanned again.
void fillReplacementTokens(const TextReplacementContext* context, QString& text);
// The same with the context of a category being served.
void fillReplacementTokens(const TEXT_CATEGORY* holder, QString& text);

// A template text taken apart once: its literal runs and its tokens in order, each token with its lowercased
// name. Filling it gives what fillReplacementTokens gives on the text, without searching the text again.
struct ParsedTemplate
{
    struct Piece
    {
        int start = 0;   // in the template text
        int length = 0;
        int token = -1;  // index into names for a token, -1 for a literal run
        int form = 0;      // the token's personForms entry, 0 for a literal run
        int selector = 0;  // the token's selectors entry, 0 for a literal run
    };
    QVector<Piece> pieces;
    QStringList tokens;  // each distinct token as written ("[%PlayerName]"), in order of first appearance
    QStringList names;   // its lowercased name, without "[%" and "]"
    QVector<int> groups; // the group of token routines its name belongs to
    // A person or team token's name without its "#n" selector and the selector's number (0 none), taken off once
    // here rather than at every fill; empty and 0 for the other groups.
    QStringList plainNames;
    QVector<int> selectors;
    // The form of a person's name the commonest person tokens write (last, first, both), settled here so that a
    // fill writes the name without trying the name against every person token; 0 for the other tokens.
    QVector<int> personForms;
    QString source;      // the text parsed, shared with it: a changed text is parsed anew

    void parse(const QString& text);
    bool parses(const QString& text) const { return source.constData() == text.constData() && source.size() == text.size(); }
    // Writes the filled text into out from position at on (what stood there and after is replaced; at is at
    // most out's size): the template's literals and every token's value (a token met again takes the value of
    // its first appearance; an empty value stands for " ").
    void fill(const TextReplacementContext* context, QString& out, int at) const;
    // Appends it.
    void fill(const TextReplacementContext* context, QString& out) const { fill(context, out, out.size()); }
    // The rest of a fill from the piece from on, every token worked out as its group answers it: out holds the
    // size characters written before it, in room of its own.
    void fillFrom(const TextReplacementContext* context, QString& out, int size, int from) const;
    // What fill does to the program apart from the text: the values of the tokens that may draw a number or
    // read beyond the request's objects (every token but the plain reads, see tokenIsPlainRead), worked out in
    // the order fill works them out and dropped. Fill's other tokens draw nothing and change nothing.
    void drawOnly(const TextReplacementContext* context) const;
    // The tokens drawOnly works out, by index into names, in order of first appearance; made by parse.
    QVector<int> effectTokens;
};

// The group routines behind fillReplacementTokens: each takes the lowercased token name (without "[%" and
// "]") and returns its value; an empty value stands for " ".
QString get_replacement_league(const TextReplacementContext* context, const QString& name);
QString get_replacement_other(const TextReplacementContext* context, const QString& name);
QString get_replacement_player(const TextReplacementContext* context, const QString& name);
QString get_replacement_team(const TextReplacementContext* context, const QString& name);
// get_replacement_team with the name's "#n" selector (1 to 3) already taken off (selector 0: none).
QString get_replacement_team_of(const TextReplacementContext* context, const QString& plainName, int selector);
QString get_replacement_person(const TextReplacementContext* context, const QString& name);
// get_replacement_person with the name's "#n" selector already taken off (selector 0: none).
QString get_replacement_person_of(const TextReplacementContext* context, const QString& plainName, int selector);
QString get_replacement_stats(const TextReplacementContext* context, const QString& name);
QString get_replacement_game(const TextReplacementContext* context, const QString& name);
QString get_replacement_injury(const TextReplacementContext* context, const QString& name);
QString get_replacement_person_name(const CPerson* person);
// The plain link of a person as the "playerlink" token writes it ("<a href=player#" or "<a href=personal#",
// the id, the link style, the full name, "</a>"); empty for no person. The link tokens and the league's
// notable-players text share one ring of five results.
QString playerLinkText(const CPerson* person);

// What the running match tells the text conditions and tokens.
struct TextMatchState
{
    uint16_t conditionValue = 0;  // compared by condition 46
    bool teamFlags[2] = {false, false};  // condition 47: both set
    int32_t previousZone = 0;  // rink zones 1-24, three per row
    int32_t currentZone = 0;
    bool saveResolution = false;  // condition 52
    bool homeWonLastFaceoff = false;  // "game faceoff won"
};
// The match engine's source of that state: it fills `state` from the game this thread plays and answers true, or
// answers false while no game is played (the match conditions then fail). Asked only by the conditions and the
// token that read it, so a text that reads none costs nothing; the engine installs it.
using TextMatchSource = bool (*)(TextMatchState& state);
extern TextMatchSource g_TextMatchSource;
// The running match's state through the source; false (and `state` as it was) without a source or a game.
bool readTextMatchState(TextMatchState& state);

// Services of the world model that the tokens and conditions read and that other parts of the program
// provide. An empty hook reads as a missing object (the token gives " ", the condition fails).
struct TextWorldHooks
{
    std::function<const CTournament*(const CLeague*)> playoffTournament;
    std::function<int32_t(const CLeague*)> nationalTvDealLength;
    std::function<int32_t(const CLeague*)> nationalTvMoney;
    std::function<const CPlayer*(const CTeam*)> bestPlayer;
    std::function<const CPlayer*(const CTeam*)> bestProspect;
    std::function<int32_t(const CTeam*, bool capHits)> payroll;
    std::function<QString(const CTeam*)> ownerGoalText;
    std::function<int32_t(const CTeam*)> championships;
    std::function<QString(const CPerson*)> birthCityName;
    std::function<bool(const Contract*)> isExtension;
    std::function<int32_t(const Contract*)> salaryVerdict;
    std::function<int32_t(const Contract*)> lengthVerdict;
    std::function<bool(const CPlayer*)> minorInjury;
    // The totals last summed for the player (CPlayer::SkaterTotals / GoalieTotals) unless set.
};
extern TextWorldHooks g_TextWorldHooks;

struct TEXT_CONDITION
{
    int32_t id = 0;
    double value = 0.0;
};

// One variant of a text category: its template text, its per-game state and what limits its use.
class TEXT_OBJECT
{
public:
    // No text, id 0, no conditions or exclusions, no usage chance, once-per flags clear; use count 0,
    // used flags clear and active, as after a per-game reset without a chance draw.
    TEXT_OBJECT();
    TEXT_OBJECT(const TEXT_OBJECT&) = delete;
    TEXT_OBJECT& operator=(const TEXT_OBJECT&) = delete;

    // Stores a template text with its escapes undone: \" and \' lose the backslash and "(nl)(nl)" becomes
    // "<br><br>" (a single "(nl)" stays).
    void set_text(const QString& value);
    // Use count 0 and used flags clear; an object with a usage chance is drawn active or not for this game.
    void reset_for_game();
    // Counts the use, sets both used flags and gives the text with the tokens filled from the context, from the
    // template as parsed when it was set (with the "[category-id] " prefix in trace mode).
    void take_filled_text(const TextReplacementContext* context, QString& out);
    // Counts the use and sets the flags as take_filled_text does, and makes the draws its filling makes, without
    // writing the text (ParsedTemplate::drawOnly).
    void take_unwritten_text(const TextReplacementContext* context)
    {
        if (use_count < INT32_MAX)
            ++use_count;
        used_x1 = true;
        used_x2 = true;
        if (!parsed.parses(text))
            parsed.parse(text);
        // The trace prefix draws nothing, and a template without effect tokens has nothing to work out.
        if (!parsed.effectTokens.isEmpty())
            parsed.drawOnly(context);
    }

    QString text;
    int32_t use_count;  // this game; saturates at 2147483647
    int32_t id;
    QVector<TEXT_CONDITION> conditions;
    QList<TEXT_OBJECT*> exclusion_list1;  // not owned: other variants, from MUTEX1
    QList<TEXT_OBJECT*> exclusion_list2;  // not owned: other variants, from MUTEX2
    double usage_chance;                  // percent per game; -1 for none
    bool active;                          // this game
    bool only_once_per_x1;
    bool used_x1;
    bool only_once_per_x2;
    bool used_x2;
    int16_t condition_result;  // -1 not yet computed, 0 false, 1 true
    // No conditions and no exclusions, as its category's reset_for_game found (trusted only while the category's
    // checksKnown holds): such a variant passes the check without a look at its lists.
    bool unconditional = false;
    int32_t category_id;       // the owning category's id
    ParsedTemplate parsed;     // text taken apart as it is set (anew at use when the text was changed directly)
};

// The variants of one text category, in file order until the first per-game shuffle; owns them.
class TEXT_CATEGORY
{
public:
    explicit TEXT_CATEGORY(int32_t category_id);
    ~TEXT_CATEGORY();
    TEXT_CATEGORY(const TEXT_CATEGORY&) = delete;
    TEXT_CATEGORY& operator=(const TEXT_CATEGORY&) = delete;

    // Chooses a variant for the context and writes its finished text, or the selection error text, to out.
    void get_text(TextReplacementContext* replacementContext, QString& out);
    // The same choice, with every draw and every change of the categories' state get_text makes, but no text
    // written: a failed choice leaves out as it is.
    void choose_unwritten_text(TextReplacementContext* replacementContext);
    bool check_conditions(TEXT_OBJECT* object);
    // The rotation's next variant for the context, with last_used_object_id set to it; null when none can be
    // taken. anyExclusion tells whether any variant names others it shuts out.
    TEXT_OBJECT* next_object(TextReplacementContext* replacementContext, bool& anyExclusion);
    // What next_object gives when it is the rotation's next variant of a category without conditions or chances,
    // free to take at once (its commonest answer, which the first turn of its search finds), with the state that
    // answer leaves; null, with nothing changed that next_object does not set anew, otherwise. Made inline for
    // the play-by-play's road, where next_object follows it when it finds nothing.
    TEXT_OBJECT* readyObject(TextReplacementContext* replacementContext, bool& anyExclusion)
    {
        // Only while the variants' flags are trusted (checksKnown), as next_object trusts them.
        const int count = objects.size();
        if (!checksKnown || restricted || count == 0)
            return nullptr;
        context = replacementContext;
        anyExclusion = anyExclusionList;
        int32_t low = INT32_MAX;
        for (TEXT_OBJECT* object : qAsConst(objects)) {
            object->condition_result = -1;
            if (object->use_count < low)
                low = object->use_count;
        }
        int start = current_index + 1;
        if (start < 0 || start >= count)
            start = 0;
        TEXT_OBJECT* o = objects.at(start);
        if (!o->unconditional || !o->active || o->use_count > low || (o->only_once_per_x2 && o->used_x2) ||
            (o->only_once_per_x1 && o->used_x1) || (o->id == last_used_object_id && count >= 2))
            return nullptr;
        current_index = start;
        o->condition_result = 1;
        last_used_object_id = o->id;
        return o;
    }
    // The variants a taken one shuts out, and those that name it, made inactive for the game.
    void apply_exclusions(const TEXT_OBJECT* taken);
    void reset_for_game();
    void shuffle();

    int32_t last_used_object_id = -1;
    TextReplacementContext* context = nullptr;  // the engine's context while a text is selected
    int32_t id;
    bool restricted = false;  // once set, kept for the life of the category
    QList<TEXT_OBJECT*> objects;
    int32_t current_index = -1;
    // Whether any variant names others it shuts out, found with each variant's unconditional flag by
    // reset_for_game (the variants and their lists are read before it and not changed after), so that a choice
    // does not look at every variant's lists again; until the first reset a choice looks for itself.
    bool checksKnown = false;
    bool anyExclusionList = false;
};

// Turns text categories and world objects into news, inbox and play-by-play sentences. One instance,
// g_TextEngine, exists while a game is open.
class QDataStream;

class TextEngine
{
public:
    TextEngine();
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    // Replaces the categories by those of "english.xml" in the "text" folder of the custom-data folder. A file
    // that is damaged or missing is replaced by the program's own copy in the default data ("default_data/text"
    // beside the program) when that one reads whole; LoadProblem() then tells the user about the damaged file.
    // False when no whole file was read: no folder, or the file and the program's copy cannot be opened or are
    // not well-formed XML (what was read before a damaged point is kept).
    bool Load();
    // The user's message about the last Load, naming the file and the line: "The text file english.xml is
    // damaged at line 12: <reason>. The program's own copy of the texts is used." or "... The game cannot start
    // without its texts."; empty when the user's file read whole or was simply missing.
    const QString& LoadProblem() const { return m_loadProblem; }
    // Whether the last Load found a damaged text file and no whole copy: a new game or a load is refused, since
    // every text of the game would be an error text.
    bool LoadRefusesGame() const { return m_refusesGame; }
    // Deletes every category with its variants and conditions.
    void Clear();
    // Prepares every category for a new game: per-game state renewed, variants shuffled. Call it once the
    // game has been loaded (after Load) and again before every match the simulation plays.
    void ResetForGame();
    // The selection state that steers which variant comes next (each category's variant order, place and last
    // variant, each variant's use count and flags), kept with a saved game so that a loaded game picks the texts
    // the game played on picks. Reading restores the categories whose variants are those of the file and leaves
    // the others as they are; false, with nothing restored, for a damaged stream or another version.
    bool WriteSelectionState(QDataStream& out) const;
    bool ReadSelectionState(QDataStream& in);

    // The text of a category about up to six objects (kinds from TextObjectKind; TEXT_KIND_NONE for an unused
    // pair), tokens filled. The result lives in a ring of ten strings: copy it before ten more requests.
    // An unknown category gives "#Error: category not found".
    const QString& getCategoryText(int32_t categoryId, const void* object1 = nullptr,
                                   int32_t kind1 = TEXT_KIND_NONE, const void* object2 = nullptr,
                                   int32_t kind2 = TEXT_KIND_NONE, const void* object3 = nullptr,
                                   int32_t kind3 = TEXT_KIND_NONE, const void* object4 = nullptr,
                                   int32_t kind4 = TEXT_KIND_NONE, const void* object5 = nullptr,
                                   int32_t kind5 = TEXT_KIND_NONE, const void* object6 = nullptr,
                                   int32_t kind6 = TEXT_KIND_NONE);
    // What getCategoryText does for the request but the writing of the text: the variant chosen, counted and
    // flagged, the exclusions applied and every number the filling of its tokens draws drawn. For a caller that
    // drops the text, such as a game simulated with its play-by-play on, whose lines nobody reads but whose
    // draws are the game's; the ring of results is left as it is.
    // The six pairs come as two arrays, objects and their kinds, as the play-by-play has them at hand.
    void chooseCategoryText(int32_t categoryId, const void* const (&objects)[6], const int32_t (&kinds)[6]);
    // getCategoryText with the six pairs as those two arrays: the play-by-play's road for a line that is read.
    const QString& categoryTextOf(int32_t categoryId, const void* const (&objects)[6], const int32_t (&kinds)[6]);
    // The same text appended to out, written there straight away (the ring of results is left as it is): the road
    // of a line written into a step's line as it stands. persons are what the request's GetPerson(1) and
    // GetPerson(2) give, worked out by the caller with the pairs.
    void appendCategoryText(int32_t categoryId, const void* const (&objects)[6], const int32_t (&kinds)[6],
                            const CPerson* const (&persons)[2], QString& out);
    // Whether the texts carry the "[category-object] " prefix: the trace mode as the program started.
    static bool TracePrefixEnabled();
    static void SetTracePrefixEnabled(bool on);

    const QString& FileVersion() const { return m_fileVersion; }
    const QList<TEXT_CATEGORY*>& Categories() const { return m_categories; }

private:
    QString m_loadProblem;
    bool m_refusesGame = false;
    QString m_fileVersion;  // kept as read, never compared
    QList<TEXT_CATEGORY*> m_categories;
    // Each id's first category of m_categories, made anew whenever the list changes (Load, Clear): a text asked
    // for is found without a walk over every category.
    QHash<int32_t, TEXT_CATEGORY*> m_categoryById;
    // The same for the ids from 0 to kLowIds - 1 (the play-by-play's among them), indexed by id, null for an id
    // without a category: made and emptied with the hash, so that a line's category is found without hashing.
    static constexpr int32_t kLowIds = 1024;
    QVector<TEXT_CATEGORY*> m_categoryByLowId;
    TEXT_CATEGORY* categoryOf(int32_t categoryId) const
    {
        if (uint32_t(categoryId) < uint32_t(kLowIds))
            return uint32_t(categoryId) < uint32_t(m_categoryByLowId.size()) ? m_categoryByLowId.at(categoryId) : nullptr;
        return m_categoryById.value(categoryId, nullptr);
    }
    void IndexCategories();
    // The six pairs of a request put into the context; the category asked for, null when there is none.
    TEXT_CATEGORY* takeRequest(int32_t categoryId, const void* const (&objects)[6], const int32_t (&kinds)[6])
    {
        // Straight into the first six slots (what Set does for an index in range), without a call per pair:
        // this runs for every line of play-by-play. The pairs are read whole before any slot is written, so the
        // copy needs no test of whether the request's arrays lie in the context.
        const void* const o0 = objects[0], *const o1 = objects[1], *const o2 = objects[2];
        const void* const o3 = objects[3], *const o4 = objects[4], *const o5 = objects[5];
        const int32_t k0 = kinds[0], k1 = kinds[1], k2 = kinds[2], k3 = kinds[3], k4 = kinds[4], k5 = kinds[5];
        TextReplacementContext::Slot* const slot = m_context.slot;
        slot[0].object = o0;
        slot[0].kind = k0;
        slot[1].object = o1;
        slot[1].kind = k1;
        slot[2].object = o2;
        slot[2].kind = k2;
        slot[3].object = o3;
        slot[3].kind = k3;
        slot[4].object = o4;
        slot[4].kind = k4;
        slot[5].object = o5;
        slot[5].kind = k5;
        m_context.personsKnown = false;
        return categoryOf(categoryId);
    }
    TextReplacementContext m_context;
    QString m_results[10];
    int m_nextResult = 0;
};

// Error texts of the selection.
extern const char* const kTextCategoryNotFound;  // "#Error: category not found"

// The open game's text engine; null while no game is open.
extern TextEngine* g_TextEngine;

// The open game's text of a category (TextEngine::getCategoryText), copied; kTextCategoryNotFound while no
// game is open.
QString categoryText(int32_t categoryId, const void* object1 = nullptr, int32_t kind1 = TEXT_KIND_NONE,
                     const void* object2 = nullptr, int32_t kind2 = TEXT_KIND_NONE, const void* object3 = nullptr,
                     int32_t kind3 = TEXT_KIND_NONE, const void* object4 = nullptr, int32_t kind4 = TEXT_KIND_NONE,
                     const void* object5 = nullptr, int32_t kind5 = TEXT_KIND_NONE, const void* object6 = nullptr,
                     int32_t kind6 = TEXT_KIND_NONE);

// Reads one template file into an engine's category list. Lives for one read.
class TextFileReader
{
public:
    // Categories read are appended to the list, which takes ownership; the file version is written in place.
    TextFileReader(QList<TEXT_CATEGORY*>& categories, QString& fileVersion);
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    // Reads the file up to its end or its first well-formedness error; everything read up to there is kept.
    // False, with ErrorText() set and a trace line in trace mode, when the file cannot be opened or is damaged.
    bool Read(const QString& folder, const QString& fileName);
    void StartElement(const QString& name, const QXmlStreamAttributes& attributes);
    void EndElement(const QString& name);

    const QString& ErrorText() const { return m_errorText; }
    // The line of the first well-formedness error (0: none, or the file could not be opened), and its reason.
    int ErrorLine() const { return m_errorLine; }
    const QString& ErrorReason() const { return m_errorReason; }

private:
    int32_t wholeNumber(const QString& element, const QString& attribute, const QString& text);
    double decimalNumber(const QString& element, const QString& attribute, const QString& text);
    void startCategory(const QXmlStreamAttributes& attributes);
    void startObject(const QXmlStreamAttributes& attributes);
    void startCondition(const QXmlStreamAttributes& attributes);
    void startExclusion(const QString& name, const QXmlStreamAttributes& attributes);
    void ignoreAttributes(const QString& element, const QXmlStreamAttributes& attributes,
                          std::initializer_list<const char*> known);
    void trace(const QString& message);

    QList<TEXT_CATEGORY*>& m_categories;
    QString& m_fileVersion;
    QXmlStreamReader* m_xml = nullptr;
    QString m_fileName;
    TEXT_CATEGORY* m_category = nullptr;
    TEXT_OBJECT* m_object = nullptr;
    QString m_collected;
    bool m_collecting = false;
    QString m_errorText;
    int m_errorLine = 0;
    QString m_errorReason;
    // The first variant read with each id, for the exclusion links: only variants read earlier can be named.
    QHash<int32_t, TEXT_OBJECT*> m_firstObjectById;
    QSet<QString> m_reportedNames;  // unknown element and attribute names already traced
};
