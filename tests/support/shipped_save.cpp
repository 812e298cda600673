// The run's shared save of the shipped world: made once, copied into a test's saved games and opened there.
#include "support/shipped_save.h"

#include "app/start/game_loading.h"
#include "database/database.h"
#include "foundation/folder_copy.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "support/new_game_workplace.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <cstdlib>
#include <memory>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

namespace rkv_test {

// Makes, keeps and opens one saved game for many tests. Opening runs from openShippedSave through
// placeShippedSave to shippedSaveFolder, which takes the folder named by the environment or has
// makeShippedSave build one. Tests work on a copy in the saved games, so what they change there
// does not reach the shared save. Failures travel back as text, and a failed step stops those
// after it.
QString shippedSaveName()
{
    return QStringLiteral("Opening.lg");
}

namespace {

// Replaces `to` as a whole: it is removed first so that files of an earlier copy do not mix with
// the new ones. The error counts are checked besides the result, so a single file that fails makes
// the copy fail. A failed copy may leave part of the tree behind.
bool copyTree(const QString& from, const QString& to)
{
    QDir(to).removeRecursively();
    if (!QDir().mkpath(to))
        return false;
    FolderCopyCounts counts;
    return copyFolder(from, to, counts, true, true) && counts.fileErrors == 0 && counts.folderErrors == 0;
}

}  // namespace

QString makeShippedSave(const QString& folder, uint32_t seed)
{
    QString error;
    QString saved;
    {
        NewGameWorkplace workplace;
        // QFile::link does not overwrite, so anything already at the quick-start path ends the
        // attempt here.
        if (!QFile::link(QStringLiteral(RKV_OPENING_DAY_DIR), NewGameWorkplace::quickStartFolder()))
            return QStringLiteral("the opening world %1 cannot be placed as the quick start")
                .arg(QStringLiteral(RKV_OPENING_DAY_DIR));
        // Seeded just before the road starts, so that its draws from g_Random begin at the same
        // state for the same seed.
        g_Random.seed(seed);
        RecordingProgressSink progress;
        RecordingUserMessages messages;
        const OpeningGame game = startOpeningGame(progress, messages);
        if (!game.club)
            return QStringLiteral("the new-game road failed: %1").arg(game.error);
        // placeShippedSave hands out this fixed name, so a road that saves under another one is
        // reported here.
        if (game.folderName != shippedSaveName())
            return QStringLiteral("the road saved %1, not %2").arg(game.folderName, shippedSaveName());
        saved = QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(game.folderName);
        // The folder is copied while the workplace's folders still exist; the game itself was saved by the road.
        if (!copyTree(saved, folder))
            error = QStringLiteral("the saved game %1 cannot be copied to %2").arg(saved, folder);
    }
    return error;
}

QString shippedSaveFolder(QString* error)
{
    const char* named = std::getenv("RKV_SHIPPED_SAVE");
    // A variable set to an empty string counts as unset. A named folder that is missing is an
    // error and does not lead to a save made on the spot.
    if (named && *named) {
        const QString folder = QString::fromLocal8Bit(named);
        if (!QDir(folder).exists()) {
            if (error)
                *error = QStringLiteral("the run's shipped-world save %1 is missing: its entry "
                                        "\"shipped_world_save\" did not run or failed")
                             .arg(folder);
            return QString();
        }
        return folder;
    }
    // A binary run by hand: the save is made once for the process.
    static std::unique_ptr<QTemporaryDir> own;
    static QString made;
    static QString failed;
    // `own` is set before the attempt, so a failure is remembered too: later calls return the
    // empty name and the same error without playing the road again.
    if (!own) {
        own = std::make_unique<QTemporaryDir>();
        const QString folder = QDir(own->path()).filePath(shippedSaveName());
        failed = makeShippedSave(folder);
        if (failed.isEmpty())
            made = folder;
    }
    if (made.isEmpty() && error)
        *error = failed;
    return made;
}

QString placeShippedSave(QString* error)
{
    const QString from = shippedSaveFolder(error);
    if (from.isEmpty())
        return QString();
    const QString to = QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(shippedSaveName());
    if (!copyTree(from, to)) {
        if (error)
            *error = QStringLiteral("the shipped-world save cannot be copied to %1").arg(to);
        return QString();
    }
    return shippedSaveName();
}

OpeningGame openShippedSave(ProgressSink& progress, UserMessages& messages)
{
    OpeningGame game;
    const QString folder = placeShippedSave(&game.error);
    if (folder.isEmpty())
        return game;
    if (loadSavedGame(folder, progress, messages) != GameLoadOutcome::Loaded) {
        game.error = QStringLiteral("the shipped-world save %1 does not load").arg(folder);
        return game;
    }
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    if (!manager || !manager->humanManager) {
        game.error = QStringLiteral("the loaded game has no human manager");
        return game;
    }
    // value() gives null for an id outside the list, such as -1 for a manager without a club,
    // where at() would assert.
    game.club = g_TeamList.value(manager->GetTeamId(), nullptr);
    if (!game.club)
        game.error = QStringLiteral("the human manager has no club");
    // Set even when the club is null, so a caller must test `club`, not the folder name, to know
    // whether opening worked.
    game.folderName = folder;
    return game;
}

}  // namespace rkv_test
