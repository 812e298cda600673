// Reading and writing the program settings file "settings.dat" in the preferences folder.
#pragma once

// Reads "settings.dat" into g_CSettings. False when the file is missing, cannot be opened or is cut short
// inside its first items; values read before a failure stay in the object. A file that is there but cannot be
// read is renamed "settings.dat.damaged" (replacing an older one) and a program-data notice tells the user.
bool readSettingsFile();

// Writes g_CSettings to "settings.dat". The old file is replaced only once the new one is complete, so a failed
// write (full disk, crash) leaves the previous settings in place. False when the file could not be written.
bool writeSettingsFile();
