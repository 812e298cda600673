// Checks of texts read from files and of typed names.
#include "foundation/text_checks.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTextCodec>
#include <QtCore/QVector>
#include <utility>

// Tells whether a file's bytes are text and whether a typed name can be seen as typed.
// personNamesProblem hands three trimmed names in turn to nameDisplayProblem, which looks for
// direction controls, then for a visible character, then asks the font hook held here. An empty
// string means no problem at each step. The hook starts null, and the font test is skipped while
// it is.
NameTextServices g_NameTextServices;

bool isPlainText(const QByteArray& bytes)
{
    for (const char c : bytes) {
        // Where char is signed, byte 0xC3 would be -61 and fall under the 0x20 test; the cast
        // keeps it 195.
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0x7f)
            return false;
    }
    QTextCodec* codec = QTextCodec::codecForName("UTF-8");
    if (!codec)
        return true;
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    codec->toUnicode(bytes.constData(), bytes.size(), &state);
    // A sequence cut off at the end counts as remaining, not invalid: bytes ending in a lone 0xC3
    // fail only by the second test.
    return state.invalidChars == 0 && state.remainingChars == 0;
}

namespace {

bool isDirectionControl(uint c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F ||
           c == 0x061C;
}

// A character that shows as nothing: a blank of any width, a format character (zero-width space, joiners, the
// soft hyphen, the byte-order mark), a control character, the combining grapheme joiner, the Hangul fillers and
// the variation selectors.
bool isInvisible(uint c)
{
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Format:
    case QChar::Other_Control:
        return true;
    default:
        break;
    }
    // The categories above miss most of these: the Hangul fillers count as letters, variation
    // selectors as marks, U+2800 as a symbol.
    return c == 0x200B || c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF) || c == 0x2800;
}

QString tr(const char* text)
{
    return QCoreApplication::translate("NameRule", text);
}

}  // namespace

QString nameDisplayProblem(const QString& name, const QString& noun)
{
    if (name.isEmpty())
        return QString();
    // Whole code points, so that U+E0100 arrives as one value and not as two surrogates the ranges
    // would miss.
    const QVector<uint> characters = name.toUcs4();
    bool visible = false;
    for (const uint c : characters) {
        if (isDirectionControl(c))
            return tr("A %1 may not contain characters that change the direction of the text (such as the "
                      "right-to-left override): the name would show as another.")
                .arg(noun);
        if (!isInvisible(c))
            visible = true;
    }
    if (!visible)
        return tr("A %1 must hold a character that can be seen: blanks and invisible characters alone show as "
                  "nothing.")
            .arg(noun);
    if (g_NameTextServices.fontDrawsText && !g_NameTextServices.fontDrawsText(name))
        return tr("A %1 may not contain characters the program's font cannot show.").arg(noun);
    return QString();
}

QString personNamesProblem(const QString& firstName, const QString& lastName, const QString& nickName)
{
    const std::pair<const QString*, const char*> names[] = {
        {&firstName, "first name"}, {&lastName, "last name"}, {&nickName, "nick name"}};
    for (const auto& name : names) {
        // Three blanks are trimmed to an empty name and pass here, though nameDisplayProblem would
        // refuse them untrimmed.
        const QString problem = nameDisplayProblem(name.first->trimmed(), tr(name.second));
        if (!problem.isEmpty())
            return problem;
    }
    return QString();
}
