// The start screen's program settings without widgets: the choices of each box with their stored values, the
// initial selections, what each change does to the settings, and the one message about a settings file that
// cannot be written.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class CSettings;

// The twelve window sizes in their order, untranslated as they are stored.
const QStringList& programWindowSizes();
// The position of the stored window-size text among them; 0 ("Maximized") when it is none of them.
int windowSizeIndex(const QString& stored);
// The position of the value among the items' values; -1 (no selection) when none has it.
int indexOfValue(const QList<int>& values, int value);

// The values the boxes' items carry, in item order.
const QList<int>& logoCacheValues();   // 0, 1, 2
const QList<int>& shaderModeValues();  // 2, 1, 0
const QList<int>& renderModeValues();  // 0, 1, 2, 3
const QList<int>& zoomModeValues();    // 0, 1, 2

enum class ProgramSetting
{
    DisplayMode,   // index: 0 windowed, 1 full screen
    WindowSize,    // index into programWindowSizes()
    MetricSystem,  // checked
    PlayerPopupOff,
    LogoCache,     // item value
    RollingSaves,  // checked
    ShaderMode,    // item value
    RenderMode,    // item value
    AlwaysCaps,    // checked
    ZoomMode,      // item value
    EnableFaces,   // checked
    DebugTrace     // checked
};

// Changes the setting (the settings object, or the program-wide values that travel in the settings file). A value
// outside the control's choices changes nothing. True when the settings file is to be written now; the player
// pop-up and the rendering mode wait for the next write.
bool applyProgramSetting(CSettings& settings, ProgramSetting setting, int value);

// After a write of the settings file: the message to show when it failed, only the first time in a run (the
// values stay in force for the run either way); empty otherwise.
QString settingsWriteProblem(bool written);
// Lets the next failed write be told again (a new run; tests).
void resetSettingsWriteProblem();
