// The small key files of an installation ("paths.cfg", "app.cfg") and the platform settings store.
#pragma once

#include <QtCore/QString>

// Reads the value line that follows the first line equal (trimmed, any letter case) to the key. The output is
// emptied first and holds the trimmed value line. True when the file was read, whether or not the key was there:
// callers test the output. A key on the last line leaves the output empty.
bool readConfigValue(const QString& folder, const QString& fileName, const QString& key, QString& value);

// The one organisation and application name of the program: the application object's, the folders' under the
// configuration and documents folders, and the platform settings store's.
constexpr const char* kOrganisationName = "Tallgrove";
constexpr const char* kApplicationName = "Rinkvale 4";

// Writes the key and, on the next line after a tab, the value at the end of "app.cfg" of the folder, keeping every
// other key and value of an existing file (an earlier value of the key goes). The new file is written as
// "app.cfg.tmp" and renamed over the old one, so a failed rewrite leaves the old file untouched. True when
// everything was written.
bool writeConfigValue(const QString& folder, const QString& key, const QString& value);

// writeConfigValue with the key "last_install_version" and the version text.
bool writeInstallVersion(const QString& folder, const QString& version);

// Stores the value under the key in the platform settings store of the installation; nothing when either is empty.
// On Windows the store is the registry branch of the organisation and application; elsewhere it is "app.cfg" of the
// preferences folder (nothing without that folder), so that the program keeps one configuration in one place.
void storePlatformSetting(const QString& preferencesFolder, const QString& key, const QString& value);
