// The start screen's program settings: initial selections, each change and what it leaves alone, values outside
// a box's choices, and the one message about a settings file that cannot be written.
#include "app/start/program_settings_form.h"

#include "foundation/settings.h"
#include "foundation/trace_log.h"

#include <gtest/gtest.h>

TEST(ProgramSettingsForm, InitialSelectionsFollowTheStoredValues)
{
    // Index 0 is both Maximized and the fallback for a size that is not in the list, so an unknown
    // or empty size still selects something. indexOfValue differs: it answers -1, which leaves the
    // box without a selection.
    EXPECT_EQ(programWindowSizes().size(), 12);
    EXPECT_EQ(windowSizeIndex(QStringLiteral("1920 * 1080")), 10);
    EXPECT_EQ(windowSizeIndex(QStringLiteral("1600 * 900")), 11);
    EXPECT_EQ(windowSizeIndex(QStringLiteral("1921 * 1080")), 0) << "an unknown size leaves Maximized";
    EXPECT_EQ(windowSizeIndex(QString()), 0);
    // Value and index run in opposite directions here: value 2 stands at index 0 and value 0 at
    // index 2. Mixing them up would select the wrong mode.
    EXPECT_EQ(indexOfValue(shaderModeValues(), 2), 0);
    EXPECT_EQ(indexOfValue(shaderModeValues(), 0), 2);
    EXPECT_EQ(indexOfValue(shaderModeValues(), 3), -1) << "outside 0 to 2: no selection";
    EXPECT_EQ(indexOfValue(renderModeValues(), 3), 3);
    EXPECT_EQ(indexOfValue(zoomModeValues(), 7), -1);
}

TEST(ProgramSettingsForm, EachChangeSetsItsValueAndSaysWhetherToWrite)
{
    CSettings s;
    // Some settings are kept in process-wide globals instead of in CSettings. They are saved here
    // and put back at the end so that later tests find them unchanged; the EXPECT checks between
    // do not leave the test early.
    const bool traceBefore = g_trace_mode;
    const int32_t cacheBefore = g_LogoCacheMode;
    const uint16_t renderBefore = g_FaceRenderMode;

    EXPECT_TRUE(applyProgramSetting(s, ProgramSetting::DisplayMode, 1));
    EXPECT_FALSE(s.windowed);
    EXPECT_TRUE(applyProgramSetting(s, ProgramSetting::DisplayMode, 0));
    EXPECT_TRUE(s.windowed);
    // An index outside the box is refused: the result is false and the earlier value stays.
    EXPECT_FALSE(applyProgramSetting(s, ProgramSetting::DisplayMode, 5));
    EXPECT_TRUE(s.windowed);

    EXPECT_TRUE(applyProgramSetting(s, ProgramSetting::WindowSize, 6));
    EXPECT_EQ(s.window_size, QStringLiteral("1440 * 900"));
    // Twelve sizes have the indexes 0 to 11, so 12 is the first one past the end.
    EXPECT_FALSE(applyProgramSetting(s, ProgramSetting::WindowSize, 12));
    EXPECT_EQ(s.window_size, QStringLiteral("1440 * 900"));

    // False does not mean refused here: the value is changed, but this change asks for no write.
    // The 2 is Qt::Checked, the state a ticked check box reports.
    EXPECT_FALSE(applyProgramSetting(s, ProgramSetting::PlayerPopupOff, 2)) << "waits for the next write";
    EXPECT_TRUE(s.disable_player_popup);

    // Switching the rolling saves on starts again at slot 1, whatever slot was stored. Switching
    // them off leaves the slot alone.
    s.rolling_save_slot = 7;
    EXPECT_TRUE(applyProgramSetting(s, ProgramSetting::RollingSaves, 2));
    EXPECT_EQ(s.rolling_saves, 2);
    EXPECT_EQ(s.rolling_save_slot, 1);
    s.rolling_save_slot = 2;
    EXPECT_TRUE(applyProgramSetting(s, ProgramSetting::RollingSaves, 0));
    EXPECT_EQ(s.rolling_saves, 0);
    EXPECT_EQ(s.rolling_save_slot, 2) << "the slot stays";

    // Each pair is the state passed in and the cache mode expected. A state outside 0 to 2, such
    // as 9, ends up as mode 1 and still asks for a write.
    for (const auto& c : {std::pair<int, int>{0, 0}, {2, 2}, {1, 1}, {9, 1}}) {
        EXPECT_TRUE(applyProgramSetting(s, ProgramSetting::LogoCache, c.first));
        EXPECT_EQ(g_LogoCacheMode, c.second) << c.first;
    }
    s.shader_mode = 1;
    EXPECT_FALSE(applyProgramSetting(s, ProgramSetting::ShaderMode, 3));
    EXPECT_EQ(s.shader_mode, 1);
    // The argument is the mode's value, not its place in the box: 2 is stored as 2, although that
    // value stands at index 0.
    EXPECT_TRUE(applyProgramSetting(s, ProgramSetting::ShaderMode, 2));
    EXPECT_EQ(s.shader_mode, 2);
    EXPECT_FALSE(applyProgramSetting(s, ProgramSetting::RenderMode, 3));
    EXPECT_EQ(g_FaceRenderMode, 3);
    EXPECT_TRUE(applyProgramSetting(s, ProgramSetting::ZoomMode, 2));
    EXPECT_EQ(s.zoom_mode, 2);
    EXPECT_FALSE(applyProgramSetting(s, ProgramSetting::ZoomMode, -1));
    EXPECT_EQ(s.zoom_mode, 2);
    EXPECT_TRUE(applyProgramSetting(s, ProgramSetting::MetricSystem, 2));
    EXPECT_TRUE(s.metric_system);
    EXPECT_TRUE(applyProgramSetting(s, ProgramSetting::AlwaysCaps, 2));
    EXPECT_TRUE(s.always_caps);
    EXPECT_TRUE(applyProgramSetting(s, ProgramSetting::EnableFaces, 0));
    EXPECT_FALSE(s.enable_facegen);
    EXPECT_TRUE(applyProgramSetting(s, ProgramSetting::DebugTrace, 2));
    EXPECT_TRUE(g_trace_mode);

    g_trace_mode = traceBefore;
    g_LogoCacheMode = cacheBefore;
    g_FaceRenderMode = renderBefore;
}

TEST(ProgramSettingsForm, AFailedWriteIsToldOncePerRun)
{
    // The mark that the problem has been told outlives a test, so it is cleared before the first
    // check and again at the end.
    resetSettingsWriteProblem();
    // A successful write gives no message and does not use up the one message of the run, which
    // the next line still receives.
    EXPECT_TRUE(settingsWriteProblem(true).isEmpty());
    EXPECT_FALSE(settingsWriteProblem(false).isEmpty());
    EXPECT_TRUE(settingsWriteProblem(false).isEmpty()) << "once";
    resetSettingsWriteProblem();
}
