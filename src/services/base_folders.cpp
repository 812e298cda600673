// The six base folders.
#include "services/base_folders.h"

#include "foundation/trace_message.h"
#include "foundation/config_file.h"
#include "foundation/file_utils.h"
#include "foundation/globals.h"
#include "foundation/skin_paths.h"

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>
#include <QtCore/QStringList>

// Fills g_FolderList, the shared list of paths indexed by BaseFolder, in which an empty entry
// means a folder that is not set. The program folder comes first, since it makes the entries and
// the later steps look inside it; the preferences folder follows, then the user folders, whose
// choice depends on both. A step that fails leaves a trace message and its entry as it was, so
// callers must expect empty paths. The check for missing folders reads the same paths.cfg but
// changes nothing.
const char* const kMakerFolderName = kOrganisationName;
const char* const kProductFolderName = kApplicationName;

namespace {

// Indexed by BaseFolder, so the order here must follow that enum; otherwise the trace names the
// wrong folder.
const char* const kFolderIdNames[DUDA_FOLDER_COUNT] = {"DUDA_APP", "DUDA_APP_DATA", "DUDA_PREF_DATA",
                                                       "DUDA_USER_DATA", "DUDA_CUST_DATA", "DUDA_SAVEDGAMES"};


void setEntry(BaseFolder which, const QString& path)
{
    // The entry must exist already, as indexing does not grow the list. A relative path is
    // resolved against the working folder at this moment, so a later change of that folder does
    // not move the entry.
    g_FolderList[which] = QDir(path).absolutePath();
    traceMessage(QStringLiteral("Folder list element #%1 (%2) set to '%3'")
              .arg(int(which))
              .arg(QLatin1String(kFolderIdNames[which]), g_FolderList.at(which)));
}

// The folder whose path is set when it exists, for "paths.cfg" values.
bool existingFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

}  // namespace

QString configurationRoot()
{
    // An APPDATA that is set but empty counts as unset.
    const QString appData = qEnvironmentVariable("APPDATA");
    if (!appData.isEmpty())
        return appData;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString documentsRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString findStyleSkinFolder(const QString& programFolder)
{
    const QString data = findDataFolderUpwards(programFolder);
    QDir dir(data.isEmpty() ? programFolder : data);
    // A cd() that fails does not move dir. With "skins" but no "default" inside it the result is
    // the "skins" folder, and with no data folder it is the program folder itself.
    if (!data.isEmpty() && dir.cd(QStringLiteral("skins")))
        dir.cd(QStringLiteral("default"));
    return dir.absolutePath();
}

void setUpProgramFolders(const QString& programFolder)
{
    g_FolderList.clear();
    for (int i = 0; i < DUDA_FOLDER_COUNT; ++i)
        g_FolderList.append(QString());
    setEntry(DUDA_APP, programFolder);

    QDir dir(programFolder);
    // After the first cd() fails, dir is still the program folder, so cdUp() starts from there:
    // for /opt/game/bin without a "data" of its own, /opt/game/data is tried.
    if (dir.cd(QStringLiteral("data")) || (dir.cdUp() && dir.cd(QStringLiteral("data"))))
        setEntry(DUDA_APP_DATA, dir.absolutePath());
    else
        traceMessage(QStringLiteral("Error: could not open data folder"));
}

void setUpPreferencesFolder(const QString& configRoot)
{
    // Without a configuration root the folders are made under the working folder.
    const QString start = configRoot.isEmpty() ? QDir::currentPath() : configRoot;
    QDir().mkpath(start);
    QDir dir(start);
    // The three steps share dir, each going on from the folder the one before entered. The entry
    // is set after the last, so a failure halfway does not leave it naming a parent folder.
    if (!enterOrCreateFolder(dir, QLatin1String(kMakerFolderName), true)) {
        traceMessage(QStringLiteral("Error: could not create APPLICATION_PUB_FOLDER_NAME folder"));
        return;
    }
    if (!enterOrCreateFolder(dir, QLatin1String(kProductFolderName), true)) {
        traceMessage(QStringLiteral("Error: could not create APPLICATION_APP_FOLDER_NAME folder"));
        return;
    }
    if (!enterOrCreateFolder(dir, QStringLiteral("config"), true)) {
        traceMessage(QStringLiteral("Error: could not create config folder"));
        return;
    }
    setEntry(DUDA_PREF_DATA, dir.absolutePath());
}

namespace {

const QString kPathsFile = QStringLiteral("paths.cfg");

// The folder of the "paths.cfg" the start reads: the program folder's, else the preferences folder's; empty for none.
QString pathsFileFolder()
{
    // The order decides: a file in the program folder hides one in the preferences folder. value()
    // gives an empty string for an entry the list does not have yet.
    for (const BaseFolder which : {DUDA_APP, DUDA_PREF_DATA}) {
        const QString folder = g_FolderList.value(which);
        if (!folder.isEmpty() && QFileInfo(QDir(folder).filePath(kPathsFile)).isFile())
            return folder;
    }
    return QString();
}

}  // namespace

QString missingPathsFolders()
{
    const QString folder = pathsFileFolder();
    if (folder.isEmpty())
        return QString();
    const QString& pathsFile = kPathsFile;
    const QString file = QDir(folder).absoluteFilePath(pathsFile);
    QStringList problems;
    const struct
    {
        const char* key;
        const char* what;
    } keys[] = {{"path_user_data", "user data"}, {"path_cust_data", "custom data"}};
    // Both keys are checked before returning, so one message can name both missing folders.
    for (const auto& k : keys) {
        QString value;
        // A key that is not read (or an empty value) names no folder: the start goes on as before.
        if (!readConfigValue(folder, pathsFile, QLatin1String(k.key), value) || value.isEmpty() ||
            existingFolder(value))
            continue;
        // The four values go into one arg() call, so a folder name that contains "%3" is not taken
        // for a placeholder.
        problems.append(QStringLiteral("The %1 folder \"%2\" named by %3 in \"%4\" does not exist.")
                            .arg(QLatin1String(k.what), QDir::toNativeSeparators(value), QLatin1String(k.key),
                                 QDir::toNativeSeparators(file)));
    }
    if (problems.isEmpty())
        return QString();
    return problems.join(QLatin1Char(' ')) +
           QStringLiteral(" Rinkvale ends without changing anything: create the folder (a drive that holds it may "
                          "not be connected) or correct the file, then start again.");
}

void settleUserFolders(const QString& documents)
{
    // Grows the list without clearing it, keeping the program and preferences folders set earlier.
    while (g_FolderList.size() < DUDA_FOLDER_COUNT)
        g_FolderList.append(QString());
    const QString app = g_FolderList.at(DUDA_APP);
    const QString& pathsFile = kPathsFile;

    const QString pathsFolder = pathsFileFolder();
    // Once a paths.cfg is found it alone decides: a key that is missing or names no existing
    // folder leaves its entry as it was, without turning to custom_folders.ini or the documents
    // folder.
    if (!pathsFolder.isEmpty()) {
        traceMessage(pathsFolder == app ? QStringLiteral("Found paths.cfg in app folder")
                                        : QStringLiteral("Found paths.cfg in config folder"));
        // An empty value line names no folder: it counts like a missing value.
        QString user;
        readConfigValue(pathsFolder, pathsFile, QStringLiteral("path_user_data"), user);
        if (user.isEmpty())
            traceMessage(QStringLiteral("Error: could not read path_user_data from paths.cfg file"));
        else if (existingFolder(user))
            setEntry(DUDA_USER_DATA, user);
        QString custom;
        readConfigValue(pathsFolder, pathsFile, QStringLiteral("path_cust_data"), custom);
        if (custom.isEmpty())
            traceMessage(QStringLiteral("Error: could not read path_cust_data from paths.cfg file"));
        else if (existingFolder(custom))
            setEntry(DUDA_CUST_DATA, custom);
        else
            traceMessage(QStringLiteral("Error: paths.cfg file contains an invalid path_cust_data value"));
    } else {
        traceMessage(QStringLiteral("No paths.cfg file found."));
        // The presence of this file is what counts; its contents are not read here.
        if (!app.isEmpty() && QFileInfo::exists(QDir(app).filePath(QStringLiteral("custom_folders.ini")))) {
            traceMessage(QStringLiteral("Found file custom_folders.ini!"));
            setEntry(DUDA_USER_DATA, g_FolderList.at(DUDA_APP_DATA));
            setEntry(DUDA_CUST_DATA, g_FolderList.at(DUDA_APP_DATA));
        } else {
            traceMessage(QStringLiteral("No custom_folders.ini file found."));
            QDir dir(documents);
            if (!documents.isEmpty())
                QDir().mkpath(documents);
            // The empty test must come first: a QDir made from an empty path stands for the
            // working folder, and the maker's folder would be created there.
            if (documents.isEmpty() || !enterOrCreateFolder(dir, QLatin1String(kMakerFolderName), true)) {
                traceMessage(QStringLiteral("Error: could not open APPLICATION_PUB_FOLDER_NAME folder in documents path"));
            } else if (!enterOrCreateFolder(dir, QLatin1String(kProductFolderName), true)) {
                traceMessage(QStringLiteral("Error: could not open APPLICATION_APP_FOLDER_NAME folder in documents path"));
            } else {
                setEntry(DUDA_USER_DATA, dir.absolutePath());
                setEntry(DUDA_CUST_DATA, dir.absolutePath());
            }
        }
    }

    // Read back from the list, so this works the same whichever branch set it. Without an existing
    // user-data folder the saved-games entry is left alone.
    const QString user = g_FolderList.at(DUDA_USER_DATA);
    if (!user.isEmpty() && QFileInfo(user).isDir()) {
        QDir dir(user);
        if (enterOrCreateFolder(dir, QStringLiteral("saved_games"), true))
            setEntry(DUDA_SAVEDGAMES, dir.absolutePath());
        else
            traceMessage(QStringLiteral("Error: could not open folder saved_games in DUDA_USER_DATA path"));
    }
}
