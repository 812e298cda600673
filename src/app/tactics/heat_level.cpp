// A goalie's heat level: the flames and the tool tip of his slot.
#include "app/tactics/heat_level.h"

#include <QtCore/QCoreApplication>

int heatLevelFlames(int level)
{
    return level >= 1 && level <= 5 ? level : 0;
}

QString heatLevelToolTip(int level)
{
    static const char* const kNames[] = {"Cold", "Cool", "Normal", "Warm", "Hot", "Red - Hot"};
    const int shown = heatLevelFlames(level);
    return QCoreApplication::translate("HeatLevel", "Heat Level %1: \"%2\"")
        .arg(shown)
        .arg(QCoreApplication::translate("HeatLevel", kNames[shown]));
}
