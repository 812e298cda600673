// The playoff formats of the fictional rules page and their texts.
#include "newgame/playoff_formats.h"

#include <QtCore/QCoreApplication>

QVector<int32_t> availablePlayoffFormats(uint16_t teams, uint16_t conferences, uint16_t divisions)
{
    QVector<int32_t> codes;
    if (teams < 2)
        return codes;
    // The team limits add up instead of excluding each other, and conferences and divisions count
    // at exact values. 8 teams in 2 conferences and 2 divisions get 76, 9, 77, 72, 89, 26, 7, 90,
    // 91.
    codes << 76;
    if (teams >= 4) {
        codes << 9 << 77;
        if (conferences == 2)
            codes << 72;
    }
    if (teams >= 6)
        codes << 89;
    if (teams >= 8) {
        codes << 26;
        if (divisions == 2)
            codes << 7 << 90;
        if (conferences == 2)
            codes << 91;
    }
    if (teams >= 16) {
        codes << 19;
        if (conferences == 2)
            codes << 18;
        if (divisions == 4)
            codes << 2;
    }
    return codes;
}

QString playoffFormatName(int32_t code)
{
    // A code added to availablePlayoffFormats() needs a row here, or its item text is empty.
    // QT_TRANSLATE_NOOP just marks the text for extraction; the lookup happens at each call, in
    // the language then set, and needs the same "CHelper" context.
    static const struct
    {
        int32_t code;
        const char* text;
    } kNames[] = {
        {76, QT_TRANSLATE_NOOP("CHelper", "2 Teams")},
        {9, QT_TRANSLATE_NOOP("CHelper", "4 Teams")},
        {77, QT_TRANSLATE_NOOP("CHelper", "3 Teams, Top 1 bye in 1st round")},
        {72, QT_TRANSLATE_NOOP("CHelper", "4 Teams, 2 per Conf")},
        {89, QT_TRANSLATE_NOOP("CHelper", "6 Teams, Top 2 bye in 1st round")},
        {26, QT_TRANSLATE_NOOP("CHelper", "8 Teams")},
        {7, QT_TRANSLATE_NOOP("CHelper", "8 Teams, 4 per Div")},
        {90, QT_TRANSLATE_NOOP("CHelper", "8 Teams, 4 per Div, Reseeding")},
        {91, QT_TRANSLATE_NOOP("CHelper", "8 Teams, 4 per Conf")},
        {19, QT_TRANSLATE_NOOP("CHelper", "16 Teams")},
        {18, QT_TRANSLATE_NOOP("CHelper", "16 Teams, 8 per Conf")},
        {2, QT_TRANSLATE_NOOP("CHelper", "16 Teams, 4 per Div")},
    };
    for (const auto& n : kNames)
        if (n.code == code)
            return QCoreApplication::translate("CHelper", n.text);
    // A null string, which isEmpty() reports as empty.
    return QString();
}
