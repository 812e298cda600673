// BaseScreen: the start-up sequence and the window size.
#include "app/shell/base_screen.h"

#include "app/navigation/app_globals.h"
#include "foundation/program_switches.h"
#include "foundation/game_threads.h"
#include "services/base_folders.h"
#include "services/default_data.h"
#include "services/hints.h"
#include "foundation/program_data_notices.h"
#include "app/shell/face_life_cycle.h"
#include "faces/face_uniforms.h"
#include "app/shell/shell_environment.h"
#include "services/skin_style.h"
#include "foundation/trace_log.h"
#include "foundation/trace_message.h"
#include "services/window_size.h"
#include "foundation/chelper.h"
#include "foundation/globals.h"
#include "foundation/skin_paths.h"
#include "news/achievements.h"
#include "news/historical_challenges.h"
#include "ui/dialogs/base_dialog.h"
#include "world/save_slot_index.h"
#include "foundation/settings.h"
#include "world/user_career.h"
#include "app/start/online_account.h"
#include "services/season_upload.h"
#include "ui/online/online_client.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <cstdlib>
#include <functional>

namespace {

// One step of the start-up's progress bar.
void startupStep(BaseScreen& shell, int& step)
{
    // The step is reported before it is raised, so a caller that starts at 1 reports 1, 2, 3 and
    // so on. The counter is taken by reference and moves on in the caller.
    shell.updateProgressDialog(step++, BaseScreen::tr("Startup..."));
    // The start-up holds the GUI thread without returning to the event loop, so waiting repaints
    // get their turn here; without this the bar could stand still between steps.
    QCoreApplication::processEvents();
}

// The window's size from the settings and the screen: windowed and centred, or full screen.
void sizeWindow(BaseScreen& shell)
{
    QWidget* main = shell.parentWidget();
    // Without a parent window or settings nothing is sized, and g_WindowWidth and g_WindowHeight
    // keep the values startup() then uses for its labels.
    if (!main || !g_CSettings)
        return;
    const QRect full = primaryScreenGeometry();
    const QRect available = primaryAvailableGeometry();
    traceMessage(QStringLiteral("Resolution from Settings: %1").arg(g_CSettings->window_size));
    // The frame's share is the outer size less the client size: a frame 1296 wide around a client
    // of 1280 gives 16, so 1920 available leaves 1904 usable.
    const int borderWidth = main->frameGeometry().width() - main->width();
    const int borderHeight = main->frameGeometry().height() - main->height();
    const QSize usable(available.width() - borderWidth, available.height() - borderHeight);
    traceMessage(QStringLiteral("Screen Size: %1 Width, %2 Height; Available Screen Size: %3 Width, %4 Height, Screen-Size "
                         "w/o Border: %5 Width, %6 Height, DPR: %7")
              .arg(full.width())
              .arg(full.height())
              .arg(available.width())
              .arg(available.height())
              .arg(usable.width())
              .arg(usable.height())
              .arg(main->devicePixelRatioF()));
    const WindowSizeDecision decision =
        decideWindowSize(g_CSettings->window_size, g_CSettings->windowed, usable, full.size());
    // Stored before the branch because both modes end in the shell's geometry below, and startup()
    // places its labels from these values afterwards.
    g_WindowWidth = uint16_t(decision.size.width());
    g_WindowHeight = uint16_t(decision.size.height());
    if (!decision.fullScreen) {
        // Equal minimum and maximum pin the window, so the user cannot drag it to a size the
        // layout was not made for.
        main->setMinimumSize(decision.size);
        main->setMaximumSize(decision.size);
        main->setGeometry(0, 0, decision.size.width(), decision.size.height());
        // Centred with the frame counted in: 1920 available and a frame 1296 wide put x at (1920 -
        // 1296) / 2 = 312.
        main->move((available.width() - main->frameGeometry().width()) / 2,
                   (available.height() - main->frameGeometry().height()) / 2);
    } else {
        // In full screen the shell is pinned, not the main window, which must stay free to grow to
        // the whole screen.
        shell.setMinimumSize(decision.size);
        shell.setMaximumSize(decision.size);
        main->showFullScreen();
        QCoreApplication::processEvents();
        traceMessage(QStringLiteral("WindowFullScreen - Width: %1, Height: %2, User-Width: %3, User-Height: %4")
                  .arg(main->width())
                  .arg(main->height())
                  .arg(g_WindowWidth)
                  .arg(g_WindowHeight));
    }
    shell.setGeometry(0, 0, g_WindowWidth, g_WindowHeight);
}

}  // namespace

// Brings the program from an empty shell to the start screen. Folders come first, then the data
// read from them under a progress dialog, then the window size, the labels and bar that depend on
// it, and the start screen. Messages about damaged data or an incomplete install wait until the
// end, when there is a screen to show them over.
void BaseScreen::startup()
{
    // A null pointer tells other methods that there is no bar or dialog, so these are cleared
    // before any step that could test them.
    m_upperArea = nullptr;
    m_gameScreen = nullptr;
    m_currentScreen = nullptr;
    m_progressDialog = nullptr;
    m_currentDialog = nullptr;
    std::srand(unsigned(QDateTime::currentSecsSinceEpoch()));

    m_onlineLink.startTicking();

    // The tips lie in the data folder the start found, not relative to wherever the program was started.
    const QString data = baseFolder(DUDA_APP_DATA);
    // An empty folder must not be joined with the rest: that would give "/misc/hints.txt", a path
    // from the root of the file system.
    loadHints(data.isEmpty() ? QString() : data + QStringLiteral("/misc/hints.txt"));

    // Provisional, from the globals as they stand; sizeWindow() sets the final geometry once
    // loading is done.
    setGeometry(0, 0, g_WindowWidth, g_WindowHeight);
    g_ContentX = g_ContentY = g_ContentWidth = g_ContentHeight = 0;
    showUpperArea(false);

    const QString documents = shellEnvironment().documents;
    // The documents folder of the environment wins, and documentsRoot() is asked only when that is
    // empty. Keep this ahead of the lookups of the preference, saved-game and user-data folders
    // below.
    settleUserFolders(documents.isEmpty() ? documentsRoot() : documents);
    startTraceFile();
    m_onlineLink.start();
    decideDefaultDataInstall();
    const DefaultDataInstallResult install = installDefaultData();
    applyGameThreadSetting(baseFolder(DUDA_PREF_DATA));
    m_progressDialog = nullptr;

    // Twelve is the longest run: three steps come only with faces on and one only when the
    // sub-button file is read. Without either, 8 steps are reported and the dialog closes before
    // the bar is full. Adjust the number when a step is added.
    openProgressDialog(12);
    int step = 1;
    startupStep(*this, step);
    loadSimAnimationIcons(programFolder());
    startupStep(*this, step);

    // An index left from before is freed first. The new one exists even without a saved-games
    // folder; it is just not opened then.
    delete g_SaveSlotIndex;
    g_SaveSlotIndex = new SaveSlotIndex;
    if (!baseFolder(DUDA_SAVEDGAMES).isEmpty())
        g_SaveSlotIndex->OpenAtStart(baseFolder(DUDA_SAVEDGAMES));
    startupStep(*this, step);

    if (g_CHelper)
        g_CHelper->LoadDefaultPictures();
    g_UniformsDir = QDir(baseFolder(DUDA_USER_DATA));
    g_UniformsDir.cd(QStringLiteral("uniforms"));

    bool facesOn = false;
    g_bFacesOffBySetting = false;
    // Faces must pass three gates in turn: the command line switch, the setting and OpenGL. With
    // the switch set, g_bFacegenEnabled is not touched here, which is why facesOn, not the global,
    // decides about loading below.
    if (g_bFacegenOffBySwitch) {
        traceMessage(QStringLiteral("Startup - Facegen DISABLED via command line"));
    } else {
        g_bFacegenEnabled = g_CSettings && g_CSettings->enable_facegen;
        if (!g_bFacegenEnabled) {
            traceMessage(QStringLiteral("Startup - Facegen DISABLED via setting"));
            // Raised for the setting alone, so faces kept off by the switch or by OpenGL can be
            // told from faces the user turned off.
            g_bFacesOffBySetting = true;
        } else {
            traceMessage(QStringLiteral("Startup - Facegen is enabled, checking OpenGL"));
            g_bFacegenEnabled = faceOpenGlAvailable();
            traceMessage(g_bFacegenEnabled ? QStringLiteral("Startup - Facegen is still enabled")
                                           : QStringLiteral("Startup - Facegen is DISABLED"));
            facesOn = g_bFacegenEnabled;
        }
    }
    if (facesOn) {
        startupStep(*this, step);
        // Helmets are loaded outside startFaceSystem(), so they are there even if that fails;
        // closeFaceSystem() clears them whether or not a face system exists.
        load_helmets();
        traceMessage(QStringLiteral("Startup - Successfully loaded helmets"));
        startupStep(*this, step);
        startupStep(*this, step);
        traceMessage(startFaceSystem() ? QStringLiteral("Startup - Successfully initialized Facegen")
                                    : QStringLiteral("Startup - ERROR! Could not initialize Facegen"));
    } else {
        traceMessage(QStringLiteral("Startup - Facegen not loaded"));
    }
    startupStep(*this, step);

    const QString skinFolder = findStyleSkinFolder(programFolder());
    if (readSubButtonFile(skinFolder))
        startupStep(*this, step);
    startupStep(*this, step);

    loadAchievements();
    startupStep(*this, step);
    loadHistoricalChallenges();
    startupStep(*this, step);
    // A damaged careers file is left as it is and the list stays empty; the first write keeps it aside and says so.
    readUserStatsFile(g_UserCareerList);
    startupStep(*this, step);
    closeProgressDialog();

    sizeWindow(*this);
    showUpperArea(false);

    m_backgroundLabel = new QLabel(this);
    m_backgroundLabel->setObjectName(QStringLiteral("background_label"));
    m_backgroundLabel->setGeometry(0, 0, g_WindowWidth, g_WindowHeight);
    m_backgroundLabel->hide();
    m_cornerLabel = new QLabel(this);
    m_cornerLabel->setObjectName(QStringLiteral("corner_label"));
    // A square of 300 kept 20 pixels off the right and bottom edges: at a width of 1280 it runs
    // from 960 to 1260.
    m_cornerLabel->setGeometry(g_WindowWidth - 320, g_WindowHeight - 320, 300, 300);
    m_cornerLabel->hide();

    createUpperArea();

    traceMessage(QStringLiteral("Startup - Start finished, load Startscreen!"));
    openStartScreen(true);

    // Program data found damaged while the program started (the settings file, the style sheet), told once,
    // after the install report when there is one.
    const QStringList notices = takeProgramDataNotices();
    // Keeps its own copy of the notices, since a queued call can come after startup() has
    // returned.
    const auto tellNotices = [this, notices] {
        if (!notices.isEmpty())
            openMessageDialog(tr("Damaged Program Data"), notices.join(QLatin1Char(' ')), tr("OK"), QString(),
                              QString());
    };
    // One dialog at a time: over the start screen's notes a message would hide them and leave them without a way to
    // close (only the newest dialog is followed); it comes once they are closed.
    const auto afterCurrentDialog = [this](const std::function<void()>& show) {
        // Queued, so the closing dialog finishes its own signal handling before the next one is
        // opened.
        if (m_currentDialog)
            connect(m_currentDialog, &BaseDialog::closeDialog, this, show, Qt::QueuedConnection);
        else
            show();
    };
    // With both messages due, the notices are queued from inside the install report's callback. By
    // then the report is the current dialog, so the order is start screen's notes, install report,
    // notices.
    if (install.attempted && !install.complete) {
        afterCurrentDialog([this, notices, tellNotices, afterCurrentDialog] {
            openMessageDialog(tr("Attention!"),
                              tr("The default data could not be installed completely. The program will try again at "
                                 "the next start."),
                              tr("OK"), QString(), QString());
            if (!notices.isEmpty())
                afterCurrentDialog(tellNotices);
        });
    } else if (!notices.isEmpty()) {
        afterCurrentDialog(tellNotices);
    }
}
