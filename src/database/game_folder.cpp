// Game names, and creating, filling and removing a new game's folder.
#include "database/game_folder.h"
#include "database/game_folder_layout.h"

#include "database/database.h"
#include "foundation/file_utils.h"
#include "foundation/folder_copy.h"
#include "foundation/text_checks.h"
#include "foundation/trace_log.h"
#include "platform/durable_files.h"
#include "platform/folder_lock.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>

namespace GameFolder
{
QString normaliseGameName(const QString& typed)
{
    return typed.simplified();
}

namespace
{
// The words of a refusal and the extension the name's folder gets.
struct NameKind
{
    const char* invalid;
    const char* noun;
    const char* suffix;
};
const NameKind kGameName = {"Invalid Game Name!", "game name", ".lg"};
const NameKind kQuickStartName = {"Invalid Quickstart Name!", "quickstart name", ".quick"};

// How many characters of the name, from its start, fit a folder name with the extension.
int fittingCharacters(const QString& name, const QString& suffix)
{
    int bytes = suffix.toUtf8().size();
    int count = 0;
    for (int i = 0; i < name.size();) {
        const int units = name.at(i).isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
        bytes += name.mid(i, units).toUtf8().size();
        if (bytes > kMaxFolderNameBytes)
            break;
        ++count;
        i += units;
    }
    return count;
}

bool isAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() > 0x7f)
            return false;
    return true;
}

// Empty when the name makes a folder the folder check takes and the saved-games list shows; else the reason.
QString nameProblem(const QString& normalised, const NameKind& kind, int maxCharacters = -1)
{
    const QString invalid = QLatin1String(kind.invalid);
    const QString noun = QLatin1String(kind.noun);
    if (normalised.isEmpty())
        return invalid;
    // The user is told what to change, not only that the name was refused.
    const QString leadsOut = invalid + QStringLiteral(" A %1 may not contain / \\ .. or control characters.").arg(noun);
    if (normalised.contains(QLatin1Char('/')) || normalised.contains(QLatin1Char('\\')) ||
        normalised.contains(QStringLiteral("..")))
        return leadsOut;
    for (QChar c : normalised)
        if (c.category() == QChar::Other_Control)
            return leadsOut;
    // A name the saved-games list would show as another (reversed by a direction control, empty, boxes).
    const QString shown = nameDisplayProblem(normalised, noun);
    if (!shown.isEmpty())
        return invalid + QLatin1Char(' ') + shown;
    if (normalised.contains(QLatin1Char(':')))
        return invalid + QStringLiteral(" A %1 may not contain a colon (:).").arg(noun);
    if (normalised.endsWith(QLatin1Char('.')) || normalised.endsWith(QLatin1Char(' ')))
        return invalid + QStringLiteral(" A %1 may not end in a dot or a blank.").arg(noun);
    // A folder whose name begins with a dot is hidden: the lists of saved games would never show it.
    if (normalised.startsWith(QLatin1Char('.')))
        return invalid + QStringLiteral(" A %1 may not begin with a dot.").arg(noun);
    if (maxCharacters >= 0 && normalised.size() > maxCharacters)
        return invalid + QStringLiteral(" A %1 may have at most %2 characters.").arg(noun).arg(maxCharacters);
    const QString suffix = QLatin1String(kind.suffix);
    const QString folder = normalised + suffix;
    if (folder.toUtf8().size() > kMaxFolderNameBytes) {
        QString reason = invalid + QStringLiteral(" This %1 may have at most %2 characters.")
                                       .arg(noun).arg(fittingCharacters(normalised, suffix));
        if (!isAscii(normalised))
            reason += QStringLiteral(" Letters outside A to Z take more room in a folder name.");
        return reason;
    }
    if (!isSafeFolderName(folder))
        return invalid + QStringLiteral(" A %1 must make a folder name.").arg(noun);
    return QString();
}
}  // namespace

QString checkGameName(const QString& normalised)
{
    return nameProblem(normalised, kGameName, kMaxGameNameLength);
}

QString checkQuickStartName(const QString& normalised)
{
    return nameProblem(normalised, kQuickStartName);
}

QString quickStartStagingFolderName(const QString& name)
{
    return QLatin1Char('.') + name + QStringLiteral(".new");
}

QString quickStartAsideFolderName(const QString& name)
{
    return QLatin1Char('.') + name + QStringLiteral(".old");
}

bool isQuickStartWorkFolder(const QString& folderName)
{
    return folderName.startsWith(QLatin1Char('.'));
}

QString checkNewGameName(const QString& normalised)
{
    return checkGameName(normalised);
}

namespace {

// The game's folder name for a typed name, refused as the new game dialogs refuse it: a name the rules do not take,
// or one a game already has.
CreateResult checkedGameFolderName(const QString& typed, const QDir& base)
{
    CreateResult result;
    const QString name = normaliseGameName(typed);
    result.error = checkNewGameName(name);
    if (!result.error.isEmpty())
        return result;
    result.name = name + QStringLiteral(".lg");
    if (QFileInfo::exists(QDir::cleanPath(base.absoluteFilePath(result.name))))
        result.error = QStringLiteral("This game name already exists!");
    return result;
}

}  // namespace

CreateResult createGameFolder(const QString& typed, const QString& savedGamesFolder)
{
    QDir base(savedGamesFolder);
    CreateResult result = checkedGameFolderName(typed, base);
    if (!result.error.isEmpty())
        return result;
    result.folder = QDir::cleanPath(base.absoluteFilePath(result.name));
    if (!base.mkpath(QStringLiteral(".")) || !base.mkdir(result.name))
    {
        result.error = QStringLiteral("Could not create game folder!");
        return result;
    }
    result.ok = true;
    return result;
}

QString gameWorkFolderName(const QString& name)
{
    // A digest of the name rather than the name itself: a name of the longest length still gives a folder name.
    return QStringLiteral(".new_game_") +
           QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5).toHex());
}

namespace {

constexpr const char* kWorkFolderPrefix = ".new_game_";

}  // namespace

bool isGameWorkFolder(const QString& folderName)
{
    return folderName.startsWith(QLatin1String(kWorkFolderPrefix)) && !folderName.endsWith(QStringLiteral(".lg"));
}

int removeStaleGameWorkFolders(const QString& savedGamesFolder)
{
    const QDir base(savedGamesFolder);
    int removed = 0;
    for (const QString& name : base.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!isGameWorkFolder(name))
            continue;
        const QString folder = base.absoluteFilePath(name);
        // Without its lock file the folder may have just been made by a copy that takes its lock next.
        if (!QFileInfo(QDir(folder).filePath(DATABASE::GameLockFileName())).isFile())
            continue;
        platform::FolderLock lock;
        if (lock.take(folder, DATABASE::GameLockFileName()) != platform::FolderLock::Outcome::Taken ||
            !lock.tookOverStale() || lock.sharedInProcess())
            continue;
        if (QDir(folder).removeRecursively()) {
            ++removed;
            if (g_trace_mode)
                writeTraceLine(QStringLiteral("GameFolder"), QStringLiteral("removed %1, left by a copy that ended").arg(name));
        }
    }
    return removed;
}

CreateResult createGameWorkFolder(const QString& typed, const QString& savedGamesFolder)
{
    QDir base(savedGamesFolder);
    CreateResult result = checkedGameFolderName(typed, base);
    if (!result.error.isEmpty())
        return result;
    removeStaleGameWorkFolders(savedGamesFolder);
    const QString work = gameWorkFolderName(normaliseGameName(typed));
    result.folder = QDir::cleanPath(base.absoluteFilePath(work));
    // What a stopped copy of this name left is no game: it goes, and the copy starts afresh. One that a running copy
    // of the program fills is its game of this name.
    if (QFileInfo::exists(result.folder)) {
        platform::FolderLock held;
        if (QFileInfo(QDir(result.folder).filePath(DATABASE::GameLockFileName())).isFile() &&
            held.take(result.folder, DATABASE::GameLockFileName()) == platform::FolderLock::Outcome::Held) {
            result.error = QStringLiteral("This game name already exists!");
            return result;
        }
        held.release();
        if (!QDir(result.folder).removeRecursively()) {
            result.error = QStringLiteral("Could not create game folder!");
            return result;
        }
    }
    if (!base.mkpath(QStringLiteral(".")) || !base.mkdir(work)) {
        result.error = QStringLiteral("Could not create game folder!");
        return result;
    }
    // Held from now on: a running program's working folder is never taken for a crashed copy's.
    result.lock = std::make_shared<platform::FolderLock>();
    (void)result.lock->take(result.folder, DATABASE::GameLockFileName());
    result.ok = true;
    return result;
}

namespace
{
// Syncs every file below the working folder, then each of its folders' entries, the working folder's last.
bool syncWorkFolder(const QString& folder)
{
    QStringList files;
    QStringList folders;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isDir() && !info.isSymLink())
            folders << path;
        else if (info.isFile())
            files << path;
    }
    folders << folder;
    int failed = -1;
    if (!platform::syncFilesOfFolder(files, failed))
        return false;
    for (const QString& each : qAsConst(folders))
        if (!platform::syncFolder(each))
            return false;
    return true;
}
}  // namespace

bool finishGameWorkFolder(const CreateResult& work, const QString& savedGamesFolder, QString* gameFolder,
                          QString* error)
{
    QDir base(savedGamesFolder);
    const QString target = QDir::cleanPath(base.absoluteFilePath(work.name));
    auto refuse = [error](const char* text) {
        if (error)
            *error = QLatin1String(text);
        return false;
    };
    // The lock file goes before the sync and the rename: the game's folder holds no lock of the copy's.
    if (work.lock)
        work.lock->release();
    // The rename never replaces a folder: a game made under this name meanwhile (another copy of the program)
    // stays as it is.
    if (!work.ok || QFileInfo::exists(target))
        return refuse("This game name already exists!");
    // On the disk before the copy takes its name: after a power loss the name holds a whole game or none, never one
    // whose pictures or letters the disk had not yet written.
    if (!syncWorkFolder(work.folder))
        return refuse("The copied game could not be written to the disk!");
    if (!base.rename(QFileInfo(work.folder).fileName(), work.name))
        return refuse(QFileInfo::exists(target) ? "This game name already exists!" : "Could not create game folder!");
    (void)platform::syncFolder(base.absolutePath());  // the new name itself; a failure here leaves the game whole
    if (gameFolder)
        *gameFolder = target;
    return true;
}

bool copyQuickStart(const QString& quickStartFolder, const QString& gameFolder, QString* error)
{
    FolderCopyCounts counts;
    if (!copyFolder(quickStartFolder, gameFolder, counts, true, true) || counts.fileErrors > 0 ||
        counts.folderErrors > 0)
    {
        if (error)
            *error = QStringLiteral("Could not open game folder!");
        return false;
    }
    return true;
}

bool holdsAnythingSaved(const QString& gameFolder)
{
    const QDir folder(gameFolder);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (name != DATABASE::GameLockFileName())
            return true;
    // The pictures and sounds the new game was given from the program's own, which no save writes.
    static const QStringList made = {QLatin1String(GameFolderLayout::kGraphics), QLatin1String(GameFolderLayout::kSounds)};
    for (const QString& sub : folder.entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (made.contains(sub))
            continue;
        QDirIterator it(folder.absoluteFilePath(sub), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        if (it.hasNext())
            return true;
    }
    return false;
}

void removeGameFolder(const QString& gameFolder, const QString& savedGamesFolder)
{
    const QString base = QDir::cleanPath(QDir(savedGamesFolder).absolutePath()) + QLatin1Char('/');
    const QString folder = QDir::cleanPath(QDir(gameFolder).absolutePath());
    if (!folder.startsWith(base) || folder.size() <= base.size())
        return;
    QDir(folder).removeRecursively();
}
}
