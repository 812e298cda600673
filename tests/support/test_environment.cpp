// The test environment: a private home, XDG folders and the application object.
#include "support/test_environment.h"

#include "foundation/globals.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUuid>
#include <cstdlib>

#ifdef RKV_TEST_WITH_WIDGETS
#include <QtWidgets/QApplication>
#endif
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace rkv_test {

namespace {
QString& homePath()
{
    static QString path;
    return path;
}

std::unique_ptr<QTemporaryDir>& homeDir()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}
}  // namespace

ProgramEnvironment::ProgramEnvironment(int& argc, char** argv) : m_argc(argc), m_argv(argv) {}

ProgramEnvironment::~ProgramEnvironment() = default;

QString ProgramEnvironment::homeFolder()
{
    return homePath();
}

QString ProgramEnvironment::checkoutDataFolder()
{
    return QStringLiteral(RKV_DATA_DIR);
}

#ifdef RKV_PROGRAM_DIR
QString ProgramEnvironment::builtProgramFolder()
{
    return QStringLiteral(RKV_PROGRAM_DIR);
}

QString ProgramEnvironment::artefactFolder()
{
    QDir().mkpath(QStringLiteral(RKV_ARTEFACT_DIR));
    return QStringLiteral(RKV_ARTEFACT_DIR);
}
#endif

void ProgramEnvironment::SetUp()
{
    // The test homes and temporary folders live in memory where the machine has a memory file system: the widget
    // tests lay out and install a program tree each. A TMPDIR given to the run is kept.
    const char* tmp = getenv("TMPDIR");
    if ((!tmp || !*tmp) && QFileInfo(QStringLiteral("/dev/shm")).isDir() &&
        QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        setenv("TMPDIR", "/dev/shm", 1);
    homeDir() = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/rkv-test-home-XXXXXX"));
    ASSERT_TRUE(homeDir()->isValid());
    homePath() = homeDir()->path();
    const QByteArray home = homePath().toLocal8Bit();
    setenv("HOME", home.constData(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").constData(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").constData(), 1);
    setenv("XDG_CACHE_HOME", (home + "/.cache").constData(), 1);
    setenv("XDG_DOCUMENTS_DIR", (home + "/Documents").constData(), 1);
    setenv("XDG_RUNTIME_DIR", (home + "/.runtime").constData(), 1);
    QDir().mkpath(homePath() + QStringLiteral("/.runtime"));
    QFile::setPermissions(homePath() + QStringLiteral("/.runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The screenshot tests ask for the real X server that the test command starts; without one they skip.
    if (getenv("RKV_TEST_ON_X") && getenv("DISPLAY") && *getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    if (!getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
#ifdef RKV_TEST_WITH_WIDGETS
    {
        // Qt never frees the screens and the cursor its platform plugin makes with the application object (no
        // code of ours runs meanwhile). Left out of the leak check, they give it nothing to suppress, so it never
        // starts the sanitizer's symbolizer, which would read the whole binary's debug information: a third of
        // the CPU time of a widget test's process.
#ifdef __SANITIZE_ADDRESS__
        __lsan::ScopedDisabler platformScreens;
#endif
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
    }
#else
    m_app = std::make_unique<QCoreApplication>(m_argc, m_argv);
#endif
}

void ProgramEnvironment::TearDown()
{
    m_app.reset();
    homeDir().reset();
}

ScopedProgramFolders::ScopedProgramFolders() : m_previous(g_FolderList)
{
    m_root = ProgramEnvironment::homeFolder() + QStringLiteral("/folders-") +
             QUuid::createUuid().toString(QUuid::WithoutBraces);
    static const char* const names[DUDA_FOLDER_COUNT] = {"app", "app/data", "prefs", "user", "custom",
                                                         "user/saved_games"};
    g_FolderList.clear();
    for (const char* name : names) {
        const QString path = m_root + QLatin1Char('/') + QLatin1String(name);
        QDir().mkpath(path);
        g_FolderList.append(path);
    }
}

ScopedProgramFolders::~ScopedProgramFolders()
{
    QDir(m_root).removeRecursively();
    g_FolderList = m_previous;
}

QString ScopedProgramFolders::folder(int which) const
{
    return g_FolderList.value(which);
}

}  // namespace rkv_test
