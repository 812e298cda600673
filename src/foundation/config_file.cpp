// The small key files of an installation and the platform settings store.
#include "foundation/config_file.h"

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

bool writeLines(const QString& path, const QStringList& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    for (const QString& line : lines)
        out << line << '\n';
    out.flush();
    return out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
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

bool writeInstallVersion(const QString& folder, const QString& version)
{
    const QDir dir(folder);
    const QString path = dir.filePath(QStringLiteral("app.cfg"));
    const QStringList versionLines{kVersionKey, QLatin1Char('\t') + version};
    if (!QFileInfo::exists(path))
        return writeLines(path, versionLines);

    const QString backup = path + QStringLiteral(".bak");
    QFile::remove(backup);
    if (!QFile::rename(path, backup))
        return false;
    QStringList old;
    bool ok = readLines(backup, old);
    QStringList kept;
    // Lines alternate key and value; a blank line where a key is expected is dropped.
    for (int i = 0; ok && i < old.size(); ++i) {
        const QString keyLine = old.at(i);
        if (keyLine.trimmed().isEmpty())
            continue;
        const bool hasValue = i + 1 < old.size();
        if (keyLine.trimmed().compare(kVersionKey, Qt::CaseInsensitive) != 0) {
            kept.append(keyLine);
            if (hasValue)
                kept.append(old.at(i + 1));
        }
        if (hasValue)
            ++i;
    }
    ok = ok && writeLines(path, kept + versionLines);
    if (ok) {
        QFile::remove(backup);
    } else {
        // The previous file stays the valid one: the next start compares against it again.
        QFile::remove(path);
        QFile::rename(backup, path);
    }
    return ok;
}

void storePlatformSetting(const QString& key, const QString& value)
{
    if (key.isEmpty() || value.isEmpty())
        return;
    QSettings store(QStringLiteral("TGRV Razazuvevoda"), QStringLiteral("Rinkvale 4"));
    store.setValue(key, value);
}
