// Saving the open world as a quick start: its world files, pictures and sounds made whole in a staging folder that
// takes the quick start's name last.
#include "database/database.h"

#include "database/game_folder.h"
#include "database/game_folder_layout.h"
#include "database/load_checks.h"
#include "database/world_files.h"
#include "foundation/file_utils.h"
#include "foundation/folder_copy.h"
#include "foundation/globals.h"
#include "foundation/settings.h"
#include "foundation/settings_file.h"
#include "foundation/stream_utils.h"
#include "platform/durable_files.h"
#include "world/game_settings.h"
#include "world/save_slot_index.h"

#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <functional>
#include <optional>

namespace {

// Copies the files of one folder (`path` inside the two roots) into the other; files already there are kept
// (QFile::copy never replaces). Answers the path of the first file that is neither copied nor there (empty: all
// are), which `fault`, when set, may also refuse by that path.
QString copyFiles(const QDir& fromRoot, const QDir& toRoot, const QString& path,
                  const std::function<bool(const QString&)>& fault)
{
    const QDir from(fromRoot.filePath(path));
    if (!from.exists())
        return QString();
    for (const QString& name : from.entryList(QDir::Files, QDir::Name)) {
        const QString file = path + QLatin1Char('/') + name;
        const QString target = toRoot.filePath(file);
        const bool copied = (!fault || fault(file)) && (QFile::copy(from.filePath(name), target) ||
                                                         QFileInfo(target).isFile());
        if (!copied)
            return file;
    }
    return QString();
}


// Clears what a quick-start save of this name that stopped half-way left in the quick-start folder: the staging
// folder goes; a folder set aside while the new quick start took its place comes back when the place is empty (the
// new one never took it), and goes when the new one did. False when one of them cannot be cleared.
bool clearQuickStartWork(QDir& base, const QString& folderName, const QString& stagingName, const QString& asideName)
{
    if (base.exists(asideName)) {
        const bool restored = !base.exists(folderName) && base.rename(asideName, folderName);
        if (!restored && !QDir(base.filePath(asideName)).removeRecursively())
            return false;
    }
    return !base.exists(stagingName) || QDir(base.filePath(stagingName)).removeRecursively();
}

}  // namespace

bool DATABASE::SaveQuickStart(const QString& name, const QString& description, const QStringList& leftOut)
{
    m_sLastError.clear();
    // The name becomes a folder name inside the quick-start folder: nothing that leads out of it, nothing the
    // start would refuse to open.
    const QString nameReason = GameFolder::checkQuickStartName(name);
    if (!nameReason.isEmpty()) {
        m_sLastError = tr(nameReason.toUtf8().constData());
        return false;
    }
    const QString folderName = name + QStringLiteral(".quick");
    {
        QString fileName;
        QString problem;
        if (!checkLoadedWorld(false, fileName, problem)) {
            m_sLastError = tr("The quickstart could not be saved: %1: %2.").arg(fileName, problem);
            return false;
        }
    }
    const QString customData = baseFolder(DUDA_CUST_DATA);
    QDir base(customData);
    if (customData.isEmpty() || !base.mkpath(QLatin1String(GameFolderLayout::kQuickStarts)) ||
        !base.cd(QLatin1String(GameFolderLayout::kQuickStarts))) {
        m_sLastError = tr("The quickstart folder cannot be made.");
        return false;
    }
    // The quick start is made whole in a staging folder and takes its name last: whenever the save stops, there is
    // either no quick start of that name or a complete one.
    const QString stagingName = GameFolder::quickStartStagingFolderName(name);
    const QString asideName = GameFolder::quickStartAsideFolderName(name);
    if (!clearQuickStartWork(base, folderName, stagingName, asideName)) {
        m_sLastError = tr("The quickstart could not be saved: %1 left by an earlier save cannot be removed.")
                           .arg(QDir::toNativeSeparators(base.filePath(stagingName)));
        return false;
    }
    if (base.exists(folderName + QStringLiteral("/players.dat"))) {
        m_sLastError = tr("This quickstart name already exists!");
        return false;
    }
    emit OpenProgressBar(18);
    progress(1, tr("Copy Graphics"));
    if (!base.mkdir(stagingName)) {
        m_sLastError = tr("The quickstart folder cannot be made.");
        return false;
    }
    QDir quick(base.filePath(stagingName));
    // A save that fails leaves no half quick start behind, and the folder that was there (if any) as it was.
    const auto fail = [this, &quick](const QString& message) {
        m_sLastError = message;
        quick.removeRecursively();
        return false;
    };
    // A folder that stood at the place without a world (an earlier copy of the pictures) keeps its files: they are
    // the new quick start's first ones, and the copies below never replace them.
    const bool hadFolder = base.exists(folderName);
    if (hadFolder) {
        FolderCopyCounts counts;
        if (!copyFolder(base.filePath(folderName), quick.absolutePath(), counts, false, true) || counts.fileErrors > 0 ||
            counts.folderErrors > 0)
            return fail(tr("The quickstart could not be saved: %1 could not be copied.").arg(folderName));
    }
    const QDir source(QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(m_sGameName + QStringLiteral(".lg")));

    // The tournaments' logos, the arenas' pictures and the portraits too: a game started from the quick start shows
    // the pictures the game it was saved from showed.
    // A picture or sound that cannot be copied (a full disk, a file that cannot be read) stops the save as a world
    // file does: the quick start would otherwise be made without it, and said to be saved.
    const auto copyMedia = [&](const QString& path) {
        const QString failed = quick.mkpath(path) ? copyFiles(source, quick, path, m_WriteFault) : path;
        return failed.isEmpty() || fail(tr("The quickstart could not be saved: %1 could not be copied.").arg(failed));
    };
    for (const GameFolderLayout::MediaFolder& pictures : GameFolderLayout::kPictureFolders) {
        if (!copyMedia(GameFolderLayout::picturePath(pictures.name)))
            return false;
        if (&pictures == &GameFolderLayout::kPictureFolders[0])
            progress(2, tr("Copy Graphics"));
    }
    progress(3, tr("Copy Sounds"));
    for (const GameFolderLayout::MediaFolder& sounds : GameFolderLayout::kSoundFolders)
        if (!copyMedia(GameFolderLayout::soundPath(sounds.name)))
            return false;

    // The world files of a saved game without its news and record books, each written whole before it
    // takes its name.
    std::optional<GameSettings> defaults;
    QStringList worldPaths;  // the quick start's world files, synced before it takes its name
    for (const WorldFile& f : worldFiles(WorldFileUse{*this, &settingsToSave(defaults)})) {
        if (f.name == QStringLiteral("messages.dat") || f.name == QStringLiteral("records.dat") ||
            f.name == kStorylinesFileName || f.name == kTextStateFileName || leftOut.contains(f.name))
            continue;
        if (f.saveStep > 0)
            progress(f.saveStep == 1 ? 2 : f.saveStep, tr(f.saveText));
        const QString tmp = quick.filePath(kTmp + f.name);
        QFile file(tmp);
        bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        if (ok) {
            QDataStream out(&file);
            ok = f.write(out) && streamOk(out) && file.flush();
            file.close();
        }
        if (ok && m_WriteFault && !m_WriteFault(f.name))
            ok = false;
        if (!ok || !platform::renameReplacing(tmp, quick.filePath(f.name)))
            return fail(tr("The quickstart could not be saved: %1 could not be written.").arg(f.name));
        worldPaths << quick.filePath(f.name);
    }
    {
        QByteArray info;
        QDataStream out(&info, QIODevice::WriteOnly);
        out << description << name;
        if (!streamOk(out) || !writeFileWhole(quick.filePath(QStringLiteral("info.dat")), info))
            return fail(tr("The quickstart could not be saved: info.dat could not be written."));
        worldPaths << quick.filePath(QStringLiteral("info.dat"));
    }
    // On the disk before the quick start takes its name: after a power loss the name holds a whole quick start or
    // none, never one whose files the disk had not yet written.
    int unsynced = -1;
    if (!platform::syncFilesOfFolder(worldPaths, unsynced) || !platform::syncFolder(quick.absolutePath()))
        return fail(tr("The quickstart could not be saved: %1 could not be written.")
                        .arg(unsynced >= 0 && unsynced < worldPaths.size() ? QFileInfo(worldPaths.at(unsynced)).fileName()
                                                                           : folderName));
    progress(16, tr("Save Settings ..."));
    // The saved-games index and the program's settings are written as a save writes them. One that cannot be
    // written is told, before the quick start takes its name: a quick start said to be missing is not there.
    if (g_SaveSlotIndex && !WriteIndexEntry())
        return fail(tr("The quickstart could not be saved: %1 could not be written.").arg(kSaveSlotIndexFileName));
    if (g_CSettings && !writeSettingsFile())
        return fail(tr("The quickstart could not be saved: %1 could not be written.").arg(QStringLiteral("settings.dat")));

    // The folder that stood at the place waits aside while the new quick start takes its name, and comes back if
    // the new one cannot.
    if (hadFolder && !base.rename(folderName, asideName))
        return fail(tr("The quickstart could not be saved: %1 cannot be replaced.").arg(folderName));
    if (!base.rename(stagingName, folderName)) {
        if (hadFolder)
            base.rename(asideName, folderName);
        return fail(tr("The quickstart could not be saved: %1 could not be written.").arg(folderName));
    }
    if (hadFolder)
        QDir(base.filePath(asideName)).removeRecursively();  // a folder left here goes at the next save of the name
    (void)platform::syncFolder(base.absolutePath());  // the new name itself; a failure here leaves it whole all the same
    return true;
}

