// Installing the shipped default data into the user-data folder.
#include "services/default_data.h"

#include "foundation/program_switches.h"
#include "foundation/settings_file.h"
#include "foundation/trace_message.h"
#include "foundation/version.h"
#include "foundation/chelper.h"
#include "foundation/config_file.h"
#include "foundation/globals.h"
#include "foundation/settings.h"
#include "foundation/file_utils.h"
#include "foundation/program_data_notices.h"
#include "foundation/text_checks.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QSaveFile>

namespace {

// The folders file whose time is watched, and its time (invalid when neither file exists).
QDateTime foldersFileTime()
{
    const QDir app(baseFolder(DUDA_APP));
    for (const char* name : {"default_folders.ini", "custom_folders.ini"}) {
        const QFileInfo info(app.filePath(QLatin1String(name)));
        if (!baseFolder(DUDA_APP).isEmpty() && info.exists())
            return info.lastModified();
    }
    return QDateTime();
}

void recordInstalledVersion()
{
    if (!g_CSettings)
        return;
    g_CSettings->last_modified = foldersFileTime();
    g_CSettings->version_major = kVersionMajor;
    g_CSettings->version_minor = kVersionMinor;
    g_CSettings->version_build = kVersionBuild;
    writeSettingsFile();
}

// The user-data folder's list of the files the program installed there, each with the hash of the copy it wrote,
// in sha1sum's form ("<hash>  <path>"): a file whose bytes still give its hash is the program's own copy, which a
// later install may replace; any other is the user's.
const char* const kInstalledListName = "installed_default_data.sha1";

QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result().toHex();
}

// The list as the last install left it; a line that is not a hash and a path is passed over (its file then counts
// as one the program cannot vouch for).
QHash<QString, QByteArray> readInstalledList(const QString& user)
{
    QHash<QString, QByteArray> list;
    QFile file(QDir(user).filePath(QLatin1String(kInstalledListName)));
    if (!file.open(QIODevice::ReadOnly))
        return list;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        const int gap = line.indexOf("  ");
        if (gap != 40)
            continue;
        const QByteArray hash = line.left(gap);
        bool hex = true;
        for (const char c : hash)
            hex = hex && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
        const QString path = QString::fromUtf8(line.mid(gap + 2));
        if (hex && !path.isEmpty())
            list.insert(path, hash);
    }
    return list;
}

bool writeInstalledList(const QString& user, const QHash<QString, QByteArray>& list)
{
    QStringList paths = list.keys();
    paths.sort();
    QSaveFile file(QDir(user).filePath(QLatin1String(kInstalledListName)));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QString& path : qAsConst(paths))
        file.write(list.value(path) + "  " + path.toUtf8() + '\n');
    return file.commit();
}

// The files of the default data, relative to it, as the copy walks them (linked folders followed, linked files not).
void collectShippedFiles(const QDir& folder, const QString& prefix, QStringList& files)
{
    for (const QString& name : folder.entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden))
        files.append(prefix + name);
    for (const QString& child : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        collectShippedFiles(QDir(folder.filePath(child)), prefix + child + QLatin1Char('/'), files);
}

QStringList shippedFiles(const QString& source)
{
    QStringList files;
    collectShippedFiles(QDir(source), QString(), files);
    return files;
}

// A free name beside the file for the user's copy: "<name>.changed", then "<name>.changed2" and on.
QString besideName(const QString& path)
{
    QString aside = path + QStringLiteral(".changed");
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = path + QStringLiteral(".changed%1").arg(n);
    return aside;
}

// The first few paths, and how many more.
QString namedFiles(const QStringList& paths)
{
    constexpr int kNamed = 5;
    QString text = QStringList(paths.mid(0, kNamed)).join(QStringLiteral(", "));
    if (paths.size() > kNamed)
        text = QCoreApplication::translate("DefaultData", "%1 and %2 more").arg(text).arg(paths.size() - kNamed);
    return text;
}

// The installation's key file is damaged when it is not a plain file, cannot be read or holds what no text
// does (nul or control bytes, broken UTF-8); empty when it reads as text or is not there.
QString appConfigProblem(const QString& prefs)
{
    const QString path = QDir(prefs).filePath(QStringLiteral("app.cfg"));
    const QFileInfo info(path);
    if (!info.exists())
        return QString();
    if (!info.isFile())
        return QCoreApplication::translate("DefaultData", "is a folder, not a file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("DefaultData", "could not be opened");
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return QCoreApplication::translate("DefaultData", "could not be read");
    if (!isPlainText(bytes))
        return QCoreApplication::translate("DefaultData", "holds bytes that are not text");
    return QString();
}

// The start files that say what was installed, told by name when damaged, or missing where the other one records
// an install (a first start has neither). A damaged "app.cfg" is put aside as "app.cfg.damaged" for its other keys,
// and written anew by the install it leads to; what that install does to the user's files is told with it.
void tellDamagedStartFiles()
{
    const QString prefs = baseFolder(DUDA_PREF_DATA);
    const QString appConfig = QDir(prefs.isEmpty() ? QDir::currentPath() : prefs).filePath(QStringLiteral("app.cfg"));
    const QString problem = appConfigProblem(QFileInfo(appConfig).absolutePath());
    QString installed;
    if (!problem.isEmpty()) {
        const QString aside = keepDamagedFile(appConfig, true);
        addProgramDataNotice(
            aside.isEmpty()
                ? QCoreApplication::translate("DefaultData",
                                              "The installation's key file app.cfg %1 and could not be put aside (%2): "
                                              "the program cannot record its install until it is removed.")
                      .arg(problem, QDir::toNativeSeparators(appConfig))
                : QCoreApplication::translate("DefaultData",
                                              "The installation's key file app.cfg %1; it is kept as app.cfg.damaged "
                                              "and written anew.")
                      .arg(problem));
        return;
    }
    readConfigValue(QFileInfo(appConfig).absolutePath(), QStringLiteral("app.cfg"),
                    QStringLiteral("last_install_version"), installed);
    // The program ends each line it writes: a file that does not end so was cut, its last value perhaps with it.
    // The install it is given writes the file anew.
    QFile file(appConfig);
    if (!installed.isEmpty() && file.open(QIODevice::ReadOnly) && file.size() > 0) {
        file.seek(file.size() - 1);
        if (file.read(1) != "\n") {
            addProgramDataNotice(QCoreApplication::translate("DefaultData",
                                                             "The installation's key file app.cfg was cut short; it "
                                                             "is written anew."));
            g_bInstallDefaultData = true;
            return;
        }
    }
    const bool settingsRecordInstall = g_CSettings && !settingsFileWasMissing() && g_CSettings->version_major == kVersionMajor &&
                                       g_CSettings->version_minor == kVersionMinor &&
                                       g_CSettings->version_build == kVersionBuild;
    if (!QFileInfo::exists(appConfig) && settingsRecordInstall)
        addProgramDataNotice(QCoreApplication::translate("DefaultData",
                                                         "The installation's key file app.cfg was missing; it is "
                                                         "written anew."));
    else if (installed.isEmpty() && settingsRecordInstall)
        addProgramDataNotice(QCoreApplication::translate("DefaultData",
                                                         "The installation's key file app.cfg does not hold the "
                                                         "installed version (it may have been cut short); the "
                                                         "version is written anew."));
    if (settingsFileWasMissing() && !installed.isEmpty())
        addProgramDataNotice(QCoreApplication::translate("DefaultData",
                                                         "The settings file settings.dat was missing; the settings "
                                                         "start from their defaults."));
}

}  // namespace

void decideDefaultDataInstall()
{
    const QString user = baseFolder(DUDA_USER_DATA);
    const bool userExists = !user.isEmpty() && QFileInfo(user).isDir();
    if (!defaultDataFolder().isEmpty()) {
        if (userExists) {
            const QDir dir(user);
            if (!QFileInfo(dir.filePath(QStringLiteral("database"))).isDir() ||
                !QFileInfo(dir.filePath(QStringLiteral("text"))).isDir()) {
                traceMessage(QStringLiteral("Certain sub folders not found in user data folder, will install from default_data."));
                g_bInstallDefaultData = true;
            }
        } else {
            traceMessage(QStringLiteral("User data folder not found, will install from default_data."));
            g_bInstallDefaultData = true;
        }
    } else {
        traceMessage(QStringLiteral("Problem: folder 'default_data' not found!"));
    }

    traceMessage(QStringLiteral("DUDA_APP        = %1").arg(baseFolder(DUDA_APP)));
    traceMessage(QStringLiteral("DUDA_APP_DATA   = %1").arg(baseFolder(DUDA_APP_DATA)));
    traceMessage(QStringLiteral("DUDA_PREF_DATA  = %1").arg(baseFolder(DUDA_PREF_DATA)));
    traceMessage(QStringLiteral("DUDA_USER_DATA  = %1").arg(baseFolder(DUDA_USER_DATA)));
    traceMessage(QStringLiteral("DUDA_CUST_DATA  = %1").arg(baseFolder(DUDA_CUST_DATA)));
    traceMessage(QStringLiteral("DUDA_SAVEDGAMES = %1").arg(baseFolder(DUDA_SAVEDGAMES)));

    tellDamagedStartFiles();
    if (!g_bInstallDefaultData) {
        QString installed;
        readConfigValue(baseFolder(DUDA_PREF_DATA), QStringLiteral("app.cfg"), QStringLiteral("last_install_version"),
                        installed);
        if (installed.isEmpty()) {
            traceMessage(QStringLiteral("Version number of last installed version not found or app.cfg not found. Will "
                                 "install from default_data."));
            g_bInstallDefaultData = true;
        } else if (installed.compare(versionText(), Qt::CaseInsensitive) != 0) {
            traceMessage(QStringLiteral("Version string of last installed version is different from current version "
                                 "string. Will install from default_data."));
            g_bInstallDefaultData = true;
        }
    }
    if (!g_bInstallDefaultData && g_CSettings &&
        (g_CSettings->version_major != kVersionMajor || g_CSettings->version_minor != kVersionMinor ||
         g_CSettings->version_build != kVersionBuild)) {
        traceMessage(QStringLiteral("Version numbers in g_CSettings are different from current version. Will install from "
                             "default_data."));
        g_bInstallDefaultData = true;
    }
    const QDateTime time = foldersFileTime();
    if (time.isValid() && g_CSettings && time != g_CSettings->last_modified) {
        traceMessage(QStringLiteral("Last modification timestamp of xxx_folders.ini is different from the value in "
                             "g_CSettings->last_modified. Will install from default_data."));
        g_bInstallDefaultData = true;
    }
    // What is installed is recorded only once it is complete (installDefaultData).
    if (!g_bInstallDefaultData)
        recordInstalledVersion();
}

DefaultDataInstallResult installDefaultData()
{
    DefaultDataInstallResult result;
    const QString source = defaultDataFolder();
    if (source.isEmpty())
        return result;
    const QString user = baseFolder(DUDA_USER_DATA);
    if (user.isEmpty() || !QFileInfo(user).isDir()) {
        traceMessage(QStringLiteral("Error: could not open user data folder."));
        return result;
    }
    if (!g_bInstallDefaultData)
        return result;
    result.attempted = true;

    traceMessage(QStringLiteral("Start copying files from default_data to user data recursively, keeping the files "
                                "the user changed:"));
    countFolderContents(source, result.filesFound, result.foldersFound);
    traceMessage(QStringLiteral("Counted default data files. Found %1 files in %2 folders.")
              .arg(result.filesFound)
              .arg(result.foldersFound));
    if (g_CHelper)
        emit g_CHelper->OpenProgressBar(result.filesFound);
    // A file the user-data folder already holds is replaced only when it is the program's own copy from an earlier
    // install, unchanged (its bytes give the hash the list recorded). One the user changed stays as he left it;
    // one the list does not vouch for (an install older than the list, a damaged list) and that differs from the
    // shipped file is kept beside under another name before the shipped file takes its place.
    const QDir sourceDir(source);
    const QHash<QString, QByteArray> before = readInstalledList(user);
    const auto existing = [&](const QString& from, const QString& to) {
        if (!QFileInfo(to).isFile())
            return ExistingFile::Replace;  // a folder in a file's place: the copy fails and the install is tried again
        const QString relative = sourceDir.relativeFilePath(from);
        const QByteArray target = fileHash(to);
        if (!target.isEmpty() && target == fileHash(from))
            return ExistingFile::Keep;
        if (!target.isEmpty() && before.value(relative) == target)
            return ExistingFile::Replace;
        if (before.contains(relative)) {
            result.keptFiles.append(relative);
            return ExistingFile::Keep;
        }
        const QString aside = besideName(to);
        if (QFile::rename(to, aside)) {
            result.keptBeside.append(relative + QStringLiteral(" (") + QFileInfo(aside).fileName() +
                                     QLatin1Char(')'));
            return ExistingFile::Replace;
        }
        result.keptFiles.append(relative);
        return ExistingFile::Keep;
    };
    const bool copied = copyFolder(source, user, result.counts, existing, true);
    traceMessage(QStringLiteral("Copied default data files, keeping %5 changed files in place and %6 beside. Found %1 "
                                "files in %2 folders. Number of file copy errors = %3, number of folder errors = %4.")
              .arg(result.counts.filesCopied)
              .arg(result.counts.foldersCopied)
              .arg(result.counts.fileErrors)
              .arg(result.counts.folderErrors)
              .arg(result.keptFiles.size())
              .arg(result.keptBeside.size()));
    // The list records each file that is now the shipped copy; a file that is not keeps what the list said of it.
    QHash<QString, QByteArray> after;
    for (const QString& relative : shippedFiles(source)) {
        const QByteArray shipped = fileHash(sourceDir.filePath(relative));
        if (!shipped.isEmpty() && fileHash(QDir(user).filePath(relative)) == shipped)
            after.insert(relative, shipped);
        else if (before.contains(relative))
            after.insert(relative, before.value(relative));
    }
    if (!writeInstalledList(user, after))
        traceMessage(QStringLiteral("Error: could not write %1 in the user data folder").arg(QLatin1String(kInstalledListName)));
    const QString programCopies = QDir::toNativeSeparators(QDir(source).absolutePath());
    if (!result.keptFiles.isEmpty())
        addProgramDataNotice(QCoreApplication::translate("DefaultData",
                                                         "Your changes to the data files %1 of your data folder are "
                                                         "kept: the program's copies were not installed over them "
                                                         "(they are in %2).")
                                 .arg(namedFiles(result.keptFiles), programCopies));
    if (!result.keptBeside.isEmpty())
        addProgramDataNotice(QCoreApplication::translate("DefaultData",
                                                         "The data files %1 of your data folder differed from the "
                                                         "program's copies: each is kept beside under the name shown, "
                                                         "and the program's copy installed.")
                                 .arg(namedFiles(result.keptBeside)));
    const bool whole = copied && result.counts.fileErrors == 0 && result.counts.folderErrors == 0 &&
                       result.counts.filesCopied == result.filesFound;
    if (whole) {
        const QString prefs = baseFolder(DUDA_PREF_DATA);
        const QString prefsShown = QDir(prefs.isEmpty() ? QDir::currentPath() : prefs).absolutePath();
        if (writeInstallVersion(prefs.isEmpty() ? QDir::currentPath() : prefs, versionText())) {
            traceMessage(QStringLiteral("Successfully wrote version string to app.cfg in %1").arg(prefsShown));
            result.complete = true;
            recordInstalledVersion();
        } else {
            traceMessage(QStringLiteral("Error, could not write version string to app.cfg in %1").arg(prefsShown));
        }
        QDir prefsParent(prefs);
        prefsParent.cdUp();
        storePlatformSetting(prefs, QStringLiteral("pref_data"),
                             prefs.isEmpty() ? QString() : QDir::toNativeSeparators(prefsParent.absolutePath()));
        storePlatformSetting(prefs, QStringLiteral("user_data"), QDir::toNativeSeparators(baseFolder(DUDA_USER_DATA)));
        storePlatformSetting(prefs, QStringLiteral("cust_data"), QDir::toNativeSeparators(baseFolder(DUDA_CUST_DATA)));
        storePlatformSetting(prefs, QStringLiteral("app_path"), QDir::toNativeSeparators(baseFolder(DUDA_APP)));
    }
    if (g_CHelper)
        emit g_CHelper->CloseProgressBar();
    if (!whole)
        traceMessage(QStringLiteral("Error: copy default data failed."));
    return result;
}
