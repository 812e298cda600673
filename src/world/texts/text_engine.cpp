// The text engine object and its records: creation, template-text normalisation, loading and clearing.
#include "world/texts/text_engine.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QtAlgorithms>

TextEngine* g_TextEngine = nullptr;

void TextReplacementContext::Clear()
{
    for (Slot& entry : slot)
        entry = Slot();
    personsKnown = false;
}

TEXT_OBJECT::TEXT_OBJECT()
    : use_count(0),
      id(0),
      usage_chance(-1.0),
      active(true),
      only_once_per_x1(false),
      used_x1(false),
      only_once_per_x2(false),
      used_x2(false),
      condition_result(-1),
      category_id(0)
{
}

void TEXT_OBJECT::set_text(const QString& value)
{
    QString normalised = value;
    normalised.replace(QLatin1String("\\\""), QLatin1String("\""));
    normalised.replace(QLatin1String("\\'"), QLatin1String("'"));
    normalised.replace(QLatin1String("(nl)(nl)"), QLatin1String("<br><br>"));
    text = normalised;
    parsed.parse(text);  // once, as the file is read, rather than at the first line of a game
}

TEXT_CATEGORY::TEXT_CATEGORY(int32_t category_id) : id(category_id) {}

TEXT_CATEGORY::~TEXT_CATEGORY()
{
    qDeleteAll(objects);
}

TextEngine::TextEngine()
{
    m_context.Clear();
    TracePrefixEnabled();  // settles the prefix on the trace mode the start-up chose
}

TextEngine::~TextEngine()
{
    Clear();
}

void TextEngine::Clear()
{
    m_categoryById.clear();
    m_categoryByLowId.clear();
    qDeleteAll(m_categories);
    m_categories.clear();
}

void TextEngine::IndexCategories()
{
    m_categoryById.clear();
    m_categoryById.reserve(m_categories.size());
    for (TEXT_CATEGORY* category : qAsConst(m_categories))
        if (category && !m_categoryById.contains(category->id))
            m_categoryById.insert(category->id, category);
    m_categoryByLowId.clear();
    for (auto it = m_categoryById.constBegin(); it != m_categoryById.constEnd(); ++it) {
        if (it.key() < 0 || it.key() >= kLowIds)
            continue;
        if (m_categoryByLowId.size() <= it.key())
            m_categoryByLowId.resize(it.key() + 1);
        m_categoryByLowId[it.key()] = it.value();
    }
}

namespace {

// The XML reader's reasons end in a full stop of their own; the message that quotes one ends in its own.
QString withoutEndingDots(QString text)
{
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

}  // namespace

bool TextEngine::Load()
{
    // An unset custom-data folder must not fall back to the working folder.
    const QString custom = baseFolder(DUDA_CUST_DATA);
    QDir folder(custom);
    m_loadProblem.clear();
    m_refusesGame = false;
    if (custom.isEmpty()) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("TextEngine"), QStringLiteral("no custom-data folder"));
        return false;
    }
    const bool folderThere = folder.cd(QStringLiteral("text"));
    const QString fileName = QStringLiteral("english.xml");
    TextFileReader reader(m_categories, m_fileVersion);
    if (folderThere) {
        Clear();
        const bool read = reader.Read(folder.path(), fileName);
        IndexCategories();  // what was read before a damaged point is kept and asked for too
        if (read) {
            ResetForGame();
            return true;
        }
    } else if (g_trace_mode) {
        // Without the folder the engine keeps what it has unless the program's own copy stands in.
        writeTraceLine(QStringLiteral("TextEngine"),
                       QStringLiteral("no \"text\" folder in the custom-data folder \"%1\"").arg(custom));
    }
    // A damaged file and a missing one are both told.
    const bool damaged = folderThere && QFileInfo::exists(folder.filePath(fileName));
    const QString problem = !damaged ? QStringLiteral("The text file %1 is missing.").arg(fileName)
                            : reader.ErrorLine() > 0
                                ? QStringLiteral("The text file %1 is damaged at line %2: %3.")
                                      .arg(fileName).arg(reader.ErrorLine()).arg(withoutEndingDots(reader.ErrorReason()))
                                : QStringLiteral("The text file %1 cannot be read.").arg(fileName);
    // The last good copy: the one the program ships in its default data.
    const QString shipped = defaultDataFolder().isEmpty() ? QString() : QDir(defaultDataFolder()).filePath(QStringLiteral("text"));
    if (!shipped.isEmpty() && QDir(shipped).absolutePath() != folder.absolutePath() &&
        QFileInfo::exists(QDir(shipped).filePath(fileName))) {
        Clear();
        TextFileReader copy(m_categories, m_fileVersion);
        const bool copyRead = copy.Read(shipped, fileName);
        IndexCategories();
        if (copyRead) {
            m_loadProblem = problem + QStringLiteral(" The program's own copy of the texts is used.");
            if (g_trace_mode)
                writeTraceLine(QStringLiteral("TextEngine"),
                               QStringLiteral("%1 read from the default data instead").arg(fileName));
            ResetForGame();
            return true;
        }
    }
    if (damaged) {
        m_loadProblem = problem + QStringLiteral(" The game cannot start without its texts.");
        m_refusesGame = true;
    } else {
        // Without any copy the game still plays; its letters and news come without their texts.
        m_loadProblem = problem + QStringLiteral(" Letters and news have no texts.");
    }
    return false;
}
