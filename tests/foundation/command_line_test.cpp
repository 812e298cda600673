// The command-line switches: substrings of any argument in any letter case, the program's own path included.
#include "foundation/program_switches.h"
#include "foundation/command_line.h"
#include "foundation/trace_log.h"

#include <gtest/gtest.h>

TEST(CommandLine, SwitchesMatchAsSubstringsInAnyCase)
{
    struct Case
    {
        QStringList arguments;
        // A pointer to a member lets each row name the flag it expects; s.*c.flag reads that flag
        // from the result.
        bool CommandLineSwitches::*flag;
        const char* what;
    };
    // The first argument is searched like the others, so a folder called "tracemode" in the
    // program's path turns tracing on. "debugmode" sets two flags, debug and trace, and has a row
    // for each, since a row checks one flag.
    const Case cases[] = {
        {{"rinkvale", "-TraceMode"}, &CommandLineSwitches::trace, "other capitals and a dash"},
        {{"/games/tracemode/rinkvale"}, &CommandLineSwitches::trace, "the program's own path"},
        {{"rinkvale", "debugmode"}, &CommandLineSwitches::trace, "debug mode also traces"},
        {{"rinkvale", "xxdebugmodexx"}, &CommandLineSwitches::debug, "characters around the name"},
        {{"rinkvale", "PRINTPLAYERS"}, &CommandLineSwitches::printPlayers, "print players"},
        {{"rinkvale", "printpersonnel"}, &CommandLineSwitches::printPersonnel, "print staff"},
        {{"rinkvale", "debugfacegen"}, &CommandLineSwitches::debugFacegen, "face debug"},
        {{"rinkvale", "enable_developer_tools"}, &CommandLineSwitches::developerTools, "developer tools"},
        {{"rinkvale", "EnableDeveloperTools"}, &CommandLineSwitches::developerTools, "developer tools, other spelling"},
        {{"rinkvale", "nofacegen"}, &CommandLineSwitches::noFacegen, "no faces"},
        {{"rinkvale", "disablefacegen"}, &CommandLineSwitches::noFacegen, "no faces, other spelling"},
        {{"rinkvale", "usesoftwareopengl"}, &CommandLineSwitches::softwareOpenGl, "software OpenGL"},
        {{"rinkvale", "DisableHighDpiScaling"}, &CommandLineSwitches::noHighDpiScaling, "no high-DPI scaling"},
    };
    for (const Case& c : cases) {
        const CommandLineSwitches s = readCommandLineSwitches(c.arguments);
        EXPECT_TRUE(s.*c.flag) << c.what;
    }
    // The argument must contain the whole switch name, not the other way round: "trace" is just a
    // part of "tracemode" and sets nothing.
    const CommandLineSwitches none = readCommandLineSwitches({"rinkvale", "trace", "debug"});
    EXPECT_FALSE(none.trace || none.debug || none.noFacegen || none.developerTools);
}

TEST(CommandLine, OpenGlChoice)
{
    EXPECT_EQ(openGlChoice(readCommandLineSwitches({"rinkvale"})), OpenGlChoice::DesktopByDefault);
    EXPECT_EQ(openGlChoice(readCommandLineSwitches({"rinkvale", "UseSoftwareOpenGL"})), OpenGlChoice::SoftwareBySwitch);
    // With both switches given the desktop one decides, and the result differs from the default
    // although both mean desktop OpenGL.
    EXPECT_EQ(openGlChoice(readCommandLineSwitches({"rinkvale", "UseSoftwareOpenGL", "UseDesktopOpenGL"})),
              OpenGlChoice::DesktopBySwitch);
}

TEST(CommandLine, EmptyArgumentsKeepTheirPositionButWriteNoLine)
{
    // With the trace file closed, new lines wait in memory, where they can be counted.
    closeTraceFile();
    // Earlier tests may have left lines waiting, so the check is on the increase.
    const int before = pendingTraceLineCount();
    readCommandLineSwitches({"rinkvale", "", "tracemode"});
    // Three arguments, one of them empty, give two lines.
    EXPECT_EQ(pendingTraceLineCount(), before + 2);
}

TEST(CommandLine, ApplyingSetsTheProgramFlags)
{
    // These flags are global to the whole test program, so the test sets a known start and puts
    // the usual values back at the end. The EXPECT checks in between don't leave the function on a
    // failure, so the reset is still reached.
    g_trace_mode = g_bDebug = false;
    g_bFacegenEnabled = true;
    g_bFacegenOffBySwitch = false;
    applyCommandLineSwitches(readCommandLineSwitches({"rinkvale", "debugmode", "nofacegen"}));
    EXPECT_TRUE(g_trace_mode);
    EXPECT_TRUE(g_bDebug);
    // "nofacegen" changes two flags: faces are off, and the second flag records that a switch did
    // it.
    EXPECT_FALSE(g_bFacegenEnabled);
    EXPECT_TRUE(g_bFacegenOffBySwitch);
    g_trace_mode = g_bDebug = false;
    g_bFacegenEnabled = true;
    g_bFacegenOffBySwitch = false;
}
