// Main: construction, the initialisation stage and the close sequence.
#include "app/shell/main_window.h"

#include "app/shell/face_life_cycle.h"
#include "world/person_services.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/sub_menu_buttons.h"
#include "foundation/program_switches.h"
#include "services/base_folders.h"
#include "services/hints.h"
#include "foundation/settings_file.h"
#include "app/shell/base_screen.h"
#include "app/shell/shell_environment.h"
#include "foundation/trace_log.h"
#include "foundation/trace_message.h"
#include "database/database.h"
#include "foundation/chelper.h"
#include "foundation/globals.h"
#include "foundation/skin_paths.h"
#include "app/sim/sim_screen_games.h"
#include "sim/continue_driver.h"
#include "engine/sim.h"
#include "world/game_settings.h"
#include "world/logo_counters.h"
#include "world/save_slot_index.h"
#include "foundation/settings.h"
#include "world/world_state.h"
#include "ui/widgets/font_glyphs.h"
#include "platform/folder_lock_refusal.h"

#include <QtCore/QDir>
#include <QtCore/QTranslator>
#include <QtCore/QUrl>
#include <QtGui/QCloseEvent>
#include <QtGui/QDesktopServices>
#include <QtGui/QFontDatabase>
#include <QtGui/QIcon>
#include <QtWidgets/QApplication>

// Builds the program-wide objects in the order they depend on each other and takes them down again
// when the window closes. The constructor makes only an empty window; init does the real work and
// either ends by emitting ini_startup or returns early with m_startRefusal set, which main tests
// before it enters the event loop. closeEvent can run several times in one session and tears down
// only once the close is confirmed. It deletes the globals that init made, except g_WorldState,
// which main deletes after the window is gone.
Main::Main() : QMainWindow(nullptr)
{
    setWindowTitle(QStringLiteral("%1 %2").arg(QStringLiteral("Rinkvale")).arg(4));
    setAutoFillBackground(true);
    // main shows the window before it calls init, so the window starts with an empty rectangle and
    // gets its real size there.
    setGeometry(0, 0, 0, 0);
}

Main::~Main() = default;

// The name is a static local because callers receive a reference, which must stay valid after the
// call.
const QString& Main::programLockFileName()
{
    static const QString name = QStringLiteral("program.lock");
    return name;
}

// To be called once. After a refusal m_baseScreen is still null and the globals made further down
// do not exist, so the caller has to test startRefusal() before it uses any of them.
void Main::init()
{
    setUpProgramFolders(programFolder());
    // The icon is drawn at build time into the skin folder.
    const QString icon = defaultSkinPath() + QStringLiteral("rkv_icon.png");
    if (QFileInfo::exists(icon))
        setWindowIcon(QIcon(icon));

    g_WindowWidth = 1024;
    g_WindowHeight = 576;
    setGeometry(0, 0, g_WindowWidth, g_WindowHeight);
    const QRect available = primaryAvailableGeometry();
    // Half of the space left over goes before the window on each axis: with 1920 x 1040 available
    // and a frame of 1024 x 576 it moves to (448, 232).
    move((available.width() - frameGeometry().width()) / 2, (available.height() - frameGeometry().height()) / 2);

    const QString configRoot = shellEnvironment().configRoot;
    // A configuration root given by the shell environment takes precedence over the default one.
    setUpPreferencesFolder(configRoot.isEmpty() ? configurationRoot() : configRoot);

    // One running copy to a user folder: a second would write the same settings, index and games.
    if (!baseFolder(DUDA_PREF_DATA).isEmpty() &&
        m_programLock.take(baseFolder(DUDA_PREF_DATA), programLockFileName()) == platform::FolderLock::Outcome::Held) {
        // Only the outcome Held refuses the start. An empty preferences folder skips the lock, and
        // any other outcome lets the start go on.
        m_startRefusal = tr("Rinkvale is already running with this user folder (%1). Only one copy may use it at a "
                            "time, so this copy ends without changing anything: switch to the copy that is running.")
                             .arg(m_programLock.holder());
        if (!platform::uncheckedLockReason().isEmpty())
            m_startRefusal += QLatin1Char(' ') +
                              tr("This copy cannot check whether that copy still runs: %1. If none runs, delete the "
                                 "file %2 and start again.")
                                  .arg(platform::uncheckedLockReason(),
                                       QDir::toNativeSeparators(platform::refusedLockFile()));
        traceMessage(QStringLiteral("Startup - refused: ") + m_startRefusal);
        return;
    }
    // A user or custom data folder that paths.cfg names but that is missing (an unplugged drive, a typing error):
    // ended here, before the settings are written, rather than run with no folder or with another one.
    const QString missing = missingPathsFolders();
    if (!missing.isEmpty()) {
        m_startRefusal = missing;
        traceMessage(QStringLiteral("Startup - refused: ") + m_startRefusal);
        return;
    }
    if (m_programLock.tookOverStale())
        traceMessage(QStringLiteral("Startup - took over the program lock left by a copy that ended"));

    // The defaults are filled in before the file is read, so that settings exist even when there
    // is no file.
    g_CSettings = new CSettings;
    g_CSettings->window_size = QStringLiteral("1440 * 900");
    g_CSettings->currency = 0;
    g_CSettings->date_format = 0;
    g_CSettings->language = 0;
    if (readSettingsFile()) {
        traceMessage(QStringLiteral("Startup - settings.dat found and read!"));
    } else {
        // Any failed read counts as a first start: default data is flagged for installation and a
        // settings file is written. If that write fails too, it is only traced and the start goes
        // on.
        g_bInstallDefaultData = true;
        if (writeSettingsFile())
            traceMessage(QStringLiteral("Startup - settings.dat not found, successfully created it"));
        else
            traceMessage(QStringLiteral("Error: Startup - settings.dat not found and unable to create it"));
    }

    // Language 0 installs no translator. This stands before the widgets are built, because tr()
    // looks its text up at the moment it is called; the refusal texts above are made too early for
    // this translator.
    if (g_CSettings->language != 0) {
        QDir languages(baseFolder(DUDA_APP_DATA));
        if (!baseFolder(DUDA_APP_DATA).isEmpty() && languages.cd(QStringLiteral("languages"))) {
            // The application is the parent because installTranslator takes no ownership, and the
            // translator has to live on after init returns.
            auto* translator = new QTranslator(QCoreApplication::instance());
            // 1 gives "rkv_de" and 2 gives "rkv_fr"; any other value gives an empty name, for
            // which nothing is loaded.
            const QString name = g_CSettings->language == 1   ? QStringLiteral("rkv_de")
                                 : g_CSettings->language == 2 ? QStringLiteral("rkv_fr")
                                                              : QString();
            QDir sub(languages);
            if (!name.isEmpty() && sub.cd(name))
                translator->load(sub.absolutePath());
            QCoreApplication::installTranslator(translator);
        }
    }

    g_CHelper = new CHelper;
    g_GameSettings = new GameSettings;
    g_bTextTrace = g_trace_mode;

    QDir fonts(baseFolder(DUDA_APP_DATA));
    if (!baseFolder(DUDA_APP_DATA).isEmpty() && fonts.cd(QStringLiteral("fonts"))) {
        for (const QFileInfo& file : fonts.entryInfoList(QDir::Files)) {
            // addApplicationFont returns -1 for a file it cannot use; that file is traced and the
            // loop goes on with the next.
            if (QFontDatabase::addApplicationFont(file.absoluteFilePath()) >= 0)
                traceMessage(QStringLiteral("Successfully loaded font file %1").arg(file.absoluteFilePath()));
            else
                traceMessage(QStringLiteral("Error: Could not load font file %1").arg(file.absoluteFilePath()));
        }
    } else {
        traceMessage(QStringLiteral("Error: Could not open fonts folder!"));
    }
    // Set after the folder's fonts are registered, so that a Roboto among them is found by name;
    // if there is none, Qt substitutes another family.
    QFont font(QStringLiteral("Roboto"), 12);
    font.setBold(true);
    QApplication::setFont(font);
    // Typed names are checked against the glyphs of this font.
    installFontGlyphCheck();

    // The window owns this widget and deletes it in its own destructor. It therefore outlives the
    // globals that closeEvent deletes, and its destruction must not rely on them.
    m_baseScreen = new BaseScreen(this);
    connect(this, &Main::CloseGame, m_baseScreen, [this] { m_baseScreen->openDialog(DialogRequest::closeGame()); });
    connect(this, &Main::ini_startup, m_baseScreen, &BaseScreen::startup);
    connect(g_CHelper, &CHelper::OpenProgressBar, m_baseScreen, &BaseScreen::openProgressDialog);
    connect(g_CHelper, &CHelper::CloseProgressBar, m_baseScreen, &BaseScreen::closeProgressDialog);
    connect(g_CHelper, &CHelper::UpdateProgressBar, m_baseScreen, &BaseScreen::updateProgressDialog);

    g_CSim = new CSim;
    // The person code asks whether the simulation object exists before it draws faces (and greys hair with age).
    g_PersonWorldServices.simulationExists = [] { return g_CSim != nullptr; };
    // The national team's "Possible Players" list asks which team the menus have picked.
    installMenuSelectionServices();
    // The simulation drives the same three progress slots as g_CHelper above.
    connect(g_CSim, &CSim::OpenProgressBar, m_baseScreen, &BaseScreen::openProgressDialog);
    connect(g_CSim, &CSim::CloseProgressBar, m_baseScreen, &BaseScreen::closeProgressDialog);
    connect(g_CSim, &CSim::UpdateProgressBar, m_baseScreen, &BaseScreen::updateProgressDialog);
    connect(g_CSim, &CSim::UpdateSimScreen, m_baseScreen,
            qOverload<int, bool, bool, bool>(&BaseScreen::updateSimScreen));
    connect(g_CSim, &CSim::ShowLeague, this, [](int league) { g_CurrentLeagueId = uint16_t(league); });
    connect(g_CSim, &CSim::UpdateUpperArea, m_baseScreen, &BaseScreen::ReloadUpperArea);
    connect(g_CSim, &CSim::UpdateUpperAreaInfo, m_baseScreen, &BaseScreen::UpdateUpperAreaInfo);
    // The base screen serves only as the context object here: the connection ends when it is
    // destroyed.
    connect(g_CSim, &CSim::messageForUser, m_baseScreen,
            [](const QString& title, const QString& text, const QString& ok, const QString& cancel,
               const QString& help) { showMessageDialog(title, text, ok, cancel, help); });
    g_CSim->initInjuryEventTable();

    setCentralWidget(m_baseScreen);

    // The Hall of Fame's dates follow the world's current year, so it starts after the world state.
    g_WorldState = new WorldState;
    g_HallOfFame.reset();

    // The connection is direct within one thread, so startup runs inside this call and finds every
    // object made above.
    emit ini_startup();
}

// The checks run in order. With a continue run active and nothing confirmed, the first close asks
// the run to stop, the next one after it has ended opens the question, and a close with
// g_bCloseConfirmed set tears down.
void Main::closeEvent(QCloseEvent* event)
{
    // The world is not torn down under a continue run: closing the window stops the run, and the next close quits.
    if (continueRunActive()) {
        requestContinueStop();
        event->ignore();
        return;
    }
    if (!g_bCloseConfirmed) {
        // This only opens the question and the window stays open; another close event has to
        // arrive once g_bCloseConfirmed is set.
        emit CloseGame();
        event->ignore();
        return;
    }
    // A further close event after the teardown must not repeat it, or the counters would be
    // written and the trace file opened a second time.
    if (m_tornDown) {
        event->accept();
        return;
    }
    // Set before the work starts, so that a close event arriving during the teardown takes the
    // branch above.
    m_tornDown = true;
    writeLogoCountersToTrace();
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("Sim screen calls - animation only: %1, standings: %2, other: %3")
                           .arg(g_SimScreenCalls.animationOnly)
                           .arg(g_SimScreenCalls.standings)
                           .arg(g_SimScreenCalls.other));
    if (g_DATABASE) {
        // The game is closed first, while the settings, the helper and the simulation object still
        // exist.
        g_DATABASE->CloseGame(false);
        delete g_DATABASE;
        g_DATABASE = nullptr;
    }
    delete g_CHelper;
    g_CHelper = nullptr;
    delete g_CSettings;
    g_CSettings = nullptr;
    g_HallOfFame.reset();
    delete g_GameSettings;
    g_GameSettings = nullptr;
    delete g_CSim;
    // The null matters beyond this function: the simulationExists service installed in init tests
    // this pointer and answers false from here on.
    g_CSim = nullptr;
    clearHints();
    if (g_SaveSlotIndex) {
        delete g_SaveSlotIndex;
        g_SaveSlotIndex = nullptr;
    }
    closeFaceSystem();
    traceMessage(QStringLiteral("Main::closeEvent - Closing RKV"));
    // The trace file of this or an earlier traced run; a run that never traced has none to show.
    if (QFileInfo::exists(traceFilePath()))
        QDesktopServices::openUrl(QUrl::fromLocalFile(traceFilePath()));
    event->accept();
}
