// Reading and writing the program settings file.
#include "foundation/settings_file.h"

#include "foundation/file_utils.h"
#include "foundation/program_data_notices.h"
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/settings.h"

#include <QtCore/QDataStream>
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

}  // namespace

bool readSettingsFile()
{
    if (!g_CSettings)
        return false;
    const QString path = settingsFilePath();
    QFile file(path);
    if (!file.exists()) {
        traceFileError("Error: settings.dat file does not exist at %1 (g_FolderList[DUDA_PREF_DATA] is %2)", path);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        traceFileError("Error: could not open settings.dat file for reading at %1 (g_FolderList[DUDA_PREF_DATA] is %2)",
                       path);
        return false;
    }
    QDataStream in(&file);
    const bool ok = g_CSettings->Load(in);
    if (!ok && g_trace_mode)
        writeTraceLine(QStringLiteral("Error: could not read settings from settings.dat file!"));
    file.close();
    if (!ok) {
        // The damaged file is kept aside for the user (the next write would replace it), and the user is told.
        const QString aside = keepDamagedFile(path, true);
        if (!aside.isEmpty()) {
            addProgramDataNotice(QStringLiteral("The settings file settings.dat could not be read; it is kept as "
                                                "settings.dat.damaged, and the settings it did not hold start from "
                                                "their defaults."));
            if (g_trace_mode)
                writeTraceLine(QStringLiteral("settings.dat is damaged: kept as %1").arg(aside));
        }
    }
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
