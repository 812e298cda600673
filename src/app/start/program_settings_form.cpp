// The program settings: their choices, initial selections, changes and the message about a failed write.
#include "app/start/program_settings_form.h"

#include "foundation/settings.h"
#include "foundation/trace_log.h"

#include <QtCore/QCoreApplication>

namespace {
// Keeps the fixed choices of the settings boxes and applies a changed one to the settings object
// or a program-wide value. A box finds its initial selection by looking the stored value up in
// these lists, and applyProgramSetting tells the caller whether to write the file at once. This
// flag lasts for the run and limits the write failure message to one showing.
bool s_writeProblemTold = false;
}  // namespace

// The texts themselves are stored, so changing one here makes settings saved with it fall back to
// the first entry.
const QStringList& programWindowSizes()
{
    static const QStringList sizes{QStringLiteral("Maximized"),   QStringLiteral("1280 * 1024"),
                                   QStringLiteral("1600 * 1200"), QStringLiteral("1280 * 768"),
                                   QStringLiteral("1280 * 800"),  QStringLiteral("1360 * 768"),
                                   QStringLiteral("1440 * 900"),  QStringLiteral("1680 * 1050"),
                                   QStringLiteral("1920 * 1200"), QStringLiteral("2560 * 1600"),
                                   QStringLiteral("1920 * 1080"), QStringLiteral("1600 * 900")};
    return sizes;
}

// The text must match exactly: "1280 * 800" gives 4, while "1280*800" is not found and gives 0.
int windowSizeIndex(const QString& stored)
{
    const int index = programWindowSizes().indexOf(stored);
    return index < 0 ? 0 : index;
}

int indexOfValue(const QList<int>& values, int value)
{
    return values.indexOf(value);
}

const QList<int>& logoCacheValues()
{
    static const QList<int> values{0, 1, 2};
    return values;
}

// Position and value differ here: stored mode 2 is the first item, so the lookup with indexOfValue
// gives 0 for it.
const QList<int>& shaderModeValues()
{
    static const QList<int> values{2, 1, 0};
    return values;
}

const QList<int>& renderModeValues()
{
    static const QList<int> values{0, 1, 2, 3};
    return values;
}

const QList<int>& zoomModeValues()
{
    static const QList<int> values{0, 1, 2};
    return values;
}

// False covers two cases, a refused value and a change that waits for the next write, so it must
// not be read as failure.
bool applyProgramSetting(CSettings& s, ProgramSetting setting, int value)
{
    const bool checked = value != 0;
    switch (setting) {
    case ProgramSetting::DisplayMode:
        if (value != 0 && value != 1)
            return false;
        // The index runs opposite to the flag: 0 sets windowed, 1 clears it.
        s.windowed = value == 0;
        return true;
    case ProgramSetting::WindowSize:
        // The range is tested first because at() below requires a valid index.
        if (value < 0 || value >= programWindowSizes().size())
            return false;
        s.window_size = programWindowSizes().at(value);
        return true;
    case ProgramSetting::MetricSystem:
        s.metric_system = checked;
        return true;
    case ProgramSetting::PlayerPopupOff:
        s.disable_player_popup = checked;
        return false;
    case ProgramSetting::LogoCache:
        // Values other than 0 and 2 are stored as 1.
        g_LogoCacheMode = value == 0 ? 0 : value == 2 ? 2 : 1;
        return true;
    case ProgramSetting::RollingSaves:
        // Rolling saves: two slots, the next one the first; off leaves the slot as it was.
        if (checked) {
            s.rolling_saves = 2;
            s.rolling_save_slot = 1;
        } else {
            s.rolling_saves = 0;
        }
        s.spare_flag = checked;
        return true;
    case ProgramSetting::ShaderMode:
        if (!shaderModeValues().contains(value))
            return false;
        s.shader_mode = uint16_t(value);
        return true;
    case ProgramSetting::RenderMode:
        if (!renderModeValues().contains(value))
            return false;
        g_FaceRenderMode = uint16_t(value);
        return false;
    case ProgramSetting::AlwaysCaps:
        s.always_caps = checked;
        return true;
    case ProgramSetting::ZoomMode:
        if (!zoomModeValues().contains(value))
            return false;
        s.zoom_mode = uint8_t(value);
        return true;
    case ProgramSetting::EnableFaces:
        s.enable_facegen = checked;
        return true;
    case ProgramSetting::DebugTrace:
        g_trace_mode = checked;
        return true;
    }
    // The switch has no default, so a compiler that checks enum switches can point out a setting
    // added without a case.
    return false;
}

// With writes that fail, succeed and fail again, only the first returns the text; a success does
// not clear the flag, resetSettingsWriteProblem does.
QString settingsWriteProblem(bool written)
{
    if (written || s_writeProblemTold)
        return QString();
    s_writeProblemTold = true;
    return QCoreApplication::translate("StartScreen",
                                       "The settings could not be saved to \"settings.dat\". The changes hold until "
                                       "the program ends.");
}

void resetSettingsWriteProblem()
{
    s_writeProblemTold = false;
}
