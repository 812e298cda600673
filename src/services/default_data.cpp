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

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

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

    traceMessage(QStringLiteral("Start copying files from default_data to user data recursively, overwriting existing files:"));
    countFolderContents(source, result.filesFound, result.foldersFound);
    traceMessage(QStringLiteral("Counted default data files. Found %1 files in %2 folders.")
              .arg(result.filesFound)
              .arg(result.foldersFound));
    if (g_CHelper)
        emit g_CHelper->OpenProgressBar(result.filesFound);
    const bool copied = copyFolder(source, user, result.counts, true, true);
    traceMessage(QStringLiteral("Copied default data files with overwrite mode ON. Found %1 files in %2 folders. Number of "
                         "file copy errors = %3, number of folder errors = %4.")
              .arg(result.counts.filesCopied)
              .arg(result.counts.foldersCopied)
              .arg(result.counts.fileErrors)
              .arg(result.counts.folderErrors));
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
