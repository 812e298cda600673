// Reading the text template file: categories, variants, their texts, conditions and exclusion links.
#include "world/texts/text_engine.h"

#include "foundation/trace_log.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QXmlStreamReader>
#include <cmath>

// Parses a text template file as a stream and appends what it finds to the category list handed in
// here by reference, so a second read adds to the first. Read drives the parser and passes each
// tag to StartElement and EndElement. Nesting is known only through m_category and m_object, the
// category and variant that later tags belong to. Bad values are traced and replaced, and
// misplaced elements are skipped. Only a file that cannot be opened or is not well-formed makes
// Read return false.
TextFileReader::TextFileReader(QList<TEXT_CATEGORY*>& categories, QString& fileVersion)
    : m_categories(categories), m_fileVersion(fileVersion)
{
}

// Returns false on damaged XML, but the categories and variants read before the damage stay in the
// list. A caller that wants all or nothing has to empty the list itself. The names already
// reported as unknown are not reset here, so a reader used twice reports each of them once.
bool TextFileReader::Read(const QString& folder, const QString& fileName)
{
    // Set before anything can fail, because trace puts this name in front of its messages.
    m_fileName = fileName;
    m_errorText.clear();
    m_errorLine = 0;
    m_errorReason.clear();
    m_category = nullptr;
    m_object = nullptr;
    m_collecting = false;
    m_collected.clear();
    // Variants already in the list can be named by the links of the file, first one first. Taken afresh on
    // every read, as the list may have been emptied since.
    m_firstObjectById.clear();
    for (TEXT_CATEGORY* category : m_categories)
        for (TEXT_OBJECT* object : category->objects)
            if (!m_firstObjectById.contains(object->id))
                m_firstObjectById.insert(object->id, object);

    const QString path = QDir(folder).filePath(fileName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_errorText = QStringLiteral("cannot open \"%1\": %2").arg(path, file.errorString());
        trace(m_errorText);
        return false;
    }

    QXmlStreamReader xml(&file);
    // Lent to trace for the line number. The parser is a local of this call, so the pointer has to
    // be cleared again before returning.
    m_xml = &xml;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            StartElement(xml.name().toString(), xml.attributes());
            break;
        case QXmlStreamReader::EndElement:
            EndElement(xml.name().toString());
            break;
        // The parser may deliver one text in several pieces, so they are appended and used only
        // when the TXT element ends.
        case QXmlStreamReader::Characters:  // whitespace and CDATA included
            if (m_collecting)
                m_collected.append(xml.text());
            break;
        default:
            break;
        }
    }

    bool ok = true;
    // An error also makes atEnd true, so the loop ends the same way for a complete and a damaged
    // file, and only this test tells them apart.
    if (xml.hasError()) {
        m_errorLine = int(xml.lineNumber());
        m_errorReason = xml.errorString();
        m_errorText = QStringLiteral("\"%1\" is damaged at line %2, column %3: %4")
                          .arg(path)
                          .arg(xml.lineNumber())
                          .arg(xml.columnNumber())
                          .arg(xml.errorString());
        trace(m_errorText);
        ok = false;
    }
    m_xml = nullptr;
    m_collecting = false;
    m_collected.clear();
    m_category = nullptr;
    m_object = nullptr;
    return ok;
}

// Elements are told apart by name alone, whatever their parent is. Each start function checks for
// itself whether the category or variant it needs is there.
void TextFileReader::StartElement(const QString& name, const QXmlStreamAttributes& attributes)
{
    // Markup inside a TXT element ends its text.
    m_collecting = false;

    if (name == QLatin1String("TEXT_FILE")) {
        // A TEXT_FILE tag without attributes keeps the version as it was. One with other
        // attributes but no fileversion sets it to an empty string.
        if (!attributes.isEmpty())
            m_fileVersion = attributes.value(QLatin1String("fileversion")).toString();
        ignoreAttributes(name, attributes, {"fileversion"});
    } else if (name == QLatin1String("CAT")) {
        startCategory(attributes);
    } else if (name == QLatin1String("OBJ")) {
        startObject(attributes);
    } else if (name == QLatin1String("TXT")) {
        // Starts each TXT from nothing. With "ab<b>cd</b>ef" inside it only "ab" is collected,
        // since the inner tag stops the collecting and its end does not resume it.
        m_collected.clear();
        m_collecting = true;
        ignoreAttributes(name, attributes, {});
    } else if (name == QLatin1String("COND")) {
        startCondition(attributes);
    } else if (name == QLatin1String("MUTEX1") || name == QLatin1String("MUTEX2")) {
        startExclusion(name, attributes);
    } else if (g_trace_mode && !m_reportedNames.contains(name)) {
        m_reportedNames.insert(name);
        trace(QStringLiteral("unknown element <%1> ignored").arg(name));
    }
}

// The end of a CAT is not acted on, so the last category stays current until the next CAT begins.
// Clearing m_object at the end of an OBJ is what makes a later stray COND or MUTEX count as
// outside.
void TextFileReader::EndElement(const QString& name)
{
    if (name == QLatin1String("OBJ")) {
        m_object = nullptr;
    } else if (name == QLatin1String("TXT")) {
        // An empty TXT leaves the text given by the "text" attribute in place. A filled one
        // replaces it, and of several filled ones the last wins.
        if (m_object && !m_collected.isEmpty())
            m_object->set_text(m_collected);
        m_collected.clear();
        m_collecting = false;
    }
}

// Each CAT makes a new list entry, even if its id was seen before; entries of the same id are not
// merged.
void TextFileReader::startCategory(const QXmlStreamAttributes& attributes)
{
    // A category without id gets one no request asks for, so its variants do not join the previous category.
    int32_t id = -1;
    if (attributes.hasAttribute(QLatin1String("id")))
        id = wholeNumber(QStringLiteral("CAT"), QStringLiteral("id"), attributes.value(QLatin1String("id")).toString());
    else
        trace(QStringLiteral("<CAT> without id read as category -1"));
    ignoreAttributes(QStringLiteral("CAT"), attributes, {"id"});

    m_category = new TEXT_CATEGORY(id);
    m_categories.append(m_category);
}

void TextFileReader::startObject(const QXmlStreamAttributes& attributes)
{
    const QString element = QStringLiteral("OBJ");
    if (!m_category) {
        trace(QStringLiteral("<OBJ> before the first <CAT> skipped"));
        // With no current variant, the TXT, COND and MUTEX elements inside the skipped OBJ are
        // dropped as well.
        m_object = nullptr;
        return;
    }

    // The variant joins its category before its attributes are read, so one with missing or
    // unreadable attributes is kept all the same.
    TEXT_OBJECT* object = new TEXT_OBJECT;
    m_category->objects.append(object);
    object->category_id = m_category->id;
    m_object = object;

    for (const QXmlStreamAttribute& attribute : attributes) {
        const QStringRef key = attribute.name();
        const QString value = attribute.value().toString();
        if (key == QLatin1String("id")) {
            object->id = wholeNumber(element, key.toString(), value);
        } else if (key == QLatin1String("text")) {
            object->set_text(value);
        } else if (key == QLatin1String("usage_chance_for_game")) {
            const double chance = decimalNumber(element, key.toString(), value);
            // Zero, negative and unreadable chances all become -1, which the selection treats as
            // "no chance given" and not as "never". A variant cannot be switched off by a chance
            // of 0.
            object->usage_chance = chance > 0.0 ? chance : -1.0;
        } else if (key == QLatin1String("only_once_per_x1")) {
            // The flag is read as a number: "1" or "2" sets it, while "true" is no whole number,
            // reads as 0 and leaves it off.
            object->only_once_per_x1 = wholeNumber(element, key.toString(), value) != 0;
        } else if (key == QLatin1String("only_once_per_x2")) {
            object->only_once_per_x2 = wholeNumber(element, key.toString(), value) != 0;
        }
    }
    // Older files carry "usage_chance"; it has no effect.
    ignoreAttributes(element, attributes,
                     {"id", "text", "usage_chance_for_game", "only_once_per_x1", "only_once_per_x2", "usage_chance"});
    // Done after the attribute loop, when the id is known. With a repeated id the first variant
    // stays the target, so links go to that one, whichever category it is in.
    if (!m_firstObjectById.contains(object->id))
        m_firstObjectById.insert(object->id, object);
}

void TextFileReader::startCondition(const QXmlStreamAttributes& attributes)
{
    const QString element = QStringLiteral("COND");
    ignoreAttributes(element, attributes, {"id", "value"});
    // Tested before the attributes are looked at, because a condition has nowhere to go without a
    // current variant.
    if (!m_object) {
        trace(QStringLiteral("<COND> outside <OBJ> skipped"));
        return;
    }
    if (!attributes.hasAttribute(QLatin1String("id"))) {
        trace(QStringLiteral("<COND> without id skipped"));
        return;
    }
    TEXT_CONDITION condition;
    condition.id = wholeNumber(element, QStringLiteral("id"), attributes.value(QLatin1String("id")).toString());
    if (attributes.hasAttribute(QLatin1String("value")))
        condition.value =
            decimalNumber(element, QStringLiteral("value"), attributes.value(QLatin1String("value")).toString());
    else
        trace(QStringLiteral("<COND> without value read as 0"));
    m_object->conditions.append(condition);
}

// Resolves the link to a pointer at once, so it can only name a variant that was read earlier. If
// variant 7 names 9 and 9 follows later, the link is dropped. Within one category it can be put on
// 9 instead, as apply_exclusions follows links in both directions.
void TextFileReader::startExclusion(const QString& name, const QXmlStreamAttributes& attributes)
{
    // A "value" on an exclusion link is not taken: it would overwrite some earlier variant's condition.
    ignoreAttributes(name, attributes, {"dont_use_id"});
    if (!m_object) {
        trace(QStringLiteral("<%1> outside <OBJ> skipped").arg(name));
        return;
    }
    if (!attributes.hasAttribute(QLatin1String("dont_use_id"))) {
        trace(QStringLiteral("<%1> without dont_use_id skipped").arg(name));
        return;
    }
    const int32_t id =
        wholeNumber(name, QStringLiteral("dont_use_id"), attributes.value(QLatin1String("dont_use_id")).toString());
    TEXT_OBJECT* target = m_firstObjectById.value(id, nullptr);
    if (!target) {
        trace(QStringLiteral("<%1> names variant %2, which is not read before it; link ignored").arg(name).arg(id));
        return;
    }
    if (name == QLatin1String("MUTEX1"))
        m_object->exclusion_list1.append(target);
    else
        m_object->exclusion_list2.append(target);
}

// Takes decimal digits in the int32 range only. "12" gives 12, while "1.5", "0x10" and
// "3000000000" are traced and give 0. Callers cannot tell such a 0 from a written one.
int32_t TextFileReader::wholeNumber(const QString& element, const QString& attribute, const QString& text)
{
    bool ok = false;
    const int32_t value = text.toInt(&ok, 10);
    if (ok)
        return value;
    trace(QStringLiteral("%1 %2=\"%3\" is no whole number; read as 0").arg(element, attribute, text.left(40)));
    return 0;
}

// The conversion uses the C locale whatever the system's is, so "2.5" gives 2.5 and "2,5" is
// refused and read as 0.
double TextFileReader::decimalNumber(const QString& element, const QString& attribute, const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Infinities and NaN are refused too: the chance and condition arithmetic expects finite values.
    if (ok && std::isfinite(value))
        return value;
    trace(QStringLiteral("%1 %2=\"%3\" is no finite decimal number; read as 0").arg(element, attribute, text.left(40)));
    return 0.0;
}

// Serves the trace only: unknown attributes have no effect in any mode, as the callers pick out
// those they know. An attribute a caller starts to read has to be added to its list too, or it is
// reported as unknown.
void TextFileReader::ignoreAttributes(const QString& element, const QXmlStreamAttributes& attributes,
                                      std::initializer_list<const char*> known)
{
    if (!g_trace_mode)
        return;
    for (const QXmlStreamAttribute& attribute : attributes) {
        bool isKnown = false;
        for (const char* name : known)
            isKnown = isKnown || attribute.name() == QLatin1String(name);
        if (isKnown)
            continue;
        // Joined as element@attribute, so the same unknown attribute is reported once for each
        // element. Bare element names share the set without clashing, since "@" cannot occur in an
        // XML name.
        const QString key = element + QLatin1Char('@') + attribute.name().toString();
        if (m_reportedNames.contains(key))
            continue;
        m_reportedNames.insert(key);
        trace(QStringLiteral("unknown attribute %1 of <%2> ignored").arg(attribute.name().toString(), element));
    }
}

void TextFileReader::trace(const QString& message)
{
    if (!g_trace_mode)
        return;
    QString where = m_fileName;
    // There is a line number only while Read is parsing; the message about a file that cannot be
    // opened carries the name alone.
    if (m_xml)
        where += QStringLiteral(" line %1").arg(m_xml->lineNumber());
    writeTraceLine(QStringLiteral("TextEngine"), where.isEmpty() ? message : where + QStringLiteral(": ") + message);
}
