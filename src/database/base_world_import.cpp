// Reading a quick start's base world into empty lists: every file checked first, each read whole or the import stops.
#include "database/base_world_import.h"

#include "database/database.h"
#include "engine/tactic.h"
#include "engine/tactic_template.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/stream_utils.h"
#include "world/city.h"
#include "world/continent.h"
#include "world/injury_type.h"
#include "world/name_table.h"
#include "world/nation.h"
#include "world/players/player_role.h"
#include "world/players/player_template.h"
#include "world/region.h"
#include "world/state.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <functional>

namespace
{
// Rebuilds the global base lists from a quick start's files and stops at the first file that does
// not read cleanly. importBaseWorld empties the lists, checks that the files named by
// baseWorldFiles are present, then runs a table of readers over them in order, and these fill the
// globals. world.dat differs: readWorldYear hands back just a year, which sets the world date
// after the last file. Failures go through one lambda that empties the lists again, so the caller
// gets a full base world or none.
QString tr(const char* text)
{
    return QCoreApplication::translate("BaseWorldImport", text);
}

// The list holds bare pointers, so the records are deleted before clear(), which alone would leak
// them. Pointers to these records kept elsewhere dangle afterwards.
template <class T>
void emptyList(QList<T*>& list)
{
    qDeleteAll(list);
    list.clear();
}

// The lists the base world fills; the import starts from them empty and leaves them empty when it fails.
void emptyBaseLists()
{
    emptyList(g_ContinentList);
    emptyList(g_CityList);
    emptyList(g_StateList);
    emptyList(g_NationList);
    emptyList(g_RegionList);
    emptyList(g_PlayerTemplateList);
    emptyList(g_TacticTemplateList);
    emptyList(g_TacticList);
    emptyList(g_PlayerRoleList);
    emptyList(g_InjuryTypeList);
    clearNameTable();
}

// The year of the date at the head of "world.dat" (record version, Olympic host cities, current date).
bool readWorldYear(QDataStream& in, int& year)
{
    int32_t version = 0;
    in >> version;
    // Above version 2 a counted list of 32-bit hosts stands before the date. The hosts are read
    // and dropped just to bring the stream to the date; a version 2 record goes straight to it.
    if (version > 2) {
        const int32_t hosts = readCount(in, 4);
        for (int32_t i = 0; i < hosts && streamOk(in); ++i) {
            int32_t host = 0;
            in >> host;
        }
    }
    QDate date;
    in >> date;
    // A truncated head or an invalid date leaves the caller's year untouched and makes world.dat
    // count as damaged.
    if (!streamOk(in) || !date.isValid())
        return false;
    year = date.year();
    return true;
}

struct BaseFile
{
    QString name;
    int step;          // progress value; 0 none
    // Kept untranslated here; the import loop passes it through tr() when the step is above 0, so
    // world.dat, with step 0, can leave it empty.
    const char* text;  // progress text
    // Returns false to refuse the content. The import loop checks the stream state and leftover
    // bytes itself, so a reader need not report those.
    std::function<bool(QDataStream&)> read;
};
}  // namespace

const QStringList& baseWorldFiles()
{
    // These names must match the reader table in importBaseWorld: a file named just there would be
    // opened without the presence check, and one named just here would be required but not read.
    static const QStringList files = {
        QStringLiteral("continents.dat"), QStringLiteral("cities.dat"),       QStringLiteral("states.dat"),
        QStringLiteral("nations.dat"),    QStringLiteral("regions.dat"),      QStringLiteral("template.dat"),
        QStringLiteral("tactic_templates.dat"), QStringLiteral("tactics.dat"), QStringLiteral("player_roles.dat"),
        QStringLiteral("injuries.dat"),   QStringLiteral("world.dat"),        QStringLiteral("names.dat")};
    return files;
}

QString openingDayQuickStartFolder()
{
    const QString customData = baseFolder(DUDA_CUST_DATA);
    // An empty path must be returned as such: QDir takes an empty path for the current directory,
    // so filePath would give a relative path that looks usable.
    if (customData.isEmpty())
        return QString();
    return QDir(customData).filePath(QStringLiteral("quickstart_games/OpeningDay.quick"));
}

QString historicalQuickStartFolder()
{
    const QString customData = baseFolder(DUDA_CUST_DATA);
    if (customData.isEmpty())
        return QString();
    return QDir(customData).filePath(QStringLiteral("quickstart_games/Historical.quick"));
}

bool isHistoricalDatabaseFolder(const QString& folderName)
{
    // Compares a bare folder name, in either case: "historical.QUICK" matches, a full path ending
    // in it does not.
    return folderName.compare(QStringLiteral("Historical.quick"), Qt::CaseInsensitive) == 0;
}

BaseWorldImport importBaseWorld(const QString& quickStartFolder, ProgressSink& progress)
{
    BaseWorldImport result;
    const QDir folder(quickStartFolder);
    progress.open(18);
    progress.update(1, tr("Copy Files ..."));
    // Runs ahead of the presence check, so an import refused for missing files also leaves the
    // lists empty.
    emptyBaseLists();

    // Also drops what earlier files already filled in: when tactics.dat is damaged, the continents
    // read before it go too. The missing file names stay in the result, and ok keeps its default
    // of false.
    auto fail = [&](const QString& error) {
        emptyBaseLists();
        result.error = error;
        progress.close();
        return result;
    };

    // The loop does not stop at the first gap, so the message can name them all, as in
    // "cities.dat, names.dat". An empty folder path counts each file as missing rather than
    // looking in the current directory.
    for (const QString& name : baseWorldFiles())
        if (quickStartFolder.isEmpty() || !QFileInfo(folder.filePath(name)).isFile())
            result.missingFiles.append(name);
    if (!result.missingFiles.isEmpty())
        return fail(tr("The base world is incomplete: %1 missing.").arg(result.missingFiles.join(QStringLiteral(", "))));

    int worldYear = 0;
    const QList<BaseFile> files = {
        {QStringLiteral("continents.dat"), 4, "Load Continents ...", [](QDataStream& i) { return readContinentsFile(i, g_ContinentList); }},
        {QStringLiteral("cities.dat"), 5, "Load Cities ...", [](QDataStream& i) { return readCitiesFile(i, g_CityList); }},
        {QStringLiteral("states.dat"), 6, "Load States ...", [](QDataStream& i) { return readStatesFile(i, g_StateList); }},
        {QStringLiteral("nations.dat"), 7, "Load Nations ...", [](QDataStream& i) {
             if (!readNationsFile(i, g_NationList))
                 return false;
             for (Nation* nation : qAsConst(g_NationList))
                 if (nation)
                     nation->LoadFlag();  // a missing flag leaves the nation without one
             return true;
         }},
        {QStringLiteral("regions.dat"), 7, "Load Regions ...", [](QDataStream& i) { return readRegionsFile(i, g_RegionList, &g_iRegionFileVersion); }},
        {QStringLiteral("template.dat"), 8, "Load Templates ...", [](QDataStream& i) { return readPlayerTemplatesFile(i, g_PlayerTemplateList, &g_iTemplateFileVersion); }},
        {QStringLiteral("tactic_templates.dat"), 8, "Load Tactic Templates ...", [](QDataStream& i) { return readTacticTemplatesFile(i, g_TacticTemplateList); }},
        {QStringLiteral("tactics.dat"), 9, "Load Tactics ...", [](QDataStream& i) { return readTacticsFile(i, g_TacticList); }},
        {QStringLiteral("player_roles.dat"), 10, "Load Player Roles ...", [](QDataStream& i) { return readPlayerRolesFile(i, g_PlayerRoleList, &g_iPlayerRoleFileVersion); }},
        {QStringLiteral("injuries.dat"), 10, "Load Injuries ...", [](QDataStream& i) { return readInjuryTypes(i, g_InjuryTypeList, &g_iInjuryFileVersion); }},
        {QStringLiteral("world.dat"), 0, "", [&worldYear](QDataStream& i) { return readWorldYear(i, worldYear); }},
        {QStringLiteral("names.dat"), 17, "Import Names ...", [](QDataStream& i) { return loadNameTable(i); }},
    };

    for (const BaseFile& f : files) {
        if (f.step > 0)
            progress.update(f.step, tr(f.text));
        QFile file(folder.filePath(f.name));
        if (!file.open(QIODevice::ReadOnly))
            return fail(tr("The base world cannot be read: %1 cannot be opened.").arg(f.name));
        QDataStream in(&file);
        if (f.name == QStringLiteral("continents.dat")) {
            // A folder of another data version is refused before anything is read.
            QString version;
            in >> version;
            // A differing text that isDataVersionText accepts is reported as a wrong version;
            // other mismatches, such as a text garbled by a broken file, fall through to the
            // damage message below.
            if (version != g_DataVersion && isDataVersionText(version))
                return fail(tr("Invalid Database Version!"));
            if (version != g_DataVersion)
                return fail(tr("The base world is damaged: %1 could not be read.").arg(f.name));
            // Rewinds past the version text just read, so that the continents reader gets the file
            // from its first byte.
            in.device()->seek(0);
        }
        // A reader's success is not enough: the stream must still be good, and bytes left over
        // count as damage, which catches a file whose layout differs from what the reader expects.
        const bool read = f.read(in) && streamOk(in);
        // Only the head of world.dat belongs to the base world.
        if (!read || (f.name != QStringLiteral("world.dat") && !in.atEnd()))
            return fail(tr("The base world is damaged: %1 could not be read.").arg(f.name));
    }

    // Keeps just the year of the file's date: 1 October 2023 becomes 15 August 2023. Without a
    // world state the date is skipped and the import still succeeds.
    if (g_WorldState)
        g_WorldState->current_date = QDate(worldYear, 8, 15);
    progress.close();
    result.ok = true;
    return result;
}
