// The small key files of an installation ("paths.cfg", "app.cfg") and the platform settings store.
#pragma once

#include <QtCore/QString>

// Reads the value line that follows the first line equal (trimmed, any letter case) to the key. The output is
// emptied first and holds the trimmed value line. True when the file was read, whether or not the key was there:
// callers test the output. A key on the last line leaves the output empty.
bool readConfigValue(const QString& folder, const QString& fileName, const QString& key, QString& value);

// Writes "last_install_version" and, on the next line after a tab, the version text into "app.cfg" of the folder,
// keeping every other key and value of an existing file. The new file is written as "app.cfg.tmp" and renamed over
// the old one, so a failed rewrite leaves the old file untouched. True when everything was written.
bool writeInstallVersion(const QString& folder, const QString& version);

// Stores the value under the key in the platform settings store of the installation; nothing when either is empty.
void storePlatformSetting(const QString& key, const QString& value);
