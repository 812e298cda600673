// The choice lists of the fictional wizard's pages: nations in two groups, regions by name, and the default items of the levels.
#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <cstdint>

class CLeague;

// The nations of the world in the order the nation combo boxes list them: the main group (more than 2,000,000
// people, or a playable league), then the others, each sorted by name without a leading "The ". Indexes of
// g_NationList.
struct NationChoices
{
    QVector<int32_t> main;
    QVector<int32_t> further;
};
NationChoices nationChoices();

// The regions as (name, id) sorted by name.
QVector<QPair<QString, int32_t>> regionChoices();

// The shipped world's own leagues of a level in the quick-start folder: the top league, the farm league, the three
// junior leagues, as their abbreviations (empty when the folder's leagues cannot be read or the level has none).
QStringList levelDefaultLeagueAbbreviations(const QString& quickStartFolder, uint16_t level);
