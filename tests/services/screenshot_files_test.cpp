// Screenshot files: the first free number from what the folder holds, and the folder made or refused.
#include "services/screenshot_files.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

}  // namespace

TEST(ScreenshotFiles, TheFirstNumberNotTakenIsChosen)
{
    struct Case
    {
        QStringList present;
        QStringList folders;
        const char* next;
    };
    const Case cases[] = {
        {{}, {}, "screenshot_1.png"},
        {{"screenshot_1.png", "screenshot_3.png"}, {}, "screenshot_2.png"},
        {{"screenshot_1.png", "screenshot_2.png", "screenshot_3.png"}, {}, "screenshot_4.png"},
        {{"screenshot_2.png"}, {}, "screenshot_1.png"},
        // Names that are no number's name leave the numbers free.
        {{"screenshot_01.png", "screenshot_x.png", "screenshot_1.jpg", "screenshot_.png"}, {}, "screenshot_1.png"},
        // A name taken in other letters, or by a folder, is taken all the same.
        {{"Screenshot_1.PNG"}, {"screenshot_2.png"}, "screenshot_3.png"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const QString& name : c.present)
            touch(dir.filePath(name));
        for (const QString& name : c.folders)
            ASSERT_TRUE(QDir(dir.path()).mkdir(name));
        EXPECT_EQ(nextScreenshotName(dir.path()), QString::fromLatin1(c.next)) << c.present.join(' ').toStdString();
    }
    EXPECT_EQ(nextScreenshotName(QStringLiteral("/nonexistent/rinkvale/folder")), QStringLiteral("screenshot_1.png"));
}

TEST(ScreenshotFiles, TheScreenshotsFolderIsMadeInTheUserFolder)
{
    QTemporaryDir user;
    ASSERT_TRUE(user.isValid());
    const ScreenshotTarget first = screenshotTarget(user.path());
    EXPECT_TRUE(first.error.isEmpty());
    EXPECT_EQ(first.path, QDir(user.path()).filePath(QStringLiteral("screenshots/screenshot_1.png")));
    EXPECT_TRUE(QFileInfo(user.filePath(QStringLiteral("screenshots"))).isDir());

    touch(first.path);
    EXPECT_EQ(QFileInfo(screenshotTarget(user.path()).path).fileName(), QStringLiteral("screenshot_2.png"));
}

TEST(ScreenshotFiles, AFolderThatCannotBeMadeGivesAMessageAndNoPath)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // "screenshots" taken by a file, and a user folder that is a file itself: neither folder can be made.
    const QString blockedUser = root.filePath(QStringLiteral("blocked"));
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("blocked")));
    touch(QDir(blockedUser).filePath(QStringLiteral("screenshots")));
    const QString fileUser = root.filePath(QStringLiteral("plain_file"));
    touch(fileUser);

    for (const QString& user : {blockedUser, fileUser}) {
        const ScreenshotTarget target = screenshotTarget(user);
        EXPECT_TRUE(target.path.isEmpty()) << user.toStdString();
        EXPECT_TRUE(target.error.contains(QStringLiteral("could not be made"))) << target.error.toStdString();
        EXPECT_TRUE(target.error.contains(QDir::toNativeSeparators(QDir(user).filePath(QStringLiteral("screenshots")))));
    }
    const ScreenshotTarget none = screenshotTarget(QString());
    EXPECT_TRUE(none.path.isEmpty());
    EXPECT_FALSE(none.error.isEmpty());
}
