// Reading and writing "storylines.dat", and filling the storyline engine from it or from the XML folder.
#include "database/storyline_file.h"

#include "foundation/file_utils.h"
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "foundation/stream_utils.h"
#include "news/storyline.h"

#include <QtCore/QDataStream>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>

namespace {

const QString kFileName = QStringLiteral("storylines.dat");
const QString kTraceFunction = QStringLiteral("load_storylines");

bool fileFailure(const QString& problem)
{
    if (g_trace_mode)
        writeTraceLine(problem, kTraceFunction);
    return false;
}

// Ascending usage; storylines of equal usage get a fair random order from the game's generator.
void orderByUsage(QList<STORYLINE*>& list)
{
    std::stable_sort(list.begin(), list.end(), [](const STORYLINE* a, const STORYLINE* b) {
        return a->total_usage_counter < b->total_usage_counter;
    });
    int start = 0;
    while (start < list.size()) {
        int end = start + 1;
        while (end < list.size() && list.at(end)->total_usage_counter == list.at(start)->total_usage_counter)
            ++end;
        for (int i = end - 1; i > start; --i) {
            const int span = i - start + 1;
            const int j = start + std::min(span - 1, int(g_Random.randScaled(span)));
            list.swapItemsAt(i, j);
        }
        start = end;
    }
}

// Reads the whole file into `read` and `chances`; false, with a trace line, for a damaged file.
bool readFile(QDataStream& in, QList<STORYLINE*>& read, int32_t (&chances)[kStorylineEventCount], int& chanceCount,
              int32_t& version)
{
    in >> version;
    if (streamOk(in) && (version < kImportedStorylinesVersion || version > kSavedStorylinesVersion))
        return fileFailure(QStringLiteral("storylines.dat: version %1 is not known").arg(version));
    const int32_t count = readCount(in, 40);
    if (!streamOk(in))
        return fileFailure(QStringLiteral("storylines.dat: the storyline count is damaged"));
    for (int32_t i = 0; i < count; ++i) {
        auto* storyline = new STORYLINE;
        read.append(storyline);
        storyline->Load(in);
        if (!streamOk(in))
            return fileFailure(QStringLiteral("storylines.dat: storyline %1 of %2 is damaged or cut short").arg(i).arg(count));
    }
    chanceCount = readCount(in, 8);
    for (int32_t i = 0; i < chanceCount && streamOk(in); ++i) {
        int32_t event = 0;
        int32_t chance = 0;
        in >> event >> chance;
        if (!streamOk(in))
            break;
        if (event < 0 || event >= kStorylineEventCount)
            continue;
        chances[event] = (chance < 0 || chance > 9999) ? 5000 : chance;
    }
    if (!streamOk(in))
        return fileFailure(QStringLiteral("storylines.dat: the event chances are damaged or cut short"));
    return true;
}

}  // namespace

bool writeStorylines(const STORYLINE_ENGINE& engine, QDataStream& out, int32_t version)
{
    int32_t written = 0;
    for (const STORYLINE* storyline : engine.storylines) {
        if (storyline && !storyline->disabled)
            ++written;
    }
    out << version << written;
    for (const STORYLINE* storyline : engine.storylines) {
        if (storyline && !storyline->disabled)
            storyline->Save(out);
    }
    out << int32_t(kStorylineEventCount);
    for (int32_t event = 0; event < kStorylineEventCount; ++event)
        out << event << engine.chances[event];
    return streamOk(out);
}

bool saveStorylinesFile(const STORYLINE_ENGINE& engine, const QString& gameDir)
{
    if (gameDir.isEmpty())
        return false;
    // Made whole in memory first: a write that fails anywhere, its last buffer too, leaves the file the game had.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    const QString path = QDir(gameDir).filePath(kFileName);
    if (!writeStorylines(engine, out, kImportedStorylinesVersion) || !writeFileWhole(path, bytes))
        return fileFailure(QStringLiteral("storylines.dat: %1 could not be written").arg(path));
    return true;
}

namespace {

// The storyline files of the program's own copy that the folder (empty: no folder) lacks, one line each.
QStringList missingStorylineFiles(const QString& folder)
{
    QStringList missing;
    const QString shipped = defaultDataFolder().isEmpty() ? QString()
                                                            : QDir(defaultDataFolder()).filePath(QStringLiteral("storylines"));
    if (shipped.isEmpty() || (!folder.isEmpty() && QDir(shipped).absolutePath() == QDir(folder).absolutePath()))
        return missing;
    const QStringList files = QDir(shipped).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    for (const QString& name : files)
        if (folder.isEmpty() || !QFileInfo::exists(QDir(folder).filePath(name)))
            missing.append(QObject::tr("The storyline file %1 is missing.").arg(name));
    return missing;
}

}  // namespace

void mendStorylinesFromDefaultData(STORYLINE_ENGINE& engine, const QString& folder)
{
    if (engine.import_errors.isEmpty())
        return;
    const QString shipped = defaultDataFolder().isEmpty() ? QString()
                                                            : QDir(defaultDataFolder()).filePath(QStringLiteral("storylines"));
    if (shipped.isEmpty() || !QDir(shipped).exists() || QDir(shipped).absolutePath() == QDir(folder).absolutePath())
        return;
    // The last good copy is the program's own: every storyline of the default data instead of a part of the user's.
    const QStringList damaged = engine.import_errors;
    engine.ClearStorylines();
    engine.import_errors.clear();
    engine.ImportStorylines(shipped);
    if (engine.import_errors.isEmpty()) {
        engine.import_errors = damaged;
        engine.import_errors.append(QObject::tr("The program's own copy of the storylines is used."));
    } else {
        engine.import_errors = damaged + engine.import_errors;
    }
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("the storylines were read from the default data"), kTraceFunction);
}

namespace {

// Reads the game's file into the engine; false, with a trace line and nothing of it kept, when it cannot be read.
bool readStorylinesFile(STORYLINE_ENGINE& engine, const QString& path, int& chanceCount, int32_t& version)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fileFailure(QStringLiteral("storylines.dat: the file cannot be opened"));
    if (file.size() == 0)
        return fileFailure(
            QStringLiteral("Could not load file. It exists but does not contain any data (file size = 0 bytes)."));
    QDataStream in(&file);
    QList<STORYLINE*> read;
    int32_t chances[kStorylineEventCount];
    std::copy(std::begin(engine.chances), std::end(engine.chances), std::begin(chances));
    if (!readFile(in, read, chances, chanceCount, version)) {
        qDeleteAll(read);
        chanceCount = 0;
        version = kImportedStorylinesVersion;
        return false;
    }
    engine.storylines.append(read);
    std::copy(std::begin(chances), std::end(chances), std::begin(engine.chances));
    return true;
}

// The user's words for a game file that could not be read; the damaged file is moved to "storylines.dat.damaged"
// when the folder may be written, so that the fresh file written in its place does not take its bytes. keptAside
// tells whether it was moved.
QString setDamagedFileAside(const QString& path, bool folderReadOnly, bool& keptAside)
{
    QString told = QObject::tr("The game's storylines (%1) could not be read: the storylines are read afresh from "
                               "the storyline files.")
                       .arg(kFileName);
    const QString kept = folderReadOnly ? QString() : keepDamagedFile(path, true);
    keptAside = !kept.isEmpty();
    if (keptAside)
        told += QLatin1Char(' ') + QObject::tr("The damaged file is kept as %1.").arg(QFileInfo(kept).fileName());
    return told;
}

}  // namespace

bool loadStorylines(STORYLINE_ENGINE* engine, const QString& gameDir, bool storylinesOn, bool folderReadOnly)
{
    if (!engine)
        return false;
    engine->ClearStorylines();
    // What an earlier import met is no news of this load.
    engine->import_errors.clear();
    if (!storylinesOn)
        return true;
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("Loading storylines"), kTraceFunction);

    int chanceCount = 0;
    int32_t version = kImportedStorylinesVersion;
    const QString path = gameDir.isEmpty() ? QString() : QDir(gameDir).filePath(kFileName);
    bool exists = !path.isEmpty() && QFile::exists(path);
    QString damaged;
    bool keptAside = true;
    if (exists && !readStorylinesFile(*engine, path, chanceCount, version)) {
        // A damaged file would leave the game without storylines at every later load (a save writes the file only
        // for a game that has some): the storylines are imported as for a game without the file, and the user
        // is told.
        damaged = setDamagedFileAside(path, folderReadOnly, keptAside);
        exists = false;
    }
    // The fresh file goes only where nothing is lost by it.
    const QString writeTo = folderReadOnly || !keptAside ? QString() : gameDir;
    if (!exists || chanceCount == 0) {
        const QString custom = baseFolder(DUDA_CUST_DATA);
        QDir folder(custom);
        if (!custom.isEmpty()) {
            const bool present = folder.cd(QStringLiteral("storylines"));
            engine->import_errors.clear();
            if (present)
                engine->ImportStorylines(folder.absolutePath());
            // A storyline file of the program's own copy that the user's folder lacks is missing data, told
            // as a damaged one is; the program's copy then stands in.
            engine->import_errors.append(missingStorylineFiles(present ? folder.absolutePath() : QString()));
            mendStorylinesFromDefaultData(*engine, present ? folder.absolutePath() : QString());
            if (engine->storylines.isEmpty() && engine->import_errors.isEmpty())
                engine->import_errors.append(
                    QObject::tr("The storyline files are missing: the game has no storylines."));
            if (present || !engine->storylines.isEmpty())
                saveStorylinesFile(*engine, writeTo);
        }
    }
    if (!damaged.isEmpty())
        engine->import_errors.prepend(damaged);
    engine->ValidateStorylines();
    // A saved game's file holds the storylines in the order the game left them: ordering them again would draw
    // and reshuffle, and the reloaded game would pick other storylines than the one played on.
    if (!exists || chanceCount == 0 || version != kSavedStorylinesVersion)
        orderByUsage(engine->storylines);
    return true;
}
