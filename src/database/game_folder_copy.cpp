// Copying a saved game's folder into a new game's folder, and making a game folder's pictures' and sounds' folders.
#include "database/game_folder_copy.h"

#include "database/database.h"
#include "database/game_folder_layout.h"
#include "foundation/progress_sink.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>

namespace GameFolder
{
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("GameFolder", text);
}

template <size_t N>
QString makeMediaFolders(const QDir& game, const char* parent, const GameFolderLayout::MediaFolder (&folders)[N])
{
    QDir dir(game);
    if (!dir.mkdir(QLatin1String(parent)) || !dir.cd(QLatin1String(parent)))
        return tr("Could not create %1 folder!").arg(QLatin1String(parent));
    for (const GameFolderLayout::MediaFolder& folder : folders)
        if (!dir.mkdir(QLatin1String(folder.name)))
            return tr("Could not create %1 folder!").arg(QLatin1String(folder.name));
    return QString();
}

// Copies the files directly in `source` into `target`, `parts` progress steps of `text`, a run of their own unless
// `inRun`; a missing source adds nothing. False when a file cannot be copied (QFile::copy never replaces a file).
bool copyFiles(const QString& source, const QString& target, int parts, const char* text, bool inRun,
               ProgressSink& progress)
{
    QStringList files = QDir(source).entryList(QDir::Files, QDir::Name);
    // The old folder's lock file is this program's hold on that folder, no part of the game.
    files.removeOne(DATABASE::GameLockFileName());
    if (!inRun) {
        progress.close();
        progress.open(parts);
    }
    const int stride = qMax(1, files.size() / parts);
    int step = 0;
    for (int i = 0; i < files.size(); ++i) {
        if (i % stride == 0)
            progress.update(++step, tr(text));
        if (!QFile::copy(QDir(source).filePath(files.at(i)), QDir(target).filePath(files.at(i))))
            return false;
    }
    return true;
}

}  // namespace

QString makePictureFolders(const QDir& game)
{
    return makeMediaFolders(game, GameFolderLayout::kGraphics, GameFolderLayout::kPictureFolders);
}

QString makeSoundFolders(const QDir& game)
{
    return makeMediaFolders(game, GameFolderLayout::kSounds, GameFolderLayout::kSoundFolders);
}

QString copyGameFolder(const QDir& from, const QDir& to, ProgressSink& progress)
{
    using namespace GameFolderLayout;
    const QString copyFailed = tr("The game folder could not be copied!");
    if (!copyFiles(from.path(), to.path(), kFilesCopyParts, kFilesCopyText, true, progress))
        return copyFailed;
    // The folders are made first: a plain file of their name among the copied files stops the copy, named.
    QString made = makePictureFolders(to);
    if (!made.isEmpty())
        return made;
    const QDir fromPictures(from.filePath(QLatin1String(kGraphics)));
    const QDir toPictures(to.filePath(QLatin1String(kGraphics)));
    for (const MediaFolder& pictures : kPictureFolders) {
        QString source = fromPictures.filePath(QLatin1String(pictures.name));
        if (qstrcmp(pictures.name, kArenaPictures) == 0 && !QDir(source).exists())
            source = fromPictures.filePath(QLatin1String(kFormerArenaPictures));
        if (!copyFiles(source, toPictures.filePath(QLatin1String(pictures.name)), pictures.copyParts,
                       pictures.copyText, false, progress))
            return copyFailed;
    }
    QDir messages(to);
    if (!messages.mkdir(QLatin1String(kMessages)))
        return tr("Could not create %1 folder!").arg(QLatin1String(kMessages));
    if (!copyFiles(from.filePath(QLatin1String(kMessages)), to.filePath(QLatin1String(kMessages)),
                   kMessagesCopyParts, kMessagesCopyText, false, progress))
        return copyFailed;
    made = makeSoundFolders(to);
    if (!made.isEmpty())
        return made;
    for (const MediaFolder& sounds : kSoundFolders)
        if (!copyFiles(from.filePath(soundPath(sounds.name)), to.filePath(soundPath(sounds.name)), sounds.copyParts,
                       sounds.copyText, false, progress))
            return copyFailed;
    return QString();
}
}  // namespace GameFolder
