// The command-line switches of the program.
#include "foundation/command_line.h"

#include "foundation/program_switches.h"
#include "foundation/trace_log.h"

namespace {
// Start-up arguments pass through three steps: readCommandLineSwitches collects them in a plain
// record, applyCommandLineSwitches merges that record into the program-wide flags, and
// openGlChoice derives the OpenGL mode from it. Reading changes no global flag itself, so the
// record can be examined before it is applied.
bool has(const QString& argument, const char* name)
{
    return argument.contains(QLatin1String(name), Qt::CaseInsensitive);
}
}  // namespace

CommandLineSwitches readCommandLineSwitches(const QStringList& arguments)
{
    CommandLineSwitches s;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        // The index still advances, so with an empty second argument of three the trace shows 1
        // and 3.
        if (a.isEmpty())
            continue;
        writeTraceLine(QString(), QStringLiteral("%1.: %2").arg(i + 1).arg(a));
        // The tests are independent rather than an else chain, so one argument can set several
        // switches.
        if (has(a, "debugmode"))
            s.debug = s.trace = true;
        if (has(a, "tracemode"))
            s.trace = true;
        if (has(a, "printplayers"))
            s.printPlayers = true;
        if (has(a, "printpersonnel"))
            s.printPersonnel = true;
        if (has(a, "debugfacegen"))
            s.debugFacegen = true;
        if (has(a, "enable_developer_tools") || has(a, "enabledevelopertools"))
            s.developerTools = true;
        if (has(a, "nofacegen") || has(a, "disablefacegen"))
            s.noFacegen = true;
        if (has(a, "UseDesktopOpenGL"))
            s.desktopOpenGl = true;
        if (has(a, "UseSoftwareOpenGL"))
            s.softwareOpenGl = true;
        if (has(a, "DisableHighDpiScaling"))
            s.noHighDpiScaling = true;
    }
    return s;
}

void applyCommandLineSwitches(const CommandLineSwitches& s)
{
    // Or-ing keeps a flag that was already on before the switches were read.
    g_bDebug = g_bDebug || s.debug;
    g_trace_mode = g_trace_mode || s.trace;
    g_bPrintPlayers = g_bPrintPlayers || s.printPlayers;
    g_bPrintPersonnel = g_bPrintPersonnel || s.printPersonnel;
    g_bDebugFacegen = g_bDebugFacegen || s.debugFacegen;
    g_bDeveloperTools = g_bDeveloperTools || s.developerTools;
    // This switch turns a flag off, so it cannot be merged by or-ing; the second flag records that
    // the switch was the cause.
    if (s.noFacegen) {
        g_bFacegenEnabled = false;
        g_bFacegenOffBySwitch = true;
    }
}

OpenGlChoice openGlChoice(const CommandLineSwitches& s)
{
    // Desktop is tested first and wins when both switches are given.
    if (s.desktopOpenGl)
        return OpenGlChoice::DesktopBySwitch;
    if (s.softwareOpenGl)
        return OpenGlChoice::SoftwareBySwitch;
    return OpenGlChoice::DesktopByDefault;
}
