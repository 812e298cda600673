// The user's files kept beside the games (achievements, completed challenges, careers) and a game's storyline and
// settings files: a write that fails part-way, in its last buffer too, leaves the old file whole and says so.
#include "database/storyline_file.h"
#include "foundation/globals.h"
#include "news/achievements.h"
#include "news/storyline.h"
#include "support/file_size_limit.h"
#include "support/test_environment.h"
#include "support/test_files.h"
#include "world/game_settings.h"
#include "world/hist_challenges.h"
#include "world/user_career.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A text long enough that no file holding it fits the limit.
QString longText(const char* what)
{
    return QString::fromLatin1(what).repeated(40);
}

struct WriteCase
{
    const char* file;
    // The file's path for the program folders of the test.
    std::function<QString(const QString& folder)> path;
    // Writes the file; `second` gives other, longer content than the first write.
    std::function<bool(const QString& folder, bool second)> write;
};

}  // namespace

TEST(UserFileWrites, AWriteThatFailsLeavesTheOldFileWholeAndIsTold)
{
    rkv_test::ScopedProgramFolders folders;
    const QString games = folders.folder(DUDA_SAVEDGAMES);
    const WriteCase cases[] = {
        {"achievements.dat", [](const QString& f) { return f + QStringLiteral("/database/achievements.dat"); },
         [](const QString& f, bool second) {
             CAchievements reached;
             reached.title = second ? longText("Eurochampions ") : QStringLiteral("Eurochampions");
             reached.achieved = second;
             return writeAchievementFile(f + QStringLiteral("/database/achievements.dat"), {&reached});
         }},
        {"hist_challenges.dat", [](const QString& f) { return f + QStringLiteral("/database/hist_challenges.dat"); },
         [](const QString& f, bool second) {
             CHistChallenges challenge;
             challenge.id = 0;
             challenge.title = second ? longText("Miracle season ") : QStringLiteral("Miracle season");
             challenge.completed_count = second ? 2 : 1;
             return writeHistChallengeFile(f + QStringLiteral("/database/hist_challenges.dat"), {&challenge});
         }},
        {"user_stats.dat", [](const QString&) { return userStatsFilePath(); },
         [](const QString&, bool second) {
             UserCareer career;
             career.name = second ? longText("Pat Quinlan ") : QStringLiteral("Pat Quinlan");
             career.reputation = second ? 410 : 380;
             return writeUserStatsFile({&career});
         }},
        {"storylines.dat", [](const QString& f) { return f + QStringLiteral("/storylines.dat"); },
         [](const QString& f, bool second) {
             STORYLINE_ENGINE engine;
             auto* storyline = new STORYLINE;
             storyline->id = second ? longText("holdout ") : QStringLiteral("holdout");
             engine.storylines.append(storyline);
             return saveStorylinesFile(engine, f);
         }},
        {"game_settings.dat", [](const QString& f) { return f + QStringLiteral("/game_settings.dat"); },
         [](const QString& f, bool second) {
             GameSettings settings;
             settings.no_beard_percent = second ? 30 : 12;
             return writeGameSettingsFile(settings, f);
         }},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.file);
        // The files of the custom data stand with the installation, a game's in its folder.
        const QString folder = QString::fromLatin1(c.file).startsWith(QLatin1String("storylines")) ||
                                       QString::fromLatin1(c.file).startsWith(QLatin1String("game_settings"))
                                   ? games
                                   : folders.folder(DUDA_CUST_DATA);
        const QString path = c.path(folder);
        ASSERT_TRUE(c.write(folder, false));
        const QByteArray before = rkv_test::readTestFile(path);
        ASSERT_GT(before.size(), 0);
        const QDir holding = QFileInfo(path).absoluteDir();
        const QStringList entries = holding.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        EXPECT_FALSE(rkv_test::writeUnderSizeLimit(16, [&] { return c.write(folder, true); }));
        EXPECT_EQ(rkv_test::readTestFile(path), before);
        EXPECT_EQ(holding.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), entries)
            << "nothing left aside";

        // Without the limit the same write goes through.
        ASSERT_TRUE(c.write(folder, true));
        EXPECT_NE(rkv_test::readTestFile(path), before);
    }
}
