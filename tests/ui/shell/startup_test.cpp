// The real start-up in a temporary tree: default-data installs, folder and settings files, damaged input.
#include "app/navigation/app_globals.h"
#include "foundation/program_switches.h"
#include "foundation/settings_file.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/shell/start_refusal_box.h"
#include "foundation/trace_log.h"
#include "foundation/chelper.h"
#include "foundation/config_file.h"
#include "foundation/folder_copy.h"
#include "foundation/globals.h"
#include "news/achievements.h"
#include "support/other_program_lock.h"
#include "support/test_environment.h"
#include "support/test_files.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/message_dialog.h"
#include "foundation/settings.h"
#include "world/user_career.h"

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTextStream>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <algorithm>
#include <cmath>
#include <map>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

namespace {

QString readTextStartup(const QString& path)
{
    return QString::fromUtf8(rkv_test::readTestFile(path));
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(rkv_test::writeTestFile(path, bytes));
}

QString shippedTemplate(const rkv_test::ShellFixture& fx)
{
    return readTextStartup(fx.app + QStringLiteral("/default_data/text/english.xml"));
}

double relativeLuminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// The contrast of a text as drawn in the picture's area: its ground is the colour most of the area shows, its text
// the colour that stands out most from that ground. A text that cannot be told from its ground gives about 1.
double textContrast(const QImage& picture, const QRect& area)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRect inside = area.intersected(image.rect());
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    if (counts.empty())
        return 0;
    const QRgb ground =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    const double g = relativeLuminance(ground);
    double best = 1;
    for (const auto& entry : counts) {
        const double t = relativeLuminance(entry.first);
        best = std::max(best, (std::max(g, t) + 0.05) / (std::min(g, t) + 0.05));
    }
    return best;
}

// The picture of a widget kept among the test's artefacts, to be looked at.
void keepStartupPicture(const QPixmap& picture, const QString& name)
{
    EXPECT_TRUE(picture.save(rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/') + name)) << qPrintable(name);
}

}  // namespace

// The build's default data holds the three default portraits; the start-up installs them into the user's "misc"
// folder and loads them into the helper. A user folder that lacks them (installed by an older version, say) has
// them read from the default data.
TEST(ShellStartup, TheDefaultPortraitsAreInstalledAndLoaded)
{
    const char* const names[] = {"default_player_skater.png", "default_player_goalie.png", "default_personnel.png"};
    {
        rkv_test::ShellFixture fx;
        ASSERT_TRUE(fx.start());
        ASSERT_NE(g_CHelper, nullptr);
        const QImage* loaded[] = {&g_CHelper->defaultSkaterPicture, &g_CHelper->defaultGoaliePicture,
                                  &g_CHelper->defaultPersonnelPicture};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(names[i]);
            const QString shipped = fx.app + QStringLiteral("/default_data/misc/") + QLatin1String(names[i]);
            const QString user = fx.user + QStringLiteral("/misc/") + QLatin1String(names[i]);
            ASSERT_TRUE(QFileInfo(shipped).isFile());
            EXPECT_EQ(rkv_test::readTestFile(user), rkv_test::readTestFile(shipped));
            EXPECT_EQ(loaded[i]->size(), QSize(170, 154));
            EXPECT_EQ(loaded[i]->convertToFormat(QImage::Format_ARGB32),
                      QImage(shipped).convertToFormat(QImage::Format_ARGB32));
        }
        fx.stop();
    }
    {
        rkv_test::ShellFixture fx;
        ASSERT_TRUE(fx.start());
        fx.stop();
        ASSERT_TRUE(QFile::remove(fx.user + QStringLiteral("/misc/default_player_goalie.png")));
        ASSERT_TRUE(fx.start());  // the same version: nothing is installed again
        EXPECT_FALSE(QFileInfo::exists(fx.user + QStringLiteral("/misc/default_player_goalie.png")));
        EXPECT_EQ(g_CHelper->defaultGoaliePicture.convertToFormat(QImage::Format_ARGB32),
                  QImage(fx.app + QStringLiteral("/default_data/misc/default_player_goalie.png"))
                      .convertToFormat(QImage::Format_ARGB32));
        fx.stop();
    }
}

TEST(ShellStartup, FreshUserFolderGetsDefaultDataAppCfgAndSettings)
{
    rkv_test::ShellFixture fx;
    Main* window = fx.start();
    ASSERT_TRUE(window);

    EXPECT_TRUE(g_bInstallDefaultData);
    EXPECT_EQ(readTextStartup(fx.user + QStringLiteral("/text/english.xml")), shippedTemplate(fx));
    EXPECT_TRUE(QFileInfo(fx.prefs + QStringLiteral("/settings.dat")).isFile());
    QString installed;
    EXPECT_TRUE(readConfigValue(fx.prefs, QStringLiteral("app.cfg"), QStringLiteral("last_install_version"), installed));
    EXPECT_EQ(installed, QStringLiteral("4.0 Build 35"));
    EXPECT_TRUE(readTextStartup(fx.prefs + QStringLiteral("/app.cfg")).startsWith(QStringLiteral("last_install_version\n\t4.0 Build 35\n")));
    EXPECT_EQ(baseFolder(DUDA_USER_DATA), fx.user);
    EXPECT_EQ(baseFolder(DUDA_CUST_DATA), fx.user);
    EXPECT_EQ(baseFolder(DUDA_SAVEDGAMES), fx.user + QStringLiteral("/saved_games"));
    EXPECT_TRUE(QFileInfo(baseFolder(DUDA_SAVEDGAMES)).isDir());
    EXPECT_EQ(baseFolder(DUDA_PREF_DATA), fx.prefs);

    // The folders are recorded in the platform store with native separators: without a registry, in the same
    // key file, so the program has one organisation folder and one configuration, and no second settings file.
    QString userData;
    QString appPath;
    EXPECT_TRUE(readConfigValue(fx.prefs, QStringLiteral("app.cfg"), QStringLiteral("user_data"), userData));
    EXPECT_TRUE(readConfigValue(fx.prefs, QStringLiteral("app.cfg"), QStringLiteral("app_path"), appPath));
    EXPECT_EQ(userData, QDir::toNativeSeparators(fx.user));
    EXPECT_EQ(appPath, QDir::toNativeSeparators(fx.app));
    const QString desktopConfig = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (const QString& root : {fx.config, desktopConfig}) {
        EXPECT_EQ(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).filter(QStringLiteral("TGRV")),
                  QStringList()) << root.toStdString();
        EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/Tallgrove/Rinkvale 4.conf"))) << root.toStdString();
    }
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Tallgrove"));

    // The start-up ends with nothing in front of the window, at the preferred 1440 x 900.
    EXPECT_EQ(fx.baseScreen()->progressDialog(), nullptr);
    EXPECT_EQ(fx.baseScreen()->currentDialog(), nullptr);
    EXPECT_EQ(g_WindowWidth, 1440);
    EXPECT_EQ(g_WindowHeight, 900);
    EXPECT_EQ(window->size(), QSize(1440, 900));
    EXPECT_FALSE(window->isFullScreen());

    // The simulation animation's 72 frames, "001.png" to "072.png" of the skin.
    EXPECT_TRUE(g_CHelper->simAnimationIcons[0].isNull());
    EXPECT_EQ(g_CHelper->simAnimationIcons[9].size(), QSize(64, 64));
    EXPECT_EQ(g_CHelper->simAnimationIcons[10].size(), QSize(64, 64));
    EXPECT_EQ(g_CHelper->simAnimationIcons[72].size(), QSize(64, 64));

    EXPECT_EQ(g_HintList.size(), 22);
    EXPECT_FALSE(g_CurrentHint.isEmpty());
    EXPECT_EQ(g_AchievementList.size(), 86);
    EXPECT_TRUE(QFileInfo(fx.user + QStringLiteral("/database/achievements.dat")).isFile());
    EXPECT_FALSE(g_CSettings->style_normal.isEmpty());
    EXPECT_FALSE(g_CSettings->style_normal.contains(QLatin1String("[%FONTNAME]")));

    const QString sheet = qApp->styleSheet();
    EXPECT_TRUE(sheet.contains(QLatin1String("BaseScreen")));
    EXPECT_FALSE(sheet.contains(QLatin1String("[%SKINPATH]"), Qt::CaseInsensitive));
    EXPECT_TRUE(sheet.contains(QFileInfo(fx.app + QStringLiteral("/data/skins/default")).absoluteFilePath()));
}

TEST(ShellStartup, SecondStartInstallsNothingAndKeepsTheUsersFiles)
{
    rkv_test::ShellFixture fx;
    fx.start();
    fx.stop();
    writeBytes(fx.user + QStringLiteral("/text/english.xml"), "edited by the user");
    writeBytes(fx.user + QStringLiteral("/saved_games/notes.txt"), "mine");

    fx.start();
    EXPECT_FALSE(g_bInstallDefaultData);
    EXPECT_EQ(readTextStartup(fx.user + QStringLiteral("/text/english.xml")), QStringLiteral("edited by the user"));
    EXPECT_EQ(readTextStartup(fx.user + QStringLiteral("/saved_games/notes.txt")), QStringLiteral("mine"));
}

// A second start of the program on a user folder another running copy uses is told why it ends and writes nothing
// there; once the other copy has ended (without releasing its lock, as a crash leaves it), the program starts.
TEST(ShellStartup, ASecondCopyOnTheSameUserFolderIsToldAndWritesNothing)
{
    rkv_test::ShellFixture fx;
    ASSERT_TRUE(QDir().mkpath(fx.prefs));
    rkv_test::OtherProgramLock other(fx.prefs + QLatin1Char('/') + Main::programLockFileName());
    ASSERT_TRUE(other.holds());

    Main* window = fx.start();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->startRefusal().startsWith(QStringLiteral("Rinkvale is already running with this user folder")))
        << qPrintable(window->startRefusal());
    EXPECT_EQ(window->baseScreen(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(fx.prefs + QStringLiteral("/settings.dat")));
    EXPECT_FALSE(QFileInfo::exists(fx.user + QStringLiteral("/text/english.xml")));
    fx.stop();

    other.end();
    window = fx.start();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->startRefusal().isEmpty()) << qPrintable(window->startRefusal());
    EXPECT_NE(window->baseScreen(), nullptr);
    EXPECT_TRUE(QFileInfo(fx.prefs + QStringLiteral("/settings.dat")).isFile());
}

// A paths.cfg that names a user or custom data folder that does not exist (a drive not connected, a typing error):
// the start ends, telling the folder, the key and the file, before it writes anything; it does not make the folder
// nor take the documents folder instead. With the folder made, the same file starts the program in it.
TEST(ShellStartup, APathsFileNamingAMissingFolderIsToldAndWritesNothing)
{
    struct Case
    {
        const char* what;
        bool inProgramFolder;  // else in the configuration folder
        const char* missing;   // the folder that is missing, under the root
        const char* key;
        const char* user;  // the user data folder the file names, under the root
        const char* custom;
    };
    const Case cases[] = {
        {"user data, paths.cfg beside the program", true, "/away/user", "path_user_data", "/away/user", "/custom"},
        {"custom data, paths.cfg in the configuration folder", false, "/away/custom", "path_cust_data", "/mine",
         "/away/custom"},
    };
    for (const Case& c : cases) {
        rkv_test::ShellFixture fx;
        const QString file = (c.inProgramFolder ? fx.app : fx.prefs) + QStringLiteral("/paths.cfg");
        const QString user = fx.root + QLatin1String(c.user);
        const QString custom = fx.root + QLatin1String(c.custom);
        const QString missing = fx.root + QLatin1String(c.missing);
        for (const QString& folder : {user, custom}) {
            if (folder != missing)
                ASSERT_TRUE(QDir().mkpath(folder)) << c.what;
        }
        writeBytes(file, ("path_user_data\n\t" + user + "\npath_cust_data\n\t" + custom + "\n").toUtf8());

        Main* window = fx.start();
        ASSERT_TRUE(window) << c.what;
        const QString refusal = window->startRefusal();
        EXPECT_TRUE(refusal.contains(QLatin1Char('"') + missing + QLatin1Char('"'))) << c.what << ": " << qPrintable(refusal);
        EXPECT_TRUE(refusal.contains(QFileInfo(file).absoluteFilePath())) << c.what << ": " << qPrintable(refusal);
        EXPECT_TRUE(refusal.contains(QLatin1String(c.key))) << c.what << ": " << qPrintable(refusal);
        EXPECT_EQ(window->baseScreen(), nullptr) << c.what;
        EXPECT_FALSE(QFileInfo::exists(missing)) << c.what;
        EXPECT_FALSE(QFileInfo::exists(fx.prefs + QStringLiteral("/settings.dat"))) << c.what;
        EXPECT_FALSE(QFileInfo::exists(fx.user)) << c.what << ": the documents folder was taken instead";
        EXPECT_TRUE(QDir(user).isEmpty()) << c.what;
        EXPECT_TRUE(QDir(custom).isEmpty()) << c.what;
        fx.stop();

        ASSERT_TRUE(QDir().mkpath(missing)) << c.what;
        window = fx.start();
        ASSERT_TRUE(window) << c.what;
        EXPECT_TRUE(window->startRefusal().isEmpty()) << c.what << ": " << qPrintable(window->startRefusal());
        EXPECT_EQ(baseFolder(DUDA_USER_DATA), user) << c.what;
        EXPECT_EQ(baseFolder(DUDA_CUST_DATA), custom) << c.what;
        EXPECT_EQ(readTextStartup(user + QStringLiteral("/text/english.xml")), shippedTemplate(fx)) << c.what;
    }
}

// The message boxes a start may show before the game's first screen, on the screen sizes the window is made for:
// their text is drawn readably on its ground (a contrast of 4.5 or more). The refusal box stands alone in front of
// the bare window; the install failure and the screen-size warning are the program's own dialogs.
TEST(ShellStartup, TheStartsMessagesAreReadable)
{
    struct Case
    {
        const char* what;
        std::function<void(rkv_test::ShellFixture&)> prepare;
    };
    const Case refusals[] = {
        {"another copy running", {}},
        {"a missing user data folder",
         [](rkv_test::ShellFixture& fx) {
             writeBytes(fx.app + QStringLiteral("/paths.cfg"), ("path_user_data\n\t" + fx.root + "/away\n").toUtf8());
         }},
    };
    for (const QSize& screen : {QSize(1920, 1080), QSize(1440, 900)}) {
        const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
        for (const Case& c : refusals) {
            rkv_test::ShellFixture fx;
            fx.screen = screen;
            fx.available = screen - QSize(0, 40);
            ASSERT_TRUE(QDir().mkpath(fx.prefs));
            rkv_test::OtherProgramLock other(fx.prefs + QLatin1Char('/') + Main::programLockFileName());
            if (c.prepare) {
                other.end();
                c.prepare(fx);
            }
            Main* window = fx.start();
            ASSERT_TRUE(window) << c.what;
            ASSERT_FALSE(window->startRefusal().isEmpty()) << c.what;
            makeStartRefusalBox(window, window->startRefusal())->show();
            QCoreApplication::processEvents();
            auto* box = window->findChild<QMessageBox*>(QStringLiteral("start_refusal_box"));
            ASSERT_TRUE(box) << c.what;
            EXPECT_TRUE(box->isVisible()) << c.what;
            auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_TRUE(text) << c.what;
            EXPECT_EQ(text->text(), window->startRefusal()) << c.what;
            const QPixmap picture = box->grab();
            const QRect area(text->mapTo(box, QPoint(0, 0)) * picture.devicePixelRatio(),
                             text->size() * picture.devicePixelRatio());
            EXPECT_GE(textContrast(picture.toImage(), area), 4.5) << c.what << " at " << qPrintable(size);
            keepStartupPicture(picture, QStringLiteral("start_refusal_%1_%2.png").arg(c.prepare ? "paths" : "lock", size));
            box->close();
        }

        // A failed install's report.
        rkv_test::ShellFixture fx;
        fx.screen = screen;
        fx.available = screen - QSize(0, 40);
        writeBytes(fx.user + QStringLiteral("/text"), "not a folder");
        Main* window = fx.start();
        ASSERT_TRUE(window);
        auto* message = qobject_cast<MessageDialog*>(fx.baseScreen()->currentDialog());
        ASSERT_TRUE(message) << qPrintable(size);
        auto* text = message->findChild<QLabel*>(QStringLiteral("dialog_text"));
        ASSERT_TRUE(text);
        const QPixmap picture = window->grab();
        const QRect area(text->mapTo(window, QPoint(0, 0)) * picture.devicePixelRatio(),
                         text->size() * picture.devicePixelRatio());
        EXPECT_GE(textContrast(picture.toImage(), area), 4.5) << "install failure at " << qPrintable(size);
        keepStartupPicture(picture, QStringLiteral("start_install_failure_%1.png").arg(size));
    }

    // The screen-size warning on a screen smaller than the game needs.
    rkv_test::ShellFixture fx;
    fx.screen = QSize(1024, 768);
    fx.available = QSize(1024, 728);
    Main* window = fx.start();
    ASSERT_TRUE(window);
    auto* message = qobject_cast<MessageDialogLong*>(fx.baseScreen()->currentDialog());
    ASSERT_TRUE(message);
    auto* text = message->findChild<QLabel*>(QStringLiteral("dialog_text"));
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->text().startsWith(QStringLiteral("Your screen does not meet the minimum requirements")));
    const QPixmap picture = window->grab();
    const QRect area(text->mapTo(window, QPoint(0, 0)) * picture.devicePixelRatio(),
                     text->size() * picture.devicePixelRatio());
    EXPECT_GE(textContrast(picture.toImage(), area), 4.5) << "screen-size warning";
    keepStartupPicture(picture, QStringLiteral("start_size_warning.png"));
}

// Each change that makes the start install again restores a data file the user removed and keeps the one he edited
// (unless its folder went with it), once.
TEST(ShellStartup, InstallsAgainAfterAChangeAndOnlyOnce)
{
    struct Case
    {
        const char* what;
        std::function<void(rkv_test::ShellFixture&)> change;  // run while the first start is still up
        bool editGone;  // the change removed the edited file too
    };
    const Case cases[] = {
        {"another version in app.cfg",
         [](rkv_test::ShellFixture& fx) {
             writeBytes(fx.prefs + QStringLiteral("/app.cfg"), "last_install_version\n\t3.9 Build 12\n");
         },
         false},
        {"no app.cfg", [](rkv_test::ShellFixture& fx) { QFile::remove(fx.prefs + QStringLiteral("/app.cfg")); },
         false},
        {"other version numbers in the settings",
         [](rkv_test::ShellFixture&) {
             g_CSettings->version_build = 34;
             writeSettingsFile();
         },
         false},
        {"a new folders file", [](rkv_test::ShellFixture& fx) { writeBytes(fx.app + QStringLiteral("/default_folders.ini"), ""); },
         false},
        {"the text folder removed",
         [](rkv_test::ShellFixture& fx) { QDir(fx.user + QStringLiteral("/text")).removeRecursively(); }, true},
    };
    for (const Case& c : cases) {
        rkv_test::ShellFixture fx;
        fx.start();
        writeBytes(fx.user + QStringLiteral("/text/english.xml"), "edited by the user");
        ASSERT_TRUE(QFile::remove(fx.user + QStringLiteral("/database/penalties.csv")));
        c.change(fx);
        fx.stop();

        fx.start();
        EXPECT_TRUE(g_bInstallDefaultData) << c.what;
        EXPECT_EQ(rkv_test::readTestFile(fx.user + QStringLiteral("/database/penalties.csv")),
                  rkv_test::readTestFile(fx.app + QStringLiteral("/default_data/database/penalties.csv")))
            << c.what;
        EXPECT_EQ(readTextStartup(fx.user + QStringLiteral("/text/english.xml")),
                  c.editGone ? shippedTemplate(fx) : QStringLiteral("edited by the user"))
            << c.what;
        fx.stop();

        fx.start();
        EXPECT_FALSE(g_bInstallDefaultData) << c.what << ": installed a second time";
    }
}

namespace {

// The text of the message the start shows, empty without one.
QString startMessage(const rkv_test::ShellFixture& fx)
{
    auto* message = qobject_cast<MessageDialog*>(fx.baseScreen()->currentDialog());
    if (!message)
        return QString();
    auto* text = message->findChild<QLabel*>(QStringLiteral("dialog_text"));
    return text ? text->text() : QString();
}

// The program folder's data as its own folder, each entry linked to the built one but the tips file, which is copied.
void ownTips(rkv_test::ShellFixture& fx)
{
    const QString data = fx.app + QStringLiteral("/data");
    const QDir built(QFileInfo(data).symLinkTarget());
    ASSERT_TRUE(QFile::remove(data));
    ASSERT_TRUE(QDir().mkpath(data + QStringLiteral("/misc")));
    for (const QString& name : built.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (name != QLatin1String("misc"))
            ASSERT_TRUE(QFile::link(built.filePath(name), data + QLatin1Char('/') + name));
    const QDir misc(built.filePath(QStringLiteral("misc")));
    for (const QString& name : misc.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(misc.filePath(name), data + QStringLiteral("/misc/") + name));
}

}  // namespace

namespace {

const QByteArray kStartNoise("\xff\x00\x13\x37garbage\x00\xfe\xff\xff\xff\x7f\xc3\x28\x01\x9c", 21);

bool replaceByFolder(const QString& path)
{
    QFile::remove(path);
    return QDir().mkpath(path + QStringLiteral("/inside"));
}

void cutInHalf(const QString& path)
{
    const QByteArray whole = rkv_test::readTestFile(path);
    ASSERT_GT(whole.size(), 20);
    writeBytes(path, whole.left(whole.size() / 2));
}

struct DamagedStartFile
{
    const char* what;
    const char* named;  // the file the message names
    std::function<void(rkv_test::ShellFixture&)> damage;
    bool toldEachStart = false;  // the program's own file, which it never writes
};

// Each case from the same installed folders (one first start, kept and put back): a line the user added to his data,
// the damage, then a start that tells the damage by name and keeps the line, and one that tells nothing more.
void checkDamagedStartFiles(const std::vector<DamagedStartFile>& cases, const QString& picture = QString())
{
    rkv_test::ShellFixture fx;
    ASSERT_TRUE(fx.start());
    fx.stop();
    const QString ethnicities = QStringLiteral("/database/ethnicities.txt");
    const QByteArray edited = rkv_test::readTestFile(fx.user + ethnicities) + "Lakeland\n";
    writeBytes(fx.user + ethnicities, edited);
    const QString keptPrefs = fx.root + QStringLiteral("/kept_prefs");
    const QString keptUser = fx.root + QStringLiteral("/kept_user");
    FolderCopyCounts counts;
    ASSERT_TRUE(QDir().mkpath(keptPrefs) && QDir().mkpath(keptUser));
    ASSERT_TRUE(copyFolder(fx.prefs, keptPrefs, counts, true, true));
    ASSERT_TRUE(copyFolder(fx.user, keptUser, counts, true, true));
    for (const DamagedStartFile& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& kept : {std::make_pair(keptPrefs, fx.prefs), std::make_pair(keptUser, fx.user)}) {
            QDir(kept.second).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(kept.second));
            ASSERT_TRUE(copyFolder(kept.first, kept.second, counts, true, true));
        }
        c.damage(fx);

        ASSERT_TRUE(fx.start());
        const QString told = startMessage(fx);
        EXPECT_TRUE(told.contains(QLatin1String(c.named))) << told.toStdString();
        EXPECT_EQ(rkv_test::readTestFile(fx.user + ethnicities), edited);
        if (g_bInstallDefaultData)  // the install it led to says what it kept
            EXPECT_TRUE(told.contains(QStringLiteral("database/ethnicities.txt"))) << told.toStdString();
        if (&c == &cases.front() && !picture.isEmpty())
            keepStartupPicture(fx.window()->grab(), picture);
        fx.stop();

        ASSERT_TRUE(fx.start());
        if (c.toldEachStart)
            EXPECT_TRUE(startMessage(fx).contains(QLatin1String(c.named)));
        else
            EXPECT_EQ(fx.baseScreen()->currentDialog(), nullptr) << "told again: " << startMessage(fx).toStdString();
        EXPECT_EQ(rkv_test::readTestFile(fx.user + ethnicities), edited);
        EXPECT_TRUE(readSettingsFile());
        fx.stop();
    }
}

}  // namespace

// A start file damaged each way a player meets it (cut in half, emptied, random bytes, a folder in its place, gone)
// is told once, by name, and the start goes on with what it reads: the install it may lead to keeps the line the
// user added to his data, and the next start says nothing more.
TEST(ShellStartup, ADamagedSettingsFileIsToldOnceAndCostsNoneOfTheUsersEdits)
{
    const QString settings = QStringLiteral("/settings.dat");
    checkDamagedStartFiles(
        {
            {"cut in half", "settings.dat", [&](rkv_test::ShellFixture& fx) { cutInHalf(fx.prefs + settings); }},
            {"emptied", "settings.dat",
             [&](rkv_test::ShellFixture& fx) { writeBytes(fx.prefs + settings, QByteArray()); }},
            {"random bytes", "settings.dat",
             [&](rkv_test::ShellFixture& fx) { writeBytes(fx.prefs + settings, kStartNoise); }},
        },
        QStringLiteral("start_damaged_settings.png"));
}

TEST(ShellStartup, ASettingsFileReplacedByAFolderOrRemovedIsToldOnce)
{
    const QString settings = QStringLiteral("/settings.dat");
    checkDamagedStartFiles({
        {"a folder", "settings.dat",
         [&](rkv_test::ShellFixture& fx) { ASSERT_TRUE(replaceByFolder(fx.prefs + settings)); }},
        {"removed", "settings.dat", [&](rkv_test::ShellFixture& fx) { ASSERT_TRUE(QFile::remove(fx.prefs + settings)); }},
    });
}

TEST(ShellStartup, ADamagedAppCfgIsToldOnceAndCostsNoneOfTheUsersEdits)
{
    const QString appCfg = QStringLiteral("/app.cfg");
    checkDamagedStartFiles({
        {"random bytes", "app.cfg", [&](rkv_test::ShellFixture& fx) { writeBytes(fx.prefs + appCfg, kStartNoise); }},
        {"cut in half", "app.cfg", [&](rkv_test::ShellFixture& fx) { cutInHalf(fx.prefs + appCfg); }},
    });
}

TEST(ShellStartup, AnEmptiedAppCfgOrOneReplacedByAFolderIsToldOnce)
{
    const QString appCfg = QStringLiteral("/app.cfg");
    checkDamagedStartFiles({
        {"emptied", "app.cfg", [&](rkv_test::ShellFixture& fx) { writeBytes(fx.prefs + appCfg, QByteArray()); }},
        {"a folder", "app.cfg", [&](rkv_test::ShellFixture& fx) { ASSERT_TRUE(replaceByFolder(fx.prefs + appCfg)); }},
    });
}

// The load index and the tips: the index is written anew from what it held; the program's own tips file, which it
// never writes, is told at each start while it stays damaged.
TEST(ShellStartup, ADamagedLoadIndexOrTipsFileIsToldByName)
{
    const QString index = QStringLiteral("/saved_games/load_index.dat");
    checkDamagedStartFiles({
        {"load index of random bytes", "load_index.dat",
         [&](rkv_test::ShellFixture& fx) { writeBytes(fx.user + index, kStartNoise); }},
        {"load index a folder", "load_index.dat",
         [&](rkv_test::ShellFixture& fx) { ASSERT_TRUE(replaceByFolder(fx.user + index)); }},
        {"tips with a line of random bytes", "hints.txt",
         [&](rkv_test::ShellFixture& fx) {
             ownTips(fx);
             const QString path = fx.app + QStringLiteral("/data/misc/hints.txt");
             writeBytes(path, rkv_test::readTestFile(path) + "\n" + kStartNoise + "\n");
         },
         true},
    });
}

TEST(ShellStartup, AFailedInstallIsReportedAndTriedAgain)
{
    rkv_test::ShellFixture fx;
    // A plain file where the install wants the "text" folder: the copy cannot complete.
    writeBytes(fx.user + QStringLiteral("/text"), "not a folder");
    fx.start();

    EXPECT_TRUE(g_bInstallDefaultData);
    EXPECT_FALSE(QFileInfo::exists(fx.prefs + QStringLiteral("/app.cfg")));
    EXPECT_NE(g_CSettings->version_build, 35);
    auto* message = qobject_cast<MessageDialog*>(fx.baseScreen()->currentDialog());
    ASSERT_TRUE(message);
    auto* header = message->findChild<QLabel*>(QStringLiteral("dialog_header"));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->text(), QStringLiteral("Attention!"));
    fx.stop();

    QFile::remove(fx.user + QStringLiteral("/text"));
    fx.start();
    EXPECT_TRUE(g_bInstallDefaultData);
    EXPECT_EQ(readTextStartup(fx.user + QStringLiteral("/text/english.xml")), shippedTemplate(fx));
    EXPECT_EQ(fx.baseScreen()->currentDialog(), nullptr);
    EXPECT_TRUE(QFileInfo::exists(fx.prefs + QStringLiteral("/app.cfg")));
}

TEST(ShellStartup, DamagedOrMissingInputStillStarts)
{
    struct Case
    {
        const char* what;
        bool withData;
        bool withDefaultData;
        std::function<void(rkv_test::ShellFixture&)> prepare;
        bool styled;
    };
    const QByteArray noise("\xff\x00\x13\x37garbage\x00\xfe\xff\xff\xff\x7f", 17);
    const Case cases[] = {
        {"damaged settings.dat", true, true,
         [&](rkv_test::ShellFixture& fx) { writeBytes(fx.prefs + QStringLiteral("/settings.dat"), noise); }, true},
        {"damaged app.cfg", true, true,
         [&](rkv_test::ShellFixture& fx) { writeBytes(fx.prefs + QStringLiteral("/app.cfg"), noise); }, true},
        {"damaged paths.cfg", true, true,
         [&](rkv_test::ShellFixture& fx) { writeBytes(fx.app + QStringLiteral("/paths.cfg"), noise); }, true},
        // Without the skin's sheet the program's own built-in sheet styles the window.
        {"no data folder (no skin, fonts, pictures or tips)", false, true, [](rkv_test::ShellFixture&) {}, true},
        {"no default data", true, false, [](rkv_test::ShellFixture&) {}, true},
        {"partial default data", true, true,
         [](rkv_test::ShellFixture& fx) {
             fx.ownDefaultData();
             QDir(fx.app + QStringLiteral("/default_data/text")).removeRecursively();
         },
         true},
    };
    for (const Case& c : cases) {
        rkv_test::ShellFixture fx(c.withData, c.withDefaultData);
        c.prepare(fx);
        writeBytes(fx.user + QStringLiteral("/saved_games/notes.txt"), "mine");
        Main* window = fx.start();
        ASSERT_TRUE(window) << c.what;
        EXPECT_TRUE(window->isVisible()) << c.what;
        EXPECT_EQ(fx.baseScreen()->progressDialog(), nullptr) << c.what;
        EXPECT_EQ(!qApp->styleSheet().isEmpty(), c.styled) << c.what;
        EXPECT_EQ(readTextStartup(fx.user + QStringLiteral("/saved_games/notes.txt")), QStringLiteral("mine")) << c.what;
        // The settings file is sound again afterwards.
        EXPECT_TRUE(readSettingsFile()) << c.what;
    }
}

TEST(ShellStartup, DefinitionFilesThatCannotBeReadWholeCountAsMissing)
{
    rkv_test::ShellFixture fx;
    // Version, then a record count far beyond what the files hold.
    QByteArray huge;
    {
        QDataStream out(&huge, QIODevice::WriteOnly);
        out << qint32(1) << qint32(0x7fffffff);
    }
    writeBytes(fx.user + QStringLiteral("/database/achievements.dat"), huge);
    writeBytes(fx.user + QStringLiteral("/database/hist_challenges.dat"), huge);
    writeBytes(fx.user + QStringLiteral("/database/user_stats.dat"), huge);

    fx.start();
    EXPECT_EQ(g_AchievementList.size(), 86);
    EXPECT_EQ(g_HistChallengeList.size(), 30);
    EXPECT_TRUE(g_UserCareerList.isEmpty());
    // The user's statistics stay as they were; the definitions were written anew.
    QFile stats(fx.user + QStringLiteral("/database/user_stats.dat"));
    ASSERT_TRUE(stats.open(QIODevice::ReadOnly));
    EXPECT_EQ(stats.readAll(), huge);
    EXPECT_NE(QFileInfo(fx.user + QStringLiteral("/database/achievements.dat")).size(), huge.size());
}

TEST(ShellStartup, FoldersFromOverrideFiles)
{
    struct Case
    {
        const char* what;
        std::function<void(rkv_test::ShellFixture&)> prepare;
        std::function<QString(const rkv_test::ShellFixture&)> user;
        std::function<QString(const rkv_test::ShellFixture&)> custom;
    };
    const auto other = [](const rkv_test::ShellFixture& fx) { return fx.root + QStringLiteral("/elsewhere"); };
    const auto games = [](const rkv_test::ShellFixture& fx) { return fx.root + QStringLiteral("/games"); };
    const Case cases[] = {
        {"paths.cfg in the program folder, key in capitals and value indented",
         [&](rkv_test::ShellFixture& fx) {
             QDir().mkpath(other(fx));
             QDir().mkpath(games(fx));
             writeBytes(fx.app + QStringLiteral("/paths.cfg"),
                        ("PATH_USER_DATA\n\t" + other(fx) + "\npath_cust_data\n   " + games(fx) + "\n").toUtf8());
         },
         other, games},
        {"paths.cfg in the configuration folder",
         [&](rkv_test::ShellFixture& fx) {
             QDir().mkpath(other(fx));
             writeBytes(fx.prefs + QStringLiteral("/paths.cfg"),
                        ("path_user_data\n\t" + other(fx) + "\npath_cust_data\n\t" + other(fx) + "\n").toUtf8());
         },
         other, other},
        {"custom_folders.ini puts both into the data folder",
         [](rkv_test::ShellFixture& fx) { writeBytes(fx.app + QStringLiteral("/custom_folders.ini"), ""); },
         [](const rkv_test::ShellFixture& fx) { return QFileInfo(fx.app + QStringLiteral("/data")).absoluteFilePath(); },
         [](const rkv_test::ShellFixture& fx) { return QFileInfo(fx.app + QStringLiteral("/data")).absoluteFilePath(); }},
    };
    for (const Case& c : cases) {
        rkv_test::ShellFixture fx;
        c.prepare(fx);
        fx.start();
        EXPECT_EQ(baseFolder(DUDA_USER_DATA), c.user(fx)) << c.what;
        EXPECT_EQ(baseFolder(DUDA_CUST_DATA), c.custom(fx)) << c.what;
        EXPECT_EQ(baseFolder(DUDA_SAVEDGAMES), c.user(fx) + QStringLiteral("/saved_games")) << c.what;
        EXPECT_TRUE(QFileInfo(c.user(fx) + QStringLiteral("/saved_games")).isDir()) << c.what;
    }
}

TEST(ShellStartup, TraceModeFromTheProgramPathWritesTheEarlyLinesFirst)
{
    rkv_test::ShellFixture fx;
    fx.start({QStringLiteral("/opt/tracemode/rinkvale"), QStringLiteral("nofacegen")});
    EXPECT_TRUE(g_trace_mode);
    fx.stop();
    const QString trace = readTextStartup(fx.user + QStringLiteral("/debug/rkv_trace.txt"));
    // Earlier starts in this process left lines waiting too; this start's lines are the last ones.
    const int argument = trace.lastIndexOf(QLatin1String("1.: /opt/tracemode/rinkvale"));
    const int skin = trace.lastIndexOf(QLatin1String("Default skin path (1): "));
    const int folders = trace.lastIndexOf(QLatin1String("DUDA_USER_DATA  = "));
    EXPECT_GE(argument, 0);
    EXPECT_GT(skin, argument);
    EXPECT_GT(folders, skin);
    EXPECT_TRUE(trace.contains(QLatin1String("Startup - Facegen DISABLED via command line")));
    EXPECT_TRUE(trace.contains(QLatin1String("Main::closeEvent - Closing RKV")));
    // The close shows the trace file through the desktop.
    ASSERT_EQ(fx.urls.urls.size(), 1);
    EXPECT_EQ(fx.urls.urls.first().toLocalFile(), fx.user + QStringLiteral("/debug/rkv_trace.txt"));
}

TEST(ShellStartup, ASmallScreenGetsTheWholeScreen)
{
    rkv_test::ShellFixture fx;
    fx.screen = QSize(1024, 768);
    fx.available = QSize(1024, 728);
    Main* window = fx.start();
    EXPECT_EQ(g_WindowWidth, 1024);
    EXPECT_EQ(g_WindowHeight, 768);
    EXPECT_TRUE(window->isFullScreen());
}
