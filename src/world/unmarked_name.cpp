// The text of a name without its accents.
#include "world/unmarked_name.h"

// Splits accented letters into base letter and combining mark, then copies everything but the
// marks; a letter with no decomposition, such as ø, stays as it is.
QString withoutMarks(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString result;
    result.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining)
            result.append(c);
    }
    return result;
}
