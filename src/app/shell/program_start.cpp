// The program's start before the main window.
#include "app/shell/program_start.h"

#include "foundation/command_line.h"
#include "services/base_folders.h"
#include "app/shell/shell_environment.h"
#include "services/skin_style.h"
#include "foundation/trace_log.h"
#include "foundation/config_file.h"
#include "foundation/file_utils.h"

#include <QtWidgets/QApplication>

// Start-up runs in two stages around the construction of the application object. The first turns
// the arguments into switches, applies them and sets the Qt attributes; the second needs the live
// object, for its names, its folder and its style sheet. Both stages trace the choices they make,
// so the log shows which defaults or switches took effect.
void prepareProgramStart(const QStringList& arguments)
{
    writeTraceLine(QString(), aboutText());
    writeTraceLine(QString(), QStringLiteral("Running on Linux"));
    writeTraceLine(QString(), QStringLiteral("Command line arguments:"));
    const CommandLineSwitches switches = readCommandLineSwitches(arguments);
    applyCommandLineSwitches(switches);

    // The choice comes from the switches just read, and each case sets a single OpenGL attribute.
    // Qt reads these when the application object is constructed, so setting them later would have
    // no effect.
    switch (openGlChoice(switches)) {
    case OpenGlChoice::DesktopBySwitch:
        QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
        writeTraceLine(QString(), QStringLiteral("Due to command line setting: setAttribute(Qt::AA_UseDesktopOpenGL)"));
        break;
    case OpenGlChoice::SoftwareBySwitch:
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
        writeTraceLine(QString(), QStringLiteral("Due to command line setting: setAttribute(Qt::AA_UseSoftwareOpenGL)"));
        break;
    case OpenGlChoice::DesktopByDefault:
        QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
        writeTraceLine(QString(), QStringLiteral("Using default setting: setAttribute(Qt::AA_UseDesktopOpenGL)"));
        break;
    }
    // The switch is a negative one: without it, scaling is turned on.
    if (switches.noHighDpiScaling) {
        writeTraceLine(QString(), QStringLiteral("Due to command line setting: did not call "
                                                 "setAttribute(Qt::AA_EnableHighDpiScaling)"));
    } else {
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
        writeTraceLine(QString(), QStringLiteral("Using default setting: setAttribute(Qt::AA_EnableHighDpiScaling)"));
    }
}

void configureApplication(QApplication& app)
{
    app.setApplicationName(QLatin1String(kApplicationName));
    app.setOrganizationName(QLatin1String(kOrganisationName));
    // With no folder set in the shell environment, programFolder() asks Qt for the executable's
    // directory, which needs the application object to exist.
    const QString skin = findStyleSkinFolder(programFolder());
    writeTraceLine(QString(), QStringLiteral("Default skin path (1): %1").arg(skin));
    const QString sheet = loadStyleSheet(skin);
    // An empty sheet is skipped, leaving the application's current styling as it is.
    if (!sheet.isEmpty())
        app.setStyleSheet(sheet);
}
