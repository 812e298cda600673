// The real main window started offscreen in a temporary program tree of its own, and a saved game opened in it by
// the window's load road, for the reports that drive the window.
#pragma once

#include "scratch_copy.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/dialog_request.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/shell/program_start.h"
#include "app/shell/shell_environment.h"
#include "foundation/command_line.h"
#include "foundation/globals.h"
#include "foundation/settings.h"
#include "foundation/settings_file.h"
#include "services/base_folders.h"
#include "ui/dialogs/load_game_dialog.h"
#include "world/game_settings.h"
#include "world/personal.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSize>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <memory>

#ifndef RKV_PROGRAM_DIR
#error "RKV_PROGRAM_DIR names the build's program folder, with its data and default data"
#endif

namespace {

// The program's start-up in a temporary tree of its own: the built data and default data beside the program, a
// configuration and a documents folder, a 1920 by 1080 screen.
class ProgramTree
{
public:
    ProgramTree()
    {
        root = m_dir.path();
        const QString app = root + QStringLiteral("/Rinkvale");
        QDir().mkpath(app);
        const QString built = QStringLiteral(RKV_PROGRAM_DIR);
        QFile::link(built + QStringLiteral("/data"), app + QStringLiteral("/data"));
        const QString target = app + QStringLiteral("/default_data");
        QDir().mkpath(target);
        const QDir shipped(built + QStringLiteral("/default_data"));
        for (const QString& name : shipped.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QFile::link(shipped.filePath(name), target + QLatin1Char('/') + name);
        for (const QString& name : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(name), target + QLatin1Char('/') + name);
        ShellEnvironment& environment = shellEnvironment();
        environment.programFolder = app;
        environment.configRoot = root + QStringLiteral("/config");
        environment.documents = root + QStringLiteral("/Documents");
        environment.screenGeometry = [] { return QRect(0, 0, 1920, 1080); };
        environment.availableGeometry = [] { return QRect(0, 0, 1920, 1040); };
    }
    // The window size a player chose in the settings screen ("1440 * 900" is the one a 1920 by 1080 screen
    // gives without a choice), written into the tree's settings file before start().
    bool chooseWindowSize(const QSize& size)
    {
        ShellEnvironment& environment = shellEnvironment();
        setUpProgramFolders(environment.programFolder);
        setUpPreferencesFolder(environment.configRoot);
        CSettings* before = g_CSettings;
        CSettings chosen;
        chosen.window_size = QStringLiteral("%1 * %2").arg(size.width()).arg(size.height());
        g_CSettings = &chosen;
        const bool written = writeSettingsFile();
        g_CSettings = before;
        return written;
    }
    Main* start()
    {
        applyCommandLineSwitches(readCommandLineSwitches({QStringLiteral("rinkvale"), QStringLiteral("nofacegen")}));
        configureApplication(*qApp);
        window = std::make_unique<Main>();
        window->show();
        window->init();
        QCoreApplication::processEvents();
        return window.get();
    }
    void stop()
    {
        if (!window)
            return;
        g_bCloseConfirmed = true;
        window->close();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString root;
    std::unique_ptr<Main> window;

private:
    QTemporaryDir m_dir;
};

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

bool copyTree(const QString& from, const QString& to)
{
    QDir(to).removeRecursively();
    return rkv_bench::copyFolderBytes(from, to);
}

// Copies the save into a folder of its own in the program's saved games folder (the load saves the open game into
// its folder first) and returns the folder's name; empty when it cannot be copied.
QString copySave(const QString& save)
{
    static int loads = 0;
    const QString name = QStringLiteral("Run%1.lg").arg(++loads);
    return copyTree(save, QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(name)) ? name : QString();
}

// Opens the copied save `name` by the window's load road, the manager letting the computer run his club and asking
// not to be disturbed (as the headless season report's user), no autosave. False when it does not open.
bool openCopiedSave(BaseScreen* base, const QString& name)
{
    if (name.isEmpty())
        return false;
    if (base->currentDialog())
        base->closeDialog();
    base->openDialog(DialogRequest::loadGame());
    auto* dialog = qobject_cast<LoadGameDialog*>(base->currentDialog());
    if (!dialog)
        return false;
    emit dialog->closeLoadGameDialog(name);
    settle();
    CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    if (!manager || !g_GameSettings || !g_WorldState)
        return false;
    manager->coachGames = false;
    manager->aiLineups = manager->aiRosterMoves = manager->aiTransactions = manager->aiTrades = true;
    manager->aiTactics = manager->aiDraft = manager->aiScouting = manager->aiTraining = true;
    manager->doNotDisturb = true;
    g_GameSettings->autosave_frequency = 4;  // never
    return true;
}

// Copies the save and opens the copy (copySave, openCopiedSave).
[[maybe_unused]] bool openSave(BaseScreen* base, const QString& save) { return openCopiedSave(base, copySave(save)); }

}  // namespace
