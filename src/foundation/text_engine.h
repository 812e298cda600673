// The text engine: the text categories, their variants and conditions, read from the template file "english.xml".
#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>
#include <initializer_list>

class QXmlStreamAttributes;
class QXmlStreamReader;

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

    // Every object null, every kind "no object", every slot value -1.
    void Clear();
};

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
    int32_t category_id;       // the owning category's id
};

// The variants of one text category, in file order until the first per-game shuffle; owns them.
class TEXT_CATEGORY
{
public:
    explicit TEXT_CATEGORY(int32_t category_id);
    ~TEXT_CATEGORY();
    TEXT_CATEGORY(const TEXT_CATEGORY&) = delete;
    TEXT_CATEGORY& operator=(const TEXT_CATEGORY&) = delete;

    int32_t last_used_object_id = -1;
    TextReplacementContext* context = nullptr;  // the engine's context while a text is selected
    int32_t id;
    bool restricted = false;  // once set, kept for the life of the category
    QList<TEXT_OBJECT*> objects;
    int32_t current_index = -1;
};

// Turns text categories and world objects into news, inbox and play-by-play sentences. One instance,
// g_TextEngine, exists while a game is open.
class TextEngine
{
public:
    TextEngine();
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    // Replaces the categories by those of "english.xml" in the "text" folder of the custom-data folder.
    // False when there is no such folder, or when the file cannot be opened or is not well-formed XML; what was
    // read before a damaged point is kept.
    bool Load();
    // Deletes every category with its variants and conditions.
    void Clear();

    const QString& FileVersion() const { return m_fileVersion; }
    const QList<TEXT_CATEGORY*>& Categories() const { return m_categories; }

private:
    QString m_fileVersion;  // kept as read, never compared
    QList<TEXT_CATEGORY*> m_categories;
    TextReplacementContext m_context;
};

// The open game's text engine; null while no game is open.
extern TextEngine* g_TextEngine;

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
    // The first variant read with each id, for the exclusion links: only variants read earlier can be named.
    QHash<int32_t, TEXT_OBJECT*> m_firstObjectById;
    QSet<QString> m_reportedNames;  // unknown element and attribute names already traced
};
