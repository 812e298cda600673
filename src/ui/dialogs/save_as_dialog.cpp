// SaveAsDialog: the name check, the copy of the old folder's files, pictures, messages and sounds, and the save.
#include "ui/dialogs/save_as_dialog.h"

#include "app/navigation/dialog_request.h"
#include "commands/game_commands.h"
#include "database/database.h"
#include "database/game_folder.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "platform/folder_lock.h"
#include "sim/continue_driver.h"
#include "ui/drop_shadow.h"
#include "ui/widgets/text_inputs.h"
#include "foundation/settings.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>

namespace {

struct PictureFolder
{
    const char* folder;
    int parts;
    const char* text;
};

const PictureFolder kPictureFolders[] = {
    {"logo_teams", 4, QT_TRANSLATE_NOOP("SaveAsDialog", "Copy Team Logos ...")},
    {"logo_leagues", 4, QT_TRANSLATE_NOOP("SaveAsDialog", "Copy League Logos ...")},
    {"logo_tournaments", 4, QT_TRANSLATE_NOOP("SaveAsDialog", "Copy Tournament Logos ...")},
    {"screen_backgrounds", 4, QT_TRANSLATE_NOOP("SaveAsDialog", "Copy Screen Backgrounds ...")},
    {"helmet_pics", 4, QT_TRANSLATE_NOOP("SaveAsDialog", "Copy Helmet Pics ...")},
    {"jersey_pics", 4, QT_TRANSLATE_NOOP("SaveAsDialog", "Copy Jersey Pics ...")},
    {"arena_background", 4, QT_TRANSLATE_NOOP("SaveAsDialog", "Copy Arena Pics ...")},
    {"award_pics", 4, QT_TRANSLATE_NOOP("SaveAsDialog", "Copy Award Pics ...")},
    {"trophy_pics", 4, QT_TRANSLATE_NOOP("SaveAsDialog", "Copy Trophy Pics ...")},
    {"player_pics", 20, QT_TRANSLATE_NOOP("SaveAsDialog", "Copy Player Pics ...")},
    {"personnel_pics", 20, QT_TRANSLATE_NOOP("SaveAsDialog", "Copy Personnel Pics ...")},
};

// The folders made in the new game's "graphics" folder, in the order they are made.
const char* const kGraphicsFolders[] = {"logo_teams",  "logo_leagues", "logo_tournaments", "screen_backgrounds",
                                        "player_pics", "personnel_pics", "jersey_pics", "helmet_pics",
                                        "arena_background", "award_pics", "trophy_pics"};

}  // namespace

SaveAsDialog::SaveAsDialog(QWidget* parent, QString title, QString text, QString ok_button, QString cancel_button,
                           QString savedGamesFolder)
    : BaseDialog(parent, 600, 200, title, text, ok_button, cancel_button, QString(), 0),
      m_savedGames(savedGamesFolder.isEmpty() ? baseFolder(DUDA_SAVEDGAMES) : savedGamesFolder)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    auto* spacer = new QLabel(m_panel);
    spacer->setObjectName(QStringLiteral("dialog_header"));
    spacer->setGeometry(20, 17, 120, 33);
    auto* caption = new QLabel(tr("New Save Name"), m_panel);
    caption->setObjectName(QStringLiteral("panel_profile_label"));
    caption->setGeometry(25, 75, 275, 20);
    m_pNameEdit = new LineEditYellow(m_panel);
    m_pNameEdit->setObjectName(QStringLiteral("dialog_header"));
    m_pNameEdit->setGeometry(300, 75, 275, 20);
    m_pNameEdit->setText(g_DATABASE && g_DATABASE->m_bGameLoaded ? g_DATABASE->m_sGameName
                                                                  : QStringLiteral("New Game"));
    connect(m_pNameEdit, &LineEditYellow::returnPressed, this, &SaveAsDialog::okReactionSlot);
    m_pNameEdit->setFocus();
}

void SaveAsDialog::cancelReactionSlot()
{
    if (m_bCloseDirectly)
        close();
    else
        emit closeDialog();
}

bool SaveAsDialog::copyFiles(const QString& source, const QString& target, int parts, const char* text,
                             bool ownBar)
{
    QStringList files = QDir(source).entryList(QDir::Files, QDir::Name);
    // The old folder's lock file is this program's hold on that folder, no part of the game.
    files.removeOne(DATABASE::GameLockFileName());
    if (ownBar) {
        emit CloseProgressBar();
        emit OpenProgressBar(parts);
    }
    const int stride = qMax(1, files.size() / parts);
    int step = 0;
    for (int i = 0; i < files.size(); ++i) {
        if (i % stride == 0) {
            emit UpdateProgressBar(++step, tr(text));
            pumpProgressEvents();
        }
        if (!QFile::copy(QDir(source).filePath(files.at(i)), QDir(target).filePath(files.at(i))))
            return false;
    }
    return true;
}

void SaveAsDialog::fail(const QString& text, const QString& newFolder)
{
    emit CloseProgressBar();
    if (!newFolder.isEmpty())
        GameFolder::removeGameFolder(newFolder, m_savedGames);
    m_bCloseDirectly = true;
    showMessageDialog(tr("Error!"), text, tr("OK"));
}

void SaveAsDialog::okReactionSlot()
{
    // A run of the continue driver has the world half way through a day: no save then, under any name.
    if (continueRunActive())
        return;
    // The copy is made under a working name and takes the game's name once whole (finishGameWorkFolder below).
    const GameFolder::CreateResult created = GameFolder::createGameWorkFolder(m_pNameEdit->text(), m_savedGames);
    if (!created.ok) {
        fail(tr(created.error.toUtf8().constData()), QString());
        return;
    }
    const QString newName = GameFolder::normaliseGameName(m_pNameEdit->text());
    const QString oldName =
        g_DATABASE && g_DATABASE->m_bGameLoaded ? g_DATABASE->m_sGameName : QStringLiteral("None");
    const QDir oldDir(QDir(m_savedGames).filePath(oldName + QStringLiteral(".lg")));
    // The old folder stays held by this program until the game is saved whole under the new name, and again after
    // a save that fails: no other copy opens it in between.
    platform::FolderLock holdOld;
    if (g_DATABASE && g_DATABASE->m_bGameLoaded && oldDir.exists())
        (void)holdOld.take(oldDir.absolutePath(), DATABASE::GameLockFileName());
    QDir newDir(created.folder);
    const QString copyFailed = tr("The game folder could not be copied!");

    emit OpenProgressBar(4);
    if (!copyFiles(oldDir.path(), newDir.path(), 4, QT_TR_NOOP("Copy Files ..."), false)) {
        fail(copyFailed, created.folder);
        return;
    }
    if (!newDir.mkdir(QStringLiteral("graphics"))) {
        fail(tr("Could not create graphics folder!"), created.folder);
        return;
    }
    const QDir newGraphics(newDir.filePath(QStringLiteral("graphics")));
    for (const char* folder : kGraphicsFolders) {
        if (!QDir(newGraphics).mkdir(QLatin1String(folder))) {
            fail(tr("Could not create %1 folder!").arg(QLatin1String(folder)), created.folder);
            return;
        }
    }
    const QDir oldGraphics(oldDir.filePath(QStringLiteral("graphics")));
    for (const PictureFolder& pictures : kPictureFolders) {
        QString source = oldGraphics.filePath(QLatin1String(pictures.folder));
        if (qstrcmp(pictures.folder, "arena_background") == 0 && !QDir(source).exists())
            source = oldGraphics.filePath(QStringLiteral("arena_backgrounds"));
        if (!copyFiles(source, newGraphics.filePath(QLatin1String(pictures.folder)), pictures.parts, pictures.text,
                       true)) {
            fail(copyFailed, created.folder);
            return;
        }
    }
    if (!newDir.mkdir(QStringLiteral("messages"))) {
        fail(tr("Could not create messages folder!"), created.folder);
        return;
    }
    if (!copyFiles(oldDir.filePath(QStringLiteral("messages")), newDir.filePath(QStringLiteral("messages")), 10,
                   QT_TR_NOOP("Copy Messages ..."), true)) {
        fail(copyFailed, created.folder);
        return;
    }
    if (!newDir.mkdir(QStringLiteral("sounds"))) {
        fail(tr("Could not create sounds folder!"), created.folder);
        return;
    }
    const QDir newSounds(newDir.filePath(QStringLiteral("sounds")));
    for (const char* folder : {"background_sounds", "goal_horns"}) {
        if (!QDir(newSounds).mkdir(QLatin1String(folder))) {
            fail(tr("Could not create %1 folder!").arg(QLatin1String(folder)), created.folder);
            return;
        }
    }
    if (!copyFiles(oldDir.filePath(QStringLiteral("sounds/background_sounds")),
                   newSounds.filePath(QStringLiteral("background_sounds")), 4,
                   QT_TR_NOOP("Copy Background Sounds ..."), true) ||
        !copyFiles(oldDir.filePath(QStringLiteral("sounds/goal_horns")), newSounds.filePath(QStringLiteral("goal_horns")),
                   4, QT_TR_NOOP("Copy Goal Horns ..."), true)) {
        fail(copyFailed, created.folder);
        return;
    }
    QString gameFolder;
    QString error;
    if (!GameFolder::finishGameWorkFolder(created, m_savedGames, &gameFolder, &error)) {
        fail(tr(error.toUtf8().constData()), created.folder);
        return;
    }
    emit UpdateProgressBar(14, tr("Load Data ..."));
    QCoreApplication::processEvents();

    if (g_DATABASE) {
        const QString previousName = g_DATABASE->m_sGameName;
        const QString previousFolder = g_DATABASE->m_sGameFolder;
        const CommandResult renamed = commands::renameGame(newName, newName + QStringLiteral(".lg"));
        if (!renamed) {
            fail(renamed.reason, gameFolder);
            return;
        }
        emit CloseProgressBar();
        emit OpenProgressBar(15);
        if (!g_DATABASE->SaveGame()) {
            // The game goes on in its old folder, which still holds its last save; the old folder is held by this
            // program throughout (holdOld), so its lock cannot be refused.
            const QString reason = g_DATABASE->LastError();
            const CommandResult back = commands::renameGame(previousName, previousFolder);
            const QString text = reason.isEmpty() ? tr("The game could not be saved.") : reason;
            // A game that could not go back stays on the new folder, which holds the copy of its last save.
            if (!back)
                fail(text + QLatin1Char(' ') + back.reason, QString());
            else
                fail(text, gameFolder);
            return;
        }
    }
    if (g_CSettings)
        g_CSettings->last_game = newName + QStringLiteral(".lg");
    emit CloseProgressBar();
    emit ReloadUpperArea();
    if (m_bCloseDirectly)
        close();
    else
        emit closeDialog();
}
