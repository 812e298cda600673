// Reading and writing the program settings file.
#include "foundation/settings_file.h"

#include "foundation/file_utils.h"
#include "foundation/program_data_notices.h"
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/settings.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>

namespace {

// An empty preferences entry means the working folder.
QString settingsFilePath()
{
    const QString folder = baseFolder(DUDA_PREF_DATA);
    const QString name = QStringLiteral("settings.dat");
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

void traceFileError(const char* text, const QString& path)
{
    if (g_trace_mode)
        writeTraceLine(QString::fromLatin1(text).arg(path, baseFolder(DUDA_PREF_DATA)));
}

bool g_settingsFileMissing = false;

// The damaged file is kept aside for the user (the next write would replace it), and the user is told.
void keepDamagedSettings(const QString& path, const QString& why)
{
    const QString aside = keepDamagedFile(path, true);
    if (!aside.isEmpty()) {
        addProgramDataNotice(QCoreApplication::translate("ProgramData",
                                                         "The settings file settings.dat %1; it is kept as "
                                                         "settings.dat.damaged, and the settings it did not hold "
                                                         "start from their defaults.")
                                 .arg(why));
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("settings.dat is damaged: kept as %1").arg(aside));
    } else {
        addProgramDataNotice(QCoreApplication::translate("ProgramData",
                                                         "The settings file settings.dat %1, and it could not be put "
                                                         "aside: the settings start from their defaults and cannot be "
                                                         "kept until it is removed (%2).")
                                 .arg(why, QDir::toNativeSeparators(path)));
    }
}
}  // namespace

bool settingsFileWasMissing()
{
    return g_settingsFileMissing;
}

bool readSettingsFile()
{
    g_settingsFileMissing = false;
    if (!g_CSettings)
        return false;
    const QString path = settingsFilePath();
    QFile file(path);
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink()) {
        g_settingsFileMissing = true;
        traceFileError("Error: settings.dat file does not exist at %1 (g_FolderList[DUDA_PREF_DATA] is %2)", path);
        return false;
    }
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        traceFileError("Error: could not open settings.dat file for reading at %1 (g_FolderList[DUDA_PREF_DATA] is %2)",
                       path);
        keepDamagedSettings(path, QFileInfo(path).isDir()
                                      ? QCoreApplication::translate("ProgramData", "is a folder, not a file")
                                      : QCoreApplication::translate("ProgramData", "could not be opened"));
        return false;
    }
    QDataStream in(&file);
    const bool ok = g_CSettings->Load(in);
    if (!ok && g_trace_mode)
        writeTraceLine(QStringLiteral("Error: could not read settings from settings.dat file!"));
    file.close();
    if (!ok)
        keepDamagedSettings(path, file.size() == 0
                                      ? QCoreApplication::translate("ProgramData", "was empty")
                                      : QCoreApplication::translate("ProgramData", "was cut short or damaged"));
    return ok;
}

bool writeSettingsFile()
{
    if (!g_CSettings)
        return false;
    const QString path = settingsFilePath();
    // Written beside the old file and renamed over it at commit: a write that fails part-way never touches it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        traceFileError("Error: could not open settings.dat file for writing at %1 (g_FolderList[DUDA_PREF_DATA] is %2)",
                       path);
        return false;
    }
    QDataStream out(&file);
    // The explicit flush matters: a write error that first shows when the buffer is flushed inside commit() is not
    // reported by it, and the cut file would replace the good one.
    const bool written = g_CSettings->Save(out) && out.status() == QDataStream::Ok && file.flush();
    if (!written)
        file.cancelWriting();
    const bool ok = file.commit() && written;
    if (!ok && g_trace_mode)
        writeTraceLine(QStringLiteral("Error: could not write settings to settings.dat file!"));
    return ok;
}
