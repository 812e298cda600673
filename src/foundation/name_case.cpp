// Names in capitals for headings, keeping the "Mac" and "Mc" prefixes as they are written.
#include "foundation/name_case.h"

namespace {

// The text from `keep` characters on in capitals, the first `keep` as they are.
void upperFrom(QString& text, int keep) { text = text.left(keep) + text.mid(keep).toUpper(); }

}  // namespace

void upperCaseName(QString& text)
{
    if (text.size() >= 4 && text.contains(QLatin1String("Mac")) && text.at(3).isUpper())
        upperFrom(text, 4);
    else if (text.size() >= 3 && text.contains(QLatin1String("Mc")) && text.at(2).isUpper())
        upperFrom(text, 3);
    else
        text = text.toUpper();
}
