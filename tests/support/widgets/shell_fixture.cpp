// Running the program's real start-up in a temporary tree.
#include "support/widgets/shell_fixture.h"

#include "app/navigation/app_globals.h"
#include "services/base_folders.h"
#include "foundation/command_line.h"
#include "services/hints.h"
#include "foundation/settings_file.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/shell/program_start.h"
#include "app/shell/shell_environment.h"
#include "foundation/trace_log.h"
#include "database/database.h"
#include "foundation/folder_copy.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/achievements.h"
#include "support/program_state.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "world/hist_challenges.h"
#include "foundation/settings.h"
#include "world/user_career.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace rkv_test {

// Puts process-wide state back so that one test's start-up leaves nothing for the next; stop()
// calls it after the window, database and world state are gone.
void resetShellState()
{
    resetProgramState();
    clearHints();
    setHintClock(nullptr);
    // qDeleteAll frees the objects but leaves their pointers in the list, so the clear() after it
    // is needed, here and for the challenges.
    qDeleteAll(g_AchievementList);
    g_AchievementList.clear();
    qDeleteAll(g_HistChallengeList);
    g_HistChallengeList.clear();
    clearUserCareers(g_UserCareerList);
    closeTraceFile();
    g_FolderList.clear();
    shellEnvironment() = ShellEnvironment();
    // The style sheet belongs to the application object and outlives the window, so it is emptied
    // by hand; qApp is null when a test runs without an application.
    if (qApp)
        qApp->setStyleSheet(QString());
}

// Only prepares the folder tree and the process-wide hooks; no window exists until start(). The
// XXXXXX is replaced by a unique name, and the tree is removed with m_dir.
ShellFixture::ShellFixture(bool withData, bool withDefaultData)
    : m_dir(std::make_unique<QTemporaryDir>(ProgramEnvironment::homeFolder() + QStringLiteral("/shell-XXXXXX")))
{
    root = m_dir->path();
    app = root + QStringLiteral("/Rinkvale");
    config = root + QStringLiteral("/config");
    documents = root + QStringLiteral("/Documents");
    prefs = config + QStringLiteral("/Tallgrove/Rinkvale 4/config");
    user = documents + QStringLiteral("/Tallgrove/Rinkvale 4");
    QDir().mkpath(app);
    const QString built = ProgramEnvironment::builtProgramFolder();
    if (withData)
        QFile::link(built + QStringLiteral("/data"), app + QStringLiteral("/data"));
    // The program folder's default data links each folder of the built one (thousands of files, read only by the
    // start-up's install, which copies them into the user's folder as it does for a player).
    if (withDefaultData) {
        const QString target = app + QStringLiteral("/default_data");
        QDir().mkpath(target);
        const QDir shipped(built + QStringLiteral("/default_data"));
        for (const QString& name : shipped.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QFile::link(shipped.filePath(name), target + QLatin1Char('/') + name);
        // Files directly in the folder are real copies, so a test can change them without touching
        // the built ones; the folders above remain links.
        for (const QString& name : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(name), target + QLatin1Char('/') + name);
    }
    // Installed before any window is built, so that connections made during start-up are watched
    // too.
    m_guard = std::make_unique<ConnectionGuard>();
    // Sends file links to the `urls` object instead of the desktop. The handler is registered for
    // the whole process, which is why the destructor has to unset it.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls, "openUrl");
    g_Random.seed(4711);
}

// Swaps the linked folders for real copies, so that a test can alter them and leave the built data
// as it is. Folders that are not links are skipped, which makes a second call harmless. A failed
// ASSERT returns from this function only, not from the calling test.
void ShellFixture::ownDefaultData()
{
    const QString target = app + QStringLiteral("/default_data");
    const QDir linked(target);
    for (const QString& name : linked.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString path = linked.filePath(name);
        if (!QFileInfo(path).isSymLink())
            continue;
        // Read before the link is removed, as the target cannot be found afterwards; removing a
        // link leaves the folder it points to untouched.
        const QString shipped = QFileInfo(path).symLinkTarget();
        ASSERT_TRUE(QFile::remove(path)) << path.toStdString();
        ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString();
        FolderCopyCounts counts;
        ASSERT_TRUE(copyFolder(shipped, path, counts, true, true)) << shipped.toStdString();
    }
}

// The window is closed while the link handler and the connection guard are still in place, so
// warnings during closing also count as failures.
ShellFixture::~ShellFixture()
{
    stop();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    m_guard.reset();
}

BaseScreen* ShellFixture::baseScreen() const
{
    return m_window ? m_window->baseScreen() : nullptr;
}

// Can be called again on the same tree: it stops the running window first, while files written
// earlier stay. The returned window belongs to the fixture and is gone after the next start() or
// stop().
Main* ShellFixture::start(const QStringList& arguments)
{
    stop();
    ShellEnvironment& environment = shellEnvironment();
    environment.programFolder = app;
    environment.configRoot = config;
    environment.documents = documents;
    // The lambdas hold copies, so a later change to `screen` or `available` takes effect only at
    // the next start().
    const QSize full = screen;
    const QSize usable = available;
    environment.screenGeometry = [full] { return QRect(QPoint(0, 0), full); };
    environment.availableGeometry = [usable] { return QRect(QPoint(0, 0), usable); };

    if (!resolution.isEmpty() && !g_CSettings) {
        // The settings file of a player who chose this size, as the settings screen writes it.
        setUpProgramFolders(app);
        setUpPreferencesFolder(config);
        g_CSettings = new CSettings;
        g_CSettings->window_size = resolution;
        EXPECT_TRUE(writeSettingsFile()) << config.toStdString();
        // The object serves only to write the file; the pointer goes back to null, as it was
        // found, before the window is created.
        delete g_CSettings;
        g_CSettings = nullptr;
    }

    applyCommandLineSwitches(readCommandLineSwitches(arguments));
    configureApplication(*qApp);
    m_window = std::make_unique<Main>();
    m_window->show();
    m_window->init();
    QCoreApplication::processEvents();
    return m_window.get();
}

Main* ShellFixture::startForWindow(const QSize& windowSize)
{
    chooseWindow(windowSize);
    return start();
}

// Three cases: a width of 1440 gets a 1920 x 1080 screen and sets no resolution; a smaller size
// becomes the screen itself; a wider one, say 1920 x 1080, is the screen and also sets "1920 *
// 1080", which start() writes to the settings file.
void ShellFixture::chooseWindow(const QSize& windowSize)
{
    screen = windowSize.width() == 1440 ? QSize(1920, 1080) : windowSize;
    available = screen;
    if (windowSize.width() > 1440)
        resolution = QStringLiteral("%1 * %2").arg(windowSize.width()).arg(windowSize.height());
}

// Tears down from the outside in: window, database, world state, then the remaining globals. Each
// part may be absent, so it can run before the first start() and again from the destructor.
void ShellFixture::stop()
{
    if (m_window) {
        g_bCloseConfirmed = true;
        m_window->close();
        m_window.reset();
        // Objects given to deleteLater() while closing are destroyed now, before the database and
        // world state they might still refer to.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (g_DATABASE) {
        g_DATABASE->CloseGame(false);
        delete g_DATABASE;
        g_DATABASE = nullptr;
    }
    delete g_WorldState;
    g_WorldState = nullptr;
    resetShellState();
}

}  // namespace rkv_test
