// The nation, region and level-default choices of the fictional wizard.
#include "newgame/wizard_choices.h"

#include "foundation/globals.h"
#include "newgame/league_structure.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "database/database.h"
#include "world/region.h"

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <algorithm>

namespace {

QString sortName(const QString& name)
{
    // Only a leading "The " with this case and its space is cut, so "The Gambia" sorts as "Gambia"
    // while a name such as "Theland" stays whole.
    return name.startsWith(QLatin1String("The ")) ? name.mid(4) : name;
}

bool hasPlayableLeague(int32_t nationIndex)
{
    // m_bActive is not asked here, so a playable league that is inactive still puts its nation in
    // the main group.
    for (const CLeague* league : qAsConst(g_LeagueList))
        if (league && league->m_bPlayable && league->m_nNationIndex == nationIndex)
            return true;
    return false;
}

void sortByName(QVector<int32_t>& indexes)
{
    // The comparison dereferences both nations, so the indexes must name non-null entries;
    // nationChoices appends only such indexes. Nations with equal sort names keep their list
    // order.
    std::stable_sort(indexes.begin(), indexes.end(), [](int32_t a, int32_t b) {
        return sortName(g_NationList.at(a)->GetName()) < sortName(g_NationList.at(b)->GetName());
    });
}

}  // namespace

NationChoices nationChoices()
{
    NationChoices choices;
    for (int i = 0; i < g_NationList.size(); ++i) {
        const Nation* nation = g_NationList.at(i);
        if (!nation)
            continue;
        // The limit is strict: a nation of exactly 2,000,000 people needs a playable league to
        // enter the main group.
        if (nation->GetPopulation() > 2000000 || hasPlayableLeague(i))
            choices.main.append(i);
        else
            choices.further.append(i);
    }
    sortByName(choices.main);
    sortByName(choices.further);
    return choices;
}

QVector<QPair<QString, int32_t>> regionChoices()
{
    QVector<QPair<QString, int32_t>> regions;
    for (const Region* region : qAsConst(g_RegionList))
        if (region)
            regions.append(qMakePair(region->GetName(), region->id));
    // Only the names are compared, here with a leading "The " left in; regions of the same name
    // stay in list order.
    std::stable_sort(regions.begin(), regions.end(),
                     [](const QPair<QString, int32_t>& a, const QPair<QString, int32_t>& b) { return a.first < b.first; });
    return regions;
}

QStringList levelDefaultLeagueAbbreviations(const QString& quickStartFolder, uint16_t level)
{
    // The builder takes the top league from place 0, the farm league from place 1 and the junior leagues from
    // places 11 to 13 of the quick start's league file.
    QVector<int> places;
    if (level == WizardLevel::Top)
        places = {0};
    else if (level == WizardLevel::Farm)
        places = {1};
    else if (level == WizardLevel::Junior)
        places = {11, 12, 13};
    QStringList abbreviations;
    QFile file(QDir(quickStartFolder).filePath(QStringLiteral("leagues.dat")));
    if (places.isEmpty() || !file.open(QIODevice::ReadOnly))
        return abbreviations;
    // The version at the front of players.dat is handed to the league reader; g_iPlayerFileVersion
    // is used when that file cannot be opened.
    int32_t playerVersion = g_iPlayerFileVersion;
    QFile players(QDir(quickStartFolder).filePath(QStringLiteral("players.dat")));
    if (players.open(QIODevice::ReadOnly)) {
        QDataStream version(&players);
        version >> playerVersion;
    }
    QDataStream in(&file);
    QList<CLeague*> leagues;
    int32_t fileVersion = CLeague::kFileVersion;
    // A place past the end of the list, or one holding null, is skipped, so a level can get fewer
    // abbreviations than it has places.
    if (readLeaguesFile(in, leagues, playerVersion, &fileVersion))
        for (int place : places)
            if (place < leagues.size() && leagues.at(place))
                abbreviations.append(leagues.at(place)->m_sAbbreviation);
    // The leagues were read only for their abbreviations. This cleanup also runs after a failed
    // read, so leagues already in the list are freed then too.
    for (CLeague* league : leagues)
        if (league)
            league->ClearSchedule();
    qDeleteAll(leagues);
    return abbreviations;
}
