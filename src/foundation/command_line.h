// The command-line switches of the program.
#pragma once

#include <QtCore/QStringList>

// What the switches ask for. A switch matches when its name occurs anywhere in an argument, ignoring case; the
// program's own path (the first argument) is tested like the others.
struct CommandLineSwitches
{
    bool debug = false;          // "debugmode": debug and trace mode
    bool trace = false;          // "tracemode" (also set by "debugmode")
    bool printPlayers = false;
    bool printPersonnel = false;
    bool debugFacegen = false;
    bool developerTools = false;
    bool noFacegen = false;      // "nofacegen" / "disablefacegen"
    bool desktopOpenGl = false;  // "UseDesktopOpenGL"
    bool softwareOpenGl = false; // "UseSoftwareOpenGL"
    bool noHighDpiScaling = false;  // "DisableHighDpiScaling"
};

// Reads the switches and writes the trace line "%1.: %2" for every argument that is not empty (empty ones keep
// their position number).
CommandLineSwitches readCommandLineSwitches(const QStringList& arguments);

// Sets the program-wide flags from the switches (never clears a flag a switch does not name).
void applyCommandLineSwitches(const CommandLineSwitches& switches);

// Which OpenGL the program asks Qt for: desktop unless only software was asked for.
enum class OpenGlChoice { DesktopBySwitch, SoftwareBySwitch, DesktopByDefault };
OpenGlChoice openGlChoice(const CommandLineSwitches& switches);
