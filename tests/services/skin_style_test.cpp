// The skin's style sheet and sub-button templates: placeholders, a zero byte, missing files.
#include "services/skin_style.h"
#include "foundation/settings.h"
#include "support/test_files.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {
void write(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(rkv_test::writeTestFile(path, bytes));
}
}  // namespace

TEST(SkinStyle, PlaceholdersInAnyCaseAndCutAtAZeroByte)
{
    QTemporaryDir skin;
    QByteArray sheetBytes("A { image: url([%SKINPATH]/a.png); font-family: \"[%fontname]\"; b: url([%skinpath]/b.png); }");
    sheetBytes.append('\0');
    sheetBytes.append("Z { }");
    write(skin.filePath("default.qss"), sheetBytes);
    const QString sheet = loadStyleSheet(skin.path());
    const QString path = QDir(skin.path()).absolutePath();
    EXPECT_EQ(sheet, QStringLiteral("A { image: url(%1/a.png); font-family: \"Roboto\"; b: url(%1/b.png); }").arg(path));
}

TEST(SkinStyle, MissingStyleSheetGivesNone)
{
    QTemporaryDir skin;
    EXPECT_TRUE(loadStyleSheet(skin.path()).isEmpty());
}

TEST(SkinStyle, SubButtonTemplatesFillThePlaceholdersOfTheFirstFourteenOnly)
{
    QTemporaryDir skin;
    write(skin.filePath("sub_buttons.txt"),
          "style_finish_today_button = url([%SKINPATH]/f.png) [%FONTNAME]\n"
          "style_goal_marker = url([%SKINPATH]/g.png)\n"
          "  style_pbp = x\n"
          "Style_normal = not this one\n");
    CSettings settings;
    CSettings* previous = g_CSettings;
    g_CSettings = &settings;
    EXPECT_TRUE(readSubButtonFile(skin.path()));
    g_CSettings = previous;
    const QString path = QDir(skin.path()).absolutePath();
    EXPECT_EQ(settings.style_finish_today_button, QStringLiteral("url(%1/f.png) Roboto").arg(path));
    EXPECT_EQ(settings.style_goal_marker, QStringLiteral("url([%SKINPATH]/g.png)"));
    EXPECT_EQ(settings.style_pbp, QStringLiteral("  x"));
    EXPECT_TRUE(settings.style_normal.isEmpty());
}

TEST(SkinStyle, MissingSubButtonFileChangesNothing)
{
    QTemporaryDir skin;
    CSettings settings;
    settings.style_active = QStringLiteral("kept");
    CSettings* previous = g_CSettings;
    g_CSettings = &settings;
    EXPECT_FALSE(readSubButtonFile(skin.path()));
    g_CSettings = previous;
    EXPECT_EQ(settings.style_active, QStringLiteral("kept"));
}
