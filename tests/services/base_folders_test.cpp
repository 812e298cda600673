// The base folders: the data folder beside the program, the preferences folder and the user's folders from the
// override files or the documents folder.
#include "services/base_folders.h"
#include "foundation/globals.h"
#include "support/test_environment.h"
#include "support/test_files.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Builds throwaway folder trees, runs the folder set-up functions on them and compares the paths
// they leave in g_FolderList. The calls build on each other: the program folders come first, then
// the preferences folder, then the user's folders, which depend on files found in the first two.
// The list is global, so the fixture saves it before each test and puts it back afterwards.
void write(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(rkv_test::writeTestFile(path, bytes));
}

class BaseFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previous = g_FolderList;
        // Made absolute because the tests compare paths as plain strings.
        root = QDir(dir.path()).absolutePath();
        app = root + "/Rinkvale";
        QDir().mkpath(app + "/data");
    }
    void TearDown() override { g_FolderList = previous; }
    QTemporaryDir dir;
    QString root;
    QString app;
    QStringList previous;
};

}  // namespace

TEST_F(BaseFolders, DataFolderBesideTheProgramOrOneLevelUp)
{
    // The data folder lies beside "bin", one level above it, and two levels above "deeper", which
    // is too far: the last call must leave the entry empty.
    QDir().mkpath(app + "/bin/deeper");
    setUpProgramFolders(app);
    EXPECT_EQ(g_FolderList.size(), 6);
    EXPECT_EQ(g_FolderList.at(DUDA_APP_DATA), app + "/data");
    setUpProgramFolders(app + "/bin");
    EXPECT_EQ(g_FolderList.at(DUDA_APP_DATA), app + "/data");
    setUpProgramFolders(app + "/bin/deeper");
    EXPECT_TRUE(g_FolderList.at(DUDA_APP_DATA).isEmpty());
    // Still six after three calls: each call sets the list up anew instead of adding to it, and a
    // folder that is not found keeps its place as an empty entry, so the indexes stay valid.
    EXPECT_EQ(g_FolderList.size(), 6);
}

TEST_F(BaseFolders, StyleSkinFolderIsSearchedUpTheWholeTree)
{
    QDir().mkpath(app + "/data/skins/default");
    QDir().mkpath(app + "/a/b/c");
    // The start folder lies three levels below the program folder, further than the data folder
    // search above would go.
    EXPECT_EQ(findStyleSkinFolder(app + "/a/b/c"), app + "/data/skins/default");
    QDir(app + "/data/skins/default").removeRecursively();
    // Without a "default" folder the search settles for the skins folder itself.
    EXPECT_EQ(findStyleSkinFolder(app + "/a/b/c"), app + "/data/skins");
}

TEST_F(BaseFolders, PreferencesFolderIsCreatedInsideAnExistingMakerFolder)
{
    // Only this outer folder exists beforehand; the two levels below it have to be created by the
    // call.
    QDir().mkpath(root + "/config/Tallgrove");
    setUpProgramFolders(app);
    setUpPreferencesFolder(root + "/config");
    EXPECT_EQ(g_FolderList.at(DUDA_PREF_DATA), root + "/config/Tallgrove/Rinkvale 4/config");
    EXPECT_TRUE(QFileInfo(g_FolderList.at(DUDA_PREF_DATA)).isDir());
}

TEST_F(BaseFolders, UserFoldersFromOverrideFiles)
{
    // One layout of override files and the folders it should lead to. The preparation gets the
    // paths of its own tree, as each case runs in a new one.
    struct Case
    {
        const char* what;
        std::function<void(const QString& app, const QString& prefs, const QString& root)> prepare;
        const char* user;    // relative to root, "" for unset
        const char* custom;
    };
    const Case cases[] = {
        {"paths.cfg in the program folder wins over the configuration folder",
         [](const QString& app, const QString& prefs, const QString& root) {
             // Both targets exist, so u2 loses because of the order of the files and not because
             // it is missing.
             QDir().mkpath(root + "/u1");
             QDir().mkpath(root + "/u2");
             write(app + "/paths.cfg", ("path_user_data\n\t" + root + "/u1\npath_cust_data\n\t" + root + "/u1\n").toUtf8());
             write(prefs + "/paths.cfg", ("path_user_data\n\t" + root + "/u2\npath_cust_data\n\t" + root + "/u2\n").toUtf8());
         },
         "/u1", "/u1"},
        {"keys in capitals, values indented, blank lines between",
         [](const QString& app, const QString&, const QString& root) {
             QDir().mkpath(root + "/u1");
             QDir().mkpath(root + "/c1");
             write(app + "/paths.cfg",
                   ("\n  PATH_USER_DATA  \n   " + root + "/u1   \n\nPath_Cust_Data\n\t" + root + "/c1\n").toUtf8());
         },
         "/u1", "/c1"},
        {"a key on the last line counts as not read",
         [](const QString& app, const QString&, const QString& root) {
             // The custom key has no line after it to hold a value, so that folder stays unset,
             // while the complete pair before it still counts.
             QDir().mkpath(root + "/u1");
             write(app + "/paths.cfg", ("path_user_data\n\t" + root + "/u1\npath_cust_data").toUtf8());
         },
         "/u1", ""},
        {"a folder that does not exist is not taken, nor is the documents folder",
         [](const QString& app, const QString&, const QString& root) {
             write(app + "/paths.cfg", ("path_user_data\n\t" + root + "/nowhere\n").toUtf8());
         },
         "", ""},
        {"an empty value names no folder",
         [](const QString& app, const QString&, const QString&) {
             write(app + "/paths.cfg", "path_user_data\n\npath_cust_data\n   \n");
         },
         "", ""},
        {"custom_folders.ini puts both into the data folder",
         [](const QString& app, const QString&, const QString&) { write(app + "/custom_folders.ini", ""); },
         "/Rinkvale/data", "/Rinkvale/data"},
        {"no override: the documents folder",
         [](const QString&, const QString&, const QString&) {},
         "/Documents/Tallgrove/Rinkvale 4", "/Documents/Tallgrove/Rinkvale 4"},
    };
    for (const Case& c : cases) {
        // A tree of its own for each case, so that an override file from one cannot decide the
        // next.
        QTemporaryDir caseDir;
        const QString r = QDir(caseDir.path()).absolutePath();
        const QString a = r + "/Rinkvale";
        QDir().mkpath(a + "/data");
        setUpProgramFolders(a);
        setUpPreferencesFolder(r + "/config");
        // Has to run between the two steps: the preferences folder must exist to take a paths.cfg,
        // and settleUserFolders reads what is written here.
        c.prepare(a, g_FolderList.at(DUDA_PREF_DATA), r);
        settleUserFolders(r + "/Documents");
        // An empty expectation must stay an empty string; joined to the root it would name the
        // root folder. "/u1" becomes the root followed by "/u1".
        const QString user = *c.user ? r + QLatin1String(c.user) : QString();
        const QString custom = *c.custom ? r + QLatin1String(c.custom) : QString();
        EXPECT_EQ(g_FolderList.at(DUDA_USER_DATA), user) << c.what;
        EXPECT_EQ(g_FolderList.at(DUDA_CUST_DATA), custom) << c.what;
        // The saved games follow the user folder, so without one this entry is empty too.
        EXPECT_EQ(g_FolderList.at(DUDA_SAVEDGAMES), user.isEmpty() ? QString() : user + "/saved_games") << c.what;
        if (!user.isEmpty()) {
            EXPECT_TRUE(QFileInfo(user + "/saved_games").isDir()) << c.what;
        }
        // The documents folder may be touched only in the case that uses it: for "/u1" or ""
        // nothing must have been created there.
        EXPECT_EQ(QFileInfo::exists(r + "/Documents/Tallgrove"), QString(c.user).startsWith("/Documents")) << c.what;
    }
}
