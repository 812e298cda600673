// The font's answer to the rule of typed names.
#include "ui/widgets/font_glyphs.h"

#include "foundation/text_checks.h"

#include <QtCore/QVector>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>

bool programFontDrawsText(const QString& text)
{
    const QFontMetrics metrics(QApplication::font());
    for (const uint c : text.toUcs4()) {
        switch (QChar::category(c)) {
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Other_Format:
        case QChar::Other_Control:
        case QChar::Mark_NonSpacing:
        case QChar::Mark_Enclosing:
            continue;  // drawn as nothing, or with the letter before them
        default:
            break;
        }
        if (!metrics.inFontUcs4(c))
            return false;
    }
    return true;
}

void installFontGlyphCheck()
{
    g_NameTextServices.fontDrawsText = &programFontDrawsText;
}
