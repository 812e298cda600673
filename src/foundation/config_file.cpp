// The small key files of an installation and the platform settings store.
#include "foundation/config_file.h"

#include "platform/durable_files.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QStringList>
#include <QtCore/QTextStream>

namespace {

const QString kVersionKey = QStringLiteral("last_install_version");

bool readLines(const QString& path, QStringList& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    while (!in.atEnd())
        lines.append(in.readLine());
    return in.status() == QTextStream::Ok;
}

// The lines as the file holds them, in the system's text mode.
QByteArray linesText(const QStringList& lines)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream out(&buffer);
    for (const QString& line : lines)
        out << line << '\n';
    out.flush();
    return bytes;
}

}  // namespace

bool readConfigValue(const QString& folder, const QString& fileName, const QString& key, QString& value)
{
    value.clear();
    const QString path = QDir(folder).filePath(fileName);
    if (!QFileInfo(path).isFile())
        return false;
    QStringList lines;
    if (!readLines(path, lines))
        return false;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().compare(key, Qt::CaseInsensitive) != 0)
            continue;
        if (i + 1 < lines.size())
            value = lines.at(i + 1).trimmed();
        return true;
    }
    return true;
}

bool writeConfigValue(const QString& folder, const QString& key, const QString& value)
{
    const QDir dir(folder);
    const QString path = dir.filePath(QStringLiteral("app.cfg"));
    const QStringList valueLines{key, QLatin1Char('\t') + value};
    QStringList kept;
    if (QFileInfo::exists(path)) {
        QStringList old;
        if (!readLines(path, old))
            return false;
        // Lines alternate key and value; a blank line where a key is expected is dropped.
        for (int i = 0; i < old.size(); ++i) {
            const QString keyLine = old.at(i);
            if (keyLine.trimmed().isEmpty())
                continue;
            const bool hasValue = i + 1 < old.size();
            if (keyLine.trimmed().compare(key, Qt::CaseInsensitive) != 0) {
                kept.append(keyLine);
                if (hasValue)
                    kept.append(old.at(i + 1));
            }
            if (hasValue)
                ++i;
        }
    }
    // The new file is written whole beside the old one and then takes its name in one step: an interrupted or
    // failed rewrite leaves the previous file as it was, and the next start compares against it again.
    const QString staged = path + QStringLiteral(".tmp");
    if (!platform::writeFileSynced(staged, linesText(kept + valueLines)) ||
        !platform::renameReplacing(staged, path)) {
        platform::removeFile(staged);
        return false;
    }
    platform::syncFolder(dir.absolutePath());
    return true;
}

bool writeInstallVersion(const QString& folder, const QString& version)
{
    return writeConfigValue(folder, kVersionKey, version);
}

void storePlatformSetting(const QString& preferencesFolder, const QString& key, const QString& value)
{
    if (key.isEmpty() || value.isEmpty())
        return;
#ifdef Q_OS_WIN
    // The registry branch of the program, under the one organisation name the program uses everywhere.
    Q_UNUSED(preferencesFolder);
    QSettings store(QLatin1String(kOrganisationName), QLatin1String(kApplicationName));
    store.setValue(key, value);
#else
    // Without a registry the values join the installation's key file: a second settings file under its own
    // folder would be one configuration too many.
    if (!preferencesFolder.isEmpty())
        writeConfigValue(preferencesFolder, key, value);
#endif
}
