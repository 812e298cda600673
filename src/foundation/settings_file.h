// Reading and writing the program settings file "settings.dat" in the preferences folder.
#pragma once

// Reads "settings.dat" into g_CSettings. False when the file is missing, cannot be opened (a folder of that name)
// or is cut short anywhere; values read before a failure stay in the object, the others keep their defaults. A file
// that is there but cannot be read is renamed "settings.dat.damaged" (replacing an older one) and a program-data
// notice names it.
bool readSettingsFile();
// True when the last readSettingsFile found no file at all (a first start, or a file the user removed): the
// start-up tells a missing file only where an earlier install says there was one.
bool settingsFileWasMissing();

// Writes g_CSettings to "settings.dat". The old file is replaced only once the new one is complete, so a failed
// write (full disk, crash) leaves the previous settings in place. False when the file could not be written.
bool writeSettingsFile();
