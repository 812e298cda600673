// BeardStyle: the part of a face-system beard style that the beard draw and the style list read (id, weight, name).
#pragma once

#include <QtCore/QString>
#include <cstdint>

// The face system fills g_BeardStyleList at start-up (and keeps its pictures of each style beside it).
class BeardStyle
{
public:
    int32_t id = 0;       // style number, above 0
    int16_t weight = 1;   // relative weight in the beard draw
    QString name;         // as the beard files give it; the style list is kept in its order

    // The name as the menus and settings show it: the file's underscores as spaces ("Mutton_Chops" ->
    // "Mutton Chops"). The name itself keeps them, since the list is ordered by it.
    QString shownName() const
    {
        QString shown = name;
        shown.replace(QLatin1Char('_'), QLatin1Char(' '));
        return shown;
    }
};
