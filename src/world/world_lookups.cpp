// Lookups of world records by name over the world lists, position words and name capitals.
#include "world/world_lookups.h"

#include "foundation/globals.h"
#include "world/nation.h"
#include "world/players/player_template.h"

#include <QtCore/QCoreApplication>

int findNationByName(const QString& name)
{
    for (int i = 0; i < g_NationList.size(); ++i) {
        if (g_NationList.at(i) && g_NationList.at(i)->name == name)
            return i;
    }
    return -1;
}

int findPlayerTemplateByName(const QString& part)
{
    for (int i = 0; i < g_PlayerTemplateList.size(); ++i) {
        if (g_PlayerTemplateList.at(i) && g_PlayerTemplateList.at(i)->name.contains(part, Qt::CaseSensitive))
            return i;
    }
    return 0;
}

QString positionAbbreviation(int16_t position)
{
    static const char* const words[] = {"G", "LD", "RD", "LW", "C", "RW"};
    if (position < 0 || position >= int16_t(sizeof(words) / sizeof(words[0])))
        return QString();
    return QCoreApplication::translate("QObject", words[position]);
}

void upperCaseName(QString& text)
{
    // The prefix stays as written when the letter after it is a capital; the rest of the name is capitalised.
    int keep = 0;
    if (text.size() >= 4 && text.contains(QLatin1String("Mac")) && text.at(3).isUpper())
        keep = 4;
    else if (text.size() >= 3 && text.contains(QLatin1String("Mc")) && text.at(2).isUpper())
        keep = 3;
    text = text.left(keep) + text.mid(keep).toUpper();
}
