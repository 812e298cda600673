// What the shell asks of the machine it runs on.
#include "app/shell/shell_environment.h"

#include "services/base_folders.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

// One shared record of overrides stands behind the folder and geometry queries, each of which
// falls back to Qt when its override is empty.
ShellEnvironment& shellEnvironment()
{
    static ShellEnvironment environment;
    return environment;
}

QString programFolder()
{
    const QString& folder = shellEnvironment().programFolder;
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

QRect primaryScreenGeometry()
{
    // An empty std::function tests false; calling it would throw.
    if (shellEnvironment().screenGeometry)
        return shellEnvironment().screenGeometry();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, callers still get a non-empty 1024 by 576 rectangle at the origin.
    return screen ? screen->geometry() : QRect(0, 0, 1024, 576);
}

QRect primaryAvailableGeometry()
{
    if (shellEnvironment().availableGeometry)
        return shellEnvironment().availableGeometry();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 576);
}
