// The skin's style sheet and sub-button templates: placeholders, a zero byte, missing files.
#include "foundation/program_data_notices.h"
#include "services/skin_style.h"
#include "foundation/trace_log.h"
#include "foundation/settings.h"
#include "support/test_files.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Writes small skin folders and checks what loadStyleSheet and readSubButtonFile make of them. The
// style sheet comes back as text, with a fallback that leaves a notice and a trace line; the
// sub-button templates land in the settings behind g_CSettings. Notices are a shared queue that
// taking empties, so a test drains it before it counts.
void writeSkinStyle(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(rkv_test::writeTestFile(path, bytes));
}
}  // namespace

TEST(SkinStyle, PlaceholdersInAnyCaseAndCutAtAZeroByte)
{
    QTemporaryDir skin;
    QByteArray sheetBytes("A { image: url([%SKINPATH]/a.png); font-family: \"[%fontname]\"; b: url([%skinpath]/b.png); }");
    // Appended separately because a text literal handed to QByteArray ends at its first zero byte.
    // The rule after it must not show up in the loaded sheet.
    sheetBytes.append('\0');
    sheetBytes.append("Z { }");
    writeSkinStyle(skin.filePath("default.qss"), sheetBytes);
    const QString sheet = loadStyleSheet(skin.path());
    const QString path = QDir(skin.path()).absolutePath();
    EXPECT_EQ(sheet, QStringLiteral("A { image: url(%1/a.png); font-family: \"Roboto\"; b: url(%1/b.png); }").arg(path));
}

// A missing or damaged sheet would leave the start screen unstyled: the program's own sheet is used, the user told
// once, with a trace line.
TEST(SkinStyle, AMissingOrDamagedStyleSheetFallsBackToTheShippedOne)
{
    // Guards the cases below: were the shipped sheet empty or not whole, comparing against it
    // would prove nothing about the fallback.
    ASSERT_FALSE(shippedStyleSheetText().isEmpty());
    ASSERT_TRUE(isWholeStyleSheet(shippedStyleSheetText().toLatin1()));
    const struct {
        const char* what;
        const char* bytes;  // null: no file
        const char* notice;
    } cases[] = {
        {"missing", nullptr, "The style sheet default.qss of the skin is missing; the program's own style sheet is used."},
        {"empty", "", "The style sheet default.qss of the skin is damaged; the program's own style sheet is used."},
        {"cut inside a rule", "A { color: red; } B { color:", "The style sheet default.qss of the skin is damaged; "
                                                              "the program's own style sheet is used."},
        {"a brace too many", "A { color: red; }}", "The style sheet default.qss of the skin is damaged; the program's "
                                                   "own style sheet is used."},
        {"a comment never closed", "A { color: red; } /* B {", "The style sheet default.qss of the skin is damaged; "
                                                               "the program's own style sheet is used."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Throws away notices left by earlier work, so that the exact comparison below sees this
        // case's notice alone.
        takeProgramDataNotices();
        QTemporaryDir skin;
        if (c.bytes)
            writeSkinStyle(skin.filePath("default.qss"), QByteArray(c.bytes));
        const int traced = pendingTraceLineCount();
        const QString sheet = loadStyleSheet(skin.path());
        // The fallback sheet still has its placeholders filled with the folder of the skin that
        // failed, so its image paths point there.
        EXPECT_EQ(sheet, fillSkinPlaceholders(shippedStyleSheetText(), QDir(skin.path()).absolutePath()));
        EXPECT_GT(pendingTraceLineCount(), traced);
        EXPECT_EQ(takeProgramDataNotices(), QStringList{QLatin1String(c.notice)});
        EXPECT_TRUE(takeProgramDataNotices().isEmpty()) << "told once";
    }
    // A whole sheet with braces in comments and quoted texts is the skin's own.
    QTemporaryDir skin;
    // The comment holds an extra opening brace and the quoted text an extra closing one. Skipping
    // only one of the two would leave the braces unequal and the sheet would count as damaged.
    writeSkinStyle(skin.filePath("default.qss"), QByteArray("/* { */ A { font-family: \"}\"; }"));
    EXPECT_EQ(loadStyleSheet(skin.path()), QStringLiteral("/* { */ A { font-family: \"}\"; }"));
    EXPECT_TRUE(takeProgramDataNotices().isEmpty());
}

TEST(SkinStyle, SubButtonTemplatesFillThePlaceholdersOfTheFirstFourteenOnly)
{
    QTemporaryDir skin;
    // Four lines for four rules: a template whose placeholders are filled, one whose placeholders
    // stay as written, an indented key, and a key in the wrong case.
    writeSkinStyle(skin.filePath("sub_buttons.txt"),
          "style_finish_today_button = url([%SKINPATH]/f.png) [%FONTNAME]\n"
          "style_goal_marker = url([%SKINPATH]/g.png)\n"
          "  style_pbp = x\n"
          "Style_normal = not this one\n");
    CSettings settings;
    CSettings* previous = g_CSettings;
    // readSubButtonFile writes through this global. It points at a local object, so the previous
    // pointer goes back before the test ends.
    g_CSettings = &settings;
    EXPECT_TRUE(readSubButtonFile(skin.path()));
    g_CSettings = previous;
    const QString path = QDir(skin.path()).absolutePath();
    EXPECT_EQ(settings.style_finish_today_button, QStringLiteral("url(%1/f.png) Roboto").arg(path));
    EXPECT_EQ(settings.style_goal_marker, QStringLiteral("url([%SKINPATH]/g.png)"));
    // The indented line still finds its key, and its two leading blanks stay in front of the
    // value.
    EXPECT_EQ(settings.style_pbp, QStringLiteral("  x"));
    // Keys are matched with their case, so "Style_normal" does not reach this setting.
    EXPECT_TRUE(settings.style_normal.isEmpty());
}

TEST(SkinStyle, MissingSubButtonFileChangesNothing)
{
    QTemporaryDir skin;
    CSettings settings;
    // A value set beforehand shows that a missing file neither clears nor replaces what is there.
    settings.style_active = QStringLiteral("kept");
    CSettings* previous = g_CSettings;
    g_CSettings = &settings;
    EXPECT_FALSE(readSubButtonFile(skin.path()));
    g_CSettings = previous;
    EXPECT_EQ(settings.style_active, QStringLiteral("kept"));
}
