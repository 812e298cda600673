// The text engine object and its records: creation, template-text normalisation, loading and clearing.
#include "world/texts/text_engine.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"

#include <QtCore/QDir>
#include <QtCore/QtAlgorithms>

TextEngine* g_TextEngine = nullptr;

void TextReplacementContext::Clear()
{
    for (Slot& entry : slot)
        entry = Slot();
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
    qDeleteAll(m_categories);
    m_categories.clear();
}

bool TextEngine::Load()
{
    // An unset custom-data folder must not fall back to the working folder.
    const QString custom = baseFolder(DUDA_CUST_DATA);
    QDir folder(custom);
    if (custom.isEmpty() || !folder.cd(QStringLiteral("text"))) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("TextEngine"),
                           QStringLiteral("no \"text\" folder in the custom-data folder \"%1\"").arg(custom));
        return false;
    }
    TextFileReader reader(m_categories, m_fileVersion);
    Clear();
    if (!reader.Read(folder.path(), QStringLiteral("english.xml")))
        return false;
    ResetForGame();
    return true;
}
